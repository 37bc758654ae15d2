// Boundaries of slug flow: the slug-unit equations solved at the limit where
// the film zone becomes the separated film. TRSTR gives the liquid rate below
// which level or downward flow is stratified or annular, TRANN the gas rate
// above which upward flow is annular.
#include <algorithm>
#include <cmath>

#include "gasliquid/closures.h"

namespace pipecorr {

namespace {

// Solves two slug-flow limits by successive substitution, one with the gas rate fixed and one with
// the liquid rate fixed. Each pass goes from entrainment and translational velocity to film
// holdup, geometry, friction and a momentum balance, whose velocity sets the next superficial
// rate, mixture velocity and slug-body holdup. film_zone must run before film_friction, which
// reads its areas and perimeters. When the passes run out, the last iterate is returned.
constexpr int kTrstrPasses = 500;
constexpr int kTrannPasses = 1000;

// Geometry and friction of the separated film at holdup HLF.
struct FilmZone {
    double AF, AC, HLC, WWF, SF, SC, SI, DELTA, RHOC;
    double fF, fC, fCD, ReC;
    GfricRe gC;
};

// VF and VC serve only the wetting closure here. HLF must lie strictly between 0 and 1, because
// both AF and 1 - HLF end up as divisors. The friction fields stay zero until film_friction fills
// them.
FilmZone film_zone(const GowState& S, const FilmWetting& wetting, double D, double RHOL,
                   double RHOG, double HLF, double HLC, double VF, double VC) noexcept {
    FilmZone z{};
    z.HLC = HLC;
    z.AF = HLF * S.AREA;
    z.AC = (1.0 - HLF) * S.AREA;
    const double WWF0 = WETFR(HLF);
    z.WWF = wetting(HLF, VF, VC, WWF0);
    z.SF = z.WWF * GOW_PI * D;
    z.SC = (1.0 - z.WWF) * GOW_PI * D;
    // Area of the pipe segment under a flat chord spanning the wetted arc: WWF = 0.5 gives pi D^2
    // / 8, half the pipe.
    const double ACD = (GOW_PI * z.WWF - std::sin(GOW_2PI * z.WWF) / 2.0) * D * D / 4.0;
    // Interpolates the interface length between the chord (AF = ACD) and the wetted arc itself (AF
    // near 0, a thin film following the wall).
    z.SI = (D * z.AF * std::sin(GOW_PI * z.WWF) + (ACD - z.AF) * z.SF) / ACD;
    z.DELTA = 2.0 * z.AF / (z.SF + z.SI);
    // Core density weighted by droplet content: HLF = 0.2 and HLC = 0.08 give 0.1 RHOL + 0.9 RHOG.
    z.RHOC = (RHOL * HLC + (1.0 - HLF - HLC) * RHOG) / (1.0 - HLF);
    return z;
}

// Friction factors of film, gas wall and film-roughened gas at VF and VC.
void film_friction(FilmZone& z, double D, double EPS, double RHOL, double RHOG, double VISL,
                   double VISG, double VF, double VC) noexcept {
    // The interface counts as wetted perimeter for both phases, so the film's hydraulic diameter
    // is 2 DELTA.
    const double ReF = std::fabs(RHOL * VF * 4.0 * z.AF / (z.SF + z.SI) / VISL);
    z.ReC = std::fabs(RHOG * VC * 4.0 * z.AC / (z.SC + z.SI) / VISG);
    z.fF = GFRIC(ReF, EPS);
    z.gC = GfricRe(z.ReC);
    z.fC = z.gC(EPS);
    z.fCD = z.gC(z.DELTA / D);
}

// Slug-front shear of the slug body at the boundary, with the gas pocket at
// the core density; the callers reduce it for laminar slugs.
double front_shear(double D, double EPS, double LS, double RHOL, double HLF, double RHOC,
                   double VT, double VF, double VC, double VM, double ReM) noexcept {
    // The exchange term vanishes when film and core both move at VM, leaving only the wall shear
    // of the body.
    return (D / (4.0 * LS)) * (HLF * RHOL * (VT - VF) * (VM - VF) +
                               (1.0 - HLF) * RHOC * (VT - VC) * (VM - VC)) +
           RHOL * VM * VM * GFRIC(ReM, EPS) / 2.0;
}

}  // namespace

double TRSTR(const GowState& S, double D, double EPS, double ANG, double VSG, double RHOL,
             double RHOG, double VISL, double VISG, double SIGMA, int32_t IOPT) noexcept {
    const double LS = slug_body_length(D, ANG);
    const double VSGR = 5.0 * std::sqrt(1.2 / RHOG);
    const double B = slug_front_strength(ANG, RHOL, RHOG, SIGMA);
    const double sinA = sind(ANG);
    // Parts of the closures that the fixed gas rate leaves constant.
    const FilmWetting wetting(D, ANG, RHOL, RHOG);
    const Entrainment ent(D, RHOL, RHOG, VISL, VISG, SIGMA);
    const Entrainment::Gas ent_gas = ent.gas(VSG);
    const double drift = slug_drift(D, ANG, RHOL, RHOG);
    const double GVF = D > 0.127 ? 0.0 : strat_gas_factor(VSG, VSGR, IOPT);

    double VSL = 0.5;
    double VM = VSG + 0.5;
    double HLS = std::max(0.24, 1.0 / (1.0 + std::pow(std::fabs(VM / 8.66), 1.39)));
    // Starts from the no-slip liquid fraction; VSG = 1.5 gives 0.5 / 2 = 0.25.
    double HLF = 0.5 / VM;
    double VF = VM;
    double VC = VM;
    double FE = 0.0;
    double FI = 0.0142;
    double EPSI = D / 7.0;
    // Stands in for the mixture Reynolds number in the first translational velocity; later passes
    // use the value computed at the end of the loop.
    double ReM = 5000.0;
    const double VSLDB = DBTRN(D, EPS, ANG, VSG, RHOL, RHOG, VISL, SIGMA);

    for (int k = 1; k <= kTrstrPasses; ++k) {
        // Past the dispersed-bubble boundary there is no slug flow to bound.
        if (VSL > VSLDB) return VSLDB;

        const double x = ent.group(ent_gas, ent.liquid(VSL));
        // The 0.9 cap keeps 1 - FE at 0.1 or more, which matters because the VSL updates below
        // divide by it.
        FE = (9.0 * FE + std::min(0.9, x / (1.0 + x))) / 10.0;
        const double VT = translational_velocity(VM, ReM, drift);

        // With FE = 0 this reduces to (HLS (VT - VM) + VSL) / VT, the mean liquid holdup of the
        // slug unit. VSG is a divisor, so it must not be zero.
        double Hn = ((VSG + FE * VSL) * (HLS * (VT - VM) + VSL) - VT * FE * VSL) / (VSG * VT);
        // Out-of-range iterates are folded back instead of clamped: -0.2 becomes 0.2 and 1.25
        // becomes 0.8.
        if (Hn <= 0.0) Hn = std::fabs(Hn);
        if (Hn >= 1.0) Hn = 1.0 / Hn;
        HLF = (9.0 * HLF + Hn) / 10.0;

        // Droplets travel at the core velocity, so their holdup is their share of the core flux
        // times the core area fraction.
        const double HLC = std::max(0.0, FE * VSL * (1.0 - HLF) / (VM - (1.0 - FE) * VSL));
        FilmZone z = film_zone(S, wetting, D, RHOL, RHOG, HLF, HLC, VF, VC);
        VC = (VSG + FE * VSL) / (1.0 - HLF);
        film_friction(z, D, EPS, RHOL, RHOG, VISL, VISG, VF, VC);

        const double fIS = interfacial_strat(D, RHOL, RHOG, VISL, SIGMA, VF, z.gC, z.fC, z.fCD,
                                             z.DELTA, GVF, IOPT, EPSI);
        const double fIA = interfacial_ann(D, RHOL, RHOG, VISG, SIGMA, VC, VF, z.DELTA, FI, z.fCD);
        FI = (9.0 * FI + interfacial_blend(fIA, fIS, z.SF / z.DELTA, z.fC, 1.0)) / 10.0;

        // Film momentum balance solved for the film velocity.
        const double dv = VC - VF;
        // Qf is the square of the film velocity; upward inclination lowers it through the gravity
        // term.
        const double Qf =
            2.0 * z.AF *
            (RHOG * VC * std::fabs(VC) * z.SC * z.fC / (2.0 * z.AC) -
             (RHOL - z.RHOC) * GOW_G * sinA +
             (1.0 / z.AF + 1.0 / z.AC) * (RHOG / 2.0) * dv * std::fabs(dv) * z.SI * FI) /
            (z.SF * RHOL * z.fF);
        // A negative square has no root, so the velocity is cut by a tenth. That 10 % change also
        // keeps the convergence test below from passing.
        const double Vn = Qf >= 0.0 ? std::sqrt(Qf) : 0.9 * VF;

        if (std::fabs(Vn - VF) / VF <= 0.0005) {
            VSL = HLF * Vn / (1.0 - FE);
            return std::min(VSLDB, VSL);
        }

        VF = (9.0 * VF + Vn) / 10.0;
        // The film carries only the share 1 - FE of the liquid, hence the division.
        VSL = HLF * VF / (1.0 - FE);
        VM = VSG + VSL;
        ReM = std::fabs(RHOL * D * VM / VISL);
        double T = front_shear(D, EPS, LS, RHOL, HLF, z.RHOC, VT, VF, VC, VM, ReM);
        // Below ReM = 5000 the shear falls linearly, so 2500 halves it and raises the slug-body
        // holdup.
        if (ReM < 5000.0) T = T * ReM / 5000.0;
        HLS = (4.0 * HLS + std::max(0.24, 1.0 / (1.0 + T / B))) / 5.0;
    }
    return std::min(VSLDB, VSL);
}

double TRANN(const GowState& S, double D, double EPS, double ANG, double VSL, double RHOL,
             double RHOG, double VISL, double VISG, double SIGMA, int32_t IOPT) noexcept {
    const double LS = slug_body_length(D, ANG);
    const double VSGR = 5.0 * std::sqrt(1.2 / RHOG);
    const double B = slug_front_strength(ANG, RHOL, RHOG, SIGMA);
    const double sinA = sind(ANG);
    // The gas in the film zone never moves slower than this.
    const double VCmin = 19.0 * VSL / 6.0;
    // Parts of the closures that the fixed liquid rate leaves constant.
    const FilmWetting wetting(D, ANG, RHOL, RHOG);
    const Entrainment ent(D, RHOL, RHOG, VISL, VISG, SIGMA);
    const double ent_liquid = ent.liquid(VSL);
    const double drift = slug_drift(D, ANG, RHOL, RHOG);

    double VSG = 10.0;
    double VM = VSL + 10.0;
    double HLS = std::max(0.24, 1.0 / (1.0 + std::pow(std::fabs(VM / 8.66), 1.39)));
    double VF = VM;
    // Equals VM, so gas and film start without slip: VSL = 1 gives 10 / (1 - 1/11) = 11.
    double VC = 10.0 / (1.0 - VSL / VM);
    double FI = 0.0142;
    double EPSI = D / 7.0;
    double ReM = 5000.0;
    double Q = VCmin * VCmin;
    double VSGS = VSG;

    for (int k = 1; k <= kTrannPasses; ++k) {
        const double x = ent.group(ent.gas(VSG), ent_liquid);
        const double FE = x / (1.0 + x);
        const double VT = translational_velocity(VM, ReM, drift);

        double HLF = ((VSG + FE * VSL) * (HLS * (VT - VM) + VSL) - VT * FE * VSL) / (VSG * VT);
        if (HLF <= 0.0) HLF = std::fabs(HLF);
        if (HLF >= 1.0) HLF = 1.0 / HLF;

        const double HLC = std::max(0.0, FE * VSL * (1.0 - HLF) / (VM - (1.0 - FE) * VSL));
        FilmZone z = film_zone(S, wetting, D, RHOL, RHOG, HLF, HLC, VF, VC);
        // The liquid balance gives the film velocity here, leaving the momentum balance to find
        // the gas velocity. film_zone above still used the previous VF.
        VF = (9.0 * VF + (1.0 - FE) * VSL / HLF) / 10.0;
        film_friction(z, D, EPS, RHOL, RHOG, VISL, VISG, VF, VC);

        const double GVF = D > 0.127 ? 0.0 : strat_gas_factor(VSG, VSGR, IOPT);
        const double fIS = interfacial_strat(D, RHOL, RHOG, VISL, SIGMA, VF, z.gC, z.fC, z.fCD,
                                             z.DELTA, GVF, IOPT, EPSI);
        const double fIA = interfacial_ann(D, RHOL, RHOG, VISG, SIGMA, VC, VF, z.DELTA, FI, z.fCD);
        FI = (9.0 * FI + interfacial_blend(fIA, fIS, z.SF / z.DELTA, z.fC, 0.7)) / 10.0;

        // Combined momentum balance solved for the gas-film slip, relaxed.
        Q = (9.0 * Q + 2.0 *
                           ((RHOL - z.RHOC) * GOW_G * sinA +
                            RHOL * VF * VF * z.SF * z.fF / (2.0 * z.AF) -
                            RHOG * VC * VC * z.SC * z.fC / (2.0 * z.AC)) /
                           ((1.0 / z.AF + 1.0 / z.AC) * RHOG * z.SI * FI)) /
            10.0;
        // Q is the squared slip, so the film velocity is added back to obtain the gas velocity.
        double Vn = Q >= 0.0 ? std::sqrt(Q) + VF : 0.9 * VC;
        Vn = std::max(VCmin, Vn);
        const double VCold = VC;
        VC = Vn;

        // The core flux includes the entrained droplets; subtracting FE VSL leaves the superficial
        // gas rate.
        if (std::fabs(Vn - VCold) / VCold <= 0.0005) return (1.0 - HLF) * Vn - FE * VSL;

        VSGS = (1.0 - HLF) * VC - FE * VSL;
        // The next pass needs a positive gas rate, while VSGS keeps the sign for the return after
        // the last pass.
        VSG = std::fabs(VSGS);
        VM = VSG + VSL;
        ReM = std::fabs(RHOL * D * VM / VISL);
        double T = front_shear(D, EPS, LS, RHOL, HLF, z.RHOC, VT, VF, VC, VM, ReM);
        // The reduction is milder than in TRSTR: ReM = 1250 gives a factor of 0.5 here and 0.25
        // there.
        if (ReM < 5000.0) T = T * std::sqrt(ReM / 5000.0);
        HLS = std::max(0.24, 1.0 / (1.0 + T / B));
    }
    return VSGS;
}

}  // namespace pipecorr
