// The shared steps of the Seyffarth atlas windows.
#include "seyffarth_frame.h"

#include "atlas_reports.h"
#include "measuring_canvas.h"
#include "table_ends.h"
#include "text_code.h"

#include "captions.h"
#include "cooling_reports.h"
#include "fonts.h"
#include "msgbox.h"
#include "numfmt.h"
#include "scheme_views.h"
#include "spline.h"
#include "steel_window_texts.h"
#include "temperature_window_support.h"
#include "window.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

// Per language, the fifteen class names.
constexpr std::array<const char*, 15> class_names_en{
    " 1.General-application building steels",
    " 2.The structural behavior with enough corrosion-resistant",
    " 3.Enhanced by heat-treatment steels",
    " 4.Heat resisting proof against hydrogen pressure",
    " 5.Low-alloyed steel tool steel",
    " 6.Corrosion-resistant steel",
    " 7.Model of C-Mn steel",
    " 8.Model of C-Si steel",
    " 9.Model of C-Si-Mn steel",
    " 10.Low doped core-mold casting",
    " 11.Low-alloyed core-mold casting",
    " 12.Heat-resisting core-mold casting",
    " 13. Manualy built-up metal",
    " 14. Metal built-up by an electrode in protective gas",
    " 15. Metal built-up under fluxing",
};

// The Russian names, indexed the same way as the English ones: filter index minus one.
constexpr std::array<const char*, 15> class_names_ru{
    " 1.Общие строительные стали",
    " 2.Стали повышенной прочности достаточнокорозионноустойчивые",
    " 3.Термически улучшеные стали",
    " 4.Жаропрочные учтойчивые к давлению водорода",
    " 5.Низколегированная инструментальная сталь",
    " 6.Корозионноустойчивая сталь",
    " 7.Модель C-Mn стали",
    " 8.Модель C-Si стали",
    " 9.Модель C-Si-Mn стали",
    " 10.Слаболегированное стальное литьё",
    " 11.Низколегированное стальное литьё",
    " 12.Жаропрочныестальное литьё",
    " 13.Металл наплавленный вручную",
    " 14.Металл наплавленный плавящимся электродом в защитном газе",
    " 15.Металл наплавленный под флюсом",
};

// The Ukrainian names. seyffarth_class_name does not use entries 7 to 9 of this table; for those
// classes it returns the Russian entries.
constexpr std::array<const char*, 15> class_names_ua{
    " 1.Загальні будівельні сталі",
    " 2.Підвищеної міцності достатньо корозійностійкі",
    " 3.Термично покращені сталі",
    " 4.Жароміцні стійкі до тиску водню",
    " 5.Низьколеговані інструментальні сталі",
    " 6.Корозійстійка сталь",
    " 7.Модель C-Mn стали",
    " 8.Модель C-Si стали",
    " 9.Модель C-Si-Mn стали",
    " 10.Слаболеговане стальне литво",
    " 11.Низколегированное стальне литво",
    " 12.Жароміцне стальне литво",
    " 13.Метал наплавленный вручну",
    " 14.Метал наплавлений в захисному газі електродом, що плавиться",
    " 15.Метал наплавлений під флюсом",
};

// The German names, indexed by filter index minus one.
constexpr std::array<const char*, 15> class_names_de{
    " 1.Allgemeine Baustähle",
    " 2.Höherfeste korrosionsträge Stähle",
    " 3.Vergütungsstähle",
    " 4.Warmfeste druckwasserstoffbeständige Stähle",
    " 5.Niedriglegierter Werkzeugstahl",
    " 6.Korrosionsbeständiger Stahl",
    " 7.Modell eines C-Mn-Stahls",
    " 8.Modell eines C-Si-Stahls",
    " 9.Modell eines C-Si-Mn-Stahls",
    " 10.Anlegierter Stahlguss",
    " 11.Niedriglegierter Stahlguss",
    " 12.Warmfester Stahlguss",
    " 13.E-Schweißgut",
    " 14.MAG-Schweißgut",
    " 15.UP-Schweißgut",
};

// The French names, indexed by filter index minus one.
constexpr std::array<const char*, 15> class_names_fr{
    " 1.Aciers de construction d'usage général",
    " 2.Aciers à haute résistance, résistants à la corrosion",
    " 3.Aciers pour trempe et revenu",
    " 4.Aciers réfractaires résistant à l'hydrogène sous pression",
    " 5.Acier à outils faiblement allié",
    " 6.Acier résistant à la corrosion",
    " 7.Modèle d'acier C-Mn",
    " 8.Modèle d'acier C-Si",
    " 9.Modèle d'acier C-Si-Mn",
    " 10.Acier moulé légèrement allié",
    " 11.Acier moulé faiblement allié",
    " 12.Acier moulé réfractaire",
    " 13.Métal déposé à la main",
    " 14.Métal déposé sous gaz de protection, électrode fusible",
    " 15.Métal déposé sous flux",
};

