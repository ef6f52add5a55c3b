// Mechanical properties of the Kasatkin-Seyffarth model versus the welding
// regime: energy input, preheat and plate thickness.
#include "kasatkin_sweep_windows.h"

#include <algorithm>
#include <optional>

using namespace steel_text_rows;
using namespace kasatkin_detail;

namespace {

// Each Text5 here holds one text in five languages, in the order English, Russian, Ukrainian,
// German, French, and pick() returns the variant that is drawn; this one is the energy properties
// window's footer title.
const Text5 energy_properties_title{
    "Dependence of mechanical properties from rate of energy input",
    "Зависимость механических свойств от погонной энергии", "Залежність механічних властивостей від погонної енергії",
    "Die Abhängigkeit der mechanischen Eigenschaften von der Menge der Wärme auf Einheit der Länge ",
    "La dépendance des propriétés mécaniques de la quantité de chaleur par unité de la longueur "};
// Footer title of the preheat properties window.
const Text5 preheat_properties_title{"Dependence of mechanical property on preliminary heating",
                                     "Зависимость механических свойства от предварительного подогрева",
                                     "Залежність механічних властивостей від попеднього підігріву",
                                     "Die Abhängigkeit der mechanischen Eigenschaft von der vorläufigen Erwärmung",
                                     "La dépendance de la propriété mécanique de la chauffe préliminaire"};
// Footer title of the thickness properties window.
const Text5 thickness_properties_title{"Dependence of mechanical properties on thickness of a plate",
                                       "Зависимость механических свойств от толщины пластины",
                                       "Залежність механічних властивостей від товщини пластини",
                                       "Die Abhängigkeit der mechanischen Eigenschaften von der Dicke der Platte",
                                       "La dépendance des propriétés mécaniques de l'épaisseur de la plaque"};
// The thickness properties window's x axis title; unlike the structure window's thickness title,
// it carries no unit.
const Text5 thickness_axis_properties{"Thickness of a plate", "Толщина пластины", "Товщина пластини",
                                      "Die Dicke der Platte", "L'épaisseur de la plaque"};
// A printf-style line whose %s takes the model's name; only the energy layout uses it, while the
// other two layouts use the shared model_line.
const Text5 energy_properties_model_line{" Account on model: \"%s\"", " Расчёт по модели: \"%s\"",
                                         " Розрахунок по моделі: \"%s\"", " Die Rechnung nach dem Modell: \"%s\"",
                                         "Le compte selon le modèle: \"%s\""};

// Where a properties window puts its rows and columns and what it writes
// there.
struct PropertyLayout {
    // Passed to sweep_data to choose which regime value the x axis sweeps.
    RegimeSweep kind;
    PlotMargins margins;   // in h
    // Handed to sweep_data as its per-area flag; only the energy layout sets it.
    bool per_area;   // energy input divided by a positive thickness
    // t8/5 column layout, in h of the base font (thickness: title in h12)
    double t_axis_x;
    Rgb t_axis_colour;
    // Given both to time_ticks, whose ticks size the label column that is cleared, and to
    // time_axis, which draws those labels, so the measured and drawn labels agree.
    bool t_all_ticks;
    // Counted from the client's left edge in the t8/5 title's own text height, not in h.
    double t_title_x;
    // draw_properties reads it only when t_title_centred is false, and only to fix the legend
    // line's distance from the title.
    double t_legend_x;   // < 0: no legend line
    // Passed as the last argument of vertical_title_with_legend.
    bool t_legend_double;
    bool t_title_centred;   // thickness: a rotated axis title in 1.2 H
    bool titles_in_h12;   // property titles in 1.2 H, columns in h12
    // Copied into PropertyColumns: the strength axis, the strength title and legend, and the yield
    // title and legend, all counted from the client's left edge in h or h12 as titles_in_h12
    // selects.
    double rm_axis, rm_title, rm_legend, r02_title, r02_legend;
    // Passed to grid_and_axes when the hardness curve draws the grid; only the preheat layout sets
    // it.
    bool top_edge;
    // The footer reservation and the final drawing of the x axis title both use this text.
    const Text5* x_title;
    // Used twice with the same value: footer_lines reserves room with it and draw_footer draws
    // with it.
    Footer footer;
};

// The edge a curve's columns are counted from, in units right of it.
enum class From { plot_left, client_left, plot_right };

// A property curve with its turned title, its vertical legend line and its
// own axis, each in a column beside the plot.
struct PropertyCurve {
    // Selects the values that the `values` callback of property_curves returns for this curve.
    KasatkinQuantity q;
    PenStyle style;
    Rgb colour;
    const Text5* title;
    // The edge that title_x, legend_x and axis_x are counted from, in title-column units; the col
    // lambda turns them into pixels.
    From from;
    double title_x, legend_x;
    // None: the hardness's axis is the plot's left edge, drawn with the
    // grid; the yield point is read on the strength's axis.
    std::optional<double> axis_x;
    // World y values mapped to the plot's top and bottom edges, so each curve is scaled to its own
    // range inside the same plot.
    double top, bottom;   // the world range
    // Tick values for the curve's own axis; left empty for the yield point, which draws no axis.
    std::vector<double> ticks;
    bool axis_first;   // the axis before the title and legend line, else after them
};

// Shared by the hardness grid and by clear_left_margin, which measures these labels' width to
// reserve room, so the reserved and drawn labels match.
const std::vector<double> hv_ticks = scale_ticks(50, 50, 14);
// The strength axis shares its ticks the same way: clear_left_margin measures its labels and
// property_curves draws them.
const std::vector<double> rm_ticks = scale_ticks(100, 200, 11);

}   // namespace

