// The fast sums of the thick plate (scheme 3), of the oscillating
// electrode (schemes 7 and 8) and of the two plates' wavenumber integral
// (scheme 5) against the slow exact paths they replaced (slow_sums.h, and
// the full rules the schemes keep), at tables of data that hold the ends of
// every range the data dialogs take, and across each place where one
// representation of a field hands over to another.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "heatsource.h"
#include "named_plates.h"
#include "reference_fields.h"
#include "scheme_start_records.h"
#include "slow_sums.h"

namespace {

// ---------------------------------------------------------------------------
// Scheme 3: the half-space with the lower face's share near the source, the
// series of K0 far from it.

struct Plate {
    const char* what;
    Ppr3Data values;
};

// The data dialog's start values, the heavy plate (λ 2.33, v 0.018, q 635,
// δ 3.5) and thick plates, and each end of each range the dialog takes.
const Plate plates[] = {
    {"start", ppr3_dialog_start},
    {"heavy plate",
     changed(ppr3_dialog_start,
             {{&Ppr3Data::conductivity, 2.33},
              {&Ppr3Data::speed, 0.018},
              {&Ppr3Data::thickness, 3.5},
              {&Ppr3Data::power, 635}})},
    {"start, 20 cm", changed(ppr3_dialog_start, {{&Ppr3Data::thickness, 20}})},
    {"start, 100 cm", changed(ppr3_dialog_start, {{&Ppr3Data::thickness, 100}})},
    {"faces without loss", changed(ppr3_dialog_start, {{&Ppr3Data::thickness, 3}, {&Ppr3Data::heat_transfer, 0}})},
    {"quenched faces", changed(ppr3_dialog_start, {{&Ppr3Data::thickness, 5}, {&Ppr3Data::heat_transfer, 100}})},
    {"insulating layers",
     changed(ppr3_dialog_start,
             {{&Ppr3Data::thickness, 2}, {&Ppr3Data::layer_resistance, 1000}, {&Ppr3Data::layer_thickness, 0.5}})},
    {"λ 0.0001", changed(ppr3_dialog_start, {{&Ppr3Data::conductivity, 0.0001}})},
    {"λ 100", changed(ppr3_dialog_start, {{&Ppr3Data::conductivity, 100}})},
    {"c, ρ 0.01", changed(ppr3_dialog_start, {{&Ppr3Data::specific_heat, 0.01}, {&Ppr3Data::density, 0.01}})},
    {"c, ρ 100", changed(ppr3_dialog_start, {{&Ppr3Data::specific_heat, 100}, {&Ppr3Data::density, 100}})},
    {"v 0.001", changed(ppr3_dialog_start, {{&Ppr3Data::speed, 0.001}})},
    {"v 500", changed(ppr3_dialog_start, {{&Ppr3Data::speed, 500}})},
    {"δ 0.0001", changed(ppr3_dialog_start, {{&Ppr3Data::thickness, 0.0001}})},
    {"δ 10000, slow and conductive",
     changed(ppr3_dialog_start,
             {{&Ppr3Data::conductivity, 100}, {&Ppr3Data::speed, 0.001}, {&Ppr3Data::thickness, 10000}})},
    {"q 1 MW", changed(ppr3_dialog_start, {{&Ppr3Data::power, 1000000}})},
};

double stretched_thickness(const Ppr3Data& p)
{
    return p.thickness * std::sqrt(p.conductivity / p.layer_thickness * p.layer_resistance + 1.0);
}

void install(const Ppr3Data& p)
{
    ppr3_set_data(p);
    ppr3_prepare();
}

// Points in units of the stretched thickness D, from three thicknesses
// behind the source to a third ahead, on the weld line and aside, on both
// faces and between them. The nearest lie 0.02·D from the source, where
// the slow series still ends within a few thousand terms.
struct Point {
    double x, y, z;   // x, y in D, z in δ
};
const Point points[] = {{-3, 0, 0},    {-3, 0.7, 1},   {-0.5, 0.04, 0}, {-0.5, 0, 0.3},  {-0.05, 0, 1},
                        {-0.02, 0, 0}, {0, 0.02, 0.3}, {0, 0.7, 1},     {0.02, 0.04, 0}, {0.3, 0, 0.3}};

// Largest relative difference seen, printed for the record.
struct Worst {
    const char* what;
    double worst = 0;
    std::string where;
    void see(double err, const std::string& at)
    {
        if (err > worst) {
            worst = err;
            where = at;
        }
    }
    ~Worst() { std::printf("%s: largest relative difference %.3g at %s\n", what, worst, where.c_str()); }
};

TEST(ThickPlateField, EqualsTheSeriesWithExactRootsAtTheEndsOfEveryRange)
{
    Worst worst{"scheme 3 against its series", 0, {}};
    for (const Plate& plate : plates) {
        install(plate.values);
        const double D = stretched_thickness(plate.values), delta = plate.values.thickness;
        for (const Point& pt : points) {
            const double x = pt.x * D, y = pt.y * D, z = pt.z * delta;
            double magnitude = 0;
            const double rise =
                slow::scheme3_series(plate.values, x, y, z, slow::Roots::exact, 1e-14, 10000000, &magnitude) - 20;
            // A rise below the last bits of the temperature has not reached the point.
            if (!(rise > 1e-12)) continue;
            const double err = std::fabs(ppr3_temperature(x, y, z) - 20 - rise);
            const std::string at = std::string(plate.what) + " at x " + std::to_string(x) + " y " + std::to_string(y) +
                " z " + std::to_string(z);
            // The series' own error: its K0 to 1e-11 over thousands of terms,
            // and the last bits of the temperature (2e-15 of 20 °C).
            EXPECT_LE(err, 1e-6 * rise + 1e-10 * magnitude + 1e-14 * 20) << at << ": " << rise;
            // The record of the largest difference where the series holds 1e-7.
            if (1e-10 * magnitude < 1e-7 * rise) worst.see(err / (rise + 1e-14 * 20), at);
        }
    }
}

// A plate whose faces lose no heat: the moving point source and its images
// in both faces, summed independently. The series cancels below the source
// at the lower face and adds thousands of terms near it; the images do
// neither, and hold the field to 1e-9 of its rise (or the last bits of the
// temperature, where the rise is smaller than they).
TEST(ThickPlateField, EqualsTheImagesOfAPlateWithoutLoss)
{
    Worst worst{"scheme 3 against the images", 0, {}};
    for (double delta : {0.0001, 1.0, 3.5, 20.0}) {
        for (double v : {0.02, 0.1, 5.0}) {
            const Ppr3Data p =
                changed(ppr3_dialog_start,
                        {{&Ppr3Data::speed, v}, {&Ppr3Data::thickness, delta}, {&Ppr3Data::heat_transfer, 0}});
            install(p);
            for (const Point& pt : points) {
                const double x = pt.x * delta, y = pt.y * delta, z = pt.z * delta;
                const double rise =
                    reference::moving_point_source_in_plate({0.3, 0.628 * 7.8}, 800, delta, v, x, y, z) *
                    (std::numbers::pi / 3.14159);
                if (!(rise > 1e-12)) continue;
                const double err = std::fabs(ppr3_temperature(x, y, z) - 20 - rise);
                const std::string at = "delta " + std::to_string(delta) + " v " + std::to_string(v) + " at x " +
                    std::to_string(x) + " y " + std::to_string(y) + " z " + std::to_string(z);
                EXPECT_LE(err, 1e-9 * rise + 1e-14 * 20) << at;
                worst.see(err / (rise + 1e-14 * 20), at);
            }
        }
    }
}

// On a thick plate near the source the field is the half-space's: the
// moving point source q/(2πλR)·e^(-v(x+R)/2a) (with the scheme's own π,
// 3.14159, in its scale). At 10000 cm the series would need millions of
// terms; the closed form is exact.
TEST(ThickPlateField, IsTheHalfSpaceNearTheSourceOfAThickPlate)
{
    const Ppr3Data p = changed(ppr3_dialog_start, {{&Ppr3Data::thickness, 10000}});
    install(p);
    const double a = 0.3 / (0.628 * 7.8);
    for (const Point& pt :
         {Point{-5, 0, 0}, Point{-0.3, 0.2, 0.1}, Point{0.01, 0, 0}, Point{1, 1, 2}, Point{-40, 3, 5}}) {
        const double R = std::sqrt(pt.x * pt.x + pt.y * pt.y + pt.z * pt.z);
        const double rise = 800 / (2 * 3.14159 * 0.3 * R) * std::exp(-0.1 * (pt.x + R) / (2 * a));
        EXPECT_NEAR(ppr3_temperature(pt.x, pt.y, pt.z) - 20, rise, 1e-9 * rise) << pt.x << " " << pt.y << " " << pt.z;
    }
}

// Near the source the field is the half-space and the lower face's share;
// wherever the series of K0 ends within some 200 terms (at these slow welds
// from r = 0.056·D on) that series. Walking r across the hand-over the
// field agrees with the series to 1e-9 of the rise on both sides, or, at
// a lower face where the rise is a small part of the terms, to the
// series' own error (its K0 to 1e-11, as above).
TEST(ThickPlateField, HandsOverToTheSeriesWhereBothAgree)
{
    for (const Plate& plate : {plates[1], plates[4], plates[5], plates[6]}) {
        install(plate.values);
        const double D = stretched_thickness(plate.values), delta = plate.values.thickness;
        for (double r = 0.04 * D; r <= 0.075 * D; r += 0.001 * D)
            for (double z : {0.0, 0.5 * delta, delta}) {
                const double x = -0.6 * r, y = 0.8 * r;
                double magnitude = 0;
                const double rise =
                    slow::scheme3_series(plate.values, x, y, z, slow::Roots::exact, 1e-15, 100000, &magnitude) - 20;
                EXPECT_NEAR(ppr3_temperature(x, y, z) - 20, rise, 1e-9 * rise + 1e-10 * magnitude)
                    << plate.what << " r/D " << r / D << " z " << z;
            }
    }
}

// The series where it is short, the half-space with the lower face's share
// elsewhere, against that form everywhere within a thickness D of the
// source: on the line below the source, at the source's own floor, across
// the hand-over, on both faces, at the fusion line of a copper plate 10.7 cm
// thick (its 1083 °C 0.045 cm below the source), on foils and thick plates
// and at the ends of every range, within 1e-6 of the rise (the two agree
// to some 1e-11).
TEST(ThickPlateField, TheSeriesWhereItIsShortIsTheNearFieldForm)
{
    Worst worst{"scheme 3 against the near-field form", 0, {}};
    std::vector<Plate> all(std::begin(plates), std::end(plates));
    all.push_back({"copper 10.7 cm",
                   {.conductivity = 3.93,
                    .specific_heat = 0.385,
                    .density = 8.9,
                    .initial_temperature = 20,
                    .speed = 0.161,
                    .thickness = 10.7,
                    .heat_transfer = 0,
                    .layer_resistance = 0,
                    .layer_thickness = 1,
                    .power = 1210}});
    all.push_back(
        {"foil 0.02 cm, fast", changed(ppr3_dialog_start, {{&Ppr3Data::speed, 5}, {&Ppr3Data::thickness, 0.02}})});
    for (const Plate& plate : all) {
        install(plate.values);
        const double D = stretched_thickness(plate.values), delta = plate.values.thickness;
        std::vector<double> distances{0};
        for (double r = 1e-4; r < 1; r *= 1.25) distances.push_back(r * D);
        for (const double r : distances)
            for (const double z : {0.0, 0.045, 0.3 * delta, 0.7 * delta, delta})
                for (const double turn : {0.0, 0.6, 1.0}) {
                    if (z > delta) continue;
                    const double x = -r * std::cos(turn * 2.5), y = r * std::sin(turn * 2.5);
                    const double rise = ppr3_near_field_temperature(x, y, z) - 20;
                    if (!(rise > 1e-12)) continue;
                    // Both sum terms as large as the rise at the top face
                    // above the point: where the rise is a small part of
                    // them (at the lower face of a thick plate) K0's
                    // 1e-11 of them counts, as in the series above.
                    const double top = ppr3_near_field_temperature(x, y, 0) - 20;
                    const double err = std::fabs(ppr3_temperature(x, y, z) - 20 - rise);
                    const std::string at = std::string(plate.what) + " at x " + std::to_string(x) + " y " +
                        std::to_string(y) + " z " + std::to_string(z);
                    EXPECT_LE(err, 1e-6 * rise + 1e-11 * top + 1e-14 * 20) << at << ": " << rise;
                    // The record of the largest difference where the top face's
                    // terms leave 1e-7 of the rise.
                    if (1e-11 * top < 1e-7 * rise) worst.see(err / rise, at);
                }
    }
}

// On the line below the source the field is finite: the near-field form
// gives it at every depth, and the source's own floor (the nearest 1e-5 cm
// of the source point) holds only at the source. A plate whose faces lose
// no heat is the point source with its images in both faces (with the
// scheme's own π, 3.14159, in its scale), to 1e-9 of the rise, on the line
// and beside it. The copper plate 10.7 cm thick
// 0.03 cm below the source: 1631.12 °C above the initial temperature, where
// the floor gave the field 0.01 cm off the line, 1547.30 °C (-5.1 %); at the
// fusion line 0.045 cm down 1086.65, where it gave 1060.72.
TEST(ThickPlateField, OnTheLineBelowTheSourceIsThePointSourceWithItsImages)
{
    struct Case {
        const char* what;
        reference::Material metal;
        double lambda, c, rho, v, delta, q;
    };
    const Case cases[] = {
        {"copper 10.7 cm", {3.93, 0.385 * 8.9}, 3.93, 0.385, 8.9, 0.161, 10.7, 1210},
        {"steel 1 cm", {0.3, 0.628 * 7.8}, 0.3, 0.628, 7.8, 0.1, 1, 800},
        {"steel 0.02 cm, fast", {0.3, 0.628 * 7.8}, 0.3, 0.628, 7.8, 5, 0.02, 800},
    };
    for (const Case& c : cases) {
        const Ppr3Data p{.conductivity = c.lambda,
                         .specific_heat = c.c,
                         .density = c.rho,
                         .initial_temperature = 20,
                         .speed = c.v,
                         .thickness = c.delta,
                         .heat_transfer = 0,
                         .layer_resistance = 0,
                         .layer_thickness = 1,
                         .power = c.q};
        install(p);
        for (const double z : {0.03, 0.045, 0.25, 1.0, 5.35, 10.7})
            for (const double r : {0.0, 0.001, 0.005, 0.02}) {
                const double depth = std::min(z, c.delta) * (z > c.delta ? 0.5 : 1.0);
                const double x = -0.6 * r, y = 0.8 * r;
                const double rise = reference::moving_point_source_in_plate(c.metal, c.q, c.delta, c.v, x, y, depth) *
                    (std::numbers::pi / 3.14159);
                EXPECT_NEAR(ppr3_temperature(x, y, depth) - 20, rise, 1e-9 * rise)
                    << c.what << " r " << r << " z " << depth;
            }
        // The source itself stays a finite number.
        EXPECT_TRUE(std::isfinite(ppr3_temperature(0, 0, 0))) << c.what;
    }
    const Ppr3Data copper{.conductivity = 3.93,
                          .specific_heat = 0.385,
                          .density = 8.9,
                          .initial_temperature = 20,
                          .speed = 0.161,
                          .thickness = 10.7,
                          .heat_transfer = 0,
                          .layer_resistance = 0,
                          .layer_thickness = 1,
                          .power = 1210};
    install(copper);
    EXPECT_NEAR(ppr3_temperature(0, 0, 0.03) - 20, 1631.12, 0.01);
    EXPECT_NEAR(ppr3_temperature(0, 0, 0.045) - 20, 1086.65, 0.01);
}

// Beside the source and below it, nearer than a tenth of a millimetre, the
// field is the point's own: the point source with its images in both faces
// (no loss at the faces), to 1e-9 of the rise, from 0.2 µm of the source
// point on. A copper plate 10.67 cm thick at 2 cm/s and 300 W is 2457.81 °C
// 0.005 cm below the source, where a floor of 0.01 cm around the source
// point gave the field 0.01 cm from it, 1233.56 °C (-50 %); on a steel
// plate 20 cm thick at 20 W the fusion line (1445 °C) lies 0.0074 cm below
// the source, where that floor read 1072.41 °C. The source point itself is finite
// and hotter than every place around it.
TEST(ThickPlateField, BesideTheSourceIsThePointSourceWithItsImages)
{
    struct Case {
        const char* what;
        reference::Material metal;
        Ppr3Data data;
    };
    const Case cases[] = {
        {"copper 10.67 cm, 300 W", {3.9, 0.385 * 8.9}, thick_copper_plate},
        {"steel 20 cm, 20 W",
         {0.3, 0.628 * 7.8},
         changed(ppr3_dialog_start,
                 {{&Ppr3Data::thickness, 20}, {&Ppr3Data::heat_transfer, 0}, {&Ppr3Data::power, 20}})},
        {"steel foil 0.02 cm, fast",
         {0.3, 0.628 * 7.8},
         changed(ppr3_dialog_start,
                 {{&Ppr3Data::speed, 5}, {&Ppr3Data::thickness, 0.02}, {&Ppr3Data::heat_transfer, 0}})},
    };
    for (const Case& c : cases) {
        install(c.data);
        const double source = ppr3_temperature(0, 0, 0);
        EXPECT_TRUE(std::isfinite(source)) << c.what;
        // Within the floor's 1e-5 cm the field is the source point's.
        EXPECT_EQ(ppr3_temperature(0, 0, 5e-6), source) << c.what;
        EXPECT_EQ(ppr3_temperature(-3e-6, 4e-6, 0), source) << c.what;
        for (const double distance : {2e-5, 1e-4, 0.001, 0.005, 0.0074, 0.009, 0.0099})
            for (const double turn : {0.0, 0.3, 0.6, 1.0}) {
                // From straight below the source (turn 0) to along the top
                // face ahead of it and behind it (turn 1).
                const double angle = turn * std::numbers::pi / 2;
                const double z = distance * std::cos(angle), r = distance * std::sin(angle);
                for (const double x : {r, -r}) {
                    const double y = std::sqrt(std::max(0.0, r * r - x * x));
                    const double rise = reference::moving_point_source_in_plate(c.metal, c.data.power, c.data.thickness,
                                                                                c.data.speed, x, y, z) *
                        (std::numbers::pi / 3.14159);
                    const double T = ppr3_temperature(x, y, z);
                    EXPECT_NEAR(T - 20, rise, 1e-9 * rise) << c.what << " x " << x << " y " << y << " z " << z;
                    EXPECT_LE(T, source) << c.what << " x " << x << " y " << y << " z " << z;
                }
            }
    }
    install(cases[0].data);
    EXPECT_NEAR(ppr3_temperature(0, 0, 0.005), 2457.81, 0.01);
    EXPECT_NEAR(ppr3_temperature(0, 0, 0.009), 1369.59, 0.01);
    install(cases[1].data);
    EXPECT_NEAR(ppr3_temperature(0, 0, 0.0074), 1445.19, 0.01);
}

// Near the source of a thick plate the lower face's images are left out
// where all they could add is below 1e-14 of the half-space's term. Across
// plates from 3 to 20 cm, slow and fast, the lower face goes from adding
// some 1e-3 of the field to far below 1e-14 of it; at each point, near the
// source and behind it, the field is the point source with its images in
// both faces (faces without loss) or the series with exact roots (some
// loss, and quenched faces, whose images are the most unlike the mirror's),
// as everywhere else.
TEST(ThickPlateField, LeavesOutTheLowerFaceOnlyWhereItAddsBelowTheRounding)
{
    struct Place {
        double x, y, z;
    };
    const Place places[] = {{0, 0, 0.003},   {-0.03, 0.04, 0}, {0.2, 0.3, 0.1}, {-0.5, 0.05, 0.4}, {-1.5, 0, 0.2},
                            {0.5, 1.2, 0.9}, {-2, 1, 2},       {-10, 0.2, 0},   {-40, 0.5, 1}};
    for (const double delta : {3.0, 5.0, 8.0, 12.0, 20.0})
        for (const double v : {0.1, 0.5})
            for (const double alpha : {0.0, 0.003, 100.0}) {
                const Ppr3Data p =
                    changed(ppr3_dialog_start,
                            {{&Ppr3Data::speed, v}, {&Ppr3Data::thickness, delta}, {&Ppr3Data::heat_transfer, alpha}});
                install(p);
                for (const Place& at : places) {
                    const double r = std::hypot(at.x, at.y);
                    const std::string where = "delta " + std::to_string(delta) + " v " + std::to_string(v) + " alpha " +
                        std::to_string(alpha) + " at " + std::to_string(at.x) + " " + std::to_string(at.y) + " " +
                        std::to_string(at.z);
                    const double T = ppr3_temperature(at.x, at.y, at.z);
                    if (alpha == 0) {
                        const double rise = reference::moving_point_source_in_plate({0.3, 0.628 * 7.8}, 800, delta, v,
                                                                                    at.x, at.y, at.z) *
                            (std::numbers::pi / 3.14159);
                        EXPECT_NEAR(T - 20, rise, 1e-9 * rise + 1e-14 * 20) << where;
                    } else if (r >= 0.05) {
                        double magnitude = 0;
                        const double rise =
                            slow::scheme3_series(p, at.x, at.y, at.z, slow::Roots::exact, 1e-15, 1000000, &magnitude) -
                            20;
                        EXPECT_NEAR(T - 20, rise, 1e-9 * rise + 1e-10 * magnitude + 1e-14 * 20) << where;
                    }
                }
            }
}

// The lower face's share of the pulse's spread through the thickness: its
// images give it at short times, the modes at long ones. Across the time the
// field switches at, both agree to 1e-9 of the half-space's spread there.
TEST(ThickPlateField, FaceImagesHandOverToModesWhereBothAgree)
{
    for (const Plate& plate : {plates[0], plates[1], plates[4], plates[5], plates[6]}) {
        install(plate.values);
        const double delta = plate.values.thickness;
        const double D = stretched_thickness(plate.values);
        const double switch_time = ppr3_face_share(0, 1).switch_time;
        for (double t = 0.7 * switch_time; t <= 1.4 * switch_time; t *= 1.05)
            for (double z : {0.0, 0.3 * delta, 0.9 * delta, delta}) {
                const Ppr3FaceShare share = ppr3_face_share(z, t);
                const double spread = D / std::sqrt(4 * std::numbers::pi * t * D * D);
                EXPECT_NEAR(share.by_images, share.by_modes, 1e-9 * spread) << plate.what << " t " << t << " z " << z;
            }
    }
}

// The roots were once found to a Newton step of 1e-3, which put the high
// modes' phases off by tenths: below the source the field was off by up to
// several per cent. Now to the last bits.
TEST(ThickPlateField, RootsSolveTheCharacteristicEquationToTheLastBits)
{
    for (double Bi : {0.0045, 0.2, 1.0, 100.0, 10000.0})
        for (int n : {1, 2, 3, 10, 100, 1000, 10000}) {
            const double mu = ppr3_eigenvalue(Bi, n);
            EXPECT_GE(mu, (n - 1) * std::numbers::pi) << Bi << " " << n;
            EXPECT_LE(mu, (n - 0.5) * std::numbers::pi) << Bi << " " << n;
            // μ·sin μ - Bi·cos μ changes sign within a few ulps of the root.
            const double below = std::nextafter(std::nextafter(mu, 0.0), 0.0) * (1 - 4e-16);
            const double above = std::nextafter(std::nextafter(mu, 1e9), 1e9) * (1 + 4e-16);
            const auto F = [Bi](double m) { return m * std::sin(m) - Bi * std::cos(m); };
            EXPECT_LE(F(below) * F(above), 0) << Bi << " " << n;
        }
}

}   // namespace

