/*
 * pipecorr: slug-flow map for gas-liquid flow in one pipe (see pipecorr.h for
 * the shared conventions).
 *
 * CALCMAPRESULTS evaluates a stratified-flow stability and slug-feasibility
 * test on a logarithmic grid of liquid (first coordinate) and gas (second
 * coordinate) superficial velocities. Each cell holds a signed value STAB,
 * positive exactly where slug flow can exist; the host draws the slug-flow
 * boundary as the zero contour of STAB:
 *   -1        no stratified equilibrium holdup exists;
 *   DFDH <= 0 stratified flow is stable (DFDH is the derivative of the
 *             two-fluid force balance along the path of a long wave, clamped
 *             to [-9999, 9999]);
 *   +DFDH     stratified flow is unstable and a slug unit can form;
 *   -DFDH     unstable, but no slug unit can exist (the liquid flow exceeds
 *             what the slug body carries, or the film zone would be longer
 *             than the whole unit).
 *
 * CALCPOINTRESULTS runs the same point model at the record's own (VSL, VSG)
 * and, where slug flow can exist there, returns the family of slug units of
 * that point: 100 curve points, each for a different liquid holdup at the
 * end of the film zone (between the film holdup behind the slug and the
 * stratified equilibrium holdup), with the mean film holdup, slug and film
 * lengths, front velocity, slug frequency, unit-mean pressure gradient and
 * length ratio, plus one correlated slug frequency.
 *
 * Both exports take every argument by reference, return a 32-bit status and
 * write no diagnostics. Gravity is 9.81 m/s2. Each call is self-contained:
 * all working storage is local to the call, so maps may be computed on
 * several threads at the same time. The record is never written.
 *
 * Status results:
 *   PIPECORR_MAP_OK (0)       success (CALCPOINTRESULTS: also when slug flow
 *                             cannot exist at the point);
 *   PIPECORR_MAP_SIZE (10)    the caller's arrays do not fit; MAPDIM holds
 *                             the sizes; no array is written;
 *   PIPECORR_MAP_INVALID (20) the input record is invalid (see below);
 *                             MAPDIM holds NX and NY where they fit a 32-bit
 *                             count and NCAP = 100, NVALID is left as passed;
 *                             no array is written; nothing is computed;
 *   PIPECORR_MAP_NONFINITE (30) a result came out infinite or NaN from a
 *                             valid record (for example an IVT = 1 front
 *                             velocity that overflows). CALCMAPRESULTS: the
 *                             arrays hold what was computed, the cells that
 *                             are not finite included; CALCPOINTRESULTS:
 *                             MAPDIM is filled, arguments 4-11 are not written.
 *
 * A record is invalid when:
 *   - MODE is not the export's own mode (0 for CALCMAPRESULTS, 1 for
 *     CALCPOINTRESULTS);
 *   - NX = (NDECL - 1) * NPDEC + 1 or NY = (NDECG - 1) * NPDEC + 1 does not
 *     fit a 32-bit signed count;
 *   - CALCMAPRESULTS only: ISTL or ISTG outside 0..3, NPDEC < 0, or
 *     NX * NY (negative sizes counting as 0) above 2147483647;
 *   - a property is outside its physical range: RHOL and RHOG from 1e-4 to
 *     1e5 kg/m3, VISL and VISG from 1e-9 to 1e9 Pa.s, D from 1e-5 to 100 m,
 *     ROUGH 0 or from 1e-12 m to D (the PIPECORR_MAP_*_MIN/_MAX constants
 *     below; every real fluid and pipe lies inside with decades to spare,
 *     while subnormal and absurd magnitudes, NaN and infinities are out);
 *     THETA is not finite;
 *   - IVT = 1 with C0 or VD not finite; IHLS = 1 with HLSU not in [0, 1];
 *   - CALCPOINTRESULTS only: VSL or VSG not finite or negative.
 *
 * Numerical safeguards (each keeps every other result exactly as the method
 * gives it):
 *   - Friction factor, IFRIC = 1: the rough-pipe turbulent factor
 *     0.0625 / log10(15/Re + (ROUGH/D)/3.715)^2 has a pole near Re = 15 in a
 *     smooth pipe; it is taken as 0 for Re <= 30, where its blend weight
 *     (Re/2000)^2 is negligible (the blended factor changes by less than
 *     3e-4 relative there, except near the pole, where the spike is removed).
 *   - Front velocity, IVT = 2: the square-root argument of the level-height
 *     formula is held at zero or above (it turns negative when the film
 *     level exceeds the slug-body holdup at low mixture velocity), so the
 *     front velocity stays finite.
 *   - Stability derivative: when the two holdups of the central difference
 *     coincide (equilibrium holdup within 1e-5 of the limits 0.0001 and
 *     0.9999), DFDH = 0 (stable) instead of 0/0.
 *   - Slug-film solve without a root (front velocity equal to the mixture
 *     velocity, which makes the film force balance independent of the
 *     holdup): the holdup and velocities are those of the last end actually
 *     evaluated (t = +8, H = 1.125e-7, when the sign never changes); an end
 *     whose H(1 - H) < 1e-8 is not evaluated. With IVT = 2 a failed expansion ends the solve: the
 *     film-holdup substitution does not run after it.
 *   - The film-holdup substitution of IVT = 2 (damped, new estimate = mean of
 *     the estimate and the holdup found) can wander without settling at low
 *     flow rates; it stops after 20000 solves, ten times the longest
 *     converging substitution seen, and the last solve's holdup is used.
 *     A substitution that makes no progress stops early with that same
 *     result: when its state (the estimate, with the bracket-expansion count)
 *     comes back to one seen before, every later solve repeats, so it ends on
 *     the solve the cap would end on. This covers an estimate held at the
 *     slug-body holdup (a change below the resolution: the new estimate is the
 *     old one) and estimates that cycle.
 *   - Results are checked: a cell or curve value that is not finite gives
 *     result 30 instead of success.
 *   - The stratified equilibrium holdup stays that of the first solve; the
 *     slug-film solve does not replace it (the curves' holdup range and the
 *     correlated frequency read it).
 *   - Slug-unit curves: the valid-point count is the largest index with a
 *     positive slug length; a pass is accepted when it is at least 50, and
 *     otherwise repeated over half the holdup range. The repetition stops as
 *     soon as the holdup grid no longer changes in floating point (every
 *     later pass would repeat the last one exactly), and after 2000 passes
 *     in any case; the last pass is then reported, with its own count.
 *   - A curve point whose film slope |Q / (PG - PL)| is zero, infinite or
 *     undefined gets zero lengths, frequency and gradient, like a point
 *     whose film length is not positive; HFM of such a point is 0.
 *   - RLSLF beyond NVALID is 0. Caller's array elements beyond the 100th are
 *     never written.
 *   - With an IVT other than 0, 1 or 2 the curves' front velocity is
 *     carried from point to point, starting at 0 in each pass (the slug-film
 *     solve uses the stratified wave celerity instead); below the slug-body
 *     holdup such fronts stand still and close no unit, so NVALID is then
 *     usually 0 with NCAP = 100.
 */
