// Slug-flow map throughput: a 5-decade by 5-decade map (0.001 to 100 m/s on
// both axes) at 20 points per decade, 101 x 101 cells, reported as cells per
// second, for each front-velocity model.
#include <benchmark/benchmark.h>

#include <vector>

#include "pipecorr.h"

namespace {

// Value-initialising MAPIN leaves the fields not set here at zero, VSL and VSG among them, so a
// caller that switches MODE to 1 has to supply both, as BM_PointCurves does.
MAPIN water_air_map(int32_t ivt) {
    MAPIN in{};
    in.RHOL = 1000.0;
    in.VISL = 1e-3;
    in.RHOG = 1.2;
    in.VISG = 1.8e-5;
    in.D = 0.05;
    in.THETA = 0.0;
    in.ROUGH = 4.5e-5;
    in.C0 = 1.2;
    in.VD = 0.3;
    in.HLSU = 0.7;
    in.ISTL = 0;
    in.ISTG = 0;
    // Six decade values bound five decades, which at 20 points each gives 5 * 20 + 1 = 101 grid
    // values per axis.
    in.NDECL = 6;  // decade values 0.001 .. 100: five decades
    in.NDECG = 6;
    in.NPDEC = 20;
    in.IVT = ivt;
    in.IHLS = 0;
    in.IFRIC = 1;
    in.MODE = 0;
    return in;
}

void BM_FlowMap5x5Decades(benchmark::State& state) {
    const MAPIN in = water_air_map(static_cast<int32_t>(state.range(0)));
    // Must agree with NDECL, NDECG and NPDEC in water_air_map; a change to the grid there needs
    // the same change here, since the buffers are sized from these two numbers.
    const int32_t nx = 101, ny = 101;
    std::vector<double> vsl(nx), vsg(ny), stab(static_cast<std::size_t>(nx) * ny);
    MAPDIM dim{};
    for (auto _ : state) {
        const int32_t code = CALCMAPRESULTS(&in, &nx, &ny, &dim, vsl.data(), vsg.data(), stab.data());
        if (code != PIPECORR_MAP_OK) {
            state.SkipWithError("map call failed");
            // SkipWithError only marks the run as failed; the break is what leaves the timing
            // loop.
            break;
        }
        benchmark::DoNotOptimize(stab.data());
        benchmark::ClobberMemory();
    }
    // The rate counter multiplies the 10201 cells of one map by the iteration count before
    // dividing by time.
    state.counters["cells"] =
        benchmark::Counter(static_cast<double>(nx) * ny, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_FlowMap5x5Decades)->ArgName("IVT")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_PointCurves(benchmark::State& state) {
    MAPIN in = water_air_map(0);
    in.MODE = 1;
    in.VSL = 0.3;
    in.VSG = 1.0;
    const int32_t npt = PIPECORR_MAP_NCURVE;
    std::vector<double> a[7];
    for (auto& v : a) v.resize(npt);
    double fscor = 0.0;
    MAPDIM dim{};
    for (auto _ : state) {
        CALCPOINTRESULTS(&in, &npt, &dim, a[0].data(), a[1].data(), a[2].data(), a[3].data(),
                         a[4].data(), a[5].data(), a[6].data(), &fscor);
        benchmark::DoNotOptimize(fscor);
    }
}
BENCHMARK(BM_PointCurves)->Unit(benchmark::kMillisecond);

}  // namespace
