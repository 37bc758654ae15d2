// Slug-flow map records for the tests: the water-air base record of the unit
// tests and random valid records for the property, concurrency and allocation
// suites.
//
// Random records:
// Domain: liquids of 600-1200 kg/m3 and 5e-4-0.05 Pa.s, gases of 1-100 kg/m3,
// pipes of 20-300 mm within 10 degrees of horizontal, every front-velocity,
// slug-holdup and friction option; small grids (2-3 decades, 3-4 points per
// decade) so that a call stays short.
#pragma once

#include <cmath>
#include <cstring>
#include <random>

#include "pipecorr.h"

namespace pipecorr::test {

// Water and air near atmospheric pressure in a 5 cm horizontal smooth pipe:
// Froude-number front velocity (C0 = 1.2, VD = 0.3 for IVT = 1), correlated
// slug-body holdup (HLSU = 0.5 for IHLS = 1), smooth-pipe friction; no grid,
// no point and MODE 0.
inline MAPIN water_air() {
    MAPIN in;
    std::memset(&in, 0, sizeof in);
    in.RHOL = 1000.0;
    in.VISL = 1e-3;
    in.RHOG = 1.2;
    in.VISG = 1.8e-5;
    in.D = 0.05;
    in.C0 = 1.2;
    in.VD = 0.3;
    in.HLSU = 0.5;
    return in;
}

inline MAPIN random_mapin(std::mt19937_64& rng, int32_t mode) {
    std::uniform_real_distribution<double> u(0.0, 1.0);
    auto lu = [&](double a, double b) { return std::exp(std::log(a) + u(rng) * std::log(b / a)); };
    auto pick = [&](int n) { return static_cast<int32_t>(std::uniform_int_distribution<int>(0, n - 1)(rng)); };
    MAPIN m;
    std::memset(&m, 0, sizeof m);
    m.RHOL = 600 + 600 * u(rng);
    m.VISL = lu(5e-4, 0.05);
    m.RHOG = lu(1, 100);
    m.VISG = 1e-5 + 1e-5 * u(rng);
    m.D = lu(0.02, 0.3);
    m.THETA = (u(rng) - 0.5) * 0.35;
    m.ROUGH = u(rng) * 5e-4;
    m.C0 = 1.2;
    m.VD = 0.3;
    m.HLSU = 0.5 + 0.5 * u(rng);
    m.VSL = lu(0.01, 2.0);
    m.VSG = lu(0.1, 20.0);
    m.ISTL = pick(3);
    m.ISTG = 1 + pick(3);
    m.NDECL = 2 + pick(2);
    m.NDECG = 2 + pick(2);
    m.NPDEC = 3 + pick(2);
    m.IVT = pick(3);
    m.IHLS = pick(2);
    m.IFRIC = pick(2);
    m.MODE = mode;
    return m;
}

inline int32_t map_cells(const MAPIN& m) {
    const int32_t nx = (m.NDECL - 1) * (m.NPDEC > 0 ? m.NPDEC : 1) + 1;
    const int32_t ny = (m.NDECG - 1) * (m.NPDEC > 0 ? m.NPDEC : 1) + 1;
    return nx * ny;
}

}  // namespace pipecorr::test
