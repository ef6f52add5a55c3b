// Scheme 11: welding of a massive body by a pulsed source. Each cycle emits
// a pulse at q1 and a pause at q2 from a point source moving along the
// surface of a body without a bottom; the temperature at the current time
// is the sum of their heat over the cycles already emitted, each emission
// integrated over its own interval. At q1 = q2 it is the moving point
// source on a half-space, whatever the thickness entered: a massive body
// has none.
#include <cmath>

#include "pulse_cycles.h"
#include "schemes.h"

namespace {

// This thread's record of the scheme in scheme_state. The module reaches it
// through a reference of its own, which costs what a variable of the module
// costs, where each use of scheme_state itself (defined in another file)
// would be a call.
thread_local PulseSchemeState& rom1 = scheme_state.rom1;

const double pi = 3.14159265;   // this scheme's own π

// The heat of a unit emission after the elapsed time d, at the point: a
// point source on the surface, its heat spread over the half-space below
// (twice that of a source inside an unbounded body).
inline double kernel(double d)
{
    const PulseParameters& p = rom1.parameters;
    const double a = rom1.pulse.a;
    double sx = rom1.point_x + p.v * d;
    double r2 = sx * sx + rom1.point_y * rom1.point_y + rom1.point_z * rom1.point_z;
    const double spread = 4.0 * pi * a * d;   // raised to 1.5 as s·√s, the cheaper way
    return 2.0 * std::exp(-r2 / (4.0 * a * d)) / (rom1.pulse.c_rho * (spread * std::sqrt(spread)));
}

}   // namespace

void rom1_set_data(const PulseData& data) { set_pulse_parameters(rom1.parameters, data); }

void rom1_prepare()
{
    rom1.pulse.c_rho = rom1.parameters.c * rom1.parameters.rho;
    rom1.pulse.a = rom1.parameters.lambda / rom1.pulse.c_rho;
}

// The kernel above bounds the heat of an emission before the weld's start.
void rom1_pulse_time_window(double& from, double& to)
{
    const double A = 2.0 / (rom1.pulse.c_rho * std::pow(4.0 * pi * rom1.pulse.a, 1.5));
    pulse_time_window_of(rom1.parameters, rom1.pulse, {A, 0}, from, to);
}

double rom1_pulse_temperature(double x, double y, double z, double /*t*/)
{
    const PulseParameters& p = rom1.parameters;
    rom1.point_x = x;
    rom1.point_y = y;
    rom1.point_z = z;
    // The kernel is that of a point source: it takes the powers in W.
    const PulsePowers point{p.q1, p.q2};
    const PulseKernel heat{kernel, x, std::hypot(y, z)};
    return sum_pulse_cycles(p, rom1.pulse, point, heat);
}

double rom1_velocity() { return rom1.parameters.v; }
double rom1_initial_temperature() { return rom1.parameters.T0; }

void rom1_depth_range(double /*y*/, double& zmin, double& zmax)
{
    zmin = 0;
    zmax = 10000;   // a body without a bottom
}

void rom1_width_range(int& one_body, double& ymin, double& ymax)
{
    one_body = 1;
    ymin = -100;
    ymax = 100;
}
