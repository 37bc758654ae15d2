"""Reference model of the gas-liquid models of the three-phase model and
of the small routines they share (friction factor, wetted-wall fraction,
dispersed-bubble boundary, single-phase and homogeneous flow), written from the
model's description alone, Python standard library only.

Every routine that writes outputs takes a dict `o` of its output arguments and
assigns only the outputs it writes, so a caller that pre-fills `o` with
sentinels sees exactly which outputs a branch leaves untouched.

Threshold decisions go through `_cmp`, which keeps the smallest relative margin
between the two compared quantities seen in the current case (`MARGIN`): a case
whose margin is at rounding level can legitimately take the other branch in an
implementation that rounds differently.
"""

import math

G = 9.81
PI = 3.14159265359
TWO_PI = 6.28318530718
MINUS_THREE_PI = -9.424777960770001

MARGIN = [math.inf]
TAGS = set()


def reset_margin():
    MARGIN[0] = math.inf
    TAGS.clear()


def tag(t):
    """Records a branch reached in the current case (coverage)."""
    TAGS.add(t)


def _note(a, b):
    s = abs(a) + abs(b)
    if s > 0.0 and math.isfinite(s):
        m = abs(a - b) / s
        if m < MARGIN[0]:
            MARGIN[0] = m
    elif s == 0.0:
        MARGIN[0] = 0.0


def lt(a, b):
    _note(a, b)
    return a < b


def le(a, b):
    _note(a, b)
    return a <= b


def gt(a, b):
    _note(a, b)
    return a > b


def ge(a, b):
    _note(a, b)
    return a >= b


def sind(x):
    return math.sin(math.radians(x))


def cosd(x):
    return math.cos(math.radians(x))


def set_degree_form(form):
    """Select how the sine and cosine of degrees are formed (the description
    leaves the formation open); chosen to match the library bit for bit."""
    global sind, cosd
    forms = {
        "pi_gow": (lambda x: math.sin(x * (PI / 180.0)), lambda x: math.cos(x * (PI / 180.0))),
        "pi_gow_mul": (lambda x: math.sin(x * PI / 180.0), lambda x: math.cos(x * PI / 180.0)),
        "radians": (lambda x: math.sin(math.radians(x)), lambda x: math.cos(math.radians(x))),
        "pi_exact_mul": (lambda x: math.sin(x * math.pi / 180.0), lambda x: math.cos(x * math.pi / 180.0)),
    }
    sind, cosd = forms[form]


def truncate_opt(opt):
    if not math.isfinite(opt):
        return 0
    t = math.trunc(opt)
    if t > 2147483647 or t < -2147483648:
        return 0
    return int(t)


# real cube root (math.cbrt from Python 3.11 on)
_cbrt = getattr(math, "cbrt", lambda x: math.copysign(abs(x) ** (1.0 / 3.0), x))


def _p4(x):
    x2 = x * x
    return x2 * x2


# ---------------------------------------------------------------- friction

def GFRIC(RE, EPS):
    """Fanning factor: 16/Re laminar, Churchill turbulent, blend on 800..1200."""
    FL = 16.0 / RE if lt(RE, 1200.0) else 0.0
    if gt(RE, 800.0):
        a = 2.457 * math.log(1.0 / ((7.0 / RE) ** 0.9 + 0.27 * EPS))
        a4 = _p4(a)
        A = _p4(a4)
        b4 = _p4(37530.0 / RE)
        B = _p4(b4)
        c4 = _p4(8.0 / RE)
        C = c4 * c4 * c4
        m = 1.0 / math.sqrt(A + B)
        FT = 2.0 * (C + m * m * m) ** (1.0 / 12.0)
    else:
        FT = 0.0
    if RE < 800.0:
        tag("GFRIC:laminar")
        return FL
    if RE > 1200.0:
        tag("GFRIC:turbulent")
        return FT
    tag("GFRIC:blend")
    return ((1200.0 - RE) * FL + (RE - 800.0) * FT) / 400.0


def WETFR(HLAY):
    """Wetted fraction of the wall under a flat interface (Biberg)."""
    a = abs(HLAY)
    c = 0.0
    Y = 0.0
    if gt(a, 1e-6) and lt(a, 0.999999):
        tag("WETFR:mid")
        c = a
    elif a <= 1e-6:
        tag("WETFR:tiny")
    if gt(a, 0.999999) and le(a, 1.000001):
        tag("WETFR:one")
        Y = 1.0
    if gt(a, 1.000001):
        tag("WETFR:above")
        c = 1.0 / a
    if a == 0.999999:
        tag("WETFR:gap")
    if HLAY < 0.0:
        tag("WETFR:negative")
    if 0.0 < c < 1.0:
        Y = (c + 0.533659 * (_cbrt(c) + (1.0 - 2.0 * c) - _cbrt(1.0 - c))
             - c * (1.0 - c) * (1.0 - 2.0 * c) * (1.0 + 4.0 * (c * c + (1.0 - c) * (1.0 - c)))
             / 200.0 / PI)
    E = min(1.0, Y)
    if lt(E, 0.01):
        tag("WETFR:E<0.01")
        return max(HLAY, E)
    return E


# ------------------------------------------------------- shared routines

def DBTRN(D, EPS, ANG, VSG, RHOL, RHOG, VISL, SIGMA, info=None):
    T = (1.25 - 0.5 * abs(sind(ANG))) * 6.32 * math.sqrt(abs(RHOL - RHOG) * G * SIGMA)
    v = 2.0
    for k in range(1, 501):
        VM = VSG + v
        lam = v / VM
        rhom = lam * RHOL + (1.0 - lam) * RHOG
        Re = abs(D * VM * rhom / VISL)
        f = GFRIC(Re, EPS)
        if gt(Re, 5000.0):
            tag("DBTRN:Re>5000")
            VT = math.sqrt(abs((1.0 / lam - 1.0) * T / (rhom * f)))
        else:
            tag("DBTRN:Re<=5000")
            VT = math.sqrt(abs((1.0 / lam - 1.0) * T * math.sqrt(5000.0 / Re) / (rhom * f)))
        if VSG / 0.76 > VT:
            tag("DBTRN:VSG/0.76")
        VN = max(VSG / 0.76, VT)
        if le(abs((VN - VM) / VM), 0.0005):
            if info is not None:
                info["dbtrn_passes"] = k
            return VM - VSG
        VM = (4.0 * VM + VN) / 5.0
        v = VM - VSG
    if info is not None:
        info["dbtrn_passes"] = 501
    return v


