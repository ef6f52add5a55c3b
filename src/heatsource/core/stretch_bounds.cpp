// Bounds above a field's rise over a stretch of the weld from its ends.
#include "stretch_bounds.h"

#include <cmath>
#include <limits>

namespace {

constexpr double unbounded = std::numeric_limits<double>::infinity();

// The rises at the ends are bounds, so at least 0; a NaN bounds nothing.
bool usable(double xa, double ra, double xb, double rb) { return xa < xb && ra >= 0 && rb >= 0 && !(xa < 0 && xb > 0); }

}   // namespace

double point_sources_rise_bound(double xa, double ra, double xb, double rb, double k, double r_min)
{
    if (!usable(xa, ra, xb, rb) || !(k >= 0) || !(r_min >= 0)) return unbounded;
    if (xa >= 0) return ra;
    if (!(ra > 0)) return 0.0;
    const double far = std::hypot(xa, r_min);
    return crossing_bound(xa, ra, xb, rb, k, [&](double x) { return far / std::hypot(x, r_min); });
}

double line_sources_rise_bound(double xa, double ra, double xb, double rb, double b, double m, double r_min)
{
    if (!usable(xa, ra, xb, rb) || !(b >= 0) || !(m >= b) || !(r_min >= 0)) return unbounded;
    if (xa >= 0) return ra;
    if (!(ra > 0)) return 0.0;
    const double far = std::hypot(xa, r_min);
    return crossing_bound(xa, ra, xb, rb, b, [&](double x) {
        return std::exp((m - b) * (x - xa)) * std::sqrt(far / std::hypot(x, r_min));
    });
}
