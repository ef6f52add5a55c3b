/*
 * Draws the steel models' result tables as ruled cells, each with a label above its value. Column
 * functions share an x cursor that each advances by its own width, and heading functions return
 * their width so the caller can start the first column after it. table_grid scales the row height,
 * least width and margin when the font is taller than the layout's row. Composition tables wrap
 * into two-row bands at a right edge, and composition_bands is used both to draw them and to
 * compute their bottom, so the two agree. CellPen wraps every cell's rulings in a save and restore
 * of the canvas.
 */
#include "result_tables.h"

#include "canvas.h"
#include "lang.h"
#include "numfmt.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

// All table text and rulings are black.
constexpr Rgb black{0, 0, 0};

// Each cell draws its lines with its own black one-pixel pen and leaves the
// canvas's pen as it found it.
class CellPen {
public:
    // The save comes before the pen is selected, so the destructor's restore brings back the
    // caller's pen.
    explicit CellPen(Canvas& dc) : dc_(dc)
    {
        dc_.save();
        dc_.select_pen(Pen{PenStyle::solid, 1, black});
    }
    // The restore pairs with the constructor's save, and copying is deleted so it runs once per
    // cell.
    ~CellPen() { dc_.restore(); }
    CellPen(const CellPen&) = delete;
    CellPen& operator=(const CellPen&) = delete;

    // Each ruling is a move_to followed by a line_to, so the current position ends at (x2, y2).
    void line(int x1, int y1, int x2, int y2)
    {
        dc_.move_to(x1, y1);
        dc_.line_to(x2, y2);
    }

private:
    Canvas& dc_;
};

// The grid a table is laid out on: row height, least column width and the
// margin around a column's text, in pixels. Where the font fits the rows the
// layout's own numbers stand. A taller font (a printer page's is several
// times the screen's) gets rows of its cell, measured on the canvas drawn on,
// with a pixel to spare for the ruling under a descender, and the widths and
// margin grow in the same ratio, so the table looks as it does on the screen.
struct TableGrid {
    // A row of 0 means table_grid kept a non-positive row height unchanged.
    int row = 0;
    int min_width = 0;
    int margin = 10;
};

TableGrid table_grid(Canvas& dc, int row_height, int min_width)
{
    // The height of "0" in the canvas's current font stands for the text cell.
    const int cell = dc.text_extent("0").cy;
    // With row_height 20 and a cell of 18, the given numbers stand: {20, min_width, 10}.
    if (row_height <= 0 || cell <= row_height) return TableGrid{row_height, min_width, 10};
    // With row_height 20 and a cell of 59, row becomes 60, a min_width of 40 becomes 120 and the
    // margin becomes 30; integer division truncates.
    const int row = cell + 1;
    return TableGrid{row, min_width * row / row_height, 10 * row / row_height};
}

// Headings and labels, {en, ru, ua, de, fr}.
const Text5 composition_heading1{" Chemical ", " Химический ", " Хімічний ", " Den chemischen ", " La composition "};
// Every heading pairs a first and a second line; property_heading2 reuses structure_heading2.
const Text5 composition_heading2{"composition, %", "состав %", "склад %", "Zusammensetzung, %", "chimiques, %"};
const Text5 structure_heading1{" Structure ", " Структура ", " Структура ", " Struktur  ", " Structure "};
const Text5 structure_heading2{"of metal", "металла", "металу", "des Metales", "du métal"};
const Text5 property_heading1{"Properties", " Свойства ", "Властивості", "Die Eigenschaften", "Propriétés"};
const Text5 property_heading2 = structure_heading2;

// The Ion and Kasatkin tables use different labels for the same kinds of structure.
const Text5 martensite_label{"Martensite %", "Мартенсит, %", "Мартенсит, %", "Martensit, %", "Martensite, %"};
const Text5 ion_ferrite_pearlite_label{"Ferite+perlite, %", "Феррит+перлит, %", "Ферит+перліт, %", "Ferrit+Perlit, %",
                                       "Ferrite+perlite, %"};