namespace kasatkin_detail {

// The left margin of a properties window: the t8/5 title and its axis's
// labels (when the window has them), the strength and yield titles, the
// strength axis's labels, the hardness title and the hardness labels at the
// plot's edge, each moved the least distance that clears the others.
// Returns the moves; `t_title_x` and `t_axis_x` are moved in place.
ColumnMoves clear_left_margin(Canvas& dc, const Units& u, const PropertyColumns& columns, int title_font, int ch,
                              const std::array<std::string, 3>& titles, PlotColumn* t_title, int* t_axis_x,
                              std::span<const double> t_ticks)
{
    // Label widths are measured in the base font, the font that is set again before these axes are
    // drawn.
    steel_font(dc, u.H);
    const int rm_width = y_axis_label_width(dc, rm_ticks);
    const int hv_width = y_axis_label_width(dc, hv_ticks);
    const int t_width = y_axis_label_width(dc, t_ticks);
    // The hardness title starts four units left of the plot, the same column property_curves gives
    // the hardness curve's title, so the move found here applies there unchanged.
    PlotColumn hv_title = turned_title_column(dc, titles[0], title_font, u.plot.left + mul(-4, ch), u.H);
    PlotColumn rm_title =
        turned_title_column(dc, titles[1], title_font, u.client.left + mul(columns.rm_title, ch), u.H);
    PlotColumn r02_title =
        turned_title_column(dc, titles[2], title_font, u.client.left + mul(columns.r02_title, ch), u.H);
    // The strength axis x; its labels sit in a column that ends at the axis.
    const int rm_axis = u.client.left + mul(columns.rm_axis, ch);
    PlotColumn rm_labels{rm_axis - rm_width, rm_width};
    PlotColumn hv_labels{u.plot.left - hv_width, hv_width, true};
    std::vector<PlotColumn*> all{&hv_title, &rm_title, &r02_title, &rm_labels, &hv_labels};
    // The t8/5 columns join the clearing only when both pointers are given; otherwise t_labels
    // stays default-constructed and is not cleared.
    PlotColumn t_labels;
    if (t_title != nullptr && t_axis_x != nullptr) {
        t_labels = PlotColumn{*t_axis_x - t_width, t_width};
        all.push_back(t_title);
        all.push_back(&t_labels);
    }
    ColumnMoves moves;
    // Starting x values are kept so that each move is the distance clear_columns shifted a column;
    // for example, a strength title pushed from 100 to 112 gives moves.rm_title 12, which
    // property_curves adds to that title and its legend line.
    const int hv0 = hv_title.x, rm0 = rm_title.x, r020 = r02_title.x;
    clear_columns(all);
    moves.hv_title = hv_title.x - hv0;
    moves.rm_title = rm_title.x - rm0;
    moves.r02_title = r02_title.x - r020;
    // The axis follows the right end of its labels: with the axis at 200 and labels 30 wide, the
    // column is 170..200; if it is pushed to 180..210, the move is 10 and the axis is drawn at
    // 210.
    moves.rm_axis = rm_labels.end() - rm_axis;
    // The t8/5 axis goes to its labels' moved end; the t8/5 title was already moved in place
    // through its pointer.
    if (t_axis_x != nullptr) *t_axis_x = t_labels.end();
    return moves;
}

// The six property curves over one x axis, each with its vertical title and
// legend line and (but R02) its own axis; the grid and the HV and x axes come
// with the HV curve. `titles` replaces the texts of all six when given.
void property_curves(Canvas& dc, const Units& u, const AutoAxis& x_axis, const std::vector<double>& xs,
                     const PropertyColumns& columns, const ColumnMoves& moves, bool top_edge, int title_font, int ch,
                     const std::array<const char*, 6>* titles,
                     const std::function<std::vector<double>(KasatkinQuantity)>& values)
{
    // Turns a column offset in title-column units (ch) into a pixel x counted from the chosen
    // edge.
    auto col = [&](From from, double offset) {
        switch (from) {
        case From::plot_left: return u.plot.left + mul(offset, ch);
        case From::client_left: return u.client.left + mul(offset, ch);
        case From::plot_right: return u.plot.right + mul(offset, ch);
        }
        // Reached only for a value outside the three enumerators.
        return u.plot.left;
    };
    // The order matters twice. The hardness curve comes first because its pass draws the grid and
    // the HV and x axes before the other curves. An override `titles` array is also read by
    // position in this order: HV, Rm, R02, A, Z, K. The yield point has no axis and shares the
    // strength range 100..2100, so it is read on the strength axis.
    const std::vector<PropertyCurve> curves{
        {.q = KasatkinQuantity::hv,
         .style = PenStyle::solid,
         .colour = rgb(127, 0, 0),
         .title = &hardness_title,
         .from = From::plot_left,
         .title_x = -4,
         .legend_x = -3.5,
         .axis_x = std::nullopt,
         .top = 700,
         .bottom = 50,
         .ticks = hv_ticks,
         .axis_first = false},
        {.q = KasatkinQuantity::rm,
         .style = PenStyle::dash_dot,
         .colour = rgb(0, 125, 0),
         .title = &strength_title,
         .from = From::client_left,
         .title_x = columns.rm_title,
         .legend_x = columns.rm_legend,
         .axis_x = columns.rm_axis,
         .top = 2100,
         .bottom = 100,
         .ticks = rm_ticks,
         .axis_first = false},
        {.q = KasatkinQuantity::r02,
         .style = PenStyle::dash_dot,
         .colour = rgb(0, 200, 0),
         .title = &yield_title,
         .from = From::client_left,
         .title_x = columns.r02_title,
         .legend_x = columns.r02_legend,
         .axis_x = std::nullopt,
         .top = 2100,
         .bottom = 100,
         .ticks = {},
         .axis_first = false},
        {.q = KasatkinQuantity::a,
         .style = PenStyle::dash,
         .colour = rgb(0, 0, 200),
         .title = &elongation_title,
         .from = From::plot_right,
         .title_x = 1,
         .legend_x = 1.5,
         .axis_x = 3.8,
         .top = 48,
         .bottom = 0,
         .ticks = scale_ticks(0, 8, 7),
         .axis_first = true},
        {.q = KasatkinQuantity::z,
         .style = PenStyle::dash_dot_dot,
         .colour = rgb(200, 200, 75),
         .title = &reduction_title,
         .from = From::plot_right,
         .title_x = 4,
         .legend_x = 4.5,
         .axis_x = 6.8,
         .top = 96,
         .bottom = 0,
         .ticks = scale_ticks(0, 16, 7),
         .axis_first = true},
        {.q = KasatkinQuantity::k,
         .style = PenStyle::dot,
         .colour = rgb(255, 0, 255),
         .title = &toughness_title,
         .from = From::plot_right,
         .title_x = 7.5,
         .legend_x = 8,
         .axis_x = 10,
         .top = 36,
         .bottom = 0,
         .ticks = scale_ticks(0, 6, 7),
         .axis_first = true},
    };
    // Only the three left-margin titles were cleared by clear_left_margin; titles right of the
    // plot keep their set columns.
    const auto title_move = [&](KasatkinQuantity q) {
        return q == KasatkinQuantity::hv ? moves.hv_title
            : q == KasatkinQuantity::rm  ? moves.rm_title
            : q == KasatkinQuantity::r02 ? moves.r02_title
                                         : 0;
    };
    std::size_t index = 0;
    for (const PropertyCurve& c : curves) {
        const std::vector<double> ys = values(c.q);
        const Pen pen = pen_of(c.style, 1, c.colour);
        // The x range is common to all curves; the y range is each curve's own.
        const WorldBox box{x_axis.min, c.top, x_axis.max, c.bottom};
        // The grid uses 700..50, the hardness curve's own range, so its lines match the HV axis.
        if (c.q == KasatkinQuantity::hv) grid_and_axes(dc, u, x_axis, 700, 50, c.ticks, top_edge);
        draw_steel_curve(dc, pen, xs, ys, u.plot, box);
        // Draws the curve's own axis in its colour when axis_x is set; only the strength axis
        // takes a move, which keeps it at the right end of its cleared labels.
        auto axis = [&] {
            if (!c.axis_x) return;
            steel_font(dc, u.H);
            const int move = c.q == KasatkinQuantity::rm ? moves.rm_axis : 0;
            steel_y_axis(dc, col(c.from, *c.axis_x) + move, u.plot, c.top, c.bottom, c.ticks,
                         pen_of(PenStyle::solid, 2, c.colour), c.colour);
        };
        // Curves right of the plot draw their axis before their title and legend line; the
        // left-side curves draw theirs after.
        if (c.axis_first) axis();
        const int move = title_move(c.q);
        // An override text is used as given, while the default text passes through steel_text.
        const std::string title = titles ? std::string((*titles)[index]) : steel_text(pick(*c.title));
        // The titles read up from the plot's bottom; one longer than the
        // room under the composition table takes a smaller font, right of
        // the plot only where the table reaches over its column.
        const int title_x = col(c.from, c.title_x) + move;
        // Titles counted from the plot's left or the client's left always count as under the
        // table; select_fitting_font gets the span from the table's bottom to the plot's bottom to
        // fit the title into.
        const bool under_table = c.from != From::plot_right || u.table.right > title_x;
        const int font =
            under_table ? select_fitting_font(dc, title, title_font, u.table_bottom, u.plot.bottom) : title_font;
        // The legend line takes the same move as its title, so the distance between them stays
        // fixed.
        vertical_title_with_legend(dc, title, font, title_x, u.plot, c.colour, pen, col(c.from, c.legend_x) + move,
                                   mul(0.5, ch), u.H);
        if (!c.axis_first) axis();
        // index advances for every curve, which keeps it in step with the override array.
        ++index;
    }
}

}   // namespace kasatkin_detail

