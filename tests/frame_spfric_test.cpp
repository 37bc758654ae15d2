// Single-phase Fanning friction factor.
#include <gtest/gtest.h>

#include <cmath>

#include "frame/spfric.h"

namespace {

using pipecorr::FTURB;
using pipecorr::SPFRIC;

TEST(SPFRIC, LaminarAndClampedReynoldsNumber) {
    EXPECT_DOUBLE_EQ(SPFRIC(0.0, 0.5, 1000.0), 0.016);  // whatever the roughness
    EXPECT_DOUBLE_EQ(SPFRIC(0.0, 0.0, 1000.0), 0.016);
    EXPECT_DOUBLE_EQ(SPFRIC(0.0, 0.0, 0.0), 16000.0);   // Re clamped at 0.001
    EXPECT_DOUBLE_EQ(SPFRIC(0.0, 0.0, -50.0), 16000.0);
    EXPECT_DOUBLE_EQ(SPFRIC(0.0, 0.0, 1999.0), 16.0 / 1999.0);
}

TEST(SPFRIC, BlendFromLaminarToTurbulent) {
    EXPECT_DOUBLE_EQ(SPFRIC(0.0, 0.01, 2000.0), 0.008);  // weight 1: laminar value
    // Re = 3000, E = 0.001: Haaland 1/(3.6 log10((0.001/3.7)^1.11 + 6.9/3000))^2
    // = 0.0112571821, halfway to 16/3000 gives 0.0082952577.
    EXPECT_NEAR(SPFRIC(0.0, 0.001, 3000.0), 0.008295257728596014, 1e-15);
}

TEST(SPFRIC, TurbulentAndRoughnessBound) {
    // Smooth, Re = 1e5: 1/(3.6 log10(6.9e-5))^2 = 0.0044562348.
    EXPECT_NEAR(SPFRIC(0.0, 0.0, 1e5), 0.004456234800191163, 1e-15);
    EXPECT_DOUBLE_EQ(SPFRIC(0.0, 0.0, 4000.0), FTURB(0.0, 4000.0));
    // The roughness is raised to EPSMIN: (0.001/3.7)^1.11 + 6.9e-5 gives 0.0054915535.
    EXPECT_NEAR(SPFRIC(0.001, 0.0001, 1e5), 0.005491553503519153, 1e-15);
    EXPECT_DOUBLE_EQ(SPFRIC(0.001, 0.0001, 1e5), SPFRIC(0.0, 0.001, 1e5));
}

}  // namespace
