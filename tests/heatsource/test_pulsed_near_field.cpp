// Schemes 11 to 13 where the metal is hottest: points 0.01 to 0.1 cm from
// the source, on the weld line and inside the plate, slow and fast sources,
// copper, steel and stainless, and scheme 13 on foils far behind the
// source. Each against every pulse and pause since the start integrated
// with the full kernel: no floor on the elapsed time, no stop on the
// images, nothing smoothed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "heatsource.h"
#include "reference_fields.h"
#include "scheme_start_records.h"

namespace {

using reference::pi;

struct Data {
    const char* name;
    PulseData values;
};

const Data start_values{"start", pulse_model_start};
const Data dialog_values{"dialog", pulse_dialog_start};
const Data slow_copper{"slow copper",
                       {.pulse_power = 3000,
                        .pause_power = 1000,
                        .speed = 0.05,
                        .conductivity = 3.9,
                        .specific_heat = 0.385,
                        .density = 8.9,
                        .cycle_time = 0.5,
                        .pulse_time = 0.2,
                        .time_in_cycle = 0.3,
                        .initial_temperature = 20,
                        .thickness = 1}};
const Data fast_stainless{"fast stainless",
                          {.pulse_power = 2500,
                           .pause_power = 600,
                           .speed = 2,
                           .conductivity = 0.16,
                           .specific_heat = 0.5,
                           .density = 7.9,
                           .cycle_time = 0.1,
                           .pulse_time = 0.04,
                           .time_in_cycle = 0.07,
                           .initial_temperature = 20,
                           .thickness = 0.5}};
const Data aluminium{"aluminium",
                     {.pulse_power = 6000,
                      .pause_power = 2000,
                      .speed = 0.5,
                      .conductivity = 2.2,
                      .specific_heat = 0.9,
                      .density = 2.7,
                      .cycle_time = 0.4,
                      .pulse_time = 0.2,
                      .time_in_cycle = 0.1,
                      .initial_temperature = 20,
                      .thickness = 0.6}};
const Data foil_20{"foil 0.02",
                   changed(pulse_dialog_start,
                           {{&PulseData::pulse_power, 60},
                            {&PulseData::pause_power, 20},
                            {&PulseData::speed, 0.5},
                            {&PulseData::thickness, 0.02}})};
const Data foil_30{"foil 0.03",
                   {.pulse_power = 150,
                    .pause_power = 40,
                    .speed = 1,
                    .conductivity = 0.16,
                    .specific_heat = 0.5,
                    .density = 7.9,
                    .cycle_time = 0.5,
                    .pulse_time = 0.2,
                    .time_in_cycle = 0.3,
                    .initial_temperature = 20,
                    .thickness = 0.03}};

using reference::plate_images;

// The rise at (x, y, z) of the moving frame at the time the window fixed, after the
// first pulse: each piece of constant power integrated over the square
// root of its elapsed time σ, split at halvings of σ towards the moment of
// emission, where the heat of a near point arrives within microseconds.
// Emissions whose heat at the point is below e^-700 of its scale (σ below
// r/√(2800a), r the distance to the point at the moment) are the only ones
// left out.
double reference_rise(int scheme, const PulseData& p, double x, double y, double z)
{
    const double q1 = p.pulse_power, q2 = p.pause_power, v = p.speed, lambda = p.conductivity;
    const double c_rho = p.specific_heat * p.density, t0 = p.cycle_time, tp = p.pulse_time;
    const double delta = p.thickness, a = lambda / c_rho;
    // The time the scheme's window fixed: the weld once it has settled.
    const PulseSchemeState& own = scheme == 11 ? scheme_state.rom1
        : scheme == 12                         ? scheme_state.rom2
                                               : scheme_state.rom3;
    const double t_now = own.pulse.t_now;
    const double r0 = std::sqrt(x * x + y * y + (scheme == 12 ? 0 : z * z));
    const double sigma_min = r0 / std::sqrt(2800 * a);
    double power = 0;
    const std::function<double(double)> heat = [&](double sigma) {
        const double d = sigma * sigma;
        if (!(d > 0)) return 0.0;
        const double sx = x + v * d;
        const double in_plane = std::exp(-(sx * sx + y * y) / (4 * a * d));
        double K = 0;
        if (scheme == 11)
            K = 2 * in_plane * std::exp(-z * z / (4 * a * d)) / (c_rho * std::pow(4 * pi * a * d, 1.5));
        else if (scheme == 12)
            K = in_plane / (4 * pi * lambda * d) / delta;
        else
            K = 2 * in_plane / (c_rho * 4 * pi * a * d) * plate_images(z, delta, a * d);
        return 2 * sigma * power * K;
    };
    auto piece = [&](double tau_a, double tau_b) {
        double hi = std::sqrt(t_now - tau_a);
        const double lo = std::max(std::sqrt(std::max(0.0, t_now - tau_b)), sigma_min);
        double sum = 0;
        while (hi > lo) {
            const double from = std::max(lo, 0.5 * hi);
            const double scale = std::fabs(reference::gauss_panel(heat, from, hi));
            sum += reference::integrate(heat, from, hi, 1e-10 * scale + 1e-10);
            hi = from;
        }
        return sum;
    };
    return reference::sum_over_pulse_train(q1, q2, t0, tp, t_now, [&](double q, double from, double to) {
        power = q;
        return piece(from, to);
    });
}

double scheme_rise(int scheme, const PulseData& values, double x, double y, double z)
{
    void (*set_data)(const PulseData&) = scheme == 11 ? rom1_set_data : scheme == 12 ? rom2_set_data : rom3_set_data;
    void (*prepare)() = scheme == 11 ? rom1_prepare : scheme == 12 ? rom2_prepare : rom3_prepare;
    void (*window)(double&, double&) = scheme == 11 ? rom1_pulse_time_window
        : scheme == 12                              ? rom2_pulse_time_window
                                                    : rom3_pulse_time_window;
    double (*temperature)(double, double, double, double) = scheme == 11 ? rom1_pulse_temperature
        : scheme == 12                                                   ? rom2_pulse_temperature
                                                                         : rom3_pulse_temperature;
    set_data(values);
    prepare();
    double from = 0, to = 0;
    window(from, to);
    return temperature(x, y, z, 0) - values.initial_temperature;
}

struct Row {
    int scheme;
    const Data* data;
    double x, y, z;
    double tolerance;   // of the rise
};

// The sums promise 1e-9 of the rise for the old cycles and integrate each
// recent pulse and pause to 1e-9: every row holds to 2e-5 of its rise.
constexpr double near = 2e-5;

const Row rows[] = {
    // Beside the source, ahead, behind and on the weld line behind it.
    {11, &start_values, 0, 0.05, 0, near},
    {11, &start_values, -0.02, 0.05, 0.05, near},
    {11, &start_values, -0.1, 0, 0, near},
    {11, &start_values, 0.03, 0, 0.03, near},
    {11, &dialog_values, 0, 0.1, 0, near},
    {11, &dialog_values, -0.05, 0, 0, near},
    {11, &dialog_values, -0.01, 0.03, 0.08, near},
    {11, &slow_copper, 0, 0.03, 0.02, near},
    {11, &fast_stainless, -0.1, 0, 0, near},
    {11, &fast_stainless, -0.03, 0.02, 0.01, near},
    {11, &aluminium, 0.02, 0.05, 0, near},
    {12, &start_values, 0, 0.01, 0, near},
    {12, &start_values, 0, 0.05, 0, near},
    {12, &start_values, -0.03, 0.02, 0, near},
    {12, &start_values, 0.02, 0.03, 0, near},
    {12, &start_values, -0.1, 0, 0, near},
    {12, &dialog_values, 0, 0.02, 0, near},
    {12, &dialog_values, -0.05, 0.01, 0, near},
    {12, &dialog_values, 0.05, 0.05, 0, near},
    {12, &slow_copper, 0, 0.05, 0, near},
    {12, &slow_copper, -0.02, 0, 0, near},
    {12, &fast_stainless, -0.01, 0.01, 0, near},
    {12, &fast_stainless, -0.1, 0, 0, near},
    {12, &fast_stainless, 0.03, 0.02, 0, near},
    {12, &aluminium, -0.05, 0.05, 0, near},
    {13, &start_values, 0, 0.05, 0, near},
    {13, &start_values, -0.1, 0, 0.5, near},
    {13, &dialog_values, -0.05, 0, 0, near},
    {13, &dialog_values, 0, 0.02, 0.05, near},
    {13, &slow_copper, -0.02, 0.03, 1, near},
    {13, &fast_stainless, -0.03, 0.02, 0, near},
    {13, &aluminium, -0.1, 0.02, 0.3, near},
    // Foils: near the source and 10 to 25 cm behind it, where the heat has
    // spread through the thickness and the images sum over many pairs.
    {13, &foil_20, -0.05, 0.03, 0, near},
    {13, &foil_20, -10, 0.3, 0.02, near},
    {13, &foil_20, -25, 0.5, 0.01, near},
    {13, &foil_30, -0.02, 0.02, 0.03, near},
    {13, &foil_30, -10, 0.5, 0, near},
    {13, &foil_30, -18, 1, 0.015, near},
    {13, &foil_30, -25, 0.2, 0.03, near},
};

TEST(PulsedNearField, AgreesWithEveryEmissionIntegratedInFull)
{
    for (const Row& row : rows) {
        const PulseData& p = row.data->values;
        // The scheme first: its window fixes the time the reference takes.
        const double got = scheme_rise(row.scheme, p, row.x, row.y, row.z);
        const double expected = reference_rise(row.scheme, p, row.x, row.y, row.z);
        std::printf("scheme %d  %-15s x %6g y %5g z %5g   rise %12.6g  reference %12.6g  %+.2e\n", row.scheme,
                    row.data->name, row.x, row.y, row.z, got, expected, (got - expected) / expected);
        EXPECT_NEAR(got, expected, row.tolerance * std::fabs(expected))
            << "scheme " << row.scheme << ", " << row.data->name << ", x " << row.x << " y " << row.y << " z " << row.z;
    }
}

}   // namespace
