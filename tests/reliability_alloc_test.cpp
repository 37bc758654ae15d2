// No export allocates on the heap on its call path (the map's result arrays
// excepted).
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "support/alloc_counter.h"
#include "support/batch_points.h"
#include "support/capture.h"
#include "pipecorr/traverse.h"
#include "support/reliability_jobs.h"

namespace {

// Each job runs twice into the same buffer and only the second run is counted, so storage set up
// on first use does not show. The limit is the job's own library_allocs rather than a flat zero,
// which leaves room for the exports that are allowed to allocate their results.
TEST(Allocation, NoHeapAllocationOnAnyCallPath) {
    const auto jobs = pipecorr::test::reliability_jobs(30, 11);
    std::vector<unsigned char> out;
    // Capacity is taken up front, and clear() keeps it, so bytes the job appends do not grow the
    // vector inside the counted run as long as they fit in 1 MiB.
    out.reserve(1 << 20);
    for (const auto& j : jobs) {
        for (int32_t pass = 0; pass < 2; ++pass) {
            out.clear();
            if (pass == 0) {
                j.call(out);  // warm-up: the test's own per-thread buffers
                continue;
            }
            pipecorr::test::Counting c;
            j.call(out);
            EXPECT_LE(c.count(), j.library_allocs) << j.name;
        }
    }
}

// The batch forms on the caller's thread allocate nothing at all, for any
// number of elements: every export over a few property-suite points.
TEST(Allocation, NoHeapAllocationInBatchCallsOnOneThread) {
    using namespace pipecorr::test;
    std::mt19937_64 rng(12);
    std::vector<BatchColumns> calls;
    std::vector<TwoPhasePoint> tp;
    for (int k = 0; k < 40; ++k) tp.push_back(random_twophase(rng));
    for (const char* name : kTwoPhaseExports) calls.push_back(twophase_columns(name, tp));
    std::vector<GowInput> gow;
    for (int k = 0; k < 40; ++k) gow.push_back(random_gow(rng));
    calls.push_back(gow_columns(gow));
    // The three generators share one function type, so the loop variable is a plain function
    // pointer, and comparing it picks the export name that must go with the records.
    for (auto make : {random_h1tube, random_hbtube, random_hctube}) {
        std::vector<HtRecords> recs;
        for (int k = 0; k < 20; ++k) recs.push_back(make(rng));
        const char* name = make == random_h1tube ? "h1tube" : make == random_hbtube ? "hbtube" : "hctube";
        calls.push_back(heat_columns(name, recs));
    }
    std::vector<MAPIN> grids{random_mapin(rng, 0), random_mapin(rng, 0)};
    int64_t cap = 0;
    calls.push_back(map_grid_columns(grids, cap));
    calls.push_back(map_point_columns({random_mapin(rng, 1), random_mapin(rng, 1)}));
    const auto pts = operating_points(rng, 30);
    BatchColumns derive("pipecorr_derive_point", static_cast<int64_t>(pts.size()));
    BatchColumns gradient("pipecorr_point_gradient", static_cast<int64_t>(pts.size()));
    for (std::size_t i = 0; i < pts.size(); ++i) {
        derive.at<PIPECORR_POINT>("PT", i) = pts[i];
        gradient.at<PIPECORR_POINT>("PT", i) = pts[i];
        gradient.at<int32_t>("CORR", i) = PIPECORR_CORR_PIPES10;
    }
    gradient.omit("S");
    calls.push_back(derive);
    calls.push_back(gradient);

    for (BatchColumns& c : calls) {
        // The uncounted first run also proves that the columns are accepted; a call refused early
        // would reach a count of zero without doing the work.
        ASSERT_EQ(c.run(1), PIPECORR_BATCH_OK) << c.ex().name;  // warm-up
        Counting count;
        // The return code is kept in a local and checked after the count is read, so the counted
        // stretch holds the batch call and not the assertion on its result.
        const int32_t rc = c.run(1);
        EXPECT_EQ(count.count(), 0u) << c.ex().name;
        EXPECT_EQ(rc, PIPECORR_BATCH_OK);
    }
}

// Guards the tests above: a counter that missed allocations would let every zero count pass.
TEST(Allocation, ProbeSeesAnAllocation) {
    // Through a volatile pointer, so that the compiler cannot elide the pair.
    void* (*volatile alloc)(std::size_t) = std::malloc;
    pipecorr::test::Counting c;
    void* p = alloc(16);
    // Read before the free and the assertion, so that n reflects the malloc alone.
    const std::size_t n = c.count();
    std::free(p);
    EXPECT_GE(n, 1u);
}

}  // namespace

namespace {

// Unlike the tests above there is no warm-up, so even a one-time allocation in the first traverse
// would fail.
TEST(Allocation, TraverseAndVlpAllocateNothing) {
    // A 2000 m vertical gas-lift-like well: oil, water and free gas, every
    // correlation and the three-phase model; rows and VLP arrays are the caller's.
    std::vector<double> md, inc;
    // 21 stations 100 m apart: inclination stays 0 down to 1000 m (i = 10), then grows by 3 per
    // station to 30 at 2000 m (i = 20).
    for (int i = 0; i <= 20; ++i) {
        md.push_back(100.0 * i);
        inc.push_back(i < 10 ? 0.0 : 3.0 * (i - 10));
    }
    PIPECORR_WELL w{};
    w.N = 21;
    // Raw pointers into the vectors, taken after the last push_back because growth would move the
    // storage; N must match their length.
    w.MD = md.data();
    w.INC = inc.data();
    w.ID0 = 0.062;
    w.ROUGH0 = 1.6e-5;
    w.TKIND = PIPECORR_TEMP_RAMEY;
    w.TSURF = 288.0;
    w.GEOGRAD = 0.03;
    w.TBOTTOM = NAN;
    w.TTOP = NAN;
    w.RELAX = NAN;
    const PIPECORR_FLUID f{35.0, 0.65, 1.07, 0.005, 0.0, NAN, NAN, PIPECORR_Z_KAREEM, 0};
    const PIPECORR_RATES r{0.0005, 0.0005, 500.0, PIPECORR_GAS_GLR, 0};
    std::vector<PIPECORR_TRAVERSE_POINT> rows(4096);
    double q[3] = {0.0005, 0.001, 0.002}, p[3];
    int32_t st[3];
    for (int32_t corr : {1, 2, 4, 6, 7, 8, 9, 10, PIPECORR_CORR_BEGGS_BRILL, PIPECORR_CORR_GOW}) {
        PIPECORR_TRAVERSE_OPTIONS o;
        pipecorr_traverse_defaults(&o);
        o.PKNOWN = 1.5e6;
        o.CORRELATION = corr;
        o.SUBPOINTS = 1;
        PIPECORR_TRAVERSE_RESULT res;
        pipecorr::test::Counting c;
        pipecorr_traverse(&w, &f, &r, &o, rows.data(), 4096, &res);
        // The three-phase model is run through the traverse only; for the others one count covers
        // both calls.
        if (corr != PIPECORR_CORR_GOW) pipecorr_vlp(&w, &f, &r, &o, q, 3, p, st);
        EXPECT_EQ(c.count(), 0u) << corr;
        EXPECT_EQ(res.STATUS, PIPECORR_TRAV_OK) << corr;
    }
}

}  // namespace
