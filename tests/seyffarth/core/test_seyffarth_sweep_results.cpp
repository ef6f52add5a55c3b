// The Seyffarth results along sweeps of the welding regime, point by point:
// the abscissa from the plan's values, the cooling time from the cooling
// procedure under the point's regime, the shares and the properties from
// the sample atlas's files read here, and why a point is a gap.
#include "seyffarth_core_test_support.h"

#include "changed_record.h"
#include "dialog_start_records.h"

#include <cmath>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

using namespace seyffarth_core_test;

namespace {

struct SweepCase {
    const char* what;
    int scheme;
    RegimeSweep kind;
    PointRecord record;
    int steps;
};

// The dialogs' start values and ordinary data: off the weld line where the
// weakest inputs never reach the interval, a plate whose energy input is
// per unit area, a preheat of a plate, a thickness sweep off the line.
const SweepCase sweep_cases[] = {
    {"energy, start values", 2, RegimeSweep::energy, energy_start, 50},
    {"energy, off the line", 2, RegimeSweep::energy, changed(energy_start, {{&PointRecord::y, 0.5}}), 50},
    {"energy, plate",
     1,
     RegimeSweep::energy,
     {.y = 0.1,
      .z = 0.0,
      .T_from = 800,
      .T_to = 500,
      .swept_min = 2000,
      .swept_max = 9000,
      .speed_min = 0.1,
      .speed_max = 0.2},
     20},
    {"preheat, start values", 2, RegimeSweep::preheat, preheat_start, 50},
    {"preheat, plate",
     1,
     RegimeSweep::preheat,
     {.y = 0.2, .z = 0.0, .T_from = 800, .T_to = 500, .swept_min = 20, .swept_max = 300},
     50},
    {"thickness, start values", 1, RegimeSweep::thickness, thickness_start, 50},
    {"thickness, off the line",
     1,
     RegimeSweep::thickness,
     {.y = 0.25, .z = 0.0, .T_from = 800, .T_to = 500, .swept_min = 0.3, .swept_max = 2.0},
     50},
};

// The abscissa of point k from the record's bounds: the energy input q / v
// in kJ/cm (per cm of thickness on a plate), the preheat or the thickness.
double expected_abscissa(const SweepCase& c, int k, int points, double thickness)
{
    const PointRecord* p = &c.record;
    const auto at = [&](double lo, double hi) { return lo + k * std::fabs(hi - lo) / points; };
    if (c.kind != RegimeSweep::energy) return at(p->swept_min, p->swept_max);
    const double x = at(p->swept_min, p->swept_max) / at(p->speed_min, p->speed_max) / 1000;
    return thickness > 0 ? x / thickness : x;
}

bool same(double a, double b) { return (std::isnan(a) && std::isnan(b)) || a == b; }

// The regime, the abscissa and the cooling procedure of every point, as
// the test works them out; the sweep's record must hold the same.
void expect_cooling(const SweepCase& c, const SeyffarthSweep& r, const Regime& entered)
{
    const int points = c.kind == RegimeSweep::energy ? c.steps : 50;
    ASSERT_EQ(r.cooling.size(), points) << c.what;
    ASSERT_EQ(r.t.size(), static_cast<std::size_t>(points));
    EXPECT_EQ(regime_in_force(), entered) << c.what;
    const PointRecord* p = &c.record;
    for (int k = 0; k < points; ++k) {
        const auto i = static_cast<std::size_t>(k);
        EXPECT_NEAR(r.cooling.x[i], expected_abscissa(c, k, points, entered.thickness),
                    1e-9 * std::fabs(r.cooling.x[i]))
            << c.what << " " << k;
        const CoolingTime expected =
            cooling_under(planned_regime(r.in.plan, entered, k), p->y, p->z, r.in.point.T_from, p->T_to);
        EXPECT_EQ(r.cooling.cooling[i].status, expected.status) << c.what << " " << k;
        EXPECT_TRUE(same(r.t[i], expected.time)) << c.what << " " << k << ": " << r.t[i] << " " << expected.time;
    }
}

// The sweep of a case on its scheme, reached, with the cooling of every
// point checked.
template <class Result>
Result checked_sweep(const SweepCase& c, const std::string& path,
                     Result (*sweep)(const SeyffarthSweepInput&, const std::string&, const std::function<void(int)>&))
{
    reset_program_state();
    use_scheme(c.scheme);
    const Regime entered = regime_in_force();
    const Result r = sweep(seyffarth_sweep_input(c.kind, c.record, c.steps), path, {});
    EXPECT_EQ(r.status, SeyffarthStatus::reached) << c.what;
    if (r.status == SeyffarthStatus::reached) expect_cooling(c, r, entered);
    return r;
}

}   // namespace

