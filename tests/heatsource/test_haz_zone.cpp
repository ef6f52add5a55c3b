// The heat-affected zone across the weld: the band whose metal the source
// heats above 700 °C, its edges where the peak along the weld falls to
// 700 °C, its points, and why a scheme or a depth has none.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "haz_zone.h"
#include "haz_zone_report.h"
#include "heatsource.h"
#include "lang.h"
#include "program_state.h"
#include "scheme_views.h"

namespace {

class HazZoneTest : public ::testing::Test {
protected:
    void SetUp() override { reset_program_state(); }
    void TearDown() override { current_model = {}; }
};

// The welding regime of a case; v = 0 keeps the start values.
struct Regime {
    double v = 0, q = 0;
};

void set_regime(Regime r)
{
    current_model.prepare();
    if (r.v > 0) current_model.set_regime(r.v, r.q, current_model.initial_temperature(), current_model.thickness());
    current_model.prepare();
}

double peak_at(double y) { return find_peak(y, 0).T; }

struct BandCase {
    int scheme;
    Regime regime;
};

// Schemes 1, 2, 9 and 10 at their start values and at 0.5, 1 and 2 cm/s
// (4.5, 8 and 20 kW): at each edge the peak along the weld is 700 °C within
// 1 °C; just outside it the metal stays below 700 °C, just inside it
// passes; and the band is wider than the 700 °C isotherm of the section
// through the source, which a point off the weld line passes before its
// own peak.
TEST_F(HazZoneTest, TheEdgesAreWhereThePeakFallsTo700)
{
    const Regime regimes[] = {{}, {0.5, 4500}, {1, 8000}, {2, 20000}};
    for (int scheme : {1, 2, 9, 10}) {
        for (const Regime& r : regimes) {
            SCOPED_TRACE(::testing::Message() << "scheme " << scheme << " v " << r.v << " q " << r.q);
            ASSERT_TRUE(install_scheme(scheme));
            set_regime(r);
            const HazZone zone = find_haz_zone(0);
            ASSERT_TRUE(zone.found()) << haz_zone_failure_text(zone);
            EXPECT_LT(zone.y1, 0);
            EXPECT_GT(zone.y2, 0);
            const double step = std::max(0.002, 0.002 * (zone.y2 - zone.y1));
            for (const double edge : {zone.y1, zone.y2}) {
                const double out = edge < 0 ? -step : step;
                EXPECT_NEAR(peak_at(edge), 700, 1) << edge;
                EXPECT_LT(peak_at(edge + out), 700) << edge;
                EXPECT_GT(peak_at(edge - out), 700) << edge;
            }
            const Crossing section = find_half_width(0, 0, haz_edge_temperature, 100);
            if (section.found()) {
                EXPECT_GT(zone.y2, section.x);
            }
            const std::vector<double> ys = haz_points(zone, 50);
            ASSERT_EQ(ys.size(), 50u);
            EXPECT_EQ(ys.front(), zone.y1);
            EXPECT_NEAR(ys.back(), zone.y2, 1e-12);
        }
    }
}

// The band's half widths as textbook fields computed apart give them
// (scheme 2 at λ 0.3, cρ 4.9; scheme 1 a plate 0.5 cm thick), beside the
// 700 °C isotherm of the section through the source that the zone once was,
// and the peak the metal reaches there.
TEST_F(HazZoneTest, BandWidthsOfTheReferenceTable)
{
    struct Case {
        int scheme;
        double thickness;   // 0: the start value
        Regime regime;
        double band, section, peak_at_section;
    };
    const Case cases[] = {
        {2, 0, {}, 1.514, 1.258, 932},
        {2, 0, {0.5, 4500}, 0.763, 0.485, 1561},
        {2, 0, {1, 8000}, 0.740, 0.352, 2821},
        {2, 0, {2, 20000}, 0.836, 0.253, 7137},
        {1, 0.5, {0.5, 4000}, 1.150, 0.423, 1771},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "scheme " << c.scheme << " v " << c.regime.v);
        ASSERT_TRUE(install_scheme(c.scheme));
        current_model.prepare();
        if (c.thickness > 0)
            current_model.set_regime(current_model.velocity(), current_model.power(),
                                     current_model.initial_temperature(), c.thickness);
        set_regime(c.regime);
        const HazZone zone = find_haz_zone(0);
        ASSERT_TRUE(zone.found());
        EXPECT_NEAR(zone.y2, c.band, 0.0005);
        EXPECT_NEAR(zone.y1, -c.band, 0.0005);
        const Crossing section = find_half_width(0, 0, haz_edge_temperature, 100);
        ASSERT_TRUE(section.found());
        EXPECT_NEAR(section.x, c.section, 0.0005);
        EXPECT_NEAR(peak_at(section.x), c.peak_at_section, 0.5);
    }
}

