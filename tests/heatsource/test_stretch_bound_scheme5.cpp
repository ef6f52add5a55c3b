// Scheme 5's bound above the rise over a stretch of the weld, from the rises
// at the stretch's ends, holds for the field of two unlike plates: near the
// source and far behind it, aside in either plate and on the joint, without
// and with loss through the faces, slow and fast. The peak it lets the
// search prove is the field's highest top along the whole length, and the
// proof takes a bounded number of the field's values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "counted_field.h"
#include "grid_top.h"
#include "heatsource.h"
#include "installed_scheme.h"
#include "program_state.h"
#include "scheme5_joints.h"
#include "scheme_start_records.h"
#include "scheme_views.h"
#include "temperature_results.h"

namespace {

class StretchBoundScheme5 : public ::testing::Test {
protected:
    void SetUp() override { reset_program_state(); }
    void TearDown() override { current_model = {}; }
};

Ppr5Data start_with(double speed, double heat_transfer)
{
    Ppr5Data p = ppr5_dialog_start;
    p.speed = speed;
    p.heat_transfer = heat_transfer;
    return p;
}

Ppr5Data start_conducting(double lambda1, double lambda2)
{
    Ppr5Data p = ppr5_dialog_start;
    p.conductivity_1 = lambda1;
    p.conductivity_2 = lambda2;
    return p;
}

// Steel beside copper twice as thick, 0.5 cm into the steel: the heat that
// runs ahead through the copper puts the top 0.38 cm behind the source,
// 56 °C above the field next to it. Ten times thicker copper at 0.02 cm/s,
// both losing heat: the field lies within 0.13 °C of its top, 0.047 cm
// behind the source, all the way up to the source.
Ppr5Data thicker_slower_losing(Ppr5Data p)
{
    p.thickness_2 = 10;
    p.speed = 0.02;
    p.heat_transfer = 0.002;
    return p;
}

Ppr5Data losing(Ppr5Data p, double heat_transfer)
{
    p.heat_transfer = heat_transfer;
    return p;
}

struct DataSet {
    const char* name;
    Ppr5Data block;
    std::vector<double> ys;   // points aside, in plate 1 (y < 0) and plate 2
};

const DataSet data_sets[] = {
    {"the dialog's start", ppr5_dialog_start, {-3, -0.3, -0.02, 0, 0.02, 0.3, 3, 20}},
    {"start, strong loss α 0.05", start_with(0.2, 0.05), {-2, -0.1, 0.1, 2}},
    {"start, slight loss α 0.0005", start_with(0.2, 0.0005), {-5, -0.3, 0.3, 5}},
    {"start, fast 5 cm/s", start_with(5, 0), {-1, -0.05, 0.05, 1}},
    {"start, slow 0.005 cm/s", start_with(0.005, 0.001), {-2, 0.5, 10}},
    {"titanium, 92.7 kW at 0.25 cm/s", titanium_plates, {-40, -2, 2, 40}},
    {"steel to copper", steel_to_copper, {-3, -0.3, 0.3, 3, 10}},
    {"steel to copper, losing heat", losing(steel_to_copper, 0.01), {-3, -0.3, 0.3, 3}},
    {"steel beside copper", steel_beside_copper, {-0.5, -5, 0.5}},
    {"steel beside thicker copper", thicker_slower_losing(steel_beside_copper), {-0.5, 0.5}},
    {"the dialog's ends: λ1 0.0001, λ2 100", start_conducting(0.0001, 100), {-1, 1, 10}},
    {"the dialog's ends: λ1 100, λ2 0.0001", start_conducting(100, 0.0001), {-1, 1, 10}},
    {"the dialog's ends: v 500", start_with(500, 0), {-0.3, -0.001, 0.001, 0.3}},
    {"the dialog's ends: v 0.001", start_with(0.001, 0), {-3, 3, 50}},
    {"the dialog's ends: α 100", start_with(0.2, 100), {-0.3, -0.01, 0.01, 0.3}},
};

// Stretches near the source and far behind it, short and long, and ahead.
struct Stretch {
    double xa, xb;
};
const Stretch stretches[] = {{-0.02, -0.01}, {-0.16, -0.08},   {-0.3, -0.05}, {-1.28, -0.64},       {-4, -1},
                             {-20, -10},     {-81.92, -40.96}, {-300, -100},  {-2621.44, -1310.72}, {-8000, -5242.88},
                             {0, 1},         {0.5, 100}};

// The peak search's bound on a stretch, each end's rise taken 1e-5 larger
// (the search takes 1e-4, so the test is the stricter), and a rise lost to
// rounding against T0 as a few units of its last place.
double bound_on(double xa, double xb, double y)
{
    const double T0 = current_model.initial_temperature();
    auto rise = [&](double x) {
        return rise_bound_of_value(current_model.temperature(x, y, 0), T0,
                                   {.share = 1e-5, .least = std::numeric_limits<double>::min()});
    };
    return installed_rise_bound_on_stretch({xa, rise(xa), xb, rise(xb), y, 0});
}

TEST_F(StretchBoundScheme5, HoldsOverFineSamplesOfTheField)
{
    for (const DataSet& set : data_sets) {
        SCOPED_TRACE(set.name);
        ASSERT_TRUE(install_scheme_with_data(5, set.block));
        ASSERT_TRUE(installed_field_bounds_stretches());
        const double T0 = current_model.initial_temperature();
        for (double y : set.ys) {
            for (const Stretch& s : stretches) {
                if (y == 0 && s.xa >= 0) continue;   // the source itself
                const double bound = bound_on(s.xa, s.xb, y);
                constexpr int n = 400;
                double hottest = 0;
                for (int i = 1; i < n; ++i) {
                    // Evenly, and evenly in the logarithm behind the source.
                    const double even = s.xa + (s.xb - s.xa) * i / n;
                    const double x = s.xb < 0 ? -std::exp(std::log(-s.xa) + std::log(s.xb / s.xa) * i / n) : even;
                    hottest = std::max(
                        {hottest, current_model.temperature(even, y, 0) - T0, current_model.temperature(x, y, 0) - T0});
                }
                EXPECT_GE(bound, hottest) << "y " << y << " [" << s.xa << ", " << s.xb << "]";
            }
        }
    }
}

// The bound is no more than the larger end's rise where the field only
// falls (ahead of the source), and it closes on the field as the stretch
// shrinks: over a stretch of a millionth of its distance from the source it
// is within a thousandth of its ends.
TEST_F(StretchBoundScheme5, ClosesOnTheFieldOverShortStretches)
{
    for (const DataSet& set : data_sets) {
        SCOPED_TRACE(set.name);
        ASSERT_TRUE(install_scheme_with_data(5, set.block));
        const double T0 = current_model.initial_temperature();
        for (double y : set.ys) {
            if (y == 0) continue;
            const double ra = current_model.temperature(0.5, y, 0) - T0;
            EXPECT_EQ(installed_rise_bound_on_stretch({0.5, ra, 2, 0, y, 0}), ra);
            for (double x : {-0.5, -30.0, -3000.0}) {
                const double h = 1e-6 * std::fabs(x);
                const double r1 = current_model.temperature(x - h, y, 0) - T0;
                const double r2 = current_model.temperature(x, y, 0) - T0;
                if (!(r1 > 0 && r2 > 0)) continue;
                const double bound = installed_rise_bound_on_stretch({x - h, r1, x, r2, y, 0});
                EXPECT_LE(bound, std::max(r1, r2) * (1 + 1e-3)) << "y " << y << " x " << x;
            }
        }
    }
}

struct PeakCase {
    const char* name;
    Ppr5Data block;
    double y;
};

const PeakCase peak_cases[] = {
    {"the dialog's start, 0.3 cm into plate 1", ppr5_dialog_start, -0.3},
    {"the dialog's start, 0.3 cm into plate 2", ppr5_dialog_start, 0.3},
    {"the dialog's start, 20 cm into plate 2", ppr5_dialog_start, 20},
    {"strong loss, 2 cm into plate 1", start_with(0.2, 0.05), -2},
    {"fast, 0.05 cm into plate 2", start_with(5, 0), 0.05},
    {"titanium, 40 cm aside: the top 4680 cm back", titanium_plates, 40},
    {"steel to copper, 3 cm into plate 1", steel_to_copper, -3},
    {"steel to copper, 10 cm into plate 2", steel_to_copper, 10},
    {"steel to copper losing heat, 0.3 cm into plate 1", losing(steel_to_copper, 0.01), -0.3},
    {"steel beside copper, 0.5 cm into the steel", steel_beside_copper, -0.5},
    {"steel beside thicker copper, 0.5 cm into the steel: a flat top", thicker_slower_losing(steel_beside_copper),
     -0.5},
    {"λ1 0.0001, 0.3 cm into plate 1: the top 139 cm back", start_conducting(0.0001, 0.628), -0.3},
};

TEST_F(StretchBoundScheme5, PeakIsTheHighestTopOfAFineScan)
{
    for (const PeakCase& c : peak_cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(install_scheme_with_data(5, c.block));
        const double T0 = current_model.initial_temperature();
        // The field's maximum over the whole length searched, the top within
        // [-5, 1] found on a grid 0.001 cm apart.
        const Top grid = whole_length_top([&](double x) { return current_model.temperature(x, c.y, 0); }, -5, 1, 0.001);
        long values = 0;
        Peak top;
        {
            const CountedField counted;
            top = find_peak(c.y, 0);
            values = counted.evaluations();
        }
        const double rise = grid.T - T0;
        EXPECT_FALSE(top.beyond_search);
        EXPECT_GE(top.T, grid.T - 1e-3 * rise);
        EXPECT_LE(top.T, grid.T + 1e-6 * rise);
        EXPECT_NEAR(top.x, grid.x, 0.01 * std::fabs(grid.x) + 0.01);
        // The walk to the top, the proof's 25 places and its halvings.
        EXPECT_LE(values, 700);
        RecordProperty(c.name, static_cast<int>(values));
        std::printf("%s: %ld values, top %.6g at %.6g\n", c.name, values, top.T, top.x);
    }
}

}   // namespace
