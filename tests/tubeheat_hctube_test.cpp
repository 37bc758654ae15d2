// Condensation in-tube coefficient: falling film (VFILM), stratified and
// inclined tubes, shear, the vapour side (VAPSID) with its statuses, the dry
// wall and the wall balance. Expected values are worked by hand from the
// correlations (arithmetic in the comments).
#include <gtest/gtest.h>

#include <cmath>

#include "pipecorr.h"
#include "support/tubeheat_records.h"
#include "tubeheat/hctube.h"

namespace {

using pipecorr::test::HtRecords;
using pipecorr::test::kSentinel;

// A refrigerant condensing at its dew point 320 K in one tube, D = 0.01 m,
// ATUBE = 1e-4 m2, W = 0.02 kg/s (G = 200), x = 0.5, cooled by an outside at
// 300 K with HOUT = 3000; no wall shear and no vapour-side term unless a test
// sets them. PrL = 1500 * 1.8e-4 / 0.075 = 3.6.
HtRecords condensing(int32_t IORNT) {
    HtRecords r;
    r.opt[HTOPT_IORNT] = IORNT;
    r.opt[HTOPT_IVAP] = 1;
    r.opt[HTOPT_IDSH] = 0;
    r.geo[HTGEO_NTUBE] = 1.0;
    r.geo[HTGEO_D] = 0.01;
    r.geo[HTGEO_ATUBE] = 1e-4;
    r.geo[HTGEO_AIN] = 1.0;
    r.geo[HTGEO_AOUT] = 1.0;
    r.flo[HTFLO_W] = 0.02;
    r.flo[HTFLO_TOUT] = 300.0;
    r.flo[HTFLO_HOUT] = 3000.0;
    r.flo[HTFLO_HVAP] = 300.0;
    r.flo[HTFLO_DPFR] = 0.0;
    r.flo[HTFLO_SINCL] = 0.0;
    r.prp[HTPRP_RHOL] = 1100.0;
    r.prp[HTPRP_CPL] = 1500.0;
    r.prp[HTPRP_VISL] = 1.8e-4;
    r.prp[HTPRP_KL] = 0.075;
    r.prp[HTPRP_SIGMA] = 0.007;
    r.prp[HTPRP_HFG] = 1.6e5;
    r.prp[HTPRP_RHOV] = 50.0;
    r.prp[HTPRP_CPV] = 1100.0;
    r.prp[HTPRP_VISV] = 1.3e-5;
    r.prp[HTPRP_CPX] = 0.0;
    r.prp[HTPRP_TDEW] = 320.0;
    r.prp[HTPRP_TVCODE] = 0.0;
    r.prp[HTPRP_TB] = 320.0;
    r.prp[HTPRP_XQ] = 0.5;
    r.prp[HTPRP_ZFAC] = 0.0;
    r.prp[HTPRP_HFGM] = 1.6e5;
    r.prp[HTPRP_DTV1] = 2.0;
    r.prp[HTPRP_DTV2] = 3.0;
    r.prp[HTPRP_YV] = 0.5;
    r.prp[HTPRP_DYDT] = 0.02;
    r.prp[HTPRP_RMH] = 1e-3;
    r.res[HTRES_HIN] = 0.0;
    r.res[HTRES_HFILM] = 0.0;
    return r;
}

// HTRES 6 and 8-10 are not written; HTTMP 3-4 are not used; HTSTA 3-10 cleared.
void expect_untouched(const HtRecords& r) {
    EXPECT_EQ(r.res[5], kSentinel);
    for (int i = 7; i < HTRES_LEN; ++i) EXPECT_EQ(r.res[i], kSentinel) << "HTRES index " << i;
    EXPECT_EQ(r.tmp[2], kSentinel);
    EXPECT_EQ(r.tmp[3], kSentinel);
    for (int i = 2; i < HTSTA_LEN; ++i) EXPECT_EQ(r.sta[i], 0) << "HTSTA index " << i;
}

// Falling film of the refrigerant at 0.02 kg/s in D = 0.01 m:
//   L = (1.8e-4/1100)^0.6666 / 9.807^(1/3) = 1.3992434e-5 m
//   Ref = 4 * 0.02 / (3.14159 * 0.01 * 1.8e-4) = 14147.118
//   Ka = (1.8e-4/(1100 * 0.007))^3 * 9.807 * 1.8e-4 = 2.2550388e-17
//   u = 4.98 Ka^-0.2 = 10631.598, t = 230800 Ka^0.11 3.6^-1.625 = 424.70872
//   v = 10631.598, b = 5100 * 3.6^-1.05 = 1328.7784, A = 424.70872; v >= b, w = b
//   Ref > w and v >= b: turbulent, Nu = 0.0038 Ref^0.4 3.6^0.65 = 0.3996202
//   h = Nu * 0.075 / L = 2141.9799
constexpr double kFilm = 2141.9799197580123;

// Without surface tension, PrL = 3.6: u = 2460 * 3.6^-0.65 = 1069.8884,
// t = 7663 * 3.6^-1.267 = 1512.0410, b = 1328.7784, so v = 1069.8884 < b and
// w = v, A = 1512.0410. Ref = 4 mt/(3.14159 * 0.01 * 1.8e-4):
//   Ref 20:   1.1 Ref^-0.3333 = 0.4052839        h = 2172.3379
//   Ref 500:  0.756 Ref^-0.22 = 0.1926409        h = 1032.5626
//   Ref 1200: 0.756 v^-0.22 = 0.1629549 (plateau) h = 873.44450
//   Ref 2000: 0.0038 Ref^0.4 3.6^0.65 = 0.1827226 h = 979.40023
TEST(Hctube, FallingFilmRegions) {
    HtRecords r = condensing(1);
    EXPECT_NEAR(pipecorr::VFILM(0.02, 0.01, r.prp), kFilm, 1e-8);
    EXPECT_EQ(pipecorr::VFILM(9e-7, 0.01, r.prp), 1e6);
    r.prp[HTPRP_SIGMA] = 0.0;
    struct Case {
        double mt, h;
    } cases[] = {{2.8274310000000002e-05, 2172.337854986489},
                 {0.00070685775, 1032.5625681078423},
                 {0.0016964586, 873.444495439135},
                 {0.002827431, 979.4002330536192}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mt);
        EXPECT_NEAR(pipecorr::VFILM(c.mt, 0.01, r.prp), c.h, 1e-8);
    }
}

