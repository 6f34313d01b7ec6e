#!/usr/bin/env python3
"""Reference concentrations of the Jury incorporated-layer solution where C/C0 is small, by numerical
inversion of the Laplace transform of its equation (mpmath, 60 digits, Talbot and de Hoog, a row kept
only where both agree to 1e-10):
    D u'' - V u' - (s + mu) u = -C0 on 0 < z < l, 0 below;  D u'(0) = (V + H) u(0);  u -> 0 deep down,
with D, H, V the effective diffusion, boundary-layer coefficient and convection velocity formed from the
record's texts as the program forms them, t = 365 * ExposurePeriod days.
Writes jury_small_concentration_rows.inc: the review's four late-time records, then fixed-seed late-time
records whose C/C0 lies between 1e-30 and 1e-6.
Usage: python3 jury_laplace_reference.py > jury_small_concentration_rows.inc"""
import random

import mpmath as mp

mp.mp.dps = 60

REVIEWED = [
    "0.0001366996464603614 1.5170839691386795 0.00039652848271529205 36.217076009815777 0.065262071487496451 "
    "0.2756408128222359 0.87418769453472212 12.535382525372148 6.2676912626860739 1.1897391814479419 "
    "3.3544233432919986e-06 17.418511767127011 0.092550258503352287 2.5107052592048876e-06 0.11956807312501419 "
    "0.40033958044860163",
    "0.013744565801446385 1.818036618922285 0.00025612377984852075 61.75828894039185 0.28278860853041937 "
    "0.21981115942570101 0.036912186740753791 1.0571127110306298 0 7.0888029999704765 0.00030558688130047487 "
    "2.3871459754042803 0.04413524983579227 5.5214499929766953e-06 0.35340628109700822 0.59710532829222407",
    "0.0043451066145481177 1.550231915372638 0.0057489256057683524 231.90192443570501 0.16145817873137167 "
    "0.25874681761817681 0.023074545372785745 2.136175053609163 0 7.2923670212027476 0.00018015650324023513 "
    "9.1780386491045167 0.098962929301831801 1.1033412487079684e-06 0.12889826539061705 0.43683940256642895",
    "0.036556300216422727 1.7893833953626683 0.00080826461050384653 263.2347657935797 0.28163550419424832 "
    "0.34337449837439377 0.10449682620660357 28.387669235809334 0 0.53340348649350644 2.7508272378041849e-05 "
    "17.612825289090779 0.031643748482058157 3.6913910150205842e-06 0.24249891424608566 0.69964620024484558",
]


def coefficients(texts):
    I, rho, oc, koc, th, ai, H, l, z, c0, mu, T, Da, Dw, d, phi = [mp.mpf(v) for v in texts]
    R = rho * oc * koc + th + ai * H
    D = (86400 * Dw * th ** (mp.mpf(10) / 3) + 86400 * H * Da * ai ** (mp.mpf(10) / 3)) / phi**2 / R
    return D, H * (86400 * Da / d) / R, I / R, l, z, c0, mu, 365 * T


def concentration(texts, method):
    D, H, V, l, z, c0, mu, t = coefficients(texts)

    def transform(s):
        P = c0 / (s + mu)
        root = mp.sqrt(V * V + 4 * D * (s + mu))
        rp, rm = (V + root) / (2 * D), (V - root) / (2 * D)
        A = rm * P * mp.exp(-rp * l) / (rp - rm)
        B = ((V + H) * (P + A) - D * A * rp) / (D * rm - V - H)
        if z < l:
            return P + A * mp.exp(rp * z) + B * mp.exp(rm * z)
        return (P + A * mp.exp(rp * l) + B * mp.exp(rm * l)) * mp.exp(rm * (z - l))

    return mp.invertlaplace(transform, t, method=method)


def drawn(count, seed):
    rng = random.Random(seed)
    log = lambda a, b: 10 ** rng.uniform(mp.log10(a), mp.log10(b))
    rows = []
    while len(rows) < count:
        l = float(log(1, 150))
        texts = [repr(float(v)) for v in (
            log(1e-4, 0.2), rng.uniform(1.3, 1.9), log(1e-4, 0.02), log(1, 500), rng.uniform(0.05, 0.32),
            rng.uniform(0.05, 0.35), log(1e-4, 1), l, rng.choice([0.0, rng.uniform(0, l)]), log(0.01, 10),
            log(1e-6, 0.05), rng.uniform(0.2, 20), rng.uniform(0.01, 0.1), log(1e-6, 1e-5), rng.uniform(0.1, 0.6),
            rng.uniform(0.35, 0.7))]
        try:
            talbot = concentration(texts, "talbot")
        except (ZeroDivisionError, ValueError):
            continue
        ratio = talbot / mp.mpf(texts[9])
        if not (mp.mpf("1e-30") <= ratio <= mp.mpf("1e-6")):
            continue
        if abs(concentration(texts, "dehoog") - talbot) > mp.mpf("1e-10") * talbot:
            continue
        rows.append((texts, talbot))
    return rows


if __name__ == "__main__":
    print("// Written by jury_laplace_reference.py; texts in the record's order, then C by Laplace inversion.")
    print("const JuryReferenceRow kJurySmallConcentrationRows[] = {")
    rows = [(t.split(), concentration(t.split(), "talbot")) for t in REVIEWED] + drawn(24, 0x4a757279)
    for texts, c in rows:
        quoted = ", ".join('"%s"' % v for v in texts)
        print("    {{%s}, %s}," % (quoted, mp.nstr(c, 17)))
    print("};")
