// The three-phase export GOW_MOD_mp_gow: input checks, the single-phase and
// liquid-only branches, the emulsion and given-viscosity modes, the limits of
// the oil-cut ranges, the dispersed-bubble and inclination tests, physical
// consistency over random points and calls from many threads at once.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <thread>
#include <vector>

#include "gasliquid/glargs.h"
#include "pipecorr.h"
#include "threephase/models.h"

namespace pipecorr {
namespace {

constexpr double S = -999.25;  // sentinel of an output the call must leave alone
constexpr int32_t IS = -99;
constexpr double kPi = 3.14159265359;

double churchill_smooth(double re) {
    const double A = std::pow(2.457 * std::log(1.0 / std::pow(7.0 / re, 0.9)), 16.0);
    const double B = std::pow(37530.0 / re, 16.0);
    return 2.0 * std::pow(std::pow(8.0 / re, 12.0) + std::pow(A + B, -1.5), 1.0 / 12.0);
}

// One call of the export with every output preset to the sentinel.
struct Call {
    double D = 0.1, EPS = 0.0, ANG = 0.0, VSG = 1.0, VSO = 0.5, VSW = 0.5, RHOG = 20.0,
           RHOO = 850.0, RHOW = 1000.0, VISG = 1.5e-5, VISO = 0.005, VISW = 0.001, SIGGO = 0.025,
           SIGGW = 0.07, SIGOW = 0.03, P = 5e6;
    int32_t IVISC = 0;
    double VISEM = S, OPT = 0.0;

    struct Out {
        double LAMO = S, HW = S, HWF = S, DPDX = S, DPF = S, DPG = S, DPA = S;
        int32_t IPAT = IS, IPATOW = IS;
        double VF = S, VC = S, HLF = S, SF = S, SI = S, DELTA = S, WWF = S, WWF0 = S, WWFW = S,
               FE = S, FF = S, FI = S, HLS = S, LU = S, LF = S, FSLUG = S, RLS = S;
        int32_t ITNO = IS;
        double VISEM = S;
    };

