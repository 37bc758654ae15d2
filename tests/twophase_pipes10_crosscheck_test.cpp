// The mechanistic correlation against its independent Python reference model
// (tools/crosscheck/pipes10.py) on random points over every pattern and error.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/capture.h"
#include "twophase/pipes10.h"

namespace {

constexpr double kSentinel = -4242.0;
constexpr int32_t kRegSentinel = -77;

// The script sits beside the sources: found from this file's own path.
std::string script_path() {
    const std::string here = __FILE__;  // <root>/tests/twophase_pipes10_crosscheck_test.cpp
    const std::size_t cut = here.rfind("tests/");
    const std::string root = cut == 0 ? "." : here.substr(0, cut == std::string::npos ? 0 : cut - 1);
    return root + "/tools/crosscheck/pipes10.py";
}

struct Case {
    int32_t iprint = 0, ierr0 = 0;
    double in[13] = {};
    int32_t ierr = 0;
    std::string reg, out[3];
    std::vector<std::string> lines;
};

bool read_table(const std::string& cmd, std::vector<Case>& cases) {
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return false;
    std::string text;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) text.append(buf, n);
    if (pclose(p) != 0) return false;
    std::istringstream s(text);
    std::string line;
    Case c;
    while (std::getline(s, line)) {
        if (line.rfind("P ", 0) == 0) {
            c = Case{};
            std::istringstream t(line.substr(2));
            std::string w;
            t >> c.iprint >> c.ierr0;
            for (double& v : c.in) {
                t >> w;
                v = std::strtod(w.c_str(), nullptr);
            }
        } else if (line.rfind("R ", 0) == 0) {
            std::istringstream t(line.substr(2));
            t >> c.ierr >> c.reg >> c.out[0] >> c.out[1] >> c.out[2];
        } else if (line == "L") {
            c.lines.emplace_back();
        } else if (line.rfind("L ", 0) == 0) {
            c.lines.push_back(line.substr(2));
        } else if (line == "E") {
            cases.push_back(c);
        }
    }
    return !cases.empty();
}

void expect_output(const std::string& want, double got, double rtol, const char* what, int k) {
    if (want == "-") {
        EXPECT_EQ(got, kSentinel) << what << " should be untouched, point " << k;
        return;
    }
    const double w = std::strtod(want.c_str(), nullptr);
    EXPECT_NEAR(got, w, rtol * std::fabs(w) + 1e-12) << what << ", point " << k;
}

TEST(Pipes10Crosscheck, AgreesWithReferenceModelOnRandomPoints) {
    if (std::system("python3 -c 0 >/dev/null 2>&1") != 0) GTEST_SKIP() << "python3 not available";
    std::vector<Case> cases;
    ASSERT_TRUE(read_table("python3 " + script_path() + " table 4000 20240611", cases));
    ASSERT_EQ(cases.size(), 4000u);

    std::map<std::string, int> seen;  // (IERR, REG) combinations met
    int k = 0;
    for (const Case& c : cases) {
        ++k;
        const double* x = c.in;
        int32_t ierr = c.ierr0, reg = kRegSentinel;
        double vfrac = kSentinel, pgf = kSentinel, pgh = kSentinel;
        pipecorr::test::CaptureSink sink;
        pipecorr::pipes10(c.iprint, ierr, x[0], x[1], x[2], x[3], x[4], x[5], x[6], x[7], x[8],
                          x[9], x[10], x[11], x[12], reg, vfrac, pgf, pgh);
        EXPECT_EQ(ierr, c.ierr) << "point " << k;
        if (c.reg == "-") {
            EXPECT_EQ(reg, kRegSentinel) << "point " << k;
        } else {
            EXPECT_EQ(reg, std::atoi(c.reg.c_str())) << "point " << k;
        }
        // Both sides iterate to the same tolerances in the same order; only
        // rounding in the libraries' elementary functions separates them.
        expect_output(c.out[0], vfrac, 1e-11, "VFRAC", k);
        expect_output(c.out[1], pgf, 1e-11, "PGF", k);
        expect_output(c.out[2], pgh, 1e-11, "PGH", k);
        EXPECT_EQ(sink.lines(), c.lines) << "point " << k;
        ++seen[std::to_string(c.ierr) + "/" + c.reg];
        if (::testing::Test::HasFailure()) break;
    }
    // The random set must reach every pattern and each error of the annular path.
    for (const char* key : {"0/1", "0/2", "0/3", "0/4", "0/5", "-30/0", "-31/0", "-1/-"})
        EXPECT_GT(seen[key], 0) << "no random point gave " << key;
}

}  // namespace
