// The isotherms of a section (the core function and its three tracers) and
// the isotherm window that draws them.
//
// Most cases run on a small made-up field whose numbers are known in closed
// form: a plateau of 1400 °C within 1 cm of the source that falls off as a
// Gaussian, T = 20 + 1380·exp(-(r - 1)²/4) for r > 1, so the isotherm of T
// is the sphere of radius 1 + 2·sqrt(ln(1380/(T - 20))).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "lang.h"
#include "named_plates.h"
#include "numfmt.h"
#include "point_workers.h"
#include "progress_dialog.h"
#include "recording_canvas.h"
#include "scheme_start_records.h"
#include "scheme_views.h"
#include "solvers.h"
#include "temperature_windows.h"
#include "window_test_support.h"

namespace {

// The isotherm record of five levels and the section coordinate.
IsothermRecord isotherm_record_of(const std::vector<double>& levels)
{
    IsothermRecord r;
    for (std::size_t i = 0; i < r.T.size(); ++i) r.T[i] = levels[i];
    r.section = levels[r.T.size()];
    return r;
}

double plateau_temperature(double x, double y, double z)
{
    const double r = std::sqrt(x * x + y * y + z * z);
    return r <= 1 ? 1400 : 20 + 1380 * std::exp(-(r - 1) * (r - 1) / 4);
}
double isotherm_radius(double T) { return 1 + 2 * std::sqrt(std::log(1380 / (T - 20))); }

double field_zmax = 10000;
int field_one_body = 1;
double one() { return 1; }
double twenty() { return 20; }
void field_depth_range(double, double& zmin, double& zmax)
{
    zmin = 0;
    zmax = field_zmax;
}
void field_width_range(int& one_body, double& ymin, double& ymax)
{
    one_body = field_one_body;
    ymin = -100;
    ymax = 100;
}

std::vector<int> progress_values;
void hear_progress(int value) { progress_values.push_back(value); }

class IsothermWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        reset_program_state();
        set_language(Language::english);
        field_zmax = 10000;
        field_one_body = 1;
        progress_values.clear();
        set_progress_observer(hear_progress);
        take_window_messages();
    }
    void TearDown() override
    {
        set_progress_observer(nullptr);
        set_language(Language::english);
    }
    static void use_made_up_field()
    {
        current_model = HeatSourceModel{};
        current_model.temperature = plateau_temperature;
        current_model.velocity = one;
        current_model.initial_temperature = twenty;
        current_model.depth_range = field_depth_range;
        current_model.width_range = field_width_range;
    }
    // Phase 0 then the repaint, as the command and the paint callback do.
    RecordingCanvas run(const std::vector<double>& levels, int steps = 40)
    {
        const IsothermRecord record = isotherm_record_of(levels);
        RecordingCanvas first;
        isotherm_window(&record, steps, nullptr, first, 0, 0);
        RecordingCanvas repaint;
        isotherm_window(&record, steps, nullptr, repaint, 1, 0);
        return repaint;
    }
};

const std::vector<double> default_levels = {300, 500, 850, 1300, 1350, 0};

// The isotherms of a record (T1..T5 and the section coordinate) in the
// section the isotherm command chose last, as the window computes them.
Isotherms isotherms_of(const std::vector<double>& levels, int steps = 40)
{
    const IsothermRecord record = isotherm_record_of(levels);
    return isotherms_in_section(section_of(window_inputs.current_isotherm_tracer), record.T.data(), record.section,
                                steps, nullptr);
}

bool traced(const IsothermCurve& c) { return c.result == isotherm_traced; }

// The extent of a traced curve: its points 0..2n.
struct CurveExtent {
    double h_min = 0, h_max = 0, v_min = 0, v_max = 0;
};
CurveExtent extent_of(const IsothermCurve& c)
{
    const std::size_t points = c.H.size() - 1;
    CurveExtent e{c.H[0], c.H[0], c.V[0], c.V[0]};
    for (std::size_t i = 0; i < points; ++i) {
        e.h_min = std::min(e.h_min, c.H[i]);
        e.h_max = std::max(e.h_max, c.H[i]);
        e.v_min = std::min(e.v_min, c.V[i]);
        e.v_max = std::max(e.v_max, c.V[i]);
    }
    return e;
}

TEST_F(IsothermWindow, XySectionTracesClosedCurvesOfTheRightSize)
{
    use_made_up_field();
    const Isotherms r = isotherms_of(default_levels);
    for (int i = 0; i < 5; ++i) {
        const IsothermCurve& c = r.curves[i];
        ASSERT_TRUE(traced(c)) << i;
        ASSERT_EQ(c.H.size(), 82u);   // 81 points and the tracers' spare
        const double R = isotherm_radius(default_levels[i]);
        const CurveExtent e = extent_of(c);
        EXPECT_NEAR(e.h_min, -R, 1e-3) << i;
        EXPECT_NEAR(e.h_max, R, 1e-3) << i;
        EXPECT_NEAR(e.v_min, -R, 1e-3) << i;   // the station at x = 0 reaches the full radius
        EXPECT_NEAR(e.v_max, R, 1e-3) << i;
        EXPECT_EQ(c.H[0], c.H[80]);   // closed
        EXPECT_EQ(c.V[0], 0);
        for (int k = 1; k < 40; ++k) EXPECT_EQ(c.V[80 - k], -c.V[k]);
    }
    RecordingCanvas dc = run(default_levels);
    EXPECT_EQ(dc.polylines.size(), 15u);   // each curve plain, then bold (two lines)
    EXPECT_NE(dc.find_text("t=  300  -3.53 < x < 3.53   -3.53 < y < 3.53"), nullptr) << dc.all_text();
    EXPECT_TRUE(take_window_messages().empty());
}

