// Batch arrays of the property-suite points of every family, from the
// export table's argument names: the batch, allocation and benchmark suites
// evaluate the same points as the scalar suites.
#pragma once

#include <cmath>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "support/batch_columns.h"
#include "support/flowmap_points.h"
#include "support/threephase_points.h"
#include "support/tubeheat_points.h"
#include "support/twophase_points.h"

namespace pipecorr::test {

// Looks up one real input by its export-table name, either a stored field or a value derived from
// the point. An unknown name throws, so an argument added to the table fails the suite instead of
// silently staying zero.
inline double twophase_input(const TwoPhasePoint& p, std::string_view n) {
    if (n == "D") return p.D;
    if (n == "GM") return p.GM();
    if (n == "XG") return p.XG();
    if (n == "XL") return p.XL();
    if (n == "GL") return p.GL();
    if (n == "GG") return p.GG();
    if (n == "RHOG") return p.RHOG;
    if (n == "RHOL") return p.RHOL;
    if (n == "RHOREF") return p.RHOREF;
    if (n == "RHONS") return p.RHONS();
    if (n == "VISL") return p.VISL;
    if (n == "VISG") return p.VISG;
    if (n == "EPS") return p.EPS;
    if (n == "EPSMIN") return p.EPSMIN;
    if (n == "VSL") return p.VSL;
    if (n == "VSG") return p.VSG;
    if (n == "VM") return p.VM();
    if (n == "SINT") return p.SINT;
    if (n == "GRAV") return p.GRAV;
    if (n == "P") return p.P;
    if (n == "SIGMA") return p.SIGMA;
    throw std::invalid_argument(std::string(n));
}

// Element i of the test: choke mode and pipes4 method alternate.
inline int32_t ichoke_of(int64_t i) { return static_cast<int32_t>(i % 2); }
// Paired with ichoke_of, odd elements get ICHOKE 1 with METHOD 5 and even ones ICHOKE 0 with
// METHOD 1, the same pairs the scalar property test passes.
inline int32_t method_of(int64_t i) { return i % 2 ? 5 : 1; }

inline BatchColumns twophase_columns(const char* name, const std::vector<TwoPhasePoint>& pts,
                                     double fill = 0.0, int32_t fill_int = 0) {
    const auto n = static_cast<int64_t>(pts.size());
    BatchColumns c(name, n);
    for (int32_t k = 0; k < c.ex().nargs; ++k) {
        const PIPECORR_ARG& a = c.ex().args[k];
        for (int64_t i = 0; i < n; ++i) {
            // Arguments of other roles get no input here. The print flag and unread arguments must
            // not go through at(), which would mark them as given and end their null default.
            if (a.role == PIPECORR_ROLE_IN || a.role == PIPECORR_ROLE_INOUT) {
                // The three names handled apart are int32 columns. Writing them as double would
                // put 8 bytes into 4-byte items and spill into the next element.
                if (std::string_view(a.name) == "ICHOKE")
                    c.at<int32_t>(a.name, i) = ichoke_of(i);
                else if (std::string_view(a.name) == "METHOD")
                    c.at<int32_t>(a.name, i) = method_of(i);
                else if (std::string_view(a.name) == "IHCORR")
                    c.at<int32_t>(a.name, i) = pts[i].IHCORR;
                else
                    c.at<double>(a.name, i) = twophase_input(pts[i], a.name);
            }
        }
    }
    // Touches only output and status roles, so the in-out values stored above survive. A nonzero
    // marker lets a caller recognise outputs the batch left unwritten.
    c.fill_outputs(fill, fill_int);
    return c;
}

// Compares by content, since the view is matched against each literal's text. IVISC is absent
// because it is an integer and gow_columns stores it separately; any other unknown name throws.
inline double gow_input(const GowInput& in, std::string_view n) {
    const std::pair<const char*, double> v[] = {
        {"D", in.D},         {"EPS", in.EPS},     {"ANG", in.ANG},     {"VSG", in.VSG},
        {"VSO", in.VSO},     {"VSW", in.VSW},     {"RHOG", in.RHOG},   {"RHOO", in.RHOO},
        {"RHOW", in.RHOW},   {"VISG", in.VISG},   {"VISO", in.VISO},   {"VISW", in.VISW},
        {"SIGGO", in.SIGGO}, {"SIGGW", in.SIGGW}, {"SIGOW", in.SIGOW}, {"P", in.P},
        {"VISEM", in.VISEM}, {"OPT", in.OPT}};
    for (const auto& [name, value] : v)
        if (n == name) return value;
    throw std::invalid_argument(std::string(n));
}

inline BatchColumns gow_columns(const std::vector<GowInput>& pts, double fill = 0.0,
                                int32_t fill_int = 0) {
    const auto n = static_cast<int64_t>(pts.size());
    BatchColumns c("GOW_MOD_mp_gow", n);
    for (int32_t k = 0; k < c.ex().nargs; ++k) {
        const PIPECORR_ARG& a = c.ex().args[k];
        if (a.role != PIPECORR_ROLE_IN && a.role != PIPECORR_ROLE_INOUT) continue;
        for (int64_t i = 0; i < n; ++i) {
            if (std::string_view(a.name) == "IVISC")
                c.at<int32_t>(a.name, i) = pts[i].IVISC;
            else
                c.at<double>(a.name, i) = gow_input(pts[i], a.name);
        }
    }
    c.fill_outputs(fill, fill_int);
    return c;
}

// The seven heat-transfer records of each element, contiguous.
inline BatchColumns heat_columns(const char* name, const std::vector<HtRecords>& recs) {
    const auto n = static_cast<int64_t>(recs.size());
    BatchColumns c(name, n);
    // Each copy starts at item 0 of element i and covers the whole record, so the table's item
    // count for an argument must match that record's length or neighbouring elements would
    // overlap. Results and status are copied too, which carries the record's starting values into
    // the batch.
    for (int64_t i = 0; i < n; ++i) {
        const HtRecords& r = recs[i];
        std::memcpy(&c.at<int32_t>("HTOPT", i), r.opt, sizeof r.opt);
        std::memcpy(&c.at<double>("HTGEO", i), r.geo, sizeof r.geo);
        std::memcpy(&c.at<double>("HTFLO", i), r.flo, sizeof r.flo);
        std::memcpy(&c.at<double>("HTPRP", i), r.prp, sizeof r.prp);
        std::memcpy(&c.at<double>("HTTMP", i), r.tmp, sizeof r.tmp);
        std::memcpy(&c.at<double>("HTRES", i), r.res, sizeof r.res);
        std::memcpy(&c.at<int32_t>("HTSTA", i), r.sta, sizeof r.sta);
    }
    return c;
}

// Intervals times steps per interval, plus the closing end point: NDECL 4 with NPDEC 10 gives 3 *
// 10 + 1 = 31.
inline int32_t map_nx(const MAPIN& m) { return (m.NDECL - 1) * m.NPDEC + 1; }
inline int32_t map_ny(const MAPIN& m) { return (m.NDECG - 1) * m.NPDEC + 1; }

// Map grids of their own sizes in arrays of the largest grid's size.
inline BatchColumns map_grid_columns(const std::vector<MAPIN>& recs, int64_t& cap) {
    cap = 0;
    // The largest product, not the product of the largest sides: grids of 31 x 11 and 11 x 21 give
    // 341, not 651. Widening before the multiplication keeps it in 64 bits. The caller receives
    // cap because it is also the stride between elements in the grid arrays.
    for (const MAPIN& m : recs) cap = std::max<int64_t>(cap, int64_t(map_nx(m)) * map_ny(m));
    const auto n = static_cast<int64_t>(recs.size());
    BatchColumns c("CALCMAPRESULTS", n, cap);
    for (int64_t i = 0; i < n; ++i) {
        c.at<MAPIN>("MAPIN", i) = recs[i];
        c.at<int32_t>("NXC", i) = map_nx(recs[i]);
        c.at<int32_t>("NYC", i) = map_ny(recs[i]);
    }
    return c;
}

inline BatchColumns map_point_columns(const std::vector<MAPIN>& recs) {
    const auto n = static_cast<int64_t>(recs.size());
    // The extent given here and the NPT stored below must stay equal, since the extent fixes how
    // many items each element's curve arrays can hold.
    BatchColumns c("CALCPOINTRESULTS", n, PIPECORR_MAP_NCURVE);
    for (int64_t i = 0; i < n; ++i) {
        c.at<MAPIN>("MAPIN", i) = recs[i];
        c.at<int32_t>("NPT", i) = PIPECORR_MAP_NCURVE;
    }
    return c;
}

// Points of the two-phase property domain as engineering-terms records, mass
// and velocity flows mixed; a few unusable ones among them.
inline std::vector<PIPECORR_POINT> operating_points(std::mt19937_64& rng, int count) {
    // count must be at least 10, because elements 2 and 9 are overwritten after the loop without a
    // bounds check.
    std::vector<PIPECORR_POINT> v;
    for (int k = 0; k < count; ++k) {
        const TwoPhasePoint t = random_twophase(rng);
        PIPECORR_POINT p{};
        p.D = t.D;
        // EPS is relative to the diameter, so the product is a length: 0.001 at D 0.05 gives
        // 0.00005.
        p.ROUGH = t.EPS * t.D;
        // Recovers the angle in degrees from its sine, within -90 to 90; SINT 0.5 becomes 30.
        p.ANGLE = std::asin(t.SINT) * 180.0 / M_PI;
        p.P = t.P;
        p.RHOG = t.RHOG;
        p.RHOL = t.RHOL;
        p.VISG = t.VISG;
        p.VISL = t.VISL;
        p.SIGMA = t.SIGMA;
        p.GRAV = t.GRAV;
        p.GKIND = k % 2 ? PIPECORR_FLOW_MASS : PIPECORR_FLOW_VELOCITY;
        // Periods of 2 and 3 make every combination of flow kinds appear: k = 0 is velocity gas
        // with mass liquid, 1 the reverse, 2 velocity for both and 3 mass for both.
        p.LKIND = k % 3 ? PIPECORR_FLOW_VELOCITY : PIPECORR_FLOW_MASS;
        const double A = M_PI / 4 * t.D * t.D;
        p.GFLOW = p.GKIND == PIPECORR_FLOW_MASS ? t.GG() * A : t.VSG;
        p.LFLOW = p.LKIND == PIPECORR_FLOW_MASS ? t.GL() * A : t.VSL;
        v.push_back(p);
    }
    v[2].RHOL = v[2].RHOG;  // PIPECORR_POINT_RHOL_NOT_ABOVE
    v[9].GKIND = 7;         // PIPECORR_POINT_BAD_GKIND
    return v;
}

}  // namespace pipecorr::test
