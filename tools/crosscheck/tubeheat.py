#!/usr/bin/env python3
"""Independent reference model of the in-tube heat-transfer coefficients
(h1tube, hbtube, hctube with VAPSID and VFILM), standard library only.

Records are plain Python lists indexed from 0; the helper P(a, n) reads
position n counted from 1, as the records number their positions.

Modes:
  tubeheat.py emit N SEED     print N random cases per export, one per line:
                              name, the seven input records, then the three
                              records expected on return (TMP, RES, STA)
  tubeheat.py coverage N SEED print how often each branch was taken
  tubeheat.py check-coverage N SEED...
                              exit 1 if the cases of these seeds miss a branch
  tubeheat.py lib PATH N SEED call the shared library through ctypes and
                              compare (prints mismatches, exit 1 if any)

A first argument --unmended evaluates the plain formulas without the
library's numerical safeguards (to see the faulty cases they avoid).

Record lengths used for every case: OPT 6, GEO 7, FLO 11, PRP 45, TMP 5,
RES 10, STA 10. Positions an export neither reads nor writes hold sentinels,
so a case also checks that they come back untouched.
"""
import math
import random
import sys

LEN = dict(OPT=6, GEO=7, FLO=11, PRP=45, TMP=5, RES=10, STA=10)
SENT_D = -777.25
SENT_I = 99

INF = float("inf")
NAN = float("nan")

# Branch tags hit, for the coverage mode.
HITS = {}


def hit(tag):
    HITS[tag] = HITS.get(tag, 0) + 1


# ---- IEEE-like elementary functions (Python raises where C returns inf/nan)

def fdiv(a, b):
    if b == 0.0:
        if a == 0.0 or math.isnan(a):
            return NAN
        return math.copysign(INF, a) * math.copysign(1.0, b)
    return a / b


def fpow(a, b):
    if math.isnan(a) or math.isnan(b):
        return NAN
    try:
        return math.pow(a, b)
    except ValueError:
        if a == 0.0:
            return INF
        return NAN
    except OverflowError:
        return INF


def fexp(x):
    try:
        return math.exp(x)
    except OverflowError:
        return INF


def flog(x):
    if math.isnan(x) or x < 0.0:
        return NAN
    if x == 0.0:
        return -INF
    return math.log(x)


def flog10(x):
    if math.isnan(x) or x < 0.0:
        return NAN
    if x == 0.0:
        return -INF
    return math.log10(x)


def fmin(a, b):
    return b if b < a else a


def fmax(a, b):
    return b if b > a else a


def sign(v):
    return (v > 0) - (v < 0)


def P(a, n):
    return a[n - 1]


def S_(a, n, v):
    a[n - 1] = v


# ---------------------------------------------------------------- h1tube

def _h1tube(OPT, GEO, FLO, PRP, TMP, RES, STA):
    IORNT, IBC, IFLD, IMTH = P(OPT, 1), P(OPT, 2), P(OPT, 3), P(OPT, 4)
    NTUBE, D, ATUBE, AIN, AOUT = (P(GEO, i) for i in range(1, 6))
    XSTART, TLEN = P(GEO, 6), P(GEO, 7)
    W, TOUT, HOUT = P(FLO, 1), P(FLO, 2), P(FLO, 3)
    TB = P(PRP, 22)
    NR = AIN / AOUT

    # set-up 1
    h0 = P(RES, 1) / NR
    for i in range(1, 11):
        S_(RES, i, 1e-20)
        S_(STA, i, 0)
    if IMTH == 0:
        IMTH = 2
    # 2
    off = 0 if abs(IFLD) == 1 else 10
    rho, cp, mu, k = P(PRP, off + 1), P(PRP, off + 2), P(PRP, off + 3), P(PRP, off + 4)
    beta = P(PRP, off + 7)
    Pr = cp * mu / k
    # 3
    q = abs(P(TMP, 1)) / NR
    if IFLD < 0:
        q = -q
    Tw = P(TMP, 2)
    muw = P(TMP, 3)
    # 4
    track = abs(Tw - TB) > 0.1 and abs(IFLD) == 1 and IBC != 2
    if track:
        Tw0 = Tw
        lam = flog(muw / mu)
    # 5
    nat = IMTH == 1 and beta >= 1e-10
    s = sign(IFLD) * sign(IORNT)
    # 6
    Grp = 9.81 * fpow(D, 3) * fpow(rho, 2) * beta / fpow(mu, 2) if nat else 0.0
    # 7
    G = W / (NTUBE * ATUBE)
    Re = G * D / mu
    # 8
    wt = fmax(0.1, fdiv(1.0, 1.0 + fpow(fdiv(2200.0, Re), 5)))
    # 9
    L = fmax(abs(TLEN), 0.001)
    Gz = 0.7853975 * D * Pr * Re / L

    # 10
    def NGZ(g):
        return fpow(365.0 + 13.03 * fpow(g, 1.33333), 0.25)

    Nl = NGZ(Gz)
    Gzu = Gz
    # 11
    if XSTART > 0.001:
        hit("h1.xstart")
        L2 = fmin(XSTART, 0.9 * L)
        Gz2 = fmax(TLEN, 0.001) * Gz / L2
        Nl = (Nl * L - NGZ(Gz2) * L2) / (L - L2)
        Gzu = Gz2
    # 12
    Nt0 = 0.02246 * fpow(Re, 0.795) * fpow(Pr, 0.495 - 0.0225 * flog(Pr))
    # 13
    E = fexp((fmin(Re, 10000.0) - 2200.0) / 730.0)
    # 14
    B = -0.6001969206836895 * Gzu

    Sprev = None
    S = 0.0
    X = 0.0
    h = 0.0
    for n in range(1, 11):
        if n >= 2 and track:
            muw = fexp(flog(mu) + fmin(2.0, (Tw - TB) / (Tw0 - TB)) * lam)
        if IFLD == 1:
            phi = fpow(mu / muw, 0.11)
        elif IFLD == -1:
            phi = fpow(mu / muw, 0.25)
        elif IFLD == 2:
            phi = fpow(TB / Tw, 0.47)
        else:
            phi = 1.0
        Nt = phi * Nt0
        if IMTH == 3:
            hit("h1.imth3")
            h = k * fmax(4.23, Nt) / D
            S = 0.0
            X = Nt
            break
        if n == 1 and h0 < 0.001:
            hit("h1.h0.computed")
            h0 = fmax(Nl, Nt) * k / D
        if IBC == 2 or IMTH != 1:
            q = h0 * (Tw - TB)
        elif IBC == 1:
            Tw = TB + q / h0
        elif IBC == 3:
            q = fdiv(TOUT - TB, 1.0 / h0 + fdiv(NR, HOUT))
            Tw = TB + q / h0
        if not nat:
            S = Nl
        elif IORNT == 0:
            hit("h1.nat.horizontal")
            S = fpow(fpow(0.354 * fpow(Grp * abs(Tw - TB) * Pr, 0.25), 3) + fpow(Nl, 3), 0.33333)
        else:
            Z = Grp * abs(Tw - TB) * D * Pr / L * mu / muw
            if s == 1:
                hit("h1.nat.aiding")
                V = 0.0722 * fpow(Z, 0.84)
            elif s == -1:
                V = fmax(-0.0722 * fpow(Z, 0.75), B)
                hit("h1.nat.opposing.bound" if V == B else "h1.nat.opposing")
            else:
                hit("h1.nat.neither")
                V = 0.0
            Sc = Nl if Sprev is None else Sprev
            Snew = Sc
            for _ in range(10):
                x = fdiv(Sc * 3.14159, Gzu)
                arg = fdiv(5.36 * V, 1.0 + x * (0.5 + x * (0.11 + 0.008 * x))) + fpow(Nl, 3)
                if MEND and arg < 0.0:
                    hit("h1.nat.cuberoot.held")
                    arg = 0.0
                Snew = fpow(arg, 0.33333)
                r = fdiv(Snew, Sc)
                if 0.99 <= r <= 1.01:
                    break
                Sc = Snew
            S = Snew
            Sprev = S
        Gq = abs(q) * D * Grp / k if nat else 0.0
        if IORNT == 0:
            hit("h1.comb.horizontal")
            X = fpow(fdiv(1.0, fpow(Nt, 2)) + fdiv(1.0, fpow(S * E, 2)), -0.5)
            Nu = fmax(S, X)
        elif s == 1:
            hit("h1.comb.aiding")
            y = 1e6 * Gq / (fpow(fmax(Re, 0.01), 3.425) * fpow(Pr, 0.8))
            z = 0.2
            if y > 1.0:
                hit("h1.comb.aiding.y>1")
                z = 2.0 * (0.2 + flog10(y)) / (2.0 + flog10(y))
            imp = fmax(0.6, fmax(1.0 / (1.0 + 0.05 * y * y), z))
            X = Nt * wt * imp
            Nu = fmax(S, X)
        else:
            hit("h1.comb.vertical")
            X = Nt * wt
            Nu = fpow(fpow(S, 3) + fpow(X, 3), 0.33333)
        h = Nu * k / D
        if IBC == 0 or fdiv(abs(h0 - h), h) < 0.01 or (IBC == 2 and not nat):
            hit("h1.stop.pass%d" % min(n, 3))
            break
        if n == 10:
            hit("h1.inconv")
            S_(STA, 1, 1)
            break
        h0 = h

    S_(RES, 1, NR * h)
    S_(RES, 2, S)
    S_(RES, 3, X)
    S_(TMP, 1, NR * q)
    S_(TMP, 2, Tw)
    S_(TMP, 3, muw)


