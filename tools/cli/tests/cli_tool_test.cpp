// The command-line tool as a separate process: its JSON answers against
// direct calls of the exports, its hand-checkable numbers, its errors and its
// files.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "pipecorr.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

struct Result {
    int status = -1;
    std::string out, err;
};

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

fs::path scratch(const std::string& name) {
    fs::path d = fs::path(CLI_TEST_TMP) / name;
    fs::remove_all(d);
    fs::create_directories(d);
    return d;
}

// Runs the tool with the arguments (no shell) and collects its output.
Result run(const std::vector<std::string>& args) {
    static int counter = 0;
    const fs::path dir = fs::path(CLI_TEST_TMP) / "runs";
    fs::create_directories(dir);
    const std::string tag = std::to_string(::getpid()) + "-" + std::to_string(counter++);
    const fs::path out = dir / (tag + ".out"), err = dir / (tag + ".err");
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int fo = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int fe = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(fo, 1);
        ::dup2(fe, 2);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(PIPECORR_CLI));
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(PIPECORR_CLI, argv.data());
        ::_exit(127);
    }
    int st = 0;
    ::waitpid(pid, &st, 0);
    Result r;
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
    r.out = slurp(out);
    r.err = slurp(err);
    fs::remove(out);
    fs::remove(err);
    return r;
}

json run_json(const std::vector<std::string>& args, int expected_status = 0) {
    const Result r = run(args);
    EXPECT_EQ(r.status, expected_status) << r.err;
    try {
        return json::parse(r.out);
    } catch (const json::exception& e) {
        ADD_FAILURE() << "not JSON: " << e.what() << "\n" << r.out << r.err;
        return json::object();
    }
}

// A sentinel the exports never compute, to see which outputs a call leaves.
const double kUnset = -7.125e77;
constexpr int32_t kUnsetInt = -77777;

// An output of the tool equals the direct call's value exactly, or is null
// where the direct call left its output untouched.
void expect_output(const json& outputs, const std::string& name, double direct) {
    ASSERT_TRUE(outputs.contains(name)) << name;
    if (direct == kUnset || !std::isfinite(direct)) {
        EXPECT_TRUE(outputs[name].is_null()) << name << " = " << outputs[name];
    } else {
        ASSERT_TRUE(outputs[name].is_number()) << name << " = " << outputs[name];
        EXPECT_EQ(outputs[name].get<double>(), direct) << name;
    }
}

void expect_int(const json& outputs, const std::string& name, int32_t direct) {
    ASSERT_TRUE(outputs.contains(name)) << name;
    if (direct == kUnsetInt) {
        EXPECT_TRUE(outputs[name].is_null()) << name;
    } else {
        EXPECT_EQ(outputs[name].get<int32_t>(), direct) << name;
    }
}

std::vector<std::string> assignments(const std::map<std::string, std::string>& kv) {
    std::vector<std::string> a;
    for (const auto& [k, v] : kv) a.push_back(k + "=" + v);
    return a;
}

double value(const std::map<std::string, std::string>& kv, const std::string& name) {
    return std::strtod(kv.at(name).c_str(), nullptr);
}

// ---------------------------------------------------------------- compare

// The built-in example, as documented: an upward well point.
struct Example {
    double D = 0.1, rough = 4.6e-5, angle = 60, P = 1e7, WG = 0.5, WL = 6;
    double RHOG = 80, RHOL = 800, VISG = 1.5e-5, VISL = 2e-3, SIGMA = 0.02, GRAV = 9.81;
};

TEST(CliCompare, BuiltInExampleDerivesConsistentInputs) {
    const json j = run_json({"compare", "--json"});
    const Example ex;
    const json& p = j["point"];
    EXPECT_EQ(p["diameter"].get<double>(), ex.D);
    EXPECT_EQ(p["angle"].get<double>(), ex.angle);
    EXPECT_EQ(p["gas_mass_flow"].get<double>(), ex.WG);
    EXPECT_EQ(p["liquid_mass_flow"].get<double>(), ex.WL);
    EXPECT_EQ(p["pressure"].get<double>(), ex.P);
    const json& d = j["derived"];
    auto near = [&](const char* name, double expected) {
        EXPECT_NEAR(d[name].get<double>(), expected, 1e-12 * std::abs(expected)) << name;
    };
    // A = pi/4 * 0.1^2 = 7.853981633974483e-3 m2.
    near("A", 7.853981633974483e-3);
    // Mass fluxes W/A: 0.5/A = 63.66197723675813, 6/A = 763.9437268410976,
    // total 6.5/A = 827.6057040778557 kg/(m2.s).
    near("GG", 63.66197723675813);
    near("GL", 763.9437268410976);
    near("GM", 827.6057040778557);
    // Mass fractions 0.5/6.5 and 6/6.5.
    near("XG", 1.0 / 13.0);
    near("XL", 12.0 / 13.0);
    // Superficial velocities G/rho: 63.662/80 and 763.94/800.
    near("VSG", 0.7957747154594767);
    near("VSL", 0.954929658551372);
    near("VM", 1.7507043740108487);
    // No-slip density = total mass flow / total volume flow
    // = 6.5 / (0.5/80 + 6/800) = 6.5 / 0.01375 = 472.7272... kg/m3.
    near("RHONS", 6.5 / 0.01375);
    // sin 60 deg = sqrt(3)/2; EPS = 4.6e-5 / 0.1.
    near("SINT", std::sqrt(3.0) / 2.0);
    near("EPS", 4.6e-4);
}

TEST(CliCompare, BuiltInExampleEqualsDirectCallsOfEveryCorrelation) {
    const json j = run_json({"compare", "--json"});
    const json& d = j["derived"];
    const json& s = j["settings"];
    const json& p = j["point"];
    const double D = p["diameter"], RHOG = p["gas_density"], RHOL = p["liquid_density"];
    const double VISG = p["gas_viscosity"], VISL = p["liquid_viscosity"], SIGMA = p["surface_tension"];
    const double GRAV = p["gravity"], P = p["pressure"];
    const double GM = d["GM"], XG = d["XG"], XL = d["XL"], GG = d["GG"], GL = d["GL"], VSG = d["VSG"],
                 VSL = d["VSL"], VM = d["VM"], RHONS = d["RHONS"], SINT = d["SINT"], EPS = d["EPS"];
    const double RHOREF = s["RHOREF"], EPSMIN = s["EPSMIN"];
    const int32_t ICHOKE = s["ICHOKE"], METHOD = s["METHOD"];
    // Defaults documented by the tool: RHOREF is the gas density, choking is an error.
    EXPECT_EQ(RHOREF, RHOG);
    EXPECT_EQ(ICHOKE, 1);

    std::map<std::string, json> by_name;
    for (const auto& c : j["correlations"]) by_name[c["export"].get<std::string>()] = c;
    const std::vector<std::string> names = {"pipes1", "pipes2", "pipes4", "pipes6", "pipes7",
                                            "pipes8", "pipes9", "pipes10", "pipecorr_beggs_brill"};
    EXPECT_EQ(s["IHCORR"], 0);
    ASSERT_EQ(j["correlations"].size(), names.size());
    for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(j["correlations"][i]["export"], names[i]);

    for (const auto& name : names) {
        SCOPED_TRACE(name);
        int32_t ierr = 0, reg = kUnsetInt;
        double vfrac = kUnset, pgf = kUnset, pgh = kUnset, accf = kUnset, gm = GM, rhom = kUnset;
        if (name == "pipes1")
            pipes1(0, &ierr, D, GM, XG, XL, GL, GG, RHOG, RHOL, RHOREF, VISL, VISG, EPS, EPSMIN, VSL, VSG, SINT, GRAV,
                   &reg, &vfrac, &pgf, &pgh);
        if (name == "pipes2")
            pipes2(0, &ierr, D, GM, XG, XL, GL, GG, RHOG, RHOL, RHOREF, VISL, VISG, EPS, EPSMIN, VSL, VSG, SINT, GRAV,
                   &reg, &vfrac, &pgf, &pgh);
        if (name == "pipes4")
            pipes4(0, &ierr, METHOD, GM, XG, XL, D, RHOG, RHOL, EPS, EPSMIN, VISG, VISL, SINT, GRAV, &reg, &rhom,
                   &vfrac, &pgf, &pgh);
        if (name == "pipes6" || name == "pipes8" || name == "pipes9") {
            auto fn = name == "pipes6" ? &pipes6 : name == "pipes8" ? &pipes8 : &pipes9;
            fn(0, &ierr, D, &gm, XG, XL, RHOG, RHOL, RHONS, GG, GL, VISG, VISL, VM, VSG, VSL, SINT, GRAV, P, SIGMA,
               EPS, EPSMIN, &reg, &vfrac, ICHOKE, &accf, &pgf, &pgh);
        }
        if (name == "pipes7")
            pipes7(0, &ierr, D, GM, XG, XL, 0.0, RHOG, RHOL, RHONS, VISG, VISL, VM, SINT, GRAV, P, SIGMA, EPS, EPSMIN,
                   &reg, &vfrac, &pgf, &pgh);
        if (name == "pipes10")
            pipes10(0, &ierr, D, GM, RHOG, RHOL, VISG, VISL, VM, VSG, VSL, SINT, GRAV, SIGMA, EPS, EPSMIN, &reg,
                    &vfrac, &pgf, &pgh);
        if (name == "pipecorr_beggs_brill")
            pipecorr_beggs_brill(0, &ierr, 0, D, EPS, EPSMIN, RHOG, RHOL, VISG, VISL, SIGMA, VSG, VSL, SINT, GRAV, P,
                                 &reg, &vfrac, &accf, &pgf, &pgh);
        const json& c = by_name.at(name);
        EXPECT_EQ(c["IERR"].get<int32_t>(), ierr);
        EXPECT_EQ(c["REG"].get<int32_t>(), reg);
        expect_output(c, "VFRAC", vfrac);
        expect_output(c, "PGF", pgf);
        expect_output(c, "PGH", pgh);
        // No acceleration outside mist flow: the factor the exports leave is 1.
        const double a = accf == kUnset ? 1.0 : accf;
        expect_output(c, "ACCF", a);
        expect_output(c, "total", (pgf + pgh) / a);
        if (name == "pipes4") expect_output(c, "RHOM", rhom);
        EXPECT_TRUE(c["error"].is_null());
    }

    // pipes2 by hand: homogeneous void fraction XG / (XG + XL RHOG/RHOL)
    // = (1/13) / (1/13 + (12/13)(0.1)) = 1 / 2.2 = 5/11, and PGH = -g sin(60)
    // (5/11 80 + 6/11 800) = -9.81 (sqrt(3)/2) (5200/11) = -4016.035... Pa/m.
    EXPECT_NEAR(by_name["pipes2"]["VFRAC"].get<double>(), 5.0 / 11.0, 1e-14);
    EXPECT_NEAR(by_name["pipes2"]["PGH"].get<double>(), -9.81 * std::sqrt(3.0) / 2.0 * 5200.0 / 11.0, 1e-9);
    // The no-slip correlation has the same void fraction and density.
    EXPECT_NEAR(by_name["pipes4"]["RHOM"].get<double>(), 5200.0 / 11.0, 1e-10);
}

