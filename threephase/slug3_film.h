// Pieces shared by the two three-phase slug models: the slug-unit constants of a
// call and the film-zone closures (oil film on a water film under a gas pocket).
#pragma once

#include <cstdint>

#include "threephase/models.h"

namespace pipecorr {

// Constants of one slug-unit calculation.
struct SlugUnit {
    double VSL, WC0, VM;
    double MUL, RHOLM;  // no-slip oil-water mixture viscosity and density
    double HS0;         // start slug-body holdup
    double VT;          // translational velocity of the slug unit
    double VMAX, VREF, CH;
    double LS, LF0;     // slug-body length and start film length

    SlugUnit(double D, double ANG, double VSG, double VSO, double VSW, double RHOG, double RHOO,
             double RHOW, double VISO, double VISW);
};

// Film-zone geometry and friction of one pass, with the wave roughness and
// the damped interfacial friction factor carried between passes.
struct SlugFilm {
    double D, EPS, RHOG, RHOO, RHOW, VISG, VISO, VISW, SIGGO;
    int32_t IOPT;
    double EW, FI;  // carried between passes
    // geometry of the pass
    double AL = 0, AFO = 0, AFW = 0, AG = 0, PD = 0;
    double SF = 0, SG = 0, SW = 0, SO = 0, SWE = 0, SI = 0, SOW = 0;
    // friction of the pass
    double ReG = 0, FG = 0, FO = 0, FW = 0, TAUW = 0, TAUO = 0, TG = 0;
    GfricRe gG = GfricRe();  // friction factor of the gas at ReG, for the wall and the waves

    // Areas, flat-interface wetted fractions, perimeters and film thickness.
    void geometry(double A, double HFO, double HFW, double HF, double HLF, double HWF, double& WWF,
                  double& WWFW, double& DELTA);
    // Film-zone Reynolds numbers, wall friction factors and wall shears.
    void friction(double VFO, double VFW, double VC);
    // Interfacial friction factor (small-pipe wave form blended with the wave
    // roughness form), damped; updates EW and FI.
    void interfacial(const SlugUnit& u, double VC, double HLF, double VF, double DELTA);
};

// Square root of a squared film velocity keeping its sign, bounded by VM.
double bounded_film_velocity(double V2, double VM);

}  // namespace pipecorr
