// The Shorshorov windows on a steel file whose ranges do not hold the
// fixed ticks: cooling rates from 3 to 30 K/s (the rate axis's ticks run
// from 0.1 to 1000) and hardness from 200 to 350 (its ticks from 0 to 700).
// On the screen and on a printed page only the ticks, labels and grid
// lines that lie on their axis are drawn; nothing stands beside the plot
// or off the page.
#include "shorshorov_test_support.h"

#include "plot_bounds.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const PointRecord at_point{.y = 0.5, .z = 0.5, .T_from = 850.0, .T_to = 500.0};
const PointRecord energy{.y = 0.05,
                         .z = 0.0,
                         .T_from = 850.0,
                         .T_to = 500.0,
                         .swept_min = 200.0,
                         .swept_max = 5000.0,
                         .speed_min = 0.1,
                         .speed_max = 0.1};

SteelChoice narrow_steel()
{
    SteelChoice steel;
    steel.file_name = write_steel_file("narrow_ranges.301",
                                       "3 200 0 300 0 0 0\n"
                                       "30 350 50 1500 90 100 100\n"
                                       "4 220 30 500 60 20 0\n"
                                       "10 260 20 700 50 60 10\n"
                                       "25 330 10 1100 40 95 80\n");
    steel.filter_index = 3;
    return steel;
}

}   // namespace

TEST(ShorshorovBoxesPastTheData, OnlyTicksOnTheirAxesAreDrawn)
{
    const struct {
        const char* name;
        ShorshorovWindowRoutine routine;
        const PointRecord* record;
    } windows[] = {
        {"structure at the point", shorshorov_structure_at_point_window, &at_point},
        {"structure over the heat input", shorshorov_structure_vs_energy_window, &energy},
        {"properties over the heat input", shorshorov_properties_vs_energy_window, &energy},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.name);
        reset_program_state();
        const SteelChoice steel = narrow_steel();
        for (const std::string& astray : drawn_beyond_plot_on_screen_and_paper([&](RecordingCanvas& dc) {
                 w.routine(w.record, 50, nullptr, dc, 0, steel, 0);
                 EXPECT_TRUE(message_box_take_log().empty());
             }))
            ADD_FAILURE() << astray;
    }
}
