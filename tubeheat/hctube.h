// Condensation in-tube coefficient hctube with its falling-film coefficient
// VFILM and vapour-side balance VAPSID: shear-controlled film with a
// stratified or falling-film gravity part, vapour-side resistance and wall
// balance.
#pragma once

#include <cstdint>

namespace pipecorr {

void hctube(const int32_t* HTOPT, const double* HTGEO, const double* HTFLO, const double* HTPRP,
            double* HTTMP, double* HTRES, int32_t* HTSTA) noexcept;

// Local coefficient of a falling condensate film (W/(m2.K)) for the flow mt
// (kg/s) of one tube of diameter D; 1e6 for a flow below 1e-6 kg/s.
double VFILM(double mt, double D, const double* HTPRP) noexcept;

// Vapour side and temperature balance on host values: reads the film
// coefficient HTRES[HTRES_HFILM] and the state HTTMP[HTTMP_QF], [HTTMP_TW];
// writes HTRES[HTRES_HIN], [HTRES_HVAPS], [HTRES_RMIS], HTTMP[HTTMP_QF],
// [HTTMP_TW], [HTTMP_TI] and HTSTA[HTSTA_INCONV], [HTSTA_IVST].
void VAPSID(const int32_t* HTOPT, const double* HTFLO, const double* HTPRP, double* HTTMP,
            double* HTRES, int32_t* HTSTA) noexcept;

}  // namespace pipecorr
