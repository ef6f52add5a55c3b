// Bessel functions of order zero and the Simpson integration that the plate
// and time-integral schemes share.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "numerics.h"
#include "simpson.h"

namespace {

// Horner's rule over coefficients given from the highest power down.
template <int N> double horner(const double (&coefficients)[N], double s)
{
    double value = coefficients[0];
    for (int i = 1; i < N; ++i) value = value * s + coefficients[i];
    return value;
}

// The coefficient of s in the small-argument I0 series is 3.515622 on
// purpose: the tabulated fields were computed with it.
const double i0_small[] = {0.0045813, 0.0360768, 0.2659732, 1.2067492, 3.0899424, 3.515622, 1.0};
const double i0_large[] = {0.003923767,  -0.016476329, 0.026355372, -0.020577063, 0.009162808,
                           -0.001575649, 0.002253187,  0.013285917, 0.39894228};
const double k0_small[] = {0.0000074, 0.0001075, 0.00262698, 0.0348859, 0.23069756, 0.4227842, -0.57721566};
const double k0_large[] = {0.00053208, -0.0025154, 0.00587872, -0.01062446, 0.02189568, -0.07832358, 1.25331414};

}   // namespace

void bessel_i0_k0(double x, double& i0, double& k0)
{
    if (x <= 0) {
        i0 = 1e24;
        k0 = 1e24;
        return;
    }
    if (x <= 3.75) {
        double t = x / 3.75;
        i0 = horner(i0_small, t * t);
    } else {
        i0 = std::exp(x) * std::sqrt(1.0 / x) * horner(i0_large, 3.75 / x);
    }
    if (x <= 2.0) {
        double half = x / 2.0;
        k0 = -i0 * std::log(half) + horner(k0_small, half * half);
    } else {
        k0 = std::exp(-x) * std::sqrt(1.0 / x) * horner(k0_large, 2.0 / x);
    }
}

namespace {

// The schemes' K0, accurate to about 1e-11 relative at every argument. Up to
// 2 the ascending series in t = x²/4,
//     K0 = -(ln(x/2) + γ)·Σ t^k/(k!)² + Σ H_k·t^k/(k!)²   (H_k = 1 + 1/2 + ... + 1/k),
// whose thirteen terms reach the last digits; above 2, e^x·√x·K0(x) as a
// Chebyshev series in 4/x - 1, fitted to the function on [2, ∞).
constexpr int k0_series_terms = 13;

struct K0Series {
    double i0[k0_series_terms] = {};   // 1/(k!)², highest power first
    double h[k0_series_terms] = {};   // H_k/(k!)², highest power first
};

constexpr K0Series k0_series()
{
    K0Series s;
    double factorial = 1, harmonic = 0;
    for (int k = 0; k < k0_series_terms; ++k) {
        if (k > 0) {
            factorial *= k;
            harmonic += 1.0 / k;
        }
        s.i0[k0_series_terms - 1 - k] = 1.0 / (factorial * factorial);
        s.h[k0_series_terms - 1 - k] = harmonic / (factorial * factorial);
    }
    return s;
}

constexpr K0Series k0_small_series = k0_series();
const double euler_gamma = 0.57721566490153286;

const double k0_scaled_chebyshev[] = {
    1.2201515410329777,     -0.0314481013119645,     0.0015698838857300535,  -0.00012849549581627811,
    1.3949813718876617e-05, -1.8317555227192074e-06, 2.7668136394443208e-07, -4.6604898976827498e-08,
    8.5740340173258989e-09, -1.6975345093489394e-09, 3.5773972823502972e-10, -7.9574892560148845e-11,
};

}   // namespace

double bessel_k0_scaled(double x)
{
    if (x <= 0) return 1e24;
    if (x <= 2.0) return std::exp(x) * bessel_k0_from_square(x * x);
    // Clenshaw's recurrence; the coefficients above hold the first one halved.
    const double t = 4.0 / x - 1.0;
    double b1 = 0, b2 = 0;
    for (int k = static_cast<int>(std::size(k0_scaled_chebyshev)) - 1; k >= 1; --k) {
        const double b0 = 2.0 * t * b1 - b2 + k0_scaled_chebyshev[k];
        b2 = b1;
        b1 = b0;
    }
    return (t * b1 - b2 + k0_scaled_chebyshev[0]) / std::sqrt(x);
}

double bessel_k0(double x)
{
    if (x <= 0) return 1e24;
    if (x <= 2.0) return bessel_k0_from_square(x * x);
    return std::exp(-x) * bessel_k0_scaled(x);
}

double bessel_k0_from_square(double w2)
{
    const double t = w2 / 4.0;
    return -(0.5 * std::log(t) + euler_gamma) * horner(k0_small_series.i0, t) + horner(k0_small_series.h, t);
}

double simpson_integrate(double (*f)(double), double a, double b, int n, int& status)
{
    return simpson_sum([f](double x, int, int) { return f(x); }, a, b, n, status);
}

GoldenTop golden_top(const std::function<double(double)>& f, double a, double fa, double b, double fb, double tolerance,
                     const std::function<bool(double)>& enough)
{
    constexpr int pass_limit = 200;
    GoldenTop best = fa >= fb ? GoldenTop{a, fa} : GoldenTop{b, fb};
    auto at = [&](double x) {
        const double value = f(x);
        if (value > best.T) best = GoldenTop{x, value};
        return value;
    };
    const double g = (std::sqrt(5.0) - 1) / 2;
    double c = b - g * (b - a), d = a + g * (b - a);
    double fc = at(c), fd = at(d);
    for (int k = 0; k < pass_limit && !(enough && enough(best.T)); ++k) {
        const double hottest = std::max({fa, fb, fc, fd}), coldest = std::min({fa, fb, fc, fd});
        if (!(hottest - coldest > tolerance)) break;
        if (!(std::fabs(b - a) > 4 * std::numeric_limits<double>::epsilon() * (1 + std::fabs(a)))) break;
        if (fc > fd) {
            b = d;
            fb = fd;
            d = c;
            fd = fc;
            c = b - g * (b - a);
            fc = at(c);
        } else {
            a = c;
            fa = fc;
            c = d;
            fc = fd;
            d = a + g * (b - a);
            fd = at(d);
        }
    }
    return best;
}
const Kronrod15Rule kronrod15_rule = {
    {0.991455371120812639206854697526329, 0.949107912342758524526189684047851, 0.864864423359769072789712788640926,
     0.741531185599394439863864773280788, 0.586087235467691130294144845693013, 0.405845151377397166906606412076961,
     0.207784955007898467600689403773245},
    {0.022935322010529224963732008058970, 0.063092092629978553290700663189204, 0.104790010322250183839876322541518,
     0.140653259715525918745189590510238, 0.169004726639267902826583426598550, 0.190350578064785409913256402421014,
     0.204432940075298892414161999234649},
    {0.129484966168869693270611432679082, 0.279705391489276667901467771423780, 0.381830050505118944950369775488975},
    0.209482141084727828012999174891714,
    0.417959183673469387755102040816327,
};
