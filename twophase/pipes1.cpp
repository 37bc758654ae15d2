#include "twophase/pipes1.h"

#include <algorithm>
#include <cmath>

#include "frame/frame.h"
#include "twophase/pipes2.h"

namespace pipecorr {

void PVOID(int32_t IPRINT, double GM, double XG, double XL, double RHOL, double RHOG, double VISG,
           double VISL, double D, double SINT, double& VFRAC, int32_t& IERR) noexcept {
    if (RHOG <= 0.0 || RHOL <= 0.0 || VISL <= 0.0 || VISG <= 0.0 || D <= 0.0 ||
        std::fabs(SINT) > 1.0) {
        report_error(IPRINT, IERR, -15, "***PVOID ERROR: INPUT DATA UNACCEPTABLE");
        return;
    }

    // Volumetric gas-to-liquid flow ratio, VSG/VSL.
    const double R = XG * RHOL / (XL * RHOG);
    // Logarithm of the property group (rhoG/rhoL)(muG/muL)^0.2.
    const double C = std::log10(RHOG / RHOL) + 0.2 * std::log10(VISG / VISL);
    const double M = std::max(std::log10(std::fabs(GM)), 1.0);

    // Inclination factor, fitted separately for upward and for horizontal or
    // downward flow.
    constexpr double pi = 3.141592653589793;
    const double theta = std::asin(SINT);
    const double thetad = theta * 180.0 / pi;
    const double K = theta > 0.0 ? 1.667 - 0.00206 * thetad + 0.247 * std::sin(2.0 * theta)
                                 : 1.667 + 0.00652 * thetad + 0.772 * std::sin(2.0 * theta);

    const double Q =
        1.0 + 0.1292 * C * (1.0 - 0.3792 * std::log10(R)) * (C + 4.007) * (1.0 + 0.1377 * M);
    // The gas never travels slower than the liquid.
    double S = std::pow(10.0, K * C * Q / (-0.7563 - M));
    if (S < 1.0) S = 1.0;
    VFRAC = 1.0 / (1.0 + S / R);

    // Range of diameters, mass fluxes and property groups of the fitted data.
    if (printing(IPRINT)) {
        if (D < 0.009 || D > 0.216 || GM < 11.0 || GM > 9086.0 || C < -3.769551078621726 ||
            C > -0.10790539730951958)
            Line{}.text("***PVOID WARNING: CORRELATION USED OUTSIDE TESTED RANGE").emit();
    }
}

void pipes1(int32_t IPRINT, int32_t& IERR, double D, double GM, double XG, double XL, double GL,
            double GG, double RHOG, double RHOL, double RHOREF, double VISL, double VISG, double EPS,
            double EPSMIN, double VSL, double VSG, double SINT, double GRAV, int32_t& REG,
            double& VFRAC, double& PGF, double& PGH) noexcept {
    // The separated-flow correlation gives REG and the Chisholm friction; its
    // homogeneous void fraction and hydrostatic gradient are replaced below.
    double VFRACh = 0.0, PGHh = 0.0;
    pipes2(IPRINT, IERR, D, GM, XG, XL, GL, GG, RHOG, RHOL, RHOREF, VISL, VISG, EPS, EPSMIN, VSL,
           VSG, SINT, GRAV, REG, VFRACh, PGF, PGHh);
    if (IERR < 0) return;

    PVOID(IPRINT, GM, XG, XL, RHOL, RHOG, VISG, VISL, D, SINT, VFRAC, IERR);
    if (IERR < 0) return;

    PGH = -(GRAV * SINT) * (RHOG * VFRAC + (1.0 - VFRAC) * RHOL);
}

}  // namespace pipecorr
