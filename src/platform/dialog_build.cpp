// A dialog and its controls, made from its template.
#include "dialog_internal.h"
#include "dialog_widgets.h"
#include "fonts.h"
#include "msgbox.h"
#include "numfmt.h"
#include "resources.h"
#include "statusbar.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QIntValidator>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <algorithm>
#include <memory>

namespace platform_detail {

namespace {

// The classic grey face colour, used as the dialog's background and in its window and button
// palette.
const Rgb dialog_face{192, 192, 192};

QFont dialog_qfont(std::string_view face, int point_size)
{
    FontRecord r = dialog_font(face, point_size);
    QFont f(QString::fromStdString(mapped_font_family(r)));
    // The pixel size is the em that font_cell_metrics gives for the template font, and at least 1
    // pixel.
    f.setPixelSize(std::max(1, font_cell_metrics(r).em));
    f.setKerning(false);
    return f;
}

bool is_cancel_text(const std::string& text)
{
    // The mnemonic mark and outer spaces are removed first, so "&Cancel " still matches.
    std::string t = strip_mnemonic(text);
    while (!t.empty() && t.front() == ' ') t.erase(t.begin());
    while (!t.empty() && t.back() == ' ') t.pop_back();
    for (const char* c : {"Cancel", "Отмена", "Скасувати", "Відміна", "Abbrechen", "Annuler"})
        if (rc_name_equal(t, c)) return true;
    return false;
}

// Clears the other radio buttons of the same WS_GROUP group. Non-auto ones are left alone, since
// those change only when the procedure sets them.
void uncheck_group_mates(Window* d, const ControlState& c)
{
    for (auto& o : d->dialog->controls) {
        if (&o == &c || o.kind != ControlKind::radio_button || o.group != c.group || !o.widget) continue;
        if (o.tmpl && !o.tmpl->is_auto()) continue;
        static_cast<QAbstractButton*>(o.widget.data())->setChecked(false);
    }
}

void on_button_clicked(Window* d, int index)
{
    if (!is_window(d)) return;
    // The lambdas capture the index rather than a pointer, and is_window has rejected a destroyed
    // dialog just above.
    ControlState& c = d->dialog->controls[static_cast<size_t>(index)];
    auto* b = qobject_cast<QAbstractButton*>(c.widget.data());
    if (b == nullptr) return;
    // When clicked fires, Qt has already flipped the state of a checkable button. An auto radio
    // button is forced back on and its group mates are cleared. A non-auto radio button or check
    // box is flipped back to where it was. An auto check box keeps Qt's flip.
    if (c.kind == ControlKind::radio_button) {
        if (c.tmpl->is_auto()) {
            b->setChecked(true);
            uncheck_group_mates(d, c);
        } else {
            b->setChecked(!b->isChecked());   // a plain radio button changes only when told
        }
    } else if (c.kind == ControlKind::check_box && !c.tmpl->is_auto()) {
        b->setChecked(!b->isChecked());
    }
    send_command(d, c.id);
}

// The makers below each make the widget of one kind of control. `r` is where
// the control stands, in pixels of the client area; a maker changes it where
// the widget's size is not the template's.

// Without SS_CENTERIMAGE the control takes its picture's size.
QWidget* make_bitmap(Window* d, ControlState& c, Rect& r)
{
    const ControlTemplate& t = *c.tmpl;
    auto* b = new BitmapWidget(d->top.data(), t);
    c.picture = t.text;
    if (!(t.style & rcstyle::ss_centerimage) && b->picture().valid()) {
        // A border adds 2 pixels, one on each side, to the picture's own size.
        int extra = (t.style & rcstyle::ws_border) ? 2 : 0;
        r.right = r.left + b->picture().width + extra;
        r.bottom = r.top + b->picture().height + extra;
    }
    return b;
}

QWidget* make_edit(Window* d, const ControlTemplate& t)
{
    auto* e = new QLineEdit(d->top.data());
    e->setAlignment(t.align() == TextAlign::center      ? Qt::AlignHCenter
                        : t.align() == TextAlign::right ? Qt::AlignRight
                                                        : Qt::AlignLeft);
    // A frame is drawn for WS_BORDER or for the extended style bit tested here.
    e->setFrame((t.style & rcstyle::ws_border) || (t.ex_style & 0x200u));
    e->setReadOnly(t.style & rcstyle::es_readonly);
    if (t.style & rcstyle::es_password) e->setEchoMode(QLineEdit::Password);
    // ES_NUMBER accepts only whole numbers from 0 to the int maximum.
    if (t.style & rcstyle::es_number) e->setValidator(new QIntValidator(0, 2147483647, e));
    e->setTextMargins(0, 0, 0, 0);
    // textEdited fires only for edits made by the user, so set_item_text does not send
    // notify_edit_change.
    QObject::connect(e, &QLineEdit::textEdited, e, [d, id = t.id] {
        if (is_window(d)) send_command(d, id, notify_edit_change);
    });
    return e;
}

QWidget* make_push_button(Window* d, const ControlTemplate& t, int index)
{
    auto* b = new QPushButton(qs(t.text), d->top.data());
    // Qt's default-button handling comes only from the template's default flag, not from whichever
    // button has the focus.
    b->setAutoDefault(false);
    b->setDefault(t.is_default_button());
    QObject::connect(b, &QPushButton::clicked, b, [d, index] { on_button_clicked(d, index); });
    return b;
}

// Check boxes and radio buttons keep their state as the classic ones do
// (on_button_clicked), so Qt's own exclusivity is off.
QWidget* make_check_or_radio(Window* d, const ControlTemplate& t, int index)
{
    QWidget* parent = d->top.data();
    QAbstractButton* b = t.kind == ControlKind::check_box
        ? static_cast<QAbstractButton*>(new QCheckBox(qs(t.text), parent))
        : static_cast<QAbstractButton*>(new QRadioButton(qs(t.text), parent));
    // With autoExclusive off, a radio button's group and state are kept only by on_button_clicked.
    b->setAutoExclusive(false);
    QObject::connect(b, &QAbstractButton::clicked, b, [d, index] { on_button_clicked(d, index); });
    return b;
}

QWidget* make_group_box(Window* d, const ControlTemplate& t)
{
    auto* g = new QGroupBox(qs(t.text), d->top.data());
    // Clicks pass through the frame to the controls inside it or to the dialog beneath.
    g->setAttribute(Qt::WA_TransparentForMouseEvents);
    return g;
}

QWidget* make_combo_box(Window* d, const ControlTemplate& t, Rect& r)
{
    auto* cb = new QComboBox(d->top.data());
    // The low two style bits select the type; every type except the drop-down list is editable.
    std::uint32_t type = t.style & 0x3u;
    cb->setEditable(type != rcstyle::cbs_dropdownlist);
    cb->setInsertPolicy(QComboBox::NoInsert);
    if (cb->isEditable()) {
        cb->setCompleter(nullptr);
        cb->lineEdit()->setTextMargins(0, 0, 0, 0);
        QObject::connect(cb->lineEdit(), &QLineEdit::textEdited, cb, [d, id = t.id] {
            if (ControlState* s = control_of(d, id)) {
                // selection_cleared is set while the user types into the box, and cleared again
                // when an item is picked from the list.
                s->selection_cleared = true;
                send_command(d, id, notify_combo_edit_change);
            }
        });
    }
    QObject::connect(cb, &QComboBox::activated, cb, [d, id = t.id](int) {
        if (ControlState* s = control_of(d, id)) {
            s->selection_cleared = false;
            send_command(d, id, notify_combo_sel_change);
        }
    });
    // The template's height is that of the dropped list; the box itself
    // is one line high.
    int line = d->dialog->base.y + 8;
    // The template height beyond the one-line box is the list. Example with base.y 13: line is 21,
    // and a 100-pixel template gives (100 - 21) / 15 = 5 rows, with at least 3 shown.
    int list_rows = std::max(1, (r.height() - line) / std::max(1, d->dialog->base.y + 2));
    cb->setMaxVisibleItems(std::max(3, list_rows));
    r.bottom = r.top + line;
    return cb;
}

QWidget* make_progress_bar(Window* d, const ControlState& c)
{
    auto* p = new QProgressBar(d->top.data());
    p->setTextVisible(false);
    p->setRange(c.lo, c.hi);
    p->setValue(c.pos);
    return p;
}

// nullptr for a control that is not a widget of its own.
QWidget* make_control_widget(Window* d, size_t index, Rect& r)
{
    ControlState& c = d->dialog->controls[index];
    const ControlTemplate& t = *c.tmpl;
    const int idx = static_cast<int>(index);
    switch (t.kind) {
    case ControlKind::static_text: return new StaticTextWidget(d->top.data(), t, d->dialog->font);
    case ControlKind::static_frame: return new FrameWidget(d->top.data(), t, d);
    case ControlKind::static_bitmap: return make_bitmap(d, c, r);
    case ControlKind::edit: return make_edit(d, t);
    case ControlKind::push_button: return make_push_button(d, t, idx);
    case ControlKind::check_box:
    case ControlKind::radio_button: return make_check_or_radio(d, t, idx);
    case ControlKind::group_box: return make_group_box(d, t);
    case ControlKind::combo_box: return make_combo_box(d, t, r);
    case ControlKind::list_box: return new QListWidget(d->top.data());
    case ControlKind::progress_bar: return make_progress_bar(d, c);
    // Made as the status bar of the dialog, at its bottom.
    case ControlKind::status_bar: return nullptr;
    }
    return nullptr;
}

// Font, place, state and keys of a control's widget, as its template says.
void place_control(Window* d, ControlState& c, QWidget* w, const Rect& r, const QFont& font)
{
    const ControlTemplate& t = *c.tmpl;
    w->setFont(font);
    w->setGeometry(r.left, r.top, std::max(0, r.width()), std::max(0, r.height()));
    if (t.style & rcstyle::ws_disabled) w->setEnabled(false);
    if (!(t.style & rcstyle::ws_tabstop) && t.kind != ControlKind::edit && t.kind != ControlKind::combo_box)
        w->setFocusPolicy(t.kind == ControlKind::push_button || t.kind == ControlKind::check_box ||
                                  t.kind == ControlKind::radio_button
                              ? Qt::StrongFocus
                              : Qt::NoFocus);
    auto* filter = new KeyFilter(w, d);
    w->installEventFilter(filter);
    // An editable combo box types into its inner line edit, so that widget gets the key filter
    // too.
    if (auto* cb = qobject_cast<QComboBox*>(w); cb && cb->lineEdit()) cb->lineEdit()->installEventFilter(filter);
    // The group box is lowered so that it stays behind the controls drawn over it.
    if (t.kind == ControlKind::group_box) w->lower();
    w->show();
    c.widget = w;
}

void build_control(Window* d, size_t index, const QFont& font)
{
    ControlState& c = d->dialog->controls[index];
    const ControlTemplate& t = *c.tmpl;
    Rect r = map_dialog_rect(d, Rect{t.x, t.y, t.x + t.cx, t.y + t.cy});
    QWidget* w = make_control_widget(d, index, r);
    // A status bar makes no widget here; make_controls sets up its parts instead.
    if (w == nullptr) return;
    place_control(d, c, w, r, font);
}

QPoint dialog_position(const Window* d, const DialogTemplate& t, const Window* owner, QSize outer)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    // With no screen, a 1024 × 768 area stands in for it.
    QRect avail = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    QPoint p;
    if (t.style & rcstyle::ds_center) {
        p = QPoint(avail.left() + (avail.width() - outer.width()) / 2,
                   avail.top() + (avail.height() - outer.height()) / 2);
    } else {
        Rect off = map_dialog_rect(d, Rect{t.x, t.y, t.x, t.y});
        Point origin{avail.left(), avail.top()};
        // The template offset is measured from the owner's client origin, unless DS_ABSALIGN is
        // set or there is no owner, in which case it is measured from the top-left of the
        // available screen area.
        if (owner != nullptr && is_window(owner) && !(t.style & rcstyle::ds_absalign))
            origin = client_to_screen(owner, Point{0, 0});
        p = QPoint(origin.x + off.left, origin.y + off.top);
    }
    // Kept on the screen.
    p.setX(std::max(avail.left(), std::min(p.x(), avail.right() + 1 - outer.width())));
    p.setY(std::max(avail.top(), std::min(p.y(), avail.bottom() + 1 - outer.height())));
    return p;
}

// The dialog's own window: frame and caption as the template's style says,
// the classic face colour, the template's font (returned, for the controls).
QFont make_dialog_widget(Window* d, const DialogTemplate& t)
{
    QWidget* parent = d->owner && d->owner->top ? d->owner->top.data() : nullptr;
    auto* w = new DialogWidget(d, parent);
    // The dialog widget is both the top window and the drawing surface.
    d->top = w;
    d->surface = w;
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
    if (d->has_caption)
        flags |= Qt::WindowTitleHint;
    else
        flags |= Qt::FramelessWindowHint;
    // The close button is offered only with WS_SYSMENU.
    if (t.style & rcstyle::ws_sysmenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    w->setWindowFlags(flags);
    w->setWindowTitle(qs(t.caption));
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, QColor(dialog_face.r, dialog_face.g, dialog_face.b));
    pal.setColor(QPalette::Button, QColor(dialog_face.r, dialog_face.g, dialog_face.b));
    pal.setColor(QPalette::WindowText, Qt::black);
    pal.setColor(QPalette::ButtonText, Qt::black);
    w->setPalette(pal);
    QFont font = dialog_qfont(t.font_face, t.font_size);
    w->setFont(font);
    w->installEventFilter(new KeyFilter(w, d));
    return font;
}

void make_controls(Window* d, const DialogTemplate& t, const QFont& font)
{
    DialogState& s = *d->dialog;
    // Auto radio buttons are grouped from one WS_GROUP control to the next.
    int group = 0;
    // Every ControlState is stored before any widget is built, so the indices the button lambdas
    // capture stay valid. Controls before the first WS_GROUP control are in group 0.
    s.controls.reserve(t.controls.size());
    for (const auto& ct : t.controls) {
        if (ct.style & rcstyle::ws_group) ++group;
        ControlState c;
        c.tmpl = &ct;
        c.kind = ct.kind;
        c.id = ct.id;
        c.group = group;
        s.controls.push_back(c);
    }
    for (size_t i = 0; i < s.controls.size(); ++i) build_control(d, i, font);
    // Each status bar control is given a single part that spans the whole bar.
    for (const auto& c : s.controls)
        if (c.kind == ControlKind::status_bar) status_bar_set_parts(d, {-1});
}

// The Cancel button, which closing the window presses: IDCANCEL, else the
// push button that reads "Cancel"; 0 when there is none.
int cancel_button_id(const DialogState& s)
{
    // IDCANCEL wins only as a push button. Otherwise the first push button whose text reads Cancel
    // is chosen, in template order.
    for (const auto& c : s.controls)
        if (c.id == id_cancel && c.kind == ControlKind::push_button) return id_cancel;
    for (const auto& c : s.controls)
        if (c.kind == ControlKind::push_button && is_cancel_text(c.tmpl->text)) return c.id;
    return 0;
}

}   // namespace

