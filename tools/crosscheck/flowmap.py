#!/usr/bin/env python3
"""Independent reference model of the slug-flow map (point model, equilibrium
solver, friction factor, slug-unit curves, grid driver and the two exports
CALCMAPRESULTS / CALCPOINTRESULTS), compared record by record with the shared
library through ctypes.

Written from the method's equations, not from the C++ sources; standard
library only. Every output array is filled with a sentinel (and one canary
element past its end) before the call, so the comparison also covers which
arguments each path leaves untouched.

    python3 flowmap.py --lib build/libpipecorr.so [--n 400] [--seed 1]
    python3 flowmap.py --table [--n 160] [--seed 1]

The table mode prints each record with the reference model's expected results
for tests/flowmap_crosscheck_test.cpp, which calls the exports in process:

    C map|point <MAPIN fields in record order> <NXC NYC | NPT>
    D <code> <NX> <NY> <NVALID> <NCAP>     (MAPDIM passed in as -7 -7 -7 -7)
    V <array> <values...>                  ("-": the element keeps its sentinel)
    T <absolute tolerance per STAB cell...>
    E

Exit status 0 when every record agrees and every listed branch was reached.
"""

import argparse
import ctypes
import math
import random
import sys

G = 9.81
NCURVE = 100
SENT = -555.125
RTOL = 1e-7
ATOL = 1e-12

# Result codes of the exports.
OK, SIZE, INVALID, NONFINITE = 0, 10, 20, 30
INT32_MAX = 2**31 - 1

# Starting ends of the transformed holdup t = -1, +1 and their stored product.
H_TM1 = 0.8807970779778824
H_TP1 = 0.11920292202211757
HHG_START = 0.10499358540350653

BRANCHES = {}


def reach(name):
    BRANCHES[name] = BRANCHES.get(name, 0) + 1


REQUIRED = [
    "map.cell_noeq", "map.cell_stable", "map.cell_slug", "map.cell_liqovr", "map.cell_flmlng",
    "pt.slug", "pt.noslug", "pt.liqovr", "pt.flmlng",
    "eq.expand", "eq.expand_fail", "eq.film_subst",
    "crv.accept_first", "crv.halved", "crv.abandon_or_nofilm",
    "vt.froude_low", "vt.froude_high", "vt.c0vd", "vt.level", "vt.vm", "vt.carry",
    "code.size", "code.invalid",
]


# ------------------------------------------------------------------ helpers
def powi(x, n):
    """x**n for an integer n >= 0 by repeated squaring (integer exponent)."""
    y = x if n % 2 else 1.0
    n >>= 1
    while n:
        x = x * x
        if n % 2:
            y = y * x
        n >>= 1
    return y


def sgnsq(u):
    return abs(u) * u


class Model:
    """The model-input set copied from the record."""

    def __init__(self, r):
        self.RHOL, self.VISL = r["RHOL"], r["VISL"]
        self.RHOG, self.VISG = r["RHOG"], r["VISG"]
        self.D, self.THETA, self.ROUGH = r["D"], r["THETA"], r["ROUGH"]
        self.C0, self.VD, self.HLSU = r["C0"], r["VD"], r["HLSU"]
        self.IVT, self.IHLS, self.IFRIC = r["IVT"], r["IHLS"], r["IFRIC"]
        self.A = 0.7853981635 * self.D * self.D
        self.EPS = self.ROUGH / self.D
        self.ST = math.sin(self.THETA)
        self.CT = math.cos(self.THETA)


# ------------------------------------------------------------- friction
def mapff(re, eps, ifric):
    if re <= 0.0:
        return 0.0
    c = (re / 2000.0) ** 2
    if ifric == 0:
        ft = 0.046 / re ** 0.2
    elif ifric == 1:
        # The rough-pipe formula has a pole near Re = 15: no turbulent part
        # this deep in laminar flow.
        ft = 0.0 if re <= 30.0 else 0.0625 / math.log10(15.0 / re + eps / 3.715) ** 2
    else:
        ft = 0.0
    return (16.0 / re + c * ft) / (1.0 + c)


def frictions(m, ul, ug):
    rel = m.RHOL * m.D * abs(ul) / m.VISL
    reg = m.RHOG * m.D * abs(ug) / m.VISG
    rei = max(m.RHOL, m.RHOG) * m.D * abs(ug - ul) / max(m.VISL, m.VISG)
    return (mapff(rel, m.EPS, m.IFRIC), mapff(reg, m.EPS, m.IFRIC),
            mapff(rei, m.EPS, m.IFRIC))


