// The thermal-cycle window of the pulsed schemes (11 to 13), computed and
// drawn as the command and the repaint after it do, at the data where its
// sums are longest: ordinary welds of thin and thick plates, fast sources,
// cycles and pulses of the dialogs' longest and shortest times. Each
// iteration is one window; the CPU time is the process's, the samples'
// workers with it.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "cycle_start_record.h"
#include "dialog_start_records.h"
#include "heatsource.h"
#include "image_canvas.h"
#include "program_state.h"
#include "scheme_at_dialog_values.h"
#include "scheme_start_records.h"
#include "scheme_views.h"

namespace {

// One benchmark row: a pulsed scheme, the data it runs with and the y of the cycle's point.
struct PulsedRow {
    const char* name;
    int scheme;
    PulseData values;
    // The point's y unless the row gives one. The far-point rows set 100 or 10000, fast_point_y5
    // sets 5 and ordinary_plate sets 0.3.
    double y = 0.05;
};

// The dialogs' first texts, and those with one or a few values changed.
constexpr PulseData start = pulse_dialog_start;

// Rows that share a name differ in scheme, so each name and scheme pair is unique. cycle_1000s
// keeps the pulse at half the cycle (500 of 1000), pulse_1000s makes it fill the whole cycle, and
// no_pulse sets the pulse time to 0.
const PulsedRow rows[] = {
    {"ordinary_plate", 12,
     changed(start,
             {{&PulseData::pulse_power, 36700},
              {&PulseData::speed, 4.31},
              {&PulseData::conductivity, 0.104},
              {&PulseData::thickness, 0.78}}),
     0.3},
    {"ordinary_thick_plate", 11,
     changed(start,
             {{&PulseData::pulse_power, 489},
              {&PulseData::speed, 4.44},
              {&PulseData::conductivity, 0.111},
              {&PulseData::thickness, 15.3}})},
    {"start", 11, start},
    {"start", 12, start},
    {"start", 13, start},
    {"speed_200", 11, changed(start, {{&PulseData::speed, 200}})},
    {"speed_200", 12, changed(start, {{&PulseData::speed, 200}})},
    {"speed_200", 13, changed(start, {{&PulseData::speed, 200}})},
    {"speed_500", 11, changed(start, {{&PulseData::speed, 500}})},
    {"speed_500", 12, changed(start, {{&PulseData::speed, 500}})},
    {"speed_500", 13, changed(start, {{&PulseData::speed, 500}})},
    {"cycle_1000s", 11, changed(start, {{&PulseData::cycle_time, 1000}, {&PulseData::pulse_time, 500}})},
    {"cycle_1000s", 12, changed(start, {{&PulseData::cycle_time, 1000}, {&PulseData::pulse_time, 500}})},
    {"cycle_1000s", 13, changed(start, {{&PulseData::cycle_time, 1000}, {&PulseData::pulse_time, 500}})},
    {"pulse_1000s", 11, changed(start, {{&PulseData::cycle_time, 1000}, {&PulseData::pulse_time, 1000}})},
    {"pulse_1000s", 12, changed(start, {{&PulseData::cycle_time, 1000}, {&PulseData::pulse_time, 1000}})},
    {"pulse_1000s", 13, changed(start, {{&PulseData::cycle_time, 1000}, {&PulseData::pulse_time, 1000}})},
    {"cycle_10us", 11,
     changed(start, {{&PulseData::cycle_time, 1e-5}, {&PulseData::pulse_time, 5e-6}, {&PulseData::time_in_cycle, 0}})},
    {"cycle_10us", 12,
     changed(start, {{&PulseData::cycle_time, 1e-5}, {&PulseData::pulse_time, 5e-6}, {&PulseData::time_in_cycle, 0}})},
    {"cycle_10us", 13,
     changed(start, {{&PulseData::cycle_time, 1e-5}, {&PulseData::pulse_time, 5e-6}, {&PulseData::time_in_cycle, 0}})},
    {"time_in_cycle_1000s", 12, changed(start, {{&PulseData::time_in_cycle, 1000}})},
    {"slow_copper", 12,
     changed(start,
             {{&PulseData::speed, 0.001},
              {&PulseData::conductivity, 3.9},
              {&PulseData::specific_heat, 0.385},
              {&PulseData::density, 8.9}})},
    {"no_pulse", 12, changed(start, {{&PulseData::pulse_time, 0}})},
    {"far_point_y100", 11, start, 100},
    {"far_point_y100", 12, start, 100},
    {"far_point_y100", 13, start, 100},
    {"far_point_y10000", 12, start, 10000},
    {"fast_far_point_y100", 11, changed(start, {{&PulseData::speed, 500}}), 100},
    {"fast_far_point_y100", 12, changed(start, {{&PulseData::speed, 500}}), 100},
    {"fast_far_point_y100", 13, changed(start, {{&PulseData::speed, 500}}), 100},
    {"fast_point_y5", 12, changed(start, {{&PulseData::speed, 500}}), 5},
    {"foil_10us", 13,
     changed(start,
             {{&PulseData::pulse_power, 50},
              {&PulseData::pause_power, 20},
              {&PulseData::cycle_time, 1e-5},
              {&PulseData::pulse_time, 5e-6},
              {&PulseData::time_in_cycle, 0},
              {&PulseData::thickness, 0.001}})},
    {"thick_10000", 13, changed(start, {{&PulseData::thickness, 10000}})},
    {"conductivity_100", 11, changed(start, {{&PulseData::conductivity, 100}})},
    {"conductivity_1e-4", 11, changed(start, {{&PulseData::conductivity, 0.0001}})},
};

// Installs the row's scheme at its dialog values, then puts in the row's data and moves the point
// to the row's y. Both happen once, before the timed loop.
void pulsed_window(benchmark::State& state, const PulsedRow& row)
{
    // Resets first so that data left by the previous row cannot leak into this one.
    reset_program_state();
    if (!install_scheme_at_dialog_values(row.scheme)) {
        state.SkipWithError("the scheme cannot be installed");
        return;
    }
    // The row's values replace the data only after installation, so the install check depends on
    // the scheme number alone, never on the row's extreme values.
    current_model.set_data(row.values);
    ImageCanvas image(1000, 700);
    Canvas& dc = image.canvas();
    // A local copy of the start record, so setting y here leaves the scheme's start record as it
    // was for later rows.
    PointRecord record = thermal_cycle_start_record(row.scheme);
    record.y = row.y;
    for (auto _ : state) {
        // Two calls per iteration, differing only in the argument after the canvas (0, then 1):
        // the computation and the repaint that follows it.
        installed_view().cycle_routine(&record, 50, nullptr, dc, 0, 0);
        installed_view().cycle_routine(&record, 50, nullptr, dc, 1, 0);
    }
}

int register_all()
{
    for (const PulsedRow& row : rows) {
        // For example, thermal_cycle_pulsed_speed_500/scheme:13.
        const std::string name =
            std::string("thermal_cycle_pulsed_") + row.name + "/scheme:" + std::to_string(row.scheme);
        // UseRealTime makes the library choose the iteration count by wall time, while
        // MeasureProcessCPUTime counts the CPU time of every thread of the process.
        benchmark::RegisterBenchmark(name.c_str(), pulsed_window, row)
            ->Unit(benchmark::kMillisecond)
            ->MeasureProcessCPUTime()
            ->UseRealTime();
    }
    return 0;
}

// Exists only to run register_all when the program starts.
const int registered = register_all();

}   // namespace
