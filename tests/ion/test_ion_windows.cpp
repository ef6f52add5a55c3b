// The Ion windows on the recording canvas: the curves over the cooling
// times 1 + 7.98 i s, the structure and hardness at the point, the axes,
// the depth check and the energy axis title.
#include <gtest/gtest.h>

#include <cmath>

#include "changed_record.h"
#include "dialog_start_records.h"
#include "ion_windows.h"
#include "numfmt.h"
#include "regime_sweep.h"
#include "steel_window_test_support.h"

namespace {

class IonWindows : public ::testing::Test {
protected:
    void SetUp() override { reset_program_state(); }
    void TearDown() override { reset_program_state(); }
    const PointRecord point_{.y = 0.5, .z = 0.3, .T_from = 850, .T_to = 500};
};

int line_height(int H)
{
    RecordingCanvas measure;
    steel_font(measure, H);
    return measure.text_extent("Wg").cy;
}

TEST_F(IonWindows, AtThePointTableShowsSharesAndHardnessOfThePointsCoolingTime)
{
    for (Language language : {Language::english, Language::russian}) {
        set_language(language);
        RecordingCanvas dc;
        ion_hardness_at_point_window(&point_, 50, nullptr, dc, 0, example_composition(), 0);
        const CoolingTime c = cooling_time_at_point(0.5, 0.3, 850, 500);
        IonSteel steel = ion_steel_from(example_composition());
        ion_evaluate(steel, c.time);
        for (double v : {100 * steel.martensite, 100 * steel.ferrite_pearlite, 100 * steel.bainite, steel.hv, c.time})
            EXPECT_NE(dc.find_text(cformat("%-.3lg", v)), nullptr) << v;
        // Share axis 0..100 by 10, hardness axis 80..500 by 30.
        for (int v = 0; v <= 100; v += 10) EXPECT_NE(dc.find_text(std::to_string(v)), nullptr) << v;
        for (int v = 80; v <= 500; v += 30) EXPECT_NE(dc.find_text(std::to_string(v)), nullptr) << v;
        // Four curves, bold, each from the 1 s tick of the time axis to
        // 392.02 s, between its 200 s and 400 s ticks.
        const int H = 768 / 32;
        const int h = line_height(H);
        ASSERT_EQ(dc.polylines.size(), 8u);
        const std::vector<int> ticks = log_time_ticks(dc);
        ASSERT_EQ(ticks.size(), 12u);
        for (const auto& curve : dc.polylines) {
            EXPECT_EQ(curve.points.front().x, ticks.front());
            EXPECT_GT(curve.points.back().x, ticks[10]);
            EXPECT_LT(curve.points.back().x, ticks[11]);
        }
        const char* title = language == Language::english
            ? "Prediction of hardness in carbon - manganous steel on model of an Ion"
            : "Предсказание твёрдости в углеродно-марганцевых сталях по модели Иона";
        const auto* t = dc.find_text(title);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->x, 2 * h);
        EXPECT_EQ(t->font.height, 4 * H / 3);
        EXPECT_TRUE(shown_boxes().empty());
    }
}

TEST_F(IonWindows, UnheatedPointGivesTheTwoBoxesAndDrawsNothing)
{
    RecordingCanvas dc;
    const PointRecord far{.y = 20, .z = 0, .T_from = 850, .T_to = 500};
    ion_hardness_at_point_window(&far, 50, nullptr, dc, 0, example_composition(), 0);
    const auto boxes = shown_boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text.rfind("Maximum temperature=", 0), 0u);
    EXPECT_NE(boxes[0].text.find(" at y=20 z=0 [cm]"), std::string::npos);
    EXPECT_EQ(boxes[1].text.rfind("You are fault with temperature ... \n", 0), 0u) << boxes[1].text;
    EXPECT_NE(boxes[1].text.find("does not reach 850 °C"), std::string::npos) << boxes[1].text;
    for (const auto& b : boxes) EXPECT_EQ(b.caption, "  Message!");
    EXPECT_TRUE(dc.texts.empty());
}

// Every Ion window at a point whose peak stays below the interval shows the
// peak and the fault in two boxes and draws nothing; the regime sweeps stop
// there too, with the regime untouched.
TEST_F(IonWindows, EachWindowReportsAnUnheatedPointInTwoBoxes)
{
    struct Row {
        SteelWindowRoutine routine;
        int scheme;
        PointRecord record;
    };
    const Row rows[] = {
        {ion_hardness_at_point_window, 2, {.y = 20, .z = 0, .T_from = 850, .T_to = 500}},
        {ion_hardness_vs_chemistry_window, 2, {.y = 20, .z = 0, .T_from = 850, .T_to = 500}},
        {ion_hardness_vs_energy_window, 2, changed(energy_start, {{&PointRecord::y, 20}})},
        {ion_hardness_vs_preheat_window, 2, changed(preheat_start, {{&PointRecord::y, 20}})},
        {ion_hardness_vs_thickness_window, 1, changed(thickness_start, {{&PointRecord::y, 20}})},
    };
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(i);
        expect_unheated_report(rows[i].routine, rows[i].scheme, rows[i].record, example_composition(),
                               UnheatedForm::two_boxes);
    }
}

