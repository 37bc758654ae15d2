// Transition boundaries of slug flow: the stratified boundary never passes
// the dispersed-bubble boundary, both separate the patterns the selection
// uses them for, and the iterations end at their stated limits.
#include <gtest/gtest.h>

#include <cmath>

#include "gasliquid/glargs.h"

namespace pipecorr {
namespace {

constexpr double kSentinel = -777.25;
constexpr int32_t kISentinel = -77;

GowState state_for(double D) {
    GowState S;
    S.AREA = 0.7853981633975 * D * D;
    return S;
}

// Pattern chosen by the gas-liquid model for water and air in a 0.1 m pipe.
PatCode pattern(double ang, double vsl, double vsg) {
    double HL = kSentinel, DPDX = kSentinel, DPF = kSentinel, DPG = kSentinel, DPA = kSentinel,
           VF = kSentinel, VC = kSentinel, VT = kSentinel, HLF = kSentinel, SF = kSentinel,
           SI = kSentinel, DELTA = kSentinel, WWF = kSentinel, WWF0 = kSentinel, FE = kSentinel,
           FF = kSentinel, FI = kSentinel, HLS = kSentinel, LU = kSentinel, LS = kSentinel,
           LF = kSentinel, FSLUG = kSentinel, RLS = kSentinel;
    PatCode PAT{{'?', '?', '?'}};
    int32_t IPAT = kISentinel, ITNO = kISentinel;
    GLArgs a{0.1,  1e-4, ang, vsl,  vsg,  1000.0, 1.2, 1e-3, 1.8e-5, 0.072, 1e6, HL,  DPDX,
             DPF,  DPG,  DPA, PAT,  IPAT, VF,     VC,  VT,   HLF,    SF,    SI,  DELTA, WWF,
             WWF0, FE,   FF,  FI,   HLS,  LU,     LS,  LF,   FSLUG,  RLS,   ITNO, 1.0};
    GowState S;
    GLMOD(S, a);
    return PAT;
}

TEST(TRSTR, NeverAboveTheDispersedBubbleBoundary) {
    const GowState S = state_for(0.1);
    for (double ang : {0.0, -5.0, -30.0, -60.0}) {
        for (double vsg : {0.3, 1.0, 3.0, 10.0, 30.0}) {
            const double vslst = TRSTR(S, 0.1, 1e-4, ang, vsg, 1000.0, 1.2, 1e-3, 1.8e-5, 0.072, 1);
            const double vsldb = DBTRN(0.1, 1e-4, ang, vsg, 1000.0, 1.2, 1e-3, 0.072);
            EXPECT_GT(vslst, 0.0) << ang << " " << vsg;
            EXPECT_LE(vslst, vsldb) << ang << " " << vsg;
        }
    }
}

TEST(TRSTR, TrialAboveTheDispersedBoundaryReturnsIt) {
    // Low surface tension, heavy gas: the dispersed-bubble boundary at
    // VSG = 0.2 (0.496 m/s) lies below the first trial VSL = 0.5, so the
    // boundary itself is returned.
    const GowState S = state_for(0.05);
    const double vsldb = DBTRN(0.05, 0.0, -30.0, 0.2, 1000.0, 100.0, 0.01, 1e-4);
    ASSERT_LT(vsldb, 0.5);
    EXPECT_EQ(TRSTR(S, 0.05, 0.0, -30.0, 0.2, 1000.0, 100.0, 0.01, 1.5e-5, 1e-4, 1), vsldb);
}

TEST(TRSTR, SeparatesFilmFromSlugFlow) {
    const GowState S = state_for(0.1);
    for (double ang : {0.0, -5.0}) {
        for (double vsg : {1.0, 5.0}) {
            const double b = TRSTR(S, 0.1, 1e-4, ang, vsg, 1000.0, 1.2, 1e-3, 1.8e-5, 0.072, 1);
            const PatCode below = pattern(ang, 0.9 * b, vsg);
            const PatCode above = pattern(ang, 1.1 * b, vsg);
            EXPECT_TRUE(below == PAT_STR || below == PAT_ANN) << ang << " " << vsg;
            EXPECT_TRUE(above == PAT_INT || above == PAT_DB) << ang << " " << vsg;
        }
    }
}

TEST(TRANN, SeparatesAnnularFromSlugFlow) {
    const GowState S = state_for(0.1);
    for (double ang : {10.0, 45.0, 90.0}) {
        for (double vsl : {0.01, 0.1}) {
            const double b = TRANN(S, 0.1, 1e-4, ang, vsl, 1000.0, 1.2, 1e-3, 1.8e-5, 0.072, 1);
            ASSERT_GT(b, 0.0);
            const PatCode above = pattern(ang, vsl, 1.05 * b);
            const PatCode below = pattern(ang, vsl, 0.95 * b);
            EXPECT_TRUE(above == PAT_ANN || above == PAT_STR) << ang << " " << vsl;
            EXPECT_TRUE(below == PAT_INT || below == PAT_DB || below == PAT_BUB)
                << ang << " " << vsl;
        }
    }
}

TEST(TRANN, OptionChangesOnlySmallPipes) {
    // D = 0.2 m uses the wave roughness whatever the option.
    const GowState S = state_for(0.2);
    const double a = TRANN(S, 0.2, 1e-4, 30.0, 0.1, 1000.0, 1.2, 1e-3, 1.8e-5, 0.072, 1);
    const double b = TRANN(S, 0.2, 1e-4, 30.0, 0.1, 1000.0, 1.2, 1e-3, 1.8e-5, 0.072, 2);
    EXPECT_EQ(a, b);
    const GowState s = state_for(0.1);
    const double c = TRANN(s, 0.1, 1e-4, 30.0, 0.1, 1000.0, 1.2, 1e-3, 1.8e-5, 0.072, 1);
    const double d = TRANN(s, 0.1, 1e-4, 30.0, 0.1, 1000.0, 1.2, 1e-3, 1.8e-5, 0.072, 2);
    EXPECT_NE(c, d);
}

TEST(TRANN, PassLimitReturnsAFiniteEstimate) {
    // Dense gas and much liquid: the relaxed slip velocity keeps moving for
    // 1000 passes; the last gas rate of the iteration is returned.
    const GowState S = state_for(0.2);
    const double v = TRANN(S, 0.2, 0.0, 60.0, 5.0, 850.0, 100.0, 5e-4, 1.5e-5, 0.03, 1);
    EXPECT_TRUE(std::isfinite(v));
    EXPECT_GT(v, 0.0);
}

TEST(DBTRN, PassLimitWithoutGas) {
    // No gas: the break-up velocity is 0 and the relaxation shrinks the trial
    // by 4/5 each pass without meeting the tolerance; after 500 passes the
    // relaxed value 2*0.8^500 = 7.0149e-49 m/s is returned.
    const double v = DBTRN(0.1, 1e-4, 0.0, 0.0, 1000.0, 1.2, 1e-3, 0.072);
    EXPECT_NEAR(v, 2.0 * std::pow(0.8, 500), 1e-12 * 2.0 * std::pow(0.8, 500));
}

}  // namespace
}  // namespace pipecorr
