// Nanoseconds per call of the heat-transfer exports, per method family and
// boundary condition, at points drawn from the property-suite domain.
#include <benchmark/benchmark.h>

#include <map>
#include <random>
#include <string>

#include "support/tubeheat_points.h"

namespace {

using pipecorr::test::HtRecords;

void run_records(benchmark::State& state, HtRecords rec, int which) {
    for (auto _ : state) {
        // The run methods work on the record itself, so a fresh copy gives every iteration the
        // same starting state. The cost of the copy is part of the measured time.
        HtRecords r = rec;
        if (which == 0) r.run_h1();
        else if (which == 1) r.run_hb();
        else r.run_hc();
        benchmark::DoNotOptimize(r);
    }
}

int register_all() {
    // One generator feeds all three families in turn, so adding, dropping or reordering a draw in
    // the loop changes the points of the others too.
    std::mt19937_64 rng(5);
    std::map<std::string, std::pair<HtRecords, int>> found;
    for (int k = 0; k < 2000; ++k) {
        HtRecords a = pipecorr::test::random_h1tube(rng);
        found.emplace("h1tube/IMTH=" + std::to_string(a.opt[HTOPT_IMTH]) +
                          "/IBC=" + std::to_string(a.opt[HTOPT_IBC]),
                      std::make_pair(a, 0));
        HtRecords b = pipecorr::test::random_hbtube(rng);
        const int m = b.opt[HTOPT_IMTH];
        // Zero has to be tested first because it would also pass m < 20. For example 5 gives Shah,
        // 25 gives Chen and 30 gives asymptotic.
        const char* fam = m == 0 ? "default" : m < 20 ? "Shah" : m < 30 ? "Chen" : "asymptotic";
        found.emplace(std::string("hbtube/") + fam + "/IBC=" + std::to_string(b.opt[HTOPT_IBC]),
                      std::make_pair(b, 1));
        HtRecords c = pipecorr::test::random_hctube(rng);
        found.emplace("hctube/IORNT=" + std::to_string(c.opt[HTOPT_IORNT]) +
                          "/IVAP=" + std::to_string(c.opt[HTOPT_IVAP]),
                      std::make_pair(c, 2));
    }
    // The second member of the pair is the selector that run_records tests: 0, 1 or 2 for run_h1,
    // run_hb or run_hc.
    for (const auto& [label, rw] : found)
        benchmark::RegisterBenchmark(label.c_str(), run_records, rw.first, rw.second);
    return 0;
}

const int registered = register_all();

}  // namespace
