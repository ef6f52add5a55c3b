// The thermal cycles of the oscillating, pulsed and composite schemes, on
// small stand-in schemes whose temperatures are known exactly: what the core
// functions sample, the progress the windows report, the axes they build and
// the layout they draw on the screen and on a printer page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "lang.h"
#include "point_workers.h"
#include "progress_dialog.h"
#include "recording_canvas.h"
#include "reference_fields.h"
#include "scheme_start_records.h"
#include "scheme_views.h"
#include "temperature_windows.h"
#include "time_cycle_drawing.h"
#include "window_test_support.h"

namespace {

std::vector<int> progress_values;
void hear_progress(int value) { progress_values.push_back(value); }

// Stand-in temperatures: a straight line in time whose slope the tests set,
// or a table of values by call.
double slope = 10;
std::vector<double> scripted;   // when not empty, the i-th call returns scripted[i]
std::vector<FieldGap> scripted_gaps;   // and, when not empty, gives the i-th reason
int calls = 0;
double scripted_or(double T)
{
    const auto i = static_cast<std::size_t>(calls++);
    clear_field_gap();
    if (!scripted_gaps.empty() && scripted_gaps[i % scripted_gaps.size()] != FieldGap::none)
        return field_gap(scripted_gaps[i % scripted_gaps.size()]);
    if (!scripted.empty()) return scripted[i % scripted.size()];
    return T;
}
double seen_x = -1;
std::vector<double> seen_z;

double oscillating_temperature(double t, double, double z)
{
    seen_z.push_back(z);
    return scripted_or(20 + slope * t);
}
bool oscillating_point(const PointRecord& point)
{
    seen_x = point.x;
    return true;
}

double composite_temperature(double t, double, double z)
{
    seen_z.push_back(z);
    return scripted_or(20 + slope * t);
}

enum class Kind { oscillating, pulse, composite };

// The point record of the values a family's dialog shows, in its order: the
// oscillating one y, z, x, t1, t2; the composite one y and the start time;
// the pulsed one y and z.
PointRecord point_of(Kind kind, std::vector<double> v)
{
    v.resize(5, 0.0);
    switch (kind) {
    case Kind::oscillating: return {.y = v[0], .z = v[1], .x = v[2], .t1 = v[3], .t2 = v[4]};
    case Kind::composite: return {.y = v[0], .start_time = v[1]};
    case Kind::pulse: break;
    }
    return {.y = v[0], .z = v[1]};
}

// The stand-in of a family in place of its first scheme's operations: the
// window shows that scheme's title and panel.
void install(Kind kind)
{
    current_model = HeatSourceModel{};
    switch (kind) {
    case Kind::oscillating:
        current_model.scheme = 7;
        current_model.temperature = oscillating_temperature;
        current_model.set_oscillation_point = oscillating_point;
        break;
    case Kind::pulse: install_scheme(11); break;   // the real scheme at its start values
    case Kind::composite:
        current_model.scheme = 14;
        current_model.temperature = composite_temperature;
        break;
    }
}

// The record and step count the window computed last, and where the
// stand-in's script stood when it began.
std::vector<double> last_record;
int last_steps = 50;
int calls_before = 0;

// The numbers of a time-domain cycle: the core function's samples, and the
// extent and ticks of the axes the window draws them on.
struct TimeCycleResult {
    double y = 0, z = 0, x = 0, start = 0, end = 0;
    int steps = 0;
    const double* time = nullptr;
    const double* temp = nullptr;
    double t_min = 0, t_max = 0, T_min = 0, T_max = 0;
    int time_ticks = 0, temperature_ticks = 0;
};

// The cycle the core function gives for the record the window computed
// last, from the same place in the stand-in's script, the stand-in's
// records of its calls left as the window left them.
TimeCycleResult result_of(Kind kind)
{
    static TimeCycle kept;
    const std::vector<double> saved_z = seen_z;
    const double saved_x = seen_x;
    const int saved_calls = calls;
    calls = calls_before;
    const std::vector<double>& r = last_record;
    double min_span = 0;
    switch (kind) {
    case Kind::oscillating:
        kept = oscillating_cycle_at({.y = r[0], .z = r[1], .x = r[2], .t1 = r[3], .t2 = r[4]}, last_steps, nullptr);
        break;
    case Kind::pulse:
        kept = pulsed_cycle_at({.y = r[0], .z = r[1]}, nullptr);
        min_span = 10;
        break;
    case Kind::composite: kept = composite_cycle_at({.y = r[0], .start_time = r[1]}, nullptr); break;
    }
    seen_z = saved_z;
    seen_x = saved_x;
    calls = saved_calls;
    TimeCycleResult out{kept.y, kept.z, kept.x, kept.start, kept.end, kept.steps};
    out.time = kept.time.data();
    out.temp = kept.temp.data();
    CycleAxes a;
    if (build_cycle_axes(kept.time, kept.temp, kept.steps, 5, min_span, a)) {
        out.t_min = a.x_min;
        out.t_max = a.x_max;
        out.T_min = a.y_min;
        out.T_max = a.y_max;
        out.time_ticks = a.nx;
        out.temperature_ticks = a.ny;
    }
    return out;
}

class TimeDomainCycles : public ::testing::Test {
protected:
    void SetUp() override
    {
        reset_program_state();
        set_language(Language::english);
        progress_values.clear();
        scripted.clear();
        scripted_gaps.clear();
        seen_z.clear();
        calls = 0;
        slope = 10;
        seen_x = -1;
        // The stand-in schemes keep their calls in order on one thread.
        set_point_workers(1);
        set_progress_observer(hear_progress);
        take_window_messages();
    }
    void TearDown() override
    {
        set_point_workers(0);
        set_progress_observer(nullptr);
        set_language(Language::english);
        reset_program_state();
    }
    static void compute(Kind kind, std::vector<double> record, int steps = 50)
    {
        install(kind);
        record.resize(5);
        last_record = record;
        last_steps = steps;
        calls_before = calls;
        RecordingCanvas dc;
        const PointRecord point = point_of(kind, record);
        installed_view().cycle_routine(&point, steps, nullptr, dc, 0, 0);
    }
    static RecordingCanvas draw()
    {
        RecordingCanvas dc;
        installed_view().cycle_routine(nullptr, 50, nullptr, dc, 1, 0);
        return dc;
    }
};

// The plot rectangle is the grey dotted frame.
Rect plot_frame(const RecordingCanvas& dc)
{
    const auto plot = std::find_if(dc.shapes.begin(), dc.shapes.end(), [](const auto& s) {
        return s.kind == RecordingCanvas::ShapeKind::rectangle && s.pen.style == PenStyle::dot;
    });
    return plot == dc.shapes.end() ? Rect{} : plot->box;
}

TEST_F(TimeDomainCycles, OscillatingSamplesTheDialogsIntervalAtThePoint)
{
    compute(Kind::oscillating, {1, 0.25, 0.7, 60, 75});
    const TimeCycleResult r = result_of(Kind::oscillating);
    ASSERT_EQ(r.steps, 50);
    EXPECT_EQ(seen_x, 0.7);   // the scheme was told where the point lies along the weld
    EXPECT_EQ(r.y, 1);
    EXPECT_EQ(r.z, 0.25);
    for (int i = 0; i <= 50; ++i) EXPECT_NEAR(r.time[i], 60 + 0.3 * i, 1e-9) << i;
    EXPECT_DOUBLE_EQ(r.temp[0], 620);
    EXPECT_NEAR(r.temp[50], 770, 1e-6);
    EXPECT_TRUE(std::all_of(seen_z.begin(), seen_z.end(), [](double z) { return z == 0.25; }));
}

TEST_F(TimeDomainCycles, CompositeRunsFromTheStartTimeDownToThePassageAtTheSurface)
{
    compute(Kind::composite, {0.05, 30});
    const TimeCycleResult r = result_of(Kind::composite);
    ASSERT_EQ(r.steps, 50);
    const double first[] = {30, 29.4, 28.8};
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(r.time[i], first[i], 1e-9);
    EXPECT_NEAR(r.time[49], 0.6, 1e-9);
    EXPECT_EQ(r.time[50], 0);
    EXPECT_EQ(r.t_min, 0);
    EXPECT_EQ(r.z, 0);
    EXPECT_TRUE(std::all_of(seen_z.begin(), seen_z.end(), [](double z) { return z == 0; }));
    EXPECT_EQ(r.start, 30);
}

struct KindCase {
    Kind kind;
    const char* name;
};
class EachTimeDomainCycle : public TimeDomainCycles, public ::testing::WithParamInterface<KindCase> {
protected:
    // A record each window takes: the oscillating one a time interval, the
    // composite one a start time.
    static std::vector<double> record(Kind kind)
    {
        switch (kind) {
        case Kind::oscillating: return {1, 0, 0, 60, 75};
        case Kind::composite: return {0.05, 30};
        default: return {};
        }
    }
};

TEST_P(EachTimeDomainCycle, ReportsProgressFromOpeningToClosing)
{
    compute(GetParam().kind, record(GetParam().kind));
    ASSERT_EQ(progress_values.size(), 1u + 51u + 1u);
    EXPECT_EQ(progress_values.front(), -1);
    EXPECT_EQ(progress_values[1], 8);
    EXPECT_EQ(progress_values[2], 10);
    EXPECT_EQ(progress_values[3], 12);
    EXPECT_EQ(progress_values[51], 108);
    EXPECT_EQ(progress_values.back(), -2);
    EXPECT_FALSE(progress_dialog_state().open);
}

TEST_P(EachTimeDomainCycle, CapsHotSamplesAndKeepsEverySampleInsideTheFrame)
{
    // The hottest sample is the last one: 3000 °C is stored as 2500, and the
    // axes reach it, so the curve never leaves the frame.
    std::vector<double> temps(51);
    for (int i = 0; i <= 50; ++i) temps[i] = 100 + 10 * i;
    temps[50] = 3000;
    scripted = temps;
    compute(GetParam().kind, record(GetParam().kind));
    const TimeCycleResult r = result_of(GetParam().kind);
    EXPECT_EQ(r.temp[50], 2500);
    EXPECT_EQ(r.T_max, 2500);
    EXPECT_EQ(r.T_min, 100);
    EXPECT_EQ(r.t_min, *std::min_element(r.time, r.time + 51));
    EXPECT_EQ(r.t_max, *std::max_element(r.time, r.time + 51));

    const RecordingCanvas dc = draw();
    ASSERT_EQ(dc.polylines.size(), 1u);
    const Rect plot = plot_frame(dc);
    ASSERT_NE(plot, Rect{});
    EXPECT_EQ(dc.polylines[0].points.size(), 51u);
    for (const Point& p : dc.polylines[0].points) {
        EXPECT_GE(p.x, plot.left);
        EXPECT_LE(p.x, plot.right);
        EXPECT_GE(p.y, plot.top);
        EXPECT_LE(p.y, plot.bottom);
    }
    EXPECT_EQ(dc.polylines[0].pen.color, rgb(128, 0, 0));
    EXPECT_EQ(dc.polylines[0].pen.width, 2);
}

TEST_P(EachTimeDomainCycle, SamplesThatAreNotNumbersNeitherScaleTheAxesNorReachTheCurve)
{
    std::vector<double> temps(51, 400);
    temps[10] = std::numeric_limits<double>::quiet_NaN();
    temps[20] = -std::numeric_limits<double>::infinity();
    temps[30] = std::numeric_limits<double>::infinity();   // a singular point: hot
    temps[40] = 900;
    scripted = temps;
    compute(GetParam().kind, record(GetParam().kind));
    const TimeCycleResult r = result_of(GetParam().kind);
    EXPECT_TRUE(std::isnan(r.temp[10]));
    EXPECT_TRUE(std::isnan(r.temp[20]));
    EXPECT_EQ(r.temp[30], 2500);
    EXPECT_EQ(r.T_min, 400);
    EXPECT_EQ(r.T_max, 2500);
    // The two samples that are not numbers are gaps: three pieces of curve,
    // none joined across a gap.
    const RecordingCanvas dc = draw();
    ASSERT_EQ(dc.polylines.size(), 3u);
    EXPECT_EQ(dc.polylines[0].points.size(), 10u);
    EXPECT_EQ(dc.polylines[1].points.size(), 9u);
    EXPECT_EQ(dc.polylines[2].points.size(), 30u);

    // Nothing usable at all: the window draws its frame and texts, no curve.
    scripted.assign(51, std::numeric_limits<double>::quiet_NaN());
    calls = 0;
    compute(GetParam().kind, record(GetParam().kind));
    const RecordingCanvas empty = draw();
    EXPECT_TRUE(empty.polylines.empty());
    EXPECT_NE(empty.find_text(installed_scheme_title()), nullptr);
}

// Samples the scheme has no field for are left out of the curve and counted
// by their reason in one message, shown when the window is computed and not
// again at a repaint.
TEST_P(EachTimeDomainCycle, SamplesWithoutAFieldAreLeftOutAndReportedOnce)
{
    scripted.assign(51, 400);
    scripted[7] = std::numeric_limits<double>::quiet_NaN();   // no reason given
    scripted_gaps.assign(51, FieldGap::none);
    for (int i = 40; i <= 50; ++i) scripted_gaps[static_cast<std::size_t>(i)] = FieldGap::cycle_cap;
    compute(GetParam().kind, record(GetParam().kind));
    const std::vector<ShownMessage> shown = take_window_messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text,
              "12 of 51 points of the thermal cycle are not drawn: the temperature there is not a "
              "number; the sum would need more than 1000000 cycles of the source.");
    EXPECT_EQ(shown[0].caption, "  Attention!");
    const TimeCycleResult r = result_of(GetParam().kind);
    EXPECT_TRUE(std::isnan(r.temp[45]));
    EXPECT_EQ(r.T_min, 400);
    const RecordingCanvas dc = draw();
    std::size_t drawn = 0;
    for (const auto& line : dc.polylines) drawn += line.points.size();
    EXPECT_EQ(drawn, 39u);
    EXPECT_TRUE(take_window_messages().empty());

