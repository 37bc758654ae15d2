/*
 * Turns a raw operating point into the fluxes, velocities and fractions that pressure-gradient
 * correlations take, then runs one chosen correlation and packs its outputs into a single result.
 * derive_point has to succeed first, because point_gradient passes both the point and the derived
 * values on without checking them again. Settings travel alongside, with NaN in the reference
 * density meaning that none was given. No state is kept between calls.
 */
#include "point/point.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "pipecorr.h"

namespace pipecorr {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The finiteness test turns away NaN and infinity, which a plain comparison with zero would not do
// for positive infinity.
bool positive(double v) noexcept { return std::isfinite(v) && v > 0.0; }
bool nonnegative(double v) noexcept { return std::isfinite(v) && v >= 0.0; }

}  // namespace

// Checks run in the order written and the first failure decides the code. Results collect in a
// local and reach out only at the end, so a rejected point leaves out untouched.
int32_t derive_point(const PIPECORR_POINT& p, PIPECORR_DERIVED& out) noexcept {
    if (!positive(p.D)) return PIPECORR_POINT_BAD_D;
    if (!nonnegative(p.ROUGH)) return PIPECORR_POINT_BAD_ROUGH;
    // NaN compares false with both bounds and would slip through without the isfinite test.
    // Exactly -90 and 90 are accepted.
    if (!std::isfinite(p.ANGLE) || p.ANGLE < -90.0 || p.ANGLE > 90.0) return PIPECORR_POINT_BAD_ANGLE;
    if (!positive(p.P)) return PIPECORR_POINT_BAD_P;
    if (!positive(p.RHOG)) return PIPECORR_POINT_BAD_RHOG;
    if (!positive(p.RHOL)) return PIPECORR_POINT_BAD_RHOL;
    if (!(p.RHOL > p.RHOG)) return PIPECORR_POINT_RHOL_NOT_ABOVE;
    if (!positive(p.VISG)) return PIPECORR_POINT_BAD_VISG;
    if (!positive(p.VISL)) return PIPECORR_POINT_BAD_VISL;
    if (!positive(p.SIGMA)) return PIPECORR_POINT_BAD_SIGMA;
    if (!positive(p.GRAV)) return PIPECORR_POINT_BAD_GRAV;

    PIPECORR_DERIVED d{};
    d.A = std::numbers::pi / 4.0 * p.D * p.D;
    // A valid D can still square to zero or infinity: 1e-200 gives an area of 0, which the
    // mass-flow branches below would divide by.
    if (!positive(d.A)) return PIPECORR_POINT_BAD_AREA;
    if (p.GKIND != PIPECORR_FLOW_MASS && p.GKIND != PIPECORR_FLOW_VELOCITY) return PIPECORR_POINT_BAD_GKIND;
    if (p.LKIND != PIPECORR_FLOW_MASS && p.LKIND != PIPECORR_FLOW_VELOCITY) return PIPECORR_POINT_BAD_LKIND;
    if (!nonnegative(p.GFLOW)) return PIPECORR_POINT_BAD_GFLOW;
    if (!nonnegative(p.LFLOW)) return PIPECORR_POINT_BAD_LFLOW;
    // Either kind of input ends as both a flux and a velocity. With an area of 0.01 and RHOG of
    // 50, a mass flow of 2 gives GG = 200 and VSG = 4; a velocity of 4 gives the same pair.
    if (p.GKIND == PIPECORR_FLOW_VELOCITY) {
        d.VSG = p.GFLOW;
        d.GG = p.RHOG * d.VSG;
    } else {
        d.GG = p.GFLOW / d.A;
        d.VSG = d.GG / p.RHOG;
    }
    if (p.LKIND == PIPECORR_FLOW_VELOCITY) {
        d.VSL = p.LFLOW;
        d.GL = p.RHOL * d.VSL;
    } else {
        d.GL = p.LFLOW / d.A;
        d.VSL = d.GL / p.RHOL;
    }
    // A huge flow, or a flow through a vanishing cross-section, would reach
    // the correlations as infinity.
    if (!std::isfinite(d.GG) || !std::isfinite(d.VSG)) return PIPECORR_POINT_GAS_OVERFLOW;
    if (!std::isfinite(d.GL) || !std::isfinite(d.VSL)) return PIPECORR_POINT_LIQ_OVERFLOW;
    d.GM = d.GG + d.GL;
    // One phase may be absent, but not both, since GM is the divisor for XG and XL.
    if (!(d.GM > 0.0)) return PIPECORR_POINT_NO_FLOW;
    // Each flow alone is representable, their sum need not be.
    if (!std::isfinite(d.GM) || !std::isfinite(d.VSG + d.VSL)) return PIPECORR_POINT_SUM_OVERFLOW;
    d.WG = d.GG * d.A;
    d.WL = d.GL * d.A;
    d.XG = d.GG / d.GM;
    d.XL = d.GL / d.GM;
    d.VM = d.VSG + d.VSL;
    // No-slip density: the phase densities weighted by the input volume fractions.
    const double lambda = d.VSL / d.VM;
    // With VSL = 1, VSG = 4, RHOL = 1000 and RHOG = 50, lambda is 0.2 and the result is 200 + 40 =
    // 240.
    d.RHONS = lambda * p.RHOL + (1.0 - lambda) * p.RHOG;
    // ANGLE is in degrees: 30 gives 0.5, and a negative angle gives a negative SINT.
    d.SINT = std::sin(p.ANGLE * std::numbers::pi / 180.0);
    d.EPS = p.ROUGH / p.D;
    out = d;
    return PIPECORR_POINT_OK;
}