def SPHASE(D, EPS, ANG, P, RHO, V, VIS, o, info=None):
    """Writes FF, DPDX, DPF, DPG, DPA."""
    DPG = -G * RHO * sind(ANG)
    Re = abs(RHO * D * V / VIS)
    FF = GFRIC(Re, EPS)
    DPF = -2.0 * FF * RHO * V * V / D
    if le(RHO, 400.0):
        tag("SPHASE:gas-like")
        Ek = min(0.95, RHO * V * V / P)
        if info is not None and RHO * V * V / P > 0.95:
            info["ek_cap"] = True
        DPA = (DPG + DPF) * Ek / (1.0 - Ek)
    else:
        tag("SPHASE:dense")
        DPA = 0.0
    o["FF"] = FF
    o["DPG"] = DPG
    o["DPF"] = DPF
    o["DPA"] = DPA
    o["DPDX"] = DPG + DPF + DPA


def HOMOG(D, EPS, ANG, VSL, VSG, RHOL, RHOG, VISL, o):
    """Writes HL, FF, DPDX, DPF, DPG, DPA."""
    VM = VSL + VSG
    HL = VSL / VM
    rhom = (1.0 - HL) * RHOG + HL * RHOL
    rhof = rhom + HL * (RHOL - rhom) / 3.0
    Re = abs(D * rhof * VM / VISL)
    FF = GFRIC(Re, EPS)
    DPF = -2.0 * FF * rhof * VM * VM / D
    DPG = -G * rhom * sind(ANG)
    o["HL"] = HL
    o["FF"] = FF
    o["DPF"] = DPF
    o["DPG"] = DPG
    o["DPDX"] = DPF + DPG
    o["DPA"] = 0.0


# ---------------------------------------------------------------- closures

def wetted_wall(ANG, D, RHOL, RHOG, VC, VF, HLF, WWF0, info=None):
    """Wetted-wall fraction of a film under gas (first firing rule decides)."""
    def tag(t):
        if info is not None:
            info.setdefault("wwf_rules", set()).add(t)
    if ge(abs(ANG), 85.0):
        tag("steep")
        return 1.0
    Fr = (RHOG * (VC - VF) ** 2 / ((RHOL - RHOG) * G * D * cosd(ANG))
          / (0.7 * math.sqrt((1.0 - HLF) / HLF)))
    if gt(Fr, 20.0):
        tag("froude")
        return 1.0
    s = math.sin(PI * WWF0)
    Y = D * (s * s * s) / (MINUS_THREE_PI * HLF)
    Z = (HLF ** 1.2 - 1.0) * D / 4.0
    if lt(abs(Z - Y) / D, 1e-6):
        tag("flat")
        return 1.0
    L = math.log(max(1e-6, Y / Z))
    F14 = Fr ** 1.4
    if gt(abs(F14 * L), 600.0):
        tag("exp")
        return 1.0
    E = Y / math.exp(F14 * L)
    W = (1.0 + WWF0) / 2.0 + (1.0 - WWF0) * math.tan(PI * (2.0 * E - Y - Z) / (3.0 * (Z - Y))) / 3.464
    if gt(W, 1.0) or gt(E, Z):
        tag("curve_capped")
        return 1.0
    tag("curve")
    return W


def entrainment(VSL, VSG, D, RHOL, RHOG, VISL, VISG, SIGMA):
    We = abs(RHOG * VSG * VSG * D / SIGMA)
    Fr = abs(VSG / math.sqrt(G * D))
    ReSL = abs(RHOL * VSL * D / VISL)
    ReSG = abs(RHOG * VSG * D / VISG)
    return (0.003 * We ** 1.8 * Fr ** -0.92 * ReSL ** 0.7 * (RHOL / RHOG) ** 0.38
            * (VISL / VISG) ** 0.97 / ReSG ** 1.24)


def vt_coefficient(Re):
    if le(Re, 2000.0):
        tag("VT:C=2")
        return 2.0
    if ge(Re, 4000.0):
        tag("VT:C=1.3")
        return 1.3
    tag("VT:C-blend")
    return 2.0 - 0.7 * (Re - 2000.0) / 2000.0


def slug_length(D, ANG):
    c = cosd(ANG)
    s = sind(ANG)
    return (32.0 * c * c + 16.0 * s * s) * D


def gregory(VM):
    return max(0.24, 1.0 / (1.0 + abs(VM / 8.66) ** 1.39))


def baker_roughness(EPSI, D, RHOG, RHOL, VISL, SIGMA, VF, DELTA):
    X = (EPSI * RHOG * VF * VF / SIGMA) * (VISL * VISL / (EPSI * RHOL * SIGMA))
    if le(X, 0.005):
        tag("baker:X<=0.005")
        k = 34.0 * SIGMA / (RHOG * VF * VF)
    else:
        tag("baker:X>0.005")
        k = 170.0 * SIGMA * X ** 0.3 / (RHOG * VF * VF)
    if 0.25 * DELTA < k:
        tag("baker:0.25DELTA")
    return min(0.25 * DELTA, k)


def small_pipe_fis(IOPT, fC, DELTA, D, VSGX, VSGR):
    if IOPT == 1:
        return fC * (1.0 + 15.0 * math.sqrt(abs(2.0 * DELTA / D)) * (VSGX / VSGR - 1.0))
    return fC * (1.0 + 21.0 * abs(DELTA / D) ** 0.72 * abs(VSGX / VSGR - 1.0) ** 0.8)


