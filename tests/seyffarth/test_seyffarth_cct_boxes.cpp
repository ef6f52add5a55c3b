// The CCT windows over curve sets whose box is not the atlas's: the box the
// digitizer wrote for axes typed in its axis dialog gives the ticks, lines
// and labels, both ends of each axis are labelled, nothing is drawn beyond
// the plot, and a logarithmic value axis is drawn as one. A hand-written
// file on the atlas's box keeps the atlas's grid.
#include "seyffarth_point_test_support.h"

#include "digitized_data.h"
#include "digitizer_dialog.h"
#include "fonts.h"
#include "image_canvas.h"
#include "numfmt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

using namespace seyffarth_test;

namespace {

constexpr Rgb cct_blue{0, 125, 250};

const char* const structure_table = "t8/5 F B P HV\n1 0 20 0 400\n10 10 60 5 300\n100 40 30 30 200\n400 60 0 40 150\n";

// The axes as typed in the digitizer's axis dialog.
struct TypedAxes {
    const char* name;
    double v[4];   // time from, time to, value from, value to
    int x_log, y_log;
};

// A steel whose curve set and label file the digitizer wrote for the typed
// axes: one curve from the top left to the bottom right of the box, one
// label in its middle.
SteelChoice digitized_steel(const TypedAxes& typed)
{
    reset_program_state();
    DiagramAxes axes;
    std::string message;
    EXPECT_TRUE(axis_preview(typed.v, typed.x_log, typed.y_log, axes, message)) << message;
    const WorldBox box = stored_box(axes);
    std::vector<double> xs, ys;
    for (int i = 0; i <= 4; ++i) {
        const double f = (i + 0.5) / 5.0;
        xs.push_back(box.x_min + f * (box.x_max - box.x_min));
        ys.push_back(typed.y_log ? box.y_max * std::pow(box.y_min / box.y_max, f)
                                 : box.y_max + f * (box.y_min - box.y_max));
    }
    EXPECT_TRUE(append_digitized_curve(xs, ys, 0x0000FF, 0, 5, box, typed.y_log != 0));
    EXPECT_TRUE(add_label("F", xs[2], ys[2]));
    const fs::path dir = fixture_dir(std::string("cct_box_") + typed.name);
    const SteelChoice steel = fixture_steel(dir, structure_table);
    EXPECT_TRUE(write_spline_file((dir / "cct.spl").string()).ok);
    EXPECT_TRUE(write_label_file((dir / "labels.txt").string()).ok);
    return steel;
}

double centre_x(const RecordingCanvas::TextCall& t) { return t.x + measure_text(t.font, t.text).cx / 2.0; }
double centre_y(const RecordingCanvas::TextCall& t) { return t.y + measure_text(t.font, t.text, true).cy / 2.0; }

// Checks one drawn CCT window against its axes: time from t_lo to t_hi
// (logarithmic), values from v_lo to v_hi.
void expect_axes_inside(const RecordingCanvas& dc, double t_lo, double t_hi, double v_lo, double v_hi, bool v_log)
{
    const Rect plot = drawn_cct_plot(dc);
    ASSERT_LT(plot.left, plot.right);
    ASSERT_LT(plot.top, plot.bottom);
    // The frame, the lines and the axis with its 2-pixel ticks: inside the plot.
    std::vector<int> rows;
    for (const auto& l : dc.lines) {
        if (!(l.pen.color == cct_blue) || l.pen.width != 1) continue;
        for (Point p : {l.from, l.to}) {
            EXPECT_GE(p.x, plot.left - 2);
            EXPECT_LE(p.x, plot.right);
            EXPECT_GE(p.y, plot.top);
            EXPECT_LE(p.y, plot.bottom);
        }
        if (l.from.y == l.to.y) rows.push_back(l.from.y);
    }
    // The curve set's curve lies inside too.
    for (const auto& pl : dc.polylines)
        if (pl.pen.color == Rgb{255, 0, 0} && pl.pen.width == 1)
            for (Point p : pl.points) {
                EXPECT_GE(p.x, plot.left);
                EXPECT_LE(p.x, plot.right);
                EXPECT_GE(p.y, plot.top);
                EXPECT_LE(p.y, plot.bottom);
            }

    std::vector<const RecordingCanvas::TextCall*> time_labels, value_labels;
    for (const auto& t : dc.texts) {
        if (!(t.color == cct_blue)) continue;
        if (t.y > plot.bottom)
            time_labels.push_back(&t);
        else if (t.x + measure_text(t.font, t.text, true).cx == plot.left)
            value_labels.push_back(&t);
    }
    const auto find = [](const std::vector<const RecordingCanvas::TextCall*>& in, const std::string& text) {
        for (const auto* t : in)
            if (t->text == text) return t;
        return static_cast<const RecordingCanvas::TextCall*>(nullptr);
    };
    // Both ends of the time axis labelled under them, every label under the plot.
    const auto* first = find(time_labels, cformat("%g", t_lo));
    const auto* last = find(time_labels, cformat("%g", t_hi));
    ASSERT_NE(first, nullptr) << cformat("%g", t_lo);
    ASSERT_NE(last, nullptr) << cformat("%g", t_hi);
    EXPECT_NEAR(centre_x(*first), plot.left, 1.0);
    EXPECT_NEAR(centre_x(*last), plot.right, 1.0);
    const double sx = (plot.right - plot.left) / (std::log(t_hi) - std::log(t_lo));
    for (const auto* t : time_labels) {
        EXPECT_EQ(t->y, time_labels.front()->y) << t->text;
        const double at = plot.left + (std::log(std::atof(t->text.c_str())) - std::log(t_lo)) * sx;
        EXPECT_NEAR(centre_x(*t), at, 1.5) << t->text;
        EXPECT_GE(centre_x(*t), plot.left - 1) << t->text;
        EXPECT_LE(centre_x(*t), plot.right + 1) << t->text;
    }
    // Both ends of the value axis labelled; each label beside the plot, on
    // its line, at its value's place.
    ASSERT_NE(find(value_labels, cformat("%g", v_lo)), nullptr) << cformat("%g", v_lo);
    ASSERT_NE(find(value_labels, cformat("%g", v_hi)), nullptr) << cformat("%g", v_hi);
    EXPECT_GE(value_labels.size(), 3u);
    const auto place = [&](double v) { return v_log ? std::log(v) : v; };
    for (const auto* t : value_labels) {
        const double v = std::atof(t->text.c_str());
        const double at = plot.top + (place(v_hi) - place(v)) * (plot.bottom - plot.top) / (place(v_hi) - place(v_lo));
        EXPECT_NEAR(centre_y(*t), at, 1.0) << t->text;
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](int y) { return std::abs(y - centre_y(*t)) <= 1.0; }))
            << t->text;
    }
}

}   // namespace

