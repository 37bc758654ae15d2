/*
 * pipecorr: three-phase gas-oil-water model (see pipecorr.h for the shared
 * conventions).
 *
 * GOW_MOD_mp_gow - mechanistic model of gas, oil and water in a straight
 * pipe. It decides how oil and water share the liquid (oil drops in water,
 * water drops in oil, an emulsion of given viscosity, or separate layers),
 * selects the gas-liquid flow pattern, runs the matching gas-liquid model with
 * the oil-water mixture as one liquid and, where oil and water separate,
 * replaces that result by a three-phase stratified, annular or slug model. It
 * returns the pressure gradient split into its parts, the pattern numbers,
 * holdups, velocities, the wetted-wall geometry and the slug-unit data.
 * Gravity is 9.81 m/s2; the inclination is in degrees. No status argument, no
 * diagnostics.
 *
 *  #  name    type     passing    unit    meaning
 *  1  D       double   value      m       pipe inside diameter
 *  2  EPS     double   value      -       relative wall roughness (roughness / D)
 *  3  ANG     double   value      degree  inclination from the horizontal, > 0 upward
 *  4  VSG     double   value      m/s     gas superficial velocity
 *  5  VSO     double   value      m/s     oil superficial velocity
 *  6  VSW     double   value      m/s     water superficial velocity
 *  7  RHOG    double   value      kg/m3   gas density
 *  8  RHOO    double   value      kg/m3   oil density
 *  9  RHOW    double   value      kg/m3   water density
 * 10  VISG    double   value      Pa.s    gas viscosity
 * 11  VISO    double   value      Pa.s    oil viscosity
 * 12  VISW    double   value      Pa.s    water viscosity
 * 13  SIGGO   double   value      N/m     gas-oil surface tension
 * 14  SIGGW   double   value      N/m     gas-water surface tension
 * 15  SIGOW   double   value      N/m     oil-water interfacial tension
 * 16  P       double   value      Pa      pressure (acceleration terms only)
 * 17  LAMO    double*  reference  -       out: no-slip oil fraction VSO/VM
 * 18  HW      double*  reference  -       out: water holdup of the cross-section
 * 19  HWF     double*  reference  -       out: water holdup of the film or layer
 * 20  DPDX    double*  reference  Pa/m    out: total pressure gradient (< 0 when
 *                                         the pressure falls along the flow)
 * 21  DPF     double*  reference  Pa/m    out: frictional part
 * 22  DPG     double*  reference  Pa/m    out: gravitational part
 * 23  DPA     double*  reference  Pa/m    out: accelerational part
 * 24  IPAT    int32_t* reference  -       out: gas-liquid pattern (GOW_IPAT_*)
 * 25  IPATOW  int32_t* reference  -       out: oil-water pattern (GOW_IPATOW_*)
 * 26  VF      double*  reference  m/s     out: liquid velocity (film velocity in
 *                                         slug, stratified and annular flow)
 * 27  VC      double*  reference  m/s     out: gas velocity (core or slug pocket)
 * 28  HLF     double*  reference  -       out: liquid holdup of the film or layer
 * 29  SF      double*  reference  m       out: liquid-wetted wall perimeter
 * 30  SI      double*  reference  m       out: gas-liquid interface perimeter
 * 31  DELTA   double*  reference  m       out: film thickness 2*(film area)/(SF+SI);
 *                                         D/2 for liquid filling the pipe
 * 32  WWF     double*  reference  -       out: liquid-wetted fraction of the wall
 * 33  WWF0    double*  reference  -       out: wetted fraction of a flat interface
 *                                         at the film holdup
 * 34  WWFW    double*  reference  -       out: water-wetted fraction of the wall
 * 35  FE      double*  reference  -       out: liquid entrainment fraction
 * 36  FF      double*  reference  -       out: Fanning friction factor of the liquid
 *                                         at the wall (of the mixture or single
 *                                         phase in homogeneous and one-phase flow)
 * 37  FI      double*  reference  -       out: interfacial Fanning friction factor
 * 38  HLS     double*  reference  -       out: slug-body liquid holdup; in
 *                                         stratified and annular flow the overall
 *                                         liquid holdup
 * 39  LU      double*  reference  m       out: slug-unit length
 * 40  LF      double*  reference  m       out: film-zone length
 * 41  FSLUG   double*  reference  1/s     out: slug frequency
 * 42  RLS     double*  reference  -       out: slug fraction (slug body / slug unit)
 * 43  ITNO    int32_t* reference  -       out: iteration count of the model's main
 *                                         iteration
 * 44  IVISC   int32_t  value      -       in: -1 emulsion of viscosity VISEM,
 *                                         -2 liquid viscosity VISEM, any other
 *                                         value the dispersion viscosity law
 * 45  VISEM   double*  reference  Pa.s    in/out: read when IVISC is -1 or -2
 *                                         (and then not changed); otherwise
 *                                         written with the liquid viscosity used
 * 46  OPT     double*  reference  -       in: option holding an integer; its value
 *                                         truncated toward zero selects the first
 *                                         small-pipe interfacial-friction form
 *                                         when 1 (NaN or values beyond the 32-bit
 *                                         range select the second form)
 *
 * Outputs that the path taken does not write keep the caller's values; every
 * valid call writes LAMO, HW, HWF, HLF, HLS, WWF, WWF0, DELTA, VF, VC, FI and
 * the four gradients, IPAT, IPATOW and WWFW. Preset the others if they are
 * read regardless of the pattern.
 *
 * Valid input: all sixteen doubles finite; D > 0; EPS >= 0; VSG, VSO, VSW >= 0
 * with VM = VSG + VSO + VSW > 0; densities, viscosities, the three tensions
 * and P > 0; with IVISC = -1 or -2 also VISEM finite and > 0. VSO = VSW = 0
 * (gas only) and VSG = 0 (liquid only) are valid.
 *
 * Invalid input signal: for input outside that domain the call writes only
 * IPAT = 0 ("N-A"), IPATOW = 0 and DPDX = DPF = DPG = DPA = quiet NaN, and
 * leaves every other argument (VISEM included) as the caller passed it. The
 * same signal, with nothing else stored, marks valid input whose result would
 * hold a value that is not finite (an overflow at absurd magnitudes such as a
 * velocity of 1e300 m/s); an output the path leaves as the caller passed it is
 * not judged. A call that returns a result never returns IPATOW = 0, and all
 * its written outputs are finite.
 *
 * Numerical safeguards (choices of this library where the model itself has no
 * defined result; every other result is that of the model):
 *  - Oil-water dispersion tests: each of the four damped iterations for the
 *    critical carrier velocities stops after 20000 passes with its last value.
 *    Converging cases need at most a few hundred passes and are unchanged.
 *  - Stratified oil-water layers: the water-layer velocity scan ends at
 *    VWL = VSW, where the water would fill the pipe and the oil velocity
 *    VSO/0 has no value. The water holdup there is held at 1 - 1e-6, which
 *    gives the end point a finite residual of the limit's sign (a very fast oil
 *    sliver); every other scan point is unchanged. When the scan finds no sign
 *    change of the residual, the scan point of smallest residual is kept and
 *    ITNO = 0 says that no secant pass ran.
 *  - Three-phase stratified/annular flow: the gas-expansion factor
 *    Ek = VSG*VC*RHOG/(P*(1 - HLF)) of DPDX = (DPF + DPG)/(1 - Ek) is held at
 *    0.95 at most, as in single-phase gas flow; below 0.95 nothing changes.
 *  - Three-phase slug flow with a dispersed slug body: when the iteration stops
 *    in its first pass, the slug-body density and friction factor are formed
 *    from the start slug-body holdup, so the slug body keeps its wall friction
 *    in DPF; later stops are unchanged.
 *  - Three-phase slug flow: a slug model that ends with a negative film length
 *    (its films would carry more liquid forward than the pipe delivers, and
 *    LU, RLS and FSLUG would follow with wrong signs), or with a slug unit
 *    that is not positive or a length that is NaN, describes no slug unit.
 *    Its result is discarded and the gas-liquid slug result of the oil-water
 *    mixture, computed before it, is returned, as when a separation test keeps
 *    the mixture (IPATOW then stays the dispersion type). A slug model that
 *    reaches its 1000-pass limit with positive lengths keeps its last pass,
 *    marked by ITNO = 1001.
 *  - Three-phase stratified/annular flow: the entrained-drop holdup is held at
 *    1 - HLF at most, so the drops fill no more than the gas core and HLS
 *    (layer plus drops) stays at most 1; below that nothing changes.
 *  - Holdups: HW and HWF are water holdups of the cross-section and of the
 *    film, never above the liquid holdup they belong to. In dispersed-bubble
 *    flow HLF is the no-slip VSL/VM (also after a slug model's
 *    dispersed-bubble exit, which would leave an aborted pass's film holdup);
 *    the oil-water dispersion model returns HW as the water cut times VSL/VM
 *    (not the water cut itself), and a homogeneous ending after a three-phase
 *    slug model returns HW = HWF = water cut times VSL/VM. Slug flow at exactly
 *    60 degrees upward keeps the film's water holdup water cut times HLF.
 *    Single-phase gas with a trace of liquid returns HWF = 0 with HLF = 0 (HW
 *    keeps the trace VSW/VM). The gradients of these paths are unchanged.
 *  - Gas-liquid slug flow (the mixed liquid as one phase, and the slug unit
 *    of the three-phase models): the slug unit is iterated until the film
 *    velocity changes by less than its tolerance relative to |VF|, so that a
 *    falling film (VF < 0, common in upward slug flow) is iterated like a
 *    rising one; with VF > 0 nothing changes. A slug unit without liquid flow,
 *    or with a film holdup of exactly 0 or 1, leaves through the
 *    dispersed-bubble exit of its first pass, and the relative changes are
 *    guarded for VF = 0 and LF = 0, so no NaN or infinity is returned.
 *  - Gas-liquid stratified/annular flow: the gas-expansion factor is held at
 *    0.95 at most, as in single-phase gas flow. When the secant of the film
 *    holdup meets two equal residuals (the step would be 0/0), it ends at the
 *    evaluation of smallest residual. When the scan of film velocities finds
 *    no sign change of the momentum residual and the secant started from its
 *    end does not converge either (it can wander to film velocities of
 *    hundreds of m/s, where the wall friction gives gradients of 1e8 Pa/m),
 *    the film velocity is solved by false position (Illinois) between the two
 *    evaluations of opposite sign that are neighbours in film velocity and
 *    nearest the scan's start, among those at or above the last scan point
 *    (below it the film all but fills the pipe and the core velocity grows
 *    without bound); without such a pair, or if that does not converge in 100
 *    passes, the evaluation of smallest residual at or above the last scan
 *    point is returned. ITNO stays 101 (the secant did not converge). Every
 *    call whose scan brackets a root or whose secant converges is unchanged.
 *  - OPT (interfacial friction form): a NaN or out-of-range value selects the
 *    second form, as 0 does, instead of an undefined conversion to integer.
 *  - Invalid input: the signal above instead of a division by zero or a NaN
 *    that looks like a result.
 *
 * Where the model is not smooth (inherent in the model, left as it is):
 *  - The pattern selection switches at |ANG| = 60 degrees: steeper pipes take
 *    the gas-liquid model with the water properties, 60 degrees upward exactly
 *    takes the slug paths (path B for large bubbles), so results jump there.
 *  - The three-phase slug model with a separated slug body stops as soon as
 *    any of film length, water-film or oil-film velocity changes by less than
 *    0.0005 relative. When a film velocity sits at its bound of +-VM, its
 *    damped approach to the bound meets that test after 144 or 154 passes
 *    while the film length may still swing: such a result is converged by the
 *    model's own test, but a change of 1e-12 in an input can move it by more
 *    than 1 % (a fifth to nearly half of that model's results, depending on
 *    the flows). ITNO tells such stops apart.
 *
 * Thread safety: the model's state lives in the call, so any number of
 * threads may call GOW_MOD_mp_gow at the same time.
 */