def annular_fia(D, RHOG, RHOL, VISG, SIGMA, VC, VF, DELTA, FI, fCD):
    Re1 = abs(RHOG * VC * D / VISG)
    We = RHOG * VC * VC * D / SIGMA
    dplus = DELTA * math.sqrt(abs(FI * 0.5 * RHOG * (VC - VF) ** 2) * RHOG) / VISG
    return min(fCD, (0.046 / Re1 ** 0.2)
               * (1.0 + 13.8 * (dplus - 200.0 * math.sqrt(RHOG / RHOL)) * We ** 0.2 / Re1 ** 0.6))


def film_geometry(WWF, D, AF):
    """Wall and interface perimeters of a film of area AF wetting WWF of the wall."""
    SW = WWF * PI * D
    SC = (1.0 - WWF) * PI * D
    ACD = (PI * WWF - math.sin(TWO_PI * WWF) / 2.0) * D * D / 4.0
    SI = (D * AF * math.sin(PI * WWF) + (ACD - AF) * SW) / ACD
    return SW, SC, SI


# ------------------------------------------------------------- slug model

def _slug(S_AREA, D, EPS, ANG, VSL, VSG, RHOL, RHOG, VISL, VISG, SIGMA, IOPT, o, mode, info):
    """Slug unit iteration. mode 'M' = the model of GLMOD on its argument set,
    '3' = the stand-alone routine (o has FFS as well)."""
    AREA = S_AREA
    VM = VSL + VSG
    lam = VSL / VM
    sa = sind(ANG)
    ca = cosd(ANG)
    if mode == "M":
        o["PAT"] = "INT"
        o["IPAT"] = 4
        o["SF"] = PI * D
    ReM = abs(VM * RHOL * D / VISL)
    HLS = max(0.24, 1.0 / (1.0 + abs(VM / 8.66) ** 1.39))
    C = vt_coefficient(ReM)
    VT = C * VM + (0.54 * ca + 0.35 * sa) * math.sqrt(G * D * abs(RHOL - RHOG) / RHOL)
    o["VT"] = VT
    LS = (32.0 * ca * ca + 16.0 * sa * sa) * D
    o["LS"] = LS
    LF = VM * LS / VSL - LS
    VF = 0.5 * VSL
    FF = 0.1
    FI = 0.0142
    EPSI = D / 7.0
    Q = 0.0
    if mode == "M":
        o["ITNO"] = 1
    VSGR = 5.0 * math.sqrt(1.2 / RHOG)
    B = (1.25 - 0.5 * abs(sa)) * 3.16 * math.sqrt(abs(RHOL - RHOG) * G * SIGMA)
    fM = GFRIC(ReM, EPS)
    k = 1
    SW = SC = fC = 0.0
    while True:
        HL = (VSL + HLS * (VT - VM)) / VT
        o["HL"] = HL
        HLF = HLS * (VT - VM) / (VT - VF)
        if gt(HLF, HL):
            tag("slug:HLF-cap")
            HLF = 0.99 * HL
        LFnew = LS * (HLS - HL) / (HL - HLF)
        dLF = abs(LFnew - LF) / LF
        LF = (9.0 * LF + LFnew) / 10.0
        VC = min(VT, abs((VM - VF * HLF) / (1.0 - HLF)))
        AF = HLF * AREA
        AC = (1.0 - HLF) * AREA
        LU = LS + LF
        RLS = LS / LU
        T = fM * RHOL * VM * VM / 2.0 + (D / (4.0 * LS)) * (
            HLF * RHOL * (VT - VF) * (VM - VF) + (1.0 - HLF) * RHOG * (VT - VC) * (VM - VC))
        if lt(ReM, 5000.0):
            tag("slug:ReM<5000")
            T = T * ReM / 5000.0
        HLS = 1.0 / (1.0 + T / B)
        if HLS < 0.24:
            tag("slug:HLS-0.24")
        HLS = max(0.24, HLS)
        if lt(ReM, 1500.0):
            if HLS < 0.6:
                tag("slug:HLS-0.6")
            HLS = max(0.6, HLS)
        if gt(lam, HLS) or lt(abs(LF), D):
            tag("slug:exit-lambda" if lam > HLS else "slug:exit-LF")
            # dispersed-bubble exit with this pass's values
            info["slug_exit"] = "DB"
            o["HLF"] = HLF
            o["RLS"] = RLS
            o["FI"] = FI
            o["FF"] = FF
            o["VC"] = VC
            o["VF"] = VF
            o["LF"] = LF
            o["LU"] = LU
            o["HLS"] = HLS
            o["PAT"] = "D-B"
            o["IPAT"] = 2
            o["ITNO"] = k
            info["passes"] = k
            if mode == "M":
                DBMOD(D, EPS, ANG, VSL, VSG, RHOL, RHOG, VISL, o)
            return
        WWF0 = WETFR(HLF)
        o["WWF0"] = WWF0
        WWF = wetted_wall(ANG, D, RHOL, RHOG, VC, VF, HLF, WWF0, info)
        o["WWF"] = WWF
        SW, SC, SI = film_geometry(WWF, D, AF)
        DELTA = 2.0 * AF / (SW + SI)
        DF = 4.0 * AF / (SW + SI)
        DC = 4.0 * AC / (SC + SI)
        o["SI"] = SI
        o["DELTA"] = DELTA
        ReF = abs(RHOL * VF * DF / VISL)
        ReC = abs(RHOG * VC * DC / VISG)
        FF = (9.0 * FF + GFRIC(ReF, EPS)) / 10.0
        fC = GFRIC(ReC, EPS)
        if gt(D, 0.127):
            info["fis"] = "baker"
            EPSI = baker_roughness(EPSI, D, RHOG, RHOL, VISL, SIGMA, VF, DELTA)
            fIS = GFRIC(ReC, EPSI / D)
        else:
            info["fis"] = "iopt1" if IOPT == 1 else "iopt2"
            VSGF = (1.0 - HLF) * VC
            fIS = small_pipe_fis(IOPT, fC, DELTA, D, VSGF, VSGR)
            fIS = min(fIS, GFRIC(ReC, DELTA / D))
        fIA = annular_fia(D, RHOG, RHOL, VISG, SIGMA, VC, VF, DELTA, FI, GFRIC(ReC, DELTA / D))
        r = SW / DELTA
        FInew = (fIA + 50.0 * fIS / r) / (50.0 / r + 1.0)
        FInew = min(0.5, max(fC, FInew))
        FI = (9.0 * FI + FInew) / 10.0
        M = ((RHOL * (VM - VF) * (VT - VF) - RHOG * (VM - VC) * (VT - VC)) * RLS / LF
             + fC * (RHOG / 2.0) * VC * abs(VC) * SC / AC
             - G * (RHOL - RHOG) * sa
             + FI * (RHOG / 2.0) * (VC - VF) * abs(VC - VF) * SI * (1.0 / AF + 1.0 / AC))
        Q = (19.0 * Q + 2.0 * AF * M / (SW * RHOL * FF)) / 20.0
        if gt(Q, 0.0):
            if math.sqrt(Q) > VM:
                tag("slug:VF-clamp+VM")
            VFnew = min(VM, math.sqrt(Q))
        else:
            tag("slug:Q<=0")
            if math.sqrt(-Q) > VM:
                tag("slug:VF-clamp-VM")
            VFnew = max(-VM, -math.sqrt(-Q))
        # relative change of the film velocity against its magnitude (a
        # falling film must not pass the test on its sign)
        dVF = abs(VFnew - VF) / abs(VF)
        if VF < 0.0:
            info["falling_film"] = True
        VF = (9.0 * VF + VFnew) / 10.0
        if lt(dLF, 0.0005) or lt(dVF, 0.0005):
            tag("slug:conv-LF" if dLF < 0.0005 else "slug:conv-VF")
            break
        k += 1
        if mode == "M":
            o["ITNO"] = k
        if k > 1000:
            break
    info["slug_exit"] = "INT"
    info["passes"] = k
    o["ITNO"] = k
    o["FI"] = FI
    o["FF"] = FF
    o["VC"] = VC
    o["VF"] = VF
    o["HLF"] = HLF
    o["LF"] = LF
    o["HLS"] = HLS
    o["LU"] = LU
    RHOS = HLS * RHOL + (1.0 - HLS) * RHOG
    RHOSF = RHOS + HLS * (RHOL - RHOS) / 3.0
    ReS = abs(VM * D * RHOSF / VISL)
    FS = GFRIC(ReS, EPS)
    if mode == "3":
        o["FFS"] = FS
    o["FSLUG"] = VT / LU
    RLS = LS / LU
    o["RLS"] = RLS
    DPG = -G * (RHOL * HL + RHOG * (1.0 - HL)) * sa
    VS = VF + (VM - VF) * RLS
    DPF = -(LS * 2.0 * FS * RHOSF * VS * VS / D
            + LF * (FF * RHOL * VF * abs(VF) * SW + fC * RHOG * VC * abs(VC) * SC) / (2.0 * AREA)) / LU
    o["DPG"] = DPG
    o["DPF"] = DPF
    o["DPA"] = 0.0
    o["DPDX"] = DPF + DPG


