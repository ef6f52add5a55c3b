// Scheme 5: butt welding of two plates of different materials and
// thicknesses joined along y = 0. Plate 1 (y <= 0) sets the scales of the
// solution; plate 2 lies on y > 0. The field is a wavenumber integral.
#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <limits>
#include <span>
#include <vector>

#include "fast_functions.h"
#include "numerics.h"
#include "schemes.h"
#include "stretch_bounds.h"

namespace {

// This thread's record of the scheme in scheme_state. The module reaches it
// through a reference of its own, which costs what a variable of the module
// costs, where each use of scheme_state itself (defined in another file)
// would be a call.
thread_local Ppr5State& ppr5 = scheme_state.ppr5;

using Derived = Ppr5Derived;

Derived derive(const Ppr5Parameters& p)
{
    Derived d;
    d.a1 = p.lambda1 / (p.c1 * p.rho1);
    double a2 = p.lambda2 / (p.c2 * p.rho2);
    d.m = d.a1 / a2;
    d.L = p.lambda2 * p.delta2 / (p.lambda1 * p.delta1);
    double vcr = p.v * p.c1 * p.rho1;
    // The faces of plate 1 lose 2α/(c1·ρ1·δ1) of its heat per second; in the
    // units of the solution (time a1/v²) that is b. Plate 2 loses b/L in the
    // same units.
    d.b = 2.0 * p.alpha * p.lambda1 / (vcr * vcr * p.delta1);
    d.K = p.q / (3.141592 * p.lambda1 * p.delta1);   // this scheme's own π
    // The integrand's limit at w -> 0: with surface loss w·D1 vanishes there;
    // without it the joint's factor D1 grows as 1/(√2·w·(1 + L·√m)).
    // Any other value at the end point is a step that the Simpson passes of
    // the first window can only halve, pass after pass, to the tenth.
    d.at_zero = d.b > 0 ? 0 : 2.0 * d.K / (std::sqrt(2.0) * (1.0 + d.L * std::sqrt(d.m)));
    return d;
}

using FieldPoint = Ppr5FieldPoint;

using NodeFactors = Ppr5NodeFactors;

// With u = w² the wavenumber along x in the units v/a1, plate i carries
// e^{iux}·e^{-κ_i·|y|}, κ_i the root of u² + b_i + i·u·m_i (m_1 = 1,
// m_2 = a1/a2 = m; b_1 = b, b_2 = b/L: each plate's own diffusivity and face
// loss), and the joint, where both plates meet at one temperature, takes the
// power q on the conductances λ1δ1·κ1 + λ2δ2·κ2, that is on κ1 + L·κ2.
// A root √(X + iY) has the parts √((|z| + X)/2) and √((|z| − X)/2).
NodeFactors node_factors(double w, const Derived& d, double m_side, double loss_side)
{
    NodeFactors f;
    double u = w * w;
    double W = u * u;
    double A1 = (d.b + W) / 2.0;
    double s1 = 0.5 * std::sqrt((W + d.b) * (W + d.b) + W);
    double b2 = d.b / d.L;
    double A2 = (b2 + W) / 2.0;
    double s2 = 0.5 * std::sqrt((b2 + W) * (b2 + W) + W * d.m * d.m);
    double P = std::sqrt(s1 + A1) + d.L * std::sqrt(s2 + A2);
    double Q = std::sqrt(s1 - A1) + d.L * std::sqrt(s2 - A2);
    f.D1 = P / (P * P + Q * Q);
    f.D2 = f.D1 * Q / P;
    f.joint_size = std::sqrt(f.D1 * f.D1 + f.D2 * f.D2);   // both of the order of 1/P: no overflow
    double b3 = d.b * loss_side;
    double A3 = (b3 + W) / 2.0;
    double s3 = 0.5 * std::sqrt((b3 + W) * (b3 + W) + W * m_side * m_side);
    f.root_plus = std::sqrt(A3 + s3);
    f.root_minus = std::sqrt(s3 - A3);
    return f;
}

double integrand(double w, const NodeFactors& f, const Derived& d, const FieldPoint& pt)
{
    double E = fast_exp(-pt.eta * f.root_plus);
    double phi = pt.xi * w * w + pt.eta * f.root_minus;
    const SinCos turn = sin_cos(phi);
    return 2.0 * w * d.K * E * (f.D1 * turn.cos - f.D2 * turn.sin);
}

// ---- The wavenumber integral
//
// The field sums the integrand over windows of 0.5 in w until what the
// windows left can add is below 1e-4 of the sum. Within a window the phase ξ·w² turns ever faster
// behind the source: 40 to 80 cm behind it, a window holds hundreds of
// turns, which no fixed step follows cheaply. With u = w² that phase is
// linear:
//     ∫ 2w·K·E·(D1·cos φ − D2·sin φ) dw = Re ∫ K·G(u)·e^{iξu} du,
//     G = E·(D1 + i·D2)·e^{iη·root_minus}, at w = √u,
// and G changes slowly whatever ξ. So each window is cut into panels in u
// (two for the second window, one for each later window). On a panel of
// half-width h the phase turns ξ·h: below 8 radians the panel is summed by
// 12-point Gauss–Legendre, above by Filon's rule (G through the same 12
// nodes, the polynomial times e^{iξu} integrated exactly), whose cost does
// not grow with ξ. The field so summed stays within 1e-6 of the temperature
// rise of a brute-force sum of the same windows, near the source and far
// from it, with and without surface loss.
//
// Near u = 0, G grows as 1/√u and changes on the scales of the plates'
// branch points (see first_window_levels), so the first window is cut into
// panels that halve towards 0, [u/2, u], down to a part [0, w_low] on which
// the integrand is smooth in w; that part is summed in w by 16-point
// Gauss–Legendre.
//
// The point-free factors at the nodes of every panel seen are kept, per
// side, since the block's m, L and b last changed: the thermal cycle, the
// isotherms and every crossing search evaluate the field at hundreds of
// points through the same nodes.
constexpr int window_limit = 100;
constexpr double window_tolerance = 1e-4;   // of the sum, for what the windows not summed can add
constexpr int panel_nodes = 12;
constexpr int low_nodes = 16;
constexpr double filon_from = 8;   // radians of ξ·h from which a panel is summed by Filon's rule
constexpr double low_phase = 8;   // the most ξ·w_low² and η·|κs(w_low) − κs(0)| may reach
constexpr int level_limit = 60;   // halvings of the first window's panels
// The coarse rules of the later windows (see coarse_rule_of): nodes, the
// first window each takes, and the most radians the exponent may turn over
// the panel's half-width.
struct CoarseRule {
    int nodes;
    int from_window;
    double turn;
};
constexpr CoarseRule coarse_rules[] = {{3, 32, 0.06}, {4, 16, 0.25}, {6, 4, 1.0}};

template <int n> struct GaussRule {
    std::array<double, n> t{};   // nodes on [-1, 1]
    std::array<double, n> weight{};
};

template <int n> GaussRule<n> gauss_legendre()
{
    GaussRule<n> rule;
    for (int i = 0; i < n; ++i) {
        // Newton's method on P_n from the usual first guess, in long double.
        long double x = std::cos(3.14159265358979323846L * (i + 0.75L) / (n + 0.5L));
        long double derivative = 1;
        for (int step = 0; step < 100; ++step) {
            long double p0 = 1, p1 = x;
            for (int k = 2; k <= n; ++k) {
                const long double p2 = ((2 * k - 1) * x * p1 - (k - 1) * p0) / k;
                p0 = p1;
                p1 = p2;
            }
            derivative = n * (x * p1 - p0) / (x * x - 1);
            const long double dx = p1 / derivative;
            x -= dx;
            if (std::fabs(dx) < 1e-19L) break;
        }
        rule.t[static_cast<std::size_t>(i)] = static_cast<double>(x);
        rule.weight[static_cast<std::size_t>(i)] = static_cast<double>(2 / ((1 - x * x) * derivative * derivative));
    }
    return rule;
}

const GaussRule<panel_nodes> panel_rule = gauss_legendre<panel_nodes>();
const GaussRule<low_nodes> low_rule = gauss_legendre<low_nodes>();
const GaussRule<3> three_nodes = gauss_legendre<3>();
const GaussRule<4> four_nodes = gauss_legendre<4>();
const GaussRule<6> six_nodes = gauss_legendre<6>();

// The nodes on [-1, 1] of coarse rule r, in the order of coarse_rules.
std::span<const double> coarse_nodes(int r)
{
    if (r == 0) return three_nodes.t;
    if (r == 1) return four_nodes.t;
    return six_nodes.t;
}

using Matrix = std::array<std::array<double, panel_nodes>, panel_nodes>;

// The inverse of the Vandermonde matrix of the panel nodes: row k gives the
// coefficient of t^k of the polynomial through values at the nodes.
Matrix monomials_of_values()
{
    constexpr int n = panel_nodes;
    std::array<std::array<long double, 2 * n>, n> a{};
    for (int j = 0; j < n; ++j) {
        long double power = 1;
        for (int k = 0; k < n; ++k) {
            a[j][k] = power;
            power *= panel_rule.t[static_cast<std::size_t>(j)];
        }
        a[j][n + j] = 1;
    }
    for (int c = 0; c < n; ++c) {   // Gauss–Jordan with partial pivoting
        int pivot = c;
        for (int r = c + 1; r < n; ++r)
            if (std::fabs(a[r][c]) > std::fabs(a[pivot][c])) pivot = r;
        std::swap(a[c], a[pivot]);
        const long double diagonal = a[c][c];
        for (long double& e : a[c]) e /= diagonal;
        for (int r = 0; r < n; ++r) {
            if (r == c) continue;
            const long double f = a[r][c];
            for (int k = 0; k < 2 * n; ++k) a[r][k] -= f * a[c][k];
        }
    }
    Matrix m{};
    for (int k = 0; k < n; ++k)
        for (int j = 0; j < n; ++j) m[k][j] = static_cast<double>(a[k][n + j]);
    return m;
}

const Matrix monomials = monomials_of_values();

// The panels whose node factors are kept, by key: the first window's panel
// [u/2, u] with u = 0.25·2^-j (key j), its part next to 0 [0, √(0.25·2^-J)]
// in w (key level_limit + J), and the panels of the later windows.
constexpr int low_key_base = level_limit;
constexpr int window_key_base = 2 * level_limit + 1;
constexpr int key_limit = window_key_base + 2 * window_limit;

double level_top(int level) { return std::ldexp(0.25, -level); }

struct Panel {
    double from = 0, to = 0;   // in u, or in w for the part next to 0
    bool in_w = false;
};

Panel panel_of(int key)
{
    if (key < low_key_base) return {level_top(key + 1), level_top(key), false};
    if (key < window_key_base) return {0, std::sqrt(level_top(key - low_key_base)), true};
    const int window = (key - window_key_base) / 2 + 1;
    const double from = 0.5 * window, to = from + 0.5;
    if (window > 1) return {from * from, to * to, false};
    return (key - window_key_base) % 2 == 0 ? Panel{0.25, 0.5, false} : Panel{0.5, 1.0, false};
}

using NodeCache = Ppr5NodeCache;

// ∫ of K·E·(D1·cos φ − D2·sin φ) over the panel [from, to] in u by the
// n-point Gauss rule whose nodes' factors f holds, φ = ξ·u + η·root_minus.
template <int n>
double gauss_sum(const Panel& p, const GaussRule<n>& rule, const NodeFactors* f, const Derived& d, const FieldPoint& pt)
{
    const double c = 0.5 * (p.from + p.to), h = 0.5 * (p.to - p.from);
    double s = 0;
    for (std::size_t j = 0; j < n; ++j) {
        const double E = fast_exp(-pt.eta * f[j].root_plus);
        const double phi = pt.xi * (c + h * rule.t[j]) + pt.eta * f[j].root_minus;
        const SinCos turn = sin_cos(phi);
        s += rule.weight[j] * E * (f[j].D1 * turn.cos - f[j].D2 * turn.sin);
    }
    return d.K * h * s;
}

// The same by the 12 nodes of panel_rule, or by Filon's rule where the
// phase ξ·u turns 8 radians or more over the half-width.
double panel_sum(const Panel& p, const NodeFactors* f, const Derived& d, const FieldPoint& pt)
{
    const double c = 0.5 * (p.from + p.to), h = 0.5 * (p.to - p.from);
    const double omega = pt.xi * h;
    if (std::fabs(omega) < filon_from) return gauss_sum(p, panel_rule, f, d, pt);
    // Filon: G at the nodes, the coefficients of the polynomial through them
    // in t = (u − c)/h, and the moments ∫ t^k·e^{iωt} dt over [-1, 1], by
    // parts from k = 0 up (stable while k < |ω|).
    using complex = std::complex<double>;
    std::array<complex, panel_nodes> G;
    for (std::size_t j = 0; j < panel_nodes; ++j) {
        const double E = fast_exp(-pt.eta * f[j].root_plus);
        const SinCos turn = sin_cos(pt.eta * f[j].root_minus);
        G[j] = E * complex(f[j].D1, f[j].D2) * complex(turn.cos, turn.sin);
    }
    // 1/(iω) = -i/ω, taken as a product: the library's complex division
    // guards against overflow that |ω| >= 8 cannot meet, at several times
    // the cost, and it ran for every moment of every such panel.
    const complex over_i_omega(0, -1 / omega);
    const complex e_plus = std::polar(1.0, omega), e_minus = std::conj(e_plus);
    complex moment = 2 * std::sin(omega) / omega;
    complex s = 0;
    for (std::size_t k = 0; k < panel_nodes; ++k) {
        if (k > 0) moment = ((e_plus - (k % 2 ? -e_minus : e_minus)) - static_cast<double>(k) * moment) * over_i_omega;
        complex coefficient = 0;
        for (std::size_t j = 0; j < panel_nodes; ++j) coefficient += monomials[k][j] * G[j];
        s += coefficient * moment;
    }
    return d.K * h * (std::polar(1.0, pt.xi * c) * s).real();
}

// A later window's panel may take 3, 4 or 6 Gauss nodes, where the 12 of
// panel_sum are more than it needs. 12 nodes take a panel on which the
// exponent −η·κ + iξ·u turns up to 8 radians over the half-width; most
// windows of a point near the source (in the units a1/v: a fast
// diffusivity, a slow weld), summed out to the window limit, turn it by a
// fraction of a radian. n nodes hold such a panel to about 1e-12 of its
// size when the exponent turns by at most 1 radian (6 nodes), 1/4 (4) or
// 0.06 (3) and the panel lies 4 (16, 32) of its widths or more from u = 0,
// where G has its branch points and grows as 1/√u. The turn is ξ·h and η
// times the change of the roots between the panel's end nodes, point-free
// factors of the cache. The rule's place in coarse_rules, or -1 for the
// full rule.
int coarse_rule_of(int window, const Panel& p, const NodeFactors* f, const FieldPoint& pt)
{
    if (ppr5.full_rules) return -1;
    constexpr std::size_t last = panel_nodes - 1;
    const double h = 0.5 * (p.to - p.from);
    const double roots_change =
        std::fabs(f[0].root_plus - f[last].root_plus) + std::fabs(f[0].root_minus - f[last].root_minus);
    const double turn = std::fabs(pt.xi) * h + 0.5 * pt.eta * roots_change;
    for (int r = 0; r < static_cast<int>(std::size(coarse_rules)); ++r)
        if (window >= coarse_rules[r].from_window && turn <= coarse_rules[r].turn) return r;
    return -1;
}

// A later window's panel by the rule coarse_rule_of chose.
double later_panel_sum(int window, int key, NodeCache& cache, const Derived& d, const FieldPoint& pt)
{
    const Panel panel = panel_of(key);
    const NodeFactors* f = cache.at(key, d, pt);
    const int rule = coarse_rule_of(window, panel, f, pt);
    switch (rule) {
    case 0: return gauss_sum(panel, three_nodes, cache.coarse_at(key, rule, d, pt), d, pt);
    case 1: return gauss_sum(panel, four_nodes, cache.coarse_at(key, rule, d, pt), d, pt);
    case 2: return gauss_sum(panel, six_nodes, cache.coarse_at(key, rule, d, pt), d, pt);
    default: return panel_sum(panel, f, d, pt);
    }
}

// The first window's part next to w = 0, [0, w_low], in w.
double low_sum(const Panel& p, const NodeFactors* f, const Derived& d, const FieldPoint& pt)
{
    const double h = 0.5 * p.to;
    double s = 0;
    for (std::size_t j = 0; j < low_nodes; ++j) s += low_rule.weight[j] * integrand(h + h * low_rule.t[j], f[j], d, pt);
    return h * s;
}

// The branch point of a plate's root κ = √(u² + b + i·m·u) nearest to
// u = 0, other than a zero of the root itself: i·γ with surface loss, -i·β
// without (β = m there, γ = 0 being the root's zero at u = 0), with
// γ = b/(c + m/2), c = √(m²/4 + b), as far::Plate has them.
double nearest_branch_point(double m, double b) { return b > 0 ? b / (std::sqrt(0.25 * m * m + b) + 0.5 * m) : m; }

// How many times the first window's panels halve towards 0. The part
// [0, w_low] is summed in w by 16 Gauss nodes. In w each root is analytic
// but at its branch points, w² = i·γ and w² = -i·β: 45° off the real axis
// at |w|² the distance above (without surface loss κ = w·√(w² + i·m): its
// zero at u = 0 is a factor w, and the 2w of the integrand cancels the 1/w
// of the joint's factor). The joint's factor 1/(κ1 + L·κ2) has no pole
// inside the ellipse below. Without loss: the ellipse passes through
// w_low·e^{±iπ/4}, so where |arg w| >= 45° it lies within |w| < w_low and
// |Im w²| < m, and elsewhere Re w² > 0; either way w² + i·m lies off the
// negative axis and √(w² + i·m) has its argument within (-45°, 90°), for
// both plates, and so has their sum with positive weights. With loss a
// sweep of m from 1e-7 to 1e3, L from 1e-3 to 2e6 and b from 1e-9 to 1e4,
// each ellipse at its largest, finds no radicand near the negative axis
// and |κ1 + L·κ2| above 0.88 of |κ1| + L·|κ2|. With w_low² at most the nearest
// branch point of either plate (the joint's factor holds both), the
// integrand is analytic inside the ellipse about [0, w_low] with foci at
// its ends and ρ = 3.2 (through w_low·e^{±iπ/4}), and 16 nodes hold the part
// to ρ^-32 = 6e-17 of the integrand's size there, unless the integrand
// grows across that ellipse. Two more conditions keep it from growing
// there: the phase ξ·w_low² at most 8 radians, and the exponent of E,
// η·(κs(w_low) − κs(0)), at most 8 in size (κs grows as w near 0, so it
// stays within a few times that on the ellipse): an e^{±8} over the part,
// which 16 nodes follow to 1e-25 of its size.
// With a plate far more diffusive than plate 1 (m small) the field lives on
// u of the order of m; a part that reached beyond it took the whole
// integrand on a node or two (2 to 8 % off 10 cm aside of a joint of
// conductivities 1e-4 and 100). Each condition holds at every smaller u
// once it holds, so the loop stops at the first level where all three do.
int first_window_levels(const Derived& d, const FieldPoint& pt)
{
    const double branch = std::min(nearest_branch_point(1.0, d.b), nearest_branch_point(d.m, d.b / d.L));
    const double b_side = d.b * pt.loss_side;
    const double root_at_zero = std::sqrt(b_side);
    int level = 0;
    // With surface loss the factors' poles are not excluded by the argument
    // above, only by a sweep: the part also stays well below the scale on
    // which the loss shapes the factors (b on plate 1, b/(L·m) on plate 2),
    // so that it never reaches further than the panels that scale allowed.
    const double loss_scale = d.b > 0 ? std::min(d.b, d.b / (d.L * d.m)) : 0;
    for (; level < level_limit; ++level) {
        const double u = level_top(level);
        if (u > branch) continue;
        if (d.b > 0 && u > 0.25 * loss_scale) continue;
        if (std::fabs(pt.xi) * u > low_phase) continue;
        const std::complex<double> root = std::sqrt(std::complex<double>(u * u + b_side, pt.m_side * u));
        if (pt.eta * std::abs(root - root_at_zero) > low_phase) continue;
        break;
    }
    return level;
}

// The size K·E·|D1 + i·D2| of the integrand in u at the panel's node
// nearest its upper end (Gauss–Legendre's first node).
double envelope_at_end(const NodeFactors* f, const Derived& d, const FieldPoint& pt)
{
    return d.K * fast_exp(-pt.eta * f[0].root_plus) * f[0].joint_size;
}

// The window's sum, and in `edge` the integrand's envelope at its end.
double window_sum(int window, NodeCache& cache, const Derived& d, const FieldPoint& pt, double& edge)
{
    if (window == 0) {
        const int levels = first_window_levels(d, pt);
        const int low = low_key_base + levels;
        double s = low_sum(panel_of(low), cache.at(low, d, pt), d, pt);
        for (int j = levels - 1; j >= 0; --j) s += panel_sum(panel_of(j), cache.at(j, d, pt), d, pt);
        edge = levels > 0 ? envelope_at_end(cache.at(0, d, pt), d, pt) : std::numeric_limits<double>::infinity();
        return s;
    }
    const int key = window_key_base + 2 * (window - 1);
    const int last = window == 1 ? key + 1 : key;
    double s = later_panel_sum(window, key, cache, d, pt);
    if (window == 1) s += panel_sum(panel_of(last), cache.at(last, d, pt), d, pt);
    edge = envelope_at_end(cache.at(last, d, pt), d, pt);
    return s;
}

// e^w·E1(w) for Re w >= 0: the exponential integral's continued fraction
// (modified Lentz) from |w| = 1 on, its power series below.
std::complex<double> scaled_exponential_integral(std::complex<double> w)
{
    using complex = std::complex<double>;
    if (std::abs(w) < 1) {
        constexpr double euler_gamma = 0.57721566490153286;
        complex sum = 0, term = 1;
        for (int k = 1; k < 60; ++k) {
            term *= -w / static_cast<double>(k);
            sum += term / static_cast<double>(k);
            if (std::abs(term) < 1e-17) break;
        }
        return std::exp(w) * (-euler_gamma - std::log(w) - sum);
    }
    const double tiny = 1e-300;
    complex b = w + 1.0, c = 1.0 / tiny, d = 1.0 / b, h = d;
    for (int i = 1; i < 10000; ++i) {
        const double an = -static_cast<double>(i) * i;
        b += 2.0;
        d = 1.0 / (an * d + b);
        c = b + an / c;
        const complex step = c * d;
        h *= step;
        if (std::abs(step - 1.0) < 1e-15) break;
    }
    return h;
}

// What the wavenumbers beyond u_end add, when the windows end before their
// tolerance (a point on the weld line, or next to it, close to the
// source, where nothing but the turning phase makes the integral converge).
// There κ_i = u + O(1) and the integrand in u falls as G(u) ≈
// G(u_end)·(u_end/u)·e^{-η(u - u_end)}, so the rest is
// Re K·G(u_end)·u_end·e^{iξ·u_end}·e^{s}E1(s), s = (η - iξ)·u_end, to a
// part in u_end of itself.
double far_wavenumbers(double u_end, const Derived& d, const FieldPoint& pt)
{
    using complex = std::complex<double>;
    const NodeFactors f = node_factors(std::sqrt(u_end), d, pt.m_side, pt.loss_side);
    const complex G = std::exp(-pt.eta * f.root_plus) * complex(f.D1, f.D2) * std::polar(1.0, pt.eta * f.root_minus);
    const complex s(pt.eta * u_end, -pt.xi * u_end);
    return d.K * (G * u_end * std::polar(1.0, pt.xi * u_end) * scaled_exponential_integral(s)).real();
}

// ---- Far from the source: the steepest-descent path
//
// Far aside (or ahead) of the source the field is a vanishing part of what
// the wavenumbers carry: 40 cm aside of a titanium plate the integrand is of
// the order of 1e4 °C and the field exactly T0, and no sum along the real
// axis cancels to that. The same integral, over the whole axis, is
//     T - T0 = (K/2) ∫ e^{-iξu} e^{-η·κs(u)} / (κ1(u) + L·κ2(u)) du,
// κi = √(u² + bi + i·mi·u) with Re κi > 0 (κs the point's side, κo the other
// plate's), and it is analytic off the imaginary axis, where each κi has its
// cuts beyond the branch points u = -i·βi (βi = mi/2 + ci) and u = i·γi
// (γi = ci - mi/2), ci = √(mi²/4 + bi). With ξ = ρ·sin α, η = ρ·cos α, the
// path
//     u(s) = -i·ms/2 + cs·sinh(s - iα),   s >= 0 (and its mirror -ū),
// makes κs = cs·cosh(s - iα) = u'(s) and the exponent -ξ·ms/2 - cs·ρ·cosh s
// real: the integrand no longer turns, it falls from the saddle at s = 0 on
// the scale 1/√(cs·ρ), and the field comes out to the last digits of its own
// size, however small. The path crosses the imaginary axis at -iσ, σ =
// ms/2 + cs·sin α; where that lies on a cut of the other plate (the heat
// reaching the point sooner through the plate that leads it faster), the
// path first runs along that cut from its branch point, on the side Re u > 0,
// where κo is imaginary: the plate ahead's share.
namespace far {

using complex = std::complex<double>;

// One plate's roots: κ² = u² + b + i·m·u = (u - i·γ)(u + i·β), with the
// branch points i·γ above and -i·β below, γ = b/(c + m/2) and β = m/2 + c,
// c = √(m²/4 + b), each without cancellation.
struct Plate {
    double m = 1, b = 0;
    double c = 0, beta = 0, gamma = 0;
    Plate(double m_, double b_)
        : m(m_), b(b_), c(std::sqrt(0.25 * m * m + b)), beta(0.5 * m + c), gamma(b / (c + 0.5 * m))
    {}
};

complex divide(complex a, complex b)
{
    const double n = b.real() * b.real() + b.imag() * b.imag();
    return complex((a.real() * b.real() + a.imag() * b.imag()) / n, (a.imag() * b.real() - a.real() * b.imag()) / n);
}

// ∫ f over [a, b] by 15-point Gauss–Kronrod panels, each halved until its
// error estimate is below tolerance times its share of the length.
template <class F> double adaptive_sum(const F& f, double a, double b, double tolerance, int depth = 16)
{
    const KronrodSum k = kronrod15(f, a, b);
    if (k.error <= tolerance || depth == 0 || !std::isfinite(k.value)) return k.value;
    const double mid = 0.5 * (a + b);
    return adaptive_sum(f, a, mid, 0.5 * tolerance, depth - 1) + adaptive_sum(f, mid, b, 0.5 * tolerance, depth - 1);
}

// The path's geometry at a point: sin α and cos α, 1 ± sin α, and ρ.
struct Direction {
    double rho, sin_a, cos_a, one_plus_sin, one_minus_sin;
    explicit Direction(const FieldPoint& pt)
    {
        rho = std::hypot(pt.xi, pt.eta);
        sin_a = pt.xi / rho;
        cos_a = pt.eta / rho;
        // 1 ± sin α = η²/(ρ·(ρ ∓ ξ)), whichever side has no cancellation.
        const double eta2 = (pt.eta / rho) * (pt.eta / rho);
        one_plus_sin = pt.xi >= 0 ? 1 + sin_a : eta2 / (1 - sin_a);
        one_minus_sin = pt.xi <= 0 ? 1 - sin_a : eta2 / (1 + sin_a);
    }
};

// -ξ·ms/2 - cs·ρ, the exponent at the saddle: the field there is of the
// order of K·e^{this}.
double saddle_exponent(const Plate& side, const Direction& a)
{
    return -a.rho * (0.5 * side.m * a.one_plus_sin + side.gamma);
}

// The field's rise at the point by the path above.
double rise(const Derived& d, const FieldPoint& pt, const Plate& side, const Plate& other)
{
    const Direction a(pt);
    // The joint's conductance κ1 + L·κ2 from the side's κs and the other's κo.
    auto joint_of = [&](complex ks, complex ko) { return pt.side == 1 ? ko + d.L * ks : ks + d.L * ko; };
    const double cs = side.c, c_rho = cs * a.rho;
    // The saddle -iσ, σ = ms/2 + cs·sin α, and its distances from the other
    // plate's branch points: σ + γo above, βo - σ below.
    const double sigma = 0.5 * side.m + cs * a.sin_a;
    const double to_upper = (other.gamma - side.gamma) + cs * a.one_plus_sin;
    const double to_lower = (other.beta - side.beta) + cs * a.one_minus_sin;
    constexpr double reach = 1e-10;   // of the integrand's size, for each part's error

    // Along the path, with e^{-ξ·ms/2 - cs·ρ} taken out: e^{-cs·ρ·(cosh s -
    // 1)}·Re κs/(κ1 + L·κ2), below 1e-19 of its top beyond s_end. With
    // E = e^s - 1, cosh s - 1 = E²/(2(1 + E)) holds its digits at small s,
    // and u is taken from the branch points so that κo does too.
    const double scale = std::exp(saddle_exponent(side, a));
    const double s_end = std::acosh(1.0 + 44.0 / c_rho);
    auto along = [&](double s) {
        const double E = std::expm1(s);
        const double cosh_less_1 = E * E / (2 * (1 + E));
        const double sinh_s = 0.5 * E * (2 + E) / (1 + E), cosh_s = 1 + cosh_less_1;
        const complex ks(cs * cosh_s * a.cos_a, -cs * sinh_s * a.sin_a);   // cs·cosh(s - iα)
        const double re_u = cs * sinh_s * a.cos_a, bend = cs * cosh_less_1 * a.sin_a;
        const complex from_upper(re_u, -(to_upper + bend)), from_lower(re_u, to_lower - bend);
        return std::exp(-c_rho * cosh_less_1) *
            divide(ks, joint_of(ks, principal_root(from_upper * from_lower))).real();
    };
    // The integrand falls from s = 0 on the scale 1/√(cs·ρ).
    const double width = std::min(s_end, 1.0 / std::sqrt(c_rho));
    const double size = 1.0 / std::max(1.0, d.L);   // |κs/(κ1 + L·κ2)| at most about this
    const double tolerance = reach * size * width;
    // Beyond it the Gaussian tail is cut where it falls by e^-3 and e^-12
    // (s = 2.5 and 5 widths), so no panel spans the whole fall.
    double along_sum = 0, from = 0;
    for (const double to : {width, 2.5 * width, 5 * width, s_end}) {
        if (to <= from) continue;
        along_sum += adaptive_sum(along, from, std::min(to, s_end), tolerance);
        from = std::min(to, s_end);
    }
    double sum = scale * along_sum;

    // Along the other plate's cut, u = -iσ' from its branch point to -iσ:
    // du = -i·dσ', κs real, κo = ∓i·√((σ' - βo)(σ' + γo)) on the side
    // Re u > 0 (- below, + above), σ' = branch + (σ - branch)·τ² so that the
    // root at the branch point is smooth in τ.
    const bool below = to_lower < 0, above = to_upper < 0;
    if (below || above) {
        const double span = below ? -to_lower : to_upper;   // σ - branch
        const double branch = sigma - span;
        auto on_cut = [&](double t) {
            const double along_cut = span * t * t, s = branch + along_cut;
            const double ks = std::sqrt(std::max(0.0, (s + side.gamma) * (side.beta - s)));
            const double ko =
                std::sqrt(std::max(0.0, below ? along_cut * (s + other.gamma) : along_cut * (s - other.beta)));
            const complex joint = joint_of(complex(ks, 0), complex(0, below ? -ko : ko));
            return std::exp(-pt.xi * s - pt.eta * ks) * divide(complex(0, -2.0 * span * t), joint).real();
        };
        const double ks_branch = std::sqrt(std::max(0.0, (branch + side.gamma) * (side.beta - branch)));
        const double at_branch = std::exp(-pt.xi * branch - pt.eta * ks_branch);
        sum += adaptive_sum(on_cut, 0, 1, reach * std::max(at_branch, scale) * std::fabs(span) * size / cs);
    }
    return d.K * sum;
}

}   // namespace far

}   // namespace

