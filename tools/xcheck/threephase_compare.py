#!/usr/bin/env python3
"""Compare the library's three-phase model with the reference model.

Calls the export GOW_MOD_mp_gow of the built library through ctypes and the
reference entry of threephase_ref.py on the same random, physically valid
cases, chosen to reach every branch of the entry (liquid only, gas only,
emulsion and given-viscosity modes, water- and oil-dominated liquid,
dispersed bubble, steep pipes, the upward annular and intermittent paths A
and B, level and downward flow, every separation test and follow-up), plus
boundary values of the decisions and invalid input. The reference's
gas-liquid models are the library's own internal routines, reached through a
shim module (threephase_driver.cpp); the three-phase models, the shared
routines and the entry's decisions are the reference's own. The internal
three-phase models and shared routines are also compared one by one on
random inputs of their own.

Every output is filled with a sentinel first, so which outputs a path
writes is compared as well as the values. Exit status 0 when everything
agrees and every branch was reached; 1 otherwise. Deterministic for a given
--seed.
"""

import argparse
import ctypes
import json
import math
import os
import random
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import threephase_ref as ref  # noqa: E402

D_ = ctypes.c_double
I_ = ctypes.c_int32
PD_ = ctypes.POINTER(ctypes.c_double)
PI_ = ctypes.POINTER(ctypes.c_int32)

RTOL = 1e-7
ATOL = 1e-10


def darr(vals):
    return (D_ * len(vals))(*vals)


def iarr(vals):
    return (I_ * len(vals))(*vals)


def close(a, b, rtol=RTOL, atol=ATOL):
    if isinstance(a, str) or isinstance(b, str):
        return a == b
    if isinstance(a, int) and isinstance(b, int):
        return a == b
    if a != a or b != b:
        return a != a and b != b
    if a == b:
        return True
    return abs(a - b) <= atol + rtol * max(abs(a), abs(b))


# ------------------------------------------------------------ the library

GOW_OUT = ref.OUTPUTS[:-1]  # VISEM travels separately


class Library:
    def __init__(self, lib_path, shim_path):
        self.lib = ctypes.CDLL(lib_path)
        f = self.lib.GOW_MOD_mp_gow
        argt = [D_] * 16
        for k in GOW_OUT:
            argt.append(PI_ if k in ref.INT_OUTPUTS else PD_)
        argt += [I_, PD_, PD_]
        f.argtypes = argt
        f.restype = None
        self.gow_fn = f
        self.shim = ctypes.CDLL(shim_path)
        s = self.shim
        for n in ("x3p_gfric",):
            getattr(s, n).argtypes = [D_, D_]
            getattr(s, n).restype = D_
        for n in ("x3p_wetfr", "x3p_sind", "x3p_cosd"):
            getattr(s, n).argtypes = [D_]
            getattr(s, n).restype = D_
        s.x3p_dbtrn.argtypes = [PD_]
        s.x3p_dbtrn.restype = D_
        s.x3p_sphase.argtypes = [PD_, PD_]
        s.x3p_homog.argtypes = [PD_, PD_]
        s.x3p_glmod.argtypes = [PD_, PD_, PD_, PI_, ctypes.c_char_p, D_]
        for n in ("x3p_filmm", "x3p_slug3", "x3p_strat3"):
            getattr(s, n).argtypes = [D_, PD_, PD_, PI_, ctypes.c_char_p, I_]
        for n in ("x3p_trstr", "x3p_trann"):
            getattr(s, n).argtypes = [D_, PD_, I_]
            getattr(s, n).restype = D_
        s.x3p_slug3p.argtypes = [I_, D_, PD_, PD_, PI_, ctypes.c_char_p, I_]
        s.x3p_disp3.argtypes = [PD_, PD_, PD_, PI_, ctypes.c_char_p]
        s.x3p_strow.argtypes = [PD_, PD_, PD_, PI_, ctypes.c_char_p]

    def gow(self, x, IVISC, OPT, out):
        refs = {}
        args = [x[k] for k in ref.INPUTS]
        for k in GOW_OUT:
            refs[k] = I_(out[k]) if k in ref.INT_OUTPUTS else D_(out[k])
            args.append(ctypes.byref(refs[k]))
        visem = D_(out["VISEM"])
        opt = D_(OPT)
        args += [IVISC, ctypes.byref(visem), ctypes.byref(opt)]
        self.gow_fn(*args)
        res = {k: r.value for k, r in refs.items()}
        res["VISEM"] = visem.value
        return res


def _call(fn, v, names_d, names_i, pat_key, *lead, tail=()):
    """Runs a shim routine on the values of v named in names_d/names_i and
    copies them back."""
    o = darr([v[k] for k in names_d])
    io = iarr([v[k] for k in names_i])
    pat = ctypes.create_string_buffer(v[pat_key].encode(), 4) if pat_key else None
    fn(*lead, o, io, pat, *tail)
    for i, k in enumerate(names_d):
        v[k] = o[i]
    for i, k in enumerate(names_i):
        v[k] = io[i]
    if pat_key:
        v[pat_key] = pat.raw[:3].decode()


GL_GLMOD = ["HL", "DPDX", "DPF", "DPG", "DPA", "VF", "VC", "VT", "HLF", "SF", "SI", "DELTA",
            "WWF", "WWF0", "FE", "FF", "FI", "HLS", "LU", "LS", "LF", "FSLUG", "RLS"]
GL_FILMM = ["HL", "FE", "FF", "FI", "DPDX", "DPF", "DPG", "DPA", "HLF", "VF", "VC", "SF", "SI",
            "DELTA", "WWF", "WWF0"]
GL_SLUG3 = ["HL", "FF", "FI", "FFS", "DPDX", "DPF", "DPG", "DPA", "LU", "LS", "LF", "HLF", "VF",
            "VC", "VT", "FSLUG", "RLS", "HLS", "DELTA", "WWF", "WWF0", "SI"]


