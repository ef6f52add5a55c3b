// The results of the Shorshorov windows, without a window: the structure at
// a point, the micrograph's tile, the sweeps over the energy input, the
// preheat and the thickness, and the HAZ profile, each checked against the
// cooling procedure under the point's regime and the steel file's rows
// looked up here, on the sample atlas's steels in data/.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "changed_record.h"
#include "dialog_start_records.h"
#include "heatsource.h"
#include "program_state.h"
#include "sample_steels.h"
#include "shorshorov_results.h"
#include "spline.h"
#include "steel_file_fixture.h"

namespace {

using RowValue = std::function<double(const ShorshorovRow&)>;

// The steel file as the reader gives it, looked up here: a column at ln W
// through the data rows (the rows after the two range rows) by the atlas's
// spline, and where W lies against those rows.
struct SteelRows {
    std::vector<ShorshorovRow> data;
    std::vector<double> x;   // ln W

    explicit SteelRows(const std::string& path)
    {
        ShorshorovSteelFile file;
        EXPECT_TRUE(read_shorshorov_steel_file(path, file).ok) << path;
        data.assign(file.rows.begin() + 2, file.rows.end());
        for (const ShorshorovRow& r : data) x.push_back(std::log(r.cooling_rate));
    }
    double at(const RowValue& value, double W) const
    {
        std::vector<double> y;
        for (const ShorshorovRow& r : data) y.push_back(value(r));
        int flag = 0;
        return curve_lookup(y, x, std::log(W), 0.01, static_cast<int>(data.size()) - 1, flag);
    }
    // A share lies in 0..100 %; ferrite takes no more than martensite
    // leaves, pearlite + bainite the rest.
    ShorshorovShares shares(double W) const
    {
        ShorshorovShares s;
        s.martensite = std::clamp(at([](const ShorshorovRow& r) { return r.c7; }, W), 0.0, 100.0);
        s.ferrite = std::min(std::clamp(at([](const ShorshorovRow& r) { return 100 - r.c6; }, W), 0.0, 100.0),
                             100 - s.martensite);
        s.pearlite_bainite = 100 - s.martensite - s.ferrite;
        return s;
    }
    ShorshorovProperties properties(double W) const
    {
        return ShorshorovProperties{.hv = at([](const ShorshorovRow& r) { return r.hv; }, W),
                                    .rm = at([](const ShorshorovRow& r) { return r.rm; }, W),
                                    .a = at([](const ShorshorovRow& r) { return r.a; }, W),
                                    .z = at([](const ShorshorovRow& r) { return r.z; }, W)};
    }
    ShorshorovRows side(double W) const
    {
        const auto [slowest, fastest] = std::minmax_element(
            data.begin(), data.end(), [](const auto& a, const auto& b) { return a.cooling_rate < b.cooling_rate; });
        if (W < slowest->cooling_rate) return ShorshorovRows::below_first;
        if (W > fastest->cooling_rate) return ShorshorovRows::beyond_last;
        return ShorshorovRows::among;
    }
    // The row a look-up below or beyond the rows takes its values from.
    const ShorshorovRow& end_row(ShorshorovRows side) const
    {
        const auto by_rate = [](const auto& a, const auto& b) { return a.cooling_rate < b.cooling_rate; };
        return side == ShorshorovRows::below_first ? *std::min_element(data.begin(), data.end(), by_rate)
                                                   : *std::max_element(data.begin(), data.end(), by_rate);
    }
};

std::string sample_path(const std::string& file) { return sample_shorshorov_steel(file).file_name; }

// Scheme n with its start data, prepared.
void install(int n)
{
    reset_program_state();
    ASSERT_TRUE(install_scheme_operations(n));
    current_model.prepare();
}

// ---------------------------------------------------------------------------
// At a point

// The structure at the dialog's start point and at ordinary points of the
// start scheme's body and the thin plate: W is the cooling procedure's rate,
// the shares the rows' at ln W, and where W lies against the rows.
TEST(ShorshorovStructureAt, SharesAreTheRowsAtTheCoolingRate)
{
    struct Case {
        const char* steel;
        int scheme;
        double y, z, T_from, T_to;
    } cases[] = {
        {"09G2S.301", 2, property_start.y, property_start.z, property_start.T_from, property_start.T_to},
        {"09G2S.301", 2, 0.2, 0.1, 800, 500},
        {"St3sp.100", 2, 0.8, 0.3, 800, 500},
        {"10KhSND.307", 1, 0.2, 0, 800, 500},
        {"17GS.301", 1, 0.1, 0, 900, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.steel) + " scheme " + std::to_string(c.scheme) + " y " + std::to_string(c.y));
        install(c.scheme);
        const CoolingRate expected = cooling_rate_at_point(c.y, c.z, c.T_from, c.T_to);
        ASSERT_TRUE(expected.reached());
        const SteelRows rows(sample_path(c.steel));
        const ShorshorovStructure r =
            shorshorov_structure_at(sample_path(c.steel), {.y = c.y, .z = c.z, .T_from = c.T_from, .T_to = c.T_to});
        ASSERT_EQ(r.status, ShorshorovStatus::computed);
        EXPECT_TRUE(r.read.ok);
        EXPECT_DOUBLE_EQ(r.point.W, std::fabs(expected.rate));
        const ShorshorovShares s = rows.shares(r.point.W);
        EXPECT_DOUBLE_EQ(r.shares.martensite, s.martensite);
        EXPECT_DOUBLE_EQ(r.shares.ferrite, s.ferrite);
        EXPECT_DOUBLE_EQ(r.shares.pearlite_bainite, s.pearlite_bainite);
        EXPECT_NEAR(r.shares.martensite + r.shares.ferrite + r.shares.pearlite_bainite, 100, 1e-9);
        EXPECT_EQ(r.end.side, rows.side(r.point.W));
    }
}

