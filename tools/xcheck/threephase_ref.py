#!/usr/bin/env python3
"""Reference model of the three-phase gas-oil-water calculation.

An independent reference model, in plain Python (standard library only), of the
entry GOW_MOD_mp_gow with its flow-pattern selection, the shared routines
(friction factor, flat-interface wetted fraction, dispersed-bubble boundary,
single-phase and homogeneous flow) and the three-phase models: stratified or
annular flow over an oil layer on a water layer (STRAT3), slug flow with
separated (SLUGT3) or dispersed (SLUGD3) slug body, dispersed-bubble flow
with an oil-water dispersion (DISP3) and stratified oil-water flow (STROW).

The gas-liquid models that the entry runs with one liquid (GLMOD, FILMM,
SLUG3 and the two transition boundaries TRSTR, TRANN) are checked elsewhere;
the entry here calls them through a back-end object supplied by the caller
(`gl`, see threephase_compare.py), which hands the library's own routines
the same arguments.

Conventions: every model works on a dict of named variables (the caller's
storage), writes only the names its steps write, and leaves the rest, so the
caller's sentinels show which outputs a path writes. Divisions follow IEEE
semantics (helpers `dv`, `pw`) so a degenerate case gives inf/NaN as the
compiled code would instead of raising.

Safeguards that the library documents (the model has no defined result
there) are followed as documented:
  - each of the four dispersion iterations of DISP3 stops after 20000 passes;
  - STROW: the water-layer holdup is held at 1 - 1e-6 at the most (the scan
    end VWL = VSW); with no sign change in the scan the point of smallest
    residual is re-evaluated and kept, ITNO = 0;
  - STRAT3: the expansion factor Ek is held at 0.95 at the most;
  - SLUGD3: a stop in the first pass forms the slug-body density and
    friction factor from the start holdup before the stop;
  - invalid input to the entry: IPAT = 0, IPATOW = 0, four NaN gradients,
    nothing else written; the same when a result would hold a value that is
    not finite;
  - STRAT3: the entrained-drop holdup fills at most the gas core (1 - HLF);
  - DISP3's homogeneous closures return the water holdup as the water cut
    times the no-slip liquid holdup VSL/VM;
  - dispersed-bubble endings of the entry report HLF = VSL/VM (and, after a
    homogeneous ending, HW = HWF = water cut times it); path B keeps the film
    water holdup of the water split; single-phase gas reports HWF = 0;
  - SLUGT3/SLUGD3 ending with a negative film length (no slug unit): their
    result is dropped and the gas-liquid slug result stands.
"""

import math
import struct

G = 9.81
PI = 3.14159265359
QUARTER_PI = 0.7853981633975
HALF_PI = 1.570796326795
NAN = float("nan")
INF = float("inf")

DISP_PASS_LIMIT = 20000
STROW_HMAX = 1.0 - 1e-6
EK_MAX = 0.95

# Branch coverage: every labelled branch records a hit here.
HITS = {}

# When PROBE is a dict, the slug models and STROW record the quantities of
# their first pass (first scan step) there, and DISP3 the margins of its
# dispersion tests, and stop with ProbeDone; the comparison uses this to
# place cases on rare branches and next to decision thresholds.
PROBE = None


class ProbeDone(Exception):
    pass


def hit(label):
    HITS[label] = HITS.get(label, 0) + 1


# ----------------------------------------------------------------- numerics

def dv(a, b):
    """a/b with IEEE semantics."""
    try:
        return a / b
    except ZeroDivisionError:
        if a == 0 or a != a:
            return NAN
        return math.copysign(INF, a) * math.copysign(1.0, b)


def pw(x, y):
    """x**y for x >= 0 (the callers take absolute values), IEEE-like."""
    if x != x or y != y:
        return NAN
    if x == 0.0:
        if y > 0:
            return 0.0
        if y == 0:
            return 1.0
        return INF
    if x == INF:
        return INF if y > 0 else (1.0 if y == 0 else 0.0)
    if x < 0:
        return NAN
    try:
        return math.pow(x, y)
    except OverflowError:
        return INF


def sqrt(x):
    if x != x or x < 0:
        return NAN
    return math.sqrt(x)


def ln(x):
    if x != x or x < 0:
        return NAN
    if x == 0:
        return -INF
    return math.log(x)


def exp(x):
    try:
        return math.exp(x)
    except OverflowError:
        return INF


def tan(x):
    if x != x or abs(x) == INF:
        return NAN
    return math.tan(x)


def sin(x):
    if x != x or abs(x) == INF:
        return NAN
    return math.sin(x)


def sind(a):
    return math.sin(math.radians(a))


def cosd(a):
    return math.cos(math.radians(a))


def cbrt(x):
    return math.copysign(pw(abs(x), 1.0 / 3.0), x)


def trunc_opt(opt):
    if opt != opt or abs(opt) == INF:
        return 0
    t = int(opt)
    if t > 2147483647 or t < -2147483648:
        return 0
    return t


# ------------------------------------------------------- shared routines

def GFRIC(RE, EPS):
    FL = dv(16.0, RE) if RE < 1200 else 0.0
    if RE > 800:
        a = 2.457 * ln(dv(1.0, pw(dv(7.0, RE), 0.9) + 0.27 * EPS))
        a4 = a * a * a * a
        A = (a4 * a4) * (a4 * a4)
        b = dv(37530.0, RE)
        b4 = b * b * b * b
        B = (b4 * b4) * (b4 * b4)
        e = dv(8.0, RE)
        e4 = e * e * e * e
        E12 = e4 * e4 * e4
        m = dv(1.0, sqrt(A + B))
        FT = 2.0 * pw(E12 + m * m * m, 1.0 / 12.0)
    else:
        FT = 0.0
    if RE < 800:
        return FL
    if RE > 1200:
        return FT
    return ((1200.0 - RE) * FL + (RE - 800.0) * FT) / 400.0


def WETFR(HLAY):
    a = abs(HLAY)
    c = 0.0
    Y = 0.0
    if 1e-6 < a < 0.999999:
        c = a
    if 0.999999 < a <= 1.000001:
        Y = 1.0
    if a > 1.000001:
        c = 1.0 / a
    if 0 < c < 1:
        Y = (c + 0.533659 * (cbrt(c) + (1 - 2 * c) - cbrt(1 - c))
             - c * (1 - c) * (1 - 2 * c) * (1 + 4 * (c * c + (1 - c) * (1 - c))) / 200.0 / PI)
    E = min(1.0, Y)
    if E < 0.01:
        return max(HLAY, E)
    return E


def DBTRN(D, EPS, ANG, VSG, RHOL, RHOG, VISL, SIGMA):
    T = (1.25 - 0.5 * abs(sind(ANG))) * 6.32 * sqrt(abs(RHOL - RHOG) * G * SIGMA)
    v = 2.0
    for _ in range(500):
        VM = VSG + v
        lam = dv(v, VM)
        rhom = lam * RHOL + (1 - lam) * RHOG
        Re = abs(dv(D * VM * rhom, VISL))
        f = GFRIC(Re, EPS)
        if Re > 5000:
            VT = sqrt(abs(dv((dv(1.0, lam) - 1) * T, rhom * f)))
        else:
            VT = sqrt(abs(dv((dv(1.0, lam) - 1) * T * sqrt(dv(5000.0, Re)), rhom * f)))
        VN = max(VSG / 0.76, VT)
        if abs(dv(VN - VM, VM)) <= 0.0005:
            hit("DBTRN converged")
            return VM - VSG
        VM = (4 * VM + VN) / 5
        v = VM - VSG
    hit("DBTRN pass limit")
    return v


def SPHASE(D, EPS, ANG, P, RHO, V, VIS):
    """Returns FF, DPDX, DPF, DPG, DPA."""
    DPG = -G * RHO * sind(ANG)
    Re = abs(dv(RHO * D * V, VIS))
    FF = GFRIC(Re, EPS)
    DPF = dv(-2 * FF * RHO * V * V, D)
    if RHO <= 400:
        Ek = min(0.95, dv(RHO * V * V, P))
        DPA = dv((DPG + DPF) * Ek, 1 - Ek)
    else:
        DPA = 0.0
    return FF, DPG + DPF + DPA, DPF, DPG, DPA


