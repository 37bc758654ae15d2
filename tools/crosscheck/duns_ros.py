#!/usr/bin/env python3
"""Independent reference model of the Duns and Ros (pipes6), Hagedorn and Brown
(pipes7) and Orkiszewski (pipes8) correlations with their sub-models, compared
point by point with the shared library through ctypes.

Written from the method's equations, not from the C++ sources; standard
library only. Every output is filled with a sentinel before the call, so the
comparison also covers which outputs each path leaves untouched, and the
diagnostic lines are compared through the library's line sink.

    python3 duns_ros.py --lib build/libpipecorr.so [--n 6000] [--seed 1]
    python3 duns_ros.py --table [--n 6000] [--seed 1]

The second form writes the points and the reference model's results as a text
table for the in-process comparison of the tests:
    P <export> <IPRINT> <IERR on entry> <ICHOKE> <inputs in argument order>
    R <IERR> <REG> <GM> <VFRAC> <ACCF> <PGF> <PGH>    ("-": left untouched)
    L <line>                                         (one per diagnostic line)
    E
Exit status 0 when every point agrees (or the table is complete) and every
listed branch was reached.
"""

import argparse
import ctypes
import math
import random
import re
import sys

SENT_D = -555.125
SENT_I = -55
RTOL = 1e-9

BRANCHES = {}


def reach(name):
    BRANCHES[name] = BRANCHES.get(name, 0) + 1


# Branches the random points must reach for the run to count.
REQUIRED = [
    "p6.bubble", "p6.slug", "p6.transition", "p6.mist", "p6.none",
    "p6.frict_err", "p6.void_err", "p6.choke_err", "p6.choke_reduce",
    "film.capped", "film.below_epsmin",
    "p7.bubble_region", "p7.outside", "p7.hb_err", "p7.homogeneous",
    "p7.warn_low", "p7.tail", "p7.blend",
    "p8.bubble", "p8.bubble_err", "p8.slug_low", "p8.slug_high",
    "p8.gamma_limited", "p8.slug_vfrac_kept", "p8.transition", "p8.mist", "p8.none",
    "vscal.band_chart", "vscal.band_formula", "vscal.v3", "vscal.v8",
    "entry_negative",
]


# ------------------------------------------------------------ IEEE helpers
def pw(x, y):
    if math.isnan(x) or math.isnan(y):
        return math.nan
    if x < 0.0 and y != int(y):
        return math.nan
    if x == 0.0:
        return math.inf if y < 0.0 else (0.0 if y > 0.0 else 1.0)
    try:
        return math.pow(x, y)
    except OverflowError:
        return math.inf


def log10(x):
    if math.isnan(x) or x < 0.0:
        return math.nan
    return -math.inf if x == 0.0 else math.log10(x)


def div(a, b):
    if b == 0.0:
        if a == 0.0 or math.isnan(a):
            return math.nan
        return math.copysign(math.inf, a) * math.copysign(1.0, b)
    return a / b


def root(x):
    return math.nan if (math.isnan(x) or x < 0.0) else math.sqrt(x)


def e_field(v, width):
    """Scientific layout: one digit, five decimals, E, signed two-digit
    exponent; exponents of three digits drop the E."""
    if v == 0.0:
        v = 0.0
    mant, ex = ("%.5E" % v).split("E")
    sign, digits = ex[0], ex[1:].lstrip("0").rjust(2, "0")
    body = mant + ("E" + sign + digits if len(digits) == 2 else sign + digits)
    return body.rjust(width)


def i_field(n, width):
    s = str(n)
    return "*" * width if len(s) > width else s.rjust(width)


class Call:
    """Status word and diagnostic lines of one export call."""

    def __init__(self, iprint, ierr):
        self.iprint, self.ierr, self.lines = iprint, ierr, []

    def on(self):
        return (self.iprint & 1) == 1

    def fail(self, code):
        if self.ierr >= 0:
            self.ierr = code

    def write(self, *lines):
        if self.on():
            self.lines.extend(lines)


