#include "digitizer_inputs.h"

#include "atlas_files.h"
#include "colour.h"
#include "control_ids.h"
#include "dialog.h"
#include "digitized_data.h"
#include "digitizer_dialog.h"
#include "digitizer_state.h"
#include "frame_globals.h"
#include "lang.h"
#include "msgbox.h"
#include "numfmt.h"
#include "window.h"

#include <filesystem>
#include <vector>

namespace {

// A label keeps the five characters (letters, not bytes) of its slot: the
// label file holds short words. Numeric fields are kept whole: a number cut
// to a slot would reopen as another value than the one used.
constexpr std::size_t txt_slot = 5;

// txt2 slots belong to these edits, in slot order (bainite, ferrite, pearlite, HV).
constexpr std::array<int, 4> txt2_edits{ctl::structure_point::bainite, ctl::structure_point::ferrite,
                                        ctl::structure_point::pearlite, ctl::structure_point::hardness};
constexpr std::array<int, 4> axis_edits{ctl::axes::x_left, ctl::axes::x_right, ctl::axes::y_bottom, ctl::axes::y_top};

// Reads every numeric edit whole in the C locale. A text that is not a
// finite number is reported, naming its field, and the dialog stays open.
bool read_numbers(Window* dlg, const int* edits, const char* const* fields, std::size_t n, double* values,
                  std::string* texts)
{
    std::vector<std::string> typed(n);
    std::vector<double> read(n);
    for (std::size_t i = 0; i < n; ++i) {
        typed[i] = get_item_text(dlg, edits[i]);
        if (!parse_double(typed[i], read[i])) {
            message_box(
                dlg,
                cformat(pick(Text5{"\"%s\" is not a number: %s", "\"%s\" — не число: %s", "\"%s\" — не число: %s",
                                   "\"%s\" ist keine Zahl: %s", "\"%s\" n'est pas un nombre : %s"}),
                        typed[i].c_str(), fields[i]),
                message_caption(), mb_iconerror);
            return false;
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (values) values[i] = read[i];
        texts[i] = typed[i];
    }
    return true;
}

const Rgb input_background{194, 194, 194};

bool paint_background(Window* dlg)
{
    Canvas* dc = begin_paint(dlg);
    if (dc) dc->set_background_color(input_background);
    end_paint(dlg);
    return true;
}

// The hardest constituents of steels, the carbides of tool steels, reach
// about 2800 HV; a hardness typed for a structure point or a curve lies
// above 0 and at most here.
constexpr double structure_hardness_max = 3000;

// Why a typed hardness is none, empty when it is one.
std::string structure_hardness_refusal(double hv)
{
    if (hv > 0 && hv <= structure_hardness_max) return {};
    return cformat(pick(Text5{"HV = %g: a hardness lies above 0 HV and at most %g HV; no constituent of a steel, "
                              "its carbides included, is harder.",
                              "HV = %g: твёрдость лежит выше 0 HV и не более %g HV; ни одна составляющая стали, "
                              "включая карбиды, не твёрже.",
                              "HV = %g: твердість лежить вище 0 HV і не більше %g HV; жодна складова сталі, "
                              "разом із карбідами, не твердіша.",
                              "HV = %g: eine Härte liegt über 0 HV und höchstens bei %g HV; kein Gefügebestandteil "
                              "eines Stahls, Karbide eingeschlossen, ist härter.",
                              "HV = %g : une dureté est supérieure à 0 HV et d'au plus %g HV ; aucun constituant "
                              "d'un acier, carbures compris, n'est plus dur."}),
                   hv, structure_hardness_max);
}

std::intptr_t vickershardness_dialog_proc(Window* dlg, const Message& m)
{
    switch (m.msg) {
    case Msg::init_dialog:
        set_item_text(dlg, ctl::vickers_hardness::hardness, digitizer.vickershardness_text);
        return 1;
    case Msg::paint: return paint_background(dlg);
    case Msg::command:
        if (m.wparam() == ctl::vickers_hardness::ok) {
            static constexpr int edits[] = {ctl::vickers_hardness::hardness};
            static constexpr const char* fields[] = {"HV"};
            double hardness = 0;
            std::string text;
            if (!read_numbers(dlg, edits, fields, 1, &hardness, &text)) return 1;
            // A curve without a hardness has its own button; a number typed
            // here is the curve's hardness, so it must be one.
            if (const std::string why = structure_hardness_refusal(hardness); !why.empty()) {
                message_box(dlg, why, message_caption(), mb_iconerror);
                return 1;
            }
            digitizer.curve_hardness = hardness;
            digitizer.vickershardness_text = text;
            last_dialog.dialog_accepted = 1;
            end_dialog(dlg, 1);
            return 1;
        }
        if (m.wparam() == ctl::vickers_hardness::without_hardness) {
            last_dialog.dialog_accepted = 0;
            digitizer.curve_hardness = -1;
            end_dialog(dlg, 0);
            return 1;
        }
        return 0;
    default: return 0;
    }
}

// A label file keeps each label as one word: blanks inside a label are
// stored as '_', and the user is told so, with the label as it is kept.
void tell_blanks_stored(Window* dlg, const std::string& typed)
{
    const std::string kept = label_token(typed);
    const std::size_t b = typed.find_first_not_of(atlas_white_space);
    const std::size_t e = typed.find_last_not_of(atlas_white_space);
    if (b == std::string::npos || kept == typed.substr(b, e - b + 1)) return;
    message_box(dlg,
                cformat(pick(Text5{"The label is kept as \"%s\": a label file holds each label as one word, so "
                                   "blanks inside it are stored as \"_\".",
                                   "Надпись сохраняется как \"%s\": файл надписей хранит каждую надпись одним "
                                   "словом, поэтому пробелы внутри неё заменяются на \"_\".",
                                   "Напис зберігається як \"%s\": файл написів зберігає кожен напис одним "
                                   "словом, тому пропуски всередині нього замінюються на \"_\".",
                                   "Die Beschriftung wird als \"%s\" gespeichert: eine Beschriftungsdatei hält "
                                   "jede Beschriftung als ein Wort, Leerzeichen darin werden als \"_\" "
                                   "gespeichert.",
                                   "L'étiquette est gardée sous la forme \"%s\" : un fichier d'étiquettes garde "
                                   "chaque étiquette en un mot, les espaces à l'intérieur deviennent \"_\"."}),
                        kept.c_str()),
                message_caption(), mb_ok | mb_iconinformation);
}

std::intptr_t txt_dialog_proc(Window* dlg, const Message& m)
{
    switch (m.msg) {
    case Msg::init_dialog:
        // Closing the dialog by its title bar is its Cancel, whatever the
        // button reads in the language.
        set_dialog_cancel_id(dlg, ctl::label::cancel);
        // The edit takes no more letters than a label keeps.
        set_edit_limit(dlg, ctl::label::text, static_cast<int>(txt_slot));
        set_item_text(dlg, ctl::label::text, digitizer.txt_text);
        return 1;
    case Msg::paint: return paint_background(dlg);
    case Msg::command:
        if (m.wparam() == ctl::label::ok) {
            // A text of blanks would be a label that shows nothing: the
            // dialog stays open with it.
            const std::string typed = first_characters(get_item_text(dlg, ctl::label::text), txt_slot);
            const std::string why = label_text_refusal(typed);
            if (!why.empty()) {
                message_box(dlg, why, message_caption(), mb_iconerror);
                return 1;
            }
            tell_blanks_stored(dlg, typed);
            digitizer.txt_text = typed;
            digitizer.label_text = digitizer.txt_text;
            last_dialog.dialog_accepted = 1;
            end_dialog(dlg, 1);
            return 1;
        }
        if (m.wparam() == ctl::label::cancel || m.wparam() == id_cancel) {
            last_dialog.dialog_accepted = 0;
            end_dialog(dlg, 0);
            return 1;
        }
        return 0;
    default: return 0;
    }
}

// The structure-point dialog's fields in slot order (bainite, ferrite,
// pearlite, HV), as its labels read in each language.
const Text5 txt2_fields[4] = {
    {"Bainite, %", "Бейнит, %", "Бейніт, %", "Bainit, %", "Bainite, %"},
    {"Ferrite, %", "Феррит, %", "Ферит, %", "Ferrit, %", "Ferrite, %"},
    {"Pearlite, %", "Перлит, %", "Перліт, %", "Perlit, %", "Perlite, %"},
    {"HV", "HV", "HV", "HV", "HV"},
};

// Why the shares of a structure point cannot stand in a structure table
// (slot order: bainite, ferrite, pearlite); empty when they can. Martensite
// is what the three leave, so each lies from 0 to 100 % and together they
// reach 100 % at most; a table read off a diagram may pass that by its
// rounding, up to structure_share_sum_max, as the atlas reader allows.
std::string structure_shares_refusal(const std::array<double, 4>& v)
{
    static const Text5 phase[3] = {{"Bainite", "Бейнит", "Бейніт", "Bainit", "Bainite"},
                                   {"Ferrite", "Феррит", "Ферит", "Ferrit", "Ferrite"},
                                   {"Pearlite", "Перлит", "Перліт", "Perlit", "Perlite"}};
    // Ferrite first, as the dialog lists them from the top.
    for (const int slot : {1, 2, 0}) {
        const double share = v[static_cast<std::size_t>(slot)];
        if (share >= 0 && share <= 100) continue;
        return cformat(pick(Text5{"%s = %g %%: a share lies from 0 to 100 %%.",
                                  "%s = %g %%: доля фазы лежит в пределах от 0 до 100 %%.",
                                  "%s = %g %%: частка фази лежить у межах від 0 до 100 %%.",
                                  "%s = %g %%: ein Anteil liegt zwischen 0 und 100 %%.",
                                  "%s = %g %% : une proportion est comprise entre 0 et 100 %%."}),
                       pick(phase[slot]), share);
    }
    if (structure_shares_past_whole(v[1], v[0], v[2]))
        return cformat(pick(Text5{"Ferrite, pearlite and bainite add up to %g %%: the shares of a point add up to "
                                  "100 %% at most, martensite being the rest.",
                                  "Феррит, перлит и бейнит в сумме дают %g %%: сумма долей точки не больше "
                                  "100 %%, остальное — мартенсит.",
                                  "Ферит, перліт і бейніт у сумі дають %g %%: сума часток точки не більша за "
                                  "100 %%, решта — мартенсит.",
                                  "Ferrit, Perlit und Bainit ergeben zusammen %g %%: die Anteile eines Punktes "
                                  "ergeben höchstens 100 %%, der Rest ist Martensit.",
                                  "Ferrite, perlite et bainite font ensemble %g %% : les proportions d'un point "
                                  "font au plus 100 %%, le reste étant de la martensite."}),
                       v[0] + v[1] + v[2]);
    return {};
}

std::intptr_t txt2_dialog_proc(Window* dlg, const Message& m)
{
    switch (m.msg) {
    case Msg::init_dialog:
        set_dialog_cancel_id(dlg, ctl::structure_point::cancel);   // closing is Cancel, as in the label dialog
        for (std::size_t i = 0; i < 4; ++i) set_item_text(dlg, txt2_edits[i], digitizer.txt2_texts[i]);
        return 1;
    case Msg::paint: return paint_background(dlg);
    case Msg::command:
        if (m.wparam() == ctl::structure_point::ok) {
            // Shares a structure table cannot hold are told and nothing is
            // kept: the dialog stays open with them to be mended.
            const char* const fields[] = {pick(txt2_fields[0]), pick(txt2_fields[1]), pick(txt2_fields[2]),
                                          pick(txt2_fields[3])};
            std::array<double, 4> values{};
            std::array<std::string, 4> texts;
            if (!read_numbers(dlg, txt2_edits.data(), fields, 4, values.data(), texts.data())) return 1;
            std::string why = structure_shares_refusal(values);
            if (why.empty()) why = structure_hardness_refusal(values[3]);
            if (!why.empty()) {
                message_box(dlg, why, message_caption(), mb_iconerror);
                return 1;
            }
            digitizer.txt2_texts = texts;
            digitizer.structure_texts = digitizer.txt2_texts;
            last_dialog.dialog_accepted = 1;
            end_dialog(dlg, 1);
            return 1;
        }
        if (m.wparam() == ctl::structure_point::cancel || m.wparam() == id_cancel) {
            last_dialog.dialog_accepted = 0;
            end_dialog(dlg, 0);
            return 1;
        }
        return 0;
    default: return 0;
    }
}

std::intptr_t axis_dialog_proc(Window* dlg, const Message& m)
{
    switch (m.msg) {
    case Msg::init_dialog:
        for (std::size_t i = 0; i < 4; ++i) set_item_text(dlg, axis_edits[i], digitizer.axis_texts[i]);
        check_button(dlg, ctl::axes::x_log, true);
        check_button(dlg, ctl::axes::y_log, false);
        return 1;
    case Msg::paint: return paint_background(dlg);
    case Msg::command:
        if (m.wparam() == ctl::axes::build_axes) {
            // Ends that cannot read the diagram's points keep the dialog
            // open with a message: points are never read on other axes than
            // the ones typed.
            static constexpr const char* fields[] = {"x left", "x right", "y bottom", "y top"};
            std::array<double, 4> values{};
            std::array<std::string, 4> texts;
            if (!read_numbers(dlg, axis_edits.data(), fields, 4, values.data(), texts.data())) return 1;
            const int xlog = is_button_checked(dlg, ctl::axes::x_log) ? 1 : 0;
            const int ylog = is_button_checked(dlg, ctl::axes::y_log) ? 1 : 0;
            DiagramAxes axes;
            std::string why;
            if (!axis_preview(values.data(), xlog, ylog, axes, why)) {
                message_box(dlg, why, message_caption(), mb_iconerror);
                return 1;
            }
            digitizer.axis_values = values;
            digitizer.axis_texts = texts;
            digitizer.x_log = xlog;
            digitizer.y_log = ylog;
            last_dialog.dialog_accepted = 1;
            end_dialog(dlg, 1);
            return 1;
        }
        return 0;
    default: return 0;
    }
}

void open_dialog(const std::string& name, DialogProc proc) { dialog_box(name, main_window, proc); }

// The Windows folders of the atlas live under the data root; a folder that
// is not there leaves the chooser at its own start.
std::string atlas_start_folder(bool win_folder)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    if (win_folder) {
        fs::path p = fs::path(data_root()) / "WIN" / "Seyffarth CCT Atlas";
        if (fs::is_directory(p, ec)) return p.string();
    }
    return seyffarth_atlas_folder();
}

bool run_file_chooser(Window* owner, FileDialogRequest& r, ChooserMemory& state, bool save)
{
    r.owner = owner;
    r.file_name = state.file_name;
    r.filter_index = state.filter_index;
    r.default_extension.assign(1, '*');   // assigning "*" sets off a false -Wrestrict at -O3 (GCC 12)
    r.must_exist = !save;
    const bool chosen = save ? file_save_dialog(r) : file_open_dialog(r);
    if (!chosen) {
        unsigned long code = file_dialog_error();
        if (code != 0)
            message_box(owner, cformat("GetOpenFileName returned Error #%ld", static_cast<long>(code)), "WARNING",
                        mb_iconerror);
        r.file_name = state.file_name;
    } else {
        state.file_name = r.file_name;
    }
    state.filter_index = r.filter_index;
    if (owner) invalidate_window(owner, true);
    return chosen;
}

// The save choosers' titles and filters, in the window's language.
const Text5 save_title{"   Choose file", "   Выберите файл", "   Виберіть файл", "   Wählen Sie die Datei",
                       "   Choisissez le fichier"};
const Text5 diagrams_filter{" 1. Diagrams ", " 1.Диаграмы ", " 1. Діаграми ", " 1. Diagramme ", " 1. Diagrammes "};
const Text5 texts_filter_1{" 1. Texts ", " 1. Тексты ", " 1. Тексти ", " 1. Texte ", " 1. Textes "};
const Text5 texts_filter_2{" 2. Texts ", " 2. Тексты ", " 2. Тексти ", " 2. Texte ", " 2. Textes "};
const Text5 structure_filter{" 2. Texts_ ", " 2. Тексты_ ", " 2. Тексти_ ", " 2. Texte_ ", " 2. Textes_ "};

}   // namespace

