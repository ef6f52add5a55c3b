// The peak at a point is the highest top of the field along the weld: a
// field with two tops gives the higher, wherever along the searched length
// it lies, and a top just short of the rear end of the search is a top, not
// a field still rising there. Each case holds the search against the
// field's own maximum on a fine grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "heatsource.h"
#include "installed_scheme.h"
#include "named_plates.h"
#include "program_state.h"
#include "scheme5_joints.h"
#include "scheme_start_records.h"
#include "scheme_views.h"
#include "temperature_results.h"

namespace {

class HighestTop : public ::testing::Test {
protected:
    void SetUp() override { reset_program_state(); }
    void TearDown() override { current_model = {}; }
};

struct TopCase {
    const char* name;
    int scheme;
    SchemeData block;   // what the scheme's data dialog hands it
    double y;
    double from, to, step;   // the fine grid that holds the top (cm)
    double T_peak, x_peak;   // the top, as the grid finds it
    double T_lower;   // a lower top elsewhere along the weld (0: none)
    CoolingStatus t85;   // the cooling time from 800 to 500 °C
};

// Scheme 10 at high speed: a normal-circular source of k 5.49 1/cm² on
// steel at 3.26 cm/s, 0.748 cm aside, rises to its top a third of a
// centimetre behind the source, dips and rises again 2.7 cm back; the peak
// search alone followed the second. Schemes 1 and 3 on a 0.3 cm plate at
// 0.25 cm/s, 60 cm aside: the top lies 7347 cm behind the source, where the
// field 8000 cm back is hotter than 6400 cm back. Scheme 5, two titanium
// plates 0.33 cm thick, 40 cm aside: the heat arrives 4680 cm back; the
// field near the source is exactly the initial temperature.
const TopCase top_cases[] = {
    {"scheme 10, steel, 3.26 cm/s, k 5.49, 67.6 kW", 10, fast_weld_with_two_tops, 0.748, -5, 1, 0.001, 2572.27, -0.336,
     2269.92, CoolingStatus::reached},
    {"scheme 1, 0.3 cm plate, 45 kW at 0.25 cm/s", 1,
     Ppr1Data{.conductivity = 0.3,
              .specific_heat = 0.628,
              .density = 7.8,
              .initial_temperature = 20,
              .speed = 0.25,
              .thickness = 0.3,
              .heat_transfer = 0,
              .power = 45000},
     60, -8000, -6000, 0.5, 513.971, -7346.8, 0, CoolingStatus::peak_below},
    {"scheme 3, 0.3 cm plate of one layer, 45 kW at 0.25 cm/s", 3,
     Ppr3Data{.conductivity = 0.3,
              .specific_heat = 0.628,
              .density = 7.8,
              .initial_temperature = 20,
              .speed = 0.25,
              .thickness = 0.3,
              .heat_transfer = 0,
              .layer_resistance = 0,
              .layer_thickness = 0.3,
              .power = 45000},
     60, -8000, -6000, 0.5, 513.971, -7346.8, 0, CoolingStatus::peak_below},
    {"scheme 5, two titanium plates 0.33 cm, 92.7 kW at 0.25 cm/s", 5, titanium_plates, 40, -6000, -3000, 2, 2924.72,
     -4680, 0, CoolingStatus::not_cooled},
};

TEST_F(HighestTop, IsTheFieldsMaximumAlongTheWeld)
{
    for (const TopCase& c : top_cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(install_scheme_with_data(c.scheme, c.block));
        double grid_T = -HUGE_VAL, grid_x = 0;
        for (double x = c.from; x <= c.to; x += c.step) {
            const double T = current_model.temperature(x, c.y, 0);
            if (T > grid_T) {
                grid_T = T;
                grid_x = x;
            }
        }
        EXPECT_NEAR(grid_T, c.T_peak, 0.01);
        EXPECT_NEAR(grid_x, c.x_peak, 2 * c.step + 0.001 * std::fabs(c.x_peak));

        const Peak top = find_peak(c.y, 0);
        EXPECT_FALSE(top.beyond_search);
        EXPECT_GE(top.T, grid_T - 1e-3);
        EXPECT_NEAR(top.x, grid_x, 2 * c.step + 0.001 * std::fabs(c.x_peak));
        // Nothing along the weld is hotter.
        for (double x = 100; x >= -8000; x -= 10) EXPECT_LE(current_model.temperature(x, c.y, 0), top.T + 1e-3) << x;
        if (c.T_lower > 0) {
            // The lower top is there too: the field dips between the two.
            double lower = -HUGE_VAL;
            for (double x = -2; x >= c.from; x -= c.step) lower = std::max(lower, current_model.temperature(x, c.y, 0));
            EXPECT_NEAR(lower, c.T_lower, 0.01);
        }

        const CoolingTime t = cooling_time_at_point(c.y, 0, 800, 500);
        EXPECT_EQ(t.status, c.t85);
        if (t.status == CoolingStatus::peak_below) {
            EXPECT_NEAR(t.t_max, top.T, 0.01);
        }

        const ThermalCycle cycle = thermal_cycle_at({.y = c.y, .z = 0}, 50, nullptr);
        EXPECT_NE(cycle.status, CycleStatus::top_beyond_search);
        EXPECT_NEAR(cycle.T_peak, top.T, 1e-9);
    }
}

}   // namespace

