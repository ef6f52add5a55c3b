// Why the system refused a file or a folder, in the program's language: the
// C library gives its reason in the language of the user's environment,
// which need not be the one the program speaks.
#pragma once

#include "lang.h"

#include <string>

// The reason for `err` (an errno value) to follow a colon, without a full
// stop: "Permission denied", "Keine Berechtigung".
std::string system_reason(int err, Language language);
std::string system_reason(int err);   // in the current language
