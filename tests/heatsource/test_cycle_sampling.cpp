// The samples of a pulsed thermal cycle on the real schemes 11 to 13: the
// top they find against the field's top found by fine sampling here, and
// no jump between neighbouring samples that hides the curve's shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "cycle_sampling.h"
#include "heatsource.h"
#include "pulse_cycles.h"
#include "reference_fields.h"
#include "scheme_start_records.h"

namespace {

struct Pulsed {
    int number;
    void (*set_data)(const PulseData&);
    void (*prepare)();
    void (*window)(double&, double&);
    double (*temperature)(double, double, double, double);
};

const Pulsed schemes[] = {
    {11, rom1_set_data, rom1_prepare, rom1_pulse_time_window, rom1_pulse_temperature},
    {12, rom2_set_data, rom2_prepare, rom2_pulse_time_window, rom2_pulse_temperature},
    {13, rom3_set_data, rom3_prepare, rom3_pulse_time_window, rom3_pulse_temperature},
};

// The values at start: q1 1250 W, q2 500 W, v 1 cm/s, steel, cycles of 1 s
// with a pulse of 0.5 s, observed at the start of a cycle of a settled weld, 1 cm.
const PulseData start_values = pulse_model_start;
// The dialog's first texts: short cycles, a slow source.
const PulseData dialog_values = pulse_dialog_start;
// Copper, slow, long cycles: the ripple of the pulses shows on the top.
const PulseData copper_values{.pulse_power = 4000,
                              .pause_power = 500,
                              .speed = 0.2,
                              .conductivity = 3.9,
                              .specific_heat = 0.385,
                              .density = 8.9,
                              .cycle_time = 2,
                              .pulse_time = 0.5,
                              .time_in_cycle = 0.7,
                              .initial_temperature = 20,
                              .thickness = 0.5};

struct Case {
    const Pulsed* scheme;
    const PulseData* values;
    double y, z;
};

SampledCycle sampled(const Case& c, double& from, double& to)
{
    c.scheme->set_data(*c.values);
    c.scheme->prepare();
    c.scheme->window(from, to);
    CycleSampling how;
    how.from = from;
    how.to = to;
    how.base = c.values->initial_temperature;
    FieldAlongWeld field = [&](const std::vector<double>& x, std::vector<double>& T) {
        for (std::size_t i = 0; i < x.size(); ++i) T[i] = c.scheme->temperature(x[i], c.y, c.z, x[i]);
    };
    return sample_cycle_along(field, how);
}

// The field's top along the weld by fine sampling: every 0.02 cm over the
// 20 cm behind and 5 cm ahead of the source, then every 1e-4 cm within two
// steps of the hottest.
double fine_top(const Case& c)
{
    return reference::sampled_top([&](double x) { return c.scheme->temperature(x, c.y, c.z, x); }, -20, 5, 0.02);
}

std::string what(const Case& c)
{
    return "scheme " + std::to_string(c.scheme->number) + " y " + std::to_string(c.y) + " z " + std::to_string(c.z) +
        " q1 " + std::to_string(c.values->pulse_power);
}

TEST(PulsedCycleSampling, FindsTheFieldsTopAndLeavesNoJump)
{
    std::vector<Case> cases;
    for (const Pulsed& s : schemes) {
        for (double y : {0.05, 0.3, 1.0}) cases.push_back({&s, &start_values, y, 0});
        cases.push_back({&s, &dialog_values, 0.6, s.number == 12 ? 0 : 0.2});
        cases.push_back({&s, &copper_values, 0.2, 0});
    }
    for (const Case& c : cases) {
        double from = 0, to = 0;
        const SampledCycle s = sampled(c, from, to);
        // What a window shows: the field capped at 2500 °C.
        auto shown = [](double T) { return std::min(T, 2500.0); };
        const double T0 = c.values->initial_temperature;
        const double top = shown(fine_top(c));
        const double rise = top - T0;
        ASSERT_GT(rise, 1) << what(c);
        // The top within 0.1 % of the rise (the refinement's 0.001 °C and
        // the fine grid's own step both far inside it).
        EXPECT_NEAR(shown(s.top_T), top, 1e-3 * rise) << what(c);
        // The samples cover the stretch, in order, and the top is one of them.
        ASSERT_GE(s.x.size(), 51u) << what(c);
        EXPECT_EQ(s.x.front(), from) << what(c);
        EXPECT_NEAR(s.x.back(), to, 1e-9 * (to - from)) << what(c);
        EXPECT_TRUE(std::is_sorted(s.x.begin(), s.x.end())) << what(c);
        EXPECT_NE(std::find(s.T.begin(), s.T.end(), s.top_T), s.T.end()) << what(c);
        // No step between neighbours of more than a tenth of the rise.
        double jump = 0;
        for (std::size_t i = 0; i + 1 < s.x.size(); ++i)
            jump = std::max(jump, std::fabs(shown(s.T[i + 1]) - shown(s.T[i])));
        EXPECT_LE(jump, 0.1 * rise) << what(c);
        std::printf("%s: %zu samples, top %.6g at x %.5g (fine sampling %.6g), largest step %.3g of the rise\n",
                    what(c).c_str(), s.x.size(), s.top_T, s.top_x, top, jump / rise);
    }
}

// A top the window shows at the clip is not refined: on the source's own
// line at the surface of the massive body the field has no finite top.
TEST(PulsedCycleSampling, AClippedTopIsLeftAtTheClip)
{
    const Case c{&schemes[0], &start_values, 0, 0};
    double from = 0, to = 0;
    const SampledCycle s = sampled(c, from, to);
    EXPECT_GE(s.top_T, 2500);
    EXPECT_TRUE(std::is_sorted(s.x.begin(), s.x.end()));
}

}   // namespace
