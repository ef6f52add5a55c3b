// The thermal cycle of the quasi-stationary schemes. The field does not change
// in the frame moving with the source, so the cycle a point (y, z) goes
// through is the temperature along the line through it parallel to the weld,
// read from the front crossing of T0 + 50 °C back to the rear one, with the
// distance turned into time by the welding speed.
#include <algorithm>
#include <cmath>

#include "temperature_results.h"

namespace {

void tell(ProgressReport progress, int percent)
{
    if (progress) progress(percent);
}

bool not_finite(double T) { return std::isnan(T) || T == -HUGE_VAL; }

// The crossings and the top decide whether the point has a cycle at all; a
// search bound is no place on one.
CycleStatus judge_cycle(const ThermalCycle& c, const Crossing& front, const Crossing& rear)
{
    if (not_finite(c.T_peak) || front.status == SearchStatus::not_a_number || rear.status == SearchStatus::not_a_number)
        return CycleStatus::not_finite;
    if (front.status == SearchStatus::too_cold || rear.status == SearchStatus::too_cold)
        return CycleStatus::never_heated;
    if (!rear.found() || !front.found()) return CycleStatus::not_cooled;
    return CycleStatus::computed;
}

// Evenly spaced samples from the front crossing back to the rear one, the
// top put in between the two samples it falls between, so that the hottest
// sample drawn is the peak the metal reaches.
CycleStatus sample_cycle(ThermalCycle& c, int n, ProgressReport progress)
{
    c.dx = (c.x_rear - c.x_front) / n;
    std::vector<double> xs(n + 1), Ts(n + 1);
    double x = c.x_front;
    for (int i = 0; i <= n; ++i) {
        xs[i] = x;
        Ts[i] = current_model.temperature(x, c.y, c.z);
        tell(progress, static_cast<int>(static_cast<double>(i - 1) / n * 100.0) + 10);
        x += c.dx;
    }
    if (std::any_of(Ts.begin(), Ts.end(), not_finite)) return CycleStatus::not_finite;
    // The top shown is the hottest the metal is seen to reach: the field's
    // top, or a sample of its own found hotter than the refinement's last
    // value.
    const auto hottest = std::max_element(Ts.begin(), Ts.end());
    if (*hottest > c.T_peak) {
        c.T_peak = *hottest;
        c.x_peak = xs[static_cast<std::size_t>(hottest - Ts.begin())];
    }

    c.time.reserve(n + 2);
    c.temp.reserve(n + 2);
    auto add_sample = [&](double xi, double T) {
        c.time.push_back((c.x_front - xi) / c.v);
        c.temp.push_back(T < cycle_clip_temperature ? T : cycle_clip_temperature);
    };
    for (int i = 0; i <= n; ++i) {
        if (i > 0 && xs[i - 1] > c.x_peak && c.x_peak > xs[i]) add_sample(c.x_peak, c.T_peak);
        add_sample(xs[i], Ts[i]);
    }
    return CycleStatus::computed;
}

}   // namespace

ThermalCycle thermal_cycle_at(const PointRecord& point, int steps, ProgressReport progress)
{
    const double y = point.y, z = point.z;
    ThermalCycle c;
    if (!current_model.temperature || !current_model.velocity) return c;
    const int n = std::clamp(steps, 1, 100000);
    if (current_model.prepare) current_model.prepare();
    c.y = y;
    c.z = z;
    c.z_asked = z;
    c.v = current_model.velocity();
    if (!(std::isfinite(c.v) && c.v > 0)) {
        c.status = CycleStatus::speed_not_positive;
        return c;
    }
    if (current_model.power) {
        c.q = current_model.power();
        if (!(std::isfinite(c.q) && c.q > 0)) {
            c.status = CycleStatus::power_not_positive;
            return c;
        }
    }
    c.T0 = current_model.initial_temperature ? current_model.initial_temperature() : 0;
    // A depth outside the body is taken at its nearest face; beside a
    // plate's edge there is no metal to have a cycle.
    const TakenPoint p = take_point(y, z);
    c.body = p.body;
    c.place = p.place;
    if (!p.taken) {
        c.status = CycleStatus::beside_width;
        return c;
    }
    c.z = p.z;

    const Peak top = find_peak(y, c.z);
    c.x_peak = top.x;
    c.T_peak = top.T;
    tell(progress, 5);
    if (top.beyond_search) {
        c.status = CycleStatus::top_beyond_search;
        return c;
    }
    const Crossing front = find_front_crossing(y, c.z, c.x_peak, c.T0 + 50);
    tell(progress, 10);
    const Crossing rear = find_rear_crossing(y, c.z, c.x_peak, c.T0 + 50);
    tell(progress, 15);
    c.status = judge_cycle(c, front, rear);
    if (c.status != CycleStatus::computed) return c;
    c.x_front = front.x;
    c.x_rear = rear.x;
    c.thin_plate = thin_plate_installed();
    c.status = sample_cycle(c, n, progress);
    if (c.status != CycleStatus::computed) {
        c.time.clear();
        c.temp.clear();
    }
    return c;
}
