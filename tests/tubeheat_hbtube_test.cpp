// Flow-boiling in-tube coefficient: Shah and chart fit, Chen, asymptotic
// methods, the boiling-range correction, the boundary-condition loop and the
// near-dry case. Expected values are worked by hand from the correlations
// (arithmetic in the comments).
#include <fenv.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>

#include "pipecorr.h"
#include "support/tubeheat_records.h"

namespace {

using pipecorr::test::HtRecords;
using pipecorr::test::kSentinel;

// A refrigerant near 300 K boiling in one tube, D = 0.01 m, ATUBE = 1e-4 m2,
// G = 300 kg/(m2.s), x = 0.3, given liquid-only coefficient 2000 W/(m2.K):
//   PrL = 1400 * 2e-4 / 0.08 = 3.5, rhoV/rhoL = 0.025
//   Co = (0.7/0.3)^0.8 * 0.025^0.5 = 0.3114235 (vertical: N = Co)
HtRecords refrigerant(int32_t IORNT, int32_t IBC, int32_t IMTH) {
    HtRecords r;
    r.opt[HTOPT_IORNT] = IORNT;
    r.opt[HTOPT_IBC] = IBC;
    r.opt[HTOPT_IMTH] = IMTH;
    r.geo[HTGEO_NTUBE] = 1.0;
    r.geo[HTGEO_D] = 0.01;
    r.geo[HTGEO_ATUBE] = 1e-4;
    r.geo[HTGEO_AIN] = 1.0;
    r.geo[HTGEO_AOUT] = 1.0;
    r.flo[HTFLO_W] = 300.0 * 1e-4;
    r.flo[HTFLO_TOUT] = 320.0;
    r.flo[HTFLO_HOUT] = 5000.0;
    r.flo[HTFLO_HLO] = 2000.0;
    r.flo[HTFLO_HVAP] = 200.0;
    r.prp[HTPRP_RHOL] = 1200.0;
    r.prp[HTPRP_CPL] = 1400.0;
    r.prp[HTPRP_VISL] = 2e-4;
    r.prp[HTPRP_KL] = 0.08;
    r.prp[HTPRP_SIGMA] = 0.008;
    r.prp[HTPRP_TVP] = 35.0;
    r.prp[HTPRP_HFG] = 1.8e5;
    r.prp[HTPRP_RHOV] = 30.0;
    r.prp[HTPRP_CPV] = 1000.0;
    r.prp[HTPRP_VISV] = 1.2e-5;
    r.prp[HTPRP_KV] = 0.014;
    r.prp[HTPRP_TBUB] = 300.0;
    r.prp[HTPRP_TDEW] = 300.0;
    r.prp[HTPRP_PSAT] = 7e5;
    r.prp[HTPRP_TB] = 300.0;
    r.prp[HTPRP_XQ] = 0.3;
    r.prp[HTPRP_ZFAC] = 0.0;
    r.tmp[HTTMP_QF] = 0.0;
    r.tmp[HTTMP_TW] = 0.0;
    r.res[HTRES_HIN] = 0.0;
    return r;
}

// HTRES 6-10 hold 1e-20, HTSTA 3-10 are 0, HTTMP 3-5 are untouched.
void expect_fillers(const HtRecords& r) {
    for (int i = 5; i < HTRES_LEN; ++i) EXPECT_EQ(r.res[i], 1e-20) << "HTRES index " << i;
    for (int i = 2; i < HTSTA_LEN; ++i) EXPECT_EQ(r.sta[i], 0) << "HTSTA index " << i;
    for (int i = 2; i < HTTMP_LEN; ++i) EXPECT_EQ(r.tmp[i], kSentinel) << "HTTMP index " << i;
}

// Above 99 % quality the vapour alone: h = max(HVAP, 3.66 kV/D), 3.66 * 0.014 /
// 0.01 = 5.124; on the host reference NR = 2 times that. QF and TW untouched.
TEST(Hbtube, NearDryFlowReturnsTheVapourCoefficient) {
    struct Case {
        double hvap, h;
    } cases[] = {{200.0, 200.0}, {1.0, 5.124}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hvap);
        HtRecords r = refrigerant(1, 3, 20);
        r.geo[HTGEO_AIN] = 2.0;
        r.prp[HTPRP_XQ] = 0.995;
        r.flo[HTFLO_HVAP] = c.hvap;
        r.tmp[HTTMP_QF] = 12345.0;
        r.tmp[HTTMP_TW] = 301.5;
        r.run_hb();
        EXPECT_NEAR(r.res[HTRES_HIN], 2.0 * c.h, 1e-12);
        for (int i = 1; i <= 4; ++i) EXPECT_EQ(r.res[i], 0.0) << i;
        EXPECT_EQ(r.tmp[HTTMP_QF], 12345.0);
        EXPECT_EQ(r.tmp[HTTMP_TW], 301.5);
        EXPECT_EQ(r.sta[HTSTA_INCONV], 0);
        EXPECT_EQ(r.sta[HTSTA_IMIX], 0);
        expect_fillers(r);
    }
}

