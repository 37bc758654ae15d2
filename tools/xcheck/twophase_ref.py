"""Reference model of the two-phase pressure-gradient correlations.

A plain reference model in standard-library Python, kept deliberately close to
the written method so that it can be compared line by line with the library:
pipes1, pipes2, pipes4, pipes6, pipes7, pipes8, pipes9, pipes10 and their
sub-models (separated-flow friction, slip and no-slip models, the Duns and Ros
charts, the Orkiszewski and Hagedorn-Brown models, the Govier-Aziz map, the
mechanistic pattern model with its three solvers).

Arithmetic follows IEEE 754 as the library does: divisions by zero, powers of
negative numbers and overflow give inf/NaN instead of raising.

Each export takes its arguments in the export's order and a dict of the
outputs' present values (the caller's sentinels); it returns a dict with the
outputs after the call, 'IERR', the in/out mass flux 'GM' where there is one,
and 'lines', the diagnostic records in order (a blank line is '').

Branch labels hit during a call are collected in HITS; ALL_BRANCHES lists
every label the model can hit, for coverage reports.
"""

import math

INF = float("inf")
NAN = float("nan")

# ---------------------------------------------------------------- IEEE helpers


def div(a, b):
    a, b = float(a), float(b)
    try:
        return a / b
    except ZeroDivisionError:
        if a != a or a == 0.0:
            return NAN
        return math.copysign(INF, a) * math.copysign(1.0, b)


def pw(a, b):
    a, b = float(a), float(b)
    try:
        return F(math.pow(a, b))
    except ValueError:
        if a == 0.0:
            return F(INF)
        return F(NAN)
    except OverflowError:
        return F(INF)


class F(float):
    """A double whose arithmetic never raises: x/0, 0**-1, (-8)**(1/3) and
    overflow give inf or NaN as IEEE 754 hardware does. The exports wrap their
    real inputs in it, so every expression built from them behaves like C."""

    __slots__ = ()

    def __add__(a, b):
        return F(float(a) + float(b))

    __radd__ = __add__

    def __sub__(a, b):
        return F(float(a) - float(b))

    def __rsub__(a, b):
        return F(float(b) - float(a))

    def __mul__(a, b):
        return F(float(a) * float(b))

    __rmul__ = __mul__

    def __truediv__(a, b):
        return F(div(float(a), float(b)))

    def __rtruediv__(a, b):
        return F(div(float(b), float(a)))

    def __pow__(a, b):
        return F(pw(float(a), float(b)))

    def __rpow__(a, b):
        return F(pw(float(b), float(a)))

    def __neg__(a):
        return F(-float(a))

    def __pos__(a):
        return a

    def __abs__(a):
        return F(abs(float(a)))


def p10(y):
    return pw(10.0, y)


def sqrt(x):
    if x < 0.0:
        return F(NAN)
    return F(math.sqrt(x))


def log10(x):
    if x == 0.0:
        return F(-INF)
    if x < 0.0 or x != x:
        return F(NAN)
    return F(math.log10(x))


def exp(x):
    try:
        return F(math.exp(x))
    except OverflowError:
        return F(INF)


def asin(x):
    if not (-1.0 <= x <= 1.0):
        return F(NAN)
    return F(math.asin(x))


def cbrt_pow(x):
    return pw(x, 1.0 / 3.0)


# ------------------------------------------------------------- line layouts


def e12(x, width=12):
    """Real in 1P scientific form, five mantissa decimals, right-justified."""
    if x != x:
        return "NaN".rjust(width)
    if x in (INF, -INF):
        return ("-Infinity" if x < 0 else "Infinity").rjust(width)
    s = "%.5E" % x
    mant, ex = s.split("E")
    e = int(ex)
    if abs(e) >= 100:
        body = mant + ("-" if e < 0 else "+") + "%03d" % abs(e)
    else:
        body = mant + "E" + ("-" if e < 0 else "+") + "%02d" % abs(e)
    if len(body) > width:
        return "*" * width
    return body.rjust(width)


def e13(x):
    return e12(x, 13)


def iw(n, width):
    s = str(int(n))
    if len(s) > width:
        return "*" * width
    return s.rjust(width)


def i2(n):
    return iw(n, 2)


def i3(n):
    return iw(n, 3)


# ------------------------------------------------------------- call context

ALL_BRANCHES = []
HITS = set()


def _branches(*names):
    ALL_BRANCHES.extend(names)


def hit(name):
    HITS.add(name)


class Ctx:
    """Print flag, status word and the diagnostic records of one call."""

    def __init__(self, iprint, ierr):
        self.iprint = int(iprint)
        self.ierr = int(ierr)
        self.lines = []

    def printing(self):
        return (self.iprint & 1) == 1

    def store(self, code):
        if self.ierr >= 0:
            self.ierr = code

    def neg(self):
        return self.ierr < 0

    def emit(self, text):
        self.lines.append(text)

    def blank(self):
        self.lines.append("")


def _result(ctx, out, **extra):
    r = dict(out)
    r["IERR"] = ctx.ierr
    r["lines"] = list(ctx.lines)
    r.update(extra)
    return r


# ------------------------------------------------- single-phase friction

_branches("SPFRIC.laminar", "SPFRIC.blend", "SPFRIC.turbulent")


def FTURB(E, RE):
    a = pw(E / 3.7, 1.11)
    b = 3.6 * log10(a + div(6.9, RE))
    return div(1.0, b * b)


def SPFRIC(EPSMIN, EPS, RE):
    R = max(RE, 0.001)
    if R < 2000.0:
        hit("SPFRIC.laminar")
        return 16.0 / R
    E = max(EPS, EPSMIN)
    fT = FTURB(E, R)
    if R < 4000.0:
        hit("SPFRIC.blend")
        return fT + (4000.0 - R) / 2000.0 * (16.0 / R - fT)
    hit("SPFRIC.turbulent")
    return fT


# ---------------------------------------------- separated-flow friction

_branches("P2FRIC.bad_input", "P2FRIC.bad_sign", "P2FRIC.B_low", "P2FRIC.B_high",
          "P2FRIC.gamma_floor", "P2FRIC.C_above_Cmax", "P2FRIC.C2_raises",
          "P2FRIC.C2_capped", "P2FRIC.C_kept", "P2FRIC.s_neg", "P2FRIC.s_pos")


def P2FRIC(ctx, GM, XG, RHOL, RHOG, RHOREF, VISG, VISL, D, EPS, PGG, PGL, out):
    bad = (RHOL <= 0 or RHOG <= 0 or RHOREF <= 0 or VISG <= 0 or VISL <= 0
           or D <= 0 or EPS < 0)
    if not bad:
        sG = -1.0 if PGG < 0 else 1.0
        sL = -1.0 if PGL < 0 else 1.0
        if abs(sG + sL) < 1e-6:
            bad = True
            hit("P2FRIC.bad_sign")
    else:
        hit("P2FRIC.bad_input")
    if bad:
        ctx.store(-14)
        if ctx.printing():
            ctx.emit("***P2FRIC ERROR: INPUT DATA UNACCEPTABLE")
        return
    if GM >= 300.0:
        hit("P2FRIC.B_high")
        B = GM
    else:
        hit("P2FRIC.B_low")
        B = 300.0 + (300.0 - GM) ** 2 / 40.0
    G = (RHOG / RHOL) * pw(VISG / VISL, 0.2)
    if G < 0.00316:
        hit("P2FRIC.gamma_floor")
    G = max(G, 0.00316)
    t = 1.0 - 0.16 * (log10(G) + 2.5) ** 2
    C = 2.0 + 32.0 * t ** 3 / (1.0 + 0.005664 * pw(B, 0.8))
    rr = sqrt(RHOL / RHOG)
    Cmax = rr + 1.0 / rr
    if C <= Cmax:
        C2 = sqrt(RHOREF / RHOG) * pw(RHOL / RHOG, 0.125)
        if C < C2:
            if C2 >= Cmax:
                hit("P2FRIC.C2_capped")
                C = Cmax
            else:
                hit("P2FRIC.C2_raises")
                C = C2
        else:
            hit("P2FRIC.C_kept")
    else:
        hit("P2FRIC.C_above_Cmax")
    C = C * 0.5 * (1.0 + p10(-200.0 * EPS))
    if PGL < 0:
        hit("P2FRIC.s_neg")
        s = -1.0
    else:
        hit("P2FRIC.s_pos")
        s = 1.0
    out["PGF"] = PGG + PGL + s * abs(C) * sqrt(PGG * PGL)


