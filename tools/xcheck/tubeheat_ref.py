#!/usr/bin/env python3
"""Reference model of the in-tube heat-transfer exports h1tube, hbtube, hctube.

An independent reference model, standard library only, used by
tubeheat_compare.py to cross-check the compiled library. Each export works on
plain Python lists laid out like the C records (0-based: position p of a
record is element p-1) and, like the library, writes only the positions it
stores; everything else keeps what the caller put there.

Arithmetic follows IEEE doubles (inf and NaN propagate instead of raising), so
the reference reproduces what C would compute for the same formula.

Branch tags reached are counted in COVER when it is a dict (see hit()).
"""

import math

INF = float("inf")
NAN = float("nan")

COVER = None  # dict tag -> count, set by the caller to record branch coverage


def hit(tag):
    if COVER is not None:
        COVER[tag] = COVER.get(tag, 0) + 1


# ------------------------------------------------------------ IEEE helpers

def div(a, b):
    try:
        return a / b
    except ZeroDivisionError:
        if a != a or a == 0.0:
            return NAN
        return math.copysign(INF, a) * math.copysign(1.0, b)


def pw(a, b):
    try:
        return math.pow(a, b)
    except OverflowError:
        if a < 0.0 and b == int(b) and int(b) % 2 == 1:
            return -INF
        return INF
    except ValueError:
        if a == 0.0 and b < 0.0:
            return INF
        return NAN


def ex(a):
    try:
        return math.exp(a)
    except OverflowError:
        return INF


def ln(a):
    if a != a or a < 0.0:
        return NAN
    if a == 0.0:
        return -INF
    return math.log(a)


def lg(a):
    if a != a or a < 0.0:
        return NAN
    if a == 0.0:
        return -INF
    return math.log10(a)


def sq(a):
    if a != a or a < 0.0:
        return NAN
    return math.sqrt(a)


def asn(a):
    if not -1.0 <= a <= 1.0:
        return NAN
    return math.asin(a)


def fmax(a, b):
    # C fmax/std::max semantics do not matter for finite inputs; NaN loses here
    if a != a:
        return b
    if b != b:
        return a
    return a if a >= b else b


def fmin(a, b):
    if a != a:
        return b
    if b != b:
        return a
    return a if a <= b else b


def sgn(v):
    return (v > 0) - (v < 0)


G_HT = 9.81     # gravity of the single-phase and boiling coefficients
G_COND = 9.807  # gravity of the condensation coefficient


# ----------------------------------------------------------------- h1tube

