// Phase structure of the Kasatkin-Seyffarth model versus the welding regime:
// energy input, preheat and plate thickness.
#include "kasatkin_sweep_windows.h"

#include <algorithm>

using namespace steel_text_rows;
using namespace kasatkin_detail;

namespace {

// Footer title of the energy structure window; the preheat window uses the shared
// structure_dependence text instead.
const Text5 energy_structure_title{
    "Dependence  of phase composition upon heat input", "Зависимость фазового состава от погонной энергии",
    "Залежність фазового складу від погоної енергії",
    "Die Abhängigkeit des Zusammensetzung von der Beziehung die Energie die Geschwindigkeit",
    "La dépendance de la composition de phase de la relation l'énergie la vitesse"};
const Text5 thickness_structure_title{"Dependence of phase structure on thickness of a plate",
                                      "Зависимость фазового состава от толщины пластины",
                                      "Залежність фазового складу від товщини пластини",
                                      "Die Abhängigkeit des Phasebestandes(Zusammensetzung) von der Dicke der Platte",
                                      "La dépendance de la composition de phase de l'épaisseur de la plaque"};
// Used as the x axis title whenever a layout's x_title is null, which only the thickness layout
// sets.
const Text5 thickness_axis_structure{"Thickness of a plate, cm", "Толщина пластины,см", "Товщина пластини, см",
                                     "Die Dicke der Platte, cm", "L'épaisseur de la plaque, cm"};

// One phase-share curve and its legend entry right of the plot.
struct ShareCurve {
    KasatkinQuantity q;
    PenStyle style;
    Rgb colour;
    // The legend row, counted in label heights down from the plot's top.
    int row;
    const Text5* label;
    // legend_entry reads it only for LegendForm::thickness, where the line starts this many label
    // heights past the label's width measured from the plot's right edge.
    int line_start;   // thickness window: in h
};

// Where a structure window puts its rows and columns and what it writes
// there.
struct StructureLayout {
    RegimeSweep kind;
    PlotMargins margins;   // in h
    // The t_axis_from_plot flag, not the sign, picks the edge; the preheat layout sets both a
    // negative offset and the flag.
    double t_axis_x;   // from client left (h), or from plot left when negative
    bool t_axis_from_plot;
    // The t8/5 title font is t_title_height_tenths * H / 10 in integer arithmetic; with H = 20, 11
    // gives 22 and 12 gives 24.
    int t_title_height_tenths;   // 11 or 12 tenths of H
    // Multiplied by the share title's height at 1.2 H; share_title_from_plot picks the plot's or
    // the client's left edge.
    double share_title_x;   // in the title's own height
    bool share_title_from_plot;
    // Only the first curve's pass draws the grid and the share axis title.
    std::vector<ShareCurve> curves;   // martensite first
    LegendForm legend;
    const Text5* x_title;   // null: the thickness text
    // Distance of the x axis title below the plot, in that title's height at 1.2 H.
    double x_title_y;   // in its own height
    Footer footer;
};

// Where a legend entry's label starts.
int legend_label_x(Canvas& dc, const Units& u, const std::string& label, LegendForm form)
{
    // Returns the same label x that legend_entry uses, so the x axis title can be checked against
    // it before any entry is drawn: for char_width it is 1.2 average character widths right of the
    // plot, for the other forms 1.2 label heights.
    steel_font(dc, u.H);
    const Size s = dc.text_extent(label);
    // The std::max keeps an empty label from dividing by zero.
    const int c = s.cx / std::max<int>(1, static_cast<int>(label.size()));
    return form == LegendForm::char_width ? u.plot.right + mul(1.2, c) : u.plot.right + mul(1.2, s.cy);
}

}   // namespace

