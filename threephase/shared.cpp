// Friction factor, wetted-wall fraction, dispersed-bubble boundary and the
// single-phase and homogeneous models shared by the three-phase model.
#include "threephase/shared.h"

#include <algorithm>
#include <cmath>

namespace pipecorr {

namespace {

constexpr double kDegToRad = 3.14159265358979323846 / 180.0;

inline double pow4(double x) noexcept {
    const double x2 = x * x;
    return x2 * x2;
}

}  // namespace

double sind(double deg) noexcept { return std::sin(deg * kDegToRad); }
double cosd(double deg) noexcept { return std::cos(deg * kDegToRad); }

int32_t truncate_opt(double OPT) noexcept {
    // Truncation toward zero; values that do not fit a 32-bit integer would be
    // undefined to convert, and select the second form like any value but 1.
    if (!(OPT > -2147483649.0 && OPT < 2147483648.0)) return 0;
    return static_cast<int32_t>(OPT);
}

GfricRe::GfricRe(double RE) noexcept : RE_(RE), FL_(RE < 1200.0 ? 16.0 / RE : 0.0) {
    if (RE > 800.0) {
        p_ = std::pow(7.0 / RE, 0.9);
        B_ = pow4(pow4(37530.0 / RE));
        s4_ = pow4(8.0 / RE);
    }
}

double GfricRe::operator()(double EPS) const noexcept {
    double FT = 0.0;
    if (RE_ > 800.0) {
        // Churchill's equation; the 16th and 12th powers by repeated squaring.
        const double a = 2.457 * std::log(1.0 / (p_ + 0.27 * EPS));
        const double A = pow4(pow4(a));
        const double m = 1.0 / std::sqrt(A + B_);
        FT = 2.0 * std::pow(s4_ * s4_ * s4_ + m * m * m, 1.0 / 12.0);
    }
    if (RE_ < 800.0) return FL_;
    if (RE_ > 1200.0) return FT;
    return ((1200.0 - RE_) * FL_ + (RE_ - 800.0) * FT) / 400.0;
}

double GFRIC(double RE, double EPS) noexcept { return GfricRe(RE)(EPS); }

double WETFR(double HLAY) noexcept {
    const double a = std::fabs(HLAY);
    double c = 0.0;
    double Y = 0.0;
    if (a > 1e-6 && a < 0.999999) c = a;
    if (a > 0.999999 && a <= 1.000001) Y = 1.0;
    if (a > 1.000001) c = 1.0 / a;
    if (c > 0.0 && c < 1.0) {
        // Biberg's explicit approximation of the wetted angle over pi.
        const double oc = 1.0 - c;
        const double tc = 1.0 - 2.0 * c;
        Y = c + 0.533659 * (std::cbrt(c) + tc - std::cbrt(oc)) -
            c * oc * tc * (1.0 + 4.0 * (c * c + oc * oc)) / 200.0 / GOW_PI;
    }
    const double E = std::min(1.0, Y);
    return E < 0.01 ? std::max(HLAY, E) : E;
}

double DBTRN(double D, double EPS, double ANG, double VSG, double RHOL, double RHOG,
             double VISL, double SIGMA) noexcept {
    // Slug-front shear strength that disperses the gas into bubbles.
    const double T = (1.25 - 0.5 * std::fabs(sind(ANG))) * 6.32 *
                     std::sqrt(std::fabs(RHOL - RHOG) * GOW_G * SIGMA);
    double v = 2.0;
    for (int k = 1; k <= 500; ++k) {
        double VM = VSG + v;
        const double lam = v / VM;
        const double rhom = lam * RHOL + (1.0 - lam) * RHOG;
        const double Re = std::fabs(D * VM * rhom / VISL);
        const double f = GFRIC(Re, EPS);
        const double VT = Re > 5000.0
                              ? std::sqrt(std::fabs((1.0 / lam - 1.0) * T / (rhom * f)))
                              : std::sqrt(std::fabs((1.0 / lam - 1.0) * T *
                                                    std::sqrt(5000.0 / Re) / (rhom * f)));
        // Bubbles also coalesce below a gas fraction of 0.76.
        const double VN = std::max(VSG / 0.76, VT);
        if (std::fabs((VN - VM) / VM) <= 0.0005) return VM - VSG;
        VM = (4.0 * VM + VN) / 5.0;
        v = VM - VSG;
    }
    return v;
}

void SPHASE(double D, double EPS, double ANG, double P, double RHO, double V, double VIS,
            double& FF, double& DPDX, double& DPF, double& DPG, double& DPA) noexcept {
    DPG = -GOW_G * RHO * sind(ANG);
    const double Re = std::fabs(RHO * D * V / VIS);
    FF = GFRIC(Re, EPS);
    DPF = -2.0 * FF * RHO * V * V / D;
    if (RHO <= 400.0) {
        // Gas-like phase: kinetic-energy acceleration, held below choking.
        const double Ek = std::min(0.95, RHO * V * V / P);
        DPA = (DPG + DPF) * Ek / (1.0 - Ek);
    } else {
        DPA = 0.0;
    }
    DPDX = DPG + DPF + DPA;
}

void HOMOG(double D, double EPS, double ANG, double VSL, double VSG, double RHOL, double RHOG,
           double VISL, double& HL, double& FF, double& DPDX, double& DPF, double& DPG,
           double& DPA) noexcept {
    const double VM = VSL + VSG;
    HL = VSL / VM;
    const double rhom = (1.0 - HL) * RHOG + HL * RHOL;
    // Friction density weighted towards the liquid that carries the wall shear.
    const double rhof = rhom + HL * (RHOL - rhom) / 3.0;
    const double Re = std::fabs(D * rhof * VM / VISL);
    FF = GFRIC(Re, EPS);
    DPF = -2.0 * FF * rhof * VM * VM / D;
    DPG = -GOW_G * rhom * sind(ANG);
    DPDX = DPF + DPG;
    DPA = 0.0;
}

}  // namespace pipecorr
