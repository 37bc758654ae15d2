// Orkiszewski correlation pipes8 and its bubble-rise solver VSCAL.
#pragma once

#include <cstdint>

namespace pipecorr {

void pipes8(int32_t IPRINT, int32_t& IERR, double D, double& GM, double XG, double XL, double RHOG,
            double RHOL, double RHONS, double GG, double GL, double VISG, double VISL, double VM,
            double VSG, double VSL, double SINT, double GRAV, double P, double SIGMA, double EPS,
            double EPSMIN, int32_t& REG, double& VFRAC, int32_t ICHOKE, double& ACCF, double& PGF,
            double& PGH) noexcept;

// Slug-flow bubble rise velocity VB (m/s) from the Griffith-Wallis chart,
// iterating on the bubble Reynolds number RHOL D VB / VISL; REN is the
// mixture Reynolds number RHOL VM D / VISL. At most 10 passes; the last value
// stands. Writes nothing.
void VSCAL(int32_t IPRINT, double GRAV, double D, double RHOL, double VISL, double REN,
           double& VB) noexcept;

}  // namespace pipecorr
