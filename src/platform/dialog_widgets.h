// Inside the platform layer only: the widgets of a dialog that Qt's own do
// not match: the dialog's window, the classic static controls (frames and
// rectangles, texts, pictures) and the filter that gives Enter and Escape
// their dialog meaning wherever the focus is.
#pragma once

#include "canvas.h"
#include "picture.h"
#include "rc_parser.h"

#include <QDialog>
#include <QObject>
#include <QWidget>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct Window;

namespace platform_detail {

// The text without its mnemonic marks ("&&" is one '&').
std::string strip_mnemonic(const std::string& text);

// Enter, Escape and closing the window, wherever the focus is.
class KeyFilter : public QObject {
public:
    KeyFilter(QObject* parent, Window* d) : QObject(parent), dialog_(d) {}
    bool eventFilter(QObject*, QEvent* e) override;

private:
    Window* dialog_;
};

class DialogWidget : public QDialog {
public:
    DialogWidget(Window* d, QWidget* parent) : QDialog(parent), dialog_(d) { setAttribute(Qt::WA_OpaquePaintEvent); }

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    // Keys are handled by the filter; QDialog's own handling (which would
    // reject on Escape) is not wanted.
    void keyPressEvent(QKeyEvent* e) override;

private:
    Window* dialog_;
};

// Frames and rectangles of static controls: transparent inside, so what the
// dialog paints shows through.
class FrameWidget : public QWidget {
public:
    FrameWidget(QWidget* parent, const ControlTemplate& t, Window* d);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    const ControlTemplate& tmpl_;
    Window* dialog_;
    bool notify_ = false;
};

// A static text control as the classic one draws it: its text in the
// dialog's font, broken into lines at blanks where the style wraps, aligned
// in the control's width, top first, and clipped to the control's rectangle
// (a line that does not fit below is cut where the rectangle ends).
class StaticTextWidget : public QWidget {
public:
    StaticTextWidget(QWidget* parent, const ControlTemplate& t, FontRecord font);
    void set_text(std::string_view text);
    const std::string& text() const { return text_; }
    // The lines as they stand in the control, in its own pixels.
    std::vector<std::pair<Rect, std::string>> placed_lines() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const ControlTemplate& tmpl_;
    FontRecord font_;
    std::string text_;
    bool word_wrap_ = true;
};

// A picture by resource name, at its own size (centred in the control with
// SS_CENTERIMAGE, otherwise the control takes the picture's size).
class BitmapWidget : public QWidget {
public:
    BitmapWidget(QWidget* parent, const ControlTemplate& t);
    const Picture& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const ControlTemplate& tmpl_;
    Picture picture_;
};

}   // namespace platform_detail
