#!/usr/bin/env python3
"""Independent reference model of the slip (pipes1), no-slip (pipes4) and
Aziz-Govier-Fogarasi (pipes9) correlations, compared point by point with the
shared library through ctypes.

Written from the method's equations, not from the C++ sources. Only the
standard library is used. Every output is filled with a sentinel before the
call, so the comparison also covers which outputs each path leaves untouched,
and the diagnostic lines are compared through the library's line sink.

    python3 slip.py --lib build/libpipecorr.so [--n 4000] [--seed 1]

Exit status 0 when every point agrees.
"""

import argparse
import ctypes
import math
import random
import sys

SENT_D = -777.25
SENT_I = -77

# Branches of the reference model that the random points reached.
HITS = {}


def hit(name):
    HITS[name] = HITS.get(name, 0) + 1


# ---------------------------------------------------------------- IEEE helpers
def pw(x, y):
    """x**y with the C pow conventions for the cases met here."""
    if math.isnan(x) or math.isnan(y):
        return math.nan
    if x < 0.0 and y != int(y):
        return math.nan
    if x == 0.0:
        if y < 0.0:
            return math.inf
        return 0.0 if y > 0.0 else 1.0
    try:
        return math.pow(x, y)
    except OverflowError:
        return math.inf


def lg(x):
    if math.isnan(x) or x < 0.0:
        return math.nan
    if x == 0.0:
        return -math.inf
    return math.log10(x)


def sq(x):
    if math.isnan(x) or x < 0.0:
        return math.nan
    return math.sqrt(x)


def fmt_e(v, width):
    """Scientific field: d.dddddE+xx, three exponent digits without E."""
    if v == 0.0:
        v = 0.0
    s = "%.5E" % v
    mant, exp = s.split("E")
    sign = exp[0]
    digits = exp[1:].lstrip("0")
    if len(digits) <= 2:
        body = mant + "E" + sign + digits.rjust(2, "0")
    else:
        body = mant + sign + digits
    return body.rjust(width)


# ------------------------------------------------------- shared friction parts
def spfric(epsmin, eps, re):
    r = max(re, 0.001)
    if r < 2000.0:
        return 16.0 / r
    e = max(eps, epsmin)
    a = pw(e / 3.7, 1.11)
    b = 3.6 * lg(a + 6.9 / r)
    ft = 1.0 / (b * b)
    if r < 4000.0:
        return ft + (4000.0 - r) / 2000.0 * (16.0 / r - ft)
    return ft


class Ctx:
    def __init__(self, iprint, ierr):
        self.iprint = iprint
        self.ierr = ierr
        self.lines = []

    def printing(self):
        return (self.iprint & 1) != 0

    def store(self, code):
        if self.ierr >= 0:
            self.ierr = code

    def say(self, *lines):
        if self.printing():
            self.lines.extend(lines)


def p2fric(c, gm, rhol, rhog, rhoref, visg, visl, d, eps, pgg, pgl):
    sg = -1.0 if pgg < 0.0 else 1.0
    sl = -1.0 if pgl < 0.0 else 1.0
    if (rhol <= 0 or rhog <= 0 or rhoref <= 0 or visg <= 0 or visl <= 0 or d <= 0
            or eps < 0 or abs(sg + sl) < 1e-6):
        c.store(-14)
        c.say("***P2FRIC ERROR: INPUT DATA UNACCEPTABLE")
        return None
    b = gm if gm >= 300.0 else 300.0 + (300.0 - gm) ** 2 / 40.0
    gam = max((rhog / rhol) * pw(visg / visl, 0.2), 0.00316)
    t = 1.0 - 0.16 * (lg(gam) + 2.5) ** 2
    cc = 2.0 + 32.0 * t ** 3 / (1.0 + 0.005664 * pw(b, 0.8))
    cmax = sq(rhol / rhog) + 1.0 / sq(rhol / rhog)
    if cc <= cmax:
        c2 = sq(rhoref / rhog) * pw(rhol / rhog, 0.125)
        if cc < c2:
            cc = cmax if c2 >= cmax else c2
    cc = cc * 0.5 * (1.0 + pw(10.0, -200.0 * eps))
    s = -1.0 if pgl < 0.0 else 1.0
    return pgg + pgl + s * abs(cc) * sq(pgg * pgl)


