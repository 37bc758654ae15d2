#!/usr/bin/env python3
"""Reference model of the slug-flow map (CALCMAPRESULTS, CALCPOINTRESULTS).

A plain reference model of the method, standard library only, written to be
read beside the method text rather than for speed:

- MAPFF: Fanning friction factor, a blend of 16/Re and a turbulent factor;
- the two-fluid force balance F(H) and the phase velocities of the two
  solver modes (stratified, with the long-wave celerity as frame velocity;
  slug film, with the front velocity of the slug as frame velocity);
- EQHOLD: bracket expansion and bisection on t, H = (1 - tanh t)/2, with
  the film-holdup substitution of the film-level front model (IVT = 2);
- PNTMOD: slug-body holdup, stability derivative, slug feasibility flags;
- SLGCRV: slug-unit curves with the trapezoidal film integral, the range
  halving and the correlated slug frequency;
- MAPDRV and the two exports: grid axes, sizes, codes 0/10/20 and which
  arguments are written (None stands for "left as the caller passed it").

Safeguards of the library (its public header) are followed where the method
leaves a hole: fT = 0 for Re <= 30 with IFRIC = 1; the square-root argument
of the film-level front velocity held at >= 0; DFDH = 0 when the two
difference holdups coincide; a failed expansion ends the solve (no
substitution after it); HEQ kept from the stratified solve; at most 20000
solves per film solve; curve passes stop when the holdup grid no longer
changes, and after 2000 passes; a curve point with a zero, infinite or
undefined film slope is abandoned; HFM = 0 where the film length is 0;
RLSLF = 0 beyond NVALID; invalid records give 20.

Branches reached are counted in COV (a collections.Counter).
"""

import collections
import math

G = 9.81
NCURVE = 100
INT32_MAX = 2147483647
INT32_MIN = -2147483648
SUBST_SOLVES = 20000     # film-holdup substitution: solves per call at most
CURVE_PASSES = 2000      # curve range halving: passes at most
START = (0.001, 0.01, 0.1, 1.0)

COV = collections.Counter()
INF = float("inf")
NAN = float("nan")


# ------------------------------------------------------------ IEEE helpers

def fdiv(a, b):
    """a / b with IEEE 754 results for a zero divisor."""
    try:
        return a / b
    except ZeroDivisionError:
        if a != a or a == 0.0:
            return NAN
        return math.copysign(INF, a) * math.copysign(1.0, b)


def fpow(a, b):
    try:
        return a ** b
    except OverflowError:
        return INF


def fexp(x):
    try:
        return math.exp(x)
    except OverflowError:
        return INF


def fsqrt(x):
    if x != x or x < 0.0:
        return NAN
    return math.sqrt(x)


def fmax(a, b):
    # Fortran MAX / std::max(a, b) semantics are not needed on NaN paths here
    return a if a > b else b


def fmin(a, b):
    return a if a < b else b


def is_pos(x):
    return x == x and x > 0.0


# ------------------------------------------------------------ model inputs

class Model:
    """The model-input set copied from the record before each computation."""

    def __init__(self, rec):
        self.RHOL = rec["RHOL"]
        self.VISL = rec["VISL"]
        self.RHOG = rec["RHOG"]
        self.VISG = rec["VISG"]
        self.D = rec["D"]
        self.THETA = rec["THETA"]
        self.ROUGH = rec["ROUGH"]
        self.C0 = rec["C0"]
        self.VD = rec["VD"]
        self.HLSU = rec["HLSU"]
        self.IVT = rec["IVT"]
        self.IHLS = rec["IHLS"]
        self.IFRIC = rec["IFRIC"]
        self.A = 0.7853981635 * self.D ** 2
        self.EPS = self.ROUGH / self.D
        self.SIN = math.sin(self.THETA)
        self.COS = math.cos(self.THETA)


# ------------------------------------------------------------ friction

