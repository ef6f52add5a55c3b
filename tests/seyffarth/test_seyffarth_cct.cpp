// The CCT windows: the diagram's frame, ticks and temperature lines, the
// cooling curve at the point with its t8/5 marker and glyphs, the shares,
// the failures of each file, and PNG renders to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "captions.h"
#include "curve_set.h"
#include "numfmt.h"
#include "plot.h"
#include "seyffarth_point_test_support.h"

using namespace seyffarth_test;

namespace {

// A steel whose descriptor names the sample steel's files except those left out.
SteelChoice steel_without(const std::string& name, const std::string& missing)
{
    const fs::path dir = fixture_dir(name);
    const fs::path sample = fs::path(VELMARIN_SOURCE_DATA_DIR) / "Seyffarth CCT Atlas" / "s355j2";
    for (const char* f : {"cct.spl", "prop.spl", "labels.txt", "struct.tx_"})
        if (missing != f) fs::copy_file(sample / f, dir / f);
    write_file(dir / "steel.sp0",
               "cct.spl prop.spl labels.txt struct.tx_\nx\n0.2 0.3 1.2\nm.bmp 6 4 1 2 3 4 5 6\nFIX\n");
    SteelChoice s;
    s.file_name = (dir / "steel.sp0").string();
    s.filter_index = 1;   // *.sp0: class 1
    return s;
}

}   // namespace

