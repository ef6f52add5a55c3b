// The thermal cycle: the samples the core function gives, the progress the
// window reports, and the layout it draws on the screen and on a printer
// page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "lang.h"
#include "numfmt.h"
#include "progress_dialog.h"
#include "recording_canvas.h"
#include "scheme_views.h"
#include "temperature_window_support.h"
#include "temperature_windows.h"
#include "window_test_support.h"

namespace {

std::vector<int> progress_values;
void hear_progress(int value) { progress_values.push_back(value); }

class ThermalCycleWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        reset_program_state();
        set_language(Language::english);
        progress_values.clear();
        set_progress_observer(hear_progress);
        take_window_messages();
    }
    void TearDown() override
    {
        set_progress_observer(nullptr);
        set_language(Language::english);
    }
    void compute(double y, double z)
    {
        const PointRecord record{.y = y, .z = z};
        RecordingCanvas dc;
        thermal_cycle_window(&record, 50, nullptr, dc, 0, 0);
    }
};

// 51 evenly spaced samples and the peak between the third and the fourth.
TEST_F(ThermalCycleWindow, SchemeTwoCycleAtItsDefaults)
{
    const ThermalCycle r = thermal_cycle_at({.y = 0, .z = 0.5}, 50, nullptr);
    ASSERT_EQ(r.status, CycleStatus::computed);
    ASSERT_EQ(r.time.size(), 52u);
    ASSERT_EQ(r.temp.size(), 52u);
    EXPECT_NEAR(r.x_front, 1.917, 0.001);
    EXPECT_NEAR(r.x_rear, -47.64, 0.01);
    EXPECT_NEAR(r.time[51], 495.6, 0.1);
    const double first[] = {70, 471, 2500, 2500, 1883, 1098, 770};
    for (int i = 0; i < 7; ++i) EXPECT_NEAR(r.temp[i], first[i], 1.0) << "sample " << i;
    EXPECT_EQ(r.temp[2], 2500);   // clipped at the singular source
    // The fourth sample is the top, clipped: no hotter than the 3280 °C where
    // the peak search stopped.
    const double x_top = r.x_front - r.time[3] * r.v;
    EXPECT_GT(r.time[3], r.time[2]);
    EXPECT_LT(r.time[3], r.time[4]);
    EXPECT_GE(current_model.temperature(x_top, 0, 0.5), current_model.temperature(r.x_peak, 0, 0.5));
    EXPECT_TRUE(take_window_messages().empty());
}

// The true peak of the cycle at (y, z): the largest temperature along the
// line through the point, from a fine scan refined by golden sections.
double true_peak(double y, double z, double x_front, double x_rear)
{
    const int n = 2000;
    double best_x = x_front, best = current_model.temperature(x_front, y, z);
    const double h = (x_rear - x_front) / n;
    for (int i = 1; i <= n; ++i) {
        const double x = x_front + i * h;
        const double T = current_model.temperature(x, y, z);
        if (T > best) {
            best = T;
            best_x = x;
        }
    }
    double a = best_x - std::fabs(h), b = best_x + std::fabs(h);
    const double g = (std::sqrt(5.0) - 1) / 2;
    for (int i = 0; i < 60; ++i) {
        const double c = b - g * (b - a), d = a + g * (b - a);
        if (current_model.temperature(c, y, z) > current_model.temperature(d, y, z))
            b = d;
        else
            a = c;
    }
    return std::max(best, current_model.temperature((a + b) / 2, y, z));
}

