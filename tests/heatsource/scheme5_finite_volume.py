#!/usr/bin/env python3
"""Reference temperatures of two dissimilar plates butt-welded by a line
source, by a finite-volume solution of the quasi-stationary field, for
test_dissimilar_plates.cpp.

Each plate is thin: its temperature is uniform through its thickness delta_p,
and in the frame of the source (x ahead of it, plate 1 on y < 0, plate 2 on
y > 0) it obeys
    lambda_p*delta_p*(T_xx + T_yy) + c_p*rho_p*delta_p*v*T_x - 2*alpha*T = 0,
the joint y = 0 carries the source q at x = 0 and joins the plates at one
temperature with the heat flux conserved across it.

Vertex-centred finite volumes on a tensor grid: y = 0 is a row of nodes whose
control volumes lie half in each plate; the x faces carry diffusion and
advection together by the exponential (Scharfetter-Gummel) flux, exact for
the 1-D balance between them; the y faces carry diffusion. The grid is
uniform with step h over the region of the points and grows geometrically
(ratio 1.08) to 60 cm ahead, 400 cm behind and 150 cm aside; the far ends
hold T = 0 ahead and aside and T_x = 0 behind. Two grids (h and h/2) give the
value by Richardson's extrapolation; their difference is printed as the
grid's error estimate. The equal-plates case checks the script against the
closed-form line source.

Needs numpy and scipy. Prints the rows that the test keeps.
"""
import math
import sys

import numpy as np
import scipy.sparse as sp
import scipy.sparse.linalg as spla
from scipy.special import k0


def axis(lo, hi, h, far_lo, far_hi, ratio=1.08):
    inner = np.arange(round(lo / h), round(hi / h) + 1) * h
    up, step, x = [], h, hi
    while x < far_hi:
        step *= ratio
        x += step
        up.append(x)
    down, step, x = [], h, lo
    while x > -far_lo:
        step *= ratio
        x -= step
        down.append(x)
    return np.concatenate([np.array(down[::-1]), inner, np.array(up)])


def bernoulli(z):
    z = np.asarray(z, dtype=float)
    out = np.ones_like(z)
    big = np.abs(z) > 1e-8
    out[big] = z[big] / np.expm1(z[big])
    return out


def solve(case, h):
    lam = case["lambda"]
    c_rho = [case["c"][0] * case["rho"][0], case["c"][1] * case["rho"][1]]
    delta, alpha, v, q = case["delta"], case["alpha"], case["v"], case["q"]
    k = [lam[p] * delta[p] for p in (0, 1)]  # conductance of the plate
    C = [c_rho[p] * delta[p] * v for p in (0, 1)]  # advection
    s = 2 * alpha  # loss per unit area, both faces
    x = axis(-3.0, 1.0, h, 400.0, 60.0)
    y = axis(-1.5, 1.5, h, 150.0, 150.0)
    nx, ny = len(x), len(y)
    j0 = int(np.argmin(np.abs(y)))
    i0 = int(np.argmin(np.abs(x)))
    assert abs(y[j0]) < 1e-12 and abs(x[i0]) < 1e-12
    xm = np.concatenate([[x[0]], 0.5 * (x[1:] + x[:-1]), [x[-1]]])
    ym = np.concatenate([[y[0]], 0.5 * (y[1:] + y[:-1]), [y[-1]]])
    wx = xm[1:] - xm[:-1]  # control-volume widths
    # Heights of each row's control volume in plate 1 and in plate 2.
    h1 = np.where(y < 0, ym[1:] - ym[:-1], 0.0)
    h2 = np.where(y > 0, ym[1:] - ym[:-1], 0.0)
    h1[j0] = y[j0] - ym[j0]
    h2[j0] = ym[j0 + 1] - y[j0]

    def index(i, j):
        return j * nx + i

    rows, cols, vals = [], [], []
    rhs = np.zeros(nx * ny)

    def add(r, c, v_):
        rows.append(r)
        cols.append(c)
        vals.append(v_)

    I, J = np.meshgrid(np.arange(nx), np.arange(ny))
    I, J = I.ravel(), J.ravel()
    interior = (I > 0) & (I < nx - 1) & (J > 0) & (J < ny - 1)
    n = nx * ny
    diag = np.zeros(n)
    # x faces: between i and i+1 at every row, per plate part of the row.
    for p, hp in ((0, h1), (1, h2)):
        dx = x[1:] - x[:-1]
        pe = C[p] * dx / k[p]
        b_plus, b_minus = bernoulli(pe), bernoulli(-pe)
        for j in range(ny):
            if hp[j] == 0:
                continue
            # J_{i+1/2} = k/dx*(B(-Pe)*T_{i+1} - B(Pe)*T_i), times the height.
            g = hp[j] * k[p] / dx
            a_next = g * b_minus  # coefficient of T_{i+1}
            a_this = g * b_plus  # coefficient of T_i
            for i in range(nx - 1):
                r_left, r_right = index(i, j), index(i + 1, j)
                # + J at the right face of node i, - J at the left face of node i+1
                add(r_left, r_right, a_next[i])
                diag[r_left] -= a_this[i]
                add(r_right, r_left, a_this[i])
                diag[r_right] -= a_next[i]
    # y faces.
    for j in range(ny - 1):
        p = 0 if y[j + 1] <= 0 else 1
        g = k[p] * wx / (y[j + 1] - y[j])
        for i in range(nx):
            a, b = index(i, j), index(i, j + 1)
            add(a, b, g[i])
            diag[a] -= g[i]
            add(b, a, g[i])
            diag[b] -= g[i]
    # Loss.
    for j in range(ny):
        diag[index(np.arange(nx), j)] -= s * wx * (h1[j] + h2[j])
    for r in range(n):
        add(r, r, diag[r])
    A = sp.csr_matrix((vals, (rows, cols)), shape=(n, n)).tolil()
    # Boundaries: T = 0 ahead and aside, T_x = 0 behind.
    for j in range(ny):
        for i in (0, nx - 1):
            r = index(i, j)
            A.rows[r], A.data[r] = [], []
            if i == 0:
                A[r, r], A[r, index(1, j)] = 1.0, -1.0
            else:
                A[r, r] = 1.0
            rhs[r] = 0.0
    for i in range(nx):
        for j in (0, ny - 1):
            r = index(i, j)
            A.rows[r], A.data[r] = [], []
            A[r, r] = 1.0
            rhs[r] = 0.0
    rhs[index(i0, j0)] = -q
    T = spla.spsolve(A.tocsr(), rhs)

    def at(px, py):
        i = int(np.argmin(np.abs(x - px)))
        j = int(np.argmin(np.abs(y - py)))
        assert abs(x[i] - px) < 1e-9 and abs(y[j] - py) < 1e-9, (px, py)
        return T[index(i, j)]

    return at