const Text5 kasatkin_ferrite_label{"Ferite, %", "Феррит, %", "Ферит, %", "Ferrit, %", "Ferrite, %"};
const Text5 ion_bainite_label{"bainite, %", "Бейнит, %", "Бейніт, %", "Bainit, %", "bainite, %"};
const Text5 kasatkin_bainite_label{"Bainite, %", "Бейнит, %", "Бейніт, %", "Bainit, %", "Bainite, %"};
const Text5 y_label{" y, cm", " y, см", " y, см", " y, cm", " y, cm"};
const Text5 z_label{" z, cm", " z, см", " z, см", " z, cm", " z, cm"};
const Text5 cooling_time_label{"Cooling time, s", "Время охлаждения, с", "Час охолодження, с",
                               "Die Zeit der Abkühlung, s", "Le temps du refroidissement, s"};

// The Shorshorov columns show their values as stored, with no factor of 100 applied.
const Text5 shorshorov_m_label{" M, %", " М, %", " М, %", " M, %", " M, %"};
const Text5 shorshorov_f_label{" F, %", " Ф, %", " Ф, %", " F, %", " F, %"};
const Text5 shorshorov_pb_label{" P+B, %", " П+Б, %", " П+Б, %", " P+B, %", " P+B, %"};
const Text5 cooling_speed_label{"Cooling speed, C/s", "Скорость охлаждения, °C/с", "Швидкість охолодження, °C/с",
                                "Die Geschwindigkeit der Abkühlung, C/s", "La vitesse du refroidissement, C/s"};

// These three lines head the two-row rated/initial property table.
const Text5 point_heading1{" Properties ", " Свойства ", " Властивості", "Die Eigenschaften", "Les propriétés"};
const Text5 point_heading2{" Rated ", " Расчётные", "Розраховані", "Rechen", "De comptes"};
const Text5 point_heading3{" Initial", "Исходные", "Початкові", "Ausgangs", "Initial"};
const Text5 calculation_heading1{"Calculations", " Расчёт", "Розрахунок", "Die Rechnung ", "Propriétés"};
const Text5 calculation_heading2{"at point", "для точки:", "для точки:", " für den Punkt", "du métal"};
const Text5 rate_label{"W, C/s", "W, °C/с", "W, °C/с", "W, C/s", "W, C/s"};
const Text5 rm_label{" Rm, MPa", " Rm, МПа", " Rm, МПа", " Rm, MPa", " Rm, MPa"};
const Text5 r02_label{" R02, MPa", " R02, МПа", " R02, МПа", " R02, MPa", " R02, MPa"};
const Text5 toughness_label{" K, j/mm2", " K, Дж/мм2", " K, Дж/мм2", " K, j/mm2", " K, j/mm2"};

// The point columns every model table ends with.
void draw_point_columns(double y, double z, double time, int& x_cursor, int min_width, int top, int row_height,
                        Canvas& dc)
{
    // Each call advances x_cursor, so y, z and time follow each other in that order.
    draw_table_column(pick(y_label), y, x_cursor, min_width, top, row_height, dc);
    draw_table_column(pick(z_label), z, x_cursor, min_width, top, row_height, dc);
    draw_table_column(pick(cooling_time_label), time, x_cursor, min_width, top, row_height, dc);
}

}   // namespace

// Three significant digits: 100 gives "100", 0.5 gives "0.5", 12345 gives "1.23e+04".
std::string format_table_value(double value) { return cformat("%-.3lg", value); }

namespace {

// A heading's lines stand half a column's margin inside its rulings on
// either side, so a line without blanks of its own ("composition, %") keeps
// clear of them on the screen and on paper alike.
int heading_inset(const TableGrid& grid) { return grid.margin / 2; }

// Both lines are measured in the current font. For widths of 80 and 95 and a margin of 10, the
// result is 95 + 2 + 10 = 107. The grid is taken with min_width 0 because only its margin is used.
int table_heading_width(const char* line1, const char* line2, int row_height, Canvas& dc)
{
    return std::max(dc.text_extent(line1).cx, dc.text_extent(line2).cx) + 2 +
        2 * heading_inset(table_grid(dc, row_height, 0));
}

}   // namespace