// The curve rises as high as the metal does: its highest sample is the
// peak, not a sample that happened to fall beside it (scheme 1 at y = 0.3
// drew 439 °C where the metal reaches 806 °C).
TEST_F(ThermalCycleWindow, HighestSampleIsThePeak)
{
    struct Case {
        int scheme;
        double y, z;
    };
    const Case cases[] = {{1, 0.3, 0.2}, {1, 0.5, 0},    {1, 1.0, 0},   {2, 0.5, 0.5}, {2, 1.0, 0.3},
                          {2, 1.5, 0},   {5, -0.3, 0.2}, {5, 0.5, 0.1}, {5, 1.0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "scheme " << c.scheme << " y=" << c.y << " z=" << c.z);
        reset_program_state();
        ASSERT_TRUE(install_scheme(c.scheme));
        const ThermalCycle r = thermal_cycle_at({.y = c.y, .z = c.z}, 50, nullptr);
        ASSERT_EQ(r.status, CycleStatus::computed);
        ASSERT_EQ(r.place, PointPlace::inside);
        const double highest = *std::max_element(r.temp.begin(), r.temp.end());
        const double peak = true_peak(r.y, r.z, r.x_front, r.x_rear);
        ASSERT_LT(peak, 2500);   // below the clip, so the samples show it
        EXPECT_NEAR(highest, peak, 0.01 * peak);
    }
    reset_program_state();
    install_scheme(1);
    const ThermalCycle r = thermal_cycle_at({.y = 0.3, .z = 0.2}, 50, nullptr);
    // The peak search stops at 802 °C, the top lies at 806.2 °C.
    EXPECT_NEAR(*std::max_element(r.temp.begin(), r.temp.end()), 806.2, 0.05);
}

TEST_F(ThermalCycleWindow, ExtentHoldsEverySampleSoNothingLeavesTheFrame)
{
    const ThermalCycle r = thermal_cycle_at({.y = 0, .z = 0.5}, 50, nullptr);
    EXPECT_EQ(*std::min_element(r.time.begin(), r.time.end()), 0);
    EXPECT_NEAR(*std::max_element(r.time.begin(), r.time.end()), 495.6, 0.1);   // the last sample (not 485.7)
    EXPECT_NEAR(*std::min_element(r.temp.begin(), r.temp.end()), 70, 0.01);
    EXPECT_EQ(*std::max_element(r.temp.begin(), r.temp.end()), 2500);

    compute(0, 0.5);

    RecordingCanvas dc;
    thermal_cycle_window(nullptr, 50, nullptr, dc, 1, 0);
    ASSERT_FALSE(dc.polylines.empty());
    // The plot rectangle is the grey dotted frame.
    const auto plot = std::find_if(dc.shapes.begin(), dc.shapes.end(), [](const auto& s) {
        return s.kind == RecordingCanvas::ShapeKind::rectangle && s.pen.style == PenStyle::dot;
    });
    ASSERT_NE(plot, dc.shapes.end());
    for (const Point& p : dc.polylines.front().points) {
        EXPECT_GE(p.x, plot->box.left);
        EXPECT_LE(p.x, plot->box.right);
        EXPECT_GE(p.y, plot->box.top);
        EXPECT_LE(p.y, plot->box.bottom);
    }
    EXPECT_EQ(dc.polylines.front().points.size(), 52u);   // 51 samples and the peak
}

TEST_F(ThermalCycleWindow, ReportsProgressFromOpeningToClosing)
{
    compute(0, 0.5);
    ASSERT_EQ(progress_values.size(), 1u + 3u + 51u + 1u);
    EXPECT_EQ(progress_values.front(), -1);
    EXPECT_EQ(progress_values[1], 5);
    EXPECT_EQ(progress_values[2], 10);
    EXPECT_EQ(progress_values[3], 15);
    EXPECT_EQ(progress_values[4], 8);   // the first sample: (0 - 1)/50 of the way, plus 10
    EXPECT_EQ(progress_values[5], 10);
    EXPECT_EQ(progress_values[6], 12);
    EXPECT_EQ(progress_values[54], 108);
    EXPECT_EQ(progress_values.back(), -2);
    EXPECT_TRUE(std::is_sorted(progress_values.begin() + 4, progress_values.end() - 1));
    EXPECT_FALSE(progress_dialog_state().open);
}

TEST_F(ThermalCycleWindow, RepaintDrawsWhatTheLastComputationLeft)
{
    compute(0, 0.5);
    progress_values.clear();
    RecordingCanvas first, second;
    thermal_cycle_window(nullptr, 50, nullptr, first, 1, 0);
    scheme_state.ppr2.parameters.q = 9000;   // a repaint evaluates nothing
    thermal_cycle_window(nullptr, 50, nullptr, second, 1, 0);
    EXPECT_TRUE(progress_values.empty());
    ASSERT_EQ(first.polylines.size(), 1u);
    EXPECT_EQ(first.polylines[0].points, second.polylines[0].points);
}

struct TitleCase {
    Language language;
    const char* point_title;
    const char* scheme_title;
    const char* temperature_title;
    const char* time_title;
};