namespace {

// Draws one properties window from the sweep data, taking the window-specific columns and texts
// from layout.
void draw_properties(const PropertyLayout& layout, const SweepData& d, Window* window, Canvas& dc)
{
    // Nothing is drawn while sweep_drawn(d) is false.
    if (!sweep_drawn(d)) return;

    Units u;
    // The steps run in an order that settles the layout before anything is drawn: margins first,
    // then room for the composition table, then room for the x axis title and footer, and only
    // then the table itself.
    lay_out_window(window, dc, layout.margins, d.gaps, u);
    make_room_for_composition(dc, u, d.composition);
    const std::string x_title = pick(*layout.x_title);
    // The first callback gives where the x axis title ends for a given plot bottom, 1.8 h below
    // it; the second lays out the footer above a given y. The final title drawing uses the same
    // 1.8 h, so the drawn layout matches the reserved one.
    leave_room_for_footer(
        dc, u, [&](int bottom) { return under_axis_title(dc, u, x_title, u.H, bottom + mul(1.8, u.h), d.gaps); },
        [&](int above) { return footer_lines(dc, u, d.p, layout.footer, above); });
    draw_composition(dc, u, d.composition);

    // With titles_in_h12 set, the property titles take 1.2 H and their columns are counted in h12;
    // otherwise they use H and h.
    const int title_font = layout.titles_in_h12 ? mul(1.2, u.H) : u.H;
    const int ch = layout.titles_in_h12 ? u.h12 : u.h;   // unit of the title columns

    // t8/5.
    const Pen t_pen = pen_of(PenStyle::solid, 1, blue);
    const std::string t_title = pick(cooling_time_short);
    const int t_title_font = layout.t_title_centred ? mul(1.2, u.H) : u.H;
    // t_unit is the t8/5 title's height in its own font; with t_title_x 0.3 and a height of 20,
    // the title column starts about 6 pixels right of the client's left edge.
    const int t_unit = steel_extent(dc, t_title, t_title_font).cy;
    PlotColumn t_column =
        turned_title_column(dc, t_title, t_title_font, u.client.left + mul(layout.t_title_x, t_unit), u.H);
    // The legend offset is taken relative to the title before clear_left_margin moves the title,
    // so the legend line moves along with it.
    const int t_legend_offset = u.client.left + mul(layout.t_legend_x, u.h) - t_column.x;
    int t_axis_x = u.client.left + mul(layout.t_axis_x, u.h);
    const PropertyColumns columns{layout.rm_axis, layout.rm_title, layout.rm_legend, layout.r02_title,
                                  layout.r02_legend};
    // The t8/5 title and axis are cleared together with the property columns, and their labels are
    // measured from the same ticks that time_axis draws.
    const ColumnMoves moves = clear_left_margin(
        dc, u, columns, title_font, ch,
        {steel_text(pick(hardness_title)), steel_text(pick(strength_title)), steel_text(pick(yield_title))}, &t_column,
        &t_axis_x, time_ticks(d, layout.t_all_ticks));
    // time_axis draws its labels in the base font, the same font their width was measured in.
    steel_font(dc, u.H);
    time_axis(dc, d, t_axis_x, u, layout.t_axis_colour, layout.t_all_ticks);
    draw_steel_curve(dc, t_pen, d.x(), d.t(), u.plot, d.box_t);
    // The centred form, used by the thickness layout, draws a rotated axis title in 1.2 H with no
    // legend line; the other layouts draw the title with its legend line.
    if (layout.t_title_centred) {
        rotated_axis_title(dc, t_title, t_title_font, t_column.x, u.plot, blue, u.H);
    } else {
        vertical_title_with_legend(dc, t_title, u.H, t_column.x, u.plot, blue, t_pen, t_column.x + t_legend_offset,
                                   mul(0.5, u.h), u.H, layout.t_legend_double);
    }

    // nullptr keeps the default titles; each curve's values come from the model result for its
    // quantity.
    property_curves(dc, u, d.x_axis, d.x(), columns, moves, layout.top_edge, title_font, ch, nullptr,
                    [&](KasatkinQuantity q) { return kasatkin_curve(d.result, q); });

    // The returned y is the point above which draw_footer places the footer lines.
    const int above = draw_axis_title(dc, u, x_title, u.H, u.plot.bottom + mul(1.8, u.h), d.gaps);
    draw_footer(dc, u, d.p, layout.footer, above);
}

// Returns an empty KeptWindow for a null record. Otherwise it builds a sweep of n points and hands
// it to show_and_keep with a drawing callback and a report callback; the report callback gets the
// model's full range flags, for both shares and properties.
KeptWindow properties_window(const PropertyLayout& layout, const PointRecord* record, int n, Window* window, Canvas& dc,
                             const CompositionRecord& composition)
{
    if (!record) return {};
    return show_and_keep(
        sweep_data(layout.kind, *record, n, layout.per_area, composition), window, dc,
        [&layout](const SweepData& d, Window* w, Canvas& c) { draw_properties(layout, d, w, c); },
        [](Window* w, const SweepData& d) { report_sweep(w, d, d.result.outside); });
}

}   // namespace

