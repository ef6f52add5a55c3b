// The curves of a curve set as values: walking its records, taking one
// curve out, looking values up on it at cooling times; and whether the
// records of a CCT label file can all be drawn in their fixed order.
//
// Every walk over a curve set stops at the smaller of its count (element 0)
// and the elements it really has, and at a record that would run past them,
// so a set from any source is safe to hand in.
#pragma once

#include "atlas_files.h"

#include <cstddef>
#include <span>
#include <string>
#include <vector>

// How many elements a walk may use: the count, but never beyond the array.
std::size_t curve_set_usable(std::span<const double> curves);

// One curve record at position p: false when it is not a sound record
// inside the first `end` elements.
struct CurveRecord {
    int n = -1;
    int colour = 0;
    std::size_t points = 0;   // position of the first x
    double label = 0;
    std::size_t next = 0;
};
bool curve_record_at(std::span<const double> curves, std::size_t p, std::size_t end, CurveRecord& r);

// The record's points into xs and ys (n + 1 each).
void copy_curve_points(std::span<const double> curves, const CurveRecord& r, std::vector<double>& xs,
                       std::vector<double>& ys);

// Curve k (0-based) of the set: its points into xs and ys (n + 1 each), its
// last point index n and its colour number. False (n = -1, xs and ys empty)
// when the set has no curve k.
bool extract_curve(std::span<const double> curves, std::vector<double>& xs, std::vector<double>& ys, int& n,
                   int& colour, int k);

// The value of curve k at ln |t| for each time t (s), by curve_lookup with
// the tolerance 0.001: a knot's time gives the knot's value, a time below the
// curve's abscissa range its first ordinate, one above it its last. Without a
// curve k every value is -1.0 and the result is false.
bool lookup_curve_at_times(std::span<const double> curves, int k, std::span<const double> times,
                           std::vector<double>& out);

// Why records in the atlas's fixed order cannot all be drawn, naming the
// record; empty when they can: fewer than the 11 that come before the
// groups, group counts (records 1-3) that name more members than the file
// holds, or labels after the groups that no count takes in.
std::string cct_labels_fault(std::span<const LabelRecord> records);