def force_terms(m, hsum, ul, ug):
    fl, fg, fi = frictions(m, ul, ug)
    return ((m.RHOG - m.RHOL) * G * m.ST, (2.0 / m.D) * fg * m.RHOG * sgnsq(ug),
            -(2.0 / m.D) * fl * m.RHOL * sgnsq(ul),
            (2.0 / m.D) * hsum * fi * min(m.RHOL, m.RHOG) * sgnsq(ug - ul))


def force(m, hsum, ul, ug):
    fl, fg, fi = frictions(m, ul, ug)
    return ((m.RHOG - m.RHOL) * G * m.ST + (2.0 / m.D) * (
        fg * m.RHOG * sgnsq(ug) - fl * m.RHOL * sgnsq(ul)
        + hsum * fi * min(m.RHOL, m.RHOG) * sgnsq(ug - ul)))


# ------------------------------------------------------ front velocity
def front_velocity(m, hf, hls, vm, cin, tag=True):
    if hf >= hls:
        if tag:
            reach("vt.vm")
        return vm
    sq = math.sqrt(G * m.D)
    if m.IVT == 0:
        if vm / sq <= 3.5:
            reach("vt.froude_low")
            return (1.05 + 0.15 * m.ST * m.ST) * vm + sq * (0.35 * m.ST + 0.54 * m.CT)
        reach("vt.froude_high")
        return 1.2 * vm + 0.35 * sq * m.ST
    if m.IVT == 1:
        reach("vt.c0vd")
        return m.C0 * vm + m.VD
    if m.IVT == 2:
        reach("vt.level")
        if hf <= 0.0:
            hl = 0.0
        elif hf >= 1.0:
            hl = m.D
        else:
            q = hf * (1.0 - hf)
            hl = 0.5 * m.D * (1.0 - math.cos(
                1.570796327 + (hf - 0.5) * (3.141592654 + 1.58689 * q - 3.10503 * q ** (1.0 / 3.0))))
        den = hls - hf * hf * (1.0 + hls * (1.0 - hls))
        lr = (hls - hf * hf) / den
        arg = G * m.D * m.CT * 2.0 * hf * hf * (hls - hl / m.D) / den + lr * (lr - 1.0) * vm * vm
        return lr * vm + math.sqrt(max(arg, 0.0))
    reach("vt.carry")
    return cin


# --------------------------------------------------------------- EQHOLD
def eqhold(m, mode, vm, vsl, vsg, hls, cin):
    """Returns (H, HG, UL, UG, C, found)."""
    st = {"C": cin}
    hf = [0.1]

    def evaluate(t, hhg=None):
        h = (1.0 - math.tanh(t)) / 2.0
        hg = 1.0 - h
        if mode == 1:
            ul = vsl / h
            ug = vsg / hg
            w = m.RHOL / h + m.RHOG / hg
            c0 = (m.RHOL * ul / h + m.RHOG * ug / hg) / w
            prod = h * hg if hhg is None else hhg
            dl = m.A * G * (m.RHOL - m.RHOG) * m.CT / (m.D * w) \
                - m.RHOL * m.RHOG * (ug - ul) ** 2 / (prod * w * w)
            c = c0 + math.sqrt(dl) if dl >= 0.0 else c0
        else:
            c = front_velocity(m, hf[0], hls, vm, st["C"])
            ul = c + hls * (vm - c) / h
            ug = c + (1.0 - hls) * (vm - c) / hg
        st.update(H=h, HG=hg, UL=ul, UG=ug, C=c)
        return force(m, h + hg, ul, ug)

    def hofs(t):
        h = (1.0 - math.tanh(t)) / 2.0
        return h * (1.0 - h)

    counter = 1
    passes = 0
    while True:
        passes += 1
        d, c = -1.0, 1.0
        fd = evaluate(d, HHG_START)
        fc = evaluate(c, HHG_START)
        found = True
        if fd * fc > 0.0:
            reach("eq.expand")
            while True:
                d = 2.0 * d
                if hofs(d) < 1e-8:
                    found = False
                    break
                fd = evaluate(d)
                c = 2.0 * c
                if hofs(c) < 1e-8:
                    found = False
                    break
                fc = evaluate(c)
                if counter >= 1000:
                    found = False
                    break
                counter += 1
                if not fc * fd > 0.0:
                    break
        if not found:
            reach("eq.expand_fail")
            break
        while abs(c - d) > 1e-8:
            p = (d + c) / 2.0
            fp = evaluate(p)
            if fp * fd < 0.0:
                c = p
            else:
                d = p
        if mode == 2 and m.IVT == 2:
            hnew = min(hls, (hf[0] + st["H"]) / 2.0)
            if abs(st["H"] - hf[0]) > 1e-8 and passes < 20000:
                reach("eq.film_subst")
                hf[0] = hnew
                continue
        break
    return st["H"], st["HG"], st["UL"], st["UG"], st["C"], found


