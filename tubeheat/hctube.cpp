/*
 * Finds the in-tube condensation coefficient together with the heat flux and the wall and
 * interface temperatures that balance it. Each pass of hctube builds a film coefficient from shear
 * and gravity, stores it in HTRES, and lets VAPSID add the vapour-side resistance and solve the
 * balance with the outside. The two share state through HTRES, HTTMP and HTSTA, so the film
 * coefficient, flux and wall temperature must be stored before VAPSID runs. Its new temperatures
 * and flux feed the next pass, until its change test passes or ten passes are done.
 */
#include "tubeheat/hctube.h"

#include <algorithm>
#include <cmath>

#include "tubeheat/records.h"

namespace pipecorr {

namespace {

// The divisor 2.1403 in VFILM is about the cube root of this value, so the two must change
// together.
constexpr double g = 9.807;

// Keeps both phases present, so that x, 1 - x and the Reynolds numbers built from them can stand
// in denominators.
double clamp_quality(double XQ) noexcept { return std::min(std::max(XQ, 1e-5), 0.99999); }

}  // namespace

// Falling-film coefficient over the laminar, wavy-laminar and turbulent film
// Reynolds ranges, with Kapitza-number transition values when the surface
// tension is known.
double VFILM(double mt, double D, const double* HTPRP) noexcept {
    // Practically no flow means no film resistance; the negative powers of Ref below would also
    // blow up at zero.
    if (mt < 1e-6) return 1e6;
    const double rhoL = HTPRP[HTPRP_RHOL];
    const double muL = HTPRP[HTPRP_VISL];
    const double kL = HTPRP[HTPRP_KL];
    const double sigma = HTPRP[HTPRP_SIGMA];
    // Viscous length (nu^2/g)^(1/3) and film Reynolds number.
    const double L = std::pow(muL / rhoL, 0.6666) / 2.1403214661718724;
    const double Ref = 4.0 * mt / (3.14159 * D * muL);
    const double PrL = HTPRP[HTPRP_CPL] * muL / kL;
    double u, t;
    if (sigma > 1e-6) {
        const double r = muL / (rhoL * sigma);
        const double Ka = r * r * r * g * muL;
        u = 4.98 * std::pow(Ka, -0.2);
        t = 230800.0 * std::pow(Ka, 0.11) * std::pow(PrL, -1.625);
    } else {
        u = 2460.0 * std::pow(PrL, -0.65);
        t = 7663.0 * std::pow(PrL, -1.267);
    }
    const double v = std::max(40.0, u);
    // Film Reynolds number where the wavy law 0.756 Ref^-0.22 meets the turbulent law, about 5100
    // at PrL = 1.
    const double b = std::max(40.0, 5100.0 * std::pow(PrL, -1.05));
    const double A = std::max(50.0, t);
    // If the wavy range would end beyond that crossing, it stops there and turbulence follows
    // directly; otherwise Nu stays level from v to A. Without surface tension, PrL = 1 gives v =
    // 2460 < b = 5100 and a plateau up to 7663, while PrL = 10 gives v = 551 > b = 455 and no
    // plateau.
    const double w = v >= b ? b : v;
    double Nu;
    if (Ref <= 30.0)
        Nu = 1.1 * std::pow(Ref, -0.3333);
    else if (Ref <= w)
        Nu = 0.756 * std::pow(Ref, -0.22);
    else if (v < b && Ref <= A)
        Nu = 0.756 * std::pow(v, -0.22);
    else
        Nu = 0.0038 * std::pow(Ref, 0.4) * std::pow(PrL, 0.65);
    return Nu * kL / L;
}

void VAPSID(const int32_t* HTOPT, const double* HTFLO, const double* HTPRP, double* HTTMP,
            double* HTRES, int32_t* HTSTA) noexcept {
    const int32_t IVAP = HTOPT[HTOPT_IVAP] == 0 ? 2 : HTOPT[HTOPT_IVAP];
    const double TOUT = HTFLO[HTFLO_TOUT];
    const double HOUT = HTFLO[HTFLO_HOUT];
    const double HVAP = HTFLO[HTFLO_HVAP];
    const double cpV = HTPRP[HTPRP_CPV];
    const double TDEW = HTPRP[HTPRP_TDEW];
    const double TB = HTPRP[HTPRP_TB];
    const double ZFAC = HTPRP[HTPRP_ZFAC];
    const double HFGM = HTPRP[HTPRP_HFGM];
    const double x = clamp_quality(HTPRP[HTPRP_XQ]);

    // Vapour temperature, raised on request (nearest integer of the code > 30).
    double Tv = TB;
    // Only the dry-wall test, the equilibrium curve and the desuperheating test use Tv; the heat
    // balances keep TB.
    if (HTPRP[HTPRP_TVCODE] >= 30.5) Tv = TB + HTPRP[HTPRP_DTV1] + HTPRP[HTPRP_DTV2];

    const double hc = HTRES[HTRES_HFILM];
    const double q = HTTMP[HTTMP_QF];
    const double Tw = HTTMP[HTTMP_TW];
    // Film drop added to the wall temperature; flux counts as positive from the fluid to the
    // outside.
    double Ti = q / hc + Tw;
    const double J = TOUT * HOUT;

    double RMIS = 0.0;
    int32_t IVST = 0;
    double Tw_new, q_new, TI;
    // Wall temperature with vapour alone against the dew point. For Tv = 400, TOUT = 300 and equal
    // coefficients the wall is at 350, so a dew point of 340 leaves it dry.
    if (TDEW - 1e-5 <= (Tv * HVAP + J) / (HVAP + HOUT)) {
        // Dry wall: the wall stays above the dew point, the vapour alone.
        HTRES[HTRES_HIN] = HVAP;
        HTRES[HTRES_HVAPS] = HVAP;
        Tw_new = (J + TB * HVAP) / (HVAP + HOUT);
        q_new = HOUT * (Tw_new - TOUT);
        TI = Ti;
    } else {
        // Film and vapour-side resistances in series (sensible cooling of the
        // vapour weighted by its share of the heat, cpV x ZFAC).
        const double Rc = 1.0 / hc;
        const bool vapour = ZFAC > 1e-12;
        const double N = cpV * x * ZFAC;
        double O = vapour ? N / HVAP : 0.0;
        double P = 1.0 / (Rc + O);

        if (IVAP == 2 || IVAP == 3) {
            const double Tm = std::min(TB, TDEW);
            // Condensation needs TOUT < Tw < Ti < Tm; an estimate that breaks this order is
            // replaced.
            if (Tw - TOUT < 1e-5 || Ti - Tw < 1e-5 || Tm - Ti < 1e-5) {
                // Interface outside (TOUT, Tm): restart from the series balance.
                Ti = (P * Tm + J) / (P + HOUT);
                // Ti held the wall temperature until here; the film drop turns it into the
                // interface. With P = HOUT = 1000, hc = 5000, Tm = 400 and TOUT = 300 the wall is
                // 350 and the interface 360.
                Ti = Ti + (Ti - TOUT) * HOUT / hc;
            }
            const double f = std::max(0.0, (cpV + HTPRP[HTPRP_CPX] * x) / HFGM);
            // Ackermann correction of the vapour-side coefficient for the
            // condensing mass flux at interface temperature T.
            auto ackermann = [&](double T) {
                if (vapour && Tm - T > 1e-5) {
                    // With r = (Tm - T) f / N the factor is ln(1 + r) / r: 0.693 at r = 1, and
                    // about 0.30 at the cap of 7.85. Tiny y returns 1, the limit, instead of 0/0.
                    const double y = std::log(std::min(7.85, 1.0 + (Tm - T) * f / N));
                    if (y > 0.001) return y / (std::exp(y) - 1.0);
                }
                return 1.0;
            };
            double U = Ti;
            double change = 0.0;
            for (int it = 0; it < 5; ++it) {
                const double a = ackermann(Ti);
                O = vapour ? N / (a * HVAP) : 0.0;
                // Superheated bulk: only the part below Tm is sensible cooling.
                if (TB > Tm + 1e-5 && std::fabs(TB - Ti) > 1e-5) O = O * (Tm - Ti) / (TB - Ti);
                P = 1.0 / (Rc + O);
                U = (TB * P + J) / (HOUT + P);
                U = U + (U - TOUT) * HOUT / hc;
                change = std::fabs(U - Ti);
                if (change <= 0.1) break;
                Ti = U;
            }
            // 13 marks an interface temperature still moving by more than 0.1 after five passes;
            // the last P is used anyway.
            IVST = change > 0.1 ? 13 : 0;

            if (IVAP == 3 && vapour) {
                // Diffusion through a non-condensing component: bisection on the
                // interface temperature U between TOUT and Tm until the
                // vapour-side and wall-side heat fluxes agree within 1 %.
                const double YV = HTPRP[HTPRP_YV];
                // This choice makes ysat pass through YV at Tv with the slope DYDT there; it needs
                // absolute temperatures.
                const double wc = -Tv * Tv * HTPRP[HTPRP_DYDT] / YV;
                const double ylo = 1e-5 * YV;
                const double yhi = 1.0 - (1.0 - YV) * 1e-5;
                auto ysat = [&](double T) {
                    return std::min(yhi, std::max(ylo, YV * std::exp(wc * (1.0 / T - 1.0 / Tv))));
                };
                const double yb = ysat(Tm);
                const double Wb = 1.0 - yb;
                const double d = (1.0 - x) * ZFAC * HTPRP[HTPRP_CPL];
                const double divisor = d > 0.99999 ? 1.0 - (1.00001 - x) : 1.0 - d;
                const double ac = 1.0 / (1.0 / HOUT + Rc);
                const double HFG = HTPRP[HTPRP_HFG];
                const double RMH = HTPRP[HTPRP_RMH];
                double b_out = TOUT, b_m = Tm;
                bool left = false;
                for (int j = 1; j <= 30; ++j) {
                    const double yi = ysat(U);
                    // With no composition difference, or almost no non-condensing component, the
                    // logarithm has no use; P from the loop above stands.
                    if (std::fabs(yi - yb) <= 1e-5 || std::fabs(Wb) <= 1e-5) {
                        IVST = 11;
                        left = true;
                        break;
                    }
                    const double Qv = (HFG * RMH * HVAP * std::log((1.0 - yi) / Wb) +
                                       (Tm - U) * HVAP * ackermann(U)) /
                                      divisor;
                    const double Qw = (U - TOUT) * ac;
                    RMIS = std::fabs(Qv - Qw) / (0.5 * (Qv + Qw));
                    if (RMIS > 0.01) {
                        // A warmer interface raises Qw and lowers the diffusion flux, so Qv >= Qw
                        // means the root lies above U.
                        if (Qv - Qw >= 0.0)
                            b_out = U;
                        else
                            b_m = U;
                        U = 0.5 * (b_out + b_m);
                        continue;
                    }
                    if (j < 30) {
                        // Vapour-side resistance is what the total leaves after film and outside.
                        // A difference of 100 at flux 50000 gives 0.002; less 0.0012 for HOUT =
                        // 1000 and hc = 5000, O = 0.0008 and P = 1000.
                        O = std::max(0.0, (TB - TOUT) / (0.5 * (Qv + Qw)) - 1.0 / ac);
                        P = 1.0 / (Rc + O);
                        IVST = 0;
                        left = true;
                        break;
                    }
                }
                if (!left) IVST = 12;
            }
        }

        // Zero here reports that there is no vapour-side resistance, not a coefficient of zero.
        HTRES[HTRES_HVAPS] = vapour && O > 1e-5 ? 1.0 / O : 0.0;

        if (Tv > TDEW + 0.1 && HTOPT[HTOPT_IDSH] == 1) {
            // Desuperheating: blend toward the vapour coefficient with the share
            // of sensible heat; the weight stays in [0, 1].
            const double s =
                std::max(0.0, std::min(1.0, (TB - TDEW) * HVAP / ((TDEW - TOUT) * HOUT)));
            // For Tv = TB, s reaches 1 just where the dry-wall test switches over, so the blend
            // meets HVAP there. With s = 0.5, P = 1000 and HVAP = 100 the result is 182.
            if (s > 0.0) {
                P = 1.0 / ((1.0 - s) / P + s / HVAP);
                HTRES[HTRES_HVAPS] = 1.0 / (1.0 / P - Rc);
            }
        }

        HTRES[HTRES_HIN] = P;
        if (IVST == 0) RMIS = 0.0;
        Tw_new = (J + TB * P) / (P + HOUT);
        q_new = HOUT * (Tw_new - TOUT);
        TI = q_new / hc + Tw_new;
    }
    HTRES[HTRES_RMIS] = RMIS;
    HTTMP[HTTMP_TI] = TI;
    HTTMP[HTTMP_QF] = q_new;
    HTTMP[HTTMP_TW] = Tw_new;
    // Compares with the flux and wall temperature found on entry, which makes this the convergence
    // test of hctube's loop. The flux is tested first, so 2 hides a wall change.
    HTSTA[HTSTA_INCONV] = std::fabs(q_new - q) > 0.01 * std::fabs(q) ? 2
                          : std::fabs(Tw_new - Tw) > 0.1             ? 1
                                                                     : 0;
    HTSTA[HTSTA_IVST] = IVST;
}

void hctube(const int32_t* HTOPT, const double* HTGEO, const double* HTFLO, const double* HTPRP,
            double* HTTMP, double* HTRES, int32_t* HTSTA) noexcept {
    const int32_t IORNT = HTOPT[HTOPT_IORNT];
    const double D = HTGEO[HTGEO_D];
    const double TOUT = HTFLO[HTFLO_TOUT];
    const double HOUT = HTFLO[HTFLO_HOUT];
    const double rhoL = HTPRP[HTPRP_RHOL];
    const double cpL = HTPRP[HTPRP_CPL];
    const double muL = HTPRP[HTPRP_VISL];
    const double kL = HTPRP[HTPRP_KL];
    const double HFG = HTPRP[HTPRP_HFG];
    const double rhoV = HTPRP[HTPRP_RHOV];
    const double TB = HTPRP[HTPRP_TB];
    const double NR = conversion_ratio(HTGEO);

    for (int i = 0; i < HTSTA_LEN; ++i) HTSTA[i] = 0;

    const double mt = HTFLO[HTFLO_W] / HTGEO[HTGEO_NTUBE];
    const double G = mt / HTGEO[HTGEO_ATUBE];
    const double x = clamp_quality(HTPRP[HTPRP_XQ]);
    const double PrL = cpL * muL / kL;

    double h1 = HTRES[HTRES_HIN] / NR;
    double h2 = HTRES[HTRES_HFILM] / NR;
    // Reads what HTRES held on entry, so earlier results can serve as estimates. h1 sets only the
    // starting flux and wall temperature, h2 only the starting interface.
    if (h1 < 1e-5 && h2 < 1e-5) {
        h1 = 1000.0;
        h2 = 5000.0;
    } else if (h2 < 0.01) {
        h2 = 4000.0 + h1;
    } else if (h1 < 0.01) {
        h1 = 0.5 * h2;
    }

    // Starting balance: bulk to outside through the estimate and NR/HOUT.
    double q, Tw;
    if (HOUT == 0.0) {
        q = 0.0;  // insulated outside
        Tw = TB;
    } else {
        q = (TB - TOUT) / (NR / HOUT + 1.0 / h1);
        Tw = TOUT + q * NR / HOUT;
    }
    double Ti = Tw + q / h2;
    // Stored fluxes are on the basis of HOUT. With NR = 0.8, HOUT = h1 = 1000, TB = 400 and TOUT =
    // 300, q = 55556 and Tw = 344.4; the stored 44444 equals HOUT (Tw - TOUT).
    HTTMP[HTTMP_QF] = NR * q;
    HTTMP[HTTMP_TW] = Tw;

    const double ReL = G * (1.0 - x) * D / muL;
    const double ReV = G * x * D / HTPRP[HTPRP_VISV];
    const double uV = G * x / rhoV;
    // Force balance on the tube wall: a gradient of 1000 in a 0.02 bore gives a shear of 5.
    const double tau0 = std::fabs(HTFLO[HTFLO_DPFR] * 0.25 * D);

    // Dimensionless film thickness and the film temperature function of the
    // turbulent (three-layer) condensate profile.
    double dplus;
    // The limits 50 and 1483 are where dplus reaches 5 and 30, the layer limits used for F2, so
    // both functions join without a jump.
    if (ReL <= 50.0)
        dplus = 0.7071 * std::pow(ReL, 0.5);
    else if (ReL <= 1483.0)
        dplus = 0.6323 * std::pow(ReL, 0.5286);
    else
        dplus = 0.0504 * std::pow(ReL, 0.875);
    double F2;
    if (dplus <= 5.0)
        F2 = PrL * dplus;
    else if (dplus <= 30.0)
        F2 = 5.0 * (PrL + std::log(1.0 + PrL * (0.2 * dplus - 1.0)));
    else
        F2 = 5.0 * (PrL + std::log(1.0 + 5.0 * PrL) + 0.5 * std::log(dplus / 30.0));
    const double c1 = 1.74e-5 / std::pow(ReL * ReV, 0.5);

    for (int n = 1; n <= 10; ++n) {
        // Wall shear raised by the suction of the condensing mass flux; no
        // shear without a frictional gradient.
        double tau = 0.0;
        if (tau0 != 0.0) {
            // Momentum brought by the condensing vapour relative to the wall shear; m = 1 gives
            // phi = 1.58. Small or negative m takes the limit 1, avoiding 0/0.
            const double m = q / HTPRP[HTPRP_HFGM] * uV / tau0;
            const double phi = m > 0.001 ? m / (1.0 - std::exp(-std::min(20.0, m))) : 1.0;
            tau = phi * tau0;
        }
        const double hsh = std::sqrt(rhoL * tau) * cpL / F2;

        // Stratified flow: film on the upper wall (fraction P of the
        // perimeter, angle theta) over a liquid pool.
        double hg = 0.0, hhor = 0.0;
        if (IORNT == 0 || IORNT == 2) {
            const double P =
                std::min(1.0, std::min(0.27 * std::pow(ReV, 0.1),
                                       g * rhoL * (rhoL - rhoV) * D * D * D / (muL * muL) * c1));
            const double th = 3.14159 * P;
            const double dT = Ti - Tw;
            const double Z =
                rhoL * kL * dT * tau * tau * D / (g * muL * muL * muL * HFG * (rhoL - rhoV));
            double E = 1.0;
            // The guard keeps the base of the fractional power positive; E starts from 1 at the
            // threshold.
            if (Z > 416.66) {
                // Enhancement of the falling film by vapour shear.
                const double V = std::log10(PrL);
                E = std::max(1.0, 1.0 + (0.02 + (0.0524 - 0.0062 * V) * V) *
                                            std::pow(Z - 416.66, 0.29) * Z /
                                            (Z + 6000.0 - 2000.0 * V));
            }
            // The floor of 0.01 keeps the coefficient finite when film and wall temperatures meet
            // or cross.
            const double Wg = std::pow(
                g * rhoL * (rhoL - rhoV) * HFG / (muL * kL * D * std::max(0.01, std::fabs(dT))),
                0.25);
            const double th2 = th * th;
            // At P = 1 the bracket comes to 0.728, the Nusselt constant for a film around the
            // whole tube.
            hg = (0.9036 - th2 * (0.0153 + 2.57e-5 * th2 * th2)) * kL * Wg * E;
            hhor = (1.0 - P) * hsh + P * hg;
        }

        double h, grav;
        if (IORNT == 0) {
            h = hhor;
            grav = hg;
        } else {
            const double hv = VFILM(mt, D, HTPRP);
            // The larger mechanism dominates: 3000 and 4000 combine to 5000.
            h = std::sqrt(hsh * hsh + hv * hv);
            grav = hv;
            if (IORNT == 2) {
                // Weight of the falling film grows with the tilt either way.
                const double a = std::asin(std::fabs(HTFLO[HTFLO_SINCL])) / 1.570795;
                // The weight a is 0 for a level tube and 1 for an upright one; a sine of 0.5 gives
                // 1/3.
                h = a * h + (1.0 - a) * hhor;
            }
        }
        // Must come before VAPSID, which takes its film coefficient from this entry, on the basis
        // of HOUT.
        HTRES[HTRES_HFILM] = NR * h;
        HTRES[HTRES_HGRAV] = NR * grav;
        HTRES[HTRES_HSHEAR] = NR * hsh;

        VAPSID(HTOPT, HTFLO, HTPRP, HTTMP, HTRES, HTSTA);
        q = HTTMP[HTTMP_QF] / NR;
        Tw = HTTMP[HTTMP_TW];
        Ti = HTTMP[HTTMP_TI];
        // Without this exit the tenth pass's results stand and INCONV keeps its 1 or 2 for the
        // caller.
        if (HTSTA[HTSTA_INCONV] == 0) break;
    }
    flag_not_finite(HTRES, HTRES_HVAPS + 1, HTTMP, HTTMP_TW + 1, HTSTA);
    flag_not_finite(nullptr, 0, HTTMP + HTTMP_TI, 1, HTSTA);
}

}  // namespace pipecorr