SLUG3_OUT = ["HL", "FF", "FI", "FFS", "DPDX", "DPF", "DPG", "DPA", "PAT", "IPAT", "LU", "LS",
             "LF", "HLF", "VF", "VC", "VT", "FSLUG", "RLS", "HLS", "DELTA", "WWF", "WWF0", "SI",
             "ITNO"]


def SLUG3(AREA, D, EPS, ANG, VSL, VSG, RHOL, RHOG, VISL, VISG, SIGMA, IOPT, o, info):
    _slug(AREA, D, EPS, ANG, VSL, VSG, RHOL, RHOG, VISL, VISG, SIGMA, IOPT, o, "3", info)


# ------------------------------------------------------------- film model

FILMM_OUT = ["HL", "FE", "FF", "FI", "DPDX", "DPF", "DPG", "DPA", "PAT", "IPAT", "HLF", "VF",
             "VC", "SF", "SI", "DELTA", "WWF", "WWF0", "ITNO"]


def film_fallback(FILMR, o, w, info, seen, U, VLO):
    """After a scan without a sign change and a secant that did not converge:
    false position (Illinois) between the two evaluations of opposite sign
    that are neighbours in film velocity and nearest to U, among those at film
    velocities from the last scan point VLO up (below it the film all but
    fills the pipe); without such a pair, or when that does not converge, the
    evaluation of smallest residual from VLO up. ITNO is left at 101."""
    tag("FILMM:fallback")
    branch = [q for q in seen if q[0] >= VLO]
    best = branch[0]
    for q in branch[1:]:
        if abs(q[1]) < abs(best[1]):
            best = q
    pts = sorted(q for q in branch if math.isfinite(q[1]))
    pair = None
    for lo, hi in zip(pts, pts[1:]):
        if (lo[1] < 0.0 < hi[1]) or (hi[1] < 0.0 < lo[1]):
            gap = lo[0] - U if U < lo[0] else (U - hi[0] if U > hi[0] else 0.0)
            if pair is None or gap < pair[0]:
                pair = (gap, lo, hi)
    conv = False
    last = o["VF"]
    if pair is not None:
        tag("FILMM:fallback-bracket")
        (av, ar), (bv, br) = pair[1], pair[2]
        for _ in range(100):
            x = bv - br * (bv - av) / (br - ar)
            if not (min(av, bv) < x < max(av, bv)):
                break
            carried = (w["EPSI"], o["FI"])
            o["VF"] = x
            last = x
            R = FILMR()
            if not math.isfinite(R):
                w["EPSI"], o["FI"] = carried
                break
            if abs(R) < abs(best[1]):
                best = (x, R)
            if abs(R) < 0.0005:
                conv = True
                break
            if (R < 0.0) != (br < 0.0):
                av, ar = bv, br
            else:
                ar *= 0.5
            bv, br = x, R
    info["fallback"] = "bracket-conv" if conv else ("bracket" if pair is not None else "best")
    if not conv and (last != best[0] or (info["secant_stop"] == "flat" and pair is None)):
        tag("FILMM:fallback-best")
        o["VF"] = best[0]
        FILMR()


