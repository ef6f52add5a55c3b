// The five Ion windows inside the zone (y = 0.5, z = 0.3 cm), and two sweeps
// with gaps, in English and Russian: each drawing is held against its
// recording stored in recordings/windows/ (stored_recording.h) and rendered
// to PNG for a person to look at (VELMARIN_TEST_OUTPUT_DIR/steel_windows/);
// none leaves a message.
#include <gtest/gtest.h>

#include "changed_record.h"
#include "dialog_start_records.h"
#include "ion_windows.h"
#include "steel_window_test_support.h"

namespace {

struct Case {
    const char* name;
    SteelWindowRoutine routine;
    int scheme;
    PointRecord record;
    int selector;
};

std::vector<Case> cases()
{
    return {
        {"ion_hardness_at_point", ion_hardness_at_point_window, 2, {.y = 0.5, .z = 0.3, .T_from = 850, .T_to = 500}, 0},
        {"ion_hardness_vs_chemistry",
         ion_hardness_vs_chemistry_window,
         2,
         {.y = 0.5, .z = 0.3, .T_from = 850, .T_to = 500},
         2},
        {"ion_hardness_vs_energy", ion_hardness_vs_energy_window, 2,
         changed(energy_start, {{&PointRecord::y, 0.5}, {&PointRecord::z, 0.3}, {&PointRecord::swept_min, 2000}}), 0},
        {"ion_hardness_vs_preheat", ion_hardness_vs_preheat_window, 2,
         changed(preheat_start, {{&PointRecord::y, 0.5}, {&PointRecord::z, 0.3}}), 0},
        {"ion_hardness_vs_thickness", ion_hardness_vs_thickness_window, 1,
         changed(thickness_start, {{&PointRecord::y, 0.1}, {&PointRecord::swept_min, 0.5}}), 0},
        {"ion_hardness_vs_energy_gap", ion_hardness_vs_energy_window, 2,
         changed(energy_start, {{&PointRecord::y, 0.5}}), 0},
        {"ion_hardness_vs_preheat_gap",
         ion_hardness_vs_preheat_window,
         2,
         {.y = 0.5, .z = 0.3, .T_from = 850, .T_to = 500, .swept_min = 100, .swept_max = 800},
         0},
    };
}

class IonWindowPictures : public ::testing::TestWithParam<Language> {
protected:
    void SetUp() override { reset_program_state(); }
    void TearDown() override { set_language(Language::english); }
};

TEST_P(IonWindowPictures, EveryWindowDrawsAsStoredWithoutMessages)
{
    for (const Case& c : cases()) {
        reset_program_state();
        install_scheme(c.scheme);
        set_language(GetParam());
        render_steel_window(c.routine, &c.record, c.selector, example_composition(), c.name);
        EXPECT_TRUE(shown_boxes().empty()) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, IonWindowPictures, ::testing::Values(Language::english, Language::russian),
                         [](const auto& info) { return language_tag(info.param); });

}   // namespace