def _h1tube(opt, geo, flo, prp, tmp, res, sta):
    IORNT, IBC, IFLD, IMTH = opt[0], opt[1], opt[2], opt[3]
    NTUBE, D, ATUBE, AIN, AOUT, XSTART, TLEN = geo[0:7]
    W, TOUT, HOUT = flo[0], flo[1], flo[2]
    NR = div(AIN, AOUT)

    # set-up 1
    h0 = div(res[0], NR)
    for i in range(10):
        res[i] = 1e-20
        sta[i] = 0
    if IMTH == 0:
        IMTH = 2
    # 2: property set
    base = 0 if abs(IFLD) == 1 else 10
    hit("h1.set1" if base == 0 else "h1.set2")
    rho, cp, mu, k, beta = (prp[base + 0], prp[base + 1], prp[base + 2],
                            prp[base + 3], prp[base + 6])
    TB = prp[21]
    Pr = div(cp * mu, k)
    # 3
    q = div(abs(tmp[0]), NR)
    if IFLD < 0:
        q = -q
    Tw = tmp[1]
    muw = tmp[2]
    # 4: wall-viscosity tracking
    track = abs(Tw - TB) > 0.1 and abs(IFLD) == 1 and IBC != 2
    if track:
        hit("h1.track")
        Tw0 = Tw
        lam = ln(div(muw, mu))
    # 5
    nat = IMTH == 1 and beta >= 1e-10
    s = sgn(IFLD) * sgn(IORNT)
    # 6
    Grp = div(G_HT * pw(D, 3) * pw(rho, 2) * beta, pw(mu, 2)) if nat else 0.0
    # 7
    G = div(W, NTUBE * ATUBE)
    Re = div(G * D, mu)
    # 8
    wt = fmax(0.1, div(1.0, 1.0 + pw(div(2200.0, Re), 5)))
    # 9
    L = fmax(abs(TLEN), 0.001)
    Gz = div(0.7853975 * D * Pr * Re, L)

    def Nlam(gz):
        return pw(365.0 + 13.03 * pw(gz, 1.33333), 0.25)

    # 10
    Nl = Nlam(Gz)
    # 11: unheated start length
    if XSTART > 0.001:
        hit("h1.xstart")
        L2 = fmin(XSTART, 0.9 * L)
        if XSTART > 0.9 * L:
            hit("h1.xstart_cut")
        Gz2 = div(fmax(TLEN, 0.001) * Gz, L2)
        Nl = div(Nl * L - Nlam(Gz2) * L2, L - L2)
        Gz = Gz2
    # 12
    Nt0 = 0.02246 * pw(Re, 0.795) * pw(Pr, 0.495 - 0.0225 * ln(Pr))
    # 13
    E = ex(div(fmin(Re, 10000.0) - 2200.0, 730.0))
    # 14
    B = -0.6001969206836895 * Gz

    if Re < 2200.0:
        hit("h1.re_laminar")
    elif Re < 10000.0:
        hit("h1.re_transition")
    else:
        hit("h1.re_turbulent")

    S = Nl
    X = 0.0
    h = 0.0
    inconv = 0
    for n in range(1, 11):
        # 1
        if n >= 2 and track:
            muw = ex(ln(mu) + fmin(2.0, div(Tw - TB, Tw0 - TB)) * lam)
        # 2
        if IFLD == 1:
            phi = pw(div(mu, muw), 0.11)
            hit("h1.phi_liq_heat")
        elif IFLD == -1:
            phi = pw(div(mu, muw), 0.25)
            hit("h1.phi_liq_cool")
        elif IFLD == 2:
            phi = pw(div(TB, Tw), 0.47)
            hit("h1.phi_gas_heat")
        else:
            phi = 1.0
            hit("h1.phi_none" if IFLD == -2 else "h1.phi_other_ifld")
        Nt = phi * Nt0
        # 3
        if IMTH == 3:
            hit("h1.imth3")
            h = div(k * fmax(4.23, Nt), D)
            S = 0.0
            X = Nt
            break
        # 4
        if n == 1 and h0 < 0.001:
            hit("h1.h0_default")
            h0 = div(fmax(Nl, Nt) * k, D)
        # 5: boundary condition
        if IBC == 2 or IMTH != 1:
            hit("h1.bc_q_from_tw")
            q = h0 * (Tw - TB)
        elif IBC == 1:
            hit("h1.bc1")
            Tw = TB + div(q, h0)
        elif IBC == 3:
            hit("h1.bc3")
            q = div(TOUT - TB, div(1.0, h0) + div(NR, HOUT))
            Tw = TB + div(q, h0)
        else:
            hit("h1.bc0" if IBC == 0 else "h1.bc_other")
        # 6: laminar / natural-convection Nusselt number
        if not nat:
            S = Nl
            hit("h1.S_forced")
        elif IORNT == 0:
            hit("h1.S_horizontal")
            S = pw(pw(0.354 * pw(Grp * abs(Tw - TB) * Pr, 0.25), 3) + pw(Nl, 3), 0.33333)
        else:
            Z = div(Grp * abs(Tw - TB) * D * Pr, L) * div(mu, muw)
            if s == 1:
                V = 0.0722 * pw(Z, 0.84)
                hit("h1.S_vert_aiding")
            elif s == -1:
                V = fmax(-0.0722 * pw(Z, 0.75), B)
                hit("h1.S_vert_opposing")
                if -0.0722 * pw(Z, 0.75) < B:
                    hit("h1.S_vert_bound")
            else:
                V = 0.0
                hit("h1.S_vert_neither")
            if n == 1:
                S = Nl
            for _ in range(10):
                x = div(S * 3.14159, Gz)
                arg = div(5.36 * V, 1.0 + x * (0.5 + x * (0.11 + 0.008 * x))) + pw(Nl, 3)
                if not arg >= 0.0:
                    # held at zero so the coefficient stays finite; this also
                    # absorbs the NaN of inf/inf once an underflowed wall
                    # viscosity has made V and S infinite
                    hit("h1.S_arg_held" if arg < 0.0 else "h1.S_arg_nan_held")
                    arg = 0.0
                Snew = pw(arg, 0.33333)
                if 0.99 * S <= Snew <= 1.01 * S:
                    S = Snew
                    break
                S = Snew
        Gq = div(abs(q) * D * Grp, k) if nat else 0.0
        # 7: combination
        if IORNT == 0:
            hit("h1.comb_horizontal")
            X = pw(div(1.0, Nt * Nt) + div(1.0, pw(S * E, 2)), -0.5)
            Nu = fmax(S, X)
        elif s == 1:
            hit("h1.comb_aiding")
            y = div(1e6 * Gq, pw(fmax(Re, 0.01), 3.425) * pw(Pr, 0.8))
            if y > 1.0:
                hit("h1.comb_aiding_y_gt_1")
                z = div(2.0 * (0.2 + lg(y)), 2.0 + lg(y))
            else:
                z = 0.2
            imp = fmax(0.6, fmax(div(1.0, 1.0 + 0.05 * y * y), z))
            X = Nt * wt * imp
            Nu = fmax(S, X)
        else:
            hit("h1.comb_vertical_other")
            X = Nt * wt
            Nu = pw(pw(S, 3) + pw(X, 3), 0.33333)
        # 8
        h = div(Nu * k, D)
        # 9
        if IBC == 0 or abs(h0 - h) < 0.01 * abs(h) or (IBC == 2 and not nat):
            hit("h1.stop_pass%d" % min(n, 3))
            break
        if n == 10:
            hit("h1.inconv")
            inconv = 1
            break
        h0 = h

    res[0] = NR * h
    res[1] = S
    res[2] = X
    tmp[0] = NR * q
    tmp[1] = Tw
    tmp[2] = muw
    sta[0] = inconv