    Out run() const {
        Out o;
        o.VISEM = VISEM;
        GOW_MOD_mp_gow(D, EPS, ANG, VSG, VSO, VSW, RHOG, RHOO, RHOW, VISG, VISO, VISW, SIGGO,
                       SIGGW, SIGOW, P, &o.LAMO, &o.HW, &o.HWF, &o.DPDX, &o.DPF, &o.DPG, &o.DPA,
                       &o.IPAT, &o.IPATOW, &o.VF, &o.VC, &o.HLF, &o.SF, &o.SI, &o.DELTA, &o.WWF,
                       &o.WWF0, &o.WWFW, &o.FE, &o.FF, &o.FI, &o.HLS, &o.LU, &o.LF, &o.FSLUG,
                       &o.RLS, &o.ITNO, IVISC, &o.VISEM, &OPT);
        return o;
    }
    double ocut() const { return VSO / (VSO + VSW); }
    double rhol() const { return RHOW * (1.0 - ocut()) + RHOO * ocut(); }
    double sigma() const { return SIGGW * (1.0 - ocut()) + SIGGO * ocut(); }
};

// The outputs of a direct model call, to compare with what the export returns.
struct ModelOut {
    double HL = S, DPDX = S, DPF = S, DPG = S, DPA = S, VF = S, VC = S, VT = S, HLF = S, SF = S,
           SI = S, DELTA = S, WWF = S, WWF0 = S, FE = S, FF = S, FI = S, HLS = S, LU = S, LS = S,
           LF = S, FSLUG = S, RLS = S;
    PatCode PAT = PAT_NA;
    int32_t IPAT = IS, ITNO = IS;
};

ModelOut glmod(const Call& c, double rho_l, double vis_l, double sigma) {
    ModelOut m;
    GowState st;
    GLArgs a{c.D,   c.EPS, c.ANG, c.VSO + c.VSW, c.VSG, rho_l,   c.RHOG, vis_l,  c.VISG, sigma,
             c.P,   m.HL,  m.DPDX, m.DPF,      m.DPG,  m.DPA,   m.PAT,  m.IPAT, m.VF,   m.VC,
             m.VT,  m.HLF, m.SF,   m.SI,       m.DELTA, m.WWF,  m.WWF0, m.FE,   m.FF,   m.FI,
             m.HLS, m.LU,  m.LS,   m.LF,       m.FSLUG, m.RLS,  m.ITNO, c.OPT};
    GLMOD(st, a);
    return m;
}

ModelOut filmm(const Call& c, double vis_l) {
    ModelOut m;
    GowState st;
    st.AREA = kPi * c.D * c.D * 0.25;
    FILMM(st, c.D, c.EPS, c.ANG, c.VSO + c.VSW, c.VSG, c.rhol(), c.RHOG, vis_l, c.VISG, c.sigma(),
          c.P, m.HL, m.FE, m.FF, m.FI, m.DPDX, m.DPF, m.DPG, m.DPA, m.PAT, m.IPAT, m.HLF, m.VF,
          m.VC, m.SF, m.SI, m.DELTA, m.WWF, m.WWF0, m.ITNO, 0);
    return m;
}

// The export returned the gas-liquid result of that model call, with oil and
// water moving together in it (water split by the oil cut).
void expect_mixture_result(const Call::Out& o, const ModelOut& m, double ocut) {
    EXPECT_EQ(o.DPDX, m.DPDX);
    EXPECT_EQ(o.DPF, m.DPF);
    EXPECT_EQ(o.DPG, m.DPG);
    EXPECT_EQ(o.DPA, m.DPA);
    EXPECT_EQ(o.IPAT, m.IPAT);
    EXPECT_EQ(o.HLF, m.HLF);
    EXPECT_EQ(o.VF, m.VF);
    EXPECT_EQ(o.VC, m.VC);
    EXPECT_EQ(o.FF, m.FF);
    EXPECT_EQ(o.WWF, m.WWF);
    EXPECT_EQ(o.ITNO, m.ITNO);
    EXPECT_DOUBLE_EQ(o.HWF, m.HLF * (1.0 - ocut));
    EXPECT_DOUBLE_EQ(o.HW, m.HL * (1.0 - ocut));
}

TEST(GowEntry, InvalidInputReturnsNaNGradientsAndLeavesEverythingElse) {
    static constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    static constexpr double inf = std::numeric_limits<double>::infinity();
    struct Bad {
        const char* what;
        void (*edit)(Call&);
    } cases[] = {
        {"no flow", [](Call& c) { c.VSG = c.VSO = c.VSW = 0.0; }},
        {"negative oil rate", [](Call& c) { c.VSO = -0.1; }},
        {"zero oil viscosity", [](Call& c) { c.VISO = 0.0; }},
        {"negative gas viscosity", [](Call& c) { c.VISG = -1.5e-5; }},
        {"zero water density", [](Call& c) { c.RHOW = 0.0; }},
        {"negative gas density", [](Call& c) { c.RHOG = -1.0; }},
        {"NaN diameter", [](Call& c) { c.D = nan; }},
        {"zero diameter", [](Call& c) { c.D = 0.0; }},
        {"infinite pressure", [](Call& c) { c.P = inf; }},
        {"zero pressure", [](Call& c) { c.P = 0.0; }},
        {"negative roughness", [](Call& c) { c.EPS = -1e-4; }},
        {"NaN inclination", [](Call& c) { c.ANG = nan; }},
        {"zero interfacial tension", [](Call& c) { c.SIGOW = 0.0; }},
        {"emulsion of zero viscosity", [](Call& c) { c.IVISC = -1; c.VISEM = 0.0; }},
        {"given NaN viscosity", [](Call& c) { c.IVISC = -2; c.VISEM = nan; }},
    };
    for (const Bad& b : cases) {
        SCOPED_TRACE(b.what);
        Call c;
        b.edit(c);
        const Call::Out o = c.run();
        EXPECT_EQ(o.IPAT, GOW_IPAT_NA);
        EXPECT_EQ(o.IPATOW, GOW_IPATOW_INVALID);
        EXPECT_TRUE(std::isnan(o.DPDX) && std::isnan(o.DPF) && std::isnan(o.DPG) && std::isnan(o.DPA));
        for (double v : {o.LAMO, o.HW, o.HWF, o.VF, o.VC, o.HLF, o.SF, o.SI, o.DELTA, o.WWF, o.WWF0,
                         o.WWFW, o.FE, o.FF, o.FI, o.HLS, o.LU, o.LF, o.FSLUG, o.RLS})
            EXPECT_EQ(v, S);
        EXPECT_EQ(o.ITNO, IS);
        EXPECT_TRUE(o.VISEM == c.VISEM || (std::isnan(o.VISEM) && std::isnan(c.VISEM)));
    }
    // The same call with valid input has a result.
    const Call::Out ok = Call{}.run();
    EXPECT_NE(ok.IPATOW, 0);
    EXPECT_TRUE(std::isfinite(ok.DPDX));
}

TEST(GowEntry, GasOnly) {
    // No liquid: single-phase gas, D = 0.1 m at 30 degrees, 5 m/s of gas at 20 kg/m3.
    // Re = 20*0.1*5/1.5e-5 = 666667, f = 0.00311209; DPG = -9.81*20*0.5 = -98.1,
    // DPF = -2 f 20 25/0.1 = -31.1209; a gas-like density gets the expansion
    // term with Ek = 20*25/1e5 = 0.005: DPA = (DPG + DPF)*0.005/0.995 = -0.649351.
    Call c;
    c.ANG = 30.0;
    c.VSG = 5.0;
    c.VSO = c.VSW = 0.0;
    c.P = 1e5;
    const Call::Out o = c.run();
    EXPECT_EQ(o.IPAT, GOW_IPAT_GAS);
    EXPECT_EQ(o.IPATOW, GOW_IPATOW_OW);  // oil cut 0: below the inversion
    EXPECT_EQ(o.HLF, 0.0);
    EXPECT_EQ(o.WWF, 0.0);
    EXPECT_EQ(o.WWFW, 0.0);
    EXPECT_EQ(o.LAMO, 0.0);
    EXPECT_EQ(o.HW, 0.0);
    EXPECT_EQ(o.VISEM, c.VISW);
    EXPECT_NEAR(o.DPG, -98.1, 1e-11);
    EXPECT_NEAR(o.DPF, -31.120893532905345, 1e-10);
    EXPECT_NEAR(o.DPA, -0.6493512237834439, 1e-11);
    EXPECT_NEAR(o.DPDX, -129.87024475668878, 1e-10);
    EXPECT_NEAR(o.FF, churchill_smooth(666666.6666666666), 1e-15);
    for (double v : {o.SF, o.SI, o.FE, o.LU, o.LF, o.FSLUG, o.RLS}) EXPECT_EQ(v, S);
    EXPECT_EQ(o.ITNO, IS);
}

TEST(GowEntry, LiquidOnlyUsesTheDispersionModelInsideTheSinglePhaseLimits) {
    // Vertical 0.1 m pipe, 1 m/s of liquid, no gas.
    Call c;
    c.ANG = 90.0;
    c.VSG = 0.0;
    {
        // Oil cut exactly 0.01: the dispersion model, oil in water. Its water-
        // continuous closure: wO = (0.01*850*0.1/0.005)^0.38 = 170^0.38,
        // wW = (0.99*1000*0.1/0.001)^0.38 = 99000^0.38, muW = 1.32679e-3,
        // rhoM = 998.5, Re = 1000*0.1/muW = 75369.6, f = 0.00474505,
        // DPF = -2 f 998.5/0.1 = -94.7587, DPG = -9.81*998.5 = -9795.285.
        SCOPED_TRACE("oil cut 0.01");
        c.VSO = 0.01;
        c.VSW = 0.99;
        ASSERT_EQ(c.ocut(), 0.01);
        const Call::Out o = c.run();
        EXPECT_EQ(o.IPAT, GOW_IPAT_LIQ);
        EXPECT_EQ(o.IPATOW, GOW_IPATOW_OW);
        EXPECT_NEAR(o.DPF, -94.75870450311693, 1e-9);
        EXPECT_NEAR(o.DPG, -9795.285, 1e-9);
        EXPECT_EQ(o.HW, o.HWF);
        EXPECT_EQ(o.WWFW, 1.0);
        EXPECT_EQ(o.WWF, 1.0);
        EXPECT_EQ(o.DELTA, 0.05);
        EXPECT_EQ(o.FF, S);  // the dispersion model returns no friction factor
    }
    {
        // Oil cut 0.009: single-phase water, Re = 1e5, f = 0.00446871,
        // DPF = -2 f 1000/0.1 = -89.3741, DPG = -9810.
        SCOPED_TRACE("oil cut 0.009");
        c.VSO = 0.009;
        c.VSW = 0.991;
        const Call::Out o = c.run();
        EXPECT_EQ(o.IPAT, GOW_IPAT_LIQ);
        EXPECT_NEAR(o.DPF, -89.37410814098659, 1e-9);
        EXPECT_NEAR(o.DPG, -9810.0, 1e-9);
        EXPECT_EQ(o.DPA, 0.0);
        EXPECT_NEAR(o.FF, 0.00446870540704933, 1e-15);
    }
    {
        // Oil cut exactly 0.99: the dispersion model, water in oil (steep pipe,
        // above the inversion 0.5689), no water at the wall.
        SCOPED_TRACE("oil cut 0.99");
        c.VSO = 0.99;
        c.VSW = 0.01;
        ASSERT_EQ(c.ocut(), 0.99);
        const Call::Out o = c.run();
        EXPECT_EQ(o.IPATOW, GOW_IPATOW_WO);
        EXPECT_EQ(o.WWFW, 0.0);
        EXPECT_NEAR(o.DPG, -9.81 * (850.0 * 0.99 + 1000.0 * 0.01), 1e-9);
    }
    {
        // Oil cut 0.991: single-phase oil, DPG = -9.81*850.
        SCOPED_TRACE("oil cut 0.991");
        c.VSO = 0.991;
        c.VSW = 0.009;
        const Call::Out o = c.run();
        EXPECT_NEAR(o.DPG, -9.81 * 850.0, 1e-9);
        EXPECT_NEAR(o.FF, churchill_smooth(850.0 * 0.1 * 1.0 / 0.005), 1e-14);
    }
}

TEST(GowEntry, EmulsionModeRunsOneGasLiquidModelWithTheGivenViscosity) {
    Call c;
    c.VSG = 3.0;
    c.VSO = 0.15;
    c.VSW = 0.35;
    c.IVISC = -1;
    c.VISEM = 0.02;
    const Call::Out o = c.run();
    EXPECT_EQ(o.IPATOW, GOW_IPATOW_EMU);
    EXPECT_EQ(o.VISEM, 0.02);
    const ModelOut m = glmod(c, c.rhol(), 0.02, c.sigma());
    expect_mixture_result(o, m, c.ocut());
    EXPECT_EQ(o.WWFW, o.WWF);  // oil cut 0.3 is below the inversion: water at the wall
    // Liquid only in this mode: single phase of the mixture density and the
    // given viscosity: rho = 1000*0.7 + 850*0.3 = 955, Re = 955*0.1*0.5/0.02 = 2387.5.
    c.VSG = 0.0;
    const Call::Out l = c.run();
    EXPECT_EQ(l.IPAT, GOW_IPAT_LIQ);
    EXPECT_EQ(l.IPATOW, GOW_IPATOW_EMU);
    EXPECT_NEAR(l.FF, churchill_smooth(2387.5), 1e-14);
    EXPECT_NEAR(l.DPF, -2.0 * l.FF * 955.0 * 0.25 / 0.1, 1e-9);
}

TEST(GowEntry, GivenMixtureViscosityReplacesTheDispersionLaw) {
    // Level 0.1 m pipe, much dense gas: stratified mixture flow whose gas
    // Reynolds number (above 2e5) keeps oil and water mixed.
    Call c;
    c.VSG = 10.0;
    c.RHOG = 50.0;
    c.VSO = 0.15;
    c.VSW = 0.35;
    c.IVISC = -2;
    c.VISEM = 0.004;
    const Call::Out o = c.run();
    EXPECT_EQ(o.VISEM, 0.004);
    EXPECT_EQ(o.IPATOW, GOW_IPATOW_OW);
    const ModelOut m = filmm(c, 0.004);
    expect_mixture_result(o, m, c.ocut());
    EXPECT_EQ(o.HLS, m.HL);
    EXPECT_GT(c.RHOG * o.VC * c.D * (1.0 - o.HLF) / c.VISG, 2e5);
}

TEST(GowEntry, OilCutLimitsOfTheMixedLiquidRange) {
    // The same stratified flow at oil cuts on both sides of 0.1 and 0.9: inside
    // the closed range the mixture runs the film model with the dispersion
    // viscosity (VISW/(1 - OC)^2.5 below the inversion 0.5689); outside it the
    // gas-liquid model runs with the water or the oil alone.
    Call c;
    c.VSG = 10.0;
    c.RHOG = 50.0;
    const struct {
        double VSO, VSW;
        int kind;  // 0 mixture, 1 water, 2 oil
    } cases[] = {{0.05, 0.45, 0}, {0.0499, 0.4501, 1}, {0.45, 0.05, 0}, {0.4501, 0.0499, 2}};
    for (const auto& k : cases) {
        c.VSO = k.VSO;
        c.VSW = k.VSW;
        SCOPED_TRACE(c.ocut());
        const Call::Out o = c.run();
        if (k.kind == 0) {
            ASSERT_TRUE(c.ocut() == 0.1 || c.ocut() == 0.9);
            const double visl = c.ocut() < 0.5 ? c.VISW / std::pow(1.0 - c.ocut(), 2.5)
                                               : c.VISO / std::pow(c.ocut(), 2.5);
            EXPECT_EQ(o.VISEM, visl);
            expect_mixture_result(o, filmm(c, visl), c.ocut());
        } else if (k.kind == 1) {
            expect_mixture_result(o, glmod(c, c.RHOW, c.VISW, c.SIGGW), c.ocut());
            EXPECT_EQ(o.WWFW, o.WWF);
        } else {
            expect_mixture_result(o, glmod(c, c.RHOO, c.VISO, c.SIGGO), c.ocut());
            EXPECT_EQ(o.WWFW, 0.0);
        }
    }
}

TEST(GowEntry, DispersedBubbleTestNeedsANoSlipHoldupAbove036) {
    // 2.88 m/s of liquid under 5.12 m/s of gas: VSL/VM = 0.36 exactly skips the
    // test and the slug model runs (its slug-unit data are written); with
    // 5.11 m/s of gas the entry finds dispersed bubble itself and writes none.
    Call c;
    c.VSO = c.VSW = 1.44;
    c.SIGGO = c.SIGGW = 0.005;
    c.VSG = 5.12;
    ASSERT_EQ((c.VSO + c.VSW) / (c.VSG + c.VSO + c.VSW), 0.36);
    const Call::Out at = c.run();
    EXPECT_NE(at.LU, S);
    EXPECT_NE(at.ITNO, IS);
    c.VSG = 5.11;
    const Call::Out above = c.run();
    EXPECT_EQ(above.IPAT, GOW_IPAT_DB);
    EXPECT_NEAR(above.SF, kPi * 0.1, 1e-15);
    EXPECT_EQ(above.HW, above.HWF);
    EXPECT_EQ(above.LU, S);
    EXPECT_EQ(above.FF, S);
}

TEST(GowEntry, SixtyDegreesSeparatesTheUpwardPathsFromTheSteepPipe) {
    // 0.1 m pipe, 1 m/s of liquid (oil cut 0.5) under 0.3 m/s of gas. Large
    // bubbles: XBUB = (925^2*9.81*0.01/(905*0.0475))^0.25 = 6.65 > 4.37. The slug
    // model finds dispersed bubble at 60 and at 59.9 degrees.
    Call c;
    c.VSG = 0.3;
    c.ANG = 60.0;
    {
        // Exactly 60: the homogeneous model. HL = 1/1.3 = 0.769231,
        // rhom = 0.769231*925 + 0.230769*20 = 716.154, rhof = rhom + HL(925 - rhom)/3
        // = 769.704, VISL = 0.001/0.5^2.5 = 5.65685e-3, Re = 0.1*769.704*1.3/VISL
        // = 17688.5, f = 0.00666320, DPF = -2 f 769.704 1.69/0.1 = -173.350,
        // DPG = -9.81*716.154*sin 60 = -6084.23. The water film holdup is the
        // water share of that holdup, 0.5/1.3.
        const Call::Out o = c.run();
        EXPECT_EQ(o.IPAT, GOW_IPAT_DB);
        EXPECT_EQ(o.IPATOW, GOW_IPATOW_OW);
        EXPECT_NEAR(o.DPF, -173.34986555649908, 1e-9);
        EXPECT_NEAR(o.DPG, -6084.234827352072, 1e-8);
        EXPECT_EQ(o.DPA, 0.0);
        EXPECT_NEAR(o.HWF, 0.5 / 1.3, 1e-15);
        EXPECT_EQ(o.DELTA, 0.05);
        EXPECT_EQ(o.WWF, 1.0);
        EXPECT_EQ(o.RLS, 0.0);
    }
    {
        // 59.9: the dispersion model decides how oil and water share the liquid.
        c.ANG = 59.9;
        const Call::Out o = c.run();
        EXPECT_EQ(o.IPAT, GOW_IPAT_DB);
        EXPECT_EQ(o.HW, o.HWF);
        EXPECT_EQ(o.IPATOW, GOW_IPATOW_SOW);
    }
    {
        // 60.1: a steep pipe, the gas-liquid model with the water properties.
        c.ANG = 60.1;
        const Call::Out o = c.run();
        expect_mixture_result(o, glmod(c, c.RHOW, c.VISW, c.SIGGW), c.ocut());
        EXPECT_EQ(o.WWFW, o.WWF);
    }
}

TEST(GowEntry, MinusSixtyDegreesIsStillTheLevelOrDownwardBranch) {
    Call c;
    c.VSG = 3.0;
    c.RHOG = 50.0;
    c.VSO = 0.2;
    c.VSW = 0.3;
    c.ANG = -60.0;
    const Call::Out level = c.run();
    const ModelOut mix = filmm(c, c.VISW / std::pow(0.6, 2.5));
    expect_mixture_result(level, mix, c.ocut());
    c.ANG = -60.1;
    const Call::Out steep = c.run();
    expect_mixture_result(steep, glmod(c, c.RHOW, c.VISW, c.SIGGW), c.ocut());
}

TEST(GowEntry, InversionTieIsWaterInOil) {
    // Equal viscosities: inversion oil cut (1/(1 + 1)) = 0.5 = the oil cut.
    Call c;
    c.VISO = c.VISW = 0.002;
    c.ANG = 75.0;
    c.VSG = 0.3;
    const Call::Out o = c.run();
    EXPECT_EQ(o.IPATOW, GOW_IPATOW_WO);
    EXPECT_EQ(o.WWFW, 0.0);
    EXPECT_DOUBLE_EQ(o.VISEM, 0.002 / std::pow(0.5, 2.5));
}

// Random valid points over the whole input range.
std::vector<Call> random_calls(unsigned seed, int n) {
    std::mt19937_64 rng(seed);
    auto uni = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); };
    auto logu = [&](double a, double b) { return std::exp(uni(std::log(a), std::log(b))); };
    std::vector<Call> calls;
    for (int i = 0; i < n; ++i) {
        Call c;
        c.D = logu(0.02, 0.4);
        c.EPS = uni(0.0, 1e-3);
        c.ANG = uni(-90.0, 90.0);
        const double VSL = rng() % 10 == 0 ? 0.0 : logu(0.005, 5.0);
        const double OC = uni(0.0, 1.0);
        c.VSO = OC * VSL;
        c.VSW = VSL - c.VSO;
        c.VSG = rng() % 10 == 0 ? 0.0 : logu(0.02, 40.0);
        if (c.VSG + VSL == 0.0) c.VSG = 1.0;
        c.RHOG = logu(1.0, 150.0);
        c.RHOO = uni(700.0, 950.0);
        c.RHOW = uni(990.0, 1100.0);
        c.VISG = uni(1e-5, 2.5e-5);
        c.VISO = logu(5e-4, 0.3);
        c.VISW = logu(4e-4, 1.5e-3);
        c.SIGGO = uni(0.015, 0.035);
        c.SIGGW = uni(0.04, 0.075);
        c.SIGOW = uni(0.01, 0.04);
        c.P = logu(1e5, 2e7);
        c.IVISC = rng() % 8 == 0 ? -1 : rng() % 8 == 0 ? -2 : 0;
        c.VISEM = c.IVISC < 0 ? logu(1e-3, 0.1) : S;
        c.OPT = double(rng() % 2);
        calls.push_back(c);
    }
    return calls;
}

