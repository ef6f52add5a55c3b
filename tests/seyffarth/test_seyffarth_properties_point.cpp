// The properties windows: the values at the point's cooling time, the
// cooling-curve overlay, the text block, failures, and PNG renders to look
// at. The scales and the values carried from the hardness scale are the
// core's (core/test_seyffarth_atlas.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "captions.h"
#include "core/seyffarth_core_test_support.h"
#include "numfmt.h"
#include "scheme_at_dialog_values.h"
#include "seyffarth_point_test_support.h"
#include "text_cells.h"

using namespace seyffarth_test;

TEST(SeyffarthPropertiesAtPoint, TextBlockValuesAndOverlay)
{
    reset_program_state();
    const PointRecord record{.y = 0.05, .z = 0.0, .T_from = 500.0, .T_to = 500.0};
    RecordingCanvas dc;
    const SteelChoice steel = sample_seyffarth_steel();
    seyffarth_properties_at_point_window(&record, 50, nullptr, dc, 0, steel, 0);
    EXPECT_TRUE(shown_boxes().empty());

    const SeyffarthProperties r = seyffarth_properties_at(record, steel.file_name, 50);
    ASSERT_EQ(r.status, SeyffarthStatus::reached);
    const SeyffarthPoint& p = r.point;
    RecordingCanvas probe;
    const int H = 768 / 30;
    const int h = seyffarth_font(probe, H);
    const Rect plot = drawn_grid_plot(dc);

    const auto* title = dc.find_text("Mechanical properties under the atlas P. Seyffarth");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->x, h);
    EXPECT_EQ(title->y, static_cast<int>(0.3 * h));
    // The class line at 1.3 h, or lower where that keeps a blank row between
    // its ink and the title's.
    const auto* cls = text_starting(dc, "Class of steel: ");
    ASSERT_NE(cls, nullptr);
    RecordingCanvas ink;
    ink.select_font(title->font);
    const int title_ink_bottom = title->y + text_ink_rows(ink, title->text).bottom;
    ink.select_font(cls->font);
    EXPECT_EQ(cls->y, std::max(static_cast<int>(1.3 * h), title_ink_bottom + 1 - text_ink_rows(ink, cls->text).top));

    const auto* result = text_starting(dc, "In a range: (505,500), [C] at point (y=0.05, cm; z=0, cm) chill time: ");
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->x, 5 * h);
    EXPECT_EQ(result->y, static_cast<int>(768 - 7.2 * h));

    // The values line: the six values at ln t8/5, fragments advanced by
    // their widths with the terminating zero.
    ASSERT_TRUE(r.values[0].present && r.values[1].present);
    const double hv = r.values[0].value, rm = r.values[1].value;
    EXPECT_GT(hv, 150.0);
    EXPECT_LT(hv, 500.0);
    const auto* f_hv = dc.find_text(cformat(" HV= %-.3g,", hv));
    const auto* f_rm = dc.find_text(cformat(" Rm= %-.3g MPa;", rm));
    ASSERT_NE(f_hv, nullptr);
    ASSERT_NE(f_rm, nullptr);
    // From 5h, or left of it as far as the line must go to end inside the
    // page.
    EXPECT_LE(f_hv->x, 5 * h);
    EXPECT_EQ(f_hv->y, static_cast<int>(768 - 6.2 * h));
    EXPECT_EQ(f_rm->x, f_hv->x + measure_text(f_hv->font, f_hv->text, true).cx);

    // The cooling curve's markers (0xC6) at samples 20 and 30, plus the
    // legend glyph: on this short curve sample 40 lies 7 px right of sample
    // 30, so its marker would stand on that one's glyph and is left out.
    std::vector<Rect> overlay_glyphs;
    for (const auto& t : dc.texts)
        if (t.text == "\u00C6")
            overlay_glyphs.push_back(Rect{t.x, t.y, t.x + measure_text(t.font, t.text).cx, t.y + H});
    ASSERT_EQ(overlay_glyphs.size(), 3u);
    EXPECT_FALSE(rects_meet(overlay_glyphs[1], overlay_glyphs[2]));

    // 505 to 500 degrees pass in well under a second: the time axis reaches
    // back to the decade at least five times below t8/5, and the red
    // cooling-time marker and the whole cooling curve lie on it.
    ASSERT_LT(p.t, 1.0);
    const double x_min = r.time_axis_start;
    EXPECT_LE(std::exp(x_min), p.t / 5);
    EXPECT_GT(std::exp(x_min), p.t / 50);
    const int marker_x =
        static_cast<int>(plot.left + (p.L - x_min) * (plot.right - plot.left) / (5.99146454710798 - x_min));
    bool marker = false;
    for (const auto& line : dc.lines)
        if (line.pen.width == 5 && line.pen.color == (Rgb{255, 0, 0})) {
            EXPECT_EQ(line.from.x, marker_x);
            marker = true;
        }
    EXPECT_TRUE(marker);
    EXPECT_GT(marker_x, plot.left);
    const RecordingCanvas::PolylineCall* curve = nullptr;
    for (const auto& pl : dc.polylines)
        if (pl.pen.width == 5 && pl.pen.color == (Rgb{0, 0, 225})) curve = &pl;
    ASSERT_NE(curve, nullptr);
    ASSERT_EQ(curve->points.size(), 51u);
    // The record's samples on the overlay's box, 0 to 900 °C.
    const WorldBox box{x_min, 900.0, 5.99146454710798, 0.0};
    for (std::size_t i = 0; i < 51; ++i)
        EXPECT_EQ(curve->points[i],
                  (Point{plot_x(plot, box, r.curve.ln_t[i]), plot_y_top(plot, box, r.curve.temperature[i])}))
            << i;
    EXPECT_NEAR(curve->points.front().x, plot.left, 1);
    EXPECT_NEAR(curve->points.back().x, marker_x, 1);
    for (const Point& pt : curve->points) {
        EXPECT_GE(pt.x, plot.left - 1);
        EXPECT_LE(pt.x, marker_x + 1);
    }
    // The ticks below 1 s carry their labels where they do not crowd the
    // label before them: the axis's first decade always.
    EXPECT_NE(dc.find_text(cformat("%g", std::exp(x_min))), nullptr);
    const auto* temperature = dc.find_text("Temperature, C");
    ASSERT_NE(temperature, nullptr);
    EXPECT_EQ(temperature->font.escapement, 900);
    EXPECT_EQ(temperature->y, plot.bottom);
}