// The box of one isotherm above the peak: the message with the language's
// caption, once, with the progress dialog closed.
std::vector<ShownMessage> above_peak_boxes(const char* text) { return {{text, "  Attention!"}}; }

// Each isotherm above the section's peak gets its one box, in the order of
// the record, and draws no curve.
TEST_F(IsothermWindow, NoIsothermReachedGivesOneBoxForEach)
{
    use_made_up_field();
    RecordingCanvas dc = run({1500, 1600, 1700, 1800, 1900, 0});
    std::vector<ShownMessage> expected;
    for (const char* text :
         {"Given isotherm t=1500 > Maximal temperature =1400", "Given isotherm t=1600 > Maximal temperature =1400",
          "Given isotherm t=1700 > Maximal temperature =1400", "Given isotherm t=1800 > Maximal temperature =1400",
          "Given isotherm t=1900 > Maximal temperature =1400"})
        for (const ShownMessage& m : above_peak_boxes(text)) expected.push_back(m);
    EXPECT_EQ(take_window_messages(), expected);
    EXPECT_TRUE(dc.polylines.empty());
}

// An isotherm of 1500 °C over a peak of 1400 °C: the progress dialog
// closed, one box naming both; the other four isotherms are drawn, and the
// legend names the fifth.
TEST_F(IsothermWindow, IsothermAboveThePeakGivesOneBoxAndLeavesNoStaleCurve)
{
    use_made_up_field();
    run(default_levels);   // five curves, the last one at 1350
    boxes_around_progress = {};
    set_progress_observer(watch_progress_and_boxes);
    std::vector<double> levels = default_levels;
    levels[4] = 1500;
    RecordingCanvas dc = run(levels);

    const std::vector<ShownMessage> boxes = above_peak_boxes("Given isotherm t=1500 > Maximal temperature =1400");
    EXPECT_TRUE(boxes_around_progress.before_close.empty());
    EXPECT_EQ(take_window_messages(), boxes);

    const Isotherms r = isotherms_of(levels);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(traced(r.curves[i]));
    EXPECT_EQ(r.curves[4].result, isotherm_above_peak);
    EXPECT_EQ(r.curves[4].peak, 1400);
    EXPECT_TRUE(r.curves[4].H.empty());
    EXPECT_EQ(dc.polylines.size(), 12u);   // the 1350 curve of the last run is gone
    EXPECT_EQ(dc.all_text().find("t= 1350"), std::string::npos);
    EXPECT_NE(dc.all_text().find("t= 1300"), std::string::npos);
    // The legend names it on its own row, with no extent and no pen sample.
    const auto* line = dc.find_text("t= 1500  not reached in section z=0, cm: maximal temperature =1400");
    ASSERT_NE(line, nullptr) << dc.all_text();
    EXPECT_EQ(line->color, rgb(255, 0, 0));
    const std::vector<int>& values = boxes_around_progress.values;
    EXPECT_EQ(std::count(values.begin(), values.end(), -2), 1);
    EXPECT_FALSE(progress_dialog_state().open);
}

// The box speaks the window's language, with its caption.
TEST_F(IsothermWindow, AboveThePeakBoxesInEveryLanguage)
{
    // Each language its own words and captions: the Ukrainian text is not
    // the Russian one, the French box is not captioned in Russian.
    const struct {
        Language language;
        const char* text;
        const char* caption;
    } cases[] = {
        {Language::english, "Given isotherm t=1500 > Maximal temperature =1400", "  Attention!"},
        {Language::russian, "заданная изотерма t=1500 > максимальной =1400", "  Внимание!"},
        {Language::ukrainian, "задана ізотерма t=1500 > максимальної =1400", "  Увага!"},
        {Language::german, "Aufgegeben isotherm t=1500 > Maximal temperatur =1400", "  Die Aufmerksamkeit!"},
        {Language::french, "Donnéz isotherm =1500 > Maximal temperature =1400", "  Attention !"},
    };
    for (const auto& c : cases) {
        use_made_up_field();
        set_language(c.language);
        run({300, 500, 850, 1300, 1500, 0});
        const std::vector<ShownMessage> expected{{c.text, c.caption}};
        EXPECT_EQ(take_window_messages(), expected) << static_cast<int>(c.language);
    }
}

