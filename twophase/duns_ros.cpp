/*
 * Computes the frictional gradient, void fraction, hydrostatic gradient and mist acceleration
 * factor of gas-liquid pipe flow for a regime number chosen by the caller. The caller first forms
 * the dimensionless groups with duns_ros_numbers; duns_ros_gradients then runs DRFRIC, DRVOID and,
 * in mist flow, APGRAD, stopping at a negative IERR. Outside mist flow the void fraction comes
 * from a chart slip number that is made dimensional and solved as a quadratic in
 * slip_void_fraction. No state is kept between calls: results and status travel through reference
 * arguments.
 */
#include "twophase/duns_ros.h"

#include <algorithm>
#include <cmath>

#include "frame/frame.h"
#include "frame/spfric.h"

namespace pipecorr {

namespace {

// Upper end of the film relative roughness of the mist-flow friction: beyond
// it the turbulent friction formula approaches its pole near E = 3.7.
constexpr double kFilmRoughnessMax = 0.5;

double pow10(double y) noexcept { return std::pow(10.0, y); }

// Slip number of bubble flow from the chart factors F1..F4 in x = log10 NL.
double bubble_slip_number(double x, double NLV, double NGV, double ND) noexcept {
    // P1 competes with a straight line on both sides of x = -0.8, and the larger wins. At x = -1,
    // P1 = 0.314 beats 0.137, so F1 = 10^0.314 = 2.06.
    const double P1 = 0.0753 - 0.638 * x - 0.399 * x * x;
    const double y1 = x <= -0.8 ? std::max(0.11 + 0.0203 * (x + 2.35), P1)
                                : std::max(P1, -0.037 - 0.22 * (x - 0.251));
    const double y2 = x <= -0.709 ? std::max(-0.602, -0.308 - 0.927 * x - 0.654 * x * x)
                                  : -0.0788 - 0.212 * x - 0.102 * x * x;
    const double y3 = x <= -0.743
                          ? std::max(-0.064, 0.612 + 0.0077 * x - 0.0546 * x * x + 0.0311 * x * x * x)
                          : 0.564 + 0.0546 * (x + 0.743);
    const double F1 = pow10(y1);
    const double F2 = pow10(y2);
    const double F3 = pow10(y3);
    // F4 is fitted on a linear scale, unlike F1 to F3. The steep line applies up to x of about
    // -2.32, the second up to about -1.24, and 55.5 beyond.
    const double F4 = std::min({-28.3 + 69.9 * (x + 2.82), 6.75 + 45.0 * (x + 2.32), 55.5});
    const double g = NGV / (1.0 + NLV);
    // F4/ND corrects F3 for diameter and can make the gas term negative: at x = -1, F3 = 3.30 and
    // F4 = 55.5, so it does below ND = 16.8.
    return F1 + F2 * NLV + (F3 - F4 / ND) * g * g;
}

// Slip number of slug and transition flow from the chart factors F5..F7.
double slug_slip_number(double x, double NLV, double NGV, double ND) noexcept {
    const double Q = -0.574 + 2.06 * x + 1.37 * x * x;
    double y5;
    if (x <= -1.0) {
        // x + 0.9273 is negative throughout this branch, and pow of a negative base with this
        // exponent would be NaN, hence the fabs. Ending the branch at x = -1 keeps it off the pole
        // at -0.9273.
        y5 = -0.7223 / std::pow(std::fabs(x + 0.9273), 0.2075);
    } else if (x <= -0.6) {
        y5 = Q;
    } else {
        y5 = std::min({Q, -1.305 + 0.501 * (x + 0.5711), -1.08 + 0.283 * (x + 0.1218)});
    }
    const double F5 = pow10(y5);

    double F6;
    if (x < -1.498) {
        // F6 is used as it stands, not as an exponent, and may be negative: at x = -2 the cubic
        // gives -0.092.
        F6 = std::max(0.98 - 2.414 * (x + 2.723),
                      23.2 + 32.11 * x + 14.32 * x * x + 2.044 * x * x * x);
    } else if (x < -1.0) {
        F6 = std::max(0.382 + 3.134 * (x + 1.498), 1.358 + 3.923 * (x + 1.187));
    } else {
        F6 = std::min(8.534 + 26.77 * x + 35.67 * x * x + 15.35 * x * x * x,
                      1.728 + 0.0159 * x + 0.3886 * x * x - 0.2733 * x * x * x);
    }

    const double y7 = x < -0.222 ? -1.6125 - 0.0585 * x + 0.1993 * x * x + 0.044 * x * x * x
                                 : -1.6886 + 0.08643 / (1.096 + x);
    const double F7 = pow10(y7);

    // Liquid flow damps the slip through this square: at x = -1, F7 = 0.040, so NLV = 10 gives den
    // = 1.40 and roughly halves the slip number.
    const double den = 1.0 + F7 * NLV;
    return (1.0 + F5) * (std::pow(NGV, 0.982) + F6 + 0.029 * ND) / (den * den);
}

}  // namespace

void DRLIM(double ND, double /*NL*/, double& L1, double& L2) noexcept {
    // L1 falls log-linearly from 1.99 at ND = 30 to 1.01 at ND = 62.
    if (ND < 30.0) {
        L1 = 1.99;
    } else if (ND > 62.0) {
        L1 = 1.01;
    } else {
        L1 = 1.01 + 0.98 * std::log10(62.0 / ND) / 0.31527043477859146;
    }
    // L2 joins 1.1 continuously at ND = 62 and reaches its floor of 0.2 near ND = 7.2. At ND =
    // 36.9 it is 0.88.
    L2 = ND > 62.0 ? 1.1 : std::max(0.2, 1.1 + 0.96 * std::log10(ND / 62.0));
}

// The pieces meet at both ends, so the factor runs without a jump from 1.011 down to 0.202; X = 10
// gives 10^-0.428 = 0.373.
double DRF2(double X) noexcept {
    const double u = std::log10(X);
    double y;
    if (u < -0.3) {
        y = 0.0048;
    } else if (u > 1.8) {
        y = -0.695;
    } else {
        y = 0.0048 - 0.6998 * (u + 0.3) / 2.1;
    }
    return pow10(y);
}

void DRFRIC(int32_t IPRINT, int32_t REG, double GG, double GL, double VM, double VSG, double VSL,
            double EPSMIN, double EPS, double ND, double RHOL, double RHOG, double VISL,
            double VISG, double D, double SIGMA, double& PGF, int32_t& IERR) noexcept {
    // This test must precede the divisions by viscosity and VSL below.
    const bool bad = RHOL <= 0.0 || RHOG <= 0.0 || VISL <= 0.0 || VISG <= 0.0 || VSG <= 0.0 ||
                     VSL <= 0.0 || D <= 0.0 || SIGMA <= 0.0;
    if (bad) {
        report_error(IPRINT, IERR, -5, "***DRFRIC ERROR: INPUT DATA UNACCEPTABLE", Blank::around);
        return;
    }

    const double ReG = D * GG / VISG;
    const double ReL = D * GL / VISL;
    const double R = VSG / VSL;

    if (REG >= 1 && REG <= 3) {
        // Liquid-wall friction corrected by the gas-liquid velocity ratio. The
        // chart f2(fM R ND^(2/3)) and f3 = 1 + fM sqrt(R/50) are drawn with the
        // Moody factor fM = 4 f1; the gradient itself is the Fanning form.
        const double f1 = SPFRIC(EPSMIN, EPS, ReL);
        const double fM = 4.0 * f1;
        const double f2 = DRF2(fM * R * std::pow(ND, 2.0 / 3.0));
        const double f3 = 1.0 + fM * std::sqrt(R / 50.0);
        PGF = -(2.0 * GL * VM / D) * f1 * f2 / f3;
    } else if (REG == 4) {
        // Gas-core friction on the wave roughness of the liquid film, from the
        // product of the Weber and liquid viscosity numbers.
        const double r = VISL * VSG / SIGMA;
        const double NWeNmu = (RHOG / RHOL) * r * r;
        // The floor of 34 holds until NWeNmu reaches about 0.0044, where the power law takes over.
        const double k = std::max(34.0, 174.8 * std::pow(NWeNmu, 0.302));
        const double Ef = std::min(k * RHOG * SIGMA / (GG * GG * D), kFilmRoughnessMax);
        const double f = SPFRIC(EPSMIN, Ef, ReG);
        PGF = -(2.0 * GG * VM / D) * f;
    }
}

bool slip_void_fraction(double VM, double VSG, double VSLIP, double& VFRAC) noexcept {
    // With VSL = VM - VSG the relation is a^2 - (1 + VM/VSLIP) a + VSG/VSLIP = 0.
    const double b = 1.0 + VM / VSLIP;
    // The smaller root is taken because, with VSL and VSLIP positive, the quadratic is negative at
    // a = 1, which puts the other root above one. For VM = 2, VSG = 1, VSLIP = 1: b = 3, disc = 5,
    // a = 0.382.
    const double disc = b * b - 4.0 * VSG / VSLIP;
    const bool real_root = disc > 0.0;
    VFRAC = real_root ? (b - std::sqrt(disc)) / 2.0 : 0.0;
    return real_root && VFRAC > 0.0 && VFRAC < 1.0;
}

void DRVOID(int32_t IPRINT, int32_t REG, double /*RHOG*/, double RHOL, double /*GG*/,
            double /*GL*/, double VM, double VSG, double GRAV, double SIGMA, double NLV,
            double NGV, double ND, double NL, double& VFRAC, int32_t& IERR) noexcept {
    if (REG == 4) {
        VFRAC = VSG / VM;  // mist: no slip
        return;
    }
    if (REG < 1 || REG > 3) return;

    const double x = std::log10(NL);
    const double S = REG == 1 ? bubble_slip_number(x, NLV, NGV, ND)
                              : slug_slip_number(x, NLV, NGV, ND);
    // Multiplying by this velocity scale undoes the grouping used in NLV and NGV.
    const double VSLIP = S * std::pow(GRAV * SIGMA / RHOL, 0.25);

    if (!slip_void_fraction(VM, VSG, VSLIP, VFRAC))
        report_error(IPRINT, IERR, -20, "***DRVOID ERROR: LEGITIMATE VOID FRACTION NOT FOUND",
                     Blank::around);
}

void APGRAD(int32_t IPRINT, int32_t ICHOKE, int32_t& IERR, double VM, double VSG, double RHONS,
            double P, double& GM, double& ACCF) noexcept {
    // Kinetic-energy term of the gas expanding along the pipe.
    const double Ek = VM * VSG * RHONS / P;
    if (Ek < 1.0) {
        ACCF = 1.0 - Ek;
        return;
    }
    // Choked: a mass flux lower by 1/sqrt(Ek) would bring Ek to 1.
    const double r = 1.0 / std::sqrt(Ek);
    if (ICHOKE == 1) {
        // The status is stored whether or not printing is on, and GM stays as it was.
        store_ierr(IERR, -3);
        if (printing(IPRINT)) {
            Line{}.text("***APGRAD ERROR: MODEL FLOW CHOKED").emit();
            Line{}.text("SCALE DOWN MASS FLOW BY FACTOR ").e12(r).emit();
        }
    } else {
        // Only GM changes; VM and VSG are copies, and gradients computed earlier still belong to
        // the original flux.
        GM = GM * r;
        if (printing(IPRINT)) {
            Line{}.text("***APGRAD: MASS FLUX REDUCED TO ").e12(GM).text(" KG/M2.S").emit();
        }
    }
    ACCF = 1.0;
}

void duns_ros_numbers(double D, double GM, double XG, double XL, double RHOG, double RHOL,
                      double VISL, double GRAV, double SIGMA, double& NGV, double& NLV, double& ND,
                      double& NL) noexcept {
    const double F = std::pow(RHOL / (GRAV * SIGMA), 0.25);
    NGV = XG * GM * F / RHOG;
    NLV = XL * GM * F / RHOL;
    ND = D * std::sqrt(RHOL * GRAV / SIGMA);
    NL = VISL * std::pow(GRAV / (RHOL * SIGMA * SIGMA * SIGMA), 0.25);
}

void duns_ros_gradients(int32_t IPRINT, int32_t& IERR, double D, double& GM, double RHOG,
                        double RHOL, double RHONS, double GG, double GL, double VISG, double VISL,
                        double VM, double VSG, double VSL, double SINT, double GRAV, double P,
                        double SIGMA, double EPS, double EPSMIN, int32_t REG, int32_t ICHOKE,
                        double NLV, double NGV, double ND, double NL, double& VFRAC, double& ACCF,
                        double& PGF, double& PGH) noexcept {
    DRFRIC(IPRINT, REG, GG, GL, VM, VSG, VSL, EPSMIN, EPS, ND, RHOL, RHOG, VISL, VISG, D, SIGMA,
           PGF, IERR);
    if (IERR < 0) return;
    DRVOID(IPRINT, REG, RHOG, RHOL, GG, GL, VM, VSG, GRAV, SIGMA, NLV, NGV, ND, NL, VFRAC, IERR);
    if (IERR < 0) return;
    // This needs the VFRAC just stored by DRVOID, so REG must be 1 to 4. ACCF is handed back
    // separately and is not applied to PGF or PGH here.
    PGH = -(GRAV * SINT) * (RHOG * VFRAC + (1.0 - VFRAC) * RHOL);
    if (REG == 4) APGRAD(IPRINT, ICHOKE, IERR, VM, VSG, RHONS, P, GM, ACCF);
}

}  // namespace pipecorr