// A rate beyond the last row (10 °C/s) or below the first takes that row's
// shares and says which row it was.
TEST(ShorshorovStructureAt, ARateBeyondTheRowsTakesTheEndRowsShares)
{
    install(2);
    struct Case {
        const char* file;
        const char* rows;
        ShorshorovRows side;
        double row_W, martensite, ferrite;
    } cases[] = {
        {"ends_fast.301",
         "0.1 0 0 0 0 0 0\n600 700 70 1400 70 100 100\n1 150 30 500 60 20 0\n5 250 20 700 50 60 10\n"
         "10 400 10 1100 40 95 80\n",
         ShorshorovRows::beyond_last, 10, 80, 5},
        {"ends_slow.301",
         "0.1 0 0 0 0 0 0\n1e6 700 70 1400 70 100 100\n1e4 400 10 1100 40 95 80\n1e5 450 8 1200 38 99 95\n",
         ShorshorovRows::below_first, 1e4, 80, 5},
    };
    const double W = std::fabs(cooling_rate_at_point(0.5, 0.5, 850, 500).rate);
    ASSERT_GT(W, 10);
    ASSERT_LT(W, 1e4);
    for (const Case& c : cases) {
        const ShorshorovStructure r =
            shorshorov_structure_at(write_steel_file(c.file, c.rows), {.y = 0.5, .z = 0.5, .T_from = 850, .T_to = 500});
        ASSERT_EQ(r.status, ShorshorovStatus::computed) << c.file;
        EXPECT_EQ(r.end.side, c.side) << c.file;
        EXPECT_EQ(r.end.row_W, c.row_W) << c.file;
        EXPECT_DOUBLE_EQ(r.shares.martensite, c.martensite) << c.file;
        EXPECT_DOUBLE_EQ(r.shares.ferrite, c.ferrite) << c.file;
        EXPECT_DOUBLE_EQ(r.shares.pearlite_bainite, 100 - c.martensite - c.ferrite) << c.file;
    }
}

