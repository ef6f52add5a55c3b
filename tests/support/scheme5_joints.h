// Joints of two plates that several of scheme 5's tests hold the field at:
// each names a field whose shape a test was written for, so a test that
// needs that field takes it from here.
#pragma once

#include "scheme_data.h"

// Two titanium plates 0.33 cm thick, 92.7 kW at 0.25 cm/s: 40 cm aside the
// heat arrives 4680 cm behind the source, and the field near the source is
// exactly the initial temperature.
inline constexpr Ppr5Data titanium_plates{.conductivity_1 = 0.1,
                                          .conductivity_2 = 0.1,
                                          .specific_heat_1 = 0.52,
                                          .specific_heat_2 = 0.52,
                                          .density_1 = 4.5,
                                          .density_2 = 4.5,
                                          .initial_temperature = 20,
                                          .speed = 0.25,
                                          .thickness_1 = 0.33,
                                          .thickness_2 = 0.33,
                                          .heat_transfer = 0,
                                          .power = 92700};

// Plate 1 a poor conductor, plate 2 copper: their diffusivities 340 times
// apart, the heat running far ahead through plate 2.
inline constexpr Ppr5Data steel_to_copper{.conductivity_1 = 0.01,
                                          .conductivity_2 = 3.4,
                                          .specific_heat_1 = 0.5,
                                          .specific_heat_2 = 0.385,
                                          .density_1 = 7.8,
                                          .density_2 = 8.9,
                                          .initial_temperature = 0,
                                          .speed = 0.2,
                                          .thickness_1 = 1,
                                          .thickness_2 = 1,
                                          .heat_transfer = 0,
                                          .power = 2000};

// Steel beside copper twice as thick, the heat running ahead through the
// copper.
inline constexpr Ppr5Data steel_beside_copper{.conductivity_1 = 0.3,
                                              .conductivity_2 = 3.9,
                                              .specific_heat_1 = 0.628,
                                              .specific_heat_2 = 0.385,
                                              .density_1 = 7.8,
                                              .density_2 = 8.9,
                                              .initial_temperature = 0,
                                              .speed = 0.2,
                                              .thickness_1 = 0.5,
                                              .thickness_2 = 1.0,
                                              .heat_transfer = 0.0,
                                              .power = 4000};