def HOMOG(D, EPS, ANG, VSL, VSG, RHOL, RHOG, VISL):
    """Returns HL, FF, DPDX, DPF, DPG, DPA."""
    VM = VSL + VSG
    HL = dv(VSL, VM)
    rhom = (1 - HL) * RHOG + HL * RHOL
    rhof = rhom + HL * (RHOL - rhom) / 3
    Re = abs(dv(D * rhof * VM, VISL))
    FF = GFRIC(Re, EPS)
    DPF = dv(-2 * FF * rhof * VM * VM, D)
    DPG = -G * rhom * sind(ANG)
    return HL, FF, DPF + DPG, DPF, DPG, 0.0


def curved_theta(th0, h, fr, frmax, D):
    """Wetted fraction of a layer of holdup h under a curved interface."""
    A0 = dv(-D * sin(PI * th0) ** 3, 3 * PI * h)
    B0 = 0.25 * D * (pw(h, 1.2) - 1)
    if fr > frmax or abs(B0 - A0) / D < 1e-6:
        return 1.0
    Y0 = dv(A0, exp(pw(fr, 1.4) * ln(abs(max(1e-6, dv(A0, B0))))))
    TH = (1 + th0) / 2 + (1 - th0) * tan(PI * (2 * Y0 - A0 - B0) / (3 * (B0 - A0))) / 3.464
    if TH > 1 or Y0 > B0:
        TH = 1.0
    return TH


# ------------------------------------------------------------------ STROW

def STROW(st, D, EPS, ANG, VSO, VSW, RHOO, RHOW, VISO, VISW, v):
    """Writes v: DPDX DPA DPF DPG HW VWL SWL WWFW ITNO; st: AREA, OWPAT."""
    st["AREA"] = QUARTER_PI * D * D
    A = st["AREA"]
    VMP = VSO + VSW
    s = sind(ANG)
    c = cosd(ANG)
    w = {}

    def strowr():
        VWL = v["VWL"]
        h = dv(VSW, VWL)
        if h >= 1:
            h = dv(1.0, h)
        if h > STROW_HMAX:
            hit("STROW holdup held below 1")
            h = STROW_HMAX
        v["HW"] = h
        AW = h * A
        AO = (1 - h) * A
        VO = dv(VSO, 1 - h)
        th0 = WETFR(h)
        if abs(ANG) >= 85:
            TH = 1.0
        else:
            ReX = abs(dv(VWL * RHOW * D, VISW))
            Fr = (dv(VMP * VMP * RHOO, abs(RHOW - RHOO) * G * D * c) * 0.0005
                  * pw(VISO / VISW, 0.2) * ReX / 3000)
            FrM = dv(Fr, 1 - h)
            TH = curved_theta(th0, h, FrM, 50.0, D)
        v["WWFW"] = TH
        if TH > 0.99:
            st["OWPAT"] = "AOW"
        SWL = TH * PI * D
        v["SWL"] = SWL
        SO = PI * D - SWL
        AS = 0.25 * D * D * (PI * TH - 0.5 * sin(2 * PI * TH))
        SI = dv((AS - AW) * SWL + D * sin(PI * TH) * AW, AS)
        DW = dv(4 * AW, SWL + SI) * pw(VISW / VISO, 0.25)
        DO = dv(4 * AO, SO + SI) * pw(VISO / VISW, 0.25)
        ReW = abs(dv(RHOW * VWL * DW, VISW))
        ReO = abs(dv(RHOO * VO * DO, VISO))
        fW = GFRIC(ReW, EPS)
        fO = GFRIC(ReO, EPS)
        if ReW > 1000 or ReO > 1000:
            FI = h * fW * ReW / 1000 + (1 - h) * fO * ReO / 1000
        else:
            FI = h * fW + (1 - h) * fO
        FI = min(5.0, FI)
        rhom = h * RHOW + (1 - h) * RHOO
        TI = 0.5 * FI * rhom * (VO - VWL) * abs(VO - VWL)
        R = (0.5 * (dv(SWL * fW * RHOW * VWL * VWL, AW) - dv(SO * fO * RHOO * VO * VO, AO))
             - SI * TI * (dv(1.0, AW) + dv(1.0, AO)) + (RHOW - RHOO) * G * s)
        w.update(SO=SO, fO=fO, fW=fW, VO=VO)
        return R

    X0 = 2 * VMP
    v["VWL"] = X0
    R0 = strowr()
    dlt = (X0 - VSW) / 1000
    pv, E = X0, R0
    best = (abs(R0), X0)
    found = False
    for i in range(1, 1001):
        v["VWL"] = X0 - i * dlt
        R = strowr()
        if PROBE is not None:
            PROBE.update(r0=R0, r1=R)
            raise ProbeDone()
        if R * E < 0:
            found = True
            if i == 1:
                hit("STROW sign change at first scan step")
            break
        pv, E = v["VWL"], R
        if abs(R) < best[0]:
            best = (abs(R), v["VWL"])
    if found:
        hit("STROW secant")
        B, F = v["VWL"], R
        v["ITNO"] = 1
        while True:
            H = dv(pv * F - B * E, F - E)
            if H >= 0:
                v["VWL"] = H
            else:
                hit("STROW negative secant point")
                v["VWL"] = 0.5 * min(pv, B)
            RN = strowr()
            if abs(E) > abs(F):
                pv, E = B, F
            B, F = v["VWL"], RN
            if abs(RN) <= 0.0005:
                hit("STROW secant converged")
                break
            v["ITNO"] += 1
            if v["ITNO"] > 100:
                hit("STROW secant pass limit")
                break
    else:
        hit("STROW no sign change")
        if best[1] == X0:
            hit("STROW no sign change, start point kept")
        v["VWL"] = best[1]
        strowr()
        v["ITNO"] = 0
    VO = w["VO"]
    VWL = v["VWL"]
    DPF = -(w["SO"] * w["fO"] * RHOO * VO * abs(VO)
            + v["SWL"] * w["fW"] * RHOW * VWL * abs(VWL)) / (2 * A)
    DPG = -G * s * (RHOW * v["HW"] + RHOO * (1 - v["HW"]))
    v["DPF"] = DPF
    v["DPG"] = DPG
    v["DPA"] = 0.0
    v["DPDX"] = DPF + DPG


# ------------------------------------------------------------------ DISP3

