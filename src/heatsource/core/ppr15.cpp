// Scheme 10: welding of a massive body by a normal-circular surface source,
// the heat flux q·k/π·exp(-k·r²) moving along the weld.
//
// The field is the time integral of what the flux emitted t seconds ago has
// become: on the surface a Gaussian widened to w = 1/k + 4a·t, whose centre
// lies v·t behind the source, and in depth the half-space's profile doubled
// by the insulated surface. So
//   ΔT = 2q/(cρ) ∫ exp(-((x + v·t)² + y²)/w - z²/(4a·t)) / (π·w·√(4π·a·t)) dt.
// Unlike point sources laid on a grid under the Gaussian, which are singular
// on the surface, the integrand is finite there too; so the surface, the
// source centre included, has its own field rather than the field some
// depth below it.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

#include "numerics.h"
#include "schemes.h"

namespace {

// This thread's record of the scheme in scheme_state. The module reaches it
// through a reference of its own, which costs what a variable of the module
// costs, where each use of scheme_state itself (defined in another file)
// would be a call.
thread_local Ppr15State& ppr15 = scheme_state.ppr15;

// The integral stops refining when the Gauss-Kronrod error estimates of its
// panels add up to less than this share of it, or to less than a rise too
// small to matter; the estimates overstate a smooth integrand's error by
// orders of magnitude.
const double share = 1e-7;
const double least_rise = 1e-6;   // °C
// Smooth integrands settle in a few dozen panels; the cap bounds the work
// for input that defeats the refinement.
const int panel_limit = 400;
// Past the end of the integral the flux's Gaussian lies this many of its
// exponent's units away from the point, and moves further.
const double gaussian_reach = 60;

// With t = s² the t^(-1/2) of the depth profile cancels against dt = 2s·ds,
// and with s = σ·sinh(u) the integrand is resolved evenly near t = 0 (where
// s is σ·u) and over the decades of a slow source's long tail (where s grows
// as e^u).
struct Field {
    double x, y2, z2;
    double v;
    double four_a;   // 4a
    double spread;   // 1/k, the squared width of the flux at emission
    double sigma;   // the scale of s where the substitution turns from linear to exponential
};

// ∫ exp(...)/w ds per unit of u.
double integrand(const Field& f, double u)
{
    const double e = std::exp(u);
    const double s = 0.5 * f.sigma * (e - 1.0 / e);
    const double ds = 0.5 * f.sigma * (e + 1.0 / e);
    const double t = s * s;
    if (f.z2 > 0 && !(t > 0)) return 0;
    const double w = f.spread + f.four_a * t;
    const double along = f.x + f.v * t;
    const double depth = f.z2 > 0 ? f.z2 / (f.four_a * t) : 0.0;
    return std::exp(-(along * along + f.y2) / w - depth) / w * ds;
}

double u_of_time(const Field& f, double t) { return std::asinh(std::sqrt(t) / f.sigma); }

// The time after which the flux's Gaussian has left the point for good: the
// point lies ahead of its centre, at least gaussian_reach of its exponent's
// units away, and the source outruns the spreading (the exponent
// (x + v·t)²/w grows with t, 2v·w > 4a·(x + v·t)). Ahead of a slow source
// the exponent falls first, as the heat spreads to the point.
double end_time(const Field& f, double from)
{
    double t = std::max(from, f.spread / f.four_a);
    for (int i = 0; i < 80; ++i, t *= 2) {
        const double along = f.x + f.v * t;
        const double w = f.spread + f.four_a * t;
        if (along > 0 && along * along > gaussian_reach * w && 2 * f.v * w > f.four_a * along) break;
    }
    return t;
}

struct Panel {
    double from, to;
    KronrodSum sum;
};

// The integral over u on panels, the one with the largest error estimate
// halved until the estimates together are within the allowance. The first
// panels end where the source passes over the point, a few of the
// Gaussian's widths either side of it (where a fast source heats the point
// briefly), and are at most a few units of u long.
double field_integral(const Field& f, double least)
{
    std::array<double, 8> breaks{};
    int count = 0;
    breaks[count++] = 0;
    double t_from = f.z2 / f.four_a;
    if (f.x < 0 && f.v > 0) {
        const double passing = -f.x / f.v;
        const double width = std::sqrt(f.spread + f.four_a * passing) / f.v;
        for (double t : {passing - 4 * width, passing, passing + 4 * width})
            if (t > 0) breaks[count++] = u_of_time(f, t);
        t_from = std::max(t_from, passing + 4 * width);
    } else if (f.v > 0) {
        // At or ahead of the source the flux heats the point from the start
        // and leaves it once the source has run a few of its widths on,
        // which at a small diffusivity is far within the time the end's
        // search starts from: the first panels end there.
        const double width = std::sqrt(f.spread) / f.v;
        for (double t : {width, 4 * width})
            if (t > 0 && std::isfinite(t)) breaks[count++] = u_of_time(f, t);
        t_from = std::max(t_from, 4 * width);
    }
    breaks[count++] = u_of_time(f, end_time(f, t_from));
    std::array<Panel, panel_limit> panels;
    int n = 0;
    const double longest = 3;
    for (int i = 0; i + 1 < count; ++i) {
        if (!(breaks[i + 1] > breaks[i])) continue;
        const int pieces = static_cast<int>(std::ceil((breaks[i + 1] - breaks[i]) / longest));
        for (int j = 0; j < pieces && n < panel_limit; ++j) {
            const double from = breaks[i] + (breaks[i + 1] - breaks[i]) * j / pieces;
            const double to = breaks[i] + (breaks[i + 1] - breaks[i]) * (j + 1) / pieces;
            panels[n++] = {from, to, kronrod15([&f](double u) { return integrand(f, u); }, from, to)};
        }
    }
    for (;;) {
        double value = 0, error = 0;
        int worst = 0;
        for (int i = 0; i < n; ++i) {
            value += panels[i].sum.value;
            error += panels[i].sum.error;
            if (panels[i].sum.error > panels[worst].sum.error) worst = i;
        }
        if (!(error > share * value && error > least) || n + 1 > panel_limit) return value;
        const Panel p = panels[worst];
        const double middle = 0.5 * (p.from + p.to);
        panels[worst] = {p.from, middle, kronrod15([&f](double u) { return integrand(f, u); }, p.from, middle)};
        panels[n++] = {middle, p.to, kronrod15([&f](double u) { return integrand(f, u); }, middle, p.to)};
    }
}

}   // namespace

