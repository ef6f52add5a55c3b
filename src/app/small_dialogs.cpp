// The Languages, Graphics mode, About and Caution dialogs.
#include "frame.h"

#include "captions.h"
#include "control_ids.h"
#include "lang.h"
#include "rc_parser.h"

#include <array>
#include <string>

namespace {

// Maps the current language to its radio button id; a value outside the five cases falls back to
// the English button.
int radio_of_current_language()
{
    switch (current_language()) {
    case Language::ukrainian: return ctl::languages::ukrainian;
    case Language::russian: return ctl::languages::russian;
    case Language::english: return ctl::languages::english;
    case Language::french: return ctl::languages::french;
    case Language::german: return ctl::languages::german;
    }
    return ctl::languages::english;
}

std::intptr_t languages_dialog_proc(Window* dlg, const Message& m)
{
    if (m.msg == Msg::init_dialog) {
        // Left only with OK: closing it or Escape does nothing.
        set_dialog_cancel_id(dlg, 0);
        // Checks one button in the range from the Ukrainian to the German id, so all five ids must
        // lie in that range.
        check_radio_button(dlg, ctl::languages::ukrainian, ctl::languages::german, radio_of_current_language());
        return 1;
    }
    if (m.msg != Msg::command) return 0;
    if (m.wparam() == ctl::languages::ok) {
        // Each flag takes its button's state; OK is the only command that ends this dialog.
        lang_ukrainian = is_button_checked(dlg, ctl::languages::ukrainian);
        lang_russian = is_button_checked(dlg, ctl::languages::russian);
        lang_english = is_button_checked(dlg, ctl::languages::english);
        lang_french = is_button_checked(dlg, ctl::languages::french);
        lang_german = is_button_checked(dlg, ctl::languages::german);
        end_dialog(dlg, 1);
        return 1;
    }
    return 0;
}

std::intptr_t graphicsmode_dialog_proc(Window* dlg, const Message& m)
{
    if (m.msg == Msg::init_dialog) {
        // With id_cancel as the cancel id, Escape and closing end the dialog with 0 through the
        // branch below, leaving the colour mode as it was.
        set_dialog_cancel_id(dlg, id_cancel);
        namespace mode = ctl::graphics_mode;
        check_radio_button(dlg, mode::colour, mode::black_white, colour_mode ? mode::colour : mode::black_white);
        return 1;
    }
    if (m.msg != Msg::command) return 0;
    if (m.wparam() == ctl::graphics_mode::ok) {
        // The mode is set only on OK, as 1 for colour and 0 for black and white.
        set_colour_mode(is_button_checked(dlg, ctl::graphics_mode::colour) ? 1 : 0);
        end_dialog(dlg, 1);
        return 1;
    }
    if (m.wparam() == id_cancel) {
        end_dialog(dlg, 0);
        return 1;
    }
    return 0;
}

std::intptr_t about_dialog_proc(Window* dlg, const Message& m)
{
    if (m.msg == Msg::init_dialog) {
        // Left only with OK: closing it or Escape does nothing.
        set_dialog_cancel_id(dlg, 0);
        return 1;
    }
    if (m.msg == Msg::command && m.wparam() == ctl::about::ok) {
        end_dialog(dlg, 1);
        return 1;
    }
    return 0;
}

std::intptr_t caution_dialog_proc(Window* dlg, const Message& m)
{
    if (m.msg == Msg::init_dialog) return 1;
    // OK and Cancel both end the dialog with 1, and show_caution_dialog ignores the result, so the
    // two act alike.
    if (m.msg == Msg::command && (m.wparam() == id_ok || m.wparam() == id_cancel)) {
        end_dialog(dlg, 1);
        return 1;
    }
    return 0;
}

}   // namespace

// The one template serves every language; the result is true only when the dialog ended with 1,
// which only OK does.
bool show_languages_dialog() { return dialog_box("LANGUAGES", main_window, languages_dialog_proc) == 1; }

void show_graphicsmode_dialog()
{
    // The template name is the stem plus the suffix of the set language; the result is not needed,
    // since OK has already applied the mode.
    dialog_box(std::string("GRAPHICSMODE") + language_suffix(), main_window, graphicsmode_dialog_proc);
}

void show_about_dialog()
{
    const std::array<std::pair<int*, const char*>, 5> boxes{{{&lang_english, "ABOUT_E"},
                                                             {&lang_russian, "ABOUT_RU"},
                                                             {&lang_ukrainian, "ABOUT_UA"},
                                                             {&lang_german, "ABOUT_D"},
                                                             {&lang_french, "ABOUT_F"}}};
    // Opens the template of each set flag, in this order: with no flag set nothing opens, with
    // several set their dialogs open one after another.
    for (const auto& [flag, name] : boxes)
        if (*flag) dialog_box(name, main_window, about_dialog_proc);
}

void show_caution_dialog() { dialog_box(std::string("CAUTION") + language_suffix(), main_window, caution_dialog_proc); }
