// The Kasatkin-Seyffarth windows on the recording canvas: titles, tables,
// axes and curves where the layout puts them, in two languages; their
// failures, and the regime they give back.
#include <gtest/gtest.h>

#include <cmath>

#include "changed_record.h"
#include "dialog_start_records.h"
#include "kasatkin_windows.h"
#include "numfmt.h"
#include "regime_sweep.h"
#include "steel_window_test_support.h"

namespace {

class KasatkinWindows : public ::testing::Test {
protected:
    void SetUp() override { reset_program_state(); }
    void TearDown() override { reset_program_state(); }
    const PointRecord point_{.y = 0.5, .z = 0.3, .T_from = 850, .T_to = 500};
};

// The line height of the window font of cell height H.
int line_height(int H)
{
    RecordingCanvas measure;
    steel_font(measure, H);
    return measure.text_extent("Wg").cy;
}

TEST_F(KasatkinWindows, StructureAtPointTitleTableAndCurvesInTwoLanguages)
{
    struct Row {
        Language language;
        const char* title;
        const char* subtitle;
        int charset;
    };
    const Row rows[] = {
        {Language::english, "Structure under model O.G. Kasatkin and P. Seyffarth", "low-alloyed steel", 0},
        {Language::russian, "Фазовый состав по модели О.Г.Касаткина и П.И.Daverurud", "для низколегированных сталей",
         204},
    };
    for (const Row& row : rows) {
        set_language(row.language);
        RecordingCanvas dc;
        kasatkin_structure_at_point_window(&point_, 50, nullptr, dc, 0, example_composition(), 0);
        const int H = 768 / 33;
        const int h = line_height(H);
        const auto* title = dc.find_text(row.title);
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->x, h);
        EXPECT_EQ(title->y, static_cast<int>(0.3 * h));
        EXPECT_EQ(title->font.height, static_cast<int>(1.4 * H));
        EXPECT_EQ(title->font.charset, row.charset);
        EXPECT_EQ(title->color, rgb(127, 0, 0));
        ASSERT_NE(dc.find_text(row.subtitle), nullptr);
        // Four share curves, drawn bold, each from the 1 s tick of the time
        // axis to its 400 s tick.
        ASSERT_EQ(dc.polylines.size(), 8u);
        const std::vector<int> ticks = log_time_ticks(dc);
        ASSERT_EQ(ticks.size(), 12u);
        for (const auto& curve : dc.polylines) {
            EXPECT_EQ(curve.points.front().x, ticks.front());
            EXPECT_EQ(curve.points.back().x, ticks.back());
        }
        // The structure table holds the cooling time of the point.
        const CoolingTime c = cooling_time_at_point(0.5, 0.3, 850, 500);
        EXPECT_NE(dc.find_text(cformat("%-.3lg", c.time)), nullptr) << c.time;
        EXPECT_TRUE(shown_boxes().empty());
    }
}

TEST_F(KasatkinWindows, PropertiesAtPointStopShortOfFourHundredSeconds)
{
    RecordingCanvas dc;
    kasatkin_properties_at_point_window(&point_, 50, nullptr, dc, 0, example_composition(), 0);
    // Six properties, bold, from the 1 s tick to 354.83 s, between the
    // 200 s and the 400 s ticks.
    ASSERT_EQ(dc.polylines.size(), 12u);
    const std::vector<int> ticks = log_time_ticks(dc);
    ASSERT_EQ(ticks.size(), 12u);
    for (const auto& curve : dc.polylines) {
        EXPECT_EQ(curve.points.front().x, ticks.front());
        EXPECT_GT(curve.points.back().x, ticks[10]);
        EXPECT_LT(curve.points.back().x, ticks[11]);
    }
    // HV ticks run to 750, Rm's to 2300; R02 has no axis of its own.
    EXPECT_NE(dc.find_text("750"), nullptr);
    EXPECT_NE(dc.find_text("2300"), nullptr);
    EXPECT_NE(dc.find_text("Yield point R02, MPa"), nullptr);
    EXPECT_NE(dc.find_text(" Account on model: \"2. Welding of semiinfinite body\""), nullptr);
    // The log axis labels 1 .. 400.
    for (const char* label : {"1", "2", "4", "6", "8", "10", "20", "40", "60", "100", "200", "400"})
        EXPECT_NE(dc.find_text(label), nullptr) << label;
}