#ifndef PIPECORR_FLOWMAP_H
#define PIPECORR_FLOWMAP_H

#include <stddef.h>
#include <stdint.h>

#include "pipecorr/api.h"

PIPECORR_EXTERN_C_BEGIN

/* Status results of the two map exports. */
enum {
    PIPECORR_MAP_OK = 0,
    PIPECORR_MAP_SIZE = 10,
    PIPECORR_MAP_INVALID = 20,
    PIPECORR_MAP_NONFINITE = 30
};

/* Physical ranges of the record (a value outside makes it invalid, 20):
 * densities RHOL, RHOG in kg/m3, viscosities VISL, VISG in Pa.s, diameter D
 * in m, roughness ROUGH in m (0, or from the minimum up to D). */
#define PIPECORR_MAP_RHO_MIN 1e-4
#define PIPECORR_MAP_RHO_MAX 1e5
#define PIPECORR_MAP_VIS_MIN 1e-9
#define PIPECORR_MAP_VIS_MAX 1e9
#define PIPECORR_MAP_D_MIN 1e-5
#define PIPECORR_MAP_D_MAX 100.0
#define PIPECORR_MAP_ROUGH_MIN 1e-12

/* Number of slug-unit curve points of CALCPOINTRESULTS. */
#define PIPECORR_MAP_NCURVE 100

#pragma pack(push, 4)
/* Input record of both map exports: 8-byte IEEE doubles and 32-bit signed
 * integers, packed with no gaps, 132 bytes. */
