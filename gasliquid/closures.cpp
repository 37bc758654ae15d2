// Closures shared by the gas-liquid slug, film and transition models.
#include "gasliquid/closures.h"

#include <algorithm>
#include <cmath>

namespace pipecorr {

// Forms the algebraic closures that the slug, film and transition models evaluate repeatedly
// inside their iterations. In a film evaluation, FilmWetting turns the flat-interface fraction
// into a wetted fraction, then the stratified and annular friction factors are formed separately
// and interfacial_blend merges them by film geometry. Entrainment and FilmWetting form their
// constant terms at construction, so a solver varying one rate pays for that part alone. Apart
// from EPSI, which interfacial_strat rewrites in large pipes, no closure here keeps state between
// calls.
double slug_body_length(double D, double ANG) noexcept {
    const double c = cosd(ANG);
    const double s = sind(ANG);
    return (32.0 * c * c + 16.0 * s * s) * D;
}

double translational_velocity(double VM, double RE, double D, double ANG, double RHOL,
                              double RHOG) noexcept {
    return translational_velocity(VM, RE, slug_drift(D, ANG, RHOL, RHOG));
}

double slug_drift(double D, double ANG, double RHOL, double RHOG) noexcept {
    return (0.54 * cosd(ANG) + 0.35 * sind(ANG)) * std::sqrt(GOW_G * D * std::fabs(RHOL - RHOG) / RHOL);
}

double translational_velocity(double VM, double RE, double DRIFT) noexcept {
    double C;
    if (RE <= 2000.0) {
        C = 2.0;
    } else if (RE >= 4000.0) {
        C = 1.3;
    } else {
        // Meets both limits without a jump: RE = 3000 gives C = 2.0 - 0.7 * 0.5 = 1.65.
        C = 2.0 - 0.7 * (RE - 2000.0) / 2000.0;
    }
    return C * VM + DRIFT;
}

double slug_front_strength(double ANG, double RHOL, double RHOG, double SIGMA) noexcept {
    return (1.25 - 0.5 * std::fabs(sind(ANG))) * 3.16 *
           std::sqrt(std::fabs(RHOL - RHOG) * GOW_G * SIGMA);
}

double entrainment_group(double D, double VSL, double VSG, double RHOL, double RHOG,
                         double VISL, double VISG, double SIGMA) noexcept {
    const Entrainment e(D, RHOL, RHOG, VISL, VISG, SIGMA);
    return e.group(e.gas(VSG), e.liquid(VSL));
}

Entrainment::Entrainment(double D_, double RHOL_, double RHOG_, double VISL_, double VISG_,
                         double SIGMA_) noexcept
    : D(D_), RHOL(RHOL_), RHOG(RHOG_), VISL(VISL_), VISG(VISG_), SIGMA(SIGMA_),
      rho_(std::pow(RHOL_ / RHOG_, 0.38)), vis_(std::pow(VISL_ / VISG_, 0.97)) {}

// VSG must be nonzero, because a zero Fr raised to -0.92 is infinite.
Entrainment::Gas Entrainment::gas(double VSG) const noexcept {
    const double We = std::fabs(RHOG * VSG * VSG * D / SIGMA);
    const double Fr = std::fabs(VSG / std::sqrt(GOW_G * D));
    const double ReSG = std::fabs(RHOG * VSG * D / VISG);
    return {0.003 * std::pow(We, 1.8) * std::pow(Fr, -0.92), std::pow(ReSG, 1.24)};
}

double Entrainment::liquid(double VSL) const noexcept {
    return std::pow(std::fabs(RHOL * VSL * D / VISL), 0.7);
}

double Entrainment::group(const Gas& g, double liquid_part) const noexcept {
    return g.lead * liquid_part * rho_ * vis_ / g.ReSG;
}

double film_wetted_fraction(double D, double ANG, double RHOL, double RHOG, double HLF,
                            double VF, double VC, double WWF0) noexcept {
    return FilmWetting(D, ANG, RHOL, RHOG)(HLF, VF, VC, WWF0);
}

// den_ is initialised from steep_, so steep_ must stay declared before it in the class.
FilmWetting::FilmWetting(double D, double ANG, double RHOL, double RHOG) noexcept
    : D_(D), RHOG_(RHOG), steep_(std::fabs(ANG) >= 85.0),
      den_(steep_ ? 0.0 : (RHOL - RHOG) * GOW_G * D * cosd(ANG)) {}

double FilmWetting::operator()(double HLF, double VF, double VC, double WWF0) const noexcept {
    // Must come before Fr is formed, since den_ is zero in steep pipes.
    if (steep_) return 1.0;
    const double D = D_, RHOG = RHOG_;
    const double dv = VC - VF;
    const double Fr = RHOG * dv * dv / den_ / (0.7 * std::sqrt((1.0 - HLF) / HLF));
    if (Fr > 20.0) return 1.0;
    const double s = std::sin(GOW_PI * WWF0);
    const double Y = D * s * s * s / (-9.424777960770001 * HLF);
    const double Z = (std::pow(HLF, 1.2) - 1.0) * D / 4.0;
    // Y and Z nearly equal would make the division by Z - Y below blow up.
    if (std::fabs(Z - Y) / D < 1e-6) return 1.0;
    // The floor keeps the logarithm finite when Y vanishes, as it does for WWF0 = 0.
    const double L = std::log(std::max(1e-6, Y / Z));
    const double FrL = std::pow(Fr, 1.4) * L;
    // Keeps std::exp below clear of overflow, which for a double starts near an exponent of 709.
    if (std::fabs(FrL) > 600.0) return 1.0;
    const double E = Y / std::exp(FrL);
    // With Fr = 0, E equals Y, the tangent's argument is -pi/3 and W falls back to WWF0; at E = Z
    // the argument is +pi/3 and W reaches 1.
    const double W = (1.0 + WWF0) / 2.0 +
                     (1.0 - WWF0) * std::tan(GOW_PI * (2.0 * E - Y - Z) / (3.0 * (Z - Y))) / 3.464;
    if (W > 1.0 || E > Z) return 1.0;
    return W;
}

double interfacial_strat(double D, double RHOL, double RHOG, double VISL, double SIGMA,
                         double VF, const GfricRe& gC, double fC, double fCD, double DELTA,
                         double GVF, int32_t IOPT, double& EPSI) noexcept {
    if (D > 0.127) {
        // EPSI cancels between the two factors, so X does not depend on its size, but the caller
        // must still seed it with a nonzero value.
        const double X =
            (EPSI * RHOG * VF * VF / SIGMA) * (VISL * VISL / (EPSI * RHOL * SIGMA));
        // The two branches nearly meet at X = 0.005, where 170 * X^0.3 is about 34.7.
        const double k = X <= 0.005 ? 34.0 * SIGMA / (RHOG * VF * VF)
                                    : 170.0 * SIGMA * std::pow(X, 0.3) / (RHOG * VF * VF);
        EPSI = std::min(0.25 * DELTA, k);
        return gC(EPSI / D);
    }
    double fIS;
    if (IOPT == 1) {
        fIS = fC * (1.0 + 15.0 * std::sqrt(std::fabs(2.0 * DELTA / D)) * GVF);
    } else {
        fIS = fC * (1.0 + 21.0 * std::pow(std::fabs(DELTA / D), 0.72) * GVF);
    }
    return std::min(fIS, fCD);
}

// Use the same IOPT here as in interfacial_strat. For VSGX below VSGR the first form is negative
// and pulls fIS under fC, which the lower limit in interfacial_blend then catches.
double strat_gas_factor(double VSGX, double VSGR, int32_t IOPT) noexcept {
    return IOPT == 1 ? VSGX / VSGR - 1.0 : std::pow(std::fabs(VSGX / VSGR - 1.0), 0.8);
}

double interfacial_ann(double D, double RHOL, double RHOG, double VISG, double SIGMA, double VC,
                       double VF, double DELTA, double FI, double fCD) noexcept {
    const double Re1 = std::fabs(RHOG * VC * D / VISG);
    const double We = RHOG * VC * VC * D / SIGMA;
    const double dv = VC - VF;
    // FI is the value from the preceding evaluation, so the result depends on the order in which
    // film velocities are tried.
    const double dplus = DELTA * std::sqrt(std::fabs(FI * 0.5 * RHOG * dv * dv) * RHOG) / VISG;
    // The bracket is 1 when dplus equals its threshold, e.g. 20 for RHOG/RHOL = 0.01; thinner
    // films fall below the smooth-pipe factor.
    const double fa = (0.046 / std::pow(Re1, 0.2)) *
                      (1.0 + 13.8 * (dplus - 200.0 * std::sqrt(RHOG / RHOL)) *
                                 std::pow(We, 0.2) / std::pow(Re1, 0.6));
    return std::min(fCD, fa);
}

double interfacial_blend(double fIA, double fIS, double r, double fC, double scale) noexcept {
    // At r = 50 both forms weigh equally; larger r, a thin film on a wide perimeter, favours fIA.
    const double f = scale * (fIA + 50.0 * fIS / r) / (50.0 / r + 1.0);
    // The 0.5 cap is applied last, so it wins even over a larger fC.
    return std::min(0.5, std::max(fC, f));
}

}  // namespace pipecorr
