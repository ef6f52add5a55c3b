// The Seyffarth atlas commands through the main window: the parameter
// dialog first, then the steel chooser while no steel is chosen, the window
// drawn and repainted; Cancel and a cancelled chooser leave it blank.
#include "../app/frame_test_support.h"

#include "commands.h"
#include "control_ids.h"
#include "dialog_driver.h"
#include "menu.h"
#include "menu_items.h"
#include "sample_steels.h"
#include "seyffarth_commands.h"
#include "steel_choice.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

// The S355J2 descriptor of the sample Seyffarth atlas; tests queue it as a chooser answer with
// filter index 1.
const std::string steel_path =
    (std::filesystem::path(VELMARIN_SOURCE_DATA_DIR) / "Seyffarth CCT Atlas" / "S355J2.sp0").string();

// Each test starts the program in English with a Shorshorov steel already chosen, so the tests can
// check which Seyffarth commands drop that choice (the point and structure commands do, even when
// cancelled) and which keep it (Choose steel).
class SeyffarthCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        start_program("ENG");
        ASSERT_NE(main_window, nullptr);
        // A steel of the other atlas, chosen before.
        choose_steel_by_command(cmd::shorshorov_choose_steel, sample_shorshorov_steel());
        ASSERT_EQ(steel_choices.shorshorov_steel.file_name, sample_shorshorov_steel().file_name);
    }
    void TearDown() override
    {
        // Answers a test queued but no chooser took are dropped here, so the next test starts with
        // an empty queue.
        while (pending_chooser_answers() > 0) {
            ChooserAnswer dropped;
            take_chooser_answer(dropped);
        }
        stop_program();
    }

    // Runs a menu command while every dialog it opens is answered by OK or Cancel of the
    // point-range controls; returns the dialog names in the order they opened.
    std::vector<std::string> run(int command, bool accept_dialog)
    {
        std::vector<std::string> opened;
        // The diagrams open no dialog: their hook goes unused.
        const DialogHookScope scope;
        push_dialog_hook([&opened, accept_dialog](Window* dlg, const std::string& name) {
            opened.push_back(name);
            dialog_click(dlg, accept_dialog ? ctl::point_range::ok : ctl::point_range::cancel);
        });
        run_menu_command(command);
        return opened;
    }
};

// One dialog, then the queued steel taken by the chooser, then the window painted with over 1000
// pixels and no message box.
TEST_F(SeyffarthCommands, StructureAtPoint_DialogThenChooserThenWindow)
{
    push_chooser_answer(ChooserAnswer{true, steel_path, 1});
    const auto opened = run(cmd::seyffarth_structure_at_point, true);
    EXPECT_EQ(opened, (std::vector<std::string>{"PROPERTIES_E"}));
    EXPECT_EQ(pending_chooser_answers(), 0u);
    EXPECT_EQ(steel_choices.seyffarth_steel.file_name, steel_path);
    EXPECT_EQ(steel_choices.seyffarth_steel.filter_index, 1);
    EXPECT_TRUE(steel_choices.shorshorov_steel.file_name.empty());
    EXPECT_EQ(frame.current_paint, seyffarth_structure_at_point_window_on_paint);
    EXPECT_TRUE(message_box_take_log().empty());
    EXPECT_GT(drawn_pixels(), 1000);

    // The repaint draws the same window; a second command asks no steel.
    invalidate_window(main_window, true);
    update_window(main_window);
    EXPECT_GT(drawn_pixels(), 1000);
    // No answer is queued now, so the window can only be drawn again if the command reuses the
    // chosen steel instead of asking for one.
    const auto again = run(cmd::seyffarth_structure_at_point, true);
    EXPECT_EQ(again.size(), 1u);
    EXPECT_EQ(frame.current_paint, seyffarth_structure_at_point_window_on_paint);
    EXPECT_TRUE(message_box_take_log().empty());
    save_window_image(main_window, std::string(VELMARIN_TEST_OUTPUT_DIR) + "/seyffarth_windows/command_structure.png");
}

TEST_F(SeyffarthCommands, CancelledDialogAsksNoSteelAndLeavesTheWindowBlank)
{
    // The answer stays queued (count 1 below), which shows Cancel stops the command before the
    // chooser opens.
    push_chooser_answer(ChooserAnswer{true, steel_path, 1});
    run(cmd::seyffarth_structure_at_point, false);
    EXPECT_EQ(pending_chooser_answers(), 1u);
    EXPECT_EQ(frame.current_paint, blank_on_paint);
    EXPECT_TRUE(steel_choices.shorshorov_steel.file_name.empty());   // forgotten whatever the answer
    EXPECT_EQ(drawn_pixels(), 0);
}

TEST_F(SeyffarthCommands, DiagramNeedsOnlyASteel_ACancelledChooserDrawsNothing)
{
    // With an empty queue the chooser cancels; the diagram, which needs no dialog, then stays
    // blank and shows no message box.
    run_menu_command(cmd::atlas_structure_diagram);   // the chooser cancels: no answer queued
    EXPECT_EQ(frame.current_paint, blank_on_paint);
    EXPECT_TRUE(message_box_take_log().empty());

    push_chooser_answer(ChooserAnswer{true, steel_path, 1});
    run_menu_command(cmd::atlas_structure_diagram);
    EXPECT_EQ(frame.current_paint, seyffarth_structure_diagram_window_on_paint);
    EXPECT_GT(drawn_pixels(), 1000);
    EXPECT_TRUE(message_box_take_log().empty());
}

