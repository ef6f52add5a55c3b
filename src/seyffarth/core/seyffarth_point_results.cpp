// The results at a point: the cooling time there, the structure and the
// properties at it, the CCT diagram's cooling curve and the micrograph's tile.
#include "seyffarth_results.h"

#include "model.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

SeyffarthPoint seyffarth_point_at(const PointRecord& point)
{
    SeyffarthPoint p;
    p.y = point.y;
    p.z = point.z;
    p.cooling = cooling_time_at_point(point.y, point.z, point.T_from, point.T_to);
    p.t = p.cooling.time;
    // L is the logarithm of t; a t of 0 gives -inf and a negative t gives NaN, so callers check
    // reached() before using it.
    p.L = std::log(p.t);
    return p;
}

double seyffarth_time_axis_start(double t)
{
    // A t above 1 s, or a NaN t, starts the axis at ln 1 = 0.
    if (!(t <= 1.0)) return 0.0;
    const double lowest = std::log(0.001);
    if (!(t > 0)) return lowest;
    // This finds the decade at or below t/5. For t=0.3, log10(0.06) ≈ -1.22 floors to -2, so the
    // start is ln 0.01. For t=0.004 the decade 1e-4 is raised to ln 0.001.
    const double decade = std::pow(10.0, std::floor(std::log10(t / 5.0)));
    return std::max(lowest, std::log(decade));
}

SeyffarthCoolingCurve seyffarth_cooling_curve(const SeyffarthPoint& p, int N, double x_min)
{
    // N is kept at 1 or more so that dx is finite and the curve has at least two samples.
    if (N < 1) N = 1;
    SeyffarthCoolingCurve curve;
    curve.ln_t.assign(static_cast<std::size_t>(N) + 1, 0.0);
    curve.temperature.assign(curve.ln_t.size(), 0.0);
    const double v = p.cooling.v;
    const double x1 = p.cooling.x_from;
    // Forward in time: from the axis's left end to the T-to crossing.
    const double start = x1 - v * std::exp(x_min);
    const double dx = (p.cooling.x_to - start) / N;
    for (int i = 0; i <= N; ++i) {
        const double x = start + i * dx;
        const auto k = static_cast<std::size_t>(i);
        // Each position x is turned back into a time with t = (x1 - x)/v.
        curve.ln_t[k] = std::log((x1 - x) / v);
        // Without a model temperature function, every temperature is 0.
        curve.temperature[k] =
            current_model.temperature != nullptr ? current_model.temperature(x, p.y, depth_in_body(p.z)) : 0.0;
    }
    return curve;
}

SeyffarthStatus seyffarth_files_status(const SeyffarthSteelData& steel, SeyffarthFiles needed)
{
    // Only a failed descriptor, or a missing file of a needed kind, changes the status. Other read
    // faults and the CCT set still count as reached.
    if (!steel.descriptor_read.ok) return SeyffarthStatus::descriptor_unread;
    if (needed.structure && steel.table_read.missing) return SeyffarthStatus::table_missing;
    if (needed.property_curves && steel.property_read.missing) return SeyffarthStatus::curves_missing;
    return SeyffarthStatus::reached;
}

namespace {

// The point, then the steel's files, then the table's shares at t8/5.
SeyffarthStructure structure_at(const PointRecord& point, const std::string& steel_path, SeyffarthFiles files,
                                SeyffarthTableOptions options)
{
    SeyffarthStructure r;
    r.point = seyffarth_point_at(point);
    // The steel's files are read only when the point's metal passes through the interval.
    if (!r.point.reached()) return r;
    // The structure table is always added to whatever the caller requested.
    files.structure = true;
    r.steel = seyffarth_steel_data(steel_path, files);
    r.status = seyffarth_files_status(r.steel, files);
    if (r.status != SeyffarthStatus::reached) return r;
    r.phases = seyffarth_phases(r.steel.rows, options);
    r.shares = seyffarth_shares_at(r.phases, r.point.L);
    // The raw t is passed because seyffarth_reach takes the logarithm itself.
    r.reach = seyffarth_reach(r.phases.x, r.point.t);
    return r;
}

// Any step count of 0 or below falls back to 50 intervals.
int curve_intervals(int steps) { return steps > 0 ? steps : 50; }

}   // namespace

SeyffarthStructure seyffarth_structure_at(const PointRecord& point, const std::string& steel_path,
                                          SeyffarthTableOptions options)
{
    return structure_at(point, steel_path, SeyffarthFiles{}, options);
}

bool seyffarth_curve_box(std::span<const double> curves, SeyffarthBox& box)
{
    // Numbers 1 through 4 are read as the box only after curve_set_box_fault reports no fault.
    if (!curve_set_box_fault(curves).empty()) return false;
    box = SeyffarthBox{curves[1], curves[2], curves[3], curves[4]};
    // value_log is set only when the set holds that entry and it equals exactly 1.
    box.value_log = curves.size() > curve_set_value_log && curves[curve_set_value_log] == 1;
    return true;
}

