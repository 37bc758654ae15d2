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
 *  -31 FILMTH  iteration limit exceeded (the film equation has no root)
 *  -32 BEGGS_BRILL input data unacceptable
 *  -33 BEGGS_BRILL holdup-correction selector not 0, 1 or 2
 *  -34 BEGGS_BRILL flow choked (kinetic-energy term Ek >= 1)
 *  -40 export  input not finite
 *  -41 export  result not finite
 *
 * Finite values (every export of this header):
 *  - Inputs: before anything is computed, every double input the export reads
 *    is tested - all its input arguments except argument 7 of pipes7 and GM
 *    of pipes10, which are not read; the in/out GM of pipes6, pipes8 and
 *    pipes9 included. A NaN or an infinity sets -40 (first error wins) and the
 *    export returns with nothing stored, REG included. With printing on, one
 *    line names the first such argument:
 *    "***PIPES1 ERROR: INPUT NOT FINITE, ARGUMENT 17 VSG" (pipes10 then writes
 *    its status line).
 *  - Results: the stored outputs of a call are the double outputs it wrote:
 *    VFRAC, PGF, PGH, ACCF (mist flow; every call of pipecorr_beggs_brill),
 *    RHOM (pipes4) and the in/out GM of
 *    pipes6, pipes8 and pipes9, as each export lists them; REG is an integer
 *    and not tested. The test runs once the call has finished and every
 *    stored output has been written to the caller: if IERR is then not
 *    negative and one of them is NaN or infinite (from finite inputs, for
 *    example an overflow at VSG = 1e300), IERR becomes -41 and, with printing
 *    on, "***PIPES2 ERROR: RESULT NOT FINITE, ARGUMENT 22 PGF" names the first
 *    in argument order (pipes10 then writes its status line). The non-finite
 *    value is left stored, beside the finite ones of the same call, so the
 *    host sees which output failed; with -41 none of them is a result. So no
 *    stored output is ever NaN or infinite with IERR >= 0 after a call (an
 *    output the call does not store keeps the caller's value, whatever it
 *    is, and is not tested). A call that
 *    ends with an error of its own is not tested further: it keeps that code
 *    and its outputs are partly set as each export says.
 *  - Floating-point exceptions: over physical input (the domains of the
 *    property suites) no call raises the invalid-operation, divide-by-zero or
 *    overflow flag, so a host that traps them (for example Fortran built with
 *    -ffpe-trap=invalid,zero,overflow) can call every export.
 */
#ifndef PIPECORR_TWOPHASE_H
#define PIPECORR_TWOPHASE_H

#include <stdint.h>

#include "pipecorr/api.h"

PIPECORR_EXTERN_C_BEGIN

