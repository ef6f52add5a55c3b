// Both atlases' profiles across the heat-affected zone span the band the
// source heats above 700 °C, edge to edge: the zone's axis runs from one
// edge to the other, every point whose metal passes through the cooling
// interval is drawn where it stands, and the cooling time's range line
// covers the whole band, not the narrower section through the source.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "haz_zone.h"
#include "heatsource.h"
#include "lang.h"
#include "msgbox.h"
#include "program_state.h"
#include "recording_canvas.h"
#include "sample_steels.h"
#include "scheme_views.h"
#include "seyffarth_sweeps.h"
#include "shorshorov.h"

namespace {

// A data row: the scheme, a plate thickness (0: its start value) and the
// regime (v 0: the start values).
struct BandRow {
    const char* name;
    int scheme;
    double thickness;
    double v, q;
    const char* range_line;   // the cooling time's range over the band, 850 to 500 °C
};

// The cooling times over the band heated to 700 °C, as textbook fields
// computed apart give them (scheme 2 at λ 0.3, cρ 4.9): the shortest on the
// weld line, the longest where the peak is just 850 °C (the point source on
// the body: 30.06, 5.552, 4.831 and 5.995 s; the line source in the plate:
// 44.92 s).
const BandRow rows[] = {
    {"scheme 2 at its start values", 2, 0, 0, 0,
     "In the HAZ the cooling time (from 850 C to 500 C) lies within : 21 s - 30.1 s;"},
    {"scheme 2 at 0.5 cm/s, 4.5 kW", 2, 0, 0.5, 4500,
     "In the HAZ the cooling time (from 850 C to 500 C) lies within : 4.19 s - 5.55 s;"},
    {"scheme 2 at 1 cm/s, 8 kW", 2, 0, 1, 8000,
     "In the HAZ the cooling time (from 850 C to 500 C) lies within : 3.73 s - 4.83 s;"},
    {"scheme 2 at 2 cm/s, 20 kW", 2, 0, 2, 20000,
     "In the HAZ the cooling time (from 850 C to 500 C) lies within : 4.66 s - 6 s;"},
    {"scheme 1, a plate 0.5 cm thick at 0.5 cm/s, 4 kW", 1, 0.5, 0.5, 4000,
     "In the HAZ the cooling time (from 850 C to 500 C) lies within : 40 s - 44.9 s;"},
};

const PointRecord point_record{.y = 0.05, .z = 0, .T_from = 850, .T_to = 500};

void install_row(const BandRow& r)
{
    ASSERT_TRUE(install_scheme(r.scheme));
    current_model.prepare();
    const double v = r.v > 0 ? r.v : current_model.velocity();
    const double q = r.v > 0 ? r.q : current_model.power();
    const double d = r.thickness > 0 ? r.thickness : current_model.thickness();
    current_model.set_regime(v, q, current_model.initial_temperature(), d);
    current_model.prepare();
}

// The plot's frame: the dotted grey rectangle.
const RecordingCanvas::ShapeCall* plot_frame(const RecordingCanvas& dc)
{
    for (const auto& s : dc.shapes)
        if (s.kind == RecordingCanvas::ShapeKind::rectangle && s.pen.style == PenStyle::dot) return &s;
    return nullptr;
}

// The first polyline drawn with the pen.
const RecordingCanvas::PolylineCall* curve(const RecordingCanvas& dc, const Pen& pen)
{
    for (const auto& p : dc.polylines)
        if (p.pen == pen) return &p;
    return nullptr;
}

// The band's points whose metal passes through 850 °C: the first and the
// last of them, and how many.
struct Reached {
    double first = 0, last = 0;
    std::size_t count = 0;
};

Reached reached_points(const HazZone& zone)
{
    Reached r;
    for (double y : haz_points(zone, 50)) {
        if (!cooling_time_at_point(y, 0, 850, 500).reached()) continue;
        if (r.count++ == 0) r.first = y;
        r.last = y;
    }
    return r;
}

// The pixel column of a point of the zone on a plot whose axis runs from y1
// to y2.
int column(const RecordingCanvas::ShapeCall& frame, const HazZone& zone, double y)
{
    return static_cast<int>(frame.box.left + (y - zone.y1) * (frame.box.right - frame.box.left) / (zone.y2 - zone.y1));
}

class HazProfilesOverTheBand : public ::testing::Test {
protected:
    void SetUp() override
    {
        reset_program_state();
        set_language(Language::english);
        message_box_take_log();
    }
    void TearDown() override { message_box_take_log(); }
};

using ProfileWindow = KeptWindow (*)(const PointRecord*, int, Window*, Canvas&, int, SteelChoice, int);

// The profile of the first selector at each data row, drawn with `pen`: no
// message, the points that pass through the interval each drawn at its
// place on a zone's axis from one edge of the band to the other. The range
// line, where the window has one, is the row's.
void expect_profile_over_the_band(ProfileWindow window, SteelChoice steel, const Pen& pen, bool range_line)
{
    for (const BandRow& row : rows) {
        SCOPED_TRACE(row.name);
        install_row(row);
        const HazZone zone = find_haz_zone(0);
        ASSERT_TRUE(zone.found());
        const Reached reached = reached_points(zone);
        RecordingCanvas dc;
        window(&point_record, 50, nullptr, dc, 0, steel, 0);
        EXPECT_TRUE(message_box_take_log().empty());
        if (range_line) {
            EXPECT_NE(dc.find_text(row.range_line), nullptr) << dc.all_text();
        }
        const auto* frame = plot_frame(dc);
        ASSERT_NE(frame, nullptr);
        const auto* line = curve(dc, pen);
        ASSERT_NE(line, nullptr);
        ASSERT_EQ(line->points.size(), reached.count);
        EXPECT_NEAR(line->points.front().x, column(*frame, zone, reached.first), 1);
        EXPECT_NEAR(line->points.back().x, column(*frame, zone, reached.last), 1);
    }
}

TEST_F(HazProfilesOverTheBand, SeyffarthCoolingTimeSpansTheBand)
{
    expect_profile_over_the_band(seyffarth_haz_profile_window, sample_seyffarth_steel(),
                                 Pen{PenStyle::solid, 2, {255, 0, 0}}, true);
}

TEST_F(HazProfilesOverTheBand, ShorshorovCoolingRateSpansTheBand)
{
    expect_profile_over_the_band(shorshorov_haz_profile_window, sample_shorshorov_steel(),
                                 Pen{PenStyle::dash, 1, Rgb{255, 0, 255}}, false);
}

// A scheme that offers no profile gives its message and draws nothing,
// wherever a profile is asked of it (the menu grays the commands).
TEST_F(HazProfilesOverTheBand, ASchemeWithoutAProfileSaysSoAndDrawsNothing)
{
    for (int scheme : {8, 14}) {
        SCOPED_TRACE(scheme);
        ASSERT_TRUE(install_scheme(scheme));
        current_model.prepare();
        EXPECT_EQ(find_haz_zone(0).status, HazZoneStatus::no_profile);
        const std::string text = "The heat-source scheme " + std::to_string(scheme) +
            " has no field steady in the frame of the source: it gives no profile across the heat-affected zone";
        RecordingCanvas seyffarth;
        seyffarth_haz_profile_window(&point_record, 50, nullptr, seyffarth, 0, sample_seyffarth_steel(), 0);
        RecordingCanvas shorshorov;
        shorshorov_haz_profile_window(&point_record, 50, nullptr, shorshorov, 0, sample_shorshorov_steel(), 0);
        const std::vector<MessageBoxRecord> boxes = message_box_take_log();
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(boxes[0].text, text);
        EXPECT_EQ(boxes[1].text, text);
        EXPECT_TRUE(seyffarth.polylines.empty());
        EXPECT_TRUE(shorshorov.polylines.empty());
    }
}

}   // namespace
