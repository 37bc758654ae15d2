// Beggs and Brill correlation: worked examples step by step (no-slip holdup,
// Froude number, pattern, horizontal and inclined holdup, friction-factor
// ratio, gradients), the holdup corrections, errors with their lines, and the
// continuity of the method where it is continuous.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "pipecorr.h"
#include "support/capture.h"
#include "twophase/beggs_brill.h"

namespace {

using pipecorr::BBDetail;
using pipecorr::BBPattern;
using pipecorr::test::CaptureSink;
using Lines = std::vector<std::string>;

constexpr double kSentinel = -555.0;
constexpr int32_t kRegSentinel = -9;
constexpr double kPi = 3.141592653589793;

struct Point {
    int32_t IHCORR = 0;
    double D = 0.1, EPS = 5e-4, EPSMIN = 0.0, RHOG = 30.0, RHOL = 850.0, VISG = 1.5e-5,
           VISL = 2e-3, SIGMA = 0.025, VSG = 1.0, VSL = 0.1, SINT = 0.0, GRAV = 9.81, P = 5e6;
};

Point at(double VSG, double VSL, double degrees, int32_t IHCORR = 0) {
    Point p;
    p.VSG = VSG;
    p.VSL = VSL;
    p.SINT = std::sin(degrees * kPi / 180.0);
    p.IHCORR = IHCORR;
    return p;
}

BBDetail detail(const Point& p) {
    BBDetail d;
    pipecorr::bb_evaluate(p.IHCORR, p.D, p.EPS, p.EPSMIN, p.RHOG, p.RHOL, p.VISG, p.VISL, p.SIGMA,
                          p.VSG, p.VSL, p.SINT, p.GRAV, p.P, d);
    return d;
}

struct Out {
    int32_t ierr = 0, reg = kRegSentinel;
    double vfrac = kSentinel, accf = kSentinel, pgf = kSentinel, pgh = kSentinel;
    bool untouched() const {
        return reg == kRegSentinel && vfrac == kSentinel && accf == kSentinel &&
               pgf == kSentinel && pgh == kSentinel;
    }
};

Out run(const Point& p, int32_t iprint = 0, int32_t ierr0 = 0) {
    Out o;
    o.ierr = ierr0;
    pipecorr_beggs_brill(iprint, &o.ierr, p.IHCORR, p.D, p.EPS, p.EPSMIN, p.RHOG, p.RHOL, p.VISG,
                         p.VISL, p.SIGMA, p.VSG, p.VSL, p.SINT, p.GRAV, p.P, &o.reg, &o.vfrac,
                         &o.accf, &o.pgf, &o.pgh);
    return o;
}

void expect_rel(double got, double want, double rtol, const std::string& what) {
    EXPECT_NEAR(got, want, rtol * std::fabs(want) + 1e-300) << what;
}

// ------------------------------------------------------------ worked examples
//
// Every case is worked by hand from the published formulas; numbers are SI.
// Shared steps: VM = VSG + VSL, lambda = VSL/VM, NFR = VM^2/(g D),
// NLV = VSL (rhoL/(g sigma))^0.25; L1 = 316 lambda^0.302, L2 = 0.0009252
// lambda^-2.4684, L3 = 0.10 lambda^-1.4516, L4 = 0.5 lambda^-6.738.
// Friction: rhon, mun no-slip averages, Re = rhon VM D/mun, Fanning fn from
// Haaland (1/sqrt f = -3.6 log10((e/3.7)^1.11 + 6.9/Re)), ratio e^S at
// y = lambda/HL^2, PGF = -2 fn e^S (rhon VM) VM/D; PGH = -g sin(theta) rhos.
// The pipe of the constructed cases: D 0.1 m, e/D 5e-4, rhoG 30, rhoL 850,
// muG 1.5e-5, muL 2e-3, sigma 0.025, g 9.81, P 5 MPa.
struct Worked {
    const char* what;
    Point p;
    BBPattern pattern;
    double lambda, NFR, HL0, psi, HL, y, ratio, fn, PGF, PGH, Ek;
};

// Vertical well of the textbook example of the method (Brill and Mukherjee,
// 1999): VSL 3.97 ft/s, VSG 3.86 ft/s, d 6 in, rhoL 47.61, rhoG 5.88 lbm/ft3,
// muL 0.97, muG 0.016 cP, sigma 8.41 dyn/cm, e/d 0.00012; pressure 1700 psia
// for the kinetic-energy term. Printed there, rounded: lambda 0.507,
// NFR 3.81, intermittent, HL(0) 0.574; the rest is worked below.
Point textbook() {
    Point p;
    constexpr double ft = 0.3048, lbft3 = 16.01846337;
    p.D = 0.5 * ft;
    p.EPS = 1.2e-4;
    p.RHOG = 5.88 * lbft3;
    p.RHOL = 47.61 * lbft3;
    p.VISG = 1.6e-5;
    p.VISL = 0.97e-3;
    p.SIGMA = 8.41e-3;
    p.VSG = 3.86 * ft;
    p.VSL = 3.97 * ft;
    p.SINT = 1.0;
    p.GRAV = 9.80665;
    p.P = 1700.0 * 6894.757;
    return p;
}

const Worked kWorked[] = {
    // VM = 2.386584 m/s, lambda = 1.210056/2.386584 = 0.5070243, NFR = 2.386584^2/(9.80665
    // 0.1524) = 3.811078; L3 = 0.268028 < NFR <= L4 = 48.5832: intermittent.
    // HL(0) = 0.845 0.5070243^0.5351/3.811078^0.0173 = 0.5740708. NLV = 11.86605;
    // C = 0.4929757 ln(2.96 0.5070243^0.305 11.86605^-0.4473 3.811078^0.0978)
    //   = 0.4929757 ln 0.9070158 = -0.04811 -> 0, psi = 1.
    // y = 0.5070243/0.5740708^2 = 1.538501, ln y = 0.430809,
    // S = 0.430809/(-0.0523 + 1.370834 - 0.161932 + 0.000639) = 0.3722729, e^S = 1.451029.
    // rhon = 433.1092, mun = 4.997011e-4, Re = 315245, fn = 0.003825830 (Moody 0.01530).
    // GM = 1033.651, PGF = -2 0.00382583 1.451029 1033.651 2.386584/0.1524 = -179.7205;
    // rhos = 762.639 0.5740708 + 94.18856 0.4259292 = 477.9265, PGH = -9.80665 477.9265
    // = -4686.858; Ek = 477.9265 2.386584 1.176528/11721087 = 1.144912e-4.
    {"textbook vertical well", textbook(), BBPattern::intermittent, 0.5070242656, 3.811077732,
     0.574070808, 1.0, 0.574070808008, 1.538501126, 1.451028913, 0.003825830164,
     -179.720499396082, -4686.85761440559, 0.000114491222},
    // lambda = 0.05/1.05 = 0.04761905, NFR = 1.1025/0.981 = 1.123853 < L2 = 1.698250:
    // segregated. HL(0) = 0.98 0.04761905^0.4846/1.123853^0.0868 = 0.2218590, level: psi = 1.
    // y = 0.9674459, ln y = -0.033096, S = 0.2087187, e^S = 1.232098. rhon = 69.04762,
    // mun = 1.095238e-4, Re = 66195.65, fn = 0.005316072; GM = 72.5,
    // PGF = -2 0.005316072 1.232098 72.5 1.05/0.1 = -9.972260.
    {"segregated, level", at(1.0, 0.05, 0.0), BBPattern::segregated, 0.04761904762, 1.123853211,
     0.2218589805, 1.0, 0.2218589805, 0.9674458796, 1.232098409, 0.005316072235,
     -9.97225951002534, 0.0, 4.450411644e-05},
    // As above at +10 degrees: NLV = 0.05 (850/(9.81 0.025))^0.25 = 0.3836388;
    // C = 0.952381 ln(0.011 0.04761905^-3.768 0.3836388^3.539 1.123853^-1.614)
    //   = 0.952381 ln 29.45584 = 3.221802; sin 18 deg = 0.309017,
    // psi = 1 + 3.221802 (0.309017 - 0.333 0.309017^3) = 1.963933, HL = 0.4357162.
    // y = 0.2508264, e^S = 1.256642; PGF = -10.17091; rhos = 387.2873,
    // PGH = -9.81 0.1736482 387.2873 = -659.7395.
    {"segregated, uphill 10 deg", at(1.0, 0.05, 10.0), BBPattern::segregated, 0.04761904762,
     1.123853211, 0.2218589805, 1.963933082, 0.435716191319, 0.2508264363, 1.256641671,
     0.005316072235, -10.1709057950161, -659.73946996588, 8.133032815e-05},
    // lambda = 0.2307692, NFR = 6.76/0.981 = 6.890928 in (L3 = 0.840255, L1 = 202.94]:
    // intermittent. HL(0) = 0.845 0.2307692^0.5351/6.890928^0.0173 = 0.3728988.
    // Downhill: NLV = 4.603665, C = 0.7692308 ln(4.70 0.2307692^-0.3692 4.603665^0.1244
    // 6.890928^-0.5056) = 0.7692308 ln 3.680184 = 1.002279; sin(-54 deg) = -0.809017,
    // psi = 1 + 1.002279 (-0.809017 + 0.333 0.809017^3) = 0.3658675, HL = 0.1364315.
    // y = 12.39791, e^S = 2.210973; rhon = 219.2308, Re = 120487.8, fn = 0.004903988,
    // PGF = -2 0.004903988 2.210973 570 2.6/0.1 = -321.3742; rhos = 141.8739,
    // PGH = +9.81 0.5 141.8739 = 695.8913.
    {"intermittent, downhill 30 deg", at(2.0, 0.6, -30.0), BBPattern::intermittent,
     0.2307692308, 6.890927625, 0.3728988126, 0.3658674667, 0.136431543936, 12.3979053,
     2.210972598, 0.004903987997, -321.374162572873, 695.891312866023, 0.0001475488207},
    // lambda = 0.2, NFR = 400/0.981 = 407.7472 > L1 = 194.3561: distributed.
    // HL(0) = 1.065 0.2^0.5824/407.7472^0.0609 = 0.2892655; uphill distributed: psi = 1.
    // y = 2.390213, e^S = 1.523846; rhon = 194, mun = 4.12e-4, Re = 941747.6,
    // fn = 0.004299648, PGF = -2 0.004299648 1.523846 3880 20/0.1 = -10168.70;
    // rhos = 267.1977, PGH = -9.81 0.7071068 267.1977 = -1853.475;
    // Ek = 267.1977 20 16/5e6 = 0.01710065.
    {"distributed, uphill 45 deg", at(16.0, 4.0, 45.0), BBPattern::distributed, 0.2, 407.7471967,
     0.2892655179, 1.0, 0.289265517882, 2.390213324, 1.523845676, 0.004299647982,
     -10168.7039757687,
     -1853.47513889689, 0.01710065438},
    // lambda = 0.6, NFR = 484/0.981 = 493.3741 > L4 = 15.59: distributed;
    // 1.065 0.6^0.5824/493.3741^0.0609 = 0.5421637 < lambda: HL(0) = 0.6. Vertical,
    // distributed: psi = 1. y = 0.6/0.36 = 1.666667, e^S = 1.461271; rhon = 522,
    // mun = 1.206e-3, Re = 952238.8, fn = 0.004298421, PGF = -2 0.004298421 1.461271
    // 11484 22/0.1 = -31738.43; PGH = -9.81 522.
    {"distributed, holdup at the no-slip floor", at(8.8, 13.2, 90.0), BBPattern::distributed,
     0.6, 493.3741081, 0.6, 1.0, 0.6, 1.666666667, 1.461270639, 0.004298421347,
     -31738.4346066649,
     -5120.82, 0.02021184},
    // lambda = 0.003322259 < 0.01, NFR = 9.235576 < L1 = 56.38454: segregated.
    // HL(0) = 0.05085229; NLV = 0.07672775, C = 0.9966777 ln 75.20023 = 4.305802,
    // sin 108 deg = 0.9510565, psi = 1 + 4.305802 0.6645970 = 3.861623, HL = 0.1963724.
    // y = 0.08615348, ln y = -2.45164, S = 0.1972648.
    {"segregated, low liquid, uphill 60 deg", at(3.0, 0.01, 60.0), BBPattern::segregated,
     0.003322259136, 9.235575943, 0.05085228568, 3.861622992, 0.196372355601, 0.08615347608,
     1.218066525, 0.004413004498, -31.8741123997431, -1622.89566917335, 0.0003449917489},
};

TEST(BeggsBrillWorked, IntermediatesAndGradients) {
    constexpr double rtol = 1e-8;  // the hand values carry ten digits
    for (const Worked& c : kWorked) {
        SCOPED_TRACE(c.what);
        const BBDetail d = detail(c.p);
        EXPECT_EQ(d.pattern, c.pattern);
        expect_rel(d.lambda, c.lambda, rtol, "lambda");
        expect_rel(d.NFR, c.NFR, rtol, "NFR");
        expect_rel(d.HL0, c.HL0, rtol, "HL(0)");
        expect_rel(d.psi, c.psi, rtol, "psi");
        expect_rel(d.HL, c.HL, rtol, "HL(theta)");
        expect_rel(d.y, c.y, rtol, "y");
        expect_rel(d.ratio, c.ratio, rtol, "ftp/fn");
        if (c.fn != 0.0) expect_rel(d.fn, c.fn, rtol, "fn");
        expect_rel(d.Ek, c.Ek, rtol, "Ek");

        const Out o = run(c.p);
        EXPECT_EQ(o.ierr, 0);
        EXPECT_EQ(o.reg, static_cast<int32_t>(c.pattern));
        expect_rel(o.vfrac, 1.0 - c.HL, rtol, "VFRAC");
        expect_rel(o.pgf, c.PGF, rtol, "PGF");
        if (c.PGH == 0.0) {
            EXPECT_EQ(o.pgh, 0.0);
        } else {
            expect_rel(o.pgh, c.PGH, rtol, "PGH");
        }
        expect_rel(o.accf, 1.0 - c.Ek, rtol, "ACCF");
    }
}

TEST(BeggsBrillWorked, TransitionInterpolatesTheInclinedHoldups) {
    struct Case {
        const char* what;
        Point p;
        double L2, L3, A, HLseg, HLint, HL, y, ratio, PGF, PGH;
    } const cases[] = {
        // lambda = 0.09090909, NFR = 1.4641/0.981 = 1.492457 in [L2 = 0.3441988,
        // L3 = 3.248521]; A = (3.248521 - 1.492457)/(3.248521 - 0.3441988) = 0.6046382.
        // Segregated at 30 deg: HL(0) = 0.2961233, NLV = 0.8440053, C = 0.9090909
        // ln 26.54718 = 2.980840, sin 54 deg = 0.809017, psi = 1 + 2.980840 0.6326907
        // = 2.885949, HLseg = 0.8545967. Intermittent: HL(0) = 0.2325943, C = 0.9090909
        // ln 1.598160 = 0.4262302, psi = 1.269672, HLint = 0.2953184.
        // HL = 0.6046382 0.8545967 + 0.3953618 0.2953184 = 0.6334794; y = 0.2265386,
        // e^S = 1.251839; PGF = -20.44339, rhos = 549.4531, PGH = -9.81 0.5 549.4531.
        {"uphill 30 deg", at(1.1, 0.11, 30.0), 0.34419878, 3.2485206, 0.6046381988, 0.8545967362,
         0.2953183741, 0.633479435569, 0.2265386315, 1.251839319, -20.4433859561881,
         -2695.06763780063},
        // Level, NFR = 1.21/0.981 = 1.233435: A = 0.6938230; HLseg = HL(0) = 0.3010636,
        // HLint = 0.2333626; HL = 0.2803351. y = 1.156784 lies in the band 1 < y < 1.2:
        // S = ln(2.2 1.156784 - 1.2) = ln 1.344925 = 0.2963383 (the fitted form would
        // divide by a denominator that vanishes at y = 1.01665).
        {"level, y in the singular band", at(1.0, 0.1, 0.0), 0.34419878, 3.2485206, 0.6938230155,
         0.3010636206, 0.2333625544, 0.280335112314, 1.156784127, 1.344925079,
         -18.4265784778982, 0.0},
    };
    constexpr double rtol = 1e-8;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const BBDetail d = detail(c.p);
        EXPECT_EQ(d.pattern, BBPattern::transition);
        expect_rel(d.L2, c.L2, rtol, "L2");
        expect_rel(d.L3, c.L3, rtol, "L3");
        expect_rel(d.A, c.A, rtol, "A");
        expect_rel(d.HLseg, c.HLseg, rtol, "HLseg");
        expect_rel(d.HLint, c.HLint, rtol, "HLint");
        expect_rel(d.HL, c.HL, rtol, "HL");
        expect_rel(d.y, c.y, rtol, "y");
        expect_rel(d.ratio, c.ratio, rtol, "ratio");
        const Out o = run(c.p);
        EXPECT_EQ(o.reg, 2);
        expect_rel(o.pgf, c.PGF, rtol, "PGF");
        expect_rel(o.pgh, c.PGH, rtol, "PGH");
    }
}