// ---------------------------------------------------------------------------
// Schemes 7 and 8: the newest sweeps one by one, the older ones as their
// smooth mean.

namespace {

struct Oscillation {
    const char* what;
    double A, v_y;
};

// From the dialogs' start width down to a thousandth of a millimetre, and
// the cross speed up to its high end; at the start values otherwise.
const Oscillation oscillations[] = {
    {"start", 4.6, 7},
    {"1 cm", 1, 7},
    {"3 mm", 0.3, 7},
    {"1 mm", 0.1, 7},
    {"0.01 mm", 0.001, 7},
    {"1 µm, 1000 cm/s", 0.0001, 1000},
    {"3 mm, 2000 cm/s", 0.3, 2000},
    {"4.6 cm, 2000 cm/s", 4.6, 2000},
};

// The weld as it is t after its start (no lead of settled weld before it),
// whose every sweep one by one the slow sum can take.
void install_oscillation(int scheme, const Oscillation& o, double x)
{
    const PointRecord record{.y = 1, .x = x, .t1 = 60, .t2 = 75};
    if (scheme == 7) {
        const Ppr10Data p =
            changed(ppr10_dialog_start, {{&Ppr10Data::amplitude, o.A}, {&Ppr10Data::cross_speed, o.v_y}});
        ppr10_set_data(p);
        ppr10_set_oscillation_point(record);
        scheme_state.ppr10.derived.lead = 0;
    } else {
        const Ppr11Data p =
            changed(ppr11_dialog_start, {{&Ppr11Data::amplitude, o.A}, {&Ppr11Data::cross_speed, o.v_y}});
        ppr11_set_data(p);
        ppr11_set_oscillation_point(record);
        scheme_state.ppr11.derived.lead = 0;
    }
}

double oscillating_temperature(int scheme, double t, double y, double z)
{
    return scheme == 7 ? ppr10_temperature(t, y, z) : ppr11_temperature(t, y, z);
}

slow::OscillatingScheme oscillating_state(int scheme)
{
    return scheme == 7 ? slow::scheme7_state() : slow::scheme8_state();
}

}   // namespace

