// Batch forms: every element equals the scalar export's result bit for bit,
// on the property-suite points, for several thread counts; broadcasting;
// bad arguments refused with their documented status and nothing written.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "support/batch_points.h"
#include "support/capture.h"
#include "support/flowmap_points.h"
#include "support/threephase_points.h"
#include "support/tubeheat_points.h"
#include "support/twophase_points.h"

namespace {

using namespace pipecorr::test;

// Batch columns and scalar calls both begin from this value, so an output that neither side writes
// still compares equal, while one written by a single side shows up as a difference.
constexpr double kFill = -12345.5;  // outputs start here in both calls
// Goes only to the batch columns: call_twophase and call_gow take just the double fill.
constexpr int32_t kFillInt = -99;
// Zero is a valid request like 1 and 3; a negative count is refused, as the argument tests at the
// end check.
constexpr int32_t kThreads[] = {1, 3, 0};

// ---- two-phase ------------------------------------------------------------------

// Compares element i of a batch run with the scalar call of the same point.
::testing::AssertionResult twophase_equal(BatchColumns& c, int64_t i, const TwoPhaseResult& r) {
    // The size doubles as the type tag: 4 bytes means int32_t, 8 means double.
    struct Out {
        const char* name;
        const void* ref;
        std::size_t size;
    };
    // The names are the export's argument names, and the pointers lead into r, so the table is
    // usable only while r lives.
    const Out outs[] = {{"IERR", &r.IERR, 4},   {"REG", &r.REG, 4},   {"GM", &r.GM, 8},
                        {"VFRAC", &r.VFRAC, 8}, {"ACCF", &r.ACCF, 8}, {"PGF", &r.PGF, 8},
                        {"PGH", &r.PGH, 8},     {"RHOM", &r.RHOM, 8}};
    for (const Out& o : outs) {
        // Exports differ in their arguments: one that is missing, unused or a pure input in this
        // export has no output to compare. The has test must come first, so that arg is asked only
        // for names the export really has.
        if (!c.has(o.name) || c.ex().args[c.arg(o.name)].role == PIPECORR_ROLE_IN ||
            c.ex().args[c.arg(o.name)].role == PIPECORR_ROLE_UNUSED)
            continue;
        // Both branches give the address of element i inside the column; the cast to a common
        // pointer type lets one memcmp serve integers and doubles.
        const void* got = o.size == 4 ? static_cast<const void*>(&c.at<int32_t>(o.name, i))
                                      : static_cast<const void*>(&c.at<double>(o.name, i));
        // Bytes are compared instead of values, so a NaN matches the same NaN, which == would
        // reject, and +0.0 against -0.0 counts as a difference.
        if (std::memcmp(got, o.ref, o.size) != 0)
            return ::testing::AssertionFailure()
                   << c.ex().name << " element " << i << ": " << o.name << " differs";
    }
    return ::testing::AssertionSuccess();
}

// The scalar export is the reference, so no expected numbers are stored. Columns are built anew
// for every export and thread count, since a run overwrites its outputs; ichoke_of and method_of
// give the scalar call the settings that belong to element i.
TEST(BatchEqualsScalar, TwoPhaseOnThePropertyPointsForEveryThreadCount) {
    // The fixed seed repeats the same points on every run, so a reported element number can be
    // reproduced.
    std::mt19937_64 rng(20261225);
    std::vector<TwoPhasePoint> pts;
    for (int k = 0; k < 301; ++k) pts.push_back(random_twophase(rng));
    pts[7].VSG = -1.0;  // a failing point in a block: its status, the others unchanged
    pts[150].RHOL = -5.0;
    for (const char* name : kTwoPhaseExports) {
        for (int32_t threads : kThreads) {
            BatchColumns c = twophase_columns(name, pts, kFill, kFillInt);
            // OK is expected although some points are bad: the return value judges the call's
            // arguments, while the failure of a single point is reported only in its own IERR.
            ASSERT_EQ(c.run(threads), PIPECORR_BATCH_OK) << name;
            for (int64_t i = 0; i < c.n(); ++i) {
                const TwoPhaseResult r =
                    call_twophase(name, pts[i], 0, ichoke_of(i), method_of(i), kFill);
                ASSERT_TRUE(twophase_equal(c, i, r)) << "threads " << threads;
            }
        }
    }
}

// IERR starts at 0 for every element: a failure does not carry over to the
// next element, whatever the caller left in the status array.
TEST(BatchEqualsScalar, StatusStartsAtZeroForEveryElement) {
    std::mt19937_64 rng(3);
    // Three points are enough: a failing one followed by two good ones that could inherit its
    // status.
    std::vector<TwoPhasePoint> pts{random_twophase(rng), random_twophase(rng),
                                   random_twophase(rng)};
    pts[0].VSG = -1.0;
    BatchColumns c = twophase_columns("pipes6", pts, kFill, kFillInt);
    // Replaces the usual fill by another nonzero value, so the zeros expected below can only come
    // from the batch run itself.
    c.fill<int32_t>("IERR", -77);
    // A single thread handles all three elements, so a status kept from element 0 would reach the
    // others; with more threads it could stay hidden.
    ASSERT_EQ(c.run(1), PIPECORR_BATCH_OK);
    EXPECT_EQ(c.at<int32_t>("IERR", 0), call_twophase("pipes6", pts[0], 0, 0, 1, kFill).IERR);
    // Makes sure the point really failed; without this, the equality above would also hold if both
    // sides returned 0.
    EXPECT_LT(c.at<int32_t>("IERR", 0), 0);
    EXPECT_EQ(c.at<int32_t>("IERR", 1), 0);
    EXPECT_EQ(c.at<int32_t>("IERR", 2), 0);
}

// ---- three-phase ------------------------------------------------------------------

TEST(BatchEqualsScalar, ThreePhaseOnThePropertyPointsForEveryThreadCount) {
    std::mt19937_64 rng(77);
    std::vector<GowInput> pts;
    for (int k = 0; k < 160; ++k) pts.push_back(random_gow(rng));
    pts[5].D = -1.0;  // invalid input: status PIPECORR_GOW_INVALID
    const auto n = static_cast<int64_t>(pts.size());
    for (int32_t threads : kThreads) {
        BatchColumns c = gow_columns(pts, kFill, kFillInt);
        ASSERT_EQ(c.run(threads), PIPECORR_BATCH_OK);
        for (int64_t i = 0; i < n; ++i) {
            // The scalar call starts its doubles at kFill like the columns do, so outputs left
            // alone for the invalid point 5 still match.
            const GowResult r = call_gow(pts[i], kFill);
            // Outputs in the record's order, doubles and the three integers.
            const std::pair<const char*, const void*> outs[] = {
                {"LAMO", &r.LAMO},   {"HW", &r.HW},   {"HWF", &r.HWF},     {"DPDX", &r.DPDX},
                {"DPF", &r.DPF},     {"DPG", &r.DPG}, {"DPA", &r.DPA},     {"VF", &r.VF},
                {"VC", &r.VC},       {"HLF", &r.HLF}, {"SF", &r.SF},       {"SI", &r.SI},
                {"DELTA", &r.DELTA}, {"WWF", &r.WWF}, {"WWF0", &r.WWF0},   {"WWFW", &r.WWFW},
                {"FE", &r.FE},       {"FF", &r.FF},   {"FI", &r.FI},       {"HLS", &r.HLS},
                {"LU", &r.LU},       {"LF", &r.LF},   {"FSLUG", &r.FSLUG}, {"RLS", &r.RLS},
                {"VISEM", &r.VISEM}};
            for (const auto& [name, ref] : outs)
                ASSERT_EQ(std::memcmp(&c.at<double>(name, i), ref, 8), 0)
                    << name << " element " << i << " threads " << threads;
            ASSERT_EQ(c.at<int32_t>("IPAT", i), r.IPAT) << i;
            ASSERT_EQ(c.at<int32_t>("IPATOW", i), r.IPATOW) << i;
            ASSERT_EQ(c.at<int32_t>("ITNO", i), r.ITNO) << i;
            // The scalar result has no status of its own to compare, so the expected value is
            // formed from it: IPATOW 0 stands for invalid input, any other pattern for status 0.
            ASSERT_EQ(c.at<int32_t>("STATUS", i), r.IPATOW == 0 ? PIPECORR_GOW_INVALID : 0) << i;
        }
        // Pins the bad point by index, so the invalid branch of the comparison above is known to
        // have been reached.
        EXPECT_EQ(c.at<int32_t>("STATUS", 5), PIPECORR_GOW_INVALID);
    }
}

// ---- heat transfer ---------------------------------------------------------------

TEST(BatchEqualsScalar, HeatTransferOnThePropertyPointsForEveryThreadCount) {
    // The three exports share one signature, so a plain function pointer covers them all; make
    // must produce records suited to the export named beside it.
    struct Case {
        const char* name;
        HtRecords (*make)(std::mt19937_64&);
        void (*fn)(const int32_t*, const double*, const double*, const double*, double*, double*,
                   int32_t*);
    };
    const Case cases[] = {{"h1tube", random_h1tube, &::h1tube},
                          {"hbtube", random_hbtube, &::hbtube},
                          {"hctube", random_hctube, &::hctube}};
    for (const Case& hc : cases) {
        // Seeded again for each export, so its records do not depend on how many numbers the
        // exports before it drew.
        std::mt19937_64 rng(41);
        std::vector<HtRecords> recs;
        for (int k = 0; k < 90; ++k) recs.push_back(hc.make(rng));
        const auto n = static_cast<int64_t>(recs.size());
        for (int32_t threads : kThreads) {
            BatchColumns c = heat_columns(hc.name, recs);
            ASSERT_EQ(c.run(threads), PIPECORR_BATCH_OK);
            for (int64_t i = 0; i < n; ++i) {
                // Works on a copy because the export writes through its last three pointers (tmp,
                // res, sta). Calling it on recs[i] itself would change the inputs that the next
                // thread count starts from.
                HtRecords r = recs[i];
                hc.fn(r.opt, r.geo, r.flo, r.prp, r.tmp, r.res, r.sta);
                // The whole temperature record is compared, not just one item: sizeof covers the
                // full array, starting at the record of element i.
                ASSERT_EQ(std::memcmp(&c.at<double>("HTTMP", i), r.tmp, sizeof r.tmp), 0)
                    << hc.name << " element " << i;
                ASSERT_EQ(std::memcmp(&c.at<double>("HTRES", i), r.res, sizeof r.res), 0)
                    << hc.name << " element " << i;
                ASSERT_EQ(std::memcmp(&c.at<int32_t>("HTSTA", i), r.sta, sizeof r.sta), 0)
                    << hc.name << " element " << i;
                // The batch status repeats the HTSTA_INCONV item of the element's own status
                // record, so a caller can test one integer per element without knowing the
                // record's layout.
                ASSERT_EQ(c.at<int32_t>("STATUS", i), r.sta[HTSTA_INCONV]);
            }
        }
    }
}

// ---- slug-flow map ---------------------------------------------------------------

TEST(BatchEqualsScalar, MapGridsOfDifferentSizesForEveryThreadCount) {
    std::mt19937_64 rng(5);
    // Ends up with seven records: 0 to 4 valid, 5 with the wrong mode and 6 with a grid that is
    // made too short for it.
    std::vector<MAPIN> recs;
    for (int k = 0; k < 5; ++k) recs.push_back(random_mapin(rng, 0));
    recs.push_back(random_mapin(rng, 1));  // wrong mode: status 20
    recs.push_back(random_mapin(rng, 0));  // given too short a grid below: status 10
    const auto n = static_cast<int64_t>(recs.size());
    for (int32_t threads : kThreads) {
        // Set by map_grid_columns to the number of doubles each element owns in a grid output; the
        // scalar buffers below are sized with it.
        int64_t cap = 0;
        BatchColumns c = map_grid_columns(recs, cap);
        // Shrinks the grid of the last element only, so a size error has to stay with that element
        // while the others are still computed.
        c.at<int32_t>("NXC", n - 1) = 1;
        c.fill_outputs(kFill, kFillInt);
        // The record needs a marker of its own, equal to the one the scalar dim starts from, so
        // fields that a failing element leaves alone compare equal.
        c.fill<MAPDIM>("MAPDIM", MAPDIM{-5, -5, -5, -5});
        ASSERT_EQ(c.run(threads), PIPECORR_BATCH_OK);
        for (int64_t i = 0; i < n; ++i) {
            // The buffers span all cap cells and not just the grid in use. As both sides start at
            // kFill, a write past the used cells by the batch alone is caught too.
            std::vector<double> x(cap, kFill), y(cap, kFill), stab(cap, kFill);
            MAPDIM dim{-5, -5, -5, -5};
            // The sizes are read from the batch columns, so the last scalar call sees the same
            // shortened NXC as its batch element.
            const int32_t rc =
                CALCMAPRESULTS(&recs[i], &c.at<int32_t>("NXC", i), &c.at<int32_t>("NYC", i), &dim,
                               x.data(), y.data(), stab.data());
            ASSERT_EQ(c.at<int32_t>("STATUS", i), rc) << i;
            ASSERT_TRUE(same_bits(c.at<MAPDIM>("MAPDIM", i), dim)) << i;
            ASSERT_EQ(std::memcmp(&c.at<double>("VSLGRD", i), x.data(), cap * 8), 0) << i;
            ASSERT_EQ(std::memcmp(&c.at<double>("VSGGRD", i), y.data(), cap * 8), 0) << i;
            ASSERT_EQ(std::memcmp(&c.at<double>("STAB", i), stab.data(), cap * 8), 0) << i;
        }
        // One element of each kind is pinned, because the comparisons above would also pass if
        // both sides gave the same wrong status.
        EXPECT_EQ(c.at<int32_t>("STATUS", 0), PIPECORR_MAP_OK);
        EXPECT_EQ(c.at<int32_t>("STATUS", 5), PIPECORR_MAP_INVALID);
        EXPECT_EQ(c.at<int32_t>("STATUS", n - 1), PIPECORR_MAP_SIZE);
    }
}

TEST(BatchEqualsScalar, MapPointsForEveryThreadCount) {
    std::mt19937_64 rng(6);
    std::vector<MAPIN> recs;
    for (int k = 0; k < 12; ++k) recs.push_back(random_mapin(rng, 1));
    const auto n = static_cast<int64_t>(recs.size());
    // The order must follow the output pointers of CALCPOINTRESULTS, since curves[j] is compared
    // with row a[j] below.
    const char* curves[] = {"HFM", "LSLUG", "LFILM", "VT", "FSLUG", "DPUNIT", "RLSLF"};
    for (int32_t threads : kThreads) {
        BatchColumns c = map_point_columns(recs);
        c.fill_outputs(kFill, kFillInt);
        ASSERT_EQ(c.run(threads), PIPECORR_BATCH_OK);
        for (int64_t i = 0; i < n; ++i) {
            // One row per name in curves, each long enough for the PIPECORR_MAP_NCURVE points
            // announced through npt.
            double a[7][PIPECORR_MAP_NCURVE];
            for (auto& row : a)
                for (double& v : row) v = kFill;
            double fscor = kFill;
            MAPDIM dim{};
            const int32_t npt = PIPECORR_MAP_NCURVE;
            const int32_t rc = CALCPOINTRESULTS(&recs[i], &npt, &dim, a[0], a[1], a[2], a[3], a[4],
                                                a[5], a[6], &fscor);
            ASSERT_EQ(c.at<int32_t>("STATUS", i), rc);
            ASSERT_TRUE(same_bits(c.at<MAPDIM>("MAPDIM", i), dim)) << i;
            // Compares whole rows, so points of a curve that were left at kFill are checked along
            // with the computed ones.
            for (int j = 0; j < 7; ++j)
                ASSERT_EQ(std::memcmp(&c.at<double>(curves[j], i), a[j], sizeof a[j]), 0)
                    << curves[j] << " element " << i;
            ASSERT_TRUE(same_bits(c.at<double>("FSCOR", i), fscor)) << i;
        }
    }
}

// ---- operating point ------------------------------------------------------------

TEST(BatchEqualsScalar, DerivedPointInputsForEveryThreadCount) {
    std::mt19937_64 rng(12);
    const auto pts = operating_points(rng, 200);
    const auto n = static_cast<int64_t>(pts.size());
    for (int32_t threads : kThreads) {
        BatchColumns c("pipecorr_derive_point", n);
        // OUT is written only on success, so a refused point must keep these marker bytes. Filling
        // with memset also covers any padding in the record, which a byte comparison would
        // otherwise read as indeterminate.
        PIPECORR_DERIVED marker;
        std::memset(&marker, 0x5a, sizeof marker);
        for (int64_t i = 0; i < n; ++i) c.at<PIPECORR_POINT>("PT", i) = pts[i];
        c.fill<PIPECORR_DERIVED>("OUT", marker);
        ASSERT_EQ(c.run(threads), PIPECORR_BATCH_OK);
        for (int64_t i = 0; i < n; ++i) {
            // Starts from the same marker as the column, so for a refused point the comparison
            // proves that the batch left OUT alone.
            PIPECORR_DERIVED d = marker;
            const int32_t rc = pipecorr_derive_point(&pts[i], &d);
            ASSERT_EQ(c.at<int32_t>("STATUS", i), rc) << i;
            ASSERT_TRUE(same_bits(c.at<PIPECORR_DERIVED>("OUT", i), d)) << i;
        }
        // Relies on operating_points placing a bad density at index 2 and a bad GKIND at index 9;
        // reordering the points there breaks these two lines.
        EXPECT_EQ(c.at<int32_t>("STATUS", 2), PIPECORR_POINT_RHOL_NOT_ABOVE);
        EXPECT_EQ(c.at<int32_t>("STATUS", 9), PIPECORR_POINT_BAD_GKIND);
    }
}

// Every correlation over the points, with the default settings (S absent)
// and with settings of their own broadcast to every element.
TEST(BatchEqualsScalar, GradientAtOperatingPointsWithAndWithoutSettings) {
    std::mt19937_64 rng(13);
    const auto pts = operating_points(rng, 120);
    const auto n = static_cast<int64_t>(pts.size());
    PIPECORR_SETTINGS own;
    // Starts from the defaults so that every field is set; just three are then changed.
    pipecorr_default_settings(&own);
    own.ICHOKE = 0;
    own.METHOD = 5;
    own.RHOREF = 1.2;
    // Null stands for the default settings in the scalar call; on the batch side the same case is
    // made by omitting S.
    const PIPECORR_SETTINGS* settings[] = {nullptr, &own};
    for (int32_t corr : {1, 2, 4, 6, 7, 8, 9, 10, PIPECORR_CORR_BEGGS_BRILL}) {
        for (const PIPECORR_SETTINGS* s : settings) {
            BatchColumns c("pipecorr_point_gradient", n);
            // The column is filled throughout, but with stride 0 every element reads its first
            // entry, which is how one correlation number serves all points.
            c.fill<int32_t>("CORR", corr);
            c.set_stride("CORR", 0);
            for (int64_t i = 0; i < n; ++i) c.at<PIPECORR_POINT>("PT", i) = pts[i];
            if (s) {
                // Setting entry 0 is enough, because stride 0 sends every element there.
                c.at<PIPECORR_SETTINGS>("S", 0) = *s;
                c.set_stride("S", 0);
            } else {
                c.omit("S");
            }
            ASSERT_EQ(c.run(0), PIPECORR_BATCH_OK);
            for (int64_t i = 0; i < n; ++i) {
                PIPECORR_GRADIENT g{};
                const int32_t rc = pipecorr_point_gradient(corr, &pts[i], s, &g);
                ASSERT_EQ(c.at<int32_t>("STATUS", i), rc) << corr << " " << i;
                ASSERT_TRUE(same_bits(c.at<PIPECORR_GRADIENT>("OUT", i), g)) << corr << " " << i;
            }
        }
    }
}

// ---- broadcasting ----------------------------------------------------------------

// One point broadcast (stride 0) in every input but the gas velocity, which
// runs over an array, as numpy broadcasting of scalars and an array would.
TEST(BatchBroadcast, ScalarsAndOneArrayMix) {
    std::mt19937_64 rng(8);
    const TwoPhasePoint base = random_twophase(rng);
    // All 200 points are equal except for the gas velocity set next, which runs from 0.05 (i = 0)
    // to 10.0 (i = 199). That is what allows the other inputs to be read from element 0 without
    // changing any result.
    std::vector<TwoPhasePoint> pts(200, base);
    for (std::size_t i = 0; i < pts.size(); ++i) pts[i].VSG = 0.05 * double(i + 1);
    BatchColumns c = twophase_columns("pipes10", pts, kFill, kFillInt);
    // Inputs other than VSG and those formed from it are given once.
    for (const char* name :
         {"D", "RHOG", "RHOL", "VISG", "VISL", "VSL", "SINT", "GRAV", "SIGMA", "EPS", "EPSMIN"})
        c.set_stride(name, 0);
    ASSERT_EQ(c.run(0), PIPECORR_BATCH_OK);
    for (int64_t i = 0; i < c.n(); ++i)
        ASSERT_TRUE(twophase_equal(c, i, call_twophase("pipes10", pts[i], 0, 0, 1, kFill)));
}

TEST(BatchBroadcast, EmptyArraysDoNothing) {
    for (int32_t threads : kThreads) {
        // Starts at neither -1 nor a likely result, so the check below proves that a successful
        // call writes -1 here.
        int32_t bad = 7;
        // With a count of 0 even the tables of pointers and strides may be null, because no
        // element is ever addressed; with 10 elements the same null table is refused in the
        // argument tests.
        EXPECT_EQ(
            pipecorr_batch(pipecorr_export_index("pipes6"), 0, threads, nullptr, nullptr, &bad),
            PIPECORR_BATCH_OK);
        EXPECT_EQ(bad, -1);
        // The named form, every array absent (28 arguments, pointer and stride each).
#define NONE nullptr, 0
        EXPECT_EQ(pipecorr_pipes6_batch(0, threads, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE,
                                        NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE,
                                        NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE),
                  PIPECORR_BATCH_OK);
#undef NONE
    }
}

// The numpy rule for one dimension: lengths 1 broadcast, equal lengths pair
// up, anything else is a mismatch naming the first argument that disagrees.
TEST(BatchBroadcast, LengthsGiveTheCountAndStrides) {
    const int32_t h1 = pipecorr_export_index("h1tube");
    const int32_t p6 = pipecorr_export_index("pipes6");
    // Lengths and strides are passed with one entry per argument of the export, so the vectors
    // below need exactly this size.
    const int32_t nargs6 = pipecorr_exports(nullptr)[p6].nargs;
    struct Case {
        std::vector<int64_t> lengths;  // pipes6 arguments D, GM, XG; the rest absent
        int32_t rc;
        int64_t n;
        int32_t bad;
    };
    // For 50, 49, 50 the first length sets the count to 50 and GM, argument 3, is the first to
    // disagree. For 1, 0, 2 the 1 broadcasts, 0 becomes the count and XG, argument 4, disagrees:
    // an empty array pairs only with lengths 0 and 1. On a mismatch the count keeps its starting
    // -3.
    const Case cases[] = {
        {{1, 1, 1}, PIPECORR_BATCH_OK, 1, -1},
        {{1, 50, 50}, PIPECORR_BATCH_OK, 50, -1},
        {{50, 1, 50}, PIPECORR_BATCH_OK, 50, -1},
        {{0, 1, 0}, PIPECORR_BATCH_OK, 0, -1},
        {{50, 49, 50}, PIPECORR_BATCH_LENGTH_MISMATCH, -3, 3},
        {{1, 0, 2}, PIPECORR_BATCH_LENGTH_MISMATCH, -3, 4},
    };
    for (const Case& cs : cases) {
        // A length of -1 marks an argument as not given; the -2 in the strides is a marker that
        // shows which entries the call wrote.
        std::vector<int64_t> len(nargs6, -1), st(nargs6, -2);
        // D, GM and XG sit at indexes 2, 3 and 4 of the argument list, hence the offset.
        for (std::size_t k = 0; k < cs.lengths.size(); ++k) len[2 + k] = cs.lengths[k];
        int64_t n = -3;
        int32_t bad = 0;
        EXPECT_EQ(pipecorr_broadcast(p6, len.data(), &n, st.data(), &bad), cs.rc);
        EXPECT_EQ(n, cs.n);
        EXPECT_EQ(bad, cs.bad);
        // Strides are checked only after success: 0 for a length of 1, else 1. In the empty case
        // 0, 1, 0 they are therefore 1, 0, 1.
        if (cs.rc == PIPECORR_BATCH_OK) {
            for (std::size_t k = 0; k < cs.lengths.size(); ++k)
                EXPECT_EQ(st[2 + k], cs.lengths[k] == 1 ? 0 : 1);
            EXPECT_EQ(st[0], -2);  // not given: untouched
        }
    }
    // Records count their items: contiguous HTPRP records are HTPRP_LEN apart.
    std::vector<int64_t> len(8, 10), st(8, -2);
    // Only the first record is given once; it gets stride 0, while the others, with 10 records
    // each, step by their own record length.
    len[0] = 1;
    int64_t n = 0;
    // The last argument may be null when the caller does not want to know which argument
    // disagreed.
    ASSERT_EQ(pipecorr_broadcast(h1, len.data(), &n, st.data(), nullptr), PIPECORR_BATCH_OK);
    EXPECT_EQ(n, 10);
    EXPECT_EQ(st[0], 0);
    EXPECT_EQ(st[3], HTPRP_LEN);
    EXPECT_EQ(st[6], HTSTA_LEN);
}

// Outputs the caller leaves out (null) are not needed for the others: the
// results given are the same, and a null print flag writes no diagnostics.
TEST(BatchBroadcast, OmittedOutputsAndDiagnostics) {
    std::mt19937_64 rng(9);
    std::vector<TwoPhasePoint> pts;
    for (int k = 0; k < 40; ++k) pts.push_back(random_twophase(rng));
    pts[3].VSG = -1.0;  // pipes10 reports this one (IERR -29) with printing on
    // Has to exist before the run so that it receives any line written; the same sink later
    // collects the batch and the scalar lines in turn.
    CaptureSink sink;
    BatchColumns c = twophase_columns("pipes10", pts, kFill, kFillInt);
    // Even the status array may be left out, unlike inputs and in/out arguments, whose absence is
    // refused.
    c.omit("VFRAC");
    c.omit("IERR");
    ASSERT_EQ(c.run(3), PIPECORR_BATCH_OK);
    EXPECT_TRUE(sink.lines().empty());
    for (int64_t i = 0; i < c.n(); ++i) {
        const TwoPhaseResult r = call_twophase("pipes10", pts[i], 0, 0, 1, kFill);
        ASSERT_TRUE(same_bits(c.at<double>("PGF", i), r.PGF)) << i;
    }
    // Printing asked for element 3 only: its lines are the scalar call's.
    BatchColumns p = twophase_columns("pipes10", pts, kFill, kFillInt);
    for (int64_t i = 0; i < p.n(); ++i) p.at<int32_t>("IPRINT", i) = i == 3 ? 1 : 0;
    ASSERT_EQ(p.run(2), PIPECORR_BATCH_OK);
    // Copied before the sink is cleared; otherwise the scalar call's lines would be added to the
    // batch's and the two could not be compared.
    const auto batch_lines = sink.lines();
    sink.clear();
    call_twophase("pipes10", pts[3], 1, 0, 1, kFill);
    // Guards the comparison that follows, since two empty lists would be equal as well.
    EXPECT_FALSE(batch_lines.empty());
    EXPECT_EQ(batch_lines, sink.lines());
}

// ---- bad arguments ---------------------------------------------------------------

TEST(BatchArguments, RefusedWithTheirStatusAndNothingWritten) {
    std::mt19937_64 rng(10);
    std::vector<TwoPhasePoint> pts;
    for (int k = 0; k < 10; ++k) pts.push_back(random_twophase(rng));
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; each one damages
        // a single argument of otherwise valid columns.
        void (*spoil)(BatchColumns&);
        int32_t rc;
        const char* bad;  // argument named by BADARG, null for -1
    };
    // Strides count items, not bytes. For SIGMA, max/4 times 8 bytes is about 1.8e19, beyond the
    // 9.2e18 of int64_t already at element 1. For P, -2^50 items over nine steps is 9 x 2^53
    // bytes: this fits in 64 bits but leads below address zero. A stride of 0 on an output would
    // make ten elements write to one place.
    const Case cases[] = {
        {"null input", [](BatchColumns& c) { c.omit("RHOL"); }, PIPECORR_BATCH_NULL_ARRAY, "RHOL"},
        {"null in/out", [](BatchColumns& c) { c.omit("GM"); }, PIPECORR_BATCH_NULL_ARRAY, "GM"},
        {"overflowing input stride",
         [](BatchColumns& c) { c.set_stride("SIGMA", std::numeric_limits<int64_t>::max() / 4); },
         PIPECORR_BATCH_BAD_STRIDE, "SIGMA"},
        {"stride past the address space", [](BatchColumns& c) { c.set_stride("P", -(1LL << 50)); },
         PIPECORR_BATCH_BAD_STRIDE, "P"},
        {"shared output", [](BatchColumns& c) { c.set_stride("PGF", 0); },
         PIPECORR_BATCH_BAD_STRIDE, "PGF"},
        {"shared in/out", [](BatchColumns& c) { c.set_stride("GM", 0); }, PIPECORR_BATCH_BAD_STRIDE,
         "GM"},
        {"shared status", [](BatchColumns& c) { c.set_stride("IERR", 0); },
         PIPECORR_BATCH_BAD_STRIDE, "IERR"},
    };
    for (const Case& cs : cases) {
        BatchColumns c = twophase_columns("pipes6", pts, kFill, kFillInt);
        cs.spoil(c);
        // No case touches PGH itself, so its bytes are a witness that the call was refused before
        // any element was computed.
        const auto before = c.bytes("PGH");
        // Different from -1 and from every argument index, so a call that does not set it is
        // noticed.
        int32_t bad = -2;
        EXPECT_EQ(c.run(2, &bad), cs.rc) << cs.what;
        EXPECT_EQ(bad, cs.bad ? c.arg(cs.bad) : -1) << cs.what;
        EXPECT_EQ(c.bytes("PGH"), before) << cs.what;
    }