# ----------------------------------------------------------------- hbtube

def hbtube(opt, geo, flo, prp, tmp, res, sta):
    IORNT, IBC, IMTH = opt[0], opt[1], opt[3]
    NTUBE, D, ATUBE, AIN, AOUT = geo[0:5]
    W, TOUT, HOUT, HLO, HVAP = flo[0], flo[1], flo[2], flo[3], flo[5]
    rL, cpL, muL, kL, sig, TVP, HFG = prp[0], prp[1], prp[2], prp[3], prp[4], prp[5], prp[7]
    rV, cpV, muV, kV = prp[10], prp[11], prp[12], prp[13]
    TBUB, TDEW, PSAT, TB, XQ, ZFAC = prp[17], prp[18], prp[20], prp[21], prp[23], prp[24]
    horiz = IORNT == 0

    # set-up 1
    t = IMTH
    if t == 0:
        t = 10 if IORNT == 0 else 31
    G = div(W, NTUBE * ATUBE)
    NR = div(AIN, AOUT)
    h0 = div(res[0], NR)
    if h0 < 0.01:
        h0 = 1000.0
    for i in range(10):
        res[i] = 1e-20
        sta[i] = 0
    # 2
    hV = fmax(HVAP, div(3.66 * kV, D))
    q = div(tmp[0], NR)
    Tw = tmp[1]
    x = fmin(fmax(XQ, 1e-4), 0.9999)
    # 3: near-dry flow
    if x > 0.99:
        hit("hb.dry")
        res[0] = NR * hV
        for i in range(1, 5):
            res[i] = 0.0
        return
    # 4
    dTbr = TDEW - TBUB
    mix = dTbr > 0.1
    hit("hb.mix" if mix else "hb.nomix")
    Ts = fmax(TBUB, TB)
    # 5
    ReLo = div(G * (1.0 - x) * D, muL)
    PrL = div(cpL * muL, kL)
    # 6: starting boundary condition
    if IBC == 1:
        if Tw < 0.1:
            hit("hb.start1_tw")
            Tw = div(q, h0) + TB
    elif IBC == 2:
        if q < 1.0:
            hit("hb.start2_q")
            q = (Tw - TB) * h0
    else:
        if HOUT == 0.0:
            # insulated tube: no heat flux, wall at the bulk temperature
            hit("hb.start_hout0")
            q = 0.0
            Tw = TB
        else:
            hit("hb.start_out")
            q = div(TOUT - TB, div(1.0, HOUT) + div(1.0, h0))
            Tw = TOUT - div(q, HOUT)
    # 7
    if HLO < 1e-6:
        hLo = div(0.023 * kL * pw(ReLo, 0.8) * pw(PrL, 0.4), D)
        hit("hb.hlo_db")
    else:
        hLo = HLO
        hit("hb.hlo_given")
    # 8
    Xi = pw(div(x, 1.0 - x), 0.9) * pw(div(rL, rV), 0.5) * pw(div(muV, muL), 0.1)
    # 9
    if not mix:
        fm = 1.0
        c = 0.0
    elif t == 21:
        c = 0.0
        fm = fmax(0.1, ex(-0.027 * dTbr))
        hit("hb.fm21")
    else:
        c = 0.35 * pw(cpV * ZFAC, 0.16) * pw(dTbr, 0.21)
        fm = div(1.0, 1.0 + c)

    if t < 20:
        fam = "shah"
    elif t < 30:
        fam = "chen"
    else:
        fam = "asym"
    hit("hb.t%d" % t if t in (10, 21, 30, 31) else "hb.fam_" + fam + "_other")

    state = {}
    imix = 0
    first = True
    n = 0
    inconv = 0
    while True:
        p2 = p3 = 0.0
        if fam == "shah":
            if first:
                Fr = div(G * G, G_HT * D * rL * rL)
                Co = pw(div(1.0 - x, x), 0.8) * pw(div(rV, rL), 0.5)
            Bo = div(fmax(q, 0.0), G * HFG)
            if q < 0.0:
                hit("hb.shah_negq")
            if t == 10:
                if horiz and Fr < 0.04:
                    N = 0.38 * pw(Fr, -0.3) * Co
                    hit("hb.shah_strat")
                else:
                    N = Co
                psicb = div(1.8, pw(N, 0.8))
                if N > 1.0:
                    if Bo > 3e-5:
                        psinb = 230.0 * pw(Bo, 0.5)
                        hit("hb.shah_N_gt1_bo_high")
                    else:
                        psinb = 1.0 + 46.0 * pw(Bo, 0.5)
                        hit("hb.shah_N_gt1_bo_low")
                    psi = fmax(psinb, psicb)
                else:
                    if Bo <= 0.001:
                        Fs = 15.43
                        hit("hb.shah_fs_low")
                    elif Bo >= 0.0011:
                        Fs = 14.7
                        hit("hb.shah_fs_high")
                    else:
                        Fs = 22.73 - 7300.0 * Bo
                        hit("hb.shah_fs_mid")
                    if N > 0.1:
                        psibs = Fs * pw(Bo, 0.5) * ex(2.74 * pw(N, -0.1))
                        hit("hb.shah_bs_N_gt01")
                    else:
                        psibs = Fs * pw(Bo, 0.5) * ex(2.47 * pw(N, -0.15))
                        hit("hb.shah_bs_N_le01")
                    psi = fmax(psibs, psicb)
            else:
                if Co <= 0.1:
                    a = 0.42
                    hit("hb.chart_a_low")
                elif Co < 2.15:
                    a = 0.45 + 0.06 * lg(Co)
                    hit("hb.chart_a_mid")
                else:
                    a = 0.5
                    hit("hb.chart_a_high")
                N = Co
                if horiz and Co <= 1.25 and Fr <= 0.04:
                    if Fr < 0.002:
                        m1 = 0.412 * pw(1000.0 * Fr, 0.2)
                        hit("hb.chart_fr_vlow")
                    else:
                        m1 = 0.398 * pw(1000.0 * Fr, 0.25)
                        hit("hb.chart_fr_low")
                    n1 = 1.8 * pw(Co, -0.8) * m1
                    n2 = 1.7 * pw(Co, -0.14)
                    b = pw(pw(n1, 8) + pw(n2, 8), 0.125)
                    N = pw(div(5.83, pw(b, 3) - 1.0), 0.417)
                psi = fmax(230.0 * pw(Bo, 0.5),
                           fmax(pw(200.0 * Bo, a) * pw(11.02 * pw(N, -1.12) + 56.7, 0.65),
                                pw(5.83 * pw(N, -2.4) + 1.0, 0.33333)))
            h = psi * hLo
            if mix:
                if first:
                    if Xi <= 5.0:
                        F2 = 2.43 * pw(Xi, 0.73) + 0.35 + 0.199 * ex(10.0 * (0.1 - Xi))
                    else:
                        F2 = 2.43 * pw(Xi, 0.73) + 0.35
                    S2 = div(1.0, 1.0 + 2.53e-6 * pw(pw(F2, 1.25) * ReLo, 1.17))
                    ang = 1.5708 * S2
                b = Bo * G / 226.0
                r = pw(div(rV, rL), 0.052)
                s = div(math.sin(ang) * (1.0 - (-1.8166 - 58.0 * b) * (1.0 - S2)
                                         + S2 * S2 * (80.0 * b - 0.0566))
                        + math.cos(ang) * S2 * (91.0 * b - 3.6503),
                        1.0 - 3.99 * r * S2 * (1.0 - S2))
                f = 1.0 - fmin(1.0, s) * div(c, 1.0 + c)
                h = h * fmax(0.4, fmin(1.0, f))
                if s > 1.0:
                    imix = 4
                    hit("hb.imix4")
                if f > 1.0:
                    imix = 5
                    hit("hb.imix5")
                if fmin(1.0, f) < 0.4:
                    imix = 6
                    hit("hb.imix6")
            h = fmax(h, hLo)
        elif fam == "chen":
            F = 1.0 if Xi <= 0.1 else 2.35 * pw(Xi + 0.213, 0.736)
            hit("hb.chen_F1" if Xi <= 0.1 else "hb.chen_F")
            dTs = Tw - Ts
            if dTs > 1e-6:
                hit("hb.chen_nb")
                dp = PSAT * (ex(div(dTs, TVP)) - 1.0)
                hnb = div(0.00122 * kL * dTs * pw(PrL, 0.21)
                          * pw(div(cpL * rL * dTs, HFG * rV), 0.24)
                          * pw(dp * rL * pw(div(dp, muL * sig), 2), 0.25), Tw - TB)
            else:
                hit("hb.chen_no_nb")
                hnb = 0.0
            hc = F * hLo
            S = div(1.0, 1.0 + 2.53e-6 * pw(pw(F, 1.25) * ReLo, 1.17))
            h = fm * S * hnb + hc
            p2, p3 = hnb, hc
        else:
            if first:
                db = 0.511 * pw(div(2.0 * sig, G_HT * (rL - rV)), 0.5)
                aL = div(kL, cpL * rL)
                href = (0.23 * pw(div(20000.0 * db, TB * kL), 0.674)
                        * pw(div(rV, rL), 0.25) * pw(div(HFG * db * db, aL * aL), 0.371)
                        * pw(div(rL * aL * aL, sig * db), 0.365)
                        / pw(1.0 - div(rV, rL), 1.73) * div(kL, db) * fm)
                dT0 = abs(div(20000.0, href))
            dTs = Tw - Ts
            if dTs > 1e-6:
                hit("hb.asym_nb")
                hnb = div(dTs * href * pw(div(abs(dTs), dT0), 1.9411764705882355), Tw - TB)
            else:
                hit("hb.asym_no_nb")
                hnb = 0.0
            hnb = hnb * pw(D / 0.01, -0.4)
            if first:
                if t == 30:
                    hLO = div(hLo, pw(1.0 - x, 0.8))
                    A = pw(pw(1.0 - x, 1.5) + 1.9 * pw(x, 0.6) * pw(1.0 - x, 0.01)
                           * pw(div(rV, rL), -0.35), 1.1)
                    Bc = div(div(pw(x, 0.01) * (1.0 + 8.0 * pw(1.0 - x, 0.7)
                                                 * pw(div(rV, rL), -0.67)) * hV,
                                 pw(x, 0.8)), hLO)
                    u = div(hLO, pw(div(1.0, A * A) + div(1.0, Bc * Bc), 0.5))
                else:
                    xc = fmin(x, 0.98)
                    e = fmax(0.001, div(cpL * pw(div(rL, rV), 0.5) * TB, cpL * TB + HFG) - 1.0)
                    u = (1.0 + 4.0 * pw(pw(div(xc, 1.0 - xc), 0.9) * e, 0.78)) * hLo
            h = pw(pw(hnb, 3) + pw(u, 3), 0.3333333)
            p2, p3 = hnb, u
        # vapour-phase resistance of a mixture
        if mix:
            z = x * cpV * ZFAC
            h = div(1.0, div(1.0, h) + div(z, hV))
            if z == 0.0:
                hm = 0.0
                hit("hb.mix_z0")
            else:
                hm = div(hV, z)
        else:
            hm = 0.0
        first = False

        # boundary-condition loop
        again = False
        if IBC == 0:
            hit("hb.bc0")
        elif IBC == 1:
            hit("hb.bc1")
            Twn = 0.5 * (Tw + TB + div(q, h))
            Two = Tw
            Tw = Twn
            if fam != "shah" and not abs(Twn - Two) < 0.1:
                again = True
        elif IBC == 2:
            hit("hb.bc2")
            qo = q
            qn = (Tw - TB) * h
            q = qn
            if fam == "shah" and not abs(qo - qn) < 0.005 * abs(qo):
                again = True
        else:
            hit("hb.bc_out" if IBC == 3 else "hb.bc_other")
            Twn = 0.5 * Tw + 0.5 * div(TOUT * HOUT + TB * h, HOUT + h)
            qn = (Twn - TB) * h
            Two, qo = Tw, q
            Tw, q = Twn, qn
            if not (abs(Twn - Two) < 0.1 or abs(qo - qn) < 0.005 * abs(qo)):
                again = True
        if not again:
            hit("hb.conv_eval%d" % min(n + 1, 3))
            break
        if n + 1 > 10:
            hit("hb.inconv")
            inconv = 1
            break
        n += 1

    if IBC == 1 and t >= 20 and (inconv != 0 or not math.isfinite(h) or not math.isfinite(Tw)):
        hit("hb.bisect")
        got = _bisect_wall(hbtube, opt, geo, flo, prp, tmp, res, sta, TB, q, NR)
        if got is None:
            inconv = 3
        else:
            Tw, r2 = got
            h, p2, p3, hm = r2[0] / NR, r2[1] / NR, r2[2] / NR, r2[4] / NR
            inconv = 0
    res[0] = NR * h
    res[1] = NR * p2
    res[2] = NR * p3
    res[3] = fm
    res[4] = NR * hm
    tmp[0] = NR * q
    tmp[1] = Tw
    sta[0] = inconv
    sta[1] = imix
    if not all(math.isfinite(v) for v in res[0:5] + tmp[0:2]):
        sta[0] = 4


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


