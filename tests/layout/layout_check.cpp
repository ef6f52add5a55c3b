#include "layout_check.h"

#include "ascii.h"
#include "dialog.h"
#include "fonts.h"
#include "rc_parser.h"
#include "resources.h"
#include "statusbar.h"
#include "window.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <numbers>
#include <regex>
#include <sstream>

namespace {

// The box of `local` (relative to the text's origin, unturned) once the text
// is turned counter-clockwise by the escapement about its origin and placed
// at (x, y).
Rect turned(const Rect& local, int x, int y, int escapement)
{
    if (local.width() <= 0 || local.height() <= 0) return Rect{};
    const int e = ((escapement % 3600) + 3600) % 3600;
    if (e == 0) return Rect{x + local.left, y + local.top, x + local.right, y + local.bottom};
    if (e == 900)   // reads upward: (dx, dy) -> (dy, -dx)
        return Rect{x + local.top, y - local.right, x + local.bottom, y - local.left};
    if (e == 1800) return Rect{x - local.right, y - local.bottom, x - local.left, y - local.top};
    if (e == 2700) return Rect{x - local.bottom, y + local.left, x - local.top, y + local.right};
    const double a = e / 10.0 * std::numbers::pi / 180.0;
    const double c = std::cos(a), s = std::sin(a);
    double min_x = 1e300, min_y = 1e300, max_x = -1e300, max_y = -1e300;
    for (const auto& [dx, dy] : {std::pair{local.left, local.top}, std::pair{local.right, local.top},
                                 std::pair{local.left, local.bottom}, std::pair{local.right, local.bottom}}) {
        const double px = dx * c + dy * s;
        const double py = -dx * s + dy * c;
        min_x = std::min(min_x, px);
        max_x = std::max(max_x, px);
        min_y = std::min(min_y, py);
        max_y = std::max(max_y, py);
    }
    return Rect{x + static_cast<int>(std::floor(min_x)), y + static_cast<int>(std::floor(min_y)),
                x + static_cast<int>(std::ceil(max_x)), y + static_cast<int>(std::ceil(max_y))};
}

bool inside(const Rect& inner, const Rect& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
        inner.bottom <= outer.bottom;
}

// The client less its outermost pixels: ink there touches the frame.
Rect clear_of_frame(const Rect& client)
{
    return Rect{client.left + 1, client.top + 1, client.right - 1, client.bottom - 1};
}

std::string box_text(const Rect& r)
{
    std::ostringstream out;
    out << "(" << r.left << "," << r.top << ")-(" << r.right << "," << r.bottom << ")";
    return out.str();
}

std::string text_text(const PlacedText& t)
{
    std::ostringstream out;
    out << "\"" << t.text << "\" ink " << box_text(t.ink) << " font " << t.font_height;
    if (t.escapement != 0) out << " turned " << t.escapement / 10;
    return out.str();
}

// Axes are drawn with solid 2-pixel pens, table rulings and frames with
// solid black 1-pixel pens. Grid and reference lines (dotted, or thin and
// coloured), legend samples and the wide point markers are not rules.
bool is_rule_pen(const Pen& pen)
{
    if (pen.style != PenStyle::solid) return false;
    return pen.width == 2 || (pen.width <= 1 && pen.color == Rgb{0, 0, 0});
}

}   // namespace

const char* finding_kind_name(LayoutFindingKind kind)
{
    switch (kind) {
    case LayoutFindingKind::overlap: return "overlap";
    case LayoutFindingKind::covered: return "covered";
    case LayoutFindingKind::outside: return "outside";
    case LayoutFindingKind::crosses: return "crosses";
    case LayoutFindingKind::foreign: return "foreign";
    case LayoutFindingKind::touching: return "touching";
    case LayoutFindingKind::astray: return "astray";
    }
    return "?";
}

std::string LayoutFinding::describe() const
{
    std::ostringstream out;
    out << finding_kind_name(kind) << ": " << text_text(first);
    switch (kind) {
    case LayoutFindingKind::overlap:
    case LayoutFindingKind::touching: out << " and " << text_text(second); break;
    case LayoutFindingKind::covered:
        out << " under the cell " << box_text(second.cell) << " of \"" << second.text << "\"";
        break;
    case LayoutFindingKind::outside:
    case LayoutFindingKind::foreign:
    case LayoutFindingKind::astray: break;
    case LayoutFindingKind::crosses:
        out << " by the " << (rule.ellipse ? "ellipse" : "line") << " (" << rule.from.x << "," << rule.from.y << ")-("
            << rule.to.x << "," << rule.to.y << ") width " << rule.width;
        break;
    }
    return out.str();
}

