/*
 * Runs the tool's two well calculations, a pressure traverse along a surveyed well and a curve of
 * end pressure against liquid rate, and reports them as CSV, SVG and a printed table. The parser
 * fills the option structs, build_well checks them and converts them into one set of SI records,
 * and each run copies the shared traverse options per correlation before calling the library.
 * Results stay in SI until they are written, when from_si restores the units of --units. The
 * UsageError checks come before write_files, while a correlation that fails during a run is
 * reported beside the others.
 */
#include "wellcmd.h"

#include <algorithm>
#include <functional>
#include <cmath>
#include <iostream>
#include <limits>
#include <map>
#include <sstream>

#include <CLI/CLI.hpp>
#include <unistd.h>

#include <pipecorr.h>
#include <pipecorr/traverse.h>

#include "common.h"
#include "csvtable.h"
#include "exports.h"
#include "svg.h"
#include "units.h"

namespace pipecorr::cli {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A correlation of the traverse: the name the user gave (it names the CSV
// columns) and the library's number.
struct Corr {
    std::string name;
    int32_t number;
};

// Several names may lead to one number: pipes6 and duns-ros both give PIPECORR_CORR_PIPES6. The
// static map is built on the first call and then shared, so the iterators taken from it in
// parse_correlations stay valid. The beggs-brill entry exists only when the library header defines
// its number.
const std::map<std::string, int32_t>& correlation_names() {
    static const std::map<std::string, int32_t> m = {
        {"pipes1", PIPECORR_CORR_PIPES1},   {"pipes2", PIPECORR_CORR_PIPES2},
        {"pipes4", PIPECORR_CORR_PIPES4},   {"pipes6", PIPECORR_CORR_PIPES6},
        {"pipes7", PIPECORR_CORR_PIPES7},   {"pipes8", PIPECORR_CORR_PIPES8},
        {"pipes9", PIPECORR_CORR_PIPES9},   {"pipes10", PIPECORR_CORR_PIPES10},
#ifdef PIPECORR_CORR_BEGGS_BRILL
        {"beggs-brill", PIPECORR_CORR_BEGGS_BRILL},
#endif
        {"gow", PIPECORR_CORR_GOW},
        {"duns-ros", PIPECORR_CORR_PIPES6}, {"hagedorn-brown", PIPECORR_CORR_PIPES7},
        {"orkiszewski", PIPECORR_CORR_PIPES8}, {"aziz-govier-fogarasi", PIPECORR_CORR_PIPES9},
        {"mechanistic", PIPECORR_CORR_PIPES10}, {"three-phase", PIPECORR_CORR_GOW},
    };
    return m;
}

std::string correlation_help() {
    return "correlations, comma-separated: pipes1, pipes2, pipes4, pipes6 (duns-ros), pipes7 (hagedorn-brown), "
           "pipes8 (orkiszewski), pipes9 (aziz-govier-fogarasi), pipes10 (mechanistic), beggs-brill, gow "
           "(three-phase, oil and water apart)";
}

// Splits at commas and keeps the order given, which later fixes the order of columns, colours and
// legend entries. Empty items are skipped, so "pipes1,,gow" gives two correlations, but spaces are
// not trimmed and " gow" is unknown. The result has at least one element, which traverse_svg
// relies on when it takes the first run.
std::vector<Corr> parse_correlations(const std::string& list) {
    std::vector<Corr> out;
    std::stringstream ss(list);
    std::string name;
    while (std::getline(ss, name, ',')) {
        if (name.empty()) continue;
        const auto it = correlation_names().find(name);
        if (it == correlation_names().end())
            throw UsageError("--correlation: unknown correlation '" + name + "'; " + correlation_help());
        // Names become CSV column headers and SVG ids, so a repeat would make them ambiguous. The
        // comparison is on the name and not the number: pipes6 and duns-ros may be given together
        // and yield two columns.
        for (const Corr& c : out)
            if (c.name == name) throw UsageError("--correlation: '" + name + "' is given twice");
        out.push_back({name, it->second});
    }
    if (out.empty()) throw UsageError("--correlation: no correlation given");
    return out;
}

std::string status_meaning(int32_t s) {
    switch (s) {
    case PIPECORR_TRAV_OK: return "ok";
    case PIPECORR_TRAV_BAD_SURVEY: return "survey unusable";
    case PIPECORR_TRAV_BAD_PIPE: return "pipe diameter or roughness unusable";
    case PIPECORR_TRAV_BAD_TEMPERATURE: return "temperature profile unusable";
    case PIPECORR_TRAV_BAD_FLUID: return "fluid unusable";
    case PIPECORR_TRAV_BAD_RATES: return "rates unusable";
    case PIPECORR_TRAV_BAD_OPTIONS: return "options unusable";
    case PIPECORR_TRAV_CAPACITY: return "output too short";
    case PIPECORR_TRAV_CORRELATION: return "the correlation failed";
    case PIPECORR_TRAV_NO_CONVERGENCE: return "an interval's pressure change did not converge";
    case PIPECORR_TRAV_PRESSURE: return "the pressure fell to zero or the flow is choked (Ek >= 1)";
    case PIPECORR_TRAV_PROPERTY: return "a fluid property is not physical";
    // A code without a text of its own still shows its number, so a new library status remains
    // identifiable in the output.
    default: return "status " + std::to_string(s);
    }
}

// A required option, converted to SI.
double need(const std::optional<double>& v, const char* option, const units::Quantity& q, units::System s) {
    // Whether an option is required depends on the choices made elsewhere, such as the temperature
    // profile, so the check sits here and not in the parser. The message starts with the option's
    // name for that reason.
    if (!v) throw UsageError(std::string(option) + ": is required");
    return units::to_si(q, s, *v);
}

// Everything a traverse or VLP call takes, in the library's records.
struct Well {
    units::System sys{};
    // These vectors are in SI, apart from inc in degrees, and own the storage that the well record
    // points into. Moving a Well keeps those buffers, but a copy's record would still point at the
    // vectors of the source, and resizing them would leave the pointers dangling.
    std::vector<double> md, inc, tvd;
    std::vector<double> md_given;  // the survey's depths as written, units of --units
    PIPECORR_WELL well{};
    PIPECORR_FLUID fluid{};
    PIPECORR_RATES rates{};
    PIPECORR_TRAVERSE_OPTIONS opt{};
    std::vector<Corr> corrs;
};

// Binds the options to the fields of o by reference, so o must outlive the parsing. Only --survey
// is marked required; the other needs depend on the command and the chosen profile and are checked
// in build_well. capture_default_str reads the field's present value for the help text, so o must
// hold its defaults before this call.
void add_well_options(CLI::App* app, WellOptions& o) {
    const std::string g = "Well (units of --units: si m, Pa, K, m3/s, m3/m3; field ft, psia, degF, in, STB/d, scf/STB)";
    app->add_option("--survey", o.survey, "survey CSV with the header MD,Inc[,TVD] (inclination in degrees from vertical)")
        ->required()
        ->group(g);
    app->add_option("--units", o.units, "unit system of every option and file: si or field")->capture_default_str()->group(g);
    app->add_option("--correlation", o.correlations, correlation_help())->capture_default_str()->group(g);
    auto* whp = app->add_option("--whp", o.whp, "wellhead pressure (top-down traverse)")->group(g);
    auto* bhp = app->add_option("--bhp", o.bhp, "bottom-hole pressure (bottom-up traverse)")->group(g);
    // The known pressure fixes the direction of the traverse, so both ends cannot be given. The
    // parser refuses the pair here, while build_well refuses the case where neither is present.
    whp->excludes(bhp);
    app->add_option("--wht", o.wht, "wellhead temperature (at MD 0)")->group(g);
    app->add_option("--bht", o.bht, "bottom-hole temperature (at the deepest point; with ramey the sand face)")->group(g);
    app->add_option("--temperature", o.temperature,
                    "temperature profile: linear-tvd (from --wht to --bht in TVD), linear-index (along the survey "
                    "points), ramey (heat loss to the earth: --tsurf, --geograd)")
        ->capture_default_str()
        ->group(g);
    app->add_option("--tsurf", o.tsurf, "ramey: undisturbed earth temperature at the surface")->group(g);
    app->add_option("--geograd", o.geograd, "ramey: geothermal gradient [K/m | degF/ft]")->group(g);
    app->add_option("--relax", o.relax, "ramey: relaxation distance [m | ft] (default: Shiu and Beggs from the flow)")
        ->group(g);
    app->add_option("--id", o.id, "tubing inside diameter [m | in]")->group(g);
    app->add_option("--roughness", o.roughness, "absolute wall roughness [m | in] (default 0)")->group(g);
    app->add_option("--tvd-method", o.tvd_method, "TVD from the survey: mincurv, tangential, or given (the TVD column)")
        ->capture_default_str()
        ->group(g);
    app->add_option("--oil-rate", o.oil_rate, "oil rate at stock-tank conditions")->group(g);
    app->add_option("--water-rate", o.water_rate, "water rate at stock-tank conditions")->group(g);
    auto* glr = app->add_option("--glr", o.glr, "producing gas-liquid ratio")->group(g);
    auto* gor = app->add_option("--gor", o.gor, "producing gas-oil ratio")->group(g);
    // build_well tests --glr first, so without this exclusion a --gor given as well would be
    // dropped silently.
    glr->excludes(gor);
    app->add_option("--api", o.api, "oil gravity [degAPI]")->group(g);
    app->add_option("--gas-sg", o.gas_sg, "gas specific gravity (air = 1)")->group(g);
    app->add_option("--water-sg", o.water_sg, "water specific gravity (pure water = 1)")->group(g);
    app->add_option("--co2", o.co2, "CO2 mole fraction of the gas")->capture_default_str()->group(g);
    app->add_option("--h2s", o.h2s, "H2S mole fraction of the gas")->capture_default_str()->group(g);
    app->add_option("--z-method", o.zmethod, "gas deviation factor: kareem (explicit, default) or papay")
        ->capture_default_str()
        ->group(g);
    const std::string c = "Correlation settings";
    app->add_option("--holdup-correction", o.holdup_correction,
                    "Beggs and Brill holdup correction: none, payne or palmer")
        ->capture_default_str()
        ->group(c);
    app->add_flag("--griffith-wallis", o.griffith_wallis,
                  "pipes7: Griffith-Wallis bubble flow where their criterion says bubble flow (off by default)")
        ->group(c);
    app->add_option("--max-length", o.max_length, "longest interval before sub-division [m | ft] (default 30 m)")
        ->group(c);
    app->add_option("--tolerance", o.tolerance, "convergence of an interval's pressure change [Pa | psi] (default 1 Pa)")
        ->group(c);
    app->add_option("--title", o.title, "title of the picture");
}

// Checks the options and fills the library's records in SI. The survey is read first because the
// well record needs its final vectors, and the first problem found is thrown as a UsageError
// naming its option. need_rates is true for a traverse, which runs at the rates given, and false
// for the rate curve, which brings its own list.
Well build_well(const WellOptions& o, bool need_rates) {
    Well w;
    w.sys = units::parse_system(o.units);
    const units::System s = w.sys;
    const CsvTable t = read_csv(o.survey, "--survey");
    if (t.rows.size() < 2) throw UsageError("--survey: " + o.survey + " needs at least two survey points");
    // The depths are also kept unconverted, so the CSV can print a survey depth as it was given,
    // without the rounding of a conversion to SI and back.
    w.md_given = t.column("MD", "--survey");
    for (double v : w.md_given) w.md.push_back(units::to_si(units::length, s, v));
    w.inc = t.column("Inc", "--survey");
    const bool has_tvd = t.find("TVD") >= 0;
    if (has_tvd)
        for (double v : t.column("TVD", "--survey")) w.tvd.push_back(units::to_si(units::length, s, v));
    // The negated comparison refuses equal depths and NaN as well as falling ones. Depths 0, 500,
    // 500 stop at the third point, and line_of_row turns the row index into the line of the file
    // for the message.
    for (size_t i = 1; i < w.md.size(); ++i)
        if (!(w.md[i] > w.md[i - 1]))
            throw UsageError("--survey: " + o.survey + " line " + std::to_string(t.line_of_row[i]) +
                             ": MD must increase from point to point");
    // Inclinations are used in degrees under both unit systems, so they go through no conversion.
    // Both limits are allowed.
    for (size_t i = 0; i < w.inc.size(); ++i)
        if (w.inc[i] < 0.0 || w.inc[i] > 180.0)
            throw UsageError("--survey: " + o.survey + " line " + std::to_string(t.line_of_row[i]) +
                             ": inclination must lie in [0, 180] degrees");
    w.corrs = parse_correlations(o.correlations);

    // The defaults must come before the assignments further down, which would otherwise be
    // overwritten. Fields without a matching option keep what is set here, as do MAXLEN and TOL
    // when their options are left out.
    pipecorr_traverse_defaults(&w.opt);
    PIPECORR_WELL& wl = w.well;
    wl.N = static_cast<int32_t>(w.md.size());
    // The record borrows these buffers. This is done after the last push_back, since a growing
    // vector may move its storage and leave the pointers behind.
    wl.MD = w.md.data();
    wl.INC = w.inc.data();
    if (o.tvd_method == "mincurv") {
        wl.TVDMETHOD = PIPECORR_TVD_MINCURV;
    } else if (o.tvd_method == "tangential") {
        wl.TVDMETHOD = PIPECORR_TVD_TANGENTIAL;
    } else if (o.tvd_method == "given") {
        // A TVD column in the survey is used only with this method. For the other two it is read
        // and converted, but the record's TVD pointer stays null.
        if (!has_tvd) throw UsageError("--tvd-method: given needs a TVD column in " + o.survey);
        wl.TVDMETHOD = PIPECORR_TVD_GIVEN;
        wl.TVD = w.tvd.data();
    } else {
        throw UsageError("--tvd-method: must be mincurv, tangential or given, got '" + o.tvd_method + "'");
    }
    wl.ID0 = need(o.id, "--id", units::diameter, s);
    // A missing roughness means a smooth wall, 0, whereas the diameter above has no default and
    // must be given.
    wl.ROUGH0 = units::to_si(units::diameter, s, o.roughness.value_or(0.0));
    // Both linear profiles need the same two end temperatures and differ only in what they are
    // linear in. Ramey takes no wellhead temperature; it asks for the bottom-hole value, the
    // surface earth temperature and the gradient instead.
    if (o.temperature == "linear-tvd" || o.temperature == "linear-index") {
        wl.TKIND = o.temperature == "linear-tvd" ? PIPECORR_TEMP_LINEAR_TVD : PIPECORR_TEMP_LINEAR_INDEX;
        wl.TTOP = need(o.wht, "--wht", units::temperature, s);
        wl.TBOTTOM = need(o.bht, "--bht", units::temperature, s);
    } else if (o.temperature == "ramey") {
        wl.TKIND = PIPECORR_TEMP_RAMEY;
        wl.TBOTTOM = need(o.bht, "--bht", units::temperature, s);
        wl.TSURF = need(o.tsurf, "--tsurf", units::temperature, s);
        if (!o.geograd) throw UsageError("--geograd: is required with --temperature ramey");
        wl.GEOGRAD = units::to_si(units::temperature_gradient, s, *o.geograd);
        // NaN marks a relaxation distance that was not given, for which the option's help promises
        // the Shiu and Beggs value. Zero would not do as the marker, because it could be read as a
        // distance.
        wl.RELAX = o.relax ? units::to_si(units::length, s, *o.relax) : kNaN;
    } else {
        throw UsageError("--temperature: must be linear-tvd, linear-index or ramey, got '" + o.temperature + "'");
    }

    PIPECORR_FLUID& f = w.fluid;
    if (!o.api) throw UsageError("--api: is required");
    if (!o.gas_sg) throw UsageError("--gas-sg: is required");
    if (!o.water_sg) throw UsageError("--water-sg: is required");
    f.API = *o.api;
    f.GAS_SG = *o.gas_sg;
    f.WATER_SG = *o.water_sg;
    f.YCO2 = o.co2;
    f.YH2S = o.h2s;
    // No option sets RSB or SIGOW. They are passed as NaN, like the relaxation distance when it is
    // left out, and not as the zeros of the initialised record.
    f.RSB = kNaN;
    f.SIGOW = kNaN;
    if (o.zmethod == "kareem") {
        f.ZMETHOD = PIPECORR_Z_KAREEM;
    } else if (o.zmethod == "papay") {
        f.ZMETHOD = PIPECORR_Z_PAPAY;
    } else {
        throw UsageError("--z-method: must be kareem or papay, got '" + o.zmethod + "'");
    }

    PIPECORR_RATES& r = w.rates;
    // One of the two rates is enough; the missing one counts as zero, so a well with only a water
    // rate is accepted.
    if (need_rates && !o.oil_rate && !o.water_rate) throw UsageError("--oil-rate: an oil or water rate is required");
    r.QO = units::to_si(units::rate, s, o.oil_rate.value_or(0.0));
    r.QW = units::to_si(units::rate, s, o.water_rate.value_or(0.0));
    if (!o.glr && !o.gor) throw UsageError("--glr: a gas-liquid (--glr) or gas-oil ratio (--gor) is required");
    // The kind and the ratio are chosen by the same test and must stay together, since both ratios
    // share one field and one unit and GAS_KIND alone tells them apart.
    r.GAS_KIND = o.glr ? PIPECORR_GAS_GLR : PIPECORR_GAS_GOR;
    r.GAS_RATIO = units::to_si(units::gas_ratio, s, o.glr ? *o.glr : *o.gor);

    PIPECORR_TRAVERSE_OPTIONS& op = w.opt;
    // The end whose pressure is known decides the meaning of the result: with --whp the reported
    // far end is the bottom, with --bhp it is the top. The table header and the axis title read
    // KNOWN_AT again for this.
    if (o.whp) {
        op.KNOWN_AT = PIPECORR_KNOWN_TOP;
        op.PKNOWN = units::to_si(units::pressure, s, *o.whp);
    } else if (o.bhp) {
        op.KNOWN_AT = PIPECORR_KNOWN_BOTTOM;
        op.PKNOWN = units::to_si(units::pressure, s, *o.bhp);
    } else {
        throw UsageError("--whp: a wellhead (--whp) or bottom-hole pressure (--bhp) is required");
    }
    if (o.holdup_correction == "none") {
        op.SETTINGS.IHCORR = 0;
    } else if (o.holdup_correction == "payne") {
        op.SETTINGS.IHCORR = 1;
    } else if (o.holdup_correction == "palmer") {
        op.SETTINGS.IHCORR = 2;
    } else {
        throw UsageError("--holdup-correction: must be none, payne or palmer, got '" + o.holdup_correction + "'");
    }
    op.GRIFFITH_WALLIS = o.griffith_wallis ? 1 : 0;
    if (o.max_length) op.MAXLEN = units::to_si(units::length, s, *o.max_length);
    // A tolerance is a pressure difference, so it uses the quantity labelled psi and not psia. The
    // factor is the same for both.
    if (o.tolerance) op.TOL = units::to_si(units::pressure_difference, s, *o.tolerance);
    return w;
}

// A message naming the correlation, the status and, for a failing
// correlation, the depth and its code.
std::string failure_text(const Well& w, const Corr& c, const PIPECORR_TRAVERSE_RESULT& r) {
    std::string s = c.name + ": " + status_meaning(r.STATUS);
    // Only a failed correlation carries a code worth showing. GOW gets a fixed text because its
    // failure is not described by an IERR value, so ierr_meaning would not apply.
    if (r.STATUS == PIPECORR_TRAV_CORRELATION) {
        if (c.number == PIPECORR_CORR_GOW)
            s += " (invalid-input signal)";
        else
            s += " (IERR " + std::to_string(r.CODE) + ": " + ierr_meaning(r.CODE) + ")";
    }
    // A depth is added only when the library reports one; a non-finite MD_FAIL leaves the message
    // without it.
    if (std::isfinite(r.MD_FAIL))
        s += " at MD " + num(units::from_si(units::length, w.sys, r.MD_FAIL), 6) + " " + units::unit(units::length, w.sys);
    return s;
}

// One correlation's traverse in SI. After a failure partway, rows holds just the points reached
// and res tells why it stopped, so users of rows must allow for a short or empty list.
struct Run {
    Corr corr;
    std::vector<PIPECORR_TRAVERSE_POINT> rows;
    PIPECORR_TRAVERSE_RESULT res{};
};

Run traverse_one(const Well& w, const Corr& c) {
    Run run{c, {}, {}};
    // The options are copied because the number and the sub-point flag are set per run, while w is
    // shared by the whole list of correlations.
    PIPECORR_TRAVERSE_OPTIONS opt = w.opt;
    opt.CORRELATION = c.number;
    opt.SUBPOINTS = 1;
    // The capacity is asked for after SUBPOINTS is set and with the same options as the traverse,
    // so that the buffer is sized for the rows that call will write. A negative answer means no
    // buffer size exists for this input.
    const int32_t cap = pipecorr_traverse_capacity(&w.well, &opt);
    if (cap < 0) throw UsageError("--survey: the survey and options give no usable traverse");
    run.rows.resize(static_cast<size_t>(cap));
    pipecorr_traverse(&w.well, &w.fluid, &w.rates, &opt, run.rows.data(), cap, &run.res);
    // Cuts the buffer from its capacity down to the rows written. With a capacity of 200 and
    // NPOINTS 57, 57 rows remain; a negative count is taken as 0, since the cast to size_t would
    // turn it into a huge size.
    run.rows.resize(static_cast<size_t>(std::max(0, run.res.NPOINTS)));
    // Refused input ends the command, whereas other failures, such as no convergence, stay in res
    // and keep their rows. The range test relies on the refusal codes lying together from
    // BAD_SURVEY to CAPACITY. The label is the nearest option to look at; codes without a branch
    // of their own are reported under --correlation.
    if (run.res.STATUS >= PIPECORR_TRAV_BAD_SURVEY && run.res.STATUS <= PIPECORR_TRAV_CAPACITY) {
        const char* option = run.res.STATUS == PIPECORR_TRAV_BAD_SURVEY        ? "--survey"
                             : run.res.STATUS == PIPECORR_TRAV_BAD_PIPE        ? "--id"
                             : run.res.STATUS == PIPECORR_TRAV_BAD_TEMPERATURE ? "--temperature"
                             : run.res.STATUS == PIPECORR_TRAV_BAD_FLUID       ? "--api"
                             : run.res.STATUS == PIPECORR_TRAV_BAD_RATES       ? "--oil-rate"
                                                                               : "--correlation";
        throw UsageError(std::string(option) + ": " + status_meaning(run.res.STATUS) + " (the library refused the " +
                         "input of the traverse)");
    }
    return run;
}

// A measured series: MD and pressure, in the units of --units.
struct Series {
    std::string name;
    std::vector<double> md, p;  // SI
};

// Turns each column beside MD into a series of its own, or just the one named by only, converting
// depths and pressures to SI so they compare directly with traverse rows. Each series repeats the
// depths, which lets the later code treat it alone.
std::vector<Series> read_measured(const std::string& path, const std::string& only, units::System s) {
    const CsvTable t = read_csv(path, "--measured");
    if (!only.empty() && t.find(only) < 0) throw UsageError("--measured-column: " + path + " has no column " + only);
    const int mdc = t.find("MD");
    if (mdc < 0) throw UsageError("--measured: " + path + " has no MD column");
    std::vector<Series> out;
    for (size_t c = 0; c < t.columns.size(); ++c) {
        // The MD column is skipped even when it is the one asked for, so naming MD as the measured
        // column ends in the error below for having no pressure column.
        if (static_cast<int>(c) == mdc || (!only.empty() && static_cast<int>(c) != t.find(only))) continue;
        Series se{t.columns[c], {}, {}};
        for (const auto& r : t.rows) {
            se.md.push_back(units::to_si(units::length, s, r[static_cast<size_t>(mdc)]));
            se.p.push_back(units::to_si(units::pressure, s, r[c]));
        }
        out.push_back(std::move(se));
    }
    if (out.empty()) throw UsageError("--measured: " + path + " has no pressure column beside MD");
    return out;
}

// Linear interpolation in MD within the series' range, NaN outside.
double at_md(const Series& s, double md) {
    // The search needs the series' depths in ascending order. NaN outside the range keeps a gauge
    // that covers part of the well from being extrapolated; callers test for it with isfinite.
    if (s.md.empty() || md < s.md.front() || md > s.md.back()) return kNaN;
    const auto it = std::lower_bound(s.md.begin(), s.md.end(), md);
    const size_t j = static_cast<size_t>(it - s.md.begin());
    // An exact hit returns the measured value itself. Past this line the depth lies strictly
    // between points j-1 and j, so the divisor below cannot be zero even if a depth is repeated.
    if (s.md[j] == md || j == 0) return s.p[j];
    // With 10 MPa at 1000 m and 20 MPa at 2000 m, a depth of 1250 m gives j = 1 and f = 0.25,
    // hence 12.5 MPa.
    const double f = (md - s.md[j - 1]) / (s.md[j] - s.md[j - 1]);
    return s.p[j - 1] + f * (s.p[j] - s.p[j - 1]);
}

// Indexed modulo the array's size, so an eleventh curve takes the first colour again. Curves,
// legend swatches and operating points use the same index, which keeps their colours matched.
const char* const kColours[] = {"#1f77b4", "#d62728", "#2ca02c", "#9467bd", "#ff7f0e",
                                "#8c564b", "#e377c2", "#17becf", "#7f7f7f", "#bcbd22"};

// Builds the picture as text, from back to front: background, axes, temperature, pressure curves,
// measured markers and legend. The value ranges have to be known before the axes exist, and the
// page height before the Svg is created, so both are worked out first. Values are converted from
// SI just before they are mapped to pixels.
std::string traverse_svg(const TraverseOptions& o, const Well& w, const std::vector<Run>& runs,
                         const std::vector<Series>& measured) {
    const units::System s = w.sys;
    const double W = 820, left = 100, right = 690, top = 110, bottom = 760;
    // The legend wraps below the plot: one row of 20 px per ~680 px of entries.
    double legend = 0;
    // Widths are estimated from the label length at 7.2 px a character. Three runs named gow give
    // 3 x 81.6 = 244.8; adding 130 for the temperature entry and dividing by 680 rounds up to one
    // row, so the height is 760 + 92 + 20 = 872.
    for (const Run& r : runs) legend += 60 + 7.2 * static_cast<double>(r.corr.name.size());
    for (const Series& se : measured) legend += 100 + 7.2 * static_cast<double>(se.name.size());
    const double H = bottom + 92 + 20 * std::ceil((legend + 130) / (W - 140));
    // Starting from the infinities lets the first value replace both limits, and a limit that is
    // still infinite afterwards shows that there was no data. A NaN is passed over, since
    // comparing it is false and min and max then keep their first argument.
    double pmin = std::numeric_limits<double>::infinity(), pmax = -pmin, tmin = pmin, tmax = -pmin;
    const double mdmax = units::from_si(units::length, s, w.md.back());
    for (const Run& r : runs)
        for (const auto& row : r.rows) {
            pmin = std::min(pmin, units::from_si(units::pressure, s, row.P));
            pmax = std::max(pmax, units::from_si(units::pressure, s, row.P));
            tmin = std::min(tmin, units::from_si(units::temperature, s, row.T));
            tmax = std::max(tmax, units::from_si(units::temperature, s, row.T));
        }
    for (const Series& se : measured)
        for (size_t i = 0; i < se.p.size(); ++i) {
            pmin = std::min(pmin, units::from_si(units::pressure, s, se.p[i]));
            pmax = std::max(pmax, units::from_si(units::pressure, s, se.p[i]));
        }
    // Without any pressure the axis runs from 0 to 1. If all pressures are equal, the range is
    // widened by 1, because an axis of zero width could not map values to pixels.
    if (!std::isfinite(pmin)) pmin = 0.0, pmax = 1.0;
    if (!(pmax > pmin)) pmax = pmin + 1.0;
    const std::vector<double> pt = linear_ticks(pmin, pmax);
    // The axis spans both the outer ticks and the data, so neither falls outside it whichever
    // reaches further.
    Axis ax{std::min(pt.front(), pmin), std::max(pt.back(), pmax), left, right, false};
    Axis ay{mdmax, 0.0, bottom, top, false};  // depth increases downward
    Svg svg(W, H);
    const std::string title = o.well.title.empty() ? "Pressure traverse" : o.well.title;
    svg.raw("<title>" + xml_escape(title) + "</title>");
    svg.rect(0, 0, W, H, "fill=\"#fff\"");
    svg.text(W / 2, 32, title, "font-size=\"20\" font-weight=\"bold\" text-anchor=\"middle\"");
    std::ostringstream sub;
    sub << "ID " << num(units::from_si(units::diameter, s, w.well.ID0), 4) << " " << units::unit(units::diameter, s)
        << ", oil " << num(units::from_si(units::rate, s, w.rates.QO), 4) << " and water "
        << num(units::from_si(units::rate, s, w.rates.QW), 4) << " " << units::unit(units::rate, s) << ", "
        << (w.rates.GAS_KIND == PIPECORR_GAS_GLR ? "GLR " : "GOR ")
        << num(units::from_si(units::gas_ratio, s, w.rates.GAS_RATIO), 5) << " " << units::unit(units::gas_ratio, s)
        << ", " << num(w.fluid.API, 4) << " degAPI";
    svg.text(W / 2, 56, sub.str(), "font-size=\"12.5\" text-anchor=\"middle\"");
    svg.raw("<defs><clipPath id=\"plot-area\"><rect x=\"" + px(left) + "\" y=\"" + px(top) + "\" width=\"" +
            px(right - left) + "\" height=\"" + px(bottom - top) + "\"/></clipPath></defs>");
    draw_axes(svg, ax, ay, std::string("pressure [") + units::unit(units::pressure, s) + "]",
              std::string("measured depth [") + units::unit(units::length, s) + "]");
    // Temperature on a second axis along the top.
    if (std::isfinite(tmin)) {
        if (!(tmax > tmin)) tmax = tmin + 1.0;
        const std::vector<double> tt = linear_ticks(tmin, tmax);
        Axis at{std::min(tt.front(), tmin), std::max(tt.back(), tmax), left, right, false};
        for (double v : tt) {
            const double x = at.map(v);
            svg.line(x, top, x, top - 6, "stroke=\"#b15928\" stroke-width=\"1\"");
            svg.text(x, top - 10, num(v, 4), "font-size=\"12\" fill=\"#b15928\" text-anchor=\"middle\"");
        }
        svg.text((left + right) / 2, top - 30, std::string("temperature [") + units::unit(units::temperature, s) + "]",
                 "font-size=\"14\" fill=\"#b15928\" text-anchor=\"middle\"");
        // One temperature curve is drawn, from the first correlation in the list, while the axis
        // range above covers the temperatures of all runs.
        const Run& r0 = runs.front();
        std::string d;
        for (size_t i = 0; i < r0.rows.size(); ++i)
            d += (i ? "L" : "M") + px(at.map(units::from_si(units::temperature, s, r0.rows[i].T))) + " " +
                 px(ay.map(units::from_si(units::length, s, r0.rows[i].MD)));
        svg.raw("<path id=\"temperature\" fill=\"none\" stroke=\"#b15928\" stroke-width=\"1.5\" "
                "stroke-dasharray=\"6 4\" clip-path=\"url(#plot-area)\" d=\"" + d + "\"/>");
    }
    for (size_t k = 0; k < runs.size(); ++k) {
        std::string d;
        // The first point starts the path with M and the rest continue it with L. A run that
        // stopped early therefore ends at its last row, and one without rows leaves an empty path.
        for (size_t i = 0; i < runs[k].rows.size(); ++i)
            d += (i ? "L" : "M") + px(ax.map(units::from_si(units::pressure, s, runs[k].rows[i].P))) + " " +
                 px(ay.map(units::from_si(units::length, s, runs[k].rows[i].MD)));
        svg.raw("<path id=\"p-" + xml_escape(runs[k].corr.name) + "\" fill=\"none\" stroke=\"" +
                kColours[k % std::size(kColours)] + "\" stroke-width=\"2\" clip-path=\"url(#plot-area)\" d=\"" + d +
                "\"/>");
    }
    // Measured series: open markers of a shape each (circle, square, triangle, diamond).
    auto marker = [](size_t k, double x, double y) {
        // The shape repeats after four series and the stroke colour changes with each group of
        // four: series 5 is a square in #444. Eight series stay distinct before the ninth looks
        // like the first.
        switch (k % 4) {
        case 0: return "<circle cx=\"" + px(x) + "\" cy=\"" + px(y) + "\" r=\"3.5\"/>";
        case 1: return "<rect x=\"" + px(x - 3.2) + "\" y=\"" + px(y - 3.2) + "\" width=\"6.4\" height=\"6.4\"/>";
        case 2: return "<path d=\"M" + px(x) + " " + px(y - 4.2) + "L" + px(x + 3.8) + " " + px(y + 2.6) + "L" +
                       px(x - 3.8) + " " + px(y + 2.6) + "Z\"/>";
        default: return "<path d=\"M" + px(x) + " " + px(y - 4.4) + "L" + px(x + 4.4) + " " + px(y) + "L" + px(x) + " " +
                        px(y + 4.4) + "L" + px(x - 4.4) + " " + px(y) + "Z\"/>";
        }
    };
    const char* const marks[] = {"#000", "#444"};
    for (size_t k = 0; k < measured.size(); ++k) {
        std::string g = "<g id=\"measured-" + xml_escape(measured[k].name) + "\" fill=\"none\" stroke=\"" +
                        marks[k / 4 % 2] + "\" stroke-width=\"1.3\">";
        for (size_t i = 0; i < measured[k].md.size(); ++i)
            g += marker(k, ax.map(units::from_si(units::pressure, s, measured[k].p[i])),
                        ay.map(units::from_si(units::length, s, measured[k].md[i])));
        svg.raw(g + "</g>");
    }
    // Legend below the plot: a swatch drawn at (x, y) and its label per entry.
    double ly = bottom + 72, lx = left;
    // Places one entry and moves on to the right, starting a new row when the entry would pass x =
    // 800. The test on lx keeps a label wider than the row from leaving an empty row above it. For
    // pipes10 the step is 40 + 7 x 7.2 = 90.4 px.
    auto entry = [&](const std::function<std::string(double, double)>& swatch, const std::string& label) {
        const double width = 40 + 7.2 * static_cast<double>(label.size());
        if (lx > left && lx + width > W - 20) lx = left, ly += 20;
        svg.raw(swatch(lx, ly));
        svg.text(lx + 30, ly, label, "font-size=\"12.5\"");
        lx += width;
    };
    auto line_swatch = [](const std::string& stroke) {
        // The stroke text is captured by value because the returned function is called after
        // line_swatch has ended.
        return [stroke](double x, double y) {
            return "<line x1=\"" + px(x) + "\" y1=\"" + px(y - 4) + "\" x2=\"" + px(x + 24) + "\" y2=\"" +
                   px(y - 4) + "\" " + stroke + "/>";
        };
    };
    for (size_t k = 0; k < runs.size(); ++k) {
        std::string label = runs[k].corr.name;
        // A curve that ends early would look like a shallower well, so the legend says why it
        // stopped.
        if (runs[k].res.STATUS != PIPECORR_TRAV_OK) label += " (stopped: " + status_meaning(runs[k].res.STATUS) + ")";
        entry(line_swatch(std::string("stroke=\"") + kColours[k % std::size(kColours)] + "\" stroke-width=\"2\""), label);
    }
    for (size_t k = 0; k < measured.size(); ++k) {
        const std::string colour = marks[k / 4 % 2];
        // Calls the same marker function as the plot, shifted to the middle of the 24 px swatch,
        // so that symbol and legend cannot drift apart. The reference captures hold because entry
        // calls the swatch before it returns.
        entry([&, k, colour](double x, double y) {
                  return "<g fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"1.3\">" + marker(k, x + 12, y - 4) +
                         "</g>";
              },
              "measured: " + measured[k].name);
    }
    entry(line_swatch("stroke=\"#b15928\" stroke-width=\"1.5\" stroke-dasharray=\"6 4\""), "temperature");
    return svg.finish();
}

}  // namespace

void add_traverse_options(CLI::App* app, TraverseOptions& o) {
    // The shared well options are registered first; --csv, --svg and the rest here belong to one
    // command only, and the rate curve defines its own.
    add_well_options(app, o.well);
    app->add_option("--csv", o.csv, "write the traverse as CSV: md, tvd, inc, t and p_NAME per correlation (units "
                                    "of --units; sub-division points too, blank where a correlation has none)");
    app->add_flag("--detail", o.detail, "CSV: also the gradient, its parts, the holdup and the regime per correlation");
    app->add_option("-o,--svg", o.svg, "draw pressure against depth as SVG");
    app->add_option("--measured", o.measured,
                    "CSV with an MD column and pressure columns (gauges, another tool's export) to overlay and compare");
    app->add_option("--measured-column", o.measured_column, "only this pressure column of --measured");
}

void add_vlp_options(CLI::App* app, VlpOptions& o) {
    add_well_options(app, o.well);
    const std::string g = "Rates and inflow";
    // The rates may come as a list or as a range, and run_vlp takes the list when both are given.
    // Nothing here is marked required, because the choice between them and the needs of the inflow
    // relation are checked there.
    app->add_option("--rates", o.rates, "liquid rates, comma-separated")->group(g);
    app->add_option("--rate-from", o.rate_from, "first liquid rate (with --rate-to)")->group(g);
    app->add_option("--rate-to", o.rate_to, "last liquid rate")->group(g);
    app->add_option("--rate-count", o.rate_count, "number of rates from --rate-from to --rate-to")
        ->capture_default_str()
        ->group(g);
    app->add_option("--water-cut", o.water_cut, "water cut of every rate (default: from --oil-rate, --water-rate)")
        ->group(g);
    app->add_option("--ipr", o.ipr, "inflow relation: none, pi (--pres, --pi) or vogel (--pres, --qmax)")
        ->capture_default_str()
        ->group(g);
    app->add_option("--pres", o.pres, "average reservoir pressure")->group(g);
    app->add_option("--pi", o.pi, "productivity index [m3/(s.Pa) | STB/d/psi]")->group(g);
    app->add_option("--qmax", o.qmax, "Vogel: absolute open-flow liquid rate")->group(g);
    app->add_option("--csv", o.csv, "write the curves as CSV: q, p_NAME per correlation, p_ipr");
    app->add_option("-o,--svg", o.svg, "draw the curves, the inflow and the operating points as SVG");
}

// Computes all correlations first, then builds the output texts, writes them and prints the
// summary. A correlation that fails partway still contributes its rows to the files, and the
// return value is 1 if at least one did not finish with the OK status.
int run_traverse(const TraverseOptions& o) {
    const Well w = build_well(o.well, true);
    const units::System s = w.sys;
    std::vector<Series> measured;
    if (!o.measured.empty()) measured = read_measured(o.measured, o.measured_column, s);
    std::vector<Run> runs;
    for (const Corr& c : w.corrs) runs.push_back(traverse_one(w, c));

    // The union of the depths of every correlation's rows.
    std::vector<double> mds;
    for (const Run& r : runs)
        for (const auto& row : r.rows) mds.push_back(row.MD);
    std::sort(mds.begin(), mds.end());
    mds.erase(std::unique(mds.begin(), mds.end()), mds.end());

    std::vector<OutputFile> files;
    if (!o.csv.empty()) {
        std::string csv = "md,tvd,inc,t";
        for (const Run& r : runs) {
            csv += ",p_" + r.corr.name;
            if (o.detail)
                for (const char* k : {"dpds", "dpf", "dph", "dpa", "holdup", "reg"}) csv += std::string(",") + k + "_" + r.corr.name;
        }
        csv += "\n";
        for (double md : mds) {
            const PIPECORR_TRAVERSE_POINT* any = nullptr;
            std::vector<const PIPECORR_TRAVERSE_POINT*> at;
            for (const Run& r : runs) {
                // Exact comparison of doubles works here because md was copied from one of these
                // rows. A correlation without this depth gets a null pointer, which later becomes
                // blank cells, so the columns stay aligned.
                const auto it = std::find_if(r.rows.begin(), r.rows.end(), [&](const auto& x) { return x.MD == md; });
                at.push_back(it == r.rows.end() ? nullptr : &*it);
                // The first correlation with a row here supplies TVD, inclination and temperature
                // for the line. Since md came from some row, this pointer is set by the end of the
                // loop.
                if (!any && at.back()) any = at.back();
            }
            // Survey points keep the depth as the survey wrote it.
            const double md_out = any->SURVEY >= 0 ? w.md_given[static_cast<size_t>(any->SURVEY)]
                                                   : units::from_si(units::length, s, md);
            csv += exact(md_out) + "," + exact(units::from_si(units::length, s, any->TVD)) +
                   "," + exact(any->INC) + "," + exact(units::from_si(units::temperature, s, any->T));
            for (const PIPECORR_TRAVERSE_POINT* p : at) {
                csv += "," + (p ? exact(units::from_si(units::pressure, s, p->P)) : std::string());
                // The columns must follow the header above: the four gradients, then holdup and
                // regime, for each correlation in turn. Missing points still write their commas,
                // and the NaN values only fill the list and are not printed.
                if (o.detail) {
                    for (double v : {p ? p->DPDS : kNaN, p ? p->DPF : kNaN, p ? p->DPH : kNaN, p ? p->DPA : kNaN})
                        csv += "," + (p ? exact(units::from_si(units::gradient, s, v)) : std::string());
                    csv += "," + (p ? exact(p->HOLDUP) : std::string());
                    csv += "," + (p ? std::to_string(p->REG) : std::string());
                }
            }
            csv += "\n";
        }
        // The text is only collected here; both files go to write_files together once the picture
        // has been built too.
        files.push_back({o.csv, "--csv", csv});
    }
    if (!o.svg.empty()) files.push_back({o.svg, "--svg", traverse_svg(o, w, runs, measured)});
    write_files(files);

    // Summary: the far-end pressure of each correlation, its failure if any,
    // and against measured series the largest difference at the survey points.
    std::ostringstream os;
    const std::string pu = units::unit(units::pressure, s);
    Table t;
    t.header = {"correlation", std::string(w.opt.KNOWN_AT == PIPECORR_KNOWN_TOP ? "bottom" : "top") + " [" + pu + "]",
                "rows", "evaluations", "status"};
    for (const Series& se : measured) t.header.push_back("max |dp| " + se.name + " [" + pu + "]");
    bool failed = false;
    for (const Run& r : runs) {
        std::vector<std::string> row = {r.corr.name,
                                        std::isfinite(r.res.P_END) ? num(units::from_si(units::pressure, s, r.res.P_END), 6) : "-",
                                        std::to_string(r.res.NPOINTS), std::to_string(r.res.NEVAL),
                                        r.res.STATUS == PIPECORR_TRAV_OK ? "ok" : failure_text(w, r.corr, r.res)};
        failed = failed || r.res.STATUS != PIPECORR_TRAV_OK;
        for (const Series& se : measured) {
            // Starts below zero so that "no point compared" differs from a perfect match: a
            // difference of 0 prints as 0, whereas -1 prints as a dash.
            double worst = -1.0;
            for (const auto& p : r.rows) {
                // Sub-division points carry a negative SURVEY and are left out, so correlations
                // that divide the intervals differently are judged at the same survey depths.
                if (p.SURVEY < 0) continue;
                const double m = at_md(se, p.MD);
                if (std::isfinite(m)) worst = std::max(worst, std::fabs(p.P - m));
            }
            row.push_back(worst >= 0 ? num(units::from_si(units::pressure, s, worst), 4) : "-");
        }
        t.rows.push_back(row);
    }
    os << t.render();
    std::cout << os.str();
    return failed ? 1 : 0;
}

// Finds the end pressure for a list of liquid rates with each correlation and, if asked, where
// each curve meets the inflow relation. The Well is not const here because its rates are replaced
// by a split of oil and water. A rate that fails shows its status in the table, and the command
// still returns 0.
int run_vlp(const VlpOptions& o) {
    Well w = build_well(o.well, false);
    const units::System s = w.sys;
    std::vector<double> q;
    if (!o.rates.empty()) {
        std::stringstream ss(o.rates);
        std::string item;
        while (std::getline(ss, item, ','))
            if (!item.empty()) q.push_back(units::to_si(units::rate, s, parse_real(item, "--rates")));
    } else if (o.rate_from && o.rate_to) {
        // At least two rates are needed, since the spacing divides by the count less one.
        if (o.rate_count < 2 || o.rate_count > 10000)
            throw UsageError("--rate-count: must lie in 2..10000, got " + std::to_string(o.rate_count));
        // The spacing is worked out in the user's units and converted afterwards. From 100 to 500
        // with a count of 5, i = 1 gives 100 + 400 x 1 / 4 = 200, and i = 4 gives 500.
        for (int i = 0; i < o.rate_count; ++i)
            q.push_back(units::to_si(units::rate, s,
                                     *o.rate_from + (*o.rate_to - *o.rate_from) * i / (o.rate_count - 1)));
    } else {
        throw UsageError("--rates: give the liquid rates (--rates, or --rate-from and --rate-to)");
    }
    // Applies to both ways of giving rates, so a range with --rate-to below --rate-from is refused
    // here. The plot and the inflow search go through the rates as an ascending list, and the last
    // one sets the axis.
    for (size_t i = 0; i < q.size(); ++i) {
        if (!(q[i] > 0.0)) throw UsageError("--rates: every rate must be positive");
        if (i && !(q[i] > q[i - 1])) throw UsageError("--rates: the rates must increase");
    }
    double wc = 0.0;
    // A given --water-cut wins over the rates. Otherwise the cut follows from them, oil 300 and
    // water 100 giving 0.25, and with neither it stays 0, which means all oil.
    if (o.water_cut) {
        wc = *o.water_cut;
    } else if (w.rates.QO + w.rates.QW > 0.0) {
        wc = w.rates.QW / (w.rates.QO + w.rates.QW);
    }
    if (!(wc >= 0.0 && wc <= 1.0)) throw UsageError("--water-cut: must lie in [0, 1]");
    // From here the record holds only the proportions, which add up to 1; the actual liquid rates
    // travel in q. The earlier absolute rates are gone after this, so the water cut has to be
    // computed first.
    w.rates.QO = 1.0 - wc;
    w.rates.QW = wc;

    PIPECORR_IPR ipr{};
    const bool with_ipr = o.ipr != "none";
    if (o.ipr == "pi" || o.ipr == "vogel") {
        // Both relations need the reservoir pressure; the second value is a productivity index for
        // pi and a maximum rate for vogel. Without an inflow relation ipr stays zeroed, and
        // with_ipr guards each use of it.
        ipr.PRES = need(o.pres, "--pres", units::pressure, s);
        if (o.ipr == "pi") {
            ipr.KIND = PIPECORR_IPR_PI;
            ipr.PI = need(o.pi, "--pi", units::productivity, s);
        } else {
            ipr.KIND = PIPECORR_IPR_VOGEL;
            ipr.QMAX = need(o.qmax, "--qmax", units::rate, s);
        }
    } else if (with_ipr) {
        throw UsageError("--ipr: must be none, pi or vogel, got '" + o.ipr + "'");
    }

    const int32_t nq = static_cast<int32_t>(q.size());
    struct Curve {
        Corr corr;
        std::vector<double> p;
        std::vector<int32_t> status;
        // The starting value stands for an unusable inflow relation. It is replaced only when an
        // operating point is searched for, and it is printed only in that case as well.
        int32_t op = PIPECORR_OP_BAD_INPUT, ncross = 0;
        double qop = kNaN, pop = kNaN;
    };
    std::vector<Curve> curves;
    // Progress is shown only for more than 60 traverses, such as four correlations at 20 rates,
    // and only on a terminal. It goes to stderr, so redirecting stdout captures just the tables.
    const bool progress = isatty(STDERR_FILENO) && w.corrs.size() * q.size() > 60;
    for (size_t k = 0; k < w.corrs.size(); ++k) {
        if (progress) std::cerr << "\rpipecorr vlp: " << w.corrs[k].name << " (" << k + 1 << " of " << w.corrs.size() << ")   " << std::flush;
        Curve c{w.corrs[k], std::vector<double>(q.size()), std::vector<int32_t>(q.size())};
        PIPECORR_TRAVERSE_OPTIONS opt = w.opt;
        opt.CORRELATION = c.corr.number;
        // The two output arrays were sized to q above and are filled by index. The return code
        // covers refused input and ends the command, while the outcome at a single rate lands in
        // status and leaves the other rates usable.
        const int32_t rc = pipecorr_vlp(&w.well, &w.fluid, &w.rates, &opt, q.data(), nq, c.p.data(), c.status.data());
        if (rc != PIPECORR_TRAV_OK)
            throw UsageError("--survey: " + status_meaning(rc) + " (the library refused the input of the VLP curve)");
        // The status array goes along so that the search can tell failed rates from real
        // pressures. The inflow record is already in SI, as are q and p.
        if (with_ipr)
            c.op = pipecorr_operating_point(q.data(), c.p.data(), c.status.data(), nq, &ipr, &c.qop, &c.pop, &c.ncross);
        curves.push_back(std::move(c));
    }
    if (progress) std::cerr << "\r" << std::string(60, ' ') << "\r" << std::flush;

    const std::string pu = units::unit(units::pressure, s), qu = units::unit(units::rate, s);
    std::vector<OutputFile> files;
    if (!o.csv.empty()) {
        std::string csv = "q";
        for (const Curve& c : curves) csv += ",p_" + c.corr.name;
        if (with_ipr) csv += ",p_ipr";
        csv += "\n";
        for (size_t i = 0; i < q.size(); ++i) {
            csv += exact(units::from_si(units::rate, s, q[i]));
            // A failed rate leaves a blank cell so the columns stay aligned; its pressure is not
            // written, since only status 0 marks it as a result.
            for (const Curve& c : curves)
                csv += "," + (c.status[i] == 0 ? exact(units::from_si(units::pressure, s, c.p[i])) : std::string());
            if (with_ipr) {
                const double pw = pipecorr_ipr_pwf(&ipr, q[i]);
                csv += "," + (std::isfinite(pw) ? exact(units::from_si(units::pressure, s, pw)) : std::string());
            }
            csv += "\n";
        }
        files.push_back({o.csv, "--csv", csv});
    }
    if (!o.svg.empty()) {
        const double W = 820, H = 700, left = 100, right = 770, top = 80, bottom = 560;
        // The pressure axis starts at zero. The reservoir pressure is included in its maximum so
        // that the inflow curve fits from its start at zero rate.
        double pmax = 0.0;
        for (const Curve& c : curves)
            for (size_t i = 0; i < q.size(); ++i)
                if (c.status[i] == 0) pmax = std::max(pmax, units::from_si(units::pressure, s, c.p[i]));
        if (with_ipr) pmax = std::max(pmax, units::from_si(units::pressure, s, ipr.PRES));
        if (!(pmax > 0.0)) pmax = 1.0;
        const double qmax = units::from_si(units::rate, s, q.back());
        const std::vector<double> pt = linear_ticks(0.0, pmax), qt = linear_ticks(0.0, qmax);
        // The rate axis ends at the larger of the last tick and the last rate given, not at the
        // inflow's end. The clip path cuts off the part of the inflow curve beyond it.
        Axis ax{0.0, std::max(qt.back(), qmax), left, right, false};
        Axis ay{0.0, std::max(pt.back(), pmax), bottom, top, false};
        Svg svg(W, H);
        const std::string title = o.well.title.empty() ? "Tubing performance" : o.well.title;
        svg.raw("<title>" + xml_escape(title) + "</title>");
        svg.rect(0, 0, W, H, "fill=\"#fff\"");
        svg.text(W / 2, 34, title, "font-size=\"20\" font-weight=\"bold\" text-anchor=\"middle\"");
        svg.raw("<defs><clipPath id=\"plot-area\"><rect x=\"" + px(left) + "\" y=\"" + px(top) + "\" width=\"" +
                px(right - left) + "\" height=\"" + px(bottom - top) + "\"/></clipPath></defs>");
        draw_axes(svg, ax, ay, "liquid rate [" + qu + "]",
                  std::string(w.opt.KNOWN_AT == PIPECORR_KNOWN_TOP ? "bottom-hole" : "wellhead") + " pressure [" + pu + "]");
        for (size_t k = 0; k < curves.size(); ++k) {
            std::string d;
            // Tells whether the previous rate gave a point. A failed rate lifts the pen, so the
            // curve shows a gap there and resumes with M, where a straight line across would
            // suggest values that were not computed.
            bool pen = false;
            for (size_t i = 0; i < q.size(); ++i) {
                if (curves[k].status[i] != 0) {
                    pen = false;
                    continue;
                }
                d += (pen ? "L" : "M") + px(ax.map(units::from_si(units::rate, s, q[i]))) + " " +
                     px(ay.map(units::from_si(units::pressure, s, curves[k].p[i])));
                pen = true;
            }
            svg.raw("<path id=\"vlp-" + xml_escape(curves[k].corr.name) + "\" fill=\"none\" stroke=\"" +
                    kColours[k % std::size(kColours)] + "\" stroke-width=\"2\" clip-path=\"url(#plot-area)\" d=\"" +
                    d + "\"/>");
        }
        if (with_ipr) {
            std::string d;
            const int n = 120;
            // The rate at which the inflow curve ends: for the index it is the flow at zero
            // bottom-hole pressure, so 3000 psi and 2 STB/d/psi give 6000 STB/d, and for Vogel it
            // is the open-flow rate.
            const double qend = ipr.KIND == PIPECORR_IPR_PI ? ipr.PRES * ipr.PI : ipr.QMAX;
            // Uses 121 evenly spaced rates of its own, independent of q, so the curve looks smooth
            // even when few rates were given. Rates without a finite pressure are skipped.
            for (int i = 0; i <= n; ++i) {
                const double qi = qend * i / n, pw = pipecorr_ipr_pwf(&ipr, qi);
                if (!std::isfinite(pw)) continue;
                d += (d.empty() ? "M" : "L") + px(ax.map(units::from_si(units::rate, s, qi))) + " " +
                     px(ay.map(units::from_si(units::pressure, s, pw)));
            }
            svg.raw("<path id=\"ipr\" fill=\"none\" stroke=\"#000\" stroke-width=\"2\" stroke-dasharray=\"7 4\" "
                    "clip-path=\"url(#plot-area)\" d=\"" + d + "\"/>");
            // Only curves with a found crossing get a dot; for the others qop and pop may still be
            // NaN.
            for (size_t k = 0; k < curves.size(); ++k)
                if (curves[k].op == PIPECORR_OP_FOUND)
                    svg.raw("<circle class=\"operating-point\" cx=\"" +
                            px(ax.map(units::from_si(units::rate, s, curves[k].qop))) + "\" cy=\"" +
                            px(ay.map(units::from_si(units::pressure, s, curves[k].pop))) + "\" r=\"6\" fill=\"" +
                            kColours[k % std::size(kColours)] + "\" stroke=\"#fff\" stroke-width=\"1.5\"/>");
        }
        double ly = bottom + 72, lx = left;
        // One extra turn of the loop adds the inflow entry after the curves. In that turn k equals
        // curves.size(), so is_ipr must be tested before curves[k] is touched.
        for (size_t k = 0; k < curves.size() + (with_ipr ? 1 : 0); ++k) {
            const bool is_ipr = k == curves.size();
            const std::string label = is_ipr ? "inflow (" + o.ipr + ")" : curves[k].corr.name;
            if (lx > right - 120) lx = left, ly += 20;
            svg.line(lx, ly - 4, lx + 24, ly - 4,
                     std::string("stroke=\"") + (is_ipr ? "#000" : kColours[k % std::size(kColours)]) +
                         "\" stroke-width=\"2\"" + (is_ipr ? " stroke-dasharray=\"7 4\"" : ""));
            svg.text(lx + 30, ly, label, "font-size=\"12.5\"");
            lx += 40 + 7.2 * static_cast<double>(label.size());
        }
        if (with_ipr) svg.text(left, ly + 24, "Dots: operating points, where a curve meets the inflow.", "font-size=\"11\" fill=\"#555\"");
        files.push_back({o.svg, "--svg", svg.finish()});
    }
    write_files(files);

    Table t;
    t.header = {"q [" + qu + "]"};
    for (const Curve& c : curves) t.header.push_back(c.corr.name + " [" + pu + "]");
    if (with_ipr) t.header.push_back("inflow [" + pu + "]");
    for (size_t i = 0; i < q.size(); ++i) {
        std::vector<std::string> row = {num(units::from_si(units::rate, s, q[i]), 6)};
        // Unlike the CSV, the table spells out why a rate failed, in the cell where its pressure
        // would stand.
        for (const Curve& c : curves)
            row.push_back(c.status[i] == 0 ? num(units::from_si(units::pressure, s, c.p[i]), 6)
                                           : status_meaning(c.status[i]));
        if (with_ipr) {
            const double pw = pipecorr_ipr_pwf(&ipr, q[i]);
            row.push_back(std::isfinite(pw) ? num(units::from_si(units::pressure, s, pw), 6) : "-");
        }
        t.rows.push_back(row);
    }
    std::cout << t.render();
    if (with_ipr) {
        std::cout << "\nOperating points\n";
        for (const Curve& c : curves) {
            std::cout << "  " << c.corr.name << ": ";
            // Each outcome without a point says which curve lies above the other, so the user can
            // tell whether to lower the required pressure or extend the rates. When there is more
            // than one crossing, the text says which of them is reported.
            switch (c.op) {
            case PIPECORR_OP_FOUND:
                std::cout << num(units::from_si(units::rate, s, c.qop), 6) << " " << qu << " at "
                          << num(units::from_si(units::pressure, s, c.pop), 6) << " " << pu
                          << (c.ncross > 1 ? " (the higher-rate, stable one of two crossings)" : "") << "\n";
                break;
            case PIPECORR_OP_VLP_ABOVE: std::cout << "none: the well needs more pressure than the inflow gives at every rate\n"; break;
            case PIPECORR_OP_VLP_BELOW: std::cout << "none within the rates: the inflow exceeds the tubing need at every rate given\n"; break;
            case PIPECORR_OP_TOO_FEW: std::cout << "none: fewer than two rates gave a pressure\n"; break;
            default: std::cout << "none: the inflow relation is unusable\n"; break;
            }
        }
    }
    return 0;
}

}  // namespace pipecorr::cli
