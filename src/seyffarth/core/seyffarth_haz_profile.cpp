// The profile across the heat-affected zone: the cooling time at evenly
// spaced points between the zone's edges, or a property looked up at it.
#include "seyffarth_results.h"

#include "curve_values.h"
#include "point_workers.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

SeyffarthHazCooling seyffarth_haz_cooling(const PointRecord& point, int n, const std::function<void(int)>& show)
{
    const double z = point.z, T_from = point.T_from, T_to = point.T_to;
    SeyffarthHazCooling p;
    p.zone = find_haz_zone(z);
    if (!p.zone.found()) return p;
    p.y = haz_points(p.zone, n);
    p.t.resize(p.y.size());
    p.cooling.resize(p.y.size());
    compute_points_showing(
        static_cast<int>(p.y.size()),
        [&](int i) {
            const auto k = static_cast<std::size_t>(i);
            p.cooling[k] = cooling_time_at_point(p.y[k], z, T_from, T_to);
            p.t[k] = p.cooling[k].time;
        },
        {}, show);
    for (const HazPeakLevel& level : haz_peak_levels(p.zone, std::max(T_from, T_to), std::min(T_from, T_to)))
        p.level_t.push_back(level.time);
    return p;
}

int seyffarth_haz_range_number(int selector)
{
    // Rm and R02 share one range; the hardness is shown as looked up.
    static constexpr int numbers[7] = {0, 0, 7, 7, 9, 11, 13};
    return selector >= 0 && selector <= 6 ? numbers[selector] : 0;
}

namespace {

// The selector's property at the profile's cooling times, carried onto its
// own range; NaN where a point has no time.
// The property at each time, carried onto its own range; NaN where a
// time is not a number.
std::vector<double> property_at(const SeyffarthHazProfile& r, const std::vector<double>& t)
{
    const CurveSet& curves = r.steel.property_curves;
    std::vector<double> times(t);
    for (double& time : times)
        if (!std::isfinite(time)) time = 0;
    std::vector<double> looked_up;
    lookup_curve_at_times(curves, r.selector - 1, times, looked_up);
    std::vector<double> values(t.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = std::isfinite(t[i]) && i < looked_up.size()
            ? seyffarth_haz_map_value(looked_up[i], curves, seyffarth_haz_range_number(r.selector))
            : seyffarth_nan;
    return values;
}

void look_up_property(SeyffarthHazProfile& r)
{
    SeyffarthCurve curve;
    seyffarth_curve(r.steel.property_curves, r.selector - 1, curve);
    r.values = property_at(r, r.t);
    for (double t : r.t) r.reach.push_back(seyffarth_reach(curve.x, t));
    r.level_values = property_at(r, r.level_t);
}

}   // namespace

SeyffarthHazProfile seyffarth_haz_profile(const PointRecord& point, int n, int selector, const std::string& steel_path,
                                          const std::function<void(int)>& show)
{
    SeyffarthHazProfile r;
    r.selector = selector >= 0 && selector <= 6 ? selector : 0;
    // The point of the dialog: its metal must pass through the interval.
    r.at_point = cooling_time_at_point(point.y, point.z, point.T_from, point.T_to);
    if (!r.at_point.reached()) return r;
    // Across the zone from the upper temperature as the point's procedure
    // took it (raised when the interval's ends are equal).
    PointRecord across = point;
    across.T_from = r.at_point.T_from;
    static_cast<SeyffarthHazCooling&>(r) = seyffarth_haz_cooling(across, n, show);
    if (!r.zone.found()) {
        r.status = SeyffarthStatus::no_zone;
        return r;
    }
    bool any = false;
    for (const CoolingTime& c : r.cooling) any = any || c.reached();
    if (!any) {
        r.status = SeyffarthStatus::no_point;
        return r;
    }
    r.steel = seyffarth_steel_data(steel_path, SeyffarthFiles{.property_curves = true});
    r.status = seyffarth_files_status(r.steel, {});
    if (r.status != SeyffarthStatus::reached) return r;
    if (r.selector == 0) {
        r.values = r.t;
        r.level_values = r.level_t;
        return r;
    }
    look_up_property(r);
    if (!r.steel.property_read.ok) r.status = SeyffarthStatus::curves_unread;
    return r;
}
