// Physical properties of the two-phase correlations over random valid points
// (the domain is documented at random_twophase): finite outputs or a listed
// error code, void fractions in [0, 1], friction opposing the flow, and a
// hydrostatic gradient -g sin(theta) rho with rho between the phase densities.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>
#include <set>
#include <string>

#include "support/twophase_points.h"

namespace {

using pipecorr::test::call_twophase;
using pipecorr::test::kTwoPhaseExports;
using pipecorr::test::random_twophase;
using pipecorr::test::TwoPhasePoint;

const std::set<int32_t> kCodes = {-3,  -5,  -14, -15, -18, -19, -20, -21, -22, -23, -24,
                                  -25, -26, -27, -28, -29, -30, -31, -32, -33, -34};

TEST(TwoPhaseProperties, RandomValidPoints) {
    std::mt19937_64 rng(2026);
    std::map<std::string, int> errors, calls;
    for (int k = 0; k < 3000; ++k) {
        const TwoPhasePoint p = random_twophase(rng);
        for (const char* name : kTwoPhaseExports) {
            for (int32_t ichoke : {0, 1}) {
                const auto r = call_twophase(name, p, 0, ichoke, ichoke ? 5 : 1);
                ++calls[name];
                if (r.IERR != 0) {
                    ++errors[name];
                    EXPECT_TRUE(kCodes.count(r.IERR)) << name << " IERR " << r.IERR;
                    continue;
                }
                SCOPED_TRACE(std::string(name) + " D=" + std::to_string(p.D) +
                             " VSG=" + std::to_string(p.VSG) + " VSL=" + std::to_string(p.VSL));
                ASSERT_TRUE(std::isfinite(r.VFRAC) && std::isfinite(r.PGF) && std::isfinite(r.PGH));
                EXPECT_GE(r.VFRAC, 0.0);
                EXPECT_LE(r.PGF, 0.0);
                const bool mech = std::string(name) == "pipes10";
                if (mech && (r.REG == 3 || r.REG == 4)) {
                    // The slug-unit model gives the Taylor bubble no weight: the
                    // mixture density is beta*rhoLS, which at short slugs falls
                    // below the gas density, and VFRAC = (rhoL - beta rhoLS)/(rhoL
                    // - rhoG) then exceeds 1. Check that relation instead.
                    if (p.SINT > 0.01) {
                        const double rho = -r.PGH / (p.GRAV * p.SINT);
                        EXPECT_NEAR(r.VFRAC, (p.RHOL - rho) / (p.RHOL - p.RHOG), 1e-9);
                    }
                    continue;
                }
                if (mech && r.REG == 5) {
                    // Annular flow: VFRAC is the gas fraction of the core, whose
                    // entrainment is not clamped, so it may slightly exceed 1.
                    EXPECT_LE(r.VFRAC, 1.01);
                    continue;
                }
                EXPECT_LE(r.VFRAC, 1.0);
                if (std::string(name) == "pipes8" && r.REG == 2 && r.VFRAC == 0.0) {
                    // Orkiszewski's slug density, with its liquid distribution
                    // coefficient, can leave [rhoG, rhoL]; the void fraction is
                    // then not stored (it keeps the caller's 0 here) while the
                    // gradients are.
                    continue;
                }
                if (p.SINT > 0.01) {
                    const double rho = -r.PGH / (p.GRAV * p.SINT);
                    EXPECT_GE(rho, p.RHOG * (1 - 1e-12));
                    EXPECT_LE(rho, p.RHOL * (1 + 1e-12));
                }
                if (r.ACCF != 0.0) {
                    EXPECT_GT(r.ACCF, 0.0);
                    EXPECT_LE(r.ACCF, 1.0);
                }
                EXPECT_LE(r.GM, p.GM());
                EXPECT_GT(r.GM, 0.0);
            }
        }
    }
    for (const auto& [name, n] : calls) {
        // Errors on valid points are allowed where the method has no answer,
        // but they must stay the exception.
        EXPECT_LT(errors[name], n / 2) << name << " failed " << errors[name] << " of " << n;
        std::printf("%-8s %5d calls, %5d error returns\n", name.c_str(), n, errors[name]);
    }
}

TEST(TwoPhaseProperties, BeggsBrillAnyInclinationAndCorrection) {
    // The same domain mirrored to downhill flow, with each holdup correction:
    // holdup in [0, 1], never below the no-slip fraction in level and upward
    // flow, friction against the flow, the slip density between the phases,
    // ACCF = 1 - rhos VM VSG/P, and the corrections only lower the holdup
    // (Palmer's factors below Payne's, both below 1).
    std::mt19937_64 rng(2027);
    int choked = 0;
    for (int k = 0; k < 3000; ++k) {
        TwoPhasePoint p = random_twophase(rng);
        if (k % 2 == 1) p.SINT = -p.SINT;
        double vfrac[3];
        for (int32_t c = 0; c < 3; ++c) {
            p.IHCORR = c;
            const auto r = call_twophase("pipecorr_beggs_brill", p);
            SCOPED_TRACE("IHCORR=" + std::to_string(c) + " D=" + std::to_string(p.D) +
                         " VSG=" + std::to_string(p.VSG) + " VSL=" + std::to_string(p.VSL) +
                         " SINT=" + std::to_string(p.SINT));
            if (r.IERR == -34) {
                ++choked;
                EXPECT_LE(r.ACCF, 0.0);
            } else {
                ASSERT_EQ(r.IERR, 0);
            }
            ASSERT_TRUE(std::isfinite(r.VFRAC) && std::isfinite(r.PGF) && std::isfinite(r.PGH));
            EXPECT_GE(r.REG, 1);
            EXPECT_LE(r.REG, 4);
            EXPECT_GE(r.VFRAC, 0.0);
            EXPECT_LE(r.VFRAC, 1.0);
            const double lambda = p.VSL / p.VM();
            if (p.SINT >= 0.0) {
                EXPECT_LE(r.VFRAC, 1.0 - lambda + 1e-15);
            }
            EXPECT_LT(r.PGF, 0.0);
            const double rhos = p.RHOL * (1.0 - r.VFRAC) + p.RHOG * r.VFRAC;
            EXPECT_GE(rhos, p.RHOG * (1 - 1e-12));
            EXPECT_LE(rhos, p.RHOL * (1 + 1e-12));
            EXPECT_NEAR(r.PGH, -p.GRAV * p.SINT * rhos, 1e-9 * p.GRAV * p.RHOL);
            EXPECT_NEAR(r.ACCF, 1.0 - rhos * p.VM() * p.VSG / p.P, 1e-12 * (1.0 + std::fabs(r.ACCF)));
            vfrac[c] = r.VFRAC;
        }
        EXPECT_GE(vfrac[1], vfrac[0] - 1e-15);
        EXPECT_GE(vfrac[2], vfrac[1] - 1e-15);
    }
    std::printf("pipecorr_beggs_brill: %d of 9000 calls choked\n", choked);
}

}  // namespace
