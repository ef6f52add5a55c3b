// Start values shared by the tests and the benchmarks: the records the point
// and range dialogs of the steel-model and atlas windows start with, and the
// isotherm dialog's.
#pragma once

#include "temperature_windows.h"

inline constexpr PointRecord velocity_start{.y = 0.05, .z = 0.0, .T_from = 800.0, .T_to = 500.0};
inline constexpr PointRecord properties_start{.y = 0.05, .z = 0.0, .T_from = 850.0, .T_to = 500.0};
inline constexpr PointRecord property_start{.y = 0.5, .z = 0.5, .T_from = 850.0, .T_to = 500.0};
inline constexpr PointRecord energy_start{.y = 0.05,
                                          .z = 0.0,
                                          .T_from = 850.0,
                                          .T_to = 500.0,
                                          .swept_min = 200.0,
                                          .swept_max = 5000.0,
                                          .speed_min = 0.1,
                                          .speed_max = 0.1};
inline constexpr PointRecord thickness_start{
    .y = 0.05, .z = 0.0, .T_from = 850.0, .T_to = 500.0, .swept_min = 0.1, .swept_max = 3.0};
inline constexpr PointRecord preheat_start{
    .y = 0.05, .z = 0.0, .T_from = 850.0, .T_to = 500.0, .swept_min = 100.0, .swept_max = 400.0};
inline constexpr IsothermRecord isotherm_start{{300, 500, 850, 1300, 1500}, 0};
