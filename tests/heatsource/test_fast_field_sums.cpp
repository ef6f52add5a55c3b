// The fast sums of the thick plate (scheme 3) and of the oscillating
// electrode (schemes 7 and 8) against the slow exact paths they replaced
// (slow_sums.h), at tables of data that hold the ends of every range the
// data dialogs take, and across each place where one representation of a
// field hands over to another.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "heatsource.h"
#include "reference_fields.h"
#include "slow_sums.h"

namespace {

// ---------------------------------------------------------------------------
// Scheme 3: the half-space with the lower face's share near the source, the
// series of K0 far from it.

struct Plate {
    const char* what;
    double values[10];   // λ, c, ρ, T0, v, δ, α, R_T, δ_c, q
};

// The data dialog's start values, the heavy plate (λ 2.33, v 0.018, q 635,
// δ 3.5) and thick plates, and each end of each range the dialog takes.
const Plate plates[] = {
    {"start", {0.3, 0.628, 7.8, 20, 0.1, 1, 0.003, 0, 1, 800}},
    {"heavy plate", {2.33, 0.628, 7.8, 20, 0.018, 3.5, 0.003, 0, 1, 635}},
    {"start, 20 cm", {0.3, 0.628, 7.8, 20, 0.1, 20, 0.003, 0, 1, 800}},
    {"start, 100 cm", {0.3, 0.628, 7.8, 20, 0.1, 100, 0.003, 0, 1, 800}},
    {"faces without loss", {0.3, 0.628, 7.8, 20, 0.1, 3, 0, 0, 1, 800}},
    {"quenched faces", {0.3, 0.628, 7.8, 20, 0.1, 5, 100, 0, 1, 800}},
    {"insulating layers", {0.3, 0.628, 7.8, 20, 0.1, 2, 0.003, 1000, 0.5, 800}},
    {"λ 0.0001", {0.0001, 0.628, 7.8, 20, 0.1, 1, 0.003, 0, 1, 800}},
    {"λ 100", {100, 0.628, 7.8, 20, 0.1, 1, 0.003, 0, 1, 800}},
    {"c, ρ 0.01", {0.3, 0.01, 0.01, 20, 0.1, 1, 0.003, 0, 1, 800}},
    {"c, ρ 100", {0.3, 100, 100, 20, 0.1, 1, 0.003, 0, 1, 800}},
    {"v 0.001", {0.3, 0.628, 7.8, 20, 0.001, 1, 0.003, 0, 1, 800}},
    {"v 500", {0.3, 0.628, 7.8, 20, 500, 1, 0.003, 0, 1, 800}},
    {"δ 0.0001", {0.3, 0.628, 7.8, 20, 0.1, 0.0001, 0.003, 0, 1, 800}},
    {"δ 10000, slow and conductive", {100, 0.628, 7.8, 20, 0.001, 10000, 0.003, 0, 1, 800}},
    {"q 1 MW", {0.3, 0.628, 7.8, 20, 0.1, 1, 0.003, 0, 1, 1000000}},
};

double stretched_thickness(const double* p) { return p[5] * std::sqrt(p[0] / p[8] * p[7] + 1.0); }

void install(const double* p)
{
    ppr3_set_data(p);
    ppr3_prepare();
}

// Points in units of the stretched thickness D, from three thicknesses
// behind the source to a third ahead, on the weld line and aside, on both
// faces and between them. The nearest lie 0.02·D from the source, where
// the slow series still ends within a few thousand terms.
struct Point {
    double x, y, z;   // x, y in D, z in δ
};
const Point points[] = {{-3, 0, 0},    {-3, 0.7, 1},   {-0.5, 0.04, 0}, {-0.5, 0, 0.3},  {-0.05, 0, 1},
                        {-0.02, 0, 0}, {0, 0.02, 0.3}, {0, 0.7, 1},     {0.02, 0.04, 0}, {0.3, 0, 0.3}};

// Largest relative difference seen, printed for the record.
struct Worst {
    const char* what;
    double worst = 0;
    std::string where;
    void see(double err, const std::string& at)
    {
        if (err > worst) {
            worst = err;
            where = at;
        }
    }
    ~Worst() { std::printf("%s: largest relative difference %.3g at %s\n", what, worst, where.c_str()); }
};

TEST(ThickPlateField, EqualsTheSeriesWithExactRootsAtTheEndsOfEveryRange)
{
    Worst worst{"scheme 3 against its series", 0, {}};
    for (const Plate& plate : plates) {
        install(plate.values);
        const double D = stretched_thickness(plate.values), delta = plate.values[5];
        for (const Point& pt : points) {
            const double x = pt.x * D, y = pt.y * D, z = pt.z * delta;
            double magnitude = 0;
            const double rise =
                slow::scheme3_series(plate.values, x, y, z, slow::Roots::exact, 1e-14, 10000000, &magnitude) - 20;
            // A rise below the last bits of the temperature has not reached the point.
            if (!(rise > 1e-12)) continue;
            const double err = std::fabs(ppr3_temperature(x, y, z) - 20 - rise);
            const std::string at = std::string(plate.what) + " at x " + std::to_string(x) + " y " + std::to_string(y) +
                " z " + std::to_string(z);
            // The series' own error: its K0 to 1e-11 over thousands of terms,
            // and the last bits of the temperature (2e-15 of 20 °C).
            EXPECT_LE(err, 1e-6 * rise + 1e-10 * magnitude + 1e-14 * 20) << at << ": " << rise;
            // The record of the largest difference where the series holds 1e-7.
            if (1e-10 * magnitude < 1e-7 * rise) worst.see(err / (rise + 1e-14 * 20), at);
        }
    }
}

// A plate whose faces lose no heat: the moving point source and its images
// in both faces, summed independently. The series cancels below the source
// at the lower face and adds thousands of terms near it; the images do
// neither, and hold the field to 1e-9 of its rise (or the last bits of the
// temperature, where the rise is smaller than they).
TEST(ThickPlateField, EqualsTheImagesOfAPlateWithoutLoss)
{
    Worst worst{"scheme 3 against the images", 0, {}};
    for (double delta : {0.0001, 1.0, 3.5, 20.0}) {
        for (double v : {0.02, 0.1, 5.0}) {
            const double p[] = {0.3, 0.628, 7.8, 20, v, delta, 0, 0, 1, 800};
            install(p);
            for (const Point& pt : points) {
                const double x = pt.x * delta, y = pt.y * delta, z = pt.z * delta;
                const double rise =
                    reference::moving_point_source_in_plate({0.3, 0.628 * 7.8}, 800, delta, v, x, y, z) *
                    (std::numbers::pi / 3.14159);
                if (!(rise > 1e-12)) continue;
                const double err = std::fabs(ppr3_temperature(x, y, z) - 20 - rise);
                const std::string at = "delta " + std::to_string(delta) + " v " + std::to_string(v) + " at x " +
                    std::to_string(x) + " y " + std::to_string(y) + " z " + std::to_string(z);
                EXPECT_LE(err, 1e-9 * rise + 1e-14 * 20) << at;
                worst.see(err / (rise + 1e-14 * 20), at);
            }
        }
    }
}

// On a thick plate near the source the field is the half-space's: the
// moving point source q/(2πλR)·e^(-v(x+R)/2a) (with the scheme's own π,
// 3.14159, in its scale). At 10000 cm the series would need millions of
// terms; the closed form is exact.
TEST(ThickPlateField, IsTheHalfSpaceNearTheSourceOfAThickPlate)
{
    const double p[] = {0.3, 0.628, 7.8, 20, 0.1, 10000, 0.003, 0, 1, 800};
    install(p);
    const double a = 0.3 / (0.628 * 7.8);
    for (const Point& pt :
         {Point{-5, 0, 0}, Point{-0.3, 0.2, 0.1}, Point{0.01, 0, 0}, Point{1, 1, 2}, Point{-40, 3, 5}}) {
        const double R = std::sqrt(pt.x * pt.x + pt.y * pt.y + pt.z * pt.z);
        const double rise = 800 / (2 * 3.14159 * 0.3 * R) * std::exp(-0.1 * (pt.x + R) / (2 * a));
        EXPECT_NEAR(ppr3_temperature(pt.x, pt.y, pt.z) - 20, rise, 1e-9 * rise) << pt.x << " " << pt.y << " " << pt.z;
    }
}

// Near the source the field is the half-space and the lower face's share;
// from r = D on the series of K0. Walking r across D the field agrees with
// the series to 1e-9 of the rise on both sides.
TEST(ThickPlateField, HandsOverToTheSeriesWhereBothAgree)
{
    for (const Plate& plate : {plates[1], plates[4], plates[5], plates[6]}) {
        install(plate.values);
        const double D = stretched_thickness(plate.values), delta = plate.values[5];
        for (double r = 0.9 * D; r <= 1.1 * D; r += 0.01 * D)
            for (double z : {0.0, 0.5 * delta, delta}) {
                const double x = -0.6 * r, y = 0.8 * r;
                const double rise = slow::scheme3_series(plate.values, x, y, z, slow::Roots::exact, 1e-15) - 20;
                EXPECT_NEAR(ppr3_temperature(x, y, z) - 20, rise, 1e-9 * rise) << plate.what << " r/D " << r / D;
            }
    }
}

// The lower face's share of the pulse's spread through the thickness: its
// images give it at short times, the modes at long ones. Across the time the
// field switches at, both agree to 1e-9 of the half-space's spread there.
TEST(ThickPlateField, FaceImagesHandOverToModesWhereBothAgree)
{
    for (const Plate& plate : {plates[0], plates[1], plates[4], plates[5], plates[6]}) {
        install(plate.values);
        const double delta = plate.values[5];
        const double D = stretched_thickness(plate.values);
        const double switch_time = ppr3_face_share(0, 1).switch_time;
        for (double t = 0.7 * switch_time; t <= 1.4 * switch_time; t *= 1.05)
            for (double z : {0.0, 0.3 * delta, 0.9 * delta, delta}) {
                const Ppr3FaceShare share = ppr3_face_share(z, t);
                const double spread = D / std::sqrt(4 * std::numbers::pi * t * D * D);
                EXPECT_NEAR(share.by_images, share.by_modes, 1e-9 * spread) << plate.what << " t " << t << " z " << z;
            }
    }
}

// The roots were once found to a Newton step of 1e-3, which put the high
// modes' phases off by tenths: below the source the field was off by up to
// several per cent. Now to the last bits.
TEST(ThickPlateField, RootsSolveTheCharacteristicEquationToTheLastBits)
{
    for (double Bi : {0.0045, 0.2, 1.0, 100.0, 10000.0})
        for (int n : {1, 2, 3, 10, 100, 1000, 10000}) {
            const double mu = ppr3_eigenvalue(Bi, n);
            EXPECT_GE(mu, (n - 1) * std::numbers::pi) << Bi << " " << n;
            EXPECT_LE(mu, (n - 0.5) * std::numbers::pi) << Bi << " " << n;
            // μ·sin μ - Bi·cos μ changes sign within a few ulps of the root.
            const double below = std::nextafter(std::nextafter(mu, 0.0), 0.0) * (1 - 4e-16);
            const double above = std::nextafter(std::nextafter(mu, 1e9), 1e9) * (1 + 4e-16);
            const auto F = [Bi](double m) { return m * std::sin(m) - Bi * std::cos(m); };
            EXPECT_LE(F(below) * F(above), 0) << Bi << " " << n;
        }
}

}   // namespace

