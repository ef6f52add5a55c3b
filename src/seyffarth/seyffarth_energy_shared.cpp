// What the Seyffarth sweep windows and the HAZ profile share: the reports of
// a sweep's status, the class names and the page pieces.
#include "seyffarth_sweeps.h"

#include "captions.h"
#include "composition.h"
#include "fonts.h"
#include "measuring_canvas.h"
#include "msgbox.h"
#include "seyffarth_frame.h"
#include "steel_window_frame.h"
#include "steel_window_sweep.h"

#include "heatsource.h"
#include "lang.h"

#include <algorithm>
#include <utility>

std::string seyffarth_sweep_class_name(int steel_class) { return seyffarth_class_name(steel_class); }

// ---------------------------------------------------------------------------
// Page pieces

Rgb mode_colour(Rgb colour) { return seyffarth_colour(colour); }

Rect draw_sweep_composition(Canvas& dc, Rect client, const SteelDescriptor& d, int y)
{
    return seyffarth_draw_composition_at(dc, client.left + 10, client.top + y, d);
}

void draw_sweep_glyph(Canvas& dc, int x, int y, unsigned char glyph, int H, Rgb colour)
{
    select_marker_font(dc, H);
    dc.set_text_color(colour);
    dc.set_background_mode(BackgroundMode::opaque);
    dc.text_out(x, y, marker_text(glyph));
    dc.set_background_mode(BackgroundMode::transparent);
}

SweepFooter sweep_footer(Canvas& dc, Rect client, int H, double y, double z)
{
    SweepFooter f;
    const int h = steel_extent(dc, "W", H).cy;
    f.point = steel_text(pick(Text5{" (y=%g, cm; z=%g, cm)", " (y=%g, см; z=%g, см)", " (y=%g, см; z=%g, см)",
                                    " (y=%g, cm; z=%g, cm)", " (y=%g, cm; z=%g, cm)"}),
                         {steel_number(y), steel_number(z)});
    f.model = seyffarth_model_line(steel_summary().title);
    // The point line ends above the panel's heading, the model line above
    // the point line: each keeps its row unless the one under it needs the
    // room, and then moves up the least distance that clears it.
    const int panel_top = steel_panel_top(dc, client, h);
    steel_font(dc, H);
    f.point_y = std::min(static_cast<int>(client.bottom - 6.3 * h), panel_top - row_under(dc, 0, f.point));
    const LineInside at = line_inside(dc, f.model, client.left, mul(1.2, H), client.left + 2, client.right - 2,
                                      [](Canvas& d, int height) { steel_font(d, height); });
    f.model_font = at.height;
    f.model_width = at.width;
    f.model_y = std::min(static_cast<int>(client.bottom - 7.5 * h), f.point_y - row_under(dc, 0, f.model));
    return f;
}

void draw_sweep_text_block(Canvas& dc, Rect client, int H, const SweepTextBlock& b)
{
    const int left = client.left, top = client.top;
    const int width = client.right - client.left;
    const int H12 = static_cast<int>(1.2 * H);
    const Rgb title_colour = mode_colour({127, 0, 0});
    const int h = steel_extent(dc, b.grade.empty() ? "W" : b.grade, H).cy;
    const int h1 = b.title_rows_in_H ? h : steel_extent(dc, b.title.empty() ? "W" : b.title, H12).cy;
    // A title longer than the page is drawn in a smaller font, from its own
    // column or left of it, so that it ends inside.
    const auto font = [](Canvas& d, int height) { steel_font(d, height); };
    const LineInside title = line_inside(dc, b.title, left + h1, H12, left + 2, client.right - 2, font);
    // Each line of the block keeps its row unless the line above reaches it;
    // then it starts under that line's descenders.
    const int title_y = mul(0.3, h1) + top;
    text_at(dc, title.x, title_y, b.title, title_colour);
    const int atlas_y = std::max(static_cast<int>(top + 1.1 * h1), row_under(dc, title_y, b.title));
    steel_font(dc, H12);
    text_at(dc, left + h1, atlas_y, b.atlas_line, title_colour);
    const int class_y = std::max(static_cast<int>(top + b.class_line_y * h), row_under(dc, atlas_y, b.atlas_line));
    steel_font(dc, H);
    const std::string class_line = seyffarth_class_line(b.class_name);
    text_at(dc, left + 2 * h, class_y, class_line, {0, 0, 0});
    const int grade_y = std::max(static_cast<int>(top + 3.5 * h), row_under(dc, class_y, class_line));
    text_at(dc, left + 2 * h, grade_y, seyffarth_grade_line(b.grade), {0, 0, 0});
    const SweepFooter f = sweep_footer(dc, client, H, b.y, b.z);
    steel_font(dc, f.model_font);
    text_at(dc, left + (width - f.model_width) / 2, f.model_y, f.model, mode_colour({120, 0, 95}));
    const int wp = steel_extent(dc, f.point, H).cx;
    text_at(dc, left + (width - wp) / 2, f.point_y, f.point, {0, 0, 0});
    draw_steel_panel(dc, client, b.panel, h);
}