// Against every sweep summed one by one (each by Simpson's sums, as the sum
// over sweeps always took them). A stop where the rest of the sweeps was
// judged below 1e-4 of the sum left out up to 9e-5 of the rise; every sweep
// now counts.
TEST(OscillatingSweeps, EqualEverySweepSummedAtTheEndsOfTheRanges)
{
    Worst worst{"schemes 7 and 8 against every sweep", 0, {}};
    for (int scheme : {7, 8})
        for (const Oscillation& o : oscillations) {
            // The slow sum takes a second for half a million sweeps: the
            // narrowest oscillations are observed soon after the start (1e7
            // sweeps a second of 1 µm at 1000 cm/s, 7000 of 0.01 mm at 7),
            // and the wide fast one, whose sweeps need many Simpson passes.
            const double t = o.A < 0.001 ? 0.06 : o.A < 0.01 ? 0.6 : o.v_y > 1000 && o.A > 1 ? 6 : 63;
            install_oscillation(scheme, o, 0);
            for (const double y : {0.0, 1.0})
                for (const double z : {0.0, 1.0}) {
                    const double rise =
                        slow::oscillating_sweeps(oscillating_state(scheme), t, y, z, slow::Sweeps::to_the_end) - 20;
                    const double err = std::fabs(oscillating_temperature(scheme, t, y, z) - 20 - rise);
                    const std::string at = "scheme " + std::to_string(scheme) + " " + o.what + " y " +
                        std::to_string(y) + " z " + std::to_string(z);
                    EXPECT_LE(err, 1e-6 * rise + 1e-14 * 20) << at << ": " << rise;
                    worst.see(err / rise, at);
                }
        }
}

