// The one reset the tests use: what a session changed through the program's
// own paths is back at its start, so that no test leaves a trace for the
// next.
#include "frame_test_support.h"

#include "captions.h"
#include "commands.h"
#include "control_ids.h"
#include "digitized_data.h"
#include "digitizer_state.h"
#include "sample_steels.h"
#include "steel_choice.h"

#include <string>

namespace {

TEST(ProgramReset, PutsBackWhatASessionChanged)
{
    start_program("RUS");
    ASSERT_NE(main_window, nullptr);
    choose_steel_by_command(cmd::seyffarth_choose_steel, sample_seyffarth_steel());
    choose_steel_by_command(cmd::shorshorov_choose_steel, sample_shorshorov_steel());
    push_dialog_hook([](Window* dlg, const std::string&) {
        dialog_click(dlg, ctl::graphics_mode::black_white);
        dialog_click(dlg, ctl::graphics_mode::ok);
    });
    run_menu_command(cmd::graphics_mode);
    push_dialog_hook([](Window* dlg, const std::string&) {
        dialog_type_text(dlg, ctl::velocity::y, "0.5");
        dialog_click(dlg, ctl::velocity::ok);
    });
    run_menu_command(cmd::cooling_rate);
    ASSERT_TRUE(add_label("M", 1, 2));
    ASSERT_FALSE(steel_choices.seyffarth_steel.file_name.empty());
    ASSERT_FALSE(steel_choices.shorshorov_steel.file_name.empty());
    ASSERT_EQ(colour_mode, 0);
    ASSERT_EQ(frame.current_paint, cooling_rate_window_on_paint);
    ASSERT_NE(window_inputs.current_parameters, nullptr);
    stop_program();
    // Answers queued for dialogs and choosers that never opened.
    push_dialog_hook([](Window*, const std::string&) {});
    push_chooser_answer(ChooserAnswer{true, "/tmp/none.sp0", 1, {}});

    reset_program_state();
    EXPECT_TRUE(steel_choices.seyffarth_steel.file_name.empty());
    EXPECT_TRUE(steel_choices.shorshorov_steel.file_name.empty());
    EXPECT_TRUE(steel_choices.seyffarth_steel_path.empty());   // the chooser proposes nothing
    EXPECT_EQ(colour_mode, 1);
    EXPECT_EQ(current_language(), Language::english);
    EXPECT_EQ(frame.current_paint, blank_on_paint);
    EXPECT_EQ(window_inputs.current_parameters, nullptr);
    EXPECT_TRUE(digitizer.label_table.empty());
    EXPECT_EQ(last_dialog.dialog_accepted, 0);
    EXPECT_EQ(pending_dialog_hooks(), 0u);
    EXPECT_EQ(pending_chooser_answers(), 0u);
    // The point dialog opens with its start texts again.
    std::string y;
    push_dialog_hook([&y](Window* dlg, const std::string&) {
        y = get_item_text(dlg, ctl::velocity::y);
        dialog_click(dlg, ctl::velocity::cancel);
    });
    show_velocity_dialog();
    EXPECT_EQ(y, "0.05");
}

}   // namespace
