#include "traverse/traverse.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "frame/spfric.h"
#include "pipecorr/threephase.h"
#include "point/point.h"

namespace pipecorr::traverse {

namespace {

using namespace blackoil;
namespace u = blackoil::units;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kDeg = std::numbers::pi / 180.0;
constexpr int32_t kMaxPieces = 1024;

bool finite_pos(double v) noexcept { return std::isfinite(v) && v > 0.0; }
bool finite_nonneg(double v) noexcept { return std::isfinite(v) && v >= 0.0; }

// Everything a traverse needs that does not change along the well.
struct Case {
    const PIPECORR_WELL* well;
    const PIPECORR_TRAVERSE_OPTIONS* opt;
    FieldFluid fluid;
    double qo, qw;      // m3/s, stock tank
    double qg;          // sm3/s, produced gas
    double wo, ww;      // stock-tank liquid fractions, the weights of the liquid mixture
    double sigow;       // N/m
    double flow_sign;   // dp/dMD = flow_sign * (gradient along the flow)
    bool up_well;
};

// Result of the gradient at one point.
struct Eval {
    int32_t status = PIPECORR_TRAV_OK;
    int32_t code = 0;
    int32_t reg = 0, reg2 = 0, flags = 0;
    double dpds = kNaN, dpf = kNaN, dph = kNaN, dpa = kNaN, vfrac = kNaN, holdup = kNaN;
    double vsg = kNaN, vsl = kNaN, vso = kNaN, vsw = kNaN;
    double rhog = kNaN, rhol = kNaN, rhoo = kNaN, rhow = kNaN, visg = kNaN, visl = kNaN, sigma = kNaN;
    double rs = kNaN, z = kNaN, bo = kNaN;
};

// Inclination of the flow above the horizontal, degrees, from the survey
// inclination from the vertical.
double flow_angle(const Case& c, double inc) noexcept { return c.up_well ? 90.0 - inc : inc - 90.0; }

// Griffith and Wallis (1961) bubble-flow boundary: bubble flow while the gas
// volume fraction vsg/vm is below L_B = 1.071 - 0.2218 vm^2/D (ft/s, ft), L_B >= 0.13.
bool griffith_bubble(double vsg, double vsl, double d) noexcept {
    const double vm = (vsg + vsl) / u::kMPerFt;
    const double lb = std::max(1.071 - 0.2218 * vm * vm / (d / u::kMPerFt), 0.13);
    return vsg / (vsg + vsl) < lb;
}

// Griffith (1961) bubble flow: slip holdup with a bubble-rise velocity of
// 0.8 ft/s, friction of the liquid at its in-situ velocity (Fanning factor).
void griffith_gradient(const Case& c, double d, double rough, double sint, Eval& e) noexcept {
    const double vs = 0.8 * u::kMPerFt;
    const double vm = e.vsg + e.vsl;
    const double a = 1.0 + vm / vs;
    const double hl = 1.0 - 0.5 * (a - std::sqrt(a * a - 4.0 * e.vsg / vs));
    const double vl = e.vsl / hl;
    const double re = e.rhol * vl * d / e.visl;
    const double f = SPFRIC(c.opt->SETTINGS.EPSMIN, rough / d, re);
    e.holdup = hl;
    e.vfrac = 1.0 - hl;
    e.dpf = -2.0 * f * e.rhol * vl * vl / d;
    e.dph = -c.opt->GRAV * sint * (hl * e.rhol + (1.0 - hl) * e.rhog);
    e.dpa = 0.0;
    e.dpds = e.dpf + e.dph;
    e.reg = PIPECORR_REG_GRIFFITH_BUBBLE;
}

// The gradient along the flow at pressure p (Pa), temperature t (K), flow
// inclination angle (degrees above horizontal), diameter d and roughness (m).
Eval gradient_at(const Case& c, double p, double t, double angle, double d, double rough) noexcept {
    Eval e;
    if (!finite_pos(p)) {
        e.status = PIPECORR_TRAV_PRESSURE;
        return e;
    }
    FieldProps fp;
    if (properties(c.fluid, p / u::kPaPerPsi, u::f_from_k(t), fp) != PIPECORR_TRAV_OK) {
        e.status = PIPECORR_TRAV_PROPERTY;
        return e;
    }
    e.flags = fp.flags;
    e.rs = fp.rs / u::kScfPerStbPerM3M3;
    e.z = fp.z;
    e.bo = fp.bo;
    const double area = std::numbers::pi / 4.0 * d * d;
    e.vso = c.qo * fp.bo / area;
    e.vsw = c.qw * fp.bw / area;
    e.vsl = e.vso + e.vsw;
    // Free gas: the produced gas less the gas still dissolved in the oil.
    const double free_gas = std::max(c.qg - e.rs * c.qo, 0.0);
    e.vsg = free_gas * fp.bg / area;  // B_g in ft3/scf is m3 per standard m3
    e.rhog = fp.rho_g * u::kKgM3PerLbFt3;
    e.rhoo = fp.rho_o * u::kKgM3PerLbFt3;
    e.rhow = fp.rho_w * u::kKgM3PerLbFt3;
    e.visg = fp.mu_g * u::kPaSPerCp;
    const double viso = fp.mu_o * u::kPaSPerCp, visw = fp.mu_w * u::kPaSPerCp;
    const double siggo = fp.sig_go * u::kNmPerDyncm, siggw = fp.sig_gw * u::kNmPerDyncm;
    e.rhol = c.wo * e.rhoo + c.ww * e.rhow;
    e.visl = c.wo * viso + c.ww * visw;
    e.sigma = c.wo * siggo + c.ww * siggw;
    const double sint = std::sin(angle * kDeg);
    const double grav = c.opt->GRAV;

    if (c.opt->CORRELATION == PIPECORR_CORR_GOW) {
        double LAMO, HW, HWF, DPDX = kNaN, DPF = kNaN, DPG = kNaN, DPA = kNaN, VF, VC, HLF = kNaN, SF, SI, DELTA,
                                 WWF, WWF0, WWFW, FE, FF, FI, HLS = kNaN, LU = 0.0, LF = 0.0, FSLUG, RLS, VISEM = 0.0;
        int32_t IPAT = 0, IPATOW = 0, ITNO = 0;
        const double OPT = c.opt->GOW_OPT;
        GOW_MOD_mp_gow(d, rough / d, angle, e.vsg, e.vso, e.vsw, e.rhog, e.rhoo, e.rhow, e.visg, viso, visw, siggo,
                       siggw, c.sigow, p, &LAMO, &HW, &HWF, &DPDX, &DPF, &DPG, &DPA, &IPAT, &IPATOW, &VF, &VC, &HLF,
                       &SF, &SI, &DELTA, &WWF, &WWF0, &WWFW, &FE, &FF, &FI, &HLS, &LU, &LF, &FSLUG, &RLS, &ITNO, 0,
                       &VISEM, &OPT);
        if (IPATOW == GOW_IPATOW_INVALID || !std::isfinite(DPDX)) {
            e.status = PIPECORR_TRAV_CORRELATION;
            e.code = -1;
            return e;
        }
        e.dpds = DPDX;
        e.dpf = DPF;
        e.dph = DPG;
        e.dpa = DPA;
        e.reg = IPAT;
        e.reg2 = IPATOW;
        // Liquid holdup of the cross-section: the slug unit averages body and film.
        if (IPAT == GOW_IPAT_INT && LU > 0.0 && LF >= 0.0 && LF <= LU)
            e.holdup = (HLS * (LU - LF) + HLF * LF) / LU;
        else if (IPAT == GOW_IPAT_LIQ)
            e.holdup = 1.0;
        else if (IPAT == GOW_IPAT_GAS)
            e.holdup = 0.0;
        else if (IPAT == GOW_IPAT_STR || IPAT == GOW_IPAT_ANN)
            e.holdup = HLS;
        else
            e.holdup = HLF;
        e.vfrac = 1.0 - e.holdup;
        return e;
    }

    if (!(e.vsg > 0.0)) {
        // No free gas: single-phase liquid, whatever the correlation.
        const double re = e.rhol * e.vsl * d / e.visl;
        const double f = SPFRIC(c.opt->SETTINGS.EPSMIN, rough / d, re);
        e.dpf = -2.0 * f * e.rhol * e.vsl * e.vsl / d;
        e.dph = -grav * sint * e.rhol;
        e.dpa = 0.0;
        e.dpds = e.dpf + e.dph;
        e.vfrac = 0.0;
        e.holdup = 1.0;
        e.reg = PIPECORR_REG_LIQUID;
        return e;
    }
    if (c.opt->CORRELATION == PIPECORR_CORR_PIPES7 && c.opt->GRIFFITH_WALLIS == 1 &&
        griffith_bubble(e.vsg, e.vsl, d)) {
        griffith_gradient(c, d, rough, sint, e);
        return e;
    }
    const PIPECORR_POINT pt{d,     rough, angle, p,     e.rhog, e.rhol, e.visg, e.visl, e.sigma, grav,
                            e.vsg, e.vsl, PIPECORR_FLOW_VELOCITY, PIPECORR_FLOW_VELOCITY};
    PIPECORR_DERIVED der;
    const int32_t r = derive_point(pt, der);
    if (r != PIPECORR_POINT_OK) {
        e.status = PIPECORR_TRAV_CORRELATION;
        e.code = r;  // positive: the point's inputs are unusable
        return e;
    }
    PIPECORR_GRADIENT g;
    point_gradient(c.opt->CORRELATION, pt, der, c.opt->SETTINGS, g);
    if (g.IERR != 0 || !std::isfinite(g.TOTAL)) {
        e.status = PIPECORR_TRAV_CORRELATION;
        e.code = g.IERR != 0 ? g.IERR : -1000;
        return e;
    }
    e.dpds = g.TOTAL;
    e.dpf = g.PGF;
    e.dph = g.PGH;
    e.dpa = g.TOTAL - g.PGF - g.PGH;
    e.vfrac = g.VFRAC;
    e.holdup = 1.0 - g.VFRAC;
    e.reg = g.HASREG ? g.REG : 0;
    return e;
}

// Correlations that test choking themselves (pipes6, pipes8, pipes9 in mist
// flow under SETTINGS.ICHOKE; Beggs and Brill always).
bool tests_choking(int32_t corr) noexcept {
    return corr == PIPECORR_CORR_PIPES6 || corr == PIPECORR_CORR_PIPES8 || corr == PIPECORR_CORR_PIPES9 ||
           corr == PIPECORR_CORR_BEGGS_BRILL;
}

// The gradient, with choking tested for the correlations that do not: the
// kinetic-energy term of the expanding gas Ek = rho_ns v_m v_sg / p (no-slip
// density) reaches 1 where the mixture moves at its critical velocity; beyond
// it no gradient of any correlation describes the flow: PIPECORR_TRAV_PRESSURE.
Eval evaluate(const Case& c, double p, double t, double angle, double d, double rough) noexcept {
    Eval e = gradient_at(c, p, t, angle, d, rough);
    if (e.status != PIPECORR_TRAV_OK || tests_choking(c.opt->CORRELATION) || !(e.vsg > 0.0)) return e;
    const double mass_flux = e.vso * e.rhoo + e.vsw * e.rhow + e.vsg * e.rhog;  // rho_ns v_m, kg/(m2 s)
    if (mass_flux * e.vsg / p >= 1.0) {
        Eval choked;
        choked.status = PIPECORR_TRAV_PRESSURE;
        return choked;
    }
    return e;
}

double interval_d(const PIPECORR_WELL& w, int32_t i) noexcept { return w.ID ? w.ID[i] : w.ID0; }
double interval_rough(const PIPECORR_WELL& w, int32_t i) noexcept { return w.ROUGH ? w.ROUGH[i] : w.ROUGH0; }

int32_t pieces_of(const PIPECORR_WELL& w, const PIPECORR_TRAVERSE_OPTIONS& o, int32_t i) noexcept {
    const double n = std::ceil((w.MD[i + 1] - w.MD[i]) / o.MAXLEN);
    return n >= kMaxPieces ? kMaxPieces : std::max(1, static_cast<int32_t>(n));
}

// Temperature profile along the march. Ramey's solution is carried as the
// excess theta = T - T_geothermal(TVD) from one survey point to the next.
struct Thermal {
    double tvd0 = 0.0, tvdmax = 0.0;  // TVD at MD[0], deepest TVD
    double relax = kNaN;              // m, Ramey's relaxation distance
};

double geothermal(const PIPECORR_WELL& w, double tvd) noexcept { return w.TSURF + w.GEOGRAD * tvd; }

// Ramey excess over survey interval i carried from one end to the other
// in the direction of flow, where theta relaxes.
double ramey_carry(const Case& c, const Thermal& th, int32_t i, double theta) noexcept {
    const PIPECORR_WELL& w = *c.well;
    const double len = w.MD[i + 1] - w.MD[i];
    const double step = tvd_step(w, i);
    // -dT_geothermal/dL along the flow
    const double s = (c.up_well ? 1.0 : -1.0) * w.GEOGRAD * step / len;
    const double e = std::exp(-len / th.relax);
    const double src = s * th.relax * (1.0 - e);
    return theta * e + src;
}

}  // namespace

double tvd_step(const PIPECORR_WELL& w, int32_t i) noexcept {
    const double dmd = w.MD[i + 1] - w.MD[i];
    switch (w.TVDMETHOD) {
        case PIPECORR_TVD_GIVEN:
            return w.TVD[i + 1] - w.TVD[i];
        case PIPECORR_TVD_TANGENTIAL:
            return dmd * std::cos(w.INC[i + 1] * kDeg);
        default: {
            // Minimum curvature in the vertical plane of a constant azimuth: the arc
            // between the two station directions, ratio factor 2/b tan(b/2).
            const double i1 = w.INC[i] * kDeg, i2 = w.INC[i + 1] * kDeg;
            const double b = std::fabs(i2 - i1);
            const double rf = b < 1e-6 ? 1.0 + b * b / 12.0 : 2.0 / b * std::tan(b / 2.0);
            return dmd / 2.0 * (std::cos(i1) + std::cos(i2)) * rf;
        }
    }
}

double shiu_beggs_relaxation(double mass_flow, double rho_liquid, double d, double pwh_gauge, double api,
                             double gas_sg) noexcept {
    // Shiu and Beggs (1980), wellhead pressure known: A = C0 w^C1 rho_L^C2 d^C3
    // p_wh^C4 API^C5 g_g^C6 ft, C = 0.0063, 0.4882, 2.9150, -0.3476, 0.2219,
    // 0.2519, 4.7240 (w lbm/s, rho_L lbm/ft3, d in, p_wh psig, degAPI, air = 1).
    const double w = mass_flow / 0.45359237;
    const double rho = rho_liquid / u::kKgM3PerLbFt3;
    const double din = d / 0.0254;
    const double pwh = pwh_gauge / u::kPaPerPsi;
    const double a = 0.0063 * std::pow(w, 0.4882) * std::pow(rho, 2.915) * std::pow(din, -0.3476) *
                     std::pow(pwh, 0.2219) * std::pow(api, 0.2519) * std::pow(gas_sg, 4.724);
    return a * u::kMPerFt;
}

PIPECORR_TRAVERSE_OPTIONS default_options() noexcept {
    PIPECORR_TRAVERSE_OPTIONS o{};
    o.CORRELATION = PIPECORR_CORR_PIPES7;
    o.FLOW = PIPECORR_FLOW_UP_WELL;
    o.KNOWN_AT = PIPECORR_KNOWN_TOP;
    o.MAXITER = 50;
    o.PKNOWN = kNaN;
    o.TOL = 1.0;
    o.SPLIT_REL = 0.2;
    o.MAXLEN = 30.0;
    o.GRAV = 9.80665;
    o.MAXDEPTH = 6;
    o.SUBPOINTS = 0;
    o.GRIFFITH_WALLIS = 0;
    o.GOW_OPT = 0;
    o.SETTINGS = default_settings();
    return o;
}

namespace {

int32_t validate_well(const PIPECORR_WELL& w) noexcept {
    if (w.N < 2 || !w.MD || !w.INC) return PIPECORR_TRAV_BAD_SURVEY;
    if (w.TVDMETHOD < PIPECORR_TVD_MINCURV || w.TVDMETHOD > PIPECORR_TVD_GIVEN) return PIPECORR_TRAV_BAD_SURVEY;
    if (w.TVDMETHOD == PIPECORR_TVD_GIVEN && !w.TVD) return PIPECORR_TRAV_BAD_SURVEY;
    for (int32_t i = 0; i < w.N; ++i) {
        if (!std::isfinite(w.MD[i]) || !(w.INC[i] >= 0.0 && w.INC[i] <= 180.0)) return PIPECORR_TRAV_BAD_SURVEY;
        if (i > 0 && !(w.MD[i] > w.MD[i - 1])) return PIPECORR_TRAV_BAD_SURVEY;
        if (w.TVDMETHOD == PIPECORR_TVD_GIVEN && !std::isfinite(w.TVD[i])) return PIPECORR_TRAV_BAD_SURVEY;
    }
    if (!std::isfinite(w.MD[w.N - 1] - w.MD[0])) return PIPECORR_TRAV_BAD_SURVEY;
    for (int32_t i = 0; i + 1 < w.N; ++i) {
        if (!finite_pos(interval_d(w, i))) return PIPECORR_TRAV_BAD_PIPE;
        if (!finite_nonneg(interval_rough(w, i))) return PIPECORR_TRAV_BAD_PIPE;
    }
    switch (w.TKIND) {
        case PIPECORR_TEMP_POINTS:
            if (!w.T) return PIPECORR_TRAV_BAD_TEMPERATURE;
            for (int32_t i = 0; i < w.N; ++i)
                if (!finite_pos(w.T[i])) return PIPECORR_TRAV_BAD_TEMPERATURE;
            break;
        case PIPECORR_TEMP_LINEAR_TVD:
        case PIPECORR_TEMP_LINEAR_INDEX:
            if (!finite_pos(w.TTOP) || !finite_pos(w.TBOTTOM)) return PIPECORR_TRAV_BAD_TEMPERATURE;
            break;
        case PIPECORR_TEMP_RAMEY:
            if (!finite_pos(w.TSURF) || !std::isfinite(w.GEOGRAD)) return PIPECORR_TRAV_BAD_TEMPERATURE;
            if (!std::isnan(w.RELAX) && !finite_pos(w.RELAX)) return PIPECORR_TRAV_BAD_TEMPERATURE;
            if (!std::isnan(w.TBOTTOM) && !finite_pos(w.TBOTTOM)) return PIPECORR_TRAV_BAD_TEMPERATURE;
            if (!std::isnan(w.TTOP) && !finite_pos(w.TTOP)) return PIPECORR_TRAV_BAD_TEMPERATURE;
            break;
        default:
            return PIPECORR_TRAV_BAD_TEMPERATURE;
    }
    return PIPECORR_TRAV_OK;
}

int32_t validate_options(const PIPECORR_TRAVERSE_OPTIONS& o) noexcept {
    const bool corr_ok = o.CORRELATION == PIPECORR_CORR_GOW || known_correlation(o.CORRELATION);
    if (!corr_ok || (o.FLOW != PIPECORR_FLOW_UP_WELL && o.FLOW != PIPECORR_FLOW_ALONG_MD) ||
        (o.KNOWN_AT != PIPECORR_KNOWN_TOP && o.KNOWN_AT != PIPECORR_KNOWN_BOTTOM) || o.MAXITER < 1 ||
        o.MAXITER > 1000 || !finite_pos(o.PKNOWN) || !finite_pos(o.TOL) || !finite_pos(o.SPLIT_REL) ||
        !finite_pos(o.MAXLEN) || !finite_pos(o.GRAV) || o.MAXDEPTH < 0 || o.MAXDEPTH > 12 ||
        (o.SUBPOINTS != 0 && o.SUBPOINTS != 1) || (o.GRIFFITH_WALLIS != 0 && o.GRIFFITH_WALLIS != 1) ||
        o.SETTINGS.IPRINT != 0 || !finite_nonneg(o.SETTINGS.EPSMIN))
        return PIPECORR_TRAV_BAD_OPTIONS;
    return PIPECORR_TRAV_OK;
}

int32_t validate_rates(const PIPECORR_RATES& r) noexcept {
    if (!finite_nonneg(r.QO) || !finite_nonneg(r.QW) || !finite_pos(r.QO + r.QW) || !finite_nonneg(r.GAS_RATIO) ||
        (r.GAS_KIND != PIPECORR_GAS_GLR && r.GAS_KIND != PIPECORR_GAS_GOR))
        return PIPECORR_TRAV_BAD_RATES;
    return PIPECORR_TRAV_OK;
}

double default_rsb(const PIPECORR_FLUID& f, const PIPECORR_RATES& r) noexcept {
    return std::isnan(f.RSB) ? r.GAS_RATIO : f.RSB;
}

int32_t validate_fluid(const PIPECORR_FLUID& f, const PIPECORR_RATES& r) noexcept {
    if (!std::isnan(f.SIGOW) && !finite_pos(f.SIGOW)) return PIPECORR_TRAV_BAD_FLUID;
    return check_fluid(field_fluid(f, default_rsb(f, r)));
}

// The march over the survey from the known end.
struct March {
    March(const Case& c_, PIPECORR_TRAVERSE_POINT* out_, int32_t cap_, PIPECORR_TRAVERSE_RESULT& res_) noexcept
        : c(c_), out(out_), cap(cap_), res(res_) {}

