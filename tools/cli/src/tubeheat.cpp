// Descriptions of the in-tube heat-transfer exports: every argument is one
// of seven records, so each named value is an element of a record. The
// records' item positions and units are the export table's.
#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>

#include "fields.h"
#include "pipecorr.h"

namespace pipecorr::cli {
namespace {

// The enumerators serve as indices into the two arrays below, so all three lists must keep one
// order. TMP is 4, which picks HTTMP and argument 5.
enum Rec { OPT, GEO, FLO, PRP, TMP, RES, STA };
constexpr const char* kRecName[] = {"HTOPT", "HTGEO", "HTFLO", "HTPRP", "HTTMP", "HTRES", "HTSTA"};
constexpr int kRecArg[] = {1, 2, 3, 4, 5, 6, 7};

// Ties a named value to its slot in one record. The index is used directly on the C++ arrays; only
// the text made by where() counts from 1.
struct Element {
    Rec rec;
    int index;  // 0-based
    std::string name;
};

// The description of an export together with the copy lists that run_records follows. Builder adds
// to desc and to in or out in the same step, so a named value is both described and transferred.
struct HeatSpec {
    ExportSpec desc;
    std::vector<Element> in, out;
};

// Gives the argument number, record name and 1-based item as text: where(TMP, 0) yields "5
// HTTMP(1)".
std::string where(Rec r, int index) {
    return std::to_string(kRecArg[r]) + " " + kRecName[r] + "(" + std::to_string(index + 1) + ")";
}

// An item the export table names in record r: its index and unit.
const PIPECORR_FIELD& table_item(const std::string& export_name, Rec r, const std::string& name) {
    const PIPECORR_EXPORT& x = library_entry(export_name);
    for (int32_t a = 0; a < x.nscalar; ++a) {
        // Only the argument whose name is that of record r is searched, so an item of the same
        // name in another record cannot be picked up by mistake.
        if (std::string(x.args[a].name) != kRecName[r]) continue;
        for (int32_t f = 0; f < x.args[a].nfields; ++f)
            if (x.args[a].fields[f].name == name) return x.args[a].fields[f];
    }
    // A missing name is a mismatch between this source and the export table, not bad user input,
    // hence logic_error rather than UsageError. It is raised while the descriptions are being
    // built, before any export runs.
    throw std::logic_error(export_name + ": the export table names no " + kRecName[r] + " item " + name);
}

// The items each export reads and writes, with the export's own meaning of
// each; index, unit and a constant default come from the export table. The items the table
// names only by position (HTRES 2-5, HTSTA 2: a different quantity in each
// export) carry their index and unit here.
class Builder {
public:
    // Keeps a reference, so the HeatSpec must outlive the builder. Its desc.name must already be
    // set, because the lookups by item name use it to find the export.
    explicit Builder(HeatSpec& h) : h_(h) {}
    // The reference returned points into desc.inputs and may dangle after the next in(), which can
    // make the vector reallocate.
    InputField& in(Rec r, const std::string& name, const std::string& meaning) {
        const PIPECORR_FIELD& t = table_item(h_.desc.name, r, name);
        InputField& f = in(r, t.offset, name, t.unit, meaning);
        if (t.has_default) f = with_default(f, t.default_value);
        return f;
    }
    InputField& in(Rec r, int index, const std::string& name, const std::string& unit, const std::string& meaning) {
        InputField f = in_real(where(r, index), name, unit, meaning);
        // HTOPT is the one input record made of integers; run_records reads its items through
        // a.i() to match.
        f.integer = r == OPT;
        h_.desc.inputs.push_back(f);
        h_.in.push_back({r, index, name});
        return h_.desc.inputs.back();
    }
    // Both forms of def() change the input added last, so a call must directly follow the in() it
    // belongs to. Moving an in() line without its def() hands the default to another input.
    void def(double v) { last() = with_default(last(), v); }
    // For a default that depends on other inputs: fn computes the value and text states the same
    // rule in words, so the two must be changed together.
    void def(std::function<double(const Inputs&)> fn, std::string text) {
        last() = with_default(last(), std::move(fn), std::move(text));
    }
    void out(Rec r, const std::string& name, const std::string& meaning) {
        const PIPECORR_FIELD& t = table_item(h_.desc.name, r, name);
        out(r, t.offset, name, t.unit, meaning);
    }
    void out(Rec r, int index, const std::string& name, const std::string& unit, const std::string& meaning) {
        // HTSTA holds integers and out_int takes no unit, so a unit passed for a status item is
        // dropped.
        OutputField f = r == STA ? out_int(where(r, index), name, meaning) : out_real(where(r, index), name, unit, meaning);
        h_.desc.outputs.push_back(f);
        h_.out.push_back({r, index, name});
    }

private:
    InputField& last() { return h_.desc.inputs.back(); }
    HeatSpec& h_;
};

// Default for ATUBE, a full circular bore: D = 0.02 gives 0.7854 * 0.0004 = 3.14e-4.
double pipe_area(const Inputs& a) { return std::numbers::pi / 4.0 * a["D"] * a["D"]; }
double bulk(const Inputs& a) { return a["TB"]; }

// The HTGEO items common to the three exports. It appends to the input list, so its place in a
// spec fixes where these inputs appear.
void geometry(Builder& b) {
    b.in(GEO, "NTUBE", "number of parallel tubes");
    b.in(GEO, "D", "tube inside diameter");
    b.in(GEO, "ATUBE", "flow cross-section of one tube");
    b.def(pipe_area, "pi D^2/4");
    b.in(GEO, "AIN", "inside reference (NR = AIN/AOUT)");
    b.in(GEO, "AOUT", "host reference");
}

// AIN and AOUT must both be positive for the ratio NR = AIN/AOUT to be finite and above zero.
void check_geometry(const Inputs& a) {
    require_positive(a, "NTUBE", "number of tubes");
    require_positive(a, "D", "tube diameter");
    require_positive(a, "ATUBE", "tube cross-section");
    require_positive(a, "AIN", "inside reference");
    require_positive(a, "AOUT", "host reference");
}

// The caller passes the names, as the set of properties that must be positive differs between
// exports and, for h1tube, with IFLD.
void check_props(const Inputs& a, std::initializer_list<const char*> names) {
    for (const char* n : names) require_positive(a, n, "property read by the export");
}

// Runs one heat-transfer export on records built from the named values;
// elements the export leaves alone keep the sentinel.
CallStatus run_records(CallFrame& f, const HeatSpec& h,
                       void (*fn)(const int32_t*, const double*, const double*, const double*, double*, double*,
                                  int32_t*)) {
    // The four input records start at zero, so an item that the spec does not list reaches the
    // export as 0 rather than as an undefined value.
    std::array<int32_t, HTOPT_LEN> opt{};
    std::array<double, HTGEO_LEN> geo{};
    std::array<double, HTFLO_LEN> flo{};
    std::array<double, HTPRP_LEN> prp{};
    std::array<double, HTTMP_LEN> tmp;
    std::array<double, HTRES_LEN> res;
    std::array<int32_t, HTSTA_LEN> sta;
    // The other three records are declared without initial values and must be filled before use.
    // An output the export never writes then comes back as the sentinel instead of a plausible
    // number.
    tmp.fill(CallFrame::sentinel_real());
    res.fill(CallFrame::sentinel_real());
    sta.fill(CallFrame::sentinel_int);
    const Inputs& a = f.in();
    // Runs after the fill, so that starting values such as QF, TW or HIN replace the sentinel in
    // their slots.
    for (const auto& e : h.in) {
        switch (e.rec) {
        case OPT: opt[e.index] = a.i(e.name); break;
        case GEO: geo[e.index] = a[e.name]; break;
        case FLO: flo[e.index] = a[e.name]; break;
        case PRP: prp[e.index] = a[e.name]; break;
        case TMP: tmp[e.index] = a[e.name]; break;
        case RES: res[e.index] = a[e.name]; break;
        // The status record is output only; an input listed under it would be ignored.
        case STA: break;
        }
    }
    // The records go in the order that kRecArg numbers them. The first four are read-only to the
    // export, the last three can be written.
    fn(opt.data(), geo.data(), flo.data(), prp.data(), tmp.data(), res.data(), sta.data());
    // An item listed both as input and output, such as HIN, uses one slot: the estimate went in
    // through it and the result is read back from it.
    for (const auto& e : h.out) {
        switch (e.rec) {
        case TMP: f.real(e.name) = tmp[e.index]; break;
        case RES: f.real(e.name) = res[e.index]; break;
        case STA: f.integer(e.name) = sta[e.index]; break;
        default: break;
        }
    }
    CallStatus s;
    s.name = "INCONV";
    // Relies on the loop above having stored INCONV, so every spec that is run through here must
    // list it as an output.
    s.code = f.ints.at("INCONV");
    s.meaning = status_text(library_entry(h.desc.name), s.code);
    if (s.meaning.empty()) s.meaning = "?";
    // Only a non-finite result counts as failure. A code such as 1, not converged, is still passed
    // on with its meaning, but leaves failed false.
    s.failed = s.code == PIPECORR_HT_NOT_FINITE;
    return s;
}

// Describes both fluid sets although a run needs only one. The properties therefore default to 0,
// and the check at the end demands positive values just for the set that IFLD selects.
HeatSpec spec_h1tube() {
    HeatSpec h;
    h.desc.name = "h1tube";
    h.desc.family = "heat transfer";
    h.desc.title = "single-phase tube-side coefficient";
    h.desc.notes = "Give the liquid set (RHOL, CPL, VISL, KL, BETAL) with IFLD = +1/-1, the gas set "
                   "(RHOV, CPV, VISV, KV, BETAV) otherwise.";
    Builder b(h);
    b.in(OPT, "IORNT", "0 horizontal, > 0 vertical upward, < 0 vertical downward");
    b.in(OPT, "IBC", "0 none, 1 QF given, 2 TW given, 3 TOUT and HOUT given");
    b.def(0.0);
    b.in(OPT, "IFLD", "+1 liquid heated, -1 liquid cooled, +2 gas heated, -2 gas cooled");
    b.in(OPT, "IMTH", "1 forced and natural, 2 (and 0) forced only, 3 turbulent alone");
    b.def(0.0);
    geometry(b);
    b.in(GEO, "XSTART", "start of the heated section (used when > 0.001)");
    b.def(0.0);
    b.in(GEO, "TLEN", "tube length (end of the heated section)");
    b.in(FLO, "W", "tube-side mass flow (all tubes)");
    b.in(FLO, "TOUT", "outside temperature (IBC = 3)");
    b.def(0.0);
    b.in(FLO, "HOUT", "outside coefficient, host reference (IBC = 3)");
    b.def(0.0);
    // The liquid set at HTPRP_SET1, the gas set at HTPRP_SET2 (the table's
    // RHOL ... BETAL and RHOV ... BETAV).
    const struct {
        const char* l;
        const char* v;
        const char* what;
    } set[] = {{"RHOL", "RHOV", "density"},
               {"CPL", "CPV", "heat capacity"},
               {"VISL", "VISV", "bulk viscosity"},
               {"KL", "KV", "thermal conductivity"},
               {"BETAL", "BETAV", "volumetric expansion coefficient"}};
    // Two passes over the same rows put the five liquid inputs together, ahead of the five gas
    // inputs.
    for (const auto& s : set) {
        b.in(PRP, s.l, std::string("liquid ") + s.what + " (|IFLD| = 1)");
        b.def(0.0);
    }
    for (const auto& s : set) {
        b.in(PRP, s.v, std::string("gas ") + s.what + " (|IFLD| != 1)");
        b.def(0.0);
    }
    b.in(PRP, "TB", "bulk temperature");
    b.in(TMP, "QF", "heat flux, host reference (in/out)");
    b.def(0.0);
    b.in(TMP, "TW", "wall temperature (in/out)");
    // Without a given TW the wall starts at the bulk temperature, that is, with no temperature
    // difference.
    b.def(bulk, "TB");
    b.in(TMP, "VISW", "fluid viscosity at TW (in/out)");
    // Follows the same choice as the check below: IFLD = -1 takes VISL, IFLD = +2 takes VISV.
    b.def([](const Inputs& a) { return std::abs(a.i("IFLD")) == 1 ? a["VISL"] : a["VISV"]; },
          "the bulk viscosity of the set");
    b.in(RES, "HIN", "starting estimate, host reference (below 0.001: none)");
    b.def(0.0);
    b.out(RES, "HIN", "tube-side coefficient, host reference");
    b.out(RES, HTRES_NULAM, "NULAM", "-", "laminar / natural-convection Nusselt number");
    b.out(RES, HTRES_NUTURB, "NUTURB", "-", "turbulent-branch Nusselt number");
    b.out(TMP, "QF", "heat flux, host reference");
    b.out(TMP, "TW", "wall temperature");
    b.out(TMP, "VISW", "viscosity at the final wall temperature");
    b.out(STA, "INCONV", "1 not converged in 10 passes, 4 result not finite, else 0");
    // BETAL and BETAV are left out of the required names, so their default of 0 is accepted. VISW
    // is checked last, after the bulk viscosity it may have been copied from.
    h.desc.check = [](const Inputs& a) {
        check_geometry(a);
        if (std::abs(a.i("IFLD")) == 1)
            check_props(a, {"RHOL", "CPL", "VISL", "KL"});
        else
            check_props(a, {"RHOV", "CPV", "VISV", "KV"});
        require_positive(a, "VISW", "viscosity at the wall");
    };
    return h;
}

// Liquid and vapour properties are both needed here, so unlike in h1tube they have no zero default
// set in this function.
HeatSpec spec_hbtube() {
    HeatSpec h;
    h.desc.name = "hbtube";
    h.desc.family = "heat transfer";
    h.desc.title = "flow-boiling tube-side coefficient";
    Builder b(h);
    b.in(OPT, "IORNT", "0 horizontal, other vertical");
    b.in(OPT, "IBC", "1 QF given, 2 TW given, other TOUT and HOUT given (0: one evaluation)");
    b.def(0.0);
    b.in(OPT, "IMTH", "below 20 Shah family (10 Shah), 20-29 Chen, 30+ asymptotic, 0 default");
    b.def(0.0);
    geometry(b);
    b.in(FLO, "W", "tube-side mass flow (all tubes)");
    b.in(FLO, "TOUT", "outside temperature");
    b.def(0.0);
    b.in(FLO, "HOUT", "outside coefficient, host reference");
    b.def(0.0);
    b.in(FLO, "HLO", "given liquid-only coefficient (below 1e-6: computed)");
    b.def(0.0);
    b.in(FLO, "HVAP", "vapour-phase coefficient");
    b.def(0.0);
    b.in(PRP, "RHOL", "liquid density");
    b.in(PRP, "CPL", "liquid heat capacity");
    b.in(PRP, "VISL", "liquid viscosity");
    b.in(PRP, "KL", "liquid conductivity");
    b.in(PRP, "SIGMA", "surface tension");
    b.in(PRP, "TVP", "temperature scale of the vapour-pressure curve");
    b.in(PRP, "HFG", "latent heat");
    b.in(PRP, "RHOV", "vapour density");
    b.in(PRP, "CPV", "vapour heat capacity");
    b.in(PRP, "VISV", "vapour viscosity");
    b.in(PRP, "KV", "vapour conductivity");
    b.in(PRP, "TBUB", "bubble-point temperature");
    // TB is declared further down, so this default refers to a later input. With neither TBUB nor
    // TDEW given, both equal TB and the boiling range is zero.
    b.def(bulk, "TB");
    b.in(PRP, "TDEW", "dew-point temperature");
    b.def(bulk, "TB");
    b.in(PRP, "PSAT", "saturation pressure");
    b.in(PRP, "TB", "bulk temperature");
    b.in(PRP, "XQ", "quality, vapour mass fraction");
    b.in(PRP, "ZFAC", "weight of the vapour-phase resistance");
    b.def(0.0);
    b.in(TMP, "QF", "heat flux, host reference (in/out)");
    b.def(0.0);
    b.in(TMP, "TW", "wall temperature (in/out)");
    b.def(bulk, "TB");
    b.in(RES, "HIN", "starting estimate (below 0.01: 1000 inside)");
    b.def(0.0);
    b.out(RES, "HIN", "tube-side coefficient, host reference");
    // From here the HTRES items are given by position constant and explicit unit, because the
    // table does not name them; HIN above is looked up by name.
    b.out(RES, HTRES_HNUC, "HNUC", "W/(m2.K)", "nucleate part x NR");
    b.out(RES, HTRES_HCONV, "HCONV", "W/(m2.K)", "convective part x NR");
    b.out(RES, HTRES_FMIX, "FMIX", "-", "boiling-range factor of the nucleate part");
    b.out(RES, HTRES_HMIX, "HMIX", "W/(m2.K)", "vapour-resistance coefficient x NR");
    b.out(TMP, "QF", "heat flux, host reference");
    b.out(TMP, "TW", "wall temperature");
    b.out(STA, "INCONV", "1 not converged, 3 no wall temperature balances QF, 4 result not finite, else 0");
    b.out(STA, HTSTA_IMIX, "IMIX", "-", "boiling-range code: 0 none, 4 fit limited to 1, 6 correction limited");
    h.desc.check = [](const Inputs& a) {
        check_geometry(a);
        check_props(a, {"RHOL", "CPL", "VISL", "KL", "RHOV", "CPV", "VISV", "KV"});
    };
    return h;
}

// Lists no HTTMP inputs, so QF, TW and TI enter the call holding the sentinel and are purely
// results. The estimates go in through HTRES instead, as HIN and HFILM.
HeatSpec spec_hctube() {
    HeatSpec h;
    h.desc.name = "hctube";
    h.desc.family = "heat transfer";
    h.desc.title = "condensation tube-side coefficient";
    Builder b(h);
    b.in(OPT, "IORNT", "0 horizontal, 2 inclined (SINCL), other vertical");
    b.in(OPT, "IVAP", "vapour-side model 1, 2 (and 0) or 3");
    b.def(0.0);
    b.in(OPT, "IDSH", "1: blend toward HVAP for superheated vapour");
    b.def(0.0);
    geometry(b);
    b.in(FLO, "W", "tube-side mass flow (all tubes)");
    b.in(FLO, "TOUT", "outside temperature");
    b.in(FLO, "HOUT", "outside coefficient, host reference");
    b.in(FLO, "HVAP", "vapour-phase coefficient, host reference");
    b.def(0.0);
    b.in(FLO, "DPFR", "two-phase frictional gradient");
    b.def(0.0);
    b.in(FLO, "SINCL", "sine of the inclination (IORNT = 2)");
    b.def(0.0);
    b.in(PRP, "RHOL", "liquid density");
    b.in(PRP, "CPL", "liquid heat capacity");
    b.in(PRP, "VISL", "liquid viscosity");
    b.in(PRP, "KL", "liquid conductivity");
    b.in(PRP, "SIGMA", "surface tension");
    b.in(PRP, "HFG", "latent heat");
    b.in(PRP, "RHOV", "vapour density");
    b.in(PRP, "CPV", "vapour heat capacity");
    b.in(PRP, "VISV", "vapour viscosity");
    b.in(PRP, "CPX", "heat-capacity term of the mass-transfer rate");
    b.def(0.0);
    b.in(PRP, "TDEW", "dew-point temperature");
    b.def(bulk, "TB");
    b.in(PRP, "TVCODE", "above 30: vapour temperature TB + DTV1 + DTV2");
    b.def(0.0);
    b.in(PRP, "TB", "bulk temperature");
    b.in(PRP, "XQ", "quality, vapour mass fraction");
    b.in(PRP, "ZFAC", "weight of the vapour-phase resistance");
    b.def(0.0);
    b.in(PRP, "HFGM", "latent heat of the condensation mass flux");
    // Unless given separately, the mass-flux latent heat equals HFG: HFG = 2.2e6 alone makes HFGM
    // 2.2e6 too.
    b.def([](const Inputs& a) { return a["HFG"]; }, "HFG");
    b.in(PRP, "DTV1", "vapour temperature increment");
    b.def(0.0);
    b.in(PRP, "DTV2", "vapour temperature increment");
    b.def(0.0);
    b.in(PRP, "YV", "IVAP = 3: mole fraction of the condensing component");
    b.def(0.0);
    b.in(PRP, "DYDT", "IVAP = 3: its slope dy/dT");
    b.def(0.0);
    b.in(PRP, "RMH", "IVAP = 3: mass-transfer ratio");
    b.def(0.0);
    b.in(RES, "HIN", "estimate of the overall coefficient, host reference");
    b.def(0.0);
    // Uses the same position constant as the HFILM output below; the two must agree for the
    // estimate and the result to share a slot.
    b.in(RES, HTRES_HFILM, "HFILM", "W/(m2.K)", "estimate of the film coefficient, host reference");
    b.def(0.0);
    b.out(TMP, "QF", "heat flux, host reference");
    b.out(TMP, "TW", "wall temperature");
    b.out(TMP, "TI", "condensate-surface temperature");
    b.out(RES, "HIN", "tube-side coefficient, host reference");
    b.out(RES, HTRES_HFILM, "HFILM", "W/(m2.K)", "film coefficient x NR");
    b.out(RES, HTRES_HGRAV, "HGRAV", "W/(m2.K)", "gravity part x NR");
    b.out(RES, HTRES_HSHEAR, "HSHEAR", "W/(m2.K)", "shear part x NR");
    b.out(RES, HTRES_HVAPS, "HVAPS", "W/(m2.K)", "vapour-side coefficient");
    b.out(RES, "RMIS", "mass-transfer heat-flux mismatch");
    b.out(STA, "INCONV", "0 settled, 2 heat flux still changing, 1 wall temperature, 4 result not finite");
    b.out(STA, HTSTA_IVST, "IVST", "-", "vapour-side status: 0, 11, 12, 13");
    h.desc.check = [](const Inputs& a) {
        check_geometry(a);
        // KV is absent because this export has no such input.
        check_props(a, {"RHOL", "CPL", "VISL", "KL", "RHOV", "CPV", "VISV"});
        // Written as a negated comparison so that NaN is refused as well. It applies for any
        // IORNT, and the default of 0 passes.
        if (!(std::abs(a["SINCL"]) <= 1.0))
            throw UsageError("SINCL: the sine of the inclination must lie in [-1, 1], got " + exact(a["SINCL"]));
    };
    return h;
}

// Turns a HeatSpec into the plain ExportSpec the rest of the tool handles, binding the library
// function that run will call.
ExportSpec finish(HeatSpec h, void (*fn)(const int32_t*, const double*, const double*, const double*, double*,
                                          double*, int32_t*)) {
    // The run closure outlives this function's h, so it owns the copy lists through a shared
    // pointer. The copy is taken before run is assigned; storing the closure inside the object it
    // points to would form a cycle that is never freed.
    auto shared = std::make_shared<HeatSpec>(h);
    h.desc.run = [shared, fn](CallFrame& f) { return run_records(f, *shared, fn); };
    return h.desc;
}

}  // namespace

// Each spec must be paired with its own library function: the three share one signature, so the
// compiler would accept a mix-up.
std::vector<ExportSpec> tubeheat_exports() {
    return {finish(spec_h1tube(), &h1tube), finish(spec_hbtube(), &hbtube), finish(spec_hctube(), &hctube)};
}

}  // namespace pipecorr::cli
