#!/usr/bin/env python3
"""References of the domain-edge table (domain_edges_test.cpp): each case's value computed with
mpmath at 40 digits from the closed forms the help states, or the row its inputs are refused at.
Prints the table rows of the test; run it again after a case is added."""
from mpmath import mp, mpf, sqrt, exp, erf, erfc, pi

mp.dps = 40
G = mpf('9.81')


def num(text):
    return mpf(float(text))  # the double the program reads


def constant(text):
    parts = text.split(':')
    return num(parts[3] if len(parts) == 4 else parts[1] if len(parts) > 1 else parts[0])


def froude(uo, po, dp, l):
    return uo * sqrt(po / (G * dp * l))


# ---- near field: Co / S
def near(code, r):
    v = [num(t) for t in r]
    if code in ('3.3f', '3.7f', '3.1f'):
        uo, po, dp, lo = v[:4]
        f = froude(uo, po, dp, lo)
        s = mpf('1.4') * f
        if code != '3.3f':
            s = s * (mpf('0.75') * v[4] / (mpf('0.42') * f * lo)) ** mpf('0.75')
            if code == '3.1f':
                s = s / 2
        return v[-1] / s
    if code == '3.12f':
        return v[2] / (mpf('0.32') * v[1] / v[0])
    if code in ('3.16f', '3.17f'):
        uo, po, dp, d, zh = v[:5]
        f = froude(uo, po, dp, d)
        c = mpf('0.154') if code == '3.16f' else mpf('0.9')
        return v[5] / (c * (zh / d) ** (mpf(5) / 3) * f ** (mpf(-2) / 3))
    if code in ('3.21f', '3.22f', '3.25f'):
        uo, po, dp, d, l, h = v[:6]
        b = pi * d * d / (4 * l)
        f = froude(uo, po, dp, b)
        c = {'3.21f': mpf('0.44'), '3.22f': mpf('0.27'), '3.25f': mpf('0.55')}[code]
        return v[6] / (c * f ** (mpf(-2) / 3) * h / b)
    if code == '3.23f':
        ua, ld, h, qo = v[:4]
        return v[4] / (mpf('0.58') * h * ld * ua / qo)
    if code == '3.26f':
        ua, ld, h, qo, d, l = v[:6]
        b = pi * d * d / (4 * l)
        a = ua * ld * h / qo
        return v[6] / (a / 2 + sqrt(a * a + 2 * h / b) / 2)


# ---- far field at the range constants
def transverse(r, significant):
    co, qo, lam, u, dy = (num(t) for t in r[:5])
    x, h, y = constant(r[5]), num(r[6]), constant(r[7])
    if not significant:
        return co * qo / (h * sqrt(4 * pi * dy * u * x)) * exp(-y * y * u / (4 * dy * x) - lam * x / u)
    w, y2 = num(r[8]), num(r[9])
    s = sqrt(4 * dy * x / u)
    total = mpf(0)
    for k in range(-30, 31):  # the band [-y2, y2] and its images in both banks, period 2W
        c = 2 * k * w
        total += erf((y - c + y2) / s) - erf((y - c - y2) / s)
    return exp(-lam * x / u) * co * qo / (u * h * y2) * total / 2


def estuary(r):
    co, qo, lam, vf, dt = (num(t) for t in r[:5])
    x, qr, l = constant(r[5]), num(r[6]), num(r[7])
    c, b = vf / (2 * dt), sqrt(1 + 4 * lam * dt / (vf * vf))
    return co * qo / (qr * b) * (1 - exp(-2 * c * b * l)) * exp(-c * (b - 1) * (x - l))


def small_lake(r):
    co, qo, lam, q, v = (num(t) for t in r[:5])
    t = constant(r[5])
    return co * qo / (q + lam * v) * (1 - exp(-(q / v + lam) * t))


def ocean(r):
    co, dy, lam, u, h, b = (num(t) for t in r[:6])
    x, y = constant(r[6]), constant(r[7])
    a = sqrt(u / (dy * x)) / 2
    return co / 2 * exp(-lam * x / (h * u)) * (erf(a * (y + b / 2)) - erf(a * (y - b / 2)))


