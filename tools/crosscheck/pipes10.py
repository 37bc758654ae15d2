#!/usr/bin/env python3
"""Independent reference model of the mechanistic two-phase correlation pipes10.

A second, plain-Python formulation of the flow-pattern map (bubble, dispersed
bubble, slug, churn, annular), the dispersed-bubble boundary solve, the
Taylor-bubble void-fraction solve and the annular film model, used to check
the C++ library on many random points.

Usage:
  pipes10.py table N SEED   print N random points with their reference results
  pipes10.py stats N SEED   print how the random points spread over the branches

Table format, one record per point (floats as C99 hex literals), the case
table shared by the cross-check tests (the selector field is always 0):
  P pipes10 iprint ierr0 0 D RHOG RHOL VISG VISL VM VSG VSL SINT GRAV SIGMA EPS EPSMIN
  R ierr reg vfrac pgf pgh        ('-' for an output left untouched)
  L text                          (one per diagnostic line, in order)
  E
Only the standard library is used.
"""

import math
import random
import sys

NAN = float("nan")


def sqrt_(x):
    return math.sqrt(x) if x >= 0.0 else NAN


def pow_(x, y):
    try:
        return math.pow(x, y)
    except (ValueError, OverflowError):
        return NAN


# ---------------------------------------------------------------- line layouts

def e_field(v, width):
    if v == 0.0:
        v = 0.0
    s = "%.5E" % v
    mant, ex = s.split("E")
    s = mant + ex if len(ex) > 3 else mant + "E" + ex
    return s.rjust(width)


def i_field(n, width):
    s = str(n)
    return "*" * width if len(s) > width else s.rjust(width)


# ------------------------------------------------ single-phase friction factor

def fturb(e, re):
    a = math.pow(e / 3.7, 1.11)
    b = 3.6 * math.log10(a + 6.9 / re)
    return 1.0 / (b * b)


def spfric(epsmin, eps, re):
    r = max(re, 0.001)
    if r < 2000.0:
        return 16.0 / r
    ft = fturb(max(eps, epsmin), r)
    if r < 4000.0:
        return ft + (4000.0 - r) / 2000.0 * (16.0 / r - ft)
    return ft


class Status:
    """First error wins; lines collected only when printing."""

    def __init__(self, ierr, iprint):
        self.ierr = ierr
        self.printing = (iprint & 1) == 1
        self.lines = []

    def store(self, code):
        if self.ierr >= 0:
            self.ierr = code

    def say(self, text):
        if self.printing:
            self.lines.append(text)


# ------------------------------------------------- dispersed-bubble boundary

def tranb(A, VSG, st):
    """Liquid superficial velocity on the dispersed-bubble boundary, or None."""
    if VSG >= pow_(4.875 / A, 0.8928571428571428):
        return 0.0
    VM = VSG
    steps = 0       # Newton steps, at most 20
    doublings = 0   # separate bound on the doublings that walk away from VSG
    while True:
        if steps >= 20 or doublings >= 64:
            st.store(-29)
            return None
        F = A * math.pow(VM, 1.62) - 4.15 * math.sqrt(VSG) - 0.725 * math.sqrt(VM)
        if abs(F) < 1e-6:
            break
        DF = (1.62 * A * math.pow(VM, 1.62) - 0.5 * 0.725 * math.sqrt(VM)) / VM
        if abs(DF) < 1e-4:
            DF = -1e-4 if DF < 0.0 else 1e-4
        new = VM - F / DF
        if new < VSG:
            VM = 2.0 * VM
            doublings += 1
        else:
            VM = new
            steps += 1
    return max(VM - VSG, 0.0)


# ---------------------------------------------- Taylor-bubble void fraction