TEST(SeyffarthCctAtPoint, CoolingCurveMarkerGlyphsAndShares)
{
    reset_program_state();
    const PointRecord record{.y = 0.5, .z = 0.5, .T_from = 850.0, .T_to = 500.0};
    RecordingCanvas dc;
    const SteelChoice steel = sample_seyffarth_steel();
    seyffarth_cct_at_point_window(&record, 50, nullptr, dc, 0, steel, 0);
    EXPECT_TRUE(shown_boxes().empty());
    const Rect plot = drawn_cct_plot(dc);
    const SeyffarthCct r = seyffarth_cct_at(record, steel.file_name, 50);
    ASSERT_EQ(r.status, SeyffarthStatus::reached);
    ASSERT_TRUE(r.has_box);
    // The diagram's own box: ln 1 s to ln 400 s, 0 to 900 °C.
    EXPECT_EQ(r.time_axis_start, 0.0);
    EXPECT_NEAR(r.box.x_max, std::log(400.0), 1e-5);
    EXPECT_EQ(r.box.y_max, 900);

    // The curve: five pixels wide, the record's 51 samples on the diagram's
    // box, starting at the left edge (ln 1 = 0 one second after the upper
    // temperature) ...
    const RecordingCanvas::PolylineCall* curve = cooling_curve(dc);
    ASSERT_NE(curve, nullptr);
    ASSERT_EQ(curve->points.size(), 51u);
    const WorldBox box{r.time_axis_start, r.box.y_max, r.box.x_max, r.box.y_min};
    for (std::size_t i = 0; i < 51; ++i)
        EXPECT_EQ(curve->points[i],
                  (Point{plot_x(plot, box, r.curve.ln_t[i]), plot_y_top(plot, box, r.curve.temperature[i])}))
            << i;
    EXPECT_EQ(curve->points.front().x, plot.left);
    EXPECT_EQ(curve->pen.color, (Rgb{0, 125, 250}));
    // ... ending at the lower temperature.
    EXPECT_NEAR(curve->points.back().y, plot_y_top(plot, box, 500.0), 1);

    // Glyph 0xC0 at samples 17, 27, 37 and 47, each moved along the curve
    // (less than ten samples) where its cell would meet a label drawn over
    // the curve: with the sample steel the curve runs through the row of
    // circled labels.
    std::vector<const RecordingCanvas::TextCall*> glyphs;
    for (const auto& t : dc.texts)
        if (t.text == "\u00C0") glyphs.push_back(&t);
    ASSERT_EQ(glyphs.size(), 4u);
    const int label_font = 768 / 35;
    for (std::size_t k = 0; k < glyphs.size(); ++k) {
        const RecordingCanvas::TextCall& g = *glyphs[k];
        const Size size = measure_text(g.font, g.text);
        const Rect cell{g.x, g.y, g.x + size.cx, g.y + size.cy};
        bool on_a_sample = false;
        const int nominal = 17 + 10 * static_cast<int>(k);
        for (int i = nominal - 9; i <= std::min(nominal + 9, 50); ++i)
            on_a_sample = on_a_sample || g.x == curve->points[static_cast<std::size_t>(i)].x;
        EXPECT_TRUE(on_a_sample) << k;
        for (const auto& shape : dc.shapes) {
            if (shape.kind != RecordingCanvas::ShapeKind::ellipse) continue;
            EXPECT_FALSE(ellipse_meets_rect(shape.box, cell)) << k;
        }
        for (const auto& t : dc.texts) {
            if (t.font.height != label_font) continue;
            const Size e = measure_text(t.font, t.text);
            EXPECT_FALSE(rects_meet(Rect{t.x, t.y, t.x + e.cx, t.y + e.cy}, cell)) << k << " " << t.text;
        }
    }

    // The t8/5 marker: three pixels, dark red.
    bool marker = false;
    for (const auto& line : dc.lines)
        if (line.pen.width == 3 && line.pen.color == (Rgb{127, 0, 0})) {
            EXPECT_EQ(line.from.x, plot_x(plot, box, r.point.L));
            marker = true;
        }
    EXPECT_TRUE(marker);

    const SeyffarthShares& s = r.shares;
    const auto* m = dc.find_text(cformat("Martensite = %-.3g %%;  ", s.martensite));
    const auto* f = dc.find_text(cformat("Ferrite:= %-.3g %%;  ", s.ferrite));
    ASSERT_NE(m, nullptr);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->x, m->x + measure_text(m->font, m->text).cx);
    EXPECT_EQ(f->color, (Rgb{255, 0, 255}));
    EXPECT_EQ(m->y, 768 - 6 * seyffarth_font(dc, 768 / 30));
    ASSERT_NE(text_starting(dc, "In a range: (850,500), [C] at point (y=0.5, cm; z=0.5, cm) chill time: "), nullptr);
    ASSERT_NE(dc.find_text("Cct diagram under the atlas P. Seyffarth"), nullptr);
    // Labels of the label file are drawn (the sample's "F" text).
    EXPECT_NE(dc.find_text("F"), nullptr);
}

// At the sample steel's point (0.5, 0.5) the point's cooling time, 21.5 s,
// falls on the circled hardness value "437" at the foot of the diagram: the
// circled values move off the line, which runs through none of them.
TEST(SeyffarthCctAtPoint, CircledValuesStandOffTheLineAtTheCoolingTime)
{
    reset_program_state();
    const PointRecord record{.y = 0.5, .z = 0.5, .T_from = 850.0, .T_to = 500.0};
    RecordingCanvas dc;
    seyffarth_cct_at_point_window(&record, 50, nullptr, dc, 0, sample_seyffarth_steel(), 0);
    const auto line = std::find_if(dc.lines.begin(), dc.lines.end(), [](const RecordingCanvas::LineCall& l) {
        return l.pen.width == 3 && l.from.x == l.to.x;
    });
    ASSERT_NE(line, dc.lines.end());
    // The line, three pixels wide.
    const Rect drawn{line->from.x - 1, std::min(line->from.y, line->to.y), line->from.x + 2,
                     std::max(line->from.y, line->to.y) + 1};
    int circled = 0;
    for (const auto& shape : dc.shapes) {
        if (shape.kind != RecordingCanvas::ShapeKind::ellipse && shape.kind != RecordingCanvas::ShapeKind::arc)
            continue;
        ++circled;
        EXPECT_FALSE(ellipse_meets_rect(shape.box, drawn))
            << "(" << shape.box.left << "," << shape.box.top << ")-(" << shape.box.right << "," << shape.box.bottom
            << ") on the line at x = " << line->from.x;
    }
    EXPECT_GT(circled, 20);
    EXPECT_NE(dc.find_text("437"), nullptr);
}