def FILMM(AREA, D, EPS, ANG, VSL, VSG, RHOL, RHOG, VISL, VISG, SIGMA, P, IOPT, o, info):
    sa = sind(ANG)
    o["FI"] = 0.0142
    w = {"EPSI": D / 7.0}
    x = entrainment(VSL, VSG, D, RHOL, RHOG, VISL, VISG, SIGMA)
    FE = min(0.9, x / (1.0 + x))
    o["FE"] = FE
    VSGR = 5.0 * math.sqrt(1.2 / RHOG)
    U = min(10.0, max(3.0, (4.0 - 3.0 * sa) * (VSG + VSL)))
    step = (U - VSL * (1.0 - FE)) / 1000.0

    def FILMR():
        VF = o["VF"]
        HLF = (1.0 - FE) * VSL / VF
        if ge(HLF, 1.0):
            tag("filmr:HLF-reciprocal")
            HLF = 1.0 / HLF
        o["HLF"] = HLF
        AF = HLF * AREA
        AC = (1.0 - HLF) * AREA
        VC = (VSG + FE * VSL) / (1.0 - HLF)
        o["VC"] = VC
        HLC = max(0.0, FE * VSL / VC)
        RHOC = (RHOL * HLC + (1.0 - HLF - HLC) * RHOG) / (1.0 - HLF)
        WWF0 = WETFR(HLF)
        o["WWF0"] = WWF0
        WWF = wetted_wall(ANG, D, RHOL, RHOG, VC, VF, HLF, WWF0, info)
        o["WWF"] = WWF
        ann = gt(WWF, 0.9)
        if ann:
            o["PAT"] = "ANN"
            o["IPAT"] = 6
        else:
            o["PAT"] = "STR"
            o["IPAT"] = 5
        SF = WWF * PI * D
        SC = PI * D * (1.0 - WWF)
        ACD = D * D * (WWF * PI - math.sin(TWO_PI * WWF) / 2.0) / 4.0
        SI = ((ACD - AF) * SF + math.sin(PI * WWF) * D * AF) / ACD
        if ann:
            if SI < D:
                tag("filmr:SI=D")
            SI = max(D, SI)
        DF = 4.0 * AF / (SF + SI)
        DC = 4.0 * AC / (SI + SC)
        DELTA = 2.0 * AF / (SF + SI)
        o["SF"] = SF
        o["SI"] = SI
        o["DELTA"] = DELTA
        ReF = abs(RHOL * VF * DF / VISL)
        ReC = abs(RHOG * VC * DC / VISG)
        FF = GFRIC(ReF, EPS)
        fC = GFRIC(ReC, EPS)
        fCD = GFRIC(ReC, DELTA / D)
        if FF > 10.0:
            tag("filmr:FF-cap")
        FF = min(10.0, FF)
        o["FF"] = FF
        if gt(D, 0.127):
            info["fis"] = "baker"
            X = (w["EPSI"] * RHOG * VF * VF / SIGMA) * (VISL * VISL / (RHOL * SIGMA * w["EPSI"]))
            if le(X, 0.005):
                kk = 34.0 * SIGMA / (RHOG * VF * VF)
            else:
                kk = 170.0 * SIGMA * X ** 0.3 / (RHOG * VF * VF)
            w["EPSI"] = min(0.25 * DELTA, kk)
            fIS = GFRIC(ReC, w["EPSI"] / D)
        else:
            info["fis"] = "iopt1" if IOPT == 1 else "iopt2"
            fIS = small_pipe_fis(IOPT, fC, DELTA, D, VSG, VSGR)
            fIS = min(fIS, fCD)
        FIo = o["FI"]
        Re1 = abs(D * RHOG * VC / VISG)
        We = RHOG * VC * VC * D / SIGMA
        dplus = DELTA * math.sqrt(abs(FIo * RHOG * (VC - VF) ** 2 * 0.5) * RHOG) / VISG
        fIA = min(fCD, (0.046 / Re1 ** 0.2)
                  * (1.0 + 13.8 * (dplus - 200.0 * math.sqrt(RHOG / RHOL)) * We ** 0.2 / Re1 ** 0.6))
        r = SF / DELTA
        FI = (50.0 * fIS / r + fIA) / (50.0 / r + 1.0)
        FI = min(0.5, max(fC, FI))
        o["FI"] = FI
        t1 = SF * FF * RHOL * VF * VF / AF
        t2 = fC * SC * RHOC * VC * VC / AC
        t3 = SI * FI * RHOG * (VC - VF) * abs(VC - VF) * (1.0 / AF + 1.0 / AC)
        t4 = (RHOL - RHOC) * G * sa
        R = 0.5 * (t1 - t2 - t3) + t4
        w["Rscale"] = 0.5 * (abs(t1) + abs(t2) + abs(t3)) + abs(t4)
        w.update(HLC=HLC, RHOC=RHOC, SC=SC, fC=fC)
        return R

    o["VF"] = U
    R0 = FILMR()
    seen = [(U, R0)]   # every evaluation of the call: (film velocity, residual)
    Vprev, Rprev = U, R0
    found = False
    R = R0
    i = 0
    for i in range(1, 1000):
        o["VF"] = U - i * step
        R = FILMR()
        seen.append((o["VF"], R))
        pr = Rprev * R
        # sign-change test: sensitive where the residual is at rounding level
        # of its own terms
        sc = w["Rscale"]
        if sc > 0.0 and math.isfinite(sc):
            MARGIN[0] = min(MARGIN[0], abs(R) / sc, abs(Rprev) / sc)
        if pr < 0.0:
            found = True
            break
        Rprev = R + 1e-6
        Vprev = o["VF"]
    info["scan_found"] = found
    info["scan_i"] = i
    xa, Ra = Vprev, Rprev
    xb, Rb = o["VF"], R
    ITNO = 1
    o["ITNO"] = ITNO
    info["secant_stop"] = "limit"
    while True:
        if Rb == Ra:
            # equal residuals leave the secant without a step, not converged
            # (101); after a bracketed scan the answer is left open (the last
            # evaluation is kept here), otherwise the film fallback below
            info["secant_stop"] = "flat"
            ITNO = 101
            o["ITNO"] = ITNO
            break
        x = (Rb * xa - Ra * xb) / (Rb - Ra)
        # a step to zero film velocity has no film holdup (division by zero in
        # the holdup): it is answered like a negative step
        if x == 0.0:
            tag("FILMM:secant-zero-step")
        if le(x, 0.0):
            x = 0.5 * min(xa, xb)
            info["secant_neg"] = True
        o["VF"] = x
        R = FILMR()
        seen.append((x, R))
        if abs(Ra) > abs(Rb):
            xa, Ra = xb, Rb
        xb, Rb = x, R
        if lt(abs(R), 0.0005):
            info["secant_stop"] = "conv"
            break
        ITNO += 1
        o["ITNO"] = ITNO
        if ITNO > 100:
            break
    if not found and info["secant_stop"] != "conv":
        film_fallback(FILMR, o, w, info, seen, U, U - 999 * step)
    info["passes"] = ITNO
    VF = o["VF"]
    HLF = o["HLF"]
    VC = o["VC"]
    FF = o["FF"]
    SF = o["SF"]
    DPF = -(FF * SF * RHOL * VF * abs(VF) + w["fC"] * w["SC"] * RHOG * VC * abs(VC)) / (2.0 * AREA)
    DPG = -G * sa * (RHOL * HLF + w["RHOC"] * (1.0 - HLF))
    Ek = RHOG * VSG * VC / (P * (1.0 - HLF))
    if Ek > 0.95:
        info["ek_cap"] = True
    Ek = min(0.95, Ek)
    DPDX = (DPF + DPG) / (1.0 - Ek)
    o["DPF"] = DPF
    o["DPG"] = DPG
    o["DPDX"] = DPDX
    o["DPA"] = DPDX - DPF - DPG
    o["HL"] = HLF + w["HLC"]


