#include "pulse_cycles.h"

#include "model.h"
#include "numerics.h"
#include "solvers.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

bool positive(double value) { return std::isfinite(value) && value > 0; }

// How far ahead of the source the stretch of a pulsed cycle reaches at
// most (cm): the heat of any weld has faded long before.
constexpr double ahead_stretch = 1000;

}   // namespace

void set_pulse_parameters(PulseParameters& p, const PulseData& data)
{
    p.q1 = data.pulse_power;
    p.q2 = data.pause_power;
    p.v = data.speed;
    p.lambda = data.conductivity;
    p.c = data.specific_heat;
    p.rho = data.density;
    p.t_cycle = data.cycle_time;
    p.t_pulse = data.pulse_time;
    p.t = data.time_in_cycle;
    p.T0 = data.initial_temperature;
    p.delta = data.thickness;
}

void pulse_time_window_of(const PulseParameters& p, PulseState& state, const PulseEmissionBound& kernel, double& from,
                          double& to)
{
    const double t0 = p.t_cycle;
    const double v = p.v;
    const double a = state.a;
    const double r = state.lateral;
    state.settled = true;
    state.shortfall = 0;
    state.cut_behind = false;
    // The time t into a cycle: whole cycles more change nothing of a settled
    // weld.
    const double phase = t0 > 0 && std::isfinite(t0) && std::isfinite(p.t) ? p.t - t0 * std::floor(p.t / t0) : p.t;
    double scale = t0;
    if (v > 0 && a > 0) {
        const double passing = r + 4 * a / v + v * r * r / (4 * a);
        scale = std::max(t0, 10 * passing / (3500 * v));
    }
    const double behind = (phase - 3500 * scale) * v;
    from = std::max(-rear_search_length, behind);
    to = std::min(ahead_stretch, (phase + 1520 * scale) * v);
    // A heated point's top lies behind the source; a train whose mean power
    // heats nothing has no top to miss.
    const double mean_energy = p.q1 * p.t_pulse + p.q2 * (t0 - p.t_pulse);
    state.cut_behind = behind < -rear_search_length && mean_energy > 0;
    if (!(v > 0 && a > 0 && t0 > 0 && std::isfinite(from) && std::isfinite(to))) {
        state.t_now = phase;
        return;
    }
    // Every emission the stretch still feels lies within the weld.
    const double settle =
        std::max(heat_passage(from, r, v, a, passage_margin).last, heat_passage(to, r, v, a, passage_margin).last);
    double cycles = std::ceil(std::max(0.0, settle - phase) / t0);
    if ((cycles * t0 + phase) * v > longest_weld) {
        state.settled = false;
        cycles = std::floor(std::max(0.0, longest_weld / v - phase) / t0);
    }
    state.t_now = cycles * t0 + phase;
    if (!state.settled) state.shortfall = missing_pulse_emissions_bound(p, state, kernel, from, to);
}

