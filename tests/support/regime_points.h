// The points of a sweep over the welding regime worked out by a test itself,
// to check a sweep's record against: each point's regime set in turn and the
// cooling time at the sweep's point computed under it.
#pragma once

#include <cmath>
#include <vector>

#include "composition_dialog_start.h"
#include "dialog_start_records.h"
#include "model.h"
#include "regime_sweep.h"

// The installed scheme's speed v and power q, and its plate thickness d
// where d > 0, set (set_regime, then prepare).
inline void set_speed_and_power(double v, double q, double d = 0)
{
    Regime r = regime_in_force();
    r.v = v;
    r.q = q;
    if (d > 0) r.thickness = d;
    apply_regime(r);
}

// One point of a sweep: its abscissa (the energy input per unit length in
// kJ/cm, the preheat or the thickness) and the cooling procedure at the
// sweep's point under its regime.
struct RegimePoint {
    double x = 0;
    CoolingTime cooling;
};

// The n points of a window's record (y, z, T from, T to, lower and upper
// bound, and for the energy input the lower and upper speed): the swept
// value from the lower bound, one step |upper - lower| / n added at a time
// (the energy input steps power and speed, each by its own step). The
// regime in force is put back afterwards.
inline std::vector<RegimePoint> cooling_under_each_regime(RegimeSweep kind, const PointRecord& record, int n)
{
    const Regime saved = regime_in_force();
    const bool energy = kind == RegimeSweep::energy;
    double value = record.swept_min, speed = energy ? record.speed_min : 0;
    const double step = std::fabs(record.swept_max - record.swept_min) / n;
    const double speed_step = energy ? std::fabs(record.speed_max - record.speed_min) / n : 0;
    std::vector<RegimePoint> points;
    for (int i = 0; i < n; ++i) {
        Regime r = saved;
        RegimePoint p;
        p.x = value;
        switch (kind) {
        case RegimeSweep::energy:
            r.q = value;
            r.v = speed;
            p.x = value / speed / 1000;
            break;
        case RegimeSweep::preheat: r.T0 = value; break;
        case RegimeSweep::thickness: r.thickness = value; break;
        }
        apply_regime(r);
        p.cooling = cooling_time_at_point(record.y, record.z, record.T_from, record.T_to);
        points.push_back(p);
        value += step;
        speed += speed_step;
    }
    apply_regime(saved);
    return points;
}

// A sweep a steel model's results are checked along, and the regime set
// before it.
struct RegimeCase {
    const char* name = "";
    int scheme = 2;
    double v = 0, q = 0, d = 0;   // set first (set_speed_and_power); 0: the scheme's own
    RegimeSweep kind = RegimeSweep::energy;
    PointRecord record;
    bool per_area = false;   // the energy input per unit area on a plate
    CompositionRecord composition = example_composition();
};

// Every kind of sweep at the dialogs' start values with the chemistry
// dialog's first composition, and at ordinary data with the worked
// examples' steel: scheme 2 at 0.5 cm/s and 4500 W, and a 1 cm plate of
// scheme 1 whose energy input is per unit area.
inline std::vector<RegimeCase> steel_regime_cases()
{
    return {
        {.name = "energy, start values",
         .kind = RegimeSweep::energy,
         .record = energy_start,
         .composition = composition_dialog_start()},
        {.name = "preheat, start values",
         .kind = RegimeSweep::preheat,
         .record = preheat_start,
         .composition = composition_dialog_start()},
        {.name = "thickness, start values",
         .scheme = 1,
         .kind = RegimeSweep::thickness,
         .record = thickness_start,
         .composition = composition_dialog_start()},
        {.name = "energy at 0.5 cm/s",
         .v = 0.5,
         .q = 4500,
         .kind = RegimeSweep::energy,
         .record = {.y = 0.3,
                    .z = 0,
                    .T_from = 850,
                    .T_to = 500,
                    .swept_min = 3000,
                    .swept_max = 6000,
                    .speed_min = 0.5,
                    .speed_max = 0.5}},
        {.name = "energy per area on a 1 cm plate",
         .scheme = 1,
         .v = 0.5,
         .q = 4500,
         .d = 1,
         .kind = RegimeSweep::energy,
         .record = {.y = 0.3,
                    .z = 0,
                    .T_from = 850,
                    .T_to = 500,
                    .swept_min = 3000,
                    .swept_max = 6000,
                    .speed_min = 0.4,
                    .speed_max = 0.6},
         .per_area = true},
        {.name = "preheat at 0.5 cm/s and 4500 W",
         .v = 0.5,
         .q = 4500,
         .kind = RegimeSweep::preheat,
         .record = {.y = 0.3, .z = 0, .T_from = 850, .T_to = 500, .swept_min = 20, .swept_max = 320}},
    };
}

// The case's scheme installed (on the program as it starts) and its regime
// set; false for a scheme that is not available.
inline bool enter_regime_case(const RegimeCase& c)
{
    if (!install_scheme_operations(c.scheme)) return false;
    if (c.v > 0) set_speed_and_power(c.v, c.q, c.d);
    return true;
}
