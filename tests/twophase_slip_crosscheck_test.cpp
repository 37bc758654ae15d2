// pipes1, pipes4 and pipes9 against their independent Python transcription
// (tools/crosscheck/slip.py) on random points over every branch and error:
// status, every output (or that it was left untouched) and every line.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "pipecorr.h"
#include "support/capture.h"

namespace {

// The sentinels the script writes as "-" (untouched).
constexpr double kSentinel = -777.25;
constexpr int32_t kRegSentinel = -77;

std::string script_path() {
    const std::string here = __FILE__;  // <root>/tests/twophase_slip_crosscheck_test.cpp
    const std::size_t at = here.rfind("tests/");
    return here.substr(0, at == std::string::npos ? 0 : at) + "tools/crosscheck/slip.py";
}

struct Case {
    std::string name;
    int32_t iprint = 0, ierr0 = 0, selector = 0;
    std::vector<double> in;
    int32_t ierr = 0;
    std::vector<std::string> out;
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
            t >> c.name >> c.iprint >> c.ierr0 >> c.selector;
            std::string w;
            while (t >> w) c.in.push_back(std::strtod(w.c_str(), nullptr));
        } else if (line.rfind("R ", 0) == 0) {
            std::istringstream t(line.substr(2));
            t >> c.ierr;
            std::string w;
            while (t >> w) c.out.push_back(w);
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

// Appends to `diff` what does not match; "-" means the output was left untouched.
void check_value(const std::string& want, double got, const std::string& what,
                 std::ostringstream& diff) {
    if (want == "-") {
        if (got != kSentinel) diff << " " << what << " = " << got << " should be untouched;";
        return;
    }
    const double w = std::strtod(want.c_str(), nullptr);
    const bool ok = std::isnan(w)   ? std::isnan(got)
                    : std::isinf(w) ? got == w
                                    : std::fabs(got - w) <= 1e-9 * std::fabs(w) + 1e-12;
    if (!ok) diff << " " << what << " = " << got << ", want " << want << ";";
}

// Runs one case through the export and returns its outputs in table order.
std::vector<double> call(const Case& c, int32_t& ierr, int32_t& reg) {
    const std::vector<double>& a = c.in;
    ierr = c.ierr0;
    reg = kRegSentinel;
    if (c.name == "pipes1") {
        double v = kSentinel, f = kSentinel, h = kSentinel;
        pipes1(c.iprint, &ierr, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10],
               a[11], a[12], a[13], a[14], a[15], a[16], &reg, &v, &f, &h);
        return {v, f, h};
    }
    if (c.name == "pipes4") {
        double rm = kSentinel, v = kSentinel, f = kSentinel, h = kSentinel;
        pipes4(c.iprint, &ierr, c.selector, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8],
               a[9], a[10], a[11], &reg, &rm, &v, &f, &h);
        return {rm, v, f, h};
    }
    double gm = a[1], v = kSentinel, acc = kSentinel, f = kSentinel, h = kSentinel;
    pipes9(c.iprint, &ierr, a[0], &gm, a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10],
           a[11], a[12], a[13], a[14], a[15], a[16], a[17], a[18], a[19], &reg, &v, c.selector,
           &acc, &f, &h);
    return {v, acc, f, h, gm};
}

TEST(SlipCrosscheck, AgreesWithTranscriptionOnRandomPoints) {
    if (std::system("python3 -c 0 >/dev/null 2>&1") != 0) GTEST_SKIP() << "python3 not available";
    std::vector<Case> cases;
    ASSERT_TRUE(read_table("python3 " + script_path() + " --table --n 4000 --seed 7", cases))
        << "the transcription failed or reached too few branches";
    int failures = 0;
    for (std::size_t k = 0; k < cases.size() && failures < 10; ++k) {
        const Case& c = cases[k];
        pipecorr::test::CaptureSink sink;
        int32_t ierr, reg;
        const std::vector<double> got = call(c, ierr, reg);
        ASSERT_EQ(c.out.size(), got.size() + 1);
        std::ostringstream diff;
        if (ierr != c.ierr) diff << " IERR = " << ierr << ", want " << c.ierr << ";";
        const int32_t want_reg = c.out[0] == "-" ? kRegSentinel : std::atoi(c.out[0].c_str());
        if (reg != want_reg) diff << " REG = " << reg << ", want " << want_reg << ";";
        for (std::size_t i = 0; i < got.size(); ++i)
            check_value(c.out[i + 1], got[i], "output " + std::to_string(i + 2), diff);
        if (sink.lines() != c.lines) diff << " diagnostic lines differ;";
        if (!diff.str().empty()) {
            ADD_FAILURE() << c.name << " case " << k << " (iprint " << c.iprint << ", ierr0 "
                          << c.ierr0 << ", selector " << c.selector << "):" << diff.str();
            ++failures;
        }
    }
    EXPECT_GT(cases.size(), 8000u);
}

}  // namespace
