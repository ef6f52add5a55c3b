// The Ion windows on the recording canvas: the curves over the cooling
// times 1 + 7.98 i s, the structure and hardness at the point, the axes,
// the depth check and the energy axis title.
#include <gtest/gtest.h>

#include <cmath>

#include "ion_windows.h"
#include "numfmt.h"
#include "regime_sweep.h"
#include "steel_window_test_support.h"

namespace {

class IonWindows : public ::testing::Test {
protected:
    void SetUp() override { reset_program_state(); }
    void TearDown() override { reset_program_state(); }
    const double point_[4] = {0.5, 0.3, 850, 500};
};

int line_height(int H)
{
    RecordingCanvas measure;
    steel_font(measure, H);
    return measure.text_extent("Wg").cy;
}

TEST(IonCurveTimes, FiftyTimesFromOneSecondInStepsOf798)
{
    EXPECT_DOUBLE_EQ(ion_curve_time(0), 1);
    EXPECT_DOUBLE_EQ(ion_curve_time(1), 8.98);
    EXPECT_NEAR(ion_curve_time(49), 392.02, 1e-9);
}

TEST(IonComposition, EveryElementKeepsItsOwnContent)
{
    CompositionRecord c = example_composition();
    c[el_mo] = 0.25;
    c[el_nb] = 0.03;
    c[el_w] = 0.4;
    c[el_n2] = 0.008;
    EXPECT_EQ(ion_composition_text(c), " 0.15 0.3 1 0 0 0 0 0 0.25 0.03 0 0 0 0.008 0 0.4");
    const IonSteel steel = ion_steel_from(c);
    for (int i = 0; i < composition_size; ++i) EXPECT_DOUBLE_EQ(steel[i], c[i]) << i;
}

TEST_F(IonWindows, AtThePointTableShowsSharesAndHardnessOfThePointsCoolingTime)
{
    for (Language language : {Language::english, Language::russian}) {
        set_language(language);
        RecordingCanvas dc;
        ion_hardness_at_point_window(point_, 50, nullptr, dc, 0, example_composition(), 0);
        const CoolingTime c = cooling_time_at_point(0.5, 0.3, 850, 500);
        IonSteel steel = ion_steel_from(example_composition());
        ion_evaluate(steel, c.time);
        for (double v : {100 * steel.martensite, 100 * steel.ferrite_pearlite, 100 * steel.bainite, steel.hv, c.time})
            EXPECT_NE(dc.find_text(cformat("%-.3lg", v)), nullptr) << v;
        // Share axis 0..100 by 10, hardness axis 80..500 by 30.
        for (int v = 0; v <= 100; v += 10) EXPECT_NE(dc.find_text(std::to_string(v)), nullptr) << v;
        for (int v = 80; v <= 500; v += 30) EXPECT_NE(dc.find_text(std::to_string(v)), nullptr) << v;
        // Four curves, bold; each ends at 392.02 s, short of the axis end.
        const int H = 768 / 32;
        const int h = line_height(H);
        const Rect plot{10 * h, 5 * h, 1024 - 14 * h, 768 - 14 * h};
        ASSERT_EQ(dc.polylines.size(), 8u);
        const double sx = (plot.right - plot.left) / std::log(400.0);
        EXPECT_EQ(dc.polylines[0].points.front().x, plot.left);
        EXPECT_EQ(dc.polylines[0].points.back().x, plot.left + static_cast<int>(std::log(392.02) * sx));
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
    const double far[4] = {20, 0, 850, 500};
    ion_hardness_at_point_window(far, 50, nullptr, dc, 0, example_composition(), 0);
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
        std::vector<double> record;
    };
    const Row rows[] = {
        {ion_hardness_at_point_window, 2, {20, 0, 850, 500}},
        {ion_hardness_vs_chemistry_window, 2, {20, 0, 850, 500}},
        {ion_hardness_vs_energy_window, 2, {20, 0, 850, 500, 200, 5000, 0.1, 0.1}},
        {ion_hardness_vs_preheat_window, 2, {20, 0, 850, 500, 100, 400}},
        {ion_hardness_vs_thickness_window, 1, {20, 0, 850, 500, 0.1, 3.0}},
    };
    for (const Row& row : rows) {
        reset_program_state();
        ASSERT_TRUE(install_scheme(row.scheme));
        const CoolingTime c = cooling_time_at_point(20, 0, 850, 500);
        ASSERT_EQ(c.status, CoolingStatus::peak_below);
        const Regime before = regime_in_force();
        RecordingCanvas dc;
        row.routine(row.record.data(), 50, nullptr, dc, 0, example_composition(), 0);
        const auto boxes = shown_boxes();
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(boxes[0].text, peak_temperature_text(c.t_max, 20, 0));
        EXPECT_EQ(boxes[1].text, peak_fault_text(c));
        for (const auto& b : boxes) EXPECT_EQ(b.caption, "  Message!");
        EXPECT_TRUE(dc.texts.empty());
        EXPECT_TRUE(dc.polylines.empty());
        EXPECT_TRUE(regime_in_force() == before);
    }
}

// A body preheated above the interval's lower end never cools through it:
// the regime sweeps go on from such a point at entry, find no point that
// cools and say so in one box; the windows at one point say why the point
// has no cooling time.
TEST_F(IonWindows, NoPointThatCoolsIsSaidOnceByEveryWindow)
{
    struct Row {
        SteelWindowRoutine routine;
        int scheme;
        std::vector<double> record;
        const char* message;
    };
    const char* none = "Not plotted: no cooling to 500 °C at 50 of 50 points";
    // The lowest powers do not even heat the point to 850 °C.
    const char* energy = "Not plotted: peak below 850 °C at 2 of 50 points; no cooling to 500 °C at 48 of 50 points";
    const char* at_point = "The point (y=0.5 z=0 [cm]) does not cool to 500 [C deg.] within 8000 cm behind the source";
    const Row rows[] = {
        {ion_hardness_vs_energy_window, 2, {0.5, 0, 850, 500, 200, 5000, 0.1, 0.1}, energy},
        {ion_hardness_vs_preheat_window, 2, {0.5, 0, 850, 500, 600, 700}, none},
        {ion_hardness_vs_thickness_window, 1, {0.5, 0, 850, 500, 0.1, 3.0}, none},
        {ion_hardness_at_point_window, 2, {0.5, 0, 850, 500}, at_point},
        {ion_hardness_vs_chemistry_window, 2, {0.5, 0, 850, 500}, at_point},
    };
    for (const Row& row : rows) {
        reset_program_state();
        ASSERT_TRUE(install_scheme(row.scheme));
        scheme_state.ppr1.parameters.T0 = 600;
        scheme_state.ppr2.parameters.T0 = 600;
        RecordingCanvas dc;
        row.routine(row.record.data(), 50, nullptr, dc, 0, example_composition(), 0);
        const auto boxes = shown_boxes();
        ASSERT_EQ(boxes.size(), 1u) << row.message;
        EXPECT_EQ(boxes[0].text, row.message);
        EXPECT_EQ(boxes[0].caption, "  Message!");
        EXPECT_TRUE(dc.texts.empty());
        EXPECT_TRUE(dc.polylines.empty());
        EXPECT_EQ(regime_in_force().T0, 600);
    }
}

TEST_F(IonWindows, DepthBeyondThePlateIsReportedAndTakenAtItsFace)
{
    install_scheme(1);   // a plate of 5 cm
    RecordingCanvas dc;
    const double deep[4] = {0.1, 10, 850, 500};
    ion_hardness_vs_chemistry_window(deep, 50, nullptr, dc, 2, example_composition(), 0);
    const auto boxes = shown_boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "z превышает толщину пластины z=10 > толщина =5");
    EXPECT_EQ(boxes[0].caption, "  Внимание!");
    EXPECT_NE(dc.find_text(" (y=0.1, cm; z=5, cm)"), nullptr) << dc.all_text();
    EXPECT_NE(dc.find_text("Mn, %"), nullptr);
}