TEST(SeyffarthCctBoxes, EachDigitizedBoxIsDrawnOnItsOwnAxes)
{
    const TypedAxes cases[] = {
        {"200_1000_C", {1, 400, 200, 1000}, 1, 0},   {"linear_0.1_100_s", {0.1, 100, 0, 900}, 0, 0},
        {"log_0.1_100_s", {0.1, 100, 0, 900}, 1, 0}, {"1_1000_s", {1, 1000, 0, 900}, 1, 0},
        {"log_10_1000", {1, 400, 10, 1000}, 1, 1},
    };
    for (const TypedAxes& c : cases) {
        SCOPED_TRACE(c.name);
        const SteelChoice steel = digitized_steel(c);
        RecordingCanvas diagram;
        seyffarth_cct_diagram_window(nullptr, 50, nullptr, diagram, 0, steel, 0);
        EXPECT_TRUE(shown_boxes().empty());
        expect_axes_inside(diagram, c.v[0], c.v[1], c.v[2], c.v[3], c.y_log != 0);

        // At a point whose cooling starts before the box, the time axis
        // reaches back to where its curve starts, and that end is labelled.
        const PointRecord record{.y = 0.5, .z = 0.5, .T_from = 850.0, .T_to = 500.0};
        const SeyffarthCct r = seyffarth_cct_at(record, steel.file_name, 50);
        ASSERT_EQ(r.status, SeyffarthStatus::reached);
        EXPECT_EQ(r.box.value_log, c.y_log != 0);
        RecordingCanvas at_point;
        seyffarth_cct_at_point_window(&record, 50, nullptr, at_point, 0, steel, 0);
        EXPECT_TRUE(shown_boxes().empty());
        expect_axes_inside(at_point, std::exp(r.time_axis_start), c.v[1], c.v[2], c.v[3], c.y_log != 0);
        render_window(seyffarth_cct_diagram_window, nullptr, steel, std::string("cct_box_") + c.name);
        render_window(seyffarth_cct_at_point_window, &record, steel, std::string("cct_box_at_point_") + c.name);
    }
}