TEST(SeyffarthCctDiagram, FrameTicksAndTemperatureLines)
{
    reset_program_state(Language::ukrainian);
    RecordingCanvas dc;
    seyffarth_cct_diagram_window(nullptr, 50, nullptr, dc, 0, sample_seyffarth_steel(), 0);
    EXPECT_TRUE(shown_boxes().empty());
    const Rect plot = drawn_cct_plot(dc);
    const int h = seyffarth_font(dc, 768 / 30);
    // Tick label 100 centred on ln 100 with its top at B + h.
    const auto* label = dc.find_text("100");
    ASSERT_NE(label, nullptr);
    const int x = static_cast<int>(plot.left + std::log(100.0) * (plot.right - plot.left) / 5.99146);
    EXPECT_EQ(label->x, x - measure_text(label->font, "100").cx / 2);
    EXPECT_EQ(label->y, plot.bottom + h);
    // The 500 °C line counted from the bottom edge.
    const int y500 = plot.bottom - static_cast<int>(500.0 * (plot.bottom - plot.top) / 900.0);
    bool line500 = false;
    for (const auto& l : dc.lines)
        if (l.from == (Point{plot.left, y500}) && l.to.x == plot.right) line500 = true;
    EXPECT_TRUE(line500);
    ASSERT_NE(dc.find_text("Діаграма розспаду аустеніту за атласом П. Daverurud"), nullptr);
    ASSERT_NE(dc.find_text("Температура, °C"), nullptr);
    EXPECT_EQ(dc.find_text("Температура, °C")->font.escapement, 900);
    EXPECT_EQ(text_starting(dc, "В діапазоні"), nullptr);
}

TEST(SeyffarthCct, EachMissingFileIsReportedAndTheRestDrawn)
{
    reset_program_state();
    const PointRecord record{.y = 0.5, .z = 0.5, .T_from = 850.0, .T_to = 500.0};
    {
        // No structure table: the diagram does not need one.
        RecordingCanvas dc;
        seyffarth_cct_diagram_window(nullptr, 50, nullptr, dc, 0, steel_without("cct_nostruct", "struct.tx_"), 0);
        EXPECT_TRUE(shown_boxes().empty());
        EXPECT_FALSE(dc.polylines.empty());
    }
    {
        // ... the window at a point stops after the composition table.
        RecordingCanvas dc;
        seyffarth_cct_at_point_window(&record, 50, nullptr, dc, 0, steel_without("cct_nostruct2", "struct.tx_"), 0);
        ASSERT_EQ(shown_boxes().size(), 1u);
        EXPECT_NE(dc.find_text("Mn"), nullptr);
        EXPECT_EQ(text_starting(dc, "In a range"), nullptr);
    }
    {
        RecordingCanvas dc;
        seyffarth_cct_at_point_window(&record, 50, nullptr, dc, 0, steel_without("cct_nolabels", "labels.txt"), 0);
        const auto boxes = shown_boxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_NE(boxes[0].text.find("labels.txt"), std::string::npos);
        EXPECT_EQ(dc.find_text("F"), nullptr);
        EXPECT_NE(text_starting(dc, "In a range"), nullptr);
    }
    {
        RecordingCanvas dc;
        seyffarth_cct_diagram_window(nullptr, 50, nullptr, dc, 0, steel_without("cct_nocurves", "cct.spl"), 0);
        const auto boxes = shown_boxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_NE(boxes[0].text.find("cct.spl"), std::string::npos);
        EXPECT_TRUE(dc.polylines.empty());
        EXPECT_NE(dc.find_text("Cct diagram under the atlas P. Seyffarth"), nullptr);
    }
}

