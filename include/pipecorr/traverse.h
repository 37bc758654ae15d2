/*
 * pipecorr: black-oil properties, pressure traverses along wells and
 * pipelines, tubing-performance (VLP) curves, inflow relations and the
 * operating point.
 *
 * Units: SI throughout (Pa, K, m, m3/s, kg/m3, Pa.s, N/m). Rates are volumes
 * at stock-tank conditions (14.7 psia = 101352.9 Pa and 60 degF = 288.706 K)
 * per second; gas ratios are standard m3 of gas per stock-tank m3 of liquid
 * (1 scf/STB = 0.1781076 m3/m3).
 *
 * Geometry and sign conventions (the one place they are stated):
 *  - The survey runs from measured depth MD[0] (the wellhead, or the inlet
 *    of a line) to MD[N-1]. Inclination INC is measured from the vertical:
 *    0 straight down, 90 horizontal, above 90 the path rises again with
 *    increasing MD. TVD increases downward.
 *  - FLOW = PIPECORR_FLOW_UP_WELL (producing well): the fluid flows from
 *    MD[N-1] toward MD[0]. FLOW = PIPECORR_FLOW_ALONG_MD (injection well,
 *    pipeline): it flows from MD[0] toward MD[N-1].
 *  - The correlations see the inclination of the flow above the horizontal:
 *    90 - INC degrees for a producing well, INC - 90 along MD.
 *  - Gradients DPDS, DPF, DPH, DPA are along the flow, as the correlations
 *    return them: negative where the pressure falls in the direction of flow
 *    (upward production: about -rho g). DPDS = DPF + DPH + DPA.
 *  - The known pressure is at MD[0] (KNOWN_AT = PIPECORR_KNOWN_TOP, e.g. the
 *    wellhead pressure, a top-down traverse) or at MD[N-1]
 *    (PIPECORR_KNOWN_BOTTOM, e.g. the flowing bottom-hole pressure).
 *
 * Records: plain C structs, fixed layouts (asserted in the library); a field
 * marked "NaN: default" takes the stated default when it holds a NaN, and
 * pipecorr_traverse_defaults fills every option with its default.
 *
 * Threads and memory: every export keeps its state in the call and the
 * caller's arrays; any number of threads may call them at the same time. No
 * export allocates memory or formats text. Every iteration is bounded.
 *
 * Status codes (return value of the exports, and RESULT.STATUS):
 *     0 PIPECORR_TRAV_OK
 *     1 PIPECORR_TRAV_BAD_SURVEY       N < 2, MD not strictly increasing, INC
 *                                      outside [0, 180], a non-finite value,
 *                                      TVD missing for TVDMETHOD = GIVEN
 *     2 PIPECORR_TRAV_BAD_PIPE         diameter <= 0 or roughness < 0
 *     3 PIPECORR_TRAV_BAD_TEMPERATURE  temperature <= 0 K or missing
 *     4 PIPECORR_TRAV_BAD_FLUID        API <= 0, gravity <= 0, CO2 + H2S
 *                                      outside [0, 1), ...
 *     5 PIPECORR_TRAV_BAD_RATES        negative rate, no liquid, ...
 *     6 PIPECORR_TRAV_BAD_OPTIONS      unknown correlation or method, known
 *                                      pressure <= 0, tolerance <= 0, ...
 *     7 PIPECORR_TRAV_CAPACITY         the output array is too short (RESULT
 *                                      .NPOINTS: the number of rows needed)
 *     8 PIPECORR_TRAV_CORRELATION      the correlation failed at a point:
 *                                      RESULT.CODE holds its IERR (two-phase,
 *                                      negative), -1 (three-phase invalid-input
 *                                      signal), a positive PIPECORR_POINT_*
 *                                      code (the point's derived inputs are
 *                                      unusable) or -1000 (IERR 0 without a
 *                                      total gradient); RESULT.MD_FAIL the depth
 *     9 PIPECORR_TRAV_NO_CONVERGENCE   an interval's pressure change did not
 *                                      converge at the finest sub-division
 *    10 PIPECORR_TRAV_PRESSURE         the pressure fell to or below zero (the
 *                                      well cannot lift the flow to the known
 *                                      pressure), or the flow is choked at a
 *                                      point: Ek = rho_ns v_m v_sg / p >= 1
 *                                      (no-slip density, the criterion pipes6,
 *                                      pipes8, pipes9 and Beggs and Brill apply
 *                                      themselves and report as status 8 with
 *                                      their own code); the well cannot carry
 *                                      the rate at that pressure
 *    11 PIPECORR_TRAV_PROPERTY         a fluid property is not physical at a
 *                                      point (e.g. Z <= 0)
 * Rows already written before a failure stay valid; the failing point and
 * everything beyond it are not written.
 *
 * Property flags (PIPECORR_BO_FLAG_*, OR-ed into POINT.FLAGS and
 * RESULT.FLAGS): a correlation was used outside the range its authors fitted
 * it for. The value is computed regardless.
 */
