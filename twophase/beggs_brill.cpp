// Beggs and Brill (1973) with the revised flow-pattern map (transition band) as
// presented by Brill and Mukherjee (1999); all inclinations from -90 to +90
// degrees, fitted on air-water in 1 and 1.5 in acrylic pipes.
#include "twophase/beggs_brill.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "frame/frame.h"
#include "frame/spfric.h"

namespace pipecorr {

namespace {

// Horizontal holdup HL(0) = a lambda^b / NFR^c of one pattern.
struct HorizontalFit {
    double a, b, c;
};
constexpr HorizontalFit kSegregated0{0.98, 0.4846, 0.0868};
constexpr HorizontalFit kIntermittent0{0.845, 0.5351, 0.0173};
constexpr HorizontalFit kDistributed0{1.065, 0.5824, 0.0609};

// Inclination coefficient C = (1 - lambda) ln(d lambda^e NLV^f NFR^g).
struct InclinationFit {
    double d, e, f, g;
};
constexpr InclinationFit kSegregatedUp{0.011, -3.768, 3.539, -1.614};
constexpr InclinationFit kIntermittentUp{2.96, 0.305, -0.4473, 0.0978};
constexpr InclinationFit kDownhill{4.70, -0.3692, 0.1244, -0.5056};

// Holdup-correction factors (uphill and horizontal, downhill).
constexpr double kPayneUp = 0.924, kPayneDown = 0.685;
constexpr double kPalmerUp = 0.918, kPalmerDown = 0.541;

// ln y of the minimum (S = 0.18183) of the fitted S below y = 1; further down
// the fit rises to a pole at ln y = -8.2437, so S is held here.
constexpr double kLnYHold = -3.95412375;

double fitted_S(double x) noexcept {
    const double x2 = x * x;
    return x / (-0.0523 + 3.182 * x - 0.8725 * x2 + 0.01853 * x2 * x2);
}

// The method's horizontal holdup, never below the no-slip fraction.
double horizontal_holdup(const HorizontalFit& k, double lambda, double NFR) noexcept {
    return std::max(k.a * std::pow(lambda, k.b) / std::pow(NFR, k.c), lambda);
}

// Inclination factor psi = 1 + C [sin(1.8 theta) - 0.333 sin^3(1.8 theta)];
// C is never negative. Uphill distributed flow has C = 0.
double inclination_factor(BBPattern pat, double theta, double lambda, double NLV,
                          double NFR) noexcept {
    if (theta == 0.0) return 1.0;
    const InclinationFit* k = nullptr;
    if (theta < 0.0) {
        k = &kDownhill;
    } else if (pat == BBPattern::segregated) {
        k = &kSegregatedUp;
    } else if (pat == BBPattern::intermittent) {
        k = &kIntermittentUp;
    } else {
        return 1.0;
    }
    // The logarithm taken term by term: the product overflows at small lambda.
    const double C = std::max(0.0, (1.0 - lambda) * (std::log(k->d) + k->e * std::log(lambda) +
                                                     k->f * std::log(NLV) + k->g * std::log(NFR)));
    const double s = std::sin(1.8 * theta);
    return 1.0 + C * (s - 0.333 * s * s * s);
}

double inclined_holdup(BBPattern pat, const HorizontalFit& k0, double theta, double lambda,
                       double NLV, double NFR, double& HL0, double& psi) noexcept {
    HL0 = horizontal_holdup(k0, lambda, NFR);
    psi = inclination_factor(pat, theta, lambda, NLV, NFR);
    return HL0 * psi;
}

}  // namespace

double bb_friction_ratio(double y) noexcept {
    if (!(y > 0.0) || y == std::numeric_limits<double>::infinity()) return 1.0;
    if (y > 1.0 && y < 1.2) return 2.2 * y - 1.2;
    const double x = std::max(std::log(y), kLnYHold);
    return std::exp(fitted_S(x));
}

void bb_evaluate(int32_t IHCORR, double D, double EPS, double EPSMIN, double RHOG, double RHOL,
                 double VISG, double VISL, double SIGMA, double VSG, double VSL, double SINT,
                 double GRAV, double P, BBDetail& d) noexcept {
    d = BBDetail{};
    const double VM = VSG + VSL;
    const double lambda = VSL / VM;
    const double NFR = VM * VM / (GRAV * D);
    const double theta = std::asin(SINT);
    d.lambda = lambda;
    d.NFR = NFR;

    if (VSL == 0.0 || VSG == 0.0) {
        // One phase: the holdup is the liquid fraction itself and friction is single-phase.
        d.pattern = BBPattern::single_phase;
        d.HL0 = d.HLtheta = d.HL = lambda;
    } else {
        d.NLV = VSL * std::pow(RHOL / (GRAV * SIGMA), 0.25);
        // Boundaries, each formed only where a test needs it (L2..L4 grow without
        // bound as lambda -> 0).
        d.L1 = 316.0 * std::pow(lambda, 0.302);
        if (lambda >= 0.01) {
            d.L2 = 0.0009252 * std::pow(lambda, -2.4684);
            d.L3 = 0.10 * std::pow(lambda, -1.4516);
        }
        if (lambda >= 0.4) d.L4 = 0.5 * std::pow(lambda, -6.738);

        // First match in this order: segregated, transition, intermittent, distributed.
        if ((lambda < 0.01 && NFR < d.L1) || (lambda >= 0.01 && NFR < d.L2)) {
            d.pattern = BBPattern::segregated;
        } else if (lambda >= 0.01 && NFR <= d.L3) {
            d.pattern = BBPattern::transition;
        } else if ((lambda >= 0.01 && lambda < 0.4 && NFR <= d.L1) ||
                   (lambda >= 0.4 && NFR <= d.L4)) {
            d.pattern = BBPattern::intermittent;
        } else {
            d.pattern = BBPattern::distributed;
        }

        const double NLV = d.NLV;
        switch (d.pattern) {
            case BBPattern::segregated:
                d.HLtheta = inclined_holdup(d.pattern, kSegregated0, theta, lambda, NLV, NFR,
                                            d.HL0, d.psi);
                break;
            case BBPattern::intermittent:
                d.HLtheta = inclined_holdup(d.pattern, kIntermittent0, theta, lambda, NLV, NFR,
                                            d.HL0, d.psi);
                break;
            case BBPattern::distributed:
                d.HLtheta = inclined_holdup(d.pattern, kDistributed0, theta, lambda, NLV, NFR,
                                            d.HL0, d.psi);
                break;
            default: {
                // Transition: the inclined segregated and intermittent holdups,
                // weighted linearly in NFR across the band L2..L3.
                double h0, ps;
                d.HLseg = inclined_holdup(BBPattern::segregated, kSegregated0, theta, lambda,
                                          NLV, NFR, h0, ps);
                d.HLint = inclined_holdup(BBPattern::intermittent, kIntermittent0, theta, lambda,
                                          NLV, NFR, h0, ps);
                d.A = d.L3 > d.L2 ? (d.L3 - NFR) / (d.L3 - d.L2) : 1.0;
                d.HLtheta = d.A * d.HLseg + (1.0 - d.A) * d.HLint;
                break;
            }
        }

        double HL = d.HLtheta;
        const auto corr = static_cast<BBHoldupCorrection>(IHCORR);
        if (corr != BBHoldupCorrection::none) {
            const bool up = theta >= 0.0;
            if (corr == BBHoldupCorrection::payne) {
                d.factor = up ? kPayneUp : kPayneDown;
            } else {
                d.factor = up ? kPalmerUp : kPalmerDown;
            }
            HL *= d.factor;
            // In level and upward flow the liquid never moves faster than the gas.
            if (up) HL = std::max(HL, lambda);
        }
        // A holdup is a fraction: the downhill factor can pass 1 or fall below 0.
        d.HL = std::clamp(HL, 0.0, 1.0);
    }

    const double HL = d.HL;
    // No liquid left (HL limited to 0, or so small that y overflows): y is
    // infinite, without a division by zero.
    if (d.pattern == BBPattern::single_phase) {
        d.y = 1.0;
    } else if (HL * 1e150 < std::sqrt(lambda)) {
        d.y = std::numeric_limits<double>::infinity();
    } else {
        d.y = lambda / (HL * HL);
    }
    d.ratio = d.pattern == BBPattern::single_phase ? 1.0 : bb_friction_ratio(d.y);

    // No-slip mixture friction with the family's single-phase Fanning factor.
    d.rhon = RHOL * lambda + RHOG * (1.0 - lambda);
    d.mun = VISL * lambda + VISG * (1.0 - lambda);
    d.Ren = d.rhon * VM * D / d.mun;
    d.fn = SPFRIC(EPSMIN, EPS, d.Ren);
    const double GM = d.rhon * VM;
    d.PGF = -2.0 * (d.fn * d.ratio) * GM * VM / D;

    d.rhos = RHOL * HL + RHOG * (1.0 - HL);
    d.PGH = -GRAV * SINT * d.rhos;
    d.Ek = d.rhos * VM * VSG / P;
}

void beggs_brill(int32_t IPRINT, int32_t& IERR, int32_t IHCORR, double D, double EPS,
                 double EPSMIN, double RHOG, double RHOL, double VISG, double VISL, double SIGMA,
                 double VSG, double VSL, double SINT, double GRAV, double P, int32_t& REG,
                 double& VFRAC, double& ACCF, double& PGF, double& PGH) noexcept {
    // Written so that a NaN fails the test.
    const bool acceptable = D > 0.0 && RHOG > 0.0 && RHOL > 0.0 && VISG > 0.0 && VISL > 0.0 &&
                            SIGMA > 0.0 && GRAV > 0.0 && P > 0.0 && VSG >= 0.0 && VSL >= 0.0 &&
                            VSG + VSL > 0.0 && std::fabs(SINT) <= 1.0 && EPS >= 0.0 &&
                            EPSMIN >= 0.0;
    if (!acceptable) {
        report_error(IPRINT, IERR, -32, "***BEGGS_BRILL ERROR: INPUT DATA UNACCEPTABLE");
        return;
    }
    if (IHCORR < 0 || IHCORR > 2) {
        report_error(IPRINT, IERR, -33, "***BEGGS_BRILL ERROR: HOLDUP CORRECTION NOT 0, 1 OR 2");
        return;
    }
    if (IERR < 0) return;

    BBDetail d;
    bb_evaluate(IHCORR, D, EPS, EPSMIN, RHOG, RHOL, VISG, VISL, SIGMA, VSG, VSL, SINT, GRAV, P, d);
    REG = static_cast<int32_t>(d.pattern);
    VFRAC = 1.0 - d.HL;
    PGF = d.PGF;
    PGH = d.PGH;
    ACCF = 1.0 - d.Ek;
    if (d.Ek >= 1.0) {
        report_error(IPRINT, IERR, -34, "***BEGGS_BRILL ERROR: MODEL FLOW CHOKED");
        if (printing(IPRINT)) Line{}.text("KINETIC ENERGY TERM EK = ").e12(d.Ek).emit();
    }
}

}  // namespace pipecorr