# -------------------------------------------------- single-phase friction
def spfric(epsmin, eps, re):
    r = re if re > 0.001 else 0.001
    if r < 2000.0:
        return 16.0 / r
    e = eps if eps > epsmin else epsmin
    b = 3.6 * log10(pw(e / 3.7, 1.11) + 6.9 / r)
    ft = 1.0 / (b * b)
    if r < 4000.0:
        return ft + (4000.0 - r) / 2000.0 * (16.0 / r - ft)
    return ft


# ------------------------------------------------------ Duns and Ros parts
def drlim(nd):
    if nd < 30.0:
        l1 = 1.99
    elif nd > 62.0:
        l1 = 1.01
    else:
        l1 = 1.01 + 0.98 * log10(62.0 / nd) / 0.31527043477859146
    if nd > 62.0:
        l2 = 1.1
    else:
        l2 = max(0.2, 1.1 + 0.96 * log10(nd / 62.0))
    return l1, l2


def drf2(x):
    u = log10(x)
    if u < -0.3:
        y = 0.0048
    elif u > 1.8:
        y = -0.695
    else:
        y = 0.0048 - 0.6998 * (u + 0.3) / 2.1
    return pw(10.0, y)


def drfric(c, reg, gg, gl, vm, vsg, vsl, epsmin, eps, nd, rhol, rhog, visl, visg, d, sigma, out):
    for v in (rhol, rhog, visl, visg, vsg, vsl, d, sigma):
        if v <= 0.0:
            c.fail(-5)
            c.write("", "***DRFRIC ERROR: INPUT DATA UNACCEPTABLE", "")
            return
    reg_g = d * gg / visg
    reg_l = d * gl / visl
    ratio = vsg / vsl
    if reg in (1, 2, 3):
        f1 = spfric(epsmin, eps, reg_l)  # Fanning
        moody = 4.0 * f1                 # the chart and f3 are drawn with the Moody factor
        f2 = drf2(moody * ratio * pw(nd, 2.0 / 3.0))
        f3 = 1.0 + moody * root(ratio / 50.0)
        out["PGF"] = -(2.0 * gl * vm / d) * f1 * f2 / f3
    elif reg == 4:
        nwe = (rhog / rhol) * (visl * vsg / sigma) ** 2
        k = max(34.0, 174.8 * pw(nwe, 0.302))
        ef = div(k * rhog * sigma, gg * gg * d)
        if ef > 0.5:
            reach("film.capped")
            ef = 0.5
        if ef < epsmin:
            reach("film.below_epsmin")
        f = spfric(epsmin, ef, reg_g)
        out["PGF"] = -(2.0 * gg * vm / d) * f


def drvoid(c, reg, rhol, vm, vsg, grav, sigma, nlv, ngv, nd, nl, out):
    if reg == 4:
        out["VFRAC"] = div(vsg, vm)
        return
    if reg not in (1, 2, 3):
        return
    x = log10(nl)
    if reg == 1:
        p1 = 0.0753 - 0.638 * x - 0.399 * x * x
        if x <= -0.8:
            y1 = max(0.11 + 0.0203 * (x + 2.35), p1)
        else:
            y1 = max(p1, -0.037 - 0.22 * (x - 0.251))
        if x <= -0.709:
            y2 = max(-0.602, -0.308 - 0.927 * x - 0.654 * x * x)
        else:
            y2 = -0.0788 - 0.212 * x - 0.102 * x * x
        if x <= -0.743:
            y3 = max(-0.064, 0.612 + 0.0077 * x - 0.0546 * x * x + 0.0311 * x ** 3)
        else:
            y3 = 0.564 + 0.0546 * (x + 0.743)
        f4 = min(-28.3 + 69.9 * (x + 2.82), 6.75 + 45.0 * (x + 2.32), 55.5)
        s = pw(10, y1) + pw(10, y2) * nlv + (pw(10, y3) - f4 / nd) * (ngv / (1.0 + nlv)) ** 2
    else:
        q = -0.574 + 2.06 * x + 1.37 * x * x
        if x <= -1.0:
            y5 = -0.7223 / pw(abs(x + 0.9273), 0.2075)
        elif x <= -0.6:
            y5 = q
        else:
            y5 = min(q, -1.305 + 0.501 * (x + 0.5711), -1.08 + 0.283 * (x + 0.1218))
        if x < -1.498:
            f6 = max(0.98 - 2.414 * (x + 2.723), 23.2 + 32.11 * x + 14.32 * x * x + 2.044 * x ** 3)
        elif x < -1.0:
            f6 = max(0.382 + 3.134 * (x + 1.498), 1.358 + 3.923 * (x + 1.187))
        else:
            f6 = min(8.534 + 26.77 * x + 35.67 * x * x + 15.35 * x ** 3,
                     1.728 + 0.0159 * x + 0.3886 * x * x - 0.2733 * x ** 3)
        if x < -0.222:
            y7 = -1.6125 - 0.0585 * x + 0.1993 * x * x + 0.044 * x ** 3
        else:
            y7 = -1.6886 + 0.08643 / (1.096 + x)
        s = (1.0 + pw(10, y5)) * (pw(ngv, 0.982) + f6 + 0.029 * nd) / (1.0 + pw(10, y7) * nlv) ** 2
    vslip = s * pw(grav * sigma / rhol, 0.25)
    b = 1.0 + div(vm, vslip)
    disc = b * b - 4.0 * div(vsg, vslip)
    if disc > 0.0:
        out["VFRAC"] = (b - root(disc)) / 2.0
    else:
        out["VFRAC"] = 0.0
    a = out["VFRAC"]
    if not disc > 0.0 or not a > 0.0 or not a < 1.0:
        c.fail(-20)
        c.write("", "***DRVOID ERROR: LEGITIMATE VOID FRACTION NOT FOUND", "")