#ifndef PIPECORR_TRAVERSE_H
#define PIPECORR_TRAVERSE_H

#include <stddef.h>
#include <stdint.h>

#include "pipecorr/api.h"
#include "pipecorr/point.h"

/* Oilfield units in SI, exact by definition (the front ends convert with
 * these, so every caller converts the same way). */
#define PIPECORR_UNIT_PSI 6894.757293168361  /* Pa per psi */
#define PIPECORR_UNIT_FT 0.3048              /* m per ft */
#define PIPECORR_UNIT_IN 0.0254              /* m per in */
#define PIPECORR_UNIT_BBL 0.158987294928     /* m3 per barrel */
#define PIPECORR_UNIT_SCF 0.028316846592     /* m3 per standard cubic foot */
#define PIPECORR_UNIT_DAY 86400.0            /* s per day */
/* degF to K: (F - 32) / 1.8 + 273.15; psig to psia: + 14.7 (the recipe's
 * standard pressure). */

/* Status codes. */
#define PIPECORR_TRAV_OK 0
#define PIPECORR_TRAV_BAD_SURVEY 1
#define PIPECORR_TRAV_BAD_PIPE 2
#define PIPECORR_TRAV_BAD_TEMPERATURE 3
#define PIPECORR_TRAV_BAD_FLUID 4
#define PIPECORR_TRAV_BAD_RATES 5
#define PIPECORR_TRAV_BAD_OPTIONS 6
#define PIPECORR_TRAV_CAPACITY 7
#define PIPECORR_TRAV_CORRELATION 8
#define PIPECORR_TRAV_NO_CONVERGENCE 9
#define PIPECORR_TRAV_PRESSURE 10
#define PIPECORR_TRAV_PROPERTY 11

/* Property flags: a correlation evaluated outside its fitted range. */
#define PIPECORR_BO_FLAG_Z_RANGE 0x01     /* Z: p_pr or T_pr outside the fit */
#define PIPECORR_BO_FLAG_GASVIS_RANGE 0x02 /* Lee-Gonzalez-Eakin outside its data */
#define PIPECORR_BO_FLAG_PB_RANGE 0x04    /* Standing bubble point/Rs outside its data */
#define PIPECORR_BO_FLAG_BO_RANGE 0x08    /* Standing oil volume factor outside its data */
#define PIPECORR_BO_FLAG_OILVIS_RANGE 0x10 /* Glaso dead oil / Chew-Connally outside */
#define PIPECORR_BO_FLAG_WATER_RANGE 0x20 /* water volume factor outside 60-400 degF */
#define PIPECORR_BO_FLAG_SOUR_RANGE 0x40  /* Wichert-Aziz: CO2 + H2S above 0.8 */
#define PIPECORR_BO_FLAG_TENSION_RANGE 0x80 /* a tension fit gave a value held at 1 mN/m */

/* Z-factor methods (FLUID.ZMETHOD). */
#define PIPECORR_Z_KAREEM 0 /* Kareem, Iwalewa and Al-Marhoun (2016), explicit; default */
#define PIPECORR_Z_PAPAY 1  /* Papay (1968) */