// On a real scheme: the semi-infinite body at its start data, the xy section
// 1 cm below the surface, whose hottest point lies on the weld line. An
// isotherm above that peak gets the one box naming it and the section's
// peak; the isotherms below it are traced.
TEST_F(IsothermWindow, AboveTheSectionsPeakOnTheSemiInfiniteBody)
{
    install_scheme(2);
    const double depth = 1.0;
    const double peak = find_peak(0, depth).T;
    ASSERT_GT(peak, 850);
    ASSERT_LT(peak, 2500);
    const double above = std::ceil(peak) + 100;
    const double fourth = peak > 1300 ? 1300.0 : 800.0;
    run({300, 500, 850, fourth, above, depth});
    const std::vector<ShownMessage> shown = take_window_messages();
    ASSERT_EQ(shown.size(), 1u);
    const Isotherms r = isotherms_of({300, 500, 850, fourth, above, depth});
    EXPECT_EQ(r.curves[4].result, isotherm_above_peak);
    EXPECT_NEAR(r.curves[4].trace.peak_temperature, peak, 0.01 * peak);
    const std::string text =
        cformat("Given isotherm t=%-.6g > Maximal temperature =%-.6g", above, r.curves[4].trace.peak_temperature);
    const std::vector<ShownMessage> expected{{text, "  Attention!"}};
    EXPECT_EQ(shown, expected);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(traced(r.curves[static_cast<std::size_t>(i)])) << i;
}

TEST_F(IsothermWindow, FirstIsothermAboveThePeakLetsTheNextOneScaleThePlot)
{
    use_made_up_field();
    const Isotherms r = isotherms_of({1500, 500, 850, 1300, 1350, 0});
    EXPECT_FALSE(traced(r.curves[0]));
    // The x axis runs over the 500 °C curve: its labels end near its radius.
    const double R = isotherm_radius(500);
    EXPECT_NEAR(extent_of(r.curves[1]).h_max, R, 1e-3);
    RecordingCanvas dc = run({1500, 500, 850, 1300, 1350, 0});
    EXPECT_EQ(dc.polylines.size(), 12u);
    for (const auto& p : dc.polylines[0].points) EXPECT_LE(p.x, 943 + 1);
}

double minus_one() { return -1; }

struct SearchEndCase {
    IsothermTracer tracer;
    double T;
    const char* message;
};

// An isotherm at or below the initial temperature encloses the whole body:
// its searches run to the ends of their regions. The window says so for
// that isotherm and draws the others, instead of printing the ends of the
// searches (such as "-8000.00 < x < 1000.00") as the isotherm's size.
TEST_F(IsothermWindow, SearchThatRunsToItsEndIsReportedNotDrawn)
{
    const SearchEndCase cases[] = {
        {trace_isotherm_xy, 20, "Isotherm t=20 reaches the end of the searched region at x=1000 [cm] and is not drawn"},
        {trace_isotherm_xy, 10, "Isotherm t=10 reaches the end of the searched region at x=1000 [cm] and is not drawn"},
        {trace_isotherm_xz, 20, "Isotherm t=20 reaches the end of the searched region at x=1000 [cm] and is not drawn"},
        {trace_isotherm_yz, 20, "Isotherm t=20 reaches the end of the searched region at y=-100 [cm] and is not drawn"},
    };
    for (const SearchEndCase& c : cases) {
        SCOPED_TRACE(c.message);
        use_made_up_field();
        choose_isotherm_section(c.tracer);
        std::vector<double> levels = default_levels;
        levels[0] = c.T;
        RecordingCanvas dc = run(levels);
        const auto messages = take_window_messages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, c.message);
        EXPECT_EQ(messages[0].caption, "  Attention!");
        const Isotherms r = isotherms_of(levels);
        EXPECT_EQ(r.curves[0].result, isotherm_search_ended);
        for (int i = 1; i < 5; ++i) EXPECT_TRUE(traced(r.curves[i])) << i;
        EXPECT_EQ(dc.polylines.size(), 12u);
        EXPECT_EQ(dc.all_text().find("1000.00"), std::string::npos) << dc.all_text();
        EXPECT_EQ(dc.all_text().find("100.00"), std::string::npos) << dc.all_text();
        EXPECT_FALSE(progress_dialog_state().open);
    }
}

// A source that runs backwards (or stands) sends every search to its end:
// one message naming the speed, and nothing drawn, not even the curves of
// the computation before.
TEST_F(IsothermWindow, SpeedThatIsNotPositiveGivesOneMessageAndNoPicture)
{
    use_made_up_field();
    run(default_levels);
    current_model.velocity = minus_one;
    progress_values.clear();
    RecordingCanvas dc = run(default_levels);
    const auto messages = take_window_messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "The welding speed must be positive: v=-1");
    EXPECT_TRUE(progress_values.empty());
    EXPECT_EQ(isotherms_of(default_levels).status, IsothermsStatus::speed_not_positive);
    EXPECT_TRUE(dc.polylines.empty());
    EXPECT_TRUE(dc.texts.empty());

    reset_program_state();
    scheme_state.ppr2.parameters.v = -0.1;
    run(default_levels);
    const auto scheme_messages = take_window_messages();
    ASSERT_EQ(scheme_messages.size(), 1u);
    EXPECT_EQ(scheme_messages[0].text, "The welding speed must be positive: v=-0.1");
}

