// The thermal-cycle window of the quasi-stationary schemes: it asks the core
// for the cycle at the point (thermal_cycle_at), says why a point has none,
// and draws the samples against the time with the scheme's title and panel.
#include <algorithm>
#include <cmath>
#include <vector>

#include "cooling_reports.h"
#include "numfmt.h"
#include "plot.h"
#include "progress_dialog.h"
#include "scheme_views.h"
#include "temperature_window_support.h"
#include "temperature_windows.h"

namespace {

// The last cycle computed, which every repaint draws.
ThermalCycle& cycle = temperature_windows.cycle;

// The reasons a point has no cycle to draw, each reported once.
const Text5 never_heated_text{
    "The temperature at the point (y=%.5g z=%.5g [cm]) never rises 50 degrees above the initial "
    "%g [C deg.]: its maximum is %g",
    "Температура в точке (y=%.5g z=%.5g [см]) не поднимается на 50 градусов выше начальной "
    "%g [°C]: её максимум %g",
    "Температура в точці (y=%.5g z=%.5g [см]) не піднімається на 50 градусів вище початкової "
    "%g [°C]: її максимум %g",
    "Die Temperatur im Punkt (y=%.5g z=%.5g [cm]) steigt nicht um 50 Grad über die "
    "Anfangstemperatur %g [°C]: ihr Maximum ist %g",
    "La température au point (y=%.5g z=%.5g [cm]) ne monte pas de 50 degrés au-dessus de la "
    "température initiale %g [°C] : son maximum est %g"};

// The message for a point without a cycle, in the words of the cooling
// procedure where it has them.
std::string cooling_text(CoolingStatus status, double y, double z, double T = 0, double q = 0)
{
    CoolingTime c;
    c.status = status;
    c.not_cooled_to = T;
    c.q = q;
    return cooling_failure_text(c, y, z);
}

// Says why the cycle just computed has no samples. Where the point lies
// was told before the computation began.
void report(Window* window, const ThermalCycle& c)
{
    const double y = c.y, z = c.z;
    std::string failure;
    switch (c.status) {
    case CycleStatus::computed:
    case CycleStatus::no_field:
    case CycleStatus::beside_width: return;
    case CycleStatus::speed_not_positive: check_welding_speed(window, c.v); return;
    case CycleStatus::power_not_positive:
        failure = cooling_text(CoolingStatus::power_not_positive, y, z, 0, c.q);
        break;
    case CycleStatus::not_finite: failure = cooling_text(CoolingStatus::not_finite, y, z); break;
    case CycleStatus::never_heated: failure = cformat(pick(never_heated_text), y, z, c.T0, c.T_peak); break;
    case CycleStatus::not_cooled: failure = cooling_text(CoolingStatus::not_cooled, y, z, c.T0 + 50); break;
    case CycleStatus::top_beyond_search: failure = peak_beyond_search_text(y, z, c.T_peak); break;
    }
    show_window_message(window, failure, attention_caption());
}

void compute(const PointRecord* record, int steps, Window* window)
{
    if (!current_model.temperature || !current_model.velocity) return;
    const double y = record->y, z = record->z;
    // A depth beyond the plate is told before the computation begins, and
    // the cycle is then computed at the plate's lower face; beside a
    // plate's edge the point is refused.
    const TakenPoint p = take_point(y, z);
    report_point_outside(window, p.place, p.body, y, z);
    set_progress_dialog_owner(window);
    ThermalCycle c = thermal_cycle_at(*record, steps, show_computation_progress);
    end_computation_progress();
    report(window, c);
    cycle = std::move(c);
}

int cycle_steps() { return static_cast<int>(cycle.time.size()) - 1; }

// The temperature axis starts at 0, so that the heights of the cycle's parts
// compare as temperatures do; its ticks start at the coldest sample. A cycle
// in metal colder than 0 °C starts the axis at its coldest sample, which
// would else be drawn below the plot.
double axis_bottom(const CycleAxes& a) { return std::min(0.0, a.y_min); }

// The axis's top is the hottest sample. Where the highest labelled tick
// lies a text's height or more below it, the top gets a label of its own,
// drawn as the axis draws its labels, so the peak can be read.
void label_axis_top(Canvas& dc, const Rect& P, const CycleAxes& a)
{
    const int highest = a.ny - 2;
    const double scale = std::abs(P.bottom - P.top) / (a.y_max - axis_bottom(a));
    const int row = static_cast<int>(P.top + (a.y_max - a.y_ticks[highest]) * scale);
    const std::string label = cformat("%g", a.y_max);
    const Size e = dc.text_extent(label, true);
    if (row - P.top < e.cy) return;
    dc.text_out(P.left - e.cx, P.top - e.cy / 2, label);
}

void draw(Window* window, Canvas& dc, int print_flag)
{
    // Every sample, the last one included, lies inside the axes; seven ticks
    // are wished on each.
    CycleAxes a;
    if (!build_cycle_axes(cycle.time, cycle.temp, cycle_steps(), 7, 0, a)) return;

    dc.set_background_mode(BackgroundMode::opaque);
    const Pen frame_pen{PenStyle::solid, 1, rgb(0, 0, 255)};
    dc.select_pen(frame_pen);
    const Rect r = window_drawing_rect(window, dc, print_flag);
    dc.rectangle(r.left, r.top, r.right, r.bottom);
    const int H = (r.bottom - r.top) / 28;
    const int H18 = (r.bottom - r.top) / 18;

    select_window_font(dc, H);
    const int ch = dc.text_extent("Привет   ").cy;
    Rect P;
    P.left = r.left + 5 * ch;
    P.top = r.top + 3 * ch;
    P.right = r.right - 3 * ch;
    P.bottom = r.bottom - 10 * ch;
    const WorldBox box{a.x_min, a.y_max, a.x_max, axis_bottom(a)};

    dc.select_pen(Pen{PenStyle::dot, 1, rgb(127, 127, 127)});
    dc.rectangle(P.left, P.top, P.right, P.bottom);
    draw_vertical_grid(dc, P, box, a.nx, a.x_ticks);
    draw_horizontal_grid(dc, P, box, a.ny - 2, a.y_ticks);
    dc.select_pen(frame_pen);

    dc.select_pen(Pen{PenStyle::solid, 2, rgb(255, 0, 0)});
    draw_polyline(dc, cycle_steps(), cycle.time, cycle.temp, 1, P, box);

    select_window_font(dc, H);
    dc.select_pen(Pen{PenStyle::solid, 2, rgb(0, 0, 0)});
    draw_x_axis(dc, P.bottom, P.left, P.right, a.x_min, a.x_max, a.nx, 6, a.x_ticks);
    draw_y_axis(dc, P.left, P.bottom, P.top, a.y_max, axis_bottom(a), a.ny - 2, 6, a.y_ticks);
    label_axis_top(dc, P, a);

    const Rgb remembered = dc.text_color();
    dc.set_text_color(rgb(128, 0, 0));
    char line1[heat_text_size] = {};
    char line2[heat_text_size] = {};
    char title[heat_text_size] = {};
    if (installed_view().summary) installed_view().summary(line1, line2, title);
    if (installed_view().draw_panel) installed_view().draw_panel(dc, r, 1, 1, 1, 1);

    static const Text5 point_title{
        "Thermal cycle at designated point: y=%g, cm; z=%g, cm;", "Термоцикл в заданной точке: y = %g, см; z = %g, см;",
        "Термоцикл в заданній точці: y=%g, см; z=%g", "Therm. Zyklus an gegebenen Punkt: y=%g, cm; z=%g, cm;",
        "Le cycle thermique dans le point donné: y=%g, cm; z=%g, cm;"};
    static const Text5 point_title_thin_plate{"Thermal cycle at designated point: y=%g, cm; z = (0-%g), cm;",
                                              "Термоцикл в заданной точке: y = %g, см; z = (0-%g), см;",
                                              "Термоцикл в заданній точці: y=%g, см; z = (0-%g)",
                                              "Therm. Zyklus an gegebenen Punkt: y=%g, cm; z = (0-%g), cm;",
                                              "Le cycle thermique dans le point donné: y=%g, cm; z = (0-%g), cm;"};
    const std::string point = cycle.thin_plate ? cformat(pick(point_title_thin_plate), cycle.y, cycle.body.zmax)
                                               : cformat(pick(point_title), cycle.y, cycle.z);
    dc.set_text_color(rgb(0, 0, 0));
    select_window_font(dc, H);
    int h = dc.text_extent(point).cy;
    dc.text_out(r.left + h, r.bottom - 7 * h, point);

    h = dc.text_extent(title).cy;
    const int title_x = static_cast<int>(r.left + 0.5 * h);
    select_fitting_font(dc, title, H18, title_x, r.right);
    dc.set_text_color(rgb(127, 0, 0));
    dc.text_out(title_x, static_cast<int>(r.top + 0.3 * h), title);
    dc.set_text_color(rgb(0, 0, 0));

    static const Text5 temperature_title{"Temperature, C", "Температура, °C", "Температура, °C", "Temperatur, C",
                                         "Température, C"};
    select_window_font(dc, (4 * H) / 3, 900);
    const char* t_title = pick(temperature_title);
    int w = dc.text_extent(t_title).cx;
    dc.text_out(r.left + 3, P.bottom - (P.bottom - P.top - w) / 2, t_title);

    static const Text5 time_title{"Time, s", "Время, с", "Час, с", "Die Zeit, s", "Le temps, s"};
    select_window_font(dc, (4 * H) / 3, 0);
    dc.set_text_color(rgb(128, 128, 128));
    const char* x_title = pick(time_title);
    Size e = dc.text_extent(x_title, true);
    dc.text_out(r.left + (r.right - r.left - e.cx) / 2, P.bottom + e.cy, x_title);

    select_window_font(dc, H);
    draw_clip_note(dc, P, cycle.temp);

    if (cycle.body.one_body == 0) {
        select_window_font(dc, H);
        dc.set_text_color(rgb(128, 0, 0));
        const char* plate = pick(cycle.y > 0 ? plate_two_name : plate_one_name);
        e = dc.text_extent(plate);
        dc.text_out(P.left + (P.right - P.left - e.cx) / 2, P.top - e.cy, plate);
    }

    select_window_font(dc, H);
    dc.set_text_color(remembered);
}

}   // namespace

void thermal_cycle_window(const PointRecord* record, int steps, Window* window, Canvas& dc, int phase, int print_flag)
{
    if (phase == 0) {
        if (record) compute(record, steps, window);
        return;
    }
    draw(window, dc, print_flag);
}