class GasLiquid:
    """The library's gas-liquid models, for the reference entry."""

    def __init__(self, lib):
        self.s = lib.shim

    def glmod(self, st, v, VSL, rhol, visl, sigma, OPT):
        area = darr([st["AREA"]])
        inp = darr([v["D"], v["EPS"], v["ANG"], VSL, v["VSG"], rhol, v["RHOG"], visl, v["VISG"],
                    sigma, v["P"]])
        _call(self.s.x3p_glmod, v, GL_GLMOD, ["IPAT", "ITNO"], "PAT", area, inp, tail=(OPT,))
        st["AREA"] = area[0]
        ref.hit("GLMOD -> " + v["PAT"])

    def _mix(self, v, VSL, p=True):
        vals = [v["D"], v["EPS"], v["ANG"], VSL, v["VSG"], v["RHOL"], v["RHOG"], v["VISL"],
                v["VISG"], v["SIGMA"]]
        if p:
            vals.append(v["P"])
        return darr(vals)

    def filmm(self, st, v, VSL, IOPT):
        _call(self.s.x3p_filmm, v, GL_FILMM, ["IPAT", "ITNO"], "PAT", st["AREA"],
              self._mix(v, VSL), tail=(IOPT,))
        ref.hit("FILMM -> " + v["PAT"])

    def slug3(self, st, v, VSL, IOPT):
        _call(self.s.x3p_slug3, v, GL_SLUG3, ["IPAT", "ITNO"], "PAT", st["AREA"],
              self._mix(v, VSL, False), tail=(IOPT,))
        ref.hit("SLUG3 -> " + v["PAT"])

    def trstr(self, st, v, VSL, IOPT):
        inp = darr([v["D"], v["EPS"], v["ANG"], v["VSG"], v["RHOL"], v["RHOG"], v["VISL"],
                    v["VISG"], v["SIGMA"]])
        return self.s.x3p_trstr(st["AREA"], inp, IOPT)

    def trann(self, st, v, VSL, IOPT):
        inp = darr([v["D"], v["EPS"], v["ANG"], VSL, v["RHOL"], v["RHOG"], v["VISL"], v["VISG"],
                    v["SIGMA"]])
        return self.s.x3p_trann(st["AREA"], inp, IOPT)


# ----------------------------------------------------------- the reports

class Report:
    def __init__(self, verbose):
        self.cases = {}
        self.fail = {}
        self.examples = []
        self.sensitive = {}
        self.verbose = verbose

    def record(self, group, case, diffs):
        self.cases[group] = self.cases.get(group, 0) + 1
        if diffs:
            self.fail[group] = self.fail.get(group, 0) + 1
            if len(self.examples) < 40 or self.verbose:
                self.examples.append((group, case, diffs))

    def compare(self, group, case, lib, mine, keys, rtol=RTOL, atol=ATOL):
        diffs = []
        for k in keys:
            if not close(lib[k], mine[k], rtol, atol):
                diffs.append((k, lib[k], mine[k]))
        self.record(group, case, diffs)
        return not diffs


# ------------------------------------------------------------ generators

def loguni(rng, a, b):
    return math.exp(rng.uniform(math.log(a), math.log(b)))


SPECIAL_ANG = [0.0, 60.0, -60.0, 59.9, 60.1, -60.1, 85.0, -85.0, 90.0, -90.0, 30.0, -30.0, 1.0,
               -1.0, 45.0, -45.0, 10.0, -10.0, 75.0, -75.0]
SPECIAL_OCUT = [0.0, 0.005, 0.01, 0.05, 0.1, 0.3, 0.5, 0.7, 0.9, 0.95, 0.99, 0.995, 1.0]


def fluids(rng):
    return dict(
        D=loguni(rng, 0.02, 0.5),
        EPS=rng.choice([0.0, loguni(rng, 1e-6, 2e-3)]),
        RHOG=loguni(rng, 0.8, 200.0),
        RHOO=rng.uniform(700.0, 950.0),
        RHOW=rng.uniform(990.0, 1100.0),
        VISG=rng.uniform(1e-5, 2.5e-5),
        VISO=loguni(rng, 5e-4, 0.2),
        VISW=rng.uniform(4e-4, 1.5e-3),
        SIGGO=rng.uniform(0.012, 0.035),
        SIGGW=rng.uniform(0.045, 0.075),
        SIGOW=rng.uniform(0.008, 0.04),
        P=loguni(rng, 5e4, 2e7),
    )


def entry_case(rng, kind):
    x = fluids(rng)
    if rng.random() < 0.35:
        x["ANG"] = rng.choice(SPECIAL_ANG)
    else:
        x["ANG"] = rng.uniform(-90.0, 90.0)
    VSL = loguni(rng, 1e-3, 6.0)
    VSG = loguni(rng, 1e-3, 40.0)
    oc = rng.choice(SPECIAL_OCUT) if rng.random() < 0.3 else rng.random()
    IVISC = 0
    if kind == "liquid":
        VSG = 0.0 if rng.random() < 0.6 else VSL * rng.uniform(0.0, 0.0099)
    elif kind == "gas":
        VSL = 0.0 if rng.random() < 0.6 else VSG * rng.uniform(0.0, 9e-7)
    elif kind == "mixed":
        oc = rng.uniform(0.1, 0.9) if rng.random() < 0.85 else rng.choice([0.1, 0.9])
        if rng.random() < 0.5:
            x["ANG"] = rng.uniform(-60.0, 60.0)
    elif kind == "level":
        oc = rng.uniform(0.1, 0.9)
        x["ANG"] = rng.choice([0.0, -60.0, rng.uniform(-60.0, 0.0), rng.uniform(-5, 0)])
        VSG = loguni(rng, 0.05, 30.0)
        VSL = loguni(rng, 1e-3, 1.0)
    elif kind == "up":
        oc = rng.uniform(0.1, 0.9)
        x["ANG"] = rng.choice([60.0, rng.uniform(0.0, 60.0), rng.uniform(50, 60)])
        if x["ANG"] == 0.0:
            x["ANG"] = 1.0
        VSG = loguni(rng, 0.05, 40.0)
        VSL = loguni(rng, 1e-3, 2.0)
        if rng.random() < 0.3:
            x["D"] = loguni(rng, 0.15, 0.5)
    elif kind == "emulsion":
        IVISC = -1
    elif kind == "given":
        IVISC = -2
    if kind == "sep":
        # Light gas, viscous-free conditions that let oil and water separate:
        # low gas Reynolds number, large density difference.
        oc = rng.uniform(0.1, 0.9)
        x["RHOG"] = loguni(rng, 0.8, 20.0)
        x["RHOO"] = rng.uniform(700.0, 850.0)
        x["ANG"] = rng.choice([0.0, rng.uniform(-60, 60), rng.uniform(-3, 3), 60.0])
        VSG = loguni(rng, 0.05, 10.0)
        VSL = loguni(rng, 0.005, 1.0)
        x["D"] = loguni(rng, 0.025, 0.3)
    x["VSG"] = VSG
    x["VSO"] = VSL * oc
    x["VSW"] = VSL - x["VSO"]
    if rng.random() < 0.05:
        IVISC = rng.choice([-1, -2, 1, 7])
    OPT = rng.choice([1.0, 0.0, 2.0, 1.7, -1.0, 1.0])
    VISEM = loguni(rng, 5e-4, 0.05)
    return x, IVISC, OPT, VISEM


