// Single-phase in-tube coefficient: laminar (developing), transition,
// turbulent, property corrections and mixed convection.
#pragma once

#include <cstdint>

namespace pipecorr {

void h1tube(const int32_t* HTOPT, const double* HTGEO, const double* HTFLO, const double* HTPRP,
            double* HTTMP, double* HTRES, int32_t* HTSTA) noexcept;

}  // namespace pipecorr