/* Survey: how TVD is formed (WELL.TVDMETHOD). */
#define PIPECORR_TVD_MINCURV 0    /* minimum curvature (constant azimuth) */
#define PIPECORR_TVD_TANGENTIAL 1 /* tangential: each interval at its lower point's inclination */
#define PIPECORR_TVD_GIVEN 2      /* WELL.TVD as given */

/* Temperature profile (WELL.TKIND). */
#define PIPECORR_TEMP_POINTS 0     /* WELL.T given per survey point */
#define PIPECORR_TEMP_LINEAR_TVD 1 /* linear in TVD from TTOP at MD[0] to TBOTTOM at the deepest TVD */
#define PIPECORR_TEMP_RAMEY 2      /* Ramey heat loss, Shiu-Beggs relaxation distance */
#define PIPECORR_TEMP_LINEAR_INDEX 3 /* linear in the survey point index from TTOP to TBOTTOM */

/* Flow direction (OPTIONS.FLOW) and end of known pressure (OPTIONS.KNOWN_AT). */
#define PIPECORR_FLOW_UP_WELL 0
#define PIPECORR_FLOW_ALONG_MD 1
#define PIPECORR_KNOWN_TOP 0
#define PIPECORR_KNOWN_BOTTOM 1

/* Correlations (OPTIONS.CORRELATION): the two-phase PIPECORR_CORR_* numbers of
 * pipecorr/point.h (the number of the export), and the three-phase model. */
#define PIPECORR_CORR_GOW 20 /* GOW_MOD_mp_gow, oil and water kept apart */

/* Regime number of a point without free gas, where a two-phase correlation
 * is replaced by the single-phase liquid gradient. */
#define PIPECORR_REG_LIQUID (-1)
/* Regime number of pipes7 where the Griffith-Wallis bubble flow replaced it. */
#define PIPECORR_REG_GRIFFITH_BUBBLE 2

/* Gas ratio kind (RATES.GAS_KIND). */
#define PIPECORR_GAS_GLR 0 /* per stock-tank m3 of oil and water */
#define PIPECORR_GAS_GOR 1 /* per stock-tank m3 of oil */

/* Inflow relations (IPR.KIND). */
#define PIPECORR_IPR_PI 0    /* q = PI (PRES - pwf) */
#define PIPECORR_IPR_VOGEL 1 /* q = QMAX (1 - 0.2 x - 0.8 x^2), x = pwf/PRES */

/* Operating-point status (pipecorr_operating_point return value). */
#define PIPECORR_OP_FOUND 0         /* the curves meet; the highest-rate crossing is returned */
#define PIPECORR_OP_VLP_ABOVE 1     /* the well needs more pressure than the inflow gives at every rate */
#define PIPECORR_OP_VLP_BELOW 2     /* the inflow exceeds the tubing need at every rate: the point lies beyond the rates given */
#define PIPECORR_OP_TOO_FEW 3       /* fewer than two valid VLP points */
#define PIPECORR_OP_BAD_INPUT 4     /* invalid IPR or arrays */

PIPECORR_EXTERN_C_BEGIN

/* The fluid (black-oil model). 64 bytes. */
typedef struct PIPECORR_FLUID {
    double API;      /* degAPI, > 0: stock-tank oil gravity */
    double GAS_SG;   /* -, > 0: gas specific gravity (air = 1) */
    double WATER_SG; /* -, > 0: water specific gravity (pure water = 1) */
    double YCO2;     /* -, mole fraction of CO2 in the gas, [0, 1) */
    double YH2S;     /* -, mole fraction of H2S in the gas, [0, 1); YCO2 + YH2S < 1 */
    double RSB;      /* m3/m3, total solution gas-oil ratio at the bubble point;
                        NaN: the producing gas ratio as given (RATES.GAS_RATIO) */
    double SIGOW;    /* N/m, oil-water interfacial tension (three-phase model only);
                        NaN: 0.025 */
    int32_t ZMETHOD; /* PIPECORR_Z_* */
    int32_t RESERVED0; /* set to 0 */
} PIPECORR_FLUID;

