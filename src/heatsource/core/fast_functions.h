// Elementary functions for the wavenumber sums' inner loops, where the
// library's general ones cost most of a field value.
#pragma once

#include <bit>
#include <cmath>
#include <complex>
#include <cstdint>

// The nearest integer to x, |x| below 2^51, with the rounding of the sum:
// adding 1.5·2^52 leaves no bits below the unit, and the sum's low bits
// hold the integer in two's complement. No call and no branch, where
// std::nearbyint is a call at the baseline instruction set.
struct Rounded {
    double value;   // the integer, as a double
    std::uint64_t low_bits;   // its low bits, modulo 2^51
};
inline Rounded round_to_integer(double x)
{
    constexpr double shifter = 6755399441055744.0;   // 1.5·2^52
    const double shifted = x + shifter;
    return {shifted - shifter, std::bit_cast<std::uint64_t>(shifted)};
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
    const Rounded quadrant = round_to_integer(x * two_over_pi);
    const double n = quadrant.value;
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
    // Quadrant q = n mod 4: odd q swaps the two, q = 2 and 3 turn the sine's
    // sign, q = 1 and 2 the cosine's; by masks, so that no branch guesses q.
    const std::uint64_t q = quadrant.low_bits & 3;
    const std::uint64_t swap = 0 - (q & 1);
    const std::uint64_t s_bits = std::bit_cast<std::uint64_t>(sin_r), c_bits = std::bit_cast<std::uint64_t>(cos_r);
    const std::uint64_t sin_bits = ((s_bits & ~swap) | (c_bits & swap)) ^ ((q & 2) << 62);
    const std::uint64_t cos_bits = ((c_bits & ~swap) | (s_bits & swap)) ^ (((q + 1) & 2) << 62);
    return {std::bit_cast<double>(sin_bits), std::bit_cast<double>(cos_bits)};
}

// e^x to a unit or two in the last place for x in (-700, 700) (beyond, and
// for NaN, the library's): the wavenumber sums take one per node, and the
// library's, a call, costs as much as the rest of the node. x = (k/64)·ln 2
// + r, |r| <= ln 2 / 128, with (ln 2)/64 in two parts whose first has 32
// bits, so that k times it is exact; e^x = 2^(k/64)·e^r, 2^(k/64) from a
// table of 2^(j/64), j = k mod 64, and 2^floor(k/64) laid into the exponent
// bits, e^r by its Taylor polynomial to r^5 (the next term is below 4e-17
// of e^r), in two halves so that its chain of products is short.
struct ExpTable {
    double power[64];
};
inline const ExpTable exp_table = [] {
    ExpTable t{};
    for (int j = 0; j < 64; ++j) t.power[j] = static_cast<double>(std::exp2(static_cast<long double>(j) / 64));
    return t;
}();
inline double fast_exp(double x)
{
    if (!(std::fabs(x) < 700)) return std::exp(x);
    constexpr double sixty_four_over_ln2 = 9.233248261689366e+01;
    constexpr double ln2_over_64_1 = 1.083042469326756e-02;
    constexpr double ln2_over_64_2 = 2.9815858269852933e-12;
    const Rounded k = round_to_integer(x * sixty_four_over_ln2);
    const double r = (x - k.value * ln2_over_64_1) - k.value * ln2_over_64_2;
    const double r2 = r * r;
    const double p = (1.0 + r) + r2 * ((0.5 + r * (1.0 / 6)) + r2 * ((1.0 / 24) + r * (1.0 / 120)));
    const std::uint64_t exponent = ((k.low_bits >> 6) + 1023) << 52;
    return exp_table.power[k.low_bits & 63] * std::bit_cast<double>(exponent) * p;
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
