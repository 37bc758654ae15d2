// The seven argument records shared by the in-tube heat-transfer routines:
// index constants come from the public header; these helpers are common to
// the three coefficients.
#pragma once

#include <cmath>
#include <cstdint>

#include "pipecorr/tubeheat.h"

namespace pipecorr {

// Filler of the unused result positions of h1tube and hbtube.
inline constexpr double HTRES_FILL = 1e-20;

// Ratio of the inside to the host reference: host value = NR x inside value.
inline double conversion_ratio(const double* HTGEO) noexcept {
    return HTGEO[HTGEO_AIN] / HTGEO[HTGEO_AOUT];
}

// Mass flux through one tube, kg/(m2.s).
inline double mass_flux(const double* HTGEO, const double* HTFLO) noexcept {
    return HTFLO[HTFLO_W] / (HTGEO[HTGEO_NTUBE] * HTGEO[HTGEO_ATUBE]);
}

inline void fill_records(double* HTRES, double res, int32_t* HTSTA) noexcept {
    for (int i = 0; i < HTRES_LEN; ++i) HTRES[i] = res;
    for (int i = 0; i < HTSTA_LEN; ++i) HTSTA[i] = 0;
}

// |a - b| < tol |a| without forming the quotient: a zero reference never
// passes, and no 0/0 is evaluated.
inline bool within(double a, double b, double tol) noexcept {
    const double d = a - b;
    return (d < 0.0 ? -d : d) < tol * (a < 0.0 ? -a : a);
}

// A result that is not finite is never reported as settled: the first nres
// positions of HTRES and the first ntmp of HTTMP are checked, and any
// infinity or NaN among them sets HTSTA[HTSTA_INCONV] = PIPECORR_HT_NOT_FINITE.
// A classification, not arithmetic: an infinity raises no invalid-operation
// flag here (inf - inf would).
inline void flag_not_finite(const double* HTRES, int nres, const double* HTTMP, int ntmp,
                            int32_t* HTSTA) noexcept {
    bool ok = true;
    for (int i = 0; i < nres; ++i) ok = ok && std::isfinite(HTRES[i]);
    for (int i = 0; i < ntmp; ++i) ok = ok && std::isfinite(HTTMP[i]);
    if (!ok) HTSTA[HTSTA_INCONV] = PIPECORR_HT_NOT_FINITE;
}

}  // namespace pipecorr
