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
#include "scheme_views.h"

namespace {

// The data dialog's values in its order: q1, q2, v, λ, c, ρ, t0, tp, t, T0, δ.
struct PulsedRow {
    const char* name;
    int scheme;
    double values[11];
    double y = 0.05;
};

// The dialogs' first texts with one or a few values changed.
constexpr double q1 = 5000, q2 = 2500, v = 0.1, lambda = 0.4, c = 0.628, rho = 7.8, t0 = 0.2, tp = 0.1, t = 0.05,
                 T0 = 20, delta = 1;

const PulsedRow rows[] = {
    {"ordinary_plate", 11, {36700, q2, 4.31, 0.104, c, rho, t0, tp, t, T0, 0.78}, 0.3},
    {"ordinary_thick_plate", 12, {489, q2, 4.44, 0.111, c, rho, t0, tp, t, T0, 15.3}},
    {"start", 11, {q1, q2, v, lambda, c, rho, t0, tp, t, T0, delta}},
    {"start", 12, {q1, q2, v, lambda, c, rho, t0, tp, t, T0, delta}},
    {"start", 13, {q1, q2, v, lambda, c, rho, t0, tp, t, T0, delta}},
    {"speed_200", 11, {q1, q2, 200, lambda, c, rho, t0, tp, t, T0, delta}},
    {"speed_200", 12, {q1, q2, 200, lambda, c, rho, t0, tp, t, T0, delta}},
    {"speed_200", 13, {q1, q2, 200, lambda, c, rho, t0, tp, t, T0, delta}},
    {"speed_500", 11, {q1, q2, 500, lambda, c, rho, t0, tp, t, T0, delta}},
    {"speed_500", 12, {q1, q2, 500, lambda, c, rho, t0, tp, t, T0, delta}},
    {"speed_500", 13, {q1, q2, 500, lambda, c, rho, t0, tp, t, T0, delta}},
    {"cycle_1000s", 11, {q1, q2, v, lambda, c, rho, 1000, 500, t, T0, delta}},
    {"cycle_1000s", 12, {q1, q2, v, lambda, c, rho, 1000, 500, t, T0, delta}},
    {"cycle_1000s", 13, {q1, q2, v, lambda, c, rho, 1000, 500, t, T0, delta}},
    {"pulse_1000s", 11, {q1, q2, v, lambda, c, rho, 1000, 1000, t, T0, delta}},
    {"pulse_1000s", 12, {q1, q2, v, lambda, c, rho, 1000, 1000, t, T0, delta}},
    {"pulse_1000s", 13, {q1, q2, v, lambda, c, rho, 1000, 1000, t, T0, delta}},
    {"cycle_10us", 11, {q1, q2, v, lambda, c, rho, 1e-5, 5e-6, 0, T0, delta}},
    {"cycle_10us", 12, {q1, q2, v, lambda, c, rho, 1e-5, 5e-6, 0, T0, delta}},
    {"cycle_10us", 13, {q1, q2, v, lambda, c, rho, 1e-5, 5e-6, 0, T0, delta}},
    {"time_in_cycle_1000s", 11, {q1, q2, v, lambda, c, rho, t0, tp, 1000, T0, delta}},
    {"slow_copper", 11, {q1, q2, 0.001, 3.9, 0.385, 8.9, t0, tp, t, T0, delta}},
    {"no_pulse", 11, {q1, q2, v, lambda, c, rho, t0, 0, t, T0, delta}},
    {"far_point_y100", 11, {q1, q2, v, lambda, c, rho, t0, tp, t, T0, delta}, 100},
    {"far_point_y100", 12, {q1, q2, v, lambda, c, rho, t0, tp, t, T0, delta}, 100},
    {"far_point_y100", 13, {q1, q2, v, lambda, c, rho, t0, tp, t, T0, delta}, 100},
    {"far_point_y10000", 11, {q1, q2, v, lambda, c, rho, t0, tp, t, T0, delta}, 10000},
    {"fast_far_point_y100", 11, {q1, q2, 500, lambda, c, rho, t0, tp, t, T0, delta}, 100},
    {"fast_far_point_y100", 12, {q1, q2, 500, lambda, c, rho, t0, tp, t, T0, delta}, 100},
    {"fast_far_point_y100", 13, {q1, q2, 500, lambda, c, rho, t0, tp, t, T0, delta}, 100},
    {"fast_point_y5", 11, {q1, q2, 500, lambda, c, rho, t0, tp, t, T0, delta}, 5},
    {"foil_10us", 13, {50, 20, v, lambda, c, rho, 1e-5, 5e-6, 0, T0, 0.001}},
    {"thick_10000", 13, {q1, q2, v, lambda, c, rho, t0, tp, t, T0, 10000}},
    {"conductivity_100", 12, {q1, q2, v, 100, c, rho, t0, tp, t, T0, delta}},
    {"conductivity_1e-4", 12, {q1, q2, v, 0.0001, c, rho, t0, tp, t, T0, delta}},
};

void pulsed_window(benchmark::State& state, const PulsedRow& row)
{
    reset_program_state();
    if (!install_scheme_at_dialog_values(row.scheme)) {
        state.SkipWithError("the scheme cannot be installed");
        return;
    }
    current_model.set_data(row.values);
    ImageCanvas image(1000, 700);
    Canvas& dc = image.canvas();
    PointRecord record = thermal_cycle_start_record(row.scheme);
    record.y = row.y;
    for (auto _ : state) {
        installed_view().cycle_routine(&record, 50, nullptr, dc, 0, 0);
        installed_view().cycle_routine(&record, 50, nullptr, dc, 1, 0);
    }
}

int register_all()
{
    for (const PulsedRow& row : rows) {
        const std::string name =
            std::string("thermal_cycle_pulsed_") + row.name + "/scheme:" + std::to_string(row.scheme);
        benchmark::RegisterBenchmark(name.c_str(), pulsed_window, row)
            ->Unit(benchmark::kMillisecond)
            ->MeasureProcessCPUTime()
            ->UseRealTime();
    }
    return 0;
}

const int registered = register_all();

}   // namespace
