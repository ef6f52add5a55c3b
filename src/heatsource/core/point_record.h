// What the point and sweep dialogs fill, by name: the point, the cooling
// interval, the ends of a sweep over the regime and the times of the
// time-domain schemes' thermal cycles. A dialog fills the members it shows;
// the others keep what they held. Every window and result function that
// takes a point takes this record.
#pragma once

struct PointRecord {
    double y = 0;   // cm, across the weld
    double z = 0;   // cm, depth below the surface
    double T_from = 0;   // °C, upper temperature of the cooling interval
    double T_to = 0;   // °C, lower temperature of the cooling interval
    // The ends of a sweep: power (W) for the energy input, preheat (°C) or
    // plate thickness (cm); the energy input's speeds (cm/s) beside them.
    double swept_min = 0;
    double swept_max = 0;
    double speed_min = 0;
    double speed_max = 0;
    // The oscillating schemes' cycle: x along the weld (cm) and the time
    // interval it samples (s); the composite scheme's start time (s).
    double x = 0;
    double t1 = 0;
    double t2 = 0;
    double start_time = 0;
};
