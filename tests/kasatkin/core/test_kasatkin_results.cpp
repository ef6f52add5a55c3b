// The Kasatkin-Seyffarth results without a canvas: the model at the point
// with its curves over the cooling time, and along the sweeps of the welding
// regime and of one element's content. Each point is checked against the
// cooling time computed here under the point's own regime and against the
// model at that time: the shares make the whole, the hardness is the
// share-weighted regression of the shares.
#include "kasatkin_results.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "changed_record.h"
#include "composition_dialog_start.h"
#include "dialog_start_records.h"
#include "model.h"
#include "program_state.h"
#include "regime_points.h"
#include "schemes.h"

namespace {

class KasatkinResults : public ::testing::Test {
protected:
    void SetUp() override { reset_program_state(); }
    void TearDown() override { reset_program_state(); }
};

// Vickers hardness as the share-weighted regression of the model.
double hardness_of_shares(const CompositionRecord& c, const KasatkinSteel& s)
{
    const double C = c[el_c], Mn = c[el_mn];
    return (309 + 494 * C + 622 * C * C + 17.7 * Mn) * s.martensite + (234 + 122 * C) * s.bainite +
        (98 + 275 * C + 15.4 * Mn) * s.ferrite_pearlite;
}

// `s` is the model for the composition at the cooling time t: every share
// and property as the model evaluates them there, the four shares making
// the whole, ferrite and pearlite making ferrite+pearlite, the hardness the
// regression of the shares.
void expect_model_at(const KasatkinSteel& s, const CompositionRecord& composition, double t, const std::string& where)
{
    KasatkinSteel m;
    load_kasatkin_composition(composition, m);
    kasatkin_evaluate(m, t);
    EXPECT_EQ(s.martensite, m.martensite) << where;
    EXPECT_EQ(s.ferrite, m.ferrite) << where;
    EXPECT_EQ(s.pearlite, m.pearlite) << where;
    EXPECT_EQ(s.ferrite_pearlite, m.ferrite_pearlite) << where;
    EXPECT_EQ(s.bainite, m.bainite) << where;
    EXPECT_EQ(s.rm, m.rm) << where;
    EXPECT_EQ(s.r02, m.r02) << where;
    EXPECT_EQ(s.elongation, m.elongation) << where;
    EXPECT_EQ(s.reduction, m.reduction) << where;
    EXPECT_EQ(s.toughness, m.toughness) << where;
    EXPECT_NEAR(s.martensite + s.bainite + s.ferrite + s.pearlite, 1.0, 1e-12) << where;
    EXPECT_NEAR(s.ferrite + s.pearlite, s.ferrite_pearlite, 1e-12) << where;
    EXPECT_NEAR(s.hv, hardness_of_shares(composition, s), 1e-9) << where;
}

// The shares of the worked steel at the cooling time t by the model's
// formulas, with the normal distribution taken from std::erf: martensite
// 1 - G(aM, bM), ferrite+pearlite G(aFP, bFP), ferrite k G(aF, bF) (at most
// ferrite+pearlite), G(a, b) = Phi((ln t - a) / (sqrt 2 b)), the centres and
// spreads worked out by hand for C 0.15, Si 0.3, Mn 1.0. The model's own
// rational approximation of erf is within 5e-4 of it.
void expect_worked_steel_shares(const KasatkinSteel& s, double t, const std::string& where)
{
    const double L = std::log(std::max(t, 1.001));
    const auto G = [L](double a, double b) { return 0.5 * (1 + std::erf((L - a) / (2 * b))); };
    const double M = 1 - G(1.13325, 0.5985);
    const double FP = G(2.96425, 0.865);
    const double F = std::min(FP, (1 + 0.13 / 8.195) * G(3.70825, 1.4));
    EXPECT_NEAR(s.martensite, M, 1e-3) << where;
    EXPECT_NEAR(s.ferrite_pearlite, FP, 1e-3) << where;
    EXPECT_NEAR(s.ferrite, F, 1e-3) << where;
    EXPECT_NEAR(s.bainite, 1 - M - FP, 2e-3) << where;
}

TEST_F(KasatkinResults, AtThePointTheModelAtItsCoolingTimeAndAlongTheLogAxis)
{
    struct Row {
        const char* name;
        double v, q;   // 0: the scheme's own
        PointRecord record;
        CompositionRecord composition;
    };
    const Row rows[] = {
        {"start values",
         0,
         0,
         {.y = velocity_start.y, .z = velocity_start.z, .T_from = velocity_start.T_from, .T_to = velocity_start.T_to},
         composition_dialog_start()},
        {"0.5 cm/s, 4500 W", 0.5, 4500, {.y = 0.5, .z = 0.3, .T_from = 850, .T_to = 500}, example_composition()},
    };
    for (const Row& row : rows) {
        reset_program_state();
        if (row.v > 0) set_speed_and_power(row.v, row.q);
        const PointRecord& p = row.record;
        const CoolingTime c = cooling_time_at_point(p.y, p.z, p.T_from, p.T_to);
        ASSERT_TRUE(c.reached()) << row.name;
        // The properties window's curves stop one step short of 400 s, the
        // structure window's reach it.
        for (const auto& [divisions, last] : {std::pair{50, std::pow(400.0, 49.0 / 50)}, std::pair{49, 400.0}}) {
            const KasatkinPoint r = kasatkin_point_at(p, row.composition, divisions);
            ASSERT_EQ(r.status, KasatkinStatus::computed) << row.name;
            EXPECT_EQ(r.entry.time, c.time) << row.name;
            expect_model_at(r.steel, row.composition, c.time, row.name);
            EXPECT_EQ(r.steel.y, p.y);
            EXPECT_EQ(r.steel.z, p.z);
            EXPECT_EQ(r.steel.cooling_time, c.time);
            ASSERT_EQ(r.ln_t.size(), 50u);
            ASSERT_EQ(r.curve.size(), 50u);
            EXPECT_EQ(r.ln_t.front(), 0.0);
            EXPECT_NEAR(std::exp(r.ln_t.back()), last, 1e-9 * last) << divisions;
            for (std::size_t i = 0; i < r.curve.size(); ++i) {
                const double t = std::exp(r.ln_t[i]);
                EXPECT_NEAR(r.ln_t[i], i * std::log(400.0) / divisions, 1e-12);
                const std::string where = std::string(row.name) + " at " + std::to_string(t);
                expect_model_at(r.curve[i], row.composition, t, where);
                if (row.composition.content == example_composition().content)
                    expect_worked_steel_shares(r.curve[i], t, where);
            }
            const std::vector<double> martensite = kasatkin_curve(r.curve, KasatkinQuantity::martensite);
            const std::vector<double> hardness = kasatkin_curve(r.curve, KasatkinQuantity::hv);
            EXPECT_EQ(martensite[20], 100 * r.curve[20].martensite);
            EXPECT_EQ(hardness[20], r.curve[20].hv);
            EXPECT_FALSE(r.outside.shares || r.outside.properties()) << row.name;
        }
    }
}

// Along every regime sweep, at the dialogs' start values and at ordinary
// data: each point's abscissa and cooling time are those of the point's own
// regime; a point without a cooling time is a gap in every curve, its
// status saying why; the model at each point is the model at its time.
TEST_F(KasatkinResults, RegimeSweepsGiveTheModelAtEachPointsOwnCoolingTime)
{
    for (const RegimeCase& row : steel_regime_cases()) {
        reset_program_state();
        ASSERT_TRUE(enter_regime_case(row));
        const Regime before = regime_in_force();
        const std::vector<RegimePoint> expected = cooling_under_each_regime(row.kind, row.record, 50);
        const KasatkinRegimeSweep r = kasatkin_regime_sweep(row.kind, row.record, 50, row.per_area, row.composition);
        EXPECT_TRUE(regime_in_force() == before) << row.name;
        ASSERT_EQ(r.status, KasatkinStatus::computed) << row.name;
        ASSERT_EQ(r.cooling.size(), 50) << row.name;
        ASSERT_EQ(r.time.size(), 50u);
        ASSERT_EQ(r.steel.size(), 50u);
        const std::vector<double> martensite = kasatkin_curve(r, KasatkinQuantity::martensite);
        const std::vector<double> toughness = kasatkin_curve(r, KasatkinQuantity::k);
        int cooled = 0;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const std::string where = std::string(row.name) + ", point " + std::to_string(i);
            const RegimePoint& e = expected[i];
            const double thickness = row.per_area ? before.thickness : 1;
            EXPECT_NEAR(r.cooling.x[i], e.x / thickness, 1e-12 * std::fabs(e.x)) << where;
            EXPECT_EQ(r.cooling.cooling[i].status, e.cooling.status) << where;
            if (!e.cooling.reached()) {
                // A gap in every curve, the reason in the point's status.
                EXPECT_TRUE(std::isnan(r.time[i])) << where;
                EXPECT_TRUE(std::isnan(martensite[i])) << where;
                continue;
            }
            ++cooled;
            EXPECT_DOUBLE_EQ(r.time[i], e.cooling.time) << where;
            expect_model_at(r.steel[i], row.composition, r.time[i], where);
            if (row.composition.content == example_composition().content)
                expect_worked_steel_shares(r.steel[i], r.time[i], where);
            EXPECT_EQ(martensite[i], 100 * r.steel[i].martensite) << where;
            EXPECT_EQ(toughness[i], r.steel[i].toughness) << where;
        }
        EXPECT_EQ(cooled, r.cooling.usable) << row.name;
        EXPECT_GE(cooled, 40) << row.name;
    }
}