# ----------------------------------------------------------------- hctube

def _vfilm(mt, D, prp):
    rL, cpL, muL, kL, sig = prp[0], prp[1], prp[2], prp[3], prp[4]
    if mt < 1e-6:
        hit("hc.vfilm_tiny")
        return 1e6
    L = pw(div(muL, rL), 0.6666) / 2.1403214661718724
    Ref = div(4.0 * mt, 3.14159 * D * muL)
    PrL = div(cpL * muL, kL)
    if sig > 1e-6:
        Ka = pw(div(muL, rL * sig), 3) * G_COND * muL
        u = 4.98 * pw(Ka, -0.2)
        t = 230800.0 * pw(Ka, 0.11) * pw(PrL, -1.625)
        hit("hc.vfilm_sigma")
    else:
        u = 2460.0 * pw(PrL, -0.65)
        t = 7663.0 * pw(PrL, -1.267)
        hit("hc.vfilm_nosigma")
    v = fmax(40.0, u)
    b = fmax(40.0, 5100.0 * pw(PrL, -1.05))
    A = fmax(50.0, t)
    w = b if v >= b else v
    if Ref <= 30.0:
        Nu = 1.1 * pw(Ref, -0.3333)
        hit("hc.vfilm_laminar")
    elif Ref <= w:
        Nu = 0.756 * pw(Ref, -0.22)
        hit("hc.vfilm_wavy")
    elif v < b and Ref <= A:
        Nu = 0.756 * pw(v, -0.22)
        hit("hc.vfilm_plateau")
    else:
        Nu = 0.0038 * pw(Ref, 0.4) * pw(PrL, 0.65)
        hit("hc.vfilm_turbulent")
    return div(Nu * kL, L)