class ThermalCycleTitles : public ThermalCycleWindow, public ::testing::WithParamInterface<TitleCase> {};

// A 1024 x 768 window: H = 27, H18 = 42, the plot from (135, 81) to (943, 498).
TEST_P(ThermalCycleTitles, TitlesAndAxisLabelsWhereTheLayoutPutsThem)
{
    const TitleCase& c = GetParam();
    compute(0, 0.5);
    set_language(c.language);
    RecordingCanvas dc;
    thermal_cycle_window(nullptr, 50, nullptr, dc, 1, 0);

    const auto* point = dc.find_text(c.point_title);
    ASSERT_NE(point, nullptr) << dc.all_text();
    EXPECT_EQ(point->x, 27);
    EXPECT_EQ(point->y, 768 - 7 * 27);
    EXPECT_EQ(point->font.height, 27);
    EXPECT_EQ(point->color, rgb(0, 0, 0));
    EXPECT_EQ(point->font.charset, language_charset());

    const auto* title = dc.find_text(c.scheme_title);
    ASSERT_NE(title, nullptr) << dc.all_text();
    EXPECT_EQ(title->x, 13);
    EXPECT_EQ(title->y, 8);
    EXPECT_EQ(title->font.height, 42);
    EXPECT_EQ(title->color, rgb(127, 0, 0));

    const auto* temperature = dc.find_text(c.temperature_title);
    ASSERT_NE(temperature, nullptr);
    EXPECT_EQ(temperature->font.escapement, 900);
    EXPECT_EQ(temperature->font.height, 36);
    EXPECT_EQ(temperature->x, 3);
    RecordingCanvas measure;
    measure.select_font(temperature->font);
    const int w = measure.text_extent(c.temperature_title).cx;
    EXPECT_EQ(temperature->y, 498 - (498 - 81 - w) / 2);

    const auto* time = dc.find_text(c.time_title);
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->color, rgb(128, 128, 128));
    measure.select_font(time->font);
    const Size e = measure.text_extent(c.time_title, true);
    EXPECT_EQ(time->x, (1024 - e.cx) / 2);
    EXPECT_EQ(time->y, 498 + e.cy);

    // Tick labels of the time axis (step 90 s) and the temperature axis (500 °C).
    EXPECT_NE(dc.find_text("   90"), nullptr) << dc.all_text();
    EXPECT_NE(dc.find_text("  450"), nullptr);
    EXPECT_NE(dc.find_text("2000"), nullptr);

    EXPECT_TRUE(holds_panel(dc, Rect{0, 0, 1024, 768}));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, ThermalCycleTitles,
    ::testing::Values(TitleCase{Language::english, "Thermal cycle at designated point: y=0, cm; z=0.5, cm;",
                                "2. Welding of semiinfinite body", "Temperature, C", "Time, s"},
                      TitleCase{Language::russian, "Термоцикл в заданной точке: y = 0, см; z = 0.5, см;",
                                "2. Сварка полубесконечного тела", "Температура, °C", "Время, с"}),
    [](const auto& info) { return info.param.language == Language::english ? "English" : "Russian"; });

// The scheme's own panel along the bottom of the window, under the point title.
TEST_F(ThermalCycleWindow, PanelLiesBelowThePointTitleInBothLanguages)
{
    compute(0, 0.5);
    for (const auto& [language, heading, point_title] :
         {std::tuple{Language::english, "Thermal-physical properties of material and welding conditions:",
                     "Thermal cycle at designated point: y=0, cm; z=0.5, cm;"},
          std::tuple{Language::russian, "Теплофизические характеристики материала и режим сварки:",
                     "Термоцикл в заданной точке: y = 0, см; z = 0.5, см;"}}) {
        set_language(language);
        RecordingCanvas dc;
        thermal_cycle_window(nullptr, 50, nullptr, dc, 1, 0);
        const auto* h = dc.find_text(heading);
        const auto* point = dc.find_text(point_title);
        ASSERT_NE(h, nullptr) << dc.all_text();
        ASSERT_NE(point, nullptr);
        RecordingCanvas measure;
        FontRecord panel_font = point->font;   // Times New Roman, H = 27
        measure.select_font(panel_font);
        const Size s = measure.text_extent("S");
        EXPECT_EQ(h->x, 12 * s.cx);
        EXPECT_GE(h->y, point->y + 27);   // no overlap with the point title
        EXPECT_LT(h->y + h->font.height, 768);
    }
}

