// Export shims of the in-tube heat-transfer coefficients.
#include "frame/frame.h"
#include "pipecorr.h"
#include "tubeheat/h1tube.h"
#include "tubeheat/hbtube.h"
#include "tubeheat/hctube.h"

// Passes the caller's arrays on unchanged and unchecked; HTRES[HTRES_HIN] is read as a starting
// estimate before the result overwrites it.
extern "C" PIPECORR_API void h1tube(const int32_t* HTOPT, const double* HTGEO, const double* HTFLO,
                                    const double* HTPRP, double* HTTMP, double* HTRES,
                                    int32_t* HTSTA) {
    // The namespace qualifier is needed: a bare h1tube would name this export and call itself.
    pipecorr::h1tube(HTOPT, HTGEO, HTFLO, HTPRP, HTTMP, HTRES, HTSTA);
}

extern "C" PIPECORR_API void hbtube(const int32_t* HTOPT, const double* HTGEO, const double* HTFLO,
                                    const double* HTPRP, double* HTTMP, double* HTRES,
                                    int32_t* HTSTA) {
    pipecorr::hbtube(HTOPT, HTGEO, HTFLO, HTPRP, HTTMP, HTRES, HTSTA);
}

// HTRES[HTRES_HIN] and HTRES[HTRES_HFILM] seed the iteration; zero in both selects the built-in
// starting values.
extern "C" PIPECORR_API void hctube(const int32_t* HTOPT, const double* HTGEO, const double* HTFLO,
                                    const double* HTPRP, double* HTTMP, double* HTRES,
                                    int32_t* HTSTA) {
    pipecorr::hctube(HTOPT, HTGEO, HTFLO, HTPRP, HTTMP, HTRES, HTSTA);
}
