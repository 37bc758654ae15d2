// Slug-unit curves: each point assumes a liquid holdup at the end of the film
// zone, integrates the film profile from the slug tail to it, and closes the
// unit by the slug-unit mass balance.
#include "flowmap/slgcrv.h"

#include <algorithm>
#include <cmath>

namespace pipecorr {

namespace {

struct Film {
    bool ok = false;  // every node had a finite positive slope
    double Lf = 0.0, AH = 0.0, AP = 0.0, Ps = 0.0;
};

// Trapezoidal film integral from He up to Ht over n nodes for a front at Vt.
Film film_integral(const MapModel& m, double He, double Ht, double Vt, double VM,
                   double HLS) noexcept {
    Film f;
    const double dl = (Ht - He) / (NCURVE - 1);
    const double rhomin = std::min(m.RHOL, m.RHOG);
    for (int j = 1; j <= NCURVE; ++j) {
        const double H = He + (j - 1) * dl;
        const double w = (j == 1 || j == NCURVE) ? 0.5 : 1.0;
        const double uL = Vt + HLS * (VM - Vt) / H;
        const double uG = Vt + (1.0 - HLS) * (VM - Vt) / (1.0 - H);
        const MapFrictions fr = map_frictions(m, uL, uG);
        const double tauL = 0.5 * fr.fL * m.RHOL * std::fabs(uL) * uL;
        const double tauG = 0.5 * fr.fG * m.RHOG * std::fabs(uG) * uG;
        const double tauI = 0.5 * fr.fi * rhomin * std::fabs(uG - uL) * (uG - uL);
        const double PL = m.RHOL * MAP_GRAV * m.SINT + (4.0 / m.D) * (tauL - (1.0 - H) * tauI);
        const double PG = m.RHOG * MAP_GRAV * m.SINT + (4.0 / m.D) * (tauG + H * tauI);
        // Gravity head of the level against the inertia of both phases
        // relative to the front.
        const double Q = (m.RHOL - m.RHOG) * MAP_GRAV * m.COST * m.A / m.D -
                         m.RHOL * (uL - Vt) * (uL - Vt) / H -
                         m.RHOG * (uG - Vt) * (uG - Vt) / (1.0 - H);
        // Film length per unit holdup change; zero, infinite or undefined
        // abandons the point.
        const double s = std::fabs(Q / (PG - PL));
        if (!(s > 0.0) || !std::isfinite(s)) return f;
        const double P = H * PL + (1.0 - H) * PG;
        f.Lf += w * dl * s;
        f.AH += w * dl * H * s;
        f.AP += w * dl * P * s;
        f.Ps = P;
    }
    f.ok = true;
    return f;
}

}  // namespace

void SLGCRV(const MapModel& m, const PointResult& p, CurveResult& out) noexcept {
    const int n = NCURVE;
    const double VSL = p.VSL;
    const double VM = p.VSL + p.VSG;
    const double HEQ = p.HEQ, HLS = p.HLS, Hs = p.HFILM;
    const double Ht = std::min(HLS, 0.9999);

    out.HFM.fill(0.0);
    out.VT.fill(0.0);
    double F = 1.0;
    out.PASSES = 0;
    for (int pass = 1; pass <= SLGCRV_MAX_PASSES; ++pass) {
        CurveArray He;
        for (int i = 1; i <= n; ++i) He[i - 1] = Hs + (HEQ - Hs) * F * i / n;
        // A grid that no longer changes repeats the last pass exactly.
        if (pass > 1 && He == out.HE) break;
        out.HE = He;
        out.SCALE = F;
        out.PASSES = pass;
        out.LSLUG.fill(0.0);
        out.LFILM.fill(0.0);
        out.FSLUG.fill(0.0);
        out.DPUNIT.fill(0.0);
        int32_t count = 0;

        double Vt = 0.0;
        for (int i = n; i >= 1; --i) {
            const int k = i - 1;
            // A selector outside 0..2 carries the previous point's velocity.
            if (He[k] >= HLS || (m.IVT >= 0 && m.IVT <= 2)) Vt = front_velocity(m, He[k], HLS, VM, Vt);
            out.VT[k] = Vt;

            const Film f = film_integral(m, He[k], Ht, Vt, VM, HLS);
            // No film: a vanishing slope, or a film-end holdup at or above the
            // slug tail.
            if (!f.ok || f.Lf <= 0.0) {
                out.HFM[k] = 0.0;
                continue;
            }
            out.LFILM[k] = f.Lf;
            const double Hm = std::max(f.AH / f.Lf, He[k]);
            out.HFM[k] = Hm;
            // Slug-unit mass balance: the film is the fraction
            // (HLS VM - VSL) / (Vt (HLS - Hm)) of the unit.
            const double Ls = std::max(0.0, ((HLS - Hm) * Vt / (HLS * VM - VSL) - 1.0) * f.Lf);
            out.LSLUG[k] = Ls;
            double Lu = f.Lf, AP = f.AP;
            if (Ls > 0.0) {
                Lu = f.Lf + Ls;
                out.FSLUG[k] = Vt / Lu;
                AP += Ls * f.Ps;
                count = std::max(count, i);
            }
            out.DPUNIT[k] = AP / Lu;
        }
        out.NVALID = count;
        if (count >= 0.5 * n) break;
        F = 0.5 * F;
    }

    // Empirical slug frequency from the mixture velocity, the diameter and the
    // stratified holdup, in slugs per hour converted to 1/s. No liquid flow is
    // the limit y -> -infinity.
    const double y = VSL > 0.0 ? (1.0 - 0.068 / VSL) * HEQ : -HUGE_VAL;
    out.FSCOR = (VM / m.D) * (0.00766 * std::exp(9.91209 * y) + 24.721 * std::exp(0.20524 * y) - 24.729) /
                3600.0;
}

}  // namespace pipecorr
