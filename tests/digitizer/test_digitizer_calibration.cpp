// Calibration of the digitizer: clicks to world coordinates, the refused
// calibrations, the axis-value choices and the grids.
#include "digitizer_dialog.h"
#include "lang.h"
#include "recording_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

TEST(DigitizerCalibration, ClickBecomesLogTimeAndTemperature)
{
    const Rect rect{100, 50, 600, 400};
    const struct {
        int px, py;
        double x, y, t;
    } cases[] = {
        {350, 225, 2.995732, 450, 20},   // the middle: 20 s, 450 degrees
        {100, 400, 0, 0, 1},   // the origin
        {600, 50, 5.991465, 900, 400},   // the far corner
        {200, 330, 1.198293, 180, 3.314454},
    };
    for (const auto& c : cases) {
        CapturedPoint p;
        ASSERT_TRUE(capture_point(rect, c.px, c.py, p)) << c.px;
        EXPECT_NEAR(p.x, c.x, 5e-7) << c.px;
        EXPECT_NEAR(p.y, c.y, 1e-9) << c.px;
        EXPECT_NEAR(p.t, c.t, 5e-6) << c.px;
    }
    CapturedPoint p;
    EXPECT_FALSE(capture_point(rect, 99, 200, p));
    EXPECT_FALSE(capture_point(rect, 601, 200, p));
    EXPECT_FALSE(capture_point(rect, 300, 49, p));
    EXPECT_FALSE(capture_point(rect, 300, 401, p));
    EXPECT_FALSE(capture_point(Rect{0, 0, 0, 0}, 0, 0, p));   // before any calibration
    EXPECT_FALSE(capture_point(Rect{100, 50, 100, 400}, 100, 60, p));   // no width
}

TEST(DigitizerCalibration, DegenerateAxesAreRefusedWithAMessage)
{
    EXPECT_TRUE(calibration_refusal(Rect{100, 50, 600, 400}).empty());
    for (Rect r : {Rect{100, 50, 100, 400}, Rect{100, 400, 600, 400}, Rect{600, 50, 100, 400}, Rect{100, 400, 600, 50},
                   Rect{0, 0, 0, 0}})
        EXPECT_FALSE(calibration_refusal(r).empty()) << r.left << ' ' << r.top << ' ' << r.right << ' ' << r.bottom;
}

TEST(DigitizerCalibration, AxisValuesChooseTheGridAndTheAxes)
{
    struct Case {
        double v[4];
        int xlog, ylog;
        bool ok;
        AxisGrid grid;
        WorldBox box;   // in the axes' own scales
    };
    const WorldBox fixed = digitizer_box;
    // The property diagram's axes keep the 0 typed as their bottom.
    const WorldBox property{0, 440, 5.991464547743, 0};
    const Case cases[] = {
        {{0, 400, 0, 900}, 1, 0, true, AxisGrid::time_temperature, fixed},
        {{0, 400, 0, 440}, 1, 0, true, AxisGrid::time_property, property},
        {{1, 100, 0, 500}, 1, 0, true, AxisGrid::none, {0, 500, std::log(100.0), 0}},
        {{2, 10, 1, 1000}, 0, 1, true, AxisGrid::none, {2, std::log(1000.0), 10, 0}},
        {{1, 400, 0, 900}, 0, 0, true, AxisGrid::none, {1, 900, 400, 0}},
        {{0, 400, 0, 900}, 0, 0, false, AxisGrid::time_temperature, fixed},   // a linear time axis from 0 s
        {{0, 100, 0, 500}, 1, 0, false, AxisGrid::time_temperature, fixed},   // ln 0
        {{-1, 100, 0, 500}, 1, 0, false, AxisGrid::time_temperature, fixed},
        {{1, 100, 0, 500}, 1, 1, false, AxisGrid::time_temperature, fixed},   // ln 0 on y
        {{5, 5, 0, 500}, 0, 0, false, AxisGrid::time_temperature, fixed},   // equal ends
        {{0, 400, 7, 7}, 0, 0, false, AxisGrid::time_temperature, fixed},
        {{100, 1, 0, 500}, 1, 0, false, AxisGrid::time_temperature, fixed},   // reversed ends
        {{1, 100, 500, 0}, 1, 0, false, AxisGrid::time_temperature, fixed},
    };
    for (const Case& c : cases) {
        DiagramAxes axes;
        axes.grid = AxisGrid::none;
        std::string message;
        EXPECT_EQ(axis_preview(c.v, c.xlog, c.ylog, axes, message), c.ok) << c.v[0] << ' ' << c.v[1];
        EXPECT_EQ(axes.grid, c.grid) << c.v[0];
        EXPECT_EQ(message.empty(), c.ok) << c.v[0];
        EXPECT_DOUBLE_EQ(axes.box.x_min, c.box.x_min);
        EXPECT_DOUBLE_EQ(axes.box.x_max, c.box.x_max);
        EXPECT_DOUBLE_EQ(axes.box.y_min, c.box.y_min);
        EXPECT_DOUBLE_EQ(axes.box.y_max, c.box.y_max);
    }
}

