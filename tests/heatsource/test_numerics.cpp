// Bessel functions of order zero and the Simpson integration.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <vector>

#include "fast_functions.h"
#include "heatsource.h"
#include "smooth_integral.h"

namespace {

TEST(Bessel, TabulatedValues)
{
    struct Case {
        double x, i0, i0_tolerance, k0, k0_tolerance;
    };
    const Case cases[] = {
        {1.0, 1.26606578, 0.5e-8, 0.42102438, 0.5e-8},
        {5.0, 27.2398716, 0.5e-7, 0.0036910984, 0.5e-10},
    };
    for (const Case& c : cases) {
        double i0 = 0, k0 = 0;
        bessel_i0_k0(c.x, i0, k0);
        EXPECT_NEAR(i0, c.i0, c.i0_tolerance) << "x=" << c.x;
        EXPECT_NEAR(k0, c.k0, c.k0_tolerance) << "x=" << c.x;
    }
}

TEST(Bessel, NonPositiveArgumentGivesHugeValues)
{
    for (double x : {0.0, -1e-300, -2.5, -1e9}) {
        double i0 = 0, k0 = 0;
        bessel_i0_k0(x, i0, k0);
        EXPECT_EQ(i0, 1e24) << x;
        EXPECT_EQ(k0, 1e24) << x;
    }
}

// The approximations change form at 3.75 (I0) and 2 (K0); the break point
// belongs to the lower form and the step across it is tiny.
TEST(Bessel, ContinuousAcrossBreakPoints)
{
    double i0_at, k0_at, i0_above, k0_above;
    bessel_i0_k0(3.75, i0_at, k0_at);
    bessel_i0_k0(std::nextafter(3.75, 4.0), i0_above, k0_above);
    EXPECT_LT(std::fabs(i0_above - i0_at) / i0_at, 1e-7);
    EXPECT_NE(i0_above, i0_at);   // the other form is in use above the break

    bessel_i0_k0(2.0, i0_at, k0_at);
    bessel_i0_k0(std::nextafter(2.0, 3.0), i0_above, k0_above);
    EXPECT_LT(std::fabs(k0_above - k0_at) / k0_at, 1e-7);
    EXPECT_NE(k0_above, k0_at);
}

// Against the library's Bessel functions as an independent reference: the
// polynomial forms are good to a few parts in 1e7 over the range the
// schemes use.
TEST(Bessel, AgreesWithReferenceAcrossRange)
{
    for (double x : {0.01, 0.3, 1.7, 2.0, 2.5, 3.75, 4.2, 8.0, 15.0, 19.9}) {
        double i0, k0;
        bessel_i0_k0(x, i0, k0);
        EXPECT_NEAR(i0 / std::cyl_bessel_i(0.0, x), 1.0, 3e-7) << x;
        EXPECT_NEAR(k0 / std::cyl_bessel_k(0.0, x), 1.0, 3e-7) << x;
    }
}

// The plate schemes take K0 alone, accurate at every argument: within
// 1e-10 of the library's K0 from the source out to where K0 underflows,
// with no step where the series gives way to the expansion at 2 (nor at 10,
// where a one-term asymptotic form would be 1.2 % off).
TEST(Bessel, K0AloneIsAccurateAtEveryArgument)
{
    for (double x = 1e-6; x < 650; x *= 1.01) EXPECT_NEAR(bessel_k0(x) / std::cyl_bessel_k(0.0, x), 1.0, 1e-10) << x;
    for (double at : {2.0, 10.0}) EXPECT_NEAR(bessel_k0(std::nextafter(at, 0.0)) / bessel_k0(at), 1.0, 1e-12) << at;
    for (double x : {0.5, 2.0, 10.0, 700.0, 1e6})
        EXPECT_NEAR(bessel_k0_scaled(x) * std::sqrt(2 * x / M_PI), 1.0, x < 100 ? 0.3 : 1e-3) << x;
    for (double x : {0.5, 3.0, 50.0})
        EXPECT_NEAR(bessel_k0_scaled(x), std::exp(x) * bessel_k0(x), 1e-13 * bessel_k0_scaled(x)) << x;
    EXPECT_EQ(bessel_k0(0.0), 1e24);
    EXPECT_EQ(bessel_k0(-1.0), 1e24);
}

// K0 from w² alone, as the thin plate takes it near the source, is
// bessel_k0's.
TEST(Bessel, K0FromTheSquareIsBesselK0)
{
    for (double w : {1e-6, 0.001, 0.1, 0.5, 1.0, 1.5, 1.999, 2.0}) {
        EXPECT_NEAR(bessel_k0_from_square(w * w), bessel_k0(w), 1e-14 * bessel_k0(w)) << w;
    }
    EXPECT_NEAR(bessel_k0_from_square(1.0), 0.42102443824070834, 1e-15);
}

int calls = 0;

double cube(double x)
{
    ++calls;
    return x * x * x;
}

// Zero at every point of the first pass, one everywhere else.
double zero_on_first_grid(double) { return ++calls <= 21 ? 0.0 : 1.0; }

// Simpson converges only like the square root of the step here.
double inverse_root(double x)
{
    ++calls;
    return x > 0 ? 1.0 / std::sqrt(x) : 0.0;
}

TEST(Simpson, CubeSettlesAfterSecondPass)
{
    calls = 0;
    int status = -1;
    double value = simpson_integrate(cube, 0.0, 1.0, 20, status);
    EXPECT_NEAR(value, 0.25, 1e-15);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(calls, 21 + 20);   // two passes, no point evaluated twice
}

TEST(Simpson, ZeroFirstPassStopsWithZero)
{
    calls = 0;
    int status = -1;
    double value = simpson_integrate(zero_on_first_grid, 0.0, 1.0, 20, status);
    EXPECT_EQ(value, 0.0);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(calls, 41);
}

TEST(Simpson, EmptyIntervalGivesZero)
{
    calls = 0;
    int status = -1;
    EXPECT_EQ(simpson_integrate(cube, 2.0, 2.0, 20, status), 0.0);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(calls, 41);
}

TEST(Simpson, SlowIntegrandRunsAllTenPasses)
{
    calls = 0;
    int status = -1;
    double value = simpson_integrate(inverse_root, 0.0, 1.0, 20, status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(calls, 20 * 512 + 1);   // 10240 intervals in the last pass
    // The last pass's value: close to 2 but not there.
    EXPECT_GT(value, 1.9);
    EXPECT_LT(value, 2.0);
}

// The phase's sine and cosine agree with the library's to a few units in the
// last place wherever the wavenumber sums turn: at the quadrant edges, where
// the reduction by π/2 leaves nearly nothing, up to 1e5 radians and beyond
// (where the library's are taken), and at the signed zeros.
TEST(SinCos, AgreesWithTheLibrary)
{
    const double half_pi = 1.5707963267948966;
    std::vector<double> xs = {0.0,  -0.0,  1e-300,    1e-8,     0.5, 0.785398, 1.0, 3.0,
                              -7.5, 100.0, 1234.5678, -99999.9, 1e5, -3e5,     1e12};
    for (int k = -40; k <= 40; ++k)
        for (const double off : {-1e-9, 0.0, 1e-9, 0.3}) xs.push_back(k * half_pi + off);
    for (int k = 0; k < 2000; ++k) xs.push_back(-1e5 + 100.0 * k + 0.123 * k);
    for (const double x : xs) {
        const SinCos sc = sin_cos(x);
        const double scale = std::numeric_limits<double>::epsilon() * std::max(1.0, std::fabs(x) * 1e-12);
        EXPECT_NEAR(sc.sin, std::sin(x), 2 * scale) << x;
        EXPECT_NEAR(sc.cos, std::cos(x), 2 * scale) << x;
    }
    EXPECT_TRUE(std::isnan(sin_cos(NAN).sin));
}

// The exponential agrees with the library's to a unit or two in the last
// place: at the table's steps of ln 2 / 64 and halfway between them (where
// the reduced argument is at its largest), across the whole range taken,
// and beyond it (where the library's is taken: underflow to 0, overflow).
TEST(FastExp, AgreesWithTheLibrary)
{
    const double step = 0.6931471805599453 / 64;
    std::vector<double> xs = {0.0, -0.0, 1e-300, -1e-12, 1.0, -1.0, 699.9, -699.9, 700.0, -745.2, -800.0, 709.5};
    for (int k = -200; k <= 200; ++k)
        for (const double off : {0.0, 0.5, -0.5, 1e-9}) xs.push_back((k + off) * step);
    for (int k = 0; k <= 20000; ++k) xs.push_back(-700 + 0.07 * k + 1e-6 * k);
    for (const double x : xs) {
        const double expected = std::exp(x);
        EXPECT_NEAR(fast_exp(x), expected, 2.5 * std::numeric_limits<double>::epsilon() * expected) << x;
    }
    EXPECT_TRUE(std::isnan(fast_exp(NAN)));
    EXPECT_EQ(fast_exp(-1000.0), 0.0);
    EXPECT_TRUE(std::isinf(fast_exp(1000.0)));
}

// sinh(t/2) and sinh t from one exponential agree with the library's to a
// few units in the last place on both sides of 0, near it and as far as a
// line kernel reaches (|t| some 25), where taken at t < 0 directly they
// lost up to 1e-10 of sinh t (and scheme 9's narrow Gaussian, 1e-4 cm
// along a line 1 cm away, turned to noise).
TEST(SinhHalfAndWhole, AgreesWithTheLibraryOnBothSides)
{
    std::vector<double> ts = {0.0, 1e-300, 1e-12, 1e-6, 0.3, 1.0, 7.5, 15.0, 30.0, 60.0, 200.0};
    for (int k = 1; k <= 4000; ++k) ts.push_back(0.0497 * k);
    for (const double magnitude : ts)
        for (const double t : {magnitude, -magnitude}) {
            const smooth_integral::HalfAndWhole s = smooth_integral::sinh_half_and_whole(t);
            const double eps = std::numeric_limits<double>::epsilon();
            EXPECT_NEAR(s.half, std::sinh(0.5 * t), 4 * eps * std::fabs(std::sinh(0.5 * t))) << t;
            EXPECT_NEAR(s.whole, std::sinh(t), 4 * eps * std::fabs(std::sinh(t))) << t;
        }
}

// The principal root agrees with the library's on every side of the cut
// along the negative real axis, near it, and at very small and very large
// moduli.
TEST(PrincipalRoot, AgreesWithTheLibrary)
{
    const std::complex<double> zs[] = {{4, 0},          {-4, 0},    {-4, 1e-12}, {-4, -1e-12}, {0, 2},
                                       {0, -2},         {3, 4},     {-3, 4},     {-3, -4},     {1e-200, 3e-200},
                                       {-2e200, 1e199}, {1e-5, -7}, {0, 0}};
    for (const std::complex<double> z : zs) {
        const std::complex<double> root = principal_root(z), expected = std::sqrt(z);
        EXPECT_NEAR(root.real(), expected.real(), 4e-16 * std::abs(expected)) << z;
        EXPECT_NEAR(root.imag(), expected.imag(), 4e-16 * std::abs(expected)) << z;
    }
}

}   // namespace
