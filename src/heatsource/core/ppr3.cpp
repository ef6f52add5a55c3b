// Scheme 3: welding of a plate built of layers, treated as an equivalent
// homogeneous plate whose thickness direction is stretched. The field is a
// series over the eigenfunctions of the thickness direction; near the source
// it is summed as the half-space and what the lower face adds.
#include <algorithm>
#include <cmath>
#include <limits>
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
thread_local Ppr3State& ppr3 = scheme_state.ppr3;

// The roots' Newton steps converge in a handful; the cap only keeps input
// that has no root (NaN, a negative Biot number) from hanging the program.
const int newton_step_limit = 200;
// Far from the source the series of K0 ends within a dozen terms, or, behind
// a fast source (u0 far above the modes' decay), within some
// D·√(60·u0/r)/π of them; the cap only stops one whose terms are not numbers.
const int series_term_limit = 10000000;
// The nearest distance from the source point the field is evaluated at:
// 1e-5 cm, or 1e-3 of the stretched thickness δ·f on a thinner foil. At the
// source itself the field is infinite; a point nearer it than this is taken
// at this distance behind the source on the weld line, where the source's
// field is hottest at that distance (there x + R = 0: no loss to the
// speed). So the field is one value within the floor and, beyond it, at
// most that value: a search for the top along the weld line through the
// source ends on this small plateau, where without it the search would
// chase the infinite field down to distances the coordinates cannot hold.
// A tenth of a micrometre lies far below any distance a window resolves;
// beyond it the near-field form gives the field at the point's own place,
// on the line below the source too.
double source_floor(const Ppr3Parameters& p, const Ppr3Derived& d) { return std::min(1e-5, 1e-3 * p.delta * d.f); }

using Derived = Ppr3Derived;
using Term = Ppr3Term;
using SeriesTerms = Ppr3SeriesTerms;

Derived derive(const Ppr3Parameters& p)
{
    Derived d;
    d.f = std::sqrt((p.lambda / p.delta_c) * p.R_T + 1.0);
    d.Bi = (p.alpha * p.delta / p.lambda) * d.f * d.f;
    d.mu1 = ppr3_eigenvalue(d.Bi, 1.0);
    d.a = p.lambda / (p.c * p.rho);
    d.Q = p.q / (d.pi * p.lambda * p.delta);
    d.u0 = (p.v / d.a) * 0.5;
    d.u0_squared = d.u0 * d.u0;
    double m = d.mu1 / p.delta / d.f;
    d.s1 = std::sqrt(m * m + d.u0_squared);
    return d;
}

// The field is e^-u·Σ c_n·cos(μ_n·z/δ)·K0(σ_n·r) over the thickness modes.
// Each K0 is ½∫ e^(-σ_n²·t - r²/4t) dt/t, so the sum is one time integral of
// the in-plane kernel e^(-u0²·t - r²/4t)/2t times the depth factor
// Θ(Z, t) = Σ c_n·cos(k_n·Z)·e^(-k_n²·t) of the stretched plate (Z = z·f,
// D = δ·f, k_n = μ_n/D), the spread of a heat pulse through the thickness.
// At short times Θ is the half-space's D·g(Z) (g the Gaussian of the top
// face and its mirror) plus the images of the lower face; at long times a
// few modes. Far from the source (r beyond D) the series of K0 itself needs
// a dozen terms; nearer, it needs some 11·D/r of them (behind a fast
// source more), and where that is more than the near-field form costs, the
// field is taken as the half-space's closed form plus the time integral of
// what the lower face adds, Θ - D·g, which is smooth and lives on times of
// order D²: on thick plates near the source, and on the line below it,
// where the series has no end. Both are exact to far below 1e-6 of the rise.
//
// The series ends where its factors e^-u·K0(σ_n·r) have fallen below 1e-15
// of the first, (σ_n - σ_1)·r ≈ 35; the near-field form costs what some 200
// of its terms do.
const double series_stop_exponent = 35;
const double series_terms_worth_the_near_field = 200;
// Below D²/150 the lower face adds less than e^-37 of the half-space's Θ;
// from 4·D² on only the first mode remains (the second decays as e^-4π²).
const double face_onset = 1.0 / 150.0;
const double one_mode_time = 4.0;
// The images of the lower face give Θ below 0.075·D² (the next images lie
// 3·D away and add e^-30 of it); the modes from there on (some eight of
// them, until e^(-k²·t) < 1e-16). Both agree there to 1e-13 of Θ.
const double image_time = 0.075;
const double images_negligible = 1e-14;
const double mode_floor = 1e-16;
// The integrand's exponentials (some 500 per field value) are taken by
// fast_exp, which agrees with the library's to a unit or two in the last
// place at a fraction of its cost.
// The time integral of the lower face's share, in ln t, in panels of the
// 15-point Gauss-Kronrod rule no wider than this (narrower where the
// integrand peaks sharply).
const double panel_width = 1.4;
const double pi_ = 3.14159265358979323846;

// e^(x²)·erfc(x) without overflow: directly where e^(x²) is finite and
// erfc has not lost its digits, by the asymptotic series beyond.
double erfcx(double x)
{
    if (x < 25) return std::exp(x * x) * std::erfc(x);
    const double v = 1.0 / (2.0 * x * x);
    double term = 1, sum = 1;
    for (int k = 1; k <= 8; ++k) {
        term *= -(2.0 * k - 1.0) * v;
        sum += term;
    }
    return sum / (x * std::sqrt(pi_));
}

