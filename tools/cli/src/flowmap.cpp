// The two slug-flow map exports: the record fields, sizes and outputs from
// the library's export table; the tool's defaults, checks and calls here.
#include "flowmap_inputs.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "fields.h"

namespace pipecorr::cli {
namespace {

// The tool's defaults for the record: MODE is the export's own, the grid
// ignores the point and the point ignores the grid.
void mapin_defaults(ExportSpec& e, int mode) {
    // The default does not widen what is allowed: check_mapin still rejects any MODE other than
    // this one.
    InputField& m = input_field(e, "MODE");
    m.meaning = mode == 0 ? "must be 0 (grid)" : "must be 1 (single point)";
    m = with_default(m, static_cast<double>(mode));
    // Fields the export ignores in this mode default to 0, so the user need not supply them
    // although mapin_of reads every field.
    const std::vector<const char*> unread =
        mode == 0 ? std::vector<const char*>{"VSL", "VSG"}
                  : std::vector<const char*>{"ISTL", "ISTG", "NDECL", "NDECG", "NPDEC"};
    for (const char* n : unread) input_field(e, n) = with_default(input_field(e, n), 0.0);
}

std::string nvalid_name(int32_t n) {
    if (n > 0) return "valid curve points";
    if (n == 0) return "no slug flow";
    if (n == -1) return "film zone longer than the slug unit";
    if (n == -2) return "liquid flow not smaller than the slug body carries";
    return "?";
}

// Points on an axis of ndec - 1 intervals with npdec steps each, plus the end point: ndec 3 and
// npdec 10 give 21. npdec 0 gives 1 whatever ndec is, and ndec 0 with npdec 10 gives -9, which
// check_mapin reports. The arithmetic is 64-bit because the product of two int32 values can exceed
// 32 bits.
int64_t grid_count(int32_t ndec, int32_t npdec) {
    return (static_cast<int64_t>(ndec) - 1) * npdec + 1;
}

double int32_grid_count(int32_t ndec, int32_t npdec) {
    return static_cast<double>(std::clamp<int64_t>(grid_count(ndec, npdec), std::numeric_limits<int32_t>::min(),
                                                   std::numeric_limits<int32_t>::max()));
}

// Any code other than PIPECORR_MAP_OK counts as failed, which run_eval turns into exit status 1. A
// code for which status_text has no text reads "?".
CallStatus map_status(const char* name, int32_t r) {
    CallStatus s;
    s.name = "result";
    s.code = r;
    s.meaning = status_text(library_entry(name), r);
    if (s.meaning.empty()) s.meaning = "?";
    s.failed = r != PIPECORR_MAP_OK;
    return s;
}

// With nvalid_written false, NVALID is left out here, so it is later reported as not stored rather
// than as a count.
void store_dim(CallFrame& f, const MAPDIM& d, bool nvalid_written) {
    f.integer("NX") = d.NX;
    f.integer("NY") = d.NY;
    f.integer("NCAP") = d.NCAP;
    if (nvalid_written) f.integer("NVALID") = d.NVALID;
}

}  // namespace

// Each input read here must already have a value, since a missing name throws; gather sees to that
// by applying the defaults first. The braces zero any member not set below.
MAPIN mapin_of(const Inputs& a) {
    MAPIN m{};
    m.RHOL = a["RHOL"];
    m.VISL = a["VISL"];
    m.RHOG = a["RHOG"];
    m.VISG = a["VISG"];
    m.D = a["D"];
    m.THETA = a["THETA"];
    m.ROUGH = a["ROUGH"];
    m.C0 = a["C0"];
    m.VD = a["VD"];
    m.HLSU = a["HLSU"];
    m.VSL = a["VSL"];
    m.VSG = a["VSG"];
    m.ISTL = a.i("ISTL");
    m.ISTG = a.i("ISTG");
    m.NDECL = a.i("NDECL");
    m.NDECG = a.i("NDECG");
    m.NPDEC = a.i("NPDEC");
    m.IVT = a.i("IVT");
    m.IHLS = a.i("IHLS");
    m.IFRIC = a.i("IFRIC");
    m.MODE = a.i("MODE");
    return m;
}

// The mode argument, not m.MODE, selects which rules apply further down; the MODE test makes sure
// that the two agree.
void check_mapin(const MAPIN& m, int mode) {
    auto positive = [](double v, const char* name, const char* what) {
        // Infinity passes v > 0.0, hence the second test.
        if (!(v > 0.0) || !std::isfinite(v))
            throw UsageError(std::string(name) + ": must be a finite positive number (" + what + "), got " +
                             exact(v));
    };
    if (m.MODE != mode)
        throw UsageError(std::string("MODE: must be ") + (mode == 0 ? "0 for CALCMAPRESULTS" : "1 for CALCPOINTRESULTS") +
                         ", got " + std::to_string(m.MODE));
    positive(m.RHOL, "RHOL", "liquid density");
    positive(m.VISL, "VISL", "liquid viscosity");
    positive(m.RHOG, "RHOG", "gas density");
    positive(m.VISG, "VISG", "gas viscosity");
    positive(m.D, "D", "pipe diameter");
    if (!(m.ROUGH >= 0.0) || !std::isfinite(m.ROUGH))
        throw UsageError("ROUGH: must be a finite number not below 0 (wall roughness), got " + exact(m.ROUGH));
    if (!std::isfinite(m.THETA)) throw UsageError("THETA: must be finite");
    if (m.IHLS == 1 && !(m.HLSU >= 0.0 && m.HLSU <= 1.0))
        throw UsageError("HLSU: must lie in [0, 1] with IHLS = 1 (slug-body holdup), got " + exact(m.HLSU));
    if (mode == 0) {
        if (m.ISTL < 0 || m.ISTL > 3) throw UsageError("ISTL: must be 0, 1, 2 or 3, got " + std::to_string(m.ISTL));
        if (m.ISTG < 0 || m.ISTG > 3) throw UsageError("ISTG: must be 0, 1, 2 or 3, got " + std::to_string(m.ISTG));
        if (m.NPDEC < 0) throw UsageError("NPDEC: must not be negative, got " + std::to_string(m.NPDEC));
        // NPDEC is known to be non-negative here, so a count below 1 can only come from NDECL or
        // NDECG being below 1, and the messages can name them.
        const int64_t nx = grid_count(m.NDECL, m.NPDEC), ny = grid_count(m.NDECG, m.NPDEC);
        if (nx < 1) throw UsageError("NDECL: the liquid axis needs at least one value (NDECL >= 1)");
        if (ny < 1) throw UsageError("NDECG: the gas axis needs at least one value (NDECG >= 1)");
        if (nx * ny > kMaxGridCells)
            throw UsageError("NPDEC: a grid of " + std::to_string(nx) + " x " + std::to_string(ny) +
                             " cells is larger than this tool computes (" + std::to_string(kMaxGridCells) + ")");
    } else {
        if (!(m.VSL >= 0.0) || !std::isfinite(m.VSL))
            throw UsageError("VSL: must be a finite number not below 0, got " + exact(m.VSL));
        if (!(m.VSG >= 0.0) || !std::isfinite(m.VSG))
            throw UsageError("VSG: must be a finite number not below 0, got " + exact(m.VSG));
    }
}

std::vector<ExportSpec> flowmap_exports() {
    ExportSpec grid = spec_from_table("CALCMAPRESULTS");
    grid.notes = "NXC and NYC default to the grid size; other values return the size status 10.";
    mapin_defaults(grid, 0);
    // Held within 32 bits so that an axis too long for the tool is reported by
    // its NDECL, NDECG or NPDEC rather than by the defaulted NXC or NYC.
    InputField& nx_field = input_field(grid, "NXC");
    // Evaluated by gather's second pass, once given values and fixed defaults are in place. For
    // NDECL 3 and NPDEC 10 an omitted NXC becomes 21.
    nx_field = with_default(nx_field, [](const Inputs& a) { return int32_grid_count(a.i("NDECL"), a.i("NPDEC")); }, "NX");
    InputField& ny_field = input_field(grid, "NYC");
    ny_field = with_default(ny_field, [](const Inputs& a) { return int32_grid_count(a.i("NDECG"), a.i("NPDEC")); }, "NY");
    grid.check = [](const Inputs& a) {
        check_mapin(mapin_of(a), 0);
        for (const char* n : {"NXC", "NYC"})
            if (a.i(n) < 0 || a.i(n) > kMaxGridCells)
                throw UsageError(std::string(n) + ": must lie in 0.." + std::to_string(kMaxGridCells));
        // Each factor is within the limit by now, but the product may not be, so it is formed in
        // 64 bits. This bounds the size of STAB in run.
        if (static_cast<int64_t>(a.i("NXC")) * a.i("NYC") > kMaxGridCells)
            throw UsageError("NXC: NXC x NYC is larger than this tool allocates (" + std::to_string(kMaxGridCells) +
                             ")");
    };
    grid.run = [](CallFrame& f) {
        const MAPIN m = mapin_of(f.in());
        const int32_t nxc = f.in().i("NXC"), nyc = f.in().i("NYC");
        // The three references stay valid together because each array is its own entry in the
        // frame's map. The sizes rely on check having run first: a negative count would turn into
        // a huge size_t.
        auto& vsl = f.array("VSLGRD", static_cast<size_t>(nxc));
        auto& vsg = f.array("VSGGRD", static_cast<size_t>(nyc));
        auto& stab = f.array("STAB", static_cast<size_t>(nxc) * static_cast<size_t>(nyc));
        // The export writes nothing into arrays of length 0; a valid address is passed all the same.
        double none = 0.0;
        // NVALID alone starts as the sentinel, so finding it unchanged after the call shows that
        // the export did not write it.
        MAPDIM d{0, 0, CallFrame::sentinel_int, 0};
        const int32_t r = CALCMAPRESULTS(&m, &nxc, &nyc, &d, vsl.empty() ? &none : vsl.data(),
                                         vsg.empty() ? &none : vsg.data(), stab.empty() ? &none : stab.data());
        store_dim(f, d, d.NVALID != CallFrame::sentinel_int);
        return map_status("CALCMAPRESULTS", r);
    };

    ExportSpec point = spec_from_table("CALCPOINTRESULTS");
    point.notes = "NPT defaults to 100; a shorter length at a slug-flow point returns the size status 10.";
    mapin_defaults(point, 1);
    output_field(point, "NVALID").code_name = nvalid_name;
    point.check = [](const Inputs& a) {
        check_mapin(mapin_of(a), 1);
        // NPT is the length of seven arrays, so its limit also bounds their memory.
        if (a.i("NPT") < 0 || a.i("NPT") > kMaxGridCells)
            throw UsageError("NPT: must lie in 0.." + std::to_string(kMaxGridCells));
    };
    point.run = [](CallFrame& f) {
        const MAPIN m = mapin_of(f.in());
        const int32_t npt = f.in().i("NPT");
        const size_t n = static_cast<size_t>(npt);
        std::vector<double*> p;
        // One slot per array, so with NPT = 0 the seven arguments still get distinct addresses.
        double none[7] = {};
        int slot = 0;
        // The names stand in the order in which p[0] to p[6] are passed to CALCPOINTRESULTS;
        // reordering them would swap results without any error.
        for (const char* name : {"HFM", "LSLUG", "LFILM", "VT", "FSLUG", "DPUNIT", "RLSLF"}) {
            auto& a = f.array(name, n);
            p.push_back(a.empty() ? &none[slot] : a.data());
            ++slot;
        }
        MAPDIM d{0, 0, 0, 0};
        // FSCOR is passed as the address of its entry in the frame, so it keeps the sentinel
        // unless the export writes it.
        const int32_t r =
            CALCPOINTRESULTS(&m, &npt, &d, p[0], p[1], p[2], p[3], p[4], p[5], p[6], &f.real("FSCOR"));
        store_dim(f, d, true);
        return map_status("CALCPOINTRESULTS", r);
    };
    return {grid, point};
}

}  // namespace pipecorr::cli