def DISP3(st, D, EPS, ANG, VSO, VSW, VSG, RHOO, RHOW, RHOG, VISO, VISW, SIGOW, v, hw="HW"):
    """Writes v[hw], v: DPDX DPA DPF DPG IPATOW WWFW (ITNO via STROW);
    st: AREA, OWPAT."""
    VSL = VSO + VSW
    VM = VSL + VSG
    OC = dv(VSO, VSL)
    BO = VSO + dv(VSO * VSG, VSL)
    BW = VSW + dv(VSG * VSW, VSL)
    rOG = dv(RHOO * VSO + dv(VSO * VSG * RHOG, VSL), BO)
    rWG = dv(RHOW * VSW + dv(RHOG * VSG * VSW, VSL), BW)
    R = pw(VISO / VISW, 0.4)
    OCINV = R / (1 + R)
    if OCINV <= OC:
        typ, code = 6, "W/O"
        muT = VISO * pw((2 * VISO + VISW) / (3 * VISO), dv(1 - OC, 1 - OCINV))
    else:
        typ, code = 5, "O/W"
        muT = VISW
    wO = pw(abs(dv(BO * rOG * D, VISO)), 0.38)
    wW = pw(abs(dv(BW * rWG * D, VISW)), 0.38)
    muW = dv(VISO * wO + VISW * wW, wO + wW)
    st["AREA"] = QUARTER_PI * D * D
    s = sind(ANG)

    def closure(oil):
        WC = dv(BW, VM)
        v[hw] = dv(WC * VSL, VM)   # a holdup: the water cut times VSL/VM
        rM = rOG * (1 - WC) + rWG * WC
        if oil:
            Re = abs(dv(VM * rM * D, muT))
        else:
            Re = abs(dv(rWG * VM * D, muW))
        f = GFRIC(Re, EPS)
        v["DPF"] = dv(-2 * f * rM * VM * VM, D)
        v["DPG"] = -G * rM * s
        v["DPA"] = 0.0
        v["DPDX"] = v["DPF"] + v["DPG"]

    if abs(ANG) > 60:
        if OC <= OCINV:
            hit("DISP3 steep O/W")
            v["IPATOW"], v["WWFW"], st["OWPAT"] = 5, 1.0, "O/W"
            closure(False)
        else:
            hit("DISP3 steep W/O")
            v["IPATOW"], v["WWFW"], st["OWPAT"] = 6, 0.0, "W/O"
            closure(True)
        return
    v["IPATOW"] = typ
    st["OWPAT"] = code
    if OC > 0.9:
        hit("DISP3 oil cut > 0.9 type %d" % typ)
        closure(True)
        return
    if OC < 0.1:
        hit("DISP3 oil cut < 0.1 type %d" % typ)
        closure(False)
        return
    v[hw] = dv(VSW, VM)
    K = (1.25 - 0.5 * abs(s)) * 6.32 * sqrt(SIGOW * G * abs(rWG - rOG))
    dm = sqrt(dv(0.4 * SIGOW, abs(rWG - rOG) * G))

    def dense(Bd, rd, rc, visc):
        W = 1.0
        V = NAN
        for k in range(DISP_PASS_LIMIT):
            if k == 500:
                hit("DISP3 iteration beyond 500 passes")
            U = W + Bd
            phi = dv(0.7 * Bd, U)
            c = 1 - phi
            rho = rd * phi + rc * c
            Re = abs(dv(D * rho * U, dv(visc, pw(c, 2.5))))
            V = sqrt(abs(dv(dv(phi, c) * K, GFRIC(Re, EPS) * rho)))
            if abs(dv(V - U, U)) <= 0.0005:
                hit("DISP3 dense converged")
                return V - Bd
            W = (9 * U + V) / 10 - Bd
            if W < 0:
                hit("DISP3 dense negative flux")
                return V - Bd
        hit("DISP3 dense pass limit")
        return V - Bd

    def dilute(Bd, rd, rc, visc):
        W = 1.0
        X = NAN
        for k in range(DISP_PASS_LIMIT):
            if k == 500:
                hit("DISP3 iteration beyond 500 passes")
            phi = dv(0.7 * Bd, Bd + W)
            c = 1 - phi
            Re = abs(dv((Bd + W) * (rd * phi + rc * c) * D, dv(visc, pw(c, 2.5))))
            X = pw(dv(4.15 * sqrt(abs(phi)) + 0.725,
                      2 * dm * pw(dv(rc, SIGOW), 0.6) * pw(dv(2 * GFRIC(Re, EPS), D), 0.4)),
                   0.83) - Bd
            if abs(dv(X - W, W)) <= 0.0005:
                hit("DISP3 dilute converged")
                return X
            W = (9 * W + X) / 10
            if W < 0:
                hit("DISP3 dilute negative flux")
                return X
        hit("DISP3 dilute pass limit")
        return X

    V1 = dense(BO, rOG, rWG, VISW)
    V2 = dilute(BO, rOG, rWG, VISW)
    if V2 > V1:
        hit("DISP3 dilute criterion above the dense one (oil drops)")
    if PROBE is not None:
        PROBE.update(m1=BW - max(V1, V2), V3=None)
    if BW > max(V1, V2) and OCINV >= OC:
        hit("DISP3 tests O/W")
        v["IPATOW"], v["WWFW"], st["OWPAT"] = 5, 1.0, "O/W"
        closure(False)
        return
    V3 = dense(BW, rWG, rOG, VISO)
    V4 = dilute(BW, rWG, rOG, VISO)
    if V4 > V3:
        hit("DISP3 dilute criterion above the dense one (water drops)")
    if PROBE is not None:
        PROBE.update(m2=BO - max(V3, V4))
        raise ProbeDone()
    if BO > max(V3, V4) and OCINV <= OC:
        hit("DISP3 tests W/O")
        v["IPATOW"], v["WWFW"], st["OWPAT"] = 6, 0.0, "W/O"
        closure(True)
        return
    hit("DISP3 tests SOW")
    v["IPATOW"] = 1
    st["OWPAT"] = "SOW"
    sv = {"DPDX": v.get("DPDX"), "DPA": v.get("DPA"), "DPF": v.get("DPF"), "DPG": v.get("DPG"),
          "HW": v[hw], "VWL": 0.0, "SWL": 0.0, "WWFW": v.get("WWFW"), "ITNO": v.get("ITNO")}
    STROW(st, D, EPS, ANG, BO, BW, rOG, rWG, VISO, VISW, sv)
    for k in ("DPDX", "DPA", "DPF", "DPG", "WWFW", "ITNO"):
        v[k] = sv[k]
    v[hw] = VSL * sv["HW"] / VM


# ----------------------------------------------------------------- STRAT3

def STRAT3(st, D, EPS, ANG, VSG, VSO, VSW, RHOG, RHOO, RHOW, VISG, VISO, VISW, SIGMA, P,
           v, IOPT):
    """Writes v: RHOL HL HLF HW HWF WWF WWFW DELTA VF VC SF SI FE DPDX DPF DPG
    DPA PAT IPAT ITNO (not WWF0)."""
    VM = VSG + VSO + VSW
    VSL = VSO + VSW
    A = st["AREA"]
    s = sind(ANG)
    c = cosd(ANG)
    v["PAT"] = "STR"
    v["ITNO"] = 1
    rLa = (RHOO + RHOW) / 2
    X = (0.003 * pw(abs(dv(VSG * VSG * RHOG * D, SIGMA)), 1.8)
         * pw(abs(dv(sqrt(G * D), VSG)), 0.92)
         * pw(abs(dv(VSL * rLa * D, VISW)), 0.7) * pw(rLa / RHOG, 0.38)
         * pw(VISW / VISG, 0.97) / pw(abs(dv(VSG * RHOG * D, VISG)), 1.24))
    FE = min(0.95, dv(X, 1 + X))
    v["FE"] = FE
    HO = VSO / VM
    HWF = VSW / VM
    VO = VM
    VW = VM
    VC = VM
    RVO = 5.0
    RVW = 5.0
    FI = 0.0142
    while True:
        HO = (4 * HO + dv(VSO * (1 - FE), VO)) / 5
        HWF = (4 * HWF + dv(VSW * (1 - FE), VW)) / 5
        Y = HO + HWF
        if Y > 1:
            hit("STRAT3 layer reflected")
            HO = HO / (Y * Y)
            HWF = HWF / (Y * Y)
            Y = 1 / Y
        v["HLF"] = Y
        v["HWF"] = HWF
        AW = HWF * A
        AL = Y * A
        VF = dv((1 - FE) * VSL, Y)
        v["VF"] = VF
        RHOL = dv(RHOO * HO + RHOW * HWF, Y)
        v["RHOL"] = RHOL
        VC = (4 * VC + dv(VSG + FE * VSL, 1 - Y)) / 5
        v["VC"] = VC
        HD = min(dv(FE * VSL, VC), 1 - Y)   # drops fill at most the core
        rC = dv(RHOG * ((1 - Y) - HD) + RHOL * HD, 1 - Y)
        R = dv(VW, VO)
        th0 = WETFR(Y)
        thW = WETFR(HWF)
        if abs(ANG) >= 85:
            TH = 1.0
        else:
            Fr = dv(dv(RHOG * (VC - VF) ** 2, (RHOL - RHOG) * G * D * c),
                    0.7 * sqrt(dv(1 - Y, Y)))
            TH = curved_theta(th0, Y, Fr, 20.0, D)
        v["WWF"] = TH
        if TH > 0.9:
            v["PAT"], v["IPAT"] = "ANN", 6
        else:
            v["PAT"], v["IPAT"] = "STR", 5
        SF = TH * PI * D
        v["SF"] = SF
        SG = (1 - TH) * PI * D
        AS = 0.25 * D * D * (PI * TH - 0.5 * sin(2 * PI * TH))
        SI = dv(AL * D * sin(PI * TH) + (AS - AL) * SF, AS)
        v["SI"] = SI
        SW = dv(SF * thW, th0)
        WWFW = dv(TH * SW, SF)
        v["WWFW"] = WWFW
        SO = SF - SW
        AWS = 0.25 * D * D * (PI * WWFW - 0.5 * sin(2 * PI * WWFW))
        SOW = dv(D * AW * sin(PI * WWFW) + (AWS - AW) * SW, AWS)
        DELTA = dv(2 * AL, SF + SI)
        v["DELTA"] = DELTA
        DG = dv(4 * (1 - Y) * A, SG + SI)
        ReG = abs(dv(VC * RHOG * DG, VISG))
        fG = GFRIC(ReG, EPS)
        DO = dv(4 * HO * A, SO + SOW + SI)
        ReO = abs(dv(VO * RHOO * DO, VISO))
        fO = min(10.0, GFRIC(ReO, EPS))
        DW = dv(4 * AW, SW + SOW)
        ReW = abs(dv(VW * RHOW * DW, VISW))
        fW = GFRIC(ReW, EPS)
        TG = 0.5 * rC * SG * VC * abs(VC) * fG
        bO = 0.5 * VO * abs(VO)
        bW = 0.5 * VW * abs(VW)
        VREF = 5 * sqrt(1.2 / RHOG)
        if IOPT == 1:
            FI0 = fG * (1 + 15 * sqrt(abs(2 * DELTA / D)) * (VSG / VREF - 1))
        else:
            FI0 = fG * (1 + 21 * pw(abs(DELTA / D), 0.72) * pw(abs(VSG / VREF - 1), 0.8))
        EPSI = dv(34 * SIGMA, RHOG * VF * VF)
        EW = min(0.25 * DELTA, EPSI)
        FI1 = GFRIC(ReG, EW / D)
        FIB = (FI0 * 0.127 / D + FI1) / (0.127 / D + 1)
        FI = (9 * FI + min(0.1, max(fG, FIB))) / 10
        TI = 0.5 * SI * FI * (VC - VO) * abs(VC - VO) * RHOG
        VO2 = dv(2 * Y * (dv(TG, 1 - Y) + (dv(1.0, 1 - Y) + dv(1.0, Y)) * TI
                          - (RHOL - rC) * G * A * s),
                 SO * fO * RHOO + R * R * SW * fW * RHOW)
        RVO = (9 * RVO + VO2) / 10
        VOn = min(VM, sqrt(abs(RVO)))
        EO = abs(dv(VOn - VO, VO))
        VO = VOn
        TOW = (SOW * (VO - VW) * sqrt(abs(dv(fO * (TH - WWFW) + fW * WWFW, TH) * 0.5))
               * (dv(1.0, HO) + dv(1.0, HWF)) * dv(HO * RHOO + RHOW * HWF, HO + HWF)
               * sqrt(abs(dv(bO * fO * (TH - WWFW) + bW * fW * WWFW, TH))))
        VW2 = dv(2 * HWF * (dv(SO * RHOO * bO * fO - TI, HO) + TOW - G * A * s * (RHOW - RHOO)),
                 fW * SW * RHOW)
        RVW = (9 * RVW + VW2) / 10
        if RVW < 0:
            hit("STRAT3 negative water velocity square")
            VWn = 0.9 * VW
        else:
            VWn = min(VM, sqrt(RVW))
        EW2 = abs(dv(VWn - VW, VW))
        VW = VWn
        if EO < 0.0005 or EW2 < 0.0005:
            hit("STRAT3 converged")
            break
        v["ITNO"] += 1
        if v["ITNO"] > 1000:
            hit("STRAT3 pass limit")
            break
    HLF = v["HLF"]
    v["HL"] = HD + HLF
    v["HW"] = v["HWF"]
    DPG = -G * s * (rC * (1 - HLF) + HLF * RHOL)
    DPF = -(TG + SO * RHOO * bO * fO + SW * RHOW * bW * fW) / A
    Ek = dv(VSG * VC * RHOG, P * (1 - HLF))
    if Ek > EK_MAX:
        hit("STRAT3 expansion factor capped")
        Ek = EK_MAX
    DPDX = dv(DPG + DPF, 1 - Ek)
    v["DPG"] = DPG
    v["DPF"] = DPF
    v["DPDX"] = DPDX
    v["DPA"] = DPDX - DPF - DPG
    hit("STRAT3 " + v["PAT"])


