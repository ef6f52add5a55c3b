/*
 * Builds the Shorshorov lookup table from the parsed steel file and answers lookups on it.
 * load_shorshorov_table copies each file row into parallel columns keyed by ln|cooling rate|; the
 * first two entries of each column are range rows, so lookups and end tests work on the columns
 * from index 2. Shares and properties are spline lookups at ln W, shorshorov_table_end says
 * whether W lies outside the data rows and which end row then applies, and the micrograph tile is
 * picked from six thresholds.
 */
#include "shorshorov_table.h"

#include "spline.h"
#include "table_ends.h"

#include <algorithm>
#include <cmath>
#include <span>

const std::vector<double>& ShorshorovTable::column(ShorshorovColumn c) const
{
    switch (c) {
    case ShorshorovColumn::martensite: return martensite;
    case ShorshorovColumn::ferrite: return ferrite;
    case ShorshorovColumn::pearlite_bainite: return pearlite_bainite;
    case ShorshorovColumn::hv: return hv;
    case ShorshorovColumn::rm: return rm;
    case ShorshorovColumn::a: return a;
    case ShorshorovColumn::z: return z;
    }
    // Reached only for a value outside the enumerators; it then reads HV.
    return hv;
}

bool load_shorshorov_table(const std::string& path, ShorshorovTable& table, AtlasReadResult& result)
{
    // Reset first so a failed read leaves no rows from an earlier table.
    table = ShorshorovTable{};
    result = read_shorshorov_steel_file(path, table.file);
    // Rows past shorshorov_table_rows are parsed but never enter the columns.
    const std::size_t n = std::min<std::size_t>(table.file.rows.size(), shorshorov_table_rows);
    for (std::size_t i = 0; i < n; ++i) {
        const ShorshorovRow& r = table.file.rows[i];
        table.x.push_back(std::log(std::fabs(r.cooling_rate)));
        table.martensite.push_back(r.martensite());
        table.ferrite.push_back(r.ferrite());
        table.pearlite_bainite.push_back(r.pearlite_bainite());
        table.hv.push_back(r.hv);
        table.rm.push_back(r.rm);
        table.a.push_back(r.a);
        table.z.push_back(r.z);
    }
    // The structure ordinate runs from 0 to 100 whatever the range rows say.
    for (auto* col : {&table.martensite, &table.ferrite, &table.pearlite_bainite}) {
        if (col->size() > 0) (*col)[0] = 0;
        if (col->size() > 1) (*col)[1] = 100;
    }
    // A read that was not ok still returns true when data rows were taken, so the result is
    // computed on what the file held.
    return table.data_rows() > 0;
}

CoolingRate shorshorov_cooling_rate(double y, double z, double T_from, double T_to)
{
    CoolingRate r = cooling_rate_at_point(y, z, T_from, T_to);
    r.rate = std::fabs(r.rate);
    return r;
}

double shorshorov_lookup(const ShorshorovTable& table, ShorshorovColumn column, double x, int* where)
{
    const int points = table.data_rows();
    // With no data rows every lookup answers -1 instead of a spline value.
    if (points < 1) return -1;
    const std::vector<double>& col = table.column(column);
    int flag = 0;
    // Both spans skip the two range rows, so the spline runs through data rows only; flag tells
    // where x fell against them.
    const double v = curve_lookup(std::span<const double>(col).subspan(2), std::span<const double>(table.x).subspan(2),
                                  x, 0.01, points - 1, flag);
    if (where) *where = flag;
    // The spline through the rows may swing past 0 or 100 % between them; a
    // share is no less than none and no more than all.
    const bool share = column == ShorshorovColumn::martensite || column == ShorshorovColumn::ferrite ||
        column == ShorshorovColumn::pearlite_bainite;
    // Non-finite values pass through unclamped, and property columns are never clamped.
    return share && std::isfinite(v) ? std::clamp(v, 0.0, 100.0) : v;
}

ShorshorovShares shorshorov_shares(const ShorshorovTable& table, double x)
{
    ShorshorovShares s;
    s.martensite = shorshorov_lookup(table, ShorshorovColumn::martensite, x);
    // Ferrite is capped by what martensite leaves and pearlite-bainite takes the rest, so the
    // three sum to 100: martensite 70 with ferrite 40 gives 70, 30, 0; martensite 20 with ferrite
    // 50 gives 20, 50, 30.
    s.ferrite = std::min(shorshorov_lookup(table, ShorshorovColumn::ferrite, x), 100.0 - s.martensite);
    s.pearlite_bainite = 100.0 - s.martensite - s.ferrite;
    return s;
}

ShorshorovProperties shorshorov_properties(const ShorshorovTable& table, double x)
{
    return ShorshorovProperties{.hv = shorshorov_lookup(table, ShorshorovColumn::hv, x),
                                .rm = shorshorov_lookup(table, ShorshorovColumn::rm, x),
                                .a = shorshorov_lookup(table, ShorshorovColumn::a, x),
                                .z = shorshorov_lookup(table, ShorshorovColumn::z, x)};
}

ShorshorovTableEnd shorshorov_table_end(const ShorshorovTable& table, double W)
{
    ShorshorovTableEnd end;
    const std::vector<ShorshorovRow>& rows = table.file.rows;
    // Fewer than three rows leaves no data row past the range rows, and a W with no logarithm has
    // no place; both return the default end.
    if (rows.size() < 3 || !(W > 0) || !std::isfinite(W)) return end;
    const std::span<const double> xs = std::span<const double>(table.x).subspan(2);
    const int where = table_end_of(xs, std::log(W));
    if (where == spline_inside) return end;
    end.side = where == spline_below ? ShorshorovRows::below_first : ShorshorovRows::beyond_last;
    std::size_t row = 2;
    // The end row is the data row with the smallest abscissa when W lies below and the largest
    // when beyond, whatever the file's row order.
    for (std::size_t i = 2; i < rows.size() && i < table.x.size(); ++i)
        if (where == spline_below ? table.x[i] < table.x[row] : table.x[i] > table.x[row]) row = i;
    // The rate as the file stored it, sign included.
    end.row_W = rows[row].cooling_rate;
    return end;
}

int shorshorov_micrograph_tile(const std::array<double, 6>& thresholds, double W)
{
    // The first tile whose threshold exceeds W: with thresholds 1, 2, 4, 8, 16, 32 and W = 5 it is
    // 3; W at or above every threshold, or not a number, gives 5.
    for (int k = 0; k < 6; ++k)
        if (thresholds[static_cast<std::size_t>(k)] > W) return k;
    return 5;
}
