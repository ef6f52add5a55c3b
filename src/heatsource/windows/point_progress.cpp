/*
 * Runs compute_points_showing with a PointsProgress display sized to the n points.
 */
#include "point_progress.h"

#include "point_workers.h"

void compute_points(int n, const std::function<void(int)>& compute, const std::function<void(int)>& progress)
{
    // A count below one computes nothing and opens no window.
    if (n < 1) return;
    // Must outlive the call: show() captures it by pointer.
    PointsProgress long_work(n);
    compute_points_showing(n, compute, progress, long_work.show());
}
