// Hash of every output bit of every export over seeded random points.
//
// A change meant only to make the library faster must leave this hash as it
// was: the tool calls each export on tens of thousands of points from the
// property-suite domains (plus points pushed outside them, one argument at a
// time, to reach the guard branches), hashes the bytes of every output, every
// return code and every diagnostic line, and prints one hash per family and
// one over all of them.
//
// With --groups it also prints one line per group of results: the export, a
// key of what the result says about itself (two-phase IERR and REG; three-phase
// IPAT, IPATOW and whether ITNO stands at a pass limit; maps the result code;
// heat transfer the status values), the number of calls in the group and a
// hash of their outputs. A change meant for some regimes shows, group by
// group, that the others kept every bit. The family hashes do not depend on
// the flag.
//
//   bitexact [--groups] [scale]    scale multiplies the number of points (default 1)
#include <array>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/flowmap_points.h"
#include "support/threephase_points.h"
#include "support/tubeheat_points.h"
#include "support/twophase_points.h"

namespace {

using namespace pipecorr::test;

// FNV-1a, 64 bits, over raw bytes.
struct Hash {
    uint64_t h = 1469598103934665603ull;
    void bytes(const void* p, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    }
    template <class T>
    void pod(const T& v) { bytes(&v, sizeof v); }
};

// Per-group hashes, filled only with --groups.
struct Group {
    long points = 0;
    Hash hash;
};
using GroupKey = std::pair<std::string, std::string>;  // export, result key
std::map<GroupKey, Group>* g_groups = nullptr;

// Diagnostic lines go into the hash of the family being run (and, with
// --groups, into that of the call being run).
Hash* g_sink_target = nullptr;
Hash* g_call_sink = nullptr;
void sink(const char* line, void*) {
    if (g_sink_target) {
        g_sink_target->bytes(line, std::strlen(line));
        g_sink_target->pod('\n');
    }
    if (g_call_sink) {
        g_call_sink->bytes(line, std::strlen(line));
        g_call_sink->pod('\n');
    }
}

// Folds one call into its group: the call's own hash (diagnostics so far)
// followed by its output bytes.
template <class T>
void group_add(const char* name, const std::string& key, Hash call, const T& out) {
    if (!g_groups) return;
    call.pod(out);
    Group& g = (*g_groups)[{name, key}];
    ++g.points;
    g.hash.pod(call.h);
}

std::string fmt(const char* f, int a, int b, int c = 0) {
    char buf[96];
    std::snprintf(buf, sizeof buf, f, a, b, c);
    return buf;
}

// Pass limits of the three-phase iterations: 100 secant passes (film model,
// oil-water layers) end with ITNO = 101, 1000 passes (slug and stratified
// models) with ITNO = 1001.
bool gow_at_limit(int32_t itno) { return itno == 101 || itno == 1001; }

// Values that push one input outside its domain.
constexpr double kOdd[] = {0.0, -1.0, 1e-300, 1e300, -0.0, 1e-12, 1e12};

double odd(std::mt19937_64& rng) {
    return kOdd[std::uniform_int_distribution<std::size_t>(0, std::size(kOdd) - 1)(rng)];
}

uint64_t run_twophase(std::mt19937_64& rng, int n) {
    Hash h;
    g_sink_target = &h;
    for (int k = 0; k < n; ++k) {
        TwoPhasePoint p = random_twophase(rng);
        if (k % 10 == 9) {
            double* f[] = {&p.D, &p.EPS, &p.SINT, &p.P, &p.RHOG, &p.RHOL, &p.VISG,
                           &p.VISL, &p.SIGMA, &p.VSG, &p.VSL};
            *f[std::uniform_int_distribution<std::size_t>(0, std::size(f) - 1)(rng)] = odd(rng);
        }
        const int32_t iprint = k % 3 == 0 ? 1 : 0;
        const int32_t ichoke = k % 2;
        const int32_t method = 1 + k % 3;
        for (const char* name : kTwoPhaseExports) {
            // The ninth correlation has a family line of its own, so that this
            // hash stays comparable with the one of the first eight.
            if (std::string_view(name) == "pipecorr_beggs_brill") continue;
            Hash call;
            if (g_groups) g_call_sink = &call;
            const TwoPhaseResult r = call_twophase(name, p, iprint, ichoke, method, -777.25);
            g_call_sink = nullptr;
            h.pod(r);
            group_add(name, fmt("IERR=%d REG=%d", r.IERR, r.REG), call, r);
        }
    }
    g_sink_target = nullptr;
    return h.h;
}

// Beggs and Brill over the same domain, mirrored downhill on every other point,
// with every holdup correction and an invalid selector.
uint64_t run_beggs_brill(std::mt19937_64& rng, int n) {
    Hash h;
    g_sink_target = &h;
    for (int k = 0; k < n; ++k) {
        TwoPhasePoint p = random_twophase(rng);
        if (k % 2 == 1) p.SINT = -p.SINT;
        if (k % 10 == 9) {
            double* f[] = {&p.D, &p.EPS, &p.SINT, &p.P, &p.RHOG, &p.RHOL, &p.VISG,
                           &p.VISL, &p.SIGMA, &p.VSG, &p.VSL};
            *f[std::uniform_int_distribution<std::size_t>(0, std::size(f) - 1)(rng)] = odd(rng);
        }
        p.IHCORR = k % 4;
        Hash call;
        if (g_groups) g_call_sink = &call;
        const TwoPhaseResult r =
            call_twophase("pipecorr_beggs_brill", p, k % 3 == 0 ? 1 : 0, 0, 1, -777.25);
        g_call_sink = nullptr;
        h.pod(r);
        group_add("pipecorr_beggs_brill", fmt("IERR=%d REG=%d IHCORR=%d", r.IERR, r.REG, p.IHCORR),
                  call, r);
    }
    g_sink_target = nullptr;
    return h.h;
}

uint64_t run_threephase(std::mt19937_64& rng, int n) {
    Hash h;
    for (int k = 0; k < n; ++k) {
        GowInput in = random_gow(rng);
        if (k % 10 == 9) {
            double* f[] = {&in.D, &in.EPS, &in.VSG, &in.VSO, &in.VSW, &in.RHOG, &in.RHOO,
                           &in.RHOW, &in.VISG, &in.VISO, &in.VISW, &in.SIGGO, &in.SIGGW,
                           &in.SIGOW, &in.P};
            *f[std::uniform_int_distribution<std::size_t>(0, std::size(f) - 1)(rng)] = odd(rng);
        }
        const GowResult r = call_gow(in, -777.25);
        h.pod(r);
        group_add("GOW_MOD_mp_gow",
                  fmt("IPAT=%d IPATOW=%d limit=%d", r.IPAT, r.IPATOW, gow_at_limit(r.ITNO)), Hash{}, r);
    }
    return h.h;
}

uint64_t run_map(std::mt19937_64& rng, int n) {
    Hash h;
    std::vector<double> vsl(64), vsg(64), stab(64 * 64);
    for (int k = 0; k < n; ++k) {
        const MAPIN in = random_mapin(rng, 0);
        MAPDIM dim;
        std::memset(&dim, 0x5a, sizeof dim);
        const int32_t nx = (in.NDECL - 1) * in.NPDEC + 1, ny = (in.NDECG - 1) * in.NPDEC + 1;
        std::fill(vsl.begin(), vsl.end(), -777.25);
        std::fill(vsg.begin(), vsg.end(), -777.25);
        std::fill(stab.begin(), stab.end(), -777.25);
        const int32_t code = CALCMAPRESULTS(&in, &nx, &ny, &dim, vsl.data(), vsg.data(), stab.data());
        h.pod(code);
        h.pod(dim);
        h.bytes(vsl.data(), sizeof(double) * static_cast<std::size_t>(nx));
        h.bytes(vsg.data(), sizeof(double) * static_cast<std::size_t>(ny));
        h.bytes(stab.data(), sizeof(double) * static_cast<std::size_t>(nx * ny));
        if (g_groups) {
            Hash call;
            call.pod(dim);
            call.bytes(vsl.data(), sizeof(double) * static_cast<std::size_t>(nx));
            call.bytes(vsg.data(), sizeof(double) * static_cast<std::size_t>(ny));
            call.bytes(stab.data(), sizeof(double) * static_cast<std::size_t>(nx * ny));
            group_add("CALCMAPRESULTS", fmt("code=%d", code, 0), call, code);
        }
    }
    return h.h;
}

uint64_t run_point(std::mt19937_64& rng, int n) {
    Hash h;
    constexpr int32_t npt = PIPECORR_MAP_NCURVE;
    std::array<std::array<double, npt>, 7> a;
    for (int k = 0; k < n; ++k) {
        MAPIN in = random_mapin(rng, 1);
        if (k % 10 == 9) {
            double* f[] = {&in.RHOL, &in.VISL, &in.RHOG, &in.VISG, &in.D, &in.ROUGH, &in.HLSU};
            *f[std::uniform_int_distribution<std::size_t>(0, std::size(f) - 1)(rng)] = odd(rng);
        }
        MAPDIM dim;
        std::memset(&dim, 0x5a, sizeof dim);
        for (auto& v : a) v.fill(-777.25);
        double fscor = -777.25;
        const int32_t code = CALCPOINTRESULTS(&in, &npt, &dim, a[0].data(), a[1].data(), a[2].data(),
                                              a[3].data(), a[4].data(), a[5].data(), a[6].data(), &fscor);
        h.pod(code);
        h.pod(dim);
        h.pod(a);
        h.pod(fscor);
        if (g_groups) {
            Hash call;
            call.pod(dim);
            call.pod(a);
            call.pod(fscor);
            group_add("CALCPOINTRESULTS", fmt("code=%d", code, 0), call, code);
        }
    }
    return h.h;
}

// Field by field: the record struct may hold padding.
void hash_records(Hash& h, const HtRecords& r) {
    h.pod(r.opt);
    h.pod(r.geo);
    h.pod(r.flo);
    h.pod(r.prp);
    h.pod(r.tmp);
    h.pod(r.res);
    h.pod(r.sta);
}

uint64_t run_tubeheat(std::mt19937_64& rng, int n) {
    Hash h;
    for (int k = 0; k < n; ++k) {
        HtRecords a = random_h1tube(rng);
        a.run_h1();
        hash_records(h, a);
        HtRecords b = random_hbtube(rng);
        b.run_hb();
        hash_records(h, b);
        HtRecords c = random_hctube(rng);
        c.run_hc();
        hash_records(h, c);
        if (g_groups) {
            const std::pair<const char*, const HtRecords*> calls[] = {
                {"h1tube", &a}, {"hbtube", &b}, {"hctube", &c}};
            for (const auto& [name, rec] : calls) {
                Hash call;
                hash_records(call, *rec);
                group_add(name, fmt("INCONV=%d STA2=%d", rec->sta[HTSTA_INCONV], rec->sta[1]), call,
                          rec->sta);
            }
        }
    }
    return h.h;
}

}  // namespace

