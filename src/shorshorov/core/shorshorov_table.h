// The table of one Shorshorov steel file as the windows look it up: every
// row the reader allows, ln W beside the structure shares and the
// properties; the cooling rate W at a point; the look-up of a column at
// ln W; and where a rate lies against the data rows.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "atlas_files.h"
#include "solvers.h"

// The steel file as one result holds it: the header texts and every row
// the reader allows (two range rows, then the data rows).
inline constexpr int shorshorov_table_rows = shorshorov_rows_max;

enum class ShorshorovColumn { martensite, ferrite, pearlite_bainite, hv, rm, a, z };

struct ShorshorovTable {
    ShorshorovSteelFile file;   // titles, micrograph, composition, thresholds, base-metal line
    std::vector<double> x;   // ln |W| of every row
    std::vector<double> martensite;   // rows 0 and 1: 0 and 100 (the ordinate range)
    std::vector<double> ferrite;
    std::vector<double> pearlite_bainite;
    std::vector<double> hv, rm, a, z;
    int rows() const { return static_cast<int>(x.size()); }
    int data_rows() const { return rows() > 2 ? rows() - 2 : 0; }
    const std::vector<double>& column(ShorshorovColumn c) const;
};

// Reads the steel file with all its rows. A file that cannot be read
// whole still gives what it held soundly before the fault, with the failure
// in `result` (the message names the file). Returns false when there is no
// data row to look anything up in (the window then draws nothing).
bool load_shorshorov_table(const std::string& path, ShorshorovTable& table, AtlasReadResult& result);

// The cooling rate W at (y, z) under the regime in force: the cooling
// procedure's, |T from - T to| over the cooling time (the table's rates are
// positive whichever way round the interval was entered). `rate` is not a
// number unless the point was reached; the status says why.
CoolingRate shorshorov_cooling_rate(double y, double z, double T_from, double T_to);

// The column's value at x = ln W through the data rows (curve_lookup): a
// tabulated ln W gives its row's value, one between rows the spline, one
// below the table the value of the row of the lowest rate and one above it
// that of the highest. A share (martensite, ferrite, pearlite + bainite)
// lies in 0..100 %: where the spline swings past either end between rows,
// the end is the share. -1 without a data row. `where` (when given)
// receives spline_inside, spline_below or spline_above.
double shorshorov_lookup(const ShorshorovTable& table, ShorshorovColumn column, double x, int* where = nullptr);

// The three shares of the structure at x = ln W, adding up to 100 %:
// martensite and ferrite as shorshorov_lookup gives them (each in 0..100),
// ferrite no more than martensite leaves, and pearlite + bainite the rest.
// Through the rows the three splines add up to 100 by themselves; where one
// swings past 0 or 100 between rows and is held at the end, the rest is
// taken from the held values, not from the swing.
struct ShorshorovShares {
    double martensite = 0;
    double ferrite = 0;
    double pearlite_bainite = 0;
};
ShorshorovShares shorshorov_shares(const ShorshorovTable& table, double x);

// The four properties at x = ln W, each as shorshorov_lookup gives it.
struct ShorshorovProperties {
    double hv = 0;
    double rm = 0;   // MPa
    double a = 0;   // elongation, %
    double z = 0;   // reduction in area, %
};
ShorshorovProperties shorshorov_properties(const ShorshorovTable& table, double x);

// Where a cooling rate lies against the data rows: among them, below the
// first (the slowest) or beyond the last (the fastest); outside them every
// look-up takes that end row's values, which the window says. A rate that
// is not a positive number, or a table of no data row, counts as among.
enum class ShorshorovRows { among, below_first, beyond_last };
struct ShorshorovTableEnd {
    ShorshorovRows side = ShorshorovRows::among;
    double row_W = 0;   // below or beyond: the end row's W, °C/s
};
ShorshorovTableEnd shorshorov_table_end(const ShorshorovTable& table, double W);

// The micrograph's tile of the cooling rate W: the first of the six
// thresholds that exceeds W (5 when none does); tile k lies at
// (200 (k mod 2), 200 (k div 2)) in the picture.
int shorshorov_micrograph_tile(const std::array<double, 6>& thresholds, double W);
