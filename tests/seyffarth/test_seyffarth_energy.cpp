// Windows against the energy input: the swept abscissae, the look-ups on the
// sample steel, the regime put back, the drawing on the recording canvas.
#include "test_seyffarth_energy_support.h"

#include "changed_record.h"
#include "dialog_start_records.h"
#include "spline.h"

#include <algorithm>
#include <cmath>

namespace {

class EnergyWindows : public ::testing::Test {
protected:
    void SetUp() override { reset_program_state(); }
    void TearDown() override { set_language(Language::english); }
};

// y, z, T from, T to, P min, P max, V min, V max: the dialog's defaults.
const PointRecord energy_defaults = energy_start;

// The sweep of the record (the entered regime stays in force).
SweepTimes energy_sweep(const PointRecord* p, int steps) { return sweep_times(RegimeSweep::energy, p, steps); }

TEST_F(EnergyWindows, DefaultBoundsRunFromTwoToOneStepShortOfTheMaximum)
{
    // Scheme 2 is a body: no thickness divides the energy input.
    ASSERT_LT(current_model.thickness(), 0);
    const SweepTimes s = energy_sweep(&energy_defaults, 50);
    ASSERT_EQ(s.x.size(), 50u);
    EXPECT_NEAR(s.x.front(), 2.0, 1e-9);
    EXPECT_NEAR(s.x[1], 2.96, 1e-9);   // 96 W per step at 0.1 cm/s
    EXPECT_NEAR(s.x.back(), 49.04, 1e-9);
    // More energy, slower cooling.
    EXPECT_LT(s.t.front(), s.t.back());
}

TEST_F(EnergyWindows, PlateDividesTheAbscissaByItsThickness)
{
    use_scheme(1);
    const double d = current_model.thickness();
    ASSERT_GT(d, 0);
    const SweepTimes s = energy_sweep(&energy_defaults, 50);
    EXPECT_NEAR(s.x.front(), 2.0 / d, 1e-9);
    EXPECT_NEAR(s.x.back(), 49.04 / d, 1e-9);
}

TEST_F(EnergyWindows, ReversedBoundsStepUpwardAndStepCountSizesTheArrays)
{
    const PointRecord reversed =
        changed(energy_start, {{&PointRecord::swept_min, 5000}, {&PointRecord::swept_max, 200}});
    const SweepTimes s = energy_sweep(&reversed, 10);
    ASSERT_EQ(s.x.size(), 10u);
    EXPECT_NEAR(s.x.front(), 50.0, 1e-9);
    EXPECT_NEAR(s.x[1], (5000 + 480) / 0.1 / 1000, 1e-9);
    // A step count beyond the old fixed arrays is sized from the count.
    EXPECT_EQ(energy_sweep(&energy_defaults, 250).x.size(), 250u);
}

TEST_F(EnergyWindows, ZeroSpeedGivesNoPointInsteadOfAnUnboundedOne)
{
    const PointRecord zero_speed =
        changed(properties_start, {{&PointRecord::swept_min, 200}, {&PointRecord::swept_max, 5000}});
    const SweepTimes s = energy_sweep(&zero_speed, 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(std::isnan(s.x[i]));
        EXPECT_TRUE(std::isnan(s.t[i]));
    }
}

// At y = 0.5 cm the weakest energy inputs of the defaults never heat the
// point past 850 °C (at 5.84 kJ/cm its peak is 443 °C): those points are a
// gap in the t8/5 curve and in every share, where a cooling time floored at
// 0.01 s once drew them as 97 % martensite. The x axis still begins at
// 2 kJ/cm, and a line under the plot says how many points were left out.
TEST_F(EnergyWindows, PointsWhosePeakStaysBelowTheIntervalAreAGapInEveryCurve)
{
    const PointRecord off_axis = changed(energy_start, {{&PointRecord::y, 0.5}});
    const SweepTimes s = energy_sweep(&off_axis, 50);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(std::isnan(s.t[i]), i < 10) << i;
    EXPECT_EQ(s.gaps.note(), "Not plotted: peak below 850 °C at 10 of 50 points");
    reset_program_state();

    const Regime before = regime_in_force();
    RecordingCanvas dc;
    seyffarth_structure_vs_energy_window(&off_axis, 50, nullptr, dc, 0, sample_seyffarth_steel(), 0);
    EXPECT_EQ(shown_texts(), "");
    EXPECT_EQ(regime_in_force(), before);
    EXPECT_NE(dc.find_text("Not plotted: peak below 850 °C at 10 of 50 points"), nullptr);
    // The energy axis runs along the plot's bottom over 2 to 49.04 kJ/cm:
    // every curve begins at the eleventh point, 11.6 kJ/cm, in its place there.
    const RecordingCanvas::LineCall* axis = drawn_x_axis(dc);
    ASSERT_NE(axis, nullptr);
    const int L = axis->from.x, R = axis->to.x;
    const int first_x = static_cast<int>(L + (s.x[10] - s.x.front()) * (R - L) / (s.x.back() - s.x.front()));
    EXPECT_NEAR(s.x[10], 11.6, 1e-9);
    for (const Pen& pen : {Pen{PenStyle::solid, 1, {0, 0, 255}}, Pen{PenStyle::solid, 1, {0, 127, 0}},
                           Pen{PenStyle::dash_dot, 1, {0, 127, 255}}, Pen{PenStyle::dash, 1, {127, 0, 0}},
                           Pen{PenStyle::dot, 1, {255, 127, 0}}}) {
        const auto runs = runs_of(dc, pen);
        ASSERT_EQ(runs.size(), 2u) << static_cast<int>(pen.style);
        EXPECT_EQ(runs[0]->points.size(), 40u);
        EXPECT_NEAR(runs[0]->points.front().x, first_x, 1) << static_cast<int>(pen.style);
    }

    // The plot gives up the note's line: the model line stays where it is
    // when every point is drawn.
    RecordingCanvas full;
    seyffarth_structure_vs_energy_window(&energy_defaults, 50, nullptr, full, 0, sample_seyffarth_steel(), 0);
    EXPECT_EQ(shown_texts(), "");
    const auto model_line = [](const RecordingCanvas& c) {
        for (const auto& t : c.texts)
            if (t.text.rfind(" Account on model", 0) == 0) return t.y;
        return -1;
    };
    EXPECT_GT(model_line(dc), 0);
    EXPECT_EQ(model_line(dc), model_line(full));

    // The properties window leaves the same points out of its curves.
    RecordingCanvas properties;
    seyffarth_properties_vs_energy_window(&off_axis, 50, nullptr, properties, 0, sample_seyffarth_steel(), 0);
    EXPECT_EQ(shown_texts(), "");
    EXPECT_NE(properties.find_text("Not plotted: peak below 850 °C at 10 of 50 points"), nullptr);
    for (const Pen& pen : {Pen{PenStyle::solid, 1, {0, 0, 255}}, Pen{PenStyle::solid, 1, {127, 0, 0}}}) {
        const auto runs = runs_of(properties, pen);
        ASSERT_EQ(runs.size(), 2u);
        EXPECT_EQ(runs[0]->points.size(), 40u);
    }
    render_window(seyffarth_structure_vs_energy_window, &off_axis, 0, "structure_vs_energy_gaps_en");
    render_window(seyffarth_properties_vs_energy_window, &off_axis, 0, "properties_vs_energy_gaps_en");
}

TEST_F(EnergyWindows, StructureWindowDrawsItsTextsAndPutsTheRegimeBack)
{
    const Regime before = regime_in_force();
    RecordingCanvas dc;
    seyffarth_structure_vs_energy_window(&energy_defaults, 50, nullptr, dc, 0, sample_seyffarth_steel(), 0);
    EXPECT_EQ(regime_in_force(), before);
    EXPECT_EQ(shown_texts(), "");
    for (const char* t : {"Dependence  of phase composition upon heat input", "according to  atlas by P.Seyffarth",
                          "Martensite, %", "Bainite, %", "Pearlite, %", "Ferrite, %", "Structure, %",
                          "rate of energy input, kJ/cm", " (y=0.05, cm; z=0, cm)", "The grade of steel: \"S355J2 \"  "})
        EXPECT_NE(dc.find_text(t), nullptr) << t;
    // The t8/5 title reads upwards and is also the legend of row 11.
    int t85 = 0;
    for (const auto& c : dc.texts)
        if (c.text == "t 8/5, s") {
            ++t85;
            if (t85 == 1) {
                EXPECT_EQ(c.font.escapement, 900);
            }
        }
    EXPECT_EQ(t85, 2);
    // The structure axis labels 0 to 80; 100 gets only its end tick.
    EXPECT_NE(dc.find_text("80"), nullptr);
    EXPECT_EQ(dc.find_text("100"), nullptr);
    // The ferrite legend: dotted orange.
    bool dotted_orange = false;
    for (const auto& l : dc.lines)
        if (l.pen.style == PenStyle::dot && l.pen.color == Rgb{255, 127, 0}) dotted_orange = true;
    EXPECT_TRUE(dotted_orange);
}

TEST_F(EnergyWindows, BlackAndWhiteKeepsStylesButNotColours)
{
    set_colour_mode(0);
    RecordingCanvas dc;
    seyffarth_structure_vs_energy_window(&energy_defaults, 50, nullptr, dc, 0, sample_seyffarth_steel(), 0);
    for (const auto& p : dc.polylines) EXPECT_EQ(p.pen.color, (Rgb{0, 0, 0}));
    bool dash_dot = false;
    for (const auto& p : dc.polylines) dash_dot = dash_dot || p.pen.style == PenStyle::dash_dot;
    EXPECT_TRUE(dash_dot);
}

TEST_F(EnergyWindows, PeakBelowTheIntervalIsReportedAndNothingIsDrawn)
{
    const PointRecord too_hot = changed(energy_start, {{&PointRecord::y, 2.0}, {&PointRecord::T_from, 5000}});
    const Regime before = regime_in_force();
    RecordingCanvas dc;
    seyffarth_properties_vs_energy_window(&too_hot, 50, nullptr, dc, 0, sample_seyffarth_steel(), 0);
    EXPECT_EQ(shown_texts(),
              "  Message!|You are fault with temperature ... \nThe peak temperature at the point, 449 °C, "
              "does not reach 5000 °C: choose a point nearer the weld line, or raise the power or "
              "lower the welding speed.\n");
    EXPECT_TRUE(dc.texts.empty());
    EXPECT_EQ(regime_in_force(), before);
}

TEST_F(EnergyWindows, MissingSteelFileIsNamedOnceAndStopsTheWindow)
{
    const Regime before = regime_in_force();
    RecordingCanvas dc;
    seyffarth_properties_vs_energy_window(&energy_defaults, 50, nullptr, dc, 0, sample_seyffarth_steel("NOSUCH.sp0"),
                                          0);
    const std::string shown = shown_texts();
    EXPECT_NE(shown.find("NOSUCH.sp0"), std::string::npos) << shown;
    EXPECT_EQ(std::count(shown.begin(), shown.end(), '\n'), 1) << shown;
    EXPECT_EQ(regime_in_force(), before);
    // Nothing is drawn from a steel whose files are unknown.
    EXPECT_EQ(dc.find_text("t 8/5, s"), nullptr);
    EXPECT_TRUE(dc.polylines.empty());
}

TEST_F(EnergyWindows, PropertiesWindowLabelsEveryPresentProperty)
{
    const Regime before = regime_in_force();
    RecordingCanvas dc;
    seyffarth_properties_vs_energy_window(&energy_defaults, 50, nullptr, dc, 0, sample_seyffarth_steel(), 0);
    EXPECT_EQ(regime_in_force(), before);
    EXPECT_EQ(shown_texts(), "");
    for (const char* t : {"Vickers hardness HV", "Tensile strength Rm, MPa", "Yield point R02, MPa", "Elongation A, %",
                          "Reduction in area  Z, %", "Impact toughness K, J/mm2"}) {
        const auto* c = dc.find_text(t);
        ASSERT_NE(c, nullptr) << t;
        EXPECT_EQ(c->font.escapement, 900) << t;
    }
    // The sample's sixth number is 500: the HV axis runs 150..750.
    EXPECT_NE(dc.find_text("750"), nullptr);
}

// The turned t8/5 title stands once, in 1.1 H, with its legend line rising
// from its upper end: a second drawing in another height blurs it.
TEST_F(EnergyWindows, PropertySweepsDrawTheTimeTitleOnce)
{
    const PointRecord preheat_defaults = preheat_start;
    struct Case {
        SeyffarthRoutine routine;
        const PointRecord* record;
        int font_divisor;
    };
    for (const Case& c : {Case{seyffarth_properties_vs_energy_window, &energy_defaults, 33},
                          Case{seyffarth_properties_vs_preheat_window, &preheat_defaults, 30}}) {
        RecordingCanvas dc;
        c.routine(c.record, 50, nullptr, dc, 0, sample_seyffarth_steel(), 0);
        const long titles = std::count_if(dc.texts.begin(), dc.texts.end(),
                                          [](const RecordingCanvas::TextCall& t) { return t.text == "t 8/5, s"; });
        EXPECT_EQ(titles, 1) << c.font_divisor;
        const auto* title = dc.find_text("t 8/5, s");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->font.escapement, 900);
        EXPECT_EQ(title->font.height, static_cast<int>(1.1 * (768 / c.font_divisor)));
    }
    EXPECT_EQ(shown_texts(), "");
}

TEST_F(EnergyWindows, PicturesInEnglishAndRussian)
{
    render_window(seyffarth_structure_vs_energy_window, &energy_defaults, 0, "structure_vs_energy_en");
    render_window(seyffarth_properties_vs_energy_window, &energy_defaults, 0, "properties_vs_energy_en");
    set_language(Language::russian);
    render_window(seyffarth_structure_vs_energy_window, &energy_defaults, 0, "structure_vs_energy_ru");
    render_window(seyffarth_properties_vs_energy_window, &energy_defaults, 0, "properties_vs_energy_ru");
    EXPECT_EQ(shown_texts(), "");
}

}   // namespace
