/*
 * Puts the program's global state back to its start values and reads back the message boxes
 * recorded since.
 */
#include "program_state.h"

#include "captions.h"
#include "chemistry_dialogs.h"
#include "dialog_driver.h"
#include "digitizer_state.h"
#include "fonts.h"
#include "frame.h"
#include "heatsource.h"
#include "modelchoice.h"
#include "parameter_dialogs.h"
#include "scheme_views.h"
#include "steel_choice.h"
#include "temperature_windows.h"

void reset_program_state(std::optional<Language> language)
{
    scheme_state = {};
    current_model = {};
    set_view_override(nullptr);
    // The start scheme is installed only after the scheme state and the model are cleared, so it
    // goes onto blank values.
    install_start_scheme();
    temperature_windows = {};
    window_inputs = {};
    frame = {};
    last_dialog = {};
    forget_parameter_dialogs();
    chemistry_dialogs = {};
    data_dialog_state = {};
    steel_choices = {};
    digitizer = {};
    if (language)
        set_language(*language);
    else
        clear_language();
    set_colour_mode(1);
    init_fonts();
    // Recording is switched on first, and the log is then taken and discarded, so boxes from
    // earlier tests never reach shown_boxes.
    message_box_set_record_mode(true);
    message_box_take_log();
    forget_dialog_answers();
}

std::vector<MessageBoxRecord> shown_boxes() { return message_box_take_log(); }

std::string language_tag(Language language)
{
    switch (language) {
    case Language::english: return "en";
    case Language::russian: return "ru";
    case Language::ukrainian: return "ua";
    case Language::german: return "de";
    case Language::french: return "fr";
    }
    // Reached only by a value outside the listed enumerators, which falls back to "en".
    return "en";
}