// e^y·E_n(y), the scaled exponential integral of order n ≥ 1, y > 0: the
// power series up to 1, the continued fraction beyond.
double expint_scaled(int n, double y)
{
    const double euler = 0.57721566490153286061;
    if (y > 1) {
        double b = y + n, c = 1e300, dd = 1.0 / b, h = dd;
        for (int i = 1; i < 1000; ++i) {
            const double an = -static_cast<double>(i) * (n - 1 + i);
            b += 2.0;
            dd = 1.0 / (an * dd + b);
            c = b + an / c;
            const double del = c * dd;
            h *= del;
            if (std::fabs(del - 1.0) < 1e-16) break;
        }
        return h;
    }
    double sum = n - 1 != 0 ? 1.0 / (n - 1) : -std::log(y) - euler;
    double fact = 1;
    for (int i = 1; i < 1000; ++i) {
        fact *= -y / i;
        double del;
        if (i != n - 1) {
            del = -fact / (i - n + 1);
        } else {
            double psi = -euler;
            for (int ii = 1; ii <= n - 1; ++ii) psi += 1.0 / ii;
            del = fact * (-std::log(y) + psi);
        }
        sum += del;
        if (std::fabs(del) < std::fabs(sum) * 1e-17) break;
    }
    return std::exp(y) * sum;
}

// What the plate's lower face reflects of a pulse at the distance w from
// the pulse's image in it (Robin's image: a mirror pulse and a trail of
// images beyond it of strength -2h·e^(-h·l)), h = Bi/D, t the time.
//
// The trail is h·e^(-w²/4t)·erfcx(y), y = w/(2√t) + h·√t; where erfcx is
// taken directly, e^(-w²/4t)·e^(y²) is one exponential, e^(w·h + h²·t)
// (y² - w²/4t = w·h + h²·t, below 625 there, so it cannot overflow).
//
// For h >= 0 the image lies between -g and g: erfcx(y) <= 1/(√π·y) and
// y >= h·√t, so the trail is at most e^(-w²/4t)/√(π·t) = 2·g.
double lower_face_image(double w, double h, double t)
{
    const double spread = fast_exp(-w * w / (4.0 * t));
    const double g = spread / std::sqrt(4.0 * pi_ * t);
    if (h == 0) return g;
    const double s = std::sqrt(t);
    const double y = w / (2.0 * s) + h * s;
    if (y < 25) return g - h * fast_exp(w * h + h * h * t) * std::erfc(y);
    return g - h * spread * erfcx(y);
}

// A bound of what the lower face's images add to the sum over every time:
// each image lies between -g and g (above), and the kernel times D·g of the
// distance w integrates over all t to the point source's 0.5·D·
// e^(-u0·(x + ρ))/ρ at the distance ρ = √(r² + w²) from the point.
double images_bound(double D, double u0, double x, double r, double Z)
{
    double bound = 0;
    for (const double w : {2 * D - Z, 2 * D + Z}) {
        const double rho = std::sqrt(r * r + w * w);
        bound += 0.5 * D * std::exp(-u0 * (x + rho)) / rho;
    }
    return bound;
}

// Θ(Z, t) - D·g(Z, t): what the lower face adds to the depth factor.
struct FaceShare {
    double D = 0, h = 0, Z = 0;
    SeriesTerms* terms = nullptr;
    double c1 = 0, k1 = 0;
    double cosines[64] = {};
    int mode_count = 0;

    double operator()(double t) const { return t < image_time * D * D ? by_images(t) : by_modes(t); }
    double by_images(double t) const
    {
        return D * (lower_face_image(2 * D - Z, h, t) + lower_face_image(2 * D + Z, h, t));
    }
    double by_modes(double t) const
    {
        double theta = c1 * std::cos(k1 * Z) * fast_exp(-k1 * k1 * t);
        for (int n = 0; n < mode_count; ++n) {
            const Term& m = terms->at(n);
            const double k = m.mu / D;
            const double decay = fast_exp(-k * k * t);
            theta += cosines[n] * m.ck * decay;
            if (decay < mode_floor) break;
        }
        return theta - D * fast_exp(-Z * Z / (4.0 * t)) / std::sqrt(4.0 * pi_ * t);
    }
};

FaceShare face_share(const Derived& d, SeriesTerms& terms, double D, double Z)
{
    FaceShare share;
    share.D = D;
    share.h = d.Bi / D;
    share.Z = Z;
    share.terms = &terms;
    share.c1 = d.mu1 == 0 ? 0.5 : d.mu1 / (0.5 * std::sin(2.0 * d.mu1) + d.mu1);
    share.k1 = d.mu1 / D;
    // The modes that count from the image time on.
    for (int n = 0; n < 64; ++n) {
        const Term& m = terms.at(n);
        share.cosines[n] = std::cos(m.mu / D * Z);
        share.mode_count = n + 1;
        if (std::exp(-(m.mu * m.mu) * image_time) < mode_floor) break;
    }
    return share;
}

