#!/usr/bin/env python3
"""Compare the library's heat-transfer exports with the reference model.

Loads the shared library with ctypes and calls h1tube, hbtube and hctube and
the reference model of tubeheat_ref.py on the same points: hand-placed points
for the rare branches and documented safeguards, then random physical points
over every method, orientation, boundary condition and option value
(including values outside the named ones). Every record is allocated longer
than the library's minimum length and filled with sentinels, so positions
written, positions left untouched and the input records' integrity are
compared as well as values and status codes.

Exit status 0 when everything agrees and every reachable branch of the
reference model was reached; 1 otherwise. Deterministic for a given --seed.
"""

import argparse
import ctypes
import math
import os
import random
import struct
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import tubeheat_ref as ref  # noqa: E402

NREC = 64  # allocated length of every record (the library's minimum is smaller)
LEN = {"opt": 6, "geo": 7, "flo": 11, "prp": 45, "tmp": 5, "res": 10, "sta": 10}
EXPORTS = ["h1tube", "hbtube", "hctube"]

SENT_D = -987654.25  # output sentinel, plus the position so a shifted write shows
SENT_I = -7070


def sent_d(i):
    return SENT_D - i


def sent_i(i):
    return SENT_I - i


# Tags of the reference model that no legal point reaches, with the reason.
UNREACHABLE = {
    # After the boiling-number safeguard Bo >= 0, so s > 1 is the only way to a
    # code above 0 for a vapour lighter than its liquid: f > 1 needs s < 0.
    "hb.imix5": "needs s < 0, i.e. a vapour denser than its liquid",
}


# ------------------------------------------------------------------ library

def _load(path):
    # A library built with a sanitizer can only be loaded into an interpreter
    # that has the runtime first: restart with it preloaded (CTest sets this
    # already for sanitized builds).
    try:
        with open(path, "rb") as f:
            blob = f.read()
    except OSError:
        blob = b""
    for rt in ("libasan.so", "libtsan.so"):
        if rt.encode() in blob and rt[:7] not in os.environ.get("LD_PRELOAD", "") \
                and "TUBEHEAT_XCHECK_REEXEC" not in os.environ:
            cxx = os.environ.get("CXX", "g++")
            lib = subprocess.run([cxx, "-print-file-name=" + rt],
                                 capture_output=True, text=True).stdout.strip()
            env = dict(os.environ, LD_PRELOAD=lib, TUBEHEAT_XCHECK_REEXEC="1")
            env.setdefault("ASAN_OPTIONS", "detect_leaks=0")
            sys.stdout.flush()
            os.execve(sys.executable, [sys.executable] + sys.argv, env)
    return ctypes.CDLL(path)


class Library:
    def __init__(self, path):
        self.lib = _load(path)
        self.fn = {}
        ip = ctypes.POINTER(ctypes.c_int32)
        dp = ctypes.POINTER(ctypes.c_double)
        for name in EXPORTS:
            f = getattr(self.lib, name)
            f.argtypes = [ip, dp, dp, dp, dp, dp, ip]
            f.restype = None
            self.fn[name] = f

    def call(self, name, rec):
        """rec: dict of lists (length NREC). Returns the records after the call."""
        IA = ctypes.c_int32 * NREC
        DA = ctypes.c_double * NREC
        c = {"opt": IA(*rec["opt"]), "geo": DA(*rec["geo"]), "flo": DA(*rec["flo"]),
             "prp": DA(*rec["prp"]), "tmp": DA(*rec["tmp"]), "res": DA(*rec["res"]),
             "sta": IA(*rec["sta"])}
        self.fn[name](c["opt"], c["geo"], c["flo"], c["prp"], c["tmp"], c["res"], c["sta"])
        return {k: list(v) for k, v in c.items()}


def call_ref(name, rec):
    r = {k: list(v) for k, v in rec.items()}
    getattr(ref, name)(r["opt"], r["geo"], r["flo"], r["prp"], r["tmp"], r["res"], r["sta"])
    return r


# ------------------------------------------------------------------ records