TEST(SeyffarthCctAtPoint, BlackAndWhiteLeavesTheCurveSetItsColours)
{
    reset_program_state();
    set_colour_mode(0);
    const PointRecord record{.y = 0.5, .z = 0.5, .T_from = 850.0, .T_to = 500.0};
    RecordingCanvas dc;
    seyffarth_cct_at_point_window(&record, 50, nullptr, dc, 0, sample_seyffarth_steel(), 0);
    set_colour_mode(1);
    bool coloured_curve = false;
    for (const auto& pl : dc.polylines) {
        if (pl.pen.width >= 3) {
            EXPECT_EQ(pl.pen.color, (Rgb{0, 0, 0}));
        }
        if (pl.pen.width == 1 && !(pl.pen.color == Rgb{0, 0, 0})) coloured_curve = true;
    }
    EXPECT_TRUE(coloured_curve);
    EXPECT_EQ(dc.find_text("Cct diagram under the atlas P. Seyffarth")->color, (Rgb{0, 0, 0}));
}

TEST(SeyffarthCctPictures, EnglishAndRussian)
{
    const PointRecord record{.y = 0.5, .z = 0.5, .T_from = 850.0, .T_to = 500.0};
    for (Language language : {Language::english, Language::russian}) {
        reset_program_state(language);
        render_window(seyffarth_cct_at_point_window, &record, sample_seyffarth_steel(), "cct_at_point");
        render_window(seyffarth_cct_diagram_window, &record, sample_seyffarth_steel("20MnMoNi45.sp2", 3),
                      "cct_diagram");
        EXPECT_TRUE(shown_boxes().empty());
    }
}

// A label file as large as the reader takes, every circled label at one
// point: the labels that cannot stand clear of each other keep their
// places once the placement's work is spent, so each placement (the curve
// set's hardness values, the labels, and at the point the labels measured
// once more for the markers) makes at most its budget of tests, not the
// 10^10 that trying every shift against every label drawn would make. The
// sample steel's labels take a small share of one budget.
TEST(SeyffarthCct, TheLargestLabelFileIsPlacedWithBoundedWork)
{
    reset_program_state();
    const SteelChoice steel = crowded_labels_steel(fixture_dir("cct_labels_at_one_point").string());
    const int circled = crowded_labels_circled();

    const PointRecord record{.y = 0.5, .z = 0.5, .T_from = 850.0, .T_to = 500.0};
    const struct {
        const char* name;
        SeyffarthWindowRoutine routine;
        const PointRecord* record;
        int placements;
    } windows[] = {
        {"diagram", seyffarth_cct_diagram_window, nullptr, 2},
        {"at the point", seyffarth_cct_at_point_window, &record, 3},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.name);
        RecordingCanvas dc;
        const long long before = label_place_checks();
        w.routine(w.record, 50, nullptr, dc, 0, steel, 0);
        EXPECT_TRUE(shown_boxes().empty());
        EXPECT_LE(label_place_checks() - before, w.placements * label_place_budget);
        // Every label is still drawn, on the plot.
        const Rect plot = drawn_cct_plot(dc);
        int ellipses = 0;
        for (const auto& s : dc.shapes) {
            if (s.kind != RecordingCanvas::ShapeKind::ellipse) continue;
            ++ellipses;
            EXPECT_TRUE(s.box.left >= plot.left && s.box.right <= plot.right && s.box.top >= plot.top &&
                        s.box.bottom <= plot.bottom);
        }
        EXPECT_EQ(ellipses, circled);
    }

    RecordingCanvas sample;
    const long long before = label_place_checks();
    seyffarth_cct_at_point_window(&record, 50, nullptr, sample, 0, sample_seyffarth_steel(), 0);
    EXPECT_LT(label_place_checks() - before, label_place_budget / 10);
}
