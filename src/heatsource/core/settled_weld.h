// What the time-domain windows share in observing a weld once it has
// settled: the elapsed times within which an emission's heat passes a
// point, and the longest weld they observe.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

// The longest weld a time-domain window observes (cm): the program's
// coordinates reach 100 m from the source. A weld that needs more to settle
// is shown as it is after this length, and says so where the heat it misses
// would show (visible_share).
inline constexpr double longest_weld = 10000;

// The elapsed times between which the heat of an emission reaches a point
// x along the weld and `lateral` from its line: outside them the kernel's
// exponent ((x + v·d)² + lateral²)/(4a·d) exceeds its least value by more
// than `margin`, so an emission there adds less than e^-margin of what one
// at the passage adds (the kernels' powers of d and the images of a plate's
// faces change that by far less than the margin leaves). From 0 to
// infinity for a source that does not move.
struct HeatPassage {
    double first = 0;
    double last = 0;
};
HeatPassage heat_passage(double x, double lateral, double v, double a, double margin);

// The margin of the sums and of a settled weld: e^-40 of an emission's
// heat at its passage.
inline constexpr double passage_margin = 40;

// What the window can show of a cycle: a part of its rise above the
// initial temperature below this changes no pixel of the plot (a tenth of a
// pixel where the rise spans a thousand) and moves a printed figure by at
// most 0.2 °C of a 2000 °C rise. A weld that misses less of its heat than
// this shows the settled weld's cycle.
inline constexpr double visible_share = 1e-4;
inline bool weld_shows_settled(double shortfall, double rise) { return shortfall <= visible_share * rise; }

// Bounds of the heat a kernel decaying as e^(-g·(d - T)) beyond the age T
// still holds, g > 0, T > 0:
//   ∫ d^(-3/2)·e^(-g(d - T)) dd over d > T <= min(2/√T, 1/(g·T^(3/2)))
// (the exponential bounded by 1, or d^(-3/2) by T^(-3/2)); for gT <= 1,
// where those two are loosest, it is taken in closed form (by parts),
// 2/√T - 2√(πg)·e^(gT)·erfc(√(gT)), whose second term is at most 0.76 of
// the first there: their rounding, a few units in the last place of the
// first, is covered by 1e-13 of the result. And
//   ∫ e^(-g(d - T))/d dd over d > T = e^(gT)·E1(gT) < ln(1 + 1/(gT))
// (the exponential integral's upper bound).
inline double tail_beyond_three_halves(double T, double g)
{
    const double root = std::sqrt(T);
    const double loose = std::min(2 / root, 1 / (g * T * root));
    const double x = std::sqrt(g * T);
    if (!(x <= 1)) return loose;
    const double exact = 2 / root - 2 * std::sqrt(std::numbers::pi * g) * std::exp(x * x) * std::erfc(x);
    return std::min(loose, exact * (1 + 1e-13));
}
inline double tail_beyond_inverse(double T, double g) { return std::log1p(1 / (g * T)); }