/*
 * pipes2 - separated-flow correlation: homogeneous (no-slip) void fraction
 * for the hydrostatic gradient and the Lockhart-Martinelli/Chisholm two-phase
 * friction multiplier for the frictional gradient. No flow regimes, no
 * acceleration.
 *
 *  1 IPRINT  int32  value  -          print flag (bit 0)
 *  2 IERR    int32* ref    -          status, in/out (-14: input unacceptable;
 *                                     -40, -41: not finite)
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

/*
 * Numbers of the Duns and Ros method used by pipes6, pipes7 and pipes8, all
 * formed from the mass flux and the mass fractions (not from VSG, VSL), with
 * F = (RHOL/(GRAV SIGMA))^0.25:
 *   NGV = XG GM F / RHOG, NLV = XL GM F / RHOL        velocity numbers
 *   ND  = D sqrt(RHOL GRAV / SIGMA)                    diameter number
 *   NL  = VISL (GRAV / (RHOL SIGMA^3))^0.25            liquid viscosity number
 * Bubble/slug boundary NGV = L1 + L2 NLV, with L1 = 1.99 below ND = 30, 1.01
 * above ND = 62 and log-linear between; L2 = 1.1 above ND = 62, else
 * max(0.2, 1.1 + 0.96 log10(ND/62)).
 *
 * Duns and Ros sub-models shared by pipes6 and pipes8 (transition, mist):
 *  - Friction (IERR -5): RHOL, RHOG, VISL, VISG, VSG, VSL, D and SIGMA must
 *    all be positive - both phases flow, upwards along the pipe. Bubble, slug
 *    and transition flow: PGF = -(2 GL VM / D) f1 f2 / f3 with the Fanning
 *    factor f1 of the liquid Reynolds number D GL / VISL, the chart factor
 *    f2 = F2(fM R ND^(2/3)) and f3 = 1 + fM sqrt(R/50), where R = VSG/VSL and
 *    fM = 4 f1 is the Moody factor (see the correction below). Mist flow
 *    replaces the wall roughness by the film roughness Ef = k RHOG SIGMA /
 *    (GG^2 D); Ef is limited to at most 0.5, the upper end of the method's
 *    film-roughness range, so that the friction factor stays finite and
 *    meaningful at small diameters, low gas density and viscous liquid.
 *    EPSMIN still bounds it from below.
 *  - Void fraction (IERR -20): the root below one of the slip relation; when
 *    no root lies in (0, 1) the value found (0 without a real root) is still
 *    stored in VFRAC.
 *  - Mist acceleration: Ek = VM VSG RHONS / P; ACCF = 1 - Ek (the host divides
 *    the sum of its static gradients by it). At Ek >= 1 the flow is choked and
 *    ACCF = 1: with ICHOKE = 1 that is IERR -3; with any other ICHOKE the mass
 *    flux GM is multiplied by 1/sqrt(Ek) and returned, IERR unchanged. The
 *    other outputs stay as computed with the mass flux the call was given.
 *
 * A negative IERR on entry is kept; the call runs up to its first status test
 * (after the friction, void-fraction or holdup model) and returns there.
 * Models without a status of their own (the regime limits, the Orkiszewski
 * bubble and slug flow, the bubble-rise solver) are not followed by one: with
 * a negative IERR on entry pipes8 bubble and slug flow store all outputs.
 *
 * Corrections to the method's published form (pipes6 bubble, slug and
 * transition flow, pipes8 transition flow, the Duns and Ros part of the pipes9
 * transition interpolation):
 *  - The friction chart F2 and the factor f3 are defined with the Moody
 *    (Darcy) friction factor, four times the Fanning factor f1 that the
 *    gradient uses. Both take fM = 4 f1. Earlier versions of this library
 *    put the Fanning factor there, which made the chart argument four times
 *    too small: where the chart slopes (fM R ND^(2/3) between 10^-0.3 and
 *    10^1.8) f2 is now lower by the factor 10^(-0.6998 log10(4)/2.1) = 0.630
 *    and f3 is larger, so PGF there is lower by 37 % or more; where the
 *    argument stays below the chart only f3 changes. The mist-flow friction
 *    is unchanged.
 *
 * Numerical safeguards of pipes6, pipes7, pipes8:
 *  - The mist-flow film roughness is limited to 0.5 (see above).
 *  - A void-fraction root that is not a number in (0, 1) - an undefined one
 *    included - sets the void-fraction error (IERR -20 or -23); the export
 *    then stores no gradient computed from it.
 *  - The bubble-rise iteration of pipes8 stops after 10 passes with its last
 *    value; the lower limit of Gamma is applied at most three times.
 */

/*
 * pipes6 - Duns and Ros correlation: four regimes on the Duns and Ros map,
 * slip-chart void fraction, chart-corrected friction and, in mist flow, the
 * accelerational factor.
 *
 *  1 IPRINT  int32   value  -          print flag (bit 0)
 *  2 IERR    int32*  ref    -          status, in/out (-3, -5, -19, -20, -40,
 *                                      -41)
 *  3 D       double  value  m          inside diameter
 *  4 GM      double* ref    kg/(m2.s)  total mass flux, in/out: reduced in choked
 *                                      mist flow when ICHOKE != 1
 *  5 XG      double  value  -          gas mass fraction
 *  6 XL      double  value  -          liquid mass fraction
 *  7 RHOG    double  value  kg/m3      gas density
 *  8 RHOL    double  value  kg/m3      liquid density
 *  9 RHONS   double  value  kg/m3      no-slip mixture density (mist acceleration)
 * 10 GG      double  value  kg/(m2.s)  gas mass flux
 * 11 GL      double  value  kg/(m2.s)  liquid mass flux
 * 12 VISG    double  value  Pa.s       gas viscosity
 * 13 VISL    double  value  Pa.s       liquid viscosity
 * 14 VM      double  value  m/s        mixture velocity
 * 15 VSG     double  value  m/s        gas superficial velocity
 * 16 VSL     double  value  m/s        liquid superficial velocity
 * 17 SINT    double  value  -          sine of the inclination above horizontal
 * 18 GRAV    double  value  m/s2       gravitational acceleration
 * 19 P       double  value  Pa         pressure (mist acceleration)
 * 20 SIGMA   double  value  N/m        surface tension
 * 21 EPS     double  value  -          relative roughness
 * 22 EPSMIN  double  value  -          lower bound of the relative roughness
 * 23 REG     int32*  ref    -          regime: 1 bubble, 2 slug, 3 transition,
 *                                      4 mist, 0 none
 * 24 VFRAC   double* ref    -          gas void fraction
 * 25 ICHOKE  int32   value  -          choke mode: 1 = choking is an error,
 *                                      other = reduce the mass flux
 * 26 ACCF    double* ref    -          accelerational factor 1 - Ek, mist flow only
 * 27 PGF     double* ref    Pa/m       frictional pressure gradient
 * 28 PGH     double* ref    Pa/m       hydrostatic pressure gradient
 *
 * Regimes, first match: bubble 0 <= NGV <= B1 = L1 + L2 NLV; slug NGV <= B2 =
 * 50 + 36 NLV; transition NGV <= B3 = 75 + 84 NLV^0.75; mist above B3. A value
 * on a boundary belongs to the lower regime. Transition flow uses the slug
 * void fraction and friction. No regime (a negative NGV): REG = 0 and
 * IERR -19, nothing else stored. After a friction error (-5) only REG is
 * stored; after a void-fraction error (-20) REG, PGF and VFRAC. ACCF keeps the
 * caller's value outside mist flow.
 */
