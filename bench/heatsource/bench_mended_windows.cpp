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
const double scheme3_ordinary[] = {0.35, 0.65, 7.8, 20, 0.3, 1.2, 0.002, 0, 1, 3000};
const double scheme5_ordinary[] = {0.3, 2.2, 0.628, 0.9, 7.8, 2.7, 20, 0.3, 0.6, 0.3, 0.002, 2500};
const double scheme6_ordinary[] = {0.35, 0.65, 7.8, 20, 0.3, 3.0, 6000};
const double scheme9_ordinary[] = {0.35, 0.65, 7.8, 20, 1.0, 5.0, 15000};
const double scheme14_ordinary[] = {2.2, 0.3, 0.9, 0.5, 2.7, 7.9, 0.6, 0.4, 20, 2, 0.2, 4000};

const double* ordinary(int scheme)
{
    switch (scheme) {
    case 3: return scheme3_ordinary;
    case 5: return scheme5_ordinary;
    case 6: return scheme6_ordinary;
    case 9: return scheme9_ordinary;
    default: return scheme14_ordinary;
    }
}

enum class Window { cycle, cooling_rate, isotherms_xy, isotherms_yz, isotherms_xz };

void window(benchmark::State& state, int scheme, bool ordinary_data, Window which)
{
    reset_program_state();
    if (!install_scheme_at_dialog_values(scheme)) {
        state.SkipWithError("the scheme cannot be installed");
        return;
    }
    if (ordinary_data) current_model.set_data(ordinary(scheme));
    ImageCanvas image(1000, 700);
    Canvas& dc = image.canvas();
    const PointRecord record = thermal_cycle_start_record(scheme);
    for (auto _ : state) {
        switch (which) {
        case Window::cycle:
            installed_view().cycle_routine(&record, 50, nullptr, dc, 0, 0);
            installed_view().cycle_routine(&record, 50, nullptr, dc, 1, 0);
            break;
        case Window::cooling_rate: cooling_rate_window(&velocity_start, 50, nullptr, dc, 0, 0); break;
        case Window::isotherms_xy:
        case Window::isotherms_yz:
        case Window::isotherms_xz:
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
    const char* names[] = {"thermal_cycle", "cooling_rate", "isotherms_xy", "isotherms_yz", "isotherms_xz"};
    for (int scheme : {3, 5, 6, 9, 14})
        for (bool ordinary_data : {false, true})
            for (Window which : {Window::cycle, Window::cooling_rate, Window::isotherms_xy, Window::isotherms_yz,
                                 Window::isotherms_xz}) {
                if (scheme == 14 && which != Window::cycle) continue;   // the cycle is its only window
                if (scheme == 5 && (which == Window::isotherms_yz || which == Window::isotherms_xz)) continue;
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

const int registered = register_all();

}   // namespace
