// Slug-unit model of gas-liquid intermittent flow: a slug body of holdup HLS
// moving at the translational velocity VT, followed by a film zone with a
// liquid film under a gas pocket. Slug-body holdup from the slug-front shear
// closure, film velocity from the film-zone momentum balance.
#include <algorithm>
#include <cmath>

#include "gasliquid/closures.h"

namespace pipecorr {

namespace {

// The outputs of one slug-unit evaluation, bound to the caller's storage.
struct SlugOut {
    double& HL;
    double& FF;
    double& FI;
    double& DPDX;
    double& DPF;
    double& DPG;
    double& DPA;
    double& LU;
    double& LS;
    double& LF;
    double& HLF;
    double& VF;
    double& VC;
    double& VT;
    double& FSLUG;
    double& RLS;
    double& HLS;
    double& DELTA;
    double& WWF;
    double& WWF0;
    double& SI;
    int32_t& ITNO;
};

constexpr int kSlugPasses = 1000;

// Runs the slug-unit iteration. Returns true when it ends in dispersed bubble
// flow (then only the pass values are stored, no gradient); otherwise stores
// the full result and the slug-body friction factor in FS.
bool slug_unit(const GowState& S, double D, double EPS, double ANG, double VSL, double VSG,
               double RHOL, double RHOG, double VISL, double VISG, double SIGMA, int32_t IOPT,
               SlugOut& o, double& FS) noexcept {
    const double AREA = S.AREA;
    const double VM = VSL + VSG;
    const double lam = VSL / VM;
    const double sinA = sind(ANG);

    const double ReM = std::fabs(VM * RHOL * D / VISL);
    // Gregory's slug-body holdup as the starting value.
    double HLS = std::max(0.24, 1.0 / (1.0 + std::pow(std::fabs(VM / 8.66), 1.39)));
    const double VT = translational_velocity(VM, ReM, D, ANG, RHOL, RHOG);
    o.VT = VT;
    const double LS = slug_body_length(D, ANG);
    o.LS = LS;

    // With no liquid flow there is no film zone to start from (the liquid
    // balance would give an infinite one).
    double LF = VSL != 0.0 ? VM * LS / VSL - LS : 0.0;
    double VF = 0.5 * VSL;
    double FF = 0.1;
    double FI = 0.0142;
    double EPSI = D / 7.0;
    double Q = 0.0;

    const double VSGR = 5.0 * std::sqrt(1.2 / RHOG);
    const double B = slug_front_strength(ANG, RHOL, RHOG, SIGMA);
    const double fM = GFRIC(ReM, EPS);
    const FilmWetting wetting(D, ANG, RHOL, RHOG);

    double HL = 0.0, HLF = 0.0, VC = 0.0, LU = 0.0, RLS = 0.0;
    double SW = 0.0, SC = 0.0, fC = 0.0;
    int k = 1;
    for (;; ++k) {
        HL = (VSL + HLS * (VT - VM)) / VT;
        o.HL = HL;
        HLF = HLS * (VT - VM) / (VT - VF);
        if (HLF > HL) HLF = 0.99 * HL;

        // Liquid balance of the slug unit; with the film as full as the unit
        // no finite film zone balances it, and the film zone is dropped.
        const double LFnew = HL != HLF ? LS * (HLS - HL) / (HL - HLF) : 0.0;
        const double dLF = LF != 0.0 ? std::fabs(LFnew - LF) / LF
                                     : (LFnew == LF ? 0.0 : HUGE_VAL);
        LF = (9.0 * LF + LFnew) / 10.0;

        // Gas-pocket velocity from the mass balance, never above VT (also
        // when the film fills the pipe and the pocket has no area).
        VC = HLF != 1.0 ? std::min(VT, std::fabs((VM - VF * HLF) / (1.0 - HLF))) : VT;
        const double AF = HLF * AREA;
        const double AC = (1.0 - HLF) * AREA;
        LU = LS + LF;
        RLS = LS / LU;

        // Slug-front shear: wall shear of the body plus the momentum exchange
        // with the film and the gas pocket it overruns.
        double T = fM * RHOL * VM * VM / 2.0 +
                   (D / (4.0 * LS)) * (HLF * RHOL * (VT - VF) * (VM - VF) +
                                       (1.0 - HLF) * RHOG * (VT - VC) * (VM - VC));
        if (ReM < 5000.0) T = T * ReM / 5000.0;
        HLS = 1.0 / (1.0 + T / B);
        HLS = std::max(0.24, HLS);
        if (ReM < 1500.0) HLS = std::max(0.6, HLS);

        // The slug body cannot hold the no-slip liquid, or the film zone has
        // vanished: dispersed bubble flow. A film zone without film or without
        // gas has no momentum balance either.
        if (lam > HLS || std::fabs(LF) < D || HLF == 0.0 || HLF == 1.0) {
            o.HLF = HLF;
            o.RLS = RLS;
            o.FI = FI;
            o.FF = FF;
            o.VC = VC;
            o.VF = VF;
            o.LF = LF;
            o.LU = LU;
            o.HLS = HLS;
            o.ITNO = k;
            return true;
        }

        const double WWF0 = WETFR(HLF);
        o.WWF0 = WWF0;
        const double WWF = wetting(HLF, VF, VC, WWF0);
        o.WWF = WWF;

        // Film-zone cross-section: wetted and gas-wall perimeters, chord
        // (interface) length and hydraulic diameters.
        SW = WWF * GOW_PI * D;
        SC = (1.0 - WWF) * GOW_PI * D;
        const double ACD = (GOW_PI * WWF - std::sin(GOW_2PI * WWF) / 2.0) * D * D / 4.0;
        const double SI = (D * AF * std::sin(GOW_PI * WWF) + (ACD - AF) * SW) / ACD;
        const double DELTA = 2.0 * AF / (SW + SI);
        o.SI = SI;
        o.DELTA = DELTA;
        const double DF = 4.0 * AF / (SW + SI);
        const double DC = 4.0 * AC / (SC + SI);

        const double ReF = std::fabs(RHOL * VF * DF / VISL);
        const double ReC = std::fabs(RHOG * VC * DC / VISG);
        FF = (9.0 * FF + GFRIC(ReF, EPS)) / 10.0;
        const GfricRe gC(ReC);
        fC = gC(EPS);
        const double fCD = gC(DELTA / D);

        const double VSGF = (1.0 - HLF) * VC;
        const double GVF = D > 0.127 ? 0.0 : strat_gas_factor(VSGF, VSGR, IOPT);
        const double fIS =
            interfacial_strat(D, RHOL, RHOG, VISL, SIGMA, VF, gC, fC, fCD, DELTA, GVF, IOPT, EPSI);
        const double fIA = interfacial_ann(D, RHOL, RHOG, VISG, SIGMA, VC, VF, DELTA, FI, fCD);
        const double FInew = interfacial_blend(fIA, fIS, SW / DELTA, fC, 1.0);
        FI = (9.0 * FI + FInew) / 10.0;

        // Film momentum balance over the film zone: momentum exchange at the
        // slug tail, gas-wall and interfacial shear against gravity.
        const double dvc = VC - VF;
        const double M =
            (RHOL * (VM - VF) * (VT - VF) - RHOG * (VM - VC) * (VT - VC)) * RLS / LF +
            fC * (RHOG / 2.0) * VC * std::fabs(VC) * SC / AC - GOW_G * (RHOL - RHOG) * sinA +
            FI * (RHOG / 2.0) * dvc * std::fabs(dvc) * SI * (1.0 / AF + 1.0 / AC);
        Q = (19.0 * Q + 2.0 * AF * M / (SW * RHOL * FF)) / 20.0;
        const double VFnew = Q > 0.0 ? std::min(VM, std::sqrt(Q)) : std::max(-VM, -std::sqrt(-Q));

        // Relative change of the film speed: a falling film (VF < 0) counts by
        // its magnitude.
        const double dVF = VF != 0.0 ? std::fabs(VFnew - VF) / std::fabs(VF)
                                     : (VFnew == VF ? 0.0 : HUGE_VAL);
        VF = (9.0 * VF + VFnew) / 10.0;

        if (dLF < 0.0005 || dVF < 0.0005) break;
        if (k == kSlugPasses) {
            k = kSlugPasses + 1;
            break;
        }
    }

    o.ITNO = k;
    o.FI = FI;
    o.FF = FF;
    o.VC = VC;
    o.VF = VF;
    o.HLF = HLF;
    o.LF = LF;
    o.HLS = HLS;
    o.LU = LU;

    // Slug body: mixture density and a friction density weighted towards the
    // liquid at the wall.
    const double RHOS = HLS * RHOL + (1.0 - HLS) * RHOG;
    const double RHOSF = RHOS + HLS * (RHOL - RHOS) / 3.0;
    const double ReS = std::fabs(VM * D * RHOSF / VISL);
    FS = GFRIC(ReS, EPS);

    o.FSLUG = VT / LU;
    RLS = LS / LU;
    o.RLS = RLS;
    const double DPG = -GOW_G * (RHOL * HL + RHOG * (1.0 - HL)) * sinA;
    const double VS = VF + (VM - VF) * RLS;
    const double DPF = -(LS * 2.0 * FS * RHOSF * VS * VS / D +
                         LF * (FF * RHOL * VF * std::fabs(VF) * SW +
                               fC * RHOG * VC * std::fabs(VC) * SC) /
                             (2.0 * AREA)) /
                       LU;
    o.DPG = DPG;
    o.DPF = DPF;
    o.DPA = 0.0;
    o.DPDX = DPF + DPG;
    return false;
}

}  // namespace

void SLUG3(const GowState& S, double D, double EPS, double ANG, double VSL, double VSG,
           double RHOL, double RHOG, double VISL, double VISG, double SIGMA, double& HL,
           double& FF, double& FI, double& FFS, double& DPDX, double& DPF, double& DPG,
           double& DPA, PatCode& PAT, int32_t& IPAT, double& LU, double& LS, double& LF,
           double& HLF, double& VF, double& VC, double& VT, double& FSLUG, double& RLS,
           double& HLS, double& DELTA, double& WWF, double& WWF0, double& SI, int32_t& ITNO,
           int32_t IOPT) noexcept {
    SlugOut o{HL,  FF, FI, DPDX, DPF,   DPG, DPA, LU,    LS,   LF,   HLF,
              VF,  VC, VT, FSLUG, RLS,  HLS, DELTA, WWF, WWF0, SI,   ITNO};
    double FS = 0.0;
    if (slug_unit(S, D, EPS, ANG, VSL, VSG, RHOL, RHOG, VISL, VISG, SIGMA, IOPT, o, FS)) {
        PAT = PAT_DB;
        IPAT = IPAT_DB;
        return;
    }
    FFS = FS;
}

void SLUGM(const GowState& S, GLArgs& A, int32_t IOPT) noexcept {
    A.PAT = PAT_INT;
    A.IPAT = IPAT_INT;
    A.SF = GOW_PI * A.D;
    SlugOut o{A.HL, A.FF,   A.FI,  A.DPDX, A.DPF,  A.DPG,   A.DPA, A.LU,
              A.LS, A.LF,   A.HLF, A.VF,   A.VC,   A.VT,    A.FSLUG, A.RLS,
              A.HLS, A.DELTA, A.WWF, A.WWF0, A.SI, A.ITNO};
    double FS = 0.0;
    if (slug_unit(S, A.D, A.EPS, A.ANG, A.VSL, A.VSG, A.RHOL, A.RHOG, A.VISL, A.VISG, A.SIGMA,
                  IOPT, o, FS)) {
        A.PAT = PAT_DB;
        A.IPAT = IPAT_DB;
        DBMOD(A);
    }
}

}  // namespace pipecorr
