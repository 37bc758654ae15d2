// Slug-flow map point model: the model-input set, the Fanning friction factor
// MAPFF, the two-fluid equilibrium solver EQHOLD and the point model PNTMOD.
#pragma once

#include <cstdint>

#include "pipecorr/flowmap.h"

namespace pipecorr {

// Gravity of the map family.
inline constexpr double MAP_GRAV = 9.81;

// Solves of one film-holdup substitution with the film-level front velocity;
// the longest converging substitution seen on random points took about 1900.
inline constexpr int EQHOLD_MAX_SOLVES = 20000;

// The model-input set, copied from the record before every computation.
struct MapModel {
    double RHOL = 0, VISL = 0, RHOG = 0, VISG = 0;
    double D = 0, THETA = 0, ROUGH = 0;
    double C0 = 0, VD = 0, HLSU = 0;
    int32_t IVT = 0, IHLS = 0, IFRIC = 0;
    double A = 0;                          // cross-section, m2
    double EPSD = 0;                       // relative roughness ROUGH/D
    double SINT = 0, COST = 0;             // sine and cosine of THETA
};

// Copies the model inputs of the record (properties; diameter, angle and
// roughness with the cross-section; options and user values).
MapModel map_model(const MAPIN& in) noexcept;

// Results of one point evaluation.
struct PointResult {
    double VSL = 0, VSG = 0;  // the point
    double HEQ = 0;           // stratified equilibrium holdup
    double DFDH = 0;          // clamped stability derivative, -1 without equilibrium
    double STAB = 0;          // signed map value
    double HLS = 0;           // slug-body holdup used
    double HFILM = 0;         // slug-film holdup (HEQ when stratified flow is stable)
    double CFILM = 0;         // front velocity of the slug-film solve
    bool SLUGOK = false, LIQOVR = false, FLMLNG = false;
};

// Fanning friction factor: laminar 16/Re blended with a turbulent factor,
// equal weights at Re = 2000.
double MAPFF(double RE, double EPSD, int32_t IFRIC) noexcept;

// Wall and interface friction factors of liquid and gas moving at UL and UG.
struct MapFrictions {
    double fL, fG, fi;
};
MapFrictions map_frictions(const MapModel& m, double UL, double UG) noexcept;

// Two-fluid force balance per unit volume at holdup H (gas fraction HG) with
// the phase velocities UL, UG; HSUM is the interface factor H + HG.
double force_balance(const MapModel& m, double HSUM, double UL, double UG) noexcept;

// Translational velocity of the slug front for the film-holdup estimate HF;
// CIN is returned for a model selector outside 0..2.
double front_velocity(const MapModel& m, double HF, double HLS, double VM, double CIN) noexcept;

// Root of the force balance in the transformed holdup t, H = (1 - tanh t)/2.
// MODE 1: stratified flow with the long-wave celerity as frame velocity;
// MODE 2: the film behind a slug front (C is also an input for IVT outside 0..2).
void EQHOLD(const MapModel& m, int MODE, double VM, double VSL, double VSG, double HLS,
            double& H, double& HG, double& UL, double& UG, double& C, bool& found) noexcept;

// Derivative of the force balance at the equilibrium holdup along the
// kinematic path of a long wave travelling at C.
double stability_derivative(const MapModel& m, double HEQ, double HG, double UL, double UG,
                            double C) noexcept;

// One point: stability, slug feasibility and the holdups the curves start from.
void PNTMOD(const MapModel& m, double VSL, double VSG, PointResult& r) noexcept;

}  // namespace pipecorr
