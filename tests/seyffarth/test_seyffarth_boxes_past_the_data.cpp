// The Seyffarth windows on boxes that do not hold their files' data: a CCT
// curve set whose time axis ends at 20 s (its reference lines' texts and
// curves stand further right), one whose values start at 700 (its curves
// end low in the box), and a property set whose hardness range is not the
// scale's. On the screen and on a printed page nothing is drawn beside the
// plot or off the page: no grid line or tick of a value the axis does not
// reach, no circled hardness over the time labels, no text past the edge.
#include "seyffarth_point_test_support.h"

#include "atlas_files.h"
#include "file_read.h"
#include "plot_bounds.h"
#include "seyffarth_sweeps.h"

using namespace seyffarth_test;

namespace {

// The sample steel S355J2's files in a folder of their own, the first
// `from` of the named file replaced by `to`.
SteelChoice sample_steel_changed(const std::string& name, const std::string& file, const std::string& from,
                                 const std::string& to)
{
    reset_program_state();
    const fs::path source = fs::path(seyffarth_atlas_folder()) / "s355j2";
    const fs::path dir = fixture_dir(name);
    for (const char* f : {"cct.spl", "prop.spl", "labels.txt", "struct.tx_"}) {
        std::string text;
        EXPECT_TRUE(read_file_whole((source / f).string(), 1 << 20, "a sample file", text).ok()) << f;
        if (file == f) {
            const std::size_t at = text.find(from);
            EXPECT_NE(at, std::string::npos) << from;
            if (at != std::string::npos) text.replace(at, from.size(), to);
        }
        write_file(dir / f, text);
    }
    return fixture_steel(dir, "", false);
}

// The window on the screen and on paper: nothing beside its plot or off
// the page, and no message.
void expect_inside(SeyffarthWindowRoutine routine, const PointRecord* record, const SteelChoice& steel)
{
    for (const std::string& astray : drawn_beyond_plot_on_screen_and_paper([&](RecordingCanvas& dc) {
             routine(record, 50, nullptr, dc, 0, steel, 0);
             EXPECT_TRUE(shown_boxes().empty());
         }))
        ADD_FAILURE() << astray;
}

const PointRecord at_point{.y = 0.5, .z = 0.5, .T_from = 850.0, .T_to = 500.0};

}   // namespace

TEST(SeyffarthBoxesPastTheData, TheCctWindowsKeepTheirLabelsOnThePlot)
{
    const struct {
        const char* name;
        const char* box;
    } cases[] = {
        // 1 to 20 s: "Ac3 = 842" stands at 74 s, most curves end past 20 s.
        {"cct_time_to_20_s", " 966 0 0 2.99573 900"},
        // 700 to 900 degrees: curves end just above the plot's bottom, their
        // circled hardness below them.
        {"cct_values_from_700", " 966 0 700 5.99146 900"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SteelChoice steel = sample_steel_changed(c.name, "cct.spl", " 966 0 0 5.99146 900", c.box);
        expect_inside(seyffarth_cct_diagram_window, nullptr, steel);
        expect_inside(seyffarth_cct_at_point_window, &at_point, steel);
    }
}

// Hardness 300 to 600 on the scale of 150 to 750: the grid lines at 150,
// 250, 650 and 750 have no place on the plot, nor their ticks.
TEST(SeyffarthBoxesPastTheData, ThePropertyWindowsDrawOnlyTheHardnessTheirRangeHolds)
{
    const SteelChoice steel = sample_steel_changed("properties_hv_300_600", "prop.spl", " 150 750 400", " 300 600 400");
    expect_inside(seyffarth_properties_diagram_window, nullptr, steel);
    expect_inside(seyffarth_properties_at_point_window, &at_point, steel);
    // Over the thickness of a plate: the thin plate.
    ASSERT_TRUE(install_scheme(1));
    current_model.prepare();
    const PointRecord thickness{.y = 0.05, .z = 0.0, .T_from = 850, .T_to = 500, .swept_min = 0.1, .swept_max = 3.0};
    expect_inside(seyffarth_properties_vs_thickness_window, &thickness, steel);
}
