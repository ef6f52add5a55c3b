// Scheme 5 on dissimilar plates (unequal conductivities, capacities and
// thicknesses, with and without face loss) against a finite-volume solution
// of the same quasi-stationary field computed apart: the numbers below come
// from scheme5_finite_volume.py beside this file (two grids, 0.05 and
// 0.025 cm over the points, and Richardson's extrapolation; it holds the
// equal plates' closed form to 6e-5). The script's grid error is below 5e-4
// at every point; the scheme reaches 4.9e-4 against it (steel beside
// copper, where the script's far boundaries weigh most), 2e-3 allowed.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "heatsource.h"
#include "scheme5_joints.h"

namespace {

struct Joint {
    const char* name;
    Ppr5Data values;
    std::vector<std::array<double, 3>> points;   // x, y, T (°C, T0 = 0)
};

const Joint joints[] = {
    {"SteelBesideCopperTwiceAsThick",
     steel_beside_copper,
     {{-1.0, 0.15, 805.1609},
      {-1.0, -0.15, 796.5662},
      {-0.5, 0.3, 941.2344},
      {-0.5, -0.3, 877.3488},
      {-2.0, 0.6, 628.6431},
      {-2.0, -0.6, 571.8969},
      {0.3, 0.3, 956.6126},
      {0.3, -0.3, 735.0118}}},
    {"SteelBesideThinnerAluminiumLosingHeat",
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
     {{-1.0, 0.15, 1450.9389},
      {-1.0, -0.15, 1426.4362},
      {-0.5, 0.3, 1755.4146},
      {-0.5, -0.3, 1544.0274},
      {-2.0, 0.6, 1052.3337},
      {-2.0, -0.6, 899.9891},
      {0.3, 0.3, 1571.4919},
      {0.3, -0.3, 915.4296}}},
    {"SteelBesideThickerStainlessLosingHeat",
     {.conductivity_1 = 0.3,
      .conductivity_2 = 0.16,
      .specific_heat_1 = 0.628,
      .specific_heat_2 = 0.5,
      .density_1 = 7.8,
      .density_2 = 7.9,
      .initial_temperature = 0,
      .speed = 0.15,
      .thickness_1 = 0.4,
      .thickness_2 = 0.8,
      .heat_transfer = 0.001,
      .power = 1500},
     {{-1.0, 0.15, 1769.1192},
      {-1.0, -0.15, 1779.2528},
      {-0.5, 0.3, 1981.3904},
      {-0.5, -0.3, 2068.6305},
      {-2.0, 0.6, 1096.2542},
      {-2.0, -0.6, 1151.5953},
      {0.3, 0.3, 768.9316},
      {0.3, -0.3, 980.9511}}},
};

class DissimilarPlates : public ::testing::TestWithParam<Joint> {};

TEST_P(DissimilarPlates, AgreeWithTheFiniteVolumeField)
{
    const Joint& joint = GetParam();
    ppr5_set_data(joint.values);
    ppr5_prepare();
    for (const auto& [x, y, T] : joint.points)
        EXPECT_NEAR(ppr5_temperature(x, y, 0) / T, 1.0, 2e-3) << "at (" << x << ", " << y << ")";
}

INSTANTIATE_TEST_SUITE_P(Joints, DissimilarPlates, ::testing::ValuesIn(joints),
                         [](const ::testing::TestParamInfo<Joint>& info) { return std::string(info.param.name); });

}   // namespace