// Scheme 4 at its start values heats its wider plate above 700 °C out to the
// plate's side: that side is the edge (the search stops at the body's width).
// Scheme 5's two dissimilar plates give two edges of their own.
TEST_F(HazZoneTest, APlatesSideIsAnEdgeAndTwoPlatesHaveEdgesOfTheirOwn)
{
    ASSERT_TRUE(install_scheme(4));
    current_model.prepare();
    int one_body = 1;
    double y_min = 0, y_max = 0;
    current_model.width_range(one_body, y_min, y_max);
    HazZone zone = find_haz_zone(0);
    ASSERT_TRUE(zone.found());
    EXPECT_EQ(zone.high.status, SearchStatus::beyond_range);
    EXPECT_EQ(zone.y2, y_max);
    EXPECT_GE(peak_at(y_max), 700);
    EXPECT_EQ(zone.low.status, SearchStatus::found);
    EXPECT_GT(zone.y1, y_min);
    EXPECT_NEAR(peak_at(zone.y1), 700, 1);

    ASSERT_TRUE(install_scheme(5));
    zone = find_haz_zone(0);
    ASSERT_TRUE(zone.found());
    EXPECT_NEAR(peak_at(zone.y1), 700, 1);
    EXPECT_NEAR(peak_at(zone.y2), 700, 1);
    EXPECT_GT(std::fabs(zone.y2 + zone.y1), 0.1);   // the plates conduct differently
}

// A body without sides of its own (scheme 1's plate, 0.5 cm thick, at
// 0.001 cm/s and 30 kW) still above 700 °C where the search across the weld
// ends at 100 cm: that end is how far the search goes, not an edge of the
// zone, and the zone is not found. Scheme 4's side stays an edge (above).
TEST_F(HazZoneTest, TheEndOfTheSearchAcrossTheWeldIsNoEdge)
{
    ASSERT_TRUE(install_scheme(1));
    current_model.prepare();
    current_model.set_regime(0.001, 30000, current_model.initial_temperature(), 0.5);
    current_model.prepare();
    int one_body = 0;
    double y_min = 0, y_max = 0;
    current_model.width_range(one_body, y_min, y_max);
    ASSERT_GT(peak_at(y_max), 700);
    const HazZone zone = find_haz_zone(0);
    EXPECT_FALSE(zone.found());
    EXPECT_EQ(zone.status, HazZoneStatus::beyond_width);
    EXPECT_EQ(zone.y_beyond, y_min);
    EXPECT_EQ(haz_zone_failure_text(zone),
              "At depth z=0 [cm] the metal is still heated above 700 [C deg.] at y=-100 [cm], where the search "
              "across the weld ends: the edge of the heat-affected zone is not found");
    set_language(Language::russian);
    EXPECT_EQ(haz_zone_failure_text(zone),
              "На глубине z=0 [см] металл ещё нагревается выше 700 [°C] при y=-100 [см], где кончается поиск "
              "поперёк шва: граница зоны термического влияния не найдена");
    set_language(Language::english);
}

// A scheme whose field is not steady in the frame of the source gives no
// zone, and says so; so does a depth the source never heats to 700 °C.
TEST_F(HazZoneTest, NoZoneAndWhy)
{
    for (int scheme : {7, 8, 11, 12, 13, 14}) {
        ASSERT_TRUE(install_scheme(scheme));
        const HazZone zone = find_haz_zone(0);
        EXPECT_EQ(zone.status, HazZoneStatus::no_profile) << scheme;
        EXPECT_EQ(haz_zone_failure_text(zone),
                  "The heat-source scheme " + std::to_string(scheme) +
                      " has no field steady in the frame of the source: it gives no profile across the "
                      "heat-affected zone");
    }
    ASSERT_TRUE(install_scheme(2));
    const HazZone deep = find_haz_zone(50);
    EXPECT_EQ(deep.status, HazZoneStatus::not_heated);
    EXPECT_EQ(haz_zone_failure_text(deep),
              "The metal at depth z=50 [cm] is not heated above 700 [C deg.] anywhere "
              "across the weld: there is no heat-affected zone to profile");
    set_language(Language::german);
    EXPECT_EQ(haz_zone_failure_text(deep),
              "Das Metall in der Tiefe z=50 [cm] wird nirgends quer zur Naht über 700 "
              "[°C] erwärmt: es gibt keine Wärmeeinflusszone");
    set_language(Language::english);
}

// Below the surface of a body the peak on the weld line lies behind the
// source: the band at depth is found from the peaks, even where the section
// through the source is colder than 700 °C on the weld line itself.
TEST_F(HazZoneTest, AtDepthTheBandIsFoundFromThePeaks)
{
    ASSERT_TRUE(install_scheme(2));
    set_regime({2, 20000});
    double z = 0.2;
    while (current_model.temperature(0, 0, z) > 700) z += 0.05;
    ASSERT_GT(find_peak(0, z).T, 700);
    const HazZone zone = find_haz_zone(z);
    ASSERT_TRUE(zone.found());
    EXPECT_NEAR(find_peak(zone.y2, z).T, 700, 1);
    EXPECT_LT(find_peak(zone.y2 + 0.002, z).T, 700);
}

}   // namespace
