// Shared by the tests of the Seyffarth results without a window: the sample
// atlas's steels read with the atlas readers themselves, and the look-ups
// written out from the atlas formats, to check the results against.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "atlas_files.h"
#include "curve_values.h"
#include "model.h"
#include "program_state.h"
#include "regime_sweep.h"
#include "seyffarth_results.h"
#include "spline.h"

namespace seyffarth_core_test {

namespace fs = std::filesystem;

// The descriptor of a steel of the sample atlas in data/.
inline std::string sample_descriptor(const std::string& file = "S355J2.sp0")
{
    return (fs::path(seyffarth_atlas_folder()) / file).string();
}

// A curve set in memory: the header with the HV range [hv_lo, hv_hi] and the
// Rm upper end, then one curve (points x_i, y_i) per entry of `curves`.
inline std::vector<double> curve_set(double hv_lo, double hv_hi, double rm_hi,
                                     const std::vector<std::vector<std::pair<double, double>>>& curves)
{
    std::vector<double> s(25, 0.0);
    s[2] = hv_lo;
    s[3] = std::log(400.0);
    s[4] = hv_hi;
    s[5] = hv_lo;
    s[6] = hv_hi;
    s[7] = 100;
    s[8] = rm_hi;
    for (const auto& c : curves) {
        s.push_back(static_cast<double>(c.size()) - 1);
        s.push_back(0);
        for (const auto& [x, y] : c) {
            s.push_back(x);
            s.push_back(y);
        }
        s.push_back(0);
    }
    s[0] = static_cast<double>(s.size());
    return s;
}

// A rising curve of six points, 100 to 600 over ln t = 0 to 5.
inline const std::vector<std::pair<double, double>> rising_curve{{0, 100}, {1, 200}, {2, 300},
                                                                 {3, 400}, {4, 500}, {5, 600}};

// A steel's files as the atlas readers give them.
struct Sample {
    SteelDescriptor descriptor;
    std::vector<StructureRow> rows;
    CurveSet properties;
    CurveSet cct;
};

inline Sample read_sample(const std::string& path = sample_descriptor())
{
    Sample s;
    EXPECT_TRUE(read_steel_descriptor(path, s.descriptor).ok) << path;
    EXPECT_TRUE(read_structure_table(resolve_atlas_path(s.descriptor.structure, path), s.rows).ok) << path;
    EXPECT_TRUE(read_curve_file(resolve_atlas_path(s.descriptor.property_curves, path), s.properties).ok) << path;
    EXPECT_TRUE(read_curve_file(resolve_atlas_path(s.descriptor.cct_curves, path), s.cct).ok) << path;
    return s;
}

// ln t8/5 of the table's rows.
inline std::vector<double> row_abscissas(const std::vector<StructureRow>& rows)
{
    std::vector<double> xs;
    for (const StructureRow& r : rows) xs.push_back(std::log(r.cooling_time));
    return xs;
}

// A share of the table at t: the spline through the rows' column at ln t
// (tolerance 0.01; beyond the rows the end row's share), 0 where the spline
// goes below 0.
inline double table_share(const std::vector<StructureRow>& rows, double StructureRow::*column, double t)
{
    std::vector<double> ys;
    for (const StructureRow& r : rows) ys.push_back(r.*column);
    int flag = 0;
    const double v = curve_lookup(ys, row_abscissas(rows), std::log(t), 0.01, static_cast<int>(rows.size()) - 1, flag);
    return v < 0 || !std::isfinite(v) ? 0.0 : v;
}

// The ends of each property's scale, as the atlas's property file gives
// them: hardness 80..440 (HV1) when header number 6 is at most 440, else
// 150..750; Rm and R02 100..1300 when number 8 is at most 1300, else
// 400..1600; A 0..48, Z 0..96, K 0..36.
inline void scale_ends(const CurveSet& set, int k, double& lo, double& hi)
{
    const bool hv1 = set[6] <= 440, rm1 = set[8] <= 1300;
    const double ends[6][2] = {{hv1 ? 80.0 : 150.0, hv1 ? 440.0 : 750.0},
                               {rm1 ? 100.0 : 400.0, rm1 ? 1300.0 : 1600.0},
                               {rm1 ? 100.0 : 400.0, rm1 ? 1300.0 : 1600.0},
                               {0, 48},
                               {0, 96},
                               {0, 36}};
    lo = ends[k][0];
    hi = ends[k][1];
}

// Property k at t: the spline through curve k at ln t (tolerance 0.01),
// carried linearly from the hardness scale onto the property's own.
// `clamp`: a value the spline takes below 0 is 0 before it is carried.
inline double property_at(const CurveSet& set, int k, double t, bool clamp)
{
    std::vector<double> cx, cy;
    int n = -1, colour = 0;
    if (!extract_curve(set, cx, cy, n, colour, k)) return std::nan("");
    int flag = 0;
    double v = curve_lookup(cy, cx, std::log(t), 0.01, n, flag);
    if (clamp && v < 0) v = 0;
    if (k == 0) return v;
    double hv_lo = 0, hv_hi = 0, lo = 0, hi = 0;
    scale_ends(set, 0, hv_lo, hv_hi);
    scale_ends(set, k, lo, hi);
    return lo + (v - hv_lo) * (hi - lo) / (hv_hi - hv_lo);
}

// Where t lies against abscissas ln t.
inline SeyffarthReach reach_of(const std::vector<double>& xs, double t)
{
    if (xs.empty() || !(t > 0) || !std::isfinite(t)) return SeyffarthReach::none;
    double lo = xs[0], hi = xs[0];
    for (double x : xs) {
        lo = std::min(lo, x);
        hi = std::max(hi, x);
    }
    if (std::log(t) < lo) return SeyffarthReach::below_first_row;
    if (std::log(t) > hi) return SeyffarthReach::beyond_last_row;
    return SeyffarthReach::inside;
}

// The cooling procedure under a regime; the regime in force afterwards is
// the one before.
inline CoolingTime cooling_under(const Regime& regime, double y, double z, double T_from, double T_to)
{
    const Regime saved = regime_in_force();
    apply_regime(regime);
    const CoolingTime c = cooling_time_at_point(y, z, T_from, T_to);
    apply_regime(saved);
    return c;
}

// Installs scheme n at its start values, prepared.
inline void use_scheme(int n)
{
    ASSERT_TRUE(install_scheme_operations(n));
    current_model.prepare();
}

// A folder of its own under the test output, emptied.
inline fs::path fixture_dir(const std::string& name)
{
    const fs::path dir = fs::path(VELMARIN_TEST_OUTPUT_DIR) / "seyffarth_core_fixtures" / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

inline void write_file(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// A steel descriptor naming the given structure table (written when
// `write_table`) and curve files that may or may not exist.
inline std::string fixture_steel(const fs::path& dir, const std::string& table_text, bool write_table = true)
{
    write_file(dir / "steel.sp0",
               "cct.spl prop.spl labels.txt struct.tx_\n"
               "Fixture steel\n0.2 0.3 1.2\nmicro.bmp 600 400 3 8 20 50 150 400\nFIX1\n");
    if (write_table) write_file(dir / "struct.tx_", table_text);
    return (dir / "steel.sp0").string();
}

}   // namespace seyffarth_core_test