PIPECORR_SETTINGS default_settings() noexcept {
    PIPECORR_SETTINGS s{};
    // NaN marks the value as unset; point_gradient then uses the gas density of the point.
    s.RHOREF = kNaN;
    s.EPSMIN = PIPECORR_DEFAULT_EPSMIN;
    s.ICHOKE = 1;
    return s;
}

// Has to stay in step with the switch in point_gradient, because the exported call relies on this
// test to keep unhandled numbers out.
bool known_correlation(int32_t c) noexcept {
    switch (c) {
        case PIPECORR_CORR_PIPES1:
        case PIPECORR_CORR_PIPES2:
        case PIPECORR_CORR_PIPES4:
        case PIPECORR_CORR_PIPES6:
        case PIPECORR_CORR_PIPES7:
        case PIPECORR_CORR_PIPES8:
        case PIPECORR_CORR_PIPES9:
        case PIPECORR_CORR_PIPES10:
        case PIPECORR_CORR_BEGGS_BRILL:
            return true;
        default:
            return false;
    }
}

void point_gradient(int32_t c, const PIPECORR_POINT& p, const PIPECORR_DERIVED& d, const PIPECORR_SETTINGS& s,
                    PIPECORR_GRADIENT& out) noexcept {
    // Outputs the correlation leaves alone stay NaN; the regime gets a value
    // no correlation stores.
    constexpr int32_t kNoRegime = std::numeric_limits<int32_t>::min();
    int32_t ierr = 0, reg = kNoRegime;
    // gm starts from the derived flux instead of NaN. pipes6, pipes8 and pipes9 get its address,
    // so the GM reported is whatever they leave there.
    double vfrac = kNaN, pgf = kNaN, pgh = kNaN, accf = kNaN, rhom = kNaN, gm = d.GM;
    const double rhoref = std::isnan(s.RHOREF) ? p.RHOG : s.RHOREF;
    const int32_t pr = s.IPRINT;
    switch (c) {
        case PIPECORR_CORR_PIPES1:
            ::pipes1(pr, &ierr, p.D, d.GM, d.XG, d.XL, d.GL, d.GG, p.RHOG, p.RHOL, rhoref, p.VISL, p.VISG, d.EPS,
                     s.EPSMIN, d.VSL, d.VSG, d.SINT, p.GRAV, &reg, &vfrac, &pgf, &pgh);
            break;
        case PIPECORR_CORR_PIPES2:
            ::pipes2(pr, &ierr, p.D, d.GM, d.XG, d.XL, d.GL, d.GG, p.RHOG, p.RHOL, rhoref, p.VISL, p.VISG, d.EPS,
                     s.EPSMIN, d.VSL, d.VSG, d.SINT, p.GRAV, &reg, &vfrac, &pgf, &pgh);
            break;
        case PIPECORR_CORR_PIPES4:
            ::pipes4(pr, &ierr, s.METHOD, d.GM, d.XG, d.XL, p.D, p.RHOG, p.RHOL, d.EPS, s.EPSMIN, p.VISG, p.VISL,
                     d.SINT, p.GRAV, &reg, &rhom, &vfrac, &pgf, &pgh);
            break;
        case PIPECORR_CORR_PIPES6:
            ::pipes6(pr, &ierr, p.D, &gm, d.XG, d.XL, p.RHOG, p.RHOL, d.RHONS, d.GG, d.GL, p.VISG, p.VISL, d.VM,
                     d.VSG, d.VSL, d.SINT, p.GRAV, p.P, p.SIGMA, d.EPS, s.EPSMIN, &reg, &vfrac, s.ICHOKE, &accf,
                     &pgf, &pgh);
            break;
        case PIPECORR_CORR_PIPES7:
            ::pipes7(pr, &ierr, p.D, d.GM, d.XG, d.XL, 0.0, p.RHOG, p.RHOL, d.RHONS, p.VISG, p.VISL, d.VM, d.SINT,
                     p.GRAV, p.P, p.SIGMA, d.EPS, s.EPSMIN, &reg, &vfrac, &pgf, &pgh);
            break;
        case PIPECORR_CORR_PIPES8:
            ::pipes8(pr, &ierr, p.D, &gm, d.XG, d.XL, p.RHOG, p.RHOL, d.RHONS, d.GG, d.GL, p.VISG, p.VISL, d.VM,
                     d.VSG, d.VSL, d.SINT, p.GRAV, p.P, p.SIGMA, d.EPS, s.EPSMIN, &reg, &vfrac, s.ICHOKE, &accf,
                     &pgf, &pgh);
            break;
        case PIPECORR_CORR_PIPES9:
            ::pipes9(pr, &ierr, p.D, &gm, d.XG, d.XL, p.RHOG, p.RHOL, d.RHONS, d.GG, d.GL, p.VISG, p.VISL, d.VM,
                     d.VSG, d.VSL, d.SINT, p.GRAV, p.P, p.SIGMA, d.EPS, s.EPSMIN, &reg, &vfrac, s.ICHOKE, &accf,
                     &pgf, &pgh);
            break;
        case PIPECORR_CORR_PIPES10:
            // pipes10 reads EPS only through the single-phase friction factor,
            // which takes max(EPS, EPSMIN) itself; passing the larger one lets
            // its annular model (both roughnesses positive) run for a smooth pipe.
            ::pipes10(pr, &ierr, p.D, d.GM, p.RHOG, p.RHOL, p.VISG, p.VISL, d.VM, d.VSG, d.VSL, d.SINT, p.GRAV,
                      p.SIGMA, std::max(d.EPS, s.EPSMIN), s.EPSMIN, &reg, &vfrac, &pgf, &pgh);
            break;
        case PIPECORR_CORR_BEGGS_BRILL:
            ::pipecorr_beggs_brill(pr, &ierr, s.IHCORR, p.D, d.EPS, s.EPSMIN, p.RHOG, p.RHOL, p.VISG, p.VISL,
                                   p.SIGMA, d.VSG, d.VSL, d.SINT, p.GRAV, p.P, &reg, &vfrac, &accf, &pgf, &pgh);
            break;
        default:
            // Nothing was called, so a direct caller sees IERR 0 with NaN gradients and no regime.
            ierr = 0;
            break;
    }
    // Outside mist flow the factor is not stored: no acceleration. A failed
    // call has no factor at all.
    if (std::isnan(accf) && ierr >= 0) accf = 1.0;
    PIPECORR_GRADIENT r{};
    r.VFRAC = vfrac;
    // TOTAL needs both parts: PGF = 300, PGH = 500 and ACCF = 0.8 give 1000, while NaN in either
    // part gives NaN.
    r.PGF = pgf;
    r.PGH = pgh;
    // Correlations that are never handed accf report 1 here, unless ierr is negative, which leaves
    // NaN and so no TOTAL.
    r.ACCF = accf;
    r.RHOM = rhom;
    r.GM = gm;
    // A factor at or below zero (choked Beggs and Brill flow) gives no total.
    r.TOTAL = (!std::isnan(pgf) && !std::isnan(pgh) && accf > 0.0) ? (pgf + pgh) / accf : kNaN;
    r.IERR = ierr;
    r.HASREG = reg != kNoRegime;
    // A REG of 0 may just mean that no regime was stored; HASREG tells the two apart.
    r.REG = r.HASREG ? reg : 0;
    out = r;
}

}  // namespace pipecorr
