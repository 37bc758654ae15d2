// The named batch forms: each passes its arrays and strides to the generic
// evaluation of its export. Written by tools/exportgen (c-definitions) from the
// export table; a test compares this file with a fresh run.
#include "batch/named.h"

using pipecorr::batch::mutable_;

// Evaluates pipes1 for N elements by laying its pointer and stride pairs out as two parallel
// arrays for evaluate. An N of 0 returns PIPECORR_BATCH_OK before any array is looked at, and a
// negative N gives PIPECORR_BATCH_BAD_COUNT. THREADS of 0 asks for the hardware thread count, 1
// keeps the work on the caller's thread, and larger values are capped at kMaxThreads and at N.
extern "C" PIPECORR_API int32_t pipecorr_pipes1_batch(
    int64_t N, int32_t THREADS,
    const int32_t* IPRINT, int64_t IPRINT_STRIDE,
    int32_t* IERR, int64_t IERR_STRIDE,
    const double* D, int64_t D_STRIDE,
    const double* GM, int64_t GM_STRIDE,
    const double* XG, int64_t XG_STRIDE,
    const double* XL, int64_t XL_STRIDE,
    const double* GL, int64_t GL_STRIDE,
    const double* GG, int64_t GG_STRIDE,
    const double* RHOG, int64_t RHOG_STRIDE,
    const double* RHOL, int64_t RHOL_STRIDE,
    const double* RHOREF, int64_t RHOREF_STRIDE,
    const double* VISL, int64_t VISL_STRIDE,
    const double* VISG, int64_t VISG_STRIDE,
    const double* EPS, int64_t EPS_STRIDE,
    const double* EPSMIN, int64_t EPSMIN_STRIDE,
    const double* VSL, int64_t VSL_STRIDE,
    const double* VSG, int64_t VSG_STRIDE,
    const double* SINT, int64_t SINT_STRIDE,
    const double* GRAV, int64_t GRAV_STRIDE,
    int32_t* REG, int64_t REG_STRIDE,
    double* VFRAC, int64_t VFRAC_STRIDE,
    double* PGF, int64_t PGF_STRIDE,
    double* PGH, int64_t PGH_STRIDE) {
    // Position is the only link to the export table: check pairs arrays[k] with args[k], so these
    // 23 entries must stand in the table's argument order. Two swapped doubles would pass the
    // checks and give wrong results. mutable_ drops the const of the inputs so that they fit an
    // array of void*; it is the role in the table, not constness, that tells check which arguments
    // are written.
    void* const a[] = {mutable_(IPRINT), IERR, mutable_(D), mutable_(GM), mutable_(XG), mutable_(XL), mutable_(GL), mutable_(GG), mutable_(RHOG), mutable_(RHOL), mutable_(RHOREF), mutable_(VISL), mutable_(VISG), mutable_(EPS), mutable_(EPSMIN), mutable_(VSL), mutable_(VSG), mutable_(SINT), mutable_(GRAV), REG, VFRAC, PGF, PGH};
    // Strides count items, not bytes: check multiplies each by the item size of its argument, so a
    // stride of 1 on a double array moves 8 bytes per element. A stride of 0 gives every element
    // the same item, which suits a constant input. Both local arrays may end with this call,
    // because check copies what it needs into the Plan and the started threads are joined before
    // evaluate returns.
    const int64_t s[] = {IPRINT_STRIDE, IERR_STRIDE, D_STRIDE, GM_STRIDE, XG_STRIDE, XL_STRIDE, GL_STRIDE, GG_STRIDE, RHOG_STRIDE, RHOL_STRIDE, RHOREF_STRIDE, VISL_STRIDE, VISG_STRIDE, EPS_STRIDE, EPSMIN_STRIDE, VSL_STRIDE, VSG_STRIDE, SINT_STRIDE, GRAV_STRIDE, REG_STRIDE, VFRAC_STRIDE, PGF_STRIDE, PGH_STRIDE};
    // The lookup by name runs once, on the first call, and later calls reuse the index.
    // Initialisation of a function-local static is thread-safe, so several threads may make the
    // first call together.
    static const int32_t index = pipecorr_export_index("pipes1");
    // The null badarg means that this form returns the error code without saying which argument
    // failed; pipecorr_batch reports the position through BADARG. The code covers the arguments of
    // the call only, so PIPECORR_BATCH_OK does not say that the elements succeeded. That has to be
    // read from IERR, element by element.
    return pipecorr::batch::evaluate(index, N, THREADS, a, s, nullptr);
}

