// Characteristic points of the installed scheme's temperature field: the
// peak along the weld at a point, the crossings of a temperature behind and
// ahead of it, and the half widths and depths of isotherms.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "model.h"
#include "numerics.h"
#include "solvers.h"

namespace {

// A refinement at least halves the bracket, and the search ends once the five
// samples are flat, which they are long before this many passes.
const int peak_pass_limit = 200;
// Bisections alone close a bracket of 8000 cm in 27 steps, and Brent's method
// takes at most about twice as many; the cap only guards against a field
// that defeats both.
const int crossing_pass_limit = 200;

enum class FalsePosition {
    always,
    unless_flat,   // skipped when fh = fc
};

// The shared bracket search between a hot end h (f > 0) and a cold end c
// (f <= 0): Brent's method, inverse quadratic and secant steps kept inside
// the bracket and a halving wherever they would not shrink it fast enough.
// The halving is taken on the distance from the starting hot end measured in
// (1 + distance): the far ends of the searches (8000 cm behind the source,
// 10000 cm deep) lie orders of magnitude beyond the crossings, and an
// ordinary halving spends a dozen steps walking in from there, while near
// the crossing the two halvings agree. Every evaluation replaces the end on
// its side, and the search ends once the two ends lie within 1e-3 of the
// crossing's distance from where the search measures it (no more than
// 0.0001 cm apart: search_width), or within the width the caller narrows it
// to; it returns the crossing interpolated between the two ends,
// which lies far closer to the crossing than either end: returning the cold
// end put a cooling rate over two crossings 0.0016 cm from each other off by
// 2.6 %. A flat bracket (fh = fc, both ends at the target) leaves nothing to
// interpolate: the searches that stop there give the cold end, which lies on
// the target. A value that is not a number on the way ends the search: the
// bracket no longer says where the crossing is.
//
// The search is a record that asks for one point at a time
// (bracket_next) and is told the value there (bracket_take), so that two
// searches on one field can run side by side and the processor can work on
// both evaluations at once.
struct BracketSearch {
    double h = 0, fh = 0;   // the hot end and f there
    double c = 0, fc = 0;   // the cold end and f there
    FalsePosition rule = FalsePosition::always;
    double origin = 0;   // the starting hot end, which the halving measures from
    // Where the crossing's distance is measured from (search_width): the
    // starting hot end, or the coordinate's own zero.
    double measured_from = 0;
    double width = 0;   // the search ends once the bracket is this narrow; 0: search_width
    // Brent's names: b the newest point, a the one before it, k the latest
    // point on the other side of the crossing; d the last step, e the one
    // before it.
    double a = 0, fa = 0, b = 0, fb = 0, k = 0, fk = 0, d = 0, e = 0;
    int pass = 0;
    bool over = false;
    bool not_a_number = false;
};

bool bracket_hot(double v) { return v > 0; }

// A fixed width makes a short isotherm long by a share of it: searched to
// 0.0001 cm, the isotherm of a fast weld 2 µm long came out up to 8 % long,
// and one of a quenched joint 58 µm long 27 % long. The search is narrowed
// to a share of the crossing's distance from where it measures, which the
// hot end's distance bounds from below (the hot end only closes in on the
// crossing), and never beyond the last bits of the coordinates; the
// crossing interpolated in that last bracket lies far closer still. From
// 0.1 cm on the width is the 0.0001 cm it always was.
constexpr double crossing_share = 1e-3;
constexpr double crossing_width_most = 0.0001;   // cm

double search_width(const BracketSearch& s)
{
    if (s.width > 0) return s.width;
    const double distance = std::fabs(s.h - s.measured_from);
    const double far = std::max(std::fabs(s.h), std::fabs(s.c));
    return std::max(std::min(crossing_width_most, crossing_share * distance), 1e-12 * (1.0 + far));
}

BracketSearch bracket_search(double h, double fh, double c, double fc, FalsePosition rule)
{
    BracketSearch s;
    s.h = h;
    s.fh = fh;
    s.c = c;
    s.fc = fc;
    s.rule = rule;
    s.origin = h;
    s.measured_from = h;
    s.a = h;
    s.fa = fh;
    s.b = c;
    s.fb = fc;
    s.k = h;
    s.fk = fh;
    s.d = s.e = c - h;
    return s;
}

// The next point to evaluate; false once the search is over.
bool bracket_next(BracketSearch& s, double& x)
{
    if (s.over || s.pass >= crossing_pass_limit) return false;
    ++s.pass;
    const double width = search_width(s);
    const double min_step = width / 2;
    if (!(std::fabs(s.h - s.c) > width) || (s.fh == s.fc && s.rule == FalsePosition::always)) {
        s.over = true;
        return false;
    }
    if (bracket_hot(s.fb) == bracket_hot(s.fk)) {
        s.k = s.a;
        s.fk = s.fa;
        s.d = s.e = s.b - s.a;
    }
    if (std::fabs(s.fk) < std::fabs(s.fb)) {
        s.a = s.b;
        s.b = s.k;
        s.k = s.a;
        s.fa = s.fb;
        s.fb = s.fk;
        s.fk = s.fa;
    }
    const double xm = 0.5 * (s.k - s.b);
    double step = 0;
    bool interpolated = false;
    if (std::fabs(s.e) >= min_step && std::fabs(s.fa) > std::fabs(s.fb)) {
        // The secant through a and b, or the inverse quadratic through
        // a, b and k, as the step p/q from b (both scaled by the same
        // factor, so that only the step itself is a division).
        double p, q;
        if (s.a == s.k) {
            p = 2.0 * xm * s.fb;
            q = s.fa - s.fb;
        } else {
            p = s.fb * (2.0 * xm * s.fa * (s.fa - s.fb) - (s.b - s.a) * (s.fb - s.fk) * s.fk);
            q = (s.fa - s.fk) * (s.fb - s.fk) * (s.fb - s.fa);
        }
        if (p > 0)
            q = -q;
        else
            p = -p;
        // Taken only when it stays well inside the bracket and shrinks
        // faster than the step before last; a NaN fails both tests.
        if (2.0 * p < 3.0 * xm * q - std::fabs(min_step * q) && p < std::fabs(0.5 * s.e * q)) {
            s.e = s.d;
            s.d = p / q;
            step = s.d;
            interpolated = true;
        }
    }
    if (!interpolated) {
        // The halving between b and k on the scale of the distance
        // (1 + distance from the origin).
        const double scaled_b = 1.0 + std::fabs(s.b - s.origin);
        const double scaled_k = 1.0 + std::fabs(s.k - s.origin);
        double mid = s.origin + std::copysign(std::sqrt(scaled_b * scaled_k) - 1.0, s.b + s.k - 2.0 * s.origin);
        if (!(std::fabs(mid - s.b) < std::fabs(s.k - s.b) && (mid - s.b) * xm > 0)) mid = s.b + xm;
        step = mid - s.b;
        s.d = s.e = step;
    }
    s.a = s.b;
    s.fa = s.fb;
    s.b += std::fabs(step) > min_step ? step : std::copysign(min_step, xm);
    x = s.b;
    return true;
}

// f at the point the last bracket_next gave.
void bracket_take(BracketSearch& s, double fb)
{
    s.fb = fb;
    if (std::isnan(fb)) {
        s.over = true;
        s.not_a_number = true;
    } else if (bracket_hot(fb)) {
        s.h = s.b;
        s.fh = fb;
    } else {
        s.c = s.b;
        s.fc = fb;
    }
}

Crossing bracket_result(const BracketSearch& s)
{
    if (s.not_a_number) return Crossing{s.b, SearchStatus::not_a_number};
    // The crossing by false position between the two ends: fh > 0 >= fc.
    if (!(s.fh > s.fc)) return Crossing{s.c, SearchStatus::found};
    return Crossing{s.h + (s.c - s.h) * (s.fh / (s.fh - s.fc)), SearchStatus::found};
}

template <class F> Crossing search_bracket(F f, double h, double fh, double c, double fc, FalsePosition rule)
{
    BracketSearch search = bracket_search(h, fh, c, fc, rule);
    double x = 0;
    while (bracket_next(search, x)) bracket_take(search, f(x));
    return bracket_result(search);
}

// Steps 1 and 2 of every crossing search: a hot end already too cold gives
// the hot end, a far end still too hot gives the far end; neither is a
// crossing. A value that is not a number at either end stops the search.
// fh is f at the hot end; far() gives f at the far end, asked only when the
// hot end is hot enough, so that a caller who knows either value already
// need not evaluate the field there again.
template <class F, class Far, class TooCold>
Crossing search_from_values(F f, double h, double fh, double c, Far far, FalsePosition rule, TooCold too_cold)
{
    if (std::isnan(fh)) return Crossing{h, SearchStatus::not_a_number};
    if (too_cold(fh)) return Crossing{h, SearchStatus::too_cold};
    const double fc = far();
    if (std::isnan(fc)) return Crossing{c, SearchStatus::not_a_number};
    if (fc >= 0) return Crossing{c, SearchStatus::beyond_range};
    return search_bracket(f, h, fh, c, fc, rule);
}

template <class F, class TooCold> Crossing search_from(F f, double h, double c, FalsePosition rule, TooCold too_cold)
{
    return search_from_values(
        f, h, f(h), c, [&] { return f(c); }, rule, too_cold);
}

// The temperature of the installed scheme as a search's function: the slot
// is read once per search, not at every evaluation.
struct Field {
    double (*temperature)(double, double, double) = current_model.temperature;
    // The initial temperature, which the peak search judges rises from.
    double T0 = current_model.initial_temperature != nullptr ? current_model.initial_temperature() : 0.0;
    double operator()(double x, double y, double z) const
    {
        return temperature != nullptr ? temperature(x, y, z) : 0.0;
    }
};

bool below_target(double fh) { return fh < 0; }

constexpr double rear_search_end = -rear_search_length;

constexpr double nan_value = std::numeric_limits<double>::quiet_NaN();

}   // namespace