// The sum near the source: the half-space, the lower face's share over
// [D²/150, 4·D²] and, beyond 4·D², the first mode less the half-space's
// rest, both in closed form.
double near_field(const Ppr3Parameters& p, const Derived& d, SeriesTerms& terms, double x, double r, double z)
{
    const double D = p.delta * d.f;
    const double Z = z * d.f;
    const double u0 = d.u0;
    const double R = std::sqrt(r * r + Z * Z);
    double S = 0.5 * D * std::exp(-u0 * (x + R)) / R;

    // Every term below carries e^(-u0·x - u0²·t - r²/4t), at most
    // e^(u0·r - u0²·t): past e^-745 they vanish.
    const double t0 = face_onset * D * D, tm = one_mode_time * D * D;
    if (u0 * r - u0 * u0 * t0 < -745) return S;

    const FaceShare share = face_share(d, terms, D, Z);
    const auto integrand = [&](double s) {
        const double t = fast_exp(s);
        const double kernel = fast_exp(-u0 * x - u0 * u0 * t - r * r / (4.0 * t));
        return kernel == 0 ? 0.0 : 0.5 * kernel * share(t);
    };
    // A panel from the time t on adds at most its width times
    // e^(-u0·x - u0²·t)·(D/√(πt) + 1) (the kernel's bound times the
    // share's): the panels end where that is below 1e-17 of the sum.
    // The kernel and the farthest image peak in ln t over a width of about
    // 1/√(u0·w), w the distance to that image: the panels span 3 of it at most.
    const double w = std::sqrt(r * r + (2 * D + Z) * (2 * D + Z));
    const double width = std::min(panel_width, 3.0 / std::sqrt(u0 * w));
    const double s_bounds[] = {std::log(t0), std::log(image_time * D * D), std::log(tm)};
    // The images' times are left out where all the images could add is
    // below 1e-14 of the half-space's term: less than the images' own
    // truncation (e^-30 of the spread at the image time) and the rounding
    // of the 100 to 250 rule values the sum adds (up to 2.7e-14 of it). So
    // on a thick plate near the source, where the lower face lies tens of
    // decay lengths 1/u0 away, the sum is the half-space's and the modes'.
    const bool images_count = !(share.h >= 0) || images_bound(D, u0, x, r, Z) > images_negligible * S;
    for (int part = images_count ? 0 : 1; part < 2; ++part) {
        const double a = s_bounds[part], b = s_bounds[part + 1];
        const int panels = static_cast<int>(std::ceil((b - a) / width));
        for (int i = 0; i < panels; ++i) {
            const double from = a + (b - a) * i / panels, to = a + (b - a) * (i + 1) / panels;
            const double t = std::exp(from);
            if ((to - from) * std::exp(-u0 * x - u0 * u0 * t) * (D / std::sqrt(pi_ * t) + 1) < 1e-17 * S) return S;
            S += kronrod15(integrand, from, to).value;
        }
    }

    // Beyond 4·D²: the first mode, ½·Σ_j (-r²/4tm)^j/j!·E_{j+1}(σ1²·tm) ...
    const double y = d.s1 * d.s1 * tm;
    const double rest_exponent = -u0 * x - y;
    if (rest_exponent > -745) {
        const double ratio = -r * r / (4.0 * tm);
        double power = 1, tail = 0;
        for (int j = 0; j < 30; ++j) {
            const double term = power * expint_scaled(j + 1, y);
            tail += term;
            if (std::fabs(term) < 1e-17 * std::fabs(tail)) break;
            power *= ratio / (j + 1);
        }
        S += share.c1 * std::cos(share.k1 * Z) * 0.5 * std::exp(rest_exponent) * tail;
    }
    // ... less the half-space's share of times beyond 4·D².
    const double st = std::sqrt(tm);
    const double y1 = u0 * st - R / (2.0 * st), y2 = u0 * st + R / (2.0 * st);
    S -= D / (4.0 * R) *
        (std::exp(-u0 * (x + R)) * std::erfc(y1) - std::exp(-u0 * x - u0 * u0 * tm - R * R / (4.0 * tm)) * erfcx(y2));
    return S;
}

// The sum far from the source: the series of K0 until a term is below
// 1e-15 of the terms' magnitudes (the terms fall ever faster along it, by
// e^(-π·r/D) or more from term to term once the modes' decay passes u0).
double far_field(const Ppr3Parameters& p, const Derived& d, SeriesTerms& terms, double x, double r, double z)
{
    const double u = d.u0 * x;
    const double c1 = d.mu1 == 0 ? 0.5 : d.mu1 / (0.5 * std::sin(2.0 * d.mu1) + d.mu1);
    // e^-u is every term's, near the source where K0 is taken from its
    // small-argument series; beyond, it joins K0's own exponent, which
    // keeps both from overflowing and underflowing apart.
    const double common = std::exp(-u);
    const auto factor = [&](double sigma) {
        const double w = sigma * r;
        return w <= 2.0 ? common * bessel_k0(w) : std::exp(-u - w) * bessel_k0_scaled(w);
    };
    const double depth = z / p.delta;
    double G = factor(d.s1);
    double S = std::cos(d.mu1 * depth) * c1 * G;
    double magnitude = std::fabs(S);
    for (int term = 0; term < series_term_limit; ++term) {
        const Term& t = terms.at(term);
        G = factor(t.sigma);
        if (!(std::fabs(t.ck * G) > 1e-15 * magnitude)) break;
        S += terms.cosine(term, depth) * t.ck * G;
        magnitude += std::fabs(t.ck * G);
    }
    return S;
}