// Takes the same parameters in the same order as the pipes1 form, so the two differ only in the
// export they look up.
extern "C" PIPECORR_API int32_t pipecorr_pipes2_batch(
    int64_t N, int32_t THREADS,
    const int32_t* IPRINT, int64_t IPRINT_STRIDE,
    int32_t* IERR, int64_t IERR_STRIDE,
    const double* D, int64_t D_STRIDE,
    const double* GM, int64_t GM_STRIDE,
    const double* XG, int64_t XG_STRIDE,
    const double* XL, int64_t XL_STRIDE,
    const double* GL, int64_t GL_STRIDE,
    const double* GG, int64_t GG_STRIDE,
    const double* RHOG, int64_t RHOG_STRIDE,
    const double* RHOL, int64_t RHOL_STRIDE,
    const double* RHOREF, int64_t RHOREF_STRIDE,
    const double* VISL, int64_t VISL_STRIDE,
    const double* VISG, int64_t VISG_STRIDE,
    const double* EPS, int64_t EPS_STRIDE,
    const double* EPSMIN, int64_t EPSMIN_STRIDE,
    const double* VSL, int64_t VSL_STRIDE,
    const double* VSG, int64_t VSG_STRIDE,
    const double* SINT, int64_t SINT_STRIDE,
    const double* GRAV, int64_t GRAV_STRIDE,
    int32_t* REG, int64_t REG_STRIDE,
    double* VFRAC, int64_t VFRAC_STRIDE,
    double* PGF, int64_t PGF_STRIDE,
    double* PGH, int64_t PGH_STRIDE) {
    // A null entry is refused with PIPECORR_BATCH_NULL_ARRAY if the table marks the argument as
    // required. Otherwise run_range supplies zeroed spare storage, or passes null on for an input
    // taken by reference, and an output written to the spare storage is dropped.
    void* const a[] = {mutable_(IPRINT), IERR, mutable_(D), mutable_(GM), mutable_(XG), mutable_(XL), mutable_(GL), mutable_(GG), mutable_(RHOG), mutable_(RHOL), mutable_(RHOREF), mutable_(VISL), mutable_(VISG), mutable_(EPS), mutable_(EPSMIN), mutable_(VSL), mutable_(VSG), mutable_(SINT), mutable_(GRAV), REG, VFRAC, PGF, PGH};
    // The stride of a null optional argument is not read, so its value does not matter. For an
    // argument that is written, a stride shorter than its items per element is refused when N is
    // above 1, since two elements would then write the same place.
    const int64_t s[] = {IPRINT_STRIDE, IERR_STRIDE, D_STRIDE, GM_STRIDE, XG_STRIDE, XL_STRIDE, GL_STRIDE, GG_STRIDE, RHOG_STRIDE, RHOL_STRIDE, RHOREF_STRIDE, VISL_STRIDE, VISG_STRIDE, EPS_STRIDE, EPSMIN_STRIDE, VSL_STRIDE, VSG_STRIDE, SINT_STRIDE, GRAV_STRIDE, REG_STRIDE, VFRAC_STRIDE, PGF_STRIDE, PGH_STRIDE};
    // This string alone selects pipes2. With the name of pipes1 here the argument checks would
    // still pass, as the lists match, and the call would return the results of the other export.
    static const int32_t index = pipecorr_export_index("pipes2");
    // With N = 1000 and THREADS = 4 the block is 1000 / 16 = 62 elements. The caller evaluates the
    // first 62 and times them: at 0.1 microseconds each, the other 938 need about 94 microseconds,
    // which at 50 per thread start gives 1 + 1 = 2 threads instead of 4.
    return pipecorr::batch::evaluate(index, N, THREADS, a, s, nullptr);
}

// Differs from the pipes1 form in more than METHOD: D follows XL, the roughness pair EPS and
// EPSMIN comes before the viscosities, and VISG comes before VISL. Calls can't be adapted from one
// form to the other by changing the name.
extern "C" PIPECORR_API int32_t pipecorr_pipes4_batch(
    int64_t N, int32_t THREADS,
    const int32_t* IPRINT, int64_t IPRINT_STRIDE,
    int32_t* IERR, int64_t IERR_STRIDE,
    const int32_t* METHOD, int64_t METHOD_STRIDE,
    const double* GM, int64_t GM_STRIDE,
    const double* XG, int64_t XG_STRIDE,
    const double* XL, int64_t XL_STRIDE,
    const double* D, int64_t D_STRIDE,
    const double* RHOG, int64_t RHOG_STRIDE,
    const double* RHOL, int64_t RHOL_STRIDE,
    const double* EPS, int64_t EPS_STRIDE,
    const double* EPSMIN, int64_t EPSMIN_STRIDE,
    const double* VISG, int64_t VISG_STRIDE,
    const double* VISL, int64_t VISL_STRIDE,
    const double* SINT, int64_t SINT_STRIDE,
    const double* GRAV, int64_t GRAV_STRIDE,
    int32_t* REG, int64_t REG_STRIDE,
    double* RHOM, int64_t RHOM_STRIDE,
    double* VFRAC, int64_t VFRAC_STRIDE,
    double* PGF, int64_t PGF_STRIDE,
    double* PGH, int64_t PGH_STRIDE) {
    // METHOD takes position 2 and D moves to position 6, and RHOM is an extra output between REG
    // and VFRAC, for 20 entries in all.
    void* const a[] = {mutable_(IPRINT), IERR, mutable_(METHOD), mutable_(GM), mutable_(XG), mutable_(XL), mutable_(D), mutable_(RHOG), mutable_(RHOL), mutable_(EPS), mutable_(EPSMIN), mutable_(VISG), mutable_(VISL), mutable_(SINT), mutable_(GRAV), REG, RHOM, VFRAC, PGF, PGH};
    // METHOD has a stride like the other arguments, so one call can use a different value for each
    // element, or a single one with a stride of 0.
    const int64_t s[] = {IPRINT_STRIDE, IERR_STRIDE, METHOD_STRIDE, GM_STRIDE, XG_STRIDE, XL_STRIDE, D_STRIDE, RHOG_STRIDE, RHOL_STRIDE, EPS_STRIDE, EPSMIN_STRIDE, VISG_STRIDE, VISL_STRIDE, SINT_STRIDE, GRAV_STRIDE, REG_STRIDE, RHOM_STRIDE, VFRAC_STRIDE, PGF_STRIDE, PGH_STRIDE};
    static const int32_t index = pipecorr_export_index("pipes4");
    // Elements may be evaluated in any order and at the same time, because threads take blocks
    // from a shared counter. An input array must therefore not be an output of another element of
    // the same call.
    return pipecorr::batch::evaluate(index, N, THREADS, a, s, nullptr);
}

