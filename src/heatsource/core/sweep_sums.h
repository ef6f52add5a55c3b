// What the two oscillating-electrode schemes (7 and 8) share in summing
// their sweeps: the point they observe, when they observe it, and the sum
// over every sweep since the weld began, the older ones as their smooth
// mean.
#pragma once

#include <algorithm>
#include <cmath>

#include "numerics.h"
#include "point_record.h"
#include "schemes.h"

// The point whose cycle the schemes compute lies x cm ahead of where the
// source is after a hundred sweeps, each of which carries it dx along the
// weld; and a hair (1e-5 of a sweep) further, so that for x = 0 all hundred
// sweeps lie before it whatever the rounding: without the hair 100·dx / dx
// is 99.999999999999986 at Vx = 0.25 cm/s (A = 4.6 cm, Vy = 7 cm/s), and
// the count of the sweeps before the point would be one short.
inline double oscillation_point(double dx, double x) { return 100.00001 * dx + x; }

// The weave of an oscillating scheme, as its derived constants give it.
struct OscillationPath {
    double a = 0;   // thermal diffusivity, cm²/s
    double v_x = 0;   // welding speed, cm/s
    double A = 0;   // width of the weave, cm
    double t_s = 0;   // duration of one sweep, s
    double dx = 0;   // advance along the weld in one sweep, cm
};

// Where and when an oscillating scheme observes the point of a thermal-cycle
// record. The record's times t1..t2 count from the start of a weld on which
// the point lies x_p = oscillation_point(dx, x) along: a hundred sweeps of a
// narrow weave make a few millimetres of weld, whose field has barely begun.
// The scheme observes the same place against the source, at the same phase
// of the weave, on a weld begun `lead` sweeps earlier (an even count, so
// that every sweep runs the same way across): the record's time t is
// t + lead·t_s after the weld's start, and the point lies x_p + lead·dx
// along it. The lead is the least that puts every emission whose heat still
// passes the point (heat_passage, within e^-40 of its passage) within the
// weld at every moment from t1 to t2 at which the point is heated at all
// (its heat within e^-40 of the interval's hottest moment and within the
// schemes' kernels): the weld has settled there. Where the hundred sweeps
// already settle it the lead is 0. A weld that would have to be longer
// than longest_weld to the point is observed with the point at that length,
// and `settled` is false; `shortfall` then bounds from above the rise that
// every emission before that weld's start would still add at the point at
// any moment from t1 to t2 (°C; 0 where the weld settles).
struct OscillationObservation {
    double x_p = 0;
    double lead = 0;
    bool settled = true;
    double shortfall = 0;
};

// The kernel of one emission as the shortfall's bound takes it, E =
// r²/(4a·d) the exponent of its distance r, d s after it: on the body
// (thickness 0) its heat per second of emission is at most
// scale·e^-E/d^(3/2); on a plate `thickness` δ thick at most
// scale·e^-E·(w·e^(-b·d) + δ/(2√(π·a·d)))/d, the plate's slowest thickness
// mode (weight w, decay b) and a bound of all the others.
struct EmissionBound {
    double scale = 0;
    double thickness = 0;
    double slowest_weight = 0;
    double slowest_decay = 0;   // 1/s
};
OscillationObservation observe_oscillation(const OscillationPath& path, const PointRecord& point,
                                           const EmissionBound& kernel);

// The bound of `shortfall` for a weld begun `lead` sweeps before the
// record's time 0 (see observe_oscillation).
double missing_emissions_bound(const OscillationPath& path, const PointRecord& point, double x_p, double lead,
                               const EmissionBound& kernel);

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

// The same over the part [from, to] of a sweep's times.
template <class F> double span_by_pieces(const F& integrand, double from, double to, int pieces)
{
    double I = 0;
    const double width = to - from;
    for (int i = 0; i < pieces; ++i)
        I += kronrod15(integrand, from + width * i / pieces, from + width * (i + 1) / pieces).value;
    return I;
}

// The part [from, to] of a sweep's times 0..b (the schemes' dimensionless
// time since the sweep began) over which the exponent of its emission at u,
// ((ξ_a - p_x·u)² + (η_a - p_y·u)²)/(4(Θ - u)) across the surface, stays
// within `cut` (Θ: the time from the sweep's start to the moment observed).
// Outside it the kernel is below e^-cut; from >= to where nothing is within.
// The ends move smoothly with the sweep's place, so that a sum over them is
// as smooth a function of it as the kernel.
struct EmissionSpan {
    double from = 0;
    double to = 0;
};
EmissionSpan span_within_cut(double xi_a, double p_x, double eta_a, double p_y, double Theta, double b, double cut);