namespace kasatkin_detail {

// Draws one legend entry: the label at the given row and, in the curve's pen, a line from x1 to x2
// through the middle of that row.
void legend_entry(Canvas& dc, const Units& u, const std::string& label, Rgb colour, const Pen& pen, int row,
                  LegendForm form, int line_start)
{
    steel_font(dc, u.H);
    const Size s = dc.text_extent(label);
    const int chars = std::max<int>(1, static_cast<int>(label.size()));
    const int c = s.cx / chars;
    int x = 0, x1 = 0, x2 = 0;
    switch (form) {
    // For char_width, the line starts two average characters past the label's width measured from
    // the plot's right edge and stops two characters short of the client's right edge.
    case LegendForm::char_width:
        x = u.plot.right + mul(1.2, c);
        x1 = u.plot.right + s.cx + 2 * c;
        x2 = u.client.right - 2 * c;
        break;
    // For preheat, the line starts two average characters after the label's actual end.
    case LegendForm::preheat:
        x = u.plot.right + mul(1.2, s.cy);
        x1 = x + s.cx + 2 * c;
        x2 = u.client.right - 2 * c;
        break;
    // For thickness, the gap is line_start label heights past the label's width, and the line
    // stops two heights short of the client's right edge.
    case LegendForm::thickness:
        x = u.plot.right + mul(1.2, s.cy);
        x1 = u.plot.right + s.cx + line_start * s.cy;
        x2 = u.client.right - 2 * s.cy;
        break;
    }
    // With row 3 and a label height of 16, the label's top is 48 below the plot's top and its line
    // is 56 below.
    text_at(dc, x, u.plot.top + row * s.cy, label, colour);
    legend_line(dc, pen, x1, x2, u.plot.top + mul(row + 0.5, s.cy));
}

}   // namespace kasatkin_detail