// Here GM is a pointer to non-const, unlike in the pipes1 form, so the caller has to supply
// storage that may be written. ICHOKE is a const input although it stands among the outputs,
// between VFRAC and ACCF.
extern "C" PIPECORR_API int32_t pipecorr_pipes6_batch(
    int64_t N, int32_t THREADS,
    const int32_t* IPRINT, int64_t IPRINT_STRIDE,
    int32_t* IERR, int64_t IERR_STRIDE,
    const double* D, int64_t D_STRIDE,
    double* GM, int64_t GM_STRIDE,
    const double* XG, int64_t XG_STRIDE,
    const double* XL, int64_t XL_STRIDE,
    const double* RHOG, int64_t RHOG_STRIDE,
    const double* RHOL, int64_t RHOL_STRIDE,
    const double* RHONS, int64_t RHONS_STRIDE,
    const double* GG, int64_t GG_STRIDE,
    const double* GL, int64_t GL_STRIDE,
    const double* VISG, int64_t VISG_STRIDE,
    const double* VISL, int64_t VISL_STRIDE,
    const double* VM, int64_t VM_STRIDE,
    const double* VSG, int64_t VSG_STRIDE,
    const double* VSL, int64_t VSL_STRIDE,
    const double* SINT, int64_t SINT_STRIDE,
    const double* GRAV, int64_t GRAV_STRIDE,
    const double* P, int64_t P_STRIDE,
    const double* SIGMA, int64_t SIGMA_STRIDE,
    const double* EPS, int64_t EPS_STRIDE,
    const double* EPSMIN, int64_t EPSMIN_STRIDE,
    int32_t* REG, int64_t REG_STRIDE,
    double* VFRAC, int64_t VFRAC_STRIDE,
    const int32_t* ICHOKE, int64_t ICHOKE_STRIDE,
    double* ACCF, int64_t ACCF_STRIDE,
    double* PGF, int64_t PGF_STRIDE,
    double* PGH, int64_t PGH_STRIDE) {
    // The entries without mutable_ are those whose parameters are already non-const: IERR, GM,
    // REG, VFRAC, ACCF, PGF and PGH. ICHOKE, at position 24, needs it in the middle of the
    // outputs.
    void* const a[] = {mutable_(IPRINT), IERR, mutable_(D), GM, mutable_(XG), mutable_(XL), mutable_(RHOG), mutable_(RHOL), mutable_(RHONS), mutable_(GG), mutable_(GL), mutable_(VISG), mutable_(VISL), mutable_(VM), mutable_(VSG), mutable_(VSL), mutable_(SINT), mutable_(GRAV), mutable_(P), mutable_(SIGMA), mutable_(EPS), mutable_(EPSMIN), REG, VFRAC, mutable_(ICHOKE), ACCF, PGF, PGH};
    // If the table gives GM a written role, a stride of 0 for it is accepted only when N is at
    // most 1, so one shared value has to be repeated N times by the caller. The plain inputs can
    // still share one item.
    const int64_t s[] = {IPRINT_STRIDE, IERR_STRIDE, D_STRIDE, GM_STRIDE, XG_STRIDE, XL_STRIDE, RHOG_STRIDE, RHOL_STRIDE, RHONS_STRIDE, GG_STRIDE, GL_STRIDE, VISG_STRIDE, VISL_STRIDE, VM_STRIDE, VSG_STRIDE, VSL_STRIDE, SINT_STRIDE, GRAV_STRIDE, P_STRIDE, SIGMA_STRIDE, EPS_STRIDE, EPSMIN_STRIDE, REG_STRIDE, VFRAC_STRIDE, ICHOKE_STRIDE, ACCF_STRIDE, PGF_STRIDE, PGH_STRIDE};
    static const int32_t index = pipecorr_export_index("pipes6");
    return pipecorr::batch::evaluate(index, N, THREADS, a, s, nullptr);
}

// Has no GL, GG, VSL or VSG, and keeps a place for UNUSED7 between XL and RHOG.
extern "C" PIPECORR_API int32_t pipecorr_pipes7_batch(
    int64_t N, int32_t THREADS,
    const int32_t* IPRINT, int64_t IPRINT_STRIDE,
    int32_t* IERR, int64_t IERR_STRIDE,
    const double* D, int64_t D_STRIDE,
    const double* GM, int64_t GM_STRIDE,
    const double* XG, int64_t XG_STRIDE,
    const double* XL, int64_t XL_STRIDE,
    const double* UNUSED7, int64_t UNUSED7_STRIDE,
    const double* RHOG, int64_t RHOG_STRIDE,
    const double* RHOL, int64_t RHOL_STRIDE,
    const double* RHONS, int64_t RHONS_STRIDE,
    const double* VISG, int64_t VISG_STRIDE,
    const double* VISL, int64_t VISL_STRIDE,
    const double* VM, int64_t VM_STRIDE,
    const double* SINT, int64_t SINT_STRIDE,
    const double* GRAV, int64_t GRAV_STRIDE,
    const double* P, int64_t P_STRIDE,
    const double* SIGMA, int64_t SIGMA_STRIDE,
    const double* EPS, int64_t EPS_STRIDE,
    const double* EPSMIN, int64_t EPSMIN_STRIDE,
    int32_t* REG, int64_t REG_STRIDE,
    double* VFRAC, int64_t VFRAC_STRIDE,
    double* PGF, int64_t PGF_STRIDE,
    double* PGH, int64_t PGH_STRIDE) {
    // UNUSED7 must keep its entry at position 6. Without it RHOG and everything after it would
    // move down one place, and each would be read as the argument before it.
    void* const a[] = {mutable_(IPRINT), IERR, mutable_(D), mutable_(GM), mutable_(XG), mutable_(XL), mutable_(UNUSED7), mutable_(RHOG), mutable_(RHOL), mutable_(RHONS), mutable_(VISG), mutable_(VISL), mutable_(VM), mutable_(SINT), mutable_(GRAV), mutable_(P), mutable_(SIGMA), mutable_(EPS), mutable_(EPSMIN), REG, VFRAC, PGF, PGH};
    // The place of UNUSED7 is kept here too, since check reads strides[k] for the same k as
    // arrays[k]. If only one of the two lists changed, the later arguments would step by their
    // neighbours' strides.
    const int64_t s[] = {IPRINT_STRIDE, IERR_STRIDE, D_STRIDE, GM_STRIDE, XG_STRIDE, XL_STRIDE, UNUSED7_STRIDE, RHOG_STRIDE, RHOL_STRIDE, RHONS_STRIDE, VISG_STRIDE, VISL_STRIDE, VM_STRIDE, SINT_STRIDE, GRAV_STRIDE, P_STRIDE, SIGMA_STRIDE, EPS_STRIDE, EPSMIN_STRIDE, REG_STRIDE, VFRAC_STRIDE, PGF_STRIDE, PGH_STRIDE};
    static const int32_t index = pipecorr_export_index("pipes7");
    // A stride that makes an element address overflow returns PIPECORR_BATCH_BAD_STRIDE before an
    // element is evaluated, so the outputs are left untouched by a refused call.
    return pipecorr::batch::evaluate(index, N, THREADS, a, s, nullptr);
}