TEST(BeggsBrillWorked, HoldupCorrections) {
    struct Case {
        const char* what;
        Point p;
        double factor, HL, PGF, PGH;
    } const cases[] = {
        // Segregated at +10 deg (above): HL(theta) = 0.4357162; Payne uphill
        // 0.924 0.4357162 = 0.4026018. y = 0.2937848, e^S = 1.264626,
        // PGF = -2 0.005316072 1.264626 72.5 1.05/0.1 = -10.23553; rhos = 360.1334.
        {"Payne, uphill", at(1.0, 0.05, 10.0, 1), 0.924, 0.402601760778, -10.2355274529795,
         -613.483224308714},
        // Intermittent at -30 deg: HL(theta) = 0.1364315; Palmer downhill
        // 0.541 0.1364315 = 0.07380947, below lambda = 0.2307692 (allowed downhill).
        // y = 42.35979, e^S = 3.141133, PGF = -456.5769; rhos = 90.52376,
        // PGH = 9.81 0.5 90.52376 = 444.0191.
        {"Palmer, downhill", at(2.0, 0.6, -30.0, 2), 0.541, 0.0738094652695, -456.576940301481,
         444.019050260518},
        // Distributed, vertical, HL at the floor lambda = 0.6; 0.924 0.6 = 0.5544 would
        // make the liquid faster than the gas in upflow: kept at 0.6.
        {"Payne, uphill, kept at lambda", at(8.8, 13.2, 90.0, 1), 0.924, 0.6, -31738.4346066649,
         -5120.82},
        // Intermittent at -30 deg with Payne: 0.685 0.1364315 = 0.09345562.
        {"Payne, downhill", at(2.0, 0.6, -30.0, 1), 0.685, 0.685 * 0.136431543936, 0.0, 0.0},
        // Level flow takes the uphill factor: 0.918 0.2218590 = 0.2036665.
        {"Palmer, level", at(1.0, 0.05, 0.0, 2), 0.918, 0.918 * 0.2218589805, 0.0, 0.0},
    };
    constexpr double rtol = 1e-8;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const BBDetail d = detail(c.p);
        EXPECT_EQ(d.factor, c.factor);
        expect_rel(d.HL, c.HL, rtol, "HL");
        const Out o = run(c.p);
        EXPECT_EQ(o.ierr, 0);
        expect_rel(o.vfrac, 1.0 - c.HL, rtol, "VFRAC");
        if (c.PGF != 0.0) expect_rel(o.pgf, c.PGF, rtol, "PGF");
        if (c.PGH != 0.0) expect_rel(o.pgh, c.PGH, rtol, "PGH");
    }
}