def solvh(GRAV, D, VTB, VLLS, HGLS, hgtb_before):
    if VLLS >= VTB:
        return hgtb_before
    VC1 = (1.0 - HGLS) * (VTB - VLLS)
    VC2 = 9.916 * math.sqrt(GRAV * D)
    hg = 0.5
    for _ in range(30):
        H = hg
        s = math.sqrt(1.0 - math.sqrt(H))
        film_fall = -VC2 * s
        film_mass = VTB - VC1 / (1.0 - H)
        FH = VC1 - (1.0 - H) * (VTB + VC2 * s)
        if abs((film_mass - film_fall) / VC2) < 1e-5:
            return hg
        DFH = VTB + VC2 * s + (1.0 - H) * 0.25 * VC2 / (s * math.sqrt(H))
        Hn = H - FH / DFH
        if Hn <= 0.0:
            H = H / 2.0
        elif Hn >= 1.0:
            H = (H + 1.0) / 2.0
        else:
            H = Hn
        hg = H
    return hg


# --------------------------------------------------------- annular film model

def film_root(R3, FE, XM, YM):
    """Film holdup by bisection where Newton fails: the residual is XM^2 at
    H = 0 and tends to -inf as H -> 1. The first sign change on a scan from
    1e-6 (8 points a decade up to 0.75, then towards 1) is bisected to the
    Newton tolerance. Returns (H, ZA) or None when the residual is NaN."""
    def resid(h):
        delta = (1.0 - math.sqrt(1.0 - h)) / 2.0
        za = 1.0 + 300.0 * delta if FE >= 0.9 else 1.0 + 24.0 * R3 * delta
        return YM * h ** 3 + XM ** 2 - za * h ** 2 / (1.0 - h) ** 2.5, za
    lo = hi = None
    for j in range(113):
        h = 1e-6 * 10.0 ** (j / 8.0) if j <= 47 else 1.0 - 0.25 * 10.0 ** (-(j - 47) / 8.0)
        F, za = resid(h)
        if F != F:
            return None
        if F <= 0.0:
            if j == 0:
                return 0.5e-6, za
            hi = h
            break
        lo = h
    if hi is None:
        return None
    for _ in range(200):
        m = 0.5 * (lo + hi)
        if m <= lo or m >= hi:
            break
        F, za = resid(m)
        if F != F:
            return None
        if abs(F / (m * m)) < 0.0001:
            return m, za
        if F > 0.0:
            lo = m
        else:
            hi = m
    return hi, resid(hi)[1]


def filmth(RHOG, RHOL, OFE, XM, YM, st):
    """Returns dict with DELTA, HLF, ZA and (on success) YMLIM."""
    R3 = math.pow(RHOL / RHOG, 1.0 / 3.0)
    FE = 1.0 - OFE
    H = min(max(XM, 0.0001), 0.75)
    upper, lower = 1e20, -1e20
    bisecting = False
    out = {}
    n = 0
    while True:
        n += 1
        if n > 100:
            root = film_root(R3, FE, XM, YM)
            if root is not None:
                H, za = root
                break
            out["HLF"] = H
            out["DELTA"] = (1.0 - math.sqrt(1.0 - H)) / 2.0
            st.store(-31)
            st.say("")
            st.say("***FILMTH ERROR: ITERATION LIMIT " + i_field(100, 3) + " EXCEEDED")
            return out
        delta = (1.0 - math.sqrt(1.0 - H)) / 2.0
        za = 1.0 + 300.0 * delta if FE >= 0.9 else 1.0 + 24.0 * R3 * delta
        F = YM * H ** 3 + XM ** 2 - za * H ** 2 / (1.0 - H) ** 2.5
        DF = (3.0 * YM * H ** 2 - 2.0 * za * H / (1.0 - H) ** 2.5
              - 2.5 * za * H ** 2 / (1.0 - H) ** 3.5)
        if abs(F / H ** 2) < 0.0001:
            break
        if H < 1e-6 and DF < 0.0:
            break
        out["ZA"] = za
        if bisecting:
            if F > 0.0:
                upper = H
            else:
                lower = H
            H = (upper + lower) / 2.0
            continue
        if F > 0.0:
            upper = min(upper, H)
        else:
            lower = max(lower, H)
        if upper <= 1.0 and lower > 0.0:
            bisecting = True
            continue
        Hn = H - F / DF
        if Hn <= 0.0:
            H = H / 2.0
        elif Hn >= 1.0:
            H = (H + 1.0) / 2.0
        else:
            H = Hn
    if H < 1e-6:
        out.update(HLF=XM, DELTA=XM / 4.0, ZA=1.0 + 75.0 * XM, YMLIM=1e20)
    else:
        out.update(HLF=H, DELTA=(1.0 - math.sqrt(1.0 - H)) / 2.0, ZA=za,
                   YMLIM=XM ** 2 * (2.0 - 1.5 * H) / (H ** 3 * (1.0 - 1.5 * H)))
    return out


