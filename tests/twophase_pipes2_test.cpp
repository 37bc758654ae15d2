// Separated-flow correlation and its Chisholm friction model.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "pipecorr.h"
#include "support/capture.h"
#include "twophase/p2fric.h"

namespace {

constexpr double kSentinel = -777.0;
const std::string kP2Line = "***P2FRIC ERROR: INPUT DATA UNACCEPTABLE";

struct Point {
    double D = 0.05, RHOG = 20.0, RHOL = 800.0, RHOREF = 1.2, VISL = 2e-3, VISG = 1.5e-5;
    double EPS = 1e-4, EPSMIN = 1e-5, VSL = 1.0, VSG = 3.0, SINT = 0.5, GRAV = 9.81;
    // Mass fluxes are magnitudes; the velocities carry the direction.
    double GL() const { return RHOL * std::fabs(VSL); }
    double GG() const { return RHOG * std::fabs(VSG); }
    double GM() const { return GL() + GG(); }
};

struct Out {
    int32_t ierr = 0, reg = -99;
    double vfrac = kSentinel, pgf = kSentinel, pgh = kSentinel;
};

Out run(const Point& p, int32_t iprint = 0, int32_t ierr0 = 0) {
    Out o;
    o.ierr = ierr0;
    const double gm = p.GM();
    pipes2(iprint, &o.ierr, p.D, gm, p.GG() / gm, p.GL() / gm, p.GL(), p.GG(), p.RHOG, p.RHOL,
           p.RHOREF, p.VISL, p.VISG, p.EPS, p.EPSMIN, p.VSL, p.VSG, p.SINT, p.GRAV, &o.reg,
           &o.vfrac, &o.pgf, &o.pgh);
    return o;
}

// Hand evaluation of the point above (GL = 800, GG = 60, GM = 860):
//  ReL = 800*0.05/2e-3 = 2e4, ReG = 60*0.05/1.5e-5 = 2e5 (both turbulent, E = 1e-4)
//  PGL = -2 fL GL VSL / D = -207.252916, PGG = -2 fG GG VSG / D = -29.137310
//  Gamma = (20/800)(1.5e-5/2e-3)^0.2 = 0.0093962, t = 0.9642106,
//  C = 2 + 32 t^3/(1 + 0.005664*860^0.8) = 14.687067 > Cmax = sqrt(40)+1/sqrt(40) = 6.4827,
//  kept; roughness factor 0.5(1+10^-0.02) gives C = 14.356554;
//  PGF = PGL + PGG - C sqrt(PGL PGG) = -1352.03326
//  VFRAC = XG/(XG + XL RHOG/RHOL) = 0.75, PGH = -0.5*9.81*(0.75*20 + 0.25*800) = -1054.575
TEST(Pipes2, SeparatedFlowPoint) {
    const Out o = run(Point{});
    EXPECT_EQ(o.ierr, 0);
    EXPECT_EQ(o.reg, 0);
    EXPECT_NEAR(o.pgf, -1352.0332612506465, 1e-9);
    EXPECT_NEAR(o.vfrac, 0.75, 1e-15);
    EXPECT_NEAR(o.pgh, -1054.575, 1e-9);
}

TEST(Pipes2, BothPhasesAgainstThePositiveDirection) {
    Point p;
    p.VSL = -1.0;
    p.VSG = -3.0;
    // Same magnitudes as the forward point: both single-phase gradients turn
    // positive and the C term adds with a positive sign, PGF = +1352.03326.
    const Out o = run(p);
    EXPECT_EQ(o.ierr, 0);
    EXPECT_NEAR(o.pgf, 1352.0332612506465, 1e-9);
}

TEST(Pipes2, RejectedInputStoresOnlyTheRegime) {
    struct Case {
        const char* what;
        void (*edit)(Point&);
    };
    const Case cases[] = {
        {"no gas flow", [](Point& p) { p.VSG = 0.0; }},
        {"no liquid flow", [](Point& p) { p.VSL = 0.0; }},
        {"opposite directions", [](Point& p) { p.VSL = -1.0; }},
        {"liquid density", [](Point& p) { p.RHOL = 0.0; }},
        {"gas density", [](Point& p) { p.RHOG = -1.0; }},
        {"reference density", [](Point& p) { p.RHOREF = 0.0; }},
        {"gas viscosity", [](Point& p) { p.VISG = 0.0; }},
        {"liquid viscosity", [](Point& p) { p.VISL = -1e-3; }},
        {"diameter", [](Point& p) { p.D = 0.0; }},
        {"roughness", [](Point& p) { p.EPS = -1e-6; }},
    };
    for (const auto& c : cases) {
        Point p;
        c.edit(p);
        pipecorr::test::CaptureSink cap;
        const Out o = run(p, 1);
        EXPECT_EQ(o.ierr, -14) << c.what;
        EXPECT_EQ(o.reg, 0) << c.what;
        EXPECT_EQ(o.pgf, kSentinel) << c.what;
        EXPECT_EQ(o.vfrac, kSentinel) << c.what;
        EXPECT_EQ(o.pgh, kSentinel) << c.what;
        EXPECT_EQ(cap.lines(), std::vector<std::string>{kP2Line}) << c.what;
    }
}

TEST(Pipes2, PrintFlagBitZeroOnly) {
    Point p;
    p.VSG = 0.0;
    for (int32_t flag : {0, 2, 4}) {
        pipecorr::test::CaptureSink cap;
        EXPECT_EQ(run(p, flag).ierr, -14);
        EXPECT_TRUE(cap.lines().empty()) << flag;
    }
    pipecorr::test::CaptureSink cap;
    EXPECT_EQ(run(p, 3).ierr, -14);
    EXPECT_EQ(cap.lines().size(), 1u);
}

TEST(Pipes2, NegativeStatusOnEntry) {
    // A further error keeps the first code but still prints its line.
    Point bad;
    bad.VSG = 0.0;
    pipecorr::test::CaptureSink cap;
    Out o = run(bad, 1, -1);
    EXPECT_EQ(o.ierr, -1);
    EXPECT_EQ(cap.lines(), std::vector<std::string>{kP2Line});
    EXPECT_EQ(o.pgf, kSentinel);

    // Valid input: the friction model stores its gradient, then the export
    // returns at its status test, before the void fraction.
    o = run(Point{}, 0, -1);
    EXPECT_EQ(o.ierr, -1);
    EXPECT_EQ(o.reg, 0);
    EXPECT_NEAR(o.pgf, -1352.0332612506465, 1e-9);
    EXPECT_EQ(o.vfrac, kSentinel);
    EXPECT_EQ(o.pgh, kSentinel);
}

// Chisholm coefficient branches, each PGF worked out from the formula.
TEST(P2FRIC, CoefficientLimits) {
    struct Case {
        const char* what;
        double GM, RHOL, RHOG, RHOREF, VISG, VISL, EPS, PGG, PGL, PGF;
    };
    const Case cases[] = {
        // Gamma = 0.05*0.2^0.2 = 0.036239, t = 0.820503, C = 3.062943 < Cmax = 4.695743,
        // above C2 = sqrt(3)*20^0.125 = 2.5188: kept. PGF = -500 - 3.062943*200.
        {"correlation value", 20000, 1000, 50, 150, 2e-5, 1e-4, 0, -100, -400, -1112.588563118003},
        // RHOREF = 400: C2 = sqrt(8)*20^0.125 = 4.113142 between C and Cmax.
        {"raised to C2", 20000, 1000, 50, 400, 2e-5, 1e-4, 0, -100, -400, -1322.6284754383119},
        // RHOREF = 600: C2 = 5.0376 >= Cmax, so C = Cmax = sqrt(20) + 1/sqrt(20).
        {"capped at Cmax", 20000, 1000, 50, 600, 2e-5, 1e-4, 0, -100, -400, -1439.1485505499118},
        // Gamma = 1, t = 0: C = 2 = Cmax; GM = 300 gives B = 300. PGF = -5 - 2*2.
        {"equal phases", 300, 1000, 1000, 1, 1e-3, 1e-3, 0, -1, -4, -9.0},
        // GM = 0: B = 300 + 300^2/40 = 2550; Gamma clamps at 0.00316; C = 9.982962 < Cmax
        // = 31.654, C2 = 1*1000^0.125 = 2.371 below; roughness factor 0.5(1+10^-2) = 0.505;
        // both gradients positive: PGF = 500 + 5.041396*200.
        {"reverse flow, rough", 0, 1000, 1, 1, 1e-5, 1e-3, 0.01, 100, 400, 1508.2791160409415},
    };
    for (const auto& c : cases) {
        int32_t ierr = 0;
        double pgf = kSentinel;
        pipecorr::P2FRIC(0, c.GM, 0.3, c.RHOL, c.RHOG, c.RHOREF, c.VISG, c.VISL, 0.1, c.EPS, c.PGG,
                         c.PGL, pgf, ierr);
        EXPECT_EQ(ierr, 0) << c.what;
        EXPECT_NEAR(pgf, c.PGF, 1e-9 * std::fabs(c.PGF)) << c.what;
    }
}

}  // namespace