# ---------------------------------------------------------------- hbtube

def hbtube(OPT, GEO, FLO, PRP, TMP, RES, STA):
    IORNT, IBC, IMTH = P(OPT, 1), P(OPT, 2), P(OPT, 4)
    NTUBE, D, ATUBE, AIN, AOUT = (P(GEO, i) for i in range(1, 6))
    W, TOUT, HOUT, HLO, HVAP = P(FLO, 1), P(FLO, 2), P(FLO, 3), P(FLO, 4), P(FLO, 6)
    rL, cpL, muL, kL, sig, TVP, HFG = (P(PRP, i) for i in (1, 2, 3, 4, 5, 6, 8))
    rV, cpV, muV, kV = (P(PRP, i) for i in (11, 12, 13, 14))
    TBUB, TDEW, PSAT, TB, XQ, ZFAC = (P(PRP, i) for i in (18, 19, 21, 22, 24, 25))
    horizontal = IORNT == 0

    # set-up 1
    t = IMTH
    if IMTH == 0:
        t = 10 if IORNT == 0 else 31
    G = W / (NTUBE * ATUBE)
    NR = AIN / AOUT
    h0 = P(RES, 1) / NR
    if h0 < 0.01:
        h0 = 1000.0
    for i in range(1, 11):
        S_(RES, i, 1e-20)
        S_(STA, i, 0)
    # 2
    hV = fmax(HVAP, 3.66 * kV / D)
    q = P(TMP, 1) / NR
    Tw = P(TMP, 2)
    x = fmin(fmax(XQ, 1e-4), 0.9999)
    # 3
    if x > 0.99:
        hit("hb.dry")
        S_(RES, 1, NR * hV)
        for i in (2, 3, 4, 5):
            S_(RES, i, 0.0)
        return
    # 4
    dTbr = TDEW - TBUB
    mix = dTbr > 0.1
    Ts = fmax(TBUB, TB)
    # 5
    ReLo = G * (1.0 - x) * D / muL
    PrL = cpL * muL / kL
    # 6
    if IBC == 1:
        if Tw < 0.1:
            hit("hb.start.tw")
            Tw = q / h0 + TB
    elif IBC == 2:
        if q < 1.0:
            hit("hb.start.q")
            q = (Tw - TB) * h0
    else:
        if MEND and HOUT == 0.0:
            hit("hb.start.hout0")
            q = 0.0
            Tw = TB
        else:
            q = fdiv(TOUT - TB, fdiv(1.0, HOUT) + 1.0 / h0)
            Tw = TOUT - fdiv(q, HOUT)
    # 7
    hLo = HLO
    if HLO < 1e-6:
        hit("hb.hlo.computed")
        hLo = 0.023 * kL * fpow(ReLo, 0.8) * fpow(PrL, 0.4) / D
    # 8
    Xi = fpow(x / (1.0 - x), 0.9) * fpow(rL / rV, 0.5) * fpow(muV / muL, 0.1)
    # 9
    if not mix:
        fm, c = 1.0, 0.0
    elif t == 21:
        hit("hb.mix.t21")
        c = 0.0
        fm = fmax(0.1, fexp(-0.027 * dTbr))
    else:
        c = 0.35 * fpow(cpV * ZFAC, 0.16) * fpow(dTbr, 0.21)
        fm = 1.0 / (1.0 + c)

    IMIX = 0
    first = True
    st = {}

    def evaluate():
        nonlocal IMIX
        p2 = p3 = 0.0
        if t < 20:
            if first:
                st["Fr"] = G * G / (9.81 * D * rL * rL)
                st["Co"] = fpow((1.0 - x) / x, 0.8) * fpow(rV / rL, 0.5)
            Fr, Co = st["Fr"], st["Co"]
            qb = fmax(q, 0.0) if MEND else q
            Bo = qb / (G * HFG)
            if t == 10:
                if horizontal and Fr < 0.04:
                    hit("hb.shah.strat")
                    N = 0.38 * fpow(Fr, -0.3) * Co
                else:
                    N = Co
                psicb = 1.8 / fpow(N, 0.8)
                if N > 1.0:
                    if Bo > 3e-5:
                        hit("hb.shah.N>1.230")
                        psinb = 230.0 * fpow(Bo, 0.5)
                    else:
                        hit("hb.shah.N>1.46")
                        psinb = 1.0 + 46.0 * fpow(Bo, 0.5)
                    psi = fmax(psinb, psicb)
                else:
                    if Bo <= 0.001:
                        Fs = 15.43
                    elif Bo >= 0.0011:
                        hit("hb.shah.Fs14.7")
                        Fs = 14.7
                    else:
                        hit("hb.shah.Fs.between")
                        Fs = 22.73 - 7300.0 * Bo
                    if N > 0.1:
                        hit("hb.shah.bs.N>0.1")
                        psibs = Fs * fpow(Bo, 0.5) * fexp(2.74 * fpow(N, -0.1))
                    else:
                        hit("hb.shah.bs.N<=0.1")
                        psibs = Fs * fpow(Bo, 0.5) * fexp(2.47 * fpow(N, -0.15))
                    psi = fmax(psibs, psicb)
            else:
                hit("hb.chart")
                if Co <= 0.1:
                    a = 0.42
                elif Co < 2.15:
                    a = 0.45 + 0.06 * flog10(Co)
                else:
                    a = 0.5
                N = Co
                if horizontal and Co <= 1.25 and Fr <= 0.04:
                    hit("hb.chart.strat")
                    if Fr < 0.002:
                        m1 = 0.412 * fpow(1000.0 * Fr, 0.2)
                    else:
                        m1 = 0.398 * fpow(1000.0 * Fr, 0.25)
                    n1 = 1.8 * fpow(Co, -0.8) * m1
                    n2 = 1.7 * fpow(Co, -0.14)
                    b = fpow(fpow(n1, 8) + fpow(n2, 8), 0.125)
                    N = fpow(5.83 / (fpow(b, 3) - 1.0), 0.417)
                psi = fmax(230.0 * fpow(Bo, 0.5),
                           fmax(fpow(200.0 * Bo, a) * fpow(11.02 * fpow(N, -1.12) + 56.7, 0.65),
                                fpow(5.83 * fpow(N, -2.4) + 1.0, 0.33333)))
            h = psi * hLo
            if mix:
                hit("hb.shah.mix")
                if first:
                    if Xi <= 5.0:
                        F2 = 2.43 * fpow(Xi, 0.73) + 0.35 + 0.199 * fexp(10.0 * (0.1 - Xi))
                    else:
                        F2 = 2.43 * fpow(Xi, 0.73) + 0.35
                    S2 = 1.0 / (1.0 + 2.53e-6 * fpow(fpow(F2, 1.25) * ReLo, 1.17))
                    st["S2"] = S2
                    st["ang"] = 1.5708 * S2
                S2, ang = st["S2"], st["ang"]
                b = Bo * G / 226.0
                r = fpow(rV / rL, 0.052)
                s = (math.sin(ang) * (1.0 - (-1.8166 - 58.0 * b) * (1.0 - S2)
                                      + S2 * S2 * (80.0 * b - 0.0566))
                     + math.cos(ang) * S2 * (91.0 * b - 3.6503)) / \
                    (1.0 - 3.99 * r * S2 * (1.0 - S2))
                f = 1.0 - fmin(1.0, s) * c / (1.0 + c)
                factor = fmax(0.4, fmin(1.0, f))
                if s > 1.0:
                    hit("hb.imix4")
                    IMIX = 4
                if f > 1.0:
                    hit("hb.imix5")
                    IMIX = 5
                if fmin(1.0, f) < 0.4:
                    hit("hb.imix6")
                    IMIX = 6
                h = h * factor
            h = fmax(h, hLo)
        elif t < 30:
            hit("hb.chen")
            F = 1.0 if Xi <= 0.1 else 2.35 * fpow(Xi + 0.213, 0.736)
            dTs = Tw - Ts
            if dTs > 1e-6:
                hit("hb.chen.nb")
                dp = PSAT * (fexp(dTs / TVP) - 1.0)
                hnb = (0.00122 * kL * dTs * fpow(PrL, 0.21)
                       * fpow(cpL * rL * dTs / (HFG * rV), 0.24)
                       * fpow(dp * rL * fpow(dp / (muL * sig), 2), 0.25) / (Tw - TB))
            else:
                hnb = 0.0
            hc = F * hLo
            Sf = 1.0 / (1.0 + 2.53e-6 * fpow(fpow(F, 1.25) * ReLo, 1.17))
            h = fm * Sf * hnb + hc
            p2, p3 = hnb, hc
        else:
            hit("hb.asym")
            if first:
                db = 0.511 * fpow(2.0 * sig / (9.81 * (rL - rV)), 0.5)
                aL = kL / (cpL * rL)
                href = (0.23 * fpow(20000.0 * db / (TB * kL), 0.674) * fpow(rV / rL, 0.25)
                        * fpow(HFG * db * db / (aL * aL), 0.371)
                        * fpow(rL * aL * aL / (sig * db), 0.365)
                        / fpow(1.0 - rV / rL, 1.73) * kL / db * fm)
                st["href"] = href
                st["dT0"] = abs(20000.0 / href)
            href, dT0 = st["href"], st["dT0"]
            dTs = Tw - Ts
            if dTs > 1e-6:
                hit("hb.asym.nb")
                hnb = dTs * href * fpow(abs(dTs) / dT0, 1.9411764705882355) / (Tw - TB)
            else:
                hnb = 0.0
            hnb = hnb * fpow(D / 0.01, -0.4)
            if first:
                if t == 30:
                    hit("hb.asym.t30")
                    hLO = hLo / fpow(1.0 - x, 0.8)
                    A = fpow(fpow(1.0 - x, 1.5) + 1.9 * fpow(x, 0.6) * fpow(1.0 - x, 0.01)
                             * fpow(rV / rL, -0.35), 1.1)
                    Bb = (fpow(x, 0.01) * (1.0 + 8.0 * fpow(1.0 - x, 0.7) * fpow(rV / rL, -0.67))
                          * hV / fpow(x, 0.8) / hLO)
                    st["u"] = hLO / fpow(1.0 / (A * A) + 1.0 / (Bb * Bb), 0.5)
                else:
                    hit("hb.asym.t31")
                    xc = fmin(x, 0.98)
                    e = fmax(0.001, cpL * fpow(rL / rV, 0.5) * TB / (cpL * TB + HFG) - 1.0)
                    st["u"] = (1.0 + 4.0 * fpow(fpow(xc / (1.0 - xc), 0.9) * e, 0.78)) * hLo
            u = st["u"]
            h = fpow(fpow(hnb, 3) + fpow(u, 3), 0.3333333)
            p2, p3 = hnb, u
        if mix:
            z = x * cpV * ZFAC
            h = 1.0 / (1.0 / h + z / hV)
            if MEND and z == 0.0:
                hit("hb.hm.z0")
                hm = 0.0
            else:
                hm = fdiv(hV, z)
        else:
            hm = 0.0
        return h, p2, p3, hm

    n = 0
    while True:
        h, p2, p3, hm = evaluate()
        first = False
        if IBC == 0:
            break
        if IBC == 1:
            Tw_old = Tw
            Tw = 0.5 * (Tw + TB + q / h)
            if t < 20:
                break
            if abs(Tw - Tw_old) < 0.1:
                break
        elif IBC == 2:
            q_old = q
            q = (Tw - TB) * h
            if t >= 20:
                break
            if fdiv(abs(q_old - q), abs(q_old)) < 0.005:
                break
        else:
            Tw_old, q_old = Tw, q
            Tw = 0.5 * Tw + 0.5 * (TOUT * HOUT + TB * h) / (HOUT + h)
            q = (Tw - TB) * h
            if abs(Tw - Tw_old) < 0.1 or fdiv(abs(q_old - q), abs(q_old)) < 0.005:
                break
        if n + 1 > 10:
            hit("hb.inconv")
            S_(STA, 1, 1)
            break
        n += 1

    if IBC == 1 and t >= 20 and (P(STA, 1) != 0 or not math.isfinite(h) or not math.isfinite(Tw)):
        hit("hb.bisect")
        got = _bisect_wall(hbtube, OPT, GEO, FLO, PRP, TMP, RES, STA, TB, q, NR)
        if got is None:
            S_(STA, 1, 3)
        else:
            Tw, r2 = got
            h, p2, p3, hm = r2[0] / NR, r2[1] / NR, r2[2] / NR, r2[4] / NR
            S_(STA, 1, 0)
    S_(RES, 1, NR * h)
    S_(RES, 2, NR * p2)
    S_(RES, 3, NR * p3)
    S_(RES, 4, fm)
    S_(RES, 5, NR * hm)
    S_(TMP, 1, NR * q)
    S_(TMP, 2, Tw)
    S_(STA, 2, IMIX)
    if not all(math.isfinite(P(RES, i)) for i in range(1, 6)) or \
            not all(math.isfinite(P(TMP, i)) for i in (1, 2)):
        S_(STA, 1, 4)


