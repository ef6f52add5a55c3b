// The Seyffarth results at a point against the cooling procedure and the
// sample atlas's own files: the cooling time, the shares of the structure
// table, the six properties, the CCT diagram's cooling curve and the
// micrograph's tile; and the status of each way a result is not reached.
#include "seyffarth_core_test_support.h"

#include "dialog_start_records.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

using namespace seyffarth_core_test;

namespace {

// A point as the dialogs give it (y, z, T from, T to), on a scheme, under a
// preheat (0: the scheme's own).
struct PointCase {
    const char* what;
    int scheme;
    PointRecord record;
    double preheat;
};

// The dialogs' start values and ordinary data: another point of the body,
// the thin plate, an interval of one temperature, and a preheat that cools
// the point more slowly than the table's last row.
const PointCase point_cases[] = {
    {"start values",
     2,
     {.y = properties_start.y,
      .z = properties_start.z,
      .T_from = properties_start.T_from,
      .T_to = properties_start.T_to},
     0},
    {"PROPERTY start values",
     2,
     {.y = property_start.y, .z = property_start.z, .T_from = property_start.T_from, .T_to = property_start.T_to},
     0},
    {"deeper in the body", 2, {.y = 0.3, .z = 0.2, .T_from = 800, .T_to = 500}, 0},
    {"thin plate", 1, {.y = 0.2, .z = 0.0, .T_from = 850, .T_to = 500}, 0},
    {"equal interval", 2, {.y = 0.05, .z = 0.0, .T_from = 500, .T_to = 500}, 0},
    {"hot preheat", 1, {.y = 0.05, .z = 0.0, .T_from = 850, .T_to = 500}, 450},
};

void set_up(const PointCase& c)
{
    reset_program_state();
    use_scheme(c.scheme);
    if (c.preheat > 0) {
        Regime r = regime_in_force();
        r.T0 = c.preheat;
        apply_regime(r);
    }
}

}   // namespace

TEST(SeyffarthPointResults, CoolingTimeIsTheCoolingProcedures)
{
    for (const PointCase& c : point_cases) {
        set_up(c);
        const PointRecord* p = &c.record;
        const CoolingTime expected = cooling_time_at_point(p->y, p->z, p->T_from, p->T_to);
        const SeyffarthPoint point = seyffarth_point_at(*p);
        ASSERT_TRUE(point.reached()) << c.what;
        EXPECT_EQ(point.y, p->y);
        EXPECT_EQ(point.z, p->z);
        EXPECT_DOUBLE_EQ(point.t, expected.time) << c.what;
        EXPECT_DOUBLE_EQ(point.t, std::fabs(expected.x_to - expected.x_from) / expected.v) << c.what;
        EXPECT_DOUBLE_EQ(point.L, std::log(point.t)) << c.what;
        // An equal interval is searched from 1 % above it.
        EXPECT_EQ(point.cooling.T_from, p->T_from == p->T_to ? p->T_from * 1.01 : p->T_from) << c.what;
    }
    reset_program_state();
    // Deeper in the body the point cools otherwise.
    EXPECT_NE(seyffarth_point_at({.y = 0.05, .z = 0.0, .T_from = 850, .T_to = 500}).t,
              seyffarth_point_at({.y = 0.05, .z = 0.5, .T_from = 850, .T_to = 500}).t);
}