namespace {

// A two-line heading cell `rows` rows high: its lines on the first two rows,
// its rulings round all of them.
int draw_heading_rows(const char* line1, const char* line2, int x, int top, int rows, int row_height, Canvas& dc)
{
    // The width uses the same formula as table_heading_width, so a layout measured beforehand
    // matches what is drawn.
    const int width = table_heading_width(line1, line2, row_height, dc);
    const TableGrid grid = table_grid(dc, row_height, 0);
    const int inset = heading_inset(grid);
    dc.set_text_color(black);
    // The first line stands on the top row and the second one scaled row below it.
    dc.text_out(x + inset, top, line1);
    dc.text_out(x + inset, top + grid.row, line2);

    // The pen is created after the text and restored when the function returns.
    CellPen pen(dc);
    // The rulings span all `rows`; for a banded composition table with 2 bands and a row of 20,
    // the bottom lies 80 below the top.
    int bottom = top + rows * grid.row;
    // The following column draws no left ruling of its own, so the right ruling at x + width - 1
    // forms its left edge.
    pen.line(x - 1, top, x - 1, bottom);
    pen.line(x, top, x + width, top);
    pen.line(x, bottom, x + width, bottom);
    pen.line(x + width - 1, top, x + width - 1, bottom);
    return width;
}

}   // namespace

// A plain heading spans two rows, which matches a value column's label and value.
int draw_table_heading(const char* line1, const char* line2, int x, int top, int row_height, Canvas& dc)
{
    return draw_heading_rows(line1, line2, x, top, 2, row_height, dc);
}

int draw_table_heading3(const char* line1, const char* line2, const char* line3, int x, int top, int row_height,
                        Canvas& dc)
{
    const TableGrid grid = table_grid(dc, row_height, 0);
    // From here on the scaled row replaces the caller's row height, so all three lines and their
    // rulings use it.
    row_height = grid.row;
    const int inset = heading_inset(grid);
    dc.set_text_color(black);
    dc.text_out(x + inset, top, line1);
    dc.text_out(x + inset, top + row_height, line2);
    dc.text_out(x + inset, top + 2 * row_height, line3);
    // The width is the widest of the three lines plus 2 plus the inset on each side, in the same
    // form as table_heading_width.
    const int width =
        std::max({dc.text_extent(line1).cx, dc.text_extent(line2).cx, dc.text_extent(line3).cx}) + 2 + 2 * inset;

    CellPen pen(dc);
    int bottom = top + 3 * row_height;
    // Besides the outline, a ruling is drawn under each of the three lines.
    pen.line(x, top, x, bottom);
    pen.line(x, top, x + width, top);
    pen.line(x, top + row_height, x + width, top + row_height);
    pen.line(x, top + 2 * row_height, x + width, top + 2 * row_height);
    pen.line(x, bottom, x + width, bottom);
    pen.line(x + width - 1, top, x + width - 1, bottom);
    return width;
}

namespace {

// This uses the same width formula as draw_table_text_column applied to the formatted value, so
// summed widths match the drawn columns.
int table_column_width(const char* label, double value, int min_width, int row_height, Canvas& dc)
{
    const TableGrid grid = table_grid(dc, row_height, min_width);
    return std::max({grid.min_width, dc.text_extent(label, true).cx, dc.text_extent(format_table_value(value)).cx}) +
        grid.margin;
}

}   // namespace

void draw_table_column(const char* label, double value, int& x_cursor, int min_width, int top, int row_height,
                       Canvas& dc)
{
    // The value is formatted once here, and the text column does the drawing.
    draw_table_text_column(label, format_table_value(value), x_cursor, min_width, top, row_height, dc);
}

void draw_table_text_column(const char* label, const std::string& text, int& x_cursor, int min_width, int top,
                            int row_height, Canvas& dc)
{
    const TableGrid grid = table_grid(dc, row_height, min_width);
    // x_cursor is read as the column's left edge and advanced past it at the end.
    int x0 = x_cursor;
    int lw = dc.text_extent(label, true).cx;
    int vw = dc.text_extent(text).cx;
    dc.set_text_color(black);

    // For a min width of 40, a label of 55, a value of 30 and a margin of 10, the width is 65 and
    // the label starts 5 in.
    const int width = std::max({grid.min_width, lw, vw}) + grid.margin;
    dc.text_out(x0 + (width - lw) / 2, top, label);
    dc.text_out(x0 + (width - vw) / 2, top + grid.row, text);

    CellPen pen(dc);
    // Three horizontal rulings (top, between, bottom) and a right ruling close the two rows.
    for (int row = 0; row <= 2; ++row) pen.line(x0, top + row * grid.row, x0 + width, top + row * grid.row);
    pen.line(x0 + width - 1, top, x0 + width - 1, top + 2 * grid.row);
    // The next column starts right after this one's right ruling.
    x_cursor = x0 + width;
}