# ------------------------------------------------------ three-phase slugs

class _SlugConst:
    def __init__(self, D, ANG, VSG, VSO, VSW, RHOG, RHOO, RHOW, VISO, VISW):
        self.VSL = VSO + VSW
        self.WC0 = VSW / self.VSL
        self.VM = VSG + self.VSL
        self.muL = VISO * (1 - self.WC0) + VISW * self.WC0
        self.rL = RHOO * (1 - self.WC0) + RHOW * self.WC0
        self.HS0 = max(0.24, 1 / (1 + pw(self.VM / 8.66, 1.39)))
        ReM = abs(self.VM * self.rL * D / self.muL)
        if ReM <= 2000:
            C0 = 2.0
        elif ReM >= 4000:
            C0 = 1.2
        else:
            C0 = 2 - 0.8 * (ReM - 2000) / 2000
        self.s = sind(ANG)
        self.c = cosd(ANG)
        self.VT = C0 * self.VM + (0.54 * self.c + 0.35 * self.s) * sqrt(
            G * D * abs(self.rL - RHOG) / self.rL)
        self.VMAX = (self.VM + self.VT) / 2
        self.VREF = 5 * sqrt(1.2 / RHOG)
        self.CH = 3.16 * (1.25 - 0.5 * abs(self.s))
        self.LS = (32 * self.c * self.c + 16 * self.s * self.s) * D
        self.LF0 = self.VM * self.LS / self.VSL - self.LS


def _film_velocity(V2, VM):
    if V2 < 0:
        return max(-VM, -sqrt(-V2))
    return min(VM, sqrt(V2))


class _Film:
    """Film-zone geometry and friction shared by the two slug models."""

    def __init__(self, D, EPS, RHOG, RHOO, RHOW, VISG, VISO, VISW, SIGGO, IOPT, sc):
        self.D, self.EPS = D, EPS
        self.RHOG, self.RHOO, self.RHOW = RHOG, RHOO, RHOW
        self.VISG, self.VISO, self.VISW = VISG, VISO, VISW
        self.SIGGO, self.IOPT, self.sc = SIGGO, IOPT, sc
        self.EW = D / 7
        self.FI = 0.0142

    def geometry(self, A, HF, HFO, HFW, v):
        D = self.D
        self.AL = HF * A
        self.AFO = HFO * A
        self.AFW = HFW * A
        self.AG = A - self.AL
        v["WWF"] = WETFR(v["HLF"])
        v["WWFW"] = WETFR(v["HWF"])
        PD = PI * D
        self.PD = PD
        self.SF = v["WWF"] * PD
        self.SG = PD - self.SF
        self.SW = v["WWFW"] * PD
        self.SO = self.SF - self.SW
        if self.SO > 5 * self.AFO / D:
            self.SWE = 5 * self.AFO / D
        else:
            self.SWE = min(100 * self.AFW / D, self.SW)
        self.SI = min(100 * self.AL / D, D * sin(PI * v["WWF"]))
        self.SOW = min(100 * self.AFW / D, D * sin(PI * v["WWFW"]))
        v["DELTA"] = dv(2 * self.AL, self.SF + self.SI)

    def friction(self, VFO, VFW, VC):
        ReFO = abs(dv(VFO * self.RHOO * dv(4 * self.AFO, self.SI + self.SO + self.SOW), self.VISO))
        self.ReG = abs(dv(self.RHOG * VC * dv(4 * self.AG, self.SI + self.SG), self.VISG))
        ReFW = abs(dv(VFW * self.RHOW * dv(4 * self.AFW, self.SWE + self.SOW), self.VISW))
        self.fG = GFRIC(self.ReG, self.EPS)
        self.fO = min(5.0, GFRIC(ReFO, self.EPS))
        self.fW = GFRIC(ReFW, self.EPS)
        self.tW = 0.5 * self.fW * self.RHOW * VFW * abs(VFW)
        self.tO = 0.5 * self.fO * self.RHOO * VFO * abs(VFO)
        self.TG = 0.5 * self.SG * self.fG * self.RHOG * VC * abs(VC)

    def interfacial(self, VC, HLF, VF, DELTA):
        D = self.D
        sc = self.sc
        VGF = VC * (1 - HLF)
        if self.IOPT == 1:
            FA = 15 * (VGF / sc.VREF - 1) * sqrt(abs(2 * DELTA / D))
        else:
            FA = 21 * pw(abs(DELTA / D), 0.72) * pw(abs(VGF / sc.VREF - 1), 0.8)
        Nw = dv(sc.muL * sc.muL, sc.rL * self.EW * self.SIGGO) * (
            self.EW * self.RHOG * VF * VF / self.SIGGO)
        if Nw > 0.005:
            EPSI = dv(170 * self.SIGGO * pw(Nw, 0.3), self.RHOG * VF * VF)
        else:
            EPSI = dv(34 * self.SIGGO, self.RHOG * VF * VF)
        self.EW = min(0.25 * DELTA, EPSI)
        FI1 = GFRIC(self.ReG, self.EW / D)
        FIB = (self.fG * (1 + FA) * 0.127 / D + FI1) / (0.127 / D + 1)
        self.FI = (9 * self.FI + min(0.1, max(self.fG, FIB))) / 10


