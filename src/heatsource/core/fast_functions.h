// Elementary functions for the wavenumber sums' inner loops, where the
// library's general ones cost most of a field value.
#pragma once

#include <cmath>
#include <complex>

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
