/*
 * Turns a point record into a plan of regimes and runs a computation under each planned regime,
 * here the cooling time at one point. regime_plan builds the swept values, plus speeds for the
 * energy input. run_regime_sweep reads the regime in force once, then for each point applies that
 * regime with the point's values (set_regime, then prepare) before running the point's work
 * through compute_points_showing. cooling_sweep sizes its result vectors beforehand and counts the
 * reached cooling times once every point is done.
 */
#include "regime_sweep.h"

#include "model.h"
#include "point_workers.h"

#include <cmath>
#include <limits>

Regime regime_in_force()
{
    // A quantity the model has no accessor for keeps Regime's default of 0.
    Regime r;
    if (current_model.velocity) r.v = current_model.velocity();
    if (current_model.power) r.q = current_model.power();
    if (current_model.initial_temperature) r.T0 = current_model.initial_temperature();
    if (current_model.thickness) r.thickness = current_model.thickness();
    return r;
}

void apply_regime(const Regime& regime)
{
    if (current_model.set_regime) current_model.set_regime(regime.v, regime.q, regime.T0, regime.thickness);
    if (current_model.prepare) current_model.prepare();
}

RegimePlan regime_plan(RegimeSweep kind, const PointRecord& record, int points, int divisions)
{
    RegimePlan plan;
    plan.kind = kind;
    // With no points the plan stays empty, and run_regime_sweep then does nothing for it.
    if (points < 1) return plan;
    const auto size = static_cast<std::size_t>(points);
    plan.swept.resize(size);
    // Each value is the one before plus the step, so that a value is the
    // same in every window that sweeps the same record.
    double value = record.swept_min;
    // Example: min 10, max 20, divisions 5 gives a step of 2 and values 10, 12, 14, ...; fabs
    // makes a record whose max is below its min still step upwards from min.
    const double step = std::fabs(record.swept_max - record.swept_min) / divisions;
    for (double& swept : plan.swept) {
        swept = value;
        value += step;
    }
    if (kind == RegimeSweep::energy) {
        plan.speed.resize(size);
        double speed = record.speed_min;
        const double speed_step = std::fabs(record.speed_max - record.speed_min) / divisions;
        for (double& v : plan.speed) {
            v = speed;
            speed += speed_step;
        }
    }
    return plan;
}

Regime planned_regime(const RegimePlan& plan, const Regime& saved, int k)
{
    const auto i = static_cast<std::size_t>(k);
    Regime r = saved;
    switch (plan.kind) {
    // Only an energy plan has speeds, so plan.speed is read only here.
    case RegimeSweep::energy:
        r.v = plan.speed[i];
        r.q = plan.swept[i];
        break;
    case RegimeSweep::preheat: r.T0 = plan.swept[i]; break;
    case RegimeSweep::thickness: r.thickness = plan.swept[i]; break;
    }
    return r;
}

double energy_input(double q, double v, bool per_area)
{
    // Zero, negative, NaN or infinite speeds give NaN. Example: 5000 W at 0.5 cm/s is 10000 J/cm,
    // or 10 kJ/cm.
    if (!(v > 0) || !std::isfinite(v)) return std::numeric_limits<double>::quiet_NaN();
    double e = q / v / 1000;
    if (per_area && current_model.thickness) {
        const double d = current_model.thickness();
        // A thickness that is not positive or not finite leaves the per-length value.
        if (d > 0 && std::isfinite(d)) e /= d;
    }
    return e;
}

bool scheme_has_thickness()
{
    if (current_model.thickness == nullptr) return false;
    const double d = current_model.thickness();
    return std::isfinite(d) && d > 0;
}

double planned_abscissa(const RegimePlan& plan, int k, bool per_area)
{
    const auto i = static_cast<std::size_t>(k);
    if (plan.kind != RegimeSweep::energy) return plan.swept[i];
    return energy_input(plan.swept[i], plan.speed[i], per_area);
}

void run_regime_sweep(const RegimePlan& plan, const std::function<void(int)>& point,
                      const std::function<void(int)>& show)
{
    const int n = plan.size();
    if (n < 1) return;
    // Read once, so each point starts from the same base and not from the regime of the point
    // before it.
    const Regime base = regime_in_force();
    compute_points_showing(
        n,
        [&](int k) {
            apply_regime(planned_regime(plan, base, k));
            point(k);
        },
        {}, show);
}

CoolingSweep cooling_sweep(const RegimePlan& plan, const SweepPoint& point, bool per_area,
                           const std::function<void(int)>& show)
{
    CoolingSweep r;
    // Both vectors are sized before the run, so each point writes only its own index k.
    const auto size = static_cast<std::size_t>(plan.size());
    r.x.resize(size);
    r.cooling.resize(size);
    run_regime_sweep(
        plan,
        [&](int i) {
            const auto k = static_cast<std::size_t>(i);
            r.x[k] = planned_abscissa(plan, i, per_area);
            r.cooling[k] = cooling_time_at_point(point.y, point.z, point.T_from, point.T_to);
        },
        show);
    for (const CoolingTime& c : r.cooling)
        if (c.reached()) ++r.usable;
    return r;
}

CoolingSweep cooling_sweep(RegimeSweep kind, const PointRecord& record, int n, bool per_area,
                           const std::function<void(int)>& show)
{
    if (n < 1) return CoolingSweep();
    // With n as both the count and the divisions, min 0, max 10 and n 5 give 0, 2, 4, 6, 8, so max
    // itself is never reached.
    return cooling_sweep(regime_plan(kind, record, n, n), sweep_point_of(record), per_area, show);
}
