// The families of window benchmarks, registered in the order of the table.
#pragma once

void register_heat_windows();
void register_ordinary_windows();
void register_steel_model_windows();
void register_atlas_windows();
void register_sweep_workers();
void register_raw_qt_drawing();
void register_range_end_windows();
