#!/usr/bin/env python3
"""Compare the library's two-phase correlations with the reference model.

Loads the shared library with ctypes, captures its diagnostic lines through
the sink, and calls every two-phase export and the reference model of
twophase_ref.py on the same points: random physical points, points placed
next to each regime boundary, unacceptable inputs, a negative status on
entry, and the print flag on. Every output is filled with a sentinel before
the call, so "stored" and "left untouched" are compared as well as values,
status codes and the exact diagnostic lines.

Exit status 0 when everything agrees and every branch of the reference model
was reached; 1 otherwise. Deterministic for a given --seed.
"""

import argparse
import ctypes
import math
import os
import random
import re
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import twophase_ref as ref  # noqa: E402

# ---------------------------------------------------------------- signatures

# kinds: i = int32 by value, d = double by value, ierr = int32 in/out,
# gm = double in/out, oi = int32 out, od = double out
SIG = {
    "pipes2": "IPRINT:i IERR:ierr D:d GM:d XG:d XL:d GL:d GG:d RHOG:d RHOL:d RHOREF:d "
              "VISL:d VISG:d EPS:d EPSMIN:d VSL:d VSG:d SINT:d GRAV:d REG:oi VFRAC:od "
              "PGF:od PGH:od",
    "pipes4": "IPRINT:i IERR:ierr METHOD:i GM:d XG:d XL:d D:d RHOG:d RHOL:d EPS:d EPSMIN:d "
              "VISG:d VISL:d SINT:d GRAV:d REG:oi RHOM:od VFRAC:od PGF:od PGH:od",
    "pipes6": "IPRINT:i IERR:ierr D:d GM:gm XG:d XL:d RHOG:d RHOL:d RHONS:d GG:d GL:d "
              "VISG:d VISL:d VM:d VSG:d VSL:d SINT:d GRAV:d P:d SIGMA:d EPS:d EPSMIN:d "
              "REG:oi VFRAC:od ICHOKE:i ACCF:od PGF:od PGH:od",
    "pipes7": "IPRINT:i IERR:ierr D:d GM:d XG:d XL:d UNUSED7:d RHOG:d RHOL:d RHONS:d VISG:d "
              "VISL:d VM:d SINT:d GRAV:d P:d SIGMA:d EPS:d EPSMIN:d REG:oi VFRAC:od "
              "PGF:od PGH:od",
    "pipes10": "IPRINT:i IERR:ierr D:d GM:d RHOG:d RHOL:d VISG:d VISL:d VM:d VSG:d VSL:d "
               "SINT:d GRAV:d SIGMA:d EPS:d EPSMIN:d REG:oi VFRAC:od PGF:od PGH:od",
}
SIG["pipes1"] = SIG["pipes2"]
SIG["pipes8"] = SIG["pipes6"]
SIG["pipes9"] = SIG["pipes6"]
SIG = {k: [tuple(a.split(":")) for a in v.split()] for k, v in SIG.items()}

ORDER = ["pipes2", "pipes1", "pipes4", "pipes10", "pipes9", "pipes6", "pipes7", "pipes8"]

SENTINEL = {"REG": -777, "VFRAC": -11111.25, "PGF": -22222.25, "PGH": -33333.25,
            "ACCF": -44444.25, "RHOM": -55555.25}

_C = {"i": ctypes.c_int32, "d": ctypes.c_double, "ierr": ctypes.POINTER(ctypes.c_int32),
      "gm": ctypes.POINTER(ctypes.c_double), "oi": ctypes.POINTER(ctypes.c_int32),
      "od": ctypes.POINTER(ctypes.c_double)}

SinkT = ctypes.CFUNCTYPE(None, ctypes.c_char_p, ctypes.c_void_p)
_captured = []


@SinkT
def _sink(line, _user):
    _captured.append(line.decode("ascii", "replace") if line is not None else None)


