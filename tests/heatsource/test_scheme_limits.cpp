// Every heat-source scheme against the textbook field it must reduce to in
// a limiting case: one table, a row per scheme and limit. The closed forms
// are computed here with the full-precision π and the library's Bessel
// function; each row states the agreement it reaches and the tolerance
// that the scheme's own stop rules, floors and constants allow. Agreement is measured on the temperature rise above T0.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <iostream>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "heatsource.h"
#include "reference_fields.h"
#include "scheme_start_records.h"

namespace {

const double pi = std::numbers::pi;

// Steel, as most start values have it.
const double lambda = 0.3;   // W/(cm·°C)
const double c = 0.628;   // J/(g·°C)
const double rho = 7.8;   // g/cm³
const double c_rho = c * rho;
const double T0 = 20;

const reference::Material steel{lambda, c_rho};

// ---- closed forms (rises above T0), for steel

double moving_line_source(double q, double delta, double v, double b, double x, double y)
{
    return reference::moving_line_source(steel, q, delta, v, b, x, y);
}

double moving_point_source(double q, double v, double x, double y, double z)
{
    return reference::moving_point_source(steel, q, v, x, y, z);
}

double moving_point_source_in_plate(double q, double delta, double v, double x, double y, double z)
{
    return reference::moving_point_source_in_plate(steel, q, delta, v, x, y, z);
}

double plane_source(double q, double v, double delta, double conductivity, double C, double t, double y)
{
    return reference::plane_source(reference::Material{conductivity, C}, q, v, delta, t, y);
}

// ---- the schemes in their limits (temperatures)

// Scheme 1, insulated faces.
const Ppr1Data thin_plate{.conductivity = lambda,
                          .specific_heat = c,
                          .density = rho,
                          .initial_temperature = T0,
                          .speed = 0.1,
                          .thickness = 1.0,
                          .heat_transfer = 0,
                          .power = 4500};
double scheme1(double x, double y, double z)
{
    ppr1_set_data(thin_plate);
    ppr1_prepare();
    return ppr1_temperature(x, y, z);
}
double scheme1_limit(double x, double y, double) { return T0 + moving_line_source(4500, 1.0, 0.1, 0, x, y); }

// Scheme 2, a homogeneous body.
const Ppr2Data body{.conductivity = lambda,
                    .specific_heat = c,
                    .density = rho,
                    .initial_temperature = T0,
                    .speed = 0.1,
                    .layer_thickness = 1.0,
                    .layer_resistance = 0,
                    .power = 4500};
double scheme2(double x, double y, double z)
{
    ppr2_set_data(body);
    ppr2_prepare();
    return ppr2_temperature(x, y, z);
}
double scheme2_limit(double x, double y, double z) { return T0 + moving_point_source(4500, 0.1, x, y, z); }

// Scheme 3: layers of one material without resistance between them, a plate
// 20 cm thick that loses no heat: the body's point source.
const Ppr3Data thick_plate{.conductivity = lambda,
                           .specific_heat = c,
                           .density = rho,
                           .initial_temperature = T0,
                           .speed = 0.1,
                           .thickness = 20.0,
                           .heat_transfer = 0,
                           .layer_resistance = 0,
                           .layer_thickness = 1.0,
                           .power = 4500};
double scheme3(double x, double y, double z)
{
    ppr3_set_data(thick_plate);
    ppr3_prepare();
    return ppr3_temperature(x, y, z);
}
double scheme3_limit(double x, double y, double z) { return T0 + moving_point_source(4500, 0.1, x, y, z); }

// Scheme 4: plates 500 cm wide on either side, losing heat through their
// faces: the line source of the plate with that loss.
const Ppr4Data wide_plates{.conductivity = lambda,
                           .specific_heat = c,
                           .density = rho,
                           .initial_temperature = T0,
                           .speed = 0.1,
                           .thickness = 0.6,
                           .heat_transfer = 0.0008,
                           .width_1 = 500,
                           .width_2 = 500,
                           .power = 1500};
double scheme4(double x, double y, double z)
{
    ppr4_set_data(wide_plates);
    ppr4_prepare();
    return ppr4_temperature(x, y, z);
}
double scheme4_limit(double x, double y, double)
{
    return T0 + moving_line_source(1500, 0.6, 0.1, 2 * 0.0008 / (c_rho * 0.6), x, y);
}

// Scheme 4 with plates 0.3 and 0.5 cm wide under a slow source (0.02 cm/s),
// far behind it, where the field has become nearly even across the width:
// the strip's images, which there take hundreds of passes to settle.
const Ppr4Data narrow_plates{.conductivity = lambda,
                             .specific_heat = c,
                             .density = rho,
                             .initial_temperature = T0,
                             .speed = 0.02,
                             .thickness = 2,
                             .heat_transfer = 0,
                             .width_1 = 0.3,
                             .width_2 = 0.5,
                             .power = 300};
double scheme4_narrow(double x, double y, double z)
{
    ppr4_set_data(narrow_plates);
    ppr4_prepare();
    return ppr4_temperature(x, y, z);
}
double scheme4_narrow_limit(double x, double y, double)
{
    return T0 + reference::line_source_in_strip(steel, 300, 2, 0.02, 0, 0.3, 0.5, x, y);
}

// Scheme 4 at ordinary data (plates 2.47 cm thick, 10.8 and 14.6 cm wide,
// 1.71 cm/s, 8423 W), near the source and on either side of the weld.
const reference::Material ordinary_steel{0.3, 0.6 * 7.8};
const Ppr4Data ordinary_plates{.conductivity = 0.3,
                               .specific_heat = 0.6,
                               .density = 7.8,
                               .initial_temperature = T0,
                               .speed = 1.71,
                               .thickness = 2.47,
                               .heat_transfer = 0.0008,
                               .width_1 = 10.8,
                               .width_2 = 14.6,
                               .power = 8423};
double scheme4_ordinary(double x, double y, double z)
{
    ppr4_set_data(ordinary_plates);
    ppr4_prepare();
    return ppr4_temperature(x, y, z);
}
double scheme4_ordinary_limit(double x, double y, double)
{
    const double b = reference::face_loss_rate(ordinary_steel, 0.0008, 2.47);
    return T0 + reference::line_source_in_strip(ordinary_steel, 8423, 2.47, 1.71, b, 10.8, 14.6, x, y);
}

double two_plates(const Ppr5Data& values, double x, double y, double z)
{
    ppr5_set_data(values);
    ppr5_prepare();
    return ppr5_temperature(x, y, z);
}

// Scheme 5: two equal plates 0.4 cm thick losing heat through their faces:
// the line source of the plate with that loss.
const Ppr5Data equal_lossy_plates{.conductivity_1 = lambda,
                                  .conductivity_2 = lambda,
                                  .specific_heat_1 = c,
                                  .specific_heat_2 = c,
                                  .density_1 = rho,
                                  .density_2 = rho,
                                  .initial_temperature = T0,
                                  .speed = 0.1,
                                  .thickness_1 = 0.4,
                                  .thickness_2 = 0.4,
                                  .heat_transfer = 0.002,
                                  .power = 1500};
double scheme5_lossy(double x, double y, double z) { return two_plates(equal_lossy_plates, x, y, z); }
double scheme5_lossy_limit(double x, double y, double)
{
    return T0 + moving_line_source(1500, 0.4, 0.1, reference::face_loss_rate(steel, 0.002, 0.4), x, y);
}

// Scheme 5: two equal plates.
const Ppr5Data equal_plates = changed(equal_lossy_plates,
                                      {{&Ppr5Data::thickness_1, 1.0},
                                       {&Ppr5Data::thickness_2, 1.0},
                                       {&Ppr5Data::heat_transfer, 0},
                                       {&Ppr5Data::power, 4500}});
double scheme5(double x, double y, double z) { return two_plates(equal_plates, x, y, z); }
double scheme5_limit(double x, double y, double) { return T0 + moving_line_source(4500, 1.0, 0.1, 0, x, y); }

// Scheme 6: a strip 0.002 cm wide.
const Ppr9Data narrow_strip{.conductivity = lambda,
                            .specific_heat = c,
                            .density = rho,
                            .initial_temperature = T0,
                            .speed = 0.1,
                            .strip_width = 0.002,
                            .power = 4500};
double scheme6(double x, double y, double z)
{
    ppr9_set_data(narrow_strip);
    ppr9_prepare();
    return ppr9_temperature(x, y, z);
}
double scheme6_limit(double x, double y, double z) { return T0 + moving_point_source(4500, 0.1, x, y, z); }

// Schemes 7 and 8: an oscillation 0.02 cm wide, observed 20 cm along the
// weld (far from its start) when the source is x cm past the point (a
// negative x: the point lies behind it).
const double oscillation_v = 0.28;
const PointRecord thermal_cycle_point{.y = 0, .z = 0, .x = 20, .t1 = 0, .t2 = 0};   // y, z, x along the weld, t1, t2
const Ppr10Data narrow_on_plate{.conductivity = lambda,
                                .specific_heat = c,
                                .density = rho,
                                .initial_temperature = T0,
                                .speed = oscillation_v,
                                .thickness = 1.0,
                                .heat_transfer = 0,
                                .amplitude = 0.02,
                                .cross_speed = 7,
                                .power = 5000};
double scheme7(double x, double y, double z)
{
    ppr10_set_data(narrow_on_plate);
    ppr10_prepare();
    ppr10_set_oscillation_point(thermal_cycle_point);
    return ppr10_temperature((scheme_state.ppr10.derived.x_p - x) / oscillation_v, y, z);
}
double scheme7_limit(double x, double y, double z)
{
    return T0 + moving_point_source_in_plate(5000, 1.0, oscillation_v, x, y, z);
}

double oscillating_on_body(const Ppr11Data& values, double x, double y, double z)
{
    ppr11_set_data(values);
    ppr11_prepare();
    ppr11_set_oscillation_point(thermal_cycle_point);
    return ppr11_temperature((scheme_state.ppr11.derived.x_p - x) / oscillation_v, y, z);
}

const Ppr11Data narrow_on_body{.conductivity = lambda,
                               .specific_heat = c,
                               .density = rho,
                               .initial_temperature = T0,
                               .speed = oscillation_v,
                               .heat_transfer = 0.0003,
                               .amplitude = 0.02,
                               .cross_speed = 7,
                               .power = 5000};
double scheme8(double x, double y, double z) { return oscillating_on_body(narrow_on_body, x, y, z); }
double scheme8_limit(double x, double y, double z) { return T0 + moving_point_source(5000, oscillation_v, x, y, z); }

// Scheme 8 with an oscillation 0.5 cm wide, at points the newest sweeps
// have not yet reached: the electrode's zigzag path integrated in time.
const Ppr11Data half_cm_on_body = changed(narrow_on_body, {{&Ppr11Data::amplitude, 0.5}});
double scheme8_wide(double x, double y, double z) { return oscillating_on_body(half_cm_on_body, x, y, z); }
double scheme8_wide_limit(double x, double y, double z)
{
    const double x_p = scheme_state.ppr11.derived.x_p;
    return T0 +
        reference::oscillating_point_source(steel, 5000, oscillation_v, 0.5, 7, (x_p - x) / oscillation_v, x_p, y, z,
                                            1e-9);
}

// Scheme 9: the power concentrated within 0.01 cm of the surface (f =
// 10000/cm²): the point source on the surface.
const Ppr14Data shallow_line{.conductivity = lambda,
                             .specific_heat = c,
                             .density = rho,
                             .initial_temperature = T0,
                             .speed = 0.3,
                             .concentration = 10000,
                             .power = 10000};
double scheme9(double x, double y, double z)
{
    ppr14_set_data(shallow_line);
    ppr14_prepare();
    return ppr14_temperature(x, y, z);
}
double scheme9_limit(double x, double y, double z) { return T0 + moving_point_source(10000, 0.3, x, y, z); }

// Scheme 10: the flux concentrated as exp(-5000·r²), within about 0.02 cm.
const Ppr15Data concentrated_flux{.conductivity = lambda,
                                  .specific_heat = c,
                                  .density = rho,
                                  .initial_temperature = T0,
                                  .speed = 0.4,
                                  .concentration = 5000,
                                  .power = 2000};
double scheme10(double x, double y, double z)
{
    ppr15_set_data(concentrated_flux);
    ppr15_prepare();
    return ppr15_temperature(x, y, z);
}
double scheme10_limit(double x, double y, double z) { return T0 + moving_point_source(2000, 0.4, x, y, z); }

// Scheme 10 with a wide flux (k = 0.65/cm², some 2.5 cm across), just ahead
// of the source and off its axis: the Gaussian flux itself.
const Ppr15Data wide_flux = changed(concentrated_flux, {{&Ppr15Data::concentration, 0.65}, {&Ppr15Data::power, 4000}});
double scheme10_wide(double x, double y, double z)
{
    ppr15_set_data(wide_flux);
    ppr15_prepare();
    return ppr15_temperature(x, y, z);
}
double scheme10_wide_limit(double x, double y, double z)
{
    return T0 + reference::moving_gaussian_flux(steel, 4000, 0.65, 0.4, x, y, z);
}

// Scheme 10 with a wide fast flux (k = 0.5/cm², 5 cm/s) on the surface and
// just below it, ahead of the source and behind it: the Gaussian flux.
const Ppr15Data wide_fast_flux{.conductivity = lambda,
                               .specific_heat = c,
                               .density = rho,
                               .initial_temperature = T0,
                               .speed = 5,
                               .concentration = 0.5,
                               .power = 20000};
double scheme10_wide_fast(double x, double y, double z)
{
    ppr15_set_data(wide_fast_flux);
    ppr15_prepare();
    return ppr15_temperature(x, y, z);
}
double scheme10_wide_fast_limit(double x, double y, double z)
{
    return T0 + reference::moving_gaussian_flux(steel, 20000, 0.5, 5, x, y, z);
}

// Schemes 11 to 13 with the pulse as strong as the pause: the mean power
// emitted without a ripple, whose settled weld is the continuous weld of
// the same power on the scheme's own body. The point is observed at the
// time t into a cycle once the weld has settled.
using Field = std::function<double(double, double, double)>;

Field pulsed_scheme(int scheme, const PulseData& data)
{
    return [scheme, data](double x, double y, double z) {
        const bool body = scheme == 11, plate = scheme == 12;
        PulseSchemeState& own = body ? scheme_state.rom1 : plate ? scheme_state.rom2 : scheme_state.rom3;
        (body ? rom1_set_data : plate ? rom2_set_data : rom3_set_data)(data);
        own.pulse = PulseState{};
        (body ? rom1_prepare : plate ? rom2_prepare : rom3_prepare)();
        double from = 0, to = 0;
        (body ? rom1_pulse_time_window : plate ? rom2_pulse_time_window : rom3_pulse_time_window)(from, to);
        return (body ? rom1_pulse_temperature : plate ? rom2_pulse_temperature : rom3_pulse_temperature)(x, y, z, 0);
    };
}

reference::Material material_of(const PulseData& d) { return {d.conductivity, d.specific_heat * d.density}; }

// Scheme 11's massive body: the point source on a half-space, whatever the
// thickness entered.
Field massive_body_limit(const PulseData& d)
{
    return [d](double x, double y, double z) {
        return d.initial_temperature + reference::moving_point_source(material_of(d), d.pulse_power, d.speed, x, y, z);
    };
}
// Scheme 12's plate: the line source through it, its faces losing no heat.
Field plate_limit(const PulseData& d)
{
    return [d](double x, double y, double) {
        return d.initial_temperature +
            reference::moving_line_source(material_of(d), d.pulse_power, d.thickness, d.speed, 0, x, y);
    };
}
// Scheme 13's thin plate: the point source on it with its images in both
// faces, which becomes the massive body's as the plate thickens.
Field plate_with_images_limit(const PulseData& d)
{
    return [d](double x, double y, double z) {
        return d.initial_temperature +
            reference::moving_point_source_in_plate(material_of(d), d.pulse_power, d.thickness, d.speed, x, y, z);
    };
}

// The pulse lasts the whole cycle.
PulseData full_duty(double delta)
{
    return PulseData{.pulse_power = 3000,
                     .pause_power = 3000,
                     .speed = 0.3,
                     .conductivity = lambda,
                     .specific_heat = c,
                     .density = rho,
                     .cycle_time = 1,
                     .pulse_time = 1,
                     .time_in_cycle = 0.3,
                     .initial_temperature = T0,
                     .thickness = delta};
}

// The dialogs' first texts (5000 W, 0.1 cm/s, λ 0.4, cycles of 0.2 s) with
// a pause as strong as the pulse.
PulseData equal_powers(double delta)
{
    return changed(pulse_dialog_start, {{&PulseData::pause_power, 5000}, {&PulseData::thickness, delta}});
}

// The schemes' own start values (1250 W at 1 cm/s, cycles of 1 s, 1 cm)
// with a pause as strong as the pulse.
const PulseData start_equal_powers = changed(pulse_model_start, {{&PulseData::pause_power, 1250}});

// Scheme 14: two equal phases are one plate. Its "x" is the time after the
// passage.
const CompData equal_phases{.conductivity_1 = lambda,
                            .conductivity_2 = lambda,
                            .specific_heat_1 = c,
                            .specific_heat_2 = c,
                            .density_1 = rho,
                            .density_2 = rho,
                            .share_1 = 0.75,
                            .share_2 = 0.25,
                            .initial_temperature = T0,
                            .speed = 6,
                            .thickness = 0.1,
                            .power = 3000};
double scheme14(double t, double y, double z)
{
    comp_set_data(equal_phases);
    comp_prepare();
    return comp_temperature(t, y, z);
}
double scheme14_limit(double t, double y, double) { return T0 + plane_source(3000, 6, 0.1, lambda, c_rho, t, y); }

struct Limit {
    const char* name;
    std::function<double(double, double, double)> scheme;
    std::function<double(double, double, double)> closed_form;
    double tolerance;   // on the rise above T0, relative
    std::vector<std::array<double, 3>> points;
};

// Agreement reached at the points of each row, and what the tolerance allows for.
const Limit limits[] = {
    // Reaches 1.1e-9: its π' = 3.14159265; its K0 holds 1e-11.
    {"Scheme1ThinPlateIsTheMovingLineSource", scheme1, scheme1_limit, 1e-8, {{-3, 0.5, 0}, {-0.5, 0.2, 0}, {1, 1, 0}}},
    // Bessel arguments from 10.04 to 12.5, where a one-term asymptotic K0
    // would be 1.2 % off: as near the source.
    {"Scheme1ThinPlateFarBehindIsTheMovingLineSource",
     scheme1,
     scheme1_limit,
     1e-8,
     {{-12.3, 0.5, 0}, {-12.25, 0, 0}, {-15, 2, 0}}},
    // Reaches 8e-7: its π' = 3.14159.
    {"Scheme2BodyIsTheMovingPointSource", scheme2, scheme2_limit, 2e-6, {{-2, 0.5, 0.3}, {-0.3, 0.1, 0}, {0.5, 1, 1}}},
    // Reaches 3e-3 behind the source, 1e-2 ahead of it. Its series of modes
    // ends one mode after a Bessel factor of 0.01, which leaves out the near
    // field of the modes beyond; ahead of the source, where exp(-u) makes
    // every factor smaller, it ends sooner.
    {"Scheme3ThickPlateOfEqualLayersIsTheMovingPointSource",
     scheme3,
     scheme3_limit,
     2e-2,
     {{-2, 0.5, 0}, {-1, 1, 0.5}, {0.5, 1, 0.2}}},
    // Reaches 8.4e-7: its π' = 3.14159. Images add nothing at 1000 cm; the
    // points behind the source put the Bessel argument from 10.1 to 12.6.
    {"Scheme4VeryWidePlatesAreTheMovingLineSource",
     scheme4,
     scheme4_limit,
     2e-6,
     {{-3, 0.5, 0}, {-0.5, -0.2, 0}, {1, 1, 0}, {-12.3, 0.5, 0}, {-12.25, 0, 0}, {-15, 2, 0}}},
    // Reaches 8.4e-7 (π'), by the strip's modes across the width: one to a
    // few of them settle where the images need 60 to 900 passes.
    {"Scheme4NarrowPlatesFarBehindASlowSourceAreTheStripsImages",
     scheme4_narrow,
     scheme4_narrow_limit,
     2e-6,
     {{-5, 0.1, 0}, {-20, -0.3, 0}, {-100, 0.5, 0}, {-300, 0, 0}}},
    // Reaches 8.4e-7 (π'). Here the images settle after one or two passes, so
    // far before the rest adds anything a double holds that a stop on the
    // change of the sum once ran 100,000 passes.
    {"Scheme4OrdinaryPlatesAreTheStripsImages",
     scheme4_ordinary,
     scheme4_ordinary_limit,
     2e-6,
     {{0, 0.3, 0}, {-1, 0, 0}, {-1, 0.3, 0}, {-10, 0.3, 0}, {-30, -3, 0}, {-100, 5, 0}, {-100, -6, 0}}},
    // Reaches 1.2e-5. Its windows of the wavenumber end where what the rest
    // can add is below 1e-4 of the sum.
    {"Scheme5EqualPlatesAreTheMovingLineSource",
     scheme5,
     scheme5_limit,
     1e-4,
     {{-3, 0.5, 0}, {-0.5, -0.3, 0}, {1, 1, 0}}},
    // Equal plates 0.4 cm thick whose faces lose heat: the loss is the
    // plate's own, 2α/(cρδ), not δ times it. Reaches 1.1e-5, as above.
    {"Scheme5EqualLossyPlatesAreTheLossyMovingLineSource",
     scheme5_lossy,
     scheme5_lossy_limit,
     1e-4,
     {{-3, 0.5, 0}, {-1, -0.3, 0}, {0.5, 1, 0}}},
    // Reaches 1.3e-6: its π' = 3.14159; the strip's width is 1e-3 of the
    // distance.
    {"Scheme6NarrowStripIsTheMovingPointSource",
     scheme6,
     scheme6_limit,
     2e-6,
     {{-2, 0.5, 0.3}, {-0.5, 1, 0}, {1, 0.5, 0.5}}},
    // Simpson's relative step of 1e-4 in each sweep and the tail of the
    // sweeps below 1e-4 of the sum; the depth modes are summed until the
    // rest is below 1e-11 of the depth factor.
    {"Scheme7NarrowOscillationIsThePointSourceInThePlate",
     scheme7,
     scheme7_limit,
     5e-4,
     {{-1, 1, 0}, {-1, 0.5, 0.3}, {-0.5, 1, 0.7}}},
    // Reaches 1.3e-4. Simpson's 1e-4 in each sweep and the sweeps left out
    // below 1e-4 of the sum.
    {"Scheme8NarrowOscillationIsTheMovingPointSource",
     scheme8,
     scheme8_limit,
     5e-4,
     {{-1, 1, 0}, {-1, 0.5, 0.3}, {-0.5, 1, 0.7}}},
    // Reaches 2e-4 (Simpson's 1e-4 in each sweep, the tail of the sweeps
    // below 1e-4 of the sum) 0.2 cm ahead of the source and 1.7 to 2.5 cm
    // deep, where the newest sweeps add exactly 0 and the older ones carry
    // the heat.
    {"Scheme8DeepPointsAheadFeelTheOlderSweeps",
     scheme8_wide,
     scheme8_wide_limit,
     1e-3,
     {{0.2, 0, 1.72}, {0.2, 0.3, 2.5}, {-0.5, 1, 2}}},
    // Both sums along the line end where a bound of their rest is below 1e-7
    // of the sum; what remains is the Gaussian's width of 0.007 cm against
    // the point source (3e-5).
    {"Scheme9ConcentratedLineIsTheMovingPointSource",
     scheme9,
     scheme9_limit,
     3e-4,
     {{-2, 0.5, 0}, {-0.5, 0.3, 0.5}, {-1, 1, 0.2}}},
    // Reaches 1.1e-3 ahead of the source, 3.7e-4 behind it: the flux's width
    // (0.014 cm) against the point source. The field holds the Gaussian flux
    // itself within 1e-8.
    {"Scheme10ConcentratedFluxIsTheMovingPointSource",
     scheme10,
     scheme10_limit,
     1.5e-3,
     {{-1, 0.5, 0.2}, {-0.5, 0.05, 0.3}, {0.3, 0.2, 0.5}, {-2, 1, 0.3}}},
    // Reaches 1e-9 of the Gaussian flux: the integral over the time since
    // emission refined until its error estimates are below 1e-7 of it. The
    // first point is where a grid of point sources once stopped before the
    // heat was counted (a rise of 7e-5 °C for 24 °C).
    {"Scheme10WideFluxJustAheadIsTheGaussianFlux",
     scheme10_wide,
     scheme10_wide_limit,
     1e-6,
     {{0.12, 1.82, 0.87}, {0.5, 1, 0.3}, {-1, 2, 1}, {-3, 0.5, 0.5}}},
    // On the surface itself, where the metal is hottest, and 0.01 cm below
    // it: reaches 1e-9. Taken 0.1 cm deep, the surface once read 62 % to 75 %
    // below the flux just ahead of the source (408 °C for 1043 °C at 0.5 cm)
    // and 24 % below it 1 cm behind.
    {"Scheme10WideFastFluxOnTheSurfaceIsTheGaussianFlux",
     scheme10_wide_fast,
     scheme10_wide_fast_limit,
     1e-6,
     {{0.5, 0, 0}, {1, 0.3, 0}, {2, 0, 0}, {0, 0, 0}, {-1, 0.5, 0}, {-3, 1, 0}, {-0.3, 0.05, 0.01}}},
    // The pulsed schemes sum each cycle within 1e-9 of the rise and reach
    // 1e-8 with their π' = 3.14159265. Scheme 11 is the point source on the
    // massive body whatever the thickness entered, scheme 12 the line source
    // through the plate, scheme 13 the point source on the plate with its
    // images. At 5000 W, 0.1 cm/s and λ 0.4, 0.5 cm from the
    // weld, the tops of the cycle lie about 0.12 cm (the body, 3059.4 °C;
    // the plate 10 cm thick with its images, 3059.4 °C; 2 cm thick, 3153.8 °C)
    // and 0.27 cm (the plate's line source, 1472.9 °C in 2 cm, 310.6 °C in
    // 10 cm) behind the source.
    {"Scheme11FullDutyIsTheHalfSpacePointSource",
     pulsed_scheme(11, full_duty(0.5)),
     massive_body_limit(full_duty(0.5)),
     1e-7,
     {{-1, 0.3, 0}, {-0.3, 0.5, 0.2}, {0.5, 0.5, 0.5}}},
    {"Scheme11FullDutyIsTheHalfSpacePointSourceWhateverTheThicknessEntered",
     pulsed_scheme(11, full_duty(2.0)),
     massive_body_limit(full_duty(2.0)),
     1e-7,
     {{-1, 0.3, 0}, {-0.3, 0.5, 0.2}, {0.5, 0.5, 1.0}, {-2, 0.5, 2.5}}},
    {"Scheme11EqualPowersInTwoCentimetresAreTheHalfSpacePointSource",
     pulsed_scheme(11, equal_powers(2)),
     massive_body_limit(equal_powers(2)),
     1e-7,
     {{-0.12347305269, 0.5, 0}, {-0.27449193214, 0.5, 0}, {-1, 0.5, 0}, {-3, 0.5, 0}, {0.3, 0.5, 0}, {-0.2, 0.5, 0.5}}},
    {"Scheme11EqualPowersInTenCentimetresAreTheHalfSpacePointSource",
     pulsed_scheme(11, equal_powers(10)),
     massive_body_limit(equal_powers(10)),
     1e-7,
     {{-0.12347305269, 0.5, 0}, {-1, 0.5, 0}, {-0.2, 0.5, 5}}},
    {"Scheme11EqualPowersAtTheStartValuesAreTheHalfSpacePointSource",
     pulsed_scheme(11, start_equal_powers),
     massive_body_limit(start_equal_powers),
     1e-7,
     {{-0.05, 0.05, 0}, {-0.3, 0.3, 0.2}, {-3, 0.5, 0.5}, {0.02, 0.05, 0}}},
    {"Scheme12FullDutyIsTheContinuousLineSource",
     pulsed_scheme(12, full_duty(0.5)),
     plate_limit(full_duty(0.5)),
     1e-7,
     {{-1, 0.3, 0}, {-0.3, 0.5, 0}, {0.5, 0.5, 0}}},
    {"Scheme12FullDutyOnAPlateTwoCentimetresThickIsTheContinuousLineSource",
     pulsed_scheme(12, full_duty(2.0)),
     plate_limit(full_duty(2.0)),
     1e-7,
     {{-1, 0.3, 0}, {-0.3, 0.5, 1.5}, {0.5, 0.5, 0}}},
    {"Scheme12EqualPowersInTwoCentimetresAreTheContinuousLineSource",
     pulsed_scheme(12, equal_powers(2)),
     plate_limit(equal_powers(2)),
     1e-7,
     {{-0.27449193214, 0.5, 0}, {-0.12347305269, 0.5, 0}, {-1, 0.5, 0}, {-3, 0.5, 0}, {0.3, 0.5, 0}}},
    {"Scheme12EqualPowersInTenCentimetresAreTheContinuousLineSource",
     pulsed_scheme(12, equal_powers(10)),
     plate_limit(equal_powers(10)),
     1e-7,
     {{-0.27449193214, 0.5, 0}, {-1, 0.5, 0}, {-3, 0.5, 7}}},
    {"Scheme12EqualPowersAtTheStartValuesAreTheContinuousLineSource",
     pulsed_scheme(12, start_equal_powers),
     plate_limit(start_equal_powers),
     1e-7,
     {{-0.05, 0.05, 0}, {-0.3, 0.3, 0}, {-3, 0.5, 0}, {0.02, 0.05, 0}}},
    {"Scheme13FullDutyIsThePointSourceInAPlateHalfACentimetreThick",
     pulsed_scheme(13, full_duty(0.5)),
     plate_with_images_limit(full_duty(0.5)),
     1e-7,
     {{-1, 0.3, 0}, {-0.3, 0.5, 0.2}, {0.5, 0.5, 0.5}}},
    {"Scheme13FullDutyIsThePointSourceInAPlateTwoCentimetresThick",
     pulsed_scheme(13, full_duty(2.0)),
     plate_with_images_limit(full_duty(2.0)),
     1e-7,
     {{-1, 0.3, 0}, {-0.3, 0.5, 0.2}, {0.5, 0.5, 1.5}}},
    {"Scheme13EqualPowersInTwoCentimetresAreThePointSourceInThePlate",
     pulsed_scheme(13, equal_powers(2)),
     plate_with_images_limit(equal_powers(2)),
     1e-7,
     {{-0.12758001209, 0.5, 0}, {-1, 0.5, 0}, {-3, 0.5, 0}, {0.3, 0.5, 0}, {-0.2, 0.5, 1.9}}},
    {"Scheme13EqualPowersInTenCentimetresAreThePointSourceInThePlate",
     pulsed_scheme(13, equal_powers(10)),
     plate_with_images_limit(equal_powers(10)),
     1e-7,
     {{-0.12347309877, 0.5, 0}, {-1, 0.5, 0}, {-0.2, 0.5, 5}}},
    // As the plate thickens its images recede: 10 cm thick, the thin plate
    // is the massive body within 8.1e-6 from 3 cm behind the source to 0.3 cm
    // ahead of it.
    {"Scheme13EqualPowersInTenCentimetresAreTheMassiveBody",
     pulsed_scheme(13, equal_powers(10)),
     massive_body_limit(equal_powers(10)),
     1e-5,
     {{-0.12347305269, 0.5, 0}, {-1, 0.5, 0}, {-3, 0.5, 0}, {0.3, 0.5, 0}}},
    {"Scheme13EqualPowersAtTheStartValuesAreThePointSourceInThePlate",
     pulsed_scheme(13, start_equal_powers),
     plate_with_images_limit(start_equal_powers),
     1e-7,
     {{-0.05, 0.05, 0}, {-0.3, 0.3, 0.2}, {-3, 0.5, 0.5}, {0.02, 0.05, 1}}},
    // Reaches 1e-4: its Simpson weights take 1/3 as 0.3333.
    {"Scheme14EqualPhasesAreOnePlate", scheme14, scheme14_limit, 2e-4, {{30, 0.2, 0}, {5, 0.05, 0}, {60, 1, 0}}},
};

class SchemeLimit : public ::testing::TestWithParam<Limit> {};

TEST_P(SchemeLimit, AgreesWithItsClosedForm)
{
    const Limit& limit = GetParam();
    for (const auto& p : limit.points) {
        const double T = limit.scheme(p[0], p[1], p[2]);
        const double expected = limit.closed_form(p[0], p[1], p[2]);
        const double rise = expected - T0;
        ASSERT_GT(rise, 1) << "the point must feel the source";
        EXPECT_NEAR((T - T0) / rise, 1.0, limit.tolerance)
            << "at (" << p[0] << ", " << p[1] << ", " << p[2] << "): " << T << " against " << expected;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScheme, SchemeLimit, ::testing::ValuesIn(limits),
                         [](const ::testing::TestParamInfo<Limit>& info) { return std::string(info.param.name); });

}   // namespace

// ---- every scheme at random points over a wide range of regimes
//
// Conductivity 0.1-0.5 W/(cm·°C), speed 0.02-2 cm/s, power 300-20000 W,
// plates 0.1-8 cm, points from 8 cm behind the source to 3 cm ahead of it,
// through the depth; each scheme against its closed form at the same
// regime. Every scheme holds its field within 1 % wherever the rise is at
// least 1 °C; each row states what it reaches and its tolerance.

namespace {

// A seeded generator whose numbers are the same with every standard library.
class Draw {
public:
    explicit Draw(unsigned seed) : engine_(seed) {}
    double uniform(double from, double to)
    {
        return from + (to - from) * (static_cast<double>(engine_()) / 4294967296.0);
    }
    double log_uniform(double from, double to) { return from * std::pow(to / from, uniform(0, 1)); }
    bool chance(double p) { return uniform(0, 1) < p; }

private:
    std::mt19937 engine_;
};

struct Regime {
    double lambda, c, rho, T0, v, q;
    reference::Material material() const { return {lambda, c * rho}; }
};

Regime draw_regime(Draw& d)
{
    return Regime{d.uniform(0.1, 0.5), d.uniform(0.45, 0.7),   d.uniform(2.6, 7.9),
                  d.uniform(0, 300),   d.log_uniform(0.02, 2), d.log_uniform(300, 20000)};
}

// The scheme's temperature and the closed form's at one drawn point.
struct Sample {
    double T;
    double expected;
    double T0;
    std::string where;
};

std::string describe(const Regime& r, double x, double y, double z)
{
    return "λ " + std::to_string(r.lambda) + " cρ " + std::to_string(r.c * r.rho) + " v " + std::to_string(r.v) +
        " q " + std::to_string(r.q) + " at (" + std::to_string(x) + ", " + std::to_string(y) + ", " +
        std::to_string(z) + ")";
}

Sample random_scheme1(Draw& d)
{
    const Regime r = draw_regime(d);
    const double delta = d.log_uniform(0.1, 8), alpha = d.chance(0.3) ? 0 : d.log_uniform(1e-4, 3e-3);
    const double x = d.uniform(-8, 3), y = d.uniform(-3, 3);
    const Ppr1Data values{.conductivity = r.lambda,
                          .specific_heat = r.c,
                          .density = r.rho,
                          .initial_temperature = r.T0,
                          .speed = r.v,
                          .thickness = delta,
                          .heat_transfer = alpha,
                          .power = r.q};
    ppr1_set_data(values);
    ppr1_prepare();
    const reference::Material m = r.material();
    return {ppr1_temperature(x, y, 0),
            r.T0 + reference::moving_line_source(m, r.q, delta, r.v, reference::face_loss_rate(m, alpha, delta), x, y),
            r.T0, describe(r, x, y, 0) + " δ " + std::to_string(delta) + " α " + std::to_string(alpha)};
}

Sample random_scheme2(Draw& d)
{
    const Regime r = draw_regime(d);
    const double x = d.uniform(-8, 3), y = d.uniform(-3, 3), z = d.uniform(0, 4);
    const Ppr2Data values{.conductivity = r.lambda,
                          .specific_heat = r.c,
                          .density = r.rho,
                          .initial_temperature = r.T0,
                          .speed = r.v,
                          .layer_thickness = 1.0,
                          .layer_resistance = 0,
                          .power = r.q};
    ppr2_set_data(values);
    ppr2_prepare();
    return {ppr2_temperature(x, y, z), r.T0 + reference::moving_point_source(r.material(), r.q, r.v, x, y, z), r.T0,
            describe(r, x, y, z)};
}

Sample random_scheme4(Draw& d)
{
    const Regime r = draw_regime(d);
    const double delta = d.log_uniform(0.1, 8), alpha = d.chance(0.3) ? 0 : d.log_uniform(1e-4, 3e-3);
    const double h1 = d.log_uniform(0.1, 8), h2 = d.log_uniform(0.1, 8);
    const double x = d.uniform(-8, 3), y = d.uniform(-h1, h2);
    const Ppr4Data values{.conductivity = r.lambda,
                          .specific_heat = r.c,
                          .density = r.rho,
                          .initial_temperature = r.T0,
                          .speed = r.v,
                          .thickness = delta,
                          .heat_transfer = alpha,
                          .width_1 = h1,
                          .width_2 = h2,
                          .power = r.q};
    ppr4_set_data(values);
    ppr4_prepare();
    const reference::Material m = r.material();
    return {ppr4_temperature(x, y, 0),
            r.T0 +
                reference::line_source_in_strip(m, r.q, delta, r.v, reference::face_loss_rate(m, alpha, delta), h1, h2,
                                                x, y),
            r.T0,
            describe(r, x, y, 0) + " δ " + std::to_string(delta) + " α " + std::to_string(alpha) + " h1 " +
                std::to_string(h1) + " h2 " + std::to_string(h2)};
}

// Two plates of one material and thickness, with or without loss.
Sample random_scheme5(Draw& d)
{
    const Regime r = draw_regime(d);
    const double delta = d.log_uniform(0.1, 8), alpha = d.chance(0.3) ? 0 : d.log_uniform(1e-4, 3e-3);
    const double x = d.uniform(-8, 3), y = d.uniform(-3, 3);
    const Ppr5Data values{.conductivity_1 = r.lambda,
                          .conductivity_2 = r.lambda,
                          .specific_heat_1 = r.c,
                          .specific_heat_2 = r.c,
                          .density_1 = r.rho,
                          .density_2 = r.rho,
                          .initial_temperature = r.T0,
                          .speed = r.v,
                          .thickness_1 = delta,
                          .thickness_2 = delta,
                          .heat_transfer = alpha,
                          .power = r.q};
    ppr5_set_data(values);
    ppr5_prepare();
    const reference::Material m = r.material();
    return {ppr5_temperature(x, y, 0),
            r.T0 + reference::moving_line_source(m, r.q, delta, r.v, reference::face_loss_rate(m, alpha, delta), x, y),
            r.T0, describe(r, x, y, 0) + " δ " + std::to_string(delta) + " α " + std::to_string(alpha)};
}

// A strip up to 6 cm wide; points nearer the strip than the 0.2 cm that its
// kernel keeps are drawn again.
Sample random_scheme6(Draw& d)
{
    for (;;) {
        const Regime r = draw_regime(d);
        const double B = d.log_uniform(0.05, 3);
        const double x = d.uniform(-8, 3), y = d.uniform(-B - 3, B + 3), z = d.uniform(0, 4);
        const double beyond = std::max(0.0, std::fabs(y) - B);
        if (std::sqrt(x * x + z * z + beyond * beyond) < 0.2) continue;
        const Ppr9Data values{.conductivity = r.lambda,
                              .specific_heat = r.c,
                              .density = r.rho,
                              .initial_temperature = r.T0,
                              .speed = r.v,
                              .strip_width = 2 * B,
                              .power = r.q};
        ppr9_set_data(values);
        ppr9_prepare();
        return {ppr9_temperature(x, y, z), r.T0 + reference::moving_strip_source(r.material(), r.q, B, r.v, x, y, z),
                r.T0, describe(r, x, y, z) + " B " + std::to_string(B)};
    }
}

// The electrode oscillating 0.2 to 4 cm wide at 1 to 10 cm/s, the point
// 10 cm along the weld from where the electrode started (the weld begun at
// the time 0, without a lead of settled weld before it).
Sample random_scheme8(Draw& d)
{
    const Regime r = draw_regime(d);
    const double A = d.log_uniform(0.2, 4), vy = d.log_uniform(1, 10);
    const double x = d.uniform(-8, 3), y = d.uniform(-A / 2 - 2, A / 2 + 2), z = d.uniform(0, 3);
    const Ppr11Data values{.conductivity = r.lambda,
                           .specific_heat = r.c,
                           .density = r.rho,
                           .initial_temperature = r.T0,
                           .speed = r.v,
                           .heat_transfer = 0.0003,
                           .amplitude = A,
                           .cross_speed = vy,
                           .power = r.q};
    ppr11_set_data(values);
    ppr11_prepare();
    const PointRecord record{.y = 0, .z = 0, .x = 10, .t1 = 0, .t2 = 0};
    ppr11_set_oscillation_point(record);
    scheme_state.ppr11.derived.lead = 0;
    const double x_p = scheme_state.ppr11.derived.x_p;
    const double t = (x_p - x) / r.v;
    const double T = ppr11_temperature(t, y, z);
    const double expected =
        r.T0 + reference::oscillating_point_source(r.material(), r.q, r.v, A, vy, t, x_p, y, z, 1e-7);
    return {T, expected, r.T0, describe(r, x, y, z) + " A " + std::to_string(A) + " vy " + std::to_string(vy)};
}

Sample random_scheme10(Draw& d)
{
    const Regime r = draw_regime(d);
    const double k = d.log_uniform(0.5, 50);
    const double x = d.uniform(-8, 3), y = d.uniform(-3, 3), z = d.uniform(0.1, 4);
    const Ppr15Data values{.conductivity = r.lambda,
                           .specific_heat = r.c,
                           .density = r.rho,
                           .initial_temperature = r.T0,
                           .speed = r.v,
                           .concentration = k,
                           .power = r.q};
    ppr15_set_data(values);
    ppr15_prepare();
    return {ppr15_temperature(x, y, z), r.T0 + reference::moving_gaussian_flux(r.material(), r.q, k, r.v, x, y, z),
            r.T0, describe(r, x, y, z) + " k " + std::to_string(k)};
}

// On the surface, where the flux enters, and within a millimetre below it,
// near the source (points up to 0.5 cm from its centre) and over the whole
// range of the table above.
Sample random_scheme10_surface(Draw& d)
{
    const Regime r = draw_regime(d);
    const double k = d.log_uniform(0.5, 50);
    const bool near = d.chance(0.5);
    const double x = near ? d.uniform(-0.5, 0.5) : d.uniform(-8, 3);
    const double y = near ? d.uniform(-0.5, 0.5) : d.uniform(-3, 3);
    const double z = d.chance(0.5) ? 0.0 : d.log_uniform(0.001, 0.1);
    const Ppr15Data values{.conductivity = r.lambda,
                           .specific_heat = r.c,
                           .density = r.rho,
                           .initial_temperature = r.T0,
                           .speed = r.v,
                           .concentration = k,
                           .power = r.q};
    ppr15_set_data(values);
    ppr15_prepare();
    return {ppr15_temperature(x, y, z), r.T0 + reference::moving_gaussian_flux(r.material(), r.q, k, r.v, x, y, z),
            r.T0, describe(r, x, y, z) + " k " + std::to_string(k)};
}

// Cycles of 0.1 to 2 s with a pulse of a tenth to the whole of it.
Sample random_scheme11(Draw& d)
{
    const Regime r = draw_regime(d);
    const double t_cycle = d.log_uniform(0.1, 2), t_pulse = t_cycle * d.uniform(0.1, 1);
    const double q2 = d.log_uniform(300, 20000), delta = d.log_uniform(0.1, 8);
    const double t = d.uniform(0, t_cycle);
    const double x = d.uniform(-8, 3), y = d.uniform(-3, 3), z = d.uniform(0, delta);
    const PulseData values{.pulse_power = r.q,
                           .pause_power = q2,
                           .speed = r.v,
                           .conductivity = r.lambda,
                           .specific_heat = r.c,
                           .density = r.rho,
                           .cycle_time = t_cycle,
                           .pulse_time = t_pulse,
                           .time_in_cycle = t,
                           .initial_temperature = r.T0,
                           .thickness = delta};
    rom1_set_data(values);
    scheme_state.rom1.pulse = PulseState{};
    rom1_prepare();
    double from = 0, to = 0;
    rom1_pulse_time_window(from, to);
    // The sum at a weld 1500 cycles and t long, settled or not: the closed
    // form integrates every pulse and pause since its start.
    scheme_state.rom1.pulse.t_now = 1500 * t_cycle + t;
    const double T = rom1_pulse_temperature(x, y, z, 0);
    const double expected = r.T0 +
        reference::pulsed_point_source(r.material(), r.q, q2, t_cycle, t_pulse, r.v, scheme_state.rom1.pulse.t_now, x,
                                       y, z, 1e-7);
    return {T, expected, r.T0,
            describe(r, x, y, z) + " q2 " + std::to_string(q2) + " t0 " + std::to_string(t_cycle) + " tp " +
                std::to_string(t_pulse) + " δ " + std::to_string(delta)};
}

struct RandomTable {
    const char* name;
    Sample (*draw)(Draw&);
    int points;
    double tolerance;   // on the rise, relative, where the rise is at least 1 °C
};

// Reached: scheme 1 1.2e-9 (its π'), 2 8.4e-7 (its π'), 4 8.9e-7 (π'; the
// images or the modes left below 1e-7 of the sum), 5 4.8e-5 (windows left below
// 1e-4 of the sum), 6 1.3e-6 (Simpson's 1e-4 between passes), 8 9.1e-5
// (Simpson's 1e-4 in each sweep, the sweeps left below 1e-4 of the sum),
// 10 2.3e-10 below the surface and 3e-9 on it and just below it (the time
// integral refined to 1e-7 of its estimated error), 11 2.5e-6
// (the cycles summed within 1e-4).
const RandomTable random_tables[] = {
    {"Scheme1ThinPlate", random_scheme1, 200, 1e-8},
    {"Scheme2Body", random_scheme2, 200, 2e-6},
    {"Scheme4TwoPlatesOfDifferentWidth", random_scheme4, 200, 2e-6},
    {"Scheme5EqualPlates", random_scheme5, 100, 2e-4},
    {"Scheme6StripElectrode", random_scheme6, 100, 5e-4},
    {"Scheme8OscillatingElectrodeOnABody", random_scheme8, 40, 1e-3},
    {"Scheme10NormalCircularSource", random_scheme10, 60, 1e-6},
    {"Scheme10NormalCircularSourceOnTheSurface", random_scheme10_surface, 100, 1e-6},
    {"Scheme11PulsedSourceOnAMassiveBody", random_scheme11, 40, 1e-4},
};

class RandomPoints : public ::testing::TestWithParam<RandomTable> {};

TEST_P(RandomPoints, AgreeWithTheClosedForm)
{
    const RandomTable& table = GetParam();
    Draw draw(20261211);
    double worst = 0;
    int counted = 0;
    for (int i = 0; i < table.points; ++i) {
        const Sample s = table.draw(draw);
        const double rise = s.expected - s.T0;
        if (!(rise >= 1)) continue;
        ++counted;
        const double error = std::fabs((s.T - s.T0) / rise - 1);
        worst = std::max(worst, std::isnan(error) ? 1e300 : error);
        EXPECT_LE(error, table.tolerance) << s.where << ": " << s.T << " against " << s.expected;
    }
    std::cout << table.name << ": largest relative error " << worst << " over " << counted
              << " points with a rise of 1 °C or more\n";
    EXPECT_GT(counted, table.points / 4);
}

INSTANTIATE_TEST_SUITE_P(EveryScheme, RandomPoints, ::testing::ValuesIn(random_tables),
                         [](const ::testing::TestParamInfo<RandomTable>& info) {
                             return std::string(info.param.name);
                         });

}   // namespace

// ---- near the source
//
// Points 0.01 to 0.1 cm from the source, on the weld line and at the strip,
// for steel, copper, aluminium and stainless steel, slow and fast sources,
// foils and thick plates, against the fields computed here with no
// smoothing of their own. Each point's power is chosen so that its rise is
// 1200 °C (the fields are linear in the power), within the range the
// windows draw, where a power of 1 W to 20 kW does that; a point that
// would need more (far from the source below it) keeps 20 kW and counts
// when its rise is still 1 °C or more. Each row states what it reaches and
// its tolerance.

namespace {

struct Metal {
    const char* name;
    double lambda, c, rho;
    reference::Material material() const { return {lambda, c * rho}; }
};

const Metal metals[] = {{"steel", 0.3, 0.628, 7.8},
                        {"copper", 3.9, 0.385, 8.9},
                        {"aluminium", 2.2, 0.9, 2.7},
                        {"stainless", 0.16, 0.5, 7.9}};

// The lateral offsets of the points from the source (or the line, or the
// strip's edge): 0.01 to 0.1 cm, and 0 where the field is finite there.
const double near_offsets[] = {0.01, 0.02, 0.035, 0.05, 0.1};

// The power that gives a rise of 1200 °C where the unit power gives `unit`,
// within 1 W to 20 kW.
double power_for(double unit) { return std::clamp(1200 / unit, 1.0, 20000.0); }

std::string near_where(const Metal& m, double v, double size, double x, double y, double z)
{
    return std::string(m.name) + " v " + std::to_string(v) + " size " + std::to_string(size) + " at (" +
        std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(z) + ")";
}

// Scheme 3, one layer with insulated faces: the point source with its
// images, at the surface and below it, on foils 0.02 cm thick and plates.
std::vector<Sample> near_scheme3()
{
    std::vector<Sample> samples;
    for (const Metal& m : metals)
        for (double v : {0.02, 1.0})
            for (double delta : {0.02, 0.5, 5.0})
                for (double r : near_offsets)
                    for (const auto& [x, y, z] : {std::array<double, 3>{-r, 0, 0},
                                                  {0.6 * r, 0.8 * r, 0},
                                                  {-r, 0, 0.5 * delta},
                                                  {-0.7 * r, 0.7 * r, delta}}) {
                        const double unit = reference::moving_point_source_in_plate(m.material(), 1, delta, v, x, y, z);
                        const double q = power_for(unit);
                        const Ppr3Data values{.conductivity = m.lambda,
                                              .specific_heat = m.c,
                                              .density = m.rho,
                                              .initial_temperature = 20,
                                              .speed = v,
                                              .thickness = delta,
                                              .heat_transfer = 0,
                                              .layer_resistance = 0,
                                              .layer_thickness = 1,
                                              .power = q};
                        ppr3_set_data(values);
                        ppr3_prepare();
                        samples.push_back(
                            {ppr3_temperature(x, y, z), 20 + q * unit, 20, near_where(m, v, delta, x, y, z)});
                    }
    return samples;
}

// Scheme 5, two plates of one metal (with face loss on the thicker ones):
// the line source, on the weld line ahead of and behind the source and just
// off it.
std::vector<Sample> near_scheme5()
{
    std::vector<Sample> samples;
    for (const Metal& m : metals)
        for (double v : {0.02, 1.0})
            for (double delta : {0.02, 1.0}) {
                const double alpha = delta > 0.5 ? 0.002 : 0;
                const double loss = reference::face_loss_rate(m.material(), alpha, delta);
                for (double r : near_offsets)
                    for (const auto& [x, y] :
                         {std::array<double, 2>{-r, 0}, {r, 0}, {-30 * r, 0}, {-r, 0.5 * r}, {0.3 * r, -r}}) {
                        const double unit = reference::moving_line_source(m.material(), 1, delta, v, loss, x, y);
                        const double q = power_for(unit);
                        const Ppr5Data values{.conductivity_1 = m.lambda,
                                              .conductivity_2 = m.lambda,
                                              .specific_heat_1 = m.c,
                                              .specific_heat_2 = m.c,
                                              .density_1 = m.rho,
                                              .density_2 = m.rho,
                                              .initial_temperature = 20,
                                              .speed = v,
                                              .thickness_1 = delta,
                                              .thickness_2 = delta,
                                              .heat_transfer = alpha,
                                              .power = q};
                        ppr5_set_data(values);
                        ppr5_prepare();
                        samples.push_back(
                            {ppr5_temperature(x, y, 0), 20 + q * unit, 20, near_where(m, v, delta, x, y, 0)});
                    }
            }
    return samples;
}

// Scheme 6: the strip's point sources, next to the strip's middle, at its
// edge and beyond it, at the surface and below it.
std::vector<Sample> near_scheme6()
{
    std::vector<Sample> samples;
    for (const Metal& m : metals)
        for (double v : {0.05, 2.0})
            for (double B : {0.3, 5.0})
                for (double r : near_offsets)
                    for (const auto& [x, y, z] :
                         {std::array<double, 3>{-r, 0, 0}, {0, 0.3 * B, r}, {0.5 * r, B, 0.5 * r}, {-r, B + r, 0}}) {
                        const double unit = reference::moving_strip_source(m.material(), 1, B, v, x, y, z);
                        const double q = power_for(unit);
                        const Ppr9Data values{.conductivity = m.lambda,
                                              .specific_heat = m.c,
                                              .density = m.rho,
                                              .initial_temperature = 20,
                                              .speed = v,
                                              .strip_width = 2 * B,
                                              .power = q};
                        ppr9_set_data(values);
                        ppr9_prepare();
                        samples.push_back({ppr9_temperature(x, y, z), 20 + q * unit, 20, near_where(m, v, B, x, y, z)});
                    }
    return samples;
}

// Scheme 9's Gaussian line along the depth, with the scheme's own constants,
// integrated in z' with the panels split at the point's depth, where the
// kernel peaks.
double gaussian_line(const Metal& m, double q, double f, double v, double x, double y, double z)
{
    const double a = m.material().a();
    const double C = std::sqrt(f / 3.1416) * q / (6.2832 * m.lambda);
    const double lateral = x * x + y * y;
    auto g = [&](double zs) {
        const double R = std::sqrt(lateral + (z - zs) * (z - zs));
        return std::exp(-f * zs * zs - (x + R) * v / (2 * a)) / R;
    };
    const double reach = std::sqrt(46 / f);
    const double cuts[] = {-reach, std::min(0.0, z), z, std::max(z, 0.0) + reach};
    // What the sources near the surface and those beside the point give.
    const double scale = g(0) / std::sqrt(f) + g(z) * std::sqrt(lateral);
    double sum = 0;
    for (int i = 0; i < 3; ++i)
        if (cuts[i + 1] > cuts[i]) sum += reference::integrate(g, cuts[i], cuts[i + 1], 1e-10 * scale);
    return C * sum;
}

std::vector<Sample> near_scheme9()
{
    std::vector<Sample> samples;
    for (const Metal& m : metals)
        for (double v : {0.05, 2.0})
            for (double f : {0.5, 20.0})
                for (double r : near_offsets)
                    for (const auto& [x, y, z] :
                         {std::array<double, 3>{-r, 0, 0}, {0.6 * r, 0.8 * r, 0.5}, {0, r, 2}, {-3.9, 0, r}}) {
                        const double unit = gaussian_line(m, 1, f, v, x, y, z);
                        const double q = power_for(unit);
                        const Ppr14Data values{.conductivity = m.lambda,
                                               .specific_heat = m.c,
                                               .density = m.rho,
                                               .initial_temperature = 20,
                                               .speed = v,
                                               .concentration = f,
                                               .power = q};
                        ppr14_set_data(values);
                        ppr14_prepare();
                        samples.push_back(
                            {ppr14_temperature(x, y, z), 20 + q * unit, 20, near_where(m, v, f, x, y, z)});
                    }
    return samples;
}

// Scheme 14 in its first 50 µs, within a tenth of a millimetre of the weld
// line, at its start values (unequal phases) and for one metal: the plane
// source with the scheme's 1/π (0.3183098). At each time the points lie
// where the rise is 100 to 2400 °C, and on the line itself.
std::vector<Sample> near_scheme14()
{
    std::vector<Sample> samples;
    const CompData start = comp_dialog_start;
    const CompData copper_foil{.conductivity_1 = 3.9,
                               .conductivity_2 = 3.9,
                               .specific_heat_1 = 0.385,
                               .specific_heat_2 = 0.385,
                               .density_1 = 8.9,
                               .density_2 = 8.9,
                               .share_1 = 0.5,
                               .share_2 = 0.5,
                               .initial_temperature = 20,
                               .speed = 50,
                               .thickness = 0.02,
                               .power = 500};
    for (const CompData& values : {start, copper_foil}) {
        comp_set_data(values);
        comp_prepare();
        const CompConstants k = comp_constants();
        const double D = k.lambda_e / k.C;
        for (double t : {1e-6, 2e-6, 5e-6, 1e-5, 2e-5, 5e-5})
            for (double rise : {100.0, 600.0, 1200.0, 2400.0, HUGE_VAL}) {
                const double top = 0.3183098 * pi *
                    reference::plane_source({k.lambda_e, k.C}, values.power, values.speed, values.thickness, t, 0);
                const double y = rise < top ? std::sqrt(4 * D * t * std::log(top / rise)) : 0.0;
                const double plane = 0.3183098 * pi *
                    reference::plane_source({k.lambda_e, k.C}, values.power, values.speed, values.thickness, t, y);
                samples.push_back({comp_temperature(t, y, 0), 20 + plane, 20,
                                   "t " + std::to_string(t) + " y " + std::to_string(y) + " λ1 " +
                                       std::to_string(values.conductivity_1)});
            }
    }
    return samples;
}

struct NearTable {
    const char* name;
    std::vector<Sample> (*samples)();
    double tolerance;   // on the rise, relative, where the rise is 1 to 2500 °C
};

// Reached: scheme 3 3.9e-6 (its π' = 3.14159; the series' stop at 1e-6 of
// the sum), 5 (its windows end where what the rest can add is below
// 1e-4 of the sum; on the line the wavenumbers beyond the last window are
// added in closed form), 6 (its π' = 3.14159), 9 (both integrals converged: its
// constants are the reference's), 14 (the plane source in closed form where
// the wavenumbers would pass 5000 /cm, Simpson's steps below that).
const NearTable near_tables[] = {
    {"Scheme3", near_scheme3, 2e-5}, {"Scheme5", near_scheme5, 2e-4},   {"Scheme6", near_scheme6, 2e-6},
    {"Scheme9", near_scheme9, 1e-8}, {"Scheme14", near_scheme14, 1e-6},
};

class NearTheSource : public ::testing::TestWithParam<NearTable> {};

TEST_P(NearTheSource, AgreesWithTheFieldWithoutSmoothing)
{
    const NearTable& table = GetParam();
    double worst = 0;
    int counted = 0;
    for (const Sample& s : table.samples()) {
        const double rise = s.expected - s.T0;
        if (!(rise >= 1 && rise <= 2500)) continue;
        ++counted;
        const double error = std::fabs((s.T - s.T0) / rise - 1);
        worst = std::max(worst, std::isnan(error) ? 1e300 : error);
        EXPECT_LE(error, table.tolerance) << s.where << ": " << s.T << " against " << s.expected;
    }
    std::cout << table.name << " near the source: largest relative error " << worst << " over " << counted
              << " points\n";
    EXPECT_GT(counted, 20);
}

INSTANTIATE_TEST_SUITE_P(EveryScheme, NearTheSource, ::testing::ValuesIn(near_tables),
                         [](const ::testing::TestParamInfo<NearTable>& info) { return std::string(info.param.name); });

}   // namespace
