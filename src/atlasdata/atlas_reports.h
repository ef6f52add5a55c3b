// How a window shows an atlas file it could not read.
#pragma once

#include "atlas_files.h"

struct Window;

// Shows a failed read: caption "  Message!", OK button, owned by `owner`
// (nullptr: no owner, as for the steel descriptor). Nothing for a success.
void report_atlas_failure(Window* owner, const AtlasReadResult& result);
