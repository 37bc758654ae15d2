// Slug-flow map driver.
#include "flowmap/mapdrv.h"

#include <cmath>
#include <limits>

namespace pipecorr {

namespace {

// First grid values of both axes, by start index.
constexpr double START[4] = {0.001, 0.01, 0.1, 1.0};

constexpr int64_t I32_MIN = std::numeric_limits<int32_t>::min();
constexpr int64_t I32_MAX = std::numeric_limits<int32_t>::max();

bool fits32(int64_t v) noexcept { return v >= I32_MIN && v <= I32_MAX; }

// Physical ranges of the record's properties (the header states them). They
// hold every real fluid and pipe with decades to spare; subnormal and absurd
// magnitudes outside them drive the film solves into the floating-point
// limits and give no meaningful map.
bool within(double v, double lo, double hi) noexcept { return v >= lo && v <= hi; }

bool physics_valid(const MAPIN& in, int32_t mode) noexcept {
    if (!within(in.RHOL, PIPECORR_MAP_RHO_MIN, PIPECORR_MAP_RHO_MAX) ||
        !within(in.RHOG, PIPECORR_MAP_RHO_MIN, PIPECORR_MAP_RHO_MAX) ||
        !within(in.VISL, PIPECORR_MAP_VIS_MIN, PIPECORR_MAP_VIS_MAX) ||
        !within(in.VISG, PIPECORR_MAP_VIS_MIN, PIPECORR_MAP_VIS_MAX) ||
        !within(in.D, PIPECORR_MAP_D_MIN, PIPECORR_MAP_D_MAX))
        return false;
    // Roughness 0 (smooth) or between the smallest meaningful value and D.
    if (!(in.ROUGH == 0.0 || within(in.ROUGH, PIPECORR_MAP_ROUGH_MIN, in.D))) return false;
    if (!std::isfinite(in.THETA)) return false;
    if (in.IVT == 1 && !(std::isfinite(in.C0) && std::isfinite(in.VD))) return false;
    if (in.IHLS == 1 && !(in.HLSU >= 0.0 && in.HLSU <= 1.0)) return false;
    if (mode == 1) {
        // Co-current superficial velocities in the flow direction.
        if (!(std::isfinite(in.VSL) && in.VSL >= 0.0 && std::isfinite(in.VSG) && in.VSG >= 0.0))
            return false;
    }
    return true;
}

void compute_grid(const MAPIN& in, const MapModel& m, int32_t NX, int32_t NY,
                  const MapGridOut& g) noexcept {
    const double r = std::pow(10.0, 1.0 / (in.NPDEC > 1 ? in.NPDEC : 1));
    const double sl = START[in.ISTL], sg = START[in.ISTG];
    // Counters run from 0 to below the size, so that an axis of INT32_MAX
    // values does not overflow them.
    for (int32_t k = 0; k < NY; ++k) g.VSGGRD[k] = sg * ipow(r, k);
    for (int32_t j = 0; j < NX; ++j) g.VSLGRD[j] = sl * ipow(r, j);
    // Every cell is independent; the axis values are formed again rather than
    // read back from the caller's arrays.
    PointResult pr;
    for (int32_t k = 0; k < NY; ++k) {
        const double vsg = sg * ipow(r, k);
        double* col = g.STAB + static_cast<std::size_t>(k) * static_cast<std::size_t>(NX);
        for (int32_t j = 0; j < NX; ++j) {
            PNTMOD(m, sl * ipow(r, j), vsg, pr);
            col[j] = pr.STAB;
        }
    }
}

}  // namespace

double ipow(double x, int32_t n) noexcept {
    uint32_t e = n < 0 ? 0u : static_cast<uint32_t>(n);
    double y = (e & 1u) ? x : 1.0;
    while (e >>= 1) {
        x = x * x;
        if (e & 1u) y = y * x;
    }
    return y;
}

MapSize map_size(const MAPIN& in) noexcept {
    MapSize s;
    s.NX = (static_cast<int64_t>(in.NDECL) - 1) * in.NPDEC + 1;
    s.NY = (static_cast<int64_t>(in.NDECG) - 1) * in.NPDEC + 1;
    return s;
}

bool map_record_valid(const MAPIN& in, int32_t mode) noexcept {
    if (in.MODE != mode) return false;
    const MapSize s = map_size(in);
    if (!fits32(s.NX) || !fits32(s.NY)) return false;
    if (mode == 0) {
        if (in.ISTL < 0 || in.ISTL > 3 || in.ISTG < 0 || in.ISTG > 3 || in.NPDEC < 0) return false;
        const int64_t cells = (s.NX > 0 ? s.NX : 0) * (s.NY > 0 ? s.NY : 0);
        if (cells > I32_MAX) return false;
    }
    return physics_valid(in, mode);
}

void map_fill_sizes(const MAPIN& in, MAPDIM& dim) noexcept {
    const MapSize s = map_size(in);
    if (fits32(s.NX)) dim.NX = static_cast<int32_t>(s.NX);
    if (fits32(s.NY)) dim.NY = static_cast<int32_t>(s.NY);
    dim.NCAP = NCURVE;
}

void MAPDRV(const MAPIN& in, const MapModel& m, MAPDIM& dim, const MapGridOut* grid,
            PointCurves* point) noexcept {
    map_fill_sizes(in, dim);
    if (in.MODE == 0) {
        if (grid) compute_grid(in, m, dim.NX, dim.NY, *grid);
        return;
    }
    if (in.MODE != 1 || !point) return;

    PointResult pr;
    PNTMOD(m, in.VSL, in.VSG, pr);
    if (pr.SLUGOK) {
        SLGCRV(m, pr, point->c);
        dim.NVALID = point->c.NVALID;
        point->RLSLF.fill(0.0);
        for (int32_t i = 0; i < dim.NVALID; ++i) {
            const double lf = point->c.LFILM[static_cast<std::size_t>(i)];
            point->RLSLF[static_cast<std::size_t>(i)] =
                lf > 0.0 ? point->c.LSLUG[static_cast<std::size_t>(i)] / lf : 0.0;
        }
        return;
    }
    dim.NCAP = 0;
    dim.NVALID = 0;
    if (pr.FLMLNG)
        dim.NVALID = -1;
    else if (pr.LIQOVR)
        dim.NVALID = -2;
}

}  // namespace pipecorr