// On a logarithmic value axis from 10 to 1000 the lines stand at 20, 50,
// 100, ... on a logarithmic scale: 100 half way up.
TEST(SeyffarthCctBoxes, ALogarithmicValueAxisIsDrawnAsOne)
{
    const SteelChoice steel = digitized_steel({"log_axis", {1, 400, 10, 1000}, 1, 1});
    RecordingCanvas dc;
    seyffarth_cct_diagram_window(nullptr, 50, nullptr, dc, 0, steel, 0);
    const Rect plot = drawn_cct_plot(dc);
    const RecordingCanvas::TextCall* hundred = nullptr;
    for (const auto& t : dc.texts)
        if (t.text == "100" && t.y < plot.bottom) hundred = &t;
    ASSERT_NE(hundred, nullptr);
    EXPECT_NEAR(centre_y(*hundred), (plot.top + plot.bottom) / 2.0, 1.0);
    for (const char* gone : {"0", "900", "300"}) {
        for (const auto& t : dc.texts) EXPECT_FALSE(t.color == cct_blue && t.text == gone) << gone;
    }
}

// A curve set written by hand on the atlas's box (ln 400 to six figures, no
// flag in number 17) keeps the atlas's grid: the twelve time ticks from 1
// to 400 s and the temperature axis 0 to 900 with its lines every 100.
TEST(SeyffarthCctBoxes, AHandWrittenAtlasBoxKeepsTheAtlasGrid)
{
    reset_program_state();
    const fs::path dir = fixture_dir("cct_box_hand_written");
    const SteelChoice steel = fixture_steel(dir, structure_table);
    write_file(dir / "cct.spl",
               " 36 0 0 5.99146 900\n 0 0 0 0 0\n 0 0 0 0 0\n 0 0 0 0 0\n 0 0 0 0 0\n"
               " 3 255 0.5 800 2 700 4 600 5.5 500 0");
    write_file(dir / "labels.txt", "\n 1\nF 2 750");
    RecordingCanvas dc;
    seyffarth_cct_diagram_window(nullptr, 50, nullptr, dc, 0, steel, 0);
    EXPECT_TRUE(shown_boxes().empty());
    const Rect plot = drawn_cct_plot(dc);
    const int h = seyffarth_font(dc, 768 / 30);
    const double sx = (plot.right - plot.left) / 5.99146;
    for (double t : {1.0, 2.0, 4.0, 6.0, 8.0, 10.0, 20.0, 40.0, 60.0, 100.0, 200.0, 400.0}) {
        const std::string text = cformat("%g", t);
        const RecordingCanvas::TextCall* label = nullptr;
        for (const auto& c : dc.texts)
            if (c.text == text && c.y == plot.bottom + h) label = &c;
        ASSERT_NE(label, nullptr) << text;
        const int x = static_cast<int>(plot.left + std::log(t) * sx);
        EXPECT_EQ(label->x, x - measure_text(label->font, text).cx / 2) << text;
    }
    // 700 degrees: the label centred on its row, the line counted from the
    // bottom edge.
    const auto* t700 = dc.find_text("700");
    ASSERT_NE(t700, nullptr);
    const Size e700 = measure_text(t700->font, "700", true);
    EXPECT_EQ(t700->x, plot.left - e700.cx);
    EXPECT_EQ(t700->y, static_cast<int>(plot.top + 200.0 * (plot.bottom - plot.top) / 900.0 - e700.cy / 2));
    const int y700 = plot.bottom - static_cast<int>(700.0 * (plot.bottom - plot.top) / 900.0);
    EXPECT_TRUE(std::any_of(dc.lines.begin(), dc.lines.end(), [&](const auto& l) {
        return l.from == (Point{plot.left, y700}) && l.to == (Point{plot.right, y700});
    }));
    EXPECT_NE(dc.find_text("0"), nullptr);
    EXPECT_NE(dc.find_text("900"), nullptr);
}

