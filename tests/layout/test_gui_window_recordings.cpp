// Every window the command table shows, held against the recording of its
// drawing stored in recordings/windows/ (stored_recording.h): drawn as the
// layout check draws it (window_families.h) at the program's start data
// (the start scheme, or the first scheme that serves a window the start
// scheme cannot, at its data dialog's start values; the dialogs' start
// records; the sample atlases' steels; the composition the chemistry dialog
// offers first) on a 1024 x 768 client, in all five languages, and in black
// and white (the graphics-mode dialog's other choice, "bw") in English. A
// recording holds the window's listing and the message boxes it showed, one
// file per window and language; a change of any colour, text, font or line
// fails naming the window, the language and the first line that differs.
// VELMARIN_UPDATE_RECORDINGS=1 rewrites the files after a change that is
// meant.
#include "window_families.h"

#include "captions.h"
#include "commands.h"
#include "fonts.h"
#include "heatsource.h"
#include "lang.h"
#include "menu_commands.h"
#include "menu_items.h"
#include "program_state.h"
#include "recording_listing.h"
#include "resources.h"
#include "stored_recording.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path stored_dir = fs::path(VELMARIN_TEST_SOURCE_DIR) / "recordings" / "windows";

// A window of the command table: the layout check's family that draws it
// and the command that shows it.
struct CommandWindow {
    const char* family;
    int command;
};

void PrintTo(const CommandWindow& w, std::ostream* out) { *out << w.family; }

const std::vector<CommandWindow>& command_windows()
{
    static const std::vector<CommandWindow> windows{
        {"thermal_cycle", cmd::thermal_cycle},
        {"cooling_rate", cmd::cooling_rate},
        {"isotherms_xy", cmd::isotherm_xy},
        {"isotherms_yz", cmd::isotherm_yz},
        {"isotherms_xz", cmd::isotherm_xz},

        {"kasatkin_properties_at_point", cmd::kasatkin_properties_at_point},
        {"kasatkin_structure_at_point", cmd::kasatkin_structure_at_point},
        {"kasatkin_structure_vs_energy", cmd::kasatkin_structure_vs_energy},
        {"kasatkin_properties_vs_energy", cmd::kasatkin_properties_vs_energy},
        {"kasatkin_structure_vs_chemistry", cmd::kasatkin_structure_vs_chemistry},
        {"kasatkin_properties_vs_chemistry", cmd::kasatkin_properties_vs_chemistry},
        {"kasatkin_structure_vs_preheat", cmd::kasatkin_structure_vs_preheat},
        {"kasatkin_properties_vs_preheat", cmd::kasatkin_properties_vs_preheat},
        {"kasatkin_structure_vs_thickness", cmd::kasatkin_structure_vs_thickness},
        {"kasatkin_properties_vs_thickness", cmd::kasatkin_properties_vs_thickness},

        {"ion_hardness_at_point", cmd::ion_hardness_at_point},
        {"ion_hardness_vs_chemistry", cmd::ion_hardness_vs_chemistry},
        {"ion_hardness_vs_energy", cmd::ion_hardness_vs_energy},
        {"ion_hardness_vs_preheat", cmd::ion_hardness_vs_preheat},
        {"ion_hardness_vs_thickness", cmd::ion_hardness_vs_thickness},

        {"seyffarth_properties_at_point", cmd::seyffarth_properties_at_point},
        {"seyffarth_structure_at_point", cmd::seyffarth_structure_at_point},
        {"seyffarth_cct_at_point", cmd::seyffarth_cct_at_point},
        {"seyffarth_micrograph", cmd::seyffarth_micrograph},
        {"seyffarth_structure_vs_energy", cmd::seyffarth_structure_vs_energy},
        {"seyffarth_properties_vs_energy", cmd::seyffarth_properties_vs_energy},
        {"seyffarth_structure_vs_preheat", cmd::seyffarth_structure_vs_preheat},
        {"seyffarth_properties_vs_preheat", cmd::seyffarth_properties_vs_preheat},
        {"seyffarth_structure_vs_thickness", cmd::seyffarth_structure_vs_thickness},
        {"seyffarth_properties_vs_thickness", cmd::seyffarth_properties_vs_thickness},
        {"seyffarth_haz_profile_0", cmd::seyffarth_haz_first + 0},
        {"seyffarth_haz_profile_1", cmd::seyffarth_haz_first + 1},
        {"seyffarth_haz_profile_2", cmd::seyffarth_haz_first + 2},
        {"seyffarth_haz_profile_3", cmd::seyffarth_haz_first + 3},
        {"seyffarth_haz_profile_4", cmd::seyffarth_haz_first + 4},
        {"seyffarth_haz_profile_5", cmd::seyffarth_haz_first + 5},
        {"seyffarth_haz_profile_6", cmd::seyffarth_haz_first + 6},
        {"seyffarth_structure_diagram", cmd::atlas_structure_diagram},
        {"seyffarth_properties_diagram", cmd::atlas_properties_diagram},
        {"seyffarth_cct_diagram", cmd::atlas_cct_diagram},

        {"shorshorov_structure_at_point", cmd::shorshorov_structure_at_point},
        {"shorshorov_micrograph", cmd::shorshorov_micrograph},
        {"shorshorov_structure_vs_energy", cmd::shorshorov_structure_vs_energy},
        {"shorshorov_properties_vs_energy", cmd::shorshorov_properties_vs_energy},
        {"shorshorov_structure_vs_preheat", cmd::shorshorov_structure_vs_preheat},
        {"shorshorov_properties_vs_preheat", cmd::shorshorov_properties_vs_preheat},
        {"shorshorov_structure_vs_thickness", cmd::shorshorov_structure_vs_thickness},
        {"shorshorov_properties_vs_thickness", cmd::shorshorov_properties_vs_thickness},
        {"shorshorov_haz_profile_0", cmd::shorshorov_haz_first + 0},
        {"shorshorov_haz_profile_1", cmd::shorshorov_haz_first + 1},
        {"shorshorov_haz_profile_2", cmd::shorshorov_haz_first + 2},
        {"shorshorov_haz_profile_3", cmd::shorshorov_haz_first + 3},
        {"shorshorov_haz_profile_4", cmd::shorshorov_haz_first + 4},

        {"digitizer_view", cmd::digitization},
    };
    return windows;
}