namespace {

// |mean - M| / (M - T0) of the five samples, the flatness of their rises
// above the initial temperature that ends the peak search, only as far as
// the search asks it: whether it exceeds 0.01. Judged on the temperature
// itself it took five samples all within 1 % of a cold plate's 20 °C for
// flat (a plate losing heat strongly through its faces, the top 4700 °C
// a millimetre behind the source between two of them). Where the samples
// are plainly not flat yet it skips the two divisions, which would
// otherwise stand between each pass and the next; near the stop, and for
// anything that is not a finite number, it is computed as it stands.
// Samples whose mean lies within the rounding of their sum of the largest
// (all at the initial temperature, or rises of a few ulps of it, which no
// window prints) are flat: judged on so small a rise, the rounding alone
// would keep the search narrowing to its pass limit.
double deviation(const double (&s)[5], double M, double T0)
{
    const double sum = s[0] + s[1] + s[2] + s[3] + s[4];
    const double rise = M - T0;
    const double spread = std::fabs(sum * 0.2 - M);
    if (spread <= 16 * std::numeric_limits<double>::epsilon() * std::fabs(M)) return 0.0;
    // sum·0.2 differs from sum/5 by an ulp of the mean, which the margin of
    // 2 % of the stop value covers many times over.
    if (spread > 0.0102 * std::fabs(rise) && std::isfinite(sum) && std::isnormal(rise)) return 1.0;
    return std::fabs((sum / 5 - M) / rise);
}

// The last set of the peak search: five samples, x[k] = A + k·w/4 from the
// front end A of the bracket to its rear end B = x[4].
struct PeakSet {
    double x[5] = {};
    double T[5] = {};
    // The search stopped at a sample that answered the caller's question,
    // before the set was complete.
    bool stopped = false;
    // The first set's two rearmost samples, at x = -50 and at the rear end
    // of the searched length, x = -100.
    double before_rear_T = 0, rear_T = 0;
};

// The peak search on the field T; seen(x, T(x)) hears every evaluation.
// Returns its last set, whose rear end is where the search ends. stop(x,
// T(x)) may end the search at the first sample that answers the caller's
// question; the set then says so (stopped) and holds no more than that.
template <class Seen, class Stop> PeakSet peak_search(const Field& T, double y, double z, Seen seen, Stop stop)
{
    PeakSet set;
    auto at = [&](double x) {
        const double value = T(x, y, z);
        seen(x, value);
        if (!set.stopped && stop(x, value)) set.stopped = true;
        return value;
    };
    double A = 100;
    double B = -100;
    double w = B - A;
    double s[5];
    for (int k = 0; k < 5; ++k) {
        s[k] = at(A + k * w / 4);
        if (set.stopped) return set;
    }
    set.before_rear_T = s[3];
    set.rear_T = s[4];

    double d = 100;
    for (int pass = 0; pass < peak_pass_limit && d > 0.01; ++pass) {
        int m = 0;
        for (int k = 1; k < 5; ++k)
            if (s[k] > s[m]) m = k;
        double M = s[m];
        if (m == 0) {
            B = A + w / 4;
            s[4] = s[1];
        } else if (m == 4) {
            A = B - w / 4;
            s[0] = s[3];
        } else {
            double new_A = A + (m - 1) * w / 4;
            double new_B = A + (m + 1) * w / 4;
            double s0 = s[m - 1], s2 = s[m], s4 = s[m + 1];
            A = new_A;
            B = new_B;
            s[0] = s0;
            s[2] = s2;
            s[4] = s4;
        }
        w = B - A;
        for (int k = 1; k <= 3; ++k) {
            if (k == 2 && m != 0 && m != 4) continue;
            s[k] = at(A + k * w / 4);
            if (set.stopped) return set;
        }
        d = deviation(s, M, T.T0);
    }
    for (int k = 0; k < 5; ++k) {
        set.x[k] = A + k * w / 4;
        set.T[k] = s[k];
    }
    // Sample 4 always lies at B: the first set ends there, and a refinement
    // either keeps B or moves it onto the old sample it keeps as sample 4.
    set.x[4] = B;
    return set;
}

// The top of the field near the peak search's last set: the field rises to
// its top and falls once along the weld, so the top lies between the
// neighbours of the hottest sample (one quarter of the bracket beyond it at
// the front end of the set). Golden sections close on it until the four
// values they hold differ by no more than peak_top_tolerance, which bounds
// how far the hottest of them lies below the top. enough(T) ends the
// refinement at the first value that answers the caller's question; a field
// without a finite top (the source's own singular point) ends it where the
// bracket can shrink no further.
//
// The search looks at |x| <= 100 only; where its hottest sample is the rear
// end of that length, the field is still rising there, and its top lies
// farther back (a thin plate, a slow diffusivity, a large heat input, a
// point far from the weld): the walk doubles the distance behind the
// source until the field falls again, out to the rear end of the crossing
// searches, and the top lies between the neighbours of the hottest place it
// found. A field still rising at that end, or flat all the way to it at
// the value of the whole set (the heat not yet arrived), has no top within
// the field the program searches: the peak is the value there, marked
// beyond_search.
constexpr double peak_top_tolerance = 0.001;   // °C
constexpr double peak_search_length = 100;   // the search runs over |x| <= 100
// Whether the field still rises at the rear end of the search is judged over
// this last step (cm): the field there changes over hundreds of centimetres.
constexpr double end_step = 1;

template <class Seen, class Enough>
Peak refine_top(const Field& T, double y, double z, const PeakSet& set, Seen seen, Enough enough)
{
    int m = 0;
    for (int k = 1; k < 5; ++k)
        if (set.T[k] > set.T[m]) m = k;
    Peak best{set.x[m], set.T[m]};
    if (enough(best.T) || !(best.T == best.T)) return best;
    auto at = [&](double x) {
        const double value = T(x, y, z);
        seen(x, value);
        return value;
    };
    const double quarter = set.x[1] - set.x[0];
    double a = 0, fa = 0, b = 0, fb = 0;
    // The rear end of the searched length as hot as the hottest sample: the
    // field is still rising there, or flat (exactly the initial temperature,
    // where the heat has not arrived by many orders of magnitude, and where
    // the search, taking the first of equal samples, has gone forward). A
    // field that stays exactly that flat all the way, and was that flat
    // wherever the search looked, has shown no heat within the search: its
    // top, if it has one, lies beyond it (a 6 µm foil welded at 50 cm/s
    // heats a point 60 cm aside some 15 km behind the source).
    bool walked = false;
    if (!(set.rear_T < best.T) && set.rear_T == set.rear_T) {
        double ahead = -peak_search_length / 2, f_ahead = set.before_rear_T;
        double here = -peak_search_length, f_here = set.rear_T;
        if (enough(f_here)) return Peak{here, f_here};
        double behind = 0, f_behind = 0;
        for (;;) {
            if (here <= rear_search_end) break;
            behind = std::max(2 * here, rear_search_end);
            f_behind = at(behind);
            if (std::isnan(f_behind)) return Peak{behind, f_behind};
            if (f_behind < f_here) {
                walked = true;
                break;
            }
            ahead = here;
            f_ahead = f_here;
            here = behind;
            f_here = f_behind;
            if (enough(f_here)) return Peak{here, f_here};
        }
        if (walked) {
            a = behind;
            fa = f_behind;
            b = ahead;
            fb = f_ahead;
            best = Peak{here, f_here};
        } else if (here <= rear_search_end && f_here == set.rear_T &&
                   std::all_of(std::begin(set.T), std::end(set.T), [&](double T) { return T == f_here; })) {
            return Peak{here, f_here, true};
        } else if (here <= rear_search_end && f_here > set.rear_T) {
            // Hotter at the rear end than a step before it: the field is
            // still rising there. Otherwise it has turned between the last
            // two places of the walk, and its top lies there.
            const double near_end = rear_search_end + end_step;
            const double f_near = at(near_end);
            if (!(f_near > f_here)) return Peak{here, f_here, true};
            a = here;
            fa = f_here;
            b = ahead;
            fb = f_ahead;
            best = Peak{near_end, f_near};
            walked = true;
        }
    }
    if (!walked) {
        auto clamp_x = [](double x) { return std::clamp(x, -peak_search_length, peak_search_length); };
        a = m > 0 ? set.x[m - 1] : clamp_x(set.x[0] - quarter);
        b = m < 4 ? set.x[m + 1] : clamp_x(set.x[4] + quarter);
        fa = m > 0 ? set.T[m - 1] : at(a);
        fb = m < 4 ? set.T[m + 1] : at(b);
    }
    const GoldenTop top = golden_top(at, a, fa, b, fb, peak_top_tolerance, enough);
    if (top.T > best.T) best = Peak{top.x, top.T};
    return best;
}

// Whether the highest top is scanned for over the whole length searched.
enum class WholeLength {
    unless_one_top,   // not where the field has a single top and the search found it
    always,
};

// The places of the scan along the weld: x = 0 and ±0.01·1.3^k out to the
// search's ends, 100 cm ahead and 8000 cm behind (both ends included),
// ascending. A step of 30 % of the distance from the source separates the
// tops of a distributed source a few millimetres apart near it and the
// tops far behind it alike.
const std::vector<double>& scan_places()
{
    static const std::vector<double> places = [] {
        std::vector<double> behind, ahead;
        for (double s = 0.01; s < rear_search_length; s *= 1.3) {
            behind.push_back(-s);
            if (s < peak_search_length) ahead.push_back(s);
        }
        std::vector<double> xs;
        xs.push_back(rear_search_end);
        xs.insert(xs.end(), behind.rbegin(), behind.rend());
        xs.push_back(0);
        xs.insert(xs.end(), ahead.begin(), ahead.end());
        xs.push_back(peak_search_length);
        return xs;
    }();
    return places;
}

// The highest top of the field along the weld. The peak search follows one
// top, the first its samples lead it to; a distributed source, or heat that
// reaches a point far aside both soon and late, gives the field more than
// one (scheme 10 at high speed: 2384 °C a third of a centimetre behind the
// source, 2175 °C two centimetres further back). A scan over the whole
// length searched finds the others: every local top of the scan that could
// be the highest (its value at least half the best rise above the scan's
// coldest value) is refined between its neighbours, the hottest first, and
// the highest wins. The scan's rear end hotter than its neighbour is a top
// there only where the field turns within the last step; otherwise the
// field is still rising at the end, and the peak is beyond the search.
//
// A field with a single top along the weld (scheme_has_one_top_along_weld)
// needs no scan once the peak search has found its top: the scan costs some
// 90 evaluations, three to four times the search itself, on every point
// whose peak stays below a cooling interval and every peak of a HAZ
// profile, and would find nothing higher. A top the search could not find
// (a field flat or still rising to the rear end) is still scanned for: a
// single top may lie between the places the walk back looked at. So is a
// top within the refinement's tolerance of the initial temperature: there
// the rounding of a field's sums, not heat, may have turned the walk back
// (a point 8 cm down an 11 cm plate welded at 29 cm/s, whose heat arrives
// some 80 m behind the source).
bool top_is_the_only_one(const Peak& top, double T0)
{
    if (top.beyond_search || !installed_field_has_one_top_along_weld()) return false;
    return top.T - T0 > peak_top_tolerance;
}

// The proof that no top is higher than the one found, for a field whose
// rise over any stretch of the weld is bounded from the rises at its ends
// (installed_rise_bound_on_stretch): the whole length searched is cut into
// stretches at x = 0, 100 ahead and 0.01·2^k behind out to the rear end,
// and the stretch whose bound is highest is halved (in the ratio of its
// ends' distances from the source, far behind it) until every stretch's
// bound lies within proof_share of the hottest rise seen, or within a rise
// no window prints (printed_share of T0) and the field's own least error. A
// top unseen is then at most that
// much above the one found: the hottest place of the proof is refined as
// the top, unless the peak search's own top is as hot.
//
// The bounds hold for the field itself, so each end's rise is taken as
// large as the field's sum may have missed (rise_bound_of_value).
constexpr double proof_share = 1e-3;

// A rise below this share of T0 (at least of 1 °C) shows in no printed
// digit of a temperature.
constexpr double printed_share = 5e-7;

struct ProofSample {
    double x = 0, T = 0;
};

struct ProofStretch {
    double bound = 0;
    int a = 0, b = 0;   // the samples at its ends
    bool operator<(const ProofStretch& other) const { return bound < other.bound; }
};

const std::vector<double>& proof_places()
{
    static const std::vector<double> places = [] {
        std::vector<double> xs{rear_search_end};
        std::vector<double> behind;
        for (double s = 0.01; s < rear_search_length; s *= 2) behind.push_back(-s);
        xs.insert(xs.end(), behind.rbegin(), behind.rend());
        xs.push_back(0);
        xs.push_back(peak_search_length);
        return xs;
    }();
    return places;
}

// What the proof gives: the top, and whether the proof closed on it. A
// proof that ran out of its budget gives the hottest place it saw,
// refined, for the scan to start from.
struct ProofResult {
    Peak peak;
    bool proven = true;
};

template <class Seen, class Enough>
ProofResult proven_highest_top(const Field& T, double y, double z, Peak best, Seen seen, Enough enough)
{
    auto at = [&](double x) {
        const double value = T(x, y, z);
        seen(x, value);
        return value;
    };
    const double T0 = T.T0;
    auto rise_bound = [&](double value) { return rise_bound_of_value(value, T0); };
    std::vector<ProofSample> samples;
    samples.reserve(256);
    for (double x : proof_places()) {
        const double value = at(x);
        if (std::isnan(value)) return {best};
        if (enough(value)) return {Peak{x, value}};
        samples.push_back({x, value});
    }
    std::vector<ProofStretch> heap;
    auto push = [&](int a, int b) {
        const RiseStretch stretch{samples[a].x, rise_bound(samples[a].T), samples[b].x, rise_bound(samples[b].T), y, z};
        heap.push_back({installed_rise_bound_on_stretch(stretch), a, b});
        std::push_heap(heap.begin(), heap.end());
    };
    double hottest = best.T;
    for (const ProofSample& sample : samples) hottest = std::max(hottest, sample.T);
    for (int i = 0; i + 1 < static_cast<int>(samples.size()); ++i) push(i, i + 1);
    // A top within a few of the field's own least errors of the hottest
    // seen cannot be told from it either.
    const double unseen = printed_share * std::max(std::fabs(T0), 1.0) + 4 * FieldAccuracy{}.least;
    // A proof that needs more halvings than the scheme's budget gives way
    // to the scan (installed_proof_budget): the peak is then not proven.
    const int budget = installed_proof_budget();
    bool proven = true;
    for (int pass = 0; !heap.empty(); ++pass) {
        const ProofStretch top = heap.front();
        if (top.bound <= (hottest - T0) * (1 + proof_share) + unseen) break;
        if (pass >= budget) {
            proven = false;
            break;
        }
        std::pop_heap(heap.begin(), heap.end());
        heap.pop_back();
        const double xa = samples[top.a].x, xb = samples[top.b].x;
        const double middle = xb < 0 && xa < 4 * xb ? -std::sqrt(xa * xb) : xa + 0.5 * (xb - xa);
        // A stretch the coordinates cannot halve holds the top itself.
        if (!(middle > xa && middle < xb)) continue;
        const double value = at(middle);
        if (std::isnan(value)) return {best};
        if (enough(value)) return {Peak{middle, value}};
        samples.push_back({middle, value});
        hottest = std::max(hottest, value);
        const int m = static_cast<int>(samples.size()) - 1;
        push(top.a, m);
        push(m, top.b);
    }
    // The hottest place the proof saw, refined between its neighbours where
    // it is hotter than the top the peak search found.
    std::sort(samples.begin(), samples.end(), [](const ProofSample& p, const ProofSample& q) { return p.x < q.x; });
    std::size_t k = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        if (samples[i].T > samples[k].T) k = i;
    if (!(samples[k].T > best.T + (best.beyond_search ? 0 : peak_top_tolerance))) return {best, proven};
    if (k == 0) {
        // The rear end hottest: the field turns within the last step, or
        // still rises there and its top lies beyond the search.
        const double near_end = rear_search_end + end_step;
        const double f_near = at(near_end);
        if (!(f_near > samples[0].T)) return {Peak{rear_search_end, samples[0].T, true}, proven};
        const GoldenTop top =
            golden_top(at, samples[0].x, samples[0].T, samples[1].x, samples[1].T, peak_top_tolerance, enough);
        return {top.T > f_near ? Peak{top.x, top.T} : Peak{near_end, f_near}, proven};
    }
    if (k + 1 == samples.size()) return {Peak{samples[k].x, samples[k].T}, proven};
    const GoldenTop top = golden_top(at, samples[k - 1].x, samples[k - 1].T, samples[k + 1].x, samples[k + 1].T,
                                     peak_top_tolerance, enough);
    return {top.T >= samples[k].T ? Peak{top.x, top.T} : Peak{samples[k].x, samples[k].T}, proven};
}

template <class Seen, class Enough>
Peak scan_for_highest_top(const Field& T, double y, double z, const PeakSet& set, Seen seen, Enough enough,
                          WholeLength scan)
{
    Peak best = refine_top(T, y, z, set, seen, enough);
    if (enough(best.T) || std::isnan(best.T)) return best;
    if (scan == WholeLength::unless_one_top && top_is_the_only_one(best, T.T0)) return best;
    // The scan alone where it is asked for: the proof is held against it.
    if (scan == WholeLength::unless_one_top && installed_field_bounds_stretches()) {
        const ProofResult proof = proven_highest_top(T, y, z, best, seen, enough);
        if (proof.proven || enough(proof.peak.T) || std::isnan(proof.peak.T)) return proof.peak;
        best = proof.peak;
    }
    auto at = [&](double x) {
        const double value = T(x, y, z);
        seen(x, value);
        return value;
    };
    const std::vector<double>& xs = scan_places();
    const std::size_t n = xs.size();
    std::vector<double> Ts(n);
    for (std::size_t i = 0; i < n; ++i) {
        Ts[i] = at(xs[i]);
        if (std::isnan(Ts[i])) return best;
        if (enough(Ts[i])) return Peak{xs[i], Ts[i]};
    }
    const double coldest = *std::min_element(Ts.begin(), Ts.end());
    const double floor = best.beyond_search ? coldest : coldest + 0.5 * (best.T - coldest);
    std::vector<std::size_t> tops;
    for (std::size_t k = 0; k < n; ++k) {
        const bool over_rear = k == 0 || Ts[k] > Ts[k - 1];
        const bool over_front = k + 1 == n || Ts[k] >= Ts[k + 1];
        const bool rises = (k > 0 && Ts[k] > Ts[k - 1]) || (k + 1 < n && Ts[k] > Ts[k + 1]);
        if (over_rear && over_front && rises && Ts[k] >= floor) tops.push_back(k);
    }
    std::sort(tops.begin(), tops.end(), [&](std::size_t i, std::size_t j) { return Ts[i] > Ts[j]; });
    if (tops.size() > 4) tops.resize(4);
    for (std::size_t k : tops) {
        const double a = xs[k == 0 ? 0 : k - 1], b = xs[k + 1 == n ? k : k + 1];
        // The top the peak search refined already.
        if (!best.beyond_search && best.x >= a && best.x <= b) continue;
        Peak here;
        if (k == 0) {
            const double near_end = rear_search_end + end_step;
            const double f_near = at(near_end);
            if (!(f_near > Ts[0])) {
                here = Peak{rear_search_end, Ts[0], true};
            } else {
                const GoldenTop top = golden_top(at, xs[0], Ts[0], xs[1], Ts[1], peak_top_tolerance, enough);
                here = top.T > f_near ? Peak{top.x, top.T} : Peak{near_end, f_near};
            }
        } else {
            const GoldenTop top =
                golden_top(at, a, Ts[k - 1], b, k + 1 == n ? Ts[k] : Ts[k + 1], peak_top_tolerance, enough);
            here = top.T >= Ts[k] ? Peak{top.x, top.T} : Peak{xs[k], Ts[k]};
        }
        if (enough(here.T)) return here;
        // The field still rising at the search's end is the peak only where
        // nothing found along the weld is hotter than its value there.
        if (here.T > best.T + (here.beyond_search ? 0 : peak_top_tolerance)) best = here;
    }
    return best;
}

// A point whose rise above the initial temperature stays, over the whole
// search, below the sixth significant digit of the initial temperature (or
// below 5e-7 °C at 0 °C), and which the field is known to heat no more than
// that behind the search either (installed_rise_bound_behind), shows no
// heat in any temperature a window prints: it is never heated, not a field
// with a top beyond the search (a plate losing heat through its faces, 200
// to 600 cm from the weld). Its peak is the hottest value the search saw,
// which prints as the initial temperature. Where nothing bounds the field
// behind the search, heat may yet arrive there (a foil without loss, 60 cm
// aside, reaches some 140 °C 15 km back): the top stays beyond the search.
Peak unheated_within_search(Peak top, double T0)
{
    const double unseen = printed_share * std::max(std::fabs(T0), 1.0);
    if (top.beyond_search && top.T - T0 < unseen && installed_rise_bound_behind(rear_search_length) < unseen)
        top.beyond_search = false;
    return top;
}

template <class Seen, class Enough>
Peak highest_top(const Field& T, double y, double z, const PeakSet& set, Seen seen, Enough enough,
                 WholeLength scan = WholeLength::unless_one_top)
{
    return unheated_within_search(scan_for_highest_top(T, y, z, set, seen, enough, scan), T.T0);
}

// The field values the cooling time has seen along the weld: the peak
// search's samples and the far end, so that each crossing starts from the
// narrowest bracket they give.
class SeenAlongWeld {
public:
    void add(double x, double T)
    {
        if (n_ < samples_.size()) samples_[n_++] = {x, T};
    }