TEST_F(KasatkinWindows, ChemistryWindowsNameTheElementAndDrawTheirFailure)
{
    RecordingCanvas dc;
    kasatkin_structure_vs_chemistry_window(&point_, 50, nullptr, dc, 9, example_composition(), 0);
    EXPECT_NE(dc.find_text("Content of Nb, %"), nullptr);
    EXPECT_NE(dc.find_text("Pearlite, %"), nullptr);
    EXPECT_NE(dc.find_text("Dependence of phase composition upon chemical composition"), nullptr);
    EXPECT_EQ(dc.polylines.size(), 8u);
    EXPECT_TRUE(shown_boxes().empty());

    // Not heated: the peak is written into the window, no box is shown.
    dc.clear();
    const PointRecord far{.y = 20, .z = 0, .T_from = 850, .T_to = 500};
    kasatkin_properties_vs_chemistry_window(&far, 50, nullptr, dc, 0, example_composition(), 0);
    ASSERT_EQ(dc.texts.size(), 1u);
    EXPECT_EQ(dc.texts[0].text.rfind("Maximum temperature=", 0), 0u) << dc.texts[0].text;
    EXPECT_NE(dc.texts[0].text.find(" at y=20 z=0 [cm]"), std::string::npos);
    EXPECT_EQ(dc.texts[0].color, rgb(0, 0, 0));
    EXPECT_TRUE(dc.polylines.empty());
    EXPECT_TRUE(shown_boxes().empty());
}

TEST_F(KasatkinWindows, ChemistrySweepRunsFromZeroToJustBelowTheRangeMaximum)
{
    // Carbon over 0 .. 0.392 in steps of 0.008, one step short of the
    // range's 0.4 %: the x axis ends at 0.392, where every curve ends.
    const KasatkinContentSweep r =
        kasatkin_content_sweep({.y = 0.5, .z = 0.3, .T_from = 850, .T_to = 500}, 0, 50, example_composition());
    ASSERT_EQ(r.content.size(), 50u);
    EXPECT_EQ(r.content.front(), 0.0);
    EXPECT_NEAR(r.content[1], 0.008, 1e-15);
    EXPECT_NEAR(r.content.back(), 0.392, 1e-12);
    RecordingCanvas dc;
    kasatkin_structure_vs_chemistry_window(&point_, 50, nullptr, dc, 0, example_composition(), 0);
    const auto* axis = first_line(dc, Pen{PenStyle::solid, 2, rgb(127, 0, 0)}, false);
    ASSERT_NE(axis, nullptr);
    ASSERT_EQ(dc.polylines.size(), 8u);
    for (const auto& curve : dc.polylines) {
        EXPECT_EQ(curve.points.front().x, axis->from.x);
        EXPECT_EQ(curve.points.back().x, axis->to.x);
    }
    EXPECT_NE(dc.find_text("Content of C, %"), nullptr);
}

