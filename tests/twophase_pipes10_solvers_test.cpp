// Sub-models of the mechanistic correlation: the dispersed-bubble boundary
// (TRANB), the Taylor-bubble void fraction (SOLVH) and the annular film model
// (ANNFB with FILMTH).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "support/capture.h"
#include "twophase/annfb.h"
#include "twophase/solvh.h"
#include "twophase/tranb.h"

namespace {

constexpr double kSentinel = -999.0;
using Lines = std::vector<std::string>;
using pipecorr::test::CaptureSink;

// ---------------------------------------------------------------- TRANB

// Residual of the break-up boundary, A VM^1.62 - 0.725 sqrt(VM) - 4.15 sqrt(VSG).
double boundary_residual(double A, double VSG, double VM) {
    return A * std::pow(VM, 1.62) - 0.725 * std::sqrt(VM) - 4.15 * std::sqrt(VSG);
}

TEST(Tranb, BoundaryRoots) {
    // Roots found by plain bisection on the residual, right of its minimum
    // (VM* = (0.3625/(1.62 A))^(1/1.12)); the solver stops at |F| < 1e-6 with
    // dF/dVM of order 1, so its VM lies within about 1e-6 of the root.
    struct Case {
        double A, VSG, VSLDB;
    } const cases[] = {
        {1.0, 0.25, 1.7618633316993861},               // 4.15*0.5 = 2.075 on the gas side
        {1.0, 2e-3, 0.9243053018769332},
        {0.5633295069868945, 0.5, 3.0021505088041733},  // air-water, D = 0.05 m
    };
    for (const auto& c : cases) {
        double vsldb = kSentinel;
        int32_t ierr = 0;
        pipecorr::TRANB(vsldb, 0, c.A, c.VSG, ierr);
        EXPECT_EQ(ierr, 0);
        EXPECT_NEAR(vsldb, c.VSLDB, 2e-6) << "A " << c.A << " VSG " << c.VSG;
        EXPECT_LT(std::fabs(boundary_residual(c.A, c.VSG, vsldb + c.VSG)), 1e-6);
    }
}

TEST(Tranb, NoRootAboveVsgGivesZero) {
    // A = 4.875: the existence limit is (4.875/A)^(1/1.12) = 1 exactly, and at
    // VSG = 1 the residual at VM = VSG is 4.875 - 4.875 = 0; beyond it positive.
    // VSG = 0: F(0) = 0 on the first evaluation.
    struct Case {
        double A, VSG;
    } const cases[] = {{4.875, 1.0}, {4.875, 3.0}, {0.56, 0.0}, {1.0, 0.0}};
    for (const auto& c : cases) {
        double vsldb = kSentinel;
        int32_t ierr = 0;
        pipecorr::TRANB(vsldb, 0, c.A, c.VSG, ierr);
        EXPECT_EQ(ierr, 0);
        EXPECT_EQ(vsldb, 0.0) << "A " << c.A << " VSG " << c.VSG;
    }
}

TEST(Tranb, AlmostLiquidPointIsNotLostToDoublings) {
    // VSG = 1e-5, A = 1: the iterate must double from 1e-5 past the residual's
    // minimum near VM* = 0.2238^(1/1.12) = 0.263 (15 doublings) before Newton may
    // step; the root then needs 6 Newton steps, 21 evaluations in all - one
    // more than a shared budget of 20. Root by bisection: VM = 0.7642731937477281.
    // Likewise A = 0.5633 (air-water, D = 0.05 m) needs 22 evaluations.
    struct Case {
        double A, VSG, VM;
    } const cases[] = {
        {1.0, 1e-5, 0.7642731937477281},
        {0.5633295069868945, 1e-5, 1.2706111996741316},
        {0.5633295069868945, 1e-9, 0.0},  // 29 doublings: checked on the residual only
    };
    for (const auto& c : cases) {
        double vsldb = kSentinel;
        int32_t ierr = 0;
        pipecorr::TRANB(vsldb, 0, c.A, c.VSG, ierr);
        EXPECT_EQ(ierr, 0) << "VSG " << c.VSG;
        if (c.VM > 0.0) {
            EXPECT_NEAR(vsldb + c.VSG, c.VM, 2e-6);
        }
        EXPECT_LT(std::fabs(boundary_residual(c.A, c.VSG, vsldb + c.VSG)), 1e-6);
        EXPECT_GT(vsldb, 0.0);
    }
}

TEST(Tranb, DoublingsAreBoundedToo) {
    // A = 1e-8, VSG = 1e-13: the minimum of the residual lies near VM = 3.6e6, about
    // 2^65 times VSG - more than the 64 doublings allowed: -29, VSLDB untouched.
    // With VSG = 1e-12 only 62 doublings are needed and the root (1.0427e7) is found.
    double vsldb = kSentinel;
    int32_t ierr = 0;
    pipecorr::TRANB(vsldb, 0, 1e-8, 1e-13, ierr);
    EXPECT_EQ(ierr, -29);
    EXPECT_EQ(vsldb, kSentinel);

    ierr = 0;
    pipecorr::TRANB(vsldb, 0, 1e-8, 1e-12, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_NEAR(vsldb, 10426989.474072117, 1e-3);
}

TEST(Tranb, FailureKeepsTheFirstErrorAndWritesNothing) {
    // A negative VSG has no boundary (its square root is not real): the Newton
    // budget runs out. The print flag is accepted but nothing is ever written.
    CaptureSink sink;
    double vsldb = kSentinel;
    int32_t ierr = 0;
    pipecorr::TRANB(vsldb, 1, 1.0, -1.0, ierr);
    EXPECT_EQ(ierr, -29);
    EXPECT_EQ(vsldb, kSentinel);
    ierr = -5;
    pipecorr::TRANB(vsldb, 1, 1.0, -1.0, ierr);
    EXPECT_EQ(ierr, -5);
    EXPECT_TRUE(sink.lines().empty());
}

// ---------------------------------------------------------------- SOLVH

struct Solvh {
    double VLTB = kSentinel, HGTB = kSentinel;
};

Solvh solvh(double GRAV, double D, double VTB, double VLLS, double HGLS) {
    Solvh s;
    pipecorr::SOLVH(0, GRAV, D, VTB, VLLS, HGLS, s.VLTB, s.HGTB);
    return s;
}

TEST(Solvh, SlugLiquidNotSlowerThanBubbleStoresNothing) {
    for (double vlls : {2.0, 2.5}) {
        const Solvh s = solvh(9.81, 0.05, 2.0, vlls, 0.3);
        EXPECT_EQ(s.HGTB, kSentinel);
        EXPECT_EQ(s.VLTB, kSentinel);
    }
}

TEST(Solvh, RootOnTheFirstIterate) {
    // GRAV D = 1: VC2 = 9.916. At H = 0.5, s = sqrt(1 - sqrt(0.5)) = 0.5411961001461969
    // and the film falls at -VC2 s = -5.366500529049689 m/s. With VTB = 2 and
    // HGLS = 0 the mass balance gives the same film velocity when
    // VC1 = 0.5 (VTB + VC2 s) = 3.6832502645248444, i.e. VLLS = VTB - VC1.
    const double VC1 = 3.6832502645248444;
    const Solvh s = solvh(10.0, 0.1, 2.0, 2.0 - VC1, 0.0);
    EXPECT_EQ(s.HGTB, 0.5);
    EXPECT_NEAR(s.VLTB, -5.366500529049689, 1e-12);
}

TEST(Solvh, ConvergedBubbleVoidFraction) {
    // Root of VC1 = (1 - H)(VTB + VC2 sqrt(1 - sqrt(H))) by bisection, for
    // VTB = 3, VLLS = 1, HGLS = 0.2 (VC1 = 0.8*2 = 1.6) and GRAV D = 1 (VC2 = 9.916):
    // H = 0.7567172237162376, falling film -3.5767089 m/s. Convergence is on the
    // film velocities agreeing to 1e-5*VC2, so H to about 1e-6.
    const Solvh s = solvh(10.0, 0.1, 3.0, 1.0, 0.2);
    EXPECT_NEAR(s.HGTB, 0.7567172237162376, 2e-6);
    EXPECT_NEAR(s.VLTB, -3.5767088999912438, 2e-4);
    EXPECT_LT(s.VLTB, 0.0);
}

TEST(Solvh, StepsLeavingTheUnitIntervalAndTheIterationLimit) {
    // No root in (0, 1) either way; after 30 steps HGTB holds the last iterate and
    // VLTB is not stored.
    // (a) VTB = 1, VLLS = -29, HGLS = 0: VC1 = 30 exceeds VTB + VC2 = 10.916, every
    //     Newton step lands at or below 0 and halves the iterate: 0.5^31.
    Solvh s = solvh(10.0, 0.1, 1.0, -29.0, 0.0);
    EXPECT_EQ(s.HGTB, std::ldexp(1.0, -31));
    EXPECT_EQ(s.VLTB, kSentinel);
    // (b) VTB = 1, VLLS = 0, HGLS = 2: VC1 = -1. The first Newton step from 0.5 is
    //     0.5 - FH/DFH with FH = -1 - 0.5(1 + 9.916 s) = -4.18325, DFH = 9.6055:
    //     0.93550708; every later step lands beyond 1 and moves halfway to 1, 29
    //     times: 1 - 0.06449292*2^-29 = 0.99999999987987.
    s = solvh(10.0, 0.1, 1.0, 0.0, 2.0);
    EXPECT_NEAR(s.HGTB, 1.0 - 0.0644929178156839 * std::ldexp(1.0, -29), 1e-15);
    EXPECT_LT(s.HGTB, 1.0);
    EXPECT_EQ(s.VLTB, kSentinel);
}

// ---------------------------------------------------------------- FILMTH

struct Film {
    int32_t ierr = 0;
    double DELTA = kSentinel, HLF = kSentinel, ZA = kSentinel, YMLIM = kSentinel;
};

Film filmth(double RHOG, double RHOL, double OFE, double XM, double YM, int32_t iprint = 0,
            int32_t ierr0 = 0) {
    Film f;
    f.ierr = ierr0;
    pipecorr::FILMTH(iprint, f.ierr, RHOG, RHOL, OFE, XM, YM, f.DELTA, f.HLF, f.ZA, f.YMLIM);
    return f;
}

TEST(Filmth, StartLimitsAndOneIterationRoots) {
    // XM = 1 starts at H = 0.75: DELTA = (1 - sqrt(0.25))/2 = 0.25 and
    //  FE >= 0.9 (OFE = 0.05): ZA = 1 + 300*0.25 = 76,
    //  FE <  0.9 (OFE = 0.5, RHOL/RHOG = 1000, cube root 10): ZA = 1 + 24*10*0.25 = 61.
    // YM is chosen so that F(0.75) = YM*0.421875 + 1 - ZA*0.5625/0.25^2.5 = 0:
    //  YM = (76*18 - 1)/0.421875 and (61*18 - 1)/0.421875.
    // YMLIM = XM^2 (2 - 1.125)/(0.421875 (1 - 1.125)) = -16.592592...
    struct Case {
        double OFE, ZA;
    } const cases[] = {{0.05, 76.0}, {0.5, 61.0}};
    for (const auto& c : cases) {
        const double YM = (c.ZA * 18.0 - 1.0) / 0.421875;
        const Film f = filmth(1.0, 1000.0, c.OFE, 1.0, YM);
        EXPECT_EQ(f.ierr, 0);
        EXPECT_EQ(f.HLF, 0.75);
        EXPECT_EQ(f.DELTA, 0.25);
        EXPECT_NEAR(f.ZA, c.ZA, 1e-12);
        EXPECT_NEAR(f.YMLIM, 0.875 / (0.421875 * -0.125), 1e-12);
    }
    // XM = 1e-6 starts at H = 1e-4 (lower limit); with YM set to make that the
    // root, F/H^2 = YM H + XM^2/H^2 - ZA/(1 - H)^2.5 = 0, it is returned as is.
    const double H = 1e-4, XM = 1e-6;
    const double ZA = 1.0 + 300.0 * (1.0 - std::sqrt(1.0 - H)) / 2.0;
    const double YM = (ZA / std::pow(1.0 - H, 2.5) - XM * XM / (H * H)) / H;
    const Film f = filmth(1.0, 1000.0, 0.05, XM, YM);
    EXPECT_EQ(f.ierr, 0);
    EXPECT_EQ(f.HLF, H);
    EXPECT_NEAR(f.ZA, ZA, 1e-15);
}

TEST(Filmth, BracketedRootFoundByBisection) {
    // XM = 0.3, YM = 0 (horizontal), OFE = 0.5, RHOL/RHOG = 1000: four Newton steps
    // bracket the root and bisection finishes it. Root of
    // 0.09 = (1 + 120 (1 - sqrt(1 - H))) H^2/(1 - H)^2.5 by bisection: 0.0989166529.
    const Film f = filmth(1.0, 1000.0, 0.5, 0.3, 0.0);
    EXPECT_EQ(f.ierr, 0);
    EXPECT_NEAR(f.HLF, 0.09891665285499038, 2e-6);
    const double H = f.HLF;
    const double za = 1.0 + 240.0 * (1.0 - std::sqrt(1.0 - H)) / 2.0;
    EXPECT_NEAR(f.ZA, za, 1e-4);
    EXPECT_LT(std::fabs((0.09 - za * H * H / std::pow(1.0 - H, 2.5)) / (H * H)), 1e-4);
    EXPECT_NEAR(f.DELTA, (1.0 - std::sqrt(1.0 - H)) / 2.0, 1e-15);
    EXPECT_NEAR(f.YMLIM, 0.09 * (2.0 - 1.5 * H) / (H * H * H * (1.0 - 1.5 * H)), 1e-9 * f.YMLIM);
}

TEST(Filmth, VanishingFilm) {
    // XM = 1e-7, YM = 0: F < 0 from the start at 1e-4, Newton roughly halves H
    // until it falls below 1e-6 with F falling: thin-film limits
    // HLF = XM, DELTA = XM/4, ZA = 1 + 75 XM, YMLIM = 1e20. XM = 0 (dry gas) alike.
    for (double XM : {1e-7, 0.0}) {
        const Film f = filmth(1.0, 1000.0, 0.5, XM, 0.0);
        EXPECT_EQ(f.ierr, 0);
        EXPECT_EQ(f.HLF, XM);
        EXPECT_EQ(f.DELTA, XM / 4.0);
        EXPECT_EQ(f.ZA, 1.0 + 75.0 * XM);
        EXPECT_EQ(f.YMLIM, 1e20);
    }
}

// Film parameters of air-water upflow (D = 0.05 m, VSG = 5, VSL = 0.001 m/s):
// F has a positive local minimum left of its root and Newton circles it.
constexpr double kCycleOFE = 1.1426766081339315, kCycleXM = 0.04279997561182252,
                 kCycleYM = 1227.1952635917146;

// The film equation written out: YM H^3 + XM^2 - ZA H^2/(1-H)^2.5 with
// ZA = 1 + 24 (rhoL/rhoG)^(1/3) delta (entrainment below 0.9), delta the
// thickness of a film of holdup H.
double film_equation(double R3, double XM, double YM, double H) {
    const double delta = (1.0 - std::sqrt(1.0 - H)) / 2.0;
    const double ZA = 1.0 + 24.0 * R3 * delta;
    return YM * H * H * H + XM * XM - ZA * H * H / std::pow(1.0 - H, 2.5);
}

TEST(Filmth, NewtonCyclingEndsInTheBracketedRoot) {
    // Newton runs out of passes here; the bisection between 0 and 1 takes over.
    CaptureSink sink;
    const Film f = filmth(1.2, 1000.0, kCycleOFE, kCycleXM, kCycleYM, 1);
    EXPECT_EQ(f.ierr, 0);
    EXPECT_TRUE(sink.lines().empty());
    const double R3 = std::cbrt(1000.0 / 1.2), H = f.HLF;
    ASSERT_GT(H, 0.0);
    ASSERT_LT(H, 1.0);
    // A root to the Newton tolerance, and the thinnest film: the equation keeps
    // its sign (positive, XM^2 at H = 0) on a fine grid below it.
    EXPECT_LT(std::fabs(film_equation(R3, kCycleXM, kCycleYM, H) / (H * H)), 1e-4);
    for (int i = 1; i < 2000; ++i)
        ASSERT_GT(film_equation(R3, kCycleXM, kCycleYM, H * i / 2000.0), 0.0) << i;
    EXPECT_NEAR(f.DELTA, (1.0 - std::sqrt(1.0 - H)) / 2.0, 1e-15);
    EXPECT_NEAR(f.ZA, 1.0 + 24.0 * R3 * f.DELTA, 1e-12);
    EXPECT_NEAR(f.YMLIM,
                kCycleXM * kCycleXM * (2.0 - 1.5 * H) / (H * H * H * (1.0 - 1.5 * H)),
                1e-12 * std::fabs(f.YMLIM));
}

TEST(Filmth, NoRootWhenTheEquationIsUndefined) {
    // A NaN XM or YM (a negative core density makes XM undefined) leaves the
    // equation without a root: -31 with the iteration-limit record, no YMLIM.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    CaptureSink sink;
    for (const auto& [XM, YM] : {std::pair{nan, kCycleYM}, std::pair{kCycleXM, nan}}) {
        sink.clear();
        const Film f = filmth(1.2, 1000.0, kCycleOFE, XM, YM, 1);
        EXPECT_EQ(f.ierr, -31);
        EXPECT_EQ(sink.lines(), (Lines{"", "***FILMTH ERROR: ITERATION LIMIT 100 EXCEEDED"}));
        EXPECT_EQ(f.YMLIM, kSentinel);
    }
    // First error wins; the record is still written. Nothing without printing.
    sink.clear();
    EXPECT_EQ(filmth(1.2, 1000.0, kCycleOFE, nan, kCycleYM, 3, -5).ierr, -5);
    EXPECT_EQ(sink.lines().size(), 2u);
    sink.clear();
    EXPECT_EQ(filmth(1.2, 1000.0, kCycleOFE, nan, kCycleYM, 2).ierr, -31);
    EXPECT_TRUE(sink.lines().empty());
}

// ---------------------------------------------------------------- ANNFB

struct Inputs {
    double D = 0.05, RHOG = 1.2, RHOL = 1000.0, VSG = 30.0, VSL = 0.01, VISG = 1.8e-5,
           VISL = 1e-3, SIGMA = 0.072, GRAV = 9.81, SINT = 1.0, EPS = 1e-4, EPSMIN = 1e-5;
};

pipecorr::AnnularFlow sentinels() {
    pipecorr::AnnularFlow a;
    double* f[] = {&a.OFE, &a.DELTA, &a.HLF, &a.HLT, &a.XM, &a.YM, &a.YMLIM,
                   &a.ZA,  &a.RHOC,  &a.FF,  &a.FSL, &a.PGSC, &a.PGSL, &a.RESL};
    for (double* p : f) *p = kSentinel;
    return a;
}

bool untouched(const pipecorr::AnnularFlow& a) {
    const double f[] = {a.OFE, a.DELTA, a.HLF, a.HLT, a.XM,   a.YM,   a.YMLIM,
                        a.ZA,  a.RHOC,  a.FF,  a.FSL, a.PGSC, a.PGSL, a.RESL};
    for (double v : f)
        if (v != kSentinel) return false;
    return true;
}

pipecorr::AnnularFlow annfb(const Inputs& x, int32_t& ierr, int32_t iprint = 0) {
    pipecorr::AnnularFlow a = sentinels();
    pipecorr::ANNFB(iprint, ierr, x.D, x.RHOG, x.RHOL, x.VSG, x.VSL, x.VISG, x.VISL, x.SIGMA,
                    x.GRAV, x.SINT, x.EPS, x.EPSMIN, a);
    return a;
}

TEST(Annfb, AirWaterAnnularPoint) {
    // VSG = 30, VSL = 0.01, D = 0.05, air 1.2 kg/m3 and 1.8e-5 Pa.s, water:
    //  phi = 1e4*30*1.8e-5/0.072*sqrt(0.0012) = 2.5980762, OFE = exp(-0.125*1.0980762)
    //      = 0.87174396, FE = 0.12825604
    //  VSC = 30.0012826, lambdaC = 4.2750187e-5, RHOC = 1.24269889, muC = 1.8041981e-5
    //  RESL = 1000*0.01*0.05/1e-3 = 500 (laminar): FSL = 16/500 = 0.032,
    //  PGSL = 2*0.032*1000*1e-4/0.05 = 0.128; ReF = 435.87198, FF = 16/ReF = 0.036708026
    //  ReC = 103321.69, fC (Haaland) = 0.0045383710, PGSC = 2 fC RHOC VSC^2/D = 203.051191
    //  XM = OFE sqrt(FF PGSL/(FSL PGSC)) = 0.023442109, YM = 9.81*998.757/203.051 = 48.252901
    //  film root (bisection on F with ZA = 1 + 24*(1000/1.2)^(1/3) DELTA):
    //  HLF = 0.020627498, DELTA = 0.0051837458, YMLIM = 127.22201, HLT = 0.020669367
    int32_t ierr = 0;
    const auto a = annfb(Inputs{}, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_NEAR(a.OFE, 0.8717439561844879, 1e-14);
    EXPECT_NEAR(a.RHOC, 1.2426988867242155, 1e-13);
    EXPECT_NEAR(a.RESL, 500.0, 1e-10);
    EXPECT_NEAR(a.FSL, 0.032, 1e-15);
    EXPECT_NEAR(a.FF, 0.03670802621914343, 1e-14);
    EXPECT_NEAR(a.PGSL, 0.128, 1e-14);
    EXPECT_NEAR(a.PGSC, 203.05119117631696, 1e-9);
    EXPECT_NEAR(a.XM, 0.02344210930264482, 1e-14);
    EXPECT_NEAR(a.YM, 48.252901483416714, 1e-10);
    // The film iteration stops at |F/H^2| < 1e-4: holdup to a few parts in 1e4.
    EXPECT_NEAR(a.HLF, 0.02062749841764394, 5e-6);
    EXPECT_NEAR(a.DELTA, 0.0051837458251912105, 2e-6);
    EXPECT_NEAR(a.YMLIM, 127.22200979766527, 0.1);
    EXPECT_NEAR(a.HLT, 0.02066936677517886, 5e-6);
    EXPECT_NEAR(a.ZA, 1.0 + 24.0 * std::cbrt(1000.0 / 1.2) * a.DELTA, 2e-4);
}

TEST(Annfb, EntrainmentBelowItsRangeIsNotClamped) {
    // VSG = 5, VSL = 0.001, horizontal: phi = 12.5*sqrt(0.0012) = 0.4330127 < 1.5, so
    // OFE = exp(0.125*1.0669873) = 1.14267661 > 1, FE < 0, lambdaC = -2.8536e-5 and
    // RHOC = 1.2 - 1001.2*2.8536e-5... = 1.17149811 (below the gas density).
    // RESL = 50: FSL = 0.32, FF = 16/57.1338 = 0.280044, PGSL = 0.0128,
    // ReC = 16295.7, PGSC = 7.98447313, XM = 0.0427999756, YM = 0; film 0.0262319.
    Inputs x;
    x.VSG = 5.0;
    x.VSL = 0.001;
    x.SINT = 0.0;
    int32_t ierr = 0;
    const auto a = annfb(x, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_NEAR(a.OFE, 1.1426766081339315, 1e-14);
    EXPECT_NEAR(a.RHOC, 1.171498107448495, 1e-13);
    EXPECT_NEAR(a.FF, 0.28004423799536926, 1e-14);
    EXPECT_NEAR(a.PGSC, 7.984473126866527, 1e-10);
    EXPECT_NEAR(a.XM, 0.04279997561182252, 1e-14);
    EXPECT_EQ(a.YM, 0.0);
    EXPECT_NEAR(a.HLF, 0.026231922148016756, 5e-6);
    EXPECT_LT(a.HLT, a.HLF);  // the drops count negatively in the core
}

TEST(Annfb, LaminarFormOfTheFilmParameter) {
    // VSL = 1e-8: RESL = 5e-4, ReF = RESL*OFE = 4.36e-4 below 0.001. SPFRIC clamps
    // both Reynolds numbers (FF = FSL = 16000), so the general form would give
    // OFE sqrt(PGSL/PGSC) = 1.570e-5; the laminar form uses 16/ReF itself:
    // XM = 4 sqrt(OFE PGSL/(RESL FSL PGSC)), PGSL = 2*16000*1000*1e-16/0.05 = 6.4e-8,
    // PGSL/(RESL FSL) = 8e-9, PGSC = 197.262578 (gas core, fC = 0.00456626):
    // XM = 4 sqrt(0.87174396*8e-9/197.262578) = 2.378357e-5.
    Inputs x;
    x.VSL = 1e-8;
    int32_t ierr = 0;
    const auto a = annfb(x, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_NEAR(a.FSL, 16000.0, 1e-9);
    EXPECT_NEAR(a.PGSL, 6.4e-8, 1e-20);
    EXPECT_NEAR(a.PGSC, 197.26257836, 1e-6);
    EXPECT_NEAR(a.XM, 4.0 * std::sqrt(a.OFE * 8e-9 / a.PGSC), 1e-18);
    EXPECT_NEAR(a.XM, 2.378357e-5, 1e-11);
    // A thin film, XM^2 = ZA H^2 (1 - H)^-2.5 - YM H^3 with ZA just above 1.
    EXPECT_NEAR(a.HLF, a.XM, 1e-7);
}

TEST(Annfb, DryGasGivesTheVanishingFilm) {
    // VSL = 0: the laminar form would be 4 sqrt(0/0). Its limit is 0: XM = 0, and
    // FILMTH returns the vanishing film with HLF = 0, ZA = 1; no drops: HLT = 0,
    // core = gas: RHOC = 1.2, OFE = exp(-0.125*(2.5980762 - 1.5)) = 0.87174396.
    Inputs x;
    x.VSL = 0.0;
    int32_t ierr = 0;
    const auto a = annfb(x, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(a.XM, 0.0);
    EXPECT_EQ(a.HLF, 0.0);
    EXPECT_EQ(a.DELTA, 0.0);
    EXPECT_EQ(a.ZA, 1.0);
    EXPECT_EQ(a.YMLIM, 1e20);
    EXPECT_EQ(a.HLT, 0.0);
    EXPECT_EQ(a.RHOC, 1.2);
    EXPECT_EQ(a.RESL, 0.0);
    EXPECT_NEAR(a.OFE, 0.8717439561844879, 1e-14);
}

TEST(Annfb, RejectedInput) {
    struct Case {
        const char* what;
        void (*edit)(Inputs&);
    } const cases[] = {
        {"VSG < 0", [](Inputs& x) { x.VSG = -1e-9; }},
        {"VSL < 0", [](Inputs& x) { x.VSL = -1e-9; }},
        {"RHOG = 0", [](Inputs& x) { x.RHOG = 0.0; }},
        {"RHOL < 0", [](Inputs& x) { x.RHOL = -1.0; }},
        {"D = 0", [](Inputs& x) { x.D = 0.0; }},
        {"SIGMA = 0", [](Inputs& x) { x.SIGMA = 0.0; }},
        {"VISG = 0", [](Inputs& x) { x.VISG = 0.0; }},
        {"VISL = 0", [](Inputs& x) { x.VISL = 0.0; }},
        {"GRAV = 0", [](Inputs& x) { x.GRAV = 0.0; }},
        {"SINT > 1", [](Inputs& x) { x.SINT = 1.0000001; }},
        {"SINT < -1", [](Inputs& x) { x.SINT = -1.5; }},
        {"smooth pipe", [](Inputs& x) { x.EPS = 0.0; }},
        {"EPSMIN = 0", [](Inputs& x) { x.EPSMIN = 0.0; }},
    };
    CaptureSink sink;
    for (const auto& c : cases) {
        Inputs x;
        c.edit(x);
        sink.clear();
        int32_t ierr = 0;
        const auto a = annfb(x, ierr, 1);
        EXPECT_EQ(ierr, -30) << c.what;
        EXPECT_TRUE(untouched(a)) << c.what;
        EXPECT_EQ(sink.lines(),
                  (Lines{"***ANNFB ERROR: INPUT DATA UNACCEPTABLE", "ANNFB: IERR = -30"}))
            << c.what;
    }
    // Boundary values are accepted: VSG = VSL = 0 is not rejected, |SINT| = 1 neither.
    Inputs x;
    x.SINT = -1.0;
    int32_t ierr = 0;
    annfb(x, ierr);
    EXPECT_EQ(ierr, 0);

    // First error wins, and the status line shows the value kept.
    Inputs bad;
    bad.EPS = 0.0;
    sink.clear();
    ierr = -5;
    EXPECT_TRUE(untouched(annfb(bad, ierr, 1)));
    EXPECT_EQ(ierr, -5);
    EXPECT_EQ(sink.lines(), (Lines{"***ANNFB ERROR: INPUT DATA UNACCEPTABLE", "ANNFB: IERR =  -5"}));
    sink.clear();
    ierr = 0;
    annfb(bad, ierr, 2);
    EXPECT_EQ(ierr, -30);
    EXPECT_TRUE(sink.lines().empty());
}

TEST(Annfb, FilmFailureLeavesTotalHoldupAndLimitUnset) {
    // Vertical air-water flow at VSG = 5, VSL = 0.1: phi = 0.433 < 1.5, so
    // OFE = exp(-0.125 (phi - 1.5)) = 1.14268, FE = -0.14268, VSC = 5 - 0.014268
    // = 4.98573 and the core's liquid fraction FE VSL/VSC = -0.0028617 makes its
    // density 1000 (-0.0028617) + 1.2 (1.0028617) = -1.6583 kg/m3: PGSC < 0, XM
    // is undefined and the film has no root.
    Inputs x;
    x.VSG = 5.0;
    x.VSL = 0.1;
    CaptureSink sink;
    int32_t ierr = 0;
    const auto a = annfb(x, ierr, 1);
    EXPECT_EQ(ierr, -31);
    EXPECT_EQ(sink.lines(), (Lines{"", "***FILMTH ERROR: ITERATION LIMIT 100 EXCEEDED",
                                   "ANNFB: IERR = -31"}));
    EXPECT_NEAR(a.OFE, kCycleOFE, 1e-14);
    EXPECT_NEAR(a.RHOC, -1.6583, 1e-4);
    EXPECT_TRUE(std::isnan(a.XM));
    EXPECT_NE(a.HLF, kSentinel);
    EXPECT_NE(a.DELTA, kSentinel);
    EXPECT_NE(a.ZA, kSentinel);
    EXPECT_EQ(a.YMLIM, kSentinel);
    EXPECT_EQ(a.HLT, kSentinel);
}

TEST(Annfb, NegativeStatusOnEntryStopsAfterTheFilm) {
    // The film solve has no status test of its own and completes; ANNFB then sees
    // the negative status, reports it and returns before the total holdup.
    CaptureSink sink;
    int32_t ierr = -1;
    const auto a = annfb(Inputs{}, ierr, 1);
    EXPECT_EQ(ierr, -1);
    EXPECT_EQ(sink.lines(), (Lines{"ANNFB: IERR =  -1"}));
    EXPECT_NEAR(a.HLF, 0.02062749841764394, 5e-6);
    EXPECT_NE(a.YMLIM, kSentinel);
    EXPECT_EQ(a.HLT, kSentinel);
}

}  // namespace
