// The CCT diagram of the chosen steel: alone, and with the cooling curve of
// the current heat-source model at a point, its cooling time and the phase
// shares of the structure table at that time.
#include "seyffarth_frame.h"

#include "atlas_reports.h"
#include "curve_set.h"
#include "measuring_canvas.h"
#include "numfmt.h"
#include "scheme_views.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <limits>
#include <utility>
#include <vector>

namespace {

constexpr Rgb black{0, 0, 0};
constexpr Rgb cct_blue{0, 125, 250};
constexpr Rgb title_blue{0, 0, 127};

constexpr Text5 point_title{"Cct diagram under the atlas P. Seyffarth",
                            "Диаграмма распада аустенита по атласу П. Daverurud",
                            "Діаграма розспаду аустеніту за атласом П. Daverurud",
                            "Cct diagram nach dem Atlas P. Seyffarth", "Cct diagram selon l'atlas P. Seyffarth"};
constexpr Text5 diagram_title{"Cct diagram under the atlas P. Seyffarth",
                              "Диаграма распада аустенита по атласу П. Daverurud",
                              "Діаграма розспаду аустеніту за атласом П. Daverurud",
                              "Cct diagram nach dem Atlas P. Seyffarth", "Cct diagram selon l'atlas P. Seyffarth"};
constexpr Text5 temperature_title{"Temperature, C", "Температура, °C", "Температура, °C", "Temperatur, C",
                                  "Température, C"};
constexpr Text5 time_title{"t 8/5, s", "t 8/5, с", "t 8/5, с", "t 8/5, s", "t 8/5, s"};
constexpr std::array<double, 10> temperature_values{0, 100, 200, 300, 400, 500, 600, 700, 800, 900};

int held(double v)
{
    if (!std::isfinite(v)) return 0;
    if (v > 16777216.0) return 16777216;
    if (v < -16777216.0) return -16777216;
    return static_cast<int>(v);
}

// The pixel column of abscissa x in the box; the box's left edge when the
// box has no width.
int column(Rect plot, WorldBox box, double x)
{
    const double range = std::abs(box.x_max - box.x_min);
    if (!(range > 0) || !std::isfinite(range)) return plot.left;
    return held(plot.left + (x - box.x_min) * std::abs(plot.right - plot.left) / range);
}

// Reports the CCT curve set's read; true when it gives a box to draw on.
bool cct_curves_usable(Window* window, const SeyffarthSteelData& steel, bool has_box)
{
    if (!steel.cct_read.ok) report_atlas_failure(window, steel.cct_read);
    return has_box;
}

// Reports the label file's read (a file whose labels cannot all be drawn is
// reported naming the label, and what it has is drawn); false when there is
// no file.
bool cct_labels_usable(Window* window, const SeyffarthSteelData& steel)
{
    if (!steel.labels_read.ok) report_atlas_failure(window, steel.labels_read);
    return !steel.labels_read.missing;
}

// The plot's axes: the box as it maps (x ln s; y the value, or its
// logarithm on a logarithmic value axis), the value axis's ends, and whether
// the box is the atlas's own (its grid is drawn then).
struct CctAxes {
    WorldBox box;
    double value_min = 0, value_max = 0;
    bool atlas = true;
    bool value_log = false;
};

// The atlas's own box: ln 1 .. ln 400 s (its files write ln 400 to six
// figures), 0 .. 900 degrees on a linear axis.
bool atlas_box(const SeyffarthBox& b)
{
    return !b.value_log && b.x_min == 0 && std::abs(b.x_max - seyffarth_ln400) < 1e-4 && b.y_min == 0 && b.y_max == 900;
}

// The axes of a curve set's box, the time axis from x_min (ln s).
CctAxes cct_axes(const SeyffarthBox& b, double x_min)
{
    CctAxes a;
    a.atlas = atlas_box(b);
    a.value_log = b.value_log;
    a.value_min = b.y_min;
    a.value_max = b.y_max;
    a.box =
        WorldBox{x_min, b.value_log ? std::log(b.y_max) : b.y_max, b.x_max, b.value_log ? std::log(b.y_min) : b.y_min};
    return a;
}

// Where a value stands on the value axis: itself, or its logarithm (NaN, no
// place, at or below 0).
double axis_position(const CctAxes& a, double v)
{
    if (!a.value_log) return v;
    return v > 0 ? std::log(v) : std::numeric_limits<double>::quiet_NaN();
}

// The values an axis from lo to hi marks between its ends: on a logarithmic
// axis that spans a decade or more 1, 2 and 5 times each power of ten (the
// powers alone beyond five decades, where those would crowd); otherwise
// the tick-step chooser's steps, about `count` of them.
std::vector<double> inner_ticks(double lo, double hi, bool logarithmic, int count)
{
    std::vector<double> out;
    if (!(std::isfinite(lo) && std::isfinite(hi) && hi > lo)) return out;
    const double margin = 1e-9 * (hi - lo);
    const auto inside = [&](double v) { return v > lo + margin && v < hi - margin; };
    if (logarithmic && lo > 0 && hi / lo >= 10) {
        const bool sparse = hi / lo > 1e5;
        const int first = static_cast<int>(std::floor(std::log10(lo)));
        const int last = static_cast<int>(std::ceil(std::log10(hi)));
        for (int e = first; e <= last; ++e)
            for (double m : {1.0, 2.0, 5.0}) {
                const double v = m * std::pow(10.0, e);
                if ((!sparse || m == 1.0) && inside(v)) out.push_back(v);
            }
        return out;
    }
    int n = count;
    double step = 0;
    choose_tick_step(hi - lo, n, step);
    if (!(step > 0)) return out;
    for (double v : tick_values(lo, step, n))
        if (inside(v)) out.push_back(v);
    return out;
}

// Whether a label from `left` to `right` keeps a few pixels off every label
// drawn (each from first to second).
bool clear_of_labels(int left, int right, const std::vector<std::pair<int, int>>& drawn)
{
    const int gap = 4;
    return std::none_of(drawn.begin(), drawn.end(),
                        [&](const auto& d) { return left < d.second + gap && d.first < right + gap; });
}

// The time axis of a box of its own: a line across the plot at each end and
// at each inner tick (inner_ticks on the logarithmic axis of the times), the
// label "%g" of each centred on it with its top at B + h; the two ends are
// labelled first, and an inner label that would crowd a drawn one is left
// out, never its line.
void draw_own_time_axis(Canvas& dc, const SeyffarthPage& page, Rect plot, WorldBox box)
{
    const double lo = std::exp(box.x_min), hi = std::exp(box.x_max);
    if (!(std::isfinite(lo) && std::isfinite(hi) && hi > lo)) return;
    std::vector<std::pair<int, int>> drawn;
    const auto mark = [&](int x, double t, bool end) {
        dc.move_to(x, plot.bottom);
        dc.line_to(x, plot.top);
        const std::string label = cformat("%g", t);
        const int width = dc.text_extent(label).cx;
        const int left = x - width / 2;
        if (!end && !clear_of_labels(left, left + width, drawn)) return;
        dc.text_out(left, plot.bottom + page.h, label);
        drawn.emplace_back(left, left + width);
    };
    mark(plot.left, lo, true);
    mark(plot.right, hi, true);
    for (double t : inner_ticks(lo, hi, true, 7)) mark(plot_x(plot, box, std::log(t)), t, false);
}

// The value axis of a box of its own: the axis line at L, and at each end
// and inner tick (inner_ticks, about nine) a tick of 2 px left of it with
// the label "%g" ending there, centred on the tick's row, and at the inner
// ones a line across the plot; the ends are labelled first, and an inner
// label whose ink would reach a drawn label's cell (or whose cell would
// reach that one's ink) is left out, never its tick or line.
void draw_own_value_axis(Canvas& dc, Rect plot, const CctAxes& a)
{
    dc.move_to(plot.left, plot.bottom);
    dc.line_to(plot.left, plot.top);
    struct Rows {
        int cell_top, cell_bottom, ink_top, ink_bottom;
    };
    std::vector<Rows> drawn;
    const auto mark = [&](int y, double v, bool end) {
        if (!end) {
            dc.move_to(plot.left, y);
            dc.line_to(plot.right, y);
        }
        dc.move_to(plot.left - 2, y);
        dc.line_to(plot.left, y);
        const std::string label = cformat("%g", v);
        const Size size = dc.text_extent(label, true);
        const int top = y - size.cy / 2;
        const InkRows ink = text_ink_rows(dc, label);
        const Rows rows{top, top + size.cy, top + ink.top, top + ink.bottom};
        const bool crowded = std::any_of(drawn.begin(), drawn.end(), [&](const Rows& d) {
            return (rows.ink_top < d.cell_bottom && d.cell_top < rows.ink_bottom) ||
                (d.ink_top < rows.cell_bottom && rows.cell_top < d.ink_bottom);
        });
        if (!end && crowded) return;
        dc.text_out(plot.left - size.cx, top, label);
        drawn.push_back(rows);
    };
    if (!(a.value_max > a.value_min)) return;
    mark(plot.bottom, a.value_min, true);
    mark(plot.top, a.value_max, true);
    for (double v : inner_ticks(a.value_min, a.value_max, a.value_log, 9))
        mark(plot_y_top(plot, a.box, axis_position(a, v)), v, false);
}

// The atlas's grid on its own box: the twelve time ticks (and the decades
// below 1 s an axis reaching further left needs), the lines at 0, 100, ...,
// 900 degrees counted from the bottom edge, and the temperature axis.
void draw_atlas_grid(Canvas& dc, const SeyffarthPage& page, Rect plot, WorldBox box)
{
    int drawn_right = std::numeric_limits<int>::min() / 2;
    for (double t : seyffarth_time_ticks_from(std::min(0.0, box.x_min))) {
        const int x = column(plot, box, std::log(t));
        if (x < plot.left || x > plot.right) continue;
        draw_plot_line(dc, plot, x, plot.bottom, x, plot.top);
        const std::string label = cformat("%g", t);
        const int width = dc.text_extent(label).cx;
        if (seyffarth_label_clears(x - width / 2, x - width / 2 + width, drawn_right))
            dc.text_out(x - width / 2, plot.bottom + page.h, label);
    }
    const double range = std::abs(box.y_max - box.y_min);
    if (range > 0 && std::isfinite(range)) {
        for (double v : temperature_values) {
            const int y = plot.bottom - held(v * std::abs(plot.bottom - plot.top) / range);
            draw_plot_line(dc, plot, plot.left, y, plot.right, y);
        }
    }
    draw_y_axis(dc, plot.left, plot.bottom, plot.top, box.y_max, box.y_min, 9, 2, temperature_values);
}

// Frame, time ticks, value lines and axis (the atlas's grid on its own box,
// else one taken from the box the file gives), and the curves. Returns the
// boxes the labels drawn later keep off: `keep_off` and the circled
// hardness values.
std::vector<Rect> draw_diagram_and_axes(Canvas& dc, const SeyffarthPage& page, Rect plot, const CctAxes& axes,
                                        const CurveSet& curves, std::span<const Rect> keep_off = {})
{
    dc.select_brush(Brush{BrushStyle::solid, {255, 255, 255}});
    dc.select_pen(seyffarth_pen(PenStyle::solid, 1, cct_blue));
    dc.set_text_color(seyffarth_colour(cct_blue));
    seyffarth_font(dc, page.H);
    dc.move_to(plot.left, plot.bottom);
    dc.line_to(plot.right, plot.bottom);
    dc.move_to(plot.left, plot.top);
    dc.line_to(plot.right, plot.top);
    if (axes.atlas) {
        draw_atlas_grid(dc, page, plot, axes.box);
    } else {
        draw_own_time_axis(dc, page, plot, axes.box);
        draw_own_value_axis(dc, plot, axes);
    }
    std::vector<Rect> drawn = draw_curve_set(dc, curves, axes.box, plot, keep_off, axes.value_log);
    drawn.insert(drawn.begin(), keep_off.begin(), keep_off.end());
    return drawn;
}

void draw_labels(Canvas& dc, const SeyffarthPage& page, Rect plot, const CctAxes& axes, const SeyffarthSteelData& steel,
                 std::span<const Rect> keep_off)
{
    if (steel.labels_read.missing) return;
    seyffarth_font(dc, page.H);
    draw_cct_labels(dc, page.client.height(), steel.labels, axes.box, plot, keep_off, steel.label_form, axes.value_log);
}

void draw_axis_titles(Canvas& dc, const SeyffarthPage& page, Rect plot)
{
    const int size = static_cast<int>(1.2 * page.H);
    const int h1 = seyffarth_font(dc, size);
    dc.set_text_color(seyffarth_colour(title_blue));
    const std::string time = pick(time_title);
    const Size w = dc.text_extent(time);
    dc.text_out(page.client.left + (page.client.width() - w.cx) / 2, static_cast<int>(plot.bottom + 1.5 * h1), time);
    seyffarth_font(dc, size, 900);
    dc.text_out(static_cast<int>(page.client.left + 0.1 * h1), plot.bottom, pick(temperature_title));
    seyffarth_font(dc, page.H);
}

Rect cct_plot(const SeyffarthPage& page, int bottom_lines)
{
    const Rect c = page.client;
    return Rect{c.left + c.width() / 8, c.top + 7 * page.h, c.right - c.width() / 8, c.bottom - bottom_lines * page.h};
}

// The curve set's read and, where it gives a box to draw on, the label
// file's, each said once.
void report_cct_files(Window* window, const SeyffarthSteelData& steel, bool has_box)
{
    if (cct_curves_usable(window, steel, has_box)) cct_labels_usable(window, steel);
}

void draw_cct_diagram(const SeyffarthKept<SeyffarthCctDiagram>& kept, Window* window, Canvas& dc)
{
    const SeyffarthPage page = seyffarth_page_setup(window, dc, 30);
    const Rect plot = cct_plot(page, 5);
    const SeyffarthCctDiagram& r = kept.r;
    const SeyffarthSteelData& data = r.steel;
    if (!data.descriptor_read.ok) return;
    seyffarth_draw_composition(dc, page, data.descriptor);

    if (r.has_box) {
        const CctAxes axes = cct_axes(r.box, r.box.x_min);
        const std::vector<Rect> circled = draw_diagram_and_axes(dc, page, plot, axes, data.cct_curves);
        draw_labels(dc, page, plot, axes, data, circled);
        draw_axis_titles(dc, page, plot);
    }
    seyffarth_draw_title(dc, page, pick(diagram_title));
    seyffarth_draw_class_and_grade(dc, page, kept.steel, data.descriptor);
}

// The diagram with the point's cooling curve over it: the line at the
// point's cooling time, the curve from its axis start down to T to with its
// markers, and the labels over both.
void draw_point_diagram(Canvas& dc, const SeyffarthPage& page, Rect plot, const SeyffarthCct& r)
{
    // A point that cools through the interval before the diagram's time
    // axis begins gets the axis reaching back to where its curve starts.
    const CctAxes axes = cct_axes(r.box, r.time_axis_start);
    const WorldBox box = axes.box;
    // The line at the point's cooling time, 3 px wide: the circled
    // hardness values move off it, so that it runs through none. A cooling
    // time past the diagram's last time stands at the plot's right edge,
    // inside it (the result line gives the time).
    const int x_t = std::clamp(column(plot, box, r.point.L), plot.left + 1, plot.right - 1);
    const Rect time_line{x_t - 2, plot.top, x_t + 3, plot.bottom + 1};
    // The labels keep off the line and off the circled hardness values.
    const std::vector<Rect> kept =
        draw_diagram_and_axes(dc, page, plot, axes, r.steel.cct_curves, std::span<const Rect>(&time_line, 1));
    const std::span<const Rect> keep_off(kept);

    const bool have_labels = !r.steel.labels_read.missing;
    // The curve's markers keep off the labels drawn over it.
    std::vector<KeepClear> label_boxes;
    if (have_labels) {
        MeasuringCanvas measure(dc);
        seyffarth_font(measure, page.H);
        label_boxes = draw_cct_labels(measure, page.client.height(), r.steel.labels, box, plot, keep_off,
                                      r.steel.label_form, axes.value_log);
    }
    dc.select_pen(seyffarth_pen(PenStyle::solid, 3, {127, 0, 0}));
    draw_plot_line(dc, plot, x_t, plot.bottom, x_t, plot.top);
    // The cooling curve from one second after the upper temperature was
    // passed down to the lower one, as far as the diagram's last time.
    const SeyffarthCoolingCurve curve = seyffarth_curve_until(r.curve, box.x_max);
    const int N = static_cast<int>(curve.ln_t.size()) - 1;
    std::vector<double> at(curve.temperature.size());
    std::transform(curve.temperature.begin(), curve.temperature.end(), at.begin(),
                   [&](double T) { return axis_position(axes, T); });
    dc.select_pen(seyffarth_pen(PenStyle::solid, 5, cct_blue));
    draw_polyline(dc, N, curve.ln_t, at, 1, plot, box);
    dc.set_text_color(seyffarth_colour({0, 0, 255}));
    dc.set_background_mode(BackgroundMode::opaque);
    draw_curve_markers(dc, N, curve.ln_t, at, 5, N / 7, 0xC0, plot, box, page.H, label_boxes);
    dc.set_background_mode(BackgroundMode::transparent);

    if (have_labels) {
        seyffarth_font(dc, page.H);
        draw_cct_labels(dc, page.client.height(), r.steel.labels, box, plot, keep_off, r.steel.label_form,
                        axes.value_log);
    }
    draw_axis_titles(dc, page, plot);
}

// The model line and the result line under the plot: the model line in the
// font that fits it in the window, at bottom - 8.2h, or up the least
// distance that keeps a blank row between it and the result line.
struct PointLines {
    std::string model, result;
    int model_x = 0, model_y = 0, result_y = 0;
    int model_font = 0;
};

PointLines point_lines(Canvas& dc, const SeyffarthPage& page, const SeyffarthCct& r)
{
    const Rect c = page.client;
    const int h = page.h;
    PointLines lines;
    const SeyffarthPoint& point = r.point;
    lines.result =
        cformat(pick(seyffarth_result_format), point.cooling.T_from, point.cooling.T_to, point.y, point.z, point.t);
    char line1[heat_text_size] = {}, line2[heat_text_size] = {}, title[heat_text_size] = {};
    if (installed_view().summary != nullptr) installed_view().summary(line1, line2, title);
    // Centred on the width it is drawn in, so that a long scheme name
    // is not cut at the right edge.
    lines.model = seyffarth_model_line(title);
    const LineInside at = line_inside(dc, lines.model, c.left, page.H * 4 / 3, c.left + 2, c.right - 2,
                                      [](Canvas& d, int height) { seyffarth_font(d, height); });
    lines.model_font = at.height;
    lines.model_x = c.left + (c.width() - at.width) / 2;
    lines.result_y = static_cast<int>(c.bottom - 7.0 * h);
    lines.model_y = seyffarth_model_row_over(dc, page, lines.model, static_cast<int>(c.bottom - 8.2 * h), lines.result,
                                             lines.result_y);
    return lines;
}

// The model line, the line of a cooling time beyond the table's rows (at
// end_y), the result line and the shares under the plot.
void draw_point_texts(Canvas& dc, const SeyffarthPage& page, Rect plot, const SeyffarthCct& r,
                      const std::string& end_line, int end_y)
{
    const Rect c = page.client;
    const int h = page.h;
    const PointLines lines = point_lines(dc, page, r);
    seyffarth_font(dc, lines.model_font);
    dc.set_text_color(black);
    dc.text_out(lines.model_x, lines.model_y, lines.model);
    seyffarth_draw_end_line(dc, page, end_line, end_y);
    seyffarth_font(dc, page.H);
    dc.set_text_color(seyffarth_colour({120, 0, 95}));
    seyffarth_draw_result_line(dc, page, plot.left, lines.result_y, lines.result);
    const struct {
        const Text5* format;
        double value;
        Rgb colour;
    } fragments[] = {
        {&seyffarth_martensite_fragment, r.shares.martensite, {0, 127, 0}},
        {&seyffarth_ferrite_fragment, r.shares.ferrite, {255, 0, 255}},
        {&seyffarth_bainite_fragment, r.shares.bainite, {127, 127, 127}},
        {&seyffarth_pearlite_fragment, r.shares.pearlite, {127, 127, 127}},
    };
    int x = plot.left;
    for (const auto& f : fragments) {
        const std::string text = cformat(pick(*f.format), f.value);
        dc.set_text_color(seyffarth_colour(f.colour));
        dc.text_out(x, c.bottom - 6 * h, text);
        x += dc.text_extent(text).cx;
    }
}

void draw_cct_at_point(const SeyffarthKept<SeyffarthCct>& kept, Window* window, Canvas& dc)
{
    const SeyffarthCct& r = kept.r;
    if (!r.point.reached()) return;

    const SeyffarthPage page = seyffarth_page_setup(window, dc, 30);
    if (!r.steel.descriptor_read.ok) return;
    seyffarth_draw_composition(dc, page, r.steel.descriptor);
    if (!seyffarth_table_present(r.steel)) return;
    // A cooling time beyond the structure table's rows takes the end row's
    // shares, and a line under the time title says so; the plot rises so
    // that the title and the line end above the model line, which keeps its
    // place.
    const std::string end_line = seyffarth_table_end_line(r.phases, r.point.t, r.reach);
    const int end_row = seyffarth_end_line_room(dc, page, end_line);
    const int h1 = seyffarth_font(dc, static_cast<int>(1.2 * page.H));
    Rect plot = cct_plot(page, 11);
    const int under_title = static_cast<int>(1.5 * h1) + h1;
    if (end_row > 0) plot.bottom = std::min(plot.bottom, point_lines(dc, page, r).model_y - end_row - under_title);

    if (r.has_box) draw_point_diagram(dc, page, plot, r);
    seyffarth_draw_title(dc, page, pick(point_title));
    seyffarth_draw_class_and_grade(dc, page, kept.steel, r.steel.descriptor);
    draw_point_texts(dc, page, plot, r, end_line, plot.bottom + under_title);
    seyffarth_draw_panel(dc, page, {127, 127, 127});
}

}   // namespace