TEST_F(KasatkinWindows, DependenceWindowsTitleInTheirLanguage)
{
    struct Row {
        SteelWindowRoutine routine;
        int scheme;
        PointRecord record;
        Language language;
        const char* title;
        const char* axis;
    };
    // The thickness windows on a plate: a body has no thickness to vary.
    const Row rows[] = {
        {kasatkin_structure_vs_energy_window, 2,
         changed(energy_start, {{&PointRecord::y, 0.5}, {&PointRecord::z, 0.3}}), Language::english,
         "Dependence  of phase composition upon heat input", "rate of energy input, kJ/cm"},
        {kasatkin_properties_vs_energy_window, 2,
         changed(energy_start, {{&PointRecord::y, 0.5}, {&PointRecord::z, 0.3}}), Language::russian,
         "Зависимость механических свойств от погонной энергии", "Погонная энергия, кДж/см"},
        {kasatkin_structure_vs_preheat_window, 2,
         changed(preheat_start, {{&PointRecord::y, 0.5}, {&PointRecord::z, 0.3}}), Language::russian,
         "Зависимость фазового состава от предварительного подогрева", "Подогрев, °C"},
        {kasatkin_properties_vs_preheat_window, 2,
         changed(preheat_start, {{&PointRecord::y, 0.5}, {&PointRecord::z, 0.3}}), Language::english,
         "Dependence of mechanical property on preliminary heating", "Preheating, C"},
        {kasatkin_structure_vs_thickness_window, 1,
         changed(thickness_start, {{&PointRecord::y, 0.1}, {&PointRecord::swept_min, 1.0}}), Language::english,
         "Dependence of phase structure on thickness of a plate", "Thickness of a plate, cm"},
        {kasatkin_structure_vs_thickness_window, 1,
         changed(thickness_start, {{&PointRecord::y, 0.1}, {&PointRecord::swept_min, 1.0}}), Language::russian,
         "Зависимость фазового состава от толщины пластины", "Толщина пластины,см"},
        {kasatkin_properties_vs_thickness_window, 1,
         changed(thickness_start, {{&PointRecord::y, 0.1}, {&PointRecord::swept_min, 1.0}}), Language::russian,
         "Зависимость механических свойств от толщины пластины", "Толщина пластины"},
    };
    for (const Row& row : rows) {
        reset_program_state();
        install_scheme(row.scheme);
        set_language(row.language);
        RecordingCanvas dc;
        row.routine(&row.record, 50, nullptr, dc, 0, example_composition(), 0);
        const auto* title = dc.find_text(row.title);
        ASSERT_NE(title, nullptr) << row.title;
        EXPECT_EQ(title->color, rgb(127, 0, 0));
        EXPECT_EQ(title->font.height, static_cast<int>(1.2 * (768 / 30)));
        EXPECT_NE(dc.find_text(row.axis), nullptr) << row.axis;
        EXPECT_GE(dc.polylines.size(), 10u) << row.title;
        EXPECT_TRUE(shown_boxes().empty()) << row.title;
    }
}

// Scheme 2 at y = 0.5 cm on the surface: the peak grows in proportion to the
// power, so the low powers of the sweep never reach 850 °C. Those points are
// a gap in every curve; the energy axis still starts at 2 kJ/cm; the line
// under the plot counts them.
TEST_F(KasatkinWindows, EnergySweepLeavesAGapWherePeakStaysBelowTheInterval)
{
    const PointRecord record = changed(energy_start, {{&PointRecord::y, 0.5}});
    current_model.prepare();
    const double peak_4500 = current_model.temperature(find_peak_position(0.5, 0), 0.5, 0) - 20;
    int below = 0;
    for (int i = 0; i < 50; ++i) below += 20 + peak_4500 * (200 + 96 * i) / 4500 < 850;
    ASSERT_EQ(below, 10);   // 200 .. 1064 W

    RecordingCanvas dc;
    kasatkin_structure_vs_energy_window(&record, 50, nullptr, dc, 0, example_composition(), 0);
    EXPECT_TRUE(shown_boxes().empty());
    const auto* note = dc.find_text("Not plotted: peak below 850 °C at 10 of 50 points");
    ASSERT_NE(note, nullptr) << dc.all_text();
    EXPECT_EQ(note->color, rgb(128, 0, 0));
    const auto* axis_title = dc.find_text("rate of energy input, kJ/cm");
    ASSERT_NE(axis_title, nullptr);
    EXPECT_GT(note->y, axis_title->y);

    // t8/5 and four shares start after the gap.
    expect_first_ten_points_unheated(
        kasatkin_regime_sweep(RegimeSweep::energy, record, 50, false, example_composition()).cooling);
    expect_curves_start_after_the_gap(dc, 5, Pen{PenStyle::solid, 2, rgb(127, 0, 0)});
}

// Aluminium up to 0.6 % lifts the martensite centre by 4 per cent of Al so
// far that martensite and ferrite+pearlite overlap at the point's cooling
// time: the window says once that the model is outside its range, and still
// draws its curves from the limited shares.
TEST_F(KasatkinWindows, ChemistrySweepOutsideTheModelsRangeSaysSoOnce)
{
    RecordingCanvas dc;
    kasatkin_properties_vs_chemistry_window(&point_, 50, nullptr, dc, 8, composition_dialog_start(), 0);
    const auto boxes = shown_boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text.rfind("The model is used outside its range", 0), 0u) << boxes[0].text;
    EXPECT_EQ(boxes[0].caption, "  Message!");
    EXPECT_GE(dc.polylines.size(), 12u);

    // Niobium up to 0.1 % keeps the model inside its range: no message.
    dc.clear();
    kasatkin_properties_vs_chemistry_window(&point_, 50, nullptr, dc, 9, composition_dialog_start(), 0);
    EXPECT_TRUE(shown_boxes().empty());
}

