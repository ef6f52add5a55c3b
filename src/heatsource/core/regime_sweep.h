// A sweep over the welding regime: energy input (power and speed together),
// preheat or plate thickness. A window plans its points (which values, and
// what each point computes); the sweep sets the regime of each point
// (set_regime, then prepare) and runs the points side by side on the
// machine's cores. The regime in force before the sweep is in force after
// it: a point's regime is the point's own.
#pragma once

#include <functional>
#include <vector>

#include "point_record.h"
#include "solvers.h"

// The welding regime as set_regime takes it.
struct Regime {
    double v = 0;   // welding speed, cm/s
    double q = 0;   // power, W
    double T0 = 0;   // initial temperature (preheat), °C
    double thickness = 0;   // plate thickness, cm; the bodies ignore it
    friend bool operator==(const Regime&, const Regime&) = default;
};

// The regime of the current model; 0 for a quantity it has no accessor for.
Regime regime_in_force();

// set_regime (where the model has it), then prepare.
void apply_regime(const Regime& regime);

// What a sweep varies; the rest of the regime stays as saved.
enum class RegimeSweep { energy, preheat, thickness };

// The points of a sweep: the swept value of each (power for the energy
// input, preheat, thickness) and, for the energy input, its speed.
struct RegimePlan {
    RegimeSweep kind = RegimeSweep::preheat;
    std::vector<double> swept;
    std::vector<double> speed;   // energy input only
    int size() const { return static_cast<int>(swept.size()); }
};

// The plan of a point record's sweep (the lower and upper bound of the swept
// value, and for the energy input the lower and upper speed): `points` values
// from the lower bound, each |upper - lower| / `divisions` further, added up
// in turn; the speeds alike from the lower speed.
RegimePlan regime_plan(RegimeSweep kind, const PointRecord& record, int points, int divisions);

// The regime of point k: the saved regime with the point's swept value (and
// speed).
Regime planned_regime(const RegimePlan& plan, const Regime& saved, int k);

// The energy input per unit length q / v in kJ/cm; per unit area (divided by
// the current model's plate thickness) when `per_area` and the model has a
// positive thickness. Not a number for a speed that cannot divide.
double energy_input(double q, double v, bool per_area);

// Whether the installed scheme has a plate thickness to sweep; a body (a
// thickness that is not positive) has none.
bool scheme_has_thickness();

// The abscissa of point k under its regime: its energy input (per unit area
// as energy_input gives it), preheat in °C or thickness in cm.
double planned_abscissa(const RegimePlan& plan, int k, bool per_area);

// point(k) for every point of the plan under the point's regime (the regime
// in force with the point's swept value), side by side on the workers
// (compute_points_showing); point(k) writes only what belongs to point k.
// `show`, when given, is the display of a long computation (it hears the
// points done). The regime in force is the same afterwards.
void run_regime_sweep(const RegimePlan& plan, const std::function<void(int)>& point,
                      const std::function<void(int)>& show = {});

// ---------------------------------------------------------------------------
// The cooling time along a sweep

// Where the cooling time is taken, and over which interval.
struct SweepPoint {
    double y = 0, z = 0, T_from = 0, T_to = 0;
};

// The point and interval of a point record.
inline SweepPoint sweep_point_of(const PointRecord& record) { return {record.y, record.z, record.T_from, record.T_to}; }

// Every point of a sweep: its abscissa, and the cooling procedure at the
// sweep's point under the point's regime (its status says whether the point
// has a cooling time, and why not).
struct CoolingSweep {
    std::vector<double> x;   // energy input kJ/cm (per cm of thickness when per_area), preheat °C or thickness cm
    std::vector<CoolingTime> cooling;
    int usable = 0;   // points with a cooling time
    int size() const { return static_cast<int>(x.size()); }
};

CoolingSweep cooling_sweep(const RegimePlan& plan, const SweepPoint& point, bool per_area,
                           const std::function<void(int)>& show = {});

// The same over a point record's point, interval and plan: n points from
// the lower bound, each one step |upper - lower| / n further (the energy
// sweep steps power and speed, each by its own step); none when n < 1.
CoolingSweep cooling_sweep(RegimeSweep kind, const PointRecord& record, int n, bool per_area,
                           const std::function<void(int)>& show = {});
