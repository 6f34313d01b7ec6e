#!/usr/bin/python3
"""Each benchmark of build/bench against a vectorised NumPy evaluation of the same formula on the same points.

    /usr/bin/python3 bench/compare.py BUILD [REPEATS]

Runs the program's benchmark (Google Benchmark, REPEATS repetitions, the least real time) with
ORVANE_BENCH_VALUES set, so that it leaves the values it computed, evaluates the same points with NumPy/SciPy
(the least of REPEATS runs), and prints for each: the program's time, NumPy's time, their ratio and the largest
difference of the values (absolute, and relative to the largest value). The NumPy side is written from the
formulas alone; it shares no code with the program.

- MonteCarloRun1D: 20 000 draws of (V, Dx) at x 50, t 60 in the semi-infinite column with a first-type source
  and first-order decay (the closed form with erfc).
- MonteCarloRun2D: the same draws for the strip source (width 20, Dy 1) in an infinite aquifer at y 2: the
  plane-source time integral on the 256-point Gauss-Legendre rule, vectorised over draws and nodes.
- FarFieldRiverGrid: transverse mixing of a bank outfall, 200 distances x 201 across (the closed form).
- GaussianPlumeGrid: a buoyant point source in rural class D air, 99 distances x 101 across x 11 heights:
  the plume rise (final, and gradual short of the final-rise distance), the wind at the plume's height, the
  rural dispersion curves, decay, and the ground and mixing-lid images summed over a fixed range of them.
"""

import atexit
import json
import math
import os
import shutil
import subprocess
import sys
import tempfile
import time

import numpy as np
from scipy.special import erf, erfc

DRAWS = 20000


def draws():
    d = np.arange(1, DRAWS + 1, dtype=float)
    frac = lambda a: a - np.floor(a)  # noqa: E731
    return 0.1 + 0.4 * frac(0.618033988749895 * d), 1 + 9 * frac(0.414213562373095 * d)


# The groundwater model of the benchmark: porosity 0.3, retardation 1, half-life 200, no recharge.
POROSITY, HALFLIFE = 0.3, 200.0
X, Y, T = 50.0, 2.0, 60.0


def column_1d():
    darcy, dx = draws()
    v = darcy / POROSITY
    lam = math.log(2.0) / HALFLIFE
    u = np.sqrt(v * v + 4.0 * lam * dx)
    s = 2.0 * np.sqrt(dx * T)
    return 0.5 * (np.exp(X * (v - u) / (2 * dx)) * erfc((X - u * T) / s) +
                  np.exp(X * (v + u) / (2 * dx)) * erfc((X + u * T) / s))


NODES, WEIGHTS = np.polynomial.legendre.leggauss(256)


def strip_2d():
    darcy, dx = draws()
    v = (darcy / POROSITY)[:, None]
    dx = dx[:, None]
    lam = math.log(2.0) / HALFLIFE
    dy, width = 1.0, 20.0
    tau = (0.5 * T * (NODES + 1.0))[None, :]
    along = X / np.sqrt(4 * math.pi * dx * tau ** 3) * np.exp(-lam * tau - (X - v * tau) ** 2 / (4 * dx * tau))
    s = 2 * np.sqrt(dy * tau)
    across = 0.5 * (erf((Y + width / 2) / s) - erf((Y - width / 2) / s))
    return 0.5 * T * (along * across) @ WEIGHTS


def river():
    co, qo, lam, v, dy, h = 2.0, 0.5, 0.0001, 0.4, 0.02, 1.5
    x = np.arange(1, 201)[:, None] * 10.0
    y = np.arange(0, 201)[None, :] * 0.2
    c = co * qo / h / np.sqrt(4 * math.pi * dy * v * x) * np.exp(-y * y * v / (4 * dy * x) - lam * x / v)
    return c.ravel()