def MAPFF(re, eps, ifric):
    if not (re > 0.0):
        COV["mapff_re_le0"] += 1
        return 0.0
    c = (re / 2000.0) ** 2
    if ifric == 0:
        COV["mapff_ifric0"] += 1
        ft = 0.046 / fpow(re, 0.2)
    elif ifric == 1:
        if re <= 30.0:
            COV["mapff_ifric1_lowre"] += 1
            ft = 0.0
        else:
            COV["mapff_ifric1"] += 1
            ft = 0.0625 / math.log10(15.0 / re + eps / 3.715) ** 2
    else:
        COV["mapff_ifric_other"] += 1
        ft = 0.0
    return (16.0 / re + c * ft) / (1.0 + c)


def shear_factors(m, ul, ug):
    rel = m.RHOL * m.D * abs(ul) / m.VISL
    reg = m.RHOG * m.D * abs(ug) / m.VISG
    rei = max(m.RHOL, m.RHOG) * m.D * abs(ug - ul) / max(m.VISL, m.VISG)
    return (MAPFF(rel, m.EPS, m.IFRIC), MAPFF(reg, m.EPS, m.IFRIC),
            MAPFF(rei, m.EPS, m.IFRIC))


def force(m, h, hg, ul, ug, hsum):
    """Two-fluid force balance F; hsum is the factor (H + HG) as formed."""
    fl, fg, fi = shear_factors(m, ul, ug)
    return ((m.RHOG - m.RHOL) * G * m.SIN
            + (2.0 / m.D) * (fg * m.RHOG * abs(ug) * ug
                             - fl * m.RHOL * abs(ul) * ul
                             + hsum * fi * min(m.RHOL, m.RHOG) * abs(ug - ul) * (ug - ul)))


def force_scale(m, h, hg, ul, ug, hsum):
    """Sum of the magnitudes of the terms of F: its rounding-noise scale."""
    fl, fg, fi = shear_factors(m, ul, ug)
    return (abs((m.RHOG - m.RHOL) * G * m.SIN)
            + (2.0 / m.D) * (abs(fg * m.RHOG * ug * ug) + abs(fl * m.RHOL * ul * ul)
                             + abs(hsum * fi * min(m.RHOL, m.RHOG) * (ug - ul) ** 2)))


# ------------------------------------------------------------ front velocity

def level_fraction(hf):
    """Film level hL/D of a film of holdup hf in a round pipe."""
    if hf <= 0.0:
        return 0.0
    if hf >= 1.0:
        return 1.0
    x = hf * (1.0 - hf)
    return 0.5 * (1.0 - math.cos(1.570796327 + (hf - 0.5) *
                                 (3.141592654 + 1.58689 * x - 3.10503 * x ** (1.0 / 3.0))))


def front_velocity(m, vm, hls, hf, cprev):
    """Translational velocity of the slug front for a film holdup hf."""
    if hf >= hls:
        COV["vt_hf_ge_hls"] += 1
        return vm
    if m.IVT == 0:
        sgd = math.sqrt(G * m.D)
        fr = vm / sgd
        if fr <= 3.5:
            COV["vt_ivt0_low_fr"] += 1
            return (1.05 + 0.15 * m.SIN ** 2) * vm + sgd * (0.35 * m.SIN + 0.54 * m.COS)
        COV["vt_ivt0_high_fr"] += 1
        return 1.2 * vm + 0.35 * sgd * m.SIN
    if m.IVT == 1:
        COV["vt_ivt1"] += 1
        return m.C0 * vm + m.VD
    if m.IVT == 2:
        hl = level_fraction(hf) * m.D
        den = hls - hf ** 2 * (1.0 + hls * (1.0 - hls))
        lr = (hls - hf ** 2) / den
        arg = (G * m.D * m.COS * 2.0 * hf ** 2 * (hls - hl / m.D) / den
               + lr * (lr - 1.0) * vm ** 2)
        if arg < 0.0:
            COV["vt_ivt2_arg_clamped"] += 1
            arg = 0.0
        else:
            COV["vt_ivt2"] += 1
        return lr * vm + math.sqrt(arg)
    COV["vt_ivt_other"] += 1
    return cprev


# ------------------------------------------------------------ EQHOLD

H_START = {-1.0: 0.8807970779778824, 1.0: 0.11920292202211757}
HHG_START = 0.10499358540350653


def holdup(t):
    return (1.0 - math.tanh(t)) / 2.0


