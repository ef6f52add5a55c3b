/*
 * Supplies the pieces a steel result window is drawn and reported from. It turns a cooling-time
 * result into a plotted point and decides which failures are said in message boxes. It formats
 * texts, fits the composition table above the plot by shrinking its font, and clips curves to the
 * plot box. It places titles and columns so that they do not overlap, and draws linear and
 * logarithmic time axes and their grids. Several helpers select a font of their own and select the
 * caller's base height again before they return. The panel and summary text come from the
 * installed view's hooks where it has them.
 */
#include "steel_window_frame.h"

#include "fonts.h"
#include "measuring_canvas.h"
#include "numfmt.h"
#include "scheme_views.h"
#include "steel_window_texts.h"
#include "temperature_window_support.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

// The whole cooling result is kept beside its copied fields, so that the reports below can hand it
// on to the fault texts.
SteelPoint steel_point_of(double y, double z, const CoolingTime& c)
{
    SteelPoint p;
    p.y = y;
    p.z = z;
    p.cooling = c;
    p.T_from = c.T_from;
    p.T_to = c.T_to;
    p.v = c.v;
    p.x_peak = c.x_peak;
    p.T_max = c.t_max;
    p.x1 = c.x_from;
    p.x2 = c.x_to;
    p.t = c.time;
    return p;
}

// The first box gives the peak temperature at the point's y and z; the second box is the same box
// that steel_report_one_box shows.
void steel_report_two_boxes(Window* window, const SteelPoint& p)
{
    show_window_message(window, peak_temperature_text(p.T_max, p.y, p.z), message_caption());
    steel_report_one_box(window, p);
}

void steel_report_one_box(Window* window, const SteelPoint& p)
{
    show_window_message(window, peak_fault_text(p.cooling), message_caption());
}

// A reached point always goes on, and a peak below the range always stops. Any other status stops
// a single point but lets a sweep go on past it.
bool steel_point_goes_on(CoolingStatus status, bool sweep)
{
    switch (status) {
    case CoolingStatus::reached: return true;
    case CoolingStatus::peak_below: return false;
    default: return sweep;
    }
}

void steel_report_point(Window* window, const SteelPoint& p, CoolingStatus status, bool two_boxes, bool sweep)
{
    // A point that goes on is never reported. In a sweep this leaves only peak_below to be
    // reported, so a sweep is not stopped by a box at every failed point.
    if (steel_point_goes_on(status, sweep)) return;
    switch (status) {
    case CoolingStatus::peak_below:
        if (two_boxes)
            steel_report_two_boxes(window, p);
        else
            steel_report_one_box(window, p);
        return;
    // A speed that is not positive is passed to the speed check with the point's v, not given the
    // general failure text.
    case CoolingStatus::speed_not_positive: check_welding_speed(window, p.v); return;
    default: show_window_message(window, cooling_failure_text(p.cooling, p.y, p.z), message_caption()); return;
    }
}

// Only a thickness sweep depends on the scheme, and it is possible only where the scheme has a
// thickness.
bool steel_sweep_possible(bool thickness_sweep) { return !thickness_sweep || scheme_has_thickness(); }

void steel_report_no_thickness(Window* window) { show_window_message(window, no_thickness_text(), message_caption()); }

