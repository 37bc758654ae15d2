// Slip correlation: Chisholm friction with the empirical slip void fraction.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "pipecorr.h"
#include "support/capture.h"
#include "twophase/pipes1.h"

namespace {

constexpr double kSentinel = -777.0;
const std::string kWarn = "***PVOID WARNING: CORRELATION USED OUTSIDE TESTED RANGE";
const std::string kBad = "***PVOID ERROR: INPUT DATA UNACCEPTABLE";
const std::string kP2Bad = "***P2FRIC ERROR: INPUT DATA UNACCEPTABLE";

// Water-like liquid and a gas a hundred times lighter and viscous, so that the
// property group is (0.01)(0.01)^0.2 = 10^-2.4 exactly.
struct Point {
    double D = 0.05, RHOG = 10.0, RHOL = 1000.0, RHOREF = 1.2, VISL = 1e-3, VISG = 1e-5;
    double EPS = 0.0, EPSMIN = 0.0, VSL = 1.0, VSG = 5.0, SINT = 0.5, GRAV = 9.81;
    double GMsign = 1.0;  // -1 passes a negative total mass flux
    double GL() const { return RHOL * VSL; }
    double GG() const { return RHOG * VSG; }
    double GM() const { return GL() + GG(); }
};

struct Out {
    int32_t ierr = 0, reg = -99;
    double vfrac = kSentinel, pgf = kSentinel, pgh = kSentinel;
};

// Calls the export itself, through its C signature.
Out run(const Point& p, int32_t iprint = 0, int32_t ierr0 = 0) {
    Out o;
    o.ierr = ierr0;
    const double gm = p.GM();
    pipes1(iprint, &o.ierr, p.D, p.GMsign * gm, p.GG() / gm, p.GL() / gm, p.GL(), p.GG(), p.RHOG,
           p.RHOL, p.RHOREF, p.VISL, p.VISG, p.EPS, p.EPSMIN, p.VSL, p.VSG, p.SINT, p.GRAV, &o.reg,
           &o.vfrac, &o.pgf, &o.pgh);
    return o;
}

Out run_pipes2(const Point& p) {
    Out o;
    const double gm = p.GM();
    pipes2(0, &o.ierr, p.D, p.GMsign * gm, p.GG() / gm, p.GL() / gm, p.GL(), p.GG(), p.RHOG,
           p.RHOL, p.RHOREF, p.VISL, p.VISG, p.EPS, p.EPSMIN, p.VSL, p.VSG, p.SINT, p.GRAV, &o.reg,
           &o.vfrac, &o.pgf, &o.pgh);
    return o;
}

// Hand evaluation of the default point, GL = 1000, GG = 50, GM = 1050:
//  Friction (smooth pipe): ReL = 1000*0.05/1e-3 = 5e4, fL = 0.00517837;
//   ReG = 50*0.05/1e-5 = 2.5e5, fG = 0.00371226;
//   PGL = -2 fL 1000*1/0.05 = -207.134849, PGG = -2 fG 50*5/0.05 = -37.122609.
//   Gamma = 10^-2.4, t = 1 - 0.16*0.1^2 = 0.9984, B = 1050,
//   C = 2 + 32 t^3/(1 + 0.005664*1050^0.8) = 14.844690 (above Cmax = 10.1, kept),
//   PGF = -207.134849 - 37.122609 - 14.844690*sqrt(207.134849*37.122609) = -1545.975605.
//  Void fraction: R = XG RHOL/(XL RHOG) = 50*1000/(1000*10) = 5, C = -2.4,
//   M = log10 1050 = 3.0211893,
//   Q = 1 + 0.1292(-2.4)(1 - 0.3792 log10 5)(1.607)(1 + 0.1377 M) = 0.48141916.
//   The slip exponent is K C Q/(-0.7563 - M) = K (-2.4)(0.48141916)/(-3.7774893).
struct SlipCase {
    const char* what;
    double SINT;
    double K;      // inclination factor
    double S;      // slip ratio 10^(K C Q/(-0.7563 - M))
    double VFRAC;  // 1/(1 + S/5)
};
const SlipCase kSlipCases[] = {
    // 30 deg up: K = 1.667 - 0.00206*30 + 0.247 sin 60 = 1.8191083
    {"upward 30 deg", 0.5, 1.8191082747, 3.6008379961, 0.5813387023743504},
    // horizontal takes the second branch: K = 1.667
    {"horizontal", 0.0, 1.667, 3.2350337467, 0.607162053465483},
    // 30 deg down: K = 1.667 + 0.00652*(-30) + 0.772 sin(-60) = 0.8028284
    {"downward 30 deg", -0.5, 0.8028283883, 1.7601837244, 0.7396248687626434},
    // vertical up: K = 1.667 - 0.00206*90 + 0.247 sin 180 = 1.4816
    {"vertical up", 1.0, 1.4816, 2.8390382092, 0.6378333497769363},
};

TEST(Pipes1, SlipVoidFractionAtEachInclination) {
    for (const SlipCase& c : kSlipCases) {
        SCOPED_TRACE(c.what);
        Point p;
        p.SINT = c.SINT;
        pipecorr::test::CaptureSink sink;
        const Out o = run(p, 1);
        EXPECT_EQ(o.ierr, 0);
        EXPECT_EQ(o.reg, 0);
        EXPECT_NEAR(o.vfrac, 1.0 / (1.0 + c.S / 5.0), 1e-9);
        EXPECT_NEAR(o.vfrac, c.VFRAC, 1e-12);
        // Same friction as the separated-flow correlation.
        EXPECT_NEAR(o.pgf, -1545.9756050059855, 1e-9);
        EXPECT_DOUBLE_EQ(o.pgf, run_pipes2(p).pgf);
        // PGH = -9.81 SINT (10 VFRAC + 1000 (1 - VFRAC))
        EXPECT_NEAR(o.pgh, -9.81 * c.SINT * (10.0 * c.VFRAC + 1000.0 * (1.0 - c.VFRAC)), 1e-9);
        // D, GM and the property group are inside the fitted range.
        EXPECT_TRUE(sink.lines().empty());
    }
}

TEST(Pipes1, SlipBelowOneIsRaisedToTheHomogeneousValue) {
    // VSL = 2, VSG = 0.02: R = 0.01, M = log10 2000.2 = 3.3010734,
    // Q = 1 + 0.1292(-2.4)(1 + 0.3792*2)(1.607)(1 + 0.1377 M) = -0.2744955,
    // exponent K C Q/(-0.7563 - M) = -0.29537 < 0, so S = 10^-0.295 < 1 is raised to 1
    // and VFRAC = R/(1 + R) = 1/101.
    Point p;
    p.VSL = 2.0;
    p.VSG = 0.02;
    const Out o = run(p);
    EXPECT_EQ(o.ierr, 0);
    EXPECT_NEAR(o.vfrac, 1.0 / 101.0, 1e-15);
    // Gas-alone Re = 0.2*0.05/1e-5 = 1000 is laminar: f = 0.016 (PGG = -0.0064).
    EXPECT_NEAR(o.pgh, -0.5 * 9.81 * (10.0 / 101.0 + 1000.0 * 100.0 / 101.0), 1e-9);
}

TEST(Pipes1, SmallMassFluxUsesTheLowerLimitOfItsLogarithm) {
    // VSL = 0.004, VSG = 0.1: GL = 4, GG = 1, GM = 5 (log10 5 < 1, so M = 1); R = 25.
    // Q = 1 + 0.1292(-2.4)(1 - 0.3792 log10 25)(1.607)(1.1377) = 0.7336063,
    // exponent = 1.8191083(-2.4)(0.7336063)/(-1.7563) = 1.8236192, S = 66.622239,
    // VFRAC = 1/(1 + 66.622239/25) = 0.27285952. GM < 11 is outside the range.
    Point p;
    p.VSL = 0.004;
    p.VSG = 0.1;
    pipecorr::test::CaptureSink sink;
    const Out o = run(p, 1);
    EXPECT_EQ(o.ierr, 0);
    EXPECT_NEAR(o.vfrac, 0.2728595192608059, 1e-12);
    EXPECT_EQ(sink.lines(), std::vector<std::string>{kWarn});
}

TEST(Pipes1, RangeWarningOnlyWhenPrintingAndNeverChangesTheResult) {
    struct Case {
        const char* what;
        double D, GMsign;
        bool warns;
    };
    const Case cases[] = {
        {"inside", 0.05, 1.0, false},
        {"lowest diameter", 0.009, 1.0, false},
        {"highest diameter", 0.216, 1.0, false},
        {"diameter above", 0.3, 1.0, true},
        {"diameter below", 0.008, 1.0, true},
        // The range test sees the signed mass flux; the slip uses |GM|.
        {"negative mass flux", 0.05, -1.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Point p;
        p.D = c.D;
        p.GMsign = c.GMsign;
        for (int32_t iprint : {0, 1, 2, 3}) {
            pipecorr::test::CaptureSink sink;
            const Out o = run(p, iprint);
            EXPECT_EQ(o.ierr, 0);
            // VFRAC does not depend on D: that of the default point.
            EXPECT_NEAR(o.vfrac, 0.5813387023743504, 1e-12);
            const bool printed = (iprint & 1) != 0 && c.warns;
            EXPECT_EQ(sink.lines(), printed ? std::vector<std::string>{kWarn}
                                            : std::vector<std::string>{});
        }
    }
}

TEST(PVOID, RangeOfMassFluxAndPropertyGroup) {
    struct Case {
        const char* what;
        double GM, RHOG, RHOL;
        bool warns;
    };
    // Equal viscosities, so C = log10(RHOG/RHOL).
    const Case cases[] = {
        {"GM 11", 11.0, 10.0, 1000.0, false},
        {"GM below 11", 10.999, 10.0, 1000.0, true},
        {"GM 9086", 9086.0, 10.0, 1000.0, false},
        {"GM above 9086", 9086.5, 10.0, 1000.0, true},
        {"C = -4 below -3.7696", 1000.0, 0.1, 1000.0, true},
        {"C = -3.7 inside", 1000.0, 1000.0 * std::pow(10.0, -3.7), 1000.0, false},
        {"C = -0.2 inside", 1000.0, 1000.0 * std::pow(10.0, -0.2), 1000.0, false},
        {"C = log10 0.9 above -0.1079", 1000.0, 900.0, 1000.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pipecorr::test::CaptureSink sink;
        int32_t ierr = 0;
        double vfrac = kSentinel;
        pipecorr::PVOID(1, c.GM, 0.5, 0.5, c.RHOL, c.RHOG, 1e-4, 1e-4, 0.05, 0.0, vfrac, ierr);
        EXPECT_EQ(ierr, 0);
        EXPECT_GT(vfrac, 0.0);
        EXPECT_LT(vfrac, 1.0);
        EXPECT_EQ(sink.lines(), c.warns ? std::vector<std::string>{kWarn}
                                        : std::vector<std::string>{});
    }
}

TEST(PVOID, UnacceptableInputStoresNothing) {
    struct Case {
        const char* what;
        double RHOG, RHOL, VISG, VISL, D, SINT;
    };
    const Case cases[] = {
        {"gas density", 0.0, 1000.0, 1e-5, 1e-3, 0.05, 0.0},
        {"liquid density", 10.0, -1.0, 1e-5, 1e-3, 0.05, 0.0},
        {"liquid viscosity", 10.0, 1000.0, 1e-5, 0.0, 0.05, 0.0},
        {"gas viscosity", 10.0, 1000.0, 0.0, 1e-3, 0.05, 0.0},
        {"diameter", 10.0, 1000.0, 1e-5, 1e-3, 0.0, 0.0},
        {"sine above 1", 10.0, 1000.0, 1e-5, 1e-3, 0.05, 1.0000001},
        {"sine below -1", 10.0, 1000.0, 1e-5, 1e-3, 0.05, -1.0000001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int32_t ierr0 : {0, -1}) {
            pipecorr::test::CaptureSink sink;
            int32_t ierr = ierr0;
            double vfrac = kSentinel;
            pipecorr::PVOID(3, 1000.0, 0.05, 0.95, c.RHOL, c.RHOG, c.VISG, c.VISL, c.D, c.SINT,
                            vfrac, ierr);
            EXPECT_EQ(ierr, ierr0 == 0 ? -15 : -1);  // first error wins
            EXPECT_EQ(vfrac, kSentinel);
            EXPECT_EQ(sink.lines(), std::vector<std::string>{kBad});
        }
    }
}

TEST(Pipes1, VoidFractionErrorKeepsRegimeAndFriction) {
    Point p;
    p.SINT = 1.0000001;
    pipecorr::test::CaptureSink sink;
    const Out o = run(p, 1);
    EXPECT_EQ(o.ierr, -15);
    EXPECT_EQ(o.reg, 0);
    EXPECT_NEAR(o.pgf, -1545.9756050059855, 1e-9);
    EXPECT_EQ(o.vfrac, kSentinel);
    EXPECT_EQ(o.pgh, kSentinel);
    EXPECT_EQ(sink.lines(), std::vector<std::string>{kBad});
}

TEST(Pipes1, FrictionErrorStoresOnlyTheRegime) {
    Point p;
    p.VSG = 0.0;  // gas-alone gradient zero, liquid-alone negative
    pipecorr::test::CaptureSink sink;
    const Out o = run(p, 1);
    EXPECT_EQ(o.ierr, -14);
    EXPECT_EQ(o.reg, 0);
    EXPECT_EQ(o.pgf, kSentinel);
    EXPECT_EQ(o.vfrac, kSentinel);
    EXPECT_EQ(o.pgh, kSentinel);
    EXPECT_EQ(sink.lines(), std::vector<std::string>{kP2Bad});
}

TEST(Pipes1, NegativeStatusOnEntryReturnsAfterTheFriction) {
    // Valid input: REG and PGF are stored, then the call returns before the
    // void fraction, with the caller's code kept.
    {
        pipecorr::test::CaptureSink sink;
        const Out o = run(Point{}, 1, -1);
        EXPECT_EQ(o.ierr, -1);
        EXPECT_EQ(o.reg, 0);
        EXPECT_NEAR(o.pgf, -1545.9756050059855, 1e-9);
        EXPECT_EQ(o.vfrac, kSentinel);
        EXPECT_EQ(o.pgh, kSentinel);
        EXPECT_TRUE(sink.lines().empty());
    }
    // A void-fraction input error is then never reached: no message.
    {
        Point p;
        p.SINT = 1.0000001;
        pipecorr::test::CaptureSink sink;
        const Out o = run(p, 1, -7);
        EXPECT_EQ(o.ierr, -7);
        EXPECT_EQ(o.vfrac, kSentinel);
        EXPECT_TRUE(sink.lines().empty());
    }
    // A friction error still reports its line but keeps the first code.
    {
        Point p;
        p.VSG = 0.0;
        pipecorr::test::CaptureSink sink;
        const Out o = run(p, 1, -1);
        EXPECT_EQ(o.ierr, -1);
        EXPECT_EQ(o.pgf, kSentinel);
        EXPECT_EQ(sink.lines(), std::vector<std::string>{kP2Bad});
    }
}

}  // namespace
