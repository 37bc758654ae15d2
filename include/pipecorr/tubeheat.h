/*
 * pipecorr: in-tube heat-transfer coefficients (see pipecorr.h for the shared
 * conventions).
 *
 *   h1tube  single-phase liquid or gas: laminar (thermally developing, with an
 *           optional unheated start length), transition and turbulent forced
 *           convection, property-variation corrections and mixed convection
 *   hbtube  flow boiling: Shah and chart-fit, Chen, and asymptotic
 *           nucleate/convective methods, with a boiling-range correction
 *   hctube  condensation: shear-controlled film plus stratified (horizontal)
 *           or falling-film (vertical) gravity part, vapour-side resistance
 *           and the wall balance against the outside
 *
 * Records. All three exports take the same seven records, every one a plain
 * caller-owned array passed by address:
 *
 *   1 HTOPT  int32_t[HTOPT_LEN]   options (in)
 *   2 HTGEO  double [HTGEO_LEN]   geometry (in)
 *   3 HTFLO  double [HTFLO_LEN]   flow and outside condition (in)
 *   4 HTPRP  double [HTPRP_LEN]   fluid properties and state (in)
 *   5 HTTMP  double [HTTMP_LEN]   heat flux and temperatures (in/out)
 *   6 HTRES  double [HTRES_LEN]   coefficients (estimate in, results out)
 *   7 HTSTA  int32_t[HTSTA_LEN]   status (out)
 *
 * The constants below are 0-based C array indices (position in the record
 * minus one): HTPRP[HTPRP_TB] is the bulk temperature. The *_LEN constants are
 * the minimum lengths: the largest position any of the three exports reads or
 * writes, so one set of arrays of these lengths serves all three. Positions an
 * export does not name are neither read nor written.
 *
 * Units are SI, temperatures in K. The conversion ratio NR = AIN/AOUT links
 * the host's reference to the tube inside: a host coefficient or heat flux is
 * NR times the inside value; an outside coefficient HOUT on the host reference
 * acts as a resistance NR/HOUT in series with the inside film (h1tube,
 * hctube; hbtube's starting wall temperature uses HOUT directly).
 *
 * None of the exports writes diagnostics, has an IERR argument or rejects an
 * input; their only status is HTSTA. They keep nothing between calls and are
 * safe to call concurrently. Densities, viscosities, conductivities, heat
 * capacities, D, ATUBE, NTUBE and AIN/AOUT must be positive wherever an export
 * reads them; the results are not defined otherwise.
 *
 * Numerical safeguards (choices of this library where the plain formulas would
 * give no number for a legal point):
 *  - h1tube, vertical tube with opposing buoyancy and an unheated start
 *    length: the opposing-flow term is bounded with the Graetz number of the
 *    unheated length while the laminar Nusselt number is the mean over the
 *    heated section, so the cube-root argument of the mixed-convection
 *    Nusselt number can fall below zero. It is held at zero: the laminar part
 *    vanishes and the coefficient comes from the forced-convection term.
 *  - hbtube, Shah family: the boiling number is formed from max(q, 0). A heat
 *    flux out of the fluid (IBC = 2 with TW below TB, or a negative QF) gives
 *    no nucleate contribution instead of the square root of a negative number.
 *    (A consequence: with a vapour lighter than its liquid the boiling-range
 *    code HTSTA[HTSTA_IMIX] = 5 no longer occurs.)
 *  - hbtube, IBC other than 1 and 2 with HOUT = 0: an outside coefficient of
 *    zero is an insulated tube; the starting point is its limit, heat flux 0
 *    and wall temperature TB (instead of 0/0).
 *  - hbtube, boiling range with x.cpV.ZFAC = 0: no vapour-phase resistance,
 *    HTRES[HTRES_HMIX] = 0 (instead of HVAP/0).
 *  - hctube, HOUT = 0: as in hbtube, the starting heat flux is 0 and the wall
 *    temperature TB (instead of 0 times infinity).
 *  - hctube, inclined tube (IORNT = 2): the interpolation weight between the
 *    falling-film and the stratified coefficient is asin(|SINCL|)/(pi/2): the
 *    condensate film depends on the tilt, not on whether the tube falls or
 *    rises; a negative weight would push the coefficient to zero or below.
 *  - hctube, ZFAC at most 1e-12: no vapour-side term in any vapour-side model
 *    (also inside the interface iteration of IVAP = 2 and 3).
 *  - hctube, no wall shear (DPFR = 0): the suction-corrected shear is 0 and so
 *    is the shear part (instead of infinity times zero).
 *  - hctube, desuperheating blend (IDSH = 1) when the vapour temperature was
 *    raised by HTPRP[HTPRP_TVCODE] but TB is not above TDEW: the blend weight
 *    is limited to [0, 1]; a weight of 0 leaves the coefficient and
 *    HTRES[HTRES_HVAPS] as they were (instead of 1/0).
 *  - hbtube, IBC = 1 with a Chen (20-29) or asymptotic (30 and above)
 *    method: the relaxation Tw <- (Tw + TB + q/h(Tw))/2 settles slowly, or
 *    oscillates where h rises steeply with Tw, and then ended after 11
 *    evaluations at a wall temperature that does not balance the heat flux.
 *    Where it does not settle, the balance q = h(Tw) (Tw - TB) is solved by
 *    bisection between TB and TB + q/h(TB), the wall temperature without
 *    nucleate boiling (h(TB) is the least coefficient, so the bracket holds
 *    the root), to the resolution of Tw; INCONV is then 0. No sign change
 *    there (only for inputs outside the physical domain) gives INCONV = 3.
 *    Every case the relaxation settles is unchanged.
 *  - All three: a coefficient, heat flux or temperature that comes out
 *    infinite or NaN gives INCONV = 4 instead of a settled status.
 *  - Convergence tests on a relative change (|a - b| / |a|) are evaluated as
 *    |a - b| against the tolerance times |a|, so a zero reference value does
 *    not stop or falsely settle an iteration.
 */