PIPECORR_API void pipes6(int32_t IPRINT, int32_t *IERR, double D, double *GM, double XG,
                         double XL, double RHOG, double RHOL, double RHONS, double GG, double GL,
                         double VISG, double VISL, double VM, double VSG, double VSL, double SINT,
                         double GRAV, double P, double SIGMA, double EPS, double EPSMIN,
                         int32_t *REG, double *VFRAC, int32_t ICHOKE, double *ACCF, double *PGF,
                         double *PGH);

/*
 * pipes7 - Hagedorn and Brown correlation: liquid holdup from the Hagedorn and
 * Brown charts (viscosity correction, holdup group, secondary factor), a
 * mixture density not below the no-slip density, friction on a mixture
 * Reynolds number with the viscosity weighted geometrically by the phase
 * fractions, and no accelerational term.
 *
 *  1 IPRINT  int32   value  -          print flag (bit 0)
 *  2 IERR    int32*  ref    -          status, in/out (-21, -40, -41)
 *  3 D       double  value  m          inside diameter
 *  4 GM      double  value  kg/(m2.s)  total mass flux
 *  5 XG      double  value  -          gas mass fraction
 *  6 XL      double  value  -          liquid mass fraction
 *  7 (none)  double  value  -          accepted and not read
 *  8 RHOG    double  value  kg/m3      gas density
 *  9 RHOL    double  value  kg/m3      liquid density
 * 10 RHONS   double  value  kg/m3      no-slip mixture density
 * 11 VISG    double  value  Pa.s       gas viscosity
 * 12 VISL    double  value  Pa.s       liquid viscosity
 * 13 VM      double  value  m/s        mixture velocity
 * 14 SINT    double  value  -          sine of the inclination above horizontal
 * 15 GRAV    double  value  m/s2       gravitational acceleration
 * 16 P       double  value  Pa         pressure
 * 17 SIGMA   double  value  N/m        surface tension
 * 18 EPS     double  value  -          relative roughness
 * 19 EPSMIN  double  value  -          lower bound of the relative roughness
 * 20 REG     int32*  ref    -          1 if the point lies in the Duns and Ros
 *                                      bubble region (0 < NGV <= L1 + L2 NLV), else 0
 * 21 VFRAC   double* ref    -          gas void fraction, limited to [0, 1]
 * 22 PGF     double* ref    Pa/m       frictional pressure gradient
 * 23 PGH     double* ref    Pa/m       hydrostatic pressure gradient
 *
 * The holdup model needs NGV, NLV, ND, NL and P all positive (so both phases
 * flow); otherwise IERR becomes -21 whatever it held before - this one code
 * overrides an earlier error - and only REG is stored. A void fraction outside
 * [0, 1] is reported as a warning and limited. When the slip density falls
 * below RHONS, the homogeneous density is used and VFRAC becomes the no-slip
 * value (RHOL - RHONS)/(RHOL - RHOG), with a note.
 */
PIPECORR_API void pipes7(int32_t IPRINT, int32_t *IERR, double D, double GM, double XG,
                         double XL, double UNUSED7, double RHOG, double RHOL, double RHONS,
                         double VISG, double VISL, double VM, double SINT, double GRAV, double P,
                         double SIGMA, double EPS, double EPSMIN, int32_t *REG, double *VFRAC,
                         double *PGF, double *PGH);