// Chen with Xi <= 0.1, the wall below saturation and no boiling range gives the
// liquid-only coefficient. x = 0.01: Xi = (0.01/0.99)^0.9 * 40^0.5 * 0.06^0.1
// = 0.0763437, so F = 1; TW = 299 < Ts = 300, so no nucleate part.
// HLO not given: Dittus-Boelter with ReLo = 300 * 0.99 * 0.01 / 2e-4 = 14850,
// hLo = 0.023 * 0.08 * 14850^0.8 * 3.5^0.4 / 0.01 = 660.42910.
// Wall temperature given: q = (299 - 300) * h.
TEST(Hbtube, ChenWithoutBoilingReturnsTheLiquidCoefficient) {
    HtRecords r = refrigerant(1, 2, 20);
    r.geo[HTGEO_AIN] = 2.0;
    r.prp[HTPRP_XQ] = 0.01;
    r.flo[HTFLO_HLO] = 0.0;
    r.tmp[HTTMP_TW] = 299.0;
    r.run_hb();
    EXPECT_NEAR(r.res[HTRES_HIN], 2.0 * 660.4291040490812, 1e-9);
    EXPECT_EQ(r.res[HTRES_HNUC], 0.0);
    EXPECT_NEAR(r.res[HTRES_HCONV], 2.0 * 660.4291040490812, 1e-9);
    EXPECT_EQ(r.res[HTRES_FMIX], 1.0);
    EXPECT_EQ(r.res[HTRES_HMIX], 0.0);
    EXPECT_NEAR(r.tmp[HTTMP_QF], -2.0 * 660.4291040490812, 1e-9);
    EXPECT_EQ(r.tmp[HTTMP_TW], 299.0);
    EXPECT_EQ(r.sta[HTSTA_INCONV], 0);
    expect_fillers(r);
}

// Chen with nucleate boiling, x = 0.2, TW = 305 (5 K superheat), wall given:
//   Xi = 0.25^0.9 * 40^0.5 * 0.06^0.1 = 1.3708538, F = 2.35 (Xi + 0.213)^0.736
//   = 3.2965386, ReLo = 300 * 0.8 * 0.01 / 2e-4 = 12000
//   dp = 7e5 (exp(5/35) - 1) = 107495.50
//   hnb = 0.00122 * 0.08 * 5 * 3.5^0.21 * (1400*1200*5/(1.8e5*30))^0.24
//         * (dp * 1200 * (dp/(2e-4*0.008))^2)^0.25 / 5 = 3899.7310
//   S = 1/(1 + 2.53e-6 (F^1.25 ReLo)^1.17) = 0.5382501, hc = F * 2000 = 6593.0771
//   h = S hnb + hc = 8692.1079; q = 5 h = 43460.539. One evaluation.
TEST(Hbtube, ChenWithNucleateBoiling) {
    HtRecords r = refrigerant(1, 2, 20);
    r.prp[HTPRP_XQ] = 0.2;
    r.tmp[HTTMP_TW] = 305.0;
    r.run_hb();
    EXPECT_NEAR(r.res[HTRES_HIN], 8692.107880947184, 1e-8);
    EXPECT_NEAR(r.res[HTRES_HNUC], 3899.731044003193, 1e-8);
    EXPECT_NEAR(r.res[HTRES_HCONV], 6593.077144185273, 1e-8);
    EXPECT_NEAR(r.tmp[HTTMP_QF], 43460.539404735915, 1e-7);
    EXPECT_EQ(r.sta[HTSTA_INCONV], 0);
}

// Shah, vertical, N = Co = 0.3114235 (between 0.1 and 1), Bo = 0.00105, the
// interpolated range: Fs = 22.73 - 7300 * 0.00105 = 15.065.
//   q = Bo G HFG = 0.00105 * 300 * 1.8e5 = 56700
//   psi_bs = 15.065 * 0.00105^0.5 * exp(2.74 N^-0.1) = 10.611436
//   psi_cb = 1.8 / N^0.8 = 4.5771101, psi = 10.611436, h = 21222.871
// Heat flux given and TW = 0: the start is TW = q/1000 + TB = 356.7 (no
// estimate: 1000); the Shah family stops after one update
// TW = 0.5 (356.7 + 300 + 56700/h) = 329.68582.
TEST(Hbtube, ShahInTheInterpolatedBoilingNumberRange) {
    HtRecords r = refrigerant(1, 1, 10);
    r.tmp[HTTMP_QF] = 56700.0;
    r.run_hb();
    EXPECT_NEAR(r.res[HTRES_HIN], 21222.871074458515, 1e-7);
    EXPECT_EQ(r.res[HTRES_HNUC], 0.0);
    EXPECT_EQ(r.res[HTRES_HCONV], 0.0);
    EXPECT_NEAR(r.tmp[HTTMP_TW], 329.6858230326395, 1e-9);
    EXPECT_NEAR(r.tmp[HTTMP_QF], 56700.0, 1e-9);
    EXPECT_EQ(r.sta[HTSTA_INCONV], 0);
    EXPECT_EQ(r.sta[HTSTA_IMIX], 0);
    expect_fillers(r);
}

