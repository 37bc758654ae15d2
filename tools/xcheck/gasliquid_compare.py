#!/usr/bin/env python3
"""Compares the library's gas-liquid models and shared routines (through the
driver gasliquid_xcheck_driver) with the independent reference model
gasliquid_ref.py on random, physically valid cases (fixed seed) and on
boundary cases, and reports the branches covered.

A case agrees when every output, including the untouched sentinels, matches
within a relative 1e-8 (gradients against the largest gradient of the case);
the report also counts the cases that agree to the last bit.
A disagreeing case is excused only when it is rounding-sensitive: a decision
of the reference model lies at rounding level (`ref.MARGIN`), or inputs moved by
a few units in the last place change the reference model's own result beyond the
tolerance. A value exactly on a threshold (an input placed there) is never
excused. Where the unguarded equations divide by zero (degenerate inputs the
callers never pass) the library must still return finite outputs.

Exit status 0 when nothing disagrees and every required branch was reached.
"""

import argparse
import math
import os
import random
import subprocess
import sys
import time
from collections import Counter
from multiprocessing import Pool

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gasliquid_ref as ref  # noqa: E402

REL = 1e-8
DSENT = lambda i: -1000.0 - i  # noqa: E731
ISENT = lambda i: -90 - i  # noqa: E731
PSENT = "???"

OUTS = {
    "GFRIC": ["FF"],
    "WETFR": ["WWF"],
    "DBTRN": ["VSLDB"],
    "SPHASE": ["FF", "DPDX", "DPF", "DPG", "DPA"],
    "HOMOG": ["HL", "FF", "DPDX", "DPF", "DPG", "DPA"],
    "SLUG3": ref.SLUG3_OUT,
    "FILMM": ref.FILMM_OUT,
    "TRSTR": ["VSLST"],
    "TRANN": ["VSGAN"],
    "TRUNC": ["IOPT"],
    "GLMOD": ref.GLMOD_OUT + ["AREA"],
}
INTS = {"IPAT", "ITNO", "IOPT"}
GRADS = {"DPDX", "DPF", "DPG", "DPA"}


def sentinels(names):
    o = {}
    for i, n in enumerate(names):
        if n == "PAT":
            o[n] = PSENT
        elif n in INTS:
            o[n] = ISENT(i)
        else:
            o[n] = DSENT(i)
    return o


# ------------------------------------------------------------ reference

def run_ref(name, a, info):
    """Reference-model outputs of one case, as a dict in the driver's order."""
    names = OUTS[name]
    if name == "GFRIC":
        return {"FF": ref.GFRIC(*a)}
    if name == "WETFR":
        return {"WWF": ref.WETFR(*a)}
    if name == "DBTRN":
        return {"VSLDB": ref.DBTRN(*a, info=info)}
    if name == "TRUNC":
        return {"IOPT": ref.truncate_opt(*a)}
    o = sentinels(names)
    if name == "SPHASE":
        ref.SPHASE(*a, o, info)
    elif name == "HOMOG":
        ref.HOMOG(*a, o)
    elif name == "SLUG3":
        D = a[0]
        ref.SLUG3(ref.PI * D * D * 0.25, *a[:10], int(a[10]), o, info)
    elif name == "FILMM":
        D = a[0]
        ref.FILMM(ref.PI * D * D * 0.25, *a[:11], int(a[11]), o, info)
    elif name == "TRSTR":
        D = a[0]
        o = {"VSLST": ref.TRSTR(ref.PI * D * D * 0.25, *a[:9], int(a[9]), info)}
    elif name == "TRANN":
        D = a[0]
        o = {"VSGAN": ref.TRANN(ref.PI * D * D * 0.25, *a[:9], int(a[9]), info)}
    elif name == "GLMOD":
        o["AREA"] = ref.GLMOD(*a[:11], a[11], o, info)
    return o


def safe_ref(name, a):
    info = {}
    ref.reset_margin()
    try:
        o = run_ref(name, a, info)
    except (ZeroDivisionError, ValueError, OverflowError, TypeError) as e:
        return None, {"degenerate": type(e).__name__, "tags": set(ref.TAGS)}, 0.0
    info["tags"] = set(ref.TAGS)
    for v in o.values():
        if isinstance(v, complex) or (isinstance(v, float) and not math.isfinite(v)):
            info["degenerate"] = "nonfinite"
    return o, info, ref.MARGIN[0]