# --------------------------------------------------------------- PNTMOD
def pntmod(m, vsl, vsg):
    r = {"VSL": vsl, "VSG": vsg, "LIQOVR": False, "FLMLNG": False}
    vm = vsl + vsg
    if m.IHLS == 1:
        hls = m.HLSU
    elif m.IHLS == 0:
        hls = 1.0 / (1.0 + (vm / 8.66) ** 1.39)
    else:
        hls = 1.0
    r["HLS"] = hls
    h, hg, ul, ug, c, found = eqhold(m, 1, vm, vsl, vsg, hls, 0.0)
    heq = h
    r["HEQ"] = heq
    r["ATOL"] = ATOL
    if found:
        h1 = min(1.00001 * heq, 0.9999)
        h2 = max(0.99999 * heq, 0.0001)
        if h1 == h2:
            dfdh = 0.0
        else:
            fx = []
            mag = 0.0
            for hx in (h1, h2):
                u_l = c + (ul - c) * heq / hx
                u_g = c + (ug - c) * hg / (1.0 - hx)
                fx.append(force(m, (1.0 - hx) + hx, u_l, u_g))
                mag = max(mag, sum(abs(x) for x in force_terms(m, (1.0 - hx) + hx, u_l, u_g)))
            dfdh = (fx[0] - fx[1]) / (h1 - h2)
            # The difference cancels the gravity term and most of the friction:
            # rounding of F, amplified by the small step, bounds the agreement.
            r["ATOL"] = 1e-14 * mag / abs(h1 - h2)
    else:
        dfdh = -1.0
    dfdh = min(max(dfdh, -9999.0), 9999.0)
    r["DFDH"] = dfdh
    r["STAB"] = dfdh
    if dfdh <= 0.0:
        r["SLUGOK"] = False
        r["HF"] = heq
        return r
    r["SLUGOK"] = True
    hs, _, _, _, cs, _ = eqhold(m, 2, vm, vsl, vsg, hls, c)
    if vsl > hls * vm:
        r["STAB"] = -dfdh
        r["SLUGOK"] = False
        r["LIQOVR"] = True
    elif (hls - hs) * cs / (hls * vm - vsl) < 1.0:
        r["STAB"] = -dfdh
        r["SLUGOK"] = False
        r["FLMLNG"] = True
    r["HF"] = hs
    return r


