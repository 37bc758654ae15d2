#!/usr/bin/env python3
"""Compare the library's slug-flow map exports with the reference model.

Loads the shared library with ctypes and runs CALCMAPRESULTS and
CALCPOINTRESULTS beside flowmap_ref.py on
  - random pipes and fluids, each with a small random grid (every cell's
    STAB compared, the cells evaluated by the reference at the library's
    own axis values) and several random operating points (MAPDIM, code and
    every curve array compared);
  - directed cases: grid rules (NPDEC = 0, NDECL = 1, empty and negative
    sizes), size discovery, NPT of 99/100/0/-1 and above 100, every kind of
    invalid record, the film-level front model with a tiny slug holdup, low
    friction Reynolds numbers, vertical and downward pipes.
Every output array is filled with a sentinel (plus guard elements) before
the call, so what is written and what is left untouched is compared too.

A mismatch whose reference decision sits within a hair of its threshold
(a sign of DFDH, the film-fraction test, the pass acceptance) is counted as
a tie, not as a fault. Exit status 0 when everything agrees and every
branch in REQUIRED was reached; 1 otherwise. Deterministic for a --seed.
"""

import argparse
import ctypes
import math
import os
import random
import sys
import time
from multiprocessing import Pool

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import flowmap_ref as ref  # noqa: E402

SENT = -7.25e77
GUARD = 3
REAL_FIELDS = ("RHOL", "VISL", "RHOG", "VISG", "D", "THETA", "ROUGH", "C0", "VD", "HLSU",
               "VSL", "VSG")
INT_FIELDS = ("ISTL", "ISTG", "NDECL", "NDECG", "NPDEC", "IVT", "IHLS", "IFRIC", "MODE")
CURVES = ("HFM", "LSLUG", "LFILM", "VT", "FSLUG", "DPUNIT", "RLSLF")

REQUIRED = [
    "mapff_re_le0", "mapff_ifric0", "mapff_ifric1", "mapff_ifric1_lowre", "mapff_ifric_other",
    "vt_hf_ge_hls", "vt_ivt0_low_fr", "vt_ivt0_high_fr", "vt_ivt1", "vt_ivt2",
    "vt_ivt2_arg_clamped", "vt_ivt_other",
    "eq1_bracket_at_start", "eq1_expand", "eq1_expand_fail_limit",
    "eq2_bracket_at_start", "eq2_expand", "eq2_expand_fail_limit",
    "eq2_subst_repeat", "eq2_subst_settled", "eq2_subst_bound", "eq2_expand_fail_counter",
    "ihls0", "ihls1", "ihls_other",
    "no_equilibrium", "stable", "slug", "liqovr", "flmlng",
    "dfdh_clamp_high", "dfdh_clamp_low", "dfdh_h1_capped",
    "dfdh_h2_floored",
    "crv_pass_accepted", "crv_pass_halved", "crv_grid_frozen", "crv_slug_positive",
    "crv_slug_zero", "crv_film_not_positive", "crv_slope_abandoned",
    "nvalid_positive", "nvalid_zero_noslug", "nvalid_zero_slug", "nvalid_m1", "nvalid_m2",
    "map_code0", "map_code10", "map_code20",
    "point_code0_curves", "point_code0_noslug", "point_code10", "point_code20",
]
# Branches that are searched for but may be out of reach of legal input.
# The stratified solve expands at most three times, so its counter cannot reach
# 1000; the curve passes freeze (the holdup grid stops changing) long before
# 2000; equal difference holdups need one exact HEQ value.
OPTIONAL = ["dfdh_equal_holdups", "eq1_expand_fail_counter",
            "crv_pass_bound"]


class MAPIN(ctypes.Structure):
    _pack_ = 4
    _fields_ = [(n, ctypes.c_double) for n in REAL_FIELDS] + \
               [(n, ctypes.c_int32) for n in INT_FIELDS]


class MAPDIM(ctypes.Structure):
    _fields_ = [("NX", ctypes.c_int32), ("NY", ctypes.c_int32),
                ("NVALID", ctypes.c_int32), ("NCAP", ctypes.c_int32)]


assert ctypes.sizeof(MAPIN) == 132 and MAPIN.ISTL.offset == 96 and MAPIN.MODE.offset == 128

