// Regressions found by comparing the gas-liquid models with an independent
// reference model on random cases.
#include <gtest/gtest.h>

#include <cmath>

#include "gasliquid/glargs.h"
#include "threephase/shared.h"

namespace pipecorr {
namespace {

// Near-critical fluid in a 16 cm pipe, 40 degrees downward: a light liquid
// (327 kg/m3) under a dense gas (262 kg/m3). The level/downward boundary sends
// it to the film model, whose scan finds no sign change of the residual from
// U = 10 m/s down to the film's superficial velocity; the secant started from
// the last scan point and its shifted companion then steps to a film velocity
// of exactly 0, where the film holdup (1 - FE)*VSL/VF has no value. The result
// was NaN in every output of the film; it must stay finite.
constexpr double kD = 0.1618962819593373, kEPS = 0.00037574834778563896,
                 kANG = -39.957178644781, kVSL = 5.564597048074806, kVSG = 30.438992297459144,
                 kRHOL = 326.9652337831992, kRHOG = 261.5721870265594,
                 kVISL = 0.0008542589621237471, kVISG = 2.021556640523233e-05,
                 kSIGMA = 0.05601877662083437, kP = 280509.21697900316;

// Relations every film result satisfies, worked from the model's equations
// rather than from the code.
void expect_film_relations(double HL, double FE, double DPDX, double DPF, double DPG, double DPA,
                           double HLF, double VF, double VC, double SF, double WWF) {
    for (double v : {HL, FE, DPDX, DPF, DPG, DPA, HLF, VF, VC, SF, WWF}) {
        EXPECT_TRUE(std::isfinite(v));
    }
    // Entrainment: We = 262*30.44^2*0.1619/0.05602 = 7.00e5, Fr = 30.44/sqrt(9.81*0.1619)
    // = 24.15, ReSL = 327*5.565*0.1619/8.543e-4 = 3.45e5, ReSG = 262*30.44*0.1619/2.022e-5
    // = 6.38e7; x = 0.003*We^1.8*Fr^-0.92*ReSL^0.7*(327/262)^0.38*(8.543e-4/2.022e-5)^0.97
    // / ReSG^1.24 = 346, x/(1+x) = 0.997, held at 0.9.
    EXPECT_EQ(FE, 0.9);
    // Film holdup of the film velocity (reciprocal above 1), gas core velocity.
    double h = (1.0 - FE) * kVSL / VF;
    if (h >= 1.0) h = 1.0 / h;
    EXPECT_NEAR(HLF, h, 1e-12 * h);
    EXPECT_GT(HLF, 0.0);
    EXPECT_LT(HLF, 1.0);
    EXPECT_NEAR(VC, (kVSG + FE * kVSL) / (1.0 - HLF), 1e-12 * VC);
    // Holdup = film + entrained droplets FE*VSL/VC.
    EXPECT_NEAR(HL, HLF + FE * kVSL / VC, 1e-12);
    EXPECT_NEAR(SF, WWF * GOW_PI * kD, 1e-12);
    // Ek = 262*30.44*VC/(P*(1 - HLF)) is above 1 here (about 1.2 at VC = 39 m/s):
    // held at 0.95, so DPDX = (DPF + DPG)/0.05.
    const double ek = kRHOG * kVSG * VC / (kP * (1.0 - HLF));
    EXPECT_GT(ek, 0.95);
    EXPECT_NEAR(DPDX, (DPF + DPG) / (1.0 - 0.95), 1e-9 * std::fabs(DPDX));
    EXPECT_NEAR(DPA, DPDX - DPF - DPG, 1e-9 * std::fabs(DPDX));
}

TEST(GasLiquidXcheckRegression, FilmSecantStepToZeroVelocityStaysFinite) {
    GowState S;
    S.AREA = GOW_PI * kD * kD * 0.25;
    double HL = -1, FE = -1, FF = -1, FI = -1, DPDX = -1, DPF = -1, DPG = -1, DPA = -1;
    PatCode PAT = PAT_NA;
    int32_t IPAT = -1, ITNO = -1;
    double HLF = -1, VF = -1, VC = -1, SF = -1, SI = -1, DELTA = -1, WWF = -1, WWF0 = -1;
    FILMM(S, kD, kEPS, kANG, kVSL, kVSG, kRHOL, kRHOG, kVISL, kVISG, kSIGMA, kP, HL, FE, FF, FI,
          DPDX, DPF, DPG, DPA, PAT, IPAT, HLF, VF, VC, SF, SI, DELTA, WWF, WWF0, ITNO, 3);
    EXPECT_TRUE(PAT == PAT_STR || PAT == PAT_ANN);
    EXPECT_EQ(IPAT, PAT == PAT_ANN ? IPAT_ANN : IPAT_STR);
    // No film solution: the secant runs out of passes.
    EXPECT_EQ(ITNO, 101);
    for (double v : {FF, FI, SI, DELTA, WWF0}) EXPECT_TRUE(std::isfinite(v));
    expect_film_relations(HL, FE, DPDX, DPF, DPG, DPA, HLF, VF, VC, SF, WWF);
}

TEST(GasLiquidXcheckRegression, GlmodFilmAfterUnbracketedScanStaysFinite) {
    double HL = -1, DPDX = -1, DPF = -1, DPG = -1, DPA = -1, VF = -1, VC = -1, VT = -7,
           HLF = -1, SF = -1, SI = -1, DELTA = -1, WWF = -1, WWF0 = -1, FE = -1, FF = -1,
           FI = -1, HLS = -1, LU = -7, LS = -7, LF = -7, FSLUG = -7, RLS = -7;
    PatCode PAT = PAT_NA;
    int32_t IPAT = -1, ITNO = -1;
    GowState S;
    GLArgs a{kD,  kEPS, kANG, kVSL, kVSG, kRHOL, kRHOG, kVISL, kVISG, kSIGMA, kP,
             HL,  DPDX, DPF,  DPG,  DPA,  PAT,   IPAT,  VF,    VC,    VT,     HLF,
             SF,  SI,   DELTA, WWF, WWF0, FE,    FF,    FI,    HLS,   LU,     LS,
             LF,  FSLUG, RLS, ITNO, 3.0};
    GLMOD(S, a);
    EXPECT_TRUE(PAT == PAT_STR || PAT == PAT_ANN);
    EXPECT_EQ(ITNO, 101);
    EXPECT_EQ(HLS, HL);
    expect_film_relations(HL, FE, DPDX, DPF, DPG, DPA, HLF, VF, VC, SF, WWF);
    // The film model leaves the slug-unit outputs alone.
    for (double v : {VT, LU, LS, LF, FSLUG, RLS}) EXPECT_EQ(v, -7.0);
}

}  // namespace
}  // namespace pipecorr
