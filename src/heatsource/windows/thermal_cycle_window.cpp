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
ThermalCycle cycle;

struct CycleAxes {
    double t_min = 0, t_max = 0, T_min = 0, T_max = 0;
    double T_low = 0, T_high = 0;   // the temperature axis: whole ticks around the samples
    int nx = 7, ny = 7;
    double time_ticks[16] = {};
    double temp_ticks[16] = {};
};

// The reasons a point has no cycle to draw, each reported once.
const Text5 never_heated_text{
    "The temperature at the point (y=%.5g z=%.5g [cm]) never rises 50 degrees above the initial "
    "%g [C deg.]: its maximum is %g",
    "Температура в точке (y=%.5g z=%.5g [cm]) не поднимается на 50 градусов выше начальной "
    "%g [C deg.]: её максимум %g",
    "Температура в точці (y=%.5g z=%.5g [cm]) не піднімається на 50 градусів вище початкової "
    "%g [C deg.]: її максимум %g",
    "Die Temperatur im Punkt (y=%.5g z=%.5g [cm]) steigt nicht um 50 Grad über die "
    "Anfangstemperatur %g [C deg.]: ihr Maximum ist %g",
    "La température au point (y=%.5g z=%.5g [cm]) ne monte pas de 50 degrés au-dessus de la "
    "température initiale %g [C deg.] : son maximum est %g"};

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

// Says why the cycle just computed has no samples, or that its depth was
// taken at the plate's lower face.
void report(Window* window, const ThermalCycle& c)
{
    const double y = c.y, z = c.z;
    switch (c.status) {
    case CycleStatus::computed:
    case CycleStatus::no_field: break;
    case CycleStatus::speed_not_positive: check_welding_speed(window, c.v); return;
    case CycleStatus::power_not_positive:
        show_window_message(window, cooling_text(CoolingStatus::power_not_positive, y, z, 0, c.q), attention_caption());
        return;
    case CycleStatus::beside_width:
    case CycleStatus::outside_depth: report_point_outside(window, c.place, c.body, y, c.z_asked); return;
    default: break;
    }
    if (c.place == PointPlace::below_plate) report_point_outside(window, c.place, c.body, y, c.z_asked);
    std::string failure;
    if (c.status == CycleStatus::not_finite) failure = cooling_text(CoolingStatus::not_finite, y, z);
    if (c.status == CycleStatus::never_heated) failure = cformat(pick(never_heated_text), y, z, c.T0, c.T_peak);
    if (c.status == CycleStatus::not_cooled) failure = cooling_text(CoolingStatus::not_cooled, y, z, c.T0 + 50);
    if (c.status == CycleStatus::top_beyond_search) failure = peak_beyond_search_text(y, z, c.T_peak);
    if (!failure.empty()) show_window_message(window, failure, attention_caption());
}

void compute(const double* params, int steps, Window* window)
{
    if (!current_model.temperature || !current_model.velocity) return;
    set_progress_dialog_owner(window);
    ThermalCycle c = thermal_cycle_at(params[point_y], params[point_z], steps, show_computation_progress);
    end_computation_progress();
    report(window, c);
    cycle = std::move(c);
}

int cycle_steps() { return static_cast<int>(cycle.time.size()) - 1; }

// Extent and ticks of the stored cycle. Every sample, the last one included,
// lies inside the axes.
bool build_axes(CycleAxes& a)
{
    if (cycle_steps() < 1) return false;
    if (!find_data_extent(cycle_steps() + 1, cycle.time, cycle.temp, a.t_min, a.t_max, a.T_min, a.T_max)) return false;
    if (a.T_min == a.T_max) a.T_max = a.T_min + 25;
    if (a.t_min == a.t_max) a.t_max = a.t_min + 1;
    if (!std::isfinite(a.t_min) || !std::isfinite(a.t_max) || !std::isfinite(a.T_min) || !std::isfinite(a.T_max))
        return false;
    double step_x = 0, step_y = 0;
    a.nx = 7;
    choose_tick_step(a.t_max - a.t_min, a.nx, step_x);
    a.nx = std::clamp(a.nx, 0, 12);
    fill_tick_values(a.t_min, step_x, a.nx, a.time_ticks);
    a.ny = 7;
    choose_tick_step(a.T_max - a.T_min, a.ny, step_y);
    // The axis runs from the tick at or below the coldest sample to the one
    // at or above the top, and labels both, so the top can be read and the
    // labels spread over the whole axis wherever the point lies.
    a.T_low = step_y > 0 ? std::floor(a.T_min / step_y) * step_y : a.T_min;
    a.T_high = step_y > 0 ? std::ceil(a.T_max / step_y) * step_y : a.T_max;
    if (!(a.T_high > a.T_low)) a.T_high = a.T_low + 25;
    a.ny = step_y > 0 ? static_cast<int>(std::lround((a.T_high - a.T_low) / step_y)) : 2;
    a.ny = std::clamp(a.ny, 1, 12);
    fill_tick_values(a.T_low, step_y, a.ny, a.temp_ticks);
    return true;
}

void draw(Window* window, Canvas& dc, int print_flag)
{
    CycleAxes a;
    if (!build_axes(a)) return;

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
    const WorldBox box{a.t_min, a.T_high, a.t_max, a.T_low};

    dc.select_pen(Pen{PenStyle::dot, 1, rgb(127, 127, 127)});
    dc.rectangle(P.left, P.top, P.right, P.bottom);
    draw_vertical_grid(dc, P, box, a.nx, a.time_ticks);
    draw_horizontal_grid(dc, P, box, a.ny, a.temp_ticks);
    dc.select_pen(frame_pen);

    dc.select_pen(Pen{PenStyle::solid, 2, rgb(255, 0, 0)});
    draw_polyline(dc, cycle_steps(), cycle.time, cycle.temp, 1, P, box);

    select_window_font(dc, H);
    dc.select_pen(Pen{PenStyle::solid, 2, rgb(0, 0, 0)});
    draw_x_axis(dc, P.bottom, P.left, P.right, a.t_min, a.t_max, a.nx, 6, a.time_ticks);
    draw_y_axis(dc, P.left, P.bottom, P.top, a.T_high, a.T_low, a.ny, 6, a.temp_ticks);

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

    static const Text5 temperature_title{"Temperature, C", "Температура, C", "Температура, C", "Temperatur, C",
                                         "Temperature, C"};
    select_window_font(dc, (4 * H) / 3, 900);
    const char* t_title = pick(temperature_title);
    int w = dc.text_extent(t_title).cx;
    dc.text_out(r.left + 3, P.bottom - (P.bottom - P.top - w) / 2, t_title);

    static const Text5 time_title{"Time, sec", "Время ,с", "Час, с", "Die Zeit, sec", "Le temps, sec"};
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

void thermal_cycle_window(const double* params, int steps, Window* window, Canvas& dc, int phase, int print_flag)
{
    if (phase == 0) {
        if (params) compute(params, steps, window);
        return;
    }
    draw(window, dc, print_flag);
}

void forget_thermal_cycle() { cycle = {}; }
