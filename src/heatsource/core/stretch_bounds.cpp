// Bounds above a field's rise over a stretch of the weld from its ends.
#include "stretch_bounds.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "smooth_integral.h"

namespace {

constexpr double unbounded = std::numeric_limits<double>::infinity();

// The rises at the ends are bounds, so at least 0; a NaN bounds nothing.
bool usable(double xa, double ra, double xb, double rb) { return xa < xb && ra >= 0 && rb >= 0 && !(xa < 0 && xb > 0); }

// Bounds above r²/R³ and r²/R⁴ over the parts of a stretch behind the
// cross-section, R = √(X² + r²), r >= r_min, |X| >= |xb|.
struct PartShape {
    double over_R3, over_R4;
};

PartShape part_shape(double xb, double r_min)
{
    const double least_R = std::hypot(xb, r_min), X = std::fabs(xb);
    const double widest = 2.0 / (3.0 * std::sqrt(3.0));
    return {std::min(1.0 / least_R, X > 0 ? widest / X : unbounded),
            std::min(1.0 / (least_R * least_R), X > 0 ? 0.25 / (X * X) : unbounded)};
}

// The schemes take a part, or the line of parts, nearer the point than
// smooth_integral::line_floor (1e-5 cm, scheme 4's r_min too) at that
// distance, where the field itself is infinite: only within the floor of the
// cross-section, as the distance is at least |x|. A part held there still
// grows going forward and falls going back as crossing_bound takes it (its
// distance changes no faster than x, and x + R still grows), but its
// logarithm turns down at the floor's edge by more than any second
// derivative allows: at a point on the source's line the field 1e-5 cm
// behind the source stood 4 % above the chord's bound. A stretch reaching
// within the floor takes the crossing bound alone.
bool reaches_floor(double xb) { return xb > -smooth_integral::line_floor; }

}   // namespace

double curvature_bound(double ra, double rb, double h, double C)
{
    if (!(ra >= 0 && rb >= 0 && h >= 0 && C >= 0)) return unbounded;
    if (!(ra > 0 && rb > 0)) {
        // A part that is 0 at an end is 0 everywhere on the stretch, as
        // the parts' logarithms are bounded there.
        return std::isfinite(C * h * h) ? 0.0 : unbounded;
    }
    const double A = std::log(ra), B = std::log(rb), K = 0.5 * C * h * h;
    if (!std::isfinite(K)) return unbounded;
    double theta = K > 0 ? 0.5 + (B - A) / (2.0 * K) : (B > A ? 1.0 : 0.0);
    theta = std::clamp(theta, 0.0, 1.0);
    return std::exp((1.0 - theta) * A + theta * B + K * theta * (1.0 - theta));
}

double point_sources_rise_bound(double xa, double ra, double xb, double rb, double k, double r_min)
{
    if (!usable(xa, ra, xb, rb) || !(k >= 0) || !(r_min >= 0)) return unbounded;
    if (xa >= 0) return ra;
    if (!(ra > 0)) return 0.0;
    const double far = std::hypot(xa, r_min);
    const double first = crossing_bound(xa, ra, xb, rb, k, [&](double x) { return far / std::hypot(x, r_min); });
    if (reaches_floor(xb)) return first;
    const PartShape shape = part_shape(xb, r_min);
    return std::min(first, curvature_bound(ra, rb, xb - xa, k * shape.over_R3 + shape.over_R4));
}

double line_sources_rise_bound(double xa, double ra, double xb, double rb, double b, double m, double r_min)
{
    if (!usable(xa, ra, xb, rb) || !(b >= 0) || !(m >= b) || !(r_min >= 0)) return unbounded;
    if (xa >= 0) return ra;
    if (!(ra > 0)) return 0.0;
    const double far = std::hypot(xa, r_min);
    const double first = crossing_bound(xa, ra, xb, rb, b, [&](double x) {
        return std::exp((m - b) * (x - xa)) * std::sqrt(far / std::hypot(x, r_min));
    });
    if (reaches_floor(xb)) return first;
    const PartShape shape = part_shape(xb, r_min);
    return std::min(first, curvature_bound(ra, rb, xb - xa, m * shape.over_R3 + 0.5 * shape.over_R4));
}