// A field no scheme's number names has no title and no panel to show: the
// window still draws its cycle, axes and point.
TEST_F(ThermalCycleWindow, WithoutASchemesViewTheCycleIsStillDrawn)
{
    compute(0, 0.5);
    current_model.scheme = 0;
    RecordingCanvas dc;
    thermal_cycle_window(nullptr, 50, nullptr, dc, 1, 0);
    EXPECT_EQ(dc.polylines.size(), 1u);
    EXPECT_EQ(dc.find_text("2. Welding of semiinfinite body"), nullptr);
    EXPECT_NE(dc.find_text("Thermal cycle at designated point: y=0, cm; z=0.5, cm;"), nullptr) << dc.all_text();
}

TEST_F(ThermalCycleWindow, PrintedCycleLaysOutOnThePrinterPlotRectangle)
{
    RecordingCanvas printer;
    printer.set_printer(true);
    DeviceCaps a4 = printer.caps();
    a4.horz_res = 4800;
    a4.horz_size_mm = 203;
    a4.vert_res = 6800;
    a4.vert_size_mm = 288;
    printer.set_caps(a4);
    const PointRecord record{.y = 0, .z = 0.5};
    thermal_cycle_window(&record, 50, nullptr, printer, 0, 1);
    thermal_cycle_window(&record, 50, nullptr, printer, 1, 1);

    const Rect page{575, 598, 4455, 3236};
    ASSERT_FALSE(printer.shapes.empty());
    EXPECT_EQ(printer.shapes.front().box, page);   // the blue frame
    EXPECT_TRUE(holds_panel(printer, page));
    const int H18 = (3236 - 598) / 18;
    const auto* title = printer.find_text("2. Welding of semiinfinite body");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->font.height, H18);
    EXPECT_GT(title->x, page.left);
    EXPECT_GT(title->y, page.top);
}

TEST_F(ThermalCycleWindow, ThinPlateDepthBeyondThePlateIsReportedAndClamped)
{
    install_scheme(1);
    compute(0.05, 7);
    const auto messages = take_window_messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "z exceeds thickness of a plate z=7 > thickness =5");
    EXPECT_EQ(messages[0].caption, "  Attention!");
    EXPECT_EQ(thermal_cycle_at({.y = 0.05, .z = 7}, 50, nullptr).z, 5);

    RecordingCanvas dc;
    thermal_cycle_window(nullptr, 50, nullptr, dc, 1, 0);
    EXPECT_NE(dc.find_text("Thermal cycle at designated point: y=0.05, cm; z = (0-5), cm;"), nullptr) << dc.all_text();
}

// A depth beyond the plate is told before the progress dialog opens, and the
// cycle is computed at the plate's lower face; a depth above the body is
// taken at the top face without a word. Either way the cycle is the one at
// the face, and the point title gives the depth computed.
TEST_F(ThermalCycleWindow, DepthOutsideTheBodyIsTakenAtItsFace)
{
    struct Case {
        int scheme;
        double y, z, face;
        const char* message;   // empty: none
    };
    const Case cases[] = {
        {3, 0, 5.5, 5, "z exceeds thickness of a plate z=5.5 > thickness =5"},
        {2, 0, -0.5, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scheme);
        reset_program_state();
        ASSERT_TRUE(install_scheme(c.scheme));
        boxes_around_progress = {};
        set_progress_observer(watch_progress_and_boxes);
        compute(c.y, c.z);
        const std::vector<ShownMessage>& shown_before_progress = boxes_around_progress.before_open;
        const std::vector<int>& values = boxes_around_progress.values;
        EXPECT_TRUE(take_window_messages().empty()) << "no box after the progress dialog opened";
        if (c.message[0]) {
            ASSERT_EQ(shown_before_progress.size(), 1u);
            EXPECT_EQ(shown_before_progress[0].text, c.message);
            EXPECT_EQ(shown_before_progress[0].caption, "  Attention!");
        } else {
            EXPECT_TRUE(shown_before_progress.empty());
        }
        ASSERT_FALSE(values.empty());
        EXPECT_EQ(values.front(), -1);
        EXPECT_EQ(values.back(), -2);

        const ThermalCycle r = thermal_cycle_at({.y = c.y, .z = c.z}, 50, nullptr);
        ASSERT_EQ(r.status, CycleStatus::computed);
        EXPECT_EQ(r.z, c.face);
        EXPECT_EQ(r.temp, thermal_cycle_at({.y = c.y, .z = c.face}, 50, nullptr).temp);
        RecordingCanvas dc;
        thermal_cycle_window(nullptr, 50, nullptr, dc, 1, 0);
        EXPECT_EQ(dc.polylines.size(), 1u);
        const std::string title = cformat("Thermal cycle at designated point: y=%g, cm; z=%g, cm;", c.y, c.face);
        EXPECT_NE(dc.find_text(title), nullptr) << dc.all_text();
    }
}

