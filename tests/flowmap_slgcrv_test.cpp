// Slug-unit curves: holdup grid and range halving, the valid-point count,
// the slug-unit mass balance, points without a film and the correlated
// frequency.
#include <gtest/gtest.h>

#include <cmath>

#include "flowmap/slgcrv.h"
#include "support/flowmap_points.h"

namespace {

using namespace pipecorr;

// The water-air base record with front-velocity model ivt.
MAPIN water_air(int32_t ivt) {
    MAPIN in = test::water_air();
    in.IVT = ivt;
    return in;
}

struct Point {
    MapModel m;
    PointResult p;
    CurveResult c;
};

Point run(const MAPIN& in, double vsl, double vsg) {
    Point r;
    r.m = map_model(in);
    PNTMOD(r.m, vsl, vsg, r.p);
    EXPECT_TRUE(r.p.SLUGOK) << vsl << " " << vsg;
    SLGCRV(r.m, r.p, r.c);
    return r;
}

// Relations every curve point must satisfy, whatever the pass.
void check_unit_relations(const Point& r) {
    const double vsl = r.p.VSL, vm = r.p.VSL + r.p.VSG, hls = r.p.HLS;
    for (int i = 0; i < NCURVE; ++i) {
        SCOPED_TRACE(i + 1);
        const double lf = r.c.LFILM[i], ls = r.c.LSLUG[i];
        EXPECT_GE(lf, 0.0);
        EXPECT_GE(ls, 0.0);
        if (lf == 0.0) {
            // No film zone: no unit, and the mean film holdup reported as 0.
            EXPECT_EQ(ls, 0.0);
            EXPECT_EQ(r.c.FSLUG[i], 0.0);
            EXPECT_EQ(r.c.DPUNIT[i], 0.0);
            EXPECT_EQ(r.c.HFM[i], 0.0);
            continue;
        }
        EXPECT_GE(r.c.HFM[i], r.c.HE[i]);
        if (ls > 0.0) {
            // Mass balance of the unit: film fraction Lf/(Lf + Ls) equals
            // (HLS VM - VSL)/(VT (HLS - HFM)).
            const double frac = lf / (lf + ls);
            const double want = (hls * vm - vsl) / (r.c.VT[i] * (hls - r.c.HFM[i]));
            EXPECT_NEAR(frac, want, 1e-12 * want);
            EXPECT_NEAR(r.c.FSLUG[i], r.c.VT[i] / (lf + ls), 1e-14 * r.c.FSLUG[i]);
            EXPECT_LE(i + 1, r.c.NVALID);
        } else {
            EXPECT_EQ(r.c.FSLUG[i], 0.0);
        }
    }
    // The count is the largest index with a slug.
    if (r.c.NVALID > 0) {
        EXPECT_GT(r.c.LSLUG[r.c.NVALID - 1], 0.0);
    }
}

TEST(FlowmapSlgcrv, FirstPassGridAndFrontAtMixtureVelocityAboveSlugHoldup) {
    // Liquid 1 m/s, gas 0.1 m/s: HEQ = 0.9959 lies above HLS = 0.9462, so the top
    // points have He >= HLS: front at VM = 1.1, film end above the slug tail,
    // no film.
    const Point r = run(water_air(0), 1.0, 0.1);
    ASSERT_EQ(r.c.PASSES, 1);
    EXPECT_EQ(r.c.SCALE, 1.0);
    const double hs = r.p.HFILM, heq = r.p.HEQ;
    EXPECT_NEAR(r.c.HE[NCURVE - 1], heq, 1e-15);
    EXPECT_NEAR(r.c.HE[0], hs + (heq - hs) / 100.0, 1e-15);
    ASSERT_GT(heq, r.p.HLS);
    int above = 0;
    for (int i = 0; i < NCURVE; ++i) {
        if (r.c.HE[i] < r.p.HLS) continue;
        ++above;
        EXPECT_EQ(r.c.VT[i], 1.1) << i + 1;
        EXPECT_EQ(r.c.LFILM[i], 0.0) << i + 1;
        EXPECT_EQ(r.c.HFM[i], 0.0) << i + 1;
    }
    EXPECT_GT(above, 0);
    EXPECT_GE(r.c.NVALID, 50);
    check_unit_relations(r);
}

TEST(FlowmapSlgcrv, RangeHalvedUntilHalfThePointsCloseAUnit) {
    // Liquid 0.3, gas 1 m/s: the first two passes leave fewer than 50 valid
    // points; the third, over a quarter of the range, is accepted.
    const Point r = run(water_air(0), 0.3, 1.0);
    EXPECT_EQ(r.c.PASSES, 3);
    EXPECT_EQ(r.c.SCALE, 0.25);
    const double hs = r.p.HFILM, heq = r.p.HEQ;
    for (int i : {1, 50, 100})
        EXPECT_NEAR(r.c.HE[i - 1], hs + (heq - hs) * 0.25 * i / 100.0, 1e-15) << i;
    EXPECT_GE(r.c.NVALID, 50);
    check_unit_relations(r);
}

TEST(FlowmapSlgcrv, CountIsTheLargestIndexWithASlug) {
    // Here only two points close a unit, among them point 100: the count is
    // 100, not 2, and the first pass is accepted.
    MAPIN in{};
    in.RHOL = 907.39164126326432;
    in.VISL = 0.001024363504011222;
    in.RHOG = 14.595473510744448;
    in.VISG = 1.3092045998829895e-05;
    in.D = 0.20613790913019447;
    in.IVT = 2;
    in.IHLS = 1;
    in.HLSU = 0.65970150120282955;
    in.IFRIC = 2;
    const Point r = run(in, 0.36431443209020287, 0.76421037316329388);
    int with_slug = 0;
    for (double ls : r.c.LSLUG) with_slug += ls > 0.0;
    EXPECT_LT(with_slug, 50);
    EXPECT_GT(r.c.LSLUG[NCURVE - 1], 0.0);
    EXPECT_EQ(r.c.NVALID, 100);
    EXPECT_EQ(r.c.PASSES, 1);
    check_unit_relations(r);
}

TEST(FlowmapSlgcrv, PassesEndWhenNoUnitCanEverClose) {
    // A front-velocity selector outside 0..2 carries the velocity from point to
    // point starting at 0: below HLS every front stands still, no slug length
    // is positive, and halving the range never helps. The passes stop once the
    // holdup grid no longer changes.
    const Point r = run(water_air(3), 0.1, 0.1);
    ASSERT_LT(r.p.HEQ, r.p.HLS);
    EXPECT_EQ(r.c.NVALID, 0);
    EXPECT_GT(r.c.PASSES, 40);
    EXPECT_LT(r.c.PASSES, SLGCRV_MAX_PASSES);
    for (int i = 0; i < NCURVE; ++i) {
        EXPECT_EQ(r.c.VT[i], 0.0);
        EXPECT_EQ(r.c.LSLUG[i], 0.0);
    }
    // The last grid is the film holdup itself, up to rounding.
    EXPECT_NEAR(r.c.HE[NCURVE - 1], r.p.HFILM, 1e-15);
    check_unit_relations(r);
}

TEST(FlowmapSlgcrv, CorrelatedFrequency) {
    const Point base = run(water_air(0), 0.3, 1.0);
    PointResult p = base.p;
    CurveResult c;
    // VSL = 0.068: y = 0, FSCOR = (VM/D)(0.00766 + 24.721 - 24.729)/3600
    //  = (1.068/0.05)(-0.00034)/3600 = -2.01733e-6
    p.VSL = 0.068;
    p.VSG = 1.0;
    SLGCRV(base.m, p, c);
    // (the three constants cancel to -0.00034 only within 4e-15 in doubles)
    EXPECT_NEAR(c.FSCOR, -2.0173333333333e-06, 5e-17);
    // VSL = 0.2, HEQ = 0.5: y = 0.66 x 0.5 = 0.33,
    // (1.2/0.05)(0.00766 e^3.2709897 + 24.721 e^0.0677292 - 24.729)/3600 = 24 x 1.926030/3600
    p.VSL = 0.2;
    p.HEQ = 0.5;
    SLGCRV(base.m, p, c);
    EXPECT_NEAR(c.FSCOR, 0.012840537896451563, 1e-15);
}

TEST(FlowmapSlgcrv, FilmLevelFrontVelocityCurves) {
    // Film-level model: the front velocity differs from point to point.
    const Point r = run(water_air(2), 0.3, 5.0);
    EXPECT_GE(r.c.NVALID, 50);
    EXPECT_NE(r.c.VT[0], r.c.VT[NCURVE - 1]);
    check_unit_relations(r);
}

}  // namespace
