#include "plot.h"

#include "fonts.h"
#include "numfmt.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr double pixel_limit = 16777216.0;   // 2^24: far beyond any page

// Truncation toward zero; held inside the pixel limit; nothing for NaN.
std::optional<int> to_pixel(double v)
{
    if (std::isnan(v)) return std::nullopt;
    return static_cast<int>(std::clamp(v, -pixel_limit, pixel_limit));
}

// Pixels per world unit, or nothing when the world range cannot be mapped.
std::optional<double> axis_scale(int p0, int p1, double w0, double w1)
{
    const double world = std::fabs(w1 - w0);
    if (!(world > 0) || !std::isfinite(world)) return std::nullopt;
    const double scale = std::fabs(static_cast<double>(p1) - static_cast<double>(p0)) / world;
    if (!std::isfinite(scale)) return std::nullopt;
    return scale;
}

void line(Canvas& dc, int x0, int y0, int x1, int y1)
{
    move_to(dc, x0, y0);
    dc.line_to(x1, y1);
}

double power_of_ten(int p)
{
    double v = 1.0;
    const int k = p < 0 ? -p : p;
    if (k > 300) return p < 0 ? 0.0 : HUGE_VAL;
    for (int i = 0; i < k; ++i) v *= 10.0;   // exact up to 10^22
    return v;
}

// The ceiling of a quotient of decimal values held as the nearest doubles:
// one that lands within a few ulps of a whole number is that number, not the
// next one up (0.28/4 in tenths of a hundredth gives 7.000000000000001,
// and its ceiling would take a step of 0.08 for 0.07).
double whole_ceiling(double q)
{
    const double whole = std::round(q);
    if (std::fabs(q - whole) <= 8 * std::numeric_limits<double>::epsilon() * std::max(1.0, std::fabs(whole)))
        return whole;
    return std::ceil(q);
}

}   // namespace

void move_to(Canvas& dc, int x, int y) { dc.move_to(x, y); }

bool find_data_extent(int n, std::span<const double> xs, std::span<const double> ys, double& x_min, double& x_max,
                      double& y_min, double& y_max)
{
    x_min = x_max = y_min = y_max = 0;
    const std::size_t count = std::min({n > 0 ? static_cast<std::size_t>(n) : 0, xs.size(), ys.size()});
    bool any = false;
    for (std::size_t i = 0; i < count; ++i) {
        const double x = xs[i];
        const double y = ys[i];
        if (!std::isfinite(x) || !std::isfinite(y)) continue;
        if (!any) {
            x_min = x_max = x;
            y_min = y_max = y;
            any = true;
            continue;
        }
        if (y > y_max) y_max = y;
        if (y < y_min) y_min = y;
        if (x > x_max) x_max = x;
        if (x < x_min) x_min = x;
    }
    return any;
}

void draw_x_axis(Canvas& dc, int y, int left, int right, double x_min, double x_max, int /*n*/, int tick,
                 std::span<const double> ticks)
{
    line(dc, left, y, right, y);
    if (const auto scale = axis_scale(left, right, x_min, x_max)) {
        for (const double t : ticks) {
            if (!(t >= x_min && t <= x_max)) break;
            const auto px = to_pixel(left + (t - x_min) * *scale);
            if (!px) break;
            line(dc, *px, y, *px, y + tick);
            const std::string label = cformat("%5.5lg", t);
            const Size size = dc.text_extent(label, true);
            if (const auto lx = to_pixel(left + (t - x_min) * *scale - size.cx / 2))
                dc.text_out(*lx, y + size.cy / 2, label);
        }
    }
    line(dc, left, y, left, y + tick);
    line(dc, right, y, right, y + tick);
}

