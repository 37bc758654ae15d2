/*
 * pipecorr: two-phase (gas-liquid) pressure-gradient correlations.
 *
 * Shared conventions of these exports:
 *  - Argument 1 is the print flag IPRINT (int32 by value; diagnostics when bit
 *    0 is set), argument 2 the status IERR (int32 by reference).
 *  - IERR: set it to 0 before the call. The library never resets it and never
 *    stores 0 or a positive value. A routine that finds an error stores its
 *    (negative) code only if IERR is not already negative - the first error of
 *    a call is the one reported - and the export returns at once. Outputs not
 *    yet stored keep whatever the caller left in them; each export says which
 *    outputs are stored before which error. A negative IERR on entry makes the
 *    export return at its first status test, with outputs only partly set.
 *  - Scalar inputs are doubles by value; outputs are by reference.
 *  - Friction gradients are -2 f G V / D with a Fanning factor f; hydrostatic
 *    gradients are -GRAV SINT rho.
 *
 * Status codes (IERR):
 *   -3 APGRAD  flow choked and the choke mode is 1
 *   -5 DRFRIC  input data unacceptable
 *  -14 P2FRIC  input data unacceptable
 *  -15 PVOID   input data unacceptable
 *  -18 PCFRIC  input data unacceptable
 *  -19 pipes6  no flow regime found
 *  -20 DRVOID  no legitimate void fraction
 *  -21 HBVOID  input data unacceptable
 *  -22 pipes8  no flow regime found
 *  -23 pipes8  no legitimate bubble-flow void fraction
 *  -24 pipes9  no legitimate void fraction
 *  -25 PGSLUG  input data unacceptable
 *  -26 PGSLUG  no legitimate void fraction
 *  -27 pipes9  no flow regime found
 *  -28 pipes10 no flow regime found
 *  -29 TRANB   iteration did not converge
 *  -30 ANNFB   input data unacceptable
 *  -31 FILMTH  iteration limit exceeded
 */
#ifndef PIPECORR_TWOPHASE_H
#define PIPECORR_TWOPHASE_H

#include <stdint.h>

#include "pipecorr/api.h"

PIPECORR_EXTERN_C_BEGIN

/* ===== section: pipes2 (lead) ===== */
/*
 * pipes2 - separated-flow correlation: homogeneous (no-slip) void fraction
 * for the hydrostatic gradient and the Lockhart-Martinelli/Chisholm two-phase
 * friction multiplier for the frictional gradient. No flow regimes, no
 * acceleration.
 *
 *  1 IPRINT  int32  value  -          print flag (bit 0)
 *  2 IERR    int32* ref    -          status, in/out (-14: input unacceptable)
 *  3 D       double value  m          inside diameter
 *  4 GM      double value  kg/(m2.s)  total mass flux
 *  5 XG      double value  -          gas mass fraction
 *  6 XL      double value  -          liquid mass fraction
 *  7 GL      double value  kg/(m2.s)  liquid mass flux
 *  8 GG      double value  kg/(m2.s)  gas mass flux
 *  9 RHOG    double value  kg/m3      gas density
 * 10 RHOL    double value  kg/m3      liquid density
 * 11 RHOREF  double value  kg/m3      reference density (lower limit of Chisholm's C)
 * 12 VISL    double value  Pa.s       liquid viscosity
 * 13 VISG    double value  Pa.s       gas viscosity
 * 14 EPS     double value  -          relative roughness
 * 15 EPSMIN  double value  -          lower bound of the relative roughness
 * 16 VSL     double value  m/s        liquid superficial velocity
 * 17 VSG     double value  m/s        gas superficial velocity
 * 18 SINT    double value  -          sine of the inclination above horizontal
 * 19 GRAV    double value  m/s2       gravitational acceleration
 * 20 REG     int32*  ref   -          flow-regime number, always set to 0
 * 21 VFRAC   double* ref   -          gas void fraction (homogeneous)
 * 22 PGF     double* ref   Pa/m       frictional pressure gradient
 * 23 PGH     double* ref   Pa/m       hydrostatic pressure gradient
 *
 * Both phases must flow in the same direction: a zero or opposite gas-alone
 * (or liquid-alone) gradient is rejected with IERR = -14, as are non-positive
 * densities, viscosities or diameter and a negative roughness. On that error
 * only REG is stored; VFRAC, PGF and PGH keep the caller's values.
 */
PIPECORR_API void pipes2(int32_t IPRINT, int32_t *IERR, double D, double GM, double XG,
                         double XL, double GL, double GG, double RHOG, double RHOL,
                         double RHOREF, double VISL, double VISG, double EPS, double EPSMIN,
                         double VSL, double VSG, double SINT, double GRAV, int32_t *REG,
                         double *VFRAC, double *PGF, double *PGH);
/* ===== end section: pipes2 ===== */

/* ===== section: pipes6, pipes7, pipes8 (dr) ===== */
/* ===== end section: pipes6, pipes7, pipes8 ===== */

