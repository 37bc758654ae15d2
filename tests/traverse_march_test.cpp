// The traverse: pressure changes checked against closed-form solutions,
// convergence under survey refinement, geometry and temperature profiles,
// directions, failures and the tubing-performance and inflow curves.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <thread>
#include <vector>

#include "support/well_cases.h"
#include "traverse/traverse.h"

namespace {

using namespace wellcases;

constexpr double kRho0 = 62.4 * 16.01846337396014;  // kg/m3: 62.4 lb/ft3, the recipe's fresh water
constexpr double kT60 = 288.7055555555556;          // K, 60 F

// A straight well of constant inclination from MD 0 to md_end, n points.
struct Line {
    std::vector<double> md, inc;
    PIPECORR_WELL well{};
    Line(double md_end, double inclination, int n, int32_t tvd_method = PIPECORR_TVD_MINCURV) {
        for (int i = 0; i < n; ++i) {
            md.push_back(md_end * i / (n - 1));
            inc.push_back(inclination);
        }
        well.N = n;
        well.TVDMETHOD = tvd_method;
        well.MD = md.data();
        well.INC = inc.data();
        well.ID0 = 0.062;
        well.ROUGH0 = 4.6e-5;
        well.TKIND = PIPECORR_TEMP_LINEAR_TVD;
        well.TTOP = well.TBOTTOM = kT60;
        well.TSURF = well.GEOGRAD = well.RELAX = NAN;
    }
};

PIPECORR_FLUID water_fluid() { return {35.0, 0.65, 1.0, 0.0, 0.0, 0.0, NAN, PIPECORR_Z_KAREEM, 0}; }

PIPECORR_TRAVERSE_OPTIONS options(double pknown, int32_t corr = PIPECORR_CORR_PIPES7) {
    PIPECORR_TRAVERSE_OPTIONS o;
    pipecorr_traverse_defaults(&o);
    o.PKNOWN = pknown;
    o.CORRELATION = corr;
    return o;
}

TEST(TraverseMarch, WaterColumnMatchesTheClosedForm) {
    // Water without gas at 60 F: B_w = 1 - c p with c = 3.33e-6/psi, rho = rho0/B_w.
    // dp/dz = rho0 g/(1 - c p) integrates to p - c p^2/2 = p0 - c p0^2/2 + rho0 g H:
    // p0 = 1 MPa, TVD H = 3000 m: p = 30633141.4 Pa (incompressible: 30406773.2).
    // Laminar friction at 1e-6 m3/s (Re ~ 20): 32 mu v/D^2 over the measured length,
    // 8.21 Pa per 3000 m; the pressure at the bottom of a producing well carries it.
    const double p_closed = 30633141.355;
    const double fric_per_m = 8.2089 / 3000.0;
    struct Case {
        const char* what;
        double inc;
        int32_t method;
    };
    const Case cases[] = {{"vertical", 0.0, PIPECORR_TVD_MINCURV},
                          {"60 degrees, minimum curvature", 60.0, PIPECORR_TVD_MINCURV},
                          {"60 degrees, tangential", 60.0, PIPECORR_TVD_TANGENTIAL}};
    for (const Case& c : cases) {
        const double md = 3000.0 / std::cos(c.inc * std::numbers::pi / 180.0);
        Line l(md, c.inc, 7, c.method);
        const PIPECORR_FLUID f = water_fluid();
        const PIPECORR_RATES r{0.0, 1e-6, 0.0, PIPECORR_GAS_GLR, 0};
        PIPECORR_TRAVERSE_OPTIONS o = options(1e6);
        std::vector<PIPECORR_TRAVERSE_POINT> rows(7);
        PIPECORR_TRAVERSE_RESULT res;
        ASSERT_EQ(pipecorr_traverse(&l.well, &f, &r, &o, rows.data(), 7, &res), PIPECORR_TRAV_OK) << c.what;
        EXPECT_NEAR(res.P_END, p_closed + fric_per_m * md, 10.0) << c.what;
        EXPECT_NEAR(rows[6].TVD, 3000.0, 1e-9) << c.what;
        EXPECT_EQ(rows[6].REG, PIPECORR_REG_LIQUID);
        EXPECT_DOUBLE_EQ(rows[6].HOLDUP, 1.0);
        EXPECT_NEAR(rows[6].DPH, -o.GRAV * std::cos(c.inc * std::numbers::pi / 180.0) * rows[6].RHOL, 1e-9);

        // Bottom-up from that pressure back to the wellhead.
        o.KNOWN_AT = PIPECORR_KNOWN_BOTTOM;
        o.PKNOWN = res.P_END;
        PIPECORR_TRAVERSE_RESULT up;
        ASSERT_EQ(pipecorr_traverse(&l.well, &f, &r, &o, rows.data(), 7, &up), PIPECORR_TRAV_OK);
        EXPECT_NEAR(up.P_END, 1e6, 10.0) << c.what;
        EXPECT_EQ(rows[0].MD, 0.0);  // rows in increasing MD after a bottom-up march
        EXPECT_NEAR(rows[0].P, 1e6, 10.0);
    }
}

TEST(TraverseMarch, FlowDirectionOnAHorizontalLine) {
    // 1000 m horizontal water line, 0.002 m3/s in 62 mm (Re 41054), roughness 46 um:
    // Haaland's Fanning factor 0.0059277; an independent 10000-step integration of
    // dp/dL = -2 f rho v^2/D from 5 MPa gives a drop of 83676.8 Pa.
    Line l(1000.0, 90.0, 11);
    const PIPECORR_FLUID f = water_fluid();
    const PIPECORR_RATES r{0.0, 0.002, 0.0, PIPECORR_GAS_GLR, 0};
    PIPECORR_TRAVERSE_OPTIONS o = options(5e6);
    o.FLOW = PIPECORR_FLOW_ALONG_MD;  // a pipeline from its inlet at MD 0
    PIPECORR_TRAVERSE_RESULT res;
    ASSERT_EQ(pipecorr_traverse(&l.well, &f, &r, &o, nullptr, 0, &res), PIPECORR_TRAV_OK);
    EXPECT_NEAR(5e6 - res.P_END, 83676.8, 0.002 * 83676.8);
    // A producing well flows toward MD 0: the pressure rises with MD.
    o.FLOW = PIPECORR_FLOW_UP_WELL;
    ASSERT_EQ(pipecorr_traverse(&l.well, &f, &r, &o, nullptr, 0, &res), PIPECORR_TRAV_OK);
    EXPECT_NEAR(res.P_END - 5e6, 83676.8, 0.002 * 83676.8);
}

TEST(TraverseGeometry, TvdMethods) {
    // A quarter circle from 0 to 90 degrees over MD L = 1000 m has radius 2L/pi:
    // minimum curvature gives TVD = 636.6198 m exactly; tangential takes the lower
    // point's inclination, cos 90 = 0.
    std::vector<double> md{0.0, 1000.0}, inc{0.0, 90.0};
    PIPECORR_WELL w{};
    w.N = 2;
    w.MD = md.data();
    w.INC = inc.data();
    w.TVDMETHOD = PIPECORR_TVD_MINCURV;
    EXPECT_NEAR(pipecorr::traverse::tvd_step(w, 0), 2000.0 / std::numbers::pi, 1e-9);
    w.TVDMETHOD = PIPECORR_TVD_TANGENTIAL;
    EXPECT_NEAR(pipecorr::traverse::tvd_step(w, 0), 0.0, 1e-12);

    // The reference well's tabulated TVD (its survey program had the azimuths too)
    // agrees with our constant-azimuth minimum curvature to 0.5 ft over 9900 ft.
    const Survey s = load_survey("sawgrass9_survey.csv");
    PIPECORR_WELL sw{};
    sw.N = static_cast<int32_t>(s.md.size());
    sw.MD = s.md.data();
    sw.INC = s.inc.data();
    sw.TVDMETHOD = PIPECORR_TVD_MINCURV;
    double tvd = s.tvd[0], worst = 0.0;
    for (int32_t i = 0; i + 1 < sw.N; ++i) {
        tvd += pipecorr::traverse::tvd_step(sw, i);
        worst = std::max(worst, std::fabs(tvd - s.tvd[i + 1]));
    }
    EXPECT_LT(worst, 0.5 * kFt);
}

// Sawgrass 9 scenario with the survey refined k times (inclination linear in
// MD, so minimum-curvature TVD is unchanged) and no automatic sub-division.
double refined_bottom(char scen, int32_t corr, int k, bool auto_split) {
    Scenario s = sawgrass(scen);
    const Survey base = s.survey;
    Survey r;
    for (size_t i = 0; i + 1 < base.md.size(); ++i)
        for (int j = 0; j < k; ++j) {
            const double f = static_cast<double>(j) / k;
            r.md.push_back(base.md[i] + f * (base.md[i + 1] - base.md[i]));
            r.inc.push_back(base.inc[i] + f * (base.inc[i + 1] - base.inc[i]));
        }
    r.md.push_back(base.md.back());
    r.inc.push_back(base.inc.back());
    s.survey = r;
    s.well.N = static_cast<int32_t>(r.md.size());
    s.well.MD = s.survey.md.data();
    s.well.INC = s.survey.inc.data();
    s.well.TVDMETHOD = PIPECORR_TVD_MINCURV;
    PIPECORR_TRAVERSE_OPTIONS o = s.opt;
    o.CORRELATION = corr;
    if (!auto_split) {
        o.MAXDEPTH = 0;
        o.MAXLEN = 1e9;
    }
    PIPECORR_TRAVERSE_RESULT res;
    EXPECT_EQ(pipecorr_traverse(&s.well, &s.fluid, &s.rates, &o, nullptr, 0, &res), PIPECORR_TRAV_OK);
    return res.P_END / kPsi;
}

TEST(TraverseConvergence, SurveyRefinement) {
    // Refining the survey 2, 4, 8 times moves the bottom-hole pressure ever less
    // toward the 16-times refined value; the default sub-division on the survey
    // as given is already within 0.05 psi of it.
    for (int32_t corr : {PIPECORR_CORR_PIPES6, PIPECORR_CORR_PIPES7}) {
        for (char scen : {'A', 'B'}) {
            const double fine = refined_bottom(scen, corr, 16, false);
            double last = 1e9;
            for (int k : {1, 2, 4, 8}) {
                const double err = std::fabs(refined_bottom(scen, corr, k, false) - fine);
                EXPECT_LE(err, last) << corr << scen << " refinement " << k;
                last = err;
            }
            EXPECT_LT(last, 0.005);
            EXPECT_NEAR(refined_bottom(scen, corr, 1, true), fine, 0.05) << corr << scen;
        }
    }
}

TEST(TraverseConvergence, SubdivisionOfACoarseSurvey) {
    // A vertical 2000 m well given by its two ends only: the automatic division
    // reproduces the 400-point survey's result; one interval on the mean
    // pressure misses by far more.
    Scenario s = sawgrass('A');
    const auto bottom = [&](int n, bool auto_split) {
        Line l(2000.0, 0.0, n);
        l.well.ID0 = s.well.ID0;
        l.well.ROUGH0 = s.well.ROUGH0;
        l.well.TTOP = s.well.TTOP;
        l.well.TBOTTOM = s.well.TBOTTOM;
        PIPECORR_TRAVERSE_OPTIONS o = s.opt;
        if (!auto_split) {
            o.MAXDEPTH = 0;
            o.MAXLEN = 1e9;
        }
        PIPECORR_TRAVERSE_RESULT res;
        EXPECT_EQ(pipecorr_traverse(&l.well, &s.fluid, &s.rates, &o, nullptr, 0, &res), PIPECORR_TRAV_OK);
        return res.P_END;
    };
    const double fine = bottom(401, false);
    EXPECT_NEAR(bottom(2, true), fine, 0.05 * kPsi);
    EXPECT_GT(std::fabs(bottom(2, false) - fine), 5.0 * kPsi);
}

TEST(TraverseTemperature, ProfilesAtTheSurveyPoints) {
    // Ramey with a given relaxation distance A = 500 m in a vertical producing
    // well, geothermal 288 K + 0.03 K/m, flowing 378 K at the bottom (3000 m):
    // T(z) = Tg(z) + gA (1 - e^-(H-z)/A) + (T_b - Tg(H)) e^-(H-z)/A. At the
    // wellhead: 288 + 15 (1 - e^-6) + (378 - 378) = 302.96282 K; at 1500 m:
    // 333 + 15 (1 - e^-3) = 347.25319 K.
    Line l(3000.0, 0.0, 7);
    l.well.TKIND = PIPECORR_TEMP_RAMEY;
    l.well.TSURF = 288.0;
    l.well.GEOGRAD = 0.03;
    l.well.TBOTTOM = 378.0;
    l.well.RELAX = 500.0;
    Scenario s = sawgrass('A');
    std::vector<PIPECORR_TRAVERSE_POINT> rows(7);
    PIPECORR_TRAVERSE_RESULT res;
    for (int32_t known : {PIPECORR_KNOWN_TOP, PIPECORR_KNOWN_BOTTOM}) {
        PIPECORR_TRAVERSE_OPTIONS o = s.opt;
        o.KNOWN_AT = known;
        o.PKNOWN = known == PIPECORR_KNOWN_TOP ? 220 * kPsi : 1000 * kPsi;
        ASSERT_EQ(pipecorr_traverse(&l.well, &s.fluid, &s.rates, &o, rows.data(), 7, &res), PIPECORR_TRAV_OK);
        EXPECT_NEAR(rows[0].T, 302.96282, 1e-5);
        EXPECT_NEAR(rows[3].T, 347.253194, 1e-5);
        EXPECT_NEAR(rows[6].T, 378.0, 1e-9);
    }
    // A relaxation distance far below the interval length (e^(-3000/1) = 0): the
    // top-down march keeps the given sand-face temperature 400 K at the bottom
    // (it came out 378 K, the geothermal value, or NaN), and the wellhead is at
    // Tg(0) + g A = 288 + 0.03 K.
    Line two(3000.0, 0.0, 2);
    two.well.TKIND = PIPECORR_TEMP_RAMEY;
    two.well.TSURF = 288.0;
    two.well.GEOGRAD = 0.03;
    two.well.TBOTTOM = 400.0;
    for (double relax : {40.0, 1.0}) {
        two.well.RELAX = relax;
        PIPECORR_TRAVERSE_OPTIONS o = s.opt;
        ASSERT_EQ(pipecorr_traverse(&two.well, &s.fluid, &s.rates, &o, rows.data(), 2, &res), PIPECORR_TRAV_OK);
        EXPECT_DOUBLE_EQ(res.T_END, 400.0) << relax;
        EXPECT_NEAR(rows[0].T, 288.0 + 0.03 * relax, 1e-9) << relax;
    }
    // Linear in TVD and in the point index agree on a uniform vertical well;
    // per-point values are taken as given.
    l.well.TKIND = PIPECORR_TEMP_LINEAR_TVD;
    l.well.TTOP = 300.0;
    l.well.TBOTTOM = 360.0;
    PIPECORR_TRAVERSE_OPTIONS o = s.opt;
    ASSERT_EQ(pipecorr_traverse(&l.well, &s.fluid, &s.rates, &o, rows.data(), 7, &res), PIPECORR_TRAV_OK);
    EXPECT_NEAR(rows[2].T, 320.0, 1e-9);
    l.well.TKIND = PIPECORR_TEMP_LINEAR_INDEX;
    ASSERT_EQ(pipecorr_traverse(&l.well, &s.fluid, &s.rates, &o, rows.data(), 7, &res), PIPECORR_TRAV_OK);
    EXPECT_NEAR(rows[2].T, 320.0, 1e-9);
    const std::vector<double> t{300, 310, 305, 330, 340, 350, 355};
    l.well.TKIND = PIPECORR_TEMP_POINTS;
    l.well.T = t.data();
    ASSERT_EQ(pipecorr_traverse(&l.well, &s.fluid, &s.rates, &o, rows.data(), 7, &res), PIPECORR_TRAV_OK);
    EXPECT_EQ(rows[2].T, 305.0);
    EXPECT_EQ(res.T_END, 355.0);
}

TEST(TraverseTemperature, ShiuBeggsRelaxationDistance) {
    // A = 0.0063 w^0.4882 rho_L^2.9150 d^-0.3476 p_wh^0.2219 API^0.2519 g_g^4.7240 ft
    // with w = 5 lbm/s, rho_L = 60 lbm/ft3, d = 2.441 in, p_wh = 200 psig, 35 API,
    // g_g = 0.65: 0.0063 * 2.19400 * 152514.4 * 0.733300 * 3.24040 * 2.44879 * 0.130678
    // = 1602.96 ft.
    const double a = pipecorr::traverse::shiu_beggs_relaxation(5 * 0.45359237, 60 * 16.01846337396014,
                                                               2.441 * 0.0254, 200 * kPsi, 35.0, 0.65);
    EXPECT_NEAR(a / kFt, 1602.96, 0.01);
}

TEST(TraverseResults, RowsHoldTheirParts) {
    Scenario s = sawgrass('A');
    PIPECORR_TRAVERSE_OPTIONS o = s.opt;
    o.SUBPOINTS = 1;
    const TraverseRun r = run(s, o);
    ASSERT_EQ(r.status, PIPECORR_TRAV_OK);
    EXPECT_GE(r.res.NPOINTS, s.well.N);
    int32_t survey_rows = 0;
    for (size_t i = 0; i < r.rows.size(); ++i) {
        const PIPECORR_TRAVERSE_POINT& p = r.rows[i];
        if (i > 0) {
            EXPECT_GT(p.MD, r.rows[i - 1].MD);
        }
        if (p.SURVEY >= 0) {
            EXPECT_EQ(p.MD, s.survey.md[static_cast<size_t>(p.SURVEY)]);
            ++survey_rows;
        }
        EXPECT_NEAR(p.DPDS, p.DPF + p.DPH + p.DPA, 1e-9 * std::fabs(p.DPDS));
        EXPECT_NEAR(p.HOLDUP + p.VFRAC, 1.0, 1e-12);
        EXPECT_NEAR(p.VSL, p.VSO + p.VSW, 1e-12);
        EXPECT_GT(p.VSG, 0.0);
        EXPECT_EQ(p.ANGLE, 90.0 - p.INC);
    }
    EXPECT_EQ(survey_rows, s.well.N);
    EXPECT_EQ(r.rows.back().P, r.res.P_END);

    // Too few rows: the march still completes and says how many it needs.
    std::vector<PIPECORR_TRAVERSE_POINT> few(10);
    PIPECORR_TRAVERSE_RESULT res;
    EXPECT_EQ(pipecorr_traverse(&s.well, &s.fluid, &s.rates, &o, few.data(), 10, &res), PIPECORR_TRAV_CAPACITY);
    EXPECT_EQ(res.NPOINTS, r.res.NPOINTS);
    EXPECT_EQ(res.P_END, r.res.P_END);
    EXPECT_EQ(few[9].MD, r.rows[9].MD);
}

TEST(TraverseResults, ThreePhaseKeepsOilAndWaterApart) {
    Scenario s = sawgrass('B');
    PIPECORR_TRAVERSE_OPTIONS o = s.opt;
    o.CORRELATION = PIPECORR_CORR_GOW;
    const TraverseRun r = run(s, o);
    ASSERT_EQ(r.status, PIPECORR_TRAV_OK);
    for (const PIPECORR_TRAVERSE_POINT& p : r.rows) {
        EXPECT_GT(p.REG2, 0);                     // an oil-water pattern
        EXPECT_NEAR(p.VSW / p.VSO, 1.0 / 3.0, 0.02);  // 25 % water cut, B_w/B_o close to 1
        EXPECT_NEAR(p.DPDS, p.DPF + p.DPH + p.DPA, 1e-6 * std::fabs(p.DPDS));
    }
}

TEST(TraverseFailures, ReportedWithDepthAndCode) {
    Scenario s = sawgrass('A');
    // The annular model of pipes10 rejects a smooth pipe without a roughness floor.
    PIPECORR_TRAVERSE_OPTIONS o = s.opt;
    o.CORRELATION = PIPECORR_CORR_PIPES10;
    o.SETTINGS.EPSMIN = 0.0;
    s.well.ROUGH0 = 0.0;
    TraverseRun r = run(s, o);
    EXPECT_EQ(r.status, PIPECORR_TRAV_CORRELATION);
    EXPECT_EQ(r.res.CODE, -30);
    EXPECT_EQ(r.res.MD_FAIL, 0.0);
    EXPECT_TRUE(std::isnan(r.res.P_END));
    // The default floor lets it run.
    o.SETTINGS.EPSMIN = PIPECORR_DEFAULT_EPSMIN;
    EXPECT_EQ(run(s, o).status, PIPECORR_TRAV_OK);

    // Bottom-up from a pressure too low to lift the flow: the pressure runs out
    // part-way up, where it is reported; the rows below it stay written.
    s = sawgrass('A');
    o = s.opt;
    o.KNOWN_AT = PIPECORR_KNOWN_BOTTOM;
    o.PKNOWN = 300 * kPsi;
    r = run(s, o);
    EXPECT_EQ(r.status, PIPECORR_TRAV_PRESSURE);
    EXPECT_GT(r.res.MD_FAIL, 0.0);
    EXPECT_LT(r.res.MD_FAIL, s.survey.md.back());
    ASSERT_GT(r.res.NPOINTS, 0);
    EXPECT_GT(r.rows[0].MD, r.res.MD_FAIL);

    // The rows of a failed bottom-up march are in MD order too, and end at the
    // known bottom-hole pressure (400 psia: the march fails part-way up).
    o.PKNOWN = 400 * kPsi;
    r = run(s, o);
    EXPECT_EQ(r.status, PIPECORR_TRAV_PRESSURE);
    ASSERT_GT(r.rows.size(), 2u);
    for (size_t i = 1; i < r.rows.size(); ++i) EXPECT_GT(r.rows[i].MD, r.rows[i - 1].MD) << i;
    EXPECT_EQ(r.rows.back().MD, s.survey.md.back());
    EXPECT_EQ(r.rows.back().P, 400 * kPsi);
    EXPECT_GT(r.rows.front().MD, r.res.MD_FAIL);
}

TEST(TraverseFailures, ChokedWellheadIsAPressureFailure) {
    // 0.5 in tubing, 3000 STB/d oil at 20000 scf/STB, wellhead 30 psia, 100 F:
    // 60 MMscf/d is 19.66 sm3/s; B_g = 0.0283 Z T/p = 0.0283 * 0.996 * 559.67/30
    // = 0.526 ft3/scf gives v_sg = 19.66 * 0.526/1.2668e-4 m2 = 81600 m/s; the mass
    // flux rho_ns v_m = (4.69 kg/s oil + 15.64 kg/s gas)/1.2668e-4 = 160500 kg/(m2 s),
    // so Ek = rho_ns v_m v_sg/p = 160500 * 81600/206843 = 63000, far above 1:
    // the well cannot carry this rate. Every correlation says so at the wellhead:
    // pipes6 and Beggs and Brill by their own choke codes, the others by the
    // pressure status (a trial pressure of the first interval's iteration used to
    // leave the property range and report a non-physical property at MD 13.9 m).
    std::vector<double> md{0.0, 1000 * kFt, 2000 * kFt, 3000 * kFt}, inc(4, 0.0);
    PIPECORR_WELL w{};
    w.N = 4;
    w.MD = md.data();
    w.INC = inc.data();
    w.ID0 = 0.5 * kIn;
    w.ROUGH0 = 0.0006 * kIn;
    w.TKIND = PIPECORR_TEMP_LINEAR_TVD;
    w.TTOP = kelvin(100.0);
    w.TBOTTOM = kelvin(150.0);
    w.TSURF = w.GEOGRAD = w.RELAX = NAN;
    const PIPECORR_FLUID f{35.0, 0.65, 1.07, 0.0, 0.0, NAN, NAN, PIPECORR_Z_KAREEM, 0};
    const PIPECORR_RATES r{3000 * kStbPerDay, 0.0, 20000 * kScfPerStb, PIPECORR_GAS_GLR, 0};
    struct Case {
        int32_t corr, status, code;
    };
    const Case cases[] = {{PIPECORR_CORR_PIPES1, PIPECORR_TRAV_PRESSURE, 0},
                          {PIPECORR_CORR_PIPES2, PIPECORR_TRAV_PRESSURE, 0},
                          {PIPECORR_CORR_PIPES4, PIPECORR_TRAV_PRESSURE, 0},
                          {PIPECORR_CORR_PIPES7, PIPECORR_TRAV_PRESSURE, 0},
                          {PIPECORR_CORR_PIPES10, PIPECORR_TRAV_PRESSURE, 0},
                          {PIPECORR_CORR_GOW, PIPECORR_TRAV_PRESSURE, 0},
                          {PIPECORR_CORR_PIPES6, PIPECORR_TRAV_CORRELATION, -3},
                          {PIPECORR_CORR_BEGGS_BRILL, PIPECORR_TRAV_CORRELATION, -34}};
    for (const Case& c : cases) {
        PIPECORR_TRAVERSE_OPTIONS o = options(30 * kPsi, c.corr);
        std::vector<PIPECORR_TRAVERSE_POINT> rows(4);
        PIPECORR_TRAVERSE_RESULT res;
        EXPECT_EQ(pipecorr_traverse(&w, &f, &r, &o, rows.data(), 4, &res), c.status) << c.corr;
        EXPECT_EQ(res.CODE, c.code) << c.corr;
        EXPECT_EQ(res.MD_FAIL, 0.0) << c.corr;
        EXPECT_EQ(res.NPOINTS, 0) << c.corr;
    }
}

TEST(TraverseFailures, InvalidInputsAreNamed) {
    Line l(1000.0, 0.0, 3);
    const PIPECORR_FLUID f = water_fluid();
    const PIPECORR_RATES r{1e-3, 1e-3, 50.0, PIPECORR_GAS_GLR, 0};
    struct Case {
        const char* what;
        void (*change)(PIPECORR_WELL&, PIPECORR_FLUID&, PIPECORR_RATES&, PIPECORR_TRAVERSE_OPTIONS&);
        int32_t status;
    };
    static std::vector<double> bad_md{0.0, 500.0, 500.0}, bad_inc{0.0, 181.0, 0.0}, neg_d{0.06, -0.06};
    const Case cases[] = {
        {"MD not increasing", [](auto& w, auto&, auto&, auto&) { w.MD = bad_md.data(); }, PIPECORR_TRAV_BAD_SURVEY},
        {"inclination 181", [](auto& w, auto&, auto&, auto&) { w.INC = bad_inc.data(); }, PIPECORR_TRAV_BAD_SURVEY},
        {"one point", [](auto& w, auto&, auto&, auto&) { w.N = 1; }, PIPECORR_TRAV_BAD_SURVEY},
        {"TVD missing", [](auto& w, auto&, auto&, auto&) { w.TVDMETHOD = PIPECORR_TVD_GIVEN; },
         PIPECORR_TRAV_BAD_SURVEY},
        {"negative diameter", [](auto& w, auto&, auto&, auto&) { w.ID = neg_d.data(); }, PIPECORR_TRAV_BAD_PIPE},
        {"negative roughness", [](auto& w, auto&, auto&, auto&) { w.ROUGH0 = -1e-5; }, PIPECORR_TRAV_BAD_PIPE},
        {"temperature 0 K", [](auto& w, auto&, auto&, auto&) { w.TTOP = 0.0; }, PIPECORR_TRAV_BAD_TEMPERATURE},
        {"Ramey without gradient", [](auto& w, auto&, auto&, auto&) { w.TKIND = PIPECORR_TEMP_RAMEY; w.TSURF = 288; },
         PIPECORR_TRAV_BAD_TEMPERATURE},
        {"API negative", [](auto&, auto& fl, auto&, auto&) { fl.API = -5; }, PIPECORR_TRAV_BAD_FLUID},
        {"no liquid", [](auto&, auto&, auto& rt, auto&) { rt.QO = rt.QW = 0; }, PIPECORR_TRAV_BAD_RATES},
        {"negative gas ratio", [](auto&, auto&, auto& rt, auto&) { rt.GAS_RATIO = -1; }, PIPECORR_TRAV_BAD_RATES},
        {"unknown correlation", [](auto&, auto&, auto&, auto& o) { o.CORRELATION = 3; }, PIPECORR_TRAV_BAD_OPTIONS},
        {"known pressure unset", [](auto&, auto&, auto&, auto& o) { o.PKNOWN = NAN; }, PIPECORR_TRAV_BAD_OPTIONS},
        {"depth 13", [](auto&, auto&, auto&, auto& o) { o.MAXDEPTH = 13; }, PIPECORR_TRAV_BAD_OPTIONS},
        {"printing", [](auto&, auto&, auto&, auto& o) { o.SETTINGS.IPRINT = 1; }, PIPECORR_TRAV_BAD_OPTIONS},
    };
    for (const Case& c : cases) {
        Line w(1000.0, 0.0, 3);
        PIPECORR_FLUID fl = f;
        PIPECORR_RATES rt = r;
        PIPECORR_TRAVERSE_OPTIONS o = options(1e6);
        c.change(w.well, fl, rt, o);
        PIPECORR_TRAVERSE_RESULT res;
        EXPECT_EQ(pipecorr_traverse(&w.well, &fl, &rt, &o, nullptr, 0, &res), c.status) << c.what;
        EXPECT_EQ(res.STATUS, c.status);
        EXPECT_EQ(res.NPOINTS, 0);
    }
}

TEST(TraverseConcurrency, ThreadsGiveTheSerialResults) {
    const Scenario s = sawgrass('B');
    std::vector<double> serial;
    const int32_t corrs[] = {PIPECORR_CORR_PIPES6, PIPECORR_CORR_PIPES7, PIPECORR_CORR_PIPES10,
                             PIPECORR_CORR_PIPES9};
    for (int32_t c : corrs) {
        PIPECORR_TRAVERSE_OPTIONS o = s.opt;
        o.CORRELATION = c;
        PIPECORR_TRAVERSE_RESULT res;
        pipecorr_traverse(&s.well, &s.fluid, &s.rates, &o, nullptr, 0, &res);
        serial.push_back(res.P_END);
    }
    std::vector<double> parallel(8);
    std::vector<std::thread> threads;
    for (size_t t = 0; t < parallel.size(); ++t)
        threads.emplace_back([&, t] {
            PIPECORR_TRAVERSE_OPTIONS o = s.opt;
            o.CORRELATION = corrs[t % 4];
            PIPECORR_TRAVERSE_RESULT res;
            pipecorr_traverse(&s.well, &s.fluid, &s.rates, &o, nullptr, 0, &res);
            parallel[t] = res.P_END;
        });
    for (auto& th : threads) th.join();
    for (size_t t = 0; t < parallel.size(); ++t) EXPECT_EQ(parallel[t], serial[t % 4]);
}

TEST(Inflow, ProductivityIndexAndVogel) {
    // PI: 20 MPa, 1e-9 m3/(s.Pa): q = 0.005 m3/s at pwf = 20e6 - 0.005/1e-9 = 15 MPa.
    const PIPECORR_IPR pi{PIPECORR_IPR_PI, 0, 20e6, 1e-9, NAN};
    EXPECT_NEAR(pipecorr_ipr_pwf(&pi, 0.005), 15e6, 1e-6);
    EXPECT_TRUE(std::isnan(pipecorr_ipr_pwf(&pi, 0.03)));  // beyond the open flow 0.02
    // Vogel: x = 0.5 gives q/qmax = 1 - 0.1 - 0.2 = 0.7; x = 0 at qmax.
    const PIPECORR_IPR vogel{PIPECORR_IPR_VOGEL, 0, 20e6, NAN, 0.01};
    EXPECT_NEAR(pipecorr_ipr_pwf(&vogel, 0.007), 10e6, 1e-3);
    EXPECT_NEAR(pipecorr_ipr_pwf(&vogel, 0.01), 0.0, 1e-3);
    EXPECT_NEAR(pipecorr_ipr_pwf(&vogel, 0.0), 20e6, 1e-6);
    const PIPECORR_IPR bad{PIPECORR_IPR_VOGEL, 0, 20e6, NAN, -1};
    EXPECT_TRUE(std::isnan(pipecorr_ipr_pwf(&bad, 0.001)));
}

TEST(Inflow, OperatingPointAndItsStatuses) {
    // A tubing curve falling then rising (10, 8, 9, 12 MPa at 1..4 L/s) against
    // PI 20 MPa - q/1e-9: the inflow is 19, 18, 17, 16 MPa, above everywhere: no
    // crossing, the inflow exceeds the need (point beyond the rates given).
    const double q[] = {0.001, 0.002, 0.003, 0.004};
    const double p[] = {10e6, 8e6, 9e6, 12e6};
    const PIPECORR_IPR pi{PIPECORR_IPR_PI, 0, 20e6, 1e-9, NAN};
    double qop, pop;
    int32_t n;
    EXPECT_EQ(pipecorr_operating_point(q, p, nullptr, 4, &pi, &qop, &pop, &n), PIPECORR_OP_VLP_BELOW);
    EXPECT_TRUE(std::isnan(qop));
    // PI 2e-10 (open flow 4 L/s): inflow 15, 10, 5, 0 MPa. Differences -5, -2, +4, +12:
    // one crossing between 2 and 3 L/s. Tubing 8e6 + 1e9 (q - 0.002), inflow
    // 20e6 - 5e9 q: q = (20e6 - 8e6 + 2e6)/(6e9) = 2.33333 L/s, p = 8.33333 MPa.
    const PIPECORR_IPR low{PIPECORR_IPR_PI, 0, 20e6, 2e-10, NAN};
    EXPECT_EQ(pipecorr_operating_point(q, p, nullptr, 4, &low, &qop, &pop, &n), PIPECORR_OP_FOUND);
    EXPECT_NEAR(qop, 0.0023333333, 1e-9);
    EXPECT_NEAR(pop, 8.3333333e6, 1.0);
    EXPECT_EQ(n, 1);
    // Curves that never meet the other way, a failed point skipped, too few points.
    const PIPECORR_IPR tiny{PIPECORR_IPR_PI, 0, 5e6, 1e-9, NAN};
    EXPECT_EQ(pipecorr_operating_point(q, p, nullptr, 4, &tiny, &qop, &pop, &n), PIPECORR_OP_VLP_ABOVE);
    const int32_t st[] = {0, PIPECORR_TRAV_CORRELATION, 0, 0};
    EXPECT_EQ(pipecorr_operating_point(q, p, st, 4, &low, &qop, &pop, &n), PIPECORR_OP_FOUND);
    EXPECT_EQ(pipecorr_operating_point(q, p, nullptr, 1, &low, &qop, &pop, &n), PIPECORR_OP_TOO_FEW);
    const double unsorted[] = {0.002, 0.001, 0.003, 0.004};
    EXPECT_EQ(pipecorr_operating_point(unsorted, p, nullptr, 4, &low, &qop, &pop, &n), PIPECORR_OP_BAD_INPUT);
}

TEST(Vlp, CurveOfTheReferenceWellMeetsAnInflow) {
    // Sawgrass 9, scenario B's water cut and GLR, wellhead 220 psia: the
    // bottom-hole pressure for 100..1000 STB/d; a point equals the traverse of
    // its rate; a PI inflow meets the curve where both agree.
    Scenario s = sawgrass('B');
    std::vector<double> q, pend(10);
    std::vector<int32_t> st(10);
    for (int i = 1; i <= 10; ++i) q.push_back(100.0 * i * kStbPerDay);
    ASSERT_EQ(pipecorr_vlp(&s.well, &s.fluid, &s.rates, &s.opt, q.data(), 10, pend.data(), st.data()),
              PIPECORR_TRAV_OK);
    for (int i = 0; i < 10; ++i) ASSERT_EQ(st[i], PIPECORR_TRAV_OK) << i;
    PIPECORR_RATES r = s.rates;
    r.QO = q[2] * 0.75;
    r.QW = q[2] * 0.25;
    PIPECORR_TRAVERSE_RESULT res;
    pipecorr_traverse(&s.well, &s.fluid, &r, &s.opt, nullptr, 0, &res);
    EXPECT_EQ(pend[2], res.P_END);

    const PIPECORR_IPR ipr{PIPECORR_IPR_PI, 0, 2000 * kPsi, 1.0 * kStbPerDay / kPsi, NAN};  // 1 STB/d/psi
    double qop, pop;
    int32_t n;
    ASSERT_EQ(pipecorr_operating_point(q.data(), pend.data(), st.data(), 10, &ipr, &qop, &pop, &n),
              PIPECORR_OP_FOUND);
    EXPECT_NEAR(pop, pipecorr_ipr_pwf(&ipr, qop), 1.0);
    EXPECT_NEAR(pop, interp(q, pend, qop), 1.0);
}

}  // namespace