def annfb(D, RHOG, RHOL, VSG, VSL, VISG, VISL, SIGMA, GRAV, SINT, EPS, EPSMIN, st):
    bad = (VSG < 0 or VSL < 0 or RHOG <= 0 or RHOL <= 0 or D <= 0 or SIGMA <= 0
           or VISG <= 0 or VISL <= 0 or GRAV <= 0 or abs(SINT) > 1 or EPS <= 0
           or EPSMIN <= 0)
    if bad:
        st.store(-30)
        st.say("***ANNFB ERROR: INPUT DATA UNACCEPTABLE")
        st.say("ANNFB: IERR = " + i_field(st.ierr, 3))
        return None
    # Wallis entrainment, no clamp
    phi = 10000.0 * VSG * VISG / SIGMA * math.sqrt(RHOG / RHOL)
    OFE = math.exp(-0.125 * (phi - 1.5))
    FE = 1.0 - OFE
    VSC = VSG + FE * VSL
    lam = FE * VSL / VSC
    RHOC = RHOL * lam + RHOG * (1.0 - lam)
    muc = VISL * lam + VISG * (1.0 - lam)
    RESL = RHOL * VSL * D / VISL
    ReF = RESL * OFE
    ReC = RHOC * VSC * D / muc
    FF = spfric(EPSMIN, EPS, ReF)
    FSL = spfric(EPSMIN, EPS, RESL)
    PGSL = 2.0 * FSL * RHOL * VSL ** 2 / D
    fc = spfric(EPSMIN, EPS, ReC)
    PGSC = 2.0 * fc * RHOC * VSC ** 2 / D
    if VSL == 0.0:
        XM = 0.0            # dry gas: the limit of the film parameter
    elif ReF > 0.001:
        XM = OFE * sqrt_(FF * PGSL / (FSL * PGSC))
    else:
        XM = 4.0 * sqrt_(OFE * PGSL / (RESL * FSL * PGSC))
    YM = GRAV * SINT * (RHOL - RHOC) / PGSC
    f = filmth(RHOG, RHOL, OFE, XM, YM, st)
    if st.ierr < 0:
        st.say("ANNFB: IERR = " + i_field(st.ierr, 3))
        return None
    HLT = lam * (1.0 - 2.0 * f["DELTA"]) ** 2 + f["HLF"]
    return dict(OFE=OFE, HLF=f["HLF"], HLT=HLT, XM=XM, YM=YM, YMLIM=f["YMLIM"],
                RHOC=RHOC, FF=FF, FSL=FSL, PGSL=PGSL, PGSC=PGSC, RESL=RESL)


# ------------------------------------------------------------- the correlation

def pipes10(iprint, ierr0, D, RHOG, RHOL, VISG, VISL, VM, VSG, VSL, SINT, GRAV, SIGMA,
            EPS, EPSMIN):
    st = Status(ierr0, iprint)
    res = {"reg": None, "vfrac": None, "pgf": None, "pgh": None}
    body(st, res, D, RHOG, RHOL, VISG, VISL, VM, VSG, VSL, SINT, GRAV, SIGMA, EPS, EPSMIN)
    if st.ierr < 0:
        st.say("PIPES10: IERR = " + i_field(st.ierr, 3))
    return st, res