# ---------------------------------------------------------------- pipes1
def pvoid(c, gm, xg, xl, rhol, rhog, visg, visl, d, sint):
    if rhog <= 0 or rhol <= 0 or visl <= 0 or visg <= 0 or d <= 0 or abs(sint) > 1:
        c.store(-15)
        c.say("***PVOID ERROR: INPUT DATA UNACCEPTABLE")
        return None
    r = xg * rhol / (xl * rhog)
    cg = lg(rhog / rhol) + 0.2 * lg(visg / visl)
    m = max(lg(abs(gm)), 1.0)
    th = math.asin(sint)
    thd = th * 180.0 / 3.141592653589793
    if th > 0:
        hit("pvoid upward")
        k = 1.667 - 0.00206 * thd + 0.247 * math.sin(2 * th)
    else:
        hit("pvoid level/downward")
        k = 1.667 + 0.00652 * thd + 0.772 * math.sin(2 * th)
    q = 1 + 0.1292 * cg * (1 - 0.3792 * lg(r)) * (cg + 4.007) * (1 + 0.1377 * m)
    s = pw(10.0, k * cg * q / (-0.7563 - m))
    if s < 1.0:
        hit("pvoid slip floor")
        s = 1.0
    vf = 1.0 / (1.0 + s / r)
    if c.printing() and (d < 0.009 or d > 0.216 or gm < 11 or gm > 9086
                         or cg < -3.769551078621726 or cg > -0.10790539730951958):
        hit("pvoid warning")
        c.say("***PVOID WARNING: CORRELATION USED OUTSIDE TESTED RANGE")
    return vf


def ref_pipes1(iprint, ierr, a):
    (D, GM, XG, XL, GL, GG, RHOG, RHOL, RHOREF, VISL, VISG, EPS, EPSMIN, VSL, VSG,
     SINT, GRAV) = a
    c = Ctx(iprint, ierr)
    out = {"REG": SENT_I, "VFRAC": SENT_D, "PGF": SENT_D, "PGH": SENT_D}
    out["REG"] = 0
    pgl = 2 * spfric(EPSMIN, EPS, GL * D / VISL) * GL * VSL / (-D)
    pgg = 2 * spfric(EPSMIN, EPS, GG * D / VISG) * GG * VSG / (-D)
    pgf = p2fric(c, GM, RHOL, RHOG, RHOREF, VISG, VISL, D, EPS, pgg, pgl)
    if pgf is not None:
        out["PGF"] = pgf
    if c.ierr < 0:
        return c, out
    vf = pvoid(c, GM, XG, XL, RHOL, RHOG, VISG, VISL, D, SINT)
    if vf is not None:
        out["VFRAC"] = vf
    if c.ierr < 0:
        return c, out
    out["PGH"] = -(GRAV * SINT) * (RHOG * vf + (1 - vf) * RHOL)
    return c, out


# ---------------------------------------------------------------- pipes4
def pcfric(c, method, gm, rhom, vism, d, eps, epsmin):
    if rhom <= 0 or gm <= 0 or d <= 0:
        c.store(-18)
        c.say("", "***PCFRIC ERROR: INPUT DATA UNACCEPTABLE", "")
        return None
    x = 0.671969 * gm * d
    y = lg(x)
    f = 1.5787 - 3.3415 * y + 0.587 * y * y
    if x > 30.238605 and method == 5:
        ext = -0.253 - 3.12 * y + 1.75 * y ** 2 - 0.35 * y ** 3
        hit("pcfric extension wins" if ext > f else "pcfric extension loses")
        f = max(f, ext)
    elif c.printing() and y > 2:
        hit("pcfric warning")
        c.say("***PCFRIC WARNING: FLUX-DIAMETER PRODUCT BEYOND RANGE OF CORRELATION")
    ff = pw(10.0, f)
    if ff > 20:
        hit("pcfric blend")
        y20 = (3.3415 - math.sqrt(3.3415 ** 2 - 4 * 0.587 * (1.5787 - math.log10(20)))) / (2 * 0.587)
        x20 = 10 ** y20
        f1 = spfric(epsmin, eps, x20 / (0.671969 * vism))
        f2 = spfric(epsmin, eps, x / (0.671969 * vism))
        ff = (1 + 0.00016 / f1) / (1 / ff + 8e-6 / f2)
    return -2 * ff * gm * gm / (d * rhom)