// One format per language, each with a single "%s". fill_format fills it, so any other percent
// sign in these strings is copied as it stands.
constexpr Text5 class_line_format{"Class of steel: \"%s\"", "Класс стали: \"%s\"", "Клас сталі: \"%s\"",
                                  "Die Klasse wurden: \"%s\"", "La classe de l'acier: \"%s\""};
// The two trailing spaces belong to the filled line, so they reach the page along with the grade.
constexpr Text5 grade_line_format{"The grade of steel: \"%s\"  ", "Марка стали: \"%s\"  ", "Марка сталі: \"%s\"  ",
                                  "Die Marke wurden: \"%s\"  ", "La marque de l'acier: \"%s\"  "};
// The model's title from the installed view's summary fills the "%s".
constexpr Text5 model_line_format{" Account on model: \"%s\"", " Рассчёт по модели: \"%s\"",
                                  " Розрахунок по моделі: \"%s\"", " Die Rechnung nach dem Modell: \"%s\"",
                                  "Le compte selon le modèle: \"%s\""};

}   // namespace

// The window title of the structure at a point, one text per language.
const Text5 seyffarth_structure_title{" Structure under the atlas P. Seyffarth", " Структура по атласу П. Daverurud",
                                      " Структура за атласом П. Daverurud", " Structur nach dem Atlas P. Seyffarth",
                                      " Structur selon l'atlas P. Seyffarth"};

// Takes five numbers in order: the interval's low and high temperatures, the point's y and z in
// centimetres, and the cooling time in seconds.
const Text5 seyffarth_result_format{
    "In a range: (%g,%g), [C] at point (y=%g, cm; z=%g, cm) chill time: %-.3g, s;",
    "В диапазоне: (%g,%g), [°C] в точке (y=%g, см; z=%g, см) время охлаждения: %-.3g, сек;",
    "В діапазоні: (%g,%g), [°C] в точці (y=%g, см; z=%g, см) час охолодження: %-.3g, сек;",
    "Im Bereich: (%g,%g), [C] im Punkt (y=%g, cm; z=%g, cm) die Zeit der Abkühlung: %-.3g, s;",
    "Dans la gamme : (%g,%g), [C] dans le point (y=%g, cm; z=%g, cm) le temps du refroidissement: %-.3g, s;"};

// The German and French entries of these four fragments are null.
const Text5 seyffarth_martensite_fragment{"Martensite = %-.3g %%;  ", "Мартенсит = %-.3g %%;  ",
                                          "Мартенсит = %-.3g %%;  ", nullptr, nullptr};
const Text5 seyffarth_ferrite_fragment{"Ferrite:= %-.3g %%;  ", "Феррит:= %-.3g %%;  ", "Ферит:= %-.3g %%;  ", nullptr,
                                       nullptr};
const Text5 seyffarth_bainite_fragment{"bainite = %-.3g %%;  ", "Бейнит = %-.3g %%;  ", "Бейніт = %-.3g %%;  ", nullptr,
                                       nullptr};
const Text5 seyffarth_pearlite_fragment{"Pearlite = %-.3g %%;  ", "Перлит = %-.3g %%;  ", "Перліт = %-.3g %%;  ",
                                        nullptr, nullptr};

namespace {

// "%%" is collapsed to one percent sign by seyffarth_percent_text before drawing, because the text
// is drawn as it stands and not passed through a format.
constexpr Text5 structure_title{"Structure, %%", "Структура, %%", "Структура, %%", "Die Struktur, %%",
                                "La structure, %%"};

// Black is used for text and axes. It is also what seyffarth_colour returns in place of any colour
// when colour mode is off.
constexpr Rgb black{0, 0, 0};
// Grid grey is used for the dotted grid lines and tick columns.
constexpr Rgb grid_grey{127, 127, 127};

// The phases in drawing order, with what tells them apart.
struct PhaseStyle {
    // The pen style of the phase's curve and of its legend line.
    PenStyle style;
    // The pen width in pixels. Ferrite's curve is the only one drawn 2 wide.
    int width;
    // The pen and legend text colour. It is drawn in black when colour mode is off.
    Rgb colour;
    // Passed to draw_polyline unchanged.
    int polyline_style;
    // The marker glyph code. draw_curve_markers and marker_text both receive it, so the curve
    // markers and the legend glyph match.
    unsigned char glyph;
    // Multiplied by the line height h to place the phase's legend row below the plot's top. For
    // example, row 5 with h = 16 puts the label 80 pixels down.
    int legend_row;
    // A "%%" format. seyffarth_percent_text turns it into the legend label.
    Text5 label;
};

// The order must match the series array in seyffarth_draw_phase_curves (m, b, f, p): the same
// index k selects the style and the data.
const std::array<PhaseStyle, 4> phase_styles{{
    {PenStyle::dash_dot,
     1,
     {0, 127, 0},
     2,
     0xC0,
     3,
     {"Martensite, %%", "Мартенсит, %%", "Мартенсит, %%", nullptr, nullptr}},
    {PenStyle::dash, 1, {0, 127, 255}, 2, 0xC1, 5, {"bainite, %%", "Бейнит, %%", "Бейніт, %%", nullptr, nullptr}},
    {PenStyle::solid, 2, {255, 127, 0}, 1, 0xC2, 7, {"ferrite, %%", "Феррит, %%", "Ферит, %%", nullptr, nullptr}},
    {PenStyle::dot, 1, {127, 0, 0}, 2, 0xC3, 9, {"pearlite, %%", "Перлит, %%", "Перліт, %%", nullptr, nullptr}},
}};

// Clamps a pixel coordinate before converting it to int. Casting a double that is out of int's
// range, or not finite, is undefined behaviour.
int truncate_px(double v)
{
    // NaN or ±infinity (for example, from a zero-width axis) becomes column 0.
    if (!std::isfinite(v)) return 0;
    // The coordinate is limited to ±2^24. For example, 1e30 becomes 16777216, which any int can
    // hold.
    if (v > 16777216.0) return 16777216;
    if (v < -16777216.0) return -16777216;
    return static_cast<int>(v);
}

}   // namespace