class Library:
    def __init__(self, path):
        self.lib = ctypes.CDLL(path)
        self.lib.pipecorr_set_diagnostic_sink.argtypes = [SinkT, ctypes.c_void_p]
        self.lib.pipecorr_set_diagnostic_sink.restype = None
        self.lib.pipecorr_set_diagnostic_sink(_sink, None)
        self.fn = {}
        for name, sig in SIG.items():
            f = getattr(self.lib, name)
            f.argtypes = [_C[k] for _, k in sig]
            f.restype = None
            self.fn[name] = f

    def call(self, name, inp):
        sig = SIG[name]
        args, cells = [], {}
        for an, kind in sig:
            if kind == "i":
                args.append(int(inp[an]))
            elif kind == "d":
                args.append(float(inp[an]))
            elif kind == "ierr":
                c = ctypes.c_int32(int(inp["IERR"]))
                cells[an] = c
                args.append(ctypes.byref(c))
            elif kind == "gm":
                c = ctypes.c_double(float(inp["GM"]))
                cells[an] = c
                args.append(ctypes.byref(c))
            elif kind == "oi":
                c = ctypes.c_int32(SENTINEL[an])
                cells[an] = c
                args.append(ctypes.byref(c))
            else:
                c = ctypes.c_double(SENTINEL[an])
                cells[an] = c
                args.append(ctypes.byref(c))
        del _captured[:]
        self.fn[name](*args)
        res = {k: c.value for k, c in cells.items()}
        res["lines"] = list(_captured)
        return res


def call_ref(name, inp):
    sig = SIG[name]
    kw = {}
    outs = {}
    for an, kind in sig:
        if kind in ("oi", "od"):
            outs[an] = SENTINEL[an]
        elif kind in ("d", "gm"):
            kw[an] = ref.F(inp[an])
        else:
            kw[an] = int(inp[an])
    kw["outs"] = outs
    r = getattr(ref, name)(**kw)
    if "GM" not in r or dict(sig)["GM"] != "gm":
        r.pop("GM", None)
    return r


# Routines each export runs, for the coverage report.
_DR = ["DRLIM", "DRF2", "DRFRIC", "DRVOID", "APGRAD", "SPFRIC"]
ROUTINES = {
    "pipes2": ["SPFRIC", "P2FRIC", "guard"],
    "pipes1": ["SPFRIC", "P2FRIC", "PVOID", "guard"],
    "pipes4": ["SPFRIC", "PCFRIC", "guard"],
    "pipes6": ["pipes6", "guard"] + _DR,
    "pipes7": ["pipes7", "HBVOID", "DRLIM", "SPFRIC", "guard"],
    "pipes8": ["pipes8", "VSCAL", "guard"] + _DR,
    "pipes9": ["pipes9", "PGSLUG", "guard"] + _DR,
    "pipes10": ["pipes10", "TRANB", "ANNFB", "FILMTH", "SOLVH", "SPFRIC", "guard"],
}

# Branches of the reference model that no input reaches.
UNREACHABLE = {
    # The holdup curves are positive everywhere (G > 0.18 for u >= -4.7, E > 0
    # and the blend of the two), so the void fraction never exceeds one.
    "HBVOID.warn_high",
    # The boundary iterate starts at VSG and only doubles or takes Newton
    # steps that stay at or above VSG, so VM - VSG is never negative.
    "TRANB.negative_clip",
}

# ---------------------------------------------------------------- comparison

_NUM = re.compile(r"[-+]?\d\.\d{5}(?:E[-+]\d\d|[-+]\d{3})")


def _parse_e(s):
    m = re.match(r"([-+]?\d\.\d{5})(?:E([-+]\d\d)|([-+]\d{3}))$", s)
    return float(m.group(1)) * 10.0 ** int(m.group(2) or m.group(3))


def lines_agree(a, b):
    """'same', 'rounding' (numbers differ only in the last printed digit), or None."""
    if a == b:
        return "same"
    if len(a) != len(b):
        return None
    for la, lb in zip(a, b):
        if la == lb:
            continue
        if _NUM.sub("#", la) != _NUM.sub("#", lb):
            return None
        for na, nb in zip(_NUM.findall(la), _NUM.findall(lb)):
            x, y = _parse_e(na), _parse_e(nb)
            if abs(x - y) > 2.5e-5 * max(abs(x), abs(y)):
                return None
    return "rounding"