/*
 * pipes8 - Orkiszewski correlation: Griffith bubble flow, Orkiszewski slug flow
 * with the liquid distribution coefficient Gamma (oil-continuous form, SI
 * units) and a bubble rise velocity from the Griffith-Wallis chart, and the
 * Duns and Ros sub-models above for transition and mist flow (with the mist
 * acceleration).
 *
 * Arguments as pipes6:
 *
 *  1 IPRINT  int32   value  -          print flag (bit 0)
 *  2 IERR    int32*  ref    -          status, in/out (-3, -5, -20, -22, -23,
 *                                      -40, -41)
 *  3 D       double  value  m          inside diameter
 *  4 GM      double* ref    kg/(m2.s)  total mass flux, in/out: reduced in choked
 *                                      mist flow when ICHOKE != 1
 *  5 XG      double  value  -          gas mass fraction
 *  6 XL      double  value  -          liquid mass fraction
 *  7 RHOG    double  value  kg/m3      gas density
 *  8 RHOL    double  value  kg/m3      liquid density
 *  9 RHONS   double  value  kg/m3      no-slip mixture density (mist acceleration)
 * 10 GG      double  value  kg/(m2.s)  gas mass flux
 * 11 GL      double  value  kg/(m2.s)  liquid mass flux
 * 12 VISG    double  value  Pa.s       gas viscosity
 * 13 VISL    double  value  Pa.s       liquid viscosity
 * 14 VM      double  value  m/s        mixture velocity
 * 15 VSG     double  value  m/s        gas superficial velocity
 * 16 VSL     double  value  m/s        liquid superficial velocity
 * 17 SINT    double  value  -          sine of the inclination above horizontal
 * 18 GRAV    double  value  m/s2       gravitational acceleration
 * 19 P       double  value  Pa         pressure (mist acceleration)
 * 20 SIGMA   double  value  N/m        surface tension
 * 21 EPS     double  value  -          relative roughness
 * 22 EPSMIN  double  value  -          lower bound of the relative roughness
 * 23 REG     int32*  ref    -          regime: 1 bubble, 2 slug, 3 transition,
 *                                      4 mist, 0 none
 * 24 VFRAC   double* ref    -          gas void fraction
 * 25 ICHOKE  int32   value  -          choke mode: 1 = choking is an error,
 *                                      other = reduce the mass flux
 * 26 ACCF    double* ref    -          accelerational factor 1 - Ek, mist flow only
 * 27 PGF     double* ref    Pa/m       frictional pressure gradient
 * 28 PGH     double* ref    Pa/m       hydrostatic pressure gradient
 *
 * Regimes, first match: bubble when the Griffith-Wallis limit LB = max(0.13,
 * 1.071 - 7.139 VM^2/(GRAV D)) exceeds the no-slip gas volume fraction VSG/VM
 * (the published criterion compares volume fractions, so the gas mass fraction
 * XG is not used here); slug when VSG/VM >= LB and NGV <= 50 + 36 NLV;
 * transition up to NGV = 75 + 84 NLV^0.75; mist above. No regime: REG = 0,
 * IERR -22, nothing else stored.
 * Bubble flow (slip velocity 0.24 m/s): without a void fraction in (0, 1),
 * IERR -23 with REG and VFRAC stored (0 without a real root), PGF and PGH not.
 * Slug flow: Gamma has a lower limit at VM >= 3.05 m/s, applied up to three
 * times (a warning when it still binds). VFRAC is stored only when the slug
 * density lies within [RHOG, RHOL]; otherwise it keeps the caller's value
 * while PGF and PGH are stored. ACCF is stored in mist flow only.
 */
PIPECORR_API void pipes8(int32_t IPRINT, int32_t *IERR, double D, double *GM, double XG,
                         double XL, double RHOG, double RHOL, double RHONS, double GG, double GL,
                         double VISG, double VISL, double VM, double VSG, double VSL, double SINT,
                         double GRAV, double P, double SIGMA, double EPS, double EPSMIN,
                         int32_t *REG, double *VFRAC, int32_t ICHOKE, double *ACCF, double *PGF,
                         double *PGH);

/*
 * pipes1 - slip correlation: the separated-flow friction of pipes2
 * (Lockhart-Martinelli in Chisholm's form) with an empirical slip-ratio void
 * fraction for the hydrostatic gradient. No flow regimes, no acceleration.
 * Arguments as pipes2:
 *
 *  1 IPRINT  int32  value  -          print flag (bit 0)
 *  2 IERR    int32* ref    -          status, in/out (-14 friction input
 *                                     unacceptable, -15 void-fraction input
 *                                     unacceptable, -40, -41 not finite)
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
 * stored, VFRAC and PGH keep the caller's values. A negative IERR on entry
 * is kept: REG and PGF are stored (PGF only if the friction input is
 * acceptable), then the call returns.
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
 *  2 IERR    int32* ref    -          status, in/out (-18: input unacceptable;
 *                                     -40, -41: not finite)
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
 * positive): PGF and PGH keep the caller's values. A negative IERR on entry
 * is kept: PGF is stored (if the input is acceptable), PGH is not.
 * With printing on and outside the high-flux extension, a product above
 * 100 lb/(ft.s) is reported as "***PCFRIC WARNING: FLUX-DIAMETER PRODUCT
 * BEYOND RANGE OF CORRELATION"; IERR is unchanged.
 */
