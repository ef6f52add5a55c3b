#include "curve_set.h"

#include "captions.h"
#include "fonts.h"
#include "numfmt.h"
#include "spline.h"
#include "window.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

constexpr double pixel_limit = 16777216.0;

// Truncated toward zero, held within the pixel range; NaN gives 0.
int trunc_px(double v)
{
    if (std::isnan(v)) return 0;
    return static_cast<int>(std::clamp(v, -pixel_limit, pixel_limit));
}

// A value as a logarithmic axis places it; NaN (no place) at or below 0.
double log_value(double v) { return v > 0 ? std::log(v) : std::numeric_limits<double>::quiet_NaN(); }

// The mapping of the plotting toolkit, in floating point (top-anchored y);
// on a logarithmic value axis y maps the value's logarithm.
struct Mapping {
    double scale_x = 0;
    double scale_y = 0;
    Rect rect;
    WorldBox box;
    bool value_log = false;
    double x(double wx) const { return rect.left + (wx - box.x_min) * scale_x; }
    double y(double wy) const { return rect.top + (box.y_max - (value_log ? log_value(wy) : wy)) * scale_y; }
};

double axis_scale(int p0, int p1, double w0, double w1)
{
    const double world = std::fabs(w1 - w0);
    if (!(world > 0) || !std::isfinite(world)) return 0.0;
    const double s = std::fabs(static_cast<double>(p1) - static_cast<double>(p0)) / world;
    return std::isfinite(s) ? s : 0.0;
}

Mapping mapping(WorldBox box, Rect rect, bool value_log = false)
{
    Mapping m;
    m.rect = rect;
    m.box = box;
    m.value_log = value_log;
    m.scale_x = axis_scale(rect.left, rect.right, box.x_min, box.x_max);
    m.scale_y = axis_scale(rect.top, rect.bottom, box.y_min, box.y_max);
    return m;
}

Rgb colour_of(int number) { return Rgb{number & 0xFF, (number >> 8) & 0xFF, (number >> 16) & 0xFF}; }

// A label as placed: the ellipse round it (empty for a plain text) and the
// cell of its text.
struct PlacedLabel {
    Rect ellipse;
    Rect text;
};

// Whether a point of the plot's world lies on the plot (within a millionth
// of a pixel: a value at the box's end may map a rounding error past it).
bool on_plot(double px, double py, const Rect& plot)
{
    constexpr double slack = 1e-6;
    return px >= plot.left - slack && px <= plot.right + slack && py >= plot.top - slack && py <= plot.bottom + slack;
}

thread_local long long place_checks_made = 0;

// The tests of a place against a label or a kept box that one drawing's
// label placement may still make (label_place_budget).
struct PlaceWork {
    long long left = label_place_budget;
};

// Whether a label at this place stays off every earlier one (neither
// ellipse reaches into the other's text) and off the boxes kept free; none
// (undecided) when the drawing's work runs out before it is known.
std::optional<bool> clear_of(const PlacedLabel& label, const std::vector<PlacedLabel>& earlier,
                             std::span<const Rect> keep_off, PlaceWork& work)
{
    const auto spend = [&] {
        --work.left;
        ++place_checks_made;
    };
    for (const Rect& r : keep_off) {
        if (work.left <= 0) return std::nullopt;
        spend();
        if (ellipse_meets_rect(label.ellipse, r) || rects_meet(label.text, r)) return false;
    }
    for (const PlacedLabel& e : earlier) {
        if (work.left <= 0) return std::nullopt;
        spend();
        if (ellipse_meets_rect(e.ellipse, label.text) || ellipse_meets_rect(label.ellipse, e.text)) return false;
    }
    return true;
}

