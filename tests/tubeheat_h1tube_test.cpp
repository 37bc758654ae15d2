// Single-phase in-tube coefficient: laminar, developing, transition and
// turbulent forced convection, property corrections, mixed convection and the
// boundary-condition iteration. Expected values are worked by hand from the
// correlations (arithmetic in the comments).
#include <gtest/gtest.h>

#include <cmath>

#include "pipecorr.h"
#include "support/tubeheat_records.h"

namespace {

using pipecorr::test::HtRecords;
using pipecorr::test::kSentinel;

// Water near 300 K in one tube of D = 0.02 m, ATUBE = 3e-4 m2, L = 1 m, host
// reference twice the inside one (NR = 2):
//   Pr = 4180 * 8.5e-4 / 0.61 = 5.8245902
//   Pr exponent 0.495 - 0.0225 ln Pr = 0.4553530, Pr^0.455353 = 2.2308270
//   k/D = 30.5 W/(m2.K)
constexpr double kRho = 996.0, kCp = 4180.0, kMu = 8.5e-4, kK = 0.61, kBeta = 2.8e-4;
constexpr double kD = 0.02, kA = 3e-4, kTB = 300.0;

HtRecords water(int32_t IORNT, int32_t IBC, int32_t IFLD, int32_t IMTH, double Re) {
    HtRecords r;
    r.opt[HTOPT_IORNT] = IORNT;
    r.opt[HTOPT_IBC] = IBC;
    r.opt[HTOPT_IFLD] = IFLD;
    r.opt[HTOPT_IMTH] = IMTH;
    r.geo[HTGEO_NTUBE] = 1.0;
    r.geo[HTGEO_D] = kD;
    r.geo[HTGEO_ATUBE] = kA;
    r.geo[HTGEO_AIN] = 2.0;
    r.geo[HTGEO_AOUT] = 1.0;
    r.geo[HTGEO_XSTART] = 0.0;
    r.geo[HTGEO_TLEN] = 1.0;
    // W = Re mu ATUBE / D
    r.flo[HTFLO_W] = Re * kMu * kA / kD;
    r.flo[HTFLO_TOUT] = 350.0;
    r.flo[HTFLO_HOUT] = 2000.0;
    double* set = r.prp + (IFLD == 1 || IFLD == -1 ? HTPRP_SET1 : HTPRP_SET2);
    set[HTPRP_RHO] = kRho;
    set[HTPRP_CP] = kCp;
    set[HTPRP_VIS] = kMu;
    set[HTPRP_COND] = kK;
    set[HTPRP_BETA] = kBeta;
    r.prp[HTPRP_TB] = kTB;
    r.tmp[HTTMP_QF] = 5000.0;
    r.tmp[HTTMP_TW] = 310.0;
    r.tmp[HTTMP_VISW] = kMu;
    r.res[HTRES_HIN] = 0.0;  // no estimate
    return r;
}

// Positions h1tube does not name: HTRES 4-10 hold 1e-20, HTSTA 2-10 are 0,
// HTTMP 4-5 are untouched.
void expect_fillers(const HtRecords& r) {
    for (int i = 3; i < HTRES_LEN; ++i) EXPECT_EQ(r.res[i], 1e-20) << "HTRES index " << i;
    for (int i = 1; i < HTSTA_LEN; ++i) EXPECT_EQ(r.sta[i], 0) << "HTSTA index " << i;
    for (int i = 3; i < HTTMP_LEN; ++i) EXPECT_EQ(r.tmp[i], kSentinel) << "HTTMP index " << i;
}

// Zero flow: Gz = 0, so the laminar Nusselt number is the fully developed
// value 365^0.25 = 4.3709236 (the constant-flux value 48/11 = 4.364 to 0.2 %),
// and the turbulent branch vanishes. h = 4.3709236 * 30.5 = 133.313170,
// HIN = NR h = 266.626340. With forced convection only the heat flux follows
// from the wall: q = h (TW - TB) = 1333.13170, QF = NR q = 2666.26340.
TEST(H1tube, FullyDevelopedLaminarGivesTheClassicalNusseltNumber) {
    for (int32_t IORNT : {0, 1}) {
        SCOPED_TRACE(IORNT);
        HtRecords r = water(IORNT, 0, 1, 2, 0.0);
        r.run_h1();
        EXPECT_NEAR(r.res[HTRES_NULAM], 4.370923606578225, 1e-12);
        EXPECT_NEAR(r.res[HTRES_HIN], 266.6263400012717, 1e-9);
        EXPECT_EQ(r.res[HTRES_NUTURB], 0.0);
        EXPECT_NEAR(r.tmp[HTTMP_QF], 2666.263400012717, 1e-8);
        EXPECT_EQ(r.tmp[HTTMP_TW], 310.0);
        EXPECT_EQ(r.tmp[HTTMP_VISW], kMu);
        EXPECT_EQ(r.sta[HTSTA_INCONV], 0);
        expect_fillers(r);
    }
}

// Developing laminar flow, horizontal, forced convection, Re = 500:
//   Gz = 0.7853975 * 0.02 * 5.8245902 * 500 / 1 = 45.746186
//   N(Gz) = (365 + 13.03 Gz^1.33333)^0.25 = 7.0688003
//   E = exp((500 - 2200)/730) = 0.0974158, Nt = 0.02246 * 500^0.795 * 2.2308270
//   = 7.0073981; X = (Nt^-2 + (S E)^-2)^-0.5 = 0.6854527 < S, so Nu = S.
// Unheated start length XSTART = 0.5 m: L2 = 0.5, Gz2 = 1 * Gz / 0.5 = 91.492371,
//   N(Gz2) = 8.7029589, mean over the heated half (7.0688003*1 - 8.7029589*0.5)/0.5
//   = 5.4346417.
// XSTART = 0.95 m is cut to 0.9 L: Gz2 = Gz/0.9, N = 7.2861448,
//   (7.0688003 - 0.9*7.2861448)/0.1 = 5.1126994.
// XSTART = 0.001 (not above 0.001) leaves N(Gz).
TEST(H1tube, DevelopingLaminarAndUnheatedStartLength) {
    struct Case {
        double xstart, nu;
    } cases[] = {{0.0, 7.068800298210188},
                 {0.001, 7.068800298210188},
                 {0.5, 5.434641695467432},
                 {0.95, 5.112699399453895}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xstart);
        HtRecords r = water(0, 0, 1, 2, 500.0);
        r.geo[HTGEO_XSTART] = c.xstart;
        r.run_h1();
        EXPECT_NEAR(r.res[HTRES_NULAM], c.nu, 1e-9);
        EXPECT_NEAR(r.res[HTRES_HIN], 2.0 * c.nu * 30.5, 1e-7);
        EXPECT_LT(r.res[HTRES_NUTURB], c.nu);
    }
}