    const Case& c;
    PIPECORR_TRAVERSE_POINT* out;
    int32_t cap;
    PIPECORR_TRAVERSE_RESULT& res;
    int32_t rows = 0;
    double p = kNaN;  // pressure at the current end of the march
    Eval e;           // gradient there

    // End of a survey interval or a sub-division point inside it.
    struct Node {
        double md, inc, tvd, t;
    };
    Node a{}, b{};          // ends of the current survey interval, in march order
    double d = 0, rough = 0;
    int32_t survey_b = 0;   // survey index of b

    Node at(double frac) const noexcept {
        if (frac >= 1.0) return b;
        return {a.md + (b.md - a.md) * frac, a.inc + (b.inc - a.inc) * frac, a.tvd + (b.tvd - a.tvd) * frac,
                a.t + (b.t - a.t) * frac};
    }

    void row(const Node& n, const Eval& ev, double pr, int32_t survey) noexcept {
        if (out && rows < cap) {
            PIPECORR_TRAVERSE_POINT& r = out[rows];
            r.MD = n.md;
            r.TVD = n.tvd;
            r.INC = n.inc;
            r.P = pr;
            r.T = n.t;
            r.DPDS = ev.dpds;
            r.DPF = ev.dpf;
            r.DPH = ev.dph;
            r.DPA = ev.dpa;
            r.HOLDUP = ev.holdup;
            r.VFRAC = ev.vfrac;
            r.VSG = ev.vsg;
            r.VSL = ev.vsl;
            r.VSO = ev.vso;
            r.VSW = ev.vsw;
            r.RHOG = ev.rhog;
            r.RHOL = ev.rhol;
            r.RHOO = ev.rhoo;
            r.RHOW = ev.rhow;
            r.VISG = ev.visg;
            r.VISL = ev.visl;
            r.SIGMA = ev.sigma;
            r.RS = ev.rs;
            r.Z = ev.z;
            r.BO = ev.bo;
            r.D = d;
            r.ANGLE = flow_angle(c, n.inc);
            r.REG = ev.reg;
            r.REG2 = ev.reg2;
            r.FLAGS = ev.flags;
            r.SURVEY = survey;
        }
        if (rows < std::numeric_limits<int32_t>::max()) ++rows;
    }