def _separated_friction(ctx, D, GM, XG, GL, GG, RHOG, RHOL, RHOREF, VISL, VISG, EPS,
                        EPSMIN, VSL, VSG, out):
    """Steps common to pipes2 and pipes1: regime, phase-alone gradients, P2FRIC."""
    out["REG"] = 0
    ReL = div(GL * D, VISL)
    ReG = div(GG * D, VISG)
    fL = SPFRIC(EPSMIN, EPS, ReL)
    PGL = div(2.0 * fL * GL * VSL, -D)
    fG = SPFRIC(EPSMIN, EPS, ReG)
    PGG = div(2.0 * fG * GG * VSG, -D)
    P2FRIC(ctx, GM, XG, RHOL, RHOG, RHOREF, VISG, VISL, D, EPS, PGG, PGL, out)


def pipes2(IPRINT, IERR, D, GM, XG, XL, GL, GG, RHOG, RHOL, RHOREF, VISL, VISG, EPS,
           EPSMIN, VSL, VSG, SINT, GRAV, outs):
    ctx = Ctx(IPRINT, IERR)
    out = dict(outs)
    _separated_friction(ctx, D, GM, XG, GL, GG, RHOG, RHOL, RHOREF, VISL, VISG, EPS,
                        EPSMIN, VSL, VSG, out)
    if ctx.neg():
        return _result(ctx, out)
    VFRAC = div(XG, XG + div(XL * RHOG, RHOL))
    out["VFRAC"] = VFRAC
    out["PGH"] = -(SINT * GRAV) * (RHOG * VFRAC + (1.0 - VFRAC) * RHOL)
    return _result(ctx, out)


# ------------------------------------------------------------ slip model

_branches("PVOID.bad_input", "PVOID.K_up", "PVOID.K_down", "PVOID.M_floor",
          "PVOID.S_floor", "PVOID.warning", "PVOID.in_range")


def PVOID(ctx, GM, XG, XL, RHOL, RHOG, VISG, VISL, D, SINT, out):
    if (RHOG <= 0 or RHOL <= 0 or VISL <= 0 or VISG <= 0 or D <= 0
            or abs(SINT) > 1):
        hit("PVOID.bad_input")
        ctx.store(-15)
        if ctx.printing():
            ctx.emit("***PVOID ERROR: INPUT DATA UNACCEPTABLE")
        return
    R = div(XG * RHOL, XL * RHOG)
    C = log10(RHOG / RHOL) + 0.2 * log10(VISG / VISL)
    lg = log10(abs(GM))
    if lg < 1.0:
        hit("PVOID.M_floor")
    M = max(lg, 1.0)
    th = asin(SINT)
    thd = th * 180.0 / 3.141592653589793
    if th > 0:
        hit("PVOID.K_up")
        K = 1.667 - 0.00206 * thd + 0.247 * math.sin(2.0 * th)
    else:
        hit("PVOID.K_down")
        K = 1.667 + 0.00652 * thd + 0.772 * math.sin(2.0 * th)
    Q = 1.0 + 0.1292 * C * (1.0 - 0.3792 * log10(R)) * (C + 4.007) * (1.0 + 0.1377 * M)
    S = p10(div(K * C * Q, -0.7563 - M))
    if S < 1.0:
        hit("PVOID.S_floor")
    S = max(S, 1.0)
    out["VFRAC"] = div(1.0, 1.0 + div(S, R))
    if ctx.printing():
        if (D < 0.009 or D > 0.216 or GM < 11 or GM > 9086
                or C < -3.769551078621726 or C > -0.10790539730951958):
            hit("PVOID.warning")
            ctx.emit("***PVOID WARNING: CORRELATION USED OUTSIDE TESTED RANGE")
        else:
            hit("PVOID.in_range")


def pipes1(IPRINT, IERR, D, GM, XG, XL, GL, GG, RHOG, RHOL, RHOREF, VISL, VISG, EPS,
           EPSMIN, VSL, VSG, SINT, GRAV, outs):
    ctx = Ctx(IPRINT, IERR)
    out = dict(outs)
    _separated_friction(ctx, D, GM, XG, GL, GG, RHOG, RHOL, RHOREF, VISL, VISG, EPS,
                        EPSMIN, VSL, VSG, out)
    if ctx.neg():
        return _result(ctx, out)
    PVOID(ctx, GM, XG, XL, RHOL, RHOG, VISG, VISL, D, SINT, out)
    if ctx.neg():
        return _result(ctx, out)
    VFRAC = out["VFRAC"]
    out["PGH"] = -(GRAV * SINT) * (RHOG * VFRAC + (1.0 - VFRAC) * RHOL)
    return _result(ctx, out)


# ----------------------------------------------------- no-slip friction

_branches("PCFRIC.bad_input", "PCFRIC.extension", "PCFRIC.extension_wins",
          "PCFRIC.warning", "PCFRIC.plain", "PCFRIC.blend")


def PCFRIC(ctx, METHOD, GM, RHOM, VISM, D, EPS, EPSMIN, out):
    if RHOM <= 0 or GM <= 0 or D <= 0:
        hit("PCFRIC.bad_input")
        ctx.store(-18)
        if ctx.printing():
            ctx.blank()
            ctx.emit("***PCFRIC ERROR: INPUT DATA UNACCEPTABLE")
            ctx.blank()
        return
    X = 0.671969 * GM * D
    y = log10(X)
    F = 1.5787 - 3.3415 * y + 0.587 * y * y
    if X > 30.238605 and METHOD == 5:
        hit("PCFRIC.extension")
        Fx = -0.253 - 3.12 * y + 1.75 * y * y - 0.35 * y ** 3
        if Fx > F:
            hit("PCFRIC.extension_wins")
        F = max(F, Fx)
    else:
        hit("PCFRIC.plain")
        if ctx.printing() and y > 2:
            hit("PCFRIC.warning")
            ctx.emit("***PCFRIC WARNING: FLUX-DIAMETER PRODUCT BEYOND RANGE OF CORRELATION")
    f = p10(F)
    if f > 20:
        hit("PCFRIC.blend")
        y20 = (3.3415 - math.sqrt(11.16562225 - 2.348 * (1.5787 - 1.3010299956639813))) \
            * 0.5 / 0.587
        X20 = p10(y20)
        Re20 = div(X20, 0.671969 * VISM)
        Re = div(X, 0.671969 * VISM)
        f1 = SPFRIC(EPSMIN, EPS, Re20)
        f2 = SPFRIC(EPSMIN, EPS, Re)
        f = div(1.0 + div(0.00016, f1), div(1.0, f) + div(8e-6, f2))
    out["PGF"] = div(-2.0 * f * GM * GM, D * RHOM)


def pipes4(IPRINT, IERR, METHOD, GM, XG, XL, D, RHOG, RHOL, EPS, EPSMIN, VISG, VISL,
           SINT, GRAV, outs):
    ctx = Ctx(IPRINT, IERR)
    out = dict(outs)
    VFRAC = div(XG, XG + div(XL * RHOG, RHOL))
    RHOM = RHOG * VFRAC + RHOL * (1.0 - VFRAC)
    VISM = VISG * VFRAC + VISL * (1.0 - VFRAC)
    out["VFRAC"] = VFRAC
    out["RHOM"] = RHOM
    out["REG"] = 0
    PCFRIC(ctx, METHOD, GM, RHOM, VISM, D, EPS, EPSMIN, out)
    if ctx.ierr >= 0:
        out["PGH"] = -(SINT * GRAV) * RHOM
    return _result(ctx, out)


# ------------------------------------------------ Duns and Ros sub-models

_branches("DRLIM.L1_low", "DRLIM.L1_mid", "DRLIM.L1_high", "DRLIM.L2_high",
          "DRLIM.L2_log", "DRLIM.L2_floor",
          "DRF2.low", "DRF2.mid", "DRF2.high",
          "DRFRIC.bad_input", "DRFRIC.bubble_slug", "DRFRIC.mist", "DRFRIC.mist_k34",
          "DRFRIC.mist_cap",
          "DRVOID.bubble", "DRVOID.slug", "DRVOID.mist", "DRVOID.bad",
          "DRVOID.F1_low", "DRVOID.F1_high", "DRVOID.F2_low", "DRVOID.F2_high",
          "DRVOID.F3_low", "DRVOID.F3_high", "DRVOID.F5_a", "DRVOID.F5_b", "DRVOID.F5_c",
          "DRVOID.F6_a", "DRVOID.F6_b", "DRVOID.F6_c", "DRVOID.F7_a", "DRVOID.F7_b",
          "APGRAD.ok", "APGRAD.choked_error", "APGRAD.choked_reduce")


