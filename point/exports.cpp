// Export shims of the operating-point routines.
#include "pipecorr.h"
#include "point/point.h"

extern "C" PIPECORR_API int32_t pipecorr_derive_point(const PIPECORR_POINT* PT, PIPECORR_DERIVED* OUT) {
    if (!PT || !OUT) return -1;
    return pipecorr::derive_point(*PT, *OUT);
}

extern "C" PIPECORR_API void pipecorr_default_settings(PIPECORR_SETTINGS* S) {
    // A null S makes the call do nothing.
    if (S) *S = pipecorr::default_settings();
}

extern "C" PIPECORR_API int32_t pipecorr_point_gradient(int32_t CORR, const PIPECORR_POINT* PT,
                                                        const PIPECORR_SETTINGS* S, PIPECORR_GRADIENT* OUT) {
    // A null S is not an error here, unlike the other pointers: it selects the default settings
    // below. Every early return, including a code passed on from derive_point, leaves OUT
    // unwritten.
    if (!PT || !OUT || !pipecorr::known_correlation(CORR)) return -1;
    PIPECORR_DERIVED d;
    const int32_t rc = pipecorr::derive_point(*PT, d);
    if (rc != 0) return rc;
    const PIPECORR_SETTINGS s = S ? *S : pipecorr::default_settings();
    pipecorr::point_gradient(CORR, *PT, d, s, *OUT);
    return 0;
}