    BatchColumns c = twophase_columns("pipes6", pts, kFill, kFillInt);
    // Every array is null on purpose. The next calls still have to return their own code, which
    // holds only if the export index, count and thread number are checked before the arrays.
    std::vector<void*> p(c.ex().nargs, nullptr);
    std::vector<int64_t> s(c.ex().nargs, 1);
    int32_t bad = -2;
    EXPECT_EQ(pipecorr_batch(-1, 10, 1, p.data(), s.data(), &bad), PIPECORR_BATCH_BAD_EXPORT);
    int32_t count = 0;
    pipecorr_exports(&count);
    // The count is one past the last valid index, so this tests the upper edge of the range as -1
    // did the lower.
    EXPECT_EQ(pipecorr_batch(count, 10, 1, p.data(), s.data(), &bad), PIPECORR_BATCH_BAD_EXPORT);
    EXPECT_EQ(pipecorr_batch(c.index(), -1, 1, p.data(), s.data(), &bad), PIPECORR_BATCH_BAD_COUNT);
    EXPECT_EQ(pipecorr_batch(c.index(), 10, -1, p.data(), s.data(), &bad),
              PIPECORR_BATCH_BAD_THREADS);
    EXPECT_EQ(pipecorr_batch(c.index(), 10, 1, nullptr, s.data(), &bad), PIPECORR_BATCH_NULL_ARRAY);
    // Covers a missing stride table and shows that the pointer for the bad argument is optional on
    // failure too.
    EXPECT_EQ(pipecorr_batch(c.index(), 10, 1, p.data(), nullptr, nullptr),
              PIPECORR_BATCH_NULL_ARRAY);
    // Any thread count is accepted: more threads than elements or than the
    // library starts change nothing.
    BatchColumns many = twophase_columns("pipes6", pts, kFill, kFillInt);
    BatchColumns one = twophase_columns("pipes6", pts, kFill, kFillInt);
    EXPECT_EQ(many.run(std::numeric_limits<int32_t>::max()), PIPECORR_BATCH_OK);
    EXPECT_EQ(one.run(1), PIPECORR_BATCH_OK);
    // One thread is the reference: the split of the work must not change a single bit of values or
    // status.
    EXPECT_EQ(many.bytes("PGF"), one.bytes("PGF"));
    EXPECT_EQ(many.bytes("IERR"), one.bytes("IERR"));

