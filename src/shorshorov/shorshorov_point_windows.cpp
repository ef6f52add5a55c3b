// The Shorshorov windows at one point: the structure diagram with the
// point's cooling rate, and the profile across the heat-affected zone.
#include "shorshorov_frame.h"

#include "cooling_reports.h"
#include "fonts.h"
#include "haz_zone_report.h"
#include "lang.h"
#include "measuring_canvas.h"
#include "msgbox.h"
#include "numfmt.h"
#include "point_progress.h"
#include "scheme_views.h"
#include "temperature_window_support.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr Rgb black{0, 0, 0};

const Text5 w_title{"W 8/5, K/s", "W 8/5, °C/с", "W 8/5, °C/с", "W 8/5, K/s", "W 8/5, K/s"};
const Text5 point_title{"Definition of structure", "Определение структуры", "Розрахунок структури",
                        "Die Bestimmung der Struktur", "La définition de la structure"};

// The abscissa of the profiles across the heat-affected zone.
const Text5 haz_axis_title{"HAZ, cm", "ЗТВ, см", "ЗТВ, см", "WEZ, cm", "ZAT, cm"};

const std::vector<double> share_ticks{0, 20, 40, 60, 80, 100};

// The turned structure title's column: one of its lines (font 1.2 H) in
// from the client's left.
int structure_title_x(Canvas& dc, Rect client, int H)
{
    MeasuringCanvas m(dc);
    shorshorov_font(m, static_cast<int>(1.2 * H), 900);
    return client.left + shorshorov_sample_height(m);
}

// The least left side of the plot at which the ordinate's labels (font H,
// ending at the axis with their terminating zero, centred on their ticks)
// stand a blank pixel column clear of `title`'s ink.
int ordinate_clear_of(Canvas& dc, Rect plot, int H, Rect title)
{
    MeasuringCanvas m(dc);
    shorshorov_font(m, H);
    const double scale = std::abs(plot.bottom - plot.top) / 100.0;
    int left = plot.left;
    for (double t : share_ticks) {
        const std::string label = cformat("%lg", t);
        const Size size = m.text_extent(label, true);
        const int y = static_cast<int>(plot.top + (100 - t) * scale - size.cy / 2);
        for (const Rect& g : text_glyph_boxes(m.selected_font(), label))
            if (y + g.bottom > title.top && y + g.top < title.bottom)
                left = std::max(left, title.right + 1 - g.left + size.cx);   // a blank column between
    }
    return left;
}

// Where the structure window at a point puts its blocks. The plot is the
// client inset by 5, 7, 7 and 13 c0, less what the blocks around it need:
// its top goes down under the composition table, and its bottom up so that
// the rows under it (tick labels, the rate title, the line of a rate beyond
// the table, the model line, the structure table), each at its row of c or
// under the one above it, end above the parameter block. Rows are from the
// plot's bottom.
struct PointLayout {
    Rect plot;
    int composition_x = 0, composition_y = 0;
    int x_title_row = 0, note_row = 0, model_row = 0, table_row = 0;
};