bool boxes_meet(const Rect& a, const Rect& b)
{
    if (a.width() <= 0 || a.height() <= 0 || b.width() <= 0 || b.height() <= 0) return false;
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

namespace {

// Whether the outline of the ellipse in `e` passes through the box: the box
// reaches into the ellipse and is not wholly inside it.
bool outline_crosses(const Rect& e, const Rect& box)
{
    const double cx = (e.left + e.right) / 2.0, cy = (e.top + e.bottom) / 2.0;
    const double a = std::max(0.5, (e.right - e.left) / 2.0), b = std::max(0.5, (e.bottom - e.top) / 2.0);
    const auto inside_at = [&](double x, double y) {
        const double u = (x - cx) / a, v = (y - cy) / b;
        return u * u + v * v < 1.0;
    };
    const double l = box.left + 0.5, r = box.right - 0.5, t = box.top + 0.5, bt = box.bottom - 0.5;
    if (!inside_at(std::clamp(cx, l, r), std::clamp(cy, t, bt))) return false;
    return !(inside_at(l, t) && inside_at(r, t) && inside_at(l, bt) && inside_at(r, bt));
}

}   // namespace

bool rule_crosses(const DrawnRule& rule, const Rect& box)
{
    if (box.width() <= 0 || box.height() <= 0) return false;
    if (rule.ellipse) return outline_crosses(Rect{rule.from.x, rule.from.y, rule.to.x, rule.to.y}, box);
    const int w = std::max(1, rule.width);
    const int before = w / 2;
    if (rule.from.y == rule.to.y) {
        const Rect band{std::min(rule.from.x, rule.to.x), rule.from.y - before, std::max(rule.from.x, rule.to.x) + 1,
                        rule.from.y - before + w};
        return boxes_meet(band, box);
    }
    if (rule.from.x == rule.to.x) {
        const Rect band{rule.from.x - before, std::min(rule.from.y, rule.to.y), rule.from.x - before + w,
                        std::max(rule.from.y, rule.to.y) + 1};
        return boxes_meet(band, box);
    }
    // A slanted line: clip the segment to the box grown by the pen
    // (Liang-Barsky); it crosses when a part of it remains.
    const double x0 = rule.from.x + 0.5, y0 = rule.from.y + 0.5;
    const double dx = rule.to.x - rule.from.x, dy = rule.to.y - rule.from.y;
    const double half = w / 2.0;
    const double left = box.left - half + 0.5, right = box.right + half - 0.5;
    const double top = box.top - half + 0.5, bottom = box.bottom + half - 0.5;
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 - left, right - x0, y0 - top, bottom - y0};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
        if (t0 > t1) return false;
    }
    return true;
}

std::vector<PlacedText> placed_texts(const RecordingCanvas& dc)
{
    std::vector<PlacedText> out;
    int order = 0;
    for (const RecordingCanvas::TextCall& call : dc.texts) {
        PlacedText t;
        t.order = order++;
        t.text = font_text_to_unicode(call.font, call.text);
        const Size extent = measure_text(call.font, call.text);
        t.cell = turned(Rect{0, 0, extent.cx, extent.cy}, call.x, call.y, call.font.escapement);
        for (const Rect& glyph : text_glyph_boxes(call.font, call.text)) {
            const Rect placed = turned(glyph, call.x, call.y, call.font.escapement);
            t.glyphs.push_back(placed);
            t.ink = t.ink.width() > 0 ? Rect{std::min(t.ink.left, placed.left), std::min(t.ink.top, placed.top),
                                             std::max(t.ink.right, placed.right), std::max(t.ink.bottom, placed.bottom)}
                                      : placed;
        }
        t.opaque = call.background_mode == BackgroundMode::opaque && extent.cx > 0;
        t.font_height = call.font.height;
        t.escapement = call.font.escapement;
        const std::string face = ascii_lower(call.font.face);
        t.curve_mark = face.find("dingbat") != std::string::npos;
        out.push_back(std::move(t));
    }
    return out;
}

std::vector<DrawnRule> drawn_rules(const RecordingCanvas& dc, Rect client)
{
    std::vector<DrawnRule> out;
    int order = 0;
    for (const RecordingCanvas::LineCall& line : dc.lines) {
        ++order;
        if (!is_rule_pen(line.pen) || line.from == line.to) continue;
        out.push_back(DrawnRule{order, line.from, line.to, line.pen.width});
    }
    for (const RecordingCanvas::ShapeCall& shape : dc.shapes) {
        ++order;
        const bool whole_arc = shape.kind == RecordingCanvas::ShapeKind::arc && shape.start == shape.end;
        if ((shape.kind == RecordingCanvas::ShapeKind::ellipse || whole_arc) && shape.pen.style != PenStyle::null) {
            DrawnRule outline{
                order, {shape.box.left, shape.box.top}, {shape.box.right, shape.box.bottom}, shape.pen.width, true};
            out.push_back(outline);
            continue;
        }
        if (shape.kind != RecordingCanvas::ShapeKind::rectangle || !is_rule_pen(shape.pen)) continue;
        if (shape.box == client) continue;
        // An outlined rectangle draws its edges inside the box.
        const Rect& b = shape.box;
        const int r = b.right - 1, bt = b.bottom - 1;
        out.push_back(DrawnRule{order, {b.left, b.top}, {r, b.top}, shape.pen.width});
        out.push_back(DrawnRule{order, {r, b.top}, {r, bt}, shape.pen.width});
        out.push_back(DrawnRule{order, {b.left, bt}, {r, bt}, shape.pen.width});
        out.push_back(DrawnRule{order, {b.left, b.top}, {b.left, bt}, shape.pen.width});
    }
    return out;
}

