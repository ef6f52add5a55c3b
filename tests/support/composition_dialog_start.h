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

// A full analysis: every one of the sixteen contents above 0.
inline CompositionRecord full_analysis()
{
    CompositionRecord c;
    c[el_c] = 0.12;
    c[el_si] = 0.3;
    c[el_mn] = 1.4;
    c[el_p] = 0.015;
    c[el_s] = 0.01;
    c[el_cu] = 0.2;
    c[el_cr] = 0.1;
    c[el_ni] = 0.1;
    c[el_mo] = 0.05;
    c[el_nb] = 0.03;
    c[el_ti] = 0.02;
    c[el_b] = 0.0005;
    c[el_al] = 0.03;
    c[el_n2] = 0.008;
    c[el_v] = 0.05;
    c[el_w] = 0.01;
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
