// The structure window against the preheat.
#include "captions.h"
#include "seyffarth_sweeps.h"

// Draws the structure sweep with preheat as the swept regime, passing the record, the step count
// and the steel through to the shared sweep drawer; the unnamed int parameters are not used.
KeptWindow seyffarth_structure_vs_preheat_window(const PointRecord* record, int steps, Window* window, Canvas& dc, int,
                                                 SteelChoice steel, int)
{
    return structure_sweep_window(RegimeSweep::preheat, record, steps, window, dc, steel);
}

// Draws the property sweep with preheat as the swept regime; like the structure window, it uses
// only the record, the step count, the window, the canvas and the steel.
KeptWindow seyffarth_properties_vs_preheat_window(const PointRecord* record, int steps, Window* window, Canvas& dc, int,
                                                  SteelChoice steel, int)
{
    return property_sweep_window(RegimeSweep::preheat, record, steps, window, dc, steel);
}
