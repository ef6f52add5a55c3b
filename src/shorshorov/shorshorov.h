// The windows of the Shorshorov atlas: the structure and the properties of
// the heat-affected zone looked up in one steel file at the cooling rate W
// that the current heat-source model gives at a point.
//
// Every window is one routine: it reads the steel file and runs the solvers
// once, draws the whole page, says once what its result lacks and hands the
// result back kept (kept_window.h), which a repaint or the printed page
// draws again without reading or computing anything. The dependence windows
// change the model's regime while they sweep and give it back before they
// return, on every path.
#pragma once

#include "canvas.h"
#include "heatsource.h"
#include "kept_window.h"
#include "shorshorov_results.h"
#include "steel_choice.h"

#include <array>
#include <string>

struct Window;

// The routine signature of the atlas windows: the parameter record, the
// step count, the window and its canvas, a selector (the HAZ property) or an
// ignored int, the chosen steel by value and the print flag (not read).
using ShorshorovWindowRoutine = KeptWindow (*)(const PointRecord* record, int steps, Window* window, Canvas& dc,
                                               int selector, SteelChoice steel, int print_flag);

// The fixed ticks of the value axes of the property windows and of the
// cooling-rate axis of the structure diagram (°C/s). A steel file whose two
// range rows are the ends of these scales has every tick on its axis.
inline constexpr std::array<double, 8> shorshorov_hv_ticks{0, 100, 200, 300, 400, 500, 600, 700};
inline constexpr std::array<double, 8> shorshorov_a_ticks{0, 10, 20, 30, 40, 50, 60, 70};
inline constexpr std::array<double, 8> shorshorov_rm_ticks{0, 200, 400, 600, 800, 1000, 1200, 1400};   // MPa
inline constexpr std::array<double, 16> shorshorov_rate_ticks{0.1, 0.2, 0.4, 0.6, 1,   2,   4,   6,
                                                              10,  20,  40,  60,  100, 200, 400, 600};

// The steel file's path as the windows take it from the chooser's record.
std::string shorshorov_steel_path_of(const SteelChoice& steel);

// The windows.
KeptWindow shorshorov_structure_at_point_window(const PointRecord* record, int steps, Window* window, Canvas& dc,
                                                int selector, SteelChoice steel, int print_flag);
KeptWindow shorshorov_haz_profile_window(const PointRecord* record, int steps, Window* window, Canvas& dc, int selector,
                                         SteelChoice steel, int print_flag);

// The dependence windows. Energy input: the record holds y, z, T from, T to,
// P min, P max, V min, V max and the sweep has steps + 1 points; preheat and
// plate thickness: y, z, T from, T to and the two bounds, 50 points.
KeptWindow shorshorov_structure_vs_energy_window(const PointRecord* record, int steps, Window* window, Canvas& dc,
                                                 int selector, SteelChoice steel, int print_flag);
KeptWindow shorshorov_properties_vs_energy_window(const PointRecord* record, int steps, Window* window, Canvas& dc,
                                                  int selector, SteelChoice steel, int print_flag);
KeptWindow shorshorov_structure_vs_preheat_window(const PointRecord* record, int steps, Window* window, Canvas& dc,
                                                  int selector, SteelChoice steel, int print_flag);
KeptWindow shorshorov_properties_vs_preheat_window(const PointRecord* record, int steps, Window* window, Canvas& dc,
                                                   int selector, SteelChoice steel, int print_flag);
KeptWindow shorshorov_structure_vs_thickness_window(const PointRecord* record, int steps, Window* window, Canvas& dc,
                                                    int selector, SteelChoice steel, int print_flag);
KeptWindow shorshorov_properties_vs_thickness_window(const PointRecord* record, int steps, Window* window, Canvas& dc,
                                                     int selector, SteelChoice steel, int print_flag);

// The micrograph window, and how far into the picture (in its own pixels,
// within the 379 x 600 it is drawn at) tile k (shorshorov_micrograph_tile)
// reaches: a picture smaller than that is refused.
Size shorshorov_micrograph_tile_reach(int tile);
KeptWindow shorshorov_micrograph_window(const PointRecord* record, int steps, Window* window, Canvas& dc, int selector,
                                        SteelChoice steel, int print_flag);
