// Starting and stopping the program inside a GUI test, with every dialog
// answered by a hook instead of a user.
#pragma once

#include "app_runtime.h"
#include "captions.h"
#include "control_ids.h"
#include "dialog.h"
#include "dialog_driver.h"
#include "frame.h"
#include "heatsource.h"
#include "lang.h"
#include "menu.h"
#include "msgbox.h"
#include "program_state.h"
#include "scheme_views.h"
#include "steel_choice.h"
#include "temperature_windows.h"
#include "window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

struct StartRecord {
    std::vector<std::string> dialogs;   // template names, in the order they opened
    int checked_language = 0;   // the radio button checked when Languages opened
};

// The radio button of each language in the Languages dialog.
inline int language_radio(Language language)
{
    switch (language) {
    case Language::ukrainian: return ctl::languages::ukrainian;
    case Language::russian: return ctl::languages::russian;
    case Language::english: return ctl::languages::english;
    case Language::french: return ctl::languages::french;
    case Language::german: return ctl::languages::german;
    }
    return ctl::languages::english;
}

// Answers the start-up dialogs: chooses `choice` in Languages, OK in the
// About box and in Caution.
inline DialogHook start_up_answer(StartRecord* record, Language choice)
{
    return [record, choice](Window* dlg, const std::string& name) {
        record->dialogs.push_back(name);
        if (name == "LANGUAGES") {
            for (int id = ctl::languages::ukrainian; id <= ctl::languages::german; ++id)
                if (is_button_checked(dlg, id)) record->checked_language = id;
            dialog_click(dlg, language_radio(choice));
            dialog_click(dlg, ctl::languages::ok);
        } else if (name.rfind("ABOUT", 0) == 0) {
            dialog_click(dlg, ctl::about::ok);
        } else if (name.rfind("CAUTION", 0) == 0) {
            dialog_click(dlg, id_ok);
        }
    };
}

// The state of a fresh process, on the display whose facts `display` gives,
// with the dialogs answered by hooks.
inline void as_a_fresh_process(ScreenFacts (*display)() = screen_facts)
{
    set_dialog_test_mode(true);
    // the quit that the last program's end posted, as its loop would take it
    if (quit_posted()) run_message_loop();
    reset_program_state(std::nullopt);
    read_display_from(display);
}

// Starts the program with the command line, the state of a fresh process,
// on the display whose facts `display` gives.
inline StartRecord start_program(const std::string& line, Language choice = Language::english,
                                 ScreenFacts (*display)() = screen_facts)
{
    as_a_fresh_process(display);
    StartRecord record;
    {
        // Languages when the line names none, About, Caution when the
        // display asks for it: the hooks of those that did not open go.
        const DialogHookScope answers;
        for (int i = 0; i < 4; ++i) push_dialog_hook(start_up_answer(&record, choice));
        init_application(line);
    }
    process_pending_messages();
    return record;
}

inline void stop_program()
{
    if (main_window != nullptr) destroy_window(main_window);
    process_pending_messages();
    message_box_take_log();
}

inline bool item_grayed(int id) { return (get_menu_item_state(get_menu(main_window), id) & mf_grayed) != 0; }

// Pixels of the client area that are not white, on a grid of every 4th pixel.
inline int drawn_pixels()
{
    const Rect r = get_client_rect(main_window);
    int count = 0;
    for (int y = 0; y < r.bottom; y += 4)
        for (int x = 0; x < r.right; x += 4)
            if (window_pixel(main_window, x, y) != Rgb{255, 255, 255}) ++count;
    return count;
}

inline void run_menu_command(int id)
{
    send_message(main_window, Message{Msg::command, id});
    process_pending_messages();
}

// Chooses a steel as the user does, through the atlas's steel command
// (cmd::seyffarth_choose_steel, cmd::shorshorov_choose_steel): its chooser
// answers with the steel's file and class.
inline void choose_steel_by_command(int command, const SteelChoice& steel)
{
    push_chooser_answer(ChooserAnswer{true, steel.file_name, steel.filter_index, {}});
    run_menu_command(command);
}
