// The steel-model and atlas windows compute at their command only: a
// repaint and the printed page draw what the command kept, evaluating no
// field and reading no file; after the Languages or the Graphics mode command
// the kept result is drawn in the new language or mode, as a new command
// would draw it; what a command said is not said again; and the program's
// reset forgets the kept result.
#include "frame_test_support.h"

#include "atlas_files.h"
#include "commands.h"
#include "control_ids.h"
#include "recording_canvas.h"
#include "recording_listing.h"
#include "sample_steels.h"

#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::atomic<long> evaluations{0};
double (*real_field)(double, double, double) = nullptr;

// The installed scheme's field, counted.
double counted_field(double x, double y, double z)
{
    ++evaluations;
    return real_field(x, y, z);
}

// What the window shows: its pixels on a grid of every 4th one.
std::vector<Rgb> window_picture()
{
    const Rect r = get_client_rect(main_window);
    std::vector<Rgb> pixels;
    for (int y = 0; y < r.bottom; y += 4)
        for (int x = 0; x < r.right; x += 4) pixels.push_back(window_pixel(main_window, x, y));
    return pixels;
}

// What Print puts on its page, call by call.
std::string page_listing()
{
    RecordingCanvas page;
    draw_window_on_page(page);
    return recording_listing(page);
}

void repaint()
{
    invalidate_window(main_window, true);
    process_pending_messages();
}

// The steel-model and atlas commands at the start scheme (a body: the
// thickness windows are refused there) and the start values of their
// dialogs, with the atlas whose steel each asks for.
enum class Atlas { none, seyffarth, shorshorov };
struct WindowCommand {
    int id;
    Atlas atlas;
};
const std::vector<WindowCommand> window_commands{
    {cmd::kasatkin_structure_at_point, Atlas::none},
    {cmd::kasatkin_properties_at_point, Atlas::none},
    {cmd::kasatkin_structure_vs_energy, Atlas::none},
    {cmd::kasatkin_properties_vs_energy, Atlas::none},
    {cmd::kasatkin_structure_vs_chemistry, Atlas::none},
    {cmd::kasatkin_properties_vs_chemistry, Atlas::none},
    {cmd::kasatkin_structure_vs_preheat, Atlas::none},
    {cmd::kasatkin_properties_vs_preheat, Atlas::none},
    {cmd::ion_hardness_at_point, Atlas::none},
    {cmd::ion_hardness_vs_energy, Atlas::none},
    {cmd::ion_hardness_vs_chemistry, Atlas::none},
    {cmd::ion_hardness_vs_preheat, Atlas::none},
    {cmd::seyffarth_cct_at_point, Atlas::seyffarth},
    {cmd::seyffarth_properties_at_point, Atlas::seyffarth},
    {cmd::seyffarth_structure_at_point, Atlas::seyffarth},
    {cmd::seyffarth_micrograph, Atlas::seyffarth},
    {cmd::seyffarth_haz_first + 1, Atlas::seyffarth},
    {cmd::seyffarth_structure_vs_energy, Atlas::seyffarth},
    {cmd::seyffarth_properties_vs_energy, Atlas::seyffarth},
    {cmd::seyffarth_structure_vs_preheat, Atlas::seyffarth},
    {cmd::seyffarth_properties_vs_preheat, Atlas::seyffarth},
    {cmd::atlas_cct_diagram, Atlas::seyffarth},
    {cmd::atlas_properties_diagram, Atlas::seyffarth},
    {cmd::atlas_structure_diagram, Atlas::seyffarth},
    {cmd::shorshorov_structure_at_point, Atlas::shorshorov},
    {cmd::shorshorov_micrograph, Atlas::shorshorov},
    {cmd::shorshorov_haz_first + 1, Atlas::shorshorov},
    {cmd::shorshorov_structure_vs_energy, Atlas::shorshorov},
    {cmd::shorshorov_properties_vs_energy, Atlas::shorshorov},
    {cmd::shorshorov_structure_vs_preheat, Atlas::shorshorov},
    {cmd::shorshorov_properties_vs_preheat, Atlas::shorshorov},
};

