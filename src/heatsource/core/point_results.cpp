// The body a point lies in, and the cooling rate between two temperatures
// at a point.
#include "temperature_results.h"

#include <algorithm>
#include <cmath>
#include <limits>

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
    r.relative_error = cooling_rate_relative_error(c, top.x, y, r.z);
    return r;
}

namespace {

// How far the field's accuracy may move the crossing x of `target`, which
// lies behind the top at x_top: the field's error there over a bound below
// its slope; +inf where none can be told.
//
// The window [x - h, x + h] is a sixteenth of the crossings' distance wide
// on each side, and no wider than half the way to the top, so that it stays
// on the rising flank. At its ends the true field lies within the error of
// what the sum gives, so R, the smaller rise of the true field from the
// target to either end, is a sure bound below it. Where R exceeds the error
// at the crossing, the true field is past the target at both ends: the
// crossing moves by less than h, whatever the field does between. Within
// that, the move is the error over the slope where the crossing moves to,
// and the mean slope R/h of the flatter half, halved, bounds that slope:
// near the top the slope falls about linearly to 0 at the top, at least 2h
// away, so over a move of at most h it keeps half its value at x, while
// the half towards the top has a mean of at most that value; away from the
// top a sixteenth of the crossings' distance is too short for the slope of
// the flank to halve.
double crossing_move(double x, double target, double x_top, double width, double y, double z, double T0)
{
    const double h = std::min(width / 16, 0.5 * (x_top - x));
    if (!(h > 0)) return std::numeric_limits<double>::infinity();
    auto error_at = [T0](double T) { return rise_bound_of_value(T, T0) - std::max(T - T0, 0.0); };
    const double ahead = current_model.temperature(x + h, y, z);
    const double behind = current_model.temperature(x - h, y, z);
    const double R = std::min(ahead - error_at(ahead) - target, target - behind - error_at(behind));
    const double error = error_at(target);
    if (!(R > error)) return std::numeric_limits<double>::infinity();
    return std::min(h, 2 * error * h / R);
}

}   // namespace

double cooling_rate_relative_error(const CoolingTime& c, double x_top, double y, double z)
{
    const double width = std::fabs(c.x_to - c.x_from);
    const double T0 = current_model.initial_temperature ? current_model.initial_temperature() : 0.0;
    const double moves = crossing_move(c.x_from, c.T_from, x_top, width, y, z, T0) +
        crossing_move(c.x_to, c.T_to, x_top, width, y, z, T0);
    // The crossings themselves are narrowed to pair_share of their distance.
    const double bound = moves / width + 2 * point_rate_pair_share;
    return std::isnan(bound) ? std::numeric_limits<double>::infinity() : bound;
}

int figures_right(double value, double relative_error)
{
    if (!std::isfinite(value) || value == 0 || !(relative_error < 1)) return 0;
    const double error = relative_error * std::fabs(value);
    const double leading = std::floor(std::log10(std::fabs(value)));
    int figures = 0;
    while (figures < 6 && error <= 0.5 * std::pow(10.0, leading - figures)) ++figures;
    return figures;
}