    // Every sample without a field: the message, and no curve.
    scripted_gaps.assign(51, FieldGap::unusable_data);
    compute(GetParam().kind, record(GetParam().kind));
    const std::vector<ShownMessage> none = take_window_messages();
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none[0].text,
              "51 of 51 points of the thermal cycle are not drawn: the data of the "
              "scheme give no temperature field.");
    EXPECT_TRUE(draw().polylines.empty());
}

TEST_P(EachTimeDomainCycle, FlatCurveGetsATemperatureAxis25High)
{
    scripted.assign(51, 300);
    compute(GetParam().kind, record(GetParam().kind));
    const TimeCycleResult r = result_of(GetParam().kind);
    EXPECT_EQ(r.T_min, 300);
    EXPECT_EQ(r.T_max, 325);
}

TEST_P(EachTimeDomainCycle, RepaintDrawsTheLastComputationWithoutComputing)
{
    compute(GetParam().kind, record(GetParam().kind));
    progress_values.clear();
    const int before = calls;
    const RecordingCanvas first = draw();
    slope = 99;
    const RecordingCanvas second = draw();
    EXPECT_EQ(calls, before);
    EXPECT_TRUE(progress_values.empty());
    ASSERT_EQ(first.polylines.size(), 1u);
    EXPECT_EQ(first.polylines[0].points, second.polylines[0].points);
}

