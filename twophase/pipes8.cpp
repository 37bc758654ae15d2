#include "twophase/pipes8.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "frame/frame.h"
#include "frame/spfric.h"
#include "twophase/duns_ros.h"

namespace pipecorr {

namespace {

// Griffith's bubble slip velocity of bubble flow, m/s.
constexpr double kBubbleSlip = 0.24;
// Mixture velocity above which the high-velocity liquid distribution
// coefficient applies, m/s (10 ft/s).
constexpr double kHighVelocity = 3.05;

}  // namespace

void VSCAL(int32_t /*IPRINT*/, double GRAV, double D, double RHOL, double VISL, double REN,
           double& VB) noexcept {
    const double s = std::sqrt(GRAV * D);
    VB = 0.5 * s;

    const double a = 8.74e-6 * REN;
    const double V3 = (0.546 + a) * s;
    const double V8 = (0.35 + a) * s;
    const double Vbs = (0.251 + a) * s;

    // Chart coefficient C against REN for bubble Reynolds numbers 3000..8000
    // (index k holds the curve of Reb = 1000 k).
    const double Re = REN;
    std::array<double, 9> Ck{};
    Ck[3] = 1.0 + (0.000259 - 3.1e-8 * Re) * Re;
    Ck[4] = 1.0 + (9.03e-5 - 1.62e-9 * Re) * Re;
    Ck[5] = 1.0 + (6.16e-5 - 2.1e-9 * Re) * Re;
    Ck[6] = 1.0 + (4.42e-5 - 7.39e-10 * Re) * Re;
    Ck[7] = 1.0 + (3.61e-5 - 6.37e-10 * Re) * Re;
    Ck[8] = 1.0 + (3.34e-5 - 8.66e-10 * Re) * Re;
    // Upper REN limit of each band's chart curves.
    constexpr std::array<double, 8> kBandLimit{0, 0, 0, 3000.0, 5000.0, 6000.0, 6000.0, 6000.0};

    double C = -1.0e30;  // no chart value formed yet
    for (int pass = 0; pass < 10; ++pass) {
        const double V0 = VB;
        const double Reb = RHOL * D * VB / VISL;
        if (Reb <= 3000.0) {
            VB = V3;
        } else if (Reb < 8000.0) {
            const int k = std::clamp(static_cast<int>(Reb / 1000.0), 3, 7);
            const double t = Reb / 1000.0 - k;
            if (REN <= kBandLimit[static_cast<std::size_t>(k)]) {
                C = (1.0 - t) * Ck[static_cast<std::size_t>(k)] +
                    t * Ck[static_cast<std::size_t>(k + 1)];
            }
            if (C > 0.0) {
                VB = 0.35 * s * C * (1.0 - std::exp(-0.164 * Reb));
            } else {
                // Orkiszewski's interpolation between the chart ends.
                VB = std::sqrt(Vbs * Vbs + 11170.0 * VISL / (RHOL * std::sqrt(D))) + 0.5 * Vbs;
            }
        } else if (Reb > 8000.0) {
            VB = V8;
        }
        if (std::fabs((VB - V0) / VB) < 0.001) return;
    }
}

void pipes8(int32_t IPRINT, int32_t& IERR, double D, double& GM, double XG, double XL, double RHOG,
            double RHOL, double RHONS, double GG, double GL, double VISG, double VISL, double VM,
            double VSG, double VSL, double SINT, double GRAV, double P, double SIGMA, double EPS,
            double EPSMIN, int32_t& REG, double& VFRAC, int32_t ICHOKE, double& ACCF, double& PGF,
            double& PGH) noexcept {
    double NGV, NLV, ND, NL;
    duns_ros_numbers(D, GM, XG, XL, RHOG, RHOL, VISL, GRAV, SIGMA, NGV, NLV, ND, NL);

    // Griffith-Wallis bubble limit, compared with the no-slip gas volume
    // fraction VSG/VM as in the published criterion (not the mass fraction).
    const double LB = std::max(0.13, 1.071 - 7.139 * VM * VM / (GRAV * D));
    const double GF = VSG / VM;
    const double B2 = 50.0 + 36.0 * NLV;
    const double B3 = 75.0 + 84.0 * std::pow(NLV, 0.75);
    if (LB > GF) {
        REG = 1;
    } else if (GF >= LB && NGV <= B2) {
        REG = 2;
    } else if (NGV > B2 && NGV <= B3) {
        REG = 3;
    } else if (NGV > B3) {
        REG = 4;
    } else {
        REG = 0;
        report_error(IPRINT, IERR, -22, "***PIPES8 ERROR: NO FLOW REGIME FOUND", Blank::before);
        return;
    }

    if (REG == 1) {
        // Griffith bubble flow: constant bubble slip velocity.
        if (!slip_void_fraction(VM, VSG, kBubbleSlip, VFRAC)) {
            report_error(IPRINT, IERR, -23,
                         "***PIPES8 ERROR: LEGITIMATE GRIFFITH VOID FRACTION NOT FOUND",
                         Blank::around);
            return;
        }
        const double HL = 1.0 - VFRAC;
        PGH = -(GRAV * SINT) * (RHOG * VFRAC + RHOL * HL);
        const double f = SPFRIC(EPSMIN, EPS, GL * D / (VISL * HL));
        PGF = -2.0 * f * VSL * GL / (D * HL * HL);
        return;
    }

    if (REG == 2) {
        // Orkiszewski slug flow with the liquid distribution coefficient Gamma
        // of the oil-continuous equations (L: liquid viscosity in centipoise).
        const double REN = RHOL * VM * D / VISL;
        const double L = std::log10(1000.0 * VISL + 1.0);
        const double lgD = std::log10(D);
        const double lgV = std::log10(VM);
        const bool high = VM >= kHighVelocity;
        double gamma;
        if (high) {
            gamma = 0.0824 + 0.244 * lgD +
                    L * (0.00537 / std::pow(D, 1.371) - 0.000798 / std::pow(D, 1.571)) -
                    lgV * (0.722 + 0.63 * lgD + 0.00155 * L / std::pow(D, 1.571));
        } else {
            gamma = std::max(0.00236 * L / std::pow(D, 1.415) - 0.14 + 0.167 * lgV + 0.113 * lgD,
                             -0.213 * VM);
        }

        double VB;
        VSCAL(0, GRAV, D, RHOL, VISL, REN, VB);

        auto slug_density = [&] { return gamma * RHOL + (GM + RHOL * VB) / (VM + VB); };
        double rhos = slug_density();
        if (high) {
            // Lower limit of Gamma at high velocity, applied at most three times.
            auto gamma_min = [&] { return -(VB / (VM + VB)) * (1.0 - rhos / RHOL); };
            double gmin = gamma_min();
            int updates = 0;
            while (gmin > gamma && updates < 3) {
                gamma = gmin;
                rhos = slug_density();
                gmin = gamma_min();
                ++updates;
            }
            if (updates == 3 && gmin > gamma && printing(IPRINT)) {
                emit_blank();
                Line{}.text("***PIPES8 WARNING: TOO MANY ITERATIONS FOR GAMMA, REGIME NUMBER ")
                    .i2(REG)
                    .emit();
            }
        }

        if (rhos <= RHOL && rhos >= RHOG) VFRAC = (RHOL - rhos) / (RHOL - RHOG);
        PGH = -GRAV * SINT * rhos;
        const double f = SPFRIC(EPSMIN, EPS, REN);
        PGF = -(2.0 * f * RHOL * VM * VM / D) * (gamma + (VSL + VB) / (VM + VB));
        return;
    }

    // Transition and mist flow: the Duns and Ros sub-models.
    duns_ros_gradients(IPRINT, IERR, D, GM, RHOG, RHOL, RHONS, GG, GL, VISG, VISL, VM, VSG, VSL,
                       SINT, GRAV, P, SIGMA, EPS, EPSMIN, REG, ICHOKE, NLV, NGV, ND, NL, VFRAC,
                       ACCF, PGF, PGH);
}

}  // namespace pipecorr
