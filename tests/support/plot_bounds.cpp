/*
 * Checks a recorded drawing for marks that land off the page or outside the plot they belong to.
 * drawn_beyond_plot goes through each kind of recorded call in turn: texts, segments, polylines
 * and shapes. It tests their points against the page rectangle, and against a plot rectangle
 * allowing a pen-width slack. drawn_beyond_plot_on_screen_and_paper runs one draw callback on a
 * fresh screen canvas and on a printer page. It takes the plot from the first polyline that
 * carries one and prefixes each finding with the surface's name.
 */
#include "plot_bounds.h"

#include "fonts.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace {

std::string where(Point p)
{
    std::ostringstream out;
    out << "(" << p.x << "," << p.y << ")";
    return out.str();
}

bool within(Point p, const Rect& r, int slack = 0)
{
    return p.x >= r.left - slack && p.x <= r.right + slack && p.y >= r.top - slack && p.y <= r.bottom + slack;
}

// The cell of a text as drawn: upright, or turned to read upward about its
// top-left corner.
Rect text_cell(const RecordingCanvas::TextCall& t)
{
    const Size size = measure_text(t.font, t.text);
    // Escapement counts tenths of a degree, so 900 is a quarter turn; the % 3600 also accepts
    // 4500. A turned text runs upward from y, so its cell is cy wide and cx high: cx 40 and cy 12
    // at (100, 200) give {100, 160, 112, 200}.
    if (t.font.escapement % 3600 == 900) return Rect{t.x, t.y - size.cx, t.x + size.cy, t.y};
    return Rect{t.x, t.y, t.x + size.cx, t.y + size.cy};
}

}   // namespace

std::optional<Rect> first_curve_plot(const RecordingCanvas& dc)
{
    for (const auto& pl : dc.polylines)
        if (pl.plot) return pl.plot;
    return std::nullopt;
}

std::vector<std::string> drawn_beyond_plot(const RecordingCanvas& dc, Rect plot, Rect page)
{
    std::vector<std::string> out;
    for (const auto& t : dc.texts) {
        const Rect c = text_cell(t);
        // Only the cell's top-left and bottom-right corners are tested, and both must lie on the
        // page.
        if (!within(Point{c.left, c.top}, page) || !within(Point{c.right, c.bottom}, page))
            out.push_back("text \"" + t.text + "\" at " + where(Point{t.x, t.y}) + " off the page");
    }
    for (const auto& l : dc.lines) {
        for (Point p : {l.from, l.to}) {
            if (!within(p, page)) out.push_back("line through " + where(p) + " off the page");
            // A segment tagged with a plot may stray by half its pen width, rounded down: a width
            // of 3 allows one pixel outside and a width of 1 allows none.
            if (l.plot && !within(p, *l.plot, l.pen.width / 2))
                out.push_back("line of the plot through " + where(p) + " beside it");
        }
        // Only exactly horizontal or vertical segments can be grid lines or ticks; a diagonal one
        // is tested only against the page and its plot.
        const bool across = l.from.y == l.to.y, down = l.from.x == l.to.x;
        const int length = std::abs(l.to.x - l.from.x) + std::abs(l.to.y - l.from.y);
        // Any dotted segment counts as grid, whether or not it carries a plot.
        const bool grid = l.pen.style == PenStyle::dot;
        if (across && grid && length >= plot.width() && (l.from.y < plot.top || l.from.y > plot.bottom))
            out.push_back("grid line at row " + std::to_string(l.from.y) + " beside the plot");
        if (down && grid && length >= plot.height() && (l.from.x < plot.left || l.from.x > plot.right))
            out.push_back("grid line at column " + std::to_string(l.from.x) + " beside the plot");
        // Ticks are recognised by length alone, 1 to 6 pixels, whatever their pen.
        if (across && length >= 1 && length <= 6 && (l.from.y < plot.top || l.from.y > plot.bottom))
            out.push_back("axis tick at " + where(l.from) + " beside the plot's rows");
        // A vertical tick is checked only when its upper end sits on the plot's bottom edge.
        if (down && length >= 1 && length <= 6 && std::min(l.from.y, l.to.y) == plot.bottom &&
            (l.from.x < plot.left || l.from.x > plot.right))
            out.push_back("axis tick at " + where(l.from) + " beside the plot's columns");
    }
    for (const auto& pl : dc.polylines)
        for (Point p : pl.points) {
            if (!within(p, page)) out.push_back("curve through " + where(p) + " off the page");
            // A bold curve's second line runs one pixel under its first.
            if (pl.plot && !within(p, *pl.plot, pl.pen.width / 2 + 1))
                out.push_back("curve through " + where(p) + " beside its plot");
        }
    for (const auto& s : dc.shapes) {
        // Only two opposite corners of the bounding box are tested.
        const Point corners[2] = {{s.box.left, s.box.top}, {s.box.right, s.box.bottom}};
        const bool circled = s.kind == RecordingCanvas::ShapeKind::ellipse || s.kind == RecordingCanvas::ShapeKind::arc;
        for (Point p : corners) {
            if (!within(p, page)) out.push_back("shape through " + where(p) + " off the page");
            // Ellipses and arcs must lie inside the plot with no slack; other shapes need only
            // stay on the page.
            if (circled && !within(p, plot)) out.push_back("circled label through " + where(p) + " beside the plot");
        }
    }
    return out;
}

std::vector<std::string> drawn_beyond_plot_on_screen_and_paper(const std::function<void(RecordingCanvas&)>& draw)
{
    std::vector<std::string> out;
    const struct {
        const char* name;
        RecordingCanvas canvas;
    } surfaces[] = {{"screen", RecordingCanvas()}, {"paper", RecordingCanvas::printer_page(210, 297, 300)}};
    for (const auto& s : surfaces) {
        // The array entry is const and draw needs a mutable canvas, so each pass draws on its own
        // copy.
        RecordingCanvas dc = s.canvas;
        draw(dc);
        const std::optional<Rect> plot = first_curve_plot(dc);
        // Without a plot the remaining checks have nothing to measure against, so the surface
        // reports one line and is skipped.
        if (!plot) {
            out.push_back(std::string(s.name) + ": no curve drawn");
            continue;
        }
        const DeviceCaps caps = dc.caps();
        // The page runs from the origin to the canvas's reported resolution in each direction.
        for (const std::string& astray : drawn_beyond_plot(dc, *plot, Rect{0, 0, caps.horz_res, caps.vert_res}))
            out.push_back(std::string(s.name) + ": " + astray);
    }
    return out;
}
