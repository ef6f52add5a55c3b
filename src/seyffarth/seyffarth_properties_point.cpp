// The mechanical properties of the chosen steel against the cooling time:
// at the point of the current heat-source model (with its cooling curve and
// the values at the point's cooling time), and as the steel's whole diagram.
//
// All six property curves of the file are digitized on the hardness scale
// and drawn in one box; each property has its own axis, and a value read off
// a curve is carried from the hardness scale onto the property's own.
#include "seyffarth_frame.h"

#include "atlas_reports.h"
#include "curve_set.h"
#include "fonts.h"
#include "measuring_canvas.h"
#include "numfmt.h"
#include "scheme_views.h"
#include "steel_window_texts.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <limits>

namespace {

constexpr Rgb black{0, 0, 0};
constexpr Rgb grid_grey{127, 127, 127};
constexpr Rgb overlay_blue{0, 0, 225};
// Colour of the hardness axis, which the time grid draws on the plot's left edge, apart from the
// hardness panel's curve colour.
constexpr Rgb hv_axis_colour{150, 0, 75};

// How one property curve is drawn: its pen style and colour, the marker glyph, the count and first
// index of markers for draw_curve_markers, and its title in five languages, chosen by pick.
struct PropertyPanel {
    PenStyle style;
    Rgb colour;
    unsigned char glyph;
    int marker_count;
    int marker_offset;
    Text5 title;
};

// The index of a panel is the property's index throughout: k picks the curve in extract_curve, the
// scale in scales.of(k) and the column in places. Titles write the percent sign as %% and pass
// through seyffarth_percent_text before they are drawn.
const std::array<PropertyPanel, 6> panels{{
    {PenStyle::solid,
     {127, 0, 0},
     0xC0,
     5,
     1,
     {"Hardness HV", "Твердость по Викерсу HV", "Твердість за Віккерсом HV", "Die Härte HV", "La fermeté HV"}},
    {PenStyle::dash_dot,
     {0, 125, 0},
     0xC1,
     5,
     1,
     {"Tensile strength Rm, MPa", "Предел прочности Rm, МПа", "Границя міцності Rm, МПа",
      "Die Grenze der Haltbarkeit Rm, MPa", "La limite de la solidité Rm, MPa"}},
    {PenStyle::dash_dot,
     {0, 200, 0},
     0xC2,
     5,
     1,
     {"Yield point R02, MPa", "Предел текучести R02, МПа", "Границя текучості R02, МПа",
      "Die Grenze der Fließbarkeit R02, MPa", "La limite de la fluidité R02, MPa"}},
    {PenStyle::dash,
     {0, 0, 200},
     0xC3,
     5,
     1,
     {"Elongation A, %%", "Относительное удлинение A, %%", "Відносне подовження A, %%",
      "Die relative Verlängerung A, %%", "L'allongement relatif A, %%"}},
    {PenStyle::dash_dot_dot,
     {255, 0, 0},
     0xC4,
     3,
     0,
     {"Reduction in area  Z, %%", "Относительное сужение Z, %%", "Відносне звуження Z, %%",
      "Die relative Verengung Z, %%", "Le rétrécissement relatif Z, %%"}},
    {PenStyle::dot,
     {255, 0, 255},
     0xC5,
     5,
     1,
     {"Impact toughness K, J/mm2", "Ударная вязкость K, Дж/мм2", "Ударна в'язкість K, Дж/мм2",
      "Die Stosszähigkeit K, J/mm2", "La viscosité de choc K, J/mm2"}},
}};

// Heads the window at the point; the next title heads the steel's whole diagram.
constexpr Text5 properties_point_title{
    "Mechanical properties under the atlas P. Seyffarth", "Механические свойства по атласу П. Daverurud",
    "Механічні властивості за атласом П. Daverurud", "Die mechanischen Eigenschaften nach dem Atlas P. Seyffarth",
    "Les propriétés mécaniques selon l'atlas P. Seyffarth"};
constexpr Text5 properties_diagram_title{
    "Mechanical properties under the atlas P. Seyffarth", "Механические свойства по атласу П.Daverurud",
    "Механічні властивості за атласом П.Daverurud", "Die mechanischen Eigenschaften nach dem Atlas P. Seyffarth",
    "Les propriétés mécaniques selon l'atlas P. Seyffarth"};

constexpr Text5 temperature_title{"Temperature, C", "Температура, °C", "Температура, °C", "Temperatur, C",
                                  "Température, C"};

// Draws a marker glyph on an opaque background, then restores transparent mode and the text font
// at H, so callers carry on with ordinary text. It also runs on a measuring canvas to find the
// glyph's cell.
void glyph_at(Canvas& dc, int H, unsigned char glyph, Rgb colour, int x, int y)
{
    select_marker_font(dc, H);
    dc.set_text_color(seyffarth_colour(colour));
    dc.set_background_mode(BackgroundMode::opaque);
    dc.text_out(x, y, marker_text(glyph));
    dc.set_background_mode(BackgroundMode::transparent);
    seyffarth_font(dc, H);
}

// A title reading upwards from the plot's bottom edge, with a line that
// continues it up to the plot's top after a gap of two character widths.
// Returns the title's cell.
Rect rotated_title_with_line(Canvas& dc, int H, const Rect& plot, std::string_view text, int title_x, int line_x,
                             const Pen& pen, int title_height)
{
    // The text is measured unturned, so size.cx is its length along the turned direction and
    // size.cy its thickness.
    seyffarth_font(dc, title_height);
    const Size size = dc.text_extent(text);
    const int len = seyffarth_letters(text);
    seyffarth_font(dc, title_height, 900);
    dc.text_out(title_x, plot.bottom, text);
    seyffarth_font(dc, H);
    dc.select_pen(pen);
    // The gap is twice the mean letter width: a 200 px title of 20 letters leaves 20 px, so the
    // line starts 220 px above the bottom. An empty title leaves no gap instead of dividing by
    // zero.
    dc.move_to(line_x, plot.bottom - size.cx - (len > 0 ? 2 * size.cx / len : 0));
    dc.line_to(line_x, plot.top);
    // When turned, the text's height becomes the cell's width and its length the cell's height.
    return Rect{title_x, plot.bottom - size.cx, title_x + size.cy, plot.bottom};
}

}   // namespace