// Maps filter indexes 1..15 to table slot 0..14. For example, index 3 reads slot 2, "Enhanced by
// heat-treatment steels" in English.
const char* seyffarth_class_name(int filter_index, Language language)
{
    // Index 0, negative indexes and indexes above 15 give an empty string, never an out-of-range
    // read.
    if (filter_index < 1 || filter_index > 15) return "";
    const auto k = static_cast<std::size_t>(filter_index - 1);
    switch (language) {
    case Language::russian: return class_names_ru[k];
    // For classes 7 to 9 the Russian entry is returned in Ukrainian. Every other class uses the
    // Ukrainian table.
    case Language::ukrainian: return filter_index >= 7 && filter_index <= 9 ? class_names_ru[k] : class_names_ua[k];
    case Language::german: return class_names_de[k];
    case Language::french: return class_names_fr[k];
    // Any language not listed, English included, gets the English names.
    default: return class_names_en[k];
    }
}

// The same as above, in the language current at the time of the call.
const char* seyffarth_class_name(int filter_index) { return seyffarth_class_name(filter_index, current_language()); }

namespace {
// Replaces every "%s" in format with the value and copies every other character unchanged. The
// value itself is never scanned as a format, so a percent sign in a grade or title is printed as
// it stands.
std::string fill_format(const char* format, std::string_view value)
{
    const std::string text(value);
    std::string out;
    for (const char* s = format; *s != '\0'; ++s) {
        // s[1] is read only after s[0] was checked to be '%', which is not the terminator. A lone
        // '%' at the end therefore compares '\0' with 's' and is copied.
        if (s[0] == '%' && s[1] == 's') {
            out += text;
            // Skips the 's' so the loop's own increment moves past the whole "%s". For example,
            // "Class of steel: \"%s\"" with value "A" gives Class of steel: "A".
            ++s;
        } else {
            out += *s;
        }
    }
    return out;
}
}   // namespace

std::string seyffarth_class_line(std::string_view class_name)
{
    // pick chooses the current language's format. Class names from seyffarth_class_name may be
    // empty; that leaves "Class of steel: \"\"".
    return fill_format(pick(class_line_format), class_name);
}

// The grade is inserted as the descriptor's reader decoded it. Only the surrounding words change
// with the language.
std::string seyffarth_grade_line(std::string_view grade) { return fill_format(pick(grade_line_format), grade); }

std::string seyffarth_model_line(std::string_view model_title)
{
    // The title passed in is the summary's title buffer, which is empty when the installed view
    // has no summary.
    return fill_format(pick(model_line_format), model_title);
}

// ---------------------------------------------------------------------------

bool seyffarth_point_usable(Window* window, const SeyffarthPoint& p)
{
    // Only the reached status returns true. Every other status shows one message and returns
    // false, so the caller stops before using the point's cooling data.
    switch (p.cooling.status) {
    case CoolingStatus::reached: return true;
    // Handles a peak temperature below the interval with its own fault text, which is built from
    // the cooling record.
    case CoolingStatus::peak_below: message_box(window, peak_fault_text(p.cooling), message_caption()); return false;
    // For a welding speed that is not positive, the welding-speed check reports the speed v
    // itself.
    case CoolingStatus::speed_not_positive: check_welding_speed(window, p.cooling.v); return false;
    // Every remaining status, including any added later, falls here. The message includes the
    // point's y and z.
    default: message_box(window, cooling_failure_text(p.cooling, p.y, p.z), message_caption()); return false;
    }
}

