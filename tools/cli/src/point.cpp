/*
 * Carries one operating point from the command line to the library. The option parser fills a
 * PointOptions, to_record settles which form of each flow counts and copies the rest into the
 * library's record, and derive hands that record to the library and turns a refusal code into a
 * usage error that names the option at fault. The limits themselves are tested by the library; the
 * code here only words them, so both callers and messages rest on the same record.
 */
#include "point.h"

#include <cmath>
#include <string>

#include <CLI/CLI.hpp>

#include "common.h"

namespace pipecorr::cli {

// The parser keeps references to the fields of p and writes them while parsing, so p must outlive
// the parse. Values already in p become the defaults shown by the help.
void add_point_options(CLI::App* app, PointOptions& p) {
    const std::string g = "Operating point (defaults: the built-in well example)";
    app->add_option("--diameter", p.diameter, "pipe inside diameter [m]")->capture_default_str()->group(g);
    app->add_option("--roughness", p.roughness, "absolute wall roughness [m]")->capture_default_str()->group(g);
    app->add_option("--angle", p.angle, "inclination above horizontal, upward flow positive [degree]")
        ->capture_default_str()
        ->group(g);
    app->add_option("--pressure", p.pressure, "pressure [Pa]")->capture_default_str()->group(g);
    // The flows are optionals and empty until given, so the help text spells out the default
    // itself; keep it in step with kExampleGasMassFlow and kExampleLiquidMassFlow.
    auto* wg = app->add_option("--gas-mass-flow", p.gas_mass_flow, "gas mass flow [kg/s] (default 0.5)")->group(g);
    auto* wl =
        app->add_option("--liquid-mass-flow", p.liquid_mass_flow, "liquid mass flow [kg/s] (default 6)")->group(g);
    auto* vg = app->add_option("--vsg", p.vsg, "gas superficial velocity [m/s], instead of the gas mass flow")->group(g);
    auto* vl =
        app->add_option("--vsl", p.vsl, "liquid superficial velocity [m/s], instead of the liquid mass flow")->group(g);
    // Giving both forms of one flow is refused at parsing. Without this, to_record would quietly
    // prefer the velocity.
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

// A velocity wins over a mass flow, and with neither the example's mass flow is used: vsg = 2
// gives a velocity of 2 m/s, no gas option at all gives a mass flow of 0.5 kg/s.
PIPECORR_POINT to_record(const PointOptions& p) {
    PIPECORR_POINT r{};
    r.D = p.diameter;
    r.ROUGH = p.roughness;
    r.ANGLE = p.angle;
    r.P = p.pressure;
    r.RHOG = p.gas_density;
    r.RHOL = p.liquid_density;
    r.VISG = p.gas_viscosity;
    r.VISL = p.liquid_viscosity;
    r.SIGMA = p.surface_tension;
    r.GRAV = p.gravity;
    // Kind and value must be chosen by the same test, since GFLOW and LFLOW carry no unit of their
    // own.
    r.GKIND = p.vsg ? PIPECORR_FLOW_VELOCITY : PIPECORR_FLOW_MASS;
    r.GFLOW = p.vsg ? *p.vsg : p.gas_mass_flow.value_or(kExampleGasMassFlow);
    r.LKIND = p.vsl ? PIPECORR_FLOW_VELOCITY : PIPECORR_FLOW_MASS;
    r.LFLOW = p.vsl ? *p.vsl : p.liquid_mass_flow.value_or(kExampleLiquidMassFlow);
    return r;
}

Derived derive(const PointOptions& p) {
    const PIPECORR_POINT r = to_record(p);
    // The error messages below quote r rather than p, so they show the value that was tested, a
    // default flow included.
    Derived d{};
    const int32_t rc = pipecorr_derive_point(&r, &d);
    // With neither form given, the mass flow option is named, because its default is what the
    // library received.
    const std::string gas = p.vsg ? "--vsg" : "--gas-mass-flow";
    const std::string liquid = p.vsl ? "--vsl" : "--liquid-mass-flow";
    // The helpers build the exception and leave the throw to the case, so no case can fall
    // through.
    auto positive = [](const std::string& option, const char* what, double v) {
        return UsageError(option + ": must be a positive " + what + ", got " + exact(v));
    };
    auto nonnegative = [](const std::string& option, const char* what, double v) {
        return UsageError(option + ": must be a " + what + " not below 0, got " + exact(v));
    };
    auto overflow = [](const std::string& option) {
        return UsageError(option + ": gives a mass flux or velocity beyond the range of a double");
    };
    switch (rc) {
        case PIPECORR_POINT_OK:
            return d;
        case PIPECORR_POINT_BAD_D:
            throw positive("--diameter", "diameter in m", r.D);
        case PIPECORR_POINT_BAD_ROUGH:
            throw nonnegative("--roughness", "roughness in m", r.ROUGH);
        case PIPECORR_POINT_BAD_ANGLE:
            throw UsageError("--angle: must lie in [-90, 90] degrees, got " + exact(r.ANGLE));
        case PIPECORR_POINT_BAD_P:
            throw positive("--pressure", "pressure in Pa", r.P);
        case PIPECORR_POINT_BAD_RHOG:
            throw positive("--gas-density", "density in kg/m3", r.RHOG);
        case PIPECORR_POINT_BAD_RHOL:
            throw positive("--liquid-density", "density in kg/m3", r.RHOL);
        case PIPECORR_POINT_RHOL_NOT_ABOVE:
            throw UsageError("--liquid-density: must exceed the gas density (" + num(r.RHOG) + " kg/m3)");
        case PIPECORR_POINT_BAD_VISG:
            throw positive("--gas-viscosity", "viscosity in Pa.s", r.VISG);
        case PIPECORR_POINT_BAD_VISL:
            throw positive("--liquid-viscosity", "viscosity in Pa.s", r.VISL);
        case PIPECORR_POINT_BAD_SIGMA:
            throw positive("--surface-tension", "surface tension in N/m", r.SIGMA);
        case PIPECORR_POINT_BAD_GRAV:
            throw positive("--gravity", "acceleration in m/s2", r.GRAV);
        case PIPECORR_POINT_BAD_AREA:
            throw UsageError("--diameter: the cross-section of " + exact(r.D) + " m is not a representable area");
        case PIPECORR_POINT_BAD_GFLOW:
            throw nonnegative(gas, p.vsg ? "velocity in m/s" : "mass flow in kg/s", r.GFLOW);
        case PIPECORR_POINT_BAD_LFLOW:
            throw nonnegative(liquid, p.vsl ? "velocity in m/s" : "mass flow in kg/s", r.LFLOW);
        case PIPECORR_POINT_GAS_OVERFLOW:
        case PIPECORR_POINT_SUM_OVERFLOW:
            throw overflow(gas);
        case PIPECORR_POINT_LIQ_OVERFLOW:
            throw overflow(liquid);
        case PIPECORR_POINT_NO_FLOW:
            throw UsageError(gas + ": gas and liquid flow are both zero");
        // A code without a case of its own still stops the run instead of passing as a valid
        // point.
        default:
            throw UsageError("the operating point was refused (code " + std::to_string(rc) + ")");
    }
}

// Viscosities are scaled from Pa.s to mPa.s, so 1.5e-5 prints as 0.015. A horizontal pipe counts
// as upward.
std::string describe(const PointOptions& p) {
    return "D = " + num(p.diameter, 4) + " m, roughness " + num(p.roughness, 3) + " m, " + num(p.angle, 4) +
           "\u00b0 " + (p.angle >= 0 ? "upward" : "downward") + "; liquid " + num(p.liquid_density, 4) +
           " kg/m\u00b3, " + num(p.liquid_viscosity * 1e3, 4) + " mPa\u00b7s; gas " + num(p.gas_density, 4) +
           " kg/m\u00b3, " + num(p.gas_viscosity * 1e3, 4) + " mPa\u00b7s";
}

}  // namespace pipecorr::cli