    bool fail(int32_t status, int32_t code, double md) noexcept {
        res.STATUS = status;
        res.CODE = code;
        res.MD_FAIL = md;
        return false;
    }

    Eval eval(double pr, double t, double inc) noexcept {
        ++res.NEVAL;
        Eval ev = evaluate(c, pr, t, flow_angle(c, inc), d, rough);
        res.FLAGS |= ev.flags;
        return ev;
    }

    // Pressure change over [f0, f1] of the current interval, starting from
    // the march state (p, e) at f0.
    bool solve(double f0, double f1, int32_t depth) noexcept {
        const PIPECORR_TRAVERSE_OPTIONS& o = *c.opt;
        const Node n0 = at(f0), n1 = at(f1);
        const double dmd = n1.md - n0.md;
        const double tm = 0.5 * (n0.t + n1.t);
        const double incm = 0.5 * (n0.inc + n1.inc);
        // Fixed point dp = L g(p + dp/2); the residual r(dp) = dp - L g(p + dp/2)
        // of the iterates keeps a bracket for the fallback below.
        double dp = c.flow_sign * e.dpds * dmd;
        bool converged = false;
        double lo = kNaN, hi = kNaN;  // iterates with residual <= 0 and > 0
        const bool can_split = depth < o.MAXDEPTH;
        // An iterate is a trial, not a state of the well: where its mean pressure
        // leaves the physical range (p <= 0, properties or correlation failing
        // there) the piece is too long for the gradient and is halved; only the
        // finest piece reports the failure.
        bool trial_failed = false;
        const auto residual_of = [&](double x, double& r) {
            const double pm = p + 0.5 * x;
            const Eval em = pm > 0.0 ? eval(pm, tm, incm) : Eval{PIPECORR_TRAV_PRESSURE};
            if (em.status != PIPECORR_TRAV_OK) {
                trial_failed = can_split;
                return can_split ? false : fail(em.status, em.code, 0.5 * (n0.md + n1.md));
            }
            r = x - c.flow_sign * em.dpds * dmd;
            return true;
        };
        for (int32_t it = 0; it < o.MAXITER; ++it) {
            double r;
            if (!residual_of(dp, r)) return trial_failed && halve(f0, f1, depth);
            (r > 0.0 ? hi : lo) = dp;
            const double dpn = dp - r;
            const bool done = std::fabs(r) <= o.TOL;
            dp = dpn;
            if (done) {
                converged = true;
                break;
            }
        }
        if (!converged && can_split) return halve(f0, f1, depth);
        if (!converged && !std::isnan(lo) && !std::isnan(hi)) {
            // The gradient jumps (a regime boundary) inside the finest piece and the
            // fixed point cycles across it: bisect the residual's sign change to TOL.
            for (int32_t it = 0; it < 200 && std::fabs(hi - lo) > o.TOL; ++it) {
                const double mid = 0.5 * (lo + hi);
                double r;
                if (!residual_of(mid, r)) return false;
                (r > 0.0 ? hi : lo) = mid;
            }
            dp = 0.5 * (lo + hi);
            converged = std::fabs(hi - lo) <= o.TOL;
        }
        if (!converged) return fail(PIPECORR_TRAV_NO_CONVERGENCE, 0, n0.md);
        const double p1 = p + dp;
        if (!(p1 > 0.0)) {
            if (can_split) return halve(f0, f1, depth);
            return fail(PIPECORR_TRAV_PRESSURE, 0, n1.md);
        }
        const Eval e1 = eval(p1, n1.t, n1.inc);
        if (e1.status != PIPECORR_TRAV_OK) {
            // Found at the end of a piece that can still be halved: find the failure's depth there.
            if (can_split) return halve(f0, f1, depth);
            return fail(e1.status, e1.code, n1.md);
        }
        const double big = std::max(std::fabs(e.dpds), std::fabs(e1.dpds));
        if (can_split && std::fabs(e1.dpds - e.dpds) > o.SPLIT_REL * big) return halve(f0, f1, depth);
        p = p1;
        e = e1;
        const bool survey_end = f1 >= 1.0;
        if (survey_end || o.SUBPOINTS == 1) row(n1, e1, p1, survey_end ? survey_b : -1);
        return true;
    }

