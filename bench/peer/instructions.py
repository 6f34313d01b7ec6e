#!/usr/bin/python3
"""The per-point cost of phrea-calc against its kernel's, in instructions (callgrind).

    /usr/bin/python3 bench/peer/instructions.py BUILD [GRID ...]

For each grid of models.py the saved model is written and phrea-calc's whole run on it is counted with
callgrind (instructions of every thread, start included). Prints the instructions of the whole process, those
of the kernel's grid export (inclusive), the rest (start, reading the model, the driver, writing the plot
file) and the ratio whole / kernel. Instruction counts do not move with the machine's load, so two builds are
compared by them where wall-clock times would not tell.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import models  # noqa: E402

# The kernel export each grid's driver calls.
KERNELS = {
    ("Finite", "Finite / Line"): "cnrml_FL_grid",
    ("Infinite", "Finite / Line"): "cnrml_IL_grid",
    ("Finite", "Finite / Patch"): "cnrml_3FL_grid",
    ("Infinite", "Finite / Patch"): "cnrml_3IL_grid",
}


def inclusive(report, function):
    """The inclusive count of a function in callgrind_annotate's report (summed over its lines)."""
    total = 0
    for line in report.splitlines():
        m = re.match(r"\s*([\d,]+) \([^)]*\)\s+\S*:%s\b" % re.escape(function), line)
        if m:
            total = max(total, int(m.group(1).replace(",", "")))
    return total


def count(calc, model, plot, out):
    subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=" + out, calc, model, plot],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    report = subprocess.run(["callgrind_annotate", "--inclusive=yes", "--threshold=100", out], check=True,
                            capture_output=True, text=True).stdout
    whole = int(re.search(r"([\d,]+) \([^)]*\)\s+PROGRAM TOTALS", report).group(1).replace(",", ""))
    return whole, report


def main():
    build = sys.argv[1]
    calc = os.path.join(build, "suite", "phrea", "phrea-calc")
    names = sys.argv[2:] or [n for n in models.GRIDS if models.GRIDS[n][1:3] in KERNELS]
    work = tempfile.mkdtemp(prefix="instructions-")
    try:
        print("%-24s %8s %12s %12s %12s %7s %9s" % ("grid", "points", "whole", "kernel", "rest", "ratio",
                                                    "rest/pt"))
        for name in names:
            dim, aquifer, source = models.GRIDS[name][:3]
            model = os.path.join(work, name + (".two" if dim == 2 else ".tri"))
            models.write(name, model)
            whole, report = count(calc, model, os.path.join(work, name + ".plt"), os.path.join(work, "cg.out"))
            kernel = inclusive(report, KERNELS[(aquifer, source)])
            points = models.points(name)
            print("%-24s %8d %12d %12d %12d %7.3f %9.0f" % (name, points, whole, kernel, whole - kernel,
                                                           whole / kernel, (whole - kernel) / points))
            sys.stdout.flush()
    finally:
        shutil.rmtree(work)


if __name__ == "__main__":
    main()
