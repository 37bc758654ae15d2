// The operating point: derived inputs by hand, the refusal of each field, and
// each correlation evaluated at the derived inputs exactly as a host calling
// the export would evaluate it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "pipecorr.h"

namespace {

// The built-in well point: 0.1 m tubing at 60 degrees, 0.5 kg/s of gas at
// 80 kg/m3 and 6 kg/s of oil at 800 kg/m3.
PIPECORR_POINT well() {
    PIPECORR_POINT p{};
    p.D = 0.1;
    p.ROUGH = 4.6e-5;
    p.ANGLE = 60.0;
    p.P = 1.0e7;
    p.RHOG = 80.0;
    p.RHOL = 800.0;
    p.VISG = 1.5e-5;
    p.VISL = 2.0e-3;
    p.SIGMA = 0.02;
    p.GRAV = 9.81;
    p.GFLOW = 0.5;
    p.LFLOW = 6.0;
    p.GKIND = PIPECORR_FLOW_MASS;
    p.LKIND = PIPECORR_FLOW_MASS;
    return p;
}

TEST(PointDerive, BuiltInWellPointByHand) {
    PIPECORR_DERIVED d;
    const PIPECORR_POINT p = well();
    ASSERT_EQ(pipecorr_derive_point(&p, &d), PIPECORR_POINT_OK);
    // A = pi/4 0.1^2 = 7.853981634e-3 m2; GG = 0.5/A, GL = 6/A.
    EXPECT_NEAR(d.A, 7.853981633974483e-3, 1e-18);
    EXPECT_NEAR(d.GG, 63.66197723675813, 1e-11);
    EXPECT_NEAR(d.GL, 763.9437268410976, 1e-10);
    EXPECT_NEAR(d.GM, 827.6057040778557, 1e-10);
    EXPECT_NEAR(d.XG, 0.5 / 6.5, 1e-15);
    EXPECT_NEAR(d.XL, 6.0 / 6.5, 1e-15);
    // VSG = 63.662/80 = 0.795775, VSL = 763.944/800 = 0.954930, VM = 1.750704.
    EXPECT_NEAR(d.VSG, 0.7957747154594767, 1e-14);
    EXPECT_NEAR(d.VSL, 0.954929658551372, 1e-14);
    EXPECT_NEAR(d.VM, 1.750704374010849, 1e-14);
    // No-slip density = GM / VM (both flows at their own density) = 472.7273.
    EXPECT_NEAR(d.RHONS, 827.6057040778557 / 1.750704374010849, 1e-10);
    EXPECT_NEAR(d.SINT, std::sqrt(3.0) / 2.0, 1e-15);
    EXPECT_NEAR(d.EPS, 4.6e-4, 1e-18);
    EXPECT_NEAR(d.WG, 0.5, 1e-15);
    EXPECT_NEAR(d.WL, 6.0, 1e-14);

    // The same flows given as superficial velocities give the same inputs.
    PIPECORR_POINT v = p;
    v.GKIND = v.LKIND = PIPECORR_FLOW_VELOCITY;
    v.GFLOW = d.VSG;
    v.LFLOW = d.VSL;
    PIPECORR_DERIVED e;
    ASSERT_EQ(pipecorr_derive_point(&v, &e), PIPECORR_POINT_OK);
    EXPECT_NEAR(e.GM, d.GM, 1e-10);
    EXPECT_NEAR(e.RHONS, d.RHONS, 1e-10);
}

TEST(PointDerive, EachUnusableFieldIsNamedAndNothingIsWritten) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double PIPECORR_POINT::*field;
        double value;
        int32_t code;
    } cases[] = {
        {&PIPECORR_POINT::D, 0.0, PIPECORR_POINT_BAD_D},
        {&PIPECORR_POINT::D, 1e-170, PIPECORR_POINT_BAD_AREA},
        {&PIPECORR_POINT::ROUGH, -1e-6, PIPECORR_POINT_BAD_ROUGH},
        {&PIPECORR_POINT::ANGLE, 90.5, PIPECORR_POINT_BAD_ANGLE},
        {&PIPECORR_POINT::P, std::nan(""), PIPECORR_POINT_BAD_P},
        {&PIPECORR_POINT::RHOG, -1.0, PIPECORR_POINT_BAD_RHOG},
        {&PIPECORR_POINT::RHOL, inf, PIPECORR_POINT_BAD_RHOL},
        {&PIPECORR_POINT::RHOL, 80.0, PIPECORR_POINT_RHOL_NOT_ABOVE},
        {&PIPECORR_POINT::VISG, 0.0, PIPECORR_POINT_BAD_VISG},
        {&PIPECORR_POINT::VISL, -2e-3, PIPECORR_POINT_BAD_VISL},
        {&PIPECORR_POINT::SIGMA, 0.0, PIPECORR_POINT_BAD_SIGMA},
        {&PIPECORR_POINT::GRAV, 0.0, PIPECORR_POINT_BAD_GRAV},
        {&PIPECORR_POINT::GFLOW, -0.1, PIPECORR_POINT_BAD_GFLOW},
        {&PIPECORR_POINT::LFLOW, inf, PIPECORR_POINT_BAD_LFLOW},
        {&PIPECORR_POINT::GFLOW, 1.5e306, PIPECORR_POINT_GAS_OVERFLOW},  // 1.5e306 kg/s / A = 1.9e308
        {&PIPECORR_POINT::LFLOW, 1.5e306, PIPECORR_POINT_LIQ_OVERFLOW},
    };
    for (const Case& c : cases) {
        PIPECORR_POINT p = well();
        p.*c.field = c.value;
        PIPECORR_DERIVED d;
        std::memset(&d, 0x5a, sizeof d);
        PIPECORR_DERIVED untouched = d;
        EXPECT_EQ(pipecorr_derive_point(&p, &d), c.code) << c.value;
        EXPECT_EQ(std::memcmp(&d, &untouched, sizeof d), 0);
    }
    PIPECORR_POINT p = well();
    p.GFLOW = p.LFLOW = 0.0;
    PIPECORR_DERIVED d;
    EXPECT_EQ(pipecorr_derive_point(&p, &d), PIPECORR_POINT_NO_FLOW);
    p = well();
    p.GKIND = 2;
    EXPECT_EQ(pipecorr_derive_point(&p, &d), PIPECORR_POINT_BAD_GKIND);
    // Each flow representable, the sum of the two velocities not.
    p = well();
    p.GKIND = p.LKIND = PIPECORR_FLOW_VELOCITY;
    p.RHOG = 1e-300;
    p.RHOL = 1e-290;
    p.GFLOW = p.LFLOW = 1.7e308;
    EXPECT_EQ(pipecorr_derive_point(&p, &d), PIPECORR_POINT_SUM_OVERFLOW);
    EXPECT_EQ(pipecorr_derive_point(nullptr, &d), -1);
    EXPECT_EQ(pipecorr_point_gradient(3, &p, nullptr, nullptr), -1);
}

