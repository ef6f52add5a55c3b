// The frame of the Kasatkin-Seyffarth windows over a sweep: the regime
// sweep and its axes, the layout units, the grid, the axis titles, the
// titles and the lines under the plot.
#include "kasatkin_sweep_windows.h"

#include "numfmt.h"
#include "point_progress.h"

#include <algorithm>
#include <cmath>

using namespace steel_text_rows;

namespace kasatkin_detail {

// A thickness sweep needs a plate: on a body it is refused before it
// computes. A point without a cooling time is a gap in every curve, keeping
// its abscissa, so that the x axis spans the range asked for.
SweepData sweep_data(RegimeSweep kind, const PointRecord& record, int n, bool per_area,
                     const CompositionRecord& composition)
{
    SweepData d;
    d.composition = composition;
    if (!steel_sweep_possible(kind == RegimeSweep::thickness)) {
        d.no_thickness = true;
        return d;
    }
    PointsProgress progress(n);
    d.result = kasatkin_regime_sweep(kind, record, n, per_area, composition, progress.show());
    d.p = steel_point_of(record.y, record.z, d.result.entry);
    d.gaps = sweep_gaps(d.result.cooling);
    if (!sweep_drawn(d)) return d;
    double lo = 0, hi = 0;
    value_range(d.x(), lo, hi);
    d.x_axis = auto_axis(lo, hi);
    value_range(d.t(), lo, hi);
    d.t_axis = auto_axis(lo, hi);
    d.box_t = WorldBox{d.x_axis.min, d.t_axis.max, d.x_axis.max, d.t_axis.min};
    return d;
}

bool sweep_drawn(const SweepData& d) { return !d.no_thickness && d.result.status == KasatkinStatus::computed; }

// A peak at entry below the interval gets one box; a sweep without a point
// that cools says why in one box.
void report_sweep(Window* window, const SweepData& d, const KasatkinOutside& outside)
{
    if (d.no_thickness) return steel_report_no_thickness(window);
    switch (d.result.status) {
    case KasatkinStatus::computed: kasatkin_report_range(window, outside); return;
    case KasatkinStatus::point_failed: steel_report_one_box(window, d.p); return;
    case KasatkinStatus::no_point_cooled: steel_report_empty_sweep(window, d.gaps); return;
    }
}

// Cleared client, base font and plot rectangle; the plot gives up the room
// of the note under it when the sweep left points out.
void lay_out_window(Window* window, Canvas& dc, const PlotMargins& margins, const SweepGaps& gaps, Units& u)
{
    u.client = steel_client_rect(window, dc);
    steel_clear(dc, u.client);
    u.H = (u.client.bottom - u.client.top) / 30;
    u.h12 = steel_extent(dc, "Wg", mul(1.2, u.H)).cy;
    u.h = steel_extent(dc, "Wg", u.H).cy;
    u.plot = plot_rect(u.client, margins, u.h, steel_sweep_note_room(dc, gaps, u.H));
    u.panel_top = steel_panel_top(dc, u.client, u.h);
}

SteelTablePlace composition_place(const Units& u) { return {u.client.left + 10, u.client.top + mul(3.1, u.h), 20}; }

void make_room_for_composition(Canvas& dc, Units& u, const CompositionRecord& c)
{
    u.table = fit_steel_composition(dc, c, composition_place(u), u.client, u.H, u.plot.top);
    u.plot.top += u.table.plot_shift;
    u.table_bottom = u.table.bottom;
}

void draw_composition(Canvas& dc, const Units& u, const CompositionRecord& c)
{
    draw_steel_composition(dc, c, composition_place(u), u.client, u.table, u.H);
}

// The t8/5 axis's ticks: the first count - 1 (or count) tick values of its
// range, as far as the axis reaches: the count-th value can lie a step above
// the longest time, and its label would stand over the composition table.
std::span<const double> time_ticks(const SweepData& d, bool all_ticks)
{
    const int wished = std::max(1, all_ticks ? d.t_axis.count : d.t_axis.count - 1);
    const int last = ticks_within(d.t_axis.ticks, wished - 1, d.t_axis.min, d.t_axis.max);
    if (last < 0) return {};
    return std::span(d.t_axis.ticks).first(static_cast<std::size_t>(last) + 1);
}

void time_axis(Canvas& dc, const SweepData& d, int x, const Units& u, Rgb colour, bool all_ticks)
{
    const std::span<const double> ticks = time_ticks(d, all_ticks);
    if (ticks.empty()) return;
    steel_y_axis(dc, x, u.plot, d.t_axis.max, d.t_axis.min, ticks, pen_of(PenStyle::solid, 2, colour), colour);
}

// Grid with the grey dotted pen: vertical lines at the x ticks in range,
// horizontal lines at the fixed ticks, the right edge and (optionally) the
// top edge; then the fixed axis at the plot's left edge and the x axis.
void grid_and_axes(Canvas& dc, const Units& u, const AutoAxis& x_axis, double top, double bottom,
                   const std::vector<double>& ticks, bool top_edge)
{
    draw_steel_grid(dc, u.plot, x_axis, top, bottom, ticks, top_edge);
    steel_y_axis(dc, u.plot.left, u.plot, top, bottom, ticks, pen_of(PenStyle::solid, 2, black), black);
    dc.select_pen(pen_of(PenStyle::solid, 2, dark_red));
    dc.set_text_color(black);
    draw_x_axis(dc, u.plot.bottom, u.plot.left, u.plot.right, x_axis.min, x_axis.max, x_axis.count, 6, x_axis.ticks);
}

// The model line and the point line stand on their rows counted up from the
// client's bottom, whatever the lines above them took: pushed down under the
// axis title they would run into the parameter panel's heading. A sweep that
// left points out has given up the note's room in its plot already. Where
// the row of a line would blank the descenders of the one above it (from
// `above`, the first row under the axis title or note), it starts under
// them.
// The first row under the x axis title at row y and the note under it.
int under_axis_title(Canvas& dc, const Units& u, const std::string& title, int font, int y, const SweepGaps& gaps)
{
    steel_font(dc, font);
    const int under_title = row_under(dc, y, title);
    if (!gaps.any()) return under_title;
    steel_font(dc, u.H);
    return row_under(dc, under_title, gaps.note());
}

// The x axis title centred at row y, the note of the points left out under
// it; returns the first row under both.
int draw_axis_title(Canvas& dc, const Units& u, const std::string& title, int font, int y, const SweepGaps& gaps)
{
    const Size s = steel_extent(dc, title, font);
    text_at(dc, u.client.left + (u.client.right - u.client.left - s.cx) / 2, y, title, black);
    return steel_sweep_note_under(dc, gaps, u.client, u.H, row_under(dc, y, title));
}

FooterLines footer_lines(Canvas& dc, const Units& u, const std::string& model_text, double model_y, int model_unit,
                         double point_y, int point_unit, const SteelPoint& p, int above)
{
    FooterLines l;
    l.model = model_text;
    l.model_font = select_fitting_font(dc, l.model, mul(1.2, u.H), u.client.left, u.client.right);
    l.model_y = std::max(u.client.bottom - mul(model_y, model_unit), above);
    const int under_model = row_under(dc, l.model_y, l.model);
    steel_font(dc, u.H);
    l.point = steel_text(pick(point_coordinates), {steel_number(p.y), steel_number(p.z)});
    l.point_y = std::max(u.client.bottom - mul(point_y, point_unit), under_model);
    l.bottom = row_under(dc, l.point_y, l.point);
    // Lines that would reach the panel move up, the point line first as far
    // as the model line's ink allows, then both, as far as `above` allows.
    const int point_lift = std::clamp(l.bottom - u.panel_top, 0, l.point_y - under_model);
    l.point_y -= point_lift;
    l.bottom -= point_lift;
    const int lift = std::clamp(l.bottom - u.panel_top, 0, l.model_y - above);
    l.model_y -= lift;
    l.point_y -= lift;
    l.bottom -= lift;
    return l;
}

FooterLines footer_lines(Canvas& dc, const Units& u, const SteelPoint& p, const Footer& f, int above)
{
    return footer_lines(dc, u, steel_text(pick(*f.model_line_text), {steel_summary().title}), f.model_y,
                        f.model_unit_is_h12 ? u.h12 : u.h, f.point_y, f.point_unit_is_h12 ? u.h12 : u.h, p, above);
}

void draw_footer_lines(Canvas& dc, const Units& u, const FooterLines& l)
{
    const int width = u.client.right - u.client.left;
    steel_font(dc, l.model_font);
    text_at(dc, u.client.left + (width - dc.text_extent(l.model).cx) / 2, l.model_y, l.model, rgb(120, 0, 95));
    steel_font(dc, u.H);
    text_at(dc, u.client.left + (width - dc.text_extent(l.point).cx) / 2, l.point_y, l.point, black);
}

// The title with its attribution line under it; a title wider than the
// client takes a smaller font.
void draw_titles(Canvas& dc, const Units& u, const std::string& title, int unit, double attribution_y)
{
    const int title_y = u.client.top + mul(0.3, unit);
    select_fitting_font(dc, title, mul(1.2, u.H), u.client.left + unit, u.client.right);
    text_at(dc, u.client.left + unit, title_y, title, dark_red);
    steel_font(dc, mul(1.2, u.H));
    text_at(dc, u.client.left + unit, std::max(u.client.top + mul(attribution_y, unit), row_under(dc, title_y, title)),
            pick(model_attribution), dark_red);
}

void draw_footer(Canvas& dc, const Units& u, const SteelPoint& p, const Footer& f, int above)
{
    draw_titles(dc, u, pick(*f.title), f.title_unit_is_h12 ? u.h12 : u.h, f.attribution_y);
    dc.set_text_color(black);
    draw_footer_lines(dc, u, footer_lines(dc, u, p, f, above));
    draw_steel_panel(dc, u.client, f.panel, u.h);
}

int steps_or_default(int steps) { return steps >= 1 ? steps : 50; }

}   // namespace kasatkin_detail