TEST_P(EachTimeDomainCycle, WithoutTheSchemesOperationsNothingIsComputedAndNothingStaysOpen)
{
    compute(GetParam().kind, record(GetParam().kind));
    const RecordingCanvas before = draw();
    progress_values.clear();
    current_model.temperature = nullptr;
    current_model.pulse_temperature = nullptr;
    std::vector<double> rec = record(GetParam().kind);
    const PointRecord point = point_of(GetParam().kind, rec);
    RecordingCanvas dc;
    installed_view().cycle_routine(&point, 50, nullptr, dc, 0, 0);
    EXPECT_TRUE(progress_values.empty());
    ASSERT_EQ(before.polylines.size(), 1u);   // the window keeps its last cycle
    EXPECT_EQ(draw().polylines[0].points, before.polylines[0].points);
    EXPECT_FALSE(progress_dialog_state().open);
}

// A printed cycle lays out on the printer's plot rectangle, as the cycle of
// the quasi-stationary schemes does, not on a screen-sized corner of the page.
TEST_P(EachTimeDomainCycle, PrintedCycleLaysOutOnThePrinterPlotRectangle)
{
    install(GetParam().kind);
    RecordingCanvas printer;
    printer.set_printer(true);
    DeviceCaps a4 = printer.caps();
    a4.horz_res = 4800;
    a4.horz_size_mm = 203;
    a4.vert_res = 6800;
    a4.vert_size_mm = 288;
    printer.set_caps(a4);
    std::vector<double> rec = record(GetParam().kind);
    const PointRecord point = point_of(GetParam().kind, rec);
    installed_view().cycle_routine(&point, 50, nullptr, printer, 0, 1);
    installed_view().cycle_routine(&point, 50, nullptr, printer, 1, 1);

    const Rect page{575, 598, 4455, 3236};
    ASSERT_FALSE(printer.shapes.empty());
    EXPECT_EQ(printer.shapes.front().box, page);
    EXPECT_TRUE(holds_panel(printer, page));
    const auto* title = printer.find_text(installed_scheme_title());
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->font.height, (3236 - 598) / 23);
    const Rect plot = plot_frame(printer);
    EXPECT_GT(plot.left, page.left);
    EXPECT_LT(plot.right, page.right);
    EXPECT_LT(plot.bottom, page.bottom);
}