// ---------------------------------------------------------------------------

bool seyffarth_descriptor_usable(const SeyffarthSteelData& steel)
{
    // The read goes to report_atlas_failure with no window, whatever its outcome. The return value
    // then follows only the read's ok flag.
    report_atlas_failure(nullptr, steel.descriptor_read);
    return steel.descriptor_read.ok;
}

// The table counts as present unless the read marked it missing. A malformed table is still
// present.
bool seyffarth_table_present(const SeyffarthSteelData& steel) { return !steel.table_read.missing; }

bool seyffarth_table_usable(Window* window, const SeyffarthSteelData& steel, bool report_missing)
{
    // A missing table always gives false, but it is reported only when the caller asks. This lets
    // a window that probes for the table stay quiet.
    if (!seyffarth_table_present(steel)) {
        if (report_missing) report_atlas_failure(window, steel.table_read);
        return false;
    }
    // A table that exists but was read with a fault is reported, yet true is returned so the rows
    // read before the fault are used.
    if (!steel.table_read.ok) report_atlas_failure(window, steel.table_read);
    return true;
}

std::string seyffarth_table_end_line(const SeyffarthPhases& phases, double t, SeyffarthReach reach)
{
    // Only the two table-end reaches produce a line. A time inside the table's rows gives an empty
    // string, which the room and draw functions below treat as "no row".
    if (reach != SeyffarthReach::below_first_row && reach != SeyffarthReach::beyond_last_row) return {};
    const bool below = reach == SeyffarthReach::below_first_row;
    // phases.x holds logarithms of seconds. The smallest or largest is the first or last row
    // whichever way the table is sorted, and it must hold at least one value when reach names an
    // end.
    const auto [lo, hi] = std::minmax_element(phases.x.begin(), phases.x.end());
    // exp turns the row's logarithm back into seconds. For example, a last row at ln 400 reports
    // 400 s.
    return table_end_line(TableAbscissa::cooling_time, below ? spline_below : spline_above, t,
                          std::exp(below ? *lo : *hi));
}

int seyffarth_end_line_room(Canvas& dc, const SeyffarthPage& page, const std::string& line)
{
    // An empty line takes no room, so the caller's layout does not change.
    if (line.empty()) return 0;
    // Measured in font H, the same font seyffarth_draw_end_line draws in, so the room matches the
    // drawn row.
    seyffarth_font(dc, page.H);
    return dc.text_extent(line).cy;
}

void seyffarth_draw_end_line(Canvas& dc, const SeyffarthPage& page, const std::string& line, int y)
{
    // An empty line draws nothing and leaves the font and colour as they were.
    if (line.empty()) return;
    seyffarth_font(dc, page.H);
    dc.set_text_color(seyffarth_colour({128, 0, 0}));
    // Centres the line on the client rectangle. For example, width 600 and a 400-pixel line start
    // at left + 100. A line wider than the page is held at the left edge by max(0, ...) and not
    // pushed off to the left.
    dc.text_out(page.client.left + std::max(0, (page.client.width() - dc.text_extent(line).cx) / 2), y, line);
}

// ---------------------------------------------------------------------------

Rgb seyffarth_colour(Rgb colour) { return colour_mode != 0 ? colour : black; }

Pen seyffarth_pen(PenStyle style, int width, Rgb colour) { return Pen{style, width, seyffarth_colour(colour)}; }

// Writes into the shared text_font before selecting it. Any later caller sees these settings
// unless it sets its own.
int seyffarth_font(Canvas& dc, int height, int escapement)
{
    text_font.height = height;
    // Width 0 leaves the character width to the font's height.
    text_font.width = 0;
    text_font.escapement = escapement;
    text_font.weight = 400;
    text_font.charset = language_charset();
    text_font.face = "Times New Roman";
    dc.select_font(text_font);
    // Returns the height of "A" in the new font, which callers use as the line height h.
    return dc.text_extent("A").cy;
}

// Passes 0 as the last argument of window_drawing_rect.
Rect seyffarth_client_rect(Window* window, Canvas& dc) { return window_drawing_rect(window, dc, 0); }

// Sets up the page every window starts from. The client rectangle is drawn first, so it is cleared
// before any text; then H and its line height are fixed for the rest of the layout.
SeyffarthPage seyffarth_page_setup(Window* window, Canvas& dc, int divisor)
{
    SeyffarthPage page;
    page.client = seyffarth_client_rect(window, dc);
    dc.rectangle(page.client.left, page.client.top, page.client.right, page.client.bottom);
    // divisor must not be zero. For example, a 600-pixel-high client with divisor 40 gives H = 15.
    page.H = page.client.height() / divisor;
    // Leaves font H selected, so the caller's first texts need no font call of their own.
    page.h = seyffarth_font(dc, page.H);
    return page;
}