def DRLIM(ND, NL):
    if ND < 30:
        hit("DRLIM.L1_low")
        L1 = 1.99
    elif ND > 62:
        hit("DRLIM.L1_high")
        L1 = 1.01
    else:
        hit("DRLIM.L1_mid")
        L1 = 1.01 + 0.98 * log10(62.0 / ND) / 0.31527043477859146
    if ND > 62:
        hit("DRLIM.L2_high")
        L2 = 1.1
    else:
        v = 1.1 + 0.96 * log10(ND / 62.0)
        hit("DRLIM.L2_floor" if v < 0.2 else "DRLIM.L2_log")
        L2 = max(0.2, v)
    return L1, L2


def DRF2(X):
    u = log10(X)
    if u < -0.3:
        hit("DRF2.low")
        y = 0.0048
    elif u > 1.8:
        hit("DRF2.high")
        y = -0.695
    else:
        hit("DRF2.mid")
        y = 0.0048 - 0.6998 * (u + 0.3) / 2.1
    return p10(y)


# Upper end of the film relative roughness in mist flow.
EF_MAX = 0.5


def DRFRIC(ctx, REG, GG, GL, VM, VSG, VSL, EPSMIN, EPS, ND, RHOL, RHOG, VISL, VISG, D,
           SIGMA, out, key="PGF"):
    if (RHOL <= 0 or RHOG <= 0 or VISL <= 0 or VISG <= 0 or VSG <= 0 or VSL <= 0
            or D <= 0 or SIGMA <= 0):
        hit("DRFRIC.bad_input")
        ctx.store(-5)
        if ctx.printing():
            ctx.blank()
            ctx.emit("***DRFRIC ERROR: INPUT DATA UNACCEPTABLE")
            ctx.blank()
        return
    ReG = D * GG / VISG
    ReL = D * GL / VISL
    R = VSG / VSL
    if REG in (1, 2, 3):
        hit("DRFRIC.bubble_slug")
        f1 = SPFRIC(EPSMIN, EPS, ReL)  # Fanning factor of the gradient
        fD = 4.0 * f1                  # Moody (Darcy) factor of the chart and of f3
        f2 = DRF2(fD * R * pw(ND, 2.0 / 3.0))
        f3 = 1.0 + fD * sqrt(R / 50.0)
        out[key] = -(2.0 * GL * VM / D) * f1 * f2 / f3
    elif REG == 4:
        hit("DRFRIC.mist")
        NWe = (RHOG / RHOL) * (VISL * VSG / SIGMA) ** 2
        kk = 174.8 * pw(NWe, 0.302)
        if kk < 34:
            hit("DRFRIC.mist_k34")
        k = max(34.0, kk)
        Ef = div(k * RHOG * SIGMA, GG * GG * D)
        if Ef > EF_MAX:
            hit("DRFRIC.mist_cap")
            Ef = EF_MAX
        f = SPFRIC(EPSMIN, Ef, ReG)
        out[key] = -(2.0 * GG * VM / D) * f


def _legit(v):
    return v > 0.0 and v < 1.0


def DRVOID(ctx, REG, RHOG, RHOL, GG, GL, VM, VSG, GRAV, SIGMA, NLV, NGV, ND, NL, out):
    if REG == 4:
        hit("DRVOID.mist")
        out["VFRAC"] = div(VSG, VM)
        return
    if REG not in (1, 2, 3):
        return
    x = log10(NL)
    if REG == 1:
        hit("DRVOID.bubble")
        P1 = 0.0753 - 0.638 * x - 0.399 * x * x
        if x <= -0.8:
            hit("DRVOID.F1_low")
            y = max(0.11 + 0.0203 * (x + 2.35), P1)
        else:
            hit("DRVOID.F1_high")
            y = max(P1, -0.037 - 0.22 * (x - 0.251))
        F1 = p10(y)
        if x <= -0.709:
            hit("DRVOID.F2_low")
            y = max(-0.602, -0.308 - 0.927 * x - 0.654 * x * x)
        else:
            hit("DRVOID.F2_high")
            y = -0.0788 - 0.212 * x - 0.102 * x * x
        F2 = p10(y)
        if x <= -0.743:
            hit("DRVOID.F3_low")
            y = max(-0.064, 0.612 + 0.0077 * x - 0.0546 * x * x + 0.0311 * x ** 3)
        else:
            hit("DRVOID.F3_high")
            y = 0.564 + 0.0546 * (x + 0.743)
        F3 = p10(y)
        F4 = min(-28.3 + 69.9 * (x + 2.82), 6.75 + 45.0 * (x + 2.32), 55.5)
        S = F1 + F2 * NLV + (F3 - div(F4, ND)) * div(NGV, 1.0 + NLV) ** 2
    else:
        hit("DRVOID.slug")
        Q = -0.574 + 2.06 * x + 1.37 * x * x
        if x <= -1:
            hit("DRVOID.F5_a")
            y = div(-0.7223, pw(abs(x + 0.9273), 0.2075))
        elif x <= -0.6:
            hit("DRVOID.F5_b")
            y = Q
        else:
            hit("DRVOID.F5_c")
            y = min(Q, -1.305 + 0.501 * (x + 0.5711), -1.08 + 0.283 * (x + 0.1218))
        F5 = p10(y)
        if x < -1.498:
            hit("DRVOID.F6_a")
            F6 = max(0.98 - 2.414 * (x + 2.723),
                     23.2 + 32.11 * x + 14.32 * x * x + 2.044 * x ** 3)
        elif x < -1:
            hit("DRVOID.F6_b")
            F6 = max(0.382 + 3.134 * (x + 1.498), 1.358 + 3.923 * (x + 1.187))
        else:
            hit("DRVOID.F6_c")
            F6 = min(8.534 + 26.77 * x + 35.67 * x * x + 15.35 * x ** 3,
                     1.728 + 0.0159 * x + 0.3886 * x * x - 0.2733 * x ** 3)
        if x < -0.222:
            hit("DRVOID.F7_a")
            y = -1.6125 - 0.0585 * x + 0.1993 * x * x + 0.044 * x ** 3
        else:
            hit("DRVOID.F7_b")
            y = -1.6886 + div(0.08643, 1.096 + x)
        F7 = p10(y)
        S = div((1.0 + F5) * (pw(NGV, 0.982) + F6 + 0.029 * ND), (1.0 + F7 * NLV) ** 2)
    VSLIP = S * pw(GRAV * SIGMA / RHOL, 0.25)
    b = 1.0 + div(VM, VSLIP)
    disc = b * b - div(4.0 * VSG, VSLIP)
    V = (b - math.sqrt(disc)) / 2.0 if disc > 0 else 0.0
    out["VFRAC"] = V
    # A root that is not a number counts as not legitimate as well.
    if not (disc > 0) or not _legit(V):
        hit("DRVOID.bad")
        ctx.store(-20)
        if ctx.printing():
            ctx.blank()
            ctx.emit("***DRVOID ERROR: LEGITIMATE VOID FRACTION NOT FOUND")
            ctx.blank()


def APGRAD(ctx, ICHOKE, VM, VSG, RHONS, P, state, out):
    """state['GM'] is the in/out mass flux."""
    Ek = div(VM * VSG * RHONS, P)
    if Ek < 1:
        hit("APGRAD.ok")
        out["ACCF"] = 1.0 - Ek
        return
    r = div(1.0, sqrt(Ek))
    if ICHOKE == 1:
        hit("APGRAD.choked_error")
        ctx.store(-3)
        if ctx.printing():
            ctx.emit("***APGRAD ERROR: MODEL FLOW CHOKED")
            ctx.emit("SCALE DOWN MASS FLOW BY FACTOR " + e12(r))
    else:
        hit("APGRAD.choked_reduce")
        state["GM"] = state["GM"] * r
        if ctx.printing():
            ctx.emit("***APGRAD: MASS FLUX REDUCED TO " + e12(state["GM"]) + " KG/M2.S")
    out["ACCF"] = 1.0


def _dr_groups(D, GM, XG, XL, RHOG, RHOL, VISL, GRAV, SIGMA):
    F = pw(RHOL / (GRAV * SIGMA), 0.25)
    NGV = XG * GM * F / RHOG
    NLV = XL * GM * F / RHOL
    ND = D * sqrt(RHOL * GRAV / SIGMA)
    NL = VISL * pw(GRAV / (RHOL * SIGMA ** 3), 0.25)
    return NGV, NLV, ND, NL