def ref_pipes4(iprint, ierr, method, a):
    GM, XG, XL, D, RHOG, RHOL, EPS, EPSMIN, VISG, VISL, SINT, GRAV = a
    c = Ctx(iprint, ierr)
    out = {"REG": SENT_I, "RHOM": SENT_D, "VFRAC": SENT_D, "PGF": SENT_D, "PGH": SENT_D}
    vf = XG / (XG + XL * RHOG / RHOL)
    rhom = RHOG * vf + RHOL * (1 - vf)
    vism = VISG * vf + VISL * (1 - vf)
    out.update(VFRAC=vf, RHOM=rhom, REG=0)
    pgf = pcfric(c, method, GM, rhom, vism, D, EPS, EPSMIN)
    if pgf is not None:
        out["PGF"] = pgf
    if c.ierr >= 0:
        out["PGH"] = -(SINT * GRAV) * rhom
    return c, out


# ------------------------------------------------- Duns and Ros sub-models
def drf2(x):
    u = lg(x)
    if u < -0.3:
        y = 0.0048
    elif u > 1.8:
        y = -0.695
    else:
        y = 0.0048 - 0.6998 * (u + 0.3) / 2.1
    return 10 ** y


def drfric(c, reg, gg, gl, vm, vsg, vsl, epsmin, eps, nd, rhol, rhog, visl, visg, d, sigma):
    if min(rhol, rhog, visl, visg, vsg, vsl, d, sigma) <= 0:
        c.store(-5)
        c.say("", "***DRFRIC ERROR: INPUT DATA UNACCEPTABLE", "")
        return None
    reg_ = d * gg / visg
    rel = d * gl / visl
    r = vsg / vsl
    if reg in (1, 2, 3):
        f1 = spfric(epsmin, eps, rel)  # Fanning
        fm = 4 * f1                    # Moody: the chart's and f3's factor
        f2 = drf2(fm * r * pw(nd, 2.0 / 3.0))
        f3 = 1 + fm * math.sqrt(r / 50)
        return -(2 * gl * vm / d) * f1 * f2 / f3
    if reg == 4:
        nwe = (rhog / rhol) * (visl * vsg / sigma) ** 2
        k = max(34.0, 174.8 * pw(nwe, 0.302))
        ef = k * rhog * sigma / (gg * gg * d)
        ef = min(ef, 0.5)  # upper end of the film-roughness range
        f = spfric(epsmin, ef, reg_)
        return -(2 * gg * vm / d) * f
    return None


def drvoid_slug_or_mist(c, reg, rhol, vm, vsg, grav, sigma, nlv, ngv, nd, nl):
    if reg == 4:
        return vsg / vm
    x = lg(nl)
    q = -0.574 + 2.06 * x + 1.37 * x * x
    if x <= -1:
        y5 = -0.7223 / pw(abs(x + 0.9273), 0.2075)
    elif x <= -0.6:
        y5 = q
    else:
        y5 = min(q, -1.305 + 0.501 * (x + 0.5711), -1.08 + 0.283 * (x + 0.1218))
    f5 = 10 ** y5
    if x < -1.498:
        f6 = max(0.98 - 2.414 * (x + 2.723), 23.2 + 32.11 * x + 14.32 * x ** 2 + 2.044 * x ** 3)
    elif x < -1:
        f6 = max(0.382 + 3.134 * (x + 1.498), 1.358 + 3.923 * (x + 1.187))
    else:
        f6 = min(8.534 + 26.77 * x + 35.67 * x ** 2 + 15.35 * x ** 3,
                 1.728 + 0.0159 * x + 0.3886 * x ** 2 - 0.2733 * x ** 3)
    if x < -0.222:
        y7 = -1.6125 - 0.0585 * x + 0.1993 * x ** 2 + 0.044 * x ** 3
    else:
        y7 = -1.6886 + 0.08643 / (1.096 + x)
    f7 = 10 ** y7
    s = (1 + f5) * (pw(ngv, 0.982) + f6 + 0.029 * nd) / (1 + f7 * nlv) ** 2
    vslip = s * pw(grav * sigma / rhol, 0.25)
    b = 1 + vm / vslip
    disc = b * b - 4 * vsg / vslip
    vf = (b - math.sqrt(disc)) / 2 if disc > 0 else 0.0
    if disc <= 0 or vf <= 0 or vf >= 1:
        hit("drvoid no legitimate root")
        c.store(-20)
        c.say("", "***DRVOID ERROR: LEGITIMATE VOID FRACTION NOT FOUND", "")
    return vf


