#include "twophase/pipes2.h"

#include "frame/spfric.h"
#include "twophase/p2fric.h"

namespace pipecorr {

void pipes2(int32_t IPRINT, int32_t& IERR, double D, double GM, double XG, double XL, double GL,
            double GG, double RHOG, double RHOL, double RHOREF, double VISL, double VISG, double EPS,
            double EPSMIN, double VSL, double VSG, double SINT, double GRAV, int32_t& REG,
            double& VFRAC, double& PGF, double& PGH) noexcept {
    REG = 0;  // no flow regimes in this correlation

    // Gradients of each phase flowing alone in the pipe.
    const double ReL = GL * D / VISL;
    const double ReG = GG * D / VISG;
    const double fL = SPFRIC(EPSMIN, EPS, ReL);
    const double PGL = 2.0 * fL * GL * VSL / (-D);
    const double fG = SPFRIC(EPSMIN, EPS, ReG);
    const double PGG = 2.0 * fG * GG * VSG / (-D);

    P2FRIC(IPRINT, GM, XG, RHOL, RHOG, RHOREF, VISG, VISL, D, EPS, PGG, PGL, PGF, IERR);
    if (IERR < 0) return;

    // Homogeneous (no-slip) void fraction from the mass fractions.
    VFRAC = XG / (XG + XL * RHOG / RHOL);
    PGH = -(SINT * GRAV) * (RHOG * VFRAC + (1.0 - VFRAC) * RHOL);
}

}  // namespace pipecorr