def apgrad(c, ichoke, vm, vsg, rhons, p, out):
    ek = div(vm * vsg * rhons, p)
    if ek < 1.0:
        out["ACCF"] = 1.0 - ek
        return
    r = 1.0 / root(ek)
    if ichoke == 1:
        reach("p6.choke_err")
        c.fail(-3)
        c.write("***APGRAD ERROR: MODEL FLOW CHOKED", "SCALE DOWN MASS FLOW BY FACTOR " + e_field(r, 12))
    else:
        reach("p6.choke_reduce")
        out["GM"] = out["GM"] * r
        c.write("***APGRAD: MASS FLUX REDUCED TO " + e_field(out["GM"], 12) + " KG/M2.S")
    out["ACCF"] = 1.0


def groups(a):
    f = pw(a["RHOL"] / (a["GRAV"] * a["SIGMA"]), 0.25)
    ngv = a["XG"] * a["GM"] * f / a["RHOG"]
    nlv = a["XL"] * a["GM"] * f / a["RHOL"]
    nd = a["D"] * root(a["RHOL"] * a["GRAV"] / a["SIGMA"])
    nl = a["VISL"] * pw(a["GRAV"] / (a["RHOL"] * a["SIGMA"] ** 3), 0.25)
    return ngv, nlv, nd, nl


def duns_ros_tail(c, a, reg, ngv, nlv, nd, nl, out):
    """Friction, void fraction, hydrostatic gradient and mist acceleration."""
    n_before = c.ierr
    drfric(c, reg, a["GG"], a["GL"], a["VM"], a["VSG"], a["VSL"], a["EPSMIN"], a["EPS"], nd,
           a["RHOL"], a["RHOG"], a["VISL"], a["VISG"], a["D"], a["SIGMA"], out)
    if c.ierr < 0:
        if n_before >= 0:
            reach("p6.frict_err")
        return
    drvoid(c, reg, a["RHOL"], a["VM"], a["VSG"], a["GRAV"], a["SIGMA"], nlv, ngv, nd, nl, out)
    if c.ierr < 0:
        reach("p6.void_err")
        return
    v = out["VFRAC"]
    out["PGH"] = -(a["GRAV"] * a["SINT"]) * (a["RHOG"] * v + (1.0 - v) * a["RHOL"])
    if reg == 4:
        apgrad(c, a["ICHOKE"], a["VM"], a["VSG"], a["RHONS"], a["P"], out)