def apgrad(c, ichoke, vm, vsg, rhons, p, gm):
    """Returns (ACCF, GM)."""
    ek = vm * vsg * rhons / p
    if ek < 1:
        hit("apgrad not choked")
        return 1 - ek, gm
    hit(f"apgrad choked mode {1 if ichoke == 1 else 0}")
    r = 1 / math.sqrt(ek)
    if ichoke == 1:
        c.store(-3)
        c.say("***APGRAD ERROR: MODEL FLOW CHOKED",
              "SCALE DOWN MASS FLOW BY FACTOR " + fmt_e(r, 12))
    else:
        gm = gm * r
        c.say("***APGRAD: MASS FLUX REDUCED TO " + fmt_e(gm, 12) + " KG/M2.S")
    return 1.0, gm


# ---------------------------------------------------------------- pipes9
def pgslug(c, grav, d, drho, rhog, rhol, epsmin, eps, vm, vsg, sigma, visl, sint):
    """Returns (VFRAC or None, PGF or None, PGH or None)."""
    if min(grav, d, drho, sigma, rhol, rhog, vsg, vm, visl) <= 0:
        c.store(-25)
        c.say("***PGSLUG ERROR: INPUT DATA UNACCEPTABLE")
        return None, None, None
    nf = math.sqrt(d ** 3 * grav * rhol * drho) / visl
    ne = grav * d * d * drho / sigma
    if nf <= 18:
        hit("pgslug m = 25")
        m = 25.0
    elif nf < 250:
        hit("pgslug m from NF")
        m = 69 * nf ** -0.35
    else:
        hit("pgslug m = 10")
        m = 10.0
    cd = 0.345 * (1 - math.exp(-0.029 * nf)) * (1 - math.exp((3.37 - ne) / m))
    vinf = cd * math.sqrt(grav * d * drho / rhol)
    vf = vsg / (1.2 * vm + vinf)
    if not (0 < vf < 1):
        hit("pgslug void fraction outside (0, 1)")
        c.store(-26)
        c.say("", "***PGSLUG ERROR: LEGITIMATE VOID FRACTION NOT FOUND", "")
        return vf, None, None
    rhom = rhog * vf + (1 - vf) * rhol
    f = spfric(epsmin, eps, rhol * vm * d / visl)
    return vf, -2 * f * rhom * vm * vm / d, -grav * sint * rhom


