"""The peer of the grid comparison: a numba-compiled evaluation of each grid point by itself.

Every point takes the plane-source time integral
    C(x, y[, z], t) = ∫₀ᵗ x/√(4πDx τ³) · exp(−λτ − (x − vτ)²/(4Dx τ)) · Sy(y, τ) [· Sz(z, τ)] dτ
on the 256-point Gauss-Legendre rule in τ over [0, t], with the share across the flow of the strip (patch)
either in an infinite aquifer (a difference of two erfs) or between no-flux walls (the strip and its mirror
images in the walls). It is written from the formula alone and shares no code with the program.

Run by compare.py; alone: python3 peer.py GRID prints the peer's computing time of that grid.
"""

import math
import sys
import time

import numpy as np
from numba import njit

import models

NODES, WEIGHTS = np.polynomial.legendre.leggauss(256)


@njit(cache=True)
def share_infinite(u, lo, hi, d, tau):
    s = 2.0 * math.sqrt(d * tau)
    return 0.5 * (math.erf((hi - u) / s) - math.erf((lo - u) / s))


@njit(cache=True)
def share_walled(u, lo, hi, w0, w1, d, tau):
    # The strip and its mirror images in both walls, one period of 2·width either side.
    period = 2.0 * (w1 - w0)
    total = 0.0
    for k in range(-1, 2):
        shift = k * period
        total += share_infinite(u, lo + shift, hi + shift, d, tau)
        total += share_infinite(u, 2.0 * w0 - hi + shift, 2.0 * w0 - lo + shift, d, tau)
    return total


@njit(cache=True)
def grid2d(xs, ys, ts, v, dx, dy, lam, y1, y2, w0, w1, walled, nodes, weights, out):
    for k in range(ts.size):
        t = ts[k]
        for i in range(xs.size):
            x = xs[i]
            for j in range(ys.size):
                if t == 0.0:
                    out[i, j, k] = 0.0
                    continue
                c = 0.0
                for q in range(nodes.size):
                    tau = 0.5 * t * (nodes[q] + 1.0)
                    along = x / math.sqrt(4.0 * math.pi * dx * tau ** 3) * \
                        math.exp(-lam * tau - (x - v * tau) ** 2 / (4.0 * dx * tau))
                    if walled:
                        s = share_walled(ys[j], y1, y2, w0, w1, dy, tau)
                    else:
                        s = share_infinite(ys[j], y1, y2, dy, tau)
                    c += weights[q] * along * s
                out[i, j, k] = 0.5 * t * c


@njit(cache=True)
def grid3d(xs, ys, zs, ts, v, dx, dy, dz, lam, y1, y2, z1, z2, yw0, yw1, zw0, zw1, walled, nodes, weights, out):
    for k in range(ts.size):
        t = ts[k]
        for i in range(xs.size):
            x = xs[i]
            for j in range(ys.size):
                for l in range(zs.size):
                    if t == 0.0:
                        out[i, j, l, k] = 0.0
                        continue
                    c = 0.0
                    for q in range(nodes.size):
                        tau = 0.5 * t * (nodes[q] + 1.0)
                        along = x / math.sqrt(4.0 * math.pi * dx * tau ** 3) * \
                            math.exp(-lam * tau - (x - v * tau) ** 2 / (4.0 * dx * tau))
                        if walled:
                            s = share_walled(ys[j], y1, y2, yw0, yw1, dy, tau) * \
                                share_walled(zs[l], z1, z2, zw0, zw1, dz, tau)
                        else:
                            s = share_infinite(ys[j], y1, y2, dy, tau) * share_infinite(zs[l], z1, z2, dz, tau)
                        c += weights[q] * along * s
                    out[i, j, l, k] = 0.5 * t * c


def evaluate(name):
    """The grid's values, x first, as the program's arrays hold them."""
    dim, aquifer, _, x, y, z, t, p = models.GRIDS[name]
    xs, ys, ts = (np.array(models.axis(r), dtype=float) for r in (x, y, t))
    lam = math.log(2.0) / p["halflife"]
    walled = aquifer == "Finite"
    y1, y2 = p["yc"] - p["width"] / 2, p["yc"] + p["width"] / 2
    if dim == 2:
        out = np.empty((xs.size, ys.size, ts.size))
        grid2d(xs, ys, ts, p["v"], p["dx"], p["dy"], lam, y1, y2, ys[0], ys[-1], walled, NODES, WEIGHTS, out)
        return out
    zs = np.array(models.axis(z), dtype=float)
    z1, z2 = p["zc"] - p["height"] / 2, p["zc"] + p["height"] / 2
    out = np.empty((xs.size, ys.size, zs.size, ts.size))
    grid3d(xs, ys, zs, ts, p["v"], p["dx"], p["dy"], p["dz"], lam, y1, y2, z1, z2, ys[0], ys[-1], zs[0], zs[-1],
           walled, NODES, WEIGHTS, out)
    return out


def computing_time(name, repeats=3):
    """The peer's computing time (seconds, the least of repeats), compiled beforehand, and its values."""
    evaluate(name)  # compiles (or loads the cached machine code)
    best = math.inf
    for _ in range(repeats):
        start = time.perf_counter()
        values = evaluate(name)
        best = min(best, time.perf_counter() - start)
    return best, values


if __name__ == "__main__":
    seconds, _ = computing_time(sys.argv[1])
    print("%s %.4f s" % (sys.argv[1], seconds))
