// Records the schemes start with, shared by the tests and the benchmarks
// whose cases start from them.
#pragma once

#include "changed_record.h"
#include "scheme_data.h"

// What the data dialogs of schemes 1 to 10 start with, by the names of the
// records they fill.
inline constexpr Ppr1Data ppr1_dialog_start{.conductivity = 0.3,
                                            .specific_heat = 0.628,
                                            .density = 7.8,
                                            .initial_temperature = 20.0,
                                            .speed = 0.1,
                                            .thickness = 1.0,
                                            .heat_transfer = 0.02,
                                            .power = 800.0};
// Like scheme 1's steel, but at 4500 W and 0.1 cm/s, so q/v is 45000 J/cm, or 45 kJ/cm. The layer
// here has no resistance.
inline constexpr Ppr2Data ppr2_dialog_start{.conductivity = 0.3,
                                            .specific_heat = 0.628,
                                            .density = 7.8,
                                            .initial_temperature = 20.0,
                                            .speed = 0.1,
                                            .layer_thickness = 1.0,
                                            .layer_resistance = 0.0,
                                            .power = 4500};
// Its steel, speed and power are scheme 1's, so q/v is 800 / 0.1 = 8 kJ/cm. Its heat transfer,
// 0.003, is a seventh of scheme 1's 0.02.
inline constexpr Ppr3Data ppr3_dialog_start{.conductivity = 0.3,
                                            .specific_heat = 0.628,
                                            .density = 7.8,
                                            .initial_temperature = 20.0,
                                            .speed = 0.1,
                                            .thickness = 1.0,
                                            .heat_transfer = 0.003,
                                            .layer_resistance = 0.0,
                                            .layer_thickness = 1.0,
                                            .power = 800.0};
// A 0.6 cm plate whose first width, 16, is four times its second, 4. At 4500 W and 0.1 cm/s, q/v
// is 45 kJ/cm, and heat transfer is low at 0.0008.
inline constexpr Ppr4Data ppr4_dialog_start{.conductivity = 0.3,
                                            .specific_heat = 0.628,
                                            .density = 7.8,
                                            .initial_temperature = 20.0,
                                            .speed = 0.1,
                                            .thickness = 0.6,
                                            .heat_transfer = 0.0008,
                                            .width_1 = 16.,
                                            .width_2 = 4.0,
                                            .power = 4500.0};
// Plate 2 is twice as thick as plate 1 (2 cm against 1 cm) and a third as dense (2.6 against 7.8).
// At 800 W and 0.2 cm/s, q/v is 4 kJ/cm.
inline constexpr Ppr5Data ppr5_dialog_start{.conductivity_1 = 0.3,
                                            .conductivity_2 = 0.628,
                                            .specific_heat_1 = 0.2,
                                            .specific_heat_2 = 0.5,
                                            .density_1 = 7.8,
                                            .density_2 = 2.6,
                                            .initial_temperature = 20.0,
                                            .speed = 0.2,
                                            .thickness_1 = 1.0,
                                            .thickness_2 = 2.0,
                                            .heat_transfer = 0.0,
                                            .power = 800.};
inline constexpr Ppr9Data ppr9_dialog_start{.conductivity = 0.3,
                                            .specific_heat = 0.628,
                                            .density = 7.8,
                                            .initial_temperature = 20.,
                                            .speed = 0.8,
                                            .strip_width = 0.8,
                                            .power = 4500.0};
// The source moves at 0.28 cm/s along the weld and at 7 cm/s across it, with amplitude 4.6. At
// 4500 W, q/v is about 16.1 kJ/cm on a 5 cm plate.
inline constexpr Ppr10Data ppr10_dialog_start{.conductivity = 0.3,
                                              .specific_heat = 0.628,
                                              .density = 7.8,
                                              .initial_temperature = 20.0,
                                              .speed = 0.28,
                                              .thickness = 5.0,
                                              .heat_transfer = 0.0003,
                                              .amplitude = 4.6,
                                              .cross_speed = 7.0,
                                              .power = 4500.0};
// The same steel, speeds, amplitude, heat transfer and power as ppr10_dialog_start, but with no
// thickness field.
inline constexpr Ppr11Data ppr11_dialog_start{.conductivity = 0.3,
                                              .specific_heat = 0.628,
                                              .density = 7.8,
                                              .initial_temperature = 20.0,
                                              .speed = 0.28,
                                              .heat_transfer = 0.0003,
                                              .amplitude = 4.6,
                                              .cross_speed = 7.0,
                                              .power = 4500.0};
// A concentration of 2, and 10000 W at 0.3 cm/s, so q/v is about 33.3 kJ/cm.
inline constexpr Ppr14Data ppr14_dialog_start{.conductivity = 0.3,
                                              .specific_heat = 0.628,
                                              .density = 7.8,
                                              .initial_temperature = 20.0,
                                              .speed = 0.3,
                                              .concentration = 2.0,
                                              .power = 10000.0};
// Named_plates.h uses this record type for scheme 10. Its start is fast: 10 cm/s at 4500 W gives
// q/v of only 0.45 kJ/cm, with concentration 3.
inline constexpr Ppr15Data ppr15_dialog_start{.conductivity = 0.3,
                                              .specific_heat = 0.628,
                                              .density = 7.8,
                                              .initial_temperature = 20.0,
                                              .speed = 10.0,
                                              .concentration = 3.0,
                                              .power = 4500.0};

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
