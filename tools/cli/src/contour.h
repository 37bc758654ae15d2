// Marching squares on a rectangular grid: the region where a sampled field is
// positive, as cell polygons for shading, and its boundary, the zero contour,
// as polylines. Crossings are placed on the cell edges by linear interpolation
// of the field between the two nodes of opposite sign.
#pragma once

#include <cstddef>
#include <vector>

namespace pipecorr::cli {

struct Pt {
    double x, y;
};

struct ScalarGrid {
    std::vector<double> x, y;  // node coordinates, increasing
    std::vector<double> f;     // f[ix * y.size() + iy]
    double at(size_t ix, size_t iy) const { return f[ix * y.size() + iy]; }
};

struct Contour {
    std::vector<std::vector<Pt>> region;    // polygons where f > 0 (cell parts, runs of whole cells), counter-clockwise
    std::vector<std::vector<Pt>> boundary;  // polylines of f = 0; a closed loop repeats its first point
};

Contour marching_squares(const ScalarGrid& g);

}  // namespace pipecorr::cli