def _dr_tail(ctx, REG, state, RHOG, RHOL, RHONS, GG, GL, VISG, VISL, VM, VSG, VSL, SINT,
             GRAV, P, SIGMA, EPS, EPSMIN, ICHOKE, NLV, NGV, ND, NL, out):
    """Friction, void fraction, hydrostatic gradient and mist acceleration."""
    D = state["D"]
    DRFRIC(ctx, REG, GG, GL, VM, VSG, VSL, EPSMIN, EPS, ND, RHOL, RHOG, VISL, VISG, D,
           SIGMA, out)
    if ctx.neg():
        return
    DRVOID(ctx, REG, RHOG, RHOL, GG, GL, VM, VSG, GRAV, SIGMA, NLV, NGV, ND, NL, out)
    if ctx.neg():
        return
    V = out["VFRAC"]
    out["PGH"] = -(GRAV * SINT) * (RHOG * V + (1.0 - V) * RHOL)
    if REG == 4:
        APGRAD(ctx, ICHOKE, VM, VSG, RHONS, P, state, out)


# ----------------------------------------------------------------- pipes6

_branches("pipes6.bubble", "pipes6.slug", "pipes6.transition", "pipes6.mist",
          "pipes6.none")


def pipes6(IPRINT, IERR, D, GM, XG, XL, RHOG, RHOL, RHONS, GG, GL, VISG, VISL, VM, VSG,
           VSL, SINT, GRAV, P, SIGMA, EPS, EPSMIN, ICHOKE, outs):
    ctx = Ctx(IPRINT, IERR)
    out = dict(outs)
    state = {"GM": GM, "D": D}
    NGV, NLV, ND, NL = _dr_groups(D, GM, XG, XL, RHOG, RHOL, VISL, GRAV, SIGMA)
    L1, L2 = DRLIM(ND, NL)
    B1 = L1 + L2 * NLV
    B2 = 50.0 + 36.0 * NLV
    B3 = 75.0 + 84.0 * pw(NLV, 0.75)
    if 0 <= NGV <= B1:
        REG = 1
    elif B1 < NGV <= B2:
        REG = 2
    elif B2 < NGV <= B3:
        REG = 3
    elif NGV > B3:
        REG = 4
    else:
        REG = 0
    out["REG"] = REG
    if REG == 0:
        hit("pipes6.none")
        ctx.store(-19)
        if ctx.printing():
            ctx.blank()
            ctx.emit("***PIPES6 ERROR: NO FLOW REGIME FOUND")
        return _result(ctx, out, GM=state["GM"])
    hit("pipes6." + ("bubble", "slug", "transition", "mist")[REG - 1])
    _dr_tail(ctx, REG, state, RHOG, RHOL, RHONS, GG, GL, VISG, VISL, VM, VSG, VSL, SINT,
             GRAV, P, SIGMA, EPS, EPSMIN, ICHOKE, NLV, NGV, ND, NL, out)
    return _result(ctx, out, GM=state["GM"])


# ----------------------------------------------------------------- pipes7

_branches("pipes7.reg1", "pipes7.reg0", "pipes7.homogeneous", "pipes7.slip_density",
          "HBVOID.bad_input", "HBVOID.x_clamped", "HBVOID.x_free", "HBVOID.y_floor",
          "HBVOID.phi_low", "HBVOID.phi_high", "HBVOID.phi_mid_tanh", "HBVOID.phi_mid_exp",
          "HBVOID.H_E", "HBVOID.H_blend", "HBVOID.H_G", "HBVOID.warn_high",
          "HBVOID.warn_low")


def HBVOID(ctx, NGV, NLV, ND, NL, PATM, out):
    if NGV <= 0 or NLV <= 0 or ND <= 0 or NL <= 0 or PATM <= 0:
        hit("HBVOID.bad_input")
        ctx.ierr = -21
        if ctx.printing():
            ctx.emit("***HBVOID ERROR: INPUT DATA UNACCEPTABLE")
        return
    lx = log10(NL)
    hit("HBVOID.x_clamped" if lx > -0.466 else "HBVOID.x_free")
    x = min(lx, -0.466)
    y = -(2.75 * x * x + 2.81 * x + 2.01) / (x * x + 1.057 * x + 0.9344)
    if x < -2:
        if y < -2.7:
            hit("HBVOID.y_floor")
        y = max(y, -2.7)
    CNL = p10(y)
    phi = NGV * pw(NL, 0.38) / pw(ND, 2.14)
    if phi < 0.01:
        hit("HBVOID.phi_low")
    if phi > 0.09:
        hit("HBVOID.phi_high")
    phi = min(max(phi, 0.01), 0.09)
    if phi <= 0.03:
        hit("HBVOID.phi_mid_tanh")
        psi = 1.405 + 0.405 * math.tanh((phi - 0.03) / 0.01)
    else:
        hit("HBVOID.phi_mid_exp")
        psi = 1.405 + 0.4125 * (1.0 - exp(-(phi - 0.03) / 0.015))
    u = log10(CNL * NLV * pw(PATM, 0.1) / (pw(NGV, 0.575) * ND))

    def G(uu):
        return (exp(-0.19 * (uu + 2.08) ** 2) - 0.17 * exp(-1.5 * (uu + 4.0) ** 2)) / \
            (1.0 - 0.17 * 0.00396757580204814)

    def E(uu):
        return 0.14 * p10((uu + 5.0) / 1.6)

    if u < -5:
        hit("HBVOID.H_E")
        H = E(u)
    elif u < -4.7:
        hit("HBVOID.H_blend")
        w = (u + 5.0) / 0.3
        H = (1.0 - w) * E(u) + w * G(u)
    else:
        hit("HBVOID.H_G")
        H = G(u)
    HL = H * psi
    V = 1.0 - HL
    if V < 0 or V > 1:
        hit("HBVOID.warn_low" if V < 0 else "HBVOID.warn_high")
        if ctx.printing():
            ctx.emit("***HBVOID WARNING: VFRAC HAS UNREALISTIC VALUE OF " + e12(V))
    out["VFRAC"] = min(max(V, 0.0), 1.0)


def pipes7(IPRINT, IERR, D, GM, XG, XL, UNUSED7, RHOG, RHOL, RHONS, VISG, VISL, VM, SINT,
           GRAV, P, SIGMA, EPS, EPSMIN, outs):
    ctx = Ctx(IPRINT, IERR)
    out = dict(outs)
    ND = D * sqrt(RHOL * GRAV / SIGMA)
    NL = VISL * pw(GRAV / (RHOL * SIGMA ** 3), 0.25)
    F = pw(RHOL / (GRAV * SIGMA), 0.25)
    NGV = XG * GM * F / RHOG
    NLV = XL * GM * F / RHOL
    L1, L2 = DRLIM(ND, NL)
    if NGV > 0 and NGV <= L1 + L2 * NLV:
        hit("pipes7.reg1")
        out["REG"] = 1
    else:
        hit("pipes7.reg0")
        out["REG"] = 0
    PATM = P / 101325.0
    HBVOID(ctx, NGV, NLV, ND, NL, PATM, out)
    if ctx.neg():
        return _result(ctx, out)
    V = out["VFRAC"]
    rhom = RHOG * V + RHOL * (1.0 - V)
    if RHONS > rhom:
        hit("pipes7.homogeneous")
        if ctx.printing():
            ctx.emit("***PIPES7: HOMOGENEOUS TWO-PHASE DENSITY USED")
        V = div(RHOL - RHONS, RHOL - RHOG)
        out["VFRAC"] = V
    else:
        hit("pipes7.slip_density")
    rho = max(RHONS, rhom)
    out["PGH"] = -(GRAV * SINT) * rho
    mum = pw(VISG, V) * pw(VISL, 1.0 - V)
    f = SPFRIC(EPSMIN, EPS, div(VM * rho * D, mum))
    out["PGF"] = div(-2.0 * f * GM * GM, rho * D)
    return _result(ctx, out)


# ----------------------------------------------------------------- pipes8

_branches("pipes8.bubble", "pipes8.slug", "pipes8.transition", "pipes8.mist",
          "pipes8.none", "pipes8.bubble_bad", "pipes8.LB_floor", "pipes8.gamma_high",
          "pipes8.gamma_low", "pipes8.gamma_low_floor", "pipes8.gamma_limit",
          "pipes8.gamma_warning", "pipes8.vfrac_stored", "pipes8.vfrac_kept",
          "VSCAL.V3", "VSCAL.chart", "VSCAL.chart_kept", "VSCAL.formula",
          "VSCAL.V8", "VSCAL.at8000", "VSCAL.converged", "VSCAL.limit")

# Which gas fraction the Griffith bubble limit is compared with: the no-slip
# volume fraction VSG/VM (published criterion), or the argument XG.
PIPES8_GF = "VSG/VM"


