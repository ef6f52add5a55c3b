// Structure and properties of the Kasatkin-Seyffarth model at the point,
// versus the cooling time on a logarithmic axis from 1 to 400 s.
#include "kasatkin_windows.h"

#include "steel_window_texts.h"
#include "temperature_window_support.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

using namespace steel_text_rows;

namespace {

// Draws two windows for one point of a steel part, the mechanical properties and the phase
// structure, each plotted against cooling time on a logarithmic axis from 1 to 400 s. Each public
// entry turns the record into a PointResult and passes it to show_and_keep with a drawing function
// and a report lambda. Both drawing functions first run begin_point_window, then let the
// composition table push the plot top down, and only then draw into the plot rectangle. ln400 is
// the right edge of every world box; the left edge is 0 because ln 1 = 0.
const double ln400 = std::log(400.0);

const Text5 properties_title{"Mechanical properties under model O.G. Kasatkin and P. Seyffarth",
                             "Механические свойства по модели О.Г.Касаткина и П.И.Daverurud",
                             "Механічні властивості за О.Г.Касаткіна П.І.Zedorudi",
                             "Die mechanischen Eigenschaften nach dem Modell O.G. Kasatkin und P. Seyffarth",
                             "Les propriétés mécaniques selon le modèle O.G. Kasatkin et P. Seyffarth"};
const Text5 structure_title{"Structure under model O.G. Kasatkin and P. Seyffarth",
                            "Фазовый состав по модели О.Г.Касаткина и П.И.Daverurud",
                            "Фазовий склад по моделі О.Г.Касаткіна та П.І.Daverurud",
                            "Structur nach dem nach dem Modell O.G. Kasatkin und P. Seyffarth",
                            "Structur selon le modèle O.G. Kasatkin et P. Seyffarth"};

// What the two windows draw: the result at the point, with the curves'
// cooling times i ln 400 / divisions, and the point's values.
struct PointResult {
    // Filled first; p is derived from its entry.
    KasatkinPoint result;
    SteelPoint p;
};

// divisions goes straight to kasatkin_point_at: 50 for the properties window and 49 for the
// structure window.
PointResult point_result(const PointRecord& record, const CompositionRecord& composition, int divisions)
{
    // p starts empty because steel_point_of needs r.result.entry, which exists only once the
    // result is built.
    PointResult r{kasatkin_point_at(record, composition, divisions), {}};
    r.p = steel_point_of(record.y, record.z, r.result.entry);
    return r;
}

// What the two windows share: the cleared client, the fonts and the plot
// rectangle.
struct PointLayout {
    Rect client;
    Rect plot;
    // H is the client height divided by the window's divisor and is used as the font size. For
    // example, a client 700 high with divisor 35 gives H = 20. h is the measured line height in
    // that font, and it is the spacing unit everywhere else.
    int H = 0;
    int h = 0;
};

// A point without a cooling time draws nothing.
bool begin_point_window(const PointResult& r, Window* window, Canvas& dc, int divisor, const PlotMargins& margins,
                        PointLayout& L)
{
    // Returns before touching the canvas, so a point without a cooling time leaves the window as
    // it was.
    if (!steel_point_goes_on(r.result.entry.status)) return false;
    dc.set_background_mode(BackgroundMode::opaque);
    L.client = steel_client_rect(window, dc);
    steel_clear(dc, L.client);
    L.H = (L.client.bottom - L.client.top) / divisor;
    steel_font(dc, L.H);
    // "Wg" has both a tall letter and a descender, so cy gives a full line height.
    L.h = dc.text_extent("Wg").cy;
    // Depends on h, so the font must be set first.
    L.plot = plot_rect(L.client, margins, L.h);
    return true;
}

// The frame of the log axis: a dotted grey line along the plot top and the
// black x axis line along its bottom.
void plot_edges(Canvas& dc, Rect plot)
{
    // The solid black pen is selected last and stays selected for the caller.
    dc.select_pen(pen_of(PenStyle::dot, 1, rgb(200, 200, 200)));
    dc.move_to(plot.left, plot.top);
    dc.line_to(plot.right, plot.top);
    dc.select_pen(pen_of(PenStyle::solid, 2, rgb(0, 0, 0)));
    dc.move_to(plot.left, plot.bottom);
    dc.line_to(plot.right, plot.bottom);
}

void x_axis_title(Canvas& dc, const PointLayout& L, Rgb colour)
{
    steel_font(dc, L.H);
    const std::string text = steel_text(pick(cooling_time_short));
    const Size s = dc.text_extent(text);
    // Centred under the plot: left + (plot width − text width)/2, placed 2.5 h below the plot's
    // bottom edge.
    text_at(dc, L.plot.left + (L.plot.right - L.plot.left - s.cx) / 2, L.plot.bottom + mul(2.5, L.h), text, colour);
}

void title_and_subtitle(Canvas& dc, const PointLayout& L, const Text5& title, Rgb colour)
{
    // Both title and subtitle are measured in this larger font, so their widths can be compared.
    const int big = mul(1.4, L.H);
    steel_font(dc, big);
    const std::string t = pick(title);
    const std::string sub = pick(steel_class_subtitle);
    const int tw = dc.text_extent(t).cx;
    const int sw = dc.text_extent(sub).cx;
    const int title_y = L.client.top + mul(0.3, L.h);
    text_at(dc, L.client.left + L.h, title_y, t, colour);
    // The subtitle is shifted by half the width difference to centre it under the title. It goes
    // on whichever is lower: 1.5 h below the client top or the row under the title.
    text_at(dc, L.client.left + L.h + (tw - sw) / 2, std::max(L.client.top + mul(1.5, L.h), row_under(dc, title_y, t)),
            sub, colour);
}

void model_line_and_panel(Canvas& dc, const PointLayout& L, double y_factor)
{
    dc.set_text_color(rgb(0, 0, 0));
    const SteelSummary summary = steel_summary();
    const std::string model = steel_text(pick(model_line), {summary.title});
    // The model line may use at most 1.4 H and must fit between the plot's left edge and the
    // client's right edge.
    select_fitting_font(dc, model, mul(1.4, L.H), L.plot.left, L.client.right);
    // y_factor counts h up from the client bottom: 10.5 in the properties window and 9.9 in the
    // structure window. This keeps the line clear of the tables drawn below the plot.
    text_at(dc, L.plot.left, L.client.bottom - mul(y_factor, L.h), model, rgb(120, 0, 0));
    // Restores the normal font size before the panel, since the fitting font may have changed it.
    steel_font(dc, L.H);
    draw_steel_panel(dc, L.client, PanelRows{}, L.h);
}

// Where a column beside the plot stands: a number of h right of the plot's
// left edge, the client's left edge or the plot's right edge.
enum class From { plot_left, client_left, plot_right };
struct Column {
    From from = From::plot_left;
    double offset = 0;
};

// The offset is in units of h, and negative offsets go left. For example, {plot_left, -4} lands
// about 4 h left of the plot.
int column(const PointLayout& L, Column c)
{
    switch (c.from) {
    case From::plot_left: return L.plot.left + mul(c.offset, L.h);
    case From::client_left: return L.client.left + mul(c.offset, L.h);
    case From::plot_right: return L.plot.right + mul(c.offset, L.h);
    }
    // Reached only for a From value outside the three cases.
    return L.plot.left;
}

// A property curve with its turned title, the vertical legend line beside it
// and its own axis.
struct PropertyCurve {
    KasatkinQuantity q;
    Pen pen;
    const Text5* title;
    Rgb colour;   // of the title, and of the axis's pen
    Column title_x, legend_x;
    // Used for yield: its world range equals strength's (100 to 2300), so its curve reads on
    // strength's axis.
    std::optional<Column> axis;   // none: the curve is read on another's axis
    Rgb label_colour;   // of the axis's tick labels
    // top is the value at the plot's top edge and bottom the value at its bottom edge.
    double top, bottom;   // the world range
    std::vector<double> ticks;
    // True for the right-side curves, whose axis is drawn before the title and legend.
    bool axis_first;   // the axis before the title, else after the legend line
};

// The properties window's drawing of its result.
void draw_properties(const PointResult& kept, Window* window, Canvas& dc)
{
    PointLayout L;
    // Divisor 35 and these margins set this window's text size and plot inset. Both differ from
    // the structure window's.
    if (!begin_point_window(kept, window, dc, 35, {.left = 12, .top = 7, .right = 12, .bottom = 15}, L)) return;
    const KasatkinPoint& r = kept.result;
    const SteelTablePlace table{L.client.left + 10, L.client.top + mul(3.1, L.h), 20};
    const CompositionFit fit = fit_steel_composition(dc, r.steel, table, L.client, L.H, L.plot.top);
    // Must come before any drawing into L.plot; the axes, grid and curves all use the shifted top.
    L.plot.top += fit.plot_shift;
    draw_steel_composition(dc, r.steel, table, L.client, fit, L.H);
    // The property table sits 6 h below the plot bottom, between the plot and the model line.
    r.steel.kasatkin_draw_property_table(L.client.left + 10, L.plot.bottom + 6 * L.h, 20, 20, dc);
    // Restored before the titles so they start from the caller's text colour.
    const Rgb saved = dc.text_color();
    dc.set_text_color(rgb(128, 0, 0));

    // The axis labels take the dark red text colour set just above.
    draw_log_time_axis(dc, L.plot, rgb(200, 200, 200), dc.text_color(), L.H);
    const std::vector<double> hv_ticks{100, 200, 300, 400, 500, 600, 700, 750};
    // The grid uses the first seven hardness ticks (100 to 700) in the same 100 to 750 world
    // range. The lines therefore meet the hardness axis ticks, and 750, the plot top, gets no grid
    // line.
    draw_log_time_grid(dc, L.plot, std::span(hv_ticks).first(7), 100, 750, rgb(127, 127, 127));
    plot_edges(dc, L.plot);

    // Hardness uses the plot's own left edge as its axis. Strength gets a second axis 7.5 h from
    // the client's left edge, and elongation, reduction and toughness get axes at growing
    // distances right of the plot.
    const std::vector<PropertyCurve> curves{
        {.q = KasatkinQuantity::hv,
         .pen = pen_of(PenStyle::solid, 1, rgb(127, 0, 0)),
         .title = &hardness_title,
         .colour = rgb(127, 0, 0),
         .title_x = {From::plot_left, -4},
         .legend_x = {From::plot_left, -3.5},
         .axis = Column{From::plot_left, 0},
         .label_colour = rgb(127, 0, 0),
         .top = 750,
         .bottom = 100,
         .ticks = hv_ticks,
         .axis_first = false},
        {.q = KasatkinQuantity::rm,
         .pen = pen_of(PenStyle::dash_dot, 1, rgb(0, 125, 0)),
         .title = &strength_title,
         .colour = rgb(0, 125, 0),
         .title_x = {From::client_left, 3},
         .legend_x = {From::client_left, 4},
         .axis = Column{From::client_left, 7.5},
         .label_colour = rgb(0, 125, 0),
         .top = 2300,
         .bottom = 100,
         .ticks = scale_ticks(100, 200, 12),
         .axis_first = false},
        {.q = KasatkinQuantity::r02,
         .pen = pen_of(PenStyle::dash_dot, 1, rgb(0, 200, 0)),
         .title = &yield_title,
         .colour = rgb(0, 200, 0),
         .title_x = {From::client_left, 4},
         .legend_x = {From::client_left, 4.5},
         .axis = std::nullopt,
         .label_colour = rgb(0, 200, 0),
         .top = 2300,
         .bottom = 100,
         .ticks = {},
         .axis_first = false},
        {.q = KasatkinQuantity::a,
         .pen = pen_of(PenStyle::dash, 1, rgb(0, 0, 200)),
         .title = &elongation_title,
         .colour = rgb(0, 0, 200),
         .title_x = {From::plot_right, 1},
         .legend_x = {From::plot_right, 1.5},
         .axis = Column{From::plot_right, 3.8},
         .label_colour = rgb(0, 0, 200),
         .top = 48,
         .bottom = 0,
         .ticks = scale_ticks(0, 8, 7),
         .axis_first = true},
        {.q = KasatkinQuantity::z,
         .pen = pen_of(PenStyle::dash_dot_dot, 1, rgb(200, 200, 75)),
         .title = &reduction_title,
         .colour = rgb(200, 200, 75),
         .title_x = {From::plot_right, 4},
         .legend_x = {From::plot_right, 4.5},
         .axis = Column{From::plot_right, 6.8},
         .label_colour = rgb(0, 125, 125),
         .top = 96,
         .bottom = 0,
         .ticks = scale_ticks(0, 16, 7),
         .axis_first = true},
        {.q = KasatkinQuantity::k,
         .pen = pen_of(PenStyle::dot, 1, rgb(255, 0, 255)),
         .title = &toughness_title,
         .colour = rgb(255, 0, 255),
         .title_x = {From::plot_right, 7.5},
         .legend_x = {From::plot_right, 8},
         .axis = Column{From::plot_right, 10},
         .label_colour = rgb(255, 0, 255),
         .top = 36,
         .bottom = 0,
         .ticks = scale_ticks(0, 6, 7),
         .axis_first = true},
    };
    for (const PropertyCurve& c : curves) {
        // x runs from ln 1 s to ln 400 s, so r.ln_t must hold log times. y maps this curve's own
        // range onto the plot.
        const WorldBox box{0, c.top, ln400, c.bottom};
        draw_steel_curve(dc, c.pen, r.ln_t, kasatkin_curve(r.curve, c.q), L.plot, box);
        // Wrapped in a lambda so one loop can draw the axis either before or after the title.
        auto axis = [&] {
            if (!c.axis) return;
            steel_y_axis(dc, column(L, *c.axis), L.plot, c.top, c.bottom, c.ticks, pen_of(PenStyle::solid, 2, c.colour),
                         c.label_colour);
        };
        if (c.axis_first) axis();
        vertical_title_with_legend(dc, steel_text(pick(*c.title)), L.H, column(L, c.title_x), L.plot, c.colour, c.pen,
                                   column(L, c.legend_x), mul(0.5, L.h), L.H);
        if (!c.axis_first) axis();
    }

    x_axis_title(dc, L, rgb(0, 0, 127));
    // Marks the point's own cooling time p.t on the time axis.
    draw_point_marker(dc, L.plot, kept.p.t);
    dc.set_text_color(saved);
    title_and_subtitle(dc, L, properties_title, rgb(125, 0, 0));
    model_line_and_panel(dc, L, 10.5);
}

// The structure window's drawing of its result.
void draw_structure(const PointResult& kept, Window* window, Canvas& dc)
{
    PointLayout L;
    // Divisor 33 gives a slightly larger font than in the properties window, and the plot sits
    // further left, leaving room for the legend on the right.
    if (!begin_point_window(kept, window, dc, 33, {.left = 5, .top = 7, .right = 17, .bottom = 14}, L)) return;
    const KasatkinPoint& r = kept.result;
    const SteelTablePlace table{L.client.left + 10, L.client.top + mul(3.1, L.h), 20};
    const CompositionFit fit = fit_steel_composition(dc, r.steel, table, L.client, L.H, L.plot.top);
    L.plot.top += fit.plot_shift;
    draw_steel_composition(dc, r.steel, table, L.client, fit, L.H);
    // The structure table sits 5.8 h below the plot, so the 9.9 h model line stays clear of it.
    r.steel.kasatkin_draw_structure_table(L.client.left + 10, L.plot.bottom + mul(5.8, L.h), 20, 20, dc);
    // Unlike the properties window, the previous text colour is not saved and restored here.
    dc.set_text_color(rgb(128, 0, 0));

    // A share curve with its legend entry in a row of the legend.
    struct ShareCurve {
        KasatkinQuantity q;
        Pen pen;
        // Counts label heights (s.cy) down from the plot top. For example, row 4 puts the
        // martensite label 4 s.cy below it.
        int row;
        Rgb label_colour;
        const Text5* label;
    };
    const ShareCurve curves[] = {
        {.q = KasatkinQuantity::martensite,
         .pen = pen_of(PenStyle::solid, 1, rgb(127, 0, 0)),
         .row = 4,
         .label_colour = rgb(127, 0, 0),
         .label = &martensite_unit},
        {.q = KasatkinQuantity::bainite,
         .pen = pen_of(PenStyle::dash, 1, rgb(0, 0, 200)),
         .row = 6,
         .label_colour = rgb(0, 127, 255),
         .label = &bainite_unit},
        {.q = KasatkinQuantity::ferrite,
         .pen = pen_of(PenStyle::dash_dot, 1, rgb(255, 127, 0)),
         .row = 8,
         .label_colour = rgb(255, 127, 0),
         .label = &ferrite_unit},
        {.q = KasatkinQuantity::pearlite,
         .pen = pen_of(PenStyle::dash_dot, 1, rgb(0, 127, 0)),
         .row = 10,
         .label_colour = rgb(0, 127, 0),
         .label = &pearlite_unit},
    };
    // All four shares use the same 0 to 100 range, so one left axis serves them all.
    const WorldBox box{0, 100, ln400, 0};
    const std::vector<double> share_ticks = scale_ticks(0, 20, 6);
    // The axis title and axis are drawn once, inside the first pass, after the first curve.
    bool first = true;
    for (const ShareCurve& c : curves) {
        draw_steel_curve(dc, c.pen, r.ln_t, kasatkin_curve(r.curve, c.q), L.plot, box);
        steel_font(dc, L.H);
        const std::string label = steel_text(pick(*c.label));
        const Size s = dc.text_extent(label);
        text_at(dc, L.plot.right + 2 * s.cy, L.plot.top + c.row * s.cy, label, c.label_colour);
        // The legend line starts past the label, at 3 s.cy plus the label width right of the plot.
        // It ends 2 s.cy short of the client edge, at the middle of the label's row.
        legend_line(dc, c.pen, L.plot.right + 3 * s.cy + s.cx, L.client.right - 2 * s.cy,
                    L.plot.top + mul(c.row + 0.5, s.cy));
        if (first) {
            first = false;
            rotated_axis_title(dc, steel_text(pick(structure_axis)), L.H, L.plot.left - 3 * L.h, L.plot, rgb(0, 0, 0),
                               L.H);
            steel_y_axis(dc, L.plot.left, L.plot, 100, 0, share_ticks, pen_of(PenStyle::solid, 2, rgb(0, 0, 0)),
                         rgb(0, 0, 0));
        }
    }

    draw_point_marker(dc, L.plot, kept.p.t);
    // Here the time axis and grid come after the curves and marker, so they are drawn over them.
    draw_log_time_axis(dc, L.plot, rgb(200, 200, 200), rgb(0, 0, 0), L.H);
    // Grid lines at the first five share ticks in the 0 to 100 range.
    draw_log_time_grid(dc, L.plot, std::span(share_ticks).first(5), 0, 100, rgb(200, 200, 200));
    plot_edges(dc, L.plot);
    x_axis_title(dc, L, rgb(0, 0, 0));
    title_and_subtitle(dc, L, structure_title, rgb(127, 0, 0));
    model_line_and_panel(dc, L, 9.9);
}

// A point without a cooling time is said in the two boxes of the at-point
// windows; then what the model met outside its range.
void report_point(Window* window, const PointResult& r, const KasatkinOutside& outside)
{
    // Runs even for a point without a cooling time, so that case is still reported. The
    // out-of-range report needs a point that goes on.
    steel_report_point(window, r.p, r.result.entry.status, true);
    if (steel_point_goes_on(r.result.entry.status)) kasatkin_report_range(window, outside);
}

}   // namespace

// A null record gives an empty KeptWindow and draws nothing. The unnamed int parameters are
// unused.
KeptWindow kasatkin_properties_at_point_window(const PointRecord* record, int, Window* window, Canvas& dc, int,
                                               CompositionRecord composition, int)
{
    if (!record) return {};
    // The report lambda passes everything the model met outside its range.
    return show_and_keep(point_result(*record, composition, 50), window, dc, draw_properties,
                         [](Window* w, const PointResult& r) { report_point(w, r, r.result.outside); });
}

KeptWindow kasatkin_structure_at_point_window(const PointRecord* record, int, Window* window, Canvas& dc, int,
                                              CompositionRecord composition, int)
{
    if (!record) return {};
    // The structure window shows no property: only its shares are said.
    return show_and_keep(point_result(*record, composition, 49), window, dc, draw_structure,
                         [](Window* w, const PointResult& r) {
                             // Only the shares are copied; the other fields of KasatkinOutside
                             // stay default, so property ranges are not reported.
                             report_point(w, r, KasatkinOutside{.shares = r.result.outside.shares});
                         });
}
