// The Seyffarth HAZ profile: the zone find_haz_zone gives, its points from
// edge to edge, the cooling procedure at each and the property looked up on
// the sample atlas's curve and carried onto its own range.
#include "seyffarth_core_test_support.h"

#include "dialog_start_records.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

using namespace seyffarth_core_test;

namespace {

// A value looked up on the property file's diagram (tolerance 0.001, beyond
// the curve its end value), carried from the diagram's value range (header
// numbers 2 and 4) onto the property's own: Rm and R02 numbers 7 and 8, A 9
// and 10, Z 11 and 12, K 13 and 14; the hardness as looked up.
double profile_value(const CurveSet& set, int selector, double t)
{
    std::vector<double> cx, cy;
    int n = -1, colour = 0;
    if (!extract_curve(set, cx, cy, n, colour, selector - 1)) return std::nan("");
    int flag = 0;
    const double v = curve_lookup(cy, cx, std::log(t), 0.001, n, flag);
    if (selector == 1) return v;
    const int a = selector <= 3 ? 7 : 2 * selector + 1;
    return (v - set[2]) * (set[a + 1] - set[a]) / (set[4] - set[2]) + set[a];
}

}   // namespace

TEST(SeyffarthHazResults, ProfileSpansTheZoneAndEveryValueIsTheCurvesAtThePointsTime)
{
    const std::string path = sample_descriptor();
    const Sample sample = read_sample(path);
    struct Case {
        const char* what;
        int scheme;
        PointRecord record;
        int n;
    } cases[] = {
        {"start values",
         2,
         {.y = properties_start.y,
          .z = properties_start.z,
          .T_from = properties_start.T_from,
          .T_to = properties_start.T_to},
         50},
        {"deeper", 2, {.y = 0.1, .z = 0.2, .T_from = 800, .T_to = 500}, 30},
        {"thin plate", 1, {.y = 0.05, .z = 0.0, .T_from = 850, .T_to = 500}, 50},
    };
    for (const Case& c : cases) {
        for (int selector = 0; selector <= 6; ++selector) {
            reset_program_state();
            use_scheme(c.scheme);
            const PointRecord* p = &c.record;
            const SeyffarthHazProfile r = seyffarth_haz_profile(*p, c.n, selector, path);
            ASSERT_EQ(r.status, SeyffarthStatus::reached) << c.what << " " << selector;
            const HazZone zone = find_haz_zone(p->z);
            EXPECT_EQ(r.zone.y1, zone.y1) << c.what;
            EXPECT_EQ(r.zone.y2, zone.y2) << c.what;
            ASSERT_EQ(r.y.size(), static_cast<std::size_t>(c.n));
            EXPECT_EQ(r.y.front(), zone.y1);
            EXPECT_NEAR(r.y.back(), zone.y2, 1e-12);
            ASSERT_EQ(r.values.size(), r.y.size());
            for (std::size_t i = 0; i < r.y.size(); ++i) {
                EXPECT_NEAR(r.y[i], zone.y1 + static_cast<double>(i) * (zone.y2 - zone.y1) / (c.n - 1), 1e-12);
                const CoolingTime expected = cooling_time_at_point(r.y[i], p->z, p->T_from, p->T_to);
                EXPECT_EQ(r.cooling[i].status, expected.status) << c.what << " " << i;
                if (!expected.reached()) {
                    EXPECT_TRUE(std::isnan(r.t[i]) && std::isnan(r.values[i])) << c.what << " " << i;
                    continue;
                }
                EXPECT_DOUBLE_EQ(r.t[i], expected.time) << c.what << " " << i;
                const double value = selector == 0 ? expected.time : profile_value(sample.properties, selector, r.t[i]);
                EXPECT_NEAR(r.values[i], value, 1e-9 * std::fabs(value)) << c.what << " " << selector << " " << i;
            }
        }
    }
}

// On the thin plate the outer points of the zone never reach 850 °C: they
// are gaps, with the cooling procedure's reason; the zone still runs from
// edge to edge.
TEST(SeyffarthHazResults, PointsWhosePeakStaysBelowTheIntervalAreGaps)
{
    reset_program_state();
    use_scheme(1);
    const SeyffarthHazCooling p = seyffarth_haz_cooling({.z = 0.0, .T_from = 850, .T_to = 500}, 50);
    ASSERT_TRUE(p.zone.found());
    int cold = 0;
    for (std::size_t i = 0; i < p.y.size(); ++i) {
        EXPECT_EQ(std::isnan(p.t[i]), !p.cooling[i].reached()) << i;
        if (p.cooling[i].status == CoolingStatus::peak_below) ++cold;
    }
    EXPECT_EQ(cold, 16);   // eight at either edge: the zone reaches out to where the peak falls to 700 °C
    EXPECT_EQ(p.y.front(), p.zone.y1);
}

