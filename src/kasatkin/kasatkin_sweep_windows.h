// Inside the Kasatkin-Seyffarth windows only: what the windows over a sweep
// share. kasatkin_sweep_frame.cpp computes a regime window's sweep and lays
// out its axes, titles and the lines under its plot; the structure windows
// (kasatkin_structure_sweeps.cpp), the property windows
// (kasatkin_property_sweeps.cpp) and the chemistry windows
// (kasatkin_chemistry_windows.cpp) draw their curves in that frame.
#pragma once

#include "kasatkin_windows.h"

#include "steel_window_sweep.h"
#include "steel_window_texts.h"
#include "temperature_window_support.h"

#include <array>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace kasatkin_detail {

inline constexpr Rgb black{0, 0, 0};
inline constexpr Rgb blue{0, 0, 255};
inline constexpr Rgb dark_red{127, 0, 0};

// What the layout of one window measures positions in.
struct Units {
    Rect client, plot;
    int H = 0;
    int h = 0;   // line height of the base font
    int h12 = 0;   // line height of the 1.2 H font
    int panel_top = 0;   // the highest row of the parameter panel
    int table_bottom = 0;   // the first row under the composition table
    CompositionFit table;   // the composition table's font and the rows it took from the plot
};

// The sweep of a regime window as its command computed it, and what its
// axes take from it: the abscissas' and the cooling times' ranges, and the
// points left out; with the composition the sweep took, which the window's
// table shows.
struct SweepData {
    bool no_thickness = false;   // a thickness sweep on a body: refused, nothing computed
    CompositionRecord composition;
    KasatkinRegimeSweep result;
    SteelPoint p;   // the point under the regime found at entry
    AutoAxis x_axis;
    WorldBox box_t{};
    AutoAxis t_axis;
    SweepGaps gaps;
    const std::vector<double>& x() const { return result.cooling.x; }
    const std::vector<double>& t() const { return result.time; }
};

// The sweep of the window's record, n points.
SweepData sweep_data(RegimeSweep kind, const PointRecord& record, int n, bool per_area,
                     const CompositionRecord& composition);
// Whether the window draws its sweep.
bool sweep_drawn(const SweepData& d);
// Why it draws nothing, said in the regime windows' form; where it draws,
// what the model met outside its range (`outside`).
void report_sweep(Window* window, const SweepData& d, const KasatkinOutside& outside);

// Cleared client, base font and plot rectangle.
void lay_out_window(Window* window, Canvas& dc, const PlotMargins& margins, const SweepGaps& gaps, Units& u);

// The composition table under the titles, in the base font: the plot gives
// up at its top the rows of the table's further bands, where the contents
// given need them, and `table_bottom` is the first row under every band.
SteelTablePlace composition_place(const Units& u);
void make_room_for_composition(Canvas& dc, Units& u, const CompositionRecord& c);
void draw_composition(Canvas& dc, const Units& u, const CompositionRecord& c);

// The t8/5 axis's ticks as far as the axis reaches, and the axis at x.
std::span<const double> time_ticks(const SweepData& d, bool all_ticks);
void time_axis(Canvas& dc, const SweepData& d, int x, const Units& u, Rgb colour, bool all_ticks);

// The grid, the fixed axis at the plot's left edge and the x axis.
void grid_and_axes(Canvas& dc, const Units& u, const AutoAxis& x_axis, double top, double bottom,
                   const std::vector<double>& ticks, bool top_edge);

// Title, attribution, model line, point line and panel.
struct Footer {
    const Text5* title;
    bool title_unit_is_h12;   // positions in the 1.2 H line height, else the base
    double attribution_y;
    double model_y;   // from the client bottom
    bool model_unit_is_h12;
    double point_y;
    bool point_unit_is_h12;
    const Text5* model_line_text;
    PanelRows panel;
};

// The first row under the x axis title at row y and the note under it; the
// title and the note drawn, returning the first row under both.
int under_axis_title(Canvas& dc, const Units& u, const std::string& title, int font, int y, const SweepGaps& gaps);
int draw_axis_title(Canvas& dc, const Units& u, const std::string& title, int font, int y, const SweepGaps& gaps);

// The model line and the point line of a footer: their texts and rows.
struct FooterLines {
    std::string model, point;
    int model_font = 0;   // 1.2 H, or smaller where the line is wider than the client
    int model_y = 0, point_y = 0;
    int bottom = 0;   // the first row under the point line
};

FooterLines footer_lines(Canvas& dc, const Units& u, const std::string& model_text, double model_y, int model_unit,
                         double point_y, int point_unit, const SteelPoint& p, int above);
FooterLines footer_lines(Canvas& dc, const Units& u, const SteelPoint& p, const Footer& f, int above);

// A plot whose lines under it would reach the parameter panel gives up the
// rows they lack: `above(bottom)` is the first row under the axis title
// (and note) for a plot ending at `bottom`.
template <class Above, class Lines>
void leave_room_for_footer(Canvas& dc, Units& u, const Above& above, const Lines& lines)
{
    for (int i = 0; i < 4; ++i) {
        const int over = lines(above(u.plot.bottom)).bottom - u.panel_top;
        if (over <= 0) break;
        u.plot.bottom -= over;
    }
    steel_font(dc, u.H);
}

void draw_footer_lines(Canvas& dc, const Units& u, const FooterLines& l);

// The title with its attribution line under it.
void draw_titles(Canvas& dc, const Units& u, const std::string& title, int unit, double attribution_y);

// Title, attribution, model line, point line and panel.
void draw_footer(Canvas& dc, const Units& u, const SteelPoint& p, const Footer& f, int above);

// A legend entry right of the plot: its label at the row, its line after it.
enum class LegendForm { char_width, energy = char_width, preheat, thickness };
void legend_entry(Canvas& dc, const Units& u, const std::string& label, Rgb colour, const Pen& pen, int row,
                  LegendForm form, int line_start);

// The columns left of a properties plot (in title units from the client's
// left edge) and how far they moved to clear each other.
struct PropertyColumns {
    double rm_axis, rm_title, rm_legend, r02_title, r02_legend;
};

// How far the left margin's columns moved to clear each other (pixels).
struct ColumnMoves {
    int hv_title = 0, rm_title = 0, r02_title = 0, rm_axis = 0;
};

// The left margin of a properties window, each column moved the least
// distance that clears the others.
ColumnMoves clear_left_margin(Canvas& dc, const Units& u, const PropertyColumns& columns, int title_font, int ch,
                              const std::array<std::string, 3>& titles, PlotColumn* t_title, int* t_axis_x,
                              std::span<const double> t_ticks);

// The six property curves over one x axis with their titles, legend lines
// and axes.
void property_curves(Canvas& dc, const Units& u, const AutoAxis& x_axis, const std::vector<double>& xs,
                     const PropertyColumns& columns, const ColumnMoves& moves, bool top_edge, int title_font, int ch,
                     const std::array<const char*, 6>* titles,
                     const std::function<std::vector<double>(KasatkinQuantity)>& values);

// A window's number of points: the record's, or 50.
int steps_or_default(int steps);

}   // namespace kasatkin_detail