// A diagram drawn to other ends is read in its own units: over 1-1000 s
// (logarithmic) and 0-1000 degrees the top-right corner is 1000 s and 1000
// degrees, the middle sqrt(1000) s and 500 degrees; on linear axes the
// middle is the mean of the ends; on a logarithmic value axis from 10 to
// 1000 the middle is 100.
TEST(DigitizerCalibration, PointsAreReadInTheUnitsOfTheAxisEnds)
{
    const Rect rect{100, 50, 600, 400};
    const struct {
        double v[4];
        int xlog, ylog;
        int px, py;
        double t, y;
    } cases[] = {
        {{1, 1000, 0, 1000}, 1, 0, 600, 50, 1000, 1000},
        {{1, 1000, 0, 1000}, 1, 0, 100, 400, 1, 0},
        {{1, 1000, 0, 1000}, 1, 0, 350, 225, std::sqrt(1000.0), 500},
        {{1, 1000, 0, 1000}, 1, 0, 200, 330, std::pow(1000.0, 0.2), 200},
        {{10, 110, 200, 1200}, 0, 0, 350, 225, 60, 700},
        {{1, 400, 10, 1000}, 1, 1, 350, 225, 20, 100},
        {{0, 400, 0, 900}, 1, 0, 600, 50, 400, 900},
        // A hardness axis typed from 0: its bottom is 0, its middle 220.
        {{0, 400, 0, 440}, 1, 0, 100, 400, 1, 0},
        {{0, 400, 0, 440}, 1, 0, 350, 225, 20, 220},
    };
    for (const auto& c : cases) {
        DiagramAxes axes;
        std::string message;
        ASSERT_TRUE(axis_preview(c.v, c.xlog, c.ylog, axes, message)) << message;
        CapturedPoint p;
        ASSERT_TRUE(capture_point(rect, c.px, c.py, p, axes)) << c.px;
        EXPECT_NEAR(p.t, c.t, 1e-9 * c.t) << c.v[1] << ' ' << c.px;
        EXPECT_NEAR(p.x, std::log(c.t), 1e-9) << c.v[1] << ' ' << c.px;
        EXPECT_NEAR(p.y, c.y, 1e-9 * std::max(1.0, c.y)) << c.v[1] << ' ' << c.py;
    }
    // The box the points are stored in: ln t and the values as typed, the
    // ends of a logarithmic axis exactly.
    const struct {
        double v[4];
        int xlog, ylog;
        WorldBox stored;
    } boxes[] = {
        {{1, 1000, 10, 1000}, 1, 1, {0, 1000, std::log(1000.0), 10}},
        {{0.1, 100, 0.3, 7}, 0, 1, {std::log(0.1), 7, std::log(100.0), 0.3}},
        {{0, 400, 0, 440}, 1, 0, {0, 440, 5.991464547743, 0}},
        {{0, 400, 0, 900}, 1, 0, digitizer_box},
    };
    for (const auto& b : boxes) {
        DiagramAxes axes;
        std::string message;
        ASSERT_TRUE(axis_preview(b.v, b.xlog, b.ylog, axes, message)) << message;
        const WorldBox stored = stored_box(axes);
        EXPECT_DOUBLE_EQ(stored.x_min, b.stored.x_min) << b.v[0];
        EXPECT_DOUBLE_EQ(stored.x_max, b.stored.x_max) << b.v[1];
        EXPECT_EQ(stored.y_min, b.stored.y_min) << b.v[2];
        EXPECT_EQ(stored.y_max, b.stored.y_max) << b.v[3];
    }
}

