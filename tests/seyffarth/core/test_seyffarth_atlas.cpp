// A Seyffarth steel as data: its files read into one record, the structure
// table's columns and shares, the property scales and values, and where a
// cooling time lies against the rows.
#include "seyffarth_core_test_support.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace seyffarth_core_test;

// The descriptor first; the files it names only when it reads whole and
// only those asked for, each with its reader's result.
TEST(SeyffarthSteelData, TheDescriptorThenTheFilesAskedFor)
{
    reset_program_state();
    const std::string path = sample_descriptor();
    const Sample sample = read_sample(path);

    const SeyffarthSteelData none = seyffarth_steel_data(path, {});
    EXPECT_TRUE(none.descriptor_read.ok);
    EXPECT_EQ(none.descriptor.grade_line, sample.descriptor.grade_line);
    EXPECT_TRUE(none.rows.empty());
    EXPECT_TRUE(none.cct_curves.empty());
    EXPECT_TRUE(none.labels.empty());
    EXPECT_TRUE(none.property_curves.empty());

    const SeyffarthSteelData all =
        seyffarth_steel_data(path, {.structure = true, .cct = true, .property_curves = true});
    EXPECT_TRUE(all.table_read.ok && all.cct_read.ok && all.labels_read.ok && all.property_read.ok);
    ASSERT_EQ(all.rows.size(), sample.rows.size());
    EXPECT_EQ(all.rows.back().cooling_time, sample.rows.back().cooling_time);
    EXPECT_EQ(all.cct_curves, sample.cct);
    EXPECT_EQ(all.property_curves, sample.properties);
    EXPECT_EQ(all.label_form, LabelForm::atlas);
    EXPECT_GE(all.labels.size(), 11u);

    // No descriptor: nothing it would name is read.
    const SeyffarthSteelData gone = seyffarth_steel_data(path + ".gone", {.structure = true, .cct = true});
    EXPECT_FALSE(gone.descriptor_read.ok);
    EXPECT_TRUE(gone.descriptor_read.missing);
    EXPECT_NE(gone.descriptor_read.message.find(".gone"), std::string::npos);
    EXPECT_TRUE(gone.table_read.ok);
    EXPECT_TRUE(gone.rows.empty());
}

// A label file in the atlas's order whose groups name more labels than it
// holds cannot be drawn whole: a failure naming the label, its records kept.
TEST(SeyffarthSteelData, LabelsThatCannotAllBeDrawnAreAFailureNamingTheLabel)
{
    const fs::path dir = fixture_dir("labels");
    const std::string path = fixture_steel(dir, "h\n1 10 20 30 300\n");
    std::string labels = "A 11 19\nB 17 24\nC 24 30\n";
    for (int i = 0; i < 8; ++i) labels += "X" + std::to_string(i) + " 1 500\n";
    write_file(dir / "labels.txt", labels);
    const SeyffarthSteelData s = seyffarth_steel_data(path, {.cct = true});
    EXPECT_TRUE(s.cct_read.missing);
    EXPECT_FALSE(s.labels_read.ok);
    EXPECT_FALSE(s.labels_read.missing);
    EXPECT_EQ(s.labels_read.message.rfind("File " + (dir / "labels.txt").string() + ": ", 0), 0u)
        << s.labels_read.message;
    EXPECT_NE(s.labels_read.message.find("label 1 (\"A\")"), std::string::npos) << s.labels_read.message;
    EXPECT_EQ(s.labels.size(), 11u);
}

