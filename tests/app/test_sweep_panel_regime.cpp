// Every window that sweeps the welding regime (or a content of the steel)
// shows in its parameter panel and its model line the regime the user
// entered, never the last point of its sweep: the panel painter and the
// summary are watched, and the regime in force when each is called must be
// the entered one.
#include "composition_dialog_start.h"
#include "dialog_start_records.h"
#include "heatsource.h"
#include "ion_windows.h"
#include "kasatkin_windows.h"
#include "program_state.h"
#include "recording_canvas.h"
#include "regime_sweep.h"
#include "sample_steels.h"
#include "scheme_views.h"
#include "seyffarth_sweeps.h"
#include "shorshorov.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The regimes in force at each call of the panel painter and the summary.
std::vector<Regime> seen;
PanelPainter real_panel = nullptr;
void (*real_summary)(char*, char*, char*) = nullptr;

// Records the regime in force before forwarding, so a window that changes the regime for its sweep
// points and restores it only afterwards leaves a swept value in seen; the int arguments pass
// through unchanged and are not checked.
void watched_panel(Canvas& dc, Rect rect, int v, int q, int T0, int thickness)
{
    seen.push_back(regime_in_force());
    real_panel(dc, rect, v, q, T0, thickness);
}

// The same check for the model line: the regime in force at the moment the summary is built is
// recorded, then the real summary runs with the same buffers.
void watched_summary(char* line1, char* line2, char* title)
{
    seen.push_back(regime_in_force());
    real_summary(line1, line2, title);
}

using Draw = std::function<void(Canvas&, const PointRecord*)>;

// Every wrapper passes the same fixed arguments (50, no parent window, 0 and 0) and differs only
// in the steel: the dialog's start composition here, a sample steel in the two atlas wrappers
// below.
Draw steel(SteelWindowRoutine routine)
{
    return [routine](Canvas& dc, const PointRecord* record) {
        routine(record, 50, nullptr, dc, 0, composition_dialog_start(), 0);
    };
}

using AtlasRoutine = KeptWindow (*)(const PointRecord*, int, Window*, Canvas&, int, SteelChoice, int);

Draw seyffarth(AtlasRoutine routine)
{
    return [routine](Canvas& dc, const PointRecord* record) {
        routine(record, 50, nullptr, dc, 0, sample_seyffarth_steel(), 0);
    };
}

Draw shorshorov(AtlasRoutine routine)
{
    return [routine](Canvas& dc, const PointRecord* record) {
        routine(record, 50, nullptr, dc, 0, sample_shorshorov_steel(), 0);
    };
}

struct Case {
    std::string name;
    Draw draw;
    const PointRecord* record;
    bool thickness;   // sweeps the thickness: drawn on a plate
};

// The parameter a case sweeps; element stands for the chemistry sweeps, which sweep a content of
// the steel rather than the regime.
enum class Swept { energy, preheat, thickness, element };

std::vector<Case> cases()
{
    // Picks the dialog start record for the swept parameter; element breaks out of the switch and
    // falls to velocity_start. Only the thickness sweeps set Case::thickness, which makes the test
    // install the plate scheme.
    const auto row = [](const std::string& name, Draw draw, Swept swept) {
        switch (swept) {
        case Swept::energy: return Case{name, std::move(draw), &energy_start, false};
        case Swept::preheat: return Case{name, std::move(draw), &preheat_start, false};
        case Swept::thickness: return Case{name, std::move(draw), &thickness_start, true};
        case Swept::element: break;
        }
        return Case{name, std::move(draw), &velocity_start, false};
    };
    return {
        row("kasatkin_structure_vs_energy", steel(kasatkin_structure_vs_energy_window), Swept::energy),
        row("kasatkin_properties_vs_energy", steel(kasatkin_properties_vs_energy_window), Swept::energy),
        row("kasatkin_structure_vs_preheat", steel(kasatkin_structure_vs_preheat_window), Swept::preheat),
        row("kasatkin_properties_vs_preheat", steel(kasatkin_properties_vs_preheat_window), Swept::preheat),
        row("kasatkin_structure_vs_thickness", steel(kasatkin_structure_vs_thickness_window), Swept::thickness),
        row("kasatkin_properties_vs_thickness", steel(kasatkin_properties_vs_thickness_window), Swept::thickness),
        row("kasatkin_structure_vs_chemistry", steel(kasatkin_structure_vs_chemistry_window), Swept::element),
        row("kasatkin_properties_vs_chemistry", steel(kasatkin_properties_vs_chemistry_window), Swept::element),
        row("ion_hardness_vs_energy", steel(ion_hardness_vs_energy_window), Swept::energy),
        row("ion_hardness_vs_preheat", steel(ion_hardness_vs_preheat_window), Swept::preheat),
        row("ion_hardness_vs_thickness", steel(ion_hardness_vs_thickness_window), Swept::thickness),
        row("ion_hardness_vs_chemistry", steel(ion_hardness_vs_chemistry_window), Swept::element),
        row("seyffarth_structure_vs_energy", seyffarth(seyffarth_structure_vs_energy_window), Swept::energy),
        row("seyffarth_properties_vs_energy", seyffarth(seyffarth_properties_vs_energy_window), Swept::energy),
        row("seyffarth_structure_vs_preheat", seyffarth(seyffarth_structure_vs_preheat_window), Swept::preheat),
        row("seyffarth_properties_vs_preheat", seyffarth(seyffarth_properties_vs_preheat_window), Swept::preheat),
        row("seyffarth_structure_vs_thickness", seyffarth(seyffarth_structure_vs_thickness_window), Swept::thickness),
        row("seyffarth_properties_vs_thickness", seyffarth(seyffarth_properties_vs_thickness_window), Swept::thickness),
        row("shorshorov_structure_vs_energy", shorshorov(shorshorov_structure_vs_energy_window), Swept::energy),
        row("shorshorov_properties_vs_energy", shorshorov(shorshorov_properties_vs_energy_window), Swept::energy),
        row("shorshorov_structure_vs_preheat", shorshorov(shorshorov_structure_vs_preheat_window), Swept::preheat),
        row("shorshorov_properties_vs_preheat", shorshorov(shorshorov_properties_vs_preheat_window), Swept::preheat),
        row("shorshorov_structure_vs_thickness", shorshorov(shorshorov_structure_vs_thickness_window),
            Swept::thickness),
        row("shorshorov_properties_vs_thickness", shorshorov(shorshorov_properties_vs_thickness_window),
            Swept::thickness),
    };
}