#ifndef PIPECORR_TUBEHEAT_H
#define PIPECORR_TUBEHEAT_H

#include <stdint.h>

#include "pipecorr/api.h"

PIPECORR_EXTERN_C_BEGIN

/* HTOPT (int32_t, in) */
enum {
    HTOPT_IORNT = 0, /* orientation. h1tube: 0 horizontal, > 0 vertical upward
                        flow, < 0 vertical downward flow. hbtube: 0 horizontal,
                        any other value vertical. hctube: 0 horizontal,
                        2 inclined (by SINCL), any other value vertical */
    HTOPT_IBC = 1,   /* boundary condition (h1tube, hbtube): 0 none, 1 heat
                        flux QF given, 2 wall temperature TW given, 3 outside
                        TOUT and HOUT given */
    HTOPT_IFLD = 2,  /* h1tube: +1 liquid heated, -1 liquid cooled, +2 gas
                        heated, -2 gas cooled */
    HTOPT_IMTH = 3,  /* method, see h1tube and hbtube */
    HTOPT_IVAP = 4,  /* hctube vapour-side model 1, 2 or 3 (0 means 2) */
    HTOPT_IDSH = 5,  /* hctube: 1 blends toward HVAP for superheated vapour */
    HTOPT_LEN = 6
};

/* HTGEO (double, in) */
enum {
    HTGEO_NTUBE = 0,  /* -   number of parallel tubes */
    HTGEO_D = 1,      /* m   tube inside diameter */
    HTGEO_ATUBE = 2,  /* m2  flow cross-section of one tube */
    HTGEO_AIN = 3,    /* -   inside reference (NR = AIN/AOUT) */
    HTGEO_AOUT = 4,   /* -   host reference */
    HTGEO_XSTART = 5, /* m   h1tube: start of the heated section (unheated
                             entry length), used when > 0.001 */
    HTGEO_TLEN = 6,   /* m   h1tube: tube length (end of the heated section) */
    HTGEO_LEN = 7
};