// Shah's other regions, heat flux given:
//  x = 0.05, vertical: N = Co = (0.95/0.05)^0.8 * 0.025^0.5 = 1.6671431 > 1,
//   psi_cb = 1.8/N^0.8 = 1.1958982;
//   q = 1e4: Bo = 1.8518519e-4 > 3e-5, psi_nb = 230 Bo^0.5 = 3.1299036, h = 6259.8071
//   q = 1e3: Bo = 1.8518519e-5, psi_nb = 1 + 46 Bo^0.5 = 1.1979525, h = 2395.9050
//  x = 0.3, horizontal, G = 50: Fr = 50^2/(9.81*0.01*1200^2) = 0.0176974 < 0.04,
//   N = 0.38 Fr^-0.3 Co = 0.3969744; q = 5000: Bo = 5.5555556e-4 <= 0.001,
//   Fs = 15.43, psi_bs = 15.43 Bo^0.5 exp(2.74 N^-0.1) = 7.3430124 > psi_cb =
//   3.7693158, h = 14686.025
TEST(Hbtube, ShahRegions) {
    struct Case {
        int32_t IORNT;
        double x, G, q, h;
    } cases[] = {{1, 0.05, 300.0, 1e4, 6259.8071204459},
                 {1, 0.05, 300.0, 1e3, 2395.9049642789805},
                 {0, 0.3, 50.0, 5000.0, 14686.024760382865}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.q);
        HtRecords r = refrigerant(c.IORNT, 1, 10);
        r.prp[HTPRP_XQ] = c.x;
        r.flo[HTFLO_W] = c.G * 1e-4;
        r.tmp[HTTMP_QF] = c.q;
        r.run_hb();
        EXPECT_NEAR(r.res[HTRES_HIN], c.h, 1e-8 * c.h);
    }
}

// Chart fit (IMTH = 5), horizontal, G = 50, x = 0.3, q = 5000 (Co <= 1.25 and
// Fr <= 0.04: the stratified form):
//   a = 0.45 + 0.06 log10 Co = 0.4196011
//   m1 = 0.398 (1000 Fr)^0.25 = 0.8163196, n1 = 1.8 Co^-0.8 m1 = 3.7363845,
//   n2 = 1.7 Co^-0.14 = 2.0016112, b = (n1^8 + n2^8)^0.125 = 3.7395431,
//   N = (5.83/(b^3 - 1))^0.417 = 0.4038168
//   psi = max(230 Bo^0.5 = 5.4211520, (200 Bo)^a (11.02 N^-1.12 + 56.7)^0.65
//         = 7.2559983, (5.83 N^-2.4 + 1)^0.33333 = 3.7416214) = 7.2559983
//   h = 14511.997
TEST(Hbtube, ChartFitStratified) {
    HtRecords r = refrigerant(0, 1, 5);
    r.flo[HTFLO_W] = 50.0 * 1e-4;
    r.tmp[HTTMP_QF] = 5000.0;
    r.run_hb();
    EXPECT_NEAR(r.res[HTRES_HIN], 14511.996573157187, 1e-7);
}

