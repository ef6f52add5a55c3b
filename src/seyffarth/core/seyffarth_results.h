// The results the Seyffarth atlas windows show, one function each: the
// structure, the properties, the CCT diagram's cooling curve and the
// micrograph's tile at a point, the steel's three diagrams, the structure
// and the properties along a sweep of the welding regime, and the profile
// across the heat-affected zone. Each takes its inputs as arguments, computes on the installed scheme
// (current_model) and the steel's files, and returns a plain record with a
// status that says whether the result was reached and, where not, why; it
// keeps nothing. The windows turn statuses into messages and records into
// pictures.
#pragma once

#include "haz_zone.h"
#include "regime_sweep.h"
#include "seyffarth_atlas.h"
#include "solvers.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

// Whether a result was reached, and where not, why. Each function says which
// it gives; the reader results in the record's steel say what the windows
// report of its files beyond that.
enum class SeyffarthStatus {
    reached,
    point_not_reached,   // the cooling procedure at the entered point gave no cooling time
    no_zone,   // the section through the source reaches no 700 °C (`zone` says why)
    no_point,   // every point of a sweep or a profile was left out (each point's cooling says why)
    descriptor_unread,   // the steel descriptor could not be read whole
    table_missing,   // the structure table could not be opened
    curves_missing,   // the property curve set could not be opened
    curves_unread,   // the property curve set could not be read whole
};

// What the steel's files leave of a result: descriptor_unread, or
// table_missing or curves_missing for a file of `needed` that could not be
// opened; reached otherwise (a file read in part gives its sound part, and
// its reader's result says what is missing).
SeyffarthStatus seyffarth_files_status(const SeyffarthSteelData& steel, SeyffarthFiles needed);

// ---------------------------------------------------------------------------
// At a point

// The cooling procedure at the point (y, z) as entered, over the interval
// entered (T from raised by 1 % when it equals T to, as cooling.T_from
// holds it). Unless it reached, t and L are not numbers.
struct SeyffarthPoint {
    double y = 0, z = 0;
    CoolingTime cooling;
    double t = seyffarth_nan;   // t8/5, s
    double L = seyffarth_nan;   // ln t8/5, the abscissa of every look-up
    bool reached() const { return cooling.reached(); }
};
SeyffarthPoint seyffarth_point_at(const PointRecord& point);

// The left end (ln of seconds) of the time axis of a window that draws the
// point's cooling curve: ln 1 = 0 while t8/5 is above 1 s. A point that cools
// through the interval faster than that would have its whole curve left of
// the axis: the axis then begins at the decade at least five times below
// t8/5 (not below 1 ms), so the curve from there down to T to lies on it.
double seyffarth_time_axis_start(double t);

// The point's cooling curve: N + 1 samples evenly spaced along the weld from
// exp(x_min) seconds after the T-from crossing to the T-to crossing, as the
// logarithm of the time since the T-from crossing and the model's
// temperature there.
struct SeyffarthCoolingCurve {
    std::vector<double> ln_t;
    std::vector<double> temperature;
};
SeyffarthCoolingCurve seyffarth_cooling_curve(const SeyffarthPoint& p, int N, double x_min);

// The phase shares of the structure table at the point's cooling time.
// Status: reached, point_not_reached, descriptor_unread or table_missing
// (the table could not be opened: no shares); a table read in part gives
// the shares of the rows read soundly, and steel.table_read says why.
struct SeyffarthStructure {
    SeyffarthStatus status = SeyffarthStatus::point_not_reached;
    SeyffarthPoint point;
    SeyffarthSteelData steel;   // the descriptor and the structure table
    SeyffarthPhases phases;
    SeyffarthShares shares;   // at L
    SeyffarthReach reach = SeyffarthReach::none;   // where t8/5 lies against the rows
};
SeyffarthStructure seyffarth_structure_at(const PointRecord& point, const std::string& steel_path,
                                          SeyffarthTableOptions options = {});

// A curve set's box as its header gives it (numbers 1 to 4), and whether its
// value axis is logarithmic (number 17); a set whose box cannot carry the
// axes (curve_set_box_fault), and that of a file that could not be read,
// has none.
struct SeyffarthBox {
    double x_min = 0, y_min = 0, x_max = 0, y_max = 0;   // x: ln of seconds
    bool value_log = false;
};
bool seyffarth_curve_box(std::span<const double> curves, SeyffarthBox& box);

// The CCT diagram at a point: the structure there (the table counted without
// a last record of four numbers), the CCT curve set with its box and labels,
// and the point's cooling curve on the diagram's time axis. Status as
// seyffarth_structure_at; the CCT files' results are in steel. Without a box
// there is no time axis and no curve.
struct SeyffarthCct : SeyffarthStructure {
    bool has_box = false;
    SeyffarthBox box;   // as the curve file gives it
    // The time axis's left end (ln s): the box's, or further left where the
    // point's curve starts before it (seyffarth_time_axis_start).
    double time_axis_start = 0;
    SeyffarthCoolingCurve curve;   // `steps` intervals from the point's axis start
};
SeyffarthCct seyffarth_cct_at(const PointRecord& point, const std::string& steel_path, int steps);