LIB = None


def load(path):
    global LIB
    LIB = ctypes.CDLL(path)
    P = ctypes.POINTER
    dp = P(ctypes.c_double)
    ip = P(ctypes.c_int32)
    LIB.CALCMAPRESULTS.restype = ctypes.c_int32
    LIB.CALCMAPRESULTS.argtypes = [P(MAPIN), ip, ip, P(MAPDIM), dp, dp, dp]
    LIB.CALCPOINTRESULTS.restype = ctypes.c_int32
    LIB.CALCPOINTRESULTS.argtypes = [P(MAPIN), ip, P(MAPDIM)] + [dp] * 8


def to_struct(rec):
    s = MAPIN()
    for k in REAL_FIELDS + INT_FIELDS:
        setattr(s, k, rec[k])
    return s


def sentinel_array(n):
    a = (ctypes.c_double * n)()
    for i in range(n):
        a[i] = SENT
    return a


def lib_map(rec, nxc, nyc, mdin):
    s = to_struct(rec)
    before = bytes(s)
    na, nb = max(nxc, 0), max(nyc, 0)
    if na * nb > 10 ** 6:
        # only for records the library must refuse: it may not touch these
        na = nb = 0
    vl = sentinel_array(na + GUARD)
    vg = sentinel_array(nb + GUARD)
    st = sentinel_array(na * nb + GUARD)
    md = MAPDIM(*mdin)
    code = LIB.CALCMAPRESULTS(ctypes.byref(s), ctypes.byref(ctypes.c_int32(nxc)),
                              ctypes.byref(ctypes.c_int32(nyc)), ctypes.byref(md), vl, vg, st)
    return dict(code=code, md=[md.NX, md.NY, md.NVALID, md.NCAP], vl=list(vl), vg=list(vg),
                st=list(st), na=na, nb=nb, rec_kept=bytes(s) == before)


def lib_point(rec, npt, mdin):
    s = to_struct(rec)
    before = bytes(s)
    n = max(npt, 0) + GUARD
    arrs = {k: sentinel_array(n) for k in CURVES}
    fs = ctypes.c_double(SENT)
    md = MAPDIM(*mdin)
    code = LIB.CALCPOINTRESULTS(ctypes.byref(s), ctypes.byref(ctypes.c_int32(npt)),
                                ctypes.byref(md), *[arrs[k] for k in CURVES], ctypes.byref(fs))
    return dict(code=code, md=[md.NX, md.NY, md.NVALID, md.NCAP],
                arrs={k: list(v) for k, v in arrs.items()}, FSCOR=fs.value, n=n,
                rec_kept=bytes(s) == before)


def close(a, b, rtol, atol):
    if a != a or b != b:
        return a != a and b != b
    if a == b:
        return True
    return abs(a - b) <= atol + rtol * max(abs(a), abs(b))


# ------------------------------------------------------------ case generation

def log_uniform(rng, lo, hi):
    return math.exp(rng.uniform(math.log(lo), math.log(hi)))


def random_fluid(rng):
    d = log_uniform(rng, 0.02, 0.8)
    u = rng.random()
    if u < 0.35:
        theta = 0.0
    elif u < 0.7:
        theta = rng.uniform(-0.2, 0.2)
    elif u < 0.9:
        theta = rng.uniform(-1.5, 1.5)
    else:
        theta = rng.choice((math.pi / 2, -math.pi / 2, 1.4, -1.4))
    rec = dict(
        RHOL=rng.uniform(600.0, 1200.0), VISL=log_uniform(rng, 3e-4, 0.3),
        RHOG=log_uniform(rng, 0.8, 150.0), VISG=rng.uniform(1.0e-5, 2.5e-5),
        D=d, THETA=theta,
        ROUGH=0.0 if rng.random() < 0.4 else d * log_uniform(rng, 1e-6, 1e-2),
        C0=rng.uniform(1.0, 1.3), VD=rng.uniform(-0.2, 0.6),
        HLSU=rng.choice((rng.uniform(0.0, 1.0), rng.uniform(0.5, 1.0), 0.05, 0.12, 1.0)),
        VSL=0.1, VSG=1.0, ISTL=rng.randint(0, 3), ISTG=rng.randint(0, 3),
        NDECL=rng.randint(2, 3), NDECG=rng.randint(2, 3), NPDEC=rng.randint(1, 3),
        IVT=rng.choice((0, 0, 1, 1, 2, 2, 2, 3, -1)), IHLS=rng.choice((0, 0, 1, 1, 2)),
        IFRIC=rng.choice((0, 0, 1, 1, 2, 7)), MODE=0)
    if rng.random() < 0.03:
        rec["RHOG"], rec["RHOL"] = rec["RHOL"], rec["RHOG"]   # gas heavier than liquid
    if rec["ISTL"] + rec["NDECL"] > 5:
        rec["ISTL"] = 5 - rec["NDECL"]
    if rec["ISTG"] + rec["NDECG"] > 5:
        rec["ISTG"] = 5 - rec["NDECG"]
    return rec