def invalid_case(rng):
    x, IVISC, OPT, VISEM = entry_case(rng, "mixed")
    what = rng.randrange(7)
    if what == 0:
        x["VSG"] = x["VSO"] = x["VSW"] = 0.0
    elif what == 1:
        x[rng.choice(["VISG", "VISO", "VISW", "RHOG", "RHOO", "RHOW", "P", "SIGOW"])] = \
            rng.choice([0.0, -1.0])
    elif what == 2:
        x[rng.choice(ref.INPUTS)] = float("nan")
    elif what == 3:
        x["D"] = rng.choice([0.0, -0.1, float("inf")])
    elif what == 4:
        x["VSO"] = -0.1
    elif what == 5:
        IVISC = rng.choice([-1, -2])
        VISEM = rng.choice([0.0, -1e-3, float("nan")])
    else:
        x["EPS"] = -1e-4
    return x, IVISC, OPT, VISEM


def sentinels(rng, VISEM):
    out = {}
    for i, k in enumerate(ref.OUTPUTS):
        if k in ref.INT_OUTPUTS:
            out[k] = -700 - i
        else:
            out[k] = -1000.25 - 17.5 * i
    out["VISEM"] = VISEM
    return out


# ---------------------------------------------------------- the checks

def check_shared(lib, rng, rep, n):
    s = lib.shim
    for i in range(n):
        re_ = rng.choice([800.0, 1000.0, 1200.0, loguni(rng, 1.0, 1e7), rng.uniform(700, 1300)])
        eps = rng.choice([0.0, loguni(rng, 1e-6, 0.05)])
        rep.compare("GFRIC", (re_, eps), {"f": s.x3p_gfric(re_, eps)},
                    {"f": ref.GFRIC(re_, eps)}, ["f"], 1e-12, 0)
        h = rng.choice([0.0, 0.5, 1.0, 2.0, 0.999999, 1e-6, 1.000001, rng.uniform(0, 1),
                        rng.uniform(0, 3), rng.uniform(0, 0.01)])
        rep.compare("WETFR", h, {"w": s.x3p_wetfr(h)}, {"w": ref.WETFR(h)}, ["w"], 1e-12, 1e-15)
        a = rng.uniform(-90, 90)
        rep.compare("sin/cos deg", a, {"s": s.x3p_sind(a), "c": s.x3p_cosd(a)},
                    {"s": ref.sind(a), "c": ref.cosd(a)}, ["s", "c"], 1e-13, 1e-15)
        f = fluids(rng)
        ang = rng.uniform(-90, 90)
        vsg = rng.choice([loguni(rng, 1e-3, 40.0), loguni(rng, 5, 60)])
        rhol = rng.uniform(700, 1100)
        visl = loguni(rng, 4e-4, 0.2)
        sig = rng.uniform(0.01, 0.075)
        inp = [f["D"], f["EPS"], ang, vsg, rhol, f["RHOG"], visl, sig]
        rep.compare("DBTRN", inp, {"v": s.x3p_dbtrn(darr(inp))}, {"v": ref.DBTRN(*inp)}, ["v"],
                    1e-9, 1e-12)
        rho = rng.choice([rhol, f["RHOG"], 400.0])
        vel = loguni(rng, 0.01, 50)
        inp = [f["D"], f["EPS"], ang, f["P"] * rng.choice([1, 1e-3]), rho, vel, visl]
        o = darr([0.0] * 5)
        s.x3p_sphase(darr(inp), o)
        mine = ref.SPHASE(*inp)
        rep.compare("SPHASE", inp, dict(enumerate(o)), dict(enumerate(mine)), range(5), 1e-12,
                    1e-12)
        vsl = loguni(rng, 1e-3, 5)
        inp = [f["D"], f["EPS"], ang, vsl, vsg, rhol, f["RHOG"], visl]
        o = darr([0.0] * 6)
        s.x3p_homog(darr(inp), o)
        mine = ref.HOMOG(*inp)
        rep.compare("HOMOG", inp, dict(enumerate(o)), dict(enumerate(mine)), range(6), 1e-12,
                    1e-12)


STROW_OUT = ["DPDX", "DPA", "DPF", "DPG", "HW", "VWL", "SWL", "WWFW"]
DISP3_OUT = ["HW", "DPDX", "DPA", "DPF", "DPG", "WWFW"]
STRAT3_OUT = ["RHOL", "HL", "HLF", "HW", "HWF", "WWF", "WWF0", "WWFW", "DELTA", "VF", "VC", "SF",
              "SI", "FE", "DPDX", "DPF", "DPG", "DPA"]
SLUGP_OUT = ["HL", "DPDX", "DPF", "DPG", "DPA", "LU", "LS", "LF", "HLF", "HW", "HWF", "VF", "VC",
             "FSLUG", "RLS", "HLS", "DELTA", "WWF", "WWFW"]


def model_sentinels(names_d, names_i):
    v = {}
    for i, k in enumerate(names_d):
        v[k] = -5000.5 - 3.25 * i
    for i, k in enumerate(names_i):
        v[k] = -900 - i
    return v


def flows(rng, oc_lo=0.0, oc_hi=1.0, vsg_hi=30.0):
    VSL = loguni(rng, 2e-3, 4.0)
    oc = rng.uniform(oc_lo, oc_hi)
    VSG = loguni(rng, 1e-3, vsg_hi)
    return VSG, VSL * oc, VSL * (1 - oc)


def nudged(inp, idx):
    """Copies of the input list with one input moved by a few units in the
    last place."""
    out = []
    for i, f in idx:
        if inp[i]:
            c = list(inp)
            c[i] = inp[i] * f
            out.append(c)
    return out


NUDGE = (1 + 2.0 ** -50, 1 - 2.0 ** -50, 1 + 1e-12, 1 - 1e-12, 1 + 1e-10)


def distance(a, b, keys, rtol, atol):
    """Largest difference over keys in units of the tolerance (a differing
    pattern code or count weighs more than any real difference)."""
    d = 0.0
    for k in keys:
        x, y = a[k], b[k]
        if isinstance(x, str) or isinstance(y, str):
            e = 0.0 if x == y else 1e9
        elif isinstance(x, int) and isinstance(y, int):
            e = 0.0 if x == y else 1e3
        elif x != x or y != y:
            e = 0.0 if (x != x and y != y) else 1e9
        elif x == y:
            e = 0.0
        else:
            e = abs(x - y) / (atol + rtol * max(abs(x), abs(y)))
        d = max(d, e)
    return d