// Asymptotic family, vertical, x = 0.3, TW = 305 given (one evaluation):
//   db = 0.511 (2*0.008/(9.81*1170))^0.5 = 6.0332797e-4, aL = 0.08/(1400*1200)
//   = 4.7619048e-8
//   href = 0.23 (20000 db/(300*0.08))^0.674 0.025^0.25 (1.8e5 db^2/aL^2)^0.371
//          (1200 aL^2/(0.008 db))^0.365 / 0.975^1.73 * 0.08/db = 4117.2852
//   dT0 = 20000/href = 4.8575698, hnb = 5 href (5/dT0)^1.9411765 / 5 = 4354.8637
//  IMTH = 31: e = 1400 * 40^0.5 * 300/(1400*300 + 1.8e5) - 1 = 3.4271887,
//   u = (1 + 4 ((0.3/0.7)^0.9 e)^0.78) * 2000 = 13535.115,
//   h = (hnb^3 + u^3)^0.3333333 = 13683.736
//  IMTH = 30: hLO = 2000/0.7^0.8 = 2660.4283, A = (0.7^1.5 + 1.9 * 0.3^0.6 *
//   0.7^0.01 * 0.025^-0.35)^1.1 = 4.5053354, B = 0.3^0.01 (1 + 8 * 0.7^0.7 *
//   0.025^-0.67) * 200 / 0.3^0.8 / hLO = 14.555828, u = hLO/(A^-2 + B^-2)^0.5
//   = 11450.182, h = 11656.414
TEST(Hbtube, AsymptoticFamily) {
    struct Case {
        int32_t IMTH;
        double u, h;
    } cases[] = {{31, 13535.115290442032, 13683.736239379066},
                 {30, 11450.182016637988, 11656.413789223316}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.IMTH);
        HtRecords r = refrigerant(1, 2, c.IMTH);
        r.tmp[HTTMP_TW] = 305.0;
        r.run_hb();
        EXPECT_NEAR(r.res[HTRES_HNUC], 4354.863698858272, 1e-8);
        EXPECT_NEAR(r.res[HTRES_HCONV], c.u, 1e-8);
        EXPECT_NEAR(r.res[HTRES_HIN], c.h, 1e-8);
        EXPECT_NEAR(r.tmp[HTTMP_QF], 5.0 * c.h, 1e-7);
    }
}

// IMTH = 0 chooses Shah for a horizontal tube and the asymptotic form 31
// otherwise.
TEST(Hbtube, DefaultMethodDependsOnOrientation) {
    auto run = [](int32_t IORNT, int32_t IMTH) {
        HtRecords r = refrigerant(IORNT, 3, IMTH);
        r.run_hb();
        return r.res[HTRES_HIN];
    };
    EXPECT_EQ(run(0, 0), run(0, 10));
    EXPECT_EQ(run(-1, 0), run(-1, 31));
    EXPECT_NE(run(0, 0), run(0, 31));
}

// A boiling range above 0.1 K is a mixture. Chen (wall given, 5 K superheat,
// x = 0.2), ZFAC = 1e-4, cpV ZFAC = 0.1:
//  0.1 K (TBUB = 299.9 rounded up, TDEW = 300: 0.0999999999999659): not a
//   mixture, fm = 1, HMIX = 0, the pure-fluid result 8692.1079.
//  0.11 K: c = 0.35 * 0.1^0.16 * 0.11^0.21 = 0.1523213 (cpV ZFAC = 0.1),
//   fm = 1/(1 + c) = 0.8678136; h' = fm S hnb + hc = 0.8678136 * 0.5382501 *
//   3899.7310 + 6593.0771 = 8414.6445; z = 0.2 * 1000 * 1e-4 = 0.02,
//   h = 1/(1/h' + z/200) = 4569.5395, hm = 200/0.02 = 10000.
//  IMTH = 21 with 0.11 K: c = 0, fm = max(0.1, exp(-0.027 * 0.11)) = 0.9970344.
TEST(Hbtube, BoilingRangeThreshold) {
    auto run = [](double TBUB, double TDEW, int32_t IMTH) {
        HtRecords r = refrigerant(1, 2, IMTH);
        r.prp[HTPRP_XQ] = 0.2;
        r.prp[HTPRP_ZFAC] = 1e-4;
        r.prp[HTPRP_TBUB] = TBUB;
        r.prp[HTPRP_TDEW] = TDEW;
        r.tmp[HTTMP_TW] = 305.0;
        r.run_hb();
        return r;
    };
    const HtRecords pure = run(299.90000000000003, 300.0, 20);
    EXPECT_EQ(pure.res[HTRES_FMIX], 1.0);
    EXPECT_EQ(pure.res[HTRES_HMIX], 0.0);
    EXPECT_NEAR(pure.res[HTRES_HIN], 8692.107880947184, 1e-8);

    const HtRecords mix = run(300.0, 300.11, 20);
    EXPECT_NEAR(mix.res[HTRES_FMIX], 0.8678135511075599, 1e-12);
    EXPECT_NEAR(mix.res[HTRES_HIN], 4569.539465843214, 1e-8);
    EXPECT_NEAR(mix.res[HTRES_HMIX], 10000.0, 1e-9);

    const HtRecords chen21 = run(300.0, 300.11, 21);
    EXPECT_NEAR(chen21.res[HTRES_FMIX], 0.9970344, 1e-7);
}

