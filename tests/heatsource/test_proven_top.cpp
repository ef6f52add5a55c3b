// The peak search proves that no top along the weld is higher than the one
// it reports, for the schemes whose rise over a stretch of the weld is
// bounded from its ends. The bound must hold for the real field at every
// value the data dialogs take, near the source and far behind it, and the
// proof must end after few evaluations: both are held here at the start
// data and at each end of every range.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "counted_field.h"
#include "heatsource.h"
#include "installed_scheme.h"
#include "modelchoice.h"
#include "program_state.h"
#include "quantities.h"
#include "scheme_at_dialog_values.h"
#include "scheme_views.h"
#include "solvers.h"
#include "temperature_results.h"

namespace {

struct DataSet {
    std::string name;
    SchemeData block;
};

// The scheme's start data, and each value of its dialog at each end of its
// range that the dialog takes, the others at their start values.
std::vector<DataSet> data_sets(int n)
{
    const DataDialog* dialog = find_data_dialog(n);
    std::vector<DataSet> sets;
    if (dialog == nullptr) return sets;
    const std::optional<SchemeData> read = dialog_start_data(n);
    if (!read) return sets;
    const SchemeData start = *read;
    sets.push_back({"start", start});
    for (const DataValue& value : dialog->values) {
        const QuantityRange& range = quantity_range(value.quantity);
        for (const double end : {range.low, range.high}) {
            if (end == range.low && !range.low_taken) continue;
            SchemeData block = start;
            set_member(block, value.member, end);
            char name[96];
            std::snprintf(name, sizeof name, "%s = %g", value.painter != nullptr ? value.painter : "field", end);
            sets.push_back({name, block});
        }
    }
    return sets;
}

struct Point {
    double y, z;
};

// Beside the weld line, near it, far aside, and deep where the scheme has
// a depth.
std::vector<Point> points(int n)
{
    if (n == 4) return {{-0.13, 0}, {0.05, 0}, {0.2, 0}};
    if (n == 6) return {{0.3, 0}, {1.5, 0.2}, {8, 1}};
    return {{0.04657, 1}, {0.5, 0.3}, {5, 3}};
}

bool install(int n, const SchemeData& block)
{
    current_model = HeatSourceModel{};
    reset_program_state();
    return install_scheme_with_data(n, block);
}

// A bound above the rise at x from the field's value there, as the peak
// search takes it (the field's least error, 1e-6 °C, added) but allowing
// the field only 1e-5 of its rise where the search allows 1e-4: the test is
// the stricter.
double rise_up(double T, double T0) { return rise_bound_of_value(T, T0, {.share = 1e-5, .least = 1e-6}); }

class ProvenTop : public ::testing::TestWithParam<int> {
protected:
    void TearDown() override { current_model = {}; }
};

// The stretches, near the source and far behind it, short and long, and
// one ahead of it.
const std::array<double, 2> stretches[] = {{-0.02, -0.01}, {-0.3, -0.05}, {-2, -0.5},     {-6, -2},
                                           {-60, -20},     {-900, -300},  {-8000, -2000}, {0, 3}};

TEST_P(ProvenTop, TheBoundHoldsOverEveryStretch)
{
    const int n = GetParam();
    for (const DataSet& set : data_sets(n)) {
        SCOPED_TRACE(set.name);
        ASSERT_TRUE(install(n, set.block));
        ASSERT_TRUE(installed_field_bounds_stretches());
        const double T0 = current_model.initial_temperature();
        for (const Point& p : points(n)) {
            SCOPED_TRACE("y " + std::to_string(p.y) + " z " + std::to_string(p.z));
            // The fixed stretches, and stretches of several widths about
            // the top, where the second derivative's bound counts. A point
            // on the strip of scheme 6 has no finite top: the sources'
            // cross-section passes through it, and the search ends on the
            // singular field a few bits from x = 0.
            std::vector<std::array<double, 2>> around(std::begin(stretches), std::end(stretches));
            const Peak top = find_peak(p.y, p.z);
            if (!top.beyond_search && top.x < -1e-4)
                for (const double share : {0.003, 0.03, 0.3})
                    around.push_back({top.x * (1 + share), std::min(top.x * (1 - share), 0.0)});
            for (const auto& s : around) {
                const double xa = s[0], xb = s[1];
                const double Ta = current_model.temperature(xa, p.y, p.z);
                const double Tb = current_model.temperature(xb, p.y, p.z);
                const RiseStretch stretch{xa, rise_up(Ta, T0), xb, rise_up(Tb, T0), p.y, p.z};
                const double bound = installed_rise_bound_on_stretch(stretch);
                ASSERT_FALSE(std::isnan(bound)) << xa;
                double most = 0;
                for (int i = 0; i <= 400; ++i) {
                    const double x = xa + (xb - xa) * i / 400.0;
                    most = std::max(most, current_model.temperature(x, p.y, p.z) - T0);
                }
                // The sums are right to far better than 1e-6 of the rise,
                // and to their least error, 1e-6 °C (scheme 3 sums 8e-9 °C
                // where heat has not arrived by e^-1000).
                EXPECT_LE(most, bound * (1 + 1e-6) + 1e-6) << "[" << xa << ", " << xb << "]";
            }
        }
    }
}

// The proof's top against the field's maximum over a grid of the whole
// length searched, fine near the source and in steps of 0.5 % far behind,
// and the evaluations one peak costs.
TEST_P(ProvenTop, ThePeakIsTheFieldsHighestAndCostsLittle)
{
    const int n = GetParam();
    long most_evaluations = 0;
    for (const DataSet& set : data_sets(n)) {
        SCOPED_TRACE(set.name);
        ASSERT_TRUE(install(n, set.block));
        const double T0 = current_model.initial_temperature();
        for (const Point& p : points(n)) {
            SCOPED_TRACE("y " + std::to_string(p.y) + " z " + std::to_string(p.z));
            double grid = -HUGE_VAL;
            for (double x = 0.002; x <= rear_search_length; x *= 1.005)
                grid = std::max(grid, current_model.temperature(-x, p.y, p.z));
            for (double x = -0.002; x <= 1; x += 0.002) grid = std::max(grid, current_model.temperature(x, p.y, p.z));
            for (double x = 1; x <= 100; x *= 1.01) grid = std::max(grid, current_model.temperature(x, p.y, p.z));
            Peak top;
            {
                const CountedField counted;
                top = find_peak(p.y, p.z);
                most_evaluations = std::max(most_evaluations, counted.evaluations());
            }
            if (top.beyond_search) continue;
            EXPECT_GE(top.T - T0, (grid - T0) * (1 - 1.01e-3) - 1e-6);
        }
    }
    std::printf("scheme %d: at most %ld evaluations for one peak\n", n, most_evaluations);
    EXPECT_LE(most_evaluations, 1000);
}

// On the source's line (the weld line on the surface of schemes 3 and 4,
// scheme 6's strip at the surface, scheme 9's line down the depth) the
// schemes hold the distance at 1e-5 cm within 1e-5 cm of x = 0, where the
// field is infinite: the field turns there, at the floor's edge, sharper
// than any bend a kernel takes (4 % above the chord's bound at the lowest
// conductivity). The bound holds over stretches across that edge too, at
// every end of the ranges.
TEST_P(ProvenTop, TheBoundHoldsAcrossTheSourcesDistanceFloor)
{
    const int n = GetParam();
    const Point on_line = n == 6 ? Point{0.2, 0} : n == 9 ? Point{0, 1} : Point{0, 0};
    const std::array<double, 2> across[] = {{-1.3e-5, -7e-6}, {-1.03e-5, -9.7e-6}, {-2e-5, -1e-6}};
    for (const DataSet& set : data_sets(n)) {
        SCOPED_TRACE(set.name);
        ASSERT_TRUE(install(n, set.block));
        const double T0 = current_model.initial_temperature();
        for (const auto& [xa, xb] : across) {
            const double Ta = current_model.temperature(xa, on_line.y, on_line.z);
            const double Tb = current_model.temperature(xb, on_line.y, on_line.z);
            const RiseStretch stretch{xa, rise_up(Ta, T0), xb, rise_up(Tb, T0), on_line.y, on_line.z};
            const double bound = installed_rise_bound_on_stretch(stretch);
            // The floor's edge, x = -1e-5, and samples about it.
            double most = current_model.temperature(-1e-5, on_line.y, on_line.z) - T0;
            for (int i = 0; i <= 200; ++i)
                most = std::max(most, current_model.temperature(xa + (xb - xa) * i / 200.0, on_line.y, on_line.z) - T0);
            EXPECT_LE(most, bound * (1 + 1e-6) + 1e-6) << "[" << xa << ", " << xb << "]";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Schemes, ProvenTop, ::testing::Values(3, 4, 6, 9));

// A point the heat does not reach, with the initial temperature 0 °C, where
// the rise no window prints is the least: the proof still ends soon, on the
// field's own least error, for every scheme that proves its top.
TEST(ProvenTopUnheated, EndsSoonAtZeroDegrees)
{
    for (const int n : {3, 4, 5, 6, 9, 10}) {
        SCOPED_TRACE("scheme " + std::to_string(n));
        SchemeData block = data_sets(n).front().block;
        const DataDialog* dialog = find_data_dialog(n);
        for (const DataValue& value : dialog->values) {
            if (value.quantity == Quantity::temperature) set_member(block, value.member, 0.0);
            if (value.quantity == Quantity::speed) set_member(block, value.member, 100.0);
        }
        // Scheme 4's plates are as wide as the point lies aside.
        if (Ppr4Data* plates = std::get_if<Ppr4Data>(&block); plates != nullptr) plates->width_2 = 100;
        ASSERT_TRUE(install(n, block));
        ASSERT_EQ(current_model.initial_temperature(), 0.0);
        int one_body = 0;
        double ymin = 0, ymax = 0;
        current_model.width_range(one_body, ymin, ymax);
        const CountedField counted;
        const Peak top = find_peak(ymax, 0);
        EXPECT_LT(top.T, 1e-3);
        EXPECT_LE(counted.evaluations(), 300);
    }
    current_model = {};
}

}   // namespace