// The section's depth beyond the plate is told before the progress dialog
// opens; the isotherms are traced at the lower face.
TEST_F(IsothermWindow, DepthBeyondThePlateIsReportedAndClamped)
{
    use_made_up_field();
    field_zmax = 5;
    boxes_around_progress = {};
    set_progress_observer(watch_progress_and_boxes);
    run({300, 500, 850, 1300, 1350, 7});
    const std::vector<ShownMessage>& shown = boxes_around_progress.before_open;
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "z exceeds thickness of a plate z=7 > thickness =5");
    EXPECT_EQ(shown[0].caption, "  Attention!");
    EXPECT_EQ(isotherms_of({300, 500, 850, 1300, 1350, 7}).s, 5);
}

struct SectionCase {
    IsothermTracer tracer;
    double entered;
    double used;
    const char* message;   // empty: none
    // How each isotherm's box begins: one the section does not reach, or,
    // along the weld 100 cm aside, where no heat of the made-up field shows
    // within the search, one whose search ends.
    const char* isotherm_box = "Given isotherm t=";
};

class IsothermSectionCoordinate : public IsothermWindow, public ::testing::WithParamInterface<SectionCase> {};

// Each section's coordinate is judged against its own extent: depth for xy,
// the searched length along the weld for yz, the width for xz.
TEST_P(IsothermSectionCoordinate, IsCheckedAgainstItsOwnSection)
{
    const SectionCase& c = GetParam();
    use_made_up_field();
    choose_isotherm_section(c.tracer);
    boxes_around_progress = {};
    set_progress_observer(watch_progress_and_boxes);
    run({300, 500, 850, 1300, 1350, c.entered});
    const std::vector<ShownMessage>& shown_before_progress = boxes_around_progress.before_open;
    const std::vector<int>& values = boxes_around_progress.values;
    EXPECT_EQ(isotherms_of({300, 500, 850, 1300, 1350, c.entered}).s, c.used);
    // The section's message comes first, before the progress dialog opens
    // (a section that reaches no isotherm opens none); then the boxes of the
    // isotherms the section does not reach.
    std::vector<ShownMessage> messages = shown_before_progress;
    for (ShownMessage& m : take_window_messages()) messages.push_back(std::move(m));
    const bool opened = std::find(values.begin(), values.end(), -1) != values.end();
    const std::size_t first_box = c.message[0] ? 1 : 0;
    if (opened) {
        EXPECT_EQ(shown_before_progress.size(), first_box);
    }
    ASSERT_GE(messages.size(), first_box);
    if (first_box) {
        EXPECT_EQ(messages[0].text, c.message);
    }
    for (std::size_t i = first_box; i < messages.size(); ++i)
        EXPECT_EQ(messages[i].text.rfind(c.isotherm_box, 0), 0u) << messages[i].text;
}

std::string section_case_name(const ::testing::TestParamInfo<SectionCase>& info)
{
    static const char* const names[] = {"xy_negative_depth", "yz_behind_source", "xz_aside", "xz_beyond_width",
                                        "yz_beyond_length"};
    return names[info.index];
}

INSTANTIATE_TEST_SUITE_P(
    Sections, IsothermSectionCoordinate,
    ::testing::Values(SectionCase{trace_isotherm_xy, -2, 0, ""}, SectionCase{trace_isotherm_yz, -2, -2, ""},
                      SectionCase{trace_isotherm_xz, -2, -2, ""},
                      SectionCase{trace_isotherm_xz, 150, 100,
                                  "y is outside the width of the body y=150, limits -100 ... 100", "Isotherm t="},
                      SectionCase{trace_isotherm_yz, -9000, -8000,
                                  "x is outside the computed length x=-9000, limits -8000 ... 1000"}),
    section_case_name);

TEST_F(IsothermWindow, ThinPlateIsTracedAtItsSurface)
{
    install_scheme(1);
    RecordingCanvas dc = run({300, 500, 850, 1300, 1500, 3});
    EXPECT_EQ(isotherms_of({300, 500, 850, 1300, 1500, 3}).s, 0);
    EXPECT_NE(dc.find_text("Fig.2. Isotermal curves in section z=0, cm"), nullptr) << dc.all_text();
}

TEST_F(IsothermWindow, TransverseAndLongitudinalSectionsLieBelowTheSurface)
{
    use_made_up_field();
    for (IsothermTracer tracer : {trace_isotherm_yz, trace_isotherm_xz}) {
        choose_isotherm_section(tracer);
        RecordingCanvas dc = run(default_levels);
        const Isotherms r = isotherms_of(default_levels);
        for (const IsothermCurve& c : r.curves) {
            ASSERT_TRUE(traced(c));
            EXPECT_LE(extent_of(c).v_max, 0);
        }
        // The deepest point of the 300 °C curve lies under the source.
        EXPECT_NEAR(extent_of(r.curves[0]).v_min, -isotherm_radius(300), 2e-3);
        const bool weld_line = std::any_of(dc.lines.begin(), dc.lines.end(), [](const auto& l) {
            return l.pen == Pen{PenStyle::solid, 2, rgb(255, 0, 0)};
        });
        EXPECT_EQ(weld_line, tracer == trace_isotherm_xz);
    }
}