    // The bracket of target behind x_peak: the cold end nearest the peak
    // among the values seen (T below target), and the hot end nearest that
    // (T above target, between it and the peak; the peak itself otherwise).
    // False when nothing seen behind the peak is below the target.
    bool bracket(double x_peak, double t_max, double target, double& h, double& fh, double& c, double& fc) const
    {
        // Behind the peak the field falls through the target once, so every
        // sample there that is hotter than it lies ahead of every colder
        // one: one pass finds the nearest cold sample and the farthest hot
        // one, which is the hot sample nearest the cold end.
        bool cold_known = false;
        double hot_x = x_peak, hot_f = t_max - target;
        for (std::size_t i = 0; i < n_; ++i) {
            const double x = samples_[i].x;
            if (!(x < x_peak)) continue;
            const double f = samples_[i].T - target;
            if (f < 0) {
                if (!cold_known || x > c) {
                    c = x;
                    fc = f;
                    cold_known = true;
                }
            } else if (f > 0 && x < hot_x) {
                hot_x = x;
                hot_f = f;
            }
        }
        if (!cold_known) return false;
        h = hot_x;
        fh = hot_f;
        if (h > c) return true;
        // A field hotter than the target again behind a colder sample: the
        // hot sample nearest the cold end on its way to the peak.
        h = x_peak;
        fh = t_max - target;
        for (std::size_t i = 0; i < n_; ++i) {
            const double f = samples_[i].T - target;
            if (samples_[i].x > c && samples_[i].x < h && f > 0) {
                h = samples_[i].x;
                fh = f;
            }
        }
        return true;
    }

private:
    struct Sample {
        double x, T;
    };
    // The peak search takes a few dozen values; a value beyond these only
    // narrows no bracket.
    std::array<Sample, 128> samples_;
    std::size_t n_ = 0;
};

// The point the cooling time's crossings are searched behind. They need the
// peak only as a point at least as hot as the interval: the field rises to
// its top and falls once along the weld, so between any such point and the
// top the metal is hotter still, and behind it each temperature of the
// interval is passed once, on the cooling branch. The peak search stops at
// the first sample that reaches the interval once it has also seen one
// behind it colder than the interval, which bounds both crossings. Where no
// sample reaches the interval, the verdict is the top's: the refinement
// stops at the first value that reaches the interval, and where none does,
// the top it finds is the maximum the point reaches. T_from is raised to
// raised_from where it equals T_to.
Peak hot_point(const Field& T, double y, double z, double T_from, double T_to, double raised_from, SeenAlongWeld& seen)
{
    auto above_interval = [&](double value) { return value >= T_from && value >= T_to && value >= raised_from; };
    const double coldest_target = std::min(raised_from, T_to);
    auto heard = [&](double x, double value) { seen.add(x, value); };
    bool hot_seen = false, cold_seen = false;
    double hot_x = 0, hot_T = 0, cold_x = 0;
    auto hot_and_cold_behind = [&](double x, double value) {
        if (!hot_seen && above_interval(value)) {
            hot_seen = true;
            hot_x = x;
            hot_T = value;
        }
        if (value < coldest_target && (!cold_seen || x < cold_x)) {
            cold_seen = true;
            cold_x = x;
        }
        return hot_seen && cold_seen && cold_x < hot_x;
    };
    const PeakSet set = peak_search(T, y, z, heard, hot_and_cold_behind);
    return hot_seen ? Peak{hot_x, hot_T} : highest_top(T, y, z, set, heard, above_interval);
}

}   // namespace