def _vapsid(opt, flo, prp, tmp, res, sta):
    IVAP, IDSH = opt[4], opt[5]
    TOUT, HOUT, HVAP = flo[1], flo[2], flo[5]
    cpL, HFG, cpV, cpx = prp[1], prp[7], prp[11], prp[14]
    TDEW, TB, XQ, ZFAC, HFGM = prp[18], prp[21], prp[23], prp[24], prp[25]
    YV, DYDT, RMH = prp[40], prp[41], prp[44]
    hc = res[1]
    q = tmp[0]
    Tw = tmp[1]
    # 1
    if IVAP == 0:
        IVAP = 2
    Tv = TB
    # nearest integer (halves away from zero) above 30, i.e. at least 30.5
    if prp[19] >= 30.5:
        hit("hc.tv_raised")
        Tv = TB + prp[30] + prp[31]
    x = fmin(fmax(XQ, 1e-5), 0.99999)
    # 2
    Ti = div(q, hc) + Tw
    J = TOUT * HOUT
    ivst = 0
    rmis = 0.0
    if TDEW - 1e-5 <= div(Tv * HVAP + J, HVAP + HOUT):
        # 3: dry wall
        hit("hc.drywall")
        res[0] = HVAP
        res[4] = HVAP
        res[6] = 0.0
        Twn = div(J + TB * HVAP, HVAP + HOUT)
        qn = HOUT * (Twn - TOUT)
        tmp[4] = Ti
        sta[1] = 0
    else:
        hit("hc.wetwall")
        vap = ZFAC > 1e-12
        Rc = div(1.0, hc)
        N = cpV * x * ZFAC
        O = div(N, HVAP) if vap else 0.0
        P = div(1.0, Rc + O)
        hit("hc.ivap%d" % IVAP if IVAP in (1, 2, 3) else "hc.ivap_other")
        if not vap:
            hit("hc.novap")
        mism = None
        if IVAP in (2, 3):
            Tm = fmin(TB, TDEW)
            if Tw - TOUT < 1e-5 or Ti - Tw < 1e-5 or Tm - Ti < 1e-5:
                hit("hc.ti_restart")
                Ti = div(P * Tm + J, P + HOUT)
                Ti = Ti + div((Ti - TOUT) * HOUT, hc)
            f = fmax(0.0, div(cpV + cpx * x, HFGM))

            def ack(T):
                if vap and Tm - T > 1e-5:
                    y = ln(fmin(7.85, 1.0 + div((Tm - T) * f, N)))
                    if y > 0.001:
                        hit("hc.ackermann")
                        return div(y, ex(y) - 1.0)
                return 1.0

            settled = False
            U = Ti
            for _ in range(5):
                a = ack(Ti)
                O = div(N, a * HVAP) if vap else 0.0
                if TB > Tm + 1e-5 and abs(TB - Ti) > 1e-5:
                    hit("hc.o_superheat_scale")
                    O = O * div(Tm - Ti, TB - Ti)
                P = div(1.0, Rc + O)
                U = div(TB * P + J, HOUT + P)
                U = U + div((U - TOUT) * HOUT, hc)
                if abs(U - Ti) <= 0.1:
                    settled = True
                    break
                Ti = U
            if settled:
                ivst = 0
            else:
                hit("hc.ivst13")
                ivst = 13
            if IVAP == 3 and vap:
                hit("hc.masstransfer")
                wc = div(-Tv * Tv * DYDT, YV)
                Alo = 1e-5 * YV
                Bhi = 1.0 - (1.0 - YV) * 1e-5

                def ysat(T):
                    return fmin(Bhi, fmax(Alo, YV * ex(wc * (div(1.0, T) - div(1.0, Tv)))))

                yb = ysat(Tm)
                Wb = 1.0 - yb
                d = (1.0 - x) * ZFAC * cpL
                divisor = 1.0 - d if not d > 0.99999 else 1.0 - (1.00001 - x)
                ac = div(1.0, div(1.0, HOUT) + Rc)
                bT = TOUT  # bound that started at the outside temperature
                bM = Tm    # bound that started at the mixture temperature
                done = False
                for j in range(1, 31):
                    yi = ysat(U)
                    if abs(yi - yb) <= 1e-5 or abs(Wb) <= 1e-5:
                        hit("hc.ivst11")
                        ivst = 11
                        done = True
                        break
                    Qv = div(HFG * RMH * HVAP * ln(div(1.0 - yi, Wb))
                             + (Tm - U) * HVAP * ack(U), divisor)
                    Qw = (U - TOUT) * ac
                    mism = div(abs(Qv - Qw), 0.5 * (Qv + Qw))
                    if mism > 0.01:
                        if Qv - Qw >= 0.0:
                            bT = U
                        else:
                            bM = U
                        U = 0.5 * (bT + bM)
                        continue
                    if j < 30:
                        hit("hc.mt_accept")
                        if mism < 0.0:
                            hit("hc.mt_accept_negative_mismatch")
                        O = fmax(0.0, div(TB - TOUT, 0.5 * (Qv + Qw)) - div(1.0, ac))
                        P = div(1.0, Rc + O)
                        ivst = 0
                        done = True
                        break
                if not done:
                    hit("hc.ivst12")
                    ivst = 12
        # 5
        res[4] = div(1.0, O) if (vap and O > 1e-5) else 0.0
        # 6: desuperheating blend
        if Tv > TDEW + 0.1 and IDSH == 1:
            s = fmin(1.0, div((TB - TDEW) * HVAP, (TDEW - TOUT) * HOUT))
            if s > 0.0:
                hit("hc.dsh_blend")
                if s == 1.0:
                    hit("hc.dsh_full")
                P = div(1.0, div(1.0 - s, P) + div(s, HVAP))
                res[4] = div(1.0, div(1.0, P) - Rc)
            else:
                hit("hc.dsh_s0")
        # 7
        res[0] = P
        rmis = mism if (ivst != 0 and mism is not None) else 0.0
        res[6] = rmis
        Twn = div(J + TB * P, P + HOUT)
        qn = HOUT * (Twn - TOUT)
        tmp[4] = div(qn, hc) + Twn
        sta[1] = ivst
    # 5 (common)
    tmp[0] = qn
    tmp[1] = Twn
    if abs(qn - q) > 0.01 * abs(q):
        sta[0] = 2
    elif abs(Twn - Tw) > 0.1:
        sta[0] = 1
    else:
        sta[0] = 0