def _bisect_wall(call, opt, geo, flo, prp, tmp, res, sta, TB, q, NR):
    """Given heat flux, relaxation not settled: root of Tw - TB - q/h(Tw)
    between TB and TB + q/h(TB) by bisection to the resolution of Tw, with
    h(Tw) from a single evaluation at a given wall temperature (IBC = 2)."""
    def at(T):
        o = list(opt)
        o[1] = 2
        t2, r2, s2 = list(tmp), list(res), list(sta)
        t2[0], t2[1] = NR * max(q, 1.0), T
        r2[0] = NR * 1000.0
        call(o, geo, flo, prp, t2, r2, s2)
        return r2
    def resid(T):
        return T - TB - q / (at(T)[0] / NR)
    bound = TB + q / (at(TB)[0] / NR)
    lo, hi = min(TB, bound), max(TB, bound)
    rlo, rhi = resid(lo), resid(hi)
    if not (math.isfinite(bound) and rlo <= 0.0 and rhi >= 0.0):
        return None
    for _ in range(200):
        mid = 0.5 * (lo + hi)
        if mid <= lo or mid >= hi:
            break
        r = resid(mid)
        if r != r:
            break
        if r < 0.0:
            lo = mid
        else:
            hi = mid
    Tw = 0.5 * (lo + hi)
    return Tw, at(Tw)


