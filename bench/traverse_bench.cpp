// A traverse of the reference well (Sawgrass 9, scenario A: 151 survey points,
// 9900 ft, wellhead 220 psia) with each correlation, and a 30-rate
// tubing-performance curve.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "support/well_cases.h"

namespace {

using namespace wellcases;

// Works on its own copy of the scenario options and changes only the correlation, so the runs
// differ in nothing else. The row buffer holds one entry per survey point, matching the N passed
// to the call.
void traverse(benchmark::State& state, int32_t corr) {
    const Scenario s = sawgrass('A');
    PIPECORR_TRAVERSE_OPTIONS o = s.opt;
    o.CORRELATION = corr;
    std::vector<PIPECORR_TRAVERSE_POINT> rows(static_cast<size_t>(s.well.N));
    PIPECORR_TRAVERSE_RESULT res{};
    for (auto _ : state) {
        pipecorr_traverse(&s.well, &s.fluid, &s.rates, &o, rows.data(), s.well.N, &res);
        benchmark::DoNotOptimize(res);
    }
    // Read after the loop, so this is the evaluation count of the last traverse, not a sum over
    // iterations. The status is likewise tested once, outside the timed region.
    state.counters["evaluations"] = res.NEVAL;
    if (res.STATUS != PIPECORR_TRAV_OK) state.SkipWithError("traverse failed");
}

void vlp(benchmark::State& state, int32_t corr) {
    const Scenario s = sawgrass('A');
    PIPECORR_TRAVERSE_OPTIONS o = s.opt;
    o.CORRELATION = corr;
    // q starts empty and is filled by push_back, while p and st are sized up front; all three must
    // hold the 30 entries announced to pipecorr_vlp.
    std::vector<double> q, p(30);
    std::vector<int32_t> st(30);
    for (int i = 1; i <= 30; ++i) q.push_back(50.0 * i * kStbPerDay);  // 50 .. 1500 STB/d
    for (auto _ : state) {
        pipecorr_vlp(&s.well, &s.fluid, &s.rates, &o, q.data(), 30, p.data(), st.data());
        benchmark::DoNotOptimize(p.data());
    }
}

int register_all() {
    struct Named {
        const char* name;
        int32_t corr;
    };
    const Named corrs[] = {{"pipes1", PIPECORR_CORR_PIPES1},   {"pipes2", PIPECORR_CORR_PIPES2},
                           {"pipes4", PIPECORR_CORR_PIPES4},   {"pipes6", PIPECORR_CORR_PIPES6},
                           {"pipes7", PIPECORR_CORR_PIPES7},   {"pipes8", PIPECORR_CORR_PIPES8},
                           {"pipes9", PIPECORR_CORR_PIPES9},   {"pipes10", PIPECORR_CORR_PIPES10},
#ifdef PIPECORR_CORR_BEGGS_BRILL
                           {"beggs_brill", PIPECORR_CORR_BEGGS_BRILL},
#endif
                           {"GOW", PIPECORR_CORR_GOW}};
    // Each correlation is registered twice, as a single traverse and as a 30-rate curve.
    for (const Named& c : corrs) {
        benchmark::RegisterBenchmark((std::string("traverse/") + c.name).c_str(), traverse, c.corr)
            ->Unit(benchmark::kMicrosecond);
        auto* b = benchmark::RegisterBenchmark((std::string("vlp30/") + c.name).c_str(), vlp, c.corr)
                      ->Unit(benchmark::kMillisecond);
        // Pins this curve to one iteration instead of letting the library choose the count, so its
        // time rests on a single run.
        if (c.corr == PIPECORR_CORR_GOW) b->Iterations(1);
    }
    return 0;
}

const int registered = register_all();

}  // namespace
