// The solvers on the schemes' own fields at seeded ordinary data: the top
// along the weld, the cooling time from 800 to 500 °C, the rate over a
// narrow interval (191 to 189 °C, whose crossings lie close together), and
// the extents an isotherm is traced by (its front and rear crossings on the
// weld line, its half width across the weld, its depth), each against a
// fine search of the same field written plainly here: dense scans and
// bisection to the last bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "heatsource.h"
#include "scheme_at_dialog_values.h"

namespace {

// The data dialog's start values, each scaled by a seeded factor from 0.7
// to 1.4 (the initial temperature kept): ordinary data near the start.
bool install_ordinary_data(int scheme, std::uint32_t seed)
{
    if (!install_scheme_at_dialog_values(scheme)) return false;
    SchemeData data = *dialog_start_data(scheme);
    std::mt19937 engine(seed);
    for (const DataValue& field : find_data_dialog(scheme)->values) {
        const double factor = 0.7 + 0.7 * (static_cast<double>(engine()) / 4294967296.0);
        const double value = *member_value(data, field.member);
        if (value != 20) set_member(data, field.member, value * factor);
    }
    current_model.set_data(data);
    current_model.prepare();
    return true;
}

double field(double x, double y, double z) { return current_model.temperature(x, y, z); }

struct Top {
    double x = 0, T = -HUGE_VAL;
};

// Dense scans every 0.05 cm from 10 cm ahead to 60 cm behind, every 0.001 cm
// around the hottest, then golden sections.
Top fine_top(double y, double z)
{
    auto scan = [&](double from, double to, double step) {
        Top best;
        for (double x = from; x <= to + step / 2; x += step) {
            const double v = field(x, y, z);
            if (v > best.T) best = Top{x, v};
        }
        return best;
    };
    const Top coarse = scan(-60, 10, 0.05);
    const Top fine = scan(coarse.x - 0.05, coarse.x + 0.05, 0.001);
    double a = fine.x - 0.001, b = fine.x + 0.001;
    const double g = (std::sqrt(5.0) - 1) / 2;
    for (int i = 0; i < 60; ++i) {
        const double c = b - g * (b - a), d = a + g * (b - a);
        if (field(c, y, z) > field(d, y, z))
            b = d;
        else
            a = c;
    }
    const double x = 0.5 * (a + b);
    return field(x, y, z) > fine.T ? Top{x, field(x, y, z)} : fine;
}

// The outermost place along a line from `from` up to `reach` where f
// passes `target` downwards for good: a scan whose steps start at `step`
// and grow by 1 % each, then bisection to the last bit.
template <class F> double outer_crossing(F f, double from, double step, double reach, double target)
{
    double last_hot = from, next = from + step;
    for (double s = from, h = step; s < from + reach;) {
        const double n = s + h;
        if (f(n) >= target) {
            last_hot = n;
            next = n + 1.01 * h;
        }
        s = n;
        h *= 1.01;
    }
    double hot = last_hot, cold = next;
    for (int i = 0; i < 80; ++i) {
        const double mid = 0.5 * (hot + cold);
        if (f(mid) >= target)
            hot = mid;
        else
            cold = mid;
    }
    return 0.5 * (hot + cold);
}

struct Case {
    int scheme;
    std::uint32_t seed;
};

class SolverAccuracy : public ::testing::TestWithParam<Case> {};

// The top and the cooling 0.3 cm from the weld line, the power set so that
// the top there is 1300 °C, and the 600 °C isotherm's extents.
TEST_P(SolverAccuracy, AgreesWithAFineSearchOfTheField)
{
    const Case c = GetParam();
    ASSERT_TRUE(install_ordinary_data(c.scheme, c.seed));
    const double T0 = current_model.initial_temperature();
    const double y = 0.3;
    const double rise = fine_top(y, 0).T - T0;
    ASSERT_GT(rise, 0);
    current_model.set_regime(current_model.velocity(), current_model.power() * 1300 / rise, T0,
                             current_model.thickness());
    current_model.prepare();
    const Top top = fine_top(y, 0);
    const std::string where =
        "scheme " + std::to_string(c.scheme) + " seed " + std::to_string(c.seed) + " y " + std::to_string(y);

    // The top within 1e-4 of the rise.
    const Peak peak = find_peak(y, 0);
    EXPECT_NEAR(peak.T, top.T, 1e-4 * (top.T - T0)) << where;

    // The cooling time from 800 to 500 °C and the rate from 191 to 189 °C,
    // within 0.1 %.
    auto rear = [&](double target) {
        return outer_crossing([&](double x) { return field(-x, y, 0); }, -top.x, 0.002, 2000, target);
    };
    const double v = current_model.velocity();
    const CoolingTime t85 = cooling_time_at_point(y, 0, 800, 500);
    ASSERT_TRUE(t85.reached()) << where;
    EXPECT_NEAR(t85.time / ((rear(500) - rear(800)) / v), 1.0, 1e-3) << where;
    const CoolingRate narrow = cooling_rate_at_point(y, 0, 191, 189);
    ASSERT_TRUE(narrow.reached()) << where;
    EXPECT_NEAR(narrow.rate / (2 * v / (rear(189) - rear(191))), 1.0, 1e-3) << where;
    // One degree apart where the metal cools fastest, right behind the top:
    // crossings some micrometres apart.
    const double hot = T0 + 0.9 * (top.T - T0);
    const CoolingRate steep = cooling_rate_at_point(y, 0, hot + 0.5, hot - 0.5);
    ASSERT_TRUE(steep.reached()) << where;
    EXPECT_NEAR(steep.rate / (v / (rear(hot - 0.5) - rear(hot + 0.5))), 1.0, 1e-3)
        << where << ": crossings " << steep.x_from << " and " << steep.x_to;

    // The 600 °C isotherm: its crossings on the weld line, its half width
    // halfway between them, and (where the field has a depth) its depth
    // there, within 1e-4 cm or 1e-4 of themselves.
    const double target = 600;
    const Top axis = fine_top(0, 0);
    ASSERT_GT(axis.T, target);
    const Crossing front = find_front_crossing(0, 0, axis.x, target);
    const Crossing back = find_rear_crossing(0, 0, axis.x, target);
    ASSERT_TRUE(front.found() && back.found()) << where;
    const double fine_front = outer_crossing([&](double x) { return field(x, 0, 0); }, axis.x, 0.002, 500, target);
    const double fine_back = -outer_crossing([&](double x) { return field(-x, 0, 0); }, -axis.x, 0.002, 2000, target);
    EXPECT_NEAR(front.x, fine_front, 1e-4 + 1e-4 * std::fabs(fine_front)) << where;
    EXPECT_NEAR(back.x, fine_back, 1e-4 + 1e-4 * std::fabs(fine_back)) << where;
    const double x_mid = 0.5 * (fine_front + fine_back);
    int one_body = 1;
    double ymin = -100, ymax = 100;
    current_model.width_range(one_body, ymin, ymax);
    const Crossing half = find_half_width(x_mid, 0, target, ymin);
    ASSERT_TRUE(half.found()) << where;
    const double fine_half =
        outer_crossing([&](double s) { return field(x_mid, -s, 0); }, 0, 0.002, std::min(100.0, -ymin), target);
    EXPECT_NEAR(-half.x, fine_half, 1e-4 + 1e-4 * fine_half) << where;
    double zmin = 0, zmax = 0;
    current_model.depth_range(0, zmin, zmax);
    if (field(x_mid, 0, 0) != field(x_mid, 0, 0.5 * std::min(zmax, 1.0))) {
        const Crossing depth = find_depth(x_mid, 0, target, zmax);
        const double fine_depth =
            outer_crossing([&](double z) { return field(x_mid, 0, z); }, 0, 0.002, std::min(zmax, 10.0), target);
        if (fine_depth < std::min(zmax, 10.0) - 0.002) {
            ASSERT_TRUE(depth.found()) << where;
            EXPECT_NEAR(depth.x, fine_depth, 1e-4 + 1e-4 * fine_depth) << where;
        }
    }
}

std::vector<Case> cases()
{
    std::vector<Case> all;
    for (int scheme : {1, 2, 3, 4, 5, 6, 9, 10})
        for (std::uint32_t seed : {11u, 12u, 13u}) all.push_back({scheme, seed});
    return all;
}

INSTANTIATE_TEST_SUITE_P(OrdinaryData, SolverAccuracy, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return "Scheme" + std::to_string(info.param.scheme) + "Seed" +
                                 std::to_string(info.param.seed);
                         });

}   // namespace
