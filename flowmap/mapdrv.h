// Slug-flow map driver: grid sizes, record checks, the grid of point
// evaluations and the single point with its slug-unit curves.
#pragma once

#include <cstdint>

#include "flowmap/slgcrv.h"

namespace pipecorr {

// Grid sizes of the record, in a width that cannot overflow.
struct MapSize {
    int64_t NX = 0, NY = 0;
};
MapSize map_size(const MAPIN& in) noexcept;

// True when the record can be computed by the export of the given mode
// (0 grid, 1 point).
bool map_record_valid(const MAPIN& in, int32_t mode) noexcept;

// Writes the grid sizes into MAPDIM: NX and NY where they fit a 32-bit count,
// and NCAP = 100.
void map_fill_sizes(const MAPIN& in, MAPDIM& dim) noexcept;

// Caller's arrays of a grid computation: NX liquid values, NY gas values and
// NX x NY cells, liquid index fastest.
struct MapGridOut {
    double* VSLGRD = nullptr;
    double* VSGGRD = nullptr;
    double* STAB = nullptr;
};

// Curve store of the single point.
struct PointCurves {
    CurveResult c;
    CurveArray RLSLF{};
};

// Driver: fills the sizes of MAPDIM and, for MODE 0, computes the grid into
// `grid` (when given); for MODE 1, evaluates the point into `point` (when
// given) and stores NVALID and NCAP. Expects a record that passed
// map_record_valid.
void MAPDRV(const MAPIN& in, const MapModel& m, MAPDIM& dim, const MapGridOut* grid,
            PointCurves* point) noexcept;

// Integer power by repeated squaring (the grid's integer exponents).
double ipow(double x, int32_t n) noexcept;

}  // namespace pipecorr
