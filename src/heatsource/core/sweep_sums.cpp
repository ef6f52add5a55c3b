#include "sweep_sums.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "settled_weld.h"

namespace {

bool positive(double value) { return std::isfinite(value) && value > 0; }

// The exponent beyond which both schemes cut their kernels to 0: where
// every emission's exponent at a point passes it, the point is exactly at
// its initial temperature.
constexpr double cut_exponent = 100;

// The least exponent (R + X)·v/2a of an emission's heat at a point X ahead
// of the source and `lateral` from its path, over every elapsed time.
double least_exponent(double X, double lateral, double v, double a)
{
    return v * (std::hypot(X, lateral) + X) / (2 * a);
}

}   // namespace

OscillationObservation observe_oscillation(const OscillationPath& path, const PointRecord& point,
                                           const EmissionBound& kernel)
{
    OscillationObservation o;
    o.x_p = oscillation_point(path.dx, point.x);
    const double v = path.v_x, a = path.a;
    if (!positive(v) || !positive(a) || !positive(path.t_s) || !positive(path.dx) || !std::isfinite(o.x_p) ||
        !std::isfinite(point.y) || !std::isfinite(point.z) || !std::isfinite(point.t1) || !std::isfinite(point.t2))
        return o;
    const double early = std::min(point.t1, point.t2), late = std::max(point.t1, point.t2);
    const auto ahead = [&](double t) { return o.x_p - v * t; };   // the point ahead of the source at t
    // The nearest the electrode comes to the point across the weld.
    const double across = std::max(0.0, std::fabs(point.y) - 0.5 * std::fabs(path.A));
    // The least exponent falls as the source comes on and goes past: the
    // interval's last moment is its hottest.
    const double hottest = least_exponent(ahead(late), across, v, a);
    if (!(hottest <= cut_exponent)) return o;   // no heat reaches the point
    // The moments from which the point is heated: the least exponent reaches
    // `reach` where the point lies X_r ahead (R + X = s there).
    const double reach = std::min(cut_exponent, hottest + passage_margin);
    const double s = 2 * a * reach / v;
    const double X_r = (s * s - across * across) / (2 * s);
    const double from = std::max(early, (o.x_p - X_r) / v);
    // The weld must reach back over every passage from then to the end. The
    // passage's end less the moment falls while the source comes on and
    // rises once it has gone past, so the most it asks lies at an end.
    const double lateral = std::hypot(across, point.z);
    double need = 0;
    for (const double t : {from, late})
        need = std::max(need, heat_passage(ahead(t), lateral, v, a, passage_margin).last - t);
    if (!(need > 0)) return o;
    o.lead = 2 * std::ceil(need / (2 * path.t_s));
    if (o.x_p + o.lead * path.dx > longest_weld) {
        o.settled = false;
        o.lead = 2 * std::floor(std::max(0.0, longest_weld - o.x_p) / (2 * path.dx));
        o.shortfall = missing_emissions_bound(path, point, o.x_p, o.lead, kernel);
    }
    return o;
}

// At a moment t of the record the weld has run T = t + lead·t_s, and the
// point lies X = x_p - v·t ahead of the source along it (the source is at
// v·t' at the weld's time t', across at most A/2 aside). An emission before
// the weld's start is d > T old and lies X + v·d from the point along the
// weld, so the exponent of its distance is at least
//     (X + v·d)²/(4a·d) = X²/(4a·d) + v·X/(2a) + β·d >= v·X/(2a) + β·d,
// β = v²/(4a), whatever the signs. Every emission's heat is positive, so
// what they all add is at most the integral of the kernel's bound over
// d from T to infinity, with
//     ∫ d^(-3/2)·e^(-β·d) <= e^(-β·T)·min(2/√T, 1/(β·T^(3/2))) and
//     ∫ e^(-(β + b)·d)/d < e^(-(β + b)·T)·ln(1 + 1/((β + b)·T))
// (tail_beyond_three_halves, tail_beyond_inverse). Over the record's moments the
// exponent v·X/(2a) + β·T falls with t (by v²/(4a) a second), the rest
// falls with T: the bound takes the exponent at the latest moment and the
// rest at the earliest. A plate's bound holds from a dimensionless time
// a·T/δ² of 1 on, where its depth factor is its modes (a weld cut at 100 m
// is far older); before, there is no bound.
double missing_emissions_bound(const OscillationPath& path, const PointRecord& point, double x_p, double lead,
                               const EmissionBound& kernel)
{
    const double v = path.v_x, a = path.a, delta = kernel.thickness;
    const double early = std::min(point.t1, point.t2), late = std::max(point.t1, point.t2);
    const double T = early + lead * path.t_s;
    if (!(T > 0) || !positive(v) || !positive(a) || !positive(kernel.scale)) return HUGE_VAL;
    const double beta = v * v / (4 * a);
    const double near = std::exp(-(v * (x_p - v * late) / (2 * a) + beta * (late + lead * path.t_s)));
    const double body = tail_beyond_three_halves(T, beta);
    double bound = kernel.scale * near * body;
    if (delta > 0) {
        if (!(a * T >= delta * delta)) return HUGE_VAL;
        const double slowest = beta + kernel.slowest_decay;
        bound = kernel.scale * near *
            (kernel.slowest_weight * std::exp(-kernel.slowest_decay * T) * tail_beyond_inverse(T, slowest) +
             delta / (2 * std::sqrt(std::numbers::pi * a)) * body);
    }
    return std::isnan(bound) ? HUGE_VAL : bound;
}

