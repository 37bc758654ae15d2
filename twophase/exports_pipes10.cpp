// Export shim of the mechanistic correlation.
#include "frame/frame.h"
#include "pipecorr.h"
#include "twophase/pipes10.h"

extern "C" PIPECORR_API void pipes10(int32_t IPRINT, int32_t* IERR, double D, double GM,
                                     double RHOG, double RHOL, double VISG, double VISL, double VM,
                                     double VSG, double VSL, double SINT, double GRAV,
                                     double SIGMA, double EPS, double EPSMIN, int32_t* REG,
                                     double* VFRAC, double* PGF, double* PGH) {
    (void)GM;  // mass-flux position of the sibling exports; not read here
    pipecorr::pipes10(IPRINT, *IERR, D, RHOG, RHOL, VISG, VISL, VM, VSG, VSL, SINT, GRAV, SIGMA,
                      EPS, EPSMIN, *REG, *VFRAC, *PGF, *PGH);
}