PIPECORR_API void pipes4(int32_t IPRINT, int32_t *IERR, int32_t METHOD, double GM, double XG,
                         double XL, double D, double RHOG, double RHOL, double EPS,
                         double EPSMIN, double VISG, double VISL, double SINT, double GRAV,
                         int32_t *REG, double *RHOM, double *VFRAC, double *PGF, double *PGH);

/*
 * pipes9 - Aziz, Govier and Fogarasi correlation: flow pattern from the
 * Govier-Aziz map, drift-flux void fraction in bubble and slug flow, the Duns
 * and Ros sub-models (described with pipes6) in mist flow, and an
 * interpolation between the two in the transition band. Arguments as pipes6:
 *
 *  1 IPRINT  int32   value  -          print flag (bit 0)
 *  2 IERR    int32*  ref    -          status, in/out (-3, -5, -20, -24, -25,
 *                                      -26, -27, -40, -41)
 *  3 D       double  value  m          inside diameter
 *  4 GM      double* ref    kg/(m2.s)  total mass flux, in/out: reduced in choked
 *                                      mist flow when ICHOKE != 1
 *  5 XG      double  value  -          gas mass fraction
 *  6 XL      double  value  -          liquid mass fraction
 *  7 RHOG    double  value  kg/m3      gas density
 *  8 RHOL    double  value  kg/m3      liquid density
 *  9 RHONS   double  value  kg/m3      no-slip mixture density (mist acceleration)
 * 10 GG      double  value  kg/(m2.s)  gas mass flux
 * 11 GL      double  value  kg/(m2.s)  liquid mass flux
 * 12 VISG    double  value  Pa.s       gas viscosity
 * 13 VISL    double  value  Pa.s       liquid viscosity
 * 14 VM      double  value  m/s        mixture velocity
 * 15 VSG     double  value  m/s        gas superficial velocity
 * 16 VSL     double  value  m/s        liquid superficial velocity
 * 17 SINT    double  value  -          sine of the inclination above horizontal
 * 18 GRAV    double  value  m/s2       gravitational acceleration
 * 19 P       double  value  Pa         pressure (mist acceleration)
 * 20 SIGMA   double  value  N/m        surface tension
 * 21 EPS     double  value  -          relative roughness
 * 22 EPSMIN  double  value  -          lower bound of the relative roughness
 * 23 REG     int32*  ref    -          regime: 1 bubble, 2 slug, 3 transition,
 *                                      4 mist, 0 none
 * 24 VFRAC   double* ref    -          gas void fraction
 * 25 ICHOKE  int32   value  -          choke mode: 1 = choking is an error,
 *                                      other = reduce the mass flux
 * 26 ACCF    double* ref    -          accelerational factor 1 - Ek, mist flow only
 * 27 PGF     double* ref    Pa/m       frictional pressure gradient
 * 28 PGH     double* ref    Pa/m       hydrostatic pressure gradient
 *
 * Map coordinates (ft/s, corrected to air-water), with
 * phi = (0.0727 RHOL/(998 SIGMA))^0.25: NX = 3.28084 VSG (RHOG/1.293)^(1/3)
 * phi, NY = 3.28084 VSL phi. Boundaries N1 = 0.51 (100 NY)^0.172,
 * N2 = 8.61 + NY/0.263, N3 = 70 (100 NY)^-0.152. Regimes, first match:
 * bubble NX < N1; slug NX < N2 (NY < 4) or NX < 26.5 (NY >= 4); transition
 * NX < N3 (NY < 4 only); mist above. Coordinates that are not numbers (for
 * example from a negative density) match no regime: REG = 0, IERR -27,
 * nothing else stored. REG is stored as soon as the regime is known.
 *  - Bubble: VFRAC = VSG/(1.2 VM + 1.41 (GRAV SIGMA (RHOL-RHOG)/RHOL^2)^0.25),
 *    friction of the mixture density with the liquid Reynolds number
 *    RHOL VM D/VISL. VFRAC outside (0, 1), or not a number: IERR -24 with
 *    REG and VFRAC stored.
 *  - Slug: VFRAC = VSG/(1.2 VM + Vinf) with the Wallis Taylor-bubble velocity
 *    Vinf, mixture friction as in bubble flow. A non-positive GRAV, D,
 *    RHOL-RHOG, SIGMA, RHOL, RHOG, VSG, VM or VISL: IERR -25, only REG stored.
 *    VFRAC outside (0, 1): IERR -26, REG and VFRAC stored.
 *  - Transition: the slug gradients weighted by A = (N3 - NX)/(N3 - N2)
 *    against the Duns and Ros slug-type friction and void fraction; VFRAC is
 *    the Duns and Ros value. Each sub-model error ends the call; PGF and PGH
 *    are then not stored.
 *  - Mist: Duns and Ros friction, no-slip VFRAC = VSG/VM, and the
 *    accelerational factor with the choke handling of pipes6.
 * ACCF keeps the caller's value outside mist flow. A negative IERR on entry
 * is kept; bubble and slug flow still store all their outputs, transition
 * flow returns after the slug model (REG, VFRAC stored) and mist flow after
 * the friction (REG, PGF stored).
 */