// Whether the series of K0 ends within the terms the near-field form costs,
// at the distance r from the source line (a distance that is not a number,
// or 0, has no end to its series).
bool series_is_short(const Derived& d, double D, double r)
{
    const double sigma = d.s1 + series_stop_exponent / r;
    const double k = std::sqrt(sigma * sigma - d.u0_squared);
    return k * D / pi_ <= series_terms_worth_the_near_field;
}

// Where the field is computed: x along the weld, r the distance from the
// source line, z the depth: the point's own, unless it lies within the
// floor of the source point.
struct Place {
    double x = 0, r = 0, z = 0;
};
// Whether the point lies within the floor of the source point. Along a
// line through (y, z) the test grows with |x| (each of its operations
// rounds monotonically), so the places within the floor are one stretch
// about x = 0.
bool within_floor(const Ppr3Parameters& p, const Derived& d, double x, double y, double z)
{
    const double r = std::sqrt(x * x + y * y);
    const double floor = source_floor(p, d), Z = z * d.f;
    return !(r * r + Z * Z >= floor * floor || std::isnan(r + Z));
}
Place place_of(const Ppr3Parameters& p, const Derived& d, double x, double y, double z)
{
    if (!within_floor(p, d, x, y, z)) return {x, std::sqrt(x * x + y * y), std::fabs(z)};
    const double floor = source_floor(p, d);
    return {-floor, floor, 0};
}

// The rise over a stretch of the weld, from the rises at its ends. The
// field along the line through (y, z) is
//   T - T0 = Q·e^(-u0·x)·F(s),  s = (x² + y²)/4,
//   F(s) = ∫ W(t)·e^(-s/t) dt over t > 0,  W(t) = Θ(Z, t)·e^(-u0²·t)/(2t),
// the time integral of the series above (each K0(σ_n·r) is
// ½∫ e^(-σ_n²·t - r²/4t) dt/t). W is not negative: Θ is D/2 times the
// temperature at the depth Z a time t after a pulse of heat on the face
// Z = 0 of a slab insulated there and losing heat through Z = D in
// proportion to its temperature (the modes cos(μ·Z/D) with μ·tan μ = Bi,
// Bi >= 0, and weights 1/(2·∫cos²)), and a slab that starts nowhere below
// zero and loses heat only in proportion to its temperature stays nowhere
// below zero.
//
// So F is a sum of decaying exponentials in s with weights that are not
// negative, and ln F is convex in s (Hölder: F at θ·s1 + (1 - θ)·s2 is at
// most F(s1)^θ·F(s2)^(1 - θ)). On a stretch [xa, xb] that does not cross
// x = 0, s(x) runs monotonically from s(xa) to s(xb), so
// s(x) = λ·s(xa) + (1 - λ)·s(xb) with λ(x) = (x² - xb²)/(xa² - xb²) in
// [0, 1], and ln F(s(x)) lies below the chord:
//   ln(T - T0)(x) <= ln rb - u0·(x - xb) + λ(x)·(ln(ra/rb) + u0·(xa - xb)),
// ra and rb bounds of the rise at the ends (Q > 0; for Q <= 0 no rise is
// above 0). The right side is a quadratic in x, whose highest value over
// the stretch is taken in closed form. It holds for every y, z, loss and
// speed; the chord of a smooth convex function, it lies above the field by
// the square of the stretch's length, by some u0·Δx²/(8|x|) in the
// exponent where the field is a point source's: a stretch near a top is
// within the search's margin after a few halvings unless u0 is large
// (rise_bound_beyond_floor). A rise of 0 at an end makes F zero, and the
// field with it, everywhere.
double chord_rise_bound(double xa, double ra, double xb, double rb, double u0)
{
    if (!(ra > 0) || !(rb > 0)) return 0.0;
    if (!(xa < xb)) return std::max(ra, rb);   // a stretch of one place
    const double log_ra = std::log(ra), log_rb = std::log(rb);
    const double kappa = (log_ra - log_rb + u0 * (xa - xb)) / (xa - xb) / (xa + xb);
    if (!std::isfinite(kappa) || !std::isfinite(log_ra) || !std::isfinite(log_rb))
        return std::numeric_limits<double>::infinity();
    // The exponent over ln rb: 0 at xb, ln(ra/rb) at xa, and, where the
    // quadratic opens downward, its top at u0/(2κ) if that lies between.
    const auto exponent = [&](double x) { return (x - xb) * (kappa * (x + xb) - u0); };
    double highest = std::max(0.0, log_ra - log_rb);
    if (kappa < 0) highest = std::max(highest, exponent(std::clamp(u0 / (2.0 * kappa), xa, xb)));
    // The exponent's terms are rounded each to a few units of their last
    // place: the bound is raised by that much.
    const double terms = std::fabs(log_ra) + std::fabs(log_rb) + std::fabs(u0 * (xa - xb)) + std::fabs(highest);
    return std::exp(log_rb + highest + 16 * std::numeric_limits<double>::epsilon() * terms);
}

