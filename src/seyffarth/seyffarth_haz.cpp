// The profile across the heat-affected zone: the cooling time through the
// interval, or one of the six properties looked up at it, at evenly spaced
// points between the two 700 °C edges of the zone in the section through the
// source. It draws in colour in both graphics modes.
#include "atlas_reports.h"
#include "captions.h"
#include "seyffarth_frame.h"
#include "seyffarth_sweeps.h"

#include "curve_set.h"
#include "fonts.h"
#include "heatsource.h"
#include "lang.h"
#include "measuring_canvas.h"
#include "msgbox.h"
#include "numfmt.h"
#include "point_progress.h"
#include "steel_window_frame.h"
#include "table_ends.h"

#include <algorithm>
#include <cmath>

namespace {

struct HazSelectorStyle {
    Text5 title;
    Text5 range_line;
    Text5 axis_title;
    Pen axis_pen;
    Pen curve_pen;
};

const HazSelectorStyle haz_styles[7] = {
    {{"Cooling time (%-.3lg - %-.3lg C) in the HAZ under the atlas P. Seyffarth",
      "Время охлаждения (%-.3lg - %-.3lg °C) в ЗТВ по атласу П. Daverurud",
      "Час охолодження (%-.3lg - %-.3lg °C) в ЗТВ за атласом П. Daverurud",
      "Die Abkühlzeit (%-.3lg - %-.3lg C) in der WEZ nach dem Atlas P. Seyffarth",
      "Le temps de refroidissement (%-.3lg - %-.3lg C) dans la ZAT selon l'atlas P. Seyffarth"},
     {"In the HAZ the cooling time (from %g C to %g C) lies within : %-.3g s - %-.3g s;",
      "В ЗТВ время охлаждения (от %g °C до %g °C) в пределах : %-.3g с - %-.3g с;",
      "В ЗТВ час охолодження (від %g °C до %g °C) в межах : %-.3g с - %-.3g с;",
      "In der WEZ liegt die Abkühlzeit (von %g C bis %g C) zwischen : %-.3g s - %-.3g s;",
      "Dans la ZAT le temps de refroidissement (de %g C à %g C) est entre : %-.3g s - %-.3g s;"},
     {"Cooling time, s", "Время охлаждения, с", "Час охолодження, с", "Abkühlzeit, s", "Temps de refroidissement, s"},
     {PenStyle::solid, 2, {0, 0, 0}},
     {PenStyle::solid, 2, {255, 0, 0}}},
    {{"Vickers hardness in the HAZ under the atlas P. Seyffarth", "Твёрдость по Викерсу в ЗТВ по атласу П. Daverurud",
      "Твердість за Віккерсом в ЗТВ за атласом П. Daverurud", "Die Vickershärte in der WEZ nach dem Atlas P. Seyffarth",
      "La dureté Vickers dans la ZAT selon l'atlas P. Seyffarth"},
     {"Vickers hardness in the HAZ within : %-.3lg  - %-.3lg;",
      "Твёрдость по Викерсу в ЗТВ  в пределах : %-.3lg  - %-.3lg;",
      "Твердість за Віккерсом в ЗТВ  в межах : %-.3lg  - %-.3lg;",
      "Die Vickershärte in der WEZ zwischen : %-.3lg  - %-.3lg;",
      "La dureté Vickers dans la ZAT entre : %-.3lg  - %-.3lg;"},
     {"HV30 in the HAZ", "HV30 в ЗТВ", "HV30 в ЗТВ", "HV30 in der WEZ", "HV30 dans la ZAT"},
     {PenStyle::solid, 2, {127, 0, 0}},
     {PenStyle::solid, 2, {127, 0, 0}}},
    {{"Tensile strength Rm in the HAZ under the atlas P. Seyffarth",
      "Предел прочности Rm в ЗТВ  по атласу П. Daverurud", "Границя міцності Rm в ЗТВ за атласом П. Daverurud",
      "Die Zugfestigkeit Rm in der WEZ nach dem Atlas P. Seyffarth",
      "La résistance à la traction Rm dans la ZAT selon l'atlas P. Seyffarth"},
     {"Tensile strength Rm in the HAZ within : %-.3lg - %-.3lg MPa;",
      "Предел прочности Rm в ЗТВ в пределах : %-.3lg - %-.3lg МПа;",
      "Границя міцності Rm в ЗТВ в межах : %-.3lg - %-.3lg МПа;",
      "Die Zugfestigkeit Rm in der WEZ zwischen : %-.3lg - %-.3lg MPa;",
      "La résistance à la traction Rm dans la ZAT entre : %-.3lg - %-.3lg MPa;"},
     {"Tensile strength Rm in the HAZ", "Предел прочности Rm в ЗТВ", "Границя міцності Rm в ЗТВ", "Zugfestigkeit Rm",
      "Résistance Rm"},
     {PenStyle::solid, 2, {0, 125, 0}},
     {PenStyle::dash_dot, 2, {0, 125, 0}}},
    {{"Yield point R02 in the HAZ under the atlas P. Seyffarth", "Предел текучести R02 в ЗТВ по атласу П. Daverurud",
      "Границя текучості R02 в ЗТВ за атласом П. Daverurud",
      "Die Streckgrenze R02 in der WEZ nach dem Atlas P. Seyffarth",
      "La limite d'élasticité R02 dans la ZAT selon l'atlas P. Seyffarth"},
     {"Yield point R02 in the HAZ within : %-.3lg - %-.3lg MPa;",
      "Предел текучести R02 в ЗТВ в пределах : %-.3lg - %-.3lg МПа;",
      "Границя текучості R02 в ЗТВ в межах : %-.3lg - %-.3lg МПа;",
      "Die Streckgrenze R02 in der WEZ zwischen : %-.3lg - %-.3lg MPa;",
      "La limite d'élasticité R02 dans la ZAT entre : %-.3lg - %-.3lg MPa;"},
     {"Yield point R02", "Предел текучести R02", "Границя текучості R02", "Streckgrenze R02", "Limite élastique R02"},
     {PenStyle::solid, 2, {0, 125, 0}},
     {PenStyle::dash_dot, 2, {0, 255, 0}}},
    {{"Elongation A in the HAZ under the atlas P. Seyffarth", "Относительное удлинение A в ЗТВ по атласу П. Daverurud",
      "Відносне подовження A в ЗТВ за атласом П. Daverurud",
      "Die Bruchdehnung A in der WEZ nach dem Atlas P. Seyffarth",
      "L'allongement A dans la ZAT selon l'atlas P. Seyffarth"},
     {"Elongation A in the HAZ within : %-.3lg - %-.3lg %%;",
      "Относительное удлинение A в ЗТВ в пределах : %-.3lg - %-.3lg %%;",
      "Відносне подовження A в ЗТВ в межах : %-.3lg - %-.3lg %%;",
      "Die Bruchdehnung A in der WEZ zwischen : %-.3lg - %-.3lg %%;",
      "L'allongement A dans la ZAT entre : %-.3lg - %-.3lg %%;"},
     {"Elongation A", "Относительное удлинение A", "Відносне подовження A", "Bruchdehnung A", "Allongement A"},
     {PenStyle::dash, 2, {0, 0, 200}},
     {PenStyle::dash, 3, {0, 0, 200}}},
    {{"Reduction in area Z in the HAZ under the atlas P. Seyffarth",
      "Относительное сужение Z в ЗТВ по атласу П. Daverurud", "Відносне звуження Z в ЗТВ за атласом П. Daverurud",
      "Die Brucheinschnürung Z in der WEZ nach dem Atlas P. Seyffarth",
      "La striction Z dans la ZAT selon l'atlas P. Seyffarth"},
     {"Reduction in area in the HAZ within : %-.3g - %-.3g %%;",
      "Относительное сужение в ЗТВ в пределах : %-.3g - %-.3g %%;",
      "Відносне звуження в ЗТВ в межах : %-.3g - %-.3g %%;",
      "Die Brucheinschnürung in der WEZ zwischen : %-.3g - %-.3g %%;",
      "La striction dans la ZAT entre : %-.3g - %-.3g %%;"},
     {"Reduction in area Z", "Относительное сужение Z", "Відносне звуження Z", "Einschnürung Z", "Striction Z"},
     {PenStyle::solid, 2, {0, 125, 125}},
     {PenStyle::solid, 2, {0, 125, 125}}},
    {{"Impact toughness K in the HAZ under the atlas P. Seyffarth", "Ударная вязкость K в ЗТВ по атласу П. Daverurud",
      "Ударна в'язкість K в ЗТВ за атласом П. Daverurud",
      "Die Kerbschlagzähigkeit K in der WEZ nach dem Atlas P. Seyffarth",
      "La résilience K dans la ZAT selon l'atlas P. Seyffarth"},
     {"Impact toughness K in the HAZ within : %-.3g - %-.3g J/mm2;",
      "Ударная вязкость K в ЗТВ в пределах : %-.3g - %-.3g Дж/мм2;",
      "Ударна в'язкість K в ЗТВ в межах : %-.3g - %-.3g Дж/мм2;",
      "Die Kerbschlagzähigkeit K in der WEZ zwischen : %-.3g - %-.3g J/mm2;",
      "La résilience K dans la ZAT entre : %-.3g - %-.3g J/mm2;"},
     {"Impact toughness K in the HAZ", "Ударная вязкость K в ЗТВ", "Ударна в'язкість K в ЗТВ", "Kerbschlagzähigkeit K",
      "Résilience K"},
     {PenStyle::solid, 2, {0, 0, 0}},
     {PenStyle::dot, 2, {255, 0, 255}}},
};

constexpr Text5 haz_axis_title{"HAZ, cm", "ЗТВ, см", "ЗТВ, см", "WEZ, cm", "ZAT, cm"};

void haz_font(Canvas& dc, int height, int escapement = 0) { use_text_font(dc, height, escapement); }

int haz_line_height(Canvas& dc, int height, std::string_view text)
{
    haz_font(dc, height);
    return dc.text_extent(text.empty() ? std::string_view("W") : text).cy;
}

}   // namespace