// The model line and the point line stand on their rows counted up from the
// client's bottom (H = 768 / 30 = 25, h = 25, h'' = 37 the line of font 1.5 H),
// each moved the least distance that clears the descenders of the line above
// it (a few rows), and the point line ends above the parameter panel's
// heading at 641.
TEST_F(KasatkinWindows, LinesUnderThePlotStandOnTheirOwnRows)
{
    const PointRecord energy = energy_start;
    const PointRecord point{.y = 0.05, .z = 0, .T_from = 850, .T_to = 500};
    struct Row {
        SteelWindowRoutine routine;
        const PointRecord* record;
        const char* model_line;
        int model_y, point_y;
    };
    const Row rows[] = {
        // 768 - 7.4 h, 768 - 6.2 h
        {kasatkin_properties_vs_energy_window, &energy, " Account on model: \"2. Welding of semiinfinite body\"", 583,
         613},
        // 768 - 7.2 h, 768 - 6.2 h
        {kasatkin_properties_vs_chemistry_window, &point, " Account on model: \"2. Welding of semiinfinite body\"", 588,
         613},
        // 768 - 5.5 h'', 768 - 4.8 h''
        {kasatkin_structure_vs_chemistry_window, &point, " Account on model: \"2. Welding of semiinfinite body\"", 565,
         591},
    };
    for (const Row& row : rows) {
        RecordingCanvas dc;
        row.routine(row.record, 50, nullptr, dc, 0, composition_dialog_start(), 0);
        const auto* model = dc.find_text(row.model_line);
        const auto* point_line = dc.find_text(" (y=0.05, cm; z=0, cm)");
        ASSERT_NE(model, nullptr) << dc.all_text();
        ASSERT_NE(point_line, nullptr) << dc.all_text();
        // A descender reaches at most a fifth of the cell below it; the
        // point line's move adds to the model line's.
        EXPECT_NEAR(model->y, row.model_y, 6) << row.model_line;
        EXPECT_NEAR(point_line->y, row.point_y, 12) << row.model_line;
        dc.select_font(model->font);
        EXPECT_GE(point_line->y, row_under(dc, model->y, model->text)) << "on the model line's descenders";
        dc.select_font(point_line->font);
        EXPECT_LE(row_under(dc, point_line->y, point_line->text), 641) << "into the panel's heading";
    }
}

// Scheme 3 at its data dialog's start values (a 1 cm plate, 800 W) cools the
// point slowly at high preheats: the t8/5 axis of the properties window labels
// its ticks only as far as it reaches, none above the plot over the
// composition table (the count-th tick, 240 s, stood there).
TEST_F(KasatkinWindows, CoolingTimeAxisLabelsNoTickAboveItsTop)
{
    ASSERT_TRUE(install_scheme(3));
    scheme_state.ppr3.parameters.delta = 1.0;
    scheme_state.ppr3.parameters.q = 800;
    const PointRecord preheat = preheat_start;
    RecordingCanvas dc;
    kasatkin_properties_vs_preheat_window(&preheat, 50, nullptr, dc, 0, composition_dialog_start(), 0);
    const int h = line_height(768 / 30);
    const auto* t_axis = first_line(dc, Pen{PenStyle::solid, 2, rgb(0, 0, 255)}, true);
    ASSERT_NE(t_axis, nullptr);
    const int plot_top = std::min(t_axis->from.y, t_axis->to.y);
    int blue_labels = 0;
    for (const auto& t : dc.texts) {
        if (t.color != rgb(0, 0, 255) || t.font.escapement != 0) continue;
        ++blue_labels;
        EXPECT_GE(t.y + h, plot_top) << t.text << " stands wholly above the axis";
    }
    EXPECT_GE(blue_labels, 3);
}

TEST_F(KasatkinWindows, RussianPropertiesWindowOfEnergyHasItsOwnModelLine)
{
    set_language(Language::russian);
    RecordingCanvas dc;
    const PointRecord record = changed(energy_start, {{&PointRecord::y, 0.5}, {&PointRecord::z, 0.3}});
    kasatkin_properties_vs_energy_window(&record, 50, nullptr, dc, 0, example_composition(), 0);
    EXPECT_NE(dc.find_text(" Расчёт по модели: \"2. Сварка полубесконечного тела\""), nullptr) << dc.all_text();
    EXPECT_NE(dc.find_text(" (y=0.5, см; z=0.3, см)"), nullptr);
}

