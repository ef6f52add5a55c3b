// The result windows of the Kasatkin-Seyffarth model: structure and
// properties at the point versus the cooling time, and their dependence on
// energy input, on one element's content, on preheat and on plate
// thickness. Each is a SteelWindowRoutine (steel_window_frame.h): it
// computes, draws, says what its result lacks and hands the result back kept
// for the repaints; the chemistry windows take the varied element (0..11: C,
// Mn, Si, Cr, Mo, Ni, V, Ti, Al, Nb, W, Cu) as their selector.
#pragma once

#include "kasatkin_results.h"
#include "steel_window_frame.h"

KeptWindow kasatkin_properties_at_point_window(const PointRecord* record, int steps, Window* window, Canvas& dc,
                                               int selector, CompositionRecord composition, int print_flag);
KeptWindow kasatkin_structure_at_point_window(const PointRecord* record, int steps, Window* window, Canvas& dc,
                                              int selector, CompositionRecord composition, int print_flag);
KeptWindow kasatkin_structure_vs_energy_window(const PointRecord* record, int steps, Window* window, Canvas& dc,
                                               int selector, CompositionRecord composition, int print_flag);
KeptWindow kasatkin_properties_vs_energy_window(const PointRecord* record, int steps, Window* window, Canvas& dc,
                                                int selector, CompositionRecord composition, int print_flag);
KeptWindow kasatkin_structure_vs_chemistry_window(const PointRecord* record, int steps, Window* window, Canvas& dc,
                                                  int selector, CompositionRecord composition, int print_flag);
KeptWindow kasatkin_properties_vs_chemistry_window(const PointRecord* record, int steps, Window* window, Canvas& dc,
                                                   int selector, CompositionRecord composition, int print_flag);
KeptWindow kasatkin_structure_vs_preheat_window(const PointRecord* record, int steps, Window* window, Canvas& dc,
                                                int selector, CompositionRecord composition, int print_flag);
KeptWindow kasatkin_properties_vs_preheat_window(const PointRecord* record, int steps, Window* window, Canvas& dc,
                                                 int selector, CompositionRecord composition, int print_flag);
KeptWindow kasatkin_structure_vs_thickness_window(const PointRecord* record, int steps, Window* window, Canvas& dc,
                                                  int selector, CompositionRecord composition, int print_flag);
KeptWindow kasatkin_properties_vs_thickness_window(const PointRecord* record, int steps, Window* window, Canvas& dc,
                                                   int selector, CompositionRecord composition, int print_flag);

// Says once what `outside` holds: shares the model's formulas gave outside
// 0..1, properties they gave below zero; nothing when it holds nothing.
void kasatkin_report_range(Window* window, const KasatkinOutside& outside);