def longitudinal_infinite(r):
    co, lam, u, dx = num(r[0]), num(r[2]), num(r[3]), num(r[4])
    t, x = constant(r[1]), constant(r[5])
    if t == 0:
        return mpf(0)
    g = sqrt(1 + 4 * lam * dx / (u * u))
    return co / 2 * (exp(u * x * (1 - g) / (2 * dx)) * erfc((x - g * u * t) / (2 * sqrt(dx * t))) +
                     exp(u * x * (1 + g) / (2 * dx)) * erfc((x + g * u * t) / (2 * sqrt(dx * t))))


def box(r, option, inflow, outflow, loads):
    c0, v, k = num(r[0]), num(r[2]), num(r[3])
    text = r[1]
    t0, t = num(text.split(':')[0]), constant(text)
    w = sum(mpf(q) * mpf(c) for q, c in inflow) + sum(mpf(x) for x in loads)
    q = sum(mpf(x) for x in outflow)
    d, c = (q / v, (w + k * v) / v) if option == 2 else (q / v + k, w / v)
    return c / d + (c0 - c / d) * exp(-d * (t - t0))


# ---- sediment at the range constants
def sed_lake(r):
    m1, vol, q, v, lam, kf, d1, d2, kd = (num(t) for t in r[:9])
    t = constant(r[9])
    a1 = q / vol + lam + v * kd / d1 + kf / d1
    b1 = lam + v / d2 + kf / (d2 * kd)
    a2, b2 = (v * kd + kf) / d2, kf / (d1 * kd)
    root = sqrt((a1 + b1) ** 2 - 4 * (a1 * b1 - a2 * b2))
    r1, r2 = (-(a1 + b1) + root) / 2, (-(a1 + b1) - root) / 2
    return m1 / ((r1 - r2) * vol) * ((b1 + r1) * exp(r1 * t) - (b1 + r2) * exp(r2 * t))


def sed_estuary(r):
    m1, a, v, ub, vz, lam, kd, dw, ds, d1, d2 = (num(t) for t in r[:11])
    x, t = constant(r[11]), constant(r[12])
    p = d1 / (d1 + d2)
    s = 1 - p
    m = p + s * kd
    d = (p * dw + s * ds * kd) / m
    u = (p * v + kd * s * ub) / m
    k = s * (kd * vz / d2) / m + lam
    return m1 / (sqrt(4 * pi * d * t) * m * a) * exp(-((x - u * t) ** 2 / (4 * d * t) + t * k))


def fletcher(r, tributaries):
    qr, qx, cx, lam, v, dx = (num(t) for t in r[:6])
    return (exp(-lam * dx / v) * cx * qx + sum(mpf(f) * mpf(c) for f, c in tributaries)) / qr


def onishi(r, tanks):
    cl1, cpl1, sn, kd, lam = num(r[0]), num(r[1]), num(r[2]), num(r[5]), num(r[7])
    t, dt = constant(r[3]), num(r[4])
    n = len(tanks)
    q = [mpf(a) for a, _ in tanks]
    v = [mpf(b) for _, b in tanks]
    amp = (cpl1 + cl1) * dt / (kd * sn + 1)
    for i in range(n - 1):
        amp *= q[i] / v[i]
    amp /= v[n - 1]
    rate = [q[i] / v[i] + lam for i in range(n - 1)]
    total = mpf(0)
    for i in range(n - 1):
        den = -rate[i]
        for j in range(n - 1):
            if j != i:
                den *= rate[j] - rate[i]
        total += -rate[i] * exp(-rate[i] * t) / den
    return amp * total


NEAR_MODELS = {'kSurfacePoint': 'NearModel::Surface', 'kSubmergedPoint': 'NearModel::Submerged',
               'kMultiport': 'NearModel::Multiport'}


def out(kind, model, option, rows, expect, note):
    cells = ', '.join('"%s"' % t if t is not None else 'kHidden' for t in rows)
    if isinstance(expect, int):
        e = 'Refused(%d)' % expect
    else:
        e = 'Value(%s)' % mp.nstr(expect, 17, min_fixed=-1, max_fixed=-1)
    print('      {%s, M(%s), %s, {%s}, %s, "%s"},' % (kind, NEAR_MODELS.get(model, model), option, cells, e, note))


