// h1tube, hbtube and hctube against their independent Python reference model
// (tools/crosscheck/tubeheat.py) on random points over every branch: every
// position of HTTMP, HTRES and HTSTA, including those that must come back
// untouched (the script fills unused positions with sentinels).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "pipecorr.h"
#include "support/crosscheck_table.h"

namespace {

using pipecorr::test::python_available;
using pipecorr::test::run_command;

std::string script_path() { return pipecorr::test::crosscheck_script(__FILE__, "tubeheat.py"); }

struct Records {
    int32_t opt[HTOPT_LEN];
    double geo[HTGEO_LEN], flo[HTFLO_LEN], prp[HTPRP_LEN], tmp[HTTMP_LEN], res[HTRES_LEN];
    int32_t sta[HTSTA_LEN];
};

template <class T>
void read(std::istringstream& s, T* a, int n) {
    for (int i = 0; i < n; ++i) {
        std::string w;
        s >> w;
        a[i] = static_cast<T>(std::strtod(w.c_str(), nullptr));
    }
}

// Relative 1e-7 with an absolute floor of 1e-6: the library and the reference
// model round differently in the last bits, and a few results are differences of nearly
// equal numbers.
bool close(double want, double got) {
    if (std::isnan(want) || std::isnan(got)) return std::isnan(want) && std::isnan(got);
    if (want == got) return true;
    return std::fabs(want - got) <= 1e-7 * std::max(std::fabs(want), std::fabs(got)) + 1e-6;
}

void compare(const std::string& seed, int minimum_per_export) {
    std::string text;
    ASSERT_TRUE(run_command("python3 " + script_path() + " emit 600 " + seed, text));
    std::istringstream lines(text);
    std::string line;
    int count[3] = {0, 0, 0}, bad = 0;
    while (std::getline(lines, line)) {
        std::istringstream s(line);
        std::string name;
        s >> name;
        Records in{}, want{};
        read(s, in.opt, HTOPT_LEN);
        read(s, in.geo, HTGEO_LEN);
        read(s, in.flo, HTFLO_LEN);
        read(s, in.prp, HTPRP_LEN);
        read(s, in.tmp, HTTMP_LEN);
        read(s, in.res, HTRES_LEN);
        read(s, in.sta, HTSTA_LEN);
        read(s, want.tmp, HTTMP_LEN);
        read(s, want.res, HTRES_LEN);
        read(s, want.sta, HTSTA_LEN);
        ASSERT_FALSE(s.fail()) << line;

        if (name == "h1tube") {
            h1tube(in.opt, in.geo, in.flo, in.prp, in.tmp, in.res, in.sta);
            ++count[0];
        } else if (name == "hbtube") {
            hbtube(in.opt, in.geo, in.flo, in.prp, in.tmp, in.res, in.sta);
            ++count[1];
        } else if (name == "hctube") {
            hctube(in.opt, in.geo, in.flo, in.prp, in.tmp, in.res, in.sta);
            ++count[2];
        } else {
            FAIL() << "unknown case " << name;
        }
        std::ostringstream diff;
        for (int i = 0; i < HTTMP_LEN; ++i)
            if (!close(want.tmp[i], in.tmp[i]))
                diff << " HTTMP[" << i << "] " << in.tmp[i] << " want " << want.tmp[i] << ";";
        for (int i = 0; i < HTRES_LEN; ++i)
            if (!close(want.res[i], in.res[i]))
                diff << " HTRES[" << i << "] " << in.res[i] << " want " << want.res[i] << ";";
        for (int i = 0; i < HTSTA_LEN; ++i)
            if (want.sta[i] != in.sta[i])
                diff << " HTSTA[" << i << "] " << in.sta[i] << " want " << want.sta[i] << ";";
        if (!diff.str().empty() && ++bad <= 10) ADD_FAILURE() << name << diff.str() << "\n" << line;
    }
    EXPECT_EQ(bad, 0);
    for (int c : count) EXPECT_GE(c, minimum_per_export);
}

TEST(TubeheatCrosscheck, RandomPointsAgreeWithReferenceModel) {
    if (!python_available()) GTEST_SKIP() << "python3 not available";
    for (const char* seed : {"11", "12", "13"}) {
        SCOPED_TRACE(seed);
        compare(seed, 600);
    }
}

// The random points of these seeds reach every branch the reference model marks
// (except the few reached only by the hand-made cases of the other tests).
TEST(TubeheatCrosscheck, RandomPointsReachEveryBranch) {
    if (!python_available()) GTEST_SKIP() << "python3 not available";
    std::string text;
    EXPECT_TRUE(run_command("python3 " + script_path() + " check-coverage 600 11 12 13", text)) << text;
}

}  // namespace
