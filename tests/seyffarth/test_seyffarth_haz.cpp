// The profile across the heat-affected zone: its edges, its points, the
// mapping of property values, its failures and its pictures.
#include "test_seyffarth_energy_support.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

namespace {

class HazProfileWindow : public ::testing::Test {
protected:
    void SetUp() override { reset_program_state(); }
};

const PointRecord point_defaults{.y = 0.05, .z = 0.0, .T_from = 850, .T_to = 500};

TEST_F(HazProfileWindow, ProfileSpansTheZoneFromEdgeToEdge)
{
    current_model.prepare();
    const SeyffarthHazCooling p = seyffarth_haz_cooling({.z = 0.0, .T_from = 850, .T_to = 500}, 50);
    ASSERT_TRUE(p.zone.found());
    ASSERT_EQ(p.y.size(), 50u);
    EXPECT_LT(p.zone.y1, 0);
    EXPECT_GT(p.zone.y2, 0);
    // One body, symmetric: the edges mirror each other.
    EXPECT_NEAR(p.zone.y1, -p.zone.y2, 1e-3);
    EXPECT_DOUBLE_EQ(p.y.front(), p.zone.y1);
    EXPECT_NEAR(p.y.back(), p.zone.y2, 1e-12);
    // At each edge the peak along the weld falls to 700 °C.
    EXPECT_NEAR(find_peak(p.zone.y2, 0).T, 700, 0.5);
    // The metal at the zone's outer parts peaks between 700 and 850 °C and
    // does not pass through the interval: the three outermost points on
    // either side are gaps; every other point has its time.
    int gaps = 0;
    for (const CoolingTime& c : p.cooling)
        if (!c.reached()) ++gaps;
    EXPECT_EQ(gaps, 6);
    for (std::size_t i = 3; i + 3 < p.t.size(); ++i) EXPECT_GT(p.t[i], 0) << i;
}

// The zone is where the metal is heated above 700 °C; deep under a body it
// never is, and there is no zone to profile.
TEST_F(HazProfileWindow, ZoneEdgesOrWhyThereIsNone)
{
    const HazZone zone = find_haz_zone(0.0);
    ASSERT_TRUE(zone.found());
    EXPECT_EQ(haz_zone_failure_text(zone), "");
    const HazZone deep = find_haz_zone(50.0);
    EXPECT_FALSE(deep.found());
    EXPECT_EQ(haz_zone_failure_text(deep),
              "The metal at depth z=50 [cm] is not heated above 700 [C deg.] anywhere across the weld: "
              "there is no heat-affected zone to profile");
}

// On the thin plate the outer points of the zone never reach 850 °C (their
// cooling time was once measured from where the search began): they are
// gaps, the x axis still spans the zone, and the note counts them.
TEST_F(HazProfileWindow, PointsWhosePeakStaysBelowTheIntervalAreGapsAcrossTheWholeZone)
{
    use_scheme(1);
    const SeyffarthHazCooling p = seyffarth_haz_cooling({.z = 0.0, .T_from = 850, .T_to = 500}, 50);
    ASSERT_TRUE(p.zone.found());
    int cold = 0;
    for (std::size_t i = 0; i < p.y.size(); ++i) {
        const CoolingTime c = cooling_time_at_point(p.y[i], 0.0, 850, 500);
        EXPECT_EQ(std::isnan(p.t[i]), !c.reached()) << i;
        if (c.status == CoolingStatus::peak_below) ++cold;
    }
    // Eight points at either edge of the band heated to 700 °C.
    ASSERT_EQ(cold, 16);
    for (int i : {0, 7, 42, 49}) EXPECT_TRUE(std::isnan(p.t[static_cast<std::size_t>(i)])) << i;
    EXPECT_FALSE(std::isnan(p.t[8]));

    RecordingCanvas dc;
    seyffarth_haz_profile_window(&point_defaults, 50, nullptr, dc, 0, sample_seyffarth_steel(), 0);
    EXPECT_EQ(shown_texts(), "");
    EXPECT_NE(dc.find_text("Not plotted: peak below 850 °C at 16 of 50 points"), nullptr);
    const auto frame = std::find_if(dc.shapes.begin(), dc.shapes.end(), [](const auto& s) {
        return s.kind == RecordingCanvas::ShapeKind::rectangle && s.pen.style == PenStyle::dot;
    });
    ASSERT_NE(frame, dc.shapes.end());
    const int L = frame->box.left, R = frame->box.right;
    const auto runs = runs_of(dc, Pen{PenStyle::solid, 2, {255, 0, 0}});
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0]->points.size(), 34u);
    EXPECT_EQ(runs[0]->points.front().x,
              static_cast<int>(L + (p.y[8] - p.zone.y1) * (R - L) / (p.zone.y2 - p.zone.y1)));
    render_window(seyffarth_haz_profile_window, &point_defaults, 0, "haz_cooling_time_gaps_en");
}