// Shah with a boiling range of 50 K, x = 0.3, G = 300, heat flux given:
//   Xi = (0.3/0.7)^0.9 * 40^0.5 * 0.06^0.1 = 2.2267221, F2 = 2.43 Xi^0.73 + 0.35
//   + 0.199 exp(10 (0.1 - Xi)) = 4.7091565, ReLo = 10500, S2 = 1/(1 + 2.53e-6
//   (F2^1.25 ReLo)^1.17) = 0.4471857, angle = 1.5708 S2, r = 0.025^0.052 = 0.8254540
//   s = [sin(angle)(1 - (-1.8166 - 58b)(1 - S2) + S2^2 (80b - 0.0566))
//        + cos(angle) S2 (91b - 3.6503)] / (1 - 3.99 r S2 (1 - S2)), b = Bo G/226
//  ZFAC = 1e-4, q = 1e5: c = 0.35 * 0.1^0.16 * 50^0.21 = 0.5506197, Bo = 1.8518519e-3,
//   b = 2.4582104e-3, s = 1.0460083 > 1: code 4, f = 1 - 1 * c/(1 + c) = 0.6449035
//   Fs = 14.7, psi = 14.7 Bo^0.5 exp(2.74 Co^-0.1) = 13.750890, h = psi * 2000 * f
//   = 17735.993, z = 0.3 * 1000 * 1e-4 = 0.03, h = 1/(1/17735.993 + 0.03/200)
//   = 4845.3716, hm = 200/0.03 = 6666.6667
//  ZFAC = 1, q = 8e4, HVAP = 1e6: c = 0.35 * 1000^0.16 * 50^0.21 = 2.4035422,
//   b = 1.9665683e-3, s = 0.8816521, f = 1 - s c/(1 + c) = 0.3773874 < 0.4: code 6,
//   factor 0.4; psi = 14.7 * Bo^0.5 * exp(...) = 12.299170, h = psi * 2000 * 0.4
//   = 9839.3360, z = 300, h = 1/(1/9839.3360 + 300/1e6) = 2527.1745
//  ZFAC = 1, q = 1.2e5: s > 1 (code 4) and f = 1/(1 + c) = 0.294 < 0.4: code 6
//   replaces it.
TEST(Hbtube, ShahBoilingRangeCodes) {
    auto run = [](double zfac, double q, double hvap) {
        HtRecords r = refrigerant(1, 1, 10);
        r.prp[HTPRP_TDEW] = 350.0;
        r.prp[HTPRP_ZFAC] = zfac;
        r.flo[HTFLO_HVAP] = hvap;
        r.tmp[HTTMP_QF] = q;
        r.run_hb();
        return r;
    };
    const HtRecords four = run(1e-4, 1e5, 200.0);
    EXPECT_EQ(four.sta[HTSTA_IMIX], 4);
    EXPECT_NEAR(four.res[HTRES_HIN], 4845.371565802204, 1e-8);
    EXPECT_NEAR(four.res[HTRES_FMIX], 0.6449034538696798, 1e-12);
    EXPECT_NEAR(four.res[HTRES_HMIX], 6666.666666666666, 1e-9);
    EXPECT_EQ(four.res[HTRES_HNUC], 0.0);

    const HtRecords six = run(1.0, 8e4, 1e6);
    EXPECT_EQ(six.sta[HTSTA_IMIX], 6);
    EXPECT_NEAR(six.res[HTRES_HIN], 1.0 / (1.0 / 9839.335966723593 + 300.0 / 1e6), 1e-8);

    EXPECT_EQ(run(1.0, 1.2e5, 1e6).sta[HTSTA_IMIX], 6);
    expect_fillers(six);
}

// A heat flux out of the fluid gives no nucleate contribution (the boiling
// number is formed from max(q, 0)): the Shah coefficient is the convective
// value psi_cb hLo = 4.5771101 * 2000 = 9154.2202 (x = 0.3, vertical).
//  Wall temperature given below TB (IBC = 2, TW = 295): the start q = (295 - 300)
//  * 1000 and every later q = -5 h are negative; the second evaluation repeats
//  the first, so the loop settles with QF = -5 h.
//  Negative heat flux given (IBC = 1, QF = -2e4).
// Without the max the square root of the negative boiling number made the
// coefficient NaN.
TEST(Hbtube, NegativeHeatFluxGivesNoNucleateContribution) {
    HtRecords a = refrigerant(1, 2, 10);
    a.tmp[HTTMP_TW] = 295.0;
    a.run_hb();
    EXPECT_NEAR(a.res[HTRES_HIN], 9154.220195054872, 1e-8);
    EXPECT_NEAR(a.tmp[HTTMP_QF], -5.0 * 9154.220195054872, 1e-7);
    EXPECT_EQ(a.sta[HTSTA_INCONV], 0);

    HtRecords b = refrigerant(1, 1, 10);
    b.tmp[HTTMP_QF] = -2e4;
    b.run_hb();
    EXPECT_NEAR(b.res[HTRES_HIN], 9154.220195054872, 1e-8);
    EXPECT_NEAR(b.tmp[HTTMP_QF], -2e4, 1e-9);

    // The chart fit as well: psi = max(0, max(0, (5.83 Co^-2.4 + 1)^0.33333))
    //  = (5.83 * 0.3114235^-2.4 + 1)^0.33333 = 3.8024858.
    HtRecords c = refrigerant(1, 1, 5);
    c.tmp[HTTMP_QF] = -2e4;
    c.run_hb();
    EXPECT_NEAR(c.res[HTRES_HIN],
                2000.0 * std::pow(5.83 * std::pow(0.31142353676148243, -2.4) + 1.0, 0.33333), 1e-8);
}

