// Mechanistic two-phase correlation: flow pattern from transition criteria,
// then a drift-flux, homogeneous, slug-unit or film/core model per pattern.
#pragma once

#include <cstdint>

namespace pipecorr {

void pipes10(int32_t IPRINT, int32_t& IERR, double D, double RHOG, double RHOL, double VISG,
             double VISL, double VM, double VSG, double VSL, double SINT, double GRAV,
             double SIGMA, double EPS, double EPSMIN, int32_t& REG, double& VFRAC, double& PGF,
             double& PGH) noexcept;

// The status line "PIPES10: IERR = <code>" that closes every failing call's
// diagnostics (with printing on).
void pipes10_status_line(int32_t IPRINT, int32_t IERR) noexcept;

}  // namespace pipecorr
