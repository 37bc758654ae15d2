#include "tubeheat/h1tube.h"

#include <algorithm>
#include <cmath>

#include "tubeheat/records.h"

namespace pipecorr {

namespace {

constexpr int sign(double v) noexcept { return (v > 0.0) - (v < 0.0); }

// Mean laminar Nusselt number of a thermally developing flow against the
// Graetz number: 365^0.25 = 4.37 when fully developed.
double laminar_nu(double Gz) noexcept {
    return std::pow(365.0 + 13.03 * std::pow(Gz, 1.33333), 0.25);
}

// Turbulent Nusselt number for constant properties, with a Prandtl-number
// exponent that falls with ln Pr.
double turbulent_nu(double Re, double Pr) noexcept {
    return 0.02246 * std::pow(Re, 0.795) * std::pow(Pr, 0.495 - 0.0225 * std::log(Pr));
}

}  // namespace

void h1tube(const int32_t* HTOPT, const double* HTGEO, const double* HTFLO, const double* HTPRP,
            double* HTTMP, double* HTRES, int32_t* HTSTA) noexcept {
    const int32_t IORNT = HTOPT[HTOPT_IORNT];
    const int32_t IBC = HTOPT[HTOPT_IBC];
    const int32_t IFLD = HTOPT[HTOPT_IFLD];
    const int32_t IMTH = HTOPT[HTOPT_IMTH] == 0 ? 2 : HTOPT[HTOPT_IMTH];
    const double D = HTGEO[HTGEO_D];
    const double XSTART = HTGEO[HTGEO_XSTART];
    const double TLEN = HTGEO[HTGEO_TLEN];
    const double TOUT = HTFLO[HTFLO_TOUT];
    const double HOUT = HTFLO[HTFLO_HOUT];
    const double TB = HTPRP[HTPRP_TB];
    const double NR = conversion_ratio(HTGEO);

    double h0 = HTRES[HTRES_HIN] / NR;
    fill_records(HTRES, HTRES_FILL, HTSTA);

    // Liquid properties for |IFLD| = 1, gas properties otherwise.
    const double* set = HTPRP + (IFLD == 1 || IFLD == -1 ? HTPRP_SET1 : HTPRP_SET2);
    const double rho = set[HTPRP_RHO];
    const double cp = set[HTPRP_CP];
    const double mu = set[HTPRP_VIS];
    const double k = set[HTPRP_COND];
    const double beta = set[HTPRP_BETA];
    const double Pr = cp * mu / k;

    // Inside heat flux, signed as the flux into the fluid.
    double q = std::fabs(HTTMP[HTTMP_QF]) / NR;
    if (IFLD < 0) q = -q;
    double Tw = HTTMP[HTTMP_TW];
    double muw = HTTMP[HTTMP_VISW];

    // Liquid wall viscosity follows the wall temperature log-linearly,
    // anchored at the given pair (TW, VISW).
    const bool track = std::fabs(Tw - TB) > 0.1 && (IFLD == 1 || IFLD == -1) && IBC != 2;
    const double Tw0 = Tw;
    const double lam = track ? std::log(muw / mu) : 0.0;

    const bool natural = IMTH == 1 && beta >= 1e-10;
    const int s = sign(IFLD) * sign(IORNT);  // +1 buoyancy aids the flow, -1 opposes it
    // Grashof number per kelvin of wall-to-bulk difference.
    const double Grp = natural ? 9.81 * D * D * D * rho * rho * beta / (mu * mu) : 0.0;

    const double Re = mass_flux(HTGEO, HTFLO) * D / mu;
    // Weight of the turbulent term in vertical tubes; at least 0.1.
    const double wt = Re > 0.0 ? std::max(0.1, 1.0 / (1.0 + std::pow(2200.0 / Re, 5))) : 0.1;

    const double L = std::max(std::fabs(TLEN), 0.001);
    double Gz = 0.7853975 * D * Pr * Re / L;
    double Nl = laminar_nu(Gz);
    if (XSTART > 0.001) {
        // Unheated entry: the mean over the heated section is the difference of
        // the means over the whole tube and over the unheated length.
        const double L2 = std::min(XSTART, 0.9 * L);
        const double Gz2 = std::max(TLEN, 0.001) * Gz / L2;
        Nl = (Nl * L - laminar_nu(Gz2) * L2) / (L - L2);
        Gz = Gz2;
    }
    const double Nt0 = turbulent_nu(Re, Pr);
    // Damps the laminar term in the horizontal combination below Re = 2200.
    const double E = std::exp((std::min(Re, 10000.0) - 2200.0) / 730.0);
    // Lower bound of the opposing-flow buoyancy term.
    const double B = -0.6001969206836895 * Gz;

    double S = Nl;  // start of the vertical mixed-convection fixed point
    double X = 0.0;
    double h = 0.0;
    for (int n = 1; n <= 10; ++n) {
        if (n >= 2 && track)
            muw = std::exp(std::log(mu) + std::min(2.0, (Tw - TB) / (Tw0 - TB)) * lam);

        double phi = 1.0;
        if (IFLD == 1)
            phi = std::pow(mu / muw, 0.11);
        else if (IFLD == -1)
            phi = std::pow(mu / muw, 0.25);
        else if (IFLD == 2)
            phi = std::pow(TB / Tw, 0.47);
        const double Nt = phi * Nt0;

        if (IMTH == 3) {
            h = k * std::max(4.23, Nt) / D;
            S = 0.0;
            X = Nt;
            break;
        }
        if (n == 1 && h0 < 0.001) h0 = std::max(Nl, Nt) * k / D;

        if (IBC == 2 || IMTH != 1) {
            q = h0 * (Tw - TB);
        } else if (IBC == 1) {
            Tw = TB + q / h0;
        } else if (IBC == 3) {
            q = (TOUT - TB) / (1.0 / h0 + NR / HOUT);
            Tw = TB + q / h0;
        }

        const double dT = std::fabs(Tw - TB);
        if (!natural) {
            S = Nl;
        } else if (IORNT == 0) {
            // Horizontal tube: natural-convection Nusselt number added in cubes.
            const double Nn = 0.354 * std::pow(Grp * dT * Pr, 0.25);
            S = std::pow(Nn * Nn * Nn + Nl * Nl * Nl, 0.33333);
        } else {
            // Vertical tube: buoyancy term of the developing profile, solved by
            // fixed point on S (x is the inverse Graetz number scaled by S).
            const double Z = Grp * dT * D * Pr / L * mu / muw;
            double V = 0.0;
            if (s == 1)
                V = 0.0722 * std::pow(Z, 0.84);
            else if (s == -1)
                V = std::max(-0.0722 * std::pow(Z, 0.75), B);
            const double Nl3 = Nl * Nl * Nl;
            double Snew = S;
            for (int it = 0; it < 10; ++it) {
                const double x = S * 3.14159 / Gz;
                // Opposing buoyancy can exceed the laminar term; no negative
                // cube root.
                const double arg =
                    std::max(0.0, 5.36 * V / (1.0 + x * (0.5 + x * (0.11 + 0.008 * x))) + Nl3);
                Snew = std::pow(arg, 0.33333);
                if (Snew >= 0.99 * S && Snew <= 1.01 * S) break;
                S = Snew;
            }
            S = Snew;
        }
        // Heat-flux Grashof number.
        const double Gq = std::fabs(q) * D * Grp / k;

        double Nu;
        if (IORNT == 0) {
            // Horizontal: turbulent and damped laminar terms combined as
            // inverse squares; zero flow leaves no turbulent term.
            const double SE = S * E;
            X = Nt > 0.0 && SE > 0.0 ? std::pow(1.0 / (Nt * Nt) + 1.0 / (SE * SE), -0.5) : 0.0;
            Nu = std::max(S, X);
        } else if (s == 1) {
            // Aiding flow impairs turbulent transfer (buoyancy parameter y).
            const double y = 1e6 * Gq / (std::pow(std::max(Re, 0.01), 3.425) * std::pow(Pr, 0.8));
            double z = 0.2;
            if (y > 1.0) z = 2.0 * (0.2 + std::log10(y)) / (2.0 + std::log10(y));
            const double impairment = std::max(0.6, std::max(1.0 / (1.0 + 0.05 * y * y), z));
            X = Nt * wt * impairment;
            Nu = std::max(S, X);
        } else {
            X = Nt * wt;
            Nu = std::pow(S * S * S + X * X * X, 0.33333);
        }
        h = Nu * k / D;

        if (IBC == 0 || within(h, h0, 0.01) || (IBC == 2 && !natural)) break;
        if (n == 10) {
            HTSTA[HTSTA_INCONV] = 1;
            break;
        }
        h0 = h;
    }

    HTRES[HTRES_HIN] = NR * h;
    HTRES[HTRES_NULAM] = S;
    HTRES[HTRES_NUTURB] = X;
    HTTMP[HTTMP_QF] = NR * q;
    HTTMP[HTTMP_TW] = Tw;
    HTTMP[HTTMP_VISW] = muw;
    flag_not_finite(HTRES, HTRES_NUTURB + 1, HTTMP, HTTMP_VISW + 1, HTSTA);
}

}  // namespace pipecorr