TEST(SeyffarthSteelData, MissingAndMalformedTables)
{
    const fs::path dir = fixture_dir("tables");
    const std::string missing = fixture_steel(dir, "", false);
    const SeyffarthSteelData m = seyffarth_steel_data(missing, {.structure = true});
    EXPECT_TRUE(m.descriptor_read.ok);
    EXPECT_TRUE(m.table_read.missing);
    EXPECT_NE(m.table_read.message.find("struct.tx_"), std::string::npos) << m.table_read.message;
    EXPECT_NE(m.table_read.message.find("not exist"), std::string::npos);

    const std::string bad = fixture_steel(dir, "h\n1 10 20 30 300\n2 10 20 30 300\n3 10 x 30 300\n");
    const SeyffarthSteelData b = seyffarth_steel_data(bad, {.structure = true});
    EXPECT_FALSE(b.table_read.ok);
    EXPECT_FALSE(b.table_read.missing);
    EXPECT_EQ(seyffarth_phases(b.rows).n, 1);   // the rows before the fault
}

TEST(SeyffarthPhases, SampleTable_AllRowsAndMartensiteFromTheRest)
{
    const SeyffarthSteelData s = seyffarth_steel_data(sample_descriptor(), {.structure = true});
    const SeyffarthPhases ph = seyffarth_phases(s.rows);
    ASSERT_EQ(ph.n, 34);   // 35 rows, 1 s to 400 s
    EXPECT_DOUBLE_EQ(ph.x[0], 0.0);
    EXPECT_NEAR(ph.x[34], std::log(400.0), 1e-12);
    // Row 1 s: F 0.1, B 1.1, P 0; the model's martensite there is 98.8 %.
    EXPECT_NEAR(ph.m[0], 100 - 0.1 - 1.1 - 0, 1e-12);
}

TEST(SeyffarthPhases, TableLengthsAndTheLastRecordOfFourNumbers)
{
    const fs::path dir = fixture_dir("lengths");
    auto rows = [](int count) {
        std::string s = "t8/5,s F,% B,% P,% HV\n";
        for (int i = 0; i < count; ++i) s += std::to_string(1 + i) + " 10 20 30 300\n";
        return s;
    };
    struct Case {
        std::string text;
        bool four_counts;
        int n;
    } cases[] = {
        // Every row the reader accepts, 200 at most; beyond them the reader
        // reports the table and the window keeps the first 200.
        {rows(250), true, 199},
        {rows(200), true, 199},
        {rows(150), true, 149},
        {rows(3) + "9 10 20 30\n", true, 3},
        {rows(3) + "9 10 20 30\n", false, 2},
        // Four numbers per line still read as records of five.
        {"h\n1 10 20 30\n300 2 11 21\n31 301 3 12\n22 32 302\n", true, 2},
    };
    for (const Case& c : cases) {
        const SeyffarthSteelData s = seyffarth_steel_data(fixture_steel(dir, c.text), {.structure = true});
        ASSERT_TRUE(s.descriptor_read.ok);
        const SeyffarthPhases ph = seyffarth_phases(s.rows, {.last_four_counts = c.four_counts});
        EXPECT_EQ(ph.n, c.n);
        EXPECT_EQ(static_cast<int>(ph.x.size()), c.n + 1);
    }
    // The structure diagram's martensite is |100 - F - B - P|. A table read
    // never holds a row whose shares add up past 100.5 % (the reader refuses
    // it on its line); rows made otherwise may.
    const SeyffarthSteelData over =
        seyffarth_steel_data(fixture_steel(dir, "h\n1 60 30 20 300\n"), {.structure = true});
    EXPECT_FALSE(over.table_read.ok);
    EXPECT_NE(over.table_read.message.find("line 2: row 1 gives ferrite + bainite + pearlite = 110 %"),
              std::string::npos)
        << over.table_read.message;
    EXPECT_TRUE(over.rows.empty());
    const StructureRow made{.cooling_time = 1, .ferrite = 60, .bainite = 30, .pearlite = 20, .martensite = -10};
    EXPECT_EQ(seyffarth_phases(std::span(&made, 1)).m[0], -10);
    EXPECT_EQ(seyffarth_phases(std::span(&made, 1), {.absolute_martensite = true}).m[0], 10);
}