// The regime sweeps go on from a point without a cooling time at entry,
// find no point that cools and say so in one box; the windows at one point
// say why the point has no cooling time.
TEST_F(IonWindows, NoPointThatCoolsIsSaidOnceByEveryWindow)
{
    struct Row {
        SteelWindowRoutine routine;
        int scheme;
        PointRecord record;
        NoCoolingSaid said;
    };
    const Row rows[] = {
        {ion_hardness_vs_energy_window, 2, changed(energy_start, {{&PointRecord::y, 0.5}}),
         NoCoolingSaid::energy_sweep},
        {ion_hardness_vs_preheat_window,
         2,
         {.y = 0.5, .z = 0, .T_from = 850, .T_to = 500, .swept_min = 600, .swept_max = 700},
         NoCoolingSaid::sweep},
        {ion_hardness_vs_thickness_window, 1, changed(thickness_start, {{&PointRecord::y, 0.5}}), NoCoolingSaid::sweep},
        {ion_hardness_at_point_window, 2, {.y = 0.5, .z = 0, .T_from = 850, .T_to = 500}, NoCoolingSaid::at_point},
        {ion_hardness_vs_chemistry_window, 2, {.y = 0.5, .z = 0, .T_from = 850, .T_to = 500}, NoCoolingSaid::at_point},
    };
    for (const Row& row : rows)
        expect_no_cooling_said_once(row.routine, row.scheme, row.record, example_composition(), row.said);
}

TEST_F(IonWindows, DepthBeyondThePlateIsReportedAndTakenAtItsFace)
{
    install_scheme(1);   // a plate of 5 cm
    RecordingCanvas dc;
    const PointRecord deep{.y = 0.1, .z = 10, .T_from = 850, .T_to = 500};
    ion_hardness_vs_chemistry_window(&deep, 50, nullptr, dc, 2, example_composition(), 0);
    const auto boxes = shown_boxes();
    ASSERT_EQ(boxes.size(), 1u);
    // The message every temperature window gives, in the window's language.
    EXPECT_EQ(boxes[0].text, "z exceeds thickness of a plate z=10 > thickness =5");
    EXPECT_EQ(boxes[0].caption, "  Attention!");
    EXPECT_NE(dc.find_text(" (y=0.1, cm; z=5, cm)"), nullptr) << dc.all_text();
    EXPECT_NE(dc.find_text("Mn, %"), nullptr);
}

TEST_F(IonWindows, ElementsTheModelDoesNotReadGiveFlatCurves)
{
    RecordingCanvas dc;
    ion_hardness_vs_chemistry_window(&point_, 50, nullptr, dc, 3, example_composition(), 0);   // phosphorus
    ASSERT_EQ(dc.polylines.size(), 8u);
    for (const auto& line : dc.polylines) {
        for (const Point& p : line.points) EXPECT_EQ(p.y, line.points.front().y);
    }
    EXPECT_NE(dc.find_text("P, %"), nullptr);
}

TEST_F(IonWindows, EnergyAxisIsPerLengthOnABodyAndPerAreaOnAPlate)
{
    const PointRecord record = changed(energy_start, {{&PointRecord::y, 0.1}});
    RecordingCanvas body;
    ion_hardness_vs_energy_window(&record, 50, nullptr, body, 0, example_composition(), 0);
    EXPECT_NE(body.find_text("Energy on unit of length, J/cm 10*3"), nullptr);
    install_scheme(1);
    RecordingCanvas plate;
    ion_hardness_vs_energy_window(&record, 50, nullptr, plate, 0, example_composition(), 0);
    EXPECT_NE(plate.find_text("Energy on unit of length, J/cm2 10*3"), nullptr);
    EXPECT_TRUE(shown_boxes().empty());
    // The regime is back: the plate's own speed and power.
    EXPECT_DOUBLE_EQ(current_model.velocity(), Ppr1Parameters{}.v);
    EXPECT_DOUBLE_EQ(current_model.power(), Ppr1Parameters{}.q);
}

