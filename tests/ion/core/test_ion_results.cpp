// The Ion results without a canvas: the model at the point with its curves
// over the cooling time, and along the sweeps of the welding regime and of
// one element's content. Each point is checked against the cooling time
// computed here under the point's own regime and against the model's
// formulas: the martensite and bainite shares as Gaussians of the cooling
// time in the two critical times of the carbon equivalent, the hardness
// share-weighted.
#include "ion_results.h"

#include <gtest/gtest.h>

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

class IonResults : public ::testing::Test {
protected:
    void SetUp() override { reset_program_state(); }
    void TearDown() override { reset_program_state(); }
};

// `s` holds the model's shares and hardness for the composition at the
// cooling time t, by its formulas (for a steel inside the model's range).
void expect_model_at(const IonSteel& s, const CompositionRecord& c, double t, const std::string& where)
{
    const double ce = c[el_c] + c[el_mn] / 12 + c[el_si] / 24;
    const double t_m = std::exp(17.724 * ce - 2.926);
    const double t_b = std::sqrt(std::exp(16.929 * ce + 1.453) - std::exp(19.954 * ce - 3.944));
    const double M = std::pow(0.5, (t / t_m) * (t / t_m));
    const double B = std::pow(0.5, (t / t_b) * (t / t_b)) - M;
    const double FP = 1 - M - B;
    EXPECT_NEAR(s.martensite, M, 1e-12) << where;
    EXPECT_NEAR(s.bainite, B, 1e-12) << where;
    EXPECT_NEAR(s.ferrite_pearlite, FP, 1e-12) << where;
    EXPECT_NEAR(s.hv, M * (515 * ce + 295) + B * (147 * ce + 223) + FP * (139 * ce + 140), 1e-9) << where;
}

}   // namespace

TEST(IonCurveTimes, FiftyTimesFromOneSecondInStepsOf798)
{
    EXPECT_DOUBLE_EQ(ion_curve_time(0), 1);
    EXPECT_DOUBLE_EQ(ion_curve_time(1), 8.98);
    EXPECT_NEAR(ion_curve_time(49), 392.02, 1e-9);
}

TEST(IonComposition, EveryElementKeepsItsOwnContent)
{
    CompositionRecord c = example_composition();
    c[el_mo] = 0.25;
    c[el_nb] = 0.03;
    c[el_w] = 0.4;
    c[el_n2] = 0.008;
    EXPECT_EQ(ion_composition_text(c), " 0.15 0.3 1 0 0 0 0 0 0.25 0.03 0 0 0 0.008 0 0.4");
    const IonSteel steel = ion_steel_from(c);
    for (int i = 0; i < composition_size; ++i) EXPECT_DOUBLE_EQ(steel[i], c[i]) << i;
}

TEST_F(IonResults, AtThePointTheModelAtItsCoolingTimeAndAtTheCurvesTimes)
{
    struct Row {
        const char* name;
        double v = 0, q = 0;   // the regime set first; 0: the scheme's own
        PointRecord record;
        CompositionRecord composition = example_composition();
    };
    const Row rows[] = {
        {.name = "start values",
         .record = {.y = velocity_start.y,
                    .z = velocity_start.z,
                    .T_from = velocity_start.T_from,
                    .T_to = velocity_start.T_to},
         .composition = composition_dialog_start()},
        {.name = "0.5 cm/s, 4500 W", .v = 0.5, .q = 4500, .record = {.y = 0.3, .z = 0, .T_from = 850, .T_to = 500}},
    };
    for (const Row& row : rows) {
        reset_program_state();
        if (row.v > 0) set_speed_and_power(row.v, row.q);
        const PointRecord& p = row.record;
        const CoolingTime c = cooling_time_at_point(p.y, p.z, p.T_from, p.T_to);
        ASSERT_TRUE(c.reached()) << row.name;
        const IonPoint r = ion_point_at(p, row.composition);
        ASSERT_EQ(r.status, IonStatus::computed) << row.name;
        EXPECT_EQ(r.entry.time, c.time);
        const CompositionRecord steel = ion_steel_from(row.composition);
        expect_model_at(r.steel, steel, c.time, row.name);
        EXPECT_EQ(r.steel.y, p.y);
        EXPECT_EQ(r.steel.z, p.z);
        EXPECT_EQ(r.steel.cooling_time, c.time);
        ASSERT_EQ(r.time.size(), 50u);
        ASSERT_EQ(r.curve.size(), 50u);
        for (std::size_t i = 0; i < r.time.size(); ++i) {
            EXPECT_NEAR(r.time[i], 1 + 7.98 * static_cast<double>(i), 1e-12);
            expect_model_at(r.curve[i], steel, r.time[i], std::string(row.name) + " at " + std::to_string(r.time[i]));
        }
        EXPECT_EQ(ion_curve(r.curve, IonQuantity::bainite)[10], 100 * r.curve[10].bainite);
        EXPECT_EQ(ion_curve(r.curve, IonQuantity::hv)[10], r.curve[10].hv);
        EXPECT_TRUE(std::isnan(r.limited_ce)) << row.name;
    }
}