// steps, passed through steps_or_default, sets this window's number of points; the unnamed int
// parameters are not used.
KeptWindow kasatkin_properties_vs_energy_window(const PointRecord* record, int steps, Window* window, Canvas& dc, int,
                                                CompositionRecord composition, int)
{
    // Built once, on the first call; only this layout uses the per-area energy, the energy model
    // line and the panel without speed and power.
    static const PropertyLayout layout{.kind = RegimeSweep::energy,
                                       .margins = {.left = 13, .top = 7, .right = 12, .bottom = 10},
                                       .per_area = true,
                                       .t_axis_x = 3,
                                       .t_axis_colour = rgb(0, 0, 200),
                                       .t_all_ticks = false,
                                       .t_title_x = 0.3,
                                       .t_legend_x = 0.8,
                                       .t_legend_double = false,
                                       .t_title_centred = false,
                                       .titles_in_h12 = false,
                                       .rm_axis = 7.7,
                                       .rm_title = 3.2,
                                       .rm_legend = 4.2,
                                       .r02_title = 4.2,
                                       .r02_legend = 4.7,
                                       .top_edge = false,
                                       .x_title = &energy_axis,
                                       .footer = Footer{.title = &energy_properties_title,
                                                        .title_unit_is_h12 = false,
                                                        .attribution_y = 1.4,
                                                        .model_y = 7.4,
                                                        .model_unit_is_h12 = false,
                                                        .point_y = 6.2,
                                                        .point_unit_is_h12 = false,
                                                        .model_line_text = &energy_properties_model_line,
                                                        .panel = panel_without_speed_and_power}};
    return properties_window(layout, record, steps_or_default(steps), window, dc, composition);
}