/* ===== section: pipes1, pipes4, pipes9 (slip) ===== */
/*
 * pipes1 - slip correlation: the separated-flow friction of pipes2
 * (Lockhart-Martinelli in Chisholm's form) with an empirical slip-ratio void
 * fraction for the hydrostatic gradient. No flow regimes, no acceleration.
 * Arguments as pipes2:
 *
 *  1 IPRINT  int32  value  -          print flag (bit 0)
 *  2 IERR    int32* ref    -          status, in/out (-14 friction input
 *                                     unacceptable, -15 void-fraction input
 *                                     unacceptable)
 *  3 D       double value  m          inside diameter
 *  4 GM      double value  kg/(m2.s)  total mass flux
 *  5 XG      double value  -          gas mass fraction
 *  6 XL      double value  -          liquid mass fraction
 *  7 GL      double value  kg/(m2.s)  liquid mass flux
 *  8 GG      double value  kg/(m2.s)  gas mass flux
 *  9 RHOG    double value  kg/m3      gas density
 * 10 RHOL    double value  kg/m3      liquid density
 * 11 RHOREF  double value  kg/m3      reference density (lower limit of Chisholm's C)
 * 12 VISL    double value  Pa.s       liquid viscosity
 * 13 VISG    double value  Pa.s       gas viscosity
 * 14 EPS     double value  -          relative roughness
 * 15 EPSMIN  double value  -          lower bound of the relative roughness
 * 16 VSL     double value  m/s        liquid superficial velocity
 * 17 VSG     double value  m/s        gas superficial velocity
 * 18 SINT    double value  -          sine of the inclination above horizontal
 * 19 GRAV    double value  m/s2       gravitational acceleration
 * 20 REG     int32*  ref   -          flow-regime number, always set to 0
 * 21 VFRAC   double* ref   -          gas void fraction (slip correlation)
 * 22 PGF     double* ref   Pa/m       frictional pressure gradient
 * 23 PGH     double* ref   Pa/m       hydrostatic pressure gradient
 *
 * The slip ratio comes from the property group (RHOG/RHOL)(VISG/VISL)^0.2,
 * the mass flux |GM| (its logarithm at least 1), the volume flow ratio
 * XG RHOL/(XL RHOG) and the inclination; it is never below 1, so VFRAC never
 * exceeds the homogeneous value.
 * IERR -14 (as pipes2): only REG is stored. IERR -15 (non-positive
 * densities, viscosities or diameter, or |SINT| > 1): REG and PGF are
 * stored, VFRAC and PGH keep the caller's values. A negative IERR on entry:
 * REG and PGF are stored, then the call returns.
 * With printing on, a point outside the fitted range (D 0.009..0.216 m,
 * GM 11..9086 kg/(m2.s), property group 10^-3.77..10^-0.108) is reported as
 * "***PVOID WARNING: CORRELATION USED OUTSIDE TESTED RANGE"; the
 * calculation goes on and IERR is unchanged.
 */
PIPECORR_API void pipes1(int32_t IPRINT, int32_t *IERR, double D, double GM, double XG,
                         double XL, double GL, double GG, double RHOG, double RHOL,
                         double RHOREF, double VISL, double VISG, double EPS, double EPSMIN,
                         double VSL, double VSG, double SINT, double GRAV, int32_t *REG,
                         double *VFRAC, double *PGF, double *PGH);

/*
 * pipes4 - no-slip correlation of the Poettmann-Carpenter type: a homogeneous
 * mixture whose whole irreversible loss is one empirical friction factor
 * against the flux-diameter product D.rho.v in lb/(ft.s).
 *
 *  1 IPRINT  int32  value  -          print flag (bit 0)
 *  2 IERR    int32* ref    -          status, in/out (-18: input unacceptable)
 *  3 METHOD  int32  value  -          5: high-flux extension of the friction
 *                                     curve; any other value: plain curve
 *  4 GM      double value  kg/(m2.s)  total mass flux
 *  5 XG      double value  -          gas mass fraction
 *  6 XL      double value  -          liquid mass fraction
 *  7 D       double value  m          inside diameter
 *  8 RHOG    double value  kg/m3      gas density
 *  9 RHOL    double value  kg/m3      liquid density
 * 10 EPS     double value  -          relative roughness
 * 11 EPSMIN  double value  -          lower bound of the relative roughness
 * 12 VISG    double value  Pa.s       gas viscosity
 * 13 VISL    double value  Pa.s       liquid viscosity
 * 14 SINT    double value  -          sine of the inclination above horizontal
 * 15 GRAV    double value  m/s2       gravitational acceleration (only the
 *                                     product SINT.GRAV is used)
 * 16 REG     int32*  ref   -          always set to 0
 * 17 RHOM    double* ref   kg/m3      no-slip mixture density
 * 18 VFRAC   double* ref   -          gas void fraction (no slip)
 * 19 PGF     double* ref   Pa/m       frictional gradient -2 f GM^2/(D RHOM)
 * 20 PGH     double* ref   Pa/m       hydrostatic pressure gradient
 *
 * The friction factor f = 10^F, F = 1.5787 - 3.3415 y + 0.587 y^2 with
 * y = log10(0.671969 GM D). With METHOD = 5 and GM.D > 45 kg/(m.s) the larger
 * of this and the high-flux curve is used. Where f would exceed 20 (small
 * flux-diameter products) it is blended into the single-phase factor of the
 * mixture (viscosity VFRAC.VISG + (1-VFRAC).VISL), continuously at f = 20.
 * VFRAC, RHOM and REG are always stored. IERR -18 (RHOM, GM or D not
 * positive): PGF and PGH keep the caller's values. A negative IERR on entry:
 * PGF is stored, PGH is not.
 * With printing on and outside the high-flux extension, a product above
 * 100 lb/(ft.s) is reported as "***PCFRIC WARNING: FLUX-DIAMETER PRODUCT
 * BEYOND RANGE OF CORRELATION"; IERR is unchanged.
 */
PIPECORR_API void pipes4(int32_t IPRINT, int32_t *IERR, int32_t METHOD, double GM, double XG,
                         double XL, double D, double RHOG, double RHOL, double EPS,
                         double EPSMIN, double VISG, double VISL, double SINT, double GRAV,
                         int32_t *REG, double *RHOM, double *VFRAC, double *PGF, double *PGH);
/* ===== end section: pipes1, pipes4, pipes9 ===== */

/* ===== section: pipes10 (p10) ===== */
/* ===== end section: pipes10 ===== */

PIPECORR_EXTERN_C_END

#endif