TEST(CliCompare, TextTableNamesEveryCorrelationAndRegime) {
    const Result r = run({"compare"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.err.empty());
    for (const char* s : {"pipes1", "pipes2", "pipes4", "pipes6", "pipes7", "pipes8", "pipes9", "pipes10",
                          "pipecorr_beggs_brill", "Beggs and Brill", "intermittent", "Duns and Ros", "Hagedorn and Brown", "Orkiszewski", "Aziz-Govier-Fogarasi", "mechanistic",
                          "total [Pa/m]", "VFRAC", "ACCF", "regime"})
        EXPECT_NE(r.out.find(s), std::string::npos) << s;
}

TEST(CliCompare, FailingCorrelationShowsItsError) {
    // No gas: the separated-flow friction needs both phases (IERR -14) while
    // the no-slip correlation still has a result.
    const json j = run_json({"compare", "--json", "--gas-mass-flow", "0"});
    for (const auto& c : j["correlations"]) {
        if (c["export"] == "pipes2") {
            EXPECT_EQ(c["IERR"], -14);
            EXPECT_EQ(c["error"], "P2FRIC: input data unacceptable");
            EXPECT_TRUE(c["PGF"].is_null());
            EXPECT_TRUE(c["total"].is_null());
            // A failed call has no accelerational factor; 1 would claim a result.
            EXPECT_TRUE(c["ACCF"].is_null()) << c["ACCF"];
            EXPECT_EQ(c["diagnostics"], json::array({"***P2FRIC ERROR: INPUT DATA UNACCEPTABLE"}));
        }
        if (c["export"] == "pipes4") {
            EXPECT_EQ(c["IERR"], 0);
        }
    }
    const Result r = run({"compare", "--gas-mass-flow", "0"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("IERR -14: P2FRIC: input data unacceptable"), std::string::npos) << r.out;
}

TEST(CliCompare, VelocitiesInsteadOfMassFlows) {
    // VSG = 2 m/s, VSL = 0.5 m/s with the example densities: GG = 160, GL =
    // 400, GM = 560 kg/(m2.s), XG = 2/7, RHONS = 560 / 2.5 = 224 kg/m3.
    const json j = run_json({"compare", "--json", "--vsg", "2", "--vsl", "0.5"});
    const json& d = j["derived"];
    EXPECT_DOUBLE_EQ(d["GG"].get<double>(), 160.0);
    EXPECT_DOUBLE_EQ(d["GL"].get<double>(), 400.0);
    EXPECT_DOUBLE_EQ(d["GM"].get<double>(), 560.0);
    EXPECT_DOUBLE_EQ(d["XG"].get<double>(), 2.0 / 7.0);
    EXPECT_DOUBLE_EQ(d["RHONS"].get<double>(), 224.0);
    EXPECT_DOUBLE_EQ(d["VM"].get<double>(), 2.5);
}

// ---------------------------------------------------------------- eval

const std::map<std::string, std::string> kDunsRosPoint = {
    {"D", "0.1"},         {"GM", "827.6"},      {"XG", "0.0769"},     {"XL", "0.9231"},   {"RHOG", "80"},
    {"RHOL", "800"},      {"RHONS", "472.7"},   {"GG", "63.66"},      {"GL", "763.9"},    {"VISG", "1.5e-5"},
    {"VISL", "0.002"},    {"VM", "1.7507"},     {"VSG", "0.7958"},    {"VSL", "0.9549"},  {"SINT", "0.866"},
    {"GRAV", "9.81"},     {"P", "1e7"},         {"SIGMA", "0.02"},    {"EPS", "4.6e-4"},  {"EPSMIN", "0"},
    {"ICHOKE", "1"}};

TEST(CliEval, TwoPhaseEqualsDirectCall) {
    for (const char* name : {"pipes6", "pipes8", "pipes9"}) {
        SCOPED_TRACE(name);
        auto args = assignments(kDunsRosPoint);
        args.insert(args.begin(), {"eval", name, "--json"});
        const json j = run_json(args);
        const auto& k = kDunsRosPoint;
        int32_t ierr = 0, reg = kUnsetInt;
        double gm = value(k, "GM"), vfrac = kUnset, accf = kUnset, pgf = kUnset, pgh = kUnset;
        auto fn = std::string(name) == "pipes6" ? &pipes6 : std::string(name) == "pipes8" ? &pipes8 : &pipes9;
        fn(0, &ierr, value(k, "D"), &gm, value(k, "XG"), value(k, "XL"), value(k, "RHOG"), value(k, "RHOL"),
           value(k, "RHONS"), value(k, "GG"), value(k, "GL"), value(k, "VISG"), value(k, "VISL"), value(k, "VM"),
           value(k, "VSG"), value(k, "VSL"), value(k, "SINT"), value(k, "GRAV"), value(k, "P"), value(k, "SIGMA"),
           value(k, "EPS"), value(k, "EPSMIN"), &reg, &vfrac, 1, &accf, &pgf, &pgh);
        const json& o = j["outputs"];
        expect_int(o, "IERR", ierr);
        expect_int(o, "REG", reg);
        expect_output(o, "GM", gm);
        expect_output(o, "VFRAC", vfrac);
        expect_output(o, "ACCF", accf);  // outside mist flow: left, so null
        expect_output(o, "PGF", pgf);
        expect_output(o, "PGH", pgh);
        EXPECT_EQ(j["status"]["name"], "IERR");
        EXPECT_EQ(j["inputs"]["VSG"].get<double>(), 0.7958);
    }
}

TEST(CliEval, BeggsBrillWorkedPointAndChokedFlow) {
    // Segregated flow 10 degrees uphill (worked in the correlation's own tests):
    // lambda = 0.05/1.05, NFR = 1.123853, HL(0) = 0.2218590, psi = 1.963933,
    // HL = 0.4357162; PGF = -10.17091, PGH = -659.7395 Pa/m.
    std::map<std::string, std::string> k = {
        {"D", "0.1"},         {"EPS", "5e-4"},        {"EPSMIN", "0"},  {"RHOG", "30"},
        {"RHOL", "850"},      {"VISG", "1.5e-5"},     {"VISL", "2e-3"}, {"SIGMA", "0.025"},
        {"VSG", "1"},         {"VSL", "0.05"},        {"SINT", "0.17364817766693033"},
        {"GRAV", "9.81"},     {"P", "5e6"}};
    auto args = assignments(k);
    args.insert(args.begin(), {"eval", "pipecorr_beggs_brill", "--json"});
    const json j = run_json(args);
    const json& o = j["outputs"];
    expect_int(o, "IERR", 0);
    expect_int(o, "REG", 1);
    EXPECT_EQ(j["codes"]["REG"], "segregated");
    EXPECT_NEAR(o["VFRAC"].get<double>(), 1.0 - 0.435716191319, 1e-9);
    EXPECT_NEAR(o["PGF"].get<double>(), -10.1709057950161, 1e-8);
    EXPECT_NEAR(o["PGH"].get<double>(), -659.73946996588, 1e-7);
    EXPECT_EQ(j["inputs"]["IHCORR"], 0);  // the original method unless asked

    // At 50 Pa the kinetic-energy term rhos VM VSG/P = 387.2873 1.05/50 = 8.13303
    // exceeds 1: choked, every output still stored.
    k["P"] = "50";
    args = assignments(k);
    args.insert(args.begin(), {"eval", "pipecorr_beggs_brill", "--json", "--print"});
    const json c = run_json(args, 1);
    EXPECT_EQ(c["outputs"]["IERR"], -34);
    EXPECT_EQ(c["codes"]["IERR"], "BEGGS_BRILL: flow choked (kinetic-energy term Ek >= 1)");
    EXPECT_NEAR(c["outputs"]["ACCF"].get<double>(), 1.0 - 387.2872769 * 1.05 / 50.0, 1e-6);
    EXPECT_EQ(c["unchanged"], json::array());
    EXPECT_EQ(c["diagnostics"],
              json::array({"***BEGGS_BRILL ERROR: MODEL FLOW CHOKED", "KINETIC ENERGY TERM EK =  8.13303E+00"}));
}

TEST(CliEval, TwoPhaseErrorShowsCodeLineAndUntouchedOutputs) {
    // pipes2 without gas: the gas-alone gradient is zero, the liquid-alone one
    // negative, so the friction model rejects the input (IERR -14) and only REG
    // is stored.
    const std::vector<std::string> args = {"eval",     "pipes2",   "--json",     "--print",   "D=0.1",
                                           "GM=763.9", "XG=0",     "XL=1",       "GL=763.9",  "GG=0",
                                           "RHOG=80",  "RHOL=800", "RHOREF=80",  "VISL=2e-3", "VISG=1.5e-5",
                                           "EPS=0",    "EPSMIN=0", "VSL=0.9549", "VSG=0",     "SINT=1",
                                           "GRAV=9.81"};
    const json j = run_json(args, 1);
    EXPECT_EQ(j["outputs"]["IERR"], -14);
    EXPECT_EQ(j["codes"]["IERR"], "P2FRIC: input data unacceptable");
    EXPECT_EQ(j["outputs"]["REG"], 0);
    EXPECT_EQ(j["unchanged"], json::array({"VFRAC", "PGF", "PGH"}));
    EXPECT_EQ(j["diagnostics"], json::array({"***P2FRIC ERROR: INPUT DATA UNACCEPTABLE"}));
    EXPECT_EQ(j["status"]["failed"], true);
    // Without --print the print flag is 0 and no line is written.
    std::vector<std::string> quiet = args;
    quiet.erase(quiet.begin() + 3);
    const json q = run_json(quiet, 1);
    EXPECT_EQ(q["inputs"]["IPRINT"], 0);
    EXPECT_TRUE(q["diagnostics"].empty());
}

TEST(CliEval, InputFileAndWarningLines) {
    // pipes10 from a JSON file: horizontal air-water annular flow whose film
    // holdup just exceeds 0.1, which --print reports as a warning line.
    const fs::path dir = scratch("eval-input");
    const json in = {{"export", "pipes10"},
                     {"inputs",
                      {{"D", 0.05},
                       {"RHOG", 1.2},
                       {"RHOL", 1000.0},
                       {"VISG", 1.8e-5},
                       {"VISL", 1e-3},
                       {"VM", 15.11},
                       {"VSG", 15.0},
                       {"VSL", 0.11},
                       {"SINT", 0.0},
                       {"GRAV", 9.81},
                       {"SIGMA", 0.072},
                       {"EPS", 1e-4},
                       {"EPSMIN", 1e-5}}}};
    std::ofstream(dir / "p10.json") << in.dump();
    const json j = run_json({"eval", "pipes10", "--json", "--print", "--input", (dir / "p10.json").string()});
    int32_t ierr = 0, reg = kUnsetInt;
    double vfrac = kUnset, pgf = kUnset, pgh = kUnset;
    const json& v = in["inputs"];
    pipes10(0, &ierr, v["D"], 0.0, v["RHOG"], v["RHOL"], v["VISG"], v["VISL"], v["VM"], v["VSG"], v["VSL"],
            v["SINT"], v["GRAV"], v["SIGMA"], v["EPS"], v["EPSMIN"], &reg, &vfrac, &pgf, &pgh);
    const json& o = j["outputs"];
    expect_int(o, "IERR", ierr);
    expect_int(o, "REG", reg);
    expect_output(o, "VFRAC", vfrac);
    expect_output(o, "PGF", pgf);
    expect_output(o, "PGH", pgh);
    EXPECT_EQ(j["codes"]["REG"], "annular");
    ASSERT_EQ(j["diagnostics"].size(), 1u);
    EXPECT_EQ(j["diagnostics"][0].get<std::string>().rfind("***PIPES10 WARNING: HLF = ", 0), 0u);
    EXPECT_EQ(j["warnings"], j["diagnostics"]);
    EXPECT_EQ(j["status"]["failed"], false);
}

TEST(CliEval, ThreePhaseEqualsDirectCall) {
    const std::map<std::string, std::string> k = {
        {"D", "0.1"},     {"EPS", "1e-4"},  {"ANG", "2"},        {"VSG", "1.5"},    {"VSO", "0.3"},
        {"VSW", "0.2"},   {"RHOG", "20"},   {"RHOO", "850"},     {"RHOW", "1000"},  {"VISG", "1.5e-5"},
        {"VISO", "5e-3"}, {"VISW", "1e-3"}, {"SIGGO", "0.025"},  {"SIGGW", "0.07"}, {"SIGOW", "0.03"},
        {"P", "2e6"}};
    auto args = assignments(k);
    args.insert(args.begin(), {"eval", "GOW_MOD_mp_gow", "--json"});
    const json j = run_json(args);
    const char* reals[] = {"LAMO", "HW",   "HWF",  "DPDX", "DPF", "DPG", "DPA", "VF",    "VC",  "HLF",
                           "SF",   "SI",   "DELTA", "WWF", "WWF0", "WWFW", "FE", "FF",   "FI",  "HLS",
                           "LU",   "LF",   "FSLUG", "RLS"};
    std::map<std::string, double> r;
    for (const char* n : reals) r[n] = kUnset;
    int32_t ipat = kUnsetInt, ipatow = kUnsetInt, itno = kUnsetInt;
    double visem = 0.0, opt = 0.0;
    GOW_MOD_mp_gow(value(k, "D"), value(k, "EPS"), value(k, "ANG"), value(k, "VSG"), value(k, "VSO"),
                   value(k, "VSW"), value(k, "RHOG"), value(k, "RHOO"), value(k, "RHOW"), value(k, "VISG"),
                   value(k, "VISO"), value(k, "VISW"), value(k, "SIGGO"), value(k, "SIGGW"), value(k, "SIGOW"),
                   value(k, "P"), &r["LAMO"], &r["HW"], &r["HWF"], &r["DPDX"], &r["DPF"], &r["DPG"], &r["DPA"],
                   &ipat, &ipatow, &r["VF"], &r["VC"], &r["HLF"], &r["SF"], &r["SI"], &r["DELTA"], &r["WWF"],
                   &r["WWF0"], &r["WWFW"], &r["FE"], &r["FF"], &r["FI"], &r["HLS"], &r["LU"], &r["LF"],
                   &r["FSLUG"], &r["RLS"], &itno, 0, &visem, &opt);
    const json& o = j["outputs"];
    for (const auto& [n, v] : r) expect_output(o, n, v);
    expect_int(o, "IPAT", ipat);
    expect_int(o, "IPATOW", ipatow);
    expect_int(o, "ITNO", itno);
    expect_output(o, "VISEM", visem);
    EXPECT_NE(ipatow, 0);
    // LAMO = VSO / (VSG + VSO + VSW) = 0.3 / 2.0.
    EXPECT_NEAR(o["LAMO"].get<double>(), 0.15, 1e-15);
}

MAPIN example_record(int32_t mode) {
    // The map record of the tool's built-in example (THETA formed as the tool
    // forms it from 60 degrees).
    MAPIN m{};
    m.RHOL = 800;
    m.VISL = 2e-3;
    m.RHOG = 80;
    m.VISG = 1.5e-5;
    m.D = 0.1;
    m.THETA = 60.0 * std::numbers::pi / 180.0;
    m.ROUGH = 4.6e-5;
    m.C0 = 1.2;
    m.VD = 0.0;
    m.HLSU = 1.0;
    m.IVT = 0;
    m.IHLS = 0;
    m.IFRIC = 1;
    m.MODE = mode;
    return m;
}

std::vector<std::string> record_args(const MAPIN& m) {
    return {"RHOL=" + std::to_string(m.RHOL), "VISL=0.002", "RHOG=80", "VISG=1.5e-5", "D=0.1",
            "THETA=0.5", "ROUGH=4.6e-5", "C0=1.2", "VD=0", "HLSU=1", "IVT=0", "IHLS=0", "IFRIC=1"};
}

TEST(CliEval, MapGridEqualsDirectCall) {
    MAPIN m = example_record(0);
    m.THETA = 0.5;
    m.ISTL = 1;
    m.ISTG = 2;
    m.NDECL = 3;
    m.NDECG = 2;
    m.NPDEC = 2;
    auto args = record_args(m);
    for (const char* a : {"ISTL=1", "ISTG=2", "NDECL=3", "NDECG=2", "NPDEC=2"}) args.push_back(a);
    args.insert(args.begin(), {"eval", "CALCMAPRESULTS", "--json"});
    const json j = run_json(args);
    // NX = (3 - 1) * 2 + 1 = 5, NY = (2 - 1) * 2 + 1 = 3.
    const int32_t nx = 5, ny = 3;
    std::vector<double> vsl(nx), vsg(ny), stab(nx * ny);
    MAPDIM d{0, 0, kUnsetInt, 0};
    ASSERT_EQ(CALCMAPRESULTS(&m, &nx, &ny, &d, vsl.data(), vsg.data(), stab.data()), 0);
    const json& o = j["outputs"];
    EXPECT_EQ(o["NX"], 5);
    EXPECT_EQ(o["NY"], 3);
    EXPECT_EQ(o["NCAP"], 100);
    EXPECT_TRUE(o["NVALID"].is_null());  // map mode leaves it
    ASSERT_EQ(o["STAB"].size(), 15u);
    for (int32_t i = 0; i < nx; ++i) EXPECT_EQ(o["VSLGRD"][i].get<double>(), vsl[i]);
    for (int32_t i = 0; i < ny; ++i) EXPECT_EQ(o["VSGGRD"][i].get<double>(), vsg[i]);
    for (int32_t i = 0; i < nx * ny; ++i) EXPECT_EQ(o["STAB"][i].get<double>(), stab[i]);
    // The liquid axis starts at 0.01 m/s and its third value is 0.01 * r^2 = 0.1.
    EXPECT_DOUBLE_EQ(o["VSLGRD"][0].get<double>(), 0.01);
    EXPECT_NEAR(o["VSLGRD"][2].get<double>(), 0.1, 1e-15);
}

TEST(CliEval, MapPointEqualsDirectCall) {
    MAPIN m = example_record(1);
    m.THETA = 0.5;
    m.VSL = 0.3;
    m.VSG = 1.0;
    auto args = record_args(m);
    args.push_back("VSL=0.3");
    args.push_back("VSG=1");
    args.insert(args.begin(), {"eval", "CALCPOINTRESULTS", "--json"});
    const json j = run_json(args);
    const int32_t n = 100;
    std::vector<std::vector<double>> a(7, std::vector<double>(n, kUnset));
    double fscor = kUnset;
    MAPDIM d{};
    ASSERT_EQ(CALCPOINTRESULTS(&m, &n, &d, a[0].data(), a[1].data(), a[2].data(), a[3].data(), a[4].data(),
                               a[5].data(), a[6].data(), &fscor),
              0);
    const json& o = j["outputs"];
    expect_int(o, "NVALID", d.NVALID);
    expect_int(o, "NCAP", d.NCAP);
    expect_output(o, "FSCOR", fscor);
    const char* names[] = {"HFM", "LSLUG", "LFILM", "VT", "FSLUG", "DPUNIT", "RLSLF"};
    for (int c = 0; c < 7; ++c) {
        ASSERT_EQ(o[names[c]].size(), 100u) << names[c];
        for (int i = 0; i < n; ++i) {
            const double v = a[c][static_cast<size_t>(i)];
            if (v == kUnset)
                EXPECT_TRUE(o[names[c]][i].is_null());
            else
                EXPECT_EQ(o[names[c]][i].get<double>(), v) << names[c] << "[" << i << "]";
        }
    }
    EXPECT_GT(d.NVALID, 0) << "the point was chosen in slug flow";
}

// Records of the heat-transfer exports from named values.
struct Records {
    int32_t opt[HTOPT_LEN] = {};
    double geo[HTGEO_LEN] = {}, flo[HTFLO_LEN] = {}, prp[HTPRP_LEN] = {}, tmp[HTTMP_LEN] = {}, res[HTRES_LEN] = {};
    int32_t sta[HTSTA_LEN] = {};
};

TEST(CliEval, HeatTransferEqualsDirectCall) {
    // Water heated in a tube at a given wall temperature, mixed convection.
    const std::map<std::string, std::string> h1 = {
        {"IFLD", "1"},     {"IBC", "2"},      {"IMTH", "1"},   {"D", "0.02"},   {"ATUBE", "3.1416e-4"},
        {"TLEN", "2"},     {"W", "0.05"},     {"RHOL", "998"}, {"CPL", "4180"}, {"VISL", "1e-3"},
        {"KL", "0.6"},     {"BETAL", "2e-4"}, {"TB", "300"},   {"TW", "320"},   {"VISW", "6.5e-4"}};
    {
        auto args = assignments(h1);
        args.insert(args.begin(), {"eval", "h1tube", "--json"});
        const json j = run_json(args);
        Records r;
        r.opt[HTOPT_IFLD] = 1;
        r.opt[HTOPT_IBC] = 2;
        r.opt[HTOPT_IMTH] = 1;
        r.geo[HTGEO_NTUBE] = 1;
        r.geo[HTGEO_D] = 0.02;
        r.geo[HTGEO_ATUBE] = 3.1416e-4;
        r.geo[HTGEO_AIN] = r.geo[HTGEO_AOUT] = 1;
        r.geo[HTGEO_TLEN] = 2;
        r.flo[HTFLO_W] = 0.05;
        r.prp[HTPRP_RHOL] = 998;
        r.prp[HTPRP_CPL] = 4180;
        r.prp[HTPRP_VISL] = 1e-3;
        r.prp[HTPRP_KL] = 0.6;
        r.prp[HTPRP_BETAL] = 2e-4;
        r.prp[HTPRP_TB] = 300;
        r.tmp[HTTMP_TW] = 320;
        r.tmp[HTTMP_VISW] = 6.5e-4;
        h1tube(r.opt, r.geo, r.flo, r.prp, r.tmp, r.res, r.sta);
        const json& o = j["outputs"];
        expect_output(o, "HIN", r.res[HTRES_HIN]);
        expect_output(o, "NULAM", r.res[HTRES_NULAM]);
        expect_output(o, "NUTURB", r.res[HTRES_NUTURB]);
        expect_output(o, "QF", r.tmp[HTTMP_QF]);
        expect_output(o, "TW", r.tmp[HTTMP_TW]);
        expect_output(o, "VISW", r.tmp[HTTMP_VISW]);
        expect_int(o, "INCONV", r.sta[HTSTA_INCONV]);
        // With the wall temperature given, QF = HIN (TW - TB) on the host reference (NR = 1).
        EXPECT_NEAR(o["QF"].get<double>(), o["HIN"].get<double>() * 20.0, 1e-9 * std::abs(o["QF"].get<double>()));
    }
    {
        // Boiling water at 1 bar, quality 0.2, heat flux given.
        const std::map<std::string, std::string> hb = {
            {"IBC", "1"},      {"IMTH", "10"},    {"D", "0.02"},      {"ATUBE", "3.1416e-4"}, {"W", "0.05"},
            {"RHOL", "958"},   {"CPL", "4216"},   {"VISL", "2.8e-4"}, {"KL", "0.68"},         {"SIGMA", "0.059"},
            {"TVP", "28"},     {"HFG", "2.257e6"}, {"RHOV", "0.6"},   {"CPV", "2080"},        {"VISV", "1.2e-5"},
            {"KV", "0.025"},   {"PSAT", "101325"}, {"TB", "373.15"},  {"XQ", "0.2"},          {"QF", "50000"}};
        auto args = assignments(hb);
        args.insert(args.begin(), {"eval", "hbtube", "--json"});
        const json j = run_json(args);
        Records r;
        r.opt[HTOPT_IBC] = 1;
        r.opt[HTOPT_IMTH] = 10;
        r.geo[HTGEO_NTUBE] = 1;
        r.geo[HTGEO_D] = 0.02;
        r.geo[HTGEO_ATUBE] = 3.1416e-4;
        r.geo[HTGEO_AIN] = r.geo[HTGEO_AOUT] = 1;
        r.flo[HTFLO_W] = 0.05;
        const std::pair<int, const char*> p[] = {
            {HTPRP_RHOL, "RHOL"}, {HTPRP_CPL, "CPL"}, {HTPRP_VISL, "VISL"}, {HTPRP_KL, "KL"},
            {HTPRP_SIGMA, "SIGMA"}, {HTPRP_TVP, "TVP"}, {HTPRP_HFG, "HFG"}, {HTPRP_RHOV, "RHOV"},
            {HTPRP_CPV, "CPV"}, {HTPRP_VISV, "VISV"}, {HTPRP_KV, "KV"}, {HTPRP_PSAT, "PSAT"},
            {HTPRP_TB, "TB"}, {HTPRP_XQ, "XQ"}};
        for (auto [i, n] : p) r.prp[i] = value(hb, n);
        r.prp[HTPRP_TBUB] = r.prp[HTPRP_TDEW] = 373.15;  // the tool's default: TB
        r.tmp[HTTMP_QF] = 50000;
        r.tmp[HTTMP_TW] = 373.15;
        hbtube(r.opt, r.geo, r.flo, r.prp, r.tmp, r.res, r.sta);
        const json& o = j["outputs"];
        expect_output(o, "HIN", r.res[HTRES_HIN]);
        expect_output(o, "HNUC", r.res[HTRES_HNUC]);
        expect_output(o, "HCONV", r.res[HTRES_HCONV]);
        expect_output(o, "FMIX", r.res[HTRES_FMIX]);
        expect_output(o, "HMIX", r.res[HTRES_HMIX]);
        expect_output(o, "QF", r.tmp[HTTMP_QF]);
        expect_output(o, "TW", r.tmp[HTTMP_TW]);
        expect_int(o, "INCONV", r.sta[HTSTA_INCONV]);
        expect_int(o, "IMIX", r.sta[HTSTA_IMIX]);
    }
    {
        // Steam condensing in a horizontal tube cooled from outside.
        const std::map<std::string, std::string> hc = {
            {"D", "0.02"},     {"ATUBE", "3.1416e-4"}, {"W", "0.02"},       {"TOUT", "330"},   {"HOUT", "2000"},
            {"RHOL", "958"},   {"CPL", "4216"},        {"VISL", "2.8e-4"},  {"KL", "0.68"},    {"SIGMA", "0.059"},
            {"HFG", "2.257e6"}, {"RHOV", "0.6"},       {"CPV", "2080"},     {"VISV", "1.2e-5"}, {"TB", "373.15"},
            {"XQ", "0.5"},     {"DPFR", "50"}};
        auto args = assignments(hc);
        args.insert(args.begin(), {"eval", "hctube", "--json"});
        const json j = run_json(args);
        Records r;
        r.geo[HTGEO_NTUBE] = 1;
        r.geo[HTGEO_D] = 0.02;
        r.geo[HTGEO_ATUBE] = 3.1416e-4;
        r.geo[HTGEO_AIN] = r.geo[HTGEO_AOUT] = 1;
        r.flo[HTFLO_W] = 0.02;
        r.flo[HTFLO_TOUT] = 330;
        r.flo[HTFLO_HOUT] = 2000;
        r.flo[HTFLO_DPFR] = 50;
        const std::pair<int, const char*> p[] = {
            {HTPRP_RHOL, "RHOL"}, {HTPRP_CPL, "CPL"}, {HTPRP_VISL, "VISL"}, {HTPRP_KL, "KL"},
            {HTPRP_SIGMA, "SIGMA"}, {HTPRP_HFG, "HFG"}, {HTPRP_RHOV, "RHOV"}, {HTPRP_CPV, "CPV"},
            {HTPRP_VISV, "VISV"}, {HTPRP_TB, "TB"}, {HTPRP_XQ, "XQ"}};
        for (auto [i, n] : p) r.prp[i] = value(hc, n);
        r.prp[HTPRP_TDEW] = 373.15;          // default TB
        r.prp[HTPRP_HFGM] = r.prp[HTPRP_HFG];  // default HFG
        for (double& x : r.res) x = kUnset;
        r.res[HTRES_HIN] = r.res[HTRES_HFILM] = 0.0;
        hctube(r.opt, r.geo, r.flo, r.prp, r.tmp, r.res, r.sta);
        const json& o = j["outputs"];
        expect_output(o, "QF", r.tmp[HTTMP_QF]);
        expect_output(o, "TW", r.tmp[HTTMP_TW]);
        expect_output(o, "TI", r.tmp[HTTMP_TI]);
        expect_output(o, "HIN", r.res[HTRES_HIN]);
        expect_output(o, "HFILM", r.res[HTRES_HFILM]);
        expect_output(o, "HGRAV", r.res[HTRES_HGRAV]);
        expect_output(o, "HSHEAR", r.res[HTRES_HSHEAR]);
        expect_output(o, "HVAPS", r.res[HTRES_HVAPS]);
        expect_output(o, "RMIS", r.res[HTRES_RMIS]);
        expect_int(o, "INCONV", r.sta[HTSTA_INCONV]);
        expect_int(o, "IVST", r.sta[HTSTA_IVST]);
    }
}

TEST(CliEval, TextOutputListsUnitsStatusAndLines) {
    std::vector<std::string> args = {"eval",      "pipes2",      "--print",   "D=0.1",      "GM=763.9",
                                     "XG=0",      "XL=1",        "GL=763.9",  "GG=0",       "RHOG=80",
                                     "RHOL=800",  "RHOREF=80",   "VISL=2e-3", "VISG=1.5e-5", "EPS=0",
                                     "EPSMIN=0",  "VSL=0.9549",  "VSG=0",     "SINT=1",     "GRAV=9.81"};
    const Result r = run(args);
    EXPECT_EQ(r.status, 1);
    for (const char* s : {"Pa/m", "kg/(m2.s)", "(not stored)", "IERR = -14 (P2FRIC: input data unacceptable)",
                          "| ***P2FRIC ERROR: INPUT DATA UNACCEPTABLE"})
        EXPECT_NE(r.out.find(s), std::string::npos) << s << "\n" << r.out;
}

// ---------------------------------------------------------------- errors

TEST(CliErrors, OneLineNamingTheArgumentAndStatus2) {
    const fs::path dir = scratch("errors");
    std::ofstream(dir / "bad.json") << "{ \"D\": 0.1, ";
    const std::vector<std::string> p2 = {"D=0.1",     "GM=800",     "XG=0.1",   "XL=0.9",   "GL=720",
                                         "GG=80",     "RHOG=80",    "RHOL=800", "RHOREF=80", "VISL=2e-3",
                                         "VISG=1e-5", "EPS=0",      "EPSMIN=0", "VSL=0.9",  "VSG=1",
                                         "SINT=1"};
    auto with = [&](std::vector<std::string> extra) {
        std::vector<std::string> a = {"eval", "pipes2"};
        a.insert(a.end(), p2.begin(), p2.end());
        a.insert(a.end(), extra.begin(), extra.end());
        return a;
    };
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const std::vector<Case> cases = {
        {{"eval", "pipes3"}, "pipecorr: eval: unknown export 'pipes3' (run 'pipecorr eval --list')"},
        {with({}), "pipecorr: eval: missing input GRAV (m/s2, gravitational acceleration)"},
        {with({"GRAV=fast"}), "pipecorr: GRAV: 'fast' is not a number"},
        {with({"GRAV=9.81", "WIND=3"}), "pipecorr: eval: unknown input 'WIND' for pipes2 (run 'pipecorr eval pipes2 --help')"},
        {with({"GRAV=9.81", "GRAV=9.8"}), "pipecorr: GRAV: given more than once"},
        {with({"GRAV=inf"}), "pipecorr: GRAV: 'inf' is not a finite number"},
        {with({"GRAV"}), "pipecorr: eval: 'GRAV' is not of the form NAME=VALUE"},
        {with({"GRAV=9.81", "IPRINT=0.5"}), "pipecorr: IPRINT: 0.5 is not a whole number"},
        {{"eval", "pipes2", "--input", (dir / "bad.json").string()}, "pipecorr: --input: '"},
        {{"eval", "pipes2", "--input", (dir / "missing.json").string()}, "pipecorr: --input: cannot read '"},
        {{"eval", "pipes2", "--input", dir.string()}, "pipecorr: --input: cannot read '" + dir.string() + "'"},
        {{"eval", "CALCMAPRESULTS", "RHOL=800", "VISL=2e-3", "RHOG=80", "VISG=1.5e-5", "D=0.1", "THETA=0",
          "ROUGH=0", "ISTL=4", "ISTG=0", "NDECL=2", "NDECG=2", "NPDEC=2", "IVT=0", "IHLS=0", "IFRIC=0"},
         "pipecorr: ISTL: must be 0, 1, 2 or 3, got 4"},
        // Axes longer than 32 bits count: (100000 - 1) x 100000 + 1 liquid values.
        {{"eval", "CALCMAPRESULTS", "RHOL=800", "VISL=2e-3", "RHOG=80", "VISG=1.5e-5", "D=0.1", "THETA=0",
          "ROUGH=0", "ISTL=0", "ISTG=0", "NDECL=100000", "NDECG=2", "NPDEC=100000", "IVT=0", "IHLS=0", "IFRIC=0"},
         "pipecorr: NPDEC: a grid of "},
        {{"eval", "CALCMAPRESULTS", "RHOL=800", "VISL=2e-3", "RHOG=80", "VISG=1.5e-5", "D=0.1", "THETA=0",
          "ROUGH=0", "ISTL=0", "ISTG=0", "NDECL=-2147483648", "NDECG=2", "NPDEC=2", "IVT=0", "IHLS=0", "IFRIC=0"},
         "pipecorr: NDECL: the liquid axis needs at least one value"},
        {{"eval", "CALCPOINTRESULTS", "RHOL=800", "VISL=2e-3", "RHOG=80", "VISG=1.5e-5", "D=-0.1", "THETA=0",
          "ROUGH=0", "VSL=1", "VSG=1", "IVT=0", "IHLS=0", "IFRIC=0"},
         "pipecorr: D: must be a finite positive number (pipe diameter), got -0.1"},
        {{"eval", "GOW_MOD_mp_gow", "D=0.1", "EPS=0", "ANG=0", "VSG=1", "VSO=1", "VSW=-1", "RHOG=10", "RHOO=800",
          "RHOW=1000", "VISG=1e-5", "VISO=1e-3", "VISW=1e-3", "SIGGO=0.02", "SIGGW=0.07", "SIGOW=0.03", "P=1e6"},
         "pipecorr: VSW: must not be negative (superficial velocity), got -1"},
        {{"eval", "h1tube", "IFLD=2", "D=0.02", "TLEN=1", "W=0.01", "TB=300"},
         "pipecorr: RHOV: must be positive (property read by the export), got 0"},
        {{"compare", "--diameter", "-0.1"}, "pipecorr: --diameter: must be a positive diameter in m, got -0.1"},
        {{"compare", "--angle", "120"}, "pipecorr: --angle: must lie in [-90, 90] degrees, got 120"},
        {{"compare", "--pressure", "high"}, "--pressure"},
        {{"compare", "--wind", "3"}, "--wind"},
        {{"compare", "--vsg", "1", "--gas-mass-flow", "1"}, "--gas-mass-flow excludes --vsg"},
        {{"compare", "--vsg", "0", "--vsl", "0"}, "pipecorr: --vsg: gas and liquid flow are both zero"},
        // Finite options whose fluxes or velocities overflow: 1e308 m/s x 80 kg/m3,
        // a flow through a cross-section that underflows to 0, two flows whose
        // fluxes are each finite but whose sum is not.
        {{"compare", "--vsg", "1e308"}, "pipecorr: --vsg: gives a mass flux or velocity beyond the range of a double"},
        {{"compare", "--diameter", "1e-200"}, "pipecorr: --diameter: the cross-section of 1e-200 m"},
        {{"compare", "--diameter", "1e200"}, "pipecorr: --diameter: the cross-section of 1e+200 m"},
        {{"slug", "--liquid-mass-flow", "1e308"},
         "pipecorr: --liquid-mass-flow: gives a mass flux or velocity beyond the range of a double"},
        {{"map", "--csv", (dir / "m.csv").string(), "--vsg", "1e306", "--vsl", "1e306", "--liquid-density",
          "170", "--gas-density", "100"},
         "pipecorr: --vsg: gives a mass flux or velocity beyond the range of a double"},
        {{"map"}, "pipecorr: map: give -o FILE.svg and/or --csv FILE.csv"},
        {{"map", "--csv", (dir / "m.csv").string(), "--vsl-from", "0.5"},
         "pipecorr: --vsl-from: must be 0.001, 0.01, 0.1 or 1 m/s, got 0.5"},
        {{"map", "--csv", (dir / "m.csv").string(), "--vsg-to", "30"}, "pipecorr: --vsg-to: must be a power of ten"},
        {{"slug", "--liquid-density", "50"}, "pipecorr: --liquid-density: must exceed the gas density (80 kg/m3)"},
        {{}, "pipecorr: A subcommand is required"},
    };
    for (const auto& c : cases) {
        std::string line;
        for (const auto& a : c.args) line += a + " ";
        SCOPED_TRACE(line);
        const Result r = run(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(r.out.empty()) << r.out;
        ASSERT_FALSE(r.err.empty());
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(r.err.rfind("pipecorr: ", 0), 0u) << r.err;
    }
    EXPECT_FALSE(fs::exists(dir / "m.csv"));
}

TEST(CliErrors, NoPartialOutputFiles) {
    const fs::path dir = scratch("partial");
    // The SVG can be written but the CSV's directory does not exist: neither
    // file appears and no temporary file is left behind.
    const Result r = run({"map", "--per-decade", "4", "-o", (dir / "map.svg").string(), "--csv",
                          (dir / "no-such-dir" / "map.csv").string()});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("pipecorr: --csv: cannot write '"), std::string::npos) << r.err;
    EXPECT_TRUE(fs::is_empty(dir)) << "left: " << fs::directory_iterator(dir)->path();
    // An existing file is replaced only by a complete new one.
    std::ofstream(dir / "keep.svg") << "old";
    const Result bad = run({"map", "-o", (dir / "keep.svg").string(), "--per-decade", "0"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(slurp(dir / "keep.svg"), "old");
    const Result good = run({"map", "-o", (dir / "keep.svg").string(), "--per-decade", "3"});
    EXPECT_EQ(good.status, 0) << good.err;
    EXPECT_EQ(slurp(dir / "keep.svg").rfind("<?xml", 0), 0u);
    size_t files = 0;
    for (auto it = fs::directory_iterator(dir); it != fs::directory_iterator(); ++it) ++files;
    EXPECT_EQ(files, 1u);
}

TEST(CliErrors, OutputThroughLinksAndDevices) {
    const fs::path dir = scratch("links");
    // A link to an existing file: the file gets the new content, the link stays a link.
    std::ofstream(dir / "real.csv") << "old";
    fs::create_symlink(dir / "real.csv", dir / "link.csv");
    Result r = run({"map", "--per-decade", "2", "--csv", (dir / "link.csv").string()});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::is_symlink(dir / "link.csv"));
    EXPECT_NE(slurp(dir / "real.csv"), "old");
    EXPECT_EQ(slurp(dir / "real.csv"), slurp(dir / "link.csv"));
    // Devices are written in place, never replaced by a regular file: a
    // discarding device takes the map, a full one fails with status 2.
    const fs::path sink = dir / "null", full = dir / "full";
    if (::mknod(sink.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0 ||
        ::mknod(full.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0)
        GTEST_SKIP() << "cannot create device nodes here";
    r = run({"map", "--per-decade", "2", "--csv", sink.string()});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::is_character_file(sink));
    r = run({"map", "--per-decade", "2", "-o", (dir / "map.svg").string(), "--csv", full.string()});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "pipecorr: --csv: cannot write '" + full.string() + "': " + std::strerror(ENOSPC) + "\n");
    EXPECT_TRUE(fs::is_character_file(full));
    EXPECT_FALSE(fs::exists(dir / "map.svg"));
    for (const auto& e : fs::directory_iterator(dir))
        EXPECT_EQ(e.path().string().find(".tmp"), std::string::npos) << e.path();
}

TEST(CliHelp, EverySubcommandHasHelpWithUnits) {
    const std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> cases = {
        {{"--help"}, {"eval", "compare", "map", "slug", "Pa/m"}},
        {{"eval", "--help"}, {"NAME=VALUE", "pipes10", "GOW_MOD_mp_gow", "CALCMAPRESULTS", "hctube"}},
        {{"eval", "pipes6", "--help"}, {"kg/(m2.s)", "N/m", "ICHOKE", "ACCF", "Pa/m", "required"}},
        {{"eval", "h1tube", "--help"}, {"W/(m2.K)", "HTGEO(2)", "default pi D^2/4"}},
        {{"eval", "CALCPOINTRESULTS", "--help"}, {"MAPIN+80", "rad", "DPUNIT[]", "1/s"}},
        {{"compare", "--help"}, {"[m]", "[kg/s]", "[Pa]", "[Pa.s]", "[N/m]", "[degree]", "--rhoref"}},
        {{"map", "--help"}, {"[m/s]", "--csv", "-o", "--per-decade", "--ivt"}},
        {{"slug", "--help"}, {"[m/s]", "[kg/m3]", "--json", "-o"}},
    };
    for (const auto& [args, words] : cases) {
        const Result r = run(args);
        EXPECT_EQ(r.status, 0) << args[0];
        for (const auto& w : words) EXPECT_NE(r.out.find(w), std::string::npos) << args[0] << ": " << w;
    }
}

// Every export of the correlation families in the library's table is reachable
// through eval, and its help names every argument of the scalar export (the
// members of struct records and the items of the heat records included).
TEST(CliHelp, EveryTableExportOfTheFamiliesIsReachable) {
    int32_t count = 0;
    const PIPECORR_EXPORT* table = pipecorr_exports(&count);
    const Result list = run({"eval", "--list"});
    ASSERT_EQ(list.status, 0);
    int reached = 0;
    for (int32_t k = 0; k < count; ++k) {
        const PIPECORR_EXPORT& x = table[k];
        const std::string family = x.family;
        if (family != "twophase" && family != "threephase" && family != "flowmap" && family != "tubeheat") continue;
        SCOPED_TRACE(x.name);
        EXPECT_NE(list.out.find(std::string("  ") + x.name + " "), std::string::npos);
        const Result r = run({"eval", x.name, "--help"});
        ASSERT_EQ(r.status, 0) << r.err;
        for (int32_t a = 0; a < x.nscalar; ++a) {
            const PIPECORR_ARG& arg = x.args[a];
            if (arg.fields && arg.type != PIPECORR_TYPE_INT32 && arg.type != PIPECORR_TYPE_DOUBLE) {
                for (int32_t f = 0; f < arg.nfields; ++f)
                    EXPECT_NE(r.out.find(std::string(" ") + arg.fields[f].name + " "), std::string::npos)
                        << arg.fields[f].name;
            } else if (arg.fields) {
                EXPECT_NE(r.out.find(std::string(arg.name) + "("), std::string::npos) << arg.name;
            } else {
                EXPECT_NE(r.out.find(std::string(" ") + arg.name), std::string::npos) << arg.name;
            }
        }
        ++reached;
    }
    EXPECT_GE(reached, 15);  // nine two-phase, one three-phase, two map, three heat exports
}

// The heat exports' items are described by the tool item by item (the three
// exports share their records and read different items); where the table
// names the item, its record position and unit must be the table's.
TEST(CliHelp, HeatItemsAgreeWithTheTable) {
    for (const char* name : {"h1tube", "hbtube", "hctube"}) {
        SCOPED_TRACE(name);
        const PIPECORR_EXPORT& x = pipecorr_exports(nullptr)[pipecorr_export_index(name)];
        const Result r = run({"eval", name, "--help"});
        ASSERT_EQ(r.status, 0) << r.err;
        std::istringstream lines(r.out);
        std::string line;
        int checked = 0;
        while (std::getline(lines, line)) {
            // "  2 HTGEO(2)  D  m  tube inside diameter  required"
            std::vector<std::string> cols;
            for (size_t at = line.find_first_not_of(' '); at != std::string::npos;) {
                const size_t end = line.find("  ", at);
                cols.push_back(line.substr(at, end == std::string::npos ? std::string::npos : end - at));
                at = end == std::string::npos ? end : line.find_first_not_of(' ', end);
            }
            if (cols.size() < 3) continue;
            const size_t open = cols[0].find('('), space = cols[0].find(' ');
            if (open == std::string::npos || space == std::string::npos) continue;
            const std::string record = cols[0].substr(space + 1, open - space - 1);
            const int index = std::atoi(cols[0].c_str() + open + 1);
            for (int32_t a = 0; a < x.nscalar; ++a) {
                if (record != x.args[a].name) continue;
                EXPECT_EQ(std::atoi(cols[0].c_str()), x.args[a].position) << line;
                for (int32_t f = 0; f < x.args[a].nfields; ++f) {
                    const PIPECORR_FIELD& fd = x.args[a].fields[f];
                    if (cols[1] != fd.name) continue;
                    EXPECT_EQ(index, fd.offset + 1) << line;
                    EXPECT_EQ(cols[2], fd.unit) << line;
                    ++checked;
                }
            }
        }
        EXPECT_GT(checked, 20);
    }
}

// ---------------------------------------------------------------- map and slug

TEST(CliMap, CsvEqualsDirectCallOfTheMap) {
    const fs::path dir = scratch("map-csv");
    const Result r = run({"map", "--csv", (dir / "m.csv").string(), "--per-decade", "3", "--vsl-from", "0.01",
                          "--vsl-to", "1", "--vsg-from", "0.1", "--vsg-to", "10"});
    ASSERT_EQ(r.status, 0) << r.err;
    MAPIN m = example_record(0);
    m.ISTL = 1;
    m.ISTG = 2;
    m.NDECL = 3;
    m.NDECG = 3;
    m.NPDEC = 3;
    const int32_t nx = 7, ny = 7;
    std::vector<double> vsl(nx), vsg(ny), stab(nx * ny);
    MAPDIM d{};
    ASSERT_EQ(CALCMAPRESULTS(&m, &nx, &ny, &d, vsl.data(), vsg.data(), stab.data()), 0);
    std::istringstream csv(slurp(dir / "m.csv"));
    std::string line;
    std::getline(csv, line);
    EXPECT_EQ(line, "VSL [m/s],VSG [m/s],STAB [Pa/m]");
    size_t i = 0;
    while (std::getline(csv, line)) {
        ASSERT_LT(i, stab.size());
        double a = 0, b = 0, c = 0;
        ASSERT_EQ(std::sscanf(line.c_str(), "%lf,%lf,%lf", &a, &b, &c), 3) << line;
        EXPECT_EQ(a, vsl[i % nx]);
        EXPECT_EQ(b, vsg[i / nx]);
        EXPECT_EQ(c, stab[i]);
        ++i;
    }
    EXPECT_EQ(i, stab.size());
}

TEST(CliSlug, CurvesEqualDirectCallAtTheExamplePoint) {
    const json j = run_json({"slug", "--json"});
    MAPIN m = example_record(1);
    m.VSL = j["VSL"];
    m.VSG = j["VSG"];
    // VSL = 6 / (800 A), VSG = 0.5 / (80 A) with A = pi/4 0.01.
    EXPECT_NEAR(m.VSL, 0.954929658551372, 1e-14);
    EXPECT_NEAR(m.VSG, 0.7957747154594767, 1e-14);
    const int32_t n = 100;
    std::vector<std::vector<double>> a(7, std::vector<double>(n, 0.0));
    double fscor = 0;
    MAPDIM d{};
    ASSERT_EQ(CALCPOINTRESULTS(&m, &n, &d, a[0].data(), a[1].data(), a[2].data(), a[3].data(), a[4].data(),
                               a[5].data(), a[6].data(), &fscor),
              0);
    ASSERT_GT(d.NVALID, 0);
    EXPECT_EQ(j["NVALID"], d.NVALID);
    EXPECT_EQ(j["FSCOR"].get<double>(), fscor);
    const char* names[] = {"HFM", "LSLUG", "LFILM", "VT", "FSLUG", "DPUNIT", "RLSLF"};
    for (int c = 0; c < 7; ++c) {
        ASSERT_EQ(j["curves"][names[c]].size(), static_cast<size_t>(d.NVALID));
        for (int i = 0; i < d.NVALID; ++i)
            EXPECT_EQ(j["curves"][names[c]][i].get<double>(), a[c][static_cast<size_t>(i)]) << names[c];
    }
    // The frequency of a unit is its front velocity over its length.
    for (int i = 0; i < d.NVALID; ++i)
        EXPECT_NEAR(a[4][i], a[3][i] / (a[1][i] + a[2][i]), 1e-12 * a[4][i]);
}

TEST(CliSlug, PointWithoutSlugFlowSaysWhy) {
    // Liquid alone above what a slug body carries: no slug unit at the point.
    const json j = run_json({"slug", "--json", "--vsl", "5", "--vsg", "0.01"});
    EXPECT_EQ(j["slug_flow"], false);
    EXPECT_EQ(j["NCAP"], 0);
    EXPECT_LE(j["NVALID"].get<int>(), 0);
    const Result r = run({"slug", "--vsl", "5", "--vsg", "0.01"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("No slug flow at this point"), std::string::npos) << r.out;
}

TEST(CliSlug, DrawsTheCurves) {
    const fs::path dir = scratch("slug-svg");
    const Result r = run({"slug", "-o", (dir / "slug.svg").string()});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string s = slurp(dir / "slug.svg");
    EXPECT_EQ(s.rfind("<?xml", 0), 0u);
    for (const char* w : {"LSLUG", "FSLUG", "DPUNIT", "front velocity", "</svg>"})
        EXPECT_NE(s.find(w), std::string::npos) << w;
}

// ---- Wells: traverse and vlp ------------------------------------------------

// A numeric CSV written by the tool: header names and rows (empty cells NaN).
struct Csv {
    std::vector<std::string> head;
    std::vector<std::vector<double>> rows;
    size_t col(const std::string& n) const {
        for (size_t i = 0; i < head.size(); ++i)
            if (head[i] == n) return i;
        ADD_FAILURE() << "no column " << n;
        return 0;
    }
};

Csv read_tool_csv(const fs::path& p) {
    Csv c;
    std::istringstream in(slurp(p));
    std::string line;
    auto cells = [](const std::string& l) {
        std::vector<std::string> v;
        std::string cell;
        std::istringstream is(l);
        while (std::getline(is, cell, ',')) v.push_back(cell);
        if (!l.empty() && l.back() == ',') v.push_back("");
        return v;
    };
    std::getline(in, line);
    c.head = cells(line);
    while (std::getline(in, line)) {
        std::vector<double> r;
        for (const auto& x : cells(line)) r.push_back(x.empty() ? NAN : std::stod(x));
        c.rows.push_back(r);
    }
    return c;
}

void write_text(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

// The same 1500 m vertical-then-deviated well in field units and in SI
// units converted by hand: the tool converts in one place, so both give the
// same pressures.
// Every digit of a double, for command-line arguments.
std::string g17(double v) {
    char b[40];
    std::snprintf(b, sizeof b, "%.17g", v);
    return b;
}

TEST(CliTraverse, FieldUnitsEqualSiUnits) {
    const fs::path d = scratch("traverse-units");
    write_text(d / "field.csv", "MD,Inc\n0,0\n1000,0\n3000,20\n4921.26,45\n");
    std::string si = "MD,Inc\n";
    for (auto [md, inc] : std::vector<std::pair<double, double>>{{0, 0}, {1000, 0}, {3000, 20}, {4921.26, 45}})
        si += g17(md * 0.3048) + "," + g17(inc) + "\n";
    write_text(d / "si.csv", si);
    const double stbd = 0.158987294928 / 86400.0, psi = 6894.757293168361;
    const Result f = run({"traverse", "--survey", (d / "field.csv").string(), "--units", "field", "--correlation",
                          "pipes7,pipes6", "--whp", "200", "--wht", "80", "--bht", "150", "--id", "2.992",
                          "--roughness", "0.0006", "--oil-rate", "600", "--water-rate", "200", "--glr", "800",
                          "--api", "32", "--gas-sg", "0.7", "--water-sg", "1.05", "--csv", (d / "f.csv").string()});
    ASSERT_EQ(f.status, 0) << f.err;
    const Result m = run({"traverse", "--survey", (d / "si.csv").string(), "--units", "si", "--correlation",
                          "pipes7,pipes6", "--whp", g17(200 * psi), "--wht",
                          g17((80 + 459.67) / 1.8), "--bht", g17((150 + 459.67) / 1.8),
                          "--id", g17(2.992 * 0.0254), "--roughness", g17(0.0006 * 0.0254),
                          "--oil-rate", g17(600 * stbd), "--water-rate", g17(200 * stbd),
                          "--glr", g17(800 * 0.028316846592 / 0.158987294928), "--api", "32", "--gas-sg",
                          "0.7", "--water-sg", "1.05", "--csv", (d / "m.csv").string()});
    ASSERT_EQ(m.status, 0) << m.err;
    const Csv a = read_tool_csv(d / "f.csv"), b = read_tool_csv(d / "m.csv");
    ASSERT_EQ(a.head, (std::vector<std::string>{"md", "tvd", "inc", "t", "p_pipes7", "p_pipes6"}));
    // Survey rows: the depths as written in each survey file.
    int compared = 0;
    for (const auto& ra : a.rows)
        for (const auto& rb : b.rows)
            if (std::fabs(ra[0] * 0.3048 - rb[0]) < 1e-5) {
                for (const char* c : {"p_pipes7", "p_pipes6"})
                    EXPECT_NEAR(ra[a.col(c)] * psi, rb[b.col(c)], 1e-5 * rb[b.col(c)]) << c << " at " << ra[0];
                EXPECT_NEAR(ra[a.col("t")], rb[b.col("t")] * 1.8 - 459.67, 1e-4);
                ++compared;
            }
    EXPECT_GE(compared, 4);
}

// Water alone (no gas) in a vertical well at a crawling rate: the pressure
// rises by the hydrostatic head of water whose volume factor (Gould) falls
// with pressure, dp/dz = 62.4 gw / Bw(p, T) lb/ft3 x g. Integrated here with
// small steps; friction at 1 STB/d in 3 in tubing is below 1e-6 psi/ft.
TEST(CliTraverse, WaterColumnByHand) {
    const fs::path d = scratch("traverse-water");
    write_text(d / "s.csv", "MD,Inc\n0,0\n3000,0\n6000,0\n");
    const Result r = run({"traverse", "--survey", (d / "s.csv").string(), "--units", "field", "--whp", "100",
                          "--wht", "140", "--bht", "140", "--id", "3", "--roughness", "0", "--water-rate", "1",
                          "--glr", "0", "--api", "30", "--gas-sg", "0.7", "--water-sg", "1.1", "--correlation",
                          "pipes2,pipes7", "--csv", (d / "w.csv").string()});
    ASSERT_EQ(r.status, 0) << r.err;
    const Csv c = read_tool_csv(d / "w.csv");
    // Hand integration in field units: Bw = 1 + 1.21e-4 (T-60) + 1e-6 (T-60)^2 - 3.33e-6 p,
    // rho = 62.4 * 1.1 / Bw lb/ft3, dp/dz = rho / 144 psi/ft (g = 9.80665 m/s2 = standard gravity).
    double p = 100.0;
    const double t = 140.0 - 60.0;
    for (int i = 0; i < 60000; ++i) {
        auto grad = [&](double pp) { return 62.4 * 1.1 / (1 + 1.21e-4 * t + 1e-6 * t * t - 3.33e-6 * pp) / 144.0; };
        const double k1 = grad(p), k2 = grad(p + 0.05 * k1);
        p += 0.1 * k2;
    }
    // 6000 ft of water of gravity 1.1: about 100 + 2859 psi.
    ASSERT_FALSE(c.rows.empty());
    EXPECT_EQ(c.rows.back()[0], 6000.0);
    for (const char* col : {"p_pipes2", "p_pipes7"}) EXPECT_NEAR(c.rows.back()[c.col(col)], p, 0.05) << col;
}

TEST(CliTraverse, BadSurveyAndOptionsAreNamedAndNothingIsWritten) {
    const fs::path d = scratch("traverse-errors");
    write_text(d / "bad.csv", "MD,Inc\n0,0\n100,x\n");
    write_text(d / "down.csv", "MD,Inc\n0,0\n100,0\n50,0\n");
    write_text(d / "ok.csv", "MD,Inc\n0,0\n1000,0\n");
    const std::vector<std::string> well = {"--units", "field", "--whp", "100", "--wht", "80", "--bht", "150",
                                           "--id", "2.5", "--oil-rate", "100", "--glr", "500", "--api", "35",
                                           "--gas-sg", "0.7", "--water-sg", "1.0", "--csv", (d / "out.csv").string()};
    struct Case {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"--survey", (d / "bad.csv").string()}, "line 3, column 2 (Inc): 'x' is not a number"},
        {{"--survey", (d / "down.csv").string()}, "line 4: MD must increase"},
        {{"--survey", (d / "nothere.csv").string()}, "--survey: cannot read"},
        {{"--survey", (d / "ok.csv").string(), "--correlation", "pipes3"}, "unknown correlation 'pipes3'"},
        {{"--survey", (d / "ok.csv").string(), "--z-method", "exact"}, "--z-method: must be kareem or papay"},
        {{"--survey", (d / "ok.csv").string(), "--api", "-3"}, "--api"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"traverse"};
        args.insert(args.end(), well.begin(), well.end());
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Result r = run(args);
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_FALSE(fs::exists(d / "out.csv"));
    }
}

TEST(CliTraverse, DrawsOneCurvePerCorrelationAndTheMeasuredPoints) {
    const fs::path d = scratch("traverse-svg");
    write_text(d / "s.csv", "MD,Inc\n0,0\n2000,10\n5000,30\n");
    write_text(d / "gauge.csv", "MD,P\n0,150\n2500,700\n5000,1400\n");
    const Result r = run({"traverse", "--survey", (d / "s.csv").string(), "--units", "field", "--whp", "150",
                          "--wht", "90", "--bht", "170", "--id", "2.441", "--oil-rate", "300", "--water-rate", "100",
                          "--glr", "1200", "--api", "36", "--gas-sg", "0.7", "--water-sg", "1.05", "--correlation",
                          "pipes6,pipes9", "--measured", (d / "gauge.csv").string(), "-o", (d / "t.svg").string()});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string svg = slurp(d / "t.svg");
    EXPECT_NE(svg.find("<path id=\"p-pipes6\""), std::string::npos);
    EXPECT_NE(svg.find("<path id=\"p-pipes9\""), std::string::npos);
    EXPECT_NE(svg.find("<path id=\"temperature\""), std::string::npos);
    EXPECT_EQ(std::count(svg.begin(), svg.end(), 'r') > 0, true);
    const size_t g = svg.find("<g id=\"measured-P\"");
    ASSERT_NE(g, std::string::npos);
    size_t circles = 0;
    for (size_t at = svg.find("<circle", g); at != std::string::npos && at < svg.find("</g>", g);
         at = svg.find("<circle", at + 1))
        ++circles;
    EXPECT_EQ(circles, 3u);
    // The summary compares each correlation with the gauge.
    EXPECT_NE(r.out.find("max |dp| P [psia]"), std::string::npos) << r.out;
}

// The operating point lies on the inflow relation (pwf = PRES - q/PI, by
// hand) and on the VLP curve between the two rates around it.
TEST(CliVlp, OperatingPointOnBothCurves) {
    const fs::path d = scratch("vlp");
    write_text(d / "s.csv", "MD,Inc\n0,0\n4000,0\n8000,15\n");
    const Result r = run({"vlp", "--survey", (d / "s.csv").string(), "--units", "field", "--whp", "150", "--wht",
                          "90", "--bht", "190", "--id", "2.441", "--oil-rate", "1", "--water-rate", "1", "--glr",
                          "1000", "--api", "35", "--gas-sg", "0.7", "--water-sg", "1.05", "--correlation", "pipes7",
                          "--rate-from", "100", "--rate-to", "2000", "--rate-count", "20", "--ipr", "pi", "--pres",
                          "3000", "--pi", "0.8", "--csv", (d / "v.csv").string()});
    ASSERT_EQ(r.status, 0) << r.err;
    const Csv c = read_tool_csv(d / "v.csv");
    ASSERT_EQ(c.head, (std::vector<std::string>{"q", "p_pipes7", "p_ipr"}));
    for (const auto& row : c.rows) EXPECT_NEAR(row[2], 3000.0 - row[0] / 0.8, 1e-9);
    const size_t at = r.out.find("pipes7: ");
    ASSERT_NE(at, std::string::npos) << r.out;
    double q = 0, p = 0;
    ASSERT_EQ(std::sscanf(r.out.c_str() + at, "pipes7: %lf STB/d at %lf psia", &q, &p), 2) << r.out;
    EXPECT_NEAR(p, 3000.0 - q / 0.8, 0.01);
    for (size_t i = 1; i < c.rows.size(); ++i)
        if (c.rows[i - 1][0] <= q && q <= c.rows[i][0]) {
            const double f = (q - c.rows[i - 1][0]) / (c.rows[i][0] - c.rows[i - 1][0]);
            EXPECT_NEAR(p, c.rows[i - 1][1] + f * (c.rows[i][1] - c.rows[i - 1][1]), 0.01);
        }
}

// ---------------------------------------------------------------- tables of points

std::vector<std::string> split_csv(const std::string& line) {
    std::vector<std::string> out;
    std::string cell;
    bool quoted = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            out.push_back(cell);
            cell.clear();
        } else {
            cell += c;
        }
    }
    out.push_back(cell);
    return out;
}

// The rows of a CSV text as name -> cell maps.
std::vector<std::map<std::string, std::string>> read_table(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    std::getline(in, line);
    const auto header = split_csv(line);
    std::vector<std::map<std::string, std::string>> rows;
    while (std::getline(in, line)) {
        const auto cells = split_csv(line);
        EXPECT_EQ(cells.size(), header.size()) << line;
        std::map<std::string, std::string> r;
        for (size_t c = 0; c < header.size() && c < cells.size(); ++c) r[header[c]] = cells[c];
        rows.push_back(r);
    }
    return rows;
}

// A table cell against the one-point JSON answer: the same double (the cell
// is the shortest text that reads back as it), empty where not stored.
void expect_cell(const std::string& cell, const json& value, const std::string& what) {
    if (value.is_null()) {
        EXPECT_EQ(cell, "") << what;
    } else {
        ASSERT_FALSE(cell.empty()) << what;
        EXPECT_EQ(std::strtod(cell.c_str(), nullptr), value.get<double>()) << what;
    }
}

TEST(CliTable, EveryRowEqualsTheOnePointEval) {
    // Per export: fixed inputs on the command line, varied ones in the table
    // (one row of pipes6 fails: VM far below VSG).
    struct Case {
        std::string name;
        std::vector<std::string> fixed;
        std::string table;
    };
    const std::vector<Case> cases = {
        {"pipes6",
         {"D=0.1", "XG=0.0769", "XL=0.9231", "RHOG=80", "RHOL=800", "RHONS=472.7", "GG=63.66", "GL=763.9",
          "VISG=1.5e-5", "VISL=0.002", "VSL=0.9549", "GRAV=9.81", "P=1e7", "SIGMA=0.02", "EPS=4.6e-4",
          "EPSMIN=0", "ICHOKE=1"},
         "GM,VM,VSG,SINT\n827.6,1.7507,0.7958,0.866\n827.6,1.7507,0.7958,0\n827.6,3.7,40,1\n900,12,11,0.5\n"},
        {"GOW_MOD_mp_gow",
         {"D=0.1", "EPS=1e-4", "RHOG=20", "RHOO=850", "RHOW=1000", "VISG=1.5e-5", "VISO=5e-3", "VISW=1e-3",
          "SIGGO=0.025", "SIGGW=0.07", "SIGOW=0.03", "P=2e6"},
         "ANG,VSG,VSO,VSW\n2,1.5,0.3,0.2\n90,0.2,3,0.1\n-5,8,0.01,0.02\n"},
        {"h1tube",
         {"IBC=2", "IMTH=1", "D=0.02", "TLEN=2", "RHOL=998", "CPL=4180", "VISL=1e-3", "KL=0.6", "BETAL=2e-4"},
         "IFLD,W,TB,TW\n1,0.05,300,320\n1,0.5,300,280\n-1,0.01,350,300\n"},
    };
    const fs::path dir = scratch("table-eval");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        write_text(dir / "in.csv", c.table);
        std::vector<std::string> args = {"eval", c.name, "--input", (dir / "in.csv").string(), "--output",
                                         (dir / "out.csv").string()};
        args.insert(args.end(), c.fixed.begin(), c.fixed.end());
        const Result r = run(args);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");  // no progress bar: standard error is not a terminal
        const auto rows = read_table(slurp(dir / "out.csv"));
        const auto in_rows = read_table(c.table);
        ASSERT_EQ(rows.size(), in_rows.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            std::vector<std::string> one = {"eval", c.name, "--json"};
            one.insert(one.end(), c.fixed.begin(), c.fixed.end());
            for (const auto& [k, v] : in_rows[i]) {
                one.push_back(k + "=" + v);
                EXPECT_EQ(rows[i].at(k), v) << "the input column as read";
            }
            const Result single = run(one);  // exit 1 where the export fails
            const json j = json::parse(single.out);
            for (const auto& [name, value] : j["outputs"].items()) {
                if (name == "IERR") continue;  // the status column
                const std::string col = in_rows[i].count(name) ? name + "_out" : name;
                if (!rows[i].count(col)) continue;  // record positions the table does not repeat
                expect_cell(rows[i].at(col), value, name + " row " + std::to_string(i));
            }
            const std::string st = c.name == "pipes6" ? "IERR" : "STATUS";
            ASSERT_TRUE(rows[i].count(st));
            EXPECT_EQ(rows[i].at(st) != "0", j["status"]["failed"].get<bool>() && c.name != "h1tube")
                << "row " << i;
        }
    }
}