# --------------------------------------------------------------- SLGCRV
def slgcrv(m, pt, n=NCURVE):
    vsl, vsg = pt["VSL"], pt["VSG"]
    vm = vsl + vsg
    heq, hls, hs = pt["HEQ"], pt["HLS"], pt["HF"]
    hfm = [0.0] * n
    vt = [0.0] * n
    scale = 1.0
    prev_he = None
    passes = 0
    while True:
        passes += 1
        he = [hs + (heq - hs) * scale * i / n for i in range(1, n + 1)]
        lslug = [0.0] * n
        lfilm = [0.0] * n
        fslug = [0.0] * n
        dpunit = [0.0] * n
        count = 0
        v = 0.0
        for i in range(n, 0, -1):
            k = i - 1
            hei = he[k]
            if hei >= hls:
                reach("vt.vm")
                v = vm
            elif m.IVT in (0, 1, 2):
                v = front_velocity(m, hei, hls, vm, v)
            else:
                reach("vt.carry")
            vt[k] = v
            ht = min(hls, 0.9999)
            dl = (ht - hei) / (n - 1)
            lf = ah = ap = 0.0
            ps = 0.0
            bad = False
            for j in range(1, n + 1):
                h = hei + (j - 1) * dl
                w = 0.5 if j in (1, n) else 1.0
                ul = v + hls * (vm - v) / h
                ug = v + (1.0 - hls) * (vm - v) / (1.0 - h)
                fl, fg, fi = frictions(m, ul, ug)
                tl = 0.5 * fl * m.RHOL * sgnsq(ul)
                tg = 0.5 * fg * m.RHOG * sgnsq(ug)
                ti = 0.5 * fi * min(m.RHOL, m.RHOG) * sgnsq(ug - ul)
                pl = m.RHOL * G * m.ST + (4.0 / m.D) * (tl - (1.0 - h) * ti)
                pg = m.RHOG * G * m.ST + (4.0 / m.D) * (tg + h * ti)
                q = (m.RHOL - m.RHOG) * G * m.CT * m.A / m.D \
                    - m.RHOL * (ul - v) ** 2 / h - m.RHOG * (ug - v) ** 2 / (1.0 - h)
                with_inf = pg - pl
                s = abs(q / with_inf) if with_inf != 0.0 else math.inf
                p = h * pl + (1.0 - h) * pg
                # A slope that vanishes or is not a finite number abandons the point.
                if not (s > 0.0) or math.isinf(s) or math.isnan(s):
                    bad = True
                    break
                lf += w * dl * s
                ah += w * dl * h * s
                ap += w * dl * p * s
                ps = p
            if bad or lf <= 0.0:
                reach("crv.abandon_or_nofilm")
                lfilm[k] = dpunit[k] = lslug[k] = fslug[k] = 0.0
                hfm[k] = 0.0
                continue
            lfilm[k] = lf
            hm = max(ah / lf, hei)
            hfm[k] = hm
            ls = max(0.0, ((hls - hm) * v / (hls * vm - vsl) - 1.0) * lf)
            lslug[k] = ls
            if ls > 0.0:
                lu = lf + ls
                fslug[k] = v / lu
                ap += ls * ps
                count = max(count, i)
            else:
                fslug[k] = 0.0
                lu = lf
            dpunit[k] = ap / lu
        if count >= 0.5 * n:
            reach("crv.accept_first" if passes == 1 else "crv.halved")
            break
        # A pass whose holdup grid no longer changes repeats itself exactly.
        if he == prev_he or passes >= 2000:
            break
        prev_he = he
        scale = 0.5 * scale
    y = (1.0 - 0.068 / vsl) * heq if vsl != 0.0 else -math.inf
    fscor = (vm / m.D) * (0.00766 * math.exp(9.91209 * y) + 24.721 * math.exp(0.20524 * y)
                          - 24.729) / 3600.0
    return {"HFM": hfm, "LSLUG": lslug, "LFILM": lfilm, "VT": vt, "FSLUG": fslug,
            "DPUNIT": dpunit, "NVALID": count, "FSCOR": fscor}


# -------------------------------------------------------------- exports
def finite(x):
    return not (math.isinf(x) or math.isnan(x))


def physics_valid(r, point):
    # Physical ranges of the record: densities, viscosities, diameter, and a
    # roughness of 0 or between 1e-12 m and D.
    for k, lo, hi in (("RHOL", 1e-4, 1e5), ("RHOG", 1e-4, 1e5), ("VISL", 1e-9, 1e9),
                      ("VISG", 1e-9, 1e9), ("D", 1e-5, 100.0)):
        if not (lo <= r[k] <= hi):
            return False
    if not (r["ROUGH"] == 0.0 or 1e-12 <= r["ROUGH"] <= r["D"]) or not finite(r["THETA"]):
        return False
    if r["IVT"] == 1 and not (finite(r["C0"]) and finite(r["VD"])):
        return False
    if r["IHLS"] == 1 and not (finite(r["HLSU"]) and 0.0 <= r["HLSU"] <= 1.0):
        return False
    if point:
        for k in ("VSL", "VSG"):
            if not (finite(r[k]) and r[k] >= 0.0):
                return False
    return True


def sizes(r):
    nx = (r["NDECL"] - 1) * r["NPDEC"] + 1
    ny = (r["NDECG"] - 1) * r["NPDEC"] + 1
    return nx, ny


def fits(v):
    return -2**31 <= v <= INT32_MAX


def fill_dim(r, dim):
    nx, ny = sizes(r)
    if fits(nx):
        dim[0] = nx
    if fits(ny):
        dim[1] = ny
    dim[3] = NCURVE
    return nx, ny


