// Descriptions of the two-phase correlation exports.
#include "fields.h"
#include "pipecorr.h"

namespace pipecorr::cli {
namespace {

InputField iprint() {
    return with_default(in_int("1", "IPRINT", "print flag: diagnostics when bit 0 is set (--print sets 1)"), 0.0);
}

InputField ierr_in() {
    return with_default(in_int("2", "IERR", "status on entry (in/out); a negative value is kept"), 0.0);
}

OutputField ierr_out() { return out_int("2", "IERR", "status (0 or the first error's code)", ierr_meaning); }

std::function<std::string(int32_t)> regimes(const std::string& e) {
    return [e](int32_t r) { return regime_name(e, r); };
}

CallStatus ierr_status(const CallFrame& f) {
    CallStatus s;
    s.name = "IERR";
    s.code = f.ints.at("IERR");
    s.meaning = ierr_meaning(static_cast<int32_t>(s.code));
    s.failed = s.code < 0;
    return s;
}

// pipes1 and pipes2 share their argument list.
ExportSpec separated(const std::string& name, const std::string& title, const std::string& vfrac) {
    ExportSpec e;
    e.name = name;
    e.family = "two-phase";
    e.title = title;
    e.print_flag = true;
    e.inputs = {iprint(),
                ierr_in(),
                in_real("3", "D", "m", "inside diameter"),
                in_real("4", "GM", "kg/(m2.s)", "total mass flux"),
                in_real("5", "XG", "-", "gas mass fraction"),
                in_real("6", "XL", "-", "liquid mass fraction"),
                in_real("7", "GL", "kg/(m2.s)", "liquid mass flux"),
                in_real("8", "GG", "kg/(m2.s)", "gas mass flux"),
                in_real("9", "RHOG", "kg/m3", "gas density"),
                in_real("10", "RHOL", "kg/m3", "liquid density"),
                in_real("11", "RHOREF", "kg/m3", "reference density (lower limit of Chisholm's C)"),
                in_real("12", "VISL", "Pa.s", "liquid viscosity"),
                in_real("13", "VISG", "Pa.s", "gas viscosity"),
                in_real("14", "EPS", "-", "relative roughness"),
                in_real("15", "EPSMIN", "-", "lower bound of the relative roughness"),
                in_real("16", "VSL", "m/s", "liquid superficial velocity"),
                in_real("17", "VSG", "m/s", "gas superficial velocity"),
                in_real("18", "SINT", "-", "sine of the inclination above horizontal"),
                in_real("19", "GRAV", "m/s2", "gravitational acceleration")};
    e.outputs = {ierr_out(),
                 out_int("20", "REG", "flow-regime number, always 0", regimes(name)),
                 out_real("21", "VFRAC", "-", vfrac),
                 out_real("22", "PGF", "Pa/m", "frictional pressure gradient"),
                 out_real("23", "PGH", "Pa/m", "hydrostatic pressure gradient")};
    auto fn = name == "pipes1" ? &pipes1 : &pipes2;
    e.run = [fn](CallFrame& f) {
        const Inputs& a = f.in();
        fn(a.i("IPRINT"), &f.integer_inout("IERR"), a["D"], a["GM"], a["XG"], a["XL"], a["GL"], a["GG"],
           a["RHOG"], a["RHOL"], a["RHOREF"], a["VISL"], a["VISG"], a["EPS"], a["EPSMIN"], a["VSL"], a["VSG"],
           a["SINT"], a["GRAV"], &f.integer("REG"), &f.real("VFRAC"), &f.real("PGF"), &f.real("PGH"));
        return ierr_status(f);
    };
    return e;
}

// pipes6, pipes8 and pipes9 share their argument list.
ExportSpec duns_ros_shape(const std::string& name, const std::string& title,
                          void (*fn)(int32_t, int32_t*, double, double*, double, double, double, double, double,
                                     double, double, double, double, double, double, double, double, double, double,
                                     double, double, double, int32_t*, double*, int32_t, double*, double*,
                                     double*)) {
    ExportSpec e;
    e.name = name;
    e.family = "two-phase";
    e.title = title;
    e.print_flag = true;
    e.inputs = {iprint(),
                ierr_in(),
                in_real("3", "D", "m", "inside diameter"),
                in_real("4", "GM", "kg/(m2.s)", "total mass flux (in/out: reduced in choked mist flow when ICHOKE != 1)"),
                in_real("5", "XG", "-", "gas mass fraction"),
                in_real("6", "XL", "-", "liquid mass fraction"),
                in_real("7", "RHOG", "kg/m3", "gas density"),
                in_real("8", "RHOL", "kg/m3", "liquid density"),
                in_real("9", "RHONS", "kg/m3", "no-slip mixture density"),
                in_real("10", "GG", "kg/(m2.s)", "gas mass flux"),
                in_real("11", "GL", "kg/(m2.s)", "liquid mass flux"),
                in_real("12", "VISG", "Pa.s", "gas viscosity"),
                in_real("13", "VISL", "Pa.s", "liquid viscosity"),
                in_real("14", "VM", "m/s", "mixture velocity"),
                in_real("15", "VSG", "m/s", "gas superficial velocity"),
                in_real("16", "VSL", "m/s", "liquid superficial velocity"),
                in_real("17", "SINT", "-", "sine of the inclination above horizontal"),
                in_real("18", "GRAV", "m/s2", "gravitational acceleration"),
                in_real("19", "P", "Pa", "pressure"),
                in_real("20", "SIGMA", "N/m", "surface tension"),
                in_real("21", "EPS", "-", "relative roughness"),
                in_real("22", "EPSMIN", "-", "lower bound of the relative roughness"),
                in_int("25", "ICHOKE", "choke mode: 1 choking is an error, other values reduce the mass flux")};
    e.outputs = {ierr_out(),
                 out_real("4", "GM", "kg/(m2.s)", "total mass flux after the call"),
                 out_int("23", "REG", "regime: 1 bubble, 2 slug, 3 transition, 4 mist, 0 none", regimes(name)),
                 out_real("24", "VFRAC", "-", "gas void fraction"),
                 out_real("26", "ACCF", "-", "accelerational factor 1 - Ek (mist flow only)"),
                 out_real("27", "PGF", "Pa/m", "frictional pressure gradient"),
                 out_real("28", "PGH", "Pa/m", "hydrostatic pressure gradient")};
    e.run = [fn](CallFrame& f) {
        const Inputs& a = f.in();
        fn(a.i("IPRINT"), &f.integer_inout("IERR"), a["D"], &f.real_inout("GM"), a["XG"], a["XL"], a["RHOG"],
           a["RHOL"], a["RHONS"], a["GG"], a["GL"], a["VISG"], a["VISL"], a["VM"], a["VSG"], a["VSL"], a["SINT"],
           a["GRAV"], a["P"], a["SIGMA"], a["EPS"], a["EPSMIN"], &f.integer("REG"), &f.real("VFRAC"),
           a.i("ICHOKE"), &f.real("ACCF"), &f.real("PGF"), &f.real("PGH"));
        return ierr_status(f);
    };
    return e;
}

ExportSpec spec_pipes4() {
    ExportSpec e;
    e.name = "pipes4";
    e.family = "two-phase";
    e.title = "no-slip correlation with an empirical friction factor on the flux-diameter product";
    e.print_flag = true;
    e.inputs = {iprint(),
                ierr_in(),
                in_int("3", "METHOD", "5: high-flux extension of the friction curve; other values: plain curve"),
                in_real("4", "GM", "kg/(m2.s)", "total mass flux"),
                in_real("5", "XG", "-", "gas mass fraction"),
                in_real("6", "XL", "-", "liquid mass fraction"),
                in_real("7", "D", "m", "inside diameter"),
                in_real("8", "RHOG", "kg/m3", "gas density"),
                in_real("9", "RHOL", "kg/m3", "liquid density"),
                in_real("10", "EPS", "-", "relative roughness"),
                in_real("11", "EPSMIN", "-", "lower bound of the relative roughness"),
                in_real("12", "VISG", "Pa.s", "gas viscosity"),
                in_real("13", "VISL", "Pa.s", "liquid viscosity"),
                in_real("14", "SINT", "-", "sine of the inclination above horizontal"),
                in_real("15", "GRAV", "m/s2", "gravitational acceleration")};
    e.outputs = {ierr_out(),
                 out_int("16", "REG", "always 0", regimes("pipes4")),
                 out_real("17", "RHOM", "kg/m3", "no-slip mixture density"),
                 out_real("18", "VFRAC", "-", "gas void fraction (no slip)"),
                 out_real("19", "PGF", "Pa/m", "frictional pressure gradient"),
                 out_real("20", "PGH", "Pa/m", "hydrostatic pressure gradient")};
    e.run = [](CallFrame& f) {
        const Inputs& a = f.in();
        pipes4(a.i("IPRINT"), &f.integer_inout("IERR"), a.i("METHOD"), a["GM"], a["XG"], a["XL"], a["D"], a["RHOG"],
               a["RHOL"], a["EPS"], a["EPSMIN"], a["VISG"], a["VISL"], a["SINT"], a["GRAV"], &f.integer("REG"),
               &f.real("RHOM"), &f.real("VFRAC"), &f.real("PGF"), &f.real("PGH"));
        return ierr_status(f);
    };
    return e;
}

ExportSpec spec_pipes7() {
    ExportSpec e;
    e.name = "pipes7";
    e.family = "two-phase";
    e.title = "Hagedorn and Brown correlation";
    e.print_flag = true;
    e.inputs = {iprint(),
                ierr_in(),
                in_real("3", "D", "m", "inside diameter"),
                in_real("4", "GM", "kg/(m2.s)", "total mass flux"),
                in_real("5", "XG", "-", "gas mass fraction"),
                in_real("6", "XL", "-", "liquid mass fraction"),
                with_default(in_real("7", "UNUSED7", "-", "accepted and not read"), 0.0),
                in_real("8", "RHOG", "kg/m3", "gas density"),
                in_real("9", "RHOL", "kg/m3", "liquid density"),
                in_real("10", "RHONS", "kg/m3", "no-slip mixture density"),
                in_real("11", "VISG", "Pa.s", "gas viscosity"),
                in_real("12", "VISL", "Pa.s", "liquid viscosity"),
                in_real("13", "VM", "m/s", "mixture velocity"),
                in_real("14", "SINT", "-", "sine of the inclination above horizontal"),
                in_real("15", "GRAV", "m/s2", "gravitational acceleration"),
                in_real("16", "P", "Pa", "pressure"),
                in_real("17", "SIGMA", "N/m", "surface tension"),
                in_real("18", "EPS", "-", "relative roughness"),
                in_real("19", "EPSMIN", "-", "lower bound of the relative roughness")};
    e.outputs = {ierr_out(),
                 out_int("20", "REG", "1 in the Duns and Ros bubble region, else 0", regimes("pipes7")),
                 out_real("21", "VFRAC", "-", "gas void fraction"),
                 out_real("22", "PGF", "Pa/m", "frictional pressure gradient"),
                 out_real("23", "PGH", "Pa/m", "hydrostatic pressure gradient")};
    e.run = [](CallFrame& f) {
        const Inputs& a = f.in();
        pipes7(a.i("IPRINT"), &f.integer_inout("IERR"), a["D"], a["GM"], a["XG"], a["XL"], a["UNUSED7"], a["RHOG"],
               a["RHOL"], a["RHONS"], a["VISG"], a["VISL"], a["VM"], a["SINT"], a["GRAV"], a["P"], a["SIGMA"],
               a["EPS"], a["EPSMIN"], &f.integer("REG"), &f.real("VFRAC"), &f.real("PGF"), &f.real("PGH"));
        return ierr_status(f);
    };
    return e;
}

ExportSpec spec_pipes10() {
    ExportSpec e;
    e.name = "pipes10";
    e.family = "two-phase";
    e.title = "mechanistic correlation (bubble, dispersed bubble, slug, churn, annular)";
    e.print_flag = true;
    e.inputs = {iprint(),
                ierr_in(),
                in_real("3", "D", "m", "inside diameter"),
                with_default(in_real("4", "GM", "-", "accepted and not read"), 0.0),
                in_real("5", "RHOG", "kg/m3", "gas density"),
                in_real("6", "RHOL", "kg/m3", "liquid density"),
                in_real("7", "VISG", "Pa.s", "gas viscosity"),
                in_real("8", "VISL", "Pa.s", "liquid viscosity"),
                in_real("9", "VM", "m/s", "mixture velocity"),
                in_real("10", "VSG", "m/s", "gas superficial velocity"),
                in_real("11", "VSL", "m/s", "liquid superficial velocity"),
                in_real("12", "SINT", "-", "sine of the inclination above horizontal"),
                in_real("13", "GRAV", "m/s2", "gravitational acceleration"),
                in_real("14", "SIGMA", "N/m", "surface tension"),
                in_real("15", "EPS", "-", "relative roughness"),
                in_real("16", "EPSMIN", "-", "lower bound of the relative roughness")};
    e.outputs = {ierr_out(),
                 out_int("17", "REG", "1 bubble, 2 dispersed bubble, 3 slug, 4 churn, 5 annular, 0 none",
                         regimes("pipes10")),
                 out_real("18", "VFRAC", "-", "gas void fraction (annular flow: of the core)"),
                 out_real("19", "PGF", "Pa/m", "frictional pressure gradient"),
                 out_real("20", "PGH", "Pa/m", "hydrostatic pressure gradient")};
    e.run = [](CallFrame& f) {
        const Inputs& a = f.in();
        pipes10(a.i("IPRINT"), &f.integer_inout("IERR"), a["D"], a["GM"], a["RHOG"], a["RHOL"], a["VISG"],
                a["VISL"], a["VM"], a["VSG"], a["VSL"], a["SINT"], a["GRAV"], a["SIGMA"], a["EPS"], a["EPSMIN"],
                &f.integer("REG"), &f.real("VFRAC"), &f.real("PGF"), &f.real("PGH"));
        return ierr_status(f);
    };
    return e;
}

ExportSpec spec_beggs_brill() {
    ExportSpec e;
    e.name = "pipecorr_beggs_brill";
    e.family = "two-phase";
    e.title = "Beggs and Brill correlation, every inclination, optional Payne or Palmer holdup correction";
    e.print_flag = true;
    e.inputs = {iprint(),
                ierr_in(),
                with_default(in_int("3", "IHCORR", "holdup correction: 0 none, 1 Payne et al. (1979), 2 Palmer (1975)"),
                             0.0),
                in_real("4", "D", "m", "inside diameter"),
                in_real("5", "EPS", "-", "relative roughness"),
                in_real("6", "EPSMIN", "-", "lower bound of the relative roughness"),
                in_real("7", "RHOG", "kg/m3", "gas density"),
                in_real("8", "RHOL", "kg/m3", "liquid density"),
                in_real("9", "VISG", "Pa.s", "gas viscosity"),
                in_real("10", "VISL", "Pa.s", "liquid viscosity"),
                in_real("11", "SIGMA", "N/m", "surface tension"),
                in_real("12", "VSG", "m/s", "gas superficial velocity"),
                in_real("13", "VSL", "m/s", "liquid superficial velocity"),
                in_real("14", "SINT", "-", "sine of the inclination above horizontal (negative downhill)"),
                in_real("15", "GRAV", "m/s2", "gravitational acceleration"),
                in_real("16", "P", "Pa", "pressure (accelerational term)")};
    e.outputs = {ierr_out(),
                 out_int("17", "REG", "1 segregated, 2 transition, 3 intermittent, 4 distributed, 0 one phase",
                         regimes("pipecorr_beggs_brill")),
                 out_real("18", "VFRAC", "-", "gas void fraction 1 - HL"),
                 out_real("19", "ACCF", "-", "accelerational factor 1 - Ek"),
                 out_real("20", "PGF", "Pa/m", "frictional pressure gradient"),
                 out_real("21", "PGH", "Pa/m", "hydrostatic pressure gradient")};
    e.run = [](CallFrame& f) {
        const Inputs& a = f.in();
        pipecorr_beggs_brill(a.i("IPRINT"), &f.integer_inout("IERR"), a.i("IHCORR"), a["D"], a["EPS"], a["EPSMIN"],
                             a["RHOG"], a["RHOL"], a["VISG"], a["VISL"], a["SIGMA"], a["VSG"], a["VSL"], a["SINT"],
                             a["GRAV"], a["P"], &f.integer("REG"), &f.real("VFRAC"), &f.real("ACCF"), &f.real("PGF"),
                             &f.real("PGH"));
        return ierr_status(f);
    };
    return e;
}

}  // namespace

std::vector<ExportSpec> twophase_exports() {
    return {separated("pipes1", "slip correlation: separated-flow friction, slip-ratio void fraction",
                      "gas void fraction (slip correlation)"),
            separated("pipes2", "separated-flow correlation: Lockhart-Martinelli friction, homogeneous void fraction",
                      "gas void fraction (homogeneous)"),
            spec_pipes4(),
            duns_ros_shape("pipes6", "Duns and Ros correlation", &pipes6),
            spec_pipes7(),
            duns_ros_shape("pipes8", "Orkiszewski correlation", &pipes8),
            duns_ros_shape("pipes9", "Aziz, Govier and Fogarasi correlation", &pipes9),
            spec_pipes10(),
            spec_beggs_brill()};
}

}  // namespace pipecorr::cli