// How many pieces of the Gauss-Kronrod rule an older sweep takes: its path
// (in the scheme's length unit) against the spread √(4τ) of its heat at the
// age τ (in the scheme's time unit), so that each piece holds the kernel's
// width at least once (every_sweep), or at most twice (fast: over two of
// its widths √(4τ) the rule gives a Gaussian to 1e-15 of its whole). Each
// piece is exact to far below 1e-9, so the pieces' count may step from one
// pair to the next.
inline int pieces_per_sweep(double path, double age, SweepSumRule rule)
{
    const double widths = rule == SweepSumRule::fast ? 0.5 : 0.75;
    const double pieces = std::ceil(widths * path / std::sqrt(age));
    return pieces >= 1 ? (pieces <= 64 ? static_cast<int>(pieces) : 64) : 1;
}

// The sweeps oldest..newest (1 the first, inclusive) that a sum takes.
struct SweepSpan {
    long long oldest = 1;
    long long newest = 0;
};

// The sweeps whose heat reaches a point at all, r sweeps of t_s after the
// weld began: the point lies X ahead of the source and `across` from the
// nearest the weave comes to it across the weld. An emission d ago lies
// X + v·d from it along the weld, so its kernel's exponent is at least
// ((X + v·d)² + across²)/(4a·d); where that passes the scheme's cut the
// scheme's kernel is 0, and so is every sweep whose every emission lies
// there. A sweep more either way keeps the roundings of the sweeps' times.
// A scheme whose heat needs a time to reach the point's depth (its kernel
// beyond the cut before) gives that time, `first_at_least`.
SweepSpan sweeps_reaching(double r, double t_s, double X, double across, double v, double a, double cut,
                          double first_at_least = 0);

// How the older pairs are summed: integrated in panels `panel_width` wide
// in ln(age), unless a panel at the young end of the range would span fewer
// than `fewest_pairs`: there the heat passes the point within a few pairs
// (a slow diffusivity), its integral over the pairs is no longer their sum,
// and they are summed one by one (a few hundred at most, where the range is
// the heat's passage; past 4096 the integral stands).
struct PairPanels {
    double panel_width = 0.5;
    double fewest_pairs = 0;
};

// The panels of the fast sum for a point at most R from the source: the
// heat of an emission d ago passes the point as e^-E, E = ((X + v·d)² +
// R²)/(4a·d), which in ln d is a bump of standard deviation √(2a/(vR))
// about d = R/v, narrower the farther the point. Six of those a panel, two
// units at most; where that spans fewer than 24 pairs the bump is four
// pairs wide or less, and the pairs are summed one by one. Every sweep's
// panels, half a unit each, are too wide for a point far behind the source
// (2.7 % too hot 8 m behind a weld at 0.28 cm/s), and smear the heat of a
// slow diffusivity over pairs it never reached (18538 °C where 5844 °C is
// the field, at a = 5e-5 cm²/s).
inline PairPanels fast_pair_panels(double v, double a, double R)
{
    const double sigma = std::sqrt(2 * a / (v * R));
    return {sigma < 1.0 / 3 ? 6 * sigma : 2, 24};
}

// Every sweep's panels.
inline constexpr PairPanels every_sweep_panels{0.5, 0};