void draw_table_pair_column(const char* label, double rated, double initial, int& x_cursor, int min_width, int top,
                            int row_height, Canvas& dc)
{
    // Label, rated value and initial value take three rows, closed by four horizontal rulings.
    const TableGrid grid = table_grid(dc, row_height, min_width);
    int x0 = x_cursor;
    int lw = dc.text_extent(label, true).cx;
    std::string rated_text = format_table_value(rated);
    std::string initial_text = format_table_value(initial);
    int rw = dc.text_extent(rated_text).cx;
    int iw = dc.text_extent(initial_text).cx;
    dc.set_text_color(black);

    // The column is as wide as its widest text or the least width, plus the margin.
    int width = std::max({grid.min_width, lw, rw, iw}) + grid.margin;
    dc.text_out(x0 + (width - lw) / 2, top, label);
    dc.text_out(x0 + (width - rw) / 2, top + grid.row, rated_text);
    dc.text_out(x0 + (width - iw) / 2, top + 2 * grid.row, initial_text);

    CellPen pen(dc);
    for (int row = 0; row <= 3; ++row) pen.line(x0, top + row * grid.row, x0 + width, top + row * grid.row);
    pen.line(x0 + width - 1, top, x0 + width - 1, top + 3 * grid.row);
    x_cursor = x0 + width;
}

namespace {

// The columns of a composition table in bands of two rows each: a column
// that would reach past `right` starts the next band under the first
// column of the band before, so that every content given is shown however
// narrow the window or the page. A band holds at least one column.
struct CompositionBands {
    // The heading's width, which every band's columns start after.
    int heading_width = 0;
    // The layout starts with one empty band, so back() is valid and a steel with no positive
    // element still gets a single two-row heading.
    std::vector<std::vector<int>> bands = std::vector<std::vector<int>>(1);
};

template <std::size_t N>
CompositionBands composition_bands(const CompositionRecord& steel, const std::array<int, N>& order, int x,
                                   int min_width, int row_height, int right, Canvas& dc)
{
    CompositionBands out;
    out.heading_width = table_heading_width(pick(composition_heading1), pick(composition_heading2), row_height, dc);
    // Every band starts at the same x, right of the heading.
    const int first = x + out.heading_width;
    int cursor = first;
    for (int element : order) {
        // An element at or below zero, or NaN, gets no column.
        if (!(steel[element] > 0.0)) continue;
        const int width = table_column_width(element_symbols[static_cast<std::size_t>(element)], steel[element],
                                             min_width, row_height, dc);
        // A band breaks only once it already holds a column. With columns starting at 100, a right
        // edge of 300 and widths of 80, the third column would reach 340 and starts a new band; a
        // column too wide for any band still gets one of its own.
        if (!out.bands.back().empty() && cursor + width > right) {
            out.bands.emplace_back();
            cursor = first;
        }
        out.bands.back().push_back(element);
        cursor += width;
    }
    return out;
}

template <std::size_t N>
void draw_composition_columns(const CompositionRecord& steel, const std::array<int, N>& order, int x, int top,
                              int min_width, int row_height, int right, Canvas& dc)
{
    const CompositionBands layout = composition_bands(steel, order, x, min_width, row_height, right, dc);
    // The heading spans two rows for each band.
    const int rows = 2 * static_cast<int>(layout.bands.size());
    // The columns start at the heading's returned width.
    const int x0 =
        x + draw_heading_rows(pick(composition_heading1), pick(composition_heading2), x, top, rows, row_height, dc);
    // Bands step down by two scaled rows, the same step the heading's rows use.
    const int band_height = 2 * table_grid(dc, row_height, min_width).row;
    int band_top = top;
    for (const std::vector<int>& band : layout.bands) {
        int x_cursor = x0;
        for (int element : band)
            draw_table_column(element_symbols[static_cast<std::size_t>(element)], steel[element], x_cursor, min_width,
                              band_top, row_height, dc);
        band_top += band_height;
    }
}

// This is the order in which element columns appear, left to right and band after band.
constexpr std::array<int, composition_size> composition_order = {
    el_c, el_si, el_mn, el_p, el_s, el_cu, el_cr, el_ni, el_mo, el_nb, el_ti, el_b, el_al, el_n2, el_v, el_w,
};

}   // namespace

