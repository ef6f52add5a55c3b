// The ten Kasatkin-Seyffarth windows inside the zone (y = 0.5, z = 0.3 cm),
// and two sweeps with gaps, in English and Russian: each drawing is held
// against its recording stored in recordings/windows/ (stored_recording.h)
// and rendered to PNG for a person to look at
// (VELMARIN_TEST_OUTPUT_DIR/steel_windows/); none leaves a message.
#include <gtest/gtest.h>

#include "changed_record.h"
#include "dialog_start_records.h"
#include "kasatkin_windows.h"
#include "steel_window_test_support.h"

namespace {

// One drawn window: the name labels its stored recording, its PNG and any failure message, the
// routine draws it, the scheme is installed first, and the record and selector are handed to the
// routine.
struct Case {
    const char* name;
    SteelWindowRoutine routine;
    int scheme;
    PointRecord record;
    int selector;
};

// A point inside the zone, cooled through the 850 to 500 interval; the point windows use it as it
// stands.
const PointRecord velocity{.y = 0.5, .z = 0.3, .T_from = 850, .T_to = 500};

// The energy cases raise swept_min to 2000 and the thickness cases run under scheme 1 at y = 0.1;
// the two "_gap" cases sweep ranges where some points give no result, so their curves carry gaps.
std::vector<Case> cases()
{
    const PointRecord point = velocity;
    return {
        {"kasatkin_properties_at_point", kasatkin_properties_at_point_window, 2, point, 0},
        {"kasatkin_structure_at_point", kasatkin_structure_at_point_window, 2, point, 0},
        {"kasatkin_structure_vs_energy", kasatkin_structure_vs_energy_window, 2,
         changed(energy_start, {{&PointRecord::y, 0.5}, {&PointRecord::z, 0.3}, {&PointRecord::swept_min, 2000}}), 0},
        {"kasatkin_properties_vs_energy", kasatkin_properties_vs_energy_window, 2,
         changed(energy_start, {{&PointRecord::y, 0.5}, {&PointRecord::z, 0.3}, {&PointRecord::swept_min, 2000}}), 0},
        {"kasatkin_structure_vs_chemistry", kasatkin_structure_vs_chemistry_window, 2, point, 0},
        {"kasatkin_properties_vs_chemistry", kasatkin_properties_vs_chemistry_window, 2, point, 1},
        {"kasatkin_structure_vs_preheat", kasatkin_structure_vs_preheat_window, 2,
         changed(preheat_start, {{&PointRecord::y, 0.5}, {&PointRecord::z, 0.3}}), 0},
        {"kasatkin_properties_vs_preheat", kasatkin_properties_vs_preheat_window, 2,
         changed(preheat_start, {{&PointRecord::y, 0.5}, {&PointRecord::z, 0.3}}), 0},
        {"kasatkin_structure_vs_thickness", kasatkin_structure_vs_thickness_window, 1,
         changed(thickness_start, {{&PointRecord::y, 0.1}, {&PointRecord::swept_min, 0.5}}), 0},
        {"kasatkin_properties_vs_thickness", kasatkin_properties_vs_thickness_window, 1,
         changed(thickness_start, {{&PointRecord::y, 0.1}, {&PointRecord::swept_min, 0.5}}), 0},
        {"kasatkin_structure_vs_energy_gap", kasatkin_structure_vs_energy_window, 2,
         changed(energy_start, {{&PointRecord::y, 0.5}}), 0},
        {"kasatkin_properties_vs_preheat_gap",
         kasatkin_properties_vs_preheat_window,
         2,
         {.y = 0.5, .z = 0.3, .T_from = 850, .T_to = 500, .swept_min = 100, .swept_max = 800},
         0},
    };
}

// Parameterised by language, so each case is drawn once in English and once in Russian.
class KasatkinWindowPictures : public ::testing::TestWithParam<Language> {
protected:
    void SetUp() override { reset_program_state(); }
    // Restoring English keeps a Russian run from leaking into later tests.
    void TearDown() override { set_language(Language::english); }
};

TEST_P(KasatkinWindowPictures, EveryWindowDrawsAsStoredWithoutMessages)
{
    for (const Case& c : cases()) {
        // Reset on every case, so each drawing starts from the same state whatever the previous
        // case installed or swept.
        reset_program_state();
        install_scheme(c.scheme);
        set_language(GetParam());
        render_steel_window(c.routine, &c.record, c.selector, composition_dialog_start(), c.name);
        // Any message box raised while drawing fails the case, even if the picture matched.
        EXPECT_TRUE(shown_boxes().empty()) << c.name;
    }
}

// language_tag names each instance, so a failure shows which language it came from.
INSTANTIATE_TEST_SUITE_P(Languages, KasatkinWindowPictures, ::testing::Values(Language::english, Language::russian),
                         [](const auto& info) { return language_tag(info.param); });

}   // namespace
