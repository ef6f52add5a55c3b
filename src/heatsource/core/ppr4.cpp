// Scheme 4: butt welding of two thin plates of one material and thickness but
// of different widths. Plate 1 (h1 wide) lies on y < 0, plate 2 (h2 wide) on
// y > 0; the outer edges are insulated, so the field is the thin-plate kernel
// summed over the source and its images in the two edges, or, the same
// field, over the strip's modes across its width.
#include <cmath>
#include <numbers>

#include "numerics.h"
#include "schemes.h"

namespace {

// This thread's record of the scheme in scheme_state. The module reaches it
// through a reference of its own, which costs what a variable of the module
// costs, where each use of scheme_state itself (defined in another file)
// would be a call.
thread_local Ppr4State& ppr4 = scheme_state.ppr4;

// The field has two forms: the images of the source in the two edges, whose
// passes settle fast near the source, and the strip's modes across its
// width, cos(n·π·(y + h1)/W), each a one-dimensional field along the weld
// that falls as exp(-s_n·|x|), which settle fast far from it (narrow plates,
// slow sources). Each point takes the form that needs fewer terms; the two
// agree to the series' tolerance.
//
// Each form stops when a bound of what its terms left can add is at most
// this share of its sum, or less than least_rise. A stop on the change of
// the sum alone never came where the images added less than the last digit
// of the sum: the series then ran to its cap.
const double series_tolerance = 1e-7;
const double least_rise = 1e-7;   // °C
// The decay, in units of the exponent, after which a form's terms no longer
// count: enough for the tolerance against the first term.
const double settled_exponent = 20;
// Wide plates settle after one pass of images, narrow ones far from the
// source after a few modes; the cap only ends a series that cannot settle
// (zero total width, no speed and no loss, NaN input).
const int term_limit = 100000;

using Derived = Ppr4Derived;

Derived derive(const Ppr4Parameters& p)
{
    Derived d;
    d.a = p.lambda / (p.c * p.rho);
    d.b = 2.0 * p.alpha / (p.c * p.rho * p.delta);
    d.s = std::sqrt(p.v * p.v / (4.0 * d.a * d.a) + d.b / d.a);
    d.Q = p.q / (2.0 * d.pi * p.lambda * p.delta);
    d.W = p.h1 + p.h2;
    d.D1 = 2.0 * p.h1;
    d.D2 = 2.0 * p.h2;
    return d;
}

// The thin-plate kernel of a source at the distance `distance`.
double kernel(const Derived& d, double u, double distance)
{
    if (distance <= d.r_min) distance = d.r_min;
    const double w = d.s * distance;
    return std::exp(-u - w) * bessel_k0_scaled(w);
}

}   // namespace

Ppr4State::Ppr4State() : derived(derive(parameters)) {}

void ppr4_set_data(const Ppr4Data& data)
{
    Ppr4Parameters& p = ppr4.parameters;
    p.lambda = data.conductivity;
    p.c = data.specific_heat;
    p.rho = data.density;
    p.T0 = data.initial_temperature;
    p.v = data.speed;
    p.delta = data.thickness;
    p.alpha = data.heat_transfer;
    p.h1 = data.width_1;
    p.h2 = data.width_2;
    p.q = data.power;
}

void ppr4_prepare() { ppr4.derived = derive(ppr4.parameters); }

