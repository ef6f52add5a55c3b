/*
 * Computes every Shorshorov result in the same order: read_steel prepares the installed model and
 * loads the steel table, take_entered_point fixes the cooling rate at the entered point, and only
 * then are shares and properties looked up on the table at the natural log of a cooling rate.
 * Sweeps and the zone profile reuse the entered point's interval for each of their points, and a
 * point without a cooling rate becomes a not-a-number gap in the looked-up curves. The status is
 * set at the first step that stops the record, and a sweep or profile with no point reached ends
 * as no_point.
 */
#include "shorshorov_results.h"

#include "model.h"
#include "point_workers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The gap value written into every share and property curve at a sweep point that has no cooling
// rate.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// The model prepared and the steel file read; false, with the status
// no_table, when the file holds no data row.
bool read_steel(const std::string& path, ShorshorovOpening& r)
{
    // The prepare slot is optional; when present it runs before the table is loaded and before any
    // cooling rate is computed.
    if (current_model.prepare) current_model.prepare();
    const bool usable = load_shorshorov_table(path, r.table, r.read);
    r.status = usable ? ShorshorovStatus::computed : ShorshorovStatus::no_table;
    return usable;
}

// The entered point's cooling rate; false, with the status not_reached,
// where the point stops the result: any point without a rate stops a result
// at that point, only a peak below the interval stops a sweep.
bool take_entered_point(const PointRecord& point, bool sweep, ShorshorovOpening& r)
{
    r.point = shorshorov_point(point);
    const CoolingStatus status = r.point.cooling.status;
    // A sweep judges each point under its own regime, so only a peak below the interval at the
    // entered regime ends it early; a single-point result needs the entered point actually
    // reached.
    const bool stops = sweep ? status == CoolingStatus::peak_below : status != CoolingStatus::reached;
    if (stops) r.status = ShorshorovStatus::not_reached;
    return !stops;
}

bool open_at_point(const std::string& path, const PointRecord& point, ShorshorovOpening& r)
{
    // Short-circuits: with no table the point is never computed, and the status stays no_table.
    return read_steel(path, r) && take_entered_point(point, false, r);
}

void size_sweep(ShorshorovSweep& r, int points)
{
    const auto n = static_cast<std::size_t>(points);
    r.x.resize(n);
    r.cooling.resize(n);
    r.rows.resize(n);
    // Every vector gets one slot per planned point, so the sweep's callback can write index k
    // directly.
    for (std::vector<double>* v : {&r.W, &r.martensite, &r.ferrite, &r.pearlite_bainite, &r.hv, &r.a, &r.rm, &r.z})
        v->resize(n);
}

// Point k of a sweep under the regime in force: its cooling rate at the
// entered point and what the table gives there. A point without a rate is
// a gap (not a number) in every curve.
void measure_sweep_point(ShorshorovSweep& r, std::size_t k)
{
    const ShorshorovPoint& p = r.point;
    // Depth, position and interval are the entered point's, with T_from already adjusted; only the
    // regime in force differs from one call to the next.
    const CoolingRate c = shorshorov_cooling_rate(p.y, p.z, p.T_from, p.T_to);
    r.cooling[k] = c;
    r.W[k] = c.rate;
    // For an unreached point W keeps the rate the procedure returned and rows[k] keeps its default
    // from size_sweep; only the share and property curves become not a number.
    if (!c.reached()) {
        for (std::vector<double>* v : {&r.martensite, &r.ferrite, &r.pearlite_bainite, &r.hv, &r.a, &r.rm, &r.z})
            (*v)[k] = nan;
        return;
    }
    // Table abscissas are ln of the cooling rate, so W = 20 °C/s is looked up at x ≈ 3.0.
    const double x = std::log(c.rate);
    const ShorshorovShares shares = shorshorov_shares(r.table, x);
    r.martensite[k] = shares.martensite;
    r.ferrite[k] = shares.ferrite;
    r.pearlite_bainite[k] = shares.pearlite_bainite;
    const ShorshorovProperties properties = shorshorov_properties(r.table, x);
    r.hv[k] = properties.hv;
    r.a[k] = properties.a;
    r.rm[k] = properties.rm;
    r.z[k] = properties.z;
    r.rows[k] = shorshorov_table_end(r.table, c.rate).side;
}

int count_reached(const std::vector<CoolingRate>& cooling)
{
    return static_cast<int>(
        std::count_if(cooling.begin(), cooling.end(), [](const CoolingRate& c) { return c.reached(); }));
}

}   // namespace

ShorshorovPoint shorshorov_point(const PointRecord& point)
{
    ShorshorovPoint p;
    p.y = point.y;
    p.z = point.z;
    p.cooling = shorshorov_cooling_rate(point.y, point.z, point.T_from, point.T_to);
    // The interval is taken back from the cooling result, not the record, so the adjusted T_from
    // is what every later sweep or profile point uses.
    p.T_from = p.cooling.T_from;
    p.T_to = p.cooling.T_to;
    p.W = p.cooling.rate;
    return p;
}

ShorshorovStructure shorshorov_structure_at(const std::string& path, const PointRecord& point)
{
    ShorshorovStructure r;
    if (!open_at_point(path, point, r)) return r;
    r.shares = shorshorov_shares(r.table, std::log(r.point.W));
    r.end = shorshorov_table_end(r.table, r.point.W);
    return r;
}

