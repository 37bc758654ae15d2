// Beggs and Brill (1973) correlation for gas-liquid flow at any inclination:
// flow pattern from the no-slip liquid fraction and the mixture Froude number,
// horizontal holdup per pattern, the inclination correction, the two-phase
// friction-factor ratio and the accelerational term; optional holdup
// corrections of Payne et al. (1979) and Palmer (1975).
#pragma once

#include <cstdint>

namespace pipecorr {

// Flow patterns (REG) of the correlation; single-phase flow has none.
enum class BBPattern : int32_t {
    single_phase = 0,
    segregated = 1,
    transition = 2,
    intermittent = 3,
    distributed = 4,
};

// Holdup corrections selected by IHCORR.
enum class BBHoldupCorrection : int32_t { none = 0, payne = 1, palmer = 2 };

// Every intermediate quantity of one evaluation, in SI units.
struct BBDetail {
    double lambda = 0.0;  // no-slip liquid fraction VSL/VM
    double NFR = 0.0;     // mixture Froude number VM^2/(g D)
    double NLV = 0.0;     // liquid velocity number VSL (rhoL/(g sigma))^0.25
    double L1 = 0.0, L2 = 0.0, L3 = 0.0, L4 = 0.0;  // pattern boundaries (0 where not needed)
    BBPattern pattern = BBPattern::single_phase;
    double HL0 = 0.0;      // horizontal holdup of the pattern (not in transition flow)
    double psi = 1.0;      // inclination factor of the pattern (not in transition flow)
    double A = 0.0;        // transition flow: weight of the segregated holdup
    double HLseg = 0.0, HLint = 0.0;  // transition flow: the two inclined holdups weighted
    double HLtheta = 0.0;  // holdup at the inclination, before any correction
    double factor = 1.0;   // holdup-correction factor applied
    double HL = 0.0;       // liquid holdup returned (VFRAC = 1 - HL)
    double y = 0.0;        // lambda/HL^2
    double ratio = 1.0;    // two-phase to no-slip friction-factor ratio e^S
    double rhon = 0.0, mun = 0.0, Ren = 0.0;  // no-slip density, viscosity, Reynolds number
    double fn = 0.0;       // no-slip Fanning friction factor (a quarter of the Moody factor)
    double rhos = 0.0;     // slip mixture density
    double Ek = 0.0;       // dimensionless kinetic-energy term rhos VM VSG/P
    double PGF = 0.0, PGH = 0.0;
};

// Ratio e^S of the two-phase to the no-slip friction factor at y = lambda/HL^2:
// S = ln y/(-0.0523 + 3.182 ln y - 0.8725 ln^2 y + 0.01853 ln^4 y), and in the
// band 1 < y < 1.2, where that denominator passes through zero,
// S = ln(2.2 y - 1.2). Below y = 0.0192, where the fitted S has its minimum and
// then rises to a pole at y = 2.63e-4, S is held at that minimum. y = 0 and
// y = +inf (one phase) give 1.
double bb_friction_ratio(double y) noexcept;

// The correlation on validated inputs (no status, no printing): fills every
// field of d. Inputs as beggs_brill; IHCORR must be 0, 1 or 2.
void bb_evaluate(int32_t IHCORR, double D, double EPS, double EPSMIN, double RHOG, double RHOL,
                 double VISG, double VISL, double SIGMA, double VSG, double VSL, double SINT,
                 double GRAV, double P, BBDetail& d) noexcept;

// The export's routine: validates (IERR -32, -33), evaluates, stores REG,
// VFRAC, ACCF, PGF, PGH and reports choked flow (IERR -34, all outputs stored).
void beggs_brill(int32_t IPRINT, int32_t& IERR, int32_t IHCORR, double D, double EPS,
                 double EPSMIN, double RHOG, double RHOL, double VISG, double VISL, double SIGMA,
                 double VSG, double VSL, double SINT, double GRAV, double P, int32_t& REG,
                 double& VFRAC, double& ACCF, double& PGF, double& PGH) noexcept;

}  // namespace pipecorr