def make_records(opt, geo, flo, prp, tmp, res):
    """Named positions (1-based dicts) into full records; everything else is a
    sentinel (outputs) or NaN (inputs, so a read of an unnamed position shows)."""
    nan = float("nan")
    r = {
        "opt": [sent_i(i) for i in range(NREC)],
        "geo": [nan] * NREC, "flo": [nan] * NREC, "prp": [nan] * NREC,
        "tmp": [sent_d(i) for i in range(NREC)],
        "res": [sent_d(i) for i in range(NREC)],
        "sta": [sent_i(i) for i in range(NREC)],
    }
    for key, d in (("opt", opt), ("geo", geo), ("flo", flo), ("prp", prp),
                   ("tmp", tmp), ("res", res)):
        for pos, v in d.items():
            r[key][pos - 1] = v
    return r


def _bits(v):
    return struct.pack("<d", v)


def same(a, b, rtol):
    if isinstance(a, int):
        return a == b
    if a != a or b != b:
        return a != a and b != b
    if math.isinf(a) or math.isinf(b):
        return a == b
    if a == b:
        return True
    return abs(a - b) <= rtol * max(abs(a), abs(b))


def perturbed(rec, rng, scale):
    """The input records with every finite non-zero real moved by a few ulps."""
    r = {k: list(v) for k, v in rec.items()}
    for key in ("geo", "flo", "prp", "tmp", "res"):
        for i, v in enumerate(r[key]):
            if isinstance(v, float) and math.isfinite(v) and v != 0.0 and v != sent_d(i):
                r[key][i] = v * (1.0 + scale * rng.uniform(-1.0, 1.0))
    return r


def ill_conditioned(name, rec, rl, rr, diffs, rng, rtol):
    """True when every differing real is within the spread the reference itself
    shows for inputs a few ulps away (a result decided by rounding)."""
    if any(d.startswith(("lib", "ref", "sta")) for d in diffs):
        return False
    try:
        runs = [call_ref(name, perturbed(rec, rng, s)) for s in (1e-15, 4e-15, 1e-14, 4e-14) * 3]
    except Exception:
        return False
    for d in diffs:
        k, i = d[:3], int(d[3:]) - 1
        a, b = rl[k][i], rr[k][i]
        if not (math.isfinite(a) and math.isfinite(b)):
            return False
        vals = [r[k][i] for r in runs if math.isfinite(r[k][i])]
        if not vals:
            return False
        spread = max(abs(v - b) for v in vals)
        # the library's value must be one the reference reaches nearby
        if min(abs(a - v) for v in vals) > max(rtol * abs(a), 0.25 * spread):
            return False
    return True


def compare(name, rec, lib, rtol):
    before = {k: list(v) for k, v in rec.items()}
    rl = lib.call(name, rec)
    rr = call_ref(name, rec)
    diffs = []
    for key in ("opt", "geo", "flo", "prp"):
        if any(_bits(a) != _bits(b) if isinstance(a, float) else a != b
               for a, b in zip(rl[key], before[key])):
            diffs.append("lib-changed-input:%s" % key)
    for key in ("tmp", "res", "sta"):
        for i in range(NREC):
            a, b = rl[key][i], rr[key][i]
            if not same(a, b, rtol):
                diffs.append("%s%d" % (key, i + 1))
    nonfinite = [("%s%d" % (k, i + 1)) for k in ("tmp", "res") for i in range(LEN[k])
                 if not math.isfinite(rl[k][i])]
    return diffs, rl, rr, nonfinite


# ------------------------------------------------------------------ sampling

def lu(rng, lo, hi):
    """log-uniform"""
    return math.exp(rng.uniform(math.log(lo), math.log(hi)))


def pick(rng, items):
    """items: list of (value, weight)"""
    tot = sum(w for _, w in items)
    u = rng.uniform(0, tot)
    for v, w in items:
        u -= w
        if u <= 0:
            return v
    return items[-1][0]


def geometry(rng, D):
    ntube = float(pick(rng, [(1, 3), (rng.randint(2, 400), 2)]))
    atube = math.pi * D * D / 4 * rng.uniform(0.8, 1.2)
    ain = rng.uniform(0.4, 2.0)
    aout = pick(rng, [(1.0, 1), (rng.uniform(0.4, 2.0), 2)])
    return ntube, atube, ain, aout


def liquid(rng):
    return dict(rho=rng.uniform(600, 1200), cp=rng.uniform(1500, 4300), mu=lu(rng, 1.5e-4, 0.3),
                k=rng.uniform(0.08, 0.7), beta=lu(rng, 5e-5, 2e-3))


