// The Seyffarth sweep and HAZ commands.
//
// Pattern: blank; the window's dialog; forget the Shorshorov steel; on OK
// ask for the Seyffarth steel while none is chosen, draw the window and
// install its paint callback. The HAZ items set the property first; the
// property stays set when the dialog is cancelled.
#include "seyffarth_sweep_commands.h"

#include "commands.h"
#include "parameter_dialogs.h"
#include "seyffarth_commands.h"
#include "seyffarth_sweeps.h"
#include "steel_choice.h"
#include "temperature_windows.h"
#include "window_pairs.h"

#define SEYFFARTH_PAIR(name, transparent, selector)                                                                    \
    RESULT_WINDOW_PAIR(name, steel_choices.seyffarth_steel, transparent, selector, true)

SEYFFARTH_PAIR(seyffarth_structure_vs_energy_window, true, no_selector)
SEYFFARTH_PAIR(seyffarth_properties_vs_energy_window, true, no_selector)
SEYFFARTH_PAIR(seyffarth_structure_vs_preheat_window, true, no_selector)
SEYFFARTH_PAIR(seyffarth_properties_vs_preheat_window, true, no_selector)
SEYFFARTH_PAIR(seyffarth_structure_vs_thickness_window, true, no_selector)
SEYFFARTH_PAIR(seyffarth_properties_vs_thickness_window, true, no_selector)
SEYFFARTH_PAIR(seyffarth_haz_profile_window, false, &frame.seyffarth_haz_property)

#undef SEYFFARTH_PAIR

namespace {

struct SweepCommand {
    int id;
    void (*dialog)();
    void (*now)(Window*, int);
    PaintCallback on_paint;
};

const SweepCommand sweep_commands[] = {
    {cmd::seyffarth_structure_vs_energy, show_seyffarthpogonenergy_dialog, seyffarth_structure_vs_energy_window_now,
     seyffarth_structure_vs_energy_window_on_paint},
    {cmd::seyffarth_properties_vs_energy, show_seyffarthpogonenergy_dialog, seyffarth_properties_vs_energy_window_now,
     seyffarth_properties_vs_energy_window_on_paint},
    {cmd::seyffarth_structure_vs_preheat, show_preheat_dialog, seyffarth_structure_vs_preheat_window_now,
     seyffarth_structure_vs_preheat_window_on_paint},
    {cmd::seyffarth_properties_vs_preheat, show_preheat_dialog, seyffarth_properties_vs_preheat_window_now,
     seyffarth_properties_vs_preheat_window_on_paint},
    {cmd::seyffarth_structure_vs_thickness, show_thickness_dialog, seyffarth_structure_vs_thickness_window_now,
     seyffarth_structure_vs_thickness_window_on_paint},
    {cmd::seyffarth_properties_vs_thickness, show_thickness_dialog, seyffarth_properties_vs_thickness_window_now,
     seyffarth_properties_vs_thickness_window_on_paint},
    {cmd::seyffarth_haz_profile_again, show_properties_haz_dialog, seyffarth_haz_profile_window_now,
     seyffarth_haz_profile_window_on_paint},
};

void run_pattern(const SweepCommand& c)
{
    blank_window();
    c.dialog();
    steel_choices.shorshorov_steel.file_name.clear();
    if (!last_dialog.dialog_accepted) return;
    // A chooser cancelled before any steel was chosen leaves nothing to draw.
    if (!ensure_seyffarth_steel()) return;
    c.now(main_window, frame.paint_print_flag);
    frame.current_paint = c.on_paint;
}

}   // namespace

bool run_seyffarth_sweep_command(int id)
{
    if (id >= cmd::seyffarth_haz_first && id <= cmd::seyffarth_haz_last) {
        // The property is chosen before the dialog and stays chosen.
        frame.seyffarth_haz_property = id - cmd::seyffarth_haz_first;
        id = cmd::seyffarth_haz_profile_again;
    }
    for (const SweepCommand& c : sweep_commands) {
        if (c.id != id) continue;
        run_pattern(c);
        return true;
    }
    return false;
}
