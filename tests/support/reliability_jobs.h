// A list of export calls at random valid points, each returning its outputs as
// bytes, for the concurrency and allocation suites. Every family appends its
// exports here.
#pragma once

#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "support/twophase_points.h"

namespace pipecorr::test {

// One export call. `call` writes the outputs as bytes into `out` (which the
// caller reserves, so that appending does not allocate); `library_allocs` is
// how many heap allocations the library itself may make (the map's arrays).
struct Job {
    std::string name;
    std::function<void(std::vector<unsigned char>& out)> call;
    std::size_t library_allocs = 0;

    std::vector<unsigned char> run() const {
        std::vector<unsigned char> out;
        out.reserve(1 << 16);
        call(out);
        return out;
    }
};

template <class T>
void append_bytes(std::vector<unsigned char>& out, const T& v) {
    const auto* b = reinterpret_cast<const unsigned char*>(&v);
    out.insert(out.end(), b, b + sizeof v);
}

inline std::vector<Job> reliability_jobs(int per_export, unsigned seed) {
    std::vector<Job> jobs;
    std::mt19937_64 rng(seed);
    for (int k = 0; k < per_export; ++k) {
        const TwoPhasePoint p = random_twophase(rng);
        for (const char* name : kTwoPhaseExports) {
            for (int32_t ichoke : {0, 1}) {
                jobs.push_back({name, [p, name, ichoke](std::vector<unsigned char>& out) {
                                    append_bytes(out, call_twophase(name, p, 0, ichoke, 1 + ichoke * 4));
                                }});
            }
        }
    }
    return jobs;
}

}  // namespace pipecorr::test