def gas(rng, TB):
    return dict(rho=lu(rng, 0.3, 80), cp=rng.uniform(900, 2500), mu=lu(rng, 8e-6, 3e-5),
                k=rng.uniform(0.01, 0.12), beta=1.0 / TB * rng.uniform(0.8, 1.2))


def sample_h1(rng):
    kind = "random"
    ifld = pick(rng, [(1, 4), (-1, 3), (2, 3), (-2, 2), (0, 0.5), (3, 0.5), (-3, 0.5), (5, 0.3)])
    iornt = pick(rng, [(0, 4), (1, 3), (-1, 3), (2, 0.5), (-4, 0.5)])
    imth = pick(rng, [(1, 6), (2, 2), (0, 1), (3, 1), (4, 0.3), (-1, 0.3)])
    ibc = pick(rng, [(0, 2), (1, 3), (2, 3), (3, 3), (4, 0.4), (-1, 0.4)])
    TB = rng.uniform(270, 450)
    s1, s2 = liquid(rng), gas(rng, TB)
    if rng.random() < 0.1:
        # no buoyancy: natural convection off even with IMTH = 1
        for s in (s1, s2):
            s["beta"] = pick(rng, [(0.0, 1), (5e-11, 1)])
    props = s1 if abs(ifld) == 1 else s2
    D = lu(rng, 0.004, 0.15)
    ntube, atube, ain, aout = geometry(rng, D)
    re = pick(rng, [(0.0, 0.03), (lu(rng, 0.3, 2200), 0.45), (lu(rng, 2200, 10000), 0.2),
                    (lu(rng, 10000, 2e6), 0.32)])
    W = re * props["mu"] * ntube * atube / D
    tlen = pick(rng, [(rng.uniform(0.3, 12), 10), (lu(rng, 1e-5, 1e-3), 0.3),
                      (-rng.uniform(0.3, 5), 0.3)])
    xstart = pick(rng, [(0.0, 5), (0.0008, 0.5), (rng.uniform(0, 1.2) * abs(tlen), 4),
                        (-1.0, 0.2)])
    sgn = 1 if ifld >= 0 else -1
    dT = pick(rng, [(sgn * rng.uniform(0.5, 60), 8), (-sgn * rng.uniform(0.5, 30), 1),
                    (rng.uniform(-0.1, 0.1), 1), (0.0, 0.3)])
    TW = TB + dT
    visw = props["mu"] * math.exp(-rng.uniform(0.0, 0.03) * dT) if abs(ifld) == 1 else \
        props["mu"] * (TW / TB) ** 0.7
    QF = pick(rng, [(lu(rng, 10, 2e5), 9), (0.0, 0.3), (-lu(rng, 10, 2e5), 0.7)])
    TOUT = TB + pick(rng, [(sgn * rng.uniform(1, 100), 8), (-sgn * rng.uniform(1, 30), 1),
                           (0.0, 0.2)])
    HOUT = pick(rng, [(lu(rng, 20, 2e4), 20), (0.0, 0.5)])
    est = pick(rng, [(0.0, 4), (lu(rng, 1, 2e4), 5), (0.0005, 0.3)])
    prp = {22: TB}
    for base, s in ((0, s1), (10, s2)):
        prp.update({base + 1: s["rho"], base + 2: s["cp"], base + 3: s["mu"], base + 4: s["k"],
                    base + 7: s["beta"]})
    return make_records(
        {1: iornt, 2: ibc, 3: ifld, 4: imth},
        {1: ntube, 2: D, 3: atube, 4: ain, 5: aout, 6: xstart, 7: tlen},
        {1: W, 2: TOUT, 3: HOUT}, prp, {1: QF, 2: TW, 3: visw}, {1: est}), kind


def boiling_fluid(rng):
    TB = rng.uniform(230, 480)
    rL = rng.uniform(500, 1300)
    rV = rL * lu(rng, 5e-4, 0.25)
    return dict(rL=rL, cpL=rng.uniform(1000, 4400), muL=lu(rng, 8e-5, 1.5e-3),
                kL=rng.uniform(0.06, 0.7), sig=lu(rng, 3e-3, 0.07), TVP=rng.uniform(5, 40),
                HFG=lu(rng, 1e5, 2.3e6), rV=rV, cpV=rng.uniform(700, 2200),
                muV=lu(rng, 7e-6, 2.5e-5), kV=rng.uniform(0.007, 0.035), TB=TB,
                PSAT=lu(rng, 2e4, 4e6))


