// Marching squares on small fields whose region and boundary are worked by
// hand: an isolated peak (closed loop) and both readings of a saddle cell.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "contour.h"

using pipecorr::cli::Contour;
using pipecorr::cli::marching_squares;
using pipecorr::cli::Pt;
using pipecorr::cli::ScalarGrid;

namespace {

double area(const std::vector<Pt>& p) {
    double a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Pt& u = p[i];
        const Pt& v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return 0.5 * a;
}

double total_area(const Contour& c) {
    double a = 0;
    for (const auto& p : c.region) {
        const double s = area(p);
        EXPECT_GT(s, 0.0) << "every region polygon runs counter-clockwise";
        a += s;
    }
    return a;
}

bool has_point(const std::vector<Pt>& line, Pt q) {
    return std::any_of(line.begin(), line.end(),
                       [&](const Pt& p) { return std::abs(p.x - q.x) < 1e-12 && std::abs(p.y - q.y) < 1e-12; });
}

ScalarGrid unit_grid(size_t nx, size_t ny, std::vector<double> f) {
    ScalarGrid g;
    for (size_t i = 0; i < nx; ++i) g.x.push_back(static_cast<double>(i));
    for (size_t i = 0; i < ny; ++i) g.y.push_back(static_cast<double>(i));
    g.f = std::move(f);
    return g;
}

}  // namespace

TEST(Contour, IsolatedPeakGivesAClosedDiamond) {
    // 3 x 3 nodes, +3 at the centre (1, 1), -1 elsewhere. Along each edge from
    // the centre the zero lies at t = 3 / (3 - (-1)) = 0.75, so the boundary is
    // the diamond (1.75, 1), (1, 1.75), (0.25, 1), (1, 0.25) and the region its
    // inside: area 2 * 0.75^2 = 1.125.
    std::vector<double> f(9, -1.0);
    f[1 * 3 + 1] = 3.0;
    const Contour c = marching_squares(unit_grid(3, 3, f));
    ASSERT_EQ(c.boundary.size(), 1u);
    const auto& loop = c.boundary[0];
    ASSERT_EQ(loop.size(), 5u);
    EXPECT_DOUBLE_EQ(loop.front().x, loop.back().x);
    EXPECT_DOUBLE_EQ(loop.front().y, loop.back().y);
    for (Pt q : {Pt{1.75, 1}, Pt{1, 1.75}, Pt{0.25, 1}, Pt{1, 0.25}}) EXPECT_TRUE(has_point(loop, q));
    EXPECT_NEAR(total_area(c), 1.125, 1e-12);
}

TEST(Contour, SaddleWithNegativeCentreSplitsIntoTwoCorners) {
    // One cell, corners (0,0) = +1, (1,0) = -1, (1,1) = +1, (0,1) = -1: the
    // centre mean is 0, not positive, so the two positive corners stay apart.
    // Each crossing lies half-way (t = 1/2): two triangles of area 1/8 and two
    // boundary pieces.
    ScalarGrid g = unit_grid(2, 2, {1.0, -1.0, -1.0, 1.0});  // f[ix * 2 + iy]
    const Contour c = marching_squares(g);
    EXPECT_EQ(c.region.size(), 2u);
    EXPECT_NEAR(total_area(c), 0.25, 1e-12);
    ASSERT_EQ(c.boundary.size(), 2u);
    for (const auto& l : c.boundary) EXPECT_EQ(l.size(), 2u);
}

TEST(Contour, SaddleWithPositiveCentreJoinsTheCorners) {
    // Corners +2 at (0,0) and (1,1), -1 at (1,0) and (0,1); centre mean 0.5 > 0,
    // so the region joins the two positive corners. From a -1 corner the zero
    // lies at 1/3 of each edge, cutting off two triangles of area (1/3)^2 / 2:
    // region area 1 - 1/9 = 8/9.
    ScalarGrid g = unit_grid(2, 2, {2.0, -1.0, -1.0, 2.0});
    const Contour c = marching_squares(g);
    EXPECT_EQ(c.region.size(), 1u);
    EXPECT_NEAR(total_area(c), 8.0 / 9.0, 1e-12);
    ASSERT_EQ(c.boundary.size(), 2u);
    for (const auto& l : c.boundary) {
        ASSERT_EQ(l.size(), 2u);
        // Each piece cuts off one negative corner: its ends are 1/3 from that corner.
        const bool near_10 = has_point(l, {2.0 / 3.0, 0}) && has_point(l, {1, 1.0 / 3.0});
        const bool near_01 = has_point(l, {0, 2.0 / 3.0}) && has_point(l, {1.0 / 3.0, 1});
        EXPECT_TRUE(near_10 || near_01);
    }
}

TEST(Contour, ZeroCountsAsOutsideAndLinesRunRimToRim) {
    // Values increase with x: 0 on the first column, +1 and +2 further on.
    // Zero is outside, so the boundary is the first column itself (t = 0), one
    // open line from rim to rim through the 3 nodes; the region is the whole
    // 2 x 2 area.
    std::vector<double> f = {0, 0, 0, 1, 1, 1, 2, 2, 2};
    const Contour c = marching_squares(unit_grid(3, 3, f));
    ASSERT_EQ(c.boundary.size(), 1u);
    EXPECT_EQ(c.boundary[0].size(), 3u);
    for (const Pt& p : c.boundary[0]) EXPECT_DOUBLE_EQ(p.x, 0.0);
    EXPECT_NEAR(total_area(c), 4.0, 1e-12);
}

TEST(Contour, NothingPositiveNothingDrawn) {
    const Contour c = marching_squares(unit_grid(3, 2, std::vector<double>(6, -1.0)));
    EXPECT_TRUE(c.region.empty());
    EXPECT_TRUE(c.boundary.empty());
}
