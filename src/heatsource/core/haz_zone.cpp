#include "haz_zone.h"

#include "model.h"
#include "schemes.h"
#include "temperature_results.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The peak along the weld at (y, z) less 700 °C, as the edge searches see it.
// A peak that lies beyond the rear end of the search and is not seen to
// reach 700 °C leaves the edge unknown: the search is stopped there with a
// value that is not a number, and the place is kept.
struct PeakAbove {
    double z = 0;
    bool beyond = false;
    double y_beyond = 0;
    double operator()(double y)
    {
        const Peak p = find_peak(y, z);
        if (p.beyond_search && !(p.T >= haz_edge_temperature)) {
            beyond = true;
            y_beyond = y;
            return std::numeric_limits<double>::quiet_NaN();
        }
        return p.T - haz_edge_temperature;
    }
};

// The edge of the band from the weld line (where the peak is f0 above
// 700 °C) towards bound. Each probe costs a whole peak search, so the search
// starts from a place inside the band, `start`, and doubles its distance
// until the peak falls to 700 °C or the probe stands at the side of the
// part; the edge lies between the last place hot and the first one cold.
Crossing band_edge(PeakAbove& peak_above, double f0, double start, double bound)
{
    if (bound == 0) return Crossing{0, SearchStatus::beyond_range};
    const std::function<double(double)> f = [&](double y) { return peak_above(y); };
    double h = 0, fh = f0;
    double y = std::copysign(std::min(std::fabs(start), std::fabs(bound)), bound);
    for (;;) {
        const double fy = f(y);
        if (std::isnan(fy)) return Crossing{y, SearchStatus::not_a_number};
        if (!(fy > 0)) return find_crossing_between(f, h, fh, y, fy);
        if (y == bound) return Crossing{bound, SearchStatus::beyond_range};
        h = y;
        fh = fy;
        y = std::fabs(2 * y) < std::fabs(bound) ? 2 * y : bound;
    }
}

// Where the walk of one side starts: the 700 °C isotherm of the section
// through the source, which lies inside the band (every point's peak is at
// least its temperature there), or a millimetre out where the section is
// colder than 700 °C on the weld line.
double walk_start(const Crossing& section, double bound)
{
    if (section.status == SearchStatus::found && section.x != 0) return section.x;
    if (section.status == SearchStatus::beyond_range) return bound;
    return std::copysign(std::min(0.1, std::fabs(bound)), bound);
}

}   // namespace

bool haz_zone_offered()
{
    return current_model.temperature != nullptr && scheme_family(installed_scheme()) == SchemeFamily::quasi_stationary;
}

HazZone find_haz_zone(double z)
{
    z = depth_in_body(z);
    HazZone zone;
    zone.z = z;
    if (!haz_zone_offered()) {
        zone.status = HazZoneStatus::no_profile;
        return zone;
    }
    if (current_model.prepare != nullptr) current_model.prepare();
    int one_body = 0;
    double y_min = 0, y_max = 0;
    if (current_model.width_range != nullptr) current_model.width_range(one_body, y_min, y_max);
    const Crossing low_section = find_half_width(0, z, haz_edge_temperature, y_min);
    const Crossing high_section = find_half_width(0, z, haz_edge_temperature, y_max);

    PeakAbove peak_above{z};
    // The weld line's peak: at least the section's temperature there, which
    // is all the walks need where that is above 700 °C (on the weld line at
    // the surface it is the source's own singular point).
    double f0 = current_model.temperature(0, 0, z) - haz_edge_temperature;
    if (!(f0 > 0)) f0 = peak_above(0);
    if (std::isnan(f0)) {
        zone.status = peak_above.beyond ? HazZoneStatus::top_beyond_search : HazZoneStatus::not_finite;
        zone.y_beyond = peak_above.y_beyond;
        return zone;
    }
    if (!(f0 > 0)) {
        zone.low = zone.high = Crossing{0, SearchStatus::too_cold};
        zone.status = HazZoneStatus::not_heated;
        return zone;
    }
    zone.low = band_edge(peak_above, f0, walk_start(low_section, y_min), y_min);
    zone.high = band_edge(peak_above, f0, walk_start(high_section, y_max), y_max);
    if (zone.low.status == SearchStatus::not_a_number || zone.high.status == SearchStatus::not_a_number) {
        zone.status = peak_above.beyond ? HazZoneStatus::top_beyond_search : HazZoneStatus::not_finite;
        zone.y_beyond = peak_above.y_beyond;
        return zone;
    }
    if (!width_is_the_metals()) {
        for (const Crossing* edge : {&zone.low, &zone.high}) {
            if (edge->status != SearchStatus::beyond_range) continue;
            zone.status = HazZoneStatus::beyond_width;
            zone.y_beyond = edge->x;
            return zone;
        }
    }
    zone.y1 = zone.low.x;
    zone.y2 = zone.high.x;
    zone.status = HazZoneStatus::found;
    return zone;
}

std::vector<double> haz_points(const HazZone& zone, int n)
{
    n = std::max(n, 2);
    std::vector<double> ys(static_cast<std::size_t>(n));
    const double dy = (zone.y2 - zone.y1) / (n - 1);
    for (int i = 0; i < n; ++i) ys[static_cast<std::size_t>(i)] = zone.y1 + i * dy;
    return ys;
}

std::vector<HazPeakLevel> haz_peak_levels(const HazZone& zone, double upper, double lower)
{
    std::vector<HazPeakLevel> levels;
    if (!zone.found() || !(upper > haz_edge_temperature) || !(upper > lower)) return levels;
    const double v = current_model.velocity != nullptr ? current_model.velocity() : 0.0;
    if (!(v > 0)) return levels;
    const double z = zone.z;
    const std::function<double(double)> above = [&](double y) { return find_peak(y, z).T - upper; };
    const double f0 = above(0);
    if (!(f0 > 0)) return levels;
    for (const double edge : {zone.y1, zone.y2}) {
        if (edge == 0) continue;
        const double f_edge = above(edge);
        if (!(f_edge < 0)) continue;
        const Crossing c = find_crossing_between(above, 0, f0, edge, f_edge, 1e-7 * (1 + std::fabs(edge)));
        if (!c.found()) continue;
        // The top there is `upper` to the search's width: the metal cools
        // from its top.
        const Peak top = find_peak(c.x, z);
        const Crossing to = find_rear_crossing(c.x, z, top.x, lower);
        if (top.beyond_search || !to.found()) continue;
        levels.push_back(HazPeakLevel{c.x, std::fabs(to.x - top.x) / v});
    }
    return levels;
}
