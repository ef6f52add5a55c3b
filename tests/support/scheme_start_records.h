// Records the schemes start with, shared by the tests and the benchmarks
// whose cases start from them.
#pragma once

#include "changed_record.h"
#include "scheme_data.h"

// What the pulsed schemes (11 to 13) install before any dialog: q1 1250 W,
// q2 500 W, v 1 cm/s, steel, cycles of 1 s with a pulse of 0.5 s, observed at
// the start of a cycle of a settled weld, 1 cm.
inline constexpr PulseData pulse_model_start{.pulse_power = 1250,
                                             .pause_power = 500,
                                             .speed = 1,
                                             .conductivity = 0.4,
                                             .specific_heat = 0.628,
                                             .density = 7.8,
                                             .cycle_time = 1,
                                             .pulse_time = 0.5,
                                             .time_in_cycle = 10,
                                             .initial_temperature = 20,
                                             .thickness = 1};

// What their data dialog starts with: short cycles, a slow source.
inline constexpr PulseData pulse_dialog_start{.pulse_power = 5000,
                                              .pause_power = 2500,
                                              .speed = 0.1,
                                              .conductivity = 0.4,
                                              .specific_heat = 0.628,
                                              .density = 7.8,
                                              .cycle_time = 0.2,
                                              .pulse_time = 0.1,
                                              .time_in_cycle = 0.05,
                                              .initial_temperature = 20,
                                              .thickness = 1};

// What the data dialog of the composite plates (scheme 14) starts with.
inline constexpr CompData comp_dialog_start{.conductivity_1 = 0.44,
                                            .conductivity_2 = 0.12,
                                            .specific_heat_1 = 0.22,
                                            .specific_heat_2 = 0.148,
                                            .density_1 = 2.7,
                                            .density_2 = 7.8,
                                            .share_1 = 0.75,
                                            .share_2 = 0.25,
                                            .initial_temperature = 20,
                                            .speed = 6,
                                            .thickness = 0.1,
                                            .power = 3000};