// The parameter list matches that of the pipes6 form entry for entry, including the non-const GM
// and the input ICHOKE between outputs.
extern "C" PIPECORR_API int32_t pipecorr_pipes8_batch(
    int64_t N, int32_t THREADS,
    const int32_t* IPRINT, int64_t IPRINT_STRIDE,
    int32_t* IERR, int64_t IERR_STRIDE,
    const double* D, int64_t D_STRIDE,
    double* GM, int64_t GM_STRIDE,
    const double* XG, int64_t XG_STRIDE,
    const double* XL, int64_t XL_STRIDE,
    const double* RHOG, int64_t RHOG_STRIDE,
    const double* RHOL, int64_t RHOL_STRIDE,
    const double* RHONS, int64_t RHONS_STRIDE,
    const double* GG, int64_t GG_STRIDE,
    const double* GL, int64_t GL_STRIDE,
    const double* VISG, int64_t VISG_STRIDE,
    const double* VISL, int64_t VISL_STRIDE,
    const double* VM, int64_t VM_STRIDE,
    const double* VSG, int64_t VSG_STRIDE,
    const double* VSL, int64_t VSL_STRIDE,
    const double* SINT, int64_t SINT_STRIDE,
    const double* GRAV, int64_t GRAV_STRIDE,
    const double* P, int64_t P_STRIDE,
    const double* SIGMA, int64_t SIGMA_STRIDE,
    const double* EPS, int64_t EPS_STRIDE,
    const double* EPSMIN, int64_t EPSMIN_STRIDE,
    int32_t* REG, int64_t REG_STRIDE,
    double* VFRAC, int64_t VFRAC_STRIDE,
    const int32_t* ICHOKE, int64_t ICHOKE_STRIDE,
    double* ACCF, int64_t ACCF_STRIDE,
    double* PGF, int64_t PGF_STRIDE,
    double* PGH, int64_t PGH_STRIDE) {
    void* const a[] = {mutable_(IPRINT), IERR, mutable_(D), GM, mutable_(XG), mutable_(XL), mutable_(RHOG), mutable_(RHOL), mutable_(RHONS), mutable_(GG), mutable_(GL), mutable_(VISG), mutable_(VISL), mutable_(VM), mutable_(VSG), mutable_(VSL), mutable_(SINT), mutable_(GRAV), mutable_(P), mutable_(SIGMA), mutable_(EPS), mutable_(EPSMIN), REG, VFRAC, mutable_(ICHOKE), ACCF, PGF, PGH};
    // A negative stride walks an array backwards, with the pointer given for element 0. For N = 3
    // and a stride of -1 on doubles, the elements lie at 0, -8 and -16 bytes, so the pointer must
    // be to the last of the three items in memory.
    const int64_t s[] = {IPRINT_STRIDE, IERR_STRIDE, D_STRIDE, GM_STRIDE, XG_STRIDE, XL_STRIDE, RHOG_STRIDE, RHOL_STRIDE, RHONS_STRIDE, GG_STRIDE, GL_STRIDE, VISG_STRIDE, VISL_STRIDE, VM_STRIDE, VSG_STRIDE, VSL_STRIDE, SINT_STRIDE, GRAV_STRIDE, P_STRIDE, SIGMA_STRIDE, EPS_STRIDE, EPSMIN_STRIDE, REG_STRIDE, VFRAC_STRIDE, ICHOKE_STRIDE, ACCF_STRIDE, PGF_STRIDE, PGH_STRIDE};
    // Three forms share this list of 28 arguments, pipes6, pipes8 and pipes9, so the name is the
    // only thing that keeps them apart.
    static const int32_t index = pipecorr_export_index("pipes8");
    return pipecorr::batch::evaluate(index, N, THREADS, a, s, nullptr);
}

// Shares its parameter list with the pipes6 and pipes8 forms; a change to the arguments of one
// export in the table does not carry over to the others.
extern "C" PIPECORR_API int32_t pipecorr_pipes9_batch(
    int64_t N, int32_t THREADS,
    const int32_t* IPRINT, int64_t IPRINT_STRIDE,
    int32_t* IERR, int64_t IERR_STRIDE,
    const double* D, int64_t D_STRIDE,
    double* GM, int64_t GM_STRIDE,
    const double* XG, int64_t XG_STRIDE,
    const double* XL, int64_t XL_STRIDE,
    const double* RHOG, int64_t RHOG_STRIDE,
    const double* RHOL, int64_t RHOL_STRIDE,
    const double* RHONS, int64_t RHONS_STRIDE,
    const double* GG, int64_t GG_STRIDE,
    const double* GL, int64_t GL_STRIDE,
    const double* VISG, int64_t VISG_STRIDE,
    const double* VISL, int64_t VISL_STRIDE,
    const double* VM, int64_t VM_STRIDE,
    const double* VSG, int64_t VSG_STRIDE,
    const double* VSL, int64_t VSL_STRIDE,
    const double* SINT, int64_t SINT_STRIDE,
    const double* GRAV, int64_t GRAV_STRIDE,
    const double* P, int64_t P_STRIDE,
    const double* SIGMA, int64_t SIGMA_STRIDE,
    const double* EPS, int64_t EPS_STRIDE,
    const double* EPSMIN, int64_t EPSMIN_STRIDE,
    int32_t* REG, int64_t REG_STRIDE,
    double* VFRAC, int64_t VFRAC_STRIDE,
    const int32_t* ICHOKE, int64_t ICHOKE_STRIDE,
    double* ACCF, int64_t ACCF_STRIDE,
    double* PGF, int64_t PGF_STRIDE,
    double* PGH, int64_t PGH_STRIDE) {
    // The 28 entries run from IPRINT at 0 to PGH at 27. check reads as many entries as the table's
    // nargs for this export, so a list shorter than that would be read past its end.
    void* const a[] = {mutable_(IPRINT), IERR, mutable_(D), GM, mutable_(XG), mutable_(XL), mutable_(RHOG), mutable_(RHOL), mutable_(RHONS), mutable_(GG), mutable_(GL), mutable_(VISG), mutable_(VISL), mutable_(VM), mutable_(VSG), mutable_(VSL), mutable_(SINT), mutable_(GRAV), mutable_(P), mutable_(SIGMA), mutable_(EPS), mutable_(EPSMIN), REG, VFRAC, mutable_(ICHOKE), ACCF, PGF, PGH};
    const int64_t s[] = {IPRINT_STRIDE, IERR_STRIDE, D_STRIDE, GM_STRIDE, XG_STRIDE, XL_STRIDE, RHOG_STRIDE, RHOL_STRIDE, RHONS_STRIDE, GG_STRIDE, GL_STRIDE, VISG_STRIDE, VISL_STRIDE, VM_STRIDE, VSG_STRIDE, VSL_STRIDE, SINT_STRIDE, GRAV_STRIDE, P_STRIDE, SIGMA_STRIDE, EPS_STRIDE, EPSMIN_STRIDE, REG_STRIDE, VFRAC_STRIDE, ICHOKE_STRIDE, ACCF_STRIDE, PGF_STRIDE, PGH_STRIDE};
    static const int32_t index = pipecorr_export_index("pipes9");
    // Small calls get small blocks: with N = 10 and THREADS = 4 the quotient 10 / 16 is 0 and is
    // raised to 1, so threads take one element at a time.
    return pipecorr::batch::evaluate(index, N, THREADS, a, s, nullptr);
}

