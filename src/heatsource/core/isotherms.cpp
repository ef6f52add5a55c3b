// The isotherms of a section and the three section tracers: each tracer
// turns one isotherm temperature into a closed (xy) or open (yz, xz)
// polyline of its section, with the solvers on the current model; it tells
// its progress, and why an isotherm has no curve, through the record it is
// handed.
#include "solvers.h"
#include "temperature_results.h"

#include <algorithm>
#include <cmath>

namespace {

// Tells the progress, where someone listens.
void advance(const IsothermTrace& trace, int percent)
{
    if (trace.progress) trace.progress(percent);
}

// Progress of station i of `count`: the completed fraction in per cent,
// computed in floating point and truncated toward zero.
int station_progress(int i, int count) { return static_cast<int>(static_cast<double>(i - 1) / count * 100.0); }

// How far a depth search may look: the body's own depth at lateral y, and
// never further than `limit`. A plate's isotherm cannot reach below the
// plate; reaching its lower face is a result, reaching `limit` is not.
struct DepthBound {
    double z = 0;
    bool body_face = false;
};
DepthBound depth_bound(double y, double limit)
{
    DepthBound b{limit, false};
    if (current_model.depth_range) {
        double zmin = 0, zm = limit;
        current_model.depth_range(y, zmin, zm);
        if (std::isfinite(zm) && zm > 0 && zm <= limit) b = DepthBound{zm, true};
    }
    return b;
}

// What a search means for the curve: isotherm_traced when its place is one
// (a crossing, or a width or depth of nothing at a station the isotherm does
// not reach), otherwise the tracer's result. `limit_is_face` says that the
// end of the search is a face of the body, where the isotherm may stop.
int judge(const Crossing& c, IsothermTrace& trace, const char* coordinate, bool limit_is_face = false)
{
    switch (c.status) {
    case SearchStatus::found:
    case SearchStatus::too_cold: return isotherm_traced;
    case SearchStatus::not_a_number: return isotherm_not_finite;
    case SearchStatus::beyond_range:
        if (limit_is_face) return isotherm_traced;
        trace.search_end = IsothermSearchEnd{coordinate, c.x};
        return isotherm_search_ended;
    }
    return isotherm_not_finite;
}

// Whether the section's peak reaches the isotherm: an isotherm above it is
// not in the section at all, and no search may stand in for its curve.
int judge_peak(double T_peak, double T, IsothermTrace& trace)
{
    if (std::isnan(T_peak)) return isotherm_not_finite;
    if (T_peak >= T) return isotherm_traced;
    trace.peak_temperature = T_peak;
    return isotherm_above_peak;
}

// The same for the top along the weld: a field still rising where the
// search ends has no known top, and an isotherm hotter than its value there
// is not known to lie above it: the search ended.
int judge_peak(const Peak& top, double T, IsothermTrace& trace)
{
    if (top.beyond_search && !(top.T >= T)) {
        trace.search_end = IsothermSearchEnd{"x", top.x};
        return isotherm_search_ended;
    }
    return judge_peak(top.T, T, trace);
}

}   // namespace