def VSCAL(GRAV, D, RHOL, VISL, REN):
    s = sqrt(GRAV * D)
    VB = 0.5 * s
    a = 8.74e-6 * REN
    V3 = (0.546 + a) * s
    V8 = (0.35 + a) * s
    Vbs = (0.251 + a) * s
    Re = REN
    Ck = {3: 1.0 + (0.000259 - 3.1e-8 * Re) * Re,
          4: 1.0 + (9.03e-5 - 1.62e-9 * Re) * Re,
          5: 1.0 + (6.16e-5 - 2.1e-9 * Re) * Re,
          6: 1.0 + (4.42e-5 - 7.39e-10 * Re) * Re,
          7: 1.0 + (3.61e-5 - 6.37e-10 * Re) * Re,
          8: 1.0 + (3.34e-5 - 8.66e-10 * Re) * Re}
    limit = {3: 3000.0, 4: 5000.0, 5: 6000.0, 6: 6000.0, 7: 6000.0}
    C = -1e30
    for _ in range(10):
        V0 = VB
        Reb = RHOL * D * VB / VISL
        if Reb <= 3000:
            hit("VSCAL.V3")
            VB = V3
        elif Reb < 8000:
            k = int(Reb / 1000.0)
            t = Reb / 1000.0 - k
            if REN <= limit[k]:
                hit("VSCAL.chart")
                C = (1.0 - t) * Ck[k] + t * Ck[k + 1]
            else:
                hit("VSCAL.chart_kept")
            if C > 0:
                VB = 0.35 * s * C * (1.0 - exp(-0.164 * Reb))
            else:
                hit("VSCAL.formula")
                VB = sqrt(Vbs * Vbs + 11170.0 * VISL / (RHOL * sqrt(D))) + 0.5 * Vbs
        elif Reb > 8000:
            hit("VSCAL.V8")
            VB = V8
        else:
            hit("VSCAL.at8000")
        if abs(div(VB - V0, VB)) < 0.001:
            hit("VSCAL.converged")
            return VB
    hit("VSCAL.limit")
    return VB


def pipes8(IPRINT, IERR, D, GM, XG, XL, RHOG, RHOL, RHONS, GG, GL, VISG, VISL, VM, VSG,
           VSL, SINT, GRAV, P, SIGMA, EPS, EPSMIN, ICHOKE, outs):
    ctx = Ctx(IPRINT, IERR)
    out = dict(outs)
    state = {"GM": GM, "D": D}
    NGV, NLV, ND, NL = _dr_groups(D, GM, XG, XL, RHOG, RHOL, VISL, GRAV, SIGMA)
    lbv = 1.071 - 7.139 * VM * VM / (GRAV * D)
    if lbv < 0.13:
        hit("pipes8.LB_floor")
    LB = max(0.13, lbv)
    B2 = 50.0 + 36.0 * NLV
    B3 = 75.0 + 84.0 * pw(NLV, 0.75)
    GF = div(VSG, VM) if PIPES8_GF == "VSG/VM" else XG
    if LB > GF:
        REG = 1
    elif GF >= LB and NGV <= B2:
        REG = 2
    elif B2 < NGV <= B3:
        REG = 3
    elif NGV > B3:
        REG = 4
    else:
        REG = 0
    out["REG"] = REG
    if REG == 0:
        hit("pipes8.none")
        ctx.store(-22)
        if ctx.printing():
            ctx.blank()
            ctx.emit("***PIPES8 ERROR: NO FLOW REGIME FOUND")
        return _result(ctx, out, GM=state["GM"])
    hit("pipes8." + ("bubble", "slug", "transition", "mist")[REG - 1])
    if REG == 1:
        b = 1.0 + VM / 0.24
        disc = b * b - 4.0 * VSG / 0.24
        V = (b - math.sqrt(disc)) / 2.0 if disc > 0 else 0.0
        out["VFRAC"] = V
        if not (disc > 0) or not _legit(V):
            hit("pipes8.bubble_bad")
            ctx.store(-23)
            if ctx.printing():
                ctx.blank()
                ctx.emit("***PIPES8 ERROR: LEGITIMATE GRIFFITH VOID FRACTION NOT FOUND")
                ctx.blank()
            return _result(ctx, out, GM=state["GM"])
        HL = 1.0 - V
        out["PGH"] = -(GRAV * SINT) * (RHOG * V + RHOL * HL)
        f = SPFRIC(EPSMIN, EPS, div(GL * D, VISL * HL))
        out["PGF"] = div(-2.0 * f * VSL * GL, D * HL * HL)
        return _result(ctx, out, GM=state["GM"])
    if REG == 2:
        REN = RHOL * VM * D / VISL
        L = log10(1000.0 * VISL + 1.0)
        lD = log10(D)
        if VM >= 3.05:
            hit("pipes8.gamma_high")
            Gam = (0.0824 + 0.244 * lD + L * (0.00537 / pw(D, 1.371) - 0.000798 / pw(D, 1.571))
                   - log10(VM) * (0.722 + 0.63 * lD + 0.00155 * L / pw(D, 1.571)))
        else:
            hit("pipes8.gamma_low")
            g = 0.00236 * L / pw(D, 1.415) - 0.14 + 0.167 * log10(VM) + 0.113 * lD
            if -0.213 * VM > g:
                hit("pipes8.gamma_low_floor")
            Gam = max(g, -0.213 * VM)
        VB = VSCAL(GRAV, D, RHOL, VISL, REN)

        def slug_density(G_):
            return G_ * RHOL + div(state["GM"] + RHOL * VB, VM + VB)

        rhos = slug_density(Gam)
        if VM >= 3.05:
            Gmin = -div(VB, VM + VB) * (1.0 - rhos / RHOL)
            n = 0
            while Gmin > Gam and n < 3:
                hit("pipes8.gamma_limit")
                Gam = Gmin
                rhos = slug_density(Gam)
                Gmin = -div(VB, VM + VB) * (1.0 - rhos / RHOL)
                n += 1
            if n == 3 and Gmin > Gam:
                hit("pipes8.gamma_warning")
                if ctx.printing():
                    ctx.blank()
                    ctx.emit("***PIPES8 WARNING: TOO MANY ITERATIONS FOR GAMMA, REGIME NUMBER "
                             + i2(REG))
        if RHOL >= rhos >= RHOG:
            hit("pipes8.vfrac_stored")
            out["VFRAC"] = div(RHOL - rhos, RHOL - RHOG)
        else:
            hit("pipes8.vfrac_kept")
        out["PGH"] = -GRAV * SINT * rhos
        f = SPFRIC(EPSMIN, EPS, REN)
        out["PGF"] = -(2.0 * f * RHOL * VM * VM / D) * (Gam + div(VSL + VB, VM + VB))
        return _result(ctx, out, GM=state["GM"])
    _dr_tail(ctx, REG, state, RHOG, RHOL, RHONS, GG, GL, VISG, VISL, VM, VSG, VSL, SINT,
             GRAV, P, SIGMA, EPS, EPSMIN, ICHOKE, NLV, NGV, ND, NL, out)
    return _result(ctx, out, GM=state["GM"])


# ----------------------------------------------------------------- pipes9

_branches("pipes9.bubble", "pipes9.slug", "pipes9.transition", "pipes9.mist",
          "pipes9.none", "pipes9.bubble_bad", "pipes9.slug_NY_low", "pipes9.slug_NY_high",
          "pipes9.mist_NY_low", "pipes9.mist_NY_high",
          "PGSLUG.bad_input", "PGSLUG.bad_void", "PGSLUG.m25", "PGSLUG.m_mid",
          "PGSLUG.m10")