std::vector<std::string> sweep_notes(const SweepGaps& gaps, std::vector<std::string> end_lines)
{
    std::vector<std::string> notes;
    if (gaps.any()) notes.push_back(gaps.note());
    for (std::string& line : end_lines) notes.push_back(std::move(line));
    return notes;
}

InkRows turned_ink(Canvas& dc, std::string_view text, int height)
{
    steel_font(dc, height);
    return text_ink_rows(dc, text);
}

namespace {

// A note's row: its cell in font H, or down to the last row of its ink where
// a descender reaches below the cell, so that the next note's cell starts
// under it.
int sweep_note_row(Canvas& dc, const std::string& note, int H)
{
    steel_font(dc, H);
    return row_under(dc, 0, note);
}

}   // namespace

int sweep_notes_room(Canvas& dc, const std::vector<std::string>& notes, int H)
{
    int room = 0;
    for (const std::string& note : notes) room += sweep_note_row(dc, note, H);
    return room;
}

int left_clear_of(Rect box, const std::vector<Rect>& others, int left_limit)
{
    int x = box.left;
    for (bool again = true; again;) {
        again = false;
        for (const Rect& o : others) {
            if (!rects_meet(Rect{x, box.top, x + (box.right - box.left), box.bottom}, o)) continue;
            // A blank pixel column between them.
            const int clear = o.left - 1 - (box.right - box.left);
            if (clear < left_limit || clear >= x) continue;
            x = clear;
            again = true;
        }
    }
    return x;
}

int draw_sweep_notes(Canvas& dc, const std::vector<std::string>& notes, Rect client, int H, int y,
                     const std::vector<Rect>& beside)
{
    dc.set_text_color(rgb(128, 0, 0));
    for (const std::string& note : notes) {
        // A note wider than the client takes a smaller font, so that it
        // ends inside; its row keeps the height of font H.
        const int row = sweep_note_row(dc, note, H);
        const LineInside at = line_inside(dc, note, client.left, H, client.left + 2, client.right - 2,
                                          [](Canvas& d, int height) { steel_font(d, height); });
        const int x = client.left + std::max(0, (client.right - client.left - at.width) / 2);
        dc.text_out(left_clear_of(Rect{x, y, x + at.width, y + row}, beside, client.left), y, note);
        y += row;
    }
    return y;
}

void widen_range(double& lo, double& hi)
{
    if (lo == hi) hi = lo + 0.25 * lo;
    if (lo == hi) hi = lo + 1;
    if (lo > hi) std::swap(lo, hi);
}

SweepRange sweep_range(std::span<const double> xs, std::span<const double> ys)
{
    SweepRange r;
    const int n = static_cast<int>(std::min(xs.size(), ys.size()));
    // The x range spans every point asked for, also those left out of the
    // curves; the y range what is drawn.
    double unused_lo = 0, unused_hi = 0;
    if (!find_data_extent(n, xs, xs, r.x_min, r.x_max, unused_lo, unused_hi) ||
        !find_data_extent(n, xs, ys, unused_lo, unused_hi, r.y_min, r.y_max)) {
        r = SweepRange{};
        return r;
    }
    widen_range(r.x_min, r.x_max);
    widen_range(r.y_min, r.y_max);
    return r;
}

bool seyffarth_model_sweeps(const PointRecord* record)
{
    return record != nullptr && current_model.set_regime && current_model.prepare && current_model.temperature &&
        current_model.velocity;
}

bool seyffarth_sweep_drawn(const SeyffarthSweep& sweep)
{
    return sweep.status != SeyffarthStatus::point_not_reached && sweep.status != SeyffarthStatus::no_point;
}

bool seyffarth_sweep_usable(Window* window, const SeyffarthSweep& sweep, const SweepGaps& gaps)
{
    switch (sweep.status) {
    case SeyffarthStatus::point_not_reached:
        message_box(window, peak_fault_text(sweep.entry), message_caption());
        return false;
    // A sweep with no point to draw only says why.
    case SeyffarthStatus::no_point: steel_report_empty_sweep(window, gaps); return false;
    default: return true;
    }
}
