// Bounds above a field's rise over a stretch of the weld, from the rises at
// the stretch's two ends, for fields that are sums, with weights that are
// not negative, of moving sources' kernels all lying on the source's
// cross-section x = 0. The peak search uses them to prove that no top it
// has not seen is higher than the one it found. The schemes hold a part's
// distance at 1e-5 cm at least (smooth_integral::line_floor), where their
// field is infinite; within that floor of x = 0 the kernels' bend is not
// bounded, and a stretch reaching there takes the crossing bound alone.
#pragma once

#include <algorithm>
#include <cmath>

// The highest value over x in [xa, xb] of min(ra·grow(x), rb·e^(k·(xb - x))),
// where grow rises from grow(xa) = 1 and k >= 0: what a field can reach
// between two places where each of its parts grows, going forward from xa,
// by no more than grow(x), and, going back from xb, by no more than
// e^(k·(xb - x)). The two bounds cross once; the crossing is bracketed and
// the bound is taken at the bracket's safe ends.
template <class Grow> double crossing_bound(double xa, double ra, double xb, double rb, double k, Grow grow)
{
    // Both bounds as logarithms: the forward one rises, the backward one
    // falls, and their difference rises through zero at the crossing.
    const double log_ra = std::log(ra), log_rb = std::log(rb);
    auto forward = [&](double x) { return log_ra + std::log(grow(x)); };
    auto backward = [&](double x) { return log_rb + k * (xb - x); };
    if (!(forward(xb) > backward(xb))) return std::exp(forward(xb));
    if (!(forward(xa) < backward(xa))) return std::exp(backward(xa));
    // The crossing is bracketed to a billionth of the stretch: the bound
    // below holds for any bracket, and so narrow a one adds no more than
    // the bounds' growth over a billionth of the stretch.
    double lo = xa, hi = xb;   // forward < backward at lo, > at hi
    for (int i = 0; i < 200 && hi - lo > 1e-9 * (xb - xa); ++i) {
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

// The highest value over the stretch of ra^(1-θ)·rb^θ·e^(θ(1-θ)·C·h²/2),
// θ = (x - xa)/h, h = xb - xa: what a sum of parts with weights that are not
// negative reaches where the logarithm of every part has a second
// derivative of at least -C over the stretch. Each part's logarithm plus
// C·x²/2 is convex, so lies below its chord: the logarithm lies at most
// C·h²·θ(1-θ)/2 above its own chord; and Hölder's inequality takes the sum
// of the parts' ra_i^(1-θ)·rb_i^θ to at most ra^(1-θ)·rb^θ. Near a top,
// where the first derivative's bounds must shrink the stretch to the
// proof's share of the rise, this needs it shrunk only to the square root.
double curvature_bound(double ra, double rb, double h, double C);

// Point sources in a massive body, the kernel e^(-k(X + R))/R with
// R = √(X² + r²), X the distance behind a part along the weld and r its
// distance across, at least r_min for every part. Behind the cross-section
// (xb <= 0) each part at x is at most its value at xa times
// √(xa² + r²)/√(x² + r²) (X + R does not fall as x grows there, as
// d(X + R)/dx = 1 + X/R >= 0), a ratio largest for the nearest part, and at
// most its value at xb times e^(k(xb - x)) (R >= Rb, and X + R grows by at
// most xb - x, as d(X + R)/dx <= 1). The logarithm of a part,
// -k(X + R) - ln R, has the second derivative -k·r²/R³ + (X² - r²)/R⁴ >=
// -(k·r²/R³ + r²/R⁴), where r²/R³ is at most 1/R and (at r² = 2X²) at most
// 2/(3√3·|X|), and r²/R⁴ at most 1/R² and (at r = |X|) 1/(4X²); on the
// stretch R >= √(xb² + r_min²) and |X| >= |xb| (curvature_bound). Ahead of
// the cross-section (xa >= 0) every part falls: the rise is at most ra.
// k >= 0.
double point_sources_rise_bound(double xa, double ra, double xb, double rb, double k, double r_min);

// Line sources through a plate losing heat through its faces, the kernel
// e^(-b·X)·K0(m·R), m >= b >= 0, r >= r_min for every part. Behind the
// cross-section, going forward from xa, ln K0(m·R) grows by
// ∫ m·P(m·s) ds over s from R to Ra, P = K1/K0 < 1 + 1/(2s), so
// by at most m(Ra - R) + ½ln(Ra/R), and Ra - R <= x - xa: each part is at
// most its value at xa times e^((m - b)(x - xa))·√(Ra/R); going back from
// xb it is at most its value there times e^(b(xb - x)) (K0 falls). Ahead of
// it every part falls.
//
// The second derivative of a part's logarithm is
// m²·(1 + P/s - P²)·X²/R² - m·P·r²/R³, s = m·R, where 1 + P/s - P² is
// (ln K0)'' >= 0 (K0 is log-convex): it is at least -m·P·r²/R³ >=
// -(m + 1/(2R))·r²/R³, bounded as for the point sources (curvature_bound).
//
// P < U = 1 + 1/(2s): P solves P' = P² - P/s - 1, and U' - (U² - U/s - 1)
// = -1/(2s²) + 1/(4s²) < 0, so D = P - U has D' > D·(P + U - 1/s). A D >= 0
// anywhere would make D positive from there on and D·e^(-∫(P + U - 1/s))
// grow, D at least a positive multiple of a factor that grows without
// bound, while D -> 0 (P, U -> 1): D < 0 everywhere.
double line_sources_rise_bound(double xa, double ra, double xb, double rb, double b, double m, double r_min);
