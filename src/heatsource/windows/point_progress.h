// The points of a sweep or a profile on the machine's cores, with the
// progress window of a computation that keeps the user waiting.
#pragma once

#include "progress_dialog.h"

#include <functional>

// The display of a long computation of n points, for a core function that
// takes one (`show`): once the points have taken longer than the delay (half
// a second), the progress window opens and follows the points done in steps
// of 5 %; it closes when this goes. Made on the thread that draws, before
// the computation starts.
class PointsProgress {
public:
    explicit PointsProgress(int n) : long_work_(n) {}
    std::function<void(int)> show()
    {
        return [this](int done) { long_work_.advance(done); };
    }

private:
    LongWorkProgress long_work_;
};

// compute_points_showing with the progress window of PointsProgress.
void compute_points(int n, const std::function<void(int)>& compute, const std::function<void(int)>& progress = {});