void draw_y_axis(Canvas& dc, int x, int bottom, int top, double y_max, double y_min, int n, int tick,
                 std::span<const double> ticks)
{
    line(dc, x, bottom, x, top);
    if (const auto scale = axis_scale(bottom, top, y_max, y_min)) {
        const std::size_t count = std::min(n >= 0 ? static_cast<std::size_t>(n) + 1 : 0, ticks.size());
        // On a short axis (a small window) the labels crowd: a label whose ink
        // would reach the cell of one already drawn, or whose cell would reach
        // that one's ink, is left out and its tick kept, so no number stands
        // on another or is blanked by its cell.
        struct Rows {
            int cell_top, cell_bottom, ink_top, ink_bottom;
        };
        std::vector<Rows> drawn;
        // A millionth of the axis's length, so that a tick value accumulated
        // in steps (0.30000000000000004 for 0.3) still stands on its end.
        const double slack = 1e-6 * (1.0 + std::abs(bottom - top));
        const double high = std::min(top, bottom) - slack, low = std::max(top, bottom) + slack;
        for (std::size_t i = 0; i < count; ++i) {
            const double t = ticks[i];
            double at = top + (y_max - t) * *scale;
            // A tick beyond the axis's ends has no place on it: its label
            // would stand over the title above the plot or the texts below.
            // One a rounding error past an end stands on that end.
            if (!(at >= high && at <= low)) continue;
            at = std::clamp(at, static_cast<double>(std::min(top, bottom)), static_cast<double>(std::max(top, bottom)));
            const auto py = to_pixel(at);
            if (!py) continue;
            line(dc, x - tick, *py, x, *py);
            const std::string label = cformat("%lg", t);
            const Size size = dc.text_extent(label, true);
            const auto ly = to_pixel(at - size.cy / 2);
            if (!ly) continue;
            const InkRows ink = text_ink_rows(dc, label);
            const Rows rows{*ly, *ly + size.cy, *ly + ink.top, *ly + ink.bottom};
            const bool upright = dc.selected_font().escapement % 3600 == 0;   // turned labels keep their places
            const bool crowded = upright && std::any_of(drawn.begin(), drawn.end(), [&](const Rows& d) {
                                     return (rows.ink_top < d.cell_bottom && d.cell_top < rows.ink_bottom) ||
                                         (d.ink_top < rows.cell_bottom && rows.cell_top < d.ink_bottom);
                                 });
            if (crowded) continue;
            dc.text_out(x - size.cx, *ly, label);
            drawn.push_back(rows);
        }
    }
    line(dc, x - tick, top, x, top);
    line(dc, x - tick, bottom, x, bottom);
}

void choose_tick_step(double range, int& n, double& step)
{
    const int wished = std::max(n, 2);
    double d = std::fabs(range / (wished - 1));
    // A range of a few subnormals whose share per step rounds to nothing.
    if (d == 0 && range != 0) d = std::numeric_limits<double>::denorm_min();
    if (d == 0 || !std::isfinite(d)) {
        step = 0;
        return;
    }
    const int p = static_cast<int>(std::ceil(std::log10(d))) - 1;
    if (p >= -22 && p <= 22) {
        // Dividing by an exact power of ten keeps steps such as 0.009 and 0.2
        // the nearest doubles to their decimal values.
        const double m = whole_ceiling(p >= 0 ? d / power_of_ten(p) : d * power_of_ten(-p));
        step = p >= 0 ? m * power_of_ten(p) : m / power_of_ten(-p);
    } else {
        // Powers of ten beyond the exact ones, out to the ends of the double
        // range, in the wider type: 10^p alone may not be a double.
        const long double scale = std::pow(10.0L, static_cast<long double>(p));
        const long double m = std::ceil(static_cast<long double>(d) / scale);
        step = static_cast<double>(m * scale);
        // A step rounded up past the largest double: the largest whole
        // multiple of 10^307 that still is one.
        if (!std::isfinite(step)) step = 17 * power_of_ten(307);
        // A step rounded into the subnormals keeps at least their least value.
        if (!(step > 0)) step = std::numeric_limits<double>::denorm_min();
    }
    const double steps = whole_ceiling(range / step);
    n = static_cast<int>(std::clamp(steps, -1e6, 1e6));
}

void fill_tick_values(double start, double step, int n, std::span<double> out)
{
    const std::size_t count = std::min(n >= -2 ? static_cast<std::size_t>(n + 3) : 0, out.size());
    if (count == 0) return;
    if (!std::isfinite(start)) start = 0;
    if (step < 0) step = -step;
    if (step == 0 || !std::isfinite(step)) {
        std::fill_n(out.begin(), count, start);
        return;
    }

    // Values past the largest double are held at it: a tick is always a
    // number, however close the range runs to the end of the doubles.
    auto held = [](double v) {
        constexpr double largest = std::numeric_limits<double>::max();
        return std::clamp(v, -largest, largest);
    };
    constexpr double max_steps = 1e6;
    double v = 0;
    const double ratio = start / step;
    if (start > 0) {
        if (ratio <= max_steps) {
            while (v < start) v += step;
        } else {
            v = std::ceil(ratio) * step;
            if (v < start) v = std::nextafter(v, HUGE_VAL);
        }
    } else if (start < 0) {
        if (-ratio <= max_steps) {
            while (v > start) v -= step;
            v += step;
        } else {
            v = (std::floor(ratio) + 1) * step;
            if (v <= start) v = std::nextafter(v, HUGE_VAL);
        }
    }
    v = held(v);
    for (std::size_t i = 0; i < count; ++i) {
        out[i] = std::fabs(v / step) < 0.001 ? 0.0 : v;
        v = held(v + step);
    }
}