// All six curves share one box: x from x_min to seyffarth_ln400, y over the file's hardness range
// in curves[5] and curves[6]. Each panel draws its curve, possibly its axis, its turned title with
// a line, and its glyph. The title and glyph cells are returned so the cooling overlay's markers
// can keep off them.
std::vector<KeepClear> seyffarth_draw_property_panels(Canvas& dc, const SeyffarthPage& page, Rect plot,
                                                      std::span<const double> curves, Rect above, double x_min)
{
    std::vector<KeepClear> drawn;
    const double hv_lo = curves.size() > 5 ? curves[5] : 0.0;
    const double hv_hi = curves.size() > 6 ? curves[6] : 0.0;
    const SeyffarthPropertyScales scales = seyffarth_property_scales(curves);
    const WorldBox box{x_min, hv_hi, seyffarth_ln400, hv_lo};
    const Rect c = page.client;
    const int h = page.h;
    const int L = plot.left, R = plot.right;
    struct Places {
        int title_x, line_x, axis_x;
        bool axis;
    };
    // Title x, line x and axis x of each panel: the first three left of the plot, the last three
    // right of it. The yield point's panel draws no axis here.
    const std::array<Places, 6> places{{
        {L - 3 * h, static_cast<int>(L - 2.5 * h), L, false},   // HV's axis follows the time grid
        {static_cast<int>(c.left + 3.5 * h), c.left + 4 * h, c.left + 8 * h, true},
        {static_cast<int>(c.left + 4.5 * h), c.left + 5 * h, 0, false},
        {R + h, static_cast<int>(R + 1.5 * h), static_cast<int>(R + 3.8 * h), true},
        {R + 4 * h, static_cast<int>(R + 4.5 * h), static_cast<int>(R + 6.8 * h), true},
        {static_cast<int>(R + 7.5 * h), R + 8 * h, R + 10 * h, true},
    }};
    for (int k = 0; k < 6; ++k) {
        const PropertyPanel& p = panels[static_cast<std::size_t>(k)];
        const Places& at = places[static_cast<std::size_t>(k)];
        const Pen pen = seyffarth_pen(p.style, 1, p.colour);
        std::vector<double> cx, cy;
        int n = -1, colour = 0;
        // A curve is drawn only when it is read and has at least seyffarth_curve_last_min points;
        // its title, glyph and axis are drawn either way.
        if (extract_curve(curves, cx, cy, n, colour, k) && n >= seyffarth_curve_last_min) {
            dc.select_pen(pen);
            draw_polyline(dc, n - 1, cx, cy, 2, plot, box);
            dc.set_text_color(seyffarth_colour(p.colour));
            dc.set_background_mode(BackgroundMode::opaque);
            draw_curve_markers(dc, n - 1, cx, cy, p.marker_count, p.marker_offset, p.glyph, plot, box, page.H);
            dc.set_background_mode(BackgroundMode::transparent);
        }
        // The axis runs from the scale's last value at the bottom to its first at the top, with
        // one interval between each pair of scale values.
        auto axis = [&] {
            const std::vector<double>& v = scales.of(k);
            dc.set_text_color(seyffarth_colour(p.colour));
            dc.select_pen(seyffarth_pen(PenStyle::solid, 2, p.colour));
            seyffarth_font(dc, page.H);
            draw_y_axis(dc, at.axis_x, plot.bottom, plot.top, v.back(), v.front(), static_cast<int>(v.size()) - 1, 6,
                        v);
        };
        // Panels on the right draw their axis before the title; the tensile strength's axis
        // follows its glyph, and the hardness and yield panels draw none here.
        if (k >= 3) axis();
        dc.set_text_color(seyffarth_colour(p.colour));
        const int glyph_y = static_cast<int>(plot.top - 0.5 * h);
        Rect glyph_cell;
        {
            // Measuring the glyph without drawing it gives its cell, whose bottom limits the
            // turned title's height together with the `above` rectangle.
            MeasuringCanvas measure(dc);
            glyph_at(measure, page.H, p.glyph, p.colour, at.title_x, glyph_y);
            glyph_cell = measure.reach();
        }
        const std::string title = seyffarth_percent_text(pick(p.title));
        drawn.push_back(KeepClear{rotated_title_with_line(
            dc, page.H, plot, title, at.title_x, at.line_x, pen,
            seyffarth_turned_title_height(dc, title, page.H, at.title_x, plot.bottom, glyph_cell.bottom, above))});
        // The glyph is drawn after the title's line, opaque, so nothing drawn before it shows
        // through its cell.
        glyph_at(dc, page.H, p.glyph, p.colour, at.title_x, glyph_y);
        drawn.push_back(KeepClear{glyph_cell});
        if (k == 1) axis();
    }
    return drawn;
}