TEST(SeyffarthPhases, SharesAtEveryCoolingTimeAreValuesOfTheTable)
{
    SeyffarthPhases ph;
    ph.n = 2;
    ph.x = {0.0, 1.0, 2.0};
    ph.f = {10, 20, 30};
    ph.b = {20, 20, 20};
    ph.p = {0, 10, 20};
    ph.m = {70, 50, 30};
    const SeyffarthShares inside = seyffarth_shares_at(ph, 0.5);
    EXPECT_NEAR(inside.ferrite, 15.0, 0.2);
    EXPECT_NEAR(inside.martensite, 60.0, 0.2);
    struct Case {
        double L;
        std::size_t row;
    } cases[] = {{-0.5, 0}, {0.0, 0}, {1.0, 1}, {2.0, 2}, {2.5, 2}};   // below, knots, above
    for (const Case& c : cases) {
        const SeyffarthShares s = seyffarth_shares_at(ph, c.L);
        EXPECT_EQ(s.ferrite, ph.f[c.row]) << c.L;
        EXPECT_EQ(s.bainite, ph.b[c.row]) << c.L;
        EXPECT_EQ(s.pearlite, ph.p[c.row]) << c.L;
        EXPECT_EQ(s.martensite, ph.m[c.row]) << c.L;
    }
    // One row holds at every cooling time; no rows give no share.
    SeyffarthPhases one;
    one.n = 0;
    one.x = {1.0};
    one.f = one.b = one.p = one.m = {25};
    EXPECT_EQ(seyffarth_shares_at(one, 1.0).bainite, 25.0);
    EXPECT_EQ(seyffarth_shares_at(one, 3.0).bainite, 25.0);
    EXPECT_EQ(seyffarth_shares_at(SeyffarthPhases{}, 1.0).pearlite, 0.0);
}

TEST(SeyffarthPhases, SharesClampToTheFirstAndLastRowsAndNeverBelowZero)
{
    std::vector<double> X;
    for (double v : {1.0, 2.0, 4.0, 8.0}) X.push_back(std::log(v));
    const std::vector<double> M{90, 60, 30, 10};
    EXPECT_DOUBLE_EQ(seyffarth_share_at(X, M, 3, std::log(0.5)), 90);
    EXPECT_DOUBLE_EQ(seyffarth_share_at(X, M, 3, std::log(100.0)), 10);
    // Between the last two rows the share is interpolated like any other.
    const double late = seyffarth_share_at(X, M, 3, std::log(6.0));
    EXPECT_GT(late, 10);
    EXPECT_LT(late, 30);
    // On a row its own share; a curve above its range gives its last point.
    EXPECT_DOUBLE_EQ(seyffarth_share_at(X, M, 3, std::log(4.0)), 30);
    EXPECT_DOUBLE_EQ(seyffarth_value_at(X, M, 3, std::log(100.0)), 10);
    EXPECT_DOUBLE_EQ(seyffarth_value_at(X, M, 3, std::log(2.0)), 60);
    // A column the spline takes below 0 gives a share of 0, as a value it
    // stands as read.
    const std::vector<double> dipping{40, 0, 0, 40};
    int flag = 0;
    const double raw = curve_lookup(dipping, X, std::log(3.0), 0.01, 3, flag);
    ASSERT_LT(raw, 0);
    EXPECT_EQ(seyffarth_share_at(X, dipping, 3, std::log(3.0)), 0);
    EXPECT_EQ(seyffarth_value_at(X, dipping, 3, std::log(3.0)), raw);
}