std::vector<double> tick_values(double start, double step, int n)
{
    std::vector<double> out(n >= -2 ? static_cast<std::size_t>(std::min(n, 10000000) + 3) : 0);
    fill_tick_values(start, step, n, out);
    return out;
}

int ticks_within(std::span<const double> ticks, int n, double lo, double hi)
{
    if (hi < lo) std::swap(lo, hi);
    const double slack = 1e-6 * (hi - lo);
    int last = -1;
    for (int i = 0; i <= n && i < static_cast<int>(ticks.size()); ++i) {
        const double t = ticks[static_cast<std::size_t>(i)];
        if (!(t >= lo - slack && t <= hi + slack)) break;
        last = i;
    }
    return last;
}

namespace {

// The plot a curve or grid is drawn in, told to the canvas for as long as
// the drawing lasts.
class InPlot {
public:
    InPlot(Canvas& dc, const Rect& plot) : dc_(dc) { dc_.enter_plot(plot); }
    ~InPlot() { dc_.leave_plot(); }
    InPlot(const InPlot&) = delete;
    InPlot& operator=(const InPlot&) = delete;

private:
    Canvas& dc_;
};

}   // namespace

namespace {

struct PixelPoint {
    double x = 0, y = 0;
};

// A mapped position is taken as lying on the plot when it is within a
// millionth of a pixel of it: a value at the box's end may map a rounding
// error past the edge, and is not cut there.
constexpr double edge_slack = 1e-6;

bool on_plot(const PixelPoint& p, const Rect& r)
{
    return p.x >= r.left - edge_slack && p.x <= r.right + edge_slack && p.y >= r.top - edge_slack &&
        p.y <= r.bottom + edge_slack;
}

}   // namespace

void draw_vertical_grid(Canvas& dc, Rect rect, WorldBox box, int /*n*/, std::span<const double> xs)
{
    const InPlot in_plot(dc, rect);
    const auto scale = axis_scale(rect.left, rect.right, box.x_min, box.x_max);
    if (!scale) return;
    for (const double x : xs) {
        if (!(x >= box.x_min && x <= box.x_max)) break;
        const auto px = to_pixel(rect.left + (x - box.x_min) * *scale);
        if (!px) break;
        line(dc, *px, rect.bottom, *px, rect.top);
    }
}

void draw_horizontal_grid(Canvas& dc, Rect rect, WorldBox box, int n, std::span<const double> ys)
{
    const InPlot in_plot(dc, rect);
    const auto scale = axis_scale(rect.bottom, rect.top, box.y_max, box.y_min);
    if (!scale) return;
    const std::size_t count = std::min(n >= 0 ? static_cast<std::size_t>(n) + 1 : 0, ys.size());
    for (std::size_t i = 0; i < count; ++i) {
        const double y = rect.bottom - (ys[i] - box.y_min) * *scale;
        // A value beyond the box has no line on the plot.
        if (std::isnan(y) || !on_plot(PixelPoint{static_cast<double>(rect.left), y}, rect)) continue;
        const auto py = to_pixel(y);
        if (!py) continue;
        line(dc, rect.left, *py, rect.right, *py);
    }
}

namespace {

// The part of the segment a-b that lies on the plot (Liang-Barsky), its
// ends cut at the plot's edges; an end already on the plot keeps its place.
// False when no part of it does.
bool clip_to_plot(PixelPoint& a, PixelPoint& b, const Rect& r)
{
    const bool a_on = on_plot(a, r), b_on = on_plot(b, r);
    if (a_on && b_on) return true;
    const double dx = b.x - a.x, dy = b.y - a.y;
    double t0 = 0, t1 = 1;
    const auto edge = [&](double p, double q) {
        if (p == 0) return q >= 0;
        const double t = q / p;
        if (p < 0) {
            if (t > t1) return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0) return false;
            t1 = std::min(t1, t);
        }
        return true;
    };
    if (!edge(-dx, a.x - r.left) || !edge(dx, r.right - a.x) || !edge(-dy, a.y - r.top) || !edge(dy, r.bottom - a.y))
        return false;
    const PixelPoint from{a.x + t0 * dx, a.y + t0 * dy}, to{a.x + t1 * dx, a.y + t1 * dy};
    if (!a_on) a = from;
    if (!b_on) b = to;
    return true;
}