def values_agree(a, b, rtol):
    if isinstance(a, int) or isinstance(b, int):
        return a == b
    if a is None or b is None:
        return False
    if math.isnan(a) or math.isnan(b):
        return math.isnan(a) and math.isnan(b)
    if a == b:
        return True
    if a in SENTINEL.values() or b in SENTINEL.values():
        return False
    return abs(a - b) <= rtol * max(abs(a), abs(b)) + 1e-300


def compare(name, inp, lib, rtol):
    """Returns (list of differing keys, lib result, ref result, line agreement)."""
    rl = lib.call(name, inp)
    rr = call_ref(name, inp)
    diffs = []
    for k in rl:
        if k == "lines":
            continue
        a, b = rl[k], rr.get(k)
        if k in ("REG", "IERR"):
            if a != b:
                diffs.append(k)
        elif not values_agree(float(a), b if b is None else float(b), rtol):
            diffs.append(k)
    la = lines_agree(rl["lines"], rr["lines"])
    if la is None:
        diffs.append("lines")
    return diffs, rl, rr, la


# ------------------------------------------------------------ point sampling


def logu(rng, lo, hi):
    return math.exp(rng.uniform(math.log(lo), math.log(hi)))


def base_point(rng):
    p = {}
    p["D"] = logu(rng, 0.004, 0.6)
    p["RHOL"] = rng.uniform(550.0, 1250.0)
    p["RHOG"] = logu(rng, 0.3, 250.0)
    p["VISL"] = logu(rng, 1.5e-4, 0.6)
    p["VISG"] = logu(rng, 7e-6, 3e-5)
    p["SIGMA"] = logu(rng, 0.003, 0.08)
    p["VSL"] = logu(rng, 5e-4, 12.0)
    p["VSG"] = logu(rng, 5e-4, 90.0)
    r = rng.random()
    p["SINT"] = 1.0 if r < 0.25 else (0.0 if r < 0.35 else (-1.0 if r < 0.4
                                                            else rng.uniform(-1, 1)))
    p["GRAV"] = 9.81 if rng.random() < 0.7 else rng.uniform(9.7, 9.9)
    p["EPS"] = 0.0 if rng.random() < 0.2 else logu(rng, 1e-6, 2e-2)
    p["EPSMIN"] = 0.0 if rng.random() < 0.3 else logu(rng, 1e-7, 1e-3)
    p["P"] = logu(rng, 1e5, 3e7)
    p["ICHOKE"] = rng.choice([0, 1, 1, 2, -1])
    p["METHOD"] = rng.choice([5, 5, 0, 1, 4, 6])
    p["IPRINT"] = rng.choice([0, 1, 1, 3, 2, -1])
    p["IERR"] = 0
    derive(p, rng)
    return p


def derive(p, rng=None):
    """Mass fluxes, fractions, mixture velocity and no-slip density from VSL, VSG."""
    p["GL"] = p["RHOL"] * p["VSL"]
    p["GG"] = p["RHOG"] * p["VSG"]
    p["GM"] = p["GL"] + p["GG"]
    p["XG"] = p["GG"] / p["GM"] if p["GM"] != 0 else 0.0
    p["XL"] = p["GL"] / p["GM"] if p["GM"] != 0 else 0.0
    p["VM"] = p["VSG"] + p["VSL"]
    p["RHONS"] = p["GM"] / p["VM"] if p["VM"] != 0 else p["RHOL"]
    if rng is not None:
        c = rng.random()
        p["RHOREF"] = (p["RHOG"] * rng.uniform(0.3, 4.0) if c < 0.5 else
                       (1.2 if c < 0.7 else logu(rng, 0.05, 2000.0)))
        p["UNUSED7"] = rng.uniform(-1e3, 1e3)
    return p


