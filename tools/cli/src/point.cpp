#include "point.h"

#include <cmath>
#include <numbers>

#include <CLI/CLI.hpp>

#include "common.h"

namespace pipecorr::cli {

void add_point_options(CLI::App* app, PointOptions& p) {
    const std::string g = "Operating point (defaults: the built-in well example)";
    app->add_option("--diameter", p.diameter, "pipe inside diameter [m]")->capture_default_str()->group(g);
    app->add_option("--roughness", p.roughness, "absolute wall roughness [m]")->capture_default_str()->group(g);
    app->add_option("--angle", p.angle, "inclination above horizontal, upward flow positive [degree]")
        ->capture_default_str()
        ->group(g);
    app->add_option("--pressure", p.pressure, "pressure [Pa]")->capture_default_str()->group(g);
    auto* wg = app->add_option("--gas-mass-flow", p.gas_mass_flow, "gas mass flow [kg/s] (default 0.5)")->group(g);
    auto* wl =
        app->add_option("--liquid-mass-flow", p.liquid_mass_flow, "liquid mass flow [kg/s] (default 6)")->group(g);
    auto* vg = app->add_option("--vsg", p.vsg, "gas superficial velocity [m/s], instead of the gas mass flow")->group(g);
    auto* vl =
        app->add_option("--vsl", p.vsl, "liquid superficial velocity [m/s], instead of the liquid mass flow")->group(g);
    wg->excludes(vg);
    wl->excludes(vl);
    app->add_option("--gas-density", p.gas_density, "gas density [kg/m3]")->capture_default_str()->group(g);
    app->add_option("--liquid-density", p.liquid_density, "liquid density [kg/m3]")->capture_default_str()->group(g);
    app->add_option("--gas-viscosity", p.gas_viscosity, "gas dynamic viscosity [Pa.s]")->capture_default_str()->group(g);
    app->add_option("--liquid-viscosity", p.liquid_viscosity, "liquid dynamic viscosity [Pa.s]")
        ->capture_default_str()
        ->group(g);
    app->add_option("--surface-tension", p.surface_tension, "gas-liquid surface tension [N/m]")
        ->capture_default_str()
        ->group(g);
    app->add_option("--gravity", p.gravity, "gravitational acceleration of the two-phase correlations [m/s2]")
        ->capture_default_str()
        ->group(g);
}

namespace {

void positive(double v, const char* option, const char* what) {
    if (!std::isfinite(v) || !(v > 0.0))
        throw UsageError(std::string(option) + ": must be a positive " + what + ", got " + exact(v));
}

void nonnegative(double v, const char* option, const char* what) {
    if (!std::isfinite(v) || !(v >= 0.0))
        throw UsageError(std::string(option) + ": must be a " + what + " not below 0, got " + exact(v));
}

// A flux or velocity beyond the range of a double (a huge flow, or a flow
// through a vanishing cross-section) would reach the correlations as inf.
void finite_flow(double flux, double velocity, const char* option) {
    if (!std::isfinite(flux) || !std::isfinite(velocity))
        throw UsageError(std::string(option) + ": gives a mass flux or velocity beyond the range of a double");
}

}  // namespace

Derived derive(const PointOptions& p) {
    positive(p.diameter, "--diameter", "diameter in m");
    nonnegative(p.roughness, "--roughness", "roughness in m");
    if (!std::isfinite(p.angle) || p.angle < -90.0 || p.angle > 90.0)
        throw UsageError("--angle: must lie in [-90, 90] degrees, got " + exact(p.angle));
    positive(p.pressure, "--pressure", "pressure in Pa");
    positive(p.gas_density, "--gas-density", "density in kg/m3");
    positive(p.liquid_density, "--liquid-density", "density in kg/m3");
    if (!(p.liquid_density > p.gas_density))
        throw UsageError("--liquid-density: must exceed the gas density (" + num(p.gas_density) + " kg/m3)");
    positive(p.gas_viscosity, "--gas-viscosity", "viscosity in Pa.s");
    positive(p.liquid_viscosity, "--liquid-viscosity", "viscosity in Pa.s");
    positive(p.surface_tension, "--surface-tension", "surface tension in N/m");
    positive(p.gravity, "--gravity", "acceleration in m/s2");

    Derived d{};
    d.A = std::numbers::pi / 4.0 * p.diameter * p.diameter;
    if (!std::isfinite(d.A) || !(d.A > 0.0))
        throw UsageError("--diameter: the cross-section of " + exact(p.diameter) + " m is not a representable area");
    if (p.vsg) {
        nonnegative(*p.vsg, "--vsg", "velocity in m/s");
        d.VSG = *p.vsg;
        d.GG = p.gas_density * d.VSG;
    } else {
        const double wg = p.gas_mass_flow.value_or(kExampleGasMassFlow);
        nonnegative(wg, "--gas-mass-flow", "mass flow in kg/s");
        d.GG = wg / d.A;
        d.VSG = d.GG / p.gas_density;
    }
    if (p.vsl) {
        nonnegative(*p.vsl, "--vsl", "velocity in m/s");
        d.VSL = *p.vsl;
        d.GL = p.liquid_density * d.VSL;
    } else {
        const double wl = p.liquid_mass_flow.value_or(kExampleLiquidMassFlow);
        nonnegative(wl, "--liquid-mass-flow", "mass flow in kg/s");
        d.GL = wl / d.A;
        d.VSL = d.GL / p.liquid_density;
    }
    const char* gas_option = p.vsg ? "--vsg" : "--gas-mass-flow";
    const char* liquid_option = p.vsl ? "--vsl" : "--liquid-mass-flow";
    finite_flow(d.GG, d.VSG, gas_option);
    finite_flow(d.GL, d.VSL, liquid_option);
    d.GM = d.GG + d.GL;
    if (!(d.GM > 0.0)) throw UsageError(std::string(gas_option) + ": gas and liquid flow are both zero");
    // Each flow alone is representable, their sum need not be.
    finite_flow(d.GM, d.VSG + d.VSL, gas_option);
    d.WG = d.GG * d.A;
    d.WL = d.GL * d.A;
    d.XG = d.GG / d.GM;
    d.XL = d.GL / d.GM;
    d.VM = d.VSG + d.VSL;
    // No-slip density: the phase densities weighted by the input volume fractions.
    const double lambda = d.VSL / d.VM;
    d.RHONS = lambda * p.liquid_density + (1.0 - lambda) * p.gas_density;
    d.SINT = std::sin(p.angle * std::numbers::pi / 180.0);
    d.EPS = p.roughness / p.diameter;
    return d;
}

std::string describe(const PointOptions& p) {
    return "D = " + num(p.diameter, 4) + " m, roughness " + num(p.roughness, 3) + " m, " + num(p.angle, 4) +
           "\u00b0 " + (p.angle >= 0 ? "upward" : "downward") + "; liquid " + num(p.liquid_density, 4) +
           " kg/m\u00b3, " + num(p.liquid_viscosity * 1e3, 4) + " mPa\u00b7s; gas " + num(p.gas_density, 4) +
           " kg/m\u00b3, " + num(p.gas_viscosity * 1e3, 4) + " mPa\u00b7s";
}

}  // namespace pipecorr::cli
