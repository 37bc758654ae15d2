#include "twophase/tranb.h"

#include <cmath>

#include "frame/frame.h"

namespace pipecorr {

namespace {
// Newton steps allowed before the solve is given up.
constexpr int kMaxNewtonSteps = 20;
// Doublings that walk VM up from VSG towards the root, bounded on their own so
// that an almost-liquid point does not spend the Newton budget on them.
constexpr int kMaxDoublings = 64;
}  // namespace

void TRANB(double& VSLDB, int32_t /*IPRINT*/, double A, double VSG, int32_t& IERR) noexcept {
    // At VM = VSG the residual is sqrt(VSG)*(A*VSG^1.12 - 4.875); once that is
    // not negative the boundary lies at or below VSG.
    if (VSG >= std::pow(4.875 / A, 0.8928571428571428)) {
        VSLDB = 0.0;
        return;
    }
    const double gas_term = 4.15 * std::sqrt(VSG);
    double VM = VSG;
    int steps = 0;
    int doublings = 0;
    for (;;) {
        if (steps >= kMaxNewtonSteps || doublings >= kMaxDoublings) {
            store_ierr(IERR, -29);
            return;
        }
        const double vm162 = std::pow(VM, 1.62);
        const double F = A * vm162 - gas_term - 0.725 * std::sqrt(VM);
        // Tested before the derivative is formed: at VSG = 0 the root is VM = 0,
        // where the derivative would be 0/0.
        if (std::fabs(F) < 1e-6) break;
        double DF = (1.62 * A * vm162 - 0.5 * 0.725 * std::sqrt(VM)) / VM;
        if (std::fabs(DF) < 1e-4) DF = DF < 0.0 ? -1e-4 : 1e-4;
        const double next = VM - F / DF;
        // Left of the residual's minimum Newton points below VSG; walk up instead.
        if (next < VSG) {
            VM *= 2.0;
            ++doublings;
        } else {
            VM = next;
            ++steps;
        }
    }
    const double v = VM - VSG;
    VSLDB = v < 0.0 ? 0.0 : v;
}

}  // namespace pipecorr
