// The frame's global state, alive for the whole process.
#include "frame.h"

#include "canvas.h"
#include "screen.h"

namespace {

constexpr Rgb window_text_colour{128, 0, 0};
bool shown_window_transparent = false;

}   // namespace

PaintCallback current_paint = blank_on_paint;
int paint_print_flag = 0;

void prepare_window_canvas(Canvas& dc, bool transparent)
{
    if (transparent) dc.set_background_mode(BackgroundMode::transparent);
    dc.set_text_color(window_text_colour);
    shown_window_transparent = transparent;
}

// Paper keeps the shown window's background mode, so that no text blanks
// the ink of another there either, but its text is black: the dark red is
// the screen's.
void prepare_page_canvas(Canvas& page)
{
    if (shown_window_transparent) page.set_background_mode(BackgroundMode::transparent);
    page.set_text_color(Rgb{0, 0, 0});
}

int seyffarth_haz_property = 0;
int shorshorov_haz_property = 0;
int kasatkin_varied_element = 0;
int ion_varied_element = 0;
int chemistry_first_opening = 1;

ScreenFacts (*frame_screen_facts)() = screen_facts;