def ref_pipes9(iprint, ierr, a, gm, ichoke):
    (D, XG, XL, RHOG, RHOL, RHONS, GG, GL, VISG, VISL, VM, VSG, VSL, SINT, GRAV, P,
     SIGMA, EPS, EPSMIN) = a
    c = Ctx(iprint, ierr)
    out = {"REG": SENT_I, "VFRAC": SENT_D, "ACCF": SENT_D, "PGF": SENT_D, "PGH": SENT_D,
           "GM": gm}
    F = pw(RHOL / (GRAV * SIGMA), 0.25)
    NGV = XG * gm * F / RHOG
    NLV = XL * gm * F / RHOL
    ND = D * sq(RHOL * GRAV / SIGMA)
    NL = VISL * pw(GRAV / (RHOL * SIGMA ** 3), 0.25)
    phi = pw(0.0727 * RHOL / (998 * SIGMA), 0.25)
    NX = 3.28084 * VSG * pw(RHOG / 1.293, 1 / 3) * phi
    NY = 3.28084 * VSL * phi
    N1 = 0.51 * pw(100 * NY, 0.172)
    N2 = 8.61 + NY / 0.263
    N3 = 70 * pw(100 * NY, -0.152)
    if NX < N1:
        reg = 1
    elif (NY < 4 and NX < N2) or (NY >= 4 and NX < 26.5):
        reg = 2
    elif NY < 4 and NX < N3:
        reg = 3
    elif (NY < 4 and NX >= N3) or (NY >= 4 and NX >= 26.5):
        reg = 4
    else:
        reg = 0
    out["REG"] = reg
    hit(f"pipes9 regime {reg}" + (" NY>=4" if NY >= 4 else ""))
    if reg == 0:
        c.store(-27)
        c.say("", "***PIPES9 ERROR: NO FLOW REGIME FOUND")
        return c, out
    if reg == 1:
        vf = VSG / (1.2 * VM + 1.41 * pw(GRAV * SIGMA * (RHOL - RHOG) / RHOL ** 2, 0.25))
        out["VFRAC"] = vf
        if not (0 < vf < 1):
            c.store(-24)
            c.say("***PIPES9 ERROR: LEGITIMATE VOID FRACTION NOT FOUND")
            return c, out
        rhom = RHOG * vf + RHOL * (1 - vf)
        f = spfric(EPSMIN, EPS, RHOL * VM * D / VISL)
        out["PGF"] = -2 * f * rhom * VM * VM / D
        out["PGH"] = -GRAV * SINT * rhom
        return c, out
    slug_args = (GRAV, D, RHOL - RHOG, RHOG, RHOL, EPSMIN, EPS, VM, VSG, SIGMA, VISL, SINT)
    dr_args = (GG, GL, VM, VSG, VSL, EPSMIN, EPS, ND, RHOL, RHOG, VISL, VISG, D, SIGMA)
    if reg == 2:
        vf, pgf, pgh = pgslug(c, *slug_args)
        for k, v in (("VFRAC", vf), ("PGF", pgf), ("PGH", pgh)):
            if v is not None:
                out[k] = v
        return c, out
    if reg == 3:
        vf, pgfs, pghs = pgslug(c, *slug_args)
        if vf is not None:
            out["VFRAC"] = vf
        if c.ierr < 0:
            return c, out
        pgfm = drfric(c, 3, *dr_args)
        if c.ierr < 0:
            return c, out
        vf = drvoid_slug_or_mist(c, 3, RHOL, VM, VSG, GRAV, SIGMA, NLV, NGV, ND, NL)
        out["VFRAC"] = vf
        if c.ierr < 0:
            return c, out
        pghm = -GRAV * SINT * (RHOG * vf + (1 - vf) * RHOL)
        w = (N3 - NX) / (N3 - N2)
        out["PGF"] = w * pgfs + (1 - w) * pgfm
        out["PGH"] = w * pghs + (1 - w) * pghm
        return c, out
    # mist
    pgf = drfric(c, 4, *dr_args)
    if pgf is not None:
        out["PGF"] = pgf
    if c.ierr < 0:
        return c, out
    vf = drvoid_slug_or_mist(c, 4, RHOL, VM, VSG, GRAV, SIGMA, NLV, NGV, ND, NL)
    out["VFRAC"] = vf
    if c.ierr < 0:
        return c, out
    out["PGH"] = -GRAV * SINT * (RHOG * vf + (1 - vf) * RHOL)
    out["ACCF"], out["GM"] = apgrad(c, ichoke, VM, VSG, RHONS, P, gm)
    return c, out


# ---------------------------------------------------------------- library side
SINK = ctypes.CFUNCTYPE(None, ctypes.c_char_p, ctypes.c_void_p)


