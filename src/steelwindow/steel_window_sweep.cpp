#include "steel_window_sweep.h"

SweepGaps sweep_gaps(const CoolingSweep& sweep)
{
    SweepGaps gaps(sweep.size());
    for (const CoolingTime& c : sweep.cooling)
        if (!c.reached()) gaps.leave_out(c);
    return gaps;
}