TEST_F(IsothermWindow, YzCurveRunsFromSurfaceToSurface)
{
    use_made_up_field();
    choose_isotherm_section(trace_isotherm_yz);
    const Isotherms r = isotherms_of(default_levels);
    const IsothermCurve& c = r.curves[0];
    const double R = isotherm_radius(300);
    EXPECT_NEAR(c.H[0], -R, 1e-3);
    EXPECT_NEAR(c.H[80], R, 1e-3);
    EXPECT_EQ(c.V[0], 0);
    EXPECT_EQ(c.V[80], 0);
    EXPECT_NEAR(c.V[40], -R, 1e-3);   // the deepest point, under the weld line
}

struct NotReachedCase {
    IsothermTracer tracer;
    double s;
    int traced;   // isotherms whose curve is drawn
    const char* first_line;   // the legend's line of the first isotherm not reached
};

// An isotherm that the section's peak does not reach is not in the section:
// no curve, no extent of a point where the searches stopped ("0.00 < z <
// 0.00"), but its row of the legend names it with the section's peak, and
// its one box says so in every section. 2 cm aside the made-up field peaks
// at 1094.75 °C, 10 cm aside 2.2e-9 °C above the initial 20 °C, 50 cm ahead
// at the initial 20 °C.
TEST_F(IsothermWindow, IsothermsTheSectionDoesNotReachAreNamedNotDrawn)
{
    const NotReachedCase cases[] = {
        {trace_isotherm_xz, 2, 3, "t= 1300  not reached in section y=2, cm: maximal temperature =1094.75"},
        {trace_isotherm_yz, 2, 3, "t= 1300  not reached in section x=2, cm: maximal temperature =1094.75"},
        {trace_isotherm_xz, 10, 0, "t=  300  not reached in section y=10, cm: maximal temperature =20"},
        {trace_isotherm_yz, 50, 0, "t=  300  not reached in section x=50, cm: maximal temperature =20"},
    };
    for (const NotReachedCase& c : cases) {
        SCOPED_TRACE(c.first_line);
        use_made_up_field();
        choose_isotherm_section(c.tracer);
        RecordingCanvas dc = run({300, 500, 850, 1300, 1350, c.s});
        EXPECT_EQ(take_window_messages().size(), 5u - c.traced);   // one box for each not reached
        const Isotherms r = isotherms_of({300, 500, 850, 1300, 1350, c.s});
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(traced(r.curves[i]), i < c.traced) << i;
            EXPECT_EQ(r.curves[i].not_reached, i < c.traced ? 0 : 1) << i;
        }
        EXPECT_EQ(dc.polylines.size(), 3u * c.traced);
        const auto* line = dc.find_text(c.first_line);
        ASSERT_NE(line, nullptr) << dc.all_text();
        // On the row of its isotherm in the legend (rows of 27 px below the
        // plot's bottom at 390, from the third on), no other text over it.
        EXPECT_EQ(line->y, 390 + (c.traced + 3) * 27);
        EXPECT_EQ(line->x, 135);
        EXPECT_EQ(dc.all_text().find("0.00 < z < 0.00"), std::string::npos);
        EXPECT_TRUE(texts_over(dc, *line).empty()) << ::testing::PrintToString(texts_over(dc, *line));
        // Without a curve there is no plot: no axes, grid or weld line.
        if (c.traced == 0) {
            EXPECT_TRUE(dc.lines.empty());
        }
    }
}

struct IsothermTitleCase {
    Language language;
    const char* figure;
    const char* heading;
    const char* vertical;   // the axes' names, with the language's unit
    const char* horizontal;
};

class IsothermTitles : public IsothermWindow, public ::testing::WithParamInterface<IsothermTitleCase> {};

// A 1024 x 768 window: H23 = 33, H28 = 27, the plot from (135, 81) to (943, 390).
TEST_P(IsothermTitles, TitlesWhereTheLayoutPutsThem)
{
    const IsothermTitleCase& c = GetParam();
    set_language(c.language);
    RecordingCanvas dc = run({300, 500, 850, 1300, 1500, 0});

    const auto* figure = dc.find_text(c.figure);
    ASSERT_NE(figure, nullptr) << dc.all_text();
    EXPECT_EQ(figure->x, 135);
    EXPECT_EQ(figure->y, 768 - 6 * 27);
    EXPECT_EQ(figure->font.height, 27);
    EXPECT_EQ(figure->color, rgb(0, 0, 0));

    const auto* heading = dc.find_text(c.heading);
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->x, 3 * 135);
    EXPECT_EQ(heading->y, 390 + 2 * 27);

    RecordingCanvas measure;
    FontRecord big = figure->font;
    big.height = 33;
    measure.select_font(big);
    const Size cell = measure.text_extent(c.vertical);
    const auto* vertical = dc.find_text(c.vertical);
    ASSERT_NE(vertical, nullptr);
    EXPECT_EQ(vertical->x, 135 - cell.cx);
    EXPECT_EQ(vertical->y, 81 - cell.cy + 1);
    EXPECT_EQ(vertical->color, rgb(0, 0, 128));
    const auto* horizontal = dc.find_text(c.horizontal);
    ASSERT_NE(horizontal, nullptr);
    EXPECT_EQ(horizontal->x, 944);
    EXPECT_EQ(horizontal->y, 390 + 2 * cell.cy);

    // The first legend row and its pen sample.
    const auto row =
        std::find_if(dc.texts.begin(), dc.texts.end(), [](const auto& t) { return t.text.rfind("t=  300", 0) == 0; });
    ASSERT_NE(row, dc.texts.end());
    EXPECT_EQ(row->x, 135);
    EXPECT_EQ(row->y, 390 + 3 * 27);
    EXPECT_EQ(row->color, rgb(0, 0, 255));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, IsothermTitles,
    ::testing::Values(IsothermTitleCase{Language::english, "Fig.2. Isotermal curves in section z=0, cm",
                                        "The sizes of isotermes:", "Y, cm", "X, cm"},
                      IsothermTitleCase{Language::ukrainian, "Мал.2. Ізолінії в розрізі z=0, см",
                                        "Розміри ізотерм:", "Y, см", "X, см"}),
    [](const auto& info) { return info.param.language == Language::english ? "English" : "Ukrainian"; });

