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

#include "changed_record.h"
#include "heatsource.h"
#include "scheme5_joints.h"
#include "scheme_start_records.h"

namespace {

struct Plates {
    const char* name;
    Ppr5Data values;
};

// One metal on both sides: titanium (slow diffusivity, a = 0.043 cm²/s),
// a thin steel sheet, and steel losing heat at its faces.
const Plates equal_plates[] = {
    {"titanium 0.33 cm, 92.7 kW at 0.25 cm/s", titanium_plates},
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
     steel_beside_copper,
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

// Plates far apart in diffusivity. Where plate 2 carries heat a million
// times faster than plate 1 (conductivities 1e-4 and 100, the ends the
// dialog takes), or 3400 or 800 times as well, the field lives on
// wavenumbers of the order of a1/a2, far below the scale of plate 1; a sum
// that took them on a node or two read 2 to 8 % off beside x = 0, up and
// down from one point to the next. Values from
// scheme5_wavenumber_reference.py; the plates' other data are the dialog's
// start values where the name says so.
Ppr5Data dialog_start_with(double lambda1, double lambda2, double alpha)
{
    Ppr5Data p = ppr5_dialog_start;
    p.conductivity_1 = lambda1;
    p.conductivity_2 = lambda2;
    p.heat_transfer = alpha;
    return p;
}

// Steel to copper with plate 1 ten times the poorer conductor.
constexpr Ppr5Data conductivities_3400_times_apart = changed(steel_to_copper, {{&Ppr5Data::conductivity_1, 0.001}});

const Joint unlike_joints[] = {
    {"the dialog's ends: λ1 0.0001, λ2 100",
     dialog_start_with(0.0001, 100, 0),
     {{0.1, 10, 25.67462364711468673},
      {0.01, 10, 25.675351636544625065},
      {0, 10, 25.675426167158209238},
      {-0.01, 10, 25.675499426099299061},
      {0, 1, 28.606688147627750571},
      {0, 0.05, 32.420900387783176965}}},
    {"the dialog's ends losing heat: λ1 0.0001, λ2 100, α 0.002",
     dialog_start_with(0.0001, 100, 0.002),
     {{0.1, 10, 24.053282371128202966},
      {0, 10, 24.053873545218552053},
      {-1, 10, 24.052838141269943908},
      {0.01, 3, 25.584035022820106219},
      {-0.01, 3, 25.584180590971587927},
      {0, -3, 20.00000000009817038}}},
    {"conductivities 3400 times apart",
     conductivities_3400_times_apart,
     {{0.1, 10, 75.54236571290196428},
      {0.01, 10, 76.240784577545882886},
      {0, 10, 76.318231906984865402},
      {-0.01, 10, 76.395647340153792341},
      {-1, 10, 83.860679058379730432},
      {0, 3, 251.02852238108417911},
      {-0.01, 3, 251.28409169861562856}}},
    {"conductivities 800 times apart",
     {.conductivity_1 = 0.005,
      .conductivity_2 = 4,
      .specific_heat_1 = 0.5,
      .specific_heat_2 = 0.385,
      .density_1 = 7.8,
      .density_2 = 8.9,
      .initial_temperature = 0,
      .speed = 0.2,
      .thickness_1 = 1,
      .thickness_2 = 1,
      .heat_transfer = 0,
      .power = 2000},
     {{0.1, 10, 78.468754440657934265},
      {0.01, 10, 79.09039822733302407},
      {0, 10, 79.159259439629242766},
      {-0.01, 10, 79.22807779316655318},
      {-1, 10, 85.794774671980566294},
      {0.1, 3, 230.48712732797663082}}},
};

TEST_F(Scheme5FarField, VeryUnlikePlatesBesideTheSource)
{
    for (const Joint& joint : unlike_joints) {
        SCOPED_TRACE(joint.name);
        use(joint.values);
        const double T0 = joint.values.initial_temperature;
        for (const JointPoint& p : joint.points)
            EXPECT_NEAR(current_model.temperature(p.x, p.y, 0), p.T, 1e-6 * (p.T - T0)) << "x " << p.x << " y " << p.y;
    }
}

// The first window's part next to zero reaches up to the nearest branch
// point of the two plates' roots: here plate 2's, m = a1/a2 = 0.26, just
// above the part's largest reach (u = 0.25), and with face loss plate 1's,
// γ1 = 0.26, near the source where the wavenumber sum holds the field.
// Within the windows' own tolerance of the reference (a sum that took the
// part 100 times shorter reads the same to the last digit printed).
const Joint joints_at_the_branch_point[] = {
    {"plate 2's branch point at u = 0.26",
     {.conductivity_1 = 0.3,
      .conductivity_2 = 0.385,
      .specific_heat_1 = 0.5,
      .specific_heat_2 = 0.5,
      .density_1 = 7.8,
      .density_2 = 2.6,
      .initial_temperature = 0,
      .speed = 0.2,
      .thickness_1 = 1,
      .thickness_2 = 1,
      .heat_transfer = 0,
      .power = 1000},
     {{0, 0.1, 1312.0823706719898953},
      {0, -0.1, 1254.4191691501131087},
      {0.05, 0.5, 630.47704847077052793},
      {-0.05, -0.5, 498.57013177797403862},
      {0, 2, 210.66444514540451498}}},
    {"plate 1's branch point at u = 0.26 by face loss",
     {.conductivity_1 = 0.3,
      .conductivity_2 = 0.385,
      .specific_heat_1 = 0.5,
      .specific_heat_2 = 0.5,
      .density_1 = 7.8,
      .density_2 = 2.6,
      .initial_temperature = 0,
      .speed = 0.2,
      .thickness_1 = 1,
      .thickness_2 = 1,
      .heat_transfer = 0.335,
      .power = 1000},
     {{0, 0.1, 928.91476430788824366},
      {0, -0.1, 897.74398059191529309},
      {0.05, -0.2, 544.07558751273238649},
      {-0.5, 0.3, 309.0533958387120611}}},
};

TEST_F(Scheme5FarField, PartNextToZeroReachesTheNearestBranchPoint)
{
    for (const Joint& joint : joints_at_the_branch_point) {
        SCOPED_TRACE(joint.name);
        use(joint.values);
        for (const JointPoint& p : joint.points)
            EXPECT_NEAR(current_model.temperature(p.x, p.y, 0), p.T, 1e-4 * p.T) << "x " << p.x << " y " << p.y;
    }
}

// Along x at y = 10 the field of the dialog's ends bends by about 0.013
// °C/cm² (the references above and 25.67757 °C at x = -0.6): a step of
// 0.01 cm changes it by 7e-5 °C and bends it by 1.3e-6 °C. Every second
// difference stays within ten times that, where the sum that missed the
// small wavenumbers jumped by 0.7 °C between neighbours.
TEST_F(Scheme5FarField, VeryUnlikePlatesAreSmoothAlongTheWeld)
{
    use(dialog_start_with(0.0001, 100, 0));
    constexpr double h = 0.01;
    std::vector<double> T;
    for (int i = -10; i <= 10; ++i) T.push_back(current_model.temperature(i * h, 10, 0));
    for (std::size_t i = 1; i + 1 < T.size(); ++i) {
        EXPECT_LE(std::fabs(T[i] - T[i - 1]), 1e-4) << "x " << (static_cast<double>(i) - 10) * h;
        EXPECT_LE(std::fabs(T[i - 1] - 2 * T[i] + T[i + 1]), 1.3e-5) << "x " << (static_cast<double>(i) - 10) * h;
    }
}

// The top along the weld 10 cm aside on the dialog's ends: a single, flat
// one (it bends by 0.013 °C/cm²), 25.6775751255 °C at x = -0.5824 cm by the
// reference's golden-section search; where the field jumped between
// neighbours the search took a jump for a top (25.88 °C at x = 0.1).
TEST_F(Scheme5FarField, VeryUnlikePlatesHaveTheTopOfTheirOwnField)
{
    use(dialog_start_with(0.0001, 100, 0));
    const Peak top = find_peak(10, 0);
    ASSERT_FALSE(top.beyond_search);
    EXPECT_NEAR(top.T, 25.6775751255, 1e-3);
    // Within 0.001 °C of a top that bends so little lies anywhere within
    // 0.4 cm of it.
    EXPECT_NEAR(top.x, -0.5824, 0.4);
    const Peak scanned = find_peak_scanning_whole_length(10, 0);
    EXPECT_NEAR(scanned.T, 25.6775751255, 1e-3);
}

// Near the weld on the joint of conductivities 3400 times apart, 0.05 cm
// into the faster plate: the top, 1002.6192 °C at x = -0.00144 cm, and the
// rear crossings of 800 and 500 °C, at x = -0.1501432 and -0.9611800 cm
// (the reference reads 799.99983 and 500.00012 °C at -0.150143 and
// -0.961180, where the field falls by 1050 and 158 °C/cm): 4.05519 s from
// 800 to 500 °C, 73.979 °C/s. The top read 1005.8 °C where the small
// wavenumbers were missed.
TEST_F(Scheme5FarField, VeryUnlikePlatesCoolAsTheirOwnField)
{
    use(conductivities_3400_times_apart);
    const Peak top = find_peak(0.05, 0);
    EXPECT_NEAR(top.T, 1002.6192, 2e-3);
    const CoolingRate cooling = cooling_rate_at_point(0.05, 0, 800, 500);
    ASSERT_TRUE(cooling.reached());
    EXPECT_NEAR(cooling.time, 4.05519, 1e-3 * 4.05519);
    EXPECT_NEAR(cooling.rate, 73.979, 1e-3 * 73.979);
}

}   // namespace