/* HTFLO (double, in) */
enum {
    HTFLO_W = 0,     /* kg/s      tube-side mass flow (all tubes) */
    HTFLO_TOUT = 1,  /* K         outside temperature */
    HTFLO_HOUT = 2,  /* W/(m2.K)  outside coefficient, host reference */
    HTFLO_HLO = 3,   /* W/(m2.K)  hbtube: given liquid-only coefficient
                                  (below 1e-6: computed) */
    HTFLO_HVAP = 5,  /* W/(m2.K)  hbtube, hctube: vapour-phase coefficient */
    HTFLO_DPFR = 9,  /* Pa/m      hctube: two-phase frictional gradient */
    HTFLO_SINCL = 10, /* -        hctube: sine of the inclination from the
                                  horizontal (IORNT = 2) */
    HTFLO_LEN = 11
};

/* HTPRP (double, in). Positions 1-10 hold the liquid property set, 11-20 the
 * gas or vapour set; h1tube reads HTPRP[set + HTPRP_RHO] etc. with set
 * HTPRP_SET1 for |IFLD| = 1 and HTPRP_SET2 otherwise. */
enum {
    HTPRP_SET1 = 0,
    HTPRP_SET2 = 10,
    HTPRP_RHO = 0,  /* offsets within a set: density kg/m3 */
    HTPRP_CP = 1,   /*   heat capacity J/(kg.K) */
    HTPRP_VIS = 2,  /*   viscosity (bulk) Pa.s */
    HTPRP_COND = 3, /*   thermal conductivity W/(m.K) */
    HTPRP_BETA = 6, /*   volumetric expansion coefficient 1/K (h1tube) */

    HTPRP_RHOL = 0,   /* kg/m3     liquid density */
    HTPRP_CPL = 1,    /* J/(kg.K)  liquid heat capacity */
    HTPRP_VISL = 2,   /* Pa.s      liquid viscosity */
    HTPRP_KL = 3,     /* W/(m.K)   liquid conductivity */
    HTPRP_SIGMA = 4,  /* N/m       surface tension (hbtube, hctube) */
    HTPRP_TVP = 5,    /* K         hbtube: temperature scale of the vapour-
                                   pressure curve, p = PSAT exp((T-Tsat)/TVP) */
    HTPRP_BETAL = 6,  /* 1/K       liquid expansion coefficient (h1tube) */
    HTPRP_HFG = 7,    /* J/kg      latent heat */
    HTPRP_RHOV = 10,  /* kg/m3     gas or vapour density */
    HTPRP_CPV = 11,   /* J/(kg.K)  gas or vapour heat capacity */
    HTPRP_VISV = 12,  /* Pa.s      gas or vapour viscosity */
    HTPRP_KV = 13,    /* W/(m.K)   gas or vapour conductivity */
    HTPRP_CPX = 14,   /* J/(kg.K)  hctube: heat-capacity term entering the
                                   mass-transfer rate with the quality */
    HTPRP_BETAV = 16, /* 1/K       gas expansion coefficient (h1tube) */
    HTPRP_TBUB = 17,  /* K         hbtube: bubble-point temperature */
    HTPRP_TDEW = 18,  /* K         dew-point temperature (hbtube, hctube) */
    HTPRP_TVCODE = 19, /* -        hctube: when its nearest integer exceeds
                                   30, the vapour temperature is
                                   TB + HTPRP[HTPRP_DTV1] + HTPRP[HTPRP_DTV2] */
    HTPRP_PSAT = 20,  /* Pa        hbtube: saturation pressure */
    HTPRP_TB = 21,    /* K         bulk temperature (all three) */
    HTPRP_XQ = 23,    /* -         quality, vapour mass fraction */
    HTPRP_ZFAC = 24,  /* -         factor that with cpV and the quality weights
                                   the vapour-phase resistance */
    HTPRP_HFGM = 25,  /* J/kg      hctube: latent heat of the condensation
                                   mass flux */
    HTPRP_DTV1 = 30,  /* K         hctube: vapour temperature increments */
    HTPRP_DTV2 = 31,
    HTPRP_YV = 40,    /* -         hctube IVAP = 3: mole fraction of the
                                   condensing component at TB */
    HTPRP_DYDT = 41,  /* 1/K       hctube IVAP = 3: its slope dy/dT */
    HTPRP_RMH = 44,   /* -         hctube IVAP = 3: mass-transfer ratio */
    HTPRP_LEN = 45
};

