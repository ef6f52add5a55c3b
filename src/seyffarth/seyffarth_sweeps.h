// The Seyffarth atlas windows that sweep the welding regime (energy input,
// preheat, plate thickness) and the profile across the heat-affected zone,
// with the pieces they share: the reports of a sweep's status, the text
// block, the notes under the plot and the axis ranges.
//
// Each window is one routine called with (point record, steps, window,
// canvas, selector, steel, print flag); it computes its result through
// seyffarth_core (the regime in force stays the caller's on every path),
// draws the record, says once what it lacks and hands the record back kept
// for the repaints (kept_window.h).
#pragma once

#include "atlas_files.h"
#include "atlas_reports.h"
#include "canvas.h"
#include "cooling_reports.h"
#include "haz_zone_report.h"
#include "plot.h"
#include "point_progress.h"
#include "regime_sweep.h"
#include "seyffarth_results.h"
#include "steel_choice.h"
#include "steel_window_frame.h"
#include "steel_window_sweep.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct Window;

KeptWindow seyffarth_structure_vs_energy_window(const PointRecord* record, int steps, Window* window, Canvas& dc,
                                                int selector, SteelChoice steel, int print_flag);
KeptWindow seyffarth_properties_vs_energy_window(const PointRecord* record, int steps, Window* window, Canvas& dc,
                                                 int selector, SteelChoice steel, int print_flag);
KeptWindow seyffarth_structure_vs_preheat_window(const PointRecord* record, int steps, Window* window, Canvas& dc,
                                                 int selector, SteelChoice steel, int print_flag);
KeptWindow seyffarth_properties_vs_preheat_window(const PointRecord* record, int steps, Window* window, Canvas& dc,
                                                  int selector, SteelChoice steel, int print_flag);
KeptWindow seyffarth_structure_vs_thickness_window(const PointRecord* record, int steps, Window* window, Canvas& dc,
                                                   int selector, SteelChoice steel, int print_flag);
KeptWindow seyffarth_properties_vs_thickness_window(const PointRecord* record, int steps, Window* window, Canvas& dc,
                                                    int selector, SteelChoice steel, int print_flag);
// selector 0..6: cooling time, HV, Rm, R02, A, Z, K across the zone.
KeptWindow seyffarth_haz_profile_window(const PointRecord* record, int steps, Window* window, Canvas& dc, int selector,
                                        SteelChoice steel, int print_flag);

// The class name of a Seyffarth steel class (1..15) in the current language
// (the frame's table); empty outside 1..15.
std::string seyffarth_sweep_class_name(int steel_class);

// ---------------------------------------------------------------------------
// The start both sweep windows share. First whether the model can sweep: it
// has the slots a sweep calls and, for a thickness sweep, a plate thickness.
// Then, after the sweep, its status: a peak below the interval at the
// entered point and regime, or a sweep with no point to draw.
bool seyffarth_model_sweeps(const PointRecord* record);
// Says why a sweep has nothing to draw ("You are fault with temperature ...
// ", or why no point has one) and returns false; true when it has.
bool seyffarth_sweep_usable(Window* window, const SeyffarthSweep& sweep, const SweepGaps& gaps);
bool seyffarth_sweep_drawn(const SeyffarthSweep& sweep);

// A sweep window's result as its command computed it: none where the model
// cannot sweep, a thickness sweep refused on a body, or the sweep with the
// points it left out; with the steel it was computed for.
template <class Result> struct SweepKept {
    bool computed = false;
    bool no_thickness = false;
    Result r;
    SweepGaps gaps;
    SteelChoice steel;
    bool drawn() const { return computed && seyffarth_sweep_drawn(r); }
};

// The sweep's computation (`compute`: the structure or the property sweep),
// with the progress window of a long computation.
template <class Result>
SweepKept<Result> seyffarth_window_sweep(RegimeSweep kind, const PointRecord* record, int steps,
                                         const SteelChoice& steel,
                                         Result (*compute)(const SeyffarthSweepInput&, const std::string&,
                                                           const std::function<void(int)>&))
{
    SweepKept<Result> k;
    k.steel = steel;
    if (!seyffarth_model_sweeps(record)) return k;
    if (!steel_sweep_possible(kind == RegimeSweep::thickness)) {
        k.no_thickness = true;
        return k;
    }
    const SeyffarthSweepInput in = seyffarth_sweep_input(kind, *record, steps);
    {
        PointsProgress progress(in.plan.size());
        k.r = compute(in, steel.file_name, progress.show());
    }
    k.gaps = sweep_gaps(k.r.cooling);
    k.computed = true;
    return k;
}

// What a sweep window lacks, said once: why it has nothing to draw, else
// the descriptor's read and the read of the steel's file it draws from
// (`file`: the structure table or the property curves), a faulty one
// reported and what it held soundly used.
template <class Result>
void seyffarth_report_sweep(Window* window, const SweepKept<Result>& k, AtlasReadResult SeyffarthSteelData::*file)
{
    if (k.no_thickness) steel_report_no_thickness(window);
    if (!k.computed || !seyffarth_sweep_usable(window, k.r, k.gaps) || !seyffarth_descriptor_usable(k.r.steel)) return;
    const AtlasReadResult& read = k.r.steel.*file;
    if (!read.ok) report_atlas_failure(window, read);
}

