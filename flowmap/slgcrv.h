// Slug-unit curves at one slug-flow point.
#pragma once

#include <array>
#include <cstdint>

#include "flowmap/pntmod.h"

namespace pipecorr {

// Curve points (and trapezoidal nodes of each film integral).
inline constexpr int NCURVE = PIPECORR_MAP_NCURVE;

// Passes of the range halving; the holdup grid stops changing long before.
inline constexpr int SLGCRV_MAX_PASSES = 2000;

using CurveArray = std::array<double, NCURVE>;

struct CurveResult {
    CurveArray HE{};      // film-end holdup of each point
    CurveArray HFM{};     // mean film holdup
    CurveArray LSLUG{};   // slug body length, m
    CurveArray LFILM{};   // film zone length, m
    CurveArray VT{};      // front velocity, m/s
    CurveArray FSLUG{};   // slug frequency, 1/s
    CurveArray DPUNIT{};  // unit-mean pressure fall per length, Pa/m
    int32_t NVALID = 0;   // largest index with a positive slug length
    double FSCOR = 0.0;   // correlated slug frequency, 1/s
    double SCALE = 1.0;   // holdup-range scale of the reported pass
    int PASSES = 0;       // passes run
};

// Film profiles from the film holdup of the point toward its stratified
// holdup, the slug units they close, and the correlated frequency.
void SLGCRV(const MapModel& m, const PointResult& p, CurveResult& out) noexcept;

}  // namespace pipecorr