// The temperature axis runs from 0 to the hottest sample, and its ticks
// from the first multiple of their step not below the coldest: scheme 1 at
// (0.3, 0.2) cools from 806.2 °C to 70 °C, step 200, labels 200 to 600 as
// the ticks give them, and the top, which they leave unlabelled, labelled
// on its own. A 1024 x 768 window: the plot from (135, 81) to (943, 498).
TEST_F(ThermalCycleWindow, TemperatureAxisStartsAtZero)
{
    install_scheme(1);
    compute(0.3, 0.2);
    const ThermalCycle r = thermal_cycle_at({.y = 0.3, .z = 0.2}, 50, nullptr);
    const double top = *std::max_element(r.temp.begin(), r.temp.end());
    const double coldest = *std::min_element(r.temp.begin(), r.temp.end());
    ASSERT_NEAR(top, 806.2, 0.05);
    ASSERT_NEAR(coldest, 70, 1e-6);
    RecordingCanvas dc;
    thermal_cycle_window(nullptr, 50, nullptr, dc, 1, 0);
    const double scale = (498.0 - 81.0) / top;
    auto row = [&](double T) { return static_cast<int>(81 + (top - T) * scale); };

    ASSERT_EQ(dc.polylines.size(), 1u);
    const auto& points = dc.polylines[0].points;
    const auto [high, low] =
        std::minmax_element(points.begin(), points.end(), [](const Point& a, const Point& b) { return a.y < b.y; });
    EXPECT_EQ(high->y, 81);   // the top on the plot's top row
    EXPECT_EQ(low->y, row(70));   // 70 °C stands 70 degrees above the bottom row, which is 0

    RecordingCanvas measure;
    for (const double T : {200.0, 400.0, 600.0}) {
        const std::string text = cformat("%g", T);
        const auto* label = dc.find_text(text);
        ASSERT_NE(label, nullptr) << text << dc.all_text();
        measure.select_font(label->font);
        const Size e = measure.text_extent(text, true);
        EXPECT_EQ(label->x, 135 - e.cx);
        EXPECT_EQ(label->y, row(T) - e.cy / 2) << text;
    }
    const std::string top_text = cformat("%g", top);
    const auto* top_label = dc.find_text(top_text);
    ASSERT_NE(top_label, nullptr) << dc.all_text();
    const Size e = measure.text_extent(top_text, true);
    EXPECT_EQ(top_label->x, 135 - e.cx);
    EXPECT_EQ(top_label->y, 81 - e.cy / 2);
    for (const char* none : {"0", "800", "1000"}) {
        const auto* text = dc.find_text(none);
        EXPECT_TRUE(text == nullptr || text->y > 498) << none << " at " << text->x << ", " << text->y;
    }
}

double hill_2080(double x, double y, double z) { return 20 + 2060 * std::exp(-(x * x + y * y + z * z)); }
double unit_speed() { return 1; }
double twenty() { return 20; }

