// Thin C shim over the internal three-phase and gas-liquid routines, loaded
// by tools/xcheck/threephase_compare.py through ctypes. Each routine takes
// its inputs in a double array and copies its results in and out of caller
// arrays (in the order documented per function), so a result the routine does
// not write keeps the value the caller put there. Pattern codes travel as
// three characters.
#include <cstdint>
#include <cstring>

#include "gasliquid/glargs.h"
#include "threephase/models.h"
#include "threephase/shared.h"

#define X3P_API extern "C" __attribute__((visibility("default")))

namespace {

using pipecorr::GowState;
using pipecorr::PatCode;

PatCode to_code(const char* s) {
    PatCode p{};
    std::memcpy(p.c, s, 3);
    return p;
}

void from_code(const PatCode& p, char* s) { std::memcpy(s, p.c, 3); }

}  // namespace

X3P_API double x3p_gfric(double re, double eps) { return pipecorr::GFRIC(re, eps); }
X3P_API double x3p_wetfr(double h) { return pipecorr::WETFR(h); }
X3P_API double x3p_sind(double a) { return pipecorr::sind(a); }
X3P_API double x3p_cosd(double a) { return pipecorr::cosd(a); }

// in: D EPS ANG VSG RHOL RHOG VISL SIGMA
X3P_API double x3p_dbtrn(const double* in) {
    return pipecorr::DBTRN(in[0], in[1], in[2], in[3], in[4], in[5], in[6], in[7]);
}

// in: D EPS ANG P RHO V VIS; out: FF DPDX DPF DPG DPA
X3P_API void x3p_sphase(const double* in, double* o) {
    pipecorr::SPHASE(in[0], in[1], in[2], in[3], in[4], in[5], in[6], o[0], o[1], o[2], o[3], o[4]);
}

// in: D EPS ANG VSL VSG RHOL RHOG VISL; out: HL FF DPDX DPF DPG DPA
X3P_API void x3p_homog(const double* in, double* o) {
    pipecorr::HOMOG(in[0], in[1], in[2], in[3], in[4], in[5], in[6], in[7], o[0], o[1], o[2], o[3],
                    o[4], o[5]);
}

// in: D EPS ANG VSL VSG RHOL RHOG VISL VISG SIGMA P
// out: HL DPDX DPF DPG DPA VF VC VT HLF SF SI DELTA WWF WWF0 FE FF FI HLS LU LS LF
//      FSLUG RLS; io: IPAT ITNO; area in/out
X3P_API void x3p_glmod(double* area, const double* in, double* o, int32_t* io, char* pat,
                       double opt) {
    GowState st;
    st.AREA = *area;
    PatCode p = to_code(pat);
    pipecorr::GLArgs a{in[0], in[1], in[2], in[3], in[4], in[5], in[6], in[7], in[8], in[9], in[10],
                       o[0],  o[1],  o[2],  o[3],  o[4],  p,     io[0], o[5],  o[6],  o[7],  o[8],
                       o[9],  o[10], o[11], o[12], o[13], o[14], o[15], o[16], o[17], o[18], o[19],
                       o[20], o[21], o[22], io[1], opt};
    pipecorr::GLMOD(st, a);
    from_code(p, pat);
    *area = st.AREA;
}

// in: D EPS ANG VSL VSG RHOL RHOG VISL VISG SIGMA P
// out: HL FE FF FI DPDX DPF DPG DPA HLF VF VC SF SI DELTA WWF WWF0; io: IPAT ITNO
X3P_API void x3p_filmm(double area, const double* in, double* o, int32_t* io, char* pat,
                       int32_t iopt) {
    GowState st;
    st.AREA = area;
    PatCode p = to_code(pat);
    pipecorr::FILMM(st, in[0], in[1], in[2], in[3], in[4], in[5], in[6], in[7], in[8], in[9], in[10],
                    o[0], o[1], o[2], o[3], o[4], o[5], o[6], o[7], p, io[0], o[8], o[9], o[10],
                    o[11], o[12], o[13], o[14], o[15], io[1], iopt);
    from_code(p, pat);
}

// in: D EPS ANG VSL VSG RHOL RHOG VISL VISG SIGMA
// out: HL FF FI FFS DPDX DPF DPG DPA LU LS LF HLF VF VC VT FSLUG RLS HLS DELTA WWF
//      WWF0 SI; io: IPAT ITNO
X3P_API void x3p_slug3(double area, const double* in, double* o, int32_t* io, char* pat,
                       int32_t iopt) {
    GowState st;
    st.AREA = area;
    PatCode p = to_code(pat);
    pipecorr::SLUG3(st, in[0], in[1], in[2], in[3], in[4], in[5], in[6], in[7], in[8], in[9], o[0],
                    o[1], o[2], o[3], o[4], o[5], o[6], o[7], p, io[0], o[8], o[9], o[10], o[11],
                    o[12], o[13], o[14], o[15], o[16], o[17], o[18], o[19], o[20], o[21], io[1],
                    iopt);
    from_code(p, pat);
}