INSTANTIATE_TEST_SUITE_P(Windows, EachTimeDomainCycle,
                         ::testing::Values(KindCase{Kind::oscillating, "oscillating"},
                                           KindCase{Kind::composite, "composite"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimeDomainCycles, OscillatingIntervalEnteredBackwardsIsSampledBackwards)
{
    compute(Kind::oscillating, {1, 0, 0, 75, 60});
    const TimeCycleResult r = result_of(Kind::oscillating);
    EXPECT_EQ(r.time[0], 75);
    EXPECT_NEAR(r.time[50], 60, 1e-9);
    EXPECT_NEAR(r.t_min, 60, 1e-9);
    EXPECT_EQ(r.t_max, 75);
    EXPECT_EQ(draw().polylines.size(), 1u);
}

// A zero-long interval (t1 = t2, a start time of 0) neither divides by zero
// nor leaves the axes without a width.
TEST_F(TimeDomainCycles, ZeroLongIntervalsStillGetAnAxis)
{
    for (const auto& [kind, rec] : {std::pair{Kind::oscillating, std::vector<double>{1, 0, 0, 60, 60}},
                                    std::pair{Kind::composite, std::vector<double>{0.05, 0}}}) {
        compute(kind, rec);
        const TimeCycleResult r = result_of(kind);
        ASSERT_EQ(r.steps, 50);
        EXPECT_EQ(r.time[0], r.time[50]);
        EXPECT_TRUE(std::isfinite(r.temp[50]));
        EXPECT_EQ(r.t_max - r.t_min, 1);
        const RecordingCanvas dc = draw();
        ASSERT_EQ(dc.polylines.size(), 1u);
        EXPECT_NE(dc.find_text("Time, s"), nullptr);
    }
}

// The arrays follow the step count: far more than fifty steps are stored
// whole, and fewer than one is taken as one.
TEST_F(TimeDomainCycles, OscillatingArraysFollowTheStepCount)
{
    compute(Kind::oscillating, {1, 0, 0, 0, 100}, 400);
    TimeCycleResult r = result_of(Kind::oscillating);
    ASSERT_EQ(r.steps, 400);
    EXPECT_NEAR(r.time[400], 100, 1e-9);
    EXPECT_EQ(draw().polylines[0].points.size(), 401u);
    compute(Kind::oscillating, {1, 0, 0, 0, 100}, 0);
    r = result_of(Kind::oscillating);
    ASSERT_EQ(r.steps, 1);
    EXPECT_NEAR(r.time[1], 100, 1e-9);
}

// The composite window takes 51 samples whatever the step count, and its
// repaint draws what is stored, whatever count the caller passes; the
// pulsed window places its own samples, and draws them all.
TEST_F(TimeDomainCycles, PulseAndCompositeKeepTheirOwnSamplesWhateverTheCallerSays)
{
    for (Kind kind : {Kind::pulse, Kind::composite}) {
        compute(kind, kind == Kind::pulse ? std::vector<double>{0.3, 0} : std::vector<double>{0.05, 30}, 400);
        const int steps = result_of(kind).steps;
        if (kind == Kind::composite) {
            EXPECT_EQ(steps, 50);
        }
        RecordingCanvas dc;
        installed_view().cycle_routine(nullptr, 400, nullptr, dc, 1, 0);
        ASSERT_EQ(dc.polylines.size(), 1u);
        EXPECT_EQ(dc.polylines[0].points.size(), static_cast<std::size_t>(steps) + 1);
    }
}

struct TitleCase {
    Kind kind;
    Language language;
    const char* caption;
    const char* temperature_title;
    const char* time_title;
    Rgb temperature_color;
    bool temperature_with_zero;
    int tick;
};

std::string title_case_name(const ::testing::TestParamInfo<TitleCase>& info)
{
    static const char* const kinds[] = {"oscillating", "pulse", "composite"};
    return std::string(kinds[static_cast<int>(info.param.kind)]) + "_" + language_tag(info.param.language);
}

class TimeDomainTitles : public TimeDomainCycles, public ::testing::WithParamInterface<TitleCase> {};

// A 1024 x 768 window: H = 27, the title at 768/23 = 33, the plot from
// (135, 81) to (943, 498), the point caption three lines under it.
TEST_P(TimeDomainTitles, TitlesAndCaptionWhereTheLayoutPutsThem)
{
    const TitleCase& c = GetParam();
    compute(c.kind,
            c.kind == Kind::oscillating ? std::vector<double>{1, 0, 0, 60, 75}
                                        : std::vector<double>{0.05, c.kind == Kind::pulse ? 0.0 : 30.0});
    set_language(c.language);
    const RecordingCanvas dc = draw();
    EXPECT_EQ(plot_frame(dc), (Rect{135, 81, 943, 498}));

    const auto* caption = dc.find_text(c.caption);
    ASSERT_NE(caption, nullptr) << dc.all_text();
    EXPECT_EQ(caption->x, 135);
    EXPECT_EQ(caption->y, 498 + 3 * 27);
    EXPECT_EQ(caption->font.height, 27);
    EXPECT_EQ(caption->font.charset, language_charset());

    const auto* title = dc.find_text(installed_scheme_title());
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->x, 13);
    EXPECT_EQ(title->y, 8);
    EXPECT_EQ(title->font.height, 33);
    EXPECT_EQ(title->color, rgb(127, 0, 0));

    RecordingCanvas measure;
    const auto* temperature = dc.find_text(c.temperature_title);
    ASSERT_NE(temperature, nullptr) << dc.all_text();
    EXPECT_EQ(temperature->font.escapement, 900);
    EXPECT_EQ(temperature->font.height, 33);
    EXPECT_EQ(temperature->color, c.temperature_color);
    EXPECT_EQ(temperature->x, 3);
    measure.select_font(temperature->font);
    const int w = measure.text_extent(c.temperature_title, c.temperature_with_zero).cx;
    EXPECT_EQ(temperature->y, 498 - (498 - 81 - w) / 2);

    const auto* time = dc.find_text(c.time_title);
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->color, rgb(128, 128, 128));
    measure.select_font(time->font);
    const Size e = measure.text_extent(c.time_title, true);
    EXPECT_EQ(time->x, (1024 - e.cx) / 2);
    EXPECT_EQ(time->y, 498 + e.cy);
    // Transparent, so that its cell does not erase the tick labels above it.
    EXPECT_EQ(time->background_mode, BackgroundMode::transparent);

    // The y axis's ticks point left by the window's tick length.
    const auto tick = std::find_if(dc.lines.begin(), dc.lines.end(),
                                   [](const auto& l) { return l.from.y == l.to.y && l.to.x == 135 && l.from.x < 135; });
    ASSERT_NE(tick, dc.lines.end());
    EXPECT_EQ(tick->to.x - tick->from.x, c.tick);

    EXPECT_TRUE(holds_panel(dc, Rect{0, 0, 1024, 768}));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, TimeDomainTitles,
    ::testing::Values(
        TitleCase{Kind::oscillating, Language::english, "Fig.1. Thermal cycle at designated point y=1, z=0",
                  "Temperature, C", "Time, s", rgb(128, 128, 128), false, 6},
        TitleCase{Kind::oscillating, Language::ukrainian, "Рис. 1  Термоцикл в розрізі y=1, z=0", "Температура, °C",
                  "Час, с", rgb(128, 128, 128), false, 6},
        TitleCase{Kind::pulse, Language::english, "Thermal cycle at designated point: y=0.05, cm; z=0, cm;",
                  "Temperature, C", "Time, s", rgb(128, 128, 128), true, 2},
        TitleCase{Kind::pulse, Language::german, "Therm. Zyklus an gegebenen Punkt: y=0.05, cm; z=0, cm;",
                  "Temperatur, C", "Die Zeit, s", rgb(128, 128, 128), true, 2},
        TitleCase{Kind::composite, Language::english, "Thermal cycle at designated point: y=0.05, cm; z=0, cm;",
                  "Temperature, C", "Time, s", rgb(127, 0, 0), false, 2},
        TitleCase{Kind::composite, Language::russian, "Термоцикл в заданной точке: y = 0.05, см; z = 0, см;",
                  "Температура, °C", "Время, с", rgb(127, 0, 0), false, 2}),
    title_case_name);

