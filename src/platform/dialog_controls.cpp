// The control API: texts, states, combo boxes and progress bars of an open
// dialog's controls, by id.
#include "dialog.h"

#include "dialog_internal.h"
#include "dialog_widgets.h"
#include "fonts.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

using namespace platform_detail;

// Reads and changes the controls of a live dialog by id. Each control is found through control_of,
// which gives null for an unknown id, so most calls then do nothing or return an empty, false,
// zero or -1 result. Text, check and enable calls branch on the Qt widget class under the control.
// Combo box calls also keep a selection_cleared flag in ControlState: dialog_type_text sets it,
// and the reset and selection calls clear it. Progress bars keep their range, step and position in
// ControlState and copy them to the QProgressBar after each change. dialog_shown_controls reports
// each control's rectangle and where its text lines stand, and has_item is true when a control
// with the id has a widget.
bool has_item(const Window* d, int id) { return control_of(d, id) != nullptr; }

void set_item_text(Window* d, int id, std::string_view text)
{
    ControlState* c = control_of(d, id);
    if (c == nullptr) return;
    QWidget* w = c->widget.data();
    QString t = qs(text);
    // The widget class decides what the text is: a line edit's contents, an editable combo box's
    // edit text, a static text, a button's label or a group box's title. Any other widget, such as
    // a bitmap or a progress bar, ignores the call.
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(t);
    else if (auto* cb = qobject_cast<QComboBox*>(w)) {
        // A non-editable combo box has no free text, so its selection is left as it was.
        if (cb->isEditable()) cb->setEditText(t);
    } else if (auto* l = dynamic_cast<StaticTextWidget*>(w))
        l->set_text(text);
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->setText(t);
    else if (auto* g = qobject_cast<QGroupBox*>(w))
        g->setTitle(t);
}

std::string get_item_text(const Window* d, int id)
{
    ControlState* c = control_of(d, id);
    if (c == nullptr) return {};
    QWidget* w = c->widget.data();
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text().toStdString();
    // For an editable combo box this is the edit text; otherwise it is the selected item, or empty
    // when none is selected.
    if (auto* cb = qobject_cast<QComboBox*>(w)) return cb->currentText().toStdString();
    if (auto* l = dynamic_cast<StaticTextWidget*>(w)) return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text().toStdString();
    if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title().toStdString();
    // A static bitmap has no widget text, so the picture string kept in its control state stands
    // as its text.
    if (c->kind == ControlKind::static_bitmap) return c->picture;
    return {};
}

void check_button(Window* d, int id, bool checked)
{
    ControlState* c = control_of(d, id);
    if (c == nullptr) return;
    if (auto* b = qobject_cast<QAbstractButton*>(c->widget.data())) {
        // Qt ignores setChecked on a button that is not checkable, so a plain push button is made
        // checkable first and can then hold the state too.
        b->setCheckable(true);
        b->setChecked(checked);
    }
}

bool is_button_checked(const Window* d, int id)
{
    ControlState* c = control_of(d, id);
    if (c == nullptr) return false;
    auto* b = qobject_cast<QAbstractButton*>(c->widget.data());
    return b && b->isChecked();
}

void check_radio_button(Window* d, int first_id, int last_id, int id)
{
    Window* w = dialog_window(d);
    if (w == nullptr) return;
    // Every radio button whose id lies in first_id..last_id inclusive is set, and only the one
    // equal to id ends up checked. An id outside the range unchecks them all, and a first_id above
    // last_id touches none.
    for (auto& c : w->dialog->controls)
        if (c.id >= first_id && c.id <= last_id && c.kind == ControlKind::radio_button)
            if (auto* b = qobject_cast<QAbstractButton*>(c.widget.data())) b->setChecked(c.id == id);
}

void enable_item(Window* d, int id, bool enabled)
{
    if (ControlState* c = control_of(d, id)) c->widget->setEnabled(enabled);
}

bool is_item_enabled(const Window* d, int id)
{
    ControlState* c = control_of(d, id);
    return c && c->widget->isEnabled();
}

void set_edit_limit(Window* d, int id, int max_chars)
{
    ControlState* c = control_of(d, id);
    if (c == nullptr) return;
    // A zero or negative limit means no set limit, 32767 characters, which is also QLineEdit's own
    // default maximum.
    int limit = max_chars <= 0 ? 32767 : max_chars;
    // A combo box has a line edit only when it is editable, so a non-editable one keeps no limit.
    if (auto* e = qobject_cast<QLineEdit*>(c->widget.data()))
        e->setMaxLength(limit);
    else if (auto* cb = qobject_cast<QComboBox*>(c->widget.data()); cb && cb->lineEdit())
        cb->lineEdit()->setMaxLength(limit);
}

void set_item_focus(Window* d, int id)
{
    if (ControlState* c = control_of(d, id)) c->widget->setFocus(Qt::OtherFocusReason);
}