TEST(GowEntry, GradientPartsAddUpAndPatternsAreKnownOverRandomPoints) {
    int finite = 0;
    for (const Call& c : random_calls(99, 3000)) {
        const Call::Out o = c.run();
        ASSERT_GE(o.IPAT, 1);
        ASSERT_LE(o.IPAT, 7);
        ASSERT_TRUE(o.IPATOW == 1 || o.IPATOW == 5 || o.IPATOW == 6 || o.IPATOW == 9);
        EXPECT_NEAR(o.LAMO, c.VSO / (c.VSG + c.VSO + c.VSW), 1e-15);
        if (!std::isfinite(o.DPDX)) continue;
        ++finite;
        EXPECT_NEAR(o.DPDX, o.DPF + o.DPG + o.DPA, 1e-9 * (std::fabs(o.DPF) + std::fabs(o.DPG) + std::fabs(o.DPA)))
            << "IPAT " << o.IPAT << " IPATOW " << o.IPATOW;
        // The water holdup never exceeds the no-slip water fraction's bound of 1,
        // and the wetted fractions are fractions.
        EXPECT_GE(o.WWFW, 0.0);
        EXPECT_LE(o.WWFW, 1.0 + 1e-12);
        EXPECT_EQ(o.VISEM, c.IVISC < 0 ? c.VISEM : o.VISEM);
    }
    EXPECT_EQ(finite, 3000);
}