# ------------------------------------------------------ transition boundaries

def TRSTR(AREA, D, EPS, ANG, VSG, RHOL, RHOG, VISL, VISG, SIGMA, IOPT, info):
    sa = sind(ANG)
    LS = slug_length(D, ANG)
    VSGR = 5.0 * math.sqrt(1.2 / RHOG)
    B = (1.25 - 0.5 * abs(sa)) * 3.16 * math.sqrt(abs(RHOL - RHOG) * G * SIGMA)
    VSL = 0.5
    VM = VSG + 0.5
    HLS = gregory(VM)
    HLF = 0.5 / VM
    VF = VM
    VC = VM
    FE = 0.0
    FI = 0.0142
    EPSI = D / 7.0
    ReT = 5000.0
    VSLDB = DBTRN(D, EPS, ANG, VSG, RHOL, RHOG, VISL, SIGMA)
    for k in range(1, 501):
        if gt(VSL, VSLDB):
            info["trans_exit"] = "db"
            info["passes"] = k
            return VSLDB
        x = entrainment(VSL, VSG, D, RHOL, RHOG, VISL, VISG, SIGMA)
        FE = (9.0 * FE + min(0.9, x / (1.0 + x))) / 10.0
        VT = vt_coefficient(ReT) * VM + math.sqrt(G * D * abs(RHOL - RHOG) / RHOL) * (
            0.54 * cosd(ANG) + 0.35 * sa)
        Hn = ((VSG + FE * VSL) * (HLS * (VT - VM) + VSL) - VT * FE * VSL) / (VSG * VT)
        if Hn <= 0.0:
            tag("trans:Hn<=0")
            Hn = abs(Hn)
        if Hn >= 1.0:
            tag("trans:Hn>=1")
            Hn = 1.0 / Hn
        HLF = (9.0 * HLF + Hn) / 10.0
        HLC = max(0.0, FE * VSL * (1.0 - HLF) / (VM - (1.0 - FE) * VSL))
        AF = HLF * AREA
        AC = (1.0 - HLF) * AREA
        WWF0 = WETFR(HLF)
        WWF = wetted_wall(ANG, D, RHOL, RHOG, VC, VF, HLF, WWF0, info)
        SF, SC, SI = film_geometry(WWF, D, AF)
        DELTA = 2.0 * AF / (SF + SI)
        RHOC = (RHOL * HLC + (1.0 - HLF - HLC) * RHOG) / (1.0 - HLF)
        VC = (VSG + FE * VSL) / (1.0 - HLF)
        ReF = abs(RHOL * VF * 4.0 * AF / (SF + SI) / VISL)
        ReC = abs(RHOG * VC * 4.0 * AC / (SC + SI) / VISG)
        fF = GFRIC(ReF, EPS)
        fC = GFRIC(ReC, EPS)
        fCD = GFRIC(ReC, DELTA / D)
        if gt(D, 0.127):
            info["fis"] = "baker"
            EPSI = baker_roughness(EPSI, D, RHOG, RHOL, VISL, SIGMA, VF, DELTA)
            fIS = GFRIC(ReC, EPSI / D)
        else:
            info["fis"] = "iopt1" if IOPT == 1 else "iopt2"
            fIS = min(small_pipe_fis(IOPT, fC, DELTA, D, VSG, VSGR), fCD)
        fIA = annular_fia(D, RHOG, RHOL, VISG, SIGMA, VC, VF, DELTA, FI, fCD)
        r = SF / DELTA
        FInew = (fIA + 50.0 * fIS / r) / (50.0 / r + 1.0)
        FInew = min(0.5, max(fC, FInew))
        FI = (9.0 * FI + FInew) / 10.0
        Qf = 2.0 * AF * (RHOG * VC * abs(VC) * SC * fC / (2.0 * AC) - (RHOL - RHOC) * G * sa
                         + (1.0 / AF + 1.0 / AC) * (RHOG / 2.0) * (VC - VF) * abs(VC - VF) * SI * FI
                         ) / (SF * RHOL * fF)
        if ge(Qf, 0.0):
            Vn = math.sqrt(Qf)
        else:
            tag("TRSTR:Qf<0")
            Vn = 0.9 * VF
        if le(abs(Vn - VF) / VF, 0.0005):
            VSL = HLF * Vn / (1.0 - FE)
            info["trans_exit"] = "conv"
            info["passes"] = k
            if VSLDB < VSL:
                tag("TRSTR:conv-above-VSLDB")
            return min(VSLDB, VSL)
        VF = (9.0 * VF + Vn) / 10.0
        VSL = HLF * VF / (1.0 - FE)
        VM = VSG + VSL
        ReM = abs(RHOL * D * VM / VISL)
        ReT = ReM
        T = (D / (4.0 * LS)) * (HLF * RHOL * (VT - VF) * (VM - VF)
                                + (1.0 - HLF) * RHOC * (VT - VC) * (VM - VC)) \
            + RHOL * VM * VM * GFRIC(ReM, EPS) / 2.0
        if lt(ReM, 5000.0):
            T = T * ReM / 5000.0
        HLS = (4.0 * HLS + max(0.24, 1.0 / (1.0 + T / B))) / 5.0
    info["trans_exit"] = "limit"
    info["passes"] = 501
    return min(VSLDB, VSL)


