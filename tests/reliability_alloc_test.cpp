// No export allocates on the heap on its call path (the map's result arrays
// excepted).
#include <gtest/gtest.h>

#include <cstdlib>

#include "support/alloc_counter.h"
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
