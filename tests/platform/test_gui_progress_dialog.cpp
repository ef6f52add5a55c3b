// The progress window on a real (offscreen) main window: created, advanced
// by steps of 5, its texts drawn at once, and its closing repainting the
// main window in full.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app_runtime.h"
#include "control_ids.h"
#include "dialog.h"
#include "lang.h"
#include "msgbox.h"
#include "progress_dialog.h"
#include "recording_canvas.h"
#include "window.h"

namespace {

// Counts the paint messages the owner receives; each test that checks it first processes pending
// messages and sets it to zero, so only the repaints caused by the step under test are counted.
int paints = 0;

// The owner's procedure counts each paint and pairs begin_paint with end_paint; it answers every
// message with 0.
std::intptr_t owner_proc(Window* window, const Message& message)
{
    if (message.msg == Msg::paint) {
        ++paints;
        begin_paint(window);
        end_paint(window);
    }
    return 0;
}

// Each test gets a new 800 by 600 owner that is shown, has its pending messages handled and is
// handed to the progress window. TearDown closes a window still open, detaches and destroys the
// owner, and fails the test if any message box was recorded.
class ProgressDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        message_box_set_record_mode(true);
        // SetUp runs once per test, but the class is registered only once per process.
        static bool registered = false;
        if (!registered) {
            WindowClass c;
            c.name = "PROGRESS_TEST_OWNER";
            c.proc = owner_proc;
            ASSERT_TRUE(register_window_class(c));
            registered = true;
        }
        owner_ = create_window("PROGRESS_TEST_OWNER", "owner", 0, 0, 800, 600);
        ASSERT_NE(owner_, nullptr);
        show_window(owner_);
        process_pending_messages();
        set_progress_dialog_owner(owner_);
    }
    void TearDown() override
    {
        // -2 closes the progress window; it is sent only while the state says open.
        if (progress_dialog_state().open) update_progress_dialog(-2);
        set_progress_dialog_owner(nullptr);
        destroy_window(owner_);
        process_pending_messages();
        EXPECT_TRUE(message_box_take_log().empty());
    }
    Window* owner_ = nullptr;
};

TEST_F(ProgressDialog, OpensWithAnEmptyBarAndTheProgressTemplate)
{
    update_progress_dialog(-1);
    Window* dialog = progress_dialog_window();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(is_window(dialog));
    EXPECT_EQ(dialog_template_name(dialog), "PROGRESS_E");
    EXPECT_EQ(get_window_title(dialog), "   Progress");
    EXPECT_EQ(progress_get_pos(dialog, ctl::progress::bar), 0);
    EXPECT_TRUE(progress_dialog_state().open);
    EXPECT_EQ(progress_dialog_state().percent, 0);
}

TEST_F(ProgressDialog, FiftyStepsFillTheBarAfterTwentyWhileThePercentageCountsOn)
{
    update_progress_dialog(-1);
    Window* dialog = progress_dialog_window();
    ASSERT_NE(dialog, nullptr);
    // Twenty calls with the values 10, 12, …, 48 bring the bar to 100, that is 5 per call whatever
    // the value. The next 31 calls, up to 110, leave the bar at 100, while percent keeps the last
    // value passed.
    for (int i = 0; i < 20; ++i) update_progress_dialog(10 + 2 * i);
    EXPECT_EQ(progress_get_pos(dialog, ctl::progress::bar), 100);
    for (int i = 20; i < 51; ++i) update_progress_dialog(10 + 2 * i);
    EXPECT_EQ(progress_get_pos(dialog, ctl::progress::bar), 100);
    EXPECT_EQ(progress_dialog_state().percent, 110);
    EXPECT_EQ(progress_dialog_state().bar, 100);
    // The picture is kept for inspection; only the success of the save is checked.
    const auto folder = std::filesystem::path(VELMARIN_TEST_OUTPUT_DIR) / "windows";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(save_window_screenshot(dialog, (folder / "progress_dialog.png").string()));
}

TEST_F(ProgressDialog, TextsAreDrawnAtOnceWithoutAMessageLoop)
{
    update_progress_dialog(-1);
    // No messages are processed between opening and checking: the texts must already be drawn when
    // the pixel is read.
    update_progress_dialog(40);
    Window* dialog = progress_dialog_window();
    ASSERT_NE(dialog, nullptr);
    // The grey band behind "Wait please..." at (55, 10).
    EXPECT_EQ(window_pixel(dialog, 56, 11), (Rgb{194, 194, 194}));
}