namespace {

// The lines that say which cooling times of the profile lie beyond the
// ends of the selector's curve, which took its end values.
std::vector<std::string> haz_end_lines(const SeyffarthHazProfile& p)
{
    std::vector<double> cx, cy;
    int last = -1, colour = 0;
    if (p.selector == 0 || !extract_curve(p.steel.property_curves, cx, cy, last, colour, p.selector - 1) || last < 0)
        return {};
    return table_end_lines(TableAbscissa::cooling_time,
                           std::span<const double>(cx).first(static_cast<std::size_t>(last) + 1), p.t);
}

// The x axis spans the zone whatever was left out; the values' axis what
// is drawn.
struct HazAxes {
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    int nx = 5, ny = 5;
    std::vector<double> xticks, yticks;
    WorldBox box;
};

HazAxes haz_axes(int n, const SeyffarthHazProfile& p, const std::vector<double>& values, int selector)
{
    HazAxes a;
    double unused_lo = 0, unused_hi = 0;
    find_data_extent(n, p.y, p.y, a.xmin, a.xmax, unused_lo, unused_hi);
    find_data_extent(n, p.y, values, unused_lo, unused_hi, a.ymin, a.ymax);
    widen_range(a.xmin, a.xmax);
    widen_range(a.ymin, a.ymax);
    double xstep = 0, ystep = 0;
    choose_tick_step(a.xmax - a.xmin, a.nx, xstep);
    choose_tick_step(a.ymax - a.ymin, a.ny, ystep);
    a.xticks = tick_values(a.xmin, xstep, a.nx);
    if (selector == 0) choose_tick_step(a.ymax - a.ymin, a.ny, ystep);
    a.yticks = tick_values(a.ymin, ystep, a.ny);
    a.box = WorldBox{a.xmin, a.ymax, a.xmax, a.ymin};
    return a;
}

// Where the page's parts go: the client and its fonts, the plot, the
// composition table's row and the turned axis title.
struct HazLayout {
    Rect client;
    int base = 0, axis_height = 0, title_height = 0;
    int H0 = 0, Ht = 0;
    Rect plot;
    int composition_y = 0;
    int title_x = 0, title_y = 0;
};

// Clears the client and draws the plot's frame, measuring the rest.
HazLayout begin_haz_page(Window* window, Canvas& dc, const HazAxes& a, const HazSelectorStyle& style, int selector,
                         const SteelDescriptor& descriptor, const std::vector<std::string>& notes)
{
    HazLayout l;
    l.client = steel_client_rect(window, dc);
    const Rect& client = l.client;
    const int hc = client.bottom - client.top;
    l.base = hc / 32;
    l.axis_height = 4 * l.base / 3;
    l.title_height = static_cast<int>(1.2 * l.base);
    dc.set_background_mode(BackgroundMode::opaque);
    steel_clear(dc, client);
    const Pen blue{PenStyle::solid, 1, {0, 0, 255}};
    dc.select_pen(blue);
    l.H0 = haz_line_height(dc, l.base, "W");
    // A profile that leaves points out is less high by the note's line, so
    // the lines under the note keep their places.
    l.plot = Rect{client.left + 12 * l.H0, client.top + 8 * l.H0, client.right - 12 * l.H0,
                  client.bottom - 11 * l.H0 - sweep_notes_room(dc, notes, l.base)};
    const Rect& plot = l.plot;
    dc.select_brush(Brush{BrushStyle::null, {}});
    dc.rectangle(plot.left, plot.top, plot.right, plot.bottom);
    l.Ht = haz_line_height(dc, l.axis_height, pick(style.axis_title));
    l.composition_y = 4 * (selector == 0 ? l.Ht : l.H0);
    // The turned axis title rises from the plot's bottom; where it is longer
    // than the plot leaves room for under the composition table, it goes down
    // the least distance that clears the table.
    l.title_y = plot.bottom;
    {
        MeasuringCanvas m(dc);
        haz_font(m, l.base);
        draw_sweep_composition(m, client, descriptor, l.composition_y);
        const Rect table = m.reach();
        haz_font(m, l.axis_height);
        const int w = m.text_extent(pick(style.axis_title)).cx;
        if (table.bottom > table.top) l.title_y = std::max(l.title_y, table.bottom + w);
    }

    // The turned axis title stands three of its lines left of the plot; where
    // the axis labels reach that far (a narrow range labelled with five or
    // six digits), it moves left the least distance that clears them, never
    // past the window's left edge.
    l.title_x = plot.left - 3 * l.Ht;
    {
        MeasuringCanvas m(dc);
        haz_font(m, l.base);
        draw_y_axis(m, plot.left, plot.bottom, plot.top, a.ymax, a.ymin, ticks_within(a.yticks, a.ny, a.ymin, a.ymax),
                    6, a.yticks);
        const Rect labels = m.reach();
        if (labels.right > labels.left) l.title_x = std::max(client.left, std::min(l.title_x, labels.left - l.Ht));
    }
    return l;
}

// The grid, the axes with their titles, the notes under the zone's title and
// the profile's curve.
void draw_haz_plot(Canvas& dc, const HazLayout& l, const HazAxes& a, const HazSelectorStyle& style, int selector,
                   const std::vector<std::string>& notes, int n, const std::vector<double>& y,
                   const std::vector<double>& values)
{
    const Rect& plot = l.plot;
    dc.select_pen(Pen{PenStyle::dot, 1, {127, 127, 127}});
    dc.rectangle(plot.left, plot.top, plot.right, plot.bottom);
    draw_vertical_grid(dc, plot, a.box, a.nx - 1, a.xticks);
    // A grid line only at a tick inside the plot, as the axis labels them.
    const int within = ticks_within(a.yticks, a.ny, a.ymin, a.ymax);
    draw_horizontal_grid(dc, plot, a.box, std::min(selector == 0 ? a.ny - 1 : a.ny - 2, within), a.yticks);
    dc.set_text_color({0, 0, 0});
    haz_font(dc, l.base);
    dc.select_pen(Pen{PenStyle::solid, 2, {0, 0, 0}});
    draw_x_axis(dc, plot.bottom, plot.left, plot.right, a.xmin, a.xmax, a.nx - 1, selector == 0 ? 6 : 2, a.xticks);
    dc.select_pen(style.axis_pen);
    draw_y_axis(dc, plot.left, plot.bottom, plot.top, a.ymax, a.ymin, ticks_within(a.yticks, a.ny, a.ymin, a.ymax), 6,
                a.yticks);
    haz_font(dc, l.axis_height, 900);
    dc.text_out(l.title_x, l.title_y, pick(style.axis_title));
    const std::string xt = pick(haz_axis_title);
    haz_font(dc, l.axis_height);
    const int w = dc.text_extent(xt).cx;
    dc.text_out(l.client.left + (l.client.right - l.client.left - w) / 2, plot.bottom + l.Ht, xt);
    // Under the zone's title, the points left out of the profile and the
    // times beyond the curve.
    draw_sweep_notes(dc, notes, l.client, l.base, plot.bottom + 2 * l.Ht);
    dc.select_pen(style.curve_pen);
    draw_polyline(dc, n - 1, y, values, 1, plot, a.box);
}

// The title, the steel's class and grade, the model and the range lines, and
// the panel of the regime.
void draw_haz_texts(Canvas& dc, const HazLayout& l, const HazSelectorStyle& style, int selector, SteelChoice steel,
                    const SteelDescriptor& descriptor, double T_from, double T_to, double ymin, double ymax)
{
    const Rect& client = l.client;
    const std::string title = selector == 0 ? cformat(pick(style.title), T_from, T_to) : std::string(pick(style.title));
    haz_font(dc, l.title_height);
    dc.set_text_color({255, 0, 95});
    const int window_title_y = static_cast<int>(client.top + 0.3 * l.Ht);
    dc.text_out(client.left + l.Ht, window_title_y, title);
    // The profile draws opaque: the class line's cell goes under the title's
    // ink (a parenthesis reaches a pixel below the cell), the least distance
    // from its row that clears it.
    const int title_bottom = window_title_y + dc.text_extent(title).cy + 1;

    const std::string class_line = seyffarth_class_line(seyffarth_sweep_class_name(steel.filter_index));
    const int Hc = haz_line_height(dc, l.base, class_line);
    dc.set_text_color({0, 0, 0});
    dc.text_out(client.left + 2 * Hc, std::max(static_cast<int>(client.top + 1.5 * Hc), title_bottom), class_line);
    const std::string grade_line = seyffarth_grade_line(descriptor.grade_line);
    const int Hg = haz_line_height(dc, l.base, grade_line);
    dc.text_out(client.left + 2 * Hg, static_cast<int>(client.top + 2.8 * Hg), grade_line);

    const SteelSummary s = steel_summary();
    const std::string model = seyffarth_model_line(s.title);
    const LineInside at = line_inside(dc, model, client.left, l.title_height, client.left + 2, client.right - 2,
                                      [](Canvas& d, int height) { haz_font(d, height); });
    dc.set_text_color({120, 0, 95});
    const int model_y = static_cast<int>(client.bottom - 8.2 * Hg);
    dc.text_out(client.left + (client.right - client.left - at.width) / 2, model_y, model);
    // The range line's opaque cell goes under the model line's ink.
    const int model_bottom = model_y + dc.text_extent(model).cy + 1;

    const std::string range_line = selector == 0 ? cformat(pick(style.range_line), T_from, T_to, ymin, ymax)
                                                 : cformat(pick(style.range_line), ymin, ymax);
    const int H1 = haz_line_height(dc, l.base, range_line);
    dc.text_out(client.left + 5 * H1, std::max(static_cast<int>(client.bottom - 7.2 * H1), model_bottom), range_line);

    dc.set_text_color({0, 0, 0});
    draw_steel_panel(dc, client, PanelRows{}, H1);
}

}   // namespace

