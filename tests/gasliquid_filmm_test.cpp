// Stratified and annular film model: the film velocity found balances the
// film and core momentum; gradients, entrainment and acceleration from the
// outputs; the secant's ends and limits.
#include <gtest/gtest.h>

#include <cmath>

#include "gasliquid/glargs.h"

namespace pipecorr {
namespace {

constexpr double kSentinel = -777.25;
constexpr int32_t kISentinel = -77;
constexpr PatCode kPatSentinel{{'?', '?', '?'}};
constexpr double kPi = 3.14159265359;

struct Film {
    double D = 0.1, EPS = 1e-4, ANG = 0.0, VSL = 0.01, VSG = 1.0, RHOL = 1000.0, RHOG = 10.0,
           VISL = 1e-3, VISG = 1.8e-5, SIGMA = 0.07, P = 1e6;
    int32_t IOPT = 1;
    double HL = kSentinel, FE = kSentinel, FF = kSentinel, FI = kSentinel, DPDX = kSentinel,
           DPF = kSentinel, DPG = kSentinel, DPA = kSentinel;
    PatCode PAT = kPatSentinel;
    int32_t IPAT = kISentinel;
    double HLF = kSentinel, VF = kSentinel, VC = kSentinel, SF = kSentinel, SI = kSentinel,
           DELTA = kSentinel, WWF = kSentinel, WWF0 = kSentinel;
    int32_t ITNO = kISentinel;

