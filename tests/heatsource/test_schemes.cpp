// The temperature fields of the quasi-stationary schemes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "heatsource.h"
#include "program_state.h"
#include "scheme_start_records.h"
#include "scheme_views.h"
#include "simpson.h"

namespace {

class Schemes : public ::testing::Test {
protected:
    void SetUp() override { reset_program_state(); }
    void TearDown() override { reset_program_state(); }
};

// ---- scheme 1: thin plate

TEST_F(Schemes, ThinPlateIsTheSameAtEveryDepth)
{
    for (double x : {-3.0, 0.0, 2.0}) {
        double top = ppr1_temperature(x, 0.7, 0);
        EXPECT_EQ(ppr1_temperature(x, 0.7, scheme_state.ppr1.parameters.delta), top);
        EXPECT_EQ(ppr1_temperature(x, 0.7, 7), top);
    }
}

TEST_F(Schemes, ThinPlateMatchesMovingLineSource)
{
    // Insulated faces: s = v/(2a); the reference kernel is the library's K0.
    const Ppr1Parameters& p = scheme_state.ppr1.parameters;
    double a = p.lambda / (p.c * p.rho);
    double s = p.v / (2 * a);
    EXPECT_NEAR(s, 0.1 * 0.628 * 7.8 / (2 * 0.3), 1e-15);
    double Q = p.q / (2 * 3.14159265 * p.lambda * p.delta);
    for (double x : {-4.0, -1.0, 0.5}) {
        double y = 0.6;
        double r = std::sqrt(x * x + y * y);
        double expected = p.T0 + Q * std::exp(-s * x) * std::cyl_bessel_k(0.0, s * r);
        EXPECT_NEAR(ppr1_temperature(x, y, 0), expected, 1e-6 * expected) << x;
    }
    // Behind the source is hotter than ahead of it.
    EXPECT_GT(ppr1_temperature(-1, 0.3, 0), ppr1_temperature(1, 0.3, 0));
}

// Far from the source the kernel is K0 itself, not its one-term asymptotic
// form (1/(8w) off, a step of 1.2 % at w = 10).
TEST_F(Schemes, ThinPlateKernelIsK0FarFromTheSource)
{
    // λ = 0.5, cρ = 1, v = 1, insulated: s = 1, so w = r exactly.
    const Ppr1Data values{.conductivity = 0.5,
                          .specific_heat = 1,
                          .density = 1,
                          .initial_temperature = 0,
                          .speed = 1,
                          .thickness = 2,
                          .heat_transfer = 0,
                          .power = 100};
    ppr1_set_data(values);
    ppr1_prepare();
    double Q = 100 / (2 * 3.14159265 * 0.5 * 2);
    for (double r : {std::nextafter(10.0, 0.0), 10.0, 10.5, 25.0, 80.0})
        EXPECT_NEAR(ppr1_temperature(0, r, 0) / (Q * std::cyl_bessel_k(0.0, r)), 1.0, 1e-10) << r;
    // Far behind the source, where exp(-u) alone overflows and K0 alone
    // underflows, their product is still the field (the rear crossing
    // search starts 8000 cm behind).
    for (double x : {-800.0, -8000.0}) {
        const double T = ppr1_temperature(x, 0.5, 0);
        EXPECT_TRUE(std::isfinite(T)) << x;
        EXPECT_NEAR(T, Q * std::sqrt(M_PI / (2 * std::fabs(x))) * std::exp(-0.25 / std::fabs(x)), 1e-3 * T) << x;
    }
}

TEST_F(Schemes, ThinPlateRegimeTakesEffectAtPrepare)
{
    double before = ppr1_temperature(-1, 0.5, 0);
    ppr1_set_regime(scheme_state.ppr1.parameters.v, scheme_state.ppr1.parameters.q, scheme_state.ppr1.parameters.T0, 2);
    EXPECT_EQ(ppr1_thickness(), 2);
    EXPECT_EQ(ppr1_temperature(-1, 0.5, 0), before);
    ppr1_prepare();
    EXPECT_GT(ppr1_temperature(-1, 0.5, 0), before);   // thinner plate, hotter
    double zmin, zmax;
    ppr1_depth_range(3, zmin, zmax);
    EXPECT_EQ(zmin, 0);
    EXPECT_EQ(zmax, 2);
}

// ---- scheme 2: semi-infinite body

TEST_F(Schemes, BodyAtTheSourcePoint)
{
    double expected =
        20 + 4500 / (2 * 3.14159 * 0.3) * std::exp(-0.5 * 0.1 / (0.3 / (0.628 * 7.8)) * 0.00001) / 0.00001;
    EXPECT_DOUBLE_EQ(ppr2_temperature(0, 0, 0), expected);
}

TEST_F(Schemes, BodyLayerMattersOnlyWithResistance)
{
    double homogeneous = ppr2_temperature(-1, 0.3, 0.8);
    scheme_state.ppr2.parameters.delta_c = 0.2;
    ppr2_prepare();
    EXPECT_EQ(ppr2_temperature(-1, 0.3, 0.8), homogeneous);
    // A resistance with no layer thickness keeps the homogeneous field.
    scheme_state.ppr2.parameters.R_T = 0.5;
    scheme_state.ppr2.parameters.delta_c = 0;
    ppr2_prepare();
    EXPECT_EQ(ppr2_temperature(-1, 0.3, 0.8), homogeneous);
    // A resistive layer raises the power term: the surface gets hotter.
    scheme_state.ppr2.parameters.R_T = 0;
    scheme_state.ppr2.parameters.delta_c = 0.2;
    ppr2_prepare();
    double surface_homogeneous = ppr2_temperature(-1, 0.3, 0);
    scheme_state.ppr2.parameters.R_T = 0.5;
    ppr2_prepare();
    EXPECT_GT(ppr2_temperature(-1, 0.3, 0), surface_homogeneous);
}

TEST_F(Schemes, BodyHasNoThickness)
{
    EXPECT_EQ(ppr2_thickness(), -1);
    ppr2_set_regime(0.2, 3000, 50, 2);
    EXPECT_EQ(ppr2_thickness(), -1);
    EXPECT_EQ(ppr2_velocity(), 0.2);
    EXPECT_EQ(ppr2_power(), 3000);
    EXPECT_EQ(ppr2_initial_temperature(), 50);
    EXPECT_GT(ppr2_temperature(-1, 0.3, 0), ppr2_temperature(1, 0.3, 0));
}

// ---- scheme 3: multi-layer plate

TEST_F(Schemes, LayeredPlateOutsideIsInitialTemperature)
{
    double d = scheme_state.ppr3.parameters.delta;
    EXPECT_EQ(ppr3_temperature(-1, 0.5, std::nextafter(d, 10.0)), 20);
    EXPECT_EQ(ppr3_temperature(-1, 0.5, d), ppr3_temperature(-1, 0.5, -d));
    EXPECT_GT(ppr3_temperature(-1, 0.5, d), 20);
}

TEST_F(Schemes, EigenvaluesSolveTheCharacteristicEquation)
{
    const double Bi = 0.003 * 5 / 0.3;   // the start values
    double first = ppr3_eigenvalue(Bi, 1);
    EXPECT_NEAR(first, std::sqrt(Bi), 0.01);   // small root, near √Bi
    for (int n = 1; n <= 6; ++n) {
        double mu = ppr3_eigenvalue(Bi, n);
        EXPECT_NEAR(mu * std::tan(mu) / Bi, 1.0, 0.01) << n;
        if (n >= 2) {
            EXPECT_NEAR(mu, (n - 1) * M_PI, 0.02) << n;
        }
    }
}

TEST_F(Schemes, EigenvaluesEndOnUnusableInput)
{
    // Without surface loss the roots are the multiples of π.
    EXPECT_EQ(ppr3_eigenvalue(0, 1), 0);
    EXPECT_NEAR(ppr3_eigenvalue(0, 3), 2 * M_PI, 1e-12);
    // Newton's method cannot settle on these; it must still return.
    ppr3_eigenvalue(NAN, 1);
    ppr3_eigenvalue(-1e-12, 2);
    ppr3_eigenvalue(1e300, 1);
    SUCCEED();
}

TEST_F(Schemes, InsulatedLayeredPlateFarFieldIsThinPlate)
{
    // Far from the source only the first mode remains, and with no loss
    // that is the thin plate's line source.
    const Ppr3Data plate = changed(ppr3_dialog_start, {{&Ppr3Data::heat_transfer, 0.0}, {&Ppr3Data::power, 4500}});
    ppr3_set_data(plate);
    ppr3_prepare();
    const Ppr1Data thin = changed(ppr1_dialog_start, {{&Ppr1Data::heat_transfer, 0.0}, {&Ppr1Data::power, 4500}});
    ppr1_set_data(thin);
    ppr1_prepare();
    for (double x : {-6.0, -3.0}) {
        for (double z : {0.0, 0.5, 1.0}) {
            double layered = ppr3_temperature(x, 0.5, z);
            double reference = ppr1_temperature(x, 0.5, 0);
            EXPECT_NEAR(layered / reference, 1.0, 0.002) << x << " " << z;
        }
    }
}

TEST_F(Schemes, LayeredPlateResistanceStretchesThickness)
{
    double plain = ppr3_temperature(-1, 0.5, 2);
    scheme_state.ppr3.parameters.delta_c = 0.3;   // no resistance: the layers change nothing
    ppr3_prepare();
    EXPECT_EQ(ppr3_temperature(-1, 0.5, 2), plain);
    scheme_state.ppr3.parameters.R_T = 2;
    ppr3_prepare();
    EXPECT_NE(ppr3_temperature(-1, 0.5, 2), plain);
}

// ---- scheme 4: two plates of different width

TEST_F(Schemes, EqualWidthsGiveASymmetricField)
{
    scheme_state.ppr4.parameters.h1 = 6;
    scheme_state.ppr4.parameters.h2 = 6;
    ppr4_prepare();
    for (double y : {0.5, 2.0, 5.5}) EXPECT_NEAR(ppr4_temperature(-2, y, 0), ppr4_temperature(-2, -y, 0), 1e-9) << y;
}

TEST_F(Schemes, NarrowPlateIsHotter)
{
    for (double y : {1.0, 2.0, 3.5}) EXPECT_GT(ppr4_temperature(-2, y, 0), ppr4_temperature(-2, -y, 0)) << y;
    int one_body;
    double ymin, ymax;
    ppr4_width_range(one_body, ymin, ymax);
    EXPECT_EQ(one_body, 0);
    EXPECT_EQ(ymin, -16);
    EXPECT_EQ(ymax, 4);
}

TEST_F(Schemes, WidePlatesApproachTheThinPlate)
{
    const Ppr4Data wide{.conductivity = 0.1,
                        .specific_heat = 0.15,
                        .density = 7.8,
                        .initial_temperature = 20,
                        .speed = 0.1,
                        .thickness = 0.6,
                        .heat_transfer = 0.0008,
                        .width_1 = 500,
                        .width_2 = 500,
                        .power = 520};
    ppr4_set_data(wide);
    ppr4_prepare();
    const Ppr1Data thin{.conductivity = 0.1,
                        .specific_heat = 0.15,
                        .density = 7.8,
                        .initial_temperature = 20,
                        .speed = 0.1,
                        .thickness = 0.6,
                        .heat_transfer = 0.0008,
                        .power = 520};
    ppr1_set_data(thin);
    ppr1_prepare();
    for (double x : {-3.0, -0.5, 1.0})
        EXPECT_NEAR(ppr4_temperature(x, 0.4, 0) / ppr1_temperature(x, 0.4, 0), 1.0, 1e-5) << x;
}

TEST_F(Schemes, TwoPlatesKernelIsK0FarFromTheSource)
{
    // s = 1 as in the thin-plate case; wide plates, so the images add nothing.
    const Ppr4Data values{.conductivity = 0.5,
                          .specific_heat = 1,
                          .density = 1,
                          .initial_temperature = 0,
                          .speed = 1,
                          .thickness = 2,
                          .heat_transfer = 0,
                          .width_1 = 1000,
                          .width_2 = 1000,
                          .power = 100};
    ppr4_set_data(values);
    ppr4_prepare();
    const double Q = 100 / (2 * 3.14159 * 0.5 * 2);
    for (double r : {10.0, std::nextafter(10.0, 11.0), 10.5, 25.0})
        EXPECT_NEAR(ppr4_temperature(0, r, 0) / (Q * std::cyl_bessel_k(0.0, r)), 1.0, 1e-10) << r;
}

TEST_F(Schemes, ImageSeriesEndsOnDegenerateStrip)
{
    scheme_state.ppr4.parameters.h1 = 0;
    scheme_state.ppr4.parameters.h2 = 0;
    ppr4_prepare();
    double t = ppr4_temperature(-1, 0, 0);   // must return; value is meaningless
    (void)t;
    scheme_state.ppr4.parameters.h1 = NAN;
    ppr4_prepare();
    t = ppr4_temperature(-1, 0, 0);
    SUCCEED();
}

// ---- scheme 5: two dissimilar plates

// The weld line is computed where it is: a point on it or near it is not
// moved 0.1 cm into a plate (which took 20 % off the fusion line's
// temperature of a dissimilar joint). The field is continuous across the
// joint and hotter on it than 0.1 cm off it.
TEST_F(Schemes, DissimilarPlatesWeldLineIsComputedWhereItIs)
{
    for (double x : {-1.0, -0.3}) {
        const double on_line = ppr5_temperature(x, 0, 0);
        EXPECT_NEAR(ppr5_temperature(x, 1e-4, 0), on_line, 2e-4 * (on_line - 20)) << x;
        EXPECT_NEAR(ppr5_temperature(x, -1e-4, 0), on_line, 2e-4 * (on_line - 20)) << x;
        EXPECT_GT(on_line, ppr5_temperature(x, 0.1, 0)) << x;
        EXPECT_GT(on_line, ppr5_temperature(x, -0.1, 0)) << x;
    }
    EXPECT_TRUE(std::isfinite(ppr5_temperature(0, 0, 0)));   // the source itself, at its floor
    EXPECT_EQ(ppr5_temperature(-1, 0.4, 3), ppr5_temperature(-1, 0.4, 0));
    // The plates differ, so the two sides do too.
    EXPECT_NE(ppr5_temperature(-1, 0.5, 0), ppr5_temperature(-1, -0.5, 0));
}

TEST_F(Schemes, DissimilarPlatesOfOneMaterialAreAThinPlate)
{
    const Ppr5Data same{.conductivity_1 = 0.3,
                        .conductivity_2 = 0.3,
                        .specific_heat_1 = 0.628,
                        .specific_heat_2 = 0.628,
                        .density_1 = 7.8,
                        .density_2 = 7.8,
                        .initial_temperature = 20,
                        .speed = 0.1,
                        .thickness_1 = 1,
                        .thickness_2 = 1,
                        .heat_transfer = 0,
                        .power = 4500};
    ppr5_set_data(same);
    ppr5_prepare();
    const Ppr1Data thin = changed(ppr1_dialog_start, {{&Ppr1Data::heat_transfer, 0}, {&Ppr1Data::power, 4500}});
    ppr1_set_data(thin);
    ppr1_prepare();
    for (double x : {-3.0, -1.0, 0.5}) {
        for (double y : {0.2, -0.5, 1.0}) {
            double rise5 = ppr5_temperature(x, y, 0) - 20;
            double rise1 = ppr1_temperature(x, y, 0) - 20;
            EXPECT_NEAR(rise5 / rise1, 1.0, 0.01) << x << " " << y;
        }
    }
}

// At w = 0 the integrand takes its limit there, so that the first window's
// Simpson passes see a smooth function: without surface loss
// 2K / (√2·(1 + L·√m)), with it 0.
TEST_F(Schemes, DissimilarPlatesIntegrandAtZeroIsItsLimit)
{
    ppr5_temperature(-1, 0.5, 0);   // the point does not enter the limit
    double m = (0.09 / (0.152856 * 7.8)) / (0.315 / (0.238462 * 2.6));
    double L = 0.315 * 2 / (0.09 * 1);
    double K = 1000 / (3.141592 * 0.09 * 1);
    double limit = 2 * K / (std::sqrt(2.0) * (1 + L * std::sqrt(m)));
    EXPECT_NEAR(ppr5_integrand(0), limit, 1e-12 * limit);
    EXPECT_NEAR(ppr5_integrand(1e-7), limit, 1e-6 * limit);
    scheme_state.ppr5.parameters.alpha = 0.001;
    ppr5_prepare();
    ppr5_temperature(-1, 0.5, 0);
    EXPECT_EQ(ppr5_integrand(0), 0);
    EXPECT_LT(std::fabs(ppr5_integrand(1e-7)), 1e-5 * limit);
}

// The first window of the wavenumber integral ends after the passes its
// smooth integrand needs, and its sum is the integral of that window: a much
// finer fixed Simpson sum agrees within the passes' stop rule.
TEST_F(Schemes, DissimilarPlatesFirstWindowSettlesEarly)
{
    ppr5_temperature(-1, 0.05, 0);
    int evaluations = 0;
    auto counted = [&](double w, int, int) {
        ++evaluations;
        return ppr5_integrand(w);
    };
    int status = 0;
    const double S = simpson_sum(counted, 0.0, 0.5, 20, status);
    EXPECT_EQ(status, 0);
    EXPECT_LE(evaluations, 161);   // four passes at most (20, 40, 80, 160 intervals)
    const int n = 100000;
    double fine = ppr5_integrand(0) + ppr5_integrand(0.5);
    for (int i = 1; i < n; ++i) fine += (i % 2 ? 4 : 2) * ppr5_integrand(0.5 * i / n);
    fine *= 0.5 / n / 3;
    EXPECT_NEAR(S, fine, 1e-4 * std::fabs(fine));
}

// The field's window sums follow the integrand's oscillation (Gauss and
// Filon panels over the kept node factors), so that a point 40 to 80 cm
// behind the source costs what a near one does. Against a brute-force sum
// of the windows (16-point Gauss on panels that hold at most a radian of
// phase each, until what the windows left could add is below 1e-9 of the
// sum) they agree within the field's stop rule, 1e-4 of the rise (1e-7 °C
// where the rise is below a tenth of a degree), near the source and far
// ahead of and behind it, on both plates, with and without surface loss.
struct Ppr5Block {
    const char* name;
    Ppr5Parameters p;
};

const Ppr5Block ppr5_blocks[] = {
    {"program start", Ppr5Parameters{}},
    {"data dialog", Ppr5Parameters{0.3, 0.628, 0.2, 0.5, 7.8, 2.6, 20, 0.2, 1, 2, 0, 800}},
};

// The windows of 0.5 in w, each summed by `window`, until the rest is
// below 1e-9 of the sum: the integrand in w is at most
// 2K·exp(-η·w²)/((1 + L)·w) (E <= exp(-η·w²) and |κ1 + L·κ2| >= (1 + L)·w²),
// so the windows beyond w0 add at most K·exp(-η·w0²)/((1 + L)·η·w0²).
template <class WindowSum> double ppr5_window_sums(double y, WindowSum window)
{
    const Ppr5Parameters& p = scheme_state.ppr5.parameters;
    const double a1 = p.lambda1 / (p.c1 * p.rho1);
    const double K = p.q / (3.141592 * p.lambda1 * p.delta1);
    const double L = p.lambda2 * p.delta2 / (p.lambda1 * p.delta1);
    const double eta = std::max(std::fabs(y), 0.1) * p.v / a1;
    double sum = 0;
    for (int i = 0; i < 100; ++i) {
        sum += window(0.5 * i);
        const double w0 = 0.5 * (i + 1);
        const double rest = K * std::exp(-eta * w0 * w0) / ((1 + L) * eta * w0 * w0);
        if (rest < 1e-9 * std::fabs(sum) || rest < 1e-12) break;
    }
    return p.T0 + sum;
}

double ppr5_brute_force_sums(double x, double y)
{
    const double a1 =
        scheme_state.ppr5.parameters.lambda1 / (scheme_state.ppr5.parameters.c1 * scheme_state.ppr5.parameters.rho1);
    const double xi = std::fabs(x * scheme_state.ppr5.parameters.v / a1);
    // Gauss–Legendre nodes and weights of 16 points on [-1, 1], by Newton's
    // method on P16.
    static const auto rule = [] {
        std::array<std::array<double, 2>, 16> r{};
        for (int i = 0; i < 16; ++i) {
            double t = std::cos(M_PI * (i + 0.75) / 16.5), d = 1;
            for (int step = 0; step < 50; ++step) {
                double p0 = 1, p1 = t;
                for (int k = 2; k <= 16; ++k) {
                    const double p2 = ((2 * k - 1) * t * p1 - (k - 1) * p0) / k;
                    p0 = p1;
                    p1 = p2;
                }
                d = 16 * (t * p1 - p0) / (t * t - 1);
                t -= p1 / d;
            }
            r[i] = {t, 2 / ((1 - t * t) * d * d)};
        }
        return r;
    }();
    return ppr5_window_sums(y, [xi](double from) {
        const int panels = std::max(64, static_cast<int>(xi * (2 * from + 0.5) * 0.5) + 1);
        const double h = 0.5 / panels;
        double s = 0;
        for (int i = 0; i < panels; ++i)
            for (const auto& [t, weight] : rule) s += weight * ppr5_integrand(from + h * (i + 0.5 + 0.5 * t));
        return s * h / 2;
    });
}

// The node factors kept from one point serve the next: the field is the same
// number whether they were computed for it or kept.
TEST_F(Schemes, DissimilarPlatesFieldIsTheSameWithTheNodeFactorsKept)
{
    for (const Ppr5Block& block : ppr5_blocks) {
        for (double alpha : {0.0, 0.0005}) {
            scheme_state.ppr5.parameters = block.p;
            scheme_state.ppr5.parameters.alpha = alpha;
            ppr5_prepare();
            for (double x : {0.3, -1.0, -4.0, -40.0, -60.0, -80.0}) {
                for (double y : {-0.7, -0.1, 0.05, 0.6}) {
                    const double field = ppr5_temperature(x, y, 0);
                    ppr5_temperature(-x, -y, 0);
                    EXPECT_EQ(ppr5_temperature(x, y, 0), field)
                        << block.name << " α " << alpha << " at " << x << ", " << y;
                }
            }
        }
    }
}

TEST_F(Schemes, DissimilarPlatesWindowSumsAgreeWithABruteForceSum)
{
    for (const Ppr5Block& block : ppr5_blocks) {
        for (double alpha : {0.0, 1e-5, 0.0005, 0.002}) {
            scheme_state.ppr5.parameters = block.p;
            scheme_state.ppr5.parameters.alpha = alpha;
            ppr5_prepare();
            for (double x : {3.0, 0.3, 0.1, -1.0, -2.0, -20.0, -40.0, -80.0}) {
                for (double y : {-6.0, -3.0, -0.5, -0.1, 0.05, 1.5}) {
                    const double field = ppr5_temperature(x, y, 0);
                    const double reference = ppr5_brute_force_sums(x, y);
                    const double rise = reference - scheme_state.ppr5.parameters.T0;
                    if (rise < 0.01) continue;   // the source's heat has not reached the point
                    EXPECT_NEAR(field, reference, 1e-4 * rise + 1e-7)
                        << block.name << " α " << alpha << " at " << x << ", " << y;
                }
            }
        }
    }
}

// At the ends of the materials' ranges the window sums still follow the
// brute-force sum: plate 1 of heat capacity 0.01 (its diffusivity 3.8
// cm²/s), plate 2 of heat capacity or density 100 (its diffusivity a
// thousandth of plate 1's), and faces losing 100 W/(cm²·°C), where nearly
// every point is taken along the steepest-descent path.
TEST_F(Schemes, DissimilarPlatesAtTheRangeEndsAgreeWithABruteForceSum)
{
    const Ppr5Parameters dialog{0.3, 0.628, 0.2, 0.5, 7.8, 2.6, 20, 0.2, 1, 2, 0, 800};
    struct End {
        const char* name;
        double Ppr5Parameters::*field;
        double value;
    };
    const End ends[] = {
        {"c1 0.01", &Ppr5Parameters::c1, 0.01},
        {"c2 100", &Ppr5Parameters::c2, 100},
        {"ρ2 100", &Ppr5Parameters::rho2, 100},
        {"α 100", &Ppr5Parameters::alpha, 100},
    };
    for (const End& end : ends) {
        scheme_state.ppr5.parameters = dialog;
        scheme_state.ppr5.parameters.*end.field = end.value;
        ppr5_prepare();
        for (double x : {1.0, -0.5, -3.0, -20.0}) {
            for (double y : {-2.0, -0.3, 0.1, 1.0}) {
                const double field = ppr5_temperature(x, y, 0);
                const double reference = ppr5_brute_force_sums(x, y);
                const double rise = reference - scheme_state.ppr5.parameters.T0;
                if (rise < 0.01) continue;
                EXPECT_NEAR(field, reference, 1e-4 * rise + 1e-7) << end.name << " at " << x << ", " << y;
            }
        }
    }
}

// The heat that crosses a section behind the source, carried by the moving
// plates (v·cρ·δ·θ) and conducted along them (λ·δ·∂θ/∂x), summed over both
// plates, is the source's power: with the plates' own diffusivities and
// conductances in the joint, not only about half of it. Swapping the plates
// mirrors the field.
double power_through_section(double x)
{
    const Ppr5Parameters& p = scheme_state.ppr5.parameters;
    double total = 0;
    for (int side : {-1, 1}) {
        const double lambda = side < 0 ? p.lambda1 : p.lambda2;
        const double c_rho = side < 0 ? p.c1 * p.rho1 : p.c2 * p.rho2;
        const double delta = side < 0 ? p.delta1 : p.delta2;
        const int n = 3000;
        const double h = 30.0 / n;
        double s = 0;
        for (int i = 0; i <= n; ++i) {
            const double y = side * (i == 0 ? 1e-9 : i * h);
            const double rise = ppr5_temperature(x, y, 0) - p.T0;
            const double slope = (ppr5_temperature(x + 1e-3, y, 0) - ppr5_temperature(x - 1e-3, y, 0)) / 2e-3;
            const double weight = i == 0 || i == n ? 1 : i % 2 ? 4 : 2;
            s += weight * (p.v * c_rho * delta * rise + lambda * delta * slope);
        }
        total += s * h / 3;
    }
    return total;
}

TEST_F(Schemes, DissimilarPlatesCarryThePowerAndSwapToTheMirroredField)
{
    const Ppr5Parameters start = scheme_state.ppr5.parameters;
    Ppr5Parameters swapped = start;
    std::swap(swapped.lambda1, swapped.lambda2);
    std::swap(swapped.c1, swapped.c2);
    std::swap(swapped.rho1, swapped.rho2);
    std::swap(swapped.delta1, swapped.delta2);
    for (const Ppr5Parameters& p : {start, swapped}) {
        scheme_state.ppr5.parameters = p;
        ppr5_prepare();
        for (double x : {-3.0, -1.0}) EXPECT_NEAR(power_through_section(x), p.q, 1e-3 * p.q) << x;
    }
    for (double x : {-3.0, -1.0, 0.5})
        for (double y : {-2.0, -0.5, 0.3, 1.5}) {
            scheme_state.ppr5.parameters = start;
            ppr5_prepare();
            const double T = ppr5_temperature(x, y, 0);
            scheme_state.ppr5.parameters = swapped;
            ppr5_prepare();
            EXPECT_NEAR(ppr5_temperature(x, -y, 0), T, 1e-4 * (T - start.T0)) << x << ", " << y;
        }
}

TEST_F(Schemes, DissimilarPlatesDepthBySide)
{
    // Plate 2, the thicker one, lies on y > 0.
    double zmin, zmax;
    ppr5_depth_range(0.5, zmin, zmax);
    EXPECT_EQ(zmin, 0);
    EXPECT_EQ(zmax, 2);
    ppr5_depth_range(-0.5, zmin, zmax);
    EXPECT_EQ(zmax, 1);
    ppr5_depth_range(0, zmin, zmax);
    EXPECT_EQ(zmax, 1);
}

TEST_F(Schemes, DissimilarPlatesThicknessStoredPositive)
{
    const Ppr5Data values{.conductivity_1 = 0.09,
                          .conductivity_2 = 0.315,
                          .specific_heat_1 = 0.152856,
                          .specific_heat_2 = 0.238462,
                          .density_1 = 7.8,
                          .density_2 = 2.6,
                          .initial_temperature = 20,
                          .speed = 0.2,
                          .thickness_1 = -1.5,
                          .thickness_2 = -3,
                          .heat_transfer = 0,
                          .power = 1000};
    ppr5_set_data(values);
    EXPECT_EQ(scheme_state.ppr5.parameters.delta1, 1.5);
    EXPECT_EQ(scheme_state.ppr5.parameters.delta2, 3);
    EXPECT_EQ(ppr5_thickness(), 1.5);
    ppr5_set_regime(0.3, 900, 30, 0.8);
    EXPECT_EQ(ppr5_thickness(), 0.8);
    EXPECT_EQ(scheme_state.ppr5.parameters.delta2, 3);
}

// ---- scheme 6: strip electrode

TEST_F(Schemes, NarrowStripIsAPointSource)
{
    // Point sources spread over 2 mm at the surface: the body's point source.
    const Ppr9Data strip = changed(ppr9_dialog_start, {{&Ppr9Data::speed, 0.1}, {&Ppr9Data::strip_width, 0.002}});
    ppr9_set_data(strip);
    ppr9_prepare();
    for (double x : {-2.0, -0.5, 1.0}) {
        double rise9 = ppr9_temperature(x, 0.5, 0.3) - 20;
        double rise2 = ppr2_temperature(x, 0.5, 0.3) - 20;
        EXPECT_NEAR(rise9 / rise2, 1.0, 1e-5) << x;
    }
}

TEST_F(Schemes, StripIsFiniteOnItselfAndColdFarAhead)
{
    double on_strip = ppr9_temperature(0, 0, 0);
    EXPECT_TRUE(std::isfinite(on_strip));
    EXPECT_GT(on_strip, 20);
    EXPECT_NEAR(ppr9_temperature(60, 0, 0), 20, 1e-6);
    int one_body;
    double ymin, ymax;
    ppr9_width_range(one_body, ymin, ymax);
    EXPECT_EQ(ymin, -20);
    EXPECT_EQ(ymax, 20);
}

// ---- scheme 9: line source in depth

TEST_F(Schemes, DeepPenetrationTemperatures)
{
    // The Gaussian line of point sources integrated without smoothing (the
    // random-point table of the slow tails holds it to 1e-6 against the line
    // integrated apart). A kernel that kept 0.1 cm² under the distance gave
    // 8191, 4393 and 2410 °C at the three points behind the source.
    EXPECT_NEAR(ppr14_temperature(-1, 0.5, 0), 9165.45, 0.01);
    EXPECT_NEAR(ppr14_temperature(-1, 0.5, 1), 4836.90, 0.01);
    EXPECT_NEAR(ppr14_temperature(2, 0, 0), 23.930, 0.001);
    // On the source line the field is infinite: finite at the line's floor
    // and far above what the windows draw.
    EXPECT_TRUE(std::isfinite(ppr14_temperature(0, 0, 0)));
    EXPECT_GT(ppr14_temperature(0, 0, 0), 2500);
    EXPECT_GT(ppr14_temperature(0, 0.01, 0), 2500);
    // The dialog's first values.
    const Ppr14Data dialog = ppr14_dialog_start;
    ppr14_set_data(dialog);
    ppr14_prepare();
    EXPECT_NEAR(ppr14_temperature(-1, 0.5, 0), 2761.39, 0.01);
}

TEST_F(Schemes, DeepPenetrationFarAheadSumsTheWholeLine)
{
    // Far ahead every integrand is small, yet the rise is the sum over the
    // Gaussian's whole width, not the surface point's alone.
    const Ppr14Parameters& p = scheme_state.ppr14.parameters;
    const double x = 6, y = 0, z = 0;
    const double a = p.lambda / (p.c * p.rho);
    const double h = 0.05 / std::sqrt(p.f);
    const double C = std::sqrt(p.f / 3.1416) * p.q / (6.2832 * p.lambda);
    double sum = 0;
    for (int j = -2000; j <= 2000; ++j) {
        const double zs = j * h;
        const double R = std::sqrt(x * x + y * y + (z - zs) * (z - zs));
        sum += std::exp(-p.f * zs * zs - (x + R) * p.v / (2 * a)) / R * h;
    }
    EXPECT_NEAR(ppr14_temperature(x, y, z) - p.T0, C * sum, 1e-6 * C * sum);
}

TEST_F(Schemes, DeepPenetrationEndsForUnusableConcentration)
{
    for (double f : {0.0, -1.0, double(NAN)}) {
        scheme_state.ppr14.parameters.f = f;
        ppr14_prepare();
        ppr14_temperature(-1, 0.5, 0);   // must return
    }
    SUCCEED();
}

// ---- scheme 10: normal-circular source

// The whole grid laid out plainly: every point within 150 steps of the
// source centre in both directions, where the Gaussian weight has fallen to
// exp(-144) and every point beyond adds nothing a double holds.
double grid_sum(double x, double y, double z)
{
    const Ppr15Parameters& p = scheme_state.ppr15.parameters;
    const double h = 0.08 / std::sqrt(p.k);
    const double a = p.lambda / (p.c * p.rho);
    auto g = [&](double xs, double ys) {
        double R = std::sqrt((x - xs) * (x - xs) + (y - ys) * (y - ys) + z * z);
        return std::exp(-p.v * (x - xs) / (2 * a) - p.v * R / (2 * a) - p.k * (xs * xs + ys * ys)) / R;
    };
    double total = 0;
    for (int j = -150; j <= 150; ++j)
        for (int i = -150; i <= 150; ++i) total += g(i * h, j * h);
    return total;
}

// The moving Gaussian flux q·k/π·exp(-k·r²) on the half-space, as the time
// integral of its instantaneous spreading: at the time t after emission the
// lateral Gaussian has widened to 1/k + 4at and the depth profile is the
// half-space's, doubled by the insulated surface.
double gaussian_flux_rise(double x, double y, double z)
{
    const Ppr15Parameters& p = scheme_state.ppr15.parameters;
    const double c_rho = p.c * p.rho;
    const double a = p.lambda / c_rho;
    // t = s², dt/√(4πat) = ds/√(πa): on the surface the integrand is finite
    // at s = 0, below it 0 there.
    auto f = [&](double s) {
        const double t = s * s;
        if (t <= 0 && z != 0) return 0.0;
        const double w = 1 / p.k + 4 * a * t;
        const double lateral = std::exp(-((x + p.v * t) * (x + p.v * t) + y * y) / w) / (M_PI * w);
        return lateral * (z != 0 ? std::exp(-z * z / (4 * a * t)) : 1.0) / std::sqrt(M_PI * a);
    };
    // Simpson over s in [0, 40].
    const int n = 200000;
    const double hs = 40.0 / n;
    double sum = 0;
    for (int i = 0; i <= n; ++i) {
        const double weight = i == 0 || i == n ? 1 : i % 2 == 1 ? 4 : 2;
        sum += weight * f(i * hs);
    }
    return 2 * p.q / c_rho * sum * hs / 3;
}

// The source centre on the surface has the field of the surface, hotter
// than the metal below it. The peak search along the weld axis finds the
// hottest point of the surface behind the centre: at the data dialog's first
// texts (10 cm/s) about 0.3 cm behind it at 1043 °C, where the field taken
// 0.1 cm deep once put it 1.1 cm behind at some 300 °C.
TEST_F(Schemes, CircularSourceCentreIsASurfacePointAndThePeakLiesBehindIt)
{
    EXPECT_GT(ppr15_temperature(0, 0, 0), ppr15_temperature(0, 0, 0.05));
    EXPECT_NEAR(ppr15_temperature(0, 0, 0), 20 + gaussian_flux_rise(0, 0, 0), 1e-5 * gaussian_flux_rise(0, 0, 0));
    const Ppr15Data dialog = ppr15_dialog_start;
    ppr15_set_data(dialog);
    double hottest = 0, x_hottest = 0;
    for (int i = 0; i <= 3000; ++i) {
        const double x = -3 + 0.001 * i;
        const double T = ppr15_temperature(x, 0, 0);
        if (T > hottest) {
            hottest = T;
            x_hottest = x;
        }
    }
    EXPECT_NEAR(x_hottest, -0.3, 0.02);
    EXPECT_NEAR(hottest, 20 + gaussian_flux_rise(x_hottest, 0, 0), 1e-5 * hottest);
    ASSERT_TRUE(install_scheme(10));
    const double x_peak = find_peak_position(0, 0);
    current_model = HeatSourceModel{};
    install_start_scheme();
    // The search ends when its five samples agree within 1 % on average and
    // gives the rear end of its last bracket: within 2 % of the hottest.
    EXPECT_NEAR(ppr15_temperature(x_peak, 0, 0), hottest, 0.02 * hottest);
    EXPECT_LT(x_peak, 0);
}

// Below the surface a fine grid of point sources under the Gaussian is the
// same field: each grid cell carries the power q·k·h²/π·exp(-k·r²) of the
// flux, and each point source raises the point by its power over 2π·λ·R.
// 0.2 cm deep the grid's step of 0.057 cm holds the field within 1e-5, and
// the field is the same on either side of the weld.
TEST_F(Schemes, CircularSourceBelowTheSurfaceIsAFineGridOfPointSources)
{
    const Ppr15Parameters& p = scheme_state.ppr15.parameters;
    const double h = 0.08 / std::sqrt(p.k);
    const double cell = p.q * p.k * h * h / (2 * M_PI * M_PI * p.lambda);
    for (double y : {0.0, 0.3, 1.0, 2.5}) {
        double up = ppr15_temperature(-1, y, 0.2);
        EXPECT_EQ(up, ppr15_temperature(-1, -y, 0.2)) << y;
        double expected = 20 + cell * grid_sum(-1, y, 0.2);
        EXPECT_NEAR(up, expected, 1e-5 * (expected - 20)) << y;
    }
}

// At the start values (k = 2, a source about 1.4 cm across) the grid is the
// Gaussian flux of power q: 1 cm behind the source, 0.5 cm aside and 0.2 cm
// deep, 1967.13 °C.
TEST_F(Schemes, CircularSourceAtItsStartValuesIsTheGaussianFlux)
{
    EXPECT_NEAR(ppr15_temperature(-1, 0.5, 0.2), 1967.13, 0.02);
    for (auto point : {std::array<double, 3>{-1, 0.5, 0.2}, {-0.5, 0.05, 0.1}, {0.3, 0.2, 0.5}, {-2, 1, 0.3}}) {
        const double expected = 20 + gaussian_flux_rise(point[0], point[1], point[2]);
        EXPECT_NEAR(ppr15_temperature(point[0], point[1], point[2]), expected, 1e-4 * (expected - 20))
            << point[0] << " " << point[1] << " " << point[2];
    }
}

// Under the source the surface is the hottest metal: at the start values
// 0.3 cm behind the centre and 0.05 cm aside, 4718.76 °C on the surface,
// 4213.60 °C 0.05 cm below it and 3755.05 °C 0.1 cm below, where a surface
// taken 0.1 cm deep once read 3755 °C.
TEST_F(Schemes, CircularSourceSurfaceIsHotterThanTheMetalBelowIt)
{
    const std::array<double, 2> depths[] = {{0, 4718.76}, {0.05, 4213.60}, {0.1, 3755.05}};
    double above = HUGE_VAL;
    for (const auto& [z, expected] : depths) {
        const double T = ppr15_temperature(-0.3, 0.05, z);
        EXPECT_NEAR(T, expected, 0.01) << z;
        EXPECT_NEAR(T, 20 + gaussian_flux_rise(-0.3, 0.05, z), 1e-5 * (T - 20)) << z;
        EXPECT_LT(T, above) << z;
        above = T;
    }
}

// A source without a positive concentration has no field, not the initial
// temperature: the windows say why instead of drawing a cold plate.
TEST_F(Schemes, CircularSourceUnusableConcentration)
{
    for (double k : {0.0, -2.0, double(NAN)}) {
        scheme_state.ppr15.parameters.k = k;
        EXPECT_TRUE(std::isnan(ppr15_temperature(-1, 0.5, 0.2))) << k;
        EXPECT_EQ(last_field_gap(), FieldGap::unusable_data) << k;
    }
    scheme_state.ppr15.parameters.k = 2;
    EXPECT_FALSE(std::isnan(ppr15_temperature(-1, 0.5, 0.2)));
    EXPECT_EQ(last_field_gap(), FieldGap::none);
}

}   // namespace