def body(st, res, D, RHOG, RHOL, VISG, VISL, VM, VSG, VSL, SINT, GRAV, SIGMA, EPS, EPSMIN):
    dr = (RHOL - RHOG) / RHOL
    grp = pow_(GRAV * SIGMA * dr / RHOL, 0.25)
    vinf = 1.41 * grp
    vsgb = 0.37 * VSL + 0.48 * grp
    A = (2.0 * sqrt_(0.4 * SIGMA / (GRAV * (RHOL - RHOG))) * math.pow(RHOL / SIGMA, 0.6)
         * pow_(0.092 / (D * pow_(RHOL * D / VISL, 0.2)), 0.4))
    vsldb = tranb(A, VSG, st)
    if st.ierr < 0:
        return
    vsgc = 12.19 * (1.2 * VSL + 0.345 * sqrt_(GRAV * D * dr))
    edge = max(vsldb, VSG / 1.08)
    if vsgb > VSG and vsldb > VSL:
        reg = 1
    elif VSL >= edge:
        reg = 2
    elif VSG >= vsgb and vsgc > VSG and edge > VSL:
        reg = 3
    else:
        res["reg"] = 0
        if VSG < vsgc:
            st.store(-28)
            st.say("")
            st.say("***PIPES10 ERROR: NO FLOW REGIME FOUND")
            return
        an = annfb(D, RHOG, RHOL, VSG, VSL, VISG, VISL, SIGMA, GRAV, SINT, EPS, EPSMIN, st)
        if st.ierr < 0:
            return
        churn = (an["HLT"] > 0.12 or an["YM"] >= an["YMLIM"]
                 or VSG < 3.1 * pow_(GRAV * SIGMA * (RHOL - RHOG) / RHOG ** 2, 0.25))
        reg = 4 if churn else 5
    res["reg"] = reg

    if reg in (1, 2):
        vf = VSG / (1.08 * VM + vinf) if reg == 1 else 1.0 - VSL / VM
        hl = 1.0 - vf
        rm = RHOL * hl + RHOG * vf
        mm = VISL * hl + VISG * vf
        f = spfric(EPSMIN, EPS, VM * rm * D / mm)
        res["vfrac"] = vf
        res["pgf"] = -2.0 * f * rm * VM ** 2 / D
        res["pgh"] = -(GRAV * SINT) * rm
    elif reg in (3, 4):
        c0, cls = (1.2, 1.208) if reg == 3 else (1.15, 1.126)
        vtb = c0 * VM + 0.345 * sqrt_(GRAV * D * dr)
        hgls = VSG / (cls * VM + vinf)
        vlls = (VM - hgls * (1.08 * VM + vinf)) / (1.0 - hgls)
        # Bubble void fraction starts at the solver's own first iterate, so it
        # has a value also when the slug liquid outruns the bubble.
        hgtb = solvh(GRAV, D, vtb, vlls, hgls, 0.5)
        beta = ((VSL - (1.0 - hgtb) * vtb + (vtb - vlls) * (1.0 - hgls))
                / (vtb * (hgtb - hgls)))
        rls = RHOG * hgls + RHOL * (1.0 - hgls)
        mls = VISG * hgls + VISL * (1.0 - hgls)
        f = spfric(EPSMIN, EPS, VM * rls * D / mls)
        res["vfrac"] = (RHOL - beta * rls) / (RHOL - RHOG)
        res["pgf"] = -2.0 * beta * f * rls * VM ** 2 / D
        res["pgh"] = -GRAV * SINT * beta * rls
    else:
        hlf, ofe = an["HLF"], an["OFE"]
        if hlf > 0.1:
            st.say("***PIPES10 WARNING: HLF = " + e_field(hlf, 12) + " OFE = "
                   + e_field(ofe, 12) + " FF = " + e_field(an["FF"], 12) + " FSL = "
                   + e_field(an["FSL"], 12) + " PGSL = " + e_field(an["PGSL"], 12))
        rhoc = an["RHOC"]
        res["pgh"] = -(GRAV * SINT) * (hlf * RHOL + (1.0 - hlf) * rhoc)
        vf = (RHOL - rhoc) / (RHOL - RHOG)
        res["vfrac"] = vf
        if ofe <= 1e-6 or ofe * an["RESL"] <= 0.001:
            muc = vf * VISG + (1.0 - vf) * VISL
            f = spfric(EPSMIN, EPS, rhoc * VM * D / muc)
            res["pgf"] = -2.0 * f * rhoc * VM ** 2 / D
        else:
            res["pgf"] = -ofe ** 2 * an["FF"] * an["PGSL"] / (hlf ** 2 * an["FSL"])