TEST(BeggsBrillWorked, LimitsOfTheHoldup) {
    // Steep downhill at low velocity: lambda = 0.00990099, NFR = 0.0935872, segregated,
    // HL(0) = 0.1285969; C = 0.990099 ln 53.51658 = 3.940586, sin(-90 deg) = -1,
    // psi = 1 + 3.940586 (-1 + 0.333) = -1.628371: HL(theta) = -0.2094 is limited to 0.
    // All gas: rhos = 30, PGH = 9.81 0.7660444 30 = 225.4469; y infinite, ratio 1.
    const Point p = at(0.3, 0.003, -50.0);
    const BBDetail d = detail(p);
    EXPECT_NEAR(d.HLtheta, -0.209403350526, 1e-9);
    EXPECT_EQ(d.HL, 0.0);
    EXPECT_EQ(d.ratio, 1.0);
    const Out o = run(p);
    EXPECT_EQ(o.ierr, 0);
    EXPECT_EQ(o.vfrac, 1.0);
    expect_rel(o.pgh, 9.81 * std::sin(50.0 * kPi / 180.0) * 30.0, 1e-12, "PGH");

    // One phase: no pattern, HL = lambda, single-phase friction of that phase, no
    // correction (Payne selected). Gas: Re = 30 2 0.1/1.5e-5 = 4e5, Haaland f =
    // 0.004442236; liquid: Re = 850 2 0.1/2e-3 = 85000, f = 0.005126034.
    struct Case {
        double VSG, VSL;
        double HL, rho, f;
    } const one[] = {{2.0, 0.0, 0.0, 30.0, 0.004442235554}, {0.0, 2.0, 1.0, 850.0, 0.005126033861}};
    for (const auto& c : one) {
        Point q = at(c.VSG, c.VSL, 90.0, 1);
        const Out r = run(q);
        EXPECT_EQ(r.ierr, 0);
        EXPECT_EQ(r.reg, 0);
        EXPECT_EQ(r.vfrac, 1.0 - c.HL);
        // Re = rho 2 0.1/mu; PGF = -2 f rho 2^2/0.1 with the family's factor.
        expect_rel(r.pgf, -2.0 * c.f * c.rho * 4.0 / 0.1, 1e-9, "PGF");
        expect_rel(r.pgh, -9.81 * c.rho, 1e-14, "PGH");
    }
}

