// The oscillating schemes observe a weld that has settled, however narrow
// the weave: the top of the thermal cycle meets the same weld observed far
// on and the moving point source (the narrow weave's textbook limit, its
// spread across the width taken to second order) from a 3 mm weave down to
// 1 µm; a weld that cannot settle within 100 m says so where what it misses
// would still show, and a point no heat reaches in the interval says when
// the electrode passes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "cycle_start_record.h"
#include "heatsource.h"
#include "program_state.h"
#include "reference_fields.h"
#include "settled_weld.h"
#include "sweep_sums.h"
#include "temperature_results.h"

namespace {

constexpr double v_x = 0.28;   // the dialogs' welding speed, cm/s

// The data dialogs' start values with the weave's width, its cross speed and
// the face losses given, as scheme 7's record (its plate 5 cm thick).
Ppr10Data values_of(double A, double v_y, double alpha)
{
    return {.conductivity = 0.3,
            .specific_heat = 0.628,
            .density = 7.8,
            .initial_temperature = 20,
            .speed = v_x,
            .thickness = 5,
            .heat_transfer = alpha,
            .amplitude = A,
            .cross_speed = v_y,
            .power = 4500};
}

// Scheme 7 takes the record as it is, scheme 8 (the body) without the
// thickness.
void install_with(int scheme, const Ppr10Data& p)
{
    reset_program_state();
    ASSERT_TRUE(install_scheme_operations(scheme));
    if (scheme == 7) {
        current_model.set_data(p);
        return;
    }
    current_model.set_data(Ppr11Data{.conductivity = p.conductivity,
                                     .specific_heat = p.specific_heat,
                                     .density = p.density,
                                     .initial_temperature = p.initial_temperature,
                                     .speed = p.speed,
                                     .heat_transfer = p.heat_transfer,
                                     .amplitude = p.amplitude,
                                     .cross_speed = p.cross_speed,
                                     .power = p.power});
}

double& lead_of(int scheme) { return scheme == 7 ? scheme_state.ppr10.derived.lead : scheme_state.ppr11.derived.lead; }

// A point 1 cm from the weld's line on the surface, whose place along the
// weld the source passes 62 s into the interval from 60 to 75 s (dx: one
// sweep's advance).
PointRecord passing_at_62(double dx)
{
    return {.y = 1, .z = 0, .x = v_x * 62 - oscillation_point(dx, 0), .t1 = 60, .t2 = 75};
}

// The moving point source of 4500 W in steel at 0.28 cm/s, at X ahead of it
// and y aside on the surface: on the half-space, or on the 5 cm plate whose
// faces lose no heat (with their images).
double point_source_rise(int scheme, double X, double y)
{
    const reference::Material steel{0.3, 0.628 * 7.8};
    return scheme == 7 ? reference::moving_point_source_in_plate(steel, 4500, 5, v_x, X, y, 0)
                       : reference::moving_point_source(steel, 4500, v_x, X, y, 0);
}

// The weave spends the same time at every place across its width: to
// second order in A its field is the point source's averaged over ±A/2
// across the weld, T + A²/24·∂²T/∂y².
double weave_rise(int scheme, double A, double X, double y)
{
    const double h = 1e-3;
    const double T = point_source_rise(scheme, X, y);
    const double T_yy = (point_source_rise(scheme, X, y + h) - 2 * T + point_source_rise(scheme, X, y - h)) / (h * h);
    return T + A * A / 24 * T_yy;
}

double top_of(const std::vector<double>& samples) { return *std::max_element(samples.begin(), samples.end()); }

}   // namespace

