// No-slip correlation pipes4 and its friction model PCFRIC, of the Poettmann
// and Carpenter type: homogeneous mixture with one empirical friction factor
// against the flux-diameter product.
#pragma once

#include <cstdint>

namespace pipecorr {

void pipes4(int32_t IPRINT, int32_t& IERR, int32_t METHOD, double GM, double XG, double XL,
            double D, double RHOG, double RHOL, double EPS, double EPSMIN, double VISG, double VISL,
            double SINT, double GRAV, int32_t& REG, double& RHOM, double& VFRAC, double& PGF,
            double& PGH) noexcept;

// Mixture friction from the fitted curve in the flux-diameter product (METHOD
// 5 adds the high-flux extension), blended into single-phase friction where the
// curve exceeds 20. Stores PGF unless the input is unacceptable (IERR -18).
void PCFRIC(int32_t IPRINT, int32_t METHOD, double GM, double RHOM, double VISM, double D,
            double EPS, double EPSMIN, double& PGF, int32_t& IERR) noexcept;

}  // namespace pipecorr