namespace {

bool glyphs_meet(const PlacedText& a, const Rect& box)
{
    if (!boxes_meet(a.ink, box)) return false;
    for (const Rect& g : a.glyphs)
        if (boxes_meet(g, box)) return true;
    return false;
}

bool glyphs_meet(const PlacedText& a, const PlacedText& b)
{
    if (!boxes_meet(a.ink, b.ink)) return false;
    for (const Rect& g : b.glyphs)
        if (glyphs_meet(a, g)) return true;
    return false;
}

// Whether a glyph of one text stands within a pixel of a glyph of the other:
// their boxes, one grown by a pixel each way, meet.
bool glyphs_abut(const PlacedText& a, const PlacedText& b)
{
    const auto grown = [](const Rect& r) { return Rect{r.left - 1, r.top - 1, r.right + 1, r.bottom + 1}; };
    if (!boxes_meet(grown(a.ink), b.ink)) return false;
    for (const Rect& g : b.glyphs)
        if (glyphs_meet(a, grown(g))) return true;
    return false;
}

bool rule_crosses_glyphs(const DrawnRule& rule, const PlacedText& t)
{
    if (!rule_crosses(rule, t.ink)) return false;
    for (const Rect& g : t.glyphs)
        if (rule_crosses(rule, g)) return true;
    return false;
}

}   // namespace

bool only_touching(const LayoutFinding& f, int strip)
{
    const auto slight = [strip](const Rect& a, const Rect& b) {
        const int w = std::min(a.right, b.right) - std::max(a.left, b.left);
        const int h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
        return w <= strip || h <= strip;
    };
    switch (f.kind) {
    case LayoutFindingKind::overlap:
        for (const Rect& a : f.first.glyphs)
            for (const Rect& b : f.second.glyphs)
                if (boxes_meet(a, b) && !slight(a, b)) return false;
        return true;
    case LayoutFindingKind::crosses:
        for (const Rect& g : f.first.glyphs) {
            if (!rule_crosses(f.rule, g)) continue;
            // The strip of the glyph box that the line's band takes.
            const int w = std::max(1, f.rule.width);
            const Rect band = f.rule.from.y == f.rule.to.y
                ? Rect{std::min(f.rule.from.x, f.rule.to.x), f.rule.from.y - w / 2,
                       std::max(f.rule.from.x, f.rule.to.x) + 1, f.rule.from.y - w / 2 + w}
                : f.rule.from.x == f.rule.to.x
                ? Rect{f.rule.from.x - w / 2, std::min(f.rule.from.y, f.rule.to.y), f.rule.from.x - w / 2 + w,
                       std::max(f.rule.from.y, f.rule.to.y) + 1}
                : g;
            if (f.rule.ellipse || !slight(band, g)) return false;
        }
        return true;
    case LayoutFindingKind::touching: return true;
    case LayoutFindingKind::covered:
    case LayoutFindingKind::outside:
    case LayoutFindingKind::foreign:
    case LayoutFindingKind::astray: return false;
    }
    return false;
}

bool pieces_of_one_line(const LayoutFinding& f, int strip)
{
    if (f.kind != LayoutFindingKind::overlap && f.kind != LayoutFindingKind::touching) return false;
    const PlacedText& a = f.first;
    const PlacedText& b = f.second;
    if (a.escapement != 0 || b.escapement != 0) return false;
    if (a.font_height == b.font_height)
        return a.cell.top == b.cell.top &&
            (std::abs(a.cell.right - b.cell.left) <= 1 || std::abs(b.cell.right - a.cell.left) <= 1);
    if (!(a.ink.top < b.ink.bottom && b.ink.top < a.ink.bottom)) return false;
    // Each glyph of one that comes within a pixel of a glyph of the other
    // stands beside it, not over or under it.
    const auto grown = [](const Rect& r) { return Rect{r.left - 1, r.top - 1, r.right + 1, r.bottom + 1}; };
    for (const Rect& x : a.glyphs)
        for (const Rect& y : b.glyphs)
            if (boxes_meet(grown(x), y) && std::min(x.right, y.right) - std::max(x.left, y.left) > strip) return false;
    return true;
}

std::vector<LayoutFinding> check_layout(const RecordingCanvas& dc, Rect client)
{
    const std::vector<PlacedText> texts = placed_texts(dc);
    const std::vector<DrawnRule> rules = drawn_rules(dc, client);
    std::vector<LayoutFinding> out;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const PlacedText& a = texts[i];
        if (a.ink.width() > 0 && !inside(a.ink, clear_of_frame(client))) {
            LayoutFinding f;
            f.kind = LayoutFindingKind::outside;
            f.first = a;
            out.push_back(f);
        }
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const PlacedText& b = texts[j];
            if (a.curve_mark && b.curve_mark) continue;
            LayoutFinding f;
            f.first = a;
            f.second = b;
            if (glyphs_meet(a, b)) {
                // The same text drawn twice at one place (a bold pass) is one text.
                if (a.text == b.text && a.ink == b.ink) continue;
                f.kind = LayoutFindingKind::overlap;
                out.push_back(f);
            } else if (b.opaque && glyphs_meet(a, b.cell)) {
                f.kind = LayoutFindingKind::covered;
                out.push_back(f);
            } else if (glyphs_abut(a, b)) {
                if (a.text == b.text && a.ink == b.ink) continue;
                f.kind = LayoutFindingKind::touching;
                out.push_back(f);
            }
        }
        for (const DrawnRule& rule : rules) {
            if (a.curve_mark || !rule_crosses_glyphs(rule, a)) continue;
            LayoutFinding f;
            f.kind = LayoutFindingKind::crosses;
            f.first = a;
            f.rule = rule;
            out.push_back(f);
        }
    }
    return out;
}

std::string DialogFinding::describe() const
{
    std::ostringstream out;
    out << finding_kind_name(kind) << ": \"" << first << "\"";
    if (!second.empty()) out << (kind == LayoutFindingKind::covered ? " under " : " and ") << second;
    if (!detail.empty()) out << " " << detail;
    return out.str();
}

