// Slug-flow map point model: friction factor, front velocity, equilibrium
// solver, stability derivative and the slug feasibility tests.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>

#include "flowmap/pntmod.h"
#include "support/flowmap_points.h"

namespace {

using namespace pipecorr;

using pipecorr::test::water_air;

// H at t = +8, the last end evaluated when the expansion fails:
// (1 - tanh 8)/2 with tanh 8 = 0.99999977492967584.
constexpr double kHT8 = 1.1253516207787584e-07;

// ------------------------------------------------------------ MAPFF
TEST(FlowmapMapff, HandValues) {
    struct Row {
        double re, eps;
        int32_t ifric;
        double want;
        const char* how;
    };
    const Row rows[] = {
        // c = 1: (16/2000 + 0.046/2000^0.2)/2 = (0.008 + 0.046/4.5730505)/2 = (0.008 + 0.0100589311)/2
        {2000.0, 0.0, 0, 0.00902946554013908, "equal weights at Re = 2000"},
        {0.0, 0.0, 0, 0.0, "no flow"},
        {-5.0, 0.0, 1, 0.0, "negative Reynolds number"},
        // c = 0.25, no turbulent part: 0.016/1.25
        {1000.0, 0.0, 2, 0.0128, "laminar only"},
        // log10(15/1e5 + 1e-4/3.715) = log10(1.769179e-4) = -3.7522282, fT = 0.0625/14.07922 = 0.00443916743,
        // c = 2500: (1.6e-4 + 2500 fT)/2501
        {1e5, 1e-4, 1, 0.004437456451140954, "rough pipe, turbulent"},
        // Deep laminar, rough-pipe selector: the pole at 15/Re = 1 is not reached;
        // 16/15/(1 + 5.625e-5).
        {15.0, 0.0, 1, 1.0666066700414767, "at the pole of the rough-pipe formula"},
        {30.0, 0.0, 1, 0.5332133603272597, "last Reynolds number without turbulent part"},
        // Re = 31: fT = 0.0625/log10(15/31)^2 = 0.62880144, c = 2.4025e-4: 0.51615610 (2.9e-4 above laminar)
        {31.0, 0.0, 1, 0.5161560953015684, "first Reynolds number with the turbulent part"},
    };
    for (const Row& r : rows) EXPECT_NEAR(MAPFF(r.re, r.eps, r.ifric), r.want, 1e-15 * (1 + r.want)) << r.how;
}

TEST(FlowmapMapff, NoSpikeNearThePoleOfTheRoughPipeFormula) {
    // The plain formula gives 42.9 at Re = 14.99, forty times the laminar
    // 1.0673; now the factor stays laminar and smooth across the pole.
    for (double re = 14.0; re <= 16.0; re += 0.01) {
        const double f = MAPFF(re, 0.0, 1);
        const double lam = 16.0 / re / (1.0 + (re / 2000.0) * (re / 2000.0));
        EXPECT_DOUBLE_EQ(f, lam) << re;
    }
    // Switching the turbulent part on above Re = 30 moves the factor by under 3e-4.
    EXPECT_LT(MAPFF(30.0 + 1e-9, 0.0, 1) / MAPFF(30.0, 0.0, 1) - 1.0, 3e-4);
}

// ------------------------------------------------------- front velocity
TEST(FlowmapFrontVelocity, ModelsByHand) {
    MAPIN in = water_air();
    in.D = 0.1;
    in.THETA = 0.3;
    MapModel m = map_model(in);
    // sqrt(g D) = 0.990454; Fr = 1/0.990454 = 1.0096 <= 3.5:
    // (1.05 + 0.15 sin^2 0.3) 1 + 0.990454 (0.35 sin 0.3 + 0.54 cos 0.3) = 1.6765019
    EXPECT_NEAR(front_velocity(m, 0.1, 0.8, 1.0, -7.0), 1.6765019092432136, 1e-14);
    // Fr = 4.0386 > 3.5: 1.2 x 4 + 0.35 x 0.990454 sin 0.3 = 4.9024448
    EXPECT_NEAR(front_velocity(m, 0.1, 0.8, 4.0, -7.0), 4.902444755398377, 1e-14);
    // A film-holdup estimate at or above the slug-body holdup: the mixture velocity.
    EXPECT_EQ(front_velocity(m, 0.1, 0.1, 4.0, -7.0), 4.0);
    EXPECT_EQ(front_velocity(m, 0.1, 0.05, 4.0, -7.0), 4.0);
    m.IVT = 1;
    EXPECT_NEAR(front_velocity(m, 0.1, 0.8, 2.0, -7.0), 1.2 * 2.0 + 0.3, 1e-15);
    m.IVT = 7;  // outside 0..2: the velocity passed in
    EXPECT_EQ(front_velocity(m, 0.1, 0.8, 2.0, -7.0), -7.0);

    // Film-level model, horizontal D = 0.1, Hf = 0.3, HLS = 0.8, VM = 2:
    // hL/D = 0.33994443, den = 0.8 - 0.09 (1 + 0.16) = 0.6956, Lr = 0.71/0.6956 = 1.02070155,
    // arg = 9.81 x 0.1 x 2 x 0.09 x (0.8 - 0.33994443)/0.6956 + Lr (Lr - 1) 4 = 0.20130682,
    // C = 2 Lr + sqrt(arg) = 2.49007539
    in.THETA = 0.0;
    m = map_model(in);
    m.IVT = 2;
    EXPECT_NEAR(front_velocity(m, 0.3, 0.8, 2.0, 0.0), 2.4900753868226757, 1e-13);
}

TEST(FlowmapFrontVelocity, FilmLevelAboveSlugHoldupGivesNoDrift) {
    // Hf = 0.1 with HLS = 0.12 at VM = 0.5, horizontal D = 0.1:
    // q = 0.09, q^(1/3) = 0.44814047, angle = 1.570796327 - 0.4 (3.141592654 + 0.1428201
    // - 1.3914891) = 0.81362707, hL/D = (1 - cos)/2 = 0.15656657 > HLS;
    // den = 0.12 - 0.01 x 1.1056 = 0.108944, Lr = 0.11/0.108944 = 1.00969305,
    // arg = 9.81 x 0.1 x 0.02 x (0.12 - 0.15656657)/0.108944 + Lr (Lr - 1) 0.25 = -0.00413861 < 0
    // so C = Lr VM = 0.50484653 (the unguarded square root is NaN).
    MAPIN in = water_air();
    in.D = 0.1;
    in.IVT = 2;
    const MapModel m = map_model(in);
    const double c = front_velocity(m, 0.1, 0.12, 0.5, 0.0);
    ASSERT_TRUE(std::isfinite(c));
    EXPECT_NEAR(c, 0.5048465266558966, 1e-13);
}

TEST(FlowmapFrontVelocity, FilmLevelCaseGivesFiniteMapValue) {
    // The same situation inside the point model: HLSU = 0.12, a film estimate of
    // 0.1 and a low mixture velocity in an unstable cell.
    MAPIN in = water_air();
    in.IVT = 2;
    in.IHLS = 1;
    in.HLSU = 0.12;
    const MapModel m = map_model(in);
    for (double vsg : {2.0, 5.0, 10.0, 20.0}) {
        PointResult r;
        PNTMOD(m, 0.001, vsg, r);
        EXPECT_TRUE(std::isfinite(r.STAB)) << vsg;
        EXPECT_TRUE(std::isfinite(r.HFILM)) << vsg;
        EXPECT_TRUE(std::isfinite(r.CFILM)) << vsg;
    }
}

// ------------------------------------------------- independent evaluation
// The two-fluid force balance written out again from its definition, with
// the library's friction factor (checked above against hand values).
double indep_force(const MAPIN& in, double H, double uL, double uG) {
    const double eps = in.ROUGH / in.D;
    const double fL = MAPFF(in.RHOL * in.D * std::fabs(uL) / in.VISL, eps, in.IFRIC);
    const double fG = MAPFF(in.RHOG * in.D * std::fabs(uG) / in.VISG, eps, in.IFRIC);
    const double fi = MAPFF(std::max(in.RHOL, in.RHOG) * in.D * std::fabs(uG - uL) /
                                std::max(in.VISL, in.VISG), eps, in.IFRIC);
    (void)H;
    const double tw = fG * in.RHOG * uG * std::fabs(uG) - fL * in.RHOL * uL * std::fabs(uL) +
                      fi * std::min(in.RHOL, in.RHOG) * (uG - uL) * std::fabs(uG - uL);
    return -(in.RHOL - in.RHOG) * 9.81 * std::sin(in.THETA) + 2.0 * tw / in.D;
}

// Stratified equilibrium by plain bisection on H itself.
double indep_heq(const MAPIN& in, double vsl, double vsg) {
    auto F = [&](double H) { return indep_force(in, H, vsl / H, vsg / (1.0 - H)); };
    double lo = 1e-6, hi = 1.0 - 1e-6;
    EXPECT_LT(F(lo) * F(hi), 0.0) << "no sign change";
    for (int i = 0; i < 200; ++i) {
        const double mid = 0.5 * (lo + hi);
        if (F(mid) * F(lo) > 0.0)
            lo = mid;
        else
            hi = mid;
    }
    return 0.5 * (lo + hi);
}

// Sign of dF/dH along the long-wave path at the equilibrium: the wave speed
// from the two-fluid dispersion relation, velocities relative to the wave
// kept as fluxes, and a one-sided and a central difference.
double indep_dfdh(const MAPIN& in, double vsl, double vsg) {
    const double H = indep_heq(in, vsl, vsg), HG = 1.0 - H;
    const double UL = vsl / H, UG = vsg / HG;
    const double rl = in.RHOL / H, rg = in.RHOG / HG;
    const double w = rl + rg;
    const double cbar = (rl * UL + rg * UG) / w;
    const double area = 3.14159265358979 / 4 * in.D * in.D;
    const double disc = area * 9.81 * (in.RHOL - in.RHOG) * std::cos(in.THETA) / (in.D * w) -
                        rl * rg * (UG - UL) * (UG - UL) / (w * w);
    const double C = disc >= 0 ? cbar + std::sqrt(disc) : cbar;
    auto Fx = [&](double Hx) {
        return indep_force(in, Hx, C + (UL - C) * H / Hx, C + (UG - C) * HG / (1.0 - Hx));
    };
    const double dh = 1e-4 * std::min(H, HG);
    return (Fx(H + dh) - Fx(H - dh)) / (2 * dh);
}

// -------------------------------------------------------------- EQHOLD
TEST(FlowmapEqhold, StratifiedRootMatchesIndependentBisection) {
    const MAPIN in = water_air();
    const MapModel m = map_model(in);
    struct P {
        double vsl, vsg;
    };
    for (const P p : {P{0.01, 0.5}, P{0.3, 1.0}, P{0.001, 20.0}, P{1.0, 0.01}}) {
        double H, HG, UL, UG, C = 0.0;
        bool found = false;
        EQHOLD(m, 1, p.vsl + p.vsg, p.vsl, p.vsg, 0.5, H, HG, UL, UG, C, found);
        ASSERT_TRUE(found);
        // Bisection on t stops at |dt| <= 1e-8, |dH/dt| <= 1/4: |dH| <= 2.5e-9.
        EXPECT_NEAR(H, indep_heq(in, p.vsl, p.vsg), 3e-9) << p.vsl << " " << p.vsg;
        EXPECT_DOUBLE_EQ(HG, 1.0 - H);
        EXPECT_DOUBLE_EQ(UL, p.vsl / H);
        EXPECT_DOUBLE_EQ(UG, p.vsg / HG);
    }
}

TEST(FlowmapEqhold, NoSignChangeEndsAtTheLastEndEvaluated) {
    // No gas in a horizontal pipe: F < 0 at every holdup. Ends t = -1, +1, -2,
    // +2, -4, +4, -8, +8 are evaluated; t = -16 fails the H(1 - H) test and is
    // not evaluated, so the result is the holdup at t = +8.
    const MapModel m = map_model(water_air());
    double H = -1, HG = -1, UL = -1, UG = -1, C = 0.0;
    bool found = true;
    EQHOLD(m, 1, 0.1, 0.1, 0.0, 0.5, H, HG, UL, UG, C, found);
    EXPECT_FALSE(found);
    EXPECT_EQ(H, kHT8);
    EXPECT_EQ(HG, 1.0 - kHT8);
    EXPECT_EQ(UL, 0.1 / kHT8);
    EXPECT_EQ(UG, 0.0);
}

TEST(FlowmapEqhold, FilmSolveWithFrontAtMixtureVelocityHasNoRoot) {
    // HLS = 0.08 <= 0.1: the front moves at VM, both phases at VM in the film
    // zone, F does not depend on H. The solve fails and keeps the t = +8 end.
    const MapModel m = map_model(water_air());
    const double vsl = 0.001, vsg = 20.0, vm = vsl + vsg;
    double H, HG, UL, UG, C = 3.0;
    bool found = true;
    EQHOLD(m, 2, vm, vsl, vsg, 0.08, H, HG, UL, UG, C, found);
    EXPECT_FALSE(found);
    EXPECT_EQ(H, kHT8);
    EXPECT_EQ(C, vm);
    EXPECT_DOUBLE_EQ(UL, vm);
    EXPECT_DOUBLE_EQ(UG, vm);
}

TEST(FlowmapEqhold, FailedFilmLevelSolveRunsNoSubstitution) {
    // Film-level model with HLS = 0.08: the first estimate 0.1 is above HLS, the
    // front moves at VM and the expansion fails. Were the substitution run, the
    // next estimate min(0.08, (0.1 + 1.1e-7)/2) = 0.05 would give a real front
    // velocity and a root; the solve stops with the t = +8 end instead.
    MAPIN in = water_air();
    in.IVT = 2;
    const MapModel m = map_model(in);
    const double vsl = 0.001, vsg = 20.0, vm = vsl + vsg;
    double H, HG, UL, UG, C = 0.0;
    bool found = true;
    EQHOLD(m, 2, vm, vsl, vsg, 0.08, H, HG, UL, UG, C, found);
    EXPECT_FALSE(found);
    EXPECT_EQ(H, kHT8);
    EXPECT_EQ(C, vm);
}

TEST(FlowmapEqhold, FilmLevelSubstitutionReproducesItsEstimate) {
    // When the substitution converges, the front velocity returned is that of
    // an estimate within 1e-8 of the final holdup.
    MAPIN in = water_air();
    in.IVT = 2;
    const MapModel m = map_model(in);
    const double vsl = 0.1, vsg = 0.1, vm = vsl + vsg;
    const double hls = 1.0 / (1.0 + std::pow(vm / 8.66, 1.39));
    double H, HG, UL, UG, C = 0.0;
    bool found = false;
    EQHOLD(m, 2, vm, vsl, vsg, hls, H, HG, UL, UG, C, found);
    ASSERT_TRUE(found);
    EXPECT_GT(H, 0.5);
    const double c_at_h = front_velocity(m, H, hls, vm, 0.0);
    EXPECT_NEAR(C, c_at_h, 1e-6 * std::fabs(c_at_h));
    EXPECT_NE(C, front_velocity(m, 0.1, hls, vm, 0.0));  // it did move off the first estimate
    // The film solve's own balance vanishes at H: UL, UG from the front mass balances.
    EXPECT_DOUBLE_EQ(UL, C + hls * (vm - C) / H);
    EXPECT_DOUBLE_EQ(UG, C + (1.0 - hls) * (vm - C) / (1.0 - H));
}

TEST(FlowmapEqhold, NonConvergingSubstitutionIsBounded) {
    // A low-flow horizontal point where the damped film-holdup substitution
    // wanders between 0.27 and 0.35 without settling: the solve must end.
    MAPIN in{};
    in.RHOL = 713.65856661662838;
    in.VISL = 0.0009875262014647718;
    in.RHOG = 0.82069326116691832;
    in.VISG = 2.3116600165241215e-05;
    in.D = 0.058581107522077853;
    in.THETA = 0.0;
    in.ROUGH = 0.0;
    in.IVT = 2;
    in.IHLS = 1;
    in.HLSU = 0.36714079240946962;
    in.IFRIC = 0;
    const MapModel m = map_model(in);
    const double vsl = 0.0034741373661199121, vsg = 0.0013215954551717964;
    const auto t0 = std::chrono::steady_clock::now();
    double H, HG, UL, UG, C = 0.0;
    bool found = false;
    EQHOLD(m, 2, vsl + vsg, vsl, vsg, in.HLSU, H, HG, UL, UG, C, found);
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    EXPECT_GT(H, 0.0);
    EXPECT_LT(H, 1.0);
    EXPECT_TRUE(std::isfinite(C));
    EXPECT_LT(secs, 20.0);
}

// ------------------------------------------------ stability derivative
TEST(FlowmapStability, DerivativeUsesClampedHoldups) {
    // dF/dH from F at H1 = min(1.00001 HEQ, 0.9999) and H2 = max(0.99999 HEQ, 0.0001),
    // with the velocities carried along the wave path.
    const MAPIN in = water_air();
    const MapModel m = map_model(in);
    const double UL = 0.4, UG = 3.0, C = 0.9;
    struct Row {
        double heq, h1, h2;
    };
    for (const Row r : {Row{0.3, 0.300003, 0.299997}, Row{0.99995, 0.9999, 0.99995 * 0.99999},
                        Row{0.00005, 0.00005 * 1.00001, 0.0001}}) {
        const double HG = 1.0 - r.heq;
        auto Fx = [&](double Hx) {
            return indep_force(in, Hx, C + (UL - C) * r.heq / Hx, C + (UG - C) * HG / (1.0 - Hx));
        };
        const double want = (Fx(r.h1) - Fx(r.h2)) / (r.h1 - r.h2);
        const double got = stability_derivative(m, r.heq, HG, UL, UG, C);
        EXPECT_NEAR(got, want, 1e-6 * std::fabs(want) + 1e-6) << r.heq;
    }
}

TEST(FlowmapStability, CoincidingHoldupsGiveZero) {
    const MapModel m = map_model(water_air());
    // An equilibrium holdup whose two difference holdups are the same double:
    // near 1, 0.99999 HEQ == 0.9999 (and 1.00001 HEQ above it); near 0,
    // 1.00001 HEQ == 0.0001.
    auto find = [](double start, bool high) {
        double h = start;
        for (int i = 0; i < 2000; ++i) {
            const double h1 = std::min(1.00001 * h, 0.9999), h2 = std::max(0.99999 * h, 0.0001);
            if (h1 == h2) return h;
            h = std::nextafter(h, high ? 2.0 : 0.0);
        }
        return std::numeric_limits<double>::quiet_NaN();
    };
    const double hi = find(std::nextafter(0.9999 / 0.99999, 0.0), true);
    const double lo = find(std::nextafter(0.0001 / 1.00001, 0.0), true);
    for (double heq : {hi, lo}) {
        ASSERT_TRUE(std::isfinite(heq));
        const double d = stability_derivative(m, heq, 1.0 - heq, 0.05, 3.0, 1.0);
        EXPECT_EQ(d, 0.0) << heq;
    }
}

// --------------------------------------------------------------- PNTMOD
TEST(FlowmapPntmod, SlugBodyHoldup) {
    MAPIN in = water_air();
    PointResult r;
    // VM = 8.66: 1/(1 + 1^1.39) = 0.5
    PNTMOD(map_model(in), 0.66, 8.0, r);
    EXPECT_DOUBLE_EQ(r.HLS, 0.5);
    in.IHLS = 1;
    in.HLSU = 0.37;
    PNTMOD(map_model(in), 0.66, 8.0, r);
    EXPECT_EQ(r.HLS, 0.37);
    in.IHLS = 5;
    PNTMOD(map_model(in), 0.66, 8.0, r);
    EXPECT_EQ(r.HLS, 1.0);
}

TEST(FlowmapPntmod, NoEquilibrium) {
    // No gas flow, horizontal: F < 0 at every holdup.
    PointResult r;
    r.STAB = 123.0;
    PNTMOD(map_model(water_air()), 0.1, 0.0, r);
    EXPECT_EQ(r.DFDH, -1.0);
    EXPECT_EQ(r.STAB, -1.0);
    EXPECT_FALSE(r.SLUGOK);
    EXPECT_FALSE(r.LIQOVR);
    EXPECT_FALSE(r.FLMLNG);
    EXPECT_EQ(r.HEQ, kHT8);
    EXPECT_EQ(r.HFILM, kHT8);
}

TEST(FlowmapPntmod, SignOfStabAgreesWithIndependentDerivative) {
    // Stable and unstable points of the water-air pipe; the sign of STAB must
    // follow dF/dH along the wave path (unstable: positive) and the slug
    // feasibility tests.
    const MAPIN in = water_air();
    const MapModel m = map_model(in);
    struct Row {
        double vsl, vsg;
        bool unstable, slug;
        const char* what;
    };
    const Row rows[] = {
        {0.01, 0.5, false, false, "stratified, stable"},
        {0.001, 2.0, false, false, "stratified, stable at higher gas flow"},
        {0.3, 1.0, true, true, "slug"},
        {0.1, 0.1, true, true, "slug at low gas flow"},
        {0.001, 20.0, true, false, "unstable, film zone longer than the unit"},
        {1.0, 0.01, true, false, "unstable, liquid beyond what the slug body carries"},
    };
    for (const Row& row : rows) {
        PointResult r;
        PNTMOD(m, row.vsl, row.vsg, r);
        const double d = indep_dfdh(in, row.vsl, row.vsg);
        EXPECT_EQ(d > 0.0, row.unstable) << row.what << " dF/dH " << d;
        EXPECT_EQ(r.DFDH > 0.0, row.unstable) << row.what << " DFDH " << r.DFDH;
        EXPECT_EQ(r.STAB > 0.0, row.slug) << row.what << " STAB " << r.STAB;
        EXPECT_EQ(r.SLUGOK, row.slug) << row.what;
        EXPECT_EQ(std::fabs(r.STAB), std::fabs(r.DFDH)) << row.what;
        EXPECT_NEAR(r.HEQ, indep_heq(in, row.vsl, row.vsg), 3e-9) << row.what;
    }
}

TEST(FlowmapPntmod, FeasibilityFlagsFromTheFilmFraction) {
    const MapModel m = map_model(water_air());
    PointResult r;
    // Liquid 1 m/s against HLS VM = 1.01/(1 + (1.01/8.66)^1.39) = 0.96: more than
    // the slug body carries.
    PNTMOD(m, 1.0, 0.01, r);
    EXPECT_TRUE(r.LIQOVR);
    EXPECT_FALSE(r.FLMLNG);
    EXPECT_GT(r.VSL, r.HLS * (r.VSL + r.VSG));
    EXPECT_EQ(r.STAB, -r.DFDH);

    // Film fraction (HLS VM - VSL)/(Cs (HLS - Hs)) above 1.
    PNTMOD(m, 0.001, 20.0, r);
    EXPECT_TRUE(r.FLMLNG);
    EXPECT_FALSE(r.LIQOVR);
    const double vm = 20.001;
    EXPECT_LT((r.HLS - r.HFILM) * r.CFILM / (r.HLS * vm - 0.001), 1.0);
    EXPECT_EQ(r.STAB, -r.DFDH);

    // A slug point: fraction at most 1.
    PNTMOD(m, 0.3, 1.0, r);
    EXPECT_TRUE(r.SLUGOK);
    EXPECT_GE((r.HLS - r.HFILM) * r.CFILM / (r.HLS * 1.3 - 0.3), 1.0);
    EXPECT_EQ(r.STAB, r.DFDH);
}

TEST(FlowmapPntmod, FilmSolveWithoutRootKeepsSlugFlowPossible) {
    // HLS = 0.08 (user value) with the Froude rule: the front moves at VM, the
    // film solve has no root and keeps H = 1.1e-7 from the t = +8 end. The film
    // fraction (0.08 VM - VSL)/(VM (0.08 - 1.1e-7)) is below 1, so the unstable
    // point is a slug point; STAB = +DFDH. The same holds for the film-level model,
    // whose first estimate 0.1 is already above HLS.
    for (int32_t ivt : {0, 1, 2}) {
        MAPIN in = water_air();
        in.IHLS = 1;
        in.HLSU = 0.08;
        in.IVT = ivt;
        PointResult r;
        PNTMOD(map_model(in), 0.001, 20.0, r);
        ASSERT_GT(r.DFDH, 0.0) << ivt;
        EXPECT_EQ(r.HFILM, kHT8) << ivt;
        EXPECT_EQ(r.CFILM, 20.001) << ivt;
        EXPECT_TRUE(r.SLUGOK) << ivt;
        EXPECT_EQ(r.STAB, r.DFDH) << ivt;
    }
}

TEST(FlowmapPntmod, FilmSolveDoesNotReplaceTheStratifiedHoldup) {
    const MAPIN in = water_air();
    const MapModel m = map_model(in);
    PointResult r;
    PNTMOD(m, 0.3, 1.0, r);
    ASSERT_TRUE(r.SLUGOK);
    double H, HG, UL, UG, C = 0.0;
    bool found = false;
    EQHOLD(m, 1, 1.3, 0.3, 1.0, r.HLS, H, HG, UL, UG, C, found);
    EXPECT_EQ(r.HEQ, H);
    EXPECT_NE(r.HFILM, r.HEQ);
    EXPECT_NEAR(r.HEQ, indep_heq(in, 0.3, 1.0), 3e-9);
}

TEST(FlowmapPntmod, DerivativeIsClamped) {
    // Liquid-dominated points are strongly unstable: |DFDH| capped at 9999.
    PointResult r;
    PNTMOD(map_model(water_air()), 3.0, 0.01, r);
    EXPECT_EQ(std::fabs(r.STAB), 9999.0);
    EXPECT_EQ(r.DFDH, 9999.0);
}

}  // namespace
