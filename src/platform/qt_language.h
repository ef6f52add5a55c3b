// Qt's own texts (the file, print and colour choosers, the buttons of the
// message boxes, the context menus of the edits) in the interface language.
//
//   set_language(Language::russian);
//   follow_language_in_qt();   // the choosers now speak Russian
//
// The toolkit's translation of a language is the file qtbase_<code>.qm in its
// translations folder; English needs none. Where a language's translation
// is not installed the toolkit keeps its English, without a word: those are
// texts of the toolkit, and the program's own texts are unaffected.
#pragma once

#include "lang.h"

#include <string>

// Loads the translation of the current language in place of the one before,
// unless it is already in force. The choosers and message boxes call it
// before they open, so they follow the language whatever set it last.
void follow_language_in_qt();

// Loads the translation of `language` from `folder` (the toolkit's own folder
// when empty) in place of the one before. False when the file is missing or
// unreadable; the toolkit's texts are then English.
bool use_qt_translation(Language language, const std::string& folder = {});

// The language the toolkit's own texts are in now.
Language qt_texts_language();