// What keeps a result at a point from being reached, with the reason.
TEST(ShorshorovStructureAt, AResultNotReachedSaysWhy)
{
    install(2);
    const std::string steel = sample_path("09G2S.301");
    const ShorshorovStructure missing =
        shorshorov_structure_at(steel + ".gone", {.y = 0.5, .z = 0.5, .T_from = 850, .T_to = 500});
    EXPECT_EQ(missing.status, ShorshorovStatus::no_table);
    EXPECT_FALSE(missing.read.ok);
    const ShorshorovStructure cold = shorshorov_structure_at(steel, {.y = 50, .z = 0, .T_from = 850, .T_to = 500});
    EXPECT_EQ(cold.status, ShorshorovStatus::not_reached);
    EXPECT_EQ(cold.point.cooling.status, CoolingStatus::peak_below);
    const ShorshorovStructure never_cools =
        shorshorov_structure_at(steel, {.y = 0.5, .z = 0.5, .T_from = 850, .T_to = 10});
    EXPECT_EQ(never_cools.status, ShorshorovStatus::not_reached);
    EXPECT_EQ(never_cools.point.cooling.status, CoolingStatus::not_cooled);
    EXPECT_TRUE(std::isnan(never_cools.point.W));
}

// The micrograph names the picture beside the file (its name matched
// without regard to case) and the tile of the first threshold above W: the
// start scheme's body at its start regime and at a fast one, and the thin
// plate preheated.
TEST(ShorshorovMicrographAt, TheTileIsTheFirstThresholdAboveTheRate)
{
    const std::string steel = sample_path("09G2S.301");
    ShorshorovSteelFile file;
    ASSERT_TRUE(read_shorshorov_steel_file(steel, file).ok);
    struct Case {
        int scheme;
        double v, q, T0;   // 0: as the scheme starts
        int tile;
    } cases[] = {{2, 0, 0, 0, 3}, {2, 1.5, 1500, 0, 5}, {1, 0, 0, 300, 2}};
    for (const Case& c : cases) {
        install(c.scheme);
        Regime regime = regime_in_force();
        if (c.v > 0) regime.v = c.v;
        if (c.q > 0) regime.q = c.q;
        if (c.T0 > 0) regime.T0 = c.T0;
        apply_regime(regime);
        const ShorshorovMicrograph r = shorshorov_micrograph_at(steel, {.y = 0.2, .z = 0, .T_from = 800, .T_to = 500});
        ASSERT_EQ(r.status, ShorshorovStatus::computed) << c.scheme;
        const auto above =
            std::find_if(file.thresholds.begin(), file.thresholds.end(), [&](double t) { return t > r.point.W; });
        EXPECT_EQ(r.tile, above == file.thresholds.end() ? 5 : static_cast<int>(above - file.thresholds.begin()))
            << "W " << r.point.W;
        EXPECT_EQ(r.tile, c.tile) << "W " << r.point.W;
        EXPECT_EQ(std::filesystem::path(r.picture).filename(), "09G2S.bmp");
        EXPECT_TRUE(std::filesystem::exists(r.picture)) << r.picture;
    }
}

// ---------------------------------------------------------------------------
// Sweeps

// The regime of sweep point k as the record plans it: from the lower bound,
// each point one step |upper - lower| / divisions past the one before.
Regime planned(const Regime& saved, RegimeSweep kind, const PointRecord* record, int divisions, int k)
{
    const auto along = [&](double lower, double upper) {
        double value = lower;
        const double step = std::fabs(upper - lower) / divisions;
        for (int i = 0; i < k; ++i) value += step;
        return value;
    };
    Regime r = saved;
    switch (kind) {
    case RegimeSweep::energy:
        r.q = along(record->swept_min, record->swept_max);
        r.v = along(record->speed_min, record->speed_max);
        break;
    case RegimeSweep::preheat: r.T0 = along(record->swept_min, record->swept_max); break;
    case RegimeSweep::thickness: r.thickness = along(record->swept_min, record->swept_max); break;
    }
    return r;
}

struct SweepCase {
    const char* what;
    int scheme;
    RegimeSweep kind;
    PointRecord record;
    int steps;
    const char* steel;
};

