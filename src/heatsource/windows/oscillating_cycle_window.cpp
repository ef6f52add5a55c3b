// The thermal cycle of the oscillating schemes: their temperature at a fixed
// point over the time interval [t1, t2] the user chose.
#include <utility>

#include "numfmt.h"
#include "temperature_windows.h"
#include "time_cycle_drawing.h"

namespace {

// What a cycle that no heat reaches shows ("%g": t1, t2 and the moment the
// electrode passes the point's place along the weld, s).
const Text5& unheated_message()
{
    static const Text5 text{
        "No heat of the weld reaches this point between t1 = %g s and t2 = %g s: it stays at the initial "
        "temperature. The electrode passes its place along the weld at t = %g s.",
        "Между t1 = %g с и t2 = %g с тепло шва не доходит до этой точки: она остаётся при начальной температуре. "
        "Электрод проходит её место вдоль шва при t = %g с.",
        "Між t1 = %g с і t2 = %g с тепло шва не доходить до цієї точки: вона залишається за початкової "
        "температури. Електрод проходить її місце вздовж шва при t = %g с.",
        "Zwischen t1 = %g s und t2 = %g s erreicht keine Wärme der Naht diesen Punkt: er bleibt auf der "
        "Anfangstemperatur. Die Elektrode passiert seine Stelle längs der Naht bei t = %g s.",
        "Entre t1 = %g s et t2 = %g s, aucune chaleur du cordon n'atteint ce point : il reste à la température "
        "initiale. L'électrode passe à sa place le long du cordon à t = %g s."};
    return text;
}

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
    report_unsettled_weld(window, oscillating);
    if (oscillating.unheated)
        show_window_message(window,
                            cformat(pick(unheated_message()), oscillating.start, oscillating.end, oscillating.passage),
                            attention_caption());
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
