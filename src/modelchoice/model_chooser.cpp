// The model chooser: fourteen scheme pictures; a click installs a scheme.
#include "modelchoice.h"

#include "control_ids.h"
#include "frame_globals.h"
#include "menu.h"
#include "model.h"
#include "msgbox.h"
#include "numfmt.h"
#include "scheme_views.h"

#include <cstdio>

#include <array>

// All three hooks start out null until the frame sets them, so before that set_item writes the
// main window's menu directly and choose_scheme skips both steel calls.
ChooserMenuOps chooser_menu_ops;

namespace {

// The %d takes the refused scheme's number through cformat in choose_scheme, and pick selects the
// text of the current language.
const Text5 not_built{
    "The heat-source model %d is not available in this version of the program.\nPlease choose another model.",
    "Модель источника нагрева %d недоступна в этой версии программы.\nВыберите другую модель.",
    "Модель джерела тепла %d недоступна в цій версії програми.\nВиберіть іншу модель.",
    "Das Modell der Wärmequelle %d ist in dieser Programmversion nicht verfügbar.\nBitte wählen Sie ein anderes "
    "Modell.",
    "Le modèle de source de chaleur %d n'est pas disponible dans cette version du programme.\nChoisissez un autre "
    "modèle.",
};
// A hook set by the frame replaces the direct menu write entirely; the return keeps the item from
// being set twice. With no hook and no menu on main_window, nothing changes.
void set_item(int id, bool enabled)
{
    if (chooser_menu_ops.set_item != nullptr) {
        chooser_menu_ops.set_item(id, enabled);
        return;
    }
    if (Menu* menu = get_menu(main_window)) enable_menu_item(menu, id, enabled ? mf_enabled : mf_grayed);
}

// The windows each scheme serves: isotherm sections xy, yz, xz, the cooling
// rate and the atlas and steel-model windows; and the atlas windows of
// dependence on plate thickness, which need a plate.
struct SchemeMenuState {
    bool xy, yz, xz, cooling, steel, thickness;
};

// Schemes 7, 8 and 11 to 14 fall to the default, which grays every window. Example: scheme 4
// enables xy, cooling, steel and thickness, and grays yz and xz.
SchemeMenuState menu_state_of(int scheme)
{
    switch (scheme) {
    case 1:
    case 4:
    case 5: return {true, false, false, true, true, true};
    case 3: return {true, true, true, true, true, true};
    case 2:
    case 6:
    case 9:
    case 10: return {true, true, true, true, true, false};
    default: return {false, false, false, false, false, false};
    }
}

}   // namespace

// Built once, on the first call. Cells are 85 dialog units wide and 64 high, four to a row, and
// the last row holds only schemes 13 and 14, in the middle columns. From scheme 6 on, the picture
// names do not follow the scheme numbers (scheme 6 shows PprBmp_9).
const std::vector<ChooserCell>& chooser_cells()
{
    static const std::vector<ChooserCell> cells{
        {ctl::model_chooser::scheme_1, 1, "PprBmp_1", {1, 0, 86, 64}},
        {ctl::model_chooser::scheme_2, 2, "PprBmp_2", {86, 0, 171, 64}},
        {ctl::model_chooser::scheme_3, 3, "PprBmp_3", {171, 0, 256, 64}},
        {ctl::model_chooser::scheme_4, 4, "PprBmp_4", {256, 0, 341, 64}},
        {ctl::model_chooser::scheme_5, 5, "PprBmp_5", {1, 64, 86, 128}},
        {ctl::model_chooser::scheme_6, 6, "PprBmp_9", {86, 64, 171, 128}},
        {ctl::model_chooser::scheme_7, 7, "PprBmp_10", {171, 64, 256, 128}},
        {ctl::model_chooser::scheme_8, 8, "PprBmp_11", {256, 64, 341, 128}},
        {ctl::model_chooser::scheme_9, 9, "PprBmp_14", {1, 128, 86, 192}},
        {ctl::model_chooser::scheme_10, 10, "PprBmp_15", {86, 128, 171, 192}},
        {ctl::model_chooser::scheme_11, 11, "RomBmp_1", {171, 128, 256, 192}},
        {ctl::model_chooser::scheme_12, 12, "RomBmp_2", {256, 128, 341, 192}},
        {ctl::model_chooser::scheme_13, 13, "RomBmp_3", {86, 192, 171, 256}},
        {ctl::model_chooser::scheme_14, 14, "CompBmp", {171, 192, 256, 256}},
    };
    return cells;
}

bool choose_scheme(int n)
{
    // On a refused scheme the menu is left untouched, and false keeps the chooser open for another
    // choice.
    if (!install_scheme(n)) {
        message_box(main_window, cformat(pick(not_built), n), attention_caption(), mb_iconwarning);
        return false;
    }
    const SchemeMenuState s = menu_state_of(n);
    // Each of the four ids is set from the field named beside it, in the order of SchemeMenuState.
    set_item(10308, s.xy);
    set_item(10309, s.yz);
    set_item(10310, s.xz);
    set_item(10311, s.cooling);
    // When steel is false, the four thickness ids are not set here at all; only the gray hook, if
    // the frame installed one, changes the steel items.
    if (s.steel) {
        if (chooser_menu_ops.enable_steel_items != nullptr) chooser_menu_ops.enable_steel_items(main_window);
        for (int id : {10338, 10339, 10340, 10337}) set_item(id, s.thickness);
    } else if (chooser_menu_ops.gray_steel_items != nullptr) {
        chooser_menu_ops.gray_steel_items(main_window);
    }
    return true;
}

// Each cell starts with three empty buffers. A scheme without a caption function gets "N." on its
// first line, which has two or more characters, so draw_scheme_picture still shows it.
void paint_modul_dialog(Canvas& dc, Window* dialog)
{
    for (const ChooserCell& cell : chooser_cells()) {
        char line1[heat_text_size] = "";
        char line2[heat_text_size] = "";
        char line3[heat_text_size] = "";
        // Each scheme's own caption, whatever scheme is installed.
        if (const SchemeView* view = scheme_view(cell.scheme); view != nullptr && view->caption != nullptr)
            view->caption(line1, line2, line3);
        else
            std::snprintf(line1, sizeof line1, "%d.", cell.scheme);
        draw_scheme_picture(dc, dialog, cell.picture, line1, line2, line3, cell.rect);
    }
}

// Returns 1 when a message is handled, 0 otherwise.
std::intptr_t modul_dialog_proc(Window* dlg, const Message& m)
{
    switch (m.msg) {
    case Msg::init_dialog:
        // No Cancel: the chooser ends only by a choice.
        set_dialog_cancel_id(dlg, 0);
        return 1;
    case Msg::paint:
        // If begin_paint gives no canvas, nothing is drawn and end_paint is not called.
        if (Canvas* dc = begin_paint(dlg)) {
            paint_modul_dialog(*dc, dlg);
            end_paint(dlg);
        }
        return 0;
    case Msg::command:
        // Only a command whose wparam is a cell id is handled. A refused scheme still returns 1
        // but leaves the dialog open, and any other command returns 0.
        for (const ChooserCell& cell : chooser_cells()) {
            if (m.wparam() != cell.id) continue;
            if (choose_scheme(cell.scheme)) end_dialog(dlg, 1);
            return 1;
        }
        return 0;
    default: return 0;
    }
}

// The template name is "MODUL" with the language suffix appended, so each language opens its own
// template.
void show_modul_dialog() { dialog_box(std::string("MODUL") + language_suffix(), main_window, modul_dialog_proc); }