// The top takes a label of its own only where the highest tick label lies
// a text's height or more below it. A field peaking at 2080 °C has ticks of
// 400 from 400 to 2000, and 2000 stands 14 px under the top: no label
// there; scheme 2's top of 2500 stands 500 degrees above its last label.
TEST_F(ThermalCycleWindow, TopLabelStaysOffTheHighestTickLabel)
{
    struct Case {
        bool made_up;
        std::vector<const char*> labels;
        const char* top;   // empty: none
    };
    const Case cases[] = {
        {true, {"400", "800", "1200", "1600", "2000"}, ""},
        {false, {"500", "1000", "1500", "2000"}, "2500"},
    };
    for (const Case& c : cases) {
        reset_program_state();
        if (c.made_up) {
            current_model = HeatSourceModel{};
            current_model.temperature = hill_2080;
            current_model.velocity = unit_speed;
            current_model.initial_temperature = twenty;
        }
        compute(0, c.made_up ? 0 : 0.5);
        RecordingCanvas dc;
        thermal_cycle_window(nullptr, 50, nullptr, dc, 1, 0);
        ASSERT_EQ(dc.polylines.size(), 1u) << dc.all_text();
        std::vector<const char*> labels = c.labels;
        if (c.top[0]) labels.push_back(c.top);
        for (const char* text : labels) {
            const auto* label = dc.find_text(text);
            ASSERT_NE(label, nullptr) << text << dc.all_text();
            EXPECT_TRUE(texts_over(dc, *label).empty()) << text << ::testing::PrintToString(texts_over(dc, *label));
        }
        // The temperature labels end on the axis at column 135: only these.
        std::vector<std::string> on_axis;
        for (const auto& t : dc.texts) {
            RecordingCanvas measure;
            measure.select_font(t.font);
            if (t.font.escapement == 0 && t.y < 498 && t.x + measure.text_extent(t.text, true).cx == 135)
                on_axis.push_back(t.text);
        }
        EXPECT_EQ(on_axis, std::vector<std::string>(labels.begin(), labels.end()));
    }
}

TEST_F(ThermalCycleWindow, TwoPlatesAreLabelledBySide)
{
    install_scheme(4);
    // Each language names the plates in its own words, as the isotherms do.
    const struct {
        Language language;
        double y;
        const char* label;
    } cases[] = {
        {Language::english, 0.0, "Plate #1"},       {Language::english, 0.1, "Plate #2"},
        {Language::russian, 0.0, "пластина №1"},    {Language::russian, 0.1, "пластина №2"},
        {Language::german, 0.1, "Die Platte Nr.2"}, {Language::french, 0.1, "La plaque #2"},
    };
    for (const auto& c : cases) {
        set_language(c.language);
        compute(c.y, 0);
        RecordingCanvas dc;
        thermal_cycle_window(nullptr, 50, nullptr, dc, 1, 0);
        const auto* text = dc.find_text(c.label);
        ASSERT_NE(text, nullptr) << c.label;
        EXPECT_EQ(text->color, rgb(128, 0, 0));
    }
    set_language(Language::english);
}

double nan_field(double, double, double) { return std::numeric_limits<double>::quiet_NaN(); }
double nan_behind(double x, double y, double z)
{
    return x < -3 ? std::numeric_limits<double>::quiet_NaN() : ppr2_temperature(x, y, z);
}

// A point without a cycle to draw gets one message and no curve: neither
// the cycle of the point before it, nor one made of a search bound, of the
// initial temperature or of values that are not numbers (all once drawn,
// the last as 2500 °C).
TEST_F(ThermalCycleWindow, PointWithoutACycleGivesOneMessageAndNoCurve)
{
    struct Case {
        const char* name;
        void (*setup)();
        double y, z;
        const char* message;
    };
    const Case cases[] = {
        {"v = 0", [] { scheme_state.ppr2.parameters.v = 0; }, 0, 0.5, "The welding speed must be positive: v=0"},
        {"v < 0", [] { scheme_state.ppr2.parameters.v = -0.1; }, 0, 0.5, "The welding speed must be positive: v=-0.1"},
        {"q = 0", [] { scheme_state.ppr2.parameters.q = 0; }, 0, 0.5, "The source power must be positive: q=0"},
        {"beside a plate's edge", [] { install_scheme(4); }, 4.5, 0.5,
         "y is outside the width of the body y=4.5, limits -16 ... 4"},
        {"never 50 degrees warmer", [] {}, 30, 0,
         "The temperature at the point (y=30 z=0 [cm]) never rises 50 degrees above the initial 20 "
         "[C deg.]: its maximum is "},
        {"cools beyond the search",
         [] {
             install_scheme(1);
             scheme_state.ppr1.parameters.v = 0.001;
         },
         0.3, 0, "The point (y=0.3 z=0 [cm]) does not cool to 70 [C deg.] within 8000 cm behind the source"},
        {"NaN field", [] { current_model.temperature = nan_field; }, 0, 0.5,
         "The temperature at the point (y=0 z=0.5 [cm]) is not a finite number"},
        {"NaN behind the peak", [] { current_model.temperature = nan_behind; }, 0, 0.5,
         "The temperature at the point (y=0 z=0.5 [cm]) is not a finite number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset_program_state();
        compute(0, 0.5);   // a cycle that must not stand for the failed one
        ASSERT_TRUE(take_window_messages().empty());
        c.setup();
        progress_values.clear();
        compute(c.y, c.z);
        const auto messages = take_window_messages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text.rfind(c.message, 0), 0u) << messages[0].text;
        EXPECT_EQ(messages[0].caption, "  Attention!");
        EXPECT_TRUE(thermal_cycle_at({.y = c.y, .z = c.z}, 50, nullptr).time.empty());
        EXPECT_FALSE(progress_dialog_state().open);
        RecordingCanvas dc;
        thermal_cycle_window(nullptr, 50, nullptr, dc, 1, 0);
        EXPECT_TRUE(dc.polylines.empty());
        EXPECT_TRUE(dc.texts.empty());
    }
}

}   // namespace