def sample_hb(rng):
    kind = "random"
    iornt = pick(rng, [(0, 5), (1, 3), (-1, 2), (3, 0.5)])
    imth = pick(rng, [(10, 4), (0, 2), (11, 2), (5, 0.5), (-3, 0.5), (19, 0.3), (20, 2), (21, 2),
                      (25, 0.5), (30, 3), (31, 3), (40, 0.5)])
    ibc = pick(rng, [(0, 2), (1, 3), (2, 3), (3, 3), (4, 0.4), (-2, 0.4)])
    f = boiling_fluid(rng)
    D = lu(rng, 0.003, 0.06)
    ntube, atube, ain, aout = geometry(rng, D)
    G = lu(rng, 5, 3000)
    W = G * ntube * atube
    TB = f["TB"]
    tbub = TB - pick(rng, [(0.0, 3), (rng.uniform(0, 5), 2)])
    dtbr = pick(rng, [(0.0, 3), (0.1, 0.3), (0.11, 0.3), (0.05, 0.3), (lu(rng, 0.12, 40), 4)])
    tdew = tbub + dtbr
    xq = pick(rng, [(rng.uniform(1e-4, 0.99), 10), (rng.uniform(-0.1, 1e-4), 0.3),
                    (rng.uniform(0.99, 1.1), 0.7), (lu(rng, 1e-4, 0.02), 2)])
    # ZFAC is a temperature-enthalpy slope of the mixture (about 1/cp, K.kg/J)
    zfac = pick(rng, [(lu(rng, 0.02, 2.0) / f["cpV"], 5), (0.0, 1)])
    if rng.random() < 0.05:
        # a wide boiling range with a large mixture factor: the boiling-range
        # correction of the Shah family reaches its lower limit
        kind = "wide-mixture"
        zfac = lu(rng, 5, 500) / f["cpV"]
        dtbr = lu(rng, 5, 80)
        ibc = pick(rng, [(0, 1), (2, 1)])
        imth = pick(rng, [(10, 1), (11, 1)])
    hvap = pick(rng, [(0.0, 1), (lu(rng, 10, 3000), 3)])
    hlo = pick(rng, [(0.0, 4), (lu(rng, 100, 2e4), 1)])
    QF = pick(rng, [(lu(rng, 100, 3e5), 8), (rng.uniform(-1, 1), 0.5), (-lu(rng, 100, 5e4), 0.7)])
    TW = pick(rng, [(TB + rng.uniform(-5, 40), 8), (0.0, 1), (TB + lu(rng, 1e-3, 2), 1)])
    TOUT = TB + pick(rng, [(rng.uniform(1, 80), 8), (-rng.uniform(0.5, 10), 1)])
    HOUT = pick(rng, [(lu(rng, 50, 3e4), 20), (0.0, 1)])
    est = pick(rng, [(0.0, 3), (lu(rng, 10, 5e4), 4), (0.005, 0.3)])
    tdew = tbub + dtbr
    prp = {1: f["rL"], 2: f["cpL"], 3: f["muL"], 4: f["kL"], 5: f["sig"], 6: f["TVP"],
           8: f["HFG"], 11: f["rV"], 12: f["cpV"], 13: f["muV"], 14: f["kV"], 18: tbub,
           19: tdew, 21: f["PSAT"], 22: TB, 24: xq, 25: zfac}
    return make_records(
        {1: iornt, 2: ibc, 4: imth},
        {1: ntube, 2: D, 3: atube, 4: ain, 5: aout},
        {1: W, 2: TOUT, 3: HOUT, 4: hlo, 6: hvap}, prp, {1: QF, 2: TW}, {1: est}), kind


