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

double ppr15_temperature(double x, double y, double z)
{
    const Ppr15Parameters& p = ppr15.parameters;
    clear_field_gap();
    const double a = p.lambda / (p.c * p.rho);
    // Without a positive concentration there is no Gaussian flux, and
    // without a positive diffusivity no spreading to integrate.
    if (!(p.k > 0 && std::isfinite(p.k) && a > 0 && std::isfinite(a))) return field_gap(FieldGap::unusable_data);
    const double pi = std::numbers::pi;
    const double scale = 2.0 * p.q / (p.c * p.rho * pi * std::sqrt(pi * a));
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