class Eval:
    __slots__ = ("F", "H", "HG", "UL", "UG", "C")


def evaluate(m, mode, vm, vsl, vsg, hls, t, hf, cin, start):
    e = Eval()
    h = H_START[t] if start else holdup(t)
    hg = 1.0 - h
    if mode == 1:
        ul = vsl / h
        ug = vsg / hg
        w = m.RHOL / h + m.RHOG / hg
        c0 = (m.RHOL * ul / h + m.RHOG * ug / hg) / w
        hhg = HHG_START if start else h * hg
        delta = (m.A * G * (m.RHOL - m.RHOG) * m.COS / (m.D * w)
                 - m.RHOL * m.RHOG * (ug - ul) ** 2 / (hhg * w * w))
        c = c0 + math.sqrt(delta) if delta >= 0.0 else c0
    else:
        c = front_velocity(m, vm, hls, hf, cin)
        ul = c + hls * (vm - c) / h
        ug = c + (1.0 - hls) * (vm - c) / hg
    e.F = force(m, h, hg, ul, ug, h + hg)
    e.H, e.HG, e.UL, e.UG, e.C = h, hg, ul, ug, c
    return e


def EQHOLD(m, mode, vm, vsl, vsg, hls, cin):
    """Returns (H, HG, UL, UG, C, found)."""
    hf = 0.1
    counter = 1
    solves = 0
    c_in = cin
    while True:
        solves += 1
        d, c = -1.0, 1.0
        ed = evaluate(m, mode, vm, vsl, vsg, hls, d, hf, c_in, True)
        ec = evaluate(m, mode, vm, vsl, vsg, hls, c, hf, c_in, True)
        last = ec
        found = None
        if ed.F * ec.F > 0.0:
            COV["eq%d_expand" % mode] += 1
            while True:
                d = 2.0 * d
                hd = holdup(d)
                if hd * (1.0 - hd) < 1e-8:
                    COV["eq%d_expand_fail_limit" % mode] += 1
                    found = False
                    break
                ed = evaluate(m, mode, vm, vsl, vsg, hls, d, hf, c_in, False)
                last = ed
                c = 2.0 * c
                hc = holdup(c)
                if hc * (1.0 - hc) < 1e-8:
                    COV["eq%d_expand_fail_limit" % mode] += 1
                    found = False
                    break
                ec = evaluate(m, mode, vm, vsl, vsg, hls, c, hf, c_in, False)
                last = ec
                if counter >= 1000:
                    COV["eq%d_expand_fail_counter" % mode] += 1
                    found = False
                    break
                counter += 1
                if not (ec.F * ed.F > 0.0):
                    break
        else:
            COV["eq%d_bracket_at_start" % mode] += 1
        if found is False:
            # the last end actually evaluated; the solve ends here
            return last.H, last.HG, last.UL, last.UG, last.C, False
        fd = ed.F
        while abs(c - d) > 1e-8:
            p = (d + c) / 2.0
            last = evaluate(m, mode, vm, vsl, vsg, hls, p, hf, c_in, False)
            if last.F * fd < 0.0:
                c = p
            else:
                d = p
        h = last.H
        if mode == 2 and m.IVT == 2:
            hf_new = min(hls, (hf + h) / 2.0)
            if abs(h - hf) > 1e-8:
                if solves >= SUBST_SOLVES:
                    COV["eq2_subst_bound"] += 1
                    return last.H, last.HG, last.UL, last.UG, last.C, True
                COV["eq2_subst_repeat"] += 1
                hf = hf_new
                continue
            COV["eq2_subst_settled"] += 1
        return last.H, last.HG, last.UL, last.UG, last.C, True


# ------------------------------------------------------------ PNTMOD

class Point:
    pass