def sample_hc(rng):
    kind = "random"
    iornt = pick(rng, [(0, 4), (2, 3), (1, 2), (-1, 1), (5, 0.5)])
    ivap = pick(rng, [(1, 2), (2, 2), (0, 1), (3, 4), (4, 0.3), (-1, 0.3)])
    idsh = pick(rng, [(0, 2), (1, 3), (2, 0.3)])
    f = boiling_fluid(rng)
    D = lu(rng, 0.003, 0.06)
    ntube, atube, ain, aout = geometry(rng, D)
    G = pick(rng, [(lu(rng, 2, 2000), 30), (lu(rng, 1e-8, 1e-5) / atube, 1)])
    W = G * ntube * atube
    tdew = f["TB"]
    TB = tdew + pick(rng, [(0.0, 3), (-rng.uniform(0, 15), 2), (rng.uniform(0, 25), 3)])
    xq = pick(rng, [(rng.uniform(0.0, 1.0), 10), (rng.uniform(-0.1, 0.0), 0.3),
                    (rng.uniform(1.0, 1.1), 0.3)])
    zfac = pick(rng, [(lu(rng, 0.02, 2.0) / f["cpV"], 6), (0.0, 1.5), (1e-13, 0.5)])
    code = pick(rng, [(0.0, 4), (12.0, 0.5), (31.0, 2), (45.0, 1), (30.4, 0.3), (30.6, 0.3)])
    dtv1, dtv2 = rng.uniform(0, 8), pick(rng, [(rng.uniform(0, 8), 9), (-rng.uniform(0, 30), 1)])
    TOUT = pick(rng, [(tdew - rng.uniform(0.5, 70), 12), (tdew + rng.uniform(0, 20), 1)])
    HOUT = pick(rng, [(lu(rng, 100, 3e4), 30), (0.0, 0.5)])
    hvap = lu(rng, 10, 3000)
    dpfr = pick(rng, [(lu(rng, 0.1, 8000), 8), (-lu(rng, 0.1, 8000), 3), (0.0, 1)])
    sincl = pick(rng, [(rng.uniform(-1, 1), 6), (0.0, 1), (1.0, 0.3), (-1.0, 0.3)])
    est = pick(rng, [((0.0, 0.0), 3), ((lu(rng, 10, 3e4), lu(rng, 10, 3e4)), 4),
                     ((lu(rng, 10, 3e4), 0.0), 1), ((0.0, lu(rng, 10, 3e4)), 1),
                     ((5e-6, 5e-6), 0.2)])
    sig = pick(rng, [(f["sig"], 9), (0.0, 1)])
    yv = rng.uniform(0.03, 0.99)
    prp = {1: f["rL"], 2: f["cpL"], 3: f["muL"], 4: f["kL"], 5: sig, 8: f["HFG"],
           11: f["rV"], 12: f["cpV"], 13: f["muV"], 15: rng.uniform(0, 3000), 19: tdew,
           20: code, 22: TB, 24: xq, 25: zfac, 26: f["HFG"] * rng.uniform(0.7, 1.3),
           31: dtv1, 32: dtv2, 41: yv, 42: lu(rng, 1e-4, 0.05) * pick(rng, [(1, 9), (-1, 1)]),
           45: pick(rng, [(rng.uniform(0, 2), 4), (0.0, 1)])}
    if rng.random() < 0.04:
        # a steep saturation curve near a condensing mole fraction of one: the
        # mass-transfer bisection may not settle in its 30 steps
        kind = "steep"
        ivap = 3
        prp[41] = 1.0 - lu(rng, 1e-5, 0.3)
        prp[42] = lu(rng, 1e-3, 20) * pick(rng, [(1, 1), (-1, 1)])
    return make_records(
        {1: iornt, 5: ivap, 6: idsh},
        {1: ntube, 2: D, 3: atube, 4: ain, 5: aout},
        {1: W, 2: TOUT, 3: HOUT, 6: hvap, 10: dpfr, 11: sincl}, prp, {}, {1: est[0], 2: est[1]}), kind


SAMPLERS = {"h1tube": sample_h1, "hbtube": sample_hb, "hctube": sample_hc}


