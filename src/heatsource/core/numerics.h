// The numeric helpers the schemes share: modified Bessel functions of order
// zero, Simpson sums, and the eigenvalues of a plate cooled at its faces.
#pragma once

#include <cmath>
#include <complex>
#include <functional>

// Modified Bessel functions of order zero by the polynomial approximations of
// Abramowitz and Stegun; x <= 0 gives 1e24 for both.
void bessel_i0_k0(double x, double& i0, double& k0);
// K0 alone, to about 1e-11 relative at every argument and without a step:
// the line-source kernel of the plate schemes, whose fields must hold far
// from the source as near it. x <= 0 gives 1e24.
double bessel_k0(double x);
// e^x·K0(x), as accurate: a kernel exp(-u)·K0(w) whose factors would
// overflow and underflow apart (far behind the source, where u is large and
// negative) is exp(-u - w)·bessel_k0_scaled(w).
double bessel_k0_scaled(double x);
// K0(w) for 0 < w <= 2 from w² alone: the small-argument terms of bessel_k0,
// which hold only w² and log w, without the root that w itself would cost.
// Equal to bessel_k0(w) to a few units in the last place.
double bessel_k0_from_square(double w2);

// Composite Simpson sums from n intervals, doubled for at most ten passes.
// status is 0 when a stop rule ended the passes, 1 after ten passes.
double simpson_integrate(double (*f)(double), double a, double b, int n, int& status);

// The n-th positive root of mu·tan(mu) = Bi (Newton's method).
double ppr3_eigenvalue(double Bi, double n);

// A top of f between a and b (values fa and fb there), where f rises to a
// top and falls once: golden sections close on it until the four values
// they hold differ by no more than `tolerance`, the bracket can shrink no
// further, or enough(T) holds for the hottest value seen. Gives the hottest
// place seen and its value (a or b when neither section is hotter).
struct GoldenTop {
    double x = 0;
    double T = 0;
};
GoldenTop golden_top(const std::function<double(double)>& f, double a, double fa, double b, double fb, double tolerance,
                     const std::function<bool(double)>& enough = {});
// The 15-point Gauss-Kronrod rule: its nodes on [0, 1) of [-1, 1] (the
// centre apart), the Kronrod weights, and the weights of the embedded
// 7-point Gauss rule, whose nodes are the odd-numbered ones.
struct Kronrod15Rule {
    double nodes[7];
    double kronrod[7];
    double gauss[3];
    double kronrod_centre;
    double gauss_centre;
};
extern const Kronrod15Rule kronrod15_rule;

// A Gauss-Kronrod sum with its difference from the embedded Gauss sum,
// which bounds its error with a wide margin where the integrand is smooth.
struct KronrodSum {
    double value = 0;
    double error = 0;
};

// ∫ f over [a, b] by the 15-point Gauss-Kronrod rule.
template <class F> KronrodSum kronrod15(const F& f, double a, double b)
{
    const Kronrod15Rule& r = kronrod15_rule;
    const double c = 0.5 * (a + b);
    const double half = 0.5 * (b - a);
    const double fc = f(c);
    double k = r.kronrod_centre * fc;
    double g = r.gauss_centre * fc;
    for (int i = 0; i < 7; ++i) {
        const double pair = f(c - half * r.nodes[i]) + f(c + half * r.nodes[i]);
        k += r.kronrod[i] * pair;
        if (i % 2 == 1) g += r.gauss[i / 2] * pair;
    }
    return {half * k, std::fabs(half * (k - g))};
}

// sin x and cos x together, to a unit or two in the last place for |x| below
// 1e5 (beyond, the library's): a wavenumber sum turns hundreds of phases per
// field value, and the library's sin and cos, each a call through the
// procedure table with its own range reduction, cost most of it. x is
// reduced by the nearest multiple n of π/2, π/2 held in three parts whose
// first has 33 bits, so that n times it is exact; the kernels are minimax
// polynomials on [-π/4, π/4].
struct SinCos {
    double sin = 0;
    double cos = 1;
};
inline SinCos sin_cos(double x)
{
    if (!(std::fabs(x) < 1e5)) return {std::sin(x), std::cos(x)};
    constexpr double two_over_pi = 6.36619772367581382433e-01;
    constexpr double half_pi_1 = 1.57079632673412561417e+00;
    constexpr double half_pi_2 = 6.07710050650619224932e-11;
    constexpr double half_pi_3 = 2.02226624879595063154e-21;
    const double n = std::nearbyint(x * two_over_pi);
    const double r = ((x - n * half_pi_1) - n * half_pi_2) - n * half_pi_3;
    const double z = r * r;
    const double sin_r = r +
        r * z *
            (-1.66666666666666324348e-01 +
             z *
                 (8.33333333332248946124e-03 +
                  z *
                      (-1.98412698298579493134e-04 +
                       z *
                           (2.75573137070700676789e-06 +
                            z * (-2.50507602534068634195e-08 + z * 1.58969099521155010221e-10)))));
    const double cos_r = 1.0 - 0.5 * z +
        z * z *
            (4.16666666666666019037e-02 +
             z *
                 (-1.38888888888741095749e-03 +
                  z *
                      (2.48015872894767294178e-05 +
                       z *
                           (-2.75573143513906633035e-07 +
                            z * (2.08757232129817482790e-09 + z * -1.13596475577881948265e-11)))));
    switch (static_cast<long>(n) & 3) {
    case 0: return {sin_r, cos_r};
    case 1: return {cos_r, -sin_r};
    case 2: return {-sin_r, -cos_r};
    default: return {-cos_r, sin_r};
    }
}

// The root of z with a positive real part (the principal root), each part
// formed without cancellation: half the cost of the library's, which guards
// every infinity and NaN on the way.
inline std::complex<double> principal_root(std::complex<double> z)
{
    const double x = z.real(), y = z.imag();
    const double big = std::fmax(std::fabs(x), std::fabs(y));
    const double modulus = big > 1e-150 && big < 1e150 ? std::sqrt(x * x + y * y) : std::hypot(x, y);
    const double t = std::sqrt(0.5 * (modulus + std::fabs(x)));
    if (t == 0) return 0;
    if (x >= 0) return {t, 0.5 * y / t};
    return {0.5 * std::fabs(y) / t, std::copysign(t, y)};
}