// One text for each of five languages; pick chooses the current one. The %% turns into a single %
// once cformat has run, and CE is shown to three significant digits.
void steel_report_ion_range(Window* window, double ce)
{
    static const Text5 text{
        "The carbon equivalent CE=%.3g lies outside the range of the model: its bainite share would be "
        "negative. Bainite is taken as 0 and ferrite+pearlite makes up the rest to 100 %%.",
        "Углеродный эквивалент CE=%.3g вне пределов применимости модели: доля бейнита получилась бы "
        "отрицательной. Бейнит принят равным 0, феррит+перлит дополняет до 100 %%.",
        "Вуглецевий еквівалент CE=%.3g поза межами застосовності моделі: частка бейніту вийшла б від'ємною. "
        "Бейніт прийнято рівним 0, ферит+перліт доповнює до 100 %%.",
        "Das Kohlenstoffäquivalent CE=%.3g liegt außerhalb des Gültigkeitsbereichs des Modells: der "
        "Bainitanteil wäre negativ. Bainit wird als 0 genommen, Ferrit+Perlit ergänzt auf 100 %%.",
        "L'équivalent carbone CE=%.3g sort du domaine de validité du modèle : la proportion de bainite serait "
        "négative. La bainite est prise égale à 0, ferrite+perlite complète à 100 %%."};
    show_window_message(window, cformat(pick(text), ce), message_caption());
}

void steel_report_empty_sweep(Window* window, const SweepGaps& gaps)
{
    show_window_message(window, gaps.note(), message_caption());
}

// Returns the room the note needs, which is its text height in font H, or 0 when there are no gaps
// and so no note. Height H is left selected.
int steel_sweep_note_room(Canvas& dc, const SweepGaps& gaps, int H)
{
    if (!gaps.any()) return 0;
    return steel_extent(dc, gaps.note(), H).cy;
}

// Without gaps y comes back unchanged; otherwise the note is drawn in dark red between the
// client's left and right edges.
int steel_sweep_note(Canvas& dc, const SweepGaps& gaps, Rect client, int H, int y)
{
    if (!gaps.any()) return y;
    steel_font(dc, H);
    dc.set_text_color(rgb(128, 0, 0));
    return draw_sweep_gap_note(dc, gaps, client.left, client.right, y);
}

// The bottom is the lower of what the drawing reports and row_under's measure, so that glyph ink
// hanging below the text cell is not overdrawn by what follows.
int steel_sweep_note_under(Canvas& dc, const SweepGaps& gaps, Rect client, int H, int y)
{
    const int under = steel_sweep_note(dc, gaps, client, H, y);
    if (!gaps.any()) return under;
    steel_font(dc, H);
    return std::max(under, row_under(dc, y, gaps.note()));
}

// %g gives six significant digits and drops trailing zeros; for example, 1200.50 becomes "1200.5".
std::string steel_number(double value) { return cformat("%g", value); }

// A printf-style format whose conversions each take the next string, already formatted. For
// example, "T=%.1f K" with {"12"} gives "T=12 K", because the flags and precision are skipped, and
// the loop's ++i then passes over the letter. A conversion with no argument left puts nothing into
// the text.
std::string steel_text(std::string_view format, std::initializer_list<std::string> args)
{
    std::string out;
    auto next = args.begin();
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c != '%') {
            out += c;
            continue;
        }
        // %% gives a literal percent, and its second sign is skipped so that it does not start a
        // conversion.
        if (i + 1 < format.size() && format[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        // A conversion: flags, width, precision and length up to its letter.
        std::size_t j = i + 1;
        // j stops on the conversion letter, which the loop's increment then skips.
        while (j < format.size() && std::string_view("-+ #0123456789.lh").find(format[j]) != std::string_view::npos)
            ++j;
        if (next != args.end()) out += *next++;
        i = j;
    }
    return out;
}

void steel_font(Canvas& dc, int height, int escapement) { select_window_font(dc, height, escapement); }

// The font of this height stays selected on dc after the call.
Size steel_extent(Canvas& dc, std::string_view text, int height)
{
    steel_font(dc, height);
    return dc.text_extent(text);
}

Rect steel_client_rect(Window* window, Canvas& dc) { return window_drawing_rect(window, dc, 0); }

// The client area is cleared by drawing a rectangle over it with whatever pen and brush the canvas
// holds.
void steel_clear(Canvas& dc, Rect client) { dc.rectangle(client.left, client.top, client.right, client.bottom); }

