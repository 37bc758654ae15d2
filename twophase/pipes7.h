// Hagedorn and Brown correlation pipes7 and its holdup model HBVOID.
#pragma once

#include <cstdint>

namespace pipecorr {

// Argument 7 of the export is accepted and not read; it is not carried here.
void pipes7(int32_t IPRINT, int32_t& IERR, double D, double GM, double XG, double XL, double RHOG,
            double RHOL, double RHONS, double VISG, double VISL, double VM, double SINT,
            double GRAV, double P, double SIGMA, double EPS, double EPSMIN, int32_t& REG,
            double& VFRAC, double& PGF, double& PGH) noexcept;

// Gas void fraction from the Hagedorn and Brown holdup charts (viscosity
// correction CNL, holdup group, secondary factor psi), limited to [0, 1].
// PATM is the pressure in standard atmospheres. A non-positive group or
// pressure sets IERR -21 whatever IERR held before; VFRAC is then not stored.
void HBVOID(int32_t IPRINT, double NGV, double NLV, double ND, double NL, double PATM,
            double& VFRAC, int32_t& IERR) noexcept;

}  // namespace pipecorr