void ppr15_set_data(const Ppr15Data& data)
{
    Ppr15Parameters& p = ppr15.parameters;
    p.lambda = data.conductivity;
    p.c = data.specific_heat;
    p.rho = data.density;
    p.T0 = data.initial_temperature;
    p.v = data.speed;
    p.k = data.concentration;
    p.q = data.power;
}

void ppr15_prepare() {}

namespace {

double diffusivity(const Ppr15Parameters& p) { return p.lambda / (p.c * p.rho); }

// Without a positive concentration there is no Gaussian flux, and without a
// positive diffusivity no spreading to integrate.
bool usable_data(const Ppr15Parameters& p)
{
    const double a = diffusivity(p);
    return p.k > 0 && std::isfinite(p.k) && a > 0 && std::isfinite(a);
}

// The factor of the integral over s = √t in the rise.
double rise_scale(const Ppr15Parameters& p)
{
    const double pi = std::numbers::pi;
    return 2.0 * p.q / (p.c * p.rho * pi * std::sqrt(pi * diffusivity(p)));
}

}   // namespace

double ppr15_temperature(double x, double y, double z)
{
    const Ppr15Parameters& p = ppr15.parameters;
    clear_field_gap();
    if (!usable_data(p)) return field_gap(FieldGap::unusable_data);
    const double a = diffusivity(p);
    const double scale = rise_scale(p);
    const double spread = 1.0 / p.k;
    Field f{x, y * y, z * z, p.v, 4.0 * a, spread, 0};
    const double t_lateral = spread / f.four_a;
    f.sigma = std::sqrt(z > 0 ? std::min(t_lateral, f.z2 / f.four_a) : t_lateral);
    return p.T0 + scale * field_integral(f, std::fabs(least_rise / scale));
}

double ppr15_velocity() { return ppr15.parameters.v; }
double ppr15_power() { return ppr15.parameters.q; }
double ppr15_thickness() { return -1; }
double ppr15_initial_temperature() { return ppr15.parameters.T0; }

void ppr15_set_regime(double v, double q, double T0, double /*thickness*/)
{
    ppr15.parameters.v = v;
    ppr15.parameters.q = q;
    ppr15.parameters.T0 = T0;
}

void ppr15_depth_range(double /*y*/, double& zmin, double& zmax)
{
    zmin = 0;
    zmax = 10000;
}