void CompositionRecord::draw_composition_table(int x, int top, int min_width, int row_height, Canvas& dc,
                                               int right) const
{
    draw_composition_columns(*this, composition_order, x, top, min_width, row_height, right, dc);
}

int CompositionRecord::composition_table_bottom(int top, int row_height, Canvas& dc)
{
    // The bottom of a single band sits one pixel past its bottom ruling.
    return top + 2 * table_grid(dc, row_height, 0).row + 1;
}

int CompositionRecord::composition_table_bottom(int x, int top, int min_width, int row_height, int right,
                                                Canvas& dc) const
{
    // The bands are recomputed with the same arguments the drawing uses, so the bottom matches the
    // drawn table for the same right edge.
    const CompositionBands layout = composition_bands(*this, composition_order, x, min_width, row_height, right, dc);
    const int bands = static_cast<int>(layout.bands.size());
    return top + 2 * bands * table_grid(dc, row_height, 0).row + 1;
}

void ShorshorovSteel::shorshorov_draw_composition_table(int x, int top, int min_width, int row_height, Canvas& dc) const
{
    static constexpr std::array<int, 15> order = {
        el_c, el_si, el_mn, el_cr, el_ni, el_mo, el_s, el_p, el_cu, el_nb, el_ti, el_b, el_al, el_n2, el_v,
    };
    // With the largest int as the right edge, no column passes it, so the table stays one band.
    draw_composition_columns(*this, order, x, top, min_width, row_height, std::numeric_limits<int>::max(), dc);
}

void KasatkinSteel::kasatkin_draw_structure_table(int x, int top, int min_width, int row_height, Canvas& dc) const
{
    // The heading's width moves the cursor to the first column.
    int x_cursor = x + draw_table_heading(pick(structure_heading1), pick(structure_heading2), x, top, row_height, dc);
    // The structure fractions are multiplied by 100 so that they show as percent.
    draw_table_column(pick(martensite_label), martensite * 100.0, x_cursor, min_width, top, row_height, dc);
    draw_table_column(pick(kasatkin_ferrite_label), ferrite_pearlite * 100.0, x_cursor, min_width, top, row_height, dc);
    draw_table_column(pick(kasatkin_bainite_label), bainite * 100.0, x_cursor, min_width, top, row_height, dc);
    draw_point_columns(y, z, cooling_time, x_cursor, min_width, top, row_height, dc);
}

void KasatkinSteel::kasatkin_draw_property_table(int x, int top, int min_width, int row_height, Canvas& dc) const
{
    int x_cursor = x + draw_table_heading(pick(property_heading1), pick(property_heading2), x, top, row_height, dc);
    draw_table_column(" HV30", hv, x_cursor, min_width, top, row_height, dc);
    draw_table_column(pick(rm_label), rm, x_cursor, min_width, top, row_height, dc);
    draw_table_column(pick(r02_label), r02, x_cursor, min_width, top, row_height, dc);
    // A property the regressions give below zero lies outside the model's
    // range: it is marked, not written as a number.
    const auto property = [](double v) { return v < 0 ? std::string("< 0") : format_table_value(v); };
    // Text columns carry these three properties, so "< 0" can stand where a number would.
    draw_table_text_column(" A %", property(elongation), x_cursor, min_width, top, row_height, dc);
    draw_table_text_column(" Z %", property(reduction), x_cursor, min_width, top, row_height, dc);
    draw_table_text_column(pick(toughness_label), property(toughness), x_cursor, min_width, top, row_height, dc);
    draw_point_columns(y, z, cooling_time, x_cursor, min_width, top, row_height, dc);
}

