#include "twophase/pipes10.h"

#include <algorithm>
#include <cmath>

#include "frame/frame.h"
#include "frame/spfric.h"
#include "twophase/annfb.h"
#include "twophase/solvh.h"
#include "twophase/tranb.h"

namespace pipecorr {

namespace {

enum : int32_t { kNone = 0, kBubble = 1, kDispersed = 2, kSlug = 3, kChurn = 4, kAnnular = 5 };

struct Flow {
    double D, RHOG, RHOL, VISG, VISL, VM, VSG, VSL, SINT, GRAV, SIGMA, EPS, EPSMIN;
};

struct Result {
    double VFRAC, PGF, PGH;
};

// Gas and liquid moving as one fluid with void fraction vf.
Result mixture_flow(const Flow& f, double vf) noexcept {
    const double hl = 1.0 - vf;
    const double rho = f.RHOL * hl + f.RHOG * vf;
    const double mu = f.VISL * hl + f.VISG * vf;
    const double ff = SPFRIC(f.EPSMIN, f.EPS, f.VM * rho * f.D / mu);
    return {vf, -2.0 * ff * rho * f.VM * f.VM / f.D, -(f.GRAV * f.SINT) * rho};
}

// Slug unit of a Taylor bubble and an aerated liquid slug; C0 is the
// distribution coefficient of the bubble nose, CLS that of the slug bubbles.
Result slug_unit(const Flow& f, double C0, double CLS, double vinf, double drift) noexcept {
    const double VTB = C0 * f.VM + drift;
    const double HGLS = f.VSG / (CLS * f.VM + vinf);
    const double VLLS = (f.VM - HGLS * (1.08 * f.VM + vinf)) / (1.0 - HGLS);
    // The solver's own first iterate: it stands when the slug liquid is not
    // slower than the bubble (possible only with a downward superficial velocity).
    double HGTB = 0.5;
    double VLTB = 0.0;
    SOLVH(0, f.GRAV, f.D, VTB, VLLS, HGLS, VLTB, HGTB);
    // Liquid-slug fraction of the unit, from the liquid balance over the unit.
    const double beta = (f.VSL - (1.0 - HGTB) * VTB + (VTB - VLLS) * (1.0 - HGLS)) /
                        (VTB * (HGTB - HGLS));
    const double rls = f.RHOG * HGLS + f.RHOL * (1.0 - HGLS);
    const double mls = f.VISG * HGLS + f.VISL * (1.0 - HGLS);
    const double ff = SPFRIC(f.EPSMIN, f.EPS, f.VM * rls * f.D / mls);
    // Only the slug carries weight and wall shear; the bubble region is gas.
    return {(f.RHOL - beta * rls) / (f.RHOL - f.RHOG),
            -2.0 * beta * ff * rls * f.VM * f.VM / f.D, -f.GRAV * f.SINT * beta * rls};
}

Result annular_flow(int32_t IPRINT, const Flow& f, const AnnularFlow& a) noexcept {
    if (printing(IPRINT) && a.HLF > 0.1) {
        Line{}.text("***PIPES10 WARNING: HLF = ").e12(a.HLF).text(" OFE = ").e12(a.OFE)
            .text(" FF = ").e12(a.FF).text(" FSL = ").e12(a.FSL).text(" PGSL = ").e12(a.PGSL)
            .emit();
    }
    Result r;
    r.PGH = -(f.GRAV * f.SINT) * (a.HLF * f.RHOL + (1.0 - a.HLF) * a.RHOC);
    r.VFRAC = (f.RHOL - a.RHOC) / (f.RHOL - f.RHOG);  // gas fraction of the core
    if (a.OFE <= 1e-6 || a.OFE * a.RESL <= 0.001) {
        // No liquid film: the core alone shears the wall.
        const double muc = r.VFRAC * f.VISG + (1.0 - r.VFRAC) * f.VISL;
        const double fc = SPFRIC(f.EPSMIN, f.EPS, a.RHOC * f.VM * f.D / muc);
        r.PGF = -2.0 * fc * a.RHOC * f.VM * f.VM / f.D;
    } else {
        // Film wall shear scaled from the liquid flowing alone.
        r.PGF = -a.OFE * a.OFE * a.FF * a.PGSL / (a.HLF * a.HLF * a.FSL);
    }
    return r;
}

void predict_and_solve(int32_t IPRINT, int32_t& IERR, const Flow& f, int32_t& REG, double& VFRAC,
                       double& PGF, double& PGH) noexcept {
    const double dr = (f.RHOL - f.RHOG) / f.RHOL;
    const double buoy = std::pow(f.GRAV * f.SIGMA * dr / f.RHOL, 0.25);
    const double vinf = 1.41 * buoy;  // rise velocity of a small bubble
    const double drift = 0.345 * std::sqrt(f.GRAV * f.D * dr);  // Taylor-bubble drift
    const double VSGB = 0.37 * f.VSL + 0.48 * buoy;

    // Turbulent break-up against coalescence, Blasius friction folded into A.
    const double A = 2.0 * std::sqrt(0.4 * f.SIGMA / (f.GRAV * (f.RHOL - f.RHOG))) *
                     std::pow(f.RHOL / f.SIGMA, 0.6) *
                     std::pow(0.092 / (f.D * std::pow(f.RHOL * f.D / f.VISL, 0.2)), 0.4);
    double VSLDB = 0.0;
    TRANB(VSLDB, 0, A, f.VSG, IERR);
    if (IERR < 0) return;

    const double VSGC = 12.19 * (1.2 * f.VSL + drift);
    // Dispersed bubbles need the break-up rate and a gas fraction below packing.
    const double dispersed_edge = std::max(VSLDB, f.VSG / 1.08);

    AnnularFlow a{};
    if (VSGB > f.VSG && VSLDB > f.VSL) {
        REG = kBubble;
    } else if (f.VSL >= dispersed_edge) {
        REG = kDispersed;
    } else if (f.VSG >= VSGB && VSGC > f.VSG && dispersed_edge > f.VSL) {
        REG = kSlug;
    } else {
        REG = kNone;
        if (f.VSG < VSGC) {
            report_error(IPRINT, IERR, -28, "***PIPES10 ERROR: NO FLOW REGIME FOUND",
                         Blank::before);
            return;
        }
        ANNFB(IPRINT, IERR, f.D, f.RHOG, f.RHOL, f.VSG, f.VSL, f.VISG, f.VISL, f.SIGMA, f.GRAV,
              f.SINT, f.EPS, f.EPSMIN, a);
        if (IERR < 0) return;
        // Churn while the film is thick, unstable, or the gas cannot lift the drops.
        const double lift =
            3.1 * std::pow(f.GRAV * f.SIGMA * (f.RHOL - f.RHOG) / (f.RHOG * f.RHOG), 0.25);
        REG = (a.HLT > 0.12 || a.YM >= a.YMLIM || f.VSG < lift) ? kChurn : kAnnular;
    }

    Result r;
    switch (REG) {
        case kBubble:
            r = mixture_flow(f, f.VSG / (1.08 * f.VM + vinf));  // drift flux
            break;
        case kDispersed:
            r = mixture_flow(f, 1.0 - f.VSL / f.VM);  // no slip
            break;
        case kSlug:
            r = slug_unit(f, 1.2, 1.208, vinf, drift);
            break;
        case kChurn:
            r = slug_unit(f, 1.15, 1.126, vinf, drift);
            break;
        default:
            r = annular_flow(IPRINT, f, a);
            break;
    }
    VFRAC = r.VFRAC;
    PGF = r.PGF;
    PGH = r.PGH;
}

}  // namespace

void pipes10(int32_t IPRINT, int32_t& IERR, double D, double RHOG, double RHOL, double VISG,
             double VISL, double VM, double VSG, double VSL, double SINT, double GRAV,
             double SIGMA, double EPS, double EPSMIN, int32_t& REG, double& VFRAC, double& PGF,
             double& PGH) noexcept {
    const Flow f{D, RHOG, RHOL, VISG, VISL, VM, VSG, VSL, SINT, GRAV, SIGMA, EPS, EPSMIN};
    predict_and_solve(IPRINT, IERR, f, REG, VFRAC, PGF, PGH);
    if (IERR < 0) pipes10_status_line(IPRINT, IERR);
}

void pipes10_status_line(int32_t IPRINT, int32_t IERR) noexcept {
    if (printing(IPRINT)) Line{}.text("PIPES10: IERR = ").i3(IERR).emit();
}

}  // namespace pipecorr
