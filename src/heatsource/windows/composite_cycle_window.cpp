// The thermal cycle of the composite scheme: its temperature at the lateral
// distance y from the start time the user entered down to the passage.
#include <utility>

#include "temperature_windows.h"
#include "time_cycle_drawing.h"

namespace {

// The last cycle computed, which every repaint draws.
TimeCycle& composite = temperature_windows.composite;

void compute(const PointRecord* record, Window* window)
{
    if (!current_model.temperature) return;
    TimeCycle c;
    {
        ProgressDialogScope progress(window);
        c = composite_cycle_at(*record, update_progress_dialog);
    }
    composite = std::move(c);
    report_time_cycle_gaps(window, composite.gaps);
}

}   // namespace

void composite_thermal_cycle_window(const PointRecord* record, int /*steps*/, Window* window, Canvas& dc, int phase,
                                    int print_flag)
{
    if (phase == 0) {
        if (record) compute(record, window);
        return;
    }
    if (phase != 1) return;
    TimeCycleLook look;
    look.point_caption = &time_cycle_point_caption();
    look.temperature_title_color = rgb(127, 0, 0);
    look.temperature_title_with_zero = false;
    draw_time_cycle(window, dc, print_flag, composite, 0, look);
}
