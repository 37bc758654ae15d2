// The export table: every export, its arguments in the export's own order
// with type, passing, role, unit and meaning, the named fields of its records
// and the meanings of its codes. The argument types are checked at compile
// time against the exports' own prototypes.
#include "batch/table.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <string_view>
#include <type_traits>
#include <utility>

namespace pipecorr::batch {
namespace {

// ---- argument builders --------------------------------------------------------

constexpr PIPECORR_ARG make(const char* name, const char* unit, const char* meaning, int32_t type,
                            int32_t passing, int32_t role, int32_t items = 1) {
    // Value initialisation leaves codes, fields, their counts, position and default_value at zero
    // or null. The builders below fill in only what they need, and the has_default set here for
    // the flag and unread arguments therefore means a default of 0.
    PIPECORR_ARG a{};
    a.name = name;
    a.unit = unit;
    a.meaning = meaning;
    a.type = type;
    a.passing = passing;
    a.role = role;
    a.items = items;
    // An extent is an index into the argument list, where 0 is a real entry, so -1 has to mean
    // that no SIZE argument is involved.
    a.extent[0] = a.extent[1] = -1;
    // Inputs and outputs of a caller-sized extent need the caller's array;
    // the print flag, unread arguments, status and fixed-size outputs do not.
    a.required =
        role == PIPECORR_ROLE_IN || role == PIPECORR_ROLE_INOUT || role == PIPECORR_ROLE_SIZE;
    // The print flag is off and unread arguments are 0 unless given.
    a.has_default = role == PIPECORR_ROLE_FLAG || role == PIPECORR_ROLE_UNUSED;
    return a;
}

// The FLAG role makes the argument optional with default 0, so a caller who leaves it out gets no
// diagnostic lines.
constexpr PIPECORR_ARG flag() {
    return make("IPRINT", "-", "print flag; bit 0 writes the diagnostic lines", PIPECORR_TYPE_INT32,
                PIPECORR_BY_VALUE, PIPECORR_ROLE_FLAG);
}
// The STATUS role is what status_index looks for. Since this entry is a real parameter named IERR,
// args gives it an ordinary position, unlike the appended STATUS entry.
constexpr PIPECORR_ARG ierr() {
    return make("IERR", "-", "status, 0 before each element; negative codes of the family table",
                PIPECORR_TYPE_INT32, PIPECORR_BY_REFERENCE, PIPECORR_ROLE_STATUS);
}
// A double passed by value. The IN role makes it required, so the caller has to supply an array
// for it unless a wrapper below changes the flags.
constexpr PIPECORR_ARG d(const char* n, const char* u, const char* m) {
    return make(n, u, m, PIPECORR_TYPE_DOUBLE, PIPECORR_BY_VALUE, PIPECORR_ROLE_IN);
}
// The integer counterpart of d. It takes no unit because the integers passed by value here are
// selectors, not quantities.
constexpr PIPECORR_ARG i(const char* n, const char* m) {
    return make(n, "-", m, PIPECORR_TYPE_INT32, PIPECORR_BY_VALUE, PIPECORR_ROLE_IN);
}
// Holds the place of a parameter the export takes but does not read, so that later arguments keep
// their positions. The type is fixed to double, so it can only stand for a double passed by value;
// matches rejects it for anything else.
constexpr PIPECORR_ARG unused(const char* n) {
    return make(n, "-", "accepted and not read", PIPECORR_TYPE_DOUBLE, PIPECORR_BY_VALUE,
                PIPECORR_ROLE_UNUSED);
}
// Read and then overwritten by the export, so the caller's array is required and its contents may
// differ after the call, as with GM of pipes6.
constexpr PIPECORR_ARG io(const char* n, const char* u, const char* m) {
    return make(n, u, m, PIPECORR_TYPE_DOUBLE, PIPECORR_BY_REFERENCE, PIPECORR_ROLE_INOUT);
}
// An input the prototype takes by pointer. Only the passing differs from d; using d here would
// make matches fail for a pointer parameter such as OPT.
constexpr PIPECORR_ARG din(const char* n, const char* u, const char* m) {
    return make(n, u, m, PIPECORR_TYPE_DOUBLE, PIPECORR_BY_REFERENCE, PIPECORR_ROLE_IN);
}
// One double per element. The OUT role leaves required at 0, so fits_spare checks that the value
// has room in the spare storage when the caller omits it.
constexpr PIPECORR_ARG od(const char* n, const char* u, const char* m) {
    return make(n, u, m, PIPECORR_TYPE_DOUBLE, PIPECORR_BY_REFERENCE, PIPECORR_ROLE_OUT);
}
constexpr PIPECORR_ARG oi(const char* n, const char* m) {
    return make(n, "-", m, PIPECORR_TYPE_INT32, PIPECORR_BY_REFERENCE, PIPECORR_ROLE_OUT);
}
// The same output with a table of code meanings attached. Taking the table as an array reference
// lets N be deduced, so ncodes cannot drift from the number of rows. The pointer is kept in a
// constexpr table, so the codes must have static storage.
template <std::size_t N>
constexpr PIPECORR_ARG oi(const char* n, const char* m, const PIPECORR_CODE (&codes)[N]) {
    // With two arguments this picks the plain overload above, so the call does not recurse.
    PIPECORR_ARG a = oi(n, m);
    a.codes = codes;
    a.ncodes = static_cast<int32_t>(N);
    return a;
}
// The per-element status of exports whose status is not an argument.
constexpr PIPECORR_ARG status(const char* m) {
    // The name STATUS is a marker, not only a label: args compares against it to give position 0,
    // and matches accepts position 0 only behind the last real parameter. Renaming it here alone
    // would break the compile-time checks.
    return make("STATUS", "-", m, PIPECORR_TYPE_INT32, PIPECORR_BY_REFERENCE, PIPECORR_ROLE_STATUS);
}
// A record passed by reference: a struct (items 1) or an array of items.
template <std::size_t N>
constexpr PIPECORR_ARG record(const char* n, int32_t type, int32_t role, int32_t items,
                              const char* m, const PIPECORR_FIELD (&fields)[N]) {
    // The record as a whole has no unit; each field carries its own. For an array record items is
    // its length, such as HTOPT_LEN int32 values, and type is the type of one item rather than of
    // the whole.
    PIPECORR_ARG a = make(n, "-", m, type, PIPECORR_BY_REFERENCE, role, items);
    // Only the address is stored, so the field table must outlive the argument list. The ones used
    // here are constexpr arrays at namespace scope.
    a.fields = fields;
    a.nfields = static_cast<int32_t>(N);
    return a;
}
// An input record the scalar export also accepts as a null pointer.
constexpr PIPECORR_ARG nullable(PIPECORR_ARG a) {
    // The IN role had set required to 1. Clearing it also brings the record under fits_spare,
    // because an optional argument has to fit the spare storage. The settings record S is the case
    // in use.
    a.required = 0;
    return a;
}
// The exports take the lengths by pointer, hence BY_REFERENCE although the value is an input. The
// SIZE role marks the entry as one that the extents of array_out may refer to.
constexpr PIPECORR_ARG size_in(const char* n, const char* m) {
    return make(n, "-", m, PIPECORR_TYPE_INT32, PIPECORR_BY_REFERENCE, PIPECORR_ROLE_SIZE);
}
// A caller-sized output array: items per element = product of the SIZE
// arguments e1 (and e2), at most cap (0: no limit).
constexpr PIPECORR_ARG array_out(const char* n, const char* u, const char* m, int32_t e1,
                                 int32_t e2 = -1, int32_t cap = 0) {
    // The cap travels in items, which for other arguments is the item count of one element. A
    // reader of the table must therefore look at extent first: once extent[0] is not -1, items is
    // an upper limit, and 0 there means no limit rather than an empty array.
    PIPECORR_ARG a =
        make(n, u, m, PIPECORR_TYPE_DOUBLE, PIPECORR_BY_REFERENCE, PIPECORR_ROLE_OUT, cap);
    // These are zero-based indices into the list, while position counts from 1. STAB with extents
    // 1 and 2 in kMapArgs refers to NXC and NYC, whose positions are 2 and 3.
    a.extent[0] = e1;
    a.extent[1] = e2;
    // make leaves outputs optional, but the length of this one is set by the caller, so it may not
    // fall back on the fixed spare storage. Being required also takes it out of the fits_spare
    // check.
    a.required = 1;
    return a;
}

// Records a default without touching required, so an input such as IVISC carries both flags at
// once. The value is stored as a double even for an int32 argument; NPT gets its integer constant
// this way.
constexpr PIPECORR_ARG with_default(PIPECORR_ARG a, double v) {
    a.has_default = 1;
    a.default_value = v;
    return a;
}

// Numbers the positions: every argument of the scalar export in order, the
// appended STATUS as 0.
template <class... A>
constexpr auto args(A... a) {
    // The entries keep the order in which they are written, which must be the parameter order of
    // the prototype, because call_with pairs parameter k with slot k of the argument array.
    std::array<PIPECORR_ARG, sizeof...(A)> r{a...};
    // Positions count from 1: in kPipes2Args IPRINT gets 1, IERR 2 and the last entry, PGH, 23.
    // The number comes from the index in the whole list, so STATUS has to be last; an entry behind
    // it would be numbered one too high and matches would fail. string_view is used because its
    // comparison works in a constant expression.
    for (std::size_t k = 0; k < r.size(); ++k)
        r[k].position = std::string_view(r[k].name) == "STATUS" ? 0 : static_cast<int32_t>(k + 1);
    // The result is a plain array whose size is part of its type, which lets matches and entry
    // deduce the argument count N.
    return r;
}

// ---- code tables ----------------------------------------------------------------

constexpr PIPECORR_CODE kIerrCodes[] = {
    {"", "no error", 0, 0},
    {"APGRAD", "flow choked and the choke mode is 1", -3, 0},
    {"DRFRIC", "input data unacceptable", -5, 0},
    {"P2FRIC", "input data unacceptable", -14, 0},
    {"PVOID", "input data unacceptable", -15, 0},
    {"PCFRIC", "input data unacceptable", -18, 0},
    {"pipes6", "no flow regime found", -19, 0},
    {"DRVOID", "no legitimate void fraction", -20, 0},
    {"HBVOID", "input data unacceptable", -21, 0},
    {"pipes8", "no flow regime found", -22, 0},
    {"pipes8", "no legitimate bubble-flow void fraction", -23, 0},
    {"pipes9", "no legitimate void fraction", -24, 0},
    {"PGSLUG", "input data unacceptable", -25, 0},
    {"PGSLUG", "no legitimate void fraction", -26, 0},
    {"pipes9", "no flow regime found", -27, 0},
    {"pipes10", "no flow regime found", -28, 0},
    {"TRANB", "iteration did not converge", -29, 0},
    {"ANNFB", "input data unacceptable", -30, 0},
    {"FILMTH", "iteration limit exceeded (the film equation has no root)", -31, 0},
    {"BEGGS_BRILL", "input data unacceptable", -32, 0},
    {"BEGGS_BRILL", "holdup-correction selector not 0, 1 or 2", -33, 0},
    {"BEGGS_BRILL", "flow choked (kinetic-energy term Ek >= 1)", -34, 0},
    {"export", "input not finite", -40, 0},
    {"export", "result not finite", -41, 0},
};

// A single row, so that REG of exports without a regime still comes with a code table and a reader
// needs no special case for it.
constexpr PIPECORR_CODE kReg0Codes[] = {{"", "always 0", 0, 0}};
// The numbers belong to the export, not to the word. Here 2 is slug and 3 transition, while in
// kReg10Codes 2 is dispersed bubble and 3 is slug, so a regime number must be looked up in the
// table of the export that produced it.
constexpr PIPECORR_CODE kReg4Codes[] = {
    {"NONE", "no regime", 0, 0}, {"BUBBLE", "bubble flow", 1, 0},
    {"SLUG", "slug flow", 2, 0}, {"TRANSITION", "transition flow", 3, 0},
    {"MIST", "mist flow", 4, 0},
};
// Here REG answers a yes-or-no question about one region, so 0 says only that the point lies
// outside it and does not mean that no regime was found.
constexpr PIPECORR_CODE kReg7Codes[] = {
    {"", "outside the Duns and Ros bubble region", 0, 0},
    {"BUBBLE", "in the Duns and Ros bubble region", 1, 0},
};
// Used by pipes10 alone. It has one pattern more than kReg4Codes and no transition regime, so the
// two tables cannot be merged.
constexpr PIPECORR_CODE kReg10Codes[] = {
    {"NONE", "no pattern", 0, 0},
    {"BUBBLE", "bubble flow", 1, 0},
    {"DISPERSED", "dispersed bubble", 2, 0},
    {"SLUG", "slug flow", 3, 0},
    {"CHURN", "churn flow", 4, 0},
    {"ANNULAR", "annular flow", 5, 0},
};

// Code 0 is a valid result here, one phase flowing alone, whereas in the two tables above with a
// NONE row it reports that no regime or pattern was found.
constexpr PIPECORR_CODE kRegBbCodes[] = {
    {"ONE_PHASE", "one phase (VSG or VSL zero)", 0, 0},
    {"SEGREGATED", "segregated flow", 1, 0},
    {"TRANSITION", "transition flow", 2, 0},
    {"INTERMITTENT", "intermittent flow", 3, 0},
    {"DISTRIBUTED", "distributed flow", 4, 0},
};

// The values come from the header's GOW_IPAT constants, so the table follows the header if a
// number changes there. The N-A row also covers invalid input, so this code alone does not tell
// the two cases apart; the status does.
constexpr PIPECORR_CODE kIpatCodes[] = {
    {"N-A", "not determined (also: invalid input)", GOW_IPAT_NA, 0},
    {"LIQ", "single-phase liquid", GOW_IPAT_LIQ, 0},
    {"D-B", "dispersed bubble", GOW_IPAT_DB, 0},
    {"BUB", "bubble", GOW_IPAT_BUB, 0},
    {"INT", "intermittent (slug)", GOW_IPAT_INT, 0},
    {"STR", "stratified", GOW_IPAT_STR, 0},
    {"ANN", "annular", GOW_IPAT_ANN, 0},
    {"GAS", "single-phase gas", GOW_IPAT_GAS, 0},
};
// IPATOW has a code of its own for invalid input, which is why the entry of GOW_MOD_mp_gow names
// it as its status_item.
constexpr PIPECORR_CODE kIpatowCodes[] = {
    {"INVALID", "invalid input, no result", GOW_IPATOW_INVALID, 0},
    {"SOW", "separated (stratified) oil and water", GOW_IPATOW_SOW, 0},
    {"O/W", "oil dispersed in continuous water", GOW_IPATOW_OW, 0},
    {"W/O", "water dispersed in continuous oil", GOW_IPATOW_WO, 0},
    {"EMU", "emulsion of given viscosity (IVISC = -1)", GOW_IPATOW_EMU, 0},
};
// The scalar export has no status parameter and returns no code by itself, so these rows describe
// the STATUS entry that kGowArgs appends.
constexpr PIPECORR_CODE kGowStatus[] = {
    {"OK", "valid input, result computed", 0, 0},
    {"INVALID",
     "no result: invalid input, or a result that would not be finite (IPAT = IPATOW = 0, the "
     "gradients NaN)",
     PIPECORR_GOW_INVALID, 0},
};

// Shared by the two flowmap exports, whose function result is the status. On SIZE the caller can
// read the needed lengths from MAPDIM, adjust the arrays and call again.
constexpr PIPECORR_CODE kMapStatus[] = {
    {"OK", "success", PIPECORR_MAP_OK, 0},
    {"SIZE", "the caller's arrays do not fit; MAPDIM holds the sizes", PIPECORR_MAP_SIZE, 0},
    {"INVALID", "the input record is invalid", PIPECORR_MAP_INVALID, 0},
    {"NONFINITE", "a result came out infinite or NaN from a valid record", PIPECORR_MAP_NONFINITE,
     0},
};

// For h1tube. NOT_CONVERGED still comes with numbers, those of the last pass, so it calls for a
// decision by the caller, while NOT_FINITE says that at least one reported value is unusable.
constexpr PIPECORR_CODE kConvStatus[] = {
    {"CONVERGED", "converged", 0, 0},
    {"NOT_CONVERGED", "not converged within the pass limit; the last pass is returned", 1, 0},
    {"NOT_FINITE", "a reported coefficient, heat flux or temperature is infinite or NaN",
     PIPECORR_HT_NOT_FINITE, 0},
};
// The rows of kConvStatus plus NO_SOLUTION, which applies to hbtube only. They are separate tables
// so that the list published for h1tube does not contain a code described for another export.
constexpr PIPECORR_CODE kBoilStatus[] = {
    {"CONVERGED", "converged", 0, 0},
    {"NOT_CONVERGED", "not converged within the pass limit; the last pass is returned", 1, 0},
    {"NO_SOLUTION", "IBC = 1, Chen or asymptotic: no wall temperature balances the heat flux",
     PIPECORR_HT_NO_SOLUTION, 0},
    {"NOT_FINITE", "a reported coefficient, heat flux or temperature is infinite or NaN",
     PIPECORR_HT_NOT_FINITE, 0},
};
// In this table 1 and 2 tell which quantity was still moving, the wall temperature or the heat
// flux. A 1 from hctube is therefore more specific than the 1 of h1tube and hbtube.
constexpr PIPECORR_CODE kCondStatus[] = {
    {"SETTLED", "heat flux and wall temperature settled", 0, 0},
    {"TW", "wall temperature still changed by more than 0.1 K", 1, 0},
    {"QF", "heat flux still changed by more than 1 %", 2, 0},
    {"NOT_FINITE", "a reported coefficient, heat flux or temperature is infinite or NaN",
     PIPECORR_HT_NOT_FINITE, 0},
};

// Shared by both point exports. The value -1 has two causes for pipecorr_point_gradient, a null
// record or an unknown CORR, and only the first for pipecorr_derive_point. The codes of the
// correlation itself are not listed here; they arrive in the IERR field of the gradient record.
constexpr PIPECORR_CODE kPointStatus[] = {
    {"NULL", "a null record pointer, or (pipecorr_point_gradient) an unknown CORR", -1, 0},
    {"OK", "the inputs were derived", PIPECORR_POINT_OK, 0},
    {"BAD_D", "D not positive and finite", PIPECORR_POINT_BAD_D, 0},
    {"BAD_ROUGH", "ROUGH negative or not finite", PIPECORR_POINT_BAD_ROUGH, 0},
    {"BAD_ANGLE", "ANGLE outside [-90, 90] or not finite", PIPECORR_POINT_BAD_ANGLE, 0},
    {"BAD_P", "P not positive and finite", PIPECORR_POINT_BAD_P, 0},
    {"BAD_RHOG", "RHOG not positive and finite", PIPECORR_POINT_BAD_RHOG, 0},
    {"BAD_RHOL", "RHOL not positive and finite", PIPECORR_POINT_BAD_RHOL, 0},
    {"RHOL_NOT_ABOVE", "RHOL does not exceed RHOG", PIPECORR_POINT_RHOL_NOT_ABOVE, 0},
    {"BAD_VISG", "VISG not positive and finite", PIPECORR_POINT_BAD_VISG, 0},
    {"BAD_VISL", "VISL not positive and finite", PIPECORR_POINT_BAD_VISL, 0},
    {"BAD_SIGMA", "SIGMA not positive and finite", PIPECORR_POINT_BAD_SIGMA, 0},
    {"BAD_GRAV", "GRAV not positive and finite", PIPECORR_POINT_BAD_GRAV, 0},
    {"BAD_AREA", "pi D^2 / 4 underflows or overflows", PIPECORR_POINT_BAD_AREA, 0},
    {"BAD_GKIND", "GKIND neither 0 nor 1", PIPECORR_POINT_BAD_GKIND, 0},
    {"BAD_LKIND", "LKIND neither 0 nor 1", PIPECORR_POINT_BAD_LKIND, 0},
    {"BAD_GFLOW", "GFLOW negative or not finite", PIPECORR_POINT_BAD_GFLOW, 0},
    {"BAD_LFLOW", "LFLOW negative or not finite", PIPECORR_POINT_BAD_LFLOW, 0},
    {"GAS_OVERFLOW", "the gas mass flux or velocity overflows", PIPECORR_POINT_GAS_OVERFLOW, 0},
    {"LIQ_OVERFLOW", "the liquid mass flux or velocity overflows", PIPECORR_POINT_LIQ_OVERFLOW, 0},
    {"NO_FLOW", "gas and liquid flow both zero", PIPECORR_POINT_NO_FLOW, 0},
    {"SUM_OVERFLOW", "the total mass flux or mixture velocity overflows",
     PIPECORR_POINT_SUM_OVERFLOW, 0},
};
// The names are spelt exactly as in kEntries, so a name from this table can be passed to
// pipecorr_export_index to find the correlation's own entry. The CORR number is not that index.
constexpr PIPECORR_CODE kCorrCodes[] = {
    {"pipes1", "slip correlation", PIPECORR_CORR_PIPES1, 0},
    {"pipes2", "separated-flow correlation", PIPECORR_CORR_PIPES2, 0},
    {"pipes4", "no-slip correlation", PIPECORR_CORR_PIPES4, 0},
    {"pipes6", "Duns and Ros", PIPECORR_CORR_PIPES6, 0},
    {"pipes7", "Hagedorn and Brown", PIPECORR_CORR_PIPES7, 0},
    {"pipes8", "Orkiszewski", PIPECORR_CORR_PIPES8, 0},
    {"pipes9", "Aziz, Govier and Fogarasi", PIPECORR_CORR_PIPES9, 0},
    {"pipes10", "mechanistic", PIPECORR_CORR_PIPES10, 0},
    {"pipecorr_beggs_brill", "Beggs and Brill", PIPECORR_CORR_BEGGS_BRILL, 0},
};

// ---- record fields ------------------------------------------------------------

constexpr int32_t D_ = PIPECORR_TYPE_DOUBLE, I_ = PIPECORR_TYPE_INT32;

// The offset has two meanings. For struct records it is a byte offset from offsetof; for the array
// records of the heat exports it is an item index such as HTGEO_D. The argument's type tells which
// applies: a record type means bytes, a plain double or int32 means items.
constexpr PIPECORR_FIELD field(const char* name, const char* unit, const char* meaning,
                               int32_t type, std::size_t offset) {
    // The seventh value is 0, saying that the field has no default, so the 0.0 in the fourth place
    // is only a filler. The braces fill PIPECORR_FIELD in declaration order, so a change to that
    // struct must be followed in both overloads.
    return {name, unit, meaning, 0.0, type, static_cast<int32_t>(offset), 0, 0};
}
// The overload with a default. It sets the mark to 1, which separates a field whose default is 0,
// such as C0, from one that has no default at all.
constexpr PIPECORR_FIELD field(const char* name, const char* unit, const char* meaning,
                               int32_t type, std::size_t offset, double fallback) {
    return {name, unit, meaning, fallback, type, static_cast<int32_t>(offset), 1, 0};
}

// A member of a struct record: its name is the member's own.
#define member(T, m, unit, meaning, type) field(#m, unit, meaning, type, offsetof(T, m))
// As member, but with a default. The name string and the offset both come from the one token m, so
// they cannot disagree, and a misspelt member does not compile.
#define member_d(T, m, unit, meaning, type, fallback) \
    field(#m, unit, meaning, type, offsetof(T, m), fallback)

// Serves both flowmap exports, which read the same record with a different MODE. C0, VD and HLSU
// have defaults because they matter only under certain selectors: with IVT = 1 the front velocity
// is C0*VM + VD, so C0 = 1.2, VD = 0.5 and VM = 2 give 2.9 m/s.
constexpr PIPECORR_FIELD kMapinFields[] = {
    member(MAPIN, RHOL, "kg/m3", "liquid density", D_),
    member(MAPIN, VISL, "Pa.s", "liquid dynamic viscosity", D_),
    member(MAPIN, RHOG, "kg/m3", "gas density", D_),
    member(MAPIN, VISG, "Pa.s", "gas dynamic viscosity", D_),
    member(MAPIN, D, "m", "pipe inside diameter", D_),
    member(MAPIN, THETA, "rad", "inclination from horizontal, positive upward", D_),
    member(MAPIN, ROUGH, "m", "absolute wall roughness", D_),
    member_d(MAPIN, C0, "-", "distribution coefficient of the front velocity (IVT = 1)", D_, 0.0),
    member_d(MAPIN, VD, "m/s", "drift velocity of the front velocity (IVT = 1)", D_, 0.0),
    member_d(MAPIN, HLSU, "-", "slug-body liquid holdup (IHLS = 1)", D_, 0.0),
    member(MAPIN, VSL, "m/s", "liquid superficial velocity of the point (MODE = 1)", D_),
    member(MAPIN, VSG, "m/s", "gas superficial velocity of the point (MODE = 1)", D_),
    member(MAPIN, ISTL, "-", "index 0..3 of the first liquid grid value: 0.001, 0.01, 0.1, 1 m/s",
           I_),
    member(MAPIN, ISTG, "-", "index 0..3 of the first gas grid value: 0.001, 0.01, 0.1, 1 m/s", I_),
    member(MAPIN, NDECL, "-", "decade values spanned by the liquid axis, first and last included",
           I_),
    member(MAPIN, NDECG, "-", "decade values spanned by the gas axis", I_),
    member(MAPIN, NPDEC, "-", "grid points per decade, both axes", I_),
    member(MAPIN, IVT, "-",
           "front velocity: 0 Froude-number rule, 1 C0*VM + VD, 2 film-level model, other: "
           "the stratified wave celerity",
           I_),
    member(MAPIN, IHLS, "-", "slug-body holdup: 0 correlation, 1 HLSU, other 1.0", I_),
    member(MAPIN, IFRIC, "-", "friction factor: 0 smooth, 1 rough-pipe formula, other laminar only",
           I_),
    member(MAPIN, MODE, "-", "0 grid (CALCMAPRESULTS), 1 single point (CALCPOINTRESULTS)", I_),
};
// In map mode NVALID keeps whatever the storage held before the call, so it must not be read as a
// result there. In point mode a value of 0 or below is a code rather than a count of curve points.
constexpr PIPECORR_FIELD kMapdimFields[] = {
    member(MAPDIM, NX, "-", "liquid grid values", I_),
    member(MAPDIM, NY, "-", "gas grid values", I_),
    member(MAPDIM, NVALID, "-", "point mode: valid curve points, or 0, -1, -2; map mode: as passed",
           I_),
    member(MAPDIM, NCAP, "-",
           "curve values the caller must accept: 100; 0 where slug flow cannot exist", I_),
};

constexpr PIPECORR_FIELD kHtoptFields[] = {
    field("IORNT", "-", "orientation", I_, HTOPT_IORNT, 0.0),
    field("IBC", "-", "boundary condition: 0 none, 1 QF given, 2 TW given, 3 TOUT and HOUT given",
          I_, HTOPT_IBC),
    field("IFLD", "-", "h1tube: +1 liquid heated, -1 liquid cooled, +2 gas heated, -2 gas cooled",
          I_, HTOPT_IFLD),
    field("IMTH", "-", "method", I_, HTOPT_IMTH),
    field("IVAP", "-", "hctube vapour-side model 1, 2 or 3 (0 means 2)", I_, HTOPT_IVAP),
    field("IDSH", "-", "hctube: 1 blends toward HVAP for superheated vapour", I_, HTOPT_IDSH),
};
// NTUBE, AIN and AOUT default to 1, which describes a single tube with NR = AIN/AOUT = 1. Giving
// only one of the two areas leaves the other at 1 and so changes the ratio.
constexpr PIPECORR_FIELD kHtgeoFields[] = {
    field("NTUBE", "-", "number of parallel tubes", D_, HTGEO_NTUBE, 1.0),
    field("D", "m", "tube inside diameter", D_, HTGEO_D),
    field("ATUBE", "m2", "flow cross-section of one tube", D_, HTGEO_ATUBE),
    field("AIN", "-", "inside reference (NR = AIN/AOUT)", D_, HTGEO_AIN, 1.0),
    field("AOUT", "-", "host reference", D_, HTGEO_AOUT, 1.0),
    field("XSTART", "m", "h1tube: start of the heated section", D_, HTGEO_XSTART),
    field("TLEN", "m", "h1tube: tube length", D_, HTGEO_TLEN),
};
// The three heat exports share this array. A meaning that starts with an export's name marks an
// item for that export, so the other items are the ones to fill in whichever of them is called.
constexpr PIPECORR_FIELD kHtfloFields[] = {
    field("W", "kg/s", "tube-side mass flow (all tubes)", D_, HTFLO_W),
    field("TOUT", "K", "outside temperature", D_, HTFLO_TOUT),
    field("HOUT", "W/(m2.K)", "outside coefficient, host reference", D_, HTFLO_HOUT),
    field("HLO", "W/(m2.K)", "hbtube: given liquid-only coefficient (below 1e-6: computed)", D_,
          HTFLO_HLO),
    field("HVAP", "W/(m2.K)", "hbtube, hctube: vapour-phase coefficient", D_, HTFLO_HVAP),
    field("DPFR", "Pa/m", "hctube: two-phase frictional gradient", D_, HTFLO_DPFR),
    field("SINCL", "-", "hctube: sine of the inclination from the horizontal (IORNT = 2)", D_,
          HTFLO_SINCL),
};
// One property array for heating, boiling and condensation. The items follow the HTPRP indices,
// and the export names in the meanings tell which items matter for a call. Temperatures are in K
// throughout, and TVCODE is a code although it is stored as a double.
constexpr PIPECORR_FIELD kHtprpFields[] = {
    field("RHOL", "kg/m3", "liquid density", D_, HTPRP_RHOL),
    field("CPL", "J/(kg.K)", "liquid heat capacity", D_, HTPRP_CPL),
    field("VISL", "Pa.s", "liquid viscosity", D_, HTPRP_VISL),
    field("KL", "W/(m.K)", "liquid conductivity", D_, HTPRP_KL),
    field("SIGMA", "N/m", "surface tension (hbtube, hctube)", D_, HTPRP_SIGMA),
    field("TVP", "K", "hbtube: temperature scale of the vapour-pressure curve", D_, HTPRP_TVP),
    field("BETAL", "1/K", "liquid expansion coefficient (h1tube)", D_, HTPRP_BETAL),
    field("HFG", "J/kg", "latent heat", D_, HTPRP_HFG),
    field("RHOV", "kg/m3", "gas or vapour density", D_, HTPRP_RHOV),
    field("CPV", "J/(kg.K)", "gas or vapour heat capacity", D_, HTPRP_CPV),
    field("VISV", "Pa.s", "gas or vapour viscosity", D_, HTPRP_VISV),
    field("KV", "W/(m.K)", "gas or vapour conductivity", D_, HTPRP_KV),
    field("CPX", "J/(kg.K)", "hctube: heat-capacity term of the mass-transfer rate", D_, HTPRP_CPX),
    field("BETAV", "1/K", "gas expansion coefficient (h1tube)", D_, HTPRP_BETAV),
    field("TBUB", "K", "hbtube: bubble-point temperature", D_, HTPRP_TBUB),
    field("TDEW", "K", "dew-point temperature (hbtube, hctube)", D_, HTPRP_TDEW),
    field("TVCODE", "-", "hctube: vapour-temperature code", D_, HTPRP_TVCODE),
    field("PSAT", "Pa", "hbtube: saturation pressure", D_, HTPRP_PSAT),
    field("TB", "K", "bulk temperature", D_, HTPRP_TB),
    field("XQ", "-", "quality, vapour mass fraction", D_, HTPRP_XQ),
    field("ZFAC", "-", "weight of the vapour-phase resistance", D_, HTPRP_ZFAC),
    field("HFGM", "J/kg", "hctube: latent heat of the condensation mass flux", D_, HTPRP_HFGM),
    field("DTV1", "K", "hctube: vapour temperature increment", D_, HTPRP_DTV1),
    field("DTV2", "K", "hctube: vapour temperature increment", D_, HTPRP_DTV2),
    field("YV", "-", "hctube IVAP = 3: mole fraction of the condensing component at TB", D_,
          HTPRP_YV),
    field("DYDT", "1/K", "hctube IVAP = 3: its slope dy/dT", D_, HTPRP_DYDT),
    field("RMH", "-", "hctube IVAP = 3: mass-transfer ratio", D_, HTPRP_RMH),
};
// This record goes both ways. IBC in HTOPT says which value is the given one, QF for 1 and TW for
// 2, so the caller must fill that one before the call and may find the others changed afterwards.
constexpr PIPECORR_FIELD kHttmpFields[] = {
    field("QF", "W/m2", "heat flux, host reference", D_, HTTMP_QF),
    field("TW", "K", "wall temperature", D_, HTTMP_TW),
    field("VISW", "Pa.s", "h1tube: fluid viscosity at TW", D_, HTTMP_VISW),
    field("TI", "K", "hctube: condensate-surface temperature (out)", D_, HTTMP_TI),
};
// R2 to R5 have neutral names because their meaning depends on the export: item 1 is NULAM for
// h1tube, HNUC for hbtube and HFILM for hctube. Their offsets are therefore plain item numbers,
// while HIN and RMIS use the named indices.
constexpr PIPECORR_FIELD kHtresFields[] = {
    field("HIN", "W/(m2.K)", "tube-side coefficient, host reference (in: estimate)", D_, HTRES_HIN),
    field("R2", "-", "h1tube NULAM, hbtube HNUC, hctube HFILM (in: estimate)", D_, 1),
    field("R3", "-", "h1tube NUTURB, hbtube HCONV, hctube HGRAV", D_, 2),
    field("R4", "-", "hbtube FMIX, hctube HSHEAR", D_, 3),
    field("R5", "-", "hbtube HMIX, hctube HVAPS", D_, 4),
    field("RMIS", "W/m2", "hctube: mass-transfer heat-flux mismatch", D_, HTRES_RMIS),
};
// INCONV is the item the STATUS meanings of the heat exports refer to. S2 depends on the export in
// the same way as R2 to R5.
constexpr PIPECORR_FIELD kHtstaFields[] = {
    field("INCONV", "-", "convergence status", I_, HTSTA_INCONV),
    field("S2", "-", "hbtube IMIX, hctube IVST", I_, 1),
};

// The ranges in the meanings mirror the codes of kPointStatus, so a change to one table needs the
// other. GFLOW and LFLOW show no unit because GKIND and LKIND choose between kg/s and m/s for each
// phase separately.
constexpr PIPECORR_FIELD kPointFields[] = {
    member(PIPECORR_POINT, D, "m", "inside diameter, > 0", D_),
    member(PIPECORR_POINT, ROUGH, "m", "absolute wall roughness, >= 0", D_),
    member(PIPECORR_POINT, ANGLE, "degree",
           "inclination above horizontal in [-90, 90]; upward flow positive", D_),
    member(PIPECORR_POINT, P, "Pa", "pressure, > 0", D_),
    member(PIPECORR_POINT, RHOG, "kg/m3", "gas density, > 0", D_),
    member(PIPECORR_POINT, RHOL, "kg/m3", "liquid density, > RHOG", D_),
    member(PIPECORR_POINT, VISG, "Pa.s", "gas viscosity, > 0", D_),
    member(PIPECORR_POINT, VISL, "Pa.s", "liquid viscosity, > 0", D_),
    member(PIPECORR_POINT, SIGMA, "N/m", "gas-liquid surface tension, > 0", D_),
    member(PIPECORR_POINT, GRAV, "m/s2", "gravitational acceleration, > 0", D_),
    member(PIPECORR_POINT, GFLOW, "-", "gas flow, >= 0: kg/s or m/s as GKIND says", D_),
    member(PIPECORR_POINT, LFLOW, "-", "liquid flow, >= 0: kg/s or m/s as LKIND says", D_),
    member(PIPECORR_POINT, GKIND, "-", "PIPECORR_FLOW_MASS (0) or PIPECORR_FLOW_VELOCITY (1)", I_),
    member(PIPECORR_POINT, LKIND, "-", "PIPECORR_FLOW_MASS (0) or PIPECORR_FLOW_VELOCITY (1)", I_),
};
// The fields build on one another. With GG = 10 and GL = 90, GM is 100, XG 0.1 and XL 0.9; with
// RHOG = 10 and RHOL = 900, VSG is 1 m/s, VSL 0.1 m/s and VM 1.1 m/s.
constexpr PIPECORR_FIELD kDerivedFields[] = {
    member(PIPECORR_DERIVED, A, "m2", "pipe cross-section, pi D^2 / 4", D_),
    member(PIPECORR_DERIVED, GG, "kg/(m2.s)", "gas mass flux", D_),
    member(PIPECORR_DERIVED, GL, "kg/(m2.s)", "liquid mass flux", D_),
    member(PIPECORR_DERIVED, GM, "kg/(m2.s)", "total mass flux GG + GL", D_),
    member(PIPECORR_DERIVED, XG, "-", "gas mass fraction GG / GM", D_),
    member(PIPECORR_DERIVED, XL, "-", "liquid mass fraction GL / GM", D_),
    member(PIPECORR_DERIVED, VSG, "m/s", "gas superficial velocity GG / RHOG", D_),
    member(PIPECORR_DERIVED, VSL, "m/s", "liquid superficial velocity GL / RHOL", D_),
    member(PIPECORR_DERIVED, VM, "m/s", "mixture velocity VSG + VSL", D_),
    member(PIPECORR_DERIVED, RHONS, "kg/m3", "no-slip density", D_),
    member(PIPECORR_DERIVED, SINT, "-", "sine of the inclination", D_),
    member(PIPECORR_DERIVED, EPS, "-", "relative roughness ROUGH / D", D_),
    member(PIPECORR_DERIVED, WG, "kg/s", "gas mass flow GG A", D_),
    member(PIPECORR_DERIVED, WL, "kg/s", "liquid mass flow GL A", D_),
};
// These are the defaults that apply field by field. RHOREF carries none, because its neutral
// choice is not a fixed number: NaN selects the gas density of the point.
constexpr PIPECORR_FIELD kSettingsFields[] = {
    member(PIPECORR_SETTINGS, RHOREF, "kg/m3",
           "reference density of pipes1 and pipes2; NaN: the gas density", D_),
    member_d(PIPECORR_SETTINGS, EPSMIN, "-", "lower bound of the relative roughness", D_,
             PIPECORR_DEFAULT_EPSMIN),
    member_d(PIPECORR_SETTINGS, ICHOKE, "-",
             "choke mode of pipes6, pipes8, pipes9 (1: choking is an error)", I_, 1.0),
    member_d(PIPECORR_SETTINGS, METHOD, "-", "METHOD of pipes4", I_, 0.0),
    member_d(PIPECORR_SETTINGS, IHCORR, "-", "holdup correction of the Beggs and Brill correlation",
             I_, 0.0),
    member_d(PIPECORR_SETTINGS, IPRINT, "-", "print flag passed to the correlation", I_, 0.0),
};
// TOTAL combines three other fields: PGF = 100, PGH = 900 and ACCF = 0.8 give 1250 Pa/m. REG has a
// meaning only while HASREG is 1, since 0 is also a regular regime number.
constexpr PIPECORR_FIELD kGradientFields[] = {
    member(PIPECORR_GRADIENT, VFRAC, "-", "gas void fraction", D_),
    member(PIPECORR_GRADIENT, PGF, "Pa/m", "frictional gradient", D_),
    member(PIPECORR_GRADIENT, PGH, "Pa/m", "hydrostatic gradient", D_),
    member(PIPECORR_GRADIENT, ACCF, "-",
           "acceleration factor: 1 where the correlation has none and succeeded", D_),
    member(PIPECORR_GRADIENT, RHOM, "kg/m3", "mixture density (pipes4)", D_),
    member(PIPECORR_GRADIENT, GM, "kg/(m2.s)", "mass flux after the call", D_),
    member(PIPECORR_GRADIENT, TOTAL, "Pa/m", "(PGF + PGH) / ACCF, NaN unless all three are known",
           D_),
    member(PIPECORR_GRADIENT, IERR, "-", "the correlation's status, 0 or a negative code", I_),
    member(PIPECORR_GRADIENT, REG, "-", "flow-regime number when HASREG is 1", I_),
    member(PIPECORR_GRADIENT, HASREG, "-", "1 when the correlation stored a regime", I_),
};

// ---- argument lists -------------------------------------------------------------

constexpr auto kPipes2Args = args(
    flag(), ierr(), d("D", "m", "inside diameter"), d("GM", "kg/(m2.s)", "total mass flux"),
    d("XG", "-", "gas mass fraction"), d("XL", "-", "liquid mass fraction"),
    d("GL", "kg/(m2.s)", "liquid mass flux"), d("GG", "kg/(m2.s)", "gas mass flux"),
    d("RHOG", "kg/m3", "gas density"), d("RHOL", "kg/m3", "liquid density"),
    d("RHOREF", "kg/m3", "reference density (lower limit of Chisholm's C)"),
    d("VISL", "Pa.s", "liquid viscosity"), d("VISG", "Pa.s", "gas viscosity"),
    d("EPS", "-", "relative roughness"), d("EPSMIN", "-", "lower bound of the relative roughness"),
    d("VSL", "m/s", "liquid superficial velocity"), d("VSG", "m/s", "gas superficial velocity"),
    d("SINT", "-", "sine of the inclination above horizontal"),
    d("GRAV", "m/s2", "gravitational acceleration"),
    oi("REG", "flow-regime number, always set to 0", kReg0Codes),
    od("VFRAC", "-", "gas void fraction"), od("PGF", "Pa/m", "frictional pressure gradient"),
    od("PGH", "Pa/m", "hydrostatic pressure gradient"));

// The viscosities stand in the order VISG, VISL here but VISL, VISG in kPipes2Args. Each list
// follows its own prototype, so a block of entries cannot be copied from one list to another
// without checking the order.
constexpr auto kPipes4Args = args(
    flag(), ierr(), i("METHOD", "5: high-flux extension of the friction curve; other: plain curve"),
    d("GM", "kg/(m2.s)", "total mass flux"), d("XG", "-", "gas mass fraction"),
    d("XL", "-", "liquid mass fraction"), d("D", "m", "inside diameter"),
    d("RHOG", "kg/m3", "gas density"), d("RHOL", "kg/m3", "liquid density"),
    d("EPS", "-", "relative roughness"), d("EPSMIN", "-", "lower bound of the relative roughness"),
    d("VISG", "Pa.s", "gas viscosity"), d("VISL", "Pa.s", "liquid viscosity"),
    d("SINT", "-", "sine of the inclination above horizontal"),
    d("GRAV", "m/s2", "gravitational acceleration (only the product SINT.GRAV is used)"),
    oi("REG", "always set to 0", kReg0Codes), od("RHOM", "kg/m3", "no-slip mixture density"),
    od("VFRAC", "-", "gas void fraction (no slip)"),
    od("PGF", "Pa/m", "frictional pressure gradient"),
    od("PGH", "Pa/m", "hydrostatic pressure gradient"));

// pipes6, pipes8 and pipes9 share one argument list.
constexpr auto kPipes6Args = args(
    flag(), ierr(), d("D", "m", "inside diameter"),
    io("GM", "kg/(m2.s)", "total mass flux, in/out: reduced in choked mist flow when ICHOKE != 1"),
    d("XG", "-", "gas mass fraction"), d("XL", "-", "liquid mass fraction"),
    d("RHOG", "kg/m3", "gas density"), d("RHOL", "kg/m3", "liquid density"),
    d("RHONS", "kg/m3", "no-slip mixture density (mist acceleration)"),
    d("GG", "kg/(m2.s)", "gas mass flux"), d("GL", "kg/(m2.s)", "liquid mass flux"),
    d("VISG", "Pa.s", "gas viscosity"), d("VISL", "Pa.s", "liquid viscosity"),
    d("VM", "m/s", "mixture velocity"), d("VSG", "m/s", "gas superficial velocity"),
    d("VSL", "m/s", "liquid superficial velocity"),
    d("SINT", "-", "sine of the inclination above horizontal"),
    d("GRAV", "m/s2", "gravitational acceleration"), d("P", "Pa", "pressure (mist acceleration)"),
    d("SIGMA", "N/m", "surface tension"), d("EPS", "-", "relative roughness"),
    d("EPSMIN", "-", "lower bound of the relative roughness"),
    oi("REG", "regime: 1 bubble, 2 slug, 3 transition, 4 mist, 0 none", kReg4Codes),
    od("VFRAC", "-", "gas void fraction"),
    i("ICHOKE", "choke mode: 1 = choking is an error, other = reduce the mass flux"),
    od("ACCF", "-", "accelerational factor 1 - Ek, mist flow only"),
    od("PGF", "Pa/m", "frictional pressure gradient"),
    od("PGH", "Pa/m", "hydrostatic pressure gradient"));

// UNUSED7 sits at position 7, between XL and RHOG. Removing it would shift every later argument by
// one against the prototype.
constexpr auto kPipes7Args =
    args(flag(), ierr(), d("D", "m", "inside diameter"), d("GM", "kg/(m2.s)", "total mass flux"),
         d("XG", "-", "gas mass fraction"), d("XL", "-", "liquid mass fraction"), unused("UNUSED7"),
         d("RHOG", "kg/m3", "gas density"), d("RHOL", "kg/m3", "liquid density"),
         d("RHONS", "kg/m3", "no-slip mixture density"), d("VISG", "Pa.s", "gas viscosity"),
         d("VISL", "Pa.s", "liquid viscosity"), d("VM", "m/s", "mixture velocity"),
         d("SINT", "-", "sine of the inclination above horizontal"),
         d("GRAV", "m/s2", "gravitational acceleration"), d("P", "Pa", "pressure"),
         d("SIGMA", "N/m", "surface tension"), d("EPS", "-", "relative roughness"),
         d("EPSMIN", "-", "lower bound of the relative roughness"),
         oi("REG", "1 if the point lies in the Duns and Ros bubble region, else 0", kReg7Codes),
         od("VFRAC", "-", "gas void fraction, limited to [0, 1]"),
         od("PGF", "Pa/m", "frictional pressure gradient"),
         od("PGH", "Pa/m", "hydrostatic pressure gradient"));

// GM is accepted at position 4 and not read, as the velocities already fix the flow. It gets the
// default 0 of unread arguments, so a caller need not provide it.
constexpr auto kPipes10Args = args(
    flag(), ierr(), d("D", "m", "inside diameter"), unused("GM"), d("RHOG", "kg/m3", "gas density"),
    d("RHOL", "kg/m3", "liquid density"), d("VISG", "Pa.s", "gas viscosity"),
    d("VISL", "Pa.s", "liquid viscosity"), d("VM", "m/s", "mixture velocity"),
    d("VSG", "m/s", "gas superficial velocity"), d("VSL", "m/s", "liquid superficial velocity"),
    d("SINT", "-", "sine of the inclination above horizontal"),
    d("GRAV", "m/s2", "gravitational acceleration"), d("SIGMA", "N/m", "surface tension"),
    d("EPS", "-", "relative roughness"), d("EPSMIN", "-", "lower bound of the relative roughness"),
    oi("REG", "1 bubble, 2 dispersed bubble, 3 slug, 4 churn, 5 annular, 0 none", kReg10Codes),
    od("VFRAC", "-", "gas void fraction; in annular flow the gas fraction of the core"),
    od("PGF", "Pa/m", "frictional pressure gradient"),
    od("PGH", "Pa/m", "hydrostatic pressure gradient"));

// IHCORR has no default, so the method must be chosen explicitly. A value other than 0, 1 or 2 is
// reported as -33 in IERR.
constexpr auto kBeggsBrillArgs = args(
    flag(), ierr(),
    i("IHCORR",
      "holdup correction: 0 none (the original method), 1 Payne et al. (1979), 2 "
      "Palmer (1975)"),
    d("D", "m", "inside diameter"), d("EPS", "-", "relative roughness"),
    d("EPSMIN", "-", "lower bound of the relative roughness"), d("RHOG", "kg/m3", "gas density"),
    d("RHOL", "kg/m3", "liquid density"), d("VISG", "Pa.s", "gas viscosity"),
    d("VISL", "Pa.s", "liquid viscosity"), d("SIGMA", "N/m", "surface tension"),
    d("VSG", "m/s", "gas superficial velocity"), d("VSL", "m/s", "liquid superficial velocity"),
    d("SINT", "-", "sine of the inclination above horizontal (negative downhill)"),
    d("GRAV", "m/s2", "gravitational acceleration"), d("P", "Pa", "pressure (accelerational term)"),
    oi("REG",
       "flow pattern: 1 segregated, 2 transition, 3 intermittent, 4 distributed, 0 one phase",
       kRegBbCodes),
    od("VFRAC", "-", "gas void fraction 1 - HL(theta)"),
    od("ACCF", "-", "accelerational factor 1 - Ek"),
    od("PGF", "Pa/m", "frictional pressure gradient"),
    od("PGH", "Pa/m", "hydrostatic pressure gradient"));

// There is no print flag or IERR here. The list has 46 parameters plus the appended STATUS, 47
// entries in all. IVISC, VISEM and OPT come last and have defaults of 0, which select the
// dispersion viscosity law and leave the special friction form off. VISEM is also written in that
// case, so its storage must be writable.
constexpr auto kGowArgs = args(
    d("D", "m", "pipe inside diameter"), d("EPS", "-", "relative wall roughness (roughness / D)"),
    d("ANG", "degree", "inclination from the horizontal, > 0 upward"),
    d("VSG", "m/s", "gas superficial velocity"), d("VSO", "m/s", "oil superficial velocity"),
    d("VSW", "m/s", "water superficial velocity"), d("RHOG", "kg/m3", "gas density"),
    d("RHOO", "kg/m3", "oil density"), d("RHOW", "kg/m3", "water density"),
    d("VISG", "Pa.s", "gas viscosity"), d("VISO", "Pa.s", "oil viscosity"),
    d("VISW", "Pa.s", "water viscosity"), d("SIGGO", "N/m", "gas-oil surface tension"),
    d("SIGGW", "N/m", "gas-water surface tension"),
    d("SIGOW", "N/m", "oil-water interfacial tension"),
    d("P", "Pa", "pressure (acceleration terms only)"),
    od("LAMO", "-", "no-slip oil fraction VSO/VM"),
    od("HW", "-", "water holdup of the cross-section"),
    od("HWF", "-", "water holdup of the film or layer"),
    od("DPDX", "Pa/m", "total pressure gradient (< 0 when the pressure falls along the flow)"),
    od("DPF", "Pa/m", "frictional part"), od("DPG", "Pa/m", "gravitational part"),
    od("DPA", "Pa/m", "accelerational part"),
    oi("IPAT", "gas-liquid pattern (GOW_IPAT_*)", kIpatCodes),
    oi("IPATOW", "oil-water pattern (GOW_IPATOW_*)", kIpatowCodes),
    od("VF", "m/s", "liquid velocity (film velocity in slug, stratified and annular flow)"),
    od("VC", "m/s", "gas velocity (core or slug pocket)"),
    od("HLF", "-", "liquid holdup of the film or layer"),
    od("SF", "m", "liquid-wetted wall perimeter"), od("SI", "m", "gas-liquid interface perimeter"),
    od("DELTA", "m", "film thickness 2*(film area)/(SF+SI); D/2 for liquid filling the pipe"),
    od("WWF", "-", "liquid-wetted fraction of the wall"),
    od("WWF0", "-", "wetted fraction of a flat interface at the film holdup"),
    od("WWFW", "-", "water-wetted fraction of the wall"),
    od("FE", "-", "liquid entrainment fraction"),
    od("FF", "-", "Fanning friction factor of the liquid at the wall"),
    od("FI", "-", "interfacial Fanning friction factor"),
    od("HLS", "-", "slug-body liquid holdup; in stratified and annular flow the overall holdup"),
    od("LU", "m", "slug-unit length"), od("LF", "m", "film-zone length"),
    od("FSLUG", "1/s", "slug frequency"), od("RLS", "-", "slug fraction (slug body / slug unit)"),
    oi("ITNO", "iteration count of the model's main iteration"),
    with_default(i("IVISC",
                   "-1 emulsion of viscosity VISEM, -2 liquid viscosity VISEM, other: "
                   "the dispersion viscosity law"),
                 0.0),
    with_default(io("VISEM", "Pa.s",
                    "read when IVISC is -1 or -2; otherwise written with the "
                    "liquid viscosity used"),
                 0.0),
    with_default(din("OPT", "-",
                     "option holding an integer; 1 selects the first small-pipe "
                     "interfacial-friction form"),
                 0.0),
    status("0 valid input, PIPECORR_GOW_INVALID invalid input"));

// The numbers in array_out are list indices: 1 is NXC and 2 is NYC. No compile-time check covers
// them, so they must be corrected by hand if an entry is inserted before them. With NXC = 40 and
// NYC = 30, STAB has 1200 values, and liquid index i at gas index j lies at i + 40 j.
constexpr auto kMapArgs =
    args(record("MAPIN", PIPECORR_TYPE_MAPIN, PIPECORR_ROLE_IN, 1, "input record, MODE = 0",
                kMapinFields),
         size_in("NXC", "caller's length of VSLGRD, must equal NX"),
         size_in("NYC", "caller's length of VSGGRD, must equal NY"),
         record("MAPDIM", PIPECORR_TYPE_MAPDIM, PIPECORR_ROLE_OUT, 1,
                "NX, NY, NCAP = 100; NVALID untouched", kMapdimFields),
         array_out("VSLGRD", "m/s", "liquid superficial velocities", 1),
         array_out("VSGGRD", "m/s", "gas superficial velocities", 2),
         array_out("STAB", "Pa/m", "signed stability value per cell, liquid index fastest", 1, 2),
         status("the function result: 0 success, 10 arrays do not fit, 20 invalid record, 30 a "
                "result not finite"));

// All seven curve arrays take their length from NPT at index 1 and are capped at
// PIPECORR_MAP_NCURVE, which is also the default of NPT. A larger NPT therefore does not enlarge
// the items per element. FSCOR is a single value per element, so unlike the curves it may be left
// out.
constexpr auto kPointArgs = args(
    record("MAPIN", PIPECORR_TYPE_MAPIN, PIPECORR_ROLE_IN, 1,
           "input record, MODE = 1; the point is (VSL, VSG)", kMapinFields),
    with_default(size_in("NPT", "length of each of the arrays 4-10"), PIPECORR_MAP_NCURVE),
    record("MAPDIM", PIPECORR_TYPE_MAPDIM, PIPECORR_ROLE_OUT, 1, "NX, NY, NVALID, NCAP",
           kMapdimFields),
    array_out("HFM", "-", "mean liquid holdup of the film zone", 1, -1, PIPECORR_MAP_NCURVE),
    array_out("LSLUG", "m", "slug body length", 1, -1, PIPECORR_MAP_NCURVE),
    array_out("LFILM", "m", "film zone length", 1, -1, PIPECORR_MAP_NCURVE),
    array_out("VT", "m/s", "translational velocity of the slug front", 1, -1, PIPECORR_MAP_NCURVE),
    array_out("FSLUG", "1/s", "slug frequency VT / (LFILM + LSLUG)", 1, -1, PIPECORR_MAP_NCURVE),
    array_out("DPUNIT", "Pa/m", "pressure gradient averaged over the slug unit, a pressure fall", 1,
              -1, PIPECORR_MAP_NCURVE),
    array_out("RLSLF", "-", "LSLUG / LFILM", 1, -1, PIPECORR_MAP_NCURVE),
    od("FSCOR", "1/s", "slug frequency from the empirical correlation at the point"),
    status("the function result: 0 success, 10 arrays do not fit, 20 invalid record, 30 a "
           "result not finite"));

// The heat exports take the same seven arrays, so the list is written once and only the text of
// the appended STATUS varies. HTTMP and HTRES are INOUT and thus required, because they carry
// starting values in; HTSTA is a pure output and may be left out.
#define PIPECORR_HEAT_ARGS(sta_meaning)                                                 \
    args(record("HTOPT", PIPECORR_TYPE_INT32, PIPECORR_ROLE_IN, HTOPT_LEN, "options",   \
                kHtoptFields),                                                          \
         record("HTGEO", PIPECORR_TYPE_DOUBLE, PIPECORR_ROLE_IN, HTGEO_LEN, "geometry", \
                kHtgeoFields),                                                          \
         record("HTFLO", PIPECORR_TYPE_DOUBLE, PIPECORR_ROLE_IN, HTFLO_LEN,             \
                "flow and outside condition", kHtfloFields),                            \
         record("HTPRP", PIPECORR_TYPE_DOUBLE, PIPECORR_ROLE_IN, HTPRP_LEN,             \
                "fluid properties and state", kHtprpFields),                            \
         record("HTTMP", PIPECORR_TYPE_DOUBLE, PIPECORR_ROLE_INOUT, HTTMP_LEN,          \
                "heat flux and temperatures", kHttmpFields),                            \
         record("HTRES", PIPECORR_TYPE_DOUBLE, PIPECORR_ROLE_INOUT, HTRES_LEN,          \
                "coefficients (estimate in, results out)", kHtresFields),               \
         record("HTSTA", PIPECORR_TYPE_INT32, PIPECORR_ROLE_OUT, HTSTA_LEN, "status",   \
                kHtstaFields),                                                          \
         status(sta_meaning))
// Shared by h1tube and hbtube, so its text names code 3 as belonging to hbtube only.
constexpr auto kH1Args = PIPECORR_HEAT_ARGS(
    "HTSTA[HTSTA_INCONV]: 0 converged, 1 not converged, 3 no solution (hbtube), 4 not finite");
// hctube needs its own text, because its codes 1 and 2 name the quantity that had not settled.
constexpr auto kHcArgs = PIPECORR_HEAT_ARGS(
    "HTSTA[HTSTA_INCONV]: 0 settled, 2 heat flux still changing, 1 wall temperature, 4 not "
    "finite");
#undef PIPECORR_HEAT_ARGS

// On failure OUT holds nothing new, so STATUS has to be checked before the derived values are
// used.
constexpr auto kDeriveArgs =
    args(record("PT", PIPECORR_TYPE_POINT, PIPECORR_ROLE_IN, 1, "the point", kPointFields),
         record("OUT", PIPECORR_TYPE_DERIVED, PIPECORR_ROLE_OUT, 1,
                "the derived inputs, written only on success", kDerivedFields),
         status("the function result: PIPECORR_POINT_OK or a PIPECORR_POINT_* code"));

// The builder i has no overload that takes codes, so the table is attached here by hand; std::size
// keeps the count tied to it.
constexpr PIPECORR_ARG corr_arg() {
    PIPECORR_ARG a = i("CORR", "PIPECORR_CORR_* number of the correlation");
    a.codes = kCorrCodes;
    a.ncodes = static_cast<int32_t>(std::size(kCorrCodes));
    return a;
}
// S is the one input in these lists that may be absent. Two results have to be checked: STATUS
// covers the point and the CORR number, while the correlation's own outcome is in the IERR field
// of OUT.
constexpr auto kGradientArgs = args(
    corr_arg(), record("PT", PIPECORR_TYPE_POINT, PIPECORR_ROLE_IN, 1, "the point", kPointFields),
    nullable(record("S", PIPECORR_TYPE_SETTINGS, PIPECORR_ROLE_IN, 1,
                    "settings; null: the defaults", kSettingsFields)),
    record("OUT", PIPECORR_TYPE_GRADIENT, PIPECORR_ROLE_OUT, 1, "the correlation's outputs",
           kGradientFields),
    status("the function result: that of pipecorr_derive_point, or -1 for an unknown CORR"));

// ---- typed calls ------------------------------------------------------------------

template <class T>
constexpr int32_t type_code() {
    using U = std::remove_cv_t<std::remove_pointer_t<T>>;
    // The pointer is removed before the const, so double, double* and const double* all give
    // PIPECORR_TYPE_DOUBLE; matches compares the passing separately. The final -1 marks a type
    // outside this list, so a new record type needs a branch here before its export can pass the
    // check.
    if constexpr (std::is_same_v<U, int32_t>)
        return PIPECORR_TYPE_INT32;
    else if constexpr (std::is_same_v<U, double>)
        return PIPECORR_TYPE_DOUBLE;
    else if constexpr (std::is_same_v<U, MAPIN>)
        return PIPECORR_TYPE_MAPIN;
    else if constexpr (std::is_same_v<U, MAPDIM>)
        return PIPECORR_TYPE_MAPDIM;
    else if constexpr (std::is_same_v<U, PIPECORR_POINT>)
        return PIPECORR_TYPE_POINT;
    else if constexpr (std::is_same_v<U, PIPECORR_DERIVED>)
        return PIPECORR_TYPE_DERIVED;
    else if constexpr (std::is_same_v<U, PIPECORR_SETTINGS>)
        return PIPECORR_TYPE_SETTINGS;
    else if constexpr (std::is_same_v<U, PIPECORR_GRADIENT>)
        return PIPECORR_TYPE_GRADIENT;
    else
        return -1;
}

template <class T>
T arg_of(void* p) noexcept {
    // Every slot of the argument array holds an address, whatever the prototype says. A pointer
    // parameter such as IERR gets that address itself, possibly null; a value parameter such as D
    // is read through it. A slot for a value must therefore point to a live object of exactly type
    // T.
    if constexpr (std::is_pointer_v<T>)
        return static_cast<T>(p);
    else
        return *static_cast<const T*>(p);
}

template <class R, class... A, std::size_t... I>
int32_t call_with(R (*f)(A...), void* const* a, std::index_sequence<I...>) noexcept {
    // Parameter k takes slot k, and the index sequence is as long as the parameter list. A slot
    // for an appended STATUS is thus not read here; the status reaches the caller through the
    // return value or an output.
    if constexpr (std::is_void_v<R>) {
        f(arg_of<A>(a[I])...);
        // The 0 only gives void exports the common signature. It is not a success code, and the
        // entry's result type VOID tells that it carries no information.
        return 0;
    } else {
        // The export's own result is handed on unchanged, which is the status for the exports of
        // kind PIPECORR_STATUS_RESULT.
        return f(arg_of<A>(a[I])...);
    }
}

// Making the export a template argument gives each one its own function with the same signature.
// That is what lets a single table hold calls to prototypes that differ in number and type of
// parameters.
template <auto F>
int32_t invoke(void* const* a) noexcept {
    // The lambda is a template only to recover R and A from the type of F. It is called at once,
    // with F as the argument from which they are deduced.
    return [a]<class R, class... A>(R (*f)(A...)) {
        return call_with(f, a, std::index_sequence_for<A...>{});
    }(F);
}

// The table's types and passing must be the prototype's, argument by argument.
template <class R, class... A, std::size_t N>
constexpr bool matches(R (*)(A...), const std::array<PIPECORR_ARG, N>& t) {
    // What is compared is type, passing and position. Names, units and roles are not, so two
    // neighbouring doubles swapped in a list still compile while their labels go to the wrong
    // parameters. The order within runs of equal types has to be checked against the prototype by
    // eye.
    constexpr int32_t types[] = {type_code<A>()...};
    constexpr bool refs[] = {std::is_pointer_v<A>...};
    // The table may be longer than the prototype, for an appended STATUS, but not shorter. Testing
    // this first keeps t[k] inside the array in the loop below.
    if (sizeof...(A) > N) return false;
    for (std::size_t k = 0; k < sizeof...(A); ++k) {
        if (t[k].type != types[k]) return false;
        if (t[k].passing != (refs[k] ? PIPECORR_BY_REFERENCE : PIPECORR_BY_VALUE)) return false;
        // This fails when an entry named STATUS stands among the real parameters, since args gave
        // it position 0.
        if (t[k].position != static_cast<int32_t>(k + 1)) return false;
    }
    // Whatever follows the real parameters must be an appended status. For GOW_MOD_mp_gow the loop
    // sees only k = 46; for pipes2 it does not run, because both counts are 23.
    for (std::size_t k = sizeof...(A); k < N; ++k)
        if (t[k].position != 0 || t[k].role != PIPECORR_ROLE_STATUS) return false;
    return true;
}

// Outputs the caller may leave out are written to kMaxOutBytes of spare
// storage; inputs that may be absent are read from it.
template <std::size_t N>
constexpr bool fits_spare(const std::array<PIPECORR_ARG, N>& t) {
    // Only optional entries count, so the caller-sized arrays, which array_out marks as required,
    // are skipped. For the rest the size is items times the bytes of one item, for example 1 times
    // 8 for an output made by od.
    for (const PIPECORR_ARG& a : t)
        if (!a.required && a.items * item_bytes(a.type) > static_cast<std::size_t>(kMaxOutBytes))
            return false;
    return true;
}

template <class R, class... A>
constexpr int32_t arity(R (*)(A...)) {
    // This count excludes an appended STATUS. It can thus be smaller than the length of the table,
    // as with 46 against 47 for GOW_MOD_mp_gow.
    return sizeof...(A);
}
template <class R, class... A>
constexpr int32_t result_type(R (*)(A...)) {
    // void has to be caught first, because type_code has no branch for it and would give -1.
    return std::is_void_v<R> ? PIPECORR_TYPE_VOID : type_code<R>();
}

// Returns the zero-based index, not the position. A name that is not found gives -1, the same
// value entry uses for no status item, so a status_item has to be spelt exactly as in the list.
template <std::size_t N>
constexpr int32_t index_of(const std::array<PIPECORR_ARG, N>& t, const char* name) {
    for (std::size_t k = 0; k < N; ++k)
        if (std::string_view(t[k].name) == name) return static_cast<int32_t>(k);
    return -1;
}

// Takes the first entry with the STATUS role: index 1, IERR, for the two-phase correlations, and
// the appended last entry for the other exports.
template <std::size_t N>
constexpr int32_t status_index(const std::array<PIPECORR_ARG, N>& t) {
    for (std::size_t k = 0; k < N; ++k)
        if (t[k].role == PIPECORR_ROLE_STATUS) return static_cast<int32_t>(k);
    return -1;
}

// Keeps the published description and the internal call data of an export in one row, so the same
// index is valid for both.
struct Entry {
    // The part copied into kPublic and handed to callers.
    PIPECORR_EXPORT pub;
    // The part reached through impl_at: the call wrapper and the index of the argument that
    // carries the status.
    ExportImpl impl;
};

// F is a template argument because invoke needs it at compile time. N and C are deduced from the
// tables, so the counts in the entry cannot be wrong. Nothing here compares F with t; that is left
// to the PIPECORR_CHECKED lines below.
template <auto F, std::size_t N, std::size_t C>
constexpr Entry entry(const char* name, const char* batch_name, const char* family,
                      const char* summary, const std::array<PIPECORR_ARG, N>& t,
                      const PIPECORR_CODE (&codes)[C], int32_t status_kind,
                      const char* status_item = nullptr) {
    Entry e{};
    e.pub.name = name;
    e.pub.batch_name = batch_name;
    e.pub.family = family;
    e.pub.summary = summary;
    // Stores a pointer into t, so t must be one of the namespace-scope lists. A temporary would
    // not be a valid constant here.
    e.pub.args = t.data();
    e.pub.status_codes = codes;
    e.pub.nargs = static_cast<int32_t>(N);
    // nscalar counts the parameters of the scalar export, nargs the entries of the list. They
    // differ by one where a STATUS was appended.
    e.pub.nscalar = arity(F);
    e.pub.result = result_type(F);
    e.pub.status_arg = status_index(t);
    e.pub.status_kind = status_kind;
    e.pub.nstatus = static_cast<int32_t>(C);
    // Taking the address is what instantiates the wrapper for this export.
    e.impl.call = &invoke<F>;
    // Tells which output holds the status when it is neither IERR nor the function result.
    // "IPATOW" gives index 24 in kGowArgs and "HTSTA" gives 6 in the heat lists; the remaining
    // entries get -1.
    e.impl.status_item = status_item ? index_of(t, status_item) : -1;
    return e;
}

// The &::fn names the global export and not something in this namespace. The three conditions are
// separate so that the message says which one failed. The last assertion has no semicolon, because
// the line that uses the macro supplies it.
#define PIPECORR_CHECKED(fn, table)                                                      \
    static_assert(matches(&::fn, table), #fn ": table and prototype disagree");          \
    static_assert(table.size() <= kMaxArgs, #fn ": argument list longer than kMaxArgs"); \
    static_assert(fits_spare(table), #fn ": an optional argument exceeds kMaxOutBytes")
// Each line must pair the same export and list as its row in kEntries. A new export needs both,
// since a row without a check here would compile with a list that does not fit.
PIPECORR_CHECKED(pipes1, kPipes2Args);
PIPECORR_CHECKED(pipes2, kPipes2Args);
PIPECORR_CHECKED(pipes4, kPipes4Args);
PIPECORR_CHECKED(pipes6, kPipes6Args);
PIPECORR_CHECKED(pipes7, kPipes7Args);
// pipes8 and pipes9 are checked on their own against the list of pipes6, so a change to one of the
// three prototypes that alters a type or passing stops the build instead of silently breaking the
// sharing.
PIPECORR_CHECKED(pipes8, kPipes6Args);
PIPECORR_CHECKED(pipes9, kPipes6Args);
PIPECORR_CHECKED(pipes10, kPipes10Args);
PIPECORR_CHECKED(pipecorr_beggs_brill, kBeggsBrillArgs);
PIPECORR_CHECKED(GOW_MOD_mp_gow, kGowArgs);
PIPECORR_CHECKED(CALCMAPRESULTS, kMapArgs);
PIPECORR_CHECKED(CALCPOINTRESULTS, kPointArgs);
PIPECORR_CHECKED(h1tube, kH1Args);
// hbtube shares the list of h1tube but has its own status table, because it alone can report
// NO_SOLUTION.
PIPECORR_CHECKED(hbtube, kH1Args);
PIPECORR_CHECKED(hctube, kHcArgs);
PIPECORR_CHECKED(pipecorr_derive_point, kDeriveArgs);
PIPECORR_CHECKED(pipecorr_point_gradient, kGradientArgs);
#undef PIPECORR_CHECKED

constexpr const char* kTwo = "twophase";

// The row number is the export's index, the one pipecorr_export_index returns and export_at takes.
// pipes1 is 0 and pipecorr_beggs_brill is 8. Inserting or moving a row renumbers the ones after
// it, so an index stored outside this table would then mean another export; appending at the end
// keeps the old numbers.
constexpr Entry kEntries[] = {
    entry<&::pipes1>("pipes1", "pipecorr_pipes1_batch", kTwo,
                     "slip correlation: separated-flow friction, slip-ratio void fraction",
                     kPipes2Args, kIerrCodes, PIPECORR_STATUS_IERR),
    entry<&::pipes2>("pipes2", "pipecorr_pipes2_batch", kTwo,
                     "separated-flow correlation: homogeneous void fraction, "
                     "Lockhart-Martinelli/Chisholm friction",
                     kPipes2Args, kIerrCodes, PIPECORR_STATUS_IERR),
    entry<&::pipes4>("pipes4", "pipecorr_pipes4_batch", kTwo,
                     "no-slip correlation with one empirical friction factor", kPipes4Args,
                     kIerrCodes, PIPECORR_STATUS_IERR),
    entry<&::pipes6>("pipes6", "pipecorr_pipes6_batch", kTwo, "Duns and Ros correlation",
                     kPipes6Args, kIerrCodes, PIPECORR_STATUS_IERR),
    entry<&::pipes7>("pipes7", "pipecorr_pipes7_batch", kTwo, "Hagedorn and Brown correlation",
                     kPipes7Args, kIerrCodes, PIPECORR_STATUS_IERR),
    entry<&::pipes8>("pipes8", "pipecorr_pipes8_batch", kTwo, "Orkiszewski correlation",
                     kPipes6Args, kIerrCodes, PIPECORR_STATUS_IERR),
    entry<&::pipes9>("pipes9", "pipecorr_pipes9_batch", kTwo,
                     "Aziz, Govier and Fogarasi correlation", kPipes6Args, kIerrCodes,
                     PIPECORR_STATUS_IERR),
    entry<&::pipes10>("pipes10", "pipecorr_pipes10_batch", kTwo,
                      "mechanistic correlation (bubble, dispersed bubble, slug, churn, annular)",
                      kPipes10Args, kIerrCodes, PIPECORR_STATUS_IERR),
    entry<&::pipecorr_beggs_brill>("pipecorr_beggs_brill", "pipecorr_beggs_brill_batch", kTwo,
                                   "Beggs and Brill correlation, every inclination",
                                   kBeggsBrillArgs, kIerrCodes, PIPECORR_STATUS_IERR),
    entry<&::GOW_MOD_mp_gow>("GOW_MOD_mp_gow", "pipecorr_GOW_MOD_mp_gow_batch", "threephase",
                             "mechanistic model of gas, oil and water in a straight pipe", kGowArgs,
                             kGowStatus, PIPECORR_STATUS_GOW, "IPATOW"),
    entry<&::CALCMAPRESULTS>("CALCMAPRESULTS", "pipecorr_CALCMAPRESULTS_batch", "flowmap",
                             "slug-flow map on a logarithmic velocity grid", kMapArgs, kMapStatus,
                             PIPECORR_STATUS_RESULT),
    entry<&::CALCPOINTRESULTS>("CALCPOINTRESULTS", "pipecorr_CALCPOINTRESULTS_batch", "flowmap",
                               "slug-unit curves at one operating point", kPointArgs, kMapStatus,
                               PIPECORR_STATUS_RESULT),
    entry<&::h1tube>("h1tube", "pipecorr_h1tube_batch", "tubeheat",
                     "single-phase tube-side coefficient", kH1Args, kConvStatus,
                     PIPECORR_STATUS_HTSTA, "HTSTA"),
    entry<&::hbtube>("hbtube", "pipecorr_hbtube_batch", "tubeheat",
                     "flow-boiling tube-side coefficient at one quality", kH1Args, kBoilStatus,
                     PIPECORR_STATUS_HTSTA, "HTSTA"),
    entry<&::hctube>("hctube", "pipecorr_hctube_batch", "tubeheat",
                     "condensation tube-side coefficient at one quality", kHcArgs, kCondStatus,
                     PIPECORR_STATUS_HTSTA, "HTSTA"),
    entry<&::pipecorr_derive_point>("pipecorr_derive_point", "pipecorr_derive_point_batch", "point",
                                    "the correlation inputs at an operating point", kDeriveArgs,
                                    kPointStatus, PIPECORR_STATUS_RESULT),
    entry<&::pipecorr_point_gradient>("pipecorr_point_gradient", "pipecorr_point_gradient_batch",
                                      "point", "one two-phase correlation at an operating point",
                                      kGradientArgs, kPointStatus, PIPECORR_STATUS_RESULT),
};

// Held as int32_t because that is the index type of the interface, so loops and comparisons need
// no casts.
constexpr int32_t kCount = static_cast<int32_t>(std::size(kEntries));

// The public array of PIPECORR_EXPORT, laid out contiguously.
constexpr auto kPublic = [] {
    // The rows of kEntries also contain the internal part, so a caller stepping through them as
    // PIPECORR_EXPORT would use the wrong stride. Copying the public halves in the same order
    // gives a plain array. Only pointers are copied; strings and argument lists stay shared with
    // kEntries.
    std::array<PIPECORR_EXPORT, std::size(kEntries)> r{};
    for (std::size_t k = 0; k < r.size(); ++k) r[k] = kEntries[k].pub;
    return r;
}();

}  // namespace

int32_t export_count() noexcept { return kCount; }
// The index is not checked, so it must lie in 0 to export_count() - 1. A -1 from
// pipecorr_export_index has to be caught before it gets here.
const PIPECORR_EXPORT& export_at(int32_t index) noexcept { return kPublic[index]; }
// The same range applies. Because kPublic was copied row by row, this is the call data of the
// export that export_at describes for the same index.
const ExportImpl& impl_at(int32_t index) noexcept { return kEntries[index].impl; }

}  // namespace pipecorr::batch

// Returns the first element of a constant array with static storage, so the caller reads it in
// place and must not free or modify it. The number of elements comes only through count.
extern "C" PIPECORR_API const PIPECORR_EXPORT* pipecorr_exports(int32_t* count) {
    // A caller that needs only the pointer may pass null for count.
    if (count) *count = pipecorr::batch::kCount;
    return pipecorr::batch::kPublic.data();
}

// Finds an export by its scalar or its batch name: "pipes4" and "pipecorr_pipes4_batch" both give
// 2. The comparison is exact and case-sensitive, and an unknown name gives -1. The search is
// linear over the table, so code that evaluates repeatedly should look the index up once and keep
// it.
extern "C" PIPECORR_API int32_t pipecorr_export_index(const char* name) {
    // strcmp must not be given a null pointer, so a null name is answered like an unknown one.
    if (!name) return -1;
    for (int32_t k = 0; k < pipecorr::batch::kCount; ++k) {
        const PIPECORR_EXPORT& e = pipecorr::batch::kPublic[k];
        // Both strings are set for every row of kEntries, so neither comparison meets a null. The
        // first match wins, which requires names to stay unique across the two columns.
        if (std::strcmp(e.name, name) == 0 || std::strcmp(e.batch_name, name) == 0) return k;
    }
    return -1;
}