def PNTMOD(m, vsl, vsg):
    p = Point()
    p.VSL, p.VSG = vsl, vsg
    p.LIQOVR = False
    p.FLMLNG = False
    vm = vsl + vsg
    p.VM = vm
    p.NOISE = 0.0
    if m.IHLS == 1:
        COV["ihls1"] += 1
        hls = m.HLSU
    elif m.IHLS == 0:
        COV["ihls0"] += 1
        hls = 1.0 / (1.0 + fpow(vm / 8.66, 1.39))
    else:
        COV["ihls_other"] += 1
        hls = 1.0
    p.HLS = hls
    heq, hg, ul, ug, c, found = EQHOLD(m, 1, vm, vsl, vsg, hls, 0.0)
    p.HEQ = heq
    p.found = found
    if found:
        h1 = min(1.00001 * heq, 0.9999)
        h2 = max(0.99999 * heq, 0.0001)
        if h1 == h2:
            COV["dfdh_equal_holdups"] += 1
            dfdh = 0.0
        else:
            fx = []
            scale = 0.0
            for hx in (h1, h2):
                uxl = c + (ul - c) * heq / hx
                uxg = c + (ug - c) * hg / (1.0 - hx)
                fx.append(force(m, hx, 1.0 - hx, uxl, uxg, (1.0 - hx) + hx))
                scale = max(scale, force_scale(m, hx, 1.0 - hx, uxl, uxg, 1.0))
            dfdh = (fx[0] - fx[1]) / (h1 - h2)
            # rounding noise of the difference quotient (comparison aid only)
            p.NOISE = 1e-14 * scale / abs(h1 - h2)
            if h1 == 0.9999:
                COV["dfdh_h1_capped"] += 1
            if h2 == 0.0001:
                COV["dfdh_h2_floored"] += 1
    else:
        COV["no_equilibrium"] += 1
        dfdh = -1.0
    if dfdh > 9999.0:
        COV["dfdh_clamp_high"] += 1
        dfdh = 9999.0
    elif dfdh < -9999.0:
        COV["dfdh_clamp_low"] += 1
        dfdh = -9999.0
    p.DFDH = dfdh
    p.STAB = dfdh
    p.HS = heq
    p.CS = None
    p.ratio = None
    if not (dfdh > 0.0):
        if found:
            COV["stable"] += 1
        p.SLUGOK = False
        return p
    p.SLUGOK = True
    hs, _, _, _, cs, _ = EQHOLD(m, 2, vm, vsl, vsg, hls, c)
    p.CS = cs
    if vsl > hls * vm:
        COV["liqovr"] += 1
        p.STAB = -dfdh
        p.SLUGOK = False
        p.LIQOVR = True
    else:
        p.ratio = fdiv((hls - hs) * cs, hls * vm - vsl)
        if p.ratio < 1.0:
            COV["flmlng"] += 1
            p.STAB = -dfdh
            p.SLUGOK = False
            p.FLMLNG = True
        else:
            COV["slug"] += 1
    p.HS = hs
    return p


# ------------------------------------------------------------ SLGCRV