# ---------------------------------------------------------------- hctube

def VFILM(mt, D, PRP):
    rL, cpL, muL, kL, sig = (P(PRP, i) for i in (1, 2, 3, 4, 5))
    if mt < 1e-6:
        hit("vf.noflow")
        return 1e6
    L = fpow(muL / rL, 0.6666) / 2.1403214661718724
    Ref = 4.0 * mt / (3.14159 * D * muL)
    PrL = cpL * muL / kL
    if sig > 1e-6:
        Ka = fpow(muL / (rL * sig), 3) * 9.807 * muL
        u = 4.98 * fpow(Ka, -0.2)
        t = 230800.0 * fpow(Ka, 0.11) * fpow(PrL, -1.625)
    else:
        hit("vf.nosigma")
        u = 2460.0 * fpow(PrL, -0.65)
        t = 7663.0 * fpow(PrL, -1.267)
    v = fmax(40.0, u)
    b = fmax(40.0, 5100.0 * fpow(PrL, -1.05))
    A = fmax(50.0, t)
    w = b if v >= b else v
    if Ref <= 30.0:
        hit("vf.lam")
        Nu = 1.1 * fpow(Ref, -0.3333)
    elif Ref <= w:
        hit("vf.wavy")
        Nu = 0.756 * fpow(Ref, -0.22)
    elif v < b and Ref <= A:
        hit("vf.plateau")
        Nu = 0.756 * fpow(v, -0.22)
    else:
        hit("vf.turb")
        Nu = 0.0038 * fpow(Ref, 0.4) * fpow(PrL, 0.65)
    return Nu * kL / L


