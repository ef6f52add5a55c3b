// The Ion model against its worked numbers.
#include "ion_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "composition_dialog_start.h"

namespace {

// Only the content of the worked composition is copied; the other fields of IonSteel keep their
// defaults.
IonSteel carbon_manganese_steel()
{
    IonSteel steel;
    steel.content = example_composition().content;
    return steel;
}

}   // namespace

TEST(IonModel, CarbonEquivalentAndCriticalTimes)
{
    IonSteel s = carbon_manganese_steel();
    double ce = ion_carbon_equivalent(s);
    // With C 0.15, Si 0.3 and Mn 1, CE = 0.15 + 1/12 + 0.3/24 = 0.24583, and the martensite time
    // exp(17.724 CE − 2.926) = 4.1835 s.
    EXPECT_NEAR(ce, 0.24583, 0.000005);
    EXPECT_NEAR(ion_martensite_time(ce), 4.1835, 0.00005);
    EXPECT_NEAR(ion_bainite_time(ce), 16.487, 0.0005);
}

TEST(IonModel, WorkedSteelAtTheMartensiteTimeAndAtTenSeconds)
{
    IonSteel s = carbon_manganese_steel();
    ion_evaluate(s, ion_martensite_time(ion_carbon_equivalent(s)));
    // At the martensite critical time, t/t_m is 1, so the martensite share is 0.5 to the power 1.
    EXPECT_NEAR(s.martensite, 0.5, 1e-12);
    EXPECT_NEAR(s.bainite, 0.45635, 0.000005);
    EXPECT_NEAR(s.ferrite_pearlite, 0.04365, 0.000005);
    EXPECT_NEAR(s.hv, 336.66, 0.005);

    // ion_evaluate returns a reference to the steel it filled, so calls can be chained.
    IonSteel& same = ion_evaluate(s, 10.0);
    EXPECT_EQ(&same, &s);
    EXPECT_NEAR(s.martensite, 0.01905, 0.000005);
    EXPECT_NEAR(s.bainite, 0.75586, 0.000005);
    EXPECT_NEAR(s.ferrite_pearlite, 0.22509, 0.000005);
    EXPECT_NEAR(s.hv, 243.11, 0.005);
}

TEST(IonModel, TimeZeroIsAllMartensite)
{
    IonSteel s = carbon_manganese_steel();
    ion_evaluate(s, 0.0);
    // At zero time every Gaussian share is 0.5^0 = 1, so martensite is exactly 1 and the hardness
    // is the martensite hardness alone.
    EXPECT_EQ(s.martensite, 1.0);
    EXPECT_EQ(s.bainite, 0.0);
    EXPECT_EQ(s.ferrite_pearlite, 0.0);
    EXPECT_DOUBLE_EQ(s.hv, 515 * ion_carbon_equivalent(s) + 295);
}

TEST(IonModel, OnlyCarbonManganeseAndSiliconCount)
{
    IonSteel plain = carbon_manganese_steel();
    IonSteel other = carbon_manganese_steel();
    // Each element other than carbon, manganese and silicon is set to 0.05; exact equality shows
    // the model never reads them.
    for (int e : {el_p, el_s, el_cu, el_cr, el_ni, el_mo, el_nb, el_ti, el_b, el_al, el_n2, el_v, el_w})
        other[e] = 0.05;
    ion_evaluate(plain, 7.0);
    ion_evaluate(other, 7.0);
    EXPECT_EQ(plain.martensite, other.martensite);
    EXPECT_EQ(plain.bainite, other.bainite);
    EXPECT_EQ(plain.hv, other.hv);
}

TEST(IonModel, SharesStayWithinZeroAndOneAndAddUpToOne)
{
    // Carbon equivalents from a lean steel, past the point where the bainite
    // time falls below the martensite time (about 0.395), to past the point
    // where it has no value at all (about 1.784).
    const double carbons[] = {0.02, 0.15, 0.3, 0.4, 0.6, 1.0, 1.9, 3.0};
    const double infinity = std::numeric_limits<double>::infinity();
    for (double c : carbons) {
        // Negative, huge and infinite times are included so clamping and overflow are both
        // exercised.
        for (double t : {-5.0, 0.0, 1.0, 4.0, 30.0, 300.0, 1e6, infinity}) {
            IonSteel s;
            s[el_c] = c;
            ion_evaluate(s, t);
            SCOPED_TRACE(testing::Message() << "C " << c << " t " << t);
            for (double share : {s.martensite, s.bainite, s.ferrite_pearlite}) {
                EXPECT_TRUE(std::isfinite(share));
                EXPECT_GE(share, 0.0);
                EXPECT_LE(share, 1.0);
            }
            EXPECT_NEAR(s.martensite + s.bainite + s.ferrite_pearlite, 1.0, 1e-12);
            EXPECT_TRUE(std::isfinite(s.hv));
        }
    }
    // Past a CE of about 1.784 the bainite time is reported as 0, not as NaN.
    EXPECT_EQ(ion_bainite_time(1.9), 0.0);
}

TEST(IonModel, NegativeTimeIsTakenAsNoCooling)
{
    IonSteel a = carbon_manganese_steel(), b = carbon_manganese_steel();
    // A negative cooling time must give the same structure and hardness as zero.
    ion_evaluate(a, -2.0);
    ion_evaluate(b, 0.0);
    EXPECT_EQ(a.martensite, b.martensite);
    EXPECT_EQ(a.hv, b.hv);
}
