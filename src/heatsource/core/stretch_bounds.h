// Bounds above a field's rise over a stretch of the weld, from the rises at
// the stretch's two ends, for fields that are sums, with weights that are
// not negative, of moving sources' kernels all lying on the source's
// cross-section x = 0. The peak search uses them to prove that no top it
// has not seen is higher than the one it found.
#pragma once

#include <algorithm>
#include <cmath>

// The highest value over x in [xa, xb] of min(ra·grow(x), rb·e^(k·(xb - x))),
// where grow rises from grow(xa) = 1 and k >= 0: what a field can reach
// between two places where each of its parts grows, going forward from xa,
// by no more than grow(x), and, going back from xb, by no more than
// e^(k·(xb - x)). The two bounds cross once; the crossing is bracketed to
// the last bits and the bound is taken at the bracket's safe ends.
template <class Grow> double crossing_bound(double xa, double ra, double xb, double rb, double k, Grow grow)
{
    // Both bounds as logarithms: the forward one rises, the backward one
    // falls, and their difference rises through zero at the crossing.
    const double log_ra = std::log(ra), log_rb = std::log(rb);
    auto forward = [&](double x) { return log_ra + std::log(grow(x)); };
    auto backward = [&](double x) { return log_rb + k * (xb - x); };
    if (!(forward(xb) > backward(xb))) return std::exp(forward(xb));
    if (!(forward(xa) < backward(xa))) return std::exp(backward(xa));
    double lo = xa, hi = xb;   // forward < backward at lo, > at hi
    for (int i = 0; i < 200; ++i) {
        const double mid = lo + 0.5 * (hi - lo);
        if (!(mid > lo && mid < hi)) break;
        if (forward(mid) < backward(mid))
            lo = mid;
        else
            hi = mid;
    }
    // Left of hi the forward bound is at most its value at hi, right of lo
    // the backward bound at most its value at lo; between them both hold.
    return std::exp(std::min(forward(hi), backward(lo)));
}

// Point sources in a massive body, the kernel e^(-k(X + R))/R with
// R = √(X² + r²), X the distance behind a part along the weld and r its
// distance across, at least r_min for every part. Behind the cross-section
// (xb <= 0) each part at x is at most its value at xa times
// √(xa² + r²)/√(x² + r²) (X + R does not fall as x grows there, as
// d(X + R)/dx = 1 + X/R >= 0), a ratio largest for the nearest part, and at
// most its value at xb times e^(k(xb - x)) (R >= Rb, and X + R grows by at
// most xb - x, as d(X + R)/dx <= 1). Ahead of it (xa >= 0) every part falls:
// the rise is at most ra. k >= 0.
double point_sources_rise_bound(double xa, double ra, double xb, double rb, double k, double r_min);

// Line sources through a plate losing heat through its faces, the kernel
// e^(-b·X)·K0(m·R), m >= b >= 0, r >= r_min for every part. Behind the
// cross-section, going forward from xa, ln K0(m·R) grows by
// ∫ m·P(m·s) ds over s from R to Ra, P = K1/K0 < 1 + 1/(2s) (below), so
// by at most m(Ra - R) + ½ln(Ra/R), and Ra - R <= x - xa: each part is at
// most its value at xa times e^((m - b)(x - xa))·√(Ra/R); going back from
// xb it is at most its value there times e^(b(xb - x)) (K0 falls). Ahead of
// it every part falls.
//
// P(s) < M(s) = 1 + 1/(2s) for every s > 0: P' = P² - P/s - 1 and
// M' - (M² - M/s - 1) = -1/(4s²), so D = P - M has
// D' = D·(P + M - 1/s) + 1/(4s²). Where D = 0, D' > 0: a D >= 0 anywhere
// stays positive from there on, and where s > 1/2, P + M - 1/s > 0 makes
// it grow, while D -> 0 as s grows (P = 1 + 1/(2s) - 1/(8s²) + ...).
double line_sources_rise_bound(double xa, double ra, double xb, double rb, double b, double m, double r_min);