// Along every regime sweep, at the dialogs' start values and at ordinary
// data: each point's abscissa and cooling time are those of the point's own
// regime (the energy input per unit area on a plate); a point without a
// cooling time is a gap in every curve, its status saying why; the model
// at each point is the model at its time.
TEST_F(IonResults, RegimeSweepsGiveTheModelAtEachPointsOwnCoolingTime)
{
    for (const RegimeCase& row : steel_regime_cases()) {
        reset_program_state();
        ASSERT_TRUE(enter_regime_case(row));
        const Regime before = regime_in_force();
        const std::vector<RegimePoint> expected = cooling_under_each_regime(row.kind, row.record, 50);
        const IonRegimeSweep r = ion_regime_sweep(row.kind, row.record, row.composition);
        EXPECT_TRUE(regime_in_force() == before) << row.name;
        ASSERT_EQ(r.status, IonStatus::computed) << row.name;
        ASSERT_EQ(r.cooling.size(), 50) << row.name;
        const CompositionRecord steel = ion_steel_from(row.composition);
        EXPECT_EQ(r.composition.content, steel.content);
        const std::vector<double> martensite = ion_curve(r, IonQuantity::martensite);
        const std::vector<double> hardness = ion_curve(r, IonQuantity::hv);
        // The energy input is per unit area on a plate, per unit length on a
        // body.
        const double per = row.kind == RegimeSweep::energy && before.thickness > 0 ? before.thickness : 1;
        int cooled = 0;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const std::string where = std::string(row.name) + ", point " + std::to_string(i);
            const RegimePoint& e = expected[i];
            EXPECT_NEAR(r.cooling.x[i], e.x / per, 1e-12 * std::fabs(e.x)) << where;
            EXPECT_EQ(r.cooling.cooling[i].status, e.cooling.status) << where;
            if (!e.cooling.reached()) {
                EXPECT_TRUE(std::isnan(r.time[i])) << where;
                EXPECT_TRUE(std::isnan(martensite[i])) << where;
                EXPECT_TRUE(std::isnan(hardness[i])) << where;
                continue;
            }
            ++cooled;
            EXPECT_DOUBLE_EQ(r.time[i], e.cooling.time) << where;
            expect_model_at(r.steel[i], steel, r.time[i], where);
            EXPECT_EQ(martensite[i], 100 * r.steel[i].martensite) << where;
            EXPECT_EQ(hardness[i], r.steel[i].hv) << where;
        }
        EXPECT_EQ(cooled, r.cooling.usable) << row.name;
        EXPECT_GE(cooled, 40) << row.name;
        EXPECT_TRUE(std::isnan(r.limited_ce)) << row.name;
    }
}

// The contents of one element, min + i (max - min) / 50 of its range, at the
// point's cooling time, which no content changes; the rest of the
// composition as entered. Elements the model does not read change nothing.
TEST_F(IonResults, ContentSweepVariesOneElementAtThePointsCoolingTime)
{
    struct Row {
        int selector;
        int element;   // the composition slot it varies
        double min, max;
    };
    const Row rows[] = {
        {0, el_c, 0.1, 0.18},    {1, el_si, 0.01, 0.53}, {2, el_mn, 0.41, 1.4},
        {3, el_p, 0.008, 0.029}, {7, el_cu, 0.06, 0.21}, {-1, el_c, 0.1, 0.18},   // outside the list: carbon
    };
    const CompositionRecord entered = ion_steel_from(composition_dialog_start());
    const CoolingTime c = cooling_time_at_point(0.05, 0, 850, 500);
    ASSERT_TRUE(c.reached());
    for (const Row& row : rows) {
        const IonContentSweep r = ion_content_sweep({.y = 0.05, .z = 0, .T_from = 850, .T_to = 500}, row.selector,
                                                    composition_dialog_start());
        ASSERT_EQ(r.status, IonStatus::computed);
        EXPECT_EQ(r.entry.time, c.time);
        EXPECT_EQ(r.z, 0);
        EXPECT_FALSE(r.beyond_body);
        EXPECT_EQ(r.composition.content, entered.content);
        ASSERT_EQ(r.content.size(), 50u);
        ASSERT_EQ(r.steel.size(), 50u);
        const bool read = row.element == el_c || row.element == el_si || row.element == el_mn;
        for (std::size_t i = 0; i < r.content.size(); ++i) {
            const std::string where = "element " + std::to_string(row.element) + ", point " + std::to_string(i);
            EXPECT_NEAR(r.content[i], row.min + static_cast<double>(i) * (row.max - row.min) / 50, 1e-12) << where;
            CompositionRecord varied = entered;
            varied[row.element] = r.content[i];
            for (int e = 0; e < composition_size; ++e) EXPECT_EQ(r.steel[i][e], varied[e]) << where;
            expect_model_at(r.steel[i], varied, c.time, where);
            if (!read) {
                EXPECT_EQ(r.steel[i].hv, r.steel[0].hv) << where;
            }
        }
        if (read) {
            EXPECT_NE(r.steel.back().hv, r.steel.front().hv) << row.element;
        }
    }
}

