// Scheme 8: surfacing of a massive body by an electrode that oscillates
// across the weld. The same sweeps as on the plate of scheme 7, each one a
// point source of the half-space integrated along its path; the body loses
// no heat through its surface.
#include <algorithm>
#include <cmath>

#include "numerics.h"
#include "schemes.h"
#include "sweep_sums.h"

namespace {

// This thread's record of the scheme in scheme_state. The module reaches it
// through a reference of its own, which costs what a variable of the module
// costs, where each use of scheme_state itself (defined in another file)
// would be a call.
thread_local Ppr11State& ppr11 = scheme_state.ppr11;

// This scheme's own π and √π.
const double pi = 3.141593;
const double sqrt_pi = 1.772454;

Ppr11Derived derive(const Ppr11Parameters& p)
{
    Ppr11Derived d;
    d.a = p.lambda / (p.c * p.rho);
    d.t_s = p.A / p.v_y;
    d.dx = p.v_x * d.t_s;
    d.Fo = d.a * d.t_s / (p.A * p.A);
    d.Pe_x = p.v_x * p.A / d.a;
    d.Pe_y = p.v_y * p.A / d.a;
    d.K = p.q / (4.0 * pi * p.lambda * p.A * sqrt_pi);
    return d;
}

// Beyond this exponent across the surface, or in depth, an emission's heat
// is taken as 0.
const double exponent_cut = 20;

using Derived = Ppr11Derived;
using IntegrandState = Ppr11IntegrandState;

// The contribution of sweep k over the dimensionless time [0, b].
double sweep_term(double k, double b)
{
    ppr11.integrand.k = k;
    ppr11.integrand.s = std::fmod(k, 2.0) == 1 ? -1.0 : 1.0;
    int status = 0;
    return ppr11.derived.K * simpson_integrate(ppr11_integrand, 0, b, 20, status);
}

// The contribution of a sweep long past, by a fixed rule that makes it a
// smooth function of k (any real k, the direction given): `pieces` pieces
// of the 15-point Gauss-Kronrod rule.
double smooth_sweep(double k, double sign, int pieces)
{
    ppr11.integrand.k = k;
    ppr11.integrand.s = sign;
    return ppr11.derived.K * sweep_by_pieces([](double u) { return ppr11_integrand(u); }, ppr11.derived.Fo, pieces);
}

// The heat of a sweep long past by the fast rule: only the part of its path
// whose emissions' exponent at the point stays within the fast sums' cut,
// in pieces that hold the kernel's width at most twice at the sweep's
// youngest emission, (r - k)·Fo ago (any real k, the direction given).
double sweep_within_cut(double k, double sign, double path)
{
    const Ppr11Derived& d = ppr11.derived;
    const IntegrandState& s = ppr11.integrand;
    EmissionSpan span =
        span_within_cut(s.xi0 - (k - 1.0) * d.dx / ppr11.parameters.A, d.Pe_x, s.eta0 + sign * d.Pe_y * d.Fo / 2.0,
                        sign * d.Pe_y, (s.r - k + 1.0) * d.Fo, d.Fo, exponent_cut);
    // Nor does the kernel reach a depth whose exponent passes the cut.
    span.to = std::min(span.to, (s.r - k + 1.0) * d.Fo - s.zeta0 * s.zeta0 / (4.0 * exponent_cut));
    if (!(span.to > span.from)) return 0;
    ppr11.integrand.k = k;
    ppr11.integrand.s = sign;
    const int pieces = pieces_per_sweep(path * (span.to - span.from) / d.Fo, (s.r - k) * d.Fo, SweepSumRule::fast);
    return d.K * span_by_pieces([](double u) { return ppr11_integrand(u); }, span.from, span.to, pieces);
}

// The weave as the shared sums see it.
OscillationPath path_of(const Ppr11Derived& d) { return {d.a, ppr11.parameters.v_x, ppr11.parameters.A, d.t_s, d.dx}; }

// An emission's heat per second of it, d s old, is K·e^-E/τ^(3/2) in the
// time τ = a·d/A², K·A/√a·e^-E/d^(3/2) in the seconds (e^-E taking the
// depth as well).
EmissionBound emission_bound(const Ppr11Derived& d) { return {d.K * ppr11.parameters.A / std::sqrt(d.a), 0, 0, 0}; }

bool usable(const Ppr11Derived& d)
{
    return std::isfinite(d.t_s) && d.t_s > 0 && std::isfinite(d.dx) && d.dx > 0 && std::isfinite(d.Fo) && d.Fo > 0 &&
        std::isfinite(d.Pe_x) && std::isfinite(d.Pe_y) && std::isfinite(d.K);
}

}   // namespace