def VAPSID(OPT, FLO, PRP, TMP, RES, STA):
    IVAP, IDSH = P(OPT, 5), P(OPT, 6)
    TOUT, HOUT, HVAP = P(FLO, 2), P(FLO, 3), P(FLO, 6)
    cpL, HFG, cpV, c15 = P(PRP, 2), P(PRP, 8), P(PRP, 12), P(PRP, 15)
    TDEW, code, TB, XQ, ZFAC, HFGM = (P(PRP, i) for i in (19, 20, 22, 24, 25, 26))
    YV, DYDT, RMH = P(PRP, 41), P(PRP, 42), P(PRP, 45)
    hc = P(RES, 2)
    q = P(TMP, 1)
    Tw = P(TMP, 2)
    # 1
    if IVAP == 0:
        IVAP = 2
    Tv = TB
    if round_half_away(code) > 30:
        hit("vs.tv.raised")
        Tv = TB + P(PRP, 31) + P(PRP, 32)
    x = fmin(fmax(XQ, 1e-5), 0.99999)
    # 2
    Ti = q / hc + Tw
    J = TOUT * HOUT
    RMIS = 0.0
    IVST = 0
    # 3
    if TDEW - 1e-5 <= (Tv * HVAP + J) / (HVAP + HOUT):
        hit("vs.dry")
        S_(RES, 1, HVAP)
        S_(RES, 5, HVAP)
        Tw_new = (J + TB * HVAP) / (HVAP + HOUT)
        q_new = HOUT * (Tw_new - TOUT)
        TI = Ti
    else:
        # 4.1
        Rc = 1.0 / hc
        vap = ZFAC > 1e-12
        N = cpV * x * ZFAC
        O = N / HVAP if vap else 0.0
        Pc = 1.0 / (Rc + O)

        def ack(T):
            if vap and Tm - T > 1e-5:
                y = flog(fmin(7.85, 1.0 + (Tm - T) * f / N))
                if y > 0.001:
                    return y / (fexp(y) - 1.0)
            return 1.0

        # 4.3
        if IVAP == 2 or IVAP == 3:
            Tm = fmin(TB, TDEW)
            if Tw - TOUT < 1e-5 or Ti - Tw < 1e-5 or Tm - Ti < 1e-5:
                hit("vs.ti.restart")
                Ti = (Pc * Tm + J) / (Pc + HOUT)
                Ti = Ti + (Ti - TOUT) * HOUT / hc
            f = fmax(0.0, (cpV + c15 * x) / HFGM)
            change = 0.0
            U = Ti
            for _ in range(5):
                a = ack(Ti)
                O = N / (a * HVAP) if vap else 0.0
                if TB > Tm + 1e-5 and abs(TB - Ti) > 1e-5:
                    hit("vs.superheat.scale")
                    O = O * (Tm - Ti) / (TB - Ti)
                Pc = 1.0 / (Rc + O)
                U = (TB * Pc + J) / (HOUT + Pc)
                U = U + (U - TOUT) * HOUT / hc
                change = abs(U - Ti)
                if change <= 0.1:
                    break
                Ti = U
            if change > 0.1:
                hit("vs.ivst13")
                IVST = 13
            else:
                IVST = 0
            # 4.4
            if IVAP == 3 and vap:
                hit("vs.mass")
                wc = -Tv * Tv * DYDT / YV
                Ay = 1e-5 * YV
                By = 1.0 - (1.0 - YV) * 1e-5

                def ysat(T):
                    return fmin(By, fmax(Ay, YV * fexp(wc * (1.0 / T - 1.0 / Tv))))

                yb = ysat(Tm)
                Wb = 1.0 - yb
                d = (1.0 - x) * ZFAC * cpL
                div = 1.0 - d
                if d > 0.99999:
                    div = 1.0 - (1.00001 - x)
                ac = 1.0 / (fdiv(1.0, HOUT) + Rc)
                b_out, b_m = TOUT, Tm
                accepted = False
                for j in range(1, 31):
                    yi = ysat(U)
                    if abs(yi - yb) <= 1e-5 or abs(Wb) <= 1e-5:
                        hit("vs.ivst11")
                        IVST = 11
                        accepted = True  # leaves the step
                        break
                    Qv = fdiv(HFG * RMH * HVAP * flog((1.0 - yi) / Wb)
                              + (Tm - U) * HVAP * ack(U), div)
                    Qw = (U - TOUT) * ac
                    RMIS = fdiv(abs(Qv - Qw), 0.5 * (Qv + Qw))
                    if RMIS > 0.01:
                        if Qv - Qw >= 0.0:
                            b_out = U
                        else:
                            b_m = U
                        U = 0.5 * (b_out + b_m)
                        continue
                    if j < 30:
                        hit("vs.mass.accepted")
                        O = fmax(0.0, (TB - TOUT) / (0.5 * (Qv + Qw)) - 1.0 / ac)
                        Pc = 1.0 / (Rc + O)
                        IVST = 0
                        accepted = True
                        break
                if not accepted:
                    hit("vs.ivst12")
                    IVST = 12
        # 4.5
        if vap and O > 1e-5:
            S_(RES, 5, 1.0 / O)
        else:
            S_(RES, 5, 0.0)
        # 4.6
        if Tv > TDEW + 0.1 and IDSH == 1:
            s = fmin(1.0, fdiv((TB - TDEW) * HVAP, (TDEW - TOUT) * HOUT))
            if MEND:
                s = fmax(0.0, s)
            if not MEND or s > 0.0:
                hit("vs.desuperheat")
                Pc = 1.0 / ((1.0 - s) / Pc + s / HVAP)
                S_(RES, 5, fdiv(1.0, 1.0 / Pc - Rc))
            else:
                hit("vs.desuperheat.s0")
        # 4.7
        S_(RES, 1, Pc)
        if IVST == 0:
            RMIS = 0.0
        Tw_new = (J + TB * Pc) / (Pc + HOUT)
        q_new = HOUT * (Tw_new - TOUT)
        TI = q_new / hc + Tw_new
    S_(RES, 7, RMIS)
    S_(TMP, 5, TI)
    # 5
    S_(TMP, 1, q_new)
    S_(TMP, 2, Tw_new)
    if fdiv(abs(q_new - q), abs(q)) > 0.01:
        S_(STA, 1, 2)
    elif abs(Tw_new - Tw) > 0.1:
        S_(STA, 1, 1)
    else:
        S_(STA, 1, 0)
    S_(STA, 2, IVST)


def round_half_away(v):
    return int(math.floor(abs(v) + 0.5)) * (1 if v >= 0 else -1)