namespace {

// The row height passed to every composition-table call, so that fitting, measuring and drawing
// lay out the same rows.
constexpr int table_row = 20;

// The table's right edge lies as far in from the client's right as its left edge lies in from the
// client's left. For example, a client 0 to 800 with at.x 30 gives 770.
int table_right(const SteelTablePlace& at, Rect client) { return client.right - (at.x - client.left); }

}   // namespace

// Tries fonts from H down to two thirds of H (at least 1) until the table ends above the limit.
// plot_shift says how far the plot must move down where even the smallest font does not fit. H=15
// tries 15 through 10.
CompositionFit fit_steel_composition(Canvas& dc, const CompositionRecord& c, const SteelTablePlace& at, Rect client,
                                     int H, int plot_top)
{
    steel_font(dc, H);
    // A table of one band from at.top; the limit never lies above its bottom, so a plot set too
    // high does not ask for more than the smallest table can give.
    const int one_band = CompositionRecord::composition_table_bottom(at.top, table_row, dc);
    // Half a text height is kept free between the table and the plot top.
    const int limit = std::max(one_band, plot_top - dc.text_extent("Wg").cy / 2);
    const int smallest = std::max(1, 2 * H / 3);
    CompositionFit fit;
    for (int font = H; font >= smallest; --font) {
        steel_font(dc, font);
        fit.font = font;
        fit.bottom = c.composition_table_bottom(at.x, at.top, at.min_width, table_row, table_right(at, client), dc);
        // fit.font keeps the first size that fits. If none fits, the loop ends with the smallest
        // size and its bottom.
        if (fit.bottom <= limit) break;
    }
    fit.plot_shift = std::max(0, fit.bottom - limit);
    {
        // The table is drawn into a measuring canvas over dc in the chosen font, so fit.right is
        // the right edge that the measuring canvas records for it.
        MeasuringCanvas measure(dc);
        steel_font(measure, fit.font);
        c.draw_composition_table(at.x, at.top, at.min_width, table_row, measure, table_right(at, client));
        fit.right = measure.reach().right;
    }
    steel_font(dc, H);
    return fit;
}

// Takes the same place, client and fit as fit_steel_composition, so that the table drawn is the
// one that was measured. Font H is selected again afterwards.
void draw_steel_composition(Canvas& dc, const CompositionRecord& c, const SteelTablePlace& at, Rect client,
                            const CompositionFit& fit, int H)
{
    steel_font(dc, fit.font);
    c.draw_composition_table(at.x, at.top, at.min_width, table_row, dc, table_right(at, client));
    steel_font(dc, H);
}

namespace {

// Liang-Barsky: the part of the segment inside the box, as parameters.
bool clip_segment(double x0, double y0, double x1, double y1, const WorldBox& b, double& t0, double& t1)
{
    // The parameters run from 0 at (x0,y0) to 1 at (x1,y1). The box may give its ends either way
    // round. For example, (0,0)-(10,0) against x 2..5, y -1..1 gives t0=0.2, t1=0.5.
    t0 = 0;
    t1 = 1;
    const double dx = x1 - x0, dy = y1 - y0;
    const double lo_x = std::min(b.x_min, b.x_max), hi_x = std::max(b.x_min, b.x_max);
    const double lo_y = std::min(b.y_min, b.y_max), hi_y = std::max(b.y_min, b.y_max);
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 - lo_x, hi_x - x0, y0 - lo_y, hi_y - y0};
    for (int k = 0; k < 4; ++k) {
        // A segment parallel to an edge is inside that edge everywhere or nowhere, so a negative q
        // rejects it at once.
        if (p[k] == 0) {
            if (q[k] < 0) return false;
            continue;
        }
        const double r = q[k] / p[k];
        if (p[k] < 0) {
            if (r > t1) return false;
            t0 = std::max(t0, r);
        } else {
            if (r < t0) return false;
            t1 = std::min(t1, r);
        }
    }
    return true;
}

