// A steel of the Seyffarth atlas as data: its descriptor and the files the
// descriptor names, read into one record, and the look-ups of its phase
// shares and properties at a cooling time.
//
// The structure table gives the shares of ferrite, bainite and pearlite
// against t8/5 (martensite is the rest); the property curve set gives six
// curves, HV, Rm, R02, A, Z and K, all digitized on the hardness scale and
// carried onto each property's own scale. Every look-up is curve_lookup at
// ln t8/5: a cooling time beyond the rows (or a curve's points) takes the
// end row's value, and a result says so (SeyffarthReach), so that a window
// never passes such a value off as one the atlas holds.
//
// Nothing here draws or shows a message: a window reports what a reader
// result says, in its own order.
#pragma once

#include "atlas_files.h"

#include <array>
#include <limits>
#include <span>
#include <string>
#include <vector>

inline constexpr double seyffarth_nan = std::numeric_limits<double>::quiet_NaN();

// ---------------------------------------------------------------------------
// The steel's files

// Which of the files named in the descriptor a result reads besides it.
struct SeyffarthFiles {
    bool structure = false;   // the structure table
    bool cct = false;   // the CCT curve set and its labels
    bool property_curves = false;   // the property curve set
};

// A steel as read. The descriptor is read first; the files it names are read
// only when it reads whole, since their names come from it. Each reader's
// result says whether its file was read whole; a file that was not asked for
// (or not reached) keeps a result of success and no data.
struct SeyffarthSteelData {
    std::string path;   // the steel descriptor
    AtlasReadResult descriptor_read;
    SteelDescriptor descriptor;
    AtlasReadResult table_read;
    std::vector<StructureRow> rows;   // the rows read soundly
    AtlasReadResult cct_read;
    CurveSet cct_curves;
    // A label file in the atlas's fixed order whose records cannot all be
    // drawn is a failure naming the label; what it holds is kept.
    AtlasReadResult labels_read;
    std::vector<LabelRecord> labels;
    LabelForm label_form = LabelForm::atlas;
    AtlasReadResult property_read;
    CurveSet property_curves;
};

SeyffarthSteelData seyffarth_steel_data(const std::string& descriptor_path, SeyffarthFiles files);

// A name written in the descriptor, as a path (relative to the steel's folder).
std::string seyffarth_atlas_file(const std::string& descriptor_path, const std::string& name);

// ---------------------------------------------------------------------------
// The structure table

// The table's columns: X = ln t8/5, ferrite, bainite, pearlite and martensite
// = 100 - F - B - P, rows 0..n (n = -1: no rows).
struct SeyffarthPhases {
    int n = -1;
    std::vector<double> x, f, b, p, m;
};

struct SeyffarthTableOptions {
    bool last_four_counts = true;   // a last record of four numbers is a row
    bool absolute_martensite = false;   // |100 - F - B - P|
};

SeyffarthPhases seyffarth_phases(std::span<const StructureRow> rows, SeyffarthTableOptions options = {});

struct SeyffarthShares {
    double martensite = 0, ferrite = 0, bainite = 0, pearlite = 0;
};

// A value of a curve or a table column (xs = ln t of its points, n the last
// point) at L = ln t by curve_lookup with the tolerance 0.01: a point's time
// gives its value, below the points the first one's, above them the last
// one's. NaN for a curve without points.
double seyffarth_value_at(std::span<const double> xs, std::span<const double> ys, int n, double L);

// A phase share at L: the value of its column, and 0 where the spline takes
// it below 0 (or there is none).
double seyffarth_share_at(std::span<const double> xs, std::span<const double> ys, int n, double L);

// Each share by itself on its column at L.
SeyffarthShares seyffarth_shares_at(const SeyffarthPhases& phases, double L);

// Where a cooling time lies against the rows of a table (or the points of a
// curve), given their abscissas ln t: a look-up beyond them took the end
// row's value.
enum class SeyffarthReach {
    inside,
    below_first_row,
    beyond_last_row,
    none,   // no cooling time to look up, or no rows
};
SeyffarthReach seyffarth_reach(std::span<const double> abscissas, double t);

// ---------------------------------------------------------------------------
// The property curves

// The value scales of the six properties (HV, Rm, R02, A, Z, K), also their
// axis labels. The HV and Rm scales are chosen from the upper ends of the
// file's HV and Rm ranges (numbers 6 and 8 of its header; a number the set
// lacks counts as 0).
struct SeyffarthPropertyScales {
    std::vector<double> hv, rm, a, z, k;
    const std::vector<double>& of(int property) const;   // 0..5; R02 reads the Rm scale
};
SeyffarthPropertyScales seyffarth_property_scales(double hv_hi, double rm_hi);
SeyffarthPropertyScales seyffarth_property_scales(std::span<const double> curves);

// A value read on the hardness scale, carried onto another scale.
double seyffarth_carry_to_scale(double v_hv, const std::vector<double>& hv_scale, const std::vector<double>& scale);

// One curve of a set: its points (ln t, value on the hardness scale), n the
// last point's index.
struct SeyffarthCurve {
    int n = -1;
    std::vector<double> x, y;
};
// False (no points) when the set has no curve k.
bool seyffarth_curve(std::span<const double> curves, int k, SeyffarthCurve& curve);

// A property curve counts only with five points or more (a last index of 4
// or more); one of four or fewer is absent: no value, no line.
inline constexpr int seyffarth_curve_last_min = 4;

// Property k (0..5) of the curve set at L (ln t8/5) on its own scale, as the
// curve gives it (below the curve's range its first point, above it its
// last). False when the curve is missing or has four points or fewer.
bool seyffarth_property_value(std::span<const double> curves, int property, double L, double& value);

// A value read on the property diagram's value range (header numbers 2 and
// 4) carried onto the property's own range (numbers map_from, map_from + 1);
// map_from 0 leaves it. A diagram without a value range (its two ends equal
// or not numbers) cannot carry a value onto the property: NaN, a gap, whose
// reason seyffarth_haz_has_value_range gives.
double seyffarth_haz_map_value(double value, std::span<const double> curves, int map_from);
// Whether a property diagram has the value range that carries its values
// onto a property's own range (header numbers 2 and 4 finite and apart).
bool seyffarth_haz_has_value_range(std::span<const double> curves);
