// The map exports: grid rules, size discovery, result codes, which arguments
// each path writes, invalid records, the point curves and concurrent maps.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <thread>
#include <vector>

#include "flowmap/pntmod.h"
#include "pipecorr.h"
#include "support/flowmap_points.h"

namespace {

constexpr double kSentinel = -555.125;
constexpr int32_t kDimSentinel = -7;

// The water-air base record with a 5 x 5 grid from 0.01 m/s liquid and
// 0.1 m/s gas, and the point (0.3, 1.0) m/s.
MAPIN water_air(int32_t mode) {
    MAPIN in = pipecorr::test::water_air();
    in.VSL = 0.3;
    in.VSG = 1.0;
    in.ISTL = 1;
    in.ISTG = 2;
    in.NDECL = 3;
    in.NDECG = 3;
    in.NPDEC = 2;
    in.MODE = mode;
    return in;
}

struct MapCall {
    int32_t code = -1;
    MAPDIM dim{kDimSentinel, kDimSentinel, kDimSentinel, kDimSentinel};
    std::vector<double> vsl, vsg, stab;  // one canary element past the caller's length
};

MapCall call_map(const MAPIN& in, int32_t nxc, int32_t nyc) {
    MapCall c;
    const std::size_t nx = static_cast<std::size_t>(std::max(nxc, 0));
    const std::size_t ny = static_cast<std::size_t>(std::max(nyc, 0));
    c.vsl.assign(nx + 1, kSentinel);
    c.vsg.assign(ny + 1, kSentinel);
    c.stab.assign(nx * ny + 1, kSentinel);
    c.code = CALCMAPRESULTS(&in, &nxc, &nyc, &c.dim, c.vsl.data(), c.vsg.data(), c.stab.data());
    return c;
}

bool untouched(const std::vector<double>& v) {
    for (double x : v)
        if (x != kSentinel) return false;
    return true;
}

struct PointCall {
    int32_t code = -1;
    MAPDIM dim{kDimSentinel, kDimSentinel, kDimSentinel, kDimSentinel};
    std::vector<double> a[7];  // HFM, LSLUG, LFILM, VT, FSLUG, DPUNIT, RLSLF
    double fscor = kSentinel;
    bool all_untouched() const {
        for (const auto& v : a)
            if (!untouched(v)) return false;
        return fscor == kSentinel;
    }
};

PointCall call_point(const MAPIN& in, int32_t npt) {
    PointCall c;
    for (auto& v : c.a) v.assign(static_cast<std::size_t>(std::max(npt, 0)) + 1, kSentinel);
    c.code = CALCPOINTRESULTS(&in, &npt, &c.dim, c.a[0].data(), c.a[1].data(), c.a[2].data(),
                              c.a[3].data(), c.a[4].data(), c.a[5].data(), c.a[6].data(), &c.fscor);
    return c;
}

// ---------------------------------------------------------------- grid
TEST(FlowmapExports, GridAxesByIntegerPowersAndCellLayout) {
    MAPIN in = water_air(0);
    in.ISTL = 1;
    in.NDECL = 4;
    in.ISTG = 3;
    in.NDECG = 2;
    in.NPDEC = 3;
    // NX = 3 x 3 + 1 = 10 from 0.01 to 10 m/s; NY = 1 x 3 + 1 = 4 from 1 to 10 m/s.
    const MapCall c = call_map(in, 10, 4);
    ASSERT_EQ(c.code, PIPECORR_MAP_OK);
    EXPECT_EQ(c.dim.NX, 10);
    EXPECT_EQ(c.dim.NY, 4);
    EXPECT_EQ(c.dim.NCAP, 100);
    EXPECT_EQ(c.dim.NVALID, kDimSentinel);
    EXPECT_EQ(c.vsl[0], 0.01);
    EXPECT_EQ(c.vsg[0], 1.0);
    // r = 10^(1/3) carries half an ulp; r^n by squaring about n ulps.
    for (int j = 0; j < 10; ++j)
        EXPECT_NEAR(c.vsl[j], 0.01 * std::pow(10.0, j / 3.0), (j + 1) * 2.3e-16 * c.vsl[j]) << j;
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(c.vsg[k], std::pow(10.0, k / 3.0), (k + 1) * 2.3e-16 * c.vsg[k]) << k;
    EXPECT_NEAR(c.vsl[3], 0.1, 1e-16);  // start x r^3
    EXPECT_EQ(c.vsl[10], kSentinel);
    EXPECT_EQ(c.vsg[4], kSentinel);
    EXPECT_EQ(c.stab[40], kSentinel);
    // Cell (j, k) at (j - 1) + (k - 1) NX holds the point model at (liquid j, gas k).
    const pipecorr::MapModel m = pipecorr::map_model(in);
    for (int k = 0; k < 4; ++k)
        for (int j = 0; j < 10; ++j) {
            pipecorr::PointResult r;
            pipecorr::PNTMOD(m, c.vsl[j], c.vsg[k], r);
            EXPECT_EQ(c.stab[static_cast<std::size_t>(j + 10 * k)], r.STAB) << j << " " << k;
        }
    // This pipe has stable, unstable non-slug and slug cells.
    int pos = 0, neg = 0;
    for (int i = 0; i < 40; ++i) (c.stab[i] > 0 ? pos : neg)++;
    EXPECT_GT(pos, 0);
    EXPECT_GT(neg, 0);
}

TEST(FlowmapExports, SingleValueAxes) {
    // One decade value: the start value alone.
    MAPIN in = water_air(0);
    in.NDECL = 1;
    in.ISTL = 3;
    in.NDECG = 2;
    in.ISTG = 0;
    MapCall c = call_map(in, 1, 3);
    ASSERT_EQ(c.code, PIPECORR_MAP_OK);
    EXPECT_EQ(c.dim.NX, 1);
    EXPECT_EQ(c.dim.NY, 3);
    EXPECT_EQ(c.vsl[0], 1.0);
    EXPECT_EQ(c.vsg[0], 0.001);
    EXPECT_DOUBLE_EQ(c.vsg[1], 0.001 * std::sqrt(10.0));
    EXPECT_DOUBLE_EQ(c.vsg[2], 0.01);

    // No points per decade: one value on each axis, whatever the decades.
    in.NPDEC = 0;
    in.NDECL = 5;
    in.NDECG = 4;
    c = call_map(in, 1, 1);
    ASSERT_EQ(c.code, PIPECORR_MAP_OK);
    EXPECT_EQ(c.dim.NX, 1);
    EXPECT_EQ(c.dim.NY, 1);
    EXPECT_EQ(c.vsl[0], 1.0);
    EXPECT_EQ(c.vsg[0], 0.001);
    EXPECT_EQ(c.stab[1], kSentinel);
}

TEST(FlowmapExports, SizeDiscoveryInTwoCalls) {
    const MAPIN in = water_air(0);  // NX = NY = 2 x 2 + 1 = 5
    MapCall c = call_map(in, 0, 0);
    EXPECT_EQ(c.code, PIPECORR_MAP_SIZE);
    EXPECT_EQ(c.dim.NX, 5);
    EXPECT_EQ(c.dim.NY, 5);
    EXPECT_EQ(c.dim.NCAP, 100);
    EXPECT_EQ(c.dim.NVALID, kDimSentinel);
    EXPECT_TRUE(untouched(c.vsl) && untouched(c.vsg) && untouched(c.stab));

    c = call_map(in, 5, 4);  // one length right, one wrong
    EXPECT_EQ(c.code, PIPECORR_MAP_SIZE);
    EXPECT_TRUE(untouched(c.vsl) && untouched(c.vsg) && untouched(c.stab));

    c = call_map(in, c.dim.NX, c.dim.NY);
    EXPECT_EQ(c.code, PIPECORR_MAP_OK);
    EXPECT_DOUBLE_EQ(c.vsl[4], 1.0);  // 0.01 x (10^(1/2))^4
    EXPECT_EQ(c.vsl[5], kSentinel);
    EXPECT_EQ(c.stab[24] == kSentinel, false);
    EXPECT_EQ(c.stab[25], kSentinel);
    EXPECT_EQ(c.dim.NVALID, kDimSentinel);
}

TEST(FlowmapExports, WholeMapWithoutEquilibrium) {
    // Uphill, laminar-only friction: the gravity term dominates every holdup,
    // no cell has a stratified equilibrium.
    MAPIN in = water_air(0);
    in.THETA = 0.5;
    in.IFRIC = 2;
    const MapCall c = call_map(in, 5, 5);
    ASSERT_EQ(c.code, PIPECORR_MAP_OK);
    for (int i = 0; i < 25; ++i) EXPECT_EQ(c.stab[i], -1.0) << i;
}

TEST(FlowmapExports, RecordIsNotWritten) {
    MAPIN in = water_air(0);
    const MAPIN before = in;
    call_map(in, 5, 5);
    EXPECT_EQ(std::memcmp(&in, &before, sizeof in), 0);
    in.MODE = 1;
    const MAPIN before_point = in;
    call_point(in, 100);
    EXPECT_EQ(std::memcmp(&in, &before_point, sizeof in), 0);
}

// ---------------------------------------------------------------- point
TEST(FlowmapExports, PointCurvesCloseTheSlugUnit) {
    const MAPIN in = water_air(1);  // liquid 0.3, gas 1 m/s: a slug point
    const PointCall c = call_point(in, 103);
    ASSERT_EQ(c.code, PIPECORR_MAP_OK);
    EXPECT_EQ(c.dim.NX, 5);
    EXPECT_EQ(c.dim.NY, 5);
    EXPECT_EQ(c.dim.NCAP, 100);
    ASSERT_GE(c.dim.NVALID, 50);
    ASSERT_LE(c.dim.NVALID, 100);
    // HLS = 1/(1 + (1.3/8.66)^1.39) = 1/(1 + exp(1.39 ln 0.1501155)) = 1/(1 + 0.0716525) = 0.9331383
    const double vm = 1.3, hls = 1.0 / (1.0 + std::pow(vm / 8.66, 1.39));
    EXPECT_NEAR(hls, 0.9331383, 1e-7);
    const auto &hfm = c.a[0], &ls = c.a[1], &lf = c.a[2], &vt = c.a[3], &fs = c.a[4], &rl = c.a[6];
    int units = 0;
    for (int i = 0; i < 100; ++i) {
        SCOPED_TRACE(i + 1);
        if (ls[i] > 0.0) {
            ++units;
            // Film fraction of the unit from the returned lengths equals the mass
            // balance (HLS VM - VSL)/(VT (HLS - HFM)).
            EXPECT_NEAR(lf[i] / (lf[i] + ls[i]), (hls * vm - 0.3) / (vt[i] * (hls - hfm[i])), 1e-12);
            EXPECT_NEAR(fs[i], vt[i] / (lf[i] + ls[i]), 1e-14 * fs[i]);
        } else {
            EXPECT_EQ(fs[i], 0.0);
        }
        if (i < c.dim.NVALID)
            EXPECT_EQ(rl[i], lf[i] > 0.0 ? ls[i] / lf[i] : 0.0);
        else
            EXPECT_EQ(rl[i], 0.0);
        if (lf[i] == 0.0) {
            EXPECT_EQ(hfm[i], 0.0);
        }
    }
    EXPECT_GT(units, 0);
    EXPECT_GT(ls[c.dim.NVALID - 1], 0.0);
    EXPECT_TRUE(std::isfinite(c.fscor));
    // Elements past the 100th are never written.
    for (const auto& v : c.a)
        for (int i = 100; i < 104; ++i) EXPECT_EQ(v[static_cast<std::size_t>(i)], kSentinel);
}

TEST(FlowmapExports, PointArraysTooShort) {
    const MAPIN in = water_air(1);
    PointCall c = call_point(in, 99);
    EXPECT_EQ(c.code, PIPECORR_MAP_SIZE);
    EXPECT_EQ(c.dim.NCAP, 100);
    EXPECT_GE(c.dim.NVALID, 50);
    EXPECT_TRUE(c.all_untouched());
    c = call_point(in, 100);
    EXPECT_EQ(c.code, PIPECORR_MAP_OK);
    EXPECT_FALSE(c.all_untouched());
}

TEST(FlowmapExports, PointWithoutSlugFlow) {
    struct Row {
        double vsl, vsg;
        int32_t nvalid;
        const char* what;
    };
    const Row rows[] = {
        {0.01, 0.5, 0, "stable stratified flow"},
        {0.1, 0.0, 0, "no stratified equilibrium"},
        {0.001, 20.0, -1, "film zone longer than the unit"},
        {1.0, 0.01, -2, "more liquid than the slug body carries"},
    };
    for (const Row& r : rows) {
        MAPIN in = water_air(1);
        in.VSL = r.vsl;
        in.VSG = r.vsg;
        for (int32_t npt : {0, 100}) {
            const PointCall c = call_point(in, npt);
            EXPECT_EQ(c.code, PIPECORR_MAP_OK) << r.what;
            EXPECT_EQ(c.dim.NCAP, 0) << r.what;
            EXPECT_EQ(c.dim.NVALID, r.nvalid) << r.what;
            EXPECT_EQ(c.dim.NX, 5) << r.what;
            EXPECT_TRUE(c.all_untouched()) << r.what;
        }
    }
}

// ----------------------------------------------------- physical ranges
TEST(FlowmapExports, PhysicalRangeLimitsAreValid) {
    // Each limit itself, one property at a time (the others water and air).
    const struct {
        const char* what;
        double MAPIN::*field;
        double value;
    } rows[] = {
        {"RHOL 1e-4", &MAPIN::RHOL, 1e-4}, {"RHOL 1e5", &MAPIN::RHOL, 1e5},
        {"RHOG 1e-4", &MAPIN::RHOG, 1e-4}, {"RHOG 1e5", &MAPIN::RHOG, 1e5},
        {"VISL 1e-9", &MAPIN::VISL, 1e-9}, {"VISL 1e9", &MAPIN::VISL, 1e9},
        {"VISG 1e-9", &MAPIN::VISG, 1e-9}, {"VISG 1e9", &MAPIN::VISG, 1e9},
        {"D 1e-5", &MAPIN::D, 1e-5},       {"D 100", &MAPIN::D, 100.0},
        {"ROUGH 0", &MAPIN::ROUGH, 0.0},   {"ROUGH 1e-12", &MAPIN::ROUGH, 1e-12},
        {"ROUGH = D", &MAPIN::ROUGH, 0.05},
    };
    for (const auto& row : rows) {
        MAPIN in = water_air(0);
        in.*row.field = row.value;
        const int32_t code = call_map(in, 5, 5).code;
        EXPECT_TRUE(code == PIPECORR_MAP_OK || code == PIPECORR_MAP_NONFINITE) << row.what;
        in.MODE = 1;
        EXPECT_NE(call_point(in, 100).code, PIPECORR_MAP_INVALID) << row.what;
    }
}

// Records that failed before: the three fuzzer inputs that ran every cell of
// a 31 x 19 film-level map to the substitution cap (seconds per call) are now
// invalid; results that came out infinite or NaN with success now give 30.
TEST(FlowmapExports, RecordsThatFailedBefore) {
    auto slow = [](double rhol, double visl, double rhog, double visg, double d, double theta,
                   double rough, int32_t ihls, double hlsu, int32_t ifric) {
        MAPIN in = water_air(0);
        in.RHOL = rhol, in.VISL = visl, in.RHOG = rhog, in.VISG = visg, in.D = d;
        in.THETA = theta, in.ROUGH = rough, in.IHLS = ihls, in.HLSU = hlsu, in.IFRIC = ifric;
        in.IVT = 2, in.ISTL = 0, in.ISTG = 0, in.NDECL = 6, in.NDECG = 4, in.NPDEC = 6;
        return in;
    };
    const MAPIN slow_records[] = {
        slow(1.24e-6, 1.99e-5, 0.00245, 2.1e-314, 1.0e-6, 0.993, 1.27e3, 1, 0.0559, 0),
        slow(7.81e4, 1.29, 0.977, 3.53e-4, 1.4e-309, 1.2, 102.0, 0, 0.5, 1),
        slow(1.24e-6, 1.83e-6, 217.0, 2.1e-314, 1.0e-6, -1.38, 7.02e-4, 1, 0.105, 0),
    };
    for (const MAPIN& in : slow_records) {
        const MapCall c = call_map(in, 31, 19);
        EXPECT_EQ(c.code, PIPECORR_MAP_INVALID);
        EXPECT_EQ(c.dim.NX, 31);
        EXPECT_EQ(c.dim.NY, 19);
        EXPECT_TRUE(untouched(c.stab));
    }

    // A 320-value liquid axis from 0.001 m/s with one point per decade:
    // 0.001 * 10^308 = 1e305 is the last finite value, 10^309 overflows.
    MAPIN wide = water_air(0);
    wide.ISTL = 0, wide.NDECL = 320, wide.NDECG = 1, wide.NPDEC = 1;
    const MapCall w = call_map(wide, 320, 1);
    EXPECT_EQ(w.code, PIPECORR_MAP_NONFINITE);
    EXPECT_DOUBLE_EQ(w.vsl[308], 1e305);
    EXPECT_TRUE(std::isinf(w.vsl[309]));
    EXPECT_TRUE(std::isnan(w.stab[319]));  // cells are written as computed
    EXPECT_EQ(w.vsl[320], kSentinel);

    // A front velocity C0 * VM that overflows at a slug point: the curves
    // would be NaN; 30 and no array written.
    MAPIN front = water_air(1);
    front.IVT = 1, front.C0 = 1e308, front.VSL = 1.0, front.VSG = 2.0;
    const PointCall p = call_point(front, 100);
    EXPECT_EQ(p.code, PIPECORR_MAP_NONFINITE);
    EXPECT_EQ(p.dim.NCAP, 100);
    EXPECT_TRUE(p.all_untouched());
}

// -------------------------------------------------------------- invalid
TEST(FlowmapExports, InvalidRecords) {
    struct Row {
        const char* what;
        int32_t mode;  // the export: 0 map, 1 point
        void (*edit)(MAPIN&);
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    static double s_nan;  // captured by the plain-function edits below
    s_nan = nan;
    const Row rows[] = {
        {"liquid start index -1", 0, [](MAPIN& r) { r.ISTL = -1; }},
        {"liquid start index 4", 0, [](MAPIN& r) { r.ISTL = 4; }},
        {"gas start index 4", 0, [](MAPIN& r) { r.ISTG = 4; }},
        {"negative points per decade", 0, [](MAPIN& r) { r.NPDEC = -1; }},
        {"map export in point mode", 0, [](MAPIN& r) { r.MODE = 1; }},
        {"map export in mode 2", 0, [](MAPIN& r) { r.MODE = 2; }},
        {"point export in map mode", 1, [](MAPIN& r) { r.MODE = 0; }},
        {"zero diameter", 0, [](MAPIN& r) { r.D = 0.0; }},
        {"negative liquid density", 1, [](MAPIN& r) { r.RHOL = -1.0; }},
        {"zero gas viscosity", 0, [](MAPIN& r) { r.VISG = 0.0; }},
        {"NaN liquid viscosity", 1, [](MAPIN& r) { r.VISL = s_nan; }},
        {"infinite gas density", 0, [](MAPIN& r) { r.RHOG = HUGE_VAL; }},
        {"negative roughness", 1, [](MAPIN& r) { r.ROUGH = -1e-5; }},
        // Physical ranges: just outside each limit, and the subnormal and
        // absurd magnitudes that sent every cell to the substitution cap.
        {"liquid density below 1e-4", 0, [](MAPIN& r) { r.RHOL = 0.99e-4; }},
        {"gas density above 1e5", 1, [](MAPIN& r) { r.RHOG = 1.01e5; }},
        {"liquid viscosity below 1e-9", 1, [](MAPIN& r) { r.VISL = 0.99e-9; }},
        {"gas viscosity above 1e9", 0, [](MAPIN& r) { r.VISG = 1.01e9; }},
        {"subnormal gas viscosity", 0, [](MAPIN& r) { r.VISG = 2.1e-314; }},
        {"diameter below 1e-5", 1, [](MAPIN& r) { r.D = 0.99e-5; }},
        {"subnormal diameter", 0, [](MAPIN& r) { r.D = 1.4e-309; }},
        {"diameter above 100 m", 0, [](MAPIN& r) { r.D = 101.0; }},
        {"subnormal roughness", 1, [](MAPIN& r) { r.ROUGH = 1e-320; }},
        {"roughness below 1e-12 m", 0, [](MAPIN& r) { r.ROUGH = 0.99e-12; }},
        {"roughness above the diameter", 0, [](MAPIN& r) { r.ROUGH = 0.0501; }},
        {"NaN angle", 0, [](MAPIN& r) { r.THETA = s_nan; }},
        {"NaN distribution coefficient used", 1, [](MAPIN& r) { r.IVT = 1, r.C0 = s_nan; }},
        {"slug holdup above 1 used", 0, [](MAPIN& r) { r.IHLS = 1, r.HLSU = 1.5; }},
        {"negative liquid velocity of the point", 1, [](MAPIN& r) { r.VSL = -0.1; }},
        {"NaN gas velocity of the point", 1, [](MAPIN& r) { r.VSG = s_nan; }},
    };
    for (const Row& row : rows) {
        MAPIN in = water_air(row.mode);
        row.edit(in);
        // Sizes as defined, also for a negative NPDEC: (3 - 1) x NPDEC + 1.
        const int32_t n = 2 * in.NPDEC + 1;
        if (row.mode == 0) {
            const MapCall c = call_map(in, 5, 5);
            EXPECT_EQ(c.code, PIPECORR_MAP_INVALID) << row.what;
            EXPECT_EQ(c.dim.NX, n) << row.what;
            EXPECT_EQ(c.dim.NY, n) << row.what;
            EXPECT_EQ(c.dim.NCAP, 100) << row.what;
            EXPECT_EQ(c.dim.NVALID, kDimSentinel) << row.what;
            EXPECT_TRUE(untouched(c.vsl) && untouched(c.vsg) && untouched(c.stab)) << row.what;
        } else {
            const PointCall c = call_point(in, 100);
            EXPECT_EQ(c.code, PIPECORR_MAP_INVALID) << row.what;
            EXPECT_EQ(c.dim.NX, n) << row.what;
            EXPECT_EQ(c.dim.NCAP, 100) << row.what;
            EXPECT_EQ(c.dim.NVALID, kDimSentinel) << row.what;
            EXPECT_TRUE(c.all_untouched()) << row.what;
        }
    }
    // Unused fields are not checked: a NaN drift velocity with the Froude rule,
    // or an odd grid description in point mode.
    MAPIN in = water_air(1);
    in.VD = nan;
    in.ISTL = 9;
    in.NPDEC = -3;
    EXPECT_EQ(call_point(in, 100).code, PIPECORR_MAP_OK);
}

TEST(FlowmapExports, GridSizesBeyondA32BitCount) {
    // NX = (2^31 - 2) x 2 + 1 does not fit: NX is not written, NY is.
    MAPIN in = water_air(0);
    in.NDECL = std::numeric_limits<int32_t>::max();
    MapCall c = call_map(in, 0, 0);
    EXPECT_EQ(c.code, PIPECORR_MAP_INVALID);
    EXPECT_EQ(c.dim.NX, kDimSentinel);
    EXPECT_EQ(c.dim.NY, 5);
    EXPECT_EQ(c.dim.NCAP, 100);
    // The point export reports the sizes too, so the same record is invalid there.
    in.MODE = 1;
    EXPECT_EQ(call_point(in, 100).code, PIPECORR_MAP_INVALID);

    // 50001 x 50001 cells: each axis fits, the cell count does not. The caller
    // claims matching lengths; nothing may be written (small canary arrays).
    in = water_air(0);
    in.NDECL = in.NDECG = 50001;
    in.NPDEC = 1;
    const int32_t n = 50001;
    MAPDIM dim{kDimSentinel, kDimSentinel, kDimSentinel, kDimSentinel};
    double vl[2] = {kSentinel, kSentinel}, vg[2] = {kSentinel, kSentinel}, st[2] = {kSentinel, kSentinel};
    EXPECT_EQ(CALCMAPRESULTS(&in, &n, &n, &dim, vl, vg, st), PIPECORR_MAP_INVALID);
    EXPECT_EQ(dim.NX, n);
    EXPECT_EQ(dim.NY, n);
    EXPECT_EQ(dim.NCAP, 100);
    EXPECT_TRUE(vl[0] == kSentinel && vg[0] == kSentinel && st[0] == kSentinel);
}

TEST(FlowmapExports, EmptyGrid) {
    // No decade values: NX = (0 - 1) x 1 + 1 = 0; a caller that agrees gets
    // success and no array element written.
    MAPIN in = water_air(0);
    in.NDECL = 0;
    in.NPDEC = 1;
    const MapCall c = call_map(in, 0, 3);
    EXPECT_EQ(c.code, PIPECORR_MAP_OK);
    EXPECT_EQ(c.dim.NX, 0);
    EXPECT_TRUE(untouched(c.vsl) && untouched(c.stab));
}

// ---------------------------------------------------------- concurrency
TEST(FlowmapExports, TwoThreadsComputeMapsAtOnce) {
    MAPIN a = water_air(0);
    MAPIN b = water_air(0);
    b.IVT = 2;
    b.THETA = 0.02;
    b.RHOG = 20.0;
    const MapCall want_a = call_map(a, 5, 5), want_b = call_map(b, 5, 5);
    ASSERT_EQ(want_a.code, PIPECORR_MAP_OK);
    ASSERT_EQ(want_b.code, PIPECORR_MAP_OK);
    MAPIN p = water_air(1);
    const PointCall want_p = call_point(p, 100);
    bool same_a = true, same_b = true, same_p = true;
    std::thread ta([&] {
        for (int i = 0; i < 4; ++i) same_a = same_a && call_map(a, 5, 5).stab == want_a.stab;
    });
    std::thread tb([&] {
        for (int i = 0; i < 4; ++i) same_b = same_b && call_map(b, 5, 5).stab == want_b.stab;
    });
    std::thread tp([&] {
        for (int i = 0; i < 2; ++i) same_p = same_p && call_point(p, 100).a[2] == want_p.a[2];
    });
    ta.join();
    tb.join();
    tp.join();
    EXPECT_TRUE(same_a);
    EXPECT_TRUE(same_b);
    EXPECT_TRUE(same_p);
}

}  // namespace
