// What the two oscillating-electrode schemes (7 and 8) share in summing
// their sweeps: the point they observe, and the sum over every sweep since
// the weld began, the older ones as their smooth mean.
#pragma once

#include <cmath>

#include "numerics.h"
#include "schemes.h"

// The point whose cycle the schemes compute lies x cm ahead of where the
// source is after a hundred sweeps, each of which carries it dx along the
// weld; and a hair (1e-5 of a sweep) further, so that for x = 0 all hundred
// sweeps lie before it whatever the rounding: without the hair 100·dx / dx
// is 99.999999999999986 at Vx = 0.25 cm/s (A = 4.6 cm, Vy = 7 cm/s), and
// the count of the sweeps before the point would be one short.
inline double oscillation_point(double dx, double x) { return 100.00001 * dx + x; }

// The whole sweeps before the source passes the point x_p: the sweep in
// which it passes is the next one. The caller bounds x_p / dx first.
inline int sweeps_before_point(double x_p, double dx) { return static_cast<int>(x_p / dx); }

// Sweeps long past act as their mean. Past the newest `recent_sweeps`, the
// heat of a pair of sweeps (one each way) is a smooth function of its place
// in the weld's history, and their sum is its integral with the
// Euler-Maclaurin corrections of its two ends: the pairs are integrated in
// panels of the 15-point Gauss-Kronrod rule, geometric in their age, so the
// cost no longer grows with the count of sweeps (a narrow oscillation makes
// millions). The older sweeps count from `smooth_from` sweeps on; below it
// every sweep is summed one by one. At the switch both agree to 1e-9.
inline constexpr int recent_sweeps = 64;
inline constexpr long long smooth_from = recent_sweeps + 16;

// The heat of one sweep long past, by a fixed rule that makes it a smooth
// function of its place (any real one): `pieces` equal pieces of the 15-point
// Gauss-Kronrod rule over the sweep's time, 0 to Fo.
template <class F> double sweep_by_pieces(const F& integrand, double Fo, int pieces)
{
    double I = 0;
    for (int i = 0; i < pieces; ++i) I += kronrod15(integrand, Fo * i / pieces, Fo * (i + 1) / pieces).value;
    return I;
}

// How many pieces of the Gauss-Kronrod rule an older sweep takes: its path
// (in the scheme's length unit) against the spread √(4τ) of its heat at the
// age τ (in the scheme's time unit), so that each piece holds the kernel's
// width at least once. Each piece is exact to far below 1e-9, so the pieces'
// count may step from one pair to the next.
inline int pieces_per_sweep(double path, double age)
{
    const double pieces = std::ceil(0.75 * path / std::sqrt(age));
    return pieces >= 1 ? (pieces <= 64 ? static_cast<int>(pieces) : 64) : 1;
}

// Σ_{k=1}^{n} heat(k): exact(k) gives sweep k as the sum over sweeps always
// did; pair(j) gives the sweeps 2j - 1 and 2j together by a fixed rule, for
// any real j.
template <class Exact, class Pair> double sum_of_sweeps(long long n, const Exact& exact, const Pair& pair)
{
    if (n < smooth_from) {
        double sum = 0;
        for (long long k = n; k >= 1; --k) sum += exact(k);
        return sum;
    }
    // The pairs 1..J are the older sweeps, 2J + 1..n the recent ones.
    const long long J = (n - recent_sweeps) / 2;
    double sum = 0;
    for (long long k = n; k > 2 * J; --k) sum += exact(k);
    const double a = 1, b = static_cast<double>(J);
    // ∫ pair from a to b, in panels of half a unit of ln(age), the age of
    // pair j counted in pairs from now: J + c - j.
    const double c = 0.5 * static_cast<double>(n - 2 * J) + 0.5;
    const double w_young = std::log(c), w_old = std::log(b + c - a);
    const int panels = static_cast<int>(std::ceil((w_old - w_young) / 0.5));
    for (int i = 0; i < panels; ++i) {
        const double from = b + c - std::exp(w_young + (w_old - w_young) * (i + 1) / panels);
        const double to = b + c - std::exp(w_young + (w_old - w_young) * i / panels);
        sum += kronrod15(pair, i + 1 == panels ? a : from, i == 0 ? b : to).value;
    }
    // The ends: half of each, and the odd derivatives' Bernoulli terms, the
    // derivatives by central differences of one pair's step.
    const auto ends = [&](double j, double& value, double& d1, double& d3) {
        const double m2 = pair(j - 2), m1 = pair(j - 1), p1 = pair(j + 1), p2 = pair(j + 2);
        value = pair(j);
        d1 = (m2 - 8 * m1 + 8 * p1 - p2) / 12;
        d3 = (-m2 + 2 * m1 - 2 * p1 + p2) / 2;
    };
    double Pa, d1a, d3a, Pb, d1b, d3b;
    ends(a, Pa, d1a, d3a);
    ends(b, Pb, d1b, d3b);
    return sum + 0.5 * (Pa + Pb) + (d1b - d1a) / 12 - (d3b - d3a) / 720;
}

// The heat at the point of the sweeps since the start, r sweeps after it:
// the sweep in progress is sweep n + 1 (n = ⌊r⌋ sweeps are complete, and the
// source has run the part r - n of the next one); sweep(k, b) gives sweep k
// over the dimensionless time [0, b], smooth(k, direction, pieces) one long
// past by the fixed rule (sweep_by_pieces), its pieces from the sweep's path
// (in the scheme's length unit) against the spread of its heat.
template <class Sweep, class Smooth>
double heat_of_sweeps(double r, double Fo, double path, const Sweep& sweep, const Smooth& smooth)
{
    const long long n = static_cast<long long>(r);
    const double f = r - static_cast<double>(n);
    const double in_progress = sweep(static_cast<double>(n + 1), f * Fo);
    const auto whole = [&](long long k) { return sweep(static_cast<double>(k), Fo); };
    const auto pair = [&](double j) {
        // The younger sweep of the pair ended (r - 2j)·Fo ago.
        const int pieces = pieces_per_sweep(path, (r - 2 * j) * Fo);
        return smooth(2 * j - 1, -1, pieces) + smooth(2 * j, 1, pieces);
    };
    return in_progress + sum_of_sweeps(n, whole, pair);
}

// The temperature t s after the electrode started: the initial temperature
// T0 before the start; a gap where the data give no sweep (`usable` false)
// or where the sum would need more sweeps than oscillation_sweep_cap, in
// time or along the weld to the point; otherwise T0 and heat(r), the heat
// of the sweeps r sweeps after the start (d: the scheme's derived
// constants, t_s the time of a sweep, dx its advance along the weld, x_p
// the point).
template <class Derived, class Heat>
double oscillation_temperature(double t, double T0, const Derived& d, bool usable, const Heat& heat)
{
    clear_field_gap();
    if (!usable || std::isnan(t)) return field_gap(FieldGap::unusable_data);
    if (t < 0) return T0;
    const double r = t / d.t_s;
    const double r_x = d.x_p / d.dx;
    if (!(r < oscillation_sweep_cap) || !(std::fabs(r_x) < oscillation_sweep_cap))
        return field_gap(FieldGap::sweep_cap);
    return heat(r) + T0;
}
