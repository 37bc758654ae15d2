// Duns and Ros method for vertical and inclined gas-liquid flow: the regime
// limits DRLIM, the friction chart DRF2 and frictional gradient DRFRIC, the
// slip-chart void fraction DRVOID and the mist acceleration APGRAD, shared by
// the correlations built on it.
//
// Regime numbers (REG): 1 bubble, 2 slug, 3 transition, 4 mist; any other
// value means none. Dimensionless groups, formed by the caller:
//   NLV = VSL (RHOL/(GRAV SIGMA))^0.25    liquid velocity number
//   NGV = VSG (RHOL/(GRAV SIGMA))^0.25    gas velocity number
//   ND  = D sqrt(RHOL GRAV/SIGMA)          diameter number
//   NL  = VISL (GRAV/(RHOL SIGMA^3))^0.25 liquid viscosity number
#pragma once

#include <cstdint>

namespace pipecorr {

// Coefficients of the bubble/slug boundary NGV = L1 + L2 NLV from the diameter
// number. NL is accepted and not used.
void DRLIM(double ND, double NL, double& L1, double& L2) noexcept;

// Friction correction factor of the Duns and Ros chart against its argument X
// (linear in log10 X between 10^-0.3 and 10^1.8, constant outside).
double DRF2(double X) noexcept;

// Frictional gradient PGF (Pa/m) of regime REG. Both phases must flow in the
// positive direction: a non-positive RHOL, RHOG, VISL, VISG, VSG, VSL, D or
// SIGMA is rejected with IERR -5 and PGF is not stored. In bubble, slug and
// transition flow the chart DRF2 and the factor f3 read the Moody factor, four
// times the Fanning factor of the gradient. In mist flow the wall
// roughness is replaced by the film roughness, limited to at most 0.5. For a
// regime number outside 1..4 nothing is stored.
void DRFRIC(int32_t IPRINT, int32_t REG, double GG, double GL, double VM, double VSG, double VSL,
            double EPSMIN, double EPS, double ND, double RHOL, double RHOG, double VISL,
            double VISG, double D, double SIGMA, double& PGF, int32_t& IERR) noexcept;

// Gas void fraction VFRAC below one from the slip velocity VSLIP between the
// phases, VSLIP = VSG/a - VSL/(1 - a) (0 without a real root); true when it is
// legitimate, a number in (0, 1).
bool slip_void_fraction(double VM, double VSG, double VSLIP, double& VFRAC) noexcept;

// Gas void fraction VFRAC of regime REG from the slip-velocity charts (no slip
// in mist flow). In bubble, slug and transition flow VFRAC is stored even when
// it is not a legitimate root in (0, 1), which sets IERR -20. RHOG, GG and GL
// are accepted and not used; for a regime number outside 1..4 nothing is stored.
void DRVOID(int32_t IPRINT, int32_t REG, double RHOG, double RHOL, double GG, double GL, double VM,
            double VSG, double GRAV, double SIGMA, double NLV, double NGV, double ND, double NL,
            double& VFRAC, int32_t& IERR) noexcept;

// Accelerational factor ACCF = 1 - Ek of mist flow, Ek = VM VSG RHONS / P.
// At Ek >= 1 the flow is choked and ACCF = 1: with ICHOKE = 1 that is the
// error IERR -3; with any other ICHOKE the mass flux GM is scaled by 1/sqrt(Ek)
// and reported, IERR unchanged.
void APGRAD(int32_t IPRINT, int32_t ICHOKE, int32_t& IERR, double VM, double VSG, double RHONS,
            double P, double& GM, double& ACCF) noexcept;

// The four dimensionless groups from the mass flux and the mass fractions
// (not from the superficial velocities): NGV = XG GM F/RHOG, NLV = XL GM F/RHOL
// with F = (RHOL/(GRAV SIGMA))^0.25, and ND, NL as above.
void duns_ros_numbers(double D, double GM, double XG, double XL, double RHOG, double RHOL,
                      double VISL, double GRAV, double SIGMA, double& NGV, double& NLV, double& ND,
                      double& NL) noexcept;

// Gradients of the Duns and Ros method in regime REG: DRFRIC, DRVOID (each
// ending the call on a negative IERR), the hydrostatic gradient from the void
// fraction and, in mist flow (REG 4) only, APGRAD, which may reduce GM and is
// the only routine that stores ACCF.
void duns_ros_gradients(int32_t IPRINT, int32_t& IERR, double D, double& GM, double RHOG,
                        double RHOL, double RHONS, double GG, double GL, double VISG, double VISL,
                        double VM, double VSG, double VSL, double SINT, double GRAV, double P,
                        double SIGMA, double EPS, double EPSMIN, int32_t REG, int32_t ICHOKE,
                        double NLV, double NGV, double ND, double NL, double& VFRAC, double& ACCF,
                        double& PGF, double& PGH) noexcept;

}  // namespace pipecorr
