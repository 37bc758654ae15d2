// Description of the three-phase gas-oil-water export.
#include <cmath>

#include "fields.h"
#include "pipecorr.h"

// Referenced weakly so that the tool still links against a library built
// without the three-phase model; eval then reports the export as missing.
#pragma weak GOW_MOD_mp_gow

namespace pipecorr::cli {
namespace {

std::string ipat_name(int32_t c) {
    static const char* n[] = {"N-A", "LIQ", "D-B", "BUB", "INT", "STR", "ANN", "GAS"};
    return c >= 0 && c <= 7 ? n[c] : "?";
}

std::string ipatow_name(int32_t c) {
    switch (c) {
    case 0: return "no result";
    case 1: return "SOW";
    case 5: return "O/W";
    case 6: return "W/O";
    case 9: return "EMU";
    default: return "?";
    }
}

void check_gow(const Inputs& a) {
    require_positive(a, "D", "pipe inside diameter");
    require_nonnegative(a, "EPS", "relative roughness");
    for (const char* v : {"VSG", "VSO", "VSW"}) require_nonnegative(a, v, "superficial velocity");
    if (!(a["VSG"] + a["VSO"] + a["VSW"] > 0.0))
        throw UsageError("VSG: the mixture velocity VSG + VSO + VSW must be positive");
    for (const char* v : {"RHOG", "RHOO", "RHOW"}) require_positive(a, v, "density");
    for (const char* v : {"VISG", "VISO", "VISW"}) require_positive(a, v, "viscosity");
    for (const char* v : {"SIGGO", "SIGGW", "SIGOW"}) require_positive(a, v, "surface or interfacial tension");
    require_positive(a, "P", "pressure");
    const int32_t ivisc = a.i("IVISC");
    if (ivisc == -1 || ivisc == -2) require_positive(a, "VISEM", "given emulsion or liquid viscosity");
}

}  // namespace

std::vector<ExportSpec> threephase_exports() {
    ExportSpec e;
    e.name = "GOW_MOD_mp_gow";
    e.family = "three-phase";
    e.title = "mechanistic gas-oil-water model";
    e.available = &GOW_MOD_mp_gow != nullptr;
    e.inputs = {in_real("1", "D", "m", "pipe inside diameter"),
                in_real("2", "EPS", "-", "relative wall roughness (roughness / D)"),
                in_real("3", "ANG", "degree", "inclination from the horizontal, > 0 upward"),
                in_real("4", "VSG", "m/s", "gas superficial velocity"),
                in_real("5", "VSO", "m/s", "oil superficial velocity"),
                in_real("6", "VSW", "m/s", "water superficial velocity"),
                in_real("7", "RHOG", "kg/m3", "gas density"),
                in_real("8", "RHOO", "kg/m3", "oil density"),
                in_real("9", "RHOW", "kg/m3", "water density"),
                in_real("10", "VISG", "Pa.s", "gas viscosity"),
                in_real("11", "VISO", "Pa.s", "oil viscosity"),
                in_real("12", "VISW", "Pa.s", "water viscosity"),
                in_real("13", "SIGGO", "N/m", "gas-oil surface tension"),
                in_real("14", "SIGGW", "N/m", "gas-water surface tension"),
                in_real("15", "SIGOW", "N/m", "oil-water interfacial tension"),
                in_real("16", "P", "Pa", "pressure (acceleration terms only)"),
                with_default(in_int("44", "IVISC",
                                    "-1 emulsion of viscosity VISEM, -2 liquid viscosity VISEM, "
                                    "other: the dispersion viscosity law"),
                             0.0),
                with_default(in_real("45", "VISEM", "Pa.s", "given viscosity, read when IVISC is -1 or -2 (in/out)"),
                             0.0),
                with_default(in_real("46", "OPT", "-",
                                     "option: 1 selects the first small-pipe interfacial-friction form"),
                             0.0)};
    e.outputs = {out_real("17", "LAMO", "-", "no-slip oil fraction VSO/VM"),
                 out_real("18", "HW", "-", "water holdup of the cross-section"),
                 out_real("19", "HWF", "-", "water holdup of the film or layer"),
                 out_real("20", "DPDX", "Pa/m", "total pressure gradient"),
                 out_real("21", "DPF", "Pa/m", "frictional part"),
                 out_real("22", "DPG", "Pa/m", "gravitational part"),
                 out_real("23", "DPA", "Pa/m", "accelerational part"),
                 out_int("24", "IPAT", "gas-liquid pattern", ipat_name),
                 out_int("25", "IPATOW", "oil-water pattern", ipatow_name),
                 out_real("26", "VF", "m/s", "liquid (film) velocity"),
                 out_real("27", "VC", "m/s", "gas (core or slug pocket) velocity"),
                 out_real("28", "HLF", "-", "liquid holdup of the film or layer"),
                 out_real("29", "SF", "m", "liquid-wetted wall perimeter"),
                 out_real("30", "SI", "m", "gas-liquid interface perimeter"),
                 out_real("31", "DELTA", "m", "film thickness"),
                 out_real("32", "WWF", "-", "liquid-wetted fraction of the wall"),
                 out_real("33", "WWF0", "-", "wetted fraction of a flat interface at the film holdup"),
                 out_real("34", "WWFW", "-", "water-wetted fraction of the wall"),
                 out_real("35", "FE", "-", "liquid entrainment fraction"),
                 out_real("36", "FF", "-", "Fanning friction factor of the liquid at the wall"),
                 out_real("37", "FI", "-", "interfacial Fanning friction factor"),
                 out_real("38", "HLS", "-", "slug-body liquid holdup (stratified, annular: overall holdup)"),
                 out_real("39", "LU", "m", "slug-unit length"),
                 out_real("40", "LF", "m", "film-zone length"),
                 out_real("41", "FSLUG", "1/s", "slug frequency"),
                 out_real("42", "RLS", "-", "slug fraction (slug body / slug unit)"),
                 out_int("43", "ITNO", "iteration count of the model's main iteration"),
                 out_real("45", "VISEM", "Pa.s", "liquid viscosity used (unchanged when IVISC is -1 or -2)")};
    e.check = check_gow;
    e.run = [](CallFrame& f) {
        const Inputs& a = f.in();
        const double opt = a["OPT"];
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
        s.failed = s.code == 0;
        s.meaning = s.failed ? "no result: input outside the model's domain or a result that is not finite"
                             : "valid result";
        return s;
    };
    return {e};
}

}  // namespace pipecorr::cli
