// Three-phase gas-oil-water entry: forms the oil-water liquid, chooses how oil
// and water share it (dispersion, emulsion or separate layers), selects the
// gas-liquid pattern, runs the matching model with the mixture as one liquid
// and, where the oil and water separate, replaces that result by a three-phase
// model.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>

#include "gasliquid/glargs.h"
#include "threephase/models.h"

namespace pipecorr {

namespace {

// Flow rates, properties and options the model can be evaluated for. Outside
// this domain the model would divide by zero or take roots of negative values.
bool valid_input(double D, double EPS, double VSG, double VSO, double VSW, double RHOG,
                 double RHOO, double RHOW, double VISG, double VISO, double VISW, double SIGGO,
                 double SIGGW, double SIGOW, double P, double ANG, int32_t IVISC, double VISEM) {
    const double all[] = {D, EPS, ANG, VSG, VSO, VSW, RHOG, RHOO, RHOW,
                          VISG, VISO, VISW, SIGGO, SIGGW, SIGOW, P};
    for (double x : all)
        if (!std::isfinite(x)) return false;
    if (!(D > 0.0) || EPS < 0.0) return false;
    if (VSG < 0.0 || VSO < 0.0 || VSW < 0.0 || !(VSG + VSO + VSW > 0.0)) return false;
    if (!(RHOG > 0.0 && RHOO > 0.0 && RHOW > 0.0)) return false;
    if (!(VISG > 0.0 && VISO > 0.0 && VISW > 0.0)) return false;
    if (!(SIGGO > 0.0 && SIGGW > 0.0 && SIGOW > 0.0)) return false;
    if (!(P > 0.0)) return false;
    if ((IVISC == -1 || IVISC == -2) && !(std::isfinite(VISEM) && VISEM > 0.0)) return false;
    return true;
}

// The model itself, on valid input. Writes the outputs its path writes.
void model(GowState& st, double D, double EPS, double ANG, double VSG, double VSO, double VSW,
           double RHOG, double RHOO, double RHOW, double VISG, double VISO, double VISW,
           double SIGGO, double SIGGW, double SIGOW, double P, double& LAMO, double& HW,
           double& HWF, double& DPDX, double& DPF, double& DPG, double& DPA, int32_t& IPAT,
           int32_t& IPATOW, double& VF, double& VC, double& HLF, double& SF, double& SI,
           double& DELTA, double& WWF, double& WWF0, double& WWFW, double& FE, double& FF,
           double& FI, double& HLS, double& LU, double& LF, double& FSLUG, double& RLS,
           int32_t& ITNO, int32_t IVISC, double& VISEM, double OPT) {
    // Preparation.
    st.AREA = GOW_PI * D * D * 0.25;
    const double sin_a = sind(ANG), cos_a = cosd(ANG);
    double LS = (32.0 * cos_a * cos_a + 16.0 * sin_a * sin_a) * D;
    const double CINC = 1.25 - 0.5 * std::fabs(sin_a);
    PatCode PAT = PAT_NA;
    IPAT = IPAT_NA;
    st.OWPAT = OW_NA;
    const double VSL = VSO + VSW;
    const double VM = VSG + VSL;
    const double OCUT = VSL > 0.0 ? VSO / VSL : 0.0;
    double HL = VSL / VM;
    const double LAMG = VSG / VM;
    double RHOL = RHOW * (1.0 - OCUT) + RHOO * OCUT;
    const double SIGMA = SIGGW * (1.0 - OCUT) + SIGGO * OCUT;
    HLF = HL;
    HLS = HL;
    LAMO = VSO / VM;
    HW = VSW / VM;
    HWF = VSW / VM;
    WWF = 1.0;
    WWF0 = 1.0;
    DELTA = 0.5 * D;
    VF = VM;
    VC = 0.0;
    FI = 0.0;
    const int32_t IOPT = truncate_opt(OPT);
    double VT = 0.0;   // slug translational velocity, not returned
    double FFS = 0.0;  // slug-body friction factor of the gas-liquid slug model

    // Dispersion viscosity and phase inversion: oil drops in water below the
    // inversion oil cut, water drops in oil from it on.
    const double R = std::pow(VISO / VISW, 0.4);
    const double OCINV = R / (1.0 + R);
    const bool oil_in_water = OCINV > OCUT;
    double VISL, FDISP, W0;
    int32_t dispersion_type;
    if (oil_in_water) {
        dispersion_type = IPATOW_OW;
        VISL = VISW / std::pow(1.0 - OCUT, 2.5);
        st.OWPAT = OW_OW;
        FDISP = OCUT;
        W0 = 1.0;
    } else {
        dispersion_type = IPATOW_WO;
        VISL = VISO / std::pow(OCUT, 2.5);
        st.OWPAT = OW_WO;
        FDISP = 1.0 - OCUT;
        W0 = 0.0;
    }
    if (IVISC == -2) VISL = VISEM;
    if (OCUT < 0.01) st.OWPAT = OW_WTR;
    if (OCUT > 0.99) st.OWPAT = OW_OIL;

    // Calls of the gas-liquid models on the entry's own results.
    auto glmod = [&](double rho_l, double vis_l, double sigma) {
        GLArgs a{D,  EPS, ANG, VSL, VSG, rho_l, RHOG, vis_l, VISG, sigma, P,   HL,    DPDX,
                 DPF, DPG, DPA, PAT, IPAT, VF,  VC,  VT,   HLF,  SF,  SI,  DELTA, WWF, WWF0,
                 FE,  FF,  FI,  HLS, LU,  LS,  LF,  FSLUG, RLS, ITNO, OPT};
        GLMOD(st, a);
    };
    auto filmm = [&] {
        FILMM(st, D, EPS, ANG, VSL, VSG, RHOL, RHOG, VISL, VISG, SIGMA, P, HL, FE, FF, FI, DPDX,
              DPF, DPG, DPA, PAT, IPAT, HLF, VF, VC, SF, SI, DELTA, WWF, WWF0, ITNO, IOPT);
    };
    auto slug3 = [&] {
        SLUG3(st, D, EPS, ANG, VSL, VSG, RHOL, RHOG, VISL, VISG, SIGMA, HL, FF, FI, FFS, DPDX, DPF,
              DPG, DPA, PAT, IPAT, LU, LS, LF, HLF, VF, VC, VT, FSLUG, RLS, HLS, DELTA, WWF, WWF0,
              SI, ITNO, IOPT);
    };
    auto sphase = [&](double rho, double v, double vis) {
        SPHASE(D, EPS, ANG, P, rho, v, vis, FF, DPDX, DPF, DPG, DPA);
    };
    auto homog = [&] { HOMOG(D, EPS, ANG, VSL, VSG, RHOL, RHOG, VISL, HL, FF, DPDX, DPF, DPG, DPA); };
    auto disp3 = [&](double& water_holdup) {
        DISP3(st, D, EPS, ANG, VSO, VSW, VSG, RHOO, RHOW, RHOG, VISO, VISW, SIGOW, water_holdup,
              DPDX, DPA, DPF, DPG, st.OWPAT, IPATOW, WWFW, ITNO);
    };
    auto strat3 = [&] {
        STRAT3(st, D, EPS, ANG, VSG, VSO, VSW, RHOG, RHOO, RHOW, VISG, VISO, VISW, SIGMA, RHOL, P,
               HL, HLF, HW, HWF, WWF, WWF0, WWFW, DELTA, VF, VC, SF, SI, FE, DPDX, DPF, DPG, DPA,
               PAT, IPAT, ITNO, IOPT);
    };
    auto slugt3 = [&] {
        SLUGT3(st, D, EPS, ANG, VSG, VSO, VSW, RHOG, RHOO, RHOW, VISG, VISO, VISW, SIGGO, SIGGW, HL,
               DPDX, DPF, DPG, DPA, PAT, LU, LS, LF, HLF, HW, HWF, VF, VC, FSLUG, RLS, HLS, DELTA,
               WWF, WWFW, ITNO, IOPT);
    };
    auto slugd3 = [&] {
        SLUGD3(st, D, EPS, ANG, VSG, VSO, VSW, RHOG, RHOO, RHOW, VISG, VISO, VISW, SIGGO, SIGGW, HL,
               DPDX, DPF, DPG, DPA, PAT, LU, LS, LF, HLF, HW, HWF, VF, VC, FSLUG, RLS, HLS, DELTA,
               WWF, WWFW, ITNO, IOPT);
    };
    // Oil and water taken to move together in the liquid a gas-liquid model found.
    auto water_split = [&] {
        HWF = HLF * (1.0 - OCUT);
        HW = HL * (1.0 - OCUT);
    };
    auto wetting_of_dispersion = [&] { WWFW = dispersion_type == IPATOW_OW ? WWF : 0.0; };
    // Dispersed bubble flow: the liquid holdup is the no-slip VSL/VM (as the
    // homogeneous model has it) and the water holdup the water cut times it.
    auto dispersed_holdups = [&] {
        HLF = VSL / VM;
        HW = HWF = (1.0 - OCUT) * HLF;
    };
    auto homogeneous_slug_end = [&] {
        IPAT = IPAT_DB;
        homog();
        DELTA = 0.5 * D;
        WWF = 1.0;
        RLS = 0.0;
        dispersed_holdups();
    };

    // Oil-water separation tests after a mixture call.
    // The gas turbulence keeps oil and water mixed.
    auto gas_mixes = [&] { return RHOG * VC * D * (1.0 - HLF) / VISG > 200000.0; };
    const double K = FDISP / (1.0 - FDISP) * CINC * 6.32 *
                     std::sqrt(std::fabs(RHOW - RHOO) * GOW_G * SIGOW);
    // The film flows fast enough to keep its liquid dispersed.
    auto film_dispersed = [&] { return std::sqrt(std::fabs(K / (FF * RHOL))) <= VF; };
    // The slug body flows fast enough to keep its liquid dispersed.
    auto slug_body_dispersed = [&] { return VM >= std::sqrt(std::fabs(K / (FFS * RHOL))); };

    // Follow-up of a three-phase slug model.
    auto follow_up = [&] {
        WWF0 = WWF;
        if (PAT == PAT_DB) {
            homogeneous_slug_end();
            return;
        }
        st.OWPAT = OW_SOW;
        IPATOW = IPATOW_SOW;
    };
    // A three-phase slug model that ends with a negative film length (its films
    // would carry more liquid forward than the pipe delivers) describes no slug
    // unit. Its result is discarded and the gas-liquid slug result computed
    // before it stands, as when a separation test keeps the mixture; false then.
    auto separated_slug = [&](bool dispersed) {
        double* const kept[] = {&HL, &DPDX, &DPF, &DPG, &DPA, &LU,  &LS,    &LF,  &HLF, &HW,
                                &HWF, &VF,  &VC,  &FSLUG, &RLS, &HLS, &DELTA, &WWF, &WWFW};
        double saved[std::size(kept)];
        for (std::size_t i = 0; i < std::size(kept); ++i) saved[i] = *kept[i];
        const PatCode pat = PAT;
        const int32_t itno = ITNO;
        if (dispersed)
            slugd3();
        else
            slugt3();
        if (PAT == PAT_DB || (LF >= 0.0 && LU > 0.0)) return true;
        for (std::size_t i = 0; i < std::size(kept); ++i) *kept[i] = saved[i];
        PAT = pat;
        ITNO = itno;
        return false;
    };
    auto three_phase_slug = [&] {
        if (separated_slug(slug_body_dispersed())) follow_up();
    };

    auto single_phase_gas = [&] {
        PAT = PAT_GAS;
        IPAT = IPAT_GAS;
        WWF = 0.0;
        WWFW = 0.0;
        HLF = 0.0;
        HWF = 0.0;  // no film, so no water in it (a trace of liquid stays in HW)
        sphase(RHOG, VSG, VISG);
    };

    // Emulsion of given viscosity: one liquid, no three-phase model.
    if (IVISC == -1) {
        st.OWPAT = OW_EMU;
        IPATOW = IPATOW_EMU;
        VISL = VISEM;
        if (LAMG < 0.01) {
            WWFW = W0;
            IPAT = IPAT_LIQ;
            PAT = PAT_LIQ;
            sphase(RHOL, VSL, VISL);
            return;
        }
        if (LAMG > 0.999999) {
            single_phase_gas();
            return;
        }
        WWFW = W0;
        glmod(RHOL, VISL, SIGMA);
        water_split();
        wetting_of_dispersion();
        return;
    }

    IPATOW = dispersion_type;
    VISEM = VISL;

    // Liquid only.
    if (LAMG < 0.01) {
        WWFW = W0;
        IPAT = IPAT_LIQ;
        PAT = PAT_LIQ;
        WWF = 1.0;
        DELTA = 0.5 * D;
        if (OCUT < 0.01) {
            sphase(RHOW, VSL, VISW);
        } else if (OCUT > 0.99) {
            sphase(RHOO, VSL, VISO);
        } else {
            disp3(HW);
            HWF = HW;
        }
        return;
    }
    // Gas only.
    if (LAMG > 0.999999) {
        single_phase_gas();
        return;
    }
    WWFW = W0;
    // Water-dominated liquid.
    if (OCUT < 0.1) {
        glmod(RHOW, VISW, SIGGW);
        water_split();
        WWFW = WWF;
        return;
    }
    // Oil-dominated liquid.
    if (OCUT > 0.9) {
        glmod(RHOO, VISO, SIGGO);
        water_split();
        WWFW = 0.0;
        return;
    }

    // Mixed liquid. Dispersed bubble first.
    if (VSL / VM > 0.36) {
        const double VSLDB = DBTRN(D, EPS, ANG, VSG, RHOL, RHOG, VISL, SIGMA);
        if (VSL > VSLDB) {
            PAT = PAT_DB;
            IPAT = IPAT_DB;
            SF = GOW_PI * D;
            disp3(HW);
            HWF = HW;
            return;
        }
    }
    // Steep pipe: the water properties carry the liquid.
    if (ANG > 60.0 || ANG < -60.0) {
        glmod(RHOW, VISW, SIGGW);
        water_split();
        wetting_of_dispersion();
        return;
    }

    if (ANG > 0.0) {
        // Upward pipe.
        const double VSGAN = TRANN(st, D, EPS, ANG, VSL, RHOL, RHOG, VISL, VISG, SIGMA, IOPT);
        if (VSG > VSGAN) {
            PAT = PAT_ANN;
            IPAT = IPAT_ANN;
            filmm();
            water_split();
            HLS = HL;
            if (gas_mixes() || film_dispersed()) return;
            PAT = PAT_STR;
            IPAT = IPAT_STR;
            strat3();
            if (PAT == PAT_ANN) {
                filmm();
                water_split();
                return;
            }
            HLS = HL;
            st.OWPAT = OW_SOW;
            IPATOW = IPATOW_SOW;
            return;
        }
        // Intermittent. Large-bubble pipes at the steep limit (path B) keep the
        // homogeneous result of a dispersed slug.
        const double XBUB = std::pow(RHOL * RHOL * GOW_G * D * D / (std::fabs(RHOL - RHOG) * SIGMA), 0.25);
        PAT = PAT_INT;
        SF = GOW_PI * D;
        IPAT = IPAT_INT;
        slug3();
        water_split();
        if (XBUB <= 4.37 || ANG < 60.0) {
            // Path A.
            if (PAT == PAT_DB) {
                disp3(HWF);
                HW = HWF;
                HLF = VSL / VM;
                return;
            }
            if (gas_mixes() || film_dispersed()) return;
            if (slug_body_dispersed()) {
                if (!separated_slug(true)) return;
                WWF0 = WWF;
                if (PAT == PAT_DB) {
                    homogeneous_slug_end();
                    return;
                }
                st.OWPAT = OW_SFS;
                return;
            }
            if (separated_slug(false)) follow_up();
            return;
        }
        // Path B. The water split above gives the film's water holdup from the
        // film holdup (not from the slug-unit mean holdup).
        if (PAT == PAT_DB) {
            SF = GOW_PI * D;
            homog();
            DELTA = 0.5 * D;
            WWF = 1.0;
            RLS = 0.0;
            dispersed_holdups();
            return;
        }
        if (gas_mixes() || film_dispersed()) return;
        three_phase_slug();
        return;
    }

    // Level or downward pipe.
    const double VSLST = TRSTR(st, D, EPS, ANG, VSG, RHOL, RHOG, VISL, VISG, SIGMA, IOPT);
    if (VSLST < VSL) {
        PAT = PAT_INT;
        SF = GOW_PI * D;
        IPAT = IPAT_INT;
        slug3();
        water_split();
        if (PAT == PAT_DB) {
            disp3(HW);
            HWF = HW;
            HLF = VSL / VM;
            return;
        }
        if (gas_mixes() || film_dispersed()) return;
        three_phase_slug();
        return;
    }
    PAT = PAT_STR;
    IPAT = IPAT_STR;
    filmm();
    water_split();
    HLS = HL;
    if (gas_mixes()) return;
    if (PAT == PAT_ANN && HL < 0.3) return;
    if (film_dispersed()) return;
    strat3();
    if (PAT == PAT_ANN) {
        filmm();
        water_split();
        wetting_of_dispersion();
        return;
    }
    HLS = HL;
    st.OWPAT = OW_SOW;
    IPATOW = IPATOW_SOW;
}

}  // namespace

void GOW(GowState& st, double D, double EPS, double ANG, double VSG, double VSO, double VSW,
         double RHOG, double RHOO, double RHOW, double VISG, double VISO, double VISW,
         double SIGGO, double SIGGW, double SIGOW, double P, double& LAMO, double& HW,
         double& HWF, double& DPDX, double& DPF, double& DPG, double& DPA, int32_t& IPAT,
         int32_t& IPATOW, double& VF, double& VC, double& HLF, double& SF, double& SI,
         double& DELTA, double& WWF, double& WWF0, double& WWFW, double& FE, double& FF,
         double& FI, double& HLS, double& LU, double& LF, double& FSLUG, double& RLS,
         int32_t& ITNO, int32_t IVISC, double& VISEM, double OPT) {
    // No status argument: an unmistakable "no result" instead of a number.
    auto no_result = [&] {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        IPAT = IPAT_NA;
        IPATOW = 0;
        DPDX = DPF = DPG = DPA = nan;
    };
    if (!valid_input(D, EPS, VSG, VSO, VSW, RHOG, RHOO, RHOW, VISG, VISO, VISW, SIGGO, SIGGW,
                     SIGOW, P, ANG, IVISC, VISEM)) {
        no_result();
        return;
    }

    // The model runs on copies of the outputs, so that a result with a value
    // that is not finite is not stored: the call then gives the same signal
    // as for invalid input. The four gradients are written on every path; any
    // other output is judged when the path wrote it (it differs from the
    // caller's value).
    double* const caller[] = {&DPDX, &DPF, &DPG,  &DPA, &LAMO, &HW,  &HWF,   &VF, &VC,
                              &HLF,  &SF,  &SI,   &DELTA, &WWF, &WWF0, &WWFW, &FE, &FF,
                              &FI,   &HLS, &LU,   &LF,  &FSLUG, &RLS,  &VISEM};
    constexpr std::size_t kGradients = 4;
    double out[std::size(caller)];
    for (std::size_t i = 0; i < std::size(caller); ++i) out[i] = *caller[i];
    int32_t ipat = IPAT, ipatow = IPATOW, itno = ITNO;
    model(st, D, EPS, ANG, VSG, VSO, VSW, RHOG, RHOO, RHOW, VISG, VISO, VISW, SIGGO, SIGGW,
          SIGOW, P, out[4], out[5], out[6], out[0], out[1], out[2], out[3], ipat, ipatow, out[7],
          out[8], out[9], out[10], out[11], out[12], out[13], out[14], out[15], out[16], out[17],
          out[18], out[19], out[20], out[21], out[22], out[23], itno, IVISC, out[24], OPT);
    for (std::size_t i = 0; i < std::size(caller); ++i) {
        const bool written =
            i < kGradients || std::memcmp(&out[i], caller[i], sizeof(double)) != 0;
        if (written && !std::isfinite(out[i])) {
            no_result();
            return;
        }
    }
    for (std::size_t i = 0; i < std::size(caller); ++i) *caller[i] = out[i];
    IPAT = ipat;
    IPATOW = ipatow;
    ITNO = itno;
}

}  // namespace pipecorr