// ---------------------------------------------------------------------------
// Schemes 7 and 8: the newest sweeps one by one, the older ones as their
// smooth mean.

namespace {

struct Oscillation {
    const char* what;
    double A, v_y;
};

// From the dialogs' start width down to a thousandth of a millimetre, and
// the cross speed up to its high end; at the start values otherwise.
const Oscillation oscillations[] = {
    {"start", 4.6, 7},
    {"1 cm", 1, 7},
    {"3 mm", 0.3, 7},
    {"1 mm", 0.1, 7},
    {"0.01 mm", 0.001, 7},
    {"1 µm, 1000 cm/s", 0.0001, 1000},
    {"3 mm, 2000 cm/s", 0.3, 2000},
    {"4.6 cm, 2000 cm/s", 4.6, 2000},
};

// The weld as it is t after its start (no lead of settled weld before it),
// whose every sweep one by one the slow sum can take.
void install_oscillation(int scheme, const Oscillation& o, double x)
{
    const PointRecord record{.y = 1, .x = x, .t1 = 60, .t2 = 75};
    if (scheme == 7) {
        const double p[] = {0.3, 0.628, 7.8, 20, 0.28, 5, 0.0003, o.A, o.v_y, 4500};
        ppr10_set_data(p);
        ppr10_set_oscillation_point(record);
        scheme_state.ppr10.derived.lead = 0;
    } else {
        const double p[] = {0.3, 0.628, 7.8, 20, 0.28, 0.0003, o.A, o.v_y, 4500};
        ppr11_set_data(p);
        ppr11_set_oscillation_point(record);
        scheme_state.ppr11.derived.lead = 0;
    }
}

double oscillating_temperature(int scheme, double t, double y, double z)
{
    return scheme == 7 ? ppr10_temperature(t, y, z) : ppr11_temperature(t, y, z);
}

slow::OscillatingScheme oscillating_state(int scheme)
{
    return scheme == 7 ? slow::scheme7_state() : slow::scheme8_state();
}

}   // namespace