TEST_F(KasatkinWindows, PointThatNeverCoolsToTheIntervalGetsNoTimeAndAMessage)
{
    scheme_state.ppr2.parameters.T0 = 600;   // preheated above the lower temperature
    RecordingCanvas dc;
    const PointRecord record{.y = 0.5, .z = 0.3, .T_from = 850, .T_to = 500};
    kasatkin_structure_at_point_window(&record, 50, nullptr, dc, 0, composition_dialog_start(), 0);
    const auto boxes = shown_boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text,
              "The point (y=0.5 z=0.3 [cm]) does not cool to 500 [C deg.] within 8000 cm behind the source");
    EXPECT_EQ(boxes[0].caption, "  Message!");
    EXPECT_TRUE(dc.texts.empty());
    EXPECT_TRUE(dc.polylines.empty());
}

TEST_F(KasatkinWindows, SweepWindowsPutTheRegimeBackAlsoWhenNoPointCools)
{
    const double v = current_model.velocity(), q = current_model.power(), T0 = current_model.initial_temperature();
    RecordingCanvas dc;
    const PointRecord energy{.y = 0.5,
                             .z = 0.3,
                             .T_from = 850,
                             .T_to = 500,
                             .swept_min = 1000,
                             .swept_max = 3000,
                             .speed_min = 0.05,
                             .speed_max = 0.2};
    kasatkin_properties_vs_energy_window(&energy, 50, nullptr, dc, 0, composition_dialog_start(), 0);
    EXPECT_TRUE(shown_boxes().empty());
    EXPECT_EQ(dc.polylines.size(), 7u * 2u);   // t8/5 and six properties, each bold
    EXPECT_EQ(current_model.velocity(), v);
    EXPECT_EQ(current_model.power(), q);

    // Preheats above the lower temperature: no point cools through the
    // interval, so nothing is drawn and the note says why, once.
    dc.clear();
    const PointRecord preheat{.y = 0.5, .z = 0.3, .T_from = 850, .T_to = 500, .swept_min = 600, .swept_max = 700};
    kasatkin_structure_vs_preheat_window(&preheat, 50, nullptr, dc, 0, composition_dialog_start(), 0);
    const auto boxes = shown_boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Not plotted: no cooling to 500 °C at 50 of 50 points");
    EXPECT_TRUE(dc.texts.empty());
    EXPECT_TRUE(dc.polylines.empty());
    EXPECT_EQ(current_model.initial_temperature(), T0);
    EXPECT_EQ(current_model.velocity(), v);
}

TEST_F(KasatkinWindows, UnheatedPointLeavesTheRegimeUntouchedAndReportsInOneBox)
{
    RecordingCanvas dc;
    install_scheme(1);
    const PointRecord thickness = changed(thickness_start, {{&PointRecord::y, 20}});
    kasatkin_structure_vs_thickness_window(&thickness, 50, nullptr, dc, 0, composition_dialog_start(), 0);
    const auto boxes = shown_boxes();
    ASSERT_EQ(boxes.size(), 1u);
    // The top lies 327 cm behind the source: 42 °C, not the 33 °C the field
    // has at the end of the first 100 cm searched.
    EXPECT_EQ(boxes[0].text,
              "You are fault with temperature ... \nThe peak temperature at the point, 42 °C, does not "
              "reach 850 °C: choose a point nearer the weld line, or raise the power or lower the "
              "welding speed.");
    EXPECT_EQ(boxes[0].caption, "  Message!");
    EXPECT_TRUE(dc.texts.empty());
}