void flush_run(Canvas& dc, std::vector<double>& rx, std::vector<double>& ry, Rect plot, WorldBox box)
{
    // draw_polyline is given one less than the point count, so a lone point is doubled to make a
    // segment of length zero.
    if (rx.size() == 1) {   // a lone point: a curve of one point
        rx.push_back(rx[0]);
        ry.push_back(ry[0]);
    }
    if (rx.size() >= 2) draw_polyline(dc, static_cast<int>(rx.size()) - 1, rx, ry, 2, plot, box);
    rx.clear();
    ry.clear();
}

}   // namespace

void draw_steel_curve(Canvas& dc, const Pen& pen, std::span<const double> xs, std::span<const double> ys, Rect plot,
                      WorldBox box)
{
    dc.select_pen(pen);
    const std::size_t n = std::min(xs.size(), ys.size());
    std::vector<double> rx, ry;
    auto finite = [&](std::size_t i) { return std::isfinite(xs[i]) && std::isfinite(ys[i]); };
    // A lone point has no segment; clipping it as a segment of zero length tests only whether it
    // lies inside the box.
    if (n == 1 && finite(0)) {
        double t0 = 0, t1 = 0;
        if (clip_segment(xs[0], ys[0], xs[0], ys[0], box, t0, t1)) {
            rx.push_back(xs[0]);
            ry.push_back(ys[0]);
        }
        flush_run(dc, rx, ry, plot, box);
        return;
    }
    for (std::size_t i = 0; i + 1 < n; ++i) {
        // A non-finite end ends the current run, so the curve breaks there rather than joining
        // across the gap.
        if (!finite(i) || !finite(i + 1)) {
            flush_run(dc, rx, ry, plot, box);
            continue;
        }
        double t0 = 0, t1 = 0;
        if (!clip_segment(xs[i], ys[i], xs[i + 1], ys[i + 1], box, t0, t1)) {
            flush_run(dc, rx, ry, plot, box);
            continue;
        }
        const double ax = xs[i] + t0 * (xs[i + 1] - xs[i]), ay = ys[i] + t0 * (ys[i + 1] - ys[i]);
        const double bx = xs[i] + t1 * (xs[i + 1] - xs[i]), by = ys[i] + t1 * (ys[i + 1] - ys[i]);
        // A segment entering from outside starts a new run at its entry point. Within one run,
        // neighbouring segments share their vertex, and it is pushed only once.
        if (t0 > 0) flush_run(dc, rx, ry, plot, box);   // the curve comes back in here
        if (rx.empty()) {
            rx.push_back(ax);
            ry.push_back(ay);
        }
        rx.push_back(bx);
        ry.push_back(by);
        // Leaving the box ends the run at the exit point; a segment that lies wholly inside adds
        // only its far end.
        if (t1 < 1) flush_run(dc, rx, ry, plot, box);   // and leaves here
    }
    flush_run(dc, rx, ry, plot, box);
}

int row_under(Canvas& dc, int y, std::string_view text)
{
    // The row ends at the lower of the text cell's bottom and its lowest inked row, so descenders
    // drawn past the cell still count.
    return y + std::max(dc.text_extent(text).cy, text_ink_rows(dc, text).bottom);
}

void text_at(Canvas& dc, int x, int y, std::string_view text, Rgb colour)
{
    dc.set_text_color(colour);
    dc.text_out(x, y, text);
}

void legend_line(Canvas& dc, const Pen& pen, int x1, int x2, int y)
{
    dc.select_pen(pen);
    dc.move_to(x1, y);
    dc.line_to(x2, y);
    // A second line one pixel above makes the legend stroke two pixels thick.
    dc.move_to(x1, y - 1);
    dc.line_to(x2, y - 1);
}

