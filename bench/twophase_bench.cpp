// Nanoseconds per call of each two-phase correlation at one representative
// point per regime. The points are found deterministically by a seeded search
// over the valid domain of the property suite.
#include <benchmark/benchmark.h>

#include <map>
#include <random>
#include <string>
#include <utility>

#include "support/twophase_points.h"

namespace {

using pipecorr::test::call_twophase;
using pipecorr::test::TwoPhasePoint;

// The name is taken as an owned string, so the registered benchmark does not depend on the map in
// register_all, which is gone by the time it runs.
void run_point(benchmark::State& state, std::string name, TwoPhasePoint p) {
    for (auto _ : state) {
        auto r = call_twophase(name, p);
        benchmark::DoNotOptimize(r);
    }
}

// The same number means different regimes in different correlations: 3 is slug for pipes10,
// transition for pipes6 and intermittent for pipecorr_beggs_brill. The name therefore selects the
// table before the number is looked up.
const char* regime_name(const std::string& name, int reg) {
    if (name == "pipes10") {
        static const char* n[] = {"none", "bubble", "dispersed", "slug", "churn", "annular"};
        return reg >= 0 && reg <= 5 ? n[reg] : "?";
    }
    if (name == "pipes6" || name == "pipes8" || name == "pipes9") {
        static const char* n[] = {"none", "bubble", "slug", "transition", "mist"};
        return reg >= 0 && reg <= 4 ? n[reg] : "?";
    }
    if (name == "pipes7") return reg == 1 ? "bubble-region" : "other";
    if (name == "pipecorr_beggs_brill") {
        static const char* n[] = {"one-phase", "segregated", "transition", "intermittent",
                                  "distributed"};
        return reg >= 0 && reg <= 4 ? n[reg] : "?";
    }
    return "all";
}

int register_all() {
    std::mt19937_64 rng(99);
    // Keyed by regime number, not by label, so numbers that share a label such as "other" or "all"
    // are still kept and registered separately.
    std::map<std::pair<std::string, int>, TwoPhasePoint> found;
    for (int k = 0; k < 20000; ++k) {
        const TwoPhasePoint p = pipecorr::test::random_twophase(rng);
        for (const char* name : pipecorr::test::kTwoPhaseExports) {
            const auto r = call_twophase(name, p);
            // Each point is tried on every correlation, but only a result with IERR equal to 0 may
            // represent a regime; the first such point wins.
            if (r.IERR == 0) found.emplace(std::make_pair(std::string(name), r.REG), p);
        }
    }
    for (const auto& [key, p] : found) {
        const std::string label = key.first + "/" + regime_name(key.first, key.second);
        benchmark::RegisterBenchmark(label.c_str(), run_point, key.first, p);
    }
    return 0;
}

const int registered = register_all();

}  // namespace
