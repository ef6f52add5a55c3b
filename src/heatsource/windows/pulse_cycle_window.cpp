// The thermal cycle of the pulsed schemes: the scheme's pulse temperature at
// the point (y, z), sampled along the range its time window gives and drawn
// against the time after the source passed.
#include <utility>

#include "numfmt.h"
#include "solvers.h"
#include "temperature_windows.h"
#include "time_cycle_drawing.h"

namespace {

// A temperature span below this is widened (a flat curve).
constexpr double pulse_min_span = 10;

// What a point whose cycle tops beyond the stretch observed shows ("%g":
// the stretch's reach behind the source, cm).
const Text5& top_beyond_stretch_message()
{
    static const Text5 text{
        "The top of the thermal cycle at this point lies more than %g cm behind the source, beyond the stretch of "
        "weld observed: the cycle is shown over that stretch only.",
        "Максимум термоцикла в этой точке лежит дальше %g см за источником, за пределами наблюдаемого участка "
        "шва: термоцикл показан только на этом участке.",
        "Максимум термоциклу в цій точці лежить далі %g см за джерелом, за межами спостережуваної ділянки шва: "
        "термоцикл показано лише на цій ділянці.",
        "Das Maximum des Temperaturzyklus in diesem Punkt liegt mehr als %g cm hinter der Quelle, jenseits des "
        "beobachteten Nahtabschnitts: der Zyklus ist nur über diesen Abschnitt gezeigt.",
        "Le sommet du cycle thermique en ce point se trouve à plus de %g cm derrière la source, au-delà du tronçon "
        "de cordon observé : le cycle n'est montré que sur ce tronçon."};
    return text;
}

// The last cycle computed, which every repaint draws.
TimeCycle& pulse = temperature_windows.pulse;

void compute(const PointRecord* record, Window* window)
{
    if (!current_model.pulse_time_window || !current_model.pulse_temperature) return;
    TimeCycle c;
    {
        ProgressDialogScope progress(window);
        c = pulsed_cycle_at(*record, update_progress_dialog);
    }
    pulse = std::move(c);
    report_time_cycle_gaps(window, pulse.gaps);
    report_unsettled_weld(window, pulse);
    if (pulse.top_beyond_stretch)
        show_window_message(window, cformat(pick(top_beyond_stretch_message()), rear_search_length),
                            attention_caption());
}

}   // namespace

const Text5& time_cycle_point_caption()
{
    static const Text5 caption{
        "Thermal cycle at designated point: y=%g, cm; z=%g, cm;", "Термоцикл в заданной точке: y = %g, см; z = %g, см;",
        "Термоцикл в заданній точці: y=%g, см; z=%g", "Therm. Zyklus an gegebenen Punkt: y=%g, cm; z=%g, cm;",
        "Le cycle thermique dans le point donné: y=%g, cm; z=%g, cm;"};
    return caption;
}

void pulse_thermal_cycle_window(const PointRecord* record, int /*steps*/, Window* window, Canvas& dc, int phase,
                                int print_flag)
{
    if (phase == 0) {
        if (record) compute(record, window);
        return;
    }
    if (phase != 1) return;
    TimeCycleLook look;
    look.point_caption = &time_cycle_point_caption();
    draw_time_cycle(window, dc, print_flag, pulse, pulse_min_span, look);
}