class Lib:
    def __init__(self, path):
        self.lib = ctypes.CDLL(path)
        self.lines = []
        self._sink = SINK(self._receive)
        self.lib.pipecorr_set_diagnostic_sink(self._sink, None)
        d, i = ctypes.c_double, ctypes.c_int32
        pd, pi = ctypes.POINTER(d), ctypes.POINTER(i)
        shapes = {"pipes1": [i, pi] + [d] * 17 + [pi, pd, pd, pd],
                  "pipes4": [i, pi, i] + [d] * 12 + [pi, pd, pd, pd, pd],
                  "pipes9": [i, pi, d, pd] + [d] * 18 + [pi, pd, i, pd, pd, pd]}
        for name, argtypes in shapes.items():
            f = getattr(self.lib, name, None)
            if f is not None:
                f.argtypes = argtypes
                f.restype = None

    def _receive(self, line, _user):
        self.lines.append(line.decode())

    def pipes1(self, iprint, ierr, a):
        self.lines = []
        e = ctypes.c_int32(ierr)
        reg = ctypes.c_int32(SENT_I)
        v, f, h = (ctypes.c_double(SENT_D) for _ in range(3))
        self.lib.pipes1(iprint, ctypes.byref(e), *a, ctypes.byref(reg), ctypes.byref(v),
                        ctypes.byref(f), ctypes.byref(h))
        return e.value, {"REG": reg.value, "VFRAC": v.value, "PGF": f.value, "PGH": h.value}

    def pipes4(self, iprint, ierr, method, a):
        self.lines = []
        e = ctypes.c_int32(ierr)
        reg = ctypes.c_int32(SENT_I)
        rm, v, f, h = (ctypes.c_double(SENT_D) for _ in range(4))
        self.lib.pipes4(iprint, ctypes.byref(e), method, *a, ctypes.byref(reg),
                        ctypes.byref(rm), ctypes.byref(v), ctypes.byref(f), ctypes.byref(h))
        return e.value, {"REG": reg.value, "RHOM": rm.value, "VFRAC": v.value,
                         "PGF": f.value, "PGH": h.value}

    def pipes9(self, iprint, ierr, a, gm, ichoke):
        self.lines = []
        e = ctypes.c_int32(ierr)
        g = ctypes.c_double(gm)
        reg = ctypes.c_int32(SENT_I)
        v, acc, f, h = (ctypes.c_double(SENT_D) for _ in range(4))
        D, rest = a[0], a[1:]
        self.lib.pipes9(iprint, ctypes.byref(e), D, ctypes.byref(g), *rest, ctypes.byref(reg),
                        ctypes.byref(v), ichoke, ctypes.byref(acc), ctypes.byref(f),
                        ctypes.byref(h))
        return e.value, {"REG": reg.value, "VFRAC": v.value, "ACCF": acc.value,
                         "PGF": f.value, "PGH": h.value, "GM": g.value}


# ---------------------------------------------------------------- comparison
def close(a, b):
    if isinstance(a, int) or isinstance(b, int):
        return a == b
    if math.isnan(a) or math.isnan(b):
        return math.isnan(a) and math.isnan(b)
    if math.isinf(a) or math.isinf(b):
        return a == b
    return abs(a - b) <= 1e-9 * max(abs(a), abs(b)) + 1e-12


def lines_match(ref, got):
    """Exact lines, except that numeric fields may differ in the last digit."""
    if len(ref) != len(got):
        return False
    for r, g in zip(ref, got):
        if r == g:
            continue
        if len(r) != len(g) or r.split()[:-2] != g.split()[:-2]:
            return False
    return True


def lu(rng, lo, hi):
    return 10 ** rng.uniform(math.log10(lo), math.log10(hi))


def gas_liquid_point(rng):
    """A point with consistent flows: densities, flows, velocities."""
    rhol = rng.uniform(500, 1100)
    rhog = lu(rng, 0.5, 150)
    vsl = lu(rng, 0.003, 8)
    vsg = lu(rng, 0.01, 80)
    if rng.random() < 0.05:
        vsl = -vsl
        vsg = -vsg
    gl, gg = rhol * vsl, rhog * vsg
    gm = gl + gg
    return dict(RHOL=rhol, RHOG=rhog, VSL=vsl, VSG=vsg, GL=gl, GG=gg, GM=gm,
                XG=gg / gm, XL=gl / gm, VM=vsl + vsg, RHONS=gm / (vsl + vsg),
                VISL=lu(rng, 2e-4, 0.2), VISG=lu(rng, 8e-6, 3e-5),
                D=lu(rng, 0.005, 0.5), SINT=rng.choice([rng.uniform(-1, 1), 0.0, 1.0, -1.0]),
                GRAV=9.81, SIGMA=lu(rng, 0.005, 0.08), EPS=rng.choice([0.0, lu(rng, 1e-6, 0.02)]),
                EPSMIN=rng.choice([0.0, lu(rng, 1e-7, 1e-3)]), P=lu(rng, 5e3, 2e7))


