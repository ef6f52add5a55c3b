// What the windows of the Seyffarth atlas share: the routine signature, the
// class names, the reports of a result's status and of the steel's files,
// the page, the text block (composition table, title, class, grade, model
// line, panel), the logarithmic time axis, the structure axis and the phase
// curves with their legend.
//
// Every window computes its result through seyffarth_core
// (seyffarth_results.h), reading the steel's atlas files, draws the record,
// says once what it lacks (the result's status, the files' reads) and hands
// the record back kept (kept_window.h): a repaint or the printed page draws
// it again and reads no file. A window that fails draws what it can.
#pragma once

#include "atlas_files.h"
#include "canvas.h"
#include "composition.h"
#include "heatsource.h"
#include "lang.h"
#include "plot.h"
#include "seyffarth_results.h"
#include "steel_choice.h"
#include "steel_window_frame.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// (point record, number of steps, window, canvas, selector, steel, print
// flag). The selector is the HAZ property of the HAZ profile; the others
// ignore it, and every window ignores the print flag.
using SeyffarthWindowRoutine = KeptWindow (*)(const PointRecord* record, int steps, Window* window, Canvas& dc,
                                              int selector, SteelChoice steel, int print_flag);

// A window's result as its command computed it, with the steel it was
// computed for (the window names its class).
template <class Result> struct SeyffarthKept {
    Result r;
    SteelChoice steel;
};

// ---------------------------------------------------------------------------
// Class names and shared texts

// The steel class name (filter index 1..15) in a language; "" outside 1..15.
const char* seyffarth_class_name(int filter_index, Language language);
const char* seyffarth_class_name(int filter_index);

// "Class of steel: \"%s\"", "The grade of steel: \"%s\"  ", " Account on
// model: \"%s\"" in the current language, filled in.
std::string seyffarth_class_line(std::string_view class_name);
// The grade as the descriptor's reader decoded it, the same in every language.
std::string seyffarth_grade_line(std::string_view grade);
std::string seyffarth_model_line(std::string_view model_title);
// " Structure under the atlas P. Seyffarth", the title of the windows of the
// structure at the point.
extern const Text5 seyffarth_structure_title;
// The line of the point's cooling time: the interval, the point and the time.
extern const Text5 seyffarth_result_format;
// The phase shares at the point, one fragment each ("Martensite = %-.3g %%;  ").
extern const Text5 seyffarth_martensite_fragment;
extern const Text5 seyffarth_ferrite_fragment;
extern const Text5 seyffarth_bainite_fragment;
extern const Text5 seyffarth_pearlite_fragment;

// ---------------------------------------------------------------------------
// Reports of the results

// Reports a point the cooling procedure did not reach ("You are fault with
// temperature ... " for a peak below the interval, the procedure's own
// message otherwise) and returns false; true when reached (p.reached()).
bool seyffarth_point_usable(Window* window, const SeyffarthPoint& p);

// Reports a descriptor that could not be read whole, once, by the reader's
// message naming it, and returns false: the window stops there, since every
// file it would read next is named in the descriptor.
bool seyffarth_descriptor_usable(const SeyffarthSteelData& steel);

// Reports the structure table's read: one that cannot be opened (said when
// `report_missing`: "File ... not exist... ") gives false; a malformed one is
// reported with the reader's message naming the file, and the rows read
// soundly before the fault are used (true: seyffarth_table_present).
bool seyffarth_table_usable(Window* window, const SeyffarthSteelData& steel, bool report_missing = true);
bool seyffarth_table_present(const SeyffarthSteelData& steel);

// The line of a window at one point whose cooling time t lies below the
// first or beyond the last row of the table ("t8/5 = 2000 s lies beyond the
// atlas's last row, 400 s: that row's values"); empty among the rows. The
// window writes it under the time title, in a row the plot gives up.
std::string seyffarth_table_end_line(const SeyffarthPhases& phases, double t, SeyffarthReach reach);

// ---------------------------------------------------------------------------
// Page and text

// Pen and text colours: the colour in colour mode, black otherwise.
Rgb seyffarth_colour(Rgb colour);
Pen seyffarth_pen(PenStyle style, int width, Rgb colour);

// Sets text_font (Times New Roman, the language's character set, weight 400)
// to the height and escapement and selects it; returns its line height.
int seyffarth_font(Canvas& dc, int height, int escapement = 0);

// The rectangle the window lays out on: the window's client rectangle, the
// plot rectangle of a printer page, or the whole surface when drawn without
// a window.
Rect seyffarth_client_rect(Window* window, Canvas& dc);

struct SeyffarthPage {
    Rect client;
    int H = 0;   // base font height
    int h = 0;   // line height of font H
};

// Clears the client rectangle (frame with the current pen, filled with the
// current brush) and selects font H = client height / divisor.
SeyffarthPage seyffarth_page_setup(Window* window, Canvas& dc, int divisor);

