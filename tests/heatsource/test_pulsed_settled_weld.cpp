// The pulsed schemes observe a weld that has settled, whatever the pulsing
// frequency: the top of the thermal cycle meets the top of the steady weld
// of the mean power (the textbook point source on a half-space, moving
// line source in a plate, point source in a plate) as the cycle shortens;
// the fast sums meet every cycle integrated one by one within 1e-6 of the
// rise at the ends of the dialogs' ranges; and where the recent cycles hand
// over to their mean power the two agree within 1e-9 of the rise.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "heatsource.h"
#include "program_state.h"
#include "pulse_cycles.h"
#include "reference_fields.h"
#include "scheme_start_records.h"
#include "temperature_results.h"

namespace {

PulseSchemeState& state_of(int scheme)
{
    return scheme == 11 ? scheme_state.rom1 : scheme == 12 ? scheme_state.rom2 : scheme_state.rom3;
}

void install_with(int scheme, const PulseData& v)
{
    reset_program_state();
    ASSERT_TRUE(install_scheme_operations(scheme));
    current_model.set_data(v);
    current_model.prepare();
}

// The rise of the steady weld of the mean power q̄ at (x, y, z).
double steady_rise(int scheme, const PulseData& v, double x, double y, double z)
{
    const double mean = (v.pulse_power * v.pulse_time + v.pause_power * (v.cycle_time - v.pulse_time)) / v.cycle_time;
    const reference::Material m{v.conductivity, v.specific_heat * v.density};
    if (scheme == 11) return reference::moving_point_source(m, mean, v.speed, x, y, z);
    if (scheme == 12) return reference::moving_line_source(m, mean, v.thickness, v.speed, 0, x, y);
    return reference::moving_point_source_in_plate(m, mean, v.thickness, v.speed, x, y, z);
}

// The steady weld's top along the weld through (y, z).
double steady_top(int scheme, const PulseData& v, double y, double z)
{
    return reference::sampled_top([&](double x) { return steady_rise(scheme, v, x, y, z); }, -60, 0, 0.05);
}

constexpr PulseData dialog = pulse_dialog_start;

PulseData with_cycle(PulseData v, double t0)
{
    v.cycle_time = t0;
    v.pulse_time = t0 / 2;
    v.time_in_cycle = t0 / 4;
    return v;
}

// At 1 cm from the weld the steady weld of the mean power (3750 W in a
// 1 cm steel plate at 0.1 cm/s) peaks at 1432 °C. The pulsed cycle's top
// at 5 Hz carries the last pulses' ripple (within 1 %); from 50 Hz on it is
// the steady top within 0.1 %, at 100 kHz within 1e-4; it never falls
// back towards the initial temperature as the pulsing quickens.
TEST(PulsedSettledWeld, CycleTopMeetsTheSteadyWeldOfTheMeanPower)
{
    EXPECT_NEAR(steady_top(12, dialog, 1, 0), 1432 - 20, 0.5);
    struct Case {
        double t0;
        double tolerance;   // of the rise
    };
    const Case cases[] = {{0.2, 1e-2}, {0.02, 1e-3}, {2e-3, 1e-3}, {2e-4, 1e-4}, {2e-5, 1e-4}, {1e-5, 1e-4}};
    for (int scheme : {11, 12, 13}) {
        const double rise = steady_top(scheme, dialog, 1, 0);
        for (const Case& c : cases) {
            const PulseData v = with_cycle(dialog, c.t0);
            install_with(scheme, v);
            const TimeCycle cycle = pulsed_cycle_at({.y = 1, .z = 0}, nullptr);
            ASSERT_TRUE(cycle.computed);
            EXPECT_FALSE(cycle.unsettled_weld);
            EXPECT_EQ(cycle.gaps.missing(), 0);
            const double top = *std::max_element(cycle.temp.begin(), cycle.temp.end());
            EXPECT_NEAR(top - 20, rise, c.tolerance * rise) << "scheme " << scheme << " t0 " << c.t0;
        }
    }
}

// With the pulse as strong as the pause each scheme's cycle is that of the
// continuous weld on its own body: 5000 W at 0.1 cm/s in steel (λ 0.4),
// 0.5 cm from the weld line on the surface. The massive body of scheme 11
// tops where scheme 2 does, at 3059.4 °C, whatever the thickness entered;
// the plate of scheme 12 where scheme 1 without face loss does, at
// 1472.9 °C in 2 cm and 310.6 °C in 10 cm; the thin plate of scheme 13,
// the point source with its images in both faces, at 3153.8 °C in 2 cm and,
// as the plate thickens, at the massive body's top in 10 cm. The tops are
// the closed forms' maxima along the weld (full precision); the window
// draws those above 2500 °C at 2500 °C.
TEST(PulsedSettledWeld, EqualPowersTopWhereTheContinuousWeldOnTheSameBodyTops)
{
    const reference::Material steel{0.4, 0.628 * 7.8};
    auto body = [](double x) {
        const Ppr2Data continuous{.conductivity = 0.4,
                                  .specific_heat = 0.628,
                                  .density = 7.8,
                                  .initial_temperature = 20,
                                  .speed = 0.1,
                                  .layer_thickness = 1,
                                  .layer_resistance = 0,
                                  .power = 5000};
        ppr2_set_data(continuous);
        ppr2_prepare();
        return ppr2_temperature(x, 0.5, 0);
    };
    auto plate = [](double delta) {
        return [delta](double x) {
            const Ppr1Data continuous{.conductivity = 0.4,
                                      .specific_heat = 0.628,
                                      .density = 7.8,
                                      .initial_temperature = 20,
                                      .speed = 0.1,
                                      .thickness = delta,
                                      .heat_transfer = 0,
                                      .power = 5000};
            ppr1_set_data(continuous);
            ppr1_prepare();
            return ppr1_temperature(x, 0.5, 0);
        };
    };
    auto plate_with_images = [&steel](double delta) {
        return [&steel, delta](double x) {
            return 20 + reference::moving_point_source_in_plate(steel, 5000, delta, 0.1, x, 0.5, 0);
        };
    };
    struct Case {
        int scheme;
        double delta;
        std::function<double(double)> continuous;
        double top;   // °C
    };
    const Case cases[] = {
        {11, 2, body, 3059.3903125269},
        {11, 10, body, 3059.3903125269},
        {12, 2, plate(2), 1472.8767968840},
        {12, 10, plate(10), 310.57535937680},
        {13, 2, plate_with_images(2), 3153.7557787463},
        {13, 10, plate_with_images(10), 3059.3913388586},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("scheme " + std::to_string(c.scheme) + " delta " + std::to_string(c.delta));
        const double continuous_top = reference::sampled_top(c.continuous, -5, 1, 0.01);
        EXPECT_NEAR(continuous_top, c.top, 1e-5 * (c.top - 20));
        install_with(c.scheme, changed(dialog, {{&PulseData::pause_power, 5000}, {&PulseData::thickness, c.delta}}));
        const TimeCycle cycle = pulsed_cycle_at({.y = 0.5, .z = 0}, nullptr);
        ASSERT_TRUE(cycle.computed);
        EXPECT_EQ(cycle.gaps.missing(), 0);
        // The field's top along the weld at the time the window fixed, and
        // the window's, which shows a field above 2500 °C at 2500 °C.
        const double field_top =
            reference::sampled_top([](double x) { return current_model.pulse_temperature(x, 0.5, 0, 0); }, -5, 1, 0.01);
        EXPECT_NEAR(field_top, continuous_top, 1e-5 * (continuous_top - 20));
        const double drawn = *std::max_element(cycle.temp.begin(), cycle.temp.end());
        EXPECT_NEAR(drawn, std::min(continuous_top, 2500.0), 1e-3 * (continuous_top - 20));
    }
}

// The stretch of the window holds the point's heating and cooling however
// short the cycle: at 100 kHz, where the ripple is gone, every sample of the
// cycle 1 cm aside is the steady weld of the mean power at its place (the
// sample at the time t lies v·t behind the source), from before the source
// arrives to the stretch's rear end.
TEST(PulsedSettledWeld, StretchHoldsThePassageAtAnyCycle)
{
    const PulseData v = with_cycle(dialog, 1e-5);
    install_with(12, v);
    const TimeCycle cycle = pulsed_cycle_at({.y = 1, .z = 0}, nullptr);
    ASSERT_GT(cycle.steps, 50);
    const double top = steady_top(12, v, 1, 0);
    EXPECT_NEAR(cycle.temp.front(), 20, 1e-6);
    EXPECT_GT(cycle.end, 300);   // the cooling, half an hour after the passage
    for (int i = 0; i <= cycle.steps; ++i) {
        const double x = -cycle.time[i] * v.speed;
        EXPECT_NEAR(cycle.temp[i] - 20, steady_rise(12, v, x, 1, 0), 1e-4 * top) << "at " << x;
    }
}

// What every emission before a weld's start, t_now ago, adds at x along
// the weld and `lateral` from its line at least: the pause power (the
// least a cycle emits) times the point source's heat on a half-space
// (scheme 11), the line source's through the plate (scheme 12), or the
// least the point source with its images in the plate's faces gives
// (scheme 13), integrated over the ages beyond t_now by Simpson's rule in
// ln d.
double least_missing_heat(int scheme, const PulseData& v, double t_now, double x, double lateral)
{
    const double c_rho = v.specific_heat * v.density, a = v.conductivity / c_rho;
    const auto kernel = [&](double d) {
        const double s = x + v.speed * d;
        const double spread = std::exp(-(s * s + lateral * lateral) / (4 * a * d));
        const double line = spread / (4 * M_PI * v.conductivity * v.thickness * d);
        const double point = 2 * spread / (c_rho * std::pow(4 * M_PI * a * d, 1.5));
        // The images of a source in a plate, a Gaussian of depth sampled
        // every 2δ, sum to at least its integral over 2δ less its top: the
        // line source less the point source.
        return scheme == 12 ? line : scheme == 13 ? std::max(0.0, line - point) : point;
    };
    const int n = 20000;
    const double u0 = std::log(t_now), h = 14.0 / n;
    double sum = 0;
    for (int i = 0; i <= n; ++i) {
        const double d = std::exp(u0 + i * h);
        const double weight = i == 0 || i == n ? 1 : i % 2 == 1 ? 4 : 2;
        sum += weight * d * kernel(d);
    }
    return v.pause_power * sum * h / 3;
}

// A slow source in copper runs 100 m in 10^7 s. A massive body has settled
// by then: what every emission before the weld's start would still add is
// at most 3e-5 of the rise along the whole stretch, so the window says
// nothing. A plate has not (schemes 12 and 13): the heat spread through
// its thickness decays only as 1/d, and what the emissions before the
// start add is more than 1e-4 of the rise, so the window says it does not
// settle and shows the weld 100 m long. A steel weld at the same speed settles within it. The
// bound the verdict rests on is held above the heat the missing emissions
// add at the least at both ends of the stretch.
TEST(PulsedSettledWeld, WeldThatCannotSettleWithinTheLongestWeldSaysSo)
{
    PulseData copper = dialog;
    copper.speed = 0.001;
    copper.conductivity = 3.9;
    copper.specific_heat = 0.385;
    copper.density = 8.9;
    struct Case {
        int scheme;
        bool says_it;
    };
    for (const Case c : {Case{11, false}, Case{12, true}, Case{13, true}}) {
        SCOPED_TRACE("scheme " + std::to_string(c.scheme));
        install_with(c.scheme, copper);
        const TimeCycle slow = pulsed_cycle_at({.y = 1, .z = 0}, nullptr);
        const PulseState& state = state_of(c.scheme).pulse;
        EXPECT_FALSE(state.settled);
        EXPECT_NEAR(state.t_now * 0.001, longest_weld, 0.2 * 0.001);
        EXPECT_EQ(slow.gaps.missing(), 0);
        const double rise = *std::max_element(slow.temp.begin(), slow.temp.end()) - 20;
        const double rear = -slow.end * copper.speed, front = -slow.start * copper.speed;
        for (const double x : {rear, front}) {
            const double least = least_missing_heat(c.scheme, copper, state.t_now, x, 1);
            EXPECT_GE(state.shortfall, least) << "at x " << x;
            // The weld truly misses a visible share where the window says so.
            if (c.says_it && x == rear) {
                EXPECT_GT(least, visible_share * rise);
            }
        }
        EXPECT_EQ(slow.unsettled_weld, c.says_it) << "bound " << state.shortfall << " of a rise " << rise;
    }

    install_with(11, dialog);
    EXPECT_FALSE(pulsed_cycle_at({.y = 1, .z = 0}, nullptr).unsettled_weld);
}

// A point far from a fast weld tops far behind the source (the heat takes
// about r²/4a to cross to it, while the source runs on): at 5 cm from a weld
// at 5 m/s that is some 400 m back, at 100 cm thousands of kilometres, beyond
// the stretch's 80 m. The cycle then says its top lies beyond the stretch:
// no sample is hotter than the rear one, which at 5 cm still heats (at
// 100 cm, or 100 m from the dialogs' slow weld, no heat reaches the point
// within the stretch at all). Where the top
// lies within the stretch (the dialogs' data; a point beside the same fast
// weld, or 100 cm from the dialogs' slow one, whose stretches the rear
// bound cuts too) or no heat is emitted, it says nothing.
TEST(PulsedSettledWeld, TopBeyondTheStretchIsToldNotShown)
{
    PulseData fast = dialog;
    fast.speed = 500;
    PulseData cold = dialog;
    cold.pulse_power = cold.pause_power = 0;
    enum Top { inside, rising_at_rear, unreached, none };
    struct Case {
        int scheme;
        const PulseData* values;
        double y;
        Top top;
        bool cut;
    };
    const Case cases[] = {
        {11, &fast, 5, rising_at_rear, true},  {12, &fast, 5, rising_at_rear, true},
        {13, &fast, 5, rising_at_rear, true},  {11, &fast, 100, unreached, true},
        {12, &fast, 100, unreached, true},     {13, &fast, 100, unreached, true},
        {11, &dialog, 10000, unreached, true}, {12, &dialog, 10000, unreached, true},
        {13, &dialog, 10000, unreached, true}, {11, &dialog, 0.05, inside, false},
        {12, &dialog, 0.05, inside, false},    {13, &dialog, 0.05, inside, false},
        {11, &fast, 0.05, inside, true},       {12, &fast, 1, inside, true},
        {13, &fast, 1, inside, true},          {11, &dialog, 100, inside, true},
        {12, &dialog, 100, inside, true},      {13, &dialog, 100, inside, true},
        {11, &cold, 10000, none, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("scheme " + std::to_string(c.scheme) + " y " + std::to_string(c.y));
        install_with(c.scheme, *c.values);
        const TimeCycle cycle = pulsed_cycle_at({.y = c.y, .z = 0}, nullptr);
        ASSERT_TRUE(cycle.computed);
        EXPECT_EQ(state_of(c.scheme).pulse.cut_behind, c.cut);
        EXPECT_EQ(cycle.top_beyond_stretch, c.top == rising_at_rear || c.top == unreached);
        EXPECT_EQ(cycle.gaps.missing(), 0);
        const double hottest = *std::max_element(cycle.temp.begin(), cycle.temp.end());
        if (c.top == inside) {
            EXPECT_GT(hottest, cycle.temp.back());
        } else if (c.top != rising_at_rear) {
            EXPECT_EQ(hottest, 20);
        }
        if (c.top != rising_at_rear) continue;
        // The last time drawn is the stretch's rear end, 80 m behind.
        EXPECT_NEAR(cycle.end * c.values->speed, rear_search_length, 1e-6 * rear_search_length);
        EXPECT_EQ(hottest, cycle.temp.back());
        EXPECT_GT(cycle.temp.back(), 20.001);
        // An instant's heat peaks r away after r²/6a in a body, r²/4a in a
        // thin plate: later than the 16 s the stretch reaches back.
        const double a = state_of(c.scheme).pulse.a;
        EXPECT_GT(c.y * c.y / (6 * a), cycle.end);
    }
}

// ---------------------------------------------------------------------------
// The fast sums against every cycle that reaches the point integrated one
// by one (the slow exact path).

double pulsed_at(int scheme, const PulseData& v, double x, double y, double z, PulseSumRule rule)
{
    install_with(scheme, v);
    observe_pulsed_point(y, z);
    double from = 0, to = 0;
    current_model.pulse_time_window(from, to);
    state_of(scheme).pulse.rule = rule;
    const double T = current_model.pulse_temperature(x, y, z, 0);
    state_of(scheme).pulse.rule = PulseSumRule::fast;
    return T;
}

struct Row {
    const char* what;
    PulseData values;
    double y;
};

// The ends of the ranges the pulsed dialogs take, and the ordinary welds
// where the window was slowest: speeds 0.001 (with cycles of 100 s, where
// every cycle of the 100 m weld can be summed) and 500 cm/s, cycles of 10 µs
// and 1000 s, pulses of none of the cycle and all of it, a time into the
// cycle of 1000 s, a foil of 0.01 mm and a plate of 100 m, conductivities
// 1e-4 and 100 (with cycles of 100 s), powers 0 and 1 MW.
const Row rows[] = {
    {"dialog", dialog, 0.3},
    {"ordinary plate",
     changed(dialog,
             {{&PulseData::pulse_power, 36700},
              {&PulseData::speed, 4.31},
              {&PulseData::conductivity, 0.104},
              {&PulseData::thickness, 0.78}}),
     0.3},
    {"ordinary thick plate",
     changed(dialog,
             {{&PulseData::pulse_power, 489},
              {&PulseData::speed, 4.44},
              {&PulseData::conductivity, 0.111},
              {&PulseData::thickness, 15.3}}),
     0.05},
    {"speed 0.001, cycles of 100 s",
     changed(dialog,
             {{&PulseData::speed, 0.001},
              {&PulseData::cycle_time, 100},
              {&PulseData::pulse_time, 30},
              {&PulseData::time_in_cycle, 20}}),
     0.3},
    {"speed 500", changed(dialog, {{&PulseData::speed, 500}}), 0.3},
    {"cycle 10 us",
     changed(dialog, {{&PulseData::cycle_time, 1e-5}, {&PulseData::pulse_time, 5e-6}, {&PulseData::time_in_cycle, 0}}),
     0.3},
    {"cycle 1000 s", changed(dialog, {{&PulseData::cycle_time, 1000}, {&PulseData::pulse_time, 500}}), 0.3},
    {"pulse of the whole cycle", changed(dialog, {{&PulseData::cycle_time, 1000}, {&PulseData::pulse_time, 1000}}),
     0.3},
    {"no pulse", changed(dialog, {{&PulseData::pulse_time, 0}}), 0.3},
    {"time into the cycle 1000 s", changed(dialog, {{&PulseData::time_in_cycle, 1000}}), 0.3},
    {"foil",
     changed(dialog, {{&PulseData::pulse_power, 5}, {&PulseData::pause_power, 2}, {&PulseData::thickness, 0.001}}),
     0.3},
    {"thick", changed(dialog, {{&PulseData::thickness, 10000}}), 0.3},
    {"conductivity 1e-4", changed(dialog, {{&PulseData::conductivity, 1e-4}}), 0.3},
    {"conductivity 100, cycles of 100 s",
     changed(dialog,
             {{&PulseData::conductivity, 100},
              {&PulseData::cycle_time, 100},
              {&PulseData::pulse_time, 30},
              {&PulseData::time_in_cycle, 20}}),
     0.3},
    {"power 1 MW, pause 0", changed(dialog, {{&PulseData::pulse_power, 1e6}, {&PulseData::pause_power, 0}}), 0.3},
};

TEST(PulsedSettledWeld, FastSumsMeetEveryCycleAtTheEndsOfTheRanges)
{
    double worst = 0;
    std::string where;
    for (const Row& r : rows)
        for (int scheme : {11, 12, 13})
            for (double x : {0.0, -0.3, -3.0, -30.0}) {
                const double z = scheme == 12 ? 0 : std::min(0.5, r.values.thickness / 2);
                double exact = pulsed_at(scheme, r.values, x, r.y, z, PulseSumRule::every_cycle);
                if (std::isnan(exact)) {
                    // More cycles than the exact sum takes: a cycle of 10 µs
                    // against the milliseconds the heat takes to reach the
                    // point leaves no ripple, and the settled weld is the
                    // steady weld of the mean power.
                    ASSERT_LT(r.values.cycle_time, 1e-4) << r.what;
                    ASSERT_TRUE(state_of(scheme).pulse.settled) << r.what;
                    exact = r.values.initial_temperature + steady_rise(scheme, r.values, x, r.y, z);
                }
                const double fast = pulsed_at(scheme, r.values, x, r.y, z, PulseSumRule::fast);
                const double rise = std::fabs(exact - r.values.initial_temperature);
                const std::string at =
                    std::string(r.what) + ", scheme " + std::to_string(scheme) + ", x " + std::to_string(x);
                EXPECT_NEAR(fast, exact, 1e-6 * rise + 1e-9) << at;
                if (rise > 0 && std::fabs(fast - exact) / rise > worst) {
                    worst = std::fabs(fast - exact) / rise;
                    where = at;
                }
            }
    std::printf("largest change against every cycle: %.3g of the rise (%s)\n", worst, where.c_str());
}

}   // namespace

namespace {

// A walk along the weld from the source's own neighbourhood, where the
// recent cycles are integrated one by one before their mean power takes
// over, to far behind it, where the heat of every cycle arrives smooth and
// the mean power stands for all but the first cycle whose heat reaches the
// point: the handover moves across the cycles, and wherever it lies the
// fast sum is every cycle's within 1e-9 of the rise.
TEST(PulsedSettledWeld, HandoverToTheMeanPowerAgreesWithinANanoOfTheRise)
{
    for (int scheme : {11, 12, 13}) {
        for (double x = -0.01; x > -100; x *= 1.25) {
            const double exact = pulsed_at(scheme, dialog, x, 0.3, 0, PulseSumRule::every_cycle);
            const double fast = pulsed_at(scheme, dialog, x, 0.3, 0, PulseSumRule::fast);
            EXPECT_NEAR(fast, exact, 1e-9 * (exact - 20) + 1e-9) << "scheme " << scheme << " x " << x;
            // The cycles integrated one by one: from the first whose heat
            // reaches the point to the handover.
            const PulseState& s = state_of(scheme).pulse;
            const double t0 = dialog.cycle_time;
            const double phase = std::fmod(s.t_now, t0);
            const HeatPassage passage = heat_passage(x, 0.3, dialog.speed, s.a, passage_margin);
            const double first = passage.first <= phase ? 0 : std::floor((passage.first - phase) / t0) + 1;
            const double one_by_one = s.N - s.k - first + 1;
            if (x > -0.02) {
                EXPECT_GE(one_by_one, 20) << "scheme " << scheme << " x " << x;
            }
            if (x < -20) {
                EXPECT_LE(one_by_one, 2) << "scheme " << scheme << " x " << x;
            }
        }
    }
}

}   // namespace
