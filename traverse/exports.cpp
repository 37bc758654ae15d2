// C exports of the traverse family: thin shims over the internal core.
#include "traverse/traverse.h"

#include <limits>

using namespace pipecorr;

extern "C" {

// A null pointer is ignored; otherwise the whole structure is overwritten, so call this before
// changing individual options.
PIPECORR_API void pipecorr_traverse_defaults(PIPECORR_TRAVERSE_OPTIONS *OPT) {
    if (OPT) *OPT = traverse::default_options();
}

// Either missing pointer yields the same options status, and OUT is not written in that case.
PIPECORR_API int32_t pipecorr_blackoil(const PIPECORR_FLUID *FLUID, double P, double T,
                                       PIPECORR_BLACKOIL_PROPS *OUT) {
    if (!FLUID || !OUT) return PIPECORR_TRAV_BAD_OPTIONS;
    return traverse::blackoil_si(*FLUID, P, T, *OUT);
}

// A missing argument gives -1 rather than one of the status codes, because the return value here
// is a capacity.
PIPECORR_API int32_t pipecorr_traverse_capacity(const PIPECORR_WELL *WELL, const PIPECORR_TRAVERSE_OPTIONS *OPT) {
    if (!WELL || !OPT) return -1;
    return traverse::capacity(*WELL, *OPT);
}

PIPECORR_API int32_t pipecorr_traverse(const PIPECORR_WELL *WELL, const PIPECORR_FLUID *FLUID,
                                       const PIPECORR_RATES *RATES, const PIPECORR_TRAVERSE_OPTIONS *OPT,
                                       PIPECORR_TRAVERSE_POINT *OUT, int32_t CAPACITY,
                                       PIPECORR_TRAVERSE_RESULT *RES) {
    // RES comes first because the remaining argument failures are reported through it as well as
    // by the return value.
    if (!RES) return PIPECORR_TRAV_BAD_OPTIONS;
    if (!WELL || !FLUID || !RATES || !OPT) {
        *RES = PIPECORR_TRAVERSE_RESULT{};
        // After the reset to zero, these three become NaN so that a failed call cannot be mistaken
        // for a real depth, pressure or temperature of 0.
        RES->MD_FAIL = RES->P_END = RES->T_END = std::numeric_limits<double>::quiet_NaN();
        // The first missing argument in this order decides the status: with both FLUID and OPT
        // null, the result is the bad fluid code.
        RES->STATUS = !WELL ? PIPECORR_TRAV_BAD_SURVEY
                      : !FLUID ? PIPECORR_TRAV_BAD_FLUID
                      : !RATES ? PIPECORR_TRAV_BAD_RATES
                               : PIPECORR_TRAV_BAD_OPTIONS;
        return RES->STATUS;
    }
    // Without an output array the capacity is forced to 0, so a null OUT with CAPACITY 500 still
    // passes 0.
    return traverse::run(*WELL, *FLUID, *RATES, *OPT, OUT, OUT ? CAPACITY : 0, *RES);
}

// The null checks follow the same order as in pipecorr_traverse, but an early return leaves PEND
// and STATUS untouched.
PIPECORR_API int32_t pipecorr_vlp(const PIPECORR_WELL *WELL, const PIPECORR_FLUID *FLUID,
                                  const PIPECORR_RATES *RATES, const PIPECORR_TRAVERSE_OPTIONS *OPT,
                                  const double *QL, int32_t NQ, double *PEND, int32_t *STATUS) {
    if (!WELL) return PIPECORR_TRAV_BAD_SURVEY;
    if (!FLUID) return PIPECORR_TRAV_BAD_FLUID;
    if (!RATES) return PIPECORR_TRAV_BAD_RATES;
    if (!OPT) return PIPECORR_TRAV_BAD_OPTIONS;
    return traverse::vlp(*WELL, *FLUID, *RATES, *OPT, QL, NQ, PEND, STATUS);
}

PIPECORR_API double pipecorr_ipr_pwf(const PIPECORR_IPR *IPR, double Q) {
    // There is no status output here, so NaN is the only failure signal.
    if (!IPR) return std::numeric_limits<double>::quiet_NaN();
    return traverse::ipr_pwf(*IPR, Q);
}

PIPECORR_API int32_t pipecorr_operating_point(const double *QL, const double *PEND, const int32_t *STATUS,
                                              int32_t NQ, const PIPECORR_IPR *IPR, double *QOP, double *POP,
                                              int32_t *NCROSS) {
    // These four are dereferenced below and must be checked first; the arrays go on as plain
    // pointers.
    if (!IPR || !QOP || !POP || !NCROSS) return PIPECORR_OP_BAD_INPUT;
    return traverse::operating_point(QL, PEND, STATUS, NQ, *IPR, *QOP, *POP, *NCROSS);
}

}  // extern "C"
