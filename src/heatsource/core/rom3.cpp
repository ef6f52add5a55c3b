// Scheme 13: welding of a thin plate by a pulsed source: the point-source
// kernel of scheme 12 multiplied by the mirror images of the source at the
// depths ±2iδ, which keep the two faces of the plate free of heat flow.
#include <cmath>
#include <numbers>

#include "pulse_cycles.h"
#include "schemes.h"

namespace {

// This thread's record of the scheme in scheme_state. The module reaches it
// through a reference of its own, which costs what a variable of the module
// costs, where each use of scheme_state itself (defined in another file)
// would be a call.
thread_local PulseSchemeState& rom3 = scheme_state.rom3;

const double pi = 3.14159265;   // this scheme's own π

inline double kernel(double d)
{
    const PulseParameters& p = rom3.parameters;
    const double a = rom3.pulse.a;
    double sx = rom3.point_x + p.v * d;
    double r2 = sx * sx + rom3.point_y * rom3.point_y + rom3.point_z * rom3.point_z;
    const double spread = 4.0 * pi * a * d;   // raised to 1.5 as s·√s, the cheaper way
    return 2.0 * std::exp(-r2 / (4.0 * a * d)) / (rom3.pulse.c_rho * (spread * std::sqrt(spread)));
}

}   // namespace

void rom3_set_data(const PulseData& data) { set_pulse_parameters(rom3.parameters, data); }

void rom3_prepare()
{
    rom3.pulse.c_rho = rom3.parameters.c * rom3.parameters.rho;
    rom3.pulse.a = rom3.parameters.lambda / rom3.pulse.c_rho;
}

// The kernel above bounds the heat of an emission before the weld's start.
void rom3_pulse_time_window(double& from, double& to)
{
    // The images in both faces, a Gaussian of depth sampled every 2δ, sum
    // to at most its top plus its integral over 2δ: 1 + √(π·a·d)/δ.
    const double A = 2.0 / (rom3.pulse.c_rho * std::pow(4.0 * pi * rom3.pulse.a, 1.5));
    const double images = std::sqrt(std::numbers::pi * rom3.pulse.a) / rom3.parameters.delta;
    pulse_time_window_of(rom3.parameters, rom3.pulse, {A, A * images}, from, to);
}

namespace {

// Σ over the images of exp(-((z - 2iδ)² - z²)/(4D)), the direct source
// included, for D = a·(t_now - τ) > 0. While D is short against δ² the
// images fall off within a few pairs: each pair is summed until it is
// below 1e-17 of the sum. Once D is long the images overlap, and over
// dozens to hundreds of pairs a stop on the size of the last pair would
// leave out a tail of its own size many times over: there the sum is taken
// by its Poisson dual, √(πD)/δ·e^{z²/4D}·(1 + 2Σ e^{-m²π²D/δ²}·cos(mπz/δ)),
// whose modes fall off within three.
double image_sum(double z, double delta, double D)
{
    if (D >= 0.5 * delta * delta) {
        // The identity holds with π itself, not with the kernel's rounded one.
        constexpr double pi = std::numbers::pi;
        double modes = 1;
        for (int m = 1;; ++m) {
            const double decay = std::exp(-m * m * pi * pi * D / (delta * delta));
            modes += 2 * decay * std::cos(m * pi * z / delta);
            if (decay < 1e-17) break;
        }
        return std::sqrt(pi * D) / delta * std::exp(z * z / (4 * D)) * modes;
    }
    // Pair i holds exp(-iδ(iδ - z)/D) and exp(-iδ(iδ + z)/D); from one pair
    // to the next each term is multiplied by its first value and by
    // exp(-2δ²/D) once more per pair, so the series needs three
    // exponentials, not two per pair.
    const double decay = std::exp(-2 * delta * delta / D);
    double below = std::exp(-delta * (delta - z) / D);
    double above = std::exp(-delta * (delta + z) / D);
    double below_step = below;
    double above_step = above;
    double sum = 1;
    for (int i = 1; i <= 64; ++i) {   // D < δ²/2: e^-2i² is gone within six
        const double term = below + above;
        sum = sum + term;
        if (!(term > 1e-17 * sum)) break;
        below_step *= decay;
        above_step *= decay;
        below *= below_step;
        above *= above_step;
    }
    return sum;
}

// The heat at the point of a unit emission `elapsed` seconds before t_now,
// its images included.
double unit_emission(double elapsed)
{
    const double K = kernel(elapsed);
    // An emission whose heat has not arrived (or has long gone) adds
    // nothing, whatever its images.
    if (K == 0) return 0;
    return K * image_sum(rom3.point_z, rom3.parameters.delta, elapsed * rom3.pulse.a);
}

}   // namespace

double rom3_image_series(double tau)
{
    const double D = (rom3.pulse.t_now - tau) * rom3.pulse.a;
    if (D > 0) return image_sum(rom3.point_z, rom3.parameters.delta, D);
    // At the moment of emission only an image as near as the source (the
    // point on the lower face) adds to it.
    return rom3.point_z == rom3.parameters.delta ? 2.0 : 1.0;
}

double rom3_pulse_temperature(double x, double y, double z, double /*t*/)
{
    const PulseParameters& p = rom3.parameters;
    clear_field_gap();
    // The images stand at multiples of the thickness.
    if (!(p.delta > 0 && std::isfinite(p.delta))) return field_gap(FieldGap::unusable_data);
    // The images describe the plate between its faces only; below the lower
    // face the first image would grow without bound.
    if (!(z >= 0 && z <= p.delta)) return field_gap(FieldGap::outside_metal);
    rom3.point_x = x;
    rom3.point_y = y;
    rom3.point_z = z;
    // The kernel and its images are the point source in the plate: they take
    // the powers themselves, which the thickness already spreads.
    const PulsePowers point{p.q1, p.q2};
    const PulseKernel kernel{unit_emission, x, std::hypot(y, z)};
    return sum_pulse_cycles(p, rom3.pulse, point, kernel);
}

double rom3_velocity() { return rom3.parameters.v; }
double rom3_initial_temperature() { return rom3.parameters.T0; }

void rom3_depth_range(double /*y*/, double& zmin, double& zmax)
{
    zmin = 0;
    zmax = rom3.parameters.delta;
}

void rom3_width_range(int& one_body, double& ymin, double& ymax)
{
    one_body = 1;
    ymin = -100;
    ymax = 100;
}
