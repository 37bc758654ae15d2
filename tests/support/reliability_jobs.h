// A list of export calls at random valid points, each returning its outputs as
// bytes, for the concurrency and allocation suites. Every family appends its
// exports here.
#pragma once

#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "support/flowmap_points.h"
#include "support/threephase_points.h"
#include "support/tubeheat_points.h"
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
        // The 64 KiB leave ample room above the 5600 bytes of curves that a point call appends, so
        // `out` does not regrow while `call` runs and add a heap allocation of its own.
        out.reserve(1 << 16);
        call(out);
        return out;
    }
};

// Copies the object representation, padding included, so T must be plain data: a std::vector would
// contribute its pointers, not its elements. An array binds as a whole, so sizeof v covers all its
// elements.
template <class T>
void append_bytes(std::vector<unsigned char>& out, const T& v) {
    const auto* b = reinterpret_cast<const unsigned char*>(&v);
    out.insert(out.end(), b, b + sizeof v);
}

// All points are drawn here, in a fixed order from one generator, and the jobs keep copies, so
// running them consumes no random numbers. The same arguments rebuild the same list, while one
// extra draw shifts the points of everything after it. With per_export = 8 the list holds 144 + 24
// + 32 + 2 = 202 jobs.
inline std::vector<Job> reliability_jobs(int per_export, unsigned seed) {
    std::vector<Job> jobs;
    std::mt19937_64 rng(seed);
    for (int k = 0; k < per_export; ++k) {
        const TwoPhasePoint p = random_twophase(rng);
        for (const char* name : kTwoPhaseExports) {
            // The method argument becomes 1 or 5 along with ichoke. call_twophase passes the
            // method to pipes4 alone and ichoke to pipes6, pipes8 and pipes9, so the other exports
            // get the same call twice.
            for (int32_t ichoke : {0, 1}) {
                jobs.push_back({name, [p, name, ichoke](std::vector<unsigned char>& out) {
                                    append_bytes(out, call_twophase(name, p, 0, ichoke, 1 + ichoke * 4));
                                }});
            }
        }
    }
    for (int k = 0; k < per_export; ++k) {
        struct Ht {
            const char* name;
            HtRecords (*make)(std::mt19937_64&);
            void (*fn)(const int32_t*, const double*, const double*, const double*, double*,
                       double*, int32_t*);
        };
        const Ht hts[] = {{"h1tube", random_h1tube, &::h1tube},
                          {"hbtube", random_hbtube, &::hbtube},
                          {"hctube", random_hctube, &::hctube}};
        for (const Ht& h : hts) {
            const HtRecords rec = h.make(rng);
            // The function pointer is captured by value because h refers to an array that is gone
            // when the job runs.
            jobs.push_back({h.name, [rec, fn = h.fn](std::vector<unsigned char>& out) {
                                // A fresh copy for each run: the export gets writable pointers to
                                // tmp and res, which also hold drawn start values, so reusing one
                                // record could feed a result into the next run.
                                HtRecords r = rec;
                                fn(r.opt, r.geo, r.flo, r.prp, r.tmp, r.res, r.sta);
                                append_bytes(out, r);
                            }});
        }
    }
    for (int k = 0; k < per_export * 4; ++k) {
        const GowInput in = random_gow(rng);
        jobs.push_back({"GOW_MOD_mp_gow", [in](std::vector<unsigned char>& out) {
                            append_bytes(out, call_gow(in));
                        }});
    }
    // The map is the heaviest call: a few small grids and points.
    for (int k = 0; k < (per_export + 7) / 8; ++k) {
        // The loop count rounds up, so 1 to 8 points per export give one grid and 9 give two.
        const MAPIN grid = random_mapin(rng, 0);
        jobs.push_back({"CALCMAPRESULTS", [grid](std::vector<unsigned char>& out) {
                            // One set of buffers per thread, shared by all grid jobs. They only
                            // grow, so concurrent runs do not collide and a repeated run on the
                            // same thread needs no new memory.
                            thread_local std::vector<double> x, y, stab;
                            MAPDIM dim{};
                            const int32_t zero = 0;
                            // Zero capacities and null arrays make this the sizing call; the
                            // dimensions it returns size the buffers for the second call.
                            int32_t rc = ::CALCMAPRESULTS(&grid, &zero, &zero, &dim, nullptr,
                                                          nullptr, nullptr);
                            append_bytes(out, rc);
                            append_bytes(out, dim);
                            // Any code but 10 ends the job with just the code and the dimensions
                            // as its output.
                            if (rc != 10) return;
                            const auto nx = static_cast<std::size_t>(dim.NX);
                            const auto ny = static_cast<std::size_t>(dim.NY);
                            if (x.size() < nx) x.resize(nx);
                            if (y.size() < ny) y.resize(ny);
                            if (stab.size() < nx * ny) stab.resize(nx * ny);
                            rc = ::CALCMAPRESULTS(&grid, &dim.NX, &dim.NY, &dim, x.data(),
                                                  y.data(), stab.data());
                            append_bytes(out, rc);
                            // Copies nx * ny cells rather than stab.size(), since the buffer may
                            // still hold the tail of a larger grid.
                            const auto* b = reinterpret_cast<const unsigned char*>(stab.data());
                            out.insert(out.end(), b, b + nx * ny * sizeof(double));
                        }});
        const MAPIN point = random_mapin(rng, 1);
        jobs.push_back({"CALCPOINTRESULTS", [point](std::vector<unsigned char>& out) {
                            double a[7][100];
                            double fscor = -1.0;
                            // Zeroed because all 100 places of each curve are appended, and places
                            // the call does not write must compare equal between runs.
                            std::memset(a, 0, sizeof a);
                            MAPDIM dim{};
                            const int32_t npt = 100;
                            const int32_t rc = ::CALCPOINTRESULTS(&point, &npt, &dim, a[0], a[1],
                                                                  a[2], a[3], a[4], a[5], a[6],
                                                                  &fscor);
                            append_bytes(out, rc);
                            append_bytes(out, dim);
                            append_bytes(out, a);
                            append_bytes(out, fscor);
                        }});
    }
    return jobs;
}

}  // namespace pipecorr::test
