// Structure and properties of the Kasatkin-Seyffarth model versus one
// element's content, swept over its range at the point's fixed cooling time.
#include "kasatkin_sweep_windows.h"

#include <algorithm>

using namespace steel_text_rows;
using namespace kasatkin_detail;

namespace {

// content_axis_text indexes this by the sweep's element, so it needs one symbol for each index
// kasatkin_content_sweep can return, in the same order.
const std::array<const char*, 12> kasatkin_element_symbols{"C", "Mn", "Si", "Cr", "Mo", "Ni",
                                                           "V", "Ti", "Al", "Nb", "W",  "Cu"};
// The %s takes the element's symbol in content_axis_text; the doubled percent sign stays a literal
// per cent in the caption.
const Text5 content_axis_title{"Content of %s, %%", "Содержание %s, %%", "Вміст %s, %%", "Der Gehalt an %s, %%",
                               "La teneur en %s, %%"};
const Text5 chemistry_structure_title{"Dependence of phase composition upon chemical composition",
                                      "Зависимость фазового состава от химсостава",
                                      "Залежність фазового складу від хімічного складу",
                                      "Die Abhängigkeit des Phasenbestandes von der chemischen Zusammensetzung",
                                      "La dépendance de la composition de phase de la composition chimique"};
const Text5 chemistry_properties_title{
    "Dependence of mechanical properties upon chemical composition", "Зависимость механических свойств от химсостава",
    "Залежність механічних властивостей від хімічного складу",
    "Die Abhängigkeit der mechanischen Eigenschaften von der chemischen Zusammensetzung",
    "La dépendance des propriétés mécaniques de la composition chimique"};

// The property titles of the chemistry window after the hardness's.
std::array<std::string, 5> chemistry_property_titles()
{
    // The order is Rm, R02, A, Z, K, which draw_properties places at titles[1..5] after the
    // hardness title to match property_curves' curve order.
    return {steel_text(pick(strength_title)), steel_text(pick(yield_title)), steel_text(pick(elongation_title)),
            steel_text(pick(reduction_title)), steel_text(pick(toughness_title))};
}

// The sweep of n contents of the selected element as the command computed
// it, with the point's values and the composition the sweep varied.
struct ChemistryResult {
    KasatkinContentSweep result;
    SteelPoint p;
    CompositionRecord composition;
};

ChemistryResult chemistry_result(const PointRecord& record, int n, int selector, const CompositionRecord& composition)
{
    // The steel point is built from the entry even when the sweep failed, so the report and
    // begin_chemistry can still describe the point and its peak.
    ChemistryResult r{kasatkin_content_sweep(record, selector, n, composition), {}, composition};
    r.p = steel_point_of(record.y, record.z, r.result.entry);
    return r;
}

// A point without a cooling time is said by the window, or in a box where
// it is no peak below the interval; then what the model met outside its
// range (`outside`).
void report_chemistry(Window* window, const ChemistryResult& r, const KasatkinOutside& outside)
{
    const CoolingStatus status = r.result.entry.status;
    // A peak below the interval is left out here because begin_chemistry writes that peak into the
    // window itself.
    if (status != CoolingStatus::peak_below) steel_report_point(window, r.p, status, false);
    // Range flags are only reported when the point's status lets the window go on drawing.
    if (steel_point_goes_on(status)) kasatkin_report_range(window, outside);
}

struct ChemistryEntry {
    // A reference to the kept result, so an entry must not outlive the ChemistryResult it was
    // built from.
    const ChemistryResult& kept;
    Units u;
    int h15 = 0;   // line height of the 1.5 H font
};

// Cleared client, fonts and plot; a point whose peak does not reach the
// interval gets its peak written into the window instead of a box.
bool begin_chemistry(Window* window, Canvas& dc, const PlotMargins& margins, ChemistryEntry& ce)
{
    const CoolingStatus status = ce.kept.result.entry.status;
    Units& u = ce.u;
    u.client = steel_client_rect(window, dc);
    steel_clear(dc, u.client);
    // H is a thirtieth of the client height (a 600-pixel client gives H = 20), and each line
    // height is the extent of "Wg" in a font of 1.5 H, 1.2 H or H.
    u.H = (u.client.bottom - u.client.top) / 30;
    ce.h15 = steel_extent(dc, "Wg", mul(1.5, u.H)).cy;
    u.h12 = steel_extent(dc, "Wg", mul(1.2, u.H)).cy;
    u.h = steel_extent(dc, "Wg", u.H).cy;
    // The plot is placed before chemistry_room may raise its bottom, so every later row must be
    // derived from u.plot after that call.
    u.plot = plot_rect(u.client, margins, u.h);
    u.panel_top = steel_panel_top(dc, u.client, u.h);
    make_room_for_composition(dc, u, ce.kept.composition);
    if (status == CoolingStatus::peak_below) {
        const SteelPoint& p = ce.kept.p;
        const std::string text = peak_temperature_text(p.T_max, p.y, p.z);
        const Size s = dc.text_extent(text);
        text_at(dc, u.client.left + s.cy, u.plot.top + (u.plot.bottom - u.plot.top + s.cx) / 2, text, black);
        return false;
    }
    // For any other failing status the box or message comes from report_chemistry, and this only
    // tells the caller to stop drawing.
    return steel_point_goes_on(status);
}

// The model line and the point line on their rows from the client's bottom,
// as in the regime windows.
FooterLines chemistry_lines(Canvas& dc, const ChemistryEntry& ce, int unit, double model_y, double point_y, int above)
{
    // Both chemistry windows use the same model line text; the model and point rows are counted in
    // the same unit from the client's bottom.
    return footer_lines(dc, ce.u, steel_text(pick(model_line), {steel_summary().title}), model_y, unit, point_y, unit,
                        ce.kept.p, above);
}

void chemistry_footer(Canvas& dc, const ChemistryEntry& ce, const char* title, int unit, double attribution_y,
                      double model_y, double point_y, int above)
{
    draw_titles(dc, ce.u, title, unit, attribution_y);
    draw_footer_lines(dc, ce.u, chemistry_lines(dc, ce, unit, model_y, point_y, above));
    draw_steel_panel(dc, ce.u.client, PanelRows{}, unit);
}

std::string content_axis_text(const ChemistryEntry& ce)
{
    return steel_text(pick(content_axis_title),
                      {kasatkin_element_symbols[static_cast<std::size_t>(ce.kept.result.element)]});
}

// The plot of a chemistry window leaves room for the lines under it: the
// content caption in its font at `factor` units under the plot, the model
// and point lines.
void chemistry_room(Canvas& dc, ChemistryEntry& ce, int font, int unit, double factor, double model_y, double point_y)
{
    const std::string text = content_axis_text(ce);
    leave_room_for_footer(
        dc, ce.u,
        [&](int bottom) {
            steel_font(dc, font);
            return row_under(dc, bottom + mul(factor, unit), text);
        },
        [&](int above) { return chemistry_lines(dc, ce, unit, model_y, point_y, above); });
}

// Returns the first row under it.
int content_axis_caption(Canvas& dc, const ChemistryEntry& ce, int font_height, int y)
{
    const std::string text = content_axis_text(ce);
    const Size s = steel_extent(dc, text, font_height);
    text_at(dc, ce.u.client.left + (ce.u.client.right - ce.u.client.left - s.cx) / 2, y, text, black);
    return row_under(dc, y, text);
}

void draw_structure(const ChemistryResult& kept, Window* window, Canvas& dc)
{
    ChemistryEntry ce{kept, {}, 0};
    // Margins are given in base line heights; the right margin leaves room for the legend.
    if (!begin_chemistry(window, dc, {.left = 5, .top = 7, .right = 13, .bottom = 12}, ce)) return;
    // The caption font (1.5 H), its unit h15, the 1.8 gap and the 5.5 and 4.8 footer rows must
    // match those used at the caption and footer calls below, or the reserved room differs from
    // what is drawn.
    chemistry_room(dc, ce, mul(1.5, ce.u.H), ce.h15, 1.8, 5.5, 4.8);
    const Units& u = ce.u;
    const KasatkinContentSweep& r = kept.result;
    draw_composition(dc, u, kept.composition);

    struct Curve {
        KasatkinQuantity q;
        PenStyle style;
        Rgb colour;
        int row;
        std::string label;
    };
    // Row places each legend entry at row line heights below the plot's top, so the legend reads
    // martensite, bainite, pearlite, ferrite from top to bottom.
    const std::vector<Curve> curves{
        {.q = KasatkinQuantity::martensite,
         .style = PenStyle::solid,
         .colour = rgb(0, 127, 0),
         .row = 3,
         .label = steel_text(pick(martensite_unit))},
        {.q = KasatkinQuantity::bainite,
         .style = PenStyle::dash_dot,
         .colour = rgb(0, 127, 255),
         .row = 5,
         .label = steel_text(pick(bainite_unit_lower))},
        {.q = KasatkinQuantity::ferrite,
         .style = PenStyle::dash_dot,
         .colour = rgb(255, 127, 0),
         .row = 9,
         .label = steel_text(pick(ferrite_unit_lower))},
        {.q = KasatkinQuantity::pearlite,
         .style = PenStyle::dash,
         .colour = rgb(127, 0, 0),
         .row = 7,
         .label = steel_text(pick(pearlite_unit))},
    };
    const std::vector<double> share_ticks = scale_ticks(0, 20, 6);
    double lo = 0, hi = 0;
    // The x axis spans the contents the sweep actually produced.
    value_range(r.content, lo, hi);
    const AutoAxis x_axis = auto_axis(lo, hi);
    // The grid and axes are drawn once before the curves and again after them, so the grid and
    // axes lie over the curves.
    grid_and_axes(dc, u, x_axis, 100, 0, share_ticks, false);
    rotated_axis_title(dc, steel_text(pick(structure_axis)), mul(1.2, u.H), u.client.left + u.h12, u.plot, black, u.H);
    for (const Curve& c : curves) {
        const Pen pen = pen_of(c.style, 1, c.colour);
        // Shares are plotted in a fixed world box from 0 at the bottom to 100 per cent at the top,
        // whatever the sweep's range.
        draw_steel_curve(dc, pen, r.content, kasatkin_curve(r.steel, c.q), u.plot,
                         WorldBox{x_axis.min, 100, x_axis.max, 0});
        legend_entry(dc, u, c.label, c.colour, pen, c.row, LegendForm::char_width, 0);
    }
    grid_and_axes(dc, u, x_axis, 100, 0, share_ticks, false);
    // The caption stands 1.8 h15 under the plot, as chemistry_room reserved, and the footer lines
    // start no higher than the row under it.
    const int above = content_axis_caption(dc, ce, mul(1.5, u.H), u.plot.bottom + mul(1.8, ce.h15));
    chemistry_footer(dc, ce, pick(chemistry_structure_title), ce.h15, 1.3, 5.5, 4.8, above);
}

void draw_properties(const ChemistryResult& kept, Window* window, Canvas& dc)
{
    ChemistryEntry ce{kept, {}, 0};
    if (!begin_chemistry(window, dc, {.left = 12, .top = 7, .right = 12, .bottom = 10}, ce)) return;
    // Properties use the base font H and its line height h, with the caption 1.8 h under the plot
    // and the footer rows at 7.2 and 6.2 h.
    chemistry_room(dc, ce, ce.u.H, ce.u.h, 1.8, 7.2, 6.2);
    const Units& u = ce.u;
    const KasatkinContentSweep& r = kept.result;
    draw_composition(dc, u, kept.composition);

    double lo = 0, hi = 0;
    value_range(r.content, lo, hi);
    const AutoAxis x_axis = auto_axis(lo, hi);
    const std::array<std::string, 5> property_titles = chemistry_property_titles();
    const std::string hv_title = steel_text(pick(hardness_title));
    // The pointers refer to hv_title and property_titles, which live until this function returns,
    // so they stay valid through property_curves.
    std::array<const char*, 6> titles{hv_title.c_str()};
    for (std::size_t k = 0; k < property_titles.size(); ++k) titles[k + 1] = property_titles[k].c_str();
    // Column positions in h from the client's left: the strength axis, then the strength title and
    // legend, then the yield title and legend.
    const PropertyColumns columns{7.5, 3, 4, 4, 4.5};
    const ColumnMoves moves =
        clear_left_margin(dc, u, columns, u.H, u.h, {hv_title, titles[1], titles[2]}, nullptr, nullptr, {});
    property_curves(dc, u, x_axis, r.content, columns, moves, false, u.H, u.h, &titles,
                    [&](KasatkinQuantity q) { return kasatkin_curve(r.steel, q); });
    // The same 1.8 h gap from the plot's bottom that chemistry_room reserved.
    const int above = content_axis_caption(dc, ce, u.H, u.plot.bottom + mul(1.8, u.h));
    chemistry_footer(dc, ce, pick(chemistry_properties_title), u.h, 1.4, 7.2, 6.2, above);
}

}   // namespace

KeptWindow kasatkin_structure_vs_chemistry_window(const PointRecord* record, int steps, Window* window, Canvas& dc,
                                                  int selector, CompositionRecord composition, int)
{
    // Without a point record the window keeps nothing; a step count below 1 sweeps 50 contents.
    if (!record) return {};
    // The structure window shows no property: only its shares are said.
    return show_and_keep(chemistry_result(*record, steps_or_default(steps), selector, composition), window, dc,
                         draw_structure, [](Window* w, const ChemistryResult& r) {
                             report_chemistry(w, r, KasatkinOutside{.shares = r.result.outside.shares});
                         });
}

KeptWindow kasatkin_properties_vs_chemistry_window(const PointRecord* record, int steps, Window* window, Canvas& dc,
                                                   int selector, CompositionRecord composition, int)
{
    if (!record) return {};
    // Unlike the structure window, every flag is reported, including the properties that went
    // below zero.
    return show_and_keep(chemistry_result(*record, steps_or_default(steps), selector, composition), window, dc,
                         draw_properties,
                         [](Window* w, const ChemistryResult& r) { report_chemistry(w, r, r.result.outside); });
}