// ------------------------------------------------------------ friction ratio
TEST(BeggsBrillFrictionRatio, PublishedFormOnBothSidesOfTheBand) {
    struct Case {
        double y, ratio;
    } const cases[] = {
        // ln 0.5 = -0.6931472: S = -0.6931472/(-0.0523 - 2.205594 - 0.419195 + 0.004277)
        // = 0.2593325.
        {0.5, std::exp(0.25933254)},
        {1.0, 1.0},            // ln 1 = 0: S = 0
        {1.1, 2.2 * 1.1 - 1.2},  // band: e^S = 2.2 y - 1.2 = 1.22
        // ln 2 = 0.6931472: S = 0.6931472/(-0.0523 + 2.205594 - 0.419195 + 0.004277)
        // = 0.3987325.
        {2.0, std::exp(0.39873250)},
        // ln 0.0192 at the minimum: S = 0.1818308; below it the value is held.
        {0.0192, std::exp(0.18183082)},
        {2.63e-4, std::exp(0.18183082)},  // the fit's pole
        {1e-9, std::exp(0.18183082)},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(pipecorr::bb_friction_ratio(c.y), c.ratio, 2e-7 * c.ratio) << "y=" << c.y;
    }
}

// ------------------------------------------------------------ errors
TEST(BeggsBrillErrors, InputUnacceptable) {
    struct Case {
        const char* what;
        double Point::*field;
        double value;
    } const cases[] = {
        {"D zero", &Point::D, 0.0},         {"gas density", &Point::RHOG, 0.0},
        {"liquid density", &Point::RHOL, -1.0}, {"gas viscosity", &Point::VISG, 0.0},
        {"liquid viscosity", &Point::VISL, 0.0}, {"surface tension", &Point::SIGMA, 0.0},
        {"gravity", &Point::GRAV, 0.0},     {"pressure", &Point::P, 0.0},
        {"negative VSG", &Point::VSG, -0.1}, {"negative VSL", &Point::VSL, -0.1},
        {"|SINT| > 1", &Point::SINT, 1.0000001}, {"roughness", &Point::EPS, -1e-4},
        {"roughness floor", &Point::EPSMIN, -1e-6},
    };
    for (const auto& c : cases) {
        Point p = at(1.0, 0.1, 30.0);
        p.*(c.field) = c.value;
        CaptureSink sink;
        const Out o = run(p, 1);
        EXPECT_EQ(o.ierr, -32) << c.what;
        EXPECT_TRUE(o.untouched()) << c.what;
        EXPECT_EQ(sink.lines(), (Lines{"***BEGGS_BRILL ERROR: INPUT DATA UNACCEPTABLE"})) << c.what;
    }
    // No flow at all.
    const Out o = run(at(0.0, 0.0, 0.0));
    EXPECT_EQ(o.ierr, -32);
    EXPECT_TRUE(o.untouched());
}