Rect seyffarth_draw_composition(Canvas& dc, const SeyffarthPage& page, const SteelDescriptor& descriptor)
{
    // The table's corner is 10 pixels in from the left edge and four lines of font H below the
    // top.
    return seyffarth_draw_composition_at(dc, page.client.left + 10, page.client.top + 4 * page.h, descriptor);
}

// Draws the table twice with the same arguments. The first pass, onto a measuring canvas, finds
// the box; the second draws it on dc. The returned box is therefore the one actually drawn.
Rect seyffarth_draw_composition_at(Canvas& dc, int x, int y, const SteelDescriptor& descriptor)
{
    CompositionRecord record;
    record.parse_composition(descriptor.composition_line);
    Rect reach;
    {
        // The inner block ends the measuring canvas before the real drawing on dc begins.
        MeasuringCanvas measure(dc);
        record.draw_composition_table(x, y, 50, 20, measure);
        reach = measure.reach();
    }
    record.draw_composition_table(x, y, 50, 20, dc);
    return reach;
}

// The text turned upright occupies its line height as a column width. That column decides whether
// the table `above` is in its way.
int seyffarth_turned_title_height(Canvas& dc, std::string_view text, int H, int x, int bottom, int ceiling, Rect above)
{
    seyffarth_font(dc, H);
    const int column = dc.text_extent(text).cy;
    // Only a non-empty box that overlaps the column horizontally lowers the ceiling. For example,
    // a table spanning 10..200 with column x = 150..168 raises the ceiling to the table's bottom.
    if (above.right > above.left && above.left < x + column && x < above.right)
        ceiling = std::max(ceiling, above.bottom);
    // Fits the text into the free length with one pixel to spare. For example, bottom 500 and
    // ceiling 200 give 299 pixels; line_inside then tries heights through seyffarth_font.
    return line_inside(dc, text, 0, H, 0, bottom - ceiling - 1,
                       [](Canvas& d, int height) { seyffarth_font(d, height); })
        .height;
}

void seyffarth_draw_title(Canvas& dc, const SeyffarthPage& page, std::string_view text)
{
    // Measures the 1.2 H font only to place the title. For example, H = 15 gives font 18, with the
    // indent and top gap derived from its line height.
    const int h1 = seyffarth_font(dc, static_cast<int>(1.2 * page.H));
    seyffarth_draw_title_at(dc, page, text, page.client.left + 2 * h1, static_cast<int>(page.client.top + 0.3 * h1));
}

// Compares the model line's ink with the result line's ink. Each is measured in its own font, and
// the model's font is restored at the end.
int seyffarth_model_row_over(Canvas& dc, const SeyffarthPage& page, const std::string& model, int model_y,
                             const std::string& result, int result_y)
{
    // Saves the font the caller selected, because measuring the result needs font H.
    const FontRecord model_font = dc.selected_font();
    const InkRows model_ink = text_ink_rows(dc, model);
    seyffarth_font(dc, page.H);
    const int result_top = result_y + text_ink_rows(dc, result).top;
    dc.select_font(model_font);
    // Ink bottoms are the first rows under the ink. For example, result_y 300 with ink top 3 gives
    // a result top of 303; a model ink bottom of 14 gives a row of at most 288, so the model ink
    // ends at 301 and row 302 stays blank. A model_y already higher is kept.
    return std::min(model_y, result_top - 1 - model_ink.bottom);
}

int seyffarth_draw_title_at(Canvas& dc, const SeyffarthPage& page, std::string_view text, int x, int y)
{
    seyffarth_font(dc, static_cast<int>(1.2 * page.H));
    dc.set_text_color(seyffarth_colour({255, 0, 95}));
    dc.text_out(x, y, text);
    // Measures the ink in the title font just selected. The font stays selected for the caller.
    return y + text_ink_rows(dc, text).bottom;
}

void seyffarth_draw_class_and_grade(Canvas& dc, const SeyffarthPage& page, const SteelChoice& steel,
                                    const SteelDescriptor& descriptor, double class_at, double grade_at, int ink_above)
{
    seyffarth_font(dc, page.H);
    dc.set_text_color(black);
    // Both lines share the indent of two line heights from the left.
    const int x = page.client.left + 2 * page.h;
    const std::string class_line = seyffarth_class_line(seyffarth_class_name(steel.filter_index));
    const int class_y = static_cast<int>(page.client.top + class_at * page.h);
    const InkRows ink = text_ink_rows(dc, class_line);
    // Lowers the class line until its ink starts at least one row below ink_above. For example,
    // ink_above 40, class_y 35 and ink top 3 give down = 41 - 38 = 3. A line with no ink is not
    // moved.
    const int down = ink.bottom > ink.top ? std::max(0, ink_above + 1 - (class_y + ink.top)) : 0;
    dc.text_out(x, class_y + down, class_line);
    // The grade line moves by the same amount, so the gap between the two lines stays the same.
    dc.text_out(x, static_cast<int>(page.client.top + grade_at * page.h) + down,
                seyffarth_grade_line(descriptor.grade_line));
}