TEST_F(IsothermWindow, TwoPlatesAreLabelledBelowAndAboveThePlot)
{
    install_scheme(4);
    RecordingCanvas dc = run({300, 500, 850, 1300, 1500, 0});
    const auto* plate1 = dc.find_text("Plate #1");
    const auto* plate2 = dc.find_text("Plate #2");
    ASSERT_NE(plate1, nullptr) << dc.all_text();
    ASSERT_NE(plate2, nullptr);
    EXPECT_EQ(plate1->y, 390 - plate1->font.height);
    EXPECT_EQ(plate2->y, 81 - plate2->font.height);
    EXPECT_EQ(plate1->x, plate2->x);
    // The lower half is bounded by plate 1 (16 cm), the upper by plate 2 (4 cm).
    for (const IsothermCurve& c : isotherms_of({300, 500, 850, 1300, 1500, 0}).curves) {
        if (!traced(c)) continue;
        EXPECT_GE(extent_of(c).v_min, -16);
        EXPECT_LE(extent_of(c).v_max, 4);
    }
}

TEST_F(IsothermWindow, OneBodyHasNoPlateLabels)
{
    RecordingCanvas dc = run(default_levels);
    EXPECT_EQ(dc.find_text("Plate #1"), nullptr);
}

TEST_F(IsothermWindow, AnyStepCountStaysInsideTheCurves)
{
    use_made_up_field();
    for (IsothermTracer tracer : {trace_isotherm_xy, trace_isotherm_yz, trace_isotherm_xz}) {
        choose_isotherm_section(tracer);
        RecordingCanvas dc = run(default_levels, 120);
        EXPECT_EQ(isotherms_of(default_levels, 120).curves[0].H.size(), 242u);
        ASSERT_FALSE(dc.polylines.empty());
        EXPECT_EQ(dc.polylines[0].points.size(), 241u);
    }
}

TEST_F(IsothermWindow, PrintedWindowLaysOutOnThePrinterPlotRectangle)
{
    RecordingCanvas printer;
    printer.set_printer(true);
    DeviceCaps landscape = printer.caps();
    landscape.horz_res = 6800;
    landscape.horz_size_mm = 288;
    landscape.vert_res = 4800;
    landscape.vert_size_mm = 203;
    printer.set_caps(landscape);
    const IsothermRecord record{{300, 500, 850, 1300, 1500}, 0};
    isotherm_window(&record, 40, nullptr, printer, 0, 1);
    printer.clear();
    isotherm_window(&record, 40, nullptr, printer, 1, 1);
    const Rect page{589, 598, 6225, 4432};
    ASSERT_FALSE(printer.shapes.empty());
    EXPECT_EQ(printer.shapes.front().box, page);
    EXPECT_TRUE(holds_panel(printer, page));
    const int h = (4432 - 598) / 28;
    const int plot_left = 589 + 5 * h;
    const auto* heading = printer.find_text("The sizes of isotermes:");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->x, 589 + 3 * (plot_left - 589));   // inside the page, as on the screen
    const auto* title = printer.find_text("2. Welding of semiinfinite body");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->x, 589 + 2 * (plot_left - 589));
    EXPECT_EQ(title->y, 598 + 3);
}

TEST_F(IsothermWindow, ProgressOpensAndClosesAroundTheComputation)
{
    use_made_up_field();
    run(default_levels);
    ASSERT_FALSE(progress_values.empty());
    EXPECT_EQ(progress_values.front(), -1);
    EXPECT_EQ(progress_values.back(), -2);
    EXPECT_EQ(std::count(progress_values.begin(), progress_values.end(), -1), 1);
    EXPECT_FALSE(progress_dialog_state().open);
}