/* HTTMP (double, in/out) */
enum {
    HTTMP_QF = 0,   /* W/m2  heat flux, host reference */
    HTTMP_TW = 1,   /* K     wall temperature */
    HTTMP_VISW = 2, /* Pa.s  h1tube: fluid viscosity at TW */
    HTTMP_TI = 4,   /* K     hctube: condensate-surface temperature (out) */
    HTTMP_LEN = 5
};

/* HTRES (double, ten values). Position 1 (and for hctube 2) is read on entry
 * as a starting estimate on the host reference. */
enum {
    HTRES_HIN = 0,    /* W/(m2.K)  tube-side coefficient, host reference */
    HTRES_NULAM = 1,  /* h1tube: laminar / natural-convection Nusselt number */
    HTRES_NUTURB = 2, /* h1tube: turbulent-branch Nusselt number */
    HTRES_HNUC = 1,   /* hbtube: nucleate part x NR */
    HTRES_HCONV = 2,  /* hbtube: convective part x NR */
    HTRES_FMIX = 3,   /* hbtube: boiling-range factor of the nucleate part */
    HTRES_HMIX = 4,   /* hbtube: vapour-resistance coefficient x NR */
    HTRES_HFILM = 1,  /* hctube: film coefficient x NR (in: estimate) */
    HTRES_HGRAV = 2,  /* hctube: gravity part x NR */
    HTRES_HSHEAR = 3, /* hctube: shear part x NR */
    HTRES_HVAPS = 4,  /* hctube: vapour-side coefficient */
    HTRES_RMIS = 6,   /* hctube: mass-transfer heat-flux mismatch */
    HTRES_LEN = 10
};

/* HTSTA (int32_t, ten values, out) */
enum {
    HTSTA_INCONV = 0, /* h1tube, hbtube: 1 not converged. hctube: 0 settled,
                         2 heat flux still changing, 1 wall temperature.
                         All three: PIPECORR_HT_NOT_FINITE (4) a result is
                         not finite; hbtube: PIPECORR_HT_NO_SOLUTION (3) */
    HTSTA_IMIX = 1,   /* hbtube: boiling-range code of the Shah family */
    HTSTA_IVST = 1,   /* hctube: vapour-side status */
    HTSTA_LEN = 10
};

/* Status values of HTSTA[HTSTA_INCONV] (see each export for 0, 1 and 2):
 *   PIPECORR_HT_NO_SOLUTION (3)  hbtube, IBC = 1 with a Chen or asymptotic
 *                                method: the wall-temperature relaxation did
 *                                not settle and no wall temperature between
 *                                TB and TB + QF/h(TB) balances the heat flux;
 *                                the last pass is returned.
 *   PIPECORR_HT_NOT_FINITE (4)   a reported coefficient, heat flux or
 *                                temperature is infinite or NaN (the records
 *                                hold what was computed); it replaces any
 *                                other value. */
enum {
    PIPECORR_HT_NO_SOLUTION = 3,
    PIPECORR_HT_NOT_FINITE = 4
};

