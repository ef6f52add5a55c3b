// The steel-model commands and their result-window pairs.
#include "steel_commands.h"

#include "commands.h"
#include "ion_windows.h"
#include "kasatkin_windows.h"
#include "parameter_dialogs.h"
#include "temperature_windows.h"
#include "window_pairs.h"

// The routine takes the composition as it is now.
#define STEEL_PAIR(name, transparent, selector)                                                                        \
    RESULT_WINDOW_PAIR(name, chemistry_dialogs.chemistry_input, transparent, selector, true)

// Each pair defines name_now and name_on_paint over the current composition with needs_point set,
// so name_now draws nothing while window_inputs.current_parameters is null. Only the
// structure-at-point window draws transparent. The two chemistry windows pass the address of their
// varied-element field, so the value read is the one at draw time; every other row passes
// no_selector, which reads as 0.
STEEL_PAIR(kasatkin_structure_at_point_window, true, no_selector)
STEEL_PAIR(kasatkin_properties_at_point_window, false, no_selector)
STEEL_PAIR(kasatkin_structure_vs_energy_window, false, no_selector)
STEEL_PAIR(kasatkin_properties_vs_energy_window, false, no_selector)
STEEL_PAIR(kasatkin_structure_vs_chemistry_window, false, &frame.kasatkin_varied_element)
STEEL_PAIR(kasatkin_properties_vs_chemistry_window, false, &frame.kasatkin_varied_element)
STEEL_PAIR(kasatkin_structure_vs_preheat_window, false, no_selector)
STEEL_PAIR(kasatkin_properties_vs_preheat_window, false, no_selector)
STEEL_PAIR(kasatkin_structure_vs_thickness_window, false, no_selector)
STEEL_PAIR(kasatkin_properties_vs_thickness_window, false, no_selector)
STEEL_PAIR(ion_hardness_at_point_window, false, no_selector)
STEEL_PAIR(ion_hardness_vs_chemistry_window, false, &frame.ion_varied_element)
STEEL_PAIR(ion_hardness_vs_energy_window, false, no_selector)
STEEL_PAIR(ion_hardness_vs_thickness_window, false, no_selector)
STEEL_PAIR(ion_hardness_vs_preheat_window, false, no_selector)

#undef STEEL_PAIR

const std::vector<SteelCommand>& steel_commands()
{
    using namespace cmd;
    // The composition dialog of the ten kasatkin rows; i below serves the five ion rows.
    auto k = show_chemistry_dialog;
    auto i = show_chemistryion_dialog;
    // Built once, on the first call. Each row reads: command id, composition dialog, further
    // dialogs, immediate draw, paint callback. In the vs-chemistry rows the element-choice dialog
    // comes before the velocity dialog, so the velocity dialog's answer is the one that decides.
    static const std::vector<SteelCommand> table{
        {kasatkin_structure_at_point,
         k,
         {show_velocity_dialog},
         kasatkin_structure_at_point_window_now,
         kasatkin_structure_at_point_window_on_paint},
        {kasatkin_properties_at_point,
         k,
         {show_velocity_dialog},
         kasatkin_properties_at_point_window_now,
         kasatkin_properties_at_point_window_on_paint},
        {kasatkin_structure_vs_energy,
         k,
         {show_seyffarthpogonenergy_dialog},
         kasatkin_structure_vs_energy_window_now,
         kasatkin_structure_vs_energy_window_on_paint},
        {kasatkin_properties_vs_energy,
         k,
         {show_seyffarthpogonenergy_dialog},
         kasatkin_properties_vs_energy_window_now,
         kasatkin_properties_vs_energy_window_on_paint},
        {kasatkin_structure_vs_chemistry,
         k,
         {show_chemistrychoice_dialog, show_velocity_dialog},
         kasatkin_structure_vs_chemistry_window_now,
         kasatkin_structure_vs_chemistry_window_on_paint},
        {kasatkin_properties_vs_chemistry,
         k,
         {show_chemistrychoice_dialog, show_velocity_dialog},
         kasatkin_properties_vs_chemistry_window_now,
         kasatkin_properties_vs_chemistry_window_on_paint},
        {kasatkin_structure_vs_thickness,
         k,
         {show_thickness_dialog},
         kasatkin_structure_vs_thickness_window_now,
         kasatkin_structure_vs_thickness_window_on_paint},
        {kasatkin_properties_vs_thickness,
         k,
         {show_thickness_dialog},
         kasatkin_properties_vs_thickness_window_now,
         kasatkin_properties_vs_thickness_window_on_paint},
        {kasatkin_structure_vs_preheat,
         k,
         {show_preheat_dialog},
         kasatkin_structure_vs_preheat_window_now,
         kasatkin_structure_vs_preheat_window_on_paint},
        {kasatkin_properties_vs_preheat,
         k,
         {show_preheat_dialog},
         kasatkin_properties_vs_preheat_window_now,
         kasatkin_properties_vs_preheat_window_on_paint},
        {ion_hardness_at_point,
         i,
         {show_velocity_dialog},
         ion_hardness_at_point_window_now,
         ion_hardness_at_point_window_on_paint},
        {ion_hardness_vs_energy,
         i,
         {show_seyffarthpogonenergy_dialog},
         ion_hardness_vs_energy_window_now,
         ion_hardness_vs_energy_window_on_paint},
        {ion_hardness_vs_chemistry,
         i,
         {show_ionchoice_dialog, show_velocity_dialog},
         ion_hardness_vs_chemistry_window_now,
         ion_hardness_vs_chemistry_window_on_paint},
        {ion_hardness_vs_thickness,
         i,
         {show_thickness_dialog},
         ion_hardness_vs_thickness_window_now,
         ion_hardness_vs_thickness_window_on_paint},
        {ion_hardness_vs_preheat,
         i,
         {show_preheat_dialog},
         ion_hardness_vs_preheat_window_now,
         ion_hardness_vs_preheat_window_on_paint},
    };
    // A reference to the static table, valid for the rest of the program.
    return table;
}

bool run_steel_command(int id)
{
    // A linear search over the fifteen rows; the first row whose id matches runs.
    for (const SteelCommand& c : steel_commands()) {
        if (c.id != id) continue;
        // Blank; the composition dialog and the further dialogs in order;
        // repaint; only the last dialog's OK draws the window.
        blank_window();
        // Every dialog of the row runs, even after an earlier one ended with Cancel; only
        // last_dialog.dialog_accepted, as the final dialog left it, is tested below.
        c.composition_dialog();
        for (void (*dialog)() : c.dialogs) dialog();
        // Comes before the accept test, so a cancelled command still has its window repainted once
        // its dialogs are closed.
        repaint_window();
        // On Cancel the result is still true, since the id was handled; no draw runs and
        // current_paint is not set here.
        if (!last_dialog.dialog_accepted) return true;
        // Computes and draws once, keeping the result in frame.kept_window.
        c.now(main_window, frame.paint_print_flag);
        // Set after the immediate draw, so later repaints find frame.kept_window filled and draw
        // it without computing again.
        frame.current_paint = c.on_paint;
        return true;
    }
    // False tells the caller this id is not a steel-model command.
    return false;
}
