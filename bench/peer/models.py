"""The grids of the peer comparison as saved groundwater models.

Each model is written as the program saves it after a run: the inputs, then an output section that holds a
value for every grid point (the values themselves do not matter to the timing; phrea-calc reads them and
computes the grid again).
"""

import math

# name: (dimension, aquifer, source, x, y, z, t, properties)
STRIP = dict(v=0.5, dx=2.5, dy=0.5, dz=0.1, yc=50, zc=5, width=20, height=4, halflife=1e10)
GRIDS = {
    "strip2d_small": (2, "Finite", "Finite / Line", (10, 210, 2), (0, 100, 2.5), None, (0, 500, 100), STRIP),
    "line2d_small": (2, "Infinite", "Finite / Line", (10, 210, 2), (0, 100, 2.5), None, (0, 500, 100), STRIP),
    "patch3d_finite_small": (3, "Finite", "Finite / Patch", (10, 110, 10), (0, 100, 5), (0, 10, 0.5),
                             (0, 500, 100), STRIP),
    "patch3d_infinite_small": (3, "Infinite", "Finite / Patch", (10, 110, 10), (0, 100, 5), (0, 10, 0.5),
                               (0, 500, 100), STRIP),
    "strip2d_large": (2, "Finite", "Finite / Line", (10, 210, 1), (0, 100, 0.625), None, (0, 500, 100), STRIP),
    "patch3d_infinite_large": (3, "Infinite", "Finite / Patch", (10, 210, 4), (0, 100, 5), (0, 10, 0.25),
                               (0, 500, 100), STRIP),
}


def axis(r):
    lo, hi, step = r
    n = int(round((hi - lo) / step)) + 1
    return [lo + i * step for i in range(n)]


def points(name):
    dim, _, _, x, y, z, t, _ = GRIDS[name]
    n = len(axis(x)) * len(axis(y)) * len(axis(t))
    return n * (len(axis(z)) if dim == 3 else 1)


def text(v):
    """A value as the program's Str writes it (15 digits, a blank before a positive one)."""
    if v == 0:
        return " 0"
    s = "%.15G" % v
    if "E" in s:
        m, e = s.split("E")
        s = m + "E" + e[0] + e[1:].lstrip("0").rjust(2, "0")
    if s.startswith("0."):
        s = s[1:]
    if s.startswith("-0."):
        s = "-" + s[2:]
    return s if s.startswith("-") else " " + s


def rng(r, constant):
    lo, hi, step = r
    return "%s:%s:%s:%s" % (text(lo).strip(), text(hi).strip(), text(step).strip(), text(constant).strip())


def write(name, path):
    dim, aquifer, source, x, y, z, t, p = GRIDS[name]
    xs, ys, ts = axis(x), axis(y), axis(t)
    zs = axis(z) if dim == 3 else [0]
    model = {2: "Two Dimensional", 3: "Three Dimensional"}[dim]
    L = ["Version 9.1", "[Begin Input Data]", "Author: peer comparison", "", "[Begin Title]",
         "Title: %s" % name, "[End Title]", "", "[Begin Comments]", "Comments: peer comparison grid",
         "[End Comments]", "", "Model: " + model, "Aquifer: " + aquifer, "Contaminant: " + source, "",
         "Units", "Length: &Meters", "Time: &Days", "Concentration: mg/l", "", "Coor Data",
         "X: " + rng(x, xs[len(xs) // 2]), "Y: " + rng(y, ys[len(ys) // 2])]
    if dim == 3:
        L.append("Z: " + rng(z, zs[len(zs) // 2]))
    L += ["Time: " + rng(t, ts[len(ts) // 2]), "Xc: 0", "Yc: %s" % text(p["yc"]).strip()]
    if dim == 3:
        L.append("Zc: %s" % text(p["zc"]).strip())
    L += ["Monte Carlo simulation at x: %s" % text(xs[len(xs) // 2]).strip(),
          "Monte Carlo simulation at y: %s" % text(ys[len(ys) // 2]).strip()]
    if dim == 3:
        L.append("Monte Carlo simulation at z: %s" % text(zs[len(zs) // 2]).strip())
    L += ["Monte Carlo simulation at t: %s" % text(ts[len(ts) // 2]).strip(), "", "Properties:",
          "Velocity: %s" % text(p["v"]).strip(), "HalfLife: %s" % text(p["halflife"]).strip(),
          "Dispersion_X: %s" % text(p["dx"]).strip(), "Dispersion_y: %s" % text(p["dy"]).strip()]
    if dim == 3:
        L.append("Dispersion_z: %s" % text(p["dz"]).strip())
    L += ["Aquifer Porosity: 1", "Net Recharge: 0", "Effective Aquifer Thickness: 10",
          "Width: %s" % text(p["width"]).strip()]
    if dim == 3:
        L.append("Height: %s" % text(p["height"]).strip())
    if dim == 2:
        L.append("Standard Deviation: 10")
    L += ["Injection Rate: 0", "Retardation Coefficient (R): 1", "",
          "Superposition Index: 1", "", "T 1: 0", "Concentration: 1", "", "[End Input Data]", "",
          "[Begin Output Data]", " .5", "Number of x terms: %d" % len(xs), "Number of y terms: %d" % len(ys)]
    if dim == 3:
        L.append("Number of z terms: %d" % len(zs))
    L.append("Number of t terms: %d" % len(ts))
    L.append("")

    def value(i, j, l, k):  # a smooth stand-in with full 15-digit texts
        return math.exp(-0.01 * xs[i] - 0.001 * (ys[j] - 50) ** 2 - 0.1 * l) * (1 - math.exp(-0.01 * ts[k]))

    if dim == 2:
        L.append("".join(", " + text(tv) for tv in ts))
        for i in range(len(xs)):
            for j in range(len(ys)):
                row = text(xs[i]) + ", " + text(ys[j]) + ", "
                for k in range(len(ts)):
                    s = text(value(i, j, 0, k))
                    row += (" " if s.startswith("-") else "") + s
                L.append(row)
    else:
        for k in range(len(ts)):
            L.append("Time ," + text(ts[k]) + " ")
            L.append("ZCoordinate " + "".join(", " + text(zv) + " " for zv in zs))
            for i in range(len(xs)):
                for j in range(len(ys)):
                    L.append(text(xs[i]) + ", " + text(ys[j]) +
                             "".join(", " + text(value(i, j, l, k)) for l in range(len(zs))))
            L += ["", ""]
    L += ["[End Output Data]", "", "[Begin Monte Carlo Data]", " 0 ", " 0 ", " 1 ", "[Begin Chemical  1 ]",
          "[End Chemical  1 ]", "[End MonteCarlo Data]", "[End File]", ""]
    with open(path, "w", newline="") as f:
        f.write("\r\n".join(L))


if __name__ == "__main__":
    import sys
    for n in GRIDS:
        print(n, points(n))
        if len(sys.argv) > 1:
            write(n, "%s/%s.%s" % (sys.argv[1], n, "two" if GRIDS[n][0] == 2 else "tri"))