TEST_F(IonResults, ContentSweepTakesADepthBeyondThePlateAtItsFace)
{
    ASSERT_TRUE(install_scheme_operations(1));   // a plate of 5 cm
    const IonContentSweep r =
        ion_content_sweep({.y = 0.1, .z = 10, .T_from = 850, .T_to = 500}, 2, example_composition());
    EXPECT_TRUE(r.beyond_body);
    EXPECT_EQ(r.z, 5);
    ASSERT_EQ(r.status, IonStatus::computed);
    EXPECT_EQ(r.entry.time, cooling_time_at_point(0.1, 5, 850, 500).time);
}

// C 0.4 %, Mn 1 %: CE = 0.4 + 1/12 = 0.483, above the carbon equivalent
// (about 0.395) where the bainite critical time falls below the martensite
// one. Every result says it left the model's range at that CE, with bainite
// 0 and the shares making the whole.
TEST_F(IonResults, CarbonEquivalentOutsideTheRangeIsNamed)
{
    CompositionRecord steel;
    steel[el_c] = 0.4;
    steel[el_mn] = 1.0;
    const IonPoint point = ion_point_at({.y = 0.5, .z = 0.3, .T_from = 850, .T_to = 500}, steel);
    ASSERT_EQ(point.status, IonStatus::computed);
    EXPECT_NEAR(point.limited_ce, 0.4 + 1.0 / 12, 1e-12);
    for (const IonSteel& s : point.curve) {
        EXPECT_EQ(s.bainite, 0.0);
        EXPECT_DOUBLE_EQ(s.martensite + s.ferrite_pearlite, 1.0);
    }
    const PointRecord preheat = changed(preheat_start, {{&PointRecord::y, 0.5}, {&PointRecord::z, 0.3}});
    EXPECT_NEAR(ion_regime_sweep(RegimeSweep::preheat, preheat, steel).limited_ce, 0.4 + 1.0 / 12, 1e-12);
    // Along the manganese range 0.41 .. 1.3802 % at C 0.4 % every CE lies
    // above it; the largest is the last content's.
    const IonContentSweep content = ion_content_sweep({.y = 0.5, .z = 0.3, .T_from = 850, .T_to = 500}, 2, steel);
    ASSERT_EQ(content.status, IonStatus::computed);
    EXPECT_NEAR(content.limited_ce, 0.4 + content.content.back() / 12, 1e-12);
}

TEST_F(IonResults, StatusSaysWhyThereIsNoResult)
{
    const PointRecord far = changed(preheat_start, {{&PointRecord::y, 20}});
    EXPECT_EQ(ion_point_at({.y = 20, .z = 0, .T_from = 850, .T_to = 500}, example_composition()).status,
              IonStatus::point_failed);
    EXPECT_EQ(ion_content_sweep({.y = 20, .z = 0, .T_from = 850, .T_to = 500}, 0, example_composition()).status,
              IonStatus::point_failed);
    const IonRegimeSweep unheated = ion_regime_sweep(RegimeSweep::preheat, far, example_composition());
    EXPECT_EQ(unheated.status, IonStatus::point_failed);
    EXPECT_EQ(unheated.entry.status, CoolingStatus::peak_below);
    EXPECT_EQ(unheated.cooling.size(), 0) << "no sweep after the point at entry";

    // Preheated above the interval's lower end: the sweep goes on from the
    // point at entry and finds no point that cools.
    scheme_state.ppr2.parameters.T0 = 600;
    const PointRecord hot{.y = 0.5, .z = 0, .T_from = 850, .T_to = 500, .swept_min = 600, .swept_max = 700};
    const IonRegimeSweep none = ion_regime_sweep(RegimeSweep::preheat, hot, example_composition());
    EXPECT_EQ(none.entry.status, CoolingStatus::not_cooled);
    EXPECT_EQ(none.status, IonStatus::no_point_cooled);
    EXPECT_EQ(none.cooling.size(), 50);
}
