// Closures shared by the slug, film and transition models of the gas-liquid
// flow: slug translational velocity, slug-body length, Oliemans-type
// entrainment, the wetted-wall fraction of a film and the interfacial
// friction of stratified and annular films.
#pragma once

#include <cstdint>

#include "gasliquid/glargs.h"

namespace pipecorr {

// 2*pi as used for the chord angle of the film cross-section.
inline constexpr double GOW_2PI = 6.28318530718;

// Slug-body length: 32 D in level pipes, 16 D in vertical ones.
double slug_body_length(double D, double ANG) noexcept;

// Bendiksen's translational velocity C*VM + drift, with C = 2 (laminar,
// Re <= 2000), 1.3 (turbulent, Re >= 4000) and linear between.
double translational_velocity(double VM, double RE, double D, double ANG, double RHOL,
                              double RHOG) noexcept;
// The drift part of it, and the velocity from a drift formed once.
double slug_drift(double D, double ANG, double RHOL, double RHOG) noexcept;
double translational_velocity(double VM, double RE, double DRIFT) noexcept;

// Slug-front shear strength B of the slug-body holdup closure
// HLS = 1/(1 + T/B).
double slug_front_strength(double ANG, double RHOL, double RHOG, double SIGMA) noexcept;

// Oliemans-type entrainment group x; the entrained fraction is x/(1+x).
double entrainment_group(double D, double VSL, double VSG, double RHOL, double RHOG,
                         double VISL, double VISG, double SIGMA) noexcept;

// The entrainment group with its gas-rate and liquid-rate parts formed
// separately, for iterations that hold one rate fixed.
class Entrainment {
public:
    Entrainment(double D, double RHOL, double RHOG, double VISL, double VISG, double SIGMA) noexcept;
    struct Gas {
        double lead, ReSG;  // 0.003 We^1.8 Fr^-0.92 and ReSG^1.24
    };
    Gas gas(double VSG) const noexcept;
    double liquid(double VSL) const noexcept;  // ReSL^0.7
    double group(const Gas& g, double liquid_part) const noexcept;

private:
    double D, RHOL, RHOG, VISL, VISG, SIGMA;
    double rho_, vis_;  // (RHOL/RHOG)^0.38 and (VISL/VISG)^0.97
};

// Wetted-wall fraction of a liquid film of holdup HLF under gas moving at VC
// over the film at VF; WWF0 is the flat-interface value WETFR(HLF). The wall
// is fully wetted in steep pipes and at high interfacial Froude numbers.
double film_wetted_fraction(double D, double ANG, double RHOL, double RHOG, double HLF,
                            double VF, double VC, double WWF0) noexcept;

// The same for one pipe and fluid pair, its constant parts formed once.
class FilmWetting {
public:
    FilmWetting(double D, double ANG, double RHOL, double RHOG) noexcept;
    double operator()(double HLF, double VF, double VC, double WWF0) const noexcept;

private:
    double D_, RHOG_;
    bool steep_;
    double den_;  // (RHOL - RHOG) g D cos(ANG)
};

// Stratified interfacial friction. Large pipes (D > 0.127 m): Baker's wave
// roughness, which updates EPSI. Small pipes: an Andritsos-Hanratty type
// enhancement of the gas-wall factor fC with the gas superficial velocity
// VSGX against VSGR (IOPT = 1 first form, else second), capped by fCD.
double interfacial_strat(double D, double RHOL, double RHOG, double VISL, double SIGMA,
                         double VF, const GfricRe& gC, double fC, double fCD, double DELTA,
                         double GVF, int32_t IOPT, double& EPSI) noexcept;
// Gas-velocity factor GVF of the small-pipe forms: VSGX/VSGR - 1 for IOPT = 1,
// else |VSGX/VSGR - 1|^0.8.
double strat_gas_factor(double VSGX, double VSGR, int32_t IOPT) noexcept;

// Annular interfacial friction from the gas-core Reynolds and Weber numbers
// and the film thickness in wall units (with the previous FI), capped by fCD.
double interfacial_ann(double D, double RHOL, double RHOG, double VISG, double SIGMA, double VC,
                       double VF, double DELTA, double FI, double fCD) noexcept;

// Blend of the annular and stratified forms by the wetted perimeter over
// film thickness r, scaled by `scale`, kept within [fC, 0.5].
double interfacial_blend(double fIA, double fIS, double r, double fC, double scale) noexcept;

// Gas-liquid slug model on the gas-liquid argument set (pattern "INT", or the
// dispersed-bubble result when the slug body cannot hold the liquid).
void SLUGM(const GowState& S, GLArgs& A, int32_t IOPT) noexcept;

// Dispersed-bubble result on the argument set: homogeneous gradient, the
// common homogeneous outputs and "D-B".
void DBMOD(GLArgs& A) noexcept;

}  // namespace pipecorr