ShorshorovMicrograph shorshorov_micrograph_at(const std::string& path, const PointRecord& point)
{
    ShorshorovMicrograph r;
    // Fills the structure part through the base-class reference, leaving picture and tile at their
    // defaults.
    static_cast<ShorshorovStructure&>(r) = shorshorov_structure_at(path, point);
    // Any status but no_table still names a picture, resolved against the steel file's path; the
    // tile is set only when the result was computed.
    if (r.status == ShorshorovStatus::no_table) return r;
    r.picture = resolve_atlas_path(r.table.file.micrograph_file, path);
    if (r.computed()) r.tile = shorshorov_micrograph_tile(r.table.file.thresholds, r.point.W);
    return r;
}

int shorshorov_sweep_points(RegimeSweep kind, int steps)
{
    // Steps 20 gives 21 energy points, steps 0 is raised to 1 and gives 2, steps 5000 is cut to
    // 1000 and gives 1001; preheat and thickness ignore steps.
    return kind == RegimeSweep::energy ? std::clamp(steps, 1, 1000) + 1 : 50;
}

ShorshorovSweep shorshorov_sweep(const std::string& path, RegimeSweep kind, const PointRecord& record, int steps,
                                 const std::function<void(int)>& show)
{
    ShorshorovSweep r;
    r.kind = kind;
    if (!read_steel(path, r)) return r;
    // Checked after the table is read, so a file without data rows reports no_table first.
    if (kind == RegimeSweep::thickness && !scheme_has_thickness()) {
        r.status = ShorshorovStatus::no_thickness;
        return r;
    }
    if (!take_entered_point(record, true, r)) return r;
    const bool energy = kind == RegimeSweep::energy;
    const int points = shorshorov_sweep_points(kind, steps);
    // For the energy input the plan has points - 1 intervals, the clamped steps; the other kinds
    // take 50.
    const RegimePlan plan = regime_plan(kind, record, points, energy ? points - 1 : 50);
    size_sweep(r, points);
    run_regime_sweep(
        plan,
        [&](int i) {
            const auto k = static_cast<std::size_t>(i);
            // The abscissa comes from the plan, so it is stored even when the point gets no
            // cooling rate.
            r.x[k] = planned_abscissa(plan, i, true);
            measure_sweep_point(r, k);
        },
        show);
    r.usable = count_reached(r.cooling);
    if (r.usable == 0) r.status = ShorshorovStatus::no_point;
    return r;
}

const std::vector<double>& ShorshorovHazProfile::values(int selector) const
{
    // Out-of-range selectors snap to the nearer end: -3 shows the cooling rate, 9 shows Z.
    switch (std::clamp(selector, 0, 4)) {
    case 1: return hv;
    case 2: return rm;
    case 3: return a;
    case 4: return z;
    default: return W;
    }
}

// Steps 1 still gives 2 points, so a profile has both edges; 5000 gives 1000.
int shorshorov_haz_points(int steps) { return std::clamp(steps, 2, 1000); }

ShorshorovHazProfile shorshorov_haz_profile(const std::string& path, const PointRecord& point, int steps,
                                            const std::function<void(int)>& show)
{
    ShorshorovHazProfile r;
    if (!open_at_point(path, point, r)) return r;
    // Looked up before the zone search, so it is filled even when the result ends as no_zone.
    r.at_point = shorshorov_properties(r.table, std::log(r.point.W));
    // The zone and its points come from the heat core alone, so that both
    // atlases profile the same band.
    r.zone = find_haz_zone(r.point.z);
    if (!r.zone.found()) {
        r.status = ShorshorovStatus::no_zone;
        return r;
    }
    r.y = haz_points(r.zone, shorshorov_haz_points(steps));
    const std::size_t n = r.y.size();
    r.cooling.resize(n);
    r.W.resize(n);
    compute_points_showing(
        static_cast<int>(n),
        [&](int i) {
            const auto k = static_cast<std::size_t>(i);
            // Each point uses its own y across the zone, at the zone's depth and the entered
            // interval.
            r.cooling[k] = shorshorov_cooling_rate(r.y[k], r.zone.z, r.point.T_from, r.point.T_to);
            r.W[k] = r.cooling[k].rate;
        },
        {}, show);
    for (std::vector<double>* v : {&r.hv, &r.rm, &r.a, &r.z}) v->resize(n);
    r.rows.resize(n);
    for (std::size_t k = 0; k < n; ++k) {
        // A point without a rate is a gap in every profile.
        const double W = r.W[k];
        // A non-finite W is copied into all four properties, so each gap carries the rate's own
        // value.
        const ShorshorovProperties p = std::isfinite(W) ? shorshorov_properties(r.table, std::log(W))
                                                        : ShorshorovProperties{.hv = W, .rm = W, .a = W, .z = W};
        r.hv[k] = p.hv;
        r.rm[k] = p.rm;
        r.a[k] = p.a;
        r.z[k] = p.z;
        // A non-positive or non-finite W gets the default end from shorshorov_table_end.
        r.rows[k] = shorshorov_table_end(r.table, W).side;
    }
    r.usable = count_reached(r.cooling);
    if (r.usable == 0) r.status = ShorshorovStatus::no_point;
    return r;
}