TEST(BeggsBrillErrors, NotFiniteInputOrResult) {
    CaptureSink sink;
    Point p = at(1.0, 0.1, 30.0);
    p.RHOL = NAN;
    Out o = run(p, 1);
    EXPECT_EQ(o.ierr, -40);
    EXPECT_TRUE(o.untouched());
    EXPECT_EQ(sink.lines(), (Lines{"***BEGGS_BRILL ERROR: INPUT NOT FINITE, ARGUMENT 8 RHOL"}));
    // D = 1e-303: Re is clamped at 0.001, f = 16/0.001, and PGF = -2 f GM VM/D
    // = -2 16000 115 1.1/1e-303 = -4e309 overflows; the infinite PGF stays
    // stored beside the finite outputs.
    sink.clear();
    p = at(1.0, 0.1, 30.0);
    p.D = 1e-303;
    o = run(p, 1);
    EXPECT_EQ(o.ierr, -41);
    EXPECT_EQ(o.pgf, -INFINITY);
    EXPECT_TRUE(std::isfinite(o.vfrac) && std::isfinite(o.pgh) && std::isfinite(o.accf));
    EXPECT_EQ(sink.lines(), (Lines{"***BEGGS_BRILL ERROR: RESULT NOT FINITE, ARGUMENT 20 PGF"}));
}