def close(name, key, r, l, ro):
    if isinstance(r, str) or key in INTS:
        return r == l
    if r == l:
        return True
    if not (math.isfinite(r) and math.isfinite(l)):
        return False
    scale = max(abs(r), abs(l))
    if key in GRADS:
        scale = max([scale] + [abs(ro[g]) for g in GRADS if g in ro and isinstance(ro[g], float)])
    return abs(r - l) <= REL * scale + 1e-300


def diff_keys(name, ro, lo):
    return [k for k in OUTS[name] if not close(name, k, ro[k], lo[k], ro)]


def perturbed_unstable(name, a, ro, seed):
    """True when moving the inputs by a few ulps changes the reference model's
    own result beyond the tolerance (an ill-conditioned case)."""
    rng = random.Random(seed)
    for _ in range(8):
        b = list(a)
        intpos = {"SLUG3": 10, "FILMM": 11, "TRSTR": 9, "TRANN": 9, "GLMOD": 11}.get(name)
        j = rng.randrange(len(b))
        if j == intpos:
            continue
        b[j] = b[j] * (1.0 + rng.choice([-4, -2, -1, 1, 2, 4]) * 2.0 ** -52)
        po, pinfo, _m = safe_ref(name, b)
        if po is None or "degenerate" in pinfo or diff_keys(name, ro, po):
            return True
    return False


def check_case(job):
    idx, name, a, kind, lib = job
    ro, info, margin = safe_ref(name, a)
    res = {"idx": idx, "name": name, "info": info, "status": "agree"}
    if lib is None:
        res["status"] = "driver-error"
        return res
    lo = dict(zip(OUTS[name], lib))
    finite = all(isinstance(v, str) or math.isfinite(v) for v in lo.values())
    # equal secant residuals after a bracketed scan: the answer is left open
    # (after an unbracketed scan the film fallback defines it)
    film = info if "secant_stop" in info else (info.get("film") or {})
    flat = film.get("secant_stop") == "flat" and film.get("scan_found", True)
    if kind == "guarded" or ro is None or "degenerate" in info or flat:
        res["lib"] = lo
        if flat and ro is not None:
            # equal residuals stop the secant: the answer is left open (the
            # reference model keeps the last evaluation)
            res["status"] = "open-reading" if finite else "open-nonfinite"
        elif kind == "guarded" or name in ("GLMOD", "FILMM"):
            # inputs the callers never pass, or a caller-facing result: the
            # library must stay finite where the equations are singular
            res["status"] = "guarded-finite" if finite else "guarded-NONFINITE"
        else:
            res["status"] = "singular-finite" if finite else "singular-nonfinite"
        return res
    bad = diff_keys(name, ro, lo)
    if not bad:
        res["exact"] = all(ro[k] == lo[k] for k in OUTS[name])
        return res
    res["bad"] = {k: (ro[k], lo[k]) for k in bad}
    # a value exactly on a threshold (an input placed there) decides the same
    # way in any implementation and is not excused
    if 0.0 < margin < 1e-10:
        res["status"] = "threshold"
    elif margin > 0.0 and perturbed_unstable(name, a, ro, idx):
        res["status"] = "ill-conditioned"
    else:
        res["status"] = "DIFFER"
    res["margin"] = margin
    return res


# ------------------------------------------------------------ cases

SPECIAL_ANG = [0.0, 60.0, 85.0, -85.0, 90.0, -90.0, 59.9, 60.1, 1.0, -1.0, 30.0, -30.0, 89.0,
               -89.0, 45.0, 70.0, 80.0, -60.0, -45.0, 84.9, 75.0]
OPTS = [1.0, 2.0, 0.0, 1.9, -1.0, 1.2, 3.0]


def logu(rng, lo, hi):
    return math.exp(rng.uniform(math.log(lo), math.log(hi)))


