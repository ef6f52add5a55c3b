// The peak at a point is the field's own highest top at data the dialogs
// take where the search used to report less: a deep point beside scheme 9's
// line, heated first by the line's weak deep part and later by its strong
// part near the surface; scheme 4's narrow plates, which overshoot the bar's
// plateau and rise again far back; and scheme 1's plates losing heat
// strongly through their faces, whose top lies a millimetre behind the
// source where five samples a metre apart all read the cold plate. Each is
// held against the field's maximum on a fine grid (and scheme 1 against its
// closed form), and so is the cooling-rate verdict.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "changed_record.h"
#include "grid_top.h"
#include "haz_zone.h"
#include "heatsource.h"
#include "installed_scheme.h"
#include "named_plates.h"
#include "program_state.h"
#include "scheme_start_records.h"
#include "scheme_views.h"
#include "temperature_results.h"

namespace {

class PeakSound : public ::testing::Test {
protected:
    void SetUp() override { reset_program_state(); }
    void TearDown() override { current_model = {}; }
};

// The installed field's maximum along the weld at (y, z) over the whole
// length searched, the top within [from, to].
Top installed_grid_top(double y, double z, double from, double to, double step)
{
    return whole_length_top([&](double x) { return current_model.temperature(x, y, z); }, from, to, step);
}

struct TableCase {
    const char* name;
    int scheme;
    SchemeData block;
    double y, z;
    double from, to, step;   // the grid that holds the highest top
    double T_top, x_top;   // the field's highest top, computed apart
    double t85;   // the cooling time from 800 to 500 °C (0: not reached)
};

const Ppr14Data scheme9_steel{.conductivity = 0.3,
                              .specific_heat = 0.628,
                              .density = 7.8,
                              .initial_temperature = 20,
                              .speed = 3,
                              .concentration = 3,
                              .power = 30000};

// A narrow plate of scheme 4 whose field overshoots the bar's plateau and
// rises again far back.
const Ppr4Data scheme4_narrow_plate{.conductivity = 0.1835,
                                    .specific_heat = 0.6171,
                                    .density = 7.434,
                                    .initial_temperature = 20,
                                    .speed = 2.905,
                                    .thickness = 1.234,
                                    .heat_transfer = 0.0008,
                                    .width_1 = 0.4355,
                                    .width_2 = 0.252,
                                    .power = 7400};

// The foil at 30 cm/s losing 20 W/(cm²·°C) through its faces.
const Ppr1Data scheme1_foil_losing_less =
    changed(foil_losing_strongly, {{&Ppr1Data::speed, 30}, {&Ppr1Data::heat_transfer, 20}});

const TableCase table_cases[] = {
    {"scheme 9, v 3, k 3, 30 kW", 9, scheme9_steel, 0.04657, 1, -20, 2, 0.002, 988.6, -0.071, 5.28},
    {"scheme 9, v 3, k 1, 67 kW", 9,
     changed(scheme9_steel, {{&Ppr14Data::concentration, 1}, {&Ppr14Data::power, 67000}}), 0.07276, 1.75, -20, 2, 0.002,
     801.1, 0, -1},
    {"scheme 9, v 0.3, k 0.3, 30 kW", 9,
     changed(scheme9_steel,
             {{&Ppr14Data::conductivity, 0.1}, {&Ppr14Data::speed, 0.3}, {&Ppr14Data::concentration, 0.3}}),
     0.1421, 3.25, -40, 2, 0.004, 857.6, 0, -1},
    {"scheme 4, narrow plate, 7.4 kW", 4, scheme4_narrow_plate, -0.13, 0, -60, 2, 0.002, 848.8, -0.63, 1097},
    {"scheme 1, v 100, α 100", 1, foil_losing_strongly, 0.02, 0, -1, 0.2, 0.00005, 4721.7, -0.0998, -1},
    {"scheme 1, v 30, α 20", 1, scheme1_foil_losing_less, 0.07, 0, -2, 0.2, 0.0001, 1761.8, 0, -1},
};

// Scheme 1's closed form with the library's Bessel function.
double scheme1_closed_form(const Ppr1Data& d, double x, double y)
{
    const double a = d.conductivity / (d.specific_heat * d.density);
    const double b = d.speed / (2 * a);
    const double m = std::sqrt(b * b + 2 * d.heat_transfer / (d.conductivity * d.thickness));
    const double rho = std::hypot(x, y);
    return d.initial_temperature +
        d.power / (2 * M_PI * d.conductivity * d.thickness) * std::exp(-b * x) * std::cyl_bessel_k(0.0, m * rho);
}

TEST_F(PeakSound, IsTheFieldsHighestTopAtTheTablesData)
{
    for (const TableCase& c : table_cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(install_scheme_with_data(c.scheme, c.block));
        const Top grid = installed_grid_top(c.y, c.z, c.from, c.to, c.step);
        const double rise = grid.T - 20;
        EXPECT_NEAR(grid.T, c.T_top, 0.002 * rise);
        if (c.x_top != 0) {
            EXPECT_NEAR(grid.x, c.x_top, 0.01 * std::fabs(c.x_top) + 2 * c.step);
        }
        for (const Peak& top : {find_peak(c.y, c.z), find_peak_scanning_whole_length(c.y, c.z)}) {
            EXPECT_FALSE(top.beyond_search);
            EXPECT_GE(top.T, grid.T - 1e-3 * rise);
            EXPECT_LE(top.T, grid.T + 1e-3 * rise);
        }
        if (c.scheme == 1) {
            const Ppr1Data& d = std::get<Ppr1Data>(c.block);
            const Top exact = grid_top([&](double x) { return scheme1_closed_form(d, x, c.y); }, c.from, c.to, c.step);
            EXPECT_NEAR(find_peak(c.y, c.z).T, exact.T, 1e-3 * (exact.T - 20));
        }
        const CoolingRate r = cooling_rate_at_point(c.y, c.z, 800, 500);
        EXPECT_EQ(r.status, grid.T >= 800 ? CoolingStatus::reached : CoolingStatus::peak_below);
        if (c.t85 > 0) {
            EXPECT_NEAR(r.time, c.t85, 0.01 * c.t85);
        }
    }
}

// The HAZ zone's edges are where the peak falls to 700 °C: on the foil at
// 30 cm/s losing 20 W/(cm²·°C) through its faces they lie where the field's
// own top (scheme 1's closed form) falls to it, ±0.088 cm, not where a
// search stopped short of the top puts them (±0.065 cm).
TEST_F(PeakSound, ZoneOfAPlateLosingHeatStronglyEndsWhereItsTopFallsTo700)
{
    const Ppr1Data& plate = scheme1_foil_losing_less;
    ASSERT_TRUE(install_scheme_with_data(1, plate));
    const HazZone zone = find_haz_zone(0);
    ASSERT_TRUE(zone.found());
    auto top_at = [&](double y) {
        return grid_top([&](double x) { return scheme1_closed_form(plate, x, y); }, -2, 0.2, 0.0001).T;
    };
    // The closed form's edge by bisection.
    double hot = 0.01, cold = 1;
    while (cold - hot > 1e-6) {
        const double mid = 0.5 * (hot + cold);
        (top_at(mid) > haz_edge_temperature ? hot : cold) = mid;
    }
    EXPECT_NEAR(hot, 0.088, 0.0005);
    EXPECT_NEAR(zone.y2, hot, 0.01 * hot);
    EXPECT_NEAR(-zone.y1, hot, 0.01 * hot);
}

// Scheme 4's narrowest plate, its flow far from the weld still rising at
// the rear end of the search: its top lies beyond it, and no window shows
// the value a walk back stopped at.
TEST_F(PeakSound, OfANarrowPlateStillRisingAtTheEndIsBeyondTheSearch)
{
    ASSERT_TRUE(install_scheme_with_data(4,
                                         Ppr4Data{.conductivity = 0.1029,
                                                  .specific_heat = 0.5232,
                                                  .density = 4.5,
                                                  .initial_temperature = 188.05,
                                                  .speed = 0.1295,
                                                  .thickness = 0.3305,
                                                  .heat_transfer = 0,
                                                  .width_1 = 28.08,
                                                  .width_2 = 53.21,
                                                  .power = 65279}));
    const double end = current_model.temperature(-rear_search_length, 20, 0);
    EXPECT_GT(end, current_model.temperature(-rear_search_length + 100, 20, 0));
    const Peak top = find_peak(20, 0);
    EXPECT_TRUE(top.beyond_search);
    EXPECT_GE(top.T, end - 1e-9 * end);
    // Hotter than the interval long before the end, it never cools to 500 °C
    // within the search.
    EXPECT_EQ(cooling_rate_at_point(20, 0, 800, 500).status, CoolingStatus::not_cooled);
}

// A grid of points beside and below scheme 9's line, and across scheme 4's
// narrow plate and down its thickness: every peak is the grid's highest,
// and the cooling-rate verdict is the grid's.
struct GridCase {
    const char* name;
    int scheme;
    SchemeData block;
    std::vector<double> ys, zs;
    double from, to, step;
};

TEST_F(PeakSound, IsTheHighestTopNearScheme9sLineAndAcrossANarrowPlate)
{
    const GridCase grids[] = {
        {"scheme 9 near its line",
         9,
         scheme9_steel,
         {0.01, 0.03, 0.05, 0.08, 0.12},
         {0.25, 0.5, 1, 1.5, 2.5},
         -20,
         2,
         0.005},
        {"scheme 4, narrow plate", 4, scheme4_narrow_plate, {-0.4, -0.13, 0, 0.1, 0.24}, {0, 0.6, 1.2}, -60, 2, 0.005},
    };
    for (const GridCase& g : grids) {
        SCOPED_TRACE(g.name);
        ASSERT_TRUE(install_scheme_with_data(g.scheme, g.block));
        for (const double y : g.ys)
            for (const double z : g.zs) {
                SCOPED_TRACE(testing::Message() << "y " << y << " z " << z);
                const Top grid = installed_grid_top(y, z, g.from, g.to, g.step);
                const Peak top = find_peak(y, z);
                ASSERT_FALSE(top.beyond_search);
                const double rise = grid.T - 20;
                EXPECT_GE(top.T, grid.T - 1e-3 * rise);
                EXPECT_LE(top.T, grid.T + 1e-3 * rise);
                const CoolingRate r = cooling_rate_at_point(y, z, 800, 500);
                if (std::fabs(grid.T - 800) > 1) {
                    EXPECT_EQ(r.status, grid.T > 800 ? CoolingStatus::reached : CoolingStatus::peak_below);
                }
            }
    }
}

// A plate losing a little heat through its faces, 200 to 600 cm from the
// weld: its rise over the whole search stays far below the last digit any
// window prints. It is never heated within the search, not a point whose
// top lies beyond it.
TEST_F(PeakSound, ThatNoPrintedDigitShowsIsNeverHeated)
{
    Ppr1Data plate = foil_losing_strongly;
    plate.speed = 0.5;
    plate.heat_transfer = 0.005;
    plate.thickness = 1;
    ASSERT_TRUE(install_scheme_with_data(1, plate));
    for (const double y : {200.0, 400.0, 600.0}) {
        SCOPED_TRACE(y);
        const Peak top = find_peak(y, 0);
        EXPECT_FALSE(top.beyond_search);
        EXPECT_LT(top.T - 20, 1e-5);
        EXPECT_EQ(cooling_rate_at_point(y, 0, 800, 500).status, CoolingStatus::peak_below);
        EXPECT_EQ(thermal_cycle_at({.y = y, .z = 0}, 50, nullptr).status, CycleStatus::never_heated);
    }
}

// The lemma scheme 1's proof of one top rests on: K1(s)/K0(s) > 1 + 1/(2s + 1)
// for every s > 0, held here from the weld line's neighbourhood to far
// behind the source, where the two come within 1/(8s²) of each other.
TEST_F(PeakSound, Scheme1sBesselRatioLiesAboveItsBound)
{
    for (double s = 1e-6; s < 700; s *= 1.05) {
        SCOPED_TRACE(s);
        const double P = std::cyl_bessel_k(1.0, s) / std::cyl_bessel_k(0.0, s);
        EXPECT_GT(P, 1 + 1 / (2 * s + 1));
        // And the bound is near the ratio far out: 1 + 1/(2s) - 1/(8s²).
        if (s > 50) {
            EXPECT_NEAR(P, 1 + 1 / (2 * s) - 1 / (8 * s * s), 1 / (s * s * s));
        }
    }
}

// A field whose values differ by no more than the rounding of its sums (a
// rise of 100 ulps of 33.3 °C everywhere, with noise of a few ulps) is
// flat: the search ends after its first pass, and does not narrow on the
// noise to its pass limit.
int flat_evaluations = 0;
double rounding_field(double x, double, double)
{
    ++flat_evaluations;
    const double ulp = std::nextafter(33.3, 40.0) - 33.3;
    const int noise = static_cast<int>(std::fmod(std::fabs(x) * 1000.3, 7.0)) - 3;
    return 33.3 + (100 + noise) * ulp;
}

TEST_F(PeakSound, EndsAtOnceOnAFieldThatVariesByItsRoundingAlone)
{
    current_model = HeatSourceModel{};
    current_model.temperature = rounding_field;
    current_model.initial_temperature = [] { return 33.3; };
    flat_evaluations = 0;
    find_peak_position(5, 0);
    EXPECT_LE(flat_evaluations, 8);
}

// Only a scheme whose field is proven to have one top along the weld skips
// the scan over the whole length; the proofs stand beside schemes 1 and 2
// in the scheme table. A scheme marked without one fails here.
TEST_F(PeakSound, OnlyProvenSchemesSkipTheScan)
{
    for (int n = 1; n <= 14; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(scheme_has_one_top_along_weld(n), n == 1 || n == 2);
    }
}

}   // namespace
