// The windows of the heat-source models: the thermal cycle of every scheme
// (computed, then drawn, as the command and the repaint after it do), the
// cooling rate and the isotherms of every section a scheme offers (each
// computes and draws in one call).
#include "window_bench.h"
#include "window_families.h"

#include "cycle_start_record.h"

#include <string>
#include <vector>

#include "heatsource.h"
#include "scheme_start_records.h"
#include "scheme_views.h"
#include "temperature_windows.h"

namespace {

void isotherms(const std::string& family, std::span<const int> schemes, IsothermTracer tracer)
{
    register_window(family, schemes, [tracer](Canvas& dc) {
        choose_isotherm_section(tracer);
        isotherm_window(&isotherm_start, 40, nullptr, dc, 0, 0);
    });
}

// The thermal-cycle dialog's record of a point y from the weld line on the
// surface.
PointRecord point_record_at(double y) { return {.y = y}; }

}   // namespace

void register_heat_windows()
{
    for (int s : every_scheme) {
        register_window("thermal_cycle", std::span<const int>(&s, 1),
                        [record = thermal_cycle_start_record(s)](Canvas& dc) {
                            installed_view().cycle_routine(&record, 50, nullptr, dc, 0, 0);
                            installed_view().cycle_routine(&record, 50, nullptr, dc, 1, 0);
                        });
    }
    // The pulsed cycles farther from the weld line, and the thin plate's on a
    // foil, where the images of the faces overlap over a long cooling.
    static constexpr int pulsed_schemes[] = {11, 12, 13};
    for (const double y : {0.3, 1.0}) {
        register_window("thermal_cycle_pulsed_y" + std::string(y < 1 ? "0.3" : "1"), pulsed_schemes,
                        [record = point_record_at(y)](Canvas& dc) {
                            installed_view().cycle_routine(&record, 50, nullptr, dc, 0, 0);
                            installed_view().cycle_routine(&record, 50, nullptr, dc, 1, 0);
                        });
    }
    static constexpr int thin_plate_pulsed[] = {13};
    register_window("thermal_cycle_pulsed_foil", thin_plate_pulsed, [record = point_record_at(0.3)](Canvas& dc) {
        const PulseData foil = changed(pulse_dialog_start,
                                       {{&PulseData::pulse_power, 60},
                                        {&PulseData::pause_power, 20},
                                        {&PulseData::speed, 0.5},
                                        {&PulseData::thickness, 0.02}});
        current_model.set_data(foil);
        installed_view().cycle_routine(&record, 50, nullptr, dc, 0, 0);
        installed_view().cycle_routine(&record, 50, nullptr, dc, 1, 0);
    });
    register_window("cooling_rate", point_schemes,
                    [](Canvas& dc) { cooling_rate_window(&velocity_start, 50, nullptr, dc, 0, 0); });
    isotherms("isotherms_xy", point_schemes, trace_isotherm_xy);
    isotherms("isotherms_yz", section_schemes, trace_isotherm_yz);
    isotherms("isotherms_xz", section_schemes, trace_isotherm_xz);
}
