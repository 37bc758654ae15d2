// Hagedorn and Brown correlation pipes7 and its holdup model.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "pipecorr.h"
#include "support/capture.h"

namespace {

using pipecorr::test::CaptureSink;
using Lines = std::vector<std::string>;

constexpr double kSentinel = -777.5;
constexpr int32_t kRegSentinel = -99;
constexpr double kRel = 1e-10;

struct Point {
    double D = 0.1, RHOL = 1000.0, RHOG = 50.0, SIGMA = 0.07, VISL = 1e-3, VISG = 1.5e-5;
    double VSL = 1.0, VSG = 0.1, SINT = 1.0, GRAV = 9.81, P = 5e6, EPS = 1e-4, EPSMIN = 1e-5;
    double XG = NAN;  // NaN: from the phase flows
    double GM() const { return RHOL * VSL + RHOG * VSG; }
    double xg() const { return std::isnan(XG) ? RHOG * VSG / GM() : XG; }
    double XL() const { return RHOL * VSL / GM(); }
    double VM() const { return VSL + VSG; }
    double RHONS() const { return GM() / VM(); }
};

struct Out {
    int32_t IERR = 0, REG = kRegSentinel;
    double VFRAC = kSentinel, PGF = kSentinel, PGH = kSentinel;
    Lines lines;
};

Out run(const Point& p, int32_t IPRINT = 1, int32_t IERR = 0) {
    CaptureSink sink;
    Out o;
    o.IERR = IERR;
    // Argument 7 is not read: a NaN there would show in every result.
    pipes7(IPRINT, &o.IERR, p.D, p.GM(), p.xg(), p.XL(), NAN, p.RHOG, p.RHOL, p.RHONS(), p.VISG,
           p.VISL, p.VM(), p.SINT, p.GRAV, p.P, p.SIGMA, p.EPS, p.EPSMIN, &o.REG, &o.VFRAC, &o.PGF,
           &o.PGH);
    o.lines = sink.lines();
    return o;
}

Point point(double VSL, double VSG) {
    Point p;
    p.VSL = VSL;
    p.VSG = VSG;
    return p;
}

void expect_rel(double got, double want, const char* what) {
    EXPECT_NEAR(got, want, kRel * std::fabs(want)) << what;
}

// Water-like liquid (RHOL 1000, SIGMA 0.07, VISL 1e-3), RHOG 50, D 0.1, P 5e6:
//  NGV = 6.177436 VSG, NLV = 6.177436 VSL, ND = 37.435659, NL = 0.00231256,
//  PATM = 5e6/101325 = 49.346163.
//  CNL: x = log10 NL = -2.635906, y = -(2.75x^2 + 2.81x + 2.01)/(x^2 + 1.057x + 0.9344)
//  = -2.690235 (above the -2.7 floor), CNL = 0.00204063.
//  psi: phi = NGV NL^0.38/ND^2.14 is far below 0.01, so phi = 0.01 and
//  psi = 1.405 + 0.405 tanh(-2) = 1.014569.
//  Bubble region: L1 = 1.691079, L2 = 0.889658.
struct Case {
    const char* name;
    double VSL, VSG;
    int32_t REG;
    double VFRAC, PGF, PGH;
};

const Case kCases[] = {
    // VSG 2: NGV 12.354872 > L1 + L2 NLV = 7.186884, REG 0.
    // u = log10(CNL*6.177436*49.346^0.1/(12.354872^0.575*37.435659)) = -3.931194,
    // H = G(u) = 0.352905, HL = 0.358047, VFRAC = 0.641953,
    // rho = 50*0.641953 + 1000*0.358047 = 390.144 (> RHONS 366.67),
    // mum = 1.5e-5^0.641953 * 1e-3^0.358047 = 6.74739e-5, Re = 3*390.144*0.1/mum = 1.73465e6,
    // f = 0.00320851, PGF = -2 f 1100^2/(390.144*0.1) = -199.0186, PGH = -9.81*390.144
    {"peak curve", 1.0, 2.0, 0, 0.6419534471458463, -199.01857539285638, -3827.314849324285},
    // VSL 0.3, VSG 8: u = -4.800257, w = (u + 5)/0.3 = 0.665809,
    // H = (1 - w)*0.14*10^((u + 5)/1.6) + w G(u) = 0.334191*0.186624 + 0.665809*0.180201
    // = 0.182348, HL = 0.185004, VFRAC = 0.814996, rho = 225.754, PGF = -133.2731
    {"blend", 0.3, 8.0, 0, 0.8149958973834435, -133.27307734822026, -2214.645734334999},
    // VSL 0.05, VSG 20: u = -5.807224 < -5, H = 0.14*10^(-0.807224/1.6) = 0.0438140,
    // HL = 0.0444523, VFRAC = 0.955548, rho = 92.2297, PGF = -726.9388
    {"low-holdup tail", 0.05, 20.0, 0, 0.9555476762464306, -726.9388239239927, -904.7734312213905},
};

TEST(Pipes7, HoldupChartsAndGradients) {
    for (const Case& c : kCases) {
        const Out o = run(point(c.VSL, c.VSG));
        EXPECT_EQ(o.IERR, 0) << c.name;
        EXPECT_EQ(o.REG, c.REG) << c.name;
        expect_rel(o.VFRAC, c.VFRAC, c.name);
        expect_rel(o.PGF, c.PGF, c.name);
        expect_rel(o.PGH, c.PGH, c.name);
        EXPECT_TRUE(o.lines.empty()) << c.name;
    }
}

// VSL 1, VSG 0.1: NGV 0.617744 <= 7.186884, REG 1.
// u = -3.183102, H = G(u) = 0.731597, HL = 0.742256, slip VFRAC = 0.257744,
// rho_m = 50*0.257744 + 1000*0.742256 = 755.143 < RHONS = 1005/1.1 = 913.636:
// homogeneous density, VFRAC = (1000 - 913.636)/950 = 0.0909091,
// PGH = -9.81*913.636 = -8962.7727, mum = 1.5e-5^0.0909 1e-3^0.9091 = 6.82637e-4,
// Re = 1.1*913.636*0.1/mum = 147223.1, f = 0.00425830,
// PGF = -2 f 1005^2/(913.636*0.1) = -94.1510
TEST(Pipes7, SlipDensityBelowNoSlipFallsBackToHomogeneous) {
    const Out o = run(point(1.0, 0.1));
    EXPECT_EQ(o.IERR, 0);
    EXPECT_EQ(o.REG, 1);
    expect_rel(o.VFRAC, (1000.0 - 1005.0 / 1.1) / 950.0, "VFRAC");
    expect_rel(o.PGH, -9.81 * 1005.0 / 1.1, "PGH");
    expect_rel(o.PGF, -94.15097915389609, "PGF");
    EXPECT_EQ(o.lines, Lines{"***PIPES7: HOMOGENEOUS TWO-PHASE DENSITY USED"});
    EXPECT_TRUE(run(point(1.0, 0.1), 2).lines.empty());
}

// Viscous liquid in a small pipe (VISL 0.1, D 0.03, VSL 0.3, VSG 3):
// NL = 0.231256, x = -0.635906, CNL = 10^-2.002838 = 0.00993487;
// ND = 11.230698, phi = 18.532307*0.231256^0.38/11.230698^2.14 = 0.0600364 (inside
// 0.01..0.09), psi = 1.405 + 0.4125(1 - exp(-0.0300364/0.015)) = 1.761810;
// u = -3.345049, H = G(u) = 0.648918, HL = 1.143269 > 1: VFRAC = -0.143269 reported,
// limited to 0; rho = 1000, Re = 3.3*1000*0.03/0.1 = 990 (laminar f = 16/990),
// PGF = -2 (16/990) 450^2/(1000*0.03) = -218.1818.
TEST(Pipes7, HoldupAboveOneIsReportedAndLimited) {
    Point p = point(0.3, 3.0);
    p.VISL = 0.1;
    p.D = 0.03;
    const Out o = run(p);
    EXPECT_EQ(o.IERR, 0);
    EXPECT_EQ(o.REG, 0);
    EXPECT_EQ(o.VFRAC, 0.0);
    EXPECT_DOUBLE_EQ(o.PGH, -9810.0);
    expect_rel(o.PGF, -2.0 * (16.0 / 990.0) * 450.0 * 450.0 / (1000.0 * 0.03), "PGF");
    EXPECT_EQ(o.lines, Lines{"***HBVOID WARNING: VFRAC HAS UNREALISTIC VALUE OF -1.43269E-01"});
}

TEST(Pipes7, UnacceptableHoldupInputOverridesEveryEarlierCode) {
    struct Bad {
        const char* what;
        void (*edit)(Point&);
        int32_t REG;
    };
    const Bad cases[] = {
        {"no gas (NGV 0)", [](Point& p) { p.VSG = 0.0; }, 0},
        {"negative gas fraction", [](Point& p) { p.XG = -0.01; }, 0},
        {"no liquid (NLV 0)", [](Point& p) { p.VSL = 0.0; }, 1},
        {"zero pressure", [](Point& p) { p.P = 0.0; }, 1},
    };
    for (const Bad& c : cases) {
        Point p = point(1.0, 0.1);
        c.edit(p);
        for (int32_t entry : {0, -5}) {
            const Out o = run(p, 1, entry);
            EXPECT_EQ(o.IERR, -21) << c.what << " entry " << entry;
            EXPECT_EQ(o.REG, c.REG) << c.what;
            EXPECT_EQ(o.VFRAC, kSentinel) << c.what;
            EXPECT_EQ(o.PGF, kSentinel) << c.what;
            EXPECT_EQ(o.PGH, kSentinel) << c.what;
            EXPECT_EQ(o.lines, Lines{"***HBVOID ERROR: INPUT DATA UNACCEPTABLE"}) << c.what;
        }
    }
}

// A negative IERR on entry: the holdup model runs and stores its void
// fraction, and the export stops at the status test after it.
TEST(Pipes7, NegativeStatusOnEntryStopsAfterTheHoldup) {
    const Out o = run(point(1.0, 2.0), 1, -1);
    EXPECT_EQ(o.IERR, -1);
    EXPECT_EQ(o.REG, 0);
    expect_rel(o.VFRAC, 0.6419534471458463, "VFRAC");
    EXPECT_EQ(o.PGF, kSentinel);
    EXPECT_EQ(o.PGH, kSentinel);

    // The slip void fraction stays; the homogeneous fallback is not reached.
    const Out h = run(point(1.0, 0.1), 1, -1);
    EXPECT_EQ(h.REG, 1);
    expect_rel(h.VFRAC, 0.2577440478062035, "slip VFRAC");
    EXPECT_TRUE(h.lines.empty());
}

}  // namespace