    // The wording itself is pinned, so changing the message in the library means changing it here.
    EXPECT_STREQ(pipecorr_batch_message(PIPECORR_BATCH_BAD_STRIDE),
                 "stride makes an element address overflow, or outputs of different elements "
                 "overlap");
    EXPECT_STREQ(pipecorr_batch_message(12345), "unknown code");
}

// Record outputs must cover their record, caller-sized arrays their extent.
TEST(BatchArguments, OverlappingRecordOutputsRefused) {
    BatchColumns h("hbtube", 4);
    // One item short of a full record: the last item of each element would share its place with
    // the first item of the next.
    h.set_stride("HTRES", HTRES_LEN - 1);
    int32_t bad = -2;
    EXPECT_EQ(h.run(1, &bad), PIPECORR_BATCH_BAD_STRIDE);
    EXPECT_EQ(bad, h.arg("HTRES"));

    std::mt19937_64 rng(11);
    // The third argument is the number of cells reserved per element, just enough for the 8 x 8
    // grids set below.
    BatchColumns m("CALCMAPRESULTS", 2, 64);
    for (int64_t i = 0; i < 2; ++i) {
        m.at<MAPIN>("MAPIN", i) = random_mapin(rng, 0);
        m.at<int32_t>("NXC", i) = 8;
        m.at<int32_t>("NYC", i) = 8;
    }
    m.set_stride("STAB", 63);  // 8 x 8 cells per element do not fit 63
    EXPECT_EQ(m.run(1, &bad), PIPECORR_BATCH_BAD_STRIDE);
    EXPECT_EQ(bad, m.arg("STAB"));
    // The smallest stride that fits is accepted, so the limit is exact: grids may touch but not
    // overlap.
    m.set_stride("STAB", 64);
    EXPECT_EQ(m.run(1, &bad), PIPECORR_BATCH_OK);
}

}  // namespace