TEST(CliTable, MalformedRowStopsWithNothingWrittenOrIsSkipped) {
    const fs::path dir = scratch("table-bad");
    write_text(dir / "in.csv",
               "GM,VM,VSG,SINT\n827.6,1.7507,0.7958,0.866\n\n827.6,1.7507,fast,0.866\n827.6,1.7507\n"
               "827.6,1.7507,0.7958,0.5\n");
    write_text(dir / "out.csv", "kept\n");
    std::vector<std::string> args = {"eval", "pipes6", "--input", (dir / "in.csv").string(), "--output",
                                     (dir / "out.csv").string()};
    for (const char* a : {"D=0.1", "XG=0.0769", "XL=0.9231", "RHOG=80", "RHOL=800", "RHONS=472.7", "GG=63.66",
                          "GL=763.9", "VISG=1.5e-5", "VISL=0.002", "VSL=0.9549", "GRAV=9.81", "P=1e7",
                          "SIGMA=0.02", "EPS=4.6e-4", "EPSMIN=0", "ICHOKE=1"})
        args.push_back(a);
    Result r = run(args);
    EXPECT_EQ(r.status, 2);
    // Line numbers count the blank line; the column is named.
    EXPECT_NE(r.err.find("line 4, column 3 (VSG): 'fast' is not a finite number"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("line 5: 2 fields, the header has 4"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("nothing written"), std::string::npos) << r.err;
    EXPECT_EQ(slurp(dir / "out.csv"), "kept\n");
    args.push_back("--skip-bad-rows");
    r = run(args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("skipped line 4, column 3 (VSG)"), std::string::npos) << r.err;
    const auto rows = read_table(slurp(dir / "out.csv"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].at("SINT"), "0.866");
    EXPECT_EQ(rows[1].at("SINT"), "0.5");
    // An unknown column is refused before any row is read.
    write_text(dir / "in.csv", "GM,VM,VSGX,SINT\n1,2,3,4\n");
    r = run(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("line 1, column 3 (VSGX): unknown input for pipes6"), std::string::npos) << r.err;
}

TEST(CliTable, CompareEveryRowEqualsTheOnePointCompare) {
    const fs::path dir = scratch("table-compare");
    write_text(dir / "pts.csv", "vsg,vsl,angle\n20,0.05,90\n1,1,45\n0.5,2,-10\n");
    const Result r = run({"compare", "--input", (dir / "pts.csv").string(), "--roughness", "0"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto rows = read_table(r.out);
    const std::vector<std::vector<std::string>> pts = {{"20", "0.05", "90"}, {"1", "1", "45"}, {"0.5", "2", "-10"}};
    for (size_t p = 0; p < pts.size(); ++p) {
        const json j = run_json({"compare", "--json", "--roughness", "0", "--vsg", pts[p][0], "--vsl", pts[p][1],
                                 "--angle", pts[p][2]});
        const size_t nc = j["correlations"].size();
        ASSERT_GE(nc, 8u);
        ASSERT_EQ(rows.size(), pts.size() * nc);
        for (size_t c = 0; c < nc; ++c) {
            const auto& row = rows[p * nc + c];
            const json& k = j["correlations"][c];
            EXPECT_EQ(row.at("export"), k["export"].get<std::string>());
            EXPECT_EQ(row.at("vsg"), pts[p][0]);
            EXPECT_EQ(std::stoi(row.at("IERR")), k["IERR"].get<int>());
            for (const char* f : {"VFRAC", "PGF", "PGH", "ACCF", "total"})
                expect_cell(row.at(f), k[f], k["export"].get<std::string>() + " " + f);
        }
    }
}

}  // namespace
