// Export shim of the three-phase gas-oil-water model. Each call has its own
// model state on the stack, so concurrent calls never share anything.
#include "pipecorr.h"
#include "threephase/models.h"

extern "C" PIPECORR_API void GOW_MOD_mp_gow(
    double D, double EPS, double ANG, double VSG, double VSO, double VSW, double RHOG,
    double RHOO, double RHOW, double VISG, double VISO, double VISW, double SIGGO, double SIGGW,
    double SIGOW, double P, double* LAMO, double* HW, double* HWF, double* DPDX, double* DPF,
    double* DPG, double* DPA, int32_t* IPAT, int32_t* IPATOW, double* VF, double* VC,
    double* HLF, double* SF, double* SI, double* DELTA, double* WWF, double* WWF0, double* WWFW,
    double* FE, double* FF, double* FI, double* HLS, double* LU, double* LF, double* FSLUG,
    double* RLS, int32_t* ITNO, int32_t IVISC, double* VISEM, const double* OPT) {
    pipecorr::GowState state;
    pipecorr::GOW(state, D, EPS, ANG, VSG, VSO, VSW, RHOG, RHOO, RHOW, VISG, VISO, VISW, SIGGO,
                  SIGGW, SIGOW, P, *LAMO, *HW, *HWF, *DPDX, *DPF, *DPG, *DPA, *IPAT, *IPATOW, *VF,
                  *VC, *HLF, *SF, *SI, *DELTA, *WWF, *WWF0, *WWFW, *FE, *FF, *FI, *HLS, *LU, *LF,
                  *FSLUG, *RLS, *ITNO, IVISC, *VISEM, *OPT);
}