    bool halve(double f0, double f1, int32_t depth) noexcept {
        ++res.NSPLIT;
        const double fm = 0.5 * (f0 + f1);
        return solve(f0, fm, depth + 1) && solve(fm, f1, depth + 1);
    }
};

}  // namespace

int32_t validate(const PIPECORR_WELL& well, const PIPECORR_FLUID& fluid, const PIPECORR_RATES& rates,
                 const PIPECORR_TRAVERSE_OPTIONS& opt) noexcept {
    int32_t s = validate_well(well);
    if (s == PIPECORR_TRAV_OK) s = validate_fluid(fluid, rates);
    if (s == PIPECORR_TRAV_OK) s = validate_rates(rates);
    if (s == PIPECORR_TRAV_OK) s = validate_options(opt);
    return s;
}

int32_t capacity(const PIPECORR_WELL& w, const PIPECORR_TRAVERSE_OPTIONS& o) noexcept {
    if (validate_well(w) == PIPECORR_TRAV_BAD_SURVEY || !finite_pos(o.MAXLEN) || o.MAXDEPTH < 0 ||
        o.MAXDEPTH > 12 || (o.SUBPOINTS != 0 && o.SUBPOINTS != 1))
        return -1;
    if (o.SUBPOINTS == 0) return w.N;
    double n = 1.0;
    for (int32_t i = 0; i + 1 < w.N; ++i) n += static_cast<double>(pieces_of(w, o, i)) * std::ldexp(1.0, o.MAXDEPTH);
    return n > static_cast<double>(std::numeric_limits<int32_t>::max()) ? -2 : static_cast<int32_t>(n);
}

int32_t run(const PIPECORR_WELL& w, const PIPECORR_FLUID& fluid, const PIPECORR_RATES& rates,
            const PIPECORR_TRAVERSE_OPTIONS& opt, PIPECORR_TRAVERSE_POINT* out, int32_t cap,
            PIPECORR_TRAVERSE_RESULT& res) noexcept {
    res = PIPECORR_TRAVERSE_RESULT{};
    res.MD_FAIL = kNaN;
    res.P_END = kNaN;
    res.T_END = kNaN;
    res.STATUS = validate(w, fluid, rates, opt);
    if (res.STATUS != PIPECORR_TRAV_OK) return res.STATUS;
    if (cap < 0) cap = 0;

    Case c{};
    c.well = &w;
    c.opt = &opt;
    c.fluid = field_fluid(fluid, default_rsb(fluid, rates));
    c.qo = rates.QO;
    c.qw = rates.QW;
    c.qg = rates.GAS_RATIO * (rates.GAS_KIND == PIPECORR_GAS_GOR ? rates.QO : rates.QO + rates.QW);
    c.wo = rates.QO / (rates.QO + rates.QW);
    c.ww = 1.0 - c.wo;
    c.sigow = std::isnan(fluid.SIGOW) ? 0.025 : fluid.SIGOW;
    c.up_well = opt.FLOW == PIPECORR_FLOW_UP_WELL;
    c.flow_sign = c.up_well ? -1.0 : 1.0;

    // TVD at both ends and the deepest TVD. TVD[0] = MD[0] (a vertical hole
    // above the first station) unless given.
    const int32_t n = w.N;
    Thermal th;
    th.tvd0 = w.TVDMETHOD == PIPECORR_TVD_GIVEN ? w.TVD[0] : w.MD[0];
    double tvd = th.tvd0;
    th.tvdmax = tvd;
    for (int32_t i = 0; i + 1 < n; ++i) {
        tvd += tvd_step(w, i);
        th.tvdmax = std::max(th.tvdmax, tvd);
    }
    const double tvd_last = w.TVDMETHOD == PIPECORR_TVD_GIVEN ? w.TVD[n - 1] : tvd;

    // Ramey: the excess temperature at the flow's inlet, carried to the march start.
    double theta = 0.0, theta_in = 0.0;  // excess at the march position, at the flow's inlet
    if (w.TKIND == PIPECORR_TEMP_RAMEY) {
        th.relax = w.RELAX;
        if (std::isnan(th.relax)) {
            // Shiu-Beggs needs the wellhead pressure: known only top-down.
            if (opt.KNOWN_AT != PIPECORR_KNOWN_TOP || !(opt.PKNOWN > kStdPressurePsia * u::kPaPerPsi))
                return res.STATUS = PIPECORR_TRAV_BAD_TEMPERATURE;
            const double gsg = fluid.GAS_SG, osg = oil_sg(fluid.API);
            const double rho_w_st = 62.4 * u::kKgM3PerLbFt3;  // lb/ft3 of fresh water, as the recipe's water density
            const double rho_l = c.wo * osg * rho_w_st + c.ww * fluid.WATER_SG * rho_w_st;
            const double rho_air_st = 0.0764 * u::kKgM3PerLbFt3;
            const double mass = c.qo * osg * rho_w_st + c.qw * fluid.WATER_SG * rho_w_st + c.qg * gsg * rho_air_st;
            th.relax = shiu_beggs_relaxation(mass, rho_l, interval_d(w, 0),
                                             opt.PKNOWN - kStdPressurePsia * u::kPaPerPsi, fluid.API, gsg);
            if (!finite_pos(th.relax)) return res.STATUS = PIPECORR_TRAV_BAD_TEMPERATURE;
        }
        if (c.up_well) {
            const double tin = std::isnan(w.TBOTTOM) ? geothermal(w, tvd_last) : w.TBOTTOM;
            theta = theta_in = tin - geothermal(w, tvd_last);
            if (opt.KNOWN_AT == PIPECORR_KNOWN_TOP)
                for (int32_t i = n - 2; i >= 0; --i) theta = ramey_carry(c, th, i, theta);
        } else {
            const double tin = std::isnan(w.TTOP) ? geothermal(w, th.tvd0) : w.TTOP;
            theta = theta_in = tin - geothermal(w, th.tvd0);
            if (opt.KNOWN_AT == PIPECORR_KNOWN_BOTTOM)
                for (int32_t i = 0; i + 1 < n; ++i) theta = ramey_carry(c, th, i, theta);
        }
    }
    const auto temperature = [&](int32_t i, double tvd_i) {
        switch (w.TKIND) {
            case PIPECORR_TEMP_POINTS:
                return w.T[i];
            case PIPECORR_TEMP_LINEAR_INDEX:
                return w.TTOP + (w.TBOTTOM - w.TTOP) * i / (n - 1);
            case PIPECORR_TEMP_RAMEY:
                return geothermal(w, tvd_i) + theta;
            default:
                return th.tvdmax > th.tvd0 ? w.TTOP + (w.TBOTTOM - w.TTOP) * (tvd_i - th.tvd0) / (th.tvdmax - th.tvd0)
                                           : w.TTOP;
        }
    };

    const bool top_down = opt.KNOWN_AT == PIPECORR_KNOWN_TOP;
    March m(c, out, cap, res);
    const int32_t first = top_down ? 0 : n - 1;
    const int32_t step = top_down ? 1 : -1;
    double tvd_cur = top_down ? th.tvd0 : tvd_last;
    m.b = {w.MD[first], w.INC[first], tvd_cur, temperature(first, tvd_cur)};
    m.d = interval_d(w, top_down ? 0 : n - 2);
    m.rough = interval_rough(w, top_down ? 0 : n - 2);
    m.p = opt.PKNOWN;
    m.e = m.eval(m.p, m.b.t, m.b.inc);
    bool ok = m.e.status == PIPECORR_TRAV_OK;
    if (!ok) m.fail(m.e.status, m.e.code, m.b.md);
    if (ok) m.row(m.b, m.e, m.p, first);
    for (int32_t k = first; ok && k + step >= 0 && k + step < n; k += step) {
        const int32_t j = k + step;                 // the survey point the interval ends at
        const int32_t iv = top_down ? k : j;        // interval index
        m.a = m.b;
        const double dt = tvd_step(w, iv);
        tvd_cur += top_down ? dt : -dt;
        if (w.TVDMETHOD == PIPECORR_TVD_GIVEN) tvd_cur = w.TVD[j];
        if (w.TKIND == PIPECORR_TEMP_RAMEY) {
            if (top_down != c.up_well) {
                theta = ramey_carry(c, th, iv, theta);
            } else {
                // Marching against the flow: undoing a relaxation step divides by
                // e^(-L/A) and loses the inlet's excess where L >> A; carry from the
                // inlet in the direction of flow instead (N - 1 steps at most).
                theta = theta_in;
                if (c.up_well)
                    for (int32_t i = n - 2; i >= j; --i) theta = ramey_carry(c, th, i, theta);
                else
                    for (int32_t i = 0; i < j; ++i) theta = ramey_carry(c, th, i, theta);
            }
        }
        m.b = {w.MD[j], w.INC[j], tvd_cur, temperature(j, tvd_cur)};
        m.survey_b = j;
        m.d = interval_d(w, iv);
        m.rough = interval_rough(w, iv);
        const int32_t pieces = pieces_of(w, opt, iv);
        for (int32_t q = 0; ok && q < pieces; ++q)
            ok = m.solve(static_cast<double>(q) / pieces, q + 1 == pieces ? 1.0 : static_cast<double>(q + 1) / pieces,
                         0);
    }
    res.NPOINTS = m.rows;
    // A bottom-up march writes its rows upward: put them in MD order on every
    // exit, a failure's rows included.
    if (out && !top_down) std::reverse(out, out + std::min(m.rows, cap));
    if (!ok) return res.STATUS;
    res.P_END = m.p;
    res.T_END = m.b.t;
    res.STATUS = m.rows > cap && out ? PIPECORR_TRAV_CAPACITY : PIPECORR_TRAV_OK;
    return res.STATUS;
}

int32_t vlp(const PIPECORR_WELL& well, const PIPECORR_FLUID& fluid, const PIPECORR_RATES& rates,
            const PIPECORR_TRAVERSE_OPTIONS& opt, const double* ql, int32_t nq, double* pend,
            int32_t* status) noexcept {
    if (nq < 1 || !ql || !pend || !status) return PIPECORR_TRAV_BAD_RATES;
    const int32_t s = validate(well, fluid, rates, opt);
    if (s != PIPECORR_TRAV_OK) return s;
    const double wc = rates.QW / (rates.QO + rates.QW);
    for (int32_t i = 0; i < nq; ++i) {
        pend[i] = kNaN;
        if (!finite_pos(ql[i])) {
            status[i] = PIPECORR_TRAV_BAD_RATES;
            continue;
        }
        PIPECORR_RATES r = rates;
        r.QO = ql[i] * (1.0 - wc);
        r.QW = ql[i] * wc;
        PIPECORR_TRAVERSE_RESULT res;
        status[i] = run(well, fluid, r, opt, nullptr, 0, res);
        if (status[i] == PIPECORR_TRAV_OK) pend[i] = res.P_END;
    }
    return PIPECORR_TRAV_OK;
}

int32_t blackoil_si(const PIPECORR_FLUID& fluid, double p, double t, PIPECORR_BLACKOIL_PROPS& out) noexcept {
    if (!std::isfinite(fluid.RSB) || (!std::isnan(fluid.SIGOW) && !finite_pos(fluid.SIGOW)))
        return PIPECORR_TRAV_BAD_FLUID;
    const FieldFluid f = field_fluid(fluid, fluid.RSB);
    if (check_fluid(f) != PIPECORR_TRAV_OK) return PIPECORR_TRAV_BAD_FLUID;
    if (!finite_pos(p) || !finite_pos(t)) return PIPECORR_TRAV_BAD_OPTIONS;
    FieldProps fp;
    const int32_t s = properties(f, p / u::kPaPerPsi, u::f_from_k(t), fp);
    if (s != PIPECORR_TRAV_OK) return s;
    out.PB = fp.pb * u::kPaPerPsi;
    out.RS = fp.rs / u::kScfPerStbPerM3M3;
    out.BO = fp.bo;
    out.RHOO = fp.rho_o * u::kKgM3PerLbFt3;
    out.VISO = fp.mu_o * u::kPaSPerCp;
    out.VISOD = fp.mu_od * u::kPaSPerCp;
    out.Z = fp.z;
    out.BG = fp.bg;
    out.RHOG = fp.rho_g * u::kKgM3PerLbFt3;
    out.VISG = fp.mu_g * u::kPaSPerCp;
    out.BW = fp.bw;
    out.RHOW = fp.rho_w * u::kKgM3PerLbFt3;
    out.VISW = fp.mu_w * u::kPaSPerCp;
    out.SIGGO = fp.sig_go * u::kNmPerDyncm;
    out.SIGGW = fp.sig_gw * u::kNmPerDyncm;
    out.TPC = fp.tpc / 1.8;
    out.PPC = fp.ppc * u::kPaPerPsi;
    out.PPR = fp.ppr;
    out.TPR = fp.tpr;
    out.FLAGS = fp.flags;
    out.RESERVED0 = 0;
    return PIPECORR_TRAV_OK;
}

}  // namespace pipecorr::traverse
