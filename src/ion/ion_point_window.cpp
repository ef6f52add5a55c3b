// Structure and hardness of the Ion model at the point, versus the cooling
// time on a logarithmic axis from 1 to 400 s.
#include "ion_windows.h"

#include "steel_window_texts.h"
#include "temperature_window_support.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

using namespace steel_text_rows;

namespace {

// Right end of the time axis: times are plotted as ln t, so 1 s lands at 0 and 400 s lands at
// ln400.
const double ln400 = std::log(400.0);

const Text5 x_axis_title{"Cooling time, s", "Время охлаждения, с", "Час охолодження, с", "Zeit der Abkühlung, mits",
                         "Temps du refroidissement, avecs"};
// The %s is filled by steel_text with the model summary's title.
const Text5 ion_model_line{"Account on model: \"%s\"", "Расчёт по модели: \"%s\"", "Розрахунок за моделлю: \"%s\"",
                           "Die Rechnung nach dem Modell:\"%s\"", "Le compte selon le modèle : s: \"%s\""};

// The result at the point as the command computed it, with the point's
// values.
struct PointResult {
    // The model's result, including the entry status, the steel, the time samples and the curves.
    IonPoint r;
    // The point's own values, built from the record and r.entry after r is computed.
    SteelPoint p;
};

// A point without a cooling time is said in two boxes; then the model
// outside its range.
void report_point(Window* window, const PointResult& kept)
{
    // The range message is added only when the status lets the point go on and limited_ce holds a
    // number; a NaN skips it.
    steel_report_point(window, kept.p, kept.r.entry.status, true);
    if (steel_point_goes_on(kept.r.entry.status) && !std::isnan(kept.r.limited_ce))
        steel_report_ion_range(window, kept.r.limited_ce);
}

void draw_point(const PointResult& kept, Window* window, Canvas& dc)
{
    const IonPoint& r = kept.r;
    // Nothing is drawn for a point that does not go on; report_point says why.
    if (!steel_point_goes_on(r.entry.status)) return;

    dc.set_background_mode(BackgroundMode::opaque);
    const Rect client = steel_client_rect(window, dc);
    steel_clear(dc, client);
    // Base font height is one 32nd of the client height; a 640 px client gives H = 20.
    const int H = (client.bottom - client.top) / 32;
    steel_font(dc, H);
    // "Wg" measures a height that covers both ascenders and descenders.
    const int h = dc.text_extent("Wg").cy;
    // Margins are in text heights: 14h on the right for the legend, and 14h below for the
    // structure table, the axis title and the model line.
    Rect plot{client.left + 10 * h, client.top + 5 * h, client.right - 14 * h, client.bottom - 14 * h};

    const IonSteel& steel = r.steel;
    const SteelTablePlace table{client.left + 10, client.top + mul(1.8, h), 50};
    const CompositionFit fit = fit_steel_composition(dc, steel, table, client, H, plot.top);
    // The plot moves down by as much as the composition table needs.
    plot.top += fit.plot_shift;
    draw_steel_composition(dc, steel, table, client, fit, H);
    // A table wider than the client (long headings in a wide font) takes a
    // smaller font.
    for (int font = H; font > 1 && client.left + 10 + steel.ion_structure_table_width(20, 20, dc) > client.right;)
        steel_font(dc, --font);
    // The table goes 5.5 text heights under the plot, then the font goes back to H.
    steel.ion_draw_structure_table(client.left + 10, plot.bottom + mul(5.5, h), 20, 20, dc);
    steel_font(dc, H);
    // Restored just before the panel is drawn.
    const Rgb saved = dc.text_color();
    dc.set_text_color(rgb(128, 0, 0));
    const SteelSummary summary = steel_summary();

    // Shares run from 100 at the top to 0 at the bottom, over ln t from 0 to ln400.
    const WorldBox shares{0, 100, ln400, 0};
    const WorldBox hardness{0, 500, ln400, 80};
    const std::vector<double> share_ticks = scale_ticks(0, 10, 11);
    // Start, step and count: 11 ticks from 0 by 10 reach 100, and 15 ticks from 80 by 30 reach 80
    // + 14·30 = 500, matching the two boxes.
    const std::vector<double> hv_ticks = scale_ticks(80, 30, 15);
    // Left of the plot: the hardness title, its axis's labels, the structure
    // title and the share axis's labels at the plot's edge, each clear of the
    // one before it.
    steel_font(dc, H);
    const int hv_label_width = y_axis_label_width(dc, hv_ticks);
    const int share_label_width = y_axis_label_width(dc, share_ticks);
    PlotColumn hv_title =
        turned_title_column(dc, steel_text(pick(ion_hardness_label)), 3 * H / 2, client.left + mul(0.5, h), H);
    PlotColumn hv_labels{client.left + 3 * h - hv_label_width, hv_label_width};
    PlotColumn share_title =
        turned_title_column(dc, steel_text(pick(structure_axis)), 3 * H / 2, plot.left - mul(2.5, h), H);
    PlotColumn share_labels{plot.left - share_label_width, share_label_width, true};
    const std::array<PlotColumn*, 4> left_columns{&hv_title, &hv_labels, &share_title, &share_labels};
    clear_columns(left_columns);
    struct Curve {
        IonQuantity q;
        Pen pen;
        // Legend row, counted in text heights below the plot top.
        int row;
        Rgb label_colour;
        const Text5* label;
    };
    const Curve curves[] = {
        {.q = IonQuantity::martensite,
         .pen = pen_of(PenStyle::solid, 1, rgb(200, 0, 0)),
         .row = 4,
         .label_colour = rgb(128, 0, 0),
         .label = &martensite_label},
        {.q = IonQuantity::bainite,
         .pen = pen_of(PenStyle::dash_dot, 1, rgb(0, 0, 125)),
         .row = 6,
         .label_colour = rgb(0, 0, 125),
         .label = &bainite_label},
        {.q = IonQuantity::ferrite_pearlite,
         .pen = pen_of(PenStyle::dash_dot, 1, rgb(0, 200, 0)),
         .row = 8,
         .label_colour = rgb(0, 200, 0),
         .label = &ferrite_pearlite_unit},
        {.q = IonQuantity::hv,
         .pen = pen_of(PenStyle::dash_dot_dot, 1, rgb(200, 0, 200)),
         .row = 10,
         .label_colour = rgb(200, 0, 200),
         .label = &ion_hardness_label},
    };
    std::vector<double> ln_t;
    // Every time must be positive; std::log gives -inf for 0 and NaN below it.
    for (double t : r.time) ln_t.push_back(std::log(t));
    for (const Curve& c : curves) {
        // Hardness is scaled to 80..500 HV, and every other curve to 0..100 %.
        draw_steel_curve(dc, c.pen, ln_t, ion_curve(r.curve, c.q), plot, c.q == IonQuantity::hv ? hardness : shares);
        steel_font(dc, H);
        const std::string label = steel_text(pick(*c.label));
        const Size s = dc.text_extent(label);
        // With a 20 px text height, row 4 sits 80 px below the plot top.
        text_at(dc, plot.right + 2 * s.cy, plot.top + c.row * s.cy, label, c.label_colour);
        // The sample line starts three heights past the label width and ends one height short of
        // the client edge, at the middle of the row.
        legend_line(dc, c.pen, plot.right + s.cx + 3 * s.cy, client.right - s.cy, plot.top + mul(c.row + 0.5, s.cy));
        // Each axis is drawn once, with its curve: the black share axis at the plot edge, and the
        // magenta hardness axis at the end of its label column.
        if (c.q == IonQuantity::martensite) {
            rotated_axis_title(dc, steel_text(pick(structure_axis)), 3 * H / 2, share_title.x, plot, rgb(0, 0, 0), H);
            steel_y_axis(dc, plot.left, plot, 100, 0, share_ticks, pen_of(PenStyle::solid, 2, rgb(0, 0, 0)),
                         rgb(0, 0, 0));
        } else if (c.q == IonQuantity::hv) {
            rotated_axis_title(dc, label, 3 * H / 2, hv_title.x, plot, rgb(200, 0, 200), H);
            steel_y_axis(dc, hv_labels.end(), plot, 500, 80, hv_ticks, pen_of(PenStyle::solid, 2, rgb(200, 0, 200)),
                         rgb(200, 0, 200));
        }
    }

    draw_log_time_axis(dc, plot, rgb(199, 199, 199), rgb(0, 0, 0), H);
    // Grid lines follow the share ticks, so they align with the left axis.
    draw_log_time_grid(dc, plot, share_ticks, 0, 100, rgb(199, 199, 199));
    dc.select_pen(pen_of(PenStyle::dot, 1, rgb(199, 199, 199)));
    dc.move_to(plot.left, plot.top);
    dc.line_to(plot.right, plot.top);
    dc.select_pen(pen_of(PenStyle::solid, 2, rgb(0, 0, 0)));
    dc.move_to(plot.left, plot.bottom);
    dc.line_to(plot.right, plot.bottom);

    dc.set_text_color(rgb(128, 0, 0));
    // Marks the point's cooling time on the log axis.
    draw_point_marker(dc, plot, kept.p.t);

    const std::string title = pick(ion_title_at_point);
    const int big = 4 * H / 3;
    steel_font(dc, big);
    text_at(dc, client.left + 2 * h, client.top + mul(0.3, h), title, rgb(127, 0, 0));
    const std::string xt = pick(x_axis_title);
    const Size xs_size = dc.text_extent(xt);
    // The x title sits 1.8 of its own height under the plot, centred in the client.
    const int xt_y = plot.bottom + mul(1.8, xs_size.cy);
    text_at(dc, client.left + (client.right - client.left - xs_size.cx) / 2, xt_y, xt, rgb(0, 0, 0));
    // Lets the model line below stay clear of the x title.
    const int under_xt = row_under(dc, xt_y, xt);

    steel_font(dc, mul(1.2, H));
    // Measured at 1.2H, before the model line may be shrunk to fit.
    const int hm = dc.text_extent(summary.title).cy;
    const std::string model = steel_text(pick(ion_model_line), {summary.title});
    select_fitting_font(dc, model, mul(1.2, H), client.left + 2, client.right - 2);   // clear of the frame
    const int wm = dc.text_extent(model).cx;
    // Placed at whichever is lower: three heights under the plot or the row under the x title.
    text_at(dc, client.left + (client.right - client.left - wm) / 2, std::max(plot.bottom + 3 * hm, under_xt), model,
            rgb(120, 0, 95));

    steel_font(dc, H);
    // The panel's row height comes from font H.
    const int hb = dc.text_extent(summary.title).cy;
    dc.set_text_color(saved);
    draw_steel_panel(dc, client, PanelRows{}, hb);
}

}   // namespace

// Only record and composition are read; the step count, selector and print flag go unused.
KeptWindow ion_hardness_at_point_window(const PointRecord* record, int, Window* window, Canvas& dc, int,
                                        CompositionRecord composition, int)
{
    // A null record gives an empty KeptWindow.
    if (!record) return {};
    PointResult kept{ion_point_at(*record, composition), {}};
    // p is set separately because it needs kept.r.entry, which exists only once r is built.
    kept.p = steel_point_of(record->y, record->z, kept.r.entry);
    // The result is moved into the kept window, so repaints call draw_point and report_point on it
    // without recomputing.
    return show_and_keep(std::move(kept), window, dc, draw_point, report_point);
}