def calc_map(r, nxc, nyc, dim):
    """Returns (code, axes-or-None)."""
    nx, ny = fill_dim(r, dim)
    ok = (r["MODE"] == 0 and 0 <= r["ISTL"] <= 3 and 0 <= r["ISTG"] <= 3 and r["NPDEC"] >= 0
          and fits(nx) and fits(ny) and max(nx, 0) * max(ny, 0) <= INT32_MAX
          and physics_valid(r, False))
    if not ok:
        reach("code.invalid")
        return INVALID, None
    if nx != nxc or ny != nyc:
        reach("code.size")
        return SIZE, None
    m = Model(r)
    start = [0.001, 0.01, 0.1, 1.0]
    ratio = 10.0 ** (1.0 / max(r["NPDEC"], 1))
    vg = [start[r["ISTG"]] * powi(ratio, k) for k in range(max(ny, 0))]
    vl = [start[r["ISTL"]] * powi(ratio, j) for j in range(max(nx, 0))]
    stab = []
    tol = []
    for k in range(max(ny, 0)):
        for j in range(max(nx, 0)):
            pt = pntmod(m, vl[j], vg[k])
            s = pt["STAB"]
            if pt["DFDH"] == -1.0 and s == -1.0:
                reach("map.cell_noeq")
            if pt["LIQOVR"]:
                reach("map.cell_liqovr")
            elif pt["FLMLNG"]:
                reach("map.cell_flmlng")
            elif s > 0:
                reach("map.cell_slug")
            elif pt["DFDH"] != -1.0:
                reach("map.cell_stable")
            stab.append(s)
            tol.append(pt["ATOL"])
    if not all(finite(v) for v in vl + vg + stab):
        reach("code.nonfinite")
        return NONFINITE, (vl, vg, stab, tol)
    return OK, (vl, vg, stab, tol)


def calc_point(r, npt, dim):
    """Returns (code, curves-or-None)."""
    nx, ny = fill_dim(r, dim)
    ok = (r["MODE"] == 1 and fits(nx) and fits(ny) and physics_valid(r, True))
    if not ok:
        reach("code.invalid")
        return INVALID, None
    m = Model(r)
    pt = pntmod(m, r["VSL"], r["VSG"])
    if pt["SLUGOK"]:
        reach("pt.slug")
        cv = slgcrv(m, pt)
        dim[2] = cv["NVALID"]
        rl = [0.0] * NCURVE
        for i in range(cv["NVALID"]):
            rl[i] = cv["LSLUG"][i] / cv["LFILM"][i] if cv["LFILM"][i] > 0.0 else 0.0
        cv["RLSLF"] = rl
    else:
        dim[3] = 0
        dim[2] = 0
        if pt["FLMLNG"]:
            reach("pt.flmlng")
            dim[2] = -1
        elif pt["LIQOVR"]:
            reach("pt.liqovr")
            dim[2] = -2
        else:
            reach("pt.noslug")
        return OK, None
    if npt < dim[3]:
        reach("code.size")
        return SIZE, None
    if not all(finite(v) for k in ("HFM", "LSLUG", "LFILM", "VT", "FSLUG", "DPUNIT", "RLSLF")
               for v in cv[k]) or not finite(cv["FSCOR"]):
        reach("code.nonfinite")
        return NONFINITE, None
    return OK, cv


# --------------------------------------------------------- library side
class MAPIN(ctypes.Structure):
    _pack_ = 4
    _fields_ = [(k, ctypes.c_double) for k in
                ("RHOL", "VISL", "RHOG", "VISG", "D", "THETA", "ROUGH", "C0", "VD", "HLSU",
                 "VSL", "VSG")] + \
               [(k, ctypes.c_int32) for k in
                ("ISTL", "ISTG", "NDECL", "NDECG", "NPDEC", "IVT", "IHLS", "IFRIC", "MODE")]


class MAPDIM(ctypes.Structure):
    _fields_ = [(k, ctypes.c_int32) for k in ("NX", "NY", "NVALID", "NCAP")]


def darr(n):
    a = (ctypes.c_double * (n + 1))()
    for i in range(n + 1):
        a[i] = SENT
    return a


def close(a, b, atol=ATOL):
    if math.isnan(a) or math.isnan(b):
        return False
    return abs(a - b) <= atol + RTOL * max(abs(a), abs(b))