// Against every sweep summed one by one (each by Simpson's sums, as the sum
// over sweeps always took them). A stop where the rest of the sweeps was
// judged below 1e-4 of the sum left out up to 9e-5 of the rise; every sweep
// now counts.
TEST(OscillatingSweeps, EqualEverySweepSummedAtTheEndsOfTheRanges)
{
    Worst worst{"schemes 7 and 8 against every sweep", 0, {}};
    for (int scheme : {7, 8})
        for (const Oscillation& o : oscillations) {
            // The slow sum takes a second for half a million sweeps: the
            // narrowest oscillations are observed soon after the start (1e7
            // sweeps a second of 1 µm at 1000 cm/s, 7000 of 0.01 mm at 7),
            // and the wide fast one, whose sweeps need many Simpson passes.
            const double t = o.A < 0.001 ? 0.06 : o.A < 0.01 ? 0.6 : o.v_y > 1000 && o.A > 1 ? 6 : 63;
            install_oscillation(scheme, o, 0);
            for (const double y : {0.0, 1.0})
                for (const double z : {0.0, 1.0}) {
                    const double rise =
                        slow::oscillating_sweeps(oscillating_state(scheme), t, y, z, slow::Sweeps::to_the_end) - 20;
                    const double err = std::fabs(oscillating_temperature(scheme, t, y, z) - 20 - rise);
                    const std::string at = "scheme " + std::to_string(scheme) + " " + o.what + " y " +
                        std::to_string(y) + " z " + std::to_string(z);
                    EXPECT_LE(err, 1e-6 * rise + 1e-14 * 20) << at << ": " << rise;
                    worst.see(err / rise, at);
                }
        }
}