// Pixel positions far beyond any page are held at the pixel limit, so that
// the clipping arithmetic stays finite.
double held_pixel(double v) { return std::clamp(v, -pixel_limit, pixel_limit); }

// The pieces of the line through `points` that lie on the plot: a piece
// ends where the line leaves the plot (at the edge) and a new one starts
// where it comes back; a missing point (none) breaks the line too.
std::vector<std::vector<PixelPoint>> pieces_on_plot(const std::vector<std::optional<PixelPoint>>& points,
                                                    const Rect& rect)
{
    std::vector<std::vector<PixelPoint>> pieces;
    bool open = false;
    std::optional<PixelPoint> previous;
    for (const std::optional<PixelPoint>& point : points) {
        if (!point) {
            open = false;
            previous.reset();
            continue;
        }
        if (!previous) {
            open = on_plot(*point, rect);
            if (open) pieces.push_back({*point});
            previous = point;
            continue;
        }
        PixelPoint a = *previous, b = *point;
        previous = point;
        if (!clip_to_plot(a, b, rect)) {
            open = false;
            continue;
        }
        const bool leaves = !on_plot(*point, rect);
        if (!open) {
            // A line that only touches the plot's edge draws nothing there.
            if (a.x == b.x && a.y == b.y) continue;
            pieces.push_back({a});
        }
        // A line leaving from a point on the edge adds no point of its own.
        const PixelPoint& last = pieces.back().back();
        const bool at_last = std::fabs(last.x - b.x) <= edge_slack && std::fabs(last.y - b.y) <= edge_slack;
        if (!(open && leaves && at_last)) pieces.back().push_back(b);
        open = !leaves;
    }
    return pieces;
}

}   // namespace

void draw_polyline(Canvas& dc, int n, std::span<const double> xs, std::span<const double> ys, int style, Rect rect,
                   WorldBox box)
{
    const InPlot in_plot(dc, rect);
    const auto sx = axis_scale(rect.left, rect.right, box.x_min, box.x_max);
    const auto sy = axis_scale(rect.bottom, rect.top, box.y_max, box.y_min);
    if (!sx || !sy) return;
    const std::size_t count = std::min({n >= 0 ? static_cast<std::size_t>(n) + 1 : 0, xs.size(), ys.size()});
    if (count == 0) return;
    // A point that is not a number is a gap: the curve stops before it and
    // starts again after it, so no line claims values between the two.
    std::vector<std::optional<PixelPoint>> mapped(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double px = rect.left + (xs[i] - box.x_min) * *sx;
        const double py = rect.top + (box.y_max - ys[i]) * *sy;
        if (std::isnan(px) || std::isnan(py)) continue;
        mapped[i] = PixelPoint{held_pixel(px), held_pixel(py)};
    }
    // Only what lies on the plot is drawn: where the curve leaves it, it
    // stops at the edge, and it starts again at the edge where it comes back.
    const std::vector<std::vector<PixelPoint>> pieces = pieces_on_plot(mapped, rect);
    const auto drawn = [&](double shift) {
        for (const auto& piece : pieces) {
            std::vector<Point> run;
            run.reserve(piece.size());
            for (const PixelPoint& p : piece)
                run.push_back(Point{to_pixel(p.x).value_or(0), to_pixel(p.y + shift).value_or(0)});
            dc.polyline(run);
        }
    };
    drawn(0);
    // The bold style's second line, one pixel lower, follows the first: it
    // is the curve's width, as a wider pen's would be.
    if (style == 2) drawn(1);
}

void draw_plot_line(Canvas& dc, Rect rect, int x0, int y0, int x1, int y1)
{
    const InPlot in_plot(dc, rect);
    PixelPoint a{static_cast<double>(x0), static_cast<double>(y0)}, b{static_cast<double>(x1), static_cast<double>(y1)};
    if (!clip_to_plot(a, b, rect)) return;
    move_to(dc, to_pixel(a.x).value_or(0), to_pixel(a.y).value_or(0));
    dc.line_to(to_pixel(b.x).value_or(0), to_pixel(b.y).value_or(0));
}

