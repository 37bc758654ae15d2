// The point pools of the batch benchmark as CSV (one column per input of the
// export, named as in the export table), so that the Python benchmark
// evaluates exactly the points the C benchmark does:
//   points_csv pipes6 | points_csv GOW_MOD_mp_gow
#include <cstdio>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "support/batch_points.h"

namespace {

constexpr int kPool = 4096;  // as bench/batch_bench.cpp

template <class P, class Value>
void print(const char* name, const std::vector<P>& pts, Value value) {
    const int32_t idx = pipecorr_export_index(name);
    const PIPECORR_EXPORT& ex = pipecorr_exports(nullptr)[idx];
    std::vector<const PIPECORR_ARG*> cols;
    for (int32_t k = 0; k < ex.nargs; ++k)
        if (ex.args[k].role == PIPECORR_ROLE_IN || ex.args[k].role == PIPECORR_ROLE_INOUT)
            cols.push_back(&ex.args[k]);
    for (size_t c = 0; c < cols.size(); ++c) std::printf("%s%s", c ? "," : "", cols[c]->name);
    std::printf("\n");
    for (const P& p : pts) {
        for (size_t c = 0; c < cols.size(); ++c) std::printf("%s%.17g", c ? "," : "", value(p, cols[c]->name));
        std::printf("\n");
    }
}

}  // namespace

int main(int argc, char** argv) {
    using namespace pipecorr::test;
    const std::string which = argc > 1 ? argv[1] : "";
    if (which == "pipes6") {
        std::mt19937_64 rng(606);
        std::vector<TwoPhasePoint> pool;
        for (int k = 0; k < kPool; ++k) pool.push_back(random_twophase(rng));
        // The benchmark runs every point with the choke mode 1.
        print("pipes6", pool, [](const TwoPhasePoint& p, std::string_view n) {
            return n == "ICHOKE" ? 1.0 : twophase_input(p, n);
        });
        return 0;
    }
    if (which == "GOW_MOD_mp_gow") {
        std::mt19937_64 rng(707);
        std::vector<GowInput> pool;
        for (int k = 0; k < kPool; ++k) pool.push_back(random_gow(rng));
        print("GOW_MOD_mp_gow", pool, [](const GowInput& p, std::string_view n) {
            return n == "IVISC" ? static_cast<double>(p.IVISC) : gow_input(p, n);
        });
        return 0;
    }
    std::fprintf(stderr, "usage: points_csv pipes6|GOW_MOD_mp_gow\n");
    return 2;
}