def plume():
    # The program's single-precision constants of the formula.
    pi, two_pi = float(np.float32(3.141593)), float(np.float32(6.283186))
    u10, hs, ds, vs, ts, ta, lid, decay = 5.0, 50.0, 2.0, 10.0, 400.0, 293.0, 800.0, 0.0001
    q = 31536.0  # kg/yr, written back as mg/s below
    p = 0.15  # rural class D wind profile

    def wind(z):
        return u10 * (np.clip(np.abs(z), 10.0, 200.0) / 10.0) ** p

    us = wind(hs)
    fb = 9.81 * vs * ds * ds / 4 * (1 - ta / ts)
    xstar = 34 * fb ** 0.4 if fb >= 55 else 14 * fb ** 0.625
    crossover = (0.00575 * ts * vs ** (2 / 3) / ds ** (1 / 3) if fb >= 55
                 else 0.0297 * ts * vs ** (1 / 3) / ds ** (2 / 3))
    assert ts - ta >= crossover and vs / us >= 1.5  # buoyant rise, no downwash
    final = hs + 1.6 * fb ** (1 / 3) * (3.5 * xstar) ** (2 / 3) / us
    x = (100.0 + 50.0 * np.arange(99))[:, None, None]
    y = (-1000.0 + 20.0 * np.arange(101))[None, :, None]
    z = (10.0 * np.arange(11))[None, None, :]
    gradual = np.minimum(hs + 1.6 * fb ** (1 / 3) * x ** (2 / 3) / us, final)
    H = np.where(x < 3.5 * xstar, gradual, final)
    u = wind(H)
    xkm = x / 1000.0
    sy = xkm * 465.1162791 * np.tan((8.3333 - 0.72382 * np.log(xkm)) * pi / 180.0)
    # Rural class D sigma-z: a x_km^b below each upper bound, capped.
    bounds = [(0.3, 34.459, 0.86974, 12.1), (1, 32.093, 0.81066, 32.1), (3, 32.093, 0.64403, 65.1),
              (10, 33.504, 0.60486, 134.9), (30, 36.65, 0.56589, 251.2), (np.inf, 44.053, 0.51179, np.inf)]
    sz = np.zeros_like(xkm)
    lower = -np.inf
    for upper, a, b, cap in bounds:
        inside = (xkm >= lower) & (xkm < upper)
        sz = np.where(inside, np.minimum(a * xkm ** b, cap), sz)
        lower = upper
    n = np.arange(-6, 7)[None, None, None, :]
    images = (np.exp(-0.5 * ((z[..., None] - H[..., None] - 2 * n * lid) / sz[..., None]) ** 2) +
              np.exp(-0.5 * ((z[..., None] + H[..., None] - 2 * n * lid) / sz[..., None]) ** 2)).sum(axis=3)
    c = q * np.exp(-decay * x / u) / (sy * u * two_pi * sz) * np.exp(-0.5 * (y / sy) ** 2) * images
    return (c * 1000000.0 / 31536000.0).ravel()


CASES = [
    ("MonteCarloRun1D", "phrea_drivers_bench", column_1d, "draws"),
    ("MonteCarloRun2D", "phrea_drivers_bench", strip_2d, "draws"),
    ("FarFieldRiverGrid", "surface_farfield_bench", river, "points"),
    ("GaussianPlumeGrid", "air_gaussian_bench", plume, "points"),
]


def program(build, binary, name, repeats, folder):
    env = dict(os.environ, ORVANE_BENCH_VALUES=folder)
    out = subprocess.run([os.path.join(build, "bench", binary), "--benchmark_filter=^%s" % name,
                          "--benchmark_repetitions=%d" % repeats, "--benchmark_format=json"],
                         check=True, capture_output=True, text=True, env=env).stdout
    runs = [b for b in json.loads(out)["benchmarks"] if b.get("run_type") == "iteration"]
    return min(b["real_time"] for b in runs) / 1000.0  # milliseconds to seconds


def numpy_time(evaluate, repeats):
    values = evaluate()
    best = math.inf
    for _ in range(repeats):
        start = time.perf_counter()
        evaluate()
        best = min(best, time.perf_counter() - start)
    return best, values


def main():
    build = sys.argv[1]
    repeats = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    folder = tempfile.mkdtemp(prefix="bench-values-")
    atexit.register(shutil.rmtree, folder, True)  # the folder goes with the run
    print("%-20s %8s %12s %12s %8s %12s %10s %10s" % ("benchmark", "count", "program s", "NumPy s", "ratio",
                                                       "per second", "max diff", "relative"))
    for name, binary, evaluate, unit in CASES:
        seconds = program(build, binary, name, repeats, folder)
        reference, expected = numpy_time(evaluate, repeats)
        got = np.loadtxt(os.path.join(folder, name + ".txt"))
        difference = np.max(np.abs(got - expected))
        print("%-20s %8d %12.5f %12.5f %8.2f %10.3g/s %10.2e %10.2e" % (name, got.size, seconds, reference,
                                                                        seconds / reference, got.size / seconds,
                                                                        difference,
                                                                        difference / np.max(np.abs(expected))))
        sys.stdout.flush()


if __name__ == "__main__":
    main()
