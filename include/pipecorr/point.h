/*
 * pipecorr: an operating point in engineering terms and the inputs of the
 * two-phase correlations derived from it.
 *
 * The correlations take mass fluxes, mass fractions, superficial velocities,
 * a no-slip density, the sine of the inclination and a relative roughness.
 * pipecorr_derive_point forms all of them, consistently, from a pipe, two
 * fluids and their flows; the command-line tool, the traverse and the Python
 * package use it, so every caller evaluates the correlations at the same
 * inputs.
 */
#ifndef PIPECORR_POINT_H
#define PIPECORR_POINT_H

#include <stddef.h>
#include <stdint.h>

#include "pipecorr/api.h"

PIPECORR_EXTERN_C_BEGIN

/* How a flow of PIPECORR_POINT is given. */
#define PIPECORR_FLOW_MASS 0     /* mass flow, kg/s */
#define PIPECORR_FLOW_VELOCITY 1 /* superficial velocity, m/s */

/* An operating point (104 bytes, no padding). */
typedef struct PIPECORR_POINT {
    double D;      /* m       inside diameter, > 0 */
    double ROUGH;  /* m       absolute wall roughness, >= 0 */
    double ANGLE;  /* degree  inclination above horizontal in [-90, 90]; upward flow positive */
    double P;      /* Pa      pressure, > 0 */
    double RHOG;   /* kg/m3   gas density, > 0 */
    double RHOL;   /* kg/m3   liquid density, > RHOG */
    double VISG;   /* Pa.s    gas viscosity, > 0 */
    double VISL;   /* Pa.s    liquid viscosity, > 0 */
    double SIGMA;  /* N/m     gas-liquid surface tension, > 0 */
    double GRAV;   /* m/s2    gravitational acceleration, > 0 */
    double GFLOW;  /* gas flow, >= 0: kg/s or m/s as GKIND says */
    double LFLOW;  /* liquid flow, >= 0: kg/s or m/s as LKIND says */
    int32_t GKIND; /* PIPECORR_FLOW_MASS or PIPECORR_FLOW_VELOCITY */
    int32_t LKIND; /* PIPECORR_FLOW_MASS or PIPECORR_FLOW_VELOCITY */
} PIPECORR_POINT;

/* The inputs of the correlations at a point (112 bytes). */
typedef struct PIPECORR_DERIVED {
    double A;     /* m2         pipe cross-section, pi D^2 / 4 */
    double GG;    /* kg/(m2.s)  gas mass flux */
    double GL;    /* kg/(m2.s)  liquid mass flux */
    double GM;    /* kg/(m2.s)  total mass flux GG + GL */
    double XG;    /* -          gas mass fraction GG / GM */
    double XL;    /* -          liquid mass fraction GL / GM */
    double VSG;   /* m/s        gas superficial velocity GG / RHOG */
    double VSL;   /* m/s        liquid superficial velocity GL / RHOL */
    double VM;    /* m/s        mixture velocity VSG + VSL */
    double RHONS; /* kg/m3      no-slip density, RHOL VSL/VM + RHOG VSG/VM */
    double SINT;  /* -          sine of the inclination */
    double EPS;   /* -          relative roughness ROUGH / D */
    double WG;    /* kg/s       gas mass flow GG A */
    double WL;    /* kg/s       liquid mass flow GL A */
} PIPECORR_DERIVED;

#if defined(__cplusplus)
static_assert(sizeof(PIPECORR_POINT) == 104 && offsetof(PIPECORR_POINT, GFLOW) == 80 &&
                  offsetof(PIPECORR_POINT, GKIND) == 96 && offsetof(PIPECORR_POINT, LKIND) == 100,
              "PIPECORR_POINT layout");
static_assert(sizeof(PIPECORR_DERIVED) == 112 && offsetof(PIPECORR_DERIVED, WL) == 104,
              "PIPECORR_DERIVED layout");
#else
typedef char pipecorr_point_size_check[sizeof(PIPECORR_POINT) == 104 &&
                                               offsetof(PIPECORR_POINT, GKIND) == 96
                                           ? 1
                                           : -1];