// IMTH = 3, Re = 1e5, liquid heated with VISW = mu/2:
//   phi = 2^0.11 = 1.0792282, Nt0 = 0.02246 * 1e5^0.795 * 2.2308270 = 473.01579,
//   Nt = 510.49200, h = 0.61 * 510.49200 / 0.02 = 15570.0059, one pass,
//   NULAM = 0, NUTURB = Nt; the given heat flux is returned as it came.
TEST(H1tube, TurbulentCorrelationAlone) {
    HtRecords r = water(0, 1, 1, 3, 1e5);
    r.tmp[HTTMP_VISW] = kMu / 2.0;
    r.res[HTRES_HIN] = 123.0;  // an estimate is irrelevant here
    r.run_h1();
    EXPECT_NEAR(r.res[HTRES_HIN], 2.0 * 15570.005940072724, 1e-6);
    EXPECT_EQ(r.res[HTRES_NULAM], 0.0);
    EXPECT_NEAR(r.res[HTRES_NUTURB], 510.49199803517126, 1e-9);
    EXPECT_NEAR(r.tmp[HTTMP_QF], 5000.0, 1e-9);
    EXPECT_EQ(r.tmp[HTTMP_TW], 310.0);
    EXPECT_EQ(r.tmp[HTTMP_VISW], kMu / 2.0);
    EXPECT_EQ(r.sta[HTSTA_INCONV], 0);
    expect_fillers(r);
}

