// The CCT diagram window over files the digitizer wrote: every label of its
// label file drawn where it was placed, a label file the window cannot use
// reported by its label, and a diagram drawn to other axis ends digitized in
// its own units and drawn on them.
#include "seyffarth_point_test_support.h"

#include "atlas_files.h"
#include "control_ids.h"
#include "curve_set.h"
#include "dialog.h"
#include "dialog_driver.h"
#include "digitized_data.h"
#include "digitizer_dialog.h"
#include "digitizer_inputs.h"
#include "digitizer_state.h"
#include "image_canvas.h"
#include "numfmt.h"
#include "statusbar.h"
#include "window.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace seyffarth_test;

namespace {

const fs::path sample_steel_dir = fs::path(VELMARIN_SOURCE_DATA_DIR) / "Seyffarth CCT Atlas" / "s355j2";

// A steel with the sample's property curves and structure table, the given
// label file and the given CCT curve set (the sample's when none is given).
SteelChoice steel_with(const fs::path& dir, const fs::path& labels, const fs::path& curves = {})
{
    fs::copy_file(curves.empty() ? sample_steel_dir / "cct.spl" : curves, dir / "cct.spl",
                  fs::copy_options::overwrite_existing);
    if (labels != dir / "labels.txt") fs::copy_file(labels, dir / "labels.txt", fs::copy_options::overwrite_existing);
    for (const char* f : {"prop.spl", "struct.tx_"})
        fs::copy_file(sample_steel_dir / f, dir / f, fs::copy_options::overwrite_existing);
    write_file(dir / "steel.sp0",
               "cct.spl prop.spl labels.txt struct.tx_\nx\n0.2 0.3 1.2\nm.bmp 6 4 1 2 3 4 5 6\nDIGI\n");
    SteelChoice s;
    s.file_name = (dir / "steel.sp0").string();
    s.filter_index = 1;
    return s;
}

WorldBox box_of(const SteelChoice& steel)
{
    CurveSet set;
    EXPECT_TRUE(read_curve_file((fs::path(steel.file_name).parent_path() / "cct.spl").string(), set).ok);
    return set.size() > 4 ? WorldBox{set[1], set[4], set[3], set[2]} : WorldBox{};
}

// Each label drawn once in the label font, centred on its point of the
// diagram's box.
void expect_labels_centred(const RecordingCanvas& dc, const std::vector<LabelRecord>& labels, WorldBox box)
{
    const Rect plot = drawn_cct_plot(dc);
    const double sx = (plot.right - plot.left) / (box.x_max - box.x_min);
    const double sy = (plot.bottom - plot.top) / (box.y_max - box.y_min);
    for (const LabelRecord& l : labels) {
        std::vector<const RecordingCanvas::TextCall*> found;
        for (const auto& t : dc.texts)
            if (t.text == l.text && t.font.height == 768 / 35) found.push_back(&t);
        ASSERT_EQ(found.size(), 1u) << l.text;
        const Size e = measure_text(found[0]->font, l.text);
        EXPECT_EQ(found[0]->x, static_cast<int>(plot.left + (l.x - box.x_min) * sx - e.cx / 2)) << l.text;
        EXPECT_EQ(found[0]->y, static_cast<int>(plot.top + (box.y_max - l.y) * sy - e.cy / 2)) << l.text;
    }
}

const std::vector<LabelRecord> four_labels{{"F", 2.0, 760}, {"P", 4.5, 650}, {"Bain", 1.2, 520}, {"M", 0.5, 300}};

class DigitizedCct : public ::testing::Test {
protected:
    void SetUp() override
    {
        reset_program_state();
        set_dialog_test_mode(true);
    }
};

}   // namespace