def random_fluid_extreme(rng):
    """Legal but unusual records: every value still passes the library's checks."""
    rec = random_fluid(rng)
    pick = rng.randint(0, 11)
    if pick == 0:
        rec["THETA"] = rng.choice((math.pi, -math.pi, 3.0, -2.0, 2.5, 6.0))
    elif pick == 1:
        rec["D"] = rng.choice((1e-3, 5e-3, 3.0, 10.0))
    elif pick == 2:
        rec["ROUGH"] = rec["D"] * rng.choice((0.1, 0.5, 1.0))
    elif pick == 3:
        rec["VISL"] = rng.choice((1e-6, 1e-5, 10.0, 100.0))
    elif pick == 4:
        rec["RHOG"] = rec["RHOL"] * rng.choice((0.5, 0.99, 1.0, 1.5))
    elif pick == 5:
        rec["IVT"] = 1
        rec["C0"] = rng.choice((0.0, -1.0, 3.0, 1.0))
        rec["VD"] = rng.choice((0.0, -2.0, 5.0))
    elif pick == 6:
        rec["IHLS"] = 1
        rec["HLSU"] = rng.choice((0.0, 1.0, 1e-3, 0.999, 0.1, 0.1000001))
    elif pick == 7:
        rec["VISG"] = rng.choice((1e-8, 1e-3, 1.0))
    elif pick == 8:
        rec["RHOL"] = rng.choice((1e-3, 1e5))
    elif pick == 9:
        rec["IVT"] = 2
        rec["IHLS"] = 1
        rec["HLSU"] = rng.uniform(0.1, 0.3)
        rec["THETA"] = rng.uniform(-0.05, 0.05)
    elif pick == 10:
        rec["IVT"] = rng.choice((2, 2, 3))
        rec["THETA"] = rng.choice((math.pi / 2, -math.pi / 2))
    else:
        rec["ISTL"] = rec["ISTG"] = 3
        rec["NDECL"] = rec["NDECG"] = 3
        rec["NPDEC"] = 2
    return rec


def random_point(rng, rec):
    r = dict(rec)
    r["MODE"] = 1
    r["VSL"] = log_uniform(rng, 0.001, 20.0)
    r["VSG"] = log_uniform(rng, 0.001, 40.0)
    return r


BASE = dict(RHOL=1000.0, VISL=1e-3, RHOG=1.2, VISG=1.8e-5, D=0.05, THETA=0.0, ROUGH=0.0,
            C0=1.2, VD=0.3, HLSU=0.8, VSL=0.1, VSG=2.0, ISTL=0, ISTG=0, NDECL=3, NDECG=3,
            NPDEC=2, IVT=0, IHLS=0, IFRIC=0, MODE=0)