// The gas correction is the ratio of absolute temperatures: IFLD = +2 with
// TB = 300, TW = 310: (300/310)^0.47 = 0.98470693; IFLD = -2 and IFLD = 3 (not a
// named value) apply none. Only the sign of IFLD reaches the heat flux.
TEST(H1tube, GasPropertyCorrection) {
    const double Nt0 = 473.01579106995234;
    struct Case {
        int32_t IFLD;
        double phi, qf;
    } cases[] = {{2, 0.9847069283751249, 5000.0}, {-2, 1.0, -5000.0}, {3, 1.0, 5000.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.IFLD);
        HtRecords r = water(0, 1, c.IFLD, 3, 1e5);  // the same properties, in set 2
        r.run_h1();
        EXPECT_NEAR(r.res[HTRES_NUTURB], c.phi * Nt0, 1e-9);
        EXPECT_NEAR(r.res[HTRES_HIN], 2.0 * 30.5 * c.phi * Nt0, 1e-6);
        EXPECT_NEAR(r.tmp[HTTMP_QF], c.qf, 1e-9);
    }
}

// Horizontal forced convection:
//  Re = 2200: E = 1, Gz = 201.28322, S = N(Gz) = 11.200005, Nt = 0.02246 *
//    2200^0.795 * 2.2308270 = 22.756301, X = (Nt^-2 + S^-2)^-0.5 = 10.048858,
//    Nu = max(S, X) = S.
//  Re = 20000: E = exp(7800/730) = 43692.49 (held above Re = 10000),
//    S = N(1829.8474) = 23.245603, Nt = 131.58139, X = 131.58139 (the laminar
//    term no longer counts), Nu = X, h = 4013.2325.
TEST(H1tube, HorizontalTransitionAndTurbulent) {
    HtRecords a = water(0, 0, 1, 2, 2200.0);
    a.run_h1();
    EXPECT_NEAR(a.res[HTRES_NULAM], 11.200005142233776, 1e-9);
    EXPECT_NEAR(a.res[HTRES_NUTURB], 10.048858039807211, 1e-9);
    EXPECT_NEAR(a.res[HTRES_HIN], 2.0 * 11.200005142233776 * 30.5, 1e-7);

    HtRecords b = water(0, 0, 1, 2, 20000.0);
    b.run_h1();
    EXPECT_NEAR(b.res[HTRES_NULAM], 23.245603159134546, 1e-9);
    EXPECT_NEAR(b.res[HTRES_NUTURB], 131.58139375874785, 1e-8);
    EXPECT_NEAR(b.res[HTRES_HIN], 2.0 * 4013.2325096418094, 1e-6);
}

// Vertical forced convection at Re = 4000, wt = 1/(1 + (2200/4000)^5) =
// 0.9520831, Gz = 365.96948, S = N(Gz) = 13.626091, Nt = 36.602718,
// X = Nt wt = 34.848831:
//  downflow heated (opposing sense): Nu = (S^3 + X^3)^0.33333 = 35.528577;
//  upflow heated (aiding), no natural convection so y = 0 and the impairment is
//  max(0.6, max(1, 0.2)) = 1: Nu = max(S, X) = X.
TEST(H1tube, VerticalForcedConvection) {
    HtRecords down = water(-1, 0, 1, 2, 4000.0);
    down.run_h1();
    EXPECT_NEAR(down.res[HTRES_NUTURB], 34.84883052354287, 1e-9);
    EXPECT_NEAR(down.res[HTRES_HIN], 2.0 * 1083.6216062426313, 1e-6);

    HtRecords up = water(1, 0, 1, 2, 4000.0);
    up.run_h1();
    EXPECT_NEAR(up.res[HTRES_NUTURB], 34.84883052354287, 1e-9);
    EXPECT_NEAR(up.res[HTRES_HIN], 2.0 * 34.84883052354287 * 30.5, 1e-6);
}