TEST(SeyffarthPointResults, StructureIsTheTablesSharesAtTheCoolingTime)
{
    const std::string path = sample_descriptor();
    const Sample sample = read_sample(path);
    const std::vector<double> rows_x = row_abscissas(sample.rows);
    bool beyond = false;
    for (const PointCase& c : point_cases) {
        set_up(c);
        const PointRecord* p = &c.record;
        const double t = cooling_time_at_point(p->y, p->z, p->T_from, p->T_to).time;
        const SeyffarthStructure r = seyffarth_structure_at(*p, path);
        ASSERT_EQ(r.status, SeyffarthStatus::reached) << c.what;
        EXPECT_DOUBLE_EQ(r.point.t, t) << c.what;
        EXPECT_EQ(r.phases.n, static_cast<int>(sample.rows.size()) - 1);
        EXPECT_DOUBLE_EQ(r.shares.ferrite, table_share(sample.rows, &StructureRow::ferrite, t)) << c.what;
        EXPECT_DOUBLE_EQ(r.shares.bainite, table_share(sample.rows, &StructureRow::bainite, t)) << c.what;
        EXPECT_DOUBLE_EQ(r.shares.pearlite, table_share(sample.rows, &StructureRow::pearlite, t)) << c.what;
        EXPECT_DOUBLE_EQ(r.shares.martensite, table_share(sample.rows, &StructureRow::martensite, t)) << c.what;
        EXPECT_EQ(r.reach, reach_of(rows_x, t)) << c.what;
        if (r.reach == SeyffarthReach::beyond_last_row) {
            beyond = true;
            EXPECT_EQ(r.shares.ferrite, sample.rows.back().ferrite) << c.what;
        }
    }
    // The hot preheat cools the point more slowly than the table's last row.
    EXPECT_TRUE(beyond);
}

TEST(SeyffarthPointResults, PropertiesAreTheCurvesValuesOnTheirOwnScales)
{
    const std::string path = sample_descriptor();
    const Sample sample = read_sample(path);
    for (const PointCase& c : point_cases) {
        set_up(c);
        const PointRecord* p = &c.record;
        const double t = cooling_time_at_point(p->y, p->z, p->T_from, p->T_to).time;
        const SeyffarthProperties r = seyffarth_properties_at(*p, path, 50);
        ASSERT_EQ(r.status, SeyffarthStatus::reached) << c.what;
        for (int k = 0; k < 6; ++k) {
            const SeyffarthPropertyValue& v = r.values[static_cast<std::size_t>(k)];
            ASSERT_TRUE(v.present) << c.what << " " << k;
            // At a point a value stands as the curve gives it.
            EXPECT_NEAR(v.value, property_at(sample.properties, k, t, false), 1e-9) << c.what << " " << k;
            std::vector<double> cx, cy;
            int n = -1, colour = 0;
            extract_curve(sample.properties, cx, cy, n, colour, k);
            EXPECT_EQ(v.reach, reach_of(cx, t)) << c.what << " " << k;
        }
        // The cooling curve from the axis's start: 1 s after the T-from
        // crossing on the usual axis, ending at the T-to crossing.
        EXPECT_EQ(r.time_axis_start, seyffarth_time_axis_start(t)) << c.what;
        if (t > 1) {
            EXPECT_EQ(r.time_axis_start, 0.0) << c.what;
        }
        ASSERT_EQ(r.curve.ln_t.size(), 51u);
        EXPECT_NEAR(r.curve.ln_t.front(), r.time_axis_start, 1e-9) << c.what;
        EXPECT_NEAR(r.curve.ln_t.back(), std::log(t), 1e-9) << c.what;
        EXPECT_NEAR(r.curve.temperature.back(), r.point.cooling.T_to, 0.5) << c.what;
    }
}

// A point that cools through the interval in less than a second: the time
// axis begins at the decade at least five times below t8/5, so its curve
// from T from down to T to lies on it.
TEST(SeyffarthPointResults, AFastPointsAxisReachesBackToItsCurve)
{
    reset_program_state();
    const SeyffarthPoint fast = seyffarth_point_at({.y = 0.0, .z = 0.0, .T_from = 850, .T_to = 845});
    ASSERT_TRUE(fast.reached());
    ASSERT_LT(fast.t, 1.0);
    const double start = seyffarth_time_axis_start(fast.t);
    EXPECT_DOUBLE_EQ(start, std::log(std::pow(10.0, std::floor(std::log10(fast.t / 5)))));
    EXPECT_LE(std::exp(start), fast.t / 5);
    EXPECT_EQ(seyffarth_time_axis_start(2.0), 0.0);
    EXPECT_DOUBLE_EQ(seyffarth_time_axis_start(1e-7), std::log(0.001));
    const SeyffarthCoolingCurve curve = seyffarth_cooling_curve(fast, 10, start);
    ASSERT_EQ(curve.ln_t.size(), 11u);
    EXPECT_NEAR(curve.ln_t.front(), start, 1e-9);
    EXPECT_LT(curve.temperature.front(), 850);
    EXPECT_GT(curve.temperature.front(), curve.temperature.back());
}