double find_peak_position(double y, double z)
{
    z = depth_in_body(z);
    const Field T;
    return peak_search(
               T, y, z, [](double, double) {}, [](double, double) { return false; })
        .x[4];
}

Peak find_peak(double y, double z)
{
    z = depth_in_body(z);
    const Field T;
    auto nothing = [](double, double) {};
    return highest_top(T, y, z, peak_search(T, y, z, nothing, [](double, double) { return false; }), nothing,
                       [](double) { return false; });
}

Peak find_peak_scanning_whole_length(double y, double z)
{
    z = depth_in_body(z);
    const Field T;
    auto nothing = [](double, double) {};
    return highest_top(
        T, y, z, peak_search(T, y, z, nothing, [](double, double) { return false; }), nothing,
        [](double) { return false; }, WholeLength::always);
}

Crossing find_crossing_between(const std::function<double(double)>& f, double h, double fh, double c, double fc,
                               double width)
{
    if (std::isnan(fh) || std::isnan(fc)) return Crossing{std::isnan(fh) ? h : c, SearchStatus::not_a_number};
    BracketSearch search = bracket_search(h, fh, c, fc, FalsePosition::always);
    search.width = width;
    search.measured_from = 0;
    double x = 0;
    while (bracket_next(search, x)) bracket_take(search, f(x));
    return bracket_result(search);
}