FontRecord dialog_text_font(const Window* d)
{
    Window* w = dialog_window(d);
    return w ? w->dialog->font : FontRecord{};
}

std::vector<ShownControl> dialog_shown_controls(const Window* d)
{
    std::vector<ShownControl> out;
    Window* dw = dialog_window(d);
    if (dw == nullptr) return out;
    const FontRecord& font = dw->dialog->font;
    // cell is the height of one text line in the dialog font, used below for every button and
    // group box line.
    const int cell = font_cell_metrics(font).cell;
    // One line of text in `area`, left-aligned or centred, vertically centred.
    const auto one_line = [&](const std::string& text, const QRect& area, bool centred) {
        const int width = measure_text(font, text).cx;
        // Example: an area with left 10 and width 100, and text 40 wide, centred gives x = 10 + 30
        // = 40.
        const int x = centred ? area.left() + (area.width() - width) / 2 : area.left();
        // Example: an area with top 5 and height 30, and a cell of 16, gives y = 5 + 7 = 12.
        const int y = area.top() + (area.height() - cell) / 2;
        return ShownLine{text, Rect{x, y, x + width, y + cell}};
    };
    for (const ControlState& c : dw->dialog->controls) {
        QWidget* w = c.widget.data();
        if (w == nullptr) continue;
        ShownControl shown;
        shown.id = c.id;
        shown.kind = c.kind;
        const QRect g = w->geometry();
        // Rect takes exclusive right and bottom edges: left 10 and width 50 give right 60.
        shown.rect = Rect{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
        shown.visible = w->isVisible();
        if (auto* st = dynamic_cast<StaticTextWidget*>(w)) {
            // placed_lines are relative to the static text widget, so each one is shifted by the
            // widget's top-left corner.
            for (const auto& [line_cell, text] : st->placed_lines())
                shown.lines.push_back(ShownLine{text,
                                                Rect{g.left() + line_cell.left, g.top() + line_cell.top,
                                                     g.left() + line_cell.right, g.top() + line_cell.bottom}});
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            QStyleOptionButton opt;
            opt.initFrom(b);
            opt.text = b->text();
            // Push buttons centre their label in the contents area. Check boxes and radio buttons
            // get the area beside their indicator, with the label left-aligned.
            QStyle::SubElement element = QStyle::SE_PushButtonContents;
            if (qobject_cast<QCheckBox*>(b))
                element = QStyle::SE_CheckBoxContents;
            else if (qobject_cast<QRadioButton*>(b))
                element = QStyle::SE_RadioButtonContents;
            const QRect area = b->style()->subElementRect(element, &opt, b).translated(g.topLeft());
            // Mnemonic ampersands are not drawn, so they are removed before the text is measured.
            const std::string text = strip_mnemonic(b->text().toStdString());
            if (!text.empty()) shown.lines.push_back(one_line(text, area, element == QStyle::SE_PushButtonContents));
        } else if (auto* gb = qobject_cast<QGroupBox*>(w)) {
            QStyleOptionGroupBox opt;
            opt.initFrom(gb);
            opt.text = gb->title();
            opt.lineWidth = 1;
            // The option is filled in as the group box's own painting needs it, so that the style
            // returns the rectangle of its title label.
            opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            opt.textAlignment = gb->alignment();
            const QRect area = gb->style()
                                   ->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, gb)
                                   .translated(g.topLeft());
            const std::string text = strip_mnemonic(gb->title().toStdString());
            if (!text.empty()) shown.lines.push_back(one_line(text, area, false));
        }
        // Every control with a widget is listed, hidden ones and ones without text lines included.
        out.push_back(std::move(shown));
    }
    return out;
}