double leading_number(const std::string& text) { return c_strtod(text); }

void show_vickershardness_dialog()
{
    open_dialog(std::string("VICKERSHARDNESS") + language_suffix(), vickershardness_dialog_proc);
}

void show_txt_dialog() { open_dialog(std::string("TXT") + language_suffix(), txt_dialog_proc); }

void show_txt2_dialog() { open_dialog(std::string("TXT2") + language_suffix(), txt2_dialog_proc); }

void show_axis_dialog() { open_dialog(std::string("AXIS") + language_suffix(), axis_dialog_proc); }

bool choose_picture_file(Window* owner, FileDialogRequest& out)
{
    out = FileDialogRequest{};
    out.filters = {{" 1.Bmp ", "*.bmp"}, {" 2. Pcx ", "*.pcx"}};
    out.initial_dir = atlas_start_folder(true);
    out.title = pick(Text5{"  Choose file", "  Выберите файл", "  Виберіть файл", "  Wählen Sie die Datei",
                           "  Choisissez le fichier"});
    return run_file_chooser(owner, out, digitizer.picture_chooser, false);
}

bool choose_spline_file(Window* owner, FileDialogRequest& out)
{
    out = FileDialogRequest{};
    out.filters = {{pick(diagrams_filter), "*.spl"}, {pick(texts_filter_2), "*.txt"}};
    out.initial_dir = atlas_start_folder(true);
    out.title = pick(save_title);
    return run_file_chooser(owner, out, digitizer.spline_chooser, true);
}

bool choose_text_file(Window* owner, FileDialogRequest& out)
{
    out = FileDialogRequest{};
    out.filters = {{pick(texts_filter_1), "*.txt"}, {pick(structure_filter), "*.tx_"}};
    out.initial_dir = atlas_start_folder(false);
    out.title = pick(save_title);
    return run_file_chooser(owner, out, digitizer.text_chooser, true);
}

bool choose_colour(Window* owner, Rgb& colour)
{
    ColourRequest r;
    r.owner = owner;
    r.colour = digitizer.last_colour;
    r.custom_colours = {{255, 0, 0},   {0, 0, 255},   {255, 128, 0},   {80, 80, 0}, {80, 255, 0}, {0, 128, 0},
                        {0, 128, 255}, {0, 0, 255},   {128, 128, 128}, {255, 0, 0}, {0, 128, 0},  {0, 128, 255},
                        {255, 0, 0},   {255, 255, 0}, {128, 128, 128}, {255, 0, 0}};
    const bool ok = colour_dialog(r);
    if (ok) digitizer.last_colour = r.colour;
    if (owner) invalidate_window(owner, true);
    colour = r.colour;
    return ok;
}