def _hctube(OPT, GEO, FLO, PRP, TMP, RES, STA):
    IORNT = P(OPT, 1)
    NTUBE, D, ATUBE, AIN, AOUT = (P(GEO, i) for i in range(1, 6))
    W, TOUT, HOUT, DPFR, SINCL = P(FLO, 1), P(FLO, 2), P(FLO, 3), P(FLO, 10), P(FLO, 11)
    rL, cpL, muL, kL, HFG = P(PRP, 1), P(PRP, 2), P(PRP, 3), P(PRP, 4), P(PRP, 8)
    rV, muV = P(PRP, 11), P(PRP, 13)
    TB, XQ, HFGM = P(PRP, 22), P(PRP, 24), P(PRP, 26)
    NR = AIN / AOUT
    for i in range(1, 11):
        S_(STA, i, 0)
    # 1
    mt = W / NTUBE
    G = mt / ATUBE
    x = fmin(fmax(XQ, 1e-5), 0.99999)
    PrL = cpL * muL / kL
    # 2
    h1 = P(RES, 1) / NR
    h2 = P(RES, 2) / NR
    if h1 < 1e-5 and h2 < 1e-5:
        hit("hc.est.none")
        h1, h2 = 1000.0, 5000.0
    elif h2 < 0.01:
        hit("hc.est.h2")
        h2 = 4000.0 + h1
    elif h1 < 0.01:
        hit("hc.est.h1")
        h1 = 0.5 * h2
    # 3
    if MEND and HOUT == 0.0:
        hit("hc.start.hout0")
        q = 0.0
        Tw = TB
    else:
        q = (TB - TOUT) / (fdiv(NR, HOUT) + 1.0 / h1)
        Tw = TOUT + q * fdiv(NR, HOUT)
    Ti = Tw + q / h2
    S_(TMP, 1, NR * q)
    S_(TMP, 2, Tw)
    # 4
    ReL = G * (1.0 - x) * D / muL
    ReV = G * x * D / muV
    uV = G * x / rV
    tau0 = abs(DPFR * 0.25 * D)
    # 5
    if ReL <= 50.0:
        hit("hc.dplus.1")
        dp = 0.7071 * fpow(ReL, 0.5)
    elif ReL <= 1483.0:
        hit("hc.dplus.2")
        dp = 0.6323 * fpow(ReL, 0.5286)
    else:
        hit("hc.dplus.3")
        dp = 0.0504 * fpow(ReL, 0.875)
    # 6
    if dp <= 5.0:
        F2 = PrL * dp
    elif dp <= 30.0:
        hit("hc.F2.2")
        F2 = 5.0 * (PrL + flog(1.0 + PrL * (0.2 * dp - 1.0)))
    else:
        hit("hc.F2.3")
        F2 = 5.0 * (PrL + flog(1.0 + 5.0 * PrL) + 0.5 * flog(dp / 30.0))
    # 7
    c1 = 1.74e-5 / fpow(ReL * ReV, 0.5)

    for n in range(1, 11):
        # 1
        if MEND and tau0 == 0.0:
            hit("hc.tau0.zero")
            tau = 0.0
        else:
            m = fdiv(q / HFGM * uV, tau0)
            if m > 0.001:
                hit("hc.suction")
                phi = m / (1.0 - fexp(-fmin(20.0, m)))
            else:
                phi = 1.0
            tau = phi * tau0
        # 2
        hsh = fpow(rL * tau, 0.5) * cpL / F2
        # 3
        if IORNT == 0 or IORNT == 2:
            Pg = fmin(1.0, fmin(0.27 * fpow(ReV, 0.1),
                                9.807 * rL * (rL - rV) * fpow(D, 3) / fpow(muL, 2) * c1))
            th = 3.14159 * Pg
            dT = Ti - Tw
            Z = rL * kL * dT * fpow(tau, 2) * D / (9.807 * fpow(muL, 3) * HFG * (rL - rV))
            E = 1.0
            if Z > 416.66:
                hit("hc.strat.E")
                V = flog10(PrL)
                E = fmax(1.0, 1.0 + (0.02 + (0.0524 - 0.0062 * V) * V)
                         * fpow(Z - 416.66, 0.29) * Z / (Z + 6000.0 - 2000.0 * V))
            Wg = fpow(9.807 * rL * (rL - rV) * HFG / (muL * kL * D * fmax(0.01, abs(dT))), 0.25)
            hg = (0.9036 - th * th * (0.0153 + 2.57e-5 * fpow(th, 4))) * kL * Wg * E
            hhor = (1.0 - Pg) * hsh + Pg * hg
        # 4
        if IORNT == 0:
            hit("hc.horizontal")
            h = hhor
            grav = hg
        else:
            hv = VFILM(mt, D, PRP)
            h = fpow(hsh * hsh + hv * hv, 0.5)
            grav = hv
            if IORNT == 2:
                hit("hc.inclined")
                sn = abs(SINCL) if MEND else SINCL
                a = math.asin(sn) / 1.570795
                h = a * h + (1.0 - a) * hhor
            else:
                hit("hc.vertical")
        # 5
        S_(RES, 2, NR * h)
        S_(RES, 3, NR * grav)
        S_(RES, 4, NR * hsh)
        # 6
        VAPSID(OPT, FLO, PRP, TMP, RES, STA)
        q = P(TMP, 1) / NR
        Tw = P(TMP, 2)
        Ti = P(TMP, 5)
        # 7
        if P(STA, 1) == 0:
            hit("hc.settled.pass%d" % min(n, 3))
            break
        if n == 10:
            hit("hc.unsettled")


def _flag_not_finite(res_idx, tmp_idx, tmp, res, sta):
    """A reported value that is not finite: INCONV = 4 (0-based indices)."""
    if not all(math.isfinite(res[i]) for i in res_idx) or \
            not all(math.isfinite(tmp[i]) for i in tmp_idx):
        sta[0] = 4


def h1tube(opt, geo, flo, prp, tmp, res, sta):
    _h1tube(opt, geo, flo, prp, tmp, res, sta)
    _flag_not_finite(range(0, 3), (0, 1, 2), tmp, res, sta)


def hctube(opt, geo, flo, prp, tmp, res, sta):
    _hctube(opt, geo, flo, prp, tmp, res, sta)
    _flag_not_finite(range(0, 5), (0, 1, 4), tmp, res, sta)


# ------------------------------------------------------------ random cases

MEND = True


def lu(rng, a, b):
    return math.exp(rng.uniform(math.log(a), math.log(b)))


def blank():
    return dict(OPT=[SENT_I] * LEN["OPT"], GEO=[SENT_D] * LEN["GEO"], FLO=[SENT_D] * LEN["FLO"],
                PRP=[SENT_D] * LEN["PRP"], TMP=[SENT_D] * LEN["TMP"], RES=[SENT_D] * LEN["RES"],
                STA=[SENT_I] * LEN["STA"])


def geometry(rng, r, long_tubes=False):
    D = rng.uniform(0.005, 0.1)
    S_(r["GEO"], 1, float(rng.choice([1, 1, 4, 37, 200])))
    S_(r["GEO"], 2, D)
    S_(r["GEO"], 3, math.pi / 4 * D * D * rng.uniform(0.9, 1.1))
    S_(r["GEO"], 4, rng.choice([1.0, rng.uniform(0.5, 1.5)]))
    S_(r["GEO"], 5, rng.choice([1.0, rng.uniform(0.5, 1.5)]))
    return D