// Every sample steel: at each row's cooling time (10 s among them) the
// shares are that row's; below and above the table its first and last rows,
// and the reach says which.
TEST(SeyffarthPhases, SampleTablesGiveTheirRowsAtTheirCoolingTimes)
{
    int steels = 0;
    for (const auto& entry : fs::directory_iterator(seyffarth_atlas_folder())) {
        if (!entry.is_regular_file()) continue;
        ++steels;
        const std::string file = entry.path().string();
        const SeyffarthSteelData s = seyffarth_steel_data(file, {.structure = true});
        ASSERT_TRUE(s.table_read.ok) << file;
        const SeyffarthPhases ph = seyffarth_phases(s.rows);
        auto expect_row = [&](double t, const StructureRow& r, SeyffarthReach reach) {
            const SeyffarthShares sh = seyffarth_shares_at(ph, std::log(t));
            EXPECT_EQ(sh.ferrite, r.ferrite) << file << " t " << t;
            EXPECT_EQ(sh.bainite, r.bainite) << file << " t " << t;
            EXPECT_EQ(sh.pearlite, r.pearlite) << file << " t " << t;
            EXPECT_EQ(sh.martensite, std::max(0.0, r.martensite)) << file << " t " << t;
            EXPECT_EQ(seyffarth_reach(ph.x, t), reach) << file << " t " << t;
        };
        for (const StructureRow& r : s.rows) expect_row(r.cooling_time, r, SeyffarthReach::inside);
        expect_row(s.rows.front().cooling_time / 2, s.rows.front(), SeyffarthReach::below_first_row);
        expect_row(s.rows.back().cooling_time * 2, s.rows.back(), SeyffarthReach::beyond_last_row);
    }
    EXPECT_GE(steels, 5);
    EXPECT_EQ(seyffarth_reach({}, 10), SeyffarthReach::none);
    EXPECT_EQ(seyffarth_reach(std::vector<double>{0.0, 1.0}, std::nan("")), SeyffarthReach::none);
}

TEST(SeyffarthProperties, ScalesFollowTheFileHeader)
{
    struct Case {
        double hv_hi, rm_hi;
        double hv_first, hv_last, rm_first, rm_last;
        std::size_t hv_count;
    } cases[] = {
        {440, 1300, 80, 440, 100, 1300, 8},
        {441, 1300, 150, 750, 100, 1300, 7},
        {440, 1301, 80, 440, 400, 1600, 8},
        {500, 1500, 150, 750, 400, 1600, 7},
    };
    for (const Case& c : cases) {
        std::vector<double> header(25, 0.0);
        header[6] = c.hv_hi;
        header[8] = c.rm_hi;
        for (const SeyffarthPropertyScales& s :
             {seyffarth_property_scales(c.hv_hi, c.rm_hi), seyffarth_property_scales(header)}) {
            EXPECT_EQ(s.hv.front(), c.hv_first);
            EXPECT_EQ(s.hv.back(), c.hv_last);
            EXPECT_EQ(s.hv.size(), c.hv_count);
            EXPECT_EQ(s.rm.front(), c.rm_first);
            EXPECT_EQ(s.rm.back(), c.rm_last);
            EXPECT_EQ(&s.of(2), &s.of(1));   // R02 is read on the Rm axis
        }
    }
    // A header without numbers 6 and 8 takes the first scales.
    EXPECT_EQ(seyffarth_property_scales(std::vector<double>(5, 900.0)).hv.back(), 440);
}

TEST(SeyffarthProperties, ValueOnTheHardnessScaleCarriedOntoTheOthers)
{
    const SeyffarthPropertyScales s = seyffarth_property_scales(440, 1300);
    // 150 on HV1 is 0 + (150 - 80) 48 / 360 on the A scale, 100 + 70 1200 / 360 on Rm1.
    EXPECT_NEAR(seyffarth_carry_to_scale(150, s.hv, s.a), 9.33, 0.005);
    EXPECT_NEAR(seyffarth_carry_to_scale(150, s.hv, s.rm), 333.3, 0.05);
    EXPECT_NEAR(seyffarth_carry_to_scale(260, s.hv, s.rm), 700, 1e-9);
}