PIPECORR_API void pipes9(int32_t IPRINT, int32_t *IERR, double D, double *GM, double XG,
                         double XL, double RHOG, double RHOL, double RHONS, double GG, double GL,
                         double VISG, double VISL, double VM, double VSG, double VSL, double SINT,
                         double GRAV, double P, double SIGMA, double EPS, double EPSMIN,
                         int32_t *REG, double *VFRAC, int32_t ICHOKE, double *ACCF, double *PGF,
                         double *PGH);

/*
 * pipes10 - mechanistic correlation. The flow pattern follows the transition
 * criteria of Taitel, Barnea and Dukler (bubble, dispersed bubble, slug, churn,
 * annular); each pattern has its own hydrodynamic model: drift-flux bubble
 * flow, homogeneous dispersed-bubble flow, a slug-unit model for slug and
 * churn flow, a film/core model with Wallis entrainment for annular flow. No
 * accelerational term.
 *
 *  1 IPRINT  int32  value  -          print flag (bit 0)
 *  2 IERR    int32* ref    -          status, in/out (-28, -29, -30, -31, -40,
 *                                     -41)
 *  3 D       double value  m          inside diameter
 *  4 GM      double value  -          accepted and not read (the mass-flux position
 *                                     of the sibling exports, so the arguments that
 *                                     follow line up when a host passes it there)
 *  5 RHOG    double value  kg/m3      gas density
 *  6 RHOL    double value  kg/m3      liquid density
 *  7 VISG    double value  Pa.s       gas viscosity
 *  8 VISL    double value  Pa.s       liquid viscosity
 *  9 VM      double value  m/s        mixture velocity
 * 10 VSG     double value  m/s        gas superficial velocity
 * 11 VSL     double value  m/s        liquid superficial velocity
 * 12 SINT    double value  -          sine of the inclination above horizontal
 * 13 GRAV    double value  m/s2       gravitational acceleration
 * 14 SIGMA   double value  N/m        surface tension
 * 15 EPS     double value  -          relative roughness
 * 16 EPSMIN  double value  -          lower bound of the relative roughness
 * 17 REG     int32*  ref   -          1 bubble, 2 dispersed bubble, 3 slug, 4 churn,
 *                                     5 annular, 0 none
 * 18 VFRAC   double* ref   -          gas void fraction; in annular flow the gas
 *                                     fraction of the core
 * 19 PGF     double* ref   Pa/m       frictional pressure gradient
 * 20 PGH     double* ref   Pa/m       hydrostatic pressure gradient
 *
 * Errors (first error wins; with printing on, the last line of every call that
 * leaves IERR negative is "PIPES10: IERR = " and the value):
 *  -29  the dispersed-bubble boundary did not converge (for example a negative
 *       VSG): nothing is stored.
 *  -28  no flow pattern applies: only REG = 0 is stored.
 *  -30  annular candidate with unacceptable input (negative superficial
 *       velocity, non-positive property, |SINT| > 1, or EPS or EPSMIN not
 *       strictly positive - also when the pattern would have been churn):
 *       only REG = 0 is stored.
 *  -31  the film equation has no root between the film holdups 0 and 1:
 *       only REG = 0. That is the case where its parameters are undefined,
 *       as when the unclamped entrainment makes the core density negative at
 *       low gas rates (XM is then not a number). Where Newton merely fails to
 *       settle, the bracketed solve below finds the root.
 * A negative IERR on entry makes the call return right after the
 * dispersed-bubble boundary, with nothing stored.
 * With printing on, annular flow with a film holdup above 0.1 writes a warning
 * line and continues.
 *
 * Numerical safeguards:
 *  - The dispersed-bubble boundary counts only its Newton steps (at most 20)
 *    against its limit; the doublings that walk the mixture velocity up from
 *    a small VSG are bounded separately (64), so an almost-liquid point finds
 *    its boundary.
 *  - Dry gas in the annular range (VSL = 0) takes the film parameter XM = 0,
 *    the limit as VSL -> 0: the film vanishes and PGF is the core friction.
 *  - The film holdup: Newton (turning to bisection once it has bracketed the
 *    root) first; when its 100 passes end without convergence - in
 *    upflow at low liquid rates it can circle a shallow positive minimum of
 *    the film equation short of the root - the same equation
 *    YM H^3 + XM^2 - ZA H^2/(1-H)^2.5 is solved by bisection between its
 *    bounds: it is XM^2 >= 0 at H = 0 and falls to -infinity as H -> 1, so a
 *    scan from H = 1e-6 (8 points per decade to 0.75, then towards 1) finds
 *    its first sign change - the thinnest film - and bisection takes it to
 *    the Newton tolerance |F/H^2| < 1e-4 (or to adjacent doubles). A sign
 *    change already at 1e-6 is the vanishing film. Only a residual that is
 *    not a number gives -31. Every point where Newton converges keeps its
 *    result bit for bit; the points it rescues are classified like any other
 *    (in the random sets measured they were all churn: thick or unstable
 *    films).
 *  - An undefined film parameter (negative core density) is formed as NaN
 *    without taking the square root of a negative number, and the film solve
 *    ends at once with -31 instead of carrying NaN through 100 passes: no
 *    floating-point flag is raised for the host.
 *  - In slug and churn flow the Taylor-bubble void fraction starts at 0.5; it
 *    keeps that value when the slug liquid is not slower than the bubble nose
 *    (only with a downward superficial velocity), and the slug fraction and
 *    gradients follow from it.
 */