namespace {

struct ControlLine {
    const ShownControl* control = nullptr;
    std::string text;
    Rect cell;
    std::vector<Rect> glyphs;
    Rect ink;
};

bool covers_surface(ControlKind kind)
{
    switch (kind) {
    case ControlKind::push_button:
    case ControlKind::edit:
    case ControlKind::combo_box:
    case ControlKind::list_box:
    case ControlKind::progress_bar:
    case ControlKind::static_bitmap:
    case ControlKind::status_bar: return true;
    default: return false;
    }
}

std::string control_name(const ShownControl& c)
{
    std::ostringstream out;
    out << "control " << c.id << " " << box_text(c.rect);
    return out.str();
}

}   // namespace

std::vector<DialogFinding> check_dialog_layout(const Window* dialog, const RecordingCanvas* painted)
{
    std::vector<DialogFinding> out;
    const std::vector<ShownControl> controls = dialog_shown_controls(dialog);
    const FontRecord font = dialog_text_font(dialog);
    const Rect client = get_client_rect(dialog);

    std::vector<ControlLine> lines;
    for (const ShownControl& c : controls) {
        if (!c.visible) continue;
        for (const ShownLine& line : c.lines) {
            ControlLine l{&c, line.text, line.cell, {}, {}};
            for (const Rect& g : text_glyph_boxes(font, line.text)) {
                const Rect placed{g.left + line.cell.left, g.top + line.cell.top, g.right + line.cell.left,
                                  g.bottom + line.cell.top};
                l.glyphs.push_back(placed);
                l.ink = l.ink.width() > 0
                    ? Rect{std::min(l.ink.left, placed.left), std::min(l.ink.top, placed.top),
                           std::max(l.ink.right, placed.right), std::max(l.ink.bottom, placed.bottom)}
                    : placed;
            }
            lines.push_back(std::move(l));
        }
    }
    const auto meet = [](const std::vector<Rect>& a, const std::vector<Rect>& b) {
        for (const Rect& x : a)
            for (const Rect& y : b)
                if (boxes_meet(x, y)) return true;
        return false;
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const ControlLine& a = lines[i];
        if (a.cell.width() <= 0) continue;
        // A line's cell (its advance and font height) stands inside its
        // control; a static text is clipped below, so its last line may be
        // cut there.
        Rect shown = a.cell;
        if (a.control->kind == ControlKind::static_text) shown.bottom = std::min(shown.bottom, a.control->rect.bottom);
        if (!inside(shown, a.control->rect))
            out.push_back({LayoutFindingKind::outside, a.text, control_name(*a.control), "cell " + box_text(a.cell)});
        else if (!inside(shown, client))
            out.push_back(
                {LayoutFindingKind::outside, a.text, "the client " + box_text(client), "cell " + box_text(a.cell)});
        for (std::size_t j = i + 1; j < lines.size(); ++j) {
            const ControlLine& b = lines[j];
            if (b.control == a.control || !boxes_meet(a.ink, b.ink) || !meet(a.glyphs, b.glyphs)) continue;
            out.push_back(
                {LayoutFindingKind::overlap, a.text, "\"" + b.text + "\"", box_text(a.ink) + " " + box_text(b.ink)});
        }
    }
    // A control that begins inside a group box ends inside it, and every
    // control inside the client: a button past its group's frame reads as
    // belonging to nothing.
    for (const ShownControl& g : controls) {
        if (!g.visible || g.kind != ControlKind::group_box) continue;
        for (const ShownControl& c : controls) {
            if (&c == &g || !c.visible || c.rect.left < g.rect.left || c.rect.top < g.rect.top ||
                c.rect.left >= g.rect.right || c.rect.top >= g.rect.bottom || inside(c.rect, g.rect))
                continue;
            out.push_back({LayoutFindingKind::outside, control_name(c), "its group " + control_name(g), ""});
        }
    }
    for (const ShownControl& c : controls)
        if (c.visible && !inside(c.rect, client))
            out.push_back({LayoutFindingKind::outside, control_name(c), "the client " + box_text(client), ""});
    if (painted == nullptr) return out;

    for (const PlacedText& t : placed_texts(*painted)) {
        if (t.ink.width() <= 0) continue;
        if (!inside(t.ink, clear_of_frame(client)))
            out.push_back(
                {LayoutFindingKind::outside, t.text, "the client " + box_text(client), "ink " + box_text(t.ink)});
        for (const ShownControl& c : controls) {
            if (!c.visible || !covers_surface(c.kind) || !boxes_meet(t.ink, c.rect)) continue;
            bool under = false;
            for (const Rect& g : t.glyphs) under = under || boxes_meet(g, c.rect);
            if (under) out.push_back({LayoutFindingKind::covered, t.text, control_name(c), "ink " + box_text(t.ink)});
        }
        // A frame's outline (the sunken frame around a picture, two pixels
        // wide) runs clear of the painted texts, inside it or beside it.
        for (const ShownControl& c : controls) {
            if (!c.visible || c.kind != ControlKind::static_frame) continue;
            const Rect& r = c.rect;
            const Rect edges[] = {{r.left, r.top, r.right, r.top + 2},
                                  {r.left, r.bottom - 2, r.right, r.bottom},
                                  {r.left, r.top, r.left + 2, r.bottom},
                                  {r.right - 2, r.top, r.right, r.bottom}};
            bool crossed = false;
            for (const Rect& g : t.glyphs)
                for (const Rect& e : edges) crossed = crossed || boxes_meet(g, e);
            if (crossed)
                out.push_back({LayoutFindingKind::crosses, t.text, "the outline of " + control_name(c),
                               "ink " + box_text(t.ink)});
        }
        for (const ControlLine& l : lines)
            if (!covers_surface(l.control->kind) && boxes_meet(t.ink, l.ink) && meet(t.glyphs, l.glyphs))
                out.push_back({LayoutFindingKind::overlap, t.text, "\"" + l.text + "\"", "ink " + box_text(t.ink)});
    }
    // The painted texts among themselves: no ink on ink, and none blanked by
    // a later opaque cell; glyphs that only graze (descenders) may stay.
    for (const LayoutFinding& f : check_layout(*painted, client)) {
        if (f.kind != LayoutFindingKind::overlap && f.kind != LayoutFindingKind::covered) continue;
        if (only_touching(f)) continue;
        out.push_back({f.kind, f.first.text, "\"" + f.second.text + "\"",
                       "ink " + box_text(f.first.ink) + " " + box_text(f.second.ink)});
    }
    return out;
}