/* Rates at stock-tank conditions. 32 bytes. */
typedef struct PIPECORR_RATES {
    double QO;        /* m3/s, >= 0: oil */
    double QW;        /* m3/s, >= 0: water; QO + QW > 0 */
    double GAS_RATIO; /* m3/m3, >= 0: producing gas ratio, see GAS_KIND */
    int32_t GAS_KIND; /* PIPECORR_GAS_GLR or PIPECORR_GAS_GOR */
    int32_t RESERVED0; /* set to 0 */
} PIPECORR_RATES;

/* The well or line: survey, pipe, temperature profile. 120 bytes. */
typedef struct PIPECORR_WELL {
    int32_t N;         /* number of survey points, >= 2 */
    int32_t TVDMETHOD; /* PIPECORR_TVD_* */
    const double *MD;  /* m, N values, strictly increasing */
    const double *INC; /* degrees from vertical, N values in [0, 180] */
    const double *TVD; /* m, N values; read only with TVDMETHOD = GIVEN (else may be NULL) */
    const double *ID;  /* m, N-1 values (interval i from point i to i+1), or NULL: ID0 */
    const double *ROUGH; /* m, N-1 absolute roughnesses, or NULL: ROUGH0 */
    double ID0;        /* m, inside diameter where ID is NULL */
    double ROUGH0;     /* m, absolute roughness where ROUGH is NULL */
    int32_t TKIND;     /* PIPECORR_TEMP_* */
    int32_t RESERVED0; /* set to 0 */
    const double *T;   /* K, N values; read only with TKIND = POINTS */
    double TTOP;       /* K: LINEAR_TVD, LINEAR_INDEX: temperature at MD[0] */
    double TBOTTOM;    /* K: LINEAR_TVD: at the deepest TVD; LINEAR_INDEX: at MD[N-1];
                          RAMEY: flowing temperature at MD[N-1] (the sand face) */
    double TSURF;      /* K, RAMEY: undisturbed earth temperature at TVD 0 */
    double GEOGRAD;    /* K/m, RAMEY: geothermal gradient (> 0, increasing with TVD) */
    double RELAX;      /* m, RAMEY: relaxation distance; NaN: Shiu and Beggs (1980) from
                          the total stock-tank mass flow, the stock-tank liquid density,
                          the first interval's diameter, the wellhead gauge pressure
                          (top-down only), the oil API gravity and the gas gravity */
} PIPECORR_WELL;

/* Options of a traverse. 112 bytes. */
typedef struct PIPECORR_TRAVERSE_OPTIONS {
    int32_t CORRELATION; /* PIPECORR_CORR_* (pipecorr/point.h) or PIPECORR_CORR_GOW */
    int32_t FLOW;        /* PIPECORR_FLOW_UP_WELL or PIPECORR_FLOW_ALONG_MD */
    int32_t KNOWN_AT;    /* PIPECORR_KNOWN_TOP or PIPECORR_KNOWN_BOTTOM */
    int32_t MAXITER;     /* 1..1000, iterations of one interval's pressure change (default 50) */
    double PKNOWN;       /* Pa, > 0: the known pressure (default NaN: must be set) */
    double TOL;          /* Pa, > 0: an interval's pressure change is converged when two
                            successive estimates differ by at most TOL (default 1 Pa) */
    double SPLIT_REL;    /* -, > 0: an interval is halved while the gradients at its two
                            ends differ by more than SPLIT_REL times the larger (default 0.2) */
    double MAXLEN;       /* m, > 0: a survey interval longer than this is first cut into
                            equal pieces no longer than MAXLEN, at most 1024 (default 30 m) */
    double GRAV;         /* m/s2, > 0 (default 9.80665): gravity of the two-phase
                            correlations and the single-phase liquid gradient; the
                            three-phase model (PIPECORR_CORR_GOW) uses its own fixed
                            g = 9.81 whatever GRAV says */
    int32_t MAXDEPTH;    /* 0..12: halvings of one piece at most (default 6) */
    int32_t SUBPOINTS;   /* 1: write the sub-division points too; 0: survey points only (default) */
    int32_t GRIFFITH_WALLIS; /* 1: pipes7 takes the Griffith-Wallis bubble flow where the
                            Griffith-Wallis criterion says bubble flow (default 0, off) */
    int32_t GOW_OPT;     /* the three-phase model's OPT (interfacial-friction form; default 0) */
    PIPECORR_SETTINGS SETTINGS; /* the two-phase correlations' settings (RHOREF, EPSMIN,
                            ICHOKE, METHOD, IHCORR; defaults of pipecorr_default_settings;
                            IPRINT must be 0: a traverse prints nothing) */
} PIPECORR_TRAVERSE_OPTIONS;

