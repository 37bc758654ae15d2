// Black-oil fluid properties in US field units (psia, degF/degR, lb/ft3, cP,
// dyn/cm, scf/STB), each correlation a small routine. Values outside a
// correlation's fitted range are computed and flagged (PIPECORR_BO_FLAG_*),
// never refused; the traverse converts to SI at the call of a correlation.
#pragma once

#include <cstdint>

#include "pipecorr/traverse.h"

namespace pipecorr::blackoil {

constexpr double kRankine = 459.67;       // degR at 0 degF
constexpr double kStdPressurePsia = 14.7; // standard conditions: 14.7 psia, 60 degF
constexpr double kStdTempF = 60.0;

// Stock-tank oil specific gravity (water = 1) from API gravity.
inline double oil_sg(double api) noexcept { return 141.5 / (api + 131.5); }

struct PseudoCritical {
    double tpc;  // degR
    double ppc;  // psia
};

// Hankinson, Thomas and Phillips (1969), natural gas of gravity gas_sg:
// T_pc = 170.5 + 307.3 g, p_pc = 709.6 - 58.7 g. Sweet natural gases.
PseudoCritical pseudo_critical_hankinson(double gas_sg) noexcept;

// Wichert and Aziz (1972) sour-gas correction of pseudo-critical properties;
// data to 54.5 mol% CO2 and 73.8 mol% H2S (flagged beyond).
PseudoCritical wichert_aziz(PseudoCritical pc, double yco2, double yh2s, int32_t& flags) noexcept;

// Kareem, Iwalewa and Al-Marhoun (2016) explicit Z factor, full form; fitted for
// 0.2 <= p_pr <= 15, 1.15 <= T_pr <= 3.
double z_kareem(double ppr, double tpr, int32_t& flags) noexcept;

// Papay (1968) explicit fit of the Standing-Katz chart; flagged outside the
// chart (0.2 <= p_pr <= 15, 1.05 <= T_pr <= 3).
double z_papay(double ppr, double tpr, int32_t& flags) noexcept;

// Real-gas density rho_g = 2.7 g p / (Z T_R), lb/ft3 (molar mass of air 28.97).
double gas_density(double gas_sg, double p, double t_rankine, double z) noexcept;

// Gas formation volume factor B_g = 0.0283 Z T_R / p, ft3/scf.
double gas_fvf(double p, double t_rankine, double z) noexcept;

// Lee, Gonzalez and Eakin (1966) gas viscosity, cP, with the denominator constant
// 200 (the paper prints 209); data 100-8000 psia, 100-340 degF.
double gas_viscosity_lee(double gas_sg, double p, double t_rankine, double z, int32_t& flags) noexcept;

// Standing (1981) bubble point, psia, from the solution GOR at the bubble point
// (scf/STB); Standing's data: 130-7000 psia, 100-258 degF, Rs 20-1425 scf/STB,
// 16.5-63.8 API, gas gravity 0.59-0.95.
double bubble_point_standing(double rsb, double gas_sg, double api, double t_f, int32_t& flags) noexcept;

// Standing (1947) solution GOR, scf/STB: R_b at or above p_b, else
// g (p / (18 10^y))^1.205 with y = 0.00091 T - 0.0125 API. Same data range.
double solution_gor_standing(double p, double pb, double rsb, double gas_sg, double api, double t_f) noexcept;

// Standing (1947) oil formation volume factor below the bubble point, bbl/STB:
// 0.972 + 1.47e-4 F^1.175, F = Rs (g/g_o)^0.5 + 1.25 T; data B_o 1.024-2.15.
double oil_fvf_standing(double rs, double gas_sg, double api, double t_f, int32_t& flags) noexcept;

// Oil density from the mass of a stock-tank barrel and its dissolved gas:
// (350.4 g_o + 0.0764 g Rs) / (5.61 B_o), lb/ft3. Exact balance, no range.
double oil_density(double api, double gas_sg, double rs, double bo) noexcept;

// Glaso (1980) dead-oil viscosity, cP, T in degF; data 50-300 degF, 20.1-48.1 API.
double dead_oil_viscosity_glaso(double api, double t_f, int32_t& flags) noexcept;

// Chew and Connally (1959) live-oil viscosity, closed-form fit of their chart,
// cP; data Rs 51-3544 scf/STB, dead-oil viscosity 0.377-50 cP.
double live_oil_viscosity_chew_connally(double muod, double rs, int32_t& flags) noexcept;

// Gould (1974) water formation volume factor, bbl/STB (no range stated).
double water_fvf_gould(double p, double t_f) noexcept;

// Water density 62.4 g_w / B_w, lb/ft3.
double water_density(double water_sg, double bw) noexcept;

// Baker and Swerdloff (1956) gas-oil tension, dyn/cm: dead oil at 68 and 100 degF,
// linear between, held outside (flagged); live-oil factor 1 - 0.024 p^0.45.
// Held at 1 dyn/cm at least (flagged) where the factor leaves nothing.
double gas_oil_tension_baker(double api, double p, double t_f, int32_t& flags) noexcept;

// Hough, Rzasa and Wood (1951) gas-water tension, fitted form, dyn/cm: 74 and
// 280 degF curves, linear between, held outside (flagged); at least 1 dyn/cm.
double gas_water_tension_hough(double p, double t_f, int32_t& flags) noexcept;

// All properties of a fluid at p (psia) and T (degF), in field units.
struct FieldProps {
    double pb, rs, bo, rho_o, mu_o, mu_od;   // psia, scf/STB, bbl/STB, lb/ft3, cP, cP
    double z, bg, rho_g, mu_g;               // -, ft3/scf, lb/ft3, cP
    double bw, rho_w, mu_w;                  // bbl/STB, lb/ft3, cP
    double sig_go, sig_gw;                   // dyn/cm
    double tpc, ppc, ppr, tpr;               // degR, psia, -, -
    int32_t flags;
};

// Fluid in field units; checked by check_fluid.
struct FieldFluid {
    double api, gas_sg, water_sg, yco2, yh2s;
    double rsb;  // scf/STB, total solution GOR above the bubble point
    int32_t zmethod;
};

// PIPECORR_TRAV_OK or PIPECORR_TRAV_BAD_FLUID for a non-physical fluid.
int32_t check_fluid(const FieldFluid& f) noexcept;

// Properties at p > 0 psia and T (degF, above absolute zero). The bubble point
// depends on T and RSB only. PIPECORR_TRAV_PROPERTY where Z or a volume factor is
// not positive or not finite (out untouched), else PIPECORR_TRAV_OK.
int32_t properties(const FieldFluid& f, double p, double t_f, FieldProps& out) noexcept;

// Unit conversions used at the boundary between SI and field units.
namespace units {
constexpr double kPaPerPsi = PIPECORR_UNIT_PSI;
constexpr double kMPerFt = PIPECORR_UNIT_FT;
constexpr double kM3PerBbl = PIPECORR_UNIT_BBL;
constexpr double kM3PerScf = PIPECORR_UNIT_SCF;
constexpr double kKgM3PerLbFt3 = 16.01846337396014;
constexpr double kPaSPerCp = 1e-3;
constexpr double kNmPerDyncm = 1e-3;
constexpr double kScfPerStbPerM3M3 = kM3PerBbl / kM3PerScf;  // scf/STB per m3/m3: 5.614583
inline double f_from_k(double k) noexcept { return (k - 273.15) * 1.8 + 32.0; }
inline double k_from_f(double f) noexcept { return (f - 32.0) / 1.8 + 273.15; }
}  // namespace units

// SI fluid record to field units (no checks).
FieldFluid field_fluid(const PIPECORR_FLUID& f, double rsb_m3m3) noexcept;

}  // namespace pipecorr::blackoil
