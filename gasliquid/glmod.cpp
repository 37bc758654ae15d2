// Gas-liquid flow-pattern selection and the single-phase, bubble and
// dispersed-bubble models; slug, stratified and annular flow are handed to
// the slug and film models.
#include <cmath>

#include "gasliquid/closures.h"

namespace pipecorr {

namespace {

// Outputs shared by the homogeneous results (bubble, dispersed bubble): the
// liquid wets the whole wall and moves with the mixture; no slug unit.
void homogeneous_outputs(GLArgs& A, double VM) noexcept {
    A.SF = GOW_PI * A.D;
    A.DELTA = A.D / 2.0;
    A.WWF = 1.0;
    A.HLF = A.HL;
    A.VF = VM;
    A.VC = 0.0;
    A.SI = 0.0;
    A.FE = 0.0;
    A.FI = 0.0;
    A.LU = 0.0;
    A.LF = 0.0;
    A.FSLUG = 0.0;
    A.RLS = 0.0;
}

// Bubble flow in steep pipes: gas bubbles rising at Harmathy's velocity
// (projected on the pipe axis) through the liquid.
void bubble_model(GLArgs& A, double VM) noexcept {
    const double sinA = sind(A.ANG);
    const double vinf =
        1.53 *
        std::pow(std::fabs(GOW_G * A.SIGMA * (A.RHOL - A.RHOG) / (A.RHOL * A.RHOL)), 0.25) *
        sinA;
    // Root of vinf*HL^2 + (VM - vinf)*HL - VSL = 0.
    const double HL =
        (vinf - VM + std::sqrt(std::fabs(4.0 * vinf * A.VSL + (VM - vinf) * (VM - vinf)))) /
        (2.0 * vinf);
    A.HL = HL;
    const double RHOM = HL * A.RHOL + (1.0 - HL) * A.RHOG;
    const double RHOF = RHOM + HL * (A.RHOL - RHOM) / 3.0;
    const double Re = std::fabs(VM * A.D * RHOF / A.VISL);
    A.FF = GFRIC(Re, A.EPS);
    A.DPF = -2.0 * A.FF * RHOF * VM * VM / A.D;
    A.DPG = -GOW_G * RHOM * sinA;
    A.DPA = 0.0;
    A.DPDX = A.DPF + A.DPG;
    homogeneous_outputs(A, VM);
    A.PAT = PAT_BUB;
    A.IPAT = IPAT_BUB;
}

void film_model(const GowState& S, GLArgs& A, int32_t IOPT) noexcept {
    double wetted = 0.0;
    FILMM(S, A.D, A.EPS, A.ANG, A.VSL, A.VSG, A.RHOL, A.RHOG, A.VISL, A.VISG, A.SIGMA, A.P, A.HL,
          A.FE, A.FF, A.FI, A.DPDX, A.DPF, A.DPG, A.DPA, A.PAT, A.IPAT, A.HLF, A.VF, A.VC, wetted,
          A.SI, A.DELTA, A.WWF, A.WWF0, A.ITNO, IOPT);
    A.SF = wetted;
    A.HLS = A.HL;
}

}  // namespace

void DBMOD(GLArgs& A) noexcept {
    HOMOG(A.D, A.EPS, A.ANG, A.VSL, A.VSG, A.RHOL, A.RHOG, A.VISL, A.HL, A.FF, A.DPDX, A.DPF,
          A.DPG, A.DPA);
    homogeneous_outputs(A, A.VSL + A.VSG);
    A.PAT = PAT_DB;
    A.IPAT = IPAT_DB;
}

void GLMOD(GowState& S, GLArgs& A) noexcept {
    S.AREA = 0.7853981633975 * A.D * A.D;
    const int32_t IOPT = truncate_opt(A.OPT);

    const double VM = A.VSL + A.VSG;
    const double lam = A.VSL / VM;
    A.HLS = lam;

    if (lam >= 0.99999) {
        SPHASE(A.D, A.EPS, A.ANG, A.P, A.RHOL, A.VSL, A.VISL, A.FF, A.DPDX, A.DPF, A.DPG, A.DPA);
        A.PAT = PAT_LIQ;
        A.IPAT = IPAT_LIQ;
        A.HL = 1.0;
        A.SF = GOW_PI * A.D;
        A.DELTA = A.D / 2.0;
        A.WWF = 1.0;
        return;
    }
    if (lam <= 1e-7) {
        SPHASE(A.D, A.EPS, A.ANG, A.P, A.RHOG, A.VSG, A.VISG, A.FF, A.DPDX, A.DPF, A.DPG, A.DPA);
        A.PAT = PAT_GAS;
        A.IPAT = IPAT_GAS;
        A.HL = 0.0;
        A.SF = 0.0;
        A.DELTA = 0.0;
        A.WWF = 0.0;
        return;
    }

    A.PAT = PAT_NA;
    A.IPAT = IPAT_NA;
    if (lam > 0.36) {
        const double VSLDB =
            DBTRN(A.D, A.EPS, A.ANG, A.VSG, A.RHOL, A.RHOG, A.VISL, A.SIGMA);
        if (A.VSL > VSLDB) DBMOD(A);
    }
    if (A.PAT == PAT_DB) return;

    if (A.ANG > 0.0) {
        const double VSGAN = TRANN(S, A.D, A.EPS, A.ANG, A.VSL, A.RHOL, A.RHOG, A.VISL, A.VISG,
                                   A.SIGMA, IOPT);
        if (A.VSG > VSGAN) {
            A.PAT = PAT_ANN;
            A.IPAT = IPAT_ANN;
            A.SF = GOW_PI * A.D;
            film_model(S, A, IOPT);
            return;
        }
        // Bubble flow needs a large pipe, gas below the bubble-slug limit and
        // a steep upward pipe; tested in this order.
        const double X = std::pow(GOW_G * A.D * A.D * A.RHOL * A.RHOL /
                                      (std::fabs(A.RHOL - A.RHOG) * A.SIGMA),
                                  0.25);
        if (X > 4.36 &&
            A.VSG < A.VSL * 0.25 / 0.75 + 0.25 * std::sqrt(GOW_G * A.D) *
                                              (0.54 * cosd(A.ANG) + 0.35 * sind(A.ANG)) &&
            A.ANG > 60.0) {
            bubble_model(A, VM);
            return;
        }
    } else {
        const double VSLST = TRSTR(S, A.D, A.EPS, A.ANG, A.VSG, A.RHOL, A.RHOG, A.VISL, A.VISG,
                                   A.SIGMA, IOPT);
        if (A.VSL < VSLST) {
            film_model(S, A, IOPT);
            return;
        }
    }
    SLUGM(S, A, IOPT);
}

}  // namespace pipecorr
