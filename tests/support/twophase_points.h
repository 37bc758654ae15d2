// Operating points of the two-phase correlations: a physically valid point in
// engineering terms, the derived inputs each export expects, and one uniform
// call of any of the nine correlations. Shared by the property, concurrency,
// allocation and benchmark suites.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string_view>

#include "pipecorr.h"

namespace pipecorr::test {

struct TwoPhasePoint {
    double D = 0.1;          // m
    double EPS = 1e-4;       // relative roughness
    double EPSMIN = 1e-6;    // lower bound of the relative roughness
    double SINT = 1.0;       // sine of the inclination
    double GRAV = 9.81;      // m/s2
    double P = 5e6;          // Pa
    double RHOG = 40.0, RHOL = 800.0;    // kg/m3
    double VISG = 1.5e-5, VISL = 2e-3;   // Pa.s
    double SIGMA = 0.02;                 // N/m
    double VSG = 2.0, VSL = 1.0;         // m/s
    double RHOREF = 1.2;                 // kg/m3, reference density of pipes1/pipes2
    int32_t IHCORR = 0;                  // holdup correction of pipecorr_beggs_brill

    double GG() const { return RHOG * std::fabs(VSG); }
    double GL() const { return RHOL * std::fabs(VSL); }
    double GM() const { return GG() + GL(); }
    double XG() const { return GG() / GM(); }
    double XL() const { return GL() / GM(); }
    double VM() const { return VSG + VSL; }
    double RHONS() const { return (RHOG * VSG + RHOL * VSL) / VM(); }
};

// Outputs of a correlation call; zero-filled so that results compare bytewise.
struct TwoPhaseResult {
    int32_t IERR;
    int32_t REG;
    double GM;     // mass flux after the call (reduced by a choke)
    double VFRAC;
    double ACCF;   // acceleration factor (where the export has one)
    double PGF;
    double PGH;
    double RHOM;   // pipes4 only
};

inline constexpr const char* kTwoPhaseExports[] = {"pipes1", "pipes2", "pipes4",  "pipes6",
                                                   "pipes7", "pipes8", "pipes9",  "pipes10",
                                                   "pipecorr_beggs_brill"};

// Calls export `name` at point p. Outputs start from `fill` so that what a call
// leaves untouched is visible.
inline TwoPhaseResult call_twophase(std::string_view name, const TwoPhasePoint& p,
                                    int32_t iprint = 0, int32_t ichoke = 0, int32_t method = 1,
                                    double fill = 0.0) {
    TwoPhaseResult r;
    std::memset(&r, 0, sizeof r);
    r.VFRAC = r.ACCF = r.PGF = r.PGH = r.RHOM = fill;
    r.REG = -99;
    r.GM = p.GM();
    if (name == "pipes1" || name == "pipes2") {
        auto fn = name == "pipes1" ? &::pipes1 : &::pipes2;
        fn(iprint, &r.IERR, p.D, p.GM(), p.XG(), p.XL(), p.GL(), p.GG(), p.RHOG, p.RHOL, p.RHOREF,
           p.VISL, p.VISG, p.EPS, p.EPSMIN, p.VSL, p.VSG, p.SINT, p.GRAV, &r.REG, &r.VFRAC, &r.PGF,
           &r.PGH);
    } else if (name == "pipes4") {
        ::pipes4(iprint, &r.IERR, method, p.GM(), p.XG(), p.XL(), p.D, p.RHOG, p.RHOL, p.EPS,
                 p.EPSMIN, p.VISG, p.VISL, p.SINT, p.GRAV, &r.REG, &r.RHOM, &r.VFRAC, &r.PGF,
                 &r.PGH);
    } else if (name == "pipes6" || name == "pipes8" || name == "pipes9") {
        auto fn = name == "pipes6" ? &::pipes6 : name == "pipes8" ? &::pipes8 : &::pipes9;
        fn(iprint, &r.IERR, p.D, &r.GM, p.XG(), p.XL(), p.RHOG, p.RHOL, p.RHONS(), p.GG(), p.GL(),
           p.VISG, p.VISL, p.VM(), p.VSG, p.VSL, p.SINT, p.GRAV, p.P, p.SIGMA, p.EPS, p.EPSMIN,
           &r.REG, &r.VFRAC, ichoke, &r.ACCF, &r.PGF, &r.PGH);
    } else if (name == "pipes7") {
        ::pipes7(iprint, &r.IERR, p.D, p.GM(), p.XG(), p.XL(), 0.0, p.RHOG, p.RHOL, p.RHONS(),
                 p.VISG, p.VISL, p.VM(), p.SINT, p.GRAV, p.P, p.SIGMA, p.EPS, p.EPSMIN, &r.REG,
                 &r.VFRAC, &r.PGF, &r.PGH);
    } else if (name == "pipes10") {
        ::pipes10(iprint, &r.IERR, p.D, p.GM(), p.RHOG, p.RHOL, p.VISG, p.VISL, p.VM(), p.VSG,
                  p.VSL, p.SINT, p.GRAV, p.SIGMA, p.EPS, p.EPSMIN, &r.REG, &r.VFRAC, &r.PGF,
                  &r.PGH);
    } else if (name == "pipecorr_beggs_brill") {
        ::pipecorr_beggs_brill(iprint, &r.IERR, p.IHCORR, p.D, p.EPS, p.EPSMIN, p.RHOG, p.RHOL,
                               p.VISG, p.VISL, p.SIGMA, p.VSG, p.VSL, p.SINT, p.GRAV, p.P, &r.REG,
                               &r.VFRAC, &r.ACCF, &r.PGF, &r.PGH);
    }
    return r;
}

// Log-uniform draw in [lo, hi].
inline double log_uniform(std::mt19937_64& rng, double lo, double hi) {
    std::uniform_real_distribution<double> u(std::log(lo), std::log(hi));
    return std::exp(u(rng));
}

// The physically valid domain of the two-phase property tests: upward or
// level co-current flow of a gas and a liquid in a production pipe.
//   D 0.02-0.3 m, wall roughness 0-0.5 mm, inclination 0-90 degrees upward,
//   P 1-200 bar, gas density 1-200 kg/m3 (below the liquid's), liquid 600-1100,
//   gas viscosity 1e-5-3e-5 Pa.s, liquid 2e-4-0.05, surface tension 0.005-0.075,
//   VSG 0.05-30 m/s, VSL 0.01-5 m/s.
inline TwoPhasePoint random_twophase(std::mt19937_64& rng) {
    std::uniform_real_distribution<double> u(0.0, 1.0);
    TwoPhasePoint p;
    p.D = log_uniform(rng, 0.02, 0.3);
    p.EPS = u(rng) * 5e-4 / p.D;
    p.SINT = std::sin(u(rng) * M_PI / 2);
    p.P = log_uniform(rng, 1e5, 2e7);
    p.RHOL = 600.0 + 500.0 * u(rng);
    p.RHOG = std::min(log_uniform(rng, 1.0, 200.0), 0.5 * p.RHOL);
    p.VISG = 1e-5 + 2e-5 * u(rng);
    p.VISL = log_uniform(rng, 2e-4, 0.05);
    p.SIGMA = 0.005 + 0.07 * u(rng);
    p.VSG = log_uniform(rng, 0.05, 30.0);
    p.VSL = log_uniform(rng, 0.01, 5.0);
    return p;
}

}  // namespace pipecorr::test