/* One row of a traverse. 232 bytes. */
typedef struct PIPECORR_TRAVERSE_POINT {
    double MD;    /* m */
    double TVD;   /* m */
    double INC;   /* degrees from vertical */
    double P;     /* Pa */
    double T;     /* K */
    double DPDS;  /* Pa/m, total gradient along the flow */
    double DPF;   /* Pa/m, frictional part */
    double DPH;   /* Pa/m, hydrostatic part */
    double DPA;   /* Pa/m, accelerational part */
    double HOLDUP; /* -, liquid holdup (1 - void fraction); NaN where the correlation gives none */
    double VFRAC;  /* -, gas void fraction */
    double VSG;    /* m/s, in-situ superficial velocities: gas */
    double VSL;    /* m/s, liquid (oil + water) */
    double VSO;    /* m/s, oil */
    double VSW;    /* m/s, water */
    double RHOG;   /* kg/m3, in-situ densities: gas */
    double RHOL;   /* kg/m3, liquid (the oil-water mixture the two-phase correlations see) */
    double RHOO;   /* kg/m3, oil with its dissolved gas */
    double RHOW;   /* kg/m3, water */
    double VISG;   /* Pa.s */
    double VISL;   /* Pa.s, liquid mixture */
    double SIGMA;  /* N/m, gas-liquid tension of the mixture */
    double RS;     /* m3/m3, solution gas-oil ratio */
    double Z;      /* -, gas deviation factor */
    double BO;     /* m3/m3, oil formation volume factor */
    double D;      /* m, inside diameter at the point */
    double ANGLE;  /* degrees above horizontal along the flow */
    int32_t REG;   /* regime or gas-liquid pattern of the correlation; PIPECORR_REG_LIQUID */
    int32_t REG2;  /* three-phase: oil-water pattern (GOW_IPATOW_*); else 0 */
    int32_t FLAGS; /* PIPECORR_BO_FLAG_* of the point's properties */
    int32_t SURVEY; /* index of the survey point, -1 for a sub-division point */
} PIPECORR_TRAVERSE_POINT;

/* Summary of a traverse. 48 bytes. */
typedef struct PIPECORR_TRAVERSE_RESULT {
    int32_t STATUS;   /* PIPECORR_TRAV_* */
    int32_t NPOINTS;  /* rows written (CAPACITY: rows needed) */
    int32_t CODE;     /* correlation's code at a failure, else 0 */
    int32_t FLAGS;    /* OR of the property flags of every evaluation */
    double MD_FAIL;   /* m, depth of a failure; NaN without one */
    double P_END;     /* Pa, pressure at the far end (NaN on failure) */
    double T_END;     /* K, temperature at the far end */
    int32_t NEVAL;    /* correlation evaluations */
    int32_t NSPLIT;   /* interval halvings */
} PIPECORR_TRAVERSE_RESULT;