// Below 80 sweeps every sweep is summed one by one; from there on the
// older ones as their mean. Walking the time across the switch, with the
// source passing the point there, the field agrees with every sweep summed
// to 1e-9 of the rise.
TEST(OscillatingSweeps, OlderSweepsHandOverToTheirMeanWhereBothAgree)
{
    const Oscillation o{"1 cm", 1, 7};
    const double t_s = o.A / o.v_y, dx = 0.28 * t_s;
    for (int scheme : {7, 8}) {
        install_oscillation(scheme, o, -20 * dx);
        for (double sweeps = 76; sweeps <= 84; sweeps += 0.5) {
            const double t = sweeps * t_s;
            const double rise =
                slow::oscillating_sweeps(oscillating_state(scheme), t, 0.3, 0, slow::Sweeps::to_the_end) - 20;
            EXPECT_NEAR(oscillating_temperature(scheme, t, 0.3, 0) - 20, rise, 1e-9 * rise)
                << "scheme " << scheme << " after " << sweeps << " sweeps";
        }
    }
}

// ---------------------------------------------------------------------------
// Schemes 7 and 8: the fast sum (only the sweeps whose heat reaches the
// point, the older pairs in panels that follow the span of their heat in
// ln(age)) against the sum of every sweep in panels of half a unit.

namespace {

void set_rule(int scheme, SweepSumRule rule)
{
    if (scheme == 7)
        scheme_state.ppr10.rule = rule;
    else
        scheme_state.ppr11.rule = rule;
}

// The dialogs' start values with one value changed (its place in scheme 7's
// dialog; scheme 8's has no thickness), or none.
struct Change {
    const char* what;
    int place;   // in scheme 7's values, -1 for none
    double value;
};

std::vector<double> values_with(int scheme, const Change& c)
{
    std::vector<double> v{0.3, 0.628, 7.8, 20, 0.28, 5, 0.0003, 4.6, 7, 4500};
    if (c.place >= 0) v[c.place] = c.value;
    if (scheme == 8) v.erase(v.begin() + 5);
    return v;
}

// The thermal cycle's samples at the record's times, by the given rule.
std::vector<double> cycle_by(int scheme, SweepSumRule rule, const PointRecord& record)
{
    set_rule(scheme, rule);
    std::vector<double> T;
    for (int i = 0; i <= 50; ++i) {
        const double t = record.t1 + (record.t2 - record.t1) * i / 50;
        T.push_back(scheme == 7 ? ppr10_temperature(t, record.y, record.z) : ppr11_temperature(t, record.y, record.z));
    }
    set_rule(scheme, SweepSumRule::fast);
    return T;
}

}   // namespace

