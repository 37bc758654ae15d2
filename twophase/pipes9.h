// Aziz, Govier and Fogarasi correlation pipes9 and its slug model PGSLUG:
// flow pattern from the Govier-Aziz map, drift-flux bubble and slug flow,
// Duns and Ros mist flow and an interpolated transition between them.
#pragma once

#include <cstdint>

namespace pipecorr {

void pipes9(int32_t IPRINT, int32_t& IERR, double D, double& GM, double XG, double XL, double RHOG,
            double RHOL, double RHONS, double GG, double GL, double VISG, double VISL, double VM,
            double VSG, double VSL, double SINT, double GRAV, double P, double SIGMA, double EPS,
            double EPSMIN, int32_t& REG, double& VFRAC, int32_t ICHOKE, double& ACCF, double& PGF,
            double& PGH) noexcept;

// Slug flow: drift-flux void fraction with the Wallis rise velocity of Taylor
// bubbles, friction and hydrostatics of the slip mixture. DRHO = RHOL - RHOG.
// IERR -25 (a non-positive input) stores nothing; IERR -26 (void fraction
// outside (0, 1)) stores VFRAC only.
void PGSLUG(int32_t IPRINT, double GRAV, double D, double DRHO, double RHOG, double RHOL,
            double EPSMIN, double EPS, double VM, double VSG, double SIGMA, double VISL,
            double& VFRAC, double SINT, int32_t& IERR, double& PGF, double& PGH) noexcept;

}  // namespace pipecorr