Rect shifted(const Rect& r, int dx, int dy) { return Rect{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }

// Whether the label (its ellipse, or its text where it has none) lies on
// the plot.
bool label_on_plot(const PlacedLabel& label, const Rect& plot)
{
    const Rect& r = label.ellipse.width() > 0 ? label.ellipse : label.text;
    return r.left >= plot.left && r.right <= plot.right && r.top >= plot.top && r.bottom <= plot.bottom;
}

// The label moved the least distance that puts it (its ellipse, or its
// text where it has none) on the plot; none where it is wider or higher
// than the plot.
std::optional<PlacedLabel> moved_onto_plot(const PlacedLabel& at, const Rect& plot)
{
    const bool circled = at.ellipse.width() > 0;
    Rect outline = circled ? at.ellipse : at.text;
    const Rect before = outline;
    if (!move_inside(outline, plot)) return std::nullopt;
    const int dx = outline.left - before.left, dy = outline.top - before.top;
    return PlacedLabel{circled ? shifted(at.ellipse, dx, dy) : at.ellipse, shifted(at.text, dx, dy)};
}

// The label where it stands, or, where its ellipse would reach into an
// earlier label's text (or its text into an earlier ellipse) or into a box
// kept free, moved up, down, right or left the least distance that clears
// them all and keeps it on the plot; where none within a few label sizes
// does, or the drawing's work for placing runs out first, it keeps its
// place.
PlacedLabel clear_place(const PlacedLabel& at, const std::vector<PlacedLabel>& earlier, std::span<const Rect> keep_off,
                        const Rect& plot, PlaceWork& work)
{
    const int reach = 3 * (at.text.width() + at.text.height()) + 20;
    for (int d = 0; d <= reach; ++d) {
        for (const auto& [dx, dy] : {std::pair{0, -d}, std::pair{0, d}, std::pair{d, 0}, std::pair{-d, 0}}) {
            const PlacedLabel candidate{shifted(at.ellipse, dx, dy), shifted(at.text, dx, dy)};
            if (!label_on_plot(candidate, plot)) continue;
            const std::optional<bool> clear = clear_of(candidate, earlier, keep_off, work);
            if (!clear) return at;
            if (*clear) return candidate;
        }
    }
    return at;
}

// The label of a curve ending at (px, py) whose value measures `extent`: an
// ellipse from (px - w/2 - 5, py) to (px + w/2 + 5, py + 1.5h + 2) with the
// value centred in it, so that the ellipse runs round the value at every
// font size; curves that end close together move their labels apart
// (clear_place). A label that would reach past the plot's edge moves the
// least distance onto it; none where it cannot.
std::optional<PlacedLabel> place_hardness_label(double px, double py, Size extent,
                                                const std::vector<PlacedLabel>& earlier, std::span<const Rect> keep_off,
                                                const Rect& plot, PlaceWork& work)
{
    const int w = extent.cx;
    const int h = extent.cy;
    PlacedLabel at;
    at.ellipse = Rect{trunc_px(px - 0.5 * w - 5), trunc_px(py), trunc_px(px + 0.5 * w + 5), trunc_px(py + 1.5 * h + 2)};
    const int left = trunc_px(px - w / 2 - 1);
    const int right = trunc_px(px + w / 2 + 1);
    const int x = left + (right - left - w) / 2;
    const int y = at.ellipse.top + (at.ellipse.height() - h) / 2;
    at.text = Rect{x, y, x + w, y + h};
    const std::optional<PlacedLabel> on_plot = moved_onto_plot(at, plot);
    if (!on_plot) return std::nullopt;
    return clear_place(*on_plot, earlier, keep_off, plot, work);
}

}   // namespace

long long label_place_checks() { return place_checks_made; }

std::vector<Rect> draw_curve_set(Canvas& dc, std::span<const double> curves, WorldBox box, Rect rect,
                                 std::span<const Rect> keep_off, bool value_log)
{
    const std::size_t end = curve_set_usable(curves);
    const Mapping map = mapping(box, rect);
    std::vector<double> xs;
    std::vector<double> ys;
    std::optional<Rgb> last_label_colour;
    std::vector<PlacedLabel> labels;
    PlaceWork work;
    dc.save();
    std::size_t p = curve_set_header;
    CurveRecord r;
    while (p < end && curve_record_at(curves, p, end, r)) {
        p = r.next;
        if (r.n < 0) continue;
        copy_curve_points(curves, r, xs, ys);
        if (value_log) std::transform(ys.begin(), ys.end(), ys.begin(), log_value);
        const Rgb colour = colour_of(r.colour);
        dc.select_pen(Pen{PenStyle::solid, 1, colour});
        draw_polyline(dc, r.n, xs, ys, 1, rect, box);
        // A curve ending at a value its axis cannot place, or off the plot,
        // has no end to label there.
        if (!(r.label > 0) || !std::isfinite(ys.back())) continue;
        const double end_x = map.x(xs.back()), end_y = map.y(ys.back());
        if (!on_plot(end_x, end_y, rect)) continue;
        const std::string text = cformat("%g", r.label);
        const Size extent = dc.text_extent(text);
        const std::optional<PlacedLabel> placed =
            place_hardness_label(end_x, end_y, extent, labels, keep_off, rect, work);
        if (!placed) continue;
        const PlacedLabel& label = labels.emplace_back(*placed);
        dc.set_background_mode(BackgroundMode::transparent);
        // An arc whose two rays point the same way draws the whole outline.
        const Rect& e = label.ellipse;
        dc.arc(e.left, e.top, e.right, e.bottom, rect.left, rect.top, rect.left, rect.top);
        dc.set_text_color(colour);
        dc.text_out(label.text.left, label.text.top, text);
        last_label_colour = colour;
    }
    dc.restore();
    if (last_label_colour) {
        dc.set_background_mode(BackgroundMode::transparent);
        dc.set_text_color(*last_label_colour);
    }
    std::vector<Rect> ellipses;
    for (const PlacedLabel& l : labels) ellipses.push_back(l.ellipse);
    return ellipses;
}