void IonSteel::ion_draw_structure_table(int x, int top, int min_width, int row_height, Canvas& dc) const
{
    int x_cursor = x + draw_table_heading(pick(structure_heading1), pick(structure_heading2), x, top, row_height, dc);
    draw_table_column(pick(martensite_label), martensite * 100.0, x_cursor, min_width, top, row_height, dc);
    draw_table_column(pick(ion_ferrite_pearlite_label), ferrite_pearlite * 100.0, x_cursor, min_width, top, row_height,
                      dc);
    draw_table_column(pick(ion_bainite_label), bainite * 100.0, x_cursor, min_width, top, row_height, dc);
    draw_table_column(" HV30", hv, x_cursor, min_width, top, row_height, dc);
    draw_point_columns(y, z, cooling_time, x_cursor, min_width, top, row_height, dc);
}

// The sum uses the same widths that ion_draw_structure_table draws, column for column, so both
// lists must change together.
int IonSteel::ion_structure_table_width(int min_width, int row_height, Canvas& dc) const
{
    const auto column = [&](const char* label, double value) {
        return table_column_width(label, value, min_width, row_height, dc);
    };
    return table_heading_width(pick(structure_heading1), pick(structure_heading2), row_height, dc) +
        column(pick(martensite_label), martensite * 100.0) +
        column(pick(ion_ferrite_pearlite_label), ferrite_pearlite * 100.0) +
        column(pick(ion_bainite_label), bainite * 100.0) + column(" HV30", hv) + column(pick(y_label), y) +
        column(pick(z_label), z) + column(pick(cooling_time_label), cooling_time);
}

void ShorshorovSteel::shorshorov_draw_structure_table(int x, int top, int min_width, int row_height, Canvas& dc) const
{
    // The Shorshorov structure table uses the property heading, and its percentages are drawn as
    // stored.
    int x_cursor = x + draw_table_heading(pick(property_heading1), pick(property_heading2), x, top, row_height, dc);
    draw_table_column(pick(shorshorov_m_label), martensite, x_cursor, min_width, top, row_height, dc);
    draw_table_column(pick(shorshorov_f_label), ferrite, x_cursor, min_width, top, row_height, dc);
    draw_table_column(pick(shorshorov_pb_label), pearlite_bainite, x_cursor, min_width, top, row_height, dc);
    draw_table_column(pick(y_label), y, x_cursor, min_width, top, row_height, dc);
    draw_table_column(pick(z_label), z, x_cursor, min_width, top, row_height, dc);
    draw_table_column(pick(cooling_speed_label), cooling_rate, x_cursor, min_width, top, row_height, dc);
}

void ShorshorovSteel::shorshorov_draw_point_property_table(int x, int top, int min_width, int row_height,
                                                           Canvas& dc) const
{
    int x_cursor = x +
        draw_table_heading3(pick(point_heading1), pick(point_heading2), pick(point_heading3), x, top, row_height, dc);
    draw_table_pair_column(" HV30", hv30, initial_hv30, x_cursor, min_width, top, row_height, dc);
    draw_table_pair_column(pick(rm_label), rm, initial_rm, x_cursor, min_width, top, row_height, dc);
    draw_table_pair_column(" A, %", elongation, initial_elongation, x_cursor, min_width, top, row_height, dc);
    draw_table_pair_column(" Z, %", reduction, initial_reduction, x_cursor, min_width, top, row_height, dc);
    // A gap of one scaled least width separates the property columns from the calculation heading.
    x_cursor += table_grid(dc, row_height, min_width).min_width;
    // The second heading starts after the gap, and its width moves the cursor to the point
    // columns.
    x_cursor +=
        draw_table_heading(pick(calculation_heading1), pick(calculation_heading2), x_cursor, top, row_height, dc);
    draw_table_column(pick(y_label), y, x_cursor, min_width, top, row_height, dc);
    draw_table_column(pick(z_label), z, x_cursor, min_width, top, row_height, dc);
    draw_table_column(pick(rate_label), cooling_rate, x_cursor, min_width, top, row_height, dc);
}