/* Black-oil properties at one pressure and temperature. 160 bytes. */
typedef struct PIPECORR_BLACKOIL_PROPS {
    double PB;     /* Pa, bubble-point pressure */
    double RS;     /* m3/m3 */
    double BO;     /* m3/m3 */
    double RHOO;   /* kg/m3 */
    double VISO;   /* Pa.s, live oil */
    double VISOD;  /* Pa.s, dead oil */
    double Z;      /* - */
    double BG;     /* m3/sm3 */
    double RHOG;   /* kg/m3 */
    double VISG;   /* Pa.s */
    double BW;     /* m3/m3 */
    double RHOW;   /* kg/m3 */
    double VISW;   /* Pa.s */
    double SIGGO;  /* N/m, gas-oil */
    double SIGGW;  /* N/m, gas-water */
    double TPC;    /* K, pseudo-critical temperature (sour-corrected) */
    double PPC;    /* Pa, pseudo-critical pressure (sour-corrected) */
    double PPR;    /* - */
    double TPR;    /* - */
    int32_t FLAGS; /* PIPECORR_BO_FLAG_* */
    int32_t RESERVED0;
} PIPECORR_BLACKOIL_PROPS;

/* Inflow relation. 32 bytes. */
typedef struct PIPECORR_IPR {
    int32_t KIND;    /* PIPECORR_IPR_* */
    int32_t RESERVED0;
    double PRES;     /* Pa, > 0: average reservoir pressure */
    double PI;       /* m3/(s.Pa), > 0: liquid productivity index (KIND PI) */
    double QMAX;     /* m3/s, > 0: absolute open flow of liquid (KIND VOGEL) */
} PIPECORR_IPR;

#if defined(__cplusplus)
static_assert(sizeof(PIPECORR_FLUID) == 64 && offsetof(PIPECORR_FLUID, ZMETHOD) == 56, "PIPECORR_FLUID layout");
static_assert(sizeof(PIPECORR_RATES) == 32 && offsetof(PIPECORR_RATES, GAS_KIND) == 24, "PIPECORR_RATES layout");
static_assert(sizeof(PIPECORR_WELL) == 120 && offsetof(PIPECORR_WELL, ID0) == 48 &&
                  offsetof(PIPECORR_WELL, TKIND) == 64 && offsetof(PIPECORR_WELL, T) == 72 &&
                  offsetof(PIPECORR_WELL, RELAX) == 112,
              "PIPECORR_WELL layout");
static_assert(sizeof(PIPECORR_TRAVERSE_OPTIONS) == 112 && offsetof(PIPECORR_TRAVERSE_OPTIONS, PKNOWN) == 16 &&
                  offsetof(PIPECORR_TRAVERSE_OPTIONS, MAXDEPTH) == 56 &&
                  offsetof(PIPECORR_TRAVERSE_OPTIONS, SETTINGS) == 72,
              "PIPECORR_TRAVERSE_OPTIONS layout");
static_assert(sizeof(PIPECORR_TRAVERSE_POINT) == 232 && offsetof(PIPECORR_TRAVERSE_POINT, REG) == 216,
              "PIPECORR_TRAVERSE_POINT layout");
static_assert(sizeof(PIPECORR_TRAVERSE_RESULT) == 48 && offsetof(PIPECORR_TRAVERSE_RESULT, MD_FAIL) == 16 &&
                  offsetof(PIPECORR_TRAVERSE_RESULT, NEVAL) == 40,
              "PIPECORR_TRAVERSE_RESULT layout");
static_assert(sizeof(PIPECORR_BLACKOIL_PROPS) == 160 && offsetof(PIPECORR_BLACKOIL_PROPS, FLAGS) == 152,
              "PIPECORR_BLACKOIL_PROPS layout");
static_assert(sizeof(PIPECORR_IPR) == 32 && offsetof(PIPECORR_IPR, PRES) == 8, "PIPECORR_IPR layout");
#else
typedef char pipecorr_traverse_size_check[sizeof(PIPECORR_FLUID) == 64 && sizeof(PIPECORR_RATES) == 32 &&
                                                  sizeof(PIPECORR_WELL) == 120 &&
                                                  sizeof(PIPECORR_TRAVERSE_OPTIONS) == 112 &&
                                                  sizeof(PIPECORR_TRAVERSE_POINT) == 232 &&
                                                  sizeof(PIPECORR_TRAVERSE_RESULT) == 48 &&
                                                  sizeof(PIPECORR_BLACKOIL_PROPS) == 160 &&
                                                  sizeof(PIPECORR_IPR) == 32
                                              ? 1
                                              : -1];
