#!/usr/bin/python3
"""The six grids of the peer comparison: phrea-calc's whole process against the peer's computing alone.

    /usr/bin/python3 bench/peer/compare.py BUILD [GRID ...]

For each grid the saved model (models.py) is written, phrea-calc's whole run on it (saved model in, plot file
out, all cores) is timed with hyperfine (the least of its runs: the machine may be shared), and the peer's
computing time (peer.py, compiled beforehand, the least of three runs) is taken on the same points. The values
of the plot file are held against the peer's (the plot file keeps five digits; the peer's fixed 256-point rule
misses the narrow peaks near the source plane, so the agreement is a check that both computed the same grid,
not a test of either). Prints a table: points, program, peer, ratio, largest difference.
"""

import atexit
import json
import os
import shutil
import subprocess
import sys
import tempfile

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import models  # noqa: E402
import peer  # noqa: E402


def program_time(calc, model, plot, runs):
    with tempfile.NamedTemporaryFile(suffix=".json") as out:
        subprocess.run(["hyperfine", "-N", "--warmup", "3", "--runs", str(runs), "--export-json", out.name,
                        "%s %s %s" % (calc, model, plot)], check=True, stdout=subprocess.DEVNULL)
        result = json.load(open(out.name))["results"][0]
    return min(result["times"]), result["median"]


def plot_values(path, dim, shape):
    """The concentrations of a plot file in the program's array order (x, y[, z], t)."""
    lines = open(path, newline="").read().split("\r\n")
    values = np.empty(shape)
    if dim == 2:
        start = next(i for i, l in enumerate(lines) if l.startswith("Time:")) + 1
        nx, ny, _ = shape
        for r in range(nx * ny):
            fields = lines[start + r].split(", ")
            values[r // ny, r % ny, :] = [float(f) for f in fields[2:]]
        return values
    nx, ny, nz, nt = shape
    k = -1
    r = 0
    for line in lines:
        if line.startswith("Time is"):
            k += 1
            r = 0
        elif k >= 0 and line and not line.startswith("Z Coordinate"):
            fields = line.split(", ")
            if len(fields) == nz + 2:
                values[r // ny, r % ny, :, k] = [float(f) for f in fields[2:]]
                r += 1
    return values


def main():
    build = sys.argv[1]
    calc = os.path.join(build, "suite", "phrea", "phrea-calc")
    names = sys.argv[2:] or list(models.GRIDS)
    work = tempfile.mkdtemp(prefix="peer-comparison-")
    atexit.register(shutil.rmtree, work, True)  # the folder goes with the run
    print("%-24s %8s %12s %12s %9s %8s %10s" % ("grid", "points", "program s", "(median)", "peer s", "ratio",
                                                "max diff"))
    for name in names:
        dim = models.GRIDS[name][0]
        model = os.path.join(work, name + (".two" if dim == 2 else ".tri"))
        plot = os.path.join(work, name + ".plt")
        models.write(name, model)
        least, median = program_time(calc, model, plot, 30 if models.points(name) < 100000 else 15)
        seconds, expected = peer.computing_time(name)
        got = plot_values(plot, dim, expected.shape)
        print("%-24s %8d %12.4f %12.4f %9.3f %8.4f %10.2e" % (name, models.points(name), least, median, seconds,
                                                             least / seconds, np.max(np.abs(got - expected))))
        sys.stdout.flush()


if __name__ == "__main__":
    main()