// The CCT diagram at a point: the curve file's box, the axis reaching back
// where the point's curve starts before it, and the curve's samples the
// model's temperatures at evenly spaced places behind the T-from crossing.
TEST(SeyffarthPointResults, CctCurveIsTheModelsTemperaturesOnTheDiagramsAxis)
{
    reset_program_state();
    const std::string path = sample_descriptor();
    const Sample sample = read_sample(path);
    const PointRecord* p = &property_start;
    const SeyffarthCct r = seyffarth_cct_at(*p, path, 50);
    ASSERT_EQ(r.status, SeyffarthStatus::reached);
    ASSERT_TRUE(r.has_box);
    EXPECT_EQ(r.box.x_min, sample.cct[1]);
    EXPECT_EQ(r.box.y_min, sample.cct[2]);
    EXPECT_EQ(r.box.x_max, sample.cct[3]);
    EXPECT_EQ(r.box.y_max, sample.cct[4]);
    EXPECT_EQ(r.time_axis_start, std::min(r.box.x_min, seyffarth_time_axis_start(r.point.t)));
    const CoolingTime& c = r.point.cooling;
    ASSERT_EQ(r.curve.ln_t.size(), 51u);
    const double start = c.x_from - c.v * std::exp(seyffarth_time_axis_start(r.point.t));
    for (int i = 0; i <= 50; i += 10) {
        const double x = start + i * (c.x_to - start) / 50;
        EXPECT_DOUBLE_EQ(r.curve.ln_t[static_cast<std::size_t>(i)], std::log((c.x_from - x) / c.v)) << i;
        EXPECT_DOUBLE_EQ(r.curve.temperature[static_cast<std::size_t>(i)], current_model.temperature(x, p->y, p->z))
            << i;
    }
    EXPECT_NEAR(r.curve.temperature.back(), p->T_to, 0.5);
    // The shares of the table counted without a last record of four numbers.
    EXPECT_DOUBLE_EQ(r.shares.ferrite, table_share(sample.rows, &StructureRow::ferrite, r.point.t));
}

TEST(SeyffarthPointResults, TileIsTheFirstThresholdAboveTheCoolingTime)
{
    const std::array<double, 6> th{3, 8, 20, 50, 150, 1};   // th5 is never used
    struct Case {
        double t;
        int tile;
    } cases[] = {{2.9, 0}, {3, 1}, {19.99, 2}, {20, 3}, {149, 4}, {150, 5}, {1000, 5}};
    for (const Case& c : cases) EXPECT_EQ(seyffarth_micrograph_tile(th, c.t), c.tile) << c.t;
}

TEST(SeyffarthPointResults, TileGeometryKeepsTheTilesProportions)
{
    MicrographLine line;
    line.file = "m.bmp";
    line.width = 600;
    line.height = 400;
    SeyffarthTileGeometry g;
    ASSERT_TRUE(seyffarth_micrograph_geometry(line, 9, 5, 300, g));
    EXPECT_EQ(g.source_x, 400);
    EXPECT_EQ(g.source_y, 200);
    EXPECT_EQ(g.source_w, 200);
    EXPECT_EQ(g.source_h, 200);
    EXPECT_EQ(g.dest_w, 300);
    EXPECT_EQ(g.dest_h, 300);
    ASSERT_TRUE(seyffarth_micrograph_geometry(line, 9, 1, 300, g));
    EXPECT_EQ(g.source_x, 200);
    EXPECT_EQ(g.source_y, 0);
    // No tile without the whole line or with tiles of no size.
    EXPECT_FALSE(seyffarth_micrograph_geometry(line, 8, 1, 300, g));
    line.height = 1;
    EXPECT_FALSE(seyffarth_micrograph_geometry(line, 9, 1, 300, g));
}