#endif

/*
 * pipecorr_traverse_defaults - fills OPT with the default options (top-down
 * producing well, correlation pipes7, 1 Pa tolerance, ...; PKNOWN is NaN and
 * must be set).
 *  1 OPT  PIPECORR_TRAVERSE_OPTIONS*  ref  out
 */
PIPECORR_API void pipecorr_traverse_defaults(PIPECORR_TRAVERSE_OPTIONS *OPT);

/*
 * pipecorr_blackoil - black-oil properties at one point.
 *  1 FLUID  const PIPECORR_FLUID*   ref    the fluid (RSB must be finite here)
 *  2 P      double                  value  Pa, > 0
 *  3 T      double                  value  K, > 0
 *  4 OUT    PIPECORR_BLACKOIL_PROPS* ref   out: written when the status is 0
 * Returns PIPECORR_TRAV_OK, BAD_FLUID (a non-physical fluid, RSB missing),
 * BAD_OPTIONS (p or T not positive) or PROPERTY.
 */
PIPECORR_API int32_t pipecorr_blackoil(const PIPECORR_FLUID *FLUID, double P, double T,
                                       PIPECORR_BLACKOIL_PROPS *OUT);

/*
 * pipecorr_traverse_capacity - the most rows a traverse of this well may
 * write with these options (N with SUBPOINTS = 0; with SUBPOINTS = 1 every
 * piece divided MAXDEPTH times). Returns the count, -1 for an invalid survey
 * or options, or -2 when the count exceeds the int32 range.
 *  1 WELL  const PIPECORR_WELL*              ref
 *  2 OPT   const PIPECORR_TRAVERSE_OPTIONS*  ref
 */
PIPECORR_API int32_t pipecorr_traverse_capacity(const PIPECORR_WELL *WELL,
                                                const PIPECORR_TRAVERSE_OPTIONS *OPT);

/*
 * pipecorr_traverse - the pressure along the well from the known pressure to
 * the other end.
 *  1 WELL     const PIPECORR_WELL*              ref  survey, pipe, temperature
 *  2 FLUID    const PIPECORR_FLUID*             ref
 *  3 RATES    const PIPECORR_RATES*             ref
 *  4 OPT      const PIPECORR_TRAVERSE_OPTIONS*  ref
 *  5 OUT      PIPECORR_TRAVERSE_POINT*          ref  out: rows ordered by MD
 *                                                    (NULL: no rows, not an error)
 *  6 CAPACITY int32                             value rows OUT can hold
 *  7 RES      PIPECORR_TRAVERSE_RESULT*         ref  out: always written
 * Returns RES->STATUS. With too small a CAPACITY the traverse still runs to
 * the end: the first CAPACITY rows of the march are written (from the known
 * end; in MD order), P_END is valid, NPOINTS holds the rows needed and the
 * status is CAPACITY.
 *
 * Method: the survey is marched interval by interval from the known end. On
 * each interval (or sub-interval) the pressure change is the gradient at the
 * interval's mean pressure and mean temperature times its length, found by
 * fixed-point iteration to TOL; the inclination is the mean of the
 * inclinations at its ends. An interval is halved while the gradients at its
 * ends differ by more than SPLIT_REL of the larger, or while its iteration does
 * not converge, MAXDEPTH times at most, or while an iterate's mean pressure
 * leaves the physical range (p <= 0, a property or the correlation failing
 * there: the failure is reported only where the finest piece still meets it).
 * Black-oil properties as in
 * pipecorr_blackoil; the liquid the two-phase correlations see is the oil and
 * water averaged with the stock-tank rates as weights; the three-phase model
 * gets oil and water apart. Where no free gas is present, a two-phase
 * correlation is replaced by the single-phase liquid gradient (Fanning factor
 * of the library, REG = PIPECORR_REG_LIQUID); the three-phase model handles
 * it itself. Rows are written for the survey points (and the sub-division
 * points with SUBPOINTS = 1) in increasing MD; each row holds the gradient
 * evaluated at the row's pressure and temperature with the inclination there
 * and the diameter of the interval the march arrived through (the first
 * interval's at the start). Sub-division points take MD-linear inclination,
 * TVD and temperature within their survey interval.
 */
