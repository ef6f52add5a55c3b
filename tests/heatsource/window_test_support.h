// Shared by the tests of the temperature windows: the message boxes a
// window showed, and where texts stand.
#pragma once

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "heatsource.h"
#include "msgbox.h"
#include "program_state.h"
#include "recording_canvas.h"
#include "scheme_views.h"

struct ShownMessage {
    std::string text;
    std::string caption;
    friend bool operator==(const ShownMessage&, const ShownMessage&) = default;
};
inline void PrintTo(const ShownMessage& m, std::ostream* os) { *os << m.caption << ": " << m.text; }

// The message boxes shown since the last call, oldest first; the first call
// turns the boxes into records, so that nothing waits for a click.
inline std::vector<ShownMessage> take_window_messages()
{
    message_box_set_record_mode(true);
    std::vector<ShownMessage> taken;
    for (const MessageBoxRecord& box : message_box_take_log()) taken.push_back({box.text, box.caption});
    return taken;
}

// The boxes shown before the progress dialog opened (-1) and before it
// closed (-2), and every progress value, heard while
// watch_progress_and_boxes is the progress observer
// (set_progress_observer); a test sets the record to {} first.
struct BoxesAroundProgress {
    std::vector<int> values;
    std::vector<ShownMessage> before_open, before_close;
};
inline BoxesAroundProgress boxes_around_progress;
inline void watch_progress_and_boxes(int value)
{
    BoxesAroundProgress& w = boxes_around_progress;
    std::vector<ShownMessage>* into = value == -1 ? &w.before_open : value == -2 ? &w.before_close : nullptr;
    if (into != nullptr)
        for (ShownMessage& m : take_window_messages()) into->push_back(std::move(m));
    w.values.push_back(value);
}

// The box a recorded text covers, measured in its own font; text that reads
// upward (escapement 900) turns about its top-left corner.
inline Rect text_box(const RecordingCanvas::TextCall& t)
{
    RecordingCanvas measure;
    measure.select_font(t.font);
    const Size e = measure.text_extent(t.text);
    if (t.font.escapement == 900) return Rect{t.x, t.y - e.cx, t.x + e.cy, t.y};
    return Rect{t.x, t.y, t.x + e.cx, t.y + e.cy};
}

// The texts of dc whose boxes meet the box of `text`.
inline std::vector<std::string> texts_over(const RecordingCanvas& dc, const RecordingCanvas::TextCall& text)
{
    const Rect a = text_box(text);
    std::vector<std::string> over;
    for (const auto& t : dc.texts) {
        if (&t == &text) continue;
        const Rect b = text_box(t);
        if (a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom) over.push_back(t.text);
    }
    return over;
}

// Whether dc holds the installed scheme's parameter panel as the panel draws
// itself along the bottom of rect: every text of it, at its place.
inline bool holds_panel(const RecordingCanvas& dc, Rect rect)
{
    const PanelPainter panel = installed_view().draw_panel;
    if (!panel) return false;
    RecordingCanvas alone(dc.caps());
    alone.set_printer(dc.is_printer());
    panel(alone, rect, 1, 1, 1, 1);
    if (alone.texts.empty()) return false;
    return std::all_of(alone.texts.begin(), alone.texts.end(), [&](const RecordingCanvas::TextCall& t) {
        return std::any_of(dc.texts.begin(), dc.texts.end(), [&](const RecordingCanvas::TextCall& d) {
            return d.text == t.text && d.x == t.x && d.y == t.y;
        });
    });
}

// The title the installed scheme's summary gives.
inline std::string installed_scheme_title()
{
    char line1[heat_text_size] = {}, line2[heat_text_size] = {}, title[heat_text_size] = {};
    if (installed_view().summary) installed_view().summary(line1, line2, title);
    return title;
}
