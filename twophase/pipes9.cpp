#include "twophase/pipes9.h"

#include <cmath>

#include "frame/frame.h"
#include "frame/spfric.h"
#include "twophase/duns_ros.h"

namespace pipecorr {

namespace {

// Gradients of a slip mixture of void fraction VFRAC: wall friction with the
// liquid Reynolds number and the mixture density.
void mixture_gradients(double VFRAC, double RHOG, double RHOL, double VM, double D, double VISL,
                       double EPS, double EPSMIN, double SINT, double GRAV, double& PGF,
                       double& PGH) noexcept {
    const double rhom = RHOG * VFRAC + RHOL * (1.0 - VFRAC);
    const double f = SPFRIC(EPSMIN, EPS, RHOL * VM * D / VISL);
    PGF = -2.0 * f * rhom * VM * VM / D;
    PGH = -GRAV * SINT * rhom;
}

// A void fraction is legitimate strictly between 0 and 1 (NaN is not).
bool legitimate(double VFRAC) noexcept { return VFRAC > 0.0 && VFRAC < 1.0; }

}  // namespace

void PGSLUG(int32_t IPRINT, double GRAV, double D, double DRHO, double RHOG, double RHOL,
            double EPSMIN, double EPS, double VM, double VSG, double SIGMA, double VISL,
            double& VFRAC, double SINT, int32_t& IERR, double& PGF, double& PGH) noexcept {
    if (GRAV <= 0.0 || D <= 0.0 || DRHO <= 0.0 || SIGMA <= 0.0 || RHOL <= 0.0 || RHOG <= 0.0 ||
        VSG <= 0.0 || VM <= 0.0 || VISL <= 0.0) {
        report_error(IPRINT, IERR, -25, "***PGSLUG ERROR: INPUT DATA UNACCEPTABLE");
        return;
    }

    // Inverse viscosity number and Eotvos number of the Taylor bubble.
    const double NF = std::sqrt(D * D * D * GRAV * RHOL * DRHO) / VISL;
    const double NE = GRAV * D * D * DRHO / SIGMA;
    // Wallis' exponent of the surface-tension term.
    const double m = NF <= 18.0 ? 25.0 : NF < 250.0 ? 69.0 * std::pow(NF, -0.35) : 10.0;
    const double C = 0.345 * (1.0 - std::exp(-0.029 * NF)) * (1.0 - std::exp((3.37 - NE) / m));
    const double Vinf = C * std::sqrt(GRAV * D * DRHO / RHOL);

    // Drift flux with a distribution coefficient of 1.2.
    VFRAC = VSG / (1.2 * VM + Vinf);
    if (!legitimate(VFRAC)) {
        report_error(IPRINT, IERR, -26, "***PGSLUG ERROR: LEGITIMATE VOID FRACTION NOT FOUND",
                     Blank::around);
        return;
    }
    mixture_gradients(VFRAC, RHOG, RHOL, VM, D, VISL, EPS, EPSMIN, SINT, GRAV, PGF, PGH);
}

void pipes9(int32_t IPRINT, int32_t& IERR, double D, double& GM, double XG, double XL, double RHOG,
            double RHOL, double RHONS, double GG, double GL, double VISG, double VISL, double VM,
            double VSG, double VSL, double SINT, double GRAV, double P, double SIGMA, double EPS,
            double EPSMIN, int32_t& REG, double& VFRAC, int32_t ICHOKE, double& ACCF, double& PGF,
            double& PGH) noexcept {
    double NGV, NLV, ND, NL;
    duns_ros_numbers(D, GM, XG, XL, RHOG, RHOL, VISL, GRAV, SIGMA, NGV, NLV, ND, NL);

    // Govier-Aziz map coordinates in ft/s, corrected to air-water properties
    // (water 998 kg/m3 and 0.0727 N/m, air 1.293 kg/m3).
    constexpr double ft = 3.28084;
    const double phi = std::pow(0.0727 * RHOL / (998.0 * SIGMA), 0.25);
    const double NX = ft * VSG * std::pow(RHOG / 1.293, 1.0 / 3.0) * phi;
    const double NY = ft * VSL * phi;

    // Pattern boundaries: bubble/slug, slug/transition, transition/mist.
    const double N1 = 0.51 * std::pow(100.0 * NY, 0.172);
    const double N2 = 8.61 + NY / 0.263;
    const double N3 = 70.0 * std::pow(100.0 * NY, -0.152);

    // Comparisons are written so that undefined coordinates match no regime.
    if (NX < N1) {
        REG = 1;
    } else if ((NY < 4.0 && NX < N2) || (NY >= 4.0 && NX < 26.5)) {
        REG = 2;
    } else if (NY < 4.0 && NX < N3) {
        REG = 3;
    } else if ((NY < 4.0 && NX >= N3) || (NY >= 4.0 && NX >= 26.5)) {
        REG = 4;
    } else {
        REG = 0;
        report_error(IPRINT, IERR, -27, "***PIPES9 ERROR: NO FLOW REGIME FOUND", Blank::before);
        return;
    }

    switch (REG) {
        case 1: {
            // Bubble flow: drift flux with the rise velocity of small bubbles.
            VFRAC = VSG / (1.2 * VM + 1.41 * std::pow(GRAV * SIGMA * (RHOL - RHOG) / (RHOL * RHOL),
                                                      0.25));
            if (!legitimate(VFRAC)) {
                report_error(IPRINT, IERR, -24,
                             "***PIPES9 ERROR: LEGITIMATE VOID FRACTION NOT FOUND");
                return;
            }
            mixture_gradients(VFRAC, RHOG, RHOL, VM, D, VISL, EPS, EPSMIN, SINT, GRAV, PGF, PGH);
            return;
        }
        case 2:
            PGSLUG(IPRINT, GRAV, D, RHOL - RHOG, RHOG, RHOL, EPSMIN, EPS, VM, VSG, SIGMA, VISL,
                   VFRAC, SINT, IERR, PGF, PGH);
            return;
        case 3: {
            // Transition: weighted between the slug model at N2 and the Duns
            // and Ros slug-type friction and void fraction at N3.
            double PGFs = 0.0, PGHs = 0.0;
            PGSLUG(IPRINT, GRAV, D, RHOL - RHOG, RHOG, RHOL, EPSMIN, EPS, VM, VSG, SIGMA, VISL,
                   VFRAC, SINT, IERR, PGFs, PGHs);
            if (IERR < 0) return;
            double PGFm = 0.0;
            DRFRIC(IPRINT, 3, GG, GL, VM, VSG, VSL, EPSMIN, EPS, ND, RHOL, RHOG, VISL, VISG, D,
                   SIGMA, PGFm, IERR);
            if (IERR < 0) return;
            DRVOID(IPRINT, 3, RHOG, RHOL, GG, GL, VM, VSG, GRAV, SIGMA, NLV, NGV, ND, NL, VFRAC,
                   IERR);
            if (IERR < 0) return;
            const double PGHm = -GRAV * SINT * (RHOG * VFRAC + (1.0 - VFRAC) * RHOL);
            const double A = (N3 - NX) / (N3 - N2);
            PGF = A * PGFs + (1.0 - A) * PGFm;
            PGH = A * PGHs + (1.0 - A) * PGHm;
            return;
        }
        default:
            // Mist flow: Duns and Ros friction, no-slip void fraction and the
            // acceleration of the gas core.
            duns_ros_gradients(IPRINT, IERR, D, GM, RHOG, RHOL, RHONS, GG, GL, VISG, VISL, VM, VSG,
                               VSL, SINT, GRAV, P, SIGMA, EPS, EPSMIN, 4, ICHOKE, NLV, NGV, ND, NL,
                               VFRAC, ACCF, PGF, PGH);
            return;
    }
}

}  // namespace pipecorr