// One, three and four labels written by the digitizer: the window draws each
// of them (read as the atlas's fixed order, three made group counts and one
// became the only text drawn).
TEST_F(DigitizedCct, EveryLabelOfTheDigitizersFileIsDrawn)
{
    for (std::size_t n : {1u, 3u, 4u}) {
        SCOPED_TRACE(n);
        reset_program_state();
        const std::vector<LabelRecord> labels(four_labels.begin(), four_labels.begin() + n);
        for (const LabelRecord& l : labels) ASSERT_TRUE(add_label(l.text, l.x, l.y));
        const fs::path dir = fixture_dir("digitized_labels_" + std::to_string(n));
        ASSERT_TRUE(write_label_file((dir / "labels.txt").string()).ok);
        const SteelChoice steel = steel_with(dir, dir / "labels.txt");

        RecordingCanvas dc;
        seyffarth_cct_diagram_window(nullptr, 50, nullptr, dc, 0, steel, 0);
        EXPECT_TRUE(shown_boxes().empty());
        expect_labels_centred(dc, labels, box_of(steel));

        RecordingCanvas at_point;
        const PointRecord record{.y = 0.5, .z = 0.5, .T_from = 850.0, .T_to = 500.0};
        seyffarth_cct_at_point_window(&record, 50, nullptr, at_point, 0, steel, 0);
        EXPECT_TRUE(shown_boxes().empty());
        for (const LabelRecord& l : labels) EXPECT_NE(at_point.find_text(l.text), nullptr) << l.text;
    }
}