def SLUGT3(st, D, EPS, ANG, VSG, VSO, VSW, RHOG, RHOO, RHOW, VISG, VISO, VISW, SIGGO, SIGGW,
           v, IOPT):
    """Writes v: HL DPDX DPF DPG DPA PAT LU LS LF HLF HW HWF VF VC FSLUG RLS HLS
    DELTA WWF WWFW ITNO."""
    A = st["AREA"]
    sc = _SlugConst(D, ANG, VSG, VSO, VSW, RHOG, RHOO, RHOW, VISO, VISW)
    VSL, WC0, VM, VT, VMAX, s = sc.VSL, sc.WC0, sc.VM, sc.VT, sc.VMAX, sc.s
    v["HLS"] = sc.HS0
    LS = sc.LS
    v["LS"] = LS
    LF = sc.LF0
    v["LF"] = LF
    v["PAT"] = "INT"
    v["ITNO"] = 1
    HFO = 0.5 * VSO / VM
    HFW = 0.5 * VSW / VM
    VFO = 0.25 * VM
    VFW = 0.25 * VM
    HSO = sc.HS0
    HSW = sc.HS0
    VBO = VM
    WSB = WC0
    VC = VM
    fm = _Film(D, EPS, RHOG, RHOO, RHOW, VISG, VISO, VISW, SIGGO, IOPT, sc)
    while True:
        VBW = abs(dv(VM - VBO * (1 - WSB), WSB))
        if VBW > VT:
            VBW = VMAX
        QO = HSO * (VT - VBO) * (1 - WSB)
        QW = HSW * (VT - VBW) * WSB
        CO = dv(QO, VT - VFO)
        if (VSO + QO) / VT < CO:
            CO = 0.999 * (VSO + QO) / VT
        v["HW"] = (VSW + QW) / VT
        CW = dv(QW, VT - VFW)
        if v["HW"] < CW:
            CW = 0.999 * v["HW"]
        HFO = (4 * HFO + CO) / 5
        HFW = (4 * HFW + CW) / 5
        LFN = dv(((1 - WSB) * VBO * HSO - VSL + HSW * WSB * VBW) * LS,
                 VSL - HFO * VFO - HFW * VFW)
        if LFN < 0:
            hit("SLUGT3 negative film length estimate")
            LFN = LS
        LFold = LF
        LF = (9 * LF + LFN) / 10
        LU = LS + LF
        v["LF"], v["LU"], v["RLS"] = LF, LU, LS / LU
        RLS = LS / LU
        X = abs(dv(VSW * LU - LF * HFW * VFW, LS * HSW * VBW))
        if X > 1:
            X = 1 / X
        WSB = (9 * WSB + X) / 10
        HF = HFO + HFW
        if HF > 1:
            hit("SLUGT3 film reflected")
            HFO = HFO / (HF * HF)
            HFW = HFW / (HF * HF)
            HF = 1 / HF
        v["HLF"] = HF
        v["HWF"] = HFW
        VCN = min(VMAX, abs(dv(VM - HFO * VFO - HFW * VFW, 1 - HF)))
        VF = dv(HFO * VFO + HFW * VFW, HF)
        v["VF"] = VF
        VC = (9 * VC + VCN) / 10
        v["VC"] = VC
        if VBO * HSO * (1 - WSB) + HSW * VBW * WSB < VSL:
            hit("SLUGT3 D-B exit" + (" first pass" if v["ITNO"] == 1 else ""))
            v["PAT"] = "D-B"
            return
        AWS = WSB * A
        AOS = A - AWS
        fm.geometry(A, HF, HFO, HFW, v)
        thS = WETFR(WSB)
        fm.friction(VFO, VFW, VC)
        fm.interfacial(VC, v["HLF"], VF, v["DELTA"])
        TI = 0.5 * fm.SI * fm.FI * (VC - VF) * abs(VC - VF) * RHOG
        HLF, HWF, WWF, WWFW = v["HLF"], v["HWF"], v["WWF"], v["WWFW"]
        KO = (VT - VFO) * (VBO - VFO)
        MT = ((HFO * KO * RHOO + (VT - VFW) * (VBW - VFW) * HWF * RHOW) / HLF
              - (VT - VC) * (VM - VC) * RHOG) * RLS / LF
        rF = (HFO * RHOO + HWF * RHOW) / HLF
        VW2 = dv(2 * fm.AL * (dv(fm.TG, fm.AG) - dv(fm.SO * fm.tO, fm.AL)
                              + (dv(1.0, fm.AL) + dv(1.0, fm.AG)) * TI + MT
                              - (rF - RHOG) * G * s),
                 fm.SWE * fm.fW * RHOW)
        VWN = _film_velocity(VW2, VM)
        if VW2 < 0:
            hit("SLUGT3 backward water film")
        EFW = abs(dv(VWN - VFW, VFW))
        VFWold = VFW
        VFW = (19 * VFW + VWN) / 20
        TOW = ((dv(1.0, fm.AFO) + dv(1.0, fm.AFW)) * fm.SOW
               * dv(HFO * RHOO + HWF * RHOW, HWF + HFO) * (VFO - VFW)
               * sqrt(abs(dv(fm.tW * WWFW / RHOW + fm.tO * (WWF - WWFW) / RHOO, WWF)))
               * sqrt(abs(dv(fm.fW * WWFW + fm.fO * (WWF - WWFW), WWF) * 0.5)))
        VO2 = dv(2 * fm.AFO * (dv(fm.SWE * fm.tW, fm.AFW) + dv(TI, fm.AFO)
                               + G * s * (RHOW - RHOO)
                               - (RHOW * (VT - VFW) * (VBW - VFW) - KO * RHOO) / LF - TOW),
                 fm.SO * RHOO * fm.fO)
        VON = _film_velocity(VO2, VM)
        if VO2 < 0:
            hit("SLUGT3 backward oil film")
        EFO = abs(dv(VON - VFO, VFO))
        VFOold = VFO
        VFO = (19 * VFO + VON) / 20
        ReSO = abs(RHOO * VBO * D / VISO)
        ReSW = abs(RHOW * VBW * D / VISW)
        fSO = GFRIC(ReSO, EPS)
        fSW = GFRIC(ReSW, EPS)
        rSO = HSO * RHOO + (1 - HSO) * RHOG
        rSW = HSW * RHOW + (1 - HSW) * RHOG
        SWS = fm.PD * thS
        KB = (fm.PD - SWS) * rSO * fSO
        tSW = 0.5 * rSW * fSW * VBW * VBW
        rS = (HSO * RHOO * (1 - WSB) + HSW * RHOW * WSB
              + ((1 - HSW) * WSB + (1 - HSO) * (1 - WSB)) * RHOG)
        TB = ((VBO - VBW) * (dv(1.0, AWS) + dv(1.0, AOS)) * D * sin(PI * thS)
              * sqrt(abs(tSW * thS / rSW + 0.5 * VBO * VBO * rSO * (1 - thS) * fSO / rSO))
              * sqrt(abs((thS * fSW + (1 - thS) * fSO) * 0.5)) * rS)
        PB = (((-HSW * (VBW - VFW) * RHOW + RHOG * (1 - HSW) * (VC - VBW)) * (VT - VBW)
               + (HSO * RHOO * (VBO - VFO) - RHOG * (1 - HSO) * (VC - VBO)) * (VT - VBO))
              * RLS / LS)
        VBN = sqrt(abs(dv(2 * AOS * ((rSW - rSO) * G * s + dv(SWS * tSW, AWS) - TB - PB), KB)))
        if VBN > VT:
            VBN = VMAX
        VBO = (9 * VBO + VBN) / 10
        if PROBE is not None:
            PROBE.update(lf=dv(LFN - LFold, LFold), efw=dv(VWN - VFWold, abs(VFWold)),
                         efo=dv(VON - VFOold, abs(VFOold)))
            raise ProbeDone()
        if abs(dv(LFN - LFold, LFold)) < 0.0005 or EFW < 0.0005 or EFO < 0.0005:
            hit("SLUGT3 converged" + (" first pass" if v["ITNO"] == 1 else ""))
            break
        GP = (VC - VBO) * (VT - VC) * RHOG
        TSO = (0.25 * D * (HFO * (VT - VFO) * RHOO * (VBO - VFO) - VSO * GP * (1 - HLF) / VSL) / LS
               + 0.5 * RHOO * fSO * VBO * VBO)
        if ReSO <= 5000:
            TSO *= sqrt(ReSO / 5000)
        TSW = (0.25 * D * (-GP * VSW * (1 - HLF) / VSL + (VT - VFW) * (VBW - VFW) * RHOW * HWF)
               / LS + 0.5 * VBW * VBW * RHOW * fSW)
        if ReSW <= 5000:
            TSW *= sqrt(ReSW / 5000)
        HSO = max(0.24, (9 * HSO + dv(1.0, 1 + dv(TSO, sc.CH * sqrt(SIGGO * G * abs(RHOO - RHOG)))))
                  / 10)
        HSW = max(0.24, (9 * HSW + dv(1.0, 1 + dv(TSW, sc.CH * sqrt(SIGGW * G * abs(RHOW - RHOG)))))
                  / 10)
        if ReSO < 1000:
            HSO = max(0.6, HSO)
        if ReSW < 1000:
            HSW = max(0.6, HSW)
        v["ITNO"] += 1
        if v["ITNO"] > 1000:
            hit("SLUGT3 pass limit")
            break
    LU = LS + LF
    v["LU"] = LU
    v["FSLUG"] = VT / LU
    RLS = LS / LU
    v["RLS"] = RLS
    QW = HSW * (VT - VBW) * WSB
    HL = ((1 - WSB) * (VT - VBO) * HSO + QW + VSO + VSW) / VT
    HW = (VSW + QW) / VT
    v["HL"], v["HW"] = HL, HW
    DPG = -G * s * (RHOW * HW + RHOO * (HL - HW) + RHOG * (1 - HL))
    VOM = VFO + (VBO - VFO) * RLS
    VWM = VFW + (VBW - VFW) * RLS
    DPF = -(0.5 * LS * (KB * VOM * VOM + SWS * rSW * fSW * VWM * VWM)
            + (fm.SO * fm.tO + fm.SWE * fm.tW + fm.TG) * LF) / (A * LU)
    v["DPG"], v["DPF"], v["DPDX"], v["DPA"] = DPG, DPF, DPG + DPF, 0.0