def spoil(rng, pt, names):
    """Occasionally make one input illegal, to reach the error paths."""
    if rng.random() < 0.15:
        k = rng.choice(names)
        pt[k] = rng.choice([0.0, -abs(pt[k]) - 0.1])
    return pt


OUT_KEYS = {
    "pipes1": ["REG", "VFRAC", "PGF", "PGH"],
    "pipes4": ["REG", "RHOM", "VFRAC", "PGF", "PGH"],
    "pipes9": ["REG", "VFRAC", "ACCF", "PGF", "PGH", "GM"],
}

# Branches every run of the default size must reach.
REQUIRED = [
    "pvoid upward", "pvoid level/downward", "pvoid slip floor", "pvoid warning",
    "pcfric extension wins", "pcfric extension loses", "pcfric warning", "pcfric blend",
    "pipes9 regime 0", "pipes9 regime 1", "pipes9 regime 1 NY>=4", "pipes9 regime 2",
    "pipes9 regime 2 NY>=4", "pipes9 regime 3", "pipes9 regime 4", "pipes9 regime 4 NY>=4",
    "apgrad not choked", "apgrad choked mode 0", "apgrad choked mode 1",
    "drvoid no legitimate root", "pgslug void fraction outside (0, 1)",
    "pgslug m = 25", "pgslug m from NF", "pgslug m = 10",
]


def cases(n, seed, only):
    """Random points over every branch: (name, iprint, ierr0, selector, doubles, ctx, ref).

    The doubles are the export's double arguments in their order (for pipes9 the
    mass flux, passed by reference, in its place)."""
    rng = random.Random(seed)
    for _ in range(n):
        iprint = rng.choice([0, 1, 2, 3])
        ierr0 = rng.choice([0, 0, 0, 0, 0, -1])

        if "1" in only:
            pt = gas_liquid_point(rng)
            pt["RHOREF"] = rng.choice([1.0, 1.2, lu(rng, 0.5, 50)])
            if rng.random() < 0.1:
                pt["SINT"] = rng.choice([1.0000001, -1.0000001, 1.0, -1.0])
            if rng.random() < 0.05:
                pt["GM"] = rng.choice([5.0, 0.0, -30.0, 2e4])
            spoil(rng, pt, ["RHOG", "RHOL", "VISL", "VISG", "D", "RHOREF", "VSG", "EPS"])
            names = ["D", "GM", "XG", "XL", "GL", "GG", "RHOG", "RHOL", "RHOREF", "VISL", "VISG",
                     "EPS", "EPSMIN", "VSL", "VSG", "SINT", "GRAV"]
            a = [pt[k] for k in names]
            try:
                c, ref = ref_pipes1(iprint, ierr0, a)
            except (ZeroDivisionError, ValueError, OverflowError):
                pass
            else:
                yield "pipes1", iprint, ierr0, 0, a, c, ref

        if "4" in only:
            pt = gas_liquid_point(rng)
            method = rng.choice([5, 5, 0, 1, 4])
            # flux-diameter products from deep laminar to far beyond the curve
            pt["GM"] = lu(rng, 1e-3, 3e4) / pt["D"] if rng.random() < 0.7 else pt["GM"]
            spoil(rng, pt, ["RHOG", "RHOL", "GM", "D"])
            names = ["GM", "XG", "XL", "D", "RHOG", "RHOL", "EPS", "EPSMIN", "VISG", "VISL",
                     "SINT", "GRAV"]
            a = [pt[k] for k in names]
            try:
                c, ref = ref_pipes4(iprint, ierr0, method, a)
            except (ZeroDivisionError, ValueError, OverflowError):
                pass
            else:
                yield "pipes4", iprint, ierr0, method, a, c, ref

        if "9" in only:
            pt = gas_liquid_point(rng)
            ichoke = rng.choice([1, 0, 2])
            if rng.random() < 0.1:
                pt["P"] = lu(rng, 50, 5e4)  # choked mist flow
            if rng.random() < 0.05:
                pt["VSL"] = 0.0
            if rng.random() < 0.08:
                pt["D"] = lu(rng, 5e-4, 5e-3)  # Eotvos number below 3.37
            if rng.random() < 0.05:
                pt["VM"] *= rng.uniform(0.2, 1.0)  # a host's inconsistent mixture velocity
            spoil(rng, pt, ["RHOG", "VISL", "VISG", "VSG", "VSL", "SIGMA", "VM"])
            names = ["D", "XG", "XL", "RHOG", "RHOL", "RHONS", "GG", "GL", "VISG", "VISL", "VM",
                     "VSG", "VSL", "SINT", "GRAV", "P", "SIGMA", "EPS", "EPSMIN"]
            a = [pt[k] for k in names]
            try:
                c, ref = ref_pipes9(iprint, ierr0, a, pt["GM"], ichoke)
            except (ZeroDivisionError, ValueError, OverflowError):
                pass
            else:
                yield "pipes9", iprint, ierr0, ichoke, a[:1] + [pt["GM"]] + a[1:], c, ref