TEST_F(IonWindows, ElementsTheModelDoesNotReadGiveFlatCurves)
{
    RecordingCanvas dc;
    ion_hardness_vs_chemistry_window(point_, 50, nullptr, dc, 3, example_composition(), 0);   // phosphorus
    ASSERT_EQ(dc.polylines.size(), 8u);
    for (const auto& line : dc.polylines) {
        for (const Point& p : line.points) EXPECT_EQ(p.y, line.points.front().y);
    }
    EXPECT_NE(dc.find_text("P, %"), nullptr);
}

TEST_F(IonWindows, EnergyAxisIsPerLengthOnABodyAndPerAreaOnAPlate)
{
    const std::vector<double> record{0.1, 0, 850, 500, 200, 5000, 0.1, 0.1};
    RecordingCanvas body;
    ion_hardness_vs_energy_window(record.data(), 50, nullptr, body, 0, example_composition(), 0);
    EXPECT_NE(body.find_text("Energy on unit of length, J/cm 10*3"), nullptr);
    install_scheme(1);
    RecordingCanvas plate;
    ion_hardness_vs_energy_window(record.data(), 50, nullptr, plate, 0, example_composition(), 0);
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
    const std::vector<double> record{0.5, 0, 850, 500, 200, 5000, 0.1, 0.1};
    RecordingCanvas dc;
    ion_hardness_vs_energy_window(record.data(), 50, nullptr, dc, 0, example_composition(), 0);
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

    RecordingCanvas measure;
    steel_font(measure, 768 / 32);
    const int h = measure.text_extent("Wg").cy;
    const Rect plot{12 * h, 7 * h, 1024 - 14 * h, 768 - 12 * h};
    const double scale = (plot.right - plot.left) / (49.04 - 2);
    ASSERT_EQ(dc.polylines.size(), 10u);   // t8/5, three shares and HV, each bold
    for (const auto& line : dc.polylines) {
        EXPECT_EQ(line.points.size(), 40u);
        EXPECT_EQ(line.points.front().x, plot.left + static_cast<int>((11.6 - 2) * scale));
    }
    EXPECT_NE(dc.find_text("    8"), nullptr);   // a tick inside the gap
}

