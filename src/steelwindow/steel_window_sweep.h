// The regime sweeps of the steel-model and Seyffarth windows: at every point
// of the plan, the cooling time at one point of the body and one interval.
#pragma once

#include "regime_sweep.h"
#include "steel_window_frame.h"

#include <vector>

struct SteelSweep {
    std::vector<double> x;   // energy input kJ/cm (per cm of thickness when per_area), preheat °C or thickness cm
    std::vector<double> time;   // cooling time, s; NaN where the point has none
    int usable = 0;   // points with a cooling time
    SweepGaps gaps;   // the points without one, by reason
};

// Where the cooling time is taken, and over which interval.
struct SweepPoint {
    double y = 0, z = 0, T_from = 0, T_to = 0;
};

// Every point of the plan, side by side on the machine's cores: its abscissa
// and the cooling procedure at the point under its regime. Leaves the regime
// of the last point in force; the guard puts the saved one back.
SteelSweep run_steel_sweep(const RegimeGuard& guard, const RegimePlan& plan, const SweepPoint& point, bool per_area);

// The same over the record's point, interval and plan: n points from the
// lower bound, each one step |upper - lower| / n further (the energy sweep
// steps power and speed, each by its own step); none when n < 1.
SteelSweep run_steel_sweep(const RegimeGuard& guard, RegimeSweep kind, const double* params, int n, bool per_area);