// Every window at a point it cannot use, in its own form: the at-point
// windows show the peak and the fault in two boxes, the regime sweeps the
// fault in one (the peak at entry below the interval) and draw nothing; the
// chemistry windows write the peak into the window and show no box.
TEST_F(KasatkinWindows, EachWindowReportsAnUnheatedPointInItsOwnForm)
{
    struct Row {
        SteelWindowRoutine routine;
        int scheme;
        PointRecord record;
        UnheatedForm form;
    };
    const Row rows[] = {
        {kasatkin_structure_at_point_window, 2, {.y = 20, .z = 0, .T_from = 850, .T_to = 500}, UnheatedForm::two_boxes},
        {kasatkin_properties_at_point_window,
         2,
         {.y = 20, .z = 0, .T_from = 850, .T_to = 500},
         UnheatedForm::two_boxes},
        {kasatkin_structure_vs_energy_window, 2, changed(energy_start, {{&PointRecord::y, 20}}), UnheatedForm::one_box},
        {kasatkin_properties_vs_energy_window, 2, changed(energy_start, {{&PointRecord::y, 20}}),
         UnheatedForm::one_box},
        {kasatkin_structure_vs_preheat_window, 2, changed(preheat_start, {{&PointRecord::y, 20}}),
         UnheatedForm::one_box},
        {kasatkin_properties_vs_preheat_window, 2, changed(preheat_start, {{&PointRecord::y, 20}}),
         UnheatedForm::one_box},
        {kasatkin_properties_vs_thickness_window, 1, changed(thickness_start, {{&PointRecord::y, 20}}),
         UnheatedForm::one_box},
        {kasatkin_structure_vs_chemistry_window, 2, {.y = 20, .z = 0, .T_from = 850, .T_to = 500}, UnheatedForm::drawn},
        {kasatkin_properties_vs_chemistry_window,
         2,
         {.y = 20, .z = 0, .T_from = 850, .T_to = 500},
         UnheatedForm::drawn},
    };
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(i);
        expect_unheated_report(rows[i].routine, rows[i].scheme, rows[i].record, composition_dialog_start(),
                               rows[i].form);
    }
}

// A regime sweep goes on from a point without a cooling time at entry (each
// point is judged under its own regime), finds no point that cools and says
// so in one box; a window at the point says why it has no cooling time.
TEST_F(KasatkinWindows, NoPointThatCoolsIsSaidOnceByEveryWindow)
{
    struct Row {
        SteelWindowRoutine routine;
        int scheme;
        PointRecord record;
        NoCoolingSaid said;
    };
    const Row rows[] = {
        {kasatkin_structure_vs_energy_window, 2, changed(energy_start, {{&PointRecord::y, 0.5}}),
         NoCoolingSaid::energy_sweep},
        {kasatkin_properties_vs_energy_window, 2, changed(energy_start, {{&PointRecord::y, 0.5}}),
         NoCoolingSaid::energy_sweep},
        {kasatkin_properties_vs_preheat_window,
         2,
         {.y = 0.5, .z = 0, .T_from = 850, .T_to = 500, .swept_min = 600, .swept_max = 700},
         NoCoolingSaid::sweep},
        {kasatkin_structure_vs_thickness_window, 1, changed(thickness_start, {{&PointRecord::y, 0.5}}),
         NoCoolingSaid::sweep},
        {kasatkin_properties_vs_thickness_window, 1, changed(thickness_start, {{&PointRecord::y, 0.5}}),
         NoCoolingSaid::sweep},
        {kasatkin_properties_at_point_window,
         2,
         {.y = 0.5, .z = 0, .T_from = 850, .T_to = 500},
         NoCoolingSaid::at_point},
        {kasatkin_structure_vs_chemistry_window,
         2,
         {.y = 0.5, .z = 0, .T_from = 850, .T_to = 500},
         NoCoolingSaid::at_point},
        {kasatkin_properties_vs_chemistry_window,
         2,
         {.y = 0.5, .z = 0, .T_from = 850, .T_to = 500},
         NoCoolingSaid::at_point},
    };
    for (const Row& row : rows)
        expect_no_cooling_said_once(row.routine, row.scheme, row.record, composition_dialog_start(), row.said);
}

TEST_F(KasatkinWindows, ThicknessSweepOnABodySaysSoAndDrawsNothing)
{
    // Scheme 2 is a body: a plate thickness it does not have cannot be varied.
    for (SteelWindowRoutine routine :
         {kasatkin_structure_vs_thickness_window, kasatkin_properties_vs_thickness_window}) {
        RecordingCanvas dc;
        const PointRecord record = changed(thickness_start, {{&PointRecord::y, 0.5}, {&PointRecord::z, 0.3}});
        routine(&record, 50, nullptr, dc, 0, composition_dialog_start(), 0);
        const auto boxes = shown_boxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text,
                  "The heat-source scheme is a body without a plate thickness: the dependence on "
                  "plate thickness cannot be drawn");
        EXPECT_TRUE(dc.texts.empty());
        EXPECT_TRUE(dc.polylines.empty());
    }
}