// A tracer keeps nothing between calls: traced side by side on the point
// workers, each with its own record, every section gives the curves, peaks
// and search ends it gives in turn, and no worker touches the progress.
TEST_F(IsothermWindow, TracersRunSideBySideOnTheWorkers)
{
    use_made_up_field();
    struct Job {
        IsothermTracer tracer;
        double T, s;
    };
    std::vector<Job> jobs;
    for (IsothermTracer tracer : {trace_isotherm_xy, trace_isotherm_yz, trace_isotherm_xz})
        for (double T : {300.0, 850.0, 1300.0})
            for (double s : {0.0, 2.0}) jobs.push_back({tracer, T, s});
    const int n = 20;
    struct Traced {
        int result = -1;
        IsothermTrace trace;
        std::vector<double> H, V;
    };
    const auto trace_job = [&](const Job& job) {
        Traced t;
        t.H.assign(2 * n + 2, 0.0);
        t.V.assign(2 * n + 2, 0.0);
        t.result = job.tracer(job.T, job.s, t.H.data(), t.V.data(), n, t.trace);
        return t;
    };
    std::vector<Traced> in_turn;
    for (const Job& job : jobs) in_turn.push_back(trace_job(job));
    set_point_workers(4);
    std::vector<Traced> side_by_side(jobs.size());
    compute_points_showing(
        static_cast<int>(jobs.size()), [&](int i) { side_by_side[i] = trace_job(jobs[i]); }, nullptr, nullptr);
    set_point_workers(0);
    int above_peak = 0;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(side_by_side[i].result, in_turn[i].result);
        EXPECT_EQ(side_by_side[i].H, in_turn[i].H);
        EXPECT_EQ(side_by_side[i].V, in_turn[i].V);
        EXPECT_EQ(side_by_side[i].trace.peak_temperature, in_turn[i].trace.peak_temperature);
        if (in_turn[i].result == isotherm_above_peak) {
            ++above_peak;
            // 2 cm off the source the made-up field peaks at 1094.75 °C.
            EXPECT_NEAR(in_turn[i].trace.peak_temperature, 1094.75, 0.01);
        }
    }
    EXPECT_EQ(above_peak, 3);   // 1300 °C in each section 2 cm off the source
    EXPECT_TRUE(progress_values.empty());
}

}   // namespace

// Records no dialog should let through still give a message or a picture,
// never a crash: not-a-number, infinite and absurd values in every field.
TEST(TemperatureWindowsRobustness, UnusableRecordsNeverBreakTheWindows)
{
    reset_program_state();
    take_window_messages();
    const double nan = std::nan("");
    const double inf = HUGE_VAL;
    const std::vector<std::vector<double>> records = {{nan, nan, nan, nan, nan, nan},
                                                      {inf, -inf, inf, -inf, inf, -inf},
                                                      {1e300, -1e300, 1e300, 1e300, -1e300, 1e300},
                                                      {0, 0, -50, -20, 0, 0}};
    for (IsothermTracer tracer : {trace_isotherm_xy, trace_isotherm_yz, trace_isotherm_xz}) {
        choose_isotherm_section(tracer);
        for (const auto& record : records) {
            const PointRecord point{.y = record[0],
                                    .z = record[1],
                                    .T_from = record[2],
                                    .T_to = record[3],
                                    .swept_min = record[4],
                                    .swept_max = record[5]};
            const IsothermRecord levels = isotherm_record_of(record);
            RecordingCanvas dc;
            thermal_cycle_window(&point, 50, nullptr, dc, 0, 0);
            thermal_cycle_window(&point, 50, nullptr, dc, 1, 0);
            cooling_rate_window(&point, 50, nullptr, dc, 1, 0);   // no file on a repaint
            isotherm_window(&levels, 40, nullptr, dc, 0, 0);
            isotherm_window(&levels, 40, nullptr, dc, 1, 0);
        }
    }
    EXPECT_FALSE(progress_dialog_state().open);
    take_window_messages();
}

