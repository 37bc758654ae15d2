// Export shim of the separated-flow correlation.
#include "frame/frame.h"
#include "pipecorr.h"
#include "twophase/pipes2.h"

// Forwards a C-linkage call to the separated-flow model, which writes through the caller's
// pointers. Liquid precedes gas in GL, GG and VISL, VISG, the reverse of pipes6; all are doubles,
// so the compiler accepts a swapped pair silently.
extern "C" PIPECORR_API void pipes2(int32_t IPRINT, int32_t* IERR, double D, double GM, double XG,
                                    double XL, double GL, double GG, double RHOG, double RHOL,
                                    double RHOREF, double VISL, double VISG, double EPS,
                                    double EPSMIN, double VSL, double VSG, double SINT, double GRAV,
                                    int32_t* REG, double* VFRAC, double* PGF, double* PGH) {
    pipecorr::pipes2(IPRINT, *IERR, D, GM, XG, XL, GL, GG, RHOG, RHOL, RHOREF, VISL, VISG, EPS,
                     EPSMIN, VSL, VSG, SINT, GRAV, *REG, *VFRAC, *PGF, *PGH);
}
