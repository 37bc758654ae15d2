// Stratified oil-water flow: a water layer under an oil layer filling the pipe.
// The water-layer velocity balancing the two layers' momentum equations is found
// by a coarse downward scan for a sign change, then a safeguarded secant.
#include <cmath>
#include <cstdint>

#include "threephase/models.h"

namespace pipecorr {

namespace {

// The scan ends at VWL = VSW, a pipe full of water with no room for the oil
// (its velocity VSO/0). The water holdup is held just below one so that end
// point has a finite residual of the physical sign (a very fast oil sliver).
constexpr double kHoldupCap = 1.0 - 1e-6;

// Residual of the layer momentum balances and the closures it forms, kept for
// the gradients of the final evaluation.
struct StrowBalance {
    GowState& st;
    double D, EPS, ANG, VSO, VSW, RHOO, RHOW, VISO, VISW;
    PatCode& OWPAT;
    double& HW;
    double& SWL;
    double& WWFW;
    double VMP = VSO + VSW;
    // Factors that stay the same over the scan and the secant: the Froude
    // number of the interface curvature per unit of the water Reynolds number
    // (level to moderately inclined pipes), the viscosity-ratio corrections of
    // the hydraulic diameters and the gravity term of the balance.
    bool steep = std::fabs(ANG) >= 85.0;
    double FRX = steep ? 0.0
                       : VMP * VMP * RHOO / (std::fabs(RHOW - RHOO) * GOW_G * D * cosd(ANG)) *
                             0.0005 * std::pow(VISO / VISW, 0.2);
    double CDW = std::pow(VISW / VISO, 0.25);
    double CDO = std::pow(VISO / VISW, 0.25);
    double GRAV = (RHOW - RHOO) * GOW_G * sind(ANG);
    // values of the last evaluation
    double SO = 0, FO = 0, VO = 0, FW = 0;

    double operator()(double VWL) {
        const double A = st.AREA;
        double h = VSW / VWL;
        if (h >= 1.0) h = 1.0 / h;
        h = std::fmin(h, kHoldupCap);
        HW = h;
        const double AW = h * A;
        const double AO = (1.0 - h) * A;
        VO = VSO / (1.0 - h);
        const double th0 = WETFR(h);

        // Water-wetted wall fraction of a curved oil-water interface.
        double big;
        if (steep) {
            big = 1.0;
        } else {
            const double ReX = std::fabs(VWL * RHOW * D / VISW);
            const double Fr = FRX * ReX / 3000.0;
            big = curved_wetted_fraction(th0, h, Fr / (1.0 - h), 50.0, D);
        }
        WWFW = big;
        if (big > 0.99) OWPAT = OW_AOW;

        SWL = big * GOW_PI * D;
        SO = GOW_PI * D - SWL;
        const double AS = 0.25 * D * D * (GOW_PI * big - 0.5 * std::sin(2.0 * GOW_PI * big));
        const double SI = ((AS - AW) * SWL + D * std::sin(GOW_PI * big) * AW) / AS;
        // Hydraulic diameters corrected by the viscosity ratio.
        const double DW = 4.0 * AW / (SWL + SI) * CDW;
        const double DO = 4.0 * AO / (SO + SI) * CDO;
        const double ReW = std::fabs(RHOW * VWL * DW / VISW);
        const double ReO = std::fabs(RHOO * VO * DO / VISO);
        FW = GFRIC(ReW, EPS);
        FO = GFRIC(ReO, EPS);
        double FI = (ReW > 1000.0 || ReO > 1000.0)
                        ? h * FW * ReW / 1000.0 + (1.0 - h) * FO * ReO / 1000.0
                        : h * FW + (1.0 - h) * FO;
        FI = std::fmin(5.0, FI);
        const double RHOM = h * RHOW + (1.0 - h) * RHOO;
        const double TI = 0.5 * FI * RHOM * (VO - VWL) * std::fabs(VO - VWL);
        return 0.5 * (SWL * FW * RHOW * VWL * VWL / AW - SO * FO * RHOO * VO * VO / AO) -
               SI * TI * (1.0 / AW + 1.0 / AO) + GRAV;
    }
};

}  // namespace

void STROW(GowState& st, double D, double EPS, double ANG, double VSO, double VSW, double RHOO,
           double RHOW, double VISO, double VISW, double& DPDX, double& DPA, double& DPF,
           double& DPG, PatCode& OWPAT, double& HW, double& VWL, double& SWL, double& WWFW,
           int32_t& ITNO) {
    st.AREA = 0.7853981633975 * D * D;
    StrowBalance R{st, D, EPS, ANG, VSO, VSW, RHOO, RHOW, VISO, VISW, OWPAT, HW, SWL, WWFW};

    const double X0 = 2.0 * R.VMP;
    VWL = X0;
    const double R0 = R(VWL);
    const double step = (X0 - VSW) / 1000.0;

    // Scan down to VWL = VSW for a sign change, keeping the point of smallest
    // residual in case there is none.
    double v = X0, E = R0;
    double B = X0, F = R0;
    double best_v = X0, best_r = R0;
    bool bracketed = false;
    for (int i = 1; i <= 1000; ++i) {
        VWL = X0 - i * step;
        const double r = R(VWL);
        if (r * E < 0.0) {
            B = VWL;
            F = r;
            bracketed = true;
            break;
        }
        if (std::fabs(r) < std::fabs(best_r)) {
            best_v = VWL;
            best_r = r;
        }
        v = VWL;
        E = r;
    }

    if (bracketed) {
        // Secant on the two retained points, the one of smaller residual kept.
        ITNO = 1;
        for (;;) {
            const double H = (v * F - B * E) / (F - E);
            VWL = H >= 0.0 ? H : 0.5 * std::fmin(v, B);
            const double RN = R(VWL);
            if (std::fabs(E) > std::fabs(F)) {
                v = B;
                E = F;
            }
            B = VWL;
            F = RN;
            if (std::fabs(RN) <= 0.0005) break;
            if (++ITNO > 100) break;
        }
    } else {
        // No root between 2*VMP and VSW: the best balanced scan point, no secant pass.
        ITNO = 0;
        VWL = best_v;
        R(VWL);
    }

    const double A = st.AREA;
    DPF = -(R.SO * R.FO * RHOO * R.VO * std::fabs(R.VO) + SWL * R.FW * RHOW * VWL * std::fabs(VWL)) /
          (2.0 * A);
    DPG = -GOW_G * sind(ANG) * (RHOW * HW + RHOO * (1.0 - HW));
    DPA = 0.0;
    DPDX = DPF + DPG;
}

}  // namespace pipecorr
