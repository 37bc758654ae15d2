// Every export called from many threads at once must give results bitwise
// equal to serial calls (runs under ThreadSanitizer in CI as well).
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "support/reliability_jobs.h"

namespace {

using pipecorr::test::Job;

// Serial results are computed first, on the calling thread, and serve as the reference. The
// workers then only read jobs and serial and report through two atomics, which leaves the
// assertion to the calling thread.
void expect_parallel_equals_serial(const std::vector<Job>& jobs, int nthreads, int rounds) {
    std::vector<std::vector<unsigned char>> serial;
    serial.reserve(jobs.size());
    for (const auto& j : jobs) serial.push_back(j.run());

    std::atomic<int> mismatches{0};
    std::atomic<int> first_bad{-1};
    std::vector<std::thread> threads;
    for (int t = 0; t < nthreads; ++t) {
        threads.emplace_back([&, t] {
            std::vector<std::size_t> order(jobs.size());
            for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
            // A different fixed seed per thread gives each its own job order, so different exports
            // tend to overlap.
            std::mt19937_64 rng(1234 + static_cast<unsigned>(t));
            for (int r = 0; r < rounds; ++r) {
                std::shuffle(order.begin(), order.end(), rng);
                for (std::size_t i : order) {
                    if (jobs[i].run() != serial[i]) {
                        ++mismatches;
                        int expected = -1;
                        // Succeeds only while first_bad is still -1, so the first recorded index
                        // stays; expected is set anew each time because a failed exchange
                        // overwrites it.
                        first_bad.compare_exchange_strong(expected, static_cast<int>(i));
                    }
                }
            }
        });
    }
    for (auto& th : threads) th.join();
    EXPECT_EQ(mismatches.load(), 0)
        << "first mismatch: " << (first_bad >= 0 ? jobs[static_cast<std::size_t>(first_bad)].name : "");
}

TEST(Concurrency, EveryExportFromManyThreadsEqualsSerial) {
    const auto jobs = pipecorr::test::reliability_jobs(/*points per export*/ 40, /*seed*/ 7);
    // An empty job list would pass without comparing anything.
    ASSERT_FALSE(jobs.empty());
    expect_parallel_equals_serial(jobs, 8, 2);
}

}  // namespace
