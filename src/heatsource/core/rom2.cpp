// Scheme 12: welding of a plate by a pulsed source: the cycles of scheme 11
// from a line source through the thickness δ, which heats the plate evenly
// through it, so that the depth of the point changes nothing. At q1 = q2
// it is the moving line source in a plate whose faces lose no heat.
#include <cmath>

#include "pulse_cycles.h"
#include "schemes.h"

namespace {

// This thread's record of the scheme in scheme_state. The module reaches it
// through a reference of its own, which costs what a variable of the module
// costs, where each use of scheme_state itself (defined in another file)
// would be a call.
thread_local PulseSchemeState& rom2 = scheme_state.rom2;

const double pi = 3.14159265;   // this scheme's own π

// The heat of a unit emission per cm of the line after the elapsed time d,
// at the point.
inline double kernel(double d)
{
    const PulseParameters& p = rom2.parameters;
    const double a = rom2.pulse.a;
    double sx = rom2.point_x + p.v * d;
    return std::exp(-(sx * sx + rom2.point_y * rom2.point_y) / (4.0 * a * d)) / (4.0 * pi * p.lambda * d);
}

}   // namespace

void rom2_set_data(const PulseData& data) { set_pulse_parameters(rom2.parameters, data); }

void rom2_prepare()
{
    rom2.pulse.c_rho = rom2.parameters.c * rom2.parameters.rho;
    rom2.pulse.a = rom2.parameters.lambda / rom2.pulse.c_rho;
}

// The kernel above bounds the heat of an emission before the weld's start.
void rom2_pulse_time_window(double& from, double& to)
{
    const PulseParameters& p = rom2.parameters;
    pulse_time_window_of(p, rom2.pulse, {0, 1.0 / (4.0 * pi * p.lambda * p.delta)}, from, to);
}

double rom2_pulse_temperature(double x, double y, double /*z*/, double /*t*/)
{
    const PulseParameters& p = rom2.parameters;
    clear_field_gap();
    // The line spreads the powers over the thickness.
    if (!(p.delta > 0 && std::isfinite(p.delta))) return field_gap(FieldGap::unusable_data);
    rom2.point_x = x;
    rom2.point_y = y;
    const PulsePowers line{p.q1 / p.delta, p.q2 / p.delta};
    const PulseKernel heat{kernel, x, std::fabs(y)};
    return sum_pulse_cycles(p, rom2.pulse, line, heat);
}

double rom2_velocity() { return rom2.parameters.v; }
double rom2_initial_temperature() { return rom2.parameters.T0; }

void rom2_depth_range(double /*y*/, double& zmin, double& zmax)
{
    zmin = 0;
    zmax = rom2.parameters.delta;
}
