#include "atlas_reports.h"

#include "msgbox.h"

void report_atlas_failure(Window* owner, const AtlasReadResult& result)
{
    if (result.ok) return;
    message_box(owner, result.message, "  Message!", mb_ok);
}