int trace_isotherm_xy(double T, double s, double* H, double* V, int n, IsothermTrace& trace)
{
    if (n < 1 || !current_model.temperature) return isotherm_above_peak;
    const Peak top = trace.top != nullptr ? *trace.top : find_peak(0, s);
    advance(trace, 5);
    if (const int r = judge_peak(top, T, trace); r != isotherm_traced) return r;
    const double x_peak = top.x;
    const Crossing front = find_front_crossing(0, s, x_peak, T);
    advance(trace, 10);
    const Crossing rear = find_rear_crossing(0, s, x_peak, T);
    advance(trace, 20);
    for (const Crossing* c : {&front, &rear})
        if (const int r = judge(*c, trace, "x"); r != isotherm_traced) return r;
    const double x_front = front.x;
    const double x_rear = rear.x;

    const double step = (x_rear - x_front) / n;
    H[0] = x_front;
    V[0] = 0;
    H[2 * n] = x_front;
    V[2 * n] = 0;
    H[n] = x_rear;
    V[n] = 0;

    int one_body = 1;
    double y_lo = -100, y_up = 100;
    if (current_model.width_range) current_model.width_range(one_body, y_lo, y_up);
    // A body's width is a limit of the search; two plates end at their edges.
    const bool edges = one_body == 0;

    double x = x_front;
    for (int i = 1; i <= n - 1; ++i) {
        x += step;
        H[i] = x;
        const Crossing lower = find_half_width(x, s, T, y_lo);
        if (const int r = judge(lower, trace, "y", edges); r != isotherm_traced) return r;
        V[i] = lower.x;
        advance(trace, station_progress(i, n));
        H[2 * n - i] = x;
        if (one_body == 1) {
            V[2 * n - i] = -V[i];
        } else {
            const Crossing upper = find_half_width_other_side(x, s, T, y_up);
            if (const int r = judge(upper, trace, "y", edges); r != isotherm_traced) return r;
            V[2 * n - i] = upper.x;
        }
    }
    return isotherm_traced;
}

int trace_isotherm_xz(double T, double s, double* H, double* V, int n, IsothermTrace& trace)
{
    if (n < 1 || !current_model.temperature) return isotherm_above_peak;
    advance(trace, 5);
    const Peak top = trace.top != nullptr ? *trace.top : find_peak(s, 0);
    if (const int r = judge_peak(top, T, trace); r != isotherm_traced) return r;
    const double x_peak = top.x;
    const Crossing front = find_front_crossing(s, 0, x_peak, T);
    advance(trace, 10);
    const Crossing rear = find_rear_crossing(s, 0, x_peak, T);
    advance(trace, 20);
    for (const Crossing* c : {&front, &rear})
        if (const int r = judge(*c, trace, "x"); r != isotherm_traced) return r;
    const double x_front = front.x;
    const double x_rear = rear.x;

    const double step = (x_rear - x_front) / (2 * n);
    H[0] = x_front;
    V[0] = 0;
    H[2 * n] = x_rear;
    V[2 * n] = 0;

    int one_body = 1;
    double y_lo = -100, y_up = 100;
    if (current_model.width_range) current_model.width_range(one_body, y_lo, y_up);
    // Depths are searched into the body (z >= 0) and stored negative, so the
    // curve lies below the surface line of the plot.
    const DepthBound bound = depth_bound(s, std::fabs(y_lo));

    double x = x_front;
    for (int i = 1; i <= 2 * n - 1; ++i) {
        x += step;
        H[i] = x;
        const Crossing depth = find_depth(x, s, T, bound.z);
        if (const int r = judge(depth, trace, "z", bound.body_face); r != isotherm_traced) return r;
        V[i] = -depth.x;
        advance(trace, station_progress(i, 2 * n));
    }
    return isotherm_traced;
}

int trace_isotherm_yz(double T, double s, double* H, double* V, int n, IsothermTrace& trace)
{
    if (n < 1 || !current_model.temperature) return isotherm_above_peak;
    // The section is hottest on the weld line at the surface.
    if (const int r = judge_peak(current_model.temperature(s, 0, 0), T, trace); r != isotherm_traced) return r;
    const Crossing width = find_half_width(s, 0, T, -100);
    if (const int r = judge(width, trace, "y"); r != isotherm_traced) return r;
    const double w = width.x;
    const double step = w / n;
    double y = w - step;
    const DepthBound bound = depth_bound(0, 10);

    H[0] = w;
    V[0] = 0;
    for (int i = 1; i <= n; ++i) {
        H[i] = y;
        const Crossing depth = find_depth(s, y, T, bound.z);
        if (const int r = judge(depth, trace, "z", bound.body_face); r != isotherm_traced) return r;
        V[i] = -depth.x;
        advance(trace, station_progress(i, n));
        H[2 * n - i] = -y;
        V[2 * n - i] = V[i];
        y -= step;
    }
    H[0] = w;
    V[0] = 0;
    H[2 * n] = -w;
    V[2 * n] = 0;
    H[2 * n + 1] = -w;
    V[2 * n + 1] = 0;
    return isotherm_traced;
}

