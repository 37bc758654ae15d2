/*
 * Turns a pressure and a temperature into gas, oil and water properties by chaining published
 * fits, with properties as the driver. The gas side runs from pseudo-critical values through the
 * sour-gas correction and reduced conditions to Z, on which density, volume factor and viscosity
 * depend. The oil side runs from bubble point to dissolved gas, then to volume factor, density and
 * viscosity. Range warnings are ORed into one flag word passed along by reference, so it has to be
 * initialised before the first call. No state is kept between calls.
 */
#include "blackoil/blackoil.h"

#include <algorithm>
#include <cmath>

namespace pipecorr::blackoil {

namespace {

// Written as a negated inside test so that NaN, which fails every comparison, counts as outside.
bool outside(double v, double lo, double hi) noexcept { return !(v >= lo && v <= hi); }

}  // namespace

PseudoCritical pseudo_critical_hankinson(double gas_sg) noexcept {
    return {170.5 + 307.3 * gas_sg, 709.6 - 58.7 * gas_sg};
}

// With no CO2 or H2S eps is zero and the input comes back unchanged. With 10% CO2 alone, eps = 120
// * (0.1259 - 0.0251), so the critical temperature drops by about 12.1 degR and the pressure
// shrinks in the same ratio.
PseudoCritical wichert_aziz(PseudoCritical pc, double yco2, double yh2s, int32_t& flags) noexcept {
    const double a = yco2 + yh2s;
    const double b = yh2s;
    if (yco2 > 0.545 || yh2s > 0.738) flags |= PIPECORR_BO_FLAG_SOUR_RANGE;
    const double eps = 120.0 * (std::pow(a, 0.9) - std::pow(a, 1.6)) + 15.0 * (std::sqrt(b) - std::pow(b, 4.0));
    const double tpc = pc.tpc - eps;
    const double ppc = pc.ppc * tpc / (pc.tpc + b * (1.0 - b) * eps);
    return {tpc, ppc};
}

double z_kareem(double ppr, double tpr, int32_t& flags) noexcept {
    // The leading 0.0 is padding that lets the coefficients be indexed from 1.
    static constexpr double a[20] = {0.0,      0.317842,  0.382216, -7.768354, 14.290531, 0.000002, -0.004693,
                                     0.096254, 0.16672,   0.96691,  0.063069,  -1.966847, 21.0581,  -27.0246,
                                     16.23,    207.783,   -488.161, 176.29,    1.88453,   3.05921};
    if (outside(ppr, 0.2, 15.0) || outside(tpr, 1.15, 3.0)) flags |= PIPECORR_BO_FLAG_Z_RANGE;
    const double t = 1.0 / tpr;
    const double t2 = t * t, t3 = t2 * t;
    const double A = a[1] * t * std::exp(a[2] * (1.0 - t) * (1.0 - t)) * ppr;
    const double B = a[3] * t + a[4] * t2 + a[5] * std::pow(t, 6.0) * std::pow(ppr, 6.0);
    const double C = a[9] + a[8] * t * ppr + a[7] * t2 * ppr * ppr + a[6] * t3 * ppr * ppr * ppr;
    const double D = a[10] * t * std::exp(a[11] * (1.0 - t) * (1.0 - t));
    const double E = a[12] * t + a[13] * t2 + a[14] * t3;
    const double F = a[15] * t + a[16] * t2 + a[17] * t3;
    const double G = a[18] + a[19] * t;
    // y comes from a closed expression, so Z needs no iteration. At ppr = 0 it is zero and the
    // return line becomes 0/0; properties rejects the resulting NaN.
    const double y = D * ppr / ((1.0 + A * A) / C - A * A * B / (C * C * C));
    const double dp = D * ppr;
    return dp * (1.0 + y + y * y - y * y * y) / ((dp + E * y * y - F * std::pow(y, G)) * std::pow(1.0 - y, 3.0));
}

double z_papay(double ppr, double tpr, int32_t& flags) noexcept {
    if (outside(ppr, 0.2, 15.0) || outside(tpr, 1.05, 3.0)) flags |= PIPECORR_BO_FLAG_Z_RANGE;
    // For ppr = 2 and tpr = 1.5 this gives 1 - 0.237 + 0.066, about 0.828.
    return 1.0 - 3.52 * ppr / std::pow(10.0, 0.9813 * tpr) + 0.274 * ppr * ppr / std::pow(10.0, 0.8157 * tpr);
}

double gas_density(double gas_sg, double p, double t_rankine, double z) noexcept {
    return 2.7 * gas_sg * p / (z * t_rankine);
}

double gas_fvf(double p, double t_rankine, double z) noexcept { return 0.0283 * z * t_rankine / p; }

double gas_viscosity_lee(double gas_sg, double p, double t_rankine, double z, int32_t& flags) noexcept {
    if (outside(p, 100.0, 8000.0) || outside(t_rankine - kRankine, 100.0, 340.0))
        flags |= PIPECORR_BO_FLAG_GASVIS_RANGE;
    const double m = 28.967 * gas_sg;
    // The fit takes density in g/cm3, so the lb/ft3 value from gas_density cannot be passed in its
    // place.
    const double rho = 0.00149406 * p * m / (z * t_rankine);  // g/cm3
    const double k = (0.00094 + 2.0e-6 * m) * std::pow(t_rankine, 1.5) / (200.0 + 19.0 * m + t_rankine);
    const double x = 3.5 + 986.0 / t_rankine + 0.01 * m;
    const double y = 2.4 - 0.2 * x;
    return k * std::exp(x * std::pow(rho, y));
}

double bubble_point_standing(double rsb, double gas_sg, double api, double t_f, int32_t& flags) noexcept {
    const double y = 0.00091 * t_f - 0.0125 * api;
    // A very small rsb can make this negative. It is then flagged, and solution_gor_standing
    // treats any positive pressure as above the bubble point.
    const double pb = 18.2 * (std::pow(rsb / gas_sg, 0.83) * std::pow(10.0, y) - 1.4);
    if (outside(pb, 130.0, 7000.0) || outside(t_f, 100.0, 258.0) || outside(rsb, 20.0, 1425.0) ||
        outside(api, 16.5, 63.8) || outside(gas_sg, 0.59, 0.95))
        flags |= PIPECORR_BO_FLAG_PB_RANGE;
    return pb;
}

double solution_gor_standing(double p, double pb, double rsb, double gas_sg, double api, double t_f) noexcept {
    // Also covers dead oil: properties passes pb = 0 and rsb = 0, so the answer is 0 at any
    // positive pressure.
    if (p >= pb) return rsb;
    const double y = 0.00091 * t_f - 0.0125 * api;
    // The two Standing fits do not meet exactly at p_b; the gas in solution never
    // exceeds the total.
    return std::min(rsb, gas_sg * std::pow(p / (18.0 * std::pow(10.0, y)), 1.205));
}

// Pressure enters only through rs. Above the bubble point rs stays at its total, so the volume
// factor stays constant there and no compression of the oil is modelled.
double oil_fvf_standing(double rs, double gas_sg, double api, double t_f, int32_t& flags) noexcept {
    const double f = rs * std::sqrt(gas_sg / oil_sg(api)) + 1.25 * t_f;
    const double bo = 0.972 + 1.47e-4 * std::pow(f, 1.175);
    if (outside(bo, 1.024, 2.15)) flags |= PIPECORR_BO_FLAG_BO_RANGE;
    return bo;
}

double oil_density(double api, double gas_sg, double rs, double bo) noexcept {
    return (350.4 * oil_sg(api) + 0.0764 * gas_sg * rs) / (5.61 * bo);
}

// Needs t_f above 0 degF and api above 1, because both go through logarithms and real powers.
double dead_oil_viscosity_glaso(double api, double t_f, int32_t& flags) noexcept {
    if (outside(t_f, 50.0, 300.0) || outside(api, 20.1, 48.1)) flags |= PIPECORR_BO_FLAG_OILVIS_RANGE;
    return 3.141e10 * std::pow(t_f, -3.444) * std::pow(std::log10(api), 10.313 * std::log10(t_f) - 36.447);
}

// At rs = 0 both a and b equal 1, so the dead-oil viscosity is returned unchanged, though flagged
// because 0 lies below the range.
double live_oil_viscosity_chew_connally(double muod, double rs, int32_t& flags) noexcept {
    if (outside(rs, 51.0, 3544.0) || outside(muod, 0.377, 50.0)) flags |= PIPECORR_BO_FLAG_OILVIS_RANGE;
    const double a = 0.2 + 0.8 * std::pow(10.0, -0.00081 * rs);
    const double b = 0.43 + 0.57 * std::pow(10.0, -0.00072 * rs);
    return a * std::pow(muod, b);
}

double water_fvf_gould(double p, double t_f) noexcept {
    const double dt = t_f - 60.0;
    // At 160 degF and 3000 psia: 1 + 0.0121 + 0.0100 - 0.0100, about 1.012.
    return 1.0 + 1.21e-4 * dt + 1.0e-6 * dt * dt - 3.33e-6 * p;
}

double water_density(double water_sg, double bw) noexcept { return 62.4 * water_sg / bw; }

namespace {

// Linear in T between two curves at t_lo and t_hi, held outside (flagged).
double between(double s_lo, double s_hi, double t_lo, double t_hi, double t_f, int32_t& flags) noexcept {
    // Exactly on a curve's temperature the value is returned without a flag; only going beyond it
    // sets one.
    if (t_f <= t_lo) {
        if (t_f < t_lo) flags |= PIPECORR_BO_FLAG_TENSION_RANGE;
        return s_lo;
    }
    if (t_f >= t_hi) {
        if (t_f > t_hi) flags |= PIPECORR_BO_FLAG_TENSION_RANGE;
        return s_hi;
    }
    // For the gas-oil curves at 35 API and 84 degF, halfway between 68 and 100, the ends 30.0 and
    // 28.5 give 29.25.
    return s_lo + (s_hi - s_lo) * (t_f - t_lo) / (t_hi - t_lo);
}

// A tension fit that leaves less than 1 dyn/cm is held there.
double floor_tension(double s, int32_t& flags) noexcept {
    // The negated test also catches NaN, so a fit that breaks down yields 1 and a flag.
    if (!(s >= 1.0)) {
        flags |= PIPECORR_BO_FLAG_TENSION_RANGE;
        return 1.0;
    }
    return s;
}

}  // namespace

double gas_oil_tension_baker(double api, double p, double t_f, int32_t& flags) noexcept {
    const double dead = between(39.0 - 0.2571 * api, 37.5 - 0.2571 * api, 68.0, 100.0, t_f, flags);
    // The pressure factor reaches zero near 3980 psia, so from somewhat below that pressure upward
    // the result is the 1 dyn/cm floor.
    return floor_tension(dead * (1.0 - 0.024 * std::pow(p, 0.45)), flags);
}

double gas_water_tension_hough(double p, double t_f, int32_t& flags) noexcept {
    const double s = between(75.0 - 1.018 * std::pow(p, 0.349), 53.0 - 0.1048 * std::pow(p, 0.637), 74.0, 280.0, t_f,
                             flags);
    return floor_tension(s, flags);
}

int32_t check_fluid(const FieldFluid& f) noexcept {
    // NaN already fails v > 0; isfinite is there to reject infinity as well.
    const auto pos = [](double v) { return std::isfinite(v) && v > 0.0; };
    const auto frac = [](double v) { return std::isfinite(v) && v >= 0.0 && v < 1.0; };
    if (!pos(f.api) || !pos(f.gas_sg) || !pos(f.water_sg) || !frac(f.yco2) || !frac(f.yh2s) ||
        !(f.yco2 + f.yh2s < 1.0) || !std::isfinite(f.rsb) || f.rsb < 0.0 ||
        (f.zmethod != PIPECORR_Z_KAREEM && f.zmethod != PIPECORR_Z_PAPAY))
        return PIPECORR_TRAV_BAD_FLUID;
    return PIPECORR_TRAV_OK;
}

int32_t properties(const FieldFluid& f, double p, double t_f, FieldProps& out) noexcept {
    // Results collect in a local record and reach out only after the last check, so a failed call
    // leaves the caller's record, flags included, as it was.
    FieldProps r{};
    int32_t flags = 0;
    const double tr = t_f + kRankine;
    const PseudoCritical pc = wichert_aziz(pseudo_critical_hankinson(f.gas_sg), f.yco2, f.yh2s, flags);
    r.tpc = pc.tpc;
    r.ppc = pc.ppc;
    r.ppr = p / pc.ppc;
    r.tpr = tr / pc.tpc;
    r.z = f.zmethod == PIPECORR_Z_PAPAY ? z_papay(r.ppr, r.tpr, flags) : z_kareem(r.ppr, r.tpr, flags);
    // Has to precede the gas properties, which divide by Z or use it in a real power.
    if (!std::isfinite(r.z) || !(r.z > 0.0) || !(pc.tpc > 0.0) || !(pc.ppc > 0.0)) return PIPECORR_TRAV_PROPERTY;
    r.rho_g = gas_density(f.gas_sg, p, tr, r.z);
    r.bg = gas_fvf(p, tr, r.z);
    r.mu_g = gas_viscosity_lee(f.gas_sg, p, tr, r.z, flags);

    // For rsb = 0 the fit would give 18.2 * (0 - 1.4) = -25.5 psia, so a dead oil gets 0 instead.
    r.pb = f.rsb > 0.0 ? bubble_point_standing(f.rsb, f.gas_sg, f.api, t_f, flags) : 0.0;
    r.rs = solution_gor_standing(p, r.pb, f.rsb, f.gas_sg, f.api, t_f);
    r.bo = oil_fvf_standing(r.rs, f.gas_sg, f.api, t_f, flags);
    r.rho_o = oil_density(f.api, f.gas_sg, r.rs, r.bo);
    r.mu_od = dead_oil_viscosity_glaso(f.api, t_f, flags);
    r.mu_o = live_oil_viscosity_chew_connally(r.mu_od, r.rs, flags);

    r.bw = water_fvf_gould(p, t_f);
    r.rho_w = water_density(f.water_sg, r.bw);
    // Water viscosity is a fixed 1 cP, whatever the pressure and temperature.
    r.mu_w = 1.0;

    r.sig_go = gas_oil_tension_baker(f.api, p, t_f, flags);
    r.sig_gw = gas_water_tension_hough(p, t_f, flags);
    r.flags = flags;
    // The tensions are not listed because floor_tension already keeps them at 1 or more; mu_od is
    // covered through mu_o, which is computed from it.
    const double checks[] = {r.rho_g, r.bg, r.mu_g, r.bo, r.rho_o, r.mu_o, r.bw, r.rho_w};
    for (double v : checks)
        if (!std::isfinite(v) || !(v > 0.0)) return PIPECORR_TRAV_PROPERTY;
    out = r;
    return PIPECORR_TRAV_OK;
}

FieldFluid field_fluid(const PIPECORR_FLUID& f, double rsb_m3m3) noexcept {
    // The values are matched to FieldFluid by position, so reordering its doubles would silently
    // swap them. Only the gas-oil ratio changes unit: 100 m3/m3 becomes about 561.5 scf/STB.
    return {f.API, f.GAS_SG, f.WATER_SG, f.YCO2, f.YH2S, rsb_m3m3 * units::kScfPerStbPerM3M3, f.ZMETHOD};
}

}  // namespace pipecorr::blackoil