KeptWindow seyffarth_cct_diagram_window(const PointRecord*, int, Window* window, Canvas& dc, int, SteelChoice steel,
                                        int)
{
    return show_and_keep(SeyffarthKept<SeyffarthCctDiagram>{seyffarth_cct_diagram(steel.file_name), steel}, window, dc,
                         draw_cct_diagram, [](Window* w, const SeyffarthKept<SeyffarthCctDiagram>& kept) {
                             if (seyffarth_descriptor_usable(kept.r.steel))
                                 report_cct_files(w, kept.r.steel, kept.r.has_box);
                         });
}

KeptWindow seyffarth_cct_at_point_window(const PointRecord* record, int steps, Window* window, Canvas& dc, int,
                                         SteelChoice steel, int)
{
    if (record == nullptr) return {};
    return show_and_keep(SeyffarthKept<SeyffarthCct>{seyffarth_cct_at(*record, steel.file_name, steps), steel}, window,
                         dc, draw_cct_at_point, [](Window* w, const SeyffarthKept<SeyffarthCct>& kept) {
                             const SeyffarthCct& r = kept.r;
                             if (!seyffarth_point_usable(w, r.point) || !seyffarth_descriptor_usable(r.steel) ||
                                 !seyffarth_table_usable(w, r.steel))
                                 return;
                             report_cct_files(w, r.steel, r.has_box);
                         });
}