namespace {

// Draws one structure window: t8/5 on its own axis left of the plot and the phase shares on a
// shared 0..100 axis.
void draw_structure(const StructureLayout& layout, const SweepData& d, Window* window, Canvas& dc)
{
    if (!sweep_drawn(d)) return;

    Units u;
    lay_out_window(window, dc, layout.margins, d.gaps, u);
    make_room_for_composition(dc, u, d.composition);
    const std::string x_title = layout.x_title ? pick(*layout.x_title) : pick(thickness_axis_structure);
    // The t8/5 legend entry stands on the plot's last rows: a title wide
    // enough to reach under it starts under its descenders.
    const std::string t_label = pick(cooling_time_short);
    const int t_label_x = legend_label_x(dc, u, t_label, layout.legend);
    // Row 11 is the row of the t8/5 legend entry, which is drawn later; t_label_under is the y
    // below that row's label.
    const int t_label_under = row_under(dc, u.plot.top + 11 * dc.text_extent(t_label).cy, t_label);
    const auto x_title_row = [&](int bottom) {
        const Size s = steel_extent(dc, x_title, mul(1.2, u.H));
        const int y = bottom + mul(layout.x_title_y, s.cy);
        // The x axis title is centred in the client, so its right end is client.left + (client
        // width + title width) / 2. With a client of 0..800 and a title 300 wide, it ends at 550:
        // it reaches under a label at 520 and is pushed down, but not under one at 600.
        const bool under_label = u.client.left + (u.client.right - u.client.left + s.cx) / 2 > t_label_x;
        return under_label ? std::max(y, t_label_under) : y;
    };
    // The reservation and the final drawing both call x_title_row, so the title lands where room
    // was left for it.
    leave_room_for_footer(
        dc, u, [&](int bottom) { return under_axis_title(dc, u, x_title, mul(1.2, u.H), x_title_row(bottom), d.gaps); },
        [&](int above) { return footer_lines(dc, u, d.p, layout.footer, above); });
    draw_composition(dc, u, d.composition);

    // t8/5 on its own axis left of the plot.
    const Pen t_pen = pen_of(PenStyle::solid, 1, blue);
    // t_axis_from_plot picks the edge; the offset is in h in both cases.
    const int t_axis_x =
        layout.t_axis_from_plot ? u.plot.left + mul(layout.t_axis_x, u.h) : u.client.left + mul(layout.t_axis_x, u.h);
    steel_font(dc, u.H);
    time_axis(dc, d, t_axis_x, u, blue, false);
    const std::string t_title = pick(cooling_time_short);
    const int t_font = layout.t_title_height_tenths * u.H / 10;
    const int t_title_h = steel_extent(dc, t_title, t_font).cy;
    // The rotated title sits half its own height right of the client's left edge.
    rotated_axis_title(dc, t_title, t_font, u.client.left + mul(0.5, t_title_h), u.plot, blue, u.H);
    draw_steel_curve(dc, t_pen, d.x(), d.t(), u.plot, d.box_t);
    // Row 11 matches the row that x_title_row checks; line_start 2 matters only for the thickness
    // form.
    legend_entry(dc, u, t_title, blue, t_pen, 11, layout.legend, 2);

    // Every share curve maps 100 to the plot's top and 0 to its bottom.
    const WorldBox box{d.x_axis.min, 100, d.x_axis.max, 0};
    const std::vector<double> share_ticks = scale_ticks(0, 20, 6);
    bool first = true;
    for (const ShareCurve& c : layout.curves) {
        const Pen pen = pen_of(c.style, 1, c.colour);
        // The grid with its share ticks and the share axis title are drawn once, during the first
        // curve's pass.
        if (first) {
            first = false;
            grid_and_axes(dc, u, d.x_axis, 100, 0, share_ticks, true);
            const std::string title = steel_text(pick(structure_axis));
            const int th = steel_extent(dc, title, mul(1.2, u.H)).cy;
            const int x = layout.share_title_from_plot ? u.plot.left + mul(layout.share_title_x, th)
                                                       : u.client.left + mul(layout.share_title_x, th);
            rotated_axis_title(dc, title, mul(1.2, u.H), x, u.plot, black, u.H);
        }
        draw_steel_curve(dc, pen, d.x(), kasatkin_curve(d.result, c.q), u.plot, box);
        // Entries go to their curve's row; the lists below use the distinct rows 3, 5, 7 and 9
        // beside t8/5's row 11, so no two entries overlap.
        legend_entry(dc, u, steel_text(pick(*c.label)), c.colour, pen, c.row, layout.legend, c.line_start);
    }

    const int above = draw_axis_title(dc, u, x_title, mul(1.2, u.H), x_title_row(u.plot.bottom), d.gaps);
    draw_footer(dc, u, d.p, layout.footer, above);
}

// Works like properties_window, but the sweep is never per area and the report gets only the
// shares flag.
KeptWindow structure_window(const StructureLayout& layout, const PointRecord* record, int n, Window* window, Canvas& dc,
                            const CompositionRecord& composition)
{
    if (!record) return {};
    return show_and_keep(
        sweep_data(layout.kind, *record, n, false, composition), window, dc,
        [&layout](const SweepData& d, Window* w, Canvas& c) { draw_structure(layout, d, w, c); },
        // A structure window shows no property: only its shares are said.
        [](Window* w, const SweepData& d) { report_sweep(w, d, KasatkinOutside{.shares = d.result.outside.shares}); });
}

// Energy legend rows: martensite at 9, the others at 3, 5 and 7.
const std::vector<ShareCurve> energy_shares{
    {.q = KasatkinQuantity::martensite,
     .style = PenStyle::solid,
     .colour = rgb(0, 127, 0),
     .row = 9,
     .label = &martensite_unit,
     .line_start = 3},
    {.q = KasatkinQuantity::ferrite,
     .style = PenStyle::dash_dot,
     .colour = rgb(255, 127, 0),
     .row = 3,
     .label = &ferrite_unit,
     .line_start = 2},
    {.q = KasatkinQuantity::bainite,
     .style = PenStyle::dash_dot,
     .colour = rgb(0, 127, 255),
     .row = 5,
     .label = &bainite_unit,
     .line_start = 2},
    {.q = KasatkinQuantity::pearlite,
     .style = PenStyle::dash,
     .colour = rgb(127, 0, 0),
     .row = 7,
     .label = &pearlite_unit,
     .line_start = 2},
};
// Preheat legend rows run 3, 5, 7, 9 in list order.
const std::vector<ShareCurve> preheat_shares{
    {.q = KasatkinQuantity::martensite,
     .style = PenStyle::solid,
     .colour = rgb(0, 127, 0),
     .row = 3,
     .label = &martensite_unit,
     .line_start = 3},
    {.q = KasatkinQuantity::bainite,
     .style = PenStyle::dash_dot,
     .colour = rgb(0, 127, 255),
     .row = 5,
     .label = &bainite_unit,
     .line_start = 2},
    {.q = KasatkinQuantity::ferrite,
     .style = PenStyle::dash_dot,
     .colour = rgb(255, 127, 0),
     .row = 7,
     .label = &ferrite_unit,
     .line_start = 2},
    {.q = KasatkinQuantity::pearlite,
     .style = PenStyle::dash,
     .colour = rgb(127, 0, 0),
     .row = 9,
     .label = &pearlite_unit,
     .line_start = 2},
};
// The thickness list uses the lower-case bainite and ferrite labels.
const std::vector<ShareCurve> thickness_shares{
    {.q = KasatkinQuantity::martensite,
     .style = PenStyle::solid,
     .colour = rgb(0, 127, 0),
     .row = 9,
     .label = &martensite_unit,
     .line_start = 3},
    {.q = KasatkinQuantity::bainite,
     .style = PenStyle::dash_dot,
     .colour = rgb(0, 127, 255),
     .row = 3,
     .label = &bainite_unit_lower,
     .line_start = 2},
    {.q = KasatkinQuantity::ferrite,
     .style = PenStyle::dash_dot,
     .colour = rgb(255, 127, 0),
     .row = 5,
     .label = &ferrite_unit_lower,
     .line_start = 2},
    {.q = KasatkinQuantity::pearlite,
     .style = PenStyle::dash,
     .colour = rgb(127, 0, 0),
     .row = 7,
     .label = &pearlite_unit,
     .line_start = 2},
};

}   // namespace