// The place nearest the source on [xa, xb] (one side of x = 0, one end
// within the floor, the other beyond it) that the field takes as the
// point's own: bisected between doubles.
double floor_edge(const Ppr3Parameters& p, const Derived& d, double outside, double inside, double y, double z)
{
    for (int i = 0; i < 2200; ++i) {
        const double middle = outside + 0.5 * (inside - outside);
        if (middle == outside || middle == inside) break;
        if (within_floor(p, d, middle, y, z))
            inside = middle;
        else
            outside = middle;
    }
    return outside;
}

}   // namespace

Ppr3State::Ppr3State() : derived(derive(parameters)) {}

double ppr3_eigenvalue(double Bi, double n)
{
    // Without surface loss the roots are the multiples of π, the first one 0
    // (whose weight the series takes as 0.5).
    if (Bi == 0) return (n - 1.0) * 3.14159265358979;
    // Root n of μ·sin μ = Bi·cos μ lies between (n - 1)·π and (n - 1)·π + π/2,
    // where the function changes sign once. Newton's method from inside,
    // bisection wherever a step would leave the bracket, until the root is
    // found to the last bits: a root off by a step of 1e-3 shifts the phase
    // of the high modes by whole tenths and the field near the source by
    // 2e-4 of its rise.
    const double g = 1.0 / Bi;
    double lo = (n - 1.0) * 3.14159265358979323846;
    double hi = lo + 1.57079632679489661923;
    const auto F = [g](double mu) { return std::cos(mu) - g * mu * std::sin(mu); };
    const double F_lo = F(lo);
    double mu = lo + 0.78539816339744830962;
    // From the second root on, the root is μ = lo + atan(Bi/μ), a map whose
    // slope Bi/(μ² + Bi²) is at most 1/(2μ) <= 1/(2π): two of its steps
    // from the bracket's middle bring Newton's start within 0.02 of the root
    // (within Bi²/lo³ of it for the high roots), where Newton ends in one or
    // two steps where it took five to eight. The start moves, not the root:
    // the bracket and the stop below decide it. A sweep over the thickness
    // finds its roots anew at each plate, some two hundred of them.
    if (n >= 2 && Bi > 0) {
        const double start = lo + std::atan(Bi / (lo + std::atan(Bi / mu)));
        if (start > lo && start < hi) mu = start;
    }
    for (int step = 0; step < newton_step_limit; ++step) {
        const double Fm = F(mu);
        if (Fm == 0) break;
        if ((Fm > 0) == (F_lo > 0))
            lo = mu;
        else
            hi = mu;
        const double dF = -std::sin(mu) - (mu * std::cos(mu) + std::sin(mu)) * g;
        const double newton_step = Fm / dF;
        // A Newton step within the last bits ends the search where it
        // stands: such a step rounds to μ itself or to its neighbour, which
        // the bracket (one end now μ) turned away, and the halvings that
        // took its place narrowed the bracket bit by bit for thirty steps
        // more to reach the same root.
        if (!(std::fabs(newton_step) > 4e-16 * mu)) {
            if (mu - newton_step > lo && mu - newton_step < hi) mu -= newton_step;
            break;
        }
        double next = mu - newton_step;
        if (!(next > lo && next < hi)) next = 0.5 * (lo + hi);
        const double change = std::fabs(next - mu);
        mu = next;
        if (!(change > 4e-16 * mu) || !(hi - lo > 4e-16 * mu)) break;
    }
    return mu;
}

void ppr3_set_data(const Ppr3Data& data)
{
    Ppr3Parameters& p = ppr3.parameters;
    p.lambda = data.conductivity;
    p.c = data.specific_heat;
    p.rho = data.density;
    p.T0 = data.initial_temperature;
    p.v = data.speed;
    p.delta = data.thickness;
    p.alpha = data.heat_transfer;
    p.R_T = data.layer_resistance;
    p.delta_c = data.layer_thickness;
    p.q = data.power;
}

void Ppr3SeriesTerms::keep_for(const Ppr3Derived& d, double delta)
{
    if (d.Bi == Bi_ && d.f == f_ && d.u0_squared == u0_squared_ && delta == delta_) return;
    Bi_ = d.Bi;
    f_ = d.f;
    u0_squared_ = d.u0_squared;
    delta_ = delta;
    terms_.clear();
    cosines_.clear();
}

const Ppr3Term& Ppr3SeriesTerms::at(int n)
{
    while (static_cast<int>(terms_.size()) <= n) {
        Ppr3Term t;
        t.mu = ppr3_eigenvalue(Bi_, static_cast<double>(terms_.size()) + 2.0);
        double m = t.mu / delta_ / f_;
        t.sigma = std::sqrt(m * m + u0_squared_);
        t.ck = t.mu / (0.5 * std::sin(2.0 * t.mu) + t.mu);
        terms_.push_back(t);
    }
    return terms_[static_cast<std::size_t>(n)];
}

double Ppr3SeriesTerms::cosine(int n, double depth)
{
    if (!(depth == depth_)) {
        depth_ = depth;
        cosines_.clear();
    }
    while (static_cast<int>(cosines_.size()) <= n)
        cosines_.push_back(std::cos(at(static_cast<int>(cosines_.size())).mu * depth));
    return cosines_[static_cast<std::size_t>(n)];
}

