// Three-phase slug flow with oil and water separated in the film zone but mixed
// in the slug body: one aerated liquid of the no-slip oil-water composition
// moving with the mixture velocity, with a single slug-body holdup.
#include <cmath>
#include <cstdint>

#include "threephase/slug3_film.h"

namespace pipecorr {

void SLUGD3(GowState& st, double D, double EPS, double ANG, double VSG, double VSO, double VSW,
            double RHOG, double RHOO, double RHOW, double VISG, double VISO, double VISW,
            double SIGGO, double SIGGW, double& HL, double& DPDX, double& DPF, double& DPG,
            double& DPA, PatCode& PAT, double& LU, double& LS, double& LF, double& HLF, double& HW,
            double& HWF, double& VF, double& VC, double& FSLUG, double& RLS, double& HLS,
            double& DELTA, double& WWF, double& WWFW, int32_t& ITNO, int32_t IOPT) {
    const SlugUnit u(D, ANG, VSG, VSO, VSW, RHOG, RHOO, RHOW, VISO, VISW);
    const double A = st.AREA;
    const double VM = u.VM, VT = u.VT, VSL = u.VSL;
    const double WC0 = u.WC0, OC0 = 1.0 - WC0;
    const double sin_t = sind(ANG);
    const double R = std::pow(VISO / VISW, 0.4);
    const double OCINV = R / (1.0 + R);
    const double LAMS = VSL / VM;
    // Oil and water carried back from the slug body per unit of its holdup.
    const double QOS = OC0 * (VT - VM);
    const double QWS = WC0 * (VT - VM);
    // Slug-body mixture: surface tension and dispersion viscosity of the
    // continuous liquid.
    const double SIGS = SIGGW * WC0 + SIGGO * OC0;
    const double MUS = OCINV <= OC0 ? VISO / std::pow(OC0, 2.5) : VISW / std::pow(WC0, 2.5);

    HLS = u.HS0;
    LS = u.LS;
    LF = u.LF0;
    PAT = PAT_INT;
    ITNO = 1;

    double HFO = 0.5 * VSO / VM, HFW = 0.5 * VSW / VM;
    double VFO = VSO, VFW = VSW;
    double HS = u.HS0;
    double RSB = 0.0, FS = 0.0;  // slug-body density and friction factor
    SlugFilm film{D, EPS, RHOG, RHOO, RHOW, VISG, VISO, VISW, SIGGO, IOPT, D / 7.0, 0.0142};

    // Slug-body density and friction factor at the current slug-body holdup.
    double ReS = 0.0;
    auto slug_body = [&] {
        RSB = (RHOO * OC0 + RHOW * WC0) * HLS + RHOG * (1.0 - HLS);
        ReS = std::fabs(D * VM * RSB / MUS);
        FS = GFRIC(ReS, EPS);
    };

    for (;;) {
        double CO = HS * QOS / (VT - VFO);
        if ((VSO + HS * QOS) / VT < CO) CO = 0.999 * (VSO + HS * QOS) / VT;
        HW = (VSW + HS * QWS) / VT;
        double CW = HS * QWS / (VT - VFW);
        if (HW < CW) CW = 0.999 * HW;
        HFO = (4.0 * HFO + CO) / 5.0;
        HFW = (4.0 * HFW + CW) / 5.0;

        const double LFN = LF < 0.0 ? LS : (VM * HS - VSL) * LS / (VSL - VFO * HFO - VFW * HFW);
        const double LF_old = LF;
        LF = (4.0 * LF + LFN) / 5.0;
        LU = LF + LS;
        RLS = LS / LU;

        double HF = HFO + HFW;
        if (HF > 1.0) {
            HFO = HFO / (HF * HF);
            HFW = HFW / (HF * HF);
            HF = 1.0 / HF;
        }
        HLF = HF;
        HWF = HFW;

        VC = std::fmin(VT, std::fabs((VM - VFO * HFO - VFW * HFW) / (1.0 - HF)));
        VF = (VFO * HFO + VFW * HFW) / HF;

        // Slug body holding less liquid than the no-slip fraction: dispersed bubble.
        if (HS < LAMS) {
            PAT = PAT_DB;
            return;
        }

        film.geometry(A, HFO, HFW, HF, HLF, HWF, WWF, WWFW, DELTA);
        film.friction(VFO, VFW, VC);
        film.interfacial(u, VC, HLF, VF, DELTA);
        const double TI = 0.5 * film.SI * film.FI * RHOG * (VC - VFO) * std::fabs(VC - VFO);
        const double AL = film.AL, AG = film.AG, AFO = film.AFO, AFW = film.AFW;

        // Oil film from the momentum balance of the whole film.
        const double RHOF = (HFO * RHOO + RHOW * HWF) / HLF;
        const double PW = (VM - VFW) * (VT - VFW) * RHOW;
        const double VO2 =
            2.0 * AL *
            (film.TG / AG - film.SWE * film.TAUW / AL + (1.0 / AL + 1.0 / AG) * TI -
             GOW_G * sin_t * (RHOF - RHOG) +
             RLS * (((VT - VFO) * (VM - VFO) * HFO * RHOO + HWF * PW) / HLF - (VT - VC) * RHOG * (VM - VC)) / LF) /
            (film.SO * RHOO * film.FO);
        const double VON = bounded_film_velocity(VO2, VM);
        const double EFO = std::fabs((VON - VFO) / VFO);
        VFO = (19.0 * VFO + VON) / 20.0;

        // Water film, with the oil-water interfacial shear.
        const double VW2 =
            2.0 * AFW *
            ((film.SO * film.TAUO - TI) / AFO - (RHOW - RHOO) * GOW_G * sin_t +
             (PW - RHOO * (VT - VFO) * (VM - VFO)) / LF +
             (1.0 / AFO + 1.0 / AFW) * film.SOW * RHOF * (VFO - VFW) *
                 std::sqrt(std::fabs((film.TAUW * WWFW / RHOW + film.TAUO * (WWF - WWFW) / RHOO) / WWF)) *
                 std::sqrt(std::fabs(((WWF - WWFW) * film.FO + WWFW * film.FW) / WWF * 0.5))) /
            (film.SWE * RHOW * film.FW);
        const double VWN = bounded_film_velocity(VW2, VM);
        const double EFW = std::fabs((VWN - VFW) / VFW);
        VFW = (19.0 * VFW + VWN) / 20.0;

        if (std::fabs((LFN - LF_old) / LF_old) < 0.0005 || EFW < 0.0005 || EFO < 0.0005) {
            // A stop in the first pass still needs a slug body with wall
            // friction: take its density and friction factor at the start holdup.
            if (ITNO == 1) slug_body();
            break;
        }

        // Slug-body holdup from the slug-front shear, undamped.
        slug_body();
        double TS = 0.25 * D *
                        ((VM - VFO) * HFO * (VT - VFO) * RHOO + (1.0 - HLF) * RHOG * (VM - VC) * (VT - VC) +
                         (VM - VFW) * (VT - VFW) * RHOW * HWF) /
                        LS +
                    0.5 * VM * VM * RSB * FS;
        if (ReS <= 5000.0) TS *= std::sqrt(ReS / 5000.0);
        HS = std::fmax(0.24, 1.0 / (1.0 + TS / (u.CH * std::sqrt(SIGS * GOW_G * std::fabs(RSB - RHOG)))));
        if (ReS < 1000.0 && HS < 0.6) HS = 0.6;
        HLS = HS;

        if (++ITNO > 1000) break;
    }

    LU = LS + LF;
    FSLUG = VT / LU;
    RLS = LS / LU;
    HW = (HS * QWS + VSW) / VT;
    HL = (VSO + VSW + (VT - VM) * HS) / VT;
    DPG = -GOW_G * sin_t * (RHOW * HW + RHOO * (HL - HW) + RHOG * (1.0 - HL));
    const double VBM = VF + RLS * (VM - VF);
    DPF = -((film.SO * film.TAUO + film.SWE * film.TAUW + film.TG) * LF +
            1.570796326795 * VBM * VBM * RSB * D * LS * FS) /
          (A * LU);
    DPDX = DPG + DPF;
    DPA = 0.0;
}

}  // namespace pipecorr
