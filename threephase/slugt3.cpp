// Three-phase slug flow with oil and water separated in the film zone and in
// the slug body: the slug body is split into an aerated oil part and an
// aerated water part, each with its own holdup and velocity.
#include <cmath>
#include <cstdint>

#include "threephase/slug3_film.h"

namespace pipecorr {

// Solves a slug unit whose body is split into an oil part and a water part, by damped fixed-point
// passes. Each pass takes the film holdups, film length and water share of the body from volume
// balances, gets geometry and friction through SlugFilm, then updates the film velocities, the
// oil-part velocity and last the body holdups. After the loop the mean holdups and pressure
// gradients are assembled from last-pass values. The dispersed-bubble exit returns from inside the
// loop, before HL, FSLUG and the gradients are assigned.
void SLUGT3(GowState& st, double D, double EPS, double ANG, double VSG, double VSO, double VSW,
            double RHOG, double RHOO, double RHOW, double VISG, double VISO, double VISW,
            double SIGGO, double SIGGW, double& HL, double& DPDX, double& DPF, double& DPG,
            double& DPA, PatCode& PAT, double& LU, double& LS, double& LF, double& HLF, double& HW,
            double& HWF, double& VF, double& VC, double& FSLUG, double& RLS, double& HLS,
            double& DELTA, double& WWF, double& WWFW, int32_t& ITNO, int32_t IOPT) {
    const SlugUnit u(D, ANG, VSG, VSO, VSW, RHOG, RHOO, RHOW, VISO, VISW);
    const double A = st.AREA;
    const double VM = u.VM, VT = u.VT, VSL = u.VSL;
    const double sin_t = sind(ANG);
    // Slug-front strengths of the oil and the water part of the slug body.
    const double BSO = u.CH * std::sqrt(SIGGO * GOW_G * std::fabs(RHOO - RHOG));
    const double BSW = u.CH * std::sqrt(SIGGW * GOW_G * std::fabs(RHOW - RHOG));
    HLS = u.HS0;
    LS = u.LS;
    LF = u.LF0;
    PAT = PAT_INT;
    ITNO = 1;

    double HFO = 0.5 * VSO / VM, HFW = 0.5 * VSW / VM;
    double VFO = 0.25 * VM, VFW = 0.25 * VM;
    double HSO = u.HS0, HSW = u.HS0;
    double VBO = VM;
    double WSB = u.WC0;  // area fraction of the slug body taken by the water part
    VC = VM;
    SlugFilm film{D, EPS, RHOG, RHOO, RHOW, VISG, VISO, VISW, SIGGO, IOPT, D / 7.0, 0.0142};

    // Values of the last pass used after the iteration.
    double VBW = 0.0, KB = 0.0, SWS = 0.0, RSW = 0.0, FSW = 0.0;

    for (;;) {
        // Volume balance VM = (1 - WSB)*VBO + WSB*VBW solved for VBW. On the first pass VBO is VM,
        // so VBW starts at VM too.
        VBW = std::fabs((VM - VBO * (1.0 - WSB)) / WSB);
        if (VBW > VT) VBW = u.VMAX;

        // Film holdups from the mass balances of the slug unit.
        const double QO = HSO * (VT - VBO) * (1.0 - WSB);
        const double QW = HSW * (VT - VBW) * WSB;
        double CO = QO / (VT - VFO);
        // (VSO + QO)/VT is the oil holdup averaged over the unit, which the film may not exceed:
        // with an average of 0.30 and a CO of 0.35, CO becomes 0.2997. Water is held below HW in
        // the same way.
        if ((VSO + QO) / VT < CO) CO = 0.999 * (VSO + QO) / VT;
        HW = (VSW + QW) / VT;
        double CW = QW / (VT - VFW);
        if (HW < CW) CW = 0.999 * HW;
        HFO = (4.0 * HFO + CO) / 5.0;
        HFW = (4.0 * HFW + CW) / 5.0;

        // Liquid balance VSL*(LS + LF) = body flux*LS + film flux*LF solved for LF; a negative
        // length is replaced by LS.
        double LFN = ((1.0 - WSB) * VBO * HSO - VSL + HSW * WSB * VBW) * LS /
                     (VSL - HFO * VFO - HFW * VFW);
        if (LFN < 0.0) LFN = LS;
        const double LF_old = LF;
        LF = (9.0 * LF + LFN) / 10.0;
        LU = LS + LF;
        RLS = LS / LU;

        // Water balance over the unit solved for the water share of the body. A ratio above one is
        // inverted, so 1.25 enters the damping as 0.8.
        double X = std::fabs((VSW * LU - LF * HFW * VFW) / (LS * HSW * VBW));
        if (X > 1.0) X = 1.0 / X;
        WSB = (9.0 * WSB + X) / 10.0;

        double HF = HFO + HFW;
        // Dividing by HF squared keeps the oil-to-water ratio and turns the sum into 1/HF: 0.75
        // and 0.50 become 0.48 and 0.32. This leaves 1 - HF positive for the gas velocity below.
        if (HF > 1.0) {
            HFO = HFO / (HF * HF);
            HFW = HFW / (HF * HF);
            HF = 1.0 / HF;
        }
        HLF = HF;
        HWF = HFW;

        const double VCN = std::fmin(u.VMAX, std::fabs((VM - HFO * VFO - HFW * VFW) / (1.0 - HF)));
        VF = (HFO * VFO + HFW * VFW) / HF;
        VC = (9.0 * VC + VCN) / 10.0;

        // The slug body can no longer carry the liquid: dispersed bubble.
        if (VBO * HSO * (1.0 - WSB) + HSW * VBW * WSB < VSL) {
            PAT = PAT_DB;
            return;
        }

        const double AWS = WSB * A;
        const double AOS = A - AWS;
        film.geometry(A, HFO, HFW, HF, HLF, HWF, WWF, WWFW, DELTA);
        const double thS = WETFR(WSB);
        film.friction(VFO, VFW, VC);
        film.interfacial(u, VC, HLF, VF, DELTA);
        const double TI = 0.5 * film.SI * film.FI * (VC - VF) * std::fabs(VC - VF) * RHOG;

        // Momentum picked up by the slug front from the films and the gas pocket.
        const double KO = (VT - VFO) * (VBO - VFO);
        const double MT = ((HFO * KO * RHOO + (VT - VFW) * (VBW - VFW) * HWF * RHOW) / HLF -
                           (VT - VC) * (VM - VC) * RHOG) *
                          RLS / LF;

        // Water film from the momentum balance of the whole film.
        const double RHOF = (HFO * RHOO + HWF * RHOW) / HLF;
        const double AL = film.AL, AG = film.AG, AFO = film.AFO, AFW = film.AFW;
        // This squared velocity can come out negative, so it passes through bounded_film_velocity
        // instead of a plain square root.
        const double VW2 = 2.0 * AL *
                           (film.TG / AG - film.SO * film.TAUO / AL + (1.0 / AL + 1.0 / AG) * TI +
                            MT - (RHOF - RHOG) * GOW_G * sin_t) /
                           (film.SWE * film.FW * RHOW);
        const double VWN = bounded_film_velocity(VW2, VM);
        // The change is measured before damping: going from 1.0 towards 1.2 gives EFW = 0.2, while
        // VFW moves only to 1.01.
        const double EFW = std::fabs((VWN - VFW) / VFW);
        VFW = (19.0 * VFW + VWN) / 20.0;

        // Oil film, with the oil-water interfacial shear.
        const double TOW =
            (1.0 / AFO + 1.0 / AFW) * film.SOW * ((HFO * RHOO + HWF * RHOW) / (HWF + HFO)) *
            (VFO - VFW) *
            std::sqrt(std::fabs((film.TAUW * WWFW / RHOW + film.TAUO * (WWF - WWFW) / RHOO) / WWF)) *
            std::sqrt(std::fabs((film.FW * WWFW + film.FO * (WWF - WWFW)) / WWF * 0.5));
        // VFW is already the updated value here, while TAUW, FO and KO still come from the
        // velocities at the start of the pass.
        const double VO2 = 2.0 * AFO *
                           (film.SWE * film.TAUW / AFW + TI / AFO + GOW_G * sin_t * (RHOW - RHOO) -
                            (RHOW * (VT - VFW) * (VBW - VFW) - KO * RHOO) / LF - TOW) /
                           (film.SO * RHOO * film.FO);
        const double VON = bounded_film_velocity(VO2, VM);
        const double EFO = std::fabs((VON - VFO) / VFO);
        VFO = (19.0 * VFO + VON) / 20.0;

        // Slug body: oil-part velocity from the momentum balance of the two parts.
        const double ReSO = std::fabs(RHOO * VBO * D / VISO);
        const double ReSW = std::fabs(RHOW * VBW * D / VISW);
        const double FSO = GFRIC(ReSO, EPS);
        FSW = GFRIC(ReSW, EPS);
        const double RSO = HSO * RHOO + (1.0 - HSO) * RHOG;
        RSW = HSW * RHOW + (1.0 - HSW) * RHOG;
        SWS = film.PD * thS;
        // Wall force of the oil part per unit length without its factor 0.5*VBO^2; it divides the
        // balance for VBN and is used again in DPF.
        KB = (film.PD - SWS) * RSO * FSO;
        const double TSW = 0.5 * RSW * FSW * VBW * VBW;
        const double RS = HSO * RHOO * (1.0 - WSB) + HSW * RHOW * WSB +
                          ((1.0 - HSW) * WSB + (1.0 - HSO) * (1.0 - WSB)) * RHOG;
        const double TB =
            (VBO - VBW) * (1.0 / AWS + 1.0 / AOS) * D * std::sin(GOW_PI * thS) *
            std::sqrt(std::fabs(TSW * thS / RSW + 0.5 * VBO * VBO * RSO * (1.0 - thS) * FSO / RSO)) *
            std::sqrt(std::fabs((thS * FSW + (1.0 - thS) * FSO) * 0.5)) * RS;
        const double PB = ((-HSW * (VBW - VFW) * RHOW + RHOG * (1.0 - HSW) * (VC - VBW)) * (VT - VBW) +
                           (HSO * RHOO * (VBO - VFO) - RHOG * (1.0 - HSO) * (VC - VBO)) * (VT - VBO)) *
                          RLS / LS;
        double VBN = std::sqrt(
            std::fabs(2.0 * AOS * ((RSW - RSO) * GOW_G * sin_t + SWS * TSW / AWS - TB - PB) / KB));
        if (VBN > VT) VBN = u.VMAX;
        VBO = (9.0 * VBO + VBN) / 10.0;

        // One small change out of the three is enough to stop. The test stands before the holdup
        // update, so on this exit HSO and HSW still match the RSW and KB used below.
        if (std::fabs((LFN - LF_old) / LF_old) < 0.0005 || EFW < 0.0005 || EFO < 0.0005) break;

        // Slug-body holdups of the two parts from the slug-front shear.
        const double GP = (VC - VBO) * (VT - VC) * RHOG;
        double TSO = 0.25 * D * (HFO * (VT - VFO) * RHOO * (VBO - VFO) - VSO * GP * (1.0 - HLF) / VSL) / LS +
                     0.5 * RHOO * FSO * VBO * VBO;
        // Shear is reduced at low Reynolds number, joining smoothly at 5000 where the factor is
        // one; at 1250 it is one half.
        if (ReSO <= 5000.0) TSO *= std::sqrt(ReSO / 5000.0);
        double TSWB = 0.25 * D * (-GP * VSW * (1.0 - HLF) / VSL + (VT - VFW) * (VBW - VFW) * RHOW * HWF) / LS +
                      0.5 * VBW * VBW * RHOW * FSW;
        if (ReSW <= 5000.0) TSWB *= std::sqrt(ReSW / 5000.0);
        // A shear equal to BSO gives a target holdup of 0.5, so 0.8 is damped to 0.77. The floor
        // is 0.24, raised to 0.6 below a Reynolds number of 1000.
        HSO = std::fmax(0.24, (9.0 * HSO + 1.0 / (1.0 + TSO / BSO)) / 10.0);
        HSW = std::fmax(0.24, (9.0 * HSW + 1.0 / (1.0 + TSWB / BSW)) / 10.0);
        if (ReSO < 1000.0) HSO = std::fmax(0.6, HSO);
        if (ReSW < 1000.0) HSW = std::fmax(0.6, HSW);

        if (++ITNO > 1000) break;
    }

    LU = LS + LF;
    FSLUG = VT / LU;
    RLS = LS / LU;
    // Formed again because WSB changed after the loop's own QW was taken, and at the pass limit
    // HSW has changed as well.
    const double QW = HSW * (VT - VBW) * WSB;
    HL = ((1.0 - WSB) * (VT - VBO) * HSO + QW + VSO + VSW) / VT;
    HW = (VSW + QW) / VT;
    DPG = -GOW_G * sin_t * (RHOW * HW + RHOO * (HL - HW) + RHOG * (1.0 - HL));
    // Length-weighted mean over film and body: 1.0 in the film, 3.0 in the body and RLS = 0.25
    // give 1.5.
    const double VOM = VFO + (VBO - VFO) * RLS;
    const double VWM = VFW + (VBW - VFW) * RLS;
    // Wall forces of body and film are summed over their lengths and divided by the unit volume
    // A*LU.
    DPF = -(0.5 * LS * (KB * VOM * VOM + SWS * RSW * FSW * VWM * VWM) +
            (film.SO * film.TAUO + film.SWE * film.TAUW + film.TG) * LF) /
          (A * LU);
    DPDX = DPG + DPF;
    DPA = 0.0;
}

}  // namespace pipecorr