void ppr3_prepare()
{
    ppr3.derived = derive(ppr3.parameters);
    ppr3.series_terms.keep_for(ppr3.derived, ppr3.parameters.delta);
}

double ppr3_temperature(double x, double y, double z)
{
    const Ppr3Parameters& p = ppr3.parameters;
    const Derived& d = ppr3.derived;
    if (std::fabs(z) > p.delta) return p.T0;   // outside the plate
    const Place at = place_of(p, d, x, y, z);
    SeriesTerms& terms = ppr3.series_terms;
    terms.keep_for(d, p.delta);
    const double D = p.delta * d.f;
    const double S = series_is_short(d, D, at.r) ? far_field(p, d, terms, at.x, at.r, at.z)
                                                 : near_field(p, d, terms, at.x, at.r, at.z);
    return p.T0 + d.Q * std::max(S, 0.0);   // near the faces the sum may fall a hair below zero
}

double ppr3_near_field_temperature(double x, double y, double z)
{
    const Ppr3Parameters& p = ppr3.parameters;
    const Derived& d = ppr3.derived;
    if (std::fabs(z) > p.delta) return p.T0;
    SeriesTerms& terms = ppr3.series_terms;
    terms.keep_for(d, p.delta);
    const Place at = place_of(p, d, x, y, z);
    const double S = near_field(p, d, terms, at.x, at.r, at.z);
    return p.T0 + d.Q * std::max(S, 0.0);
}