namespace {

using TextCall = RecordingCanvas::TextCall;

// Where `caption` stands in `painted` from index `at` on: the top of its row
// (the first text's move down), or none. A painter places the pieces of a
// row by truncating their places, so each may move a pixel apart from the
// first.
std::optional<int> caption_row_at(const std::vector<TextCall>& painted, std::size_t at,
                                  const std::vector<TextCall>& caption)
{
    if (caption.empty() || at + caption.size() > painted.size()) return std::nullopt;
    const int top = painted[at].y - caption[0].y;
    for (std::size_t k = 0; k < caption.size(); ++k) {
        const TextCall& p = painted[at + k];
        const TextCall& c = caption[k];
        if (p.text != c.text || p.x != c.x || p.font.height != c.font.height || p.font.face != c.font.face ||
            std::abs(p.y - c.y - top) > 1)
            return std::nullopt;
    }
    return top;
}

}   // namespace

std::vector<DialogFinding> captions_off_their_boxes(const Window* dialog, const RecordingCanvas& painted,
                                                    const std::vector<BoxCaption>& captions)
{
    std::vector<DialogFinding> out;
    const std::vector<ShownControl> controls = dialog_shown_controls(dialog);
    const std::vector<PlacedText> placed = placed_texts(painted);
    for (const BoxCaption& c : captions) {
        const ShownControl* box = nullptr;
        for (const ShownControl& s : controls)
            if (s.id == c.box && s.visible) box = &s;
        if (box == nullptr) {
            out.push_back({LayoutFindingKind::astray, c.name, "no box " + std::to_string(c.box), ""});
            continue;
        }
        std::optional<int> top;
        std::size_t at = 0;
        for (; at < painted.texts.size() && !top; ++at) top = caption_row_at(painted.texts, at, c.texts);
        if (!top) {
            out.push_back({LayoutFindingKind::astray, c.name, control_name(*box), "not painted"});
            continue;
        }
        --at;
        Rect ink;
        for (std::size_t k = at; k < at + c.texts.size() && k < placed.size(); ++k) {
            const Rect& g = placed[k].ink;
            if (g.width() <= 0) continue;
            ink = ink.width() > 0 ? Rect{std::min(ink.left, g.left), std::min(ink.top, g.top),
                                         std::max(ink.right, g.right), std::max(ink.bottom, g.bottom)}
                                  : g;
        }
        const int middle = *top + c.row_height / 2;
        const std::string row = "row " + std::to_string(*top) + " to " + std::to_string(*top + c.row_height);
        if (middle < box->rect.top || middle >= box->rect.bottom)
            out.push_back({LayoutFindingKind::astray, c.name, control_name(*box), row + ", off the box's row"});
        if (ink.right > box->rect.left)
            out.push_back(
                {LayoutFindingKind::astray, c.name, control_name(*box), "ink " + box_text(ink) + " in the box"});
    }
    return out;
}

// ---------------------------------------------------------------------------
// Rules of the look

namespace {

bool is_number(const std::string& text)
{
    static const std::regex number(R"(\s*[-+]?[0-9]+([.,][0-9]*)?([eE][-+]?[0-9]+)?\s*)");
    return std::regex_match(text, number);
}

std::string where(const PlacedText& t) { return "\"" + t.text + "\" at " + box_text(t.cell); }

}   // namespace

std::vector<std::string> turned_numbers(const RecordingCanvas& dc)
{
    std::vector<std::string> out;
    for (const PlacedText& t : placed_texts(dc))
        if (t.escapement != 0 && !t.curve_mark && is_number(t.text)) out.push_back(where(t));
    return out;
}

std::vector<std::string> labels_without_sample_line(const RecordingCanvas& dc, const std::regex& labels)
{
    std::vector<std::string> out;
    for (const PlacedText& t : placed_texts(dc)) {
        if (t.escapement != 0 || !std::regex_match(t.text, labels)) continue;
        const int least = t.cell.height();
        const bool sampled = std::any_of(dc.lines.begin(), dc.lines.end(), [&](const RecordingCanvas::LineCall& l) {
            if (l.from.y != l.to.y || l.from.y < t.cell.top || l.from.y >= t.cell.bottom) return false;
            const int left = std::min(l.from.x, l.to.x), right = std::max(l.from.x, l.to.x);
            return left >= t.ink.right && right - left >= least;
        });
        if (!sampled) out.push_back(where(t));
    }
    return out;
}

