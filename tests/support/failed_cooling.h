// A point's cooling time that failed for a given reason, with the numbers
// its message names: from 850 to 500 °C, a peak of 443 °C, a point that
// does not cool below 500 °C, a speed of -0.1 cm/s and a power of 0.
#pragma once

#include "solvers.h"

#include <limits>

inline CoolingTime failed_cooling(CoolingStatus status)
{
    CoolingTime c;
    c.status = status;
    c.T_from = 850;
    c.T_to = 500;
    c.t_max = 443;
    c.not_cooled_to = 500;
    c.v = -0.1;
    c.q = 0;
    c.time = std::numeric_limits<double>::quiet_NaN();
    return c;
}