// Σ heat(k) over the sweeps k of `within` up to the last whole one, n:
// exact(k) gives sweep k as the sum over sweeps always did; pair(j) gives
// the sweeps 2j - 1 and 2j together by a fixed rule, for any real j.
template <class Exact, class Pair>
double sum_of_sweeps(long long n, SweepSpan within, PairPanels how, const Exact& exact, const Pair& pair)
{
    const long long oldest = std::max(within.oldest, 1LL), newest = std::min(within.newest, n);
    double sum = 0;
    if (newest < oldest) return sum;
    if (n < smooth_from) {
        for (long long k = newest; k >= oldest; --k) sum += exact(k);
        return sum;
    }
    // The pairs 1..J are the older sweeps, 2J + 1..n the recent ones.
    const long long J = (n - recent_sweeps) / 2;
    for (long long k = newest; k > 2 * J && k >= oldest; --k) sum += exact(k);
    // The pairs that hold a sweep of the range.
    const long long j_old = std::max(1LL, (oldest + 1) / 2), j_new = std::min(J, (newest + 1) / 2);
    if (j_new < j_old) return sum;
    // The age of pair j counted in pairs from now: J + c - j.
    const double c = 0.5 * static_cast<double>(n - 2 * J) + 0.5;
    const double newer = static_cast<double>(J - j_new);   // pairs newer than the range
    const long long count = j_new - j_old + 1;
    if (count < 8 || (how.panel_width * (c + newer) < how.fewest_pairs && count <= 4096)) {
        for (long long j = j_new; j >= j_old; --j) sum += pair(static_cast<double>(j));
        return sum;
    }
    const double a = static_cast<double>(j_old), b = static_cast<double>(J);
    // ∫ pair from a to j_new, in panels geometric in the age.
    const double w_young = std::log(c + newer), w_old = std::log(b + c - a);
    // The fast sum's range is the heat's passage, its exponent within the
    // cut of 100 over some 28 standard deviations of ln(age), five panels;
    // every sweep's sum takes at most 56, for 1e12 sweeps. The thousand only
    // keeps the count an int.
    const int panels = static_cast<int>(std::min(1000.0, std::ceil((w_old - w_young) / how.panel_width)));
    const double young_end = b - newer;
    for (int i = 0; i < panels; ++i) {
        const double from = b + c - std::exp(w_young + (w_old - w_young) * (i + 1) / panels);
        const double to = b + c - std::exp(w_young + (w_old - w_young) * i / panels);
        sum += kronrod15(pair, i + 1 == panels ? a : from, i == 0 ? young_end : to).value;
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
    ends(young_end, Pb, d1b, d3b);
    return sum + 0.5 * (Pa + Pb) + (d1b - d1a) / 12 - (d3b - d3a) / 720;
}

// What the sum takes at one moment: the sweeps whose heat reaches the point
// and the panels of the older pairs.
struct SweepSumScope {
    SweepSpan within;
    PairPanels panels;
};

// The scope of a sum r sweeps after the weld began, at a point X ahead of
// the source (along the weld), y across and z deep (cm): by the fast rule
// the sweeps whose kernel's exponent, cut at `cut`, reaches the point
// (sweeps_reaching; first_at_least the time the heat needs to reach its
// depth), in panels that follow the passage of their heat
// (fast_pair_panels); by every_sweep's every sweep.
SweepSumScope sweep_sum_scope(SweepSumRule rule, double r, const OscillationPath& path, double X, double y, double z,
                              double cut, double first_at_least);

// The heat at the point of the sweeps since the start, r sweeps after it:
// the sweep in progress is sweep n + 1 (n = ⌊r⌋ sweeps are complete, and the
// source has run the part r - n of the next one); sweep(k, b) gives sweep k
// over the dimensionless time [0, b]. The older pairs: by the fast rule
// within_cut(k, direction, path) gives a sweep long past, only the part of
// its path within the cut; by every_sweep smooth(k, direction, pieces) the
// whole of it by the fixed rule (sweep_by_pieces), its pieces from the
// sweep's path (in the scheme's length unit) against the spread of its heat.
template <class Sweep, class Smooth, class WithinCut>
double heat_of_sweeps(double r, double Fo, double path, SweepSumRule rule, const SweepSumScope& scope,
                      const Sweep& sweep, const Smooth& smooth, const WithinCut& within_cut)
{
    const long long n = static_cast<long long>(r);
    const double f = r - static_cast<double>(n);
    const double in_progress = scope.within.newest > n ? sweep(static_cast<double>(n + 1), f * Fo) : 0;
    const auto whole = [&](long long k) { return sweep(static_cast<double>(k), Fo); };
    const auto pair = [&](double j) {
        if (rule == SweepSumRule::fast) return within_cut(2 * j - 1, -1, path) + within_cut(2 * j, 1, path);
        // The younger sweep of the pair ended (r - 2j)·Fo ago.
        const int pieces = pieces_per_sweep(path, (r - 2 * j) * Fo, SweepSumRule::every_sweep);
        return smooth(2 * j - 1, -1, pieces) + smooth(2 * j, 1, pieces);
    };
    return in_progress + sum_of_sweeps(n, scope.within, scope.panels, whole, pair);
}

// The temperature t s after the record's start: a gap where the data give
// no sweep (`usable` false) or where the sum would need more sweeps than
// oscillation_sweep_cap, in time or along the weld to the point; the
// initial temperature T0 before the weld's start; otherwise T0 and
// heat(r, along), the heat of the sweeps r sweeps after the weld's start at
// the point `along` cm from it. The record's time t is t + lead·t_s after
// the weld's start, the point lead·dx farther along it (d: the scheme's
// derived constants, t_s the time of a sweep, dx its advance along the
// weld, x_p the point, lead from observe_oscillation).
template <class Derived, class Heat>
double oscillation_temperature(double t, double T0, const Derived& d, bool usable, const Heat& heat)
{
    clear_field_gap();
    if (!usable || std::isnan(t)) return field_gap(FieldGap::unusable_data);
    const double r = t / d.t_s + d.lead;
    const double r_x = d.x_p / d.dx + d.lead;
    if (!(r < oscillation_sweep_cap) || !(std::fabs(r_x) < oscillation_sweep_cap))
        return field_gap(FieldGap::sweep_cap);
    if (r < 0) return T0;
    return heat(r, d.x_p + d.lead * d.dx) + T0;
}
