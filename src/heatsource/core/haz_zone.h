// The heat-affected zone across the weld, as the profiles of both atlases
// sample it: the band of the body at depth z whose metal the installed
// scheme heats above 700 °C as the source passes, between its two edges, and
// evenly spaced points from one edge to the other.
//
// A point off the weld line reaches its peak behind the source, so the band
// is wider than the 700 °C isotherm in the section through the source: the
// edges are where the peak along the weld (find_peak) falls to 700 °C.
#pragma once

#include <vector>

#include "solvers.h"

inline constexpr double haz_edge_temperature = 700;

enum class HazZoneStatus {
    found,
    no_profile,   // the installed scheme's field is not steady in the frame of the source
    not_heated,   // the peak on the weld line at depth z stays at or below 700 °C
    not_finite,   // the field gave a value that is not a finite number
    top_beyond_search,   // a peak on the way lies beyond the rear end of the search
    beyond_width,   // the band is still that hot where the lateral search ends, off the body's side
};

struct HazZone {
    HazZoneStatus status = HazZoneStatus::not_heated;
    double z = 0;   // the depth the zone lies at (depth_in_body of the one asked for)
    double y1 = 0, y2 = 0;   // the edges, y1 <= 0 <= y2
    // The edge searches towards the body's lower and upper widths: found,
    // or beyond_range where the band is that hot out to the side of the
    // part, whose side is then the edge.
    Crossing low, high;
    double y_beyond = 0;   // top_beyond_search, beyond_width: the lateral place of that peak
    bool found() const { return status == HazZoneStatus::found; }
};

// Whether the installed scheme gives a zone at all: the schemes whose field
// is steady in the frame of the source (1 to 6, 9 and 10).
bool haz_zone_offered();

HazZone find_haz_zone(double z);

// n points (at least 2) from y1 to y2, both edges included.
std::vector<double> haz_points(const HazZone& zone, int n);

// The zone's extremes of a cooling interval: the metal whose peak is just
// the interval's upper temperature lingers longest near it, so the longest
// cooling time across the zone lies where the peak equals that temperature,
// on each side of the weld line, between the evenly spaced points. For each
// side where the peak falls through `upper` within the zone: the place, and
// the cooling time from `upper` to `lower` there (from the top itself,
// which stands at `upper`). A side without such a place (the peak on the
// weld line below `upper`, or `upper` not above the zone's edge
// temperature) gives none.
struct HazPeakLevel {
    double y = 0;
    double time = 0;   // s
};
std::vector<HazPeakLevel> haz_peak_levels(const HazZone& zone, double upper, double lower);
