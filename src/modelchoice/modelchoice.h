// Model choice and the heat-source data dialogs.
//
// The chooser (template MODUL) shows the fourteen schemes as a grid of
// pictures; a click on one installs that scheme into `current_model`, sets
// the menu items that depend on the scheme and ends the chooser. Each scheme
// has a data dialog (PPR1DATA ... CompDATA) that shows its picture, a heading,
// one legend per value and one edit per value; OK reads the values in the C
// locale into the scheme's record (scheme_data.h), each into the member its
// field names, and hands the record to the installed `set_data`.
#pragma once

#include "canvas.h"
#include "dialog.h"
#include "lang.h"
#include "quantities.h"
#include "scheme_data.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct Window;

// ---------------------------------------------------------------------------
// Scheme picture

// Paints the picture `name` stretched into `rect` (dialog units of `dialog`)
// with an inset of 5 pixels, and under it the caption lines longer than one
// character, centred, in `text_font` (Times New Roman at the system's dialog
// base unit height, dark red). A picture that cannot be loaded is shown as a
// framed placeholder that names it.
void draw_scheme_picture(Canvas& dc, Window* dialog, const char* name, const char* line1, const char* line2,
                         const char* line3, Rect rect);

// ---------------------------------------------------------------------------
// Model chooser

// The frame's menu operations that a click in the chooser calls. The frame
// points them at its own, which keep grayed the commands this build cannot
// run; left null, `set_item` writes the main window's menu directly and the
// steel operations do nothing.
struct ChooserMenuOps {
    void (*set_item)(int id, bool enabled) = nullptr;
    void (*enable_steel_items)(Window* window) = nullptr;
    void (*gray_steel_items)(Window* window) = nullptr;
};
extern ChooserMenuOps chooser_menu_ops;

// Opens MODUL of the set language, modal, owned by `main_window`.
void show_modul_dialog();
std::intptr_t modul_dialog_proc(Window* dialog, const Message& message);
// What a repaint of the chooser draws: every cell's picture with the captions
// of its scheme in the current language.
void paint_modul_dialog(Canvas& dc, Window* dialog);

// The chooser cell of each scheme (1..14): its control id, the picture and
// the picture rectangle in dialog units.
struct ChooserCell {
    int id;
    int scheme;
    const char* picture;
    Rect rect;
};
const std::vector<ChooserCell>& chooser_cells();

// Installs scheme n and sets the menu state of the schemes' table (the step a
// click in the chooser runs). Returns false, with a message and nothing
// changed, for a scheme this build does not have.
bool choose_scheme(int n);

// ---------------------------------------------------------------------------
// Data dialogs

void show_ppr1data_dialog();
void show_ppr2data_dialog();
void show_ppr3data_dialog();
void show_ppr4data_dialog();
void show_ppr5data_dialog();
void show_ppr9data_dialog();
void show_ppr10data_dialog();
void show_ppr11data_dialog();
void show_ppr14data_dialog();
void show_ppr15data_dialog();
void show_rom1data_dialog();
void show_rom2data_dialog();
void show_rom3data_dialog();
void show_compdata_dialog();

std::intptr_t ppr1data_dialog_proc(Window* dialog, const Message& message);
std::intptr_t ppr2data_dialog_proc(Window* dialog, const Message& message);
std::intptr_t ppr3data_dialog_proc(Window* dialog, const Message& message);
std::intptr_t ppr4data_dialog_proc(Window* dialog, const Message& message);
std::intptr_t ppr5data_dialog_proc(Window* dialog, const Message& message);
std::intptr_t ppr9data_dialog_proc(Window* dialog, const Message& message);
std::intptr_t ppr10data_dialog_proc(Window* dialog, const Message& message);
std::intptr_t ppr11data_dialog_proc(Window* dialog, const Message& message);
std::intptr_t ppr14data_dialog_proc(Window* dialog, const Message& message);
std::intptr_t ppr15data_dialog_proc(Window* dialog, const Message& message);
std::intptr_t rom1data_dialog_proc(Window* dialog, const Message& message);
std::intptr_t rom2data_dialog_proc(Window* dialog, const Message& message);
std::intptr_t rom3data_dialog_proc(Window* dialog, const Message& message);
std::intptr_t compdata_dialog_proc(Window* dialog, const Message& message);

// Opens the data dialog of scheme n (1..14); false for another number.
bool show_scheme_data_dialog(int n);

// One value of a data dialog.
struct DataValue {
    int edit;   // its edit control
    const char* painter;   // the legend painter ("legend_lambda")
    int row;   // legend row, 1 first
    const char* default_text;
    Quantity quantity;   // what it takes (quantities.h)
    Text5 name;   // how a message names it
    SchemeDataMember member;   // what it fills in the scheme's record
};

// One data dialog of the family.
struct DataDialog {
    int scheme;
    const char* stem;   // template stem ("PPR1DATA", "CompDATA")
    const char* picture;
    int ok;
    int cancel;
    int divisor_h;
    double divisor_x;
    bool pulsed;   // the ROM family: own heading size, black legends
    std::vector<DataValue> values;
};
const std::vector<DataDialog>& data_dialogs();
const DataDialog* find_data_dialog(int scheme);

// The texts each dialog shows, kept whole between openings.
const std::vector<std::string>& data_dialog_texts(int scheme);

// What a launcher hands its data dialog: the number of values and where
// their texts live.
struct DataDialogRecord {
    int count = 0;
    std::vector<std::string>* texts = nullptr;
};

// What the data dialogs keep between openings, in one record:
// `data_dialog_state = {}` is the start, every dialog showing its defaults.
struct DataDialogState {
    // The texts of every dialog, by scheme number; an empty list is a dialog
    // not opened yet, which shows its defaults.
    std::array<std::vector<std::string>, 15> texts;
    // What the launcher hands the dialog it opens, and the record of the
    // dialog now open (the dialogs are modal: one at most).
    DataDialogRecord launched;
    DataDialogRecord* open_record = nullptr;
};
extern DataDialogState data_dialog_state;

// Reads the texts as the dialog's values: each whole, one finite number in the
// C locale, that its quantity takes (quantities.h), a pulse within its cycle,
// some of one phase. Returns "" and puts the scheme's record, each value in
// the member its field names, into *data; or returns the message that names
// the first refused field (its index in *failed) and, for a value out of its
// quantity's range, the range, and leaves *data as it was.
std::string read_data_values(const DataDialog& dialog, const std::vector<std::string>& texts, SchemeData* data,
                             int* failed = nullptr);

// The index of the dialog's field that fills `member`; -1 where none does.
int data_field_of(const DataDialog& dialog, const SchemeDataMember& member);

// What a repaint of the open data dialog of the scheme draws: picture with the
// installed scheme's captions, heading, one legend per value.
void paint_data_dialog(Canvas& dc, Window* dialog, int scheme);

// The font and column of an open data dialog's legends: the cell height of
// the dialog's outer height over its divisor (in a pulsed dialog no taller
// than two thirds of its edits' pitch), the x where each begins, the width
// and height of an "S" in that font (which `dc` is left with).
struct DataLegendLayout {
    int height = 0;
    double x0 = 0;
    int cw = 0;
    int ch = 0;
};
DataLegendLayout data_legend_layout(const DataDialog& dialog, Window* dialog_window, Canvas& dc);

// The heading drawn above the legends, in the current language.
const char* data_dialog_heading();