// Ticks sit at ln t: with x_min 0, an 800 px plot and ln 400 ≈ 5.99, sx ≈ 133.5, so t = 20 s lands
// about 400 px right of the left edge.
void seyffarth_draw_property_time_grid(Canvas& dc, const SeyffarthPage& page, Rect plot, std::span<const double> curves,
                                       double x_min)
{
    const double hv_lo = curves.size() > 5 ? curves[5] : 0.0;
    const double hv_hi = curves.size() > 6 ? curves[6] : 0.0;
    const SeyffarthPropertyScales scales = seyffarth_property_scales(curves);
    dc.set_text_color(black);
    seyffarth_font(dc, page.H);
    const double sx = std::abs(plot.right - plot.left) / (seyffarth_ln400 - x_min);
    // Starts far to the left so the first label always clears; seyffarth_label_clears then keeps
    // later labels from overlapping earlier ones.
    int drawn_right = std::numeric_limits<int>::min() / 2;
    for (double t : seyffarth_time_ticks_from(x_min)) {
        const int x = static_cast<int>(plot.left + (std::log(t) - x_min) * sx);
        if (!draw_time_column(dc, plot, x, seyffarth_pen(PenStyle::dot, 1, grid_grey))) continue;
        const std::string label = cformat("%g", t);
        const Size size = dc.text_extent(label, true);
        if (seyffarth_label_clears(x - size.cx / 2, x + size.cx / 2, drawn_right))
            dc.text_out(x - size.cx / 2, static_cast<int>(plot.bottom + 0.8 * page.h), label);
    }
    dc.select_pen(Pen{PenStyle::solid, 2, black});
    dc.move_to(plot.left, plot.bottom);
    dc.line_to(plot.right, plot.bottom);
    // A file whose hardness range is empty has no grid to place.
    const double range = std::abs(hv_lo - hv_hi);
    // An empty or non-finite hardness range would make the division below meaningless, so the
    // horizontal grid is left out.
    if (range > 0 && std::isfinite(range)) {
        dc.select_pen(seyffarth_pen(PenStyle::dot, 1, grid_grey));
        for (std::size_t i = 1; i < scales.hv.size(); ++i) {
            // With hv_lo 150, hv_hi 450 and a 300 px plot, the value 250 lies 100 px above the
            // bottom. The 1e-6 tolerance keeps lines that fall exactly on either edge.
            const double off = (scales.hv[i] - hv_lo) * std::abs(plot.bottom - plot.top) / range;
            // A value of the scale beyond the file's hardness range has no
            // line on the plot: it would cross the titles above it or run
            // off the page.
            if (!(off >= -1e-6 && off <= std::abs(plot.bottom - plot.top) + 1e-6)) continue;
            const int y = plot.bottom - static_cast<int>(off);
            dc.move_to(plot.left, y);
            dc.line_to(plot.right, y);
        }
    }
    // The hardness axis is drawn last, on the plot's left edge, so it lies over the grid lines.
    dc.set_text_color(seyffarth_colour(hv_axis_colour));
    dc.select_pen(seyffarth_pen(PenStyle::solid, 2, hv_axis_colour));
    draw_y_axis(dc, plot.left, plot.bottom, plot.top, scales.hv.back(), scales.hv.front(),
                static_cast<int>(scales.hv.size()) - 1, 6, scales.hv);
}