namespace {
// Fixed buffers for the installed view's summary. They are zero-filled, so when no summary
// callback exists, all three texts are empty strings.
struct Summary {
    char line1[heat_text_size] = {};
    char line2[heat_text_size] = {};
    char title[heat_text_size] = {};
};
Summary model_summary()
{
    Summary s;
    // The callback is optional. Without it, the default empty texts are returned.
    if (installed_view().summary != nullptr) installed_view().summary(s.line1, s.line2, s.title);
    return s;
}
}   // namespace

void seyffarth_draw_model_line(Canvas& dc, const SeyffarthPage& page, int x, int y)
{
    const Summary s = model_summary();
    const std::string model = seyffarth_model_line(s.title);
    // Starts from 4H/3 and lets line_inside shift the line, or shrink its font, to fit between two
    // pixels inside the frame. The text is then drawn at the x it chose.
    const LineInside at = line_inside(dc, model, x, page.H * 4 / 3, page.client.left + 2, page.client.right - 2,
                                      [](Canvas& d, int height) { seyffarth_font(d, height); });
    dc.set_text_color(black);
    dc.text_out(at.x, y, model);
}

void seyffarth_draw_result_line(Canvas& dc, const SeyffarthPage& page, int x, int y, const std::string& text)
{
    // Two pixels from the frame, which the clearing rectangle draws on the
    // client's edge.
    const int right = page.client.right - 2;
    // Measured in whatever font the caller selected. When the line fits, that font is kept.
    const int width = dc.text_extent(text).cx;
    if (x + width <= right) {
        dc.text_out(x, y, text);
        return;
    }
    // A line wider than the page (a long cooling time's digits in a narrow
    // window) takes a smaller font, in its place on the page.
    const LineInside at = line_inside(dc, text, x, page.H, page.client.left + 2, right,
                                      [](Canvas& d, int height) { seyffarth_font(d, height); });
    dc.text_out(at.x, y, text);
    // line_inside may have left a smaller font selected. Font H is restored for the lines drawn
    // after.
    seyffarth_font(dc, page.H);
}

void seyffarth_draw_panel(Canvas& dc, const SeyffarthPage& page, Rgb fallback_colour, int show_v, int show_q,
                          int show_T0, int show_thickness)
{
    // Font H is selected before either branch, so the installed panel and the fallback lines both
    // start from it.
    seyffarth_font(dc, page.H);
    // When the installed view can draw its own panel, it takes over the whole panel and the show
    // flags go to it unchanged.
    if (installed_view().draw_panel != nullptr) {
        installed_view().draw_panel(dc, page.client, show_v, show_q, show_T0, show_thickness);
        return;
    }
    const Summary s = model_summary();
    dc.set_text_color(seyffarth_colour(fallback_colour));
    // The fallback draws the summary's two lines, six and five line heights above the client's
    // bottom.
    dc.text_out(page.client.left + page.h, page.client.bottom - 6 * page.h, s.line1);
    dc.text_out(page.client.left + page.h, page.client.bottom - 5 * page.h, s.line2);
}

// ---------------------------------------------------------------------------

WorldBox seyffarth_structure_box() { return WorldBox{0.0, 100.0, seyffarth_ln400, 0.0}; }

int seyffarth_time_marker_x(Rect plot, double ln_t, double x_min)
{
    // Maps ln t linearly over the axis width. For example, left 100, right 500 and x_min 0 put t =
    // 20 s (ln ≈ 2.996) at 100 + 2.996 · 400 / 5.991 ≈ 300.
    const int x =
        truncate_px(plot.left + (ln_t - x_min) * std::abs(plot.right - plot.left) / (seyffarth_ln400 - x_min));
    // Clamps only when the plot is wider than 4 pixels. std::clamp needs low ≤ high, and left + 2
    // > right - 2 on a plot that narrow.
    return plot.right - plot.left > 4 ? std::clamp(x, plot.left + 2, plot.right - 2) : x;
}

bool seyffarth_label_clears(int left, int right, int& drawn_right)
{
    const int gap = 4;
    // For example, drawn_right 100 rejects a label starting at 103 and leaves drawn_right
    // unchanged. A label starting at 104 is accepted and becomes the new right end.
    if (left < drawn_right + gap) return false;
    drawn_right = right;
    return true;
}