namespace {

// An upper bound of the insulated plate's sum Σ_n D/2·e^(-u0(x + R_n))/R_n
// over the source's images in both faces (R_n the distance to the image at
// the depth 2nD, n any integer), with the bound of the images it leaves
// out; +inf where some 64 images each side do not make it end.
//
// Every term falls as R_n grows (d/dR of -u0(x + R) - ln R is below 0), and
// the m-th image on either side lies deeper than (2m - 1)D, so the images
// beyond the n-th add at most twice the sum over m > n of the term at the
// depth (2m - 1)D, each at most the mean of the term over the 2D of depth
// above it: twice 1/(2D) of ∫ e^(-u0(x + R))/R over the depths d from
// d0 = (2n - 1)D, which, with dd = R·dR/d and d >= d0, is at most
// e^(-u0(x + R0))/(u0·d0).
double insulated_plate_sum(double D, double u0, double x, double y, double Z)
{
    const double unbounded = std::numeric_limits<double>::infinity();
    const int image_limit = 64;
    if (!(u0 > 0) || !(D > 0)) return unbounded;
    const double rho2 = x * x + y * y;
    // The images count until R_n - ρ exceeds some 28/u0: that is a depth
    // of √(56ρ/u0 + (28/u0)²).
    const double reach = std::sqrt(56.0 * std::sqrt(rho2) / u0 + (28.0 / u0) * (28.0 / u0));
    if (!(reach < 2.0 * image_limit * D)) return unbounded;
    const auto term = [&](double depth) {
        const double R = std::sqrt(rho2 + depth * depth);
        return std::exp(-u0 * (x + R)) / R;
    };
    double sum = term(Z);
    for (int n = 1; n <= image_limit; ++n) {
        sum += term(2 * n * D - Z) + term(2 * n * D + Z);
        const double d0 = (2 * n - 1) * D;
        const double tail = std::exp(-u0 * (x + std::sqrt(rho2 + d0 * d0))) / (u0 * d0 * D);
        // 130 terms, each right to an ulp or two, summed: 1e-12 covers them.
        // An exponential below the smallest normal double keeps no share of
        // itself, only its being below that double: each term may have lost
        // up to it over R, R >= R0 = √(ρ² + Z²) (the point's own distance),
        // the tail up to it over u0·d0·D. The losses are added, so that a
        // sum that underflow rounded to nothing still bounds the field,
        // which is positive.
        if (tail <= 1e-12 * sum) {
            const double lost =
                std::numeric_limits<double>::min() * ((2 * n + 1) / std::sqrt(rho2 + Z * Z) + 1 / (u0 * d0 * D));
            return 0.5 * D * ((sum + tail) * (1 + 1e-12) + lost);
        }
    }
    return unbounded;
}

// Whether the field falls going back along the weld over the whole of
// [Xn, Xf] behind the source (x = -X, 0 < Xn < Xf), on a plate losing heat
// (Bi > 0): then its highest value there is at Xn.
//
// Behind the source the field is Q times
//   S(X) = Σ_n a_n·m_n(X),  m_n = e^(u0·X)·K0(σ_n·R),  R = √(X² + y²),
// a_n = c_n·cos(μ_n·Z/D), c_n = μ_n/(½·sin 2μ_n + μ_n) in (0, 1] (each root
// lies in [(n-1)π, (n-1)π + π/2], where sin 2μ >= 0), and a_1 > 0 (μ_1 <
// π/2, Z <= D). m_n' = -m_n·ρ_n, ρ_n = σ_n·(X/R)·P(σ_n·R) - u0, P = K1/K0
// between 1 + 1/(2s + 1) and 1 + 1/(2s) (scheme 1's lemmas, model.cpp and
// stretch_bounds.h). On the stretch X/R >= Xn/Rn and R <= Rf, so
//   ρ_1 >= r1 = σ_1·(Xn/Rn)·(1 + 1/(2σ_1·Rf + 1)) - u0,
// and σ·(1 + 1/(2σR + 1)) grows with σ: where r1 > 0 every ρ_n > 0, the
// terms with a_n > 0 only make S fall, and
//   -S' >= a_1·m_1·r1 - Σ_{n>=2} c_n·m_n·(σ_n - u0 + 1/(2R))
// (ρ_n <= σ_n·P - u0, X/R <= 1). K0(s)·√(2s/π)·e^s lies between 1 - 1/(8s)
// and 1 (the asymptotic series of K0 for real s: a partial sum's error is
// at most the next term and has its sign), so m_n/m_1 <= √(σ_1/σ_n)·
// e^(-g_n·R)/(1 - 1/(8σ_1·R)), g_n = σ_n - σ_1, and S falls where
//   a_1·r1·(1 - 1/(8σ_1·R)) > Σ_{n>=2} c_n·√(σ_1/σ_n)·e^(-g_n·R)·
//                                 (g_n + σ_1 - u0 + 1/(2R)).
// Every factor on the right falls as R grows and the left grows with it:
// the test at Rn holds over the stretch. The sum's tail from N on: g·
// e^(-g·R) <= 2/(e·R)·e^(-g·R/2), so each term is at most B·e^(-g_n·R/2),
// B = 2/(e·R) + σ_1 - u0 + 1/(2R); the roots lie more than π/2 apart and
// σ_(n+1) - σ_n = (k_(n+1)² - k_n²)/(σ_(n+1) + σ_n) >= (π/(2D))·k_n/σ_n
// (a mediant of k/σ, which grows with k), a step that grows with n: the
// tail is at most B·e^(-g_N·R/2)/(1 - e^(-δ_N·R/2)), δ_N = (π/(2D))·k_N/σ_N.
bool field_falls_behind(const Ppr3Parameters& p, const Derived& d, SeriesTerms& terms, double Xn, double Xf, double y,
                        double z)
{
    const double D = p.delta * d.f;
    const double depth = std::fabs(z) / p.delta;
    if (!(d.Bi > 0) || !(d.Q > 0) || !(Xn > 0) || !(Xf >= Xn) || !(depth <= 1) || !(D > 0) || !(d.u0 >= 0))
        return false;
    const double Rn = std::hypot(Xn, y), Rf = std::hypot(Xf, y), s1 = d.s1, u0 = d.u0;
    const double a1 = d.mu1 / (0.5 * std::sin(2.0 * d.mu1) + d.mu1) * std::cos(d.mu1 * depth);
    // r1 = σ_1·(Xn/Rn)·(1 + e) - u0 with e = 1/(2σ_1·Rf + 1), taken as
    // (σ_1 - u0) + σ_1·((Xn/Rn)·e - (1 - Xn/Rn)): where the weld is fast
    // σ_1 - u0 is far below either, and the difference would lose it.
    const double m1 = d.mu1 / D;
    const double e = 1 / (2 * s1 * Rf + 1);
    const double r1 = m1 * m1 / (s1 + u0) + s1 * ((Xn / Rn) * e - y * y / (Rn * (Rn + Xn)));
    // K0's lower bound holds a sign only from σ_1·R = 1/8 on.
    const double k0_share = 1 - 1 / (8 * s1 * Rn);
    if (!(r1 > 0) || !(k0_share > 0)) return false;
    // A thousandth held back covers the rounding of these few operations.
    const double left = 0.999 * a1 * r1 * k0_share;
    if (!(left > 0) || !std::isfinite(left)) return false;
    const double R = Rn;
    const double B = 2 / (std::exp(1.0) * R) + (s1 - u0) + 0.5 / R;
    // The terms fall ever faster: a sum still short of its end after these
    // many decides nothing.
    const int term_limit = 100000;
    double sum = 0;
    for (int n = 0; n < term_limit; ++n) {
        const Term& t = terms.at(n);
        const double g = t.sigma - s1;
        const double step = 0.5 * pi_ / D * (t.mu / D) / t.sigma;
        const double tail = B * std::exp(-0.5 * g * R) / (1 - std::exp(-0.5 * step * R));
        if (sum + tail < left) return true;
        sum += t.ck * std::sqrt(s1 / t.sigma) * std::exp(-g * R) * (g + s1 - u0 + 0.5 / R);
        if (!(sum < left)) return false;
    }
    return false;
}

// The bound on a stretch beyond the source's floor: the chord, and the
// point sources' bound of the insulated plate's images.
//
// Without loss Θ is D times the sum of g over the source's images in both
// faces, at Z = 2nD, n any integer (the modes' sum, by Poisson's), and
// each image's g, times the kernel, integrates over t to D/2 times the
// massive body's e^(-u0(x + R_n))/R_n: the field is a sum of point sources
// on x = 0, none nearer the line across than √(y² + Z²)
// (|Z - 2nD| >= Z for 0 <= Z <= D), bounded from its ends' rises.
// With loss it is at most that sum (loss through a face only cools: the
// difference of the two depth factors starts at zero, and heat enters it
// through the lossy face, h·Θ >= 0, and leaves nowhere), whose values at
// the ends are taken in closed form: where the loss has not yet acted on
// a point, near the source of a plate thick for its diffusivity, the sum is
// the field itself, and this bound holds the field to its ends without
// the chord's u0·Δx² (with u0 in the thousands, the chord alone needs
// thousands of halvings).
double rise_bound_beyond_floor(const Ppr3Parameters& p, const Derived& d, const RiseStretch& st)
{
    if (st.xb < 0 && field_falls_behind(p, d, ppr3.series_terms, -st.xb, -st.xa, st.y, st.z)) return st.rb;
    double bound = chord_rise_bound(st.xa, st.ra, st.xb, st.rb, d.u0);
    const double Z = std::fabs(st.z) * d.f, D = p.delta * d.f, across = std::hypot(st.y, Z);
    if (d.Bi == 0) bound = std::min(bound, point_sources_rise_bound(st.xa, st.ra, st.xb, st.rb, d.u0, across));
    // The images' bound is at least the larger of their ends' sums, each at
    // least the field's rise there: where the chord lies within 1e-4 of the
    // ends' rises, they would lower it by less than that, and their sums,
    // up to 129 exponentials each, are spared.
    if (!(d.Q > 0) || !(Z <= D) || bound <= std::max(st.ra, st.rb) * (1 + 1e-4)) return bound;
    const double sa = insulated_plate_sum(D, d.u0, st.xa, st.y, Z);
    if (!(sa < std::numeric_limits<double>::infinity())) return bound;
    const double sb = insulated_plate_sum(D, d.u0, st.xb, st.y, Z);
    if (!(sb < std::numeric_limits<double>::infinity())) return bound;
    // The ends' bounds, raised to a few of the smallest normal doubles: a
    // product below that keeps no share of itself, only its being below it.
    const double smallest = 4 * std::numeric_limits<double>::min();
    const double qa = std::max(d.Q * sa, smallest), qb = std::max(d.Q * sb, smallest);
    return std::min(bound, point_sources_rise_bound(st.xa, qa, st.xb, qb, d.u0, across));
}

}   // namespace