CASES = [
    # Steel beside copper, copper twice as thick, no loss.
    dict(name="steel_copper", **{"lambda": (0.3, 3.9)}, c=(0.628, 0.385), rho=(7.8, 8.9), delta=(0.5, 1.0),
         alpha=0.0, v=0.2, q=4000.0),
    # Steel beside aluminium of half its thickness, faces losing heat.
    dict(name="steel_aluminium_loss", **{"lambda": (0.3, 2.2)}, c=(0.628, 0.9), rho=(7.8, 2.7), delta=(0.6, 0.3),
         alpha=0.002, v=0.3, q=2500.0),
    # Steel beside stainless steel, thicker stainless, faces losing heat.
    dict(name="steel_stainless_loss", **{"lambda": (0.3, 0.16)}, c=(0.628, 0.5), rho=(7.8, 7.9), delta=(0.4, 0.8),
         alpha=0.001, v=0.15, q=1500.0),
]
EQUAL = dict(name="equal_plates", **{"lambda": (0.3, 0.3)}, c=(0.628, 0.628), rho=(7.8, 7.8), delta=(0.5, 0.5),
             alpha=0.002, v=0.2, q=1500.0)
POINTS = [(-1.0, 0.15), (-1.0, -0.15), (-0.5, 0.3), (-0.5, -0.3), (-2.0, 0.6), (-2.0, -0.6), (0.3, 0.3), (0.3, -0.3)]


def line_source(case, px, py):
    lam, c_rho, delta = case["lambda"][0], case["c"][0] * case["rho"][0], case["delta"][0]
    a = lam / c_rho
    b = 2 * case["alpha"] / (c_rho * delta)
    s = math.sqrt(case["v"] ** 2 / (4 * a * a) + b / a)
    return case["q"] / (2 * math.pi * lam * delta) * math.exp(-case["v"] * px / (2 * a)) * k0(s * math.hypot(px, py))


def main():
    h = float(sys.argv[1]) if len(sys.argv) > 1 else 0.05
    for case in [EQUAL] + CASES:
        coarse, fine = solve(case, h), solve(case, h / 2)
        print(f"# {case['name']}: h = {h} and {h / 2}, Richardson; grid error estimate")
        for px, py in POINTS:
            tc, tf = coarse(px, py), fine(px, py)
            t = (4 * tf - tc) / 3
            extra = f"  closed form {line_source(case, px, py):.4f}" if case is EQUAL else ""
            print(f"    {{{px}, {py}, {t:.4f}}},   // grid {abs(t - tf) / t:.1e}{extra}")


if __name__ == "__main__":
    main()
