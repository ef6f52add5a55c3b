// The results the temperature windows show, one function each: the thermal
// cycle at a point, the cooling rate between two temperatures, the isotherms
// of a section and the cycles of the time-domain schemes. Each takes its
// inputs as arguments, computes on the installed scheme (current_model) and
// returns a plain record with a status that says whether the result was
// reached; it keeps nothing. The windows turn statuses into messages and
// records into pictures.
#pragma once

#include <vector>

#include "model.h"
#include "schemes.h"
#include "solvers.h"

// Told the per cent done as a computation goes (the window's progress
// dialog); null where nothing shows progress.
using ProgressReport = void (*)(int percent);

// ---------------------------------------------------------------------------
// The body

// The extent of the installed scheme's body: its width, and its depth at a
// lateral position.
struct BodyExtent {
    int one_body = 1;
    double ymin = -100, ymax = 100;
    double zmin = 0, zmax = 10000;
};
BodyExtent body_extent_at(double y);

// Whether the installed body's width ends where the metal does: the two
// plates of different width end at their outer edges. Every other scheme's
// width is the range its searches look across, not a side of the metal.
bool width_is_the_metals();

// Where a point (y, z) lies against the body: in the metal, or which of its
// coordinates leaves it (a lateral one only where the width is the metal's).
enum class PointPlace { inside, beside_width, above_surface, below_plate };
PointPlace place_of_point(const BodyExtent& body, double y, double z);

// How the thermal cycle and the cooling rate take a point (y, z): a point
// beside a width that ends where the metal does is refused, for there is no
// metal there to have a temperature; a depth above the body is taken at the
// top face, one below the plate at its lower face (the windows say so), and
// the computation goes on at the face.
struct TakenPoint {
    BodyExtent body;   // the body's extent at y
    PointPlace place = PointPlace::inside;   // where the point asked for lies
    bool taken = true;
    double z = 0;   // the depth to compute at, when taken
};
TakenPoint take_point(double y, double z);

// Whether the installed scheme is the thin plate (no depth: its cycle and
// isotherms lie in the plane z = 0).
bool thin_plate_installed();

// The sources of the schemes are singular points: a cycle shows hotter
// samples at this value.
inline constexpr double cycle_clip_temperature = 2500;

// ---------------------------------------------------------------------------
// Thermal cycle of the quasi-stationary schemes

enum class CycleStatus {
    computed,
    no_field,   // no temperature or speed slot installed: nothing was computed
    speed_not_positive,   // v is zero, negative or not a number
    power_not_positive,   // q is zero, negative or not a number
    beside_width,   // y lies beside a plate's outer edge, outside the metal
    not_finite,   // the field gave a value that is not a finite number
    never_heated,   // the peak stays below T0 + 50
    not_cooled,   // no crossing of T0 + 50 on one side of the peak
    top_beyond_search,   // the field still rises at the rear end of the search: T_peak is the value there
};

// The cycle a point (y, z) goes through: the temperature along the line
// through it parallel to the weld, from the front crossing of T0 + 50 back
// to the rear one, the distance turned into time by the welding speed.
struct ThermalCycle {
    CycleStatus status = CycleStatus::no_field;
    // Where the point asked for lies (take_point): a depth outside the body
    // is taken at its nearest face.
    PointPlace place = PointPlace::inside;
    BodyExtent body;
    double y = 0, z = 0;   // the point computed (z as taken)
    double z_asked = 0;
    double v = 0, q = 0, T0 = 0;
    double x_peak = 0, T_peak = 0;   // the top of the field at the point
    double x_front = 0, x_rear = 0, dx = 0;   // the crossings of T0 + 50 and the sample spacing
    bool thin_plate = false;
    // The samples, the top among them: time in s from the front crossing,
    // temperature in °C capped at cycle_clip_temperature. Empty unless
    // computed.
    std::vector<double> time, temp;
};
ThermalCycle thermal_cycle_at(const PointRecord& point, int steps, ProgressReport progress);

// ---------------------------------------------------------------------------
// Cooling rate at a point

