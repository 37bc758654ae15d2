// Points where the two-phase exports used to answer unsoundly - a non-finite
// result with IERR = 0, a non-finite input computed through, a failed film
// solve where the film equation has a root - each with its sound result or
// status now.
#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "support/capture.h"
#include "support/twophase_points.h"

namespace {

using pipecorr::test::call_twophase;
using pipecorr::test::CaptureSink;
using pipecorr::test::kTwoPhaseExports;
using pipecorr::test::TwoPhasePoint;
using Lines = std::vector<std::string>;

constexpr double kFill = -777.25;

TEST(TwoPhaseSoundness, OverflowingResultIsNotSuccess) {
    // VSG = 1e300 with its mass flux 40e300 still finite: the gas-alone friction
    // gradient 2 f GG VSG / D overflows to -inf, and so does PGF (pipes10:
    // annular, the core friction 2 f rhoC VM^2 / D). It stays stored, named by
    // the error line (pipes10 closes with its status line); IERR is -41, no
    // longer 0.
    TwoPhasePoint p;
    p.VSG = 1e300;
    struct Case {
        const char* name;
        Lines tail;  // the last diagnostic lines
    } const cases[] = {
        {"pipes1", {"***PIPES1 ERROR: RESULT NOT FINITE, ARGUMENT 22 PGF"}},
        {"pipes2", {"***PIPES2 ERROR: RESULT NOT FINITE, ARGUMENT 22 PGF"}},
        {"pipes4", {"***PIPES4 ERROR: RESULT NOT FINITE, ARGUMENT 19 PGF"}},
        {"pipes10",
         {"***PIPES10 ERROR: RESULT NOT FINITE, ARGUMENT 19 PGF", "PIPES10: IERR = -41"}},
    };
    CaptureSink sink;
    for (const auto& c : cases) {
        sink.clear();
        const auto r = call_twophase(c.name, p, 1, 0, 1, kFill);
        EXPECT_EQ(r.IERR, -41) << c.name;
        EXPECT_EQ(r.PGF, -std::numeric_limits<double>::infinity()) << c.name;
        const Lines& got = sink.lines();
        ASSERT_GE(got.size(), c.tail.size()) << c.name;
        EXPECT_EQ(Lines(got.end() - static_cast<std::ptrdiff_t>(c.tail.size()), got.end()), c.tail)
            << c.name;
        // Silent without printing.
        sink.clear();
        EXPECT_EQ(call_twophase(c.name, p, 0, 0, 1, kFill).IERR, -41) << c.name;
        EXPECT_TRUE(sink.lines().empty()) << c.name;
    }
    // First error wins: with an earlier status the overflow is stored as
    // computed, IERR keeps that status and no error line is added.
    int32_t ierr = -7, reg = -99;
    double vfrac = kFill, pgf = kFill, pgh = kFill;
    sink.clear();
    ::pipes2(1, &ierr, p.D, p.GM(), p.XG(), p.XL(), p.GL(), p.GG(), p.RHOG, p.RHOL, p.RHOREF,
             p.VISL, p.VISG, p.EPS, p.EPSMIN, p.VSL, p.VSG, p.SINT, p.GRAV, &reg, &vfrac, &pgf,
             &pgh);
    EXPECT_EQ(ierr, -7);
    EXPECT_EQ(pgf, -std::numeric_limits<double>::infinity());
    for (const std::string& line : sink.lines())
        EXPECT_EQ(line.find("NOT FINITE"), std::string::npos) << line;
}

TEST(TwoPhaseSoundness, InconsistentFiniteInputGivingNaNIsNotSuccess) {
    // pipes8 mist flow with a mixture velocity of 0 beside VSG = 21.8 m/s: the
    // no-slip void fraction VSG/VM is +inf (was returned with IERR = 0).
    TwoPhasePoint p;
    p.D = 0.11347620390981407;
    p.RHOG = 60.70973765491018;
    p.RHOL = 910.7216687233488;
    p.VISG = 1.0743224287868226e-05;
    p.VISL = 0.0053398260991524985;
    p.SIGMA = 0.007885530702022645;
    p.VSG = 21.771057367256862;
    p.VSL = 0.004773255586843668;
    p.SINT = 0.6302146781398761;
    p.P = 1328969.600228354;
    p.EPS = 7.233948605556434e-05;
    p.EPSMIN = 3.878530341528651e-05;
    int32_t ierr = 0, reg = -99;
    double gm = p.GM(), vfrac = kFill, accf = kFill, pgf = kFill, pgh = kFill;
    CaptureSink sink;
    ::pipes8(1, &ierr, p.D, &gm, p.XG(), p.XL(), p.RHOG, p.RHOL, p.RHONS(), p.GG(), p.GL(), p.VISG,
             p.VISL, 0.0, p.VSG, p.VSL, p.SINT, p.GRAV, p.P, p.SIGMA, p.EPS, p.EPSMIN, &reg, &vfrac,
             1, &accf, &pgf, &pgh);
    EXPECT_EQ(ierr, -41);
    EXPECT_EQ(reg, 4);
    EXPECT_EQ(vfrac, std::numeric_limits<double>::infinity());
    EXPECT_EQ(sink.lines(), (Lines{"***PIPES8 ERROR: RESULT NOT FINITE, ARGUMENT 24 VFRAC"}));
}

TEST(TwoPhaseSoundness, CallersNaNInAnOutputNotStoredIsNotAnError) {
    // Hosts that fill their outputs with NaN first (Fortran -finit-real=nan):
    // an output the call leaves alone keeps that NaN and is not the call's
    // result. The default point is slug flow for pipes6, which stores no ACCF.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const auto r = call_twophase("pipes6", TwoPhasePoint{}, 0, 0, 1, nan);
    EXPECT_EQ(r.IERR, 0);
    EXPECT_EQ(r.REG, 2);
    EXPECT_TRUE(std::isnan(r.ACCF));
    EXPECT_TRUE(std::isfinite(r.VFRAC) && std::isfinite(r.PGF) && std::isfinite(r.PGH));
}

TEST(TwoPhaseSoundness, NonFiniteInputIsRefusedWithNothingStored) {
    // A NaN diameter (argument 3, pipes4: 7) or an infinite mass flux from
    // VSG = 1e308 (GM = 40e308 + 800 overflows; the first non-finite argument
    // is GM, position 4): -40, no output written, REG included.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* field;
        double value;
    } const inputs[] = {{"D", nan}, {"VSG", 1e308}};
    CaptureSink sink;
    for (const auto& in : inputs) {
        for (const char* name : kTwoPhaseExports) {
            const std::string n = name;
            TwoPhasePoint p;
            (std::string(in.field) == "D" ? p.D : p.VSG) = in.value;
            sink.clear();
            const auto r = call_twophase(name, p, 1, 0, 1, kFill);
            // pipes10 and Beggs and Brill read no mass flux, and their VSG and
            // VM are finite (Beggs and Brill then reports choked flow).
            const bool bb = n == "pipecorr_beggs_brill";
            if ((n == "pipes10" || bb) && std::string(in.field) == "VSG") continue;
            const std::string arg = std::string(in.field) == "VSG" ? "4 GM"
                                    : n == "pipes4" ? "7 D"
                                    : bb            ? "4 D"
                                                    : "3 D";
            std::string routine = bb ? "beggs_brill" : n;
            for (char& ch : routine) ch = static_cast<char>(std::toupper(ch));
            EXPECT_EQ(r.IERR, -40) << name << " " << in.field;
            EXPECT_EQ(r.REG, -99) << name;
            EXPECT_TRUE(r.VFRAC == kFill && r.PGF == kFill && r.PGH == kFill && r.ACCF == kFill &&
                        r.RHOM == kFill && r.GM == p.GM())
                << name << " stored an output";
            Lines want{"***" + routine + " ERROR: INPUT NOT FINITE, ARGUMENT " + arg};
            if (n == "pipes10") want.push_back("PIPES10: IERR = -40");
            EXPECT_EQ(sink.lines(), want) << name << " " << in.field;
        }
    }
    // First error wins: an earlier status is kept, and still nothing is stored.
    TwoPhasePoint p;
    p.D = nan;
    int32_t ierr = -7, reg = -99;
    double vfrac = kFill, pgf = kFill, pgh = kFill;
    ::pipes2(0, &ierr, p.D, p.GM(), p.XG(), p.XL(), p.GL(), p.GG(), p.RHOG, p.RHOL, p.RHOREF,
             p.VISL, p.VISG, p.EPS, p.EPSMIN, p.VSL, p.VSG, p.SINT, p.GRAV, &reg, &vfrac, &pgf,
             &pgh);
    EXPECT_EQ(ierr, -7);
    EXPECT_EQ(reg, -99);
    EXPECT_EQ(pgf, kFill);
}

