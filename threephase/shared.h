// Shared vocabulary and small routines of the three-phase gas-oil-water model
// and of its gas-liquid models.
//
// How to use this header:
//  - The model's per-call state is a GowState. The entry creates one on its
//    stack at the start of every call, sets AREA (pi*D*D*0.25) and OWPAT, and
//    passes it by reference to every model routine that reads or writes the
//    pipe area or the oil-water code. Nothing here is global, so concurrent
//    calls never share state.
//  - Pattern codes are 3-character PatCode values compared with ==; the
//    matching numbers are the IPAT_* and IPATOW_* constants. PAT and IPAT are
//    separate variables (a model may set one without the other).
//  - GOW_G and GOW_PI are the gravity and pi of the whole model; sind/cosd
//    take degrees. truncate_opt turns the double option into IOPT.
//  - GFRIC, WETFR and DBTRN return their single result; SPHASE and HOMOG write
//    only their output references, in full, on every call.
#pragma once

#include <cstdint>
#include <limits>
#include <string_view>

namespace pipecorr {

// Gravity and pi of the three-phase model (pi as used for perimeters and
// angles in radians).
inline constexpr double GOW_G = 9.81;
inline constexpr double GOW_PI = 3.14159265359;

// Sine and cosine of an inclination given in degrees.
double sind(double deg) noexcept;
double cosd(double deg) noexcept;

// The option argument holds an integer; its value truncated toward zero
// selects the small-pipe interfacial-friction form (1 = first form). A value
// outside the 32-bit range (or NaN) gives 0, i.e. the second form.
int32_t truncate_opt(double OPT) noexcept;

// A 3-character flow-pattern code ("D-B", "O/W", ...).
struct PatCode {
    char c[3];
    friend constexpr bool operator==(const PatCode&, const PatCode&) = default;
    constexpr std::string_view str() const noexcept { return {c, 3}; }
};

// Gas-liquid patterns (PAT) and their numbers (IPAT).
inline constexpr PatCode PAT_NA{{'N', '-', 'A'}};   // not yet determined
inline constexpr PatCode PAT_LIQ{{'L', 'I', 'Q'}};  // single-phase liquid
inline constexpr PatCode PAT_DB{{'D', '-', 'B'}};   // dispersed bubble
inline constexpr PatCode PAT_BUB{{'B', 'U', 'B'}};  // bubble
inline constexpr PatCode PAT_INT{{'I', 'N', 'T'}};  // intermittent (slug)
inline constexpr PatCode PAT_STR{{'S', 'T', 'R'}};  // stratified
inline constexpr PatCode PAT_ANN{{'A', 'N', 'N'}};  // annular
inline constexpr PatCode PAT_GAS{{'G', 'A', 'S'}};  // single-phase gas
inline constexpr int32_t IPAT_NA = 0;
inline constexpr int32_t IPAT_LIQ = 1;
inline constexpr int32_t IPAT_DB = 2;
inline constexpr int32_t IPAT_BUB = 3;
inline constexpr int32_t IPAT_INT = 4;
inline constexpr int32_t IPAT_STR = 5;
inline constexpr int32_t IPAT_ANN = 6;
inline constexpr int32_t IPAT_GAS = 7;

// Oil-water patterns (OWPAT) and the numbers that exist (IPATOW).
inline constexpr PatCode OW_NA{{'N', '-', 'A'}};   // not yet determined
inline constexpr PatCode OW_OW{{'O', '/', 'W'}};   // oil dispersed in water
inline constexpr PatCode OW_WO{{'W', '/', 'O'}};   // water dispersed in oil
inline constexpr PatCode OW_WTR{{'W', 'T', 'R'}};  // oil cut below 0.01
inline constexpr PatCode OW_OIL{{'O', 'I', 'L'}};  // oil cut above 0.99
inline constexpr PatCode OW_EMU{{'E', 'M', 'U'}};  // emulsion of given viscosity
inline constexpr PatCode OW_SOW{{'S', 'O', 'W'}};  // stratified oil and water
inline constexpr PatCode OW_SFS{{'S', 'F', 'S'}};  // separated film, dispersed slug body
inline constexpr PatCode OW_AOW{{'A', 'O', 'W'}};  // water layer around the oil
inline constexpr int32_t IPATOW_SOW = 1;
inline constexpr int32_t IPATOW_OW = 5;
inline constexpr int32_t IPATOW_WO = 6;
inline constexpr int32_t IPATOW_EMU = 9;

// State of one three-phase evaluation: the pipe cross-section and the last
// oil-water pattern code.
struct GowState {
    double AREA = 0.0;
    PatCode OWPAT = OW_NA;
};

// Fanning friction factor: 16/Re below 800, Churchill's equation above 1200,
// linear in Re between. RE is non-negative (callers pass |Re|).
double GFRIC(double RE, double EPS) noexcept;

// GFRIC at one Reynolds number for several roughnesses: the parts that depend
// on RE alone are formed once. GfricRe(RE)(EPS) == GFRIC(RE, EPS), bit for bit.
class GfricRe {
public:
    // The helper at RE = 0 (16/RE = +inf), formed without dividing by zero:
    // the value is a placeholder that the callers replace before use.
    GfricRe() noexcept : RE_(0.0), FL_(std::numeric_limits<double>::infinity()) {}
    explicit GfricRe(double RE) noexcept;
    double operator()(double EPS) const noexcept;

private:
    double RE_, FL_, p_ = 0.0, B_ = 0.0, s4_ = 0.0;
};

// Fraction of the wall wetted by a layer of holdup HLAY under a flat
// interface (Biberg's explicit approximation of the wetted angle over pi).
double WETFR(double HLAY) noexcept;

// Liquid superficial velocity above which gas at VSG is dispersed in the
// liquid as bubbles (the VSLDB boundary).
double DBTRN(double D, double EPS, double ANG, double VSG, double RHOL, double RHOG,
             double VISL, double SIGMA) noexcept;

// Single-phase pipe flow of density RHO at velocity V; a gas-like phase
// (RHO <= 400 kg/m3) gets an acceleration term.
void SPHASE(double D, double EPS, double ANG, double P, double RHO, double V, double VIS,
            double& FF, double& DPDX, double& DPF, double& DPG, double& DPA) noexcept;

// Homogeneous (no-slip) dispersed-bubble flow.
void HOMOG(double D, double EPS, double ANG, double VSL, double VSG, double RHOL, double RHOG,
           double VISL, double& HL, double& FF, double& DPDX, double& DPF, double& DPG,
           double& DPA) noexcept;

}  // namespace pipecorr
