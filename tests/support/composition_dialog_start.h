// Compositions shared by the tests and the benchmarks: what the chemistry
// dialog offers first (C 0.09, Mn 1.34, Si 0.54, Cr 0.96, Ni 0.44, Cu 0.32),
// and the steel of the two steel models' worked examples.
#pragma once

#include "composition.h"

inline CompositionRecord composition_dialog_start()
{
    CompositionRecord c;
    c[el_c] = 0.09;
    c[el_mn] = 1.34;
    c[el_si] = 0.54;
    c[el_cr] = 0.96;
    c[el_ni] = 0.44;
    c[el_cu] = 0.32;
    return c;
}

// C 0.15, Si 0.3, Mn 1.0.
inline CompositionRecord example_composition()
{
    CompositionRecord c;
    c[el_c] = 0.15;
    c[el_si] = 0.3;
    c[el_mn] = 1.0;
    return c;
}
