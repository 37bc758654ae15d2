// Wetted wall fraction of a layer under a curved interface: the flat-interface
// fraction widened towards full wetting as the Froude number of the flow grows
// (the interface bends into a concave arc and, beyond FRMAX, closes).
#include <cmath>

#include "threephase/models.h"

namespace pipecorr {

double curved_wetted_fraction(double TH0, double HLAY, double FR, double FRMAX, double D) noexcept {
    const double s = std::sin(GOW_PI * TH0);
    const double A0 = -D * s * s * s / (3.0 * GOW_PI * HLAY);
    const double B0 = 0.25 * D * (std::pow(HLAY, 1.2) - 1.0);
    if (FR > FRMAX || std::fabs(B0 - A0) / D < 1e-6) return 1.0;
    const double Y0 = A0 / std::exp(std::pow(FR, 1.4) * std::log(std::fabs(std::fmax(1e-6, A0 / B0))));
    double big = (TH0 + 1.0) / 2.0 +
                 (1.0 - TH0) * std::tan(GOW_PI * (2.0 * Y0 - B0 - A0) / (3.0 * (B0 - A0))) / 3.464;
    if (big > 1.0 || Y0 > B0) big = 1.0;
    return big;
}

}  // namespace pipecorr
