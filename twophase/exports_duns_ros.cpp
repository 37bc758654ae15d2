// Export shims of the Duns and Ros, Hagedorn and Brown and Orkiszewski
// correlations.
#include "frame/frame.h"
#include "pipecorr.h"
#include "twophase/pipes6.h"
#include "twophase/pipes7.h"
#include "twophase/pipes8.h"

// Gives three pressure-gradient correlations C linkage and forwards each call once, with no
// computation of its own. Pointer arguments are dereferenced unconditionally and bound to
// references, so each must point to valid storage, and results land directly in the caller's
// variables. IERR is passed on without being reset here.
extern "C" PIPECORR_API void pipes6(int32_t IPRINT, int32_t* IERR, double D, double* GM, double XG,
                                    double XL, double RHOG, double RHOL, double RHONS, double GG,
                                    double GL, double VISG, double VISL, double VM, double VSG,
                                    double VSL, double SINT, double GRAV, double P, double SIGMA,
                                    double EPS, double EPSMIN, int32_t* REG, double* VFRAC,
                                    int32_t ICHOKE, double* ACCF, double* PGF, double* PGH) {
    // If no regime matches, REG becomes 0, code -19 is reported, and VFRAC, ACCF, PGF and PGH keep
    // the caller's values.
    pipecorr::pipes6(IPRINT, *IERR, D, *GM, XG, XL, RHOG, RHOL, RHONS, GG, GL, VISG, VISL, VM, VSG,
                     VSL, SINT, GRAV, P, SIGMA, EPS, EPSMIN, *REG, *VFRAC, ICHOKE, *ACCF, *PGF,
                     *PGH);
}

extern "C" PIPECORR_API void pipes7(int32_t IPRINT, int32_t* IERR, double D, double GM, double XG,
                                    double XL, double /*UNUSED7*/, double RHOG, double RHOL,
                                    double RHONS, double VISG, double VISL, double VM, double SINT,
                                    double GRAV, double P, double SIGMA, double EPS, double EPSMIN,
                                    int32_t* REG, double* VFRAC, double* PGF, double* PGH) {
    // The seventh argument stops here, so positions shift by one from RHOG onwards. A negative
    // IERR on entry makes the callee return after the void fraction, leaving PGF and PGH
    // unwritten.
    pipecorr::pipes7(IPRINT, *IERR, D, GM, XG, XL, RHOG, RHOL, RHONS, VISG, VISL, VM, SINT, GRAV, P,
                     SIGMA, EPS, EPSMIN, *REG, *VFRAC, *PGF, *PGH);
}

extern "C" PIPECORR_API void pipes8(int32_t IPRINT, int32_t* IERR, double D, double* GM, double XG,
                                    double XL, double RHOG, double RHOL, double RHONS, double GG,
                                    double GL, double VISG, double VISL, double VM, double VSG,
                                    double VSL, double SINT, double GRAV, double P, double SIGMA,
                                    double EPS, double EPSMIN, int32_t* REG, double* VFRAC,
                                    int32_t ICHOKE, double* ACCF, double* PGF, double* PGH) {
    // GM goes by reference, as in pipes6 but unlike pipes7, so callers must supply a variable for
    // it.
    pipecorr::pipes8(IPRINT, *IERR, D, *GM, XG, XL, RHOG, RHOL, RHONS, GG, GL, VISG, VISL, VM, VSG,
                     VSL, SINT, GRAV, P, SIGMA, EPS, EPSMIN, *REG, *VFRAC, ICHOKE, *ACCF, *PGF,
                     *PGH);
}
