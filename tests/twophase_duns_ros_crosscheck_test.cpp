// pipes6, pipes7 and pipes8 against their independent Python reference model
// (tools/crosscheck/duns_ros.py) on random points over every regime, chart
// branch and error: status, every output (or that it was left untouched) and
// every diagnostic line.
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

// Start value of the outputs; one still holding it after the call counts as not written. It is
// exact in binary, so equality tests on it are reliable.
constexpr double kSentinel = -555.125;
constexpr int32_t kRegSentinel = -55;

TEST(DunsRosCrosscheck, AgreesWithReferenceModelOnRandomPoints) {
    if (!pipecorr::test::python_available()) GTEST_SKIP() << "python3 not available";
    const std::string script = pipecorr::test::crosscheck_script(__FILE__, "duns_ros.py");
    std::vector<TableCase> cases;
    // The count and seed are fixed, so a case number in a failure message can be traced to the
    // same point on a later run.
    const std::string cmd = "python3 " + script + " --table --n 4000 --seed 11";
    ASSERT_TRUE(pipecorr::test::read_crosscheck_table(cmd, cases))
        << "the reference model failed or reached too few branches";
    int failures = 0;
    // Stops after ten differing cases; the rest of the table is then not compared.
    for (std::size_t k = 0; k < cases.size() && failures < 10; ++k) {
        const TableCase& c = cases[k];
        const std::vector<double>& a = c.in;
        ASSERT_EQ(c.out.size(), 6u);  // REG, GM, VFRAC, ACCF, PGF, PGH
        // A new sink for each case, in place before the call, so that its lines belong to this
        // case alone.
        pipecorr::test::CaptureSink sink;
        int32_t ierr = c.ierr0, reg = kRegSentinel;
        // GM is input and output for pipes6 and pipes8, so it starts from a[1]. pipes7 takes a[1]
        // by value and has no ACCF argument: there gm keeps its input and accf its sentinel.
        double gm = a[1], vfrac = kSentinel, accf = kSentinel, pgf = kSentinel, pgh = kSentinel;
        if (c.name == "pipes7") {
            ASSERT_EQ(a.size(), 17u);
            pipes7(c.iprint, &ierr, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9],
                   a[10], a[11], a[12], a[13], a[14], a[15], a[16], &reg, &vfrac, &pgf, &pgh);
        } else {
            ASSERT_EQ(a.size(), 20u);
            // Any name other than pipes6 or pipes7 runs as pipes8.
            auto fn = c.name == "pipes6" ? &pipes6 : &pipes8;
            fn(c.iprint, &ierr, a[0], &gm, a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10],
               a[11], a[12], a[13], a[14], a[15], a[16], a[17], a[18], a[19], &reg, &vfrac,
               c.selector, &accf, &pgf, &pgh);
        }
        std::ostringstream diff;
        if (ierr != c.ierr) diff << " IERR " << ierr << ", want " << c.ierr << ";";
        // REG is compared as text: an untouched -55 becomes "-", a stored 3 becomes "3".
        const std::string got_reg = reg == kRegSentinel ? "-" : std::to_string(reg);
        if (got_reg != c.out[0]) diff << " REG " << got_reg << ", want " << c.out[0] << ";";
        check_table_value(c.out[1], gm, kSentinel, "GM", diff);
        check_table_value(c.out[2], vfrac, kSentinel, "VFRAC", diff);
        check_table_value(c.out[3], accf, kSentinel, "ACCF", diff);
        check_table_value(c.out[4], pgf, kSentinel, "PGF", diff);
        check_table_value(c.out[5], pgh, kSentinel, "PGH", diff);
        if (sink.lines() != c.lines) diff << " diagnostic lines differ;";
        // All differences of a case go into one message and count as one failure.
        if (!diff.str().empty()) {
            ++failures;
            ADD_FAILURE() << "case " << k << " " << c.name << " IPRINT " << c.iprint
                          << " IERR on entry " << c.ierr0 << ":" << diff.str();
        }
    }
}

}  // namespace
