// The thermal cycles of the time-domain schemes. The oscillating schemes'
// temperature is a function of time at a fixed point, sampled over the
// interval the user chose; the pulsed schemes give their field along the
// weld at their current time; the composite scheme's temperature depends on
// the time since the source passed and on the lateral distance.
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <vector>

#include "cycle_sampling.h"
#include "point_workers.h"
#include "pulse_cycles.h"
#include "settled_weld.h"
#include "sweep_sums.h"
#include "temperature_results.h"

void FieldGapCount::sample(double T, FieldGap why)
{
    ++points;
    if (!std::isnan(T)) return;
    const auto i = static_cast<std::size_t>(why);
    ++counts[i < std::size(counts) ? i : 0];
}

int FieldGapCount::missing() const
{
    int n = 0;
    for (int c : counts) n += c;
    return n;
}

double kept_cycle_temperature(double T)
{
    if (std::isnan(T) || T == -std::numeric_limits<double>::infinity()) return std::numeric_limits<double>::quiet_NaN();
    return T < cycle_clip_temperature ? T : cycle_clip_temperature;
}

int time_cycle_steps(int steps) { return std::clamp(steps, 1, 100000); }

namespace {

// Sample i of n done: 10 plus the completed per cent, truncated (8, 10, 12,
// ... 108 for n = 50).
void sample_done(ProgressReport progress, int i, int n)
{
    if (progress) progress(static_cast<int>(static_cast<double>(i - 1) * 100.0 / n) + 10);
}

TimeCycle sized(int n)
{
    TimeCycle c;
    c.computed = true;
    c.steps = n;
    c.time.resize(n + 1);
    c.temp.resize(n + 1);
    return c;
}

// A cycle every sample of which is the initial temperature shows no
// curve above its axis: it says so, with the moment the electrode passes
// the point's place along the weld.
void mark_unheated(TimeCycle& c)
{
    if (c.gaps.missing() > 0 || !current_model.initial_temperature || !current_model.velocity ||
        !current_model.oscillation_limits)
        return;
    const double T0 = current_model.initial_temperature();
    if (!std::all_of(c.temp.begin(), c.temp.end(), [T0](double T) { return T == T0; })) return;
    int one_body = 0;
    double start = 0, dx = 0, ymax = 0, ymin = 0;
    current_model.oscillation_limits(one_body, start, dx, ymax, ymin);
    c.unheated = true;
    c.passage = oscillation_point(dx, c.x) / current_model.velocity();
}

// What every emission before the start of the weld the installed
// oscillating or pulsed scheme observes would add at the point (along the
// pulsed cycle's stretch) at most, °C.
double installed_weld_shortfall()
{
    switch (installed_scheme()) {
    case 7: return scheme_state.ppr10.derived.shortfall;
    case 8: return scheme_state.ppr11.derived.shortfall;
    case 11:
    case 12:
    case 13: return installed_pulse_state().shortfall;
    default: return HUGE_VAL;
    }
}

// A weld that reaches back over every passage has settled. One cut at the
// longest weld misses only positive heat, so its cycle lies below the
// settled one, and its rise is a rise the settled cycle reaches at least:
// where the heat it misses is below what the window shows of that rise,
// the window shows the settled cycle.
bool shows_settled_weld(const TimeCycle& c, bool settled)
{
    if (settled) return true;
    if (!current_model.initial_temperature) return false;
    double top = -HUGE_VAL;
    for (const double T : c.temp)
        if (std::isfinite(T)) top = std::max(top, T);
    return weld_shows_settled(installed_weld_shortfall(), top - current_model.initial_temperature());
}

}   // namespace

TimeCycle oscillating_cycle_at(const PointRecord& point, int steps, ProgressReport progress)
{
    if (!current_model.temperature) return {};
    const int n = time_cycle_steps(steps);
    if (current_model.prepare) current_model.prepare();
    // The scheme takes the point's place along the weld from the record, and
    // the weld it observes there.
    const bool settled = !current_model.set_oscillation_point || current_model.set_oscillation_point(point);

    const double y = point.y, z = point.z, t1 = point.t1, t2 = point.t2;
    TimeCycle c = sized(n);
    c.y = y;
    c.z = z;
    c.x = point.x;
    c.start = t1;
    c.end = t2;
    const double dt = (t2 - t1) / n;
    double t = t1;
    for (int i = 0; i <= n; ++i) {
        c.time[i] = t;
        const double T = current_model.temperature(t, y, z);
        c.gaps.sample(T, last_field_gap());
        sample_done(progress, i, n);
        c.temp[i] = kept_cycle_temperature(T);
        t += dt;
    }
    // A weld that cannot settle within the longest weld, and whose cycle
    // would still change visibly, is named where something of it is drawn.
    c.unsettled_weld = !shows_settled_weld(c, settled) && c.gaps.missing() < c.gaps.points;
    mark_unheated(c);
    return c;
}