// The height of the table-end line's row (seyffarth_table_end_line) in font
// H, 0 without a line; and the line drawn in it, dark red, centred on the
// page, from y.
int seyffarth_end_line_room(Canvas& dc, const SeyffarthPage& page, const std::string& line);
void seyffarth_draw_end_line(Canvas& dc, const SeyffarthPage& page, const std::string& line, int y);

// The composition table from the descriptor's composition line, 10 pixels
// right of the page's left edge and four lines below its top, column width
// 50, row height 20 (or the font's cell where that is taller).
// Returns the box it covers.
Rect seyffarth_draw_composition(Canvas& dc, const SeyffarthPage& page, const SteelDescriptor& descriptor);
// The same table with its top left corner at (x, y).
Rect seyffarth_draw_composition_at(Canvas& dc, int x, int y, const SteelDescriptor& descriptor);

// The font height, at most H, of a title turned at column x and reading up
// from `bottom`, at which it ends below `ceiling` (the bottom of the glyph
// over its column) and below `above` (the composition table) where that
// stands in its column.
int seyffarth_turned_title_height(Canvas& dc, std::string_view text, int H, int x, int bottom, int ceiling, Rect above);

// The title in font (int)(1.2 H), colour (255, 0, 95), at (left + 2 h1,
// (int)(top + 0.3 h1)), h1 the line height of that font; or at (x, y).
void seyffarth_draw_title(Canvas& dc, const SeyffarthPage& page, std::string_view text);
// The row of the model line (in the font selected) over the result line at
// result_y (in font H): model_y, or up the least distance that keeps a
// blank row between their inks. The model line's font stays selected.
int seyffarth_model_row_over(Canvas& dc, const SeyffarthPage& page, const std::string& model, int model_y,
                             const std::string& result, int result_y);

// Returns the first row under the title's ink.
int seyffarth_draw_title_at(Canvas& dc, const SeyffarthPage& page, std::string_view text, int x, int y);

// Class line and grade line, font H, black, at (left + 2h, top + class_at·h)
// and (left + 2h, top + grade_at·h); where the class line's ink would come
// within a pixel of row `ink_above` (the first row under the ink over it),
// both go down the least distance that keeps a blank row between.
void seyffarth_draw_class_and_grade(Canvas& dc, const SeyffarthPage& page, const SteelChoice& steel,
                                    const SteelDescriptor& descriptor, double class_at = 1.5, double grade_at = 2.7,
                                    int ink_above = 0);

// The model line in font 4H/3, black, at (x, y): a line too long for the
// page moves left, and in a smaller font where the page is too narrow for
// it, so that it ends inside the page.
void seyffarth_draw_model_line(Canvas& dc, const SeyffarthPage& page, int x, int y);

// The result line of a window computed at a point ("In a range: ...", ending
// with the cooling time), in the selected font and colour, at (x, y); a line
// that would run past the page's right edge moves left as far as it must
// (not past the left edge), so that the cooling time it ends with is seen,
// and one wider than the page takes the largest font that fits.
void seyffarth_draw_result_line(Canvas& dc, const SeyffarthPage& page, int x, int y, const std::string& text);

// The parameter panel of the current model, or its summary's two lines in
// the colour given.
void seyffarth_draw_panel(Canvas& dc, const SeyffarthPage& page, Rgb fallback_colour, int show_v = 1, int show_q = 1,
                          int show_T0 = 1, int show_thickness = 1);

// ---------------------------------------------------------------------------
// Time and structure axes

inline constexpr double seyffarth_ln400 = 5.99146454710798;
inline constexpr std::array<double, 12> seyffarth_time_ticks{1, 2, 4, 6, 8, 10, 20, 40, 60, 100, 200, 400};
inline constexpr std::array<double, 6> seyffarth_structure_values{0, 20, 40, 60, 80, 100};

// x from ln 1 to ln 400, y from 0 to 100.
WorldBox seyffarth_structure_box();

// Column of the cooling-time marker: L + (ln t - x_min) · |R - L| / (ln 400 -
// x_min), truncated; x_min is the axis's left end, ln 1 = 0 unless the axis
// reaches further (seyffarth_time_axis_start). A time off the axis stands at
// the plot's nearer side, inside it by half the marker's 5-pixel width, so
// that the marker never leaves the plot (the result line gives the time).
int seyffarth_time_marker_x(Rect plot, double ln_t, double x_min = 0.0);

// The part of a cooling curve up to the diagram's last time, x_max (a
// logarithm of seconds): the curve ends where it crosses it, so that it stays
// inside the plot.
SeyffarthCoolingCurve seyffarth_curve_until(const SeyffarthCoolingCurve& curve, double x_max);

// Whether a tick label from column `left` to `right` leaves a few pixels
// after the label drawn before it (which ended at `drawn_right`, updated when
// it does): an axis that reaches down to milliseconds crowds its labels where
// the window is small, and then leaves a label out, never its tick.
bool seyffarth_label_clears(int left, int right, int& drawn_right);

