// Acting as the user of dialogs and choosers in tests.
#include "dialog_driver.h"

#include "dialog_internal.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMouseEvent>

#include <cstdio>
#include <deque>

using namespace platform_detail;

namespace {

// The hooks not taken yet, oldest first, each with its number in the order
// they were pushed.
struct HookQueue {
    // number comes from next and only grows, which lets a DialogHookScope tell the hooks pushed
    // after it began.
    struct Entry {
        std::uint64_t number;
        DialogHook hook;
    };
    std::deque<Entry> entries;
    std::uint64_t next = 0;
};

// Function-local statics are built on first use, so the queues exist before any test pushes to
// them.
HookQueue& hooks()
{
    static HookQueue h;
    return h;
}
std::deque<ChooserAnswer>& answers()
{
    static std::deque<ChooserAnswer> a;
    return a;
}
bool test_mode = false;

void run_hook(Window* d, DialogHook hook)
{
    // The posted task may run after the dialog was destroyed or already ended, and then it does
    // nothing.
    if (!dialog_window(d) || d->dialog->ended) return;
    // The dialog is painted before the hook acts on it, as a user would first see it.
    serve_paint(d);
    // The name is kept apart from the dialog because the hook may end the dialog, and the name is
    // still needed for the message below.
    std::string name = d->dialog->template_name;
    hook(d, name);
    // When the hook leaves the dialog open, it is ended with -1 so that the test does not wait on
    // the modal loop for ever.
    if (dialog_window(d) && !d->dialog->ended) {
        std::fprintf(stderr, "dialog %s left open by its test hook: closed with -1\n", name.c_str());
        end_dialog(d, -1);
    }
}

}   // namespace

void platform_detail::drive_modal_dialog(Window* d)
{
    if (!hooks().entries.empty()) {
        DialogHook hook = std::move(hooks().entries.front().hook);
        hooks().entries.pop_front();
        // Posting runs the hook from inside the dialog's modal loop, once that loop has started.
        post([d, hook] { run_hook(d, hook); });
    } else if (test_mode) {
        // In test mode, a dialog with no hook ends at once with -1 instead of waiting for a user.
        post([d] {
            if (dialog_window(d) && !d->dialog->ended) end_dialog(d, -1);
        });
    }
}

void set_dialog_test_mode(bool on) { test_mode = on; }
bool dialog_test_mode() { return test_mode; }
void push_dialog_hook(DialogHook hook) { hooks().entries.push_back({hooks().next++, std::move(hook)}); }
std::size_t pending_dialog_hooks() { return hooks().entries.size(); }

DialogHookScope::DialogHookScope() : first_(hooks().next) {}
DialogHookScope::~DialogHookScope()
{
    // Only hooks numbered from first_ on and still untaken are dropped; hooks pushed before the
    // scope stay queued.
    std::erase_if(hooks().entries, [this](const HookQueue::Entry& e) { return e.number >= first_; });
}

void forget_dialog_answers()
{
    hooks().entries.clear();
    answers().clear();
}

void dialog_type_text(Window* d, int id, std::string_view text)
{
    ControlState* c = control_of(d, id);
    // A disabled control takes no typing, as with a user.
    if (c == nullptr || !c->widget->isEnabled()) return;
    c->widget->setFocus(Qt::OtherFocusReason);
    if (auto* e = qobject_cast<QLineEdit*>(c->widget.data())) {
        if (e->isReadOnly()) return;
        e->setText(qs(text));
        send_command(d, id, notify_edit_change);
    } else if (auto* cb = qobject_cast<QComboBox*>(c->widget.data()); cb && cb->isEditable()) {
        cb->setEditText(qs(text));
        // Typed text leaves no list selection, so combo_get_cur_sel returns -1 until a selection
        // call clears the flag.
        c->selection_cleared = true;
        send_command(d, id, notify_combo_edit_change);
    }
}

void dialog_click(Window* d, int id)
{
    ControlState* c = control_of(d, id);
    if (c == nullptr || !c->widget->isEnabled()) return;
    if (auto* b = qobject_cast<QAbstractButton*>(c->widget.data())) {
        // click runs the button's own pressed, released and clicked signals, and a checkable
        // button toggles.
        b->click();
        return;
    }
    // A static control notifies only with ss_notify, and a black frame always does, as FrameWidget
    // decides for real clicks.
    bool notify = c->tmpl->style & rcstyle::ss_notify;
    if (c->kind == ControlKind::static_frame)
        notify = notify || (c->tmpl->style & rcstyle::ss_typemask) == rcstyle::ss_blackframe;
    if ((c->kind == ControlKind::static_frame || c->kind == ControlKind::static_text) && notify) send_command(d, id);
}

void dialog_choose_combo_item(Window* d, int id, int index)
{
    QComboBox* cb = combo_of(d, id);
    if (cb == nullptr || index < 0 || index >= cb->count()) return;
    cb->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which Qt keeps for a user's choice, so it is
    // emitted here to match one.
    emit cb->activated(index);
}

void dialog_press_enter(Window* d) { press_enter(d); }
void dialog_press_escape(Window* d)
{
    if (dialog_window(d)) send_command(d, id_cancel);
}
void dialog_close(Window* d)
{
    // close goes through DialogWidget::closeEvent, which presses Cancel instead of closing the
    // window.
    if (dialog_window(d) && d->top) d->top->close();
}

void dialog_resize(Window* d, int width, int height)
{
    Window* w = dialog_window(d);
    // Only a dialog with a thick frame has a sizing border, so other dialogs keep their size.
    if (w == nullptr || !w->top || !w->thick_frame) return;
    w->top->resize(width, height);
}

void dialog_click_at(Window* d, int x, int y)
{
    Window* w = dialog_window(d);
    if (w == nullptr || !w->top) return;
    QWidget* top = w->top.data();
    QPoint p(x, y);
    // The deepest child under the point takes the event, or the dialog itself when there is none.
    QWidget* target = top->childAt(p);
    if (target == nullptr) target = top;
    QPointF local = target->mapFrom(top, QPointF(p));
    QPointF global = top->mapToGlobal(QPointF(p));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    // The press may end and destroy the dialog, in which case no release is sent.
    if (!dialog_window(d)) return;
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &release);
}

bool dialog_is_open(const Window* d)
{
    Window* w = dialog_window(d);
    return w && !w->dialog->ended;
}

void push_chooser_answer(const ChooserAnswer& answer) { answers().push_back(answer); }
std::size_t pending_chooser_answers() { return answers().size(); }
bool take_chooser_answer(ChooserAnswer& answer)
{
    if (answers().empty()) return false;
    answer = answers().front();
    answers().pop_front();
    return true;
}
