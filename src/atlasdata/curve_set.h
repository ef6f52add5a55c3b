// Drawing the curves of a curve set and the labels of a CCT diagram (the
// curves as values: curve_values.h).
//
// Every walk over a curve set stops at the smaller of its count (element 0)
// and the elements it really has, and at a record that would run past them,
// so a set from any source is safe to hand in.
#pragma once

#include "atlas_files.h"
#include "canvas.h"
#include "curve_values.h"
#include "plot.h"

#include <span>
#include <string>
#include <vector>

struct Window;

// How many tests of a label's place against another label or a kept box
// one placement (each call of draw_curve_set or draw_cct_labels) makes at
// most. Past it, a label that is not clear where it stands keeps its place:
// a file of thousands of labels at one point would otherwise test every
// shift of every label against every label drawn before it (some 10^10
// tests, seconds at each repaint), while the sample atlas's diagrams use
// about a thousand.
inline constexpr long long label_place_budget = 300000;

// The tests of places made so far by the placements of this thread.
long long label_place_checks();

// Each curve as a one-pixel solid polyline in its colour number (red in the
// low byte, whatever the colour mode); a curve with a positive label value
// gets the value ("%g") in the curve's colour, centred in an ellipse outline
// that hangs below its last point; the label of a curve that ends close to
// an earlier labelled one moves the least distance that keeps each outline
// off the other's value, and off the boxes of `keep_off` (a line drawn
// later). Leaves the background mode transparent and the text colour of the
// last label when a label was drawn; the pen is restored. On a logarithmic
// value axis (`value_log`) the box's y ends are the logarithms of the
// values' ends and each value is drawn at its logarithm (a value at or
// below 0, which such an axis cannot show, leaves a gap). Nothing is drawn
// off the plot rectangle: the curves are cut at its edges (draw_polyline),
// a curve ending off the plot has no label, and a label that would hang
// past the plot's edge moves the least distance onto it (one larger than
// the plot is left out).
// Returns the box of each label's ellipse, for labels drawn later to keep
// off.
std::vector<Rect> draw_curve_set(Canvas& dc, std::span<const double> curves, WorldBox box, Rect rect,
                                 std::span<const Rect> keep_off = {}, bool value_log = false);

// The labels of a CCT diagram. A file of the digitizer (LabelForm::digitized)
// holds free labels: each text is drawn centred on its point, in black. An
// atlas file holds records in their fixed order: records 0-2
// give the member counts of groups A, B and C (trunc(y) - trunc(x)); 3-8 six
// texts in fixed colours; 9 and 10 two horizontal reference lines with
// "<text> = <temperature>"; then the members of A, B and C, each text centred
// in an ellipse filled with the current brush. The font is `text_font` in
// "Times New Roman" at a height of client_height / 35. With colour_mode 0 the
// texts are black and the lines dashed black; the group A ellipses stay red.
// Records that the counts name but the array lacks are not drawn. Returns
// every text's cell and every ellipse it drew (not the lines), so that a
// window can keep its own marks off them. A circled label moves the least
// distance that keeps it off the boxes of `keep_off` (a line of the window).
// On a logarithmic value axis (`value_log`, as draw_curve_set) each label
// stands at the logarithm of its value; a line's text keeps the value.
// A label whose point lies off the plot (and a reference line at a
// temperature off it) is left out; a label (a text, a circled label with
// its ellipse, a reference line's text, a free label of the digitizer) that
// would reach past the plot's edge moves the least distance that keeps it
// on the plot (left out where it cannot).
std::vector<KeepClear> draw_cct_labels(Canvas& dc, int client_height, std::span<const LabelRecord> records,
                                       WorldBox box, Rect rect, std::span<const Rect> keep_off = {},
                                       LabelForm form = LabelForm::atlas, bool value_log = false);
std::vector<KeepClear> draw_cct_labels(Canvas& dc, Window* window, std::span<const LabelRecord> records, WorldBox box,
                                       Rect rect, LabelForm form = LabelForm::atlas);
