// Evaluation over arrays: the C scalar loop against the batch form on one
// thread and on every hardware thread, for pipes6 and GOW_MOD_mp_gow, at
// 10^4 to 10^6 points. Points cycle through a pool drawn from the property
// suites' domain, so the work per point has the same mix at every size and
// the per-point times of different sizes compare directly. Times are wall
// times (real time); items per second is points per second.
#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "support/batch_points.h"

namespace {

using namespace pipecorr::test;

constexpr int64_t kPool = 4096;

BatchColumns& pipes6_columns(int64_t n) {
    static std::map<int64_t, std::unique_ptr<BatchColumns>> cache;
    auto& c = cache[n];
    if (!c) {
        std::mt19937_64 rng(606);
        std::vector<TwoPhasePoint> pool;
        for (int64_t k = 0; k < kPool; ++k) pool.push_back(random_twophase(rng));
        std::vector<TwoPhasePoint> pts(static_cast<std::size_t>(n));
        for (int64_t i = 0; i < n; ++i) pts[i] = pool[i % kPool];
        c = std::make_unique<BatchColumns>(twophase_columns("pipes6", pts));
        c->fill<int32_t>("ICHOKE", 1);  // a choke never changes GM between runs
    }
    return *c;
}

BatchColumns& gow_columns_of(int64_t n) {
    static std::map<int64_t, std::unique_ptr<BatchColumns>> cache;
    auto& c = cache[n];
    if (!c) {
        std::mt19937_64 rng(707);
        std::vector<GowInput> pool;
        for (int64_t k = 0; k < kPool; ++k) pool.push_back(random_gow(rng));
        std::vector<GowInput> pts(static_cast<std::size_t>(n));
        for (int64_t i = 0; i < n; ++i) pts[i] = pool[i % kPool];
        c = std::make_unique<BatchColumns>(gow_columns(pts));
    }
    return *c;
}

// The C host's loop: one scalar call per point from the same arrays.
void pipes6_scalar_loop(benchmark::State& state) {
    BatchColumns& c = pipes6_columns(state.range(0));
    const int64_t n = c.n();
    auto col = [&](const char* name) { return &c.at<double>(name, 0); };
    const double *D = col("D"), *XG = col("XG"), *XL = col("XL"), *RHOG = col("RHOG"),
                 *RHOL = col("RHOL"), *RHONS = col("RHONS"), *GG = col("GG"), *GL = col("GL"),
                 *VISG = col("VISG"), *VISL = col("VISL"), *VM = col("VM"), *VSG = col("VSG"),
                 *VSL = col("VSL"), *SINT = col("SINT"), *GRAV = col("GRAV"), *P = col("P"),
                 *SIGMA = col("SIGMA"), *EPS = col("EPS"), *EPSMIN = col("EPSMIN");
    double *GM = col("GM"), *VFRAC = col("VFRAC"), *ACCF = col("ACCF"), *PGF = col("PGF"),
           *PGH = col("PGH");
    int32_t* IERR = &c.at<int32_t>("IERR", 0);
    int32_t* REG = &c.at<int32_t>("REG", 0);
    const int32_t* ICHOKE = &c.at<int32_t>("ICHOKE", 0);
    for (auto _ : state) {
        for (int64_t i = 0; i < n; ++i) {
            IERR[i] = 0;
            pipes6(0, &IERR[i], D[i], &GM[i], XG[i], XL[i], RHOG[i], RHOL[i], RHONS[i], GG[i],
                   GL[i], VISG[i], VISL[i], VM[i], VSG[i], VSL[i], SINT[i], GRAV[i], P[i], SIGMA[i],
                   EPS[i], EPSMIN[i], &REG[i], &VFRAC[i], ICHOKE[i], &ACCF[i], &PGF[i], &PGH[i]);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void gow_scalar_loop(benchmark::State& state) {
    BatchColumns& c = gow_columns_of(state.range(0));
    const int64_t n = c.n();
    auto d = [&](const char* name, int64_t i) { return &c.at<double>(name, i); };
    auto k = [&](const char* name, int64_t i) { return &c.at<int32_t>(name, i); };
    for (auto _ : state) {
        for (int64_t i = 0; i < n; ++i) {
            GOW_MOD_mp_gow(*d("D", i), *d("EPS", i), *d("ANG", i), *d("VSG", i), *d("VSO", i),
                           *d("VSW", i), *d("RHOG", i), *d("RHOO", i), *d("RHOW", i), *d("VISG", i),
                           *d("VISO", i), *d("VISW", i), *d("SIGGO", i), *d("SIGGW", i),
                           *d("SIGOW", i), *d("P", i), d("LAMO", i), d("HW", i), d("HWF", i),
                           d("DPDX", i), d("DPF", i), d("DPG", i), d("DPA", i), k("IPAT", i),
                           k("IPATOW", i), d("VF", i), d("VC", i), d("HLF", i), d("SF", i),
                           d("SI", i), d("DELTA", i), d("WWF", i), d("WWF0", i), d("WWFW", i),
                           d("FE", i), d("FF", i), d("FI", i), d("HLS", i), d("LU", i), d("LF", i),
                           d("FSLUG", i), d("RLS", i), k("ITNO", i), *k("IVISC", i), d("VISEM", i),
                           d("OPT", i));
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void batch(benchmark::State& state, BatchColumns& (*columns)(int64_t), int32_t threads) {
    BatchColumns& c = columns(state.range(0));
    for (auto _ : state) {
        if (c.run(threads) != PIPECORR_BATCH_OK) state.SkipWithError("batch call refused");
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * c.n());
    state.counters["threads"] = threads == 0 ? pipecorr_hardware_threads() : threads;
}

// pipes6 at 10^6 points on 2, 4, 8 threads: the shape of the speed-up.
void pipes6_batch_threads(benchmark::State& s) {
    batch(s, pipes6_columns, static_cast<int32_t>(s.range(1)));
}
void pipes6_batch_1(benchmark::State& s) { batch(s, pipes6_columns, 1); }
void pipes6_batch_all(benchmark::State& s) { batch(s, pipes6_columns, 0); }
void gow_batch_1(benchmark::State& s) { batch(s, gow_columns_of, 1); }
void gow_batch_all(benchmark::State& s) { batch(s, gow_columns_of, 0); }

// The machine's own ceiling in the same run: a fixed amount of arithmetic
// split over T threads started per iteration, nothing shared. On a machine
// other work shares, this bounds the efficiency any batch call can show.
volatile double reference_sink;
void machine_reference(benchmark::State& state) {
    const int32_t threads =
        state.range(0) == 0 ? pipecorr_hardware_threads() : static_cast<int32_t>(state.range(0));
    constexpr long kWork = 20000000;
    for (auto _ : state) {
        std::vector<std::thread> pool;
        for (int32_t t = 0; t < threads; ++t)
            pool.emplace_back([threads] {
                double s = 0;
                for (long i = 1; i < kWork / threads; ++i)
                    s += std::sqrt(static_cast<double>(i)) * std::log(static_cast<double>(i));
                reference_sink = s;
            });
        for (auto& t : pool) t.join();
    }
    state.SetItemsProcessed(state.iterations() * kWork);
    state.counters["threads"] = threads;
}
BENCHMARK(machine_reference)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Arg(0)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// pipes6: every size on every path. GOW_MOD_mp_gow takes 10-600 us a point,
// so the single-thread paths stop at 10^5 points (the pool repeats, so the
// per-point time does not depend on the size); all threads go to 10^6.
BENCHMARK(pipes6_scalar_loop)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(pipes6_batch_1)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(pipes6_batch_all)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(pipes6_batch_threads)
    ->Args({100000, 2})
    ->Args({100000, 4})
    ->Args({100000, 8})
    ->Args({1000000, 2})
    ->Args({1000000, 4})
    ->Args({1000000, 8})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(gow_scalar_loop)->Arg(10000)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(gow_batch_1)->Arg(10000)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(gow_batch_all)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