class Checker:
    def __init__(self, lib):
        self.lib = lib
        lib.CALCMAPRESULTS.restype = ctypes.c_int32
        lib.CALCPOINTRESULTS.restype = ctypes.c_int32
        self.failures = 0

    def fail(self, what, r):
        self.failures += 1
        if self.failures <= 20:
            print("MISMATCH", what, r)

    def cmp_arr(self, name, got, want, n, r, atols=None):
        for i in range(n):
            if not close(got[i], want[i], atols[i] if atols else ATOL):
                self.fail("%s[%d]: lib %r model %r" % (name, i, got[i], want[i]), r)
                return
        if got[n] != SENT:
            self.fail("%s canary overwritten" % name, r)

    def untouched(self, name, got, n, r):
        for i in range(n + 1):
            if got[i] != SENT:
                self.fail("%s written on a non-success path" % name, r)
                return

    def run_map(self, r, nxc, nyc):
        rec = MAPIN(**r)
        dim = MAPDIM(-7, -7, -7, -7)
        nl, ng = max(nxc, 0), max(nyc, 0)
        vl, vg, st = darr(nl), darr(ng), darr(nl * ng)
        code = self.lib.CALCMAPRESULTS(ctypes.byref(rec), ctypes.byref(ctypes.c_int32(nxc)),
                                       ctypes.byref(ctypes.c_int32(nyc)), ctypes.byref(dim),
                                       vl, vg, st)
        wdim = [-7, -7, -7, -7]
        wcode, res = calc_map(r, nxc, nyc, wdim)
        if code != wcode or [dim.NX, dim.NY, dim.NVALID, dim.NCAP] != wdim:
            self.fail("map code/dim lib %d %r model %d %r" % (
                code, [dim.NX, dim.NY, dim.NVALID, dim.NCAP], wcode, wdim), r)
            return
        if res is None:
            self.untouched("VSLGRD", vl, nl, r)
            self.untouched("VSGGRD", vg, ng, r)
            self.untouched("STAB", st, nl * ng, r)
            return
        self.cmp_arr("VSLGRD", vl, res[0], nl, r)
        self.cmp_arr("VSGGRD", vg, res[1], ng, r)
        self.cmp_arr("STAB", st, res[2], nl * ng, r, res[3])

    def run_point(self, r, npt):
        rec = MAPIN(**r)
        dim = MAPDIM(-7, -7, -7, -7)
        n = max(npt, 0)
        arrs = [darr(n) for _ in range(7)]
        fs = darr(1)
        code = self.lib.CALCPOINTRESULTS(ctypes.byref(rec), ctypes.byref(ctypes.c_int32(npt)),
                                         ctypes.byref(dim), *arrs, fs)
        wdim = [-7, -7, -7, -7]
        wcode, cv = calc_point(r, npt, wdim)
        if code != wcode or [dim.NX, dim.NY, dim.NVALID, dim.NCAP] != wdim:
            self.fail("point code/dim lib %d %r model %d %r" % (
                code, [dim.NX, dim.NY, dim.NVALID, dim.NCAP], wcode, wdim), r)
            return
        names = ("HFM", "LSLUG", "LFILM", "VT", "FSLUG", "DPUNIT", "RLSLF")
        if cv is None:
            for nm, a in zip(names, arrs):
                self.untouched(nm, a, n, r)
            self.untouched("FSCOR", fs, 1, r)
            return
        for nm, a in zip(names, arrs):
            want = cv[nm] + [SENT] * (n - NCURVE)
            if nm == "RLSLF":
                # Values past the valid count are the library's own choice (0).
                want = cv[nm][:NCURVE] + [SENT] * (n - NCURVE)
            self.cmp_arr(nm, a, want, n, r)
        if not close(fs[0], cv["FSCOR"]) or fs[1] != SENT:
            self.fail("FSCOR lib %r model %r" % (fs[0], cv["FSCOR"]), r)


# ------------------------------------------------------------ the records
def logu(rng, lo, hi):
    return math.exp(rng.uniform(math.log(lo), math.log(hi)))


