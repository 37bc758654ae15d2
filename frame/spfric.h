// Single-phase Fanning friction factor of the two-phase correlations.
#pragma once

namespace pipecorr {

// Fanning friction factor from a Reynolds number and a relative roughness:
// laminar 16/Re below 2000, Haaland's turbulent value from 4000, and a linear
// blend between. The roughness is at least EPSMIN; Re is clamped at 0.001.
double SPFRIC(double EPSMIN, double EPS, double RE) noexcept;

// Haaland's explicit fit of the Colebrook equation, written for the Fanning
// factor: 1/sqrt(f) = -3.6 log10[(E/3.7)^1.11 + 6.9/Re].
double FTURB(double E, double RE) noexcept;

}  // namespace pipecorr