TEST(SeyffarthSweepResults, SharesAlongEverySweepAreTheTablesAtEachPointsCoolingTime)
{
    const std::string path = sample_descriptor();
    const Sample sample = read_sample(path);
    const std::vector<double> rows_x = row_abscissas(sample.rows);
    for (const SweepCase& c : sweep_cases) {
        const SeyffarthStructureSweep r = checked_sweep(c, path, seyffarth_structure_sweep);
        ASSERT_EQ(r.status, SeyffarthStatus::reached);
        ASSERT_EQ(r.shares.size(), r.t.size());
        for (std::size_t i = 0; i < r.t.size(); ++i) {
            const double t = r.t[i];
            const SeyffarthShares& s = r.shares[i];
            EXPECT_EQ(r.reach[i], reach_of(rows_x, t)) << c.what << " " << i;
            if (std::isnan(t)) {
                EXPECT_TRUE(std::isnan(s.martensite) && std::isnan(s.ferrite) && std::isnan(s.bainite) &&
                            std::isnan(s.pearlite))
                    << c.what << " " << i;
                continue;
            }
            EXPECT_DOUBLE_EQ(s.martensite, table_share(sample.rows, &StructureRow::martensite, t)) << c.what << i;
            EXPECT_DOUBLE_EQ(s.ferrite, table_share(sample.rows, &StructureRow::ferrite, t)) << c.what << i;
            EXPECT_DOUBLE_EQ(s.bainite, table_share(sample.rows, &StructureRow::bainite, t)) << c.what << i;
            EXPECT_DOUBLE_EQ(s.pearlite, table_share(sample.rows, &StructureRow::pearlite, t)) << c.what << i;
        }
    }
}

TEST(SeyffarthSweepResults, PropertiesAlongEverySweepAreTheCurvesAtEachPointsCoolingTime)
{
    const std::string path = sample_descriptor();
    const Sample sample = read_sample(path);
    const CurveSet& set = sample.properties;
    for (const SweepCase& c : sweep_cases) {
        const SeyffarthPropertySweep r = checked_sweep(c, path, seyffarth_property_sweep);
        ASSERT_EQ(r.status, SeyffarthStatus::reached);
        // Over the thickness values stand as read; elsewhere one below 0 is 0.
        const bool thickness = c.kind == RegimeSweep::thickness;
        for (int k = 0; k < 6; ++k) {
            const SeyffarthPropertySeries& s = r.properties[static_cast<std::size_t>(k)];
            ASSERT_TRUE(s.drawn) << c.what << " " << k;
            std::vector<double> cx, cy;
            int n = -1, colour = 0;
            extract_curve(set, cx, cy, n, colour, k);
            double lo = 0, hi = 0;
            scale_ends(set, k, lo, hi);
            if (thickness && k == 0) {
                lo = set[5];
                hi = set[6];
            }
            EXPECT_EQ(s.low, lo) << c.what << " " << k;
            EXPECT_EQ(s.high, hi) << c.what << " " << k;
            for (std::size_t i = 0; i < r.t.size(); ++i) {
                const double t = r.t[i];
                EXPECT_EQ(s.reach[i], reach_of(cx, t)) << c.what << " " << k << " " << i;
                if (std::isnan(t)) {
                    EXPECT_TRUE(std::isnan(s.values[i])) << c.what << " " << k << " " << i;
                    continue;
                }
                EXPECT_NEAR(s.values[i], property_at(set, k, t, !thickness), 1e-9) << c.what << " " << k << " " << i;
            }
        }
    }
}

