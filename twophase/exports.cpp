// Export shims of the two-phase correlations: each passes its by-value inputs
// and the caller's outputs on to the internal routine of the same name.
#include "frame/frame.h"
#include "pipecorr.h"
#include "twophase/beggs_brill.h"
#include "twophase/pipes1.h"
#include "twophase/pipes10.h"
#include "twophase/pipes2.h"
#include "twophase/pipes4.h"
#include "twophase/pipes6.h"
#include "twophase/pipes7.h"
#include "twophase/pipes8.h"
#include "twophase/pipes9.h"

extern "C" PIPECORR_API void pipes1(int32_t IPRINT, int32_t* IERR, double D, double GM, double XG,
                                    double XL, double GL, double GG, double RHOG, double RHOL,
                                    double RHOREF, double VISL, double VISG, double EPS,
                                    double EPSMIN, double VSL, double VSG, double SINT, double GRAV,
                                    int32_t* REG, double* VFRAC, double* PGF, double* PGH) {
    pipecorr::pipes1(IPRINT, *IERR, D, GM, XG, XL, GL, GG, RHOG, RHOL, RHOREF, VISL, VISG, EPS,
                     EPSMIN, VSL, VSG, SINT, GRAV, *REG, *VFRAC, *PGF, *PGH);
}

extern "C" PIPECORR_API void pipes2(int32_t IPRINT, int32_t* IERR, double D, double GM, double XG,
                                    double XL, double GL, double GG, double RHOG, double RHOL,
                                    double RHOREF, double VISL, double VISG, double EPS,
                                    double EPSMIN, double VSL, double VSG, double SINT, double GRAV,
                                    int32_t* REG, double* VFRAC, double* PGF, double* PGH) {
    pipecorr::pipes2(IPRINT, *IERR, D, GM, XG, XL, GL, GG, RHOG, RHOL, RHOREF, VISL, VISG, EPS,
                     EPSMIN, VSL, VSG, SINT, GRAV, *REG, *VFRAC, *PGF, *PGH);
}

extern "C" PIPECORR_API void pipes4(int32_t IPRINT, int32_t* IERR, int32_t METHOD, double GM,
                                    double XG, double XL, double D, double RHOG, double RHOL,
                                    double EPS, double EPSMIN, double VISG, double VISL,
                                    double SINT, double GRAV, int32_t* REG, double* RHOM,
                                    double* VFRAC, double* PGF, double* PGH) {
    pipecorr::pipes4(IPRINT, *IERR, METHOD, GM, XG, XL, D, RHOG, RHOL, EPS, EPSMIN, VISG, VISL,
                     SINT, GRAV, *REG, *RHOM, *VFRAC, *PGF, *PGH);
}

extern "C" PIPECORR_API void pipes6(int32_t IPRINT, int32_t* IERR, double D, double* GM, double XG,
                                    double XL, double RHOG, double RHOL, double RHONS, double GG,
                                    double GL, double VISG, double VISL, double VM, double VSG,
                                    double VSL, double SINT, double GRAV, double P, double SIGMA,
                                    double EPS, double EPSMIN, int32_t* REG, double* VFRAC,
                                    int32_t ICHOKE, double* ACCF, double* PGF, double* PGH) {
    pipecorr::pipes6(IPRINT, *IERR, D, *GM, XG, XL, RHOG, RHOL, RHONS, GG, GL, VISG, VISL, VM, VSG,
                     VSL, SINT, GRAV, P, SIGMA, EPS, EPSMIN, *REG, *VFRAC, ICHOKE, *ACCF, *PGF,
                     *PGH);
}

extern "C" PIPECORR_API void pipes7(int32_t IPRINT, int32_t* IERR, double D, double GM, double XG,
                                    double XL, double /*UNUSED7*/, double RHOG, double RHOL,
                                    double RHONS, double VISG, double VISL, double VM, double SINT,
                                    double GRAV, double P, double SIGMA, double EPS, double EPSMIN,
                                    int32_t* REG, double* VFRAC, double* PGF, double* PGH) {
    pipecorr::pipes7(IPRINT, *IERR, D, GM, XG, XL, RHOG, RHOL, RHONS, VISG, VISL, VM, SINT, GRAV, P,
                     SIGMA, EPS, EPSMIN, *REG, *VFRAC, *PGF, *PGH);
}

extern "C" PIPECORR_API void pipes8(int32_t IPRINT, int32_t* IERR, double D, double* GM, double XG,
                                    double XL, double RHOG, double RHOL, double RHONS, double GG,
                                    double GL, double VISG, double VISL, double VM, double VSG,
                                    double VSL, double SINT, double GRAV, double P, double SIGMA,
                                    double EPS, double EPSMIN, int32_t* REG, double* VFRAC,
                                    int32_t ICHOKE, double* ACCF, double* PGF, double* PGH) {
    pipecorr::pipes8(IPRINT, *IERR, D, *GM, XG, XL, RHOG, RHOL, RHONS, GG, GL, VISG, VISL, VM, VSG,
                     VSL, SINT, GRAV, P, SIGMA, EPS, EPSMIN, *REG, *VFRAC, ICHOKE, *ACCF, *PGF,
                     *PGH);
}

extern "C" PIPECORR_API void pipes9(int32_t IPRINT, int32_t* IERR, double D, double* GM, double XG,
                                    double XL, double RHOG, double RHOL, double RHONS, double GG,
                                    double GL, double VISG, double VISL, double VM, double VSG,
                                    double VSL, double SINT, double GRAV, double P, double SIGMA,
                                    double EPS, double EPSMIN, int32_t* REG, double* VFRAC,
                                    int32_t ICHOKE, double* ACCF, double* PGF, double* PGH) {
    pipecorr::pipes9(IPRINT, *IERR, D, *GM, XG, XL, RHOG, RHOL, RHONS, GG, GL, VISG, VISL, VM, VSG,
                     VSL, SINT, GRAV, P, SIGMA, EPS, EPSMIN, *REG, *VFRAC, ICHOKE, *ACCF, *PGF,
                     *PGH);
}

extern "C" PIPECORR_API void pipes10(int32_t IPRINT, int32_t* IERR, double D, double GM,
                                     double RHOG, double RHOL, double VISG, double VISL, double VM,
                                     double VSG, double VSL, double SINT, double GRAV,
                                     double SIGMA, double EPS, double EPSMIN, int32_t* REG,
                                     double* VFRAC, double* PGF, double* PGH) {
    (void)GM;  // mass-flux position of the sibling exports; not read here
    pipecorr::pipes10(IPRINT, *IERR, D, RHOG, RHOL, VISG, VISL, VM, VSG, VSL, SINT, GRAV, SIGMA,
                      EPS, EPSMIN, *REG, *VFRAC, *PGF, *PGH);
}

extern "C" PIPECORR_API void pipecorr_beggs_brill(int32_t IPRINT, int32_t* IERR, int32_t IHCORR,
                                                  double D, double EPS, double EPSMIN, double RHOG,
                                                  double RHOL, double VISG, double VISL,
                                                  double SIGMA, double VSG, double VSL, double SINT,
                                                  double GRAV, double P, int32_t* REG,
                                                  double* VFRAC, double* ACCF, double* PGF,
                                                  double* PGH) {
    pipecorr::beggs_brill(IPRINT, *IERR, IHCORR, D, EPS, EPSMIN, RHOG, RHOL, VISG, VISL, SIGMA, VSG,
                          VSL, SINT, GRAV, P, *REG, *VFRAC, *ACCF, *PGF, *PGH);
}
