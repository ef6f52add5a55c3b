// Print and Help.
#include "frame.h"

#include "fonts.h"
#include "heatsource.h"
#include "help.h"
#include "menu.h"
#include "plot.h"
#include "print.h"
#include "scheme_views.h"
#include "temperature_windows.h"

#include <new>
#include <string>
#include <vector>

void draw_window_on_page(Canvas& dc)
{
    constexpr int on_paper = 1;
    select_page_default_font(dc, get_client_rect(main_window));
    prepare_page_canvas(dc);
    // The page draws what the window's command computed and kept, as a
    // repaint does on the screen, laid out on the page: printing computes
    // nothing again.
    if (frame.current_paint == cycle_routine_on_paint) {
        if (installed_view().cycle_routine == nullptr || window_inputs.current_parameters == nullptr) return;
        installed_view().cycle_routine(window_inputs.current_parameters, 50, main_window, dc, 1, on_paper);
    } else if (frame.current_paint == isotherm_window_on_paint) {
        if (window_inputs.current_isotherm_record == nullptr) return;
        isotherm_window(window_inputs.current_isotherm_record, 40, main_window, dc, 1, on_paper);
    } else if (frame.current_paint == cooling_rate_window_on_paint) {
        if (window_inputs.current_parameters == nullptr) return;
        cooling_rate_window(window_inputs.current_parameters, 50, main_window, dc, 1, on_paper);
    } else if (frame.kept_window) {
        // A steel-model or atlas window: the result its command kept.
        frame.kept_window.draw(main_window, dc);
    }
    // the blank window prints an empty page
}

namespace {

// A menu text as a name: without its mnemonic marks ("&&" is one '&'), its
// blanks closed up.
std::string menu_text_as_name(const std::string& text)
{
    std::string out;
    bool blank = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '&') {
            if (i + 1 >= text.size() || text[i + 1] != '&') continue;
            ++i;
        }
        if (c == ' ' || c == '\t') {
            blank = true;
            continue;
        }
        if (blank && !out.empty()) out.push_back(' ');
        blank = false;
        out.push_back(c);
    }
    return out;
}

}   // namespace

std::string shown_window_name()
{
    if (frame.shown_command != 0 && frame.current_paint != blank_on_paint) {
        std::vector<std::string> path = get_menu_item_path(get_menu(main_window), frame.shown_command);
        // The menu-bar item ("Computations", "Atlas") says too little to
        // tell one window from another; the popups below it and the item do.
        if (path.size() > 1) path.erase(path.begin());
        std::string name;
        for (const std::string& part : path) {
            const std::string text = menu_text_as_name(part);
            if (text.empty()) continue;
            if (!name.empty()) name += " - ";
            name += text;
        }
        if (!name.empty()) return name;
    }
    return get_window_title(main_window);
}

void print_current_window()
{
    // The page goes to the printer chosen in the print dialog; Cancel there
    // prints nothing. Without a printer the page becomes a PDF file named
    // after the window, and a message says where.
    const std::string name = shown_window_name();
    PrintJob* job = print_dialog(main_window, name);
    if (job == nullptr) return;
    // A page that does not fit into memory prints nothing, and the program
    // goes on.
    try {
        if (print_start_doc(job, name) && print_start_page(job)) {
            if (Canvas* dc = print_canvas(job)) draw_window_on_page(*dc);
            print_end_page(job);
            print_end_doc(job);
        }
    } catch (const std::bad_alloc&) {
        print_close_out_of_memory(job);
        return;
    }
    print_close(job);
}

void open_help_contents() { ::show_help(main_window); }
