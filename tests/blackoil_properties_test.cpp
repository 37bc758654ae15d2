// Black-oil property routines against values worked out by hand from the
// published formulas (arithmetic in the comments), a published example and an
// independent fit of the Standing-Katz chart.
#include <gtest/gtest.h>

#include <cmath>

#include "blackoil/blackoil.h"
#include "traverse/traverse.h"

namespace {

using namespace pipecorr::blackoil;

TEST(BlackoilGas, PseudoCriticalAndSourCorrection) {
    int32_t flags = 0;
    // Hankinson-Thomas-Phillips, g = 0.65: T_pc = 170.5 + 307.3*0.65 = 370.245 R,
    // p_pc = 709.6 - 58.7*0.65 = 671.445 psia. Wichert-Aziz with A = 0.005, B = 0:
    // eps = 120 (0.005^0.9 - 0.005^1.6) = 120 (0.0084982 - 0.0002084) = 0.99421 R;
    // T' = 369.2508 R, p' = 671.445 * 369.2508 / 370.245 = 669.642 psia.
    const PseudoCritical pc = wichert_aziz(pseudo_critical_hankinson(0.65), 0.005, 0.0, flags);
    EXPECT_NEAR(pc.tpc, 369.2508, 1e-3);
    EXPECT_NEAR(pc.ppc, 669.642, 1e-3);
    // Textbook sour-gas example (5 % CO2, 10 % H2S): eps = 20.735 R. With
    // g = 0.7: T_pc = 385.61 R, p_pc = 668.51 psia; T' = 364.875 R,
    // p' = 668.51 * 364.875 / (385.61 + 0.1*0.9*20.735) = 629.516 psia.
    const PseudoCritical raw = pseudo_critical_hankinson(0.7);
    const PseudoCritical sour = wichert_aziz(raw, 0.05, 0.10, flags);
    EXPECT_NEAR(raw.tpc - sour.tpc, 20.735, 1e-3);
    EXPECT_NEAR(sour.ppc, 629.516, 1e-3);
    EXPECT_EQ(flags, 0);
    wichert_aziz(raw, 0.6, 0.0, flags);
    EXPECT_EQ(flags, PIPECORR_BO_FLAG_SOUR_RANGE);
}

TEST(BlackoilGas, ZFactorAgainstIndependentChartFit) {
    // Dranchuk and Abou-Kassem (1975), an independent 11-constant fit of the
    // Standing-Katz chart, solved by successive substitution (not this library's
    // code). Kareem et al. claim about 0.5 % from the chart; 2 % covers both fits.
    // Papay is a two-term fit, good at moderate p_pr only: 3 % where it is used.
    struct Case {
        double tpr, ppr, dak;
        bool papay;
    };
    const Case cases[] = {
        {1.2, 0.5, 0.8951, true}, {1.2, 1.0, 0.7784, false}, {1.2, 2.0, 0.5527, false}, {1.2, 5.0, 0.6973, false},
        {1.5, 0.5, 0.9509, true}, {1.5, 2.0, 0.8215, true},  {1.5, 3.0, 0.7761, true},  {1.5, 5.0, 0.8091, false},
        {2.0, 1.0, 0.9674, true}, {2.0, 3.0, 0.9376, true},  {2.0, 5.0, 0.9595, false},
    };
    for (const Case& c : cases) {
        int32_t flags = 0;
        EXPECT_NEAR(z_kareem(c.ppr, c.tpr, flags), c.dak, 0.02 * c.dak) << c.tpr << " " << c.ppr;
        if (c.papay) {
            EXPECT_NEAR(z_papay(c.ppr, c.tpr, flags), c.dak, 0.03 * c.dak) << c.tpr << " " << c.ppr;
        }
        EXPECT_EQ(flags, 0);
    }
    // Papay by hand at T_pr 1.5, p_pr 2: 10^(0.9813*1.5) = 29.6449,
    // 10^(0.8157*1.5) = 16.7321; Z = 1 - 7.04/29.6449 + 1.096/16.7321 = 0.828025.
    int32_t flags = 0;
    EXPECT_NEAR(z_papay(2.0, 1.5, flags), 0.828025, 1e-6);
    // Outside the fitted range: computed and flagged.
    EXPECT_TRUE(std::isfinite(z_kareem(20.0, 1.5, flags)));
    EXPECT_EQ(flags, PIPECORR_BO_FLAG_Z_RANGE);
}

TEST(BlackoilGas, DensityVolumeFactorViscosity) {
    int32_t flags = 0;
    // g = 0.65, 1000 psia, 150 F (609.67 R), Z = 0.9:
    // rho_g = 2.7*0.65*1000/(0.9*609.67) = 3.19845 lb/ft3; B_g = 0.0283*0.9*609.67/1000 = 0.0155283.
    EXPECT_NEAR(gas_density(0.65, 1000.0, 609.67, 0.9), 3.19845, 1e-5);
    EXPECT_NEAR(gas_fvf(1000.0, 609.67, 0.9), 0.0155283, 1e-7);
    // Lee-Gonzalez-Eakin: M = 18.8286, rho = 0.00149406*1000*18.8286/(0.9*609.67) = 0.0512681 g/cm3,
    // K = (0.00094 + 3.7657e-5) 609.67^1.5 / (200 + 357.743 + 609.67) = 0.0126068,
    // X = 3.5 + 986/609.67 + 0.188286 = 5.30555, Y = 1.33889; mu = K exp(X rho^Y) = 0.0139242 cP.
    EXPECT_NEAR(gas_viscosity_lee(0.65, 1000.0, 609.67, 0.9, flags), 0.0139242, 1e-7);
    EXPECT_EQ(flags, 0);
}

TEST(BlackoilOil, StandingBubblePointGorVolumeFactorDensity) {
    int32_t flags = 0;
    // 35 API (g_o = 141.5/166.5 = 0.849850), g = 0.65, 150 F, R_b = 300 scf/STB:
    // y = 0.1365 - 0.4375 = -0.301, 10^y = 0.500035;
    // p_b = 18.2 ((300/0.65)^0.83 * 0.500035 - 1.4) = 1454.87 psia.
    const double pb = bubble_point_standing(300.0, 0.65, 35.0, 150.0, flags);
    EXPECT_NEAR(pb, 1454.87, 0.01);
    EXPECT_EQ(flags, 0);
    // Below p_b at 1000 psia: R_s = 0.65 (1000/(18*0.500035))^1.205 = 189.677 scf/STB.
    const double rs = solution_gor_standing(1000.0, pb, 300.0, 0.65, 35.0, 150.0);
    EXPECT_NEAR(rs, 189.677, 1e-3);
    // Above p_b the dissolved gas is the total.
    EXPECT_EQ(solution_gor_standing(3000.0, pb, 300.0, 0.65, 35.0, 150.0), 300.0);
    // F = 189.677 sqrt(0.65/0.849850) + 187.5 = 353.382; B_o = 0.972 + 1.47e-4 F^1.175 = 1.117046.
    const double bo = oil_fvf_standing(rs, 0.65, 35.0, 150.0, flags);
    EXPECT_NEAR(bo, 1.117046, 1e-6);
    // rho_o = (350.4*0.849850 + 0.0764*0.65*189.677)/(5.61*1.117046) = 49.0227 lb/ft3.
    EXPECT_NEAR(oil_density(35.0, 0.65, rs, bo), 49.0227, 1e-4);
    // Above p_b: F = 300*0.874558 + 187.5, B_o = 1.164615 (no compression term in the recipe).
    EXPECT_NEAR(oil_fvf_standing(300.0, 0.65, 35.0, 150.0, flags), 1.164615, 1e-6);
    EXPECT_EQ(flags, 0);
    // A GLR of 4500 scf/STB (the reference well) is far outside Standing's data: flagged, still computed.
    EXPECT_TRUE(std::isfinite(bubble_point_standing(4500.0, 0.65, 35.0, 150.0, flags)));
    EXPECT_EQ(flags, PIPECORR_BO_FLAG_PB_RANGE);
}

TEST(BlackoilOil, Viscosities) {
    int32_t flags = 0;
    // Glaso, 35 API, 150 F: 3.141e10 * 150^-3.444 * (log10 35)^(10.313 log10 150 - 36.447) = 2.29267 cP.
    const double muod = dead_oil_viscosity_glaso(35.0, 150.0, flags);
    EXPECT_NEAR(muod, 2.29267, 1e-5);
    // Chew-Connally at R_s = 189.677: a = 0.2 + 0.8*10^-0.153638 = 0.761632,
    // b = 0.43 + 0.57*10^-0.136567 = 0.846205; mu = a muod^b = 1.53698 cP.
    EXPECT_NEAR(live_oil_viscosity_chew_connally(muod, 189.677, flags), 1.53698, 1e-5);
    EXPECT_EQ(flags, 0);
}

TEST(BlackoilWaterAndTension, HandValues) {
    int32_t flags = 0;
    // Gould at 1000 psia, 150 F: 1 + 1.21e-4*90 + 1e-6*8100 - 3.33e-3 = 1.01566; rho_w = 62.4*1.07/1.01566.
    EXPECT_NEAR(water_fvf_gould(1000.0, 150.0), 1.01566, 1e-9);
    EXPECT_NEAR(water_density(1.07, 1.01566), 65.73853, 1e-5);
    // Baker-Swerdloff, 35 API, 1000 psia: 1 - 0.024*1000^0.45 = 0.4784; at 150 F the 100 F value
    // 37.5 - 8.9985 = 28.5015 is held (flagged): 13.18784 dyn/cm; at 80 F, 28.0640 between: 13.62163.
    EXPECT_NEAR(gas_oil_tension_baker(35.0, 1000.0, 80.0, flags), 13.62163, 1e-5);
    EXPECT_EQ(flags, 0);
    EXPECT_NEAR(gas_oil_tension_baker(35.0, 1000.0, 150.0, flags), 13.18784, 1e-5);
    EXPECT_EQ(flags, PIPECORR_BO_FLAG_TENSION_RANGE);
    // Hough et al., 1000 psia, 150 F: 74 F curve 75 - 1.018*1000^0.349 = 63.8346,
    // 280 F curve 53 - 0.1048*1000^0.637 = 44.5322; 76/206 of the way: 56.5750 dyn/cm.
    flags = 0;
    EXPECT_NEAR(gas_water_tension_hough(1000.0, 150.0, flags), 56.5750, 1e-4);
    EXPECT_EQ(flags, 0);
    // Above about 3990 psia the live-oil factor leaves no tension: held at 1 dyn/cm, flagged.
    EXPECT_EQ(gas_oil_tension_baker(35.0, 5000.0, 80.0, flags), 1.0);
    EXPECT_EQ(flags, PIPECORR_BO_FLAG_TENSION_RANGE);
}

TEST(BlackoilExport, SiPropertiesAndNonPhysicalFluids) {
    // The SI export converts once: 1000 psia = 6894757.29 Pa, 150 F = 338.7056 K,
    // R_b = 300 scf/STB = 53.4323 m3/m3; the field values above come back in SI.
    PIPECORR_FLUID f{35.0, 0.65, 1.07, 0.005, 0.0, 300.0 / 5.614583333, NAN, PIPECORR_Z_KAREEM, 0};
    PIPECORR_BLACKOIL_PROPS p{};
    ASSERT_EQ(pipecorr_blackoil(&f, 1000.0 * 6894.757293168361, (150.0 - 32.0) / 1.8 + 273.15, &p), 0);
    EXPECT_NEAR(p.PB / 6894.757293168361, 1454.87, 0.01);
    EXPECT_NEAR(p.RS * 5.614583333, 189.677, 1e-3);
    EXPECT_NEAR(p.BO, 1.117046, 1e-6);
    EXPECT_NEAR(p.RHOO, 49.0227 * 16.01846337, 2e-3);
    EXPECT_NEAR(p.VISO, 1.53698e-3, 1e-8);
    EXPECT_NEAR(p.VISW, 1e-3, 1e-15);
    EXPECT_NEAR(p.SIGGW, 56.5750e-3, 1e-7);
    EXPECT_EQ(p.FLAGS & PIPECORR_BO_FLAG_TENSION_RANGE, PIPECORR_BO_FLAG_TENSION_RANGE);  // 150 F > 100 F

    // Non-physical inputs are errors, not flags.
    struct Bad {
        const char* what;
        PIPECORR_FLUID f;
        double p, t;
        int32_t status;
    };
    const Bad bad[] = {
        {"API zero", {0.0, 0.65, 1.07, 0, 0, 50, NAN, 0, 0}, 1e7, 350, PIPECORR_TRAV_BAD_FLUID},
        {"negative gas gravity", {35, -0.65, 1.07, 0, 0, 50, NAN, 0, 0}, 1e7, 350, PIPECORR_TRAV_BAD_FLUID},
        {"zero water gravity", {35, 0.65, 0.0, 0, 0, 50, NAN, 0, 0}, 1e7, 350, PIPECORR_TRAV_BAD_FLUID},
        {"acid gas fractions sum to 1", {35, 0.65, 1.07, 0.5, 0.5, 50, NAN, 0, 0}, 1e7, 350, PIPECORR_TRAV_BAD_FLUID},
        {"negative CO2", {35, 0.65, 1.07, -0.1, 0, 50, NAN, 0, 0}, 1e7, 350, PIPECORR_TRAV_BAD_FLUID},
        {"RSB missing", {35, 0.65, 1.07, 0, 0, NAN, NAN, 0, 0}, 1e7, 350, PIPECORR_TRAV_BAD_FLUID},
        {"unknown Z method", {35, 0.65, 1.07, 0, 0, 50, NAN, 7, 0}, 1e7, 350, PIPECORR_TRAV_BAD_FLUID},
        {"zero pressure", {35, 0.65, 1.07, 0, 0, 50, NAN, 0, 0}, 0.0, 350, PIPECORR_TRAV_BAD_OPTIONS},
        {"temperature NaN", {35, 0.65, 1.07, 0, 0, 50, NAN, 0, 0}, 1e7, NAN, PIPECORR_TRAV_BAD_OPTIONS},
    };
    for (const Bad& b : bad) EXPECT_EQ(pipecorr_blackoil(&b.f, b.p, b.t, &p), b.status) << b.what;
}

}  // namespace