// The micrograph at a point: the structure there and the tile of the
// descriptor's micrograph line that belongs to t8/5. Status as
// seyffarth_structure_at, but table_missing only says there are no shares:
// the tile is known.
struct SeyffarthMicrograph : SeyffarthStructure {
    MicrographLine line;
    int fields = 0;   // of the line's nine read (parse_micrograph_line)
    int tile = 0;
};
SeyffarthMicrograph seyffarth_micrograph_at(const PointRecord& point, const std::string& steel_path);

// The tile of the cooling time t: the first of thresholds 0..4 above t, 5
// when none is.
int seyffarth_micrograph_tile(const std::array<double, 6>& thresholds, double t);

// Where tile k lies in the picture (W/3 by H/2 pixels, three columns by two
// rows) and how large it is drawn: the plot's height, its width in the
// tile's proportions. False when the micrograph line gives no tile (the
// source alone: seyffarth_micrograph_source), or the plot has no height.
struct SeyffarthTileGeometry {
    int source_x = 0, source_y = 0, source_w = 0, source_h = 0;
    int dest_w = 0, dest_h = 0;
};
bool seyffarth_micrograph_source(const MicrographLine& line, int fields_read, int tile,
                                 SeyffarthTileGeometry& geometry);
bool seyffarth_micrograph_geometry(const MicrographLine& line, int fields_read, int tile, int plot_height,
                                   SeyffarthTileGeometry& geometry);

// The six properties at the point's cooling time, the time axis the window
// draws them on and the point's cooling curve over it. Status: reached,
// point_not_reached, descriptor_unread or curves_missing; a curve set read
// in part gives the values of its whole curves.
struct SeyffarthPropertyValue {
    bool present = false;   // the set has the curve, with five points or more
    double value = seyffarth_nan;   // on the property's own scale
    SeyffarthReach reach = SeyffarthReach::none;   // where t8/5 lies against the curve's points
};
struct SeyffarthProperties {
    SeyffarthStatus status = SeyffarthStatus::point_not_reached;
    SeyffarthPoint point;
    SeyffarthSteelData steel;   // the descriptor and the property curve set
    std::array<SeyffarthPropertyValue, 6> values;   // HV, Rm, R02, A, Z, K
    double time_axis_start = 0;   // ln s (seyffarth_time_axis_start)
    SeyffarthCoolingCurve curve;   // `steps` intervals from there
};
SeyffarthProperties seyffarth_properties_at(const PointRecord& point, const std::string& steel_path, int steps);

// ---------------------------------------------------------------------------
// The steel's own diagrams, without a point

// The structure diagram: the table's phase curves over the whole time axis
// (martensite as the table gives it). Status: reached, descriptor_unread or
// table_missing; a table read in part gives the curves of its sound rows,
// and steel.table_read says why.
struct SeyffarthStructureDiagram {
    SeyffarthStatus status = SeyffarthStatus::descriptor_unread;
    SeyffarthSteelData steel;   // the descriptor and the structure table
    SeyffarthPhases phases;
};
SeyffarthStructureDiagram seyffarth_structure_diagram(const std::string& steel_path);

// The CCT diagram: the curve set with its labels and the box its header
// gives. Status: reached or descriptor_unread; the CCT files' results are
// in steel. Without a box there are no axes to draw the curves on.
struct SeyffarthCctDiagram {
    SeyffarthStatus status = SeyffarthStatus::descriptor_unread;
    SeyffarthSteelData steel;   // the descriptor, the CCT curve set and its labels
    bool has_box = false;
    SeyffarthBox box;   // as the curve file gives it
};
SeyffarthCctDiagram seyffarth_cct_diagram(const std::string& steel_path);

// The properties diagram: the property curve set. Status: reached,
// descriptor_unread or curves_missing; a set read in part gives its whole
// curves, and steel.property_read says why.
struct SeyffarthPropertiesDiagram {
    SeyffarthStatus status = SeyffarthStatus::descriptor_unread;
    SeyffarthSteelData steel;   // the descriptor and the property curve set
};
SeyffarthPropertiesDiagram seyffarth_properties_diagram(const std::string& steel_path);

// ---------------------------------------------------------------------------
// Along a sweep of the welding regime

// The point, the interval and the points of a sweep as a point record gives
// them: energy input (power and speed from their minimum to their maximum,
// `steps` points), preheat and thickness (50 points), each point a step of
// |max - min| / points from the minimum.
struct SeyffarthSweepInput {
    SweepPoint point;
    RegimePlan plan;
};
SeyffarthSweepInput seyffarth_sweep_input(RegimeSweep kind, const PointRecord& record, int steps);