// The commands that show no window of their own: the frame's, the dialogs
// that set up a computation and the steel choosers.
const std::set<int> windowless_commands{cmd::exit_program,
                                        cmd::about,
                                        cmd::print,
                                        cmd::language,
                                        cmd::graphics_mode,
                                        cmd::help,
                                        cmd::heat_source_model,
                                        cmd::edit_data,
                                        cmd::seyffarth_choose_steel,
                                        cmd::shorshorov_choose_steel};

const Family& family_named(const std::string& name)
{
    static const std::vector<Family> all = families();
    const auto found = std::find_if(all.begin(), all.end(), [&](const Family& f) { return f.name == name; });
    if (found == all.end()) throw std::runtime_error("no window family " + name);
    return *found;
}

bool serves(const Family& family, int scheme)
{
    return std::find(family.schemes.begin(), family.schemes.end(), scheme) != family.schemes.end();
}

TEST(WindowRecordings, EveryWindowOfTheCommandTableIsRecorded)
{
    const MenuTemplate* menu = find_menu_template("TRUETYPE");
    ASSERT_NE(menu, nullptr);
    std::set<int> recorded;
    for (const CommandWindow& w : command_windows()) {
        EXPECT_TRUE(recorded.insert(w.command).second) << w.family << ": command " << w.command << " twice";
        EXPECT_TRUE(command_is_wired(w.command)) << w.family;
        EXPECT_NO_THROW(family_named(w.family));
    }
    for (int id : menu_commands(menu->items)) {
        if (command_is_wired(id) && windowless_commands.count(id) == 0) {
            EXPECT_TRUE(recorded.count(id))
                << "the window of command " << id << " has no recording: give it a row in command_windows()";
        }
    }
}

class WindowRecordings : public ::testing::TestWithParam<CommandWindow> {
protected:
    void SetUp() override
    {
        reset_program_state();
        previous_directory = fs::current_path();
        // The cooling-rate window writes its file into the current directory.
        const fs::path dir = fs::path(VELMARIN_TEST_OUTPUT_DIR) / "recordings" / "cwd";
        fs::create_directories(dir);
        fs::current_path(dir);
    }
    void TearDown() override
    {
        fs::current_path(previous_directory);
        reset_program_state();
    }
    fs::path previous_directory;
};

TEST_P(WindowRecordings, AtTheStartDataAsStored)
{
    const CommandWindow& window = GetParam();
    const Family& family = family_named(window.family);
    // The start scheme, or the first that serves a window it cannot (the
    // thickness windows: a plate).
    const int scheme = serves(family, 2) || serves(family, 0) ? 0 : family.schemes.front();
    ASSERT_TRUE(install_at_dialog_values(scheme)) << scheme;
    const Surface& screen = all_surfaces[1];
    // A temperature window computes once; every language draws the result.
    if (family.compute) {
        RecordingCanvas scratch = screen.canvas();
        family.compute(installed_scheme(), scratch);
    }
    shown_boxes();
    // What the window draws now, with the boxes it showed, in the language
    // and colour mode in force.
    const auto drawing = [&] {
        init_fonts();
        RecordingCanvas dc = screen.canvas();
        prepare_canvas(dc, family);
        family.draw(dc);
        EXPECT_FALSE(dc.texts.empty()) << family.name << " drew no text in " << language_tag(current_language());
        return recording_listing(dc) + message_listing(shown_boxes());
    };
    // The drawing against the file named by `tag`; a difference names the
    // window, the language (`named`) and the line.
    const auto hold = [&](const std::string& tag, const std::string& named) {
        const std::string difference = compare_with_stored_recording(stored_dir / (family.name + "_" + tag + ".txt"),
                                                                     family.name, named, drawing());
        EXPECT_TRUE(difference.empty()) << difference;
    };
    for (Language language :
         {Language::english, Language::russian, Language::ukrainian, Language::german, Language::french}) {
        set_language(language);
        hold(language_tag(language), language_tag(language));
    }
    set_language(Language::english);
    set_colour_mode(0);
    hold("bw_en", "en in black and white");
    set_colour_mode(1);
}

INSTANTIATE_TEST_SUITE_P(CommandTable, WindowRecordings, ::testing::ValuesIn(command_windows()),
                         [](const ::testing::TestParamInfo<CommandWindow>& info) {
                             return std::string(info.param.family);
                         });

}   // namespace
