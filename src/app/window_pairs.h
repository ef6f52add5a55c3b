// The immediate draw and the paint callback of a result window, for every
// command family of the frame.
//
// The immediate draw runs a window's routine once, right after its
// command's dialog ended with OK: the routine computes the window's result,
// draws it and says once what it lacks (the temperature windows in their
// phase 0, and they keep the result themselves; every other routine hands
// it back, kept in frame.kept_window). The paint callback draws the kept
// result at every repaint of the main window (the temperature windows:
// phase 1), in the same canvas state, so a repaint draws what the first
// drawing did and computes nothing.
#pragma once

#include "fonts.h"
#include "frame.h"
#include "temperature_windows.h"

#include <memory>

// Runs call(dc) on a canvas of the window, for drawing at once.
template <typename Call> void draw_now(Window* window, bool transparent, Call call)
{
    std::unique_ptr<Canvas> dc = get_dc(window);
    if (!dc) return;
    prepare_window_canvas(*dc, transparent);
    call(*dc);
}

// Runs call(dc) inside a paint of the main window; the isotherms' labels take
// the font the user chose.
template <typename Call> void draw_on_paint(bool transparent, bool chosen_font_first, Call call)
{
    Canvas* dc = begin_paint(main_window);
    if (dc == nullptr) return;
    dc->save();
    prepare_window_canvas(*dc, transparent);
    if (chosen_font_first) dc->select_font(chosen_font);
    call(*dc);
    dc->restore();
    end_paint(main_window);
}

// The atlas and steel-model windows take (point record, steps, window,
// canvas, selector, steel or composition, print flag): the record the last
// dialog pointed to, 50 steps, the selector the command set (0 where it sets
// none) and the steel or composition chosen now.
constexpr int result_window_steps = 50;

inline int selector_value(const int* selector) { return selector ? *selector : 0; }

// The pair of such a window. A window that needs a point draws nothing while
// no dialog has given one, and keeps nothing; the atlas diagrams need none.
// The input and the selector are members of the program's records, handed
// over where the pair runs: the address of a member is no template argument
// that every compiler takes.
template <auto routine, bool transparent, bool needs_point, typename Input>
void result_window_now(const Input& input, const int* selector, Window* window, int print_flag)
{
    if (needs_point && window_inputs.current_parameters == nullptr) return;
    draw_now(window, transparent, [&](Canvas& dc) {
        frame.kept_window = routine(window_inputs.current_parameters, result_window_steps, window, dc,
                                    selector_value(selector), input, print_flag);
    });
}

// The kept result drawn; the blank window while none is kept.
template <bool transparent> void result_window_on_paint(int print_flag)
{
    if (!frame.kept_window) return blank_on_paint(print_flag);
    draw_on_paint(transparent, false, [](Canvas& dc) { frame.kept_window.draw(main_window, dc); });
}

// Defines name_now and name_on_paint for the window routine `name`.
#define RESULT_WINDOW_PAIR(name, input, transparent, selector, needs_point)                                            \
    void name##_now(Window* window, int print_flag)                                                                    \
    {                                                                                                                  \
        result_window_now<name, transparent, needs_point>(input, selector, window, print_flag);                        \
    }                                                                                                                  \
    void name##_on_paint(int print_flag) { result_window_on_paint<transparent>(print_flag); }

constexpr const int* no_selector = nullptr;
