#include "tubeheat/hbtube.h"

#include <algorithm>
#include <cmath>

#include "tubeheat/records.h"

namespace pipecorr {

namespace {

// Everything an evaluation needs that does not change with q or Tw.
struct Boiling {
    int32_t t;  // method
    bool horizontal;
    double G, D, x;
    double rhoL, cpL, muL, kL, sigma, TVP, HFG, rhoV;
    double PSAT, TB, Ts;
    double hLo, Xi, PrL, ReLo;
    double fm, c;  // boiling-range factor of the nucleate part, its constant
    // Shah family
    double Fr, Co, S2, angle;
    // asymptotic family
    double href, dT0, u;
};

// Shah's correlation (t = 10) or its chart fit (other t below 20), with the
// boiling-range factor for mixtures.
double shah(const Boiling& b, double q, bool mixture, int32_t& IMIX) noexcept {
    // No nucleate contribution without a heat flux into the fluid.
    const double Bo = std::max(q, 0.0) / (b.G * b.HFG);
    const double sqBo = std::sqrt(Bo);
    double psi;
    if (b.t == 10) {
        // Convection number, with the stratified-flow form for a horizontal
        // tube at low Froude number.
        const double N = b.horizontal && b.Fr < 0.04 ? 0.38 * std::pow(b.Fr, -0.3) * b.Co : b.Co;
        const double psicb = 1.8 / std::pow(N, 0.8);
        if (N > 1.0) {
            const double psinb = Bo > 3e-5 ? 230.0 * sqBo : 1.0 + 46.0 * sqBo;
            psi = std::max(psinb, psicb);
        } else {
            double Fs;
            if (Bo <= 0.001)
                Fs = 15.43;
            else if (Bo >= 0.0011)
                Fs = 14.7;
            else
                Fs = 22.73 - 7300.0 * Bo;
            const double psibs = N > 0.1 ? Fs * sqBo * std::exp(2.74 * std::pow(N, -0.1))
                                         : Fs * sqBo * std::exp(2.47 * std::pow(N, -0.15));
            psi = std::max(psibs, psicb);
        }
    } else {
        double a;
        if (b.Co <= 0.1)
            a = 0.42;
        else if (b.Co < 2.15)
            a = 0.45 + 0.06 * std::log10(b.Co);
        else
            a = 0.5;
        double N = b.Co;
        if (b.horizontal && b.Co <= 1.25 && b.Fr <= 0.04) {
            const double m1 = b.Fr < 0.002 ? 0.412 * std::pow(1000.0 * b.Fr, 0.2)
                                           : 0.398 * std::pow(1000.0 * b.Fr, 0.25);
            const double n1 = 1.8 * std::pow(b.Co, -0.8) * m1;
            const double n2 = 1.7 * std::pow(b.Co, -0.14);
            const double bb = std::pow(std::pow(n1, 8) + std::pow(n2, 8), 0.125);
            N = std::pow(5.83 / (bb * bb * bb - 1.0), 0.417);
        }
        psi = std::max(230.0 * sqBo, std::max(std::pow(200.0 * Bo, a) *
                                                  std::pow(11.02 * std::pow(N, -1.12) + 56.7, 0.65),
                                              std::pow(5.83 * std::pow(N, -2.4) + 1.0, 0.33333)));
    }
    double h = psi * b.hLo;

    if (mixture) {
        const double bq = Bo * b.G / 226.0;
        const double r = std::pow(b.rhoV / b.rhoL, 0.052);
        const double S2 = b.S2;
        const double s = (std::sin(b.angle) * (1.0 - (-1.8166 - 58.0 * bq) * (1.0 - S2) +
                                               S2 * S2 * (80.0 * bq - 0.0566)) +
                          std::cos(b.angle) * S2 * (91.0 * bq - 3.6503)) /
                         (1.0 - 3.99 * r * S2 * (1.0 - S2));
        const double f = 1.0 - std::min(1.0, s) * b.c / (1.0 + b.c);
        if (s > 1.0) IMIX = 4;
        if (f > 1.0) IMIX = 5;
        if (std::min(1.0, f) < 0.4) IMIX = 6;
        h *= std::max(0.4, std::min(1.0, f));
    }
    return std::max(h, b.hLo);
}

// Chen's superposition with the Forster-Zuber nucleate term, referred to the
// driving difference Tw - TB.
double chen(const Boiling& b, double Tw, double& hnb, double& hc) noexcept {
    const double F = b.Xi <= 0.1 ? 1.0 : 2.35 * std::pow(b.Xi + 0.213, 0.736);
    const double dTs = Tw - b.Ts;
    hnb = 0.0;
    if (dTs > 1e-6) {
        const double dp = b.PSAT * (std::exp(dTs / b.TVP) - 1.0);
        const double g = dp / (b.muL * b.sigma);
        hnb = 0.00122 * b.kL * dTs * std::pow(b.PrL, 0.21) *
              std::pow(b.cpL * b.rhoL * dTs / (b.HFG * b.rhoV), 0.24) *
              std::pow(dp * b.rhoL * (g * g), 0.25) / (Tw - b.TB);
    }
    hc = F * b.hLo;
    // Suppression of nucleation by the convective flow.
    const double S = 1.0 / (1.0 + 2.53e-6 * std::pow(std::pow(F, 1.25) * b.ReLo, 1.17));
    return b.fm * S * hnb + hc;
}

// Asymptotic (cube-sum) combination of nucleate and convective boiling.
double asymptotic(const Boiling& b, double Tw, double& hnb) noexcept {
    const double dTs = Tw - b.Ts;
    hnb = 0.0;
    if (dTs > 1e-6)
        hnb = dTs * b.href * std::pow(std::fabs(dTs) / b.dT0, 1.9411764705882355) / (Tw - b.TB);
    hnb *= std::pow(b.D / 0.01, -0.4);
    return std::pow(hnb * hnb * hnb + b.u * b.u * b.u, 0.3333333);
}

}  // namespace

void hbtube(const int32_t* HTOPT, const double* HTGEO, const double* HTFLO, const double* HTPRP,
            double* HTTMP, double* HTRES, int32_t* HTSTA) noexcept {
    const int32_t IORNT = HTOPT[HTOPT_IORNT];
    const int32_t IBC = HTOPT[HTOPT_IBC];
    const double TOUT = HTFLO[HTFLO_TOUT];
    const double HOUT = HTFLO[HTFLO_HOUT];
    const double HLO = HTFLO[HTFLO_HLO];
    const double HVAP = HTFLO[HTFLO_HVAP];
    const double cpV = HTPRP[HTPRP_CPV];
    const double TBUB = HTPRP[HTPRP_TBUB];
    const double TDEW = HTPRP[HTPRP_TDEW];
    const double ZFAC = HTPRP[HTPRP_ZFAC];

    Boiling b{};
    b.t = HTOPT[HTOPT_IMTH];
    if (b.t == 0) b.t = IORNT == 0 ? 10 : 31;
    b.horizontal = IORNT == 0;
    b.G = mass_flux(HTGEO, HTFLO);
    b.D = HTGEO[HTGEO_D];
    b.rhoL = HTPRP[HTPRP_RHOL];
    b.cpL = HTPRP[HTPRP_CPL];
    b.muL = HTPRP[HTPRP_VISL];
    b.kL = HTPRP[HTPRP_KL];
    b.sigma = HTPRP[HTPRP_SIGMA];
    b.TVP = HTPRP[HTPRP_TVP];
    b.HFG = HTPRP[HTPRP_HFG];
    b.rhoV = HTPRP[HTPRP_RHOV];
    b.PSAT = HTPRP[HTPRP_PSAT];
    b.TB = HTPRP[HTPRP_TB];
    const double NR = conversion_ratio(HTGEO);

    double h0 = HTRES[HTRES_HIN] / NR;
    if (h0 < 0.01) h0 = 1000.0;
    fill_records(HTRES, HTRES_FILL, HTSTA);

    // Vapour-phase coefficient, at least the laminar value.
    const double hV = std::max(HVAP, 3.66 * HTPRP[HTPRP_KV] / b.D);
    double q = HTTMP[HTTMP_QF] / NR;
    double Tw = HTTMP[HTTMP_TW];
    const double x = std::min(std::max(HTPRP[HTPRP_XQ], 1e-4), 0.9999);
    b.x = x;

    if (x > 0.99) {
        // Near-dry flow: the vapour alone.
        HTRES[HTRES_HIN] = NR * hV;
        HTRES[HTRES_HNUC] = 0.0;
        HTRES[HTRES_HCONV] = 0.0;
        HTRES[HTRES_FMIX] = 0.0;
        HTRES[HTRES_HMIX] = 0.0;
        flag_not_finite(HTRES, HTRES_HMIX + 1, nullptr, 0, HTSTA);
        return;
    }

    const double dTbr = TDEW - TBUB;
    const bool mixture = dTbr > 0.1;
    b.Ts = std::max(TBUB, b.TB);
    b.ReLo = b.G * (1.0 - x) * b.D / b.muL;
    b.PrL = b.cpL * b.muL / b.kL;

    if (IBC == 1) {
        if (Tw < 0.1) Tw = q / h0 + b.TB;
    } else if (IBC == 2) {
        if (q < 1.0) q = (Tw - b.TB) * h0;
    } else if (HOUT == 0.0) {
        // Insulated outside: no heat flux, wall at the bulk temperature.
        q = 0.0;
        Tw = b.TB;
    } else {
        q = (TOUT - b.TB) / (1.0 / HOUT + 1.0 / h0);
        Tw = TOUT - q / HOUT;
    }

    // Liquid-only coefficient (Dittus-Boelter) unless given.
    b.hLo = HLO < 1e-6 ? 0.023 * b.kL * std::pow(b.ReLo, 0.8) * std::pow(b.PrL, 0.4) / b.D : HLO;
    // Inverse Lockhart-Martinelli parameter.
    b.Xi = std::pow(x / (1.0 - x), 0.9) * std::pow(b.rhoL / b.rhoV, 0.5) *
           std::pow(HTPRP[HTPRP_VISV] / b.muL, 0.1);

    b.fm = 1.0;
    b.c = 0.0;
    if (mixture) {
        if (b.t == 21) {
            b.fm = std::max(0.1, std::exp(-0.027 * dTbr));
        } else {
            b.c = 0.35 * std::pow(cpV * ZFAC, 0.16) * std::pow(dTbr, 0.21);
            b.fm = 1.0 / (1.0 + b.c);
        }
    }

    if (b.t < 20) {
        // Froude number of the whole flow as liquid, convection number.
        b.Fr = b.G * b.G / (9.81 * b.D * b.rhoL * b.rhoL);
        b.Co = std::pow((1.0 - x) / x, 0.8) * std::pow(b.rhoV / b.rhoL, 0.5);
        if (mixture) {
            const double F2 = b.Xi <= 5.0 ? 2.43 * std::pow(b.Xi, 0.73) + 0.35 +
                                                0.199 * std::exp(10.0 * (0.1 - b.Xi))
                                          : 2.43 * std::pow(b.Xi, 0.73) + 0.35;
            b.S2 = 1.0 / (1.0 + 2.53e-6 * std::pow(std::pow(F2, 1.25) * b.ReLo, 1.17));
            b.angle = 1.5708 * b.S2;
        }
    } else if (b.t >= 30) {
        // Nucleate boiling referred to 20 kW/m2 (departure bubble diameter db).
        const double rr = b.rhoV / b.rhoL;
        const double db = 0.511 * std::sqrt(2.0 * b.sigma / (9.81 * (b.rhoL - b.rhoV)));
        const double aL = b.kL / (b.cpL * b.rhoL);
        b.href = 0.23 * std::pow(20000.0 * db / (b.TB * b.kL), 0.674) * std::pow(rr, 0.25) *
                 std::pow(b.HFG * db * db / (aL * aL), 0.371) *
                 std::pow(b.rhoL * aL * aL / (b.sigma * db), 0.365) / std::pow(1.0 - rr, 1.73) *
                 b.kL / db * b.fm;
        b.dT0 = std::fabs(20000.0 / b.href);
        if (b.t == 30) {
            // Convective part from the two-phase multiplier of the whole flow
            // as liquid, blended toward the vapour coefficient.
            const double hLO = b.hLo / std::pow(1.0 - x, 0.8);
            const double A =
                std::pow(std::pow(1.0 - x, 1.5) +
                             1.9 * std::pow(x, 0.6) * std::pow(1.0 - x, 0.01) * std::pow(rr, -0.35),
                         1.1);
            const double Bv = std::pow(x, 0.01) *
                              (1.0 + 8.0 * std::pow(1.0 - x, 0.7) * std::pow(rr, -0.67)) * hV /
                              std::pow(x, 0.8) / hLO;
            b.u = hLO / std::sqrt(1.0 / (A * A) + 1.0 / (Bv * Bv));
        } else {
            const double xc = std::min(x, 0.98);
            const double e = std::max(
                0.001, b.cpL * std::sqrt(b.rhoL / b.rhoV) * b.TB / (b.cpL * b.TB + b.HFG) - 1.0);
            b.u = (1.0 + 4.0 * std::pow(std::pow(xc / (1.0 - xc), 0.9) * e, 0.78)) * b.hLo;
        }
    }

    // Sensible-heat resistance of the vapour of a mixture.
    const double z = x * cpV * ZFAC;

    int32_t IMIX = 0;
    double h = 0.0, part2 = 0.0, part3 = 0.0, hm = 0.0;
    // The coefficient at the heat flux q and wall temperature Tw.
    const auto coefficient = [&](double qq, double TT) noexcept {
        double hh;
        if (b.t < 20) {
            hh = shah(b, qq, mixture, IMIX);
            part2 = part3 = 0.0;
        } else if (b.t < 30) {
            hh = chen(b, TT, part2, part3);
        } else {
            hh = asymptotic(b, TT, part2);
            part3 = b.u;
        }
        hm = 0.0;
        if (mixture) {
            hh = 1.0 / (1.0 / hh + z / hV);
            if (z != 0.0) hm = hV / z;  // z = 0: no vapour-phase resistance
        }
        return hh;
    };
    for (int n = 0;; ++n) {
        h = coefficient(q, Tw);

        bool done;
        if (IBC == 0) {
            done = true;
        } else if (IBC == 1) {
            const double Tw_old = Tw;
            Tw = 0.5 * (Tw + b.TB + q / h);
            done = b.t < 20 || std::fabs(Tw - Tw_old) < 0.1;
        } else if (IBC == 2) {
            const double q_old = q;
            q = (Tw - b.TB) * h;
            done = b.t >= 20 || within(q_old, q, 0.005);
        } else {
            const double Tw_old = Tw, q_old = q;
            Tw = 0.5 * Tw + 0.5 * (TOUT * HOUT + b.TB * h) / (HOUT + h);
            q = (Tw - b.TB) * h;
            done = std::fabs(Tw - Tw_old) < 0.1 || within(q_old, q, 0.005);
        }
        if (done) break;
        if (n + 1 > 10) {
            HTSTA[HTSTA_INCONV] = 1;
            break;
        }
    }

    // Given heat flux with a wall-temperature dependent method: when the
    // relaxation did not settle (it converges slowly or oscillates when h
    // rises steeply with Tw), solve q = h(Tw) (Tw - TB) by bisection instead.
    // The root lies between TB and the wall temperature without nucleate
    // boiling, TB + q/h(TB): h(TB) is the least coefficient, so the residual
    // Tw - TB - q/h(Tw) changes sign there.
    if (IBC == 1 && b.t >= 20 && (HTSTA[HTSTA_INCONV] != 0 || !std::isfinite(h) || !std::isfinite(Tw))) {
        const auto residual = [&](double T) noexcept { return T - b.TB - q / coefficient(q, T); };
        const double bound = b.TB + q / coefficient(q, b.TB);
        double lo = std::min(b.TB, bound), hi = std::max(b.TB, bound);
        const double rlo = residual(lo), rhi = residual(hi);
        if (std::isfinite(bound) && rlo <= 0.0 && rhi >= 0.0) {
            // Halve to the resolution of the temperature (about 60 steps).
            for (int k = 0; k < 200; ++k) {
                const double mid = 0.5 * (lo + hi);
                if (mid <= lo || mid >= hi) break;
                const double r = residual(mid);
                if (r != r) break;
                (r < 0.0 ? lo : hi) = mid;
            }
            Tw = 0.5 * (lo + hi);
            h = coefficient(q, Tw);
            HTSTA[HTSTA_INCONV] = 0;
        } else {
            HTSTA[HTSTA_INCONV] = PIPECORR_HT_NO_SOLUTION;
        }
    }

    HTRES[HTRES_HIN] = NR * h;
    HTRES[HTRES_HNUC] = NR * part2;
    HTRES[HTRES_HCONV] = NR * part3;
    HTRES[HTRES_FMIX] = b.fm;
    HTRES[HTRES_HMIX] = NR * hm;
    HTTMP[HTTMP_QF] = NR * q;
    HTTMP[HTTMP_TW] = Tw;
    HTSTA[HTSTA_IMIX] = IMIX;
    flag_not_finite(HTRES, HTRES_HMIX + 1, HTTMP, HTTMP_TW + 1, HTSTA);
}

}  // namespace pipecorr