struct PointCooling {
    bool no_field = false;   // no temperature or speed slot installed
    // Where the point asked for lies; one take_point refuses is not computed.
    PointPlace place = PointPlace::inside;
    bool refused = false;
    BodyExtent body;
    double z = 0;   // the depth computed at
    CoolingTime cooling;   // its status says whether the interval was reached
    // When reached: the mean rate (T_from - T_to) v / (x2 - x1), negative
    // while the metal cools, the time, and the top of the field.
    double rate = 0, time = 0;
    double x_peak = 0, T_max = 0;
    // A bound above the relative error of the rate and of the time (the
    // same, as both are the crossings' distance over a known number) from
    // the field's accuracy; +inf where the field's error may hide the
    // slope at a crossing.
    double relative_error = 0;
    bool reached() const { return !no_field && !refused && cooling.reached(); }
};
// The rate at a point is written to a file as well as shown: its crossings
// are narrowed to 1e-9 of their distance apart, a few evaluations more than
// a sweep's 1e-5 takes, so that they leave the rate right to 2e-9 of itself
// and only the field's own accuracy bounds it.
inline constexpr double point_rate_pair_share = 1e-9;
PointCooling cooling_rate_at(const PointRecord& point);

// How far the field's accuracy (FieldAccuracy) may move the mean rate
// between the rear crossings x_from of T_from and x_to of T_to at (y, z),
// behind the top at x_top, as a share of the rate: each crossing moves by
// the field's error there over the field's slope, and the rate by the sum
// of both moves over the crossings' distance. +inf where the slope at a
// crossing cannot be told from the field's error. Two evaluations of the
// field per crossing.
double cooling_rate_relative_error(const CoolingTime& c, double x_top, double y, double z);
// How many significant figures of `value` (1 to 6) are right when it is
// right to `relative_error` of itself: the figures whose half unit the error
// does not exceed; 0 where not even the first is right.
int figures_right(double value, double relative_error);

// ---------------------------------------------------------------------------
// Isotherms of a section

// Where a search that ran to its end stopped: the coordinate searched ("x",
// "y" or "z") and the end of its region (cm). The region's ends are limits
// of the search, not faces of the body: an isotherm that reaches the edge or
// the lower face of a plate is traced there.
struct IsothermSearchEnd {
    const char* coordinate = "x";
    double at = 0;
};

// What a tracer is told and tells besides the curve: a tracer keeps nothing
// of its own between calls, so tracers may run side by side on the point
// workers, each with its own record.
struct IsothermTrace {
    // Told the per cent done as the tracer works; null where nothing shows
    // progress, as on a worker.
    ProgressReport progress = nullptr;
    // The peak temperature of the section, when the isotherm lies above it.
    double peak_temperature = 0;
    // Where the search stopped, when one ran to the end of its region.
    IsothermSearchEnd search_end;
    // The section's top along the weld (find_peak on the section's line),
    // where the caller has it already: it does not depend on the isotherm's
    // temperature, so the isotherms of one section share it. Null: the
    // tracer finds it.
    const Peak* top = nullptr;
};

// Traces the isotherm of temperature T in the section plane at coordinate s
// into a polyline of 2n + 1 points H[0..2n], V[0..2n] (the yz tracer also
// writes index 2n + 1, so both arrays must hold 2n + 2 values; n >= 1).
// xy: H = x, V = y; yz: H = y, V = -z; xz: H = x, V = -z (cm).
// Returns 0 when traced, 1 when the isotherm lies above the peak temperature
// of the section (nothing is written then; the peak is in trace), 2 when a
// search ran to the end of the region it may look in (where, in trace), 3
// when the field gave a value that is not a number. Only a curve traced with
// 0 is one to draw.
using IsothermTracer = int (*)(double T, double s, double* H, double* V, int n, IsothermTrace& trace);
inline constexpr int isotherm_traced = 0;
inline constexpr int isotherm_above_peak = 1;
inline constexpr int isotherm_search_ended = 2;
inline constexpr int isotherm_not_finite = 3;

int trace_isotherm_xy(double T, double s, double* H, double* V, int n, IsothermTrace& trace);
int trace_isotherm_yz(double T, double s, double* H, double* V, int n, IsothermTrace& trace);
int trace_isotherm_xz(double T, double s, double* H, double* V, int n, IsothermTrace& trace);

inline constexpr int isotherm_count = 5;