// An emission before the weld's start is d > T = t_now old; at a point x
// along the stretch (ahead of the source; behind it x < 0) it lies x + v·d
// along the weld, and its exponent f(d) = (x + v·d)²/(4a·d) is convex in d
// (f'' = x²/(2a·d³)), so f(d) >= f(T) + f'(T)·(d - T), f'(T) = (v²T² -
// x²)/(4aT²) > 0 where |x| < v·T (a weld of 100 m reaches past a stretch
// of 80 m behind unless its cycle is long; elsewhere there is no bound).
// Over the stretch f(T) is least at its rear end
// (x + v·T > 0 grows with x) and f'(T) at its end farthest from the source.
// The point's distance from the weld's line only lowers the heat. The
// kernel's bound K(d) so taken falls with d; the ages d > T split into
// whole cycles [T + k·t0, T + (k + 1)·t0], each emitting the cycle's energy
// q̄·t0 (q̄ the mean power, whatever the phase), at most q̄·t0·K(T + k·t0)
// of heat; summed, at most q̄·t0·K(T) + q̄·∫ K over d > T
// (tail_beyond_three_halves, tail_beyond_inverse). Powers are not negative.
double missing_pulse_emissions_bound(const PulseParameters& p, const PulseState& state,
                                     const PulseEmissionBound& kernel, double from, double to)
{
    const double v = p.v, a = state.a, T = state.t_now;
    const double farthest = std::max(std::fabs(from), std::fabs(to));
    if (!positive(v) || !positive(a) || !positive(T) || !(farthest < v * T) || !(from <= to)) return HUGE_VAL;
    const double f = (from + v * T) * (from + v * T) / (4 * a * T);
    const double g = (v * T - farthest) * (v * T + farthest) / (4 * a * T * T);
    if (!positive(g)) return HUGE_VAL;
    const double t0 = p.t_cycle;
    if (!(p.q1 >= 0 && p.q2 >= 0) || !positive(t0) || !(p.t_pulse >= 0 && p.t_pulse <= t0)) return HUGE_VAL;
    const double mean = (p.q1 * p.t_pulse + p.q2 * (t0 - p.t_pulse)) / t0;
    const double at_T = kernel.per_d32 / (T * std::sqrt(T)) + kernel.per_d / T;
    const double bound = mean * std::exp(-f) *
        (t0 * at_T + kernel.per_d32 * tail_beyond_three_halves(T, g) + kernel.per_d * tail_beyond_inverse(T, g));
    return std::isnan(bound) ? HUGE_VAL : bound;
}

void observe_pulsed_point(double y, double z)
{
    switch (installed_scheme()) {
    case 11: scheme_state.rom1.pulse.lateral = std::hypot(y, z); break;
    case 12: scheme_state.rom2.pulse.lateral = std::fabs(y); break;
    case 13: scheme_state.rom3.pulse.lateral = std::hypot(y, z); break;
    default: break;
    }
}

bool installed_pulsed_weld_settled()
{
    switch (installed_scheme()) {
    case 11: return scheme_state.rom1.pulse.settled;
    case 12: return scheme_state.rom2.pulse.settled;
    case 13: return scheme_state.rom3.pulse.settled;
    default: return true;
    }
}

PulseState installed_pulse_state()
{
    switch (installed_scheme()) {
    case 11: return scheme_state.rom1.pulse;
    case 12: return scheme_state.rom2.pulse;
    case 13: return scheme_state.rom3.pulse;
    default: return {};
    }
}

bool pulse_data_usable(const PulseParameters& p, const PulseState& state)
{
    return positive(p.t_cycle) && std::isfinite(p.t_pulse) && p.t_pulse >= 0 && p.t_pulse <= p.t_cycle &&
        std::isfinite(p.v) && positive(p.lambda) && positive(state.a) && positive(state.c_rho) &&
        std::isfinite(state.t_now) && std::isfinite(p.q1) && std::isfinite(p.q2);
}

double pulse_elapsed_floor(const PulseState& state)
{
    constexpr double nearest = 1e-3;   // cm
    return nearest * nearest / (120.0 * state.a);
}

