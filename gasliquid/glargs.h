// Gas-liquid models of the three-phase model: the argument set of the
// gas-liquid pattern model and the declarations of its models.
//
// GLArgs carries the inputs by value and binds every result to caller-owned
// storage, so a branch that does not mention an output leaves the caller's
// value there. Build it in the order of its members, e.g.
//   GLArgs a{D, EPS, ANG, VSL, VSG, RHOL, RHOG, VISL, VISG, SIGMA, P,
//            HL, DPDX, DPF, DPG, DPA, PAT, IPAT, VF, VC, VT, HLF, SF, SI, DELTA,
//            WWF, WWF0, FE, FF, FI, HLS, LU, LS, LF, FSLUG, RLS, ITNO, OPT};
//   GLMOD(state, a);
// SLUG3, FILMM, TRSTR and TRANN read the pipe area from the state, which must
// hold the area of this D (the entry sets it; GLMOD sets it itself).
#pragma once

#include <cstdint>

#include "threephase/shared.h"

namespace pipecorr {

struct GLArgs {
    // Inputs.
    double D;      // pipe inside diameter, m
    double EPS;    // relative wall roughness
    double ANG;    // inclination, degrees, positive upward
    double VSL;    // liquid superficial velocity, m/s
    double VSG;    // gas superficial velocity, m/s
    double RHOL;   // liquid density, kg/m3
    double RHOG;   // gas density, kg/m3
    double VISL;   // liquid viscosity, Pa s
    double VISG;   // gas viscosity, Pa s
    double SIGMA;  // gas-liquid surface tension, N/m
    double P;      // pressure, Pa (acceleration terms only)
    // Results.
    double& HL;     // liquid holdup
    double& DPDX;   // total pressure gradient, Pa/m
    double& DPF;    // frictional part
    double& DPG;    // gravitational part
    double& DPA;    // accelerational part
    PatCode& PAT;   // pattern code
    int32_t& IPAT;  // pattern number
    double& VF;     // liquid (film) velocity, m/s
    double& VC;     // gas (core or pocket) velocity, m/s
    double& VT;     // slug translational velocity, m/s
    double& HLF;    // film holdup
    double& SF;     // liquid-wetted wall perimeter, m
    double& SI;     // interface perimeter, m
    double& DELTA;  // film thickness, m
    double& WWF;    // liquid-wetted wall fraction
    double& WWF0;   // flat-interface wetted fraction at HLF
    double& FE;     // entrainment fraction
    double& FF;     // liquid-wall (or mixture) Fanning friction factor
    double& FI;     // interfacial Fanning friction factor
    double& HLS;    // slug-body holdup
    double& LU;     // slug-unit length, m
    double& LS;     // slug-body length, m
    double& LF;     // film-zone length, m
    double& FSLUG;  // slug frequency, 1/s
    double& RLS;    // slug fraction LS/LU
    int32_t& ITNO;  // iteration count
    // Option holding an integer: truncated, 1 selects the first small-pipe
    // interfacial-friction form.
    double OPT;
};

// Gas-liquid pattern selection and the model of the pattern found. Sets
// S.AREA from D.
void GLMOD(GowState& S, GLArgs& A) noexcept;

// Slug-unit model with its own argument list. PAT and IPAT are written only
// when the iteration ends in dispersed bubble flow ("D-B", 2); then the
// gradients and FFS are not written.
void SLUG3(const GowState& S, double D, double EPS, double ANG, double VSL, double VSG,
           double RHOL, double RHOG, double VISL, double VISG, double SIGMA, double& HL,
           double& FF, double& FI, double& FFS, double& DPDX, double& DPF, double& DPG,
           double& DPA, PatCode& PAT, int32_t& IPAT, double& LU, double& LS, double& LF,
           double& HLF, double& VF, double& VC, double& VT, double& FSLUG, double& RLS,
           double& HLS, double& DELTA, double& WWF, double& WWF0, double& SI, int32_t& ITNO,
           int32_t IOPT) noexcept;

// Stratified / annular film model; decides "STR" or "ANN" itself.
void FILMM(const GowState& S, double D, double EPS, double ANG, double VSL, double VSG,
           double RHOL, double RHOG, double VISL, double VISG, double SIGMA, double P,
           double& HL, double& FE, double& FF, double& FI, double& DPDX, double& DPF,
           double& DPG, double& DPA, PatCode& PAT, int32_t& IPAT, double& HLF, double& VF,
           double& VC, double& SF, double& SI, double& DELTA, double& WWF, double& WWF0,
           int32_t& ITNO, int32_t IOPT) noexcept;

// Liquid superficial velocity below which level or downward flow at VSG is
// separated (stratified or annular) rather than slug; never above DBTRN.
double TRSTR(const GowState& S, double D, double EPS, double ANG, double VSG, double RHOL,
             double RHOG, double VISL, double VISG, double SIGMA, int32_t IOPT) noexcept;

// Gas superficial velocity above which upward flow at VSL is annular.
double TRANN(const GowState& S, double D, double EPS, double ANG, double VSL, double RHOL,
             double RHOG, double VISL, double VISG, double SIGMA, int32_t IOPT) noexcept;

}  // namespace pipecorr