bool same(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The correlation at the point equals the export called with the derived
// inputs, bit for bit.
TEST(PointGradient, EqualsTheExportCalledWithTheDerivedInputs) {
    for (const double angle : {60.0, 0.0, -30.0}) {
        PIPECORR_POINT p = well();
        p.ANGLE = angle;
        PIPECORR_DERIVED d;
        ASSERT_EQ(pipecorr_derive_point(&p, &d), 0);
        PIPECORR_SETTINGS s;
        pipecorr_default_settings(&s);
        const double E = d.EPS, EM = s.EPSMIN;
        for (const int32_t corr : {1, 2, 4, 6, 7, 8, 9, 10, PIPECORR_CORR_BEGGS_BRILL}) {
            PIPECORR_GRADIENT g;
            ASSERT_EQ(pipecorr_point_gradient(corr, &p, &s, &g), 0);
            int32_t ierr = 0, reg = -99;
            double vfrac = NAN, pgf = NAN, pgh = NAN, accf = NAN, rhom = NAN, gm = d.GM;
            switch (corr) {
                case 1:
                    pipes1(0, &ierr, p.D, d.GM, d.XG, d.XL, d.GL, d.GG, p.RHOG, p.RHOL, p.RHOG, p.VISL, p.VISG, E, EM,
                           d.VSL, d.VSG, d.SINT, p.GRAV, &reg, &vfrac, &pgf, &pgh);
                    break;
                case 2:
                    pipes2(0, &ierr, p.D, d.GM, d.XG, d.XL, d.GL, d.GG, p.RHOG, p.RHOL, p.RHOG, p.VISL, p.VISG, E, EM,
                           d.VSL, d.VSG, d.SINT, p.GRAV, &reg, &vfrac, &pgf, &pgh);
                    break;
                case 4:
                    pipes4(0, &ierr, 0, d.GM, d.XG, d.XL, p.D, p.RHOG, p.RHOL, E, EM, p.VISG, p.VISL, d.SINT, p.GRAV,
                           &reg, &rhom, &vfrac, &pgf, &pgh);
                    break;
                case 6:
                case 8:
                case 9: {
                    auto* f = corr == 6 ? &pipes6 : corr == 8 ? &pipes8 : &pipes9;
                    f(0, &ierr, p.D, &gm, d.XG, d.XL, p.RHOG, p.RHOL, d.RHONS, d.GG, d.GL, p.VISG, p.VISL, d.VM,
                      d.VSG, d.VSL, d.SINT, p.GRAV, p.P, p.SIGMA, E, EM, &reg, &vfrac, 1, &accf, &pgf, &pgh);
                    break;
                }
                case 7:
                    pipes7(0, &ierr, p.D, d.GM, d.XG, d.XL, 0.0, p.RHOG, p.RHOL, d.RHONS, p.VISG, p.VISL, d.VM,
                           d.SINT, p.GRAV, p.P, p.SIGMA, E, EM, &reg, &vfrac, &pgf, &pgh);
                    break;
                case 10:
                    pipes10(0, &ierr, p.D, d.GM, p.RHOG, p.RHOL, p.VISG, p.VISL, d.VM, d.VSG, d.VSL, d.SINT, p.GRAV,
                            p.SIGMA, E, EM, &reg, &vfrac, &pgf, &pgh);
                    break;
                case PIPECORR_CORR_BEGGS_BRILL:
                    pipecorr_beggs_brill(0, &ierr, 0, p.D, E, EM, p.RHOG, p.RHOL, p.VISG, p.VISL, p.SIGMA, d.VSG,
                                         d.VSL, d.SINT, p.GRAV, p.P, &reg, &vfrac, &accf, &pgf, &pgh);
                    break;
            }
            SCOPED_TRACE(testing::Message() << "pipes" << corr << " at " << angle << " degrees");
            EXPECT_EQ(g.IERR, ierr);
            EXPECT_EQ(g.HASREG, reg != -99);
            if (g.HASREG) {
                EXPECT_EQ(g.REG, reg);
            }
            EXPECT_TRUE(same(g.VFRAC, vfrac));
            EXPECT_TRUE(same(g.PGF, pgf));
            EXPECT_TRUE(same(g.PGH, pgh));
            EXPECT_TRUE(same(g.RHOM, rhom));
            EXPECT_TRUE(same(g.GM, gm));
            const double a = std::isnan(accf) && ierr >= 0 ? 1.0 : accf;
            EXPECT_TRUE(same(g.ACCF, a));
            if (ierr >= 0) {
                EXPECT_TRUE(same(g.TOTAL, (pgf + pgh) / a));
            }
        }
    }
}

// Beggs and Brill takes its holdup correction from the settings; choked flow
// (Ek >= 1, IERR -34) keeps its outputs and factor 1 - Ek but has no total.
TEST(PointGradient, BeggsBrillSettingsAndChokedFlow) {
    PIPECORR_POINT p = well();
    PIPECORR_SETTINGS s;
    pipecorr_default_settings(&s);
    PIPECORR_GRADIENT g0, g1;
    ASSERT_EQ(pipecorr_point_gradient(PIPECORR_CORR_BEGGS_BRILL, &p, &s, &g0), 0);
    s.IHCORR = 1;
    ASSERT_EQ(pipecorr_point_gradient(PIPECORR_CORR_BEGGS_BRILL, &p, &s, &g1), 0);
    ASSERT_EQ(g0.IERR, 0);
    // Uphill: Payne's 0.924 lowers the holdup, so the void fraction rises.
    EXPECT_GT(g1.VFRAC, g0.VFRAC);
    EXPECT_TRUE(same(g0.TOTAL, (g0.PGF + g0.PGH) / g0.ACCF));
    p.P = 100.0;
    ASSERT_EQ(pipecorr_point_gradient(PIPECORR_CORR_BEGGS_BRILL, &p, &s, &g1), 0);
    EXPECT_EQ(g1.IERR, -34);
    EXPECT_LT(g1.ACCF, 0.0);
    EXPECT_FALSE(std::isnan(g1.PGF));
    EXPECT_TRUE(std::isnan(g1.TOTAL));
}

// A smooth pipe: with no roughness floor the annular model refuses the point;
// the default floor lets it run, and gives what a rough pipe of that relative
// roughness gives (the floor only reaches the friction factor).
TEST(PointGradient, DefaultRoughnessFloorLetsTheAnnularModelRunForASmoothPipe) {
    PIPECORR_POINT p = well();
    p.ROUGH = 0.0;
    p.GKIND = p.LKIND = PIPECORR_FLOW_VELOCITY;
    p.GFLOW = 20.0;
    p.LFLOW = 0.05;
    PIPECORR_SETTINGS s;
    pipecorr_default_settings(&s);
    EXPECT_EQ(s.EPSMIN, PIPECORR_DEFAULT_EPSMIN);
    EXPECT_TRUE(std::isnan(s.RHOREF));
    EXPECT_EQ(s.ICHOKE, 1);
    PIPECORR_GRADIENT g;
    ASSERT_EQ(pipecorr_point_gradient(PIPECORR_CORR_PIPES10, &p, &s, &g), 0);
    EXPECT_EQ(g.IERR, 0);
    EXPECT_TRUE(std::isfinite(g.TOTAL));
    PIPECORR_POINT rough = p;
    rough.ROUGH = PIPECORR_DEFAULT_EPSMIN * p.D;
    PIPECORR_GRADIENT h;
    ASSERT_EQ(pipecorr_point_gradient(PIPECORR_CORR_PIPES10, &rough, &s, &h), 0);
    EXPECT_NEAR(g.TOTAL, h.TOTAL, 1e-9 * std::fabs(h.TOTAL));
    s.EPSMIN = 0.0;
    ASSERT_EQ(pipecorr_point_gradient(PIPECORR_CORR_PIPES10, &p, &s, &g), 0);
    EXPECT_EQ(g.IERR, -30);
    EXPECT_TRUE(std::isnan(g.TOTAL));
}

}  // namespace