def dr_numbers(p):
    F = (p["RHOL"] / (p["GRAV"] * p["SIGMA"])) ** 0.25
    ND = p["D"] * math.sqrt(p["RHOL"] * p["GRAV"] / p["SIGMA"])
    return F, ND


def set_vsg(p, vsg):
    p["VSG"] = vsg
    derive(p)


def near(rng, x):
    d = rng.choice([1e-13, 1e-9, 1e-6, 1e-4, 1e-2, 0.1, 0.3])
    return x * (1.0 + rng.choice([-1, 1]) * d)


def target_duns_ros(p, rng):
    """Place NGV next to B1, B2 or B3 of the Duns and Ros map."""
    F, ND = dr_numbers(p)
    NLV = p["VSL"] * F
    if ND < 30:
        L1 = 1.99
    elif ND > 62:
        L1 = 1.01
    else:
        L1 = 1.01 + 0.98 * math.log10(62.0 / ND) / 0.31527043477859146
    L2 = 1.1 if ND > 62 else max(0.2, 1.1 + 0.96 * math.log10(ND / 62.0))
    B = rng.choice([L1 + L2 * NLV, 50.0 + 36.0 * NLV, 75.0 + 84.0 * NLV ** 0.75])
    set_vsg(p, near(rng, B) / F)


def target_pipes8(p, rng):
    c = rng.random()
    if c < 0.5:
        # Griffith limit: VSG/VM next to LB.
        LB = max(0.13, 1.071 - 7.139 * p["VM"] ** 2 / (p["GRAV"] * p["D"]))
        g = min(0.999, near(rng, LB))
        p["VSG"] = g * p["VSL"] / (1.0 - g)
        derive(p)
    elif c < 0.75:
        # Mixture velocity next to 3.05 m/s.
        vm = near(rng, 3.05) if rng.random() < 0.7 else 3.05
        p["_exact"] = vm == 3.05
        g = rng.uniform(0.15, 0.9)
        p["VSL"] = vm * (1 - g)
        p["VSG"] = vm - p["VSL"]
        derive(p)
        p["VM"] = vm
    elif c < 0.85:
        target_duns_ros(p, rng)
    else:
        # Bubble Reynolds number of the first rise-velocity estimate at 8000.
        p["VSG"] = p["VSL"] * rng.uniform(0.2, 2.0)
        derive(p)
        vb = 0.5 * math.sqrt(p["GRAV"] * p["D"])
        for _ in range(50):
            visl = p["RHOL"] * p["D"] * vb / 8000.0
            if p["RHOL"] * p["D"] * vb / visl == 8000.0:
                break
            p["D"] *= 1.0 + 1e-9
            vb = 0.5 * math.sqrt(p["GRAV"] * p["D"])
        p["VISL"] = visl
        p["_exact"] = True


def target_pipes9(p, rng):
    Phi = (0.0727 * p["RHOL"] / (998.0 * p["SIGMA"])) ** 0.25
    c = rng.random()
    if c < 0.25:
        # NY next to 4.
        p["VSL"] = near(rng, 4.0) / (3.28084 * Phi)
        derive(p)
    NY = 3.28084 * p["VSL"] * Phi
    N1 = 0.51 * (100 * NY) ** 0.172
    N2 = 8.61 + NY / 0.263
    N3 = 70.0 * (100 * NY) ** -0.152
    NX = rng.choice([N1, N2, N3, 26.5, rng.uniform(min(N2, N3), max(N2, N3))])
    k = 3.28084 * (p["RHOG"] / 1.293) ** (1.0 / 3.0) * Phi
    set_vsg(p, near(rng, NX) / k)
    if rng.random() < 0.15:
        # A mixture velocity below the gas velocity: void fractions above one.
        p["VM"] = p["VSG"] * rng.uniform(0.2, 0.8)


