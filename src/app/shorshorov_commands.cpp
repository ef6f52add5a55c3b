// The Shorshorov atlas commands.
//
// Point pattern: blank painter; forget the Seyffarth steel; ask for the
// Shorshorov steel while none is chosen; repaint; the PROPERTY dialog; on
// OK draw the window and install its paint callback.
#include "shorshorov_commands.h"

#include "commands.h"
#include "shorshorov.h"
#include "steel_choice.h"
#include "temperature_windows.h"
#include "window_pairs.h"

namespace {

struct AtlasWindow {
    void (*now)(Window*, int);
    PaintCallback on_paint;
};

// Asks for the steel while none is chosen; false when there is still none
// (the chooser cancelled before any choice, or no atlas folder to choose
// in, which the chooser has said).
bool ask_steel_if_none()
{
    if (steel_choices.shorshorov_steel.file_name.empty())
        steel_choices.shorshorov_steel = choose_shorshorov_steel(main_window);
    return !steel_choices.shorshorov_steel.file_name.empty();
}

// Dependence pattern: blank; the window's dialog; forget the Seyffarth steel
// (also when the dialog is cancelled); on OK ask for the steel while none is
// chosen, then draw.
void dependence_pattern(const AtlasWindow& w, void (*dialog)())
{
    blank_window();
    dialog();
    steel_choices.seyffarth_steel.file_name.clear();
    if (!last_dialog.dialog_accepted) return;
    if (!ask_steel_if_none()) return;
    w.now(main_window, frame.paint_print_flag);
    frame.current_paint = w.on_paint;
}

void point_pattern(const AtlasWindow& w)
{
    install_blank_painter();
    steel_choices.seyffarth_steel.file_name.clear();
    if (!ask_steel_if_none()) return;
    repaint_window();
    show_property_dialog();
    if (!last_dialog.dialog_accepted) return;
    w.now(main_window, frame.paint_print_flag);
    frame.current_paint = w.on_paint;
}

}   // namespace

// Each window's pair, and its row.
// Every Shorshorov window draws with a transparent background.
#define SHORSHOROV_WINDOW(row, name, selector)                                                                         \
    RESULT_WINDOW_PAIR(name, steel_choices.shorshorov_steel, true, selector, true)                                     \
    namespace {                                                                                                        \
    const AtlasWindow row{name##_now, name##_on_paint};                                                                \
    }

SHORSHOROV_WINDOW(structure_at_point, shorshorov_structure_at_point_window, no_selector)
SHORSHOROV_WINDOW(micrograph, shorshorov_micrograph_window, no_selector)
SHORSHOROV_WINDOW(haz_profile, shorshorov_haz_profile_window, &frame.shorshorov_haz_property)
SHORSHOROV_WINDOW(structure_vs_energy, shorshorov_structure_vs_energy_window, no_selector)
SHORSHOROV_WINDOW(properties_vs_energy, shorshorov_properties_vs_energy_window, no_selector)
SHORSHOROV_WINDOW(structure_vs_preheat, shorshorov_structure_vs_preheat_window, no_selector)
SHORSHOROV_WINDOW(properties_vs_preheat, shorshorov_properties_vs_preheat_window, no_selector)
SHORSHOROV_WINDOW(structure_vs_thickness, shorshorov_structure_vs_thickness_window, no_selector)
SHORSHOROV_WINDOW(properties_vs_thickness, shorshorov_properties_vs_thickness_window, no_selector)

#undef SHORSHOROV_WINDOW

namespace {

struct DependenceCommand {
    int id;
    const AtlasWindow* window;
    void (*dialog)();
};
const DependenceCommand dependence_commands[] = {
    {cmd::shorshorov_structure_vs_energy, &structure_vs_energy, show_seyffarthpogonenergy_dialog},
    {cmd::shorshorov_properties_vs_energy, &properties_vs_energy, show_seyffarthpogonenergy_dialog},
    {cmd::shorshorov_structure_vs_thickness, &structure_vs_thickness, show_thickness_dialog},
    {cmd::shorshorov_properties_vs_thickness, &properties_vs_thickness, show_thickness_dialog},
    {cmd::shorshorov_structure_vs_preheat, &structure_vs_preheat, show_preheat_dialog},
    {cmd::shorshorov_properties_vs_preheat, &properties_vs_preheat, show_preheat_dialog},
};
}   // namespace

bool run_shorshorov_command(int id)
{
    if (id == cmd::shorshorov_choose_steel) {
        install_blank_painter();
        steel_choices.shorshorov_steel = choose_shorshorov_steel(main_window);
        return true;
    }
    for (const DependenceCommand& c : dependence_commands) {
        if (c.id != id) continue;
        dependence_pattern(*c.window, c.dialog);
        return true;
    }
    if (id == cmd::shorshorov_micrograph) {
        point_pattern(micrograph);
        return true;
    }
    if (id == cmd::shorshorov_structure_at_point) {
        point_pattern(structure_at_point);
        return true;
    }
    if ((id >= cmd::shorshorov_haz_first && id <= cmd::shorshorov_haz_last) ||
        id == cmd::shorshorov_haz_profile_again) {
        install_blank_painter();
        if (id != cmd::shorshorov_haz_profile_again) frame.shorshorov_haz_property = id - cmd::shorshorov_haz_first;
        point_pattern(haz_profile);
        return true;
    }
    return false;
}
