#include "cycle_sampling.h"

#include "numerics.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace {

// The top's refinement stops once its four values lie within this.
constexpr double top_tolerance = 0.001;   // °C

// A uniform grid of 51 over the stretch: what the cycle looks like far
// from the source.
std::vector<double> uniform_seeds(const CycleSampling& how)
{
    std::vector<double> x;
    for (int i = 0; i <= 50; ++i) x.push_back(how.from + (how.to - how.from) * i / 50.0);
    x.erase(std::unique(x.begin(), x.end()), x.end());
    return x;
}

// A geometric grid closing on the source from either side, from the
// stretch's ends down to 1e-3 cm, where the field changes within its
// distance from the source.
std::vector<double> source_seeds(const CycleSampling& how)
{
    std::vector<double> x;
    if (how.from < how.source && how.source < how.to) {
        x.push_back(how.source);
        constexpr double nearest = 1e-3, ratio = 1.4;
        for (double d = nearest; how.source - d > how.from; d *= ratio) x.push_back(how.source - d);
        for (double d = nearest; how.source + d < how.to; d *= ratio) x.push_back(how.source + d);
    }
    return x;
}

double shown(double T, const CycleSampling& how) { return std::min(T, how.clip); }

// The hottest value shown less the base; 0 when nothing rises above it.
double shown_rise(const std::vector<double>& T, const CycleSampling& how)
{
    double top = -HUGE_VAL;
    for (double t : T)
        if (t == t) top = std::max(top, shown(t, how));
    return std::max(0.0, top - how.base);
}

// The midpoints of the intervals the curve needs halved, the worst first:
// ends that differ by more than a twentieth of the rise, or a neighbour
// sample off the straight line through its own neighbours by more than a
// hundredth of it (a two-thousandth within a tenth of the rise of the top,
// where the top is read).
std::vector<double> halvings(const std::vector<double>& x, const std::vector<double>& T, const CycleSampling& how)
{
    const double rise = shown_rise(T, how);
    const std::size_t n = x.size();
    std::vector<double> need(n, 0);   // by interval i = (x[i], x[i + 1])
    if (!(rise > 0) || n < 2) return {};
    const double hottest = how.base + rise;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const double a = shown(T[i], how), b = shown(T[i + 1], how);
        if (a == a && b == b) need[i] = std::fabs(b - a) / (0.05 * rise);
    }
    for (std::size_t j = 1; j + 1 < n; ++j) {
        const double l = shown(T[j - 1], how), m = shown(T[j], how), r = shown(T[j + 1], how);
        if (!(l == l && m == m && r == r)) continue;
        const double line = l + (r - l) * (x[j] - x[j - 1]) / (x[j + 1] - x[j - 1]);
        const double allowed = (m >= hottest - 0.1 * rise ? 0.0005 : 0.01) * rise;
        const double bend = std::fabs(m - line) / allowed;
        need[j - 1] = std::max(need[j - 1], bend);
        need[j] = std::max(need[j], bend);
    }
    const double narrowest = 1e-6 * (how.to - how.from);
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i + 1 < n; ++i)
        if (need[i] > 1 && x[i + 1] - x[i] > narrowest) order.push_back(i);
    std::sort(order.begin(), order.end(), [&](std::size_t p, std::size_t q) { return need[p] > need[q]; });
    const std::size_t room = how.most > static_cast<int>(n) ? static_cast<std::size_t>(how.most) - n : 0;
    if (order.size() > room) order.resize(room);
    std::vector<double> mids;
    for (std::size_t i : order) mids.push_back(0.5 * (x[i] + x[i + 1]));
    return mids;
}

void merge(std::vector<double>& x, std::vector<double>& T, const std::vector<double>& nx, const std::vector<double>& nT)
{
    std::vector<std::size_t> order(x.size() + nx.size());
    std::iota(order.begin(), order.end(), 0);
    auto at = [&](std::size_t k) { return k < x.size() ? x[k] : nx[k - x.size()]; };
    auto value = [&](std::size_t k) { return k < x.size() ? T[k] : nT[k - x.size()]; };
    std::sort(order.begin(), order.end(), [&](std::size_t p, std::size_t q) { return at(p) < at(q); });
    std::vector<double> mx, mT;
    for (std::size_t k : order) {
        if (!mx.empty() && mx.back() == at(k)) continue;
        mx.push_back(at(k));
        mT.push_back(value(k));
    }
    x = std::move(mx);
    T = std::move(mT);
}

// The top among the samples' local maxima: the three hottest refined each
// between its neighbours (a pulsed field ripples with the cycles near the
// source, so the hottest sample may sit on a lesser ripple).
GoldenTop refined_top(const FieldAlongWeld& field, const std::vector<double>& x, const std::vector<double>& T,
                      const CycleSampling& how)
{
    const std::size_t n = x.size();
    GoldenTop best{x[0], -HUGE_VAL};
    std::vector<std::size_t> peaks;
    for (std::size_t j = 0; j < n; ++j) {
        if (!(T[j] == T[j])) continue;
        if (T[j] > best.T) best = {x[j], T[j]};
        const bool left = j == 0 || !(T[j - 1] > T[j]);
        const bool right = j + 1 == n || !(T[j + 1] > T[j]);
        if (left && right && j > 0 && j + 1 < n) peaks.push_back(j);
    }
    if (!(best.T > -HUGE_VAL)) return {x[0], std::numeric_limits<double>::quiet_NaN()};
    // A top the window shows at the clip needs no refining.
    if (best.T >= how.clip) return best;
    std::sort(peaks.begin(), peaks.end(), [&](std::size_t p, std::size_t q) { return T[p] > T[q]; });
    if (peaks.size() > 3) peaks.resize(3);
    auto one = [&field](double at) {
        std::vector<double> T1(1);
        field({at}, T1);
        return T1[0];
    };
    for (std::size_t j : peaks) {
        const GoldenTop top = golden_top(one, x[j - 1], T[j - 1], x[j + 1], T[j + 1], top_tolerance);
        if (top.T > best.T) best = top;
    }
    return best;
}

}   // namespace

SampledCycle sample_cycle_along(const FieldAlongWeld& field, const CycleSampling& how)
{
    SampledCycle out;
    out.x = uniform_seeds(how);
    out.T.assign(out.x.size(), 0);
    field(out.x, out.T);
    // A field without a value anywhere on the grid (data it cannot use, a
    // point outside the metal) has no cycle to look for.
    if (std::none_of(out.T.begin(), out.T.end(), [](double T) { return T == T; })) {
        out.top_T = std::numeric_limits<double>::quiet_NaN();
        return out;
    }
    {
        const std::vector<double> near = source_seeds(how);
        std::vector<double> T(near.size());
        if (!near.empty()) field(near, T);
        merge(out.x, out.T, near, T);
    }
    for (int round = 0; round < 60; ++round) {
        const std::vector<double> mids = halvings(out.x, out.T, how);
        if (mids.empty()) break;
        std::vector<double> T(mids.size());
        field(mids, T);
        merge(out.x, out.T, mids, T);
    }
    const GoldenTop top = refined_top(field, out.x, out.T, how);
    out.top_x = top.x;
    out.top_T = top.T;
    if (top.T == top.T) merge(out.x, out.T, {top.x}, {top.T});
    return out;
}
