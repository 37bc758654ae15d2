// The three-phase gas-oil-water export: fields from the library's export
// table; the call and the input checks here.
#include <cmath>

#include "fields.h"
#include "pipecorr.h"

// Referenced weakly so that the tool still links against a library built
// without the three-phase model; eval then reports the export as missing.
#pragma weak GOW_MOD_mp_gow

namespace pipecorr::cli {
namespace {

// Checks inputs one at a time, then the two rules that join several of them: the velocities may be
// zero singly but not together, and VISEM matters only for some values of IVISC.
void check_gow(const Inputs& a) {
    require_positive(a, "D", "pipe inside diameter");
    require_nonnegative(a, "EPS", "relative roughness");
    for (const char* v : {"VSG", "VSO", "VSW"}) require_nonnegative(a, v, "superficial velocity");
    // The sign check on each phase has to come first: VSG = 2 with VSO = -1 sums to 1 and would
    // pass here. The negated comparison also turns away a NaN sum.
    if (!(a["VSG"] + a["VSO"] + a["VSW"] > 0.0))
        throw UsageError("VSG: the mixture velocity VSG + VSO + VSW must be positive");
    for (const char* v : {"RHOG", "RHOO", "RHOW"}) require_positive(a, v, "density");
    for (const char* v : {"VISG", "VISO", "VISW"}) require_positive(a, v, "viscosity");
    for (const char* v : {"SIGGO", "SIGGW", "SIGOW"}) require_positive(a, v, "surface or interfacial tension");
    require_positive(a, "P", "pressure");
    // Only IVISC = -1 or -2 requires a positive VISEM; with other codes it goes to the call
    // unchecked.
    const int32_t ivisc = a.i("IVISC");
    if (ivisc == -1 || ivisc == -2) require_positive(a, "VISEM", "given emulsion or liquid viscosity");
}

}  // namespace

std::vector<ExportSpec> threephase_exports() {
    ExportSpec e = spec_from_table("GOW_MOD_mp_gow");
    // This test depends on the weak reference above, since the address of an ordinarily linked
    // function is never null.
    e.available = &GOW_MOD_mp_gow != nullptr;
    e.check = check_gow;
    e.run = [](CallFrame& f) {
        const Inputs& a = f.in();
        // The call takes OPT by address, so the value is held in a local that lives until the call
        // returns.
        const double opt = a["OPT"];
        // Arguments are matched by position alone, and most neighbours share a type, so a swapped
        // pair would still compile.
        GOW_MOD_mp_gow(a["D"], a["EPS"], a["ANG"], a["VSG"], a["VSO"], a["VSW"], a["RHOG"], a["RHOO"], a["RHOW"],
                       a["VISG"], a["VISO"], a["VISW"], a["SIGGO"], a["SIGGW"], a["SIGOW"], a["P"], &f.real("LAMO"),
                       &f.real("HW"), &f.real("HWF"), &f.real("DPDX"), &f.real("DPF"), &f.real("DPG"),
                       &f.real("DPA"), &f.integer("IPAT"), &f.integer("IPATOW"), &f.real("VF"), &f.real("VC"),
                       &f.real("HLF"), &f.real("SF"), &f.real("SI"), &f.real("DELTA"), &f.real("WWF"),
                       &f.real("WWF0"), &f.real("WWFW"), &f.real("FE"), &f.real("FF"), &f.real("FI"),
                       &f.real("HLS"), &f.real("LU"), &f.real("LF"), &f.real("FSLUG"), &f.real("RLS"),
                       &f.integer("ITNO"), a.i("IVISC"), &f.real_inout("VISEM"), &opt);
        CallStatus s;
        s.name = "IPATOW";
        s.code = f.ints.at("IPATOW");
        // IPATOW doubles as the status: 0 means failure, while 3, say, is a success. The text is
        // therefore looked up with the invalid code or 0, never with IPATOW itself.
        s.failed = s.code == 0;
        s.meaning = status_text(library_entry("GOW_MOD_mp_gow"), s.failed ? PIPECORR_GOW_INVALID : 0);
        return s;
    };
    return {e};
}

}  // namespace pipecorr::cli
