/*
 * Runs the two-phase correlations of the library at one operating point and prints them as a text
 * report or as JSON. The options fill a CompareOptions; run_compare hands a table of points to
 * run_compare_table, or else checks the settings, derives the fluxes and calls the library once
 * per two-phase export. Each call becomes a Row holding results and diagnostic lines, and both
 * output forms are built from the same rows. Bad input throws a UsageError, while a correlation's
 * own error code is shown in its row and does not stop the others.
 */
#include "compare.h"

#include <cmath>
#include <iostream>
#include <sstream>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "common.h"
#include "exports.h"
#include "table.h"

namespace pipecorr::cli {
namespace {

using json = nlohmann::ordered_json;

// Result of one correlation. An empty optional means that the value was not reported, which the
// text table shows as "-" and the JSON as null or, for some keys, by leaving the key out.
struct Row {
    std::string name, method;
    int32_t ierr = 0;
    std::optional<int32_t> reg;
    std::optional<double> vfrac, pgf, pgh, accf, total, gm_after, rhom;
    std::vector<std::string> lines;
};

json opt(const std::optional<double>& v) {
    // JSON has no infinity or NaN, so these become null like a missing value; cell() would print
    // an infinity as "inf".
    if (!v || !std::isfinite(*v)) return nullptr;
    return *v;
}

std::string cell(const std::optional<double>& v, int digits = 5) { return v ? num(*v, digits) : "-"; }

}  // namespace

const char* method_of(const std::string& e) {
    if (e == "pipes1") return "slip";
    if (e == "pipes2") return "separated flow";
    if (e == "pipes4") return "no-slip";
    if (e == "pipes6") return "Duns and Ros";
    if (e == "pipes7") return "Hagedorn and Brown";
    if (e == "pipes8") return "Orkiszewski";
    if (e == "pipes9") return "Aziz-Govier-Fogarasi";
    if (e == "pipecorr_beggs_brill") return "Beggs and Brill";
    // Every name not listed above ends here, so a new two-phase export needs its own line unless
    // "mechanistic" fits it.
    return "mechanistic";
}

// The options are bound to the fields of o by reference, so o must outlive the parsing of the
// command line. Ranges of the correlation settings are checked later, in run_compare.
void add_compare_options(CLI::App* app, CompareOptions& o) {
    add_point_options(app, o.point);
    const std::string g = "Correlation settings";
    app->add_option("--rhoref", o.rhoref,
                    "reference density of the lower limit of Chisholm's C (pipes1, pipes2) [kg/m3] "
                    "(default: the gas density)")
        ->group(g);
    app->add_option("--epsmin", o.epsmin,
                    "lower bound of the relative roughness [-]; the small positive default never binds "
                    "and lets the annular model of pipes10 (both roughnesses positive) run for a smooth pipe")->capture_default_str()->group(g);
    app->add_option("--choke-mode", o.ichoke,
                    "ICHOKE of pipes6, pipes8, pipes9: 1 choking is an error, other values reduce the mass flux")
        ->capture_default_str()
        ->group(g);
    app->add_option("--pipes4-method", o.method, "METHOD of pipes4: 5 high-flux extension, other plain curve")
        ->capture_default_str()
        ->group(g);
    app->add_option("--holdup-correction", o.ihcorr,
                    "IHCORR of pipecorr_beggs_brill: 0 none, 1 Payne et al. (1979), 2 Palmer (1975)")
        ->capture_default_str()
        ->group(g);
    app->add_flag("--json", o.json, "print machine-readable JSON");
    const std::string t = "Tables of points";
    app->add_option("--input", o.input,
                    "CSV table of points: a header row of operating-point option names (diameter, roughness, angle, "
                    "pressure, gas-mass-flow or vsg, liquid-mass-flow or vsl, gas-density, liquid-density, "
                    "gas-viscosity, liquid-viscosity, surface-tension, gravity), one row per point; options not in "
                    "the table apply to every row")
        ->group(t);
    app->add_option("--output", o.output,
                    "the results table: one row per point and correlation (default: standard output)")
        ->group(t);
    app->add_flag("--skip-bad-rows", o.skip_bad_rows,
                  "leave out malformed rows (listed on standard error) instead of stopping")
        ->group(t);
    app->add_option("--threads", o.threads, "threads (0, the default: every hardware thread)")
        ->check(CLI::NonNegativeNumber)
        ->group(t);
}

int run_compare(const CompareOptions& o) {
    if (!o.input.empty()) {
        if (o.json) throw UsageError("compare: --json and --input: a table's results are CSV");
        return run_compare_table(o, {o.input, o.output, o.skip_bad_rows, o.threads, {}});
    }
    // Refused instead of ignored: without a table these options would have no effect on the
    // single-point report.
    if (!o.output.empty() || o.skip_bad_rows) throw UsageError("compare: --output and --skip-bad-rows need --input");
    const PointOptions& p = o.point;
    const Derived d = derive(p);
    // The gas density stands in when --rhoref is absent, so the check below covers the default as
    // well as a given value.
    const double rhoref = o.rhoref.value_or(p.gas_density);
    if (!std::isfinite(rhoref) || !(rhoref > 0.0))
        throw UsageError("--rhoref: must be a positive density in kg/m3, got " + exact(rhoref));
    // Zero is allowed here, unlike for the reference density, and sets no positive lower bound.
    if (!std::isfinite(o.epsmin) || o.epsmin < 0.0)
        throw UsageError("--epsmin: must not be negative, got " + exact(o.epsmin));
    // Only this mode has a closed range; the choke mode and the pipes4 method give a meaning to
    // all other integers and are passed on unchecked.
    if (o.ihcorr < 0 || o.ihcorr > 2)
        throw UsageError("--holdup-correction: must be 0, 1 or 2, got " + std::to_string(o.ihcorr));

    // The library forms the inputs of every correlation from the point and
    // passes them on, the same for each.
    const PIPECORR_POINT pt = to_record(p);
    PIPECORR_SETTINGS settings;
    // Defaults go in first so that fields not assigned below still hold defined values.
    pipecorr_default_settings(&settings);
    settings.RHOREF = rhoref;
    settings.EPSMIN = o.epsmin;
    settings.ICHOKE = o.ichoke;
    settings.METHOD = o.method;
    settings.IHCORR = o.ihcorr;
    settings.IPRINT = 1;
    // The library marks a quantity it does not supply with NaN; turning that into an empty
    // optional keeps the later output code free of NaN tests. Infinities pass through.
    auto known = [](double v) { return std::isnan(v) ? std::nullopt : std::optional<double>(v); };
    std::vector<Row> rows;
    {
        // The capture lives just for this block, so the default sink is back before any output is
        // printed.
        DiagnosticCapture capture;
        for (const auto& e : all_exports()) {
            if (e.family != "two-phase") continue;
            // The number after the five letters of "pipes" is the correlation code: "pipes10"
            // gives 10. The Beggs and Brill export has no such number and uses its named constant.
            const int32_t corr = e.name == "pipecorr_beggs_brill" ? PIPECORR_CORR_BEGGS_BRILL
                                                                  : std::stoi(e.name.substr(5));
            PIPECORR_GRADIENT g;
            // A nonzero return means the point itself was refused and ends the command. A
            // correlation that fails on an accepted point reports through IERR instead and keeps
            // its row.
            if (pipecorr_point_gradient(corr, &pt, &settings, &g) != 0)
                throw UsageError("the operating point was refused by " + e.name);
            Row r;
            r.name = e.name;
            r.method = method_of(e.name);
            r.ierr = g.IERR;
            // REG is read only when HASREG says that it was set.
            if (g.HASREG) r.reg = g.REG;
            r.vfrac = known(g.VFRAC);
            r.pgf = known(g.PGF);
            r.pgh = known(g.PGH);
            r.rhom = known(g.RHOM);
            r.accf = known(g.ACCF);
            // These are the correlations that take the choke mode and may lower the mass flux, so
            // the flux they ended with is kept for comparison with the derived one.
            if (e.name == "pipes6" || e.name == "pipes8" || e.name == "pipes9") r.gm_after = g.GM;
            r.total = known(g.TOTAL);
            // take() empties the capture, so calling it after each correlation ties the lines to
            // the row that caused them.
            r.lines = capture.take();
            rows.push_back(r);
        }
    }

    if (o.json) {
        json j;
        j["point"] = {{"diameter", p.diameter},
                      {"roughness", p.roughness},
                      {"angle", p.angle},
                      {"pressure", p.pressure},
                      {"gas_mass_flow", d.WG},
                      {"liquid_mass_flow", d.WL},
                      {"gas_density", p.gas_density},
                      {"liquid_density", p.liquid_density},
                      {"gas_viscosity", p.gas_viscosity},
                      {"liquid_viscosity", p.liquid_viscosity},
                      {"surface_tension", p.surface_tension},
                      {"gravity", p.gravity}};
        j["derived"] = {{"A", d.A},   {"GG", d.GG},   {"GL", d.GL},       {"GM", d.GM},     {"XG", d.XG},
                        {"XL", d.XL}, {"VSG", d.VSG}, {"VSL", d.VSL},     {"VM", d.VM},     {"RHONS", d.RHONS},
                        {"SINT", d.SINT}, {"EPS", d.EPS}};
        // IPRINT is repeated here as a literal and must be changed together with the value
        // assigned to settings.IPRINT.
        j["settings"] = {{"RHOREF", rhoref}, {"EPSMIN", o.epsmin}, {"ICHOKE", o.ichoke}, {"METHOD", o.method},
                         {"IHCORR", o.ihcorr}, {"IPRINT", 1}};
        json list = json::array();
        for (const auto& r : rows) {
            json c;
            c["export"] = r.name;
            c["method"] = r.method;
            c["IERR"] = r.ierr;
            // Only negative codes count as errors; zero and positive values leave the error null.
            c["error"] = r.ierr < 0 ? json(ierr_meaning(r.ierr)) : json(nullptr);
            c["REG"] = r.reg ? json(*r.reg) : json(nullptr);
            c["regime"] = r.reg ? json(regime_name(r.name, *r.reg)) : json(nullptr);
            c["VFRAC"] = opt(r.vfrac);
            c["PGF"] = opt(r.pgf);
            c["PGH"] = opt(r.pgh);
            c["ACCF"] = opt(r.accf);
            c["total"] = opt(r.total);
            // GM and RHOM appear only for the correlations they concern, so a reader of the JSON
            // must expect the keys to be absent elsewhere.
            if (r.gm_after) c["GM"] = opt(r.gm_after);
            if (r.name == "pipes4") c["RHOM"] = opt(r.rhom);
            c["diagnostics"] = r.lines;
            list.push_back(c);
        }
        j["correlations"] = list;
        std::cout << j.dump(2) << "\n";
        return 0;
    }

    // The report is collected in memory and printed at the end, so an exception on the way leaves
    // no half report on standard output.
    std::ostringstream os;
    os << "Two-phase pressure gradient at one point: " << describe(p) << "\n"
       << "pressure " << num(p.pressure) << " Pa, gas " << num(d.WG) << " kg/s, liquid " << num(d.WL)
       << " kg/s, surface tension " << num(p.surface_tension) << " N/m, g = " << num(p.gravity) << " m/s2\n\n";
    os << "Derived inputs\n";
    Table t;
    t.align = "lrll";
    t.rows = {{"GG", num(d.GG), "kg/(m2.s)", "gas mass flux"},
              {"GL", num(d.GL), "kg/(m2.s)", "liquid mass flux"},
              {"GM", num(d.GM), "kg/(m2.s)", "total mass flux"},
              {"XG, XL", num(d.XG) + ", " + num(d.XL), "-", "gas and liquid mass fractions"},
              {"VSG, VSL", num(d.VSG) + ", " + num(d.VSL), "m/s", "superficial velocities"},
              {"VM", num(d.VM), "m/s", "mixture velocity"},
              {"RHONS", num(d.RHONS), "kg/m3", "no-slip density"},
              {"SINT", num(d.SINT), "-", "sine of the inclination"},
              {"EPS, EPSMIN", num(d.EPS) + ", " + num(o.epsmin), "-", "relative roughness and its lower bound"},
              {"RHOREF", num(rhoref), "kg/m3", "reference density (pipes1, pipes2)"},
              {"ICHOKE, METHOD", std::to_string(o.ichoke) + ", " + std::to_string(o.method), "-",
               "choke mode (pipes6, 8, 9), method (pipes4)"},
              {"IHCORR", std::to_string(o.ihcorr), "-", "holdup correction (pipecorr_beggs_brill)"}};
    os << t.render("  ") << "\n";
    Table c;
    // One letter per column, in step with the header below: three text columns, five numbers, then
    // the status.
    c.align = "lllrrrrrl";
    c.header = {"export", "method", "regime", "VFRAC", "PGF [Pa/m]", "PGH [Pa/m]", "ACCF", "total [Pa/m]", "status"};
    for (const auto& r : rows) {
        // The regime of pipes1, pipes2 and pipes4 is shown as "-" here even when a code was
        // returned; the JSON gives it in words for every row with a code.
        c.rows.push_back({r.name, r.method, r.reg && (r.name != "pipes1" && r.name != "pipes2" && r.name != "pipes4") ? regime_name(r.name, *r.reg) : "-", cell(r.vfrac), cell(r.pgf),
                          cell(r.pgh), cell(r.accf), cell(r.total),
                          r.ierr < 0 ? "IERR " + std::to_string(r.ierr) + ": " + ierr_meaning(r.ierr) : "ok"});
    }
    os << c.render();
    // The total printed above is the library's own TOTAL. As an example of the relation, PGF -300,
    // PGH -600 and ACCF 0.9 give -1000 Pa/m.
    os << "\ntotal = (PGF + PGH) / ACCF: dp/dL along the flow, negative when the pressure falls.\n";
    // Shared by both kinds of note, so the heading is printed once, before the first note, and not
    // at all when there is none.
    bool header = false;
    for (const auto& r : rows) {
        // The comparison is exact, without a tolerance: any difference from the derived flux is
        // reported as a reduction.
        if (r.gm_after && *r.gm_after != d.GM) {
            if (!header) os << "\nNotes\n";
            header = true;
            os << "  " << r.name << ": mass flux reduced to " << num(*r.gm_after) << " kg/(m2.s) (choked mist flow)\n";
        }
        // Error reports are filtered out here because the status column already shows a failure;
        // the JSON keeps all captured lines.
        for (const auto& l : warnings_of(r.lines)) {
            if (!header) os << "\nNotes\n";
            header = true;
            os << "  " << r.name << ": " << l << "\n";
        }
    }
    std::cout << os.str();
    return 0;
}

}  // namespace pipecorr::cli
