// Scheme 5 far from the source, 10 to 70 cm aside: where the heat has
// arrived the field is right to 1e-3 of its rise, and where it has not the
// temperature is exactly the initial one. Two plates of one metal and
// thickness are one plate: the line source's closed form,
//     T - T0 = q/(2πλδ)·e^{-vx/2a}·K0(c·v·r/a),  c = √(1/4 + 2αa/(δ·c·ρ·v²)),
// with the scheme's own π (3.141592) in q/(2πλδ). Dissimilar plates are
// held against the wavenumber integral itself, summed along the real axis
// at 60 digits (scheme5_wavenumber_reference.py beside this file).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "heatsource.h"

namespace {

struct Plates {
    const char* name;
    Ppr5Data values;
};

// One metal on both sides: titanium (slow diffusivity, a = 0.043 cm²/s),
// a thin steel sheet, and steel losing heat at its faces.
const Plates equal_plates[] = {
    {"titanium 0.33 cm, 92.7 kW at 0.25 cm/s",
     {.conductivity_1 = 0.1,
      .conductivity_2 = 0.1,
      .specific_heat_1 = 0.52,
      .specific_heat_2 = 0.52,
      .density_1 = 4.5,
      .density_2 = 4.5,
      .initial_temperature = 20,
      .speed = 0.25,
      .thickness_1 = 0.33,
      .thickness_2 = 0.33,
      .heat_transfer = 0,
      .power = 92700}},
    {"steel 0.17 cm, 12 kW at 0.118 cm/s",
     {.conductivity_1 = 0.4,
      .conductivity_2 = 0.4,
      .specific_heat_1 = 0.5,
      .specific_heat_2 = 0.5,
      .density_1 = 7.8,
      .density_2 = 7.8,
      .initial_temperature = 20,
      .speed = 0.118,
      .thickness_1 = 0.17,
      .thickness_2 = 0.17,
      .heat_transfer = 0,
      .power = 12000}},
    {"steel 0.2 cm losing heat, 3 kW at 0.1 cm/s",
     {.conductivity_1 = 0.4,
      .conductivity_2 = 0.4,
      .specific_heat_1 = 0.5,
      .specific_heat_2 = 0.5,
      .density_1 = 7.8,
      .density_2 = 7.8,
      .initial_temperature = 20,
      .speed = 0.1,
      .thickness_1 = 0.2,
      .thickness_2 = 0.2,
      .heat_transfer = 0.003,
      .power = 3000}},
};

double line_source(const Ppr5Data& p, double x, double y)
{
    const double lambda = p.conductivity_1, c = p.specific_heat_1, rho = p.density_1, T0 = p.initial_temperature;
    const double v = p.speed, delta = p.thickness_1, alpha = p.heat_transfer, q = p.power;
    const double a = lambda / (c * rho);
    const double k = std::sqrt(0.25 + 2 * alpha * a / (delta * c * rho * v * v));
    const double w = k * v * std::hypot(x, y) / a;
    // e^{-vx/2a}·K0(w) as e^{-vx/2a - w}·(e^w·K0(w)), whose factors apart
    // would overflow and underflow far behind the source.
    return T0 + q / (2 * 3.141592 * lambda * delta) * std::exp(-v * x / (2 * a) - w) * bessel_k0_scaled(w);
}

class Scheme5FarField : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(install_scheme_operations(5)); }
    void TearDown() override { current_model = {}; }

    static void use(const Ppr5Data& values)
    {
        current_model.set_data(values);
        current_model.prepare();
    }
};

TEST_F(Scheme5FarField, EqualPlatesAreTheLineSource)
{
    int exact = 0;
    for (const Plates& plates : equal_plates) {
        SCOPED_TRACE(plates.name);
        use(plates.values);
        const double T0 = plates.values.initial_temperature;
        for (double y : {10.0, -10.0, 20.0, 40.0, -40.0, 67.5, 70.0}) {
            for (double x : {100.0, 20.0, 5.0, 0.0, -5.0, -50.0, -200.0, -1000.0, -4000.0, -8000.0}) {
                const double expected = line_source(plates.values, x, y);
                const double T = current_model.temperature(x, y, 0);
                if (expected - T0 < 0.5 * std::numeric_limits<double>::epsilon() * T0) {
                    // No heat has arrived: not a trace of a degree, nor below.
                    EXPECT_EQ(T, T0) << "x " << x << " y " << y;
                    ++exact;
                } else {
                    EXPECT_NEAR(T, expected, 1e-3 * (expected - T0)) << "x " << x << " y " << y;
                }
            }
        }
    }
    // Ahead of the source and aside of it near x = 0, where the sum along the
    // real axis read up to 13 °C above (and below) the initial temperature.
    EXPECT_GT(exact, 40);
}

struct JointPoint {
    double x, y, T;   // cm, cm, °C (T0 = 0)
};

struct Joint {
    const char* name;
    Ppr5Data values;
    std::vector<JointPoint> points;
};

// Steel beside copper twice as thick: heat runs ahead through the copper and
// reaches the steel 70 cm aside before it could through the steel (1.4e-21
// °C, along the copper's cut). Steel beside thinner aluminium, both losing
// heat at their faces.
const Joint joints[] = {
    {"steel beside copper twice as thick",
     {.conductivity_1 = 0.3,
      .conductivity_2 = 3.9,
      .specific_heat_1 = 0.628,
      .specific_heat_2 = 0.385,
      .density_1 = 7.8,
      .density_2 = 8.9,
      .initial_temperature = 0,
      .speed = 0.2,
      .thickness_1 = 0.5,
      .thickness_2 = 1.0,
      .heat_transfer = 0.0,
      .power = 4000},
     {{0, -70, 1.4409456826377585987e-21},
      {0, -20, 4.4193191530829308937e-05},
      {0, 20, 41.709564618960113266},
      {3, 40, 3.9124037967171639545},
      {-20, 10, 193.75967678396087578},
      {-30, -10, 17.126487819664829472},
      {-100, 40, 57.223943930114045616}}},
    {"steel beside thinner aluminium, losing heat",
     {.conductivity_1 = 0.3,
      .conductivity_2 = 2.2,
      .specific_heat_1 = 0.628,
      .specific_heat_2 = 0.9,
      .density_1 = 7.8,
      .density_2 = 2.7,
      .initial_temperature = 0,
      .speed = 0.3,
      .thickness_1 = 0.6,
      .thickness_2 = 0.3,
      .heat_transfer = 0.002,
      .power = 2500},
     {{0, 20, 8.6478187172205682606},
      {0, -20, 2.5025811701869694481e-10},
      {5, 15, 8.2889648417348966624},
      {-10, 10, 180.13371520420048245},
      {0, 70, 0.00049091632324731172457}}},
};

TEST_F(Scheme5FarField, DissimilarPlatesAreTheWavenumberIntegral)
{
    for (const Joint& joint : joints) {
        SCOPED_TRACE(joint.name);
        use(joint.values);
        for (const JointPoint& p : joint.points) {
            const double T = current_model.temperature(p.x, p.y, 0);
            EXPECT_GT(T, 0) << "x " << p.x << " y " << p.y;
            EXPECT_NEAR(T, p.T, 1e-3 * p.T) << "x " << p.x << " y " << p.y;
        }
    }
}

}   // namespace