// Below 80 sweeps every sweep is summed one by one; from there on the
// older ones as their mean. Walking the time across the switch, with the
// source passing the point there, the field agrees with every sweep summed
// to 1e-9 of the rise.
TEST(OscillatingSweeps, OlderSweepsHandOverToTheirMeanWhereBothAgree)
{
    const Oscillation o{"1 cm", 1, 7};
    const double t_s = o.A / o.v_y, dx = 0.28 * t_s;
    for (int scheme : {7, 8}) {
        install_oscillation(scheme, o, -20 * dx);
        for (double sweeps = 76; sweeps <= 84; sweeps += 0.5) {
            const double t = sweeps * t_s;
            const double rise =
                slow::oscillating_sweeps(oscillating_state(scheme), t, 0.3, 0, slow::Sweeps::to_the_end) - 20;
            EXPECT_NEAR(oscillating_temperature(scheme, t, 0.3, 0) - 20, rise, 1e-9 * rise)
                << "scheme " << scheme << " after " << sweeps << " sweeps";
        }
    }
}

// ---------------------------------------------------------------------------
// Schemes 7 and 8: the fast sum (only the sweeps whose heat reaches the
// point, the older pairs in panels that follow the span of their heat in
// ln(age)) against the sum of every sweep in panels of half a unit.

