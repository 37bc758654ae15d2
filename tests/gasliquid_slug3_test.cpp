// Slug-unit model with its own argument list: the unit's balances, the
// dispersed-bubble exit, the holdup bounds, the pass limit and the inputs
// whose denominators vanish.
#include <gtest/gtest.h>

#include <cmath>

#include "gasliquid/closures.h"
#include "gasliquid/glargs.h"

namespace pipecorr {
namespace {

constexpr double kSentinel = -777.25;
constexpr int32_t kISentinel = -77;
constexpr PatCode kPatSentinel{{'?', '?', '?'}};
constexpr double kPi = 3.14159265359;

struct Slug {
    double D = 0.1, EPS = 1e-4, ANG = 0.0, VSL = 1.0, VSG = 1.0, RHOL = 1000.0, RHOG = 1.2,
           VISL = 1e-3, VISG = 1.8e-5, SIGMA = 0.072;
    int32_t IOPT = 1;
    double HL = kSentinel, FF = kSentinel, FI = kSentinel, FFS = kSentinel, DPDX = kSentinel,
           DPF = kSentinel, DPG = kSentinel, DPA = kSentinel;
    PatCode PAT = kPatSentinel;
    int32_t IPAT = kISentinel;
    double LU = kSentinel, LS = kSentinel, LF = kSentinel, HLF = kSentinel, VF = kSentinel,
           VC = kSentinel, VT = kSentinel, FSLUG = kSentinel, RLS = kSentinel, HLS = kSentinel,
           DELTA = kSentinel, WWF = kSentinel, WWF0 = kSentinel, SI = kSentinel;
    int32_t ITNO = kISentinel;