TEST(TwoPhaseSoundness, FilmSolvedWhereNewtonCycled) {
    // Points that ended with -31 (Newton circling a positive minimum of the film
    // equation) though the equation has a root between 0 and 1. With the film
    // solved each is classified; all three are churn. The air-water point is
    // churn whatever the film: VSG lies below the drop-lifting velocity
    // 3.1 (g sigma (rhoL - rhoG)/rhoG^2)^0.25 = 3.1 (9.81 0.072 998.8/1.44)^0.25
    // = 13.4 m/s.
    struct Case {
        const char* what;
        double D, RHOG, RHOL, VISG, VISL, VSG, VSL, SINT, SIGMA, EPS;
    } const cases[] = {
        {"air-water, 50 mm vertical", 0.05, 1.2, 1000.0, 1.8e-5, 1e-3, 5.0, 0.001, 1.0, 0.072,
         1e-4},
        {"random physical point 1", 0.11087011252515071, 6.7361449235466084, 725.42510765172449,
         2.9156219881408677e-05, 0.00043916787240978614, 9.4140344095791111, 0.051829009247688733,
         0.98748191050305334, 0.028085673944262823, 0.0040236249267913398},
        {"random physical point 2", 0.21544556758340128, 98.27688430326333, 990.25811456033625,
         2.5639244643254822e-05, 0.0053905953449515064, 6.4458762839430861, 0.020893423426528605,
         0.98937953416925262, 0.06952524789152649, 0.0010169540421624853},
    };
    for (const auto& c : cases) {
        TwoPhasePoint p;
        p.D = c.D;
        p.RHOG = c.RHOG;
        p.RHOL = c.RHOL;
        p.VISG = c.VISG;
        p.VISL = c.VISL;
        p.VSG = c.VSG;
        p.VSL = c.VSL;
        p.SINT = c.SINT;
        p.SIGMA = c.SIGMA;
        p.EPS = c.EPS;
        p.EPSMIN = c.what[0] == 'a' ? 1e-5 : 1e-6;
        const auto r = call_twophase("pipes10", p, 0, 0, 1, kFill);
        EXPECT_EQ(r.IERR, 0) << c.what;
        EXPECT_EQ(r.REG, 4) << c.what;
        // Churn: the slug-unit density -PGH/(g sin) sets VFRAC = (rhoL - rho)/(rhoL - rhoG).
        const double rho = -r.PGH / (9.81 * c.SINT);
        EXPECT_NEAR(r.VFRAC, (c.RHOL - rho) / (c.RHOL - c.RHOG), 1e-12) << c.what;
        EXPECT_LT(r.PGF, 0.0) << c.what;
    }
}

}  // namespace