// The point of the dialog must itself pass through the interval; whatever
// else stops it is said once and nothing is drawn.
TEST_F(HazProfileWindow, APointNotReachedGivesOneMessageAndNothingDrawn)
{
    const PointRecord never_cools{.y = 0.05, .z = 0.0, .T_from = 850, .T_to = 10};
    RecordingCanvas dc;
    seyffarth_haz_profile_window(&never_cools, 50, nullptr, dc, 0, sample_seyffarth_steel(), 0);
    EXPECT_EQ(shown_texts().rfind("  Message!|The point (y=0.05 z=0 [cm]) does not cool to 10 [C deg.]", 0), 0u);
    EXPECT_TRUE(dc.texts.empty());
    EXPECT_TRUE(dc.polylines.empty());
}

TEST_F(HazProfileWindow, CoolingTimeProfileTitlesAndCurve)
{
    // Each language its own titles; Russian keeps the atlas's own.
    const struct {
        Language language;
        const char* title;
        const char* zone_axis;
        const char* time_axis;
    } cases[] = {
        {Language::russian, "Время охлаждения (850 - 500 °C) в ЗТВ по атласу П. Daverurud", "ЗТВ, см",
         "Время охлаждения, с"},
        {Language::ukrainian, "Час охолодження (850 - 500 °C) в ЗТВ за атласом П. Daverurud", "ЗТВ, см",
         "Час охолодження, с"},
        {Language::english, "Cooling time (850 - 500 C) in the HAZ under the atlas P. Seyffarth", "HAZ, cm",
         "Cooling time, s"},
        {Language::german, "Die Abkühlzeit (850 - 500 C) in der WEZ nach dem Atlas P. Seyffarth", "WEZ, cm",
         "Abkühlzeit, s"},
        {Language::french, "Le temps de refroidissement (850 - 500 C) dans la ZAT selon l'atlas P. Seyffarth",
         "ZAT, cm", "Temps de refroidissement, s"},
    };
    for (const auto& c : cases) {
        set_language(c.language);
        RecordingCanvas texts;
        seyffarth_haz_profile_window(&point_defaults, 50, nullptr, texts, 0, sample_seyffarth_steel(), 0);
        EXPECT_NE(texts.find_text(c.title), nullptr) << c.title;
        EXPECT_NE(texts.find_text(c.zone_axis), nullptr) << c.zone_axis;
        ASSERT_NE(texts.find_text(c.time_axis), nullptr) << c.time_axis;
        EXPECT_EQ(texts.find_text(c.time_axis)->font.escapement, 900);
    }
    set_language(Language::english);

    RecordingCanvas dc;
    seyffarth_haz_profile_window(&point_defaults, 50, nullptr, dc, 0, sample_seyffarth_steel(), 0);
    EXPECT_EQ(shown_texts(), "");
    // The 44 points of the 50 whose peak reaches 850 °C.
    bool red_curve = false;
    for (const auto& p : dc.polylines)
        if (p.pen == Pen{PenStyle::solid, 2, {255, 0, 0}} && p.points.size() == 44) red_curve = true;
    EXPECT_TRUE(red_curve);
}

// The value axis labels its ticks only as far as it reaches: the ticks run
// from the first step at or above the lowest value by the count the step
// was chosen for, and the hardness of the start scheme (260 to 272, step 4)
// once had 276 labelled above the plot, over the composition table and the
// title.
TEST_F(HazProfileWindow, ValueLabelsStandOnTheAxis)
{
    for (int scheme : {2, 1, 5}) {
        reset_program_state();
        use_scheme(scheme);
        for (int selector = 0; selector <= 6; ++selector) {
            RecordingCanvas dc;
            seyffarth_haz_profile_window(&point_defaults, 50, nullptr, dc, selector, sample_seyffarth_steel(), 0);
            EXPECT_EQ(shown_texts(), "") << scheme << " " << selector;
            // The plot's frame: the first rectangle, in the blue pen.
            const RecordingCanvas::ShapeCall* frame = nullptr;
            for (const auto& r : dc.shapes)
                if (frame == nullptr && r.kind == RecordingCanvas::ShapeKind::rectangle &&
                    r.pen.color == Rgb{0, 0, 255})
                    frame = &r;
            ASSERT_NE(frame, nullptr);
            // The value labels: the numbers that end at the axis on the plot's
            // left edge (measured with the terminating zero, as they are placed).
            int labels = 0;
            RecordingCanvas probe;
            for (const auto& t : dc.texts) {
                if (t.font.escapement != 0 || t.text.find_first_not_of(" -+.0123456789e") != std::string::npos)
                    continue;
                probe.select_font(t.font);
                if (t.x + probe.text_extent(t.text, true).cx != frame->box.left) continue;
                ++labels;
                const int middle = t.y + t.font.height / 2;
                EXPECT_GE(middle, frame->box.top) << scheme << " " << selector << " " << t.text;
                EXPECT_LE(middle, frame->box.bottom) << scheme << " " << selector << " " << t.text;
            }
            EXPECT_GE(labels, 2) << scheme << " " << selector;
        }
    }
}

