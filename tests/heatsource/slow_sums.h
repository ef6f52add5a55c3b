// The slow exact paths the fast field sums are held against: the sums as
// they were written before the fast representations took over, term by
// term. Scheme 3's series of thickness modes (with its roots either found
// to the last bit or by the old Newton stop at a step of 1e-3), scheme 7's
// and scheme 8's sums over every sweep of the electrode.
#pragma once

#include <algorithm>
#include <cmath>

#include "heatsource.h"
#include "numerics.h"

namespace slow {

// The n-th root of μ·tan μ = Bi as the series found it before: Newton's
// method from π/4 + (n - 1)·3.1415936, stopped at a step of 1e-3 of the root.
inline double newton_root_to_1e3(double Bi, double n)
{
    if (Bi == 0) return (n - 1.0) * 3.14159265358979;
    const double p = 3.1415936;
    const double g = 1.0 / Bi;
    double mu = p / 4.0 + (n - 1.0) * p;
    for (int step = 0; step < 200; ++step) {
        const double F = std::cos(mu) - g * mu * std::sin(mu);
        const double dF = -std::sin(mu) - (mu * std::cos(mu) + std::sin(mu)) * g;
        const double mu_old = mu;
        mu = mu - F / dF;
        const double change = std::fabs((mu_old - mu) / mu);
        if (change <= 0.001 || std::isnan(change)) break;
    }
    return mu;
}

enum class Roots { exact, newton_1e3 };

// Scheme 3's temperature by its series of K0 over the thickness modes, term
// by term until the rest is below `share` of the sum (1e-6 before), from
// the data dialog's record. `magnitude`, when given, gets
// the sum of the terms' magnitudes in °C: where the cosines alternate (deep
// below the source) the sum is far smaller, and K0's 1e-11 of the
// magnitudes bounds its error.
inline double scheme3_series(const Ppr3Data& data, double x, double y, double z, Roots roots, double share,
                             int term_limit = 100000, double* magnitude_out = nullptr)
{
    const double lambda = data.conductivity, c = data.specific_heat, rho = data.density, T0 = data.initial_temperature;
    const double v = data.speed, delta = data.thickness, alpha = data.heat_transfer, R_T = data.layer_resistance;
    const double delta_c = data.layer_thickness, q = data.power;
    const auto root = [&](double Bi, double n) {
        return roots == Roots::exact ? ppr3_eigenvalue(Bi, n) : newton_root_to_1e3(Bi, n);
    };
    if (std::fabs(z) > delta) return T0;
    const double f = std::sqrt((lambda / delta_c) * R_T + 1.0);
    const double Bi = (alpha * delta / lambda) * f * f;
    const double mu1 = root(Bi, 1.0);
    const double a = lambda / (c * rho);
    const double Q = q / (3.14159 * lambda * delta);
    const double u0 = v / a * 0.5;
    const double m1 = mu1 / delta / f;
    const double s1 = std::sqrt(m1 * m1 + u0 * u0);
    const auto factor = [](double sigma, double u, double r) {
        const double w = sigma * r;
        if (w < 20) return std::exp(-u) * bessel_k0(w);
        return std::exp(-u - w) * bessel_k0_scaled(w);
    };
    const double u = u0 * x;
    const double r = std::max(std::sqrt(x * x + y * y), std::min(0.01, 1e-3 * delta * f));
    double G = factor(s1, u, r);
    const double c1 = mu1 == 0 ? 0.5 : mu1 / (0.5 * std::sin(2.0 * mu1) + mu1);
    double S = std::cos(mu1 * z / delta) * c1 * G;
    double magnitude = std::fabs(S);
    for (int term = 0; term < term_limit; ++term) {
        const double G_prev = G;
        const double mu = root(Bi, term + 2.0);
        const double m = mu / delta / f;
        const double sigma = std::sqrt(m * m + u0 * u0);
        const double ck = mu / (0.5 * std::sin(2.0 * mu) + mu);
        G = factor(sigma, u, r);
        if (std::isnan(G)) break;
        S += std::cos(mu * z / delta) * ck * G;
        magnitude += std::fabs(ck * G);
        const double ratio = G / G_prev;
        const double scale = std::max(std::fabs(S), 1e-6 * magnitude);
        if (G == 0 || (ratio < 1 && G * ratio / (1 - ratio) <= share * scale)) break;
    }
    if (magnitude_out != nullptr) *magnitude_out = Q * magnitude;
    return T0 + Q * std::max(S, 0.0);
}

// The sums over the electrode's sweeps of schemes 7 and 8 as they were:
// sweep by sweep, each by Simpson's sums to their stop rule, from the
// sweep in which the source passes the point outward in both directions,
// each direction until its tail was judged below 1e-4 of the sum (or, with
// `to_the_end`, through every sweep since the weld began).
class SweepTail {
public:
    bool negligible(double term, double sum)
    {
        last_[3] = last_[2];
        last_[2] = last_[1];
        last_[1] = last_[0];
        last_[0] = term;
        ++count_;
        if (count_ < 4) return false;
        const double pair = last_[0] + last_[1];
        const double before = last_[2] + last_[3];
        if (!(std::fabs(pair) < std::fabs(before))) return false;
        const double ratio = std::fabs(pair / before);
        return std::fabs(pair) * ratio / (1.0 - ratio) < 1e-4 * std::fabs(sum);
    }

private:
    double last_[4] = {};
    int count_ = 0;
};

enum class Sweeps { to_the_tail_rule, to_the_end };

// One scheme's side of the sum: its integrand, its state and its scales.
struct OscillatingScheme {
    double (*integrand)(double);
    double* k;
    double* s;
    double* r;
    double* xi0;
    double* eta0;
    double* zeta;
    double length;   // the scheme's unit of length: δ or A
    const double* x_p;
    const double* lead;   // sweeps of weld before the time 0
    double t_s, dx, Fo, K, T0;
};

inline OscillatingScheme scheme7_state()
{
    Ppr10State& st = scheme_state.ppr10;
    return {ppr10_integrand,    &st.integrand.k,    &st.integrand.s,     &st.integrand.r, &st.integrand.xi0,
            &st.integrand.eta0, &st.integrand.zeta, st.parameters.delta, &st.derived.x_p, &st.derived.lead,
            st.derived.t_s,     st.derived.dx,      st.derived.Fo,       st.derived.K,    st.parameters.T0};
}

inline OscillatingScheme scheme8_state()
{
    Ppr11State& st = scheme_state.ppr11;
    return {ppr11_integrand,    &st.integrand.k,     &st.integrand.s, &st.integrand.r, &st.integrand.xi0,
            &st.integrand.eta0, &st.integrand.zeta0, st.parameters.A, &st.derived.x_p, &st.derived.lead,
            st.derived.t_s,     st.derived.dx,       st.derived.Fo,   st.derived.K,    st.parameters.T0};
}

inline double oscillating_sweeps(const OscillatingScheme& o, double t, double y, double z, Sweeps how)
{
    const double r = t / o.t_s + *o.lead;
    if (r < 0) return o.T0;
    *o.xi0 = (*o.x_p + *o.lead * o.dx) / o.length;
    *o.eta0 = y / o.length;
    *o.zeta = z / o.length;
    *o.r = r;
    const long long n = static_cast<long long>(r);
    const double f = r - static_cast<double>(n);
    const auto sweep = [&](long long k, double b) {
        *o.k = static_cast<double>(k);
        *o.s = k % 2 == 1 ? -1.0 : 1.0;
        int status = 0;
        return o.K * simpson_integrate(o.integrand, 0, b, 20, status);
    };
    double sum = sweep(n + 1, f * o.Fo);
    if (how == Sweeps::to_the_end) {
        for (long long k = n; k >= 1; --k) sum += sweep(k, o.Fo);
    } else {
        const long long nx = static_cast<long long>(*o.x_p / o.dx + *o.lead);
        SweepTail before_pass;
        for (long long k = n < nx ? n : nx; k >= 1; --k) {
            const double term = sweep(k, o.Fo);
            sum += term;
            if (before_pass.negligible(term, sum)) break;
        }
        if (nx < n) {
            SweepTail after_pass;
            for (long long k = nx + 1; k <= n; ++k) {
                const double term = sweep(k, o.Fo);
                sum += term;
                if (after_pass.negligible(term, sum)) break;
            }
        }
    }
    return std::max(sum, 0.0) + o.T0;
}

}   // namespace slow
