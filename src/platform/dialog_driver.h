// Driving dialogs and choosers from tests, without a user.
//
//   set_dialog_test_mode(true);     // nothing may wait for a user: a modal
//                                   // dialog without a hook ends at once with
//                                   // -1, choosers without an answer cancel,
//                                   // message boxes are recorded (msgbox.h)
//   push_dialog_hook([](Window* dlg, const std::string& name) {
//       EXPECT_EQ(name, "VELOCITY_E");
//       dialog_type_text(dlg, ctl::velocity::y, "0.5");
//       dialog_click(dlg, ctl::velocity::ok);     // OK: the procedure ends the dialog
//   });
//   send_message(main_window, Message{Msg::command, cmd::cooling_rate});
//
// Each modal dialog that opens takes the next hook and runs it once it is up
// and painted, inside its own modal loop, so a hook may open further dialogs
// (which take the following hooks). A dialog still open after its hook ends
// is closed with -1, so a test never hangs. Hooks pushed while a
// DialogHookScope lives belong to it: those no dialog took are dropped when
// it ends, so a hook for a dialog that did not open answers no later one.
#pragma once

#include "canvas.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

struct Window;

using DialogHook = std::function<void(Window* dialog, const std::string& template_name)>;

void set_dialog_test_mode(bool on);
bool dialog_test_mode();
void push_dialog_hook(DialogHook hook);
std::size_t pending_dialog_hooks();

//   {
//       const DialogHookScope answers;
//       push_dialog_hook(...);   // the dialog may not open
//       run_command(...);
//   }   // an untaken hook is dropped here
class DialogHookScope {
public:
    DialogHookScope();
    ~DialogHookScope();
    DialogHookScope(const DialogHookScope&) = delete;
    DialogHookScope& operator=(const DialogHookScope&) = delete;

private:
    std::uint64_t first_;   // the number of the first hook pushed in the scope
};

// Drops every hook and chooser answer still queued: a piece of the
// program's reset (reset_program_state), which nothing else calls.
void forget_dialog_answers();

// Acting as the user.
void dialog_type_text(Window* dialog, int id, std::string_view text);   // edit or combo box
void dialog_click(Window* dialog, int id);   // as a mouse click on the control
void dialog_choose_combo_item(Window* dialog, int id, int index);
void dialog_press_enter(Window* dialog);
void dialog_press_escape(Window* dialog);
void dialog_close(Window* dialog);   // title bar / window manager
void dialog_click_at(Window* dialog, int x, int y);   // left click at a client point
// Drags a sizing border to a client area of width by height pixels; a dialog
// without one keeps its size.
void dialog_resize(Window* dialog, int width, int height);
bool dialog_is_open(const Window* dialog);

// Answers for the choosers (file, colour, print), taken in order.
struct ChooserAnswer {
    bool accept = true;
    std::string path;   // file choosers
    int filter_index = 1;   // file choosers, counted from 1
    Rgb colour{};   // colour chooser
};
void push_chooser_answer(const ChooserAnswer& answer);
std::size_t pending_chooser_answers();
// Next answer; false when none is queued (then: cancel in test mode,
// interactive otherwise).
bool take_chooser_answer(ChooserAnswer& answer);