TEST_F(IonWindows, ThicknessSweepOnABodySaysSoAndDrawsNothing)
{
    RecordingCanvas dc;
    const std::vector<double> thickness{0.5, 0.3, 850, 500, 0.1, 3.0};
    ion_hardness_vs_thickness_window(thickness.data(), 50, nullptr, dc, 0, example_composition(), 0);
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
    ion_hardness_at_point_window(point_, 50, nullptr, dc, 0, steel, 0);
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
    ion_hardness_at_point_window(point_, 50, nullptr, dc, 0, example_composition(), 0);
    EXPECT_TRUE(shown_boxes().empty());
}

TEST_F(IonWindows, PreheatAndThicknessWindowsTitleInTheirLanguage)
{
    set_language(Language::russian);
    RecordingCanvas dc;
    const std::vector<double> preheat{0.5, 0.3, 850, 500, 100, 400};
    ion_hardness_vs_preheat_window(preheat.data(), 50, nullptr, dc, 0, example_composition(), 0);
    EXPECT_NE(dc.find_text("Зависимость твёрдости в углеродно-марганцевых сталях по модели Иона"), nullptr);
    EXPECT_NE(dc.find_text("от предварительного подогрева"), nullptr);
    EXPECT_NE(dc.find_text("HV30 твёрдость"), nullptr);
    dc.clear();
    const std::vector<double> thickness{0.1, 0, 850, 500, 0.1, 3.0};
    install_scheme(1);   // a plate: a body has no thickness to vary
    ion_hardness_vs_thickness_window(thickness.data(), 50, nullptr, dc, 0, example_composition(), 0);
    EXPECT_NE(dc.find_text("Время (850-500), с"), nullptr);
    EXPECT_NE(dc.find_text("Толщина пластины,см"), nullptr);
    EXPECT_EQ(dc.polylines.size(), 10u);
    EXPECT_TRUE(shown_boxes().empty());
}

}   // namespace
