// Gas-liquid pattern selection: each pattern with the outputs it writes and
// leaves alone, and a balance or hand-worked value for each model.
#include <gtest/gtest.h>

#include <cmath>
#include <thread>
#include <vector>

#include "gasliquid/glargs.h"

namespace pipecorr {
namespace {

constexpr double kSentinel = -777.25;
constexpr int32_t kISentinel = -77;
constexpr PatCode kPatSentinel{{'?', '?', '?'}};
constexpr double kPi = 3.14159265359;

// Water and air at moderate pressure in a 0.1 m pipe unless a test changes it.
struct Call {
    double D = 0.1, EPS = 1e-4, ANG = 0.0, VSL = 1.0, VSG = 1.0, RHOL = 1000.0, RHOG = 1.2,
           VISL = 1e-3, VISG = 1.8e-5, SIGMA = 0.072, P = 1e6, OPT = 1.0;
    double HL = kSentinel, DPDX = kSentinel, DPF = kSentinel, DPG = kSentinel, DPA = kSentinel;
    PatCode PAT = kPatSentinel;
    int32_t IPAT = kISentinel;
    double VF = kSentinel, VC = kSentinel, VT = kSentinel, HLF = kSentinel, SF = kSentinel,
           SI = kSentinel, DELTA = kSentinel, WWF = kSentinel, WWF0 = kSentinel, FE = kSentinel,
           FF = kSentinel, FI = kSentinel, HLS = kSentinel, LU = kSentinel, LS = kSentinel,
           LF = kSentinel, FSLUG = kSentinel, RLS = kSentinel;
    int32_t ITNO = kISentinel;
    GowState S;