// Vertical tube without wall shear (DPFR = 0) and without a vapour-side term:
// the film coefficient is the falling film alone, h = 2141.9799, and the
// overall coefficient is h in series with nothing. The wall balance:
//   TW = (300 * 3000 + 320 h)/(h + 3000) = 308.33134, QF = 3000 (TW - 300)
//   = 24994.029, and the condensate surface sits at TB: TI = QF/h + TW = 320.
// Pass 1 starts from the estimates 1000/5000, pass 2 reproduces pass 1 and the
// calculation settles. No shear: the suction factor would have been infinite
// and the shear part NaN.
TEST(Hctube, VerticalFallingFilmWithoutShear) {
    HtRecords r = condensing(1);
    r.run_hc();
    EXPECT_NEAR(r.res[HTRES_HFILM], kFilm, 1e-8);
    EXPECT_NEAR(r.res[HTRES_HGRAV], kFilm, 1e-8);
    EXPECT_EQ(r.res[HTRES_HSHEAR], 0.0);
    EXPECT_NEAR(r.res[HTRES_HIN], kFilm, 1e-8);
    EXPECT_EQ(r.res[HTRES_HVAPS], 0.0);
    EXPECT_EQ(r.res[HTRES_RMIS], 0.0);
    EXPECT_NEAR(r.tmp[HTTMP_TW], 308.3313429969941, 1e-9);
    EXPECT_NEAR(r.tmp[HTTMP_QF], 24994.028990982373, 1e-7);
    EXPECT_NEAR(r.tmp[HTTMP_TI], 320.0, 1e-9);
    EXPECT_EQ(r.sta[HTSTA_INCONV], 0);
    EXPECT_EQ(r.sta[HTSTA_IVST], 0);
    expect_untouched(r);
}

