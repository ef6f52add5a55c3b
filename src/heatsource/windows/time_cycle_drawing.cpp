/*
 * Draws a scheme's thermal cycle and reports what it leaves out. ProgressDialogScope wraps a
 * computation's progress dialog: -1 on construction, -2 on destruction. time_cycle_gap_message
 * joins one reason per nonzero gap count into a single sentence, and report_time_cycle_gaps shows
 * it only when it is not empty. draw_time_cycle builds the axes from the samples and draws the
 * frame. It draws the grid, curve and axes only when the axes could be built, then the scheme's
 * summary and panel, the captions and the axis titles. It returns the canvas to the text colour it
 * found.
 */
#include "time_cycle_drawing.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "numfmt.h"
#include "plot.h"
#include "progress_dialog.h"
#include "scheme_views.h"
#include "temperature_window_support.h"

// The owner is set before update_progress_dialog(-1), so the dialog this scope opens already has
// its owner.
ProgressDialogScope::ProgressDialogScope(Window* owner)
{
    set_progress_dialog_owner(owner);
    update_progress_dialog(-1);
}

// The -2 runs on every way out of the scope, exceptions included, so the dialog never outlives the
// computation.
ProgressDialogScope::~ProgressDialogScope() { update_progress_dialog(-2); }

std::string time_cycle_gap_message(const FieldGapCount& gaps)
{
    // By FieldGap; a NaN for which the scheme gave no reason is "none".
    static const Text5 reasons[] = {
        {"the temperature there is not a number", "температура там не является числом", "температура там не є числом",
         "die Temperatur ist dort keine Zahl", "la température n'y est pas un nombre"},
        {"the sum would need more than %.0f sweeps of the electrode",
         "сумма потребовала бы более %.0f проходов электрода", "сума потребувала б понад %.0f проходів електрода",
         "die Summe bräuchte mehr als %.0f Durchgänge der Elektrode",
         "la somme demanderait plus de %.0f passages de l'électrode"},
        {"the sum would need more than %.0f cycles of the source", "сумма потребовала бы более %.0f циклов источника",
         "сума потребувала б понад %.0f циклів джерела", "die Summe bräuchte mehr als %.0f Zyklen der Quelle",
         "la somme demanderait plus de %.0f cycles de la source"},
        {"the data of the scheme give no temperature field", "данные схемы не дают температурного поля",
         "дані схеми не дають температурного поля", "die Daten des Schemas ergeben kein Temperaturfeld",
         "les données du schéma ne donnent aucun champ de température"},
        {"the point lies outside the plate", "точка лежит вне пластины", "точка лежить поза пластиною",
         "der Punkt liegt außerhalb der Platte", "le point se trouve hors de la plaque"},
    };
    static const Text5 left_out{"%d of %d points of the thermal cycle are not drawn: %s.",
                                "%d из %d точек термоцикла не показаны: %s.",
                                "%d з %d точок термоциклу не показано: %s.",
                                "%d von %d Punkten des Temperaturzyklus sind nicht gezeichnet: %s.",
                                "%d points sur %d du cycle thermique ne sont pas tracés : %s."};
    int missing = 0;
    std::string why;
    // Each nonzero count adds to the total and appends its reason, joined by "; ". For example,
    // counts {2,0,0,0,3} give 5 missing and "the temperature there is not a number; the point lies
    // outside the plate". Only the sweep-cap reason is given oscillation_sweep_cap; every other
    // reason gets field_sum_cap, which texts without %.0f simply ignore.
    for (std::size_t i = 0; i < std::size(gaps.counts); ++i) {
        if (gaps.counts[i] == 0) continue;
        missing += gaps.counts[i];
        if (!why.empty()) why += "; ";
        const bool sweeps = i == static_cast<std::size_t>(FieldGap::sweep_cap);
        why += cformat(pick(reasons[i]), sweeps ? oscillation_sweep_cap : static_cast<double>(field_sum_cap));
    }
    // An empty string means every point has a value; report_time_cycle_gaps relies on it to show
    // nothing.
    if (missing == 0) return {};
    return cformat(pick(left_out), missing, gaps.points, why.c_str());
}

void report_time_cycle_gaps(Window* window, const FieldGapCount& gaps)
{
    const std::string text = time_cycle_gap_message(gaps);
    if (!text.empty()) show_window_message(window, text, attention_caption());
}

namespace {

// What a weld too slow to settle within the longest weld observed shows.
const Text5& unsettled_weld_message()
{
    static const Text5 text{
        "The weld does not settle within 100 m of welding: the thermal cycle is shown as it is 100 m after the "
        "start of the weld.",
        "Процесс сварки не устанавливается на 100 м шва: термоцикл показан таким, каким он будет через 100 м от "
        "начала шва.",
        "Процес зварювання не встановлюється на 100 м шва: термоцикл показано таким, яким він буде через 100 м від "
        "початку шва.",
        "Die Schweißung wird auf 100 m Naht nicht stationär: der Temperaturzyklus ist so gezeigt, wie er 100 m nach "
        "dem Nahtanfang ist.",
        "Le soudage ne s'établit pas sur 100 m de cordon : le cycle thermique est montré tel qu'il est à 100 m du "
        "début du cordon."};
    return text;
}

}   // namespace

void report_unsettled_weld(Window* window, const TimeCycle& cycle)
{
    // The message appears only when the cycle was flagged as unsettled.
    if (cycle.unsettled_weld) show_window_message(window, pick(unsettled_weld_message()), attention_caption());
}

