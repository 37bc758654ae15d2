// The `traverse` and `vlp` subcommands: the pressure along a well or line
// with one or several correlations, and tubing-performance curves with an
// inflow relation and their operating points.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace pipecorr::cli {

// The well, its fluid and its rates, in the units of --units.
struct WellOptions {
    std::string survey;
    std::string units = "si";
    std::string correlations = "pipes7";
    std::optional<double> whp, bhp;
    std::optional<double> wht, bht;
    std::string temperature = "linear-tvd";
    std::optional<double> tsurf, geograd, relax;
    std::optional<double> id, roughness;
    std::string tvd_method = "mincurv";
    std::optional<double> oil_rate, water_rate, glr, gor;
    std::optional<double> api, gas_sg, water_sg;
    double co2 = 0.0, h2s = 0.0;
    std::string zmethod = "kareem";
    std::string holdup_correction = "none";
    bool griffith_wallis = false;
    std::optional<double> max_length, tolerance;
    std::string title;
};

struct TraverseOptions {
    WellOptions well;
    std::string csv, svg, measured, measured_column;
    bool detail = false;
};

struct VlpOptions {
    WellOptions well;
    std::string rates;
    std::optional<double> rate_from, rate_to;
    int rate_count = 30;
    std::optional<double> water_cut;
    std::string ipr = "none";
    std::optional<double> pres, pi, qmax;
    std::string csv, svg;
};

void add_traverse_options(CLI::App* app, TraverseOptions& o);
void add_vlp_options(CLI::App* app, VlpOptions& o);
int run_traverse(const TraverseOptions& o);
int run_vlp(const VlpOptions& o);

}  // namespace pipecorr::cli