// Horizontal mixed convection, Re = 500, TW - TB = 10 K, one pass (IBC = 0):
//   Gr' = 9.81 * 0.02^3 * 996^2 * 2.8e-4 / 8.5e-4^2 = 30171.566 per K
//   Ra = Gr' * 10 * Pr = 1757370.1, 0.354 Ra^0.25 = 12.888995
//   S = (12.888995^3 + 7.0688003^3)^0.33333 = 13.561617
//   X = (7.0073981^-2 + (S * 0.0974158)^-2)^-0.5 = 1.2982444, Nu = S,
//   HIN = 2 * 13.561617 * 30.5 = 827.25864. The given heat flux stays (IBC = 0).
TEST(H1tube, HorizontalMixedConvection) {
    HtRecords r = water(0, 0, 1, 1, 500.0);
    r.run_h1();
    EXPECT_NEAR(r.res[HTRES_NULAM], 13.561617047713957, 1e-9);
    EXPECT_NEAR(r.res[HTRES_NUTURB], 1.2982444025175803, 1e-9);
    EXPECT_NEAR(r.res[HTRES_HIN], 2.0 * 413.62931995527566, 1e-7);
    EXPECT_NEAR(r.tmp[HTTMP_QF], 5000.0, 1e-9);
    EXPECT_EQ(r.tmp[HTTMP_TW], 310.0);
    expect_fillers(r);
}

// Vertical upflow heated (aiding), mixed convection, Re = 500, 10 K, one pass:
//   Z = Gr' * 10 * 0.02 * Pr / 1 * mu/muw = 35147.401, V = 0.0722 Z^0.84 = 475.43101
//   S from Nl = 7.0688003 by S = (5.36 V / (1 + x(0.5 + x(0.11 + 0.008x))) +
//   Nl^3)^0.33333, x = S pi / Gz: 13.314366 (x = 0.4854453), 12.581493
//   (x = 0.9143555), 12.662641 (x = 0.8640260, within 1 % of the previous)
//   q = 5000/2 = 2500, Gq = 2500 * 0.02 * Gr' / 0.61 = 2473079.2,
//   y = 1e6 Gq / (500^3.425 Pr^0.8) = 344.39232, z = 2(0.2 + log y)/(2 + log y)
//   = 1.2065335 = impairment, wt = 0.1, X = 7.0073981 * 0.1 * 1.2065335 = 0.8454660
//   Nu = max(S, X) = 12.662641, HIN = 772.42108.
TEST(H1tube, VerticalAidingMixedConvection) {
    HtRecords r = water(1, 0, 1, 1, 500.0);
    r.run_h1();
    EXPECT_NEAR(r.res[HTRES_NULAM], 12.662640639970093, 1e-9);
    EXPECT_NEAR(r.res[HTRES_NUTURB], 0.8454660477635468, 1e-9);
    EXPECT_NEAR(r.res[HTRES_HIN], 772.4210790381757, 1e-7);
}

// Heated downflow of water, D = 0.05 m, Re = 1500, TW - TB = 20 K, TLEN = 3 m,
// XSTART = 1 m, VISW = 6e-4, wall temperature given:
//   Gz = 0.7853975 * 0.05 * Pr * 1500 / 3 = 114.36546, Gz2 = 3 Gz / 1 = 343.09639
//   Nl = (N(Gz)*3 - N(Gz2)*1)/2 = (9.3363634*3 - 13.339257)/2 = 7.3349164
//   B = -0.6001969 * Gz2 = -205.92540; Gr' = 471430.72, Z = Gr' 20 0.05 Pr/3
//   mu/muw = 1296670.6, -0.0722 Z^0.75 = -2774.3 < B, so V = B.
//   The cube-root argument 5.36 V/(1 + ...) + Nl^3 = -672.76 (x = 0.0671628),
//   then -709.13 (x = 0): held at 0, so S = 0 and Nu = (0 + X^3)^0.33333 with
//   X = Nt wt, Nt = (8.5/6)^0.11 * 0.02246 * 1500^0.795 * Pr^0.455353 = 17.438440,
//   wt = 1/(1 + (2200/1500)^5) = 0.1284245, X = 2.2395231, Nu = 2.2395050,
//   h = Nu * 0.61/0.05 = 27.321961. Pass 2 repeats it, so the iteration stops
//   converged; QF = h * 20 (NR = 1).
// Without the hold the cube root of a negative number made every result NaN and
// reported non-convergence.
TEST(H1tube, OpposingFlowWithUnheatedStartStaysFinite) {
    HtRecords r = water(-1, 2, 1, 1, 0.0);
    r.geo[HTGEO_D] = 0.05;
    r.geo[HTGEO_ATUBE] = 2e-3;
    r.geo[HTGEO_AIN] = 1.0;
    r.geo[HTGEO_TLEN] = 3.0;
    r.geo[HTGEO_XSTART] = 1.0;
    r.flo[HTFLO_W] = 1500.0 * kMu * 2e-3 / 0.05;
    r.tmp[HTTMP_TW] = 320.0;
    r.tmp[HTTMP_VISW] = 6e-4;
    r.run_h1();
    EXPECT_EQ(r.sta[HTSTA_INCONV], 0);
    EXPECT_EQ(r.res[HTRES_NULAM], 0.0);
    EXPECT_NEAR(r.res[HTRES_NUTURB], 2.2395230502325396, 1e-9);
    EXPECT_NEAR(r.res[HTRES_HIN], 27.3219609251092, 1e-8);
    EXPECT_NEAR(r.tmp[HTTMP_QF], 20.0 * 27.3219609251092, 1e-6);
    EXPECT_EQ(r.tmp[HTTMP_TW], 320.0);
}

