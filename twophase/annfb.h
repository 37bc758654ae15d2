// Annular-flow film/core model ANNFB of the mechanistic correlation and its
// film-thickness solver FILMTH.
#pragma once

#include <cstdint>

namespace pipecorr {

// Results of the annular model. Fields are written in the order the model
// reaches them; on an error the ones not yet reached keep the caller's values.
struct AnnularFlow {
    double OFE;    // one minus the entrained liquid fraction (exceeds 1 at low gas rates)
    double DELTA;  // film thickness / diameter
    double HLF;    // film holdup (area fraction of the film)
    double HLT;    // total liquid holdup: film plus drops in the core
    double XM;     // modified Lockhart-Martinelli parameter
    double YM;     // modified gravity group
    double YMLIM;  // film-stability limit of YM
    double ZA;     // interfacial friction ratio
    double RHOC;   // core density (no slip between gas and drops), kg/m3
    double FF;     // film friction factor (Fanning)
    double FSL;    // friction factor of the liquid flowing alone
    double PGSC;   // frictional gradient of the core flowing alone, Pa/m (magnitude)
    double PGSL;   // frictional gradient of the liquid flowing alone, Pa/m (magnitude)
    double RESL;   // Reynolds number of the liquid flowing alone
};

// Wallis entrainment, core properties, superficial friction gradients, XM and
// YM, then the film holdup from FILMTH. Rejects its input with -30 (nothing
// stored); after a FILMTH failure HLT and YMLIM are not stored. Dry gas
// (VSL = 0) takes XM = 0, the limit of the laminar film expression.
void ANNFB(int32_t IPRINT, int32_t& IERR, double D, double RHOG, double RHOL, double VSG,
           double VSL, double VISG, double VISL, double SIGMA, double GRAV, double SINT,
           double EPS, double EPSMIN, AnnularFlow& out) noexcept;

// Film holdup from the combined momentum balance of film and core,
// YM*H^3 + XM^2 = ZA*H^2/(1-H)^2.5 with Wallis-type ZA, by Newton that turns to
// bisection once the root is bracketed (at most 100 iterations, else -31 with
// DELTA, HLF and ZA of the last iterate and YMLIM untouched).
void FILMTH(int32_t IPRINT, int32_t& IERR, double RHOG, double RHOL, double OFE, double XM,
            double YM, double& DELTA, double& HLF, double& ZA, double& YMLIM) noexcept;

}  // namespace pipecorr
