// The numeric helpers the schemes share: modified Bessel functions of order
// zero, Simpson sums, and the eigenvalues of a plate cooled at its faces.
#pragma once

#include <cmath>
#include <functional>

// Modified Bessel functions of order zero by the polynomial approximations of
// Abramowitz and Stegun; x <= 0 gives 1e24 for both.
void bessel_i0_k0(double x, double& i0, double& k0);
// K0 alone, to about 1e-11 relative at every argument and without a step:
// the line-source kernel of the plate schemes, whose fields must hold far
// from the source as near it. x <= 0 gives 1e24.
double bessel_k0(double x);
// e^x·K0(x), as accurate: a kernel exp(-u)·K0(w) whose factors would
// overflow and underflow apart (far behind the source, where u is large and
// negative) is exp(-u - w)·bessel_k0_scaled(w).
double bessel_k0_scaled(double x);
// K0(w) for 0 < w <= 2 from w² alone: the small-argument terms of bessel_k0,
// which hold only w² and log w, without the root that w itself would cost.
// Equal to bessel_k0(w) to a few units in the last place.
double bessel_k0_from_square(double w2);

// Composite Simpson sums from n intervals, doubled for at most ten passes.
// status is 0 when a stop rule ended the passes, 1 after ten passes.
double simpson_integrate(double (*f)(double), double a, double b, int n, int& status);

// The n-th positive root of mu·tan(mu) = Bi (Newton's method).
double ppr3_eigenvalue(double Bi, double n);

// A top of f between a and b (values fa and fb there), where f rises to a
// top and falls once: golden sections close on it until the four values
// they hold differ by no more than `tolerance`, the bracket can shrink no
// further, or enough(T) holds for the hottest value seen. Gives the hottest
// place seen and its value (a or b when neither section is hotter).
struct GoldenTop {
    double x = 0;
    double T = 0;
};
GoldenTop golden_top(const std::function<double(double)>& f, double a, double fa, double b, double fb, double tolerance,
                     const std::function<bool(double)>& enough = {});
// The 15-point Gauss-Kronrod rule: its nodes on [0, 1) of [-1, 1] (the
// centre apart), the Kronrod weights, and the weights of the embedded
// 7-point Gauss rule, whose nodes are the odd-numbered ones.
struct Kronrod15Rule {
    double nodes[7];
    double kronrod[7];
    double gauss[3];
    double kronrod_centre;
    double gauss_centre;
};
extern const Kronrod15Rule kronrod15_rule;

// A Gauss-Kronrod sum with its difference from the embedded Gauss sum,
// which bounds its error with a wide margin where the integrand is smooth.
struct KronrodSum {
    double value = 0;
    double error = 0;
};

// ∫ f over [a, b] by the 15-point Gauss-Kronrod rule.
template <class F> KronrodSum kronrod15(const F& f, double a, double b)
{
    const Kronrod15Rule& r = kronrod15_rule;
    const double c = 0.5 * (a + b);
    const double half = 0.5 * (b - a);
    const double fc = f(c);
    double k = r.kronrod_centre * fc;
    double g = r.gauss_centre * fc;
    for (int i = 0; i < 7; ++i) {
        const double pair = f(c - half * r.nodes[i]) + f(c + half * r.nodes[i]);
        k += r.kronrod[i] * pair;
        if (i % 2 == 1) g += r.gauss[i / 2] * pair;
    }
    return {half * k, std::fabs(half * (k - g))};
}