def judged(rep, group, inp, run_lib, run_ref, keys, nudges, rtol, atol):
    """Compares library and reference on inp. A mismatch is put down to an
    ill-conditioned case (not to either side) only when nudging an input by
    at most 1e-10 of its value moves the library or the reference by at least
    a quarter of the difference between them: the result is then not fixed
    by the inputs to the tolerance (a stop test met by rounding, a chaotic
    iteration). The share of such cases per group is limited, and every
    branch must have agreeing cases of its own."""
    lib = run_lib(inp)
    mine = run_ref(inp)
    diffs = [(k, lib[k], mine[k]) for k in keys if not close(lib[k], mine[k], rtol, atol)]
    if diffs:
        gap = 0.25 * distance(lib, mine, keys, rtol, atol)
        lib_moves = ref_moves = False
        for c in nudges:
            lib_moves = distance(lib, run_lib(c), keys, rtol, atol) >= gap
            ref_moves = distance(mine, _quiet(run_ref, c), keys, rtol, atol) >= gap
            if lib_moves or ref_moves:
                rep.sensitive[group] = rep.sensitive.get(group, 0) + 1
                rep.cases[group] = rep.cases.get(group, 0) + 1
                if rep.verbose:
                    rep.examples.append((group + " (ill-conditioned)", inp, diffs))
                return "ill-conditioned"
    rep.record(group, inp, diffs)
    return "mismatch" if diffs else "match"


def check_strow(lib, rng, rep, n):
    def run_lib(inp):
        v = model_sentinels(STROW_OUT, ["ITNO"])
        v["OWPAT"] = "SOW"
        area = darr([-1.0])
        _call(lib.shim.x3p_strow, v, STROW_OUT, ["ITNO"], "OWPAT", area, darr(inp))
        v["AREA"] = area[0]
        return v

    def run_ref(inp):
        v = model_sentinels(STROW_OUT, ["ITNO"])
        st = {"AREA": -1.0, "OWPAT": "SOW"}
        ref.STROW(st, *inp, v)
        v["AREA"] = st["AREA"]
        v["OWPAT"] = st["OWPAT"]
        return v

    for i in range(n):
        f = fluids(rng)
        ang = rng.choice([rng.uniform(-60, 60), rng.uniform(-90, 90), 0.0, 85.0, -85.0,
                          rng.uniform(-3, 3)])
        VSL = loguni(rng, 1e-3, 4.0)
        oc = rng.uniform(0.02, 0.98)
        vso, vsw = VSL * oc, VSL * (1 - oc)
        if rng.random() < 0.3:
            f["RHOO"] = f["RHOW"] - loguni(rng, 5, 300)
        inp = [f["D"], f["EPS"], ang, vso, vsw, f["RHOO"], f["RHOW"], f["VISO"], f["VISW"]]
        judged(rep, "STROW", inp, run_lib, run_ref, STROW_OUT + ["ITNO", "OWPAT", "AREA"],
               nudged(inp, [(i, f) for i in (0, 2, 3, 5) for f in NUDGE]), rep.rtol, rep.atol)


def check_disp3(lib, rng, rep, n):
    def run_lib(inp):
        v = model_sentinels(DISP3_OUT, ["IPATOW", "ITNO"])
        v["OWPAT"] = "N-A"
        area = darr([-1.0])
        _call(lib.shim.x3p_disp3, v, DISP3_OUT, ["IPATOW", "ITNO"], "OWPAT", area, darr(inp))
        v["AREA"] = area[0]
        return v

    def run_ref(inp):
        v = model_sentinels(DISP3_OUT, ["IPATOW", "ITNO"])
        st = {"AREA": -1.0, "OWPAT": "N-A"}
        ref.DISP3(st, *inp, v)
        v["AREA"] = st["AREA"]
        v["OWPAT"] = st["OWPAT"]
        return v

    for i in range(n):
        f = fluids(rng)
        ang = rng.choice([rng.uniform(-60, 60), rng.uniform(-90, 90), 0.0, 60.0, -60.0, 61.0])
        VSG, vso, vsw = flows(rng, 0.01, 0.99)
        if rng.random() < 0.3:
            VSG = 0.0
        if rng.random() < 0.2:
            oc = rng.choice([0.1, 0.9, 0.05, 0.95, 0.5])
            VSL = vso + vsw
            vso, vsw = VSL * oc, VSL * (1 - oc)
        inp = [f["D"], f["EPS"], ang, vso, vsw, VSG, f["RHOO"], f["RHOW"], f["RHOG"], f["VISO"],
               f["VISW"], f["SIGOW"]]
        judged(rep, "DISP3", inp, run_lib, run_ref,
               DISP3_OUT + ["IPATOW", "ITNO", "OWPAT", "AREA"],
               nudged(inp, [(i, f) for i in (0, 2, 3, 6) for f in NUDGE]), rep.rtol, rep.atol)


def check_strat3(lib, rng, rep, n):
    def run_lib(inp):
        v = model_sentinels(STRAT3_OUT, ["IPAT", "ITNO"])
        v["PAT"] = "N-A"
        area = ref.PI * inp[0] * inp[0] * 0.25
        _call(lib.shim.x3p_strat3, v, STRAT3_OUT, ["IPAT", "ITNO"], "PAT", area, darr(inp[:-1]),
              tail=(inp[-1],))
        return v

    def run_ref(inp):
        v = model_sentinels(STRAT3_OUT, ["IPAT", "ITNO"])
        v["PAT"] = "N-A"
        ref.STRAT3({"AREA": ref.PI * inp[0] * inp[0] * 0.25}, *inp[:-1], v, inp[-1])
        return v

    for i in range(n):
        f = fluids(rng)
        ang = rng.choice([rng.uniform(-60, 60), rng.uniform(-3, 3), 0.0, 85.0, -85.0,
                          rng.uniform(-90, 90)])
        VSG, vso, vsw = flows(rng, 0.1, 0.9, 40.0)
        VSG = max(VSG, 0.02)
        sigma = rng.uniform(0.015, 0.075)
        if rng.random() < 0.1:
            f["P"] = loguni(rng, 100.0, 5e3)
        inp = [f["D"], f["EPS"], ang, VSG, vso, vsw, f["RHOG"], f["RHOO"], f["RHOW"], f["VISG"],
               f["VISO"], f["VISW"], sigma, f["P"], rng.choice([1, 0, 2])]
        judged(rep, "STRAT3", inp, run_lib, run_ref, STRAT3_OUT + ["IPAT", "ITNO", "PAT"],
               nudged(inp, [(i, f) for i in (0, 2, 3, 4) for f in NUDGE]), rep.rtol, rep.atol)


