// Running dialogs: the units and fonts of templates, the modal and modeless
// loops, Enter and closing.
#include "dialog.h"

#include "dialog_internal.h"
#include "fonts.h"
#include "vector_state.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <map>

using namespace platform_detail;

// Searches the controls in template order and returns the first one with this id that has a
// widget. A status bar gets no widget of its own, so it is never found here.
ControlState* DialogState::control(int id)
{
    for (auto& c : controls)
        if (c.id == id && c.widget) return &c;
    return nullptr;
}

// Reuses the non-const search, which only reads.
const ControlState* DialogState::control(int id) const { return const_cast<DialogState*>(this)->control(id); }

namespace platform_detail {

// Every dialog entry point is guarded by this: it yields the window itself only when is_window
// accepts it and it carries dialog state. Anything else turns the call into a no-op or an empty
// result.
Window* dialog_window(const Window* d) { return is_window(d) && d->dialog ? const_cast<Window*>(d) : nullptr; }

ControlState* control_of(const Window* d, int id)
{
    Window* w = dialog_window(d);
    return w ? w->dialog->control(id) : nullptr;
}

// Wraps the id and code into a command message for the dialog procedure and returns what the
// procedure returns. Code 0 is a click.
std::intptr_t send_command(Window* d, int id, int code)
{
    Message m{Msg::command, id, code};
    return dispatch(d, m);
}

// Enter is resolved in three steps. First, the focused push button if it is enabled. Next, the
// first control whose template marks it default; if that button is disabled, Enter is swallowed
// rather than falling through to IDOK. Last, a plain IDOK command.
void press_enter(Window* d)
{
    if (!dialog_window(d)) return;
    QWidget* focus = QApplication::focusWidget();
    for (auto& c : d->dialog->controls)
        if (c.kind == ControlKind::push_button && c.widget && c.widget == focus && c.widget->isEnabled()) {
            send_command(d, c.id);
            return;
        }
    for (auto& c : d->dialog->controls)
        if (c.tmpl->is_default_button() && c.widget) {
            if (c.widget->isEnabled()) send_command(d, c.id);
            return;
        }
    send_command(d, id_ok);
}

// A cancel_id of 0 means closing does nothing. A disabled Cancel button blocks the close. An id
// with no control behind it is still sent as a command.
void press_cancel(Window* d)
{
    if (!dialog_window(d)) return;
    int id = d->dialog->cancel_id;
    if (id == 0) return;
    ControlState* c = d->dialog->control(id);
    if (c && c->widget && !c->widget->isEnabled()) return;
    send_command(d, id);
}

}   // namespace platform_detail

namespace {

// The classic MulDiv: a * b / c rounded half away from zero.
int mul_div(int a, int b, int c)
{
    // A zero divisor gives -1, as the classic one does. The product is formed in 64 bits, so a * b
    // cannot overflow before the division. Example: mul_div(8, 96, 72) gives n = 768 and r = (1536
    // + 72) / 144 = 11, so 10.67 rounds to 11. mul_div(-3, 1, 2) gives r = 2 and then -2, so -1.5
    // rounds away from zero.
    if (c == 0) return -1;
    long long n = static_cast<long long>(a) * b;
    long long r = (std::llabs(n) * 2 + std::llabs(c)) / (2 * std::llabs(c));
    return static_cast<int>(((n < 0) != (c < 0)) ? -r : r);
}

// Focuses the first control in template order that has a widget, is enabled and carries
// WS_TABSTOP, skipping group boxes and static texts. An edit control also gets its whole text
// selected. When none qualifies, the focus is left as it is.
void focus_first(Window* d)
{
    for (auto& c : d->dialog->controls) {
        if (!c.widget || !c.widget->isEnabled() || !(c.tmpl->style & rcstyle::ws_tabstop)) continue;
        if (c.kind == ControlKind::group_box || c.kind == ControlKind::static_text) continue;
        c.widget->setFocus(Qt::OtherFocusReason);
        if (auto* e = qobject_cast<QLineEdit*>(c.widget.data())) e->selectAll();
        return;
    }
}

}   // namespace

FontRecord dialog_font(std::string_view face, int point_size)
{
    FontRecord f;
    f.face = std::string(face);
    // The height is negative, so it names the em rather than the cell. Example: 8 points gives
    // mul_div(8, 96, 72) = 11, so the height is -11.
    f.height = -mul_div(point_size, 96, 72);   // the em, at 96 pixels per inch
    f.weight = 400;
    return f;
}

