#!/usr/bin/python3
"""Each benchmark of build/bench against a vectorised NumPy evaluation of the same formula on the same points.

    /usr/bin/python3 bench/compare.py BUILD [REPEATS]

Runs the program's benchmark (Google Benchmark, REPEATS repetitions, the least real time) with
ORVANE_BENCH_VALUES set, so that it leaves the values it computed, evaluates the same points with NumPy/SciPy
(the least of REPEATS runs), and prints for each: the program's time, NumPy's time, their ratio and the largest
difference of the values. The NumPy side is written from the formulas alone; it shares no code with the
program.

- MonteCarloRun1D: 20 000 draws of (V, Dx) at x 50, t 60 in the semi-infinite column with a first-type source
  and first-order decay (the closed form with erfc).
- MonteCarloRun2D: the same draws for the strip source (width 20, Dy 1) in an infinite aquifer at y 2: the
  plane-source time integral on the 256-point Gauss-Legendre rule, vectorised over draws and nodes.
- FarFieldRiverGrid: transverse mixing of a bank outfall, 200 distances x 201 across (the closed form).
"""

import json
import math
import os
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


CASES = [
    ("MonteCarloRun1D", "phrea_drivers_bench", column_1d, "draws"),
    ("MonteCarloRun2D", "phrea_drivers_bench", strip_2d, "draws"),
    ("FarFieldRiverGrid", "surface_farfield_bench", river, "points"),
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
    print("%-20s %8s %12s %12s %8s %12s %10s" % ("benchmark", "count", "program s", "NumPy s", "ratio",
                                                  "per second", "max diff"))
    for name, binary, evaluate, unit in CASES:
        seconds = program(build, binary, name, repeats, folder)
        reference, expected = numpy_time(evaluate, repeats)
        got = np.loadtxt(os.path.join(folder, name + ".txt"))
        print("%-20s %8d %12.5f %12.5f %8.2f %10.3g/s %10.2e" % (name, got.size, seconds, reference,
                                                                 seconds / reference, got.size / seconds,
                                                                 np.max(np.abs(got - expected))))
        sys.stdout.flush()


if __name__ == "__main__":
    main()