def ref_pipes6(c, a, out):
    ngv, nlv, nd, nl = groups(a)
    l1, l2 = drlim(nd)
    b1 = l1 + l2 * nlv
    b2 = 50.0 + 36.0 * nlv
    b3 = 75.0 + 84.0 * pw(nlv, 0.75)
    if 0.0 <= ngv <= b1:
        reg = 1
    elif b1 < ngv <= b2:
        reg = 2
    elif b2 < ngv <= b3:
        reg = 3
    elif ngv > b3:
        reg = 4
    else:
        reg = 0
    reach("p6." + ["none", "bubble", "slug", "transition", "mist"][reg])
    out["REG"] = reg
    if reg == 0:
        c.fail(-19)
        c.write("", "***PIPES6 ERROR: NO FLOW REGIME FOUND")
        return
    duns_ros_tail(c, a, reg, ngv, nlv, nd, nl, out)


# ------------------------------------------------------- Hagedorn and Brown
def hbvoid(c, ngv, nlv, nd, nl, patm, out):
    for v in (ngv, nlv, nd, nl, patm):
        if v <= 0.0:
            c.ierr = -21
            c.write("***HBVOID ERROR: INPUT DATA UNACCEPTABLE")
            reach("p7.hb_err")
            return
    x = min(log10(nl), -0.466)
    y = -(2.75 * x * x + 2.81 * x + 2.01) / (x * x + 1.057 * x + 0.9344)
    if x < -2.0:
        y = max(y, -2.7)
    cnl = pw(10.0, y)
    phi = min(max(ngv * pw(nl, 0.38) / pw(nd, 2.14), 0.01), 0.09)
    if phi <= 0.03:
        psi = 1.405 + 0.405 * math.tanh((phi - 0.03) / 0.01)
    else:
        psi = 1.405 + 0.4125 * (1.0 - math.exp(-(phi - 0.03) / 0.015))
    u = log10(cnl * nlv * pw(patm, 0.1) / (pw(ngv, 0.575) * nd))

    def g_curve(t):
        return ((math.exp(-0.19 * (t + 2.08) ** 2) - 0.17 * math.exp(-1.5 * (t + 4.0) ** 2))
                / (1.0 - 0.17 * 0.00396757580204814))

    def e_curve(t):
        return 0.14 * pw(10.0, (t + 5.0) / 1.6)

    if u < -5.0:
        reach("p7.tail")
        h = e_curve(u)
    elif u < -4.7:
        reach("p7.blend")
        w = (u + 5.0) / 0.3
        h = (1.0 - w) * e_curve(u) + w * g_curve(u)
    else:
        h = g_curve(u)
    v = 1.0 - h * psi
    if v < 0.0 or v > 1.0:
        reach("p7.warn_low" if v < 0.0 else "p7.warn_high")
        c.write("***HBVOID WARNING: VFRAC HAS UNREALISTIC VALUE OF " + e_field(v, 12))
    out["VFRAC"] = min(max(v, 0.0), 1.0)


def ref_pipes7(c, a, out):
    ngv, nlv, nd, nl = groups(a)
    l1, l2 = drlim(nd)
    out["REG"] = 1 if (ngv > 0.0 and ngv <= l1 + l2 * nlv) else 0
    reach("p7.bubble_region" if out["REG"] == 1 else "p7.outside")
    hbvoid(c, ngv, nlv, nd, nl, a["P"] / 101325.0, out)
    if c.ierr < 0:
        return
    rhol, rhog, rhons = a["RHOL"], a["RHOG"], a["RHONS"]
    rhom = rhog * out["VFRAC"] + rhol * (1.0 - out["VFRAC"])
    if rhons > rhom:
        reach("p7.homogeneous")
        c.write("***PIPES7: HOMOGENEOUS TWO-PHASE DENSITY USED")
        out["VFRAC"] = (rhol - rhons) / (rhol - rhog)
    rho = max(rhons, rhom)
    out["PGH"] = -(a["GRAV"] * a["SINT"]) * rho
    v = out["VFRAC"]
    mum = pw(a["VISG"], v) * pw(a["VISL"], 1.0 - v)
    f = spfric(a["EPSMIN"], a["EPS"], a["VM"] * rho * a["D"] / mum)
    out["PGF"] = -2.0 * f * a["GM"] ** 2 / (rho * a["D"])