// Every point of the sweep: its abscissa, its cooling rate under its own
// regime, the shares and the properties of the rows at its rate (the end
// row's beyond them), a gap where the cooling procedure says why; and the
// regime in force the same afterwards. Returns the points checked by where
// they lie: {gaps, among the rows, below or beyond them}.
std::array<int, 3> check_sweep(const SweepCase& c)
{
    SCOPED_TRACE(c.what);
    std::array<int, 3> seen{};
    install(c.scheme);
    const Regime saved = regime_in_force();
    const SteelRows rows(sample_path(c.steel));
    const ShorshorovSweep r = shorshorov_sweep(sample_path(c.steel), c.kind, c.record, c.steps);
    EXPECT_EQ(r.status, ShorshorovStatus::computed);
    EXPECT_EQ(regime_in_force(), saved);
    const bool energy = c.kind == RegimeSweep::energy;
    const int points = energy ? c.steps + 1 : 50;
    EXPECT_EQ(r.size(), points);
    int usable = 0;
    for (int k = 0; k < r.size(); ++k) {
        SCOPED_TRACE("point " + std::to_string(k));
        const auto i = static_cast<std::size_t>(k);
        const Regime at = planned(saved, c.kind, &c.record, energy ? c.steps : 50, k);
        apply_regime(at);
        const CoolingRate expected = cooling_rate_at_point(c.record.y, c.record.z, c.record.T_from, c.record.T_to);
        switch (c.kind) {
        case RegimeSweep::energy:
            // kJ/cm, per cm of a plate's thickness; a body's is not positive.
            EXPECT_DOUBLE_EQ(r.x[i], at.q / at.v / 1000 / (at.thickness > 0 ? at.thickness : 1));
            break;
        case RegimeSweep::preheat: EXPECT_DOUBLE_EQ(r.x[i], at.T0); break;
        case RegimeSweep::thickness: EXPECT_DOUBLE_EQ(r.x[i], at.thickness); break;
        }
        EXPECT_EQ(r.cooling[i].status, expected.status);
        if (!expected.reached()) {
            ++seen[0];
            for (const std::vector<double>* v :
                 {&r.W, &r.martensite, &r.ferrite, &r.pearlite_bainite, &r.hv, &r.a, &r.rm, &r.z})
                EXPECT_TRUE(std::isnan((*v)[i]));
            continue;
        }
        ++usable;
        const double W = r.W[i];
        EXPECT_DOUBLE_EQ(W, std::fabs(expected.rate));
        const ShorshorovShares s = rows.shares(W);
        EXPECT_DOUBLE_EQ(r.martensite[i], s.martensite);
        EXPECT_DOUBLE_EQ(r.ferrite[i], s.ferrite);
        EXPECT_DOUBLE_EQ(r.pearlite_bainite[i], s.pearlite_bainite);
        const ShorshorovProperties p = rows.properties(W);
        EXPECT_DOUBLE_EQ(r.hv[i], p.hv);
        EXPECT_DOUBLE_EQ(r.a[i], p.a);
        EXPECT_DOUBLE_EQ(r.rm[i], p.rm);
        EXPECT_DOUBLE_EQ(r.z[i], p.z);
        EXPECT_EQ(r.rows[i], rows.side(W));
        if (r.rows[i] == ShorshorovRows::among) {
            ++seen[1];
            continue;
        }
        ++seen[2];
        const ShorshorovRow& end = rows.end_row(r.rows[i]);
        EXPECT_EQ(r.hv[i], end.hv);
        EXPECT_EQ(r.rm[i], end.rm);
        EXPECT_EQ(r.martensite[i], end.c7);
    }
    apply_regime(saved);
    EXPECT_EQ(r.usable, usable);
    return seen;
}

// Adds up what the sweeps of `cases` met: {gaps, among the rows, outside}.
template <std::size_t n> std::array<int, 3> check_sweeps(const SweepCase (&cases)[n])
{
    std::array<int, 3> seen{};
    for (const SweepCase& c : cases) {
        const std::array<int, 3> s = check_sweep(c);
        for (std::size_t k = 0; k < 3; ++k) seen[k] += s[k];
    }
    return seen;
}

// The energy input: at the dialog's start values on the thin plate (the
// weakest powers never heat the point past 850 °C: gaps), and at ordinary
// regimes on the start scheme's body (fast: rates beyond the last row) and
// on the thin plate.
TEST(ShorshorovSweep, EnergyInputPointsAreTheCoolingRatesAndTheRowsThere)
{
    const SweepCase cases[] = {
        {"start values, thin plate", 1, RegimeSweep::energy, energy_start, 50, "09G2S.301"},
        {"ordinary, body",
         2,
         RegimeSweep::energy,
         {.y = 0.1,
          .z = 0.1,
          .T_from = 800,
          .T_to = 500,
          .swept_min = 1500,
          .swept_max = 6000,
          .speed_min = 1.5,
          .speed_max = 2.0},
         20,
         "St3sp.100"},
        {"ordinary, thin plate",
         1,
         RegimeSweep::energy,
         {.y = 0.1,
          .z = 0,
          .T_from = 800,
          .T_to = 500,
          .swept_min = 2000,
          .swept_max = 8000,
          .speed_min = 0.2,
          .speed_max = 0.4},
         12,
         "17GS.301"},
    };
    const std::array<int, 3> seen = check_sweeps(cases);
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);
    EXPECT_GT(seen[2], 0);
}

