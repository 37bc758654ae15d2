#include "contour.h"

#include <array>
#include <cstdint>
#include <map>
#include <stdexcept>

namespace pipecorr::cli {
namespace {

struct Vertex {
    Pt p;
    int64_t edge;  // global id of the crossed edge, -1 for a cell corner
};

struct Segment {
    Vertex a, b;
};

}  // namespace

Contour marching_squares(const ScalarGrid& g) {
    const size_t nx = g.x.size(), ny = g.y.size();
    if (g.f.size() != nx * ny) throw std::logic_error("marching_squares: grid size mismatch");
    Contour out;
    if (nx == 0 || ny == 0) return out;
    auto inside = [&](size_t ix, size_t iy) { return g.at(ix, iy) > 0.0; };
    // Edge ids: along x between (ix, iy) and (ix+1, iy) -> 2 (ix ny + iy);
    // along y between (ix, iy) and (ix, iy+1) -> 2 (ix ny + iy) + 1.
    auto crossing = [&](size_t ax, size_t ay, size_t bx, size_t by) {
        const double fa = g.at(ax, ay), fb = g.at(bx, by);
        // fa and fb lie on opposite sides of zero (one > 0, the other <= 0), so fa != fb.
        const double t = fa / (fa - fb);
        Vertex v;
        v.p = {g.x[ax] + t * (g.x[bx] - g.x[ax]), g.y[ay] + t * (g.y[by] - g.y[ay])};
        const size_t lx = ax < bx ? ax : bx, ly = ay < by ? ay : by;
        v.edge = static_cast<int64_t>(2 * (lx * ny + ly) + (ax == bx ? 1 : 0));
        return v;
    };

    std::vector<Segment> segs;
    auto full = [&](size_t ix, size_t iy) {
        return inside(ix, iy) && inside(ix + 1, iy) && inside(ix, iy + 1) && inside(ix + 1, iy + 1);
    };
    for (size_t ix = 0; ix + 1 < nx; ++ix) {
        for (size_t iy = 0; iy + 1 < ny; ++iy) {
            if (full(ix, iy)) {
                // A run of cells wholly inside is shaded as one rectangle.
                size_t end = iy + 1;
                while (end + 1 < ny && full(ix, end)) ++end;
                out.region.push_back({{g.x[ix], g.y[iy]}, {g.x[ix + 1], g.y[iy]}, {g.x[ix + 1], g.y[end]},
                                      {g.x[ix], g.y[end]}});
                iy = end - 1;
                continue;
            }
            // Corners counter-clockwise: (ix,iy), (ix+1,iy), (ix+1,iy+1), (ix,iy+1).
            const std::array<size_t, 4> cx{ix, ix + 1, ix + 1, ix}, cy{iy, iy, iy + 1, iy + 1};
            std::array<bool, 4> in{};
            int count = 0;
            for (int c = 0; c < 4; ++c) count += (in[c] = inside(cx[c], cy[c])) ? 1 : 0;
            if (count == 0) continue;
            auto corner = [&](int c) { return Vertex{{g.x[cx[c]], g.y[cy[c]]}, -1}; };
            auto cross = [&](int c) {
                const int n = (c + 1) % 4;
                return crossing(cx[c], cy[c], cx[n], cy[n]);
            };
            std::vector<std::vector<Vertex>> polys;
            const bool saddle = count == 2 && in[0] == in[2];
            const double centre =
                0.25 * (g.at(cx[0], cy[0]) + g.at(cx[1], cy[1]) + g.at(cx[2], cy[2]) + g.at(cx[3], cy[3]));
            if (saddle && !(centre > 0.0)) {
                // Two separate corners of the region: a triangle at each, in the
                // counter-clockwise order of the walk round the cell.
                for (int c = 0; c < 4; ++c)
                    if (in[c]) polys.push_back({corner(c), cross(c), cross((c + 3) % 4)});
            } else {
                std::vector<Vertex> poly;
                for (int c = 0; c < 4; ++c) {
                    if (in[c]) poly.push_back(corner(c));
                    if (in[c] != in[(c + 1) % 4]) poly.push_back(cross(c));
                }
                polys.push_back(poly);
            }
            for (const auto& poly : polys) {
                std::vector<Pt> pts;
                for (size_t i = 0; i < poly.size(); ++i) {
                    pts.push_back(poly[i].p);
                    const Vertex& a = poly[i];
                    const Vertex& b = poly[(i + 1) % poly.size()];
                    if (a.edge >= 0 && b.edge >= 0) segs.push_back({a, b});
                }
                out.region.push_back(pts);
            }
        }
    }

    // Join the segments into polylines through their shared edge crossings.
    std::multimap<int64_t, size_t> at_edge;
    for (size_t s = 0; s < segs.size(); ++s) {
        at_edge.emplace(segs[s].a.edge, s);
        at_edge.emplace(segs[s].b.edge, s);
    }
    std::vector<bool> used(segs.size(), false);
    auto other_end = [&](size_t s, int64_t edge) { return segs[s].a.edge == edge ? segs[s].b : segs[s].a; };
    auto next_unused = [&](int64_t edge) -> int64_t {
        auto [lo, hi] = at_edge.equal_range(edge);
        for (auto it = lo; it != hi; ++it)
            if (!used[it->second]) return static_cast<int64_t>(it->second);
        return -1;
    };
    auto trace = [&](size_t s, const Vertex& start) {
        std::vector<Pt> line{start.p};
        Vertex cur = start;
        int64_t next = static_cast<int64_t>(s);
        while (next >= 0) {
            used[static_cast<size_t>(next)] = true;
            cur = other_end(static_cast<size_t>(next), cur.edge);
            line.push_back(cur.p);
            next = next_unused(cur.edge);
        }
        out.boundary.push_back(line);
    };
    // Open lines start at a crossing used by one segment only (the grid's rim).
    for (size_t s = 0; s < segs.size(); ++s) {
        if (used[s]) continue;
        for (const Vertex* v : {&segs[s].a, &segs[s].b}) {
            if (at_edge.count(v->edge) == 1) {
                trace(s, *v);
                break;
            }
        }
    }
    for (size_t s = 0; s < segs.size(); ++s)
        if (!used[s]) trace(s, segs[s].a);
    return out;
}

}  // namespace pipecorr::cli
