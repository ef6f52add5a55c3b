// The regime sweeps of the steel-model and Seyffarth windows: at every point
// of the plan, the cooling time at one point of the body and one interval
// (cooling_sweep), with the progress window of a long computation and the
// points left out counted for the note under the plot.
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

// The points of a cooling sweep without a cooling time, by reason.
SweepGaps sweep_gaps(const CoolingSweep& sweep);

// Every point of the plan, side by side on the machine's cores: its abscissa
// and the cooling procedure at the point under its regime. The regime in
// force is the same afterwards.
SteelSweep run_steel_sweep(const RegimePlan& plan, const SweepPoint& point, bool per_area);

// The same over the record's point, interval and plan: n points from the
// lower bound, each one step |upper - lower| / n further (the energy sweep
// steps power and speed, each by its own step); none when n < 1.
SteelSweep run_steel_sweep(RegimeSweep kind, const PointRecord& record, int n, bool per_area);
