// The `map` and `slug` subcommands: the slug-flow map of a pipe and fluid,
// and the slug-unit curves at the operating point.
#pragma once

#include <string>

#include "point.h"

namespace pipecorr::cli {

// Model options of the map's point model (the MAPIN selectors).
struct ModelOptions {
    int ivt = 0;
    double c0 = 1.2;
    double vd = 0.0;
    int ihls = 0;
    double hlsu = 1.0;
    int ifric = 1;
};

struct MapOptions {
    PointOptions point;
    ModelOptions model;
    double vsl_from = 0.001, vsl_to = 10.0;
    double vsg_from = 0.01, vsg_to = 100.0;
    int per_decade = 20;
    std::string svg, csv, title;
    bool no_point = false;
};

struct SlugOptions {
    PointOptions point;
    ModelOptions model;
    std::string svg;
    bool json = false;
    bool all = false;
};

void add_map_options(CLI::App* app, MapOptions& o);
void add_slug_options(CLI::App* app, SlugOptions& o);
int run_map(const MapOptions& o);
int run_slug(const SlugOptions& o);

}  // namespace pipecorr::cli
