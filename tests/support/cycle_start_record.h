// Start values shared by the tests and the benchmarks: the record the
// thermal-cycle point dialog of each scheme's cycle routine starts with.
#pragma once

#include "temperature_windows.h"

inline PointRecord thermal_cycle_start_record(int scheme)
{
    if (scheme == 7 || scheme == 8) return {.y = 1, .x = 0, .t1 = 60, .t2 = 75};
    if (scheme == 14) return {.y = 0.05, .start_time = 30};
    return {.y = 0.05};
}