def TRANN(AREA, D, EPS, ANG, VSL, RHOL, RHOG, VISL, VISG, SIGMA, IOPT, info):
    sa = sind(ANG)
    LS = slug_length(D, ANG)
    VSGR = 5.0 * math.sqrt(1.2 / RHOG)
    B = (1.25 - 0.5 * abs(sa)) * 3.16 * math.sqrt(abs(RHOL - RHOG) * G * SIGMA)
    VSG = 10.0
    VM = VSL + 10.0
    HLS = gregory(VM)
    VF = VSL / (VSL / VM)
    VC = 10.0 / (1.0 - VSL / VM)
    FI = 0.0142
    EPSI = D / 7.0
    ReT = 5000.0
    Q = (19.0 * VSL / 6.0) ** 2
    VCMIN = 19.0 * VSL / 6.0
    VSGS = VSG
    for k in range(1, 1001):
        x = entrainment(VSL, VSG, D, RHOL, RHOG, VISL, VISG, SIGMA)
        FE = x / (1.0 + x)
        VT = vt_coefficient(ReT) * VM + math.sqrt(G * D * abs(RHOL - RHOG) / RHOL) * (
            0.54 * cosd(ANG) + 0.35 * sa)
        Hn = ((VSG + FE * VSL) * (HLS * (VT - VM) + VSL) - VT * FE * VSL) / (VSG * VT)
        if Hn <= 0.0:
            tag("trans:Hn<=0")
            Hn = abs(Hn)
        if Hn >= 1.0:
            tag("trans:Hn>=1")
            Hn = 1.0 / Hn
        HLF = Hn
        HLC = max(0.0, FE * VSL * (1.0 - HLF) / (VM - (1.0 - FE) * VSL))
        AF = HLF * AREA
        AC = (1.0 - HLF) * AREA
        WWF0 = WETFR(HLF)
        WWF = wetted_wall(ANG, D, RHOL, RHOG, VC, VF, HLF, WWF0, info)
        SF, SC, SI = film_geometry(WWF, D, AF)
        DELTA = 2.0 * AF / (SF + SI)
        RHOC = (RHOL * HLC + (1.0 - HLF - HLC) * RHOG) / (1.0 - HLF)
        VF = (9.0 * VF + (1.0 - FE) * VSL / HLF) / 10.0
        ReF = abs(RHOL * VF * 4.0 * AF / (SF + SI) / VISL)
        ReC = abs(RHOG * VC * 4.0 * AC / (SC + SI) / VISG)
        fF = GFRIC(ReF, EPS)
        fC = GFRIC(ReC, EPS)
        fCD = GFRIC(ReC, DELTA / D)
        if gt(D, 0.127):
            info["fis"] = "baker"
            EPSI = baker_roughness(EPSI, D, RHOG, RHOL, VISL, SIGMA, VF, DELTA)
            fIS = GFRIC(ReC, EPSI / D)
        else:
            info["fis"] = "iopt1" if IOPT == 1 else "iopt2"
            fIS = min(small_pipe_fis(IOPT, fC, DELTA, D, VSG, VSGR), fCD)
        fIA = annular_fia(D, RHOG, RHOL, VISG, SIGMA, VC, VF, DELTA, FI, fCD)
        r = SF / DELTA
        FInew = 0.7 * (fIA + 50.0 * fIS / r) / (50.0 / r + 1.0)
        FInew = min(0.5, max(fC, FInew))
        FI = (9.0 * FI + FInew) / 10.0
        Q = (9.0 * Q + 2.0 * ((RHOL - RHOC) * G * sa + RHOL * VF * VF * SF * fF / (2.0 * AF)
                              - RHOG * VC * VC * SC * fC / (2.0 * AC))
             / ((1.0 / AF + 1.0 / AC) * RHOG * SI * FI)) / 10.0
        if ge(Q, 0.0):
            Vn = math.sqrt(Q) + VF
        else:
            tag("TRANN:Q<0")
            Vn = 0.9 * VC
        if VCMIN > Vn:
            tag("TRANN:VC-floor")
        Vn = max(VCMIN, Vn)
        VCold = VC
        VC = Vn
        if le(abs(Vn - VCold) / VCold, 0.0005):
            info["trans_exit"] = "conv"
            info["passes"] = k
            return (1.0 - HLF) * Vn - FE * VSL
        VSGS = (1.0 - HLF) * VC - FE * VSL
        VSG = abs(VSGS)
        VM = VSG + VSL
        ReM = abs(RHOL * D * VM / VISL)
        ReT = ReM
        T = (D / (4.0 * LS)) * (HLF * RHOL * (VT - VF) * (VM - VF)
                                + (1.0 - HLF) * RHOC * (VT - VC) * (VM - VC)) \
            + RHOL * VM * VM * GFRIC(ReM, EPS) / 2.0
        if lt(ReM, 5000.0):
            T = T * math.sqrt(ReM / 5000.0)
        HLS = max(0.24, 1.0 / (1.0 + T / B))
    info["trans_exit"] = "limit"
    info["passes"] = 1001
    return VSGS


