#include "twophase/p2fric.h"

#include <cmath>

#include "frame/frame.h"

namespace pipecorr {

void P2FRIC(int32_t IPRINT, double GM, double /*XG*/, double RHOL, double RHOG, double RHOREF,
            double VISG, double VISL, double D, double EPS, double PGG, double PGL, double& PGF,
            int32_t& IERR) noexcept {
    // Both single-phase gradients must have the same sign (both phases flow
    // the same way); a zero gradient counts as positive.
    const double sG = PGG < 0.0 ? -1.0 : 1.0;
    const double sL = PGL < 0.0 ? -1.0 : 1.0;
    const bool bad = RHOL <= 0.0 || RHOG <= 0.0 || RHOREF <= 0.0 || VISG <= 0.0 || VISL <= 0.0 ||
                     D <= 0.0 || EPS < 0.0 || std::fabs(sG + sL) < 1e-6;
    if (bad) {
        report_error(IPRINT, IERR, -14, "***P2FRIC ERROR: INPUT DATA UNACCEPTABLE");
        return;
    }

    // Mass-flux term: fluxes below 300 kg/(m2 s) raise the coefficient.
    const double B = GM >= 300.0 ? GM : 300.0 + (300.0 - GM) * (300.0 - GM) / 40.0;

    // Property group from the density and viscosity ratios.
    double gamma = (RHOG / RHOL) * std::pow(VISG / VISL, 0.2);
    if (gamma < 0.00316) gamma = 0.00316;
    const double lg = std::log10(gamma) + 2.5;
    const double t = 1.0 - 0.16 * lg * lg;

    double C = 2.0 + 32.0 * t * t * t / (1.0 + 0.005664 * std::pow(B, 0.8));

    // Upper reference value from the density ratio; below it, C is raised to
    // the lower limit set by the reference density.
    const double ratio = RHOL / RHOG;
    const double Cmax = std::sqrt(ratio) + 1.0 / std::sqrt(ratio);
    if (C <= Cmax) {
        const double C2 = std::sqrt(RHOREF / RHOG) * std::pow(ratio, 0.125);
        if (C < C2) C = C2 >= Cmax ? Cmax : C2;
    }

    // Wall roughness lowers C, to at most half in a very rough pipe.
    C = C * 0.5 * (1.0 + std::pow(10.0, -200.0 * EPS));

    const double s = PGL < 0.0 ? -1.0 : 1.0;
    PGF = PGG + PGL + s * std::fabs(C) * std::sqrt(PGG * PGL);
}

}  // namespace pipecorr
