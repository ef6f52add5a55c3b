// The temperature windows: the thermal cycle at a point, the cooling rate
// and time between two temperatures, the isotherms in the xy, yz and xz
// sections and the cycles of the time-domain schemes, with the records the
// application frame hands them.
//
// Each window is a WindowRoutine: phase 0 calls its core function
// (temperature_results.h), reports the statuses and keeps the record (the
// isotherm and cooling-rate windows also draw), phase 1 draws the record the
// last phase 0 kept. Repaints therefore evaluate nothing.
#pragma once

#include "model.h"
#include "point_record.h"
#include "scheme_views.h"
#include "temperature_results.h"

#include <array>
#include <vector>

// ---------------------------------------------------------------------------
// Records

// The point dialogs fill a PointRecord (point_record.h): the thermal-cycle
// dialogs y and z (the oscillating variant also x, t1 and t2, the composite
// one y and the start time); the cooling-rate dialog y, z and the interval.

// The isotherm record, as the isotherm dialog fills it: five isotherm
// temperatures (°C) and the coordinate of the section plane (cm): z of the
// xy section, x of the yz, y of the xz.
struct IsothermRecord {
    std::array<double, isotherm_count> T{};
    double section = 0;
};

// What the frame hands the windows, in one record: `window_inputs = {}` is
// the start. The members keep the names the program gives them.
struct WindowInputs {
    // The record the last accepted point dialog filled; null until one has.
    const PointRecord* current_parameters = nullptr;
    // The record the last accepted isotherm dialog filled; null until one has.
    const IsothermRecord* current_isotherm_record = nullptr;
    // The tracer of the section last chosen by an isotherm command.
    IsothermTracer current_isotherm_tracer = trace_isotherm_xy;
};
extern WindowInputs window_inputs;

// ---------------------------------------------------------------------------
// Isotherm sections

// The section the isotherm window traces from now on, as an isotherm command
// chooses it.
void choose_isotherm_section(IsothermTracer tracer);

// ---------------------------------------------------------------------------
// Windows

// Thermal cycle at the point (y, z) of the record: the cycle routine of the
// quasi-stationary schemes.
void thermal_cycle_window(const PointRecord* record, int steps, Window* window, Canvas& dc, int phase, int print_flag);

// Cooling time and mean cooling rate between T_from and T_to at (y, z); a
// successful phase 0 also writes them to "velocity.txt" in the current
// directory.
void cooling_rate_window(const PointRecord* record, int steps, Window* window, Canvas& dc, int phase, int print_flag);

// Five isotherms in the section that current_isotherm_tracer traces.
void isotherm_window(const IsothermRecord* record, int steps, Window* window, Canvas& dc, int phase, int print_flag);

// The thermal cycles of the time-domain schemes: the oscillating schemes
// sample their temperature at (y, z) from t1 to t2 (their record holds y, z,
// x, t1, t2); the pulsed schemes sample their pulse temperature at (y, z)
// over the range their time window gives, where the cycle changes, with its
// top refined among the samples (sample_cycle_along); the composite scheme samples its
// temperature at the lateral distance y from the start time down to 0 (its
// record holds y and the start time). Phase 0 computes, phase 1 draws; a
// printed page lays out on the printer's plot rectangle.

void oscillating_thermal_cycle_window(const PointRecord* record, int steps, Window* window, Canvas& dc, int phase,
                                      int print_flag);
void pulse_thermal_cycle_window(const PointRecord* record, int steps, Window* window, Canvas& dc, int phase,
                                int print_flag);
void composite_thermal_cycle_window(const PointRecord* record, int steps, Window* window, Canvas& dc, int phase,
                                    int print_flag);

// ---------------------------------------------------------------------------
// What the windows keep

// The cooling-rate window's last result reached, which every repaint draws
// and writes.
struct KeptRate {
    int valid = 0;
    double y = 0, z = 0, T_from = 0, T_to = 0, v = 0;
    double x_peak = 0, T_max = 0, x1 = 0, x2 = 0;
    double rate = 0, time = 0;
    double relative_error = 0;   // of the rate and the time, from the field's accuracy
};

// One isotherm as the isotherm window keeps it, with its extent.
struct KeptIsotherm {
    int valid = 0;
    int not_reached = 0;   // the section's peak stays below T
    double peak = 0;   // that peak
    double T = 0;
    std::vector<double> H, V;   // 2n + 2 values each
    double h_min = 0, h_max = 0, v_min = 0, v_max = 0;
};

// The last isotherms computed, with their extents, which every repaint
// draws.
struct KeptIsotherms {
    double s = 0;
    int one_body = 1;
    int steps = 0;
    IsothermSection section = IsothermSection::xy;
    KeptIsotherm curves[isotherm_count];
};

// The last record each temperature window computed, which its repaints
// draw, in one record: `temperature_windows = {}` forgets them all (the
// program's start state).
struct TemperatureWindowResults {
    ThermalCycle cycle;
    KeptRate rate;
    KeptIsotherms isotherms;
    TimeCycle oscillating;
    TimeCycle pulse;
    TimeCycle composite;
};
extern TemperatureWindowResults temperature_windows;

// The name of the cooling-rate file, written into the current directory.
inline constexpr const char* cooling_rate_file_name = "velocity.txt";