PIPECORR_API int32_t pipecorr_traverse(const PIPECORR_WELL *WELL, const PIPECORR_FLUID *FLUID,
                                       const PIPECORR_RATES *RATES,
                                       const PIPECORR_TRAVERSE_OPTIONS *OPT,
                                       PIPECORR_TRAVERSE_POINT *OUT, int32_t CAPACITY,
                                       PIPECORR_TRAVERSE_RESULT *RES);

/*
 * pipecorr_vlp - tubing-performance curve: the pressure at the far end of the
 * well for each liquid rate, with the water cut (QW/(QO + QW)) and the gas
 * ratio of RATES. For a producing well with the wellhead pressure known this
 * is the flowing bottom-hole pressure.
 *  1 WELL, 2 FLUID, 3 RATES, 4 OPT  as pipecorr_traverse
 *  5 QL      const double*  ref    m3/s, NQ liquid rates (> 0)
 *  6 NQ      int32          value  >= 1
 *  7 PEND    double*        ref    out: Pa, NQ far-end pressures (NaN where failed)
 *  8 STATUS  int32*         ref    out: NQ traverse statuses
 * Returns PIPECORR_TRAV_OK when the inputs are valid (each rate's own
 * outcome is in STATUS), else the input error.
 */
PIPECORR_API int32_t pipecorr_vlp(const PIPECORR_WELL *WELL, const PIPECORR_FLUID *FLUID,
                                  const PIPECORR_RATES *RATES, const PIPECORR_TRAVERSE_OPTIONS *OPT,
                                  const double *QL, int32_t NQ, double *PEND, int32_t *STATUS);

/*
 * pipecorr_ipr_pwf - flowing bottom-hole pressure of the inflow relation at a
 * liquid rate: PIPECORR_IPR_PI pwf = PRES - q/PI; PIPECORR_IPR_VOGEL the root
 * of Vogel (1968) q/QMAX = 1 - 0.2 x - 0.8 x^2, x = pwf/PRES. Returns NaN for
 * an invalid relation, q < 0, or q beyond the open-flow rate (pwf < 0).
 */
PIPECORR_API double pipecorr_ipr_pwf(const PIPECORR_IPR *IPR, double Q);

/*
 * pipecorr_operating_point - where the VLP curve (linear between its points,
 * failed points skipped) meets the inflow relation.
 *  1 QL     const double*  ref  m3/s, NQ rates, increasing
 *  2 PEND   const double*  ref  Pa, NQ VLP pressures
 *  3 STATUS const int32*   ref  NQ statuses (0 = valid point); NULL: all valid
 *  4 NQ     int32          value
 *  5 IPR    const PIPECORR_IPR* ref
 *  6 QOP    double*        ref  out: m3/s, operating rate (NaN when not found)
 *  7 POP    double*        ref  out: Pa, operating bottom-hole pressure
 *  8 NCROSS int32*         ref  out: number of crossings found (two where the
 *                               curve's falling branch meets the inflow too;
 *                               the highest-rate one, the stable one, is returned)
 * Returns PIPECORR_OP_*.
 */
PIPECORR_API int32_t pipecorr_operating_point(const double *QL, const double *PEND,
                                              const int32_t *STATUS, int32_t NQ,
                                              const PIPECORR_IPR *IPR, double *QOP, double *POP,
                                              int32_t *NCROSS);

PIPECORR_EXTERN_C_END

#endif