def SLUGD3(st, D, EPS, ANG, VSG, VSO, VSW, RHOG, RHOO, RHOW, VISG, VISO, VISW, SIGGO, SIGGW,
           v, IOPT):
    """Same outputs as SLUGT3; HLS is the current slug-body holdup."""
    A = st["AREA"]
    sc = _SlugConst(D, ANG, VSG, VSO, VSW, RHOG, RHOO, RHOW, VISO, VISW)
    VSL, WC0, VM, VT, s = sc.VSL, sc.WC0, sc.VM, sc.VT, sc.s
    OC0 = 1 - WC0
    R = pw(VISO / VISW, 0.4)
    OCINV = R / (1 + R)
    LAMS = VSL / VM
    QOS = OC0 * (VT - VM)
    QWS = WC0 * (VT - VM)
    v["HLS"] = sc.HS0
    LS = sc.LS
    v["LS"] = LS
    LF = sc.LF0
    v["LF"] = LF
    v["PAT"] = "INT"
    v["ITNO"] = 1
    HFO = 0.5 * VSO / VM
    HFW = 0.5 * VSW / VM
    VFO = VSO
    VFW = VSW
    HS = sc.HS0
    rSB = 0.0
    fS = NAN
    fm = _Film(D, EPS, RHOG, RHOO, RHOW, VISG, VISO, VISW, SIGGO, IOPT, sc)
    sS = SIGGW * WC0 + SIGGO * OC0
    muS = VISO / pw(OC0, 2.5) if OCINV <= OC0 else VISW / pw(WC0, 2.5)

    def body(HLS):
        rho = (RHOO * OC0 + RHOW * WC0) * HLS + RHOG * (1 - HLS)
        ReS = abs(dv(D * VM * rho, muS))
        return rho, ReS, GFRIC(ReS, EPS)

    while True:
        CO = dv(HS * QOS, VT - VFO)
        if (VSO + HS * QOS) / VT < CO:
            CO = 0.999 * (VSO + HS * QOS) / VT
        v["HW"] = (VSW + HS * QWS) / VT
        CW = dv(HS * QWS, VT - VFW)
        if v["HW"] < CW:
            CW = 0.999 * v["HW"]
        HFO = (4 * HFO + CO) / 5
        HFW = (4 * HFW + CW) / 5
        if LF < 0:
            hit("SLUGD3 negative film length")
            LFN = LS
        else:
            LFN = dv((VM * HS - VSL) * LS, VSL - VFO * HFO - VFW * HFW)
        LFold = LF
        LF = (4 * LF + LFN) / 5
        LU = LF + LS
        RLS = LS / LU
        v["LF"], v["LU"], v["RLS"] = LF, LU, RLS
        HF = HFO + HFW
        if HF > 1:
            hit("SLUGD3 film reflected")
            HFO = HFO / (HF * HF)
            HFW = HFW / (HF * HF)
            HF = 1 / HF
        v["HLF"] = HF
        v["HWF"] = HFW
        VC = min(VT, abs(dv(VM - VFO * HFO - VFW * HFW, 1 - HF)))
        v["VC"] = VC
        VF = dv(VFO * HFO + VFW * HFW, HF)
        v["VF"] = VF
        if HS < LAMS:
            hit("SLUGD3 D-B exit" + (" first pass" if v["ITNO"] == 1 else ""))
            v["PAT"] = "D-B"
            return
        fm.geometry(A, HF, HFO, HFW, v)
        fm.friction(VFO, VFW, VC)
        fm.interfacial(VC, v["HLF"], VF, v["DELTA"])
        TI = 0.5 * fm.SI * fm.FI * RHOG * (VC - VFO) * abs(VC - VFO)
        HLF, HWF, WWF, WWFW = v["HLF"], v["HWF"], v["WWF"], v["WWFW"]
        rF = (HFO * RHOO + RHOW * HWF) / HLF
        PW = (VM - VFW) * (VT - VFW) * RHOW
        VO2 = dv(2 * fm.AL * (dv(fm.TG, fm.AG) - dv(fm.SWE * fm.tW, fm.AL)
                              + (dv(1.0, fm.AL) + dv(1.0, fm.AG)) * TI - G * s * (rF - RHOG)
                              + RLS * (((VT - VFO) * (VM - VFO) * HFO * RHOO + HWF * PW) / HLF
                                       - (VT - VC) * RHOG * (VM - VC)) / LF),
                 fm.SO * RHOO * fm.fO)
        VON = _film_velocity(VO2, VM)
        if VO2 < 0:
            hit("SLUGD3 backward oil film")
        EFO = abs(dv(VON - VFO, VFO))
        VFOold = VFO
        VFO = (19 * VFO + VON) / 20
        VW2 = dv(2 * fm.AFW * (dv(fm.SO * fm.tO - TI, fm.AFO) - (RHOW - RHOO) * G * s
                               + (PW - RHOO * (VT - VFO) * (VM - VFO)) / LF
                               + (dv(1.0, fm.AFO) + dv(1.0, fm.AFW)) * fm.SOW * rF * (VFO - VFW)
                               * sqrt(abs(dv(fm.tW * WWFW / RHOW + fm.tO * (WWF - WWFW) / RHOO,
                                             WWF)))
                               * sqrt(abs(dv((WWF - WWFW) * fm.fO + WWFW * fm.fW, WWF) * 0.5))),
                 fm.SWE * RHOW * fm.fW)
        VWN = _film_velocity(VW2, VM)
        if VW2 < 0:
            hit("SLUGD3 backward water film")
        EFW = abs(dv(VWN - VFW, VFW))
        VFWold = VFW
        VFW = (19 * VFW + VWN) / 20
        if PROBE is not None:
            PROBE.update(lf=dv(LFN - LFold, LFold), efw=dv(VWN - VFWold, abs(VFWold)),
                         efo=dv(VON - VFOold, abs(VFOold)))
            raise ProbeDone()
        if abs(dv(LFN - LFold, LFold)) < 0.0005 or EFW < 0.0005 or EFO < 0.0005:
            if v["ITNO"] == 1:
                hit("SLUGD3 converged first pass")
                rSB, _, fS = body(v["HLS"])
            else:
                hit("SLUGD3 converged")
            break
        rSB, ReS, fS = body(v["HLS"])
        TS = (0.25 * D * ((VM - VFO) * HFO * (VT - VFO) * RHOO
                          + (1 - HLF) * RHOG * (VM - VC) * (VT - VC)
                          + (VM - VFW) * (VT - VFW) * RHOW * HWF) / LS
              + 0.5 * VM * VM * rSB * fS)
        if ReS <= 5000:
            TS *= sqrt(ReS / 5000)
        HS = max(0.24, dv(1.0, 1 + dv(TS, sc.CH * sqrt(sS * G * abs(rSB - RHOG)))))
        if ReS < 1000 and HS < 0.6:
            HS = 0.6
        v["HLS"] = HS
        v["ITNO"] += 1
        if v["ITNO"] > 1000:
            hit("SLUGD3 pass limit")
            break
    LU = LS + LF
    v["LU"] = LU
    v["FSLUG"] = VT / LU
    RLS = LS / LU
    v["RLS"] = RLS
    HW = (HS * QWS + VSW) / VT
    HL = (VSO + VSW + (VT - VM) * HS) / VT
    v["HW"], v["HL"] = HW, HL
    DPG = -G * s * (RHOW * HW + RHOO * (HL - HW) + RHOG * (1 - HL))
    VBM = v["VF"] + RLS * (VM - v["VF"])
    DPF = -((fm.SO * fm.tO + fm.SWE * fm.tW + fm.TG) * LF
            + HALF_PI * VBM * VBM * rSB * D * LS * fS) / (A * LU)
    v["DPG"], v["DPF"], v["DPDX"], v["DPA"] = DPG, DPF, DPG + DPF, 0.0