bool move_inside(Rect& box, const Rect& plot)
{
    if (box.width() > plot.width() || box.height() > plot.height()) return false;
    const int dx = box.left < plot.left ? plot.left - box.left : (box.right > plot.right ? plot.right - box.right : 0);
    const int dy = box.top < plot.top ? plot.top - box.top : (box.bottom > plot.bottom ? plot.bottom - box.bottom : 0);
    box = Rect{box.left + dx, box.top + dy, box.right + dx, box.bottom + dy};
    return true;
}

bool rects_meet(const Rect& a, const Rect& b)
{
    if (a.width() <= 0 || a.height() <= 0 || b.width() <= 0 || b.height() <= 0) return false;
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

InkRows text_ink_rows(Canvas& dc, std::string_view text)
{
    InkRows rows{dc.text_extent(text).cy, 0};
    for (const Rect& glyph : text_glyph_boxes(dc.selected_font(), text)) {
        rows.top = std::min(rows.top, glyph.top);
        rows.bottom = std::max(rows.bottom, glyph.bottom);
    }
    return rows.bottom > rows.top ? rows : InkRows{};
}

bool ellipse_meets_rect(const Rect& ellipse, const Rect& box)
{
    if (!rects_meet(ellipse, box)) return false;
    // Scaled so that the ellipse is the unit circle, the box stays a box:
    // they meet where the box's point nearest the centre lies in the circle.
    const double cx = (ellipse.left + ellipse.right) / 2.0, cy = (ellipse.top + ellipse.bottom) / 2.0;
    const double a = std::max(0.5, ellipse.width() / 2.0), b = std::max(0.5, ellipse.height() / 2.0);
    const double u = (std::clamp(cx, static_cast<double>(box.left), static_cast<double>(box.right)) - cx) / a;
    const double v = (std::clamp(cy, static_cast<double>(box.top), static_cast<double>(box.bottom)) - cy) / b;
    return u * u + v * v <= 1.0;
}

void draw_curve_markers(Canvas& dc, int n, std::span<const double> xs, std::span<const double> ys, int count,
                        int offset, unsigned char ch, Rect rect, WorldBox box, int height,
                        std::span<const KeepClear> keep_clear)
{
    const auto sx = axis_scale(rect.left, rect.right, box.x_min, box.x_max);
    const auto sy = axis_scale(rect.bottom, rect.top, box.y_max, box.y_min);

    FontRecord font;
    font.quality = 2;
    font.pitch_and_family = 2;
    set_marker_font(font, height);
    dc.select_font(font);

    const std::string text = marker_text(ch);
    const Size size = dc.text_extent(text);
    if (count < 1 || n < 1 || !sx || !sy) return;
    const int k = static_cast<int>(std::ceil(static_cast<double>(n) / count));
    if (k < 1) return;
    const long long last =
        std::min<long long>({n, static_cast<long long>(xs.size()), static_cast<long long>(ys.size())});
    // The glyph's cell at point i; none where the point has no pixel.
    const auto cell_at = [&](long long i) -> std::optional<Rect> {
        if (i < 0 || i >= last) return std::nullopt;
        const auto idx = static_cast<std::size_t>(i);
        const PixelPoint at{rect.left + (xs[idx] - box.x_min) * *sx, rect.top + (box.y_max - ys[idx]) * *sy};
        // A point off the plot has no marker, as its curve has no line there.
        if (std::isnan(at.x) || std::isnan(at.y) || !on_plot(at, rect)) return std::nullopt;
        const auto px = to_pixel(at.x);
        const auto py = to_pixel(at.y - size.cy * 0.5);
        if (!px || !py) return std::nullopt;
        return Rect{*px, *py, *px + size.cx, *py + size.cy};
    };
    // Clear of the places to keep off and of the markers already drawn.
    std::vector<Rect> drawn;
    const auto clear = [&](const Rect& cell) {
        return std::none_of(keep_clear.begin(), keep_clear.end(), [&](const KeepClear& k) { return k.meets(cell); }) &&
            std::none_of(drawn.begin(), drawn.end(), [&](const Rect& r) { return rects_meet(cell, r); });
    };
    for (long long i = static_cast<long long>(k) + offset; i < last; i += k) {
        if (i < 0) continue;
        std::optional<Rect> cell = cell_at(i);
        if (!cell) continue;
        for (long long d = 1; !clear(*cell) && d < k; ++d) {
            std::optional<Rect> earlier = cell_at(i - d);
            std::optional<Rect> later = cell_at(i + d);
            if (earlier && clear(*earlier))
                cell = earlier;
            else if (later && clear(*later))
                cell = later;
        }
        if (!clear(*cell)) continue;
        dc.text_out(cell->left, cell->top, text);
        if (!keep_clear.empty()) drawn.push_back(*cell);
    }
}

Rect plot_rect(Rect client, const PlotMargins& margins, int unit, int bottom_room)
{
    return Rect{client.left + margins.left * unit, client.top + margins.top * unit, client.right - margins.right * unit,
                client.bottom - margins.bottom * unit - bottom_room};
}

void get_print_plot_rect(Canvas& dc, Rect& rect)
{
    const DeviceCaps caps = dc.caps();
    const int horz_res = caps.horz_res;
    const int vert_res = caps.vert_res;
    int horz_mm = caps.horz_size_mm;
    int vert_mm = caps.vert_size_mm;
    // A device that does not tell its size in millimetres: from its resolution.
    if (horz_mm <= 0 && caps.logpixels_x > 0) horz_mm = static_cast<int>(horz_res * 25.4 / caps.logpixels_x);
    if (vert_mm <= 0 && caps.logpixels_y > 0) vert_mm = static_cast<int>(vert_res * 25.4 / caps.logpixels_y);
    rect = Rect{0, 0, horz_res, vert_res};
    if (horz_mm <= 0 || vert_mm <= 0) return;
    const int ppm_x = horz_res / horz_mm;
    const int ppm_y = vert_res / vert_mm;
    if (vert_mm > horz_mm) {
        rect.top = 26 * ppm_y;
        rect.left = 25 * ppm_x;
        rect.right = horz_res - 15 * ppm_x;
        rect.bottom = to_pixel(rect.top + (rect.right - rect.left) * 0.68).value_or(vert_res);
    } else {
        rect.top = 26 * ppm_y;
        rect.right = horz_res - 25 * ppm_x;
        rect.bottom = vert_res - 16 * ppm_y;
        rect.left = to_pixel(rect.right - (rect.bottom - rect.top) * 1.47).value_or(0);
    }
}

double page_growth(Canvas& page, Rect screen_client)
{
    if (screen_client.height() <= 0) return 1.0;
    Rect plot;
    get_print_plot_rect(page, plot);
    if (plot.height() <= 0) return 1.0;
    return static_cast<double>(plot.height()) / screen_client.height();
}

int plot_x(Rect rect, WorldBox box, double x)
{
    const auto s = axis_scale(rect.left, rect.right, box.x_min, box.x_max);
    if (!s) return rect.left;
    return to_pixel(rect.left + (x - box.x_min) * *s).value_or(rect.left);
}

int plot_y_top(Rect rect, WorldBox box, double y)
{
    const auto s = axis_scale(rect.bottom, rect.top, box.y_max, box.y_min);
    if (!s) return rect.top;
    return to_pixel(rect.top + (box.y_max - y) * *s).value_or(rect.top);
}

int plot_y_bottom(Rect rect, WorldBox box, double y)
{
    const auto s = axis_scale(rect.bottom, rect.top, box.y_max, box.y_min);
    if (!s) return rect.bottom;
    return to_pixel(rect.bottom - (y - box.y_min) * *s).value_or(rect.bottom);
}

void set_marker_font(FontRecord& font, int height)
{
    font.height = height;
    font.width = 0;
    font.escapement = 0;
    font.weight = 400;
    font.charset = 2;
    font.face = "Zapfdingbats BT";
}

void select_marker_font(Canvas& dc, int height)
{
    set_marker_font(symbol_font, height);
    dc.select_font(symbol_font);
}

std::string marker_text(unsigned char ch)
{
    std::string s;
    if (ch < 0x80) {
        s.push_back(static_cast<char>(ch));
    } else {
        s.push_back(static_cast<char>(0xC0 | (ch >> 6)));
        s.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
    }
    return s;
}

bool draw_time_column(Canvas& dc, Rect plot, int x, const Pen& grid_pen)
{
    if (x < std::min(plot.left, plot.right) || x > std::max(plot.left, plot.right)) return false;
    dc.select_pen(grid_pen);
    dc.move_to(x, plot.bottom);
    dc.line_to(x, plot.top);
    dc.select_pen(Pen{PenStyle::solid, 2, Rgb{0, 0, 0}});
    dc.move_to(x, plot.bottom);
    dc.line_to(x, plot.bottom + 6);
    return true;
}