PIPECORR_API void pipes10(int32_t IPRINT, int32_t *IERR, double D, double GM, double RHOG,
                          double RHOL, double VISG, double VISL, double VM, double VSG,
                          double VSL, double SINT, double GRAV, double SIGMA, double EPS,
                          double EPSMIN, int32_t *REG, double *VFRAC, double *PGF,
                          double *PGH);

/*
 * pipecorr_beggs_brill - Beggs and Brill (1973) correlation for every
 * inclination from -90 to +90 degrees: flow pattern from the no-slip liquid
 * fraction and the mixture Froude number, horizontal holdup per pattern, the
 * pattern-dependent inclination correction, the two-phase friction-factor
 * ratio and the accelerational term; optionally the holdup corrections of
 * Payne et al. (1979) or Palmer (1975).
 *
 *  1 IPRINT  int32   value  -       print flag (bit 0)
 *  2 IERR    int32*  ref    -       status, in/out (-32, -33, -34, -40, -41)
 *  3 IHCORR  int32   value  -       holdup correction: 0 none (the original
 *                                   method), 1 Payne et al. (1979), 2 Palmer (1975)
 *  4 D       double  value  m       inside diameter
 *  5 EPS     double  value  -       relative roughness
 *  6 EPSMIN  double  value  -       lower bound of the relative roughness
 *  7 RHOG    double  value  kg/m3   gas density
 *  8 RHOL    double  value  kg/m3   liquid density
 *  9 VISG    double  value  Pa.s    gas viscosity
 * 10 VISL    double  value  Pa.s    liquid viscosity
 * 11 SIGMA   double  value  N/m     surface tension
 * 12 VSG     double  value  m/s     gas superficial velocity
 * 13 VSL     double  value  m/s     liquid superficial velocity
 * 14 SINT    double  value  -       sine of the inclination above horizontal
 *                                   (negative downhill)
 * 15 GRAV    double  value  m/s2    gravitational acceleration
 * 16 P       double  value  Pa      pressure (accelerational term)
 * 17 REG     int32*  ref    -       flow pattern: 1 segregated, 2 transition,
 *                                   3 intermittent, 4 distributed, 0 one phase
 *                                   (VSG or VSL zero)
 * 18 VFRAC   double* ref    -       gas void fraction 1 - HL(theta)
 * 19 ACCF    double* ref    -       accelerational factor 1 - Ek
 * 20 PGF     double* ref    Pa/m    frictional pressure gradient
 * 21 PGH     double* ref    Pa/m    hydrostatic pressure gradient
 *
 * With VM = VSG + VSL, lambda = VSL/VM and NFR = VM^2/(GRAV D), the pattern
 * boundaries are L1 = 316 lambda^0.302, L2 = 0.0009252 lambda^-2.4684,
 * L3 = 0.10 lambda^-1.4516, L4 = 0.5 lambda^-6.738; first match:
 * segregated (lambda < 0.01 and NFR < L1, or lambda >= 0.01 and NFR < L2);
 * transition (lambda >= 0.01 and NFR <= L3); intermittent (0.01 <= lambda <
 * 0.4 and NFR <= L1, or lambda >= 0.4 and NFR <= L4); distributed otherwise.
 *  - Horizontal holdup HL(0) = a lambda^b / NFR^c, never below lambda:
 *    segregated (0.98, 0.4846, 0.0868), intermittent (0.845, 0.5351, 0.0173),
 *    distributed (1.065, 0.5824, 0.0609).
 *  - HL(theta) = HL(0) psi, psi = 1 + C [sin(1.8 theta) - 0.333 sin^3(1.8 theta)],
 *    C = max(0, (1 - lambda) ln(d lambda^e NLV^f NFR^g)) with the liquid
 *    velocity number NLV = VSL (RHOL/(GRAV SIGMA))^0.25; uphill segregated
 *    (0.011, -3.768, 3.539, -1.614), uphill intermittent (2.96, 0.305, -0.4473,
 *    0.0978), uphill distributed C = 0; downhill, every pattern (4.70,
 *    -0.3692, 0.1244, -0.5056).
 *  - Transition: A HL_seg(theta) + (1 - A) HL_int(theta), A = (L3 - NFR)/(L3 - L2).
 *  - Holdup corrections multiply HL(theta): Payne 0.924 (theta >= 0) or 0.685
 *    (theta < 0); Palmer 0.918 or 0.541. With a correction, level and uphill
 *    holdup is kept at least lambda. The holdup is limited to [0, 1] (a
 *    steep downhill factor can reach below 0). One-phase flow (VSL or VSG
 *    zero) has HL = lambda, no correction and the single-phase friction.
 *  - Friction: PGF = -2 fn e^S GM VM / D with the no-slip mass flux GM =
 *    RHOL VSL + RHOG VSG and fn the family's single-phase Fanning factor
 *    (laminar 16/Re, Haaland's fit of Colebrook for the rough pipe, a quarter
 *    of the Moody factor) of the roughness max(EPS, EPSMIN) at the no-slip
 *    Reynolds number rhon VM D/mun, rhon = RHOL lambda + RHOG (1 - lambda),
 *    mun = VISL lambda + VISG (1 - lambda). With y = lambda/HL^2,
 *    S = ln y/(-0.0523 + 3.182 ln y - 0.8725 ln^2 y + 0.01853 ln^4 y), and in
 *    the band 1 < y < 1.2, where that denominator has a zero,
 *    S = ln(2.2 y - 1.2). For y below 0.0192 (the minimum of the fit, which
 *    beyond it rises to a pole at y = 2.63e-4) S is held at its minimum 0.1818.
 *  - PGH = -GRAV SINT rhos, rhos = RHOL HL + RHOG (1 - HL).
 *  - Ek = rhos VM VSG / P, ACCF = 1 - Ek: the host divides the sum of the
 *    static gradients by it.
 *
 * Errors (first error wins; -40 and -41 as for every export of this header,
 * the input test covering arguments 4 to 16):
 *  -32  a non-positive D, RHOG, RHOL, VISG, VISL, SIGMA, GRAV or P, a negative
 *       VSG, VSL, EPS or EPSMIN, VSG + VSL not positive, or |SINT| > 1:
 *       nothing is stored.
 *  -33  IHCORR outside 0..2: nothing is stored.
 *  -34  Ek >= 1, the flow is choked: every output is stored as computed,
 *       ACCF = 1 - Ek <= 0 included, so the caller sees how far past choking
 *       the point lies. There is no mass-flux reduction mode.
 * A negative IERR on entry is kept and the call returns after its input
 * checks, with nothing stored. With printing on, each error writes its line
 * ("***BEGGS_BRILL ERROR: ..."); choked flow adds the line
 * "KINETIC ENERGY TERM EK = " with the value.
 */
PIPECORR_API void pipecorr_beggs_brill(int32_t IPRINT, int32_t *IERR, int32_t IHCORR, double D,
                                       double EPS, double EPSMIN, double RHOG, double RHOL,
                                       double VISG, double VISL, double SIGMA, double VSG,
                                       double VSL, double SINT, double GRAV, double P,
                                       int32_t *REG, double *VFRAC, double *ACCF, double *PGF,
                                       double *PGH);

PIPECORR_EXTERN_C_END

#endif