# ------------------------------------------------------------- random points

def logu(rng, lo, hi):
    return math.exp(rng.uniform(math.log(lo), math.log(hi)))


def random_point(rng):
    D = logu(rng, 0.01, 0.5)
    RHOL = rng.uniform(500.0, 1200.0)
    RHOG = logu(rng, 0.5, 250.0)
    VISG = logu(rng, 8e-6, 3e-5)
    VISL = logu(rng, 1e-4, 0.2)
    SIGMA = logu(rng, 0.005, 0.08)
    VSG = logu(rng, 1e-4, 80.0)
    VSL = logu(rng, 1e-4, 10.0)
    kind = rng.random()
    if kind < 0.04:
        VSL = 0.0
    elif kind < 0.08:
        VSG = logu(rng, 1e-8, 1e-3)
    elif kind < 0.12:
        VSL = -logu(rng, 1e-3, 0.5)
    SINT = rng.uniform(-1.0, 1.0) if rng.random() < 0.8 else rng.choice([1.0, -1.0, 0.0])
    GRAV = 9.81 if rng.random() < 0.8 else rng.uniform(1.0, 20.0)
    EPS = logu(rng, 1e-6, 5e-3) if rng.random() > 0.05 else 0.0
    EPSMIN = logu(rng, 1e-7, 1e-4)
    VM = VSG + VSL
    iprint = rng.choice([0, 1, 1, 3])
    ierr0 = 0 if rng.random() > 0.03 else -1
    return (iprint, ierr0, D, RHOG, RHOL, VISG, VISL, VM, VSG, VSL, SINT, GRAV, SIGMA, EPS,
            EPSMIN)


def fmt(v):
    return "-" if v is None else float(v).hex()


def main(argv):
    if len(argv) != 4 or argv[1] not in ("table", "stats"):
        sys.stderr.write(__doc__)
        return 2
    n, seed = int(argv[2]), int(argv[3])
    rng = random.Random(seed)
    counts = {}
    done = 0
    while done < n:
        p = random_point(rng)
        try:
            st, res = pipes10(*p)
        except (ZeroDivisionError, OverflowError, ValueError):
            continue            # a pole of the reference arithmetic; not a comparison point
        done += 1
        key = (st.ierr, res["reg"])
        counts[key] = counts.get(key, 0) + 1
        if argv[1] == "table":
            out = ["P", "pipes10", str(p[0]), str(p[1]), "0"] + [float(x).hex() for x in p[2:]]
            print(" ".join(out))
            reg = "-" if res["reg"] is None else str(res["reg"])
            print("R %d %s %s %s %s" % (st.ierr, reg, fmt(res["vfrac"]), fmt(res["pgf"]),
                                        fmt(res["pgh"])))
            for line in st.lines:
                print("L " + line if line else "L")
            print("E")
    if argv[1] == "stats":
        for k in sorted(counts, key=lambda k: (k[0], -1 if k[1] is None else k[1])):
            print("ierr %4d reg %4s : %d" % (k[0], k[1], counts[k]))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