// Horizontal without shear: h = P h_g (the shear part is 0), with the stratified
// fraction of the perimeter
//   ReL = 200 * 0.5 * 0.01 / 1.8e-4 = 5555.556, ReV = 200 * 0.5 * 0.01 / 1.3e-5
//   = 76923.08, c1 = 1.74e-5 / (ReL ReV)^0.5 = 8.4169971e-10
//   P = min(1, min(0.27 ReV^0.1 = 0.8317052, 9.807 * 1100 * 1050 * 0.01^3 /
//       1.8e-4^2 * c1 = 0.2942594)) = 0.2942594
// An inclined tube with SINCL = 0 takes the horizontal coefficient; its gravity
// part is reported as the falling film.
TEST(Hctube, HorizontalAndLevelInclinedTube) {
    HtRecords h = condensing(0);
    h.run_hc();
    EXPECT_EQ(h.sta[HTSTA_INCONV], 0);
    EXPECT_EQ(h.res[HTRES_HSHEAR], 0.0);
    EXPECT_NEAR(h.res[HTRES_HFILM] / h.res[HTRES_HGRAV], 0.2942593872666336, 1e-12);
    expect_untouched(h);

    HtRecords i = condensing(2);
    i.run_hc();
    EXPECT_EQ(i.res[HTRES_HFILM], h.res[HTRES_HFILM]);
    EXPECT_EQ(i.res[HTRES_HIN], h.res[HTRES_HIN]);
    EXPECT_EQ(i.tmp[HTTMP_QF], h.tmp[HTTMP_QF]);
    EXPECT_EQ(i.tmp[HTTMP_TW], h.tmp[HTTMP_TW]);
    EXPECT_NEAR(i.res[HTRES_HGRAV], kFilm, 1e-8);
}

// A tube inclined downward weighs the falling film by the tilt, not by its
// sign: SINCL = -0.5 gives exactly the result of +0.5, with the weight
// a = asin(0.5)/1.570795 = 0.3333336 on the falling film (h = a h_v + (1 - a)
// h_hor, so at least a * 2141.98). With a = -0.3333 the film coefficient was
// pushed below the horizontal value.
TEST(Hctube, DownwardInclinationUsesTheTilt) {
    HtRecords up = condensing(2);
    up.flo[HTFLO_SINCL] = 0.5;
    up.run_hc();
    HtRecords down = condensing(2);
    down.flo[HTFLO_SINCL] = -0.5;
    down.run_hc();
    HtRecords level = condensing(0);
    level.run_hc();
    EXPECT_EQ(down.res[HTRES_HFILM], up.res[HTRES_HFILM]);
    EXPECT_EQ(down.res[HTRES_HIN], up.res[HTRES_HIN]);
    EXPECT_EQ(down.tmp[HTTMP_QF], up.tmp[HTTMP_QF]);
    EXPECT_GT(down.res[HTRES_HFILM], 0.3333336148881929 * kFilm);
    EXPECT_GT(down.res[HTRES_HFILM], level.res[HTRES_HFILM]);
    EXPECT_LT(down.res[HTRES_HFILM], kFilm);
}

// Wall shear from DPFR = -2000 Pa/m: tau0 = 2000 * 0.25 * 0.01 = 5 Pa. The
// condensing flux raises it by the suction factor phi = m/(1 - exp(-m)),
// m = q/HFGM * uV/tau0 with uV = 200 * 0.5/50 = 2 m/s. The film profile:
// ReL = 5555.6 > 1483, delta+ = 0.0504 ReL^0.875 = 95.294337 > 30,
// F2 = 5 (3.6 + ln(1 + 18) + 0.5 ln(delta+/30)) = 35.611627, so
// h_sh = (1100 tau)^0.5 * 1500 / F2 = 3123.7825 phi^0.5. Vertical: the film
// coefficient is (h_sh^2 + h_v^2)^0.5. The last pass used the heat flux of the
// pass before, within 1 % of the returned one (phi then within 2e-4).
TEST(Hctube, WallShearWithSuction) {
    HtRecords r = condensing(1);
    r.flo[HTFLO_DPFR] = -2000.0;
    r.run_hc();
    EXPECT_EQ(r.sta[HTSTA_INCONV], 0);
    const double m = r.tmp[HTTMP_QF] / 1.6e5 * 2.0 / 5.0;
    const double phi = m / (1.0 - std::exp(-m));
    EXPECT_GT(phi, 1.01);
    EXPECT_NEAR(r.res[HTRES_HSHEAR], 3123.782465948728 * std::sqrt(phi), 2e-4 * 3123.78);
    EXPECT_NEAR(r.res[HTRES_HFILM], std::hypot(r.res[HTRES_HSHEAR], kFilm), 1e-9);
    EXPECT_NEAR(r.res[HTRES_HGRAV], kFilm, 1e-8);
}

