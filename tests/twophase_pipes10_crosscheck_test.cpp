// The mechanistic correlation against its independent Python reference model
// (tools/crosscheck/pipes10.py) on random points over every pattern and error.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/capture.h"
#include "support/crosscheck_table.h"
#include "twophase/pipes10.h"

namespace {

using pipecorr::test::check_table_value;
using pipecorr::test::TableCase;

constexpr double kSentinel = -4242.0;
constexpr int32_t kRegSentinel = -77;

TEST(Pipes10Crosscheck, AgreesWithReferenceModelOnRandomPoints) {
    if (!pipecorr::test::python_available()) GTEST_SKIP() << "python3 not available";
    const std::string script = pipecorr::test::crosscheck_script(__FILE__, "pipes10.py");
    std::vector<TableCase> cases;
    ASSERT_TRUE(
        pipecorr::test::read_crosscheck_table("python3 " + script + " table 4000 20240611", cases));
    ASSERT_EQ(cases.size(), 4000u);

    std::map<std::string, int> seen;  // (IERR, REG) combinations met
    int failures = 0;
    for (std::size_t k = 0; k < cases.size() && failures < 10; ++k) {
        const TableCase& c = cases[k];
        ASSERT_EQ(c.in.size(), 13u);
        ASSERT_EQ(c.out.size(), 4u);  // REG, VFRAC, PGF, PGH
        const std::vector<double>& x = c.in;
        int32_t ierr = c.ierr0, reg = kRegSentinel;
        double vfrac = kSentinel, pgf = kSentinel, pgh = kSentinel;
        pipecorr::test::CaptureSink sink;
        pipecorr::pipes10(c.iprint, ierr, x[0], x[1], x[2], x[3], x[4], x[5], x[6], x[7], x[8],
                          x[9], x[10], x[11], x[12], reg, vfrac, pgf, pgh);
        std::ostringstream diff;
        if (ierr != c.ierr) diff << " IERR = " << ierr << ", want " << c.ierr << ";";
        const std::string got_reg = reg == kRegSentinel ? "-" : std::to_string(reg);
        if (got_reg != c.out[0]) diff << " REG = " << got_reg << ", want " << c.out[0] << ";";
        // Both sides iterate to the same tolerances in the same order; only
        // rounding in the libraries' elementary functions separates them.
        check_table_value(c.out[1], vfrac, kSentinel, "VFRAC", diff, 1e-11, 1e-12);
        check_table_value(c.out[2], pgf, kSentinel, "PGF", diff, 1e-11, 1e-12);
        check_table_value(c.out[3], pgh, kSentinel, "PGH", diff, 1e-11, 1e-12);
        if (sink.lines() != c.lines) diff << " diagnostic lines differ;";
        if (!diff.str().empty()) {
            ++failures;
            ADD_FAILURE() << "point " << k + 1 << " (IPRINT " << c.iprint << ", IERR on entry "
                          << c.ierr0 << "):" << diff.str();
        }
        ++seen[std::to_string(c.ierr) + "/" + c.out[0]];
    }
    // The random set must reach every pattern and each error of the annular path.
    for (const char* key : {"0/1", "0/2", "0/3", "0/4", "0/5", "-30/0", "-31/0", "-1/-"})
        EXPECT_GT(seen[key], 0) << "no random point gave " << key;
}

}  // namespace