def target_pipes10(p, rng):
    dr = (p["RHOL"] - p["RHOG"]) / p["RHOL"]
    grp = (p["GRAV"] * p["SIGMA"] * dr / p["RHOL"]) ** 0.25
    c = rng.random()
    if c < 0.3:
        VSGB = 0.37 * p["VSL"] + 0.48 * grp
        set_vsg(p, near(rng, VSGB))
    elif c < 0.6:
        VSGC = 12.19 * (1.2 * p["VSL"] + 0.345 * math.sqrt(p["GRAV"] * p["D"] * dr))
        set_vsg(p, near(rng, VSGC))
    elif c < 0.68:
        # Just above the churn boundary: thick films. Drawn until the
        # reference finds annular flow with a film holdup above 0.1 (the
        # search does not count towards the coverage).
        saved = set(ref.HITS)
        q = dict(p)
        for _ in range(400):
            q["VSL"] = logu(rng, 0.003, 0.5)
            q["D"] = logu(rng, 0.004, 0.05)
            dr = (q["RHOL"] - q["RHOG"]) / q["RHOL"]
            VSGC = 12.19 * (1.2 * q["VSL"] + 0.345 * math.sqrt(q["GRAV"] * q["D"] * dr))
            set_vsg(q, VSGC * rng.uniform(1.0, 3.0))
            q["IPRINT"], q["IERR"] = 1, 0
            ref.HITS.clear()
            call_ref("pipes10", q)
            if "pipes10.hlf_warning" in ref.HITS:
                break
        ref.HITS.clear()
        ref.HITS.update(saved)
        q["IPRINT"] = p["IPRINT"] | 1
        p.update(q)
    elif c < 0.75:
        # Annular, low liquid rate.
        p["VSL"] = logu(rng, 1e-5, 0.05)
        set_vsg(p, logu(rng, 5.0, 150.0))
    elif c < 0.85:
        set_vsg(p, logu(rng, 1e-8, 1e-3))
    elif c < 0.95:
        set_vsg(p, p["VSL"] * 1.08 * (1 + rng.uniform(-0.2, 0.2)))
    else:
        # Liquid flowing down against the gas: slug liquid faster than the
        # bubble nose.
        p["VSL"] = -logu(rng, 0.05, 3.0)
        derive(p)


ERROR_FIELDS = {
    "pipes2": ["RHOL", "RHOG", "RHOREF", "VISG", "VISL", "D", "EPS", "VSG", "GG", "VSL",
               "GL"],
    "pipes4": ["GM", "D", "RHOL", "RHOG", "XG"],
    "pipes6": ["RHOL", "RHOG", "VISL", "VISG", "VSG", "VSL", "D", "SIGMA", "XG", "GG"],
    "pipes7": ["XG", "XL", "D", "VISL", "P", "GM"],
    "pipes8": ["RHOL", "RHOG", "VISL", "VISG", "VSG", "VSL", "D", "SIGMA", "XG", "VM"],
    "pipes9": ["RHOL", "RHOG", "VISL", "VISG", "VSG", "VSL", "D", "SIGMA", "GRAV", "VM",
               "RHOGbig"],
    "pipes10": ["VSG", "VSL", "RHOG", "D", "SIGMA", "VISG", "VISL", "SINT", "EPS",
                "EPSMIN"],
}
ERROR_FIELDS["pipes1"] = ERROR_FIELDS["pipes2"] + ["SINT"]


def make_error(name, p, rng):
    f = rng.choice(ERROR_FIELDS[name])
    if f == "SINT":
        p["SINT"] = rng.choice([1.0000001, -1.5, 2.0])
    elif f == "RHOGbig":
        p["RHOG"] = p["RHOL"] * rng.uniform(1.0, 1.5)
    elif f in ("VSG", "VSL", "GG", "GL", "XG", "VM") and rng.random() < 0.5:
        p[f] = 0.0
    elif f == "EPSMIN" or f == "EPS":
        p[f] = 0.0 if rng.random() < 0.7 else -1e-4
    else:
        p[f] = rng.choice([0.0, -abs(p[f]) * rng.uniform(0.1, 2.0)])
    return "error:" + f


