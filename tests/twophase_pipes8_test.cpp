// Orkiszewski correlation pipes8 and its bubble-rise solver.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "pipecorr.h"
#include "support/duns_ros_point.h"
#include "twophase/pipes8.h"

namespace {

using pipecorr::test::DrOut;
using pipecorr::test::DrPoint;
using pipecorr::test::expect_rel;
using pipecorr::test::kOutSentinel;
using Lines = std::vector<std::string>;

DrOut run(const DrPoint& p, int32_t IPRINT = 1, int32_t IERR = 0) {
    return pipecorr::test::run_dr(&pipes8, p, IPRINT, IERR);
}

DrPoint point(double VSL, double VSG) { return pipecorr::test::dr_point(VSL, VSG); }

// ------------------------------------------------------------------ VSCAL
double rise_velocity(double GRAV, double D, double RHOL, double VISL, double REN) {
    double VB = -1.0;
    pipecorr::VSCAL(1, GRAV, D, RHOL, VISL, REN, VB);
    return VB;
}

TEST(BubbleRise, ChartBandsOfTheGriffithWallisCurve) {
    // Low bubble Reynolds number: s = sqrt(3.7*0.02) = 0.272029, a = 8.74e-6*24.9,
    // VB = (0.546 + a) s = 0.148587; Reb = 830*0.02*0.148587/0.06 = 41 <= 3000 again.
    EXPECT_NEAR(rise_velocity(3.7, 0.02, 830.0, 0.06, 24.9),
                (0.546 + 8.74e-6 * 24.9) * std::sqrt(3.7 * 0.02), 1e-15);

    // High: s = 0.990454, Reb = 1000*0.1*0.495/1e-3 > 8000 from the start,
    // VB = (0.35 + 8.74e-6*2e5) s = 2.098*0.990454 = 2.077973.
    EXPECT_NEAR(rise_velocity(9.81, 0.1, 1000.0, 1e-3, 2e5),
                (0.35 + 8.74e-6 * 2e5) * std::sqrt(9.81 * 0.1), 1e-15);

    // Middle band, REN 10000 above every band's chart limit, no chart value yet:
    // s = 0.700357, Vbs = (0.251 + 0.0874) s = 0.237001,
    // VB = sqrt(Vbs^2 + 11170*0.005/(1000 sqrt(0.05))) + Vbs/2 = 0.553117 + 0.118500 = 0.671617
    // (Reb 3502, then 6716: the same formula, converged).
    const double s = std::sqrt(9.81 * 0.05);
    const double vbs = (0.251 + 8.74e-6 * 1e4) * s;
    EXPECT_NEAR(rise_velocity(9.81, 0.05, 1000.0, 0.005, 1e4),
                std::sqrt(vbs * vbs + 11170.0 * 0.005 / (1000.0 * std::sqrt(0.05))) + 0.5 * vbs,
                1e-15);

    // Middle band with the chart (REN 2850 <= 3000, band k = 3): first pass
    // Reb = 950*0.05*0.350179/0.005 = 3326.70, t = 0.326696,
    // C3 = 1 + (0.000259 - 3.1e-8*2850)*2850 = 1.486353, C4 = 1.244197,
    // C = 1.407241, VB = 0.35*0.700357*C = 0.344950; five more passes settle at 0.346943.
    EXPECT_NEAR(rise_velocity(9.81, 0.05, 950.0, 0.005, 2850.0), 0.3469427357795646, 1e-12);
}

TEST(BubbleRise, ReynoldsNumberOfExactly8000LeavesTheStartValue) {
    // s = sqrt(4*1) = 2, VB = 1, Reb = 800*1*1/0.1 = 8000: no band applies.
    EXPECT_EQ(rise_velocity(4.0, 1.0, 800.0, 0.1, 1e4), 1.0);
}

TEST(BubbleRise, TenPassesAtMost) {
    // D 0.079, RHOL 872, VISL 0.0055, REN 6483: the iteration alternates
    // between the interpolation formula (Reb 4484) and V8 (Reb 8826); the
    // tenth pass gives V8 = (0.35 + 8.74e-6*6483) sqrt(9.81*0.079).
    EXPECT_NEAR(rise_velocity(9.81, 0.079, 872.0, 0.0055, 6483.0),
                (0.35 + 8.74e-6 * 6483.0) * std::sqrt(9.81 * 0.079), 1e-15);
}

// ----------------------------------------------------------------- pipes8
// Base fluid as for pipes6: RHOL 1000, RHOG 50, SIGMA 0.07, VISL 1e-3, D 0.1.

// VSL 1, VSG 0.1, VM 1.1: 1.071 - 7.139*1.21/(9.81*0.1) = -7.7345, LB = 0.13 > VSG/VM = 0.0909.
// b = 1 + 1.1/0.24 = 5.583333, disc = b^2 - 4*0.1/0.24 = 29.506944,
// VFRAC = (5.583333 - 5.432029)/2 = 0.0756519, HL = 0.924348,
// PGH = -9.81(50*0.0756519 + 1000*0.924348) = -9104.962,
// Re = 1000*0.1/(1e-3*0.924348) = 108184.35, f = 0.00449972,
// PGF = -2 f*1*1000/(0.1*0.924348^2) = -105.3281.
TEST(Pipes8, GriffithBubbleFlow) {
    const DrOut o = run(point(1.0, 0.1));
    EXPECT_EQ(o.IERR, 0);
    EXPECT_EQ(o.REG, 1);
    expect_rel(o.VFRAC, 0.0756519187112894, "VFRAC");
    expect_rel(o.PGH, -9104.961943570139, "PGH");
    expect_rel(o.PGF, -105.32809834696621, "PGF");
    EXPECT_EQ(o.ACCF, kOutSentinel);
    EXPECT_TRUE(o.lines.empty());

    // D 0.3, VSL 0.2, VSG 0.1: LB = 1.071 - 7.139*0.09/(9.81*0.3) = 0.852682 > 1/3.
    // b = 2.25, disc = 5.0625 - 1.666667 = 3.395833, VFRAC = (2.25 - 1.842779)/2 = 0.203611.
    DrPoint wide = point(0.2, 0.1);
    wide.D = 0.3;
    const DrOut w = run(wide);
    EXPECT_EQ(w.REG, 1);
    expect_rel(w.VFRAC, 0.2036106505210008, "VFRAC");
    expect_rel(w.PGF, -2.028011969182658, "PGF");
    expect_rel(w.PGH, -7912.450542469533, "PGH");
}

TEST(Pipes8, NoGasInBubbleFlowIsNotALegitimateVoidFraction) {
    // VSG 0: VFRAC = (b - sqrt(b^2))/2 = 0, stored; the gradients are not.
    const DrOut o = run(point(1.0, 0.0));
    EXPECT_EQ(o.IERR, -23);
    EXPECT_EQ(o.REG, 1);
    EXPECT_EQ(o.VFRAC, 0.0);
    EXPECT_EQ(o.PGF, kOutSentinel);
    EXPECT_EQ(o.PGH, kOutSentinel);
    EXPECT_EQ(o.ACCF, kOutSentinel);
    EXPECT_EQ(o.lines,
              (Lines{"", "***PIPES8 ERROR: LEGITIMATE GRIFFITH VOID FRACTION NOT FOUND", ""}));
    EXPECT_EQ(run(point(1.0, 0.0), 1, -4).IERR, -4);
}

struct SlugCase {
    const char* name;
    double VSL, VSG, VM;
    double VFRAC, PGH, PGF;
};

const SlugCase kSlug[] = {
    // VM 2 < 3.05: REN = 2e5, L = log10 2 = 0.30103,
    // Gamma = max(0.00236*0.30103/0.1^1.415 - 0.14 + 0.167 log10 2 + 0.113 log10 0.1, -0.426)
    //       = -0.184256; VB = V8 = (0.35 + 1.748)*0.990454 = 2.077973 (Reb > 8000);
    // rhos = -184.256 + (1050 + 2077.973)/4.077973 = 582.785, VFRAC = 417.215/950 = 0.439173;
    // f = FTURB(1e-4, 2e5) = 0.00404685,
    // PGF = -(2 f 1000*4/0.1)(-0.184256 + 3.077973/4.077973) = -184.706
    {"low velocity", 1.0, 1.0, 2.0, 0.43917316544536694, -5717.125684631903, -184.70610557700923},
    // VM 4: Gamma = 0.0824 + 0.244 log10 0.1 + L(0.00537/0.1^1.371 - 0.000798/0.1^1.571)
    //   - log10 4 (0.722 + 0.63 log10 0.1 + 0.00155 L/0.1^1.571) = -0.198414;
    // VB = (0.35 + 3.496)*0.990454 = 3.809288, rhos = 436.636;
    // Gamma_min = -(3.809288/7.809288)(1 - 0.436636) = -0.274803 < Gamma: no limit.
    {"high velocity", 1.0, 3.0, 4.0, 0.5930146190276596, -4283.400257971726, -489.3739236641344},
    // VM exactly 3.05 takes the high-velocity form, Gamma = -0.185534
    {"VM = 3.05", 1.05, 2.0, 3.05, 0.5265937974437208, -4902.409104723244, -341.4755707276578},
    // one step below takes the fitted form with its floor, Gamma = -0.153650
    {"VM just below 3.05", 1.05, 2.0, 3.0499999999999994, 0.49303153858629173,
     -5215.192576145055, -364.00931934866486},
};

TEST(Pipes8, OrkiszewskiSlugFlow) {
    ASSERT_EQ(std::nextafter(3.05, 0.0), 3.0499999999999994);
    for (const SlugCase& c : kSlug) {
        DrPoint p = point(c.VSL, c.VSG);
        p.VM = c.VM;
        const DrOut o = run(p);
        EXPECT_EQ(o.IERR, 0) << c.name;
        EXPECT_EQ(o.REG, 2) << c.name;
        expect_rel(o.VFRAC, c.VFRAC, c.name);
        expect_rel(o.PGH, c.PGH, c.name);
        expect_rel(o.PGF, c.PGF, c.name);
        EXPECT_EQ(o.ACCF, kOutSentinel) << c.name;
        EXPECT_TRUE(o.lines.empty()) << c.name;
    }
}

// Light gas at high velocity (D 0.05, RHOL 1080, RHOG 0.25, VISL 0.01, SIGMA 0.034,
// GRAV 3.7, VSL 2, VSG 75): REN = 415800, Gamma = -0.139837, VB = V8 = 1.713623,
// rhos = -99.833 < 0. Gamma_min = -(VB/(VM + VB))(1 - rhos/RHOL) = -0.0237828 > Gamma;
// three updates: Gamma -0.0237828, -0.0212562, -0.0212012 (rhos 25.506, 28.235, 28.294),
// and Gamma_min = -0.0212000 still above: the warning, continuing with the last values.
// VFRAC = (1080 - 28.294)/(1080 - 0.25) = 0.974027, PGH = -3.7*28.294 = -104.688.
TEST(Pipes8, GammaLowerLimitAtHighVelocity) {
    DrPoint p = point(2.0, 75.0);
    p.D = 0.05;
    p.RHOL = 1080.0;
    p.RHOG = 0.25;
    p.VISL = 0.01;
    p.SIGMA = 0.034;
    p.GRAV = 3.7;
    const DrOut o = run(p);
    EXPECT_EQ(o.IERR, 0);
    EXPECT_EQ(o.REG, 2);
    expect_rel(o.VFRAC, 0.9740271984119391, "VFRAC");
    expect_rel(o.PGH, -104.6882903044222, "PGH");
    expect_rel(o.PGF, -24258.169473773705, "PGF");
    EXPECT_EQ(o.lines,
              (Lines{"", "***PIPES8 WARNING: TOO MANY ITERATIONS FOR GAMMA, REGIME NUMBER  2"}));
    EXPECT_TRUE(run(p, 0).lines.empty());
}

// Viscous liquid, slow flow (D 0.02, RHOL 830, RHOG 0.75, VISL 0.06, SIGMA 0.015,
// GRAV 3.7, VSL 0.01, VSG 0.08): LB = 0.289569 <= VSG/VM = 0.8889, slug.
// REN = 24.9, L = log10 61 = 1.785330, Gamma = 0.561625 (the fit, above -0.213 VM),
// VB = V3 = 0.148587, rhos = 466.434 + (8.36 + 123.327)/0.238587 = 1018.095 > RHOL:
// VFRAC keeps the caller's value. PGH = -3.7*1018.095 = -3766.953,
// f = 16/24.9, PGF = -(2 f 830*0.0081/0.02)(0.561625 + 0.158587/0.238587) = -529.769.
TEST(Pipes8, SlugDensityOutsideThePhaseDensitiesLeavesTheVoidFraction) {
    DrPoint p = point(0.01, 0.08);
    p.D = 0.02;
    p.RHOL = 830.0;
    p.RHOG = 0.75;
    p.VISL = 0.06;
    p.SIGMA = 0.015;
    p.GRAV = 3.7;
    const DrOut o = run(p);
    EXPECT_EQ(o.IERR, 0);
    EXPECT_EQ(o.REG, 2);
    EXPECT_EQ(o.VFRAC, kOutSentinel);
    expect_rel(o.PGH, -3766.953337251027, "PGH");
    expect_rel(o.PGF, -529.7694156789139, "PGF");
}

// Transition and mist flow are those of pipes6 (worked there): VSL 1, VSG 50 has
// NGV 308.87 in (272.39, 404.14]; VSL 0.1, VSG 30 has NGV 185.32 > 133.53.
// Transition friction with the Moody factor fM = 4*0.00456626 = 0.01826505 in the
// chart (X = fM*50*11.190693 = 10.21993, f2 = 0.370205) and f3 = 1 + fM = 1.018265:
// PGF = -(2*1000*51/0.1)*0.00456626*0.370205/1.018265 = -1693.3329.
TEST(Pipes8, TransitionAndMistUseTheDunsRosModels) {
    const DrOut t = run(point(1.0, 50.0));
    EXPECT_EQ(t.REG, 3);
    expect_rel(t.PGF, -1693.3328919451912, "PGF");
    expect_rel(t.VFRAC, 0.9711019303100796, "VFRAC");
    expect_rel(t.PGH, -759.8155604752129, "PGH");
    EXPECT_EQ(t.ACCF, kOutSentinel);

    const DrOut m = run(point(0.1, 30.0));
    EXPECT_EQ(m.REG, 4);
    expect_rel(m.PGF, -4032.0114729078423, "PGF");
    expect_rel(m.VFRAC, 30.0 / 30.1, "VFRAC");
    expect_rel(m.ACCF, 0.9904, "ACCF");

    // Choked (Ek = 30*1600/12000 = 4) with the choke mode 1.
    DrPoint c = point(0.1, 30.0);
    c.P = 12000.0;
    c.ICHOKE = 1;
    const DrOut ch = run(c);
    EXPECT_EQ(ch.IERR, -3);
    EXPECT_EQ(ch.ACCF, 1.0);
    EXPECT_EQ(ch.GM, 1600.0);
    EXPECT_EQ(ch.lines.size(), 2u);

    // Dry gas: the friction rejects it.
    const DrOut dry = run(point(0.0, 30.0));
    EXPECT_EQ(dry.IERR, -5);
    EXPECT_EQ(dry.REG, 4);
    EXPECT_EQ(dry.PGF, kOutSentinel);
    EXPECT_EQ(dry.VFRAC, kOutSentinel);
}

TEST(Pipes8, NoRegimeStoresOnlyTheRegime) {
    // A negative liquid fraction: NLV < 0, B2 < NGV and B3 undefined.
    DrPoint p = point(1.0, 1.0);
    p.XL = -1000.0 / 1050.0;
    const DrOut o = run(p);
    EXPECT_EQ(o.IERR, -22);
    EXPECT_EQ(o.REG, 0);
    EXPECT_EQ(o.lines, (Lines{"", "***PIPES8 ERROR: NO FLOW REGIME FOUND"}));
    EXPECT_EQ(o.VFRAC, kOutSentinel);
    EXPECT_EQ(o.PGF, kOutSentinel);
    EXPECT_EQ(o.PGH, kOutSentinel);
    EXPECT_EQ(o.ACCF, kOutSentinel);
}

// The bubble test compares with the no-slip gas volume fraction VSG/VM, not the
// gas mass fraction XG: a point with XG 0.5 but VSG/VM 0.05 is bubble flow.
TEST(Pipes8, BubbleLimitComparesTheVolumeFraction) {
    DrPoint p = point(1.9, 0.1);  // VM 2: LB = 0.13 (the formula is below it)
    p.XG = 0.5;
    p.XL = 0.5;
    EXPECT_EQ(run(p).REG, 1);
}

// A negative IERR on entry: bubble and slug flow have no status test, so they
// store every output; transition stops after the friction.
TEST(Pipes8, NegativeStatusOnEntry) {
    const DrOut b = run(point(1.0, 0.1), 1, -1);
    EXPECT_EQ(b.IERR, -1);
    EXPECT_EQ(b.REG, 1);
    expect_rel(b.VFRAC, 0.0756519187112894, "VFRAC");
    expect_rel(b.PGF, -105.32809834696621, "PGF");
    expect_rel(b.PGH, -9104.961943570139, "PGH");

    DrPoint sp = point(1.0, 1.0);
    sp.VM = 2.0;
    const DrOut s = run(sp, 1, -1);
    EXPECT_EQ(s.IERR, -1);
    EXPECT_EQ(s.REG, 2);
    expect_rel(s.VFRAC, 0.43917316544536694, "VFRAC");
    expect_rel(s.PGF, -184.70610557700923, "PGF");
    expect_rel(s.PGH, -5717.125684631903, "PGH");

    const DrOut t = run(point(1.0, 50.0), 1, -1);
    EXPECT_EQ(t.REG, 3);
    expect_rel(t.PGF, -1693.3328919451912, "PGF");
    EXPECT_EQ(t.VFRAC, kOutSentinel);
    EXPECT_EQ(t.PGH, kOutSentinel);
}

}  // namespace