# ------------------------------------------------------ pattern selection

GLMOD_OUT = ["HL", "DPDX", "DPF", "DPG", "DPA", "PAT", "IPAT", "VF", "VC", "VT", "HLF", "SF",
             "SI", "DELTA", "WWF", "WWF0", "FE", "FF", "FI", "HLS", "LU", "LS", "LF", "FSLUG",
             "RLS", "ITNO"]


def _homogeneous_outputs(D, VM, o):
    o["SF"] = PI * D
    o["DELTA"] = D / 2.0
    o["WWF"] = 1.0
    o["HLF"] = o["HL"]
    o["VF"] = VM
    for n in ("VC", "SI", "FE", "FI", "LU", "LF", "FSLUG", "RLS"):
        o[n] = 0.0


def DBMOD(D, EPS, ANG, VSL, VSG, RHOL, RHOG, VISL, o):
    HOMOG(D, EPS, ANG, VSL, VSG, RHOL, RHOG, VISL, o)
    _homogeneous_outputs(D, VSL + VSG, o)
    o["PAT"] = "D-B"
    o["IPAT"] = 2


def GLMOD(D, EPS, ANG, VSL, VSG, RHOL, RHOG, VISL, VISG, SIGMA, P, OPT, o, info):
    """Returns the pipe area it set (the shared state)."""
    AREA = 0.7853981633975 * D * D
    IOPT = truncate_opt(OPT)
    lam = VSL / (VSL + VSG)
    o["HLS"] = lam
    if ge(lam, 0.99999):
        info["branch"] = "LIQ"
        SPHASE(D, EPS, ANG, P, RHOL, VSL, VISL, o, info)
        o["PAT"] = "LIQ"
        o["IPAT"] = 1
        o["HL"] = 1.0
        o["SF"] = PI * D
        o["DELTA"] = D / 2.0
        o["WWF"] = 1.0
        return AREA
    if le(lam, 1e-7):
        info["branch"] = "GAS"
        SPHASE(D, EPS, ANG, P, RHOG, VSG, VISG, o, info)
        o["PAT"] = "GAS"
        o["IPAT"] = 7
        o["HL"] = 0.0
        o["SF"] = 0.0
        o["DELTA"] = 0.0
        o["WWF"] = 0.0
        return AREA
    o["PAT"] = "N-A"
    o["IPAT"] = 0
    if gt(lam, 0.36):
        VSLDB = DBTRN(D, EPS, ANG, VSG, RHOL, RHOG, VISL, SIGMA, info)
        if gt(VSL, VSLDB):
            info["branch"] = "DB"
            DBMOD(D, EPS, ANG, VSL, VSG, RHOL, RHOG, VISL, o)
    if o["PAT"] == "D-B":
        return AREA
    VM = VSL + VSG

    def film():
        fo = {k: o[k] for k in FILMM_OUT}
        fo["SF"] = -4242.0  # the wetted-perimeter result is GLMOD's own
        fi = {}
        FILMM(AREA, D, EPS, ANG, VSL, VSG, RHOL, RHOG, VISL, VISG, SIGMA, P, IOPT, fo, fi)
        info["film"] = fi
        for k2 in FILMM_OUT:
            if k2 != "SF":
                o[k2] = fo[k2]
        o["SF"] = fo["SF"]
        o["HLS"] = o["HL"]

    if gt(ANG, 0.0):
        ti = {}
        VSGAN = TRANN(AREA, D, EPS, ANG, VSL, RHOL, RHOG, VISL, VISG, SIGMA, IOPT, ti)
        info["trann"] = ti
        if gt(VSG, VSGAN):
            info["branch"] = "FILM_UP"
            o["PAT"] = "ANN"
            o["IPAT"] = 6
            o["SF"] = PI * D
            film()
            return AREA
        X = (G * D * D * RHOL * RHOL / (abs(RHOL - RHOG) * SIGMA)) ** 0.25
        if not X > 4.36:
            tag("GLMOD:bubble-no-X")
        if gt(X, 4.36):
            lim = VSL * 0.25 / 0.75 + 0.25 * math.sqrt(G * D) * (0.54 * cosd(ANG) + 0.35 * sind(ANG))
            if not VSG < lim:
                tag("GLMOD:bubble-no-VSG")
            elif not ANG > 60.0:
                tag("GLMOD:bubble-no-ANG")
            if lt(VSG, lim) and gt(ANG, 60.0):
                info["branch"] = "BUB"
                vinf = 1.53 * abs(G * SIGMA * (RHOL - RHOG) / (RHOL * RHOL)) ** 0.25 * sind(ANG)
                HL = (vinf - VM + math.sqrt(abs(4.0 * vinf * VSL + (VM - vinf) ** 2))) / (2.0 * vinf)
                o["HL"] = HL
                RHOM = HL * RHOL + (1.0 - HL) * RHOG
                RHOF = RHOM + HL * (RHOL - RHOM) / 3.0
                Re = abs(VM * D * RHOF / VISL)
                FF = GFRIC(Re, EPS)
                o["FF"] = FF
                o["DPF"] = -2.0 * FF * RHOF * VM * VM / D
                o["DPG"] = -G * RHOM * sind(ANG)
                o["DPA"] = 0.0
                o["DPDX"] = o["DPF"] + o["DPG"]
                _homogeneous_outputs(D, VM, o)
                o["PAT"] = "BUB"
                o["IPAT"] = 3
                return AREA
    else:
        ti = {}
        VSLST = TRSTR(AREA, D, EPS, ANG, VSG, RHOL, RHOG, VISL, VISG, SIGMA, IOPT, ti)
        info["trstr"] = ti
        if lt(VSL, VSLST):
            info["branch"] = "FILM_LEVEL"
            film()
            return AREA
    info["branch"] = "SLUG"
    si = {}
    _slug(AREA, D, EPS, ANG, VSL, VSG, RHOL, RHOG, VISL, VISG, SIGMA, IOPT, o, "M", si)
    info["slug"] = si
    return AREA