SweepSpan sweeps_reaching(double r, double t_s, double X, double across, double v, double a, double cut,
                          double first_at_least)
{
    // The exponent stays within the cut for the elapsed times d between the
    // roots of v²d² + (2Xv - 4a·cut)·d + X² + across² = 0.
    const double B = 2 * X * v - 4 * a * cut, C = X * X + across * across;
    const double disc = B * B - 4 * v * v * C;
    if (std::isnan(disc)) return {1, std::numeric_limits<long long>::max()};   // no bound: every sweep
    if (!(disc >= 0) || !(B < 0)) return {1, 0};
    const double last = (-B + std::sqrt(disc)) / (2 * v * v);
    const double first = std::max(last > 0 ? C / (v * v * last) : 0, first_at_least);   // the roots' product is C/v²
    // The emission d ago belongs to the sweep floor(r - d/t_s) + 1.
    const double oldest = std::floor(r - last / t_s), newest = std::floor(r - first / t_s) + 2;
    if (!(newest >= 1) || !(first <= last)) return {1, 0};
    const auto whole = [](double k) {
        return k < 1 ? 1LL : k > 4e18 ? 4000000000000000000LL : static_cast<long long>(k);
    };
    return {whole(oldest), whole(newest)};
}

EmissionSpan span_within_cut(double xi_a, double p_x, double eta_a, double p_y, double Theta, double b, double cut)
{
    // Within the cut where A·u² + B·u + C <= 0 (and Θ - u > 0).
    const double A = p_x * p_x + p_y * p_y;
    const double B = 4 * cut - 2 * (xi_a * p_x + eta_a * p_y);
    const double C = xi_a * xi_a + eta_a * eta_a - 4 * cut * Theta;
    if (std::isnan(A + B + C)) return {0, b};   // no bound: the kernel tells
    double lo = 0, hi = std::min(b, Theta);
    if (A > 0) {
        const double disc = B * B - 4 * A * C;
        if (!(disc >= 0)) return {0, 0};
        const double q = -0.5 * (B + std::copysign(std::sqrt(disc), B));
        const double r1 = q / A, r2 = q != 0 ? C / q : r1;
        lo = std::max(lo, std::min(r1, r2));
        hi = std::min(hi, std::max(r1, r2));
    } else if (B > 0) {
        hi = std::min(hi, -C / B);
    } else if (B < 0) {
        lo = std::max(lo, -C / B);
    } else if (C > 0) {
        return {0, 0};
    }
    return {lo, hi};
}

SweepSumScope sweep_sum_scope(SweepSumRule rule, double r, const OscillationPath& path, double X, double y, double z,
                              double cut, double first_at_least)
{
    if (rule != SweepSumRule::fast) return {{1, static_cast<long long>(r) + 1}, every_sweep_panels};
    // The nearest the weave comes to the point across the weld, and the
    // farthest.
    const double nearest = std::max(0.0, std::fabs(y) - 0.5 * path.A);
    const double farthest = std::hypot(std::hypot(X, std::fabs(y) + 0.5 * path.A), z);
    return {sweeps_reaching(r, path.t_s, X, nearest, path.v_x, path.a, cut, first_at_least),
            fast_pair_panels(path.v_x, path.a, farthest)};
}