TEST(ShorshorovSweep, PreheatPointsAreTheCoolingRatesAndTheRowsThere)
{
    const SweepCase cases[] = {
        {"start values, body", 2, RegimeSweep::preheat, preheat_start, 50, "09G2S.301"},
        {"start values, thin plate", 1, RegimeSweep::preheat, preheat_start, 50, "10KhSND.307"},
        {"ordinary, body",
         2,
         RegimeSweep::preheat,
         {.y = 0.4, .z = 0.3, .T_from = 800, .T_to = 500, .swept_min = 20, .swept_max = 350},
         50,
         "St3sp.100"},
        {"ordinary, thin plate",
         1,
         RegimeSweep::preheat,
         {.y = 0.2, .z = 0, .T_from = 800, .T_to = 500, .swept_min = 20, .swept_max = 300},
         50,
         "17GS.301"},
    };
    EXPECT_EQ(check_sweeps(cases)[1], 200);
}

// The thin plate's thinnest plates cool slower than the first row (0.75
// °C/s): their points take that row's values.
TEST(ShorshorovSweep, ThicknessPointsAreTheCoolingRatesAndTheRowsThere)
{
    const SweepCase cases[] = {
        {"start values, thin plate", 1, RegimeSweep::thickness, thickness_start, 50, "09G2S.301"},
        {"ordinary, thin plate",
         1,
         RegimeSweep::thickness,
         {.y = 0.2, .z = 0, .T_from = 800, .T_to = 500, .swept_min = 0.4, .swept_max = 1.6},
         50,
         "17GS.301"},
    };
    const std::array<int, 3> seen = check_sweeps(cases);
    EXPECT_GT(seen[1], 0);
    EXPECT_GT(seen[2], 0);
}

// What stops a sweep before its points, and what it says when no point has
// a rate; the regime in force is the same afterwards on every path.
TEST(ShorshorovSweep, ASweepNotReachedSaysWhy)
{
    const std::string steel = sample_path("09G2S.301");
    struct Case {
        const char* what;
        int scheme;
        RegimeSweep kind;
        PointRecord record;
        ShorshorovStatus status;
    } cases[] = {
        {"thickness on a body", 2, RegimeSweep::thickness, thickness_start, ShorshorovStatus::no_thickness},
        {"peak below at the entered regime", 2, RegimeSweep::preheat, changed(preheat_start, {{&PointRecord::y, 50}}),
         ShorshorovStatus::not_reached},
        {"no point cools to T to", 1, RegimeSweep::preheat, changed(preheat_start, {{&PointRecord::T_to, 10}}),
         ShorshorovStatus::no_point},
    };
    for (const Case& c : cases) {
        install(c.scheme);
        const Regime saved = regime_in_force();
        const ShorshorovSweep r = shorshorov_sweep(steel, c.kind, c.record, 50);
        EXPECT_EQ(r.status, c.status) << c.what;
        EXPECT_EQ(regime_in_force(), saved) << c.what;
        EXPECT_EQ(r.usable, 0) << c.what;
    }
}

// ---------------------------------------------------------------------------
// HAZ profile

