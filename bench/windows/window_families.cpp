/*
 * Registers every family of window benchmarks, one call each, in the order their rows appear in
 * the table.
 */
#include "window_families.h"

namespace {

// Initializing this flag runs the registrations once, during static initialization before main.
const bool registered = [] {
    register_heat_windows();
    register_ordinary_windows();
    register_steel_model_windows();
    register_atlas_windows();
    register_sweep_workers();
    register_raw_qt_drawing();
    register_range_end_windows();
    return true;
}();

}   // namespace