def _hctube(opt, geo, flo, prp, tmp, res, sta):
    IORNT = opt[0]
    NTUBE, D, ATUBE, AIN, AOUT = geo[0:5]
    W, TOUT, HOUT, DPFR, SINCL = flo[0], flo[1], flo[2], flo[9], flo[10]
    rL, cpL, muL, kL = prp[0], prp[1], prp[2], prp[3]
    HFG, rV, muV = prp[7], prp[10], prp[12]
    TB, XQ, HFGM = prp[21], prp[23], prp[25]
    NR = div(AIN, AOUT)
    for i in range(10):
        sta[i] = 0
    # 1
    mt = div(W, NTUBE)
    G = div(mt, ATUBE)
    x = fmin(fmax(XQ, 1e-5), 0.99999)
    PrL = div(cpL * muL, kL)
    # 2
    h1 = div(res[0], NR)
    h2 = div(res[1], NR)
    if h1 < 1e-5 and h2 < 1e-5:
        hit("hc.est_default")
        h1, h2 = 1000.0, 5000.0
    elif h2 < 0.01:
        hit("hc.est_h2")
        h2 = 4000.0 + h1
    elif h1 < 0.01:
        hit("hc.est_h1")
        h1 = 0.5 * h2
    # 3
    if HOUT == 0.0:
        hit("hc.hout0")
        q = 0.0
        Tw = TB
    else:
        q = div(TB - TOUT, div(NR, HOUT) + div(1.0, h1))
        Tw = TOUT + q * div(NR, HOUT)
    Ti = Tw + div(q, h2)
    tmp[0] = NR * q
    tmp[1] = Tw
    # 4
    ReL = div(G * (1.0 - x) * D, muL)
    ReV = div(G * x * D, muV)
    uV = div(G * x, rV)
    tau0 = abs(DPFR * 0.25 * D)
    # 5
    if ReL <= 50.0:
        dp = 0.7071 * pw(ReL, 0.5)
        hit("hc.delta_low")
    elif ReL <= 1483.0:
        dp = 0.6323 * pw(ReL, 0.5286)
        hit("hc.delta_mid")
    else:
        dp = 0.0504 * pw(ReL, 0.875)
        hit("hc.delta_high")
    # 6
    if dp <= 5.0:
        F2 = PrL * dp
        hit("hc.F2_low")
    elif dp <= 30.0:
        F2 = 5.0 * (PrL + ln(1.0 + PrL * (0.2 * dp - 1.0)))
        hit("hc.F2_mid")
    else:
        F2 = 5.0 * (PrL + ln(1.0 + 5.0 * PrL) + 0.5 * ln(dp / 30.0))
        hit("hc.F2_high")
    # 7
    c1 = div(1.74e-5, pw(ReL * ReV, 0.5))

    hit("hc.iornt%d" % IORNT if IORNT in (0, 2) else "hc.iornt_vertical")
    for n in range(1, 11):
        # 1: suction factor
        if tau0 == 0.0:
            hit("hc.noshear")
            tau = 0.0
        else:
            m = div(q, HFGM) * div(uV, tau0)
            if m > 0.001:
                hit("hc.suction")
                phi = div(m, 1.0 - ex(-fmin(20.0, m)))
            else:
                phi = 1.0
            tau = phi * tau0
        # 2
        hsh = div(pw(rL * tau, 0.5) * cpL, F2)
        # 3: stratified gravity part
        if IORNT == 0 or IORNT == 2:
            P = fmin(1.0, fmin(0.27 * pw(ReV, 0.1),
                               div(G_COND * rL * (rL - rV) * pw(D, 3), muL * muL) * c1))
            th = 3.14159 * P
            dT = Ti - Tw
            Z = div(rL * kL * dT * tau * tau * D, G_COND * pw(muL, 3) * HFG * (rL - rV))
            if Z > 416.66:
                hit("hc.Z_enh")
                V = lg(PrL)
                E = fmax(1.0, 1.0 + (0.02 + (0.0524 - 0.0062 * V) * V)
                         * pw(Z - 416.66, 0.29) * div(Z, Z + 6000.0 - 2000.0 * V))
            else:
                E = 1.0
            Wg = pw(div(G_COND * rL * (rL - rV) * HFG, muL * kL * D * fmax(0.01, abs(dT))), 0.25)
            hg = (0.9036 - th * th * (0.0153 + 2.57e-5 * pw(th, 4))) * kL * Wg * E
            hhor = (1.0 - P) * hsh + P * hg
        # 4
        if IORNT == 0:
            h = hhor
            grav = hg
        else:
            hv = _vfilm(mt, D, prp)
            h = pw(hsh * hsh + hv * hv, 0.5)
            grav = hv
            if IORNT == 2:
                a = asn(abs(SINCL)) / 1.570795
                if SINCL < 0.0:
                    hit("hc.incl_down")
                h = a * h + (1.0 - a) * hhor
        # 5
        res[1] = NR * h
        res[2] = NR * grav
        res[3] = NR * hsh
        # 6
        _vapsid(opt, flo, prp, tmp, res, sta)
        q = div(tmp[0], NR)
        Tw = tmp[1]
        Ti = tmp[4]
        # 7
        if sta[0] == 0:
            hit("hc.settled_pass%d" % min(n, 3))
            break
    else:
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