// Program state is reset before and after each case, so an applied regime or a leftover view
// override from one window cannot leak into the next.
class SweepPanelRegime : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override { reset_program_state(); }
    void TearDown() override { reset_program_state(); }
};

TEST_P(SweepPanelRegime, ThePanelShowsTheEnteredRegime)
{
    const Case& c = GetParam();
    // A thin plate for the thickness sweeps, the semi-infinite body for the
    // others; an entered regime that no sweep point takes: 2 cm, 20 °C,
    // 3000 W at 0.3 cm/s (the sweeps run 0.1 to 3 cm, 100 to 400 °C and
    // 200 to 5000 W at 0.1 cm/s).
    ASSERT_TRUE(install_scheme(c.thickness ? 1 : 2));
    // Starts from the installed scheme's regime and changes only speed, power, preheat and, on the
    // plate, thickness, so every other field keeps the scheme's own value.
    Regime entered = regime_in_force();
    entered.v = 0.3;
    entered.q = 3000;
    entered.T0 = 20;
    if (c.thickness) entered.thickness = 2;
    apply_regime(entered);
    // Reads the regime back after apply_regime, so the later comparisons use what was actually
    // stored rather than the values written; the assertion confirms the 20 °C preheat took.
    entered = regime_in_force();
    ASSERT_EQ(entered.T0, 20);

    const SchemeView real = installed_view();
    real_panel = real.draw_panel;
    real_summary = real.summary;
    ASSERT_NE(real_panel, nullptr);
    ASSERT_NE(real_summary, nullptr);
    // A copy of the installed view with only the painter and the summary swapped for the watched
    // wrappers; seen is cleared after the override so only calls made while the window draws are
    // counted.
    SchemeView watched = real;
    watched.draw_panel = watched_panel;
    watched.summary = watched_summary;
    set_view_override(&watched);
    seen.clear();

    RecordingCanvas dc;
    c.draw(dc, c.record);
    // The override is removed before any assertion, so a failing ASSERT that returns early cannot
    // leave the watched view installed.
    set_view_override(nullptr);

    const std::vector<MessageBoxRecord> boxes = shown_boxes();
    // The text of the first message box shown is added to the failure message, so a window that
    // refused to draw says why.
    EXPECT_FALSE(dc.texts.empty()) << c.name << (boxes.empty() ? "" : ": " + boxes[0].text);
    ASSERT_FALSE(seen.empty()) << c.name << ": no panel drawn";
    // Each recorded call must match, not only the first or the last, since a window may draw its
    // panel before, during or after its sweep.
    for (const Regime& r : seen) {
        EXPECT_EQ(r.v, entered.v) << c.name;
        EXPECT_EQ(r.q, entered.q) << c.name;
        EXPECT_EQ(r.T0, entered.T0) << c.name;
        EXPECT_EQ(r.thickness, entered.thickness) << c.name;
    }
    // Once the window returns, the regime in force must also be the entered one again.
    EXPECT_EQ(regime_in_force(), entered) << c.name;
}

// Each instance is named by Case::name, so the names must stay unique and limited to letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(EverySweepWindow, SweepPanelRegime, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

}   // namespace