Atlas atlas_of(int command)
{
    for (const WindowCommand& c : window_commands)
        if (c.id == command) return c.atlas;
    return Atlas::none;
}

bool is_diagram(int command)
{
    return command == cmd::atlas_cct_diagram || command == cmd::atlas_properties_diagram ||
        command == cmd::atlas_structure_diagram;
}

class KeptWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        start_program("ENG");
        ASSERT_NE(main_window, nullptr);
        real_field = current_model.temperature;
        current_model.temperature = counted_field;
        evaluations = 0;
    }
    void TearDown() override
    {
        while (pending_chooser_answers() > 0) {
            ChooserAnswer dropped;
            take_chooser_answer(dropped);
        }
        stop_program();
    }

    // Runs the command with every dialog left by its default button; the
    // atlas's chooser, where it asks, answers with `steel` (the sample steel
    // of the atlas without one).
    void run(int command, SteelChoice steel = {})
    {
        const Atlas atlas = atlas_of(command);
        const bool asks = (atlas == Atlas::seyffarth && steel_choices.seyffarth_steel.file_name.empty()) ||
            (atlas == Atlas::shorshorov && steel_choices.shorshorov_steel.file_name.empty());
        if (asks) {
            if (steel.file_name.empty())
                steel = atlas == Atlas::seyffarth ? sample_seyffarth_steel() : sample_shorshorov_steel();
            push_chooser_answer(ChooserAnswer{true, steel.file_name, steel.filter_index, {}});
        }
        const DialogHookScope scope;
        for (int i = 0; i < 3; ++i) push_dialog_hook([](Window* dlg, const std::string&) { dialog_press_enter(dlg); });
        run_menu_command(command);
    }

    void switch_language_to(int radio)
    {
        push_dialog_hook([radio](Window* dlg, const std::string&) {
            dialog_click(dlg, radio);
            dialog_click(dlg, ctl::languages::ok);
        });
        run_menu_command(cmd::language);
    }
};

TEST_F(KeptWindows, RepaintsAndThePageDrawWhatTheCommandComputed)
{
    for (const WindowCommand& c : window_commands) {
        const int command = c.id;
        evaluations = 0;
        run(command);
        ASSERT_NE(frame.current_paint, blank_on_paint) << command;
        message_box_take_log();
        const long at_command = evaluations;
        if (!is_diagram(command)) {
            EXPECT_GT(at_command, 0) << command;
        }
        const std::vector<Rgb> first = window_picture();
        EXPECT_GT(drawn_pixels(), 100) << command;
        const std::string page = page_listing();
        for (int i = 0; i < 2; ++i) {
            repaint();
            EXPECT_EQ(window_picture(), first) << command << " repaint " << i;
            EXPECT_EQ(page_listing(), page) << command << " page " << i;
        }
        EXPECT_EQ(evaluations, at_command) << command;
        EXPECT_TRUE(message_box_take_log().empty()) << command;
    }
}

// A language switch draws the kept result with the new language's texts:
// what the same command gives when run in that language, computing nothing.
TEST_F(KeptWindows, ALanguageSwitchRedrawsTheKeptResultInTheNewLanguage)
{
    for (int command : {cmd::kasatkin_properties_at_point, cmd::ion_hardness_vs_chemistry, cmd::seyffarth_cct_at_point,
                        cmd::shorshorov_properties_vs_energy, cmd::atlas_structure_diagram}) {
        switch_language_to(ctl::languages::english);
        run(command);
        const std::string english = page_listing();
        const long at_command = evaluations;
        switch_language_to(ctl::languages::russian);
        ASSERT_TRUE(lang_russian);
        EXPECT_EQ(evaluations, at_command) << command;
        const std::string redrawn = page_listing();
        EXPECT_NE(redrawn, english) << command;
        run(command);
        EXPECT_EQ(redrawn, page_listing()) << command;
        EXPECT_TRUE(message_box_take_log().empty()) << command;
    }
}