std::vector<double> seyffarth_time_ticks_from(double x_min)
{
    std::vector<double> ticks;
    // Decades below 1 s, from the axis's start; a start a hair below its
    // decade (as ln and exp leave it) counts as that decade.
    const int first = static_cast<int>(std::lround(std::floor(x_min / std::log(10.0) + 1e-9)));
    // A start at or above ln 1 gives first ≥ 0, so the loop does not run and only the twelve
    // standard ticks remain.
    for (int e = std::min(first, 0); e < 0; ++e)
        for (double m : {1.0, 2.0, 5.0}) {
            const double t = m * std::pow(10.0, e);
            // Drops multiples left of the axis start. For example, x_min = ln 0.03 keeps 0.05,
            // 0.1, 0.2 and 0.5 but not 0.01 or 0.02.
            if (std::log(t) >= x_min - 1e-9) ticks.push_back(t);
        }
    // The standard ticks from 1 s follow, so the list stays in ascending order.
    ticks.insert(ticks.end(), seyffarth_time_ticks.begin(), seyffarth_time_ticks.end());
    return ticks;
}

void seyffarth_draw_structure_grid_and_axis(Canvas& dc, Rect plot)
{
    const WorldBox box = seyffarth_structure_box();
    dc.select_pen(seyffarth_pen(PenStyle::dot, 1, grid_grey));
    // The grid is drawn before the axis, so the solid axis lies over the grid's line at the plot's
    // edge.
    draw_horizontal_grid(dc, plot, box, 5, seyffarth_structure_values);
    // The axis pen is black in either colour mode, because it does not go through seyffarth_pen.
    dc.select_pen(Pen{PenStyle::solid, 2, black});
    dc.set_text_color(black);
    draw_y_axis(dc, plot.left, plot.bottom, plot.top, 100.0, 0.0, 5, 6, seyffarth_structure_values);
}

void seyffarth_draw_time_axis(Canvas& dc, const SeyffarthPage& page, Rect plot, WorldBox box)
{
    seyffarth_font(dc, page.H);
    for (double t : seyffarth_time_ticks) {
        const int x = plot_x(plot, box, std::log(t));
        // When draw_time_column declines a tick, its label is skipped as well.
        if (!draw_time_column(dc, plot, x, seyffarth_pen(PenStyle::dot, 1, grid_grey))) continue;
        const std::string label = cformat("%g", t);
        const Size size = dc.text_extent(label);
        dc.set_text_color(black);
        // The label is centred under its column, one line height below the plot.
        dc.text_out(x - size.cx / 2, plot.bottom + page.h, label);
    }
    dc.select_pen(Pen{PenStyle::solid, 2, black});
    // The axis line is one row under the plot's bottom, so it does not cover the plot's last row.
    dc.move_to(plot.left, plot.bottom + 1);
    dc.line_to(plot.right, plot.bottom + 1);
}

SeyffarthCoolingCurve seyffarth_curve_until(const SeyffarthCoolingCurve& curve, double x_max)
{
    SeyffarthCoolingCurve out;
    // Only indexes both vectors have are used when their lengths differ.
    const std::size_t n = std::min(curve.ln_t.size(), curve.temperature.size());
    for (std::size_t i = 0; i < n; ++i) {
        const double x = curve.ln_t[i], T = curve.temperature[i];
        // Points up to and including x_max are copied unchanged.
        if (x <= x_max) {
            out.ln_t.push_back(x);
            out.temperature.push_back(T);
            continue;
        }
        // Adds a final point exactly at x_max when the curve crosses it between two samples. For
        // example, (5, 700) and (6.5, 300) with x_max 5.99 give 700 - 400 · 0.99 / 1.5 = 436. A
        // previous point exactly at x_max was already copied, so it is not repeated.
        if (i > 0 && curve.ln_t[i - 1] < x_max) {
            const double x0 = curve.ln_t[i - 1], T0 = curve.temperature[i - 1];
            out.ln_t.push_back(x_max);
            out.temperature.push_back(T0 + (T - T0) * (x_max - x0) / (x - x0));
        }
        // Stops at the first point past x_max, so later points are dropped. A curve whose first
        // point is already past x_max gives an empty result.
        break;
    }
    return out;
}

int seyffarth_draw_structure_titles(Canvas& dc, const SeyffarthPage& page, Rect plot)
{
    const int title_height = static_cast<int>(1.2 * page.H);
    dc.set_text_color(black);
    const std::string text = seyffarth_percent_text(pick(structure_title));
    // The title is measured upright first, because its length (cx) sets its vertical span once
    // turned.
    seyffarth_font(dc, title_height);
    const Size size = dc.text_extent(text);
    seyffarth_font(dc, title_height, 900);
    // Centres the turned title on the plot's height. For example, top 50, bottom 450 and length
    // 200 give a start of y = 350, reading upward to 150 about the centre at 250.
    dc.text_out(page.client.left + size.cy, plot.top + (plot.bottom - plot.top + size.cx) / 2, text);

    const std::string time_title = pick(steel_text_rows::cooling_time_short);
    // Font title_height again, this time unturned, for the time title.
    const int h3 = seyffarth_font(dc, title_height);
    const Size t = dc.text_extent(time_title);
    // The time title sits one and a half line heights under the plot. That leaves room for the
    // tick labels drawn at bottom + h.
    const int y = static_cast<int>(plot.bottom + 1.5 * h3);
    dc.text_out(page.client.left + (page.client.width() - t.cx) / 2, y, time_title);
    return y + t.cy;
}