Ppr5State::Ppr5State() : derived(derive(parameters)) {}

void Ppr5NodeCache::keep_for(const Ppr5Derived& d)
{
    if (d.m == m_ && d.L == L_ && d.b == b_) return;
    m_ = d.m;
    L_ = d.L;
    b_ = d.b;
    for (auto& p : panels_) p.clear();
    for (auto& p : coarse_panels_) p.clear();
}

const Ppr5NodeFactors* Ppr5NodeCache::at(int key, const Ppr5Derived& d, const Ppr5FieldPoint& pt)
{
    if (panels_.empty()) panels_.resize(2 * key_limit);
    std::vector<Ppr5NodeFactors>& f = panels_[static_cast<std::size_t>(pt.side * key_limit + key)];
    if (f.empty()) {
        const Panel p = panel_of(key);
        const double c = 0.5 * (p.from + p.to), h = 0.5 * (p.to - p.from);
        if (p.in_w) {
            for (double t : low_rule.t) f.push_back(node_factors(c + h * t, d, pt.m_side, pt.loss_side));
        } else {
            for (double t : panel_rule.t) f.push_back(node_factors(std::sqrt(c + h * t), d, pt.m_side, pt.loss_side));
        }
    }
    return f.data();
}

const Ppr5NodeFactors* Ppr5NodeCache::coarse_at(int key, int rule, const Ppr5Derived& d, const Ppr5FieldPoint& pt)
{
    if (coarse_panels_.empty()) coarse_panels_.resize(2 * std::size(coarse_rules) * key_limit);
    std::vector<Ppr5NodeFactors>& f = coarse_panels_[static_cast<std::size_t>((2 * rule + pt.side) * key_limit + key)];
    if (f.empty()) {
        const Panel p = panel_of(key);
        const double c = 0.5 * (p.from + p.to), h = 0.5 * (p.to - p.from);
        for (const double t : coarse_nodes(rule))
            f.push_back(node_factors(std::sqrt(c + h * t), d, pt.m_side, pt.loss_side));
    }
    return f.data();
}