NEAR = [  # model, option, code, rows, expected row of a refusal (None: computed), note
    ('kSurfacePoint', 0, '3.3f', ['2', '1025', '25', '1', '0.5'], None, 'deep'),
    ('kSurfacePoint', 0, '3.3f', ['0.1', '1000', '50', '1', '0.5'], 0, 'valid rows, dilution 0.2'),
    ('kSurfacePoint', 0, '3.3f', ['2', '1025', '25', '0', '0.5'], 3, 'lo zero'),
    ('kSurfacePoint', 0, '3.3f', ['2', '1025', '25', '1', '-0.5'], 4, 'Co negative'),
    ('kSurfacePoint', 1, '3.7f', ['1.5', '1025', '20', '0.5', '4', '2.5'], None, 'shallow'),
    ('kSurfacePoint', 1, '3.7f', ['1.5', '1025', '20', '0.5', '0', '2.5'], 4, 'H zero'),
    ('kSurfacePoint', 1, '3.7f', ['1.5', '1025', '20', '0.5', '-4', '2.5'], 4, 'H negative'),
    ('kSurfacePoint', 3, '3.1f', ['1.5', '1025', '20', '0.5', '40', '2.5'], None, 'strong crossflow'),
    ('kSurfacePoint', 3, '3.1f', ['1.5', '1025', '20', '0.5', '0.05', '2.5'], 0, 'valid rows, dilution below 1'),
    ('kSurfacePoint', 2, '3.12f', ['0.5', '30', '2.5'], None, 'zero buoyancy'),
    ('kSurfacePoint', 2, '3.12f', ['-0.5', '30', '2.5'], 0, 'D negative'),
    ('kSurfacePoint', 2, '3.12f', ['0.5', '-30', '2.5'], 1, 'x negative'),
    ('kSurfacePoint', 2, '3.12f', ['0.5', '0', '2.5'], 1, 'x zero'),
    ('kSurfacePoint', 2, '3.12f', ['0.5', '1', '2.5'], 0, 'x within the jet, dilution 0.64'),
    ('kSubmergedPoint', 0, '3.16f', ['2', '1025', '15', '0.3', '10', '3'], None, 'deep'),
    ('kSubmergedPoint', 0, '3.16f', ['2', '1025', '15', '0.3', '0', '3'], 4, 'z zero'),
    ('kSubmergedPoint', 0, '3.16f', ['2', '1025', '15', '0.3', '0.5', '3'], 0, 'z near the nozzle, dilution below 1'),
    ('kSubmergedPoint', 1, '3.17f', ['2', '1025', '15', '0.3', '12', '3'], None, 'shallow'),
    ('kSubmergedPoint', 1, '3.17f', ['2', '1025', '15', '0', '12', '3'], 3, 'D zero'),
    ('kSubmergedPoint', 1, '3.17f', ['2', '1025', '15', '0.3', '-12', '3'], 4, 'H negative'),
    ('kMultiport', 0, '3.21f', ['1', '1025', '20', '0.2', '1', '10', '2'], None, 'deep stagnant'),
    ('kMultiport', 0, '3.21f', ['1', '1025', '20', '0.2', '1', '-10', '2'], 5, 'H negative'),
    ('kMultiport', 0, '3.21f', ['1', '1025', '20', '-0.2', '1', '10', '2'], 3, 'D negative'),
    ('kMultiport', 1, '3.22f', ['1', '1025', '20', '0.2', '1', '10', '2'], None, 'deep ambient crossflow'),
    ('kMultiport', 1, '3.22f', ['1', '1025', '20', '0.2', '-1', '10', '2'], 4, 'l negative'),
    ('kMultiport', 3, '3.25f', ['1', '1025', '20', '0.2', '1', '10', '2'], None, 'shallow stagnant'),
    ('kMultiport', 3, '3.25f', ['1', '0', '20', '0.2', '1', '10', '2'], 1, 'Po zero'),
    ('kMultiport', 2, '3.23f', ['0.3', '100', '10', '5', '2'], None, 'deep strong crossflow'),
    ('kMultiport', 2, '3.23f', ['0.3', '100', '10', '-5', '2'], 3, 'Qo negative'),
    ('kMultiport', 2, '3.23f', ['-0.3', '100', '10', '5', '2'], 0, 'Ua negative'),
    ('kMultiport', 2, '3.23f', ['0.3', '0', '10', '5', '2'], 1, 'Ld zero'),
    ('kMultiport', 2, '3.23f', ['0.01', '10', '1', '5', '2'], 0, 'valid rows, dilution below 1'),
    ('kMultiport', 4, '3.26f', ['0.3', '100', '10', '5', '0.2', '1', '2'], None, 'shallow ambient crossflow'),
    ('kMultiport', 4, '3.26f', ['0.3', '100', '10', '-5', '0.2', '1', '2'], 3, 'Qo negative'),
    ('kMultiport', 4, '3.26f', ['0.3', '100', '-10', '5', '0.2', '1', '2'], 2, 'H negative'),
]

