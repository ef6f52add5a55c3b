// The windows whose fields were mended near the source (schemes 3, 5, 6, 9
// and 14): the thermal cycle (computed and drawn), the cooling rate from
// 800 to 500 °C, and the isotherms of each section the scheme offers, at
// the data dialog's start values and at one ordinary data set of each.
// Each iteration is one window as the command runs it.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "cycle_start_record.h"
#include "dialog_start_records.h"
#include "heatsource.h"
#include "image_canvas.h"
#include "program_state.h"
#include "scheme_at_dialog_values.h"
#include "scheme_views.h"
#include "temperature_windows.h"

namespace {

// Ordinary data: steel of another grade, another speed and power.
const Ppr3Data scheme3_ordinary{.conductivity = 0.35,
                                .specific_heat = 0.65,
                                .density = 7.8,
                                .initial_temperature = 20,
                                .speed = 0.3,
                                .thickness = 1.2,
                                .heat_transfer = 0.002,
                                .layer_resistance = 0,
                                .layer_thickness = 1,
                                .power = 3000};
const Ppr5Data scheme5_ordinary{.conductivity_1 = 0.3,
                                .conductivity_2 = 2.2,
                                .specific_heat_1 = 0.628,
                                .specific_heat_2 = 0.9,
                                .density_1 = 7.8,
                                .density_2 = 2.7,
                                .initial_temperature = 20,
                                .speed = 0.3,
                                .thickness_1 = 0.6,
                                .thickness_2 = 0.3,
                                .heat_transfer = 0.002,
                                .power = 2500};
const Ppr9Data scheme6_ordinary{.conductivity = 0.35,
                                .specific_heat = 0.65,
                                .density = 7.8,
                                .initial_temperature = 20,
                                .speed = 0.3,
                                .strip_width = 3.0,
                                .power = 6000};
const Ppr14Data scheme9_ordinary{.conductivity = 0.35,
                                 .specific_heat = 0.65,
                                 .density = 7.8,
                                 .initial_temperature = 20,
                                 .speed = 1.0,
                                 .concentration = 5.0,
                                 .power = 15000};
const CompData scheme14_ordinary{.conductivity_1 = 2.2,
                                 .conductivity_2 = 0.3,
                                 .specific_heat_1 = 0.9,
                                 .specific_heat_2 = 0.5,
                                 .density_1 = 2.7,
                                 .density_2 = 7.9,
                                 .share_1 = 0.6,
                                 .share_2 = 0.4,
                                 .initial_temperature = 20,
                                 .speed = 2,
                                 .thickness = 0.2,
                                 .power = 4000};

// Maps a scheme number to its ordinary data set. Every number other than 3, 5, 6 and 9 falls to
// the composite set, so only 14 should reach the default.
SchemeData ordinary(int scheme)
{
    switch (scheme) {
    case 3: return scheme3_ordinary;
    case 5: return scheme5_ordinary;
    case 6: return scheme6_ordinary;
    case 9: return scheme9_ordinary;
    default: return scheme14_ordinary;
    }
}

// The window kinds. register_all uses each enumerator's value as an index into its names array, so
// this order must match that array.
enum class Window { cycle, cooling_rate, isotherms_xy, isotherms_yz, isotherms_xz };

// Each benchmark resets the program state and installs the scheme once, outside the timed loop.
// Each iteration then runs one window onto the same 1000 by 700 image canvas.
void window(benchmark::State& state, int scheme, bool ordinary_data, Window which)
{
    // The reset comes first so that a scheme, data or section left by an earlier benchmark does
    // not carry into this one.
    reset_program_state();
    // A scheme that cannot be installed at its dialog values stops the benchmark with an error
    // rather than timing a window with nothing installed.
    if (!install_scheme_at_dialog_values(scheme)) {
        state.SkipWithError("the scheme cannot be installed");
        return;
    }
    // The ordinary set replaces the data only after installation, so the install still has to
    // succeed at the start values even for an ordinary row.
    if (ordinary_data) current_model.set_data(ordinary(scheme));
    ImageCanvas image(1000, 700);
    Canvas& dc = image.canvas();
    // The point of the cycle comes from the scheme's own start record, and the same record serves
    // every iteration.
    const PointRecord record = thermal_cycle_start_record(scheme);
    for (auto _ : state) {
        switch (which) {
        case Window::cycle:
            // The cycle window runs twice per iteration, differing only in the argument after the
            // canvas (0, then 1). Together the two calls are the computed and drawn cycle that one
            // window costs.
            installed_view().cycle_routine(&record, 50, nullptr, dc, 0, 0);
            installed_view().cycle_routine(&record, 50, nullptr, dc, 1, 0);
            break;
        // The cooling-rate window takes its own start record, velocity_start, not the cycle's
        // record, so ordinary data change only the model, not its point.
        case Window::cooling_rate: cooling_rate_window(&velocity_start, 50, nullptr, dc, 0, 0); break;
        case Window::isotherms_xy:
        case Window::isotherms_yz:
        case Window::isotherms_xz:
            // The section is chosen inside the loop, just before the window runs. Each iteration
            // therefore traces the section its benchmark name gives, whatever an earlier benchmark
            // chose.
            choose_isotherm_section(which == Window::isotherms_xy       ? trace_isotherm_xy
                                        : which == Window::isotherms_yz ? trace_isotherm_yz
                                                                        : trace_isotherm_xz);
            isotherm_window(&isotherm_start, 40, nullptr, dc, 0, 0);
            break;
        }
    }
}

int register_all()
{
    // Indexed by the Window enumerator's value, so these names follow the enum's order.
    const char* names[] = {"thermal_cycle", "cooling_rate", "isotherms_xy", "isotherms_yz", "isotherms_xz"};
    // Five schemes, two data sets and five windows make 50 combinations before the skips. Schemes
    // 3, 6 and 9 keep 10 each, scheme 5 keeps 6 and scheme 14 keeps 2, so 38 benchmarks are
    // registered.
    for (int scheme : {3, 5, 6, 9, 14})
        for (bool ordinary_data : {false, true})
            for (Window which : {Window::cycle, Window::cooling_rate, Window::isotherms_xy, Window::isotherms_yz,
                                 Window::isotherms_xz}) {
                if (scheme == 14 && which != Window::cycle) continue;   // the cycle is its only window
                // Among the isotherms, scheme 5 is registered only for the xy section.
                if (scheme == 5 && (which == Window::isotherms_yz || which == Window::isotherms_xz)) continue;
                // Names read window/scheme:N/start or /ordinary, for example
                // isotherms_xy/scheme:3/ordinary.
                const std::string name = std::string(names[static_cast<int>(which)]) +
                    "/scheme:" + std::to_string(scheme) + (ordinary_data ? "/ordinary" : "/start");
                // The cycles of the time-domain schemes sample on workers: the
                // CPU time is the process's.
                benchmark::RegisterBenchmark(name.c_str(), window, scheme, ordinary_data, which)
                    ->Unit(benchmark::kMillisecond)
                    ->MeasureProcessCPUTime()
                    ->UseRealTime();
            }
    return 0;
}

// The int exists only so that register_all runs when the program starts, before main runs the
// benchmarks.
const int registered = register_all();

}   // namespace
