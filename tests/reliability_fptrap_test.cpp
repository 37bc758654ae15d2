// Every export over the property-suite domains with the invalid-operation,
// divide-by-zero and overflow traps enabled, as a host built with trapping
// floating point runs it. Each export runs in a child process; a SIGFPE ends
// the child, the parent names the export and the point, and the sweep goes on
// from the next point so that the report counts every trapping point.
#include <fenv.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "support/flowmap_points.h"
#include "support/threephase_points.h"
#include "support/tubeheat_points.h"
#include "support/twophase_points.h"

namespace {

using namespace pipecorr::test;

// Point k of every sweep is drawn from its own seed, so the parent can draw
// it again to describe it.
std::mt19937_64 point_rng(uint64_t family, int k) {
    return std::mt19937_64(family * 1000003u + static_cast<uint64_t>(k));
}

std::string g17(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

void discard_line(const char*, void*) {}

// ---- two-phase: each export with both choke modes and every pipes4 method.
TwoPhasePoint twophase_point(int k) {
    auto rng = point_rng(1, k);
    return random_twophase(rng);
}

std::string describe_twophase(int k) {
    const TwoPhasePoint p = twophase_point(k);
    return "D=" + g17(p.D) + " EPS=" + g17(p.EPS) + " SINT=" + g17(p.SINT) + " P=" + g17(p.P) +
           " RHOG=" + g17(p.RHOG) + " RHOL=" + g17(p.RHOL) + " VISG=" + g17(p.VISG) +
           " VISL=" + g17(p.VISL) + " SIGMA=" + g17(p.SIGMA) + " VSG=" + g17(p.VSG) +
           " VSL=" + g17(p.VSL) + " (ICHOKE 0 and 1, METHOD 1 and 5, IPRINT 1)";
}

template <int E>
void run_twophase(int k) {
    const TwoPhasePoint p = twophase_point(k);
    for (int32_t ichoke : {0, 1}) call_twophase(kTwoPhaseExports[E], p, 1, ichoke, ichoke ? 5 : 1);
}

// Beggs and Brill: the point uphill and mirrored downhill (where a steep, slow
// point limits the holdup to 0), with each holdup correction.
void run_beggs_brill(int k) {
    TwoPhasePoint p = twophase_point(k);
    for (const double sign : {1.0, -1.0}) {
        p.SINT = std::copysign(p.SINT, sign);
        for (int32_t c = 0; c < 3; ++c) {
            p.IHCORR = c;
            call_twophase("pipecorr_beggs_brill", p, 1);
        }
    }
}

// ---- an operating point, derived once and evaluated with every correlation
void run_point_gradient(int k) {
    const TwoPhasePoint p = twophase_point(k);
    PIPECORR_POINT pt{};
    pt.D = p.D;
    pt.ROUGH = p.EPS * p.D;
    pt.ANGLE = std::asin(p.SINT) * 180.0 / M_PI;
    pt.P = p.P;
    pt.RHOG = p.RHOG;
    pt.RHOL = p.RHOL;
    pt.VISG = p.VISG;
    pt.VISL = p.VISL;
    pt.SIGMA = p.SIGMA;
    pt.GRAV = p.GRAV;
    pt.GFLOW = p.VSG;
    pt.LFLOW = p.VSL;
    pt.GKIND = PIPECORR_FLOW_VELOCITY;
    pt.LKIND = PIPECORR_FLOW_VELOCITY;
    PIPECORR_DERIVED d;
    pipecorr_derive_point(&pt, &d);
    PIPECORR_SETTINGS s;
    pipecorr_default_settings(&s);
    PIPECORR_GRADIENT g;
    for (int32_t corr : {1, 2, 4, 6, 7, 8, 9, 10, PIPECORR_CORR_BEGGS_BRILL})
        pipecorr_point_gradient(corr, &pt, &s, &g);
}

// ---- three-phase
std::string describe_gow(int k) {
    auto rng = point_rng(2, k);
    const GowInput in = random_gow(rng);
    return "D=" + g17(in.D) + " EPS=" + g17(in.EPS) + " ANG=" + g17(in.ANG) +
           " VSG=" + g17(in.VSG) + " VSO=" + g17(in.VSO) + " VSW=" + g17(in.VSW) +
           " RHOG=" + g17(in.RHOG) + " RHOO=" + g17(in.RHOO) + " RHOW=" + g17(in.RHOW) +
           " VISG=" + g17(in.VISG) + " VISO=" + g17(in.VISO) + " VISW=" + g17(in.VISW) +
           " SIGGO=" + g17(in.SIGGO) + " SIGGW=" + g17(in.SIGGW) + " SIGOW=" + g17(in.SIGOW) +
           " P=" + g17(in.P) + " IVISC=" + std::to_string(in.IVISC) + " VISEM=" + g17(in.VISEM) +
           " OPT=" + g17(in.OPT);
}

void run_gow(int k) {
    auto rng = point_rng(2, k);
    call_gow(random_gow(rng));
}

// ---- slug-flow map (grid) and slug curves (point)
std::string describe_mapin(const MAPIN& m) {
    return "RHOL=" + g17(m.RHOL) + " VISL=" + g17(m.VISL) + " RHOG=" + g17(m.RHOG) +
           " VISG=" + g17(m.VISG) + " D=" + g17(m.D) + " THETA=" + g17(m.THETA) +
           " ROUGH=" + g17(m.ROUGH) + " HLSU=" + g17(m.HLSU) + " VSL=" + g17(m.VSL) +
           " VSG=" + g17(m.VSG) + " ISTL=" + std::to_string(m.ISTL) +
           " ISTG=" + std::to_string(m.ISTG) + " NDECL=" + std::to_string(m.NDECL) +
           " NDECG=" + std::to_string(m.NDECG) + " NPDEC=" + std::to_string(m.NPDEC) +
           " IVT=" + std::to_string(m.IVT) + " IHLS=" + std::to_string(m.IHLS) +
           " IFRIC=" + std::to_string(m.IFRIC) + " MODE=" + std::to_string(m.MODE);
}

MAPIN map_point(uint64_t family, int k, int32_t mode) {
    auto rng = point_rng(family, k);
    return random_mapin(rng, mode);
}

void run_map(int k) {
    const MAPIN m = map_point(3, k, 0);
    MAPDIM dim;
    const int32_t n = map_cells(m);
    const int32_t nx = (m.NDECL - 1) * m.NPDEC + 1, ny = n / nx;
    std::vector<double> x(nx), y(ny), s(n);
    CALCMAPRESULTS(&m, &nx, &ny, &dim, x.data(), y.data(), s.data());
}

void run_curves(int k) {
    const MAPIN m = map_point(4, k, 1);
    constexpr int32_t npt = PIPECORR_MAP_NCURVE;
    std::array<std::array<double, npt>, 7> a;
    MAPDIM dim;
    double fscor;
    CALCPOINTRESULTS(&m, &npt, &dim, a[0].data(), a[1].data(), a[2].data(), a[3].data(),
                     a[4].data(), a[5].data(), a[6].data(), &fscor);
}

// ---- heat transfer
template <class T, std::size_t N>
std::string join(const char* name, const T (&v)[N]) {
    std::ostringstream o;
    o << name << "={";
    for (std::size_t i = 0; i < N; ++i) o << (i ? "," : "") << g17(static_cast<double>(v[i]));
    o << "} ";
    return o.str();
}

std::string describe_records(const HtRecords& r) {
    return join("HTOPT", r.opt) + join("HTGEO", r.geo) + join("HTFLO", r.flo) +
           join("HTPRP", r.prp) + join("HTTMP", r.tmp) + join("HTRES", r.res);
}

template <int Which>
HtRecords ht_point(int k) {
    auto rng = point_rng(5 + Which, k);
    return Which == 0 ? random_h1tube(rng) : Which == 1 ? random_hbtube(rng) : random_hctube(rng);
}

template <int Which>
void run_ht(int k) {
    HtRecords r = ht_point<Which>(k);
    Which == 0 ? r.run_h1() : Which == 1 ? r.run_hb() : r.run_hc();
}

template <int Which>
std::string describe_ht(int k) {
    return describe_records(ht_point<Which>(k));
}

struct Export {
    const char* name;
    int points;
    void (*run)(int k);
    std::string (*describe)(int k);
};

const Export kExports[] = {
    {"pipes1", 2000, run_twophase<0>, describe_twophase},
    {"pipes2", 2000, run_twophase<1>, describe_twophase},
    {"pipes4", 2000, run_twophase<2>, describe_twophase},
    {"pipes6", 2000, run_twophase<3>, describe_twophase},
    {"pipes7", 2000, run_twophase<4>, describe_twophase},
    {"pipes8", 2000, run_twophase<5>, describe_twophase},
    {"pipes9", 2000, run_twophase<6>, describe_twophase},
    {"pipes10", 2000, run_twophase<7>, describe_twophase},
    {"pipecorr_beggs_brill", 2000, run_beggs_brill,
     [](int k) { return describe_twophase(k) + " (uphill and downhill, IHCORR 0..2)"; }},
    {"pipecorr_point_gradient", 2000, run_point_gradient,
     [](int k) { return describe_twophase(k) + " (every correlation)"; }},
    {"GOW_MOD_mp_gow", 2000, run_gow, describe_gow},
    {"CALCMAPRESULTS", 150, run_map, [](int k) { return describe_mapin(map_point(3, k, 0)); }},
    {"CALCPOINTRESULTS", 400, run_curves, [](int k) { return describe_mapin(map_point(4, k, 1)); }},
    {"h1tube", 2000, run_ht<0>, describe_ht<0>},
    {"hbtube", 2000, run_ht<1>, describe_ht<1>},
    {"hctube", 2000, run_ht<2>, describe_ht<2>},
};

// Runs points [from, e.points) in a child with the traps on. Returns the
// index of the point that raised SIGFPE, or -1 when the child finished.
int run_child(const Export& e, int from, volatile int* at) {
    const pid_t pid = fork();
    if (pid == 0) {
        const rlimit no_core{0, 0};
        setrlimit(RLIMIT_CORE, &no_core);
        pipecorr_set_diagnostic_sink(&discard_line, nullptr);
        feclearexcept(FE_ALL_EXCEPT);
        feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
        for (int k = from; k < e.points; ++k) {
            *at = k;
            e.run(k);
        }
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGFPE) return *at;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << e.name << ": child ended otherwise (status " << status << ") at point " << *at;
    return -1;
}

TEST(FloatingPointTraps, NoExportTrapsOnPhysicalInput) {
    auto* at = static_cast<volatile int*>(
        mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(at, MAP_FAILED);
    for (const Export& e : kExports) {
        // Up to 20 trapping points are collected per export before the sweep
        // moves on: enough to name the first and count the rest.
        std::vector<int> traps;
        int from = 0;
        while (from < e.points && traps.size() < 20) {
            const int k = run_child(e, from, at);
            if (k < 0) break;
            traps.push_back(k);
            from = k + 1;
        }
        if (!traps.empty()) {
            std::string more = traps.size() >= 20 ? " (stopped counting)" : "";
            std::string list;
            for (int k : traps) list += " " + std::to_string(k);
            ADD_FAILURE() << e.name << ": SIGFPE at " << traps.size() << " of " << e.points
                          << " points" << more << "; points:" << list
                          << "\n  first: " << e.describe(traps.front());
        }
    }
    munmap(const_cast<int*>(at), sizeof(int));
}

}  // namespace