print('      // Near field')
for model, option, code, rows, refused, note in NEAR:
    if refused is None:
        value = near(code, rows)
        assert num(rows[-1]) / value >= 1, note
        out('kNear', model, option, rows, value, note)
    else:
        if 'dilution' in note:
            assert num(rows[-1]) / near(code, rows) < 1, note
        out('kNear', model, option, rows, refused, note)

T = ['2', '0.5', '0', '0.4', '0.02', '100:300:100', '1.5']
FAR = [
    ('FarModel::Transverse', 0, T + ['0:40:10:0', None, None], lambda r: transverse(r, False), None, 'on the axis'),
    ('FarModel::Transverse', 0, ['0'] + T[1:] + ['0:40:10:0', None, None], lambda r: transverse(r, False), None, 'Co 0'),
    ('FarModel::Transverse', 0, T[:3] + ['0'] + T[4:] + ['0:40:10', None, None], None, 3, 'V zero'),
    ('FarModel::Transverse', 0, T[:6] + ['0', '0:40:10', None, None], None, 6, 'H zero'),
    ('FarModel::Transverse', 0, T[:5] + ['0:300:100', '1.5', '0:40:10', None, None], None, 5, 'x from 0'),
    ('FarModel::Transverse', 0, T + ['0:40:10:-5', None, None], None, 7, 'y constant negative'),
    ('FarModel::Transverse', 1, T + ['0:40:10:40', '40', '10'], lambda r: transverse(r, True), None, 'far bank'),
    ('FarModel::Transverse', 1, T + ['0:40:10:30', '40', '10'], lambda r: transverse(r, True), None, 'beyond the band'),
    ('FarModel::Transverse', 1, T + ['0:40:10:50', '40', '10'], None, 7, 'y constant beyond W'),
    ('FarModel::Transverse', 1, T + ['0:40:10:80', '40', '10'], None, 7, 'y constant at 2W'),
    ('FarModel::Transverse', 1, T + ['0:40:10:-5', '40', '10'], None, 7, 'y constant negative'),
    ('FarModel::Transverse', 1, T + ['0:40:10', '40', '50'], None, 9, 'y2 beyond W'),
]
E = ['2', '0.5', '1e-5', '0.1', '30', '1000:3000:1000', '20', '1000']
FAR += [
    ('FarModel::Estuary', 0, E, estuary, None, 'downstream'),
    ('FarModel::Estuary', 0, E[:5] + ['1000:3000:1000:1000'] + E[6:], estuary, None, 'at the outfall'),
    ('FarModel::Estuary', 0, E[:2] + ['0'] + E[3:], estuary, None, 'no decay'),
    ('FarModel::Estuary', 0, ['-2'] + E[1:], None, 0, 'Co negative'),
    ('FarModel::Estuary', 0, ['abc'] + E[1:], None, 0, 'Co not a number'),
    ('FarModel::Estuary', 0, E[:5] + ['1000:3000:1000:500'] + E[6:], None, 5, 'x constant above the outfall'),
    ('FarModel::Estuary', 0, E[:7] + ['0'], None, 7, 'L zero'),
    ('FarModel::Estuary', 0, E[:3] + ['-0.1'] + E[4:], None, 3, 'Vf negative'),
]
L = ['1', '1000', '0', '1e-3', '1e7', '0.001']
FAR += [
    ('FarModel::SmallLakes', 0, L, small_lake, None, 'early time, no cancellation'),
    ('FarModel::SmallLakes', 0, ['30.66', '1.0656', '0', '1.383e-3', '6.965e6', '2.99e-3'], small_lake, None, 'early'),
    ('FarModel::SmallLakes', 0, ['3', '200', '0', '500', '1e5', '0:0.01:0.001:0.001'], small_lake, None, 'early'),
    ('FarModel::SmallLakes', 0, L[:5] + ['0'], small_lake, None, 'at the release'),
    ('FarModel::SmallLakes', 0, L[:5] + ['-1'], None, 5, 'before the release'),
    ('FarModel::SmallLakes', 0, L[:5] + ['0:10:1:-2'], None, 5, 'constant before the release'),
    ('FarModel::SmallLakes', 0, L[:4] + ['0'] + L[5:], None, 4, 'volume zero'),
    ('FarModel::SmallLakes', 0, L[:3] + ['0'] + L[4:], None, 3, 'no throughflow, no decay'),
    ('FarModel::SmallLakes', 0, ['-1'] + L[1:], None, 0, 'Co negative'),
]
O = ['1', '0.5', '0', '0.2', '10', '50', '100:1000:100', '-100:100:50:0']
FAR += [
    ('FarModel::Oceans', 0, O, ocean, None, 'on the axis'),
    ('FarModel::Oceans', 0, O[:7] + ['-100:100:50:500'], ocean, None, 'far off the axis'),
    ('FarModel::Oceans', 0, O[:2] + ['1e-4'] + O[3:], ocean, None, 'with decay'),
    ('FarModel::Oceans', 0, O[:3] + ['0'] + O[4:], None, 3, 'V zero'),
    ('FarModel::Oceans', 0, O[:3] + ['-0.2'] + O[4:], None, 3, 'V negative'),
    ('FarModel::Oceans', 0, O[:4] + ['0'] + O[5:], None, 4, 'h zero'),
    ('FarModel::Oceans', 0, O[:5] + ['0'] + O[6:], None, 5, 'b zero'),
    ('FarModel::Oceans', 0, O[:6] + ['0:1000:100'] + O[7:], None, 6, 'x from 0'),
]
R = ['1', '0:2000:500:600', '0', '1', '1', '100:700:100', None, None]
FAR += [
    ('FarModel::Longitudinal', 2, R, longitudinal_infinite, None, 'the front'),
    ('FarModel::Longitudinal', 2, R[:1] + ['0'] + R[2:], longitudinal_infinite, None, 'at the release'),
    ('FarModel::Longitudinal', 2, R[:1] + ['-10:10:5'] + R[2:], None, 1, 'before the release'),
    ('FarModel::Longitudinal', 2, R[:1] + ['0:10:5:-5'] + R[2:], None, 1, 'constant before the release'),
    ('FarModel::Longitudinal', 2, R[:3] + ['0'] + R[4:], None, 3, 'V zero'),
]
print('      // Far field')
for model, option, rows, ref, refused, note in FAR:
    if refused is None:
        out('kFar', model, option, rows, ref(rows), note)
    else:
        out('kFar', model, option, rows, refused, note)

