// The thermal cycle of the pulsed schemes: the scheme's pulse temperature at
// the point (y, z), sampled along the range its time window gives and drawn
// against the time after the source passed.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include "cycle_sampling.h"
#include "point_workers.h"
#include "schemes.h"

#include "temperature_windows.h"
#include "time_cycle_drawing.h"

namespace {

// A temperature span below this is widened (a flat curve).
constexpr double pulse_min_span = 10;

struct PulseStore {
    double y = 0, z = 0, start = 0, end = 0;   // the time range, s
    TimeCycleSamples samples;
};
PulseStore pulse;

// The field along the weld for the sampler, each batch on the workers; the
// reason a sample has no value is kept with its place.
struct AlongWeld {
    double y = 0, z = 0;
    int most = 0;
    int done = 0;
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
        ProgressDialogScope::sample_done(std::min(done, most), most);
    }
};

void compute(const double* params, Window* window)
{
    if (!current_model.pulse_time_window || !current_model.pulse_temperature) return;
    if (current_model.prepare) current_model.prepare();
    const double y = params[point_y];
    const double z = params[point_z];
    const double v = current_model.velocity ? current_model.velocity() : 0;

    // The scheme gives the field along the weld at its current time; the
    // samples lie where the cycle changes, through the heating and the top
    // densely, with the top refined among them.
    SampledCycle cycle;
    AlongWeld along;
    along.y = y;
    along.z = z;
    double from = 0, to = 0;
    {
        ProgressDialogScope progress(window);
        // Fixes the scheme's current time as well as giving the range.
        current_model.pulse_time_window(from, to);
        if (from == to) from = 0;
        CycleSampling how;
        how.from = from;
        how.to = to;
        how.base = current_model.initial_temperature ? current_model.initial_temperature() : 0;
        how.clip = time_cycle_clip_temperature;
        along.most = how.most;
        if (std::isfinite(v) && v > 0 && to > from) {
            cycle = sample_cycle_along(std::ref(along), how);
        } else {
            // A source that does not move passes no point: there is no time
            // at which a place along the weld is reached.
            constexpr int n = 50;
            for (int i = 0; i <= n; ++i) {
                cycle.x.push_back(from + (to - from) * i / n);
                cycle.T.push_back(field_gap(FieldGap::unusable_data));
                along.gaps[cycle.x.back()] = FieldGap::unusable_data;
            }
        }
    }
    // The point the source passed d ago lies v·d behind it, so the sample at
    // x is the moment -x/v after the passage: from the sample farthest ahead
    // (before the source arrives) to the one farthest behind, time runs
    // forward through the heating and the cooling.
    const int n = static_cast<int>(cycle.x.size()) - 1;
    TimeCycleSamples s;
    s.steps = n;
    s.time.resize(n + 1);
    s.temp.resize(n + 1);
    TimeCycleGaps gaps;
    for (int i = 0; i <= n; ++i) {
        const int k = n - i;
        s.time[i] = v > 0 ? -cycle.x[k] / v : 0;
        s.temp[i] = stored_cycle_temperature(cycle.T[k]);
        const auto why = along.gaps.find(cycle.x[k]);
        gaps.sample(cycle.T[k], why == along.gaps.end() ? FieldGap::none : why->second);
    }
    pulse = PulseStore{y, z, v > 0 ? -to / v : 0, v > 0 ? -from / v : 0, std::move(s)};
    gaps.report(window);
}

}   // namespace

const Text5& time_cycle_point_caption()
{
    static const Text5 caption{"Thermal cycle at destignated point: y=%g, cm; z=%g, cm;",
                               "Термоцикл в заданной точке: y = %g, см; z = %g, см;",
                               "Термоцикл в заданній точці: y=%g, см; z=%g",
                               "Therm. Zyklus an gegebenen Punkt: y=%g, cm; z=%g, cm;",
                               "Le cycle thermique dans le point donné: y=%g, cm; z=%g, cm;"};
    return caption;
}

void pulse_thermal_cycle_window(const double* params, int /*steps*/, Window* window, Canvas& dc, int phase,
                                int print_flag)
{
    if (phase == 0) {
        if (params) compute(params, window);
        return;
    }
    if (phase != 1) return;
    TimeCycleLook look;
    look.point_caption = &time_cycle_point_caption();
    draw_time_cycle(window, dc, print_flag, pulse.samples, pulse.y, pulse.z, pulse_min_span, look);
}

TimeCycleResult pulse_cycle_result()
{
    TimeCycleResult r;
    r.y = pulse.y;
    r.z = pulse.z;
    r.start = pulse.start;
    r.end = pulse.end;
    fill_time_cycle_result(r, pulse.samples, pulse_min_span);
    return r;
}
