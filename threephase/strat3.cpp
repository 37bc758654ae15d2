// Three-phase stratified and annular flow: a gas core with entrained drops over
// an oil layer on a water layer. The layer velocities come from the momentum
// balances of the oil and water layers by damped fixed-point passes; the
// curvature of the gas-liquid interface decides stratified or annular.
#include <cmath>
#include <cstdint>

#include "threephase/models.h"

namespace pipecorr {

void STRAT3(GowState& st, double D, double EPS, double ANG, double VSG, double VSO, double VSW,
            double RHOG, double RHOO, double RHOW, double VISG, double VISO, double VISW,
            double SIGMA, double& RHOL, double P, double& HL, double& HLF, double& HW,
            double& HWF, double& WWF, double& /*WWF0*/, double& WWFW, double& DELTA, double& VF,
            double& VC, double& SF, double& SI, double& FE, double& DPDX, double& DPF,
            double& DPG, double& DPA, PatCode& PAT, int32_t& IPAT, int32_t& ITNO, int32_t IOPT) {
    const double VM = VSG + VSO + VSW;
    const double VSL = VSO + VSW;
    const double A = st.AREA;
    const double sin_t = sind(ANG);

    PAT = PAT_STR;
    ITNO = 1;

    // Entrainment fraction, dimensionless form of the Oliemans-Pots-Trompe
    // correlation with the mean liquid density.
    const double RLA = (RHOO + RHOW) / 2.0;
    const double X = 0.003 * std::pow(std::fabs(VSG * VSG * RHOG * D / SIGMA), 1.8) *
                     std::pow(std::fabs(std::sqrt(GOW_G * D) / VSG), 0.92) *
                     std::pow(std::fabs(VSL * RLA * D / VISW), 0.7) * std::pow(RLA / RHOG, 0.38) *
                     std::pow(VISW / VISG, 0.97) / std::pow(std::fabs(VSG * RHOG * D / VISG), 1.24);
    FE = std::fmin(0.95, X / (1.0 + X));

    double HO = VSO / VM;
    double HWL = VSW / VM;  // water-layer holdup
    double VO = VM, VW = VM;
    VC = VM;
    double RVO = 5.0, RVW = 5.0;  // damped squared layer velocities, m2/s2
    double FI = 0.0142;
    const double VREF = 5.0 * std::sqrt(1.2 / RHOG);
    // Parts of the closures that do not change from pass to pass.
    const double cos_t = cosd(ANG);
    const double FIV = IOPT == 1 ? VSG / VREF - 1.0 : std::pow(std::fabs(VSG / VREF - 1.0), 0.8);
    const double FIW = 0.127 / D + 1.0;
    const double GWO = GOW_G * A * sin_t * (RHOW - RHOO);

    // Values of the last pass used after the iteration.
    double HD = 0.0, RHOC = 0.0, TG = 0.0, SO = 0.0, SW = 0.0, FO = 0.0, FW = 0.0;
    double bO = 0.0, bW = 0.0;

    for (;;) {
        HO = (4.0 * HO + VSO * (1.0 - FE) / VO) / 5.0;
        HWL = (4.0 * HWL + VSW * (1.0 - FE) / VW) / 5.0;
        double Y = HO + HWL;
        if (Y > 1.0) {
            // A layer that would overfill the pipe is reflected into it.
            HO = HO / (Y * Y);
            HWL = HWL / (Y * Y);
            Y = 1.0 / Y;
        }
        HLF = Y;
        HWF = HWL;
        const double AW = HWL * A;
        const double AL = Y * A;
        VF = (1.0 - FE) * VSL / Y;
        RHOL = (RHOO * HO + RHOW * HWL) / Y;
        VC = (4.0 * VC + (VSG + FE * VSL) / (1.0 - Y)) / 5.0;
        // Entrained drops fill at most the core.
        HD = FE * VSL / VC;
        if (HD > 1.0 - Y) HD = 1.0 - Y;
        RHOC = (RHOG * ((1.0 - Y) - HD) + RHOL * HD) / (1.0 - Y);
        const double RR = VW / VO;

        const double th0 = WETFR(Y);
        const double thw = WETFR(HWL);
        double big;
        if (std::fabs(ANG) >= 85.0) {
            big = 1.0;
        } else {
            const double Fr = RHOG * (VC - VF) * (VC - VF) / ((RHOL - RHOG) * GOW_G * D * cos_t) /
                              (0.7 * std::sqrt((1.0 - Y) / Y));
            big = curved_wetted_fraction(th0, Y, Fr, 20.0, D);
        }
        WWF = big;
        if (big > 0.9) {
            PAT = PAT_ANN;
            IPAT = 6;
        } else {
            PAT = PAT_STR;
            IPAT = 5;
        }

        SF = big * GOW_PI * D;
        const double SG = (1.0 - big) * GOW_PI * D;
        const double AS = 0.25 * D * D * (GOW_PI * big - 0.5 * std::sin(2.0 * GOW_PI * big));
        SI = (AL * D * std::sin(GOW_PI * big) + (AS - AL) * SF) / AS;
        SW = SF * thw / th0;
        WWFW = big * SW / SF;
        SO = SF - SW;
        const double AWS = 0.25 * D * D * (GOW_PI * WWFW - 0.5 * std::sin(2.0 * GOW_PI * WWFW));
        const double SOW = (D * AW * std::sin(GOW_PI * WWFW) + (AWS - AW) * SW) / AWS;
        DELTA = 2.0 * AL / (SF + SI);

        const double DG = 4.0 * (1.0 - Y) * A / (SG + SI);
        const double ReG = std::fabs(VC * RHOG * DG / VISG);
        const GfricRe gG(ReG);
        const double FG = gG(EPS);
        const double DO = 4.0 * HO * A / (SO + SOW + SI);
        const double ReO = std::fabs(VO * RHOO * DO / VISO);
        FO = std::fmin(10.0, GFRIC(ReO, EPS));
        const double DW = 4.0 * AW / (SW + SOW);
        const double ReW = std::fabs(VW * RHOW * DW / VISW);
        FW = GFRIC(ReW, EPS);

        TG = 0.5 * RHOC * SG * VC * std::fabs(VC) * FG;
        bO = 0.5 * VO * std::fabs(VO);
        bW = 0.5 * VW * std::fabs(VW);

        // Interfacial friction: a small-pipe wave form blended with a rough-wall
        // form of the wave roughness, damped between passes.
        const double FI0 =
            IOPT == 1 ? FG * (1.0 + 15.0 * std::sqrt(std::fabs(2.0 * DELTA / D)) * FIV)
                      : FG * (1.0 + 21.0 * std::pow(std::fabs(DELTA / D), 0.72) * FIV);
        const double EPSI = 34.0 * SIGMA / (RHOG * VF * VF);
        const double EW = std::fmin(0.25 * DELTA, EPSI);
        const double FI1 = gG(EW / D);
        const double FIB = (FI0 * 0.127 / D + FI1) / FIW;
        FI = (9.0 * FI + std::fmin(0.1, std::fmax(FG, FIB))) / 10.0;
        const double TI = 0.5 * SI * FI * (VC - VO) * std::fabs(VC - VO) * RHOG;

        // Oil layer.
        const double VO2 = 2.0 * Y *
                           (TG / (1.0 - Y) + (1.0 / (1.0 - Y) + 1.0 / Y) * TI -
                            (RHOL - RHOC) * GOW_G * A * sin_t) /
                           (SO * FO * RHOO + RR * RR * SW * FW * RHOW);
        RVO = (9.0 * RVO + VO2) / 10.0;
        const double VO_new = std::fmin(VM, std::sqrt(std::fabs(RVO)));
        const double EO = std::fabs((VO_new - VO) / VO);
        VO = VO_new;

        // Water layer, with the oil-water interfacial shear.
        const double TOW =
            SOW * (VO - VW) * std::sqrt(std::fabs((FO * (big - WWFW) + FW * WWFW) / big * 0.5)) *
            (1.0 / HO + 1.0 / HWL) * ((HO * RHOO + RHOW * HWL) / (HO + HWL)) *
            std::sqrt(std::fabs((bO * FO * (big - WWFW) + bW * FW * WWFW) / big));
        const double VW2 =
            2.0 * HWL * ((SO * RHOO * bO * FO - TI) / HO + TOW - GWO) /
            (FW * SW * RHOW);
        RVW = (9.0 * RVW + VW2) / 10.0;
        const double VW_new = RVW < 0.0 ? 0.9 * VW : std::fmin(VM, std::sqrt(RVW));
        const double EW2 = std::fabs((VW_new - VW) / VW);
        VW = VW_new;

        if (EO < 0.0005 || EW2 < 0.0005) break;
        if (++ITNO > 1000) break;
    }

    HL = HD + HLF;
    HW = HWF;
    DPG = -GOW_G * sin_t * (RHOC * (1.0 - HLF) + HLF * RHOL);
    DPF = -(TG + SO * RHOO * bO * FO + SW * RHOW * bW * FW) / A;
    // Gas expansion; the factor is held below one as in single-phase gas flow.
    const double Ek = std::fmin(kMaxAccelerationFactor, VSG * VC * RHOG / (P * (1.0 - HLF)));
    DPDX = (DPG + DPF) / (1.0 - Ek);
    DPA = DPDX - DPF - DPG;
}

}  // namespace pipecorr
