// Separated-flow two-phase friction of Lockhart and Martinelli in Chisholm's
// form, with a coefficient C from the density and viscosity ratios, the mass
// flux and the wall roughness.
#pragma once

#include <cstdint>

namespace pipecorr {

// PGF = PGG + PGL + C sqrt(PGG PGL); stores PGF unless the input is
// unacceptable (IERR -14). XG is accepted and not used.
void P2FRIC(int32_t IPRINT, double GM, double XG, double RHOL, double RHOG, double RHOREF,
            double VISG, double VISL, double D, double EPS, double PGG, double PGL, double& PGF,
            int32_t& IERR) noexcept;

}  // namespace pipecorr