def case_h1(rng):
    r = blank()
    O = r["OPT"]
    S_(O, 1, rng.choice([-2, -1, 0, 0, 1, 3]))
    S_(O, 2, rng.choice([0, 1, 1, 2, 2, 3, 3, 4]))
    S_(O, 3, rng.choice([-2, -1, -1, 0, 1, 1, 2, 3]))
    S_(O, 4, rng.choice([0, 1, 1, 1, 2, 3, 5]))
    D = geometry(rng, r)
    TLEN = rng.choice([rng.uniform(0.5, 10.0), rng.uniform(0.5, 10.0), -rng.uniform(0.5, 3.0)])
    S_(r["GEO"], 7, TLEN)
    S_(r["GEO"], 6, rng.choice([0.0, 0.0005, rng.uniform(0.0, 1.2 * abs(TLEN))]))
    PRP = r["PRP"]
    # liquid set
    S_(PRP, 1, rng.uniform(600, 1200))
    S_(PRP, 2, rng.uniform(1500, 4500))
    muL = lu(rng, 1e-4, 0.3)
    S_(PRP, 3, muL)
    S_(PRP, 4, rng.uniform(0.08, 0.7))
    S_(PRP, 7, rng.choice([0.0, 1e-11, lu(rng, 5e-5, 2e-3)]))
    # gas set
    S_(PRP, 11, rng.uniform(0.5, 50))
    S_(PRP, 12, rng.uniform(1000, 2500))
    muG = rng.uniform(1e-5, 3e-5)
    S_(PRP, 13, muG)
    S_(PRP, 14, rng.uniform(0.01, 0.1))
    TB = rng.uniform(280, 450)
    S_(PRP, 17, rng.choice([0.0, 1.0 / TB]))
    S_(PRP, 22, TB)
    IFLD = P(O, 3)
    mu = muL if abs(IFLD) == 1 else muG
    Re = rng.choice([0.0, lu(rng, 10, 2500), lu(rng, 1500, 12000), lu(rng, 5000, 2e5)])
    NT, DD, AT = P(r["GEO"], 1), D, P(r["GEO"], 3)
    S_(r["FLO"], 1, Re * mu * NT * AT / DD)
    S_(r["FLO"], 2, TB + rng.uniform(-60, 60))
    S_(r["FLO"], 3, rng.choice([0.0, rng.uniform(50, 5000), rng.uniform(50, 5000)]))
    dT = rng.choice([0.0, 0.05, rng.uniform(-40, 40), rng.uniform(-40, 40)])
    TW = TB + dT
    S_(r["TMP"], 1, rng.uniform(-5e4, 5e4))
    S_(r["TMP"], 2, TW)
    S_(r["TMP"], 3, mu * math.exp(-0.02 * dT))
    S_(r["RES"], 1, rng.choice([0.0, rng.uniform(10, 5000)]))
    if rng.random() < 0.15:
        # Strong mixed convection with a given heat flux: the wall temperature
        # and the coefficient are coupled, and some points do not settle.
        S_(O, 1, rng.choice([-1, 0, 1]))
        S_(O, 2, 1)
        S_(O, 3, rng.choice([-2, -1, 1, 2]))
        S_(O, 4, 1)
        S_(PRP, 7, rng.uniform(1e-4, 3e-3))
        S_(PRP, 17, rng.uniform(1e-3, 4e-3))
        S_(r["TMP"], 1, rng.uniform(1e4, 5e4) * rng.choice([-1, 1]))
    return r


def case_hb(rng):
    r = blank()
    O = r["OPT"]
    S_(O, 1, rng.choice([0, 0, 1, -1, 2]))
    S_(O, 2, rng.choice([0, 1, 1, 2, 2, 3, 3, 5]))
    S_(O, 4, rng.choice([0, 10, 10, 5, 15, 20, 21, 25, 30, 31, 35]))
    D = geometry(rng, r)
    PRP = r["PRP"]
    rL = rng.uniform(500, 1400)
    rV = rng.choice([lu(rng, 1, 100), lu(rng, 1, 20)])
    S_(PRP, 1, rL)
    S_(PRP, 2, rng.uniform(1000, 4200))
    S_(PRP, 3, lu(rng, 1e-4, 1e-3))
    S_(PRP, 4, rng.uniform(0.06, 0.6))
    S_(PRP, 5, rng.uniform(0.002, 0.06))
    S_(PRP, 6, rng.uniform(10, 60))
    S_(PRP, 8, lu(rng, 1e5, 2e6))
    S_(PRP, 11, rV)
    S_(PRP, 12, rng.uniform(800, 2000))
    S_(PRP, 13, rng.uniform(8e-6, 2e-5))
    S_(PRP, 14, rng.uniform(0.01, 0.05))
    TBUB = rng.uniform(250, 400)
    S_(PRP, 18, TBUB)
    S_(PRP, 19, TBUB + rng.choice([0.0, 0.0, 0.1, 0.11, rng.uniform(0, 30)]))
    S_(PRP, 21, lu(rng, 1e5, 4e6))
    TB = TBUB + rng.uniform(-5, 5)
    S_(PRP, 22, TB)
    S_(PRP, 24, rng.choice([rng.uniform(-0.05, 1.0), rng.uniform(0.0, 0.3), 0.995]))
    S_(PRP, 25, rng.choice([0.0, lu(rng, 1e-6, 1e-3), lu(rng, 1e-6, 1.0)]))
    Gm = rng.choice([lu(rng, 50, 1500), lu(rng, 50, 8000)])
    S_(r["FLO"], 1, Gm * P(r["GEO"], 1) * P(r["GEO"], 3))
    S_(r["FLO"], 2, TB + rng.uniform(2, 60))
    S_(r["FLO"], 3, rng.choice([0.0, rng.uniform(500, 20000), rng.uniform(500, 20000)]))
    S_(r["FLO"], 4, rng.choice([0.0, rng.uniform(500, 5000)]))
    S_(r["FLO"], 6, rng.uniform(0, 2000))
    S_(r["TMP"], 1, rng.choice([rng.uniform(-5e3, 1e5), rng.uniform(0, 5e4), 0.5]))
    S_(r["TMP"], 2, rng.choice([0.0, TB + rng.uniform(-5, 30)]))
    S_(r["RES"], 1, rng.choice([0.0, rng.uniform(100, 1e4)]))
    return r