void seyffarth_draw_phase_curves(Canvas& dc, const SeyffarthPage& page, Rect plot, const SeyffarthPhases& phases,
                                 const SeyffarthMarkers& markers)
{
    const WorldBox box = seyffarth_structure_box();
    // Same order as phase_styles: martensite, bainite, ferrite, pearlite.
    const std::array<const std::vector<double>*, 4> series{&phases.m, &phases.b, &phases.f, &phases.p};
    for (std::size_t k = 0; k < phase_styles.size(); ++k) {
        const PhaseStyle& s = phase_styles[k];
        const Pen pen = seyffarth_pen(s.style, s.width, s.colour);
        dc.select_pen(pen);
        dc.set_text_color(seyffarth_colour(s.colour));
        // A negative count means there is no curve data. The legend entry is still drawn, so the
        // legend lists all four phases.
        if (phases.n >= 0) {
            draw_polyline(dc, phases.n, phases.x, *series[k], s.polyline_style, plot, box);
            // The markers are drawn with an opaque background so their glyphs blank the curve
            // under them. The mode is reset to transparent for later text.
            dc.set_background_mode(BackgroundMode::opaque);
            draw_curve_markers(dc, phases.n, phases.x, *series[k], markers.count[k], markers.offset[k], s.glyph, plot,
                               box, page.H);
            dc.set_background_mode(BackgroundMode::transparent);
        }
        // Legend label, line and glyph.
        const std::string label = seyffarth_percent_text(pick(s.label));
        const int h = seyffarth_font(dc, page.H);
        const Size size = dc.text_extent(label);
        const int letters = seyffarth_letters(label);
        // Average character width of the label, counted in characters and not bytes. An empty
        // label gives 0 and avoids division by zero.
        const double cw = letters > 0 ? static_cast<double>(size.cx) / letters : 0.0;
        // For example, a 90-pixel label of 10 letters gives cw = 9, so it starts 10 pixels
        // (truncated from 10.8) right of the plot.
        dc.text_out(truncate_px(plot.right + 1.2 * cw), plot.top + s.legend_row * h, label);
        const int y = truncate_px(plot.top + (s.legend_row + 0.5) * h);
        const int x0 = truncate_px(plot.right + size.cx + 2 * cw);
        const int x1 = truncate_px(page.client.right - 2 * cw);
        // Selected again so the legend line uses the phase's pen whatever the marker drawing left
        // selected.
        dc.select_pen(pen);
        dc.move_to(x0, y);
        dc.line_to(x1, y);
        // A second stroke one row higher makes every legend line two rows thick.
        dc.move_to(x0, y - 1);
        dc.line_to(x1, y - 1);
        select_marker_font(dc, page.H);
        dc.set_background_mode(BackgroundMode::opaque);
        // The glyph is drawn opaque, three line heights from the client's right edge, one pixel
        // above its label's row.
        dc.text_out(page.client.right - 3 * page.h, truncate_px(plot.top + s.legend_row * h) - 1, marker_text(s.glyph));
        dc.set_background_mode(BackgroundMode::transparent);
    }
}

int seyffarth_letters(std::string_view text) { return static_cast<int>(character_count(text)); }

std::string seyffarth_percent_text(const char* format)
{
    std::string out;
    for (const char* s = format; *s != '\0'; ++s) {
        out += *s;
        // Skips the second '%' of a "%%" pair. For example, "Structure, %%" becomes "Structure,
        // %", and a lone '%' is kept.
        if (s[0] == '%' && s[1] == '%') ++s;
    }
    return out;
}

SeyffarthShareTexts seyffarth_share_texts()
{
    // German and French fall through to the English fragments. Here the ferrite fragment starts in
    // lower case in every language.
    switch (current_language()) {
    case Language::russian:
        return {"Мартенсит = %-.3g %%;  ", "Бейнит = %-.3g %%;  ", "феррит:= %-.3g %%;  ", "Перлит = %-.3g %%;  "};
    case Language::ukrainian:
        return {"Мартенсит = %-.3g %%;  ", "Бейніт = %-.3g %%;  ", "ферит:= %-.3g %%;  ", "Перліт = %-.3g %%;  "};
    default:
        return {"Martensite = %-.3g %%;  ", "bainite = %-.3g %%;  ", "ferrite:= %-.3g %%;  ", "Pearlite = %-.3g %%;  "};
    }
}