namespace {

// What the sum needs to know of the pulse train as a whole.
struct PulseTrain {
    double mean = 0;   // the mean power of a cycle
    // The first moment of the power about its mean within a cycle (its
    // first antiderivative's mean, Φ̄): the pulse comes first, so the mean
    // power emits a little too late by Φ̄ / mean.
    double phi_bar = 0;
    // The next two of the ripple's zero-mean periodic antiderivatives at a
    // cycle's boundary (the first is Φ̄), and a bound of the fourth.
    double c2 = 0, c3 = 0;
    double t_cycle = 0;
    double r4_max = 0;
    double smooth_after = 0;   // elapsed time from which a cycle no longer shows
    double sigma_factor = 0;   // the kernel's width in time at elapsed d: √d times this
};

PulseTrain pulse_train(const PulseParameters& p, const PulseState& state, PulsePowers powers)
{
    PulseTrain t;
    const double t0 = p.t_cycle;
    const double tp = p.t_pulse;
    const double jump = powers.pulse - powers.pause;
    t.mean = (powers.pulse * tp + powers.pause * (t0 - tp)) / t0;
    t.phi_bar = jump * tp * (t0 - tp) / (2.0 * t0);
    // With f = tp/t0, the n-th antiderivative at a boundary is
    // jump·t0^n·(B_{n+1}(0) - B_{n+1}(f))/(n+1)! (Bernoulli polynomials);
    // the periodic Bernoulli function B̃5/5! stays within 2.1e-4.
    const double f = t0 > 0 ? tp / t0 : 0;
    t.c2 = -jump * t0 * t0 * (f * f * f - 1.5 * f * f + 0.5 * f) / 6.0;
    t.c3 = -jump * t0 * t0 * t0 * f * f * (1 - f) * (1 - f) / 24.0;
    t.t_cycle = t0;
    t.r4_max = 4.2e-4 * std::fabs(jump) * t0 * t0 * t0 * t0;
    // The heat of an emission reaches a point behind the source spread over
    // a time √(2a·d)/v; from twice the cycle on, the ripple of the pulses in
    // it is below e^-79 of the heat. The factors that depend on d alone
    // change on the scale of d: eight cycles keep their ripple as small.
    const double v = std::fabs(p.v);
    const double spread = v > 0 ? 2.0 * (t0 * v) * (t0 * v) / state.a : 0;
    t.smooth_after = std::max(8.0 * t0, spread);
    t.sigma_factor = v > 0 ? std::sqrt(2.0 * state.a) / v : HUGE_VAL;
    return t;
}

// The panel halved until the Kronrod and Gauss sums agree within the
// allowance, which leaves the Kronrod sum far closer still.
template <class F>
double kronrod_adaptive(const F& f, double a, double b, KronrodSum whole, double allowance, int depth)
{
    if (depth == 0 || !(whole.error > allowance)) return whole.value;
    const double m = 0.5 * (a + b);
    return kronrod_adaptive(f, a, m, kronrod15(f, a, m), 0.5 * allowance, depth - 1) +
        kronrod_adaptive(f, m, b, kronrod15(f, m, b), 0.5 * allowance, depth - 1);
}

// The kernel integrated over the elapsed times d_lo .. d_hi (from the
// floor at least), in u = ln d: a recent emission's heat at a near point
// arrives within a time ~r²/4a and then falls off as a power of d, which in
// u is a bump of width about one. Panels of one unit of u at most, each
// halved until its Kronrod and Gauss sums agree within 1e-9 of the whole.
double heat_between(const PulseKernel& kernel, double d_lo, double d_hi, double floor)
{
    const double lo = std::max(d_lo, floor);
    if (!(d_hi > lo)) return 0;
    const double u_lo = std::log(lo), u_hi = std::log(d_hi);
    auto g = [&kernel](double u) {
        const double d = std::exp(u);
        return d * kernel.unit(d);
    };
    const int n = std::clamp(static_cast<int>(std::ceil(u_hi - u_lo)), 1, 64);
    const double w = (u_hi - u_lo) / n;
    KronrodSum panels[64];
    double estimate = 0;
    for (int i = 0; i < n; ++i) {
        panels[i] = kronrod15(g, u_lo + i * w, i + 1 == n ? u_hi : u_lo + (i + 1) * w);
        estimate += panels[i].value;
    }
    const double allowance = 1e-9 * std::fabs(estimate) / n;
    double sum = 0;
    for (int i = 0; i < n; ++i)
        sum += kronrod_adaptive(g, u_lo + i * w, i + 1 == n ? u_hi : u_lo + (i + 1) * w, panels[i], allowance, 24);
    return sum;
}

// The elapsed times of the cycle j back from t_now (j = 0 the part of the
// cycle in progress emitted by t_now, whose last `phase` seconds have run;
// j = 1 the last whole cycle, ...): its pulse and its pause.
struct CycleSpan {
    double pulse_from, pulse_to;   // elapsed times, from < to
    double pause_from, pause_to;
};

CycleSpan cycle_span(const PulseParameters& p, double j, double phase)
{
    if (j == 0) {
        // Begun `phase` seconds ago with its pulse.
        const double pulse_end = std::max(0.0, phase - p.t_pulse);
        return {pulse_end, phase, 0, pulse_end};
    }
    const double newest = phase + (j - 1) * p.t_cycle;
    const double start = phase + j * p.t_cycle;
    const double pulse_end = start - p.t_pulse;
    return {pulse_end, start, newest, pulse_end};
}

// The heat of cycle j, its emissions within [lo, hi] of elapsed time.
double exact_cycle(const PulseParameters& p, PulsePowers powers, const PulseKernel& kernel, double j, double phase,
                   double lo, double hi, double floor)
{
    const CycleSpan c = cycle_span(p, j, phase);
    const double P = powers.pulse * heat_between(kernel, std::max(lo, c.pulse_from), std::min(hi, c.pulse_to), floor);
    const double Q = c.pause_to > c.pause_from
        ? powers.pause * heat_between(kernel, std::max(lo, c.pause_from), std::min(hi, c.pause_to), floor)
        : 0;
    return P + Q;
}

// The kernel and its first three derivatives at d, by central
// differences over half a cycle (a quarter of d where d is shorter).
struct KernelSlopes {
    double K = 0, K1 = 0, K2 = 0, K3 = 0;
};

KernelSlopes slopes(const PulseKernel& kernel, double d, double t_cycle)
{
    const double h = std::min(0.5 * t_cycle, 0.25 * d);
    const double m2 = kernel.unit(d - 2 * h), m1 = kernel.unit(d - h), k = kernel.unit(d);
    const double p1 = kernel.unit(d + h), p2 = kernel.unit(d + 2 * h);
    return {k, (p1 - m1) / (2 * h), (p1 - 2 * k + m1) / (h * h), (p2 - 2 * p1 + 2 * m1 - m2) / (2 * h * h * h)};
}

// What the mean power with its three corrections misses at an end of the
// cycles it stands for: the fourth antiderivative of the ripple against
// the kernel's third derivative, twice over for its integral beyond, and
// the differences' own error in the slope.
double end_error(const PulseTrain& t, const PulseKernel& kernel, double d, double t_cycle)
{
    const KernelSlopes k = slopes(kernel, d, t_cycle);
    const double h = std::min(0.5 * t_cycle, 0.25 * d);
    const double e = (2 * t.r4_max + std::fabs(t.c2) * h * h / 6) * std::fabs(k.K3);
    return std::isnan(e) ? HUGE_VAL : e;
}

// The error the sum allows itself: 1e-9 of the rise, and never less than
// a nano-degree.
double allowed_error(double rise) { return 1e-9 * std::fabs(rise) + 1e-9; }

// The heat of the cycles emitted over the elapsed times d_lo .. d_hi
// (cycle boundaries) as their mean power, shifted towards the pulses by Φ̄:
// the integral of the kernel over the elapsed times, on panels no wider
// than four times the kernel's spread in time nor than half their own
// elapsed time.
double mean_power_tail(const PulseTrain& t, const PulseKernel& kernel, double d_lo, double d_hi)
{
    if (!(d_hi > d_lo)) return 0;
    struct Panel {
        double from, to;
        KronrodSum sum;
    };
    std::vector<Panel> panels;
    double estimate = 0;
    for (double d = d_lo; d < d_hi;) {
        const double width = std::min(0.5 * d, 4.0 * t.sigma_factor * std::sqrt(d));
        const double end = std::min(d_hi, d + width);
        panels.push_back({d, end, kronrod15(kernel.unit, d, end)});
        estimate += panels.back().sum.value;
        d = end;
    }
    // Each panel refined until its Kronrod and Gauss sums agree within its
    // share of 1e-11 of the whole.
    const double allowance = 1e-11 * std::fabs(estimate) / static_cast<double>(panels.size());
    double integral = 0;
    for (const Panel& panel : panels)
        integral += kronrod_adaptive(kernel.unit, panel.from, panel.to, panel.sum, allowance, 16);
    // The ripple about the mean, integrated by parts cycle by cycle: its
    // periodic antiderivatives at the boundaries (Φ̄, c2, c3) against the
    // kernel and its slopes at the two ends. The first is the emission of
    // each cycle sitting Φ̄ / mean earlier than its mean power.
    const KernelSlopes lo = slopes(kernel, d_lo, t.t_cycle), hi = slopes(kernel, d_hi, t.t_cycle);
    return t.mean * integral + t.phi_bar * (hi.K - lo.K) - t.c2 * (hi.K1 - lo.K1) + t.c3 * (hi.K2 - lo.K2);
}

}   // namespace