TEST(DigitizerCalibration, TimeTemperatureGridLinesTicksAndLabels)
{
    RecordingCanvas dc;
    FontRecord f;
    f.height = 14;
    f.face = "Arial";
    dc.select_font(f);
    const Rgb blue{0, 0, 255};
    draw_time_temperature_grid(dc, Rect{100, 50, 600, 400}, blue);
    // 10 values and 12 times, a dotted line and a tick each, and the base line.
    ASSERT_EQ(dc.lines.size(), 2u * 10 + 2u * 12 + 1);
    EXPECT_EQ(dc.texts.size(), 22u);
    // 450 degrees would be y = 225; 500 is at 50 + 400 * 350 / 900 = 205.
    const auto* t500 = dc.find_text("500");
    ASSERT_NE(t500, nullptr);
    const Size e500 = dc.text_extent("500", true);
    EXPECT_EQ(t500->x, 100 - e500.cx);
    EXPECT_EQ(t500->y, static_cast<int>(400 - 500 * 350.0 / 900 - e500.cy / 2.0));
    EXPECT_EQ(t500->color, blue);
    // 20 s lies half way along the time axis, at x = 350.
    const auto* t20 = dc.find_text("20");
    ASSERT_NE(t20, nullptr);
    const Size e20 = dc.text_extent("20", true);
    EXPECT_EQ(t20->x, 350 - e20.cx / 2);
    EXPECT_EQ(t20->y, static_cast<int>(400 + 0.8 * e20.cy));
    int dotted = 0;
    for (const auto& l : dc.lines) {
        EXPECT_EQ(l.pen.color, blue);
        if (l.pen.style == PenStyle::dot) {
            ++dotted;
            EXPECT_EQ(l.pen.width, 1);
        } else {
            EXPECT_EQ(l.pen.width, 2);
        }
    }
    EXPECT_EQ(dotted, 22);
    const auto& base = dc.lines.back();
    EXPECT_EQ(base.from, (Point{100, 400}));
    EXPECT_EQ(base.to, (Point{600, 400}));

    RecordingCanvas prop;
    prop.select_font(f);
    draw_time_property_grid(prop, Rect{100, 50, 600, 400}, blue);
    EXPECT_EQ(prop.texts.size(), 13u + 12u);
    EXPECT_NE(prop.find_text("440"), nullptr);
    EXPECT_EQ(prop.find_text("900"), nullptr);

    // Over a hardness axis from 0 the grid's lines stand at their values:
    // 0 at the bottom with a label of its own, 220 half way up.
    RecordingCanvas from_zero;
    from_zero.select_font(f);
    draw_time_property_grid(from_zero, Rect{100, 50, 600, 400}, blue, 0);
    ASSERT_NE(from_zero.find_text("0"), nullptr);
    const auto* t80 = from_zero.find_text("80");
    ASSERT_NE(t80, nullptr);
    const Size e80 = from_zero.text_extent("80", true);
    EXPECT_EQ(t80->y, static_cast<int>(400 - 80 * 350 / 440.0 - e80.cy / 2.0));
    const int y80 = static_cast<int>(50 + (440 - 80) * 350 / 440.0);
    EXPECT_TRUE(std::any_of(from_zero.lines.begin(), from_zero.lines.end(), [&](const auto& l) {
        return l.from == (Point{100, y80}) && l.to == (Point{600, y80});
    }));

    RecordingCanvas none;
    draw_time_temperature_grid(none, Rect{0, 0, 0, 0}, blue);
    EXPECT_TRUE(none.lines.empty());
}

// Typed ends that no picture maps are refused when typed, with the reason
// in the window's language: ends whose logarithms are equal (on either
// logarithmic axis) or that read alike to six figures, and a linear value
// axis from -1e308 to 1e308, whose range no number holds.
TEST(DigitizerCalibration, EndsTooCloseOrTooFarApartAreRefused)
{
    const double big = 1e300, next = std::nextafter(1e300, 2e300);
    ASSERT_EQ(std::log(big), std::log(next));
    const struct {
        const char* name;
        double v[4];
        int xlog, ylog;
        bool too_far;
    } cases[] = {
        {"time logarithms equal", {big, next, 0, 900}, 1, 0, false},
        {"value logarithms equal", {1, 400, big, next}, 1, 1, false},
        {"values 1e-10 apart", {1, 400, 500, 500.0000000001}, 1, 0, false},
        {"linear values past a number", {1, 400, -1e308, 1e308}, 1, 0, true},
    };
    const struct {
        Language language;
        const char* close;
        const char* far;
    } languages[] = {
        {Language::english, "The ends of an axis read alike to six figures",
         "The ends of an axis lie farther apart than a number holds"},
        {Language::russian, "Концы оси совпадают в шести знаках", "Концы оси отстоят дальше, чем вмещает число"},
        {Language::ukrainian, "Кінці осі збігаються в шести знаках", "Кінці осі віддалені більше, ніж вміщує число"},
        {Language::german, "Die Enden einer Achse stimmen in sechs Stellen überein",
         "Die Enden einer Achse liegen weiter auseinander, als eine Zahl fasst"},
        {Language::french, "Les extrémités d'un axe sont identiques sur six chiffres",
         "Les extrémités d'un axe sont plus éloignées qu'un nombre ne peut le contenir"},
    };
    for (const auto& l : languages) {
        set_language(l.language);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            DiagramAxes axes;
            std::string message;
            EXPECT_FALSE(axis_preview(c.v, c.xlog, c.ylog, axes, message));
            EXPECT_EQ(message.rfind(c.too_far ? l.far : l.close, 0), 0u) << message;
            EXPECT_EQ(axes.grid, AxisGrid::time_temperature);   // the atlas's axes stay
        }
    }
    set_language(Language::english);
}