Window* build_dialog(std::string_view name, Window* owner, DialogProc proc, bool modal)
{
    const DialogTemplate* t = find_dialog_template(name);
    if (t == nullptr) {
        // A missing template shows a message box, over the owner when it is a window, and yields
        // nullptr.
        message_box(is_window(owner) ? owner : nullptr,
                    cformat("The dialog \"%.*s\" is missing from the program's resources.",
                            static_cast<int>(name.size()), name.data()),
                    "Velmarin", mb_iconerror);
        return nullptr;
    }
    Window* d = new_window();
    d->proc = proc;
    d->background = dialog_face;
    d->owner = is_window(owner) ? owner : nullptr;
    d->has_caption = (t->style & rcstyle::ws_caption) == rcstyle::ws_caption;
    d->thick_frame = (t->style & rcstyle::ws_thickframe) != 0;
    d->dialog = std::make_unique<DialogState>();
    DialogState& s = *d->dialog;
    s.tmpl = t;
    s.template_name = t->name;
    s.modal = modal;
    // The base units are stored before any map_dialog_rect call, because that function reads them
    // from the dialog state.
    s.base = dialog_font_base_units(t->font_face, t->font_size);
    s.font = dialog_font(t->font_face, t->font_size);

    const QFont font = make_dialog_widget(d, *t);
    QWidget* w = d->top.data();
    Rect client = map_dialog_rect(d, Rect{0, 0, t->cx, t->cy});
    // A thick frame makes the window resizable down to 1 × 1. Any other frame fixes it at the
    // template's size.
    if (d->thick_frame) {
        w->resize(client.width(), client.height());
        w->setMinimumSize(1, 1);
    } else {
        w->setFixedSize(client.width(), client.height());
    }
    resize_backing(d, client.width(), client.height());

    make_controls(d, *t, font);
    // The Cancel id is chosen only after the controls exist.
    s.cancel_id = cancel_button_id(s);

    int b = frame_border(d);
    // The outer size adds a border on each side and the caption height to the client size, so the
    // dialog can be positioned and kept on the screen before it is shown.
    QSize outer(client.width() + 2 * b, client.height() + 2 * b + caption_height(d));
    QPoint pos = dialog_position(d, *t, d->owner, outer);
    w->move(pos);
    d->created = true;
    return d;
}

}   // namespace platform_detail