// The schemes themselves at their start values, with the dialog's starting
// texts.
class TimeDomainSchemes : public TimeDomainCycles {
protected:
    static void run(int scheme, std::vector<double> record)
    {
        ASSERT_TRUE(install_scheme(scheme));
        record.resize(5);
        last_record = record;
        last_steps = 50;
        RecordingCanvas dc;
        const Kind kind = scheme == 14 ? Kind::composite : scheme == 7 || scheme == 8 ? Kind::oscillating : Kind::pulse;
        const PointRecord point = point_of(kind, record);
        installed_view().cycle_routine(&point, 50, nullptr, dc, 0, 0);
    }
};

// The field's top along the weld at (y, z), at the time the window fixed,
// by fine sampling: every 0.02 cm over the 20 cm behind the source and 5 cm
// ahead, then every 1e-4 cm within two steps of the hottest.
double fine_top(double y, double z)
{
    return reference::sampled_top([&](double x) { return current_model.pulse_temperature(x, y, z, x); }, -20, 5, 0.02);
}

// The range from 3500 cm behind the source to 1000 cm ahead at 1 cm/s: from
// 1000 s before the source passes the point to 3500 s after, the metal at
// T0 until the source arrives, the top, and the cooling after. The window
// shows the field's top (as 2500 °C where the field is hotter) within 0.1 %
// of the rise, and no step between neighbouring samples of more than a
// tenth of it, near the weld and far from it, on the surface and inside.
TEST_F(TimeDomainSchemes, PulsedCycleShowsTheFieldsTopAtTheStartValues)
{
    struct Point {
        int scheme;
        double y, z;
    };
    const Point points[] = {{11, 0.05, 0}, {11, 0.3, 0},  {11, 1, 0},   {11, 0.3, 0.5}, {12, 0.05, 0}, {12, 0.3, 0},
                            {12, 1, 0},    {13, 0.05, 0}, {13, 0.3, 0}, {13, 1, 0},     {13, 0.3, 0.5}};
    for (const Point& p : points) {
        run(p.scheme, {p.y, p.z});
        const std::string where =
            "scheme " + std::to_string(p.scheme) + " y " + std::to_string(p.y) + " z " + std::to_string(p.z);
        EXPECT_TRUE(take_window_messages().empty()) << where;
        const TimeCycleResult r = result_of(Kind::pulse);
        ASSERT_GT(r.steps, 50) << where;
        EXPECT_NEAR(r.start, -1000, 1e-9) << where;
        EXPECT_NEAR(r.end, 3500, 1e-9) << where;
        EXPECT_NEAR(r.time[0], -1000, 1e-6) << where;
        EXPECT_NEAR(r.time[r.steps], 3500, 1e-6) << where;
        EXPECT_TRUE(std::is_sorted(r.time, r.time + r.steps + 1)) << where;
        const double top = std::min(fine_top(p.y, p.z), 2500.0);
        const double rise = top - 20;
        const double drawn = *std::max_element(r.temp, r.temp + r.steps + 1);
        EXPECT_NEAR(drawn, top, 1e-3 * rise) << where;
        EXPECT_EQ(r.T_max, drawn) << where;
        for (int i = 0; i <= r.steps; ++i) {
            // Before the source arrives the heat has not reached the point.
            if (r.time[i] < -1) {
                EXPECT_NEAR(r.temp[i], 20, 1e-3) << where << " at " << r.time[i];
            }
            if (i > 0) {
                EXPECT_LE(std::fabs(r.temp[i] - r.temp[i - 1]), 0.1 * rise) << where << " at " << r.time[i];
            }
        }
    }
}