TEST_F(KasatkinResults, RegimeSweepsCoolLongerWithMoreHeat)
{
    // At 0.5 cm/s more power, and at 4500 W more preheat, cool the point
    // more slowly: less martensite, softer metal.
    set_speed_and_power(0.5, 4500);
    const PointRecord energy{.y = 0.3,
                             .z = 0,
                             .T_from = 850,
                             .T_to = 500,
                             .swept_min = 3000,
                             .swept_max = 6000,
                             .speed_min = 0.5,
                             .speed_max = 0.5};
    const PointRecord preheat{.y = 0.3, .z = 0, .T_from = 850, .T_to = 500, .swept_min = 20, .swept_max = 320};
    for (const auto& [kind, record] :
         {std::pair{RegimeSweep::energy, energy}, std::pair{RegimeSweep::preheat, preheat}}) {
        const KasatkinRegimeSweep r = kasatkin_regime_sweep(kind, record, 50, false, example_composition());
        ASSERT_EQ(r.status, KasatkinStatus::computed);
        ASSERT_EQ(r.cooling.usable, 50);
        for (std::size_t i = 1; i < r.time.size(); ++i) {
            EXPECT_GT(r.time[i], r.time[i - 1]) << i;
            EXPECT_LE(r.steel[i].martensite, r.steel[i - 1].martensite) << i;
            EXPECT_LT(r.steel[i].hv, r.steel[i - 1].hv) << i;
        }
    }
}

