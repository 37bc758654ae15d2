/*
 * Turns a pipe, a fluid and slug-model choices into a MAPIN record, has the library evaluate it,
 * and reports a stability map over a velocity grid or slug-unit curves at one point. Both commands
 * take the same path: derive() gives the superficial velocities, base_record() fills the shared
 * fields, check_mapin() refuses bad records, and the export then fills arrays sized beforehand.
 * Rendering only reads those results and returns complete texts, which are written last. Bad
 * options throw UsageError; an unexpected library return throws runtime_error.
 */
#include "mapcmd.h"

#include <cmath>
#include <iostream>
#include <numbers>
#include <sstream>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "common.h"
#include "contour.h"
#include "flowmap_inputs.h"
#include "svg.h"

namespace pipecorr::cli {
namespace {

// Shared by map and slug, so both offer the same choices. capture_default_str records the value a
// field holds at this moment, so the struct's initial values must be in place before the call.
// Ranges are not tested by the parser but later, in base_record and check_mapin.
void add_model_options(CLI::App* app, ModelOptions& m) {
    const std::string g = "Slug model (map family; gravity 9.81 m/s2)";
    app->add_option("--ivt", m.ivt,
                    "front velocity: 0 Froude-number rule, 1 C0*VM + VD, 2 film-level model, other: wave celerity")
        ->capture_default_str()
        ->group(g);
    app->add_option("--c0", m.c0, "distribution coefficient of the front velocity, with --ivt 1 [-]")
        ->capture_default_str()
        ->group(g);
    app->add_option("--vd", m.vd, "drift velocity of the front velocity, with --ivt 1 [m/s]")
        ->capture_default_str()
        ->group(g);
    app->add_option("--ihls", m.ihls, "slug-body holdup: 0 correlation, 1 --hlsu, other 1.0")
        ->capture_default_str()
        ->group(g);
    app->add_option("--hlsu", m.hlsu, "slug-body liquid holdup, with --ihls 1 [-]")->capture_default_str()->group(g);
    app->add_option("--ifric", m.ifric, "friction factor: 0 smooth pipe, 1 rough pipe, other laminar only")
        ->capture_default_str()
        ->group(g);
}

// Index of a start value of the grid table 0.001, 0.01, 0.1, 1 m/s.
int32_t start_index(double v, const char* option) {
    // The record takes a table index and not a velocity: 0.1 gives 2. The tolerance is relative,
    // 1e-12 of the entry, so it forgives rounding of a decimal but not a neighbour such as 0.1001.
    // NaN matches no entry and ends in the error.
    const double table[] = {0.001, 0.01, 0.1, 1.0};
    for (int32_t i = 0; i < 4; ++i)
        if (std::abs(v - table[i]) <= 1e-12 * table[i]) return i;
    throw UsageError(std::string(option) + ": must be 0.001, 0.01, 0.1 or 1 m/s, got " + exact(v));
}

// Number of decade values from `from` to `to`, both included.
int32_t decades(double from, double to, const char* option, const char* from_option) {
    // `from` must have passed start_index, which compute_map calls first; that makes it positive
    // and finite, so the ratio and its logarithm below are defined.
    if (!std::isfinite(to) || !(to > from))
        throw UsageError(std::string(option) + ": must be a power of ten above " + from_option + ", got " +
                         exact(to));
    // From 0.01 to 10 the ratio is 1000, so n is 3 and the result 4, as both ends count. An end of
    // 5 gives log10(500) = 2.699, too far from a whole number, and is refused. The limit of 8 is
    // tested while r is still a double, before the cast.
    const double n = std::log10(to / from);
    const double r = std::round(n);
    if (std::abs(n - r) > 1e-9 || r > 8)
        throw UsageError(std::string(option) + ": must be a power of ten at most 8 decades above " + from_option +
                         ", got " + exact(to));
    return static_cast<int32_t>(r) + 1;
}

// mode ends up in MODE, 0 for the map and 1 for the curves, and must agree with the mode given to
// check_mapin. The grid fields stay zero here; compute_map fills them afterwards.
MAPIN base_record(const PointOptions& p, const ModelOptions& m, const Derived& d, int32_t mode) {
    // All three must be finite even when the chosen models ignore them, because they are copied
    // into the record in any case.
    for (auto [v, name] : {std::pair{m.c0, "--c0"}, {m.vd, "--vd"}, {m.hlsu, "--hlsu"}})
        if (!std::isfinite(v)) throw UsageError(std::string(name) + ": must be a finite number");
    // The range matters only when IHLS selects the given holdup; otherwise a finite value outside
    // [0, 1] passes this test.
    if (m.ihls == 1 && !(m.hlsu >= 0.0 && m.hlsu <= 1.0))
        throw UsageError("--hlsu: must lie in [0, 1], got " + exact(m.hlsu));
    MAPIN r{};
    r.RHOL = p.liquid_density;
    r.VISL = p.liquid_viscosity;
    r.RHOG = p.gas_density;
    r.VISG = p.gas_viscosity;
    r.D = p.diameter;
    // The option is in degrees and the record in radians: 90 becomes 1.5708.
    r.THETA = p.angle * std::numbers::pi / 180.0;
    r.ROUGH = p.roughness;
    r.C0 = m.c0;
    r.VD = m.vd;
    r.HLSU = m.hlsu;
    r.VSL = d.VSL;
    r.VSG = d.VSG;
    r.IVT = m.ivt;
    r.IHLS = m.ihls;
    r.IFRIC = m.ifric;
    r.MODE = mode;
    return r;
}

// nx counts liquid velocities and ny gas velocities. The cell of vsl[j] and vsg[k] is stab[j + k *
// nx], so liquid varies fastest; the CSV, the contour grid and the library call all depend on this
// layout.
struct MapData {
    MAPIN rec;
    int32_t nx, ny;
    std::vector<double> vsl, vsg, stab;
};

MapData compute_map(const MapOptions& o, const Derived& d) {
    MapData m;
    m.rec = base_record(o.point, o.model, d, 0);
    m.rec.ISTL = start_index(o.vsl_from, "--vsl-from");
    m.rec.ISTG = start_index(o.vsg_from, "--vsg-from");
    m.rec.NDECL = decades(o.vsl_from, o.vsl_to, "--vsl-to", "--vsl-from");
    m.rec.NDECG = decades(o.vsg_from, o.vsg_to, "--vsg-to", "--vsg-from");
    // Since decades() allows a span of at most 8 decades, this limit keeps an axis to 8 * 200 + 1
    // = 1601 points, and the 32-bit arithmetic for nx and ny cannot overflow.
    if (o.per_decade < 1 || o.per_decade > 200)
        throw UsageError("--per-decade: must lie in 1..200, got " + std::to_string(o.per_decade));
    m.rec.NPDEC = o.per_decade;
    // N decade values enclose N - 1 decades, each with NPDEC steps, and the starting point is
    // added once: 0.01 to 10 at 20 points per decade gives 3 * 20 + 1 = 61 values.
    m.nx = (m.rec.NDECL - 1) * m.rec.NPDEC + 1;
    m.ny = (m.rec.NDECG - 1) * m.rec.NPDEC + 1;
    // The product is formed in 64 bits and tested before any array is allocated.
    if (static_cast<int64_t>(m.nx) * m.ny > kMaxGridCells)
        throw UsageError("--per-decade: a grid of " + std::to_string(m.nx) + " x " + std::to_string(m.ny) +
                         " cells is larger than this tool computes");
    check_mapin(m.rec, 0);
    m.vsl.resize(static_cast<size_t>(m.nx));
    m.vsg.resize(static_cast<size_t>(m.ny));
    m.stab.resize(static_cast<size_t>(m.nx) * static_cast<size_t>(m.ny));
    MAPDIM dim{};
    // The export is given the array sizes and reports its own in dim. A difference counts as a
    // failure even with an OK return, because every index into stab relies on nx.
    const int32_t r = CALCMAPRESULTS(&m.rec, &m.nx, &m.ny, &dim, m.vsl.data(), m.vsg.data(), m.stab.data());
    if (r != PIPECORR_MAP_OK || dim.NX != m.nx || dim.NY != m.ny)
        throw std::runtime_error("CALCMAPRESULTS returned " + std::to_string(r));
    return m;
}

// Writes one row per cell in the storage order of stab: all liquid velocities for the first gas
// velocity, then for the next.
std::string map_csv(const MapData& m) {
    std::string s = "VSL [m/s],VSG [m/s],STAB [Pa/m]\n";
    for (int32_t k = 0; k < m.ny; ++k)
        for (int32_t j = 0; j < m.nx; ++j)
            s += exact(m.vsl[static_cast<size_t>(j)]) + "," + exact(m.vsg[static_cast<size_t>(k)]) + "," +
                 exact(m.stab[static_cast<size_t>(j) + static_cast<size_t>(k) * static_cast<size_t>(m.nx)]) + "\n";
    return s;
}

// Also sets slug_share, the fraction of grid points with STAB > 0. Each point counts equally, so
// it is a share of the logarithmic grid and not of a linear velocity range.
std::string map_svg(const MapOptions& o, const MapData& m, const Derived& d, double& slug_share) {
    // Gas velocity across, liquid velocity up; both logarithmic.
    const double W = 780, H = 740, left = 100, right = 750, top = 88, bottom = 600;
    Axis ax{m.vsg.front(), m.vsg.back(), left, right, true};
    // SVG y coordinates grow downwards, so the low end of this axis is mapped to bottom and the
    // high end to top.
    Axis ay{m.vsl.front(), m.vsl.back(), bottom, top, true};

    ScalarGrid g;
    // The contour is traced in log10 of the velocities, so that interpolation between grid points
    // is linear on the logarithmic axes it is drawn on.
    for (double v : m.vsg) g.x.push_back(std::log10(v));
    for (double v : m.vsl) g.y.push_back(std::log10(v));
    g.f = m.stab;  // element (gas k, liquid j) at j + k NX: gas index outer, as the grid expects
    const Contour c = marching_squares(g);
    size_t positive = 0;
    for (double v : m.stab) positive += v > 0.0 ? 1 : 0;
    slug_share = static_cast<double>(positive) / static_cast<double>(m.stab.size());

    Svg svg(W, H);
    const std::string title = o.title.empty() ? "Slug-flow map" : o.title;
    svg.raw("<title>" + xml_escape(title) + "</title>");
    svg.raw("<desc>" + xml_escape("Stratified-flow stability and slug feasibility (STAB) on a " +
                                  std::to_string(m.nx) + " x " + std::to_string(m.ny) +
                                  " grid of liquid and gas superficial velocities; " + describe(o.point)) +
            "</desc>");
    svg.rect(0, 0, W, H, "fill=\"#fff\"");
    svg.text(W / 2, 34, title, "font-size=\"20\" font-weight=\"bold\" text-anchor=\"middle\"");
    svg.text(W / 2, 60, describe(o.point), "font-size=\"12.5\" text-anchor=\"middle\"");
    svg.raw("<defs><clipPath id=\"plot-area\"><rect x=\"" + px(left) + "\" y=\"" + px(top) + "\" width=\"" +
            px(right - left) + "\" height=\"" + px(bottom - top) + "\"/></clipPath></defs>");
    // The plot group carries its axis mapping so that readers can recover the data coordinates.
    svg.raw("<g id=\"plot\" data-x-quantity=\"VSG\" data-y-quantity=\"VSL\" data-x-log-min=\"" +
            exact(std::log10(ax.lo)) + "\" data-x-log-max=\"" + exact(std::log10(ax.hi)) + "\" data-y-log-min=\"" +
            exact(std::log10(ay.lo)) + "\" data-y-log-max=\"" + exact(std::log10(ay.hi)) + "\" data-left=\"" +
            px(left) + "\" data-right=\"" + px(right) + "\" data-top=\"" + px(top) + "\" data-bottom=\"" +
            px(bottom) + "\">");
    svg.raw("<path id=\"slug-region\" fill=\"#fdd0a2\" stroke=\"none\" fill-rule=\"nonzero\" d=\"" +
            path_data(c.region, ax, ay, true, true) + "\"/>");
    draw_axes(svg, ax, ay, "gas superficial velocity VSG [m/s]", "liquid superficial velocity VSL [m/s]");
    // A stroke is centred on its path, so where the boundary runs along the frame half its width
    // would fall outside; the clip path cuts that off.
    svg.raw("<path id=\"slug-boundary\" fill=\"none\" stroke=\"#d94801\" stroke-width=\"2.2\" "
            "stroke-linejoin=\"round\" clip-path=\"url(#plot-area)\" d=\"" +
            path_data(c.boundary, ax, ay, false, true) + "\"/>");
    bool point_shown = false;
    if (!o.no_point) {
        // Both ends are included. A zero velocity fails the test because the axes start above
        // zero, so it never reaches the logarithmic mapping.
        const bool in_range = d.VSG >= ax.lo && d.VSG <= ax.hi && d.VSL >= ay.lo && d.VSL <= ay.hi;
        if (in_range) {
            const double x = ax.map(d.VSG), y = ay.map(d.VSL);
            svg.raw("<circle id=\"operating-point\" cx=\"" + px(x) + "\" cy=\"" + px(y) +
                    "\" r=\"6\" fill=\"#08519c\" stroke=\"#fff\" stroke-width=\"1.5\" data-vsl=\"" + exact(d.VSL) +
                    "\" data-vsg=\"" + exact(d.VSG) + "\"/>");
            // The label is placed towards the middle of the plot, so that it does not run over the
            // nearer edge; the switch is at x = (100 + 750) / 2 = 425.
            const bool right_side = x > (left + right) / 2;
            svg.text(right_side ? x - 10 : x + 10, y - 10,
                     "VSG " + num(d.VSG, 3) + ", VSL " + num(d.VSL, 3) + " m/s",
                     std::string("font-size=\"12\" fill=\"#08519c\" text-anchor=\"") +
                         (right_side ? "end" : "start") + "\" stroke=\"#fff\" stroke-width=\"3\" "
                                                          "paint-order=\"stroke\"");
            point_shown = true;
        }
    }
    svg.raw("</g>");

    // Legend below the axis title.
    const double ly = 678;
    svg.rect(left, ly - 11, 22, 14, "fill=\"#fdd0a2\" stroke=\"#bbb\" stroke-width=\"0.8\"");
    svg.text(left + 30, ly, "slug flow possible (STAB > 0)", "font-size=\"12.5\"");
    svg.line(left + 250, ly - 4, left + 275, ly - 4, "stroke=\"#d94801\" stroke-width=\"2.2\"");
    svg.text(left + 283, ly, "boundary STAB = 0", "font-size=\"12.5\"");
    // The legend says so when the point lies outside the axes, which explains the missing marker.
    // With --no-point neither the marker nor the wording appears.
    if (!o.no_point) {
        if (point_shown) {
            svg.raw("<circle cx=\"" + px(left + 445) + "\" cy=\"" + px(ly - 4) +
                    "\" r=\"5\" fill=\"#08519c\" stroke=\"#fff\" stroke-width=\"1.2\"/>");
            svg.text(left + 456, ly, "operating point", "font-size=\"12.5\"");
        } else {
            svg.text(left + 440, ly, "operating point outside the map", "font-size=\"12.5\"");
        }
    }
    svg.text(left, ly + 26,
             "Grid " + std::to_string(m.nx) + " x " + std::to_string(m.ny) + " (" + std::to_string(o.per_decade) +
                 " points per decade); slug flow possible in " + num(100.0 * slug_share, 3) + " % of the cells.",
             "font-size=\"11\" fill=\"#555\"");
    svg.text(left, ly + 42,
             "Models: front velocity IVT = " + std::to_string(o.model.ivt) + ", slug-body holdup IHLS = " +
                 std::to_string(o.model.ihls) + ", friction IFRIC = " + std::to_string(o.model.ifric) +
                 "; gravity 9.81 m/s\u00b2.",
             "font-size=\"11\" fill=\"#555\"");
    return svg.finish();
}

// The vectors share one index, the curve point, and hfm is the x value of every plotted curve.
// When dim.NCAP is above 0 there is slug flow and NVALID counts the usable points from the start;
// otherwise NVALID selects the reason given by no_slug_reason.
struct Curves {
    MAPDIM dim{};
    double fscor = 0.0;
    std::vector<double> hfm, lslug, lfilm, vt, fslug, dpunit, rlslf;
};

Curves compute_curves(const SlugOptions& o, const Derived& d) {
    MAPIN rec = base_record(o.point, o.model, d, 1);
    check_mapin(rec, 1);
    Curves c;
    const int32_t n = PIPECORR_MAP_NCURVE;
    // The export writes through raw pointers and gets a single length for all seven arrays, so
    // each must already hold n values.
    for (auto* a : {&c.hfm, &c.lslug, &c.lfilm, &c.vt, &c.fslug, &c.dpunit, &c.rlslf}) a->assign(n, 0.0);
    const int32_t r = CALCPOINTRESULTS(&rec, &n, &c.dim, c.hfm.data(), c.lslug.data(), c.lfilm.data(), c.vt.data(),
                                       c.fslug.data(), c.dpunit.data(), c.rlslf.data(), &c.fscor);
    // Having no slug flow is not an error here: an OK return can come with NCAP at 0, which
    // run_slug turns into a message.
    if (r != PIPECORR_MAP_OK) throw std::runtime_error("CALCPOINTRESULTS returned " + std::to_string(r));
    return c;
}

// Meaningful only when NCAP is not above 0. Any value other than -1 and -2 gets the last text.
std::string no_slug_reason(int32_t nvalid) {
    if (nvalid == -1) return "the film zone would be longer than the slug unit";
    if (nvalid == -2) return "the liquid flow is not smaller than the slug body carries";
    return "stratified flow is stable or has no equilibrium holdup";
}

// Curve points shown: the valid ones, or all 100 with --all.
size_t shown_points(const SlugOptions& o, const Curves& c) {
    if (o.all) return c.hfm.size();
    // The clamp matters because NVALID can be a negative reason code, which would become a huge
    // size_t when cast.
    return static_cast<size_t>(std::max(0, c.dim.NVALID));
}

// Draws the first n points of each curve against HFM in four panels. n must be at least 1, because
// the range search would otherwise keep its 1e300 starting values; both calls in run_slug make
// sure of that.
std::string slug_svg(const SlugOptions& o, const Curves& c, const Derived& d, size_t n) {
    const double W = 900, H = 760;
    Svg svg(W, H);
    const std::string title = "Slug-unit curves at VSL = " + num(d.VSL, 4) + " m/s, VSG = " + num(d.VSG, 4) + " m/s";
    svg.raw("<title>" + xml_escape(title) + "</title>");
    svg.rect(0, 0, W, H, "fill=\"#fff\"");
    svg.text(W / 2, 32, title, "font-size=\"19\" font-weight=\"bold\" text-anchor=\"middle\"");
    svg.text(W / 2, 56, describe(o.point), "font-size=\"12.5\" text-anchor=\"middle\"");
    struct Series {
        const std::vector<double>* y;
        const char* colour;
        const char* label;
    };
    struct Panel {
        const char* ytitle;
        std::vector<Series> series;
        double reference;  // a horizontal reference line (NaN: none)
        const char* ref_label;
    };
    // NaN switches the reference line off: the range, the legend and the dashed line all test for
    // a finite value first.
    const double nan = std::nan("");
    const Panel panels[] = {
        {"length [m]", {{&c.lslug, "#08519c", "slug body LSLUG"}, {&c.lfilm, "#d94801", "film zone LFILM"}}, nan, ""},
        {"slug frequency FSLUG [1/s]", {{&c.fslug, "#08519c", "FSLUG"}}, c.fscor, "correlated FSCOR"},
        {"unit pressure fall DPUNIT [Pa/m]", {{&c.dpunit, "#08519c", "DPUNIT"}}, nan, ""},
        {"front velocity VT [m/s]", {{&c.vt, "#08519c", "VT"}}, nan, ""}};
    double xlo = 1e300, xhi = -1e300;
    for (size_t i = 0; i < n; ++i) {
        xlo = std::min(xlo, c.hfm[i]);
        xhi = std::max(xhi, c.hfm[i]);
    }
    // A single point, or points of equal holdup, would give an axis of zero width, so the range is
    // opened by 0.01 on either side.
    if (!(xhi > xlo)) {
        xlo -= 0.01;
        xhi += 0.01;
    }
    for (int p = 0; p < 4; ++p) {
        const Panel& pn = panels[p];
        // Panels fill two columns row by row. Panel 3 has column 1 and row 1, so its corner is at
        // x0 = 530, y0 = 420.
        const double x0 = 100 + (p % 2) * 430, y0 = 90 + (p / 2) * 330, w = 330, h = 240;
        double ylo = 1e300, yhi = -1e300;
        for (const auto& s : pn.series)
            for (size_t i = 0; i < n; ++i) {
                ylo = std::min(ylo, (*s.y)[i]);
                yhi = std::max(yhi, (*s.y)[i]);
            }
        // The reference value joins the range before the ticks are chosen, so the dashed line
        // cannot fall outside the panel.
        if (std::isfinite(pn.reference)) {
            ylo = std::min(ylo, pn.reference);
            yhi = std::max(yhi, pn.reference);
        }
        // A positive range that starts below 30 % of its top is extended to zero: 2 to 10 becomes
        // 0 to 10, while 4 to 10 stays as it is.
        if (ylo > 0 && ylo < 0.3 * yhi) ylo = 0;
        // A constant curve needs some height to be drawn: 5 throughout gives 4.5 to 5.5, and all
        // zeros give -1 to 1.
        if (!(yhi > ylo)) {
            const double pad = std::abs(yhi) > 0 ? 0.1 * std::abs(yhi) : 1.0;
            ylo -= pad;
            yhi += pad;
        }
        const auto yt = linear_ticks(ylo, yhi);
        // The limits are only ever widened to the outer ticks, so both the ticks and the data stay
        // inside the panel.
        ylo = std::min(ylo, yt.front());
        yhi = std::max(yhi, yt.back());
        const auto xt = linear_ticks(xlo, xhi);
        Axis ax{std::min(xlo, xt.front()), std::max(xhi, xt.back()), x0, x0 + w, false};
        Axis ay{ylo, yhi, y0 + h, y0, false};
        draw_axes(svg, ax, ay, "mean film holdup HFM [-]", pn.ytitle);
        // ly is the baseline of the next legend row. Each series moves it 16 down, which puts the
        // row of the reference line below them.
        double ly = y0 + 16;
        for (const auto& s : pn.series) {
            std::vector<Pt> line;
            for (size_t i = 0; i < n; ++i) line.push_back({c.hfm[i], (*s.y)[i]});
            svg.raw(std::string("<path fill=\"none\" stroke=\"") + s.colour + "\" stroke-width=\"1.8\" d=\"" +
                    path_data({line}, ax, ay, false, false) + "\"/>");
            // A lone curve without a reference gets no legend row, since the y title already names
            // it.
            if (pn.series.size() > 1 || std::isfinite(pn.reference)) {
                svg.line(x0 + w - 150, ly - 4, x0 + w - 130, ly - 4,
                         std::string("stroke=\"") + s.colour + "\" stroke-width=\"1.8\"");
                svg.text(x0 + w - 124, ly, s.label, "font-size=\"11\"");
                ly += 16;
            }
        }
        if (std::isfinite(pn.reference)) {
            const double yr = ay.map(pn.reference);
            svg.line(x0, yr, x0 + w, yr, "stroke=\"#555\" stroke-width=\"1.2\" stroke-dasharray=\"5 4\"");
            svg.line(x0 + w - 150, ly - 4, x0 + w - 130, ly - 4,
                     "stroke=\"#555\" stroke-width=\"1.2\" stroke-dasharray=\"5 4\"");
            svg.text(x0 + w - 124, ly, pn.ref_label, "font-size=\"11\"");
        }
    }
    return svg.finish();
}

}  // namespace

void add_map_options(CLI::App* app, MapOptions& o) {
    add_point_options(app, o.point);
    add_model_options(app, o.model);
    const std::string g = "Grid and output";
    // The parser accepts any number for the range; the four allowed start values are enforced by
    // start_index and the power-of-ten ends by decades(), both after parsing.
    app->add_option("--vsl-from", o.vsl_from, "first liquid velocity: 0.001, 0.01, 0.1 or 1 [m/s]")
        ->capture_default_str()
        ->group(g);
    app->add_option("--vsl-to", o.vsl_to, "last liquid velocity, a power of ten [m/s]")->capture_default_str()->group(g);
    app->add_option("--vsg-from", o.vsg_from, "first gas velocity: 0.001, 0.01, 0.1 or 1 [m/s]")
        ->capture_default_str()
        ->group(g);
    app->add_option("--vsg-to", o.vsg_to, "last gas velocity, a power of ten [m/s]")->capture_default_str()->group(g);
    app->add_option("--per-decade", o.per_decade, "grid points per decade, both axes")->capture_default_str()->group(g);
    // Neither file option is required on its own; run_map refuses the command when both are
    // missing.
    app->add_option("-o,--output", o.svg, "SVG file to write")->group(g);
    app->add_option("--csv", o.csv, "CSV file of the grid: VSL, VSG, STAB per cell")->group(g);
    app->add_option("--title", o.title, "chart title (default \"Slug-flow map\")")->group(g);
    app->add_flag("--no-point", o.no_point, "do not mark the operating point")->group(g);
}

void add_slug_options(CLI::App* app, SlugOptions& o) {
    add_point_options(app, o.point);
    add_model_options(app, o.model);
    // The SVG is an extra here: the table or the JSON goes to standard output with or without it.
    app->add_option("-o,--output", o.svg, "SVG file of the curves");
    app->add_flag("--json", o.json, "print machine-readable JSON");
    app->add_flag("--all", o.all, "list all 100 curve points, not only the valid ones");
}

int run_map(const MapOptions& o) {
    // Tested before anything is computed, so a forgotten file option fails at once.
    if (o.svg.empty() && o.csv.empty()) throw UsageError("map: give -o FILE.svg and/or --csv FILE.csv");
    const Derived d = derive(o.point);
    const MapData m = compute_map(o, d);
    std::vector<OutputFile> files;
    double share = 0.0;
    // Both texts are finished before the single write_files call, so an error while rendering
    // leaves neither file written.
    if (!o.svg.empty()) files.push_back({o.svg, "-o", map_svg(o, m, d, share)});
    if (!o.csv.empty()) files.push_back({o.csv, "--csv", map_csv(m)});
    write_files(files);
    // Counted from the grid again because map_svg runs only when an SVG is wanted, while this
    // summary is printed for --csv alone as well.
    size_t positive = 0;
    for (double v : m.stab) positive += v > 0.0 ? 1 : 0;
    std::cout << "slug-flow map: " << m.nx << " x " << m.ny << " cells, slug flow possible in " << positive
              << "; operating point VSG = " << num(d.VSG, 4) << " m/s, VSL = " << num(d.VSL, 4) << " m/s\n";
    for (const auto& f : files) std::cout << "wrote " << f.path << "\n";
    return 0;
}

int run_slug(const SlugOptions& o) {
    const Derived d = derive(o.point);
    const Curves c = compute_curves(o, d);
    // Without slug flow n is 0 even with --all, so the zeros that compute_curves put into the
    // arrays are never shown as results.
    const size_t n = c.dim.NCAP > 0 ? shown_points(o, c) : 0;
    if (o.json) {
        nlohmann::json j;
        j["VSL"] = d.VSL;
        j["VSG"] = d.VSG;
        j["NVALID"] = c.dim.NVALID;
        j["NCAP"] = c.dim.NCAP;
        j["slug_flow"] = c.dim.NCAP > 0;
        // FSCOR and the curves exist only with slug flow, and a reason takes their place
        // otherwise; a reader of the JSON should look at slug_flow first.
        if (c.dim.NCAP > 0) {
            j["FSCOR"] = c.fscor;
            const std::pair<const char*, const std::vector<double>*> cols[] = {
                {"HFM", &c.hfm},     {"LSLUG", &c.lslug},   {"LFILM", &c.lfilm}, {"VT", &c.vt},
                {"FSLUG", &c.fslug}, {"DPUNIT", &c.dpunit}, {"RLSLF", &c.rlslf}};
            // Each array is cut to its first n values: NVALID of them, or the full length with
            // --all. With n = 0 the keys remain and hold empty arrays.
            for (const auto& [name, v] : cols)
                j["curves"][name] = std::vector<double>(v->begin(), v->begin() + static_cast<std::ptrdiff_t>(n));
        } else {
            j["reason"] = no_slug_reason(c.dim.NVALID);
        }
        // n > 0 is the precondition of slug_svg. The file comes before the JSON, so if writing
        // throws, standard output stays empty.
        if (!o.svg.empty() && c.dim.NCAP > 0 && n > 0) write_files({{o.svg, "-o", slug_svg(o, c, d, n)}});
        std::cout << j.dump(2) << "\n";
        return 0;
    }
    // The report is collected in os and printed at the end, so an exception while drawing or
    // writing the SVG leaves no half-finished table on standard output.
    std::ostringstream os;
    os << "Slug-unit curves at VSL = " << num(d.VSL) << " m/s, VSG = " << num(d.VSG) << " m/s; " << describe(o.point)
       << "\n";
    // A point without slug flow is a valid answer and returns 0; the output also says that a
    // requested SVG was not written.
    if (c.dim.NCAP <= 0) {
        os << "No slug flow at this point (NVALID = " << c.dim.NVALID << "): " << no_slug_reason(c.dim.NVALID)
           << ".\n";
        if (!o.svg.empty()) os << "No curves to draw; " << o.svg << " not written.\n";
        std::cout << os.str();
        return 0;
    }
    os << "Valid curve points: " << c.dim.NVALID << " of " << c.dim.NCAP
       << "; correlated slug frequency FSCOR = " << num(c.fscor) << " 1/s\n\n";
    Table t;
    t.header = {"i", "HFM [-]", "LSLUG [m]", "LFILM [m]", "VT [m/s]", "FSLUG [1/s]", "DPUNIT [Pa/m]", "RLSLF [-]"};
    // Rows are numbered from 1 although the arrays start at 0. With --all the rows after the first
    // NVALID are points that the library did not count as valid.
    for (size_t i = 0; i < n; ++i)
        t.rows.push_back({std::to_string(i + 1), num(c.hfm[i], 5), num(c.lslug[i], 5), num(c.lfilm[i], 5),
                          num(c.vt[i], 5), num(c.fslug[i], 5), num(c.dpunit[i], 5), num(c.rlslf[i], 5)});
    os << t.render() << "\nDPUNIT is a pressure fall per unit length (positive downstream).\n";
    if (!o.svg.empty()) {
        // Slug flow with NVALID at 0 gets this far with an empty table, and slug_svg cannot draw
        // that. As the report is still unprinted, only the error is seen. With --all, n is the
        // full array length and the curves are drawn.
        if (n == 0) throw UsageError("-o: no valid curve points to draw");
        write_files({{o.svg, "-o", slug_svg(o, c, d, n)}});
        os << "wrote " << o.svg << "\n";
    }
    std::cout << os.str();
    return 0;
}

}  // namespace pipecorr::cli
