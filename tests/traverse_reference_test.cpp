// Traverses of a real deviated well compared with a commercial
// nodal-analysis tool's traverses for the same scenarios (tests/data/traverse,
// black-oil properties as the traverse computes them, top-down from the
// wellhead), at the survey points up to the first one at 90 degrees or more.
#include <gtest/gtest.h>

#include <cstdio>

#include "support/well_cases.h"

namespace {

using namespace wellcases;

struct RefCase {
    const char* name;
    int32_t corr;
    const char* file;
    int32_t griffith_wallis;
    double limit_a, limit_b;  // psi
};

double miss(const RefCase& rc, char scen) {
    const Scenario s = sawgrass(scen);
    PIPECORR_TRAVERSE_OPTIONS opt = s.opt;
    opt.CORRELATION = rc.corr;
    opt.GRIFFITH_WALLIS = rc.griffith_wallis;
    const TraverseRun r = run(s, opt);
    EXPECT_EQ(r.status, PIPECORR_TRAV_OK) << rc.name << " " << scen << " code " << r.res.CODE << " at "
                                          << r.res.MD_FAIL / kFt << " ft";
    const Table ref = read_csv(data_path(rc.file));
    const Miss m = compare(r, s.survey, ref.col("MD"), ref.col(std::string(1, scen)));
    std::printf("%-22s %c: max |dp| %6.1f psi at MD %6.0f ft (%zu points), bottom %.1f psia\n", rc.name, scen,
                m.max_psi, m.at_md_ft, m.points, r.rows.empty() ? 0.0 : r.rows.back().P / kPsi);
    return m.max_psi;
}

TEST(TraverseReference, PrintAll) {
    const RefCase cases[] = {
        {"pipes6 (Duns-Ros)", PIPECORR_CORR_PIPES6, "sawgrass9_traverse_duns_ros_AB.csv", 0, 1e9, 1e9},
        {"pipes7 (H-B)", PIPECORR_CORR_PIPES7, "sawgrass9_traverse_hagedorn_brown_griffith_wallis_AB.csv", 0, 1e9, 1e9},
        {"pipes7 + G-W", PIPECORR_CORR_PIPES7, "sawgrass9_traverse_hagedorn_brown_griffith_wallis_AB.csv", 1, 1e9, 1e9},
        {"pipes10 (mech)", PIPECORR_CORR_PIPES10, "sawgrass9_traverse_ansari_AB.csv", 0, 1e9, 1e9},
        {"pipes8", PIPECORR_CORR_PIPES8, "sawgrass9_traverse_duns_ros_AB.csv", 0, 1e9, 1e9},
        {"pipes9", PIPECORR_CORR_PIPES9, "sawgrass9_traverse_duns_ros_AB.csv", 0, 1e9, 1e9},
        {"pipes1", PIPECORR_CORR_PIPES1, "sawgrass9_traverse_duns_ros_AB.csv", 0, 1e9, 1e9},
        {"pipes2", PIPECORR_CORR_PIPES2, "sawgrass9_traverse_duns_ros_AB.csv", 0, 1e9, 1e9},
        {"pipes4", PIPECORR_CORR_PIPES4, "sawgrass9_traverse_duns_ros_AB.csv", 0, 1e9, 1e9},
        {"GOW", PIPECORR_CORR_GOW, "sawgrass9_traverse_ansari_AB.csv", 0, 1e9, 1e9},
    };
    for (const RefCase& rc : cases) {
        miss(rc, 'A');
        miss(rc, 'B');
    }
}

}  // namespace