void ppr15_width_range(int& one_body, double& ymin, double& ymax)
{
    one_body = 1;
    ymin = -100;
    ymax = 100;
}

// The rise over a stretch [xa, xb] of the line along the weld through
// (y, z), from bounds ra and rb of the rise at its ends.
//
// The rise is a sum over the times t since emission of parts
//   h(t)·φt(x),  φt(x) = exp(-(x + v·t)²/w(t)),  w(t) = 1/k + 4a·t,
// with weights h(t) = scale·exp(-y²/w - z²/(4a·t))/(2w·√t) >= 0 that do not
// depend on x: Gaussians along the weld centred v·t behind the source, the
// later the wider. These facts about them give the bound.
//
// (1) Ahead of the source (xa >= 0, v >= 0) x + v·t >= 0: every part falls
// with x, and so does their sum; the rise is at most ra.
//
// (2) Hölder along x. ln φt is a parabola in x with second derivative
// -2/w(t): on the stretch, with x = xa + θ·L, L = xb - xa, it lies above the
// chord of its ends' values by exactly θ(1-θ)L²/w(t). So the parts whose w
// is at least W have φt(x) <= φt(xa)^(1-θ)·φt(xb)^θ·e^(θ(1-θ)L²/W), and
// Hölder's inequality with exponents 1/(1-θ) and 1/θ over their weights
// gives their sum S(x) <= S(xa)^(1-θ)·S(xb)^θ·e^(θ(1-θ)L²/W), where
// S(xa) <= ra and S(xb) <= rb. Every part has w >= 1/k.
//
// (3) The weight of the parts emitted in [t0, t1] is at most
//   scale·exp(-y²/w(t1) - z²/(4a·t1))·∫ ds/w(s²) over s from √t0 to √t1
// (w grows with t), and that integral is
// (√k/(2√a))·(atan(2√(a·k·t1)) - atan(2√(a·k·t0))). A part emitted at
// t <= t1 lies at least D = -xb - v·t1 ahead of every place of the stretch
// where D > 0, with w <= w(t1): it is at most its weight times
// e^(-D²/w(t1)). Summed over a ladder of intervals of t, each with its own
// D and w, this bounds the sum E of the parts emitted before t1 anywhere on
// the stretch by a closed form, eps(t1). Where moreover t1 <= tb = -xb/v,
// each of them is centred at c = -v·t >= xb: it rises over the whole
// stretch, and going back from xb it falls at least as a Gaussian of
// w(t1), since (c - x)² >= (c - xb)² + (xb - x)²; so E(x) <= E(xb)·g,
// g = e^(-(xb - x)²/w(t1)), and E(xb) <= min(rb, eps).
//
// (4) The parts emitted while the source passes the stretch, tb < t <
// ta = -xa/v, are at most their weight (φ <= 1), and at most their largest
// weight per second times ∫ exp(-(x + v·t)²/w(ta)) dt = √(π·w(ta))/v; the
// earlier ones rise over the stretch (at most their sum at xb, at most rb),
// the later ones fall (at most ra).
//
// (5) Hölder along ln|x|. Far behind the source the parts that matter are
// narrow beside the distance over which the field changes, and (2) would
// need stretches as short as they are wide. With X = -x > 0 and the parts
// indexed by σ = v·t/X, the rise is ∫ K(s, σ) dσ over σ, s = ln X,
//   ln K = s + ln h(σX/v) - (1 - σ)²X²/w + const,
// and for each σ its second derivative in s is at least -C on the stretch:
// with w = m + βX, m = 1/k, β = 4a·σ/v, p = βX/w and r = βX/m,
//   -ln w contributes -p(1 - p) >= -1/4,
//   -y²/w contributes -(y²/w)·p(2p - 1) >= -y²/w,
//   -z²/(4a·t) contributes -z²/(4a·t),
//   -(1 - σ)²X²/w contributes -(1 - σ)²(X²/w)·(r² + 3r + 4)/(r + 1)²,
// and the terms linear in s (ln X, -½ ln t) nothing. For σ within Δ of 1,
// X²/w grows with X and falls with σ, and (r² + 3r + 4)/(r + 1)² falls with
// r (its derivative is -(r + 5)/(r + 1)³), so C = 1/4 + y²/w_least +
// z²/(4a·t_least) + Δ²·(X²/w)_most·shape(r_least) holds for all of them,
// the least and most taken at the stretch's ends and σ = 1 - Δ. As in (2),
// their sum is at most ra^(1-θ)·rb^θ·e^(θ(1-θ)·C·ln(xa/xb)²/2), θ now the
// place in ln X. The parts with σ < 1 - Δ were emitted before (1 - Δ)·Xa/v
// and lie at least Δ·Xb ahead, those with σ > 1 + Δ at least Δ·Xb behind
// and at least v·t - Xa; each kind is bounded as in (3) on a ladder of t,
// the latest rung to t = ∞ by its weight times the Gaussian at its start,
// as (v·t - Xa)²/w(t) grows with t once v·t >= Xa (its derivative has the
// sign of 2v·w - 4a·(v·t - Xa) > 0).
//
// The bound is the least of:
// (a) the whole rise under (2) with W = 1/k;
// (b) for a time t1: the parts emitted after t1 under (2) with W = w(t1),
// plus eps(t1). Where t1 <= tb the earlier ones are held tighter: with
// e = E(xb) the later ones are at most rb - e at xb, and u^θ lies under its
// tangent at rb, (rb - e)^θ <= rb^θ·(1 - θ·e/rb); so the rise at θ is at
// most P + e·(g - θ·P/rb), P = ra^(1-θ)·rb^θ·e^(θ(1-θ)L²/w(t1)), largest
// at e = 0 or e = min(rb, eps). Over θ it is bounded piece by piece: P by
// its largest value on the piece (ln P is a parabola in θ), g by its value
// at the piece's near end to xb, θ·P by its least value;
// (c) ra + rb plus the bound (4) of the parts passing;
// (d) (5) for a few widths Δ of the parts kept, a few times the parts' own
// width at xb as a share of Xb.
// Each holds for any t1 and Δ: the ladders tried only look for a small one.
namespace {

struct StretchField {
    double a = 0, k = 0, v = 0, scale = 0, y2 = 0, z2 = 0;
    double xa = 0, ra = 0, xb = 0, rb = 0;
    double log_ra = 0, log_rb = 0;
};

double spread_at(const StretchField& f, double t) { return 1.0 / f.k + 4.0 * f.a * t; }

// ∫ ds/w(s²) over s from √t0 to √t1, t1 >= t0 >= 0.
double weight_between(const StretchField& f, double t0, double t1)
{
    const double hi = 2.0 * std::sqrt(f.a * f.k * t1), lo = 2.0 * std::sqrt(f.a * f.k * t0);
    return std::sqrt(f.k / f.a) * 0.5 * std::atan((hi - lo) / (1.0 + hi * lo));
}

// The exponent of the factor exp(-y²/w - z²/(4a·t)) of the weights, at most
// at t: it grows with t.
double lateral_exponent(const StretchField& f, double t)
{
    const double depth = f.z2 > 0 ? f.z2 / (4.0 * f.a * t) : 0.0;
    return f.y2 / spread_at(f, t) + depth;
}

// Beyond this exponent e^-exponent is no double: the rungs of a ladder whose
// exponents only grow from there add nothing.
constexpr double vanishing = 746;

// A ladder of t down from hi, each rung [hi·ratio, hi] a part of weight
// with the exponent exponent(hi) at least over it, the last down to t = 0.
// The exponent grows going down the ladder.
template <class Exponent>
double ladder_down(const StretchField& f, double hi, int rungs, double ratio, Exponent exponent)
{
    double sum = 0;
    for (int j = 0; j < rungs && hi > 0; ++j) {
        const double lo = j + 1 == rungs ? 0.0 : hi * ratio;
        const double e = exponent(hi);
        if (e > vanishing) break;
        sum += weight_between(f, lo, hi) * std::exp(-e);
        hi = lo;
    }
    return f.scale * sum;
}

// eps(t1): the parts emitted within t1, anywhere on the stretch.
double early_parts_bound(const StretchField& f, double t1)
{
    return ladder_down(f, t1, 8, 0.25, [&](double hi) {
        const double D = std::max(0.0, -f.xb - f.v * hi);
        return D * D / spread_at(f, hi) + lateral_exponent(f, hi);
    });
}

// The largest value over θ in [from, to] of the parabola la + θ·d + θ(1-θ)c.
double parabola_top(double la, double d, double c, double from, double to)
{
    auto at = [&](double th) { return la + th * d + c * th * (1.0 - th); };
    double top = std::max(at(from), at(to));
    if (c > 0) {
        const double vertex = 0.5 * (d + c) / c;
        if (vertex > from && vertex < to) top = std::max(top, at(vertex));
    }
    return top;
}

// (2) over the stretch: the largest of ra^(1-θ)·rb^θ·e^(θ(1-θ)c).
double hoelder_bound(const StretchField& f, double c)
{
    return std::exp(parabola_top(f.log_ra, f.log_rb - f.log_ra, c, 0.0, 1.0));
}

// (b) with the early parts held by their fall from xb, piece by piece in θ,
// given the late parts' bound. As soon as a piece shows the bound no less
// than `known`, a value at least `known`: the least of it and `known` is
// then `known`.
double rising_early_bound(const StretchField& f, double c, double e, double late, double known)
{
    constexpr int pieces = 24;
    const double la = f.log_ra, d = f.log_rb - la;
    auto log_p = [&](double th) { return la + th * d + c * th * (1.0 - th); };
    double bound = late;
    for (int i = 1; i < pieces; ++i) {
        const double from = static_cast<double>(i) / pieces, to = static_cast<double>(i + 1) / pieces;
        // The early parts add only where g exceeds θ·P/rb.
        const double log_g = -(1.0 - to) * (1.0 - to) * c;
        const double log_least = std::log(from) + std::min(log_p(from), log_p(to)) - f.log_rb;
        if (!(log_g > log_least)) continue;
        const double here = std::exp(parabola_top(la, d, c, from, to)) + e * (std::exp(log_g) - std::exp(log_least));
        bound = std::max(bound, here);
        if (!(bound < known)) return bound;
    }
    // On the first piece θ·P is at least 0.
    const double to = 1.0 / pieces;
    return std::max(bound, std::exp(parabola_top(la, d, c, 0.0, to)) + e * std::exp(-(1.0 - to) * (1.0 - to) * c));
}

// (c): the parts passing the stretch added to both ends' rises.
double passing_parts_bound(const StretchField& f)
{
    const double tb = -f.xb / f.v, ta = -f.xa / f.v;
    const double lateral = std::exp(-lateral_exponent(f, ta));
    double passing = weight_between(f, tb, ta);
    if (tb > 0) {
        const double largest_weight = 1.0 / (2.0 * spread_at(f, tb) * std::sqrt(tb));
        passing = std::min(passing, largest_weight * std::sqrt(std::numbers::pi * spread_at(f, ta)) / f.v);
    }
    return f.ra + f.rb + f.scale * lateral * passing;
}

// The parts emitted before t1 = sigma1·Xa/v, seen from X in [Xb, Xa] where
// they were emitted before sigma1·X/v: at least (1 - sigma1)·Xb ahead.
double early_scaled_bound(const StretchField& f, double sigma1)
{
    const double Xb = -f.xb, gap = (1.0 - sigma1) * Xb;
    return ladder_down(f, -sigma1 * f.xa / f.v, 10, 0.25, [&](double hi) {
        const double D = std::max(gap, Xb - f.v * hi);
        return D * D / spread_at(f, hi) + lateral_exponent(f, hi);
    });
}

// The parts emitted after sigma2·X/v, seen from X in [Xb, Xa]: at least
// (sigma2 - 1)·Xb behind it, and at least v·t - Xa.
double late_scaled_bound(const StretchField& f, double sigma2)
{
    // Short rungs first, where the spread of a rung's last part would
    // otherwise widen the gap's Gaussian, then long ones.
    constexpr int rungs = 20, short_rungs = 8;
    const double Xb = -f.xb, Xa = -f.xa, gap = (sigma2 - 1.0) * Xb;
    // Once v·t >= Xa, the exponent (v·t - Xa)²/w(t) grows with t (its
    // derivative has the sign of 2v·w - 4a·(v·t - Xa) > 0).
    auto behind = [&](double t) { return t * f.v >= Xa ? (f.v * t - Xa) * (f.v * t - Xa) / spread_at(f, t) : 0.0; };
    double sum = 0, lo = sigma2 * Xb / f.v;
    for (int j = 0; j < rungs; ++j) {
        // Past the source's passing the rungs' exponents only grow.
        if (behind(lo) > vanishing) return f.scale * sum;
        const double hi = lo * (j < short_rungs ? 1.25 : 4.0);
        const double exponent = std::max(gap * gap / spread_at(f, hi), behind(lo)) + lateral_exponent(f, hi);
        if (exponent < vanishing) sum += weight_between(f, lo, hi) * std::exp(-exponent);
        lo = hi;
    }
    // The rest, at most its weight ∫ ds/w(s²) from √lo on times e^-behind(lo).
    sum += std::sqrt(f.k / f.a) * 0.5 * std::atan(1.0 / (2.0 * std::sqrt(f.a * f.k * lo))) * std::exp(-behind(lo));
    return f.scale * sum;
}

// (5): the parts seen from X = -x at sigma = v·t/X in [1 - delta, 1 + delta]
// under Hölder in ln X, the others added.
double scaled_bound(const StretchField& f, double delta, double known)
{
    const double Xb = -f.xb, Xa = -f.xa;
    const double sigma1 = 1.0 - delta, m = 1.0 / f.k;
    const double w_least = m + 4.0 * f.a * sigma1 * Xb / f.v;
    const double t_least = sigma1 * Xb / f.v;
    const double r = 4.0 * f.a * sigma1 * Xb * f.k / f.v;
    const double shape = (r * r + 3.0 * r + 4.0) / ((r + 1.0) * (r + 1.0));
    const double widest = Xa * Xa / (m + 4.0 * f.a * sigma1 * Xa / f.v);
    const double curvature = 0.25 + f.y2 / w_least + f.z2 / (4.0 * f.a * t_least) + delta * delta * widest * shape;
    const double ds = std::log(Xa / Xb);
    const double kept = hoelder_bound(f, 0.5 * curvature * ds * ds);
    // The others only add: where the kept parts alone reach the best bound
    // known, this one is no better.
    if (!(kept < known)) return kept;
    return kept + early_scaled_bound(f, sigma1) + late_scaled_bound(f, 1.0 + delta);
}

double bound_behind(const StretchField& f)
{
    const double L = f.xb - f.xa;
    double bound = hoelder_bound(f, L * L * f.k);
    if (!(f.v > 0)) return bound;
    if (f.xa < 0) bound = std::min(bound, passing_parts_bound(f));
    if (f.xb < 0) {
        // The Gaussians' own width at the stretch's near end, as a share of
        // its distance from the source.
        const double width = std::sqrt(spread_at(f, -f.xb / f.v)) / -f.xb;
        for (double n : {3.0, 4.0, 5.0, 6.0, 8.0, 11.0})
            if (n * width < 0.9) bound = std::min(bound, scaled_bound(f, n * width, bound));
    }
    const double tb = -f.xb / f.v;
    // Whether an earlier t1 can give no better bound: the late parts'
    // bound, which only grows as t1 falls, reaches the best one known, or
    // the early parts count for nothing beside it.
    auto try_time = [&](double t1) {
        if (!(t1 > 0)) return false;
        const double c = L * L / spread_at(f, t1);
        const double late = hoelder_bound(f, c);
        // Both forms are at least the late parts' bound.
        if (!(late < bound)) return true;
        const double eps = early_parts_bound(f, t1);
        double here = late + eps;
        if (t1 <= tb && eps > 1e-4 * late && late < bound)
            here = std::min(here, rising_early_bound(f, c, std::min(f.rb, eps), late, std::min(here, bound)));
        bound = std::min(bound, here);
        return eps < 1e-9 * late;
    };
    // Times t1 just short of the stretch's passing, and down from there or
    // from where the spreading reaches the point's distance from the
    // weld's line.
    for (int j = 1; j <= 8; ++j) try_time(tb * (1.0 - std::ldexp(1.0, -j)));
    const double reach = std::max(tb, (f.y2 + f.z2) / (4.0 * f.a));
    for (int j = 0; j < 16; ++j)
        if (try_time(reach * std::ldexp(1.0, -2 * j))) break;
    return bound;
}

}   // namespace

double ppr15_rise_bound_on_stretch(const RiseStretch& st)
{
    const Ppr15Parameters& p = ppr15.parameters;
    const double inf = std::numeric_limits<double>::infinity();
    if (!usable_data(p) || !(st.xa < st.xb) || !(st.ra >= 0 && st.rb >= 0) || (st.xa < 0 && st.xb > 0)) return inf;
    if (st.xa >= 0 && p.v >= 0) return st.ra;
    // Parts positive everywhere: a rise of none at an end is none anywhere.
    if (!(st.ra > 0 && st.rb > 0) || !(p.q > 0)) return std::max(st.ra, st.rb);
    const StretchField f{diffusivity(p), p.k,   p.v,   rise_scale(p), st.y * st.y,     st.z * st.z,
                         st.xa,          st.ra, st.xb, st.rb,         std::log(st.ra), std::log(st.rb)};
    // The last bits of the logarithms and exponentials above.
    return bound_behind(f) * (1 + 1e-12);
}
