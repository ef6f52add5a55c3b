// Scheme 7: surfacing of a plate by an electrode that oscillates across the
// weld. The field at a fixed point is a sum over the sweeps of the electrode;
// each sweep is a time integral along its path of a line source through the
// thickness, times the depth factor of the plate, which loses heat through
// its faces: the sum of its eigenfunctions of the thickness direction.
#include <algorithm>
#include <cmath>
#include <tuple>

#include "numerics.h"
#include "schemes.h"
#include "sweep_sums.h"

namespace {

// This thread's record of the scheme in scheme_state. The module reaches it
// through a reference of its own, which costs what a variable of the module
// costs, where each use of scheme_state itself (defined in another file)
// would be a call.
thread_local Ppr10State& ppr10 = scheme_state.ppr10;

const double pi = 3.141592;   // this scheme's own π

Ppr10Derived derive(const Ppr10Parameters& p)
{
    Ppr10Derived d;
    d.a = p.lambda / (p.c * p.rho);
    d.t_s = p.A / p.v_y;
    d.dx = p.v_x * d.t_s;
    d.Fo = d.a * d.t_s / (p.delta * p.delta);
    d.Pe_x = p.v_x * p.delta / d.a;
    d.Pe_y = p.v_y * p.delta / d.a;
    d.Bi = p.alpha * p.delta / p.lambda;
    d.K = p.q / (2.0 * pi * p.lambda * p.delta);
    return d;
}

// The window may run before the data dialog was ever confirmed: the
// constants of the start values hold until then.
Ppr10Derived initial_state() { return derive(Ppr10Parameters{}); }

using Derived = Ppr10Derived;
using IntegrandState = Ppr10IntegrandState;

// Beyond this exponent an emission's heat is taken as 0.
const double exponent_cut = 100;
// The fast sums leave out the emissions whose exponent passes this: each
// adds less than e^-50 (2e-22) of the temperature scale K per unit of the
// dimensionless time, below what a double of the temperature holds.
const double fast_cut = 50;

// Below this dimensionless time the heat of an emission has not reached the
// lower face: the two nearest images give the depth factor to 1e-10 of it
// (the next lie 2 thicknesses farther, e^-100 and less), where the modes
// would need dozens of terms.
const double image_time = 0.01;

// Beyond this many modes the depth factor is not a sum (a time that is NaN
// or a Biot number that makes the roots wander).
const std::size_t mode_limit = 10000;

// The depth factor Σ w_m·cos(μ_m·ζ)·exp(-μ_m²·τ) of an emission τ ago at
// the depth ζ (in thicknesses): the thickness modes summed until a term
// falls below 1e-12 of the sum (from there on each term is below the one
// before by more than e^(-π²·τ·(2m + 1)), so the rest is below 1e-11).
double mode_sum(double Bi, double zeta, double tau)
{
    ppr10.modes.use(Bi, zeta);
    double sum = 0;
    for (std::size_t m = 0; m < mode_limit; ++m) {
        const Ppr10Mode& mode = ppr10.modes.at(m);
        // The decays fall with m: once one is 0 (the plate has lost that
        // heat through its faces) every later one is, and exp's path for an
        // underflow costs what a hundred others do.
        const double exponent = mode.mu * mode.mu * tau;
        if (exponent > 746) break;
        const double decay = std::exp(-exponent);
        sum += mode.w_cos * decay;
        if (mode.w * decay < 1e-12 * std::fabs(sum)) break;
    }
    return sum;
}

// From the images' time on the modes are many (17 at 0.01, 5 at 0.1), and
// the recent sweeps ask for them at every emission: there the factor is
// read from a table, pieces of an eighth of a unit of ln τ each holding a
// Chebyshev series of degree 11, up to e^6 times the images' time (4.03),
// past which two or three modes hold it. Each term's exponent μ²τ changes
// by μ²τ/16 over half a piece, so the series misses a term by at most
// e^-x·(x/16)^12/(12!·2^11) of its weight at x = μ²τ, below 1e-18: what
// is left is the modes' own 1e-12 and the roundings.
constexpr double depth_piece_width = 0.125;
constexpr std::size_t depth_pieces = 48;
constexpr int depth_nodes = std::tuple_size_v<decltype(Ppr10DepthPiece::c)>;

void build_depth_piece(Ppr10DepthPiece& piece, std::size_t i, double Bi, double zeta)
{
    double f[depth_nodes];
    for (int j = 0; j < depth_nodes; ++j) {
        const double x = std::cos(3.14159265358979 * (j + 0.5) / depth_nodes);
        f[j] = mode_sum(Bi, zeta, image_time * std::exp(depth_piece_width * (static_cast<double>(i) + 0.5 * (x + 1))));
    }
    for (int k = 0; k < depth_nodes; ++k) {
        double c = 0;
        for (int j = 0; j < depth_nodes; ++j) c += f[j] * std::cos(3.14159265358979 * k * (j + 0.5) / depth_nodes);
        piece.c[k] = 2.0 * c / depth_nodes;
    }
    piece.built = true;
}

// The series of piece i at x in [-1, 1] (Clenshaw's recurrence).
double depth_piece_value(const Ppr10DepthPiece& piece, double x)
{
    double b1 = 0, b2 = 0;
    for (int k = depth_nodes - 1; k >= 1; --k) {
        const double b0 = 2 * x * b1 - b2 + piece.c[k];
        b2 = b1;
        b1 = b0;
    }
    return x * b1 - b2 + 0.5 * piece.c[0];
}

// The depth factor of an emission τ ago at the depth ζ: at short times the
// source and its image in the lower face, then by the fast rule the table
// and past it the modes; by every_sweep the modes throughout.
double depth_factor(double Bi, double zeta, double tau)
{
    if (tau < image_time) {
        const double below = 2.0 - zeta;
        return (std::exp(-zeta * zeta / (4.0 * tau)) + std::exp(-below * below / (4.0 * tau))) /
            (2.0 * std::sqrt(3.14159265358979 * tau));
    }
    if (ppr10.rule == SweepSumRule::fast) {
        const double s = std::log(tau / image_time) / depth_piece_width;
        // Not a number, or past the table: the modes.
        if (s < static_cast<double>(depth_pieces) && std::isfinite(zeta)) {
            ppr10.modes.use(Bi, zeta);
            const auto i = static_cast<std::size_t>(s);
            Ppr10DepthPiece& piece = ppr10.modes.piece(i);
            if (!piece.built) build_depth_piece(piece, i, Bi, zeta);
            return depth_piece_value(piece, 2 * (s - static_cast<double>(i)) - 1);
        }
    }
    return mode_sum(Bi, zeta, tau);
}

// The heat of sweep k over the dimensionless time [0, b], all thickness
// modes together: one time integral of the in-plane kernel times the depth
// factor.
double sweep_heat(double k, double b)
{
    ppr10.integrand.k = k;
    ppr10.integrand.s = std::fmod(k, 2.0) == 1 ? -1.0 : 1.0;
    int status = 0;
    const double I = simpson_integrate(ppr10_integrand, 0, b, 20, status);
    return ppr10.derived.K * I;
}

// The heat of a sweep long past, by a fixed rule that makes it a smooth
// function of k (any real k, the direction given): `pieces` pieces of the
// 15-point Gauss-Kronrod rule.
double smooth_sweep(double k, double sign, int pieces)
{
    ppr10.integrand.k = k;
    ppr10.integrand.s = sign;
    return ppr10.derived.K * sweep_by_pieces([](double u) { return ppr10_integrand(u); }, ppr10.derived.Fo, pieces);
}

// The dimensionless time before which an emission's heat at the depth ζ
// (in thicknesses) is beyond the fast sums' cut: the source and its image
// in the lower face, the depth factor then, reach it through ζ_n =
// min(ζ, 2 - ζ) as e^(-ζ_n²/4τ)/√(πτ), whose integral over τ up to
// ζ_n²/(4·cut) is below e^-cut of its own scale; never beyond the images'
// time.
double depth_reached(double zeta)
{
    const double nearer = std::min(std::fabs(zeta), std::fabs(2.0 - zeta));
    return std::min(nearer * nearer / (4.0 * fast_cut), image_time);
}

// The heat of a sweep long past by the fast rule: only the part of its path
// whose emissions' exponent at the point stays within the fast sums' cut,
// in pieces that hold the kernel's width at most twice at the sweep's
// youngest emission, (r - k)·Fo ago (any real k, the direction given).
double sweep_within_cut(double k, double sign, double path)
{
    const Ppr10Derived& d = ppr10.derived;
    const IntegrandState& s = ppr10.integrand;
    EmissionSpan span =
        span_within_cut(s.xi0 - (k - 1.0) * d.dx / ppr10.parameters.delta, d.Pe_x, s.eta0 + sign * d.Pe_y * d.Fo / 2.0,
                        sign * d.Pe_y, (s.r - k + 1.0) * d.Fo, d.Fo, fast_cut);
    span.to = std::min(span.to, (s.r - k + 1.0) * d.Fo - depth_reached(s.zeta));
    if (!(span.to > span.from)) return 0;
    ppr10.integrand.k = k;
    ppr10.integrand.s = sign;
    const int pieces = pieces_per_sweep(path * (span.to - span.from) / d.Fo, (s.r - k) * d.Fo, SweepSumRule::fast);
    return d.K * span_by_pieces([](double u) { return ppr10_integrand(u); }, span.from, span.to, pieces);
}

// The weave as the shared sums see it.
OscillationPath path_of(const Ppr10Derived& d) { return {d.a, ppr10.parameters.v_x, ppr10.parameters.A, d.t_s, d.dx}; }

// An emission's heat per second of it, d s old, is K·e^-E·D/d, D the depth
// factor Σ w_m·cos(μ_m·ζ)·e^(-μ_m²·τ) at τ = a·d/δ². Root m of
// μ·sin μ = Bi·cos μ lies in [m·π, m·π + π/2], where sin 2μ >= 0 makes
// w_m = μ/(sin(2μ)/2 + μ) at most 1; so past the slowest mode the sum is
// at most Σ e^(-m²π²τ) over m from 1 <= ∫ e^(-π²m²τ) dm from 0 =
// 1/(2√(πτ)), δ/(2√(π·a·d)) in the seconds.
EmissionBound emission_bound(const Ppr10Derived& d)
{
    const double delta = ppr10.parameters.delta;
    const double mu = ppr3_eigenvalue(d.Bi, 1);
    const double w = mu == 0 ? 0.5 : mu / (0.5 * std::sin(2.0 * mu) + mu);
    return {d.K, delta, w, mu * mu * d.a / (delta * delta)};
}

bool usable(const Ppr10Derived& d)
{
    return std::isfinite(d.t_s) && d.t_s > 0 && std::isfinite(d.dx) && d.dx > 0 && std::isfinite(d.Fo) && d.Fo > 0 &&
        std::isfinite(d.Pe_x) && std::isfinite(d.Pe_y) && std::isfinite(d.Bi) && std::isfinite(d.K);
}

}   // namespace

