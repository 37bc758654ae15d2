/*
 * Computes a well's inflow pressure from a straight-line or Vogel relation and finds where a
 * tabulated tubing curve meets it. The search walks the usable rates in ascending order, tracks
 * the sign of tubing minus inflow pressure, and bisects between neighbours whose signs differ.
 * Beyond the open-flow rate, direct callers get NaN while the search sees zero.
 */
#include <cmath>
#include <limits>

#include "traverse/traverse.h"

namespace pipecorr::traverse {

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

bool valid_ipr(const PIPECORR_IPR& ipr) noexcept {
    if (!std::isfinite(ipr.PRES) || !(ipr.PRES > 0.0)) return false;
    if (ipr.KIND == PIPECORR_IPR_PI) return std::isfinite(ipr.PI) && ipr.PI > 0.0;
    if (ipr.KIND == PIPECORR_IPR_VOGEL) return std::isfinite(ipr.QMAX) && ipr.QMAX > 0.0;
    return false;
}

// Inflow pressure, held at 0 beyond the open-flow rate so that the difference
// to the tubing curve stays defined there.
double ipr_or_zero(const PIPECORR_IPR& ipr, double q) noexcept {
    const double p = ipr_pwf(ipr, q);
    return std::isnan(p) ? 0.0 : p;
}
}  // namespace

double ipr_pwf(const PIPECORR_IPR& ipr, double q) noexcept {
    if (!valid_ipr(ipr) || !std::isfinite(q) || q < 0.0) return kNaN;
    if (ipr.KIND == PIPECORR_IPR_PI) {
        const double p = ipr.PRES - q / ipr.PI;
        return p >= 0.0 ? p : kNaN;
    }
    // Vogel (1968): q/qmax = 1 - 0.2 x - 0.8 x^2, the root x in [0, 1].
    const double r = 1.0 - q / ipr.QMAX;
    if (r < 0.0) return kNaN;
    // Positive root of 0.8 x^2 + 0.2 x - r = 0: q = 0 gives r = 1 and x = (-0.2 + 1.8) / 1.6 = 1,
    // so PRES itself; q = QMAX gives x = 0.
    const double x = (-0.2 + std::sqrt(0.04 + 3.2 * r)) / 1.6;
    return x * ipr.PRES;
}

int32_t operating_point(const double* ql, const double* pend, const int32_t* status, int32_t nq,
                        const PIPECORR_IPR& ipr, double& qop, double& pop, int32_t& ncross) noexcept {
    qop = kNaN;
    pop = kNaN;
    ncross = 0;
    if (!ql || !pend || nq < 0 || !valid_ipr(ipr)) return PIPECORR_OP_BAD_INPUT;
    int32_t prev = -1, nvalid = 0;
    int32_t above = 0, below = 0;
    for (int32_t i = 0; i < nq; ++i) {
        const bool ok = (!status || status[i] == 0) && std::isfinite(pend[i]) && std::isfinite(ql[i]) && ql[i] >= 0.0;
        // A skipped point leaves prev alone, so the next usable point is joined to the last usable
        // one by a straight line across the gap.
        if (!ok) continue;
        if (prev >= 0 && !(ql[i] > ql[prev])) return PIPECORR_OP_BAD_INPUT;
        ++nvalid;
        const double di = pend[i] - ipr_or_zero(ipr, ql[i]);
        (di > 0.0 ? above : below) += 1;
        if (prev >= 0) {
            const double dprev = pend[prev] - ipr_or_zero(ipr, ql[prev]);
            if ((dprev > 0.0) != (di > 0.0)) {
                // Bisection on the linear tubing curve against the exact inflow.
                double lo = ql[prev], hi = ql[i];
                const double slope = (pend[i] - pend[prev]) / (ql[i] - ql[prev]);
                const auto f = [&](double q) { return pend[prev] + slope * (q - ql[prev]) - ipr_or_zero(ipr, q); };
                const bool lo_pos = dprev > 0.0;
                // The width limit is relative to hi; the cap of 100 halvings ends the loop when
                // the crossing lies at or near zero rate.
                for (int k = 0; k < 100 && hi - lo > 1e-12 * hi; ++k) {
                    const double mid = 0.5 * (lo + hi);
                    ((f(mid) > 0.0) == lo_pos ? lo : hi) = mid;
                }
                ++ncross;
                // Later crossings overwrite earlier ones, so the caller gets the one at the
                // highest rate.
                qop = 0.5 * (lo + hi);
                pop = pend[prev] + slope * (qop - ql[prev]);
            }
        }
        prev = i;
    }
    if (nvalid < 2) return PIPECORR_OP_TOO_FEW;
    if (ncross > 0) return PIPECORR_OP_FOUND;
    // Without a sign change every usable point lies on the same side, so one count settles it.
    return above > 0 ? PIPECORR_OP_VLP_ABOVE : PIPECORR_OP_VLP_BELOW;
}

}  // namespace pipecorr::traverse