// A hundred sweeps of a 3 mm weave at 7 cm/s are 1.2 cm of weld, whose top
// read 603 °C at 1 cm from it, 441 °C at 1 mm and 322 °C at 10 µm, where a
// settled weld reaches 689-694 °C. The top of the cycle now meets the same
// weld observed 2 m farther on within 1e-6 of the rise, and the point source
// spread over the weave's width within what the width's fourth order leaves
// (7.6e-5 at 3 mm), or the sums' own 1e-6 from 0.1 mm down.
TEST(OscillatingSettledWeld, NarrowWeaveTopMeetsTheSettledWeldAndThePointSource)
{
    struct Case {
        double A;
        double tolerance;   // against the point source spread over the width, of its rise
    };
    const Case cases[] = {{0.3, 2e-4}, {0.1, 5e-6}, {0.01, 1e-6}, {0.001, 1e-6}, {0.0001, 1e-6}};
    for (const int scheme : {7, 8})
        for (const Case& c : cases) {
            const std::string at = "scheme " + std::to_string(scheme) + " A " + std::to_string(c.A);
            install_with(scheme, values_of(c.A, 7, 0));
            const double dx = v_x * c.A / 7;
            const PointRecord record = passing_at_62(dx);
            const TimeCycle cycle = oscillating_cycle_at(record, 50, nullptr);
            ASSERT_TRUE(cycle.computed) << at;
            EXPECT_FALSE(cycle.unsettled_weld) << at;
            EXPECT_EQ(cycle.gaps.missing(), 0) << at;
            const double top = top_of(cycle.temp) - 20;

            std::vector<double> closed_form;
            for (const double t : cycle.time)
                closed_form.push_back(weave_rise(scheme, c.A, oscillation_point(dx, record.x) - v_x * t, 1));
            const double expected = top_of(closed_form);
            EXPECT_NEAR(top, expected, c.tolerance * expected) << at;

            lead_of(scheme) += 2 * std::ceil(100 / dx);
            std::vector<double> far_on;
            for (const double t : cycle.time) far_on.push_back(current_model.temperature(t, 1, 0) - 20);
            EXPECT_NEAR(top, top_of(far_on), 1e-6 * top) << at;
        }
}

// The hundred sweeps stay where they settle the weld already (a 4.6 cm
// weave at 1 cm/s advances 1.3 m in them); a narrow weave's weld begins
// earlier by whole pairs of sweeps, so that each sweep runs the same way
// across at the same time of the interval. The point is the dialog's x = 0,
// the interval from 5 s before the hundredth sweep ends to 10 s after.
TEST(OscillatingSettledWeld, HundredSweepsStayWhereTheyAlreadySettleTheWeld)
{
    struct Case {
        double A, v_y;
        bool hundred_sweeps;
    };
    const Case cases[] = {{4.6, 1, true}, {0.3, 7, false}, {0.0001, 2000, false}};
    for (const int scheme : {7, 8})
        for (const Case& c : cases) {
            install_with(scheme, values_of(c.A, c.v_y, 0.0003));
            const double hundred = 100 * c.A / c.v_y;
            EXPECT_TRUE(current_model.set_oscillation_point({.y = 1, .t1 = hundred - 5, .t2 = hundred + 10}));
            const double lead = lead_of(scheme);
            EXPECT_EQ(lead == 0, c.hundred_sweeps) << scheme << " " << c.A;
            EXPECT_EQ(std::fmod(lead, 2), 0) << scheme << " " << c.A;
        }
}

namespace {

// The dialogs' start data (a 4.6 cm weave at 7 cm/s, 5000 W, faces losing
// 0.0003 W/(cm²·°C)) in steel or copper at the welding speed given.
Ppr10Data start_data(bool copper, double speed)
{
    Ppr10Data p = values_of(4.6, 7, 0.0003);
    p.power = 5000;
    p.speed = speed;
    if (copper) {
        p.conductivity = 3.9;
        p.specific_heat = 0.385;
        p.density = 8.9;
    }
    return p;
}

OscillationObservation observed(int scheme)
{
    const auto& d = scheme_state.ppr10.derived;
    const auto& e = scheme_state.ppr11.derived;
    return scheme == 7 ? OscillationObservation{d.x_p, d.lead, d.settled, d.shortfall}
                       : OscillationObservation{e.x_p, e.lead, e.settled, e.shortfall};
}

// The cycle's samples with the weld begun `farther` cm earlier than the
// one observed (the scheme's observation kept otherwise).
std::vector<double> cycle_on_longer_weld(int scheme, const TimeCycle& cycle, double dx, double farther)
{
    const double kept = lead_of(scheme);
    lead_of(scheme) += 2 * std::ceil(farther / (2 * dx));
    std::vector<double> longer;
    for (const double t : cycle.time) longer.push_back(current_model.temperature(t, cycle.y, cycle.z));
    lead_of(scheme) = kept;
    return longer;
}

// The kernel's bound of an emission from the scheme's data in full
// precision, faces that lose no heat: the plate's line source
// q/(4πλδ·d) and all its images in the faces, the body's point source
// 2q/(cρ·(4πa·d)^(3/2)).
EmissionBound emission_bound_of(int scheme, const Ppr10Data& p)
{
    const double pi = 3.14159265358979, c_rho = p.specific_heat * p.density, a = p.conductivity / c_rho;
    if (scheme == 7) return {p.power / (2 * pi * p.conductivity * p.thickness), p.thickness, 0.5, 0};
    return {2 * p.power / (c_rho * std::pow(4 * pi * a, 1.5)), 0, 0, 0};
}

double largest_difference(const std::vector<double>& a, const std::vector<double>& b)
{
    double most = 0;
    for (std::size_t i = 0; i < a.size(); ++i) most = std::max(most, std::fabs(a[i] - b[i]));
    return most;
}

}   // namespace