std::vector<KeepClear> draw_cct_labels(Canvas& dc, Window* window, std::span<const LabelRecord> records, WorldBox box,
                                       Rect rect, LabelForm form)
{
    return draw_cct_labels(dc, window ? get_client_rect(window).height() : 0, records, box, rect, {}, form);
}

namespace {

// The digitizer's labels: each text centred on its point. A label whose
// point lies off the plot (a box digitized without it), or that a value at
// or below 0 on a logarithmic axis cannot place, is left out; one whose
// text would reach past the plot's edge moves the least distance that
// keeps it on the plot.
std::vector<KeepClear> draw_free_labels(Canvas& dc, std::span<const LabelRecord> records, const Mapping& map)
{
    std::vector<KeepClear> drawn;
    dc.set_text_color(Rgb{0, 0, 0});
    for (const LabelRecord& r : records) {
        if (!on_plot(map.x(r.x), map.y(r.y), map.rect)) continue;
        const Size e = dc.text_extent(r.text);
        const int x = trunc_px(map.x(r.x) - e.cx / 2);
        const int y = trunc_px(map.y(r.y) - e.cy / 2);
        Rect cell{x, y, x + e.cx, y + e.cy};
        if (!move_inside(cell, map.rect)) continue;
        dc.text_out(cell.left, cell.top, r.text);
        drawn.push_back(KeepClear{cell});
    }
    return drawn;
}

}   // namespace