// Takes VM, VSG and VSL but no XG, XL, RHONS or P, so it has 20 arguments where the pipes6 form
// has 28.
extern "C" PIPECORR_API int32_t pipecorr_pipes10_batch(
    int64_t N, int32_t THREADS,
    const int32_t* IPRINT, int64_t IPRINT_STRIDE,
    int32_t* IERR, int64_t IERR_STRIDE,
    const double* D, int64_t D_STRIDE,
    const double* GM, int64_t GM_STRIDE,
    const double* RHOG, int64_t RHOG_STRIDE,
    const double* RHOL, int64_t RHOL_STRIDE,
    const double* VISG, int64_t VISG_STRIDE,
    const double* VISL, int64_t VISL_STRIDE,
    const double* VM, int64_t VM_STRIDE,
    const double* VSG, int64_t VSG_STRIDE,
    const double* VSL, int64_t VSL_STRIDE,
    const double* SINT, int64_t SINT_STRIDE,
    const double* GRAV, int64_t GRAV_STRIDE,
    const double* SIGMA, int64_t SIGMA_STRIDE,
    const double* EPS, int64_t EPS_STRIDE,
    const double* EPSMIN, int64_t EPSMIN_STRIDE,
    int32_t* REG, int64_t REG_STRIDE,
    double* VFRAC, int64_t VFRAC_STRIDE,
    double* PGF, int64_t PGF_STRIDE,
    double* PGH, int64_t PGH_STRIDE) {
    // RHOG follows GM directly at position 4, whereas the pipes6 form has XG and XL there. Both
    // are double arrays, so a list copied from that form would not be caught by its types.
    void* const a[] = {mutable_(IPRINT), IERR, mutable_(D), mutable_(GM), mutable_(RHOG), mutable_(RHOL), mutable_(VISG), mutable_(VISL), mutable_(VM), mutable_(VSG), mutable_(VSL), mutable_(SINT), mutable_(GRAV), mutable_(SIGMA), mutable_(EPS), mutable_(EPSMIN), REG, VFRAC, PGF, PGH};
    const int64_t s[] = {IPRINT_STRIDE, IERR_STRIDE, D_STRIDE, GM_STRIDE, RHOG_STRIDE, RHOL_STRIDE, VISG_STRIDE, VISL_STRIDE, VM_STRIDE, VSG_STRIDE, VSL_STRIDE, SINT_STRIDE, GRAV_STRIDE, SIGMA_STRIDE, EPS_STRIDE, EPSMIN_STRIDE, REG_STRIDE, VFRAC_STRIDE, PGF_STRIDE, PGH_STRIDE};
    static const int32_t index = pipecorr_export_index("pipes10");
    return pipecorr::batch::evaluate(index, N, THREADS, a, s, nullptr);
}

