// Traverses of a real deviated well compared with a commercial
// nodal-analysis tool's traverses for the same scenarios (tests/data/traverse;
// black-oil properties as the traverse computes them, top-down from the
// wellhead), at the survey points up to the first one at 90 degrees or more,
// the reference interpolated linearly in MD.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "support/well_cases.h"

namespace {

using namespace wellcases;

struct RefCase {
    const char* name;
    int32_t corr;
    const char* file;
    double limit_a, limit_b;  // psi
};

Miss sawgrass_miss(int32_t corr, const char* file, char scen, int32_t ihcorr = 0) {
    const Scenario s = sawgrass(scen);
    PIPECORR_TRAVERSE_OPTIONS opt = s.opt;
    opt.CORRELATION = corr;
    opt.SETTINGS.IHCORR = ihcorr;
    const TraverseRun r = run(s, opt);
    EXPECT_EQ(r.status, PIPECORR_TRAV_OK) << corr << scen << " code " << r.res.CODE << " at "
                                          << r.res.MD_FAIL / kFt << " ft";
    const Table ref = read_csv(data_path(file));
    const Miss m = compare(r, s.survey, ref.col("MD"), ref.col(std::string(1, scen)));
    EXPECT_EQ(m.points, 102u);  // the survey points down to the first at 90 degrees (MD 7599 ft)
    return m;
}

TEST(TraverseReference, SawgrassScenariosAB) {
    // Limits: Hagedorn and Brown 85 psi (the tolerance the data's publisher uses
    // for it); Duns and Ros 40 psi (its friction chart read with the Moody factor:
    // 15 and 2 psi, 88 and 24 with the Fanning factor); the mechanistic pipes10,
    // which is not the tool's Ansari model, guarded at 150 psi (62 and 116 psi).
    const RefCase cases[] = {
        {"pipes6", PIPECORR_CORR_PIPES6, "sawgrass9_traverse_duns_ros_AB.csv", 40.0, 40.0},
        {"pipes7", PIPECORR_CORR_PIPES7, "sawgrass9_traverse_hagedorn_brown_griffith_wallis_AB.csv", 85.0, 85.0},
        {"pipes10", PIPECORR_CORR_PIPES10, "sawgrass9_traverse_ansari_AB.csv", 150.0, 150.0},
    };
    for (const RefCase& rc : cases) {
        const Miss a = sawgrass_miss(rc.corr, rc.file, 'A');
        const Miss b = sawgrass_miss(rc.corr, rc.file, 'B');
        EXPECT_LE(a.max_psi, rc.limit_a) << rc.name << " A at MD " << a.at_md_ft << " ft";
        EXPECT_LE(b.max_psi, rc.limit_b) << rc.name << " B at MD " << b.at_md_ft << " ft";
        RecordProperty(std::string(rc.name) + "_A_psi", std::to_string(a.max_psi));
        RecordProperty(std::string(rc.name) + "_B_psi", std::to_string(b.max_psi));
        std::printf("%-8s max |dp|: A %5.1f psi (MD %4.0f ft), B %5.1f psi (MD %4.0f ft)\n", rc.name, a.max_psi,
                    a.at_md_ft, b.max_psi, b.at_md_ft);
    }
}

#ifdef PIPECORR_CORR_BEGGS_BRILL
TEST(TraverseReference, BeggsBrillBothWells) {
    // Sawgrass 9 with the Palmer holdup correction, as the tool's curve: 40 psi.
    for (char scen : {'A', 'B'}) {
        const Miss m = sawgrass_miss(PIPECORR_CORR_BEGGS_BRILL, "sawgrass9_traverse_beggs_brill_palmer_AB.csv", scen,
                                     2);
        EXPECT_LE(m.max_psi, 40.0) << scen << " at MD " << m.at_md_ft << " ft";
        std::printf("Beggs-Brill Palmer Sawgrass %c: %5.1f psi (MD %4.0f ft)\n", scen, m.max_psi, m.at_md_ft);
    }
    // Cleveland 6, compared down to the first survey point at 90 degrees (MD
    // 9664 ft) and over the whole reference curve (to MD 10000 ft): every holdup
    // correction; the closest within 40 psi.
    const Scenario s = cleveland();
    const Table ref = read_csv(data_path("cleveland6_traverse_beggs_brill.csv"));
    double best = 1e9;
    for (int32_t ih : {0, 1, 2}) {
        PIPECORR_TRAVERSE_OPTIONS opt = s.opt;
        opt.CORRELATION = PIPECORR_CORR_BEGGS_BRILL;
        opt.SETTINGS.IHCORR = ih;
        const TraverseRun r = run(s, opt);
        ASSERT_EQ(r.status, PIPECORR_TRAV_OK) << ih;
        const Miss m = compare(r, s.survey, ref.col("MD"), ref.col("P"));
        const Miss all = compare(r, s.survey, ref.col("MD"), ref.col("P"), false);
        std::printf("Beggs-Brill IHCORR %d Cleveland: %5.1f psi (MD %4.0f ft) to 90 degrees, %5.1f psi (MD %4.0f ft) "
                    "to 10000 ft, bottom %+.1f psi\n",
                    ih, m.max_psi, m.at_md_ft, all.max_psi, all.at_md_ft,
                    r.rows.back().P / kPsi - ref.col("P").back());
        best = std::min(best, all.max_psi);
    }
    EXPECT_LE(best, 40.0);
}
#endif

}  // namespace
