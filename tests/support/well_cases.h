// The reference wells of tests/data/traverse (survey, scenarios, the
// commercial tool's traverses) as traverse inputs in SI units.
#pragma once

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "pipecorr/traverse.h"

namespace wellcases {

constexpr double kFt = 0.3048;
constexpr double kIn = 0.0254;
constexpr double kPsi = 6894.757293168361;
constexpr double kStbPerDay = 0.158987294928 / 86400.0;  // m3/s
constexpr double kScfPerStb = 0.028316846592 / 0.158987294928;  // m3/m3
inline double kelvin(double degf) { return (degf - 32.0) / 1.8 + 273.15; }

// A numeric CSV with a header line; columns by name.
struct Table {
    std::vector<std::string> names;
    std::vector<std::vector<double>> cols;
    const std::vector<double>& col(const std::string& n) const {
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == n) return cols[i];
        throw std::runtime_error("no column " + n);
    }
};

inline Table read_csv(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    Table t;
    std::string line;
    std::getline(in, line);
    std::stringstream hs(line);
    for (std::string c; std::getline(hs, c, ',');) t.names.push_back(c);
    t.cols.resize(t.names.size());
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        std::stringstream ls(line);
        std::string c;
        for (size_t i = 0; i < t.names.size() && std::getline(ls, c, ','); ++i) t.cols[i].push_back(std::stod(c));
    }
    return t;
}

inline std::string data_path(const std::string& file) { return std::string(PIPECORR_TRAVERSE_DATA) + "/" + file; }

// Survey in SI, kept alive for the WELL record's pointers.
struct Survey {
    std::vector<double> md, inc, tvd, md_ft;
};

inline Survey load_survey(const std::string& file) {
    const Table t = read_csv(data_path(file));
    Survey s;
    s.md_ft = t.col("MD");
    for (double v : t.col("MD")) s.md.push_back(v * kFt);
    s.inc = t.col("Inc");
    for (double v : t.col("TVD")) s.tvd.push_back(v * kFt);
    return s;
}

// Everything a traverse of a reference scenario needs.
struct Scenario {
    Survey survey;
    PIPECORR_WELL well{};
    PIPECORR_FLUID fluid{};
    PIPECORR_RATES rates{};
    PIPECORR_TRAVERSE_OPTIONS opt{};
    double whp_psia = 0;
};

inline void fill_well(Scenario& s, double id_in, double rough_in) {
    s.well.N = static_cast<int32_t>(s.survey.md.size());
    s.well.TVDMETHOD = PIPECORR_TVD_GIVEN;
    s.well.MD = s.survey.md.data();
    s.well.INC = s.survey.inc.data();
    s.well.TVD = s.survey.tvd.data();
    s.well.ID0 = id_in * kIn;
    s.well.ROUGH0 = rough_in * kIn;
    s.well.TSURF = s.well.GEOGRAD = s.well.RELAX = NAN;
}

// Sawgrass 9, scenario 'A' or 'B' (data README).
inline Scenario sawgrass(char scenario) {
    Scenario s;
    s.survey = load_survey("sawgrass9_survey.csv");
    fill_well(s, 2.441, 0.00065);
    const bool a = scenario == 'A';
    s.well.TKIND = PIPECORR_TEMP_LINEAR_TVD;
    s.well.TTOP = kelvin(a ? 100.0 : 90.0);
    s.well.TBOTTOM = kelvin(165.0);
    s.fluid = {35.0, 0.65, 1.07, 0.005, 0.0, NAN, NAN, PIPECORR_Z_KAREEM, 0};
    const double ql = a ? 500.0 : 250.0, wc = a ? 0.5 : 0.25;
    s.rates = {ql * (1 - wc) * kStbPerDay, ql * wc * kStbPerDay, (a ? 4500.0 : 6000.0) * kScfPerStb,
               PIPECORR_GAS_GLR, 0};
    pipecorr_traverse_defaults(&s.opt);
    s.whp_psia = 220.0;
    s.opt.PKNOWN = s.whp_psia * kPsi;
    return s;
}