// Dry wall: with TOUT = 330 above the dew point the wall stays dry,
// (320 * 300 + 330 * 3000)/(300 + 3000) = 329.09091 >= TDEW: HIN = HVAP = 300,
// HTRES(5) = 300, TW = (330 * 3000 + 320 * 300)/3300 = 329.09091,
// QF = 3000 (TW - 330) = -2727.2727; TI keeps q/h_film + TW of the pass.
TEST(Hctube, DryWallReturnsTheVapourCoefficient) {
    HtRecords r = condensing(1);
    r.flo[HTFLO_TOUT] = 330.0;
    r.run_hc();
    EXPECT_EQ(r.res[HTRES_HIN], 300.0);
    EXPECT_EQ(r.res[HTRES_HVAPS], 300.0);
    EXPECT_EQ(r.res[HTRES_RMIS], 0.0);
    EXPECT_NEAR(r.tmp[HTTMP_TW], 329.09090909090907, 1e-9);
    EXPECT_NEAR(r.tmp[HTTMP_QF], -2727.272727272805, 1e-7);
    EXPECT_NEAR(r.tmp[HTTMP_TI], r.tmp[HTTMP_QF] / r.res[HTRES_HFILM] + r.tmp[HTTMP_TW], 1e-9);
    EXPECT_EQ(r.sta[HTSTA_INCONV], 0);
    EXPECT_EQ(r.sta[HTSTA_IVST], 0);
    expect_untouched(r);
}

// Vapour-side resistance in series with the film (ZFAC = 1e-3):
//  IVAP = 1: O = cpV x ZFAC / HVAP = 1100 * 0.5 * 1e-3 / 300 = 1.8333333e-3,
//   HTRES(5) = 1/O = 545.45455, HIN = 1/(1/h_film + O).
//  IVAP = 2 (and 0): the Ackermann factor (below 1) raises O, so HTRES(5) is
//   lower, and still 1/HIN = 1/h_film + 1/HTRES(5).
//  IVAP = 3 with an accepted mass-transfer balance: O comes from the balance,
//   in the same series form.
TEST(Hctube, VapourSideResistance) {
    HtRecords one = condensing(1);
    one.prp[HTPRP_ZFAC] = 1e-3;
    one.run_hc();
    EXPECT_NEAR(one.res[HTRES_HVAPS], 545.4545454545454, 1e-9);
    EXPECT_NEAR(one.res[HTRES_HIN], 1.0 / (1.0 / kFilm + 1.8333333333333335e-3), 1e-9);
    EXPECT_EQ(one.sta[HTSTA_IVST], 0);

    for (int32_t IVAP : {2, 0, 3}) {
        SCOPED_TRACE(IVAP);
        HtRecords r = condensing(1);
        r.prp[HTPRP_ZFAC] = 1e-3;
        r.opt[HTOPT_IVAP] = IVAP;
        r.run_hc();
        EXPECT_EQ(r.sta[HTSTA_INCONV], 0);
        EXPECT_EQ(r.sta[HTSTA_IVST], 0);
        if (IVAP != 3) {
            EXPECT_LT(r.res[HTRES_HVAPS], 545.4545454545454);
        }
        EXPECT_NEAR(1.0 / r.res[HTRES_HIN], 1.0 / kFilm + 1.0 / r.res[HTRES_HVAPS], 1e-12);
        EXPECT_EQ(r.res[HTRES_RMIS], 0.0);
    }
}

// Superheated vapour with the desuperheating blend (IDSH = 1), TB = 323 above
// TDEW = 320: s = min(1, (323 - 320) * 300 / ((320 - 300) * 3000)) = 0.015,
// HIN = 1/((1 - s)/h_film + s/HVAP), HTRES(5) = 1/(1/HIN - 1/h_film).
TEST(Hctube, DesuperheatingBlend) {
    HtRecords r = condensing(1);
    r.opt[HTOPT_IDSH] = 1;
    r.prp[HTPRP_TB] = 323.0;
    r.run_hc();
    const double hf = r.res[HTRES_HFILM];
    EXPECT_NEAR(hf, kFilm, 1e-8);
    EXPECT_NEAR(r.res[HTRES_HIN], 1.0 / (0.985 / hf + 0.015 / 300.0), 1e-9);
    EXPECT_NEAR(r.res[HTRES_HVAPS], 1.0 / (1.0 / r.res[HTRES_HIN] - 1.0 / hf), 1e-6);
}