// The contents of one element, min + i (max - min) / n of its range, at the
// point's cooling time, which no content changes; the rest of the
// composition as entered.
TEST_F(KasatkinResults, ContentSweepVariesOneElementAtThePointsCoolingTime)
{
    struct Row {
        int selector;
        int element;   // the composition slot it varies
        double step;   // max / 50, every minimum being 0
    };
    const Row rows[] = {
        {0, el_c, 0.4 / 50},   {1, el_mn, 2.0 / 50}, {9, el_nb, 0.1 / 50},
        {11, el_cu, 0.5 / 50}, {12, el_c, 0.4 / 50},   // an index outside the list sweeps carbon
    };
    const CompositionRecord entered = composition_dialog_start();
    const CoolingTime c = cooling_time_at_point(0.05, 0, 850, 500);
    ASSERT_TRUE(c.reached());
    for (const Row& row : rows) {
        const KasatkinContentSweep r =
            kasatkin_content_sweep({.y = 0.05, .z = 0, .T_from = 850, .T_to = 500}, row.selector, 50, entered);
        ASSERT_EQ(r.status, KasatkinStatus::computed);
        EXPECT_EQ(r.entry.time, c.time);
        EXPECT_EQ(r.element, row.selector < 12 ? row.selector : 0);
        ASSERT_EQ(r.content.size(), 50u);
        ASSERT_EQ(r.steel.size(), 50u);
        EXPECT_EQ(r.content.front(), 0.0);
        EXPECT_NEAR(r.content.back(), 49 * row.step, 1e-12) << "one step short of the range's maximum";
        for (std::size_t i = 0; i < r.content.size(); ++i) {
            const std::string where = "element " + std::to_string(row.element) + ", point " + std::to_string(i);
            EXPECT_NEAR(r.content[i], i * row.step, 1e-12) << where;
            CompositionRecord varied = entered;
            varied[row.element] = r.content[i];
            for (int e = 0; e < composition_size; ++e) EXPECT_EQ(r.steel[i][e], varied[e]) << where;
            expect_model_at(r.steel[i], varied, c.time, where);
        }
    }
}

