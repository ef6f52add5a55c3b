// The steel's own diagrams without a point: the structure table as phase
// curves, the CCT curve set with the box its header gives, the property
// curve set; and the status of each file a diagram cannot do without.
#include "seyffarth_core_test_support.h"

#include <cmath>
#include <string>
#include <vector>

using namespace seyffarth_core_test;

TEST(SeyffarthDiagramResults, SampleSteelGivesEachDiagramItsFiles)
{
    const std::string sample = sample_descriptor();
    const SeyffarthStructureDiagram structure = seyffarth_structure_diagram(sample);
    ASSERT_EQ(structure.status, SeyffarthStatus::reached);
    EXPECT_TRUE(structure.steel.table_read.ok);
    EXPECT_GT(structure.phases.n, 0);

    const SeyffarthCctDiagram cct = seyffarth_cct_diagram(sample);
    ASSERT_EQ(cct.status, SeyffarthStatus::reached);
    ASSERT_TRUE(cct.has_box);
    // Numbers 1 to 4 of the curve file's header.
    EXPECT_EQ(cct.box.x_min, cct.steel.cct_curves[1]);
    EXPECT_EQ(cct.box.y_min, cct.steel.cct_curves[2]);
    EXPECT_EQ(cct.box.x_max, cct.steel.cct_curves[3]);
    EXPECT_EQ(cct.box.y_max, cct.steel.cct_curves[4]);
    EXPECT_FALSE(cct.steel.labels.empty());

    const SeyffarthPropertiesDiagram properties = seyffarth_properties_diagram(sample);
    EXPECT_EQ(properties.status, SeyffarthStatus::reached);
    EXPECT_FALSE(properties.steel.property_curves.empty());
}

TEST(SeyffarthDiagramResults, StructureCurvesAreTheTablesRowsOverLnT)
{
    const std::string steel = fixture_steel(fixture_dir("diagram_shares"), "h\n1 10 20 30 300\n5 20 30 40 200\n");
    const SeyffarthStructureDiagram r = seyffarth_structure_diagram(steel);
    ASSERT_EQ(r.status, SeyffarthStatus::reached);
    ASSERT_EQ(r.phases.n, 1);
    EXPECT_DOUBLE_EQ(r.phases.x[0], 0);
    EXPECT_DOUBLE_EQ(r.phases.x[1], std::log(5.0));
    EXPECT_EQ(r.phases.f, (std::vector<double>{10, 20}));
    // Martensite is what the other three leave.
    EXPECT_EQ(r.phases.m, (std::vector<double>{40, 10}));
}

TEST(SeyffarthDiagramResults, EachDiagramSaysWhichFileItLacks)
{
    const fs::path dir = fixture_dir("diagram_statuses");
    const std::string gone = (dir / "gone.sp0").string();
    EXPECT_EQ(seyffarth_structure_diagram(gone).status, SeyffarthStatus::descriptor_unread);
    EXPECT_EQ(seyffarth_cct_diagram(gone).status, SeyffarthStatus::descriptor_unread);
    EXPECT_EQ(seyffarth_properties_diagram(gone).status, SeyffarthStatus::descriptor_unread);

    // A descriptor whose table, curve sets and labels are not there.
    const std::string bare = fixture_steel(dir, "", false);
    EXPECT_EQ(seyffarth_structure_diagram(bare).status, SeyffarthStatus::table_missing);
    EXPECT_EQ(seyffarth_properties_diagram(bare).status, SeyffarthStatus::curves_missing);
    // The CCT diagram reports its missing files itself and draws no axes.
    const SeyffarthCctDiagram cct = seyffarth_cct_diagram(bare);
    EXPECT_EQ(cct.status, SeyffarthStatus::reached);
    EXPECT_TRUE(cct.steel.cct_read.missing);
    EXPECT_FALSE(cct.has_box);
}
