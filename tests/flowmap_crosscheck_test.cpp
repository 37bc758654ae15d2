// The two map exports against their independent Python reference model
// (tools/crosscheck/flowmap.py) on random records over every branch of the
// point model, the equilibrium solver and the slug-unit curves: status,
// MAPDIM, every array element (or that it kept its sentinel) and a canary past
// the end of every array.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "pipecorr.h"
#include "support/crosscheck_table.h"

namespace {

// The fraction .125 is exact in binary, so the equality tests against this value need no
// tolerance.
constexpr double kSentinel = -555.125;
// The relative part scales with the larger magnitude of the two values. The absolute part takes
// over below about 1e-5, where 1e-7 times the value drops under 1e-12.
constexpr double kRtol = 1e-7;
constexpr double kAtol = 1e-12;

// One reference case, kept as text until it is used. A map case has two entries in lens (liquid
// and gas axis), any other kind has one. An array name missing from arrays means the export must
// leave that array untouched.
struct Case {
    std::string kind;
    std::vector<std::string> rec;
    std::vector<int32_t> lens;
    int32_t code = 0;
    int32_t dim[4] = {0, 0, 0, 0};
    std::map<std::string, std::vector<std::string>> arrays;
    std::vector<double> tol;
};

std::vector<std::string> words(const std::string& s) {
    std::istringstream t(s);
    std::vector<std::string> w;
    std::string x;
    while (t >> x) w.push_back(x);
    return w;
}

// The map records have their own table: C (record and array lengths),
// D (result and MAPDIM), V (one array), T (tolerances of STAB), E.
bool read_table(const std::string& cmd, std::vector<Case>& cases) {
    std::string text;
    if (!pipecorr::test::run_command(cmd, text)) return false;
    std::istringstream s(text);
    std::string line;
    // The case under construction lives across lines: C resets it, D, V and T fill it, and E
    // stores a copy. A case without its E line is dropped.
    Case c;
    while (std::getline(s, line)) {
        std::vector<std::string> w = words(line);
        if (w.empty()) continue;
        if (w[0] == "C") {
            c = Case{};
            c.kind = w[1];
            // Words 2 to 22 are the 21 record fields and the rest are array lengths, so a C line
            // needs at least 23 words.
            c.rec.assign(w.begin() + 2, w.begin() + 23);
            for (std::size_t i = 23; i < w.size(); ++i) c.lens.push_back(std::atoi(w[i].c_str()));
        } else if (w[0] == "D") {
            c.code = std::atoi(w[1].c_str());
            for (int i = 0; i < 4; ++i) c.dim[i] = std::atoi(w[2 + i].c_str());
        } else if (w[0] == "V") {
            // The array name is followed by one word per element, where "-" marks an element that
            // must keep its sentinel.
            c.arrays[w[1]].assign(w.begin() + 2, w.end());
        } else if (w[0] == "T") {
            for (std::size_t i = 1; i < w.size(); ++i) c.tol.push_back(std::strtod(w[i].c_str(), nullptr));
        } else if (w[0] == "E") {
            cases.push_back(c);
        }
    }
    // An empty table counts as failure, so the test cannot pass without comparing anything.
    return !cases.empty();
}

// Positions 0 to 11 are the real fields and 12 to 20 the integer ones. This order must match the
// columns of the C line.
MAPIN record_of(const std::vector<std::string>& f) {
    auto d = [&](int i) { return std::strtod(f[static_cast<std::size_t>(i)].c_str(), nullptr); };
    auto n = [&](int i) { return static_cast<int32_t>(std::atol(f[static_cast<std::size_t>(i)].c_str())); };
    MAPIN r;
    r.RHOL = d(0), r.VISL = d(1), r.RHOG = d(2), r.VISG = d(3), r.D = d(4), r.THETA = d(5);
    r.ROUGH = d(6), r.C0 = d(7), r.VD = d(8), r.HLSU = d(9), r.VSL = d(10), r.VSG = d(11);
    r.ISTL = n(12), r.ISTG = n(13), r.NDECL = n(14), r.NDECG = n(15), r.NPDEC = n(16);
    r.IVT = n(17), r.IHLS = n(18), r.IFRIC = n(19), r.MODE = n(20);
    return r;
}

// Compares n elements with the expected values (absent: all keep the
// sentinel) and checks the canary at index n.
void compare(const char* name, const std::vector<double>& got, std::size_t n,
             const std::vector<std::string>* want, const std::vector<double>* tol,
             std::ostringstream& diff) {
    for (std::size_t i = 0; i < n; ++i) {
        // A list shorter than n is padded with "-", so the missing tail must be untouched too.
        const std::string w = want && i < want->size() ? (*want)[i] : "-";
        if (w == "-") {
            if (got[i] != kSentinel) {
                diff << " " << name << "[" << i << "] = " << got[i] << " should be untouched;";
                return;
            }
            continue;
        }
        const double v = std::strtod(w.c_str(), nullptr);
        // A tolerance from the T line replaces only the absolute part; the relative part is still
        // added.
        const double atol = tol && i < tol->size() ? (*tol)[i] : kAtol;
        // Written as a negated <= so that a NaN result, for which every comparison is false, is
        // reported. For a wanted 2.0 the band is about 2e-7.
        if (!(std::fabs(got[i] - v) <= atol + kRtol * std::fmax(std::fabs(v), std::fabs(got[i])))) {
            diff << " " << name << "[" << i << "] = " << got[i] << ", want " << w << ";";
            return;
        }
    }
    // Reads index n, so the caller must allocate n + 1 elements. Reached only when all n elements
    // agree, since a mismatch returns earlier.
    if (got[n] != kSentinel) diff << " " << name << " canary overwritten;";
}

TEST(FlowmapCrosscheck, AgreesWithReferenceModelOnRandomRecords) {
    if (!pipecorr::test::python_available()) GTEST_SKIP() << "python3 not available";
    const std::string script = pipecorr::test::crosscheck_script(__FILE__, "flowmap.py");
    std::vector<Case> cases;
    ASSERT_TRUE(read_table("python3 " + script + " --table --n 160 --seed 5", cases))
        << "the reference model failed or reached too few branches";
    int failures = 0;
    // Stops after ten failing cases, so one systematic disagreement does not flood the log.
    for (std::size_t k = 0; k < cases.size() && failures < 10; ++k) {
        const Case& c = cases[k];
        const MAPIN in = record_of(c.rec);
        // A field the export does not write stays at -7, so the table has to expect -7 there.
        MAPDIM dim{-7, -7, -7, -7};
        std::ostringstream diff;
        int32_t code = -1;
        if (c.kind == "map") {
            ASSERT_EQ(c.lens.size(), 2u);
            const int32_t nxc = c.lens[0], nyc = c.lens[1];
            // Negative lengths are clamped for the allocation only, as the cast would turn them
            // into huge sizes. The export still receives the original value.
            const std::size_t nx = static_cast<std::size_t>(std::max(nxc, 0));
            const std::size_t ny = static_cast<std::size_t>(std::max(nyc, 0));
            std::vector<double> vl(nx + 1, kSentinel), vg(ny + 1, kSentinel), st(nx * ny + 1, kSentinel);
            code = CALCMAPRESULTS(&in, &nxc, &nyc, &dim, vl.data(), vg.data(), st.data());
            // Returns null for an array the table does not list, which compare reads as all
            // sentinel.
            auto find = [&](const char* n) {
                auto it = c.arrays.find(n);
                return it == c.arrays.end() ? nullptr : &it->second;
            };
            compare("VSLGRD", vl, nx, find("VSLGRD"), nullptr, diff);
            compare("VSGGRD", vg, ny, find("VSGGRD"), nullptr, diff);
            compare("STAB", st, nx * ny, find("STAB"), &c.tol, diff);
        } else {
            ASSERT_EQ(c.lens.size(), 1u);
            const int32_t npt = c.lens[0];
            const std::size_t n = static_cast<std::size_t>(std::max(npt, 0));
            std::vector<std::vector<double>> a(7, std::vector<double>(n + 1, kSentinel));
            // FSCOR is a single value, so its second element is the canary.
            std::vector<double> fs(2, kSentinel);
            code = CALCPOINTRESULTS(&in, &npt, &dim, a[0].data(), a[1].data(), a[2].data(),
                                    a[3].data(), a[4].data(), a[5].data(), a[6].data(), fs.data());
            // The names must stay in the order in which a[0] to a[6] are passed above, because the
            // index links each array to its expected values.
            const char* names[7] = {"HFM", "LSLUG", "LFILM", "VT", "FSLUG", "DPUNIT", "RLSLF"};
            for (int i = 0; i < 7; ++i) {
                auto it = c.arrays.find(names[i]);
                compare(names[i], a[static_cast<std::size_t>(i)], n,
                        it == c.arrays.end() ? nullptr : &it->second, nullptr, diff);
            }
            auto it = c.arrays.find("FSCOR");
            compare("FSCOR", fs, 1, it == c.arrays.end() ? nullptr : &it->second, nullptr, diff);
        }
        // Code and dimension mismatches join the same text as the array ones, so a case gives one
        // failure message however many parts differ.
        if (code != c.code) diff << " result " << code << ", want " << c.code << ";";
        const int32_t got_dim[4] = {dim.NX, dim.NY, dim.NVALID, dim.NCAP};
        for (int i = 0; i < 4; ++i)
            if (got_dim[i] != c.dim[i]) diff << " MAPDIM[" << i << "] = " << got_dim[i] << ", want " << c.dim[i] << ";";
        if (!diff.str().empty()) {
            ++failures;
            ADD_FAILURE() << "case " << k << " " << c.kind << ":" << diff.str();
        }
    }
}

}  // namespace