# --------------------------------------------------------------- Orkiszewski
def vscal(grav, d, rhol, visl, ren):
    s = root(grav * d)
    vb = 0.5 * s
    a = 8.74e-6 * ren
    v3, v8, vbs = (0.546 + a) * s, (0.35 + a) * s, (0.251 + a) * s
    re = ren
    coef = {
        3: 1.0 + (0.000259 - 3.1e-8 * re) * re,
        4: 1.0 + (9.03e-5 - 1.62e-9 * re) * re,
        5: 1.0 + (6.16e-5 - 2.1e-9 * re) * re,
        6: 1.0 + (4.42e-5 - 7.39e-10 * re) * re,
        7: 1.0 + (3.61e-5 - 6.37e-10 * re) * re,
        8: 1.0 + (3.34e-5 - 8.66e-10 * re) * re,
    }
    limit = {3: 3000.0, 4: 5000.0, 5: 6000.0, 6: 6000.0, 7: 6000.0}
    cval = -1e300
    for n in range(10):
        if n == 9:
            reach("vscal.pass_limit")
        v0 = vb
        reb = rhol * d * vb / visl
        if reb <= 3000.0:
            reach("vscal.v3")
            vb = v3
        elif reb < 8000.0:
            k = int(reb / 1000.0)
            t = reb / 1000.0 - k
            if ren <= limit[k]:
                cval = (1.0 - t) * coef[k] + t * coef[k + 1]
            if cval > 0.0:
                reach("vscal.band_chart")
                vb = 0.35 * s * cval * (1.0 - math.exp(-0.164 * reb))
            else:
                reach("vscal.band_formula")
                vb = root(vbs * vbs + 11170.0 * visl / (rhol * root(d))) + 0.5 * vbs
        elif reb > 8000.0:
            reach("vscal.v8")
            vb = v8
        if abs(div(vb - v0, vb)) < 0.001:
            break
    return vb


def ref_pipes8(c, a, out):
    ngv, nlv, nd, nl = groups(a)
    vm, vsg, d, grav = a["VM"], a["VSG"], a["D"], a["GRAV"]
    rhol, rhog = a["RHOL"], a["RHOG"]
    lb = max(0.13, 1.071 - 7.139 * vm * vm / (grav * d))
    gf = div(vsg, vm)
    b2 = 50.0 + 36.0 * nlv
    b3 = 75.0 + 84.0 * pw(nlv, 0.75)
    if lb > gf:
        reg = 1
    elif gf >= lb and ngv <= b2:
        reg = 2
    elif b2 < ngv <= b3:
        reg = 3
    elif ngv > b3:
        reg = 4
    else:
        reg = 0
    out["REG"] = reg
    if reg == 0:
        reach("p8.none")
        c.fail(-22)
        c.write("", "***PIPES8 ERROR: NO FLOW REGIME FOUND")
        return
    if reg == 1:
        reach("p8.bubble")
        b = 1.0 + vm / 0.24
        disc = b * b - 4.0 * vsg / 0.24
        out["VFRAC"] = (b - root(disc)) / 2.0 if disc > 0.0 else 0.0
        v = out["VFRAC"]
        if not disc > 0.0 or not v > 0.0 or not v < 1.0:
            reach("p8.bubble_err")
            c.fail(-23)
            c.write("", "***PIPES8 ERROR: LEGITIMATE GRIFFITH VOID FRACTION NOT FOUND", "")
            return
        hl = 1.0 - v
        out["PGH"] = -(grav * a["SINT"]) * (rhog * v + rhol * hl)
        f = spfric(a["EPSMIN"], a["EPS"], a["GL"] * d / (a["VISL"] * hl))
        out["PGF"] = -2.0 * f * a["VSL"] * a["GL"] / (d * hl * hl)
        return
    if reg == 2:
        visl = a["VISL"]
        ren = rhol * vm * d / visl
        lcp = log10(1000.0 * visl + 1.0)
        if vm >= 3.05:
            reach("p8.slug_high")
            gam = (0.0824 + 0.244 * log10(d) + lcp * (0.00537 / pw(d, 1.371) - 0.000798 / pw(d, 1.571))
                   - log10(vm) * (0.722 + 0.63 * log10(d) + 0.00155 * lcp / pw(d, 1.571)))
        else:
            reach("p8.slug_low")
            gam = max(0.00236 * lcp / pw(d, 1.415) - 0.14 + 0.167 * log10(vm) + 0.113 * log10(d),
                      -0.213 * vm)
        vb = vscal(grav, d, rhol, visl, ren)
        rhos = gam * rhol + (out["GM"] + rhol * vb) / (vm + vb)
        if vm >= 3.05:
            gmin = -(vb / (vm + vb)) * (1.0 - rhos / rhol)
            n = 0
            while gmin > gam and n < 3:
                reach("p8.gamma_limited")
                gam = gmin
                rhos = gam * rhol + (out["GM"] + rhol * vb) / (vm + vb)
                gmin = -(vb / (vm + vb)) * (1.0 - rhos / rhol)
                n += 1
            if n == 3 and gmin > gam:
                reach("p8.gamma_warning")
                c.write("", "***PIPES8 WARNING: TOO MANY ITERATIONS FOR GAMMA, REGIME NUMBER "
                        + i_field(reg, 2))
        if rhol >= rhos >= rhog:
            out["VFRAC"] = (rhol - rhos) / (rhol - rhog)
        else:
            reach("p8.slug_vfrac_kept")
        out["PGH"] = -grav * a["SINT"] * rhos
        f = spfric(a["EPSMIN"], a["EPS"], ren)
        out["PGF"] = -(2.0 * f * rhol * vm * vm / d) * (gam + (a["VSL"] + vb) / (vm + vb))
        return
    reach("p8.transition" if reg == 3 else "p8.mist")
    duns_ros_tail(c, a, reg, ngv, nlv, nd, nl, out)


