// Exports of the slug-flow map: marshal the record and the caller's arrays
// into the driver. All working storage lives on the caller's stack.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>

#include "flowmap/mapdrv.h"
#include "frame/frame.h"
#include "pipecorr.h"

using namespace pipecorr;

namespace {

// An empty range counts as finite, so a grid with an empty axis passes the checks.
bool all_finite(const double* v, std::size_t n) noexcept {
    for (std::size_t i = 0; i < n; ++i)
        if (!std::isfinite(v[i])) return false;
    return true;
}

}  // namespace

extern "C" PIPECORR_API int32_t CALCMAPRESULTS(const MAPIN* mapin, const int32_t* NXC,
                                               const int32_t* NYC, MAPDIM* mapdim, double* VSLGRD,
                                               double* VSGGRD, double* STAB) {
    const int32_t nxc = *NXC, nyc = *NYC;
    const MAPIN in = *mapin;
    MAPDIM dim = *mapdim;
    // Sizes go back to the caller before any check, so a call refused for its array sizes still
    // reports the NX and NY it needs: NDECL = 5 with NPDEC = 10 gives NX = 4 * 10 + 1 = 41.
    map_fill_sizes(in, dim);
    *mapdim = dim;
    if (!map_record_valid(in, 0)) return PIPECORR_MAP_INVALID;
    // The match must be exact because NX is also the column stride of STAB.
    if (dim.NX != nxc || dim.NY != nyc) return PIPECORR_MAP_SIZE;
    const MapModel m = map_model(in);
    const MapGridOut grid{VSLGRD, VSGGRD, STAB};
    MAPDRV(in, m, dim, &grid, nullptr);
    *mapdim = dim;
    // A valid record can give a size below 1, for example NDECL = 0 with NPDEC = 10 gives -9;
    // unclamped, the cast would turn that into a huge count.
    const auto nx = static_cast<std::size_t>(dim.NX > 0 ? dim.NX : 0);
    const auto ny = static_cast<std::size_t>(dim.NY > 0 ? dim.NY : 0);
    // The grid is computed in place, so the caller's arrays are already filled when this status is
    // returned.
    if (!all_finite(VSLGRD, nx) || !all_finite(VSGGRD, ny) || !all_finite(STAB, nx * ny))
        return PIPECORR_MAP_NONFINITE;
    return PIPECORR_MAP_OK;
}

extern "C" PIPECORR_API int32_t CALCPOINTRESULTS(const MAPIN* mapin, const int32_t* NPT,
                                                 MAPDIM* mapdim, double* HFM, double* LSLUG,
                                                 double* LFILM, double* VT, double* FSLUG,
                                                 double* DPUNIT, double* RLSLF, double* FSCOR) {
    const int32_t npt = *NPT;
    const MAPIN in = *mapin;
    MAPDIM dim = *mapdim;
    map_fill_sizes(in, dim);
    if (!map_record_valid(in, 1)) {
        *mapdim = dim;
        return PIPECORR_MAP_INVALID;
    }
    const MapModel m = map_model(in);
    PointCurves pc;
    MAPDRV(in, m, dim, nullptr, &pc);
    *mapdim = dim;
    // MAPDRV zeroes NCAP when no slug unit forms. That is a normal result: NVALID carries the
    // reason and the curve arrays stay untouched.
    if (dim.NCAP <= 0) return PIPECORR_MAP_OK;
    if (npt < dim.NCAP) return PIPECORR_MAP_SIZE;
    // Every curve is checked before the first copy, so a failure leaves the caller's arrays
    // unchanged.
    for (const CurveArray* a : {&pc.c.HFM, &pc.c.LSLUG, &pc.c.LFILM, &pc.c.VT, &pc.c.FSLUG,
                                &pc.c.DPUNIT, &pc.RLSLF})
        if (!all_finite(a->data(), a->size())) return PIPECORR_MAP_NONFINITE;
    if (!std::isfinite(pc.c.FSCOR)) return PIPECORR_MAP_NONFINITE;
    const auto put = [](double* dst, const CurveArray& src) { std::copy(src.begin(), src.end(), dst); };
    // Whole curves are copied, not just the first NVALID entries, hence the check of npt against
    // NCAP.
    put(HFM, pc.c.HFM);
    put(LSLUG, pc.c.LSLUG);
    put(LFILM, pc.c.LFILM);
    put(VT, pc.c.VT);
    put(FSLUG, pc.c.FSLUG);
    put(DPUNIT, pc.c.DPUNIT);
    put(RLSLF, pc.RLSLF);
    *FSCOR = pc.c.FSCOR;
    return PIPECORR_MAP_OK;
}