/*
 * h1tube - single-phase tube-side coefficient.
 *
 *  1 HTOPT  int32_t*  in      IORNT, IBC, IFLD, IMTH (positions 1-4)
 *  2 HTGEO  double*   in      NTUBE, D, ATUBE, AIN, AOUT, XSTART, TLEN (1-7)
 *  3 HTFLO  double*   in      W, TOUT, HOUT (1-3)
 *  4 HTPRP  double*   in      the property set (rho, cp, mu, k, beta at set
 *                             positions 1-4 and 7) and TB (22)
 *  5 HTTMP  double*   in/out  QF, TW, VISW (1-3)
 *  6 HTRES  double*   in/out  HIN estimate in (1); out HIN, NULAM, NUTURB
 *                             (1-3), 1e-20 in positions 4-10
 *  7 HTSTA  int32_t*  out     INCONV (1), 0 in positions 2-10
 *
 * Options:
 *  IORNT  0 horizontal; > 0 vertical upward flow; < 0 vertical downward.
 *  IBC    with IMTH = 1: 0 one pass, QF and TW kept; 1 heat flux |QF| given
 *         (its sign taken from IFLD), TW follows; 2 wall temperature TW given,
 *         QF follows; 3 TOUT and HOUT given, QF and TW follow; any other value
 *         keeps QF and TW but iterates (up to 10 passes). With any other IMTH,
 *         TW is kept and QF follows from it whatever IBC is; IBC = 0 and 2
 *         then make one pass, other values iterate on the wall viscosity.
 *  IFLD   +1 liquid heated, -1 liquid cooled (property set 1, wall-viscosity
 *         correction (mu/muw)^0.11 or ^0.25); +2 gas heated (set 2, (TB/TW)^0.47);
 *         -2 gas cooled and any other value: set 2 and no property correction.
 *         Its sign (0 for 0) is the sign of the heat flux into the fluid.
 *  IMTH   1 forced and natural convection; 2 (and 0) forced convection only;
 *         3 turbulent correlation alone, one pass; any other value as 2.
 *  Values outside the named ones are accepted and follow the "any other
 *  value" rules above; none is rejected.
 *
 * HTRES[HTRES_HIN] on entry is a starting estimate on the host reference;
 * below 0.001 (after conversion) the larger of the laminar and turbulent
 * coefficient is used. Where the boundary condition couples the coefficient
 * to TW or QF the calculation iterates, at most 10 passes, until the
 * coefficient changes by less than 1 %; otherwise HTSTA[HTSTA_INCONV] = 1 and
 * the last pass is returned. On return HTTMP holds the final heat flux (host
 * reference), wall temperature and wall viscosity. Zero flow is accepted (the
 * turbulent branch vanishes).
 */
PIPECORR_API void h1tube(const int32_t *HTOPT, const double *HTGEO, const double *HTFLO,
                         const double *HTPRP, double *HTTMP, double *HTRES, int32_t *HTSTA);

/*
 * hbtube - flow-boiling tube-side coefficient at one quality.
 *
 *  1 HTOPT  int32_t*  in      IORNT (1), IBC (2), IMTH (4)
 *  2 HTGEO  double*   in      NTUBE, D, ATUBE, AIN, AOUT (1-5)
 *  3 HTFLO  double*   in      W, TOUT, HOUT, HLO (1-4), HVAP (6)
 *  4 HTPRP  double*   in      rhoL, cpL, muL, kL, SIGMA, TVP (1-6), HFG (8),
 *                             rhoV, cpV, muV, kV (11-14), TBUB, TDEW (18, 19),
 *                             PSAT, TB (21, 22), XQ, ZFAC (24, 25)
 *  5 HTTMP  double*   in/out  QF, TW (1, 2)
 *  6 HTRES  double*   in/out  HIN estimate in (1); out HIN, HNUC, HCONV, FMIX,
 *                             HMIX (1-5), 1e-20 in positions 6-10
 *  7 HTSTA  int32_t*  out     INCONV, IMIX (1, 2), 0 in positions 3-10
 *
 * Options:
 *  IORNT  0 horizontal (the stratified-flow forms of the Shah family), any
 *         other value vertical.
 *  IMTH   below 20: Shah family (10 Shah, any other value the chart fit);
 *         20-29: Chen with the Forster-Zuber nucleate term (21: boiling-range
 *         factor exp(-0.027 (TDEW-TBUB)), at least 0.1); 30 and above:
 *         asymptotic nucleate/convective (30 and 31+ differ in the convective
 *         term); 0: 10 when IORNT = 0, else 31.
 *  IBC    1 QF given (a TW below 0.1 K is started from QF); 2 TW given (a QF
 *         below 1 W/m2 is started from TW); any other value (0 included):
 *         TOUT and HOUT given, started with HOUT acting directly. With IBC 0
 *         one evaluation; otherwise TW and/or QF are relaxed toward the
 *         coefficient, at most 11 evaluations (then INCONV = 1; with IBC = 1
 *         and a Chen or asymptotic method the heat-flux balance is then
 *         solved by bisection, see the safeguards above).
 *
 * A quality above 0.99 returns the vapour coefficient max(HVAP, 3.66 kV/D)
 * (times NR) with HTRES positions 2-5 zero and HTTMP untouched. A boiling
 * range TDEW - TBUB above 0.1 K corrects the nucleate part and adds the
 * vapour-phase resistance x.cpV.ZFAC/hV. IMIX: 0 none, 4 the curve-fit value
 * was limited to 1, 6 the correction was limited to 0.4.
 * HTRES[HTRES_HIN] on entry is a starting estimate; below 0.01 (after
 * conversion) 1000 W/(m2.K) is used.
 */
