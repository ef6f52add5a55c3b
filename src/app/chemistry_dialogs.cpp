// Composition and element-choice dialogs of the steel models.
#include "chemistry_dialogs.h"

#include "control_ids.h"
#include "frame.h"
#include "msgbox.h"
#include "numfmt.h"
#include "value_texts.h"

#include <cmath>

ChemistryDialogState chemistry_dialogs;

namespace {

constexpr int C = el_c, Si = el_si, Mn = el_mn, P = el_p, S = el_s, Cu = el_cu, Cr = el_cr, Ni = el_ni, Mo = el_mo,
              Nb = el_nb, Ti = el_ti, Al = el_al, V = el_v, W = el_w;

const std::vector<ChemistryBox> kasatkin_boxes{
    {ctl::kasatkin_chemistry::c, C, "C %", 0.4, 0.02, 21, "%lg", "0.09"},
    {ctl::kasatkin_chemistry::mn, Mn, "Mn %", 2.0, 0.1, 21, "%3.3lf", "1.34"},
    {ctl::kasatkin_chemistry::si, Si, "Si %", 0.8, 0.04, 21, "%3.3lf", "0.54"},
    {ctl::kasatkin_chemistry::cr, Cr, "Cr %", 2.0, 0.1, 21, "%3.3lf", "0.96"},
    {ctl::kasatkin_chemistry::mo, Mo, "Mo %", 1.0, 0.05, 21, "%3.3lf", "0"},
    {ctl::kasatkin_chemistry::ni, Ni, "Ni %", 1.5, 0.075, 21, "%3.3lf", "0.44"},
    {ctl::kasatkin_chemistry::v, V, "V %", 0.3, 0.015, 21, "%3.3lf", "0"},
    {ctl::kasatkin_chemistry::ti, Ti, "Ti %", 0.06, 0.003, 21, "%3.3lf", "0"},
    {ctl::kasatkin_chemistry::al, Al, "Al %", 0.06, 0.003, 21, "%3.3lf", "0"},
    {ctl::kasatkin_chemistry::nb, Nb, "Nb %", 0.1, 0.005, 21, "%3.3lf", "0"},
    {ctl::kasatkin_chemistry::w, W, "W %", 0.5, 0.025, 21, "%3.3lf", "0"},
    {ctl::kasatkin_chemistry::cu, Cu, "Cu %", 0.5, 0.025, 21, "%3.3lf", "0.32"},
};

// Each list runs over the Ion model's range of its element, from the
// maximum down to the minimum in twenty steps.
const std::vector<ChemistryBox> ion_boxes{
    {ctl::ion_chemistry::c, C, "C %", 0.18, 0.004},    {ctl::ion_chemistry::si, Si, "Si %", 0.53, 0.026},
    {ctl::ion_chemistry::mn, Mn, "Mn %", 1.4, 0.0495}, {ctl::ion_chemistry::p, P, "P %", 0.029, 0.00105},
    {ctl::ion_chemistry::s, S, "S%", 0.043, 0.0018},   {ctl::ion_chemistry::cr, Cr, "Cr %", 0.07, 0.0025},
    {ctl::ion_chemistry::ni, Ni, "Ni %", 0.06, 0.002}, {ctl::ion_chemistry::cu, Cu, "Cu%", 0.21, 0.0075},
};

const std::vector<int> kasatkin_choice_buttons{
    ctl::kasatkin_choice::c,  ctl::kasatkin_choice::mn, ctl::kasatkin_choice::si, ctl::kasatkin_choice::cr,
    ctl::kasatkin_choice::mo, ctl::kasatkin_choice::ni, ctl::kasatkin_choice::v,  ctl::kasatkin_choice::ti,
    ctl::kasatkin_choice::al, ctl::kasatkin_choice::nb, ctl::kasatkin_choice::w,  ctl::kasatkin_choice::cu};
const std::vector<int> ion_choice_buttons{ctl::ion_choice::c,  ctl::ion_choice::si, ctl::ion_choice::mn,
                                          ctl::ion_choice::p,  ctl::ion_choice::s,  ctl::ion_choice::cr,
                                          ctl::ion_choice::ni, ctl::ion_choice::cu};

void fill_list(Window* dlg, const ChemistryBox& box)
{
    combo_reset(dlg, box.id);
    for (const std::string& text : chemistry_box_list(box)) combo_add_string(dlg, box.id, text);
}

// Reads the texts of the boxes whole; a text that is not a number, or a
// content beyond 0 to 100 %, is refused with a message naming the box, and
// the dialog stays open. Returns true when every value was stored.
bool read_composition(Window* dlg, const std::vector<ChemistryBox>& boxes, std::vector<std::string>& texts)
{
    std::vector<ValueField> fields;
    texts.clear();
    for (const ChemistryBox& box : boxes) {
        fields.push_back({box.id, Text5{box.label, box.label, box.label, box.label, box.label}, Quantity::content});
        texts.push_back(get_item_text(dlg, box.id));
    }
    std::vector<double> values(boxes.size(), 0.0);
    int failed = 0;
    const std::string message = read_values(texts, fields, {}, values.data(), &failed);
    if (!message.empty()) {
        message_box(dlg, message, attention_caption(), mb_iconwarning);
        set_item_focus(dlg, boxes[static_cast<std::size_t>(failed)].id);
        return false;
    }
    for (std::size_t i = 0; i < boxes.size(); ++i) chemistry_dialogs.chemistry_input[boxes[i].element] = values[i];
    return true;
}

std::intptr_t chemistry_dialog_proc(Window* dlg, const Message& m)
{
    if (m.msg == Msg::init_dialog) {
        set_dialog_cancel_id(dlg, 0);   // OK only: closing by the title bar does nothing
        for (std::size_t i = 0; i < kasatkin_boxes.size(); ++i) {
            const ChemistryBox& box = kasatkin_boxes[i];
            fill_list(dlg, box);
            // A value typed at the last OK that is not in the list is offered
            // again, below the default.
            if (!chemistry_dialogs.chemistry_first_opening && i < chemistry_dialogs.saved_texts.size() &&
                combo_find_string_exact(dlg, box.id, chemistry_dialogs.saved_texts[i]) < 0)
                combo_insert_string(dlg, box.id, 0, chemistry_dialogs.saved_texts[i]);
            combo_insert_string(dlg, box.id, 0, box.default_text);
            combo_set_cur_sel(dlg, box.id, 0);
        }
        chemistry_dialogs.chemistry_first_opening = 0;
        return 1;
    }
    if (m.msg == Msg::command && m.wparam() == id_ok) {
        std::vector<std::string> texts;
        if (!read_composition(dlg, kasatkin_boxes, texts)) return 1;
        chemistry_dialogs.saved_texts = std::move(texts);
        last_dialog.dialog_accepted = 1;
        end_dialog(dlg, 1);
        return 1;
    }
    return 0;
}

std::intptr_t chemistryion_dialog_proc(Window* dlg, const Message& m)
{
    if (m.msg == Msg::init_dialog) {
        set_dialog_cancel_id(dlg, 0);
        for (const ChemistryBox& box : ion_boxes) {
            fill_list(dlg, box);
            combo_set_cur_sel(dlg, box.id, 0);
        }
        return 1;
    }
    if (m.msg == Msg::command && m.wparam() == id_ok) {
        // The text shown is the selected entry, or what the user typed over
        // it; both are read whole.
        std::vector<std::string> texts;
        if (!read_composition(dlg, ion_boxes, texts)) return 1;
        last_dialog.dialog_accepted = 1;
        end_dialog(dlg, 1);
        return 1;
    }
    return 0;
}

// The element choices: the button of the current index is selected at
// opening; OK stores the index of the selected button.
struct ChoiceDialog {
    const std::vector<int>* buttons;
    int* variable;
    bool sets_accepted;
};
const ChoiceDialog* open_choice = nullptr;

std::intptr_t choice_dialog_proc(Window* dlg, const Message& m)
{
    if (open_choice == nullptr) return 0;
    const std::vector<int>& buttons = *open_choice->buttons;
    if (m.msg == Msg::init_dialog) {
        set_dialog_cancel_id(dlg, 0);
        const int index = *open_choice->variable;
        if (index >= 0 && static_cast<std::size_t>(index) < buttons.size())
            check_button(dlg, buttons[static_cast<std::size_t>(index)], true);
        return 1;
    }
    if (m.msg == Msg::command && m.wparam() == id_ok) {
        if (open_choice->sets_accepted) last_dialog.dialog_accepted = 1;
        for (std::size_t i = 0; i < buttons.size(); ++i)
            if (is_button_checked(dlg, buttons[i])) *open_choice->variable = static_cast<int>(i);
        end_dialog(dlg, 1);
        return 1;
    }
    return 0;
}

void run_choice(const char* stem, const ChoiceDialog& choice)
{
    const ChoiceDialog* outer = open_choice;
    open_choice = &choice;
    dialog_box(localized_template(stem), main_window, choice_dialog_proc);
    open_choice = outer;
}

}   // namespace

