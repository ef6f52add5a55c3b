// The Shorshorov commands through the main window: the steel chooser asked
// once, the PROPERTY dialog, the window drawn and repainted, the other
// atlas's steel forgotten, the HAZ selector set by the item.
#include "../app/frame_test_support.h"

#include "atlas_files.h"
#include "commands.h"
#include "control_ids.h"
#include "sample_steels.h"
#include "shorshorov_commands.h"
#include "steel_choice.h"

#include <string>
#include <vector>

namespace {

// Drives the Shorshorov menu commands through the running main window and checks the order of each
// command's dialog and steel chooser, the steel it keeps, the paint routine it installs and any
// message boxes it shows. SetUp starts the program in English and TearDown stops it around every
// test. Each test queues chooser answers and dialog hooks before run_menu_command; a hook clicks
// OK or Cancel on the dialog the command opens and may record its name. Results are read back from
// steel_choices, frame.current_paint, message_box_take_log and drawn_pixels.
class ShorshorovCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        start_program("ENG");
        // Every test sends commands to main_window, so a failed start stops the test here instead
        // of crashing it later.
        ASSERT_NE(main_window, nullptr);
    }
    void TearDown() override { stop_program(); }
};

// Every accepted chooser answer below points at this sample steel with filter index 3, which the
// tests read back from steel_choices.
const std::string sample_path = shorshorov_atlas_folder() + "/09G2S.301";

TEST_F(ShorshorovCommands, StructureAtPointAsksTheSteelOnceThenDrawsAfterOk)
{
    // A Seyffarth steel is chosen first, so the test can see the Shorshorov command clear it.
    choose_steel_by_command(cmd::seyffarth_choose_steel, sample_seyffarth_steel());
    // Only one answer is queued: a pending count of 0 afterwards shows the chooser ran and
    // consumed it.
    push_chooser_answer(ChooserAnswer{true, sample_path, 3, {}});
    std::vector<std::string> opened;
    push_dialog_hook([&](Window* dlg, const std::string& name) {
        opened.push_back(name);
        dialog_click(dlg, ctl::point_range::ok);
    });
    run_menu_command(cmd::shorshorov_structure_at_point);
    EXPECT_EQ(opened, (std::vector<std::string>{"PROPERTY_E"}));
    EXPECT_EQ(pending_chooser_answers(), 0u);
    EXPECT_EQ(steel_choices.shorshorov_steel.file_name, sample_path);
    EXPECT_EQ(steel_choices.shorshorov_steel.filter_index, 3);
    EXPECT_TRUE(steel_choices.seyffarth_steel.file_name.empty());
    EXPECT_EQ(frame.current_paint, shorshorov_structure_at_point_window_on_paint);
    EXPECT_TRUE(message_box_take_log().empty());
    // More than 500 drawn pixels shows that the window really painted, not only that its routine
    // was installed.
    EXPECT_GT(drawn_pixels(), 500);

    // The second command does not ask again; Cancel leaves the window blank.
    push_dialog_hook([&](Window* dlg, const std::string&) { dialog_click(dlg, ctl::point_range::cancel); });
    // No chooser answer is queued this time, so the command can only succeed by reusing the steel
    // kept from the first run.
    run_menu_command(cmd::shorshorov_structure_at_point);
    EXPECT_EQ(frame.current_paint, blank_on_paint);
    EXPECT_EQ(steel_choices.shorshorov_steel.file_name, sample_path);
}

TEST_F(ShorshorovCommands, HazItemsSetTheSelectorBeforeTheDialog)
{
    push_chooser_answer(ChooserAnswer{true, sample_path, 3, {}});
    push_dialog_hook([&](Window* dlg, const std::string&) { dialog_click(dlg, ctl::point_range::ok); });
    // These raw item ids are expected to set shorshorov_haz_property to 2 and to 4, before the
    // dialog opens.
    run_menu_command(10168);
    EXPECT_EQ(frame.shorshorov_haz_property, 2);
    EXPECT_EQ(frame.current_paint, shorshorov_haz_profile_window_on_paint);
    EXPECT_TRUE(message_box_take_log().empty());
    // Cancel still keeps the new selector.
    push_dialog_hook([&](Window* dlg, const std::string&) { dialog_click(dlg, ctl::point_range::cancel); });
    run_menu_command(10170);
    EXPECT_EQ(frame.shorshorov_haz_property, 4);
    EXPECT_EQ(frame.current_paint, blank_on_paint);
}

