// pipes6, pipes7 and pipes8 against their independent Python transcription
// (tools/crosscheck/duns_ros.py) on random points over every regime, chart
// branch and error: status, every output (or that it was left untouched) and
// every diagnostic line.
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

constexpr double kSentinel = -555.125;
constexpr int32_t kRegSentinel = -55;

std::string script_path() {
    const std::string here = __FILE__;  // <root>/tests/twophase_duns_ros_crosscheck_test.cpp
    const std::size_t at = here.rfind("tests/");
    return here.substr(0, at == std::string::npos ? 0 : at) + "tools/crosscheck/duns_ros.py";
}

struct Case {
    std::string name;
    int32_t iprint = 0, ierr0 = 0, ichoke = 0;
    std::vector<double> in;
    int32_t ierr = 0;
    std::string reg;
    std::vector<std::string> out;  // GM, VFRAC, ACCF, PGF, PGH
    std::vector<std::string> lines;
};

bool read_table(const std::string& cmd, std::vector<Case>& cases) {
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return false;
    std::string text;
    char buf[4096];
    std::size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) text.append(buf, n);
    if (pclose(p) != 0) return false;
    std::istringstream s(text);
    std::string line;
    Case c;
    while (std::getline(s, line)) {
        if (line.rfind("P ", 0) == 0) {
            c = Case{};
            std::istringstream t(line.substr(2));
            t >> c.name >> c.iprint >> c.ierr0 >> c.ichoke;
            std::string w;
            while (t >> w) c.in.push_back(std::strtod(w.c_str(), nullptr));
        } else if (line.rfind("R ", 0) == 0) {
            std::istringstream t(line.substr(2));
            t >> c.ierr >> c.reg;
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

void check_value(const std::string& want, double got, const char* what, std::ostringstream& diff) {
    if (want == "-") {
        if (got != kSentinel) diff << " " << what << " = " << got << " should be untouched;";
        return;
    }
    const double w = std::strtod(want.c_str(), nullptr);
    const bool ok = std::isnan(w)   ? std::isnan(got)
                    : std::isinf(w) ? got == w
                                    : std::fabs(got - w) <= 1e-9 * std::fabs(w) + 1e-300;
    if (!ok) diff << " " << what << " = " << got << ", want " << want << ";";
}

TEST(DunsRosCrosscheck, AgreesWithTranscriptionOnRandomPoints) {
    if (std::system("python3 -c 0 >/dev/null 2>&1") != 0) GTEST_SKIP() << "python3 not available";
    std::vector<Case> cases;
    ASSERT_TRUE(read_table("python3 " + script_path() + " --table --n 4000 --seed 11", cases))
        << "the transcription failed or reached too few branches";
    int failures = 0;
    for (std::size_t k = 0; k < cases.size() && failures < 10; ++k) {
        const Case& c = cases[k];
        const std::vector<double>& a = c.in;
        ASSERT_EQ(c.out.size(), 5u);
        pipecorr::test::CaptureSink sink;
        int32_t ierr = c.ierr0, reg = kRegSentinel;
        double gm = a[1], vfrac = kSentinel, accf = kSentinel, pgf = kSentinel, pgh = kSentinel;
        if (c.name == "pipes7") {
            ASSERT_EQ(a.size(), 17u);
            pipes7(c.iprint, &ierr, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9],
                   a[10], a[11], a[12], a[13], a[14], a[15], a[16], &reg, &vfrac, &pgf, &pgh);
        } else {
            ASSERT_EQ(a.size(), 20u);
            auto fn = c.name == "pipes6" ? &pipes6 : &pipes8;
            fn(c.iprint, &ierr, a[0], &gm, a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10],
               a[11], a[12], a[13], a[14], a[15], a[16], a[17], a[18], a[19], &reg, &vfrac,
               c.ichoke, &accf, &pgf, &pgh);
        }
        std::ostringstream diff;
        if (ierr != c.ierr) diff << " IERR " << ierr << ", want " << c.ierr << ";";
        const std::string got_reg = reg == kRegSentinel ? "-" : std::to_string(reg);
        if (got_reg != c.reg) diff << " REG " << got_reg << ", want " << c.reg << ";";
        check_value(c.out[0], gm, "GM", diff);
        check_value(c.out[1], vfrac, "VFRAC", diff);
        check_value(c.out[2], accf, "ACCF", diff);
        check_value(c.out[3], pgf, "PGF", diff);
        check_value(c.out[4], pgh, "PGH", diff);
        if (sink.lines() != c.lines) diff << " diagnostic lines differ;";
        if (!diff.str().empty()) {
            ++failures;
            ADD_FAILURE() << "case " << k << " " << c.name << " IPRINT " << c.iprint
                          << " IERR on entry " << c.ierr0 << ":" << diff.str();
        }
    }
}

}  // namespace