enum class IsothermSection { xy, yz, xz };
// The section a tracer traces (xy for any other).
IsothermSection section_of(IsothermTracer tracer);

struct IsothermCurve {
    double T = 0;
    int result = isotherm_traced;   // what the tracer returned
    IsothermTrace trace;   // the peak or the search end it told
    int not_reached = 0;   // 1: the section's peak stays below the isotherm
    double peak = 0;   // that peak, °C (when not reached)
    // The polyline, points 0..2 steps (2 steps + 2 values each) when traced,
    // else empty.
    std::vector<double> H, V;
};

enum class IsothermsStatus { computed, speed_not_positive };

struct Isotherms {
    IsothermsStatus status = IsothermsStatus::computed;
    double v = 0;   // the welding speed (speed_not_positive)
    IsothermSection section = IsothermSection::xy;
    // The section coordinate asked for and the one used: the depth is kept
    // within the body (xy), x within the searched length (yz), y within the
    // width (xz); `lo` and `hi` are the limits of that range.
    double s_asked = 0, s = 0, lo = 0, hi = 0;
    bool s_below = false, s_beyond = false;   // s_asked lay below lo / above hi
    int one_body = 1;
    int steps = 0;
    IsothermCurve curves[isotherm_count];
};
// The section an isotherm computation takes for s (the thin plate's at 0),
// with the body's one-body flag; nothing is traced. A window tells where the
// section moved before it computes.
Isotherms isotherm_section_at(IsothermSection section, double s);
// Five isotherms T[0..4] in the section at s (the thin plate's at 0) with
// `steps` stations per side; each curve's own status is in its result.
Isotherms isotherms_in_section(IsothermSection section, const double* T, double s, int steps, ProgressReport progress);

// ---------------------------------------------------------------------------
// Cycles of the time-domain schemes

// The samples a computation could not give, by the reason the scheme gave
// (FieldGap).
struct FieldGapCount {
    int points = 0;
    int counts[5] = {};
    void sample(double T, FieldGap why);
    int missing() const;
};

// A sample as kept: capped at the clip temperature; a value that is not a
// number, or minus infinity, is kept as "not a number", which the extent
// passes over and the curve leaves out.
double kept_cycle_temperature(double T);

// The number of intervals a computation uses: at least 1, never more than
// the arrays can sensibly hold.
int time_cycle_steps(int steps);

struct TimeCycle {
    bool computed = false;   // false: the scheme's slots are missing, nothing was computed
    double y = 0, z = 0;
    double x = 0;   // oscillating: the point's place along the weld
    double start = 0, end = 0;   // t1, t2 / the pulsed time range / start time and 0
    int steps = 0;   // samples 0..steps
    std::vector<double> time, temp;   // steps + 1 values each
    FieldGapCount gaps;
    // The weld would have to be longer than the longest one observed to
    // settle, and the heat the longest misses would show; the cycle is that
    // of the longest.
    bool unsettled_weld = false;
    // Oscillating: no heat reaches the point from t1 to t2, every sample is
    // the initial temperature; the electrode passes the point's place along
    // the weld at the time `passage` (s, as t1 and t2 count).
    bool unheated = false;
    double passage = 0;
    // Pulsed: the stretch ends at its bound behind the source
    // (rear_search_length) and no sample is hotter than the one there: the
    // point still heats where the stretch ends, or no heat has reached it
    // yet, so the top of its cycle lies beyond what is sampled and no sample
    // is that top.
    bool top_beyond_stretch = false;
};

// The oscillating schemes: the temperature at the record's (y, z) and x
// along the weld, sampled from t1 to t2, on a weld that has settled there
// (observe_oscillation).
TimeCycle oscillating_cycle_at(const PointRecord& point, int steps, ProgressReport progress);
// The pulsed schemes: the pulse temperature at the record's (y, z) over the
// range their time window gives, against the time after the source passed;
// at least 51 samples, placed where the cycle changes, with the field's top
// among them.
TimeCycle pulsed_cycle_at(const PointRecord& point, ProgressReport progress);
// The composite scheme: the temperature at the record's lateral distance y
// from its start time down to the passage, 51 samples.
TimeCycle composite_cycle_at(const PointRecord& point, ProgressReport progress);