PointLayout lay_out_point_window(Canvas& dc, Rect client, int H, int c0, const ShorshorovTable& table,
                                 const SteelChoice& steel, const ShorshorovSteel& s, const std::string& end_line)
{
    PointLayout lay;
    lay.plot = Rect{client.left + 5 * c0, client.top + 7 * c0, client.right - 7 * c0, client.bottom - 13 * c0};
    // The legend right of the plot is in font H, which grows faster than c0
    // (on paper): the plot's right side moves left the least distance that
    // keeps the labels and their sample lines inside the client.
    lay.plot.right = std::min(lay.plot.right, client.right - shorshorov_structure_legend_room(dc, H, 0));
    int c = 0, w = 0, steel_bottom = 0;
    {
        MeasuringCanvas m(dc);
        c = shorshorov_draw_steel_lines(m, client, H, table, steel, pick(point_title), w);
        steel_bottom = m.reach().bottom;
    }
    lay.composition_x = client.left + 2 * c + w + 10;
    lay.composition_y = client.top + static_cast<int>(1.8 * c);
    const Rect composition = shorshorov_place_composition(dc, client, H, table, steel, pick(point_title), s,
                                                          lay.composition_x, lay.composition_y);
    // The ordinate's top label stands centred on the plot's top.
    lay.plot.top = std::max(lay.plot.top, std::max(composition.bottom, steel_bottom) + c / 2 + 1);

    const auto height = [&](int font, const std::string& text) { return shorshorov_text_height(dc, font, text); };
    const int label_bottom = static_cast<int>(1.5 * height(H, "0.1"));
    const int title_h = height(3 * H / 2, pick(w_title));
    lay.x_title_row = std::max(title_h, label_bottom);
    int bottom = lay.x_title_row + title_h;
    lay.note_row = bottom;
    if (!end_line.empty()) bottom += height(H, end_line);
    lay.model_row = std::max(static_cast<int>(2.8 * c), bottom);
    bottom = lay.model_row + height(static_cast<int>(1.4 * H), shorshorov_model_line(false, false));
    lay.table_row = std::max(static_cast<int>(4.3 * c), bottom);
    {
        MeasuringCanvas m(dc);
        bottom = lay.table_row +
            shorshorov_draw_table(m, client, H, s, &ShorshorovSteel::shorshorov_draw_structure_table, client.left + 10,
                                  0)
                .bottom;
    }
    const int room = shorshorov_parameters_top(dc, client, lay.plot.left, H, PanelRows{});
    lay.plot.bottom = std::max(lay.plot.top + c, std::min(lay.plot.bottom, room - bottom));
    // The turned structure title stands one of its lines in from the
    // client's left, its font 1.2 H; the plot's left side is 5 c0, c0 the
    // line of the font the window is entered with, which does not grow with
    // H. Where the ordinate's labels would reach the title's ink (maximized,
    // on paper), the plot's left side moves right the least distance that
    // clears it.
    lay.plot.left = ordinate_clear_of(
        dc, lay.plot, H,
        shorshorov_structure_title_ink(dc, lay.plot, structure_title_x(dc, client, H), static_cast<int>(1.2 * H)));
    return lay;
}