// The samples on the point workers: the same places and numbers, bit for
// bit, on one worker as on two, three or eight, for each pulsed scheme, on
// the surface and inside the plate.
TEST_F(TimeDomainSchemes, PulsedSamplesAreTheSameOnAnyNumberOfWorkers)
{
    for (int scheme : {11, 12, 13}) {
        for (double z : {0.0, 0.4}) {
            std::vector<double> one_time, one_temp;
            for (int workers : {1, 2, 3, 8}) {
                set_point_workers(workers);
                run(scheme, {0.05, z});
                const TimeCycleResult r = result_of(Kind::pulse);
                const std::vector<double> times(r.time, r.time + r.steps + 1), temps(r.temp, r.temp + r.steps + 1);
                if (workers == 1) one_time = times, one_temp = temps;
                ASSERT_EQ(times.size(), one_time.size()) << "scheme " << scheme << " z " << z << " workers " << workers;
                EXPECT_EQ(std::memcmp(times.data(), one_time.data(), times.size() * sizeof(double)), 0)
                    << "scheme " << scheme << " z " << z << " workers " << workers;
                EXPECT_EQ(std::memcmp(temps.data(), one_temp.data(), temps.size() * sizeof(double)), 0)
                    << "scheme " << scheme << " z " << z << " workers " << workers;
            }
        }
    }
    set_point_workers(0);
}

// A source that does not move passes no point: no sample can be placed in
// time, and the window says so once. The progress window opens and closes
// around every computation.
TEST_F(TimeDomainSchemes, PulsedSourceAtRestHasNoCycle)
{
    const PulseData at_rest = changed(pulse_model_start, {{&PulseData::speed, 0}});
    ASSERT_TRUE(install_scheme(11));
    current_model.set_data(at_rest);
    run(11, {0.05, 0});
    const TimeCycleResult r = result_of(Kind::pulse);
    EXPECT_TRUE(std::all_of(r.temp, r.temp + r.steps + 1, [](double T) { return std::isnan(T); }));
    const auto messages = take_window_messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].text.find("51 of 51 points"), std::string::npos) << messages[0].text;
    ASSERT_GE(progress_values.size(), 2u);
    EXPECT_EQ(progress_values.front(), -1);
    EXPECT_EQ(progress_values.back(), -2);
    EXPECT_FALSE(progress_dialog_state().open);
}

// A slow source in a copper plate would need more than 100 m of weld to
// settle: the cycle is drawn as it is 100 m after the start, every sample a
// field value, and the window says once which weld it shows. In a massive
// copper body the same weld has settled within what the window shows, and
// it says nothing; so does a steel plate.
TEST_F(TimeDomainSchemes, PulsedWeldThatCannotSettleSaysWhichWeldItShows)
{
    const PulseData slow_copper = changed(pulse_dialog_start,
                                          {{&PulseData::speed, 0.001},
                                           {&PulseData::conductivity, 3.9},
                                           {&PulseData::specific_heat, 0.385},
                                           {&PulseData::density, 8.9}});
    ASSERT_TRUE(install_scheme(11));
    current_model.set_data(slow_copper);
    run(11, {1, 0});
    EXPECT_TRUE(take_window_messages().empty());

    ASSERT_TRUE(install_scheme(12));
    current_model.set_data(slow_copper);
    run(12, {1, 0});
    const TimeCycleResult r = result_of(Kind::pulse);
    EXPECT_TRUE(std::none_of(r.temp, r.temp + r.steps + 1, [](double T) { return std::isnan(T); }));
    const auto messages = take_window_messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text,
              "The weld does not settle within 100 m of welding: the thermal cycle is shown as it is 100 m after the "
              "start of the weld.");

    const PulseData steel = pulse_dialog_start;
    current_model.set_data(steel);
    run(12, {1, 0});
    EXPECT_TRUE(take_window_messages().empty());
}

