// The immediate-draw functions and paint callbacks of the temperature
// windows (window_pairs.h).
#include "frame.h"

#include "heatsource.h"
#include "scheme_views.h"
#include "temperature_windows.h"
#include "window_pairs.h"

// Returns without drawing while no cycle routine is installed for the scheme or no parameters have
// been accepted; otherwise draws into the given window at once, passing 0 as the fifth argument
// where the paint path passes 1.
void cycle_routine_now(Window* window, int print_flag)
{
    if (installed_view().cycle_routine == nullptr || window_inputs.current_parameters == nullptr) return;
    draw_now(window, true, [&](Canvas& dc) {
        installed_view().cycle_routine(window_inputs.current_parameters, 50, window, dc, 0, print_flag);
    });
}

// Unlike the immediate draw, a missing routine or record does not skip the repaint: it is handed
// to blank_on_paint with the same print flag.
void cycle_routine_on_paint(int print_flag)
{
    if (installed_view().cycle_routine == nullptr || window_inputs.current_parameters == nullptr)
        return blank_on_paint(print_flag);
    // The paint path always draws into main_window, whatever window the immediate draw was given.
    draw_on_paint(false, false, [&](Canvas& dc) {
        installed_view().cycle_routine(window_inputs.current_parameters, 50, main_window, dc, 1, print_flag);
    });
}

void isotherm_window_now(Window* window, int print_flag)
{
    if (window_inputs.current_isotherm_record == nullptr) return;
    draw_now(window, true, [&](Canvas& dc) {
        isotherm_window(window_inputs.current_isotherm_record, 40, window, dc, 0, print_flag);
    });
}

void isotherm_window_on_paint(int print_flag)
{
    if (window_inputs.current_isotherm_record == nullptr) return blank_on_paint(print_flag);
    // The isotherm window is the only one here whose paint path passes true, true to
    // draw_on_paint.
    draw_on_paint(true, true, [&](Canvas& dc) {
        isotherm_window(window_inputs.current_isotherm_record, 40, main_window, dc, 1, print_flag);
    });
}

void cooling_rate_window_now(Window* window, int print_flag)
{
    if (window_inputs.current_parameters == nullptr) return;
    draw_now(window, false,
             [&](Canvas& dc) { cooling_rate_window(window_inputs.current_parameters, 50, window, dc, 0, print_flag); });
}

void cooling_rate_window_on_paint(int print_flag)
{
    if (window_inputs.current_parameters == nullptr) return blank_on_paint(print_flag);
    draw_on_paint(false, false, [&](Canvas& dc) {
        cooling_rate_window(window_inputs.current_parameters, 50, main_window, dc, 1, print_flag);
    });
}