void ppr5_set_data(const Ppr5Data& data)
{
    Ppr5Parameters& p = ppr5.parameters;
    p.lambda1 = data.conductivity_1;
    p.lambda2 = data.conductivity_2;
    p.c1 = data.specific_heat_1;
    p.c2 = data.specific_heat_2;
    p.rho1 = data.density_1;
    p.rho2 = data.density_2;
    p.T0 = data.initial_temperature;
    p.v = data.speed;
    p.delta1 = std::fabs(data.thickness_1);
    p.delta2 = std::fabs(data.thickness_2);
    p.alpha = data.heat_transfer;
    p.q = data.power;
}

void ppr5_prepare() { ppr5.derived = derive(ppr5.parameters); }

double ppr5_integrand(double w)
{
    if (w == 0) return ppr5.derived.at_zero;
    return integrand(w, node_factors(w, ppr5.derived, ppr5.point.m_side, ppr5.point.loss_side), ppr5.derived,
                     ppr5.point);
}

double ppr5_temperature(double x, double y, double /*z*/)
{
    const Ppr5Parameters& p = ppr5.parameters;
    const Derived& d = ppr5.derived;
    // The field is finite on the weld line ahead of and behind the source
    // and is computed there (on the line both plates' factors agree). At the
    // source itself it is infinite: a point within 1e-5 cm of it is taken
    // that far from it across the joint, on its own side.
    constexpr double source_floor = 1e-5;   // cm
    if (x * x + y * y < source_floor * source_floor)
        y = std::copysign(std::sqrt(source_floor * source_floor - x * x), y);
    FieldPoint& pt = ppr5.point;
    pt.side = y > 0 ? 1 : 0;
    pt.m_side = y > 0 ? d.m : 1.0;
    pt.loss_side = y > 0 ? 1.0 / d.L : 1.0;
    pt.xi = x * p.v / d.a1;
    pt.eta = std::fabs(y) * p.v / d.a1;

    // Where the field is below e^-2 of the scale K of the wavenumbers (ahead
    // of the source, aside of it, far behind with surface loss), the sum
    // along the real axis is a cancellation; the steepest-descent path
    // gives it to its own last digits. On the weld line (η = 0) the path
    // lies on the cuts, and the field there is the wavenumber sum's.
    if (pt.eta > 0) {
        const far::Plate plate1(1.0, d.b), plate2(d.m, d.b / d.L);
        const far::Plate& side = pt.side == 1 ? plate2 : plate1;
        if (far::saddle_exponent(side, far::Direction(pt)) < -2)
            return p.T0 + far::rise(d, pt, side, pt.side == 1 ? plate1 : plate2);
    }
    NodeCache& cache = ppr5.node_cache;
    cache.keep_for(d);
    // The windows stop when what the rest can add is below 1e-4 of the sum:
    // not when one window adds little, which an integrand that changes sign
    // within the window does wherever the point lies ahead of the source
    // (there the rule of 1 % per window once left 13 % of the rise out).
    // Beyond u, the integrand's envelope g falls with u (E and 1/|κ1 + L·κ2|
    // both fall), so the rest is at most g(u)/η (E falls at least as e^{-η·u})
    // and, the phase ξ·u turning under it, at most 2·g(u)/|ξ|.
    const double reach = std::min(2.0 / std::fabs(pt.xi), 1.0 / pt.eta);
    // Where the roots have come near their asymptotes (u beyond 100 times
    // the largest of 1, b, b/L and m²), the closed form of the rest holds it
    // to a hundredth of itself: the windows may end once the rest is below
    // 1e-2 of the sum, and the closed form adds it. This is what makes the
    // weld line cheap, where the rest falls only as 1/(ξ·u).
    const double asymptotic_from = 100.0 * std::max({1.0, d.b, d.b / d.L, d.m * d.m});
    double sum = 0;
    for (int window = 0; window < window_limit; ++window) {
        double edge = 0;
        sum += window_sum(window, cache, d, pt, edge);
        const double rest = edge * reach;
        if (rest <= window_tolerance * std::fabs(sum)) return p.T0 + sum;
        const double u_end = 0.25 * (window + 1) * (window + 1);
        if (u_end >= asymptotic_from && rest <= 1e-2 * std::fabs(sum))
            return p.T0 + sum + far_wavenumbers(u_end, d, pt);
    }
    const double u_end = 0.25 * window_limit * window_limit;
    return p.T0 + sum + far_wavenumbers(u_end, d, pt);
}

