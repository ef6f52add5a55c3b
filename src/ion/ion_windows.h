// The result windows of the Ion model: structure and hardness at the point
// versus the cooling time, and their dependence on one element's content
// (selector 0..7: C, Si, Mn, P, S, Cr, Ni, Cu), on energy input, on preheat
// and on plate thickness. Each is a SteelWindowRoutine: it computes, draws,
// says what its result lacks and hands the result back kept for the
// repaints.
#pragma once

#include "ion_results.h"
#include "steel_window_frame.h"

KeptWindow ion_hardness_at_point_window(const PointRecord* record, int steps, Window* window, Canvas& dc, int selector,
                                        CompositionRecord composition, int print_flag);
KeptWindow ion_hardness_vs_chemistry_window(const PointRecord* record, int steps, Window* window, Canvas& dc,
                                            int selector, CompositionRecord composition, int print_flag);
KeptWindow ion_hardness_vs_energy_window(const PointRecord* record, int steps, Window* window, Canvas& dc, int selector,
                                         CompositionRecord composition, int print_flag);
KeptWindow ion_hardness_vs_preheat_window(const PointRecord* record, int steps, Window* window, Canvas& dc,
                                          int selector, CompositionRecord composition, int print_flag);
KeptWindow ion_hardness_vs_thickness_window(const PointRecord* record, int steps, Window* window, Canvas& dc,
                                            int selector, CompositionRecord composition, int print_flag);
