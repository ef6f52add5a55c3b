// The frame's global state, alive for the whole process.
#include "frame.h"

#include "canvas.h"

namespace {

constexpr Rgb window_text_colour{128, 0, 0};

}   // namespace

FrameState frame;

void prepare_window_canvas(Canvas& dc, bool transparent)
{
    if (transparent) dc.set_background_mode(BackgroundMode::transparent);
    dc.set_text_color(window_text_colour);
    frame.shown_window_transparent = transparent;
}

// Paper keeps the shown window's background mode, so that no text blanks
// the ink of another there either, but its text is black: the dark red is
// the screen's.
void prepare_page_canvas(Canvas& page)
{
    if (frame.shown_window_transparent) page.set_background_mode(BackgroundMode::transparent);
    page.set_text_color(Rgb{0, 0, 0});
}

// The empty window: the paint erases it white and draws nothing.
void blank_on_paint(int)
{
    if (begin_paint(main_window) != nullptr) end_paint(main_window);
}

void read_display_from(ScreenFacts (*source)()) { frame.display = source; }