// Bit-for-bit equality of every output (NaN included).
bool identical(const Call::Out& a, const Call::Out& b) {
    const double da[] = {a.LAMO, a.HW, a.HWF, a.DPDX, a.DPF, a.DPG, a.DPA, a.VF, a.VC, a.HLF,
                         a.SF, a.SI, a.DELTA, a.WWF, a.WWF0, a.WWFW, a.FE, a.FF, a.FI, a.HLS,
                         a.LU, a.LF, a.FSLUG, a.RLS, a.VISEM};
    const double db[] = {b.LAMO, b.HW, b.HWF, b.DPDX, b.DPF, b.DPG, b.DPA, b.VF, b.VC, b.HLF,
                         b.SF, b.SI, b.DELTA, b.WWF, b.WWF0, b.WWFW, b.FE, b.FF, b.FI, b.HLS,
                         b.LU, b.LF, b.FSLUG, b.RLS, b.VISEM};
    return std::memcmp(da, db, sizeof da) == 0 && a.IPAT == b.IPAT && a.IPATOW == b.IPATOW &&
           a.ITNO == b.ITNO;
}

TEST(GowEntry, ConcurrentCallsGiveTheSerialResults) {
    const std::vector<Call> calls = random_calls(4242, 400);
    std::vector<Call::Out> serial;
    for (const Call& c : calls) serial.push_back(c.run());
    constexpr int kThreads = 8;
    std::vector<std::vector<Call::Out>> results(kThreads);
    std::vector<std::thread> pool;
    for (int t = 0; t < kThreads; ++t) {
        pool.emplace_back([&, t] {
            // Each thread walks the points from its own start so different
            // branches run at the same time.
            auto& r = results[t];
            r.resize(calls.size());
            for (std::size_t k = 0; k < calls.size(); ++k) {
                const std::size_t i = (k + t * calls.size() / kThreads) % calls.size();
                r[i] = calls[i].run();
            }
        });
    }
    for (auto& th : pool) th.join();
    for (int t = 0; t < kThreads; ++t)
        for (std::size_t i = 0; i < calls.size(); ++i)
            ASSERT_TRUE(identical(results[t][i], serial[i])) << "thread " << t << " point " << i;
}

}  // namespace
}  // namespace pipecorr