double sum_pulse_cycles(const PulseParameters& p, PulseState& state, PulsePowers powers, const PulseKernel& kernel,
                        int cap)
{
    state.N = 0;
    state.k = 0;
    clear_field_gap();
    if (!pulse_data_usable(p, state)) return field_gap(FieldGap::unusable_data);
    // A cycle time this small against the time of observation cannot be
    // told apart within a double: the phase of the cycle would be lost in
    // the rounding of t_now.
    const double t0 = p.t_cycle;
    if (!(state.t_now / t0 < 1.0e12)) return field_gap(FieldGap::unusable_data);
    if (!(state.t_now > 0)) return p.T0;
    const double phase = std::fmod(state.t_now, t0);
    const double N = std::round((state.t_now - phase) / t0);   // whole cycles
    state.N = N;
    const PulseTrain train = pulse_train(p, state, powers);
    const double floor = pulse_elapsed_floor(state);

    // Only the emissions whose heat passes the point count; the weld began
    // t_now ago.
    const HeatPassage passage = heat_passage(kernel.x, kernel.lateral, p.v, state.a, passage_margin);
    const double lo = std::max(passage.first, floor);
    const double hi = std::min(passage.last, state.t_now);
    if (!(hi > lo)) return p.T0;
    // The cycles j (0 the one in progress) whose emissions reach into it.
    const double first = lo <= phase ? 0 : std::min(N, std::floor((lo - phase) / t0) + 1);
    const double last = hi <= phase ? 0 : std::min(N, std::ceil((hi - phase) / t0));

    // Every cycle one by one: more than the cap is known before summing.
    if (state.rule == PulseSumRule::every_cycle && last - first + 1 > cap) return field_gap(FieldGap::cycle_cap);

    double S = 0;
    // The cycles whose pulses show at the point, most recent first.
    double j = first;
    for (; j <= last; ++j) {
        // Beyond the cap the sum is not one of every cycle that matters.
        if (j - first >= cap) return field_gap(FieldGap::cycle_cap);
        state.k = N - j;
        S += exact_cycle(p, powers, kernel, j, phase, lo, hi, floor);
        if (state.rule == PulseSumRule::every_cycle || j == last) continue;
        const double older = phase + j * t0;   // where cycle j + 1 begins, in elapsed time
        if (older >= lo && older >= train.smooth_after && end_error(train, kernel, older, t0) <= allowed_error(S))
            break;
    }
    if (j >= last) return p.T0 + S;

    // Cycles j + 1 .. last remain. Their mean power, with the shift of each
    // cycle's power towards its pulse, stands for them where the kernel's
    // ends are smooth; at the oldest end (the start of the weld, where a
    // point near the starting place sees the heat arrive, or the end of the
    // passage) the oldest cycles are summed exactly until the end is smooth
    // as well.
    const double d_lo = phase + j * t0;
    double oldest = last;   // cycles oldest + 1 .. last summed exactly
    double d_hi = std::min(hi, phase + last * t0);
    double tail = mean_power_tail(train, kernel, d_lo, d_hi);
    bool exact_end = false;
    while (oldest > j && end_error(train, kernel, phase + oldest * t0, t0) > allowed_error(S + tail)) {
        if (last - oldest + j - first >= cap) return field_gap(FieldGap::cycle_cap);
        S += exact_cycle(p, powers, kernel, oldest, phase, lo, hi, floor);
        --oldest;
        exact_end = true;
    }
    if (exact_end) tail = oldest > j ? mean_power_tail(train, kernel, d_lo, phase + oldest * t0) : 0;
    state.k = N - j;
    return p.T0 + S + tail;
}