namespace {

void set_rule(int scheme, SweepSumRule rule)
{
    if (scheme == 7)
        scheme_state.ppr10.rule = rule;
    else
        scheme_state.ppr11.rule = rule;
}

// The dialogs' start values with one value changed (a member of scheme 7's
// record; scheme 8's has no thickness), or none.
struct Change {
    const char* what;
    double Ppr10Data::*member;   // null for none
    double value;
};

Ppr10Data values_with(const Change& c)
{
    Ppr10Data p{.conductivity = 0.3,
                .specific_heat = 0.628,
                .density = 7.8,
                .initial_temperature = 20,
                .speed = 0.28,
                .thickness = 5,
                .heat_transfer = 0.0003,
                .amplitude = 4.6,
                .cross_speed = 7,
                .power = 4500};
    if (c.member != nullptr) p.*c.member = c.value;
    return p;
}

// Scheme 7's data and the point handed to scheme 7, or to scheme 8 without
// the thickness.
void install_change(int scheme, const Ppr10Data& p, const PointRecord& record)
{
    if (scheme == 7) {
        ppr10_set_data(p);
        ppr10_set_oscillation_point(record);
    } else {
        ppr11_set_data({.conductivity = p.conductivity,
                        .specific_heat = p.specific_heat,
                        .density = p.density,
                        .initial_temperature = p.initial_temperature,
                        .speed = p.speed,
                        .heat_transfer = p.heat_transfer,
                        .amplitude = p.amplitude,
                        .cross_speed = p.cross_speed,
                        .power = p.power});
        ppr11_set_oscillation_point(record);
    }
}

// The thermal cycle's samples at the record's times, by the given rule.
std::vector<double> cycle_by(int scheme, SweepSumRule rule, const PointRecord& record)
{
    set_rule(scheme, rule);
    std::vector<double> T;
    for (int i = 0; i <= 50; ++i) {
        const double t = record.t1 + (record.t2 - record.t1) * i / 50;
        T.push_back(scheme == 7 ? ppr10_temperature(t, record.y, record.z) : ppr11_temperature(t, record.y, record.z));
    }
    set_rule(scheme, SweepSumRule::fast);
    return T;
}

}   // namespace