// The tick times of an axis beginning at exp(x_min): 1, 2 and 5 times each
// decade below 1 s that the axis reaches (their labels are longer, so fewer),
// then the twelve ticks.
std::vector<double> seyffarth_time_ticks_from(double x_min);

// The dotted grid at 0, 20, ..., 100 and the structure axis at L.
void seyffarth_draw_structure_grid_and_axis(Canvas& dc, Rect plot);

// The twelve time ticks (dotted line across the plot, tick, "%g" label with
// its top at B + h in font H) and the time axis line.
void seyffarth_draw_time_axis(Canvas& dc, const SeyffarthPage& page, Rect plot, WorldBox box);

// The rotated structure title and the time title "t 8/5, s"; returns the y
// under the time title.
int seyffarth_draw_structure_titles(Canvas& dc, const SeyffarthPage& page, Rect plot);

// Marker count and offset of each phase, in the order martensite, bainite,
// ferrite, pearlite.
struct SeyffarthMarkers {
    std::array<int, 4> count{};
    std::array<int, 4> offset{};
};

// The four phase curves with their markers, legend labels, lines and glyphs.
void seyffarth_draw_phase_curves(Canvas& dc, const SeyffarthPage& page, Rect plot, const SeyffarthPhases& phases,
                                 const SeyffarthMarkers& markers);

// The share fragments of the share line in the current language.
struct SeyffarthShareTexts {
    const char* martensite;
    const char* bainite;
    const char* ferrite;
    const char* pearlite;
};
SeyffarthShareTexts seyffarth_share_texts();

// The letters of a text as a layout counts them: characters, not bytes
// (character_count).
int seyffarth_letters(std::string_view text);
// A format's text with "%%" shown as one percent sign.
std::string seyffarth_percent_text(const char* format);

// ---------------------------------------------------------------------------
// The windows

// Phase shares against t8/5 with the point's cooling time.
KeptWindow seyffarth_structure_at_point_window(const PointRecord* record, int steps, Window* window, Canvas& dc,
                                               int selector, SteelChoice steel, int print_flag);
// Phase shares against t8/5 (no point).
KeptWindow seyffarth_structure_diagram_window(const PointRecord* record, int steps, Window* window, Canvas& dc,
                                              int selector, SteelChoice steel, int print_flag);

// ---------------------------------------------------------------------------
// Mechanical properties

// The six property panels (curve, markers, rotated title, legend line,
// glyph, axis) in the box of the file's hardness range, the time axis from
// x_min (ln s) to ln 400.
// A title longer than the room between the plot's bottom and the glyph (or
// the composition table `above`, where it stands in the title's column)
// takes a smaller font. Returns the cells of the titles and glyphs, for
// the marks drawn later to keep off.
std::vector<KeepClear> seyffarth_draw_property_panels(Canvas& dc, const SeyffarthPage& page, Rect plot,
                                                      std::span<const double> curves, Rect above, double x_min = 0.0);
// The time lines with ticks and labels (seyffarth_time_ticks_from), the time
// axis, the hardness grid and the hardness axis.
void seyffarth_draw_property_time_grid(Canvas& dc, const SeyffarthPage& page, Rect plot, std::span<const double> curves,
                                       double x_min = 0.0);

// Mechanical properties against t8/5 with the point's cooling curve and values.
KeptWindow seyffarth_properties_at_point_window(const PointRecord* record, int steps, Window* window, Canvas& dc,
                                                int selector, SteelChoice steel, int print_flag);
// Mechanical properties against t8/5 (no point).
KeptWindow seyffarth_properties_diagram_window(const PointRecord* record, int steps, Window* window, Canvas& dc,
                                               int selector, SteelChoice steel, int print_flag);

// ---------------------------------------------------------------------------
// CCT diagram

// The CCT diagram with the point's cooling curve, t8/5 and shares.
KeptWindow seyffarth_cct_at_point_window(const PointRecord* record, int steps, Window* window, Canvas& dc, int selector,
                                         SteelChoice steel, int print_flag);
// The CCT diagram (no point).
KeptWindow seyffarth_cct_diagram_window(const PointRecord* record, int steps, Window* window, Canvas& dc, int selector,
                                        SteelChoice steel, int print_flag);

// ---------------------------------------------------------------------------
// Micrograph

// The message for a micrograph line that gives no tile (the window's other
// texts are drawn without it): a line that lacks a field, or a picture too
// small to hold three tiles across and two down.
std::string seyffarth_micrograph_line_fault(const std::string& descriptor_path, std::string_view line_text,
                                            const MicrographLine& line, int fields_read);

// The micrograph tile at the point's cooling time, with shares.
KeptWindow seyffarth_micrograph_window(const PointRecord* record, int steps, Window* window, Canvas& dc, int selector,
                                       SteelChoice steel, int print_flag);