typedef char pipecorr_derived_size_check[sizeof(PIPECORR_DERIVED) == 112 ? 1 : -1];
#endif

/* Results of pipecorr_derive_point: 0, or the first field found unusable
 * (fields are checked in the order below). */
#define PIPECORR_POINT_OK 0
#define PIPECORR_POINT_BAD_D 1          /* D not positive and finite */
#define PIPECORR_POINT_BAD_ROUGH 2      /* ROUGH negative or not finite */
#define PIPECORR_POINT_BAD_ANGLE 3      /* ANGLE outside [-90, 90] or not finite */
#define PIPECORR_POINT_BAD_P 4          /* P not positive and finite */
#define PIPECORR_POINT_BAD_RHOG 5       /* RHOG not positive and finite */
#define PIPECORR_POINT_BAD_RHOL 6       /* RHOL not positive and finite */
#define PIPECORR_POINT_RHOL_NOT_ABOVE 7 /* RHOL does not exceed RHOG */
#define PIPECORR_POINT_BAD_VISG 8       /* VISG not positive and finite */
#define PIPECORR_POINT_BAD_VISL 9       /* VISL not positive and finite */
#define PIPECORR_POINT_BAD_SIGMA 10     /* SIGMA not positive and finite */
#define PIPECORR_POINT_BAD_GRAV 11      /* GRAV not positive and finite */
#define PIPECORR_POINT_BAD_AREA 12      /* pi D^2 / 4 underflows or overflows */
#define PIPECORR_POINT_BAD_GKIND 13     /* GKIND neither 0 nor 1 */
#define PIPECORR_POINT_BAD_LKIND 14     /* LKIND neither 0 nor 1 */
#define PIPECORR_POINT_BAD_GFLOW 15     /* GFLOW negative or not finite */
#define PIPECORR_POINT_BAD_LFLOW 16     /* LFLOW negative or not finite */
#define PIPECORR_POINT_GAS_OVERFLOW 17  /* the gas mass flux or velocity overflows */
#define PIPECORR_POINT_LIQ_OVERFLOW 18  /* the liquid mass flux or velocity overflows */
#define PIPECORR_POINT_NO_FLOW 19       /* gas and liquid flow both zero */
#define PIPECORR_POINT_SUM_OVERFLOW 20  /* the total mass flux or mixture velocity overflows */

/*
 * pipecorr_derive_point - the correlation inputs at an operating point.
 *
 *  1 PT   const PIPECORR_POINT*  ref  the point
 *  2 OUT  PIPECORR_DERIVED*      ref  the derived inputs, written only on success
 *
 * Returns PIPECORR_POINT_OK or one of the PIPECORR_POINT_* codes above (-1
 * for a null pointer); on a non-zero result OUT is left as the caller had it.
 */
PIPECORR_API int32_t pipecorr_derive_point(const PIPECORR_POINT *PT, PIPECORR_DERIVED *OUT);

/* The correlations pipecorr_point_gradient evaluates (the export's number). */
#define PIPECORR_CORR_PIPES1 1
#define PIPECORR_CORR_PIPES2 2
#define PIPECORR_CORR_PIPES4 4
#define PIPECORR_CORR_PIPES6 6
#define PIPECORR_CORR_PIPES7 7
#define PIPECORR_CORR_PIPES8 8
#define PIPECORR_CORR_PIPES9 9
#define PIPECORR_CORR_PIPES10 10
#define PIPECORR_CORR_BEGGS_BRILL 11 /* pipecorr_beggs_brill (IHCORR from the settings) */

