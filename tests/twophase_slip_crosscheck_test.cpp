// pipes1, pipes4 and pipes9 against their independent Python reference model
// (tools/crosscheck/slip.py) on random points over every branch and error:
// status, every output (or that it was left untouched) and every line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "pipecorr.h"
#include "support/capture.h"
#include "support/crosscheck_table.h"

namespace {

using pipecorr::test::check_table_value;
using pipecorr::test::TableCase;

// The sentinels the script writes as "-" (untouched).
constexpr double kSentinel = -777.25;
constexpr int32_t kRegSentinel = -77;

// Runs one case through the export and returns its outputs in table order.
std::vector<double> call(const TableCase& c, int32_t& ierr, int32_t& reg) {
    const std::vector<double>& a = c.in;
    // The case's incoming status goes in unchanged, so rows with a nonzero ierr0 also test how an
    // export treats an earlier status.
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
    // Every name other than pipes1 and pipes4 ends up here. GM is passed by pointer, so it starts
    // from its input a[1] instead of the sentinel and is returned last, which lets the table check
    // its value after the call.
    double gm = a[1], v = kSentinel, acc = kSentinel, f = kSentinel, h = kSentinel;
    pipes9(c.iprint, &ierr, a[0], &gm, a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10],
           a[11], a[12], a[13], a[14], a[15], a[16], a[17], a[18], a[19], &reg, &v, c.selector,
           &acc, &f, &h);
    return {v, acc, f, h, gm};
}

TEST(SlipCrosscheck, AgreesWithReferenceModelOnRandomPoints) {
    if (!pipecorr::test::python_available()) GTEST_SKIP() << "python3 not available";
    const std::string script = pipecorr::test::crosscheck_script(__FILE__, "slip.py");
    std::vector<TableCase> cases;
    // The count and seed are fixed, so a case index in a failure message refers to the same
    // request on each run.
    ASSERT_TRUE(pipecorr::test::read_crosscheck_table(
        "python3 " + script + " --table --n 4000 --seed 7", cases))
        << "the reference model failed or reached too few branches";
    int failures = 0;
    // Differences of one case are gathered into a single failure, and the loop stops after ten
    // failing cases.
    for (std::size_t k = 0; k < cases.size() && failures < 10; ++k) {
        const TableCase& c = cases[k];
        // A new sink for each case, in place before the call, keeps lines of earlier cases out of
        // the comparison.
        pipecorr::test::CaptureSink sink;
        int32_t ierr, reg;
        const std::vector<double> got = call(c, ierr, reg);
        // The table row has REG in column 0 ahead of the doubles: pipes1 returns 3 values and
        // needs 4 columns. A mismatch ends the test before c.out[i + 1] could run past the row.
        ASSERT_EQ(c.out.size(), got.size() + 1);
        std::ostringstream diff;
        if (ierr != c.ierr) diff << " IERR = " << ierr << ", want " << c.ierr << ";";
        const int32_t want_reg = c.out[0] == "-" ? kRegSentinel : std::atoi(c.out[0].c_str());
        if (reg != want_reg) diff << " REG = " << reg << ", want " << want_reg << ";";
        // got[0] pairs with c.out[1] and is reported as output 2, since REG counts as output 1.
        for (std::size_t i = 0; i < got.size(); ++i)
            check_table_value(c.out[i + 1], got[i], kSentinel, "output " + std::to_string(i + 2),
                              diff, 1e-9, 1e-12);
        if (sink.lines() != c.lines) diff << " diagnostic lines differ;";
        if (!diff.str().empty()) {
            ADD_FAILURE() << c.name << " case " << k << " (iprint " << c.iprint << ", ierr0 "
                          << c.ierr0 << ", selector " << c.selector << "):" << diff.str();
            ++failures;
        }
    }
    // This counts rows read, not cases run, so stopping early on failures does not affect it; a
    // short table fails even if all its rows agree.
    EXPECT_GT(cases.size(), 8000u);
}

}  // namespace