def missing_branches():
    return [b for b in REQUIRED if not HITS.get(b)]


def write_table(args):
    """The cases as a text table for the in-process comparison of the tests."""
    out = sys.stdout
    for name, iprint, ierr0, sel, a, c, ref in cases(args.n, args.seed, args.only):
        out.write(f"P {name} {iprint} {ierr0} {sel} " + " ".join(repr(float(v)) for v in a) + "\n")
        vals = []
        for k in OUT_KEYS[name]:
            v = ref[k]
            vals.append("-" if v in (SENT_D, SENT_I) and k != "GM" else repr(v))
        out.write(f"R {c.ierr} " + " ".join(vals) + "\n")
        for line in c.lines:
            out.write(("L " + line if line else "L") + "\n")
        out.write("E\n")
    miss = missing_branches()
    if miss:
        sys.stderr.write("branches not reached: " + ", ".join(miss) + "\n")
        return 2
    return 0


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--lib", help="shared library to compare with through ctypes")
    ap.add_argument("--table", action="store_true", help="write the cases as a table")
    ap.add_argument("--n", type=int, default=4000)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--only", default="149")
    args = ap.parse_args()
    if args.table:
        return write_table(args)
    if not args.lib:
        ap.error("--lib or --table is required")
    lib = Lib(args.lib)
    bad = 0
    seen = {}

    def report(name, a, extra, why, ref, got, rl, gl):
        nonlocal bad
        bad += 1
        if bad <= 15:
            print(f"MISMATCH {name} {why} args={a} {extra}\n  ref={ref}\n  got={got}"
                  f"\n  ref lines={rl}\n  got lines={gl}")

    for name, iprint, ierr0, sel, a, c, ref in cases(args.n, args.seed, args.only):
        if name == "pipes1":
            got_ierr, got = lib.pipes1(iprint, ierr0, a)
        elif name == "pipes4":
            got_ierr, got = lib.pipes4(iprint, ierr0, sel, a)
        else:
            got_ierr, got = lib.pipes9(iprint, ierr0, a[:1] + a[2:], a[1], sel)
        key = f"{name} reg{ref['REG']} ierr{c.ierr}"
        seen[key] = seen.get(key, 0) + 1
        extra = f"iprint={iprint} ierr0={ierr0} selector={sel}"
        if c.ierr != got_ierr:
            report(name, a, extra, f"IERR ref {c.ierr} got {got_ierr}", ref, got, c.lines,
                   lib.lines)
            continue
        wrong = [k for k in ref if not close(ref[k], got[k])]
        if wrong:
            report(name, a, extra, f"outputs {wrong}", ref, got, c.lines, lib.lines)
        elif not lines_match(c.lines, lib.lines):
            report(name, a, extra, "lines", ref, got, c.lines, lib.lines)

    for k in sorted(seen):
        print(f"{k}: {seen[k]}")
    for k in sorted(HITS):
        print(f"branch {k}: {HITS[k]}")
    miss = missing_branches()
    if miss:
        print("branches not reached: " + ", ".join(miss))
    print(f"{bad} mismatches")
    return 1 if bad or miss else 0


if __name__ == "__main__":
    sys.exit(main())