// Off the weld line the weakest energy inputs never heat the point past
// 850 °C: those points are gaps in every curve, each with the cooling
// procedure's reason, and the abscissas still run from the lowest input.
TEST(SeyffarthSweepResults, GapsSayWhyThePointHasNoCoolingTime)
{
    reset_program_state();
    const PointRecord off_axis = changed(energy_start, {{&PointRecord::y, 0.5}});
    const SeyffarthStructureSweep r =
        seyffarth_structure_sweep(seyffarth_sweep_input(RegimeSweep::energy, off_axis, 50), sample_descriptor());
    ASSERT_EQ(r.status, SeyffarthStatus::reached);
    for (std::size_t i = 0; i < 50; ++i) {
        EXPECT_EQ(r.cooling.cooling[i].status, i < 10 ? CoolingStatus::peak_below : CoolingStatus::reached) << i;
        EXPECT_EQ(r.reach[i] == SeyffarthReach::none, i < 10) << i;
    }
    EXPECT_EQ(r.cooling.usable, 40);
    EXPECT_NEAR(r.cooling.x.front(), 2.0, 1e-12);
}

// Where a sweep stops: a peak below the interval at the entered point and
// regime, points that all stay without a cooling time, a descriptor that
// cannot be read. The regime in force is the entered one on every path.
TEST(SeyffarthSweepResults, StatusSaysWhyASweepIsNotReached)
{
    const std::string sample = sample_descriptor();
    struct Case {
        const char* what;
        PointRecord record;
        std::string steel;
        SeyffarthStatus status;
        int points;   // with a cooling time computed
    } cases[] = {
        {"peak below at entry", changed(preheat_start, {{&PointRecord::y, 30}}), sample,
         SeyffarthStatus::point_not_reached, 0},
        // Below the preheat the metal never cools to 10 °C: every point is a gap.
        {"never cools", changed(preheat_start, {{&PointRecord::T_to, 10}}), sample, SeyffarthStatus::no_point, 50},
        {"no descriptor", preheat_start, sample + ".gone", SeyffarthStatus::descriptor_unread, 50},
    };
    for (const Case& c : cases) {
        reset_program_state();
        const Regime entered = regime_in_force();
        const SeyffarthPropertySweep r =
            seyffarth_property_sweep(seyffarth_sweep_input(RegimeSweep::preheat, c.record, 50), c.steel);
        EXPECT_EQ(r.status, c.status) << c.what;
        EXPECT_EQ(r.cooling.size(), c.points) << c.what;
        EXPECT_EQ(regime_in_force(), entered) << c.what;
        for (const SeyffarthPropertySeries& s : r.properties) EXPECT_FALSE(s.drawn) << c.what;
    }
    reset_program_state();
    const PointRecord below = changed(preheat_start, {{&PointRecord::y, 30}});
    const SeyffarthStructureSweep r =
        seyffarth_structure_sweep(seyffarth_sweep_input(RegimeSweep::preheat, below, 50), sample);
    EXPECT_EQ(r.entry.status, CoolingStatus::peak_below);
    EXPECT_LT(r.entry.t_max, 850);
    // An equal interval is swept from 1 % above it.
    const PointRecord equal = changed(preheat_start, {{&PointRecord::T_from, 500}});
    EXPECT_EQ(seyffarth_structure_sweep(seyffarth_sweep_input(RegimeSweep::preheat, equal, 50), sample).in.point.T_from,
              505);
}

TEST(SeyffarthSweepResults, InputTakesThePointIntervalAndPlanOfTheRecord)
{
    const SeyffarthSweepInput energy = seyffarth_sweep_input(RegimeSweep::energy, energy_start, 30);
    EXPECT_EQ(energy.point.y, energy_start.y);
    EXPECT_EQ(energy.point.T_to, energy_start.T_to);
    EXPECT_EQ(energy.plan.size(), 30);   // as many points as steps asked for
    ASSERT_EQ(energy.plan.speed.size(), 30u);
    EXPECT_EQ(energy.plan.swept.front(), 200);
    EXPECT_EQ(seyffarth_sweep_input(RegimeSweep::energy, energy_start, -3).plan.size(), 0);
    // Preheat and thickness always take 50 points, a fiftieth of the range apart.
    const SeyffarthSweepInput preheat = seyffarth_sweep_input(RegimeSweep::preheat, preheat_start, 7);
    ASSERT_EQ(preheat.plan.size(), 50);
    EXPECT_NEAR(preheat.plan.swept[49], 100 + 49 * 6.0, 1e-9);
    EXPECT_NEAR(seyffarth_sweep_input(RegimeSweep::thickness, thickness_start, 50).plan.swept[1], 0.158, 1e-12);
}