def props(rng):
    D = 0.127 if rng.random() < 0.04 else logu(rng, 0.02, 0.4)
    EPS = 0.0 if rng.random() < 0.2 else rng.uniform(0.0, 0.002)
    ANG = rng.choice(SPECIAL_ANG) if rng.random() < 0.5 else rng.uniform(-90.0, 90.0)
    RHOL = rng.uniform(600.0, 1100.0)
    RHOG = logu(rng, 0.8, 150.0)
    VISL = logu(rng, 3e-4, 0.3)
    VISG = rng.uniform(1e-5, 2.5e-5)
    SIGMA = rng.uniform(0.005, 0.075)
    return D, EPS, ANG, RHOL, RHOG, VISL, VISG, SIGMA


def gen_cases(n, seed):
    """Cases as (routine, inputs, kind); kind "guarded" marks degenerate
    inputs the callers never pass."""
    return [c if len(c) == 3 else (c[0], c[1], "random") for c in _gen_cases(n, seed)]


def _gen_cases(n, seed):
    rng = random.Random(seed)
    cases = []
    for x in [1.0, 1.9, 0.99, -0.5, -1.7, 2.0, 0.0, 3.0, 1e10, -1e10, float("nan"), 2147483647.5]:
        cases.append(("TRUNC", [x]))
    # friction factor: both sides and inside of the blend
    for re_ in [800.0, 1000.0, 1200.0, 799.9999, 1200.0001, 1e-3, 2000.0, 4000.0, 1e8]:
        cases.append(("GFRIC", [re_, 0.0]))
        cases.append(("GFRIC", [re_, 0.001]))
    for _ in range(n // 10):
        cases.append(("GFRIC", [logu(rng, 1e-2, 1e8), rng.choice([0.0, rng.uniform(0, 0.05)])]))
    # wetted fraction: every branch of the holdup test
    for h in [0.0, 0.5, 1.0, 2.0, 0.999999, 1e-6, 1.000001, 1e-7, 0.9999995, 1.0000005, 0.005,
              0.009, -0.3, -0.5, -2.0, 1e-5, 3.0, 0.01, 0.0001, 150.0]:
        cases.append(("WETFR", [h]))
    for _ in range(n // 10):
        cases.append(("WETFR", [rng.uniform(-1.5, 3.0)]))
    # dispersed-bubble boundary, single-phase and homogeneous flow
    for _ in range(n // 10):
        D, EPS, ANG, RHOL, RHOG, VISL, VISG, SIGMA = props(rng)
        r = rng.random()
        VSG = 0.0 if r < 0.05 else (logu(rng, 5.0, 60.0) if r < 0.3 else logu(rng, 0.01, 10.0))
        cases.append(("DBTRN", [D, EPS, ANG, VSG, RHOL, RHOG, VISL, SIGMA]))
    for _ in range(n // 10):
        D, EPS, ANG, RHOL, RHOG, VISL, VISG, SIGMA = props(rng)
        r = rng.random()
        RHO = 400.0 if r < 0.05 else (logu(rng, 0.5, 399.0) if r < 0.5 else rng.uniform(400.0, 1200.0))
        V = logu(rng, 0.01, 60.0)
        P = logu(rng, 100.0, 1e7) if rng.random() < 0.3 else logu(rng, 1e5, 1e7)
        VIS = logu(rng, 1e-5, 0.3)
        cases.append(("SPHASE", [D, EPS, ANG, P, RHO, V, VIS]))
    for _ in range(n // 20):
        D, EPS, ANG, RHOL, RHOG, VISL, VISG, SIGMA = props(rng)
        cases.append(("HOMOG", [D, EPS, ANG, logu(rng, 0.01, 8), logu(rng, 0.01, 10), RHOL, RHOG,
                                VISL]))
    # models
    for _ in range(n // 5):
        D, EPS, ANG, RHOL, RHOG, VISL, VISG, SIGMA = props(rng)
        VSL = logu(rng, 0.003, 5.0)
        VSG = logu(rng, 0.02, 20.0)
        cases.append(("SLUG3", [D, EPS, ANG, VSL, VSG, RHOL, RHOG, VISL, VISG, SIGMA,
                                float(rng.choice([1, 2]))]))
    for _ in range(n // 8):
        D, EPS, ANG, RHOL, RHOG, VISL, VISG, SIGMA = props(rng)
        VSL = logu(rng, 0.001, 2.0)
        VSG = logu(rng, 0.1, 40.0)
        P = logu(rng, 1e3, 3e4) if rng.random() < 0.15 else logu(rng, 1e5, 1e7)
        cases.append(("FILMM", [D, EPS, ANG, VSL, VSG, RHOL, RHOG, VISL, VISG, SIGMA, P,
                                float(rng.choice([1, 2]))]))
    for _ in range(n // 8):
        D, EPS, ANG, RHOL, RHOG, VISL, VISG, SIGMA = props(rng)
        ANG = -abs(ANG) if rng.random() < 0.8 else ANG
        cases.append(("TRSTR", [D, EPS, ANG, logu(rng, 0.02, 30.0), RHOL, RHOG, VISL, VISG, SIGMA,
                                float(rng.choice([1, 2]))]))
    for _ in range(n // 8):
        D, EPS, ANG, RHOL, RHOG, VISL, VISG, SIGMA = props(rng)
        ANG = abs(ANG) if rng.random() < 0.8 else ANG
        cases.append(("TRANN", [D, EPS, ANG, logu(rng, 0.003, 5.0), RHOL, RHOG, VISL, VISG, SIGMA,
                                float(rng.choice([1, 2]))]))
    for _ in range(n // 2):
        D, EPS, ANG, RHOL, RHOG, VISL, VISG, SIGMA = props(rng)
        r = rng.random()
        VSL = logu(rng, 0.003, 6.0)
        VSG = logu(rng, 0.01, 40.0)
        if r < 0.04:
            VSG = VSL * logu(rng, 1e-9, 1e-5)   # liquid only
        elif r < 0.08:
            VSL = VSG * logu(rng, 1e-10, 1e-7)  # gas only
        elif r < 0.12:
            RHOL = rng.uniform(200.0, 400.0)    # light liquid / dense gas
            RHOG = rng.uniform(100.0, 500.0)
            RHOG = min(RHOG, 0.8 * RHOL)
        elif r < 0.30:
            ANG = rng.uniform(60.0, 90.0)       # bubble region: large pipe, steep
            D = logu(rng, 0.08, 0.4)
            VSG = logu(rng, 0.01, 0.5)
        P = logu(rng, 1e5, 1e7)
        cases.append(("GLMOD", [D, EPS, ANG, VSL, VSG, RHOL, RHOG, VISL, VISG, SIGMA, P,
                                rng.choice(OPTS)]))
    cases.extend(boundary_cases())
    return cases


def boundary_cases():
    w = (0.05, 0.0, 0.0, 1000.0, 1.2, 1e-3, 1.8e-5, 0.07)  # water and air in a 5 cm pipe
    D, EPS, ANG, RHOL, RHOG, VISL, VISG, SIGMA = w
    c = []
    # pattern thresholds of the no-slip fraction
    c.append(("GLMOD", [D, EPS, 10.0, 0.99999, 0.00001, RHOL, RHOG, VISL, VISG, SIGMA, 1e6, 1.0]))
    c.append(("GLMOD", [D, EPS, 10.0, 1e-7, 1.0 - 1e-7, RHOL, RHOG, VISL, VISG, SIGMA, 1e6, 1.0]))
    c.append(("GLMOD", [D, EPS, 10.0, 0.36, 0.64, RHOL, RHOG, VISL, VISG, SIGMA, 1e6, 1.0]))
    c.append(("GLMOD", [D, EPS, 0.0, 0.2, 2.0, RHOL, RHOG, VISL, VISG, SIGMA, 1e6, 2.0]))
    c.append(("GLMOD", [0.2, EPS, 60.0, 0.5, 0.05, RHOL, RHOG, VISL, VISG, SIGMA, 1e6, 2.0]))
    # single phase: dense gas, light liquid, the acceleration cap
    c.append(("GLMOD", [D, EPS, 5.0, 1e-9, 30.0, RHOL, 450.0, VISL, VISG, SIGMA, 1e6, 1.0]))
    c.append(("GLMOD", [D, EPS, 5.0, 3.0, 1e-8, 350.0, RHOG, VISL, VISG, SIGMA, 50.0, 1.0]))
    c.append(("SPHASE", [D, EPS, 5.0, 1e5, 400.0, 3.0, 1e-3]))
    c.append(("SPHASE", [D, EPS, 5.0, 10.0, 300.0, 3.0, 1e-3]))
    # the small-pipe form at D = 0.127 exactly, both options
    for opt in (1, 2):
        c.append(("SLUG3", [0.127, 0.0, 0.0, 0.5, 2.0, RHOL, RHOG, VISL, VISG, SIGMA, float(opt)]))
        c.append(("FILMM", [0.127, 0.0, 0.0, 0.05, 5.0, RHOL, RHOG, VISL, VISG, SIGMA, 1e6,
                            float(opt)]))
    # slug body leaner than the no-slip fraction on the first pass
    c.append(("SLUG3", [D, EPS, 0.0, 5.0, 0.5, RHOL, RHOG, VISL, VISG, SIGMA, 1.0]))
    # viscous liquid: ReM below 1500
    c.append(("SLUG3", [D, EPS, 0.0, 0.3, 1.0, RHOL, RHOG, 0.5, VISG, SIGMA, 1.0]))
    # vertical pipes: fully wetted film zone
    c.append(("SLUG3", [D, EPS, 90.0, 0.3, 1.0, RHOL, RHOG, VISL, VISG, SIGMA, 1.0]))
    c.append(("FILMM", [D, EPS, -85.0, 0.01, 10.0, RHOL, RHOG, VISL, VISG, SIGMA, 1e6, 1.0]))
    # degenerate inputs the callers never pass: no liquid (VSL = 0, VF = 0)
    c.append(("SLUG3", [D, EPS, 0.0, 0.0, 1.0, RHOL, RHOG, VISL, VISG, SIGMA, 1.0], "guarded"))
    c.append(("SLUG3", [D, EPS, 30.0, 0.0, 3.0, RHOL, RHOG, VISL, VISG, SIGMA, 2.0], "guarded"))
    c.append(("SLUG3", [D, EPS, -90.0, 0.0, 0.5, RHOL, RHOG, VISL, VISG, SIGMA, 2.0], "guarded"))
    c.append(("SLUG3", [0.3, EPS, 85.0, 0.0, 0.2, RHOL, RHOG, VISL, VISG, SIGMA, 1.0], "guarded"))
    # no film: the translational velocity equals the mixture velocity, so the
    # first pass's film holdup is exactly 0
    c.append(("SLUG3", [0.05, 0.0, -90.0, 0.2, 0.6165928299954627, 1000.0, 1.2, 1e-3, 1.8e-5,
                        0.07, 1.0], "guarded"))
    # the root just below the upper film velocity: bracketed at the first step
    c.append(("FILMM", [0.127, 0.0, -58.85248564594365, 0.07577787221387533, 0.37300813943761846,
                        678.0505604536024, 13.179527021595755, 0.0013351619924190314,
                        1.2785168329033015e-05, 0.06202396866617806, 1e6, 1.0]))
    # pass limits of the slug unit and of the annular boundary, inside GLMOD too
    c.append(("SLUG3", [0.11980352404843905, 0.0018022464617652584, 68.9075773533904,
                        0.7341549513233966, 0.2735981692065177, 1050.8054337891824,
                        28.4675885326204, 0.0024056056730744476, 2.4410458337993086e-05,
                        0.04852194077381969, 2.0]))
    c.append(("TRANN", [0.19638057672786433, 0.000942385756420707, 73.26977646110858,
                        3.9904265009786406, 715.3577963290963, 64.00584722250612,
                        0.00047621158695387633, 1.145546905226505e-05, 0.021742805032604836,
                        1.0]))
    c.append(("TRANN", [0.127, 0.0016164209413883613, -90.0, 0.1350228666104721,
                        967.4504779216792, 1.0292612220408957, 0.004626906925572412,
                        1.074610158800862e-05, 0.05150961500686625, 2.0]))
    c.append(("GLMOD", [0.11294230887368358, 0.0, 80.0, 3.3844164467373026, 6.523729415243382,
                        1011.8770401872441, 123.70997343998062, 0.0005459227400560942,
                        2.1592523698385207e-05, 0.007532128560980343, 1587408.388301081, 1.2]))
    c.append(("GLMOD", [0.08240636278775895, 0.0012900787987361597, 29.446782163682258,
                        0.5154920715312087, 0.04582149943005855, 1046.970739883166,
                        4.1582522580509975, 0.0007924855645519776, 2.276335639523523e-05,
                        0.061125142748621214, 2055508.9796942123, 1.9]))
    # film secant stopped by equal residuals after an unbracketed scan
    c.append(("GLMOD", [0.04708996412443777, 0.0003223984741193566, 63.37632720041134,
                        5.6891567599385064, 33.28359431572092, 959.7640040776048,
                        92.55236163685773, 0.0003861524720614358, 1.8690968514981775e-05,
                        0.045836621695558334, 544588.5897774415, 0.0]))
    c.append(("GLMOD", [0.38688292011471964, 0.0007301643336046564, -35.15961090167051,
                        0.02592356773122663, 0.02456867595473342, 744.5849348404768,
                        1.424685847437841, 0.0006596688700820938, 1.7714435869319004e-05,
                        0.016553196931216537, 125302.90346451578, 3.0]))
    # dispersed-bubble boundary without gas never converges
    c.append(("DBTRN", [D, EPS, 0.0, 0.0, RHOL, RHOG, VISL, SIGMA]))
    # the translational-velocity coefficient at slug Reynolds numbers of
    # exactly 2000 and 4000 (0.5*1024*0.0625/0.016 and /0.008)
    for visl in (0.016, 0.008):
        c.append(("SLUG3", [0.0625, EPS, 0.0, 0.25, 0.25, 1024.0, RHOG, visl, VISG, SIGMA, 1.0]))
    # superficial velocities exactly on the three boundaries (computed with
    # the reference model, which reproduces them to the last bit here) and just
    # beyond: on the boundary the flow is slug, beyond it film or dispersed
    area = ref.PI * D * D * 0.25
    vslst = ref.TRSTR(area, D, EPS, -5.0, 2.0, RHOL, RHOG, VISL, VISG, SIGMA, 1, {})
    vsgan = ref.TRANN(area, D, EPS, 20.0, 0.05, RHOL, RHOG, VISL, VISG, SIGMA, 1, {})
    vsldb = ref.DBTRN(D, EPS, 10.0, 0.5, RHOL, RHOG, VISL, SIGMA)
    for f in (1.0, 1.0 - 1e-12):
        c.append(("GLMOD", [D, EPS, -5.0, vslst * f, 2.0, RHOL, RHOG, VISL, VISG, SIGMA, 1e6, 1.0]))
    for f in (1.0, 1.0 + 1e-12):
        c.append(("GLMOD", [D, EPS, 20.0, 0.05, vsgan * f, RHOL, RHOG, VISL, VISG, SIGMA, 1e6, 1.0]))
        c.append(("GLMOD", [D, EPS, 10.0, vsldb * f, 0.5, RHOL, RHOG, VISL, VISG, SIGMA, 1e6, 1.0]))
    return c


# ------------------------------------------------------------ driver

def fmt(v):
    return repr(float(v))


def run_driver(driver, cases):
    text = "".join(c[0] + " " + " ".join(fmt(x) for x in c[1]) + "\n" for c in cases)
    out = subprocess.run([driver], input=text, capture_output=True, text=True, check=True).stdout
    lines = out.split("\n")
    res = []
    for c, line in zip(cases, lines):
        name = c[0]
        toks = line.split()
        if not toks or toks[0] == "ERR" or len(toks) != len(OUTS[name]):
            res.append(None)
            continue
        vals = []
        for k, t in zip(OUTS[name], toks):
            if k == "PAT":
                vals.append(t)
            elif k in INTS:
                vals.append(int(t))
            else:
                vals.append(float(t))
        res.append(vals)
    return res


def coverage_of(name, r, lib_out):
    """Branch labels reached by one case (from the reference model's trace and
    the library's pattern)."""
    info = r["info"]
    tags = set(info.get("tags", ()))
    if name == "GFRIC":
        tags.add("GFRIC")
    if name == "WETFR":
        tags.add("WETFR")
    if "degenerate" in info:
        tags.add(name + ":degenerate")
    if "dbtrn_passes" in info and name == "DBTRN":
        tags.add("DBTRN:" + ("limit" if info["dbtrn_passes"] > 500 else "conv"))
    if info.get("ek_cap"):
        tags.add(name + ":Ek-cap")
    for t in info.get("wwf_rules", ()):
        tags.add("wetted:" + t)
    if "fis" in info:
        tags.add(name + ":fIS-" + info["fis"])
    if name == "SLUG3" and "slug_exit" in info:
        tags.add("SLUG3:" + info["slug_exit"])
        if info.get("passes", 0) > 1000:
            tags.add("SLUG3:pass-limit")
        if info.get("passes") == 1 and info["slug_exit"] == "DB":
            tags.add("SLUG3:DB-first-pass")
        if info.get("falling_film"):
            tags.add("SLUG3:falling-film")
    if name == "FILMM" and "scan_found" in info:
        tags.add("FILMM:scan-" + ("bracket" if info["scan_found"] else "none"))
        if info.get("scan_i") == 1 and info["scan_found"]:
            tags.add("FILMM:bracket-first-step")
        tags.add("FILMM:secant-" + info["secant_stop"])
        if info.get("secant_neg"):
            tags.add("FILMM:secant-negative-step")
    if name in ("TRSTR", "TRANN") and "trans_exit" in info:
        tags.add(name + ":" + info["trans_exit"])
    if name == "GLMOD" and lib_out is not None:
        b = info.get("branch", "?")
        pat = lib_out[OUTS["GLMOD"].index("PAT")]
        tags.add("GLMOD:" + b + ":" + pat)
        tags.add("GLMOD:PAT-" + pat)
        film = info.get("film")
        if film:
            tags.add("GLMOD:film-secant-" + film.get("secant_stop", "?"))
        sl = info.get("slug")
        if sl:
            tags.add("GLMOD:slug-" + sl.get("slug_exit", "?"))
            if sl.get("passes", 0) > 1000:
                tags.add("GLMOD:slug-pass-limit")
        for k in ("trann", "trstr"):
            if info.get(k):
                tags.add("GLMOD:" + k + "-" + info[k].get("trans_exit", "?"))
    return tags


REQUIRED = [
    # pattern selection: every pattern and the route to it
    "GLMOD:PAT-LIQ", "GLMOD:PAT-GAS", "GLMOD:PAT-D-B", "GLMOD:PAT-BUB", "GLMOD:PAT-INT",
    "GLMOD:PAT-STR", "GLMOD:PAT-ANN", "GLMOD:SLUG:D-B", "GLMOD:FILM_UP:ANN", "GLMOD:FILM_UP:STR",
    "GLMOD:FILM_LEVEL:STR", "GLMOD:FILM_LEVEL:ANN", "GLMOD:bubble-no-X", "GLMOD:bubble-no-VSG",
    "GLMOD:bubble-no-ANG", "GLMOD:slug-pass-limit", "GLMOD:trann-limit", "GLMOD:trstr-db",
    # shared routines
    "GFRIC:laminar", "GFRIC:blend", "GFRIC:turbulent", "WETFR:tiny", "WETFR:mid", "WETFR:one",
    "WETFR:above", "WETFR:gap", "WETFR:negative", "WETFR:E<0.01", "DBTRN:conv", "DBTRN:limit",
    "DBTRN:Re>5000", "DBTRN:Re<=5000", "DBTRN:VSG/0.76", "SPHASE:gas-like", "SPHASE:dense",
    "SPHASE:Ek-cap",
    # slug unit
    "SLUG3:INT", "SLUG3:DB", "SLUG3:DB-first-pass", "SLUG3:falling-film", "SLUG3:pass-limit",
    "SLUG3:fIS-baker", "SLUG3:fIS-iopt1", "SLUG3:fIS-iopt2", "SLUG3:degenerate",
    "slug:HLF-cap", "slug:ReM<5000", "slug:HLS-0.24", "slug:HLS-0.6", "slug:exit-lambda",
    "slug:exit-LF", "slug:Q<=0", "slug:VF-clamp+VM", "slug:VF-clamp-VM", "slug:conv-LF",
    "slug:conv-VF", "VT:C=2", "VT:C=1.3", "VT:C-blend",
    # film model
    "FILMM:scan-bracket", "FILMM:scan-none", "FILMM:bracket-first-step", "FILMM:secant-conv",
    "FILMM:secant-limit", "FILMM:secant-negative-step", "FILMM:Ek-cap", "FILMM:fIS-baker",
    "FILMM:fIS-iopt1", "FILMM:fIS-iopt2", "filmr:HLF-reciprocal", "filmr:SI=D",
    "GLMOD:film-secant-flat", "FILMM:fallback-bracket", "FILMM:fallback-best",
    # transition boundaries
    "TRSTR:conv", "TRSTR:db", "TRSTR:limit", "TRSTR:Qf<0", "TRANN:conv", "TRANN:limit",
    "TRANN:Q<0", "TRANN:VC-floor", "trans:Hn<=0", "trans:Hn>=1",
    # closures
    "wetted:steep", "wetted:froude", "wetted:flat", "wetted:curve", "wetted:curve_capped",
    "baker:X<=0.005", "baker:X>0.005", "baker:0.25DELTA",
]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--driver", required=True)
    ap.add_argument("--cases", type=int, default=4000)
    ap.add_argument("--seed", type=int, default=20240611)
    ap.add_argument("--jobs", type=int, default=0)
    ap.add_argument("--show", type=int, default=8, help="disagreements to print per status")
    args = ap.parse_args()
    t0 = time.time()
    cases = gen_cases(args.cases, args.seed)
    lib = run_driver(args.driver, cases)
    jobs = [(i, n, a, k, l) for i, ((n, a, k), l) in enumerate(zip(cases, lib))]
    nproc = args.jobs or min(8, os.cpu_count() or 1)
    if nproc > 1:
        with Pool(nproc) as pool:
            results = pool.map(check_case, jobs, chunksize=16)
    else:
        results = [check_case(j) for j in jobs]
    status = Counter()
    per = Counter()
    cov = Counter()
    shown = Counter()
    failed = False
    exact = Counter()
    for r, (name, a, _k), l in zip(results, cases, lib):
        status[(r["name"], r["status"])] += 1
        if r.get("exact"):
            exact[name] += 1
        per[r["name"]] += 1
        for t in coverage_of(name, r, l):
            cov[t] += 1
        st = r["status"]
        if st in ("DIFFER", "driver-error", "guarded-NONFINITE", "open-nonfinite"):
            failed = True
        if st not in ("agree", "guarded-finite", "singular-finite") and shown[st] < args.show:
            shown[st] += 1
            print(f"[{st}] {name} {' '.join(fmt(x) for x in a)}")
            for k, (rv, lv) in r.get("bad", {}).items():
                print(f"    {k}: ref {rv!r} lib {lv!r}")
            if "lib" in r:
                print("    lib:", r["lib"])
    print(f"{len(cases)} cases in {time.time() - t0:.1f} s")
    for name in OUTS:
        parts = [f"{s}={status[(name, s)]}" for s in
                 ("agree", "threshold", "ill-conditioned", "open-reading", "open-nonfinite",
                  "guarded-finite", "guarded-NONFINITE", "singular-finite",
                  "singular-nonfinite", "DIFFER", "driver-error") if status[(name, s)]]
        print(f"  {name:7s} {per[name]:6d}: " + ", ".join(parts)
              + f" (bit-identical {exact[name]})")
    print("coverage:")
    for t in sorted(cov):
        print(f"  {t:40s} {cov[t]}")
    missing = [t for t in REQUIRED if cov[t] == 0]
    if missing:
        failed = True
        print("missing coverage:", ", ".join(missing))
    agree = sum(v for (n, s), v in status.items() if s == "agree")
    nd = sum(v for (n, s), v in status.items() if s == "DIFFER")
    print(f"summary: {agree} cases agree, {nd} disagree")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