// With the wall temperature given and no natural convection there is exactly
// one pass, whatever the estimate: the heat flux comes from the estimate,
// QF = HTRES(1) (TW - TB) = 1 * 10 on the host reference.
TEST(H1tube, WallTemperatureWithoutNaturalConvectionIsOnePass) {
    HtRecords r = water(0, 2, 1, 2, 4000.0);
    r.res[HTRES_HIN] = 1.0;
    r.run_h1();
    EXPECT_NEAR(r.tmp[HTTMP_QF], 10.0, 1e-12);
    EXPECT_EQ(r.sta[HTSTA_INCONV], 0);
    HtRecords fresh = water(0, 2, 1, 2, 4000.0);
    fresh.run_h1();
    EXPECT_EQ(r.res[HTRES_HIN], fresh.res[HTRES_HIN]);
}

// A liquid with the heat flux given but forced convection only: the wall
// temperature is never moved, so the wall viscosity re-evaluated on pass 2
// equals VISW and pass 2 reproduces pass 1; the heat flux then follows from the
// pass-1 coefficient, QF = HIN (TW - TB).
TEST(H1tube, ForcedConvectionWithGivenFluxStopsOnPassTwo) {
    HtRecords one = water(0, 0, 1, 2, 20000.0);
    one.tmp[HTTMP_VISW] = 6e-4;
    one.run_h1();
    HtRecords r = water(0, 1, 1, 2, 20000.0);
    r.tmp[HTTMP_VISW] = 6e-4;
    r.res[HTRES_HIN] = 50.0;  // far off: pass 1 does not converge
    r.run_h1();
    EXPECT_EQ(r.sta[HTSTA_INCONV], 0);
    EXPECT_NEAR(r.res[HTRES_HIN], one.res[HTRES_HIN], 1e-9 * one.res[HTRES_HIN]);
    EXPECT_NEAR(r.tmp[HTTMP_VISW], 6e-4, 1e-15);
    EXPECT_EQ(r.tmp[HTTMP_TW], 310.0);
    EXPECT_NEAR(r.tmp[HTTMP_QF], 10.0 * r.res[HTRES_HIN], 1e-6);
}

// Coupled boundary conditions converge to a consistent state: after the last
// pass the coefficient changed by less than 1 %, so the returned wall
// temperature satisfies its balance with the returned coefficient to about 1 %.
//  IBC = 1: TW - TB = q / h (q = QF/NR)
//  IBC = 3: q = (TOUT - TB) / (1/h + NR/HOUT), TW - TB = q / h
TEST(H1tube, BoundaryConditionIterationsConverge) {
    for (int32_t IORNT : {0, 1, -1}) {
        SCOPED_TRACE(IORNT);
        HtRecords a = water(IORNT, 1, 1, 1, 800.0);
        a.run_h1();
        EXPECT_EQ(a.sta[HTSTA_INCONV], 0);
        const double h = a.res[HTRES_HIN] / 2.0, q = 5000.0 / 2.0;
        EXPECT_NEAR(a.tmp[HTTMP_QF], 5000.0, 1e-9);
        EXPECT_NEAR(a.tmp[HTTMP_TW] - kTB, q / h, 0.011 * q / h);
        // The wall viscosity followed the wall temperature log-linearly from
        // (310 K, mu) -- here the given VISW equals mu, so it stays mu.
        EXPECT_NEAR(a.tmp[HTTMP_VISW], kMu, 1e-15);

        HtRecords b = water(IORNT, 3, 1, 1, 800.0);
        b.run_h1();
        EXPECT_EQ(b.sta[HTSTA_INCONV], 0);
        const double hb = b.res[HTRES_HIN] / 2.0, qb = b.tmp[HTTMP_QF] / 2.0;
        EXPECT_NEAR(qb, (350.0 - kTB) / (1.0 / hb + 2.0 / 2000.0), 0.011 * qb);
        EXPECT_NEAR(b.tmp[HTTMP_TW] - kTB, qb / hb, 0.011 * qb / hb);
    }
}

