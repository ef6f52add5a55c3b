// Small helpers the temperature windows share: their fonts, their drawing
// rectangle, their message boxes and their language texts.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "canvas.h"
#include "lang.h"
#include "model.h"
#include "scheme_views.h"
#include "temperature_results.h"

// Sets the shared window-text record to Times New Roman of the given cell
// height and escapement, weight 400, the language's character set, and
// selects it.
void select_window_font(Canvas& dc, int height, int escapement = 0);

// Selects the window font for one line that must end inside `right`: the
// given height, or the largest smaller one at which the line, drawn from x,
// ends there (a long scheme name in a narrow window or on a page). Returns
// the height taken.
int select_fitting_font(Canvas& dc, std::string_view text, int height, int x, int right);

// The rectangle a temperature window lays out on: the printer's plot
// rectangle on a printer page, the window's client rectangle on the screen.
Rect window_drawing_rect(Window* window, Canvas& dc, int print_flag);

// A message box owned by the window.
void show_window_message(Window* window, const std::string& text, const std::string& caption);

// "Attention" in the five languages, as the depth and isotherm reports use it.

// The report of a depth below the plate: shows the message with z and zmax.
void report_depth_beyond_plate(Window* window, double z, double zmax);

// The report of a lateral coordinate outside the width of the body: shows
// the message with y and the two limits.
void report_outside_width(Window* window, double y, double ymin, double ymax);

// The report of a point outside the metal: beside a plate's edge (refused)
// the width's limits, below the plate its thickness (the point is taken at
// the lower face). A depth above the body is taken at the top face without
// a word.
void report_point_outside(Window* window, PointPlace place, const BodyExtent& body, double y, double z);

// The progress a core function reports, in the progress dialog of the
// window last set as its owner: the dialog opens at the first value, so a
// computation refused before it begins opens none, and
// end_computation_progress closes it when one was opened.
void show_computation_progress(int percent);
void end_computation_progress();

// A zero, negative or undefined welding speed cannot turn distance into time;
// reports it and returns false.
bool check_welding_speed(Window* window, double v);

// The axes of a cycle's samples against the time: their extent and ticks.
struct CycleAxes {
    double x_min = 0, x_max = 0, y_min = 0, y_max = 0;
    int nx = 0, ny = 0;
    double x_ticks[16] = {};
    double y_ticks[16] = {};
};

// The extent of samples 0..steps (the last one included, so the whole curve
// lies inside the frame) and their ticks, `wished` intervals wished on each
// axis. A temperature span below min_span (or none at all) becomes 25 °C
// from the minimum; a time span of zero becomes one second. False when no
// sample is usable.
bool build_cycle_axes(std::span<const double> time, std::span<const double> temp, int steps, int wished,
                      double min_span, CycleAxes& a);

// When a sample of the cycle lies at the cap, says so on the picture
// ("clipped at 2500 °C") in the selected font, right-aligned on the plot's
// right edge in the row just above it, where no other text stands, so that
// a flat top is not read as the result.
void draw_clip_note(Canvas& dc, const Rect& plot, const std::vector<double>& temp);

// The names of the two plates of a two-plate scheme, drawn beside the plate
// each curve or isotherm lies in.
extern const Text5 plate_one_name;
extern const Text5 plate_two_name;