// A boiling range with ZFAC = 0 has no vapour-phase resistance: the coefficient
// is the plain one and HMIX is 0 (not 200/0).
TEST(Hbtube, BoilingRangeWithoutVapourResistance) {
    HtRecords r = refrigerant(1, 2, 20);
    r.prp[HTPRP_XQ] = 0.2;
    r.prp[HTPRP_TDEW] = 310.0;
    r.tmp[HTTMP_TW] = 305.0;
    r.run_hb();
    // c = 0.35 * 0^0.16 * 10^0.21 = 0, fm = 1: the pure-fluid Chen value.
    EXPECT_NEAR(r.res[HTRES_HIN], 8692.107880947184, 1e-8);
    EXPECT_EQ(r.res[HTRES_FMIX], 1.0);
    EXPECT_EQ(r.res[HTRES_HMIX], 0.0);
}

// Starting point from the outside condition (IBC = 0: one evaluation, q and TW
// returned as started). No estimate means 1000 W/(m2.K):
//   q = (320 - 300)/(1/5000 + 1/1000) = 16666.667, TW = 320 - q/5000 = 316.66667
// An estimate of 2500 on the host reference (NR = 1):
//   q = 20/(1/5000 + 1/2500) = 33333.333, TW = 313.33333
TEST(Hbtube, StartFromTheOutsideCondition) {
    HtRecords a = refrigerant(1, 0, 31);
    a.run_hb();
    EXPECT_NEAR(a.tmp[HTTMP_QF], 16666.666666666668, 1e-8);
    EXPECT_NEAR(a.tmp[HTTMP_TW], 316.6666666666667, 1e-10);
    HtRecords b = refrigerant(1, 0, 31);
    b.res[HTRES_HIN] = 2500.0;
    b.run_hb();
    EXPECT_NEAR(b.tmp[HTTMP_QF], 33333.333333333336, 1e-8);
    EXPECT_NEAR(b.tmp[HTTMP_TW], 313.3333333333333, 1e-10);
}

// IBC = 0 with HOUT = 0 (an insulated tube): the start is the limit of the
// outside relation, no heat flux and the wall at the bulk temperature, so no
// nucleate part: Chen gives F hLo. x = 0.2: F = 3.2965386, h = 6593.0771.
TEST(Hbtube, InsulatedOutsideStartsAtTheBulkTemperature) {
    HtRecords r = refrigerant(1, 0, 20);
    r.prp[HTPRP_XQ] = 0.2;
    r.flo[HTFLO_HOUT] = 0.0;
    r.run_hb();
    EXPECT_EQ(r.tmp[HTTMP_QF], 0.0);
    EXPECT_EQ(r.tmp[HTTMP_TW], 300.0);
    EXPECT_NEAR(r.res[HTRES_HIN], 6593.077144185273, 1e-8);
    EXPECT_EQ(r.res[HTRES_HNUC], 0.0);
    EXPECT_EQ(r.sta[HTSTA_INCONV], 0);
}