namespace pipecorr {
namespace {

// Every holdup and fraction of a valid result is one, and they agree: the
// water holdups do not exceed the liquid holdups they are part of, and a slug
// result has a slug unit.
void expect_sound(const Call& c, const Call::Out& o) {
    ASSERT_NE(o.IPATOW, GOW_IPATOW_INVALID);
    for (double v : {o.DPDX, o.DPF, o.DPG, o.DPA, o.VF, o.VC}) EXPECT_TRUE(std::isfinite(v));
    for (double v : {o.LAMO, o.HW, o.HWF, o.HLF, o.HLS, o.WWF, o.WWF0, o.WWFW}) {
        EXPECT_GE(v, 0.0);
        EXPECT_LE(v, 1.0 + 1e-15);
    }
    EXPECT_LE(o.HWF, o.HLF * (1.0 + 1e-15));
    if (o.IPAT == GOW_IPAT_DB || o.IPAT == GOW_IPAT_LIQ) {
        EXPECT_LE(o.HW, o.HLF * (1.0 + 1e-15));
    }
    if (o.IPAT == GOW_IPAT_INT) {
        EXPECT_GT(o.LF, 0.0);
        EXPECT_GT(o.LU, o.LF);
        EXPECT_GT(o.RLS, 0.0);
        EXPECT_LE(o.RLS, 1.0);
        EXPECT_GT(o.FSLUG, 0.0);
    }
    // A few times the liquid's hydrostatic gradient plus a generous friction
    // allowance.
    const double VM = c.VSG + c.VSO + c.VSW;
    const double rho = std::max(c.RHOO, c.RHOW);
    EXPECT_LT(std::fabs(o.DPDX), 5.0 * rho * 9.81 + 0.05 * rho * VM * VM / c.D);
}

Call point(const double (&x)[16], int32_t ivisc, double opt) {
    Call c;
    double* f[] = {&c.D,    &c.EPS,  &c.ANG,  &c.VSG,  &c.VSO,   &c.VSW,   &c.RHOG,  &c.RHOO,
                   &c.RHOW, &c.VISG, &c.VISO, &c.VISW, &c.SIGGO, &c.SIGGW, &c.SIGOW, &c.P};
    for (int i = 0; i < 16; ++i) *f[i] = x[i];
    c.IVISC = ivisc;
    c.OPT = opt;
    c.VISEM = 0.002;
    return c;
}

// Physical points at which the model returned an absurd gradient, a negative
// film or slug-unit length or holdups that cannot be; each now gives its sound
// result. Inputs: D EPS ANG VSG VSO VSW RHOG RHOO RHOW VISG VISO VISW SIGGO
// SIGGW SIGOW P.
TEST(GowEntry, PointsThatFailedBeforeGiveSoundResults) {
    struct Case {
        const char* what;
        double x[16];
        int32_t ivisc;
        double opt;
        void (*check)(const Call&, const Call::Out&);
    };
    const Case cases[] = {
        {"film secant lost after a scan without sign change (was DPF = -1.1e8 Pa/m at "
         "VF = 2175 m/s)",
         {0.872212848332613, 0.0063404789989658, -44.46999013219907, 0.06476938493614874,
          0.0033051241576363306, 0.01425785839703465, 2.3211525346322444, 799.4075684128757,
          1086.2206277941323, 1.6545670658907998e-05, 0.0004279662239831148,
          0.00041761382929895633, 0.014267515348680686, 0.05010473678467173,
          0.039588507562384474, 3181784.060832084},
         1, -1.0,
         [](const Call&, const Call::Out& o) {
             // The film lies just above the scan's upper velocity of 3 m/s: a
             // thin falling film whose weight the gas nearly balances.
             EXPECT_EQ(o.ITNO, 101);
             EXPECT_NEAR(o.VF, 4.11, 0.01);
             EXPECT_NEAR(o.DPDX, 77.3, 0.3);
         }},
        {"three-phase slug unit of negative length (was LU = -0.029 m, DPDX = +2.4e7 Pa/m)",
         {0.013287580591373862, 0.00010252801665124583, -14.529482538263032, 6.009696733774477,
          0.009666664731903845, 0.009149078891337283, 12.635238628158124, 827.4829852219918,
          1079.3299438260667, 2.929105295900515e-05, 0.0005575914320420953,
          0.00041627297130761813, 0.025625151059395425, 0.049734023398262175,
          0.026790031168863998, 961795.266139956},
         7, 0.0,
         [](const Call& c, const Call::Out& o) {
             // The gas-liquid slug result of the oil-water mixture stands: oil
             // drops in water, VISL = VISW/(1 - oil cut)^2.5.
             const double oc = c.ocut(), VSL = c.VSO + c.VSW;
             const double visl = c.VISW / std::pow(1.0 - oc, 2.5);
             GowState st;
             st.AREA = kPi * c.D * c.D * 0.25;
             double HL, FF, FI, FFS, DPDX, DPF, DPG, DPA, LU, LS = 0, LF, HLF, VF, VC, VT, FSLUG,
                 RLS, HLS, DELTA, WWF, WWF0, SI;
             PatCode pat = PAT_INT;
             int32_t ipat = IPAT_INT, itno = 0;
             SLUG3(st, c.D, c.EPS, c.ANG, VSL, c.VSG, c.rhol(), c.RHOG, visl, c.VISG, c.sigma(),
                   HL, FF, FI, FFS, DPDX, DPF, DPG, DPA, pat, ipat, LU, LS, LF, HLF, VF, VC, VT,
                   FSLUG, RLS, HLS, DELTA, WWF, WWF0, SI, itno, 0);
             ASSERT_EQ(pat, PAT_INT);
             EXPECT_EQ(o.IPAT, GOW_IPAT_INT);
             EXPECT_EQ(o.IPATOW, GOW_IPATOW_OW);
             EXPECT_EQ(o.DPDX, DPDX);
             EXPECT_EQ(o.LF, LF);
             EXPECT_EQ(o.LU, LU);
             EXPECT_EQ(o.ITNO, itno);
             EXPECT_DOUBLE_EQ(o.HWF, HLF * (1.0 - oc));
             EXPECT_NEAR(o.DPDX, -978.0, 0.5);
             EXPECT_NEAR(o.LF, 88.0, 0.5);
         }},
        {"dispersed bubble with an oil-water dispersion (HW was the water cut 0.326)",
         {0.042914489853136936, 0.0008950962461302151, 3.280918328373572, 1.608360779085246,
          2.188002084567832, 1.0594256313205692, 34.67754195550488, 715.7405920222837,
          1039.8384035296147, 1.882678285686468e-05, 0.01966720491957399, 0.0014425507417811267,
          0.02141257272431198, 0.05404828090165377, 0.016290891313407843, 10819786.353885453},
         0, 0.0,
         [](const Call& c, const Call::Out& o) {
             // HW = 1.05943/(1.60836 + 2.18800 + 1.05943) = 0.218178, HLF = VSL/VM.
             const double VM = c.VSG + c.VSO + c.VSW;
             EXPECT_EQ(o.IPAT, GOW_IPAT_DB);
             EXPECT_NEAR(o.HW, 0.2181778783, 1e-10);
             EXPECT_EQ(o.HWF, o.HW);
             EXPECT_NEAR(o.HLF, (c.VSO + c.VSW) / VM, 1e-15);
         }},
        {"dispersed bubble after the slug model's exit (HLF was the aborted pass's 0.241)",
         {0.2272501583758413, 0.0007466285430671547, -0.6450635298433927, 2.2774675889133484,
          0.8944790892779243, 2.835473010404073, 1.1793527771099026, 876.7441379370171,
          1025.989647072801, 1.3299608264721388e-05, 0.0241266973514704, 0.0013852200671414404,
          0.02457031987870198, 0.06730724327912802, 0.01348505192331258, 323626.5330190989},
         0, 1.0,
         [](const Call& c, const Call::Out& o) {
             // HLF = (0.89448 + 2.83547)/6.00722 = 0.620891, HW = 2.83547/6.00722.
             EXPECT_EQ(o.IPAT, GOW_IPAT_DB);
             EXPECT_NEAR(o.HLF, 0.6208908804, 1e-10);
             EXPECT_NEAR(o.HW, c.VSW / (c.VSG + c.VSO + c.VSW), 1e-15);
         }},
        {"slug flow at exactly 60 degrees (HWF was formed from the slug-unit mean holdup)",
         {0.6410722512054631, 5.683023349235835e-06, 60.0, 1.1254872529078055,
          0.03404605303897755, 0.30580984416385787, 185.66530715024456, 990.78709513646,
          1072.8323661282416, 2.0884878113118015e-05, 0.04591886138113678,
          0.0008293292870487405, 0.008158840036145332, 0.028487305492443597,
          0.01562969414220149, 271155.19461495365},
         0, -1.0,
         [](const Call& c, const Call::Out& o) {
             // The film's water holdup is the water share of the film holdup.
             EXPECT_EQ(o.IPAT, GOW_IPAT_INT);
             EXPECT_DOUBLE_EQ(o.HWF, o.HLF * (1.0 - c.ocut()));
         }},
        {"dispersed bubble at exactly 60 degrees (HLF was the aborted slug pass's 0.795)",
         {0.6339046962243714, 0.0042859473643521015, 60.0, 0.06821640099364451,
          0.5194338308906926, 0.05839094216748474, 32.72971558792273, 771.6896485849074,
          1172.1508834399099, 1.8861397838442082e-05, 0.0010995100384059752,
          0.0003176070360215257, 0.006727513900088063, 0.05498175438030746,
          0.005513926463813466, 379276.5111666567},
         1, 1.0,
         [](const Call& c, const Call::Out& o) {
             const double VM = c.VSG + c.VSO + c.VSW;
             EXPECT_EQ(o.IPAT, GOW_IPAT_DB);
             EXPECT_NEAR(o.HLF, (c.VSO + c.VSW) / VM, 1e-15);
             EXPECT_NEAR(o.HW, c.VSW / VM, 1e-15);
             EXPECT_EQ(o.HWF, o.HW);
         }},
        {"stratified three-phase flow with more drops than core (HLS was 1.154)",
         {0.27831322019321575, 0.0008075968208385762, -1.1565072860615777, 0.1475424173714995,
          0.7042332689874715, 0.08134391103244262, 17.900020340234597, 793.3629613173762,
          1022.0951741419798, 2.639395063767311e-05, 0.030902290292947998,
          0.0014299750528965084, 0.012964726575606211, 0.05067514285506319,
          0.03065699199354529, 7208185.239351205},
         -2, 1.0,
         [](const Call&, const Call::Out& o) {
             // The drops fill the core: layer plus drops is the whole pipe.
             EXPECT_EQ(o.IPAT, GOW_IPAT_STR);
             EXPECT_EQ(o.IPATOW, GOW_IPATOW_SOW);
             EXPECT_NEAR(o.HLS, 1.0, 1e-15);
         }},
        {"gas with a trace of water (HWF was the water fraction with HLF = 0)",
         {0.1, 0.0, 0.0, 10.0, 0.0, 1e-6, 20.0, 850.0, 1000.0, 1.5e-5, 0.005, 0.001, 0.025, 0.07,
          0.03, 5e6},
         0, 0.0,
         [](const Call& c, const Call::Out& o) {
             EXPECT_EQ(o.IPAT, GOW_IPAT_GAS);
             EXPECT_EQ(o.HLF, 0.0);
             EXPECT_EQ(o.HWF, 0.0);
             EXPECT_NEAR(o.HW, c.VSW / (c.VSG + c.VSW), 1e-22);
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const Call c = point(k.x, k.ivisc, k.opt);
        const Call::Out o = c.run();
        expect_sound(c, o);
        k.check(c, o);
    }
}

TEST(GowEntry, NonFiniteResultGivesTheInvalidInputSignal) {
    // Water at 1e300 m/s is finite input, but its friction gradient
    // -2 f rho V^2/D overflows: no result is stored.
    Call c;
    c.VSG = 0.0;
    c.VSO = 0.0;
    c.VSW = 1e300;
    const Call::Out o = c.run();
    EXPECT_EQ(o.IPAT, GOW_IPAT_NA);
    EXPECT_EQ(o.IPATOW, GOW_IPATOW_INVALID);
    for (double v : {o.DPDX, o.DPF, o.DPG, o.DPA}) EXPECT_TRUE(std::isnan(v));
    for (double v : {o.LAMO, o.HW, o.HWF, o.VF, o.VC, o.HLF, o.SF, o.SI, o.DELTA, o.WWF, o.WWF0,
                     o.WWFW, o.FE, o.FF, o.FI, o.HLS, o.LU, o.LF, o.FSLUG, o.RLS, o.VISEM})
        EXPECT_EQ(v, S);
    EXPECT_EQ(o.ITNO, IS);
    // The same water at 1 m/s is an ordinary result.
    c.VSW = 1.0;
    EXPECT_EQ(c.run().IPAT, GOW_IPAT_LIQ);
}

}  // namespace
}  // namespace pipecorr
