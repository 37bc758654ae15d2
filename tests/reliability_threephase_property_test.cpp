// The three-phase model over random valid inputs (domain documented in
// support/threephase_points.h): finite results, a pattern on every path,
// holdups and fractions in [0, 1], the parts of the gradient summing to DPDX,
// and friction opposing the flow (except under a falling slug film).
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>

#include "support/threephase_points.h"

namespace {

using namespace pipecorr::test;

TEST(ThreePhaseProperties, RandomValidInputs) {
    std::mt19937_64 rng(77);
    std::map<int, int> patterns;
    for (int k = 0; k < 6000; ++k) {
        const GowInput in = random_gow(rng);
        const GowResult r = call_gow(in, -777.0);
        SCOPED_TRACE("case " + std::to_string(k) + " IPAT " + std::to_string(r.IPAT) +
                     " IPATOW " + std::to_string(r.IPATOW));
        ++patterns[r.IPAT];
        ASSERT_GE(r.IPAT, 1);
        ASSERT_LE(r.IPAT, 7);
        ASSERT_GE(r.IPATOW, 1);
        ASSERT_TRUE(std::isfinite(r.DPDX) && std::isfinite(r.DPF) && std::isfinite(r.DPG) &&
                    std::isfinite(r.DPA));
        // The parts sum to the total (the acceleration part is the total times Ek).
        EXPECT_NEAR(r.DPF + r.DPG + r.DPA, r.DPDX, 1e-9 * (1.0 + std::fabs(r.DPDX)));
        if (r.IPAT == GOW_IPAT_INT && (r.VF < 0.0 || r.IPATOW == GOW_IPATOW_SOW)) {
            // Upward slug flow with a falling film (or, with separate oil and
            // water layers, a falling water layer): the film's wall shear acts
            // upward and can outweigh the slug body's, so the unit's mean
            // friction may aid the flow. That is the slug-unit model's result.
        } else {
            EXPECT_LE(r.DPF, 1e-9);
        }
        const double vm = in.VSG + in.VSO + in.VSW;
        EXPECT_NEAR(r.LAMO, in.VSO / vm, 1e-12);
        for (double f : {r.HW, r.HWF, r.HLF, r.WWF, r.WWF0, r.WWFW}) {
            if (f == -777.0) continue;  // not written on this path
            EXPECT_GE(f, -1e-12);
            EXPECT_LE(f, 1.0 + 1e-12);
        }
    }
    for (const auto& [p, n] : patterns) std::printf("IPAT %d: %d\n", p, n);
}

}  // namespace