// Cleveland 6 (data README): the survey cut at MD 10000 ft, where the
// reference traverse ends (a point interpolated linearly in MD there);
// temperature linear in the survey point index.
inline Scenario cleveland() {
    Scenario s;
    s.survey = load_survey("cleveland6_survey.csv");
    Survey& v = s.survey;
    size_t k = 0;
    while (k < v.md_ft.size() && v.md_ft[k] < 10000.0) ++k;
    if (k < v.md_ft.size() && v.md_ft[k] > 10000.0) {
        const double f = (10000.0 - v.md_ft[k - 1]) / (v.md_ft[k] - v.md_ft[k - 1]);
        v.inc[k] = v.inc[k - 1] + f * (v.inc[k] - v.inc[k - 1]);
        v.tvd[k] = v.tvd[k - 1] + f * (v.tvd[k] - v.tvd[k - 1]);
        v.md_ft[k] = 10000.0;
        v.md[k] = 10000.0 * kFt;
    }
    v.md.resize(k + 1);
    v.md_ft.resize(k + 1);
    v.inc.resize(k + 1);
    v.tvd.resize(k + 1);
    fill_well(s, 2.441, 0.0006);
    s.well.TKIND = PIPECORR_TEMP_LINEAR_INDEX;
    s.well.TTOP = kelvin(85.0);
    s.well.TBOTTOM = kelvin(160.0);
    s.fluid = {36.0, 0.75, 1.05, 0.0, 0.0, NAN, NAN, PIPECORR_Z_KAREEM, 0};
    s.rates = {400.0 * kStbPerDay, 500.0 * kStbPerDay, 2000.0 * kScfPerStb, PIPECORR_GAS_GLR, 0};
    pipecorr_traverse_defaults(&s.opt);
    s.whp_psia = 150.0;
    s.opt.PKNOWN = s.whp_psia * kPsi;
    return s;
}

// Linear interpolation of a reference curve in MD.
inline double interp(const std::vector<double>& x, const std::vector<double>& y, double xi) {
    if (xi <= x.front()) return y.front();
    if (xi >= x.back()) return y.back();
    const size_t k = static_cast<size_t>(std::upper_bound(x.begin(), x.end(), xi) - x.begin());
    const double f = (xi - x[k - 1]) / (x[k] - x[k - 1]);
    return y[k - 1] + f * (y[k] - y[k - 1]);
}

// Rows of a traverse at the survey points (SUBPOINTS 0).
struct TraverseRun {
    int32_t status;
    PIPECORR_TRAVERSE_RESULT res;
    std::vector<PIPECORR_TRAVERSE_POINT> rows;
};

inline TraverseRun run(const Scenario& s, const PIPECORR_TRAVERSE_OPTIONS& opt) {
    TraverseRun r;
    const int32_t cap = pipecorr_traverse_capacity(&s.well, &opt);
    r.rows.resize(static_cast<size_t>(std::max(cap, 0)));
    r.status = pipecorr_traverse(&s.well, &s.fluid, &s.rates, &opt, r.rows.data(), cap, &r.res);
    r.rows.resize(static_cast<size_t>(std::min(r.res.NPOINTS, cap)));
    return r;
}

// Largest |p - p_ref| (psi) at the survey points up to and including the
// first one at 90 degrees or more (or all of them), the reference
// interpolated in MD (ft); also the MD (ft) where it occurs.
struct Miss {
    double max_psi = 0.0;
    double at_md_ft = 0.0;
    size_t points = 0;
};

inline Miss compare(const TraverseRun& r, const Survey& sv, const std::vector<double>& ref_md_ft,
                    const std::vector<double>& ref_p_psia, bool stop_at_90 = true) {
    Miss m;
    for (const PIPECORR_TRAVERSE_POINT& row : r.rows) {
        if (row.SURVEY < 0) continue;
        const size_t i = static_cast<size_t>(row.SURVEY);
        const double d = std::fabs(row.P / kPsi - interp(ref_md_ft, ref_p_psia, sv.md_ft[i]));
        ++m.points;
        if (d > m.max_psi) {
            m.max_psi = d;
            m.at_md_ft = sv.md_ft[i];
        }
        if (stop_at_90 && sv.inc[i] >= 90.0) break;
    }
    return m;
}

}  // namespace wellcases
