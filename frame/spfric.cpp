#include "frame/spfric.h"

#include <algorithm>
#include <cmath>

namespace pipecorr {

double FTURB(double E, double RE) noexcept {
    const double a = std::pow(E / 3.7, 1.11);
    const double b = 3.6 * std::log10(a + 6.9 / RE);
    return 1.0 / (b * b);
}

double SPFRIC(double EPSMIN, double EPS, double RE) noexcept {
    const double r = std::max(RE, 0.001);
    if (r < 2000.0) return 16.0 / r;
    const double e = std::max(EPS, EPSMIN);
    const double ft = FTURB(e, r);
    // Linear blend from the laminar value at 2000 to the turbulent one at 4000.
    if (r < 4000.0) return ft + (4000.0 - r) / 2000.0 * (16.0 / r - ft);
    return ft;
}

}  // namespace pipecorr