    void run() {
        GLArgs a{D,   EPS,  ANG,  VSL, VSG, RHOL, RHOG, VISL,  VISG, SIGMA, P,   HL,  DPDX,
                 DPF, DPG,  DPA,  PAT, IPAT, VF,  VC,   VT,    HLF,  SF,    SI,  DELTA, WWF,
                 WWF0, FE,  FF,   FI,  HLS, LU,  LS,   LF,    FSLUG, RLS,  ITNO, OPT};
        GLMOD(S, a);
    }
    double VM() const { return VSL + VSG; }
};

// Smooth-pipe turbulent Fanning factor in closed form (Churchill's equation
// once its laminar terms are negligible): 2/(2.457*0.9*ln(Re/7))^2.
double churchill_smooth(double re) {
    const double a = 2.457 * 0.9 * std::log(re / 7.0);
    return 2.0 / (a * a);
}

TEST(GLMOD, SinglePhaseLiquidAtTheLimit) {
    Call c;
    c.EPS = 0.0;
    c.VSL = 0.99999;
    c.VSG = 1e-5;
    ASSERT_EQ(c.VSL / (c.VSL + c.VSG), 0.99999);  // no-slip fraction exactly at the limit
    c.run();
    EXPECT_EQ(c.PAT, PAT_LIQ);
    EXPECT_EQ(c.IPAT, 1);
    EXPECT_EQ(c.HL, 1.0);
    EXPECT_EQ(c.HLS, 0.99999);  // the no-slip fraction
    EXPECT_DOUBLE_EQ(c.SF, kPi * 0.1);
    EXPECT_EQ(c.DELTA, 0.05);
    EXPECT_EQ(c.WWF, 1.0);
    // Re = 1000*0.1*0.99999/1e-3 = 99999; DPF = -2 f 1000 0.99999^2/0.1; level.
    const double f = churchill_smooth(99999.0);
    EXPECT_NEAR(c.FF, f, 1e-15);
    EXPECT_NEAR(c.DPF, -2.0 * f * 1000.0 * 0.99999 * 0.99999 / 0.1, 1e-9);
    EXPECT_EQ(c.DPG, 0.0);
    EXPECT_EQ(c.DPA, 0.0);  // dense liquid: no acceleration
    EXPECT_EQ(c.DPDX, c.DPF);
    EXPECT_EQ(c.S.AREA, 0.7853981633975 * 0.1 * 0.1);
    // Film and slug quantities are not this model's.
    for (double v : {c.VF, c.VC, c.VT, c.HLF, c.SI, c.WWF0, c.FE, c.FI, c.LU, c.LS, c.LF,
                     c.FSLUG, c.RLS})
        EXPECT_EQ(v, kSentinel);
    EXPECT_EQ(c.ITNO, kISentinel);
}

TEST(GLMOD, SinglePhaseGasAtTheLimitAndDensePhases) {
    Call c;
    c.VSL = 1e-7;
    c.VSG = 0.9999999;
    ASSERT_LE(c.VSL / (c.VSL + c.VSG), 1e-7);
    c.RHOG = 500.0;  // a dense gas gets no acceleration term
    c.run();
    EXPECT_EQ(c.PAT, PAT_GAS);
    EXPECT_EQ(c.IPAT, 7);
    EXPECT_EQ(c.HL, 0.0);
    EXPECT_EQ(c.SF, 0.0);
    EXPECT_EQ(c.DELTA, 0.0);
    EXPECT_EQ(c.WWF, 0.0);
    EXPECT_EQ(c.DPA, 0.0);
    EXPECT_EQ(c.VT, kSentinel);
    EXPECT_EQ(c.ITNO, kISentinel);

    // A light liquid (300 kg/m3) at 20 m/s and 1e5 Pa: rho V^2/P = 1.2, so the
    // acceleration factor is held at 0.95 and DPA = 19 (DPF + DPG).
    Call l;
    l.VSL = 20.0;
    l.VSG = 0.0;
    l.RHOL = 300.0;
    l.P = 1e5;
    l.ANG = 10.0;
    l.run();
    EXPECT_EQ(l.PAT, PAT_LIQ);
    EXPECT_NEAR(l.DPA, 19.0 * (l.DPF + l.DPG), 1e-9 * std::fabs(l.DPA));
    EXPECT_TRUE(std::isfinite(l.DPDX));
}

TEST(GLMOD, DispersedBubbleResult) {
    // Light liquid and heavy gas: the boundary at VSG = 20 is VSLDB = 6.30
    // (the coalescence limit), far below VSL = 11.3; lambda = 11.3/31.3.
    Call c;
    c.EPS = 0.0;
    c.VSL = 11.3;
    c.VSG = 20.0;
    c.RHOL = 600.0;
    c.RHOG = 100.0;
    c.SIGMA = 0.01;
    c.run();
    const double lam = 11.3 / 31.3;
    EXPECT_EQ(c.PAT, PAT_DB);
    EXPECT_EQ(c.IPAT, 2);
    EXPECT_DOUBLE_EQ(c.HL, lam);
    EXPECT_DOUBLE_EQ(c.HLF, lam);
    EXPECT_DOUBLE_EQ(c.HLS, lam);
    EXPECT_DOUBLE_EQ(c.VF, 31.3);
    EXPECT_EQ(c.WWF, 1.0);
    EXPECT_EQ(c.DELTA, 0.05);
    EXPECT_DOUBLE_EQ(c.SF, kPi * 0.1);
    for (double v : {c.VC, c.SI, c.FE, c.FI, c.LU, c.LF, c.FSLUG, c.RLS}) EXPECT_EQ(v, 0.0);
    // Slug quantities keep the caller's values.
    EXPECT_EQ(c.VT, kSentinel);
    EXPECT_EQ(c.LS, kSentinel);
    EXPECT_EQ(c.WWF0, kSentinel);
    EXPECT_EQ(c.ITNO, kISentinel);
    // Homogeneous gradient: rho_m = lam*600 + (1-lam)*100, friction density
    // rho_f = rho_m + lam*(600 - rho_m)/3, Re = 0.1*rho_f*31.3/1e-3.
    const double rm = lam * 600.0 + (1.0 - lam) * 100.0;
    const double rf = rm + lam * (600.0 - rm) / 3.0;
    const double f = churchill_smooth(0.1 * rf * 31.3 / 1e-3);
    EXPECT_NEAR(c.FF, f, 1e-12);
    EXPECT_NEAR(c.DPF, -2.0 * f * rf * 31.3 * 31.3 / 0.1, 1e-6);
    EXPECT_EQ(c.DPG, 0.0);
    EXPECT_EQ(c.DPA, 0.0);
}

TEST(GLMOD, NoSlipFractionOf036SkipsTheDispersedBubbleTest) {
    // Same fluids with lambda = 11.25/31.25 = 0.36 exactly: no boundary test,
    // so the slug model runs (it writes VT and LS even when it ends in
    // dispersed bubble flow).
    Call c;
    c.EPS = 0.0;
    c.VSL = 11.25;
    c.VSG = 20.0;
    c.RHOL = 600.0;
    c.RHOG = 100.0;
    c.SIGMA = 0.01;
    ASSERT_EQ(c.VSL / (c.VSL + c.VSG), 0.36);
    c.run();
    EXPECT_NE(c.VT, kSentinel);
    EXPECT_NE(c.LS, kSentinel);
    EXPECT_NE(c.ITNO, kISentinel);
}

TEST(GLMOD, BubbleFlowInASteepLargePipe) {
    // Vertical 0.1 m water-air pipe, VSL = 0.6, VSG = 0.05:
    // X = (9.81*0.01*1e6/(998.8*0.072))^0.25 = 6.08 > 4.36; bubble limit
    // 0.6/3 + 0.25*sqrt(0.981)*0.35 = 0.2867 > 0.05.
    // Harmathy: v = 1.53*(9.81*0.072*998.8/1e6)^0.25 = 0.249351 m/s, and
    // HL = (v - VM + sqrt(4 v VSL + (VM - v)^2))/(2 v) = 0.943520.
    Call c;
    c.ANG = 90.0;
    c.VSL = 0.6;
    c.VSG = 0.05;
    c.run();
    EXPECT_EQ(c.PAT, PAT_BUB);
    EXPECT_EQ(c.IPAT, 3);
    EXPECT_NEAR(c.HL, 0.9435199163853, 1e-12);
    const double v = 0.24935118713510682;
    EXPECT_NEAR(v * c.HL * c.HL + (0.65 - v) * c.HL - 0.6, 0.0, 1e-14);  // drift balance
    // rho_m = 943.5877, DPG = -9.81*943.5877; rho_f = 961.3297, Re = 62486.
    EXPECT_NEAR(c.DPG, -9256.595263284, 1e-6);
    EXPECT_NEAR(c.FF, GFRIC(62486.432951064, 1e-4), 1e-12);
    EXPECT_NEAR(c.DPF, -2.0 * c.FF * 961.3297377087 * 0.65 * 0.65 / 0.1, 1e-6);
    EXPECT_EQ(c.DPA, 0.0);
    EXPECT_DOUBLE_EQ(c.HLF, c.HL);
    EXPECT_DOUBLE_EQ(c.VF, 0.65);
    EXPECT_DOUBLE_EQ(c.HLS, 0.6 / 0.65);  // the no-slip fraction, not the holdup
    EXPECT_EQ(c.VT, kSentinel);
    EXPECT_EQ(c.ITNO, kISentinel);

    // At 60 degrees, or in a small pipe (X = 1.9), the same flow is slug flow.
    Call at60 = Call{};
    at60.ANG = 60.0;
    at60.VSL = 0.6;
    at60.VSG = 0.05;
    at60.run();
    EXPECT_NE(at60.PAT, PAT_BUB);
    EXPECT_NE(at60.VT, kSentinel);
    Call small = Call{};
    small.D = 0.01;
    small.ANG = 90.0;
    small.VSL = 0.6;
    small.VSG = 0.05;
    small.run();
    EXPECT_NE(small.PAT, PAT_BUB);
}

TEST(GLMOD, SlugUnitConservesLiquidAndVolume) {
    // Level water-air slug flow: ReM = 2e5 gives C = 1.3 and
    // VT = 1.3*2 + 0.54*sqrt(9.81*0.1*998.8/1000) = 3.134524; LS = 32 D.
    Call c;
    c.run();
    ASSERT_EQ(c.PAT, PAT_INT);
    EXPECT_EQ(c.IPAT, 4);
    EXPECT_NEAR(c.VT, 3.1345243946538, 1e-12);
    EXPECT_DOUBLE_EQ(c.LS, 3.2);
    EXPECT_DOUBLE_EQ(c.SF, kPi * 0.1);
    EXPECT_EQ(c.FE, kSentinel);  // the slug model has no entrainment
    EXPECT_GT(c.ITNO, 1);
    EXPECT_LE(c.ITNO, 1000);
    EXPECT_DOUBLE_EQ(c.LU, c.LS + c.LF);
    EXPECT_DOUBLE_EQ(c.FSLUG, c.VT / c.LU);
    EXPECT_DOUBLE_EQ(c.RLS, c.LS / c.LU);
    // Liquid volume of the unit: HL LU = HLS LS + HLF LF. Each pass balances
    // it exactly with the new film length, which is then relaxed 9:1, and the
    // iteration may stop on the film velocity alone: 2 % here.
    EXPECT_NEAR(c.HL * c.LU, c.HLS * c.LS + c.HLF * c.LF, 2e-2 * c.HL * c.LU);
    // Liquid passing the film zone relative to the unit equals that shed by
    // the slug body: HLF (VT - VF) = HLS (VT - VM), up to the last change of HLS.
    EXPECT_NEAR(c.HLF * (c.VT - c.VF), c.HLS * (c.VT - 2.0), 1e-2 * c.HLS * (c.VT - 2.0));
    // Total volume flux through the film zone is VM.
    EXPECT_NEAR(c.HLF * c.VF + (1.0 - c.HLF) * c.VC, 2.0, 1e-2 * 2.0);
    EXPECT_EQ(c.DPA, 0.0);
    EXPECT_EQ(c.DPDX, c.DPF + c.DPG);
    EXPECT_LT(c.DPF, 0.0);

    // Inclined: the gravity part is the mean density of the unit.
    Call up;
    up.ANG = 5.0;
    up.run();
    ASSERT_EQ(up.PAT, PAT_INT);
    EXPECT_NEAR(up.DPG, -9.81 * (1000.0 * up.HL + 1.2 * (1.0 - up.HL)) * sind(5.0), 1e-9);
}

TEST(GLMOD, FallingFilmSlugIsIterated) {
    // Upward 45 degrees, little liquid: the film in the film zone runs
    // backwards. Its relative change is measured against |VF|, so the
    // iteration goes on until the unit balances; stopped at the first
    // negative film velocity (pass 3) the liquid balance is 3.4 % and the
    // film continuity 2.9 % off.
    Call c;
    c.ANG = 45.0;
    c.VSL = 0.1;
    c.VSG = 2.0;
    c.RHOG = 10.0;
    c.VISG = 1.5e-5;
    c.SIGMA = 0.07;
    c.run();
    ASSERT_EQ(c.PAT, PAT_INT);
    EXPECT_LT(c.VF, 0.0);
    EXPECT_GT(c.ITNO, 3);
    EXPECT_NEAR(c.HL * c.LU, c.HLS * c.LS + c.HLF * c.LF, 5e-3 * c.HL * c.LU);
    EXPECT_NEAR(c.HLF * (c.VT - c.VF), c.HLS * (c.VT - 2.1), 1e-3 * c.HLS * (c.VT - 2.1));
    // A falling film is bounded by -VM.
    EXPECT_GE(c.VF, -2.1);
}

// Two-fluid momentum residual of a separated film, formed from the outputs:
// film and core momentum balances with the pressure gradient eliminated.
double film_residual(const Call& c) {
    const double A = 0.7853981633975 * c.D * c.D;
    const double AF = c.HLF * A, AC = (1.0 - c.HLF) * A;
    const double SC = kPi * c.D * (1.0 - c.WWF);
    const double HLC = c.HL - c.HLF;
    const double RHOC = (c.RHOL * HLC + (1.0 - c.HLF - HLC) * c.RHOG) / (1.0 - c.HLF);
    const double ReC = std::fabs(c.RHOG * c.VC * 4.0 * AC / (c.SI + SC) / c.VISG);
    const double fC = GFRIC(ReC, c.EPS);
    const double dv = c.VC - c.VF;
    return 0.5 * (c.SF * c.FF * c.RHOL * c.VF * c.VF / AF - fC * SC * RHOC * c.VC * c.VC / AC -
                  c.SI * c.FI * c.RHOG * dv * std::fabs(dv) * (1.0 / AF + 1.0 / AC)) +
           (c.RHOL - RHOC) * 9.81 * sind(c.ANG);
}

TEST(GLMOD, StratifiedAndAnnularFilmsBalanceMomentum) {
    struct Case {
        double ang, vsl, vsg;
        PatCode pat;
    };
    // Level and downward stratified flow; upward annular flow.
    const Case cases[] = {{0.0, 0.01, 1.0, PAT_STR},
                          {-5.0, 0.05, 2.0, PAT_STR},
                          {45.0, 0.01, 30.0, PAT_ANN},
                          {90.0, 0.02, 25.0, PAT_ANN}};
    for (const Case& k : cases) {
        Call c;
        c.ANG = k.ang;
        c.VSL = k.vsl;
        c.VSG = k.vsg;
        c.RHOG = 10.0;
        c.run();
        ASSERT_EQ(c.PAT, k.pat) << k.ang;
        EXPECT_EQ(c.IPAT, k.pat == PAT_STR ? 5 : 6);
        EXPECT_LE(c.ITNO, 100) << k.ang;  // the secant converged
        EXPECT_LT(std::fabs(film_residual(c)), 0.0005) << k.ang;
        EXPECT_DOUBLE_EQ(c.HLS, c.HL);
        EXPECT_DOUBLE_EQ(c.SF, c.WWF * kPi * c.D);
        EXPECT_GE(c.HL, c.HLF);
        // Slug quantities keep the caller's values.
        for (double v : {c.VT, c.LU, c.LS, c.LF, c.FSLUG, c.RLS}) EXPECT_EQ(v, kSentinel);
    }
}

TEST(GLMOD, LevelPipeNeverBubbleOrAnnularTest) {
    // At 0 degrees the bubble test does not apply even in a large pipe with
    // little gas; the flow is slug or dispersed bubble.
    Call c;
    c.ANG = 0.0;
    c.VSL = 0.6;
    c.VSG = 0.05;
    c.run();
    EXPECT_NE(c.PAT, PAT_BUB);
    EXPECT_TRUE(c.PAT == PAT_INT || c.PAT == PAT_DB || c.PAT == PAT_STR);
}

TEST(GLMOD, ConcurrentCallsAgreeWithSerialOnes) {
    // Every call carries its own state: threads running the models at once
    // get exactly the serial results.
    auto point = [](int i) {
        Call c;
        c.ANG = -30.0 + 7.0 * (i % 13);
        c.VSL = 0.005 * (1 + i % 17);
        c.VSG = 0.3 * (1 + i % 11);
        c.RHOG = 5.0 + i % 7;
        return c;
    };
    constexpr int kPoints = 64;
    std::vector<Call> serial;
    for (int i = 0; i < kPoints; ++i) {
        serial.push_back(point(i));
        serial.back().run();
    }
    std::vector<std::vector<Call>> parallel(4);
    std::vector<std::thread> threads;
    for (auto& out : parallel) {
        threads.emplace_back([&out, &point] {
            for (int i = 0; i < kPoints; ++i) {
                out.push_back(point(i));
                out.back().run();
            }
        });
    }
    for (auto& t : threads) t.join();
    for (const auto& out : parallel) {
        for (int i = 0; i < kPoints; ++i) {
            EXPECT_EQ(out[i].PAT, serial[i].PAT) << i;
            EXPECT_EQ(out[i].ITNO, serial[i].ITNO) << i;
            EXPECT_EQ(out[i].DPDX, serial[i].DPDX) << i;
            EXPECT_EQ(out[i].HL, serial[i].HL) << i;
        }
    }
}

}  // namespace
}  // namespace pipecorr
