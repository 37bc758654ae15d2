// Dispersed-bubble boundary of the mechanistic flow-pattern map.
#pragma once

#include <cstdint>

namespace pipecorr {

// Liquid superficial velocity VSLDB at which turbulent break-up disperses the
// gas, from A*VM^1.62 = 0.725*sqrt(VM) + 4.15*sqrt(VSG) solved for the mixture
// velocity VM by safeguarded Newton. VSLDB = 0 when no root lies above VSG.
// Non-convergence stores -29 (first error wins) and leaves VSLDB untouched.
// IPRINT is accepted for symmetry with the other sub-models; nothing is written.
void TRANB(double& VSLDB, int32_t IPRINT, double A, double VSG, int32_t& IERR) noexcept;

}  // namespace pipecorr
