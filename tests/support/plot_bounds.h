// What a window drew beyond its plot or its page, read from the recording
// canvas: the check that a box which does not hold a file's data (a time
// axis cut short, a hardness range that is not the scale's) leaves the
// titles, the tables and the paper's margins alone.
#pragma once

#include "recording_canvas.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The plot the window's first curve was drawn in (the plot the toolkit told
// the canvas), if it drew one.
std::optional<Rect> first_curve_plot(const RecordingCanvas& dc);

// Everything astray, one line each:
// - a text cell, a line, a curve point or a shape beyond the page;
// - a curve or a line the toolkit drew for a plot, beyond that plot (more
//   than half its pen's width; a curve's bold second line a pixel more);
// - a grid line (dotted, as long as the plot is wide or high) beside the
//   plot rather than across it;
// - an axis tick (a line of 1 to 6 pixels, across the plot's left edge or
//   an axis, or down from its bottom edge) beside the plot's rows or
//   columns;
// - an ellipse or arc (a circled label) not wholly on the plot.
std::vector<std::string> drawn_beyond_plot(const RecordingCanvas& dc, Rect plot, Rect page);

// The window `draw` draws, on the 1024 x 768 screen and on an A4 page at
// 300 dpi, upright, each on a canvas of its own: what it drew beside the
// plot of its first curve or off the page on each, named by the surface
// ("screen: ...", "paper: ..."); a surface with no curve drawn says so.
std::vector<std::string> drawn_beyond_plot_on_screen_and_paper(const std::function<void(RecordingCanvas&)>& draw);