// This window ignores the steps argument and always sweeps 50 points.
KeptWindow kasatkin_properties_vs_preheat_window(const PointRecord* record, int, Window* window, Canvas& dc, int,
                                                 CompositionRecord composition, int)
{
    // In the preheat layout all t8/5 ticks are labelled, the t8/5 legend is drawn doubled and the
    // grid gets its top edge.
    static const PropertyLayout layout{.kind = RegimeSweep::preheat,
                                       .margins = {.left = 14, .top = 7, .right = 12, .bottom = 12},
                                       .per_area = false,
                                       .t_axis_x = 3.5,
                                       .t_axis_colour = blue,
                                       .t_all_ticks = true,
                                       .t_title_x = 0.1,
                                       .t_legend_x = 0.6,
                                       .t_legend_double = true,
                                       .t_title_centred = false,
                                       .titles_in_h12 = false,
                                       .rm_axis = 8.5,
                                       .rm_title = 4,
                                       .rm_legend = 5,
                                       .r02_title = 5,
                                       .r02_legend = 5.5,
                                       .top_edge = true,
                                       .x_title = &preheat_axis,
                                       .footer = Footer{.title = &preheat_properties_title,
                                                        .title_unit_is_h12 = true,
                                                        .attribution_y = 1.4,
                                                        .model_y = 8,
                                                        .model_unit_is_h12 = false,
                                                        .point_y = 6.8,
                                                        .point_unit_is_h12 = false,
                                                        .model_line_text = &model_line,
                                                        .panel = PanelRows{}}};
    return properties_window(layout, record, 50, window, dc, composition);
}