const std::vector<ChemistryBox>& chemistry_boxes() { return kasatkin_boxes; }

const std::vector<ChemistryBox>& chemistryion_boxes() { return ion_boxes; }

std::vector<std::string> chemistry_box_list(const ChemistryBox& box)
{
    std::vector<std::string> list;
    double value = box.start;
    for (int i = 0; i < box.entries; ++i) {
        // The repeated subtraction leaves a few 1e-17 where the list reaches
        // zero; the list shows the 0 it means.
        list.push_back(cformat(box.format, std::fabs(value) < box.step * 1e-9 ? 0.0 : value));
        value = std::fabs(value - box.step);
    }
    return list;
}

void show_chemistry_dialog() { dialog_box(localized_template("CHEMISTRY"), main_window, chemistry_dialog_proc); }

void show_chemistryion_dialog()
{
    dialog_box(localized_template("CHEMISTRYION"), main_window, chemistryion_dialog_proc);
}

void show_chemistrychoice_dialog()
{
    static const ChoiceDialog choice{&kasatkin_choice_buttons, &frame.kasatkin_varied_element, true};
    run_choice("CHEMISTRYCHOICE", choice);
}

void show_ionchoice_dialog()
{
    // The Ion choice leaves dialog_accepted as the composition dialog left it.
    static const ChoiceDialog choice{&ion_choice_buttons, &frame.ion_varied_element, false};
    run_choice("IONCHOICE", choice);
}
