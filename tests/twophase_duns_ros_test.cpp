// Duns and Ros sub-models: regime limits, friction chart, friction, void
// fraction and mist acceleration.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "frame/spfric.h"
#include "support/capture.h"
#include "twophase/duns_ros.h"

namespace {

using pipecorr::test::CaptureSink;
using Lines = std::vector<std::string>;

constexpr double kSentinel = -777.5;
constexpr double kRel = 1e-10;

void expect_rel(double got, double want, const char* what) {
    EXPECT_NEAR(got, want, kRel * std::fabs(want)) << what;
}

// ---------------------------------------------------------------- DRLIM
TEST(DunsRosLimits, CoefficientsOfTheBubbleSlugBoundary) {
    // L1 = 1.01 + 0.98 log10(62/ND)/log10(62/30) between 30 and 62;
    // L2 = max(0.2, 1.1 + 0.96 log10(ND/62)) up to 62, 1.1 above.
    struct Case {
        double ND, L1, L2;
    };
    const Case cases[] = {
        {20.0, 1.99, 0.6282927739190983},      // 1.1 + 0.96(-0.491362) = 0.628293
        {29.999, 1.99, 0.7973264849575026},
        {30.0, 1.99, 0.7973403826125524},      // log10(62/30)/0.31527 = 1: L1 = 1.99
        {30.001, 1.9899550014366505, 0.7973542798043547},
        {43.1, 1.5008678831856026, 0.9484021574359787},  // 1.01 + 0.98(0.157887)/0.315270
        {61.999, 1.010021774036882, 1.0999932753860495},
        {62.0, 1.01, 1.1},
        {62.001, 1.01, 1.1},
        {100.0, 1.01, 1.1},
        {7.16, 1.99, 0.2000204794972178},      // just above the 0.2 floor (ND = 7.1596)
        {6.2, 1.99, 0.2},                      // 1.1 - 0.96 = 0.14, floored
    };
    for (const Case& c : cases) {
        double L1 = kSentinel, L2 = kSentinel;
        pipecorr::DRLIM(c.ND, 1e-3, L1, L2);
        EXPECT_NEAR(L1, c.L1, 1e-13) << "ND " << c.ND;
        EXPECT_NEAR(L2, c.L2, 1e-13) << "ND " << c.ND;
    }
}

// ----------------------------------------------------------------- DRF2
TEST(DunsRosFrictionChart, LinearInLogBetweenTheBreaksConstantOutside) {
    struct Case {
        double X, f;
    };
    const Case cases[] = {
        {0.5, 1.011113711954907},                      // log10 0.5 < -0.3: 10^0.0048
        {1e-9, 1.011113711954907},
        {std::pow(10.0, -0.3), 1.011113711954907},     // continuous at the lower break
        {1.0, 0.8032090098157345},                     // 10^(0.0048 - 0.6998*0.3/2.1)
        {std::pow(10.0, 1.8), 0.20183663636815613},    // continuous at the upper break
        {100.0, 0.20183663636815613},                  // 10^-0.695
    };
    for (const Case& c : cases) EXPECT_NEAR(pipecorr::DRF2(c.X), c.f, 1e-12) << "X " << c.X;
}

// --------------------------------------------------------------- DRFRIC
struct FrictionInput {
    double GG = 600.0, GL = 800.0, VM = 31.0, VSG = 30.0, VSL = 1.0;
    double EPSMIN = 1e-5, EPS = 1e-4, ND = 25.573423705088842;
    double RHOL = 800.0, RHOG = 20.0, VISL = 2e-3, VISG = 1.5e-5, D = 0.05, SIGMA = 0.03;
};

struct FrictionResult {
    double PGF = kSentinel;
    int32_t IERR = 0;
    Lines lines;
};

FrictionResult friction(const FrictionInput& in, int32_t REG, int32_t IPRINT = 1,
                        int32_t IERR = 0) {
    CaptureSink sink;
    FrictionResult r;
    r.IERR = IERR;
    pipecorr::DRFRIC(IPRINT, REG, in.GG, in.GL, in.VM, in.VSG, in.VSL, in.EPSMIN, in.EPS, in.ND,
                     in.RHOL, in.RHOG, in.VISL, in.VISG, in.D, in.SIGMA, r.PGF, r.IERR);
    r.lines = sink.lines();
    return r;
}

// RHOL 800, RHOG 20, VSL 1, VSG 30, D 0.05, VISL 2e-3, SIGMA 0.03, GRAV 9.81:
//  ND = 0.05 sqrt(800*9.81/0.03) = 25.573424, ReL = 0.05*800/2e-3 = 2e4,
//  f1 = FTURB(1e-4, 2e4) = 0.00647665 (Fanning), fM = 4 f1 = 0.02590661 (Moody), R = 30,
//  X = fM R ND^(2/3) = 0.02590661*30*8.680124 = 6.746179, log10 X = 0.829058,
//  f2 = 10^(0.0048 - 0.6998*1.129058/2.1) = 10^-0.371446 = 0.425162,
//  f3 = 1 + fM sqrt(30/50) = 1.020067,
//  PGF = -(2*800*31/0.05) f1 f2/f3 = -992000*0.00647665*0.425162/1.020067 = -2677.8638
//  (the Fanning factor in X and f3 would give X = 1.686545, f2 = 0.674814, -4313.9317)
TEST(DunsRosFriction, BubbleSlugAndTransitionShareTheChartCorrectedFriction) {
    for (int32_t reg : {1, 2, 3}) {
        const FrictionResult r = friction(FrictionInput{}, reg);
        EXPECT_EQ(r.IERR, 0);
        expect_rel(r.PGF, -2677.8638247214235, "regime");
        EXPECT_TRUE(r.lines.empty());
    }
}

// Mist flow on the film roughness:
//  NWeNmu = (20/800)(2e-3*30/0.03)^2 = 0.1, k = max(34, 174.8*0.1^0.302 = 87.205),
//  Ef = 87.205*20*0.03/(600^2*0.05) = 0.00290683, ReG = 0.05*600/1.5e-5 = 2e6,
//  f = FTURB(0.00290683, 2e6) = 0.00651235, PGF = -(2*600*31/0.05) f = -4845.1893
TEST(DunsRosFriction, MistFlowUsesTheFilmRoughness) {
    const FrictionResult r = friction(FrictionInput{}, 4);
    EXPECT_EQ(r.IERR, 0);
    expect_rel(r.PGF, -4845.189280358553, "mist");

    // A lower bound above the film roughness takes its place:
    // f = FTURB(0.01, 2e6) = 0.00950198, PGF = -744000 f = -7069.4739.
    FrictionInput in;
    in.EPSMIN = 0.01;
    expect_rel(friction(in, 4).PGF, -7069.4738916721435, "EPSMIN bound");
}

// Small pipe, light gas and viscous liquid (D 0.0105, RHOG 0.137, VSG 33,
// VISL 0.15, SIGMA 0.02, RHOL 850): NWeNmu = (0.137/850)(0.15*33/0.02)^2 = 9.873,
// k = 174.8*9.873^0.302 = 349.03, GG = 4.521, Ef = 349.03*0.137*0.02/(4.521^2*0.0105)
// = 4.456, past the pole of the turbulent formula near 3.7 (unlimited, the
// gradient would be about -2.7e5 Pa/m). Limited to 0.5:
// ReG = 0.0105*4.521/1e-5 = 4747.05, (0.5/3.7)^1.11 = 0.108431,
// f = 1/(3.6 log10(0.108431 + 6.9/4747.05))^2 = 0.0838880,
// PGF = -(2*4.521*33.05/0.0105) f = -28460.771*0.0838880 = -2387.5166.
TEST(DunsRosFriction, FilmRoughnessIsLimitedToOneHalf) {
    FrictionInput in;
    in.D = 0.0105;
    in.RHOG = 0.137;
    in.VSG = 33.0;
    in.VSL = 0.05;
    in.VISL = 0.15;
    in.SIGMA = 0.02;
    in.RHOL = 850.0;
    in.VISG = 1e-5;
    in.GG = in.RHOG * in.VSG;
    in.GL = in.RHOL * in.VSL;
    in.VM = in.VSG + in.VSL;
    const FrictionResult r = friction(in, 4);
    EXPECT_EQ(r.IERR, 0);
    expect_rel(r.PGF, -2387.5166265375788, "limited film roughness");

}

TEST(DunsRosFriction, UnacceptableInputStoresNothing) {
    struct Case {
        const char* what;
        void (*edit)(FrictionInput&);
    };
    const Case cases[] = {
        {"RHOL", [](FrictionInput& i) { i.RHOL = 0.0; }},
        {"RHOG", [](FrictionInput& i) { i.RHOG = -1.0; }},
        {"VISL", [](FrictionInput& i) { i.VISL = 0.0; }},
        {"VISG", [](FrictionInput& i) { i.VISG = 0.0; }},
        {"VSG", [](FrictionInput& i) { i.VSG = 0.0; }},
        {"VSL (dry gas)", [](FrictionInput& i) { i.VSL = 0.0; }},
        {"VSL reversed", [](FrictionInput& i) { i.VSL = -0.5; }},
        {"D", [](FrictionInput& i) { i.D = 0.0; }},
        {"SIGMA", [](FrictionInput& i) { i.SIGMA = 0.0; }},
    };
    const Lines expected = {"", "***DRFRIC ERROR: INPUT DATA UNACCEPTABLE", ""};
    for (const Case& c : cases) {
        FrictionInput in;
        c.edit(in);
        for (int32_t reg : {1, 4}) {
            const FrictionResult r = friction(in, reg);
            EXPECT_EQ(r.IERR, -5) << c.what;
            EXPECT_EQ(r.PGF, kSentinel) << c.what;
            EXPECT_EQ(r.lines, expected) << c.what;
        }
    }
    // First error wins, the message is still written; bit 0 clear prints nothing.
    FrictionInput in;
    in.VSL = 0.0;
    const FrictionResult earlier = friction(in, 2, 3, -1);
    EXPECT_EQ(earlier.IERR, -1);
    EXPECT_EQ(earlier.lines, expected);
    const FrictionResult quiet = friction(in, 2, 2);
    EXPECT_EQ(quiet.IERR, -5);
    EXPECT_TRUE(quiet.lines.empty());
}

TEST(DunsRosFriction, OtherRegimeNumbersStoreNothing) {
    for (int32_t reg : {0, 5, -1}) {
        const FrictionResult r = friction(FrictionInput{}, reg);
        EXPECT_EQ(r.IERR, 0);
        EXPECT_EQ(r.PGF, kSentinel);
    }
}

// ---------------------------------------------------------------- DRVOID
struct VoidInput {
    double RHOL = 1000.0, VM = 1.1, VSG = 0.1, GRAV = 9.81, SIGMA = 0.07;
    double NLV = 6.177435764859086, NGV = 0.6177435764859086;
    double ND = 37.435659089009924, NL = 0.0023125637933752207;
};

struct VoidResult {
    double VFRAC = kSentinel;
    int32_t IERR = 0;
    Lines lines;
};

VoidResult void_fraction(const VoidInput& in, int32_t REG, int32_t IERR = 0) {
    CaptureSink sink;
    VoidResult r;
    r.IERR = IERR;
    // RHOG, GG and GL are not used: pass values that would show if they were.
    pipecorr::DRVOID(1, REG, NAN, in.RHOL, NAN, NAN, in.VM, in.VSG, in.GRAV, in.SIGMA, in.NLV,
                     in.NGV, in.ND, in.NL, r.VFRAC, r.IERR);
    r.lines = sink.lines();
    return r;
}

// Water-like point (RHOL 1000, SIGMA 0.07, D 0.1, VISL 1e-3, VSL 1, VSG 0.1):
//  x = log10 NL = -2.635906 (below every break),
//  F1 = 10^max(0.11 + 0.0203(x + 2.35), P1 = -1.015245) = 10^0.104196 = 1.271148,
//  F2 = 10^max(-0.602, -2.420) = 0.250035, F3 = 10^max(-0.064, -0.718) = 0.862979,
//  F4 = min(-28.3 + 69.9*0.184094, 6.75 + 45(-0.315906), 55.5) = -15.431849,
//  S = 1.271148 + 0.250035*6.177436 + (0.862979 + 15.431849/37.435659)(0.617744/7.177436)^2
//    = 2.825166, VSLIP = S (9.81*0.07/1000)^0.25 = 2.825166*0.1618795 = 0.457336,
//  b = 1 + 1.1/0.457336 = 3.405232, disc = b^2 - 4*0.1/0.457336 = 10.720972,
//  VFRAC = (3.405232 - sqrt(10.720972))/2 = 0.0654710
TEST(DunsRosVoid, BubbleFlowSlipChart) {
    const VoidResult r = void_fraction(VoidInput{}, 1);
    EXPECT_EQ(r.IERR, 0);
    expect_rel(r.VFRAC, 0.06547098467629087, "bubble");
    EXPECT_TRUE(r.lines.empty());
}

// Same fluid, VSG 2 (NGV = 12.354872, VM 3):
//  F5 = 10^(-0.7223/|x + 0.9273|^0.2075) = 10^(-0.7223/1.117574) = 10^-0.646315 = 0.225780,
//  F6 = max(0.98 - 2.414(x + 2.723), 0.622045) = 0.769756,
//  F7 = 10^(-1.6125 - 0.0585x + 0.1993x^2 + 0.044x^3) = 10^-0.879391 = 0.132011,
//  S = 1.225780 (12.354872^0.982 + 0.769756 + 0.029*37.435659)/(1 + 0.132011*6.177436)^2
//    = 1.225780*13.663629/3.295974 = 5.081502, VSLIP = 0.822591,
//  b = 4.647014, disc = 21.594736 - 9.725370 = 11.869367, VFRAC = 0.600910
TEST(DunsRosVoid, SlugAndTransitionShareTheSlugChart) {
    VoidInput in;
    in.VSG = 2.0;
    in.VM = 3.0;
    in.NGV = 12.354871529718173;
    for (int32_t reg : {2, 3}) {
        const VoidResult r = void_fraction(in, reg);
        EXPECT_EQ(r.IERR, 0);
        expect_rel(r.VFRAC, 0.6009095045787183, "slug");
    }
}

TEST(DunsRosVoid, MistFlowHasNoSlipAndOtherRegimesStoreNothing) {
    VoidInput in;
    in.VSG = 30.0;
    in.VM = 30.1;
    EXPECT_EQ(void_fraction(in, 4).VFRAC, 30.0 / 30.1);
    for (int32_t reg : {0, 5}) {
        const VoidResult r = void_fraction(in, reg);
        EXPECT_EQ(r.VFRAC, kSentinel);
        EXPECT_EQ(r.IERR, 0);
    }
}

TEST(DunsRosVoid, NoLegitimateRootIsAnErrorButTheValueIsStored) {
    const Lines expected = {"", "***DRVOID ERROR: LEGITIMATE VOID FRACTION NOT FOUND", ""};

    // Thin pipe (D 0.025, RHOL 600, SIGMA 0.05, VISL 0.015, VSL 0.02, VSG 0.18):
    // the F4/ND term makes the bubble slip number negative,
    // S = 1.707942 + 0.624996*0.118279 + (2.773294 - 52.885944/8.577587)(1.064512/1.118279)^2
    //   = -1.292073, VSLIP = -1.292073*(9.81*0.05/600)^0.25 = -0.218479,
    // b = 1 - 0.2/0.218479 = 0.084579, disc = 0.007154 + 3.295515 = 3.302669,
    // VFRAC = (0.084579 - 1.817325)/2 = -0.866373.
    VoidInput in;
    in.RHOL = 600.0;
    in.SIGMA = 0.05;
    in.VM = 0.19999999999999998;
    in.VSG = 0.18;
    in.NLV = 0.11827911200061228;
    in.NGV = 1.0645120080055104;
    in.ND = 8.577587073297478;
    in.NL = 0.050727469106877816;
    const VoidResult r = void_fraction(in, 1);
    EXPECT_EQ(r.IERR, -20);
    expect_rel(r.VFRAC, -0.8663728027349893, "negative root");
    EXPECT_EQ(r.lines, expected);

    // No real root (disc = (1 + 0/V)^2 - 4*1/0.457336 < 0): VFRAC = 0; an
    // earlier error code is kept.
    VoidInput none;
    none.VM = 0.0;
    none.VSG = 1.0;
    const VoidResult z = void_fraction(none, 1, -7);
    EXPECT_EQ(z.IERR, -7);
    EXPECT_EQ(z.VFRAC, 0.0);
    EXPECT_EQ(z.lines, expected);
}

// ---------------------------------------------------------------- APGRAD
struct AccelResult {
    double GM, ACCF = kSentinel;
    int32_t IERR;
    Lines lines;
};

AccelResult accel(int32_t ICHOKE, double VM, double VSG, double RHONS, double P,
                  int32_t IPRINT = 1, int32_t IERR = 0) {
    CaptureSink sink;
    AccelResult r{1000.0, kSentinel, IERR, {}};
    pipecorr::APGRAD(IPRINT, ICHOKE, r.IERR, VM, VSG, RHONS, P, r.GM, r.ACCF);
    r.lines = sink.lines();
    return r;
}

TEST(DunsRosAcceleration, FactorBelowChoking) {
    // Ek = 10*8*50/1e4 = 0.4.
    const AccelResult r = accel(1, 10.0, 8.0, 50.0, 1e4);
    EXPECT_EQ(r.IERR, 0);
    EXPECT_NEAR(r.ACCF, 0.6, 1e-15);
    EXPECT_EQ(r.GM, 1000.0);
    EXPECT_TRUE(r.lines.empty());
}

TEST(DunsRosAcceleration, ChokedFlowReducesTheMassFluxOrFails) {
    // Ek = 4*2*50/100 = 4: factor 1/sqrt(4) = 0.5.
    for (int32_t mode : {0, 2, -1}) {
        const AccelResult r = accel(mode, 4.0, 2.0, 50.0, 100.0);
        EXPECT_EQ(r.IERR, 0) << mode;
        EXPECT_EQ(r.GM, 500.0) << mode;
        EXPECT_EQ(r.ACCF, 1.0) << mode;
        EXPECT_EQ(r.lines, Lines{"***APGRAD: MASS FLUX REDUCED TO  5.00000E+02 KG/M2.S"}) << mode;
    }
    const AccelResult err = accel(1, 4.0, 2.0, 50.0, 100.0);
    EXPECT_EQ(err.IERR, -3);
    EXPECT_EQ(err.GM, 1000.0);
    EXPECT_EQ(err.ACCF, 1.0);
    EXPECT_EQ(err.lines,
              (Lines{"***APGRAD ERROR: MODEL FLOW CHOKED", "SCALE DOWN MASS FLOW BY FACTOR  5.00000E-01"}));

    // Earlier error kept; message still written.
    const AccelResult kept = accel(1, 4.0, 2.0, 50.0, 100.0, 1, -5);
    EXPECT_EQ(kept.IERR, -5);
    EXPECT_EQ(kept.lines.size(), 2u);

    // Bit 0 clear: the same results, no lines.
    const AccelResult quiet = accel(0, 4.0, 2.0, 50.0, 100.0, 2);
    EXPECT_EQ(quiet.GM, 500.0);
    EXPECT_TRUE(quiet.lines.empty());
}

TEST(DunsRosAcceleration, EkOfExactlyOneIsChoked) {
    // Ek = 2*1*50/100 = 1: the factor is 1, so the mass flux stays but is reported.
    const AccelResult r = accel(0, 2.0, 1.0, 50.0, 100.0);
    EXPECT_EQ(r.ACCF, 1.0);
    EXPECT_EQ(r.GM, 1000.0);
    EXPECT_EQ(r.lines, Lines{"***APGRAD: MASS FLUX REDUCED TO  1.00000E+03 KG/M2.S"});
    EXPECT_EQ(accel(1, 2.0, 1.0, 50.0, 100.0).IERR, -3);
}

}  // namespace