# ------------------------------------------------------------------ library
SINK_T = ctypes.CFUNCTYPE(None, ctypes.c_char_p, ctypes.c_void_p)
CAPTURED = []


@SINK_T
def _sink(line, _user):
    CAPTURED.append(line.decode())


D_, I_ = ctypes.c_double, ctypes.c_int32
P_D, P_I = ctypes.POINTER(ctypes.c_double), ctypes.POINTER(ctypes.c_int32)

ARGS6 = ["D", "GM", "XG", "XL", "RHOG", "RHOL", "RHONS", "GG", "GL", "VISG", "VISL", "VM", "VSG",
         "VSL", "SINT", "GRAV", "P", "SIGMA", "EPS", "EPSMIN"]
ARGS7 = ["D", "GM", "XG", "XL", "UNUSED", "RHOG", "RHOL", "RHONS", "VISG", "VISL", "VM", "SINT",
         "GRAV", "P", "SIGMA", "EPS", "EPSMIN"]


def load(path):
    lib = ctypes.CDLL(path)
    lib.pipecorr_set_diagnostic_sink.argtypes = [SINK_T, ctypes.c_void_p]
    lib.pipecorr_set_diagnostic_sink(_sink, None)
    sig68 = [I_, P_I, D_, P_D] + [D_] * 18 + [P_I, P_D, I_, P_D, P_D, P_D]
    for name in ("pipes6", "pipes8"):
        getattr(lib, name).argtypes = sig68
        getattr(lib, name).restype = None
    lib.pipes7.argtypes = [I_, P_I] + [D_] * 17 + [P_I, P_D, P_D, P_D]
    lib.pipes7.restype = None
    return lib