// What every sweep holds. Status: point_not_reached (the peak at the entered
// point and regime stays below the interval; `entry` holds it: any other
// reason is each point's own), no_point, descriptor_unread, reached.
struct SeyffarthSweep {
    SeyffarthStatus status = SeyffarthStatus::point_not_reached;
    SeyffarthSweepInput in;   // T from raised by 1 % when it equals T to
    CoolingTime entry;   // at the entered point and regime
    // Every point: its abscissa (energy input per unit area on a plate,
    // preheat or thickness) and the cooling procedure under its regime,
    // whose status says why a point is a gap.
    CoolingSweep cooling;
    std::vector<double> t;   // t8/5 of every point; NaN at a gap
    SeyffarthSteelData steel;
};

// The four shares of the structure table at every point's t8/5. A table read
// in part gives the shares of its sound rows (steel.table_read says why);
// one that could not be read gives none.
struct SeyffarthStructureSweep : SeyffarthSweep {
    std::vector<SeyffarthShares> shares;   // NaN at a gap
    std::vector<SeyffarthReach> reach;   // each point's t8/5 against the rows
};
// `show`, when given, is the display of a long computation: it hears the
// points done. The regime in force is the same afterwards.
SeyffarthStructureSweep seyffarth_structure_sweep(const SeyffarthSweepInput& in, const std::string& steel_path,
                                                  const std::function<void(int)>& show = {});

// One property along the sweep.
struct SeyffarthPropertySeries {
    bool drawn = false;   // the set has the curve, with enough points
    std::vector<double> values;   // on the property's own scale; NaN at a gap
    std::vector<SeyffarthReach> reach;   // each point's t8/5 against the curve's points
    std::vector<double> scale;   // the axis values
    double low = 0, high = 0;   // the value range of its panel
};
// The six properties at every point's t8/5 (HV, Rm, R02, A, Z, K). Over the
// energy input and the preheat a curve needs five points and a value below
// 0 is 0; over the thickness the hardness is taken from a curve of any
// length on the diagram's hardness range (header numbers 5 and 6), and
// values stand as read.
struct SeyffarthPropertySweep : SeyffarthSweep {
    std::array<SeyffarthPropertySeries, 6> properties;
};
SeyffarthPropertySweep seyffarth_property_sweep(const SeyffarthSweepInput& in, const std::string& steel_path,
                                                const std::function<void(int)>& show = {});

// ---------------------------------------------------------------------------
// Across the heat-affected zone

// The zone (find_haz_zone at depth z) and n points (at least 2) from edge to
// edge, each with the cooling procedure from its own peak, so that a point
// whose metal never passes the interval is a gap, not a time from where a
// search began. The points are computed side by side; `show` as above.
struct SeyffarthHazCooling {
    HazZone zone;
    std::vector<double> y;   // none without a zone
    std::vector<CoolingTime> cooling;
    std::vector<double> t;   // t of each point; NaN at a gap
    // The cooling times where the peak is just the interval's upper
    // temperature, on either side (haz_peak_levels): the zone's longest,
    // which the evenly spaced points stop short of.
    std::vector<double> level_t;
};
// Only the record's depth and interval are read: the zone is crossed at z.
SeyffarthHazCooling seyffarth_haz_cooling(const PointRecord& point, int n, const std::function<void(int)>& show = {});

// The property of a profile's selector (0 cooling time, 1 HV, 2 Rm, 3 R02,
// 4 A, 5 Z, 6 K) at every point. Status: point_not_reached (`at_point`: the
// entered point must pass the interval), no_zone, no_point,
// descriptor_unread, curves_unread (selectors 1..6: the values are those of
// what the set held soundly), reached. For selector 0 the property curve
// set is read all the same, and steel.property_read says how.
struct SeyffarthHazProfile : SeyffarthHazCooling {
    SeyffarthStatus status = SeyffarthStatus::point_not_reached;
    int selector = 0;
    CoolingTime at_point;
    SeyffarthSteelData steel;   // the descriptor and the property curve set
    // The cooling times, or the property looked up at them (tolerance 0.001,
    // beyond the curve's points its end value) and carried onto its own
    // range; NaN at a gap.
    std::vector<double> values;
    std::vector<SeyffarthReach> reach;   // selectors 1..6: each point's time against the curve's points
    // The values at level_t, as `values` takes them from the times: with the
    // drawn ones, the zone's true extremes.
    std::vector<double> level_values;
};
SeyffarthHazProfile seyffarth_haz_profile(const PointRecord& point, int n, int selector, const std::string& steel_path,
                                          const std::function<void(int)>& show = {});

// The header number of the lower end of a selector's own range (0: the
// value is shown as looked up).
int seyffarth_haz_range_number(int selector);