Rect get_item_rect(const Window* d, int id)
{
    ControlState* c = control_of(d, id);
    if (c == nullptr) return Rect{};
    QRect g = c->widget->geometry();
    return Rect{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
}

// Combo boxes.

QComboBox* platform_detail::combo_of(const Window* d, int id)
{
    ControlState* c = control_of(d, id);
    return c ? qobject_cast<QComboBox*>(c->widget.data()) : nullptr;
}

void combo_reset(Window* d, int id)
{
    if (QComboBox* cb = combo_of(d, id)) {
        cb->clear();
        if (cb->isEditable()) cb->setEditText(QString());
        // combo_of has found the control, so control_of is not null here, and a reset also forgets
        // any typed-text state.
        control_of(d, id)->selection_cleared = false;
    }
}

int combo_insert_string(Window* d, int id, int index, std::string_view text)
{
    QComboBox* cb = combo_of(d, id);
    if (cb == nullptr) return -1;
    int count = cb->count();
    // An out-of-range index appends: with 3 items, index 7 or -1 becomes 3.
    if (index < 0 || index > count) index = count;
    // Adding entries neither selects one nor changes the edit text.
    int old_index = cb->currentIndex();
    QString old_text = cb->currentText();
    cb->insertItem(index, qs(text));
    // Qt makes the first item put into an empty combo box current. When nothing was selected
    // before, that selection is undone and the old edit text is put back.
    if (old_index < 0) {
        cb->setCurrentIndex(-1);
        if (cb->isEditable()) cb->setEditText(old_text);
    }
    return index;
}

int combo_add_string(Window* d, int id, std::string_view text)
{
    QComboBox* cb = combo_of(d, id);
    if (cb == nullptr) return -1;
    int index = cb->count();
    ControlState* c = control_of(d, id);
    // In a sorted combo box, the new text goes after every entry that compares less or equal,
    // ignoring case. Adding "banana" to "apple", "Cherry" gives index 1, and a duplicate goes
    // after its equals.
    if (c->tmpl->style & rcstyle::cbs_sort) {
        QString t = qs(text);
        index = 0;
        while (index < cb->count() && QString::compare(cb->itemText(index), t, Qt::CaseInsensitive) <= 0) ++index;
    }
    return combo_insert_string(d, id, index, text);
}

int combo_find_string_exact(const Window* d, int id, std::string_view text, int start_after)
{
    QComboBox* cb = combo_of(d, id);
    if (cb == nullptr) return -1;
    int n = cb->count();
    QString t = qs(text);
    for (int k = 1; k <= n; ++k) {
        // The search starts after start_after and wraps round. With 4 items and start_after 2 it
        // checks 3, 0, 1 and 2, and a negative start_after starts at 0. With no items the loop
        // never runs, so the modulo is never taken by zero.
        int i = ((start_after < 0 ? -1 : start_after) + k) % n;
        if (QString::compare(cb->itemText(i), t, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}

void combo_set_cur_sel(Window* d, int id, int index)
{
    QComboBox* cb = combo_of(d, id);
    if (cb == nullptr) return;
    // Any index at or past the count becomes -1, which clears the selection, and the edit text is
    // cleared with it.
    if (index >= cb->count()) index = -1;
    cb->setCurrentIndex(index);
    if (index < 0 && cb->isEditable()) cb->setEditText(QString());
    control_of(d, id)->selection_cleared = false;
}

int combo_get_cur_sel(const Window* d, int id)
{
    QComboBox* cb = combo_of(d, id);
    if (cb == nullptr) return -1;
    // After text was typed into the edit field, there is no selection to report, even if Qt's
    // current index still points at an item.
    return control_of(d, id)->selection_cleared ? -1 : cb->currentIndex();
}

int combo_get_count(const Window* d, int id)
{
    QComboBox* cb = combo_of(d, id);
    return cb ? cb->count() : 0;
}

std::string combo_get_item_text(const Window* d, int id, int index)
{
    QComboBox* cb = combo_of(d, id);
    if (cb == nullptr || index < 0 || index >= cb->count()) return {};
    return cb->itemText(index).toStdString();
}

// Progress bars.

namespace {
ControlState* progress(const Window* d, int id)
{
    ControlState* c = control_of(d, id);
    // Only progress bar controls qualify, so the progress calls ignore other kinds of control with
    // the same id.
    return c && c->kind == ControlKind::progress_bar ? c : nullptr;
}
void show_progress(ControlState* c)
{
    if (auto* p = qobject_cast<QProgressBar*>(c->widget.data())) {
        // repaint paints at once rather than scheduling a paint, so the bar moves even while the
        // caller keeps busy.
        p->setRange(c->lo, std::max(c->lo, c->hi));
        p->setValue(c->pos);
        p->repaint();
    }
}
}   // namespace

void progress_set_range(Window* d, int id, int lo, int hi)
{
    if (ControlState* c = progress(d, id)) {
        c->lo = lo;
        // A hi below lo collapses the range: lo 10 and hi 5 give 10..10, and the position is
        // clamped to 10.
        c->hi = std::max(lo, hi);
        c->pos = std::clamp(c->pos, c->lo, c->hi);
        show_progress(c);
    }
}

void progress_set_step(Window* d, int id, int step)
{
    if (ControlState* c = progress(d, id)) c->step = step;
}

int progress_step_it(Window* d, int id)
{
    ControlState* c = progress(d, id);
    if (c == nullptr) return 0;
    int previous = c->pos;
    // The step may be negative, and the result is clamped. With range 0..100, pos 95 and step 10,
    // pos becomes 100, and 95 is returned.
    c->pos = std::clamp(c->pos + c->step, c->lo, c->hi);
    show_progress(c);
    return previous;
}

int progress_set_pos(Window* d, int id, int pos)
{
    ControlState* c = progress(d, id);
    if (c == nullptr) return 0;
    int previous = c->pos;
    c->pos = std::clamp(pos, c->lo, c->hi);
    show_progress(c);
    return previous;
}

int progress_get_pos(const Window* d, int id)
{
    ControlState* c = progress(d, id);
    return c ? c->pos : 0;
}