namespace {

// Scheme 10 at its start data, the isotherms as the dialog opens, in each of
// the three sections 1 cm from the source (which leave 850, 1300 and 1500
// unreached across and below, 1500 along the weld): every isotherm the
// section does not reach is said once, in one box of its own, and no other
// box is shown.
TEST_F(IsothermWindow, SchemeTenSaysEachUnreachedIsothermOnceInEverySection)
{
    const std::vector<double> record{300, 500, 850, 1300, 1500, 1.0};
    int unreached_in_all = 0;
    for (IsothermTracer tracer : {trace_isotherm_xy, trace_isotherm_yz, trace_isotherm_xz}) {
        install_scheme(10);
        choose_isotherm_section(tracer);
        run(record);
        const std::vector<ShownMessage> shown = take_window_messages();
        const Isotherms r = isotherms_of(record);
        std::vector<ShownMessage> expected;
        for (const IsothermCurve& c : r.curves)
            if (c.result == isotherm_above_peak)
                expected.push_back(
                    {cformat("Given isotherm t=%-.6g > Maximal temperature =%-.6g", c.T, c.trace.peak_temperature),
                     "  Attention!"});
        EXPECT_EQ(shown, expected) << static_cast<int>(r.section);
        unreached_in_all += static_cast<int>(expected.size());
    }
    EXPECT_GT(unreached_in_all, 0);   // the case shows what it is about
}

// The isotherms of one section share the section's top along the weld:
// traced together they are the curves each tracer gives alone, point for
// point, with the same peaks and search ends, where the top lies on the
// source (the weld line at the surface) and below it, on the thick plate of
// scheme 3 (its isotherms of 1300 and 1500 °C 2 cm below the source not
// reached) and on the deep line source of scheme 9.
TEST_F(IsothermWindow, IsothermsOfASectionShareTheirTopAndAreTheCurvesTracedAlone)
{
    const double T[isotherm_count] = {300, 500, 850, 1300, 1500};
    const int n = 20;
    int above_peak = 0;
    for (const int scheme : {3, 9}) {
        install_scheme(scheme);
        if (scheme == 3)
            current_model.set_data(changed(ppr3_dialog_start, {{&Ppr3Data::thickness, 20}}));
        else
            current_model.set_data(ppr14_dialog_start);
        for (const IsothermSection section : {IsothermSection::xy, IsothermSection::xz})
            for (const double s : {0.0, 0.3, 2.0}) {
                const Isotherms together = isotherms_in_section(section, T, s, n, nullptr);
                const IsothermTracer tracer = section == IsothermSection::xy ? trace_isotherm_xy : trace_isotherm_xz;
                for (int i = 0; i < isotherm_count; ++i) {
                    SCOPED_TRACE(std::to_string(scheme) + " " + std::to_string(static_cast<int>(section)) + " s " +
                                 std::to_string(s) + " T " + std::to_string(T[i]));
                    std::vector<double> H(2 * n + 2, 0.0), V(2 * n + 2, 0.0);
                    IsothermTrace alone;
                    const int result = tracer(T[i], together.s, H.data(), V.data(), n, alone);
                    const IsothermCurve& c = together.curves[i];
                    EXPECT_EQ(c.result, result);
                    EXPECT_EQ(c.trace.peak_temperature, alone.peak_temperature);
                    EXPECT_STREQ(c.trace.search_end.coordinate, alone.search_end.coordinate);
                    EXPECT_EQ(c.trace.search_end.at, alone.search_end.at);
                    EXPECT_EQ(c.trace.top, nullptr);
                    if (result == isotherm_traced) {
                        EXPECT_EQ(c.H, H);
                        EXPECT_EQ(c.V, V);
                    }
                    above_peak += result == isotherm_above_peak ? 1 : 0;
                }
            }
    }
    EXPECT_GT(above_peak, 0);   // the cases hold isotherms above their section's top
}

// Scheme 3 through its source: the cycle, the cooling and the isotherms of
// points on the weld line, just below the source and just beside it, on a
// copper plate 10.67 cm thick at 2 cm/s and 300 W and on a steel plate 20 cm
// thick at 20 W, whose fusion line lies 0.0074 cm below the source. Each
// ends with a status, its numbers finite: the top on the weld line at the
// surface is the source point's floor, no search runs on towards the
// infinite field.
TEST_F(IsothermWindow, ThickPlateWindowsThroughTheSourceEndWithFiniteNumbers)
{
    const Ppr3Data steel = changed(ppr3_dialog_start, {{&Ppr3Data::thickness, 20}, {&Ppr3Data::power, 20}});
    const double T[isotherm_count] = {300, 500, 850, 1300, 1445};
    for (const Ppr3Data& data : {thick_copper_plate, steel}) {
        install_scheme(3);
        current_model.set_data(data);
        for (const double y : {0.0, 1e-6, 0.005})
            for (const double z : {0.0, 0.005, 0.0074}) {
                SCOPED_TRACE("lambda " + std::to_string(data.conductivity) + " y " + std::to_string(y) + " z " +
                             std::to_string(z));
                const PointRecord point{.y = y, .z = z, .T_from = 850, .T_to = 500};
                const ThermalCycle cycle = thermal_cycle_at(point, 50, nullptr);
                EXPECT_EQ(cycle.status, CycleStatus::computed);
                EXPECT_TRUE(std::isfinite(cycle.T_peak));
                EXPECT_GT(cycle.T_peak, 1000);
                for (const double t : cycle.temp) EXPECT_TRUE(std::isfinite(t));
                const PointCooling cooling = cooling_rate_at(point);
                EXPECT_EQ(cooling.cooling.status, CoolingStatus::reached);
                EXPECT_TRUE(std::isfinite(cooling.cooling.time));
            }
        for (const IsothermSection section : {IsothermSection::xy, IsothermSection::yz, IsothermSection::xz}) {
            const Isotherms r = isotherms_in_section(section, T, 0, 20, nullptr);
            EXPECT_EQ(r.status, IsothermsStatus::computed);
            for (const IsothermCurve& c : r.curves) {
                EXPECT_EQ(c.result, isotherm_traced) << c.T << " in section " << static_cast<int>(section);
                for (std::size_t i = 0; i < c.H.size(); ++i)
                    EXPECT_TRUE(std::isfinite(c.H[i]) && std::isfinite(c.V[i])) << c.T;
            }
        }
    }
}

}   // namespace