TEST(SeyffarthPointResults, MicrographTileByCoolingTime)
{
    reset_program_state();
    const std::string path = sample_descriptor();
    const PointRecord* p = &properties_start;
    const SeyffarthMicrograph r = seyffarth_micrograph_at(*p, path);
    ASSERT_EQ(r.status, SeyffarthStatus::reached);
    EXPECT_EQ(r.fields, 9);
    EXPECT_EQ(r.line.width, 600u);
    EXPECT_EQ(r.line.height, 400u);
    int expected = 5;
    for (int k = 4; k >= 0; --k)
        if (r.line.thresholds[static_cast<std::size_t>(k)] > r.point.t) expected = k;
    EXPECT_EQ(r.tile, expected);
}

// Each way a result at a point is not reached, with what the record holds
// for the window's report.
TEST(SeyffarthPointResults, StatusSaysWhyAResultIsNotReached)
{
    const fs::path dir = fixture_dir("point_statuses");
    const std::string no_table = fixture_steel(dir, "", false);
    const std::string sample = sample_descriptor();
    const std::string gone = (dir / "gone.sp0").string();
    struct Case {
        const char* what;
        PointRecord record;
        std::string steel;
        SeyffarthStatus structure, properties;
    } cases[] = {
        {"peak below",
         {.y = 30, .z = 0, .T_from = 850, .T_to = 500},
         sample,
         SeyffarthStatus::point_not_reached,
         SeyffarthStatus::point_not_reached},
        {"no descriptor",
         {.y = 0.05, .z = 0, .T_from = 850, .T_to = 500},
         gone,
         SeyffarthStatus::descriptor_unread,
         SeyffarthStatus::descriptor_unread},
        {"no table, no curves",
         {.y = 0.05, .z = 0, .T_from = 850, .T_to = 500},
         no_table,
         SeyffarthStatus::table_missing,
         SeyffarthStatus::curves_missing},
    };
    for (const Case& c : cases) {
        reset_program_state();
        const PointRecord* p = &c.record;
        const SeyffarthStructure s = seyffarth_structure_at(*p, c.steel);
        EXPECT_EQ(s.status, c.structure) << c.what;
        EXPECT_EQ(seyffarth_properties_at(*p, c.steel, 50).status, c.properties) << c.what;
        EXPECT_EQ(seyffarth_cct_at(*p, c.steel, 50).status, c.structure) << c.what;
        // The micrograph goes on without its table: only its shares are missing.
        const SeyffarthMicrograph m = seyffarth_micrograph_at(*p, c.steel);
        EXPECT_EQ(m.status, c.structure) << c.what;
        if (c.structure == SeyffarthStatus::table_missing) {
            EXPECT_EQ(m.fields, 9);
            EXPECT_EQ(m.shares.martensite, 0);
        }
    }
    // The peak below the interval is the cooling procedure's, for the message.
    reset_program_state();
    const SeyffarthStructure below = seyffarth_structure_at({.y = 30, .z = 0, .T_from = 850, .T_to = 500}, sample);
    EXPECT_EQ(below.point.cooling.status, CoolingStatus::peak_below);
    EXPECT_LT(below.point.cooling.t_max, 850);
    EXPECT_TRUE(std::isnan(below.point.t));
    // A CCT curve file that is not there gives no box and no curve.
    const SeyffarthCct cct = seyffarth_cct_at({.y = 0.05, .z = 0, .T_from = 850, .T_to = 500},
                                              fixture_steel(fixture_dir("point_no_cct"), "h\n1 10 20 30 300\n"), 50);
    EXPECT_EQ(cct.status, SeyffarthStatus::reached);
    EXPECT_TRUE(cct.steel.cct_read.missing);
    EXPECT_FALSE(cct.has_box);
    EXPECT_TRUE(cct.curve.ln_t.empty());
}