// Slow welds whose heat dies away as a power of time, or through the
// plate's faces: the margin of every emission's passage would ask for
// hundreds of metres of weld (copper at 0.01 mm/s some 900 m), yet what the
// emissions before 100 m of weld add is below 1e-4 of the cycle's rise. The
// cycle says nothing, and it meets the weld begun 900 m earlier within that
// share; the two differ by no more than the bound and the sums' own 1e-6.
// Steel is observed 1 m ahead of the source's place, where the passages of
// its heat reach back farthest.
TEST(OscillatingSettledWeld, SlowWeldThatSettlesBelowWhatTheWindowShowsSaysNothing)
{
    struct Case {
        int scheme;
        bool copper;
        double speed;
        double x;   // the point's place along the weld, cm
    };
    const Case cases[] = {
        {7, false, 0.001, 100}, {8, false, 0.001, 100}, {8, true, 0.001, 0}, {8, true, 0.01, 0}, {7, true, 0.001, 0},
    };
    for (const Case& c : cases) {
        const std::string at = "scheme " + std::to_string(c.scheme) + (c.copper ? " copper " : " steel ") +
            std::to_string(c.speed) + " x " + std::to_string(c.x);
        install_with(c.scheme, start_data(c.copper, c.speed));
        PointRecord record = thermal_cycle_start_record(c.scheme);
        record.x = c.x;
        const TimeCycle cycle = oscillating_cycle_at(record, 50, nullptr);
        const OscillationObservation o = observed(c.scheme);
        EXPECT_FALSE(o.settled) << at;   // the weld is cut at 100 m: the bound decides
        EXPECT_FALSE(cycle.unsettled_weld) << at;
        EXPECT_EQ(cycle.gaps.missing(), 0) << at;
        const double rise = top_of(cycle.temp) - 20;
        EXPECT_LE(o.shortfall, visible_share * rise) << at;

        const double dx = c.speed * 4.6 / 7;
        std::vector<double> longer = cycle_on_longer_weld(c.scheme, cycle, dx, 90000);
        for (double& T : longer) T = kept_cycle_temperature(T);   // as the window keeps them
        EXPECT_NEAR(top_of(longer) - 20, rise, visible_share * rise) << at;
        EXPECT_LE(largest_difference(longer, cycle.temp), o.shortfall + 1e-6 * rise) << at;
    }
}

// Welds whose heat the weld before its first 100 m still adds visibly: a
// copper plate whose faces lose no heat, welded at 0.01 mm/s (its heat
// dies away as 1/t and spreads a/v = 11 m ahead of the source), misses
// 3e-4 of the rise 1 cm aside; the copper body at 1 µm/s 2e-4 of it 10 cm
// aside. The cycle says the weld does not settle, and the message is true:
// the weld begun 10 km earlier, which settles to e^-22 and less, is
// hotter by more than 1e-4 of the rise. The bound holds that heat plus the
// bound of what lies before the longer weld.
TEST(OscillatingSettledWeld, WeldThatDoesNotSettleVisiblyWithinTheLongestWeldSaysSo)
{
    struct Case {
        int scheme;
        double speed;
        double y;
    };
    for (const Case& c : {Case{7, 0.001, 1}, Case{8, 0.0001, 10}}) {
        const std::string at = "scheme " + std::to_string(c.scheme);
        Ppr10Data copper = start_data(true, c.speed);
        copper.heat_transfer = 0;
        install_with(c.scheme, copper);
        PointRecord record = thermal_cycle_start_record(c.scheme);
        record.y = c.y;
        const TimeCycle cycle = oscillating_cycle_at(record, 50, nullptr);
        EXPECT_TRUE(cycle.unsettled_weld) << at;
        EXPECT_EQ(cycle.gaps.missing(), 0) << at;
        const OscillationObservation o = observed(c.scheme);
        const double dx = c.speed * 4.6 / 7;
        const double along = o.x_p + o.lead * dx;
        EXPECT_LE(along, 10000) << at;
        EXPECT_GT(along, 10000 - 2 * dx) << at;

        const double farther = 990000;
        const std::vector<double> longer = cycle_on_longer_weld(c.scheme, cycle, dx, farther);
        const double missed = largest_difference(longer, cycle.temp);
        const double rise = top_of(cycle.temp) - 20;
        EXPECT_GT(missed, visible_share * rise) << at;
        const double a = copper.conductivity / (copper.specific_heat * copper.density);
        const OscillationPath path{a, c.speed, 4.6, 4.6 / 7, dx};
        const double beyond = missing_emissions_bound(path, record, o.x_p, o.lead + 2 * std::ceil(farther / (2 * dx)),
                                                      emission_bound_of(c.scheme, copper));
        EXPECT_GE(o.shortfall, missed + beyond - 1e-6 * rise) << at;
        EXPECT_LT(beyond, 1e-3 * o.shortfall) << at;
    }

    // The body at the plate's data settles: its heat dies away as t^(-3/2).
    Ppr10Data copper = start_data(true, 0.001);
    copper.heat_transfer = 0;
    install_with(8, copper);
    EXPECT_FALSE(oscillating_cycle_at(thermal_cycle_start_record(8), 50, nullptr).unsettled_weld);
}

