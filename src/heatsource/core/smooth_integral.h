// Adaptive Gauss–Legendre integration of a smooth integrand, and the moving
// line-segment kernel that schemes 6 and 9 integrate with it.
//
// The kernel e^{-v(x + R)/2a}/R of a moving point source is singular where
// the point meets the source, so a fixed step along a line of sources either
// smooths the field near the line or misses the heat there. Along a line of
// sources at the lateral distance ρ from the point, the substitution
// s = ρ·sinh t (s the distance along the line, R = ρ·cosh t, ds/R = dt)
// takes the 1/R away: what is left is e^{-v(x + ρ·cosh t)/2a} times the
// sources' weight, smooth in t however near the line the point lies.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>

namespace smooth_integral {

// 8-point Gauss–Legendre on [-1, 1]: nodes ±t_i and weights w_i.
inline constexpr std::array<double, 4> gl8_t = {0.1834346424956498, 0.5255324099163290, 0.7966664774136267,
                                                0.9602898564975363};
inline constexpr std::array<double, 4> gl8_w = {0.3626837833783620, 0.3137066458778873, 0.2223810344533745,
                                                0.1012285362903763};

template <class F> double panel(F& f, double a, double b)
{
    const double c = 0.5 * (a + b), h = 0.5 * (b - a);
    double s = 0;
    for (std::size_t i = 0; i < gl8_t.size(); ++i) s += gl8_w[i] * (f(c - h * gl8_t[i]) + f(c + h * gl8_t[i]));
    return h * s;
}

// ∫ f over [a, b]: `first` panels, each halved until it and its halves
// agree within `relative` of the whole integral's first estimate (at most
// `depth_limit` halvings: a panel so small holds nothing the rule misses).
template <class F> double integrate(F f, double a, double b, double relative, int first = 8)
{
    constexpr int depth_limit = 30;
    struct Piece {
        double a, b, value;
        int depth;
    };
    std::array<Piece, 2 * depth_limit + 64> stack{};
    double estimate = 0;
    int top = 0;
    const double width = (b - a) / first;
    for (int i = first - 1; i >= 0; --i) {
        const double from = a + i * width, to = i == first - 1 ? b : a + (i + 1) * width;
        const double value = panel(f, from, to);
        estimate += std::fabs(value);
        if (top < static_cast<int>(stack.size())) stack[static_cast<std::size_t>(top++)] = {from, to, value, 0};
    }
    const double absolute = relative * estimate;
    double sum = 0;
    while (top > 0) {
        const Piece p = stack[static_cast<std::size_t>(--top)];
        const double m = 0.5 * (p.a + p.b);
        const double left = panel(f, p.a, m), right = panel(f, m, p.b);
        const double share = absolute * (p.b - p.a) / (b - a);
        if (p.depth >= depth_limit || std::fabs(left + right - p.value) <= share ||
            top + 2 > static_cast<int>(stack.size())) {
            sum += left + right;
            continue;
        }
        stack[static_cast<std::size_t>(top++)] = {m, p.b, right, p.depth + 1};
        stack[static_cast<std::size_t>(top++)] = {p.a, m, left, p.depth + 1};
    }
    return sum;
}

// The nearest lateral distance a line of sources is evaluated at. On the
// line itself the field of the line is infinite (it grows as the logarithm
// of 1/ρ); a point within this distance of it is taken at this distance. It
// is far below any distance the windows resolve, and a point beyond it is
// computed at its own distance.
inline constexpr double line_floor = 1e-5;   // cm

// x + ρ·cosh t for a point x along the weld at the lateral distance ρ from
// the line, without the cancellation x + ρ suffers far behind the source
// (x < 0, ρ nearly -x): x + ρ = (ρ² - x²)/(ρ - x), ρ² - x² = lateral².
struct Segment {
    double x = 0;
    double rho = 0;
    double x_plus_rho = 0;   // x + ρ
    double u = 0;   // v/(2a)
    double exponent(double t) const { return exponent_of_half_sinh(std::sinh(0.5 * t)); }
    // The same from sinh(t/2): ρ·(cosh t - 1) = 2ρ·sinh²(t/2).
    double exponent_of_half_sinh(double s) const { return u * (x_plus_rho + 2.0 * rho * s * s); }
};

// sinh(t/2) and sinh t from one exponential, both odd in t: for |t|,
// e = e^(|t|/2) = 1 + expm1(|t|/2) >= 1, sinh(|t|/2) = expm1(|t|/2)·(1 + 1/e)/2,
// which loses no digits near t = 0, and sinh|t| = 2·sinh(|t|/2)·cosh(|t|/2)
// = sinh(|t|/2)·(e + 1/e). Every term is positive, so each is within a few
// units in the last place of the library's sinh, at half the cost of the
// two sinh a kernel along a line of sources would otherwise take. (Taken
// at t < 0 directly, 1 + expm1(t/2) would lose the digits of a small e^(t/2)
// and a Gaussian as narrow as 1e-4 cm along a line 1 cm away would turn to
// noise the adaptive rule halves without end.)
struct HalfAndWhole {
    double half = 0;   // sinh(t/2)
    double whole = 0;   // sinh t
};
inline HalfAndWhole sinh_half_and_whole(double t)
{
    const double m = std::expm1(0.5 * std::fabs(t));
    const double e = 1.0 + m, inverse = 1.0 / e;
    const double half = 0.5 * m * (1.0 + inverse);
    return {std::copysign(half, t), std::copysign(half * (e + inverse), t)};
}

inline Segment segment(double x, double lateral_squared, double u)
{
    Segment s;
    s.x = x;
    const double rho = std::sqrt(x * x + lateral_squared);
    s.rho = std::max(rho, line_floor);
    s.u = u;
    const double rho2_minus_x2 = rho < line_floor ? line_floor * line_floor - x * x : lateral_squared;
    s.x_plus_rho = x >= 0 ? x + s.rho : rho2_minus_x2 / (s.rho - x);
    return s;
}

// The range of t beyond which e^{-u·ρ·(cosh t - 1)} is below e^-46 of its
// top: the kernel's own reach along the line.
inline double kernel_reach(const Segment& s)
{
    const double p = s.u * s.rho;
    return p > 0 ? std::acosh(1.0 + 46.0 / p) : HUGE_VAL;
}

}   // namespace smooth_integral
