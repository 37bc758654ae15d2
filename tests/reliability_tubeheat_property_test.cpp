// Heat-transfer coefficients over random valid records (domain documented in
// support/tubeheat_points.h): finite and positive, with every status position
// set.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "support/tubeheat_points.h"

namespace {

using namespace pipecorr::test;

// The fixed seed makes a failing case number reproducible. A non-finite coefficient stops the run
// at once, while finite but nonpositive ones are tallied so that one failure after the loop shows
// how many of the n cases were affected.
template <class Make, class Run>
void check_positive(const char* name, Make make, Run run, int n) {
    std::mt19937_64 rng(42);
    int nonpositive = 0;
    for (int k = 0; k < n; ++k) {
        HtRecords r = make(rng);
        run(r);
        SCOPED_TRACE(std::string(name) + " case " + std::to_string(k));
        const double h = r.res[HTRES_HIN];
        ASSERT_TRUE(std::isfinite(h)) << h;
        // Counts zero as well as negative values; NaN cannot reach here past the assertion above.
        if (!(h > 0.0)) ++nonpositive;
        for (double v : r.tmp) EXPECT_FALSE(std::isnan(v));
        // A position still holding the sentinel was never stored by the run.
        EXPECT_NE(r.sta[HTSTA_INCONV], kSentinelInt);
    }
    EXPECT_EQ(nonpositive, 0) << name;
}

TEST(TubeHeatProperties, SinglePhaseCoefficientPositive) {
    check_positive("h1tube", random_h1tube, [](HtRecords& r) { r.run_h1(); }, 4000);
}

TEST(TubeHeatProperties, BoilingCoefficientPositive) {
    check_positive("hbtube", random_hbtube, [](HtRecords& r) { r.run_hb(); }, 4000);
}

TEST(TubeHeatProperties, CondensationCoefficientPositive) {
    check_positive("hctube", random_hctube, [](HtRecords& r) { r.run_hc(); }, 4000);
}

}  // namespace