namespace {

// A scheme's block, or its start block with a regime (v, q, thickness) set.
struct OneTopCase {
    const char* name;
    int scheme;
    std::optional<SchemeData> block;   // none: the start block with the regime
    double v = 0, q = 0, thickness = -1;
};

// Schemes 1 and 2, whose field has one top along the weld (the others
// scan for a second top whatever the data, and are held against the scan
// here all the same), at slow and fast
// welds, thin and thick plates, with and without the faces' loss and a
// resistive surface layer, two metals far apart: steel with copper, and a
// slow weld of thin sheet.
const OneTopCase one_top_cases[] = {
    {"scheme 1, steel 0.3 cm losing heat, 45 kW at 0.25 cm/s", 1,
     Ppr1Data{.conductivity = 0.3,
              .specific_heat = 0.628,
              .density = 7.8,
              .initial_temperature = 20,
              .speed = 0.25,
              .thickness = 0.3,
              .heat_transfer = 0.003,
              .power = 45000}},
    {"scheme 1, copper foil 0.02 cm, 800 W at 5 cm/s", 1,
     Ppr1Data{.conductivity = 3.93,
              .specific_heat = 0.385,
              .density = 8.9,
              .initial_temperature = 20,
              .speed = 5,
              .thickness = 0.02,
              .heat_transfer = 0.01,
              .power = 800}},
    {"scheme 1, foil 0.05 cm losing 100 W/(cm²·°C), 30 kW at 100 cm/s", 1, foil_losing_strongly},
    {"scheme 1, foil 0.05 cm losing 2 W/(cm²·°C), 30 kW at 0.3 cm/s", 1,
     Ppr1Data{.conductivity = 0.4,
              .specific_heat = 0.65,
              .density = 7.85,
              .initial_temperature = 20,
              .speed = 0.3,
              .thickness = 0.05,
              .heat_transfer = 2,
              .power = 30000}},
    {"scheme 1, start, α 100 at 500 cm/s", 1,
     changed(ppr1_dialog_start, {{&Ppr1Data::heat_transfer, 100.0}, {&Ppr1Data::speed, 500.0}})},
    {"scheme 1, start, a 1 µm foil losing 100 W/(cm²·°C)", 1,
     changed(ppr1_dialog_start, {{&Ppr1Data::heat_transfer, 100.0}, {&Ppr1Data::thickness, 0.0001}})},
    {"scheme 2, copper, 1210 W at 0.161 cm/s", 2,
     Ppr2Data{.conductivity = 3.93,
              .specific_heat = 0.385,
              .density = 8.9,
              .initial_temperature = 20,
              .speed = 0.161,
              .layer_thickness = 5,
              .layer_resistance = 0,
              .power = 1210}},
    {"scheme 2, steel under a resistive layer, 50 kW at 3 cm/s", 2,
     Ppr2Data{.conductivity = 0.3,
              .specific_heat = 0.628,
              .density = 7.8,
              .initial_temperature = 20,
              .speed = 3,
              .layer_thickness = 0.5,
              .layer_resistance = 2,
              .power = 50000}},
    {"scheme 3, copper 10.7 cm", 3,
     Ppr3Data{.conductivity = 3.93,
              .specific_heat = 0.385,
              .density = 8.9,
              .initial_temperature = 20,
              .speed = 0.161,
              .thickness = 10.7,
              .heat_transfer = 0,
              .layer_resistance = 0,
              .layer_thickness = 1,
              .power = 1210}},
    {"scheme 3, start, 11.2 cm at 29.4 cm/s", 3, std::nullopt, 29.3871, 3313.46, 11.1966},
    {"scheme 3, start, foil 0.02 cm at 0.01 cm/s", 3, std::nullopt, 0.01, 300, 0.02},
    {"scheme 4, start, 0.5 cm at 2 cm/s", 4, std::nullopt, 2, 20000, 0.5},
    {"scheme 5, steel with copper 0.5 and 1 cm, 3 kW at 0.5 cm/s", 5,
     Ppr5Data{.conductivity_1 = 0.3,
              .conductivity_2 = 3.93,
              .specific_heat_1 = 0.628,
              .specific_heat_2 = 0.385,
              .density_1 = 7.8,
              .density_2 = 8.9,
              .initial_temperature = 20,
              .speed = 0.5,
              .thickness_1 = 0.5,
              .thickness_2 = 1,
              .heat_transfer = 0,
              .power = 3000}},
    {"scheme 5, slow weld of sheet 0.03 cm", 5,
     changed(ppr5_dialog_start,
             {{&Ppr5Data::conductivity_1, 0.68},
              {&Ppr5Data::speed, 0.0057},
              {&Ppr5Data::thickness_1, 0.03},
              {&Ppr5Data::power, 1460}})},
    {"scheme 6, start, 10 cm/s", 6, std::nullopt, 10, 20000, -1},
    {"scheme 9, start, 0.02 cm/s", 9, std::nullopt, 0.02, 2000, -1},
};

// The peak search's top is the field's highest, found without the scan over
// the whole length where the scheme has the argument for it: held against the scan from the weld line to points
// whose top lies kilometres back, into the body and on the far side of a
// joint, and at points the heat reaches only beyond the search (where the
// walk back may turn on the rounding of the sums at the initial temperature,
// 8 cm down the 11.2 cm plate: the scan's verdict stands). The same top
// within 1e-6 of its rise, the same verdict, and the cooling time's top at
// a point that stays below the interval.
TEST_F(HighestTop, OfAFieldWithOneTopIsFoundWithoutTheScan)
{
    for (const OneTopCase& c : one_top_cases) {
        SCOPED_TRACE(c.name);
        reset_program_state();
        ASSERT_TRUE(install_scheme(c.scheme));
        if (c.block) {
            current_model.set_data(*c.block);
        } else {
            current_model.set_regime(c.v, c.q, 20, c.thickness);
        }
        current_model.prepare();
        double zmin = 0, zmax = 0;
        current_model.depth_range(0, zmin, zmax);
        for (const double y : {0.0, 0.01, 0.1, -0.5, 2.0, -10.0, 60.0, 300.0})
            for (const double z : {0.0, 0.3, 2.0, 7.88589}) {
                if (z > zmax) continue;
                SCOPED_TRACE(testing::Message() << "y " << y << " z " << z);
                const Peak fast = find_peak(y, z);
                const Peak scanned = find_peak_scanning_whole_length(y, z);
                EXPECT_EQ(fast.beyond_search, scanned.beyond_search);
                EXPECT_NEAR(fast.T, scanned.T, 1e-6 * std::fabs(scanned.T - 20) + 1e-12);
                EXPECT_NEAR(fast.x, scanned.x, 1e-3 * (1 + std::fabs(scanned.x)));
                const CoolingTime t = cooling_time_at_point(y, z, 800, 500);
                if (t.status == CoolingStatus::peak_below) {
                    EXPECT_NEAR(t.t_max, scanned.T, 1e-6 * std::fabs(scanned.T - 20) + 1e-3);
                }
            }
    }
}

}   // namespace