TEST_F(KasatkinResults, StatusSaysWhyThereIsNoResult)
{
    // Not heated to the interval: every result stops at the point.
    const PointRecord far = changed(preheat_start, {{&PointRecord::y, 20}});
    EXPECT_EQ(kasatkin_point_at({.y = 20, .z = 0, .T_from = 850, .T_to = 500}, example_composition(), 50).status,
              KasatkinStatus::point_failed);
    EXPECT_EQ(
        kasatkin_content_sweep({.y = 20, .z = 0, .T_from = 850, .T_to = 500}, 0, 50, example_composition()).status,
        KasatkinStatus::point_failed);
    const KasatkinRegimeSweep unheated =
        kasatkin_regime_sweep(RegimeSweep::preheat, far, 50, false, example_composition());
    EXPECT_EQ(unheated.status, KasatkinStatus::point_failed);
    EXPECT_EQ(unheated.entry.status, CoolingStatus::peak_below);
    EXPECT_EQ(unheated.cooling.size(), 0) << "no sweep after the point at entry";

    // A body preheated above the interval's lower end never cools through
    // it: the point fails, while a sweep goes on, judges every point under
    // its own regime and finds none that cools.
    scheme_state.ppr2.parameters.T0 = 600;
    const PointRecord hot{.y = 0.5, .z = 0, .T_from = 850, .T_to = 500, .swept_min = 600, .swept_max = 700};
    const KasatkinPoint point =
        kasatkin_point_at({.y = 0.5, .z = 0, .T_from = 850, .T_to = 500}, example_composition(), 50);
    EXPECT_EQ(point.status, KasatkinStatus::point_failed);
    EXPECT_EQ(point.entry.status, CoolingStatus::not_cooled);
    const KasatkinRegimeSweep none = kasatkin_regime_sweep(RegimeSweep::preheat, hot, 50, false, example_composition());
    EXPECT_EQ(none.status, KasatkinStatus::no_point_cooled);
    ASSERT_EQ(none.cooling.size(), 50);
    for (const CoolingTime& c : none.cooling.cooling) EXPECT_EQ(c.status, CoolingStatus::not_cooled);
    EXPECT_EQ(regime_in_force().T0, 600);
}

// Scheme 2 at 1 cm/s and 2000 W cools the point (0.05, 0) in under a second
// (evaluated at 1.001 s), where the steel at the ends of the model's ranges
// (C 0.4 %, Mn 2.0 %) is all martensite and the regressions give an
// elongation A = 12.2 - 67 C^2 - 1.5 Mn = -1.52 % and a toughness
// K = 10 (1.06 - 2.8 C + 1.3 C^2 - 0.081 Mn) = -0.14 J/mm2, the reduction in
// area staying above zero: the record says so, and the curves leave those
// values out.
TEST_F(KasatkinResults, PropertiesBelowZeroAreNotedAndLeftOutOfTheCurves)
{
    CompositionRecord steel;
    steel[el_c] = 0.4;
    steel[el_mn] = 2.0;
    set_speed_and_power(1, 2000);
    const KasatkinPoint r = kasatkin_point_at({.y = 0.05, .z = 0, .T_from = 800, .T_to = 500}, steel, 50);
    ASSERT_EQ(r.status, KasatkinStatus::computed);
    EXPECT_LT(r.entry.time, 1.001);
    EXPECT_NEAR(r.steel.elongation, 12.2 - 67 * 0.16 - 1.5 * 2.0 + 0.76 * std::log(1.001), 0.01);
    EXPECT_NEAR(r.steel.toughness, 10 * (1.06 - 2.8 * 0.4 + 1.3 * 0.16 - 0.081 * 2.0 + 0.054 * std::log(1.001)), 0.01);
    EXPECT_TRUE(r.outside.elongation);
    EXPECT_TRUE(r.outside.toughness);
    EXPECT_FALSE(r.outside.reduction);
    EXPECT_TRUE(std::isnan(kasatkin_plotted(r.steel, KasatkinQuantity::a)));
    EXPECT_TRUE(std::isnan(kasatkin_plotted(r.steel, KasatkinQuantity::k)));
    EXPECT_EQ(kasatkin_plotted(r.steel, KasatkinQuantity::z), r.steel.reduction);
    EXPECT_EQ(kasatkin_plotted(r.steel, KasatkinQuantity::r02), r.steel.r02);
    // Along the log axis the elongation is a gap at the first times only.
    const std::vector<double> elongation = kasatkin_curve(r.curve, KasatkinQuantity::a);
    EXPECT_TRUE(std::isnan(elongation.front()));
    EXPECT_FALSE(std::isnan(elongation.back()));
}

}   // namespace