inflow, outflow, loads = [(1000, 2)], [1000], [0]
BOX = [
    (2, ['0', '0:10:5', '10000', '0', '1', '1', '1'], None, 'from 0 with d = 0.1, at t = 10: 1.264'),
    (2, ['1', '800:1000:100', '1000', '0', '1', '1', '1'], None, 'a late start'),
    (3, ['1', '400:450:50', '1000', '1', '1', '1', '1'], None, 'a late start, first order'),
    (2, ['1', '800:1000:100:800', '1000', '0', '1', '1', '1'], None, 'at the start'),
    (2, ['0', '800:1000:100:800.0000001', '1e14', '0', '1', '1', '1'], None, 'just after the start, a huge lake'),
    (2, ['1', '800:1000:100:700', '1000', '0', '1', '1', '1'], 1, 'constant before the start'),
    (2, ['-1', '0:10:1', '1000', '0', '1', '1', '1'], 0, 'Co negative'),
    (2, ['1', '0:10:1', '0', '0', '1', '1', '1'], 2, 'volume zero'),
]
print('      // Box model (rows 10..16)')
for option, rows, refused, note in BOX:
    expect = box(rows, option, inflow, outflow, loads) if refused is None else refused + 10
    out('kFar', 'FarModel::Box', option, rows, expect, note)

