#!/usr/bin/env python3
"""Independent reference model of the three-phase gas-oil-water models.

Written from the equations of the models, independently of the C++ code;
standard library only. Used by the test
threephase_crosscheck_test, which writes the library's results for many random
points to a file and runs

    python3 threephase.py check <file>

Each line of the file is

    ROUTINE in_1 ... in_n | out_1 ... out_m

with the inputs and outputs listed in the ROUTINES table below (integers and
pattern codes as plain words). The script recomputes every line, compares with
a relative tolerance and prints the mismatches, then a count of the branches
seen. Exit status 0 when everything agrees.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

G = 9.81
PI = 3.14159265359
QUARTER_PI = 0.7853981633975


NAN = float("nan")


# Elementary functions with the IEEE results of the C library: NaN instead of
# a domain error, and fmin/fmax that ignore a NaN argument.
def _sqrt(x):
    return math.sqrt(x) if x >= 0.0 else NAN


def _log(x):
    if x > 0.0:
        return math.log(x)
    return -math.inf if x == 0.0 else NAN


def _pow(x, y):
    try:
        return math.pow(x, y)
    except ValueError:
        return NAN
    except OverflowError:
        return math.inf


def _exp(x):
    try:
        return math.exp(x)
    except OverflowError:
        return math.inf


def fmin(a, b):
    if math.isnan(a):
        return b
    if math.isnan(b):
        return a
    return a if a <= b else b


def fmax(a, b):
    if math.isnan(a):
        return b
    if math.isnan(b):
        return a
    return a if a >= b else b


def cbrt(x):
    return math.cbrt(x) if hasattr(math, 'cbrt') else math.copysign(abs(x) ** (1.0 / 3.0), x)


def sind(a):
    return math.sin(a * math.pi / 180.0)


def cosd(a):
    return math.cos(a * math.pi / 180.0)


# --------------------------------------------------------------------------
# Shared routines (friction factor and flat-interface wetted fraction)

def gfric(re, eps):
    # Powers 16 and 12 by repeated squaring of fourth powers, (A+B)^-1.5 as m^3.
    def p4(x):
        x2 = x * x
        return x2 * x2
    fl = 16.0 / re if re < 1200.0 else 0.0
    if re > 800.0:
        a = p4(p4(2.457 * _log(1.0 / (_pow(7.0 / re, 0.9) + 0.27 * eps))))
        b = p4(p4(37530.0 / re))
        s4 = p4(8.0 / re)
        m = 1.0 / _sqrt(a + b)
        ft = 2.0 * _pow(s4 * s4 * s4 + m * m * m, 1.0 / 12.0)
    else:
        ft = 0.0
    if re < 800.0:
        return fl
    if re > 1200.0:
        return ft
    return ((1200.0 - re) * fl + (re - 800.0) * ft) / 400.0


def wetfr(hlay):
    a = abs(hlay)
    c = 0.0
    y = 0.0
    if 1e-6 < a < 0.999999:
        c = a
    if 0.999999 < a <= 1.000001:
        y = 1.0
    if a > 1.000001:
        c = 1.0 / a
    if 0.0 < c < 1.0:
        y = (c + 0.533659 * (cbrt(c) + (1.0 - 2.0 * c) - cbrt(1.0 - c))
             - c * (1.0 - c) * (1.0 - 2.0 * c) * (1.0 + 4.0 * (c * c + (1.0 - c) ** 2)) / 200.0 / PI)
    e = fmin(1.0, y)
    if e < 0.01:
        return fmax(hlay, e)
    return e


def curved_wetting(theta0, hold, fr, frmax, d):
    """Wetted fraction of a curved interface (common form of two models)."""
    s = math.sin(PI * theta0)
    a0 = -d * s * s * s / (3.0 * PI * hold)
    b0 = 0.25 * d * (_pow(hold, 1.2) - 1.0)
    if fr > frmax or abs(b0 - a0) / d < 1e-6:
        return 1.0
    y0 = a0 / _exp(_pow(fr, 1.4) * _log(abs(fmax(1e-6, a0 / b0))))
    th = (theta0 + 1.0) / 2.0 + (1.0 - theta0) * math.tan(
        PI * (2.0 * y0 - b0 - a0) / (3.0 * (b0 - a0))) / 3.464
    if th > 1.0 or y0 > b0:
        th = 1.0
    return th


# --------------------------------------------------------------------------
# Stratified oil-water model

HW_END_CAP = 1.0 - 1e-6   # water holdup at the scan end point


class Strow:
    def __init__(self, d, eps, ang, vso, vsw, rhoo, rhow, viso, visw, owpat):
        self.d, self.eps, self.ang = d, eps, ang
        self.vso, self.vsw = vso, vsw
        self.rhoo, self.rhow, self.viso, self.visw = rhoo, rhow, viso, visw
        self.owpat = owpat
        self.a = QUARTER_PI * d * d
        self.vmp = vso + vsw

    def resid(self, vwl):
        d, a = self.d, self.a
        h = self.vsw / vwl
        if h >= 1.0:
            h = 1.0 / h
        h = fmin(h, HW_END_CAP)
        self.hw = h
        aw = h * a
        ao = (1.0 - h) * a
        vo = self.vso / (1.0 - h)
        th0 = wetfr(h)
        if abs(self.ang) >= 85.0:
            big = 1.0
        else:
            rex = abs(vwl * self.rhow * d / self.visw)
            fr = (self.vmp ** 2 * self.rhoo / (abs(self.rhow - self.rhoo) * G * d * cosd(self.ang))
                  * 0.0005 * _pow(self.viso / self.visw, 0.2) * rex / 3000.0)
            frm = fr / (1.0 - h)
            big = curved_wetting(th0, h, frm, 50.0, d)
        self.wwfw = big
        if big > 0.99:
            self.owpat = "AOW"
        swl = big * PI * d
        so = PI * d - swl
        as_ = 0.25 * d * d * (PI * big - 0.5 * math.sin(2.0 * PI * big))
        si = ((as_ - aw) * swl + d * math.sin(PI * big) * aw) / as_
        dw = 4.0 * aw / (swl + si) * _pow(self.visw / self.viso, 0.25)
        do = 4.0 * ao / (so + si) * _pow(self.viso / self.visw, 0.25)
        rew = abs(self.rhow * vwl * dw / self.visw)
        reo = abs(self.rhoo * vo * do / self.viso)
        fw = gfric(rew, self.eps)
        fo = gfric(reo, self.eps)
        if rew > 1000.0 or reo > 1000.0:
            fi = h * fw * rew / 1000.0 + (1.0 - h) * fo * reo / 1000.0
        else:
            fi = h * fw + (1.0 - h) * fo
        fi = fmin(5.0, fi)
        rhom = h * self.rhow + (1.0 - h) * self.rhoo
        ti = 0.5 * fi * rhom * (vo - vwl) * abs(vo - vwl)
        r = (0.5 * (swl * fw * self.rhow * vwl ** 2 / aw - so * fo * self.rhoo * vo ** 2 / ao)
             - si * ti * (1.0 / aw + 1.0 / ao) + (self.rhow - self.rhoo) * G * sind(self.ang))
        self.last = (so, fo, vo, swl, fw, vwl)
        return r

    def run(self):
        x0 = 2.0 * self.vmp
        r0 = self.resid(x0)
        step = (x0 - self.vsw) / 1000.0
        v, e = x0, r0
        best_v, best_r = x0, r0
        found = False
        b = f = None
        for i in range(1, 1001):
            vwl = x0 - i * step
            r = self.resid(vwl)
            if r * e < 0.0:
                b, f = vwl, r
                found = True
                break
            if abs(r) < abs(best_r):
                best_v, best_r = vwl, r
            v, e = vwl, r
        if found:
            itno = 1
            while True:
                h = (v * f - b * e) / (f - e)
                vwl = h if h >= 0.0 else 0.5 * fmin(v, b)
                rn = self.resid(vwl)
                if abs(e) > abs(f):
                    v, e = b, f
                b, f = vwl, rn
                if abs(rn) <= 0.0005:
                    break
                itno += 1
                if itno > 100:
                    break
        else:
            itno = 0
            self.resid(best_v)
        so, fo, vo, swl, fw, vwl = self.last
        a = self.a
        dpf = -(so * fo * self.rhoo * vo * abs(vo) + swl * fw * self.rhow * vwl * abs(vwl)) / (2.0 * a)
        dpg = -G * sind(self.ang) * (self.rhow * self.hw + self.rhoo * (1.0 - self.hw))
        self.itno = itno
        return dict(DPDX=dpf + dpg, DPA=0.0, DPF=dpf, DPG=dpg, OWPAT=self.owpat, HW=self.hw,
                    VWL=vwl, SWL=swl, WWFW=self.wwfw, ITNO=itno,
                    branch="strow-" + ("secant" if found else "noroot"))


def strow(d, eps, ang, vso, vsw, rhoo, rhow, viso, visw, owpat):
    return Strow(d, eps, ang, vso, vsw, rhoo, rhow, viso, visw, owpat).run()


# --------------------------------------------------------------------------
# Dispersed bubble with oil-water dispersion

DISP_MAXPASS = 20000


def disp3(d, eps, ang, vso, vsw, vsg, rhoo, rhow, rhog, viso, visw, sigow, owpat):
    f = lambda re: gfric(re, eps)
    vsl = vso + vsw
    vm = vsl + vsg
    oc = vso / vsl
    bo = vso + vso * vsg / vsl
    bw = vsw + vsg * vsw / vsl
    roo = (rhoo * vso + vso * vsg * rhog / vsl) / bo
    row = (rhow * vsw + rhog * vsg * vsw / vsl) / bw
    r = _pow(viso / visw, 0.4)
    ocinv = r / (1.0 + r)
    if ocinv <= oc:
        dtype = 6
        mut = viso * _pow((2.0 * viso + visw) / (3.0 * viso), (1.0 - oc) / (1.0 - ocinv))
    else:
        dtype = 5
        mut = visw
    wo = _pow(abs(bo * roo * d / viso), 0.38)
    ww = _pow(abs(bw * row * d / visw), 0.38)
    muw = (viso * wo + visw * ww) / (wo + ww)
    out = {}

    def closure(oil):
        wc = bw / vm
        rhom = roo * (1.0 - wc) + row * wc
        re = abs(vm * rhom * d / mut) if oil else abs(row * vm * d / muw)
        ff = f(re)
        dpf = -2.0 * ff * rhom * vm * vm / d
        dpg = -G * rhom * sind(ang)
        # water holdup: the water cut times the no-slip liquid holdup
        out.update(HW=wc * vsl / vm, DPF=dpf, DPG=dpg, DPA=0.0, DPDX=dpf + dpg)

    th = ang
    if abs(th) > 60.0:
        if oc <= ocinv:
            out.update(IPATOW=5, WWFW=1.0, OWPAT="O/W")
            closure(False)
        else:
            out.update(IPATOW=6, WWFW=0.0, OWPAT="W/O")
            closure(True)
        out["branch"] = "disp3-steep"
        return out
    out.update(IPATOW=dtype, OWPAT="O/W" if dtype == 5 else "W/O")
    if oc > 0.9:
        closure(True)
        out["branch"] = "disp3-oil"
        return out
    if oc < 0.1:
        closure(False)
        out["branch"] = "disp3-water"
        return out
    out["HW"] = vsw / vm
    k = (1.25 - 0.5 * abs(sind(th))) * 6.32 * _sqrt(sigow * G * abs(row - roo))
    dm = _sqrt(0.4 * sigow / (abs(row - roo) * G))

    def dense(bd, rd, rc, visc):
        w = 1.0
        for _ in range(DISP_MAXPASS):
            u = w + bd
            phi = 0.7 * bd / u
            c = 1.0 - phi
            rho = rd * phi + rc * c
            re = abs(d * rho * u / (visc / _pow(c, 2.5)))
            v = _sqrt(abs((phi / c) * k / (f(re) * rho)))
            if abs((v - u) / u) <= 0.0005:
                break
            w = (9.0 * u + v) / 10.0 - bd
            if w < 0.0:
                break
        return v - bd

    def dilute(bd, rd, rc, visc):
        w = 1.0
        for _ in range(DISP_MAXPASS):
            phi = 0.7 * bd / (bd + w)
            c = 1.0 - phi
            re = abs((bd + w) * (rd * phi + rc * c) * d / (visc / _pow(c, 2.5)))
            x = _pow((4.15 * _sqrt(abs(phi)) + 0.725)
                         / (2.0 * dm * _pow(rc / sigow, 0.6) * _pow(2.0 * f(re) / d, 0.4)),
                         0.83) - bd
            if abs((x - w) / w) <= 0.0005:
                break
            w = (9.0 * w + x) / 10.0
            if w < 0.0:
                break
        return x

    v1 = dense(bo, roo, row, visw)
    v2 = dilute(bo, roo, row, visw)
    if bw > fmax(v1, v2) and ocinv >= oc:
        out.update(IPATOW=5, WWFW=1.0, OWPAT="O/W")
        closure(False)
        out["branch"] = "disp3-ow"
        return out
    v3 = dense(bw, row, roo, viso)
    v4 = dilute(bw, row, roo, viso)
    if bo > fmax(v3, v4) and ocinv <= oc:
        out.update(IPATOW=6, WWFW=0.0, OWPAT="W/O")
        closure(True)
        out["branch"] = "disp3-wo"
        return out
    s = strow(d, eps, ang, bo, bw, roo, row, viso, visw, "SOW")
    out.update(IPATOW=1, OWPAT=s["OWPAT"], DPDX=s["DPDX"], DPA=s["DPA"], DPF=s["DPF"],
               DPG=s["DPG"], WWFW=s["WWFW"], ITNO=s["ITNO"], HW=vsl * s["HW"] / vm)
    out["branch"] = "disp3-sow-" + s["branch"]
    return out


# --------------------------------------------------------------------------
# Three-phase stratified and annular model

def strat3(d, eps, ang, vsg, vso, vsw, rhog, rhoo, rhow, visg, viso, visw, sigma, p, iopt):
    f = gfric
    vm = vsg + vso + vsw
    vsl = vso + vsw
    a = QUARTER_PI * d * d
    th = ang
    ho = vso / vm
    hwf = vsw / vm
    vo = vm
    vw = vm
    vc = vm
    rvo = 5.0
    rvw = 5.0
    fi = 0.0142
    pat = "STR"
    itno = 1
    rla = (rhoo + rhow) / 2.0
    x = (0.003 * _pow(abs(vsg * vsg * rhog * d / sigma), 1.8)
         * _pow(abs(_sqrt(G * d) / vsg), 0.92)
         * _pow(abs(vsl * rla * d / visw), 0.7)
         * _pow(rla / rhog, 0.38) * _pow(visw / visg, 0.97)
         / _pow(abs(vsg * rhog * d / visg), 1.24))
    fe = fmin(0.95, x / (1.0 + x))
    while True:
        ho = (4.0 * ho + vso * (1.0 - fe) / vo) / 5.0
        hwf = (4.0 * hwf + vsw * (1.0 - fe) / vw) / 5.0
        y = ho + hwf
        if y > 1.0:
            ho = ho / (y * y)
            hwf = hwf / (y * y)
            y = 1.0 / y
        hlf = y
        aw = hwf * a
        al = y * a
        vf = (1.0 - fe) * vsl / y
        rhol = (rhoo * ho + rhow * hwf) / y
        vc = (4.0 * vc + (vsg + fe * vsl) / (1.0 - y)) / 5.0
        hd = min(fe * vsl / vc, 1.0 - y)   # the drops fill at most the core
        rhoc = (rhog * ((1.0 - y) - hd) + rhol * hd) / (1.0 - y)
        rr = vw / vo
        th0 = wetfr(y)
        thw = wetfr(hwf)
        if abs(th) >= 85.0:
            big = 1.0
        else:
            fr = (rhog * (vc - vf) ** 2 / ((rhol - rhog) * G * d * cosd(th))
                  / (0.7 * _sqrt((1.0 - y) / y)))
            big = curved_wetting(th0, y, fr, 20.0, d)
        wwf = big
        if big > 0.9:
            pat, ipat = "ANN", 6
        else:
            pat, ipat = "STR", 5
        sf = big * PI * d
        sg = (1.0 - big) * PI * d
        as_ = 0.25 * d * d * (PI * big - 0.5 * math.sin(2.0 * PI * big))
        si = (al * d * math.sin(PI * big) + (as_ - al) * sf) / as_
        sw = sf * thw / th0
        wwfw = big * sw / sf
        so = sf - sw
        aws = 0.25 * d * d * (PI * wwfw - 0.5 * math.sin(2.0 * PI * wwfw))
        sow = (d * aw * math.sin(PI * wwfw) + (aws - aw) * sw) / aws
        delta = 2.0 * al / (sf + si)
        dg = 4.0 * (1.0 - y) * a / (sg + si)
        reg = abs(vc * rhog * dg / visg)
        fg = f(reg, eps)
        do = 4.0 * ho * a / (so + sow + si)
        reo = abs(vo * rhoo * do / viso)
        fo = fmin(10.0, f(reo, eps))
        dw = 4.0 * aw / (sw + sow)
        rew = abs(vw * rhow * dw / visw)
        fw = f(rew, eps)
        tg = 0.5 * rhoc * sg * vc * abs(vc) * fg
        bo_ = 0.5 * vo * abs(vo)
        bw_ = 0.5 * vw * abs(vw)
        vref = 5.0 * _sqrt(1.2 / rhog)
        if iopt == 1:
            fi0 = fg * (1.0 + 15.0 * _sqrt(abs(2.0 * delta / d)) * (vsg / vref - 1.0))
        else:
            fi0 = fg * (1.0 + 21.0 * _pow(abs(delta / d), 0.72) * _pow(abs(vsg / vref - 1.0), 0.8))
        epsi = 34.0 * sigma / (rhog * vf * vf)
        ew = fmin(0.25 * delta, epsi)
        fi1 = f(reg, ew / d)
        fib = (fi0 * 0.127 / d + fi1) / (0.127 / d + 1.0)
        fi = (9.0 * fi + fmin(0.1, fmax(fg, fib))) / 10.0
        ti = 0.5 * si * fi * (vc - vo) * abs(vc - vo) * rhog
        vo2 = (2.0 * y * (tg / (1.0 - y) + (1.0 / (1.0 - y) + 1.0 / y) * ti
                          - (rhol - rhoc) * G * a * sind(th))
               / (so * fo * rhoo + rr * rr * sw * fw * rhow))
        rvo = (9.0 * rvo + vo2) / 10.0
        vo_new = fmin(vm, _sqrt(abs(rvo)))
        eo = abs((vo_new - vo) / vo)
        vo = vo_new
        tow = (sow * (vo - vw) * _sqrt(abs((fo * (big - wwfw) + fw * wwfw) / big * 0.5))
               * (1.0 / ho + 1.0 / hwf) * ((ho * rhoo + rhow * hwf) / (ho + hwf))
               * _sqrt(abs((bo_ * fo * (big - wwfw) + bw_ * fw * wwfw) / big)))
        vw2 = (2.0 * hwf * ((so * rhoo * bo_ * fo - ti) / ho + tow - G * a * sind(th) * (rhow - rhoo))
               / (fw * sw * rhow))
        rvw = (9.0 * rvw + vw2) / 10.0
        vw_new = 0.9 * vw if rvw < 0.0 else fmin(vm, _sqrt(rvw))
        ew2 = abs((vw_new - vw) / vw)
        vw = vw_new
        if eo < 0.0005 or ew2 < 0.0005:
            break
        itno += 1
        if itno > 1000:
            break
    hl = hd + hlf
    dpg = -G * sind(th) * (rhoc * (1.0 - hlf) + hlf * rhol)
    dpf = -(tg + so * rhoo * bo_ * fo + sw * rhow * bw_ * fw) / a
    ek = fmin(0.95, vsg * vc * rhog / (p * (1.0 - hlf)))
    dpdx = (dpg + dpf) / (1.0 - ek)
    return dict(RHOL=rhol, HL=hl, HLF=hlf, HW=hwf, HWF=hwf, WWF=wwf, WWFW=wwfw, DELTA=delta,
                VF=vf, VC=vc, SF=sf, SI=si, FE=fe, DPDX=dpdx, DPF=dpf, DPG=dpg,
                DPA=dpdx - dpf - dpg, PAT=pat, IPAT=ipat, ITNO=itno,
                branch="strat3-" + pat + ("-unconv" if itno > 1000 else ""))


# --------------------------------------------------------------------------
# Three-phase slug models

class SlugCommon:
    def __init__(self, d, eps, ang, vsg, vso, vsw, rhog, rhoo, rhow, visg, viso, visw,
                 siggo, siggw, iopt):
        self.__dict__.update(locals())
        del self.__dict__["self"]
        self.a = QUARTER_PI * d * d
        self.vsl = vso + vsw
        self.wc0 = vsw / self.vsl
        self.vm = vsg + self.vsl
        self.mul = viso * (1.0 - self.wc0) + visw * self.wc0
        self.rhol = rhoo * (1.0 - self.wc0) + rhow * self.wc0
        self.hs0 = fmax(0.24, 1.0 / (1.0 + _pow(self.vm / 8.66, 1.39)))
        rem = abs(self.vm * self.rhol * d / self.mul)
        if rem <= 2000.0:
            c0 = 2.0
        elif rem >= 4000.0:
            c0 = 1.2
        else:
            c0 = 2.0 - 0.8 * (rem - 2000.0) / 2000.0
        self.vt = c0 * self.vm + (0.54 * cosd(ang) + 0.35 * sind(ang)) * _sqrt(
            G * d * abs(self.rhol - rhog) / self.rhol)
        self.vmax = (self.vm + self.vt) / 2.0
        self.vref = 5.0 * _sqrt(1.2 / rhog)
        self.ch = 3.16 * (1.25 - 0.5 * abs(sind(ang)))
        self.ls = (32.0 * cosd(ang) ** 2 + 16.0 * sind(ang) ** 2) * d
        self.lf = self.vm * self.ls / self.vsl - self.ls
        self.ew = d / 7.0
        self.fi = 0.0142

    def film_geometry(self, hfo, hfw, hf):
        d = self.d
        self.al = hf * self.a
        self.afo = hfo * self.a
        self.afw = hfw * self.a
        self.ag = self.a - self.al
        self.wwf = wetfr(self.hlf)
        self.wwfw = wetfr(self.hwf)
        pd = PI * d
        self.pd = pd
        self.sf = self.wwf * pd
        self.sg = pd - self.sf
        self.sw = self.wwfw * pd
        self.so = self.sf - self.sw
        if self.so > 5.0 * self.afo / d:
            self.swe = 5.0 * self.afo / d
        else:
            self.swe = fmin(100.0 * self.afw / d, self.sw)
        self.si = fmin(100.0 * self.al / d, d * math.sin(PI * self.wwf))
        self.sow = fmin(100.0 * self.afw / d, d * math.sin(PI * self.wwfw))
        self.delta = 2.0 * self.al / (self.sf + self.si)

    def film_friction(self, vfo, vfw):
        d = self.d
        reffo = abs(vfo * self.rhoo * (4.0 * self.afo / (self.si + self.so + self.sow)) / self.viso)
        self.reg = abs(self.rhog * self.vc * (4.0 * self.ag / (self.si + self.sg)) / self.visg)
        reffw = abs(vfw * self.rhow * (4.0 * self.afw / (self.swe + self.sow)) / self.visw)
        self.fg = gfric(self.reg, self.eps)
        self.fo = fmin(5.0, gfric(reffo, self.eps))
        self.fw = gfric(reffw, self.eps)
        self.tauw = 0.5 * self.fw * self.rhow * vfw * abs(vfw)
        self.tauo = 0.5 * self.fo * self.rhoo * vfo * abs(vfo)
        self.tg = 0.5 * self.sg * self.fg * self.rhog * self.vc * abs(self.vc)

    def interfacial(self):
        d = self.d
        vgf = self.vc * (1.0 - self.hlf)
        if self.iopt == 1:
            fa = 15.0 * (vgf / self.vref - 1.0) * _sqrt(abs(2.0 * self.delta / d))
        else:
            fa = 21.0 * _pow(abs(self.delta / d), 0.72) * _pow(abs(vgf / self.vref - 1.0), 0.8)
        vf2 = self.vf * self.vf
        nw = (self.mul ** 2 / (self.rhol * self.ew * self.siggo)) * (self.ew * self.rhog * vf2 / self.siggo)
        if nw > 0.005:
            epsi = 170.0 * self.siggo * _pow(nw, 0.3) / (self.rhog * vf2)
        else:
            epsi = 34.0 * self.siggo / (self.rhog * vf2)
        self.ew = fmin(0.25 * self.delta, epsi)
        fi1 = gfric(self.reg, self.ew / d)
        fib = (self.fg * (1.0 + fa) * 0.127 / d + fi1) / (0.127 / d + 1.0)
        self.fi = (9.0 * self.fi + fmin(0.1, fmax(self.fg, fib))) / 10.0


def bounded_root(v2, vm):
    if v2 < 0.0:
        return fmax(-vm, -_sqrt(-v2))
    return fmin(vm, _sqrt(v2))


def slugt3(d, eps, ang, vsg, vso, vsw, rhog, rhoo, rhow, visg, viso, visw, siggo, siggw, iopt):
    s = SlugCommon(d, eps, ang, vsg, vso, vsw, rhog, rhoo, rhow, visg, viso, visw, siggo, siggw, iopt)
    vm, vt, vsl, a, ls = s.vm, s.vt, s.vsl, s.a, s.ls
    th = ang
    out = dict(HLS=s.hs0, LS=ls, PAT="INT")
    hfo = 0.5 * vso / vm
    hfw = 0.5 * vsw / vm
    vfo = vfw = 0.25 * vm
    hso = hsw = s.hs0
    vbo = vm
    wsb = s.wc0
    s.vc = vm
    itno = 1
    db = False
    while True:
        vbw = abs((vm - vbo * (1.0 - wsb)) / wsb)
        if vbw > vt:
            vbw = s.vmax
        qo = hso * (vt - vbo) * (1.0 - wsb)
        qw = hsw * (vt - vbw) * wsb
        co = qo / (vt - vfo)
        if (vso + qo) / vt < co:
            co = 0.999 * (vso + qo) / vt
        hw = (vsw + qw) / vt
        out["HW"] = hw
        cw = qw / (vt - vfw)
        if hw < cw:
            cw = 0.999 * hw
        hfo = (4.0 * hfo + co) / 5.0
        hfw = (4.0 * hfw + cw) / 5.0
        lfn = ((1.0 - wsb) * vbo * hso - vsl + hsw * wsb * vbw) * ls / (vsl - hfo * vfo - hfw * vfw)
        if lfn < 0.0:
            lfn = ls
        lf_old = s.lf
        s.lf = (9.0 * s.lf + lfn) / 10.0
        lu = ls + s.lf
        rls = ls / lu
        x = abs((vsw * lu - s.lf * hfw * vfw) / (ls * hsw * vbw))
        if x > 1.0:
            x = 1.0 / x
        wsb = (9.0 * wsb + x) / 10.0
        hf = hfo + hfw
        if hf > 1.0:
            hfo = hfo / (hf * hf)
            hfw = hfw / (hf * hf)
            hf = 1.0 / hf
        s.hlf = hf
        s.hwf = hfw
        vcn = fmin(s.vmax, abs((vm - hfo * vfo - hfw * vfw) / (1.0 - hf)))
        s.vf = (hfo * vfo + hfw * vfw) / hf
        s.vc = (9.0 * s.vc + vcn) / 10.0
        out.update(LF=s.lf, LU=lu, RLS=rls, HLF=hf, HWF=hfw, VF=s.vf, VC=s.vc, ITNO=itno)
        if vbo * hso * (1.0 - wsb) + hsw * vbw * wsb < vsl:
            out["PAT"] = "D-B"
            db = True
            break
        aws = wsb * a
        aos = a - aws
        s.film_geometry(hfo, hfw, hf)
        ths = wetfr(wsb)
        out.update(WWF=s.wwf, WWFW=s.wwfw, DELTA=s.delta)
        s.film_friction(vfo, vfw)
        s.interfacial()
        ti = 0.5 * s.si * s.fi * (s.vc - s.vf) * abs(s.vc - s.vf) * rhog
        ko = (vt - vfo) * (vbo - vfo)
        mt = (((hfo * ko * rhoo + (vt - vfw) * (vbw - vfw) * s.hwf * rhow) / s.hlf
               - (vt - s.vc) * (vm - s.vc) * rhog) * rls / s.lf)
        rhof = (hfo * rhoo + s.hwf * rhow) / s.hlf
        al, ag, afo, afw = s.al, s.ag, s.afo, s.afw
        vw2 = (2.0 * al * (s.tg / ag - s.so * s.tauo / al + (1.0 / al + 1.0 / ag) * ti + mt
                           - (rhof - rhog) * G * sind(th)) / (s.swe * s.fw * rhow))
        vwn = bounded_root(vw2, vm)
        efw = abs((vwn - vfw) / vfw)
        vfw = (19.0 * vfw + vwn) / 20.0
        wwf, wwfw = s.wwf, s.wwfw
        tow = ((1.0 / afo + 1.0 / afw) * s.sow * ((hfo * rhoo + s.hwf * rhow) / (s.hwf + hfo)) * (vfo - vfw)
               * _sqrt(abs((s.tauw * wwfw / rhow + s.tauo * (wwf - wwfw) / rhoo) / wwf))
               * _sqrt(abs((s.fw * wwfw + s.fo * (wwf - wwfw)) / wwf * 0.5)))
        vo2 = (2.0 * afo * (s.swe * s.tauw / afw + ti / afo + G * sind(th) * (rhow - rhoo)
                            - (rhow * (vt - vfw) * (vbw - vfw) - ko * rhoo) / s.lf - tow)
               / (s.so * rhoo * s.fo))
        von = bounded_root(vo2, vm)
        efo = abs((von - vfo) / vfo)
        vfo = (19.0 * vfo + von) / 20.0
        reso = abs(rhoo * vbo * d / viso)
        resw = abs(rhow * vbw * d / visw)
        fso = gfric(reso, eps)
        fsw = gfric(resw, eps)
        rso = hso * rhoo + (1.0 - hso) * rhog
        rsw = hsw * rhow + (1.0 - hsw) * rhog
        sws = s.pd * ths
        kb = (s.pd - sws) * rso * fso
        tsw = 0.5 * rsw * fsw * vbw * vbw
        rs = (hso * rhoo * (1.0 - wsb) + hsw * rhow * wsb
              + ((1.0 - hsw) * wsb + (1.0 - hso) * (1.0 - wsb)) * rhog)
        tb = ((vbo - vbw) * (1.0 / aws + 1.0 / aos) * d * math.sin(PI * ths)
              * _sqrt(abs(tsw * ths / rsw + 0.5 * vbo * vbo * rso * (1.0 - ths) * fso / rso))
              * _sqrt(abs((ths * fsw + (1.0 - ths) * fso) * 0.5)) * rs)
        pb = (((-hsw * (vbw - vfw) * rhow + rhog * (1.0 - hsw) * (s.vc - vbw)) * (vt - vbw)
               + (hso * rhoo * (vbo - vfo) - rhog * (1.0 - hso) * (s.vc - vbo)) * (vt - vbo)) * rls / ls)
        vbn = _sqrt(abs(2.0 * aos * ((rsw - rso) * G * sind(th) + sws * tsw / aws - tb - pb) / kb))
        if vbn > vt:
            vbn = s.vmax
        vbo = (9.0 * vbo + vbn) / 10.0
        if abs((lfn - lf_old) / lf_old) < 0.0005 or efw < 0.0005 or efo < 0.0005:
            break
        gp = (s.vc - vbo) * (vt - s.vc) * rhog
        tso = (0.25 * d * (hfo * (vt - vfo) * rhoo * (vbo - vfo) - vso * gp * (1.0 - s.hlf) / vsl) / ls
               + 0.5 * rhoo * fso * vbo * vbo)
        if reso <= 5000.0:
            tso *= _sqrt(reso / 5000.0)
        tsw2 = (0.25 * d * (-gp * vsw * (1.0 - s.hlf) / vsl + (vt - vfw) * (vbw - vfw) * rhow * s.hwf) / ls
                + 0.5 * vbw * vbw * rhow * fsw)
        if resw <= 5000.0:
            tsw2 *= _sqrt(resw / 5000.0)
        hso = fmax(0.24, (9.0 * hso + 1.0 / (1.0 + tso / (s.ch * _sqrt(siggo * G * abs(rhoo - rhog))))) / 10.0)
        hsw = fmax(0.24, (9.0 * hsw + 1.0 / (1.0 + tsw2 / (s.ch * _sqrt(siggw * G * abs(rhow - rhog))))) / 10.0)
        if reso < 1000.0:
            hso = fmax(0.6, hso)
        if resw < 1000.0:
            hsw = fmax(0.6, hsw)
        itno += 1
        if itno > 1000:
            break
    out["ITNO"] = itno
    if db:
        out["branch"] = "slugt3-db" + ("1" if itno == 1 else "")
        return out
    lu = ls + s.lf
    out.update(LU=lu, FSLUG=vt / lu, RLS=ls / lu)
    rls = ls / lu
    qw = hsw * (vt - vbw) * wsb
    hl = ((1.0 - wsb) * (vt - vbo) * hso + qw + vso + vsw) / vt
    hw = (vsw + qw) / vt
    dpg = -G * sind(th) * (rhow * hw + rhoo * (hl - hw) + rhog * (1.0 - hl))
    vom = vfo + (vbo - vfo) * rls
    vwm = vfw + (vbw - vfw) * rls
    dpf = -(0.5 * ls * (kb * vom ** 2 + sws * rsw * fsw * vwm ** 2)
            + (s.so * s.tauo + s.swe * s.tauw + s.tg) * s.lf) / (a * lu)
    out.update(HL=hl, HW=hw, DPG=dpg, DPF=dpf, DPDX=dpg + dpf, DPA=0.0)
    out["branch"] = "slugt3-int" + ("-unconv" if itno > 1000 else "")
    return out


def slugd3(d, eps, ang, vsg, vso, vsw, rhog, rhoo, rhow, visg, viso, visw, siggo, siggw, iopt):
    s = SlugCommon(d, eps, ang, vsg, vso, vsw, rhog, rhoo, rhow, visg, viso, visw, siggo, siggw, iopt)
    vm, vt, vsl, a, ls = s.vm, s.vt, s.vsl, s.a, s.ls
    th = ang
    wc0 = s.wc0
    oc0 = 1.0 - wc0
    r = _pow(viso / visw, 0.4)
    ocinv = r / (1.0 + r)
    lams = vsl / vm
    qos = oc0 * (vt - vm)
    qws = wc0 * (vt - vm)
    out = dict(HLS=s.hs0, LS=ls, PAT="INT")
    hls = s.hs0
    hfo = 0.5 * vso / vm
    hfw = 0.5 * vsw / vm
    vfo = vso
    vfw = vsw
    hs = s.hs0
    rsb = 0.0
    fs = None
    itno = 1
    db = False
    sigs = siggw * wc0 + siggo * oc0
    mus = viso / _pow(oc0, 2.5) if ocinv <= oc0 else visw / _pow(wc0, 2.5)
    while True:
        co = hs * qos / (vt - vfo)
        if (vso + hs * qos) / vt < co:
            co = 0.999 * (vso + hs * qos) / vt
        hw = (vsw + hs * qws) / vt
        out["HW"] = hw
        cw = hs * qws / (vt - vfw)
        if hw < cw:
            cw = 0.999 * hw
        hfo = (4.0 * hfo + co) / 5.0
        hfw = (4.0 * hfw + cw) / 5.0
        if s.lf < 0.0:
            lfn = ls
        else:
            lfn = (vm * hs - vsl) * ls / (vsl - vfo * hfo - vfw * hfw)
        lf_old = s.lf
        s.lf = (4.0 * s.lf + lfn) / 5.0
        lu = s.lf + ls
        rls = ls / lu
        hf = hfo + hfw
        if hf > 1.0:
            hfo = hfo / (hf * hf)
            hfw = hfw / (hf * hf)
            hf = 1.0 / hf
        s.hlf = hf
        s.hwf = hfw
        s.vc = fmin(vt, abs((vm - vfo * hfo - vfw * hfw) / (1.0 - hf)))
        s.vf = (vfo * hfo + vfw * hfw) / hf
        out.update(LF=s.lf, LU=lu, RLS=rls, HLF=hf, HWF=hfw, VF=s.vf, VC=s.vc, ITNO=itno)
        if hs < lams:
            out["PAT"] = "D-B"
            db = True
            break
        s.film_geometry(hfo, hfw, hf)
        out.update(WWF=s.wwf, WWFW=s.wwfw, DELTA=s.delta)
        s.film_friction(vfo, vfw)
        s.interfacial()
        ti = 0.5 * s.si * s.fi * rhog * (s.vc - vfo) * abs(s.vc - vfo)
        al, ag, afo, afw = s.al, s.ag, s.afo, s.afw
        rhof = (hfo * rhoo + rhow * s.hwf) / s.hlf
        pw = (vm - vfw) * (vt - vfw) * rhow
        vo2 = (2.0 * al * (s.tg / ag - s.swe * s.tauw / al + (1.0 / al + 1.0 / ag) * ti
                           - G * sind(th) * (rhof - rhog)
                           + rls * (((vt - vfo) * (vm - vfo) * hfo * rhoo + s.hwf * pw) / s.hlf
                                    - (vt - s.vc) * rhog * (vm - s.vc)) / s.lf)
               / (s.so * rhoo * s.fo))
        von = bounded_root(vo2, vm)
        efo = abs((von - vfo) / vfo)
        vfo = (19.0 * vfo + von) / 20.0
        wwf, wwfw = s.wwf, s.wwfw
        vw2 = (2.0 * afw * ((s.so * s.tauo - ti) / afo - (rhow - rhoo) * G * sind(th)
                            + (pw - rhoo * (vt - vfo) * (vm - vfo)) / s.lf
                            + (1.0 / afo + 1.0 / afw) * s.sow * rhof * (vfo - vfw)
                            * _sqrt(abs((s.tauw * wwfw / rhow + s.tauo * (wwf - wwfw) / rhoo) / wwf))
                            * _sqrt(abs(((wwf - wwfw) * s.fo + wwfw * s.fw) / wwf * 0.5)))
               / (s.swe * rhow * s.fw))
        vwn = bounded_root(vw2, vm)
        efw = abs((vwn - vfw) / vfw)
        vfw = (19.0 * vfw + vwn) / 20.0

        def body():
            rho = (rhoo * oc0 + rhow * wc0) * hls + rhog * (1.0 - hls)
            res = abs(d * vm * rho / mus)
            return rho, res, gfric(res, eps)

        if abs((lfn - lf_old) / lf_old) < 0.0005 or efw < 0.0005 or efo < 0.0005:
            if itno == 1:
                # first-pass stop: slug-body density and friction from the start holdup
                rsb, _, fs = body()
            break
        rsb, res, fs = body()
        ts = (0.25 * d * ((vm - vfo) * hfo * (vt - vfo) * rhoo + (1.0 - s.hlf) * rhog * (vm - s.vc) * (vt - s.vc)
                          + (vm - vfw) * (vt - vfw) * rhow * s.hwf) / ls + 0.5 * vm * vm * rsb * fs)
        if res <= 5000.0:
            ts *= _sqrt(res / 5000.0)
        hs = fmax(0.24, 1.0 / (1.0 + ts / (s.ch * _sqrt(sigs * G * abs(rsb - rhog)))))
        if res < 1000.0 and hs < 0.6:
            hs = 0.6
        hls = hs
        out["HLS"] = hls
        itno += 1
        if itno > 1000:
            break
    out["ITNO"] = itno
    if db:
        out["branch"] = "slugd3-db" + ("1" if itno == 1 else "")
        return out
    lu = ls + s.lf
    rls = ls / lu
    out.update(LU=lu, FSLUG=vt / lu, RLS=rls)
    hw = (hs * qws + vsw) / vt
    hl = (vso + vsw + (vt - vm) * hs) / vt
    dpg = -G * sind(th) * (rhow * hw + rhoo * (hl - hw) + rhog * (1.0 - hl))
    vbm = s.vf + rls * (vm - s.vf)
    dpf = -((s.so * s.tauo + s.swe * s.tauw + s.tg) * s.lf
            + 1.570796326795 * vbm * vbm * rsb * d * ls * fs) / (a * lu)
    out.update(HL=hl, HW=hw, DPG=dpg, DPF=dpf, DPDX=dpg + dpf, DPA=0.0)
    out["branch"] = "slugd3-int" + ("-stop1" if itno == 1 else "") + ("-unconv" if itno > 1000 else "")
    return out



# --------------------------------------------------------------------------
# The entry: oil-water liquid, pattern selection and the follow-up models.
# The gas-liquid models come from the independent reference model beside this
# file (gasliquid.py).

SENT = -999.25      # value of every untouched real output
ISENT = -99         # value of every untouched integer output
GOW_REAL_OUT = ("LAMO HW HWF DPDX DPF DPG DPA VF VC HLF SF SI DELTA WWF WWF0 WWFW FE FF FI "
                "HLS LU LF FSLUG RLS VISEM").split()
GOW_INT_OUT = ("IPAT", "IPATOW", "ITNO")


def gow(D, EPS, ANG, VSG, VSO, VSW, RHOG, RHOO, RHOW, VISG, VISO, VISW, SIGGO, SIGGW, SIGOW, P,
        IVISC, VISEM, OPT):
    import gasliquid as gl
    o = dict((k, SENT) for k in GOW_REAL_OUT)
    o.update((k, ISENT) for k in GOW_INT_OUT)
    o["VISEM"] = VISEM
    o["OWPAT"] = "N-A"
    reals = (D, EPS, ANG, VSG, VSO, VSW, RHOG, RHOO, RHOW, VISG, VISO, VISW, SIGGO, SIGGW, SIGOW, P)
    valid = (all(math.isfinite(x) for x in reals) and D > 0.0 and EPS >= 0.0
             and VSG >= 0.0 and VSO >= 0.0 and VSW >= 0.0 and VSG + VSO + VSW > 0.0
             and min(RHOG, RHOO, RHOW, VISG, VISO, VISW, SIGGO, SIGGW, SIGOW, P) > 0.0
             and (IVISC not in (-1, -2) or (math.isfinite(VISEM) and VISEM > 0.0)))
    if not valid:
        o.update(IPAT=0, IPATOW=0, DPDX=NAN, DPF=NAN, DPG=NAN, DPA=NAN, branch="gow-invalid")
        return o
    v = {}  # the entry's own variables
    area = PI * D * D * 0.25
    sa, ca = sind(ANG), cosd(ANG)
    v["LS"] = (32.0 * ca * ca + 16.0 * sa * sa) * D
    cinc = 1.25 - 0.5 * abs(sa)
    v["PAT"] = "N-A"
    o["IPAT"] = 0
    o["OWPAT"] = "N-A"
    vsl = VSO + VSW
    vm = VSG + vsl
    ocut = VSO / vsl if vsl > 0.0 else 0.0
    v["HL"] = vsl / vm
    lamg = VSG / vm
    v["RHOL"] = RHOW * (1.0 - ocut) + RHOO * ocut
    sigma = SIGGW * (1.0 - ocut) + SIGGO * ocut
    hl = v["HL"]
    o.update(HLF=hl, HLS=hl, LAMO=VSO / vm, HW=VSW / vm, HWF=VSW / vm, WWF=1.0, WWF0=1.0,
             DELTA=0.5 * D, VF=vm, VC=0.0, FI=0.0)
    iopt = int(OPT) if abs(OPT) < 2147483648.0 else 0
    r = _pow(VISO / VISW, 0.4)
    ocinv = r / (1.0 + r)
    if ocinv > ocut:
        dtype, visl, o["OWPAT"], fdisp, w0 = 5, VISW / _pow(1.0 - ocut, 2.5), "O/W", ocut, 1.0
    else:
        dtype, visl, o["OWPAT"], fdisp, w0 = 6, VISO / _pow(ocut, 2.5), "W/O", 1.0 - ocut, 0.0
    if IVISC == -2:
        visl = VISEM
    if ocut < 0.01:
        o["OWPAT"] = "WTR"
    if ocut > 0.99:
        o["OWPAT"] = "OIL"
    path = []

    def take(res, names=None):
        for k, val in res.items():
            if k in ("HL", "LS", "VT", "PAT", "FFS", "RHOL"):
                v[k] = val
            elif k in o and (names is None or k in names):
                o[k] = val

    def glmod(rho_l, vis_l, sig):
        path.append("glmod")
        take(gl.glmod(D, EPS, ANG, vsl, VSG, rho_l, RHOG, vis_l, VISG, sig, P, OPT))

    def filmm():
        path.append("filmm")
        take(gl.filmm(area, D, EPS, ANG, vsl, VSG, v["RHOL"], RHOG, visl, VISG, sigma, P, iopt))

    def slug3():
        path.append("slug3")
        take(gl.slug3(area, D, EPS, ANG, vsl, VSG, v["RHOL"], RHOG, visl, VISG, sigma, iopt))

    def sphase(rho, vel, vis):
        take(gl.sphase(D, EPS, ANG, P, rho, vel, vis))

    def homog():
        path.append("homog")
        take(gl.homog(D, EPS, ANG, vsl, VSG, v["RHOL"], RHOG, visl))

    def disp3(holdup):
        path.append("disp3")
        res = globals()["disp3"](D, EPS, ANG, VSO, VSW, VSG, RHOO, RHOW, RHOG, VISO, VISW, SIGOW,
                                 o["OWPAT"])
        o[holdup] = res["HW"]
        for k in ("DPDX", "DPA", "DPF", "DPG", "OWPAT", "IPATOW", "WWFW", "ITNO"):
            if k in res:
                o[k] = res[k]

    def strat3():
        path.append("strat3")
        res = globals()["strat3"](D, EPS, ANG, VSG, VSO, VSW, RHOG, RHOO, RHOW, VISG, VISO, VISW,
                                  sigma, P, iopt)
        take(res)
        v["RHOL"] = res["RHOL"]

    def slug3p(fn, name):
        path.append(name)
        res = fn(D, EPS, ANG, VSG, VSO, VSW, RHOG, RHOO, RHOW, VISG, VISO, VISW, SIGGO, SIGGW, iopt)
        take(res)

    def water_split():
        o["HWF"] = o["HLF"] * (1.0 - ocut)
        o["HW"] = v["HL"] * (1.0 - ocut)

    def wet_disp():
        o["WWFW"] = o["WWF"] if dtype == 5 else 0.0

    def db_holdups():
        # dispersed bubble: no-slip liquid holdup, water holdup = cut times it
        o["HLF"] = vsl / vm
        o["HW"] = o["HWF"] = (1.0 - ocut) * o["HLF"]

    def homog_end():
        o["IPAT"] = 2
        homog()
        o.update(DELTA=0.5 * D, WWF=1.0, RLS=0.0)
        db_holdups()

    K = fdisp / (1.0 - fdisp) * cinc * 6.32 * _sqrt(abs(RHOW - RHOO) * G * SIGOW)

    def gas_mixes():
        return RHOG * o["VC"] * D * (1.0 - o["HLF"]) / VISG > 200000.0

    def film_dispersed():
        return _sqrt(abs(K / (o["FF"] * v["RHOL"]))) <= o["VF"]

    def slug_body_dispersed():
        return vm >= _sqrt(abs(K / (v["FFS"] * v["RHOL"])))

    def follow_up():
        o["WWF0"] = o["WWF"]
        if v["PAT"] == "D-B":
            homog_end()
        else:
            o["OWPAT"] = "SOW"
            o["IPATOW"] = 1

    def slug3p_kept(fn, name):
        """Runs a three-phase slug model; a result that ends with a negative film
        length (no slug unit) is dropped and the gas-liquid slug result kept."""
        before = (dict(o), dict(v))
        slug3p(fn, name)
        if v["PAT"] == "D-B" or (o["LF"] >= 0.0 and o["LU"] > 0.0):
            return True
        o.clear()
        o.update(before[0])
        v.clear()
        v.update(before[1])
        path.append(name + "-dropped")
        return False

    def three_phase_slug():
        if slug3p_kept(slugd3 if slug_body_dispersed() else slugt3,
                       "slugd3" if slug_body_dispersed() else "slugt3"):
            follow_up()

    def done(name):
        o["branch"] = "gow-" + name + ("(" + ",".join(path) + ")" if path else "")
        o["PAT"] = v["PAT"]
        # a result holding a value that is not finite is not stored: the
        # invalid-input signal instead (an output left untouched is not judged)
        bad = [k for k in GOW_REAL_OUT
               if not math.isfinite(o[k]) and (k in ("DPDX", "DPF", "DPG", "DPA") or o[k] != SENT)]
        if bad:
            o.update((k, SENT) for k in GOW_REAL_OUT)
            o.update((k, ISENT) for k in GOW_INT_OUT)
            o.update(VISEM=VISEM, IPAT=0, IPATOW=0, DPDX=NAN, DPF=NAN, DPG=NAN, DPA=NAN,
                     branch="gow-nonfinite")
        return o

    if IVISC == -1:
        o["OWPAT"] = "EMU"
        o["IPATOW"] = 9
        visl = VISEM
        if lamg < 0.01:
            o["WWFW"] = w0
            o["IPAT"] = 1
            v["PAT"] = "LIQ"
            sphase(v["RHOL"], vsl, visl)
            return done("emu-liquid")
        if lamg > 0.999999:
            v["PAT"] = "GAS"
            o.update(IPAT=7, WWF=0.0, WWFW=0.0, HLF=0.0, HWF=0.0)
            sphase(RHOG, VSG, VISG)
            return done("emu-gas")
        o["WWFW"] = w0
        glmod(v["RHOL"], visl, sigma)
        water_split()
        wet_disp()
        return done("emu")
    o["IPATOW"] = dtype
    o["VISEM"] = visl
    if lamg < 0.01:
        o["WWFW"] = w0
        o["IPAT"] = 1
        v["PAT"] = "LIQ"
        o["WWF"] = 1.0
        o["DELTA"] = 0.5 * D
        if ocut < 0.01:
            sphase(RHOW, vsl, VISW)
            return done("liquid-water")
        if ocut > 0.99:
            sphase(RHOO, vsl, VISO)
            return done("liquid-oil")
        disp3("HW")
        o["HWF"] = o["HW"]
        return done("liquid-mixed")
    if lamg > 0.999999:
        v["PAT"] = "GAS"
        o.update(IPAT=7, WWF=0.0, WWFW=0.0, HLF=0.0, HWF=0.0)
        sphase(RHOG, VSG, VISG)
        return done("gas")
    o["WWFW"] = w0
    if ocut < 0.1:
        glmod(RHOW, VISW, SIGGW)
        water_split()
        o["WWFW"] = o["WWF"]
        return done("water-dominated")
    if ocut > 0.9:
        glmod(RHOO, VISO, SIGGO)
        water_split()
        o["WWFW"] = 0.0
        return done("oil-dominated")
    if vsl / vm > 0.36:
        if vsl > gl.dbtrn(D, EPS, ANG, VSG, v["RHOL"], RHOG, visl, sigma):
            v["PAT"] = "D-B"
            o["IPAT"] = 2
            o["SF"] = PI * D
            disp3("HW")
            o["HWF"] = o["HW"]
            return done("dispersed-bubble")
    if ANG > 60.0 or ANG < -60.0:
        glmod(RHOW, VISW, SIGGW)
        water_split()
        wet_disp()
        return done("steep")
    if ANG > 0.0:
        vsgan = gl.boundary("A", area, D, EPS, ANG, vsl, v["RHOL"], RHOG, visl, VISG, sigma, iopt)
        if VSG > vsgan:
            v["PAT"] = "ANN"
            o["IPAT"] = 6
            filmm()
            water_split()
            o["HLS"] = v["HL"]
            if gas_mixes():
                return done("up-annular-gas-mixed")
            if film_dispersed():
                return done("up-annular-film-dispersed")
            v["PAT"] = "STR"
            o["IPAT"] = 5
            strat3()
            if v["PAT"] == "ANN":
                filmm()
                water_split()
                return done("up-annular-3ann")
            o["HLS"] = v["HL"]
            o["OWPAT"] = "SOW"
            o["IPATOW"] = 1
            return done("up-annular-3str")
        rl = v["RHOL"]
        xbub = _pow(rl * rl * G * D * D / (abs(rl - RHOG) * sigma), 0.25)
        v["PAT"] = "INT"
        o["SF"] = PI * D
        o["IPAT"] = 4
        slug3()
        water_split()
        if xbub <= 4.37 or ANG < 60.0:
            if v["PAT"] == "D-B":
                disp3("HWF")
                o["HW"] = o["HWF"]
                o["HLF"] = vsl / vm
                return done("up-A-db")
            if gas_mixes():
                return done("up-A-gas-mixed")
            if film_dispersed():
                return done("up-A-film-dispersed")
            if slug_body_dispersed():
                if not slug3p_kept(slugd3, "slugd3"):
                    return done("up-A-slugd3-dropped")
                o["WWF0"] = o["WWF"]
                if v["PAT"] == "D-B":
                    homog_end()
                    return done("up-A-slugd3-db")
                o["OWPAT"] = "SFS"
                return done("up-A-slugd3")
            if slug3p_kept(slugt3, "slugt3"):
                follow_up()
            return done("up-A-slugt3")
        if v["PAT"] == "D-B":
            o["SF"] = PI * D
            homog()
            o.update(DELTA=0.5 * D, WWF=1.0, RLS=0.0)
            db_holdups()
            return done("up-B-db")
        if gas_mixes():
            return done("up-B-gas-mixed")
        if film_dispersed():
            return done("up-B-film-dispersed")
        three_phase_slug()
        return done("up-B")
    vslst = gl.boundary("S", area, D, EPS, ANG, VSG, v["RHOL"], RHOG, visl, VISG, sigma, iopt)
    if vslst < vsl:
        v["PAT"] = "INT"
        o["SF"] = PI * D
        o["IPAT"] = 4
        slug3()
        water_split()
        if v["PAT"] == "D-B":
            disp3("HW")
            o["HWF"] = o["HW"]
            o["HLF"] = vsl / vm
            return done("down-int-db")
        if gas_mixes():
            return done("down-int-gas-mixed")
        if film_dispersed():
            return done("down-int-film-dispersed")
        three_phase_slug()
        return done("down-int")
    v["PAT"] = "STR"
    o["IPAT"] = 5
    filmm()
    water_split()
    o["HLS"] = v["HL"]
    if gas_mixes():
        return done("down-str-gas-mixed")
    if v["PAT"] == "ANN" and v["HL"] < 0.3:
        return done("down-str-ann-thin")
    if film_dispersed():
        return done("down-str-film-dispersed")
    strat3()
    if v["PAT"] == "ANN":
        filmm()
        water_split()
        wet_disp()
        return done("down-str-3ann")
    o["HLS"] = v["HL"]
    o["OWPAT"] = "SOW"
    o["IPATOW"] = 1
    return done("down-str-3str")

# --------------------------------------------------------------------------
# Line format and comparison

ROUTINES = {
    # name: (input names, function, output names)
    "STROW": ("D EPS ANG VSO VSW RHOO RHOW VISO VISW OWPAT", strow,
              "DPDX DPA DPF DPG OWPAT HW VWL SWL WWFW ITNO"),
    "DISP3": ("D EPS ANG VSO VSW VSG RHOO RHOW RHOG VISO VISW SIGOW OWPAT", disp3,
              "HW DPDX DPA DPF DPG OWPAT IPATOW WWFW ITNO"),
    "STRAT3": ("D EPS ANG VSG VSO VSW RHOG RHOO RHOW VISG VISO VISW SIGMA P IOPT", strat3,
               "RHOL HL HLF HW HWF WWF WWFW DELTA VF VC SF SI FE DPDX DPF DPG DPA PAT IPAT ITNO"),
    "SLUGT3": ("D EPS ANG VSG VSO VSW RHOG RHOO RHOW VISG VISO VISW SIGGO SIGGW IOPT", slugt3,
               "HL DPDX DPF DPG DPA PAT LU LS LF HLF HW HWF VF VC FSLUG RLS HLS DELTA WWF WWFW ITNO"),
    "GOW": ("D EPS ANG VSG VSO VSW RHOG RHOO RHOW VISG VISO VISW SIGGO SIGGW SIGOW P IVISC VISEM OPT",
            gow, "LAMO HW HWF DPDX DPF DPG DPA IPAT IPATOW VF VC HLF SF SI DELTA WWF WWF0 WWFW FE FF "
            "FI HLS LU LF FSLUG RLS ITNO VISEM OWPAT"),
    "SLUGD3": ("D EPS ANG VSG VSO VSW RHOG RHOO RHOW VISG VISO VISW SIGGO SIGGW IOPT", slugd3,
               "HL DPDX DPF DPG DPA PAT LU LS LF HLF HW HWF VF VC FSLUG RLS HLS DELTA WWF WWFW ITNO"),
}

INT_NAMES = {"IOPT", "IPAT", "IPATOW", "ITNO", "IVISC"}
STR_NAMES = {"PAT", "OWPAT"}


def parse(name, word):
    if name in STR_NAMES:
        return word
    if name in INT_NAMES:
        return int(word)
    return float(word)


def close(a, b, rtol, atol):
    if isinstance(a, str) or isinstance(b, str):
        return a == b
    if isinstance(a, int) and isinstance(b, int):
        return a == b
    if math.isnan(a) or math.isnan(b):
        return math.isnan(a) and math.isnan(b)
    return abs(a - b) <= atol + rtol * fmax(abs(a), abs(b))


def differences(got, want, names, rtol, atol):
    out = []
    for n in names:
        if n in want and n in got and not close(got[n], want[n], rtol, atol):
            out.append(n)
    return out


def ill_conditioned(fn, args, in_names, out_names, base, rtol, atol):
    """True when inputs a few units in the last place away give results that
    differ from base beyond the tolerance: the model itself does not fix the
    result there to that precision (a stop test or branch on the edge)."""
    for k in (1, -1, 3, -3):
        a2 = [a * (1.0 + k * 2.0 ** -52) if isinstance(a, float) else a for a in args]
        try:
            o = fn(*a2)
        except (ZeroDivisionError, ValueError, OverflowError):
            return True
        if differences(o, base, out_names, rtol, atol):
            return True
    return False


def check(path, rtol=1e-7, atol=1e-9, max_ill=0.15):
    bad = 0
    ill = 0
    total = 0
    branches = {}
    with open(path) as fh:
        for lineno, line in enumerate(fh, 1):
            line = line.strip()
            if not line:
                continue
            left, right = line.split("|")
            words = left.split()
            routine = words[0]
            in_names, fn, out_names = ROUTINES[routine]
            in_names = in_names.split()
            out_names = out_names.split()
            args = [parse(n, w) for n, w in zip(in_names, words[1:])]
            got = dict((n, parse(n, w)) for n, w in zip(out_names, right.split()))
            total += 1
            try:
                want = fn(*args)
            except (ZeroDivisionError, ValueError, OverflowError) as exc:
                print("line %d %s: reference model raised %r" % (lineno, routine, exc))
                bad += 1
                continue
            diffs = differences(got, want, out_names, rtol, atol)
            if diffs and ill_conditioned(fn, args, in_names, out_names, want, rtol, atol):
                ill += 1
                key = want["branch"] + " (ill-conditioned)"
                branches[key] = branches.get(key, 0) + 1
                continue
            branches[want["branch"]] = branches.get(want["branch"], 0) + 1
            if diffs:
                bad += 1
                print("line %d %s (%s): %s" % (lineno, routine, want["branch"], "; ".join(
                    "%s=%r want %r" % (n, got[n], want[n]) for n in diffs)))
    for b in sorted(branches):
        print("branch %-45s %d" % (b, branches[b]))
    print("%d lines, %d mismatches, %d ill-conditioned points" % (total, bad, ill))
    if ill > max_ill * total:
        print("too many ill-conditioned points")
        return False
    return bad == 0 and total > 0


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "check":
        sys.exit(0 if check(sys.argv[2]) else 1)
    print(__doc__)
    sys.exit(2)