TEST(BeggsBrillErrors, SelectorChokeAndStatusOnEntry) {
    {
        CaptureSink sink;
        const Out o = run(at(1.0, 0.1, 30.0, 3), 1);
        EXPECT_EQ(o.ierr, -33);
        EXPECT_TRUE(o.untouched());
        EXPECT_EQ(sink.lines(), (Lines{"***BEGGS_BRILL ERROR: HOLDUP CORRECTION NOT 0, 1 OR 2"}));
        EXPECT_EQ(run(at(1.0, 0.1, 30.0, -1)).ierr, -33);
    }
    {
        // Distributed, uphill 45 deg at 50 kPa: Ek = 267.1977 20 16/5e4 = 1.710065, choked;
        // every output is stored, ACCF = 1 - Ek = -0.710065.
        Point p = at(16.0, 4.0, 45.0);
        p.P = 5e4;
        CaptureSink sink;
        const Out o = run(p, 1);
        EXPECT_EQ(o.ierr, -34);
        EXPECT_EQ(o.reg, 4);
        EXPECT_NEAR(o.accf, 1.0 - 1.710065438, 1e-9);
        expect_rel(o.pgf, -10168.7039757687, 1e-8, "PGF");
        expect_rel(o.pgh, -1853.47513889689, 1e-8, "PGH");
        EXPECT_EQ(sink.lines(), (Lines{"***BEGGS_BRILL ERROR: MODEL FLOW CHOKED",
                                       "KINETIC ENERGY TERM EK =  1.71007E+00"}));
        sink.clear();
        EXPECT_EQ(run(p, 0).ierr, -34);
        EXPECT_TRUE(sink.lines().empty());
    }
    {
        // A negative status on entry is kept; nothing is stored, nothing printed.
        CaptureSink sink;
        const Out o = run(at(1.0, 0.1, 30.0), 1, -7);
        EXPECT_EQ(o.ierr, -7);
        EXPECT_TRUE(o.untouched());
        EXPECT_TRUE(sink.lines().empty());
        // A later input error does not replace it, but still prints its line.
        Point bad = at(1.0, 0.1, 30.0);
        bad.D = 0.0;
        EXPECT_EQ(run(bad, 1, -7).ierr, -7);
        EXPECT_EQ(sink.lines(), (Lines{"***BEGGS_BRILL ERROR: INPUT DATA UNACCEPTABLE"}));
    }
}