// As in the Kasatkin-Seyffarth window: the powers whose peak at y = 0.5 cm
// stays below 850 °C are a gap in the t8/5, share and hardness curves, the
// axis still spans 2 to 49.04 kJ/cm, and the line under the plot counts them.
TEST_F(IonWindows, EnergySweepLeavesAGapWherePeakStaysBelowTheInterval)
{
    const PointRecord record = changed(energy_start, {{&PointRecord::y, 0.5}});
    RecordingCanvas dc;
    ion_hardness_vs_energy_window(&record, 50, nullptr, dc, 0, example_composition(), 0);
    EXPECT_TRUE(shown_boxes().empty());
    const auto* note = dc.find_text("Not plotted: peak below 850 °C at 10 of 50 points");
    ASSERT_NE(note, nullptr) << dc.all_text();
    const auto* axis_title = dc.find_text("Energy on unit of length, J/cm 10*3");
    ASSERT_NE(axis_title, nullptr);
    EXPECT_GT(note->y, axis_title->y);
    // The model line and the point line moved under the note.
    const auto* point_line = dc.find_text(" (y=0.5, cm; z=0, cm)");
    ASSERT_NE(point_line, nullptr);
    EXPECT_GT(point_line->y, note->y);

    // t8/5, three shares and HV start after the gap.
    expect_first_ten_points_unheated(ion_regime_sweep(RegimeSweep::energy, record, example_composition()).cooling);
    expect_curves_start_after_the_gap(dc, 5, Pen{PenStyle::solid, 2, rgb(0, 0, 0)});
}

TEST_F(IonWindows, ThicknessSweepOnABodySaysSoAndDrawsNothing)
{
    RecordingCanvas dc;
    const PointRecord thickness = changed(thickness_start, {{&PointRecord::y, 0.5}, {&PointRecord::z, 0.3}});
    ion_hardness_vs_thickness_window(&thickness, 50, nullptr, dc, 0, example_composition(), 0);
    const auto boxes = shown_boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, no_thickness_text());
    EXPECT_TRUE(dc.polylines.empty());
}

// C 0.4 %, Mn 1 %: CE = 0.4 + 1/12 = 0.483, above the carbon equivalent
// (about 0.395) where the bainite critical time falls below the martensite
// one. The bainite of the formulas would be negative; the window says so
// once, naming CE, and shows bainite 0 with the shares making 100 %.
TEST_F(IonWindows, CarbonEquivalentOutsideTheModelsRangeSaysSoOnce)
{
    CompositionRecord steel;
    steel[el_c] = 0.4;
    steel[el_mn] = 1.0;
    RecordingCanvas dc;
    ion_hardness_at_point_window(&point_, 50, nullptr, dc, 0, steel, 0);
    const auto boxes = shown_boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text.rfind("The carbon equivalent CE=0.483 lies outside the range of the model", 0), 0u)
        << boxes[0].text;
    EXPECT_FALSE(dc.polylines.empty());

    IonSteel s = ion_steel_from(steel);
    bool limited = false;
    ion_evaluate(s, 10, &limited);
    EXPECT_TRUE(limited);
    EXPECT_EQ(s.bainite, 0.0);
    EXPECT_DOUBLE_EQ(s.martensite + s.bainite + s.ferrite_pearlite, 1.0);

    // The worked steel (CE 0.246) stays inside: no message.
    dc.clear();
    ion_hardness_at_point_window(&point_, 50, nullptr, dc, 0, example_composition(), 0);
    EXPECT_TRUE(shown_boxes().empty());
}

TEST_F(IonWindows, PreheatAndThicknessWindowsTitleInTheirLanguage)
{
    set_language(Language::russian);
    RecordingCanvas dc;
    const PointRecord preheat = changed(preheat_start, {{&PointRecord::y, 0.5}, {&PointRecord::z, 0.3}});
    ion_hardness_vs_preheat_window(&preheat, 50, nullptr, dc, 0, example_composition(), 0);
    EXPECT_NE(dc.find_text("Зависимость твёрдости в углеродно-марганцевых сталях по модели Иона"), nullptr);
    EXPECT_NE(dc.find_text("от предварительного подогрева"), nullptr);
    EXPECT_NE(dc.find_text("HV30 твёрдость"), nullptr);
    dc.clear();
    const PointRecord thickness = changed(thickness_start, {{&PointRecord::y, 0.1}});
    install_scheme(1);   // a plate: a body has no thickness to vary
    ion_hardness_vs_thickness_window(&thickness, 50, nullptr, dc, 0, example_composition(), 0);
    EXPECT_NE(dc.find_text("Время (850-500), с"), nullptr);
    EXPECT_NE(dc.find_text("Толщина пластины,см"), nullptr);
    EXPECT_EQ(dc.polylines.size(), 10u);
    EXPECT_TRUE(shown_boxes().empty());
}

}   // namespace
