// Scheme 9: deep penetration welding of a massive body: a line source along
// the depth with a Gaussian distribution of its power, summed as moving point
// sources on both sides of the surface.
#include <cmath>

#include <algorithm>

#include "fast_functions.h"
#include "schemes.h"
#include "smooth_integral.h"

namespace {

// This thread's record of the scheme in scheme_state. The module reaches it
// through a reference of its own, which costs what a variable of the module
// costs, where each use of scheme_state itself (defined in another file)
// would be a call.
thread_local Ppr14State& ppr14 = scheme_state.ppr14;

using Derived = Ppr14Derived;

Derived derive(const Ppr14Parameters& p)
{
    Derived d;
    // 3.1416 and 6.2832 are this scheme's own π and 2π.
    d.C = std::sqrt(p.f / 3.1416) * p.q / (6.2832 * p.lambda);
    d.two_a = 2.0 * (p.lambda / (p.c * p.rho));
    return d;
}

}   // namespace

Ppr14State::Ppr14State() : derived(derive(parameters)) {}

void ppr14_set_data(const Ppr14Data& data)
{
    Ppr14Parameters& p = ppr14.parameters;
    p.lambda = data.conductivity;
    p.c = data.specific_heat;
    p.rho = data.density;
    p.T0 = data.initial_temperature;
    p.v = data.speed;
    p.f = data.concentration;
    p.q = data.power;
}

void ppr14_prepare() { ppr14.derived = derive(ppr14.parameters); }

double ppr14_temperature(double x, double y, double z)
{
    const Ppr14Parameters& p = ppr14.parameters;
    const Derived& d = ppr14.derived;
    clear_field_gap();
    // Without a concentration there is no Gaussian to spread the power over.
    if (!(p.f > 0)) return field_gap(FieldGap::unusable_data);
    // The sources lie along the depth at the lateral distance ρ = √(x² + y²)
    // from the point. With z' = z + ρ·sinh t the kernel's 1/R is gone:
    //     ∫ e^{-f·z'² - v(x + R)/2a}/R dz' = ∫ e^{-f·z'² - v(x + ρ·cosh t)/2a} dt,
    // smooth in t however near the line the point lies. The Gaussian weight
    // is below e^-46 beyond |z'| = √(46/f); the kernel likewise beyond its
    // reach in t.
    const smooth_integral::Segment s = smooth_integral::segment(x, y * y, p.v / d.two_a);
    const double reach = smooth_integral::kernel_reach(s);
    const double depth = std::sqrt(46.0 / p.f);
    const double from = std::max(std::asinh((-depth - z) / s.rho), -reach);
    const double to = std::min(std::asinh((depth - z) / s.rho), reach);
    if (!(from < to)) return std::isnan(from + to) ? from + to : p.T0;
    // The rule takes some 400 values of the integrand per field value, and
    // the library's exponential was half their cost: fast_exp agrees with
    // it to a unit or two in the last place.
    auto g = [&](double t) {
        const smooth_integral::HalfAndWhole sh = smooth_integral::sinh_half_and_whole(t);
        const double zs = z + s.rho * sh.whole;
        return fast_exp(-p.f * zs * zs - s.exponent_of_half_sinh(sh.half));
    };
    return p.T0 + d.C * smooth_integral::integrate(g, from, to, 1e-9);
}

double ppr14_velocity() { return ppr14.parameters.v; }
double ppr14_power() { return ppr14.parameters.q; }
double ppr14_thickness() { return -1; }
double ppr14_initial_temperature() { return ppr14.parameters.T0; }

void ppr14_set_regime(double v, double q, double T0, double /*thickness*/)
{
    ppr14.parameters.v = v;
    ppr14.parameters.q = q;
    ppr14.parameters.T0 = T0;
}

void ppr14_depth_range(double /*y*/, double& zmin, double& zmax)
{
    zmin = 0;
    zmax = 10000;
}

void ppr14_width_range(int& one_body, double& ymin, double& ymax)
{
    one_body = 1;
    ymin = -100;
    ymax = 100;
}
