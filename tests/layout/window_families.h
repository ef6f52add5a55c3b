// The layout check's drivers of every result window, shared with the tests
// that hold the windows' drawings against stored recordings: the families
// of windows (how each paint callback draws one, at the start values of its
// dialogs and with the sample atlases' steels), the surfaces a window is
// drawn on, a scheme installed at its data dialog's start values and the
// canvas state a window's routine finds.
#pragma once

#include "canvas.h"
#include "recording_canvas.h"

#include <functional>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

// Where a window is drawn: the main window's client at its default size, on
// a 1024 x 768 screen, maximized on a larger one, and the printed page (A4 at
// 300 dpi, both ways round), where the window lays out on the page's plot
// rectangle.
struct Surface {
    const char* name;
    int width = 0;   // client pixels, or the page in millimetres
    int height = 0;
    bool page = false;

    RecordingCanvas canvas() const
    {
        if (page) return RecordingCanvas::printer_page(width, height, 300);
        DeviceCaps caps = RecordingCanvas::default_caps();
        caps.horz_res = width;
        caps.vert_res = height;
        return RecordingCanvas(caps);
    }
    Rect frame() const
    {
        const DeviceCaps caps = canvas().caps();
        return Rect{0, 0, caps.horz_res, caps.vert_res};
    }
};

extern const std::vector<Surface> all_surfaces;

// A family: how its paint callback draws it (the temperature windows compute
// once per scheme in `compute`, then draw in every language).
struct Family {
    std::string name;
    std::vector<int> schemes;
    bool transparent = false;   // the background mode its paint callback sets
    std::function<void(Canvas&)> draw;
    std::function<void(int scheme, Canvas& scratch)> compute;   // on a canvas of the surface
    const Rect* frame = nullptr;   // what the drawing must keep inside, if not the surface
    // Where no finding passes but texts that only touch, kept case or not
    // (a regex over the surfaces' names; empty: nowhere). Every family is
    // strict wherever it is drawn; a new family that is not yet clean names
    // the surfaces where it is.
    std::string strict_surfaces = ".*";
    bool strict_at(const Surface& s) const
    {
        return !strict_surfaces.empty() && std::regex_match(s.name, std::regex(strict_surfaces));
    }
};

std::ostream& operator<<(std::ostream& out, const Family& f);

// The families of the steel-model windows drawn with a full analysis (all
// sixteen contents above 0) end their names so.
inline constexpr const char* full_analysis_suffix = "_full_analysis";

// Every family the layout check draws.
std::vector<Family> families();

// Scheme n installed as the model chooser does, and its data dialog's start
// texts handed to it as the dialog's OK does; 0: the scheme the program
// starts with, as it starts.
// Scheme 5 is also taken with the block the program starts with ("5'"):
// unlike its data dialog's values, these heat the dialogs' start point past
// 850 °C, so its sweeps draw every point.
constexpr int scheme5_program_start = -5;
std::string column_name(int scheme);
std::vector<int> columns(const std::vector<int>& schemes);
bool install_at_dialog_values(int n);

// The state a window's routine finds, as its paint sets it; on the page, as
// the print gives it, also the page's default font grown from a main window
// at its default size.
void prepare_canvas(Canvas& dc, const Family& family);