#ifndef PIPECORR_THREEPHASE_H
#define PIPECORR_THREEPHASE_H

#include <stdint.h>

#include "pipecorr/api.h"

/* Gas-liquid pattern numbers (IPAT) and their codes. */
#define GOW_IPAT_NA 0  /* "N-A" not determined (also: invalid input, no finite result) */
#define GOW_IPAT_LIQ 1 /* "LIQ" single-phase liquid */
#define GOW_IPAT_DB 2  /* "D-B" dispersed bubble */
#define GOW_IPAT_BUB 3 /* "BUB" bubble */
#define GOW_IPAT_INT 4 /* "INT" intermittent (slug) */
#define GOW_IPAT_STR 5 /* "STR" stratified */
#define GOW_IPAT_ANN 6 /* "ANN" annular */
#define GOW_IPAT_GAS 7 /* "GAS" single-phase gas */

/* Oil-water pattern numbers (IPATOW) and their codes. */
#define GOW_IPATOW_INVALID 0 /* invalid input or no finite result: nothing stored */
#define GOW_IPATOW_SOW 1     /* "SOW" separated (stratified) oil and water */
#define GOW_IPATOW_OW 5      /* "O/W" oil dispersed in continuous water */
#define GOW_IPATOW_WO 6      /* "W/O" water dispersed in continuous oil */
#define GOW_IPATOW_EMU 9     /* "EMU" emulsion of given viscosity (IVISC = -1) */

PIPECORR_EXTERN_C_BEGIN

PIPECORR_API void GOW_MOD_mp_gow(
    double D, double EPS, double ANG, double VSG, double VSO, double VSW, double RHOG,
    double RHOO, double RHOW, double VISG, double VISO, double VISW, double SIGGO, double SIGGW,
    double SIGOW, double P, double *LAMO, double *HW, double *HWF, double *DPDX, double *DPF,
    double *DPG, double *DPA, int32_t *IPAT, int32_t *IPATOW, double *VF, double *VC,
    double *HLF, double *SF, double *SI, double *DELTA, double *WWF, double *WWF0, double *WWFW,
    double *FE, double *FF, double *FI, double *HLS, double *LU, double *LF, double *FSLUG,
    double *RLS, int32_t *ITNO, int32_t IVISC, double *VISEM, const double *OPT);

PIPECORR_EXTERN_C_END

#endif