// Scheme 4 at its data dialog's values cools for about 590 s, longer than
// the plot's 400 s: the cooling curve ends at the plot's right side, short
// of the elongation title beside it ("L'allongement relatif A, %" on the
// landscape page in French), and no marker stands on the title.
TEST(SeyffarthPropertiesAtPoint, CoolingCurveMarkersKeepOffTheTitlesBesideThePlot)
{
    reset_program_state();
    ASSERT_TRUE(install_scheme_at_dialog_values(4));
    set_language(Language::french);
    init_fonts();
    const PointRecord record{.y = 0.05, .z = 0.0, .T_from = 850.0, .T_to = 500.0};
    RecordingCanvas dc = RecordingCanvas::printer_page(297, 210, 300);
    seyffarth_properties_at_point_window(&record, 50, nullptr, dc, 0, sample_seyffarth_steel(), 0);
    set_language(Language::english);
    init_fonts();
    EXPECT_TRUE(shown_boxes().empty());

    const auto* title = dc.find_text("L'allongement relatif A, %");
    ASSERT_NE(title, nullptr);
    ASSERT_EQ(title->font.escapement, 900);
    const Size e = measure_text(title->font, title->text);
    const Rect title_cell{title->x, title->y - e.cx, title->x + e.cy, title->y};
    std::vector<const RecordingCanvas::TextCall*> markers;
    for (const auto& t : dc.texts)
        if (t.text == "\u00C6") markers.push_back(&t);
    ASSERT_GE(markers.size(), 2u);   // the legend glyph, then the samples' markers
    const RecordingCanvas::PolylineCall* curve = cooling_curve(dc);
    ASSERT_NE(curve, nullptr);
    ASSERT_TRUE(curve->plot.has_value());
    EXPECT_LE(curve->points.back().x, curve->plot->right);
    EXPECT_LT(curve->points.back().x, title_cell.left);
    for (std::size_t k = 1; k < markers.size(); ++k) {
        const Size g = measure_text(markers[k]->font, markers[k]->text);
        EXPECT_FALSE(
            rects_meet(Rect{markers[k]->x, markers[k]->y, markers[k]->x + g.cx, markers[k]->y + g.cy}, title_cell));
    }
}