def directed_cases():
    """(kind, record, sizes, label) of hand-picked cases."""
    out = []
    m0 = dict(BASE)
    p1 = dict(BASE, MODE=1)
    # grid rules and size discovery
    out.append(("map", dict(m0, NPDEC=0), (1, 1), "NPDEC=0 gives 1 x 1"))
    out.append(("map", dict(m0, NDECL=1, NPDEC=3), (1, 7), "NDECL=1"))
    out.append(("map", dict(m0, NPDEC=3, NDECL=4, ISTL=1, NDECG=2), (10, 4), "NX=10 axis"))
    out.append(("map", dict(m0), (0, 0), "size discovery"))
    out.append(("map", dict(m0), (5, 4), "NYC wrong"))
    out.append(("map", dict(m0), (4, 5), "NXC wrong"))
    out.append(("map", dict(m0, NDECL=0, NPDEC=1), (0, 5), "NX = 0"))
    out.append(("map", dict(m0, NDECL=-1, NPDEC=1), (-1, 5), "NX = -1"))
    out.append(("map", dict(m0, NDECL=-1, NPDEC=1), (0, 5), "NX = -1, NXC = 0"))
    out.append(("map", dict(m0, ISTL=3, ISTG=3, NDECL=2, NDECG=2, NPDEC=4), (5, 5),
                "fast corner"))
    # invalid records (20)
    bad = [("MODE", 1), ("MODE", 7), ("ISTL", 4), ("ISTL", -1), ("ISTG", 4), ("NPDEC", -1),
           ("RHOL", 0.0), ("RHOL", float("nan")), ("VISL", -1.0), ("RHOG", float("inf")),
           ("VISG", 0.0), ("D", 0.0), ("ROUGH", -1e-6), ("ROUGH", float("nan")),
           ("THETA", float("inf"))]
    for k, v in bad:
        out.append(("map", dict(m0, **{k: v}), (5, 5), "invalid %s=%r" % (k, v)))
    out.append(("map", dict(m0, IVT=1, C0=float("nan")), (5, 5), "invalid C0"))
    out.append(("map", dict(m0, IVT=1, VD=float("inf")), (5, 5), "invalid VD"))
    out.append(("map", dict(m0, IVT=0, C0=float("nan")), (5, 5), "C0 unused"))
    out.append(("map", dict(m0, IHLS=1, HLSU=1.5), (5, 5), "invalid HLSU"))
    out.append(("map", dict(m0, IHLS=0, HLSU=1.5), (5, 5), "HLSU unused"))
    out.append(("map", dict(m0, NDECL=70000, NDECG=70000, NPDEC=70000), (1, 1),
                "NX overflow"))
    out.append(("map", dict(m0, NDECL=50001, NDECG=50001, NPDEC=1), (50001, 50001),
                "NX*NY overflow"))
    out.append(("map", dict(m0, NDECL=2, NDECG=2, NPDEC=46340), (46341, 46341),
                "NX*NY just over"))
    for k, v in [("MODE", 0), ("MODE", 2), ("VSL", -0.1), ("VSG", float("nan")),
                 ("VSL", float("inf")), ("RHOL", -5.0), ("D", float("nan"))]:
        out.append(("point", dict(p1, **{k: v}), 100, "invalid %s=%r" % (k, v)))
    out.append(("point", dict(p1, NDECL=70000, NPDEC=70000), 100, "point NX overflow"))
    out.append(("point", dict(p1, ISTL=9, NPDEC=-2), 100, "point ignores grid start"))
    # point-mode codes
    slugpt = dict(p1, VSL=0.3, VSG=3.0)
    for npt in (99, 100, 101, 150, 0, -1):
        out.append(("point", slugpt, npt, "slug point NPT=%d" % npt))
    for npt in (0, -3, 100):
        out.append(("point", dict(p1, VSL=0.01, VSG=0.1), npt, "stable point NPT=%d" % npt))
    out.append(("point", dict(p1, VSL=0.0, VSG=2.0), 100, "no liquid"))
    out.append(("point", dict(p1, VSL=0.3, VSG=0.0), 100, "no gas"))
    out.append(("point", dict(p1, VSL=0.0, VSG=0.0), 100, "no flow"))
    out.append(("point", dict(p1, VSL=0.068, VSG=3.0), 100, "VSL = 0.068"))
    # IHLS = 0 at VM = 8.66 (HLS = 0.5), and a slug body holdup of 0.12 with IVT = 2
    out.append(("point", dict(p1, VSL=0.66, VSG=8.0), 100, "VM = 8.66"))
    for ivt in (0, 1, 2, 3):
        for hlsu in (0.05, 0.12, 0.3):
            out.append(("point", dict(p1, IVT=ivt, IHLS=1, HLSU=hlsu, VSL=0.005, VSG=1.5),
                        100, "IVT=%d HLSU=%g" % (ivt, hlsu)))
    # vertical and inclined pipes, friction options, heavy gas
    for theta in (math.pi / 2, -math.pi / 2, 0.3, -0.3, 1e-3):
        for ifric in (0, 1, 2):
            out.append(("map", dict(m0, THETA=theta, IFRIC=ifric, IVT=2, NDECL=3, NDECG=3,
                                    NPDEC=2), (5, 5), "theta=%g ifric=%d" % (theta, ifric)))
    # very viscous liquid: low Reynolds numbers of every phase pair
    out.append(("map", dict(m0, VISL=5.0, IFRIC=1, NDECL=4, NPDEC=1), (4, 3), "viscous"))
    out.append(("map", dict(m0, VISL=50.0, VISG=1e-2, IFRIC=1, NDECL=4, NDECG=4, NPDEC=1),
                (4, 4), "very viscous"))
    out.append(("map", dict(m0, RHOL=1.0, RHOG=800.0, NDECL=3, NDECG=3, NPDEC=1), (3, 3),
                "gas heavier"))
    out.append(("map", dict(m0, D=0.0254, THETA=0.0, NDECL=5, NDECG=5, NPDEC=1, ISTL=0,
                            ISTG=0), (5, 5), "small pipe wide grid"))
    # equal phase densities and viscosities: the film slope is 0/0 where the
    # front moves with the mixture, and such curve points are abandoned
    out.append(("point", dict(p1, RHOL=800.0, RHOG=800.0, VISL=1e-3, VISG=1e-3, IHLS=1,
                              HLSU=0.5, IVT=0, VSL=1.0, VSG=1.0), 100, "equal phases"))
    # a film-holdup substitution that cycles (period 5) and stops at its bound
    out.append(("point", dict(p1, RHOL=1171.3045269416875, VISL=0.0004076478304250255,
                              RHOG=64.38477367068104, VISG=1.0926045739901602e-05,
                              D=0.049133441986514446, ROUGH=2.694502982207974e-05,
                              HLSU=0.9150610765638785, VSL=0.00565112105974049,
                              VSG=6.398658309193332, IVT=2, IHLS=1, IFRIC=7), 100,
                "cycling film-holdup substitution"))
    # unused fields may hold anything
    out.append(("map", dict(m0, VSL=float("nan"), VSG=-1.0, HLSU=float("nan"), IVT=2,
                            C0=float("inf")), (5, 5), "unused fields"))
    out.append(("map", dict(m0, IHLS=1, HLSU=float("nan")), (5, 5), "invalid HLSU nan"))
    out.append(("map", dict(m0, THETA=float("nan")), (5, 5), "invalid THETA nan"))
    out.append(("point", dict(p1, IVT=1, C0=float("-inf")), 100, "invalid point C0"))
    return out


