// Duns and Ros correlation pipes6.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "pipecorr.h"
#include "support/duns_ros_point.h"

namespace {

using pipecorr::test::DrOut;
using pipecorr::test::DrPoint;
using pipecorr::test::expect_rel;
using pipecorr::test::kOutSentinel;
using Lines = std::vector<std::string>;

DrOut run(const DrPoint& p, int32_t IPRINT = 1, int32_t IERR = 0) {
    return pipecorr::test::run_dr(&pipes6, p, IPRINT, IERR);
}

DrPoint point(double VSL, double VSG) { return pipecorr::test::dr_point(VSL, VSG); }

// Water-like liquid (RHOL 1000, SIGMA 0.07, VISL 1e-3), gas RHOG 50, D 0.1,
// GRAV 9.81, vertical upflow. Groups: F = (1000/(9.81*0.07))^0.25 = 6.177436,
// NGV = F VSG, NLV = F VSL, ND = 0.1 sqrt(1000*9.81/0.07) = 37.435659,
// NL = 1e-3 (9.81/(1000*0.07^3))^0.25 = 0.00231256.
// DRLIM: L1 = 1.01 + 0.98 log10(62/37.4357)/0.315270 = 1.691079,
// L2 = 1.1 + 0.96 log10(37.4357/62) = 0.889658.
// With VSL = 1 (NLV 6.177436): B1 = 7.186884, B2 = 272.387688, B3 = 404.143638.
struct RegimeCase {
    const char* name;
    double VSL, VSG;
    int32_t REG;
    double PGF, VFRAC, PGH;
};

// Friction: f1 is the Fanning factor of ReL = D GL/VISL, fM = 4 f1 the Moody
// factor of the chart argument X = fM R ND^(2/3) and of f3 = 1 + fM sqrt(R/50),
// R = VSG/VSL; ND^(2/3) = 11.190693.
const RegimeCase kRegimes[] = {
    // NGV 0.617744 <= B1. ReL = 1e5, f1 = FTURB(1e-4, 1e5) = 0.00456626, fM = 0.01826505,
    // X = 0.01826505*0.1*11.190693 = 0.0204399 (below the chart), f2 = 10^0.0048 = 1.011114,
    // f3 = 1 + 0.01826505 sqrt(0.1/50) = 1.000817,
    // PGF = -(2*1000*1.1/0.1)*0.00456626*1.011114/1.000817 = -101.4913;
    // VFRAC 0.0654710 from the bubble chart (S = 2.825166);
    // PGH = -9.81(50*0.065471 + 1000*0.934529) = -9199.843
    {"bubble", 1.0, 0.1, 1, -101.49134855014856, 0.06547098467629087, -9199.843158309308},
    // NGV 12.354872 in (B1, B2]. X = 0.01826505*2*11.190693 = 0.408797 (log10 -0.388,
    // below the chart), f3 = 1 + 0.01826505 sqrt(2/50) = 1.003653,
    // PGF = -(2*1000*3/0.1) 0.00456626*1.011114/1.003653 = -276.0124;
    // slug chart S = 5.081502, VFRAC = 0.600910; PGH = -9.81(50*0.60091 + 1000*0.39909)
    {"slug", 1.0, 2.0, 2, -276.01240704314387, 0.6009095045787183, -4209.823872078635},
    // NGV 308.871788 in (B2, B3]: the slug friction and void fraction.
    // X = 0.01826505*50*11.190693 = 10.219930, log10 X = 1.009448,
    // f2 = 10^(0.0048 - 0.6998*1.309448/2.1) = 0.370205, f3 = 1 + 0.01826505 sqrt(1) = 1.018265,
    // PGF = -(2*1000*51/0.1) 0.00456626*0.370205/1.018265 = -1693.3329;
    // S = 104.296820, VSLIP = 16.883514, VFRAC = 0.971102
    {"transition", 1.0, 50.0, 3, -1693.3328919451912, 0.9711019303100796, -759.8155604752129},
};

TEST(Pipes6, OnePointPerRegimeBelowMist) {
    for (const RegimeCase& c : kRegimes) {
        const DrOut o = run(point(c.VSL, c.VSG));
        EXPECT_EQ(o.IERR, 0) << c.name;
        EXPECT_EQ(o.REG, c.REG) << c.name;
        expect_rel(o.PGF, c.PGF, c.name);
        expect_rel(o.VFRAC, c.VFRAC, c.name);
        expect_rel(o.PGH, c.PGH, c.name);
        EXPECT_EQ(o.ACCF, kOutSentinel) << c.name << ": ACCF is stored in mist flow only";
        EXPECT_TRUE(o.lines.empty()) << c.name;
    }
}

// Points whose chart argument lies on the chart's slope (10^-0.3 < X < 10^1.8),
// where reading it with the Fanning factor instead of the Moody one would give
// a gradient higher by about 60 % (transition: the point of kRegimes).
TEST(Pipes6, FrictionChartTakesTheMoodyFactor) {
    struct Case {
        const char* name;
        double VSL, VSG;
        int32_t REG;
        double PGF;
    };
    const Case cases[] = {
        // NLV = 0.308872, NGV = 1.853231 <= B1 = 1.691079 + 0.889658 NLV = 1.965869.
        // ReL = 0.1*50/1e-3 = 5000, f1 = FTURB(1e-4, 5000) = 0.00945010, fM = 0.03780039,
        // R = 6, X = 0.03780039*6*11.190693 = 2.538075, log10 X = 0.404504,
        // f2 = 10^(0.0048 - 0.6998*0.704504/2.1) = 0.588887, f3 = 1 + 0.03780039 sqrt(6/50)
        // = 1.013094, PGF = -(2*50*0.35/0.1)*0.00945010*0.588887/1.013094 = -1.922590
        // (with the Fanning factor: X = 0.634519, f2 = 0.934677, f3 = 1.003274, -3.081389).
        {"bubble", 0.05, 0.3, 1, -1.9225897604106648},
        // NGV = 123.548715 in (B1, B2 = 272.387688]. f1 = 0.00456626, fM = 0.01826505, R = 20,
        // X = 0.01826505*20*11.190693 = 4.087972, log10 X = 0.611508,
        // f2 = 10^(0.0048 - 0.6998*0.911508/2.1) = 0.502401, f3 = 1 + 0.01826505 sqrt(20/50)
        // = 1.011552, PGF = -(2*1000*21/0.1)*0.00456626*0.502401/1.011552 = -952.5174
        // (with the Fanning factor: X = 1.021993, f2 = 0.797407, f3 = 1.002888, -1524.8881).
        {"slug", 1.0, 20.0, 2, -952.51742828967849},
    };
    for (const Case& c : cases) {
        const DrOut o = run(point(c.VSL, c.VSG), 0);
        EXPECT_EQ(o.IERR, 0) << c.name;
        EXPECT_EQ(o.REG, c.REG) << c.name;
        expect_rel(o.PGF, c.PGF, c.name);
    }
}

// VSL 0.1, VSG 30: NLV = 0.617744, B3 = 75 + 84*0.617744^0.75 = 133.530935 < NGV = 185.323.
// NWeNmu = (50/1000)(1e-3*30/0.07)^2 = 0.00918367, k = max(34, 42.4006) = 42.4006,
// Ef = 42.4006*50*0.07/(1500^2*0.1) = 6.5957e-4, ReG = 0.1*1500/1.5e-5 = 1e7,
// f = FTURB(6.5957e-4, 1e7) = 0.00446513, PGF = -(2*1500*30.1/0.1) f = -4032.0115;
// VFRAC = 30/30.1; PGH = -9.81(50 VFRAC + 1000(1 - VFRAC)) = -521.4618;
// Ek = 30.1*30*(1600/30.1)/5e6 = 0.0096, ACCF = 0.9904.
TEST(Pipes6, MistFlowWithAcceleration) {
    const DrOut o = run(point(0.1, 30.0));
    EXPECT_EQ(o.IERR, 0);
    EXPECT_EQ(o.REG, 4);
    expect_rel(o.PGF, -4032.0114729078423, "PGF");
    expect_rel(o.VFRAC, 30.0 / 30.1, "VFRAC");
    expect_rel(o.PGH, -521.4617940199338, "PGH");
    expect_rel(o.ACCF, 0.9904, "ACCF");
    EXPECT_EQ(o.GM, 1600.0);
    EXPECT_TRUE(o.lines.empty());
}

// A unit fluid (RHOL = GRAV = SIGMA = 1, so F = 1 and NGV = XG GM/RHOG = XG) in a
// pipe with ND = D = 100 > 62 (L1 1.01, L2 1.1) and NLV = 0: B1 = 1.01, B2 = 50,
// B3 = 75 exactly. A value on a boundary belongs to the lower regime.
TEST(Pipes6, BoundariesBelongToTheLowerRegime) {
    struct Case {
        double XG, XL;
        int32_t REG;
    };
    const double up = INFINITY;
    const Case cases[] = {
        {0.0, 0.0, 1},
        {1.01, 0.0, 1},
        {std::nextafter(1.01, up), 0.0, 2},
        {50.0, 0.0, 2},
        {std::nextafter(50.0, up), 0.0, 3},
        {75.0, 0.0, 3},
        {std::nextafter(75.0, up), 0.0, 4},
        // NLV = 81: B1 = 90.11, B2 = 2966, B3 = 75 + 84*27 = 2343 lies below B2;
        // up to B2 the point is slug, above it mist.
        {2500.0, 81.0, 2},
        {2966.0, 81.0, 2},
        {2967.0, 81.0, 4},
    };
    for (const Case& c : cases) {
        DrPoint p;
        p.RHOL = p.GRAV = p.SIGMA = 1.0;
        p.RHOG = 1.0;
        p.GM = 1.0;
        p.D = 100.0;
        p.XG = c.XG;
        p.XL = c.XL;
        EXPECT_EQ(run(p, 0).REG, c.REG) << "NGV " << c.XG << " NLV " << c.XL;
    }
}

TEST(Pipes6, NegativeGasVelocityNumberIsNoRegime) {
    DrPoint p = point(1.0, 2.0);
    p.XG = -0.1;
    const DrOut o = run(p);
    EXPECT_EQ(o.IERR, -19);
    EXPECT_EQ(o.REG, 0);
    EXPECT_EQ(o.lines, (Lines{"", "***PIPES6 ERROR: NO FLOW REGIME FOUND"}));
    EXPECT_EQ(o.VFRAC, kOutSentinel);
    EXPECT_EQ(o.PGF, kOutSentinel);
    EXPECT_EQ(o.PGH, kOutSentinel);
    EXPECT_EQ(o.ACCF, kOutSentinel);
    EXPECT_EQ(o.GM, 1100.0);

    // An earlier error is kept and the line still written; bit 0 clear is silent.
    const DrOut kept = run(p, 3, -1);
    EXPECT_EQ(kept.IERR, -1);
    EXPECT_EQ(kept.REG, 0);
    EXPECT_EQ(kept.lines.size(), 2u);
    const DrOut quiet = run(p, 2);
    EXPECT_EQ(quiet.IERR, -19);
    EXPECT_TRUE(quiet.lines.empty());
}

TEST(Pipes6, DryGasIsRejectedByTheFriction) {
    // VSL = 0: NLV = 0, NGV = 185.3 > B3 = 75, mist; the friction needs both phases.
    const DrOut o = run(point(0.0, 30.0));
    EXPECT_EQ(o.IERR, -5);
    EXPECT_EQ(o.REG, 4);
    EXPECT_EQ(o.lines, (Lines{"", "***DRFRIC ERROR: INPUT DATA UNACCEPTABLE", ""}));
    EXPECT_EQ(o.PGF, kOutSentinel);
    EXPECT_EQ(o.VFRAC, kOutSentinel);
    EXPECT_EQ(o.PGH, kOutSentinel);
    EXPECT_EQ(o.ACCF, kOutSentinel);
}

TEST(Pipes6, VoidFractionFailureKeepsFrictionAndVoidFraction) {
    // Thin pipe: D 0.025, RHOL 600, RHOG 6, SIGMA 0.05, VISL 0.015, VSL 0.02, VSG 0.18.
    // ND = 8.577587 < 30: L1 1.99, L2 = 0.275335, B1 = 2.022566 > NGV = 1.064512, bubble.
    // ReL = 0.025*12/0.015 = 20 (laminar f1 = 16/20 = 0.8, fM = 3.2), R = 9,
    // X = 3.2*9*8.5776^(2/3) = 3.2*9*4.190284 = 120.680 (log10 2.0816, above the chart),
    // f2 = 10^-0.695 = 0.201837, f3 = 1 + 3.2 sqrt(9/50) = 2.357645,
    // PGF = -(2*12*0.2/0.025)*0.8*0.201837/2.357645 = -13.149608.
    // Bubble slip number negative (S = -1.292073): VFRAC = -0.866373, not legitimate.
    DrPoint p = point(0.02, 0.18);
    p.D = 0.025;
    p.RHOL = 600.0;
    p.RHOG = 6.0;
    p.SIGMA = 0.05;
    p.VISL = 0.015;
    const DrOut o = run(p);
    EXPECT_EQ(o.IERR, -20);
    EXPECT_EQ(o.REG, 1);
    expect_rel(o.PGF, -13.14960780132659, "PGF");
    expect_rel(o.VFRAC, -0.8663728027349893, "VFRAC");
    EXPECT_EQ(o.PGH, kOutSentinel);
    EXPECT_EQ(o.ACCF, kOutSentinel);
    EXPECT_EQ(o.lines, (Lines{"", "***DRVOID ERROR: LEGITIMATE VOID FRACTION NOT FOUND", ""}));
}

// The mist point at P = 12000: Ek = VSG GM/P = 30*1600/12000 = 4, factor 0.5. The
// gradients and void fraction are those of the mass flux the call was given.
TEST(Pipes6, ChokedMistFlowInBothModes) {
    DrPoint p = point(0.1, 30.0);
    p.P = 12000.0;

    p.ICHOKE = 1;
    const DrOut err = run(p);
    EXPECT_EQ(err.IERR, -3);
    EXPECT_EQ(err.REG, 4);
    EXPECT_EQ(err.ACCF, 1.0);
    EXPECT_EQ(err.GM, 1600.0);
    expect_rel(err.PGF, -4032.0114729078423, "PGF");
    expect_rel(err.VFRAC, 30.0 / 30.1, "VFRAC");
    expect_rel(err.PGH, -521.4617940199338, "PGH");
    EXPECT_EQ(err.lines, (Lines{"***APGRAD ERROR: MODEL FLOW CHOKED",
                                "SCALE DOWN MASS FLOW BY FACTOR  5.00000E-01"}));

    p.ICHOKE = 0;
    const DrOut red = run(p);
    EXPECT_EQ(red.IERR, 0);
    EXPECT_EQ(red.ACCF, 1.0);
    EXPECT_NEAR(red.GM, 800.0, 1e-9);
    expect_rel(red.PGF, -4032.0114729078423, "PGF");
    EXPECT_EQ(red.lines, Lines{"***APGRAD: MASS FLUX REDUCED TO  8.00000E+02 KG/M2.S"});
}

// A negative IERR on entry: the regime is stored, the friction model runs and
// stores its gradient, and the export stops at its first status test.
TEST(Pipes6, NegativeStatusOnEntryStopsAfterTheFriction) {
    for (const RegimeCase& c : kRegimes) {
        const DrOut o = run(point(c.VSL, c.VSG), 1, -1);
        EXPECT_EQ(o.IERR, -1) << c.name;
        EXPECT_EQ(o.REG, c.REG) << c.name;
        expect_rel(o.PGF, c.PGF, c.name);
        EXPECT_EQ(o.VFRAC, kOutSentinel) << c.name;
        EXPECT_EQ(o.PGH, kOutSentinel) << c.name;
        EXPECT_EQ(o.ACCF, kOutSentinel) << c.name;
        EXPECT_TRUE(o.lines.empty()) << c.name;
    }
    const DrOut mist = run(point(0.1, 30.0), 1, -2);
    EXPECT_EQ(mist.IERR, -2);
    EXPECT_EQ(mist.REG, 4);
    EXPECT_EQ(mist.VFRAC, kOutSentinel);
    EXPECT_EQ(mist.ACCF, kOutSentinel);
}

}  // namespace