def random_record(rng):
    theta_choices = [0.0, 0.0, rng.uniform(-0.2, 0.2), rng.uniform(-1.5707963, 1.5707963),
                     -0.05, 0.05]
    return {
        "RHOL": rng.uniform(600.0, 1100.0), "VISL": logu(rng, 2e-4, 5e-2),
        "RHOG": logu(rng, 0.8, 80.0), "VISG": logu(rng, 8e-6, 3e-5),
        "D": logu(rng, 0.02, 0.4), "THETA": rng.choice(theta_choices),
        "ROUGH": rng.choice([0.0, logu(rng, 1e-6, 5e-4)]),
        "C0": rng.uniform(1.0, 1.3), "VD": rng.uniform(0.0, 0.6), "HLSU": rng.uniform(0.05, 1.0),
        "VSL": logu(rng, 0.003, 5.0), "VSG": logu(rng, 0.01, 30.0),
        "ISTL": rng.randint(0, 3), "ISTG": rng.randint(0, 3),
        "NDECL": rng.randint(1, 3), "NDECG": rng.randint(1, 3), "NPDEC": rng.randint(0, 3),
        "IVT": rng.choice([0, 0, 1, 2, 2, 3]), "IHLS": rng.choice([0, 0, 1, 2]),
        "IFRIC": rng.choice([0, 0, 1, 1, 2]), "MODE": 0,
    }


FIELDS = [f[0] for f in MAPIN._fields_]


def num(x):
    return "-" if x is None else repr(float(x))


def table_case(r, kind, lens):
    print("C", kind, " ".join(repr(r[k]) for k in FIELDS), " ".join(str(v) for v in lens))
    dim = [-7, -7, -7, -7]
    if kind == "map":
        code, res = calc_map(r, lens[0], lens[1], dim)
    else:
        code, res = calc_point(r, lens[0], dim)
    print("D", code, *dim)
    if res is None:
        pass
    elif kind == "map":
        print("V VSLGRD", *map(num, res[0]))
        print("V VSGGRD", *map(num, res[1]))
        print("V STAB", *map(num, res[2]))
        print("T", *map(num, res[3]))
    else:
        for nm in ("HFM", "LSLUG", "LFILM", "VT", "FSLUG", "DPUNIT", "RLSLF"):
            print("V", nm, *map(num, res[nm]))
        print("V FSCOR", num(res["FSCOR"]))
    print("E")


def records(rng, n):
    """Random records: small maps (mostly of the right size, sometimes
    discovered or invalid) and single points."""
    for it in range(n):
        r = random_record(rng)
        if it % 2 == 0:
            r["MODE"] = 0
            nx, ny = sizes(r)
            if rng.random() < 0.1:
                nx, ny = 0, 0
            if rng.random() < 0.04:
                r[rng.choice(["ISTL", "ISTG"])] = rng.choice([-1, 4])
            yield r, "map", (nx, ny)
        else:
            r["MODE"] = 1
            npt = rng.choice([100, 100, 100, 120, 99])
            if rng.random() < 0.03:
                r["VSL"] = -r["VSL"]
            yield r, "point", (npt,)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--lib")
    ap.add_argument("--table", action="store_true")
    ap.add_argument("--n", type=int, default=400)
    ap.add_argument("--seed", type=int, default=1)
    a = ap.parse_args()
    rng = random.Random(a.seed)
    if a.table:
        for r, kind, lens in records(rng, a.n):
            table_case(r, kind, lens)
        missing = [b for b in REQUIRED if b not in BRANCHES]
        if missing:
            print("branches not reached:", " ".join(missing), file=sys.stderr)
            return 1
        return 0
    if not a.lib:
        ap.error("--lib or --table is required")
    chk = Checker(ctypes.CDLL(a.lib))
    for it in range(a.n):
        r = random_record(rng)
        if it % 2 == 0:
            # Small maps, mostly of the right size, sometimes discovered.
            r["MODE"] = 0
            nx, ny = sizes(r)
            if rng.random() < 0.1:
                nx, ny = 0, 0
            if rng.random() < 0.04:
                r[rng.choice(["ISTL", "ISTG"])] = rng.choice([-1, 4])
            chk.run_map(r, nx, ny)
        else:
            r["MODE"] = 1
            npt = rng.choice([100, 100, 100, 120, 99])
            if rng.random() < 0.03:
                r["VSL"] = -r["VSL"]
            chk.run_point(r, npt)
    missing = [b for b in REQUIRED if b not in BRANCHES]
    print("flowmap crosscheck: %d records, %d mismatches" % (a.n, chk.failures))
    if missing:
        print("branches not reached:", " ".join(missing))
    return 1 if chk.failures or missing else 0


if __name__ == "__main__":
    sys.exit(main())