// A sweep window at its command: its sweep computed, drawn (draw(kind, kept,
// window, dc)), what it lacks said (report) and the sweep kept.
template <class Result>
KeptWindow seyffarth_show_sweep(RegimeSweep kind, const PointRecord* record, int steps, Window* window, Canvas& dc,
                                const SteelChoice& steel,
                                Result (*compute)(const SeyffarthSweepInput&, const std::string&,
                                                  const std::function<void(int)>&),
                                void (*draw)(RegimeSweep, const SweepKept<Result>&, Window*, Canvas&),
                                void (*report)(Window*, const SweepKept<Result>&))
{
    return show_and_keep(
        seyffarth_window_sweep(kind, record, steps, steel, compute), window, dc,
        [kind, draw](const SweepKept<Result>& k, Window* w, Canvas& c) { draw(kind, k, w, c); }, report);
}

// The two window bodies: the three structure windows differ only in layout
// details by the swept quantity, and so do the three properties windows.

KeptWindow structure_sweep_window(RegimeSweep kind, const PointRecord* record, int steps, Window* window, Canvas& dc,
                                  const SteelChoice& steel);
KeptWindow property_sweep_window(RegimeSweep kind, const PointRecord* record, int steps, Window* window, Canvas& dc,
                                 const SteelChoice& steel);

// ---------------------------------------------------------------------------
// Page pieces of the sweep windows

// The colour, or black when the graphics mode is black and white.
Rgb mode_colour(Rgb colour);

// The composition table of the descriptor's composition line, 10 pixels
// right of the client's left edge and `y` below its top.
// Returns the box it covers.
Rect draw_sweep_composition(Canvas& dc, Rect client, const SteelDescriptor& d, int y);

// A marker glyph of the marker face at (x, y) on an opaque background.
void draw_sweep_glyph(Canvas& dc, int x, int y, unsigned char glyph, int H, Rgb colour);

// The rows above and below the plot: title and atlas line, class and grade
// lines, model line, point line and the parameter panel.
struct SweepTextBlock {
    std::string title, atlas_line, class_name, grade;
    double y = 0, z = 0;
    bool title_rows_in_H = false;   // title rows placed by the line height of H
    double class_line_y = 2.3;   // in h
    PanelRows panel;
};
void draw_sweep_text_block(Canvas& dc, Rect client, int H, const SweepTextBlock& block);

// The model line and the point line under the plot, from the client's
// bottom, moved up where the parameter panel would reach them; the plot
// ends above the model line's row.
struct SweepFooter {
    std::string model, point;
    int model_font = 0, model_width = 0;   // 1.2 H, or smaller where the line is wider than the client
    int model_y = 0, point_y = 0;
};
SweepFooter sweep_footer(Canvas& dc, Rect client, int H, double y, double z);

// The notes under a sweep's or a profile's x title: the points left out,
// then the cooling times beyond the table's rows (or a curve's ends), which
// took an end row's values. The plot gives up their height, so the rows
// under them keep their places.
std::vector<std::string> sweep_notes(const SweepGaps& gaps, std::vector<std::string> end_lines);
int sweep_notes_room(Canvas& dc, const std::vector<std::string>& notes, int H);
// Each note in font H, dark red, centred on the client (moved left the
// least distance that clears the boxes in `beside`), one under the other
// from y; returns the y under the last.
int draw_sweep_notes(Canvas& dc, const std::vector<std::string>& notes, Rect client, int H, int y,
                     const std::vector<Rect>& beside = {});
// The left end of a text whose cell is `box`: where it stands, or moved
// left the least distance that keeps a blank pixel column between it and
// the boxes it meets (not past
// `left_limit`).
int left_clear_of(Rect box, const std::vector<Rect>& others, int left_limit);

// Where a turned title's ink lies across, from the left of its cell (the
// glyphs' rows upright become columns turned), in the font of that height.
InkRows turned_ink(Canvas& dc, std::string_view text, int height);

// Extent of the data with empty ranges widened by a quarter (a range empty at
// 0 becomes 0..1, so the mapping never divides by zero).
struct SweepRange {
    double x_min = 0, x_max = 1, y_min = 0, y_max = 1;
};
SweepRange sweep_range(std::span<const double> xs, std::span<const double> ys);
void widen_range(double& lo, double& hi);

// The title under the plot of each swept quantity (the structure windows
// write the preheat's unit "°C"), and the t8/5 axis title.
struct Text5;
const Text5& seyffarth_x_title(RegimeSweep kind);
const Text5& seyffarth_structure_x_title(RegimeSweep kind);
const Text5& seyffarth_t85_text();