SeyffarthCct seyffarth_cct_at(const PointRecord& point, const std::string& steel_path, int steps)
{
    SeyffarthCct r;
    static_cast<SeyffarthStructure&>(r) =
        structure_at(point, steel_path, SeyffarthFiles{.cct = true}, {.last_four_counts = false});
    if (r.status != SeyffarthStatus::reached) return r;
    r.has_box = seyffarth_curve_box(r.steel.cct_curves, r.box);
    if (!r.has_box) return r;
    const double start = seyffarth_time_axis_start(r.point.t);
    // The cooling curve starts at the point's own start, but the axis may extend further left to
    // the box's x_min.
    r.time_axis_start = std::min(start, r.box.x_min);
    r.curve = seyffarth_cooling_curve(r.point, curve_intervals(steps), start);
    return r;
}

SeyffarthMicrograph seyffarth_micrograph_at(const PointRecord& point, const std::string& steel_path)
{
    SeyffarthMicrograph r;
    static_cast<SeyffarthStructure&>(r) = structure_at(point, steel_path, SeyffarthFiles{}, {});
    // A missing table does not block the tile, because the tile depends only on the descriptor's
    // micrograph line and t.
    if (r.status != SeyffarthStatus::reached && r.status != SeyffarthStatus::table_missing) return r;
    r.fields = parse_micrograph_line(r.steel.descriptor.micrograph_line, r.line);
    r.tile = seyffarth_micrograph_tile(r.line.thresholds, r.point.t);
    return r;
}

int seyffarth_micrograph_tile(const std::array<double, 6>& thresholds, double t)
{
    // The result is the first of the first five thresholds that lies above t. With thresholds 1,
    // 5, 10, 20, 50, a t of 7 gives 2; a t beyond all five gives 5.
    for (int k = 0; k < 5; ++k)
        if (thresholds[static_cast<std::size_t>(k)] > t) return k;
    return 5;
}

bool seyffarth_micrograph_source(const MicrographLine& line, int fields_read, int tile, SeyffarthTileGeometry& g)
{
    // Without a name, both sizes and the thresholds, or with tiles of no
    // size, there is no tile to place.
    if (fields_read < 9 || line.file.empty()) return false;
    // The image is a 3×2 grid: tiles 0–2 form the top row and tiles 3–5 the bottom row.
    const int tile_w = static_cast<int>(line.width / 3);
    const int tile_h = static_cast<int>(line.height / 2);
    if (tile_w <= 0 || tile_h <= 0 || tile < 0 || tile > 5) return false;
    // The column offsets come from thirds of the width; a width of 900 gives 0, 300 and 600.
    g.source_x = tile % 3 == 0 ? 0
        : tile % 3 == 1        ? static_cast<int>(line.width / 3)
                               : static_cast<int>((2 * line.width) / 3);
    g.source_y = tile < 3 ? 0 : tile_h;
    g.source_w = tile_w;
    g.source_h = tile_h;
    return true;
}

bool seyffarth_micrograph_geometry(const MicrographLine& line, int fields_read, int tile, int plot_height,
                                   SeyffarthTileGeometry& g)
{
    if (plot_height <= 0 || !seyffarth_micrograph_source(line, fields_read, tile, g)) return false;
    g.dest_h = plot_height;
    // The product is computed in long long so it cannot overflow; a plot height of 400 with a
    // 300×200 tile gives 600. The result is then capped at 1<<24.
    const long long w = static_cast<long long>(plot_height) * g.source_w / g.source_h;
    g.dest_w = static_cast<int>(std::min<long long>(w, 1 << 24));
    return true;
}

SeyffarthProperties seyffarth_properties_at(const PointRecord& point, const std::string& steel_path, int steps)
{
    SeyffarthProperties r;
    r.point = seyffarth_point_at(point);
    if (!r.point.reached()) return r;
    const SeyffarthFiles files{.property_curves = true};
    r.steel = seyffarth_steel_data(steel_path, files);
    r.status = seyffarth_files_status(r.steel, files);
    if (r.status != SeyffarthStatus::reached) return r;
    for (int k = 0; k < 6; ++k) {
        SeyffarthPropertyValue& v = r.values[static_cast<std::size_t>(k)];
        // A reach is set only for curves that yielded a value.
        v.present = seyffarth_property_value(r.steel.property_curves, k, r.point.L, v.value);
        SeyffarthCurve curve;
        if (v.present && seyffarth_curve(r.steel.property_curves, k, curve))
            v.reach = seyffarth_reach(curve.x, r.point.t);
    }
    // The time axis reaches below 1 s when the point cools faster, so that
    // its whole cooling curve lies on it.
    r.time_axis_start = seyffarth_time_axis_start(r.point.t);
    r.curve = seyffarth_cooling_curve(r.point, curve_intervals(steps), r.time_axis_start);
    return r;
}