// The values line reads MPa (МПа and Дж/мм2 in Russian and Ukrainian), and
// its last value (K) ends inside the 1024-pixel screen in every language: a
// line too long for the page moves left and its fragments stay side by side.
TEST(SeyffarthPropertiesAtPoint, ValuesLineReadsMPaAndEndsInsideTheWindow)
{
    const PointRecord record{.y = 0.05, .z = 0.0, .T_from = 850.0, .T_to = 500.0};
    for (const Language language :
         {Language::english, Language::russian, Language::ukrainian, Language::german, Language::french}) {
        reset_program_state(language);
        RecordingCanvas dc;
        seyffarth_properties_at_point_window(&record, 50, nullptr, dc, 0, sample_seyffarth_steel(), 0);
        EXPECT_TRUE(shown_boxes().empty());
        const RecordingCanvas::TextCall* hv = nullptr;
        const RecordingCanvas::TextCall* k = nullptr;
        const bool cyrillic = language == Language::russian || language == Language::ukrainian;
        int mpa = 0;
        for (const auto& t : dc.texts) {
            if (t.text.rfind(" HV= ", 0) == 0) hv = &t;
            if (t.text.rfind(" K= ", 0) == 0) k = &t;
            if ((t.text.rfind(" Rm= ", 0) == 0 || t.text.rfind(" Rp02= ", 0) == 0) &&
                t.text.ends_with(cyrillic ? " МПа;" : " MPa;"))
                ++mpa;
        }
        EXPECT_EQ(mpa, 2) << language_tag(language);
        ASSERT_NE(hv, nullptr);
        ASSERT_NE(k, nullptr);
        EXPECT_TRUE(k->text.ends_with(cyrillic ? " Дж/мм2;" : " J/mm2;")) << k->text;
        EXPECT_EQ(k->y, hv->y);
        EXPECT_GE(text_cell(*hv).left, 2) << language_tag(language);
        EXPECT_LE(text_cell(*k).right, 1024 - 2) << language_tag(language);
    }
}

TEST(SeyffarthPropertiesAtPoint, MissingPropertyFileStopsAfterTheCompositionTable)
{
    reset_program_state();
    const fs::path dir = fixture_dir("props_missing");
    const SteelChoice steel = fixture_steel(dir, "h\n1 10 20 30 300\n");
    const PointRecord record{.y = 0.05, .z = 0.0, .T_from = 850.0, .T_to = 500.0};
    RecordingCanvas dc;
    seyffarth_properties_at_point_window(&record, 50, nullptr, dc, 0, steel, 0);
    const auto boxes = shown_boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find("prop.spl"), std::string::npos) << boxes[0].text;
    EXPECT_NE(dc.find_text("C"), nullptr);   // the composition table stays
    EXPECT_EQ(text_starting(dc, "In a range"), nullptr);
    EXPECT_TRUE(dc.polylines.empty());
}