def call_lib(lib, name, a, iprint, ierr0):
    del CAPTURED[:]
    ierr = I_(ierr0)
    reg = I_(SENT_I)
    vfrac, accf, pgf, pgh = D_(SENT_D), D_(SENT_D), D_(SENT_D), D_(SENT_D)
    if name == "pipes7":
        vals = [a[k] if k != "UNUSED" else 1.0e30 for k in ARGS7]
        lib.pipes7(iprint, ctypes.byref(ierr), *vals, ctypes.byref(reg), ctypes.byref(vfrac),
                   ctypes.byref(pgf), ctypes.byref(pgh))
        res = {"GM": a["GM"], "ACCF": SENT_D}
    else:
        gm = D_(a["GM"])
        vals = [a[k] for k in ARGS6]
        vals[1] = ctypes.byref(gm)
        getattr(lib, name)(iprint, ctypes.byref(ierr), *vals, ctypes.byref(reg),
                           ctypes.byref(vfrac), a["ICHOKE"], ctypes.byref(accf), ctypes.byref(pgf),
                           ctypes.byref(pgh))
        res = {"GM": gm.value, "ACCF": accf.value}
    res.update(IERR=ierr.value, REG=reg.value, VFRAC=vfrac.value, PGF=pgf.value, PGH=pgh.value)
    return res, list(CAPTURED)


def call_ref(name, a, iprint, ierr0):
    c = Call(iprint, ierr0)
    out = {"GM": a["GM"], "REG": SENT_I, "VFRAC": SENT_D, "ACCF": SENT_D, "PGF": SENT_D,
           "PGH": SENT_D}
    {"pipes6": ref_pipes6, "pipes7": ref_pipes7, "pipes8": ref_pipes8}[name](c, a, out)
    out["IERR"] = c.ierr
    return out, c.lines


def same(x, y):
    if isinstance(x, int) or isinstance(y, int):
        return x == y
    if math.isnan(x) or math.isnan(y):
        return math.isnan(x) and math.isnan(y)
    if math.isinf(x) or math.isinf(y):
        return x == y
    return abs(x - y) <= RTOL * max(abs(x), abs(y)) + 1e-300


def e_value(tok):
    """Value of an E field, also in its three-digit-exponent form."""
    m = re.fullmatch(r"(-?\d\.\d{5})(?:E([+-]\d\d)|([+-]\d{3}))", tok)
    if not m:
        return None
    return float(m.group(1)) * 10.0 ** int(m.group(2) or m.group(3))


def same_lines(la, lb):
    """Lines equal; a last-digit difference in a number field is allowed
    only when the values themselves agree to RTOL (rounding on a tie)."""
    if len(la) != len(lb):
        return False
    for x, y in zip(la, lb):
        if x == y:
            continue
        tx, ty = x.split(), y.split()
        if len(tx) != len(ty):
            return False
        for u, v in zip(tx, ty):
            if u == v:
                continue
            fu, fv = e_value(u), e_value(v)
            if fu is None or fv is None:
                return False
            if abs(fu - fv) > 2e-5 * max(abs(fu), abs(fv)):
                return False
    return True


# ------------------------------------------------------------------- points
def logu(rng, lo, hi):
    return math.exp(rng.uniform(math.log(lo), math.log(hi)))


def random_point(rng):
    a = {
        "D": logu(rng, 0.008, 0.4),
        "RHOL": rng.uniform(500.0, 1100.0),
        "RHOG": logu(rng, 0.1, 250.0),
        "VISL": logu(rng, 1e-4, 0.5),
        "VISG": rng.uniform(8e-6, 3e-5),
        "SIGMA": rng.uniform(0.005, 0.08),
        "VSL": logu(rng, 1e-3, 8.0),
        "VSG": logu(rng, 1e-3, 150.0),
        "P": logu(rng, 2e3, 3e7),
        "SINT": rng.uniform(-1.0, 1.0),
        "GRAV": rng.choice([9.81, 9.80665, 3.7]),
        "EPS": rng.choice([0.0, logu(rng, 1e-6, 2e-3)]),
        "EPSMIN": rng.choice([0.0, logu(rng, 1e-7, 1e-3)]),
        "ICHOKE": rng.choice([0, 1, 2, -1]),
    }
    kind = rng.random()
    if kind < 0.04:
        a["VSL"] = 0.0           # dry gas
    elif kind < 0.07:
        a["VSG"] = 0.0           # no gas
    elif kind < 0.12:
        a["D"] = logu(rng, 0.008, 0.02)  # thin pipe, light gas, viscous liquid
        a["RHOG"] = logu(rng, 0.1, 1.0)
        a["VISL"] = logu(rng, 0.05, 0.5)
        a["VSG"] = logu(rng, 10.0, 60.0)
    elif kind < 0.2:
        a["VSG"] = logu(rng, 0.005, 0.5)  # bubbly
        a["VSL"] = logu(rng, 0.5, 5.0)
    a["GL"] = a["RHOL"] * a["VSL"]
    a["GG"] = a["RHOG"] * a["VSG"]
    a["GM"] = a["GL"] + a["GG"]
    a["XG"] = a["GG"] / a["GM"]
    a["XL"] = a["GL"] / a["GM"]
    a["VM"] = a["VSG"] + a["VSL"]
    a["RHONS"] = a["GM"] / a["VM"]
    if rng.random() < 0.03:
        a["XG"] = -a["XG"]       # nonsense fractions: no regime
    if rng.random() < 0.03:
        a["XL"] = -a["XL"]
    if rng.random() < 0.05:
        a["RHONS"] *= rng.uniform(1.0, 3.0)  # host's own no-slip density
    return a


