// The isotherm window: five isotherms of the installed scheme in the section
// the last isotherm command chose, as the core traces them
// (isotherms_in_section), drawn with their extents, a legend and the
// scheme's parameter panel.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "numfmt.h"
#include "plot.h"
#include "progress_dialog.h"
#include "scheme_views.h"
#include "temperature_window_support.h"
#include "temperature_windows.h"

void choose_isotherm_section(IsothermTracer tracer) { window_inputs.current_isotherm_tracer = tracer; }

namespace {

using Section = IsothermSection;

using Curve = KeptIsotherm;

// The last isotherms computed, with their extents, which every repaint
// draws.
KeptIsotherms& store = temperature_windows.isotherms;

struct Pens {
    PenStyle style;
    Rgb colour;
};
constexpr Pens isotherm_pens[isotherm_count] = {
    {PenStyle::solid, {0, 0, 255}},      {PenStyle::dash, {200, 0, 255}},       {PenStyle::dot, {255, 0, 128}},
    {PenStyle::dash_dot, {255, 100, 0}}, {PenStyle::dash_dot_dot, {255, 0, 0}},
};

void report_section_outside(Window* window, Section section, double s, double lo, double hi)
{
    if (section != Section::yz) {
        report_outside_width(window, s, lo, hi);
        return;
    }
    static const Text5 length_text{"x is outside the computed length x=%-.6g, limits %-.6g ... %-.6g",
                                   "x вне расчётной длины x=%-.6g, пределы %-.6g ... %-.6g",
                                   "x поза розрахунковою довжиною x=%-.6g, межі %-.6g ... %-.6g",
                                   "x liegt ausserhalb der berechneten Länge x=%-.6g, Grenzen %-.6g ... %-.6g",
                                   "x est hors de la longueur calculée x=%-.6g, limites %-.6g ... %-.6g"};
    show_window_message(window, cformat(pick(length_text), s, lo, hi), attention_caption());
}

// An isotherm above the section's peak: one message, with the progress
// dialog closed so that it is read with the computation over (the same text
// twice would read as two faults). Its row of the legend names it too.
void report_above_peak(Window* window, double T, double peak)
{
    static const Text5 text{
        "Given isotherm t=%-.6g > Maximal temperature =%-.6g", "заданная изотерма t=%-.6g > максимальной =%-.6g",
        "задана ізотерма t=%-.6g > максимальної =%-.6g", "Aufgegeben isotherm t=%-.6g > Maximal temperatur =%-.6g",
        "Donnéz isotherm =%-.6g > Maximal temperature =%-.6g"};
    end_computation_progress();
    show_window_message(window, cformat(pick(text), T, peak), attention_caption());
}

// An isotherm whose search ran to the end of its region, or met a value
// that is not a number, has no curve: its line would print the end of the
// search (such as -8000 < x < 1000) as if it were the isotherm's size.
void report_untraced(Window* window, const IsothermCurve& c)
{
    static const Text5 search_end_text{
        "Isotherm t=%-.6g reaches the end of the searched region at %s=%-.6g [cm] and is not drawn",
        "Изотерма t=%-.6g доходит до границы области поиска при %s=%-.6g [см] и не строится",
        "Ізотерма t=%-.6g доходить до межі області пошуку при %s=%-.6g [см] і не будується",
        "Die Isotherme t=%-.6g erreicht die Grenze des Suchbereichs bei %s=%-.6g [cm] und wird "
        "nicht gezeichnet",
        "L'isotherme t=%-.6g atteint la limite de la zone de recherche en %s=%-.6g [cm] et n'est "
        "pas tracée"};
    static const Text5 not_finite_text{
        "Isotherm t=%-.6g is not drawn: the temperature field gives a value that is not a finite "
        "number",
        "Изотерма t=%-.6g не строится: поле температур даёт значение, не являющееся конечным "
        "числом",
        "Ізотерма t=%-.6g не будується: поле температур дає значення, що не є скінченним числом",
        "Die Isotherme t=%-.6g wird nicht gezeichnet: das Temperaturfeld liefert einen Wert, der "
        "keine endliche Zahl ist",
        "L'isotherme t=%-.6g n'est pas tracée : le champ de températures donne une valeur qui "
        "n'est pas un nombre fini"};
    const IsothermSearchEnd& end = c.trace.search_end;
    const std::string message = c.result == isotherm_search_ended
        ? cformat(pick(search_end_text), c.T, end.coordinate, end.at + 0.0)
        : cformat(pick(not_finite_text), c.T);
    end_computation_progress();
    show_window_message(window, message, attention_caption());
}

// Tells where the section was moved, before the computation begins.
void report_section(Window* window, const Isotherms& placed)
{
    if (placed.section == Section::xy && placed.s_beyond) report_depth_beyond_plate(window, placed.s_asked, placed.hi);
    if (placed.section != Section::xy && (placed.s_below || placed.s_beyond))
        report_section_outside(window, placed.section, placed.s_asked, placed.lo, placed.hi);
}

// Says why the isotherms just computed are not all drawn, each in the
// order of the record.
void report(Window* window, const Isotherms& r)
{
    if (r.status == IsothermsStatus::speed_not_positive) {
        check_welding_speed(window, r.v);
        return;
    }
    for (const IsothermCurve& c : r.curves) {
        if (c.result == isotherm_above_peak) report_above_peak(window, c.T, c.trace.peak_temperature);
        if (c.result == isotherm_search_ended || c.result == isotherm_not_finite) report_untraced(window, c);
    }
}

// Keeps what the window draws of the isotherms: each traced curve with its
// extent.
void keep(const Isotherms& r)
{
    if (r.status != IsothermsStatus::computed) {
        // Nothing of an earlier computation may stand for these isotherms.
        for (Curve& c : store.curves) c = Curve{};
        return;
    }
    store.s = r.s;
    store.one_body = r.one_body;
    store.section = r.section;
    store.steps = r.steps;
    for (int i = 0; i < isotherm_count; ++i) {
        const IsothermCurve& in = r.curves[i];
        Curve& c = store.curves[i];
        c = Curve{};
        c.T = in.T;
        c.not_reached = in.not_reached;
        c.peak = in.peak;
        if (in.result != isotherm_traced) continue;
        c.H = in.H;
        c.V = in.V;
        c.valid = find_data_extent(2 * r.steps + 1, c.H, c.V, c.h_min, c.h_max, c.v_min, c.v_max) ? 1 : 0;
    }
}

bool compute(const IsothermRecord* record, int steps, Window* window)
{
    const IsothermTracer tracer =
        window_inputs.current_isotherm_tracer ? window_inputs.current_isotherm_tracer : trace_isotherm_xy;
    const Section section = section_of(tracer);
    const double s = record->section;
    report_section(window, isotherm_section_at(section, s));
    set_progress_dialog_owner(window);
    const Isotherms r = isotherms_in_section(section, record->T.data(), s, steps, show_computation_progress);
    report(window, r);
    end_computation_progress();
    keep(r);
    return r.status == IsothermsStatus::computed;
}

bool curve_drawable(const Curve& c)
{
    return c.valid && std::isfinite(c.h_min) && std::isfinite(c.h_max) && std::isfinite(c.v_min) &&
        std::isfinite(c.v_max);
}

struct Layout {
    Rect r, P;
    int H23 = 0, H28 = 0, h = 0;
    WorldBox box{};
    double x_min = 0, x_max = 0, y_min = 0, y_max = 0;
    int nx = 7, ny = 7;
    double x_ticks[16] = {};
    double y_ticks[16] = {};
};

// The frame, the fonts' heights and the plot rectangle.
void lay_out_frame(Canvas& dc, Layout& l)
{
    dc.set_background_mode(BackgroundMode::opaque);
    l.H23 = (l.r.bottom - l.r.top) / 23;
    l.H28 = (l.r.bottom - l.r.top) / 28;
    select_window_font(dc, l.H28);
    l.h = dc.text_extent("S").cy;
    dc.select_pen(Pen{PenStyle::solid, 1, rgb(0, 0, 255)});
    dc.rectangle(l.r.left, l.r.top, l.r.right, l.r.bottom);
    const int h = l.h;
    l.P = Rect{l.r.left + 5 * h, l.r.top + 3 * h, l.r.right - 3 * h, l.r.bottom - 14 * h};
}

// The world box, grid and axes of the traced curves.
void lay_out_plot(Canvas& dc, Layout& l)
{
    // The plot scales to the first isotherm that was traced.
    const Curve* first = nullptr;
    for (const Curve& c : store.curves)
        if (curve_drawable(c)) {
            first = &c;
            break;
        }
    if (first) {
        l.x_min = first->h_min;
        l.x_max = first->h_max;
        l.y_min = first->v_min;
        l.y_max = first->v_max;
    }
    if (l.y_min == l.y_max) l.y_min = l.y_max - 10;
    if (l.x_min == l.x_max) l.x_min = l.x_max - 10;
    l.box = WorldBox{l.x_min, l.y_max, l.x_max, l.y_min};

    double step = 0;
    l.nx = 7;
    choose_tick_step(l.x_max - l.x_min, l.nx, step);
    l.nx = std::clamp(l.nx, 1, 12);
    fill_tick_values(l.x_min, step, l.nx, l.x_ticks);
    l.ny = 7;
    choose_tick_step(l.y_max - l.y_min, l.ny, step);
    l.ny = std::clamp(l.ny, 2, 12);
    fill_tick_values(l.y_min, step, l.ny, l.y_ticks);

    dc.select_pen(Pen{PenStyle::dot, 1, rgb(127, 127, 127)});
    dc.rectangle(l.P.left, l.P.top, l.P.right, l.P.bottom);
    draw_vertical_grid(dc, l.P, l.box, l.nx - 1, l.x_ticks);
    draw_horizontal_grid(dc, l.P, l.box, l.ny - 2, l.y_ticks);

    dc.select_pen(Pen{PenStyle::solid, 2, rgb(0, 0, 0)});
    draw_x_axis(dc, l.P.bottom, l.P.left, l.P.right, l.x_min, l.x_max, l.nx - 1, 5, l.x_ticks);
    draw_y_axis(dc, l.P.left, l.P.bottom, l.P.top, l.y_max, l.y_min, l.ny - 2, 5, l.y_ticks);
}

// The legend under the plot: its heading, then a row for each isotherm, its
// extent and a sample of its pen, or the words that the section does not
// reach it; the curves themselves go in as their rows are written.
void draw_curves_and_legend(Canvas& dc, const Layout& l)
{
    const int h = l.h;
    const int n = store.steps;
    const Section section = store.section;
    static const Text5 heading{"The sizes of isotermes:", "Размеры изотерм:", "Розміри ізотерм:",
                               "Die Umfänge isotermes:", "Les montants isotermes:"};
    const char* legend_format = section == Section::xy ? "t=%5.0f  %.2f < x < %.2f   %.2f < y < %.2f"
        : section == Section::yz                       ? "t=%5.0f  %.2f < y < %.2f   %.2f < z < %.2f"
                                                       : "t=%5.0f  %.2f < x < %.2f   %.2f < z < %.2f";

    static const Text5 not_reached_text{
        "t=%5.0f  not reached in section %s=%-.5g, cm: maximal temperature =%-.6g",
        "t=%5.0f  не достигается в сечении %s=%-.5g, см: максимальная температура =%-.6g",
        "t=%5.0f  не досягається в розрізі %s=%-.5g, см: максимальна температура =%-.6g",
        "t=%5.0f  im Schnitt %s=%-.5g, cm nicht erreicht: Höchsttemperatur =%-.6g",
        "t=%5.0f  non atteinte dans la section %s=%-.5g, cm : température maximale =%-.6g"};
    const char* section_letter = section == Section::xy ? "z" : section == Section::yz ? "x" : "y";

    select_window_font(dc, l.H28);
    dc.text_out(l.r.left + 3 * (l.P.left - l.r.left), l.P.bottom + 2 * h, pick(heading));
    // The legend rows are one cell apart, and on a page the descenders of
    // this face reach a row below the cell: an opaque cell would blank them.
    dc.set_background_mode(BackgroundMode::transparent);
    for (int i = 0; i < isotherm_count; ++i) {
        const Curve& c = store.curves[i];
        const Pens& p = isotherm_pens[i];
        if (c.not_reached) {
            // Named on its row, in its colour; it has no curve to sample.
            const Rgb remembered = dc.text_color();
            dc.set_text_color(p.colour);
            dc.text_out(l.P.left, l.P.bottom + (i + 3) * h,
                        cformat(pick(not_reached_text), c.T, section_letter, store.s, c.peak));
            dc.set_text_color(remembered);
            continue;
        }
        if (!curve_drawable(c) || n < 1) continue;
        dc.select_pen(Pen{p.style, 1, p.colour});
        draw_polyline(dc, 2 * n, c.H, c.V, 1, l.P, l.box);
        draw_polyline(dc, 2 * n, c.H, c.V, 2, l.P, l.box);

        const Rgb remembered = dc.text_color();
        dc.set_text_color(p.colour);
        // Adding 0 turns a negative zero (a depth of nothing) into "0.00".
        const std::string line =
            cformat(legend_format, c.T, c.h_min + 0.0, c.h_max + 0.0, c.v_min + 0.0, c.v_max + 0.0);
        const int row = l.P.bottom + (i + 3) * h;
        dc.text_out(l.P.left, row, line);
        const int w = dc.text_extent(line).cx;
        const int y_i = row + h / 2;
        dc.move_to(l.P.left + w + 2 * h, y_i);
        dc.line_to(l.P.right - 5 * h, y_i);
        dc.move_to(l.P.left + w + 2 * h, y_i + 1);
        dc.line_to(l.P.right - 5 * h, y_i + 1);
        dc.set_text_color(remembered);
    }
    dc.set_background_mode(BackgroundMode::opaque);
}

// The scheme's panel, the axes' names, the figure's title and the scheme's
// title; the summary lines stand in for a panel where the scheme has none.
void draw_titles(Canvas& dc, const Layout& l, bool plotted)
{
    const int h = l.h;
    const Section section = store.section;
    const Rgb before = dc.text_color();
    dc.set_text_color(rgb(128, 128, 128));
    char line1[heat_text_size] = {};
    char line2[heat_text_size] = {};
    char title[heat_text_size] = {};
    if (installed_view().summary) installed_view().summary(line1, line2, title);
    if (installed_view().draw_panel) installed_view().draw_panel(dc, l.r, 1, 1, 1, 1);

    static const Text5 figure_xy{"Fig.2. Isotermal curves in section z=%-.5g, cm",
                                 "Рис.2. Изолинии в сечении z=%-.5g, см", "Мал.2. Ізолінії в розрізі z=%-.5g, см",
                                 "Mal.2. Isothermenfeld   z=%-.5g, cm",
                                 "Fig. 2. Les lignes isothermiques dans la section z=%-.5g, cm"};
    static const Text5 figure_yz{"Fig.2. Isotermal curves in section x=%-.5g, cm",
                                 "Рис.2. Изолинии в сечении x=%-.5g, см", "Мал.2. Ізолінії в розрізі x=%-.5g, см",
                                 "Mal.2. Isothermenfeld   x=%-.5g, cm",
                                 "Fig. 2. Les lignes isothermiques dans la section x=%-.5g, cm"};
    static const Text5 figure_xz{"Fig.2. Isotermal curves in section y=%-.5g, cm",
                                 "Рис.2. Изолинии в сечении y=%-.5g, см", "Мал.2. Ізолінії в розрізі y=%-.5g, см",
                                 "Mal.2. Isothermenfeld   y=%-.5g, cm",
                                 "Fig. 2. Les lignes isothermiques dans la section y=%-.5g, cm"};
    const Text5& figure = section == Section::xy ? figure_xy : section == Section::yz ? figure_yz : figure_xz;
    const std::string figure_title = cformat(pick(figure), store.s);
    // The axes' names, each with the unit in the window's language.
    static const Text5 axis_x{"X, cm", "X, см", "X, см", "X, cm", "X, cm"};
    static const Text5 axis_y{"Y, cm", "Y, см", "Y, см", "Y, cm", "Y, cm"};
    static const Text5 axis_z{"Z, cm", "Z, см", "Z, см", "Z, cm", "Z, cm"};
    const std::string vertical_title = pick(section == Section::xy ? axis_y : axis_z);
    const std::string horizontal_title = pick(section == Section::yz ? axis_y : axis_x);

    if (plotted) {
        select_window_font(dc, l.H23);
        const Size axis_cell = dc.text_extent(pick(axis_y));
        dc.set_text_color(rgb(0, 0, 128));
        dc.text_out(l.P.left - axis_cell.cx, l.P.top - axis_cell.cy + 1, vertical_title);
        const int hx = section == Section::xz ? l.P.right + 1 - axis_cell.cx : l.P.right + 1;
        dc.text_out(hx, l.P.bottom + 2 * axis_cell.cy, horizontal_title);
        select_window_font(dc, l.H28);
    }

    dc.set_text_color(rgb(0, 0, 0));
    // The figure's title follows the legend's last row as closely.
    dc.set_background_mode(BackgroundMode::transparent);
    dc.text_out(l.P.left, l.r.bottom - 6 * h, figure_title);
    dc.set_background_mode(BackgroundMode::opaque);
    if (!installed_view().draw_panel) {
        dc.text_out(l.P.left, l.r.bottom - 2 * h, line1);
        dc.text_out(l.P.left, l.r.bottom - h, line2);
    }

    const int title_x = l.r.left + 2 * (l.P.left - l.r.left);
    select_fitting_font(dc, title, l.H23, title_x, l.r.right - 2);   // two pixels clear of the frame
    dc.text_out(title_x, l.r.top + 3, title);
    select_window_font(dc, l.H28);
    dc.set_text_color(before);
}

// Two plates: which lies below the weld line and which above it.
void draw_plate_labels(Canvas& dc, const Layout& l)
{
    const Rgb remembered = dc.text_color();
    dc.set_text_color(rgb(128, 0, 0));
    const Size e = dc.text_extent("пластина №1");
    const int x = l.P.left + (l.P.right - l.P.left - e.cx) / 2;
    dc.text_out(x, l.P.bottom - e.cy, pick(plate_one_name));
    dc.text_out(x, l.P.top - e.cy, pick(plate_two_name));
    dc.set_text_color(remembered);
}

// The weld line, from the plot's left edge to the source, in a section that
// contains the weld.
void draw_weld_line(Canvas& dc, const Layout& l)
{
    dc.select_pen(Pen{PenStyle::solid, 2, rgb(255, 0, 0)});
    const double x_range = std::fabs(l.x_max - l.x_min);
    const double y_range = std::fabs(l.y_max - l.y_min);
    const int X0 = static_cast<int>(l.P.left + (0 - l.x_min) * std::abs(l.P.right - l.P.left) / x_range);
    const int Y0 = static_cast<int>(l.P.top + (l.y_max - 0) * std::abs(l.P.bottom - l.P.top) / y_range);
    dc.move_to(l.P.left, Y0);
    dc.line_to(X0, Y0);
}

void draw(Window* window, Canvas& dc, int print_flag)
{
    // Without a traced isotherm the axes would only show a box made up for
    // them: the window then shows its legend alone when it has isotherms to
    // name as not reached, and nothing when the messages have said why.
    const bool plotted = std::any_of(std::begin(store.curves), std::end(store.curves), curve_drawable);
    const bool named = std::any_of(std::begin(store.curves), std::end(store.curves),
                                   [](const Curve& c) { return c.not_reached != 0; });
    if (!plotted && !named) return;
    Layout l;
    l.r = window_drawing_rect(window, dc, print_flag);
    lay_out_frame(dc, l);
    if (plotted) lay_out_plot(dc, l);
    draw_curves_and_legend(dc, l);
    draw_titles(dc, l, plotted);
    if (plotted && store.one_body == 0) draw_plate_labels(dc, l);
    if (plotted && store.section != Section::yz) draw_weld_line(dc, l);
    select_window_font(dc, l.H28);
}

}   // namespace

void isotherm_window(const IsothermRecord* record, int steps, Window* window, Canvas& dc, int phase, int print_flag)
{
    if (phase == 0) {
        if (!record) return;
        if (!compute(record, steps, window)) return;
    }
    draw(window, dc, print_flag);
}
