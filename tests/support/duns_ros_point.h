// Test helper: one operating point of the correlations that share the pipes6
// argument list (pipes6, pipes8), with every output filled with a sentinel
// and the diagnostic lines collected.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "pipecorr.h"
#include "support/capture.h"

namespace pipecorr::test {

constexpr double kOutSentinel = -777.5;
constexpr int32_t kRegSentinel = -99;

// Phase velocities and properties; the mass fluxes, fractions, mixture
// velocity and no-slip density follow from them unless set explicitly
// (a NaN means "derive").
struct DrPoint {
    double D = 0.1, RHOL = 1000.0, RHOG = 50.0, SIGMA = 0.07, VISL = 1e-3, VISG = 1.5e-5;
    double VSL = 1.0, VSG = 0.1, SINT = 1.0, GRAV = 9.81, P = 5e6, EPS = 1e-4, EPSMIN = 1e-5;
    int32_t ICHOKE = 0;
    double GM = NAN, XG = NAN, XL = NAN, VM = NAN, RHONS = NAN;

    double gl() const { return RHOL * VSL; }
    double gg() const { return RHOG * VSG; }
    double gm() const { return std::isnan(GM) ? gl() + gg() : GM; }
    double xg() const { return std::isnan(XG) ? gg() / (gl() + gg()) : XG; }
    double xl() const { return std::isnan(XL) ? gl() / (gl() + gg()) : XL; }
    double vm() const { return std::isnan(VM) ? VSL + VSG : VM; }
    double rhons() const { return std::isnan(RHONS) ? (gl() + gg()) / vm() : RHONS; }
};

struct DrOut {
    int32_t IERR = 0, REG = kRegSentinel;
    double GM = kOutSentinel, VFRAC = kOutSentinel, ACCF = kOutSentinel;
    double PGF = kOutSentinel, PGH = kOutSentinel;
    std::vector<std::string> lines;
};

using DrExport = void (*)(int32_t, int32_t*, double, double*, double, double, double, double,
                          double, double, double, double, double, double, double, double, double,
                          double, double, double, double, double, int32_t*, double*, int32_t,
                          double*, double*, double*);

inline DrOut run_dr(DrExport fn, const DrPoint& p, int32_t IPRINT = 1, int32_t IERR = 0) {
    CaptureSink sink;
    DrOut o;
    o.IERR = IERR;
    o.GM = p.gm();
    fn(IPRINT, &o.IERR, p.D, &o.GM, p.xg(), p.xl(), p.RHOG, p.RHOL, p.rhons(), p.gg(), p.gl(),
       p.VISG, p.VISL, p.vm(), p.VSG, p.VSL, p.SINT, p.GRAV, p.P, p.SIGMA, p.EPS, p.EPSMIN, &o.REG,
       &o.VFRAC, p.ICHOKE, &o.ACCF, &o.PGF, &o.PGH);
    o.lines = sink.lines();
    return o;
}

// The base point with the given superficial velocities.
inline DrPoint dr_point(double VSL, double VSG) {
    DrPoint p;
    p.VSL = VSL;
    p.VSG = VSG;
    return p;
}

// Agreement to 1e-10 relative: the worked values carry more digits than that.
inline void expect_rel(double got, double want, const std::string& what) {
    EXPECT_NEAR(got, want, 1e-10 * std::fabs(want)) << what;
}

}  // namespace pipecorr::test