Crossing find_rear_crossing(double y, double z, double x_peak, double target)
{
    z = depth_in_body(z);
    const Field T;
    auto f = [&](double x) { return T(x, y, z) - target; };
    return search_from(f, x_peak, rear_search_end, FalsePosition::unless_flat, below_target);
}

Crossing find_front_crossing(double y, double z, double x_peak, double target)
{
    z = depth_in_body(z);
    const Field T;
    auto f = [&](double x) { return T(x, y, z) - target; };
    return search_from(f, x_peak, 1000, FalsePosition::always, below_target);
}

Crossing find_half_width(double x, double z, double target, double bound)
{
    z = depth_in_body(z);
    const Field T;
    auto f = [&](double y) { return T(x, y, z) - target; };
    return search_from(f, 0, bound, FalsePosition::always, below_target);
}

Crossing find_half_width_other_side(double x, double z, double target, double bound)
{
    z = depth_in_body(z);
    const Field T;
    auto f = [&](double y) { return T(x, y, z) - target; };
    // Within a thousandth of a degree of the target at y = 0 there is no
    // isotherm to trace on the other plate.
    Crossing c = search_from(f, 0, bound, FalsePosition::always, [](double fh) { return fh <= 0.001; });
    c.x = std::fabs(c.x);
    return c;
}