// A bound above the rise over a stretch of the weld from its ends. The two
// plates meet on the joint y = 0, plate i of diffusivity
// a_i losing b_i through its faces. In the units a1/v (ξ = x·v/a1,
// η = |y|·v/a1) the rise in plate 1 is
//     (K/2) ∫ e^(-iξu) e^(-η·κ1)/(κ1 + L·κ2) du,
// κi = √(u² + bi + i·mi·u), Re κi > 0, m1 = 1, m2 = m = a1/a2, b1 = b,
// b2 = b/L (in plate 2, η·κ2 in place of η·κ1). It is a sum with weights
// that are not negative of one kernel with a drift:
// - 1/(κ1 + L·κ2) = ∫ e^(-t·κ1 - L·t·κ2) dt over t > 0 (Re κi > 0);
// - e^(-h·κ) = ∫ ψh(τ)·e^(-τ·κ²) dτ over τ > 0, ψh(τ) =
//   h·τ^(-3/2)·e^(-h²/4τ)/(2√π) > 0, and e^(-τ·κi²) is, along ξ, the
//   Gaussian of variance 2τ whose centre drifts mi·τ behind the source,
//   times e^(-bi·τ);
// - a Gaussian of variance 2τ1 spread by one of 2τ2 is one of 2s,
//   s = τ1 + τ2, centred at -θ·s, θ = (τ1 + m·τ2)/s between
//   θmin = min(1, m) and θmax = max(1, m). With τ1 = α·s, τ2 = (1 - α)·s,
//   e^(-(ξ + θs)²/4s) = e^(-θξ/2)·e^(-ξ²/4s - θ²s/4), and the weights
//   ψ(η + t)(τ1)·ψ(L·t)(τ2) carry e^(-Q/4s), Q = (η + t)²/α + L²t²/(1 - α)
//   (in plate 2, t²/α + (η + L·t)²/(1 - α)): Q >= η² either way.
// So the rise is a sum over α, t with weights that are not negative of
//     e^(-θξ/2)·k(√(ξ² + Q)),  k(R) = ∫ s^(-5/2)·e^(-R²/4s - c²s) ds
//                                    = 4√π·e^(-cR)·(1 + cR)/R³,
// c² = θ²/4 + α·b1 + (1 - α)·b2, so c >= θ/2 >= θmin/2 = c0. On the joint
// (η = 0) the same holds as the limit of η -> 0.
//
// Every part falls ahead of the source (e^(-θξ/2) falls, R grows): the rise
// is at most ra. Behind it (xb <= 0), going back from xb each part grows by
// at most e^(θmax(xb - x)/2) (k falls with R, and R >= Rb). Going forward
// from xa it grows by e^(-θΔ/2)·e^(c(Ra - R))·(1 + cR)/(1 + cRa)·(Ra/R)³,
// Δ = x - xa >= Ra - R, which is at most
//     e^(γΔ)·(1 + c0·R)/(1 + c0·Ra)·(Ra/R)³,  R = √(x² + y²),
// since c - θ/2 = B/(c + θ/2), B = α·b1 + (1 - α)·b2, is at most
// γ = min(bmax/(√(θmin²/4 + bmax) + θmin/2), max(b1, b2/m)),
// bmax = max(b1, b2): the first as B <= bmax and θ >= θmin, the second as
// c + θ/2 >= θ and B/θ, a ratio of two means with the same weights, lies
// between b1/1 and b2/m; (1 + cR)/(1 + cRa) falls as c grows; and the factor
// of R and Ra, with f(R) = (3 + 2c0R)/(2R²(1 + c0R)) falling in R, falls
// as Q grows (its derivative in Q is f(Ra) - f(R) < 0), so it is largest at
// Q = η². That growth rises with x behind the source (crossing_bound).
//
// Near a top both ends are nearly as hot as the top and those growths are
// of the first order in the stretch's length; the parts' curvature is of
// the second. Along x, with R' = x/R and R'' = p²/R³ (p² = Q),
//     -(ln part)'' = c²x²/(R²(1 + cR)²) + c²p²/(R²(1 + cR)) + 3(p² - x²)/R⁴
// (the drift's term is linear in x). The first two grow with c, up to
// cmax = θmax/2 + γ; with S = R² = x² + P, P = p² >= y²:
// - the first is at most c²/(1 + cR)², which falls with R >= √(x² + y²);
// - the second is at most c²/(1 + cR), and at most c·(S - x²)/S^(3/2),
//   whose top over S >= x² + y² is 2/(3√3·|x|) (at S = 3x²), or its value
//   at S = x² + y² where y² > 2x²;
// - the third is at most 3/(8x²) (its top at P = 3x²), or its value at
//   P = y² where y² > 3x².
// All fall as |x| grows. So over [xa, xb] behind the source every part's
// logarithm bends down by at most their sum κ at xb, and lies below the
// chord of its ends' logarithms plus κ(x - xa)(xb - x)/2. With
// w = (x - xa)/(xb - xa), Hölder's inequality sums the parts:
//     rise(x) <= ra^(1 - w)·rb^w·e^(κ·Δ²·w(1 - w)/2).
// The bound is the smaller of the two.
double ppr5_rise_bound_on_stretch(const RiseStretch& st)
{
    constexpr double unbounded = std::numeric_limits<double>::infinity();
    if (!(st.xa < st.xb) || !(st.ra >= 0) || !(st.rb >= 0) || (st.xa < 0 && st.xb > 0)) return unbounded;
    if (st.xa >= 0) return st.ra;
    if (!(st.ra > 0)) return 0.0;
    const Ppr5Derived& d = ppr5.derived;
    const double scale = ppr5.parameters.v / d.a1;   // 1/cm
    if (!(scale > 0) || !(d.m > 0) || !(d.L > 0) || !(d.b >= 0)) return unbounded;
    const double theta_min = std::min(1.0, d.m), theta_max = std::max(1.0, d.m);
    const double b1 = d.b, b2 = d.b / d.L, b_max = std::max(b1, b2);
    const double gamma = scale *
        std::min(b_max / (std::sqrt(0.25 * theta_min * theta_min + b_max) + 0.5 * theta_min), std::max(b1, b2 / d.m));
    const double c0 = 0.5 * theta_min * scale;
    const double far = std::hypot(st.xa, st.y);
    auto grow = [&](double x) {
        const double R = std::hypot(x, st.y), ratio = far / R;
        return std::exp(gamma * (x - st.xa)) * ratio * ratio * ratio * (1 + c0 * R) / (1 + c0 * far);
    };
    const double crossing = crossing_bound(st.xa, st.ra, st.xb, st.rb, 0.5 * theta_max * scale, grow);
    if (!(st.rb > 0)) return crossing;
    const double c_max = 0.5 * theta_max * scale + gamma;
    const double x2 = st.xb * st.xb, y2 = st.y * st.y;
    const double S = x2 + y2, cR = 1 + c_max * std::sqrt(S);
    const double across = y2 > 2 * x2 ? y2 / (S * std::sqrt(S)) : 2 / (3 * std::sqrt(3 * x2));
    const double spread = y2 > 3 * x2 ? 3 * (y2 - x2) / (S * S) : 0.375 / x2;
    const double kappa = c_max * c_max / (cR * cR) + std::min(c_max * c_max / cR, c_max * across) + spread;
    return std::min(crossing, curvature_bound(st.ra, st.rb, st.xb - st.xa, kappa));
}

double ppr5_velocity() { return ppr5.parameters.v; }
double ppr5_power() { return ppr5.parameters.q; }
double ppr5_thickness() { return ppr5.parameters.delta1; }
double ppr5_initial_temperature() { return ppr5.parameters.T0; }

void ppr5_set_regime(double v, double q, double T0, double thickness)
{
    ppr5.parameters.v = v;
    ppr5.parameters.q = q;
    ppr5.parameters.T0 = T0;
    ppr5.parameters.delta1 = thickness;
}

// Plate 2 lies on y > 0, as in the temperature field and the windows' labels.
void ppr5_depth_range(double y, double& zmin, double& zmax)
{
    zmin = 0;
    zmax = y > 0 ? ppr5.parameters.delta2 : ppr5.parameters.delta1;
}

void ppr5_width_range(int& one_body, double& ymin, double& ymax)
{
    one_body = 0;
    ymin = -100;
    ymax = 100;
}
