// The mechanistic correlation through its export: one worked point per flow
// pattern, every error with its lines and untouched outputs, and the
// documented choices of the header.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "pipecorr.h"
#include "support/capture.h"

namespace {

constexpr double kSentinel = -555.0;
constexpr int32_t kRegSentinel = -9;
using Lines = std::vector<std::string>;
using pipecorr::test::CaptureSink;

// Argument 4 sits where the sibling exports take the mass flux, as a double.
static_assert(std::is_same_v<decltype(&::pipes10),
                             void (*)(int32_t, int32_t*, double, double, double, double, double,
                                      double, double, double, double, double, double, double,
                                      double, double, int32_t*, double*, double*, double*)>);

// Air-water in a vertical 50 mm pipe unless a case says otherwise.
struct Point {
    double D = 0.05, RHOG = 1.2, RHOL = 1000.0, VISG = 1.8e-5, VISL = 1e-3;
    double VSG = 1.0, VSL = 0.5, SINT = 1.0, GRAV = 9.81, SIGMA = 0.072, EPS = 1e-4,
           EPSMIN = 1e-5;
    double GM = 0.0;  // not read
    double VM() const { return VSG + VSL; }
};

Point at(double VSG, double VSL) {
    Point p;
    p.VSG = VSG;
    p.VSL = VSL;
    return p;
}

struct Out {
    int32_t ierr = 0, reg = kRegSentinel;
    double vfrac = kSentinel, pgf = kSentinel, pgh = kSentinel;
    bool untouched() const {
        return vfrac == kSentinel && pgf == kSentinel && pgh == kSentinel;
    }
};

Out run(const Point& p, int32_t iprint = 0, int32_t ierr0 = 0) {
    Out o;
    o.ierr = ierr0;
    pipes10(iprint, &o.ierr, p.D, p.GM, p.RHOG, p.RHOL, p.VISG, p.VISL, p.VM(), p.VSG, p.VSL,
            p.SINT, p.GRAV, p.SIGMA, p.EPS, p.EPSMIN, &o.reg, &o.vfrac, &o.pgf, &o.pgh);
    return o;
}

// Shared numbers of the air-water pipe: dr = 998.8/1000,
// (g sigma dr/rhoL)^0.25 = 0.16297463, bubble rise Vinf = 1.41*that = 0.22979423,
// Taylor-bubble drift 0.345 sqrt(g D dr) = 0.24147817, break-up coefficient
// A = 0.56332951, bubble boundary VSGB = 0.37 VSL + 0.0782278.

TEST(Pipes10, OnePointPerPattern) {
    struct Case {
        const char* what;
        Point p;
        int32_t reg;
        double vfrac, pgf, pgh, rtol;
    } const cases[] = {
        // VSG = 0.05 < VSGB = 0.115228, VSLDB = 2.13604 > 0.1. Drift flux:
        // VFRAC = 0.05/(1.08*0.15 + 0.22979423) = 0.12761801, rho = 872.53513,
        // mu = 8.7467911e-4, Re = 7481.6, f = 0.00839801,
        // PGF = -2 f rho 0.15^2/0.05 = -6.5948028, PGH = -9.81 rho = -8559.5696.
        {"bubble", at(0.05, 0.1), 1, 0.1276180096794017, -6.594802782370103, -8559.569644255014,
         1e-12},
        // VSLDB(0.5) = 3.00215 <= 4 and VSG/1.08 = 0.463: no slip, VFRAC = 1 - 4/4.5,
        // rho = 889.02222, mu = 8.9088889e-4, Re = 224529, f = 0.00397400,
        // PGF = -2861.70898, PGH = -8721.308.
        {"dispersed bubble", at(0.5, 4.0), 2, 1.0 / 9.0, -2861.7089827836867, -8721.308, 1e-12},
        // VSGB = 0.263 <= 1 < VSGC = 10.2576, VSLDB(1) = 3.139 > 0.5.
        // VTB = 1.2*1.5 + 0.24147817 = 2.04147817, HGLS = 1/(1.208*1.5 + 0.22979423)
        // = 0.48976532, VLLS = 1.16423866; Taylor-bubble void fraction by bisection on
        // the film balance 0.88101957; slug fraction beta = 0.88227046,
        // rhoLS = 510.82240, muLS = 5.1905046e-4, Re = 73811, f = 0.00484312:
        // VFRAC = (1000 - beta rhoLS)/998.8 = 0.54997646,
        // PGF = -2 beta f rhoLS 1.5^2/0.05 = -196.444422, PGH = -9.81 beta rhoLS = -4421.2053.
        {"slug", at(1.0, 0.5), 3, 0.5499764566957094, -196.44442160971153, -4421.2052826633135,
         1e-7},
        // VSG = 20 >= VSGC = 3.675; the film holds HLT = 0.15838 > 0.12: churn, the slug
        // unit with C0 = 1.15, CLS = 1.126: VTB = 23.2989782, HGLS = 0.87695858,
        // VLLS = 6.9799170, bubble void 0.91875197, beta = 0.16937144,
        // rhoLS = 124.09377, f = 0.00336220: VFRAC = 0.98015825, PGF = -1136.3261,
        // PGH = -206.18600.
        {"churn", at(20.0, 0.05), 4, 0.9801582491322441, -1136.326121813858, -206.1859989214699,
         5e-6},
        // VSG = 30: HLT = 0.0206694 <= 0.12, YM = 48.25 < YMLIM = 127.2, and VSG is
        // above 3.1 (g sigma (rhoL - rhoG)/rhoG^2)^0.25 = 14.5845: annular.
        // Core RHOC = 1.24269889: VFRAC = (1000 - RHOC)/998.8 = 0.99995725;
        // film HLF = 0.0206275: PGH = -9.81 (HLF 1000 + (1 - HLF) RHOC) = -214.2952,
        // PGF = -OFE^2 FF PGSL/(HLF^2 FSL) = -0.759937*0.0367080*0.128/(HLF^2*0.032)
        // = -262.244 (the film solve stops at |F/H^2| < 1e-4: a few parts in 1e5).
        {"annular", at(30.0, 0.01), 5, 0.9999572498130515, -262.2441384201561,
         -214.29516827882722, 1e-4},
        // Dry gas (VSL = 0): no film, the gas core shears the wall alone:
        // Re = 1.2*30*0.05/1.8e-5 = 1e5, f = 1/(3.6 log10(8.4975961e-6 + 6.9e-5))^2
        // = 0.00456626325, PGF = -2 f 1.2*900/0.05 = -197.262573, PGH = -9.81*1.2.
        {"annular, dry gas", at(30.0, 0.0), 5, 1.0, -197.26257255977364, -11.772, 1e-12},
    };
    for (const auto& c : cases) {
        const Out o = run(c.p);
        EXPECT_EQ(o.ierr, 0) << c.what;
        EXPECT_EQ(o.reg, c.reg) << c.what;
        EXPECT_NEAR(o.vfrac, c.vfrac, c.rtol * std::fabs(c.vfrac)) << c.what;
        EXPECT_NEAR(o.pgf, c.pgf, c.rtol * std::fabs(c.pgf)) << c.what;
        EXPECT_NEAR(o.pgh, c.pgh, c.rtol * std::fabs(c.pgh)) << c.what;
    }
}

TEST(Pipes10, ThickFilmWarningInAnnularFlow) {
    // Horizontal, VSG = 15, VSL = 0.11: phi = 37.5 sqrt(0.0012) = 1.2990381,
    // OFE = exp(0.125*0.2009619) = 1.0254384; RESL = 5500, FSL = 0.00918383 (Haaland),
    // ReF = 5639.9, FF = 0.00911555, PGSL = 2 FSL 1000 0.11^2/0.05 = 4.444974;
    // film root 0.101836 > 0.1 while HLT = 0.101668 (negative drops), YM = 0.
    Point p = at(15.0, 0.11);
    p.SINT = 0.0;
    CaptureSink sink;
    const Out o = run(p, 1);
    EXPECT_EQ(o.ierr, 0);
    EXPECT_EQ(o.reg, 5);
    EXPECT_EQ(sink.lines(),
              (Lines{"***PIPES10 WARNING: HLF =  1.01836E-01 OFE =  1.02544E+00 FF =  9.11555E-03"
                     " FSL =  9.18383E-03 PGSL =  4.44497E+00"}));
    EXPECT_EQ(o.pgh, 0.0);
    EXPECT_NEAR(o.vfrac, 1.0001865831360321, 1e-12);
    EXPECT_NEAR(o.pgf, -447.3477679519269, 1e-4 * 447.35);

    // Bit 0 clear: the same result, no line. A thinner film (VSG = 30) is quiet.
    sink.clear();
    const Out quiet = run(p, 2);
    EXPECT_EQ(quiet.pgf, o.pgf);
    EXPECT_TRUE(sink.lines().empty());
    run(at(30.0, 0.01), 1);
    EXPECT_TRUE(sink.lines().empty());
}

TEST(Pipes10, NoFlowPattern) {
    // A 0.1 mm capillary: rhoL = 300, rhoG = 1, sigma = 0.3, g = 1, VSG = 0.1,
    // VSL = 0.08. (g sigma dr/rhoL)^0.25 = 0.1776796, VSGB = 0.0296 + 0.0852862 =
    // 0.1148862 > VSG; A = 29.521, existence limit 0.2003, boundary root by bisection
    // VSLDB = 0.0658771 <= VSL < VSG/1.08 = 0.0926; VSGC = 1.2122 > VSG.
    Point p = at(0.1, 0.08);
    p.D = 1e-4;
    p.RHOL = 300.0;
    p.RHOG = 1.0;
    p.SIGMA = 0.3;
    p.GRAV = 1.0;
    CaptureSink sink;
    const Out o = run(p, 1);
    EXPECT_EQ(o.ierr, -28);
    EXPECT_EQ(o.reg, 0);
    EXPECT_TRUE(o.untouched());
    EXPECT_EQ(sink.lines(),
              (Lines{"", "***PIPES10 ERROR: NO FLOW REGIME FOUND", "PIPES10: IERR = -28"}));
    sink.clear();
    EXPECT_EQ(run(p, 2).ierr, -28);
    EXPECT_TRUE(sink.lines().empty());
}

TEST(Pipes10, SubModelFailures) {
    Point smooth = at(20.0, 0.05);  // would be churn
    smooth.EPS = 0.0;
    Point no_min = at(30.0, 0.01);  // would be annular
    no_min.EPSMIN = 0.0;
    struct Case {
        const char* what;
        Point p;
        int32_t ierr, reg;
        Lines lines;
    } const cases[] = {
        // Negative gas velocity: the break-up boundary has no real root.
        {"boundary", at(-1.0, 0.5), -29, kRegSentinel, {"PIPES10: IERR = -29"}},
        {"smooth pipe in the annular range", smooth, -30, 0,
         {"***ANNFB ERROR: INPUT DATA UNACCEPTABLE", "ANNFB: IERR = -30", "PIPES10: IERR = -30"}},
        {"no roughness bound", no_min, -30, 0,
         {"***ANNFB ERROR: INPUT DATA UNACCEPTABLE", "ANNFB: IERR = -30", "PIPES10: IERR = -30"}},
        // VSG = 5, VSL = 0.1 upward: the unclamped entrainment makes the core
        // density negative and the film equation undefined.
        {"film", at(5.0, 0.1), -31, 0,
         {"", "***FILMTH ERROR: ITERATION LIMIT 100 EXCEEDED", "ANNFB: IERR = -31",
          "PIPES10: IERR = -31"}},
    };
    CaptureSink sink;
    for (const auto& c : cases) {
        sink.clear();
        const Out o = run(c.p, 1);
        EXPECT_EQ(o.ierr, c.ierr) << c.what;
        EXPECT_EQ(o.reg, c.reg) << c.what;
        EXPECT_TRUE(o.untouched()) << c.what;
        EXPECT_EQ(sink.lines(), c.lines) << c.what;
        sink.clear();
        EXPECT_EQ(run(c.p, 0).ierr, c.ierr) << c.what;
        EXPECT_TRUE(sink.lines().empty()) << c.what;
    }
    // Outside the annular range a smooth pipe is fine: roughness max(EPS, EPSMIN).
    Point bubble = at(0.05, 0.1);
    bubble.EPS = 0.0;
    EXPECT_EQ(run(bubble).ierr, 0);
}

TEST(Pipes10, NegativeStatusOnEntryReturnsAfterTheBoundary) {
    // The status is tested right after the boundary solve: nothing is stored, and
    // with printing on the closing status line is the only output - also for an
    // annular point that would otherwise have reached the film model.
    CaptureSink sink;
    for (const Point& p : {at(1.0, 0.5), at(30.0, 0.01), at(5.0, 0.001)}) {
        sink.clear();
        const Out o = run(p, 1, -1);
        EXPECT_EQ(o.ierr, -1);
        EXPECT_EQ(o.reg, kRegSentinel);
        EXPECT_TRUE(o.untouched());
        EXPECT_EQ(sink.lines(), (Lines{"PIPES10: IERR =  -1"}));
        sink.clear();
        EXPECT_EQ(run(p, 0, -7).ierr, -7);
        EXPECT_TRUE(sink.lines().empty());
    }
}

TEST(Pipes10, SlugLiquidFasterThanTheBubble) {
    // Downward liquid (VSL = -0.25, VSG = 0.2, VM = -0.05) in a 0.2 m pipe, rhoG = 7,
    // muL = 2e-3: VSGB = -0.0925 + 0.0781140 < VSG < VSGC = 2.213, so slug.
    // VTB = -0.06 + 0.48155203 = 0.42155203, HGLS = 0.2/(-0.0604 + 0.2294599)
    // = 1.18301265, VLLS = 1.40739609 >= VTB: no film solution, the bubble void
    // fraction keeps its start value 0.5.
    // beta = (-0.25 - 0.5*0.42155203 + (0.42155203 - 1.40739609)(1 - 1.18301265))
    //        /(0.42155203 (0.5 - 1.18301265)) = 0.97370402,
    // rhoLS = 7*1.18301 + 1000*(-0.18301) = -174.731557, muLS < 0 so Re < 0 and the
    // laminar clamp gives f = 16000:
    // VFRAC = (1000 - beta rhoLS)/993 = 1.17838552, PGF = -2 beta 16000 rhoLS 0.0025/0.2
    // = 68054.7275, PGH = -9.81 beta rhoLS = 1669.04219. Finite, if unphysical.
    Point p = at(0.2, -0.25);
    p.D = 0.2;
    p.RHOG = 7.0;
    p.VISL = 2e-3;
    const Out o = run(p);
    EXPECT_EQ(o.ierr, 0);
    EXPECT_EQ(o.reg, 3);
    EXPECT_NEAR(o.vfrac, 1.1783855172654887, 1e-12);
    EXPECT_NEAR(o.pgf, 68054.72745785207, 1e-8);
    EXPECT_NEAR(o.pgh, 1669.042190903823, 1e-9);
}

TEST(Pipes10, ArgumentFourIsNotRead) {
    const Point base = at(1.0, 0.5);
    const Out ref = run(base);
    for (double gm : {1250.0, -1.0, std::numeric_limits<double>::quiet_NaN(), 1e308}) {
        Point p = base;
        p.GM = gm;
        const Out o = run(p);
        EXPECT_EQ(o.ierr, ref.ierr);
        EXPECT_EQ(o.reg, ref.reg);
        EXPECT_EQ(o.vfrac, ref.vfrac);
        EXPECT_EQ(o.pgf, ref.pgf);
        EXPECT_EQ(o.pgh, ref.pgh);
    }
}

TEST(Pipes10, ConcurrentCallsAgree) {
    const Point points[] = {at(0.05, 0.1), at(0.5, 4.0), at(1.0, 0.5), at(20.0, 0.05),
                            at(30.0, 0.01)};
    Out ref[5];
    for (int i = 0; i < 5; ++i) ref[i] = run(points[i]);
    std::vector<std::thread> threads;
    std::vector<int> bad(8, 0);
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            for (int k = 0; k < 200; ++k) {
                const int i = (k + t) % 5;
                const Out o = run(points[i]);
                if (o.reg != ref[i].reg || o.vfrac != ref[i].vfrac || o.pgf != ref[i].pgf ||
                    o.pgh != ref[i].pgh)
                    ++bad[t];
            }
        });
    }
    for (auto& th : threads) th.join();
    for (int t = 0; t < 8; ++t) EXPECT_EQ(bad[t], 0) << "thread " << t;
}

}  // namespace