// Curve sets written by hand whose box cannot carry the diagram's axes: time
// ends equal, reversed or beyond what a number holds, value ends reversed or
// beyond what a number holds, a logarithmic value axis reaching 0. Each
// window tells it once, naming the file and its box, and draws no diagram
// on it; the program goes on.
TEST(SeyffarthCctBoxes, ABoxThatCannotCarryTheAxesIsNamed)
{
    const struct {
        const char* name;
        const char* box;   // numbers 1 to 4
        bool log_flag;   // number 17
        const char* why;
    } cases[] = {
        {"time_ends_equal", "0 0 0 900", false, "gives no time axis"},
        {"time_reversed", "5.99146 0 0 900", false, "gives no time axis"},
        {"time_past_a_number", "0 0 800 900", false, "gives no time axis"},
        {"values_reversed", "0 900 5.99146 0", false, "gives no value axis"},
        {"values_past_a_number", "0 -1e308 5.99146 1e308", false, "gives no value axis"},
        // Ends 1e-10 apart read alike to the six figures of the labels, and
        // would map every curve off the sliver to the end of the pixels.
        {"values_too_close", "0 500 5.99146 500.0000000001", false, "500 and 500, lie too close together"},
        {"times_too_close", "2 0 2.0000000001 900", false, "gives no time axis"},
        {"log_axis_from_0", "0 0 5.99146 900", true, "logarithmic"},
        {"log_axis_below_0", "0 -10 5.99146 900", true, "logarithmic"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reset_program_state();
        const fs::path dir = fixture_dir(std::string("cct_bad_box_") + c.name);
        const SteelChoice steel = fixture_steel(dir, structure_table);
        write_file(dir / "cct.spl",
                   std::string(" 36 ") + c.box + "\n 0 0 0 0 0\n 0 0 0 0 0\n 0 0 " + (c.log_flag ? "1" : "0") +
                       " 0 0\n 0 0 0 0 0\n 3 255 0.5 800 2 700 4 600 5.5 500 0");
        write_file(dir / "labels.txt", "\n 1\nF 2 750");
        const std::string path = (dir / "cct.spl").string();

        RecordingCanvas diagram;
        seyffarth_cct_diagram_window(nullptr, 50, nullptr, diagram, 0, steel, 0);
        const auto told = shown_boxes();
        ASSERT_EQ(told.size(), 1u);
        const std::string& text = told[0].text;
        EXPECT_NE(text.find(path), std::string::npos) << text;
        EXPECT_NE(text.find("its box (numbers 1 to 4: "), std::string::npos) << text;
        EXPECT_NE(text.find(c.why), std::string::npos) << text;
        EXPECT_TRUE(diagram.polylines.empty());
        EXPECT_EQ(diagram.find_text("F"), nullptr);

        const PointRecord record{.y = 0.5, .z = 0.5, .T_from = 850.0, .T_to = 500.0};
        EXPECT_FALSE(seyffarth_cct_at(record, steel.file_name, 50).has_box);
        RecordingCanvas at_point;
        seyffarth_cct_at_point_window(&record, 50, nullptr, at_point, 0, steel, 0);
        EXPECT_EQ(shown_boxes().size(), 1u);
    }
}

// On a logarithmic value axis a label at a value at or below 0, and the
// hardness of a curve ending there, have no place: they are left out, not
// drawn at the page's corner; the rest is drawn.
TEST(SeyffarthCctBoxes, ALabelALogarithmicAxisCannotPlaceIsLeftOut)
{
    reset_program_state();
    const fs::path dir = fixture_dir("cct_log_axis_unplaced");
    const SteelChoice steel = fixture_steel(dir, structure_table);
    write_file(dir / "cct.spl",
               " 43 0 10 5.99146 1000\n 0 0 0 0 0\n 0 0 0 0 0\n 0 0 1 0 0\n 0 0 0 0 0\n"
               " 3 255 0.5 800 2 700 4 600 5.5 -5 300\n 1 255 0.5 500 5 20 250");
    write_file(dir / "labels.txt", "\n 2\nF 2 500\nB 3 -5");
    RecordingCanvas dc;
    seyffarth_cct_diagram_window(nullptr, 50, nullptr, dc, 0, steel, 0);
    EXPECT_TRUE(shown_boxes().empty());
    const Rect plot = drawn_cct_plot(dc);
    const auto* f = dc.find_text("F");
    ASSERT_NE(f, nullptr);
    EXPECT_GT(f->y, plot.top);
    EXPECT_EQ(dc.find_text("B"), nullptr);
    EXPECT_EQ(dc.find_text("300"), nullptr);
    EXPECT_NE(dc.find_text("250"), nullptr);
}

namespace {

// A steel whose curve set the digitizer wrote on a box of 1 to 400 s and the
// given values, with one curve across the box and two labels: "F" in the
// box's middle and "Z" at `label_value`.
SteelChoice digitized_box_steel(const char* name, double value_from, double value_to, double label_value)
{
    reset_program_state();
    DiagramAxes axes;
    std::string message;
    const double typed[4] = {1, 400, value_from, value_to};
    EXPECT_TRUE(axis_preview(typed, 1, 0, axes, message)) << message;
    const WorldBox box = stored_box(axes);
    std::vector<double> xs, ys;
    for (int i = 0; i <= 4; ++i) {
        const double f = (i + 0.5) / 5.0;
        xs.push_back(box.x_min + f * (box.x_max - box.x_min));
        ys.push_back(box.y_max + f * (box.y_min - box.y_max));
    }
    EXPECT_TRUE(append_digitized_curve(xs, ys, 0x0000FF, 0, 5, box));
    const double mid_x = 0.5 * (box.x_min + box.x_max);
    EXPECT_TRUE(add_label("F", mid_x, 0.5 * (value_from + value_to)));
    EXPECT_TRUE(add_label("Z", mid_x, label_value));
    const fs::path dir = fixture_dir(std::string("cct_point_box_") + name);
    const SteelChoice steel = fixture_steel(dir, structure_table);
    EXPECT_TRUE(write_spline_file((dir / "cct.spl").string()).ok);
    EXPECT_TRUE(write_label_file((dir / "labels.txt").string()).ok);
    return steel;
}

bool on(const Rect& plot, Point p)
{
    return p.x >= plot.left && p.x <= plot.right && p.y >= plot.top && p.y <= plot.bottom;
}

// What the CCT window at a point drew on its plot stays there: every curve
// and line the plot owns, the cooling curve, the cooling-time line, the
// curve's marker glyphs (at their points) and the labels; "Z" is drawn on
// the plot when its value lies in the box, and not at all when it does not.
void expect_nothing_off_the_plot(const RecordingCanvas& dc, bool z_in_box)
{
    const Rect plot = drawn_cct_plot(dc);
    ASSERT_LT(plot.left, plot.right);
    for (const auto& pl : dc.polylines)
        for (Point p : pl.points)
            EXPECT_TRUE(on(plot, p) && (!pl.plot || on(*pl.plot, p)))
                << "curve point (" << p.x << "," << p.y << ") pen " << pl.pen.width;
    for (const auto& l : dc.lines) {
        if (!l.plot && l.pen.width != 3) continue;
        for (Point p : {l.from, l.to}) EXPECT_TRUE(on(plot, p)) << "line through (" << p.x << "," << p.y << ")";
    }
    // The cooling-time line keeps its three pixels inside.
    for (const auto& l : dc.lines) {
        if (l.pen.width != 3 || !(l.pen.color == Rgb{127, 0, 0})) continue;
        EXPECT_GE(l.from.x - 1, plot.left);
        EXPECT_LE(l.from.x + 1, plot.right);
    }
    for (const auto& t : dc.texts) {
        const Size cell = measure_text(t.font, t.text);
        if (t.font.face == "Zapfdingbats BT") {
            EXPECT_TRUE(on(plot, Point{t.x, t.y + cell.cy / 2})) << "marker at (" << t.x << "," << t.y << ")";
        }
        if (t.text == "F" || t.text == "Z") {
            EXPECT_TRUE(on(plot, Point{t.x, t.y}));
            EXPECT_TRUE(on(plot, Point{t.x + cell.cx, t.y + cell.cy}));
        }
        if (!z_in_box) {
            EXPECT_NE(t.text, "Z") << "a label off the box at (" << t.x << "," << t.y << ")";
        }
    }
}

}   // namespace

// Boxes digitized without the point's whole cooling: the bainite range alone
// (100 to 600 degrees, the curve from 850 comes down through its top), a box
// wholly below the interval (0 to 440) and a label above the box. On the
// recorded canvas, on a printed page and on the screen nothing of the plot
// is drawn off it: the cooling curve stops at the plot's edge, and no pixel
// of the diagram's blue or of the markers stands above the plot, where the
// composition table and the titles are.
TEST(SeyffarthCctBoxes, AtAPointNothingIsDrawnOffThePlot)
{
    const struct {
        const char* name;
        double from, to, label;
    } cases[] = {
        {"bainite_100_600", 100, 600, 200},
        {"below_0_440", 0, 440, 300},
        {"label_above", 100, 600, 700},
    };
    const PointRecord record{.y = 0.5, .z = 0.5, .T_from = 850.0, .T_to = 500.0};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SteelChoice steel = digitized_box_steel(c.name, c.from, c.to, c.label);
        RecordingCanvas screen;
        seyffarth_cct_at_point_window(&record, 50, nullptr, screen, 0, steel, 0);
        EXPECT_TRUE(shown_boxes().empty());
        const bool z_in_box = c.label >= c.from && c.label <= c.to;
        expect_nothing_off_the_plot(screen, z_in_box);
        EXPECT_EQ(screen.find_text("Z") != nullptr, z_in_box);
        // The curve from 850 enters the 100-600 box through its top edge.
        const auto* curve = cooling_curve(screen);
        const Rect plot = drawn_cct_plot(screen);
        if (c.to == 600) {
            ASSERT_NE(curve, nullptr);
            EXPECT_EQ(curve->points.front().y, plot.top);
        } else {
            EXPECT_EQ(curve, nullptr);
        }

        RecordingCanvas paper = RecordingCanvas::printer_page(210, 297, 300);
        seyffarth_cct_at_point_window(&record, 50, nullptr, paper, 0, steel, 0);
        expect_nothing_off_the_plot(paper, z_in_box);

        ImageCanvas image(1024, 768);
        image.canvas().set_text_color(Rgb{128, 0, 0});
        seyffarth_cct_at_point_window(&record, 50, nullptr, image.canvas(), 0, steel, 0);
        int astray = 0;
        for (int y = 0; y < plot.top - 3; ++y)
            for (int x = plot.left + 1; x < plot.right; ++x) {
                const Rgb p = image.pixel(x, y);
                if (p == cct_blue || p == Rgb{0, 0, 255}) ++astray;
            }
        EXPECT_EQ(astray, 0);
        render_window(seyffarth_cct_at_point_window, &record, steel, std::string("cct_point_box_") + c.name);
    }
}