namespace {

// Reports the descriptor's and the property curve set's reads. A malformed
// curve file is reported and what was read soundly is drawn; a file that
// cannot be opened leaves the window without its curves.
void report_property_files(Window* window, const SeyffarthSteelData& steel)
{
    // The descriptor is checked and reported first; a property read is reported only for a usable
    // descriptor.
    if (!seyffarth_descriptor_usable(steel)) return;
    if (!steel.property_read.ok) report_atlas_failure(window, steel.property_read);
}

// The cooling curve at the point: temperature against the time since the
// upper temperature was passed, on its own temperature axis. Its markers
// keep off the panels' titles and glyphs. A curve that runs on past 400 s
// ends at the plot's right side.
void draw_cooling_overlay(Canvas& dc, const SeyffarthPage& page, Rect plot, const SeyffarthProperties& r,
                          std::span<const KeepClear> titles)
{
    const double x_min = r.time_axis_start;
    const Rect c = page.client;
    const int h = page.h;
    // Temperature 0 to 900 over the same time span as the property panels, so the curve lines up
    // with the time grid.
    const WorldBox box{x_min, 900.0, seyffarth_ln400, 0.0};

    dc.select_pen(seyffarth_pen(PenStyle::solid, 5, {255, 0, 0}));
    // The red vertical marks the point's cooling time, from point.L, on the same x mapping as the
    // curves.
    const int x_t = seyffarth_time_marker_x(plot, r.point.L, x_min);
    dc.move_to(x_t, plot.bottom);
    dc.line_to(x_t, plot.top);

    // The curve is cut where the time axis ends. N is the last sample's index: 51 samples give N =
    // 50, and five markers start at index 10.
    const SeyffarthCoolingCurve curve = seyffarth_curve_until(r.curve, box.x_max);
    const int N = static_cast<int>(curve.ln_t.size()) - 1;
    const std::vector<double>& xs = curve.ln_t;
    const std::vector<double>& ts = curve.temperature;

    const std::string title = pick(temperature_title);
    dc.set_text_color(seyffarth_colour(overlay_blue));
    const Pen pen3 = seyffarth_pen(PenStyle::solid, 3, overlay_blue);
    // The temperature title, its line at c.left + 0.6h and its axis at c.left + 3.2h all lie left
    // of the property titles, which start at c.left + 3.5h.
    rotated_title_with_line(dc, page.H, plot, title, static_cast<int>(c.left + 0.1 * h),
                            static_cast<int>(c.left + 0.6 * h), pen3, page.H);
    glyph_at(dc, page.H, 0xC6, overlay_blue, static_cast<int>(c.left + 0.1 * h), static_cast<int>(plot.top - 0.5 * h));

    dc.select_pen(seyffarth_pen(PenStyle::solid, 5, overlay_blue));
    draw_polyline(dc, N, xs, ts, 1, plot, box);
    dc.set_text_color(seyffarth_colour(overlay_blue));
    dc.set_background_mode(BackgroundMode::opaque);
    // The cells returned by the panels keep the overlay's markers off their titles and glyphs.
    draw_curve_markers(dc, N - 1, xs, ts, 5, N / 5, 0xC6, plot, box, page.H, titles);
    dc.set_background_mode(BackgroundMode::transparent);

    // Ten labels for the nine intervals of the 0 to 900 axis.
    static constexpr std::array<double, 10> temperatures{0, 100, 200, 300, 400, 500, 600, 700, 800, 900};
    seyffarth_font(dc, page.H);
    dc.set_text_color(seyffarth_colour(overlay_blue));
    dc.select_pen(seyffarth_pen(PenStyle::solid, 2, overlay_blue));
    draw_y_axis(dc, static_cast<int>(c.left + 3.2 * h), plot.bottom, plot.top, 900, 0, 9, 6, temperatures);
}

// Centred on the whole client area, 1.8 rows below the plot, under the tick labels at 0.8 rows.
void draw_time_title(Canvas& dc, const SeyffarthPage& page, Rect plot, Rgb colour)
{
    seyffarth_font(dc, page.H);
    const std::string text = pick(steel_text_rows::cooling_time_short);
    const Size size = dc.text_extent(text);
    dc.set_text_color(seyffarth_colour(colour));
    dc.text_out(page.client.left + (page.client.width() - size.cx) / 2, static_cast<int>(plot.bottom + 1.8 * page.h),
                text);
}

// The 12-row side margins hold the three title, line and axis columns on each side of the plot;
// bottom_lines leaves room for the text below it, 11 rows at the point and 5 for the diagram.
Rect properties_plot(const SeyffarthPage& page, int bottom_lines)
{
    const Rect c = page.client;
    return Rect{c.left + 12 * page.h, c.top + 7 * page.h, c.right - 12 * page.h, c.bottom - bottom_lines * page.h};
}

// Stops at each missing input in turn: an unreached point draws nothing, an unread descriptor
// leaves the set-up page, and a missing property file leaves only the composition. A malformed
// property file still draws what was read.
void draw_properties_at_point(const SeyffarthKept<SeyffarthProperties>& kept, Window* window, Canvas& dc)
{
    const SeyffarthProperties& r = kept.r;
    if (!r.point.reached()) return;
    const SeyffarthPoint& point = r.point;

    const SeyffarthPage page = seyffarth_page_setup(window, dc, 30);
    const Rect c = page.client;
    const int h = page.h;
    const Rect plot = properties_plot(page, 11);

    if (!r.steel.descriptor_read.ok) return;
    const SteelDescriptor& descriptor = r.steel.descriptor;
    const Rect composition = seyffarth_draw_composition(dc, page, descriptor);
    if (r.steel.property_read.missing) return;
    const CurveSet& curves = r.steel.property_curves;

    // The time axis reaches below 1 s when the point cools faster, so that
    // its whole cooling curve is drawn on it.
    const std::vector<KeepClear> titles =
        seyffarth_draw_property_panels(dc, page, plot, curves, composition, r.time_axis_start);
    // Panels, grid and overlay get the same time_axis_start, so curves, ticks and the cooling
    // curve share one x mapping.
    seyffarth_draw_property_time_grid(dc, page, plot, curves, r.time_axis_start);
    draw_cooling_overlay(dc, page, plot, r, titles);
    draw_time_title(dc, page, plot, overlay_blue);

    // Text block.
    const std::string result =
        cformat(pick(seyffarth_result_format), point.cooling.T_from, point.cooling.T_to, point.y, point.z, point.t);
    // The title's ink measure goes to the class and grade lines, placed at row factors 1.3 and
    // 2.5.
    const int title_ink =
        seyffarth_draw_title_at(dc, page, pick(properties_point_title), c.left + h, static_cast<int>(c.top + 0.3 * h));
    seyffarth_draw_class_and_grade(dc, page, kept.steel, descriptor, 1.3, 2.5, title_ink);
    {
        char line1[heat_text_size] = {}, line2[heat_text_size] = {}, title[heat_text_size] = {};
        if (installed_view().summary != nullptr) installed_view().summary(line1, line2, title);
        const std::string model = seyffarth_model_line(title);
        const LineInside at = line_inside(dc, model, c.left, static_cast<int>(1.2 * page.H), c.left + 2, c.right - 2,
                                          [](Canvas& d, int height) { seyffarth_font(d, height); });
        // The model line's row is worked out against the result line, which sits one row below it.
        const int model_y = seyffarth_model_row_over(dc, page, model, static_cast<int>(c.bottom - 8.2 * h), result,
                                                     static_cast<int>(c.bottom - 7.2 * h));
        dc.set_text_color(seyffarth_colour({120, 0, 95}));
        // line_inside may shrink the font; its width is used to centre the line, not its x.
        dc.text_out(c.left + (c.width() - at.width) / 2, model_y, model);
    }
    seyffarth_font(dc, page.H);
    dc.set_text_color(seyffarth_colour({120, 0, 95}));
    seyffarth_draw_result_line(dc, page, c.left + 5 * h, static_cast<int>(c.bottom - 7.2 * h), result);

    // The units in the letters of the window's language.
    static const std::array<std::pair<Text5, Rgb>, 6> fragments{{
        {{" HV= %-.3g,", " HV= %-.3g,", " HV= %-.3g,", " HV= %-.3g,", " HV= %-.3g,"}, {127, 0, 0}},
        {{" Rm= %-.3g MPa;", " Rm= %-.3g МПа;", " Rm= %-.3g МПа;", " Rm= %-.3g MPa;", " Rm= %-.3g MPa;"}, {127, 0, 0}},
        {{" Rp02= %-.3g MPa;", " Rp02= %-.3g МПа;", " Rp02= %-.3g МПа;", " Rp02= %-.3g MPa;", " Rp02= %-.3g MPa;"},
         {0, 200, 0}},
        {{" A= %-.3g %%; ", " A= %-.3g %%; ", " A= %-.3g %%; ", " A= %-.3g %%; ", " A= %-.3g %%; "}, {0, 0, 200}},
        {{" Z= %-.3g %%;", " Z= %-.3g %%;", " Z= %-.3g %%;", " Z= %-.3g %%;", " Z= %-.3g %%;"}, {0, 125, 125}},
        {{" K= %-.3g J/mm2;", " K= %-.3g Дж/мм2;", " K= %-.3g Дж/мм2;", " K= %-.3g J/mm2;", " K= %-.3g J/mm2;"},
         {255, 0, 255}},
    }};
    std::array<std::string, fragments.size()> texts;
    for (std::size_t k = 0; k < fragments.size(); ++k) {
        // A property without its curve has no value: its place shows a dash.
        const char* format = pick(fragments[k].first);
        texts[k] = cformat(format, r.values[k].value);
        if (!r.values[k].present) {
            texts[k] = seyffarth_percent_text(format);
            // Every format holds %-.3g exactly once, so find always succeeds; the five characters
            // become one dash.
            texts[k].replace(texts[k].find("%-.3g"), 5, 1, '-');
        }
    }
    // The values end inside the page: the line moves left, and takes a
    // smaller font only where the page is too narrow for it.
    const LineInside at = line_inside_measured(
        dc, c.left + 5 * h, page.H, c.left + 2, c.right - 2, [](Canvas& d, int height) { seyffarth_font(d, height); },
        [&texts](Canvas& d) {
            int width = 0;
            for (const std::string& text : texts) width += d.text_extent(text, true).cx;
            return width;
        });
    int x = at.x;
    const int y = static_cast<int>(c.bottom - 6.2 * h);
    for (std::size_t k = 0; k < fragments.size(); ++k) {
        dc.set_text_color(seyffarth_colour(fragments[k].second));
        dc.text_out(x, y, texts[k]);
        x += dc.text_extent(texts[k], true).cx;
    }

    seyffarth_font(dc, page.H);
    dc.set_text_color(black);
    // The installed view's panel takes the place of the summary lines; without it the two summary
    // lines go at the bottom.
    if (installed_view().draw_panel != nullptr) {
        installed_view().draw_panel(dc, c, 1, 1, 1, 1);
    } else {
        char line1[heat_text_size] = {}, line2[heat_text_size] = {}, title[heat_text_size] = {};
        if (installed_view().summary != nullptr) installed_view().summary(line1, line2, title);
        dc.text_out(c.left + 5 * h, c.bottom - 2 * h, line1);
        dc.text_out(c.left + 5 * h, c.bottom - h, line2);
    }
}

// No point and no overlay: the curves and time grid use their default time start, and the plot
// reaches down to 5 rows above the bottom.
void draw_properties_diagram(const SeyffarthKept<SeyffarthPropertiesDiagram>& kept, Window* window, Canvas& dc)
{
    const SeyffarthPage page = seyffarth_page_setup(window, dc, 30);
    const Rect c = page.client;
    const int h = page.h;
    const Rect plot = properties_plot(page, 5);

    const SeyffarthSteelData& data = kept.r.steel;
    if (!data.descriptor_read.ok) return;
    const Rect composition = seyffarth_draw_composition(dc, page, data.descriptor);
    if (data.property_read.missing) return;

    seyffarth_draw_property_panels(dc, page, plot, data.property_curves, composition);
    seyffarth_draw_property_time_grid(dc, page, plot, data.property_curves);
    draw_time_title(dc, page, plot, black);
    const int title_ink = seyffarth_draw_title_at(dc, page, pick(properties_diagram_title), c.left + h,
                                                  static_cast<int>(c.top + 0.3 * h));
    seyffarth_draw_class_and_grade(dc, page, kept.steel, data.descriptor, 1.3, 2.5, title_ink);
}

}   // namespace

KeptWindow seyffarth_properties_at_point_window(const PointRecord* record, int steps, Window* window, Canvas& dc, int,
                                                SteelChoice steel, int)
{
    // Without a point record the window is empty; the report checks the point before any file, so
    // file faults show only for a usable point.
    if (record == nullptr) return {};
    return show_and_keep(
        SeyffarthKept<SeyffarthProperties>{seyffarth_properties_at(*record, steel.file_name, steps), steel}, window, dc,
        draw_properties_at_point, [](Window* w, const SeyffarthKept<SeyffarthProperties>& kept) {
            if (seyffarth_point_usable(w, kept.r.point)) report_property_files(w, kept.r.steel);
        });
}

// The record is ignored: the whole diagram needs only the chosen steel's files.
KeptWindow seyffarth_properties_diagram_window(const PointRecord*, int, Window* window, Canvas& dc, int,
                                               SteelChoice steel, int)
{
    return show_and_keep(
        SeyffarthKept<SeyffarthPropertiesDiagram>{seyffarth_properties_diagram(steel.file_name), steel}, window, dc,
        draw_properties_diagram, [](Window* w, const SeyffarthKept<SeyffarthPropertiesDiagram>& kept) {
            report_property_files(w, kept.r.steel);
        });
}
