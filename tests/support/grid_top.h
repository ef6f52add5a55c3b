// The highest value of a field along the weld as a grid finds it, for the
// tests that hold the peak search against the field itself.
#pragma once

#include <algorithm>
#include <cmath>

#include "solvers.h"

struct Top {
    double x = 0, T = -HUGE_VAL;
};

// The field's maximum over [from, to]: a grid of `step`, then a grid five
// hundred times finer over two steps either side of its best place, kept
// within [from, to].
template <class F> Top grid_top(F field, double from, double to, double step)
{
    Top best;
    const long n = std::lround((to - from) / step);
    for (long i = 0; i <= n; ++i) {
        const double x = from + static_cast<double>(i) * step;
        const double T = field(x);
        if (T > best.T) best = {x, T};
    }
    const double centre = best.x;
    for (int i = -1000; i <= 1000; ++i) {
        const double x = std::clamp(centre + i * step / 500, from, to);
        const double T = field(x);
        if (T > best.T) best = {x, T};
    }
    return best;
}

// The field's maximum over the whole length the peak search looks at, from
// its rear end to 100 cm ahead of the source: a grid of 0.5 cm over all of
// it and one of `step` over [from, to], where the top lies.
template <class F> Top whole_length_top(F field, double from, double to, double step)
{
    const Top near = grid_top(field, from, to, step);
    const Top far = grid_top(field, -rear_search_length, 100, 0.5);
    return far.T > near.T ? far : near;
}