# ------------------------------------------------------------ comparison

class Result:
    def __init__(self):
        self.fails = []
        self.ties = []
        self.counts = {}
        self.cov = {}

    def count(self, k, n=1):
        self.counts[k] = self.counts.get(k, 0) + n

    def fail(self, label, msg):
        self.fails.append("%s: %s" % (label, msg))

    def tie(self, label, msg):
        self.ties.append("%s: %s" % (label, msg))


def near_threshold(p):
    """True when the reference's decision for the point sits on a hair."""
    if abs(p.DFDH) < max(1e-7, p.NOISE):
        return True
    if p.ratio is not None and abs(p.ratio - 1.0) < 1e-6:
        return True
    return False


def borderline_count(crv, n_lib, n_ref):
    """The two counts differ only through slug lengths that sit on zero."""
    lo, hi = sorted((max(n_lib, 0), max(n_ref, 0)))
    if hi == 0:
        return False
    for i in range(lo + 1, hi + 1):
        a = crv["LSARG"][i - 1]
        if a is not None and abs(a) < 1e-7:
            return True
    return False


def compare_map(res, rec, nxc, nyc, label):
    mdin = [-11, -12, -13, -14]
    lib = lib_map(rec, nxc, nyc, mdin)
    # the reference needs the library's axes to evaluate the cells at equal velocities
    code, md, ax_l, ax_g, _ = ref.calc_map(rec, nxc, nyc, mdin, cells=False)
    res.count("map calls")
    if not lib["rec_kept"]:
        res.fail(label, "record written")
    if lib["code"] != code or lib["md"] != md:
        res.fail(label, "code/MAPDIM lib %r %r ref %r %r" % (lib["code"], lib["md"], code, md))
        return
    if code != 0:
        for key in ("vl", "vg", "st"):
            if any(v != SENT for v in lib[key]):
                res.fail(label, "array %s written with code %d" % (key, code))
        return
    na, nb = lib["na"], lib["nb"]
    for key, n in (("vl", na), ("vg", nb), ("st", na * nb)):
        if any(v != SENT for v in lib[key][n:]):
            res.fail(label, "guard of %s written" % key)
    for j in range(na):
        if not close(lib["vl"][j], ax_l[j], 4e-16, 0.0):
            res.fail(label, "liquid axis %d lib %r ref %r" % (j, lib["vl"][j], ax_l[j]))
    for k in range(nb):
        if not close(lib["vg"][k], ax_g[k], 4e-16, 0.0):
            res.fail(label, "gas axis %d lib %r ref %r" % (k, lib["vg"][k], ax_g[k]))
    m = ref.Model(rec)
    for k in range(nb):
        for j in range(na):
            p = ref.PNTMOD(m, lib["vl"][j], lib["vg"][k])
            got = lib["st"][j + k * na]
            res.count("map cells")
            res.count("cells STAB>0" if p.STAB > 0 else "cells STAB<=0")
            if not close(got, p.STAB, 2e-5, max(1e-6, p.NOISE)):
                where = "%s cell (%d,%d) vsl=%r vsg=%r" % (label, j + 1, k + 1,
                                                          lib["vl"][j], lib["vg"][k])
                msg = "STAB lib %r ref %r (DFDH %r HEQ %r Hs %r ratio %r)" % (
                    got, p.STAB, p.DFDH, p.HEQ, p.HS, p.ratio)
                if near_threshold(p):
                    res.tie(where, msg)
                else:
                    res.fail(where, msg)