def cases(opt):
    """The random calls: (export, inputs, IPRINT, IERR on entry)."""
    rng = random.Random(opt.seed)
    for i in range(opt.n):
        a = random_point(rng)
        iprint = rng.choice([0, 1, 1, 3, 2])
        ierr0 = -1 if rng.random() < 0.08 else 0
        for name in ("pipes6", "pipes7", "pipes8"):
            yield i, name, a, iprint, ierr0


def field(v, untouched):
    return "-" if v == untouched else repr(float(v))


def write_table(opt):
    out = sys.stdout
    for _, name, a, iprint, ierr0 in cases(opt):
        ref, lines = call_ref(name, a, iprint, ierr0)
        if ierr0 < 0:
            reach("entry_negative")
        keys = ARGS7 if name == "pipes7" else ARGS6
        vals = [math.nan if k == "UNUSED" else a[k] for k in keys]
        out.write("P %s %d %d %d %s\n" % (name, iprint, ierr0, a["ICHOKE"],
                                          " ".join(repr(float(v)) for v in vals)))
        out.write("R %d %s %s %s %s %s %s\n" % (
            ref["IERR"], "-" if ref["REG"] == SENT_I else str(ref["REG"]),
            repr(float(ref["GM"])), field(ref["VFRAC"], SENT_D), field(ref["ACCF"], SENT_D),
            field(ref["PGF"], SENT_D), field(ref["PGH"], SENT_D)))
        for line in lines:
            out.write(("L " + line if line else "L") + "\n")
        out.write("E\n")
    missing = [b for b in REQUIRED if b not in BRANCHES]
    if missing:
        sys.stderr.write("branches not reached: " + ", ".join(missing) + "\n")
        return 1
    return 0


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--lib", help="shared library to compare with through ctypes")
    ap.add_argument("--table", action="store_true", help="write the cases as a table")
    ap.add_argument("--n", type=int, default=6000)
    ap.add_argument("--seed", type=int, default=1)
    opt = ap.parse_args()
    if opt.table:
        return write_table(opt)
    if not opt.lib:
        ap.error("--lib or --table is required")
    lib = load(opt.lib)
    bad = 0
    for i, name, a, iprint, ierr0 in cases(opt):
        ref, ref_lines = call_ref(name, a, iprint, ierr0)
        got, got_lines = call_lib(lib, name, a, iprint, ierr0)
        if ierr0 < 0:
            reach("entry_negative")
        diffs = [k for k in ref if not same(ref[k], got[k])]
        if diffs or not same_lines(ref_lines, got_lines):
            bad += 1
            if bad <= 15:
                print("MISMATCH %s point %d iprint %d ierr0 %d: %s" % (name, i, iprint, ierr0, diffs))
                print("  input", a)
                print("  ref  ", ref, ref_lines)
                print("  lib  ", got, got_lines)
    missing = [b for b in REQUIRED if b not in BRANCHES]
    print("points %d, mismatches %d" % (opt.n, bad))
    print("branches: " + ", ".join("%s=%d" % kv for kv in sorted(BRANCHES.items())))
    if missing:
        print("branches not reached: " + ", ".join(missing))
    return 0 if bad == 0 and not missing else 1


if __name__ == "__main__":
    sys.exit(main())
