// What the two oscillating-electrode schemes (7 and 8) share in summing
// their sweeps: the point they observe, the sweep in which the source passes
// it, and when the sweeps not yet summed may be left out.
#pragma once

#include <cmath>

// The point whose cycle the schemes compute lies x cm ahead of where the
// source is after a hundred sweeps, each of which carries it dx along the
// weld; and a hair (1e-5 of a sweep) further, so that for x = 0 all hundred
// sweeps lie before it whatever the rounding: without the hair 100·dx / dx
// is 99.999999999999986 at Vx = 0.25 cm/s (A = 4.6 cm, Vy = 7 cm/s), and
// the count of the sweeps before the point would be one short.
inline double oscillation_point(double dx, double x) { return 100.00001 * dx + x; }

// The whole sweeps before the source passes the point x_p: the sweep in
// which it passes is the next one. The caller bounds x_p / dx first.
inline int sweeps_before_point(double x_p, double dx) { return static_cast<int>(x_p / dx); }

// The terms of a sum over sweeps rise while the sweeps come nearer the point
// and fall once they move away; when they fall, the rest are judged by how
// fast they fall: if they went on falling as the last two sweeps fell from
// the two before them, all of them together would add less than 1e-4 of the
// sum. Sweeps alternate in direction, and a point off the axis feels the two
// directions differently, so the terms are compared in pairs, one sweep each
// way. A rule on the size of one term alone would stop a narrow oscillation,
// whose many short sweeps each add little, long before its sum is complete;
// and a term that adds exactly nothing says nothing of the terms after it:
// at a point deep below the surface the newest sweeps have not yet reached
// it (their terms are 0) while the older ones carry all its heat.
class SweepTail {
public:
    // Called with each term as it is added and the sum that includes it.
    bool negligible(double term, double sum)
    {
        last_[3] = last_[2];
        last_[2] = last_[1];
        last_[1] = last_[0];
        last_[0] = term;
        ++count_;
        if (count_ < 4) return false;
        const double pair = last_[0] + last_[1];
        const double before = last_[2] + last_[3];
        if (!(std::fabs(pair) < std::fabs(before))) return false;
        const double ratio = std::fabs(pair / before);
        return std::fabs(pair) * ratio / (1.0 - ratio) < tolerance * std::fabs(sum);
    }

private:
    static constexpr double tolerance = 1e-4;
    double last_[4] = {};
    int count_ = 0;
};