def placed_points():
    """Hand-placed points: the faulty cases of the documented safeguards and the
    thresholds of the correlations."""
    pts = []
    water = {1: 988.0, 2: 4180.0, 3: 5.5e-4, 4: 0.64, 7: 4.5e-4}
    # opposing mixed convection with an unheated start length (water, D = 0.05 m,
    # Re = 1500, heated downflow, 20 K, TLEN = 3 m, XSTART = 1 m)
    D = 0.05
    A = math.pi * D * D / 4
    W = 1500 * 5.5e-4 * A / D
    for ibc in (0, 1, 2, 3):
        prp = dict(water)
        prp[22] = 320.0
        pts.append(("h1tube", make_records(
            {1: -1, 2: ibc, 3: 1, 4: 1}, {1: 1.0, 2: D, 3: A, 4: 1.0, 5: 1.0, 6: 1.0, 7: 3.0},
            {1: W, 2: 360.0, 3: 500.0}, prp, {1: 2000.0, 2: 340.0, 3: 3.6e-4}, {1: 0.0}),
            "placed:opposing-xstart"))
    # zero flow, natural convection off
    prp = dict(water)
    prp[22] = 320.0
    pts.append(("h1tube", make_records(
        {1: 0, 2: 0, 3: 1, 4: 2}, {1: 1.0, 2: D, 3: A, 4: 1.0, 5: 1.0, 6: 0.0, 7: 3.0},
        {1: 0.0, 2: 360.0, 3: 500.0}, prp, {1: 2000.0, 2: 340.0, 3: 3.6e-4}, {1: 0.0}),
        "placed:zero-flow"))
    # heated liquid whose given wall temperature lies below the bulk: the
    # first pass puts the wall far above it and the log-linear wall viscosity,
    # extrapolated to the other side without a bound, underflows to zero
    pts.append(("h1tube", make_records(
        {1: 1, 2: 1, 3: 1, 4: 1}, {1: 1.0, 2: 0.02, 3: math.pi * 1e-4, 4: 1.0, 5: 1.0, 6: 0.0, 7: 4.0},
        {1: 0.2, 2: 480.0, 3: 50.0}, {1: 870.0, 2: 2100.0, 3: 1.4e-3, 4: 0.54, 7: 3.5e-4, 22: 423.0},
        {1: 1.6e5, 2: 415.0, 3: 1.7e-3}, {1: 2.5}), "placed:visw-underflow"))
    # hbtube: Shah at Bo in the interpolated Fs band, negative heat flux, HOUT = 0
    f = dict(rL=1000.0, cpL=4200.0, muL=2.8e-4, kL=0.68, sig=0.059, TVP=28.0, HFG=2.257e6,
             rV=0.6, cpV=2080.0, muV=1.2e-5, kV=0.025, TB=373.15, PSAT=1.013e5)
    D = 0.02
    A = math.pi * D * D / 4
    G = 300.0
    base = {1: f["rL"], 2: f["cpL"], 3: f["muL"], 4: f["kL"], 5: f["sig"], 6: f["TVP"],
            8: f["HFG"], 11: f["rV"], 12: f["cpV"], 13: f["muV"], 14: f["kV"], 18: 373.15,
            19: 373.15, 21: f["PSAT"], 22: 373.15, 24: 0.6, 25: 0.5}
    for qf, ibc, hout, iornt in ((0.00105 * G * f["HFG"], 1, 1000.0, 1),
                                 (-5e4, 1, 1000.0, 0), (3e4, 2, 1000.0, 0),
                                 (3e4, 0, 0.0, 0), (3e4, 3, 0.0, 0)):
        prp = dict(base)
        tw = 370.0 if ibc == 2 else 380.0
        pts.append(("hbtube", make_records(
            {1: iornt, 2: ibc, 4: 10}, {1: 1.0, 2: D, 3: A, 4: 1.0, 5: 1.0},
            {1: G * A, 2: 400.0, 3: hout, 4: 0.0, 6: 100.0}, prp, {1: qf, 2: tw}, {1: 0.0}),
            "placed:hb-shah"))
    # hctube: no wall shear; downward inclination; desuperheat blend with TB <= TDEW
    hc = {1: 950.0, 2: 4200.0, 3: 2.6e-4, 4: 0.67, 5: 0.058, 8: 2.2e6, 11: 1.2, 12: 2000.0,
          13: 1.3e-5, 15: 500.0, 19: 380.0, 20: 0.0, 22: 380.0, 24: 0.5, 25: 0.3, 26: 2.2e6,
          31: 3.0, 32: 2.0, 41: 0.5, 42: 0.01, 45: 1.0}
    for dpfr, iornt, sincl, code, idsh in ((0.0, 0, 0.0, 0.0, 0), (200.0, 2, -0.5, 0.0, 0),
                                           (200.0, 2, 0.5, 0.0, 0), (200.0, 1, 0.0, 31.0, 1),
                                           (0.0, 2, -1.0, 31.0, 1)):
        prp = dict(hc)
        prp[20] = code
        pts.append(("hctube", make_records(
            {1: iornt, 5: 2, 6: idsh}, {1: 1.0, 2: D, 3: A, 4: 1.0, 5: 1.0},
            {1: 100.0 * A, 2: 330.0, 3: 3000.0, 6: 150.0, 10: dpfr, 11: sincl}, prp, {},
            {1: 0.0, 2: 0.0}), "placed:hc"))
    # mass transfer at the lower quality clamp with (1 - x).ZFAC.cpL above
    # 0.99999: the divisor 1 - (1.00001 - x) is zero
    prp = dict(hc)
    prp.update({24: 0.0, 25: 2.0 / hc[2]})
    pts.append(("hctube", make_records(
        {1: 0, 5: 3, 6: 0}, {1: 1.0, 2: D, 3: A, 4: 1.0, 5: 1.0},
        {1: 100.0 * A, 2: 330.0, 3: 3000.0, 6: 150.0, 10: 200.0, 11: 0.0}, prp, {},
        {1: 0.0, 2: 0.0}), "placed:hc-divisor0"))
    # the vapour-temperature code at the rounding edge and beyond any integer
    prp = dict(hc)
    prp.update({22: 380.0, 25: 3e-4})
    for code in (30.5, 30.499999, float("inf"), float("nan"), 2.5e9, -2.5e9):
        prp[20] = code
        pts.append(("hctube", make_records(
            {1: 0, 5: 3, 6: 1}, {1: 1.0, 2: D, 3: A, 4: 1.0, 5: 1.0},
            {1: 100.0 * A, 2: 330.0, 3: 3000.0, 6: 150.0, 10: 200.0, 11: 0.0}, dict(prp), {},
            {1: 0.0, 2: 0.0}), "placed:hc-code"))
    # a steep saturation curve: the mass-transfer bisection does not settle in
    # 30 steps (DYDT = 10), or settles exactly on its 30th step (DYDT = 5)
    D = 0.01
    A = math.pi * D * D / 4
    for dydt in (10.0, 5.0):
        pts.append(("hctube", make_records(
            {1: 1, 5: 3, 6: 0}, {1: 1.0, 2: D, 3: A, 4: 1.0, 5: 1.0},
            {1: 0.0087, 2: 275.0, 3: 12000.0, 6: 11.0, 10: -4200.0, 11: 0.0},
            {1: 800.0, 2: 3000.0, 3: 8.3e-4, 4: 0.56, 5: 0.0032, 8: 7.4e5, 11: 0.92,
             12: 1680.0, 13: 1.17e-5, 15: 590.0, 19: 343.7, 20: 0.0, 22: 343.7, 24: 1.0,
             25: 9.5e-4, 26: 5.9e5, 31: 5.0, 32: 2.7, 41: 0.9997, 42: dydt, 45: 1.2}, {},
            {1: 0.0, 2: 0.0}), "placed:hc-bisection"))
    # desuperheating blend at full weight: vapour raised above the dew point
    # by less than the bulk (a negative increment)
    prp = dict(hc)
    prp.update({20: 31.0, 22: 400.0, 25: 1e-4, 31: 0.0, 32: -19.0})
    pts.append(("hctube", make_records(
        {1: 0, 5: 1, 6: 1}, {1: 1.0, 2: D, 3: A, 4: 1.0, 5: 1.0},
        {1: 100.0 * A, 2: 370.0, 3: 200.0, 6: 150.0, 10: 200.0, 11: 0.0}, prp, {},
        {1: 0.0, 2: 0.0}), "placed:hc-blend"))
    return pts