// 100 cm from a weld at 5 m/s the cycle tops thousands of kilometres behind
// the source, far beyond the 80 m observed, where no heat has reached the
// point yet: the window draws the field over the stretch and says once, in
// its language, that the top lies beyond it. Beside the weld at the start
// data, whose top lies within the stretch, it says nothing.
TEST_F(TimeDomainSchemes, PulsedTopBeyondTheStretchIsSaidOnce)
{
    const PulseData fast = changed(pulse_dialog_start, {{&PulseData::speed, 500}});
    const char* const english =
        "The top of the thermal cycle at this point lies more than 8000 cm behind the source, beyond the stretch of "
        "weld observed: the cycle is shown over that stretch only.";
    for (int scheme : {11, 12, 13}) {
        SCOPED_TRACE("scheme " + std::to_string(scheme));
        run(scheme, {0.05, 0});
        EXPECT_TRUE(take_window_messages().empty());
        current_model.set_data(fast);
        run(scheme, {100, 0});
        const auto messages = take_window_messages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, english);
        const TimeCycleResult r = result_of(Kind::pulse);
        EXPECT_NEAR(r.end, 16, 1e-9);   // 80 m at 5 m/s
        EXPECT_TRUE(std::all_of(r.temp, r.temp + r.steps + 1, [](double T) { return T == 20; }));
        EXPECT_EQ(draw().polylines.size(), 1u);
    }
    struct Case {
        Language language;
        const char* text;
    };
    const Case cases[] = {
        {Language::russian,
         "Максимум термоцикла в этой точке лежит дальше 8000 см за источником, за пределами наблюдаемого участка шва: "
         "термоцикл показан только на этом участке."},
        {Language::ukrainian,
         "Максимум термоциклу в цій точці лежить далі 8000 см за джерелом, за межами спостережуваної ділянки шва: "
         "термоцикл показано лише на цій ділянці."},
        {Language::german,
         "Das Maximum des Temperaturzyklus in diesem Punkt liegt mehr als 8000 cm hinter der Quelle, jenseits des "
         "beobachteten Nahtabschnitts: der Zyklus ist nur über diesen Abschnitt gezeigt."},
        {Language::french,
         "Le sommet du cycle thermique en ce point se trouve à plus de 8000 cm derrière la source, au-delà du "
         "tronçon de cordon observé : le cycle n'est montré que sur ce tronçon."},
    };
    for (const Case& c : cases) {
        set_language(c.language);
        run(12, {100, 0});
        const auto messages = take_window_messages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, c.text);
    }
}

// Copper whose heat the weld before its first 100 m still adds visibly: a
// plate whose faces lose nothing welded at 0.01 mm/s (3e-4 of the rise 1 cm
// aside), the body at 1 µm/s (2e-4 of the rise 10 cm aside). The window
// draws the cycle 100 m from the start of the weld, every sample a value,
// and says once which weld it shows.
TEST_F(TimeDomainSchemes, OscillatingWeldThatCannotSettleSaysWhichWeldItShows)
{
    const SchemeData slow_copper_plate = Ppr10Data{.conductivity = 3.9,
                                                   .specific_heat = 0.385,
                                                   .density = 8.9,
                                                   .initial_temperature = 20,
                                                   .speed = 0.001,
                                                   .thickness = 5,
                                                   .heat_transfer = 0,
                                                   .amplitude = 0.3,
                                                   .cross_speed = 7,
                                                   .power = 4500};
    const SchemeData slow_copper_body = Ppr11Data{.conductivity = 3.9,
                                                  .specific_heat = 0.385,
                                                  .density = 8.9,
                                                  .initial_temperature = 20,
                                                  .speed = 0.0001,
                                                  .heat_transfer = 0.0003,
                                                  .amplitude = 0.3,
                                                  .cross_speed = 7,
                                                  .power = 4500};
    for (int scheme : {7, 8}) {
        ASSERT_TRUE(install_scheme(scheme));
        current_model.set_data(scheme == 7 ? slow_copper_plate : slow_copper_body);
        run(scheme, {scheme == 7 ? 1.0 : 10.0, 0, 0, 60, 75});
        const TimeCycleResult r = result_of(Kind::oscillating);
        EXPECT_TRUE(std::none_of(r.temp, r.temp + r.steps + 1, [](double T) { return std::isnan(T); }));
        const auto messages = take_window_messages();
        ASSERT_EQ(messages.size(), 1u) << scheme;
        EXPECT_EQ(messages[0].text,
                  "The weld does not settle within 100 m of welding: the thermal cycle is shown as it is 100 m after "
                  "the start of the weld.");
    }
}

// An electrode that crosses 4.6 cm at 0.001 cm/s ends its hundredth sweep
// 460000 s after the start: between 60 and 75 s no heat reaches the point.
// The window draws the initial temperature and says once, in its language,
// when the electrode passes (scheme 7 drew the cap of 2500 °C there: an
// emission at the very moment observed gave an infinite heat).
TEST_F(TimeDomainSchemes, OscillatingPointNoHeatReachesSaysWhenTheElectrodePasses)
{
    const SchemeData slow_cross_plate = Ppr10Data{.conductivity = 0.3,
                                                  .specific_heat = 0.628,
                                                  .density = 7.8,
                                                  .initial_temperature = 20,
                                                  .speed = 0.28,
                                                  .thickness = 5,
                                                  .heat_transfer = 0.0003,
                                                  .amplitude = 4.6,
                                                  .cross_speed = 0.001,
                                                  .power = 4500};
    const SchemeData slow_cross_body = Ppr11Data{.conductivity = 0.3,
                                                 .specific_heat = 0.628,
                                                 .density = 7.8,
                                                 .initial_temperature = 20,
                                                 .speed = 0.28,
                                                 .heat_transfer = 0.0003,
                                                 .amplitude = 4.6,
                                                 .cross_speed = 0.001,
                                                 .power = 4500};
    struct Case {
        Language language;
        const char* text;
    };
    const Case cases[] = {
        {Language::english,
         "No heat of the weld reaches this point between t1 = 60 s and t2 = 75 s: it stays at the initial "
         "temperature. The electrode passes its place along the weld at t = 460000 s."},
        {Language::russian,
         "Между t1 = 60 с и t2 = 75 с тепло шва не доходит до этой точки: она остаётся при начальной температуре. "
         "Электрод проходит её место вдоль шва при t = 460000 с."},
        {Language::ukrainian,
         "Між t1 = 60 с і t2 = 75 с тепло шва не доходить до цієї точки: вона залишається за початкової "
         "температури. Електрод проходить її місце вздовж шва при t = 460000 с."},
        {Language::german,
         "Zwischen t1 = 60 s und t2 = 75 s erreicht keine Wärme der Naht diesen Punkt: er bleibt auf der "
         "Anfangstemperatur. Die Elektrode passiert seine Stelle längs der Naht bei t = 460000 s."},
        {Language::french,
         "Entre t1 = 60 s et t2 = 75 s, aucune chaleur du cordon n'atteint ce point : il reste à la température "
         "initiale. L'électrode passe à sa place le long du cordon à t = 460000 s."},
    };
    for (int scheme : {7, 8})
        for (const Case& c : cases) {
            set_language(c.language);
            ASSERT_TRUE(install_scheme(scheme));
            current_model.set_data(scheme == 7 ? slow_cross_plate : slow_cross_body);
            run(scheme, {1, 0, 0, 60, 75});
            const TimeCycleResult r = result_of(Kind::oscillating);
            EXPECT_TRUE(std::all_of(r.temp, r.temp + r.steps + 1, [](double T) { return T == 20; })) << scheme;
            const auto messages = take_window_messages();
            ASSERT_EQ(messages.size(), 1u) << scheme;
            EXPECT_EQ(messages[0].text, c.text) << scheme;
            EXPECT_EQ(draw().polylines.size(), 1u);
        }
    set_language(Language::english);
}

