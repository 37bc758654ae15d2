#include "twophase/pipes6.h"

#include <cmath>

#include "frame/frame.h"
#include "twophase/duns_ros.h"

namespace pipecorr {

void pipes6(int32_t IPRINT, int32_t& IERR, double D, double& GM, double XG, double XL, double RHOG,
            double RHOL, double RHONS, double GG, double GL, double VISG, double VISL, double VM,
            double VSG, double VSL, double SINT, double GRAV, double P, double SIGMA, double EPS,
            double EPSMIN, int32_t& REG, double& VFRAC, int32_t ICHOKE, double& ACCF, double& PGF,
            double& PGH) noexcept {
    double NGV, NLV, ND, NL;
    duns_ros_numbers(D, GM, XG, XL, RHOG, RHOL, VISL, GRAV, SIGMA, NGV, NLV, ND, NL);
    double L1, L2;
    DRLIM(ND, NL, L1, L2);

    // Regime boundaries of the Duns and Ros map in the gas velocity number; a
    // point on a boundary belongs to the lower regime.
    const double B1 = L1 + L2 * NLV;
    const double B2 = 50.0 + 36.0 * NLV;
    const double B3 = 75.0 + 84.0 * std::pow(NLV, 0.75);
    if (NGV >= 0.0 && NGV <= B1) {
        REG = 1;
    } else if (NGV > B1 && NGV <= B2) {
        REG = 2;
    } else if (NGV > B2 && NGV <= B3) {
        REG = 3;
    } else if (NGV > B3) {
        REG = 4;
    } else {
        REG = 0;
        report_error(IPRINT, IERR, -19, "***PIPES6 ERROR: NO FLOW REGIME FOUND", Blank::before);
        return;
    }

    // Transition flow takes the slug void fraction and friction, without
    // interpolation towards mist flow.
    duns_ros_gradients(IPRINT, IERR, D, GM, RHOG, RHOL, RHONS, GG, GL, VISG, VISL, VM, VSG, VSL,
                       SINT, GRAV, P, SIGMA, EPS, EPSMIN, REG, ICHOKE, NLV, NGV, ND, NL, VFRAC,
                       ACCF, PGF, PGH);
}

}  // namespace pipecorr