// A label file in the atlas's fixed order whose labels cannot all be drawn
// is reported once, naming the label, and the window draws what it has.
TEST_F(DigitizedCct, ALabelFileTheWindowCannotUseIsReportedByItsLabel)
{
    const struct {
        const char* name;
        const char* text;
        const char* told;
    } cases[] = {
        // The digitizer's four labels without their count line.
        {"no_count", "F 2 760\nP 4.5 650\nBain 1.2 520\nM 0.5 300", "it holds 4 labels"},
        {"group_past_end",
         "A 11 12\nB 12 14\nC 14 15\nt 1 1\nt 1 1\nt 1 1\nt 1 1\nt 1 1\nt 1 1\nr 1 1\nr 1 1\n1 1 1\n2 1 1\n3 1 1",
         "label 3 (\"C\") gives group C 1 members, but only 0 labels follow"},
        {"no_group",
         "A 11 12\nB 12 12\nC 12 12\nt 1 1\nt 1 1\nt 1 1\nt 1 1\nt 1 1\nt 1 1\nr 1 1\nr 1 1\n1 1 1\nlost 1 1",
         "label 13 (\"lost\") and the 0 after it belong to no group"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = fixture_dir(std::string("unusable_labels_") + c.name);
        write_file(dir / "labels.txt", c.text);
        RecordingCanvas dc;
        seyffarth_cct_diagram_window(nullptr, 50, nullptr, dc, 0, steel_with(dir, dir / "labels.txt"), 0);
        const auto boxes = shown_boxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_NE(boxes[0].text.find("labels.txt"), std::string::npos) << boxes[0].text;
        EXPECT_NE(boxes[0].text.find(c.told), std::string::npos) << boxes[0].text;
        EXPECT_FALSE(dc.polylines.empty());
    }
}

namespace {

// A scanned CCT diagram drawn to 1-1000 s (logarithmic) and 0-1000 degrees,
// 640 x 480 as the dialog shows it: the plot from (80, 40) to (600, 400),
// ticks at 1, 10, 100, 1000 s and every 200 degrees, one falling curve.
constexpr Rect picture_plot{80, 40, 600, 400};
double picture_x(double t) { return picture_plot.left + 520.0 * std::log10(t) / 3.0; }
double picture_y(double temperature) { return picture_plot.bottom - 360.0 * temperature / 1000.0; }

const double curve_points[][2] = {{3, 800}, {10, 740}, {30, 700}, {100, 680}, {300, 670}};

fs::path write_diagram_picture(const fs::path& dir)
{
    ImageCanvas image(640, 480);
    Canvas& dc = image.canvas();
    dc.select_pen(Pen{PenStyle::solid, 1, Rgb{0, 0, 0}});
    dc.rectangle(picture_plot.left, picture_plot.top, picture_plot.right + 1, picture_plot.bottom + 1);
    FontRecord font;
    font.height = 14;
    font.face = "Arial";
    dc.select_font(font);
    dc.set_text_color(Rgb{0, 0, 0});
    for (double t : {1.0, 10.0, 100.0, 1000.0}) {
        const int x = static_cast<int>(picture_x(t));
        dc.move_to(x, picture_plot.bottom);
        dc.line_to(x, picture_plot.bottom + 6);
        dc.text_out(x - 10, picture_plot.bottom + 8, cformat("%g", t));
    }
    for (int v = 0; v <= 1000; v += 200) {
        const int y = static_cast<int>(picture_y(v));
        dc.move_to(picture_plot.left - 6, y);
        dc.line_to(picture_plot.left, y);
        dc.text_out(picture_plot.left - 40, y - 7, cformat("%d", v));
    }
    dc.select_pen(Pen{PenStyle::solid, 2, Rgb{255, 0, 0}});
    dc.move_to(static_cast<int>(picture_x(curve_points[0][0])), static_cast<int>(picture_y(curve_points[0][1])));
    for (const auto& p : curve_points) dc.line_to(static_cast<int>(picture_x(p[0])), static_cast<int>(picture_y(p[1])));
    const fs::path path = dir / "diagram_1_1000.png";
    EXPECT_TRUE(image.save_png(path.string()));
    return path;
}

// The dialog shows the picture at (20, 20).
Point on_dialog(double t, double temperature)
{
    return Point{20 + static_cast<int>(picture_x(t)), 20 + static_cast<int>(picture_y(temperature))};
}

ChooserAnswer file_answer(const fs::path& p)
{
    ChooserAnswer a;
    a.path = p.string();
    return a;
}

}   // namespace

// The round trip of a diagram drawn to 1-1000 s and 0-1000 degrees: its axes
// calibrated with those ends, a curve and four labels captured and saved,
// then the diagram window draws them on the diagram's own axes.
TEST_F(DigitizedCct, ADiagramDrawnToOtherAxisEndsIsDigitizedInItsUnits)
{
    const fs::path dir = fixture_dir("digitized_1_1000");
    const fs::path picture = write_diagram_picture(dir);
    push_chooser_answer(file_answer(picture));
    push_dialog_hook([&](Window* dlg, const std::string&) {
        dialog_click_at(dlg, 20 + picture_plot.left, 20 + picture_plot.top);
        dialog_click_at(dlg, 20 + picture_plot.right, 20 + picture_plot.bottom);
        push_dialog_hook([](Window* axis, const std::string&) {
            dialog_type_text(axis, ctl::axes::x_left, "1");
            dialog_type_text(axis, ctl::axes::x_right, "1000");
            dialog_type_text(axis, ctl::axes::y_bottom, "0");
            dialog_type_text(axis, ctl::axes::y_top, "1000");
            dialog_click(axis, ctl::axes::build_axes);
        });
        dialog_click_at(dlg, 20 + picture_plot.left, 20 + picture_plot.bottom);
        EXPECT_TRUE(message_box_take_log().empty());
        ASSERT_EQ(digitizer.digitizer_mode, 1);

        // The top-right corner is 1000 s and 1000 degrees: probed in label
        // mode with the label dialog cancelled, so that it adds nothing.
        dialog_click(dlg, ctl::digitizer::input_labels);
        push_dialog_hook([](Window* t, const std::string&) { dialog_click(t, ctl::label::cancel); });
        dialog_click_at(dlg, 20 + picture_plot.right, 20 + picture_plot.top);
        EXPECT_EQ(status_bar_text(dlg, 2), " cooling time: 1000");
        EXPECT_EQ(status_bar_text(dlg, 3), " temperature: 1000");
        dialog_click(dlg, ctl::digitizer::input_curves);
        for (const auto& p : curve_points) {
            const Point at = on_dialog(p[0], p[1]);
            dialog_click_at(dlg, at.x, at.y);
        }
        push_dialog_hook([](Window* hv, const std::string&) {
            dialog_type_text(hv, ctl::vickers_hardness::hardness, "210");
            dialog_click(hv, ctl::vickers_hardness::ok);
        });
        dialog_click(dlg, ctl::digitizer::spline);

        dialog_click(dlg, ctl::digitizer::input_labels);
        const struct {
            const char* text;
            double t, temperature;
        } labels[] = {{"F", 20, 770}, {"P", 200, 640}, {"B", 5, 500}, {"M", 2, 300}};
        for (const auto& l : labels) {
            push_dialog_hook([&l](Window* t, const std::string&) {
                dialog_type_text(t, ctl::label::text, l.text);
                dialog_click(t, ctl::label::ok);
            });
            const Point at = on_dialog(l.t, l.temperature);
            dialog_click_at(dlg, at.x, at.y);
        }
        update_window(dlg);
        EXPECT_TRUE(save_window_screenshot(dlg, (dir / "digitizer_dialog.png").string()));
        push_chooser_answer(file_answer(dir / "captured.spl"));
        dialog_click(dlg, ctl::digitizer::save_curves);
        push_chooser_answer(file_answer(dir / "captured.txt"));
        dialog_click(dlg, ctl::digitizer::save_labels);
        dialog_click(dlg, ctl::digitizer::ok);
    });
    show_pcx_dialog();
    EXPECT_TRUE(message_box_take_log().empty());

    // The curve set says the box it was taken in, and its points are the
    // diagram's times and temperatures (to within the pixel they were
    // clicked at: 0.6 % of the time, 3 degrees).
    CurveSet set;
    ASSERT_TRUE(read_curve_file((dir / "captured.spl").string(), set).ok);
    EXPECT_DOUBLE_EQ(set[1], 0);
    EXPECT_DOUBLE_EQ(set[2], 0);
    EXPECT_DOUBLE_EQ(set[3], std::log(1000.0));
    EXPECT_DOUBLE_EQ(set[4], 1000);
    std::vector<double> xs, ys;
    int n = 0, colour = 0;
    ASSERT_TRUE(extract_curve(set, xs, ys, n, colour, 0));
    ASSERT_EQ(n, 4);
    for (int i = 0; i <= n; ++i) {
        EXPECT_NEAR(std::exp(xs[i]), curve_points[i][0], 0.014 * curve_points[i][0]) << i;
        EXPECT_NEAR(ys[i], curve_points[i][1], 3.0) << i;
    }

    std::vector<LabelRecord> labels;
    LabelForm form = LabelForm::atlas;
    ASSERT_TRUE(read_label_file((dir / "captured.txt").string(), labels, &form).ok);
    EXPECT_EQ(form, LabelForm::digitized);
    ASSERT_EQ(labels.size(), 4u);
    EXPECT_NEAR(std::exp(labels[0].x), 20, 0.3);
    EXPECT_NEAR(labels[0].y, 770, 3.0);

    const SteelChoice steel = steel_with(dir, dir / "captured.txt", dir / "captured.spl");
    RecordingCanvas dc;
    seyffarth_cct_diagram_window(nullptr, 50, nullptr, dc, 0, steel, 0);
    EXPECT_TRUE(shown_boxes().empty());
    const WorldBox box = box_of(steel);
    EXPECT_DOUBLE_EQ(box.y_max, 1000);
    expect_labels_centred(dc, labels, box);

    render_window(seyffarth_cct_diagram_window, nullptr, steel, "cct_diagram_digitized_1_1000");
}