// Of the structure windows, only this one honours steps, through steps_or_default; the unnamed int
// parameters are not used.
KeptWindow kasatkin_structure_vs_energy_window(const PointRecord* record, int steps, Window* window, Canvas& dc, int,
                                               CompositionRecord composition, int)
{
    // Built once, on the first call; here the share title is counted from the plot's left edge,
    // three title heights to its left, and the legend uses the char_width form.
    static const StructureLayout layout{.kind = RegimeSweep::energy,
                                        .margins = {.left = 8, .top = 7, .right = 13, .bottom = 12},
                                        .t_axis_x = 4,
                                        .t_axis_from_plot = false,
                                        .t_title_height_tenths = 11,
                                        .share_title_x = -3,
                                        .share_title_from_plot = true,
                                        .curves = energy_shares,
                                        .legend = LegendForm::char_width,
                                        .x_title = &energy_axis,
                                        .x_title_y = 1.3,
                                        .footer = Footer{.title = &energy_structure_title,
                                                         .title_unit_is_h12 = true,
                                                         .attribution_y = 1.5,
                                                         .model_y = 6.8,
                                                         .model_unit_is_h12 = true,
                                                         .point_y = 5.5,
                                                         .point_unit_is_h12 = true,
                                                         .model_line_text = &model_line,
                                                         .panel = panel_without_speed_and_power}};
    return structure_window(layout, record, steps_or_default(steps), window, dc, composition);
}

// This window ignores steps and sweeps a fixed 50 points.
KeptWindow kasatkin_structure_vs_preheat_window(const PointRecord* record, int, Window* window, Canvas& dc, int,
                                                CompositionRecord composition, int)
{
    // The t8/5 axis sits four h left of the plot, and the footer title is the shared
    // structure_dependence text.
    static const StructureLayout layout{.kind = RegimeSweep::preheat,
                                        .margins = {.left = 8, .top = 7, .right = 13, .bottom = 12},
                                        .t_axis_x = -4,
                                        .t_axis_from_plot = true,
                                        .t_title_height_tenths = 12,
                                        .share_title_x = 4,
                                        .share_title_from_plot = false,
                                        .curves = preheat_shares,
                                        .legend = LegendForm::preheat,
                                        .x_title = &preheat_axis,
                                        .x_title_y = 1.8,
                                        .footer = Footer{.title = &structure_dependence,
                                                         .title_unit_is_h12 = true,
                                                         .attribution_y = 1.4,
                                                         .model_y = 8,
                                                         .model_unit_is_h12 = false,
                                                         .point_y = 6.8,
                                                         .point_unit_is_h12 = false,
                                                         .model_line_text = &model_line,
                                                         .panel = PanelRows{}}};
    return structure_window(layout, record, 50, window, dc, composition);
}

// This window also sweeps a fixed 50 points.
KeptWindow kasatkin_structure_vs_thickness_window(const PointRecord* record, int, Window* window, Canvas& dc, int,
                                                  CompositionRecord composition, int)
{
    // The right margin is 17 h, against 13 in the other two structure layouts, and a null x_title
    // makes the x axis title fall back to thickness_axis_structure.
    static const StructureLayout layout{.kind = RegimeSweep::thickness,
                                        .margins = {.left = 8, .top = 7, .right = 17, .bottom = 12},
                                        .t_axis_x = 4,
                                        .t_axis_from_plot = false,
                                        .t_title_height_tenths = 11,
                                        .share_title_x = 4,
                                        .share_title_from_plot = false,
                                        .curves = thickness_shares,
                                        .legend = LegendForm::thickness,
                                        .x_title = nullptr,
                                        .x_title_y = 1.8,
                                        .footer = Footer{.title = &thickness_structure_title,
                                                         .title_unit_is_h12 = true,
                                                         .attribution_y = 1.4,
                                                         .model_y = 6.8,
                                                         .model_unit_is_h12 = false,
                                                         .point_y = 5.5,
                                                         .point_unit_is_h12 = false,
                                                         .model_line_text = &model_line,
                                                         .panel = PanelRows{}}};
    return structure_window(layout, record, 50, window, dc, composition);
}