TEST_F(HazProfileWindow, EqualTemperaturesRaiseTheUpperOneInTheTitle)
{
    const PointRecord equal{.y = 0.05, .z = 0.0, .T_from = 500, .T_to = 500};
    RecordingCanvas dc;
    seyffarth_haz_profile_window(&equal, 50, nullptr, dc, 0, sample_seyffarth_steel(), 0);
    EXPECT_NE(dc.find_text("Cooling time (505 - 500 C) in the HAZ under the atlas P. Seyffarth"), nullptr);
}

TEST_F(HazProfileWindow, PeakBelowTheIntervalShowsTheMaximumAndDrawsNothing)
{
    const PointRecord far_point{.y = 2.0, .z = 0.0, .T_from = 5000, .T_to = 500};
    RecordingCanvas dc;
    seyffarth_haz_profile_window(&far_point, 50, nullptr, dc, 1, sample_seyffarth_steel(), 0);
    const std::string shown = shown_texts();
    EXPECT_EQ(shown.rfind("You are fault with temperature ... |Maximum temperature=", 0), 0u) << shown;
    EXPECT_NE(shown.find(" at y=2 z=0 [cm]"), std::string::npos) << shown;
    EXPECT_TRUE(dc.texts.empty());
}

TEST_F(HazProfileWindow, PropertyProfileWithoutItsFilesIsReportedOnceAndNotDrawn)
{
    RecordingCanvas dc;
    seyffarth_haz_profile_window(&point_defaults, 50, nullptr, dc, 2, sample_seyffarth_steel("absent.sp0"), 0);
    const auto log = message_box_take_log();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].text.find("absent.sp0"), std::string::npos);
    EXPECT_TRUE(dc.polylines.empty());
}

TEST_F(HazProfileWindow, PicturesOfCoolingTimeAndHardness)
{
    render_window(seyffarth_haz_profile_window, &point_defaults, 0, "haz_cooling_time_en");
    render_window(seyffarth_haz_profile_window, &point_defaults, 1, "haz_hardness_en");
    set_language(Language::russian);
    render_window(seyffarth_haz_profile_window, &point_defaults, 4, "haz_elongation_ru");
    set_language(Language::english);
    EXPECT_EQ(shown_texts(), "");
}

}   // namespace

// A property diagram whose value range is empty (its numbers 2 and 4 both
// 150) gives no place on Rm's own range for what it reads: every point that
// cooled is a gap, and the note under the plot says why, instead of a curve
// of values on the hardness scale.
TEST_F(HazProfileWindow, AnEmptyValueRangeLeavesGapsWithItsReason)
{
    use_scheme(1);
    // The sample steel's descriptor and its folder, the property diagram's
    // value range made empty.
    namespace fs = std::filesystem;
    const fs::path descriptor = sample_seyffarth_steel().file_name;
    const fs::path dir = fs::path(VELMARIN_TEST_OUTPUT_DIR) / "haz_empty_value_range";
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy(descriptor, dir / descriptor.filename());
    fs::copy(descriptor.parent_path() / "s355j2", dir / "s355j2");
    const fs::path prop = dir / "s355j2" / "prop.spl";
    std::ifstream in(prop, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    const std::string box = "0 150 5.99146 750\n";
    const std::size_t at = text.find(box);
    ASSERT_LT(at, 20u);
    text.replace(at, box.size(), "0 150 5.99146 150\n");
    std::ofstream(prop, std::ios::binary) << text;
    SteelChoice steel = sample_seyffarth_steel();
    steel.file_name = (dir / descriptor.filename()).string();

    const SeyffarthHazProfile p = seyffarth_haz_profile(point_defaults, 50, 2, steel.file_name);
    ASSERT_EQ(p.status, SeyffarthStatus::reached);
    for (double v : p.values) EXPECT_TRUE(std::isnan(v));

    RecordingCanvas dc;
    seyffarth_haz_profile_window(&point_defaults, 50, nullptr, dc, 2, steel, 0);
    EXPECT_EQ(shown_texts(), "");
    EXPECT_NE(dc.find_text("Not plotted: peak below 850 °C at 16 of 50 points; the property diagram's value range "
                           "(its numbers 2 and 4) is empty at 34 of 50 points"),
              nullptr)
        << dc.all_text();
    EXPECT_TRUE(runs_of(dc, Pen{PenStyle::solid, 2, {255, 0, 0}}).empty());
}