// The vapour temperature raised by the code (31: TB + 2 + 3) while TB is not
// above TDEW: the blend weight (TB - TDEW) HVAP/(...) is 0 or negative and is
// held at 0, so the blend changes nothing: the results equal those without
// IDSH. At TB = TDEW the old form divided by zero for HTRES(5); at TB < TDEW
// it moved the coefficient away from the film value.
TEST(Hctube, DesuperheatingWeightIsLimited) {
    for (double TB : {320.0, 319.0}) {
        SCOPED_TRACE(TB);
        HtRecords plain = condensing(1);
        plain.prp[HTPRP_TVCODE] = 31.0;
        plain.prp[HTPRP_TB] = TB;
        plain.run_hc();
        HtRecords blend = condensing(1);
        blend.prp[HTPRP_TVCODE] = 31.0;
        blend.prp[HTPRP_TB] = TB;
        blend.opt[HTOPT_IDSH] = 1;
        blend.run_hc();
        EXPECT_EQ(blend.res[HTRES_HIN], plain.res[HTRES_HIN]);
        EXPECT_EQ(blend.res[HTRES_HVAPS], 0.0);
        EXPECT_EQ(blend.tmp[HTTMP_QF], plain.tmp[HTTMP_QF]);
        EXPECT_TRUE(std::isfinite(blend.res[HTRES_HIN]));
    }
}

// Starting estimates on the host reference (NR = 2 here): both below 1e-5 mean
// 1000 and 5000 inside; a missing film estimate is 4000 + h1; a missing overall
// estimate is half the film estimate. Equivalent starts give identical results.
TEST(Hctube, StartingEstimates) {
    auto run = [](double e1, double e2) {
        HtRecords r = condensing(0);
        r.geo[HTGEO_AIN] = 2.0;
        r.flo[HTFLO_DPFR] = -2000.0;
        r.res[HTRES_HIN] = e1;
        r.res[HTRES_HFILM] = e2;
        r.run_hc();
        return r;
    };
    auto same = [](const HtRecords& a, const HtRecords& b) {
        for (int i = 0; i < HTRES_LEN; ++i) EXPECT_EQ(a.res[i], b.res[i]) << i;
        for (int i = 0; i < HTTMP_LEN; ++i) EXPECT_EQ(a.tmp[i], b.tmp[i]) << i;
    };
    same(run(0.0, 0.0), run(2000.0, 10000.0));
    same(run(3000.0, 0.0), run(3000.0, 2.0 * (4000.0 + 1500.0)));
    same(run(0.0, 6000.0), run(3000.0, 6000.0));
}

// HOUT = 0 (an insulated outside): the start is the limit of the balance, no
// heat flux and the wall at TB (not 0 * infinity). Without cooling the wall
// stays at the vapour temperature, a dry wall: HIN = HVAP, and the condensate
// surface of the pass is q/h_film + TW = 320.
TEST(Hctube, InsulatedOutsideIsFinite) {
    HtRecords r = condensing(1);
    r.flo[HTFLO_HOUT] = 0.0;
    r.run_hc();
    EXPECT_EQ(r.tmp[HTTMP_QF], 0.0);
    EXPECT_EQ(r.tmp[HTTMP_TW], 320.0);
    EXPECT_EQ(r.tmp[HTTMP_TI], 320.0);
    EXPECT_EQ(r.res[HTRES_HIN], 300.0);
    EXPECT_NEAR(r.res[HTRES_HFILM], kFilm, 1e-8);
    EXPECT_EQ(r.sta[HTSTA_INCONV], 0);
}

// VAPSID alone, on host values, with the balance of a film h = 2000 against the
// outside (ZFAC = 0, IVAP = 1): TW = (300 * 3000 + 320 * 2000)/5000 = 308,
// q = 3000 * 8 = 24000, TI = 24000/2000 + 308 = 320. The settle status compares
// the new values with the ones given: 0 when both agree, 1 when only the wall
// temperature moved by more than 0.1 K, 2 when the heat flux moved by more than
// 1 %.
TEST(Vapsid, SettleStatus) {
    struct Case {
        double q, Tw;
        int32_t status;
    } cases[] = {
        {24000.0, 308.0, 0}, {24000.0, 308.5, 1}, {24100.0, 308.05, 0}, {25000.0, 308.0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.q);
        HtRecords r = condensing(1);
        r.res[HTRES_HFILM] = 2000.0;
        r.tmp[HTTMP_QF] = c.q;
        r.tmp[HTTMP_TW] = c.Tw;
        pipecorr::VAPSID(r.opt, r.flo, r.prp, r.tmp, r.res, r.sta);
        EXPECT_EQ(r.sta[HTSTA_INCONV], c.status);
        EXPECT_NEAR(r.tmp[HTTMP_TW], 308.0, 1e-12);
        EXPECT_NEAR(r.tmp[HTTMP_QF], 24000.0, 1e-9);
        EXPECT_NEAR(r.tmp[HTTMP_TI], 320.0, 1e-12);
        EXPECT_NEAR(r.res[HTRES_HIN], 2000.0, 1e-9);
        EXPECT_EQ(r.res[HTRES_HVAPS], 0.0);
    }
}

