// Fanning friction factor of the slug-flow map.
#include <cmath>

#include "flowmap/pntmod.h"

namespace pipecorr {

double MAPFF(double RE, double EPSD, int32_t IFRIC) noexcept {
    if (RE <= 0.0) return 0.0;
    const double c = (RE / 2000.0) * (RE / 2000.0);
    double ft = 0.0;
    if (IFRIC == 0) {
        ft = 0.046 / std::pow(RE, 0.2);
    } else if (IFRIC == 1) {
        // The rough-pipe formula has a pole where 15/Re + eps/3.715 = 1 (Re near
        // 15): deep in laminar flow the turbulent part is dropped.
        if (RE > 30.0) {
            const double l = std::log10(15.0 / RE + EPSD / 3.715);
            ft = 0.0625 / (l * l);
        }
    }
    return (16.0 / RE + c * ft) / (1.0 + c);
}

}  // namespace pipecorr