void draw_structure_at_point(const ShorshorovKept<ShorshorovStructure>& kept, Window* window, Canvas& dc)
{
    const ShorshorovStructure& r = kept.r;
    const SteelChoice& steel = kept.steel;
    if (!shorshorov_draws(r)) return;
    const ShorshorovTable& table = r.table;
    const double W = r.point.W;
    const double lnW = std::log(W);
    const ShorshorovSteel s = shorshorov_structure_steel(r);
    // A rate beyond the table's rows takes the end row's shares, and a line
    // under the plot says so.
    const std::string end_line = shorshorov_table_end_line(r.end, W);

    const Rect client = window_drawing_rect(window, dc, 0);
    dc.rectangle(client.left, client.top, client.right, client.bottom);
    const int H = (client.bottom - client.top) / 32;
    const int c0 = shorshorov_sample_height(dc);
    const PointLayout lay = lay_out_point_window(dc, client, H, c0, table, steel, s, end_line);
    const Rect plot = lay.plot;
    const double x0 = table.x[0], x1 = table.x[1];
    const WorldBox box{x0, 100, x1, 0};
    const double sx = (x1 != x0) ? std::fabs(double(plot.right - plot.left) / (x1 - x0)) : 0;
    const auto px = [&](double v) {
        const double r = plot.left + (v - x0) * sx;
        return std::isfinite(r) ? static_cast<int>(std::clamp(r, -1e7, 1e7)) : plot.right;
    };
    const auto py = [&](double pct) {
        return static_cast<int>(plot.bottom - pct * std::abs(plot.bottom - plot.top) / 100.0);
    };

    // The point's line; a rate beyond the table's rows stands at the plot's
    // edge, inside it (the line under the plot gives the rate).
    const int x_W = std::clamp(px(lnW), std::min(plot.left, plot.right), std::max(plot.left, plot.right));
    dc.select_pen(Pen{PenStyle::solid, 5, Rgb{255, 0, 0}});
    dc.move_to(x_W, plot.bottom);
    dc.line_to(x_W, plot.top);

    // Ordinate.
    const std::vector<double>& pct = share_ticks;
    dc.select_pen(Pen{PenStyle::solid, 2, black});
    shorshorov_font(dc, H);
    dc.set_text_color(black);
    draw_y_axis(dc, plot.left, plot.bottom, plot.top, 100, 0, 5, 6, pct);
    shorshorov_draw_structure_title(dc, plot, structure_title_x(dc, client, H), static_cast<int>(1.2 * H));

    // Curves through the data rows.
    const int n = table.data_rows() - 1;
    const auto data = [&](const std::vector<double>& v) { return std::vector<double>(v.begin() + 2, v.end()); };
    shorshorov_draw_structure_curves(dc, client, plot, box, H, n, data(table.x), data(table.martensite),
                                     data(table.pearlite_bainite), data(table.ferrite));

    // Abscissa: logarithmic ticks.
    shorshorov_font(dc, H);
    dc.set_text_color(black);
    // In a narrow window the last decade's labels crowd: "400" against "600"
    // reads as one number. A label that would start within a space of the
    // one before is left out; its tick and grid line stay.
    const int label_gap = dc.text_extent(" ").cx;
    int labels_end = std::numeric_limits<int>::min() / 2;
    for (double t : shorshorov_rate_ticks) {
        const int x = px(std::log(t));
        // A rate beyond the table's rows lies off the axis: no line, no label.
        if (!draw_time_column(dc, plot, x, Pen{PenStyle::dot, 1, Rgb{199, 199, 199}})) continue;
        const std::string label = cformat("%g", t);
        const Size e = dc.text_extent(label);
        if (x - e.cx / 2 < labels_end + label_gap) continue;
        dc.text_out(x - e.cx / 2, plot.bottom + static_cast<int>(0.5 * e.cy), label);
        labels_end = x - e.cx / 2 + e.cx;
    }
    dc.select_pen(Pen{PenStyle::dot, 1, Rgb{199, 199, 199}});
    for (double v : pct) {
        dc.move_to(plot.left, py(v));
        dc.line_to(plot.right, py(v));
    }
    dc.select_pen(Pen{PenStyle::solid, 2, black});
    dc.move_to(plot.left, plot.bottom);
    dc.line_to(plot.right, plot.bottom);
    dc.select_pen(Pen{PenStyle::solid, 1, Rgb{200, 200, 200}});
    dc.move_to(plot.left, plot.top);
    dc.line_to(plot.right, plot.top);

    shorshorov_font(dc, 3 * H / 2);
    dc.text_out(client.left + (client.right - client.left - dc.text_extent(pick(w_title)).cx) / 2,
                plot.bottom + lay.x_title_row, pick(w_title));
    if (!end_line.empty()) {
        shorshorov_font(dc, H);
        dc.set_text_color(shorshorov_title_colour);
        dc.text_out(client.left + std::max(0, (client.right - client.left - dc.text_extent(end_line).cx) / 2),
                    plot.bottom + lay.note_row, end_line);
    }

    shorshorov_draw_title(dc, client, H, pick(point_title), true);
    int w = 0;
    shorshorov_draw_steel_lines(dc, client, H, table, steel, pick(point_title), w);
    shorshorov_draw_table(dc, client, H, s, &ShorshorovSteel::shorshorov_draw_composition_table, lay.composition_x,
                          lay.composition_y);
    shorshorov_draw_table(dc, client, H, s, &ShorshorovSteel::shorshorov_draw_structure_table, client.left + 10,
                          plot.bottom + lay.table_row);

    shorshorov_draw_parameters(dc, client, plot.left, H, PanelRows{});
    dc.set_text_color(shorshorov_title_colour);
    shorshorov_draw_model_line(dc, client, plot.left, plot.bottom + lay.model_row, static_cast<int>(1.4 * H),
                               shorshorov_model_line(false, false));
}

}   // namespace

KeptWindow shorshorov_structure_at_point_window(const PointRecord* record, int, Window* window, Canvas& dc, int,
                                                SteelChoice steel, int)
{
    if (record == nullptr) return {};
    return show_and_keep(
        ShorshorovKept<ShorshorovStructure>{shorshorov_structure_at(shorshorov_steel_path_of(steel), *record), steel},
        window, dc, draw_structure_at_point, [](Window* w, const ShorshorovKept<ShorshorovStructure>& kept) {
            shorshorov_report(w, kept.r, ShorshorovEntry::point);
        });
}

