// The application frame: start-up, the main window procedure with its
// command table, the current paint callback, the menu state and the small
// dialogs of the frame.
#pragma once

#include "dialog.h"
#include "frame_globals.h"
#include "kept_window.h"
#include "parameter_dialogs.h"
#include "screen.h"
#include "window.h"

#include <string>
#include <string_view>

// ---------------------------------------------------------------------------
// Global state of the frame

// main_window and dialog_accepted: frame_globals.h; the dialogs' texts and
// records: parameter_dialogs.h and chemistry_dialogs.h.

using PaintCallback = void (*)(int print_flag);
void blank_on_paint(int print_flag);

// What the frame keeps between commands, in one record: `frame = {}` is its
// state at program start. The members keep the names the program gives them.
struct FrameState {
    // The paint callback that a repaint of the main window calls; the blank
    // painter when no result window is shown.
    PaintCallback current_paint = blank_on_paint;
    // The result the command of the steel-model or atlas window now shown
    // computed, which the window's repaints and its printed page draw (the
    // temperature windows keep theirs themselves); forgotten with the blank
    // painter.
    KeptWindow kept_window;
    // The menu command whose window is shown (0: none, the blank window),
    // which names the window's printed page.
    int shown_command = 0;
    // The print flag that repaints and commands hand the window routines: 0,
    // the screen.
    int paint_print_flag = 0;
    // The background mode the shown window last painted with, which its page
    // takes (prepare_page_canvas).
    bool shown_window_transparent = false;
    // The selectors that the HAZ windows and the chemistry sweeps receive.
    int seyffarth_haz_property = 0;
    int shorshorov_haz_property = 0;
    int kasatkin_varied_element = 0;
    int ion_varied_element = 0;
    // Where start-up reads the display's facts (read_display_from).
    ScreenFacts (*display)() = screen_facts;
};
extern FrameState frame;

// The canvas state a result window's routine finds: on the screen dark red
// text and, for the windows that ask for it, a transparent background. The
// page takes the mode the shown window last painted with, so what an opaque
// cell blanks on the screen it blanks on paper, and no more; its text is
// black.
void prepare_window_canvas(Canvas& dc, bool transparent);
void prepare_page_canvas(Canvas& page);

// ---------------------------------------------------------------------------
// Start-up

// The whole program: language, main window, message loop. Returns the exit
// code.
int velmarin_main(int argc, char** argv);

// The command line as one text: the arguments after the program name,
// joined by single blanks.
std::string command_line_text(int argc, char** argv);

// Sets the language flag that the command line names ("UKR", "RUS", "ENG",
// "GER", "FRA", compared whole and case-sensitively). Returns true when the
// Languages dialog must supply the language (a line shorter than two
// characters). Any other line starts in English.
bool set_language_from_command_line(std::string_view line);

// Whether the display calls for the Caution dialog: anything but a screen
// 1024 pixels wide at 16 bits per pixel with a dialog base unit height of 16.
bool display_needs_caution(int horz_res, int bits_per_pixel, int base_unit_height);

// Start-up reads the display's facts from `source` from now on: a test
// hands a display of its own; the program's reset goes back to the real one.
void read_display_from(ScreenFacts (*source)());

// Start-up steps, in the order velmarin_main runs them.
void init_application(std::string_view command_line);
void register_main_window_class();
void create_main_window();
// The message loop once start-up is over, and the exit code: 1 when no main
// window came up; 0 at once when the user closed it during start-up (the
// display advice's box still going), as by every way out.
int run_after_start();

// ---------------------------------------------------------------------------
// Main window and commands

// The procedure of the main window.
std::intptr_t main_window_proc(Window* window, const Message& message);

// Runs the command with this menu number, as the menu does.
void run_command(int id);

// The window turns white at once: the blank painter, painted now.
void blank_window();
// The window turns white as soon as messages are served (while the next
// dialog is open): the blank painter, the window marked for repainting.
void blank_window_later();
// The blank painter alone, nothing painted: the window turns white at its
// next repaint. The result of the window shown before is forgotten.
void install_blank_painter();
// The window now shown is drawn again at once.
void repaint_window();

// The menu of the main window by the language flags ("TRUETYPE",
// "TRUETYPE_RUS", "TRUETYPE_UA", "TRUETYPE_D", "TRUETYPE_F").
const char* menu_name_for_language();

// A main menu built from its table, with the commands this build cannot run
// grayed; null when there is no such menu.
struct Menu;
Menu* create_main_menu(const char* name);

// Enables or grays a menu item of the main window; a command that this
// build cannot run stays grayed.
void set_menu_item(int id, bool enabled);
void enable_steel_menu_items(Window* window);
void gray_steel_menu_items(Window* window);

// The language switch: Languages dialog, new menu with the old item states,
// repaint.
void switch_language();

// Print the window now shown.
void print_current_window();
// The name of the window now shown, which names its printed page (and the
// PDF file it becomes): the menu path of the command that showed it, below
// the menu bar, in the menu's language ("CCT atlas by Shorshorov -
// Mekhanical properties"); the main window's title while no command's
// window is shown.
std::string shown_window_name();
// What Print draws on its page: the window now shown, from the result its
// paint callback draws, laid out on the page's plot rectangle.
void draw_window_on_page(Canvas& page);

// The help pages of the chosen language.
void open_help_contents();

// ---------------------------------------------------------------------------
// Result-window pairs: the immediate draw and the paint callback of every
// window this build shows, and the painter of the empty window.

void cycle_routine_now(Window* window, int print_flag);
void cycle_routine_on_paint(int print_flag);
void isotherm_window_now(Window* window, int print_flag);
void isotherm_window_on_paint(int print_flag);
void cooling_rate_window_now(Window* window, int print_flag);
void cooling_rate_window_on_paint(int print_flag);

// ---------------------------------------------------------------------------
// Small dialogs of the frame

// Left only with OK; false when it ended otherwise (its owner went away).
bool show_languages_dialog();
void show_graphicsmode_dialog();
void show_about_dialog();
void show_caution_dialog();

// Opens a parameter dialog and runs it to its end (OK, Cancel or closed).
void run_parameter_dialog(const ParameterDialog& dialog);
