// Dispersed-bubble (or liquid-only) flow with an oil-water dispersion. The gas
// is shared over oil and water in proportion to their flows; each liquid is a
// pseudo-phase carrying its share. Dense and dilute dispersion criteria decide
// whether one liquid keeps the other dispersed, otherwise the layers separate.
#include <cmath>
#include <cstdint>

#include "threephase/models.h"

namespace pipecorr {

namespace {

// Critical velocity of the carrier liquid that keeps drops of the dispersed
// pseudo-phase (flux Bd, density rd) in a carrier of density rc and viscosity
// visc dispersed. Dense criterion: drops at the packing limit broken by the
// turbulent wall shear; dilute criterion: maximum stable drop size against the
// drop size the turbulence produces.
struct DispersionCriteria {
    double D, EPS, K, dm, SIGOW;

    double dense(double Bd, double rd, double rc, double visc) const {
        double W = 1.0;
        double V = 0.0;
        for (int pass = 0; pass < kDispersionPassLimit; ++pass) {
            const double U = W + Bd;
            const double phi = 0.7 * Bd / U;
            const double c = 1.0 - phi;
            const double rho = rd * phi + rc * c;
            const double Re = std::fabs(D * rho * U / (visc / std::pow(c, 2.5)));
            V = std::sqrt(std::fabs((phi / c) * K / (GFRIC(Re, EPS) * rho)));
            if (std::fabs((V - U) / U) <= 0.0005) break;
            W = (9.0 * U + V) / 10.0 - Bd;
            if (W < 0.0) break;
        }
        return V - Bd;
    }

    double dilute(double Bd, double rd, double rc, double visc) const {
        double W = 1.0;
        double X = 0.0;
        // The carrier's part of the drop-size ratio does not change between passes.
        const double Q = 2.0 * dm * std::pow(rc / SIGOW, 0.6);
        for (int pass = 0; pass < kDispersionPassLimit; ++pass) {
            const double phi = 0.7 * Bd / (Bd + W);
            const double c = 1.0 - phi;
            const double Re = std::fabs((Bd + W) * (rd * phi + rc * c) * D / (visc / std::pow(c, 2.5)));
            X = std::pow((4.15 * std::sqrt(std::fabs(phi)) + 0.725) /
                             (Q * std::pow(2.0 * GFRIC(Re, EPS) / D, 0.4)),
                         0.83) -
                Bd;
            if (std::fabs((X - W) / W) <= 0.0005) break;
            W = (9.0 * W + X) / 10.0;
            if (W < 0.0) break;
        }
        return X;
    }
};

}  // namespace

void DISP3(GowState& st, double D, double EPS, double ANG, double VSO, double VSW, double VSG,
           double RHOO, double RHOW, double RHOG, double VISO, double VISW, double SIGOW,
           double& HW, double& DPDX, double& DPA, double& DPF, double& DPG, PatCode& OWPAT,
           int32_t& IPATOW, double& WWFW, int32_t& ITNO) {
    st.AREA = 0.7853981633975 * D * D;
    const double VSL = VSO + VSW;
    const double VM = VSL + VSG;
    const double OC = VSO / VSL;
    // Pseudo-phases: each liquid with its proportional share of the gas.
    const double BO = VSO + VSO * VSG / VSL;
    const double BW = VSW + VSG * VSW / VSL;
    const double ROG = (RHOO * VSO + VSO * VSG * RHOG / VSL) / BO;
    const double RWG = (RHOW * VSW + RHOG * VSG * VSW / VSL) / BW;

    const double R = std::pow(VISO / VISW, 0.4);
    const double OCINV = R / (1.0 + R);
    const bool water_in_oil = OCINV <= OC;
    const double MUT =
        water_in_oil ? VISO * std::pow((2.0 * VISO + VISW) / (3.0 * VISO), (1.0 - OC) / (1.0 - OCINV))
                     : VISW;
    // Reynolds-weighted viscosity of a water-continuous dispersion.
    const double wO = std::pow(std::fabs(BO * ROG * D / VISO), 0.38);
    const double wW = std::pow(std::fabs(BW * RWG * D / VISW), 0.38);
    const double MUW = (VISO * wO + VISW * wW) / (wO + wW);

    const double sin_t = sind(ANG);
    // Homogeneous closure, oil- or water-continuous. The water holdup is the
    // water cut times the no-slip liquid holdup VSL/VM.
    auto closure = [&](bool oil_continuous) {
        const double WC = BW / VM;
        HW = WC * VSL / VM;
        const double RHOM = ROG * (1.0 - WC) + RWG * WC;
        const double Re = oil_continuous ? std::fabs(VM * RHOM * D / MUT) : std::fabs(RWG * VM * D / MUW);
        const double f = GFRIC(Re, EPS);
        DPF = -2.0 * f * RHOM * VM * VM / D;
        DPG = -GOW_G * RHOM * sin_t;
        DPA = 0.0;
        DPDX = DPF + DPG;
    };
    auto oil_in_water = [&] {
        IPATOW = 5;
        WWFW = 1.0;
        OWPAT = OW_OW;
        closure(false);
    };
    auto water_in_oil_result = [&] {
        IPATOW = 6;
        WWFW = 0.0;
        OWPAT = OW_WO;
        closure(true);
    };

    if (std::fabs(ANG) > 60.0) {
        if (OC <= OCINV)
            oil_in_water();
        else
            water_in_oil_result();
        return;
    }
    IPATOW = water_in_oil ? 6 : 5;
    OWPAT = water_in_oil ? OW_WO : OW_OW;
    if (OC > 0.9) {
        closure(true);
        return;
    }
    if (OC < 0.1) {
        closure(false);
        return;
    }

    HW = VSW / VM;
    const double drho = std::fabs(RWG - ROG);
    const double K = (1.25 - 0.5 * std::fabs(sin_t)) * 6.32 * std::sqrt(SIGOW * GOW_G * drho);
    const double dm = std::sqrt(0.4 * SIGOW / (drho * GOW_G));
    const DispersionCriteria crit{D, EPS, K, dm, SIGOW};

    const double V1 = crit.dense(BO, ROG, RWG, VISW);
    const double V2 = crit.dilute(BO, ROG, RWG, VISW);
    if (BW > std::fmax(V1, V2) && OCINV >= OC) {
        oil_in_water();
        return;
    }
    const double V3 = crit.dense(BW, RWG, ROG, VISO);
    const double V4 = crit.dilute(BW, RWG, ROG, VISO);
    if (BO > std::fmax(V3, V4) && OCINV <= OC) {
        water_in_oil_result();
        return;
    }

    // Neither liquid keeps the other dispersed: separate layers.
    IPATOW = 1;
    OWPAT = OW_SOW;
    double VWL = 0.0, SWL = 0.0;
    STROW(st, D, EPS, ANG, BO, BW, ROG, RWG, VISO, VISW, DPDX, DPA, DPF, DPG, OWPAT, HW, VWL, SWL,
          WWFW, ITNO);
    // The layer holdup of the pseudo-phase flow, as a water holdup of the pipe.
    HW = VSL * HW / VM;
}

}  // namespace pipecorr