void rotated_axis_title(Canvas& dc, std::string_view text, int font_height, int x, Rect plot, Rgb colour,
                        int base_height)
{
    steel_font(dc, font_height, 900);
    const Size s = dc.text_extent(text);
    // Turned, the text starts half its length below the plot's middle. For example, top 100,
    // bottom 300 and length 80 give y=240.
    text_at(dc, x, plot.top + (plot.bottom - plot.top + s.cx) / 2, text, colour);
    steel_font(dc, base_height);
}

int vertical_title_with_legend(Canvas& dc, std::string_view text, int font_height, int x, Rect plot, Rgb colour,
                               const Pen& legend_pen, int legend_x, int half, int base_height, bool second_copy_right)
{
    // The title starts at the plot bottom. The legend line runs from `half` above the title's far
    // end up to the plot top, and the title's length w is returned for the caller's layout.
    steel_font(dc, font_height, 900);
    const int w = dc.text_extent(text).cx;
    text_at(dc, x, plot.bottom, text, colour);
    steel_font(dc, base_height);
    dc.select_pen(legend_pen);
    const int from = plot.bottom - w - half;
    dc.move_to(legend_x, from);
    dc.line_to(legend_x, plot.top);
    // A second line one pixel to the right makes the legend line two pixels wide.
    if (second_copy_right) {
        dc.move_to(legend_x + 1, from);
        dc.line_to(legend_x + 1, plot.top);
    }
    return w;
}

namespace {

// Right of the one before it; back left of the next where it runs into it,
// but never left of where the columns before it, packed from `left`, end;
// then right again of any that had to stop there, fixed ones too.
void clear_ordered(std::span<PlotColumn* const> order, std::optional<int> left)
{
    if (order.empty()) return;
    // In the first pass each column that is not fixed moves right, clear of the one before it.
    if (left && !order[0]->fixed) order[0]->x = std::max(order[0]->x, *left);
    for (std::size_t i = 1; i < order.size(); ++i)
        if (!order[i]->fixed) order[i]->x = std::max(order[i]->x, order[i - 1]->end());
    // packed[i] is where column i would start with every column before it packed tightly from
    // `left`. Without `left` the start is far below any x, so the bound never binds, and half the
    // minimum keeps the sums of widths from overflowing.
    std::vector<long long> packed(order.size());
    long long at = left ? *left : std::numeric_limits<long long>::min() / 2;
    for (std::size_t i = 0; i < order.size(); ++i) {
        packed[i] = at;
        at += order[i]->width;
    }
    // Walks from the second-last column back to the first, so that each column is pulled left
    // against a next column whose place is already settled.
    for (std::size_t i = order.size() - 1; i-- > 0;)
        if (!order[i]->fixed && order[i]->end() > order[i + 1]->x)
            order[i]->x = static_cast<int>(std::max<long long>(order[i + 1]->x - order[i]->width, packed[i]));
    // The last pass moves fixed columns too, so no column overlaps the one before it, whatever a
    // fixed column asked for.
    for (std::size_t i = 1; i < order.size(); ++i) order[i]->x = std::max(order[i]->x, order[i - 1]->end());
}

}   // namespace

void clear_columns(std::span<PlotColumn* const> columns)
{
    std::vector<PlotColumn*> order(columns.begin(), columns.end());
    // A stable sort keeps columns with equal x in the order given. No left bound applies here;
    // clear_columns_in_order keeps the caller's order and packs from `left`.
    std::stable_sort(order.begin(), order.end(), [](const PlotColumn* a, const PlotColumn* b) { return a->x < b->x; });
    clear_ordered(order, std::nullopt);
}

void clear_columns_in_order(std::span<PlotColumn* const> columns, int left) { clear_ordered(columns, left); }

int y_axis_label_width(Canvas& dc, std::span<const double> ticks)
{
    int width = 0;
    // The widest label among all ticks, each formatted as the axis draws it with %lg.
    for (double t : ticks) width = std::max(width, dc.text_extent(cformat("%lg", t), true).cx);
    return width;
}

