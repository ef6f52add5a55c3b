/*
 * Shows a failed atlas read in an OK message box; a successful read shows nothing.
 */
#include "atlas_reports.h"

#include "lang.h"
#include "msgbox.h"

void report_atlas_failure(Window* owner, const AtlasReadResult& result)
{
    if (result.ok) return;
    message_box(owner, result.message, message_caption(), mb_ok);
}