// ------------------------------------------------------------ continuity
// Fluids, pipes and inclinations drawn at random; the flow rates are placed at a
// chosen lambda and Froude number.
struct Draw {
    Point p;
    double lambda;
};

Point placed(Point p, double lambda, double NFR) {
    const double VM = std::sqrt(NFR * p.GRAV * p.D);
    p.VSL = lambda * VM;
    p.VSG = VM - p.VSL;
    return p;
}

Point random_fluid(std::mt19937_64& rng, int32_t IHCORR) {
    std::uniform_real_distribution<double> u(0.0, 1.0);
    Point p;
    p.IHCORR = IHCORR;
    p.D = 0.02 + 0.28 * u(rng);
    p.EPS = 1e-3 * u(rng);
    p.RHOL = 600.0 + 500.0 * u(rng);
    p.RHOG = 1.0 + 150.0 * u(rng);
    p.VISL = 2e-4 + 0.02 * u(rng);
    p.VISG = 1e-5 + 2e-5 * u(rng);
    p.SIGMA = 0.005 + 0.07 * u(rng);
    p.SINT = std::sin((-90.0 + 180.0 * u(rng)) * kPi / 180.0);
    return p;
}

TEST(BeggsBrillContinuity, AcrossTheTransitionBand) {
    // The transition holdup is A HLseg + (1 - A) HLint with A = 1 at L2 and 0 at
    // L3, so holdup and gradients are continuous at both edges of the band, at any
    // inclination and with either correction.
    std::mt19937_64 rng(19);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    constexpr double h = 1e-9;
    for (int k = 0; k < 3000; ++k) {
        const Point f = random_fluid(rng, k % 3);
        const double lambda = 0.0101 + 0.98 * u(rng);
        const BBDetail edges = detail(placed(f, lambda, 1.0));
        for (const double L : {edges.L2, edges.L3}) {
            const Point lo = placed(f, lambda, L * (1 - h)), hi = placed(f, lambda, L * (1 + h));
            const BBDetail a = detail(lo), b = detail(hi);
            SCOPED_TRACE("lambda=" + std::to_string(lambda) + " NFR=" + std::to_string(L) +
                         " SINT=" + std::to_string(f.SINT));
            EXPECT_NE(a.pattern, b.pattern);
            EXPECT_NEAR(a.HL, b.HL, 1e-6);
            const Out oa = run(lo), ob = run(hi);
            EXPECT_NEAR(oa.pgf, ob.pgf, 1e-6 * std::fabs(oa.pgf) + 1e-9);
            EXPECT_NEAR(oa.pgh, ob.pgh, 1e-6 * std::fabs(oa.pgh) + 1e-9);
        }
    }
}