std::vector<KeepClear> draw_cct_labels(Canvas& dc, int client_height, std::span<const LabelRecord> records,
                                       WorldBox box, Rect rect, std::span<const Rect> keep_off, LabelForm form,
                                       bool value_log)
{
    text_font.face = "Times New Roman";
    text_font.height = client_height / 35;
    text_font.escapement = 0;
    text_font.weight = 400;
    const FontRecord font = text_font;
    dc.select_font(font);
    const Mapping map = mapping(box, rect, value_log);
    if (form == LabelForm::digitized) return draw_free_labels(dc, records, map);
    const bool colour = colour_mode != 0;
    const Rgb black{0, 0, 0};
    const std::size_t count = records.size();
    std::vector<PlacedLabel> placed;
    PlaceWork work;
    // A text that would reach past the plot's edge moves the least distance
    // onto it; one wider or higher than the plot is left out.
    const auto text_at = [&](int x, int y, const std::string& text) {
        const Size e = dc.text_extent(text);
        Rect cell{x, y, x + e.cx, y + e.cy};
        if (!move_inside(cell, rect)) return;
        dc.text_out(cell.left, cell.top, text);
        placed.push_back(PlacedLabel{Rect{}, cell});
    };
    dc.save();

    // Member counts of the three groups, held to what the array can hold.
    auto members = [&](std::size_t i) -> std::size_t {
        if (i >= count) return 0;
        const double x = std::trunc(records[i].x);
        const double y = std::trunc(records[i].y);
        const double c = y - x;
        if (!(c > 0)) return 0;
        return c >= static_cast<double>(count) ? count : static_cast<std::size_t>(c);
    };
    const std::size_t group_a = members(0);
    const std::size_t group_b = members(1);
    const std::size_t group_c = members(2);

    const int w0 = count > 0 ? dc.text_extent(records[0].text, true).cx : 0;
    static const Rgb text_colours[6] = {{255, 0, 0}, {0, 255, 0},  {0, 0, 255},
                                        {255, 0, 0}, {150, 0, 75}, {55, 200, 25}};
    for (std::size_t i = 3; i <= 8 && i < count; ++i) {
        // A label whose point lies off the plot is left out.
        if (!on_plot(map.x(records[i].x), map.y(records[i].y), rect)) continue;
        dc.set_text_color(colour ? text_colours[i - 3] : black);
        text_at(trunc_px(map.x(records[i].x) - w0 / 2), trunc_px(map.y(records[i].y)), records[i].text);
    }

    const int h9 = count > 9 ? dc.text_extent(records[9].text, true).cy : 0;
    for (std::size_t i = 9; i <= 10 && i < count; ++i) {
        // A reference line at a temperature off the plot is left out, with
        // its text.
        if (!on_plot(rect.left, map.y(records[i].y), rect)) continue;
        const Rgb line_colour = colour ? (i == 9 ? Rgb{127, 127, 127} : Rgb{100, 100, 100}) : black;
        dc.select_pen(colour ? Pen{PenStyle::solid, 1, line_colour} : Pen{PenStyle::dash, 1, black});
        const int py = trunc_px(map.y(records[i].y));
        dc.move_to(rect.left, py);
        dc.line_to(rect.right, py);
        dc.set_text_color(line_colour);
        text_at(trunc_px(map.x(records[i].x)), trunc_px(map.y(records[i].y) - h9 / 2),
                cformat("%s = %3.0lf", records[i].text.c_str(), records[i].y));
    }

    // Each text centred in its ellipse at the record's point; a label whose
    // ellipse would reach into a text drawn before it (or whose text would
    // lie in an earlier ellipse), or into a box kept free, moves the least
    // distance that clears them.
    auto circled = [&](const LabelRecord& r, int w, int h) {
        const double px = map.x(r.x);
        const double py = map.y(r.y);
        if (!on_plot(px, py, rect)) return;
        const int x = trunc_px(px - w / 2);
        const int y = trunc_px(py - h / 2);
        const Size own = dc.text_extent(r.text);
        const std::optional<PlacedLabel> on_plot =
            moved_onto_plot(PlacedLabel{Rect{trunc_px(px - 0.7 * w), trunc_px(py - 0.7 * h), trunc_px(px + 0.7 * w),
                                             trunc_px(py + 0.7 * h)},
                                        Rect{x, y, x + own.cx, y + own.cy}},
                            rect);
        if (!on_plot) return;
        const PlacedLabel at = clear_place(*on_plot, placed, keep_off, rect, work);
        dc.ellipse(at.ellipse.left, at.ellipse.top, at.ellipse.right, at.ellipse.bottom);
        dc.text_out(at.text.left, at.text.top, r.text);
        placed.push_back(at);
    };

    std::size_t next = 11;
    dc.set_text_color(colour ? Rgb{255, 127, 0} : black);
    dc.select_pen(Pen{PenStyle::solid, 1, Rgb{255, 0, 0}});
    for (std::size_t i = 0; i < group_a && next < count; ++i, ++next) {
        const Size e = dc.text_extent(records[next].text);
        circled(records[next], e.cx, e.cy);
    }

    // Groups B and C share the extent of the first record after group A; a
    // member wider than that (a first member of one digit, then "12") takes
    // its own width, so that its ellipse runs round it.
    Size shared{};
    if (next < count) shared = dc.text_extent(records[next].text, true);
    const auto shared_or_wider = [&](const LabelRecord& r) {
        circled(r, std::max(shared.cx, dc.text_extent(r.text, true).cx), shared.cy);
    };
    const Rgb b_colour = colour ? Rgb{127, 0, 0} : black;
    dc.select_pen(Pen{PenStyle::solid, 1, b_colour});
    dc.set_text_color(b_colour);
    for (std::size_t i = 0; i < group_b && next < count; ++i, ++next) shared_or_wider(records[next]);

    const Rgb c_colour = colour ? Rgb{0, 127, 255} : black;
    dc.select_pen(Pen{PenStyle::solid, 1, c_colour});
    dc.set_text_color(c_colour);
    for (std::size_t i = 0; i < group_c && next < count; ++i, ++next) shared_or_wider(records[next]);

    const Rgb last_text_colour = dc.text_color();
    dc.restore();
    dc.select_font(font);
    dc.set_text_color(last_text_colour);
    std::vector<KeepClear> drawn;
    for (const PlacedLabel& p : placed) {
        drawn.push_back(KeepClear{p.text});
        if (p.ellipse.width() > 0) drawn.push_back(KeepClear{p.ellipse, true});
    }
    return drawn;
}