// IHCORR is an input with its own stride, placed before D. The roughness pair and the fluid
// properties come before the velocities, an order that none of the numbered pipes forms uses.
extern "C" PIPECORR_API int32_t pipecorr_beggs_brill_batch(
    int64_t N, int32_t THREADS,
    const int32_t* IPRINT, int64_t IPRINT_STRIDE,
    int32_t* IERR, int64_t IERR_STRIDE,
    const int32_t* IHCORR, int64_t IHCORR_STRIDE,
    const double* D, int64_t D_STRIDE,
    const double* EPS, int64_t EPS_STRIDE,
    const double* EPSMIN, int64_t EPSMIN_STRIDE,
    const double* RHOG, int64_t RHOG_STRIDE,
    const double* RHOL, int64_t RHOL_STRIDE,
    const double* VISG, int64_t VISG_STRIDE,
    const double* VISL, int64_t VISL_STRIDE,
    const double* SIGMA, int64_t SIGMA_STRIDE,
    const double* VSG, int64_t VSG_STRIDE,
    const double* VSL, int64_t VSL_STRIDE,
    const double* SINT, int64_t SINT_STRIDE,
    const double* GRAV, int64_t GRAV_STRIDE,
    const double* P, int64_t P_STRIDE,
    int32_t* REG, int64_t REG_STRIDE,
    double* VFRAC, int64_t VFRAC_STRIDE,
    double* ACCF, int64_t ACCF_STRIDE,
    double* PGF, int64_t PGF_STRIDE,
    double* PGH, int64_t PGH_STRIDE) {
    // ACCF stands at position 18, directly after VFRAC, with no ICHOKE between them as in the
    // pipes6 form.
    void* const a[] = {mutable_(IPRINT), IERR, mutable_(IHCORR), mutable_(D), mutable_(EPS), mutable_(EPSMIN), mutable_(RHOG), mutable_(RHOL), mutable_(VISG), mutable_(VISL), mutable_(SIGMA), mutable_(VSG), mutable_(VSL), mutable_(SINT), mutable_(GRAV), mutable_(P), REG, VFRAC, ACCF, PGF, PGH};
    const int64_t s[] = {IPRINT_STRIDE, IERR_STRIDE, IHCORR_STRIDE, D_STRIDE, EPS_STRIDE, EPSMIN_STRIDE, RHOG_STRIDE, RHOL_STRIDE, VISG_STRIDE, VISL_STRIDE, SIGMA_STRIDE, VSG_STRIDE, VSL_STRIDE, SINT_STRIDE, GRAV_STRIDE, P_STRIDE, REG_STRIDE, VFRAC_STRIDE, ACCF_STRIDE, PGF_STRIDE, PGH_STRIDE};
    // The table name carries the pipecorr_ prefix itself, unlike "pipes1". The batch function adds
    // only the suffix, so its name does not repeat the prefix.
    static const int32_t index = pipecorr_export_index("pipecorr_beggs_brill");
    return pipecorr::batch::evaluate(index, N, THREADS, a, s, nullptr);
}

// Has no IERR or IPRINT. The outcome of each element goes to STATUS, the last parameter, which the
// batch evaluation fills after the scalar call when the table gives the export a status kind that
// derives it.
extern "C" PIPECORR_API int32_t pipecorr_GOW_MOD_mp_gow_batch(
    int64_t N, int32_t THREADS,
    const double* D, int64_t D_STRIDE,
    const double* EPS, int64_t EPS_STRIDE,
    const double* ANG, int64_t ANG_STRIDE,
    const double* VSG, int64_t VSG_STRIDE,
    const double* VSO, int64_t VSO_STRIDE,
    const double* VSW, int64_t VSW_STRIDE,
    const double* RHOG, int64_t RHOG_STRIDE,
    const double* RHOO, int64_t RHOO_STRIDE,
    const double* RHOW, int64_t RHOW_STRIDE,
    const double* VISG, int64_t VISG_STRIDE,
    const double* VISO, int64_t VISO_STRIDE,
    const double* VISW, int64_t VISW_STRIDE,
    const double* SIGGO, int64_t SIGGO_STRIDE,
    const double* SIGGW, int64_t SIGGW_STRIDE,
    const double* SIGOW, int64_t SIGOW_STRIDE,
    const double* P, int64_t P_STRIDE,
    double* LAMO, int64_t LAMO_STRIDE,
    double* HW, int64_t HW_STRIDE,
    double* HWF, int64_t HWF_STRIDE,
    double* DPDX, int64_t DPDX_STRIDE,
    double* DPF, int64_t DPF_STRIDE,
    double* DPG, int64_t DPG_STRIDE,
    double* DPA, int64_t DPA_STRIDE,
    int32_t* IPAT, int64_t IPAT_STRIDE,
    int32_t* IPATOW, int64_t IPATOW_STRIDE,
    double* VF, int64_t VF_STRIDE,
    double* VC, int64_t VC_STRIDE,
    double* HLF, int64_t HLF_STRIDE,
    double* SF, int64_t SF_STRIDE,
    double* SI, int64_t SI_STRIDE,
    double* DELTA, int64_t DELTA_STRIDE,
    double* WWF, int64_t WWF_STRIDE,
    double* WWF0, int64_t WWF0_STRIDE,
    double* WWFW, int64_t WWFW_STRIDE,
    double* FE, int64_t FE_STRIDE,
    double* FF, int64_t FF_STRIDE,
    double* FI, int64_t FI_STRIDE,
    double* HLS, int64_t HLS_STRIDE,
    double* LU, int64_t LU_STRIDE,
    double* LF, int64_t LF_STRIDE,
    double* FSLUG, int64_t FSLUG_STRIDE,
    double* RLS, int64_t RLS_STRIDE,
    int32_t* ITNO, int64_t ITNO_STRIDE,
    const int32_t* IVISC, int64_t IVISC_STRIDE,
    double* VISEM, int64_t VISEM_STRIDE,
    const double* OPT, int64_t OPT_STRIDE,
    int32_t* STATUS, int64_t STATUS_STRIDE) {
    // Of the 47 entries, the first 16 are inputs and most of the others are outputs, but IVISC at
    // 43 and OPT at 45 are inputs again, on either side of VISEM. For the GOW status kind,
    // run_range reads an int32 from the entry that status_item names, so moving an entry would
    // also make it test the wrong one.
    void* const a[] = {mutable_(D), mutable_(EPS), mutable_(ANG), mutable_(VSG), mutable_(VSO), mutable_(VSW), mutable_(RHOG), mutable_(RHOO), mutable_(RHOW), mutable_(VISG), mutable_(VISO), mutable_(VISW), mutable_(SIGGO), mutable_(SIGGW), mutable_(SIGOW), mutable_(P), LAMO, HW, HWF, DPDX, DPF, DPG, DPA, IPAT, IPATOW, VF, VC, HLF, SF, SI, DELTA, WWF, WWF0, WWFW, FE, FF, FI, HLS, LU, LF, FSLUG, RLS, ITNO, mutable_(IVISC), VISEM, mutable_(OPT), STATUS};
    // Outputs that are not wanted can be passed as null if the table marks them optional, and
    // their strides are then ignored. A status derived from such an output is still set, because
    // the scalar call writes it to spare storage from which run_range reads it.
    const int64_t s[] = {D_STRIDE, EPS_STRIDE, ANG_STRIDE, VSG_STRIDE, VSO_STRIDE, VSW_STRIDE, RHOG_STRIDE, RHOO_STRIDE, RHOW_STRIDE, VISG_STRIDE, VISO_STRIDE, VISW_STRIDE, SIGGO_STRIDE, SIGGW_STRIDE, SIGOW_STRIDE, P_STRIDE, LAMO_STRIDE, HW_STRIDE, HWF_STRIDE, DPDX_STRIDE, DPF_STRIDE, DPG_STRIDE, DPA_STRIDE, IPAT_STRIDE, IPATOW_STRIDE, VF_STRIDE, VC_STRIDE, HLF_STRIDE, SF_STRIDE, SI_STRIDE, DELTA_STRIDE, WWF_STRIDE, WWF0_STRIDE, WWFW_STRIDE, FE_STRIDE, FF_STRIDE, FI_STRIDE, HLS_STRIDE, LU_STRIDE, LF_STRIDE, FSLUG_STRIDE, RLS_STRIDE, ITNO_STRIDE, IVISC_STRIDE, VISEM_STRIDE, OPT_STRIDE, STATUS_STRIDE};
    static const int32_t index = pipecorr_export_index("GOW_MOD_mp_gow");
    return pipecorr::batch::evaluate(index, N, THREADS, a, s, nullptr);
}

