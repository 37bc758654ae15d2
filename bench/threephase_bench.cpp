// Nanoseconds per call of the three-phase model per gas-liquid and oil-water
// pattern, at points drawn from the property-suite domain.
#include <benchmark/benchmark.h>

#include <map>
#include <random>
#include <string>

#include "support/threephase_points.h"

namespace {

using pipecorr::test::GowInput;

// The input is held by value and never changed, so every iteration times the same point.
void run_gow(benchmark::State& state, GowInput in) {
    for (auto _ : state) {
        auto r = pipecorr::test::call_gow(in);
        benchmark::DoNotOptimize(r);
    }
}

const char* gl_name(int p) {
    static const char* n[] = {"N-A", "LIQ", "D-B", "BUB", "INT", "STR", "ANN", "GAS"};
    // The range check comes before the table lookup, so a pattern number outside 0 to 7 becomes a
    // label instead of a read past the array.
    return p >= 0 && p <= 7 ? n[p] : "?";
}

const char* ow_name(int p) {
    switch (p) {
        case GOW_IPATOW_SOW: return "SOW";
        case GOW_IPATOW_OW: return "O/W";
        case GOW_IPATOW_WO: return "W/O";
        case GOW_IPATOW_EMU: return "EMU";
        default: return "other";
    }
}

int register_all() {
    std::mt19937_64 rng(8);
    std::map<std::string, GowInput> found;
    for (int k = 0; k < 5000; ++k) {
        const GowInput in = pipecorr::test::random_gow(rng);
        const auto r = pipecorr::test::call_gow(in);
        // emplace keeps the first point drawn for a label and ignores later ones. With the fixed
        // seed the choice is repeatable, and a pattern pair that the 5000 draws miss gets no
        // benchmark.
        found.emplace(std::string("GOW_MOD_mp_gow/") + gl_name(r.IPAT) + "/" + ow_name(r.IPATOW), in);
    }
    for (const auto& [label, in] : found) benchmark::RegisterBenchmark(label.c_str(), run_gow, in);
    return 0;
}

// Initialising this constant runs the registration before main.
const int registered = register_all();

}  // namespace
