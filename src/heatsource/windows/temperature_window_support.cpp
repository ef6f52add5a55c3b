/*
 * Shared helpers for the temperature windows, and the two global records they read and keep:
 * window_inputs from the frame and temperature_windows with each window's last result. Every font
 * choice goes through select_window_font, which rewrites the shared text_font record and selects
 * it, so the last call decides the font of later text. The report functions format a five-language
 * text with the given numbers and show it in a message box under the attention caption. The
 * progress functions wrap the progress dialog around a core computation, and build_cycle_axes
 * turns a cycle's samples into extents and tick values for plotting.
 */
#include "temperature_window_support.h"

#include <algorithm>
#include <cmath>

#include "cooling_reports.h"
#include "fonts.h"
#include "msgbox.h"
#include "numfmt.h"
#include "plot.h"
#include "progress_dialog.h"
#include "temperature_windows.h"
#include "window.h"

WindowInputs window_inputs;
TemperatureWindowResults temperature_windows;

void select_window_font(Canvas& dc, int height, int escapement)
{
    text_font.height = height;
    text_font.escapement = escapement;
    text_font.weight = 400;
    text_font.charset = language_charset();
    text_font.face = "Times New Roman";
    dc.select_font(text_font);
}

int select_fitting_font(Canvas& dc, std::string_view text, int height, int x, int right)
{
    select_window_font(dc, height);
    const int room = right - x;
    int width = dc.text_extent(text).cx;
    // A non-positive room (x at or past right) keeps the asked height, since no height could fit.
    if (width <= room || room <= 0) return height;
    // Near the proportional fit first, then a step at a time: glyph widths
    // do not scale exactly with the height.
    height = std::max(1, std::min(height - 1, height * room / width + 1));
    select_window_font(dc, height);
    width = dc.text_extent(text).cx;
    // Stops at height 1 even if the line still overflows.
    while (width > room && height > 1) {
        select_window_font(dc, --height);
        width = dc.text_extent(text).cx;
    }
    return height;
}

Rect window_drawing_rect(Window* window, Canvas& dc, int print_flag)
{
    Rect r{};
    // Either the flag or the canvas itself being a printer selects the print rectangle.
    if (print_flag == 1 || dc.is_printer()) {
        get_print_plot_rect(dc, r);
        return r;
    }
    // A window that no longer exists falls through to the whole surface, like a null one.
    if (window && is_window(window)) return get_client_rect(window);
    // No window (a picture drawn off screen): the whole surface.
    const DeviceCaps caps = dc.caps();
    return Rect{0, 0, caps.horz_res, caps.vert_res};
}

void show_window_message(Window* window, const std::string& text, const std::string& caption)
{
    message_box(window, text, caption);
}

void report_depth_beyond_plate(Window* window, double z, double zmax)
{
    static const Text5 text{"z exceeds thickness of a plate z=%-.6g > thickness =%-.6g",
                            "z превышает толщину пластины z=%-.6g > толщина =%-.6g",
                            "z перевищує товщину пластини z=%-.6g > товщина =%-.6g",
                            "Z übertritt die Dicke der Platte z=%-.6g > Die Dicke  =%-.6g",
                            "z excède l'épaisseur de la plaque z=%-.6g > L'épaisseur =%-.6g"};
    show_window_message(window, cformat(pick(text), z, zmax), attention_caption());
}

void report_outside_width(Window* window, double y, double ymin, double ymax)
{
    static const Text5 text{"y is outside the width of the body y=%-.6g, limits %-.6g ... %-.6g",
                            "y вне ширины тела y=%-.6g, пределы %-.6g ... %-.6g",
                            "y поза шириною тіла y=%-.6g, межі %-.6g ... %-.6g",
                            "y liegt ausserhalb der Breite des Körpers y=%-.6g, Grenzen %-.6g ... %-.6g",
                            "y est hors de la largeur du corps y=%-.6g, limites %-.6g ... %-.6g"};
    show_window_message(window, cformat(pick(text), y, ymin, ymax), attention_caption());
}