def sample(name, rng):
    p = base_point(rng)
    kind = "random"
    c = rng.random()
    if c < 0.35:
        kind = "boundary"
        if name in ("pipes6", "pipes7"):
            target_duns_ros(p, rng)
        elif name == "pipes8":
            target_pipes8(p, rng)
        elif name == "pipes9":
            target_pipes9(p, rng)
        elif name == "pipes10":
            target_pipes10(p, rng)
        elif name == "pipes4":
            # Flux-diameter products near the blend, the extension and the range end.
            X = rng.choice([30.238605, 100.0, 1.2, logu(rng, 1e-3, 1e4)])
            p["GM"] = near(rng, X) / (0.671969 * p["D"])
        else:
            p["GM"] = rng.choice([near(rng, 300.0), logu(rng, 0.5, 300.0), near(rng, 11.0),
                                  near(rng, 9086.0)])
            s = p["GM"] / (p["GL"] + p["GG"])
            p["VSL"] *= s
            p["VSG"] *= s
            derive(p)
            if rng.random() < 0.3:
                p["D"] = rng.choice([near(rng, 0.009), near(rng, 0.216)])
    elif c < 0.45 and name in ("pipes6", "pipes8", "pipes9"):
        kind = "choke"
        # Mist flow at a pressure that chokes it, or exactly at Ek = 1.
        set_vsg(p, logu(rng, 20.0, 150.0))
        p["VSL"] = logu(rng, 1e-3, 0.3)
        derive(p)
        ek = rng.choice([1.0, rng.uniform(0.5, 4.0)])
        p["P"] = p["VM"] * p["VSG"] * p["RHONS"] / ek
        if rng.random() < 0.1:
            # Printed factors and fluxes with three-digit exponents.
            ek = 0.0
            p["P"] = 10.0 ** -rng.uniform(200.0, 300.0)
        if ek == 1.0:
            kind = "exact:Ek=1"
    elif c < 0.60:
        kind = make_error(name, p, rng)
    elif c < 0.65:
        kind = "odd"
        # Inconsistent or unphysical combinations for the no-regime paths.
        q = rng.random()
        if q < 0.3:
            p["XG"] = -abs(p["XG"]) - 0.01
        elif q < 0.5:
            p["VM"] = 0.0
            p["VSG"] = 0.0
            p["XG"] = 0.0
        elif q < 0.7:
            p["RHOG"] = -p["RHOG"]
        elif q < 0.8:
            p["VSL"] = -p["VSL"]
            p["GL"] = -p["GL"]
        elif q < 0.9:
            # A non-finite input the export reads.
            an = rng.choice([an for _, an in ref._GUARDS[name][0]])
            p[an] = rng.choice([math.nan, math.inf, -math.inf])
        else:
            p["VSG"] = -p["VSG"]
            p["GG"] = -p["GG"]
    if name == "pipes2" or name == "pipes1":
        if rng.random() < 0.08:
            # Both phases flowing against the positive direction: signed
            # velocities, with or without signed mass fluxes.
            keys = ("VSL", "VSG") if rng.random() < 0.6 else ("VSL", "VSG", "GL", "GG")
            for k in keys:
                p[k] = -p[k]
        if rng.random() < 0.04:
            p["GM"] = -p["GM"]
    if rng.random() < 0.12:
        p["IERR"] = rng.choice([-1, -1, -7, -1000, 5])
    if p.pop("_exact", False):
        kind = "exact:" + kind
    return p, kind


def perturbed(p, rng):
    q = dict(p)
    for k, v in p.items():
        if isinstance(v, float):
            q[k] = v * (1.0 + rng.randint(-4, 4) * 2.220446049250313e-16)
    return q


def rounding_sensitive(name, p, rl, rtol, rng, tries=12):
    """True if the reference itself reaches the library's result when the
    inputs move by a few units in the last place: an outcome decided by
    rounding (an iteration that is chaotic, or a test on a value that equals
    its threshold to within rounding)."""
    for _ in range(tries):
        rr = call_ref(name, perturbed(p, rng))
        ok = all(k == "lines" or (rl[k] == rr.get(k) if k in ("REG", "IERR") else
                                  values_agree(float(rl[k]), None if rr.get(k) is None
                                               else float(rr[k]), max(rtol, 1e-6)))
                 for k in rl)
        if ok and lines_agree(rl["lines"], rr["lines"]) is not None:
            return True
    return False


