// The Digitization dialog: a scanned diagram shown as a picture, its axes
// calibrated by three clicks and the axis dialog, then curves, labels and
// structure points captured click by click in the atlas's coordinates
// (x = ln t, t the cooling time in s; y the temperature or value), read on
// the diagram's own axes: the ends the axis dialog gave, each axis linear or
// logarithmic as ticked.
#pragma once

#include "canvas.h"
#include "digitized_data.h"
#include "plot.h"

#include <string>

struct Window;
struct Message;

inline constexpr int digitizer_curves = 1;
inline constexpr int digitizer_labels = 2;
inline constexpr int digitizer_axes = 3;
inline constexpr int digitizer_structure = 4;

// Where the picture is shown in the dialog's client area.
inline constexpr Rect digitizer_picture_rect{20, 20, 660, 500};

// The axes of the diagram being digitized: `box` in the axes' own scales
// (the natural logarithms of the ends of a logarithmic axis, the ends
// themselves on a linear one; x the time in s, y the value), which is also
// the box the dialog previews stored curves and labels on.
// `grid` is the atlas grid whose axes these are, drawn over the picture
// (none for other axes: a grid would label the picture with other numbers).
enum class AxisGrid { time_temperature, time_property, none };
// `value_bottom` and `value_top` are the value axis's ends as typed, which
// the stored box keeps (the logarithms of a logarithmic axis would come back
// a hair off them).
struct DiagramAxes {
    WorldBox box = digitizer_box;
    int x_log = 1;
    int y_log = 0;
    AxisGrid grid = AxisGrid::time_temperature;
    double value_bottom = digitizer_box.y_min;
    double value_top = digitizer_box.y_max;
};

// The box the captured points are stored in: x = ln t from the first to the
// last time, y from the lower to the upper value as typed.
WorldBox stored_box(const DiagramAxes& axes);

// A click in world coordinates, and its cooling time.
struct CapturedPoint {
    double x = 0;   // ln t
    double y = 0;   // temperature or value, in the axis's units
    double t = 0;   // s
};
// The click (px, py) over a calibration rectangle, read on the axes; false
// when the rectangle has no width or height or the click lies outside it.
bool capture_point(Rect rect, int px, int py, CapturedPoint& out, const DiagramAxes& axes = DiagramAxes{});

// A stored point (ln t, value) in the axes' own scales, where the preview
// draws it.
void preview_point(const DiagramAxes& axes, double& x, double& y);

// Empty when the rectangle of the three axes clicks can calibrate; else the
// message for the user.
std::string calibration_refusal(Rect rect);

// The axes the axis values give. The values 0, 400, 0, 900 (time axis logarithmic, value axis linear) stand for the
// atlas's CCT diagram, 1 to 400 s and 0 to 900 degrees, drawn with its grid;
// 0, 400, 0, 440 for a property diagram on the atlas's time axis, 1 to
// 400 s and 0 to 440 as typed, drawn with the property grid. False (axes left as the atlas's, message set) for
// ends that cannot make axes: not numbers, the right or upper end not above
// the other, a time at or below 0 s (the points keep ln t), a value at or
// below 0 on a logarithmic value axis, ends farther apart than a number
// holds (no picture maps that range) or ends alike to six figures
// (axis_ends_drawable; ends whose logarithms are equal among them).
bool axis_preview(const double values[4], int xlog, int ylog, DiagramAxes& axes, std::string& message);

void draw_time_temperature_grid(Canvas& dc, Rect rect, Rgb colour);
// The property grid (80, 110, ..., 440) over a value axis from
// `value_bottom` (the atlas's property diagram begins at 80; a lower bottom
// gets a line and label of its own).
void draw_time_property_grid(Canvas& dc, Rect rect, Rgb colour, double value_bottom = 80);

std::intptr_t pcx_dialog_proc(Window* dlg, const Message& m);
void show_pcx_dialog();

// The next paint of the dialog draws the stored curves and the labels over
// the picture, as the paint after a store and a label does (for a look at
// both at once).
void show_collected_at_next_paint();