// in: D EPS ANG VSG(TRSTR)/VSL(TRANN) RHOL RHOG VISL VISG SIGMA
X3P_API double x3p_trstr(double area, const double* in, int32_t iopt) {
    GowState st;
    st.AREA = area;
    return pipecorr::TRSTR(st, in[0], in[1], in[2], in[3], in[4], in[5], in[6], in[7], in[8], iopt);
}

X3P_API double x3p_trann(double area, const double* in, int32_t iopt) {
    GowState st;
    st.AREA = area;
    return pipecorr::TRANN(st, in[0], in[1], in[2], in[3], in[4], in[5], in[6], in[7], in[8], iopt);
}

// in: D EPS ANG VSG VSO VSW RHOG RHOO RHOW VISG VISO VISW SIGMA P
// out: RHOL HL HLF HW HWF WWF WWF0 WWFW DELTA VF VC SF SI FE DPDX DPF DPG DPA
// io: IPAT ITNO
X3P_API void x3p_strat3(double area, const double* in, double* o, int32_t* io, char* pat,
                        int32_t iopt) {
    GowState st;
    st.AREA = area;
    PatCode p = to_code(pat);
    pipecorr::STRAT3(st, in[0], in[1], in[2], in[3], in[4], in[5], in[6], in[7], in[8], in[9], in[10],
                     in[11], in[12], o[0], in[13], o[1], o[2], o[3], o[4], o[5], o[6], o[7], o[8],
                     o[9], o[10], o[11], o[12], o[13], o[14], o[15], o[16], o[17], p, io[0], io[1],
                     iopt);
    from_code(p, pat);
}

// in: D EPS ANG VSG VSO VSW RHOG RHOO RHOW VISG VISO VISW SIGGO SIGGW
// out: HL DPDX DPF DPG DPA LU LS LF HLF HW HWF VF VC FSLUG RLS HLS DELTA WWF WWFW
// io: ITNO; which: 0 SLUGT3, 1 SLUGD3
X3P_API void x3p_slug3p(int32_t which, double area, const double* in, double* o, int32_t* io,
                        char* pat, int32_t iopt) {
    GowState st;
    st.AREA = area;
    PatCode p = to_code(pat);
    auto* fn = which == 0 ? &pipecorr::SLUGT3 : &pipecorr::SLUGD3;
    fn(st, in[0], in[1], in[2], in[3], in[4], in[5], in[6], in[7], in[8], in[9], in[10], in[11],
       in[12], in[13], o[0], o[1], o[2], o[3], o[4], p, o[5], o[6], o[7], o[8], o[9], o[10], o[11],
       o[12], o[13], o[14], o[15], o[16], o[17], o[18], io[0], iopt);
    from_code(p, pat);
}

// in: D EPS ANG VSO VSW VSG RHOO RHOW RHOG VISO VISW SIGOW
// out: HW DPDX DPA DPF DPG WWFW; io: IPATOW ITNO; area in/out
X3P_API void x3p_disp3(double* area, const double* in, double* o, int32_t* io, char* owpat) {
    GowState st;
    st.AREA = *area;
    st.OWPAT = to_code(owpat);
    pipecorr::DISP3(st, in[0], in[1], in[2], in[3], in[4], in[5], in[6], in[7], in[8], in[9], in[10],
                    in[11], o[0], o[1], o[2], o[3], o[4], st.OWPAT, io[0], o[5], io[1]);
    from_code(st.OWPAT, owpat);
    *area = st.AREA;
}

// in: D EPS ANG VSO VSW RHOO RHOW VISO VISW
// out: DPDX DPA DPF DPG HW VWL SWL WWFW; io: ITNO; area in/out
X3P_API void x3p_strow(double* area, const double* in, double* o, int32_t* io, char* owpat) {
    GowState st;
    st.AREA = *area;
    st.OWPAT = to_code(owpat);
    pipecorr::STROW(st, in[0], in[1], in[2], in[3], in[4], in[5], in[6], in[7], in[8], o[0], o[1],
                    o[2], o[3], st.OWPAT, o[4], o[5], o[6], o[7], io[0]);
    from_code(st.OWPAT, owpat);
    *area = st.AREA;
}
