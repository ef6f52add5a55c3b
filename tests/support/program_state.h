// Tests and benchmarks: the program's state as it starts, and what a window
// reported.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lang.h"
#include "msgbox.h"

// Everything a window or a dialog reads back at its start: every scheme's
// state at its start values and scheme 2 installed as at start-up, what the
// frame hands the windows (no point or isotherm record, the xy section, the
// blank painter), every dialog's texts and records, no steel chosen in
// either atlas, the digitizer's state, the language (none: as before
// start-up has read its command line), the colour mode, the fonts, and
// message boxes turned into records (none waits for a click) with none
// recorded yet, and no dialog hook or chooser answer queued. The number of
// point workers and the main window are left as they are.
void reset_program_state(std::optional<Language> language = Language::english);

// The message boxes shown since the last call, oldest first.
std::vector<MessageBoxRecord> shown_boxes();

// The tag of a language in the names of pictures and files ("en", "ru",
// "ua", "de", "fr").
std::string language_tag(Language language);
