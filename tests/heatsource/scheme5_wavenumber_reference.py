#!/usr/bin/env python3
"""Reference temperatures of scheme 5 (two dissimilar plates butt-welded by a
line source) far from the source, for test_scheme5_far_field.cpp.

The field is the wavenumber integral along the real axis, in u = w^2:
    T - T0 = K * Re int_0^inf e^{-i xi u} e^{-eta kappa_s(u)} / (kappa_1 + L kappa_2) du,
    kappa_1 = sqrt(u^2 + b + i u),  kappa_2 = sqrt(u^2 + b/L + i m u),
kappa_s the point's side (plate 2 on y > 0), xi = x v/a1, eta = |y| v/a1,
m = a1/a2, L = lambda2 delta2/(lambda1 delta1), b = 2 alpha lambda1/((v c1 rho1)^2 delta1),
K = q/(3.141592 lambda1 delta1). Far aside of the source the integral cancels
to a vanishing part of its terms, so it is summed in w (which takes the root
at u = 0 away) at 60 digits, on panels short enough for the turning phase.

Needs mpmath. Usage: scheme5_wavenumber_reference.py l1 l2 c1 c2 r1 r2 T0 v d1 d2 alpha q x y
"""
import sys

import mpmath as mp

mp.mp.dps = 60


def field(vals, x, y):
    l1, l2, c1, c2, r1, r2, T0, v, d1, d2, al, q = [mp.mpf(str(t)) for t in vals]
    a1 = l1 / (c1 * r1)
    a2 = l2 / (c2 * r2)
    m = a1 / a2
    L = l2 * d2 / (l1 * d1)
    b = 2 * al * l1 / ((v * c1 * r1) ** 2 * d1)
    K = q / (mp.mpf('3.141592') * l1 * d1)
    xi = mp.mpf(str(x)) * v / a1
    eta = abs(mp.mpf(str(y))) * v / a1

    def kappa(u, mm, bb):
        return mp.sqrt(u * u + bb + 1j * mm * u)

    def f(w):
        u = w * w
        k1 = kappa(u, 1, b)
        k2 = kappa(u, m, b / L)
        ks = k2 if y > 0 else k1
        return mp.re(2 * w * mp.exp(-1j * xi * u - eta * ks) / (k1 + L * k2))

    # Beyond u = 80/eta the factor e^{-eta u} leaves nothing at 60 digits.
    u_max = 80 / eta + 10
    edges = [mp.mpf(0)] + [mp.mpf(2) ** k for k in range(-14, 9) if mp.mpf(2) ** (k - 1) < mp.sqrt(u_max)]
    total = mp.mpf(0)
    for lo, hi in zip(edges[:-1], edges[1:]):
        n = max(1, int(mp.ceil(abs(xi) * (hi * hi - lo * lo) / 20)))
        total += mp.quad(f, [lo + (hi - lo) * k / n for k in range(n + 1)])
    return T0 + K * total


if __name__ == '__main__':
    values = [float(t) for t in sys.argv[1:13]]
    print(mp.nstr(field(values, float(sys.argv[13]), float(sys.argv[14])), 20))
