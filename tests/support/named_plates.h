// Data sets that more than one test holds a field at, each named for what
// makes its field hard to follow.
#pragma once

#include "scheme_data.h"

// Scheme 1: a steel foil 0.05 cm thick losing 100 W/(cm²·°C) through its
// faces, 30 kW at 100 cm/s: its top lies a millimetre behind the source,
// the plate cold a centimetre away.
inline constexpr Ppr1Data foil_losing_strongly{.conductivity = 0.4,
                                               .specific_heat = 0.65,
                                               .density = 7.85,
                                               .initial_temperature = 20,
                                               .speed = 100,
                                               .thickness = 0.05,
                                               .heat_transfer = 100,
                                               .power = 30000};

// Scheme 3: a copper plate 10.67 cm thick at 2 cm/s and 300 W, whose field
// beside and below the source, nearer than a tenth of a millimetre, is the
// point source's own.
inline constexpr Ppr3Data thick_copper_plate{.conductivity = 3.9,
                                             .specific_heat = 0.385,
                                             .density = 8.9,
                                             .initial_temperature = 20,
                                             .speed = 2,
                                             .thickness = 10.67,
                                             .heat_transfer = 0,
                                             .layer_resistance = 0,
                                             .layer_thickness = 1,
                                             .power = 300};

// Scheme 10 at high speed: a normal-circular source of k 5.49 1/cm² on
// steel at 3.26 cm/s, 67.6 kW; 0.748 cm aside its field rises to a top a
// third of a centimetre behind the source, dips and rises again 2.7 cm back.
inline constexpr Ppr15Data fast_weld_with_two_tops{.conductivity = 0.3,
                                                   .specific_heat = 0.628,
                                                   .density = 7.8,
                                                   .initial_temperature = 20,
                                                   .speed = 3.26,
                                                   .concentration = 5.49,
                                                   .power = 67600};