def PGSLUG(ctx, GRAV, D, DRHO, RHOG, RHOL, EPSMIN, EPS, VM, VSG, SIGMA, VISL, SINT, out,
           kf="PGF", kh="PGH"):
    if (GRAV <= 0 or D <= 0 or DRHO <= 0 or SIGMA <= 0 or RHOL <= 0 or RHOG <= 0
            or VSG <= 0 or VM <= 0 or VISL <= 0):
        hit("PGSLUG.bad_input")
        ctx.store(-25)
        if ctx.printing():
            ctx.emit("***PGSLUG ERROR: INPUT DATA UNACCEPTABLE")
        return
    NF = sqrt(D ** 3 * GRAV * RHOL * DRHO) / VISL
    NE = GRAV * D * D * DRHO / SIGMA
    if NF <= 18:
        hit("PGSLUG.m25")
        m = 25.0
    elif NF < 250:
        hit("PGSLUG.m_mid")
        m = 69.0 * pw(NF, -0.35)
    else:
        hit("PGSLUG.m10")
        m = 10.0
    C = 0.345 * (1.0 - exp(-0.029 * NF)) * (1.0 - exp((3.37 - NE) / m))
    Vinf = C * sqrt(GRAV * D * DRHO / RHOL)
    V = div(VSG, 1.2 * VM + Vinf)
    out["VFRAC"] = V
    if not _legit(V):
        hit("PGSLUG.bad_void")
        ctx.store(-26)
        if ctx.printing():
            ctx.blank()
            ctx.emit("***PGSLUG ERROR: LEGITIMATE VOID FRACTION NOT FOUND")
            ctx.blank()
        return
    rhom = RHOG * V + (1.0 - V) * RHOL
    f = SPFRIC(EPSMIN, EPS, RHOL * VM * D / VISL)
    out[kf] = -2.0 * f * rhom * VM * VM / D
    out[kh] = -GRAV * SINT * rhom


def pipes9(IPRINT, IERR, D, GM, XG, XL, RHOG, RHOL, RHONS, GG, GL, VISG, VISL, VM, VSG,
           VSL, SINT, GRAV, P, SIGMA, EPS, EPSMIN, ICHOKE, outs):
    ctx = Ctx(IPRINT, IERR)
    out = dict(outs)
    state = {"GM": GM, "D": D}
    NGV, NLV, ND, NL = _dr_groups(D, GM, XG, XL, RHOG, RHOL, VISL, GRAV, SIGMA)
    Phi = pw(0.0727 * RHOL / (998.0 * SIGMA), 0.25)
    NX = 3.28084 * VSG * cbrt_pow(RHOG / 1.293) * Phi
    NY = 3.28084 * VSL * Phi
    N1 = 0.51 * pw(100.0 * NY, 0.172)
    N2 = 8.61 + NY / 0.263
    N3 = 70.0 * pw(100.0 * NY, -0.152)
    if NX < N1:
        REG = 1
    elif (NY < 4 and NX < N2) or (NY >= 4 and NX < 26.5):
        hit("pipes9.slug_NY_low" if NY < 4 else "pipes9.slug_NY_high")
        REG = 2
    elif NY < 4 and NX < N3:
        REG = 3
    elif (NY < 4 and NX >= N3) or (NY >= 4 and NX >= 26.5):
        hit("pipes9.mist_NY_low" if NY < 4 else "pipes9.mist_NY_high")
        REG = 4
    else:
        REG = 0
    out["REG"] = REG
    if REG == 0:
        hit("pipes9.none")
        ctx.store(-27)
        if ctx.printing():
            ctx.blank()
            ctx.emit("***PIPES9 ERROR: NO FLOW REGIME FOUND")
        return _result(ctx, out, GM=state["GM"])
    hit("pipes9." + ("bubble", "slug", "transition", "mist")[REG - 1])
    if REG == 1:
        V = div(VSG, 1.2 * VM + 1.41 * pw(GRAV * SIGMA * (RHOL - RHOG) / (RHOL * RHOL), 0.25))
        out["VFRAC"] = V
        if not _legit(V):
            hit("pipes9.bubble_bad")
            ctx.store(-24)
            if ctx.printing():
                ctx.emit("***PIPES9 ERROR: LEGITIMATE VOID FRACTION NOT FOUND")
            return _result(ctx, out, GM=state["GM"])
        rhom = RHOG * V + RHOL * (1.0 - V)
        f = SPFRIC(EPSMIN, EPS, RHOL * VM * D / VISL)
        out["PGF"] = -2.0 * f * rhom * VM * VM / D
        out["PGH"] = -GRAV * SINT * rhom
    elif REG == 2:
        PGSLUG(ctx, GRAV, D, RHOL - RHOG, RHOG, RHOL, EPSMIN, EPS, VM, VSG, SIGMA, VISL,
               SINT, out)
    elif REG == 3:
        loc = {}
        PGSLUG(ctx, GRAV, D, RHOL - RHOG, RHOG, RHOL, EPSMIN, EPS, VM, VSG, SIGMA, VISL,
               SINT, out, kf="PGFs", kh="PGHs")
        # PGSLUG writes VFRAC into out; its gradients went to out['PGFs'/'PGHs'].
        loc["PGFs"] = out.pop("PGFs", None)
        loc["PGHs"] = out.pop("PGHs", None)
        if ctx.neg():
            return _result(ctx, out, GM=state["GM"])
        DRFRIC(ctx, 3, GG, GL, VM, VSG, VSL, EPSMIN, EPS, ND, RHOL, RHOG, VISL, VISG, D,
               SIGMA, loc, key="PGFm")
        if ctx.neg():
            return _result(ctx, out, GM=state["GM"])
        DRVOID(ctx, 3, RHOG, RHOL, GG, GL, VM, VSG, GRAV, SIGMA, NLV, NGV, ND, NL, out)
        if ctx.neg():
            return _result(ctx, out, GM=state["GM"])
        V = out["VFRAC"]
        PGHm = -GRAV * SINT * (RHOG * V + (1.0 - V) * RHOL)
        A = div(N3 - NX, N3 - N2)
        out["PGF"] = A * loc["PGFs"] + (1.0 - A) * loc["PGFm"]
        out["PGH"] = A * loc["PGHs"] + (1.0 - A) * PGHm
    else:
        _dr_tail(ctx, 4, state, RHOG, RHOL, RHONS, GG, GL, VISG, VISL, VM, VSG, VSL, SINT,
                 GRAV, P, SIGMA, EPS, EPSMIN, ICHOKE, NLV, NGV, ND, NL, out)
    return _result(ctx, out, GM=state["GM"])


# ---------------------------------------------------------------- pipes10

_branches("pipes10.bubble", "pipes10.dispersed", "pipes10.slug", "pipes10.churn",
          "pipes10.annular", "pipes10.none", "pipes10.churn_HLT", "pipes10.churn_YM",
          "pipes10.churn_VSG", "pipes10.hlf_warning", "pipes10.no_film", "pipes10.film",
          "TRANB.no_root", "TRANB.converged", "TRANB.double", "TRANB.guard",
          "TRANB.fail", "TRANB.negative_clip",
          "ANNFB.bad_input", "ANNFB.XM_turb", "ANNFB.XM_lam", "ANNFB.XM_dry",
          "FILMTH.converged", "FILMTH.vanishing", "FILMTH.bisect", "FILMTH.newton",
          "FILMTH.halve", "FILMTH.toward1", "FILMTH.fail", "FILMTH.start_clamped",
          "FILMTH.bracketed",
          "SOLVH.none", "SOLVH.converged", "SOLVH.limit")

# Separate bound of the doublings of the boundary iteration.
TRANB_DOUBLINGS = 64


def TRANB(ctx, A, VSG):
    """Returns VSLDB, or None when the iteration fails (IERR -29 stored)."""
    if VSG >= pw(div(4.875, A), 0.8928571428571428):
        hit("TRANB.no_root")
        return 0.0
    VM = VSG
    newton = 0
    doublings = 0
    while True:
        # The evaluation after the 20th Newton step (or the 64th doubling) is
        # not made: the iteration has failed.
        if newton >= 20 or doublings >= TRANB_DOUBLINGS:
            hit("TRANB.fail")
            ctx.store(-29)
            return None
        F = A * pw(VM, 1.62) - 4.15 * sqrt(VSG) - 0.725 * sqrt(VM)
        DF = div(1.62 * A * pw(VM, 1.62) - 0.5 * 0.725 * sqrt(VM), VM)
        if abs(DF) < 1e-4:
            hit("TRANB.guard")
            DF = -1e-4 if DF < 0 else 1e-4
        if abs(F) < 1e-6:
            hit("TRANB.converged")
            break
        VMn = VM - div(F, DF)
        if VMn < VSG:
            hit("TRANB.double")
            doublings += 1
            VM = VM * 2.0
        else:
            newton += 1
            VM = VMn
    r = VM - VSG
    if r < 0:
        hit("TRANB.negative_clip")
        r = 0.0
    return r


def _unit_step(H, Hn):
    if Hn <= 0:
        hit("FILMTH.halve")
        return H / 2.0
    if Hn >= 1:
        hit("FILMTH.toward1")
        return (H + 1.0) / 2.0
    return Hn


def _film_residual(R3, FE, XM, YM, H):
    DELTA = (1.0 - sqrt(1.0 - H)) / 2.0
    za = 1.0 + 300.0 * DELTA if FE >= 0.9 else 1.0 + 24.0 * R3 * DELTA
    return YM * H ** 3 + XM * XM - za * H * H / pw(1.0 - H, 2.5), za


