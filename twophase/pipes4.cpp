#include "twophase/pipes4.h"

#include <algorithm>
#include <cmath>

#include "frame/frame.h"
#include "frame/spfric.h"

namespace pipecorr {

void PCFRIC(int32_t IPRINT, int32_t METHOD, double GM, double RHOM, double VISM, double D,
            double EPS, double EPSMIN, double& PGF, int32_t& IERR) noexcept {
    if (RHOM <= 0.0 || GM <= 0.0 || D <= 0.0) {
        report_error(IPRINT, IERR, -18, "***PCFRIC ERROR: INPUT DATA UNACCEPTABLE", Blank::around);
        return;
    }

    // Flux-diameter product D rho v in lb/(ft s), the abscissa of the curve.
    constexpr double to_lb_ft_s = 0.671969;
    const double X = to_lb_ft_s * GM * D;
    const double y = std::log10(X);
    double F = 1.5787 - 3.3415 * y + 0.587 * y * y;

    if (X > 30.238605 && METHOD == 5) {
        // High-flux extension, above GM D = 45 kg/(m s).
        F = std::max(F, -0.253 - 3.12 * y + 1.75 * y * y - 0.35 * y * y * y);
    } else if (printing(IPRINT) && y > 2.0) {
        Line{}.text("***PCFRIC WARNING: FLUX-DIAMETER PRODUCT BEYOND RANGE OF CORRELATION").emit();
    }

    double f = std::pow(10.0, F);
    if (f > 20.0) {
        // Where the curve passes 20 (its smaller root of F = log10 20), hand
        // over smoothly to single-phase friction; the blend equals 20 there.
        const double y20 =
            (3.3415 - std::sqrt(11.16562225 - 2.348 * (1.5787 - 1.3010299956639813))) * 0.5 /
            0.587;
        const double X20 = std::pow(10.0, y20);
        const double Re20 = X20 / (to_lb_ft_s * VISM);
        const double Re = X / (to_lb_ft_s * VISM);
        const double f1 = SPFRIC(EPSMIN, EPS, Re20);
        const double f2 = SPFRIC(EPSMIN, EPS, Re);
        f = (1.0 + 0.00016 / f1) / (1.0 / f + 8e-6 / f2);
    }

    PGF = -2.0 * f * GM * GM / (D * RHOM);
}

void pipes4(int32_t IPRINT, int32_t& IERR, int32_t METHOD, double GM, double XG, double XL,
            double D, double RHOG, double RHOL, double EPS, double EPSMIN, double VISG, double VISL,
            double SINT, double GRAV, int32_t& REG, double& RHOM, double& VFRAC, double& PGF,
            double& PGH) noexcept {
    // Homogeneous (no-slip) mixture.
    VFRAC = XG / (XG + XL * RHOG / RHOL);
    RHOM = RHOG * VFRAC + RHOL * (1.0 - VFRAC);
    const double VISM = VISG * VFRAC + VISL * (1.0 - VFRAC);
    REG = 0;

    PCFRIC(IPRINT, METHOD, GM, RHOM, VISM, D, EPS, EPSMIN, PGF, IERR);
    if (IERR < 0) return;

    PGH = -(SINT * GRAV) * RHOM;
}

}  // namespace pipecorr