def check_slugs(lib, rng, rep, n):
    def runner(which, fn):
        def run_lib(inp):
            v = model_sentinels(SLUGP_OUT, ["ITNO"])
            v["PAT"] = "N-A"
            area = ref.PI * inp[0] * inp[0] * 0.25
            _call(lib.shim.x3p_slug3p, v, SLUGP_OUT, ["ITNO"], "PAT", which, area,
                  darr(inp[:-1]), tail=(inp[-1],))
            return v

        def run_ref(inp):
            v = model_sentinels(SLUGP_OUT, ["ITNO"])
            v["PAT"] = "N-A"
            fn({"AREA": ref.PI * inp[0] * inp[0] * 0.25}, *inp[:-1], v, inp[-1])
            return v
        return run_lib, run_ref

    runs = [("SLUGT3",) + runner(0, ref.SLUGT3), ("SLUGD3",) + runner(1, ref.SLUGD3)]
    for i in range(n):
        f = fluids(rng)
        ang = rng.choice([rng.uniform(-60, 60), rng.uniform(-5, 5), 0.0, 60.0,
                          rng.uniform(-90, 90)])
        VSG, vso, vsw = flows(rng, 0.1, 0.9, 20.0)
        VSG = max(VSG, 0.02)
        if rng.random() < 0.2:
            vsw = vso
        inp = [f["D"], f["EPS"], ang, VSG, vso, vsw, f["RHOG"], f["RHOO"], f["RHOW"], f["VISG"],
               f["VISO"], f["VISW"], f["SIGGO"], f["SIGGW"], rng.choice([1, 0])]
        for name, run_lib, run_ref in runs:
            judged(rep, name, inp, run_lib, run_ref, SLUGP_OUT + ["ITNO", "PAT"],
                   nudged(inp, [(i, f) for i in (0, 2, 3, 4) for f in NUDGE]), rep.rtol, rep.atol)


ENTRY_KINDS = ["any", "liquid", "gas", "mixed", "mixed", "level", "level", "up", "up", "sep",
               "sep", "sep", "emulsion", "given"]


