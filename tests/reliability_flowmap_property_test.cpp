// The slug-flow map over random valid records (domain documented in
// support/flowmap_points.h): success, finite grid values and stability values,
// and slug-unit curves whose valid points have positive lengths and holdups in
// [0, 1].
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "support/flowmap_points.h"

namespace {

// The map is called twice per record: with zero sizes and null arrays it returns 10 and reports
// the grid size in dim, then with arrays of that size it fills them and returns 0.
TEST(FlowMapProperties, GridValuesFinite) {
    std::mt19937_64 rng(314);
    for (int k = 0; k < 60; ++k) {
        const MAPIN m = pipecorr::test::random_mapin(rng, 0);
        MAPDIM dim{};
        const int32_t zero = 0;
        ASSERT_EQ(CALCMAPRESULTS(&m, &zero, &zero, &dim, nullptr, nullptr, nullptr), 10);
        std::vector<double> x(static_cast<std::size_t>(dim.NX)), y(static_cast<std::size_t>(dim.NY));
        std::vector<double> s(x.size() * y.size());
        ASSERT_EQ(CALCMAPRESULTS(&m, &dim.NX, &dim.NY, &dim, x.data(), y.data(), s.data()), 0);
        // Axes must rise strictly, so a repeated grid value fails too.
        for (std::size_t i = 1; i < x.size(); ++i) EXPECT_GT(x[i], x[i - 1]);
        for (std::size_t i = 1; i < y.size(); ++i) EXPECT_GT(y[i], y[i - 1]);
        for (double v : s) EXPECT_TRUE(std::isfinite(v)) << "case " << k;
    }
}

TEST(FlowMapProperties, SlugCurvesPhysical) {
    std::mt19937_64 rng(2718);
    int with_slugs = 0;
    for (int k = 0; k < 200; ++k) {
        const MAPIN m = pipecorr::test::random_mapin(rng, 1);
        // One row per curve; npt must equal the row length of 100.
        double a[7][100];
        double fscor = -1.0;
        MAPDIM dim{};
        const int32_t npt = 100;
        ASSERT_EQ(CALCPOINTRESULTS(&m, &npt, &dim, a[0], a[1], a[2], a[3], a[4], a[5], a[6], &fscor), 0);
        EXPECT_GE(dim.NVALID, -2);
        EXPECT_LE(dim.NVALID, 100);
        // Zero or a negative count (down to -2) means no curve points, so neither the arrays nor
        // fscor are examined.
        if (dim.NVALID <= 0) continue;
        ++with_slugs;
        EXPECT_TRUE(std::isfinite(fscor));
        // Only the first NVALID entries of each row are checked; the array starts uninitialised.
        for (int i = 0; i < dim.NVALID; ++i) {
            SCOPED_TRACE("case " + std::to_string(k) + " point " + std::to_string(i));
            for (int j = 0; j < 7; ++j) EXPECT_TRUE(std::isfinite(a[j][i]));
            EXPECT_GE(a[0][i], 0.0);  // film holdup
            EXPECT_LE(a[0][i], 1.0);
            EXPECT_GE(a[1][i], 0.0);  // slug length
            EXPECT_GE(a[2][i], 0.0);  // film length
        }
    }
    // Without this, the loop could pass by skipping nearly every record; at least 21 of the 200
    // must yield points.
    EXPECT_GT(with_slugs, 20);
}

}  // namespace