// At the start data, at both ends of every range of the data dialogs, from
// a 3 mm weave to 1 µm and at cross speeds of 0.001 and 2000 cm/s, with the
// dialog's point (y = 1 cm, 60 to 75 s), the two rules agree within 1e-6 of
// the cycle's rise at every sample (3e-10 at most as measured).
TEST(OscillatingSweeps, FastSumMeetsEverySweepOverTheCycle)
{
    const Change changes[] = {
        {"start", nullptr, 0},
        {"λ 0.0001", &Ppr10Data::conductivity, 0.0001},
        {"λ 100", &Ppr10Data::conductivity, 100},
        {"c 0.01", &Ppr10Data::specific_heat, 0.01},
        {"c 100", &Ppr10Data::specific_heat, 100},
        {"ρ 0.01", &Ppr10Data::density, 0.01},
        {"ρ 100", &Ppr10Data::density, 100},
        {"Vx 0.001", &Ppr10Data::speed, 0.001},
        {"Vx 500", &Ppr10Data::speed, 500},
        {"δ 0.0001", &Ppr10Data::thickness, 0.0001},
        {"δ 10000", &Ppr10Data::thickness, 10000},
        {"α 0", &Ppr10Data::heat_transfer, 0},
        {"α 100", &Ppr10Data::heat_transfer, 100},
        {"A 3 mm", &Ppr10Data::amplitude, 0.3},
        {"A 1 mm", &Ppr10Data::amplitude, 0.1},
        {"A 0.1 mm", &Ppr10Data::amplitude, 0.01},
        {"A 10 µm", &Ppr10Data::amplitude, 0.001},
        {"A 1 µm", &Ppr10Data::amplitude, 0.0001},
        {"A 100 m", &Ppr10Data::amplitude, 10000},
        {"Vy 0.001", &Ppr10Data::cross_speed, 0.001},
        {"Vy 2000", &Ppr10Data::cross_speed, 2000},
        {"q 1 MW", &Ppr10Data::power, 1e6},
    };
    Worst worst{"schemes 7 and 8, fast against every sweep", 0, {}};
    const PointRecord record{.y = 1, .z = 0, .x = 0, .t1 = 60, .t2 = 75};
    for (const int scheme : {7, 8})
        for (const Change& c : changes) {
            if (scheme == 8 && c.member == &Ppr10Data::thickness) continue;
            const Ppr10Data v = values_with(c);
            install_change(scheme, v, record);
            const std::vector<double> every = cycle_by(scheme, SweepSumRule::every_sweep, record);
            const std::vector<double> fast = cycle_by(scheme, SweepSumRule::fast, record);
            const double T0 = v.initial_temperature;
            const double rise = *std::max_element(every.begin(), every.end()) - T0;
            const std::string at = "scheme " + std::to_string(scheme) + " " + c.what;
            for (std::size_t i = 0; i < every.size(); ++i) {
                EXPECT_NEAR(fast[i], every[i], 1e-6 * rise) << at << " sample " << i;
                if (rise > 0) worst.see(std::fabs(fast[i] - every[i]) / rise, at);
            }
        }
}