// The bound over a stretch (chord_rise_bound) holds for the field itself.
// The field takes a point within the floor of the source point at the
// floor's own place, one value there (place_of), and the point's own
// beyond: on a stretch reaching into the floor that value is its end's
// there, and the chord bounds the rest, from the other end to the edge of
// the floor, where the field is asked once, its rise taken as the peak
// search takes the ends' (rise_bound_of_value).
double ppr3_rise_bound_on_stretch(const RiseStretch& st)
{
    const Ppr3Parameters& p = ppr3.parameters;
    const Derived& d = ppr3.derived;
    const double unbounded = std::numeric_limits<double>::infinity();
    if (!(st.xa < st.xb) || (st.xa < 0 && st.xb > 0) || !(st.ra >= 0) || !(st.rb >= 0)) return unbounded;
    if (!std::isfinite(d.u0) || !(d.Bi >= 0 && d.Bi < unbounded) || !(d.f > 0 && d.f < unbounded)) return unbounded;
    const bool a_within = within_floor(p, d, st.xa, st.y, st.z), b_within = within_floor(p, d, st.xb, st.y, st.z);
    if (!a_within && !b_within) return rise_bound_beyond_floor(p, d, st);
    if (a_within && b_within) return std::max(st.ra, st.rb);
    const bool behind = b_within;
    const double edge =
        behind ? floor_edge(p, d, st.xa, st.xb, st.y, st.z) : floor_edge(p, d, st.xb, st.xa, st.y, st.z);
    const double value = ppr3_temperature(edge, st.y, st.z);
    if (std::isnan(value)) return unbounded;
    const double r_edge = rise_bound_of_value(value, p.T0);
    if (behind) return std::max(st.rb, chord_rise_bound(st.xa, st.ra, edge, r_edge, d.u0));
    return std::max(st.ra, chord_rise_bound(edge, r_edge, st.xb, st.rb, d.u0));
}

Ppr3FaceShare ppr3_face_share(double z, double t)
{
    const Ppr3Parameters& p = ppr3.parameters;
    const Derived& d = ppr3.derived;
    SeriesTerms& terms = ppr3.series_terms;
    terms.keep_for(d, p.delta);
    const double D = p.delta * d.f;
    const FaceShare share = face_share(d, terms, D, std::fabs(z) * d.f);
    const double t_s = t * D * D;
    return {share.by_images(t_s), share.by_modes(t_s), image_time};
}

double ppr3_velocity() { return ppr3.parameters.v; }
double ppr3_power() { return ppr3.parameters.q; }
double ppr3_thickness() { return ppr3.parameters.delta; }
double ppr3_initial_temperature() { return ppr3.parameters.T0; }

void ppr3_set_regime(double v, double q, double T0, double thickness)
{
    ppr3.parameters.v = v;
    ppr3.parameters.q = q;
    ppr3.parameters.T0 = T0;
    ppr3.parameters.delta = thickness;
}

void ppr3_depth_range(double /*y*/, double& zmin, double& zmax)
{
    zmin = 0;
    zmax = ppr3.parameters.delta;
}

void ppr3_width_range(int& one_body, double& ymin, double& ymax)
{
    one_body = 1;
    ymin = -100;
    ymax = 100;
}