Ppr10State::Ppr10State() : derived(initial_state()) {}

void Ppr10ThicknessModes::use(double Bi, double zeta)
{
    if (!(Bi == Bi_)) {
        Bi_ = Bi;
        modes_.clear();
        pieces_.clear();
    }
    if (zeta == zeta_) return;
    zeta_ = zeta;
    pieces_.clear();
    for (Ppr10Mode& mode : modes_) mode.w_cos = mode.w * std::cos(mode.mu * zeta);
}

const Ppr10Mode& Ppr10ThicknessModes::grown_to(std::size_t m)
{
    while (modes_.size() <= m) {
        Ppr10Mode mode;
        mode.mu = ppr3_eigenvalue(Bi_, static_cast<double>(modes_.size()) + 1.0);
        // A plate that loses no heat (α = 0) has the root 0 first, where the
        // weight is 0/0; its limit is 0.5.
        mode.w = mode.mu == 0 ? 0.5 : mode.mu / (0.5 * std::sin(2.0 * mode.mu) + mode.mu);
        mode.w_cos = mode.w * std::cos(mode.mu * zeta_);
        modes_.push_back(mode);
    }
    return modes_[m];
}

double alternating_sign(int n) { return n % 2 == 1 ? -1.0 : 1.0; }

void ppr10_set_data(const Ppr10Data& data)
{
    Ppr10Parameters& p = ppr10.parameters;
    p.lambda = data.conductivity;
    p.c = data.specific_heat;
    p.rho = data.density;
    p.T0 = data.initial_temperature;
    p.v_x = data.speed;
    p.delta = data.thickness;
    p.alpha = data.heat_transfer;
    p.A = data.amplitude;
    p.v_y = data.cross_speed;
    p.q = data.power;
    const Derived kept = ppr10.derived;
    ppr10.derived = derive(p);
    ppr10.derived.x_p = kept.x_p;
    ppr10.derived.lead = kept.lead;
    ppr10.derived.settled = kept.settled;
    ppr10.derived.shortfall = kept.shortfall;
}