// A property below zero at short cooling times: scheme 2 at 1 cm/s and
// 2000 W gives the point (0.05, 0) a t8/5 under a second, evaluated at
// 1.001 s, where the steel at the ends of the model's ranges (C 0.4 %,
// Mn 2.0 %) is all martensite and the regressions give it an elongation and
// a toughness below zero (A = 12.2 - 67 C^2 - 1.5 Mn = -1.52 %,
// K = 10 (1.06 - 2.8 C + 1.3 C^2 - 0.081 Mn) = -0.14 J/mm2) and a reduction
// in area above it. The table marks them "< 0" in place of the numbers, the
// curves leave them out, and the message names them, in every language.
TEST_F(KasatkinWindows, PropertiesBelowZeroAreMarkedAndNamed)
{
    struct Row {
        Language language;
        const char* names;   // the properties as the message lists them
    };
    const Row rows[] = {
        {Language::english, "elongation A and impact toughness K below zero"},
        {Language::russian, "относительное удлинение A и ударную вязкость K меньше нуля"},
        {Language::ukrainian, "відносне видовження A і ударну в'язкість K менше нуля"},
        {Language::german, "die Bruchdehnung A und die Kerbschlagzähigkeit K unter null"},
        {Language::french, "l'allongement A et la résilience K au-dessous de zéro"},
    };
    const PointRecord point{.y = 0.05, .z = 0, .T_from = 800, .T_to = 500};
    CompositionRecord steel;
    steel[el_c] = 0.4;
    steel[el_mn] = 2.0;
    for (const Row& row : rows) {
        reset_program_state(row.language);
        ASSERT_TRUE(install_scheme(2));
        Regime r = regime_in_force();
        r.v = 1;
        r.q = 2000;
        apply_regime(r);
        RecordingCanvas dc;
        kasatkin_properties_at_point_window(&point, 50, nullptr, dc, 0, steel, 0);
        int marked = 0;
        for (const auto& t : dc.texts) {
            marked += t.text == "< 0";
            EXPECT_EQ(t.text.find("-1.5"), std::string::npos);
            EXPECT_EQ(t.text.find("-0.14"), std::string::npos);
        }
        EXPECT_EQ(marked, 2) << dc.all_text();
        const auto boxes = shown_boxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_NE(boxes[0].text.find(row.names), std::string::npos) << boxes[0].text;
    }

    // In a sweep of the energy input at 1 cm/s from 500 to 20000 W, the short
    // times of its first points: the elongation curve leaves out the points
    // where the yield point's curve goes on.
    reset_program_state();
    ASSERT_TRUE(install_scheme(2));
    const PointRecord record{.y = 0.05,
                             .z = 0,
                             .T_from = 800,
                             .T_to = 500,
                             .swept_min = 500,
                             .swept_max = 20000,
                             .speed_min = 1,
                             .speed_max = 1};
    RecordingCanvas dc;
    kasatkin_properties_vs_energy_window(&record, 50, nullptr, dc, 0, steel, 0);
    const auto points_of = [&](Rgb colour) {
        std::size_t n = 0;
        for (const auto& p : dc.polylines)
            if (p.pen.color == colour) n += p.points.size();
        return n;
    };
    const std::size_t elongation = points_of(rgb(0, 0, 200)), yield = points_of(rgb(0, 200, 0));
    EXPECT_GT(elongation, 0u);
    EXPECT_LT(elongation, yield);
    const auto boxes = shown_boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find("elongation A"), std::string::npos) << boxes[0].text;

    // Both windows as pictures to look at.
    render_steel_window(kasatkin_properties_vs_energy_window, &record, 0, steel,
                        "kasatkin_properties_below_zero_sweep");
    Regime r = regime_in_force();
    r.v = 1;
    r.q = 2000;
    apply_regime(r);
    render_steel_window(kasatkin_properties_at_point_window, &point, 0, steel, "kasatkin_properties_below_zero_point");
}

}   // namespace