def SLGCRV(m, p, n=NCURVE):
    vsl, vsg, vm = p.VSL, p.VSG, p.VM
    hls, heq, hs = p.HLS, p.HEQ, p.HS
    scale = 1.0
    ht = min(hls, 0.9999)
    he = [hs + (heq - hs) * scale * i / n for i in range(1, n + 1)]
    passes = 0
    while True:
        passes += 1
        hfm = [0.0] * n
        lslug = [0.0] * n
        lfilm = [0.0] * n
        vt = [0.0] * n
        fslug = [0.0] * n
        dpunit = [0.0] * n
        count = 0
        lsarg = [None] * n
        vtp = 0.0
        for i in range(n, 0, -1):
            k = i - 1
            vtp = front_velocity(m, vm, hls, he[k], vtp)
            v = vtp
            vt[k] = v
            delta = (ht - he[k]) / (n - 1)
            lf = ah = ap = 0.0
            ps = 0.0
            abandoned = False
            for j in range(1, n + 1):
                h = he[k] + (j - 1) * delta
                w = 0.5 if j == 1 or j == n else 1.0
                ul = v + hls * (vm - v) / h
                ug = v + (1.0 - hls) * (vm - v) / (1.0 - h)
                fl, fg, fi = shear_factors(m, ul, ug)
                taul = 0.5 * fl * m.RHOL * abs(ul) * ul
                taug = 0.5 * fg * m.RHOG * abs(ug) * ug
                taui = 0.5 * fi * min(m.RHOL, m.RHOG) * abs(ug - ul) * (ug - ul)
                pl = m.RHOL * G * m.SIN + (4.0 / m.D) * (taul - (1.0 - h) * taui)
                pg = m.RHOG * G * m.SIN + (4.0 / m.D) * (taug + h * taui)
                q = ((m.RHOL - m.RHOG) * G * m.COS * m.A / m.D
                     - m.RHOL * (ul - v) ** 2 / h - m.RHOG * (ug - v) ** 2 / (1.0 - h))
                s = abs(fdiv(q, pg - pl))
                pp = h * pl + (1.0 - h) * pg
                if not (s > 0.0) or s == INF:
                    abandoned = True
                    break
                lf += w * delta * s
                ah += w * delta * h * s
                ap += w * delta * pp * s
                ps = pp
            if abandoned:
                COV["crv_slope_abandoned"] += 1
                continue
            if lf <= 0.0:
                COV["crv_film_not_positive"] += 1
                continue
            lfilm[k] = lf
            hm = max(ah / lf, he[k])
            hfm[k] = hm
            lsarg[k] = fdiv((hls - hm) * v, hls * vm - vsl) - 1.0
            ls = max(0.0, lsarg[k] * lf)
            lslug[k] = ls
            if ls > 0.0:
                COV["crv_slug_positive"] += 1
                lu = lf + ls
                fslug[k] = v / lu
                ap += ls * ps
                count = max(count, i)
            else:
                COV["crv_slug_zero"] += 1
                lu = lf
            dpunit[k] = ap / lu
        if count >= 0.5 * n:
            COV["crv_pass_accepted"] += 1
            break
        if passes >= CURVE_PASSES:
            COV["crv_pass_bound"] += 1
            break
        scale = 0.5 * scale
        he_new = [hs + (heq - hs) * scale * i / n for i in range(1, n + 1)]
        if he_new == he:
            COV["crv_grid_frozen"] += 1
            break
        COV["crv_pass_halved"] += 1
        he = he_new
    y = (1.0 - fdiv(0.068, vsl)) * heq
    fscor = (vm / m.D) * (0.00766 * fexp(9.91209 * y) + 24.721 * fexp(0.20524 * y)
                          - 24.729) / 3600.0
    return dict(HFM=hfm, LSLUG=lslug, LFILM=lfilm, VT=vt, FSLUG=fslug, DPUNIT=dpunit,
                NVALID=count, FSCOR=fscor, passes=passes, HE=he, LSARG=lsarg)


# ------------------------------------------------------------ exports

def _finite(x):
    return x == x and abs(x) != INF


def record_valid(rec, own_mode):
    """The library's rules for an invalid record (code 20)."""
    if rec["MODE"] != own_mode:
        return False
    # Physical ranges: densities 1e-4..1e5 kg/m3, viscosities 1e-9..1e9 Pa.s,
    # D 1e-5..100 m, roughness 0 or 1e-12 m..D.
    for k, lo, hi in (("RHOL", 1e-4, 1e5), ("RHOG", 1e-4, 1e5), ("VISL", 1e-9, 1e9),
                      ("VISG", 1e-9, 1e9), ("D", 1e-5, 100.0)):
        if not (lo <= rec[k] <= hi):
            return False
    if not (rec["ROUGH"] == 0.0 or 1e-12 <= rec["ROUGH"] <= rec["D"]):
        return False
    if not _finite(rec["THETA"]):
        return False
    if rec["IVT"] == 1 and not (_finite(rec["C0"]) and _finite(rec["VD"])):
        return False
    if rec["IHLS"] == 1 and not (rec["HLSU"] >= 0.0 and rec["HLSU"] <= 1.0):
        return False
    if own_mode == 1:
        for k in ("VSL", "VSG"):
            if not (_finite(rec[k]) and rec[k] >= 0.0):
                return False
    return True


def sizes(rec):
    nx = (rec["NDECL"] - 1) * rec["NPDEC"] + 1
    ny = (rec["NDECG"] - 1) * rec["NPDEC"] + 1
    return nx, ny


def fits(v):
    return INT32_MIN <= v <= INT32_MAX