// Steel at the same speed needs no cut at all: its weld settles within 100 m
// by the passage of every emission.
TEST(OscillatingSettledWeld, SteelAtAHundredthOfAMillimetreASecondSettlesWithinTheLongestWeld)
{
    for (const int scheme : {7, 8}) {
        install_with(scheme, start_data(false, 0.01));
        EXPECT_FALSE(oscillating_cycle_at(thermal_cycle_start_record(scheme), 50, nullptr).unsettled_weld) << scheme;
        EXPECT_TRUE(observed(scheme).settled) << scheme;
    }
}

// An electrode that crosses 4.6 cm at 0.001 cm/s sweeps once in 77 minutes
// and advances 12.9 m meanwhile: the hundredth sweep reaches the point at
// 460000 s, and between 60 and 75 s no heat reaches it. The cycle is the
// initial temperature and says when the electrode passes; over the passage
// the true cycle is drawn.
TEST(OscillatingSettledWeld, PointNoHeatReachesSaysWhenTheElectrodePasses)
{
    for (const int scheme : {7, 8}) {
        install_with(scheme, values_of(4.6, 0.001, 0.0003));
        const TimeCycle cold = oscillating_cycle_at({.y = 1, .z = 0, .x = 0, .t1 = 60, .t2 = 75}, 50, nullptr);
        EXPECT_TRUE(cold.unheated) << scheme;
        EXPECT_EQ(cold.gaps.missing(), 0) << scheme;
        EXPECT_NEAR(cold.passage, 100.00001 * 4600, 1e-6) << scheme;

        const TimeCycle passing =
            oscillating_cycle_at({.y = 1, .z = 0, .x = 0, .t1 = 459990, .t2 = 460060}, 50, nullptr);
        EXPECT_FALSE(passing.unheated) << scheme;
        EXPECT_EQ(passing.gaps.missing(), 0) << scheme;
        EXPECT_GT(top_of(passing.temp), 300) << scheme;
    }
}

// The dialogs' start data themselves (5000 W, faces losing 0.0003
// W/(cm²·°C), which over the minute of the top take at most some 0.2 % of
// the heat), the source passing the point's place 62 s into the interval:
// from a 3 mm weave down to 1 µm the top is the settled weld's, observed
// 1 m farther on, within 1e-6 of the rise, and the moving point source's
// without losses (763-769 °C) within 0.5 %.
TEST(OscillatingSettledWeld, StartDataTopMeetsTheSettledWeldAndThePointSource)
{
    for (const int scheme : {7, 8})
        for (const double A : {0.3, 0.1, 0.01, 0.001, 0.0001}) {
            const std::string at = "scheme " + std::to_string(scheme) + " A " + std::to_string(A);
            Ppr10Data start = values_of(A, 7, 0.0003);
            start.power = 5000;
            install_with(scheme, start);
            const double dx = v_x * A / 7;
            const PointRecord record = passing_at_62(dx);
            const TimeCycle cycle = oscillating_cycle_at(record, 50, nullptr);
            ASSERT_TRUE(cycle.computed) << at;
            EXPECT_FALSE(cycle.unsettled_weld) << at;
            const double top = top_of(cycle.temp);

            std::vector<double> point_source;
            for (const double t : cycle.time)
                point_source.push_back(
                    20 + 5000.0 / 4500 * weave_rise(scheme, A, oscillation_point(dx, record.x) - v_x * t, 1));
            const double expected = top_of(point_source);
            EXPECT_NEAR(top, expected, 0.005 * (expected - 20)) << at;

            lead_of(scheme) += 2 * std::ceil(100 / dx);
            std::vector<double> far_on;
            for (const double t : cycle.time) far_on.push_back(current_model.temperature(t, 1, 0));
            EXPECT_NEAR(top, top_of(far_on), 1e-6 * (top - 20)) << at;
        }
}