K = ['1000', '1e6', '10', '0.01', '0.001', '0.1', '5', '0.1', '0.5', '0:10:2:5']
SE = ['1', '5', '0.2', '0.01', '0.001', '0.01', '0.5', '10', '1', '2', '0.1', '-100:100:50:20', '1:100:10:50']
F = ['50', '0.2', '3', '1e-4', '0.5', '2000', '0.1', '2']
N = ['1', '0.5', '0.01', '0:10:1:5', '1', '10', '2', '0.01']
SED = [
    ('SedimentModel::Lakes', K, sed_lake, None, 'lake'),
    ('SedimentModel::Lakes', K[:9] + ['0'], sed_lake, None, 'at the release: M1/Vol'),
    ('SedimentModel::Lakes', K[:9] + ['-10:10:5'], None, 9, 'before the release'),
    ('SedimentModel::Lakes', K[:9] + ['0:10:2:-5'], None, 9, 'constant before the release'),
    ('SedimentModel::Lakes', ['-1000'] + K[1:], None, 0, 'M1 negative'),
    ('SedimentModel::Lakes', K[:8] + ['0'] + K[9:], None, 8, 'Kd zero'),
    ('SedimentModel::Lakes', K[:2] + ['0', '0', '0.001', '0'] + K[6:], None, 2, 'nothing leaves the water'),
    ('SedimentModel::Estuaries', SE, sed_estuary, None, 'estuary'),
    ('SedimentModel::Estuaries', SE[:11] + ['-100:100:50:0', '1:100:10:0.001'], sed_estuary, None, 'just after the release'),
    ('SedimentModel::Estuaries', SE[:12] + ['0:100:10'], None, 12, 'at the release'),
    ('SedimentModel::Estuaries', SE[:12] + ['1:100:10:-1'], None, 12, 'constant before the release'),
    ('SedimentModel::Estuaries', SE[:1] + ['0'] + SE[2:], None, 1, 'A zero'),
    ('SedimentModel::Estuaries', SE[:9] + ['0'] + SE[10:], None, 9, 'd1 zero'),
    ('SedimentModel::Fletcher', F, lambda r: fletcher(r, [(1, 1), (1, 1)]), None, 'two tributaries'),
    ('SedimentModel::Fletcher', F[:5] + ['0'] + F[6:], lambda r: fletcher(r, [(1, 1), (1, 1)]), None, 'dx 0'),
    ('SedimentModel::Fletcher', ['0'] + F[1:], None, 0, 'Qriver zero'),
    ('SedimentModel::Fletcher', F[:4] + ['-0.5'] + F[5:], None, 4, 'V negative'),
    ('SedimentModel::Fletcher', F[:1] + ['-0.2'] + F[2:], None, 1, 'Qx negative'),
    ('SedimentModel::Onishi', N, lambda r: onishi(r, [(5, 100), (3, 50)]), None, 'two tanks'),
    ('SedimentModel::Onishi', N[:3] + ['0'] + N[4:], lambda r: onishi(r, [(5, 100), (3, 50)]), None, 'at the release'),
    ('SedimentModel::Onishi', N[:3] + ['-1:10:1'] + N[4:], None, 3, 'before the release'),
    ('SedimentModel::Onishi', N[:3] + ['0:10:1:-1'] + N[4:], None, 3, 'constant before the release'),
    ('SedimentModel::Onishi', N[:7] + ['-0.01'], None, 7, 'decay negative'),
]
print('      // Sediment')
for model, rows, ref, refused, note in SED:
    out('kSediment', model, 0, rows, ref(rows) if refused is None else refused, note)
