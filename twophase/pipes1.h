// Slip correlation pipes1 and its void-fraction model PVOID: Chisholm
// separated-flow friction with an empirical slip-ratio void fraction.
#pragma once

#include <cstdint>

namespace pipecorr {

void pipes1(int32_t IPRINT, int32_t& IERR, double D, double GM, double XG, double XL, double GL,
            double GG, double RHOG, double RHOL, double RHOREF, double VISL, double VISG, double EPS,
            double EPSMIN, double VSL, double VSG, double SINT, double GRAV, int32_t& REG,
            double& VFRAC, double& PGF, double& PGH) noexcept;

// Gas void fraction from a slip ratio correlated in the property group
// (rhoG/rhoL)(muG/muL)^0.2, the mass flux, the volumetric flow ratio and the
// inclination. Stores VFRAC unless the input is unacceptable (IERR -15).
void PVOID(int32_t IPRINT, double GM, double XG, double XL, double RHOL, double RHOG, double VISG,
           double VISL, double D, double SINT, double& VFRAC, int32_t& IERR) noexcept;

}  // namespace pipecorr