typedef struct MAPIN {
    double RHOL;   /*   0  kg/m3  liquid density */
    double VISL;   /*   8  Pa.s   liquid dynamic viscosity */
    double RHOG;   /*  16  kg/m3  gas density */
    double VISG;   /*  24  Pa.s   gas dynamic viscosity */
    double D;      /*  32  m      pipe inside diameter */
    double THETA;  /*  40  rad    inclination from horizontal, positive upward */
    double ROUGH;  /*  48  m      absolute wall roughness (used as ROUGH/D) */
    double C0;     /*  56  -      distribution coefficient of the front velocity (IVT = 1) */
    double VD;     /*  64  m/s    drift velocity of the front velocity (IVT = 1) */
    double HLSU;   /*  72  -      slug-body liquid holdup (IHLS = 1) */
    double VSL;    /*  80  m/s    liquid superficial velocity of the point (MODE = 1) */
    double VSG;    /*  88  m/s    gas superficial velocity of the point (MODE = 1) */
    int32_t ISTL;  /*  96  index 0..3 of the first liquid grid value: 0.001, 0.01, 0.1, 1 m/s */
    int32_t ISTG;  /* 100  index 0..3 of the first gas grid value: 0.001, 0.01, 0.1, 1 m/s */
    int32_t NDECL; /* 104  decade values spanned by the liquid axis, first and last included */
    int32_t NDECG; /* 108  decade values spanned by the gas axis */
    int32_t NPDEC; /* 112  grid points per decade, both axes */
    int32_t IVT;   /* 116  front velocity: 0 Froude-number rule, 1 C0*VM + VD,
                    *      2 film-level model, other: the stratified wave celerity */
    int32_t IHLS;  /* 120  slug-body holdup: 0 correlation 1/(1 + (VM/8.66)^1.39),
                    *      1 HLSU, other 1.0 */
    int32_t IFRIC; /* 124  friction factor: 0 smooth 0.046/Re^0.2, 1 rough-pipe
                    *      formula, other laminar only; all blended with 16/Re */
    int32_t MODE;  /* 128  0 grid (CALCMAPRESULTS), 1 single point (CALCPOINTRESULTS) */
} MAPIN;
#pragma pack(pop)

/* Size record, written by every call. */
typedef struct MAPDIM {
    int32_t NX;     /* 0  liquid grid values: (NDECL - 1) * NPDEC + 1 */
    int32_t NY;     /* 4  gas grid values: (NDECG - 1) * NPDEC + 1 */
    int32_t NVALID; /* 8  point mode: valid curve points 1..NVALID, or 0 (no slug
                     *    flow), -1 (film zone longer than the slug unit), -2 (liquid
                     *    flow larger than the slug body carries); map mode:
                     *    left as the caller passed it */
    int32_t NCAP;   /* 12 curve values the caller must accept: 100; 0 in point
                     *    mode when slug flow cannot exist */
} MAPDIM;

#ifdef __cplusplus
static_assert(sizeof(MAPIN) == 132, "MAPIN is 132 bytes");
static_assert(offsetof(MAPIN, RHOL) == 0 && offsetof(MAPIN, VISL) == 8 &&
                  offsetof(MAPIN, RHOG) == 16 && offsetof(MAPIN, VISG) == 24 &&
                  offsetof(MAPIN, D) == 32 && offsetof(MAPIN, THETA) == 40 &&
                  offsetof(MAPIN, ROUGH) == 48 && offsetof(MAPIN, C0) == 56 &&
                  offsetof(MAPIN, VD) == 64 && offsetof(MAPIN, HLSU) == 72 &&
                  offsetof(MAPIN, VSL) == 80 && offsetof(MAPIN, VSG) == 88,
              "MAPIN real offsets");
static_assert(offsetof(MAPIN, ISTL) == 96 && offsetof(MAPIN, ISTG) == 100 &&
                  offsetof(MAPIN, NDECL) == 104 && offsetof(MAPIN, NDECG) == 108 &&
                  offsetof(MAPIN, NPDEC) == 112 && offsetof(MAPIN, IVT) == 116 &&
                  offsetof(MAPIN, IHLS) == 120 && offsetof(MAPIN, IFRIC) == 124 &&
                  offsetof(MAPIN, MODE) == 128,
              "MAPIN integer offsets");
static_assert(sizeof(MAPDIM) == 16 && offsetof(MAPDIM, NX) == 0 && offsetof(MAPDIM, NY) == 4 &&
                  offsetof(MAPDIM, NVALID) == 8 && offsetof(MAPDIM, NCAP) == 12,
              "MAPDIM layout");