namespace {

TEST(TraverseOptions, GriffithWallisBubbleFlowForPipes7) {
    // A low-GLR well (100 scf/STB at 3000 psia wellhead): the gas fraction lies
    // below the Griffith-Wallis boundary. With the option on, the row's gradient
    // is Griffith's, recomputed here from the row's own in-situ values:
    // H_L = 1 - (1 + vm/vs - sqrt((1 + vm/vs)^2 - 4 vsg/vs))/2, vs = 0.8 ft/s;
    // friction of the liquid at vsl/H_L with the Fanning factor of Haaland.
    Line l(1000.0, 0.0, 3);
    l.well.TTOP = 330.0;
    l.well.TBOTTOM = 340.0;
    const PIPECORR_FLUID f{35.0, 0.65, 1.07, 0.0, 0.0, NAN, NAN, PIPECORR_Z_KAREEM, 0};
    const PIPECORR_RATES r{0.002, 0.001, 100.0 * wellcases::kScfPerStb, PIPECORR_GAS_GLR, 0};
    PIPECORR_TRAVERSE_OPTIONS o = options(3000.0 * wellcases::kPsi);
    std::vector<PIPECORR_TRAVERSE_POINT> rows(3);
    PIPECORR_TRAVERSE_RESULT res;
    ASSERT_EQ(pipecorr_traverse(&l.well, &f, &r, &o, rows.data(), 3, &res), PIPECORR_TRAV_OK);
    EXPECT_NE(rows[0].REG, PIPECORR_REG_GRIFFITH_BUBBLE);  // off by default
    const double off = res.P_END;
    o.GRIFFITH_WALLIS = 1;
    ASSERT_EQ(pipecorr_traverse(&l.well, &f, &r, &o, rows.data(), 3, &res), PIPECORR_TRAV_OK);
    EXPECT_NE(res.P_END, off);
    for (const PIPECORR_TRAVERSE_POINT& p : rows) {
        ASSERT_EQ(p.REG, PIPECORR_REG_GRIFFITH_BUBBLE);
        const double vm = p.VSG + p.VSL, vs = 0.8 * 0.3048;
        const double hl = 1.0 - 0.5 * (1.0 + vm / vs - std::sqrt(std::pow(1.0 + vm / vs, 2) - 4.0 * p.VSG / vs));
        const double vl = p.VSL / hl, re = p.RHOL * vl * p.D / p.VISL;
        const double ff = 1.0 / std::pow(-3.6 * std::log10(std::pow(4.6e-5 / p.D / 3.7, 1.11) + 6.9 / re), 2);
        EXPECT_NEAR(p.HOLDUP, hl, 1e-12);
        EXPECT_NEAR(p.DPF, -2.0 * ff * p.RHOL * vl * vl / p.D, 1e-9 * std::fabs(p.DPF));
        EXPECT_NEAR(p.DPH, -o.GRAV * (hl * p.RHOL + (1 - hl) * p.RHOG), 1e-9 * std::fabs(p.DPH));
    }
}

}  // namespace
