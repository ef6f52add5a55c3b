/*
 * Records each drawing call into the public vectors together with the drawing state in force at
 * that moment, so a test can inspect what was drawn without any device. Font, pen, brush, colours
 * and current position live in state_, which save and restore push onto and pop from a stack;
 * enter_plot sets plot_, which then tags every line and polyline until leave_plot. Text extents go
 * through measure_text and are counted in extent_queries. clear empties the records but keeps the
 * state, the saved stack and the plot.
 */
#include "recording_canvas.h"

#include "fonts.h"

RecordingCanvas::RecordingCanvas(const DeviceCaps& caps) : caps_(caps) {}

DeviceCaps RecordingCanvas::default_caps()
{
    DeviceCaps c;
    c.horz_res = 1024;
    c.vert_res = 768;
    c.horz_size_mm = 271;   // 1024 pixels at 96 per inch
    c.vert_size_mm = 203;
    c.logpixels_x = 96;
    c.logpixels_y = 96;
    c.bits_per_pixel = 32;
    return c;
}

RecordingCanvas RecordingCanvas::printer_page(int width_mm, int height_mm, int dpi)
{
    DeviceCaps c;
    // Truncates toward zero: a 210 mm width at 300 dpi gives 210 * 300 / 25.4 = 2480.3, so 2480
    // pixels.
    c.horz_res = static_cast<int>(width_mm * dpi / 25.4);
    c.vert_res = static_cast<int>(height_mm * dpi / 25.4);
    c.horz_size_mm = width_mm;
    c.vert_size_mm = height_mm;
    c.logpixels_x = dpi;
    c.logpixels_y = dpi;
    c.bits_per_pixel = 24;
    RecordingCanvas page(c);
    // Makes is_printer() answer true for this page.
    page.set_printer(true);
    return page;
}

void RecordingCanvas::clear()
{
    texts.clear();
    lines.clear();
    polylines.clear();
    shapes.clear();
    pictures.clear();
    // The state, the saved stack, the plot and the caps are untouched, so drawing can go on with
    // the same font and pen.
    extent_queries = 0;
}

std::string RecordingCanvas::all_text() const
{
    std::string out;
    for (const TextCall& t : texts) {
        // The separator goes only between texts: no texts give "", one text gives that text with
        // no '\n'.
        if (!out.empty()) out += '\n';
        out += t.text;
    }
    return out;
}

const RecordingCanvas::TextCall* RecordingCanvas::find_text(const std::string& text) const
{
    // The first match in drawing order; the pointer goes stale once texts grows or is cleared.
    for (const TextCall& t : texts)
        if (t.text == text) return &t;
    return nullptr;
}

void RecordingCanvas::select_font(const FontRecord& font) { state_.font = font; }
FontRecord RecordingCanvas::selected_font() const { return state_.font; }

void RecordingCanvas::text_out(int x, int y, std::string_view text)
{
    // Font, colour and background mode are copied now, so later changes leave this record as
    // drawn.
    texts.push_back(TextCall{x, y, std::string(text), state_.font, state_.text_color, state_.background_mode});
}

Size RecordingCanvas::text_extent(std::string_view text, bool with_terminating_zero)
{
    ++extent_queries;
    // Counted on every call, even for an empty text.
    return measure_text(state_.font, text, with_terminating_zero);
}

void RecordingCanvas::set_text_color(Rgb color) { state_.text_color = color; }
Rgb RecordingCanvas::text_color() const { return state_.text_color; }
void RecordingCanvas::set_background_mode(BackgroundMode mode) { state_.background_mode = mode; }
void RecordingCanvas::set_background_color(Rgb color) { state_.background = color; }
void RecordingCanvas::select_pen(const Pen& pen) { state_.pen = pen; }
void RecordingCanvas::select_brush(const Brush& brush) { state_.brush = brush; }
void RecordingCanvas::move_to(int x, int y) { state_.position = Point{x, y}; }

void RecordingCanvas::line_to(int x, int y)
{
    // The segment starts at the current position, and the position then moves to its end, so
    // successive line_to calls chain into a path.
    lines.push_back(LineCall{state_.position, Point{x, y}, state_.pen, plot_});
    state_.position = Point{x, y};
}

Point RecordingCanvas::current_position() const { return state_.position; }

void RecordingCanvas::polyline(const std::vector<Point>& points)
{
    // Unlike line_to, this leaves the current position where it was.
    polylines.push_back(PolylineCall{points, state_.pen, plot_});
}

RecordingCanvas::ShapeCall RecordingCanvas::outlined(ShapeKind kind, Rect box) const
{
    // start, end and color keep their defaults; only arc and the colour-filled kinds set them.
    ShapeCall s;
    s.kind = kind;
    s.box = box;
    s.pen = state_.pen;
    s.brush = state_.brush;
    return s;
}

void RecordingCanvas::rectangle(int left, int top, int right, int bottom)
{
    shapes.push_back(outlined(ShapeKind::rectangle, Rect{left, top, right, bottom}));
}

void RecordingCanvas::ellipse(int left, int top, int right, int bottom)
{
    shapes.push_back(outlined(ShapeKind::ellipse, Rect{left, top, right, bottom}));
}

void RecordingCanvas::arc(int left, int top, int right, int bottom, int x_start, int y_start, int x_end, int y_end)
{
    ShapeCall s = outlined(ShapeKind::arc, Rect{left, top, right, bottom});
    s.start = Point{x_start, y_start};
    s.end = Point{x_end, y_end};
    shapes.push_back(s);
}

void RecordingCanvas::fill_rect(const Rect& rect, Rgb color)
{
    // Pen and brush stay default: a fill uses only the given colour, not the selected tools.
    ShapeCall s;
    s.kind = ShapeKind::fill_rect;
    s.box = rect;
    s.color = color;
    shapes.push_back(s);
}

void RecordingCanvas::set_pixel(int x, int y, Rgb color)
{
    ShapeCall s;
    s.kind = ShapeKind::pixel;
    // A pixel is a 1 by 1 box: (5, 7) gives {5, 7, 6, 8}.
    s.box = Rect{x, y, x + 1, y + 1};
    s.color = color;
    shapes.push_back(s);
}

void RecordingCanvas::draw_picture(const Picture& picture, const Rect& dest)
{
    // Keeps the name, the validity and the destination, not the picture itself.
    pictures.push_back(PictureCall{picture.name, picture.valid(), dest});
}

// The whole state, current position included, is copied; plot_ is not part of it.
void RecordingCanvas::save() { saved_.push_back(state_); }

void RecordingCanvas::restore()
{
    // A restore without a matching save does nothing.
    if (saved_.empty()) return;
    state_ = saved_.back();
    saved_.pop_back();
}