// The vapour-side statuses.
//  13: superheated bulk (TB = 325 > TDEW) with a weak film (h = 100) and a
//   strong vapour term: the interface-temperature iteration swings and is not
//   settled after 5 steps; no mass-transfer mismatch is reported.
//  11: IVAP = 3 with a saturation curve that does not change with temperature
//   (DYDT = 0): the interface and bulk mole fractions agree, so the
//   mass-transfer step does not apply and O, P stay from the sensible step.
//  12: IVAP = 3 with a saturation curve falling with temperature and RMH
//   chosen so the vapour-side flux vanishes at TOUT together with the wall
//   flux: the bisection closes in on TOUT where the relative mismatch stays
//   near a constant above 1 %, and 30 steps end without acceptance; the last
//   mismatch is returned.
TEST(Vapsid, VapourSideStatuses) {
    HtRecords s13 = condensing(1);
    s13.opt[HTOPT_IVAP] = 2;
    s13.flo[HTFLO_HOUT] = 300.0;
    s13.flo[HTFLO_HVAP] = 30.0;
    s13.prp[HTPRP_ZFAC] = 1e-5;
    s13.prp[HTPRP_TB] = 325.0;
    s13.res[HTRES_HFILM] = 100.0;
    s13.tmp[HTTMP_QF] = 2e4;
    s13.tmp[HTTMP_TW] = 305.0;
    pipecorr::VAPSID(s13.opt, s13.flo, s13.prp, s13.tmp, s13.res, s13.sta);
    EXPECT_EQ(s13.sta[HTSTA_IVST], 13);
    EXPECT_EQ(s13.res[HTRES_RMIS], 0.0);

    HtRecords s11 = condensing(1);
    s11.opt[HTOPT_IVAP] = 3;
    s11.prp[HTPRP_ZFAC] = 1e-3;
    s11.prp[HTPRP_DYDT] = 0.0;
    s11.res[HTRES_HFILM] = 2000.0;
    s11.tmp[HTTMP_QF] = 2e4;
    s11.tmp[HTTMP_TW] = 305.0;
    pipecorr::VAPSID(s11.opt, s11.flo, s11.prp, s11.tmp, s11.res, s11.sta);
    EXPECT_EQ(s11.sta[HTSTA_IVST], 11);
    EXPECT_EQ(s11.res[HTRES_RMIS], 0.0);
    HtRecords two = s11;
    two.opt[HTOPT_IVAP] = 2;
    two.tmp[HTTMP_QF] = 2e4;
    two.tmp[HTTMP_TW] = 305.0;
    pipecorr::VAPSID(two.opt, two.flo, two.prp, two.tmp, two.res, two.sta);
    EXPECT_EQ(s11.res[HTRES_HIN], two.res[HTRES_HIN]);

    // y(T) = 0.5 exp(wc (1/T - 1/320)), wc = -320^2 * (-0.01)/0.5 = 2048:
    // y(300) = 0.7660709, Wb = 1 - y(320) = 0.5; the Ackermann factor at 300 K
    // (f/N = (1100/1.6e5)/(1100 * 0.5 * 1e-3)) is a = 0.8925742; RMH =
    // -(320 - 300) a / (1.6e5 ln((1 - 0.7660709)/0.5)) = 1.4688418e-4.
    HtRecords s12 = condensing(1);
    s12.opt[HTOPT_IVAP] = 3;
    s12.prp[HTPRP_ZFAC] = 1e-3;
    s12.prp[HTPRP_DYDT] = -0.01;
    s12.prp[HTPRP_RMH] = 0.00014688417829380275;
    s12.res[HTRES_HFILM] = 3000.0;
    s12.tmp[HTTMP_QF] = 2e4;
    s12.tmp[HTTMP_TW] = 305.0;
    pipecorr::VAPSID(s12.opt, s12.flo, s12.prp, s12.tmp, s12.res, s12.sta);
    EXPECT_EQ(s12.sta[HTSTA_IVST], 12);
    EXPECT_GT(s12.res[HTRES_RMIS], 0.01);
}

}  // namespace