TEST_F(TimeDomainSchemes, OscillatingSchemesSampleSixtyToSeventyFiveSeconds)
{
    for (int scheme : {7, 8}) {
        run(scheme, {1, 0, 0, 60, 75});
        const TimeCycleResult r = result_of(Kind::oscillating);
        ASSERT_EQ(r.steps, 50);
        EXPECT_EQ(r.time[0], 60) << scheme;
        EXPECT_NEAR(r.time[1], 60.3, 1e-9) << scheme;
        EXPECT_NEAR(r.time[50], 75, 1e-9) << scheme;
        EXPECT_EQ(r.t_min, 60);
        EXPECT_NEAR(r.t_max, 75, 1e-9);
        for (int i = 0; i <= 50; ++i) EXPECT_TRUE(std::isfinite(r.temp[i])) << scheme << " " << i;
        EXPECT_GT(r.T_max, r.T_min + 25) << scheme;
    }
}

// The reasons in each language, for a point below the thin plate of scheme
// 13 and a sum of sweeps beyond the cap.
TEST_F(TimeDomainSchemes, ReasonsAreGivenInTheWindowsLanguage)
{
    struct Case {
        Language language;
        const char* below_plate;
    };
    const Case cases[] = {
        {Language::english, "51 of 51 points of the thermal cycle are not drawn: the point lies outside the plate."},
        {Language::russian, "51 из 51 точек термоцикла не показаны: точка лежит вне пластины."},
        {Language::ukrainian, "51 з 51 точок термоциклу не показано: точка лежить поза пластиною."},
        {Language::german,
         "51 von 51 Punkten des Temperaturzyklus sind nicht gezeichnet: der Punkt liegt außerhalb der Platte."},
        {Language::french,
         "51 points sur 51 du cycle thermique ne sont pas tracés : le point se trouve hors de la plaque."},
    };
    for (const Case& c : cases) {
        set_language(c.language);
        run(13, {0.05, 1.5});   // the plate is 1 cm thick
        const std::vector<ShownMessage> shown = take_window_messages();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, c.below_plate);
    }
    set_language(Language::english);
    run(8, {1, 0, 0, 7e11, 7.1e11});   // 1e12 sweeps of 4.6/7 s take 6.57e11 s
    const std::vector<ShownMessage> shown = take_window_messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text,
              "51 of 51 points of the thermal cycle are not drawn: the sum would "
              "need more than 1000000000000 sweeps of the electrode.");
}

// Two equal phases draw the cooling of one plate, not a flat line at T0;
// nothing is reported.
TEST_F(TimeDomainSchemes, CompositeOfEqualPhasesDrawsTheOnePlateCycle)
{
    const CompData equal{.conductivity_1 = 0.3,
                         .conductivity_2 = 0.3,
                         .specific_heat_1 = 0.628,
                         .specific_heat_2 = 0.628,
                         .density_1 = 7.8,
                         .density_2 = 7.8,
                         .share_1 = 0.75,
                         .share_2 = 0.25,
                         .initial_temperature = 20,
                         .speed = 6,
                         .thickness = 0.1,
                         .power = 3000};
    comp_set_data(equal);
    run(14, {0.2, 30});
    EXPECT_TRUE(take_window_messages().empty());
    const TimeCycleResult r = result_of(Kind::composite);
    EXPECT_NEAR(r.temp[0], 231.277, 0.001 * 231.277);   // 30 s after the passage
    EXPECT_GT(r.T_max, 1000);
    ASSERT_EQ(draw().polylines.size(), 1u);
}

TEST_F(TimeDomainSchemes, CompositeNearThePassageIsCappedAt2500)
{
    run(14, {0.05, 30});
    const TimeCycleResult r = result_of(Kind::composite);
    EXPECT_EQ(r.time[0], 30);
    EXPECT_NEAR(r.time[1], 29.4, 1e-9);
    EXPECT_NEAR(r.time[49], 0.6, 1e-9);
    EXPECT_EQ(r.time[50], 0);
    EXPECT_EQ(r.temp[49], 2500);
    EXPECT_LT(r.temp[0], 2500);
    EXPECT_EQ(r.t_min, 0);
    EXPECT_EQ(r.t_max, 30);

    // The point line shows the surface in every language.
    set_language(Language::german);
    const RecordingCanvas dc = draw();
    EXPECT_NE(dc.find_text("Therm. Zyklus an gegebenen Punkt: y=0.05, cm; z=0, cm;"), nullptr) << dc.all_text();
}

}   // namespace
