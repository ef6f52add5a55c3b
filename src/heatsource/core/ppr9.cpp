// Scheme 6: surfacing of a massive body with a strip electrode: moving point
// sources spread evenly across a strip of width 2B on the surface.
#include <cmath>

#include <algorithm>

#include "schemes.h"
#include "smooth_integral.h"

namespace {

// This thread's record of the scheme in scheme_state. The module reaches it
// through a reference of its own, which costs what a variable of the module
// costs, where each use of scheme_state itself (defined in another file)
// would be a call.
thread_local Ppr9State& ppr9 = scheme_state.ppr9;

using Derived = Ppr9Derived;

Derived derive(const Ppr9Parameters& p)
{
    Derived d;
    d.two_a = 2.0 * (p.lambda / (p.c * p.rho));
    d.scale = 4.0 * 3.14159 * p.lambda * p.B;   // this scheme's own π
    return d;
}

}   // namespace

Ppr9State::Ppr9State() : derived(derive(parameters)) {}

void ppr9_set_data(const Ppr9Data& data)
{
    Ppr9Parameters& p = ppr9.parameters;
    p.lambda = data.conductivity;
    p.c = data.specific_heat;
    p.rho = data.density;
    p.T0 = data.initial_temperature;
    p.v = data.speed;
    p.B = data.strip_width / 2.0;   // the dialog asks the full width
    p.q = data.power;
}

void ppr9_prepare() { ppr9.derived = derive(ppr9.parameters); }

double ppr9_temperature(double x, double y, double z)
{
    const Ppr9Parameters& p = ppr9.parameters;
    // The strip runs across the weld at the distance ρ = √(x² + z²) from the
    // point; with y' = y - ρ·sinh t the point sources' 1/R is gone, and the
    // strip from y' = B to y' = -B is t from asinh((y - B)/ρ) to
    // asinh((y + B)/ρ), cut to where the kernel still counts.
    const smooth_integral::Segment s = smooth_integral::segment(x, z * z, p.v / ppr9.derived.two_a);
    const double reach = smooth_integral::kernel_reach(s);
    const double from = std::max(std::asinh((y - p.B) / s.rho), -reach);
    const double to = std::min(std::asinh((y + p.B) / s.rho), reach);
    if (!(from < to)) return std::isnan(from + to) ? from + to : p.T0;
    const double S = smooth_integral::integrate([&](double t) { return std::exp(-s.exponent(t)); }, from, to, 1e-9);
    return p.T0 + p.q * S / ppr9.derived.scale;
}

double ppr9_velocity() { return ppr9.parameters.v; }
double ppr9_power() { return ppr9.parameters.q; }
double ppr9_thickness() { return -1; }
double ppr9_initial_temperature() { return ppr9.parameters.T0; }

void ppr9_set_regime(double v, double q, double T0, double /*thickness*/)
{
    ppr9.parameters.v = v;
    ppr9.parameters.q = q;
    ppr9.parameters.T0 = T0;
}

void ppr9_depth_range(double /*y*/, double& zmin, double& zmax)
{
    zmin = 0;
    zmax = 10000;
}

void ppr9_width_range(int& one_body, double& ymin, double& ymax)
{
    one_body = 1;
    ymin = -20;
    ymax = 20;
}