# -------------------------------------------------------------------- driver

def all_tags():
    """Every branch tag of the reference model (the %d forms expanded)."""
    import re
    src = open(ref.__file__).read()
    tags = set(re.findall(r'hit\("([^"%]+)"\)', src))
    for t in re.findall(r'"([a-z0-9]+\.[A-Za-z0-9_]+)" if', src):
        tags.add(t)
    for t in re.findall(r'else "([a-z0-9]+\.[A-Za-z0-9_]+)"\)', src):
        tags.add(t)
    tags.update("h1.stop_pass%d" % n for n in (1, 2, 3))
    tags.update("hb.t%d" % n for n in (10, 21, 30, 31))
    tags.update("hb.fam_%s_other" % f for f in ("shah", "chen", "asym"))
    tags.update("hb.conv_eval%d" % n for n in (1, 2, 3))
    tags.update("hc.ivap%d" % n for n in (1, 2, 3))
    tags.update("hc.settled_pass%d" % n for n in (1, 2, 3))
    tags.update("hc.iornt%d" % n for n in (0, 2))
    return sorted(t for t in tags if "." in t)


def show_rec(rec, rl, rr, diffs):
    def named(lst, n, isint=False):
        out = {}
        for i in range(n):
            v = lst[i]
            if isint:
                if v != sent_i(i):
                    out[i + 1] = v
            elif v == v and v != sent_d(i):
                out[i + 1] = v
        return out
    print("          opt", named(rec["opt"], 6, True), "geo", named(rec["geo"], 7),
          "flo", named(rec["flo"], 11))
    print("          prp", named(rec["prp"], 45))
    print("          tmp", named(rec["tmp"], 5), "res", named(rec["res"], 2))
    keys = sorted(set(d for d in diffs if not d.startswith("lib")))
    for d in keys:
        k, i = d[:3], int(d[3:]) - 1
        print("          %-6s lib %-24r ref %r" % (d, rl[k][i], rr[k][i]))