def case_hc(rng):
    r = blank()
    O = r["OPT"]
    S_(O, 1, rng.choice([0, 0, 2, 2, 1, -1, 3]))
    S_(O, 5, rng.choice([0, 1, 2, 3, 3, 3, 4]))
    S_(O, 6, rng.choice([0, 1, 1]))
    D = geometry(rng, r)
    PRP = r["PRP"]
    rL = rng.uniform(500, 1400)
    S_(PRP, 1, rL)
    S_(PRP, 2, rng.uniform(1000, 4200))
    S_(PRP, 3, lu(rng, 1e-4, 2e-3))
    S_(PRP, 4, rng.uniform(0.06, 0.6))
    S_(PRP, 5, rng.choice([0.0, rng.uniform(0.002, 0.06)]))
    HFG = lu(rng, 1e5, 2e6)
    S_(PRP, 8, HFG)
    S_(PRP, 11, lu(rng, 1, 100))
    S_(PRP, 12, rng.uniform(800, 2000))
    S_(PRP, 13, rng.uniform(8e-6, 2e-5))
    S_(PRP, 15, rng.uniform(-500, 2000))
    TDEW = rng.uniform(280, 420)
    S_(PRP, 19, TDEW)
    S_(PRP, 20, rng.choice([0.0, 31.0, 30.4, 30.6]))
    TB = TDEW + rng.choice([0.0, rng.uniform(-10, 5), rng.uniform(-2, 0)])
    S_(PRP, 22, TB)
    S_(PRP, 24, rng.uniform(-0.02, 1.02))
    S_(PRP, 25, rng.choice([0.0, 1e-13, lu(rng, 1e-6, 1e-3), lu(rng, 1e-6, 1e-3), lu(rng, 1e-4, 2e-3)]))
    S_(PRP, 26, HFG * rng.uniform(0.8, 1.2))
    S_(PRP, 31, rng.uniform(0, 5))
    S_(PRP, 32, rng.uniform(0, 5))
    S_(PRP, 41, rng.uniform(0.05, 0.9))
    S_(PRP, 42, rng.uniform(0.001, 0.05))
    S_(PRP, 45, lu(rng, 1e-5, 1e-1))
    mt = rng.choice([5e-7, lu(rng, 1e-4, 0.5), lu(rng, 1e-3, 0.5)])
    S_(r["FLO"], 1, mt * P(r["GEO"], 1))
    S_(r["FLO"], 2, TB - rng.choice([rng.uniform(2, 40), rng.uniform(2, 40), rng.uniform(-3, 2)]))
    S_(r["FLO"], 3, rng.choice([0.0] + [rng.uniform(200, 2e4)] * 9))
    S_(r["FLO"], 6, rng.uniform(50, 2000))
    S_(r["FLO"], 10, rng.choice([0.0, -rng.uniform(0, 2000), rng.uniform(0, 2000)]))
    S_(r["FLO"], 11, rng.uniform(-1, 1))
    S_(r["RES"], 1, rng.choice([0.0, rng.uniform(100, 5000)]))
    S_(r["RES"], 2, rng.choice([0.0, rng.uniform(500, 2e4)]))
    return r


CASES = dict(h1tube=(case_h1, h1tube), hbtube=(case_hb, hbtube), hctube=(case_hc, hctube))
ORDER = ("OPT", "GEO", "FLO", "PRP", "TMP", "RES", "STA")


def run_case(fn, r):
    out = {k: list(v) for k, v in r.items()}
    fn(out["OPT"], out["GEO"], out["FLO"], out["PRP"], out["TMP"], out["RES"], out["STA"])
    return out


def fmt(v):
    return str(v) if isinstance(v, int) else repr(float(v))


def emit(n, seed):
    rng = random.Random(seed)
    for name, (gen, fn) in CASES.items():
        for _ in range(n):
            r = gen(rng)
            out = run_case(fn, r)
            fields = [name]
            for k in ORDER:
                fields += [fmt(v) for v in r[k]]
            for k in ("TMP", "RES", "STA"):
                fields += [fmt(v) for v in out[k]]
            print(" ".join(fields))


def coverage(n, seed):
    rng = random.Random(seed)
    for name, (gen, fn) in CASES.items():
        for _ in range(n):
            run_case(fn, gen(rng))
    for k in sorted(HITS):
        print("%-28s %d" % (k, HITS[k]))


# Branches the random points do not reach; the hand-made cases of the tests
# cover them (the code 5 of the boiling-range correction needs a negative
# boiling number, which the non-negative heat flux of the Shah family excludes).
EXEMPT = {"hb.imix5", "hb.imix6", "vs.ivst12"}


def check_coverage(n, seeds):
    for seed in seeds:
        rng = random.Random(seed)
        for name, (gen, fn) in CASES.items():
            for _ in range(n):
                run_case(fn, gen(rng))
    import re
    src = open(__file__).read()
    tags = set(re.findall(r'hit\("([^"%]+)"', src))
    tags |= {"h1.stop.pass1", "h1.stop.pass2", "h1.stop.pass3",
             "hc.settled.pass1", "hc.settled.pass2", "hc.settled.pass3"}
    tags |= set(re.findall(r'"([a-z0-9]+\.[a-z0-9.<>=]+)" if', src))
    tags |= set(re.findall(r'else "([a-z0-9]+\.[a-z0-9.<>=]+)"', src))
    missing = sorted(t for t in tags - EXEMPT if t not in HITS)
    for t in missing:
        print("branch not reached:", t)
    return 1 if missing else 0


def same(a, b):
    if isinstance(a, float) and isinstance(b, float):
        if math.isnan(a) and math.isnan(b):
            return True
        if a == b:
            return True
        # The library and the reference model round differently in the last
        # bits; a cancellation (a heat flux at TW = TB, 1/(1/P - Rc)) amplifies it.
        return abs(a - b) <= 1e-7 * max(abs(a), abs(b)) + 1e-6
    return a == b


def against_library(path, n, seed):
    import ctypes
    lib = ctypes.CDLL(path)
    rng = random.Random(seed)
    bad = 0
    for name, (gen, fn) in CASES.items():
        f = getattr(lib, name)
        for i in range(n):
            r = gen(rng)
            exp = run_case(fn, r)
            arrs = {}
            for k in ORDER:
                typ = ctypes.c_int32 if k in ("OPT", "STA") else ctypes.c_double
                arrs[k] = (typ * LEN[k])(*r[k])
            f(*(arrs[k] for k in ORDER))
            for k in ("TMP", "RES", "STA"):
                got = list(arrs[k])
                if not all(same(a, b) for a, b in zip(got, exp[k])):
                    bad += 1
                    print("%s case %d %s: library %s, reference %s" % (name, i, k, got, exp[k]))
    print("%d mismatching records" % bad)
    return 1 if bad else 0


if __name__ == "__main__":
    if len(sys.argv) >= 2 and sys.argv[1] == "--unmended":
        MEND = False
        del sys.argv[1]
    mode = sys.argv[1] if len(sys.argv) > 1 else "coverage"
    if mode == "emit":
        emit(int(sys.argv[2]), int(sys.argv[3]))
    elif mode == "coverage":
        coverage(int(sys.argv[2]) if len(sys.argv) > 2 else 2000,
                 int(sys.argv[3]) if len(sys.argv) > 3 else 1)
    elif mode == "check-coverage":
        sys.exit(check_coverage(int(sys.argv[2]), [int(v) for v in sys.argv[3:]]))
    elif mode == "lib":
        sys.exit(against_library(sys.argv[2], int(sys.argv[3]), int(sys.argv[4])))
    else:
        sys.exit(__doc__)