void ppr10_prepare() {}

double ppr10_integrand(double u)
{
    const Ppr10Derived& d = ppr10.derived;
    const IntegrandState& s = ppr10.integrand;
    double Theta = (s.r - s.k + 1.0) * d.Fo;
    double xi = s.xi0 - (s.k - 1.0) * d.dx / ppr10.parameters.delta - d.Pe_x * u;
    double eta = s.eta0 + s.s * d.Pe_y * (d.Fo / 2.0 - u);
    double tau = Theta - u;
    // The emission at the moment observed (τ = 0, or a rounding of the
    // sweep's times below it, where E would be -∞ and its heat infinite)
    // has reached no point yet: it contributes nothing, as one does whose
    // exponent passes 100.
    if (!(tau > 0)) return 0;
    double E = (xi * xi + eta * eta) / (4.0 * tau);
    if (!(E <= exponent_cut)) return 0;
    return std::exp(-E) / tau * depth_factor(d.Bi, s.zeta, tau);
}

double ppr10_temperature(double t, double y, double z)
{
    const Ppr10Parameters& p = ppr10.parameters;
    const Ppr10Derived& d = ppr10.derived;
    // Data that give no sweep (a zero width or speed, a zero thickness) have
    // no field; before the electrode started the plate is at its initial
    // temperature.
    return oscillation_temperature(t, p.T0, d, usable(d), [&](double r, double along) {
        ppr10.integrand.xi0 = along / p.delta;
        ppr10.integrand.eta0 = y / p.delta;
        ppr10.integrand.zeta = z / p.delta;
        ppr10.integrand.r = r;
        // The sweeps whose heat reaches the point (every one, by the rule
        // that sums them all).
        const SweepSumScope scope = sweep_sum_scope(ppr10.rule, r, path_of(d), d.x_p - p.v_x * t, y, z, fast_cut,
                                                    depth_reached(ppr10.integrand.zeta) * p.delta * p.delta / d.a);
        const double sum = heat_of_sweeps(r, d.Fo, std::hypot(p.A, d.dx) / p.delta, ppr10.rule, scope, sweep_heat,
                                          smooth_sweep, sweep_within_cut);
        return sum < 0 ? 0 : sum;
    });
}

double ppr10_velocity() { return ppr10.parameters.v_x; }
double ppr10_initial_temperature() { return ppr10.parameters.T0; }

void ppr10_depth_range(double /*y*/, double& zmin, double& zmax)
{
    zmin = 0;
    zmax = ppr10.parameters.delta;
}

void ppr10_width_range(int& one_body, double& ymin, double& ymax)
{
    one_body = 1;
    ymin = -100;
    ymax = 100;
}

bool ppr10_set_oscillation_point(const PointRecord& point)
{
    Derived& d = ppr10.derived;
    const OscillationObservation o = observe_oscillation(path_of(d), point, emission_bound(d));
    d.x_p = o.x_p;
    d.lead = o.lead;
    d.settled = o.settled;
    d.shortfall = o.shortfall;
    return o.settled;
}

void ppr10_oscillation_limits(int& one_body, double& t_start, double& t_end, double& ymax, double& ymin)
{
    one_body = 1;
    t_start = 0;
    t_end = ppr10.derived.dx;
    ymax = ppr10.parameters.A / 2.0;
    ymin = -ppr10.parameters.A / 2.0;
}
