// Windows against the plate thickness: the swept thicknesses, the regime put
// back, the drawing on the recording canvas.
#include "changed_record.h"
#include "dialog_start_records.h"
#include "test_seyffarth_energy_support.h"

namespace {

class ThicknessWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        reset_program_state();
        use_scheme(1);   // the thin plate
    }
    void TearDown() override { set_language(Language::english); }
};

// y, z, T from, T to, min and max thickness: the dialog's defaults.
const PointRecord thickness_defaults = thickness_start;

// The sweep of the record (the entered regime stays in force).
SweepTimes thickness_sweep(const PointRecord* p) { return sweep_times(RegimeSweep::thickness, p, 50); }

TEST_F(ThicknessWindows, SweptThicknessesStopOneStepShortOfTheUpperBound)
{
    struct Case {
        double lo, hi, second, last;
    };
    for (const Case& c : {Case{0.1, 3.0, 0.158, 2.942}, Case{3.0, 0.1, 3.058, 5.842}, Case{1.0, 1.0, 1.0, 1.0}}) {
        const PointRecord p =
            changed(properties_start, {{&PointRecord::swept_min, c.lo}, {&PointRecord::swept_max, c.hi}});
        const SweepTimes s = thickness_sweep(&p);
        ASSERT_EQ(s.x.size(), 50u);
        EXPECT_NEAR(s.x[0], c.lo, 1e-9);
        EXPECT_NEAR(s.x[1], c.second, 1e-9);
        EXPECT_NEAR(s.x[49], c.last, 1e-9);
    }
    const PointRecord equal =
        changed(properties_start, {{&PointRecord::swept_min, 1.0}, {&PointRecord::swept_max, 1.0}});
    const SweepTimes s = thickness_sweep(&equal);
    const SweepRange r = sweep_range(s.x, s.t);
    EXPECT_DOUBLE_EQ(r.x_min, 1.0);
    EXPECT_DOUBLE_EQ(r.x_max, 1.25);
    EXPECT_DOUBLE_EQ(r.y_max, 1.25 * r.y_min);
}

TEST_F(ThicknessWindows, ThickerPlateCoolsFaster)
{
    const SweepTimes s = thickness_sweep(&thickness_defaults);
    EXPECT_GT(s.t.front(), s.t.back());
}

TEST_F(ThicknessWindows, BothWindowsPutTheThicknessBack)
{
    const Regime before = regime_in_force();
    RecordingCanvas structure, properties;
    seyffarth_structure_vs_thickness_window(&thickness_defaults, 50, nullptr, structure, 0, sample_seyffarth_steel(),
                                            0);
    EXPECT_EQ(regime_in_force(), before);
    seyffarth_properties_vs_thickness_window(&thickness_defaults, 50, nullptr, properties, 0, sample_seyffarth_steel(),
                                             0);
    EXPECT_EQ(regime_in_force(), before);
    EXPECT_EQ(shown_texts(), "");
    for (const char* t : {"Dependence of phase structure on thickness of a plate", "under the atlas P. Seyffarth",
                          "Thickness of a plate", "Beanite, %", "Pearlite, %"})
        EXPECT_NE(structure.find_text(t), nullptr) << t;
    EXPECT_EQ(structure.find_text("100"), nullptr);   // the structure axis stops labelling at 80
    for (const char* t :
         {"Dependence of mechanical properties on thickness of a plate", "Hardness HV", "Impact toughness K, J/mm2"})
        EXPECT_NE(properties.find_text(t), nullptr) << t;
}

// A body has no plate thickness to sweep: the window says so once and draws
// no flat lines.
TEST_F(ThicknessWindows, ABodyHasNoThicknessToSweep)
{
    use_scheme(2);
    const Regime before = regime_in_force();
    for (SeyffarthRoutine routine :
         {seyffarth_structure_vs_thickness_window, seyffarth_properties_vs_thickness_window}) {
        RecordingCanvas dc;
        routine(&thickness_defaults, 50, nullptr, dc, 0, sample_seyffarth_steel(), 0);
        EXPECT_EQ(shown_texts(), std::string("  Message!|") + no_thickness_text() + "\n");
        EXPECT_TRUE(dc.texts.empty());
        EXPECT_TRUE(dc.polylines.empty());
        EXPECT_EQ(regime_in_force(), before);
    }
}

// In black and white every line of the plot turns black where it stands,
// in its own style and width, but the t8/5 axis (its line and ticks, 2 px
// blue in colour), which is 1 px wide; the parameter panel's grey rules stay
// as they are; every curve is black.
TEST_F(ThicknessWindows, BlackAndWhiteThinsOnlyTheCoolingTimeAxis)
{
    RecordingCanvas colour;
    seyffarth_structure_vs_thickness_window(&thickness_defaults, 50, nullptr, colour, 0, sample_seyffarth_steel(), 0);
    set_colour_mode(0);
    RecordingCanvas dc;
    seyffarth_structure_vs_thickness_window(&thickness_defaults, 50, nullptr, dc, 0, sample_seyffarth_steel(), 0);
    set_colour_mode(1);
    const Rgb black{0, 0, 0};
    const Pen time_axis{PenStyle::solid, 2, {0, 0, 255}};
    const Pen panel_rule{PenStyle::solid, 1, {127, 127, 127}};
    ASSERT_EQ(dc.lines.size(), colour.lines.size());
    int axis_lines = 0, axis_columns = 0;
    for (std::size_t i = 0; i < dc.lines.size(); ++i) {
        const auto& was = colour.lines[i];
        const auto& is = dc.lines[i];
        EXPECT_EQ(is.from, was.from);
        EXPECT_EQ(is.to, was.to);
        const bool axis = was.pen == time_axis;
        axis_lines += axis ? 1 : 0;
        axis_columns += axis && was.from.x == was.to.x ? 1 : 0;
        const Pen expected = was.pen == panel_rule ? panel_rule : Pen{was.pen.style, axis ? 1 : was.pen.width, black};
        EXPECT_TRUE(is.pen == expected) << "line " << i << " from (" << was.from.x << "," << was.from.y << "): width "
                                        << is.pen.width << " where " << expected.width << " is meant";
    }
    EXPECT_EQ(axis_columns, 1);   // the axis, its ticks across it
    EXPECT_GT(axis_lines, 2);
    ASSERT_FALSE(dc.polylines.empty());
    for (const auto& p : dc.polylines) EXPECT_EQ(p.pen.color, black);
}

TEST_F(ThicknessWindows, PicturesInEnglishAndRussian)
{
    render_window(seyffarth_structure_vs_thickness_window, &thickness_defaults, 0, "structure_vs_thickness_en");
    render_window(seyffarth_properties_vs_thickness_window, &thickness_defaults, 0, "properties_vs_thickness_en");
    set_language(Language::russian);
    render_window(seyffarth_structure_vs_thickness_window, &thickness_defaults, 0, "structure_vs_thickness_ru");
    render_window(seyffarth_properties_vs_thickness_window, &thickness_defaults, 0, "properties_vs_thickness_ru");
    EXPECT_EQ(shown_texts(), "");
}

}   // namespace
