// The three-phase models that replace a gas-liquid result when oil and water
// separate, and the three-phase entry itself. Internal routines: inputs by
// value, results by reference; every routine writes only the results named in
// its comment, so the caller's values stay wherever a path does not write.
#pragma once

#include <cstdint>

#include "threephase/shared.h"

namespace pipecorr {

// Pass limit of each of the four dispersion iterations of DISP3. They converge
// in a few to several hundred passes; the limit only keeps a stalled or
// oscillating iteration from running forever (its last value is used).
inline constexpr int kDispersionPassLimit = 20000;

// Largest gas-expansion factor Ek = rho*V*V/P kept in an acceleration term
// DPDX = (DPF + DPG)/(1 - Ek).
inline constexpr double kMaxAccelerationFactor = 0.95;

// Wall fraction wetted by a layer of holdup HLAY whose flat-interface wetted
// fraction is TH0, for an interface curved by a Froude number FR; FRMAX is
// the Froude number above which the layer wets the whole wall.
double curved_wetted_fraction(double TH0, double HLAY, double FR, double FRMAX, double D) noexcept;

// Water layer under an oil layer in a full pipe. Writes DPDX, DPA (0), DPF,
// DPG, HW (water-layer holdup), VWL (water-layer velocity), SWL (water-wetted
// perimeter), WWFW, ITNO (secant passes; 101 when 100 did not converge, 0 when
// the scan found no sign change and its best point was kept), st.AREA; sets
// OWPAT to "AOW" when the water wets more than 0.99 of the wall.
void STROW(GowState& st, double D, double EPS, double ANG, double VSO, double VSW, double RHOO,
           double RHOW, double VISO, double VISW, double& DPDX, double& DPA, double& DPF,
           double& DPG, PatCode& OWPAT, double& HW, double& VWL, double& SWL, double& WWFW,
           int32_t& ITNO);

// Dispersed-bubble or liquid-only flow with an oil-water dispersion ("O/W",
// "W/O") or separated layers ("SOW", through STROW). Writes HW, the gradients,
// OWPAT, IPATOW, st.AREA; WWFW except in a level pipe with the oil cut above
// 0.9 or below 0.1; ITNO only through STROW.
void DISP3(GowState& st, double D, double EPS, double ANG, double VSO, double VSW, double VSG,
           double RHOO, double RHOW, double RHOG, double VISO, double VISW, double SIGOW,
           double& HW, double& DPDX, double& DPA, double& DPF, double& DPG, PatCode& OWPAT,
           int32_t& IPATOW, double& WWFW, int32_t& ITNO);

// Gas core over an oil layer on a water layer; decides "STR" or "ANN". Writes
// every reference argument except WWF0; RHOL comes back as the layer density.
void STRAT3(GowState& st, double D, double EPS, double ANG, double VSG, double VSO, double VSW,
            double RHOG, double RHOO, double RHOW, double VISG, double VISO, double VISW,
            double SIGMA, double& RHOL, double P, double& HL, double& HLF, double& HW,
            double& HWF, double& WWF, double& WWF0, double& WWFW, double& DELTA, double& VF,
            double& VC, double& SF, double& SI, double& FE, double& DPDX, double& DPF,
            double& DPG, double& DPA, PatCode& PAT, int32_t& IPAT, int32_t& ITNO, int32_t IOPT);

// Slug flow with oil and water separated in the film and in the slug body.
// PAT is "INT", or "D-B" when the slug body cannot carry the liquid; then it
// returns at once and HL, the gradients and FSLUG are not written.
void SLUGT3(GowState& st, double D, double EPS, double ANG, double VSG, double VSO, double VSW,
            double RHOG, double RHOO, double RHOW, double VISG, double VISO, double VISW,
            double SIGGO, double SIGGW, double& HL, double& DPDX, double& DPF, double& DPG,
            double& DPA, PatCode& PAT, double& LU, double& LS, double& LF, double& HLF,
            double& HW, double& HWF, double& VF, double& VC, double& FSLUG, double& RLS,
            double& HLS, double& DELTA, double& WWF, double& WWFW, int32_t& ITNO, int32_t IOPT);

// Slug flow with oil and water separated in the film but mixed in the slug
// body; the same arguments and outputs as SLUGT3, HLS the current slug-body
// holdup.
void SLUGD3(GowState& st, double D, double EPS, double ANG, double VSG, double VSO, double VSW,
            double RHOG, double RHOO, double RHOW, double VISG, double VISO, double VISW,
            double SIGGO, double SIGGW, double& HL, double& DPDX, double& DPF, double& DPG,
            double& DPA, PatCode& PAT, double& LU, double& LS, double& LF, double& HLF,
            double& HW, double& HWF, double& VF, double& VC, double& FSLUG, double& RLS,
            double& HLS, double& DELTA, double& WWF, double& WWFW, int32_t& ITNO, int32_t IOPT);

// The three-phase entry: the 46 arguments of the export in their order (the
// by-reference ones as references, OPT by value), with the call's state.
void GOW(GowState& st, double D, double EPS, double ANG, double VSG, double VSO, double VSW,
         double RHOG, double RHOO, double RHOW, double VISG, double VISO, double VISW,
         double SIGGO, double SIGGW, double SIGOW, double P, double& LAMO, double& HW,
         double& HWF, double& DPDX, double& DPF, double& DPG, double& DPA, int32_t& IPAT,
         int32_t& IPATOW, double& VF, double& VC, double& HLF, double& SF, double& SI,
         double& DELTA, double& WWF, double& WWF0, double& WWFW, double& FE, double& FF,
         double& FI, double& HLS, double& LU, double& LF, double& FSLUG, double& RLS,
         int32_t& ITNO, int32_t IVISC, double& VISEM, double OPT);

}  // namespace pipecorr