def compare_point(res, rec, npt, label):
    mdin = [-11, -12, -13, -14]
    lib = lib_point(rec, npt, mdin)
    code, md, arrays, p, crv = ref.calc_point(rec, npt, mdin)
    res.count("point calls")
    if not lib["rec_kept"]:
        res.fail(label, "record written")
    tie = p is not None and near_threshold(p)
    if lib["code"] != code or lib["md"][:2] != md[:2] or lib["md"][3] != md[3]:
        (res.tie if tie else res.fail)(label, "code/MAPDIM lib %r %r ref %r %r" % (
            lib["code"], lib["md"], code, md))
        return
    if lib["md"][2] != md[2]:
        # NVALID: a borderline pass acceptance is a tie
        msg = "NVALID lib %r ref %r" % (lib["md"][2], md[2])
        if crv is not None and borderline_count(crv, lib["md"][2], md[2]):
            res.tie(label, msg)
        else:
            (res.tie if tie else res.fail)(label, msg)
        return
    if arrays is None:
        for k in CURVES:
            if any(v != SENT for v in lib["arrs"][k]):
                res.fail(label, "array %s written with code %d NCAP %d" % (k, code, md[3]))
        if lib["FSCOR"] != SENT:
            res.fail(label, "FSCOR written")
        return
    res.count("points with curves")
    if md[2] > 0:
        res.count("points with valid curves")
    for k in CURVES:
        got = lib["arrs"][k]
        if any(v != SENT for v in got[ref.NCURVE:]):
            res.fail(label, "%s beyond 100 written" % k)
        for i in range(ref.NCURVE):
            # the slug length is a small difference of film-sized terms
            atol = 1e-7 * arrays["LFILM"][i] if k == "LSLUG" else 1e-9
            if not close(got[i], arrays[k][i], 1e-6, atol):
                res.fail(label, "%s(%d) lib %r ref %r" % (k, i + 1, got[i], arrays[k][i]))
                break
    if not close(lib["FSCOR"], arrays["FSCOR"], 1e-9, 1e-12):
        res.fail(label, "FSCOR lib %r ref %r" % (lib["FSCOR"], arrays["FSCOR"]))
    # slug-unit mass balance of every valid point, from the returned values alone
    a = lib["arrs"]
    hls = p.HLS
    for i in range(max(md[2], 0)):
        if a["LSLUG"][i] > 0.0:
            lu = a["LSLUG"][i] + a["LFILM"][i]
            frac = (hls * p.VM - rec["VSL"]) / (a["VT"][i] * (hls - a["HFM"][i]))
            if not close(a["LFILM"][i] / lu, frac, 1e-9, 1e-12):
                res.fail(label, "mass balance of point %d: %r vs %r" % (
                    i + 1, a["LFILM"][i] / lu, frac))
            res.count("mass balances closed")