TEST(SeyffarthProperties, ValueBelowAboveAndOnAKnot)
{
    const std::vector<double> set = curve_set(80, 440, 1300, {rising_curve, rising_curve, rising_curve, rising_curve});
    const SeyffarthPropertyScales s = seyffarth_property_scales(440, 1300);
    double v = 0;
    ASSERT_TRUE(seyffarth_property_value(set, 0, -1.0, v));
    EXPECT_EQ(v, 100.0);   // below: the first point
    ASSERT_TRUE(seyffarth_property_value(set, 0, 7.0, v));
    EXPECT_EQ(v, rising_curve.back().second);   // above: the last point
    ASSERT_TRUE(seyffarth_property_value(set, 0, 2.5, v));
    EXPECT_NEAR(v, 350.0, 1.0);
    ASSERT_TRUE(seyffarth_property_value(set, 0, 2.0, v));
    EXPECT_EQ(v, 300.0);   // a knot: its own value
    ASSERT_TRUE(seyffarth_property_value(set, 3, 2.0, v));
    EXPECT_NEAR(v, seyffarth_carry_to_scale(300.0, s.hv, s.a), 1e-12);
    EXPECT_FALSE(seyffarth_property_value(set, 5, 2.5, v));   // no record for K

    const std::vector<double> short_curve = curve_set(80, 440, 1300, {{{0, 1}, {1, 2}, {2, 3}, {3, 4}}});
    EXPECT_FALSE(seyffarth_property_value(short_curve, 0, 1.5, v));   // n = 3 is too few
}

// The sample property curves: every knot gives its own value; above the
// curve its true last point, at a point, along a sweep and across the zone
// alike.
TEST(SeyffarthProperties, SamplePropertyCurvesHoldTheirLastPoint)
{
    const SeyffarthSteelData s = seyffarth_steel_data(sample_descriptor(), {.property_curves = true});
    const CurveSet& curves = s.property_curves;
    SeyffarthCurve hv;
    ASSERT_TRUE(seyffarth_curve(curves, 0, hv));
    ASSERT_GT(hv.n, 3);
    for (int i = 0; i <= hv.n; ++i) {
        double v = 0;
        ASSERT_TRUE(seyffarth_property_value(curves, 0, hv.x[static_cast<std::size_t>(i)], v));
        EXPECT_EQ(v, hv.y[static_cast<std::size_t>(i)]) << i;
    }
    const double beyond = std::exp(hv.x.back()) * 3;
    double v = 0;
    ASSERT_TRUE(seyffarth_property_value(curves, 0, std::log(beyond), v));
    EXPECT_EQ(v, hv.y.back());
    EXPECT_EQ(seyffarth_value_at(hv.x, hv.y, hv.n, std::log(beyond)), hv.y.back());
    std::vector<double> out;
    ASSERT_TRUE(lookup_curve_at_times(curves, 0, std::vector<double>{beyond}, out));
    EXPECT_EQ(out[0], hv.y.back());
    ASSERT_TRUE(seyffarth_property_value(curves, 0, hv.x.front() - 1, v));
    EXPECT_EQ(v, hv.y.front());
}

TEST(SeyffarthProperties, HazValuesAreCarriedOntoTheirOwnRange)
{
    std::vector<double> header(25, 0.0);
    header[2] = 100;   // diagram value range 100..500
    header[4] = 500;
    header[7] = 200;   // Rm 200..1800
    header[8] = 1800;
    EXPECT_DOUBLE_EQ(seyffarth_haz_map_value(300, header, 7), 1000);
    EXPECT_DOUBLE_EQ(seyffarth_haz_map_value(300, header, 0), 300);
    // No value range in the diagram: the value has no place on the
    // property's range, a gap (not the value on the hardness scale).
    EXPECT_TRUE(seyffarth_haz_has_value_range(header));
    header[4] = 100;
    EXPECT_FALSE(seyffarth_haz_has_value_range(header));
    EXPECT_TRUE(std::isnan(seyffarth_haz_map_value(300, header, 7)));
    EXPECT_DOUBLE_EQ(seyffarth_haz_map_value(300, header, 0), 300);
    // Rm and R02 share numbers 7 and 8; hardness is shown as looked up.
    const int expected[7] = {0, 0, 7, 7, 9, 11, 13};
    for (int k = 0; k < 7; ++k) EXPECT_EQ(seyffarth_haz_range_number(k), expected[k]) << k;
}