    void run() {
        GowState S;
        S.AREA = 0.7853981633975 * D * D;
        SLUG3(S, D, EPS, ANG, VSL, VSG, RHOL, RHOG, VISL, VISG, SIGMA, HL, FF, FI, FFS, DPDX, DPF,
              DPG, DPA, PAT, IPAT, LU, LS, LF, HLF, VF, VC, VT, FSLUG, RLS, HLS, DELTA, WWF, WWF0,
              SI, ITNO, IOPT);
    }
    double VM() const { return VSL + VSG; }
    bool all_finite() const {
        for (double v : {HL, FF, FI, LU, LS, LF, HLF, VF, VC, VT, RLS, HLS})
            if (!std::isfinite(v)) return false;
        return true;
    }
};

TEST(SLUG3, FallingFilmIsIteratedToABalancedUnit) {
    // Upward 45 degrees, little liquid: the film falls. Its relative change is
    // taken against |VF|; with the signed VF the test would pass at the first
    // negative film velocity (pass 3), leaving the liquid balance 3.4 % and
    // the film continuity 2.9 % off.
    Slug s;
    s.ANG = 45.0;
    s.VSL = 0.1;
    s.VSG = 2.0;
    s.RHOG = 10.0;
    s.VISG = 1.5e-5;
    s.SIGMA = 0.07;
    s.run();
    EXPECT_EQ(s.PAT, kPatSentinel);  // the caller's pattern stays on success
    EXPECT_EQ(s.IPAT, kISentinel);
    EXPECT_LT(s.VF, 0.0);
    EXPECT_GT(s.ITNO, 3);
    EXPECT_LE(s.ITNO, 1000);
    EXPECT_NEAR(s.HL * s.LU, s.HLS * s.LS + s.HLF * s.LF, 5e-3 * s.HL * s.LU);
    EXPECT_NEAR(s.HLF * (s.VT - s.VF), s.HLS * (s.VT - 2.1), 1e-3 * s.HLS * (s.VT - 2.1));
    EXPECT_NEAR(s.HLF * s.VF + (1.0 - s.HLF) * s.VC, 2.1, 1e-3 * 2.1);
}

TEST(SLUG3, GradientsFromTheSlugBodyAndTheFilmZone) {
    Slug s;
    s.ANG = 10.0;
    s.run();
    ASSERT_EQ(s.PAT, kPatSentinel);
    const double VM = s.VM(), A = 0.7853981633975 * s.D * s.D;
    // Slug body: mixture density and friction density weighted to the liquid.
    const double rhos = s.HLS * s.RHOL + (1.0 - s.HLS) * s.RHOG;
    const double rhosf = rhos + s.HLS * (s.RHOL - rhos) / 3.0;
    EXPECT_NEAR(s.FFS, GFRIC(VM * s.D * rhosf / s.VISL, s.EPS), 1e-15);
    // Film zone: wetted and gas-wall perimeters of the film, gas-wall factor
    // from the core's hydraulic diameter.
    const double SW = s.WWF * kPi * s.D, SC = (1.0 - s.WWF) * kPi * s.D;
    const double AC = (1.0 - s.HLF) * A;
    const double fC = GFRIC(std::fabs(s.RHOG * s.VC * 4.0 * AC / (SC + s.SI) / s.VISG), s.EPS);
    const double VS = s.VF + (VM - s.VF) * s.RLS;
    const double dpf = -(s.LS * 2.0 * s.FFS * rhosf * VS * VS / s.D +
                         s.LF * (s.FF * s.RHOL * s.VF * std::fabs(s.VF) * SW +
                                 fC * s.RHOG * s.VC * std::fabs(s.VC) * SC) /
                             (2.0 * A)) /
                       s.LU;
    EXPECT_NEAR(s.DPF, dpf, 1e-9 * std::fabs(dpf));
    EXPECT_NEAR(s.DPG, -9.81 * (s.RHOL * s.HL + s.RHOG * (1.0 - s.HL)) * sind(10.0), 1e-9);
    EXPECT_EQ(s.DPA, 0.0);
    EXPECT_DOUBLE_EQ(s.DPDX, s.DPF + s.DPG);
    EXPECT_DOUBLE_EQ(s.FSLUG, s.VT / s.LU);
    EXPECT_DOUBLE_EQ(s.RLS, s.LS / s.LU);
    // Film geometry: thickness 2 AF/(SW + SI).
    EXPECT_NEAR(s.DELTA, 2.0 * s.HLF * A / (SW + s.SI), 1e-15);
    EXPECT_DOUBLE_EQ(s.WWF0, WETFR(s.HLF));
}

TEST(SLUG3, DispersedBubbleAfterTheFirstPass) {
    // lambda = 0.9 exceeds the slug-body holdup of the first pass. Start:
    // Gregory HLS0 = 1/(1 + (5/8.66)^1.39) = 0.682112; ReM = 5e5 gives C = 1.3
    // and VT = 6.5 + 0.54*sqrt(9.81*0.1*998.8/1000) = 7.034524; LS = 3.2;
    // LF0 = 5*3.2/4.5 - 3.2; VF0 = 2.25, FF = 0.1, FI = 0.0142 unchanged.
    Slug s;
    s.VSL = 4.5;
    s.VSG = 0.5;
    s.run();
    const double VM = 5.0, hls0 = 0.6821120039779638, VT = 7.03452439465379;
    const double HL = (4.5 + hls0 * (VT - VM)) / VT;  // 0.836982
    double HLF = hls0 * (VT - VM) / (VT - 2.25);
    const double LFnew = 3.2 * (hls0 - HL) / (HL - HLF);
    const double LF = (9.0 * (VM * 3.2 / 4.5 - 3.2) + LFnew) / 10.0;
    const double VC = std::fabs((VM - 2.25 * HLF) / (1.0 - HLF));
    // Slug-front shear and the holdup it allows.
    const double rem = VM * 1000.0 * 0.1 / 1e-3;
    const double T = GFRIC(rem, 1e-4) * 1000.0 * VM * VM / 2.0 +
                     (0.1 / (4.0 * 3.2)) * (HLF * 1000.0 * (VT - 2.25) * (VM - 2.25) +
                                            (1.0 - HLF) * 1.2 * (VT - VC) * (VM - VC));
    const double B = 1.25 * 3.16 * std::sqrt(998.8 * 9.81 * 0.072);
    const double HLS = std::max(0.24, 1.0 / (1.0 + T / B));
    ASSERT_LT(HLS, 0.9);

    EXPECT_EQ(s.PAT, PAT_DB);
    EXPECT_EQ(s.IPAT, 2);
    EXPECT_EQ(s.ITNO, 1);
    EXPECT_NEAR(s.VT, VT, 1e-12);
    EXPECT_DOUBLE_EQ(s.LS, 3.2);
    EXPECT_NEAR(s.HL, HL, 1e-12);
    EXPECT_NEAR(s.HLF, HLF, 1e-12);
    EXPECT_NEAR(s.LF, LF, 1e-10);
    EXPECT_NEAR(s.LU, 3.2 + LF, 1e-10);
    EXPECT_NEAR(s.RLS, 3.2 / (3.2 + LF), 1e-12);
    EXPECT_NEAR(s.VC, VC, 1e-12);
    EXPECT_NEAR(s.HLS, HLS, 1e-12);
    EXPECT_EQ(s.VF, 2.25);
    EXPECT_EQ(s.FF, 0.1);
    EXPECT_EQ(s.FI, 0.0142);
    // No film-zone geometry was formed and no gradient is returned.
    for (double v : {s.WWF0, s.WWF, s.SI, s.DELTA, s.FFS, s.DPDX, s.DPF, s.DPG, s.DPA, s.FSLUG})
        EXPECT_EQ(v, kSentinel);
}

TEST(SLUG3, SlugBodyHoldupBounds) {
    // A viscous liquid (ReM < 1500) holds at least 0.6 in the slug body; any
    // slug body holds at least 0.24.
    Slug viscous;
    viscous.VISL = 0.5;
    viscous.VSL = 0.5;
    viscous.VSG = 3.0;
    ASSERT_LT(viscous.VM() * 1000.0 * 0.1 / 0.5, 1500.0);
    viscous.run();
    EXPECT_GE(viscous.HLS, 0.6);

    Slug fast;
    fast.VSL = 0.3;
    fast.VSG = 25.0;
    fast.RHOG = 20.0;
    fast.run();
    // Slug-front shear T ~ f rho VM^2/2 = 0.0035*1000*25.3^2/2 = 1120 against
    // B = 1.25*3.16*sqrt(998.8*9.81*0.072) = 104.7: 1/(1 + T/B) ~ 0.085,
    // held at 0.24.
    EXPECT_EQ(fast.HLS, 0.24);
}

TEST(SLUG3, SteepPipeWetsTheWholeWall) {
    for (double ang : {85.0, 90.0, -85.0}) {
        Slug s;
        s.ANG = ang;
        s.VSL = 0.5;
        s.VSG = 1.0;
        s.run();
        ASSERT_EQ(s.PAT, kPatSentinel) << ang;
        EXPECT_EQ(s.WWF, 1.0) << ang;
    }
}

TEST(SLUG3, UnsettledIterationStopsAtItsPassLimit) {
    // An oscillating unit: after 1000 passes the result is formed from the
    // current values and the count says 1001.
    Slug s;
    s.D = 0.1;
    s.EPS = 1e-3;
    s.ANG = 80.0;
    s.VSL = 0.5;
    s.VSG = 0.1;
    s.RHOL = 850.0;
    s.RHOG = 50.0;
    s.VISL = 5e-4;
    s.VISG = 1.5e-5;
    s.SIGMA = 0.07;
    s.run();
    EXPECT_EQ(s.ITNO, 1001);
    EXPECT_EQ(s.PAT, kPatSentinel);
    EXPECT_TRUE(s.all_finite());
    EXPECT_TRUE(std::isfinite(s.DPDX));
}

TEST(SLUG3, NoLiquidFlowGivesAFiniteDispersedExit) {
    // VSL = 0: the starting film length VM LS/VSL - LS would be infinite and
    // the film holdup equals the mean holdup. The unit has no film zone (LF =
    // 0) and ends as dispersed bubble in the first pass, all values finite.
    Slug s;
    s.VSL = 0.0;
    s.VSG = 2.0;
    s.run();
    EXPECT_EQ(s.PAT, PAT_DB);
    EXPECT_EQ(s.IPAT, 2);
    EXPECT_EQ(s.ITNO, 1);
    EXPECT_TRUE(s.all_finite());
    EXPECT_EQ(s.LF, 0.0);
    EXPECT_DOUBLE_EQ(s.LU, s.LS);
    EXPECT_EQ(s.RLS, 1.0);
    EXPECT_EQ(s.VF, 0.0);
    // HL = HLS0 (VT - VM)/VT with Gregory's HLS0 = 1/(1 + (2/8.66)^1.39).
    const double hls0 = 1.0 / (1.0 + std::pow(2.0 / 8.66, 1.39));
    EXPECT_NEAR(s.HL, hls0 * (s.VT - 2.0) / s.VT, 1e-12);
    EXPECT_DOUBLE_EQ(s.HLF, s.HL);
}

TEST(SLUG3, FilmZoneWithoutFilmGivesAFiniteDispersedExit) {
    // A steep downward pipe where the drift makes VT equal VM exactly: the
    // film holdup HLS (VT - VM)/(VT - VF) is 0, the film area vanishes and
    // the wetted-wall closure would divide 0 by 0. The iteration ends as
    // dispersed bubble with finite values.
    Slug s;
    s.D = 0.05;
    s.ANG = -80.0;
    s.RHOL = 1000.0;
    s.RHOG = 1.2;
    s.VISL = 0.05;  // laminar slug: C = 2, so VT = 2 VM + drift = VM at VM = -drift
    const double drift = (0.54 * cosd(s.ANG) + 0.35 * sind(s.ANG)) *
                         std::sqrt(9.81 * s.D * std::fabs(s.RHOL - s.RHOG) / s.RHOL);
    ASSERT_LT(drift, 0.0);
    s.VSL = 0.0625;
    s.VSG = -drift - s.VSL;
    double vm = s.VSL + s.VSG;
    while (2.0 * vm + drift != vm) {  // land VM on the value where VT == VM
        s.VSG = std::nextafter(s.VSG, 2.0 * vm + drift < vm ? 1.0 : 0.0);
        vm = s.VSL + s.VSG;
    }
    ASSERT_LE(vm * s.RHOL * s.D / s.VISL, 2000.0);
    ASSERT_EQ(translational_velocity(vm, vm * s.RHOL * s.D / s.VISL, s.D, s.ANG, s.RHOL, s.RHOG),
              vm);
    s.run();
    EXPECT_EQ(s.PAT, PAT_DB);
    EXPECT_EQ(s.ITNO, 1);
    EXPECT_EQ(s.HLF, 0.0);
    EXPECT_TRUE(s.all_finite());
    EXPECT_NEAR(s.HL, s.VSL / vm, 1e-15);  // the slug body sheds nothing: HL = lambda
    EXPECT_EQ(s.WWF0, kSentinel);
}

TEST(SLUG3, TranslationalVelocityCoefficientIsContinuous) {
    // C = 2 up to ReM = 2000, 1.3 from 4000, linear between: 1.65 at 3000.
    const double drift = 0.54 * std::sqrt(9.81 * 0.1 * 0.9988);
    EXPECT_NEAR(translational_velocity(1.0, 2000.0, 0.1, 0.0, 1000.0, 1.2), 2.0 + drift, 1e-15);
    EXPECT_NEAR(translational_velocity(1.0, 4000.0, 0.1, 0.0, 1000.0, 1.2), 1.3 + drift, 1e-15);
    EXPECT_NEAR(translational_velocity(1.0, 3000.0, 0.1, 0.0, 1000.0, 1.2), 1.65 + drift, 1e-15);
    EXPECT_NEAR(translational_velocity(1.0, 1999.0, 0.1, 0.0, 1000.0, 1.2), 2.0 + drift, 1e-15);
    // Vertical: drift 0.35 sqrt(g D drho/rho); LS = 16 D.
    EXPECT_NEAR(translational_velocity(1.0, 1e5, 0.1, 90.0, 1000.0, 1.2),
                1.3 + 0.35 * std::sqrt(9.81 * 0.1 * 0.9988), 1e-15);
    EXPECT_NEAR(slug_body_length(0.1, 90.0), 1.6, 1e-15);
    EXPECT_DOUBLE_EQ(slug_body_length(0.1, 0.0), 3.2);
}

}  // namespace
}  // namespace pipecorr
