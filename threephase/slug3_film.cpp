/*
 * Derives the fixed quantities of a slug unit, then evaluates the film zone one pass at a time.
 * Within a pass, geometry must precede friction, which divides by its perimeters, and interfacial
 * comes last because it reuses the gas factor friction left behind. EW and FI carry over between
 * passes, so the caller has to set both before the first.
 */
#include "threephase/slug3_film.h"

#include <cmath>

namespace pipecorr {

SlugUnit::SlugUnit(double D, double ANG, double VSG, double VSO, double VSW, double RHOG,
                   double RHOO, double RHOW, double VISO, double VISW) {
    VSL = VSO + VSW;
    // VSL must be nonzero here and in LF0.
    WC0 = VSW / VSL;
    VM = VSG + VSL;
    MUL = VISO * (1.0 - WC0) + VISW * WC0;
    RHOLM = RHOO * (1.0 - WC0) + RHOW * WC0;
    HS0 = std::fmax(0.24, 1.0 / (1.0 + std::pow(VM / 8.66, 1.39)));
    // Distribution coefficient from laminar (2) to turbulent (1.2) with a
    // linear blend over the mixture Reynolds number 2000..4000; drift velocity
    // of a Taylor bubble projected on the inclination.
    const double ReM = std::fabs(VM * RHOLM * D / MUL);
    // In the blend, ReM = 3000 gives 2.0 - 0.4 = 1.6.
    const double C0 = ReM <= 2000.0 ? 2.0 : ReM >= 4000.0 ? 1.2 : 2.0 - 0.8 * (ReM - 2000.0) / 2000.0;
    const double s = sind(ANG), c = cosd(ANG);
    VT = C0 * VM + (0.54 * c + 0.35 * s) * std::sqrt(GOW_G * D * std::fabs(RHOLM - RHOG) / RHOLM);
    VMAX = (VM + VT) / 2.0;
    VREF = 5.0 * std::sqrt(1.2 / RHOG);
    CH = 3.16 * (1.25 - 0.5 * std::fabs(s));
    LS = (32.0 * c * c + 16.0 * s * s) * D;
    // Equals LS * VSG / VSL, so gas at three times the liquid rate starts with a film of three
    // slug lengths.
    LF0 = VM * LS / VSL - LS;
}

void SlugFilm::geometry(double A, double HFO, double HFW, double HF, double HLF, double HWF,
                        double& WWF, double& WWFW, double& DELTA) {
    AL = HF * A;
    AFO = HFO * A;
    AFW = HFW * A;
    AG = A - AL;
    WWF = WETFR(HLF);
    WWFW = WETFR(HWF);
    PD = GOW_PI * D;
    SF = WWF * PD;
    SG = PD - SF;
    SW = WWFW * PD;
    SO = SF - SW;
    // Wall width of the water film under the oil film.
    SWE = SO > 5.0 * AFO / D ? 5.0 * AFO / D : std::fmin(100.0 * AFW / D, SW);
    // The chord is D at WWF = 0.5 and shrinks towards zero as the wall becomes fully wetted.
    SI = std::fmin(100.0 * AL / D, D * std::sin(GOW_PI * WWF));
    SOW = std::fmin(100.0 * AFW / D, D * std::sin(GOW_PI * WWFW));
    DELTA = 2.0 * AL / (SF + SI);
}

void SlugFilm::friction(double VFO, double VFW, double VC) {
    const double ReFO = std::fabs(VFO * RHOO * (4.0 * AFO / (SI + SO + SOW)) / VISO);
    ReG = std::fabs(RHOG * VC * (4.0 * AG / (SI + SG)) / VISG);
    const double ReFW = std::fabs(VFW * RHOW * (4.0 * AFW / (SWE + SOW)) / VISW);
    gG = GfricRe(ReG);
    FG = gG(EPS);
    // The cap keeps TAUO finite when the oil film stalls and 16/Re grows without limit.
    FO = std::fmin(5.0, GFRIC(ReFO, EPS));
    FW = GFRIC(ReFW, EPS);
    // V * |V| keeps the sign, so a film running backwards gets a reversed shear.
    TAUW = 0.5 * FW * RHOW * VFW * std::fabs(VFW);
    TAUO = 0.5 * FO * RHOO * VFO * std::fabs(VFO);
    TG = 0.5 * SG * FG * RHOG * VC * std::fabs(VC);
}

void SlugFilm::interfacial(const SlugUnit& u, double VC, double HLF, double VF, double DELTA) {
    const double VGF = VC * (1.0 - HLF);
    const double FA = IOPT == 1 ? 15.0 * (VGF / u.VREF - 1.0) * std::sqrt(std::fabs(2.0 * DELTA / D))
                                : 21.0 * std::pow(std::fabs(DELTA / D), 0.72) *
                                      std::pow(std::fabs(VGF / u.VREF - 1.0), 0.8);
    // Wave number with the roughness of the previous pass; large waves above 0.005.
    const double VF2 = VF * VF;
    // EW cancels algebraically but must not be zero, or the product becomes infinity times zero.
    const double Nw = (u.MUL * u.MUL / (u.RHOLM * EW * SIGGO)) * (EW * RHOG * VF2 / SIGGO);
    const double EPSI = Nw > 0.005 ? 170.0 * SIGGO * std::pow(Nw, 0.3) / (RHOG * VF2)
                                   : 34.0 * SIGGO / (RHOG * VF2);
    EW = std::fmin(0.25 * DELTA, EPSI);
    const double FI1 = gG(EW / D);
    // At D = 0.127 both forms weigh equally; smaller pipes favour the first.
    const double FIB = (FG * (1.0 + FA) * 0.127 / D + FI1) / (0.127 / D + 1.0);
    // FG is the floor, which also catches a negative FA, and one tenth of the new value enters per
    // pass.
    FI = (9.0 * FI + std::fmin(0.1, std::fmax(FG, FIB))) / 10.0;
}

// With VM = 3, V2 = -4 gives -2 and V2 = 16 gives 3.
double bounded_film_velocity(double V2, double VM) {
    return V2 < 0.0 ? std::fmax(-VM, -std::sqrt(-V2)) : std::fmin(VM, std::sqrt(V2));
}

}  // namespace pipecorr
