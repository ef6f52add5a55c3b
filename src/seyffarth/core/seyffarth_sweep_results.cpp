// The results along a sweep of the welding regime: the cooling time at the
// point under every point's regime, and the structure table's shares or the
// property curves' values at it.
#include "seyffarth_results.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

SeyffarthSweepInput seyffarth_sweep_input(RegimeSweep kind, const PointRecord& record, int steps)
{
    SeyffarthSweepInput in;
    in.point = sweep_point_of(record);
    // The energy input takes as many points as steps asked for; preheat and
    // thickness always 50.
    const int points = kind == RegimeSweep::energy ? std::max(steps, 0) : 50;
    in.plan = regime_plan(kind, record, points, points);
    return in;
}

namespace {

// The entry, the cooling times of every point and the steel's files; false
// when the status says there is nothing more to compute.
bool sweep_cooling(SeyffarthSweep& r, const SeyffarthSweepInput& in, const std::string& steel_path,
                   SeyffarthFiles files, const std::function<void(int)>& show)
{
    r.in = in;
    SweepPoint& at = r.in.point;
    // Only a peak below the interval at the entered regime stops the sweep:
    // every point is judged under its own regime.
    r.entry = cooling_time_at_point(at.y, at.z, at.T_from, at.T_to);
    if (r.entry.status == CoolingStatus::peak_below) return false;
    if (at.T_from == at.T_to) at.T_from *= 1.01;
    // Energy per unit area on a plate.
    r.cooling = cooling_sweep(r.in.plan, at, true, show);
    r.t.reserve(r.cooling.cooling.size());
    for (const CoolingTime& c : r.cooling.cooling) r.t.push_back(c.time);   // not a number unless reached
    if (r.cooling.size() > 0 && r.cooling.usable == 0) {
        r.status = SeyffarthStatus::no_point;
        return false;
    }
    // A file the descriptor names is read in what part it can be: the
    // windows draw what it holds.
    r.steel = seyffarth_steel_data(steel_path, files);
    r.status = seyffarth_files_status(r.steel, {});
    return r.status == SeyffarthStatus::reached;
}

}   // namespace

SeyffarthStructureSweep seyffarth_structure_sweep(const SeyffarthSweepInput& in, const std::string& steel_path,
                                                  const std::function<void(int)>& show)
{
    SeyffarthStructureSweep r;
    if (!sweep_cooling(r, in, steel_path, SeyffarthFiles{.structure = true}, show)) return r;
    const SeyffarthPhases phases = seyffarth_phases(r.steel.rows);
    const auto share = [&](const std::vector<double>& column, double t) {
        if (!std::isfinite(t)) return seyffarth_nan;
        return t > 0 ? seyffarth_share_at(phases.x, column, phases.n, std::log(t)) : 0.0;
    };
    for (double t : r.t) {
        r.shares.push_back(SeyffarthShares{.martensite = share(phases.m, t),
                                           .ferrite = share(phases.f, t),
                                           .bainite = share(phases.b, t),
                                           .pearlite = share(phases.p, t)});
        r.reach.push_back(seyffarth_reach(phases.x, t));
    }
    return r;
}

namespace {

// One property over the sweep. Over the thickness the hardness is drawn from
// a curve of any length on the diagram's own hardness range and values keep
// their sign; elsewhere a curve needs five points and values below 0 are 0.
SeyffarthPropertySeries property_series(std::span<const double> curves, const SeyffarthPropertyScales& scales, int k,
                                        const std::vector<double>& times, bool thickness)
{
    SeyffarthPropertySeries p;
    SeyffarthCurve c;
    const bool diagram_range = thickness && k == 0;
    if (!seyffarth_curve(curves, k, c)) return p;
    if (c.n < seyffarth_curve_last_min && !diagram_range) return p;
    p.drawn = true;
    p.scale = scales.of(k);
    p.low = p.scale.front();
    p.high = p.scale.back();
    if (diagram_range && curves.size() > 6 && curves[6] != curves[5] && std::isfinite(curves[5]) &&
        std::isfinite(curves[6])) {
        p.low = curves[5];
        p.high = curves[6];
    }
    for (double t : times) {
        double u = seyffarth_nan;
        if (c.n >= 0 && !c.y.empty() && t > 0) {
            u = seyffarth_value_at(c.x, c.y, c.n, std::log(t));
            if (u < 0 && !thickness) u = 0;
        }
        if (k >= 1) u = seyffarth_carry_to_scale(u, scales.hv, p.scale);
        p.values.push_back(u);
        p.reach.push_back(seyffarth_reach(c.x, t));
    }
    return p;
}

}   // namespace

SeyffarthPropertySweep seyffarth_property_sweep(const SeyffarthSweepInput& in, const std::string& steel_path,
                                                const std::function<void(int)>& show)
{
    SeyffarthPropertySweep r;
    if (!sweep_cooling(r, in, steel_path, SeyffarthFiles{.property_curves = true}, show)) return r;
    const CurveSet& curves = r.steel.property_curves;
    const SeyffarthPropertyScales scales = seyffarth_property_scales(curves);
    const bool thickness = in.plan.kind == RegimeSweep::thickness;
    for (int k = 0; k < 6; ++k)
        r.properties[static_cast<std::size_t>(k)] = property_series(curves, scales, k, r.t, thickness);
    return r;
}