// The atlas windows follow the graphics mode: a switch to black and white
// draws the kept result as a command in that mode draws it.
TEST_F(KeptWindows, AGraphicsModeSwitchRedrawsTheKeptResultInTheNewMode)
{
    run(cmd::seyffarth_structure_vs_energy);
    const std::string in_colour = page_listing();
    const long at_command = evaluations;
    push_dialog_hook([](Window* dlg, const std::string&) {
        dialog_click(dlg, ctl::graphics_mode::black_white);
        dialog_click(dlg, ctl::graphics_mode::ok);
    });
    run_menu_command(cmd::graphics_mode);
    ASSERT_EQ(colour_mode, 0);
    repaint();
    EXPECT_EQ(evaluations, at_command);
    const std::string redrawn = page_listing();
    EXPECT_NE(redrawn, in_colour);
    run(cmd::seyffarth_structure_vs_energy);
    EXPECT_EQ(redrawn, page_listing());
}

// A failed computation says why once, at its command: neither a repaint nor
// the repaint after a language switch says it again.
TEST_F(KeptWindows, AFailureIsSaidAtItsCommandOnly)
{
    const DialogHookScope scope;
    push_dialog_hook([](Window* dlg, const std::string&) { dialog_click(dlg, id_ok); });
    push_dialog_hook([](Window* dlg, const std::string&) {
        dialog_type_text(dlg, ctl::velocity::y, "20");
        dialog_click(dlg, ctl::velocity::ok);
    });
    run_menu_command(cmd::ion_hardness_at_point);
    EXPECT_EQ(message_box_take_log().size(), 2u);
    repaint();
    switch_language_to(ctl::languages::german);
    repaint();
    EXPECT_TRUE(message_box_take_log().empty());
    EXPECT_EQ(drawn_pixels(), 0);
}

// The atlas windows read their steel's files at the command: with the files
// gone, the repaint and the page still draw the window, and say nothing.
TEST_F(KeptWindows, RepaintsReadNoFile)
{
    const fs::path copy = fs::path(VELMARIN_TEST_OUTPUT_DIR) / "kept_windows" / "atlases";
    fs::remove_all(copy);
    fs::create_directories(copy);
    for (const std::string& atlas : {seyffarth_atlas_folder(), shorshorov_atlas_folder()})
        fs::copy(atlas, copy / fs::path(atlas).filename(), fs::copy_options::recursive);
    // The sample steel in the copy of its atlas.
    const auto moved = [&](const SteelChoice& steel) {
        const fs::path file(steel.file_name);
        SteelChoice s = steel;
        s.file_name = (copy / file.parent_path().filename() / file.filename()).string();
        return s;
    };
    for (int command : {cmd::atlas_cct_diagram, cmd::seyffarth_micrograph, cmd::shorshorov_micrograph}) {
        run(command,
            moved(atlas_of(command) == Atlas::shorshorov ? sample_shorshorov_steel() : sample_seyffarth_steel()));
        ASSERT_NE(frame.current_paint, blank_on_paint) << command;
        ASSERT_TRUE(message_box_take_log().empty()) << command;
        const std::vector<Rgb> first = window_picture();
        const std::string page = page_listing();
        fs::rename(copy, copy.string() + "_gone");
        repaint();
        EXPECT_EQ(window_picture(), first) << command;
        EXPECT_EQ(page_listing(), page) << command;
        EXPECT_TRUE(message_box_take_log().empty()) << command;
        fs::rename(copy.string() + "_gone", copy);
    }
}

TEST_F(KeptWindows, TheResetForgetsTheKeptResult)
{
    run(cmd::kasatkin_structure_at_point);
    ASSERT_TRUE(frame.kept_window);
    reset_program_state();
    EXPECT_FALSE(frame.kept_window);
}

}   // namespace
