// A point above the surface (z < 0, which the point dialogs hand on) is
// computed at the top face by every result that takes a point: the cooling
// time and rate, the peak, the HAZ zone and the results of both steel
// models and both atlases built on them. A scheme's own field above the
// surface is its mirror image below it, which once made the steel windows
// show the field 0.3 cm deep for z = -0.3 and no cooling time at all for
// z = -1 while the cooling-rate window showed the top face's.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "composition_dialog_start.h"
#include "haz_zone.h"
#include "heatsource.h"
#include "ion_results.h"
#include "kasatkin_results.h"
#include "program_state.h"
#include "sample_steels.h"
#include "scheme_at_dialog_values.h"
#include "seyffarth_results.h"
#include "shorshorov_results.h"
#include "temperature_results.h"

namespace {

// Steel on scheme 2's body at 0.4 cm/s and 8000 W.
void install_weld()
{
    reset_program_state();
    ASSERT_TRUE(install_scheme_at_dialog_values(2));
    current_model.prepare();
    current_model.set_regime(0.4, 8000, current_model.initial_temperature(), current_model.thickness());
    current_model.prepare();
}

// The point 0.5 cm aside at depth z, the interval 800/500 and an energy
// sweep from 4 kW at 0.3 cm/s to 8 kW at 0.4 cm/s.
PointRecord point_at(double z)
{
    return PointRecord{.y = 0.5,
                       .z = z,
                       .T_from = 800,
                       .T_to = 500,
                       .swept_min = 4000,
                       .swept_max = 8000,
                       .speed_min = 0.3,
                       .speed_max = 0.4};
}

void add(std::vector<double>& out, const CoolingTime& c)
{
    out.insert(out.end(), {static_cast<double>(c.status), c.time, c.x_from, c.x_to, c.t_max});
}
void add(std::vector<double>& out, const HazZone& zone)
{
    out.insert(out.end(), {static_cast<double>(zone.status), zone.y1, zone.y2});
}
void add(std::vector<double>& out, const std::vector<double>& values)
{
    out.insert(out.end(), values.begin(), values.end());
}

// Each result, as the numbers its window shows, its status first (0 where
// it is reached).
struct Result {
    const char* name;
    std::function<std::vector<double>(const PointRecord&)> numbers;
};

std::string seyffarth_path() { return sample_seyffarth_steel().file_name; }
std::string shorshorov_path() { return sample_shorshorov_steel().file_name; }

const Result results[] = {
    {"cooling rate",
     [](const PointRecord& p) {
         const PointCooling r = cooling_rate_at(p);
         std::vector<double> out{r.reached() ? 0.0 : 1.0, r.rate, r.T_max, r.x_peak};
         add(out, r.cooling);
         return out;
     }},
    {"thermal cycle",
     [](const PointRecord& p) {
         const ThermalCycle c = thermal_cycle_at(p, 50, nullptr);
         std::vector<double> out{static_cast<double>(c.status), c.T_peak, c.x_peak};
         add(out, c.temp);
         return out;
     }},
    {"peak and HAZ zone",
     [](const PointRecord& p) {
         std::vector<double> out;
         add(out, find_haz_zone(p.z));
         const Peak top = find_peak(p.y, p.z);
         out.insert(out.end(), {top.T, top.x});
         return out;
     }},
    {"Seyffarth CCT at the point",
     [](const PointRecord& p) {
         const SeyffarthCct r = seyffarth_cct_at(p, seyffarth_path(), 50);
         std::vector<double> out{static_cast<double>(r.status), r.shares.martensite, r.shares.bainite};
         add(out, r.point.cooling);
         add(out, r.curve.temperature);
         return out;
     }},
    {"Seyffarth properties at the point",
     [](const PointRecord& p) {
         const SeyffarthProperties r = seyffarth_properties_at(p, seyffarth_path(), 50);
         std::vector<double> out{static_cast<double>(r.status)};
         for (const SeyffarthPropertyValue& v : r.values) out.push_back(v.value);
         add(out, r.curve.temperature);
         return out;
     }},
    {"Seyffarth HAZ hardness",
     [](const PointRecord& p) {
         const SeyffarthHazProfile r = seyffarth_haz_profile(p, 20, 1, seyffarth_path());
         std::vector<double> out{static_cast<double>(r.status)};
         add(out, r.zone);
         add(out, r.values);
         add(out, r.level_values);
         return out;
     }},
    {"Seyffarth structure over the energy input",
     [](const PointRecord& p) {
         const SeyffarthStructureSweep r =
             seyffarth_structure_sweep(seyffarth_sweep_input(RegimeSweep::energy, p, 10), seyffarth_path());
         std::vector<double> out{static_cast<double>(r.status)};
         add(out, r.t);
         return out;
     }},
    {"Shorshorov structure at the point",
     [](const PointRecord& p) {
         const ShorshorovStructure r = shorshorov_structure_at(shorshorov_path(), p);
         return std::vector<double>{static_cast<double>(r.status), r.point.W, r.shares.martensite, r.shares.ferrite};
     }},
    {"Shorshorov HAZ profile",
     [](const PointRecord& p) {
         const ShorshorovHazProfile r = shorshorov_haz_profile(shorshorov_path(), p, 20);
         std::vector<double> out{static_cast<double>(r.status)};
         add(out, r.zone);
         add(out, r.W);
         add(out, r.hv);
         return out;
     }},
    {"Shorshorov properties over the energy input",
     [](const PointRecord& p) {
         const ShorshorovSweep r = shorshorov_sweep(shorshorov_path(), RegimeSweep::energy, p, 10);
         std::vector<double> out{static_cast<double>(r.status)};
         add(out, r.W);
         return out;
     }},
    {"Kasatkin at the point",
     [](const PointRecord& p) {
         const KasatkinPoint r = kasatkin_point_at(p, composition_dialog_start(), 50);
         std::vector<double> out{static_cast<double>(r.status), r.steel.hv, r.steel.martensite};
         add(out, r.entry);
         return out;
     }},
    {"Kasatkin over the energy input",
     [](const PointRecord& p) {
         const KasatkinRegimeSweep r =
             kasatkin_regime_sweep(RegimeSweep::energy, p, 10, false, composition_dialog_start());
         std::vector<double> out{static_cast<double>(r.status)};
         add(out, r.time);
         return out;
     }},
    {"Kasatkin over carbon",
     [](const PointRecord& p) {
         const KasatkinContentSweep r = kasatkin_content_sweep(p, 0, 10, composition_dialog_start());
         std::vector<double> out{static_cast<double>(r.status)};
         add(out, r.entry);
         add(out, kasatkin_curve(r.steel, KasatkinQuantity::hv));
         return out;
     }},
    {"Ion at the point",
     [](const PointRecord& p) {
         const IonPoint r = ion_point_at(p, composition_dialog_start());
         std::vector<double> out{static_cast<double>(r.status), r.steel.hv};
         add(out, r.entry);
         return out;
     }},
    {"Ion over the energy input",
     [](const PointRecord& p) {
         const IonRegimeSweep r = ion_regime_sweep(RegimeSweep::energy, p, composition_dialog_start());
         std::vector<double> out{static_cast<double>(r.status)};
         add(out, r.time);
         return out;
     }},
    {"Ion over carbon",
     [](const PointRecord& p) {
         const IonContentSweep r = ion_content_sweep(p, 0, composition_dialog_start());
         std::vector<double> out{static_cast<double>(r.status)};
         add(out, r.entry);
         add(out, ion_curve(r.steel, IonQuantity::hv));
         return out;
     }},
};

// Equal to the bit, a gap where the top face's has one.
void expect_same(const std::vector<double>& above, const std::vector<double>& top, const std::string& what)
{
    ASSERT_EQ(above.size(), top.size()) << what;
    for (std::size_t i = 0; i < top.size(); ++i) {
        if (std::isnan(top[i]))
            EXPECT_TRUE(std::isnan(above[i])) << what << " #" << i;
        else
            EXPECT_EQ(above[i], top[i]) << what << " #" << i;
    }
}

TEST(PointAboveTheSurface, EveryResultIsTheTopFaces)
{
    for (const Result& r : results) {
        install_weld();
        const std::vector<double> top = r.numbers(point_at(0));
        // The top face's result is one a window draws: a value, not a gap.
        ASSERT_FALSE(top.empty()) << r.name;
        EXPECT_EQ(top[0], 0) << r.name << ": the top face's result is reached";
        for (const double z : {-0.3, -1.0, -0.0}) {
            install_weld();
            expect_same(r.numbers(point_at(z)), top, std::string(r.name) + " at z " + std::to_string(z));
        }
    }
}

// The top face's results are the field's own there: the moving point
// source on the body's surface (the data dialog's steel, without a layer),
// whose rear crossings of 800 and 500 °C 0.5 cm aside and whose edge of the
// 700 °C peak are found here from the closed form by golden sections and
// bisection.
TEST(PointAboveTheSurface, TheTopFaceIsThePointSourcesSurface)
{
    install_weld();
    const double lambda = 0.3, a = lambda / (0.628 * 7.8), v = 0.4, q = 8000, T0 = 20;
    const double pi = 3.14159;   // the scheme's own π
    const auto T = [&](double x, double y) {
        const double R = std::hypot(x, y);
        return T0 + q / (2 * pi * lambda * R) * std::exp(-v * (x + R) / (2 * a));
    };
    // Where f changes sign between a hot end (f > 0) and a cold one.
    const auto bisect = [](const std::function<double(double)>& f, double hot, double cold) {
        for (int i = 0; i < 200; ++i) {
            const double mid = 0.5 * (hot + cold);
            (f(mid) > 0 ? hot : cold) = mid;
        }
        return 0.5 * (hot + cold);
    };
    // The top along the weld y aside: one top, behind the source.
    const auto top_at = [&](double y) {
        const double g = (std::sqrt(5.0) - 1) / 2;
        double lo = -200, hi = 0;
        for (int i = 0; i < 200; ++i) {
            const double m1 = hi - g * (hi - lo), m2 = lo + g * (hi - lo);
            if (T(m1, y) < T(m2, y))
                lo = m1;
            else
                hi = m2;
        }
        return 0.5 * (lo + hi);
    };
    const double x_top = top_at(0.5);
    const double x800 = bisect([&](double x) { return T(x, 0.5) - 800; }, x_top, -200);
    const double x500 = bisect([&](double x) { return T(x, 0.5) - 500; }, x_top, -200);
    const double edge = bisect([&](double y) { return T(top_at(y), y) - 700; }, 0.01, 20);
    for (const double z : {0.0, -1.0}) {
        const CoolingTime t = cooling_time_at_point(0.5, z, 800, 500);
        ASSERT_TRUE(t.reached()) << z;
        EXPECT_NEAR(t.time, (x800 - x500) / v, 1e-5 * t.time) << z;
        const HazZone zone = find_haz_zone(z);
        ASSERT_TRUE(zone.found()) << z;
        EXPECT_EQ(zone.z, 0);
        EXPECT_NEAR(zone.y2, edge, 1e-4 * edge) << z;
        EXPECT_NEAR(zone.y1, -edge, 1e-4 * edge) << z;
    }
}

}   // namespace