def _film_root(R3, FE, XM, YM):
    """Where Newton fails: the residual is XM^2 at H = 0 and -inf at H = 1.
    Scan from 1e-6 (8 a decade to 0.75, then towards 1) for the first sign
    change and bisect it to the Newton tolerance; None if the residual is NaN
    (no root)."""
    lo = hi = None
    for j in range(113):
        h = 1e-6 * pw(10.0, j / 8.0) if j <= 47 else 1.0 - 0.25 * pw(10.0, -(j - 47) / 8.0)
        F, za = _film_residual(R3, FE, XM, YM, h)
        if F != F:
            return None
        if F <= 0:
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
        F, za = _film_residual(R3, FE, XM, YM, m)
        if F != F:
            return None
        if abs(F / (m * m)) < 0.0001:
            return m, za
        if F > 0:
            lo = m
        else:
            hi = m
    return hi, _film_residual(R3, FE, XM, YM, hi)[1]


def FILMTH(ctx, RHOG, RHOL, OFE, XM, YM, res):
    R3 = cbrt_pow(RHOL / RHOG)
    FE = 1.0 - OFE
    if XM < 0.0001 or XM > 0.75:
        hit("FILMTH.start_clamped")
    H = min(max(XM, 0.0001), 0.75)
    Hu, Hd = 1e20, -1e20
    bisect = False
    ZA = None
    count = 0
    while True:
        count += 1
        if count > 100:
            root = _film_root(R3, FE, XM, YM)
            if root is not None:
                hit("FILMTH.bracketed")
                H, za = root
                break
            hit("FILMTH.fail")
            res["HLF"] = H
            res["DELTA"] = (1.0 - sqrt(1.0 - H)) / 2.0
            res["ZA"] = ZA
            ctx.store(-31)
            if ctx.printing():
                ctx.blank()
                ctx.emit("***FILMTH ERROR: ITERATION LIMIT " + i3(100) + " EXCEEDED")
            return
        DELTA = (1.0 - sqrt(1.0 - H)) / 2.0
        za = 1.0 + 300.0 * DELTA if FE >= 0.9 else 1.0 + 24.0 * R3 * DELTA
        q = pw(1.0 - H, 2.5)
        F = YM * H ** 3 + XM * XM - za * H * H / q
        DF = 3.0 * YM * H * H - 2.0 * za * H / q - 2.5 * za * H * H / pw(1.0 - H, 3.5)
        if abs(F / (H * H)) < 0.0001:
            hit("FILMTH.converged")
            break
        if H < 1e-6 and DF < 0:
            break
        ZA = za
        if bisect:
            hit("FILMTH.bisect")
            if F > 0:
                Hu = H
            else:
                Hd = H
            H = (Hu + Hd) / 2.0
            continue
        hit("FILMTH.newton")
        if F > 0:
            Hu = min(Hu, H)
        else:
            Hd = max(Hd, H)
        if Hu <= 1 and Hd > 0:
            bisect = True
            continue
        H = _unit_step(H, H - div(F, DF))
    if H < 1e-6:
        hit("FILMTH.vanishing")
        res["HLF"] = XM
        res["DELTA"] = XM / 4.0
        res["ZA"] = 1.0 + 75.0 * XM
        res["YMLIM"] = 1e20
    else:
        res["HLF"] = H
        res["DELTA"] = (1.0 - sqrt(1.0 - H)) / 2.0
        res["ZA"] = za
        res["YMLIM"] = div(XM * XM * (2.0 - 1.5 * H), H ** 3 * (1.0 - 1.5 * H))


def ANNFB(ctx, D, RHOG, RHOL, VSG, VSL, VISG, VISL, SIGMA, GRAV, SINT, EPS, EPSMIN, res):
    if (VSG < 0 or VSL < 0 or RHOG <= 0 or RHOL <= 0 or D <= 0 or SIGMA <= 0
            or VISG <= 0 or VISL <= 0 or GRAV <= 0 or abs(SINT) > 1 or EPS <= 0
            or EPSMIN <= 0):
        hit("ANNFB.bad_input")
        ctx.store(-30)
        if ctx.printing():
            ctx.emit("***ANNFB ERROR: INPUT DATA UNACCEPTABLE")
            ctx.emit("ANNFB: IERR = " + i3(ctx.ierr))
        return
    phi = 10000.0 * VSG * VISG / SIGMA * sqrt(RHOG / RHOL)
    OFE = exp(-0.125 * (phi - 1.5))
    FE = 1.0 - OFE
    VSC = VSG + FE * VSL
    lamC = div(FE * VSL, VSC)
    RHOC = RHOL * lamC + RHOG * (1.0 - lamC)
    muC = VISL * lamC + VISG * (1.0 - lamC)
    RESL = RHOL * VSL * D / VISL
    ReF = RESL * OFE
    ReC = div(RHOC * VSC * D, muC)
    FF = SPFRIC(EPSMIN, EPS, ReF)
    FSL = SPFRIC(EPSMIN, EPS, RESL)
    PGSL = 2.0 * FSL * RHOL * VSL * VSL / D
    fC = SPFRIC(EPSMIN, EPS, ReC)
    PGSC = 2.0 * fC * RHOC * VSC * VSC / D
    if VSL == 0:
        hit("ANNFB.XM_dry")
        XM = 0.0
    elif ReF > 0.001:
        hit("ANNFB.XM_turb")
        XM = OFE * sqrt(div(FF * PGSL, FSL * PGSC))
    else:
        hit("ANNFB.XM_lam")
        XM = 4.0 * sqrt(div(OFE * PGSL, RESL * FSL * PGSC))
    YM = div(GRAV * SINT * (RHOL - RHOC), PGSC)
    res.update(OFE=OFE, XM=XM, YM=YM, RHOC=RHOC, FF=FF, FSL=FSL, PGSC=PGSC, PGSL=PGSL,
               RESL=RESL)
    FILMTH(ctx, RHOG, RHOL, OFE, XM, YM, res)
    if ctx.neg():
        if ctx.printing():
            ctx.emit("ANNFB: IERR = " + i3(ctx.ierr))
        return
    res["HLT"] = lamC * (1.0 - 2.0 * res["DELTA"]) ** 2 + res["HLF"]


def SOLVH(GRAV, D, VTB, VLLS, HGLS, res):
    if VLLS >= VTB:
        hit("SOLVH.none")
        return
    VC1 = (1.0 - HGLS) * (VTB - VLLS)
    VC2 = 9.916 * sqrt(GRAV * D)
    res["HGTB"] = 0.5
    for _ in range(30):
        H = res["HGTB"]
        s = sqrt(1.0 - sqrt(H))
        VLTB2 = -VC2 * s
        VLTB1 = VTB - div(VC1, 1.0 - H)
        FH = VC1 - (1.0 - H) * (VTB + VC2 * s)
        DVF = div(VLTB1 - VLTB2, VC2)
        if abs(DVF) < 1e-5:
            hit("SOLVH.converged")
            res["VLTB"] = (VLTB1 + VLTB2) / 2.0
            return
        DFH = VTB + VC2 * s + (1.0 - H) * 0.25 * div(VC2, s * sqrt(H))
        Hn = H - div(FH, DFH)
        if Hn <= 0:
            H = H / 2.0
        elif Hn >= 1:
            H = (H + 1.0) / 2.0
        else:
            H = Hn
        res["HGTB"] = H
    hit("SOLVH.limit")


