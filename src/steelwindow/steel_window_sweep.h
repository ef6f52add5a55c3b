// What the regime sweeps of the steel-model and Seyffarth windows share: the
// points of a cooling sweep (cooling_sweep) left out, counted for the note
// under the plot.
#pragma once

#include "regime_sweep.h"
#include "steel_window_frame.h"

// The points of a cooling sweep without a cooling time, by reason.
SweepGaps sweep_gaps(const CoolingSweep& sweep);
