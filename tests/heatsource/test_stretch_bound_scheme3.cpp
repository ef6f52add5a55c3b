// Scheme 3's bound of the rise over a stretch of the weld from the rises at
// its ends: it lies above the field sampled finely over stretches near and
// far behind the source and ahead of it, at the start data, the dialogs'
// range ends, with strong loss and none, slow and fast, at points near the
// source and far aside or deep. And the peak agrees with a fine scan of
// the whole length searched at those data.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "changed_record.h"
#include "grid_top.h"
#include "heatsource.h"
#include "installed_scheme.h"
#include "program_state.h"
#include "scheme_start_records.h"
#include "scheme_views.h"

namespace {

class StretchBoundScheme3 : public ::testing::Test {
protected:
    void SetUp() override { reset_program_state(); }
    void TearDown() override { current_model = {}; }
};

struct DataCase {
    const char* name;
    Ppr3Data block;
};

const Ppr3Data start = ppr3_dialog_start;
const Ppr3Data steel{.conductivity = 0.4,
                     .specific_heat = 0.65,
                     .density = 7.85,
                     .initial_temperature = 20,
                     .speed = 0.5,
                     .thickness = 1.2,
                     .heat_transfer = 0.002,
                     .layer_resistance = 0,
                     .layer_thickness = 1,
                     .power = 6000};

const DataCase data_cases[] = {
    {"start data", start},
    {"steel plate", steel},
    {"no loss", changed(steel, {{&Ppr3Data::heat_transfer, 0}})},
    {"strongest loss", changed(steel, {{&Ppr3Data::heat_transfer, 100}})},
    {"strong loss, thin plate", changed(steel, {{&Ppr3Data::heat_transfer, 2}, {&Ppr3Data::thickness, 0.1}})},
    {"layers", changed(steel, {{&Ppr3Data::layer_resistance, 20}, {&Ppr3Data::layer_thickness, 0.2}})},
    {"slow", changed(steel, {{&Ppr3Data::speed, 0.005}})},
    {"fast", changed(steel, {{&Ppr3Data::speed, 20}, {&Ppr3Data::power, 60000}})},
    {"thick plate", changed(steel, {{&Ppr3Data::thickness, 20}})},
    {"foil", changed(steel, {{&Ppr3Data::thickness, 0.001}, {&Ppr3Data::power, 50}})},
    {"conductivity 100", changed(start, {{&Ppr3Data::conductivity, 100}})},
    {"conductivity 0.0001", changed(start, {{&Ppr3Data::conductivity, 0.0001}})},
};

// The rise at an end as the peak search takes it, but with its sum right
// to 1e-5 and nothing more: the test is the stricter.
double end_rise(double T, double T0)
{
    return rise_bound_of_value(T, T0, {.share = 1e-5, .least = std::numeric_limits<double>::min()});
}

struct Place {
    double y, z_share;   // z as a share of the thickness
};

const Place places[] = {
    {0.05, 0}, {0.3, 0}, {0, 0.3}, {1.5, 0.5}, {6, 0}, {0.2, 1}, {40, 0.5},
};

struct Span {
    double xa, xb;
};

const Span spans[] = {
    {-0.01, 0}, {-0.02, -0.01}, {-0.1, -0.05},  {-0.6, -0.3}, {-1.3, -1.2}, {-5, -2.5},
    {-40, -20}, {-80, -79},     {-2000, -1000}, {0, 0.5},     {0.01, 0.02}, {3, 100},
};

TEST_F(StretchBoundScheme3, BoundLiesAboveTheFieldSampledFinely)
{
    for (const DataCase& c : data_cases) {
        ASSERT_TRUE(install_scheme_with_data(3, c.block));
        const double T0 = c.block.initial_temperature;
        const double unseen = 5e-7 * std::max(std::fabs(T0), 1.0);
        for (const Place& p : places) {
            const double y = p.y, z = p.z_share * c.block.thickness;
            for (const Span& s : spans) {
                const double Ta = current_model.temperature(s.xa, y, z), Tb = current_model.temperature(s.xb, y, z);
                const RiseStretch stretch{s.xa, end_rise(Ta, T0), s.xb, end_rise(Tb, T0), y, z};
                const double bound = ppr3_rise_bound_on_stretch(stretch);
                double highest = 0;
                const int n = 400;
                for (int i = 0; i <= n; ++i) {
                    const double x = s.xa + (s.xb - s.xa) * i / n;
                    highest = std::max(highest, current_model.temperature(x, y, z) - T0);
                }
                SCOPED_TRACE(testing::Message()
                             << c.name << ", y " << y << ", z " << z << ", [" << s.xa << ", " << s.xb << "]");
                // A rise below the printed digits is one the proof leaves
                // aside; there the sums' rounding, not heat, sets the field
                // (some 1e-13 of the first term at the lower face).
                EXPECT_GE(bound + unseen, highest);
            }
        }
    }
}

// The bound is the chord of ln F in x², F the field without the factor
// e^(-u0·x): on the surface of a thick plate near the source the field is
// the point source's e^(-u0(x + R))/R, whose chord is held to one found on
// a fine grid.
TEST_F(StretchBoundScheme3, BoundIsTheChordOfThePointSourceOnAThickPlate)
{
    ASSERT_TRUE(install_scheme_with_data(3, changed(steel, {{&Ppr3Data::thickness, 10000}})));
    const double u0 = 0.5 * current_model.velocity() / (0.4 / (0.65 * 7.85));
    const double y = 0.3;
    const auto rise = [&](double x) {
        const double R = std::hypot(x, y);
        return std::exp(-u0 * (x + R)) / R;
    };
    for (const Span& s : {Span{-1, -0.5}, Span{-0.2, -0.1}, Span{-10, -5}}) {
        const double ra = rise(s.xa), rb = rise(s.xb);
        // The chord of ln(e^(u0·x)·rise) in x², less u0·x, at its top.
        double expected = std::max(ra, rb);
        for (int i = 0; i <= 100000; ++i) {
            const double x = s.xa + (s.xb - s.xa) * i / 100000;
            const double lambda = (x * x - s.xb * s.xb) / (s.xa * s.xa - s.xb * s.xb);
            const double chord = lambda * (std::log(ra) + u0 * s.xa) + (1 - lambda) * (std::log(rb) + u0 * s.xb);
            expected = std::max(expected, std::exp(chord - u0 * x));
        }
        const double bound = ppr3_rise_bound_on_stretch({s.xa, ra, s.xb, rb, y, 0});
        SCOPED_TRACE(testing::Message() << "[" << s.xa << ", " << s.xb << "]");
        EXPECT_NEAR(bound / expected, 1, 1e-9);
    }
}

// A point on the weld line within the floor of the source point: the field
// holds one value within the floor, and the bound of a stretch reaching
// into it still lies above the field on it.
TEST_F(StretchBoundScheme3, BoundHoldsOnAStretchReachingIntoTheSourceFloor)
{
    ASSERT_TRUE(install_scheme_with_data(3, steel));
    const double T0 = steel.initial_temperature;
    for (const double y : {0.0, 3e-6}) {
        for (const Span& s : {Span{-0.01, 0}, Span{-2e-5, 0}, Span{0, 0.01}, Span{-1e-5, -1e-6}}) {
            const double Ta = current_model.temperature(s.xa, y, 0), Tb = current_model.temperature(s.xb, y, 0);
            const double bound = ppr3_rise_bound_on_stretch({s.xa, end_rise(Ta, T0), s.xb, end_rise(Tb, T0), y, 0});
            double highest = 0;
            for (int i = 0; i <= 2000; ++i) {
                const double x = s.xa + (s.xb - s.xa) * i / 2000;
                highest = std::max(highest, current_model.temperature(x, y, 0) - T0);
            }
            SCOPED_TRACE(testing::Message() << "y " << y << ", [" << s.xa << ", " << s.xb << "]");
            EXPECT_GE(bound, highest);
            EXPECT_LE(bound, highest * 1.001);
        }
    }
}

struct PeakCase {
    const char* data;
    double y, z_share;
    double from, to, step;   // the fine grid, which holds the top
};

const PeakCase peak_cases[] = {
    {"start data", 0.3, 0, -3, 0.5, 0.001},
    {"start data", 4, 0.5, -60, 0, 0.01},
    {"steel plate", 0.2, 0.5, -2, 0.2, 0.0005},
    {"steel plate", 3, 1, -40, 0, 0.01},
    {"no loss", 20, 0, -1500, -100, 0.5},
    {"strongest loss", 0.4, 0.2, -2, 0.2, 0.0005},
    {"strong loss, thin plate", 1, 0, -10, 0, 0.002},
    {"layers", 0.5, 0.8, -6, 0, 0.002},
    {"slow", 0.3, 0.5, -2, 0.5, 0.001},
    {"fast", 0.15, 0.3, -5, 0, 0.0005},
    {"thick plate", 0.5, 0.1, -5, 0.2, 0.001},
    {"thick plate", 2, 0.02, -40, 0, 0.005},
    {"conductivity 0.0001", 0.1, 0, -20, 0, 0.002},
    {"conductivity 0.0001", 0.02, 0.5, -2, 0, 0.0002},
};

const DataCase& data_named(const char* name)
{
    for (const DataCase& c : data_cases)
        if (std::string(c.name) == name) return c;
    return data_cases[0];
}

TEST_F(StretchBoundScheme3, PeakIsTheHighestValueOfAFineScan)
{
    for (const PeakCase& pc : peak_cases) {
        const DataCase& c = data_named(pc.data);
        ASSERT_TRUE(install_scheme_with_data(3, c.block));
        const double y = pc.y, z = pc.z_share * c.block.thickness;
        const Peak peak = find_peak(y, z);
        auto field = [&](double x) { return ppr3_temperature(x, y, z); };
        const Top top = whole_length_top(field, pc.from, pc.to, pc.step);
        const double rise = top.T - c.block.initial_temperature;
        SCOPED_TRACE(testing::Message() << c.name << ", y " << y << ", z " << z << ": peak " << peak.T << " at "
                                        << peak.x << ", scan " << top.T << " at " << top.x);
        EXPECT_FALSE(peak.beyond_search);
        EXPECT_GE(peak.T, top.T - 1e-3 * rise - 0.002);
        EXPECT_LE(peak.T, top.T + 1e-9 * top.T);
    }
}

// The start data with the conductivity, speed, loss, thickness and power
// given.
Ppr3Data plate(double lambda, double v, double alpha, double delta, double q)
{
    return changed(start,
                   {{&Ppr3Data::conductivity, lambda},
                    {&Ppr3Data::speed, v},
                    {&Ppr3Data::heat_transfer, alpha},
                    {&Ppr3Data::thickness, delta},
                    {&Ppr3Data::power, q}});
}

// Where the proof of the top needs more halvings than scheme 3's budget (a
// plate losing heat at a fast weld, at points aside or deep, and the lowest
// conductivity), the scan of the whole length decides the peak. Here the
// proof is run to its end without a budget: its bound lies above the
// field's highest value anywhere along the weld, and its hottest place is
// a value the field takes. The scan's peak lies between them, within the
// proof's share of the rise or the search's own 0.001 °C.
struct UnboundedProof {
    double hottest = -HUGE_VAL;   // the hottest value the proof saw
    double bound = HUGE_VAL;   // above the field everywhere along the weld
    int halvings = 0;
};

UnboundedProof prove_without_budget(double y, double z, double T0)
{
    struct Sample {
        double x, T;
    };
    struct Stretch {
        double bound;
        int a, b;
        bool operator<(const Stretch& other) const { return bound < other.bound; }
    };
    std::vector<Sample> samples;
    auto sample = [&](double x) { samples.push_back({x, current_model.temperature(x, y, z)}); };
    sample(-rear_search_length);
    for (double s = 0.01 * std::pow(2.0, 19); s >= 0.01; s /= 2) sample(-s);
    sample(0);
    sample(100);
    UnboundedProof proof;
    for (const Sample& s : samples) proof.hottest = std::max(proof.hottest, s.T);
    std::vector<Stretch> heap;
    auto push = [&](int a, int b) {
        const RiseStretch st{samples[a].x,
                             rise_bound_of_value(samples[a].T, T0),
                             samples[b].x,
                             rise_bound_of_value(samples[b].T, T0),
                             y,
                             z};
        heap.push_back({ppr3_rise_bound_on_stretch(st), a, b});
        std::push_heap(heap.begin(), heap.end());
    };
    for (int i = 0; i + 1 < static_cast<int>(samples.size()); ++i) push(i, i + 1);
    while (proof.halvings < 100000 && heap.front().bound > (proof.hottest - T0) * 1.001) {
        const Stretch top = heap.front();
        std::pop_heap(heap.begin(), heap.end());
        heap.pop_back();
        const double xa = samples[top.a].x, xb = samples[top.b].x;
        const double middle = xb < 0 && xa < 4 * xb ? -std::sqrt(xa * xb) : xa + 0.5 * (xb - xa);
        if (!(middle > xa && middle < xb)) continue;
        sample(middle);
        proof.hottest = std::max(proof.hottest, samples.back().T);
        const int m = static_cast<int>(samples.size()) - 1;
        push(top.a, m);
        push(m, top.b);
        ++proof.halvings;
    }
    proof.bound = T0 + heap.front().bound;
    return proof;
}

TEST_F(StretchBoundScheme3, PeakTheScanDecidesMeetsTheProofRunToItsEnd)
{
    struct Case {
        double lambda, v, alpha, delta, q;
        double y, z;
    };
    const Case cases[] = {
        {0.3, 30, 0.003, 0.1, 30000, 2, 0.05},      {0.3, 30, 0.003, 1, 30000, 2, 0.5},
        {0.3, 100, 0.003, 0.1, 30000, 0.5, 0.03},   {0.3, 100, 0.05, 1, 30000, 0.04657, 1},
        {0.3, 500, 0.05, 0.1, 30000, 0.04657, 0.1}, {0.3, 500, 2, 0.1, 30000, 0.1, 0},
        {0.3, 500, 100, 0.1, 30000, 0.1, 0},        {0.0001, 0.1, 0.003, 1, 800, 0.04657, 1},
    };
    for (const Case& c : cases) {
        const Ppr3Data block = plate(c.lambda, c.v, c.alpha, c.delta, c.q);
        ASSERT_TRUE(install_scheme_with_data(3, block));
        const double T0 = block.initial_temperature;
        const UnboundedProof proof = prove_without_budget(c.y, c.z, T0);
        const Peak peak = find_peak(c.y, c.z);
        SCOPED_TRACE(testing::Message() << "λ " << c.lambda << ", v " << c.v << ", α " << c.alpha << ", δ " << c.delta
                                        << ", y " << c.y << ", z " << c.z << ": peak " << peak.T << " at " << peak.x
                                        << ", proof " << proof.hottest << " to " << proof.bound << " after "
                                        << proof.halvings << " halvings");
        // The corner where the scan decides: the proof outruns the budget.
        EXPECT_GT(proof.halvings, 400);
        ASSERT_LE(proof.bound, proof.hottest + 1.001e-3 * (proof.hottest - T0));
        EXPECT_FALSE(peak.beyond_search);
        EXPECT_GE(peak.T, proof.hottest - std::max(1e-3 * (proof.hottest - T0), 0.001));
        EXPECT_LE(peak.T, proof.bound);
    }
}

// On a plate losing heat the field falls going back from where its first
// thickness mode outweighs the others' pull, and a stretch there is bounded
// by the rise at its near end. The stretches where the bound says so are
// held to the field sampled finely over them, at fast welds and at the
// lowest conductivity, at points beside the weld and on the lower face;
// and the bound must say so somewhere behind the top at each, or the test
// holds nothing.
TEST_F(StretchBoundScheme3, FieldFallsBehindWhereTheBoundTakesTheNearEnd)
{
    struct Case {
        double lambda, v, alpha, delta;
        double y, z_share;
    };
    const Case cases[] = {
        {0.3, 100, 0.05, 0.1, 0.5, 0.3},     {0.3, 500, 2, 1, 2, 0.5},
        {0.3, 10, 0.003, 1, 2, 0.5},         {0.3, 30, 100, 1, 0.04657, 1},
        {0.0001, 0.1, 0.003, 1, 0.04657, 1}, {0.3, 0.1, 0.003, 1, 0.3, 0},
        {0.4, 0.5, 100, 1.2, 0.4, 0.2},
    };
    for (const Case& c : cases) {
        const Ppr3Data block = plate(c.lambda, c.v, c.alpha, c.delta, 30000);
        ASSERT_TRUE(install_scheme_with_data(3, block));
        const double T0 = block.initial_temperature;
        const double y = c.y, z = c.z_share * c.delta;
        int near_end_taken = 0;
        for (double X = 0.01; X < rear_search_length; X *= 1.25) {
            const double xa = -std::min(1.25 * X, rear_search_length), xb = -X;
            const double Ta = current_model.temperature(xa, y, z), Tb = current_model.temperature(xb, y, z);
            const double rb = end_rise(Tb, T0);
            const double bound = ppr3_rise_bound_on_stretch({xa, end_rise(Ta, T0), xb, rb, y, z});
            if (bound != rb) continue;
            ++near_end_taken;
            double highest = 0;
            for (int i = 0; i <= 400; ++i)
                highest = std::max(highest, current_model.temperature(xa + (xb - xa) * i / 400, y, z) - T0);
            SCOPED_TRACE(testing::Message()
                         << "λ " << c.lambda << ", v " << c.v << ", α " << c.alpha << ", δ " << c.delta << ", y " << y
                         << ", z " << z << ": [" << xa << ", " << xb << "]");
            EXPECT_LE(highest, rb);
        }
        SCOPED_TRACE(testing::Message() << "λ " << c.lambda << ", v " << c.v << ", α " << c.alpha);
        EXPECT_GT(near_end_taken, 0);
    }
}

// Beside the weld line of a fast weld at the lowest conductivity the source
// point's own field, and the insulated plate's sum with it, falls below the
// smallest double a few tenths of a micrometre aside at x = 0, while some
// hundredths of a centimetre back the point is hot: its top lies there,
// u0·y²/2 = 0.027 cm behind the source. A sum that rounded to nothing at an
// end bounds nothing; the bound of a stretch from that end back past the top
// lies above the field on it, with the ends' rises as the search takes them.
TEST_F(StretchBoundScheme3, BoundHoldsWhereThePlateSumAtAnEndIsBelowTheSmallestDouble)
{
    const Ppr3Data block = plate(0.0001, 500, 0.003, 1, 800);
    ASSERT_TRUE(install_scheme_with_data(3, block));
    const double T0 = block.initial_temperature, y = 6.6e-5;
    for (const Span& s : {Span{-0.01, 0}, Span{-0.05, 0}}) {
        const double Ta = current_model.temperature(s.xa, y, 0), Tb = current_model.temperature(s.xb, y, 0);
        const RiseStretch stretch{s.xa, rise_bound_of_value(Ta, T0), s.xb, rise_bound_of_value(Tb, T0), y, 0};
        const double bound = ppr3_rise_bound_on_stretch(stretch);
        double highest = 0;
        for (int i = 0; i <= 2000; ++i)
            highest = std::max(highest, current_model.temperature(s.xa + (s.xb - s.xa) * i / 2000, y, 0) - T0);
        SCOPED_TRACE(testing::Message() << "[" << s.xa << ", " << s.xb << "]: field " << Ta << " to " << Tb);
        EXPECT_GT(highest, 100);
        EXPECT_GE(bound, highest);
    }
}

}   // namespace