PlotColumn turned_title_column(Canvas& dc, std::string_view text, int font_height, int x, int base_height)
{
    // Turned, the glyphs' descenders reach right of the cell as they reach
    // below it upright; a blank pixel column follows them.
    steel_font(dc, font_height);
    // Measured upright, so the row height becomes the turned column's width. Base height is
    // selected again afterwards.
    const int width = row_under(dc, 0, text) + 1;
    steel_font(dc, base_height);
    return PlotColumn{x, width};
}

bool value_range(std::span<const double> values, double& lo, double& hi)
{
    bool any = false;
    for (double v : values) {
        // Non-finite values are skipped. An empty span, or one with no finite value, gives 0 and 0
        // and returns false.
        if (!std::isfinite(v)) continue;
        if (!any) {
            lo = hi = v;
            any = true;
        } else {
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    }
    if (!any) lo = hi = 0;
    return any;
}

AutoAxis auto_axis(double lo, double hi)
{
    AutoAxis a;
    // Ends that differ only in their last digits (power and speed bounds in
    // one ratio) are the same value: ticks a few 1e-15 apart would never
    // reach the range.
    const double size = std::max(std::fabs(lo), std::fabs(hi));
    if (std::fabs(hi - lo) <= 1e-9 * size) hi = lo;
    // A flat range is widened by a quarter of its value, so 8 and 8 give 8 to 10, and -4 and -4
    // give -5 to -4 after the swap.
    if (hi == lo) hi = lo + 0.25 * lo;
    if (hi == lo) hi = lo + 1;   // both ends 0
    if (hi < lo) std::swap(lo, hi);
    a.min = lo;
    a.max = hi;
    a.count = 7;
    choose_tick_step(hi - lo, a.count, a.step);
    // The tick array always has room for at least 10 values, and more where the chosen count is
    // larger than 7.
    a.ticks.assign(static_cast<std::size_t>(std::max(a.count, 7) + 3), 0.0);
    fill_tick_values(lo, a.step, a.count, a.ticks);
    return a;
}

void draw_steel_grid(Canvas& dc, Rect plot, const AutoAxis& x, double top, double bottom,
                     const std::vector<double>& ticks, bool top_edge)
{
    // The world box takes the y values as given for the plot's top and bottom edges.
    const WorldBox box{x.min, top, x.max, bottom};
    dc.select_pen(pen_of(PenStyle::dot, 1, rgb(127, 127, 127)));
    draw_vertical_grid(dc, plot, box, x.count, x.ticks);
    // The horizontal grid is given one less than the tick count, like the y axis below.
    draw_horizontal_grid(dc, plot, box, static_cast<int>(ticks.size()) - 1, ticks);
    dc.move_to(plot.right, plot.top);
    dc.line_to(plot.right, plot.bottom);
    if (top_edge) {
        dc.move_to(plot.left, plot.top);
        dc.line_to(plot.right, plot.top);
    }
}

void steel_y_axis(Canvas& dc, int x, Rect plot, double top_value, double bottom_value, std::span<const double> ticks,
                  const Pen& pen, Rgb label_colour)
{
    // With no ticks there is nothing to draw, and the count passed below would be -1.
    if (ticks.empty()) return;
    dc.select_pen(pen);
    dc.set_text_color(label_colour);
    draw_y_axis(dc, x, plot.bottom, plot.top, top_value, bottom_value, static_cast<int>(ticks.size()) - 1, 6, ticks);
}

namespace {
// The log axis runs from 1 s, where the log is 0, to 400 s.
const double log_axis_end = std::log(400.0);
const double log_ticks[] = {1, 2, 4, 6, 8, 10, 20, 40, 60, 100, 200, 400};
}   // namespace

int log_time_x(Rect plot, double t)
{
    const double sx = std::fabs(static_cast<double>(plot.right - plot.left)) / log_axis_end;
    // For example, a plot 600 wide puts 20 s at left+300, since ln 20 is half of ln 400.
    return plot.left + static_cast<int>((std::log(t) - 0.0) * sx);
}

void draw_log_time_axis(Canvas& dc, Rect plot, Rgb grid_colour, Rgb label_colour, int base_height)
{
    steel_font(dc, base_height);
    // Where the ticks crowd (8 and 10 s on a wide, low plot), a label that
    // would run into the one before it is left out; its tick stays.
    const int gap = 1;
    int last_label_end = std::numeric_limits<int>::min();
    for (double t : log_ticks) {
        const int px = log_time_x(plot, t);
        // A tick column that is not drawn gets no label.
        if (!draw_time_column(dc, plot, px, pen_of(PenStyle::dot, 1, grid_colour))) continue;
        const std::string label = cformat("%g", t);
        const Size s = dc.text_extent(label, true);
        // A label is left out where it would start within `gap` of where the previous label ended.
        if (px - s.cx / 2 < last_label_end + gap) continue;
        text_at(dc, px - s.cx / 2, plot.bottom + s.cy, label, label_colour);
        last_label_end = px - s.cx / 2 + dc.text_extent(label).cx;
    }
}

void draw_log_time_grid(Canvas& dc, Rect plot, std::span<const double> ticks, double y_min, double y_max,
                        Rgb grid_colour)
{
    // A flat range has no scale and would divide by zero.
    if (y_max == y_min) return;
    const double sy = std::fabs(static_cast<double>(plot.bottom - plot.top)) / std::fabs(y_min - y_max);
    dc.select_pen(pen_of(PenStyle::dot, 1, grid_colour));
    for (double v : ticks) {
        // y_min lies on the plot bottom, and larger values lie higher up.
        const int py = plot.bottom - static_cast<int>((v - y_min) * sy);
        dc.move_to(plot.left, py);
        dc.line_to(plot.right, py);
    }
}

void draw_point_marker(Canvas& dc, Rect plot, double t)
{
    // A time off the axis would put the line beside the plot, where it
    // marks nothing.
    if (!(t >= 1.0 && t <= 400.0)) return;
    const int px = log_time_x(plot, t);
    dc.select_pen(pen_of(PenStyle::solid, 5, rgb(255, 0, 0)));
    dc.move_to(px, plot.bottom);
    dc.line_to(px, plot.top);
}

SteelSummary steel_summary()
{
    // The buffers start empty, so without a summary hook all three texts are empty.
    char line1[heat_text_size] = {}, line2[heat_text_size] = {}, title[heat_text_size] = {};
    if (installed_view().summary) installed_view().summary(line1, line2, title);
    return {line1, line2, title};
}

void draw_steel_panel(Canvas& dc, Rect client, PanelRows rows, int h)
{
    // The installed view's panel drawer, where it has one, replaces the two summary lines
    // entirely.
    if (installed_view().draw_panel) {
        installed_view().draw_panel(dc, client, rows.speed, rows.power, rows.initial_temperature, rows.thickness);
        return;
    }
    const SteelSummary s = steel_summary();
    // Otherwise the summary's two lines are written 5h from the left, at 2h and h above the client
    // bottom.
    dc.text_out(client.left + 5 * h, client.bottom - 2 * h, s.line1);
    dc.text_out(client.left + 5 * h, client.bottom - h, s.line2);
}

int steel_panel_top(Canvas& dc, Rect client, int h)
{
    // Agrees with draw_steel_panel: without a drawer, the panel's top is that of the two summary
    // lines.
    return installed_view().draw_panel ? panel_top(dc, client) : client.bottom - 2 * h;
}

std::vector<double> scale_ticks(double first, double step, int count)
{
    std::vector<double> t;
    // Each tick is computed from first and i rather than by repeated adding, so rounding does not
    // build up. A count of 0 or less gives no ticks.
    for (int i = 0; i < count; ++i) t.push_back(first + step * i);
    return t;
}