// The outside-condition loop relaxes TW halfway to the balance
// (TOUT HOUT + TB h)/(HOUT + h) and sets q = (TW - TB) h. Converged points
// satisfy q = (TW - TB) h exactly and the balance to 0.1 K (or the heat flux
// to 0.5 %). A fired heater (TOUT = 1300 K, HOUT = 1000, given hLo = 3e4,
// Chen) starts the wall at (1300*1000 + 300*1000)/2000 = 800 K, and halving
// its distance to a balance near 307 K needs more than the 11 evaluations:
// INCONV = 1 with the last values.
TEST(Hbtube, OutsideConditionLoop) {
    for (int32_t IMTH : {10, 5, 20, 31}) {
        SCOPED_TRACE(IMTH);
        HtRecords r = refrigerant(0, 3, IMTH);
        r.run_hb();
        EXPECT_EQ(r.sta[HTSTA_INCONV], 0);
        const double h = r.res[HTRES_HIN], Tw = r.tmp[HTTMP_TW];
        EXPECT_NEAR(r.tmp[HTTMP_QF], (Tw - 300.0) * h, 1e-9 * std::fabs(r.tmp[HTTMP_QF]));
        const double balance = (320.0 * 5000.0 + 300.0 * h) / (5000.0 + h);
        EXPECT_NEAR(Tw, balance, 0.3);
    }
    HtRecords hot = refrigerant(0, 3, 20);
    hot.flo[HTFLO_TOUT] = 1300.0;
    hot.flo[HTFLO_HOUT] = 1000.0;
    hot.flo[HTFLO_HLO] = 3e4;
    hot.run_hb();
    EXPECT_EQ(hot.sta[HTSTA_INCONV], 1);
    EXPECT_GT(hot.tmp[HTTMP_TW], 300.0);
    EXPECT_LT(hot.tmp[HTTMP_TW], 320.0);
    expect_fillers(hot);
}

// Heat flux given with a wall-dependent method: TW is relaxed toward TB + q/h
// until it moves less than 0.1 K.
TEST(Hbtube, GivenHeatFluxLoopConverges) {
    for (int32_t IMTH : {20, 31}) {
        SCOPED_TRACE(IMTH);
        HtRecords r = refrigerant(1, 1, IMTH);
        r.tmp[HTTMP_QF] = 3e4;
        r.run_hb();
        EXPECT_EQ(r.sta[HTSTA_INCONV], 0);
        EXPECT_NEAR(r.tmp[HTTMP_TW], 300.0 + 3e4 / r.res[HTRES_HIN], 0.2);
        EXPECT_GT(r.res[HTRES_HNUC], 0.0);
    }
}

}  // namespace

// ------------------------------------------- points that failed before
namespace {

struct HbPoint {
    int32_t IORNT, IMTH;
    double NTUBE, D, ATUBE, AOUT, W, TOUT, HOUT, HVAP;
    double rhoL, cpL, muL, kL, sigma, TVP, HFG, rhoV, cpV, muV, kV, TBUB, TDEW, PSAT, TB, XQ, ZFAC;
    double QF, TW, HIN;
};

HtRecords boiling(const HbPoint& p, int32_t IBC) {
    HtRecords r;
    r.opt[HTOPT_IORNT] = p.IORNT, r.opt[HTOPT_IBC] = IBC, r.opt[HTOPT_IMTH] = p.IMTH;
    r.geo[HTGEO_NTUBE] = p.NTUBE, r.geo[HTGEO_D] = p.D, r.geo[HTGEO_ATUBE] = p.ATUBE;
    r.geo[HTGEO_AIN] = 1.0, r.geo[HTGEO_AOUT] = p.AOUT;
    r.flo[HTFLO_W] = p.W, r.flo[HTFLO_TOUT] = p.TOUT, r.flo[HTFLO_HOUT] = p.HOUT;
    r.flo[HTFLO_HLO] = 0.0, r.flo[HTFLO_HVAP] = p.HVAP;
    const double prp[] = {p.rhoL, p.cpL, p.muL, p.kL, p.sigma, p.TVP};
    for (int i = 0; i < 6; ++i) r.prp[i] = prp[i];
    r.prp[HTPRP_HFG] = p.HFG, r.prp[HTPRP_RHOV] = p.rhoV, r.prp[HTPRP_CPV] = p.cpV;
    r.prp[HTPRP_VISV] = p.muV, r.prp[HTPRP_KV] = p.kV, r.prp[HTPRP_TBUB] = p.TBUB;
    r.prp[HTPRP_TDEW] = p.TDEW, r.prp[HTPRP_PSAT] = p.PSAT, r.prp[HTPRP_TB] = p.TB;
    r.prp[HTPRP_XQ] = p.XQ, r.prp[HTPRP_ZFAC] = p.ZFAC;
    r.tmp[HTTMP_QF] = p.QF, r.tmp[HTTMP_TW] = p.TW, r.res[HTRES_HIN] = p.HIN;
    return r;
}

}  // namespace