namespace {

// The field along the weld for the sampler, each batch on the point
// workers; the reason a sample has no value is kept with its place.
struct AlongWeld {
    double y = 0, z = 0;
    int most = 0;
    int done = 0;
    ProgressReport progress = nullptr;
    std::map<double, FieldGap> gaps;

    void operator()(const std::vector<double>& x, std::vector<double>& T)
    {
        std::vector<FieldGap> why(x.size(), FieldGap::none);
        compute_points_showing(static_cast<int>(x.size()),
                               [&](int i) {
                                   T[i] = current_model.pulse_temperature(x[i], y, z, x[i]);
                                   why[i] = last_field_gap();
                               },
                               {}, {});
        for (std::size_t i = 0; i < x.size(); ++i)
            if (std::isnan(T[i])) gaps[x[i]] = why[i];
        done += static_cast<int>(x.size());
        sample_done(progress, std::min(done, most), most);
    }
};

// Whether no sample is hotter than the one at the stretch's rear end (the
// first, as the samples ascend along the weld): the field still rises
// there, or shows no rise at all within the stretch.
bool hottest_at_rear_end(const SampledCycle& cycle)
{
    if (cycle.T.empty() || std::isnan(cycle.T.front())) return false;
    const double rear = cycle.T.front();
    return std::none_of(cycle.T.begin(), cycle.T.end(), [rear](double T) { return T > rear; });
}

}   // namespace

TimeCycle pulsed_cycle_at(const PointRecord& point, ProgressReport progress)
{
    const double y = point.y, z = point.z;
    if (!current_model.pulse_time_window || !current_model.pulse_temperature) return {};
    if (current_model.prepare) current_model.prepare();
    const double v = current_model.velocity ? current_model.velocity() : 0;

    // The scheme gives the field along the weld at its current time; the
    // samples lie where the cycle changes, through the heating and the top
    // densely, with the top refined among them.
    double from = 0, to = 0;
    // Fixes the scheme's current time as well as giving the range, both for
    // this point.
    observe_pulsed_point(y, z);
    current_model.pulse_time_window(from, to);
    const bool settled = installed_pulsed_weld_settled();
    const bool cut_behind = installed_pulse_state().cut_behind;
    if (from == to) from = 0;
    CycleSampling how;
    how.from = from;
    how.to = to;
    how.base = current_model.initial_temperature ? current_model.initial_temperature() : 0;
    how.clip = cycle_clip_temperature;
    AlongWeld along;
    along.y = y;
    along.z = z;
    along.most = how.most;
    along.progress = progress;
    SampledCycle cycle;
    if (std::isfinite(v) && v > 0 && to > from) {
        cycle = sample_cycle_along(std::ref(along), how);
    } else {
        // A source that does not move passes no point: there is no time at
        // which a place along the weld is reached.
        constexpr int n = 50;
        for (int i = 0; i <= n; ++i) {
            cycle.x.push_back(from + (to - from) * i / n);
            cycle.T.push_back(field_gap(FieldGap::unusable_data));
            along.gaps[cycle.x.back()] = FieldGap::unusable_data;
        }
    }
    // The point the source passed d ago lies v·d behind it, so the sample at
    // x is the moment -x/v after the passage: from the sample farthest ahead
    // (before the source arrives) to the one farthest behind, time runs
    // forward through the heating and the cooling.
    const int n = static_cast<int>(cycle.x.size()) - 1;
    TimeCycle c = sized(n);
    c.y = y;
    c.z = z;
    c.top_beyond_stretch = cut_behind && hottest_at_rear_end(cycle);
    const bool moving = std::isfinite(v) && v > 0;
    c.start = moving ? -to / v : 0;
    c.end = moving ? -from / v : 0;
    for (int i = 0; i <= n; ++i) {
        const int k = n - i;
        c.time[i] = moving ? -cycle.x[k] / v : 0;
        c.temp[i] = kept_cycle_temperature(cycle.T[k]);
        const auto why = along.gaps.find(cycle.x[k]);
        c.gaps.sample(cycle.T[k], why == along.gaps.end() ? FieldGap::none : why->second);
    }
    c.unsettled_weld = !shows_settled_weld(c, settled);
    return c;
}

TimeCycle composite_cycle_at(const PointRecord& point, ProgressReport progress)
{
    const double y = point.y, start_time = point.start_time;
    if (!current_model.temperature) return {};
    constexpr int n = 50;
    // The scheme reads no depth; the cycle is the surface's.
    constexpr double z = 0;
    if (current_model.prepare) current_model.prepare();
    TimeCycle c = sized(n);
    c.y = y;
    c.z = z;
    c.start = start_time;
    c.end = 0;
    // Each time from its index, so that the last one is the passage itself,
    // exactly 0 (the time axis then begins with its 0 label).
    for (int i = 0; i <= n; ++i) {
        const double t = start_time * (n - i) / n;
        c.time[i] = t;
        const double T = current_model.temperature(t, y, z);
        c.gaps.sample(T, last_field_gap());
        sample_done(progress, i, n);
        c.temp[i] = kept_cycle_temperature(T);
    }
    return c;
}
