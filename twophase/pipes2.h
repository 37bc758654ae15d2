// Separated-flow correlation: homogeneous void fraction, Chisholm friction.
#pragma once

#include <cstdint>

namespace pipecorr {

void pipes2(int32_t IPRINT, int32_t& IERR, double D, double GM, double XG, double XL, double GL,
            double GG, double RHOG, double RHOL, double RHOREF, double VISL, double VISG, double EPS,
            double EPSMIN, double VSL, double VSG, double SINT, double GRAV, int32_t& REG,
            double& VFRAC, double& PGF, double& PGH) noexcept;

}  // namespace pipecorr
