// Gas void fraction of the Taylor-bubble region of a slug unit.
#pragma once

#include <cstdint>

namespace pipecorr {

// Solves the liquid mass balance between slug and film,
// (VTB - VLLS)(1 - HGLS) = (VTB + VF)(1 - HGTB), with the falling-film velocity
// VF = 9.916 sqrt(GRAV D (1 - sqrt(HGTB))), by safeguarded Newton on HGTB
// (at most 30 steps, converged when the two film-velocity estimates agree).
// With VLLS >= VTB nothing is stored; VLTB (negative for a falling film) is
// stored only on convergence, HGTB holds the last iterate otherwise. Silent.
void SOLVH(int32_t IPRINT, double GRAV, double D, double VTB, double VLLS, double HGLS,
           double& VLTB, double& HGTB) noexcept;

}  // namespace pipecorr
