// The Seyffarth atlas commands and their result-window pairs.
#include "seyffarth_commands.h"

#include "commands.h"
#include "parameter_dialogs.h"
#include "steel_choice.h"
#include "temperature_windows.h"
#include "window_pairs.h"

// The atlas's diagrams need no point: these windows draw whatever the record.
#define SEYFFARTH_PAIR(name, transparent, selector)                                                                    \
    RESULT_WINDOW_PAIR(name, steel_choices.seyffarth_steel, transparent, selector, false)

// Each line defines the name_now and name_on_paint pair that the table below lists; the second
// argument is true only for the CCT and micrograph windows.
SEYFFARTH_PAIR(seyffarth_structure_at_point_window, false, no_selector)
SEYFFARTH_PAIR(seyffarth_structure_diagram_window, false, no_selector)
SEYFFARTH_PAIR(seyffarth_properties_at_point_window, false, no_selector)
SEYFFARTH_PAIR(seyffarth_properties_diagram_window, false, no_selector)
SEYFFARTH_PAIR(seyffarth_cct_at_point_window, true, no_selector)
SEYFFARTH_PAIR(seyffarth_cct_diagram_window, true, no_selector)
SEYFFARTH_PAIR(seyffarth_micrograph_window, true, no_selector)

#undef SEYFFARTH_PAIR

const std::vector<SeyffarthCommand>& seyffarth_commands()
{
    using namespace cmd;
    // Built once on the first call. A row whose dialog is nullptr is an Atlas diagram and goes
    // straight to the steel check; run_seyffarth_command takes the first row whose id matches.
    static const std::vector<SeyffarthCommand> table{
        {seyffarth_structure_at_point, show_properties_structure_dialog, seyffarth_structure_at_point_window_now,
         seyffarth_structure_at_point_window_on_paint},
        {atlas_structure_diagram, nullptr, seyffarth_structure_diagram_window_now,
         seyffarth_structure_diagram_window_on_paint},
        {seyffarth_properties_at_point, show_properties_mechanical_dialog, seyffarth_properties_at_point_window_now,
         seyffarth_properties_at_point_window_on_paint},
        {atlas_properties_diagram, nullptr, seyffarth_properties_diagram_window_now,
         seyffarth_properties_diagram_window_on_paint},
        {seyffarth_cct_at_point, show_property_dialog, seyffarth_cct_at_point_window_now,
         seyffarth_cct_at_point_window_on_paint},
        {atlas_cct_diagram, nullptr, seyffarth_cct_diagram_window_now, seyffarth_cct_diagram_window_on_paint},
        {seyffarth_micrograph, show_properties_structure_dialog, seyffarth_micrograph_window_now,
         seyffarth_micrograph_window_on_paint},
    };
    return table;
}

bool ensure_seyffarth_steel()
{
    // An empty file name stands for no steel, so the chooser opens only then; when it also returns
    // an empty name the result is false.
    if (steel_choices.seyffarth_steel.file_name.empty())
        steel_choices.seyffarth_steel = choose_seyffarth_steel(main_window);
    return !steel_choices.seyffarth_steel.file_name.empty();
}

// Returns true for every id it handles, also when the dialog or chooser is cancelled and nothing
// is drawn; false only for ids outside the table and the steel chooser.
bool run_seyffarth_command(int id)
{
    if (id == cmd::seyffarth_choose_steel) {
        // Asks every time; a cancelled chooser hands back the steel chosen
        // before. The Shorshorov steel stays chosen.
        blank_window();
        steel_choices.seyffarth_steel = choose_seyffarth_steel(main_window);
        return true;
    }
    for (const SeyffarthCommand& c : seyffarth_commands()) {
        if (c.id != id) continue;
        blank_window();
        if (c.dialog != nullptr) {
            c.dialog();
            // The Shorshorov steel is forgotten even when the dialog is cancelled, so the next
            // Shorshorov command asks for its steel again.
            steel_choices.shorshorov_steel.file_name.clear();
            // On Cancel the window stays as blank_window left it.
            if (!last_dialog.dialog_accepted) return true;
        } else {
            steel_choices.shorshorov_steel.file_name.clear();
        }
        // A chooser cancelled before any steel was chosen leaves nothing to
        // draw: the window stays blank rather than reporting files it never had.
        if (!ensure_seyffarth_steel()) return true;
        // Draws now, then installs the paint callback so later repaints redraw the same window.
        c.now(main_window, frame.paint_print_flag);
        frame.current_paint = c.on_paint;
        return true;
    }
    return false;
}