std::vector<std::string> degree_marks_astray(const RecordingCanvas& dc)
{
    std::vector<std::string> out;
    const std::vector<PlacedText> texts = placed_texts(dc);
    static const std::regex in_degrees(R"(.*, (C|С))");
    for (const PlacedText& title : texts) {
        if (title.escapement != 0 || !std::regex_match(title.text, in_degrees)) continue;
        // The raised zero drawn with it: the next text, a smaller "0".
        const auto zero = std::find_if(texts.begin(), texts.end(), [&](const PlacedText& t) {
            return t.order == title.order + 1 && t.text == "0" && t.font_height < title.font_height;
        });
        if (zero == texts.end()) continue;
        // A superscript: its top at or above the C's, its bottom above the C's.
        const Rect& c = title.glyphs.back();
        const int gap = zero->ink.left - title.ink.right;
        const bool after = gap >= 0 && gap <= title.cell.height() / 3;
        const bool raised = zero->ink.top <= c.top && zero->ink.bottom < c.bottom && zero->ink.bottom > c.top;
        if (!after || !raised) out.push_back(where(*zero) + " by " + where(title));
    }
    return out;
}

std::vector<std::string> drawn_outside_plots(const RecordingCanvas& dc)
{
    std::vector<std::string> out;
    const auto look = [&](const std::vector<Point>& points, const Pen& pen, const Rect& plot, const char* what) {
        const int slack = std::max(1, pen.width) / 2 + 1;
        for (const Point& p : points) {
            if (p.x >= plot.left - slack && p.x <= plot.right + slack && p.y >= plot.top - slack &&
                p.y <= plot.bottom + slack)
                continue;
            std::ostringstream text;
            text << what << " through (" << p.x << "," << p.y << ") outside its plot " << box_text(plot);
            out.push_back(text.str());
            return;
        }
    };
    for (const RecordingCanvas::PolylineCall& c : dc.polylines)
        if (c.plot && c.pen.style != PenStyle::null) look(c.points, c.pen, *c.plot, "a curve");
    for (const RecordingCanvas::LineCall& c : dc.lines)
        if (c.plot && c.pen.style != PenStyle::null) look({c.from, c.to}, c.pen, *c.plot, "a line");
    return out;
}

std::vector<std::string> texts_on_cell_borders(const RecordingCanvas& dc, Rect client)
{
    std::vector<std::string> out;
    const std::vector<DrawnRule> rules = drawn_rules(dc, client);
    for (const PlacedText& t : placed_texts(dc)) {
        if (t.curve_mark || t.escapement != 0 || t.ink.width() <= 0) continue;
        for (const DrawnRule& rule : rules) {
            if (rule.ellipse || rule.from.x != rule.to.x) continue;
            const int rule_top = std::min(rule.from.y, rule.to.y), rule_bottom = std::max(rule.from.y, rule.to.y);
            if (rule_top > t.ink.top || rule_bottom < t.ink.bottom - 1) continue;
            // A cell's ruling spans a few rows; a frame or an axis is longer.
            if (rule_bottom - rule_top > 4 * t.cell.height()) continue;
            // The columns the rule's pen covers, and those the ink covers
            // (its right edge is outside it).
            const int rule_left = rule.from.x - (rule.width - 1) / 2;
            const int rule_right = rule.from.x + rule.width / 2;
            const bool on_left = t.ink.left == rule_right + 1;
            const bool on_right = t.ink.right == rule_left;
            if (!on_left && !on_right) continue;
            std::ostringstream text;
            text << "\"" << t.text << "\" " << box_text(t.ink) << " stands on the rule at x = " << rule.from.x;
            out.push_back(text.str());
        }
    }
    return out;
}

// ---------------------------------------------------------------------------
// Language

namespace {

// Words that every language of the program writes alike, so a Russian or
// Ukrainian text may show them: units ("cm"), the symbols of quantities
// (sections "xy", bounds "min" and "max", hardness "HV", strength "Rm") and
// of the alloying elements, the button "OK", and names (the program, its
// atlases and models, the picture format, the system the About box names).
// A word goes here only when a Russian or Ukrainian writer would write it in
// Latin letters too; anything else in the English texts is English.
const std::set<std::string>& shared_words()
{
    static const std::set<std::string> words{
        "xy",       "xz",    "yz",        "min",        "max",      "hv",  "rm",  "ok",   // units, symbols, OK
        "al",       "cr",    "cu",        "mn",         "mo",       "nb",  "ni",  "si",      "ti",   // elements
        "velmarin", "atlas", "seyffarth", "shorshorov", "kasatkin", "ion", "bmp", "windows", "nt",   // names
    };
    return words;
}

std::string lower_ascii(std::string_view s) { return ascii_lower(s); }

bool is_ascii_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Runs of Latin letters, at least two long: single letters are the names of
// coordinates and quantities (x, T, P) in every language.
std::vector<std::string> latin_words(std::string_view text)
{
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (!is_ascii_letter(text[i])) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < text.size() && is_ascii_letter(text[j])) ++j;
        if (j - i >= 2) out.emplace_back(text.substr(i, j - i));
        i = j;
    }
    return out;
}