void report_point_outside(Window* window, PointPlace place, const BodyExtent& body, double y, double z)
{
    switch (place) {
    case PointPlace::inside:
    // Both cases fall through to return: nothing is shown.
    case PointPlace::above_surface: return;   // taken at the top face without a word
    case PointPlace::beside_width: report_outside_width(window, y, body.ymin, body.ymax); return;
    case PointPlace::below_plate: report_depth_beyond_plate(window, z, body.zmax); return;
    }
}

void show_computation_progress(int percent)
{
    // When the dialog is not open, -1 is sent first, so the dialog opens before this percentage is
    // shown.
    if (!progress_dialog_state().open) update_progress_dialog(-1);
    update_progress_dialog(percent);
}

void end_computation_progress()
{
    // -2 is sent only to an open dialog, so a computation refused before its first report closes
    // nothing.
    if (progress_dialog_state().open) update_progress_dialog(-2);
}

bool check_welding_speed(Window* window, double v)
{
    // NaN and infinities fail the isfinite test, zero and negatives the sign test.
    if (std::isfinite(v) && v > 0) return true;
    show_window_message(window, cformat(welding_speed_text(), v), attention_caption());
    return false;
}

void draw_clip_note(Canvas& dc, const Rect& plot, const std::vector<double>& temp)
{
    // Only a sample exactly equal to cycle_clip_temperature counts as clipped.
    if (std::find(temp.begin(), temp.end(), cycle_clip_temperature) == temp.end()) return;
    static const Text5 note{"clipped at %g °C", "ограничено уровнем %g °C", "обмежено рівнем %g °C",
                            "bei %g °C abgeschnitten", "écrêté à %g °C"};
    const std::string text = cformat(pick(note), cycle_clip_temperature);
    const Size e = dc.text_extent(text);
    // The caller's text colour is put back afterwards.
    const Rgb remembered = dc.text_color();
    dc.set_text_color(rgb(128, 0, 0));
    dc.text_out(plot.right - e.cx, plot.top - e.cy, text);
    dc.set_text_color(remembered);
}

const Text5 plate_one_name{"Plate #1", "пластина №1", "пластина №1", "Die Platte Nr.1", "La plaque #1"};
const Text5 plate_two_name{"Plate #2", "пластина №2", "пластина №2", "Die Platte Nr.2", "La plaque #2"};

bool build_cycle_axes(std::span<const double> time, std::span<const double> temp, int steps, int wished,
                      double min_span, CycleAxes& a)
{
    const std::size_t samples = static_cast<std::size_t>(steps) + 1;
    // steps+1 samples are read, so both spans must hold at least that many.
    if (steps < 1 || time.size() < samples || temp.size() < samples) return false;
    if (!find_data_extent(steps + 1, time, temp, a.x_min, a.x_max, a.y_min, a.y_max)) return false;
    // Example: with min_span 0, a flat cycle at 20 °C gets the span 20..45.
    if (a.y_max == a.y_min || a.y_max - a.y_min < min_span) a.y_max = a.y_min + 25;
    if (a.x_max == a.x_min) a.x_max = a.x_min + 1;
    if (!std::isfinite(a.x_max - a.x_min) || !std::isfinite(a.y_max - a.y_min)) return false;
    double step_x = 0, step_y = 0;
    a.nx = wished;
    choose_tick_step(a.x_max - a.x_min, a.nx, step_x);
    // choose_tick_step may change the count; clamping keeps it within the 16 slots of the tick
    // arrays, at most 12.
    a.nx = std::clamp(a.nx, 0, 12);
    fill_tick_values(a.x_min, step_x, a.nx, a.x_ticks);
    a.ny = wished;
    choose_tick_step(a.y_max - a.y_min, a.ny, step_y);
    // At least 2 on the temperature axis, since the drawer uses ny-2 as its highest tick index.
    a.ny = std::clamp(a.ny, 2, 12);
    fill_tick_values(a.y_min, step_y, a.ny, a.y_ticks);
    return true;
}