// At the start data, at both ends of every range of the data dialogs, from
// a 3 mm weave to 1 µm and at cross speeds of 0.001 and 2000 cm/s, with the
// dialog's point (y = 1 cm, 60 to 75 s), the two rules agree within 1e-6 of
// the cycle's rise at every sample (3e-10 at most as measured).
TEST(OscillatingSweeps, FastSumMeetsEverySweepOverTheCycle)
{
    const Change changes[] = {
        {"start", -1, 0},      {"λ 0.0001", 0, 0.0001}, {"λ 100", 0, 100},     {"c 0.01", 1, 0.01},
        {"c 100", 1, 100},     {"ρ 0.01", 2, 0.01},     {"ρ 100", 2, 100},     {"Vx 0.001", 4, 0.001},
        {"Vx 500", 4, 500},    {"δ 0.0001", 5, 0.0001}, {"δ 10000", 5, 10000}, {"α 0", 6, 0},
        {"α 100", 6, 100},     {"A 3 mm", 7, 0.3},      {"A 1 mm", 7, 0.1},    {"A 0.1 mm", 7, 0.01},
        {"A 10 µm", 7, 0.001}, {"A 1 µm", 7, 0.0001},   {"A 100 m", 7, 10000}, {"Vy 0.001", 8, 0.001},
        {"Vy 2000", 8, 2000},  {"q 1 MW", 9, 1e6},
    };
    Worst worst{"schemes 7 and 8, fast against every sweep", 0, {}};
    const PointRecord record{.y = 1, .z = 0, .x = 0, .t1 = 60, .t2 = 75};
    for (const int scheme : {7, 8})
        for (const Change& c : changes) {
            if (scheme == 8 && c.place == 5) continue;
            const std::vector<double> v = values_with(scheme, c);
            if (scheme == 7) {
                ppr10_set_data(v.data());
                ppr10_set_oscillation_point(record);
            } else {
                ppr11_set_data(v.data());
                ppr11_set_oscillation_point(record);
            }
            const std::vector<double> every = cycle_by(scheme, SweepSumRule::every_sweep, record);
            const std::vector<double> fast = cycle_by(scheme, SweepSumRule::fast, record);
            const double T0 = v[3];
            const double rise = *std::max_element(every.begin(), every.end()) - T0;
            const std::string at = "scheme " + std::to_string(scheme) + " " + c.what;
            for (std::size_t i = 0; i < every.size(); ++i) {
                EXPECT_NEAR(fast[i], every[i], 1e-6 * rise) << at << " sample " << i;
                if (rise > 0) worst.see(std::fabs(fast[i] - every[i]) / rise, at);
            }
        }
}

// Where the heat of the older sweeps passes a point within a narrow span of
// their age (about √(2a/vR) of ln(age)), the fast sum follows it and meets
// every sweep summed one by one within 1e-6 of the rise. 8.2 m behind a weld
// at 0.28 cm/s every sweep's panels of half a unit smeared it (2.7 % of the
// rise too hot on the plate, 2.8 % on the body, at 3000 s); at a diffusivity
// of 5e-5 cm²/s the heat passes within a pair of sweeps, which the integral
// over the pairs spread over others (18538 °C where the field is 5844 °C).
TEST(OscillatingSweeps, FastSumFollowsANarrowPassageOfHeat)
{
    struct Case {
        Change change;
        PointRecord record;
        double times[3];
    };
    const Case cases[] = {
        {{"8.2 m behind", -1, 0}, {.y = 1, .z = 0, .x = 0, .t1 = 3000, .t2 = 3100}, {3000, 3050, 3100}},
        {{"a 5e-5 cm²/s", 0, 0.00024}, {.y = -0.25, .z = 0, .x = -9, .t1 = 0, .t2 = 720}, {100, 300, 500}},
    };
    for (const Case& c : cases)
        for (const int scheme : {7, 8}) {
            const std::vector<double> v = values_with(scheme, c.change);
            if (scheme == 7) {
                ppr10_set_data(v.data());
                ppr10_set_oscillation_point(c.record);
            } else {
                ppr11_set_data(v.data());
                ppr11_set_oscillation_point(c.record);
            }
            for (const double t : c.times) {
                const double y = c.record.y, z = c.record.z;
                const double rise =
                    slow::oscillating_sweeps(oscillating_state(scheme), t, y, z, slow::Sweeps::to_the_end) - 20;
                ASSERT_GT(rise, 1) << c.change.what;
                EXPECT_NEAR(oscillating_temperature(scheme, t, y, z) - 20, rise, 1e-6 * rise)
                    << "scheme " << scheme << " " << c.change.what << " at " << t;
            }
        }
}