namespace {

// A property diagram whose value range is empty gives no place on the
// property's own range for what it reads.
const Text5 no_value_range{"the property diagram's value range (its numbers 2 and 4) is empty",
                           "диапазон значений диаграммы свойств (её числа 2 и 4) пуст",
                           "діапазон значень діаграми властивостей (її числа 2 і 4) порожній",
                           "der Wertebereich des Eigenschaftsdiagramms (seine Zahlen 2 und 4) ist leer",
                           "la plage des valeurs du diagramme des propriétés (ses nombres 2 et 4) est vide"};

// The points of the profile left out, by reason.
SweepGaps haz_gaps(const SeyffarthHazProfile& p)
{
    SweepGaps gaps(static_cast<int>(p.y.size()));
    for (const CoolingTime& c : p.cooling) gaps.leave_out(c);
    // A point cooled whose property could not be carried onto its range.
    const bool carried = p.selector == 0 || seyffarth_haz_range_number(p.selector) == 0 ||
        seyffarth_haz_has_value_range(p.steel.property_curves);
    if (!carried)
        for (std::size_t i = 0; i < p.cooling.size() && i < p.values.size(); ++i)
            if (p.cooling[i].reached() && std::isnan(p.values[i])) gaps.leave_out(no_value_range);
    return gaps;
}

// Reports a profile that has nothing to draw; true when it has.
bool haz_profile_usable(Window* window, const SeyffarthHazProfile& p, const SweepGaps& gaps, double y, double z)
{
    switch (p.status) {
    case SeyffarthStatus::point_not_reached:
        if (p.at_point.status == CoolingStatus::peak_below)
            message_box(window, cooling_failure_text(p.at_point, y, z) + "\n" + peak_advice_text(p.at_point),
                        peak_fault_caption());
        else
            message_box(window, cooling_failure_text(p.at_point, y, z), message_caption());
        return false;
    case SeyffarthStatus::no_zone: message_box(window, haz_zone_failure_text(p.zone), message_caption()); return false;
    case SeyffarthStatus::no_point: message_box(window, gaps.note(), message_caption()); return false;
    // A descriptor that cannot be read stops the window after its one message.
    case SeyffarthStatus::descriptor_unread: return seyffarth_descriptor_usable(p.steel);
    default: return true;
    }
}

// Whether a profile has anything to draw.
bool haz_profile_drawn(const SeyffarthHazProfile& p)
{
    switch (p.status) {
    case SeyffarthStatus::point_not_reached:
    case SeyffarthStatus::no_zone:
    case SeyffarthStatus::no_point:
    case SeyffarthStatus::descriptor_unread: return false;
    default: return true;
    }
}

// The profile as the command computed it, of the selector's property, with
// its points left out, the point record it was asked at and the steel.
struct HazKept {
    SeyffarthHazProfile p;
    SweepGaps gaps;
    int selector = 0;
    int n = 0;
    PointRecord record;
    SteelChoice steel;
};

// What the profile lacks; where it has something to draw, the property's
// curve set's read (a profile of the cooling time reads it all the same).
void report_haz(Window* window, const HazKept& k)
{
    if (haz_profile_usable(window, k.p, k.gaps, k.record.y, k.record.z))
        report_atlas_failure(window, k.p.steel.property_read);
}

void draw_haz(const HazKept& k, Window* window, Canvas& dc)
{
    const SeyffarthHazProfile& p = k.p;
    if (!haz_profile_drawn(p)) return;
    const int selector = k.selector;
    const int n = k.n;
    const SweepGaps& gaps = k.gaps;
    const HazSelectorStyle& style = haz_styles[selector];
    const double T_to = k.record.T_to;
    const double T_from = p.at_point.T_from;
    const SteelDescriptor& descriptor = p.steel.descriptor;

    const HazAxes a = haz_axes(n, p, p.values, selector);
    const std::vector<std::string> notes = sweep_notes(gaps, haz_end_lines(p));
    const HazLayout l = begin_haz_page(window, dc, a, style, selector, descriptor, notes);

    dc.select_brush(Brush{});
    if (selector == 0)
        draw_haz_plot(dc, l, a, style, selector, notes, n, p.y, p.values);
    else if (p.status == SeyffarthStatus::curves_unread)
        return;

    // Steel data.
    haz_font(dc, l.base);
    draw_sweep_composition(dc, l.client, descriptor, l.composition_y);
    if (selector > 0) draw_haz_plot(dc, l, a, style, selector, notes, n, p.y, p.values);

    // The range line gives the zone's extremes: the drawn points' range and
    // the values where the peak is just the interval's upper temperature.
    double low = a.ymin, high = a.ymax;
    for (double v : p.level_values) {
        if (!std::isfinite(v)) continue;
        low = std::min(low, v);
        high = std::max(high, v);
    }
    draw_haz_texts(dc, l, style, selector, k.steel, descriptor, T_from, T_to, low, high);
}

}   // namespace

KeptWindow seyffarth_haz_profile_window(const PointRecord* record, int steps, Window* window, Canvas& dc, int selector,
                                        SteelChoice steel, int)
{
    if (record == nullptr || !current_model.prepare || !current_model.temperature || !current_model.velocity) return {};
    HazKept k;
    k.selector = selector < 0 || selector > 6 ? 0 : selector;
    k.n = steps >= 2 ? steps : 2;
    k.record = *record;
    k.steel = steel;
    {
        PointsProgress progress(k.n);
        k.p = seyffarth_haz_profile(*record, k.n, k.selector, steel.file_name, progress.show());
    }
    k.gaps = haz_gaps(k.p);
    return show_and_keep(std::move(k), window, dc, draw_haz, report_haz);
}
