// Schemes whose sums end on a tail: the lossy plate's eigen series, the
// oscillating electrode's depth modes, the line source's depth sum, the
// pulsed cycles and the composite's wavenumber transform. Each against its
// closed form (or its own series summed to convergence by independent code)
// at limit rows and at seeded random points over wide ranges, and the fast
// pulsed sums against every cycle integrated.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <random>
#include <string>

#include "heatsource.h"
#include "pulse_cycles.h"
#include "reference_fields.h"
#include "scheme_start_records.h"

namespace {

// A seeded uniform draw that gives the same numbers with every standard
// library.
class Draw {
public:
    explicit Draw(std::uint64_t seed) : rng_(seed) {}
    double operator()(double lo, double hi)
    {
        const double u = static_cast<double>(rng_() >> 11) * 0x1.0p-53;
        return lo + (hi - lo) * u;
    }
    // Log-uniform, for quantities that span decades.
    double log(double lo, double hi) { return std::exp((*this)(std::log(lo), std::log(hi))); }

private:
    std::mt19937_64 rng_;
};

// ---------------------------------------------------------------------------
// Independent numerics for the references.

using reference::pi;

// An integral of a heat in °C to 1e-9 of one panel's value or 1e-8 °C,
// whichever is larger.
double integrate_heat(const std::function<double(double)>& f, double a, double b)
{
    const double scale = std::fabs(reference::gauss_panel(f, a, b));
    return reference::integrate(f, a, b, 1e-9 * scale + 1e-8);
}

using reference::plate_images;

// The n-th root of μ·tan μ = Bi (Bi > 0), by bisection in its branch.
double plate_root(double Bi, int n)
{
    double lo = (n - 1) * pi, hi = (n - 1) * pi + 0.5 * pi;
    for (int i = 0; i < 200 && hi - lo > 1e-15 * hi; ++i) {
        const double mid = 0.5 * (lo + hi);
        if (mid * std::tan(mid) < Bi)
            lo = mid;
        else
            hi = mid;
    }
    return 0.5 * (lo + hi);
}

// ---------------------------------------------------------------------------
// The references. Each returns the rise over T0.

// Scheme 3 (the plate of one layer): a plate whose faces lose no heat is
// the moving point source with its images; one that loses heat is the
// eigen series in the thickness, with the roots to the last digit and K0 of
// the standard library.
double scheme3_reference(const Ppr3Data& p, double x, double y, double z)
{
    const double lambda = p.conductivity, c_rho = p.specific_heat * p.density, a = lambda / c_rho;
    const double v = p.speed, delta = p.thickness, alpha = p.heat_transfer, q = p.power;
    if (alpha == 0) return reference::moving_point_source_in_plate({lambda, c_rho}, q, delta, v, x, y, z);
    const double Bi = alpha * delta / lambda, u0 = v / (2 * a), r = std::hypot(x, y);
    double sum = 0;
    for (int n = 1; n < 200000; ++n) {
        const double mu = plate_root(Bi, n);
        const double sigma = std::sqrt(mu * mu / (delta * delta) + u0 * u0);
        const double weight = mu / (0.5 * std::sin(2 * mu) + mu);
        const double G = std::exp(-u0 * x) * std::cyl_bessel_k(0.0, sigma * r);
        sum += weight * std::cos(mu * z / delta) * G;
        if (weight * G < 1e-14 * std::fabs(sum)) break;
    }
    return q / (pi * lambda * delta) * sum;
}

// Scheme 7 on a plate that loses no heat: the line source through the
// thickness along the electrode's zigzag path from the start, each emission
// spread through the thickness by the images of its faces.
double scheme7_reference(const Ppr10Data& p, double x_p, double t, double y, double z)
{
    const double lambda = p.conductivity, a = lambda / (p.specific_heat * p.density), vx = p.speed;
    const double delta = p.thickness, A = p.amplitude, vy = p.cross_speed, q = p.power;
    const double ts = A / vy;
    const std::function<double(double)> heat = [&](double emitted) {
        const double d = t - emitted;
        if (!(d > 0)) return 0.0;
        const int k = static_cast<int>(emitted / ts) + 1;
        const double local = emitted - (k - 1) * ts;
        const double xs = vx * emitted;
        const double ys = alternating_sign(k) * (vy * local - 0.5 * A);
        const double r2 = (x_p - xs) * (x_p - xs) + (y - ys) * (y - ys);
        const double in_plane = std::exp(-r2 / (4 * a * d)) / (4 * pi * lambda * d);
        // The images of the two faces spread it through the thickness (2·
        // plate_images integrates to 1 over it).
        return q * in_plane * 2 * plate_images(z, delta, a * d);
    };
    double sum = 0;
    const int sweeps = static_cast<int>(t / ts) + 1;
    for (int k = 1; k <= sweeps; ++k) {
        const double from = (k - 1) * ts, to = std::min(t, k * ts);
        if (to > from) sum += integrate_heat(heat, from, to);
    }
    return sum;
}

// Scheme 9: the line of point sources along the depth, with the scheme's
// own weight and kernel, integrated over the whole line.
double scheme9_reference(const Ppr14Data& p, double x, double y, double z)
{
    const double lambda = p.conductivity, a = lambda / (p.specific_heat * p.density), v = p.speed;
    const double f = p.concentration, q = p.power;
    const double C = std::sqrt(f / 3.1416) * q / (6.2832 * lambda);
    const double lateral = x * x + y * y;
    const std::function<double(double)> g = [&](double zs) {
        const double R = std::sqrt(lateral + (z - zs) * (z - zs));
        return C * std::exp(-f * zs * zs - (x + R) * v / (2 * a)) / R;
    };
    const double reach = std::sqrt(45 / f);
    double sum = 0;
    const double cuts[] = {-reach, std::min(0.0, z), std::max(0.0, z), std::max(z, 0.0) + reach};
    for (int i = 0; i < 3; ++i)
        if (cuts[i + 1] > cuts[i]) sum += integrate_heat(g, cuts[i], cuts[i + 1]);
    return sum;
}

// Schemes 12 and 13: every pulse and pause since the start integrated in
// emission time, with the kernel of a line source through the plate
// (scheme 12, the powers per cm of it) or of a point source with the images
// of the thin plate's faces (scheme 13).
double pulsed_reference(int scheme, const PulseData& p, double x, double y, double z)
{
    const double q1 = p.pulse_power, q2 = p.pause_power, v = p.speed, lambda = p.conductivity;
    const double c_rho = p.specific_heat * p.density, t0 = p.cycle_time, tp = p.pulse_time, delta = p.thickness;
    const double a = lambda / c_rho;
    // The time the scheme's window fixed: the weld once it has settled.
    const PulseSchemeState& own = scheme == 11 ? scheme_state.rom1
        : scheme == 12                         ? scheme_state.rom2
                                               : scheme_state.rom3;
    const double t_now = own.pulse.t_now;
    double power = 0;
    const std::function<double(double)> kernel = [&](double tau) {
        double d = t_now - tau;
        if (std::fabs(d) < 0.001 * t0) d = 0.001 * t0;
        const double sx = x + v * d;
        const double in_plane = std::exp(-(sx * sx + y * y) / (4 * a * d));
        if (scheme == 12) return power * in_plane / (4 * pi * lambda * d) / delta;
        // The point source on the surface of the half space, 2/(cρ·(4πad)^1.5)
        // times its exponential, with the images of the two faces.
        return power * 2 * in_plane / (c_rho * 4 * pi * a * d) * plate_images(z, delta, a * d);
    };
    return reference::sum_over_pulse_train(q1, q2, t0, tp, t_now, [&](double q, double from, double to) {
        power = q;
        return integrate_heat(kernel, from, to);
    });
}

// Scheme 14: where the phases exchange heat fast, the plane source in one
// material with the effective conductivity and the mean capacity.
double scheme14_reference(const CompData& p, double t, double y)
{
    const double lambda1 = p.conductivity_1, lambda2 = p.conductivity_2, p1 = p.share_1, p2 = p.share_2;
    const double lambda_m = p1 * lambda1 + p2 * lambda2;
    const double d = lambda1 - lambda2;
    const double lambda_e = lambda_m - p1 * p2 * d * d / (2 * lambda_m + (p2 - p1) * d);
    const double C = p1 * p.specific_heat_1 * p.density_1 + p2 * p.specific_heat_2 * p.density_2;
    return reference::plane_source({lambda_e, C}, p.power, p.speed, p.thickness, t, y);
}

// ---------------------------------------------------------------------------
// Pulsed schemes: the fast sums against every cycle integrated.

struct PulsedScheme {
    int number;
    void (*set_data)(const PulseData&);
    void (*prepare)();
    void (*window)(double&, double&);
    double (*temperature)(double, double, double, double);
    PulseState* state;
};

const PulsedScheme pulsed[] = {
    {11, rom1_set_data, rom1_prepare, rom1_pulse_time_window, rom1_pulse_temperature, &scheme_state.rom1.pulse},
    {12, rom2_set_data, rom2_prepare, rom2_pulse_time_window, rom2_pulse_temperature, &scheme_state.rom2.pulse},
    {13, rom3_set_data, rom3_prepare, rom3_pulse_time_window, rom3_pulse_temperature, &scheme_state.rom3.pulse},
};

double pulsed_at(const PulsedScheme& s, const PulseData& values, double x, double y, double z, PulseSumRule rule)
{
    s.set_data(values);
    s.prepare();
    double from = 0, to = 0;
    s.window(from, to);
    s.state->rule = rule;
    const double T = s.temperature(x, y, z, 0);
    s.state->rule = PulseSumRule::fast;
    return T;
}

// The fast rule promises 1e-5 of the rise plus 1e-6 °C for what the mean
// power misses, on top of the Simpson sums' own 1e-4: the rows allow 1e-4
// of the rise plus 1e-5 °C.
void expect_fast_as_full(const PulsedScheme& s, const PulseData& values, double x, double y, double z)
{
    const double fast = pulsed_at(s, values, x, y, z, PulseSumRule::fast);
    const double full = pulsed_at(s, values, x, y, z, PulseSumRule::every_cycle);
    EXPECT_NEAR(fast, full, 1e-4 * std::fabs(full - values.initial_temperature) + 1e-5)
        << "scheme " << s.number << " at x=" << x << " y=" << y << " z=" << z;
}

// The start window's 51 samples, from 3490 cm behind the source (beyond the
// start of the weld) to 1530 cm ahead, on the surface and inside the plate.
TEST(PulsedFastSums, AgreeWithEveryCycleAlongTheStartWindow)
{
    const PulseData start = pulse_model_start;
    for (const PulsedScheme& s : pulsed)
        for (double z : {0.0, 0.6})
            for (int i = 0; i <= 50; ++i) expect_fast_as_full(s, start, -3490 + i * 100.4, 0.05, z);
}

// Near the start of the weld, where the oldest cycles show as well, and
// with the dialog's first texts (short cycles, a slow source).
TEST(PulsedFastSums, AgreeWithEveryCycleAtTheStartOfTheWeldAndWithShortCycles)
{
    const PulseData start = pulse_model_start;
    const PulseData dialog = pulse_dialog_start;
    for (const PulsedScheme& s : pulsed) {
        for (double x : {-1505.0, -1510.0, -1512.0, -1520.0}) expect_fast_as_full(s, start, x, 0.05, 0);
        for (double x : {-0.05, -0.5, -3.0, -8.0, -25.0, -29.9, -31.0}) expect_fast_as_full(s, dialog, x, 0.05, 0);
    }
}

// Seeded random data and points: powers 300-20000 W (the pause at any
// share of the pulse), v 0.02-2 cm/s, λ 0.1-0.5, cycles 0.1-2 s with pulses
// of 5-100 % of them, plates 0.1-8 cm, points from 8 cm behind to 3 cm ahead
// and 3 cm aside, through the thickness.
TEST(PulsedFastSums, AgreeWithEveryCycleAtRandomPoints)
{
    for (const PulsedScheme& s : pulsed) {
        Draw draw(1100 + static_cast<std::uint64_t>(s.number));
        for (int n = 0; n < 60; ++n) {
            const double t0 = draw.log(0.1, 2);
            const double delta = draw.log(0.1, 8);
            const double q1 = draw.log(300, 20000);
            const PulseData values{.pulse_power = q1,
                                   .pause_power = draw(0, q1),
                                   .speed = draw.log(0.02, 2),
                                   .conductivity = draw(0.1, 0.5),
                                   .specific_heat = draw(0.45, 0.7),
                                   .density = 7.8,
                                   .cycle_time = t0,
                                   .pulse_time = draw(0.05, 1) * t0,
                                   .time_in_cycle = draw(0, t0),
                                   .initial_temperature = 20,
                                   .thickness = delta};
            const double x = draw(-8, 3), y = draw(0, 3), z = draw(0, 1) * delta;
            expect_fast_as_full(s, values, x, y, z);
        }
    }
}

// ---------------------------------------------------------------------------
// Rows in the regimes where a fixed count or an absolute stop used to cut
// the tail; the tolerance of each row is what its stop rule promises.

std::string point(double x, double y, double z)
{
    char text[96];
    std::snprintf(text, sizeof text, "at (%g, %g, %g)", x, y, z);
    return text;
}

double rise_relative_error(double T, double T0, double rise) { return std::fabs(T - T0 - rise) / rise; }

// Scheme 7 at its start values (a 5 cm plate, the point y = 1 on the
// surface at 67 s): six thickness modes gave a rise of 1004.8 °C; every
// mode the depth factor needs gives the converged 1240.8 (the modes summed
// to 1e-12 of the factor, the sweeps' Simpson sums to 1e-4: 1e-3 allowed).
// Without face losses the same point and the depth 2.5 cm against the
// zigzag path integral with the images of the faces, on the weld the scheme
// observes (begun `lead` sweeps before the record's time 0).
TEST(SchemeSlowTailRows, Scheme7OnTheStartPlate)
{
    const Ppr10Data start = changed(ppr10_dialog_start, {{&Ppr10Data::power, 5000}});
    const PointRecord record{.y = 1, .z = 0, .x = 0, .t1 = 60, .t2 = 75};
    ppr10_set_data(start);
    ppr10_set_oscillation_point(record);
    EXPECT_LE(rise_relative_error(ppr10_temperature(67, 1, 0), 20, 1240.8), 1e-3);

    const Ppr10Data insulated =
        changed(ppr10_dialog_start, {{&Ppr10Data::heat_transfer, 0}, {&Ppr10Data::power, 5000}});
    ppr10_set_data(insulated);
    ppr10_set_oscillation_point(record);
    const Ppr10Derived& d = scheme_state.ppr10.derived;
    for (double t : {64.0, 67.0, 72.0})
        for (double z : {0.0, 2.5}) {
            const double rise = scheme7_reference(insulated, d.x_p + d.lead * d.dx, t + d.lead * d.t_s, 1, z);
            EXPECT_LE(rise_relative_error(ppr10_temperature(t, 1, z), 20, rise), 1e-3) << t << " " << z;
        }
}

// Scheme 3 near its faces and far behind a slow source, where a stop at a
// Bessel factor of 0.01 left out the terms that shape the field through the
// thickness; the series now stops where a bound of its rest is below 1e-6
// of it, and the eigenvalues' last Newton step of 1e-3 leaves 2e-4: 5e-4
// allowed.
TEST(SchemeSlowTailRows, Scheme3NearTheFacesAndFarBehind)
{
    struct Row {
        double alpha, v, delta, x, y, z;
    };
    const Row rows[] = {{0, 0.1, 5, -2, 1, 2.5},   {0, 0.1, 5, -6, 0.5, 5},     {0, 0.02, 0.5, -8, 2, 0.4},
                        {0.003, 0.1, 5, -3, 1, 4}, {0.01, 0.05, 2, -5, 0.3, 1}, {0.001, 1, 8, -1, 0.2, 6}};
    for (const Row& r : rows) {
        const Ppr3Data p = changed(ppr3_dialog_start,
                                   {{&Ppr3Data::speed, r.v},
                                    {&Ppr3Data::thickness, r.delta},
                                    {&Ppr3Data::heat_transfer, r.alpha},
                                    {&Ppr3Data::power, 4500}});
        ppr3_set_data(p);
        ppr3_prepare();
        const double rise = scheme3_reference(p, r.x, r.y, r.z);
        EXPECT_LE(rise_relative_error(ppr3_temperature(r.x, r.y, r.z), 20, rise), 5e-4)
            << "alpha " << r.alpha << " at " << point(r.x, r.y, r.z);
    }
}

// Scheme 9 ahead of the source and deep below it, where the integrand is
// small everywhere and a stop at 1e-4 took the surface point alone; the
// sums now end where the rest is below 1e-7 of them (1e-6 allowed).
TEST(SchemeSlowTailRows, Scheme9AheadAndDeep)
{
    const Ppr14Data start =
        changed(ppr14_dialog_start, {{&Ppr14Data::conductivity, 0.1}, {&Ppr14Data::specific_heat, 0.16}});
    const Ppr14Data dialog = ppr14_dialog_start;
    for (const Ppr14Data& p : {start, dialog})
        for (const auto& xyz : {std::array<double, 3>{2, 0, 0}, {6, 0, 0}, {-1, 0.5, 6}, {0.5, 2, 1}}) {
            ppr14_set_data(p);
            ppr14_prepare();
            const double rise = scheme9_reference(p, xyz[0], xyz[1], xyz[2]);
            EXPECT_NEAR(ppr14_temperature(xyz[0], xyz[1], xyz[2]) - 20, rise, 1e-6 * rise + 1e-7)
                << point(xyz[0], xyz[1], xyz[2]);
        }
}

// Schemes 12 and 13 with a slow source and short cycles, where every cycle
// adds little and a stop at 1e-4 of the sum per cycle left out a long tail;
// the cycles now count to the first (the older ones as their mean power):
// Simpson's 1e-4 per cycle, 5e-4 allowed.
TEST(SchemeSlowTailRows, PulsedSlowSourceShortCycles)
{
    const PulseData rows[] = {changed(pulse_model_start,
                                      {{&PulseData::speed, 0.02},
                                       {&PulseData::cycle_time, 0.1},
                                       {&PulseData::pulse_time, 0.05},
                                       {&PulseData::time_in_cycle, 0.05}}),
                              PulseData{.pulse_power = 5000,
                                        .pause_power = 0,
                                        .speed = 0.05,
                                        .conductivity = 0.2,
                                        .specific_heat = 0.628,
                                        .density = 7.8,
                                        .cycle_time = 0.2,
                                        .pulse_time = 0.02,
                                        .time_in_cycle = 0.1,
                                        .initial_temperature = 20,
                                        .thickness = 0.3}};
    for (const PulsedScheme& s : pulsed) {
        if (s.number == 11) continue;
        for (const auto& p : rows)
            for (double x : {-0.5, -3.0}) {
                const double T = pulsed_at(s, p, x, 0.3, 0.1, PulseSumRule::fast);
                EXPECT_LE(rise_relative_error(T, 20, pulsed_reference(s.number, p, x, 0.3, 0.1)), 5e-4)
                    << "scheme " << s.number << " x " << x;
            }
    }
}

// Scheme 14 within a second of the passage, where the wavenumbers beyond
// 10 /cm still count: the transform now runs to e^-36 of its height, and
// the two phases differ from one medium by less than 1e-3 from 0.1 s on.
TEST(SchemeSlowTailRows, Scheme14WithinASecond)
{
    const CompData start = comp_dialog_start;
    comp_set_data(start);
    comp_prepare();
    for (double t : {0.1, 0.3, 0.6, 0.9})
        for (double y : {0.2, 0.5, 1.0}) {
            const double rise = scheme14_reference(start, t, y);
            if (rise < 1) continue;
            EXPECT_LE(rise_relative_error(comp_temperature(t, y, 0), 20, rise), 1e-3) << t << " " << y;
        }
}

// ---------------------------------------------------------------------------
// Seeded random points over the wide ranges: λ 0.1-0.5, v 0.02-2 cm/s,
// q 300-20000 W, plates 0.1-8 cm, points from 8 cm behind the source to
// 3 cm ahead, up to 3 cm aside, through the thickness. Every scheme within
// its row's tolerance of the reference wherever the rise is at least 1 °C.

struct Table {
    const char* scheme;
    double tolerance;
    double worst = 0;
    int checked = 0;
    void check(double T, double T0, double rise, const std::string& where)
    {
        if (!(rise >= 1)) return;
        ++checked;
        const double err = std::fabs(T - T0 - rise) / rise;
        worst = std::max(worst, std::isnan(err) ? HUGE_VAL : err);
        EXPECT_LE(err, tolerance) << scheme << " " << where << ": " << T - T0 << " against " << rise;
    }
    ~Table()
    {
        std::printf("%s: %d points with a rise of 1 °C or more, largest relative error %.3g\n", scheme, checked, worst);
    }
};

// The lossy plate: half the rows without face losses (images), half with
// α 0.0003-0.01 W/(cm²·°C) (the eigen series to the last digit).
TEST(SchemeSlowTails, Scheme3AtRandomPoints)
{
    // The series to 1e-6 of itself, the eigenvalues to a last Newton step of
    // 1e-3: reaches 1.5e-4.
    Table table{"scheme 3", 5e-4};
    Draw draw(3);
    for (int n = 0; n < 160; ++n) {
        const Ppr3Data p{.conductivity = draw(0.1, 0.5),
                         .specific_heat = draw(0.45, 0.7),
                         .density = 7.8,
                         .initial_temperature = 20,
                         .speed = draw.log(0.02, 2),
                         .thickness = draw.log(0.1, 8),
                         .heat_transfer = n % 2 ? draw.log(0.0003, 0.01) : 0.0,
                         .layer_resistance = 0,
                         .layer_thickness = 1,
                         .power = draw.log(300, 20000)};
        const double x = draw(-8, 3), y = draw(0, 3), z = draw(0, 1) * p.thickness;
        ppr3_set_data(p);
        ppr3_prepare();
        table.check(ppr3_temperature(x, y, z), 20, scheme3_reference(p, x, y, z), point(x, y, z));
    }
}

// The oscillating electrode on a plate without face losses, observed at
// times when the source is from 8 cm past the point to 3 cm short of it, on
// the weld begun at the time 0 (no lead of settled weld before it).
TEST(SchemeSlowTails, Scheme7AtRandomPoints)
{
    // Each sweep's Simpson sum to 1e-4, the depth factor to 1e-12, the
    // sweeps to their tail's bound: reaches 1.1e-4.
    Table table{"scheme 7", 1e-3};
    Draw draw(7);
    for (int n = 0; n < 24; ++n) {
        const Ppr10Data p{.conductivity = draw(0.1, 0.5),
                          .specific_heat = draw(0.45, 0.7),
                          .density = 7.8,
                          .initial_temperature = 20,
                          .speed = draw.log(0.02, 2),
                          .thickness = draw.log(0.1, 8),
                          .heat_transfer = 0,
                          .amplitude = draw(0.5, 5),
                          .cross_speed = draw(2, 10),
                          .power = draw.log(300, 20000)};
        const double x = draw(-8, 3), y = draw(-3, 3), z = draw(0, 1) * p.thickness;
        ppr10_set_data(p);
        ppr10_prepare();
        const PointRecord record{.y = y, .z = z, .x = 0, .t1 = 0, .t2 = 0};
        ppr10_set_oscillation_point(record);
        scheme_state.ppr10.derived.lead = 0;
        const double x_p = scheme_state.ppr10.derived.x_p;
        const double t = (x_p - x) / p.speed;
        if (!(t > 0)) continue;
        table.check(ppr10_temperature(t, y, z), 20, scheme7_reference(p, x_p, t, y, z), point(x, y, z));
    }
}

// The line source along the depth, concentration 0.5-20 /cm², points down
// to 8 cm.
TEST(SchemeSlowTails, Scheme9AtRandomPoints)
{
    // Both halves to 1e-7 of themselves: reaches 9e-8.
    Table table{"scheme 9", 1e-6};
    Draw draw(9);
    for (int n = 0; n < 160; ++n) {
        const Ppr14Data p{.conductivity = draw(0.1, 0.5),
                          .specific_heat = draw(0.45, 0.7),
                          .density = 7.8,
                          .initial_temperature = 20,
                          .speed = draw.log(0.02, 2),
                          .concentration = draw.log(0.5, 20),
                          .power = draw.log(300, 20000)};
        const double x = draw(-8, 3), y = draw(0, 3), z = draw(0, 8);
        ppr14_set_data(p);
        ppr14_prepare();
        table.check(ppr14_temperature(x, y, z), 20, scheme9_reference(p, x, y, z), point(x, y, z));
    }
}

// The pulsed sources on a plate and on a thin plate against every pulse and
// pause integrated: cycles 0.1-2 s, pulses 5-100 % of them.
TEST(SchemeSlowTails, PulsedSchemesAtRandomPoints)
{
    for (const PulsedScheme& s : pulsed) {
        if (s.number == 11) continue;
        // Simpson's 1e-4 in each cycle and the mean power's 1e-5 (reaches
        // 2e-6); scheme 13's image series stops at a pair below 1e-4 of it
        // (reaches 3.1e-4).
        Table table{s.number == 12 ? "scheme 12" : "scheme 13", s.number == 12 ? 5e-4 : 1e-3};
        Draw draw(s.number);
        for (int n = 0; n < 40; ++n) {
            const double t0 = draw.log(0.1, 2);
            const double q1 = draw.log(300, 20000);
            const PulseData p{.pulse_power = q1,
                              .pause_power = draw(0, q1),
                              .speed = draw.log(0.02, 2),
                              .conductivity = draw(0.1, 0.5),
                              .specific_heat = draw(0.45, 0.7),
                              .density = 7.8,
                              .cycle_time = t0,
                              .pulse_time = draw(0.05, 1) * t0,
                              .time_in_cycle = draw(0, t0),
                              .initial_temperature = 20,
                              .thickness = draw.log(0.1, 8)};
            const double x = draw(-8, 3), y = draw(0, 3), z = draw(0, 1) * p.thickness;
            const double T = pulsed_at(s, p, x, y, z, PulseSumRule::fast);
            table.check(T, 20, pulsed_reference(s.number, p, x, y, z), point(x, y, z));
        }
    }
}

// The composite plates where the phases exchange heat within a
// millisecond: 0.05 s to 8 cm / v after the passage.
TEST(SchemeSlowTails, Scheme14AtRandomPoints)
{
    // The transform to e^-36 of its height in steps that resolve the cosine:
    // reaches 3e-7; the two phases differ from one medium by less.
    Table table{"scheme 14", 1e-5};
    Draw draw(14);
    for (int n = 0; n < 160; ++n) {
        const double p1 = draw(0.2, 0.8);
        const CompData p{.conductivity_1 = draw(0.1, 0.5),
                         .conductivity_2 = draw(0.1, 0.5),
                         .specific_heat_1 = draw(0.15, 0.9),
                         .specific_heat_2 = draw(0.15, 0.9),
                         .density_1 = draw(2.7, 8.9),
                         .density_2 = draw(2.7, 8.9),
                         .share_1 = p1,
                         .share_2 = 1 - p1,
                         .initial_temperature = 20,
                         .speed = draw.log(0.02, 2),
                         .thickness = draw.log(0.1, 8),
                         .power = draw.log(300, 20000)};
        const double t = std::max(0.05, draw(0, 8) / p.speed), y = draw(0, 3);
        comp_set_data(p);
        comp_prepare();
        table.check(comp_temperature(t, y, 0), 20, scheme14_reference(p, t, y), point(t, y, 0));
    }
}

}   // namespace