#else
/* C99 has no static assertion: a negative array size stops the compile. */
typedef char pipecorr_mapin_layout_check[
    (sizeof(MAPIN) == 132 && offsetof(MAPIN, VSG) == 88 && offsetof(MAPIN, ISTL) == 96 &&
     offsetof(MAPIN, MODE) == 128 && sizeof(MAPDIM) == 16 && offsetof(MAPDIM, NCAP) == 12)
        ? 1 : -1];
#endif

/*
 * CALCMAPRESULTS: slug-flow map on a logarithmic velocity grid.
 *
 *  Pos Name    Type (passing)            Dir  Unit  Meaning
 *   1  MAPIN   const MAPIN* (ref)        in   -     input record, MODE = 0
 *   2  NXC     const int32_t* (ref)      in   -     caller's length of VSLGRD, must equal NX
 *   3  NYC     const int32_t* (ref)      in   -     caller's length of VSGGRD, must equal NY
 *   4  MAPDIM  MAPDIM* (ref)             out  -     NX, NY, NCAP = 100; NVALID untouched
 *   5  VSLGRD  double[NXC] (ref)         out  m/s   liquid superficial velocities
 *   6  VSGGRD  double[NYC] (ref)         out  m/s   gas superficial velocities
 *   7  STAB    double[NXC * NYC] (ref)   out  Pa/m  signed stability value per cell,
 *                                                   element (j, k) at (j-1) + (k-1)*NX
 *                                                   (liquid index fastest)
 *
 * Grid: with r = 10^(1 / max(NPDEC, 1)), liquid value j = start[ISTL] * r^(j-1)
 * (j = 1..NX) and gas value k = start[ISTG] * r^(k-1) (k = 1..NY), the powers
 * taken with integer exponents; start = 0.001, 0.01, 0.1, 1 m/s.
 *
 * Result: 0 success; 10 when NXC != NX or NYC != NY (no array written);
 * 20 invalid record; 30 a grid value or cell is not finite (the arrays are
 * written). MAPDIM is filled before the size check, so a host that
 * does not know the grid size calls once with any lengths (for example 0),
 * reads NX and NY, and calls again with arrays of those lengths.
 */
PIPECORR_API int32_t CALCMAPRESULTS(const MAPIN *mapin, const int32_t *NXC, const int32_t *NYC,
                                    MAPDIM *mapdim, double *VSLGRD, double *VSGGRD, double *STAB);

/*
 * CALCPOINTRESULTS: slug-unit curves at one operating point.
 *
 *  Pos Name    Type (passing)          Dir  Unit  Meaning
 *   1  MAPIN   const MAPIN* (ref)      in   -     input record, MODE = 1; the point is (VSL, VSG)
 *   2  NPT     const int32_t* (ref)    in   -     length of each of the arrays 4-10
 *   3  MAPDIM  MAPDIM* (ref)           out  -     NX, NY, NVALID, NCAP
 *   4  HFM     double[NPT] (ref)       out  -     mean liquid holdup of the film zone (0 where
 *                                                 the film length is 0)
 *   5  LSLUG   double[NPT] (ref)       out  m     slug body length
 *   6  LFILM   double[NPT] (ref)       out  m     film zone length
 *   7  VT      double[NPT] (ref)       out  m/s   translational velocity of the slug front
 *   8  FSLUG   double[NPT] (ref)       out  1/s   slug frequency VT / (LFILM + LSLUG)
 *   9  DPUNIT  double[NPT] (ref)       out  Pa/m  pressure gradient averaged over the slug
 *                                                 unit, a pressure fall (positive downstream)
 *  10  RLSLF   double[NPT] (ref)       out  -     LSLUG / LFILM (0 where LFILM is 0 and
 *                                                 beyond NVALID)
 *  11  FSCOR   double* (ref)           out  1/s   slug frequency from the empirical
 *                                                 correlation at the point
 *
 * Only the first 100 elements of arrays 4-10 are written; points 1..NVALID
 * are the valid ones when NVALID > 0.
 *
 * Result: 0 success, also when slug flow cannot exist at the point (then
 * NCAP = 0, NVALID = 0, -1 or -2 and arguments 4-11 are not written);
 * 10 when NPT < NCAP = 100 at a slug-flow point (no array written); 20 invalid
 * record; 30 a curve value or FSCOR is not finite (no array written).
 */
PIPECORR_API int32_t CALCPOINTRESULTS(const MAPIN *mapin, const int32_t *NPT, MAPDIM *mapdim,
                                      double *HFM, double *LSLUG, double *LFILM, double *VT,
                                      double *FSLUG, double *DPUNIT, double *RLSLF, double *FSCOR);

PIPECORR_EXTERN_C_END

#endif