namespace {

// What the passes of images after pass k can add at most. Every image of
// pass j lies at least Y = 2(j - 1)·W - |y| across from the point, and the
// kernel falls at least by the factor exp(-2s·W·Y/d) from one pass to the
// next (d the distance at the first pass left out), as e^w·K0(w) falls with
// w: the passes left add at most four kernels at that distance over one
// minus that factor.
double passes_left_bound(const Derived& d, double u, double xx, double y, int k)
{
    const double lateral = 2.0 * k * d.W - std::fabs(y);
    if (!(lateral > 0)) return HUGE_VAL;
    const double distance = std::sqrt(xx + lateral * lateral);
    const double ratio = std::exp(-2.0 * d.s * d.W * lateral / distance);
    return 4.0 * kernel(d, u, distance) / (1.0 - ratio);
}

// The source and its images in the edges, pass by pass: pass k adds the
// images at y = -(A + 2h1), A + 2h2, -B and B, A = 2(k - 1)·W, B = 2k·W.
double image_sum(const Derived& d, double u, double x, double y)
{
    double S = kernel(d, u, std::sqrt(x * x + y * y));
    const double xx = x * x;
    const double least = std::fabs(least_rise / d.Q);
    for (int k = 1; k <= term_limit; ++k) {
        double A = 2.0 * (k - 1) * d.W;
        double B = 2.0 * k * d.W;
        double C1 = A + d.D1;
        double C2 = A + d.D2;
        S += kernel(d, u, std::sqrt(xx + (y + C1) * (y + C1))) + kernel(d, u, std::sqrt(xx + (C2 - y) * (C2 - y))) +
            kernel(d, u, std::sqrt(xx + (y + B) * (y + B))) + kernel(d, u, std::sqrt(xx + (B - y) * (B - y)));
        if (std::isnan(S)) break;
        const double left = passes_left_bound(d, u, xx, y, k);
        if (left <= series_tolerance * S || left <= least) break;
    }
    return S;
}

// The same field by the strip's modes, in the units of the kernel sum:
// mode n (β_n = n·π/W, s_n = √(s² + β_n²)) adds
// ε_n·π·cos(β_n·(y + h1))·cos(β_n·h1)·exp(-u - s_n·|x|)/(s_n·W), ε_0 = 1 and
// ε_n = 2. Beyond mode n the exponent grows by at least π/W·(β_n/s_n)·|x|
// a mode, so the modes left add at most the next one's size over one minus
// that factor.
double mode_sum(const Derived& d, double u, double x, double y)
{
    const double pi = std::numbers::pi;
    const double step = pi / d.W;
    const double ax = std::fabs(x);
    const double least = std::fabs(least_rise / d.Q);
    // cos(n·θ) by the recurrence cos((n + 1)θ) = 2cos θ·cos(nθ) - cos((n - 1)θ).
    const double at_point = step * (y + 0.5 * d.D1), at_source = step * 0.5 * d.D1;
    const double twice_cos_point = 2.0 * std::cos(at_point), twice_cos_source = 2.0 * std::cos(at_source);
    double point_before = std::cos(at_point), point_now = 1.0;
    double source_before = std::cos(at_source), source_now = 1.0;
    double S = 0;
    for (int n = 0; n <= term_limit; ++n) {
        const double beta = n * step;
        const double s_n = std::sqrt(d.s * d.s + beta * beta);
        const double size = pi * std::exp(-u - s_n * ax) / (s_n * d.W);
        S += (n == 0 ? 1.0 : 2.0) * point_now * source_now * size;
        const double point_next = twice_cos_point * point_now - point_before;
        const double source_next = twice_cos_source * source_now - source_before;
        point_before = point_now;
        point_now = point_next;
        source_before = source_now;
        source_now = source_next;
        const double beta_next = beta + step;
        const double s_next = std::sqrt(d.s * d.s + beta_next * beta_next);
        const double ratio = std::exp(-step * beta_next / s_next * ax);
        const double left = 2.0 * pi * std::exp(-u - s_next * ax) / (s_next * d.W) / (1.0 - ratio);
        if (std::isnan(S) || left <= series_tolerance * std::fabs(S) || left <= least) break;
    }
    return S;
}

// Roughly how many kernels each form needs before its terms have decayed by
// settled_exponent: the images until s·(d - |x|) reaches it, four a pass;
// the modes until (s_n - s)·|x| does. On the weld's cross-section through
// the source (x = 0) the modes do not settle.
bool modes_settle_sooner(const Derived& d, double x, double y)
{
    const double ax = std::fabs(x);
    if (!(ax > 0) || !(d.W > 0)) return false;
    const double reach = settled_exponent / d.s;
    const double lateral = std::sqrt(2.0 * ax * reach + reach * reach) + std::fabs(y);
    const double images = 4.0 * (lateral / (2.0 * d.W) + 1.0);
    const double growth = settled_exponent / ax;
    const double modes = std::sqrt(2.0 * d.s * growth + growth * growth) * d.W / std::numbers::pi + 1.0;
    return modes < images;
}

}   // namespace

double ppr4_temperature(double x, double y, double /*z*/)
{
    const Derived& d = ppr4.derived;
    const double u = (ppr4.parameters.v / (2.0 * d.a)) * x;
    const double S = modes_settle_sooner(d, x, y) ? mode_sum(d, u, x, y) : image_sum(d, u, x, y);
    return ppr4.parameters.T0 + d.Q * S;
}

double ppr4_velocity() { return ppr4.parameters.v; }
double ppr4_power() { return ppr4.parameters.q; }
double ppr4_thickness() { return ppr4.parameters.delta; }
double ppr4_initial_temperature() { return ppr4.parameters.T0; }

void ppr4_set_regime(double v, double q, double T0, double thickness)
{
    ppr4.parameters.v = v;
    ppr4.parameters.q = q;
    ppr4.parameters.T0 = T0;
    ppr4.parameters.delta = thickness;
}

void ppr4_depth_range(double /*y*/, double& zmin, double& zmax)
{
    zmin = 0;
    zmax = ppr4.parameters.delta;
}

void ppr4_width_range(int& one_body, double& ymin, double& ymax)
{
    one_body = 0;
    ymin = -ppr4.parameters.h1;
    ymax = ppr4.parameters.h2;
}
