// What the thermal-cycle windows of the time-domain schemes (oscillating,
// pulsed, composite) share: the axes built from their samples, the report of
// the samples left out, and the one picture they all draw, which differs only
// in a few details.
#pragma once

#include <string>
#include <vector>

#include "canvas.h"
#include "lang.h"
#include "model.h"
#include "progress_dialog.h"
#include "schemes.h"
#include "temperature_results.h"
#include "temperature_window_support.h"
#include "temperature_windows.h"

// The progress dialog of a computation, opened on construction and closed
// on every way out, so that the main window is always repainted.
class ProgressDialogScope {
public:
    explicit ProgressDialogScope(Window* owner);
    ~ProgressDialogScope();
    ProgressDialogScope(const ProgressDialogScope&) = delete;
    ProgressDialogScope& operator=(const ProgressDialogScope&) = delete;
};

// The message for the samples a computation could not give, by the reason
// their scheme gave; empty when every sample has a value.
std::string time_cycle_gap_message(const FieldGapCount& gaps);
// Shows that message, if any, once, in a box owned by the window.
void report_time_cycle_gaps(Window* window, const FieldGapCount& gaps);
// Says once, where the weld cannot settle within the longest weld observed,
// that the cycle is that weld's.
void report_unsettled_weld(Window* window, const TimeCycle& cycle);

// The details in which the three pictures differ.
struct TimeCycleLook {
    bool blue_frame = true;   // else the frame uses the dc's pen
    int tick = 2;   // tick length of both axes, pixels
    const Text5* point_caption = nullptr;   // "%g" twice: y and z
    Rgb temperature_title_color{128, 128, 128};
    bool temperature_title_with_zero = true;   // its width measured with the terminating zero
};

// Draws the picture of stored samples: frame, grid, curve, axes, the scheme's
// title and panel, the point caption and the axis titles. The frame is the
// client rectangle on the screen and the printer's plot rectangle on paper.
void draw_time_cycle(Window* window, Canvas& dc, int print_flag, const TimeCycle& s, double min_span,
                     const TimeCycleLook& look);

// The point caption of the pulsed and composite windows ("%g" for y and z).
const Text5& time_cycle_point_caption();