# --------------------------------------------------------------------- driver


def main(argv=None):
    here = os.path.dirname(os.path.abspath(__file__))
    dflt = os.path.join(here, "..", "..", "build-xtp", "libpipecorr.so")
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--lib", default=dflt)
    ap.add_argument("--points", type=int, default=3000, help="points per export")
    ap.add_argument("--seed", type=int, default=20240611)
    ap.add_argument("--only", default="", help="comma-separated exports")
    ap.add_argument("--rtol", type=float, default=1e-9)
    ap.add_argument("--show", type=int, default=4, help="examples per discrepancy class")
    ap.add_argument("--no-coverage-check", action="store_true")
    a = ap.parse_args(argv)

    lib = Library(a.lib)
    names = [n for n in ORDER if not a.only or n in a.only.split(",")]
    t0 = time.time()
    total_bad = 0
    rounding = 0
    nsens = [0]
    for name in names:
        rng = random.Random("%s/%d" % (name, a.seed))
        classes = {}
        sensitive = {}
        kinds = {}
        for i in range(a.points):
            p, kind = sample(name, rng)
            kinds[kind.split(":")[0]] = kinds.get(kind.split(":")[0], 0) + 1
            try:
                diffs, rl, rr, la = compare(name, p, lib, a.rtol)
            except Exception as e:  # a fault of the reference model
                diffs, rl, rr, la = ["exception:%s" % type(e).__name__], {}, {"err": repr(e)}, None
            if la == "rounding":
                rounding += 1
            if diffs and not kind.startswith("exact") and "exception" not in str(diffs) \
                    and rl and rounding_sensitive(name, p, rl, a.rtol, rng):
                key = "rounding-sensitive: " + ",".join(diffs)
                sensitive.setdefault(key, []).append((p, rl, rr))
                continue
            if diffs:
                key = ",".join(diffs) + " @" + kind
                classes.setdefault(key, []).append((p, rl, rr))
        nbad = sum(len(v) for v in classes.values())
        total_bad += nbad
        print("%-8s %6d points  %5d differ   (%s)" % (
            name, a.points, nbad, ", ".join("%s %d" % kv for kv in sorted(kinds.items()))))
        for key, lst in sorted(sensitive.items()):
            print("   %5d  %s (accepted)" % (len(lst), key))
            nsens[0] += len(lst)
            for p, rl, rr in lst[:min(1, a.show)]:
                print("          in :", {k: p[k] for k, _ in SIG[name] if k in p})
        for key, lst in sorted(classes.items(), key=lambda kv: -len(kv[1])):
            print("   %5d  %s" % (len(lst), key))
            for p, rl, rr in lst[:a.show]:
                inp = {k: p[k] for k, _ in SIG[name] if k in p}
                print("          in :", inp)
                print("          lib:", rl)
                print("          ref:", {k: v for k, v in rr.items()})
    hits = set(ref.HITS)
    prefixes = set()
    for n in names:
        prefixes.update(ROUTINES[n])
    allb = [b for b in dict.fromkeys(ref.ALL_BRANCHES)
            if b.split(".")[0] in prefixes and b not in UNREACHABLE]
    missing = [b for b in allb if b not in hits]
    print("branches reached: %d of %d" % (len(allb) - len(missing), len(allb)))
    if missing:
        print("not reached:", " ".join(missing))
    print("lines equal up to the last printed digit: %d" % rounding)
    print("outcomes decided by rounding (reference reaches the library's result "
          "within a few ulps of the inputs): %d" % nsens[0])
    print("time %.1f s" % (time.time() - t0))
    ok = total_bad == 0 and (not missing or a.no_coverage_check)
    print("%d passed, %d failed" % (len(names) * a.points - total_bad, total_bad))
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
