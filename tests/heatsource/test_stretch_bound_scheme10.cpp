// Scheme 10's bound of the rise over a stretch of the weld, from the rises at
// its ends, holds for the field the scheme computes: at the dialog's start
// data, at the ends of the ranges its dialog takes, slow and fast, a
// concentrated and a spread flux, at points on the weld's line, beside it
// and deep below it, over stretches near the source and far behind it. The
// peak search that rests on it finds the field's highest top, the higher of
// two where there are two, in a bounded number of evaluations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "changed_record.h"
#include "counted_field.h"
#include "heatsource.h"
#include "installed_scheme.h"
#include "named_plates.h"
#include "program_state.h"
#include "scheme_views.h"
#include "schemes.h"

namespace {

class StretchBoundScheme10 : public ::testing::Test {
protected:
    void SetUp() override { reset_program_state(); }
    void TearDown() override { current_model = {}; }
};

const Ppr15Data start{.conductivity = 0.3,
                      .specific_heat = 0.628,
                      .density = 7.8,
                      .initial_temperature = 20,
                      .speed = 10,
                      .concentration = 3,
                      .power = 4500};

struct DataCase {
    const char* name;
    Ppr15Data data;
};

// The start data, each of the dialog's fields at both ends of its range,
// and the fast weld whose field has two tops 0.748 cm aside.
const DataCase data_cases[] = {
    {"start", start},
    {"v 0.001", changed(start, {{&Ppr15Data::speed, 0.001}})},
    {"v 500", changed(start, {{&Ppr15Data::speed, 500.0}})},
    {"k 1e-4", changed(start, {{&Ppr15Data::concentration, 1e-4}})},
    {"k 1e8", changed(start, {{&Ppr15Data::concentration, 1e8}})},
    {"v 0.3, k 1e8", changed(start, {{&Ppr15Data::speed, 0.3}, {&Ppr15Data::concentration, 1e8}})},
    {"v 500, k 1e8", changed(start, {{&Ppr15Data::speed, 500.0}, {&Ppr15Data::concentration, 1e8}})},
    {"v 0.001, k 1e-4", changed(start, {{&Ppr15Data::speed, 0.001}, {&Ppr15Data::concentration, 1e-4}})},
    {"λ 0.0001", changed(start, {{&Ppr15Data::conductivity, 0.0001}})},
    {"λ 100", changed(start, {{&Ppr15Data::conductivity, 100.0}})},
    {"c 0.01", changed(start, {{&Ppr15Data::specific_heat, 0.01}})},
    {"c 100", changed(start, {{&Ppr15Data::specific_heat, 100.0}})},
    {"γ 0.01", changed(start, {{&Ppr15Data::density, 0.01}})},
    {"γ 100", changed(start, {{&Ppr15Data::density, 100.0}})},
    {"T0 -273.15", changed(start, {{&Ppr15Data::initial_temperature, -273.15}})},
    {"T0 1e5", changed(start, {{&Ppr15Data::initial_temperature, 1e5}})},
    {"q 0", changed(start, {{&Ppr15Data::power, 0.0}})},
    {"q 1e6", changed(start, {{&Ppr15Data::power, 1e6}})},
    {"two tops", fast_weld_with_two_tops},
};

struct PointCase {
    double y, z;
};
const PointCase point_cases[] = {{0, 0}, {0.05, 0}, {0.748, 0}, {3, 0}, {30, 0}, {0, 0.5}, {0.3, 5}};

// An end's rise as the peak search hands it to the bound: the field's value
// over T0 taken a little larger, for the error of its integral and its
// rounding.
double end_rise(double T, double T0)
{
    return rise_bound_of_value(T, T0, {.share = 1e-5, .least = std::numeric_limits<double>::min()});
}

// The bound holds for the field itself; the scheme's integral stops
// refining within 1e-7 of its rise or, where the rise is small, within a
// least rise of 1e-6 °C, and the samples may show that much.
double field_accuracy(double rise) { return std::max(1e-7 * rise, 2e-6); }

// Stretches behind the source by their near end and their length as a share
// of its distance (the source's own neighbourhood by lengths), and ahead.
struct StretchCase {
    double xb, length;
};
std::vector<StretchCase> stretch_cases()
{
    std::vector<StretchCase> cases;
    for (double length : {0.01, 0.001, 0.0001}) cases.push_back({0, length});
    for (double xb : {-1e-4, -0.01, -0.1, -0.3, -1.0, -3.0, -30.0, -300.0, -3000.0})
        for (double share : {1.0, 0.3, 0.03, 0.003}) cases.push_back({xb, -xb * share});
    return cases;
}

TEST_F(StretchBoundScheme10, HoldsOverFineSamplesOfTheField)
{
    const std::vector<StretchCase> stretches = stretch_cases();
    constexpr int samples = 64;
    for (const DataCase& d : data_cases) {
        SCOPED_TRACE(d.name);
        ASSERT_TRUE(install_scheme_with_data(10, d.data));
        const double T0 = d.data.initial_temperature;
        for (const PointCase& p : point_cases) {
            SCOPED_TRACE(testing::Message() << "y " << p.y << ", z " << p.z);
            auto T = [&](double x) { return ppr15_temperature(x, p.y, p.z); };
            for (const StretchCase& s : stretches) {
                const double xa = s.xb - s.length, xb = s.xb;
                const double bound =
                    ppr15_rise_bound_on_stretch({xa, end_rise(T(xa), T0), xb, end_rise(T(xb), T0), p.y, p.z});
                double highest = 0;
                for (int i = 1; i < samples; ++i) highest = std::max(highest, T(xa + s.length * i / samples) - T0);
                EXPECT_GE(bound + field_accuracy(highest), highest) << "over [" << xa << ", " << xb << "]";
            }
            // Ahead of the source the field falls: the bound is the near end's rise.
            const double r0 = end_rise(T(0), T0);
            EXPECT_EQ(ppr15_rise_bound_on_stretch({0, r0, 100, end_rise(T(100), T0), p.y, p.z}), r0);
            for (double x = 0.001; x < 100; x *= 3) EXPECT_LE(T(x) - T0, r0) << x;
        }
    }
}

// Where no argument applies the bound bounds nothing: a stretch across the
// source, ends the wrong way round, a rise that is not a number, data the
// field cannot use.
TEST_F(StretchBoundScheme10, IsUnboundedWhereNoArgumentHolds)
{
    ASSERT_TRUE(install_scheme_with_data(10, start));
    const double inf = HUGE_VAL;
    EXPECT_EQ(ppr15_rise_bound_on_stretch({-1, 10, 1, 10, 0, 0}), inf);
    EXPECT_EQ(ppr15_rise_bound_on_stretch({-1, 10, -2, 10, 0, 0}), inf);
    EXPECT_EQ(ppr15_rise_bound_on_stretch({-2, NAN, -1, 10, 0, 0}), inf);
    ASSERT_TRUE(install_scheme_with_data(10, changed(start, {{&Ppr15Data::concentration, 0.0}})));
    EXPECT_EQ(ppr15_rise_bound_on_stretch({-2, 10, -1, 10, 0, 0}), inf);
}

// The whole length searched on a grid even in ln|x| from 1e-5 cm behind the
// source to the rear end, 1 % apart, with the source and the front end,
// and golden sections between the neighbours of the hottest sample.
Peak fine_scan_top(double y, double z)
{
    auto T = [&](double x) { return current_model.temperature(x, y, z); };
    std::vector<double> xs{-rear_search_length};
    for (double s = rear_search_length / 1.01; s > 1e-5; s /= 1.01) xs.push_back(-s);
    for (double x : {0.0, 0.001, 0.1, 1.0, 10.0, 100.0}) xs.push_back(x);
    std::size_t k = 0;
    std::vector<double> Ts(xs.size());
    for (std::size_t i = 0; i < xs.size(); ++i) {
        Ts[i] = T(xs[i]);
        if (Ts[i] > Ts[k]) k = i;
    }
    if (k == 0) return Peak{xs[0], Ts[0], true};
    double a = xs[k - 1], b = xs[std::min(k + 1, xs.size() - 1)];
    const double g = (std::sqrt(5.0) - 1) / 2;
    for (int i = 0; i < 60; ++i) {
        const double c = b - g * (b - a), e = a + g * (b - a);
        if (T(c) > T(e))
            b = e;
        else
            a = c;
    }
    const double x = 0.5 * (a + b);
    return T(x) > Ts[k] ? Peak{x, T(x)} : Peak{xs[k], Ts[k]};
}

// The peak rests on the bound: it is the field's highest top as a fine
// scan of the whole length finds it (the higher of the two tops of the fast
// weld 0.748 cm aside), and costs a bounded number of evaluations.
TEST_F(StretchBoundScheme10, PeakIsTheFineScansHighestTopInFewEvaluations)
{
    long most = 0;
    for (const DataCase& d : data_cases) {
        SCOPED_TRACE(d.name);
        ASSERT_TRUE(install_scheme_with_data(10, d.data));
        const double T0 = d.data.initial_temperature;
        for (const PointCase& p : point_cases) {
            SCOPED_TRACE(testing::Message() << "y " << p.y << ", z " << p.z);
            const Peak scan = fine_scan_top(p.y, p.z);
            long evaluations = 0;
            Peak top;
            {
                const CountedField counted;
                top = find_peak(p.y, p.z);
                evaluations = counted.evaluations();
            }
            // Tops within the search's tolerance of each other (0.001 °C)
            // are alike, wherever they lie: the field's rise far behind a
            // point it hardly heats may be that much above its rise near
            // the source.
            const double tolerance = std::max(1e-3 * (scan.T - T0), 2e-3);
            EXPECT_GE(top.T, scan.T - tolerance);
            EXPECT_LE(top.T, scan.T + tolerance);
            if (scan.T - T0 > 0.01) {
                EXPECT_EQ(top.beyond_search, scan.beyond_search);
            }
            EXPECT_EQ(ppr15_temperature(top.x, p.y, p.z), top.T);
            EXPECT_LE(evaluations, 160);
            most = std::max(most, evaluations);
        }
    }
    std::printf("most evaluations of one peak: %ld\n", most);
}

// At the lowest diffusivity the dialogs take (λ 0.0001, c and γ 100) a fast
// source heats a point at or ahead of it for some ten microseconds, while
// the flux's spreading takes hours: the field there is the flux's heat over
// that instant, not the initial temperature. On the weld line at the
// surface, with 4a·t far below 1/k, the rise is
//   2q/(cρ)·(k/π)/√(4πa)·2∫ e^(-k(x + v·s²)²) ds over s > 0,
// which at x = 0 is 2q/(cρ)·(2k/π)/√(4πa)·Γ(5/4)/(k·v²)^(1/4).
TEST(Scheme10Field, AtAndAheadOfAFastSourceOnTheSlowestBody)
{
    const Ppr15Data slowest{.conductivity = 0.0001,
                            .specific_heat = 100,
                            .density = 100,
                            .initial_temperature = 20,
                            .speed = 100,
                            .concentration = 10000,
                            .power = 1000};
    ppr15_set_data(slowest);
    ppr15_prepare();
    const double c_rho = 1e4, a = 1e-8, k = 1e4, v = 100, q = 1000;
    const double factor = 2 * q / c_rho * (k / M_PI) / std::sqrt(4 * M_PI * a);
    const double at_source = factor * 2 * std::tgamma(1.25) / std::pow(k * v * v, 0.25);
    EXPECT_NEAR(ppr15_temperature(0, 0, 0) - 20, at_source, 1e-5 * at_source);
    for (const double x : {0.0, 0.002, 0.005, 0.01}) {
        // Simpson's rule in s out to where the exponent passes 60.
        const double end = std::sqrt(std::sqrt(60 / k) / v);
        const int n = 200000;
        double sum = 0;
        for (int i = 0; i <= n; ++i) {
            const double s_i = end * i / n, along = x + v * s_i * s_i;
            sum += (i == 0 || i == n ? 1 : i % 2 == 1 ? 4 : 2) * std::exp(-k * along * along);
        }
        const double rise = factor * 2 * sum * end / n / 3;
        EXPECT_NEAR(ppr15_temperature(x, 0, 0) - 20, rise, 1e-5 * rise) << "at x " << x;
    }
}

}   // namespace