// The zone is the heat core's at the point's depth, its points run from
// edge to edge, and each point's rate is the cooling procedure's there; the
// selected profile is the rate or the property of the rows at that rate.
TEST(ShorshorovHazProfile, ZonePointsAndValuesAcrossTheZone)
{
    struct Case {
        int scheme;
        double y, z, T_from, T_to;
        int steps;
        const char* steel;
    } cases[] = {
        {2, property_start.y, property_start.z, property_start.T_from, property_start.T_to, 50, "09G2S.301"},
        {2, 0.2, 0.1, 800, 500, 30, "St3sp.100"},
        {1, 0.2, 0, 800, 800, 20, "17GS.301"},
        // Near the zone's edges the peak stays below 1000 °C: gaps.
        {2, 0, 0.5, 1000, 500, 50, "09G2S.301"},
    };
    int gaps = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE("scheme " + std::to_string(c.scheme) + " z " + std::to_string(c.z));
        install(c.scheme);
        const HazZone zone = find_haz_zone(c.z);
        ASSERT_TRUE(zone.found());
        const SteelRows rows(sample_path(c.steel));
        const ShorshorovHazProfile r = shorshorov_haz_profile(
            sample_path(c.steel), {.y = c.y, .z = c.z, .T_from = c.T_from, .T_to = c.T_to}, c.steps);
        ASSERT_EQ(r.status, ShorshorovStatus::computed);
        EXPECT_EQ(r.zone.y1, zone.y1);
        EXPECT_EQ(r.zone.y2, zone.y2);
        ASSERT_EQ(r.y.size(), static_cast<std::size_t>(c.steps));
        // T from equal to T to is raised by 1 % at the point and across the zone.
        const double T_from = c.T_from == c.T_to ? 1.01 * c.T_from : c.T_from;
        EXPECT_DOUBLE_EQ(r.point.T_from, T_from);
        EXPECT_DOUBLE_EQ(r.point.W, std::fabs(cooling_rate_at_point(c.y, c.z, c.T_from, c.T_to).rate));
        const ShorshorovProperties at = rows.properties(r.point.W);
        EXPECT_DOUBLE_EQ(r.at_point.hv, at.hv);
        EXPECT_DOUBLE_EQ(r.at_point.rm, at.rm);
        EXPECT_DOUBLE_EQ(r.at_point.a, at.a);
        EXPECT_DOUBLE_EQ(r.at_point.z, at.z);
        EXPECT_EQ(r.y.front(), zone.y1);
        EXPECT_NEAR(r.y.back(), zone.y2, 1e-12);
        for (std::size_t k = 0; k < r.y.size(); ++k) {
            SCOPED_TRACE("point " + std::to_string(k));
            EXPECT_NEAR(r.y[k], zone.y1 + k * (zone.y2 - zone.y1) / (c.steps - 1), 1e-12);
            const CoolingRate expected = cooling_rate_at_point(r.y[k], c.z, T_from, c.T_to);
            EXPECT_EQ(r.cooling[k].status, expected.status);
            if (!expected.reached()) {
                ++gaps;
                for (int sel = 0; sel <= 4; ++sel) EXPECT_TRUE(std::isnan(r.values(sel)[k])) << sel;
                continue;
            }
            const double W = r.W[k];
            EXPECT_DOUBLE_EQ(W, std::fabs(expected.rate));
            const ShorshorovProperties p = rows.properties(W);
            const double by_selector[5] = {W, p.hv, p.rm, p.a, p.z};
            for (int sel = 0; sel <= 4; ++sel) EXPECT_DOUBLE_EQ(r.values(sel)[k], by_selector[sel]) << sel;
            EXPECT_EQ(r.rows[k], rows.side(W));
        }
        EXPECT_GT(r.usable, 0);
    }
    EXPECT_GT(gaps, 0);
}

// A point deep under the source that reaches the interval behind it while
// the section through the source stays below 700 °C: no zone, and why.
TEST(ShorshorovHazProfile, NoZoneWhereTheSectionStaysBelowItsEdgeTemperature)
{
    install(2);
    // The deepest depth, in steps of a millimetre, whose peak still reaches
    // 600 °C.
    double z = 0;
    while (find_peak(0, z + 0.1).T >= 600) z += 0.1;
    ASSERT_FALSE(find_haz_zone(z).found()) << z;
    const ShorshorovHazProfile r =
        shorshorov_haz_profile(sample_path("09G2S.301"), {.y = 0, .z = z, .T_from = 600, .T_to = 300}, 50);
    EXPECT_EQ(r.status, ShorshorovStatus::no_zone) << z;
    EXPECT_FALSE(r.zone.found());
    EXPECT_TRUE(r.y.empty());
}

}   // namespace