def pipes10(IPRINT, IERR, D, GM, RHOG, RHOL, VISG, VISL, VM, VSG, VSL, SINT, GRAV, SIGMA,
            EPS, EPSMIN, outs):
    ctx = Ctx(IPRINT, IERR)
    out = dict(outs)

    def finish():
        if ctx.printing() and ctx.neg():
            ctx.emit("PIPES10: IERR = " + i3(ctx.ierr))
        return _result(ctx, out)

    dr = (RHOL - RHOG) / RHOL
    grp = pw(GRAV * SIGMA * dr / RHOL, 0.25)
    Vinf = 1.41 * grp
    VSGB = 0.37 * VSL + 0.48 * grp
    A = (2.0 * sqrt(0.4 * SIGMA / (GRAV * (RHOL - RHOG))) * pw(RHOL / SIGMA, 0.6)
         * pw(div(0.092, D * pw(RHOL * D / VISL, 0.2)), 0.4))
    VSLDB = TRANB(ctx, A, VSG)
    if ctx.neg():
        return finish()
    VSGC = 12.19 * (1.2 * VSL + 0.345 * sqrt(GRAV * D * dr))
    res = {}
    if VSGB > VSG and VSLDB > VSL:
        REG = 1
    elif VSL >= max(VSLDB, VSG / 1.08):
        REG = 2
    elif VSG >= VSGB and VSGC > VSG and max(VSLDB, VSG / 1.08) > VSL:
        REG = 3
    else:
        out["REG"] = 0
        if VSG < VSGC:
            hit("pipes10.none")
            ctx.store(-28)
            if ctx.printing():
                ctx.blank()
                ctx.emit("***PIPES10 ERROR: NO FLOW REGIME FOUND")
            return finish()
        ANNFB(ctx, D, RHOG, RHOL, VSG, VSL, VISG, VISL, SIGMA, GRAV, SINT, EPS, EPSMIN, res)
        if ctx.neg():
            return finish()
        c1 = res["HLT"] > 0.12
        c2 = res["YM"] >= res["YMLIM"]
        c3 = VSG < 3.1 * pw(GRAV * SIGMA * (RHOL - RHOG) / (RHOG * RHOG), 0.25)
        if c1 or c2 or c3:
            REG = 4
            if c1:
                hit("pipes10.churn_HLT")
            if c2:
                hit("pipes10.churn_YM")
            if c3:
                hit("pipes10.churn_VSG")
        else:
            REG = 5
    out["REG"] = REG
    hit("pipes10." + ("bubble", "dispersed", "slug", "churn", "annular")[REG - 1])
    if REG in (1, 2):
        if REG == 1:
            V = div(VSG, 1.08 * VM + Vinf)
        else:
            V = 1.0 - div(VSL, VM)
        HL = 1.0 - V
        rhom = RHOL * HL + RHOG * V
        mum = VISL * HL + VISG * V
        f = SPFRIC(EPSMIN, EPS, div(VM * rhom * D, mum))
        out["VFRAC"] = V
        out["PGF"] = -2.0 * f * rhom * VM * VM / D
        out["PGH"] = -(GRAV * SINT) * rhom
    elif REG in (3, 4):
        C0, CLS = (1.2, 1.208) if REG == 3 else (1.15, 1.126)
        VTB = C0 * VM + 0.345 * sqrt(GRAV * D * dr)
        HGLS = div(VSG, CLS * VM + Vinf)
        VLLS = div(VM - HGLS * (1.08 * VM + Vinf), 1.0 - HGLS)
        sv = {"HGTB": 0.5}
        SOLVH(GRAV, D, VTB, VLLS, HGLS, sv)
        HGTB = sv["HGTB"]
        beta = div(VSL - (1.0 - HGTB) * VTB + (VTB - VLLS) * (1.0 - HGLS),
                   VTB * (HGTB - HGLS))
        rhoLS = RHOG * HGLS + RHOL * (1.0 - HGLS)
        muLS = VISG * HGLS + VISL * (1.0 - HGLS)
        f = SPFRIC(EPSMIN, EPS, div(VM * rhoLS * D, muLS))
        out["VFRAC"] = div(RHOL - beta * rhoLS, RHOL - RHOG)
        out["PGF"] = -2.0 * beta * f * rhoLS * VM * VM / D
        out["PGH"] = -GRAV * SINT * beta * rhoLS
    else:
        HLF, OFE, RHOC = res["HLF"], res["OFE"], res["RHOC"]
        if ctx.printing() and HLF > 0.1:
            hit("pipes10.hlf_warning")
            ctx.emit("***PIPES10 WARNING: HLF = " + e12(HLF) + " OFE = " + e12(OFE)
                     + " FF = " + e12(res["FF"]) + " FSL = " + e12(res["FSL"])
                     + " PGSL = " + e12(res["PGSL"]))
        out["PGH"] = -(GRAV * SINT) * (HLF * RHOL + (1.0 - HLF) * RHOC)
        V = div(RHOL - RHOC, RHOL - RHOG)
        out["VFRAC"] = V
        if OFE <= 1e-6 or OFE * res["RESL"] <= 0.001:
            hit("pipes10.no_film")
            muC = V * VISG + (1.0 - V) * VISL
            f = SPFRIC(EPSMIN, EPS, div(RHOC * VM * D, muC))
            out["PGF"] = -2.0 * f * RHOC * VM * VM / D
        else:
            hit("pipes10.film")
            out["PGF"] = div(-OFE * OFE * res["FF"] * res["PGSL"], HLF * HLF * res["FSL"])
    return finish()


# ------------------------------------------------ finite guards of the exports
#
# Every export refuses a non-finite double input it reads (-40, nothing
# stored) and reports a non-finite stored output of a call that has not failed
# as -41 (the value stays stored). With printing on, one line names the first
# such argument by position and name; pipes10 closes with its status line.

_SEPARATED = ["D", "GM", "XG", "XL", "GL", "GG", "RHOG", "RHOL", "RHOREF", "VISL", "VISG",
              "EPS", "EPSMIN", "VSL", "VSG", "SINT", "GRAV"]
_DUNS_ROS = ["D", "GM", "XG", "XL", "RHOG", "RHOL", "RHONS", "GG", "GL", "VISG", "VISL", "VM",
             "VSG", "VSL", "SINT", "GRAV", "P", "SIGMA", "EPS", "EPSMIN"]
_DR_OUT = [(4, "GM"), (24, "VFRAC"), (26, "ACCF"), (27, "PGF"), (28, "PGH")]
_GUARDS = {
    "pipes1": (list(zip(range(3, 20), _SEPARATED)), [(21, "VFRAC"), (22, "PGF"), (23, "PGH")]),
    "pipes2": (list(zip(range(3, 20), _SEPARATED)), [(21, "VFRAC"), (22, "PGF"), (23, "PGH")]),
    "pipes4": (list(zip(range(4, 16), ["GM", "XG", "XL", "D", "RHOG", "RHOL", "EPS", "EPSMIN",
                                       "VISG", "VISL", "SINT", "GRAV"])),
               [(17, "RHOM"), (18, "VFRAC"), (19, "PGF"), (20, "PGH")]),
    "pipes6": (list(zip(range(3, 23), _DUNS_ROS)), _DR_OUT),
    "pipes7": ([(3, "D"), (4, "GM"), (5, "XG"), (6, "XL")]
               + list(zip(range(8, 20), ["RHOG", "RHOL", "RHONS", "VISG", "VISL", "VM", "SINT",
                                         "GRAV", "P", "SIGMA", "EPS", "EPSMIN"])),
               [(21, "VFRAC"), (22, "PGF"), (23, "PGH")]),
    "pipes8": (list(zip(range(3, 23), _DUNS_ROS)), _DR_OUT),
    "pipes9": (list(zip(range(3, 23), _DUNS_ROS)), _DR_OUT),
    "pipes10": ([(3, "D")] + list(zip(range(5, 17), ["RHOG", "RHOL", "VISG", "VISL", "VM", "VSG",
                                                     "VSL", "SINT", "GRAV", "SIGMA", "EPS",
                                                     "EPSMIN"])),
                [(18, "VFRAC"), (19, "PGF"), (20, "PGH")]),
}
_branches("guard.input", "guard.result")


def _guarded(name, model):
    inputs, outputs = _GUARDS[name]
    routine = name.upper()

    def export(**kw):
        for pos, an in inputs:
            if not math.isfinite(float(kw[an])):
                hit("guard.input")
                ctx = Ctx(kw["IPRINT"], kw["IERR"])
                ctx.store(-40)
                if ctx.printing():
                    ctx.emit("***%s ERROR: INPUT NOT FINITE, ARGUMENT %d %s" % (routine, pos, an))
                    if name == "pipes10":
                        ctx.emit("PIPES10: IERR = " + i3(ctx.ierr))
                extra = {"GM": kw["GM"]} if "GM" in kw else {}
                return _result(ctx, kw["outs"], **extra)
        r = model(**kw)
        if r["IERR"] >= 0:
            # The callers' sentinels are finite: a non-finite value was stored.
            for pos, an in outputs:
                if an in r and not math.isfinite(float(r[an])):
                    hit("guard.result")
                    r["IERR"] = -41
                    if (int(kw["IPRINT"]) & 1) == 1:
                        r["lines"].append("***%s ERROR: RESULT NOT FINITE, ARGUMENT %d %s"
                                          % (routine, pos, an))
                        if name == "pipes10":
                            r["lines"].append("PIPES10: IERR = " + i3(-41))
                    break
        return r
    return export


for _name in _GUARDS:
    globals()[_name] = _guarded(_name, globals()[_name])