// One element is a whole map, so N counts maps and not grid points. NXC and NYC are arrays too,
// which lets the maps of one call differ in size.
extern "C" PIPECORR_API int32_t pipecorr_CALCMAPRESULTS_batch(
    int64_t N, int32_t THREADS,
    const MAPIN* mapin, int64_t mapin_STRIDE,
    const int32_t* NXC, int64_t NXC_STRIDE,
    const int32_t* NYC, int64_t NYC_STRIDE,
    MAPDIM* mapdim, int64_t mapdim_STRIDE,
    double* VSLGRD, int64_t VSLGRD_STRIDE,
    double* VSGGRD, int64_t VSGGRD_STRIDE,
    double* STAB, int64_t STAB_STRIDE,
    int32_t* STATUS, int64_t STATUS_STRIDE) {
    // NXC and NYC have to come before the grids. check fills in the base and step of the arguments
    // in order, and max_extent reads the size arguments through them when it reaches an argument
    // with an extent.
    void* const a[] = {mutable_(mapin), mutable_(NXC), mutable_(NYC), mapdim, VSLGRD, VSGGRD, STAB, STATUS};
    // A grid's stride has to cover the largest map of the call. If the table sizes a written grid
    // by NXC and NYC, and the maps are 50 by 40 and 20 by 10, its stride must be at least 2000
    // items when both are evaluated together. The smaller map then leaves the rest of its space
    // unused.
    const int64_t s[] = {mapin_STRIDE, NXC_STRIDE, NYC_STRIDE, mapdim_STRIDE, VSLGRD_STRIDE, VSGGRD_STRIDE, STAB_STRIDE, STATUS_STRIDE};
    static const int32_t index = pipecorr_export_index("CALCMAPRESULTS");
    // Few heavy elements still spread over threads: for N = 3 and THREADS = 8 the count is cut to
    // 3 and the block is 1. If the first map takes 10 ms, the remaining 20 ms far outweigh the
    // thread starts, so the caller starts threads 1 and 2.
    return pipecorr::batch::evaluate(index, N, THREADS, a, s, nullptr);
}

// Each element is a set of points, with NPT holding the size of the set.
extern "C" PIPECORR_API int32_t pipecorr_CALCPOINTRESULTS_batch(
    int64_t N, int32_t THREADS,
    const MAPIN* mapin, int64_t mapin_STRIDE,
    const int32_t* NPT, int64_t NPT_STRIDE,
    MAPDIM* mapdim, int64_t mapdim_STRIDE,
    double* HFM, int64_t HFM_STRIDE,
    double* LSLUG, int64_t LSLUG_STRIDE,
    double* LFILM, int64_t LFILM_STRIDE,
    double* VT, int64_t VT_STRIDE,
    double* FSLUG, int64_t FSLUG_STRIDE,
    double* DPUNIT, int64_t DPUNIT_STRIDE,
    double* RLSLF, int64_t RLSLF_STRIDE,
    double* FSCOR, int64_t FSCOR_STRIDE,
    int32_t* STATUS, int64_t STATUS_STRIDE) {
    // NPT stands at position 1, ahead of the output arrays, so that its base and step are known
    // when check works out how many items an output sized by it needs.
    void* const a[] = {mutable_(mapin), mutable_(NPT), mapdim, HFM, LSLUG, LFILM, VT, FSLUG, DPUNIT, RLSLF, FSCOR, STATUS};
    // Sets do not lie packed one after another. If NPT is 10, 25 and 5, an output sized by it
    // needs a stride of at least 25, and element i starts at i times that stride whatever its own
    // size. With an NPT stride of 0 all sets have one size and a single read settles it.
    const int64_t s[] = {mapin_STRIDE, NPT_STRIDE, mapdim_STRIDE, HFM_STRIDE, LSLUG_STRIDE, LFILM_STRIDE, VT_STRIDE, FSLUG_STRIDE, DPUNIT_STRIDE, RLSLF_STRIDE, FSCOR_STRIDE, STATUS_STRIDE};
    static const int32_t index = pipecorr_export_index("CALCPOINTRESULTS");
    return pipecorr::batch::evaluate(index, N, THREADS, a, s, nullptr);
}