TEST(SeyffarthHazResults, StatusSaysWhyAProfileIsNotReached)
{
    const std::string sample = sample_descriptor();
    const fs::path dir = fixture_dir("haz_statuses");
    write_file(dir / "prop.spl", "25 0 0 1 1\n");   // ends after its count's first numbers
    const std::string short_curves = fixture_steel(dir, "h\n1 10 20 30 300\n");
    struct Case {
        const char* what;
        PointRecord record;
        int selector;
        std::string steel;
        SeyffarthStatus status;
    } cases[] = {
        {"peak below at the point",
         {.y = 30, .z = 0, .T_from = 850, .T_to = 500},
         0,
         sample,
         SeyffarthStatus::point_not_reached},
        {"never cools at the point",
         {.y = 0.05, .z = 0, .T_from = 850, .T_to = 10},
         1,
         sample,
         SeyffarthStatus::point_not_reached},
        // Deep under the body the section through the source stays below 700 °C.
        {"no zone", {.y = 0.05, .z = 2, .T_from = 400, .T_to = 300}, 0, sample, SeyffarthStatus::no_zone},
        {"no descriptor",
         {.y = 0.05, .z = 0, .T_from = 850, .T_to = 500},
         2,
         sample + ".gone",
         SeyffarthStatus::descriptor_unread},
        {"curves unread",
         {.y = 0.05, .z = 0, .T_from = 850, .T_to = 500},
         3,
         short_curves,
         SeyffarthStatus::curves_unread},
        // The profile of cooling times does not need the curves.
        {"curves unread, cooling time",
         {.y = 0.05, .z = 0, .T_from = 850, .T_to = 500},
         0,
         short_curves,
         SeyffarthStatus::reached},
        {"selector outside 0..6", {.y = 0.05, .z = 0, .T_from = 850, .T_to = 500}, 9, sample, SeyffarthStatus::reached},
    };
    for (const Case& c : cases) {
        reset_program_state();
        const PointRecord* p = &c.record;
        const SeyffarthHazProfile r = seyffarth_haz_profile(*p, 50, c.selector, c.steel);
        EXPECT_EQ(r.status, c.status) << c.what;
        if (c.status == SeyffarthStatus::point_not_reached) {
            EXPECT_FALSE(r.at_point.reached()) << c.what;
        }
        if (c.status == SeyffarthStatus::curves_unread) {
            EXPECT_FALSE(r.steel.property_read.ok) << c.what;
        }
        if (c.selector > 6) {
            EXPECT_EQ(r.selector, 0);
        }
    }
}

// Where the peak across the zone is just the interval's upper temperature,
// the metal lingers near its top, and the cooling time is the zone's
// longest: the evenly spaced points stop short of it, so the profile gives
// those places' times besides. Approaching the place from the weld line,
// the cooling time rises to it; no drawn point is longer (at the start
// values from 800 to 500 °C: the thin plate's longest 13.84 s against
// 13.07 s drawn, the line source's 56.81 s against 51.91 s).
TEST(SeyffarthHazResults, TheLongestCoolingTimeIsWhereThePeakIsTheUpperTemperature)
{
    struct Case {
        const char* what;
        int scheme;
        double T_from, T_to;
    } cases[] = {
        {"thin plate, 800 to 500", 1, 800, 500},
        {"deep penetration, 800 to 500", 9, 800, 500},
        {"thin plate, 500 up to 800", 1, 500, 800},
    };
    const std::string path = sample_descriptor();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset_program_state();
        use_scheme(c.scheme);
        const SeyffarthHazProfile r =
            seyffarth_haz_profile({.y = 0.05, .z = 0, .T_from = c.T_from, .T_to = c.T_to}, 50, 0, path);
        ASSERT_EQ(r.status, SeyffarthStatus::reached);
        const std::vector<HazPeakLevel> levels = haz_peak_levels(r.zone, 800, 500);
        ASSERT_EQ(levels.size(), 2u);
        ASSERT_EQ(r.level_t.size(), 2u);
        ASSERT_EQ(r.level_values, r.level_t);
        double drawn_longest = 0;
        for (double t : r.t)
            if (std::isfinite(t)) drawn_longest = std::max(drawn_longest, t);
        for (std::size_t side = 0; side < 2; ++side) {
            const HazPeakLevel& level = levels[side];
            EXPECT_EQ(r.level_t[side], level.time);
            EXPECT_LT(level.y * (side == 0 ? 1 : -1), 0);
            EXPECT_NEAR(find_peak(level.y, 0).T, 800, 1e-3);
            EXPECT_GT(level.time, drawn_longest);
            double before = 0;
            for (double gap : {1e-2, 1e-3, 1e-4, 1e-5, 1e-6, 1e-7}) {
                const CoolingTime t = cooling_time_at_point(level.y * (1 - gap), 0, 800, 500);
                ASSERT_TRUE(t.reached()) << gap;
                EXPECT_GT(t.time, before) << gap;
                EXPECT_LE(t.time, level.time * (1 + 1e-6)) << gap;
                before = t.time;
            }
            EXPECT_NEAR(before, level.time, 2e-3 * level.time);
        }
    }
}