IsothermSection section_of(IsothermTracer tracer)
{
    if (tracer == trace_isotherm_yz) return IsothermSection::yz;
    if (tracer == trace_isotherm_xz) return IsothermSection::xz;
    return IsothermSection::xy;
}

namespace {

IsothermTracer tracer_of(IsothermSection section)
{
    switch (section) {
    case IsothermSection::xy: return trace_isotherm_xy;
    case IsothermSection::yz: return trace_isotherm_yz;
    case IsothermSection::xz: return trace_isotherm_xz;
    }
    return trace_isotherm_xy;
}

// Along the weld the solvers look from 8000 cm behind the source to 1000 cm
// ahead of it; a transverse section outside that length has nothing to show.
constexpr double length_behind = -8000;
constexpr double length_ahead = 1000;

// The section coordinate, kept within the extent of its own section: the
// depth of the body for xy (a depth above the surface is taken at the
// surface without a word), the searched length for yz, the width for xz.
void place_section(Isotherms& r, double s)
{
    r.s_asked = s;
    if (r.section == IsothermSection::xy) {
        r.lo = 0;
        r.hi = 10000;
        if (current_model.depth_range) current_model.depth_range(0, r.lo, r.hi);
        if (s < r.lo) s = r.lo;
        if (s > r.hi) {
            r.s_beyond = true;
            s = r.hi;
        }
        r.s = s;
        return;
    }
    r.lo = length_behind;
    r.hi = length_ahead;
    if (r.section == IsothermSection::xz) {
        int one_body = 1;
        r.lo = -100;
        r.hi = 100;
        if (current_model.width_range) current_model.width_range(one_body, r.lo, r.hi);
    }
    r.s_below = s < r.lo;
    r.s_beyond = s > r.hi;
    r.s = std::clamp(s, r.lo, r.hi);
}

}   // namespace

Isotherms isotherm_section_at(IsothermSection section, double s)
{
    Isotherms r;
    double ymin = -100, ymax = 100;
    if (current_model.width_range) current_model.width_range(r.one_body, ymin, ymax);
    r.section = section;
    place_section(r, thin_plate_installed() ? 0 : s);
    return r;
}

Isotherms isotherms_in_section(IsothermSection section, const double* T, double s, int steps, ProgressReport progress)
{
    Isotherms r = isotherm_section_at(section, s);
    const int n = std::clamp(steps, 1, 10000);
    if (current_model.prepare) current_model.prepare();
    // The field of a source that stands still or runs backwards is not the
    // one the searches expect: every isotherm would end at a search limit.
    if (current_model.velocity) {
        r.v = current_model.velocity();
        if (!(std::isfinite(r.v) && r.v > 0)) {
            r.status = IsothermsStatus::speed_not_positive;
            return r;
        }
    }
    r.steps = n;

    const IsothermTracer tracer = tracer_of(section);
    // The top along the weld of the xy and xz sections, found once for all
    // the isotherms: find_peak depends on the section's line and the field
    // alone, and nothing changes either between the isotherms.
    Peak top;
    const bool along_weld = current_model.temperature && section != IsothermSection::yz;
    if (along_weld) top = section == IsothermSection::xy ? find_peak(0, r.s) : find_peak(r.s, 0);
    for (int i = 0; i < isotherm_count; ++i) {
        IsothermCurve& c = r.curves[i];
        c.T = T[i];
        std::vector<double> H(2 * n + 2, 0.0), V(2 * n + 2, 0.0);
        c.trace.progress = progress;
        if (along_weld) c.trace.top = &top;
        c.result = current_model.temperature ? tracer(c.T, r.s, H.data(), V.data(), n, c.trace) : isotherm_above_peak;
        c.trace.top = nullptr;   // the top is this call's own
        c.not_reached = c.result == isotherm_above_peak ? 1 : 0;
        c.peak = c.not_reached ? c.trace.peak_temperature : 0;
        if (c.result != isotherm_traced) continue;
        c.H = std::move(H);
        c.V = std::move(V);
    }
    return r;
}