// HTSTA and STATUS are separate outputs. For the HTSTA status kind, run_range copies one int32
// from the entry named by status_item to the status argument after each call.
extern "C" PIPECORR_API int32_t pipecorr_h1tube_batch(
    int64_t N, int32_t THREADS,
    const int32_t* HTOPT, int64_t HTOPT_STRIDE,
    const double* HTGEO, int64_t HTGEO_STRIDE,
    const double* HTFLO, int64_t HTFLO_STRIDE,
    const double* HTPRP, int64_t HTPRP_STRIDE,
    double* HTTMP, int64_t HTTMP_STRIDE,
    double* HTRES, int64_t HTRES_STRIDE,
    int32_t* HTSTA, int64_t HTSTA_STRIDE,
    int32_t* STATUS, int64_t STATUS_STRIDE) {
    void* const a[] = {mutable_(HTOPT), mutable_(HTGEO), mutable_(HTFLO), mutable_(HTPRP), HTTMP, HTRES, HTSTA, STATUS};
    // When the table gives an argument several items per element, its stride must step over the
    // whole group: an output of 5 doubles needs a stride of 5, or 40 bytes. Only written arguments
    // are held to this, so input groups may overlap or be shared.
    const int64_t s[] = {HTOPT_STRIDE, HTGEO_STRIDE, HTFLO_STRIDE, HTPRP_STRIDE, HTTMP_STRIDE, HTRES_STRIDE, HTSTA_STRIDE, STATUS_STRIDE};
    static const int32_t index = pipecorr_export_index("h1tube");
    return pipecorr::batch::evaluate(index, N, THREADS, a, s, nullptr);
}

// Has the same eight parameters as the h1tube form, so a caller can keep its arrays and strides
// and change only the function.
extern "C" PIPECORR_API int32_t pipecorr_hbtube_batch(
    int64_t N, int32_t THREADS,
    const int32_t* HTOPT, int64_t HTOPT_STRIDE,
    const double* HTGEO, int64_t HTGEO_STRIDE,
    const double* HTFLO, int64_t HTFLO_STRIDE,
    const double* HTPRP, int64_t HTPRP_STRIDE,
    double* HTTMP, int64_t HTTMP_STRIDE,
    double* HTRES, int64_t HTRES_STRIDE,
    int32_t* HTSTA, int64_t HTSTA_STRIDE,
    int32_t* STATUS, int64_t STATUS_STRIDE) {
    void* const a[] = {mutable_(HTOPT), mutable_(HTGEO), mutable_(HTFLO), mutable_(HTPRP), HTTMP, HTRES, HTSTA, STATUS};
    const int64_t s[] = {HTOPT_STRIDE, HTGEO_STRIDE, HTFLO_STRIDE, HTPRP_STRIDE, HTTMP_STRIDE, HTRES_STRIDE, HTSTA_STRIDE, STATUS_STRIDE};
    // Each form keeps an index of its own, so the first call here does its own lookup even if the
    // h1tube form has already run.
    static const int32_t index = pipecorr_export_index("hbtube");
    return pipecorr::batch::evaluate(index, N, THREADS, a, s, nullptr);
}

// The third form with this parameter list; HTTMP is non-const here as in the other two, so it
// needs storage that may be written.
extern "C" PIPECORR_API int32_t pipecorr_hctube_batch(
    int64_t N, int32_t THREADS,
    const int32_t* HTOPT, int64_t HTOPT_STRIDE,
    const double* HTGEO, int64_t HTGEO_STRIDE,
    const double* HTFLO, int64_t HTFLO_STRIDE,
    const double* HTPRP, int64_t HTPRP_STRIDE,
    double* HTTMP, int64_t HTTMP_STRIDE,
    double* HTRES, int64_t HTRES_STRIDE,
    int32_t* HTSTA, int64_t HTSTA_STRIDE,
    int32_t* STATUS, int64_t STATUS_STRIDE) {
    void* const a[] = {mutable_(HTOPT), mutable_(HTGEO), mutable_(HTFLO), mutable_(HTPRP), HTTMP, HTRES, HTSTA, STATUS};
    const int64_t s[] = {HTOPT_STRIDE, HTGEO_STRIDE, HTFLO_STRIDE, HTPRP_STRIDE, HTTMP_STRIDE, HTRES_STRIDE, HTSTA_STRIDE, STATUS_STRIDE};
    static const int32_t index = pipecorr_export_index("hctube");
    return pipecorr::batch::evaluate(index, N, THREADS, a, s, nullptr);
}

// Works on whole records: PT_STRIDE and OUT_STRIDE count records and not the fields inside them,
// so densely packed arrays of either use a stride of 1.
extern "C" PIPECORR_API int32_t pipecorr_derive_point_batch(
    int64_t N, int32_t THREADS,
    const PIPECORR_POINT* PT, int64_t PT_STRIDE,
    PIPECORR_DERIVED* OUT, int64_t OUT_STRIDE,
    int32_t* STATUS, int64_t STATUS_STRIDE) {
    // For the RESULT status kind, the return value of the scalar call is stored in the status
    // entry, which is how a function that returns its code reports one for every element.
    void* const a[] = {mutable_(PT), OUT, STATUS};
    const int64_t s[] = {PT_STRIDE, OUT_STRIDE, STATUS_STRIDE};
    static const int32_t index = pipecorr_export_index("pipecorr_derive_point");
    return pipecorr::batch::evaluate(index, N, THREADS, a, s, nullptr);
}

// Combines an int32 array, CORR, with arrays of records, and each has its own stride, so one point
// can be run through several values of CORR by giving PT a stride of 0.
extern "C" PIPECORR_API int32_t pipecorr_point_gradient_batch(
    int64_t N, int32_t THREADS,
    const int32_t* CORR, int64_t CORR_STRIDE,
    const PIPECORR_POINT* PT, int64_t PT_STRIDE,
    const PIPECORR_SETTINGS* S, int64_t S_STRIDE,
    PIPECORR_GRADIENT* OUT, int64_t OUT_STRIDE,
    int32_t* STATUS, int64_t STATUS_STRIDE) {
    void* const a[] = {mutable_(CORR), mutable_(PT), mutable_(S), OUT, STATUS};
    // Records shared through a stride of 0 are read by several threads at once, so the caller must
    // not change them until the call returns. OUT and STATUS need a stride other than 0 as soon as
    // N is above 1, if the table gives them written roles.
    const int64_t s[] = {CORR_STRIDE, PT_STRIDE, S_STRIDE, OUT_STRIDE, STATUS_STRIDE};
    static const int32_t index = pipecorr_export_index("pipecorr_point_gradient");
    return pipecorr::batch::evaluate(index, N, THREADS, a, s, nullptr);
}