TEST(BeggsBrillContinuity, AcrossLevelFlowWithoutCorrection) {
    // psi -> 1 as theta -> 0 from either side (the bracket vanishes), so the
    // original method has no jump between uphill and downhill coefficients.
    std::mt19937_64 rng(20);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    for (int k = 0; k < 1000; ++k) {
        Point p = random_fluid(rng, 0);
        p = placed(p, std::exp(std::log(1e-3) * u(rng)), std::exp(std::log(1e-2) + 10.0 * u(rng)));
        p.SINT = 1e-9;
        const BBDetail up = detail(p);
        p.SINT = -1e-9;
        const BBDetail down = detail(p);
        EXPECT_EQ(up.pattern, down.pattern);
        EXPECT_NEAR(up.HL, down.HL, 1e-6) << "lambda=" << up.lambda << " NFR=" << up.NFR;
    }
}

TEST(BeggsBrillContinuity, FrictionRatioAtTheSingularBand) {
    // Across y = 1 both forms give 1; across y = 1.2 the band gives 1.44 and the fit
    // 1.441195 (ln 1.2 = 0.1823216, S = 0.1823216/(-0.0523 + 0.580147 - 0.029003 +
    // 0.000020) = 0.365471): a step of 8e-4 relative.
    // Inside the band, the fit's pole at y = 1.01665 must not show.
    const double e = 1e-12;
    EXPECT_NEAR(pipecorr::bb_friction_ratio(1.0 - e), pipecorr::bb_friction_ratio(1.0 + e), 1e-9);
    const double below = pipecorr::bb_friction_ratio(1.2 - e),
                 above = pipecorr::bb_friction_ratio(1.2 + e);
    EXPECT_NEAR(below, 1.44, 1e-9);
    EXPECT_NEAR(above, 1.4411954, 1e-6);
    double last = pipecorr::bb_friction_ratio(0.9);
    for (int i = 1; i <= 400000; ++i) {
        const double y = 0.9 + 0.5 * i / 400000.0;  // 0.9 .. 1.4 in steps of 1.25e-6
        const double r = pipecorr::bb_friction_ratio(y);
        ASSERT_TRUE(std::isfinite(r) && r > 0.9 && r < 1.7) << "y=" << y;
        ASSERT_LT(std::fabs(r - last), 1.5e-3) << "y=" << y;  // the 1.2e-3 step at 1.2
        last = r;
    }
    // Below y = 1 the fitted S lies between its minimum 0.1818 (held below y = 0.0192)
    // and its maximum 0.2771 near ln y = -0.245: no pole at y = 2.63e-4.
    for (double y = 1.0; y > 1e-12; y *= 0.99) {
        const double r = pipecorr::bb_friction_ratio(y);
        ASSERT_TRUE(r >= 1.0 && r <= std::exp(0.2771)) << "y=" << y;
    }
}

TEST(BeggsBrillContinuity, JumpsOfThePublishedMapAreThoseOfItsFormulas) {
    // Where two patterns with their own holdup fits meet (L1 with lambda < 0.4, L4
    // above), the published method has a step. The step must be exactly the one of
    // the two level-flow fits, each at least lambda, so nothing else jumps there:
    // intermittent 0.845 lambda^0.5351/NFR^0.0173, segregated 0.98 lambda^0.4846/
    // NFR^0.0868, distributed 1.065 lambda^0.5824/NFR^0.0609.
    std::mt19937_64 rng(21);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    for (int k = 0; k < 1000; ++k) {
        Point f = random_fluid(rng, 0);
        f.SINT = 0.0;
        const double lambda = std::exp(std::log(1e-3) * u(rng)) * 0.999;
        const BBDetail at1 = detail(placed(f, lambda, 1.0));
        const double L = lambda < 0.4 ? at1.L1 : at1.L4;
        const BBDetail a = detail(placed(f, lambda, L * (1 - 1e-12)));
        const BBDetail b = detail(placed(f, lambda, L * (1 + 1e-12)));
        if (lambda >= 0.01 && lambda < 0.0101) continue;  // sliver where L1 < L2
        const double lo = lambda < 0.01 ? std::max(0.98 * std::pow(lambda, 0.4846) /
                                                        std::pow(L, 0.0868), lambda)
                                        : std::max(0.845 * std::pow(lambda, 0.5351) /
                                                        std::pow(L, 0.0173), lambda);
        const double hi =
            std::max(1.065 * std::pow(lambda, 0.5824) / std::pow(L, 0.0609), lambda);
        SCOPED_TRACE("lambda=" + std::to_string(lambda));
        EXPECT_EQ(a.pattern, lambda < 0.01 ? BBPattern::segregated : BBPattern::intermittent);
        EXPECT_EQ(b.pattern, BBPattern::distributed);
        EXPECT_NEAR(a.HL, std::min(lo, 1.0), 1e-9);
        EXPECT_NEAR(b.HL, std::min(hi, 1.0), 1e-9);
    }
}

}  // namespace