TEST(SeyffarthPropertiesAtPoint, MissingCurvesShowNoValue)
{
    reset_program_state();
    const fs::path dir = fixture_dir("props_two_curves");
    const SteelChoice steel = fixture_steel(dir, "h\n1 10 20 30 300\n");
    std::string text;
    for (double v : seyffarth_core_test::curve_set(
             80, 440, 1300, {seyffarth_core_test::rising_curve, seyffarth_core_test::rising_curve}))
        text += cformat("%g\n", v);
    write_file(dir / "prop.spl", text);
    const PointRecord record{.y = 0.05, .z = 0.0, .T_from = 850.0, .T_to = 500.0};
    RecordingCanvas dc;
    seyffarth_properties_at_point_window(&record, 50, nullptr, dc, 0, steel, 0);
    EXPECT_TRUE(shown_boxes().empty());
    EXPECT_NE(dc.find_text(" K= - J/mm2;"), nullptr);
    EXPECT_NE(dc.find_text(" A= - %; "), nullptr);
    EXPECT_NE(dc.find_text("Impact toughness K, J/mm2"), nullptr);   // its title is drawn
}

TEST(SeyffarthPropertiesAtPoint, BlackAndWhiteKeepsPenStyles)
{
    reset_program_state();
    set_colour_mode(0);
    const PointRecord record{.y = 0.05, .z = 0.0, .T_from = 850.0, .T_to = 500.0};
    RecordingCanvas dc;
    seyffarth_properties_at_point_window(&record, 50, nullptr, dc, 0, sample_seyffarth_steel(), 0);
    set_colour_mode(1);
    std::vector<PenStyle> styles;
    for (const auto& p : dc.polylines) {
        EXPECT_EQ(p.pen.color, (Rgb{0, 0, 0}));
        styles.push_back(p.pen.style);
    }
    for (PenStyle s : {PenStyle::solid, PenStyle::dash_dot, PenStyle::dash, PenStyle::dash_dot_dot, PenStyle::dot})
        EXPECT_NE(std::find(styles.begin(), styles.end(), s), styles.end());
}

TEST(SeyffarthPropertiesDiagram, NoPointNoMarkerAndItsOwnTitle)
{
    reset_program_state(Language::russian);
    RecordingCanvas dc;
    seyffarth_properties_diagram_window(nullptr, 50, nullptr, dc, 0, sample_seyffarth_steel(), 0);
    EXPECT_TRUE(shown_boxes().empty());
    EXPECT_NE(dc.find_text("Механические свойства по атласу П.Daverurud"), nullptr);
    EXPECT_NE(dc.find_text("Твердость по Викерсу HV"), nullptr);
    const auto* time = dc.find_text("t 8/5, с");
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->color, (Rgb{0, 0, 0}));
    for (const auto& line : dc.lines) EXPECT_NE(line.pen.width, 5);
    EXPECT_EQ(text_starting(dc, "В диапазоне"), nullptr);
}

TEST(SeyffarthPropertiesPictures, EnglishAndRussian)
{
    const PointRecord record{.y = 0.05, .z = 0.0, .T_from = 850.0, .T_to = 500.0};
    for (Language language : {Language::english, Language::russian}) {
        reset_program_state(language);
        render_window(seyffarth_properties_at_point_window, &record, sample_seyffarth_steel(), "properties_at_point");
        render_window(seyffarth_properties_diagram_window, &record, sample_seyffarth_steel("20MnMoNi45.sp2", 3),
                      "properties_diagram");
        EXPECT_TRUE(shown_boxes().empty());
    }
}

// A point that cools from 505 to 500 degrees in well under a second: the
// properties and CCT windows reach their time axis back so that the whole
// cooling curve is drawn on it.
TEST(SeyffarthPropertiesPictures, FastCoolingPointKeepsItsCurveOnTheAxis)
{
    const PointRecord record{.y = 0.05, .z = 0.0, .T_from = 505.0, .T_to = 500.0};
    reset_program_state();
    render_window(seyffarth_properties_at_point_window, &record, sample_seyffarth_steel(), "properties_fast_cooling");
    render_window(seyffarth_cct_at_point_window, &record, sample_seyffarth_steel(), "cct_fast_cooling");
    EXPECT_TRUE(shown_boxes().empty());
}