// The window speaks the language in force: its title and its lines.
TEST_F(ProgressDialog, SpeaksTheLanguageInForce)
{
    // The title is compared with its leading spaces, and the lines are compared with the first
    // three texts drawn, in order.
    struct Row {
        Language language;
        const char* name;
        const char* title;
        const char* lines[3];
    };
    const Row rows[] = {
        {Language::english,
         "PROGRESS_E",
         "   Progress",
         {"Wait please...", "Parameters of thermal cyclys", " are being calculated."}},
        {Language::russian,
         "PROGRESS_RU",
         "   Выполнение",
         {"Подождите...", "Параметры термоцикла", " рассчитываются."}},
        {Language::german,
         "PROGRESS_D",
         "   Fortschritt",
         {"Bitte warten...", "Die Parameter des Zyklus", " werden berechnet."}},
    };
    for (const Row& r : rows) {
        set_language(r.language);
        update_progress_dialog(-1);
        Window* dialog = progress_dialog_window();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog_template_name(dialog), r.name);
        EXPECT_EQ(get_window_title(dialog), r.title);
        RecordingCanvas dc;
        // The dialog's painting is replayed on a recording canvas. Texts after the first three are
        // not compared.
        paint_window_on(dialog, dc);
        ASSERT_GE(dc.texts.size(), 3u) << r.name;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(dc.texts[static_cast<std::size_t>(i)].text, r.lines[i]) << r.name;
        // Each round closes its window, so the next -1 opens a new one from the next language's
        // template.
        update_progress_dialog(-2);
    }
    set_language(Language::english);
}

TEST_F(ProgressDialog, ClosingRepaintsTheOwnerInFullOnce)
{
    // Opening and the first step are drained before paints is zeroed, so the one paint expected
    // comes from closing alone.
    update_progress_dialog(-1);
    update_progress_dialog(5);
    process_pending_messages();
    paints = 0;
    update_progress_dialog(-2);
    EXPECT_EQ(progress_dialog_window(), nullptr);
    EXPECT_FALSE(progress_dialog_state().open);
    process_pending_messages();
    EXPECT_EQ(paints, 1);
}

TEST_F(ProgressDialog, AdvancingOrClosingWithoutAWindowDoesNothing)
{
    // Without a -1 first, neither a step nor a close may create a window.
    update_progress_dialog(30);
    update_progress_dialog(-2);
    EXPECT_EQ(progress_dialog_window(), nullptr);
    EXPECT_FALSE(progress_dialog_state().open);
    process_pending_messages();
    paints = 0;
    // A second close, with nothing open, must post no repaint.
    update_progress_dialog(-2);
    process_pending_messages();
    EXPECT_EQ(paints, 0);
}

TEST_F(ProgressDialog, WithoutAnOwnerOnlyTheStateIsKept)
{
    // Without an owner no window is made, yet open and bar still follow the calls: one step after
    // -1 gives a bar of 5.
    set_progress_dialog_owner(nullptr);
    update_progress_dialog(-1);
    update_progress_dialog(5);
    EXPECT_EQ(progress_dialog_window(), nullptr);
    EXPECT_TRUE(progress_dialog_state().open);
    EXPECT_EQ(progress_dialog_state().bar, 5);
    update_progress_dialog(-2);
    EXPECT_FALSE(progress_dialog_state().open);
}

// A long computation: the window opens once the delay has passed, the bar
// and the percentage follow the points done in steps of 5 %, and closing
// leaves the owner as drawn, since the windows that use it draw their result
// themselves as soon as it is computed.
TEST_F(ProgressDialog, LongWorkOpensAfterItsDelayAndClosesWithoutRepainting)
{
    // With a delay of 0 the window opens at the first point.
    set_long_work_delay(0);
    {
        // With 50 points, advance(1) is 2 %, below the first step of 5, so the bar stays at 0.
        // advance(13) is 26 %, which is taken down to 25. advance(50) is 100. Leaving the block
        // closes the window.
        LongWorkProgress work(50);
        EXPECT_FALSE(progress_dialog_state().open);   // nothing before the first point
        work.advance(1);
        Window* dialog = progress_dialog_window();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(progress_get_pos(dialog, ctl::progress::bar), 0);   // 2 % is not yet a step
        work.advance(13);
        EXPECT_EQ(progress_dialog_state().percent, 25);
        EXPECT_EQ(progress_get_pos(dialog, ctl::progress::bar), 25);
        work.advance(50);
        EXPECT_EQ(progress_dialog_state().percent, 100);
        EXPECT_EQ(progress_get_pos(dialog, ctl::progress::bar), 100);
        process_pending_messages();
        paints = 0;
    }
    EXPECT_EQ(progress_dialog_window(), nullptr);
    EXPECT_FALSE(progress_dialog_state().open);
    process_pending_messages();
    EXPECT_EQ(paints, 0);
    // The delay is set back to 0.5 so the following tests do not run with zero.
    set_long_work_delay(0.5);
}

TEST_F(ProgressDialog, WorkDoneWithinTheDelayShowsNothing)
{
    // The delay is too long to pass, so all ten points finish before any window could open.
    set_long_work_delay(1e9);
    {
        LongWorkProgress work(10);
        for (int i = 1; i <= 10; ++i) work.advance(i);
        EXPECT_FALSE(progress_dialog_state().open);
    }
    EXPECT_EQ(progress_dialog_window(), nullptr);
    set_long_work_delay(0.5);
}

}   // namespace