def run_chunk(args):
    libpath, jobs = args
    if LIB is None:
        load(libpath)
    ref.COV.clear()
    res = Result()
    for job in jobs:
        kind = job[0]
        if kind == "map":
            compare_map(res, job[1], job[2][0], job[2][1], job[3])
        else:
            compare_point(res, job[1], job[2], job[3])
    res.cov = dict(ref.COV)
    return res


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--lib", required=True)
    ap.add_argument("--seed", type=int, default=20240611)
    ap.add_argument("--fluids", type=int, default=120, help="random pipes/fluids")
    ap.add_argument("--points", type=int, default=5, help="random points per fluid")
    ap.add_argument("--extreme", type=float, default=0.25,
                    help="fraction of fluids drawn from the unusual-record generator")
    ap.add_argument("--jobs", type=int, default=min(8, os.cpu_count() or 1))
    ap.add_argument("--show", type=int, default=25)
    opt = ap.parse_args()
    t0 = time.time()
    rng = random.Random(opt.seed)
    jobs = []
    for c in directed_cases():
        jobs.append(c)
    for f in range(opt.fluids):
        rec = random_fluid_extreme(rng) if rng.random() < opt.extreme else random_fluid(rng)
        nx, ny = ref.sizes(rec)
        jobs.append(("map", rec, (nx, ny), "fluid %d map" % f))
        for q in range(opt.points):
            pr = random_point(rng, rec)
            u = rng.random()
            if u < 0.04:
                pr["VSL"] = 0.0
            elif u < 0.08:
                pr["VSG"] = 0.0
            elif u < 0.10:
                pr["VSL"] = rng.uniform(20.0, 200.0)
            elif u < 0.12:
                pr["VSG"] = rng.uniform(40.0, 400.0)
            jobs.append(("point", pr, 100, "fluid %d point %d" % (f, q)))
    chunks = [jobs[i::opt.jobs * 4] for i in range(opt.jobs * 4)]
    args = [(opt.lib, ch) for ch in chunks if ch]
    if opt.jobs > 1:
        with Pool(opt.jobs) as pool:
            results = pool.map(run_chunk, args)
    else:
        results = [run_chunk(a) for a in args]
    total = Result()
    cov = {}
    for r in results:
        total.fails += r.fails
        total.ties += r.ties
        for k, v in r.counts.items():
            total.count(k, v)
        for k, v in r.cov.items():
            cov[k] = cov.get(k, 0) + v
    print("flowmap_xcheck: seed %d, %d fluids, %.1f s" % (opt.seed, opt.fluids, time.time() - t0))
    for k in sorted(total.counts):
        print("  %-26s %d" % (k, total.counts[k]))
    missing = [k for k in REQUIRED if not cov.get(k)]
    print("coverage (reference branches reached):")
    for k in REQUIRED + OPTIONAL:
        print("  %-26s %s%s" % (k, cov.get(k, 0), "" if k in REQUIRED else "  (optional)"))
    if total.ties:
        print("%d near-threshold ties (not faults):" % len(total.ties))
        for t in total.ties[:opt.show]:
            print("  TIE " + t)
    if total.fails:
        print("%d MISMATCHES:" % len(total.fails))
        for f in total.fails[:opt.show]:
            print("  " + f)
    if missing:
        print("branches NOT reached: " + ", ".join(missing))
    ok = not total.fails and not missing
    print("flowmap_xcheck: " + ("PASS" if ok else "FAIL"))
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
