// Three-phase models on their own: oil-water dispersion and layers, stratified
// and annular three-phase flow, the two three-phase slug models. Expected
// values are worked out by hand from the formulas (arithmetic in the comments)
// or, where an iteration decides them, taken from the independent reference
// model tools/crosscheck/threephase.py.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "threephase/models.h"

namespace pipecorr {
namespace {

constexpr double kSent = -777.5;  // sentinel of an output that must stay untouched
constexpr double kPi = 3.14159265359;

// Churchill's Fanning factor of a smooth pipe, written out for the hand checks.
double churchill_smooth(double re) {
    const double A = std::pow(2.457 * std::log(1.0 / std::pow(7.0 / re, 0.9)), 16.0);
    const double B = std::pow(37530.0 / re, 16.0);
    return 2.0 * std::pow(std::pow(8.0 / re, 12.0) + std::pow(A + B, -1.5), 1.0 / 12.0);
}

struct Disp3Out {
    double HW = kSent, DPDX = kSent, DPA = kSent, DPF = kSent, DPG = kSent, WWFW = kSent;
    PatCode OWPAT = OW_NA;
    int32_t IPATOW = -9, ITNO = -9;
};

Disp3Out disp3(double D, double ANG, double VSO, double VSW, double VSG, double VISO, double VISW,
               double RHOO = 850.0, double RHOW = 1000.0, double RHOG = 1.2, double SIGOW = 0.03) {
    GowState st;
    Disp3Out o;
    DISP3(st, D, 0.0, ANG, VSO, VSW, VSG, RHOO, RHOW, RHOG, VISO, VISW, SIGOW, o.HW, o.DPDX, o.DPA,
          o.DPF, o.DPG, o.OWPAT, o.IPATOW, o.WWFW, o.ITNO);
    EXPECT_DOUBLE_EQ(st.AREA, 0.7853981633975 * D * D);
    return o;
}

TEST(Disp3, SteepLiquidOnlyIsWaterContinuousBelowInversion) {
    // D = 0.1 m vertical, oil 0.2 m/s in water 0.8 m/s, no gas: the pseudo-phases
    // are the liquids themselves. (VISO/VISW)^0.4 = 10^0.4 = 2.51189, inversion
    // oil cut 2.51189/3.51189 = 0.71525 > 0.2, so oil in water.
    // wO = (0.2*850*0.1/0.01)^0.38 = 1700^0.38 = 16.8877,
    // wW = (0.8*1000*0.1/0.001)^0.38 = 80000^0.38 = 72.9750,
    // muW = (0.01*16.8877 + 0.001*72.9750)/89.8627 = 2.69135e-3 Pa.s,
    // rhoM = 850*0.2 + 1000*0.8 = 970, Re = 1000*1*0.1/muW = 37156.1,
    // f = 0.00555990, DPF = -2*f*970*1/0.1 = -107.862, DPG = -9.81*970 = -9515.7.
    const Disp3Out o = disp3(0.1, 90.0, 0.2, 0.8, 0.0, 0.01, 0.001);
    EXPECT_EQ(o.IPATOW, 5);
    EXPECT_EQ(o.OWPAT, OW_OW);
    EXPECT_EQ(o.WWFW, 1.0);
    EXPECT_DOUBLE_EQ(o.HW, 0.8);
    EXPECT_NEAR(o.DPF, -107.86197751680147, 1e-9);
    EXPECT_NEAR(o.DPF, -2.0 * churchill_smooth(37156.07094542614) * 970.0 / 0.1, 1e-9);
    EXPECT_NEAR(o.DPG, -9515.7, 1e-9);
    EXPECT_EQ(o.DPA, 0.0);
    EXPECT_DOUBLE_EQ(o.DPDX, o.DPF + o.DPG);
    EXPECT_EQ(o.ITNO, -9);  // only the layer model counts passes
}

TEST(Disp3, LevelHighOilCutFollowsInversionAndKeepsWallWetting) {
    // Oil cut 0.95 > 0.71525: water in oil, oil-continuous closure with the
    // dispersion viscosity muT = 0.01*((0.02 + 0.001)/0.03)^((1 - 0.95)/(1 - 0.71525))
    // = 9.39291e-3; rhoM = 850*0.95 + 1000*0.05 = 857.5, Re = 1*857.5*0.1/muT = 9129.23,
    // f = 0.00794865, DPF = -2*f*857.5/0.1 = -136.319; a level pipe has DPG = 0.
    const Disp3Out o = disp3(0.1, 0.0, 0.95, 0.05, 0.0, 0.01, 0.001);
    EXPECT_EQ(o.IPATOW, 6);
    EXPECT_EQ(o.OWPAT, OW_WO);
    EXPECT_EQ(o.WWFW, kSent);  // not written for a level pipe beyond the test range
    EXPECT_NEAR(o.HW, 0.05, 1e-15);
    EXPECT_NEAR(o.DPF, -136.31938737912935, 1e-9);
    EXPECT_EQ(o.DPG, 0.0);
    EXPECT_DOUBLE_EQ(o.DPDX, o.DPF);
}

TEST(Disp3, InversionTieIsWaterInOilExceptInSteepPipes) {
    // Equal viscosities: R = 1, inversion oil cut 0.5 = the oil cut.
    const Disp3Out steep = disp3(0.1, -75.0, 0.5, 0.5, 0.1, 0.002, 0.002);
    EXPECT_EQ(steep.IPATOW, 5);  // the steep test is OC <= OCINV
    EXPECT_EQ(steep.WWFW, 1.0);
    const Disp3Out level = disp3(0.1, 0.0, 0.95, 0.05, 0.0, 0.002, 0.002);
    EXPECT_EQ(level.IPATOW, 6);
}

TEST(Disp3, StalledDiluteIterationEndsAtItsPassLimit) {
    // Liquid only, level 0.1 m pipe, oil 2.5081608144483916 m/s, water 1 m/s: at this
    // oil flux the dilute criterion's critical velocity at zero extra water rounds to
    // exactly the oil flux, so the trial flux decays geometrically to the smallest
    // subnormal, where (9W + 0)/10 rounds back to W and the relative change stays 1:
    // without a pass limit the iteration would never end. It stops after the limit,
    // and the decision that follows is water in oil (oil cut 0.71495 > inversion
    // 2^0.4/(1 + 2^0.4) = 0.56887). Its closure: WC = 1/3.50816 = 0.285050,
    // rhoM = 850*0.714950 + 1000*0.285050 = 892.757,
    // muT = 0.002*(0.005/0.006)^((1 - 0.714950)/(1 - 0.568874)) = 1.77287e-3,
    // Re = 3.50816*892.757*0.1/muT = 176659, f = 0.00398103,
    // DPF = -2*f*892.757*3.50816^2/0.1 = -874.819.
    const Disp3Out o = disp3(0.1, 0.0, 2.5081608144483916, 1.0, 0.0, 0.002, 0.001);
    EXPECT_EQ(o.IPATOW, 6);
    EXPECT_EQ(o.WWFW, 0.0);
    EXPECT_NEAR(o.HW, 0.285049646493254, 1e-14);
    EXPECT_NEAR(o.DPF, -874.8190993808956, 1e-8);
    EXPECT_EQ(o.DPDX, o.DPF);
}

TEST(Disp3, SeparatedLayersScaleTheLayerHoldupToThePipe) {
    // Level pipe, equal oil and water flows with gas: neither liquid keeps the
    // other dispersed, the layer model runs on the pseudo-phases.
    GowState st;
    Disp3Out o;
    const double VSO = 0.1, VSW = 0.1, VSG = 0.05;
    DISP3(st, 0.1, 0.0, -1.0, VSO, VSW, VSG, 850.0, 1000.0, 20.0, 0.005, 0.001, 0.03, o.HW, o.DPDX,
          o.DPA, o.DPF, o.DPG, o.OWPAT, o.IPATOW, o.WWFW, o.ITNO);
    ASSERT_EQ(o.IPATOW, 1);
    // The layer model returns its own water holdup of the liquid pseudo-flow
    // (BO + BW = VM); DPG is formed from that holdup of the pseudo-phase
    // densities, so DPG = -g sin(-1 deg) (rhoWG h + rhoOG (1 - h)) with h = HW*VM/VSL.
    const double VSL = VSO + VSW, VM = VSL + VSG;
    const double h = o.HW * VM / VSL;
    const double rOG = (850.0 * VSO + VSO * VSG * 20.0 / VSL) / (VSO + VSO * VSG / VSL);
    const double rWG = (1000.0 * VSW + 20.0 * VSG * VSW / VSL) / (VSW + VSG * VSW / VSL);
    EXPECT_NEAR(o.DPG, 9.81 * std::sin(kPi / 180.0) * (rWG * h + rOG * (1.0 - h)), 1e-9);
    EXPECT_GT(h, 0.0);
    EXPECT_LT(h, 1.0);
    EXPECT_GE(o.ITNO, 0);
    EXPECT_LE(o.ITNO, 101);
    EXPECT_EQ(o.DPA, 0.0);
    EXPECT_DOUBLE_EQ(o.DPDX, o.DPF + o.DPG);
}

struct StrowOut {
    double DPDX = kSent, DPA = kSent, DPF = kSent, DPG = kSent, HW = kSent, VWL = kSent,
           SWL = kSent, WWFW = kSent;
    PatCode OWPAT = OW_SOW;
    int32_t ITNO = -9;
};

StrowOut strow(double D, double ANG, double VSO, double VSW, double RHOO, double RHOW, double VISO,
               double VISW, double EPS = 0.0) {
    GowState st;
    StrowOut o;
    STROW(st, D, EPS, ANG, VSO, VSW, RHOO, RHOW, VISO, VISW, o.DPDX, o.DPA, o.DPF, o.DPG, o.OWPAT,
          o.HW, o.VWL, o.SWL, o.WWFW, o.ITNO);
    return o;
}

// The layer holdup follows from the water-layer velocity, the gravity part
// from the layer holdup.
void expect_layer_physics(const StrowOut& o, double D, double ANG, double VSW, double RHOO,
                          double RHOW) {
    const double h = o.VWL >= VSW ? VSW / o.VWL : o.VWL / VSW;
    EXPECT_NEAR(o.HW, h, 1e-14);
    EXPECT_NEAR(o.DPG, -9.81 * std::sin(ANG * kPi / 180.0) * (RHOW * h + RHOO * (1.0 - h)),
                1e-9 * std::fabs(o.DPG) + 1e-12);
    EXPECT_NEAR(o.SWL, o.WWFW * kPi * D, 1e-14);
    EXPECT_EQ(o.DPA, 0.0);
    EXPECT_DOUBLE_EQ(o.DPDX, o.DPF + o.DPG);
    EXPECT_TRUE(std::isfinite(o.DPF));
}

TEST(Strow, VerticalWaterLayerWetsTheWholeWall) {
    const StrowOut o = strow(0.1, 90.0, 0.05, 0.01, 850.0, 1000.0, 0.005, 0.001);
    EXPECT_EQ(o.WWFW, 1.0);
    EXPECT_EQ(o.OWPAT, OW_AOW);
    EXPECT_NEAR(o.SWL, kPi * 0.1, 1e-15);
    expect_layer_physics(o, 0.1, 90.0, 0.01, 850.0, 1000.0);
    // Root of the layer balance (reference model): VWL = 0.0102848 m/s, 5 secant passes.
    EXPECT_NEAR(o.VWL, 0.010284801222540581, 1e-12);
    EXPECT_EQ(o.ITNO, 5);
}

TEST(Strow, RootNextToTheFullWaterEndIsFoundWithAFiniteEndResidual) {
    // Near-vertical pipe with little water: every scan point down to the last
    // but one has a positive residual, so the sign change lies between that point
    // (VSW + step) and the end point VWL = VSW, where the oil would have no room.
    // The end point's residual is finite (about -1.1e12), the secant converges
    // on the root between the two.
    const double D = 0.3324854154322381, ANG = 89.12793723588427, VSO = 0.07621659704279178,
                 VSW = 0.005660657302468954, RHOO = 827.6476078314671, RHOW = 1033.9593398012255;
    const StrowOut o = strow(D, ANG, VSO, VSW, RHOO, RHOW, 0.007533480639946169,
                             0.0014314962858206204, 0.00019259369691701812);
    const double step = (2.0 * (VSO + VSW) - VSW) / 1000.0;
    EXPECT_GT(o.VWL, VSW);
    EXPECT_LT(o.VWL, VSW + step);
    EXPECT_GE(o.ITNO, 1);
    EXPECT_LE(o.ITNO, 100);
    expect_layer_physics(o, D, ANG, VSW, RHOO, RHOW);
    EXPECT_NEAR(o.VWL, 0.005804904849350079, 1e-13);
    EXPECT_NEAR(o.DPDX, -10091.68307072712, 1e-6);
}

TEST(Strow, NoSignChangeKeepsTheBestScanPoint) {
    // Slightly downward pipe: the heavier water layer would have to run faster
    // than twice the mixture velocity, so the residual is negative over the whole
    // scan (-142.19 at the start 2*VMP = 0.4 m/s, falling towards the full-water
    // end). The start point is the one of smallest residual: VWL = 0.4,
    // h = 0.1/0.4 = 0.25, no secant pass. DPG = -9.81 sin(-10 deg)(1000*0.25 + 850*0.75)
    // = 9.81*0.173648*887.5 = 1511.85.
    const StrowOut o = strow(0.1, -10.0, 0.1, 0.1, 850.0, 1000.0, 0.005, 0.001);
    EXPECT_EQ(o.ITNO, 0);
    EXPECT_EQ(o.VWL, 0.4);
    EXPECT_EQ(o.HW, 0.25);
    EXPECT_NEAR(o.DPG, 1511.8461528349208, 1e-9);
    expect_layer_physics(o, 0.1, -10.0, 0.1, 850.0, 1000.0);
}

TEST(Strow, SignChangeInTheScanStartsTheSecant) {
    // At -1 degree the balance changes sign inside the scan; one secant pass
    // meets the residual tolerance (reference model: VWL = 0.274894 m/s).
    const StrowOut o = strow(0.1, -1.0, 0.1, 0.1, 850.0, 1000.0, 0.005, 0.001);
    EXPECT_EQ(o.ITNO, 1);
    EXPECT_EQ(o.OWPAT, OW_SOW);
    EXPECT_NEAR(o.VWL, 0.2748939975887119, 1e-12);
    expect_layer_physics(o, 0.1, -1.0, 0.1, 850.0, 1000.0);
}

struct Strat3Out {
    double RHOL = kSent, HL = kSent, HLF = kSent, HW = kSent, HWF = kSent, WWF = kSent,
           WWF0 = kSent, WWFW = kSent, DELTA = kSent, VF = kSent, VC = kSent, SF = kSent, SI = kSent,
           FE = kSent, DPDX = kSent, DPF = kSent, DPG = kSent, DPA = kSent;
    PatCode PAT = PAT_NA;
    int32_t IPAT = -9, ITNO = -9;
};

constexpr double kStrD = 0.05, kStrVSO = 0.05, kStrVSW = 0.05, kStrRHOG = 5.0, kStrRHOO = 850.0,
                 kStrRHOW = 1000.0;

Strat3Out strat3(double ANG, double VSG, double P) {
    GowState st;
    st.AREA = kPi * kStrD * kStrD * 0.25;
    Strat3Out o;
    STRAT3(st, kStrD, 1e-4, ANG, VSG, kStrVSO, kStrVSW, kStrRHOG, kStrRHOO, kStrRHOW, 1.5e-5,
           0.005, 0.001, 0.045, o.RHOL, P, o.HL, o.HLF, o.HW, o.HWF, o.WWF, o.WWF0, o.WWFW,
           o.DELTA, o.VF, o.VC, o.SF, o.SI, o.FE, o.DPDX, o.DPF, o.DPG, o.DPA, o.PAT, o.IPAT,
           o.ITNO, 0);
    return o;
}

// Relations between the returned layer quantities that hold on every pass.
void expect_layer_relations(const Strat3Out& o, double VSG, double P) {
    const double A = kPi * kStrD * kStrD * 0.25;
    EXPECT_EQ(o.WWF0, kSent);
    EXPECT_EQ(o.HW, o.HWF);
    // Layer density of the oil layer HLF - HWF over the water layer HWF.
    EXPECT_NEAR(o.RHOL, (kStrRHOO * (o.HLF - o.HWF) + kStrRHOW * o.HWF) / o.HLF, 1e-9);
    EXPECT_NEAR(o.VF, (1.0 - o.FE) * (kStrVSO + kStrVSW) / o.HLF, 1e-12);
    EXPECT_NEAR(o.SF, o.WWF * kPi * kStrD, 1e-14);
    EXPECT_NEAR(o.DELTA, 2.0 * o.HLF * A / (o.SF + o.SI), 1e-14);
    EXPECT_GE(o.HL, o.HLF);  // the drops in the core add to the layer
    EXPECT_EQ(o.IPAT, o.PAT == PAT_ANN ? 6 : 5);
    // Gas expansion: DPDX (1 - Ek) = DPF + DPG with Ek from the core velocity.
    const double Ek = std::fmin(0.95, VSG * o.VC * kStrRHOG / (P * (1.0 - o.HLF)));
    EXPECT_NEAR(o.DPDX * (1.0 - Ek), o.DPF + o.DPG, 1e-9 * std::fabs(o.DPDX));
    EXPECT_NEAR(o.DPA, o.DPDX - o.DPF - o.DPG, 1e-12 * std::fabs(o.DPDX));
    EXPECT_GE(o.ITNO, 1);
    EXPECT_LE(o.ITNO, 1001);
}

TEST(Strat3, LevelStratifiedAndSteepAnnular) {
    const Strat3Out level = strat3(0.0, 3.0, 1e6);
    EXPECT_EQ(level.PAT, PAT_STR);
    EXPECT_LT(level.WWF, 0.9);
    EXPECT_EQ(level.DPG, 0.0);
    expect_layer_relations(level, 3.0, 1e6);
    for (double ang : {85.0, -85.0}) {
        SCOPED_TRACE(ang);
        const Strat3Out o = strat3(ang, 3.0, 1e6);
        EXPECT_EQ(o.WWF, 1.0);  // the interface closes around the core
        EXPECT_EQ(o.PAT, PAT_ANN);
        expect_layer_relations(o, 3.0, 1e6);
    }
}

TEST(Strat3, AccelerationFactorIsHeldAtItsLimit) {
    // At 1 kPa the gas expansion VSG*VC*RHOG/(P(1 - HLF)) = 20*21.0*5/(1000*0.952)
    // = 2.2 would make DPDX change sign; held at 0.95, DPDX = 20 (DPF + DPG).
    const Strat3Out low = strat3(0.0, 20.0, 1000.0);
    ASSERT_GT(20.0 * low.VC * kStrRHOG / (1000.0 * (1.0 - low.HLF)), 1.0);
    EXPECT_NEAR(low.DPDX, (low.DPF + low.DPG) / 0.05, 1e-9 * std::fabs(low.DPDX));
    EXPECT_LT(low.DPDX, 0.0);
    expect_layer_relations(low, 20.0, 1000.0);
    // The pressure enters nothing else: the same layers at 1 MPa, where the
    // factor is 0.0022 and unchanged by the limit.
    const Strat3Out high = strat3(0.0, 20.0, 1e6);
    EXPECT_EQ(high.DPF, low.DPF);
    EXPECT_EQ(high.HLF, low.HLF);
    expect_layer_relations(high, 20.0, 1e6);
}

struct SlugOut {
    double HL = kSent, DPDX = kSent, DPF = kSent, DPG = kSent, DPA = kSent, LU = kSent, LS = kSent,
           LF = kSent, HLF = kSent, HW = kSent, HWF = kSent, VF = kSent, VC = kSent, FSLUG = kSent,
           RLS = kSent, HLS = kSent, DELTA = kSent, WWF = kSent, WWFW = kSent;
    PatCode PAT = PAT_NA;
    int32_t ITNO = -9;
};

using SlugFn = decltype(&SLUGT3);

SlugOut slug(SlugFn fn, double D, double ANG, double VSG, double VSO, double VSW, double RHOG,
             double RHOO, double RHOW, double VISO, double VISW) {
    GowState st;
    st.AREA = kPi * D * D * 0.25;
    SlugOut o;
    fn(st, D, 0.0, ANG, VSG, VSO, VSW, RHOG, RHOO, RHOW, 1.5e-5, VISO, VISW, 0.025, 0.07, o.HL,
       o.DPDX, o.DPF, o.DPG, o.DPA, o.PAT, o.LU, o.LS, o.LF, o.HLF, o.HW, o.HWF, o.VF, o.VC,
       o.FSLUG, o.RLS, o.HLS, o.DELTA, o.WWF, o.WWFW, o.ITNO, 0);
    return o;
}

TEST(Slugt3, TranslationalVelocityFollowsTheMixtureReynoldsNumber) {
    // Oil and water of equal density 1000 and viscosity 0.125 Pa.s in a level
    // 0.125 m pipe: ReM = VM*1000*0.125/0.125 = 1000 VM. The slug frequency is
    // VT/LU, so FSLUG*LU gives VT = C0*VM + 0.54*sqrt(9.81*0.125*990/1000)
    // = C0*VM + 0.594978 with C0 = 2 at ReM <= 2000, 1.2 at ReM >= 4000 and
    // 2 - 0.8*(ReM - 2000)/2000 between.
    const double drift = 0.54 * std::sqrt(9.81 * 0.125 * 990.0 / 1000.0);
    const struct {
        double VSG, C0;
    } cases[] = {{1.0, 2.0}, {2.0, 1.6}, {3.0, 1.2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.VSG);
        const SlugOut o = slug(&SLUGT3, 0.125, 0.0, c.VSG, 0.5, 0.5, 10.0, 1000.0, 1000.0, 0.125, 0.125);
        ASSERT_EQ(o.PAT, PAT_INT);
        EXPECT_NEAR(o.FSLUG * o.LU, c.C0 * (c.VSG + 1.0) + drift, 1e-12);
        // Slug body 32 D long in a level pipe; the unit is body plus film zone.
        EXPECT_NEAR(o.LS, 32.0 * 0.125, 1e-14);
        EXPECT_NEAR(o.LU, o.LS + o.LF, 1e-12);
        EXPECT_NEAR(o.RLS, o.LS / o.LU, 1e-15);
        EXPECT_EQ(o.DPA, 0.0);
        EXPECT_DOUBLE_EQ(o.DPDX, o.DPF + o.DPG);
        // Start slug-body holdup 1/(1 + (VM/8.66)^1.39), at least 0.24.
        EXPECT_NEAR(o.HLS, std::fmax(0.24, 1.0 / (1.0 + std::pow((c.VSG + 1.0) / 8.66, 1.39))), 1e-15);
    }
}

TEST(Slug3Models, DispersedBubbleExitInTheFirstPassLeavesTheRestUntouched) {
    // Gas 1 m/s under liquid 4 m/s: the start slug-body holdup
    // 1/(1 + (5/8.66)^1.39) = 0.68 is below the no-slip liquid fraction 0.8, the
    // slug body cannot carry the liquid from the first pass on.
    for (SlugFn fn : {&SLUGT3, &SLUGD3}) {
        const SlugOut o = slug(fn, 0.1, 0.0, 1.0, 2.0, 2.0, 20.0, 850.0, 1000.0, 0.005, 0.001);
        ASSERT_EQ(o.PAT, PAT_DB);
        EXPECT_EQ(o.ITNO, 1);
        for (double v : {o.HL, o.DPDX, o.DPF, o.DPG, o.DPA, o.FSLUG, o.DELTA, o.WWF, o.WWFW})
            EXPECT_EQ(v, kSent);
        for (double v : {o.LU, o.LS, o.LF, o.HLF, o.HW, o.HWF, o.VF, o.VC, o.RLS, o.HLS})
            EXPECT_NE(v, kSent);
    }
}

TEST(Slugd3, StopInTheFirstPassKeepsTheSlugBodyFriction) {
    // Level 0.1 m pipe, gas 1 m/s, oil and water 0.1 m/s each: the oil-film
    // velocity settles in the first pass. The slug body then has its start
    // holdup HS0 = 1/(1 + (1.2/8.66)^1.39) = 0.939754, density
    // 925*0.939754 + 20*0.060246 = 870.478 and, water-continuous (oil cut 0.5 below
    // the inversion 0.56887), viscosity 0.001/0.5^2.5 = 5.65685e-3: ReS = 0.1*1.2*870.478/
    // 5.65685e-3 = 18465.6, fS = 0.00659067. Its share of DPF is
    // (pi/2) VBM^2 rhoSB D LS fS/(A LU) with VBM = VF + RLS (VM - VF), about 1.535 Pa/m
    // of DPF = -3.98840 (reference model); without it the slug body would flow
    // without wall friction (DPF = -2.453).
    const SlugOut o = slug(&SLUGD3, 0.1, 0.0, 1.0, 0.1, 0.1, 20.0, 850.0, 1000.0, 0.002, 0.001);
    ASSERT_EQ(o.PAT, PAT_INT);
    EXPECT_EQ(o.ITNO, 1);
    const double HS0 = 1.0 / (1.0 + std::pow(1.2 / 8.66, 1.39));
    EXPECT_NEAR(o.HLS, HS0, 1e-15);
    const double rsb = 925.0 * HS0 + 20.0 * (1.0 - HS0);
    const double res = 0.1 * 1.2 * rsb / (0.001 / std::pow(0.5, 2.5));
    const double vbm = o.VF + o.RLS * (1.2 - o.VF);
    const double body = 1.570796326795 * vbm * vbm * rsb * 0.1 * o.LS * churchill_smooth(res) /
                        (kPi * 0.01 * 0.25 * o.LU);
    EXPECT_NEAR(body, 1.5353734453360872, 1e-6);
    EXPECT_NEAR(o.DPF, -3.988400298877891, 1e-9);
    EXPECT_LT(o.DPF, -body);
    EXPECT_DOUBLE_EQ(o.DPDX, o.DPF + o.DPG);
    // Mean holdups of the unit: HL = (VSL + (VT - VM) HS)/VT, HW with the water share.
    const double VT = o.FSLUG * o.LU;
    EXPECT_NEAR(o.HW, (HS0 * 0.5 * (VT - 1.2) + 0.1) / VT, 1e-12);
    EXPECT_NEAR(o.HL, (0.2 + (VT - 1.2) * HS0) / VT, 1e-12);
}

}  // namespace
}  // namespace pipecorr
