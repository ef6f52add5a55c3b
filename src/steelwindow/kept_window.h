// A result window as its command computed it. The command computes the
// window's result once, draws it and says once what it lacks; every later
// drawing of the window (a repaint, the printed page) draws the same kept
// result, computes nothing and reads no file, so that the first drawing,
// the repaints and the page show one picture. The texts are chosen and the
// colours taken when a drawing is made: after the Languages or the Graphics
// mode command a repaint shows the kept result in the new language or mode.
#pragma once

#include "canvas.h"

#include <functional>
#include <memory>
#include <utility>

struct Window;

// How to draw the kept result again on a window's canvas; empty where there
// is nothing to draw (no command has computed a result).
struct KeptWindow {
    std::function<void(Window* window, Canvas& dc)> draw;
    explicit operator bool() const { return static_cast<bool>(draw); }
};

// A window as its command shows it: the result it computed is drawn
// (draw(result, window, dc)), then what the result lacks is said, once, in
// boxes over the picture (report(window, result)); the result is handed back
// kept, drawn again as this first drawing draws it.
template <class Result, class Draw, class Report>
KeptWindow show_and_keep(Result result, Window* window, Canvas& dc, Draw draw, Report report)
{
    const auto kept = std::make_shared<const Result>(std::move(result));
    draw(*kept, window, dc);
    report(window, *kept);
    return KeptWindow{[kept, draw](Window* w, Canvas& c) { draw(*kept, w, c); }};
}