    double area() const { return 0.7853981633975 * D * D; }
    void run() {
        GowState S;
        S.AREA = area();
        FILMM(S, D, EPS, ANG, VSL, VSG, RHOL, RHOG, VISL, VISG, SIGMA, P, HL, FE, FF, FI, DPDX,
              DPF, DPG, DPA, PAT, IPAT, HLF, VF, VC, SF, SI, DELTA, WWF, WWF0, ITNO, IOPT);
    }
    // Core: entrained liquid fraction, density, gas-wall perimeter and factor.
    double HLC() const { return HL - HLF; }
    double RHOC() const {
        return (RHOL * HLC() + (1.0 - HLF - HLC()) * RHOG) / (1.0 - HLF);
    }
    double SC() const { return kPi * D * (1.0 - WWF); }
    double fC() const {
        const double AC = (1.0 - HLF) * area();
        return GFRIC(std::fabs(RHOG * VC * 4.0 * AC / (SI + SC()) / VISG), EPS);
    }
    // Film and core momentum balances with the pressure gradient eliminated.
    double residual() const {
        const double AF = HLF * area(), AC = (1.0 - HLF) * area();
        const double dv = VC - VF;
        return 0.5 * (SF * FF * RHOL * VF * VF / AF - fC() * SC() * RHOC() * VC * VC / AC -
                      SI * FI * RHOG * dv * std::fabs(dv) * (1.0 / AF + 1.0 / AC)) +
               (RHOL - RHOC()) * 9.81 * sind(ANG);
    }
    bool all_finite() const {
        for (double v : {HL, FE, FF, FI, DPDX, DPF, DPG, DPA, HLF, VF, VC, SF, SI, DELTA, WWF, WWF0})
            if (!std::isfinite(v)) return false;
        return true;
    }
};

// Oliemans-type entrainment worked from its groups.
double entrained(const Film& f) {
    const double we = f.RHOG * f.VSG * f.VSG * f.D / f.SIGMA;
    const double fr = f.VSG / std::sqrt(9.81 * f.D);
    const double resl = f.RHOL * f.VSL * f.D / f.VISL;
    const double resg = f.RHOG * f.VSG * f.D / f.VISG;
    const double x = 0.003 * std::pow(we, 1.8) * std::pow(fr, -0.92) * std::pow(resl, 0.7) *
                     std::pow(f.RHOL / f.RHOG, 0.38) * std::pow(f.VISL / f.VISG, 0.97) /
                     std::pow(resg, 1.24);
    return std::min(0.9, x / (1.0 + x));
}

TEST(FILMM, FilmVelocityBalancesFilmAndCore) {
    struct Case {
        double D, ang, vsl, vsg;
        PatCode pat;
    };
    const Case cases[] = {
        {0.1, 0.0, 0.01, 1.0, PAT_STR},    // level, small pipe
        {0.2, 0.0, 0.02, 2.0, PAT_STR},    // level, large pipe (wave roughness)
        {0.1, -5.0, 0.05, 2.0, PAT_STR},   // downward
        {0.05, 90.0, 0.02, 20.0, PAT_ANN}, // vertical annular
        {0.1, 30.0, 0.01, 30.0, PAT_ANN},  // inclined annular
    };
    for (const Case& k : cases) {
        Film f;
        f.D = k.D;
        f.ANG = k.ang;
        f.VSL = k.vsl;
        f.VSG = k.vsg;
        f.run();
        ASSERT_EQ(f.PAT, k.pat) << k.D << " " << k.ang;
        EXPECT_EQ(f.IPAT, k.pat == PAT_STR ? 5 : 6);
        ASSERT_LE(f.ITNO, 100) << k.ang;
        EXPECT_LT(std::fabs(f.residual()), 0.0005) << k.D << " " << k.ang;
        // Film continuity: HLF = (1 - FE) VSL / VF; core: VC (1 - HLF) = VSG + FE VSL.
        EXPECT_NEAR(f.HLF, (1.0 - f.FE) * f.VSL / f.VF, 1e-15);
        EXPECT_NEAR(f.VC * (1.0 - f.HLF), f.VSG + f.FE * f.VSL, 1e-12);
        EXPECT_NEAR(f.HLC(), f.FE * f.VSL / f.VC, 1e-15);
        EXPECT_NEAR(f.FE, entrained(f), 1e-12 * std::max(f.FE, 1e-12));
        EXPECT_LE(f.FE, 0.9);
        // Wall friction of film and gas, and the weight of film and core.
        const double dpf = -(f.FF * f.SF * f.RHOL * f.VF * std::fabs(f.VF) +
                             f.fC() * f.SC() * f.RHOG * f.VC * std::fabs(f.VC)) /
                           (2.0 * f.area());
        EXPECT_NEAR(f.DPF, dpf, 1e-9 * std::fabs(dpf));
        EXPECT_NEAR(f.DPG, -9.81 * sind(k.ang) * (f.RHOL * f.HLF + f.RHOC() * (1.0 - f.HLF)),
                    1e-9);
        EXPECT_DOUBLE_EQ(f.SF, f.WWF * kPi * f.D);
        EXPECT_NEAR(f.DELTA, 2.0 * f.HLF * f.area() / (f.SF + f.SI), 1e-15);
        EXPECT_DOUBLE_EQ(f.WWF0, WETFR(f.HLF));
        if (k.pat == PAT_ANN) {
            EXPECT_GT(f.WWF, 0.9);
            EXPECT_GE(f.SI, f.D);
        } else {
            EXPECT_LE(f.WWF, 0.9);
        }
        if (std::fabs(k.ang) >= 85.0) {
            EXPECT_EQ(f.WWF, 1.0);
        }
        // Gas-core acceleration below the cap.
        const double ek = f.RHOG * f.VSG * f.VC / (f.P * (1.0 - f.HLF));
        ASSERT_LT(ek, 0.95);
        EXPECT_NEAR(f.DPDX, (f.DPF + f.DPG) / (1.0 - ek), 1e-9 * std::fabs(f.DPDX));
        EXPECT_NEAR(f.DPA, f.DPDX - f.DPF - f.DPG, 1e-9 * std::fabs(f.DPDX));
    }
}

TEST(FILMM, CoreAccelerationIsCapped) {
    // Annular flow at 4 kPa: rho_G VSG VC/(P (1 - HLF)) = 10*30*~30/4000 > 2,
    // where (DPF + DPG)/(1 - Ek) would change sign. The factor is held at
    // 0.95, so DPDX = 20 (DPF + DPG) and DPA = 19 (DPF + DPG).
    Film f;
    f.ANG = 30.0;
    f.VSG = 30.0;
    f.P = 4000.0;
    f.run();
    const double ek = f.RHOG * f.VSG * f.VC / (f.P * (1.0 - f.HLF));
    ASSERT_GT(ek, 1.0);
    const double sum = f.DPF + f.DPG;
    EXPECT_LT(sum, 0.0);
    EXPECT_NEAR(f.DPDX, 20.0 * sum, 1e-9 * std::fabs(f.DPDX));
    EXPECT_NEAR(f.DPA, 19.0 * sum, 1e-9 * std::fabs(f.DPDX));
}

TEST(FILMM, SecantContinuesBelowAnUnbracketedScan) {
    // Very little viscous liquid: the residual stays positive down to the
    // last scan point VSL (1 - FE) + step; the secant started there (with the
    // shifted companion residual) still finds the film, below the scan.
    Film f;
    f.D = 0.05;
    f.VSL = 0.001;
    f.VSG = 0.5;
    f.VISL = 0.05;
    f.run();
    const double U = 3.0;  // (4 - 0)*(0.501) < 3
    const double last_scan = U - 999.0 * (U - f.VSL * (1.0 - f.FE)) / 1000.0;
    ASSERT_LE(f.ITNO, 100);
    EXPECT_LT(f.VF, last_scan);
    EXPECT_LT(std::fabs(f.residual()), 0.0005);
    EXPECT_EQ(f.PAT, PAT_STR);
}

TEST(FILMM, EqualResidualsEndAtTheBestScanPoint) {
    // Heavy gas and much liquid in a small level pipe: the residual is so
    // large that the 1e-6 shift of the scan's retained residual is lost in
    // rounding, the two secant residuals are equal and the step 0/0. The
    // model reports the scan point of smallest residual, here U = 10 m/s, as
    // not converged. There HLF = (1 - 0.9)*5/10 = 0.05, VC = (35 + 4.5)/0.95,
    // HLC = 4.5/VC, so HL = 0.05 + 4.5*0.95/39.5 = 0.158228.
    Film f;
    f.D = 0.05;
    f.EPS = 1e-5;
    f.VSL = 5.0;
    f.VSG = 35.0;
    f.RHOL = 900.0;
    f.RHOG = 100.0;
    f.VISG = 1.3e-5;
    f.SIGMA = 0.05;
    f.run();
    EXPECT_TRUE(f.all_finite());
    EXPECT_EQ(f.ITNO, 101);
    EXPECT_EQ(f.FE, 0.9);
    EXPECT_EQ(f.VF, 10.0);
    EXPECT_NEAR(f.HLF, 0.05, 1e-15);
    EXPECT_NEAR(f.VC, 39.5 / 0.95, 1e-12);
    EXPECT_NEAR(f.HL, 0.05 + 4.5 * 0.95 / 39.5, 1e-12);
    EXPECT_EQ(f.PAT, PAT_ANN);
}

TEST(FILMM, LostSecantAfterAnUnbracketedScanEndsOnTheFilm) {
    // Oil-water mixture (oil cut 0.188: density, dispersion viscosity
    // VISW/(1 - cut)^2.5 and tension by the cut) falling 44.5 degrees in a 0.87 m
    // pipe at 0.08 m/s. The residual is negative all the way from U = 3 m/s
    // down; the secant from the scan's end jumps to 2000 m/s and back, never
    // settling. The film lies just above U: the bracketed solve finds it.
    Film f;
    const double VSO = 0.0033051241576363306, VSW = 0.01425785839703465;
    const double oc = VSO / (VSO + VSW);
    f.D = 0.872212848332613;
    f.EPS = 0.0063404789989658;
    f.ANG = -44.46999013219907;
    f.VSL = VSO + VSW;
    f.VSG = 0.06476938493614874;
    f.RHOL = 1086.2206277941323 * (1.0 - oc) + 799.4075684128757 * oc;
    f.RHOG = 2.3211525346322444;
    f.VISL = 0.00041761382929895633 / std::pow(1.0 - oc, 2.5);
    f.VISG = 1.6545670658907998e-05;
    f.SIGMA = 0.05010473678467173 * (1.0 - oc) + 0.014267515348680686 * oc;
    f.P = 3181784.060832084;
    f.IOPT = -1;
    f.run();
    EXPECT_EQ(f.ITNO, 101);  // the secant itself failed
    EXPECT_GT(f.VF, 3.0);
    EXPECT_LT(f.VF, 10.0);
    EXPECT_LT(std::fabs(f.residual()), 0.0005);
    EXPECT_NEAR(f.HLF, (1.0 - f.FE) * f.VSL / f.VF, 1e-15);
    // A thin film: the gradient is gravity on film and core less wall friction,
    // far below the liquid's hydrostatic 7100 Pa/m.
    EXPECT_GT(f.DPDX, 0.0);
    EXPECT_LT(f.DPDX, 200.0);
}

TEST(FILMM, UnbracketedScanWithoutAFilmEndsAtTheScanPointClosestToABalance) {
    // Viscous liquid trickling up a vertical pipe under 11 m/s of gas: the
    // residual is positive from U = 10 m/s down to the last scan point and
    // turns negative only where the film all but fills the pipe. That sign
    // change is no film; the result is the evaluation closest to a balance at
    // or above the last scan point, here that point itself.
    Film f;
    f.D = 0.1780887293462374;
    f.EPS = 6.1932231152301629e-06;
    f.ANG = 90.0;
    f.VSL = 0.01465269571869264;
    f.VSG = 11.069897868943682;
    f.RHOL = 881.98378683996668;
    f.RHOG = 2.2038783483221636;
    f.VISL = 0.07149358926790006;
    f.VISG = 2.3329019245110937e-05;
    f.SIGMA = 0.074923475040056559;
    f.P = 4740.7787214800192;
    f.run();
    const double U = 10.0;
    const double last_scan = U - 999.0 * (U - f.VSL * (1.0 - f.FE)) / 1000.0;
    EXPECT_EQ(f.ITNO, 101);
    EXPECT_EQ(f.VF, last_scan);
    EXPECT_GT(f.residual(), 0.0);
    EXPECT_TRUE(f.all_finite());
    EXPECT_NEAR(f.HLF, (1.0 - f.FE) * f.VSL / f.VF, 1e-15);
}

TEST(FILMM, SecantPassLimit) {
    // A nearly dry pipe at high gas rate: the secant does not settle in 100
    // passes; the last evaluation is returned with the count 101.
    Film f;
    f.VSL = 0.001;
    f.VSG = 20.0;
    f.RHOG = 50.0;
    f.run();
    EXPECT_EQ(f.ITNO, 101);
    EXPECT_TRUE(f.all_finite());
    EXPECT_NEAR(f.HLF, (1.0 - f.FE) * f.VSL / f.VF, 1e-15);
}

TEST(FILMM, InterfacialFrictionOptionOnlyInSmallPipes) {
    // D = 0.127 m still takes the small-pipe forms, which the option selects;
    // a larger pipe uses the wave roughness and ignores the option.
    auto run = [](double D, int32_t iopt) {
        Film f;
        f.D = D;
        f.VSL = 0.05;
        f.VSG = 3.0;
        f.IOPT = iopt;
        f.run();
        return f;
    };
    const Film a1 = run(0.127, 1), a2 = run(0.127, 2);
    EXPECT_NE(a1.HL, a2.HL);
    EXPECT_NE(a1.FI, a2.FI);
    const Film b1 = run(0.1271, 1), b2 = run(0.1271, 2);
    EXPECT_EQ(b1.HL, b2.HL);
    EXPECT_EQ(b1.FI, b2.FI);
    EXPECT_EQ(b1.DPDX, b2.DPDX);
}

}  // namespace
}  // namespace pipecorr
