// Soundness report: what a host meets at ordinary physical points.
//
// Every export is called on seeded random points of the property-suite
// domains (tests/support/*_points.h) and, once more, with every real input
// changed by a relative 1e-12. Per export and pattern (regime, method, front
// velocity model) the tool counts the calls, the failures by status code, the
// non-finite outputs, results beyond a stated physical bound, negative
// lengths and frequencies, holdups and fractions outside [0, 1], calls that
// end at an iteration's pass limit, and ill-conditioned results. It prints a
// Markdown report (SOUNDNESS.md is this output). A measurement, not a test:
// nothing here has a target.
//
//   soundness [--scale S] [--jobs N]
//     S multiplies the number of points (default 1), N threads (default 4).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "support/flowmap_points.h"
#include "support/threephase_points.h"
#include "support/tubeheat_points.h"
#include "support/twophase_points.h"

namespace {

using namespace pipecorr::test;

// Four tables are filled in turn, each from its own seeded generator: points are drawn on the main
// thread, judged on worker threads, and the verdicts added up on the main thread again. A judge
// function calls the export, names the pattern, checks the outputs and then repeats the call with
// perturbed inputs to see whether the main results move. The flow judges start the outputs at
// kFill so that untouched values can be told apart, while the heat-transfer judge works on records
// that are input and output at once. Each verdict goes into the row of its pattern and into the
// total of its export, and printing starts when all four tables are complete.
constexpr double kFill = -777.25;  // outputs start here: what a call leaves is visible
constexpr double kRel = 1e-12;      // the input change of the conditioning test
constexpr double kCondAbs = 1e-6;   // a gradient moves when it changes by more than this
constexpr double kCondRel = 0.01;   // ... and by more than this share of itself
constexpr double kGrav = 9.81;

// The bound on a pressure gradient: three liquid hydrostatic gradients plus a
// friction allowance of ten times the laminar gradient and ten times the
// turbulent gradient of the liquid at the mixture velocity with a Fanning
// factor of 0.025 (Moody 0.1, beyond any real pipe): |dp/dx| <= 3 rhoL g +
// 10 (32 muL VM/D^2 + 0.05 rhoL VM^2/D).
double gradient_bound(double rhol, double visl, double vm, double d) {
    return 3.0 * rhol * kGrav + 10.0 * (32.0 * visl * vm / (d * d) + 0.05 * rhol * vm * vm / d);
}

// The fill value is exactly representable in binary, so comparing for equality is reliable. NaN
// equals nothing and therefore counts as stored, which lets the non-finite check see it.
bool stored(double v) { return !(v == kFill); }
// Non-finite values are left to the other check, so that one bad output is not counted in two
// columns.
bool bad_fraction(double v) { return stored(v) && std::isfinite(v) && (v < 0.0 || v > 1.0); }
bool nonfinite(double v) { return stored(v) && !std::isfinite(v); }

// A gradient moves under the input change: stored in one call and not in the
// other, or changed by more than kCondAbs and more than kCondRel of itself.
bool moved(double a, double b) {
    if (stored(a) != stored(b)) return true;
    if (!stored(a)) return false;
    if (std::isfinite(a) != std::isfinite(b)) return true;
    if (!std::isfinite(a)) return false;
    const double d = std::fabs(a - b);
    return d > kCondAbs && d > kCondRel * std::fabs(a);
}

// One call's verdict. The checks of the outputs apply to calls that report
// success; a failure is counted by its code only.
struct Outcome {
    std::string pattern;
    std::string code;  // empty: success
    bool nonfinite = false, beyond = false, negative = false, fraction = false,
         inconsistent = false, limit = false, ill = false;
    std::vector<std::string> where;  // "check: output" for each output that failed a check
    // Records a failed check of output `name`; returns whether it failed.
    bool flag(bool failed, bool& column, const char* check, const char* name) {
        if (failed) {
            column = true;
            const std::string w = std::string(check) + ": " + name;
            if (std::find(where.begin(), where.end(), w) == where.end()) where.push_back(w);
        }
        return failed;
    }
};

// Which columns apply to an export family ("-" where they do not).
struct Columns {
    bool negative, fraction, inconsistent, limit;
};

// Sums the outcomes of one pattern or of one export. The codes and where maps are ordered by key,
// which fixes the order in which they are printed.
struct Row {
    long points = 0, ok = 0, nonfinite = 0, beyond = 0, negative = 0, fraction = 0,
         inconsistent = 0, limit = 0, ill = 0;
    std::map<std::string, long> codes, where;
    // A failed call adds to points, to its code and, if it applies, to limit, and then stops; ok
    // and the check columns see successful calls only. The limit line stands before the return
    // because its share is taken over all calls. The flags are added as 0 or 1.
    void add(const Outcome& o) {
        ++points;
        if (!o.code.empty()) ++codes[o.code];
        if (o.limit) ++limit;
        if (!o.code.empty()) return;
        ++ok;
        for (const std::string& w : o.where) ++where[w];
        nonfinite += o.nonfinite;
        beyond += o.beyond;
        negative += o.negative;
        fraction += o.fraction;
        inconsistent += o.inconsistent;
        ill += o.ill;
    }
};

// Runs f(k) for k in [0, n) on `jobs` threads; results land in index order.
template <class F>
void parallel_for(int n, int jobs, F f) {
    std::vector<std::thread> pool;
    for (int j = 0; j < jobs; ++j)
        pool.emplace_back([=, &f] {
            for (int k = j; k < n; k += jobs) f(k);
        });
    for (auto& t : pool) t.join();
}

// ------------------------------------------------------------- two-phase

const char* twophase_regime(std::string_view name, int32_t reg) {
    if (name == "pipes6" || name == "pipes8" || name == "pipes9") {
        static const char* n[] = {"none", "bubble", "slug", "transition", "mist"};
        if (reg >= 0 && reg <= 4) return n[reg];
    } else if (name == "pipes10") {
        static const char* n[] = {"none", "bubble", "dispersed bubble", "slug", "churn", "annular"};
        if (reg >= 0 && reg <= 5) return n[reg];
    } else if (name == "pipecorr_beggs_brill") {
        static const char* n[] = {"one phase", "segregated", "transition", "intermittent",
                                  "distributed"};
        if (reg >= 0 && reg <= 4) return n[reg];
    } else if (name == "pipes7") {
        if (reg == 1) return "Duns-Ros bubble region";
        if (reg == 0) return "above it";
    } else if (reg == 0) {
        return "-";
    }
    return "other";
}

// Works on a copy and scales all inputs by the same factor in the same direction. An input of
// exactly zero stays zero, and so a vertical or horizontal special case is not left by accident.
// Quantities derived from these are left out on purpose: scaling them too would make the point
// inconsistent.
TwoPhasePoint perturbed(TwoPhasePoint p) {
    for (double* v : {&p.D, &p.EPS, &p.EPSMIN, &p.SINT, &p.GRAV, &p.P, &p.RHOG, &p.RHOL, &p.VISG,
                      &p.VISL, &p.SIGMA, &p.VSG, &p.VSL, &p.RHOREF})
        *v *= 1.0 + kRel;
    return p;
}

Outcome judge_twophase(std::string_view name, const TwoPhasePoint& p, int32_t ichoke,
                       int32_t method) {
    const TwoPhaseResult r = call_twophase(name, p, 0, ichoke, method, kFill);
    Outcome o;
    // pipes4 is grouped by the method asked for; the other correlations by the regime the call
    // reports. The pattern is set before the failure test, so failed calls appear in a row as
    // well.
    o.pattern = name == "pipes4" ? (method == 5 ? "METHOD 5" : "METHOD 1")
                                 : twophase_regime(name, r.REG);
    if (r.IERR != 0) {
        o.code = std::to_string(r.IERR);
        return o;
    }
    const std::pair<const char*, double> outs[] = {{"GM", r.GM},   {"VFRAC", r.VFRAC},
                                                   {"ACCF", r.ACCF}, {"PGF", r.PGF},
                                                   {"PGH", r.PGH}, {"RHOM", r.RHOM}};
    for (const auto& [n, v] : outs) o.flag(nonfinite(v), o.nonfinite, "non-finite", n);
    // The absolute value keeps the laminar term, which is linear in velocity, from lowering the
    // bound when the net flow is downward or reversed.
    const double bound = gradient_bound(p.RHOL, p.VISL, std::fabs(p.VM()), p.D);
    o.flag(stored(r.PGF) && std::isfinite(r.PGF) && std::fabs(r.PGF) > bound, o.beyond, "beyond", "PGF");
    o.flag(stored(r.PGH) && std::isfinite(r.PGH) && std::fabs(r.PGH) > bound, o.beyond, "beyond", "PGH");
    o.flag(bad_fraction(r.VFRAC), o.fraction, "outside [0, 1]", "VFRAC");
    const TwoPhaseResult q = call_twophase(name, perturbed(p), 0, ichoke, method, kFill);
    // The first call succeeded at this point, so any failure code of the second one counts as
    // ill-conditioned.
    o.ill = q.IERR != r.IERR || moved(r.PGF, q.PGF) || moved(r.PGH, q.PGH);
    return o;
}

// -------------------------------------------------------------- three-phase

const char* ipat_name(int32_t v) {
    static const char* n[] = {"N-A", "LIQ", "D-B", "BUB", "INT", "STR", "ANN", "GAS"};
    return v >= 0 && v <= 7 ? n[v] : "?";
}

const char* ipatow_name(int32_t v) {
    switch (v) {
        case GOW_IPATOW_INVALID: return "invalid";
        case GOW_IPATOW_SOW: return "SOW";
        case GOW_IPATOW_OW: return "O/W";
        case GOW_IPATOW_WO: return "W/O";
        case GOW_IPATOW_EMU: return "EMU";
        default: return "?";
    }
}

// A call that ended at a pass limit: ITNO = 1001 after the 1000 passes of the
// slug and stratified models; ITNO = 101 after the 100 secant passes of the
// film model, counted in stratified and annular flow only (slug iterations
// often converge in exactly 101 passes; a three-phase stratified iteration
// that does is miscounted, about one call in 15000).
bool gow_at_limit(int32_t ipat, int32_t itno) {
    return itno == 1001 || (itno == 101 && (ipat == GOW_IPAT_STR || ipat == GOW_IPAT_ANN));
}

// Integer inputs are not touched, so both calls ask for the same options and a difference comes
// from the tiny change of the real values alone.
GowInput perturbed(GowInput in) {
    for (double* v : {&in.D, &in.EPS, &in.ANG, &in.VSG, &in.VSO, &in.VSW, &in.RHOG, &in.RHOO,
                      &in.RHOW, &in.VISG, &in.VISO, &in.VISW, &in.SIGGO, &in.SIGGW, &in.SIGOW,
                      &in.P, &in.VISEM})
        *v *= 1.0 + kRel;
    return in;
}

Outcome judge_gow(const GowInput& in) {
    const GowResult r = call_gow(in, kFill);
    Outcome o;
    // The row label joins both pattern codes, for example "STR O/W", so each flow pattern is split
    // by the state of the two liquids.
    o.pattern = std::string(ipat_name(r.IPAT)) + " " + ipatow_name(r.IPATOW);
    if (r.IPAT == GOW_IPAT_NA || r.IPATOW == GOW_IPATOW_INVALID) {
        o.code = "invalid";
        return o;
    }
    const std::pair<const char*, double> outs[] = {
        {"LAMO", r.LAMO}, {"HW", r.HW},       {"HWF", r.HWF},   {"DPDX", r.DPDX}, {"DPF", r.DPF},
        {"DPG", r.DPG},   {"DPA", r.DPA},     {"VF", r.VF},     {"VC", r.VC},     {"HLF", r.HLF},
        {"SF", r.SF},     {"SI", r.SI},       {"DELTA", r.DELTA}, {"WWF", r.WWF}, {"WWF0", r.WWF0},
        {"WWFW", r.WWFW}, {"FE", r.FE},       {"FF", r.FF},     {"FI", r.FI},     {"HLS", r.HLS},
        {"LU", r.LU},     {"LF", r.LF},       {"FSLUG", r.FSLUG}, {"RLS", r.RLS}, {"VISEM", r.VISEM}};
    for (const auto& [n, v] : outs) o.flag(nonfinite(v), o.nonfinite, "non-finite", n);
    const double vm = in.VSG + in.VSO + in.VSW;
    // The mixture viscosity counts only when the call has set it to something usable: a non-finite
    // value is replaced by 0, and the negative fill value loses against the oil and water
    // viscosities. The largest viscosity and the denser liquid together give the widest bound.
    const double visl = std::max({in.VISO, in.VISW, std::isfinite(r.VISEM) ? r.VISEM : 0.0});
    const double bound = gradient_bound(std::max(in.RHOO, in.RHOW), visl, vm, in.D);
    for (const auto& [n, v] : outs) {
        // The names are plain character pointers, so they are turned into a string_view to compare
        // text; == on the pointers would compare addresses.
        const std::string_view s = n;
        if (s == "DPDX" || s == "DPF" || s == "DPG" || s == "DPA")
            o.flag(std::isfinite(v) && std::fabs(v) > bound, o.beyond, "beyond", n);
        // Only quantities that cannot be negative are listed. The stored test is needed because
        // the fill value is itself negative and would otherwise count for every output the flow
        // pattern leaves unset.
        if (s == "SF" || s == "SI" || s == "DELTA" || s == "LU" || s == "LF" || s == "FSLUG")
            o.flag(stored(v) && v < 0.0, o.negative, "negative", n);
        if (s == "LAMO" || s == "HW" || s == "HWF" || s == "HLF" || s == "WWF" || s == "WWF0" ||
            s == "WWFW" || s == "FE" || s == "HLS" || s == "RLS")
            o.flag(bad_fraction(v), o.fraction, "outside [0, 1]", n);
    }
    // Water cannot hold more of the film than the liquid does.
    o.flag(stored(r.HWF) && stored(r.HLF) && r.HWF > r.HLF * (1.0 + 1e-12) + 1e-15,
           o.inconsistent, "inconsistent", "HWF > HLF");
    o.limit = gow_at_limit(r.IPAT, r.ITNO);
    const GowResult q = call_gow(perturbed(in), kFill);
    // A change of flow pattern is enough by itself. Otherwise the total gradient and its three
    // parts are compared one by one, so two parts that shift against each other are noticed even
    // when DPDX stays the same.
    o.ill = q.IPAT != r.IPAT || q.IPATOW != r.IPATOW || moved(r.DPDX, q.DPDX) ||
            moved(r.DPF, q.DPF) || moved(r.DPG, q.DPG) || moved(r.DPA, q.DPA);
    return o;
}

// -------------------------------------------------------------------- maps

MAPIN perturbed(MAPIN m) {
    for (double* v : {&m.RHOL, &m.VISL, &m.RHOG, &m.VISG, &m.D, &m.THETA, &m.ROUGH, &m.C0, &m.VD,
                      &m.HLSU, &m.VSL, &m.VSG})
        *v *= 1.0 + kRel;
    return m;
}

struct MapRun {
    int32_t code;
    std::vector<double> stab;
};

MapRun run_map(const MAPIN& in) {
    // Each axis has NPDEC steps per decade and one closing point: NDECL = 3 and NPDEC = 10 give 2
    // * 10 + 1 = 21 points. judge_map repeats this formula to find where the cells end, so the two
    // have to change together.
    const int32_t nx = (in.NDECL - 1) * in.NPDEC + 1, ny = (in.NDECG - 1) * in.NPDEC + 1;
    std::vector<double> vsl(static_cast<std::size_t>(nx), kFill), vsg(static_cast<std::size_t>(ny), kFill);
    // The cells come first and the two axes are appended only after the call, when the library no
    // longer uses the pointer; push_back may move the storage.
    MapRun r{0, std::vector<double>(static_cast<std::size_t>(nx * ny), kFill)};
    MAPDIM dim;
    std::memset(&dim, 0, sizeof dim);
    r.code = CALCMAPRESULTS(&in, &nx, &ny, &dim, vsl.data(), vsg.data(), r.stab.data());
    for (double v : vsl) r.stab.push_back(v);  // the grid is an output too
    for (double v : vsg) r.stab.push_back(v);
    return r;
}

Outcome judge_map(const MAPIN& in) {
    const MapRun r = run_map(in);
    Outcome o;
    o.pattern = "IVT " + std::to_string(in.IVT);
    if (r.code != PIPECORR_MAP_OK) {
        o.code = std::to_string(r.code);
        return o;
    }
    // Takes the two axis lengths off the total: a 21 by 21 map stores 441 + 21 + 21 = 483 values,
    // of which the first 441 are stability cells.
    const std::size_t cells = r.stab.size() - static_cast<std::size_t>(
        (in.NDECL - 1) * in.NPDEC + 1 + (in.NDECG - 1) * in.NPDEC + 1);
    for (std::size_t i = 0; i < r.stab.size(); ++i) {
        const double v = r.stab[i];
        o.flag(nonfinite(v), o.nonfinite, "non-finite", i < cells ? "STAB" : "grid");
        // The stability value is -1 or a derivative clamped to [-9999, 9999].
        if (i < cells) o.flag(std::isfinite(v) && std::fabs(v) > 9999.0, o.beyond, "beyond", "STAB");
    }
    const MapRun q = run_map(perturbed(in));
    o.ill = q.code != r.code;
    // Stops at the first cell that moved, since one is enough for the verdict. If the codes
    // already differ, no cells are compared. The axes are not part of this test.
    for (std::size_t i = 0; i < cells && !o.ill; ++i) o.ill = moved(r.stab[i], q.stab[i]);
    return o;
}

// The seven curves are held in the order of the call's output arguments, and names[] in
// judge_point uses the same order; the numeric indices there depend on it.
struct PointRun {
    int32_t code;
    MAPDIM dim;
    std::array<std::array<double, PIPECORR_MAP_NCURVE>, 7> a;  // HFM .. RLSLF
    double fscor;
};

PointRun run_point(const MAPIN& in) {
    PointRun r;
    // NVALID is read for the pattern even when the call fails, so it must start at 0; a call that
    // returns early then reads as "no slug".
    std::memset(&r.dim, 0, sizeof r.dim);
    for (auto& v : r.a) v.fill(kFill);
    r.fscor = kFill;
    constexpr int32_t npt = PIPECORR_MAP_NCURVE;
    r.code = CALCPOINTRESULTS(&in, &npt, &r.dim, r.a[0].data(), r.a[1].data(), r.a[2].data(),
                              r.a[3].data(), r.a[4].data(), r.a[5].data(), r.a[6].data(), &r.fscor);
    return r;
}

Outcome judge_point(const MAPIN& in) {
    const PointRun r = run_point(in);
    Outcome o;
    o.pattern = "IVT " + std::to_string(in.IVT) + (r.dim.NVALID > 0 ? ", slug" : ", no slug");
    if (r.code != PIPECORR_MAP_OK) {
        o.code = std::to_string(r.code);
        return o;
    }
    // Limits the count to the array length, so that a value out of range from the library cannot
    // lead the loops past the curves.
    const int nvalid = std::clamp(r.dim.NVALID, 0, PIPECORR_MAP_NCURVE);
    const double bound = gradient_bound(in.RHOL, in.VISL, in.VSL + in.VSG, in.D);
    static const char* names[] = {"HFM", "LSLUG", "LFILM", "VT", "FSLUG", "DPUNIT", "RLSLF"};
    for (int i = 0; i < nvalid; ++i) {
        for (int c = 0; c < 7; ++c) o.flag(nonfinite(r.a[c][i]), o.nonfinite, "non-finite", names[c]);
        o.flag(bad_fraction(r.a[0][i]), o.fraction, "outside [0, 1]", "HFM");
        // The indices stand for LSLUG, LFILM, FSLUG and RLSLF. VT and DPUNIT are left out because
        // a velocity and a gradient may be negative.
        for (int c : {1, 2, 4, 6}) o.flag(r.a[c][i] < 0.0, o.negative, "negative", names[c]);
        o.flag(std::isfinite(r.a[5][i]) && std::fabs(r.a[5][i]) > bound, o.beyond, "beyond", "DPUNIT");
    }
    o.flag(nonfinite(r.fscor), o.nonfinite, "non-finite", "FSCOR");
    o.flag(stored(r.fscor) && r.fscor < 0.0, o.negative, "negative", "FSCOR");
    const PointRun q = run_point(perturbed(in));
    // A different number of valid points is ill-conditioned in itself, and it also ends the loop
    // below before it starts, so points are only compared when both runs have the same number of
    // them. Index 5 is DPUNIT.
    o.ill = q.code != r.code || q.dim.NVALID != r.dim.NVALID;
    for (int i = 0; i < nvalid && !o.ill; ++i) o.ill = moved(r.a[5][i], q.a[5][i]);
    return o;
}

// ----------------------------------------------------------- heat transfer

enum class Ht { h1, hb, hc };

// Scales all the real records over their full length, including the result record, because the
// same arrays carry values in and out. The option record holds integer choices and is left alone.
HtRecords perturbed(HtRecords r) {
    auto scale = [](double* p, int n) {
        for (int i = 0; i < n; ++i) p[i] *= 1.0 + kRel;
    };
    scale(r.geo, HTGEO_LEN);
    scale(r.flo, HTFLO_LEN);
    scale(r.prp, HTPRP_LEN);
    scale(r.tmp, HTTMP_LEN);
    scale(r.res, HTRES_LEN);
    return r;
}

// The call overwrites the records it is given, so a caller that needs the inputs again has to pass
// a copy.
void run_ht(Ht kind, HtRecords& r) {
    if (kind == Ht::h1) r.run_h1();
    else if (kind == Ht::hb) r.run_hb();
    else r.run_hc();
}

// Takes the pattern from the inputs, before any call, so the label shows what was asked for and
// not what came back.
std::string ht_pattern(Ht kind, const HtRecords& in) {
    if (kind == Ht::h1)
        return "IMTH " + std::to_string(in.opt[HTOPT_IMTH]) + ", IBC " + std::to_string(in.opt[HTOPT_IBC]);
    if (kind == Ht::hb) {
        int m = in.opt[HTOPT_IMTH];
        // IMTH 0 leaves the choice to the orientation, so it is resolved first: IORNT 0 gives 10
        // and falls in the Shah family, any other orientation gives 31 and counts as asymptotic.
        // This has to follow the default in hbtube, or the calls land in the wrong row.
        if (m == 0) m = in.opt[HTOPT_IORNT] == 0 ? 10 : 31;
        const char* family = m < 20 ? "Shah family" : m < 30 ? "Chen" : "asymptotic";
        return std::string(family) + ", IBC " + std::to_string(in.opt[HTOPT_IBC]);
    }
    return "IVAP " + std::to_string(in.opt[HTOPT_IVAP]);
}

// Unlike the other judges it does not return when a code is present, since a status may be just
// information. The inputs are kept unchanged in the argument, as both the first run and the
// perturbed one start from them.
Outcome judge_ht(Ht kind, const HtRecords& in) {
    HtRecords r = in;
    run_ht(kind, r);
    Outcome o;
    o.pattern = ht_pattern(kind, in);
    // The status record is the failure channel: every non-zero position is
    // listed by its 1-based position and value.
    for (int i = 0; i < HTSTA_LEN; ++i)
        if (r.sta[i] != 0) {
            if (!o.code.empty()) o.code += " ";
            // Entries are separated by a single space and contain none themselves, because add()
            // splits the text there. Status 2 in the third position and 1 in the seventh give
            // "S3=2 S7=1".
            o.code += "S" + std::to_string(i + 1) + "=" + std::to_string(r.sta[i]);
        }
    // Not converged: h1tube/hbtube INCONV 1, hctube INCONV 1 or 2 or its
    // vapour-side iterations (IVST 12, 13) at their limits.
    o.limit = r.sta[HTSTA_INCONV] != 0 ||
              (kind == Ht::hc && (r.sta[HTSTA_IVST] == 12 || r.sta[HTSTA_IVST] == 13));
    for (double v : r.res) o.flag(nonfinite(v), o.nonfinite, "non-finite", "HTRES");
    for (double v : r.tmp) o.flag(nonfinite(v), o.nonfinite, "non-finite", "HTTMP");
    // A tube-side coefficient is positive and below 1e6 W/(m2.K), beyond
    // nucleate boiling near the critical heat flux and dropwise condensation.
    const double h = r.res[HTRES_HIN];
    // A NaN or infinite coefficient fails neither of these tests; it has already been counted as
    // non-finite. The two limits have separate names so the list under the table shows which one
    // was crossed.
    o.flag(std::isfinite(h) && h <= 0.0, o.beyond, "beyond", "HIN <= 0");
    o.flag(std::isfinite(h) && h > 1e6, o.beyond, "beyond", "HIN > 1e6");
    HtRecords q = perturbed(in);
    run_ht(kind, q);
    o.ill = moved(h, q.res[HTRES_HIN]);
    return o;
}

// ------------------------------------------------------------------ report

struct Table {
    const char* title;
    std::vector<Columns> cols;  // per export
    std::vector<std::string> exports;
    std::map<std::pair<std::size_t, std::string>, Row> rows;
    std::vector<Row> totals;
    bool codes_are_status = false;  // heat transfer: checks apply with a status too
};

// Formats a count with its share: 3 of 2000 gives "3 (0.15 %)". A zero count is printed bare, and
// with nothing to divide by the result is "-", which avoids a division by zero when every call of
// a pattern failed.
std::string pct(long n, long of) {
    if (of == 0) return "-";
    char b[48];
    if (n == 0) std::snprintf(b, sizeof b, "0");
    else std::snprintf(b, sizeof b, "%ld (%.2g %%)", n, 100.0 * n / of);
    return b;
}

void print_row(const Table& t, std::size_t e, const std::string& pat, const Row& r) {
    const std::string& ex = t.exports[e];
    std::string codes;
    for (const auto& [c, n] : r.codes) {
        if (!codes.empty()) codes += ", ";
        codes += c + ": " + std::to_string(n);
    }
    if (codes.empty()) codes = "0";
    const Columns& c = t.cols[e];
    // Shares are taken of the successful calls, and a check that does not apply shows "-" instead
    // of a misleading 0. The pass-limit column below uses all calls as its base, because Row::add
    // counts it for failed calls too.
    auto col = [&](bool applies, long n) { return applies ? pct(n, r.ok) : std::string("-"); };
    // The eleven cells must match the header in print_table. The temporary strings behind the
    // c_str() calls live until the end of this statement, so they cannot be moved into earlier
    // pointer variables.
    std::printf("| %s | %s | %ld | %s | %s | %s | %s | %s | %s | %s | %s |\n", ex.c_str(),
                pat.c_str(), r.points, codes.c_str(), pct(r.nonfinite, r.ok).c_str(),
                pct(r.beyond, r.ok).c_str(), col(c.negative, r.negative).c_str(),
                col(c.fraction, r.fraction).c_str(), col(c.inconsistent, r.inconsistent).c_str(),
                c.limit ? pct(r.limit, r.points).c_str() : "-", pct(r.ill, r.ok).c_str());
}

// Needs at least one outcome in the table, since totals has no entries before the first add();
// main ensures this by never drawing fewer than one point.
void print_table(const Table& t) {
    std::printf("\n## %s\n\n", t.title);
    std::printf("| export | pattern | points | failures by code | non-finite | beyond bound | "
                "negative length/frequency | fraction outside [0, 1] | HWF > HLF | at pass limit | "
                "ill-conditioned |\n");
    std::printf("|---|---|---:|---|---:|---:|---:|---:|---:|---:|---:|\n");
    for (std::size_t e = 0; e < t.exports.size(); ++e) {
        for (const auto& [key, row] : t.rows)
            if (key.first == e) print_row(t, e, key.second, row);
        print_row(t, e, "**all**", t.totals[e]);
    }
    bool any = false;
    for (std::size_t e = 0; e < t.exports.size(); ++e) {
        if (t.totals[e].where.empty()) continue;
        // The heading is printed ahead of the first export that has something to list, so a table
        // without any findings ends after its rows.
        if (!any) std::printf("\nOutputs behind the counts (calls per check and output):\n\n");
        any = true;
        std::string list;
        for (const auto& [w, n] : t.totals[e].where) {
            if (!list.empty()) list += "; ";
            list += w + " " + std::to_string(n);
        }
        std::printf("- %s: %s\n", t.exports[e].c_str(), list.c_str());
    }
}

void add(Table& t, std::size_t e, const Outcome& o) {
    // Sizes totals for all exports at once, so exports must be complete before the first outcome
    // is added.
    if (t.totals.size() < t.exports.size()) t.totals.resize(t.exports.size());
    if (t.codes_are_status) {
        // Status values are reported, but the output checks apply regardless.
        Row& row = t.rows[{e, o.pattern}];
        // Every call raises both points and ok here, so the shares are of all calls. The negative,
        // fraction and inconsistent counts are not summed, matching the columns switched off for
        // the heat-transfer exports.
        for (Row* r : {&row, &t.totals[e]}) {
            ++r->points;
            ++r->ok;
            // One count per non-zero status position.
            for (std::size_t a = 0; a < o.code.size();) {
                std::size_t b = o.code.find(' ', a);
                if (b == std::string::npos) b = o.code.size();
                ++r->codes[o.code.substr(a, b - a)];
                a = b + 1;
            }
            r->limit += o.limit;
            r->nonfinite += o.nonfinite;
            r->beyond += o.beyond;
            r->ill += o.ill;
            for (const std::string& w : o.where) ++r->where[w];
        }
        return;
    }
    t.rows[{e, o.pattern}].add(o);
    t.totals[e].add(o);
}

}  // namespace