// Where the heat of the older sweeps passes a point within a narrow span of
// their age (about √(2a/vR) of ln(age)), the fast sum follows it and meets
// every sweep summed one by one within 1e-6 of the rise. 8.2 m behind a weld
// at 0.28 cm/s every sweep's panels of half a unit smeared it (2.7 % of the
// rise too hot on the plate, 2.8 % on the body, at 3000 s); at a diffusivity
// of 5e-5 cm²/s the heat passes within a pair of sweeps, which the integral
// over the pairs spread over others (18538 °C where the field is 5844 °C).
TEST(OscillatingSweeps, FastSumFollowsANarrowPassageOfHeat)
{
    struct Case {
        Change change;
        PointRecord record;
        double times[3];
    };
    const Case cases[] = {
        {{"8.2 m behind", nullptr, 0}, {.y = 1, .z = 0, .x = 0, .t1 = 3000, .t2 = 3100}, {3000, 3050, 3100}},
        {{"a 5e-5 cm²/s", &Ppr10Data::conductivity, 0.00024},
         {.y = -0.25, .z = 0, .x = -9, .t1 = 0, .t2 = 720},
         {100, 300, 500}},
    };
    for (const Case& c : cases)
        for (const int scheme : {7, 8}) {
            install_change(scheme, values_with(c.change), c.record);
            for (const double t : c.times) {
                const double y = c.record.y, z = c.record.z;
                const double rise =
                    slow::oscillating_sweeps(oscillating_state(scheme), t, y, z, slow::Sweeps::to_the_end) - 20;
                ASSERT_GT(rise, 1) << c.change.what;
                EXPECT_NEAR(oscillating_temperature(scheme, t, y, z) - 20, rise, 1e-6 * rise)
                    << "scheme " << scheme << " " << c.change.what << " at " << t;
            }
        }
}

