// No export allocates on the heap on its call path (the map's result arrays
// excepted).
#include <gtest/gtest.h>

#include <cstdlib>

#include "support/alloc_counter.h"
#include "support/batch_points.h"
#include "support/capture.h"
#include "support/reliability_jobs.h"

namespace {

TEST(Allocation, NoHeapAllocationOnAnyCallPath) {
    const auto jobs = pipecorr::test::reliability_jobs(30, 11);
    std::vector<unsigned char> out;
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
        ASSERT_EQ(c.run(1), PIPECORR_BATCH_OK) << c.ex().name;  // warm-up
        Counting count;
        const int32_t rc = c.run(1);
        EXPECT_EQ(count.count(), 0u) << c.ex().name;
        EXPECT_EQ(rc, PIPECORR_BATCH_OK);
    }
}

TEST(Allocation, ProbeSeesAnAllocation) {
    // Through a volatile pointer, so that the compiler cannot elide the pair.
    void* (*volatile alloc)(std::size_t) = std::malloc;
    pipecorr::test::Counting c;
    void* p = alloc(16);
    const std::size_t n = c.count();
    std::free(p);
    EXPECT_GE(n, 1u);
}

}  // namespace