TEST(Hbtube, GivenHeatFluxPointsThatDidNotSettle) {
    // Random points of the property-suite domain where the relaxation
    // Tw <- (Tw + TB + q/h)/2 ended unsettled after 11 evaluations:
    //  - Chen (21), pure fluid, 580.8 kW/m2: h rises steeply with Tw and the
    //    relaxation oscillated (it stopped at TW = 410.18 K, HIN = 8070.9);
    //  - asymptotic (30), mixture: h is capped near hV/z by the vapour
    //    resistance, so the wall has to rise about 330 K and the halving
    //    steps were too slow (TW = 600.70 K, 0.1 K short of settling).
    const HbPoint points[] = {
        {1, 21, 4, 0.075690512421207917, 0.0044995882308828923, 1.2, 1.4031547517076568,
         356.74328628220434, 14891.156964649921, 775.67966484447891, 1235.0524272446996,
         1408.0036375962688, 0.00048997210941393698, 0.096870360851580281, 0.04741466350086114,
         25.269304197101235, 971915.47844462283, 3.0732464059238036, 1952.0822021661784,
         1.9221033862884022e-05, 0.041368763420575667, 335.9571314857501, 335.9571314857501,
         222713.29547343738, 337.88705701856554, 0.52619711146226378, 5.599887908670982e-05,
         580825.32471181918, 350.81529719534865, 3000.0},
        {1, 30, 4, 0.024169677028683553, 0.00045880862724255315, 1.0, 2.454534390970935,
         270.18426594521168, 10096.944445416295, 197.38916549800103, 625.23241456418407,
         3072.5567787642253, 0.00010103821100035101, 0.32925674468957872, 0.029845568074659538,
         20.19114423591375, 1195728.2860983687, 2.9116459204464729, 1511.0210614448611,
         1.2071443356166723e-05, 0.046048435165746193, 265.61092611483991, 270.61092611483991,
         168568.23784732792, 267.53709777052461, 0.90240208053319648, 0.00098510326388509149,
         48978.964099994839, 291.87012948981766, 0.0},
    };
    for (const HbPoint& p : points) {
        HtRecords r = boiling(p, 1);
        r.run_hb();
        const double NR = 1.0 / p.AOUT, TW = r.tmp[HTTMP_TW], HIN = r.res[HTRES_HIN];
        EXPECT_EQ(r.sta[HTSTA_INCONV], 0) << p.IMTH;
        // The heat flux is kept and balances the coefficient: QF = HIN (TW - TB).
        EXPECT_EQ(r.tmp[HTTMP_QF], NR * (p.QF / NR));
        EXPECT_NEAR(HIN * (TW - p.TB), r.tmp[HTTMP_QF], 1e-9 * r.tmp[HTTMP_QF]) << p.IMTH;
        // Inside the bracket: above TB, below TB + q/h(TB) (h(TB) from a
        // wall-temperature-given call at TB).
        HtRecords at_tb = boiling(p, 2);
        at_tb.tmp[HTTMP_TW] = p.TB;
        at_tb.run_hb();
        EXPECT_GT(TW, p.TB);
        EXPECT_LT(TW, p.TB + r.tmp[HTTMP_QF] / at_tb.res[HTRES_HIN]);
        // The reported coefficient and its parts are those at the reported TW.
        HtRecords at_tw = boiling(p, 2);
        at_tw.tmp[HTTMP_TW] = TW;
        at_tw.run_hb();
        for (int i = HTRES_HIN; i <= HTRES_HMIX; ++i) EXPECT_EQ(r.res[i], at_tw.res[i]) << i;
    }
}

TEST(Hbtube, ResultThatIsNotFiniteIsNotSettled) {
    // Chen with a vapour-pressure scale TVP of 1e-3 K (a random mixture point
    // otherwise): exp(dTs/TVP) overflows once the wall is 0.71 K above
    // saturation and the nucleate part HNUC is infinite, which was reported
    // as settled (INCONV = 0).
    const HbPoint p{1, 20, 1, 0.068941165877285673, 0.0037329066413092213, 1.0,
                    1.0303728622700332, 335.15113741226719, 14791.296855683857,
                    498.72617206342829, 616.84305832049813, 3200.8933145818874,
                    0.0010789095480485905, 0.17856089543615286, 0.0050140791021696732, 0.001,
                    631413.84416196158, 70.636986360470971, 1139.5249717587863,
                    1.1600279760521453e-05, 0.015893294966291709, 316.44043116951048,
                    336.44043116951048, 2725037.1230584597, 317.71247304629412,
                    0.78315156497263194, 1.8127749131979137e-06, 25015.435039155043,
                    320.0400558284212, 3000.0};
    HtRecords r = boiling(p, 1);
    r.run_hb();
    EXPECT_FALSE(std::isfinite(r.res[HTRES_HNUC]));
    EXPECT_EQ(r.sta[HTSTA_INCONV], PIPECORR_HT_NOT_FINITE);
    // A host that traps only invalid operations (-ffpe-trap=invalid) lets the
    // overflow pass and must get the same status: telling an infinity apart
    // is no invalid operation. In a child, so that a trap fails the test.
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        feenableexcept(FE_INVALID);
        HtRecords c = boiling(p, 1);
        c.run_hb();
        _exit(c.sta[HTSTA_INCONV]);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), PIPECORR_HT_NOT_FINITE);
}
