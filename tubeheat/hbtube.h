// Flow-boiling in-tube coefficient: Shah and chart-fit, Chen, and asymptotic
// nucleate/convective methods with a boiling-range correction.
#pragma once

#include <cstdint>

namespace pipecorr {

void hbtube(const int32_t* HTOPT, const double* HTGEO, const double* HTFLO, const double* HTPRP,
            double* HTTMP, double* HTRES, int32_t* HTSTA) noexcept;

}  // namespace pipecorr