/* Settings of the correlations that the point does not fix (40 bytes). */
typedef struct PIPECORR_SETTINGS {
    double RHOREF;  /* kg/m3  reference density of pipes1 and pipes2; NaN: the gas density */
    double EPSMIN;  /* -      lower bound of the relative roughness (default
                               PIPECORR_DEFAULT_EPSMIN); pipes10 also gets EPS =
                               max(EPS, EPSMIN), which changes nothing because it
                               reads EPS only through the single-phase friction
                               factor, itself taking the larger of the two */
    int32_t ICHOKE; /* choke mode of pipes6, pipes8, pipes9 (1: choking is an error) */
    int32_t METHOD; /* METHOD of pipes4 */
    int32_t IHCORR; /* holdup correction of the Beggs and Brill correlation */
    int32_t IPRINT; /* print flag passed to the correlation */
    int32_t RESERVED[2]; /* set to 0 */
} PIPECORR_SETTINGS;

/* A small relative-roughness floor that never binds in practice (the
 * turbulent friction factor of a relative roughness of 1e-8 equals the smooth
 * pipe's to far below any correlation's accuracy), so that the annular model of
 * pipes10, which needs both roughnesses positive, runs for a smooth pipe. */
#define PIPECORR_DEFAULT_EPSMIN 1e-8

/* The result of one correlation at a point (72 bytes). Outputs the
 * correlation did not store are NaN (HASREG 0 for the regime). */
typedef struct PIPECORR_GRADIENT {
    double VFRAC; /* -          gas void fraction */
    double PGF;   /* Pa/m       frictional gradient */
    double PGH;   /* Pa/m       hydrostatic gradient */
    double ACCF;  /* -          acceleration factor: 1 where the correlation has
                                no acceleration term and succeeded */
    double RHOM;  /* kg/m3      mixture density (pipes4) */
    double GM;    /* kg/(m2.s)  mass flux after the call (reduced in choked mist
                                flow when ICHOKE != 1) */
    double TOTAL; /* Pa/m       (PGF + PGH) / ACCF, NaN unless all three are known
                                and ACCF is positive (choked flow has none) */
    int32_t IERR; /* the correlation's status, 0 or a negative code */
    int32_t REG;  /* flow-regime number when HASREG is 1 */
    int32_t HASREG;
    int32_t RESERVED;
} PIPECORR_GRADIENT;

#if defined(__cplusplus)
static_assert(sizeof(PIPECORR_SETTINGS) == 40 && offsetof(PIPECORR_SETTINGS, ICHOKE) == 16,
              "PIPECORR_SETTINGS layout");
static_assert(sizeof(PIPECORR_GRADIENT) == 72 && offsetof(PIPECORR_GRADIENT, IERR) == 56,
              "PIPECORR_GRADIENT layout");
#else
typedef char pipecorr_settings_size_check[sizeof(PIPECORR_SETTINGS) == 40 ? 1 : -1];
typedef char pipecorr_gradient_size_check[sizeof(PIPECORR_GRADIENT) == 72 ? 1 : -1];
#endif

/* Sets S to the defaults: RHOREF NaN (the gas density), EPSMIN
 * PIPECORR_DEFAULT_EPSMIN, ICHOKE 1, METHOD 0, IHCORR 0, IPRINT 0. */
PIPECORR_API void pipecorr_default_settings(PIPECORR_SETTINGS *S);

/*
 * pipecorr_point_gradient - one two-phase correlation at an operating point:
 * the inputs derived by pipecorr_derive_point, passed to the export exactly as
 * a host would pass them (the same inputs for every correlation).
 *
 *  1 CORR  int32                     value  PIPECORR_CORR_* number
 *  2 PT    const PIPECORR_POINT*     ref    the point
 *  3 S     const PIPECORR_SETTINGS*  ref    settings; null: the defaults
 *  4 OUT   PIPECORR_GRADIENT*        ref    the correlation's outputs
 *
 * Returns the result of pipecorr_derive_point (OUT untouched when it is not
 * 0), or -1 for an unknown CORR or a null PT or OUT (OUT untouched). A failing
 * correlation is not a failing call: its code is in OUT->IERR.
 */
PIPECORR_API int32_t pipecorr_point_gradient(int32_t CORR, const PIPECORR_POINT *PT,
                                             const PIPECORR_SETTINGS *S, PIPECORR_GRADIENT *OUT);

PIPECORR_EXTERN_C_END

#endif /* PIPECORR_POINT_H */