// The constants of the start values hold until the data dialog is confirmed.
Ppr11State::Ppr11State() : derived(derive(parameters)) {}

void ppr11_set_data(const Ppr11Data& data)
{
    Ppr11Parameters& p = ppr11.parameters;
    p.lambda = data.conductivity;
    p.c = data.specific_heat;
    p.rho = data.density;
    p.T0 = data.initial_temperature;
    p.v_x = data.speed;
    p.alpha = data.heat_transfer;
    p.A = data.amplitude;
    p.v_y = data.cross_speed;
    p.q = data.power;
    const Derived kept = ppr11.derived;
    ppr11.derived = derive(p);
    ppr11.derived.x_p = kept.x_p;
    ppr11.derived.lead = kept.lead;
    ppr11.derived.settled = kept.settled;
    ppr11.derived.shortfall = kept.shortfall;
}

void ppr11_prepare() {}

double ppr11_integrand(double u)
{
    const Ppr11Derived& d = ppr11.derived;
    const IntegrandState& s = ppr11.integrand;
    double Theta = (s.r - s.k + 1.0) * d.Fo;
    double xi = s.xi0 - (s.k - 1.0) * d.dx / ppr11.parameters.A - d.Pe_x * u;
    double eta = s.eta0 + s.s * d.Pe_y * (d.Fo / 2.0 - u);
    double tau = Theta - u;
    if (tau <= 0) tau = d.Fo / 100.0;
    double E1 = (xi * xi + eta * eta) / (4.0 * tau);
    double E2 = s.zeta0 * s.zeta0 / (4.0 * tau);
    if (E1 > exponent_cut) return 0;
    double g = std::exp(-E1) / std::sqrt(std::fabs(tau * tau * tau));
    if (E2 > exponent_cut) return 0;
    return g * std::exp(-E2);
}

double ppr11_temperature(double t, double y, double z)
{
    const Ppr11Parameters& p = ppr11.parameters;
    const Ppr11Derived& d = ppr11.derived;
    // Data that give no sweep (a zero width or speed) have no field; before
    // the electrode started the body is at its initial temperature.
    return oscillation_temperature(t, p.T0, d, usable(d), [&](double r, double along) {
        ppr11.integrand.xi0 = along / p.A;
        ppr11.integrand.eta0 = y / p.A;
        ppr11.integrand.zeta0 = z / p.A;
        ppr11.integrand.r = r;
        // The sweeps whose heat reaches the point (every one, by the rule
        // that sums them all).
        const SweepSumScope scope = sweep_sum_scope(ppr11.rule, r, path_of(d), d.x_p - p.v_x * t, y, z, exponent_cut,
                                                    z * z / (4 * d.a * exponent_cut));
        const double sum = heat_of_sweeps(r, d.Fo, std::hypot(p.A, d.dx) / p.A, ppr11.rule, scope, sweep_term,
                                          smooth_sweep, sweep_within_cut);
        return sum;
    });
}

double ppr11_velocity() { return ppr11.parameters.v_x; }
double ppr11_initial_temperature() { return ppr11.parameters.T0; }

// The body has no bottom; the oscillation width is the depth it reports.
void ppr11_depth_range(double /*y*/, double& zmin, double& zmax)
{
    zmin = 0;
    zmax = ppr11.parameters.A;
}

void ppr11_width_range(int& one_body, double& ymin, double& ymax)
{
    one_body = 1;
    ymin = -100;
    ymax = 100;
}

bool ppr11_set_oscillation_point(const PointRecord& point)
{
    Derived& d = ppr11.derived;
    const OscillationObservation o = observe_oscillation(path_of(d), point, emission_bound(d));
    d.x_p = o.x_p;
    d.lead = o.lead;
    d.settled = o.settled;
    d.shortfall = o.shortfall;
    return o.settled;
}

void ppr11_oscillation_limits(int& one_body, double& t_start, double& t_end, double& ymax, double& ymin)
{
    one_body = 1;
    t_start = 0;
    t_end = ppr11.derived.dx;
    ymax = ppr11.parameters.A / 2.0;
    ymin = -ppr11.parameters.A / 2.0;
}