TEST_F(SeyffarthCommands, EachPointCommandOpensItsDialogAndDrawsItsWindow)
{
    // Each point command is paired with the dialog it must open and the paint callback it must
    // leave; the CCT command's dialog name differs from the other two.
    struct Row {
        int id;
        std::string dialog;
        PaintCallback paint;
    } rows[] = {
        {cmd::seyffarth_cct_at_point, "PROPERTY_E", seyffarth_cct_at_point_window_on_paint},
        {cmd::seyffarth_properties_at_point, "PROPERTIES_E", seyffarth_properties_at_point_window_on_paint},
        {cmd::seyffarth_micrograph, "PROPERTIES_E", seyffarth_micrograph_window_on_paint},
    };
    // A single answer serves all three commands: the first takes it and the rest reuse the steel,
    // so the queue is empty after the loop.
    push_chooser_answer(ChooserAnswer{true, steel_path, 1});   // asked once, by the first
    for (const Row& r : rows) {
        const auto opened = run(r.id, true);
        EXPECT_EQ(opened, (std::vector<std::string>{r.dialog})) << r.id;
        EXPECT_EQ(frame.current_paint, r.paint) << r.id;
        EXPECT_GT(drawn_pixels(), 1000) << r.id;
        EXPECT_TRUE(message_box_take_log().empty()) << r.id;
    }
    EXPECT_EQ(pending_chooser_answers(), 0u);
    // The two diagram commands run with no hook and no answer queued, and must still draw from the
    // steel chosen above.
    for (int id : {cmd::atlas_cct_diagram, cmd::atlas_properties_diagram}) {
        run_menu_command(id);
        EXPECT_GT(drawn_pixels(), 1000) << id;
        EXPECT_TRUE(message_box_take_log().empty()) << id;
    }
}

TEST_F(SeyffarthCommands, ChooseSteelAsksEveryTimeAndCancelKeepsTheChoice)
{
    const std::string other =
        (std::filesystem::path(VELMARIN_SOURCE_DATA_DIR) / "Seyffarth CCT Atlas" / "C22E.sp2").string();
    // Two accepted answers and then a cancelled one: the names expected below are steel_path,
    // other, other, so the cancel keeps the previous choice.
    push_chooser_answer(ChooserAnswer{true, steel_path, 1});
    push_chooser_answer(ChooserAnswer{true, other, 3});
    push_chooser_answer(ChooserAnswer{false, "", 1});
    for (const std::string& expected : {steel_path, other, other}) {
        const std::size_t answers = pending_chooser_answers();
        run_menu_command(cmd::seyffarth_choose_steel);
        // One answer is taken on every run, so the chooser opens even when a steel is already
        // chosen; choosing by itself paints nothing.
        EXPECT_EQ(pending_chooser_answers(), answers - 1);   // the chooser opened
        EXPECT_EQ(steel_choices.seyffarth_steel.file_name, expected);
        EXPECT_EQ(steel_choices.seyffarth_steel.file_name, expected);
        EXPECT_EQ(frame.current_paint, blank_on_paint);
    }
    // The cancelled answer carried filter index 1, yet the index stays 3 from the last accepted
    // answer.
    EXPECT_EQ(steel_choices.seyffarth_filter_index, 3);
    EXPECT_EQ(steel_choices.shorshorov_steel.file_name,
              sample_shorshorov_steel().file_name);   // the other atlas keeps its steel
    EXPECT_TRUE(message_box_take_log().empty());

    // The windows use the chosen steel without asking again.
    run_menu_command(cmd::atlas_structure_diagram);
    EXPECT_EQ(frame.current_paint, seyffarth_structure_diagram_window_on_paint);
    EXPECT_EQ(steel_choices.seyffarth_steel.file_name, other);
    EXPECT_GT(drawn_pixels(), 1000);
}

TEST_F(SeyffarthCommands, ChooseSteelOfTheAtlasMenuIsNeverGrayed)
{
    // Two states are returned for the command, the submenu item first and then the Atlas menu
    // item.
    const std::vector<unsigned> enabled{mf_enabled, mf_enabled};
    EXPECT_EQ(menu_item_states(get_menu(main_window), cmd::seyffarth_choose_steel), enabled);
    // As for a scheme the atlases cannot serve: the submenu's item goes gray,
    // the Atlas menu's stays, in every language, and still chooses.
    gray_steel_menu_items(main_window);
    const std::vector<unsigned> submenu_grayed{mf_grayed, mf_enabled};
    EXPECT_EQ(menu_item_states(get_menu(main_window), cmd::seyffarth_choose_steel), submenu_grayed);
    // Switching to Russian rebuilds the menu text; the grayed submenu item and the enabled Atlas
    // item must both carry over.
    push_dialog_hook([](Window* dlg, const std::string&) {
        dialog_click(dlg, ctl::languages::russian);   // Russian
        dialog_click(dlg, ctl::languages::ok);
    });
    run_menu_command(cmd::language);
    EXPECT_EQ(menu_item_states(get_menu(main_window), cmd::seyffarth_choose_steel), submenu_grayed);
    // The command still chooses a steel while its submenu item is grayed.
    push_chooser_answer(ChooserAnswer{true, steel_path, 1});
    run_menu_command(cmd::seyffarth_choose_steel);
    EXPECT_EQ(steel_choices.seyffarth_steel.file_name, steel_path);
    enable_steel_menu_items(main_window);
    EXPECT_EQ(menu_item_states(get_menu(main_window), cmd::seyffarth_choose_steel), enabled);
}

TEST_F(SeyffarthCommands, WiredAndEnabled)
{
    // Every command in the Seyffarth table must have a handler attached to its id.
    for (const SeyffarthCommand& c : seyffarth_commands()) EXPECT_TRUE(command_is_wired(c.id)) << c.id;
    EXPECT_FALSE(item_grayed(cmd::seyffarth_structure_at_point));
}

}   // namespace
