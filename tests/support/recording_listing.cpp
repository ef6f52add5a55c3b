/*
 * Writes a recording canvas out as plain text: one line per recorded call, grouped by kind. The
 * put overloads serialise colours, pens and fonts, and message_listing does the same for message
 * boxes.
 */
#include "recording_listing.h"

#include <sstream>

namespace {

// A colour is written as r,g,b with no spaces, for example 255,0,0.
void put(std::ostream& out, const Rgb& c) { out << c.r << ',' << c.g << ',' << c.b; }

void put(std::ostream& out, const Pen& p)
{
    // Enums are cast to int so they print as numbers rather than names.
    out << "pen " << static_cast<int>(p.style) << ' ' << p.width << ' ';
    put(out, p.color);
}

void put(std::ostream& out, const FontRecord& f)
{
    // Every font field is written in a fixed order, with the face name last in single quotes.
    out << "font " << f.height << ' ' << f.width << ' ' << f.escapement << ' ' << f.orientation << ' ' << f.weight
        << ' ' << f.italic << ' ' << f.underline << ' ' << f.charset << " '" << f.face << "'";
}

}   // namespace

std::string recording_listing(const RecordingCanvas& dc)
{
    std::ostringstream out;
    for (const auto& t : dc.texts) {
        out << "text " << t.x << ' ' << t.y << " '" << t.text << "' ";
        put(out, t.font);
        out << " colour ";
        put(out, t.color);
        out << " bk " << static_cast<int>(t.background_mode) << '\n';
    }
    for (const auto& l : dc.lines) {
        out << "line " << l.from.x << ' ' << l.from.y << ' ' << l.to.x << ' ' << l.to.y << ' ';
        put(out, l.pen);
        out << '\n';
    }
    for (const auto& p : dc.polylines) {
        out << "polyline ";
        put(out, p.pen);
        // Points follow the pen, each written as x,y and separated by spaces.
        for (const Point& q : p.points) out << ' ' << q.x << ',' << q.y;
        out << '\n';
    }
    for (const auto& s : dc.shapes) {
        // Start and end points are written for every shape kind, not only for arcs.
        out << "shape " << static_cast<int>(s.kind) << ' ' << s.box.left << ' ' << s.box.top << ' ' << s.box.right
            << ' ' << s.box.bottom << ' ' << s.start.x << ',' << s.start.y << ' ' << s.end.x << ',' << s.end.y << ' ';
        put(out, s.pen);
        out << " brush " << static_cast<int>(s.brush.style) << ' ';
        put(out, s.brush.color);
        out << " colour ";
        put(out, s.color);
        out << '\n';
    }
    // valid prints as 1 or 0 under the stream's default bool formatting.
    for (const auto& p : dc.pictures)
        out << "picture '" << p.name << "' " << p.valid << ' ' << p.dest.left << ' ' << p.dest.top << ' '
            << p.dest.right << ' ' << p.dest.bottom << '\n';
    return out.str();
}

std::string message_listing(const std::vector<MessageBoxRecord>& boxes)
{
    std::ostringstream out;
    // Flags print as a plain number, with the caption and text in single quotes.
    for (const auto& b : boxes) out << "box '" << b.caption << "' " << b.flags << " '" << b.text << "'\n";
    return out.str();
}