def main(argv=None):
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--lib", default=os.path.join(here, "..", "..", "build-xht", "libpipecorr.so"))
    ap.add_argument("--points", type=int, default=3000, help="random points per export")
    ap.add_argument("--seed", type=int, default=60603)
    ap.add_argument("--only", default="", help="comma-separated exports")
    ap.add_argument("--rtol", type=float, default=1e-9)
    ap.add_argument("--show", type=int, default=3, help="examples per discrepancy class")
    a = ap.parse_args(argv)

    lib = Library(a.lib)
    names = [n for n in EXPORTS if not a.only or n in a.only.split(",")]
    ref.COVER = {}
    t0 = time.time()
    bad = 0
    for name in names:
        rng = random.Random("%s/%d" % (name, a.seed))
        pts = [(r, k) for n, r, k in placed_points() if n == name]
        pts += [SAMPLERS[name](rng) for _ in range(a.points)]
        classes, nonfin = {}, {}
        rng2 = random.Random(a.seed + 1)
        illc = 0
        for rec, kind in pts:
            try:
                diffs, rl, rr, nf = compare(name, rec, lib, a.rtol)
            except Exception as e:  # a fault of the reference model itself
                diffs, rl, rr, nf = ["ref-exception:%s:%s" % (type(e).__name__, e)], None, None, []
            if nf:
                nonfin.setdefault(",".join(nf), []).append((rec, rl, rr, diffs))
            if diffs and rl is not None and ill_conditioned(name, rec, rl, rr, diffs, rng2, a.rtol):
                illc += 1
                continue
            if diffs:
                classes.setdefault(",".join(diffs[:6]) + " @" + kind, []).append((rec, rl, rr, diffs))
        nb = sum(len(v) for v in classes.values())
        bad += nb
        print("%-7s %6d points  %5d differ  %5d with a non-finite result  "
              "(%d decided by rounding, accepted)" % (
                  name, len(pts), nb, sum(len(v) for v in nonfin.values()), illc))
        for key, lst in sorted(classes.items(), key=lambda kv: -len(kv[1])):
            print("   %5d  %s" % (len(lst), key))
            for rec, rl, rr, diffs in lst[:a.show]:
                if rl is not None:
                    show_rec(rec, rl, rr, diffs)
        for key, lst in sorted(nonfin.items(), key=lambda kv: -len(kv[1])):
            # the same non-finite value in the reference is what the formulas
            # themselves give: reported, not counted against the library
            nd = sum(1 for e in lst if e[3])
            print("   %5d  non-finite library result in %s (%d the same in the reference, "
                  "%d differ)" % (len(lst), key, len(lst) - nd, nd))
            for rec, rl, rr, diffs in lst[:a.show]:
                show_rec(rec, rl, rr, [d for d in key.split(",")])
    prefixes = {"h1tube": "h1.", "hbtube": "hb.", "hctube": "hc."}
    want = [t for t in all_tags() if any(t.startswith(prefixes[n]) for n in names)]
    reach = [t for t in want if t not in UNREACHABLE]
    missing = [t for t in reach if t not in ref.COVER]
    print("branches reached: %d of %d (%d documented as unreachable)" % (
        len(reach) - len(missing), len(reach), len(want) - len(reach)))
    for t in want:
        print("   %-28s %7d%s" % (t, ref.COVER.get(t, 0),
                                 ("   unreachable: " + UNREACHABLE[t]) if t in UNREACHABLE else
                                 ("   NOT REACHED" if t in missing else "")))
    print("time %.1f s" % (time.time() - t0))
    return 0 if bad == 0 and not missing else 1


if __name__ == "__main__":
    sys.exit(main())