# ------------------------------------------------------------------ entry

# Outputs of the export (the by-reference arguments) and their kinds.
OUTPUTS = ["LAMO", "HW", "HWF", "DPDX", "DPF", "DPG", "DPA", "IPAT", "IPATOW", "VF", "VC",
           "HLF", "SF", "SI", "DELTA", "WWF", "WWF0", "WWFW", "FE", "FF", "FI", "HLS", "LU",
           "LF", "FSLUG", "RLS", "ITNO", "VISEM"]
INT_OUTPUTS = {"IPAT", "IPATOW", "ITNO"}
INPUTS = ["D", "EPS", "ANG", "VSG", "VSO", "VSW", "RHOG", "RHOO", "RHOW", "VISG", "VISO",
          "VISW", "SIGGO", "SIGGW", "SIGOW", "P"]


def valid_input(x, IVISC, VISEM):
    for k in INPUTS:
        if not math.isfinite(x[k]):
            return False
    if not (x["D"] > 0 and x["EPS"] >= 0):
        return False
    if not (x["VSG"] >= 0 and x["VSO"] >= 0 and x["VSW"] >= 0):
        return False
    if not (x["VSG"] + x["VSO"] + x["VSW"] > 0):
        return False
    for k in ("RHOG", "RHOO", "RHOW", "VISG", "VISO", "VISW", "SIGGO", "SIGGW", "SIGOW", "P"):
        if not x[k] > 0:
            return False
    if IVISC in (-1, -2) and not (math.isfinite(VISEM) and VISEM > 0):
        return False
    return True


class _Stop(Exception):
    pass


def struct_bits(x):
    return struct.pack("<d", x)