namespace {

struct ClipCase {
    int scheme;
    PointRecord record;
    Language language;
    const char* note;   // empty: the cycle stays below the cap
};

// A cycle drawn at the 2500 °C cap says so above the plot's right end, in
// the language of the window, over no other text (the scheme's title, the
// plate label of two plates); a cycle below the cap says nothing.
TEST_F(ThermalCycleWindow, CycleAtTheCapSaysSoAboveThePlot)
{
    const ClipCase cases[] = {
        {2, {.y = 0, .z = 0.5}, Language::english, "clipped at 2500 °C"},
        {2, {.y = 0, .z = 0.5}, Language::russian, "ограничено уровнем 2500 °C"},
        {2, {.y = 0, .z = 0.5}, Language::ukrainian, "обмежено рівнем 2500 °C"},
        {2, {.y = 0, .z = 0.5}, Language::german, "bei 2500 °C abgeschnitten"},
        {2, {.y = 0, .z = 0.5}, Language::french, "écrêté à 2500 °C"},
        {4, {.y = 0.01, .z = 0}, Language::russian, "ограничено уровнем 2500 °C"},
        {14, {.y = 0.05, .start_time = 30}, Language::english, "clipped at 2500 °C"},
        {1, {.y = 0.3, .z = 0.2}, Language::english, ""},
    };
    for (const ClipCase& c : cases) {
        SCOPED_TRACE("scheme " + std::to_string(c.scheme) + " " + c.note);
        reset_program_state();
        ASSERT_TRUE(install_scheme(c.scheme));
        set_language(c.language);
        const PointRecord record = c.record;
        RecordingCanvas first, dc;
        installed_view().cycle_routine(&record, 50, nullptr, first, 0, 0);
        installed_view().cycle_routine(&record, 50, nullptr, dc, 1, 0);
        ASSERT_TRUE(take_window_messages().empty());
        const auto frame = std::find_if(dc.shapes.begin(), dc.shapes.end(), [](const auto& s) {
            return s.kind == RecordingCanvas::ShapeKind::rectangle && s.pen.style == PenStyle::dot;
        });
        ASSERT_NE(frame, dc.shapes.end());
        const std::string note = c.note;
        const auto* text = note.empty() ? nullptr : dc.find_text(note);
        const auto notes = std::count_if(dc.texts.begin(), dc.texts.end(),
                                         [](const auto& t) { return t.text.find("2500 °C") != std::string::npos; });
        if (note.empty()) {
            EXPECT_EQ(notes, 0);
            continue;
        }
        ASSERT_NE(text, nullptr) << dc.all_text();
        EXPECT_EQ(notes, 1);
        const Rect box = text_box(*text);
        EXPECT_EQ(box.right, frame->box.right);
        EXPECT_EQ(box.bottom, frame->box.top);
        EXPECT_TRUE(texts_over(dc, *text).empty()) << ::testing::PrintToString(texts_over(dc, *text));
        if (c.scheme == 4) {
            EXPECT_NE(dc.find_text(pick(plate_two_name)), nullptr);
        }
    }
    set_language(Language::english);
}

}   // namespace
