#include "haz_zone.h"

#include "model.h"

#include <algorithm>

namespace {

bool edge_usable(const Crossing& c)
{
    return c.status == SearchStatus::found || c.status == SearchStatus::beyond_range;
}

}   // namespace

bool HazZone::found() const { return edge_usable(low) && edge_usable(high); }

HazZone find_haz_zone(double z)
{
    HazZone zone;
    zone.z = z;
    if (current_model.prepare != nullptr) current_model.prepare();
    int one_body = 0;
    double y_min = 0, y_max = 0;
    if (current_model.width_range != nullptr) current_model.width_range(one_body, y_min, y_max);
    zone.low = find_half_width(0, z, haz_edge_temperature, y_min);
    zone.high = find_half_width_other_side(0, z, haz_edge_temperature, y_max);
    if (zone.found()) {
        zone.y1 = zone.low.x;
        zone.y2 = zone.high.x;
    }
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
