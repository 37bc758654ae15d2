#include "twophase/pipes7.h"

#include <algorithm>
#include <cmath>

#include "frame/frame.h"
#include "frame/spfric.h"
#include "twophase/duns_ros.h"

namespace pipecorr {

namespace {

constexpr double kPascalPerAtmosphere = 101325.0;

// Holdup-group curve HL/psi, scaled so that its peak at u = -2.08 is 1.
double holdup_peak_curve(double u) noexcept {
    const double a = u + 2.08;
    const double c = u + 4.0;
    return (std::exp(-0.19 * a * a) - 0.17 * std::exp(-1.5 * c * c)) /
           (1.0 - 0.17 * 0.00396757580204814);
}

// Low-holdup tail of the chart, a straight line in log coordinates.
double holdup_tail_curve(double u) noexcept { return 0.14 * std::pow(10.0, (u + 5.0) / 1.6); }

}  // namespace

void HBVOID(int32_t IPRINT, double NGV, double NLV, double ND, double NL, double PATM,
            double& VFRAC, int32_t& IERR) noexcept {
    if (NGV <= 0.0 || NLV <= 0.0 || ND <= 0.0 || NL <= 0.0 || PATM <= 0.0) {
        // Stored whatever an earlier routine reported: the one code that does
        // not follow first error wins.
        IERR = -21;
        if (printing(IPRINT)) Line{}.text("***HBVOID ERROR: INPUT DATA UNACCEPTABLE").emit();
        return;
    }

    // Viscosity correction CNL, constant above log10 NL = -0.466.
    const double x = std::min(std::log10(NL), -0.466);
    double y = -(2.75 * x * x + 2.81 * x + 2.01) / (x * x + 1.057 * x + 0.9344);
    if (x < -2.0) y = std::max(y, -2.7);
    const double CNL = std::pow(10.0, y);

    // Secondary correction psi of the holdup for the high-gas-rate end.
    const double phi =
        std::clamp(NGV * std::pow(NL, 0.38) / std::pow(ND, 2.14), 0.01, 0.09);
    const double psi = phi <= 0.03 ? 1.405 + 0.405 * std::tanh((phi - 0.03) / 0.01)
                                   : 1.405 + 0.4125 * (1.0 - std::exp(-(phi - 0.03) / 0.015));

    const double u =
        std::log10(CNL * NLV * std::pow(PATM, 0.1) / (std::pow(NGV, 0.575) * ND));
    double H;
    if (u < -5.0) {
        H = holdup_tail_curve(u);
    } else if (u < -4.7) {
        const double w = (u + 5.0) / 0.3;
        H = (1.0 - w) * holdup_tail_curve(u) + w * holdup_peak_curve(u);
    } else {
        H = holdup_peak_curve(u);
    }

    const double v = 1.0 - H * psi;
    if ((v < 0.0 || v > 1.0) && printing(IPRINT)) {
        Line{}.text("***HBVOID WARNING: VFRAC HAS UNREALISTIC VALUE OF ").e12(v).emit();
    }
    VFRAC = std::clamp(v, 0.0, 1.0);
}

void pipes7(int32_t IPRINT, int32_t& IERR, double D, double GM, double XG, double XL, double RHOG,
            double RHOL, double RHONS, double VISG, double VISL, double VM, double SINT,
            double GRAV, double P, double SIGMA, double EPS, double EPSMIN, int32_t& REG,
            double& VFRAC, double& PGF, double& PGH) noexcept {
    double NGV, NLV, ND, NL;
    duns_ros_numbers(D, GM, XG, XL, RHOG, RHOL, VISL, GRAV, SIGMA, NGV, NLV, ND, NL);

    // Whether the point lies in the Duns and Ros bubble region.
    double L1, L2;
    DRLIM(ND, NL, L1, L2);
    REG = (NGV > 0.0 && NGV <= L1 + L2 * NLV) ? 1 : 0;

    HBVOID(IPRINT, NGV, NLV, ND, NL, P / kPascalPerAtmosphere, VFRAC, IERR);
    if (IERR < 0) return;

    // The slip density is not allowed below the no-slip density.
    const double rhom = RHOG * VFRAC + RHOL * (1.0 - VFRAC);
    if (RHONS > rhom) {
        if (printing(IPRINT)) Line{}.text("***PIPES7: HOMOGENEOUS TWO-PHASE DENSITY USED").emit();
        VFRAC = (RHOL - RHONS) / (RHOL - RHOG);
    }
    const double rho = std::max(RHONS, rhom);
    PGH = -(GRAV * SINT) * rho;

    // Mixture viscosity weighted geometrically by the phase fractions.
    const double mum = std::pow(VISG, VFRAC) * std::pow(VISL, 1.0 - VFRAC);
    const double f = SPFRIC(EPSMIN, EPS, VM * rho * D / mum);
    PGF = -2.0 * f * GM * GM / (rho * D);
}

}  // namespace pipecorr