def axes(rec, nx, ny):
    r = 10.0 ** (1.0 / max(rec["NPDEC"], 1))
    vsl = [START[rec["ISTL"]] * r ** (j - 1) for j in range(1, nx + 1)]
    vsg = [START[rec["ISTG"]] * r ** (k - 1) for k in range(1, ny + 1)]
    return vsl, vsg


def calc_map(rec, nxc, nyc, mapdim_in, cells=True):
    """Returns (code, mapdim, vslgrd, vsggrd, stab); None = not written.

    With cells=False the cell values are not computed (stab is then [])."""
    md = list(mapdim_in)
    nx, ny = sizes(rec)
    ok = record_valid(rec, 0)
    if fits(nx):
        md[0] = nx
    else:
        ok = False
    if fits(ny):
        md[1] = ny
    else:
        ok = False
    md[3] = NCURVE
    if ok:
        if not (0 <= rec["ISTL"] <= 3 and 0 <= rec["ISTG"] <= 3) or rec["NPDEC"] < 0:
            ok = False
        elif max(nx, 0) * max(ny, 0) > INT32_MAX:
            ok = False
    if not ok:
        COV["map_code20"] += 1
        return 20, md, None, None, None
    if nx != nxc or ny != nyc:
        COV["map_code10"] += 1
        return 10, md, None, None, None
    COV["map_code0"] += 1
    ax_l, ax_g = axes(rec, max(nx, 0), max(ny, 0))
    stab = []
    if cells:
        m = Model(rec)
        for k in range(len(ax_g)):
            for j in range(len(ax_l)):
                stab.append(PNTMOD(m, ax_l[j], ax_g[k]).STAB)
        # A grid value or cell that is not finite: result 30, arrays written.
        if not all(_finite(v) for v in ax_l + ax_g + stab):
            COV["map_code30"] += 1
            return 30, md, ax_l, ax_g, stab
    return 0, md, ax_l, ax_g, stab


def calc_point(rec, npt, mapdim_in):
    """Returns (code, mapdim, arrays or None, point, curves or None)."""
    md = list(mapdim_in)
    nx, ny = sizes(rec)
    ok = record_valid(rec, 1)
    if fits(nx):
        md[0] = nx
    else:
        ok = False
    if fits(ny):
        md[1] = ny
    else:
        ok = False
    if not ok:
        md[3] = NCURVE
        COV["point_code20"] += 1
        return 20, md, None, None, None
    m = Model(rec)
    p = PNTMOD(m, rec["VSL"], rec["VSG"])
    if p.SLUGOK:
        crv = SLGCRV(m, p)
        md[2] = crv["NVALID"]
        md[3] = NCURVE
        COV["nvalid_positive" if crv["NVALID"] > 0 else "nvalid_zero_slug"] += 1
    else:
        crv = None
        md[3] = 0
        if p.FLMLNG:
            md[2] = -1
            COV["nvalid_m1"] += 1
        elif p.LIQOVR:
            md[2] = -2
            COV["nvalid_m2"] += 1
        else:
            md[2] = 0
            COV["nvalid_zero_noslug"] += 1
    if md[3] <= 0:
        COV["point_code0_noslug"] += 1
        return 0, md, None, p, None
    if npt < md[3]:
        COV["point_code10"] += 1
        return 10, md, None, p, crv
    nvalid = crv["NVALID"]
    rlslf = [0.0] * NCURVE
    for i in range(nvalid):
        rlslf[i] = crv["LSLUG"][i] / crv["LFILM"][i] if crv["LFILM"][i] > 0.0 else 0.0
    arrays = dict(HFM=crv["HFM"], LSLUG=crv["LSLUG"], LFILM=crv["LFILM"], VT=crv["VT"],
                  FSLUG=crv["FSLUG"], DPUNIT=crv["DPUNIT"], RLSLF=rlslf, FSCOR=crv["FSCOR"])
    # A curve value or FSCOR that is not finite: result 30, nothing written.
    if not all(_finite(v) for k, a in arrays.items() if k != "FSCOR" for v in a) \
            or not _finite(crv["FSCOR"]):
        COV["point_code30"] += 1
        return 30, md, None, p, crv
    COV["point_code0_curves"] += 1
    return 0, md, arrays, p, crv
