// No-slip correlation with the flux-diameter friction curve.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "pipecorr.h"
#include "support/capture.h"
#include "twophase/pipes4.h"

namespace {

constexpr double kSentinel = -777.0;
const std::string kWarn = "***PCFRIC WARNING: FLUX-DIAMETER PRODUCT BEYOND RANGE OF CORRELATION";
const std::vector<std::string> kBad = {"", "***PCFRIC ERROR: INPUT DATA UNACCEPTABLE", ""};

struct Point {
    int32_t METHOD = 0;
    double GM = 1000.0, XG = 0.1, D = 0.05, RHOG = 20.0, RHOL = 800.0, EPS = 1e-4,
           EPSMIN = 1e-5, VISG = 1.5e-5, VISL = 2e-3, SINT = 1.0, GRAV = 9.81;
};

struct Out {
    int32_t ierr = 0, reg = -99;
    double rhom = kSentinel, vfrac = kSentinel, pgf = kSentinel, pgh = kSentinel;
};

// Calls the export itself, through its C signature.
Out run(const Point& p, int32_t iprint = 0, int32_t ierr0 = 0) {
    Out o;
    o.ierr = ierr0;
    pipes4(iprint, &o.ierr, p.METHOD, p.GM, p.XG, 1.0 - p.XG, p.D, p.RHOG, p.RHOL, p.EPS,
           p.EPSMIN, p.VISG, p.VISL, p.SINT, p.GRAV, &o.reg, &o.rhom, &o.vfrac, &o.pgf, &o.pgh);
    return o;
}

// No-slip mixture of the default point: VFRAC = 0.1/(0.1 + 0.9*20/800) = 40/49,
// RHOM = 20*40/49 + 800*9/49 = 8000/49 = 163.265306 kg/m3.
constexpr double kVfrac = 40.0 / 49.0;
constexpr double kRhom = 8000.0 / 49.0;

TEST(Pipes4, NoSlipMixtureAndHydrostaticGradient) {
    const Out o = run(Point{});
    EXPECT_EQ(o.ierr, 0);
    EXPECT_EQ(o.reg, 0);
    EXPECT_NEAR(o.vfrac, kVfrac, 1e-15);
    EXPECT_NEAR(o.rhom, kRhom, 1e-12);
    EXPECT_NEAR(o.pgh, -9.81 * kRhom, 1e-10);  // vertical: -1601.632653
    // Only the product SINT*GRAV counts.
    Point q;
    q.SINT = 0.5;
    q.GRAV = 2.0 * 9.81;
    EXPECT_DOUBLE_EQ(run(q).pgh, run(Point{}).pgh);
}

// The curve f = 10^F, F = 1.5787 - 3.3415 y + 0.587 y^2, y = log10(0.671969 GM D),
// and the high-flux curve Fh = -0.253 - 3.12 y + 1.75 y^2 - 0.35 y^3.
// PGF = -2 f GM^2/(D RHOM) with RHOM = 8000/49.
struct CurveCase {
    const char* what;
    int32_t METHOD;
    double GM, D;
    double f;   // friction factor worked out below
    bool warns; // when printing
};
const CurveCase kCurveCases[] = {
    // X = 0.671969*50 = 33.59845, y = 1.5263192, F = -2.1539909, f = 0.0070146992;
    // Fh = -2.1827544 is lower, so method 5 keeps the plain curve.
    {"plain curve", 0, 1000.0, 0.05, 0.007014699215838142, false},
    {"extension below the plain curve", 5, 1000.0, 0.05, 0.007014699215838142, false},
    // X = 0.671969*400 = 268.7876, y = 2.4294092 > 2: F = -3.0746798,
    // f = 8.4201573e-4 with the warning.
    {"beyond the range", 1, 4000.0, 0.1, 8.420157257508457e-4, true},
    // Method 5 there: Fh = -2.5226612 > F, f = 3.0015034e-3, no warning.
    {"extension above y = 2", 5, 4000.0, 0.1, 3.0015033606937687e-3, false},
    // X = 0.671969*40 = 26.87876 < 30.238605 (GM D = 40 < 45): no extension,
    // F = -1.9983062, f = 0.010039077 (the extension would give 0.0069288).
    {"extension not reached", 5, 400.0, 0.1, 0.01003907658080185, false},
};

TEST(PCFRIC, FrictionCurveBothMethods) {
    for (const CurveCase& c : kCurveCases) {
        SCOPED_TRACE(c.what);
        Point p;
        p.METHOD = c.METHOD;
        p.GM = c.GM;
        p.D = c.D;
        for (int32_t iprint : {0, 1, 2}) {
            pipecorr::test::CaptureSink sink;
            const Out o = run(p, iprint);
            EXPECT_EQ(o.ierr, 0);
            EXPECT_NEAR(o.pgf, -2.0 * c.f * c.GM * c.GM / (c.D * kRhom), 1e-9 * std::fabs(o.pgf));
            const bool printed = (iprint & 1) != 0 && c.warns;
            EXPECT_EQ(sink.lines(), printed ? std::vector<std::string>{kWarn}
                                            : std::vector<std::string>{});
        }
    }
}

TEST(PCFRIC, BlendIntoSinglePhaseFrictionAtSmallProducts) {
    // Liquid only (XG = 0): RHOM = 800, VISM = 2e-3. GM = 10, D = 0.01:
    // X = 0.0671969, y = -1.1726508, F = 6.3043020, f = 2015124.94 > 20.
    // Smaller root of F = log10 20: y20 = 0.0843472, X20 = 1.2143593;
    // Re20 = X20/(0.671969*2e-3) = 903.583 -> f1 = 16/903.583 = 0.0177073;
    // Re = 0.1/2e-3 = 50 -> f2 = 0.32.
    // f = (1 + 0.00016/f1)/(1/f + 8e-6/f2) = 1.0090358/2.54962e-5 = 39575.857,
    // PGF = -2*39575.857*100/(0.01*800) = -989396.42.
    Point p;
    p.XG = 0.0;
    p.GM = 10.0;
    p.D = 0.01;
    const Out o = run(p);
    EXPECT_EQ(o.ierr, 0);
    EXPECT_NEAR(o.rhom, 800.0, 1e-12);
    EXPECT_NEAR(o.pgf, -989396.4223372877, 1e-6);
}

TEST(PCFRIC, BlendIsContinuousAtTwenty) {
    // GM D = X20/0.671969 = 1.8071657 kg/(m s) is where the fitted factor is 20;
    // just below it the blend must give 20 as well, just above it the curve.
    const double gd20 = 1.8071656676476062;
    for (double scale : {1.0 - 1e-9, 1.0 + 1e-9}) {
        SCOPED_TRACE(scale);
        Point p;
        p.D = 0.01;
        p.GM = gd20 * scale / p.D;
        const Out o = run(p);
        EXPECT_EQ(o.ierr, 0);
        const double f = -o.pgf * p.D * kRhom / (2.0 * p.GM * p.GM);
        EXPECT_NEAR(f, 20.0, 1e-6);
    }
}

TEST(PCFRIC, UnacceptableInputKeepsTheMixture) {
    struct Case {
        const char* what;
        void (*edit)(Point&);
    };
    const Case cases[] = {
        {"no mass flux", [](Point& p) { p.GM = 0.0; }},
        {"negative mass flux", [](Point& p) { p.GM = -5.0; }},
        {"no diameter", [](Point& p) { p.D = 0.0; }},
        {"negative mixture density", [](Point& p) {
             p.XG = 0.0;
             p.RHOL = -1.0;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Point p;
        c.edit(p);
        for (int32_t ierr0 : {0, -1}) {
            pipecorr::test::CaptureSink sink;
            const Out o = run(p, 1, ierr0);
            EXPECT_EQ(o.ierr, ierr0 == 0 ? -18 : -1);
            EXPECT_EQ(o.reg, 0);
            EXPECT_NE(o.vfrac, kSentinel);
            EXPECT_NE(o.rhom, kSentinel);
            EXPECT_EQ(o.pgf, kSentinel);
            EXPECT_EQ(o.pgh, kSentinel);
            EXPECT_EQ(sink.lines(), kBad);
        }
    }
}

TEST(Pipes4, NegativeStatusOnEntryStoresFrictionButNotHydrostatics) {
    pipecorr::test::CaptureSink sink;
    const Out o = run(Point{}, 1, -3);
    EXPECT_EQ(o.ierr, -3);
    EXPECT_EQ(o.reg, 0);
    EXPECT_NEAR(o.vfrac, kVfrac, 1e-15);
    EXPECT_NEAR(o.rhom, kRhom, 1e-12);
    EXPECT_NEAR(o.pgf, -2.0 * 0.007014699215838142 * 1e6 / (0.05 * kRhom), 1e-8);
    EXPECT_EQ(o.pgh, kSentinel);
    EXPECT_TRUE(sink.lines().empty());
}

}  // namespace