// Whether the UTF-8 text holds a letter of the Cyrillic block (U+0400 to
// U+04FF: lead bytes 0xD0 to 0xD3).
bool has_cyrillic(std::string_view text)
{
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const auto next = static_cast<unsigned char>(text[i + 1]);
        if (lead >= 0xD0 && lead <= 0xD3 && (next & 0xC0) == 0x80) return true;
    }
    return false;
}

// Words split at blanks and punctuation, kept whole with their letters of
// any script, for naming the word that carries a Cyrillic letter.
std::vector<std::string> blank_separated(std::string_view text)
{
    std::vector<std::string> out;
    std::string word;
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x80 || is_ascii_letter(c) || ascii_digit(c)) {
            word += c;
        } else if (!word.empty()) {
            out.push_back(word);
            word.clear();
        }
    }
    if (!word.empty()) out.push_back(word);
    return out;
}

std::string without_mnemonics(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size() && text[i + 1] != '&') continue;
        out += text[i];
    }
    return out;
}

// Controls whose template text is shown as text (not a picture's or a
// class's name).
bool shows_its_text(const ControlTemplate& c)
{
    return c.kind != ControlKind::static_bitmap && c.kind != ControlKind::progress_bar && c.kind != ControlKind::edit &&
        c.kind != ControlKind::combo_box && c.kind != ControlKind::list_box;
}

void add_menu_words(const std::vector<MenuItemTemplate>& items, std::set<std::string>& words)
{
    for (const MenuItemTemplate& item : items) {
        const std::string text = without_mnemonics(item.text.substr(0, item.text.find('\t')));
        for (const std::string& w : latin_words(text)) words.insert(lower_ascii(w));
        add_menu_words(item.items, words);
    }
}

}   // namespace

const std::set<std::string>& english_words()
{
    static const std::set<std::string> words = [] {
        std::set<std::string> out;
        const auto add = [&](std::string_view text) {
            for (const std::string& w : latin_words(without_mnemonics(text))) out.insert(lower_ascii(w));
        };
        for (const std::string& file : resource_files("dialogs/")) {
            const auto text = resource_bytes(file);
            if (!text) continue;
            for (const DialogTemplate& t : parse_rc(*text, file).dialogs) {
                if (template_language(t.name) != Language::english) continue;
                add(t.caption);
                for (const ControlTemplate& c : t.controls)
                    if (shows_its_text(c)) add(c.text);
            }
        }
        if (const auto menu = resource_bytes("menus/truetype_en.rc"))
            for (const MenuTemplate& m : parse_rc(*menu, "menus/truetype_en.rc").menus) add_menu_words(m.items, out);
        for (const std::string& w : shared_words()) out.erase(w);
        return out;
    }();
    return words;
}

namespace {

bool has_any(std::string_view word, std::initializer_list<std::string_view> pieces)
{
    for (std::string_view p : pieces)
        if (word.find(p) != std::string_view::npos) return true;
    return false;
}

// A Cyrillic word written as the other of the two Cyrillic languages
// writes it: Ukrainian has no ы, э, ъ or ё, Russian no і, ї, є or ґ; and
// the words and stems Ukrainian spells otherwise (вуглець, низько-, час),
// which no letter gives away.
bool other_cyrillic_language(std::string_view word, Language language)
{
    if (language == Language::ukrainian)
        return has_any(
            word, {"ы", "э", "ъ", "ё", "Ы", "Э", "Ё", "углерод", "Углерод", "низколег", "Низколег", "время", "Время"});
    return has_any(word, {"і", "ї", "є", "ґ", "І", "Ї", "Є", "Ґ"});
}

// The Latin letters that stand for units: seconds (and a Latin "c" written
// for the Cyrillic "с" of seconds), metres, grams, joules. A Russian or
// Ukrainian text writes each in its own letters (с, м, г, Дж). The Celsius
// sign is written alike in every language, but whole: "°C" (see
// bare_degree_letters).
bool unit_letter(char c) { return c == 's' || c == 'c' || c == 'm' || c == 'g' || c == 'J' || c == 'j'; }

// The English abbreviation of degrees, which Russian, Ukrainian and German
// write otherwise ("[C deg.]" is "[°C]" there, "cm^2*deg" "cm^2*Grad");
// French shortens "degré" alike.
bool english_unit_word(std::string_view word) { return ascii_lower(word) == "deg"; }

// A letter stands as a unit where it follows a number, a comma, an opening
// bracket or a slash ("t1 , s", "[s]", "C/s", "5 m") and no letter, digit or
// "=" follows it ("J/mm2" but not "s=1", "c2" or "J.Ion").
bool unit_before(std::string_view text, std::size_t at)
{
    while (at > 0 && text[at - 1] == ' ') --at;
    if (at == 0) return false;
    const char c = text[at - 1];
    return ascii_digit(c) || c == ',' || c == '[' || c == '(' || c == '/';
}

bool unit_after(std::string_view text, std::size_t at)
{
    if (at >= text.size()) return true;
    const auto c = static_cast<unsigned char>(text[at]);
    return c < 0x80 && !is_ascii_letter(static_cast<char>(c)) && !ascii_digit(static_cast<char>(c)) && c != '=' &&
        c != '.';
}

// The Latin unit letters standing alone in a unit's place.
std::vector<std::string> latin_unit_letters(std::string_view text)
{
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool alone = (i == 0 ||
                            (static_cast<unsigned char>(text[i - 1]) < 0x80 && !is_ascii_letter(text[i - 1]) &&
                             !ascii_digit(text[i - 1])));
        if (alone && unit_letter(text[i]) && unit_before(text, i) && unit_after(text, i + 1))
            out.emplace_back(1, text[i]);
    }
    return out;
}

