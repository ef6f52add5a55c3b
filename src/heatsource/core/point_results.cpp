// The body a point lies in, and the cooling rate between two temperatures
// at a point.
#include "temperature_results.h"

BodyExtent body_extent_at(double y)
{
    BodyExtent b;
    if (current_model.width_range) current_model.width_range(b.one_body, b.ymin, b.ymax);
    if (current_model.depth_range) current_model.depth_range(y, b.zmin, b.zmax);
    return b;
}

bool width_is_the_metals() { return installed_scheme() == 4; }

PointPlace place_of_point(const BodyExtent& body, double y, double z)
{
    // Beside the range the searches look across, the metal goes on.
    if (width_is_the_metals() && (y < body.ymin || y > body.ymax)) return PointPlace::beside_width;
    if (z < body.zmin) return PointPlace::above_surface;
    if (z > body.zmax) return PointPlace::below_plate;
    return PointPlace::inside;
}

TakenPoint take_point(double y, double z)
{
    TakenPoint p;
    p.body = body_extent_at(y);
    p.z = z;
    p.place = place_of_point(p.body, y, z);
    switch (p.place) {
    case PointPlace::inside: break;
    case PointPlace::beside_width: p.taken = false; break;
    case PointPlace::above_surface: p.z = depth_in_body(z); break;
    case PointPlace::below_plate: p.z = p.body.zmax; break;
    }
    return p;
}

bool thin_plate_installed() { return installed_scheme() == 1; }

PointCooling cooling_rate_at(const PointRecord& point)
{
    const double y = point.y;
    PointCooling r;
    if (!current_model.temperature || !current_model.velocity) {
        r.no_field = true;
        return r;
    }
    // The cooling time of a point outside the metal would be the field's
    // value where there is no metal: a depth outside the body is taken at
    // its nearest face, as the thermal cycle takes it.
    const TakenPoint p = take_point(y, point.z);
    r.body = p.body;
    r.place = p.place;
    r.refused = !p.taken;
    r.z = p.z;
    if (r.refused) return r;
    r.cooling = cooling_time_at_point(y, r.z, point.T_from, point.T_to, point_rate_pair_share);
    if (!r.cooling.reached()) return r;
    const CoolingTime& c = r.cooling;
    // Signed as the window has always shown it: negative while the metal
    // cools, the sign of (T_from - T_to) / (x2 - x1) for an upside-down
    // interval. The procedure guarantees x1 != x2.
    r.rate = (c.T_from - c.T_to) * c.v / (c.x_to - c.x_from);
    r.time = c.time;
    // The cooling time stops its peak search once the interval is reached;
    // the top is searched for itself.
    const Peak top = find_peak(y, r.z);
    r.x_peak = top.x;
    r.T_max = top.T;
    return r;
}