std::vector<std::string> static_text_lines(const FontRecord& font, std::string_view text, int width, bool word_wrap)
{
    std::vector<std::string> lines;
    // Compares the measured advance width with the box width. An empty string measures nothing and
    // so always fits a box of width 0 or more.
    const auto fits = [&](std::string_view s) { return measure_text(font, s).cx <= width; };
    // One paragraph (no line break inside) into lines that fit.
    const auto wrap = [&](std::string_view para) {
        // Without word wrap, each paragraph is one line, even when it is wider than the box.
        if (!word_wrap) {
            lines.emplace_back(para);
            return;
        }
        std::size_t pos = 0;
        bool first = true;
        while (true) {
            // Blanks at the start of a wrapped line are dropped, as at a break.
            if (!first)
                while (pos < para.size() && para[pos] == ' ') ++pos;
            // An empty paragraph still yields one empty line, so blank lines between breaks are
            // kept. Leftover blanks after the last word yield nothing more.
            if (pos >= para.size()) {
                if (first) lines.emplace_back();
                return;
            }
            first = false;
            // The longest run of whole words from pos that fits.
            std::size_t end = pos;
            std::size_t scan = pos;
            // Each candidate grows by its leading blanks plus one word, and the loop stops at the
            // first candidate that does not fit. Example: for "ab cd ef", where "ab cd" fits but
            // "ab cd ef" does not, end stops after "cd". The next line then starts at "ef" once
            // the blank is skipped.
            while (scan < para.size()) {
                std::size_t word_end = scan;
                while (word_end < para.size() && para[word_end] == ' ') ++word_end;
                while (word_end < para.size() && para[word_end] != ' ') ++word_end;
                if (!fits(para.substr(pos, word_end - pos))) break;
                end = word_end;
                scan = word_end;
            }
            if (end == pos) {
                // Not even the first word fits: it is broken where it no
                // longer does, keeping at least one character.
                std::size_t word_end = pos;
                while (word_end < para.size() && para[word_end] == ' ') ++word_end;
                while (word_end < para.size() && para[word_end] != ' ') ++word_end;
                std::size_t next = pos;
                // Steps one UTF-8 character at a time, skipping continuation bytes of the form
                // 10xxxxxx, so a character is never split. The first character is always taken,
                // because next > pos is false at the start. This guarantees progress and never
                // leaves a line empty.
                while (next < word_end) {
                    std::size_t after = next + 1;
                    while (after < word_end && (static_cast<unsigned char>(para[after]) & 0xC0) == 0x80) ++after;
                    if (next > pos && !fits(para.substr(pos, after - pos))) break;
                    next = after;
                }
                end = next;
            }
            // Trailing blanks are trimmed from the line. pos still points before any blanks left
            // over, and the next pass skips them.
            std::string_view line = para.substr(pos, end - pos);
            while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
            lines.emplace_back(line);
            pos = end;
        }
    };
    std::size_t start = 0;
    // The loop runs while start <= size. Empty text therefore gives one empty line, and a trailing
    // newline gives a final empty line: "a\n" gives "a" and "".
    while (start <= text.size()) {
        std::size_t nl = text.find('\n', start);
        std::string_view para = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        // A CR before the LF is dropped, so CRLF text breaks the same way as LF text.
        if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
        wrap(para);
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return lines;
}

DialogBaseUnits dialog_font_base_units(std::string_view face, int point_size)
{
    // Measuring is done once per face and point size; the results stay in this map for the life of
    // the process.
    static std::map<std::pair<std::string, int>, DialogBaseUnits> cache;
    auto key = std::make_pair(std::string(face), point_size);
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    FontRecord f = dialog_font(face, point_size);
    Size all = measure_text(f, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    DialogBaseUnits u;
    // all.cx / 26 is twice the average width of the 52 letters, and the +1, /2 rounds it half up.
    // Example: 338 pixels gives 13, then 7 (6.5 rounds to 7). 312 pixels gives 12, then 6.
    u.x = (all.cx / 26 + 1) / 2;
    // The cell height of the classic rasterizer: ascent and descent of the
    // face at the em, each rounded outward to whole pixels (a sliver of a
    // pixel, under 1/64, does not count). The face's proportions are read
    // from its metrics at a large size.
    FontRecord large = f;
    // The metrics are read at a large size, so their proportions carry little rounding before they
    // are scaled back down to the em.
    large.height = 4000;
    FontCellMetrics m = font_cell_metrics(large);
    const double em = -f.height;
    // max(1, m.em) keeps a face that reports no em from dividing by zero.
    const double ascent = em * m.ascent / std::max(1, m.em);
    const double descent = em * m.descent / std::max(1, m.em);
    const double sliver = 1.0 / 64.0;
    // Example at an em of 11: an ascent of 9.01 becomes ceil(8.994) = 9, and a descent of 2.4
    // becomes 3, so the cell is 12.
    u.y = static_cast<int>(std::ceil(ascent - sliver) + std::ceil(descent - sliver));
    cache[key] = u;
    return u;
}

DialogBaseUnits dialog_base_units(const Window* d)
{
    Window* w = dialog_window(d);
    // A window that is not a dialog gets zero units, and with them every mapped size becomes 0.
    return w ? w->dialog->base : DialogBaseUnits{};
}

Rect map_dialog_rect(const Window* d, Rect r)
{
    Window* w = dialog_window(d);
    if (w == nullptr) return r;
    const DialogBaseUnits& u = w->dialog->base;
    // Four horizontal dialog units make one average character width, and eight vertical units make
    // one cell height. Example with base 6 × 13: the rectangle (0, 0, 100, 50) maps to (0, 0, 150,
    // 81), since 650 / 8 = 81.25 rounds to 81.
    return Rect{mul_div(r.left, u.x, 4), mul_div(r.top, u.y, 8), mul_div(r.right, u.x, 4), mul_div(r.bottom, u.y, 8)};
}

Rect dialog_template_window_rect(const Window* d)
{
    Window* w = dialog_window(d);
    // Without dialog state or a template, the current window rectangle is returned unchanged.
    if (w == nullptr || w->dialog->tmpl == nullptr) return get_window_rect(d);
    const Rect now = get_window_rect(d);
    const Rect client = get_client_rect(d);
    const Rect opened = map_dialog_rect(d, Rect{0, 0, w->dialog->tmpl->cx, w->dialog->tmpl->cy});
    // Keeps the current top-left corner and frame thickness (outer size minus client size), and
    // swaps the current client size for the template's.
    return Rect{now.left, now.top, now.left + now.width() - client.width() + opened.width(),
                now.top + now.height() - client.height() + opened.height()};
}

std::intptr_t dialog_box(std::string_view template_name, Window* owner, DialogProc proc, std::intptr_t param)
{
    Window* d = build_dialog(template_name, owner, proc, true);
    if (d == nullptr) return -1;
    Message init{Msg::init_dialog};
    init.param = param;
    // A nonzero result from init_dialog asks for focus on the first control. If the procedure
    // ended or destroyed the dialog during init, the modal loop is skipped altogether.
    std::intptr_t focus = dispatch(d, init);
    if (dialog_window(d) && !d->dialog->ended) {
        if (focus) focus_first(d);
        auto* w = static_cast<QDialog*>(d->top.data());
        w->setModal(true);
        invalidate_window(d, true);
        drive_modal_dialog(d);
        // Blocks until end_dialog calls done(0). The result comes from the dialog state, not from
        // exec's return value.
        w->exec();
    }
    // The result is read before destroy_window, and it is -1 if the dialog was already destroyed.
    std::intptr_t result = dialog_window(d) ? d->dialog->result : -1;
    if (dialog_window(d)) destroy_window(d);
    // The command that opened the dialog computes next, after Qt drew it and
    // what its closing uncovered.
    clear_upper_vector_state();
    return result;
}

Window* create_dialog(std::string_view template_name, Window* owner, DialogProc proc, std::intptr_t param)
{
    Window* d = build_dialog(template_name, owner, proc, false);
    if (d == nullptr) return nullptr;
    Message init{Msg::init_dialog};
    init.param = param;
    std::intptr_t focus = dispatch(d, init);
    // A modeless dialog ended during init_dialog has already been destroyed by end_dialog, so no
    // pointer is returned.
    if (!dialog_window(d) || d->dialog->ended) return nullptr;
    // The window is shown before focus_first runs, so the focus lands on a visible control.
    d->top->show();
    if (focus) focus_first(d);
    invalidate_window(d, true);
    return d;
}

void end_dialog(Window* d, std::intptr_t result)
{
    // The ended flag makes repeated calls no-ops.
    if (!dialog_window(d) || d->dialog->ended) return;
    d->dialog->ended = true;
    d->dialog->result = result;
    if (d->dialog->modal) {
        // During init_dialog the window is not visible yet, so only the flag is set, and
        // dialog_box then skips exec.
        if (auto* w = static_cast<QDialog*>(d->top.data()); w && w->isVisible()) w->done(0);
    } else {
        // A modeless dialog is destroyed at once, and the caller's pointer must not be used after
        // this.
        destroy_window(d);
    }
}

std::string dialog_template_name(const Window* d)
{
    Window* w = dialog_window(d);
    return w ? w->dialog->template_name : std::string();
}

void set_dialog_cancel_id(Window* d, int id)
{
    // A non-dialog window is ignored.
    if (Window* w = dialog_window(d)) w->dialog->cancel_id = id;
}