// A viscous liquid heated at a given flux (mu = 0.05 Pa.s, VISW = mu/1e4 at
// TW - TB = 20 K, turbulent): the wall viscosity tracks the wall temperature as
// mu (muw0/mu)^r, r = (TW - TB)/20, so the correction (mu/muw)^0.11 = exp(1.013 r)
// and the next r ~ 1/h ~ exp(-1.013 r). The slope of that map, -1.013 r, is
// beyond -1 at its fixed point: the passes swing and never settle, and after
// 10 passes the last one is returned with INCONV = 1.
TEST(H1tube, NonConvergenceIsReported) {
    HtRecords r;
    r.opt[HTOPT_IORNT] = 0;
    r.opt[HTOPT_IBC] = 1;
    r.opt[HTOPT_IFLD] = 1;
    r.opt[HTOPT_IMTH] = 1;
    const double geo[] = {1.0, 0.05, 2e-3, 1.0, 1.0, 0.0, 5.0};
    for (int i = 0; i < HTGEO_LEN; ++i) r.geo[i] = geo[i];
    r.flo[HTFLO_W] = 2e4 * 0.05 * 2e-3 / 0.05;
    r.flo[HTFLO_TOUT] = 0.0;
    r.flo[HTFLO_HOUT] = 0.0;
    r.prp[HTPRP_RHOL] = 900.0;
    r.prp[HTPRP_CPL] = 2000.0;
    r.prp[HTPRP_VISL] = 0.05;
    r.prp[HTPRP_KL] = 0.13;
    r.prp[HTPRP_BETAL] = 0.0;
    r.prp[HTPRP_TB] = 350.0;
    r.tmp[HTTMP_QF] = 1e5;
    r.tmp[HTTMP_TW] = 370.0;
    r.tmp[HTTMP_VISW] = 0.05 / 1e4;
    r.res[HTRES_HIN] = 1e4;
    r.run_h1();
    EXPECT_EQ(r.sta[HTSTA_INCONV], 1);
    EXPECT_TRUE(std::isfinite(r.res[HTRES_HIN]) && r.res[HTRES_HIN] > 0.0);
    EXPECT_GT(r.tmp[HTTMP_TW], 350.0);
    expect_fillers(r);
}

// Values outside the named ones take the "other" branches: IMTH = 5 behaves as
// 2 (and 0 is 2), IORNT = 7 as 1 (only the sign counts), IBC = 4 with forced
// convection iterates like IBC = 1 does there.
TEST(H1tube, UnnamedOptionValuesFollowTheOtherBranches) {
    auto run = [](int32_t IORNT, int32_t IBC, int32_t IFLD, int32_t IMTH) {
        HtRecords r = water(IORNT, IBC, IFLD, IMTH, 3000.0);
        r.tmp[HTTMP_VISW] = 7e-4;
        r.run_h1();
        return r;
    };
    const HtRecords ref = run(1, 1, 1, 2);
    for (const HtRecords& r :
         {run(1, 1, 1, 5), run(1, 1, 1, 0), run(7, 1, 1, 2), run(1, 4, 1, 2)}) {
        EXPECT_EQ(r.res[HTRES_HIN], ref.res[HTRES_HIN]);
        EXPECT_EQ(r.res[HTRES_NULAM], ref.res[HTRES_NULAM]);
        EXPECT_EQ(r.tmp[HTTMP_QF], ref.tmp[HTTMP_QF]);
        EXPECT_EQ(r.sta[HTSTA_INCONV], ref.sta[HTSTA_INCONV]);
    }
}

}  // namespace