Crossing find_depth(double x, double y, double target, double bound)
{
    const Field T;
    auto f = [&](double z) { return T(x, y, z) - target; };
    Crossing c = search_from(f, 0, bound, FalsePosition::always, below_target);
    // The profile into the body need not fall all the way (a sum of sources
    // below the surface, a plate's faces): the isotherm's edge is its
    // deepest crossing. Probes at 2.5 and 1.5 times the crossing's depth; a
    // probe still hot restarts the search from it.
    for (int pass = 0; pass < 8 && c.found(); ++pass) {
        double hot = std::numeric_limits<double>::quiet_NaN();
        for (double k : {2.5, 1.5}) {
            const double z = k * c.x;
            if (std::fabs(z) < std::fabs(bound) && f(z) > 0) {
                hot = z;
                break;
            }
        }
        if (std::isnan(hot)) break;
        c = search_from(f, hot, bound, FalsePosition::always, below_target);
    }
    return c;
}

CoolingTime cooling_time_at_point(double y, double z, double T_from, double T_to, double pair_share)
{
    z = depth_in_body(z);
    CoolingTime r;
    r.time = nan_value;
    r.T_from = T_from;
    r.T_to = T_to;
    if (current_model.prepare != nullptr) current_model.prepare();
    r.v = current_model.velocity != nullptr ? current_model.velocity() : 0.0;
    r.q = current_model.power != nullptr ? current_model.power() : 0.0;
    // Without a speed there is no time to turn distance into, and without a
    // power the field is the initial temperature everywhere.
    if (!(std::isfinite(r.v) && r.v > 0)) {
        r.status = CoolingStatus::speed_not_positive;
        return r;
    }
    if (current_model.power != nullptr && !(std::isfinite(r.q) && r.q > 0)) {
        r.status = CoolingStatus::power_not_positive;
        return r;
    }
    const Field T;
    SeenAlongWeld seen;
    const double raised_from = T_from == T_to ? 1.01 * T_from : T_from;
    const Peak top = hot_point(T, y, z, T_from, T_to, raised_from, seen);
    r.x_peak = top.x;
    r.t_max = top.T;
    if (top.beyond_search) {
        r.status = CoolingStatus::peak_beyond_search;
        return r;
    }
    if (std::isnan(r.t_max) || r.t_max == -HUGE_VAL) {
        r.status = CoolingStatus::not_finite;
        return r;
    }
    // A peak equal to a temperature of the interval reaches it.
    if (r.t_max < T_to || r.t_max < T_from) {
        r.status = CoolingStatus::peak_below;
        return r;
    }
    r.T_from = raised_from;

    // Both crossings lie between the hot point and the rear end of the search.
    // What the peak search has seen of the field bounds each of them more
    // closely: it has sampled the weld far behind the peak. Only where
    // nothing seen is cold enough is the rear end of the search asked.
    // Each crossing is searched on its own, so the two searches run side by
    // side, one evaluation of each per step.
    auto begin_rear_crossing = [&](double target, Crossing& early) -> std::optional<BracketSearch> {
        double h = r.x_peak, fh = r.t_max - target, c = rear_search_end, fc = nan_value;
        if (fh < 0) {
            early = Crossing{h, SearchStatus::too_cold};
            return std::nullopt;
        }
        // Two samples closer than the crossings' own 0.0001 cm would give
        // both temperatures one crossing: the crossing is then searched as
        // on its own, from the hot point to the rear end.
        if (!seen.bracket(r.x_peak, r.t_max, target, h, fh, c, fc) || !(std::fabs(h - c) > 0.0001)) {
            h = r.x_peak;
            fh = r.t_max - target;
            c = rear_search_end;
            const double far = T(rear_search_end, y, z);
            seen.add(rear_search_end, far);
            fc = far - target;
            if (std::isnan(fc)) {
                early = Crossing{c, SearchStatus::not_a_number};
                return std::nullopt;
            }
            if (fc >= 0) {
                early = Crossing{c, SearchStatus::beyond_range};
                return std::nullopt;
            }
        }
        return bracket_search(h, fh, c, fc, FalsePosition::unless_flat);
    };
    Crossing from, to;
    std::optional<BracketSearch> from_search = begin_rear_crossing(r.T_from, from);
    std::optional<BracketSearch> to_search = begin_rear_crossing(r.T_to, to);
    // The time is the distance between the crossings: both are narrowed to
    // pair_share of it (1e-5 unless told), so that crossings that lie close
    // together give the rate as well as crossings far apart. The distance is
    // not known before the crossings are, but it is at least the gap between
    // the two brackets, which only grows as they close: each search stops
    // once its bracket is pair_share of that gap wide (and no wider than
    // 0.0001), so its last step is a step to the crossing, not one more
    // narrowing after it. Each crossing lies in its last bracket, so the
    // distance is right to 2·pair_share of itself.
    auto pair_width = [pair_share](const BracketSearch& a, const BracketSearch& b) {
        const double gap =
            std::max(std::min(a.h, a.c), std::min(b.h, b.c)) - std::min(std::max(a.h, a.c), std::max(b.h, b.c));
        const double far = std::max({std::fabs(a.h), std::fabs(a.c), std::fabs(b.h), std::fabs(b.c)});
        return std::max(std::min(0.0001, pair_share * std::max(gap, 0.0)), 1e-12 * (1.0 + far));
    };
    double x_f = 0, x_t = 0;
    for (;;) {
        if (from_search && to_search) from_search->width = to_search->width = pair_width(*from_search, *to_search);
        const bool from_on = from_search && bracket_next(*from_search, x_f);
        const bool to_on = to_search && bracket_next(*to_search, x_t);
        if (!from_on && !to_on) break;
        // Neither evaluation waits for the other.
        const double T_f = from_on ? T(x_f, y, z) : 0.0;
        const double T_t = to_on ? T(x_t, y, z) : 0.0;
        if (from_on) bracket_take(*from_search, T_f - r.T_from);
        if (to_on) bracket_take(*to_search, T_t - r.T_to);
    }
    if (from_search) from = bracket_result(*from_search);
    if (to_search) to = bracket_result(*to_search);
    r.x_from = from.x;
    r.x_to = to.x;
    for (const Crossing* c : {&from, &to}) {
        switch (c->status) {
        case SearchStatus::found: continue;
        case SearchStatus::not_a_number: r.status = CoolingStatus::not_finite; return r;
        // Only the raise of an equal interval can lift T_from above the peak.
        case SearchStatus::too_cold: r.status = CoolingStatus::peak_below; return r;
        case SearchStatus::beyond_range:
            r.status = CoolingStatus::not_cooled;
            r.not_cooled_to = c == &from ? r.T_from : r.T_to;
            // The lower temperature is the one never reached when both are.
            if (!to.found() && !from.found()) r.not_cooled_to = std::min(r.T_from, r.T_to);
            return r;
        }
    }
    if (r.x_from == r.x_to) {
        r.status = CoolingStatus::interval_unresolved;
        return r;
    }
    const double time = std::fabs(r.x_to - r.x_from) / r.v;
    if (!std::isfinite(time)) {
        r.status = CoolingStatus::not_finite;
        return r;
    }
    r.time = time;
    r.status = CoolingStatus::reached;
    return r;
}

CoolingRate cooling_rate_at_point(double y, double z, double T_from, double T_to, double pair_share)
{
    CoolingRate r;
    static_cast<CoolingTime&>(r) = cooling_time_at_point(y, z, T_from, T_to, pair_share);
    r.rate = r.reached() ? (r.T_from - r.T_to) / r.time : nan_value;
    return r;
}
