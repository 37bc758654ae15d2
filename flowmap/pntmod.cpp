// Slug-flow map point model: stratified stability and slug-unit feasibility.
#include "flowmap/pntmod.h"

#include <algorithm>
#include <cmath>

namespace pipecorr {

MapModel map_model(const MAPIN& in) noexcept {
    MapModel m;
    m.RHOL = in.RHOL;
    m.VISL = in.VISL;
    m.RHOG = in.RHOG;
    m.VISG = in.VISG;
    m.D = in.D;
    m.THETA = in.THETA;
    m.ROUGH = in.ROUGH;
    m.A = 0.7853981635 * in.D * in.D;
    m.EPSD = in.ROUGH / in.D;
    m.SINT = std::sin(in.THETA);
    m.COST = std::cos(in.THETA);
    m.C0 = in.C0;
    m.VD = in.VD;
    m.HLSU = in.HLSU;
    m.IVT = in.IVT;
    m.IHLS = in.IHLS;
    m.IFRIC = in.IFRIC;
    return m;
}

double stability_derivative(const MapModel& m, double HEQ, double HG, double UL, double UG,
                            double C) noexcept {
    const double H1 = std::min(1.00001 * HEQ, 0.9999);
    const double H2 = std::max(0.99999 * HEQ, 0.0001);
    // Both limits reached at once: no difference to form; taken as neutral.
    if (H1 == H2) return 0.0;
    double F[2];
    const double Hx[2] = {H1, H2};
    for (int i = 0; i < 2; ++i) {
        // A long wave displaces the interface while the phase fluxes relative
        // to the wave stay those of the equilibrium.
        const double uL = C + (UL - C) * HEQ / Hx[i];
        const double uG = C + (UG - C) * HG / (1.0 - Hx[i]);
        F[i] = force_balance(m, (1.0 - Hx[i]) + Hx[i], uL, uG);
    }
    return (F[0] - F[1]) / (H1 - H2);
}

void PNTMOD(const MapModel& m, double VSL, double VSG, PointResult& r) noexcept {
    r.VSL = VSL;
    r.VSG = VSG;
    r.LIQOVR = false;
    r.FLMLNG = false;
    const double VM = VSL + VSG;

    // Slug-body holdup: user value, the mixture-velocity correlation, or no gas.
    double HLS;
    if (m.IHLS == 1)
        HLS = m.HLSU;
    else if (m.IHLS == 0)
        HLS = 1.0 / (1.0 + std::pow(VM / 8.66, 1.39));
    else
        HLS = 1.0;
    r.HLS = HLS;

    double H = 0.0, HG = 0.0, UL = 0.0, UG = 0.0, C = 0.0;
    bool found = false;
    EQHOLD(m, 1, VM, VSL, VSG, HLS, H, HG, UL, UG, C, found);
    r.HEQ = H;

    double DFDH = found ? stability_derivative(m, H, HG, UL, UG, C) : -1.0;
    DFDH = std::min(std::max(DFDH, -9999.0), 9999.0);
    r.DFDH = DFDH;
    r.STAB = DFDH;
    if (DFDH <= 0.0) {
        r.SLUGOK = false;
        r.HFILM = r.HEQ;
        r.CFILM = C;
        return;
    }

    // Unstable stratified flow: the film behind a slug front must close the
    // slug unit. The film solve starts from the stratified state.
    r.SLUGOK = true;
    bool film_found = false;
    EQHOLD(m, 2, VM, VSL, VSG, HLS, H, HG, UL, UG, C, film_found);
    const double Hs = H, Cs = C;
    r.HFILM = Hs;
    r.CFILM = Cs;
    // Film fraction of the unit (HLS VM - VSL) / (Cs (HLS - Hs)): negative or
    // zero when the slug body cannot shed liquid, above 1 when the film would
    // outgrow the unit.
    if (VSL > HLS * VM) {
        r.STAB = -DFDH;
        r.SLUGOK = false;
        r.LIQOVR = true;
    } else if ((HLS - Hs) * Cs / (HLS * VM - VSL) < 1.0) {
        r.STAB = -DFDH;
        r.SLUGOK = false;
        r.FLMLNG = true;
    }
}

}  // namespace pipecorr