// A "C" for degrees without its "°": a Latin C, or the Cyrillic С that
// looks alike, standing where a unit stands ("Температура, C", "[C]",
// "C/с", "500 С") and not followed by a letter, a digit or the hyphen of
// a steel's grade ("C-Mn"). A Russian or Ukrainian reader takes a bare
// "C" (or "С") after a comma for a letter, not for degrees Celsius.
std::vector<std::string> bare_degree_letters(std::string_view text)
{
    static constexpr std::string_view cyrillic_es = "\xD0\xA1";   // С
    static constexpr std::string_view degree = "\xC2\xB0";   // °
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool latin = text[i] == 'C';
        const bool cyrillic = text.substr(i, cyrillic_es.size()) == cyrillic_es;
        if (!latin && !cyrillic) continue;
        const std::size_t end = i + (latin ? 1 : cyrillic_es.size());
        const bool alone = i == 0 ||
            (static_cast<unsigned char>(text[i - 1]) < 0x80 && !is_ascii_letter(text[i - 1]) &&
             !ascii_digit(text[i - 1]));
        const bool marked = i >= degree.size() && text.substr(i - degree.size(), degree.size()) == degree;
        const bool grade = end < text.size() && text[end] == '-';
        if (alone && !marked && !grade && unit_before(text, i) && unit_after(text, end))
            out.emplace_back(text.substr(i, end - i));
    }
    return out;
}

}   // namespace

std::vector<std::string> foreign_words(std::string_view text, Language language)
{
    std::vector<std::string> out;
    if (language == Language::russian || language == Language::ukrainian) {
        // A word of Latin and Cyrillic letters at once ("cм") is in no
        // language; an English word (the unit "cm" among them) is not in
        // this one.
        for (const std::string& w : blank_separated(text)) {
            const bool latin = std::any_of(w.begin(), w.end(), is_ascii_letter);
            if (has_cyrillic(w) && (latin || other_cyrillic_language(w, language))) out.push_back(w);
            if (!has_cyrillic(w))
                for (const std::string& l : latin_words(w))
                    if (english_words().count(lower_ascii(l)) != 0 || english_unit_word(l)) out.push_back(l);
        }
        for (std::string& unit : latin_unit_letters(text)) out.push_back(std::move(unit));
        for (std::string& degree : bare_degree_letters(text)) out.push_back(std::move(degree));
        return out;
    }
    for (const std::string& w : blank_separated(text))
        if (has_cyrillic(w) || (language == Language::german && english_unit_word(w))) out.push_back(w);
    // "c" for seconds is the Cyrillic letter's look: these languages write "s".
    for (std::string& unit : latin_unit_letters(text))
        if (unit == "c") out.push_back(std::move(unit));
    return out;
}

std::vector<std::string> foreign_words_of(const PlacedText& text, const std::vector<PlacedText>& texts,
                                          Language language)
{
    std::vector<std::string> words = foreign_words(text.text, language);
    const bool raised_zero = std::any_of(texts.begin(), texts.end(), [&](const PlacedText& t) {
        return t.text == "0" && t.font_height < text.font_height && t.escapement == text.escapement &&
            t.ink.left >= text.ink.left && t.ink.right <= text.ink.right &&
            t.ink.bottom <= (text.cell.top + text.cell.bottom) / 2 && t.ink.bottom > text.cell.top;
    });
    if (raised_zero)
        words.erase(std::remove_if(words.begin(), words.end(),
                                   [](const std::string& w) { return w == "C" || w == "\xD0\xA1"; }),
                    words.end());
    return words;
}

std::optional<Language> template_language(std::string_view name)
{
    const std::size_t cut = name.rfind('_');
    if (cut == std::string_view::npos) return std::nullopt;
    const std::string_view suffix = name.substr(cut + 1);
    if (suffix == "E") return Language::english;
    if (suffix == "RU") return Language::russian;
    if (suffix == "UA") return Language::ukrainian;
    if (suffix == "D") return Language::german;
    if (suffix == "F") return Language::french;
    return std::nullopt;
}

std::vector<DialogFinding> check_dialog_language(const Window* dialog, Language language,
                                                 const RecordingCanvas* painted)
{
    std::vector<DialogFinding> out;
    const auto report = [&](const std::string& text, const std::string& where, const std::vector<std::string>& words) {
        if (words.empty()) return;
        std::string list;
        for (const std::string& w : words) list += (list.empty() ? "" : ", ") + w;
        out.push_back({LayoutFindingKind::foreign, text, where, "(" + list + ")"});
    };
    const auto look = [&](const std::string& text, const std::string& where) {
        report(text, where, foreign_words(text, language));
    };
    look(get_window_title(dialog), "the title");
    for (const ShownControl& c : dialog_shown_controls(dialog))
        for (const ShownLine& line : c.lines) look(line.text, control_name(c));
    for (int part = 0; part < status_bar_part_count(dialog); ++part)
        look(status_bar_text(dialog, part), "status bar part " + std::to_string(part));
    if (painted != nullptr) {
        const std::vector<PlacedText> texts = placed_texts(*painted);
        for (const PlacedText& t : texts)
            report(t.text, "painted at " + box_text(t.cell), foreign_words_of(t, texts, language));
    }
    return out;
}