PIPECORR_API void hbtube(const int32_t *HTOPT, const double *HTGEO, const double *HTFLO,
                         const double *HTPRP, double *HTTMP, double *HTRES, int32_t *HTSTA);

/*
 * hctube - condensation tube-side coefficient at one quality.
 *
 *  1 HTOPT  int32_t*  in      IORNT (1), IVAP (5), IDSH (6)
 *  2 HTGEO  double*   in      NTUBE, D, ATUBE, AIN, AOUT (1-5)
 *  3 HTFLO  double*   in      W, TOUT, HOUT (1-3), HVAP (6, host reference),
 *                             DPFR (10), SINCL (11)
 *  4 HTPRP  double*   in      rhoL, cpL, muL, kL, SIGMA (1-5), HFG (8), rhoV,
 *                             cpV, muV (11-13), CPX (15), TDEW, TVCODE (19,
 *                             20), TB (22), XQ, ZFAC, HFGM (24-26), DTV1, DTV2
 *                             (31, 32), YV, DYDT (41, 42), RMH (45)
 *  5 HTTMP  double*   out     QF, TW (1, 2), TI (5); not read
 *  6 HTRES  double*   in/out  estimates in: overall (1) and film (2)
 *                             coefficient, host reference; out HIN, HFILM,
 *                             HGRAV, HSHEAR, HVAPS (1-5), RMIS (7); positions
 *                             6 and 8-10 are not written
 *  7 HTSTA  int32_t*  out     all ten cleared; settle status (1), IVST (2)
 *
 * Options:
 *  IORNT  0 horizontal (stratified gravity part), 2 inclined (interpolated
 *         by the tilt), any other value vertical (falling film).
 *  IVAP   vapour-side model: 1 sensible vapour resistance; 2 (and 0) with the
 *         interface temperature iterated and the Ackermann factor; 3 as 2,
 *         then mass transfer through a non-condensing component; any other
 *         value as 1.
 *  IDSH   1: with vapour above the dew point, blend toward HVAP.
 *
 * Both estimates below 1e-5 mean 1000 and 5000 W/(m2.K) inside; the whole
 * calculation repeats up to 10 passes until QF (1 %) and TW (0.1 K) settle.
 * HTSTA[HTSTA_INCONV]: 0 settled, 2 QF still changed by more than 1 %, 1 TW
 * by more than 0.1 K. IVST: 0, 11 mass-transfer step not applicable, 12
 * mass-transfer bisection did not converge in 30 steps, 13 interface
 * temperature not settled in 5 steps. A wall above the dew point (dry wall)
 * returns HIN = HVAP. A flow per tube below 1e-6 kg/s makes the falling-film
 * part 1e6 W/(m2.K). |SINCL| must not exceed 1.
 */
PIPECORR_API void hctube(const int32_t *HTOPT, const double *HTGEO, const double *HTFLO,
                         const double *HTPRP, double *HTTMP, double *HTRES, int32_t *HTSTA);

PIPECORR_EXTERN_C_END

#endif
