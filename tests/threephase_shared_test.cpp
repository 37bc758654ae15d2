// Friction factor, wetted-wall fraction, dispersed-bubble boundary and the
// single-phase and homogeneous models shared by the three-phase model.
#include <gtest/gtest.h>

#include <cmath>

#include "threephase/shared.h"

namespace pipecorr {
namespace {

constexpr double kSentinel = -777.25;

// Churchill's factor where the turbulent term dominates: (A + B)^-1.5 = a^-24
// with a = 2.457 ln(1/(7/Re)^0.9) and (8/Re)^12 negligible, so
// f = 2 (a^-24)^(1/12) = 2/a^2 for a smooth pipe.
double churchill_smooth(double re) {
    const double a = 2.457 * 0.9 * std::log(re / 7.0);
    return 2.0 / (a * a);
}

TEST(GFRIC, LaminarBlendAndTurbulentLimits) {
    // Re = 800: the laminar law alone, 16/800.
    EXPECT_DOUBLE_EQ(GFRIC(800.0, 0.0), 0.02);
    EXPECT_DOUBLE_EQ(GFRIC(400.0, 0.01), 0.04);
    // Up to 1200 Churchill's equation is itself laminar: B = (37530/Re)^16
    // (8.4e23 at 1200) swamps A, and 2 [(8/Re)^12 + (A+B)^-1.5]^(1/12) = 16/Re
    // to 1e-9 (the B term adds 1.3e-36 to 7.7e-27). So the midpoint blend at
    // 1000 is (16/1000 + 16/1000)/2 and Re = 1200 gives 16/1200.
    EXPECT_NEAR(GFRIC(1000.0, 0.0), 0.016, 0.016 * 1e-9);
    EXPECT_NEAR(GFRIC(1200.0, 0.0), 16.0 / 1200.0, 1e-12);
    EXPECT_NEAR(GFRIC(1200.0, 0.05), 16.0 / 1200.0, 1e-12);
    // Turbulent smooth pipe: 2/a^2. At Re = 1e5, a = 2.457*0.9*ln(14285.7)
    // = 21.1556, f = 0.00446871 (Colebrook's Fanning value is 0.004497).
    EXPECT_NEAR(GFRIC(1e5, 0.0), churchill_smooth(1e5), 1e-15);
    EXPECT_NEAR(GFRIC(1e5, 0.0), 0.0044687054, 1e-10);
    // Roughness raises it: Re = 1e6, e/D = 1e-3 lies within 1% of Colebrook's 0.004986.
    EXPECT_NEAR(GFRIC(1e6, 1e-3), 0.004986, 0.004986 * 0.01);
    // Between 800 and 1200 both laws are 16/Re, so the blend keeps 16/Re.
    EXPECT_NEAR(GFRIC(900.0, 0.0), 16.0 / 900.0, 1e-12);
}

// Flat-interface wetted fraction delta/pi of a layer of holdup h, from
// h = (delta - sin(delta) cos(delta))/pi, solved by bisection.
double exact_wetted(double h) {
    double lo = 0.0, hi = 3.14159265358979;
    for (int i = 0; i < 200; ++i) {
        const double m = 0.5 * (lo + hi);
        ((m - std::sin(m) * std::cos(m)) / 3.14159265358979 < h ? lo : hi) = m;
    }
    return lo / 3.14159265358979;
}

TEST(WETFR, BranchesAndGeometry) {
    struct Case {
        double h, expected;
    };
    const Case cases[] = {
        {0.0, 0.0},             // no layer
        {0.5, 0.5},             // correction terms vanish at c = 1/2
        {1.0, 1.0},             // full pipe
        {2.0, 0.5},             // holdups above 1 are read as 1/h
        {0.999999, 0.999999},   // no branch applies; the max rule returns h
        {1.0000005, 1.0},       // just above 1 still counts as full
        {1e-7, 1e-7},           // below 1e-6 the max rule returns h
        {-1e-7, 0.0},           // ... and never a negative fraction for a tiny one
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(WETFR(c.h), c.expected) << c.h;
    // Biberg's approximation follows the exact geometry to 2e-5.
    for (double h : {0.001, 0.05, 0.1, 0.25, 0.4, 0.6, 0.75, 0.9, 0.99}) {
        EXPECT_NEAR(WETFR(h), exact_wetted(h), 2e-5) << h;
    }
    // The holdup of a layer enters by magnitude; 4 reads as 0.25.
    EXPECT_DOUBLE_EQ(WETFR(-0.25), WETFR(0.25));
    EXPECT_DOUBLE_EQ(WETFR(4.0), WETFR(0.25));
    // h = 0.25 by hand: c^(1/3) = 0.6299605, (1-c)^(1/3) = 0.9085603,
    // 0.25 + 0.533659*(0.6299605 + 0.5 - 0.9085603) = 0.3681522, minus
    // 0.25*0.75*0.5*(1 + 4*0.625)/200/pi = 0.0005222: 0.3676300.
    EXPECT_NEAR(WETFR(0.25), 0.3676300, 2e-7);
}

TEST(DBTRN, GasCoalescenceLimitDominates) {
    // Light liquid, heavy gas, low surface tension and much gas: the
    // turbulent break-up velocity stays below VSG/0.76, so the mixture
    // velocity relaxes from below towards VSG/0.76 = 26.3158 and stops within
    // the 0.0005 relative tolerance: VSLDB -> 20/0.76 - 20 = 6.315789.
    const double vsg = 20.0;
    const double vsldb = DBTRN(0.1, 0.0, 0.0, vsg, 600.0, 100.0, 1e-3, 0.01);
    const double vm_limit = vsg / 0.76;
    EXPECT_LE(vsldb, vm_limit - vsg);
    EXPECT_GE(vsldb + vsg, vm_limit * (1.0 - 0.0005));
    // The break-up velocity at the returned point is indeed below VSG/0.76.
    const double vm = vsg + vsldb;
    const double lam = vsldb / vm;
    const double rhom = lam * 600.0 + (1.0 - lam) * 100.0;
    const double re = 0.1 * vm * rhom / 1e-3;
    const double t = 1.25 * 6.32 * std::sqrt(500.0 * 9.81 * 0.01);
    const double vt = std::sqrt((1.0 / lam - 1.0) * t / (rhom * GFRIC(re, 0.0)));
    EXPECT_LT(vt, vm_limit);
}

TEST(DBTRN, BreakUpBoundaryIsAFixedPoint) {
    // Water and air in a level pipe: at the boundary the break-up velocity of
    // the slug-front shear equals the mixture velocity (to the tolerance).
    const double D = 0.1, vsg = 1.0, rl = 1000.0, rg = 1.2, mul = 1e-3, sig = 0.072;
    const double vsldb = DBTRN(D, 1e-4, 0.0, vsg, rl, rg, mul, sig);
    const double vm = vsg + vsldb;
    const double lam = vsldb / vm;
    const double rhom = lam * rl + (1.0 - lam) * rg;
    const double re = D * vm * rhom / mul;
    ASSERT_GT(re, 5000.0);
    const double t = 1.25 * 6.32 * std::sqrt((rl - rg) * 9.81 * sig);
    const double vt = std::sqrt((1.0 / lam - 1.0) * t / (rhom * GFRIC(re, 1e-4)));
    EXPECT_NEAR(vt, vm, vm * 0.0006);
    EXPECT_GT(vt, vsg / 0.76);
}

TEST(SPHASE, GasLikePhaseAccelerates) {
    // D = 0.1 m, smooth, 30 degrees, 1e5 Pa, rho = 400, V = 10, mu = 1e-3:
    // Re = 4e5, f = 2/(2.457*0.9*ln(4e5/7))^2 = 0.00340913;
    // DPF = -2 f 400 100/0.1 = -2727.306; DPG = -9.81*400*0.5 = -1962;
    // Ek = 400*100/1e5 = 0.4, DPA = (DPG + DPF)*0.4/0.6 = -3126.204.
    double FF = kSentinel, DPDX = kSentinel, DPF = kSentinel, DPG = kSentinel, DPA = kSentinel;
    SPHASE(0.1, 0.0, 30.0, 1e5, 400.0, 10.0, 1e-3, FF, DPDX, DPF, DPG, DPA);
    EXPECT_NEAR(FF, 0.0034091328929671, 1e-15);
    EXPECT_NEAR(DPF, -2727.3063143737, 1e-8);
    EXPECT_NEAR(DPG, -1962.0, 1e-9);
    EXPECT_NEAR(DPA, -3126.2042095824, 1e-8);
    EXPECT_NEAR(DPDX, DPF + DPG + DPA, 1e-9);

    // Just above 400 kg/m3 the phase is liquid-like: no acceleration.
    SPHASE(0.1, 0.0, 30.0, 1e5, 400.0000001, 10.0, 1e-3, FF, DPDX, DPF, DPG, DPA);
    EXPECT_EQ(DPA, 0.0);
    EXPECT_DOUBLE_EQ(DPDX, DPF + DPG);

    // rho V^2/P = 4 would choke; the factor is held at 0.95: DPA = 19 (DPG + DPF).
    SPHASE(0.1, 0.0, 30.0, 1e4, 400.0, 10.0, 1e-3, FF, DPDX, DPF, DPG, DPA);
    EXPECT_NEAR(DPA, 19.0 * (DPG + DPF), 1e-9 * std::fabs(DPA));
    EXPECT_NEAR(DPDX, 20.0 * (DPG + DPF), 1e-9 * std::fabs(DPDX));

    // Downward flow gains pressure from gravity.
    SPHASE(0.1, 0.0, -90.0, 1e5, 1000.0, 1.0, 1e-3, FF, DPDX, DPF, DPG, DPA);
    EXPECT_NEAR(DPG, 9810.0, 1e-9);
}

TEST(HOMOG, NoSlipMixture) {
    // VSL = VSG = 1: HL = 0.5, rho_m = 0.5*(800 + 20) = 410,
    // rho_f = 410 + 0.5*(800 - 410)/3 = 475, Re = 0.1*475*2/1e-3 = 95000,
    // f = 2/(2.457*0.9*ln(95000/7))^2 = 0.00451701,
    // DPF = -2 f 475 4/0.1 = -38000 f; DPG = -9.81*410*sin(90) = -4022.1.
    double HL = kSentinel, FF = kSentinel, DPDX = kSentinel, DPF = kSentinel,
           DPG = kSentinel, DPA = kSentinel;
    HOMOG(0.1, 0.0, 90.0, 1.0, 1.0, 800.0, 20.0, 1e-3, HL, FF, DPDX, DPF, DPG, DPA);
    EXPECT_DOUBLE_EQ(HL, 0.5);
    EXPECT_NEAR(FF, 0.0045170112313788, 1e-15);
    EXPECT_NEAR(DPF, -38000.0 * 0.0045170112313788, 1e-9);
    EXPECT_NEAR(DPG, -4022.1, 1e-9);
    EXPECT_EQ(DPA, 0.0);
    EXPECT_DOUBLE_EQ(DPDX, DPF + DPG);
}

TEST(SharedHelpers, AnglesOptionsAndCodes) {
    EXPECT_EQ(sind(90.0), 1.0);
    EXPECT_EQ(cosd(0.0), 1.0);
    EXPECT_NEAR(sind(30.0), 0.5, 1e-15);
    EXPECT_NEAR(cosd(60.0), 0.5, 1e-15);
    EXPECT_NEAR(sind(-45.0), -std::sqrt(0.5), 1e-15);

    // The option is truncated toward zero; out-of-range values select the
    // second form instead of an undefined conversion.
    EXPECT_EQ(truncate_opt(1.0), 1);
    EXPECT_EQ(truncate_opt(1.99), 1);
    EXPECT_EQ(truncate_opt(-1.5), -1);
    EXPECT_EQ(truncate_opt(0.7), 0);
    EXPECT_EQ(truncate_opt(3e9), 0);
    EXPECT_EQ(truncate_opt(-3e9), 0);
    EXPECT_EQ(truncate_opt(std::nan("")), 0);

    EXPECT_EQ(PAT_NA.str(), "N-A");
    EXPECT_EQ(PAT_LIQ.str(), "LIQ");
    EXPECT_EQ(PAT_DB.str(), "D-B");
    EXPECT_EQ(PAT_BUB.str(), "BUB");
    EXPECT_EQ(PAT_INT.str(), "INT");
    EXPECT_EQ(PAT_STR.str(), "STR");
    EXPECT_EQ(PAT_ANN.str(), "ANN");
    EXPECT_EQ(PAT_GAS.str(), "GAS");
    EXPECT_EQ(OW_OW.str(), "O/W");
    EXPECT_EQ(OW_WO.str(), "W/O");
    EXPECT_EQ(OW_SOW.str(), "SOW");
    EXPECT_EQ(OW_EMU.str(), "EMU");
    EXPECT_EQ(OW_AOW.str(), "AOW");
    EXPECT_EQ(OW_SFS.str(), "SFS");
    EXPECT_EQ(OW_WTR.str(), "WTR");
    EXPECT_EQ(OW_OIL.str(), "OIL");
    EXPECT_TRUE(OW_NA == PAT_NA);
    EXPECT_FALSE(PAT_STR == PAT_ANN);
}

}  // namespace
}  // namespace pipecorr