namespace {

// The properties at the point of the record, for its table under the plot:
// rated at the point's rate, initial from the base-metal line.
ShorshorovSteel point_properties(const ShorshorovHazProfile& r)
{
    ShorshorovSteel s = shorshorov_point_steel(r.point);
    s.hv30 = r.at_point.hv;
    s.rm = r.at_point.rm;
    s.elongation = r.at_point.a;
    s.reduction = r.at_point.z;
    s.shorshorov_parse_base_properties(r.table.file.base_metal_line());
    return s;
}

// The x axis spans the zone whatever was left out; the values' axis what
// was drawn.
struct HazAxes {
    double xmin = 0, xmax = 0, vmin = 0, vmax = 0;
    int nx = 7, ny = 7;
    std::vector<double> xt, yt;
    WorldBox box;
};

HazAxes haz_axes(const std::vector<double>& y, const std::vector<double>& value)
{
    HazAxes a;
    const int n = static_cast<int>(y.size());
    double unused_lo = 0, unused_hi = 0;
    find_data_extent(n, y, y, a.xmin, a.xmax, unused_lo, unused_hi);
    find_data_extent(n, y, value, unused_lo, unused_hi, a.vmin, a.vmax);
    if (a.vmin == a.vmax) a.vmax = a.vmin + 25;
    double sx = 0, sy = 0;
    choose_tick_step(a.xmax - a.xmin, a.nx, sx);
    a.xt = tick_values(a.xmin, sx, a.nx);
    choose_tick_step(a.vmax - a.vmin, a.ny, sy);
    a.yt = tick_values(a.vmin, sy, a.ny);
    a.box = WorldBox{a.xmin, a.vmax, a.xmax, a.vmin};
    return a;
}

// Where the profile's page puts its parts: the client and the text colour
// the window is entered with, the fonts' heights, the plot, and the rows
// under the plot from its bottom.
struct HazPage {
    Rect client;
    Rgb entry_text;
    int H = 0, c = 0, h = 0;
    int notes_row = 0, model_row = 0, table_row = 0;
    Rect plot;
};

// Clears the client and measures the page.
HazPage lay_out_haz_page(Window* window, Canvas& dc, const ShorshorovSteel& s, const std::vector<std::string>& notes)
{
    HazPage g;
    g.client = window_drawing_rect(window, dc, 0);
    const Rect& client = g.client;
    g.entry_text = dc.text_color();
    dc.set_background_mode(BackgroundMode::opaque);
    dc.rectangle(client.left, client.top, client.right, client.bottom);
    const int H = g.H = (client.bottom - client.top) / 30;
    shorshorov_font(dc, H);
    const int c0 = shorshorov_sample_height(dc);
    // A profile that leaves points out, or whose rates reach beyond the
    // table's rows, is less high by the lines that say so; the lines under
    // them keep their places.
    const int note_room = shorshorov_note_room(dc, notes, H);
    // The rows under the plot, from its bottom: the zone's title, the notes,
    // the model line and the point table, each at its row of c or under the
    // one above it; the plot gives up what they need to end above the
    // parameter block.
    const int c = g.c = shorshorov_text_height(dc, H, "W");
    const int h = g.h = shorshorov_text_height(dc, 4 * H / 3, pick(haz_axis_title));
    g.notes_row = 2 * h;
    g.model_row = std::max(static_cast<int>(2.5 * c) + note_room, g.notes_row + note_room);
    g.table_row = std::max(static_cast<int>(4.3 * c) + note_room,
                           g.model_row + shorshorov_text_height(dc, static_cast<int>(1.4 * H), "W"));
    int table_height = 0;
    {
        MeasuringCanvas m(dc);
        table_height = shorshorov_draw_table(m, client, H, s, &ShorshorovSteel::shorshorov_draw_point_property_table,
                                             client.left + 10, 0)
                           .bottom;
    }
    Rect plot{client.left + 12 * c0, client.top + 7 * c0, client.right - 12 * c0, client.bottom - 13 * c0 - note_room};
    plot.bottom = std::max(
        plot.top + c,
        std::min(plot.bottom,
                 shorshorov_parameters_top(dc, client, plot.left, H, PanelRows{}) - g.table_row - table_height));
    g.plot = plot;
    return g;
}

// The plot's frame and grid, the profile's curve and the two axes; returns
// the left edge of the value labels' ink.
int draw_haz_plot(Canvas& dc, const HazPage& g, const HazAxes& a, const std::vector<double>& y,
                  const std::vector<double>& value)
{
    const Rect& plot = g.plot;
    const Pen grid{PenStyle::dot, 1, Rgb{127, 127, 127}};
    dc.select_pen(grid);
    dc.select_brush(Brush{BrushStyle::null, Rgb{255, 255, 255}});
    dc.rectangle(plot.left, plot.top, plot.right, plot.bottom);
    dc.select_brush(Brush{});
    draw_vertical_grid(dc, plot, a.box, a.nx - 1, a.xt);
    draw_horizontal_grid(dc, plot, a.box, a.ny - 2, a.yt);
    dc.select_pen(Pen{PenStyle::dash, 1, Rgb{255, 0, 255}});
    draw_polyline(dc, static_cast<int>(y.size()) - 1, y, value, 2, plot, a.box);
    dc.select_pen(Pen{PenStyle::solid, 2, black});
    dc.set_text_color(g.entry_text);
    draw_x_axis(dc, plot.bottom, plot.left, plot.right, a.xmin, a.xmax, a.nx, 6, a.xt);
    dc.set_text_color(Rgb{255, 0, 255});
    const int ticks = ticks_within(a.yt, a.ny, a.vmin, a.vmax);
    int labels_left = plot.left;
    {
        MeasuringCanvas m(dc);
        draw_y_axis(m, plot.left, plot.bottom, plot.top, a.vmax, a.vmin, ticks, 6, a.yt);
        if (m.reach().right > m.reach().left) labels_left = m.reach().left;
    }
    draw_y_axis(dc, plot.left, plot.bottom, plot.top, a.vmax, a.vmin, ticks, 6, a.yt);
    return labels_left;
}

// The titles, the notes, the steel's lines and tables, the model line and
// the panel of the regime.
void draw_haz_texts(Canvas& dc, const HazPage& g, const ShorshorovTable& table, ShorshorovSteel& s, int sel,
                    const std::vector<std::string>& notes, int labels_left)
{
    const Rect& client = g.client;
    const Rect& plot = g.plot;
    const int H = g.H, c = g.c, h = g.h;
    static const Text5 rate_title{"Cooling velocity W, K/s", "Скорость охлаждения, °C/с", "Швидкість охолодження, °C/с",
                                  "Die Abkühlgeschwindigkeit W, K/s", "La vitesse de refroidissement W, K/s"};
    static const Text5 strength_title{"Tensile strength, Rm", "Предел прочности, Rm", "Границя міцності, Rm",
                                      "Die Zugfestigkeit, Rm", "La résistance à la traction, Rm"};
    static const Text5 elongation_title{"Elongation A, %", "Относительное удлинение A, %", "Відносне подовження A, %",
                                        "Die Bruchdehnung A, %", "L'allongement A, %"};
    static const Text5 reduction_title{"Reduction in area Z, %", "Относительное сужение Z, %", "Відносне звуження Z, %",
                                       "Die Brucheinschnürung Z, %", "La striction Z, %"};
    static const Text5 properties_title{"Mechanical properties under the atlas M.H. Shorshorov",
                                        "Определение механических свойств по атласу М.Х.Zoduzuruv",
                                        "Визначення механічних властивостей за атласом М.Х.Zoduzuruv",
                                        "Die mechanischen Eigenschaften nach dem Atlas M.H. Shorshorov",
                                        "Les propriétés mécaniques selon l'atlas M.H. Shorshorov"};
    const char* titles[5] = {pick(rate_title), "HV30", pick(strength_title), pick(elongation_title),
                             pick(reduction_title)};
    dc.set_text_color(black);
    // The steel lines and the composition table beside them, opaque, stand
    // the least distance under their rows that keeps their cells off the
    // title's.
    const char* title = pick(properties_title);
    const int ct = shorshorov_text_height(dc, static_cast<int>(1.4 * H), title);
    ShorshorovFileTitles lines;
    int lines_bottom = 0;
    {
        MeasuringCanvas m(dc);
        lines = shorshorov_draw_file_titles(m, client, H, table, title);
        lines_bottom = m.reach().bottom;
    }
    const int below_title = lines.down;
    // The turned axis title rises from the plot's bottom; one longer than the
    // room up to the steel lines is drawn smaller, so that it ends under them.
    const int title_room = plot.bottom - lines_bottom;
    int title_font = 4 * H / 3;
    while (title_font > H / 2 && shorshorov_text_width(dc, title_font, titles[sel]) > title_room) --title_font;
    // Three lines left of the plot; where the value labels reach that far
    // (a narrow range labelled with five digits), left the least distance
    // that clears them, never past the window's left edge.
    const int title_x =
        std::max(client.left, std::min(plot.left - 3 * h, labels_left - shorshorov_text_height(dc, title_font, "W")));
    shorshorov_font(dc, title_font, 900);
    dc.text_out(title_x, plot.bottom, titles[sel]);
    shorshorov_font(dc, 4 * H / 3);
    {
        const char* zone = pick(haz_axis_title);
        const Size e = dc.text_extent(zone);
        dc.text_out(client.left + (client.right - client.left - e.cx) / 2, plot.bottom + h, zone);
        // Under the zone's title, the points left out of the profile and the
        // rates beyond the table.
        shorshorov_draw_notes(dc, notes, client, H, plot.bottom + g.notes_row, g.entry_text);
    }
    if (!installed_view().draw_panel) {
        char l1[heat_text_size] = {}, l2[heat_text_size] = {}, t[heat_text_size] = {};
        if (installed_view().summary) installed_view().summary(l1, l2, t);
        dc.set_text_color(shorshorov_panel_colour);
        dc.text_out(plot.left, client.bottom - 2 * h, l1);
        dc.text_out(plot.left, client.bottom - h, l2);
    }

    dc.set_text_color(shorshorov_title_colour);
    shorshorov_font(dc, static_cast<int>(1.4 * H));
    dc.text_out(client.left + ct, client.top + static_cast<int>(0.3 * ct), title);

    shorshorov_draw_file_titles(dc, client, H, table, title);

    s.shorshorov_parse_composition(table.file.composition_line);
    dc.set_text_color(shorshorov_panel_colour);
    shorshorov_draw_table(dc, client, H, s, &ShorshorovSteel::shorshorov_draw_composition_table,
                          client.left + 2 * c + lines.w + 10, client.top + static_cast<int>(1.8 * c) + below_title);
    shorshorov_draw_table(dc, client, H, s, &ShorshorovSteel::shorshorov_draw_point_property_table, client.left + 10,
                          plot.bottom + g.table_row);

    dc.set_text_color(shorshorov_title_colour);
    // The notes' descenders reach into the top of the model line's cell:
    // drawn transparent, it leaves them whole.
    dc.set_background_mode(BackgroundMode::transparent);
    shorshorov_draw_model_line(dc, client, plot.left, plot.bottom + g.model_row, static_cast<int>(1.4 * H),
                               shorshorov_model_line(false, false));
    dc.set_background_mode(BackgroundMode::opaque);
    if (installed_view().draw_panel) {
        dc.set_text_color(black);
        installed_view().draw_panel(dc, client, 1, 1, 1, 1);
    }
}

// The profile as the command computed it, of the selector's property.
struct HazKept {
    ShorshorovHazProfile r;
    SweepGaps gaps;
    int selector = 0;
};

bool haz_drawn(const ShorshorovHazProfile& r)
{
    return shorshorov_draws(r) && r.status != ShorshorovStatus::no_zone && r.status != ShorshorovStatus::no_point;
}

void report_haz(Window* window, const HazKept& k)
{
    if (!shorshorov_report(window, k.r, ShorshorovEntry::haz_profile)) return;
    if (k.r.status == ShorshorovStatus::no_zone)
        message_box(window, haz_zone_failure_text(k.r.zone), message_caption());
    else if (k.r.status == ShorshorovStatus::no_point)
        message_box(window, k.gaps.note(), message_caption());
}

void draw_haz(const HazKept& k, Window* window, Canvas& dc)
{
    const ShorshorovHazProfile& r = k.r;
    if (!haz_drawn(r)) return;
    const SweepGaps& gaps = k.gaps;
    const int sel = k.selector;
    const std::vector<double>& value = r.values(sel);
    ShorshorovSteel s = point_properties(r);
    const HazAxes a = haz_axes(r.y, value);
    // The rate profile looks nothing up: no line on the table's ends.
    const std::vector<std::string> notes = shorshorov_notes(gaps, r.table, sel == 0 ? std::vector<double>{} : r.W);
    const HazPage g = lay_out_haz_page(window, dc, s, notes);
    const int labels_left = draw_haz_plot(dc, g, a, r.y, value);
    draw_haz_texts(dc, g, r.table, s, sel, notes, labels_left);
}

}   // namespace

KeptWindow shorshorov_haz_profile_window(const PointRecord* record, int steps, Window* window, Canvas& dc, int selector,
                                         SteelChoice steel, int)
{
    if (record == nullptr) return {};
    HazKept k;
    {
        // The progress window of a long profile closes when the profile is
        // done, before anything is reported or drawn.
        PointsProgress progress(shorshorov_haz_points(steps));
        k.r = shorshorov_haz_profile(shorshorov_steel_path_of(steel), *record, steps, progress.show());
    }
    k.gaps = shorshorov_gaps(k.r.cooling);
    k.selector = std::clamp(selector, 0, 4);
    return show_and_keep(std::move(k), window, dc, draw_haz, report_haz);
}