def check_entry(lib, rng, rep, n, labels):
    gl = GasLiquid(lib)
    last = {}

    def run_lib(c):
        x, IVISC, OPT, out = c
        return lib.gow(x, IVISC, OPT, dict(out))

    def run_ref(c):
        x, IVISC, OPT, out = c
        mine = dict(out)
        last["label"] = ref.gow(x, IVISC, OPT, mine, gl)
        return mine

    def nudges(c):
        x, IVISC, OPT, out = c
        res = []
        for k, f in [(k, f) for k in ("D", "ANG", "VSG", "VSO") for f in NUDGE]:
            if x[k]:
                y = dict(x)
                y[k] = x[k] * f
                res.append((y, IVISC, OPT, out))
        return res

    cases = []
    for i in range(n):
        x, IVISC, OPT, VISEM = entry_case(rng, ENTRY_KINDS[i % len(ENTRY_KINDS)])
        cases.append(("entry", (x, IVISC, OPT, sentinels(rng, VISEM))))
    for x, IVISC, OPT, VISEM in boundary_cases():
        cases.append(("entry boundary", (x, IVISC, OPT, sentinels(rng, VISEM))))
    for x, IVISC, OPT, VISEM in pinned_cases():
        cases.append(("entry pinned", (x, IVISC, OPT, sentinels(rng, VISEM))))
    for i in range(max(50, n // 40)):
        x, IVISC, OPT, VISEM = invalid_case(rng)
        cases.append(("entry invalid", (x, IVISC, OPT, sentinels(rng, VISEM))))
    for group, c in cases:
        mine = run_ref(c)
        label = last["label"]
        verdict = judged(rep, group, c, run_lib,
                         lambda cc, c=c, mine=mine: mine if cc is c else run_ref(cc),
                         ref.OUTPUTS, nudges(c) if group in ("entry", "entry pinned") else [],
                         rep.rtol, rep.atol)
        tally = labels.setdefault(label, {})
        tally[verdict] = tally.get(verdict, 0) + 1
        if label != "invalid input":
            check_invariants(rep, "invariants", c, run_lib(c))


def _quiet(fn, arg):
    """Runs fn without counting branch hits (re-runs for the nudge test)."""
    saved = dict(ref.HITS)
    try:
        return fn(arg)
    finally:
        ref.HITS.clear()
        ref.HITS.update(saved)


def _probe(fn, *args):
    """Runs a reference model up to the end of its first pass (first scan
    step) and returns what it recorded there."""
    saved = dict(ref.HITS)
    ref.PROBE = {}
    try:
        fn(*args)
    except ref.ProbeDone:
        pass
    finally:
        got = ref.PROBE
        ref.PROBE = None
        ref.HITS.clear()
        ref.HITS.update(saved)
    return got


def _bisect(g, lo, hi, steps=60):
    """A point near a sign change of g on [lo, hi] (g(lo)*g(hi) < 0), and
    the two ends of the last bracket."""
    glo = g(lo)
    for _ in range(steps):
        mid = 0.5 * (lo + hi)
        gm = g(mid)
        if gm is None:
            return None
        if (gm < 0) == (glo < 0):
            lo, glo = mid, gm
        else:
            hi = mid
    return lo, hi


def _sign_changes(g, xs):
    vals = [(x, g(x)) for x in xs]
    for (x0, g0), (x1, g1) in zip(vals, vals[1:]):
        if g0 is not None and g1 is not None and g0 * g1 < 0:
            yield x0, x1


def check_first_pass_stops(lib, rng, rep, n):
    """Slug cases placed (by bisection on the water flow) where the first
    pass already meets a stop test, and layer cases whose residual changes
    sign between the start and the first scan point."""
    def slug_runs(which, fn):
        def run_lib(inp):
            v = model_sentinels(SLUGP_OUT, ["ITNO"])
            v["PAT"] = "N-A"
            _call(lib.shim.x3p_slug3p, v, SLUGP_OUT, ["ITNO"], "PAT", which,
                  ref.PI * inp[0] * inp[0] * 0.25, darr(inp[:-1]), tail=(inp[-1],))
            return v

        def run_ref(inp):
            v = model_sentinels(SLUGP_OUT, ["ITNO"])
            v["PAT"] = "N-A"
            fn({"AREA": ref.PI * inp[0] * inp[0] * 0.25}, *inp[:-1], v, inp[-1])
            return v
        return run_lib, run_ref

    found = 0
    for i in range(n):
        f = fluids(rng)
        ang = rng.choice([rng.uniform(-60, 60), 0.0, rng.uniform(-5, 5)])
        VSG, vso, vsw = flows(rng, 0.1, 0.9, 20.0)
        VSG = max(VSG, 0.02)
        base = [f["D"], f["EPS"], ang, VSG, vso, vsw, f["RHOG"], f["RHOO"], f["RHOW"], f["VISG"],
                f["VISO"], f["VISW"], f["SIGGO"], f["SIGGW"], rng.choice([1, 0])]
        for which, name, fn in ((0, "SLUGT3", ref.SLUGT3), (1, "SLUGD3", ref.SLUGD3)):
            key = rng.choice(["efo", "efw", "lf"])

            def g(fac):
                inp = list(base)
                inp[5] = vsw * fac
                p = _probe(fn, {"AREA": ref.PI * inp[0] * inp[0] * 0.25}, *inp[:-1],
                           model_sentinels(SLUGP_OUT, ["ITNO"]), inp[-1])
                val = p.get(key)
                return val if val is not None and math.isfinite(val) else None

            for lo, hi in _sign_changes(g, [0.25 * 1.3 ** k for k in range(12)]):
                br = _bisect(g, lo, hi)
                if br is None:
                    continue
                for fac in br:
                    val = g(fac)
                    if val is not None and abs(val) < 0.0005:
                        inp = list(base)
                        inp[5] = vsw * fac
                        run_lib, run_ref = slug_runs(which, fn)
                        judged(rep, name + " first pass", inp, run_lib, run_ref,
                               SLUGP_OUT + ["ITNO", "PAT"], [], rep.rtol, rep.atol)
                        found += 1
                        break
                break
    # Layer model: a root of the residual between 2 VMP and the first scan
    # point, placed by bisection on the inclination (midway, so that neither
    # residual is at the rounding level).
    def run_lib(inp):
        v = model_sentinels(STROW_OUT, ["ITNO"])
        v["OWPAT"] = "SOW"
        area = darr([-1.0])
        _call(lib.shim.x3p_strow, v, STROW_OUT, ["ITNO"], "OWPAT", area, darr(inp))
        return v

    def run_ref(inp):
        v = model_sentinels(STROW_OUT, ["ITNO"])
        st = {"AREA": -1.0, "OWPAT": "SOW"}
        ref.STROW(st, *inp, v)
        v["OWPAT"] = st["OWPAT"]
        return v

    for i in range(n):
        f = fluids(rng)
        VSL = loguni(rng, 1e-3, 4.0)
        oc = rng.uniform(0.05, 0.95)
        base = [f["D"], f["EPS"], 0.0, VSL * oc, VSL * (1 - oc), f["RHOO"], f["RHOW"], f["VISO"],
                f["VISW"]]

        def g(ang):
            inp = list(base)
            inp[2] = ang
            p = _probe(ref.STROW, {"AREA": 0.0, "OWPAT": "SOW"}, *inp, {})
            return 0.5 * (p["r0"] + p["r1"]) if p else None

        for lo, hi in _sign_changes(g, [-80 + 10 * k for k in range(17)]):
            br = _bisect(g, lo, hi)
            if br is None:
                continue
            for ang in br:
                inp = list(base)
                inp[2] = ang
                p = _probe(ref.STROW, {"AREA": 0.0, "OWPAT": "SOW"}, *inp, {})
                # the root between the start and the first scan point, with
                # both residuals well away from zero
                if p and p["r0"] * p["r1"] < 0 and min(abs(p["r0"]), abs(p["r1"])) > 1e-9:
                    judged(rep, "STROW first step", inp, run_lib, run_ref,
                           STROW_OUT + ["ITNO", "OWPAT"], [], rep.rtol, rep.atol)
                    found += 1
                    break
            break
    return found


def check_disp3_thresholds(lib, rng, rep, n):
    """Dispersion cases placed next to the thresholds of the dispersion
    tests (water flux against the critical flux to keep oil drops, oil flux
    against the one to keep water drops), on both sides, by bisection on the
    water flow: a critical flux computed differently flips the pattern."""
    def run_lib(inp):
        v = model_sentinels(DISP3_OUT, ["IPATOW", "ITNO"])
        v["OWPAT"] = "N-A"
        area = darr([-1.0])
        _call(lib.shim.x3p_disp3, v, DISP3_OUT, ["IPATOW", "ITNO"], "OWPAT", area, darr(inp))
        return v

    def run_ref(inp):
        v = model_sentinels(DISP3_OUT, ["IPATOW", "ITNO"])
        st = {"AREA": -1.0, "OWPAT": "N-A"}
        ref.DISP3(st, *inp, v)
        v["OWPAT"] = st["OWPAT"]
        return v

    found = 0
    for i in range(n):
        f = fluids(rng)
        ang = rng.choice([rng.uniform(-60, 60), 0.0])
        VSL = loguni(rng, 0.01, 4.0)
        VSG = rng.choice([0.0, loguni(rng, 0.01, 2.0)])
        vso = 0.5 * VSL
        base = [f["D"], f["EPS"], ang, vso, 0.5 * VSL, VSG, f["RHOO"], f["RHOW"], f["RHOG"],
                f["VISO"], f["VISW"], f["SIGOW"]]
        key = rng.choice(["m1", "m2"])

        def g(fac):
            inp = list(base)
            inp[4] = 0.5 * VSL * fac
            oc = inp[3] / (inp[3] + inp[4])
            if not 0.1 <= oc <= 0.9:
                return None
            p = _probe(ref.DISP3, {"AREA": 0.0, "OWPAT": "N-A"}, *inp, {})
            return p.get(key)

        for lo, hi in _sign_changes(g, [1.0 / 9 * 1.5 ** k for k in range(12)]):
            br = _bisect(g, lo, hi, steps=24)
            if br is None:
                continue
            for fac in br:
                inp = list(base)
                inp[4] = 0.5 * VSL * fac
                judged(rep, "DISP3 thresholds", inp, run_lib, run_ref,
                       DISP3_OUT + ["IPATOW", "ITNO", "OWPAT"],
                       nudged(inp, [(i, f) for i in (0, 3, 4) for f in NUDGE]), rep.rtol,
                       rep.atol)
                found += 1
            break
    return found


BASE_FLUID = dict(D=0.1, EPS=1e-4, RHOG=10.0, RHOO=850.0, RHOW=1000.0, VISG=1.5e-5, VISO=5e-3,
                  VISW=1e-3, SIGGO=0.025, SIGGW=0.07, SIGOW=0.03, P=2e6)


def boundary_cases():
    """The decision boundaries of the entry, with flows whose oil cut and
    liquid fraction are exact in binary arithmetic. These are compared
    strictly: a tie must be decided the same way on both sides."""
    cases = []

    def add(IVISC=0, OPT=1.0, VISEM=2e-2, **kw):
        x = dict(BASE_FLUID)
        x.update(kw)
        cases.append((x, IVISC, OPT, VISEM))

    for ang in (0.0, 30.0, 75.0):
        add(ANG=ang, VSG=0.0, VSO=0.01, VSW=0.99)      # oil cut 0.01: layers or dispersion
        add(ANG=ang, VSG=0.0, VSO=0.99, VSW=0.01)      # oil cut 0.99
        add(ANG=ang, VSG=0.0, VSO=0.005, VSW=0.995)    # single-phase water
        add(ANG=ang, VSG=0.0, VSO=0.995, VSW=0.005)    # single-phase oil
        add(ANG=ang, VSG=2.0, VSO=0.0, VSW=0.0)        # single-phase gas
        add(ANG=ang, VSG=1.0, VSO=0.1, VSW=0.9)        # oil cut 0.1: mixed liquid
        add(ANG=ang, VSG=1.0, VSO=0.9, VSW=0.1)        # oil cut 0.9: mixed liquid
        add(ANG=ang, VSG=1.0, VSO=0.05, VSW=0.95)      # water-dominated
        add(ANG=ang, VSG=1.0, VSO=0.95, VSW=0.05)      # oil-dominated
    # Gas fraction at the single-phase limits 0.01 and 0.999999.
    for ang in (0.0, 30.0):
        for IVISC in (0, -1):
            add(IVISC=IVISC, ANG=ang, VSG=0.01, VSO=0.5, VSW=0.49)
            add(IVISC=IVISC, ANG=ang, VSG=0.0099, VSO=0.5, VSW=0.4901)
            add(IVISC=IVISC, ANG=ang, VSG=0.999999, VSO=0.0000005, VSW=0.0000005)
            add(IVISC=IVISC, ANG=ang, VSG=0.9999995, VSO=0.00000025, VSW=0.00000025)
    for vso in (0.18, 1.8, 3.6):
        add(ANG=0.0, VSG=6.4 * vso / 1.8, VSO=vso, VSW=vso)   # VSL/VM = 0.36 exactly
        add(ANG=0.0, VSG=6.3 * vso / 1.8, VSO=vso, VSW=vso)   # just above 0.36
    for ang in (60.0, 59.9, 60.1, 0.0, -60.0, -60.1, 85.0, -85.0, 90.0, -90.0):
        for vsg in (0.3, 1.0, 3.0, 12.0):
            add(ANG=ang, D=0.3, VSG=vsg, VSO=0.25, VSW=0.25)
            add(ANG=ang, D=0.05, VSG=vsg, VSO=0.1, VSW=0.3)
    # Inversion tie: equal viscosities give an inversion oil cut of 0.5.
    for vsg in (0.0, 0.5, 3.0):
        for ang in (0.0, 20.0, 70.0):
            add(ANG=ang, VISO=1e-3, VISW=1e-3, VSG=vsg, VSO=0.25, VSW=0.25)
    # Inversion tie with unequal viscosities: (VISO/VISW)^0.4 = 3 gives an
    # inversion oil cut of 0.75, met exactly by the oil cut 0.75/1.0; the
    # liquid viscosity returned in VISEM shows the dispersion type taken.
    for vsg in (0.0, 0.5, 3.0):
        for ang in (0.0, 20.0, -20.0, 70.0):
            add(ANG=ang, VISO=0.015588457268119896, VISW=1e-3, VSG=vsg, VSO=0.75, VSW=0.25)
    # Water-in-oil dispersion in steep and level pipes.
    for ang in (0.0, 70.0, -70.0):
        add(ANG=ang, VISO=5e-4, VSG=0.5, VSO=0.6, VSW=0.4)
        add(ANG=ang, VISO=5e-4, VSG=0.0, VSO=0.6, VSW=0.4)
    # Emulsion and given-viscosity modes on every kind of branch.
    for IVISC in (-1, -2):
        for ang, vsg, vso, vsw in ((0.0, 0.0, 0.3, 0.2), (0.0, 3.0, 0.0, 0.0),
                                   (10.0, 1.0, 0.3, 0.2), (-10.0, 5.0, 0.03, 0.02),
                                   (80.0, 1.0, 0.3, 0.2), (0.0, 1.0, 0.02, 0.48),
                                   (0.0, 1.0, 0.48, 0.02), (0.0, 0.0, 0.002, 0.498)):
            add(IVISC=IVISC, ANG=ang, VSG=vsg, VSO=vso, VSW=vsw)
    # The option argument: truncation, NaN and values beyond 32 bits.
    for opt in (1.0, 1.9999, 0.9999, -1.0, 2.0, float("nan"), 1e20, -1e20, float("inf")):
        add(OPT=opt, ANG=0.0, VSG=3.0, VSO=0.02, VSW=0.03, D=0.05)
        add(OPT=opt, ANG=20.0, VSG=8.0, VSO=0.02, VSW=0.03, D=0.05)
    # Low pressure: gas acceleration held at its limit.
    for ang in (0.0, -20.0, 40.0):
        add(ANG=ang, P=3e3, RHOG=0.05, VSG=20.0, VSO=0.01, VSW=0.02)
        add(ANG=ang, P=3e3, RHOG=0.05, VSG=20.0, VSO=0.0, VSW=0.0)
    return cases


def pinned_cases():
    """Cases found by a wider search to reach the rarer branches."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "threephase_cases.json")
    with open(path) as fh:
        return [(c["x"], c["IVISC"], c["OPT"], 1e-2) for c in json.load(fh)]


def check_invariants(rep, group, c, got):
    """Physical checks on the library's own result of a valid call."""
    x, IVISC, OPT, out = c
    diffs = []
    s = got["DPF"] + got["DPG"] + got["DPA"]
    if not close(got["DPDX"], s, 1e-9, 1e-9):
        diffs.append(("DPDX-sum", got["DPDX"], s))
    if got["IPATOW"] == 0 or got["IPAT"] not in range(1, 8):
        diffs.append(("IPAT/IPATOW", got["IPAT"], got["IPATOW"]))
    if not 0 <= got["LAMO"] <= 1:
        diffs.append(("LAMO", got["LAMO"], None))
    VSL = x["VSO"] + x["VSW"]
    oc = x["VSO"] / VSL if VSL > 0 else 0.0
    if (IVISC != -1 and 0.1 <= oc <= 0.9 and 0 < x["ANG"] <= 60 and got["IPAT"] == 3):
        diffs.append(("bubble in mixed upward flow", got["IPAT"], None))
    if IVISC in (-1, -2) and got["VISEM"] != out["VISEM"]:
        diffs.append(("VISEM", got["VISEM"], out["VISEM"]))
    rep.record(group, x, diffs)


# Branches of the reference every run must reach.
REQUIRED = [
    "entry invalid input", "entry emulsion liquid only", "entry emulsion gas only",
    "entry liquid only, water", "entry liquid only, oil", "entry liquid only, DISP3",
    "entry gas only", "entry water-dominated", "entry oil-dominated",
    "entry mixed, dispersed bubble", "entry mixed, steep pipe",
    "STROW secant", "STROW secant converged", "DISP3 steep O/W", "DISP3 steep W/O",
    "DISP3 tests O/W", "DISP3 tests W/O", "DISP3 tests SOW", "DISP3 dense converged",
    "DISP3 dilute converged", "STRAT3 STR", "STRAT3 ANN", "STRAT3 converged",
    "SLUGT3 converged", "SLUGT3 D-B exit", "SLUGD3 converged", "SLUGD3 D-B exit",
    "SLUGT3 converged first pass", "SLUGD3 converged first pass", "SLUGT3 D-B exit first pass",
    "SLUGD3 D-B exit first pass", "STROW sign change at first scan step", "STROW no sign change",
    "STROW holdup held below 1", "STROW negative secant point", "STRAT3 expansion factor capped",
    "DISP3 dilute criterion above the dense one (oil drops)",
    "DISP3 dilute criterion above the dense one (water drops)",
    "STRAT3 layer reflected", "STRAT3 pass limit", "SLUGT3 pass limit", "SLUGD3 pass limit",
    "entry liquid only, water", "entry liquid only, oil",
    "entry level/down, intermittent, SLUGD3 without slug unit",
]
REQUIRED_PREFIX = [
    "entry emulsion gas-liquid", "entry up, annular", "entry up, path A", "entry up, path B",
    "entry level/down, intermittent", "entry level/down, stratified",
    "entry up, annular (film ANN), STRAT3 ANN", "entry up, annular (film STR), STRAT3 STR",
    "entry up, annular (film ANN): film stays dispersed",
    "entry up, annular (film ANN): mixed by gas turbulence",
    "entry up, path A, SLUG3 D-B", "entry up, path A, SLUGD3 SFS", "entry up, path A, SLUGD3 D-B",
    "entry up, path A, SLUGT3, SOW", "entry up, path A, SLUGT3, slug model D-B",
    "entry up, path A: film stays dispersed", "entry up, path A: mixed by gas turbulence",
    "entry up, path B, SLUG3 D-B", "entry up, path B, SLUGD3, SOW",
    "entry up, path B, SLUGD3, slug model D-B", "entry up, path B, SLUGT3, SOW",
    "entry up, path B, SLUGT3, slug model D-B", "entry up, path B: film stays dispersed",
    "entry up, path B: mixed by gas turbulence",
    "entry level/down, intermittent, SLUG3 D-B", "entry level/down, intermittent, SLUGD3, SOW",
    "entry level/down, intermittent, SLUGD3, slug model D-B",
    "entry level/down, intermittent, SLUGT3, SOW",
    "entry level/down, intermittent, SLUGT3, slug model D-B",
    "entry level/down, intermittent: film stays dispersed",
    "entry level/down, intermittent: mixed by gas turbulence",
    "entry level/down, stratified (film ANN), thin annular film",
    "entry level/down, stratified (film ANN): film stays dispersed",
    "entry level/down, stratified (film ANN): mixed by gas turbulence",
    "entry level/down, stratified (film ANN), STRAT3 STR",
    "entry level/down, stratified (film STR), STRAT3 ANN",
    "entry level/down, stratified (film STR), STRAT3 STR",
    "entry level/down, stratified (film STR): film stays dispersed",
    "entry level/down, stratified (film STR): mixed by gas turbulence",
    "entry emulsion liquid only", "entry emulsion gas only", "entry emulsion gas-liquid type 5",
    "entry emulsion gas-liquid type 6", "entry mixed, steep pipe",
]


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--lib", required=True)
    ap.add_argument("--shim", required=True)
    ap.add_argument("--seed", type=int, default=20240611)
    ap.add_argument("--cases", type=int, default=2000, help="random entry cases")
    ap.add_argument("--model-cases", type=int, default=500, help="random cases per model")
    ap.add_argument("--rtol", type=float, default=1e-6, help="relative tolerance of the models")
    ap.add_argument("--atol", type=float, default=1e-9, help="absolute tolerance of the models")
    ap.add_argument("--verbose", action="store_true")
    args = ap.parse_args()
    t0 = time.time()
    lib = Library(args.lib, args.shim)
    rep = Report(args.verbose)
    rep.rtol, rep.atol = args.rtol, args.atol
    rng = random.Random(args.seed)
    labels = {}
    check_shared(lib, rng, rep, args.model_cases)
    check_strow(lib, rng, rep, args.model_cases)
    check_disp3(lib, rng, rep, args.model_cases)
    check_strat3(lib, rng, rep, args.model_cases)
    check_slugs(lib, rng, rep, args.model_cases)
    check_first_pass_stops(lib, rng, rep, max(20, args.model_cases // 10))
    check_disp3_thresholds(lib, rng, rep, max(40, args.model_cases // 4))
    check_entry(lib, rng, rep, args.cases, labels)
    ok = True
    print("cases compared (mismatches; ill-conditioned cases set aside):")
    for g in rep.cases:
        print("  %-16s %6d  (%d; %d)" % (g, rep.cases[g], rep.fail.get(g, 0),
                                         rep.sensitive.get(g, 0)))
        if rep.fail.get(g):
            ok = False
        if rep.sensitive.get(g, 0) > 0.25 * rep.cases[g]:
            print("    too many ill-conditioned cases in %s" % g)
            ok = False
    print("entry branches reached (cases: agreeing, ill-conditioned, mismatched):")
    for lab in sorted(labels):
        t = labels[lab]
        print("  %6d %4d %4d  %s" % (t.get("match", 0), t.get("ill-conditioned", 0),
                                     t.get("mismatch", 0), lab))
    print("reference branches reached:")
    for lab in sorted(ref.HITS):
        if not lab.startswith("entry "):
            print("  %6d  %s" % (ref.HITS[lab], lab))
    agreed = [lab for lab, t in labels.items() if t.get("match")]
    for r in [r[len("entry "):] for r in REQUIRED if r.startswith("entry ")] + \
            [p[len("entry "):] for p in REQUIRED_PREFIX]:
        if not any(lab.startswith(r) for lab in agreed):
            print("    no agreeing case on the branch: " + r)
            ok = False
    missing = [r for r in REQUIRED if r not in ref.HITS]
    missing += [p for p in REQUIRED_PREFIX if not any(h.startswith(p) for h in ref.HITS)]
    if missing:
        ok = False
        print("branches NOT reached:")
        for m in missing:
            print("  " + m)
    for g, case, diffs in rep.examples:
        print("MISMATCH %s %r" % (g, case))
        for k, a, b in diffs:
            print("    %-8s lib=%r ref=%r" % (k, a, b))
    print("%.1f s" % (time.time() - t0))
    print("OK" if ok else "FAILED")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
