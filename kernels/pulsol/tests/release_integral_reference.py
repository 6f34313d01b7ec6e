#!/usr/bin/env python3
"""Reference values of the continuous point and line sources of pulsol for the reported rows of
pulsol_test.cpp: the release-time integral of the instantaneous solution, M = 1, by mpmath quadrature in
ln(t - tau) at 60 digits, with the inputs rounded to single precision as the kernel receives them.
The rows beside the source and in a still aquifer are printed as the point source at y and at -y and the
line source.
Usage: python3 release_integral_reference.py  (prints one line per row)."""
import struct

import mpmath as mp

mp.mp.dps = 60


def single(v):
    return mp.mpf(struct.unpack("f", struct.pack("f", v))[0])


def spread(law, am, ds, tm, r, t, d):
    """A(t) - A(t - d), the dispersion of the last d, from the closed integrals of the laws."""
    s = t - d
    if law == 1:
        v = d * (am + ds)
    elif law == 2:
        v = am * d * (t + s) / (2 * tm) + d * ds
    elif law == 3:
        v = am * (d - tm * mp.log((t + tm) / (s + tm))) + d * ds
    else:
        v = am * (d - tm * (mp.exp(-s / tm) - mp.exp(-t / tm))) + d * ds
    return v / r


def release_integral(law, r, vx, vy, k, rho, am, ds, tm, t, x, y, line):
    r, vx, vy, k, rho, am, ds, tm, t, x, y = [single(v) for v in (r, vx, vy, k, rho, am, ds, tm, t, x, y)]
    yr = 0 if line else y * rho
    if line:
        vy = 0

    def g(sigma):
        d = mp.exp(sigma)
        a = spread(law, am, ds, tm, r, t, d)
        dx, dy = x - d * vx / r, yr - d * vy / r
        return mp.exp(-k * d - (dx * dx + dy * dy) / (4 * a)) / (mp.sqrt(a) if line else a) * d

    top = mp.log(t)
    points = [top - 80 + i * mp.mpf(0.5) for i in range(160)] + [top]
    speed2 = (vx * vx + vy * vy) / r**2
    if speed2 > 0:
        passing = (x * vx + yr * vy) / r / speed2
        width = mp.sqrt(2 * spread(law, am, ds, tm, r, t, min(max(passing, t * mp.mpf(1e-9)), t)) / speed2)
        for j in range(-40, 41):
            d = passing + j * width / 3
            if 0 < d < t:
                points.append(mp.log(d))
    return mp.quad(g, sorted(set(points)))


POINT_ROWS = [
    (3, 2.23403955, 0.0566829965, 0, 0, 3.27378201, 1.85339536e-6, 0, 188.459259, 10732.5117, 272.758514, 0.020361349),
    (2, 1, 0.364419639, -0.158738062, 1.9188791e-8, 1.43275237, 0.00426836871, 0, 5520.896, 2.65221715, 0.972064972,
     -0.297444314),
    (3, 1, 0.00577065907, 0.00135505584, 0, 0.418842405, 1.05496219e-5, 5.12489393e-8, 2448.46436, 157977.734,
     907.268433, 516.966614),
    (2, 5.01429844, 0.0647007301, 0.0184802152, 0, 4.62469578, 4.18928221e-6, 0, 107.142242, 0.00321018626,
     4.09021777e-5, 2.71200588e-6),
    (4, 1, 0.063089937, 0, 0.000356668694, 3.23394561, 5.00184842e-6, 6.40420353e-7, 20.751791, 30.8689995, 1.93747389,
     0.000618562452),
    (2, 1, 0.0938038751, 0.0333272927, 0, 0.349582225, 1.50241249e-6, 1.51292454e-6, 226.866394, 0.0951246992,
     0.0105758924, 0.00954140723),
    (4, 8.99557114, 0.0518125854, 0, 0, 9.41671753, 3.8266011e-5, 1.22772849e-6, 20.1596203, 0.0365317054,
     0.000500278722, 2.10106191e-5),
    (2, 1, 0.138001293, 0.00322097214, 0, 0.330606431, 0.0841184705, 0, 2032.26978, 0.0143042468, 0.00200495357,
     -0.000404418184),
    (4, 1.7159456, 0.641983807, 0, 5.75300646e-7, 0.536593914, 3.99208693e-5, 0, 4.68085623, 9.98872474e-6,
     6.53513998e-9, -5.83112261e-8),
    (3, 1.0487, 3.72e-3, 0, 2.7e-8, 9.622, 5.45e-5, 0, 5669.8, 7.826, 0.0119, -2.2e-4),
]
LINE_ROWS = [
    (2, 1, 0.135524273, 0, 0, 3.45305085, 3.15051238e-6, 3.58539228e-6, 7.54390621, 3.40062952, 0.0191861354, 0),
    (2, 1, 0.956930339, 0, 0, 3.74165154, 1.13654187e-6, 0, 1053.01477, 451.158295, 431.677948, 0),
    (4, 11.56, 0.0124, 0, 0, 1, 3.49e-5, 1.68e-7, 35.97, 59777.0, 0.03125, 0),
]
# Right beside the source at early times, and in a still aquifer (vx = vy = 0).
BESIDE_AND_STILL_ROWS = [
    (2, 1, 0.01, 0, 1e-6, 0.01, 0.01, 3.1e-6, 0.1, 0.001, 0.001, 0.049),
    (3, 1, 0.01, 0, 1e-6, 0.01, 0.01, 0, 0.1, 0.001, 0.001, 0.121),
    (2, 1.04, 0, 0, 1e-6, 0.01, 0.01, 1e-6, 2.54, 0.001, 0.0001, 0.005),
    (4, 2.5, 0, 0, 1e-3, 0.5, 0.3, 1e-4, 10, 5, 0.2, 0.3),
]

if __name__ == "__main__":
    for line, rows in ((False, POINT_ROWS), (True, LINE_ROWS)):
        for row in rows:
            print("line" if line else "point", mp.nstr(release_integral(*row, line), 17))
    for row in BESIDE_AND_STILL_ROWS:
        mirrored = row[:-1] + (-row[-1],)
        print("beside/still", *(mp.nstr(v, 17) for v in (release_integral(*row, False),
                                                         release_integral(*mirrored, False),
                                                         release_integral(*row, True))))
