// The `compare` subcommand: the eight two-phase correlations side by side
// at one operating point.
#pragma once

#include <optional>
#include <string>

#include "point.h"

namespace pipecorr::cli {

struct CompareOptions {
    PointOptions point;
    std::optional<double> rhoref;  // kg/m3; default the gas density
    double epsmin = PIPECORR_DEFAULT_EPSMIN;
    int ichoke = 1;
    int method = 0;
    int ihcorr = 0;
    bool json = false;
    std::string input, output;  // CSV table of points and its results
    bool skip_bad_rows = false;
    int threads = 0;
};

void add_compare_options(CLI::App* app, CompareOptions& o);
// The method a two-phase export implements, in words.
const char* method_of(const std::string& export_name);
int run_compare(const CompareOptions& o);

}  // namespace pipecorr::cli
