/*
 * Draws and handles the dialog parts that Qt has no direct match for: the dialog surface, static
 * frames and rectangles, static text and bitmaps, plus a key filter that turns Enter and Escape
 * into dialog commands. The dialog surface paints from the window's backing store, passes left
 * clicks on as lbutton_down messages, and presses Cancel when asked to close. Static text keeps
 * its text with mnemonics stripped and lays it out through placed_lines, which both painting and
 * dialog_shown_controls use. Frames and texts without a notify style let mouse clicks pass through
 * them.
 */
#include "dialog_widgets.h"

#include "dialog_internal.h"
#include "fonts.h"
#include "qt_canvas.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cstdint>

namespace platform_detail {

// "&Save && Quit" becomes "Save & Quit", and a lone trailing ampersand is dropped.
std::string strip_mnemonic(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&') {
            if (i + 1 < text.size() && text[i + 1] == '&') {
                out += '&';
                ++i;
            }
            continue;
        }
        out += text[i];
    }
    return out;
}

bool KeyFilter::eventFilter(QObject*, QEvent* e)
{
    // Only key presses reach the checks, and only while the dialog is still a window; all other
    // events go on as usual.
    if (e->type() != QEvent::KeyPress || !is_window(dialog_)) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        // Returning true consumes the key, so the focused widget does not act on it as well.
        press_enter(dialog_);
        return true;
    }
    if (k->key() == Qt::Key_Escape) {
        send_command(dialog_, id_cancel);
        return true;
    }
    return false;
}

void DialogWidget::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    show_backing(p, dialog_, e->rect());
}

void DialogWidget::resizeEvent(QResizeEvent*) { resize_backing(dialog_, width(), height()); }

void DialogWidget::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || !is_window(dialog_)) return;
    Message m{Msg::lbutton_down};
    m.point = Point{static_cast<int>(e->position().x()), static_cast<int>(e->position().y())};
    dispatch(dialog_, m);
}

void DialogWidget::closeEvent(QCloseEvent* e)
{
    // Ignoring the event keeps Qt from closing the window, so the dialog ends only through its
    // procedure's answer to Cancel.
    e->ignore();
    if (is_window(dialog_) && !dialog_->dialog->ended) press_cancel(dialog_);
}

void DialogWidget::keyPressEvent(QKeyEvent* e) { e->ignore(); }

FrameWidget::FrameWidget(QWidget* parent, const ControlTemplate& t, Window* d) : QWidget(parent), tmpl_(t), dialog_(d)
{
    // A black frame notifies even without ss_notify.
    notify_ = (t.style & rcstyle::ss_notify) || (t.style & rcstyle::ss_typemask) == rcstyle::ss_blackframe;
    if (!notify_) setAttribute(Qt::WA_TransparentForMouseEvents);
}

void FrameWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // A one-pixel pen's outline of rect() would reach one pixel past the widget, so the rectangle
    // is drawn one pixel smaller.
    QRect r = rect().adjusted(0, 0, -1, -1);
    std::uint32_t type = tmpl_.style & rcstyle::ss_typemask;
    QColor black(0, 0, 0), gray(128, 128, 128), white(255, 255, 255);
    switch (type) {
    case rcstyle::ss_blackrect: p.fillRect(rect(), black); break;
    case rcstyle::ss_grayrect: p.fillRect(rect(), gray); break;
    case rcstyle::ss_whiterect: p.fillRect(rect(), white); break;
    case rcstyle::ss_grayframe:
        p.setPen(gray);
        p.drawRect(r);
        break;
    case rcstyle::ss_whiteframe:
        p.setPen(white);
        p.drawRect(r);
        break;
    // The etched look is a gray outline with a white one offset a pixel down and right.
    case rcstyle::ss_etchedframe:
        p.setPen(gray);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setPen(white);
        p.drawRect(r.adjusted(1, 1, 0, 0));
        break;
    default:
        p.setPen(black);
        p.drawRect(r);
        break;
    }
    // The sunken edge draws gray along the top and left and white along the bottom and right, over
    // the frame drawn above.
    if (tmpl_.style & rcstyle::ss_sunken) {
        p.setPen(gray);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(white);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    }
}

void FrameWidget::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && notify_ && is_window(dialog_)) send_command(dialog_, tmpl_.id);
}

StaticTextWidget::StaticTextWidget(QWidget* parent, const ControlTemplate& t, FontRecord font)
    : QWidget(parent), tmpl_(t), font_(std::move(font))
{
    const std::uint32_t type = t.style & rcstyle::ss_typemask;
    // Only the simple and left-no-wordwrap styles keep each line unbroken.
    word_wrap_ = type != rcstyle::ss_simple && type != rcstyle::ss_leftnowordwrap;
    set_text(t.text);
    if (!(t.style & rcstyle::ss_notify)) setAttribute(Qt::WA_TransparentForMouseEvents);
}

void StaticTextWidget::set_text(std::string_view text)
{
    // With ss_noprefix, ampersands are shown as they are.
    text_ = (tmpl_.style & rcstyle::ss_noprefix) ? std::string(text) : strip_mnemonic(std::string(text));
    update();
}

std::vector<std::pair<Rect, std::string>> StaticTextWidget::placed_lines() const
{
    std::vector<std::pair<Rect, std::string>> out;
    // A cell of at least 1 ensures that y grows on each line.
    const int cell = std::max(1, font_cell_metrics(font_).cell);
    int y = 0;
    for (const std::string& line : static_text_lines(font_, text_, width(), word_wrap_)) {
        // Lines starting below the bottom are dropped. With height 40 and cell 16, lines sit at 0,
        // 16 and 32, and a fourth line is dropped.
        if (y >= height()) break;
        const int w = measure_text(font_, line).cx;
        int x = 0;
        if (tmpl_.align() == TextAlign::center)
            x = (width() - w) / 2;
        else if (tmpl_.align() == TextAlign::right)
            x = width() - w;
        out.emplace_back(Rect{x, y, x + w, y + cell}, line);
        y += cell;
    }
    return out;
}

void StaticTextWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setClipRect(rect());
    QtCanvas c(p);
    c.select_font(font_);
    c.set_background_mode(BackgroundMode::transparent);
    c.set_text_color(isEnabled() ? Rgb{0, 0, 0} : Rgb{128, 128, 128});
    for (const auto& [cell, line] : placed_lines()) c.text_out(cell.left, cell.top, line);
}

BitmapWidget::BitmapWidget(QWidget* parent, const ControlTemplate& t) : QWidget(parent), tmpl_(t)
{
    picture_ = load_picture_resource(t.text);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BitmapWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (picture_.valid()) {
        int x = (width() - picture_.width) / 2;
        int y = (height() - picture_.height) / 2;
        // Without ss_centerimage, the picture sits at the top-left, one pixel in when a border is
        // drawn round it.
        if (!(tmpl_.style & rcstyle::ss_centerimage)) x = y = (tmpl_.style & rcstyle::ws_border) ? 1 : 0;
        QtCanvas c(p);
        c.draw_picture(picture_, Rect{x, y, x + picture_.width, y + picture_.height});
    } else {
        // A missing picture is named where it should stand, so the fault
        // is seen and the dialog still works.
        p.setPen(QColor(128, 0, 0));
        p.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap,
                   QStringLiteral("[") + QString::fromStdString(tmpl_.text) + QStringLiteral("]"));
    }
    if (tmpl_.style & rcstyle::ws_border) {
        p.setPen(QColor(0, 0, 0));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

}   // namespace platform_detail
