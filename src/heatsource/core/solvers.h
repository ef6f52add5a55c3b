// The solvers on `current_model.temperature`: the peak position at a point,
// the crossings of a temperature along and across the weld and into the
// body, and the cooling time and rate between two temperatures.
#pragma once

#include <functional>

// How far behind the source the searches along the weld go (cm): the rear
// crossings and the peak.
inline constexpr double rear_search_length = 8000;

// The depth a point is computed at. Every body's top face is z = 0, and a
// depth above it (z < 0, which the point dialogs hand on) has no metal of its
// own: it is taken at the top face, where the metal nearest it is. Each
// function below that takes a point's depth takes it through this rule, so
// that every result at a point above the surface is the top face's; a
// scheme's own field at z < 0 would be its mirror image at +|z|.
inline double depth_in_body(double z) { return z > 0 || z != z ? z : 0.0; }

double find_peak_position(double y, double z);   // in [-100, 100]

// The top of the field along the weld at (y, z): the peak search's last
// bracket refined until the temperature is known to 0.001 °C. Every peak a
// window judges by or shows is this one; find_peak_position alone stops a
// few per cent short of it, or far from it where its samples happen to look
// flat.
//
// The search follows the field as far back as its top lies, out to the rear
// end of the crossing searches (8000 cm behind the source), and where the
// field has more than one top along the weld (a distributed source, heat
// arriving both soon and late) it gives the highest. A field still rising
// at that end, and hotter there than every top found before it, has no top
// the program can find: the peak is then marked beyond_search and T is the
// value at that end, a bound below the top that no window may show as the
// peak. A field that turns within the last centimetre has its top there.
// A field whose rise above the initial temperature stays below the sixth
// significant digit of it over the whole search, and is known to stay
// below it behind the search too (installed_rise_bound_behind), is never
// heated: not beyond_search, T the hottest value seen. The search stops judging the
// field flat on its rise above the initial temperature, never on the
// temperature itself.
struct Peak {
    double x = 0;   // cm, along the weld
    double T = 0;   // °C
    bool beyond_search = false;
};
Peak find_peak(double y, double z);
// find_peak with the scan for other tops over the whole length searched,
// whatever the scheme's field: find_peak skips that scan where the field
// has a single top along the weld (installed_field_has_one_top_along_weld)
// or proves its top from bounds over stretches of the weld
// (installed_rise_bound_on_stretch), and this is what it is held against.
Peak find_peak_scanning_whole_length(double y, double z);

// What a crossing search found. A search that ends without a crossing still
// gives the place where it stopped in `x` (the hot end, or the far end of its
// range), but that place is a bound, not a result: callers look at `status`.
enum class SearchStatus {
    found,   // x lies where the temperature passes the target
    too_cold,   // already below the target at the hot end: x is the hot end
    beyond_range,   // still at or above the target at the far end: x is that end
    not_a_number,   // the field gave a value that is not a number on the way
};

struct Crossing {
    double x = 0;
    SearchStatus status = SearchStatus::found;
    bool found() const { return status == SearchStatus::found; }
};

// Behind the peak towards x = -8000, ahead of it towards x = 1000.
Crossing find_rear_crossing(double y, double z, double x_peak, double target);
Crossing find_front_crossing(double y, double z, double x_peak, double target);
// Across the weld from y = 0 towards bound (either sign); the other-side
// search gives the distance |y| and counts a hot end within 0.001 °C of the
// target as too cold.
Crossing find_half_width(double x, double z, double target, double bound);
Crossing find_half_width_other_side(double x, double z, double target, double bound);
// Into the body from z = 0 towards bound.
Crossing find_depth(double x, double y, double target, double bound);

// The crossing of any f of one coordinate between a hot end h (fh = f(h) >
// 0) and a cold end c (fc = f(c) <= 0), by the method of the searches above,
// until the bracket is `width` wide, or by default within 1e-3 of the
// crossing's distance from the coordinate's zero (and no wider than 0.0001;
// h lies on the zero's side of the crossing): found, or not_a_number where f
// gave a value that is not a number on the way.
Crossing find_crossing_between(const std::function<double(double)>& f, double h, double fh, double c, double fc,
                               double width = 0);

// The cooling time between T_from and T_to behind the peak at (y, z), and
// why there is none when there is none.
enum class CoolingStatus {
    reached,   // time (and rate) hold what the field gives
    speed_not_positive,   // a welding speed that is zero, negative or not a number
    power_not_positive,   // a power that is zero, negative or not a number
    not_finite,   // the field (or the time made from it) is not a finite number
    peak_below,   // the peak at the point stays below the interval
    peak_beyond_search,   // the field still rises at the rear end of the search, below the interval
    not_cooled,   // no cooling to `not_cooled_to` within the rear search
    interval_unresolved,   // both temperatures are passed at one place of the search
};

struct CoolingTime {
    CoolingStatus status = CoolingStatus::not_finite;
    double v = 0;   // welding speed
    double q = 0;   // source power
    // The top at a point that stays below the interval (peak_below), as
    // find_peak gives it; at a point that reaches it, the search stops at
    // the first place it finds at least as hot as the interval, and these
    // hold that hot point, which the crossings are searched behind; where
    // the field still rises at the rear end of the search
    // (peak_beyond_search), the value there.
    double x_peak = 0;
    double t_max = 0;
    double T_from = 0;   // the interval searched: T_from is raised by 1 % when
    double T_to = 0;   // it equals T_to, so that the interval has a width
    double x_from = 0;   // rear crossings of T_from and T_to (when reached)
    double x_to = 0;
    double not_cooled_to = 0;   // not_cooled: the temperature the point never cools to
    double time = 0;   // |x_to - x_from| / v in s; not a number unless reached
    bool reached() const { return status == CoolingStatus::reached; }
};
// Each of the two crossings is narrowed to a bracket `pair_share` of their
// distance apart (cooling_pair_share unless told), so that the time, the
// crossings' distance, is right to 2·pair_share of itself.
inline constexpr double cooling_pair_share = 1e-5;
CoolingTime cooling_time_at_point(double y, double z, double T_from, double T_to,
                                  double pair_share = cooling_pair_share);

// The same with the mean cooling rate (T_from - T_to) / time in °C/s,
// positive while the metal cools from T_from to T_to; not a number unless
// reached.
struct CoolingRate : CoolingTime {
    double rate = 0;
};
CoolingRate cooling_rate_at_point(double y, double z, double T_from, double T_to,
                                  double pair_share = cooling_pair_share);