TEST_F(ShorshorovCommands, DependenceCommandsOpenTheirDialogBeforeTheSteelChooser)
{
    choose_steel_by_command(cmd::seyffarth_choose_steel, sample_seyffarth_steel());
    // Cancel: the Seyffarth steel is forgotten all the same, no chooser runs.
    push_dialog_hook([&](Window* dlg, const std::string& name) {
        EXPECT_EQ(name, "PREHEAT_E");
        dialog_click(dlg, ctl::point_range::cancel);
    });
    // No chooser answer is queued, so a chooser run after Cancel would have nothing to take.
    run_menu_command(cmd::shorshorov_structure_vs_preheat);
    EXPECT_TRUE(steel_choices.seyffarth_steel.file_name.empty());
    EXPECT_TRUE(steel_choices.shorshorov_steel.file_name.empty());
    EXPECT_EQ(frame.current_paint, blank_on_paint);

    // OK: the chooser runs after the dialog, then the window is drawn.
    std::vector<std::string> opened;
    push_dialog_hook([&](Window* dlg, const std::string& name) {
        opened.push_back(name);
        // The answer is still pending while the dialog is open, which proves the chooser runs only
        // after the dialog closes.
        EXPECT_EQ(pending_chooser_answers(), 1u);
        dialog_click(dlg, ctl::point_range::ok);
    });
    push_chooser_answer(ChooserAnswer{true, sample_path, 3, {}});
    run_menu_command(cmd::shorshorov_properties_vs_preheat);
    EXPECT_EQ(opened, (std::vector<std::string>{"PREHEAT_E"}));
    EXPECT_EQ(steel_choices.shorshorov_steel.file_name, sample_path);
    EXPECT_EQ(frame.current_paint, shorshorov_properties_vs_preheat_window_on_paint);
    EXPECT_TRUE(message_box_take_log().empty());
    EXPECT_GT(drawn_pixels(), 500);
}

TEST_F(ShorshorovCommands, MicrographIsDrawnAfterThePropertyDialog)
{
    push_chooser_answer(ChooserAnswer{true, sample_path, 3, {}});
    push_dialog_hook([&](Window* dlg, const std::string& name) {
        EXPECT_EQ(name, "PROPERTY_E");
        dialog_click(dlg, ctl::point_range::ok);
    });
    run_menu_command(cmd::shorshorov_micrograph);
    EXPECT_EQ(frame.current_paint, shorshorov_micrograph_window_on_paint);
    EXPECT_TRUE(message_box_take_log().empty());
    EXPECT_GT(drawn_pixels(), 500);
}

TEST_F(ShorshorovCommands, ACancelledChooserStopsTheCommandWithoutAWord)
{
    struct Row {
        int id;
        std::vector<std::string> dialogs;   // opened before the chooser
    };
    // Each row lists the dialogs its command opens before asking for the steel; commands that ask
    // first open none.
    const Row rows[] = {
        {cmd::shorshorov_structure_at_point, {}},
        {cmd::shorshorov_micrograph, {}},
        {cmd::shorshorov_haz_first + 1, {}},
        {cmd::shorshorov_properties_vs_preheat, {"PREHEAT_E"}},
    };
    for (const Row& row : rows) {
        std::vector<std::string> opened;
        {
            // Rows with no dialog leave their hook unused; the scope closes at the brace before
            // the next row pushes its own.
            const DialogHookScope scope;
            push_dialog_hook([&](Window* dlg, const std::string& name) {
                opened.push_back(name);
                dialog_click(dlg, ctl::point_range::ok);
            });
            // A false first field is the chooser cancelled.
            push_chooser_answer(ChooserAnswer{false, "", 1, {}});
            run_menu_command(row.id);
        }
        // A forced repaint followed by message pumping makes the window paint, so a pixel count of
        // 0 proves nothing is drawn after the cancel.
        invalidate_window(main_window, true);
        process_pending_messages();
        EXPECT_EQ(pending_chooser_answers(), 0u) << row.id;
        EXPECT_EQ(opened, row.dialogs) << row.id;
        EXPECT_TRUE(steel_choices.shorshorov_steel.file_name.empty()) << row.id;
        EXPECT_EQ(frame.current_paint, blank_on_paint) << row.id;
        EXPECT_EQ(drawn_pixels(), 0) << row.id;
        EXPECT_TRUE(message_box_take_log().empty()) << row.id;
    }
}

TEST_F(ShorshorovCommands, AMissingSteelIsReportedOncePerCommand)
{
    // The path names a steel the atlas folder does not hold.
    push_chooser_answer(ChooserAnswer{true, shorshorov_atlas_folder() + "/Gone.301", 3, {}});
    push_dialog_hook([&](Window* dlg, const std::string&) { dialog_click(dlg, ctl::point_range::ok); });
    run_menu_command(cmd::shorshorov_structure_at_point);
    // The repaint runs the window's paint again; finding exactly one box afterwards shows the
    // missing file is not reported a second time.
    invalidate_window(main_window, true);
    process_pending_messages();
    const auto boxes = message_box_take_log();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find("Gone.301"), std::string::npos);
}

}   // namespace