void draw_time_cycle(Window* window, Canvas& dc, int print_flag, const TimeCycle& s, double min_span,
                     const TimeCycleLook& look)
{
    // Five ticks wished on each axis.
    CycleAxes a;
    // When build_cycle_axes fails, the grid, curve and axes are skipped, but the frame, texts and
    // panel are still drawn.
    const bool plotted = build_cycle_axes(s.time, s.temp, s.steps, 5, min_span, a);

    dc.set_background_mode(BackgroundMode::opaque);
    const Rect r = window_drawing_rect(window, dc, print_flag);
    // The save/restore pair keeps the blue pen from leaking into later drawing; without blue_frame
    // the canvas's current pen draws the frame.
    dc.save();
    if (look.blue_frame) dc.select_pen(Pen{PenStyle::solid, 1, rgb(0, 0, 255)});
    dc.rectangle(r.left, r.top, r.right, r.bottom);
    dc.restore();
    // The fonts scale with the drawing rectangle: 560 pixels of height give H = 20 for text and
    // H23 = 24 as the title's limit.
    const int H = (r.bottom - r.top) / 28;
    const int H23 = (r.bottom - r.top) / 23;

    select_window_font(dc, H);
    // All plot margins are counted in this line height ch: 5 on the left, 3 on top, 3 on the right
    // and 10 below, leaving room for labels, caption and titles.
    const int ch = dc.text_extent("Привет   ").cy;
    Rect P;
    P.left = r.left + 5 * ch;
    P.top = r.top + 3 * ch;
    P.right = r.right - 3 * ch;
    P.bottom = r.bottom - 10 * ch;
    // y_max is given as the box's top and y_min as its bottom, so higher temperatures map to
    // higher pixels.
    const WorldBox box{a.x_min, a.y_max, a.x_max, a.y_min};

    if (plotted) {
        dc.save();
        dc.select_pen(Pen{PenStyle::dot, 1, rgb(127, 127, 127)});
        dc.rectangle(P.left, P.top, P.right, P.bottom);
        draw_vertical_grid(dc, P, box, a.nx, a.x_ticks);
        // The grid and the y axis both take ny - 2 so that their lines coincide.
        draw_horizontal_grid(dc, P, box, a.ny - 2, a.y_ticks);
        dc.restore();

        dc.save();
        dc.select_pen(Pen{PenStyle::solid, 2, rgb(128, 0, 0)});
        draw_polyline(dc, s.steps, s.time, s.temp, 1, P, box);
        dc.restore();

        dc.save();
        dc.select_pen(Pen{PenStyle::solid, 2, rgb(0, 0, 0)});
        draw_x_axis(dc, P.bottom, P.left, P.right, a.x_min, a.x_max, a.nx, look.tick, a.x_ticks);
        draw_y_axis(dc, P.left, P.bottom, P.top, a.y_max, a.y_min, a.ny - 2, look.tick, a.y_ticks);
        dc.restore();
    }

    // Saved here and restored at the end, so the caller's text colour survives the coloured texts
    // below.
    const Rgb saved = dc.text_color();
    dc.set_text_color(rgb(128, 0, 0));
    // The buffers start zeroed, so the title stays empty when the view installs no summary.
    char line1[heat_text_size] = {};
    char line2[heat_text_size] = {};
    char title[heat_text_size] = {};
    if (installed_view().summary) installed_view().summary(line1, line2, title);
    if (installed_view().draw_panel) installed_view().draw_panel(dc, r, 1, 1, 1, 1);

    // The point caption keeps the colour the panel's painters leave.
    select_window_font(dc, H);
    // The caption is formatted with y and z and is drawn only when the look supplies one.
    if (look.point_caption) dc.text_out(P.left, P.bottom + 3 * ch, cformat(pick(*look.point_caption), s.y, s.z));
    dc.set_text_color(rgb(0, 0, 0));

    const int title_x = static_cast<int>(r.left + 0.5 * ch);
    // The title is fitted between title_x and the rectangle's right edge, with H23 as the largest
    // font.
    select_fitting_font(dc, title, H23, title_x, r.right);
    dc.set_text_color(rgb(127, 0, 0));
    dc.text_out(title_x, static_cast<int>(r.top + 0.3 * ch), title);

    // The axis titles sit close to the tick labels; an opaque cell would
    // erase the labels' lower edge where the two meet.
    dc.set_background_mode(BackgroundMode::transparent);
    static const Text5 temperature_title{"Temperature, C", "Температура, °C", "Температура, °C", "Temperatur, C",
                                         "Température, C"};
    select_window_font(dc, H * 5 / 4, 900);
    dc.set_text_color(look.temperature_title_color);
    const char* t_title = pick(temperature_title);
    const int w = dc.text_extent(t_title, look.temperature_title_with_zero).cx;
    // The title's width w is centred on the plot's height. For example, P.top 60, P.bottom 460 and
    // w 200 give a start at 460 - 100 = 360.
    dc.text_out(r.left + 3, P.bottom - (P.bottom - P.top - w) / 2, t_title);

    static const Text5 time_title{"Time, s", "Время, с", "Час, с", "Die Zeit, s", "Le temps, s"};
    select_window_font(dc, H * 5 / 4, 0);
    dc.set_text_color(rgb(128, 128, 128));
    const char* x_title = pick(time_title);
    const Size e = dc.text_extent(x_title, true);
    // The time title is centred across the drawing rectangle, one text height below the plot.
    dc.text_out(r.left + (r.right - r.left - e.cx) / 2, P.bottom + e.cy, x_title);

    dc.set_background_mode(BackgroundMode::opaque);
    select_window_font(dc, H);
    // The clip note is drawn only over a plot that was actually drawn, in the opaque mode restored
    // just above.
    if (plotted) draw_clip_note(dc, P, s.temp);
    dc.set_text_color(saved);
}