// ---------------------------------------------------------------------------
// Scheme 5: the later windows of the wavenumber integral by 6 nodes where
// their exponent turns little, against every window by its 12.

namespace {

struct JointCase {
    const char* what;
    Ppr5Data values;
};

Ppr5Data joint_with(double Ppr5Data::*member, double value)
{
    Ppr5Data p = ppr5_dialog_start;
    if (member != nullptr) p.*member = value;
    return p;
}

// The dialog's start data with both conductivities set.
Ppr5Data joint_of_conductivities(double lambda1, double lambda2)
{
    Ppr5Data p = ppr5_dialog_start;
    p.conductivity_1 = lambda1;
    p.conductivity_2 = lambda2;
    return p;
}

// The two rules' largest difference over the points, in parts of each
// point's rise, and where it lies.
struct RulesApart {
    double share = 0;
    double x = 0, y = 0;
};

RulesApart compare_window_rules(const Ppr5Data& p, const std::vector<double>& xs, const std::vector<double>& ys)
{
    ppr5_set_data(p);
    ppr5_prepare();
    RulesApart worst;
    for (const double x : xs)
        for (const double y : ys) {
            scheme_state.ppr5.full_rules = true;
            const double full = ppr5_temperature(x, y, 0) - p.initial_temperature;
            scheme_state.ppr5.full_rules = false;
            const double fast = ppr5_temperature(x, y, 0) - p.initial_temperature;
            // Where the heat has not arrived both are the initial temperature.
            const double share = fast == full ? 0 : std::fabs(fast - full) / std::fabs(full);
            if (!(share <= worst.share)) worst = {share, x, y};
        }
    return worst;
}

}   // namespace

// At the start data and both ends of every material range, the speed's and
// the thicknesses' and the face loss's, at points from 1e-4 cm of the
// source to 60 cm behind it and 10 cm ahead and aside on both plates (the
// far ones lie on the steepest-descent path, where nothing changes), the
// coarse rule stays within 1e-6 of the rise of every window in full.
TEST(JointWavenumberSum, CoarseWindowsMeetTheFullRule)
{
    const JointCase cases[] = {
        {"start", joint_with(nullptr, 0)},
        {"λ1 0.0001", joint_with(&Ppr5Data::conductivity_1, 0.0001)},
        {"λ1 100", joint_with(&Ppr5Data::conductivity_1, 100)},
        {"λ2 0.0001", joint_with(&Ppr5Data::conductivity_2, 0.0001)},
        {"λ2 100", joint_with(&Ppr5Data::conductivity_2, 100)},
        {"λ1 0.0001 beside λ2 100", joint_of_conductivities(0.0001, 100)},
        {"λ1 100 beside λ2 0.0001", joint_of_conductivities(100, 0.0001)},
        {"c1 0.01", joint_with(&Ppr5Data::specific_heat_1, 0.01)},
        {"c1 100", joint_with(&Ppr5Data::specific_heat_1, 100)},
        {"c2 0.01", joint_with(&Ppr5Data::specific_heat_2, 0.01)},
        {"c2 100", joint_with(&Ppr5Data::specific_heat_2, 100)},
        {"γ1 0.01", joint_with(&Ppr5Data::density_1, 0.01)},
        {"γ1 100", joint_with(&Ppr5Data::density_1, 100)},
        {"γ2 0.01", joint_with(&Ppr5Data::density_2, 0.01)},
        {"γ2 100", joint_with(&Ppr5Data::density_2, 100)},
        {"v 0.001", joint_with(&Ppr5Data::speed, 0.001)},
        {"v 500", joint_with(&Ppr5Data::speed, 500)},
        {"δ1 0.0001", joint_with(&Ppr5Data::thickness_1, 0.0001)},
        {"δ1 10000", joint_with(&Ppr5Data::thickness_1, 10000)},
        {"δ2 0.0001", joint_with(&Ppr5Data::thickness_2, 0.0001)},
        {"δ2 10000", joint_with(&Ppr5Data::thickness_2, 10000)},
        {"α 100", joint_with(&Ppr5Data::heat_transfer, 100)},
        {"α 0.003", joint_with(&Ppr5Data::heat_transfer, 0.003)},
    };
    const std::vector<double> xs = {-60, -20, -5, -1, -0.2, -0.03, -0.001, -1e-4, 0, 1e-4, 0.01, 0.3, 2, 10};
    const std::vector<double> ys = {-10, -2, -0.4, -0.05, -0.002, -1e-4, 0, 1e-4, 0.003, 0.07, 0.5, 3, 10};
    Worst largest{"scheme 5, coarse windows", 0, {}};
    for (const JointCase& c : cases) {
        const RulesApart apart = compare_window_rules(c.values, xs, ys);
        const std::string where =
            std::string(c.what) + ", x = " + std::to_string(apart.x) + ", y = " + std::to_string(apart.y);
        EXPECT_LE(apart.share, 1e-6) << where;
        largest.see(apart.share, where);
    }
}
