// One operating point in engineering terms and the inputs of the
// correlations derived from it.
#pragma once

#include <optional>
#include <string>

#include <pipecorr.h>

namespace CLI {
class App;
}

namespace pipecorr::cli {

// The built-in example: an upward gas-and-oil well point.
struct PointOptions {
    double diameter = 0.1;          // m, inside diameter
    double roughness = 4.6e-5;      // m, absolute wall roughness
    double angle = 60.0;            // degrees above horizontal
    double pressure = 1.0e7;        // Pa
    std::optional<double> gas_mass_flow;     // kg/s
    std::optional<double> liquid_mass_flow;  // kg/s
    std::optional<double> vsg;               // m/s
    std::optional<double> vsl;               // m/s
    double gas_density = 80.0;      // kg/m3
    double liquid_density = 800.0;  // kg/m3
    double gas_viscosity = 1.5e-5;  // Pa.s
    double liquid_viscosity = 2.0e-3;  // Pa.s
    double surface_tension = 0.02;  // N/m
    double gravity = 9.81;          // m/s2
};

// Flows of the built-in example when neither a mass flow nor a velocity is given.
constexpr double kExampleGasMassFlow = 0.5;     // kg/s
constexpr double kExampleLiquidMassFlow = 6.0;  // kg/s

// Adds the point options to a subcommand.
void add_point_options(CLI::App* app, PointOptions& p);

// Consistent inputs of the correlations at the point, formed by the library.
using Derived = PIPECORR_DERIVED;

// The point as the library's record.
PIPECORR_POINT to_record(const PointOptions& p);

// Checks the point (throws UsageError naming the option) and forms the
// derived inputs.
Derived derive(const PointOptions& p);

// One line describing the pipe and the fluids, for titles.
std::string describe(const PointOptions& p);

}  // namespace pipecorr::cli
