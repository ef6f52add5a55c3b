// The thermal cycle of the oscillating schemes: their temperature at a fixed
// point over the time interval [t1, t2] the user chose.
#include <utility>

#include "temperature_windows.h"
#include "time_cycle_drawing.h"

namespace {

// The last cycle computed, which every repaint draws.
TimeCycle& oscillating = temperature_windows.oscillating;

void compute(const PointRecord* record, int steps, Window* window)
{
    if (!current_model.temperature) return;
    TimeCycle c;
    {
        ProgressDialogScope progress(window);
        c = oscillating_cycle_at(*record, steps, update_progress_dialog);
    }
    oscillating = std::move(c);
    report_time_cycle_gaps(window, oscillating.gaps);
}

}   // namespace

void oscillating_thermal_cycle_window(const PointRecord* record, int steps, Window* window, Canvas& dc, int phase,
                                      int print_flag)
{
    if (phase == 0) {
        if (record) compute(record, steps, window);
        return;
    }
    if (phase != 1) return;
    static const Text5 caption{"Fig.1. Thermal cycle at designated point y=%g, z=%g", "Термоцикл в сечении y=%g, z=%g",
                               "Рис. 1  Термоцикл в розрізі y=%g, z=%g",
                               "Mal.1. Therm. Zyklus an gegebenen Punkt y=%g, z=%g",
                               "Le cycle thermique dans le point donné: y=%g, cm; z=%g, cm;"};
    TimeCycleLook look;
    look.blue_frame = false;
    look.tick = 6;
    look.point_caption = &caption;
    look.temperature_title_with_zero = false;
    draw_time_cycle(window, dc, print_flag, oscillating, 0, look);
}
