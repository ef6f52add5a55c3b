// Tops of the field far behind the source: thin plates, slow diffusivity and
// large heat inputs put the peak at a point aside the weld hundreds of
// centimetres back. The peak, the thermal cycle's top and the cooling
// time's verdict all take that top, and none of them a search bound.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "cooling_reports.h"
#include "heatsource.h"
#include "program_state.h"
#include "scheme_views.h"
#include "temperature_results.h"

namespace {

class PeakFarBehind : public ::testing::Test {
protected:
    void SetUp() override { reset_program_state(); }
    void TearDown() override { current_model = {}; }
};

struct FarCase {
    const char* name;
    int scheme;
    SchemeData block;   // what the scheme's data dialog hands it
    double y;
    double T_peak, x_peak;   // the top of the field along the weld at (y, 0)
    CoolingStatus t85;   // the cooling time from 800 to 500 °C
    CycleStatus cycle;
};

// Titanium (λ 0.17, cρ 0.56·4.51 or 0.52·4.5). The first two were
// judged by the field 100 cm behind the source: 795.4 °C, "peak below"
// 800 °C, and 1182 °C; the third's top lies below 800 °C far behind (the
// field 100 cm behind is 430 °C).
const FarCase far_cases[] = {
    {"two titanium plates 0.169 cm, 4248 W at 1.05 cm/s, preheat 292 °C", 5,
     Ppr5Data{.conductivity_1 = 0.17,
              .conductivity_2 = 0.17,
              .specific_heat_1 = 0.56,
              .specific_heat_2 = 0.56,
              .density_1 = 4.51,
              .density_2 = 4.51,
              .initial_temperature = 292,
              .speed = 1.05,
              .thickness_1 = 0.169,
              .thickness_2 = 0.169,
              .heat_transfer = 0,
              .power = 4248},
     4.358, 818.17, -148.2, CoolingStatus::reached, CycleStatus::not_cooled},
    {"titanium foil 0.0317 cm, 52 kW at 1.65 cm/s", 1,
     Ppr1Data{.conductivity = 0.17,
              .specific_heat = 0.52,
              .density = 4.5,
              .initial_temperature = 20,
              .speed = 1.65,
              .thickness = 0.0317,
              .heat_transfer = 0.0002,
              .power = 52000},
     7.93, 3854.68, -262.8, CoolingStatus::reached, CycleStatus::computed},
    {"titanium foil 0.0317 cm, 30 kW at 1.65 cm/s, faces losing heat", 1,
     Ppr1Data{.conductivity = 0.17,
              .specific_heat = 0.52,
              .density = 4.5,
              .initial_temperature = 20,
              .speed = 1.65,
              .thickness = 0.0317,
              .heat_transfer = 0.0005,
              .power = 30000},
     7.93, 795.717, -180.7, CoolingStatus::peak_below, CycleStatus::computed},
};

// The table: the top where the field has it (no hotter value anywhere along
// the weld out to the end of the search), the cooling time's verdict from
// it, and the thermal cycle's top the same top, no sample above it.
TEST_F(PeakFarBehind, PeakCycleTopAndVerdictAgree)
{
    for (const FarCase& c : far_cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(install_scheme(c.scheme));
        current_model.set_data(c.block);
        current_model.prepare();
        const Peak top = find_peak(c.y, 0);
        EXPECT_FALSE(top.beyond_search);
        EXPECT_NEAR(top.T, c.T_peak, 0.01);
        EXPECT_NEAR(top.x, c.x_peak, 1);
        // The search's own length ends at -100: the top lies behind it.
        EXPECT_LT(current_model.temperature(-100, c.y, 0), top.T - 20);
        for (double x = 100; x >= -8000; x -= 20) EXPECT_LE(current_model.temperature(x, c.y, 0), top.T + 1e-3) << x;
        for (double dx : {-0.05, 0.05}) EXPECT_LE(current_model.temperature(top.x + dx, c.y, 0), top.T + 1e-3);

        const CoolingTime t = cooling_time_at_point(c.y, 0, 800, 500);
        EXPECT_EQ(t.status, c.t85);
        if (t.status == CoolingStatus::peak_below) {
            EXPECT_NEAR(t.t_max, top.T, 0.01);
        }
        if (t.reached()) {
            EXPECT_LT(t.x_from, top.x);
            EXPECT_NEAR(current_model.temperature(t.x_from, c.y, 0), 800, 0.01);
        }

        const ThermalCycle cycle = thermal_cycle_at({.y = c.y, .z = 0}, 50, nullptr);
        EXPECT_EQ(cycle.status, c.cycle);
        EXPECT_NEAR(cycle.T_peak, top.T, 0.01);
        for (double T : cycle.temp) EXPECT_LE(T, cycle.T_peak);
        if (cycle.status == CycleStatus::computed) {
            const double hottest = *std::max_element(cycle.temp.begin(), cycle.temp.end());
            EXPECT_EQ(hottest, std::min(cycle.T_peak, cycle_clip_temperature));
        }
    }
}

// A field still rising where the search ends (8000 cm behind the source) has
// no top the program can find: the peak says so, and neither the cooling
// time nor the thermal cycle gives a verdict from the value there. The thin
// plate at 0.3 cm/s, 70 cm aside: the heat arrives some 12,000 cm back.
TEST_F(PeakFarBehind, AFieldStillRisingAtTheEndOfTheSearchHasNoTop)
{
    ASSERT_TRUE(install_scheme(1));
    current_model.prepare();
    current_model.set_regime(0.3, current_model.power(), current_model.initial_temperature(),
                             current_model.thickness());
    current_model.prepare();
    const double y = 70;
    ASSERT_GT(current_model.temperature(-8000, y, 0), current_model.temperature(-7000, y, 0));
    const Peak top = find_peak(y, 0);
    EXPECT_TRUE(top.beyond_search);
    EXPECT_EQ(top.x, -8000);

    const CoolingTime t = cooling_time_at_point(y, 0, 800, 500);
    EXPECT_EQ(t.status, CoolingStatus::peak_beyond_search);
    EXPECT_EQ(cooling_failure_text(t, y, 0),
              "The point (y=70 z=0 [cm]) is still heating 8000 cm behind the source, at 22.0192 [C deg.]: its "
              "peak lies beyond the search");
    SweepGaps gaps(3);
    gaps.leave_out(t);
    EXPECT_EQ(gaps.note(), "Not plotted: peak beyond 8000 cm behind the source at 1 of 3 points");

    const ThermalCycle cycle = thermal_cycle_at({.y = y, .z = 0}, 50, nullptr);
    EXPECT_EQ(cycle.status, CycleStatus::top_beyond_search);
    EXPECT_TRUE(cycle.temp.empty());

    // Nor is an isotherm of the section along the weld 70 cm aside said to
    // lie above a peak: the search ended.
    std::vector<double> H(82), V(82);
    IsothermTrace trace;
    EXPECT_EQ(trace_isotherm_xz(300, y, H.data(), V.data(), 40, trace), isotherm_search_ended);
    EXPECT_EQ(trace.search_end.at, -8000);
}

// A field exactly flat all the way, to the last bit, has shown no heat
// within the search: whether the heat reaches the point further back, or
// not at all (a made-up field the heat never reaches along the line), the
// search cannot tell, and no top is claimed.
TEST_F(PeakFarBehind, AFieldFlatAllTheWayShowsNoTop)
{
    current_model = HeatSourceModel{};
    current_model.temperature = [](double, double y, double) { return std::fabs(y) < 1 ? 500.0 : 20.0; };
    const Peak top = find_peak(5, 0);
    EXPECT_TRUE(top.beyond_search);
    EXPECT_EQ(top.T, 20);
    EXPECT_EQ(top.x, -8000);
}

// A 6 µm steel foil at 50 cm/s: 60 cm aside the line source's top lies
// where |x| = u0·y² (u0 = v/2a, the far form e^(-u0·y²/2|x|)/√|x| of
// e^(-u0·x)·K0(u0·r)), some 15 km behind the source, and 8000 cm behind it
// the rise is below the last bit of 20 °C. The point was "never heated";
// it is reached, if at all, beyond the search.
TEST_F(PeakFarBehind, HeatArrivingBeyondTheSearchIsNotANeverHeatedPoint)
{
    ASSERT_TRUE(install_scheme(1));
    const Ppr1Data block{.conductivity = 0.3,
                         .specific_heat = 0.628,
                         .density = 7.8,
                         .initial_temperature = 20,
                         .speed = 50,
                         .thickness = 0.0006,
                         .heat_transfer = 0,
                         .power = 4500};
    current_model.set_data(block);
    current_model.prepare();
    const double y = 60, u0 = 50 / (2 * 0.3 / (0.628 * 7.8));
    ASSERT_GT(u0 * y * y, 8000 * 100);
    ASSERT_EQ(current_model.temperature(-8000, y, 0), 20);

    const Peak top = find_peak(y, 0);
    EXPECT_TRUE(top.beyond_search);
    const CoolingTime t = cooling_time_at_point(y, 0, 800, 500);
    EXPECT_EQ(t.status, CoolingStatus::peak_beyond_search);
    EXPECT_EQ(cooling_failure_text(t, y, 0),
              "The point (y=60 z=0 [cm]) is still at the initial 20 [C deg.] 8000 cm behind the source: the heat "
              "reaches it, if at all, beyond the search");
    const ThermalCycle cycle = thermal_cycle_at({.y = y, .z = 0}, 50, nullptr);
    EXPECT_EQ(cycle.status, CycleStatus::top_beyond_search);
    EXPECT_TRUE(cycle.temp.empty());
}

}   // namespace
