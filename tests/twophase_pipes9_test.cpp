// Aziz, Govier and Fogarasi correlation and its slug model.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "pipecorr.h"
#include "support/capture.h"
#include "twophase/duns_ros.h"
#include "twophase/pipes9.h"

namespace {

constexpr double kSentinel = -777.0;
using Lines = std::vector<std::string>;
const Lines kNoRegime = {"", "***PIPES9 ERROR: NO FLOW REGIME FOUND"};
const Lines kBubbleBad = {"***PIPES9 ERROR: LEGITIMATE VOID FRACTION NOT FOUND"};
const Lines kSlugInput = {"***PGSLUG ERROR: INPUT DATA UNACCEPTABLE"};
const Lines kSlugVoid = {"", "***PGSLUG ERROR: LEGITIMATE VOID FRACTION NOT FOUND", ""};
const Lines kDrfric = {"", "***DRFRIC ERROR: INPUT DATA UNACCEPTABLE", ""};

// Water-like liquid with a gas of 10 kg/m3 in a 0.1 m vertical pipe. The map
// factors: phi = (0.0727*1000/(998*0.07))^0.25 = 1.01001182,
// (10/1.293)^(1/3) = 1.97757892, so NX = 6.55307794 VSG and NY = 3.31368719 VSL.
// With VSL = 1: NY = 3.3136872, N1 = 0.51*331.37^0.172 = 1.3837695,
// N2 = 8.61 + NY/0.263 = 21.2095711, N3 = 70*331.37^-0.152 = 28.9741491.
struct Point {
    double D = 0.1, RHOG = 10.0, RHOL = 1000.0, VISG = 1.5e-5, VISL = 1e-3;
    double VSL = 1.0, VSG = 1.0, SINT = 1.0, GRAV = 9.81, P = 1e6, SIGMA = 0.07;
    double EPS = 1e-4, EPSMIN = 1e-5;
    double VMscale = 1.0;  // a host's mixture velocity other than VSL + VSG
    int32_t ICHOKE = 1;
    double GL() const { return RHOL * VSL; }
    double GG() const { return RHOG * VSG; }
    double GM() const { return GL() + GG(); }
    double VM() const { return (VSL + VSG) * VMscale; }
    double RHONS() const { return GM() / (VSL + VSG); }
};

struct Out {
    int32_t ierr = 0, reg = -99;
    double gm = 0.0, vfrac = kSentinel, accf = kSentinel, pgf = kSentinel, pgh = kSentinel;
};

// Calls the export itself, through its C signature.
Out run(const Point& p, int32_t iprint = 0, int32_t ierr0 = 0) {
    Out o;
    o.ierr = ierr0;
    o.gm = p.GM();
    pipes9(iprint, &o.ierr, p.D, &o.gm, p.GG() / p.GM(), p.GL() / p.GM(), p.RHOG, p.RHOL,
           p.RHONS(), p.GG(), p.GL(), p.VISG, p.VISL, p.VM(), p.VSG, p.VSL, p.SINT, p.GRAV, p.P,
           p.SIGMA, p.EPS, p.EPSMIN, &o.reg, &o.vfrac, p.ICHOKE, &o.accf, &o.pgf, &o.pgh);
    return o;
}

Point at(double VSL, double VSG) {
    Point p;
    p.VSL = VSL;
    p.VSG = VSG;
    return p;
}

TEST(Pipes9, BubbleFlow) {
    // VSG = 0.1: NX = 0.6553 < N1 = 1.3838.
    // VFRAC = 0.1/(1.2*1.1 + 1.41*(9.81*0.07*990/1000^2)^0.25)
    //       = 0.1/(1.32 + 1.41*0.16147324) = 0.1/1.54767727 = 0.06461295;
    // rho_m = 10*0.0646 + 1000*0.9354 = 936.033176; Re = 1000*1.1*0.1/1e-3 = 1.1e5,
    // f = 0.00448590 (Haaland, E = 1e-4): PGF = -2 f 936.033*1.21/0.1 = -101.614665,
    // PGH = -9.81*936.033176 = -9182.485453.
    const Out o = run(at(1.0, 0.1), 1);
    EXPECT_EQ(o.ierr, 0);
    EXPECT_EQ(o.reg, 1);
    EXPECT_NEAR(o.vfrac, 0.06461295388318102, 1e-14);
    EXPECT_NEAR(o.pgf, -101.61466497370172, 1e-9);
    EXPECT_NEAR(o.pgh, -9182.485453181935, 1e-8);
    EXPECT_EQ(o.accf, kSentinel);
    EXPECT_EQ(o.gm, 1001.0);
}

TEST(Pipes9, SlugFlow) {
    // VSG = 1: NX = 6.553 between N1 and N2. PGSLUG: NF = sqrt(0.1^3*9.81*1000*990)/1e-3
    // = 98549 (m = 10), NE = 9.81*0.01*990/0.07 = 1387.4, so C = 0.345 and
    // Vinf = 0.345*sqrt(9.81*0.1*0.99) = 0.33999396; VFRAC = 1/(1.2*2 + 0.33999396)
    // = 0.36496431; rho_m = 638.685334; Re = 2e5, f = 0.00404685:
    // PGF = -2 f 638.685*4/0.1 = -206.773032, PGH = -9.81*638.685334 = -6265.503130.
    const Out o = run(at(1.0, 1.0), 1);
    EXPECT_EQ(o.ierr, 0);
    EXPECT_EQ(o.reg, 2);
    EXPECT_NEAR(o.vfrac, 0.3649643087740901, 1e-14);
    EXPECT_NEAR(o.pgf, -206.7730319157183, 1e-9);
    EXPECT_NEAR(o.pgh, -6265.5031296169145, 1e-8);
    EXPECT_EQ(o.accf, kSentinel);
}

TEST(Pipes9, TransitionInterpolatesSlugModelAndDunsRos) {
    // VSG = 3.8: NX = 24.9016962 between N2 and N3; A = (N3 - NX)/(N3 - N2) = 0.52449121.
    // Slug model: VFRAC = 3.8/(1.2*4.8 + 0.33999396) = 0.62295144, rho_m = 383.278077,
    // Re = 4.8e5, f = 0.00358287: PGFs = -632.786716, PGHs = -3759.957939.
    // Duns and Ros (regime 3): NGV = 23.4742559, NLV = 6.1774358, ND = 37.4356591,
    // NL = 0.00231256 (x = -2.6359063): F5 = 0.22577963, F6 = 0.76975576, F7 = 0.13201063,
    // S = 8.9379919, VSLIP = 1.44687735, VFRAC = 0.73261956; PGHm = -2694.872099.
    // Friction f1 = 0.00456626 (Fanning, Re 1e5), Moody fM = 4 f1 = 0.01826505, R = 3.8:
    // X = fM R ND^(2/3) = 0.01826505*3.8*11.190693 = 0.77671470, log10 X = -0.10973848,
    // f2 = 10^(0.0048 - 0.6998*0.19026152/2.1) = 0.87377097, f3 = 1 + fM sqrt(3.8/50) = 1.00503533:
    // PGFm = -(2*1000*4.8/0.1) f1 f2/f3 = -381.108349 (Fanning in X and f3: -442.675839).
    // PGF = A PGFs + (1-A) PGFm = -331.891069 - 181.220371 = -513.111440,
    // PGH = A PGHs + (1-A) PGHm = -3253.500257.
    const Out o = run(at(1.0, 3.8), 1);
    EXPECT_EQ(o.ierr, 0);
    EXPECT_EQ(o.reg, 3);
    EXPECT_NEAR(o.vfrac, 0.7326195596161618, 1e-12);
    EXPECT_NEAR(o.pgf, -513.1114399720103, 1e-8);
    EXPECT_NEAR(o.pgh, -3253.5002571188447, 1e-8);
    EXPECT_EQ(o.accf, kSentinel);
}

TEST(Pipes9, TransitionWeightRunsFromSlugModelToDunsRos) {
    // Near N2 the weight is 1 (slug-model gradients), near N3 it is 0
    // (Duns and Ros gradients); the void fraction is always the Duns and Ros one.
    const double N2 = 21.209571056766904, N3 = 28.974149103305795, kNX = 6.553077944929338;
    for (double NX : {N2 * (1.0 + 1e-12), N3 * (1.0 - 1e-12)}) {
        const Point p = at(1.0, NX / kNX);
        const Out o = run(p);
        ASSERT_EQ(o.reg, 3);
        ASSERT_EQ(o.ierr, 0);
        int32_t ierr = 0;
        double vs = kSentinel, pgfs = kSentinel, pghs = kSentinel;
        pipecorr::PGSLUG(0, p.GRAV, p.D, p.RHOL - p.RHOG, p.RHOG, p.RHOL, p.EPSMIN, p.EPS, p.VM(),
                         p.VSG, p.SIGMA, p.VISL, vs, p.SINT, ierr, pgfs, pghs);
        double NGV, NLV, ND, NL, vm = kSentinel, pgfm = kSentinel;
        pipecorr::duns_ros_numbers(p.D, p.GM(), p.GG() / p.GM(), p.GL() / p.GM(), p.RHOG, p.RHOL,
                                   p.VISL, p.GRAV, p.SIGMA, NGV, NLV, ND, NL);
        pipecorr::DRVOID(0, 3, p.RHOG, p.RHOL, p.GG(), p.GL(), p.VM(), p.VSG, p.GRAV, p.SIGMA, NLV,
                         NGV, ND, NL, vm, ierr);
        pipecorr::DRFRIC(0, 3, p.GG(), p.GL(), p.VM(), p.VSG, p.VSL, p.EPSMIN, p.EPS, ND, p.RHOL,
                         p.RHOG, p.VISL, p.VISG, p.D, p.SIGMA, pgfm, ierr);
        ASSERT_EQ(ierr, 0);
        EXPECT_DOUBLE_EQ(o.vfrac, vm);
        EXPECT_NE(o.vfrac, vs);
        const double pghm = -p.GRAV * p.SINT * (p.RHOG * vm + (1.0 - vm) * p.RHOL);
        const bool near_n2 = NX < 25.0;
        EXPECT_NEAR(o.pgf, near_n2 ? pgfs : pgfm, 1e-8 * std::fabs(o.pgf));
        EXPECT_NEAR(o.pgh, near_n2 ? pghs : pghm, 1e-8 * std::fabs(o.pgh));
    }
}

TEST(Pipes9, MistFlowWithAcceleration) {
    // VSG = 10: NX = 65.53 > N3. Film roughness: NWe*Nmu = 0.01*(1e-3*10/0.07)^2 = 2.0408e-4,
    // k = max(34, 174.8*(2.0408e-4)^0.302 = 13.4) = 34, Ef = 34*10*0.07/(100^2*0.1) = 0.0238;
    // ReG = 0.1*100/1.5e-5 = 6.667e5, f = 0.01305121: PGF = -(2*100*11/0.1) f = -287.126638.
    // VFRAC = 10/11, PGH = -9.81*(10*10/11 + 1000/11) = -981.
    // RHONS = 1100/11 = 100, Ek = 11*10*100/1e6 = 0.011, ACCF = 0.989.
    const Out o = run(at(1.0, 10.0), 1);
    EXPECT_EQ(o.ierr, 0);
    EXPECT_EQ(o.reg, 4);
    EXPECT_NEAR(o.vfrac, 10.0 / 11.0, 1e-15);
    EXPECT_NEAR(o.pgf, -287.1266384465614, 1e-9);
    EXPECT_NEAR(o.pgh, -981.0, 1e-9);
    EXPECT_NEAR(o.accf, 0.989, 1e-15);
    EXPECT_EQ(o.gm, 1100.0);
}

TEST(Pipes9, ChokedMistFlowInBothModes) {
    // P = 1e4: Ek = 1.1, factor 1/sqrt(1.1) = 0.95346259, reduced GM = 1100*0.95346259 =
    // 1048.80885. The other outputs keep the values of the given mass flux.
    Point p = at(1.0, 10.0);
    p.P = 1e4;
    {
        p.ICHOKE = 1;
        pipecorr::test::CaptureSink sink;
        const Out o = run(p, 1);
        EXPECT_EQ(o.ierr, -3);
        EXPECT_EQ(o.accf, 1.0);
        EXPECT_EQ(o.gm, 1100.0);
        EXPECT_NEAR(o.pgf, -287.1266384465614, 1e-9);
        EXPECT_EQ(sink.lines(), (Lines{"***APGRAD ERROR: MODEL FLOW CHOKED",
                                       "SCALE DOWN MASS FLOW BY FACTOR  9.53463E-01"}));
    }
    {
        p.ICHOKE = 0;
        pipecorr::test::CaptureSink sink;
        const Out o = run(p, 1);
        EXPECT_EQ(o.ierr, 0);
        EXPECT_EQ(o.accf, 1.0);
        EXPECT_NEAR(o.gm, 1048.8088481701514, 1e-9);
        EXPECT_NEAR(o.pgh, -981.0, 1e-9);
        EXPECT_EQ(sink.lines(), Lines{"***APGRAD: MASS FLUX REDUCED TO  1.04881E+03 KG/M2.S"});
    }
}

TEST(Pipes9, LiquidNumberFourSwitchesTheSlugLimit) {
    // NY = 4 at VSL = 4/3.31368719 = 1.20711454. There N2 = 23.819, N3 = 28.157: below
    // NY = 4 the slug limit is N2 and a transition band reaches N3; from NY = 4 on the
    // slug limit is NX = 26.5 and mist follows directly.
    const double VSL4 = 1.2071145443571858, kNX = 6.553077944929338;
    struct Case {
        double scaleVSL, NX;
        int32_t reg;
    };
    const Case cases[] = {
        {1.0 - 1e-9, 25.0, 3}, {1.0 + 1e-9, 25.0, 2},  // between N2 and 26.5
        {1.0 - 1e-9, 27.0, 3}, {1.0 + 1e-9, 27.0, 4},  // between 26.5 and N3
        {1.0 - 1e-9, 23.0, 2}, {1.0 + 1e-9, 29.0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "VSL scale " << c.scaleVSL << " NX " << c.NX);
        const Out o = run(at(VSL4 * c.scaleVSL, c.NX / kNX));
        EXPECT_EQ(o.ierr, 0);
        EXPECT_EQ(o.reg, c.reg);
    }
}

TEST(Pipes9, NoRegimeStoresOnlyTheRegime) {
    struct Case {
        const char* what;
        void (*edit)(Point&);
    };
    const Case cases[] = {
        // NX is not a number (cube root of a negative density ratio).
        {"negative gas density", [](Point& p) { p.RHOG = -10.0; }},
        // Both coordinates are not numbers.
        {"negative surface tension", [](Point& p) { p.SIGMA = -0.07; }},
        // N1 and N3 are not numbers and NX >= N2.
        {"liquid flowing down", [](Point& p) {
             p.VSL = -1.0;
             p.VSG = 5.0;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Point p;
        c.edit(p);
        for (int32_t ierr0 : {0, -1}) {
            pipecorr::test::CaptureSink sink;
            const Out o = run(p, 1, ierr0);
            EXPECT_EQ(o.ierr, ierr0 == 0 ? -27 : -1);
            EXPECT_EQ(o.reg, 0);
            EXPECT_EQ(o.vfrac, kSentinel);
            EXPECT_EQ(o.accf, kSentinel);
            EXPECT_EQ(o.pgf, kSentinel);
            EXPECT_EQ(o.pgh, kSentinel);
            EXPECT_EQ(sink.lines(), kNoRegime);
        }
    }
}

TEST(Pipes9, BubbleVoidFractionOutsideTheUnitInterval) {
    // VSL = 1, VSG = 0.02 is bubble flow (NX = 0.131). VFRAC = VSG/(1.2 VM + rise term):
    // a gas heavier than the liquid makes the rise term (negative)^0.25, not a number;
    // a host's mixture velocity of -1.02 gives 0.02/(-1.224 + 0.2277) = -0.0201.
    struct Case {
        const char* what;
        void (*edit)(Point&);
    };
    const Case cases[] = {
        {"gas heavier than liquid", [](Point& p) { p.RHOG = 1200.0; }},
        {"negative mixture velocity", [](Point& p) { p.VMscale = -1.0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Point p = at(1.0, 0.02);
        c.edit(p);
        pipecorr::test::CaptureSink sink;
        const Out o = run(p, 1);
        ASSERT_EQ(o.reg, 1);
        EXPECT_EQ(o.ierr, -24);
        EXPECT_NE(o.vfrac, kSentinel);  // stored
        EXPECT_FALSE(o.vfrac > 0.0 && o.vfrac < 1.0);
        EXPECT_EQ(o.pgf, kSentinel);
        EXPECT_EQ(o.pgh, kSentinel);
        EXPECT_EQ(sink.lines(), kBubbleBad);
    }
}

TEST(Pipes9, SlugModelErrorsInSlugAndTransitionFlow) {
    struct Case {
        const char* what;
        double VSG;
        void (*edit)(Point&);
        int32_t reg, ierr;
        bool vfrac_stored;
        Lines lines;
    };
    const Case cases[] = {
        {"slug, no liquid viscosity", 1.0, [](Point& p) { p.VISL = 0.0; }, 2, -25, false,
         kSlugInput},
        {"transition, no liquid viscosity", 3.8, [](Point& p) { p.VISL = 0.0; }, 3, -25, false,
         kSlugInput},
        // VM = 0.2*2 = 0.4: VFRAC = 1/(0.48 + 0.34) = 1.22
        {"slug, void fraction above 1", 1.0, [](Point& p) { p.VMscale = 0.2; }, 2, -26, true,
         kSlugVoid},
        {"transition, void fraction above 1", 3.8, [](Point& p) { p.VMscale = 0.2; }, 3, -26,
         true, kSlugVoid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Point p = at(1.0, c.VSG);
        c.edit(p);
        pipecorr::test::CaptureSink sink;
        const Out o = run(p, 1);
        EXPECT_EQ(o.reg, c.reg);
        EXPECT_EQ(o.ierr, c.ierr);
        EXPECT_EQ(o.vfrac != kSentinel, c.vfrac_stored);
        if (c.vfrac_stored) {
            EXPECT_GE(o.vfrac, 1.0);
        }
        EXPECT_EQ(o.pgf, kSentinel);
        EXPECT_EQ(o.pgh, kSentinel);
        EXPECT_EQ(o.accf, kSentinel);
        EXPECT_EQ(sink.lines(), c.lines);
    }
}

TEST(Pipes9, NoLiquidFlowInTransitionIsRejectedByTheFriction) {
    // VSL = 0: NY = 0, N1 = 0, N2 = 8.61, N3 infinite, so NX = 6.553*5 = 32.8 is transition.
    // The slug model stores its void fraction 5/(1.2*5 + 0.34) = 0.78865, then the Duns
    // and Ros friction rejects the input.
    pipecorr::test::CaptureSink sink;
    const Out o = run(at(0.0, 5.0), 1);
    EXPECT_EQ(o.reg, 3);
    EXPECT_EQ(o.ierr, -5);
    EXPECT_NEAR(o.vfrac, 5.0 / (6.0 + 0.3399939554609758), 1e-12);
    EXPECT_EQ(o.pgf, kSentinel);
    EXPECT_EQ(o.pgh, kSentinel);
    EXPECT_EQ(sink.lines(), kDrfric);
}

TEST(Pipes9, MistFrictionErrorStoresOnlyTheRegime) {
    Point p = at(1.0, 10.0);
    p.VISG = 0.0;
    pipecorr::test::CaptureSink sink;
    const Out o = run(p, 1);
    EXPECT_EQ(o.reg, 4);
    EXPECT_EQ(o.ierr, -5);
    EXPECT_EQ(o.vfrac, kSentinel);
    EXPECT_EQ(o.pgf, kSentinel);
    EXPECT_EQ(o.accf, kSentinel);
    EXPECT_EQ(sink.lines(), kDrfric);
}

TEST(Pipes9, NegativeStatusOnEntry) {
    // Bubble and slug flow have no status test after their models and store
    // everything; transition returns after the slug model, mist after the friction.
    {
        const Out o = run(at(1.0, 0.1), 1, -1);
        EXPECT_EQ(o.ierr, -1);
        EXPECT_EQ(o.reg, 1);
        EXPECT_NEAR(o.vfrac, 0.06461295388318102, 1e-14);
        EXPECT_NEAR(o.pgf, -101.61466497370172, 1e-9);
        EXPECT_NEAR(o.pgh, -9182.485453181935, 1e-8);
    }
    {
        const Out o = run(at(1.0, 1.0), 1, -1);
        EXPECT_EQ(o.ierr, -1);
        EXPECT_EQ(o.reg, 2);
        EXPECT_NEAR(o.vfrac, 0.3649643087740901, 1e-14);
        EXPECT_NEAR(o.pgf, -206.7730319157183, 1e-9);
        EXPECT_NEAR(o.pgh, -6265.5031296169145, 1e-8);
    }
    {
        pipecorr::test::CaptureSink sink;
        const Out o = run(at(1.0, 3.8), 1, -1);
        EXPECT_EQ(o.ierr, -1);
        EXPECT_EQ(o.reg, 3);
        EXPECT_NEAR(o.vfrac, 0.6229514369597166, 1e-14);  // the slug model's value
        EXPECT_EQ(o.pgf, kSentinel);
        EXPECT_EQ(o.pgh, kSentinel);
        EXPECT_TRUE(sink.lines().empty());
    }
    {
        Point p = at(1.0, 10.0);
        p.P = 1e4;  // would choke, but the acceleration is never reached
        p.ICHOKE = 0;
        pipecorr::test::CaptureSink sink;
        const Out o = run(p, 1, -1);
        EXPECT_EQ(o.ierr, -1);
        EXPECT_EQ(o.reg, 4);
        EXPECT_NEAR(o.pgf, -287.1266384465614, 1e-9);
        EXPECT_EQ(o.vfrac, kSentinel);
        EXPECT_EQ(o.pgh, kSentinel);
        EXPECT_EQ(o.accf, kSentinel);
        EXPECT_EQ(o.gm, 1100.0);
        EXPECT_TRUE(sink.lines().empty());
    }
}

// PGSLUG on inputs chosen so that the inverse viscosity number is exact:
// D = 0.5, VISL = 0.5, NF = sqrt(0.125 GRAV RHOL DRHO)/0.5, and NE = 5 through SIGMA.
// VM = 1, VSG = 0.5, SINT = 1, smooth pipe.
struct SlugCase {
    const char* what;
    double GRAV, RHOL, RHOG, SIGMA;
    double VFRAC;  // worked below
};
const SlugCase kSlugCases[] = {
    // GRAV 9, RHOL 9, DRHO 8: NF = sqrt(81)/0.5 = 18 -> m = 25 (the middle formula
    // would give 25.09); NE = 9*0.25*8/3.6 = 5.
    // C = 0.345(1 - e^-0.522)(1 - e^(-1.63/25)) = 0.00885574, Vinf = 2C,
    // VFRAC = 0.5/(1.2 + 0.01771148) = 0.41060630.
    {"NF 18", 9.0, 9.0, 1.0, 3.6, 0.4106062954899635},
    // GRAV 10, RHOL 125, DRHO 100: NF = sqrt(15625)/0.5 = 250 -> m = 10 (the middle
    // formula would give 9.99); NE = 10*0.25*100/50 = 5.
    // C = 0.345(1 - e^-7.25)(1 - e^-0.163) = 0.05185419, Vinf = 2C,
    // VFRAC = 0.5/(1.2 + 0.10370838) = 0.38352135.
    {"NF 250", 10.0, 125.0, 25.0, 50.0, 0.38352135260248976},
};

TEST(PGSLUG, ExponentAtTheEndsOfItsRange) {
    for (const SlugCase& c : kSlugCases) {
        SCOPED_TRACE(c.what);
        int32_t ierr = 0;
        double vfrac = kSentinel, pgf = kSentinel, pgh = kSentinel;
        pipecorr::PGSLUG(1, c.GRAV, 0.5, c.RHOL - c.RHOG, c.RHOG, c.RHOL, 0.0, 0.0, 1.0, 0.5,
                         c.SIGMA, 0.5, vfrac, 1.0, ierr, pgf, pgh);
        EXPECT_EQ(ierr, 0);
        EXPECT_NEAR(vfrac, c.VFRAC, 1e-13);
        // Re = RHOL*1*0.5/0.5 = RHOL (laminar): f = 16/RHOL.
        const double rhom = c.RHOG * vfrac + (1.0 - vfrac) * c.RHOL;
        EXPECT_NEAR(pgf, -2.0 * (16.0 / c.RHOL) * rhom / 0.5, 1e-12);
        EXPECT_NEAR(pgh, -c.GRAV * rhom, 1e-12);
    }
}

TEST(PGSLUG, MiddleExponent) {
    // D = 0.01 m, water and gas as above, VM = 1, VSG = 0.5: NE = 9.81*1e-4*990/0.07 = 13.874,
    // sqrt(D^3 g RHOL DRHO) = 3.11639214. VISL = 0.0311639214 gives NF = 100,
    // m = 69*100^-0.35 = 13.76731, C = 0.345(1 - e^-2.9)(1 - e^(-10.504/13.767)) = 0.17400303,
    // Vinf = C sqrt(9.81*0.01*0.99) = 0.05422617, VFRAC = 0.5/1.25422617 = 0.39865218.
    int32_t ierr = 0;
    double vfrac = kSentinel, pgf = kSentinel, pgh = kSentinel;
    pipecorr::PGSLUG(0, 9.81, 0.01, 990.0, 10.0, 1000.0, 0.0, 0.0, 1.0, 0.5, 0.07,
                     3.116392144772542 / 100.0, vfrac, 0.0, ierr, pgf, pgh);
    EXPECT_EQ(ierr, 0);
    EXPECT_NEAR(vfrac, 0.3986521831935258, 1e-13);
    EXPECT_EQ(pgh, 0.0);  // horizontal
}

TEST(PGSLUG, UnacceptableInputStoresNothing) {
    // Each argument of the list in turn made zero: the same code and line, nothing stored.
    for (int which = 0; which < 9; ++which) {
        SCOPED_TRACE(which);
        double a[9] = {9.81, 0.1, 990.0, 0.07, 1000.0, 10.0, 1.0, 2.0, 1e-3};
        a[which] = 0.0;
        const double GRAV = a[0], D = a[1], DRHO = a[2], SIGMA = a[3], RHOL = a[4], RHOG = a[5],
                     VSG = a[6], VM = a[7], VISL = a[8];
        for (int32_t ierr0 : {0, -2}) {
            pipecorr::test::CaptureSink sink;
            int32_t ierr = ierr0;
            double vfrac = kSentinel, pgf = kSentinel, pgh = kSentinel;
            pipecorr::PGSLUG(1, GRAV, D, DRHO, RHOG, RHOL, 0.0, 0.0, VM, VSG, SIGMA, VISL, vfrac,
                             1.0, ierr, pgf, pgh);
            EXPECT_EQ(ierr, ierr0 == 0 ? -25 : -2);
            EXPECT_EQ(vfrac, kSentinel);
            EXPECT_EQ(pgf, kSentinel);
            EXPECT_EQ(pgh, kSentinel);
            EXPECT_EQ(sink.lines(), kSlugInput);
        }
    }
}

}  // namespace