int main(int argc, char** argv) {
    bool groups = false;
    double scale = 1.0;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--groups")
            groups = true;
        else
            scale = std::atof(argv[i]);
    }
    std::map<GroupKey, Group> group_table;
    if (groups) g_groups = &group_table;
    auto count = [&](int base) { return std::max(1, static_cast<int>(base * scale)); };
    pipecorr_set_diagnostic_sink(&sink, nullptr);

    struct Family {
        const char* name;
        uint64_t (*run)(std::mt19937_64&, int);
        int points;
        uint64_t seed;
    };
    const Family families[] = {
        {"twophase", run_twophase, count(20000), 101},
        {"threephase", run_threephase, count(30000), 102},
        {"flowmap-grid", run_map, count(3000), 103},
        {"flowmap-point", run_point, count(3000), 104},
        {"tubeheat", run_tubeheat, count(20000), 105},
        {"beggs-brill", run_beggs_brill, count(20000), 106},
    };
    Hash all;
    for (const Family& f : families) {
        std::mt19937_64 rng(f.seed);
        const uint64_t v = f.run(rng, f.points);
        std::printf("%-14s %7d points  %016" PRIx64 "\n", f.name, f.points, v);
        all.pod(v);
    }
    std::printf("%-14s %16s  %016" PRIx64 "\n", "all", "", all.h);
    if (groups) {
        std::printf("\n%-18s %-30s %8s  %s\n", "export", "group", "points", "hash");
        for (const auto& [key, g] : group_table)
            std::printf("%-18s %-30s %8ld  %016" PRIx64 "\n", key.first.c_str(), key.second.c_str(),
                        g.points, g.hash.h);
    }
    return 0;
}