// Like the preheat window, this one sweeps a fixed 50 points.
KeptWindow kasatkin_properties_vs_thickness_window(const PointRecord* record, int, Window* window, Canvas& dc, int,
                                                   CompositionRecord composition, int)
{
    // Property titles here are 1.2 H with columns in h12, and the t8/5 title is a centred rotated
    // axis title, so t_legend_x is never read.
    static const PropertyLayout layout{.kind = RegimeSweep::thickness,
                                       .margins = {.left = 12, .top = 7, .right = 12, .bottom = 10},
                                       .per_area = false,
                                       .t_axis_x = 3,
                                       .t_axis_colour = blue,
                                       .t_all_ticks = false,
                                       .t_title_x = 0.5,
                                       .t_legend_x = -1,
                                       .t_legend_double = false,
                                       .t_title_centred = true,
                                       .titles_in_h12 = true,
                                       .rm_axis = 7.5,
                                       .rm_title = 3,
                                       .rm_legend = 4,
                                       .r02_title = 4,
                                       .r02_legend = 4.5,
                                       .top_edge = false,
                                       .x_title = &thickness_axis_properties,
                                       .footer = Footer{.title = &thickness_properties_title,
                                                        .title_unit_is_h12 = true,
                                                        .attribution_y = 1.4,
                                                        .model_y = 6.8,
                                                        .model_unit_is_h12 = false,
                                                        .point_y = 5.5,
                                                        .point_unit_is_h12 = false,
                                                        .model_line_text = &model_line,
                                                        .panel = PanelRows{}}};
    return properties_window(layout, record, 50, window, dc, composition);
}