def gow(x, IVISC, OPT, out, gl, trace=None):
    """The entry. x: the 16 inputs; out: the caller's outputs (sentinels and
    VISEM), updated in place; gl: back-end for GLMOD, FILMM, SLUG3, TRSTR,
    TRANN. Returns the label of the final branch."""
    if not valid_input(x, IVISC, out["VISEM"]):
        hit("entry invalid input")
        out["IPAT"] = 0
        out["IPATOW"] = 0
        for k in ("DPDX", "DPF", "DPG", "DPA"):
            out[k] = NAN
        return "invalid input"
    v = dict(out)
    v.update(x)
    st = {}
    D, ANG = x["D"], x["ANG"]
    VSG, VSO, VSW = x["VSG"], x["VSO"], x["VSW"]
    RHOG, RHOO, RHOW = x["RHOG"], x["RHOO"], x["RHOW"]
    VISG, VISO, VISW = x["VISG"], x["VISO"], x["VISW"]
    SIGGO, SIGGW, SIGOW = x["SIGGO"], x["SIGGW"], x["SIGOW"]
    EPS, P = x["EPS"], x["P"]
    IOPT = trunc_opt(OPT)
    # Mixture quantities and the values every path starts from
    st["AREA"] = PI * D * D * 0.25
    s = sind(ANG)
    c = cosd(ANG)
    v["LS"] = (32 * c * c + 16 * s * s) * D
    CINC = 1.25 - 0.5 * abs(s)
    v["PAT"] = "N-A"
    v["IPAT"] = 0
    st["OWPAT"] = "N-A"
    VSL = VSO + VSW
    VM = VSG + VSL
    OCUT = VSO / VSL if VSL > 0 else 0.0
    v["HL"] = VSL / VM
    LAMG = VSG / VM
    v["RHOL"] = RHOW * (1 - OCUT) + RHOO * OCUT
    v["SIGMA"] = SIGGW * (1 - OCUT) + SIGGO * OCUT
    v["HLF"] = v["HL"]
    v["HLS"] = v["HL"]
    v["LAMO"] = VSO / VM
    v["HW"] = VSW / VM
    v["HWF"] = VSW / VM
    v["WWF"] = 1.0
    v["WWF0"] = 1.0
    v["DELTA"] = 0.5 * D
    v["VF"] = VM
    v["VC"] = 0.0
    v["FI"] = 0.0
    v["VT"] = NAN
    v["FFS"] = NAN
    # Oil-water dispersion type and liquid viscosity
    R = pw(VISO / VISW, 0.4)
    OCINV = R / (1 + R)
    if OCINV > OCUT:
        typ = 5
        VISL = VISW / pw(1 - OCUT, 2.5)
        st["OWPAT"] = "O/W"
        FDISP = OCUT
        W0 = 1.0
    else:
        typ = 6
        VISL = dv(VISO, pw(OCUT, 2.5))
        st["OWPAT"] = "W/O"
        FDISP = 1 - OCUT
        W0 = 0.0
    if IVISC == -2:
        VISL = out["VISEM"]
    if OCUT < 0.01:
        st["OWPAT"] = "WTR"
    if OCUT > 0.99:
        st["OWPAT"] = "OIL"
    v["VISL"] = VISL
    PID = PI * D

    def water_split():
        v["HWF"] = v["HLF"] * (1 - OCUT)
        v["HW"] = v["HL"] * (1 - OCUT)

    def sphase(rho, vel, vis):
        v["FF"], v["DPDX"], v["DPF"], v["DPG"], v["DPA"] = SPHASE(D, EPS, ANG, P, rho, vel, vis)

    def homog():
        (v["HL"], v["FF"], v["DPDX"], v["DPF"], v["DPG"],
         v["DPA"]) = HOMOG(D, EPS, ANG, VSL, VSG, v["RHOL"], RHOG, v["VISL"])

    def disp3(hw):
        DISP3(st, D, EPS, ANG, VSO, VSW, VSG, RHOO, RHOW, RHOG, VISO, VISW, SIGOW, v, hw)

    def glmod(rhol, visl, sigma):
        gl.glmod(st, v, VSL, rhol, visl, sigma, OPT)

    def filmm():
        gl.filmm(st, v, VSL, IOPT)

    def slug3():
        gl.slug3(st, v, VSL, IOPT)

    def strat3():
        STRAT3(st, D, EPS, ANG, VSG, VSO, VSW, RHOG, RHOO, RHOW, VISG, VISO, VISW, v["SIGMA"],
               P, v, IOPT)

    def db_holdups():
        # dispersed bubble: the no-slip liquid holdup, water = cut times it
        v["HLF"] = VSL / VM
        v["HW"] = v["HWF"] = (1 - OCUT) * v["HLF"]

    def slug3p(dispersed, label):
        fn = SLUGD3 if dispersed else SLUGT3
        before = dict(v)
        fn(st, D, EPS, ANG, VSG, VSO, VSW, RHOG, RHOO, RHOW, VISG, VISO, VISW, SIGGO, SIGGW,
           v, IOPT)
        if v["PAT"] != "D-B" and not (v["LF"] >= 0 and v["LU"] > 0):
            # no slug unit (negative film length): the gas-liquid slug result stands
            v.clear()
            v.update(before)
            finish(label + ", %s without slug unit" % fn.__name__)

    K = dv(FDISP, 1 - FDISP) * CINC * 6.32 * sqrt(abs(RHOW - RHOO) * G * SIGOW)

    def gas_re_test(label):
        ReG = RHOG * v["VC"] * D * (1 - v["HLF"]) / VISG
        if ReG > 200000:
            finish(label + ": mixed by gas turbulence")

    def film_test(label):
        VCF = sqrt(abs(dv(K, v["FF"] * v["RHOL"])))
        if VCF <= v["VF"]:
            finish(label + ": film stays dispersed")

    def body_dispersed():
        VCS = sqrt(abs(dv(K, v["FFS"] * v["RHOL"])))
        return VM >= VCS

    result = {}

    def finish(label):
        result["label"] = label
        raise _Stop()

    def follow_up_f(label):
        v["WWF0"] = v["WWF"]
        if v["PAT"] == "D-B":
            v["IPAT"] = 2
            homog()
            v["DELTA"] = 0.5 * D
            v["WWF"] = 1.0
            v["RLS"] = 0.0
            db_holdups()
            finish(label + ", slug model D-B")
        st["OWPAT"] = "SOW"
        v["IPATOW"] = 1
        finish(label + ", SOW")

    try:
        if IVISC == -1:
            st["OWPAT"] = "EMU"
            v["IPATOW"] = 9
            VISL = out["VISEM"]
            v["VISL"] = VISL
            if LAMG < 0.01:
                v["WWFW"] = W0
                v["IPAT"] = 1
                v["PAT"] = "LIQ"
                sphase(v["RHOL"], VSL, VISL)
                finish("emulsion liquid only")
            if LAMG > 0.999999:
                v["PAT"] = "GAS"
                v["IPAT"] = 7
                v["WWF"] = 0.0
                v["WWFW"] = 0.0
                v["HLF"] = 0.0
                v["HWF"] = 0.0
                sphase(RHOG, VSG, VISG)
                finish("emulsion gas only")
            v["WWFW"] = W0
            glmod(v["RHOL"], VISL, v["SIGMA"])
            water_split()
            v["WWFW"] = v["WWF"] if typ == 5 else 0.0
            finish("emulsion gas-liquid type %d" % typ)
        # Dispersion viscosity law or given liquid viscosity
        v["IPATOW"] = typ
        v["VISEM"] = VISL
        if LAMG < 0.01:
            v["WWFW"] = W0
            v["IPAT"] = 1
            v["PAT"] = "LIQ"
            v["WWF"] = 1.0
            v["DELTA"] = 0.5 * D
            if OCUT < 0.01:
                sphase(RHOW, VSL, VISW)
                finish("liquid only, water")
            if OCUT > 0.99:
                sphase(RHOO, VSL, VISO)
                finish("liquid only, oil")
            disp3("HW")
            v["HWF"] = v["HW"]
            finish("liquid only, DISP3")
        if LAMG > 0.999999:
            v["PAT"] = "GAS"
            v["IPAT"] = 7
            v["WWF"] = 0.0
            v["WWFW"] = 0.0
            v["HLF"] = 0.0
            v["HWF"] = 0.0
            sphase(RHOG, VSG, VISG)
            finish("gas only")
        v["WWFW"] = W0
        if OCUT < 0.1:
            glmod(RHOW, VISW, SIGGW)
            water_split()
            v["WWFW"] = v["WWF"]
            finish("water-dominated")
        if OCUT > 0.9:
            glmod(RHOO, VISO, SIGGO)
            water_split()
            v["WWFW"] = 0.0
            finish("oil-dominated")
        if VSL / VM > 0.36:
            VSLDB = DBTRN(D, EPS, ANG, VSG, v["RHOL"], RHOG, v["VISL"], v["SIGMA"])
            if VSL > VSLDB:
                v["PAT"] = "D-B"
                v["IPAT"] = 2
                v["SF"] = PID
                disp3("HW")
                v["HWF"] = v["HW"]
                finish("mixed, dispersed bubble")
        if ANG > 60 or ANG < -60:
            glmod(RHOW, VISW, SIGGW)
            water_split()
            v["WWFW"] = v["WWF"] if typ == 5 else 0.0
            finish("mixed, steep pipe")
        if ANG > 0:
            # Upward pipe: annular or intermittent
            VSGAN = gl.trann(st, v, VSL, IOPT)
            if VSG > VSGAN:
                lab = "up, annular"
                v["PAT"] = "ANN"
                v["IPAT"] = 6
                filmm()
                water_split()
                v["HLS"] = v["HL"]
                lab += " (film " + v["PAT"] + ")"
                gas_re_test(lab)
                film_test(lab)
                v["PAT"] = "STR"
                v["IPAT"] = 5
                strat3()
                if v["PAT"] == "ANN":
                    filmm()
                    water_split()
                    finish(lab + ", STRAT3 ANN")
                v["HLS"] = v["HL"]
                st["OWPAT"] = "SOW"
                v["IPATOW"] = 1
                finish(lab + ", STRAT3 STR")
            rhol = v["RHOL"]
            XBUB = pw(rhol * rhol * G * D * D / (abs(rhol - RHOG) * v["SIGMA"]), 0.25)
            if XBUB <= 4.37 or ANG < 60:
                lab = "up, path A"
                v["PAT"] = "INT"
                v["SF"] = PID
                v["IPAT"] = 4
                slug3()
                water_split()
                if v["PAT"] == "D-B":
                    disp3("HWF")
                    v["HW"] = v["HWF"]
                    v["HLF"] = VSL / VM
                    finish(lab + ", SLUG3 D-B")
                gas_re_test(lab)
                film_test(lab)
                if body_dispersed():
                    slug3p(True, lab)
                    v["WWF0"] = v["WWF"]
                    if v["PAT"] == "D-B":
                        v["IPAT"] = 2
                        homog()
                        v["DELTA"] = 0.5 * D
                        v["WWF"] = 1.0
                        v["RLS"] = 0.0
                        db_holdups()
                        finish(lab + ", SLUGD3 D-B")
                    st["OWPAT"] = "SFS"
                    finish(lab + ", SLUGD3 SFS")
                slug3p(False, lab)
                follow_up_f(lab + ", SLUGT3")
            lab = "up, path B"
            v["PAT"] = "INT"
            v["SF"] = PID
            v["IPAT"] = 4
            slug3()
            water_split()
            if v["PAT"] == "D-B":
                v["SF"] = PID
                homog()
                v["DELTA"] = 0.5 * D
                v["WWF"] = 1.0
                v["RLS"] = 0.0
                db_holdups()
                finish(lab + ", SLUG3 D-B")
            gas_re_test(lab)
            film_test(lab)
            if body_dispersed():
                slug3p(True, lab)
                follow_up_f(lab + ", SLUGD3")
            slug3p(False, lab)
            follow_up_f(lab + ", SLUGT3")
        # Level or downward pipe: intermittent or stratified
        VSLST = gl.trstr(st, v, VSL, IOPT)
        if VSLST < VSL:
            lab = "level/down, intermittent"
            v["PAT"] = "INT"
            v["SF"] = PID
            v["IPAT"] = 4
            slug3()
            water_split()
            if v["PAT"] == "D-B":
                disp3("HW")
                v["HWF"] = v["HW"]
                v["HLF"] = VSL / VM
                finish(lab + ", SLUG3 D-B")
            gas_re_test(lab)
            film_test(lab)
            if body_dispersed():
                slug3p(True, lab)
                follow_up_f(lab + ", SLUGD3")
            slug3p(False, lab)
            follow_up_f(lab + ", SLUGT3")
        lab = "level/down, stratified"
        v["PAT"] = "STR"
        v["IPAT"] = 5
        filmm()
        water_split()
        v["HLS"] = v["HL"]
        lab += " (film " + v["PAT"] + ")"
        gas_re_test(lab)
        if v["PAT"] == "ANN" and v["HL"] < 0.3:
            finish(lab + ", thin annular film")
        film_test(lab)
        strat3()
        if v["PAT"] == "ANN":
            filmm()
            water_split()
            v["WWFW"] = v["WWF"] if typ == 5 else 0.0
            finish(lab + ", STRAT3 ANN")
        v["HLS"] = v["HL"]
        st["OWPAT"] = "SOW"
        v["IPATOW"] = 1
        finish(lab + ", STRAT3 STR")
    except _Stop:
        pass
    # A result with a value that is not finite is not stored: the signal of
    # invalid input instead. The gradients are always written; any other
    # output counts when the path wrote it (it differs from the caller's).
    for k in OUTPUTS:
        if k in INT_OUTPUTS or math.isfinite(v[k]):
            continue
        if k in ("DPDX", "DPF", "DPG", "DPA") or struct_bits(v[k]) != struct_bits(out[k]):
            hit("entry result not finite")
            out["IPAT"] = 0
            out["IPATOW"] = 0
            for g in ("DPDX", "DPF", "DPG", "DPA"):
                out[g] = NAN
            return "result not finite"
    for k in OUTPUTS:
        out[k] = v[k]
    if trace is not None:
        trace.update(st)
        trace["PAT"] = v["PAT"]
    hit("entry " + result["label"])
    return result["label"]