int main(int argc, char** argv) {
    double scale = 1.0;
    int jobs = 4;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        // The value is taken only when another argument follows; an option without one falls
        // through to the usage message. Text that is not a number reads as 0, which the lower
        // limits of count and jobs turn into 1.
        if (a == "--scale" && i + 1 < argc) scale = std::atof(argv[++i]);
        else if (a == "--jobs" && i + 1 < argc) jobs = std::max(1, std::atoi(argv[++i]));
        else {
            std::fprintf(stderr, "usage: soundness [--scale S] [--jobs N]\n");
            return 2;
        }
    }
    // Truncates to whole points and never goes below one: a scale of 0.00001 on 20000 would give 0
    // and becomes 1, which keeps every table printable.
    auto count = [&](int base) { return std::max(1, static_cast<int>(base * scale)); };
    const int n2 = count(20000), n3 = count(30000), nmap = count(2000), npt = count(3000),
              nht = count(20000);

    // Two-phase: every point through the nine correlations; ICHOKE and the
    // pipes4 method alternate between points.
    Table two{"Two-phase correlations", {}, {}, {}, {}, false};
    for (const char* name : kTwoPhaseExports) {
        two.exports.push_back(name);
        two.cols.push_back({false, true, false, false});
    }
    {
        // The seed is fixed and all points are drawn on this thread before the workers start, so
        // the set of points depends on the scale but not on the number of jobs. Each table has its
        // own seed, so a change in the draws of one does not shift the points of another.
        std::mt19937_64 rng(201);
        std::vector<TwoPhasePoint> pts(static_cast<std::size_t>(n2));
        for (auto& p : pts) p = random_twophase(rng);
        const std::size_t ne = two.exports.size();
        std::vector<Outcome> out(pts.size() * ne);
        parallel_for(n2, jobs, [&](int k) {
            // The two options cycle through all four combinations: k = 0 to 3 gives ICHOKE 0, 1,
            // 0, 1 with method 1, 1, 5, 5. They depend on k alone, not on the thread.
            const int32_t ichoke = k % 2, method = (k / 2) % 2 ? 5 : 1;
            for (std::size_t e = 0; e < ne; ++e)
                out[static_cast<std::size_t>(k) * ne + e] =
                    judge_twophase(two.exports[e], pts[static_cast<std::size_t>(k)], ichoke, method);
        });
        // The results lie flat, with all exports of a point side by side, so the remainder
        // recovers the export: with nine exports, point 2 and export 3 are stored at 21, and 21 %
        // 9 = 3. Adding happens on one thread because the table has no lock.
        for (std::size_t i = 0; i < out.size(); ++i) add(two, i % ne, out[i]);
    }

    Table three{"Three-phase model", {{true, true, true, true}}, {"GOW_MOD_mp_gow"}, {}, {}, false};
    {
        std::mt19937_64 rng(202);
        std::vector<GowInput> pts(static_cast<std::size_t>(n3));
        for (auto& p : pts) p = random_gow(rng);
        std::vector<Outcome> out(pts.size());
        parallel_for(n3, jobs, [&](int k) { out[static_cast<std::size_t>(k)] = judge_gow(pts[static_cast<std::size_t>(k)]); });
        for (const Outcome& o : out) add(three, 0, o);
    }

    Table maps{"Slug-flow map",
               {{false, false, false, false}, {true, true, false, false}},
               {"CALCMAPRESULTS", "CALCPOINTRESULTS"}, {}, {}, false};
    {
        std::mt19937_64 rng(203);
        // Both sets come from one generator, the grids first, so changing the number of grids also
        // changes which map points are drawn.
        std::vector<MAPIN> grid(static_cast<std::size_t>(nmap)), point(static_cast<std::size_t>(npt));
        for (auto& m : grid) m = random_mapin(rng, 0);
        for (auto& m : point) m = random_mapin(rng, 1);
        std::vector<Outcome> og(grid.size()), op(point.size());
        parallel_for(nmap, jobs, [&](int k) { og[static_cast<std::size_t>(k)] = judge_map(grid[static_cast<std::size_t>(k)]); });
        parallel_for(npt, jobs, [&](int k) { op[static_cast<std::size_t>(k)] = judge_point(point[static_cast<std::size_t>(k)]); });
        for (const Outcome& o : og) add(maps, 0, o);
        for (const Outcome& o : op) add(maps, 1, o);
    }

    Table heat{"In-tube heat transfer",
               {{false, false, false, true}, {false, false, false, true}, {false, false, false, true}},
               {"h1tube", "hbtube", "hctube"}, {}, {}, true};
    {
        std::mt19937_64 rng(204);
        std::vector<std::array<HtRecords, 3>> recs(static_cast<std::size_t>(nht));
        // The elements of a braced list are evaluated from left to right, so the three draws use
        // the generator in a fixed order; as ordinary function arguments their order would be left
        // to the compiler.
        for (auto& r : recs) r = {random_h1tube(rng), random_hbtube(rng), random_hctube(rng)};
        std::vector<std::array<Outcome, 3>> out(recs.size());
        // One index covers all three exports of a record set, and each verdict has its own slot,
        // so the threads never write to the same element.
        parallel_for(nht, jobs, [&](int k) {
            const auto& r = recs[static_cast<std::size_t>(k)];
            auto& o = out[static_cast<std::size_t>(k)];
            o[0] = judge_ht(Ht::h1, r[0]);
            o[1] = judge_ht(Ht::hb, r[1]);
            o[2] = judge_ht(Ht::hc, r[2]);
        });
        for (const auto& o : out)
            for (std::size_t e = 0; e < 3; ++e) add(heat, e, o[e]);
    }

    // The raw string is also a format string: the five counts fill the %d marks in order, and a
    // literal percent sign has to be doubled.
    std::printf(R"(# Soundness

What a host meets at ordinary physical points. Every export is called on
seeded random points of the property-suite domains (`tests/support/*_points.h`,
where each domain is stated): %d two-phase points through each of the nine
correlations (ICHOKE and the pipes4 METHOD alternate between points), %d
three-phase points, %d map grids and %d map points, and %d records per
heat-transfer export. The counts are a measurement of the library as it is,
not targets; they are the same for any number of threads.

Regenerate:

```sh
scripts/run-soundness                  # builds build/default, rewrites SOUNDNESS.md
scripts/run-soundness --scale 5        # five times the points (printed, file untouched)
```

Columns:

- **failures by code**: two-phase IERR; three-phase `invalid`, the
  invalid-input signal (IPAT = 0 or IPATOW = 0); maps the result code;
  heat transfer every non-zero position of the status record as `Sk=v`
  (1-based HTSTA position k, value v; these include informational values such
  as hbtube's IMIX = 4 and hctube's IVST = 11).
- The next columns count, among the calls that report success (heat transfer:
  every call, as its status values are not failures), the calls where the
  check fails for at least one output; shares are of those calls. Outputs a
  call leaves untouched are not read.
- **non-finite**: a stored output that is NaN or infinite.
- **beyond bound**: a pressure gradient with |dp/dx| > 3 rhoL g + 10 (32 muL
  VM / D^2 + 0.05 rhoL VM^2 / D): three liquid hydrostatic gradients plus ten
  times the laminar and ten times the turbulent liquid friction gradient at the
  mixture velocity with a Fanning factor of 0.025 (Moody 0.1). Two-phase PGF,
  PGH; three-phase DPDX, DPF, DPG, DPA (rhoL of the denser liquid, muL the
  largest of oil, water and the mixture viscosity the call used); map-point
  DPUNIT (VM = VSL + VSG). Map grid: |STAB| > 9999, its stated clamp.
  Heat transfer: HIN <= 0 or HIN > 1e6 W/(m2.K).
- **negative length/frequency**: three-phase SF, SI, DELTA, LU, LF, FSLUG;
  map point LSLUG, LFILM, FSLUG, RLSLF on the valid curve points, and FSCOR.
- **fraction outside [0, 1]**: two-phase VFRAC; three-phase LAMO, HW, HWF,
  HLF, WWF, WWF0, WWFW, FE, HLS, RLS; map point HFM.
- **HWF > HLF**: three-phase water holdup of the film above its liquid holdup.
- **at pass limit** (share of all calls): three-phase ITNO = 1001 (1000-pass
  slug and stratified iterations) or ITNO = 101 in stratified and annular flow
  (100-pass film secant); heat transfer INCONV not 0, or hctube IVST 12 or 13.
  Two-phase iteration limits are failure codes (-29, -31).
- **ill-conditioned**: every real input multiplied by 1 + 1e-12 (two-phase:
  the point's own quantities, with the mass fluxes, fractions, mixture
  velocity and no-slip density derived again from them) and the call repeated;
  counted when a gradient changes by more than 1e-6 and by more than 1 %% of
  itself, is stored by one call only, or the status or pattern changes
  (two-phase IERR; three-phase IPAT, IPATOW; maps the code and NVALID).
  Gradients: two-phase PGF, PGH; three-phase DPDX, DPF, DPG, DPA; map grid
  STAB of every cell; map point DPUNIT of every valid curve point; heat
  transfer HIN in W/(m2.K).

Below each table, the outputs behind its counts.
)",
                n2, n3, nmap, npt, nht);
    // The tables are printed in the order of this list, which is independent of how long each one
    // took to fill.
    for (const Table* t : {&two, &three, &maps, &heat}) print_table(*t);
    return 0;
}
