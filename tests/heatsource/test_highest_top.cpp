// The peak at a point is the highest top of the field along the weld: a
// field with two tops gives the higher, wherever along the searched length
// it lies, and a top just short of the rear end of the search is a top, not
// a field still rising there. Each case holds the search against the
// field's own maximum on a fine grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "heatsource.h"
#include "program_state.h"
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
    {"scheme 10, steel, 3.26 cm/s, k 5.49, 67.6 kW", 10,
     Ppr15Data{.conductivity = 0.3,
               .specific_heat = 0.628,
               .density = 7.8,
               .initial_temperature = 20,
               .speed = 3.26,
               .concentration = 5.49,
               .power = 67600},
     0.748, -5, 1, 0.001, 2572.27, -0.336, 2269.92, CoolingStatus::reached},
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
    {"scheme 5, two titanium plates 0.33 cm, 92.7 kW at 0.25 cm/s", 5,
     Ppr5Data{.conductivity_1 = 0.1,
              .conductivity_2 = 0.1,
              .specific_heat_1 = 0.52,
              .specific_heat_2 = 0.52,
              .density_1 = 4.5,
              .density_2 = 4.5,
              .initial_temperature = 20,
              .speed = 0.25,
              .thickness_1 = 0.33,
              .thickness_2 = 0.33,
              .heat_transfer = 0,
              .power = 92700},
     40, -6000, -3000, 2, 2924.72, -4680, 0, CoolingStatus::not_cooled},
};

TEST_F(HighestTop, IsTheFieldsMaximumAlongTheWeld)
{
    for (const TopCase& c : top_cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(install_scheme(c.scheme));
        current_model.set_data(c.block);
        current_model.prepare();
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
