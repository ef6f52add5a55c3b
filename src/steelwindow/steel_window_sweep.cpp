/*
 * Turns a regime sweep into the series a sweep window plots. Each run_steel_sweep opens a progress
 * window sized to its point count and runs cooling_sweep under it. steel_sweep_of then copies the
 * abscissae, the cooling times, the usable count and the left-out points by reason.
 */
#include "steel_window_sweep.h"

#include "point_progress.h"

namespace {

SteelSweep steel_sweep_of(const CoolingSweep& c)
{
    SteelSweep r;
    r.x = c.x;
    r.time.reserve(c.cooling.size());
    for (const CoolingTime& k : c.cooling) r.time.push_back(k.time);   // not a number unless reached
    r.usable = c.usable;
    r.gaps = sweep_gaps(c);
    return r;
}

}   // namespace

SweepGaps sweep_gaps(const CoolingSweep& sweep)
{
    SweepGaps gaps(sweep.size());
    for (const CoolingTime& c : sweep.cooling)
        if (!c.reached()) gaps.leave_out(c);
    return gaps;
}

SteelSweep run_steel_sweep(const RegimePlan& plan, const SweepPoint& point, bool per_area)
{
    PointsProgress progress(plan.size());
    return steel_sweep_of(cooling_sweep(plan, point, per_area, progress.show()));
}

SteelSweep run_steel_sweep(RegimeSweep kind, const PointRecord& record, int n, bool per_area)
{
    // A count below one returns an empty sweep before any progress window opens.
    if (n < 1) return SteelSweep();
    PointsProgress progress(n);
    return steel_sweep_of(cooling_sweep(kind, record, n, per_area, progress.show()));
}
