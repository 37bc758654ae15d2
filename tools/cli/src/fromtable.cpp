// Export descriptions read from the library's export table: names,
// positions, units, meanings, fixed defaults and the meanings of codes. What
// the table does not hold - the calls, derived defaults, input checks and
// the tool's own notes - the family files add.
#include <cctype>
#include <stdexcept>

#include "fields.h"
#include "pipecorr.h"

namespace pipecorr::cli {
namespace {

// A family without an entry here keeps the table's own spelling as its title, so a family added to
// the table still works.
std::string family_title(const std::string& f) {
    if (f == "twophase") return "two-phase";
    if (f == "threephase") return "three-phase";
    if (f == "flowmap") return "flow map";
    if (f == "tubeheat") return "heat transfer";
    return f;
}

// Regime codes are shown as words ("SEGREGATED" reads "segregated"), other
// codes by their short name ("BUB", "O/W"); a code without a name by its
// meaning.
std::string code_text(const PIPECORR_CODE& c, bool words) {
    std::string s = c.name;
    if (s.empty()) return c.meaning;
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF, and a plain char can be negative.
    if (words)
        for (char& ch : s) ch = ch == '_' ? ' ' : static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

// Returns an empty function when the argument has no codes, so callers test it before calling, as
// regime_name does. Otherwise the closure keeps a raw pointer to the table's codes and not a copy,
// so the table must outlive it. A value missing from the list reads "?".
std::function<std::string(int32_t)> code_names(const PIPECORR_ARG& a) {
    if (!a.codes || a.ncodes == 0) return {};
    const PIPECORR_CODE* codes = a.codes;
    const int32_t n = a.ncodes;
    const bool words = std::string(a.name) == "REG";
    return [codes, n, words](int32_t v) {
        for (int32_t k = 0; k < n; ++k)
            if (codes[k].code == v) return code_text(codes[k], words);
        return std::string("?");
    };
}

// A negative extent[0] marks an argument that is not an array. spec_from_table has dealt with
// structs and arrays before it asks, so what fails there is another type or more than one item.
bool scalar(const PIPECORR_ARG& a) {
    return a.items <= 1 && a.extent[0] < 0 && (a.type == PIPECORR_TYPE_INT32 || a.type == PIPECORR_TYPE_DOUBLE);
}

// in_real builds the field for both types and the integer flag is set afterwards. The default is
// attached only when the table has one, which keeps a default of 0 distinct from a required input.
InputField input_of(const std::string& pos, const char* name, const char* unit, const char* meaning, int32_t type,
                    bool has_default, double default_value) {
    InputField f = in_real(pos, name, unit, meaning);
    f.integer = type == PIPECORR_TYPE_INT32;
    return has_default ? with_default(f, default_value) : f;
}

}  // namespace

// An unknown name throws logic_error, which ends in main as exit status 1 unless something catches
// it earlier. The result refers to the library's own table entry; nothing is copied.
const PIPECORR_EXPORT& library_entry(const std::string& name) {
    const int32_t k = pipecorr_export_index(name.c_str());
    if (k < 0) throw std::logic_error("export " + name + " is not in the library's export table");
    return pipecorr_exports(nullptr)[k];
}

// An empty result means that the export lists no such code; ierr_meaning uses this to choose its
// fallback. The code's name goes in front only for IERR-style status and only when it is not
// empty.
std::string status_text(const PIPECORR_EXPORT& x, int64_t code) {
    for (int32_t k = 0; k < x.nstatus; ++k)
        if (x.status_codes[k].code == code) {
            const PIPECORR_CODE& c = x.status_codes[k];
            return c.name[0] && x.status_kind == PIPECORR_STATUS_IERR ? std::string(c.name) + ": " + c.meaning
                                                                       : std::string(c.meaning);
        }
    return {};
}

// The lookup uses the status list of pipes6 whichever export is described, since spec_from_table
// attaches this function to every output with the status role. Codes not listed there are split by
// sign, because a negative value may simply be the one the caller passed in.
std::string ierr_meaning(int32_t code) {
    const std::string s = status_text(library_entry("pipes6"), code);
    if (!s.empty()) return s;
    if (code >= 0) return "no error";
    return "error code passed in or not of this library";
}

// The answer "?" covers three cases alike: no argument named REG, a REG without codes, and a code
// missing from its list.
std::string regime_name(const std::string& e, int32_t reg) {
    const PIPECORR_EXPORT& x = library_entry(e);
    for (int32_t k = 0; k < x.nscalar; ++k)
        if (std::string(x.args[k].name) == "REG") {
            auto names = code_names(x.args[k]);
            return names ? names(reg) : "?";
        }
    return "?";
}

// The order of the tests matters: status, struct, array, then scalar, with an argument taken by
// the first kind it matches. Inputs and outputs follow the order of the table's arguments.
ExportSpec spec_from_table(const std::string& name) {
    const PIPECORR_EXPORT& x = library_entry(name);
    ExportSpec e;
    e.name = x.name;
    e.family = family_title(x.family);
    e.title = x.summary;
    for (int32_t k = 0; k < x.nscalar; ++k) {
        const PIPECORR_ARG& a = x.args[k];
        const std::string pos = std::to_string(a.position);
        if (a.role == PIPECORR_ROLE_STATUS) {
            // The scalar call passes IERR in and out; the table's wording is
            // that of the batch form, which sets it to 0 for each element.
            e.inputs.push_back(
                with_default(in_int(pos, a.name, "status on entry (in/out); a negative value is kept"), 0.0));
            e.outputs.push_back(out_int(pos, a.name, "status (0 or the first error's code)", ierr_meaning));
            continue;
        }
        if (a.type == PIPECORR_TYPE_MAPIN || a.type == PIPECORR_TYPE_MAPDIM) {
            // A struct record: its members, by byte offset.
            for (int32_t f = 0; f < a.nfields; ++f) {
                const PIPECORR_FIELD& m = a.fields[f];
                if (a.role == PIPECORR_ROLE_OUT) {
                    OutputField o = out_int(pos, m.name, m.meaning);
                    if (m.type != PIPECORR_TYPE_INT32) o = out_real(pos, m.name, m.unit, m.meaning);
                    e.outputs.push_back(o);
                } else {
                    // A member's position is the argument name plus the byte offset: offset 16 in
                    // an argument named M reads "M+16". Output members carry the position of the
                    // whole record instead.
                    e.inputs.push_back(input_of(std::string(a.name) + "+" + std::to_string(m.offset), m.name, m.unit,
                                                m.meaning, m.type, m.has_default != 0, m.default_value));
                }
            }
            continue;
        }
        // This has to come before scalar(), which is false for extent[0] >= 0 and would turn every
        // array into the error below.
        if (a.extent[0] >= 0) {
            e.outputs.push_back(out_array(pos, a.name, a.unit, a.meaning));
            continue;
        }
        if (!scalar(a)) throw std::logic_error(e.name + ": argument " + a.name + " is not a scalar or a struct");
        // Every role except OUT counts as input, and INOUT sets both flags, so such an argument
        // gives one input and one output with the same name and position.
        const bool in = a.role != PIPECORR_ROLE_OUT;
        const bool out = a.role == PIPECORR_ROLE_OUT || a.role == PIPECORR_ROLE_INOUT;
        if (a.role == PIPECORR_ROLE_FLAG) {
            e.print_flag = true;
            e.inputs.push_back(input_of(pos, a.name, a.unit, (std::string(a.meaning) + " (--print sets 1)").c_str(),
                                        a.type, a.has_default != 0, a.default_value));
            continue;
        }
        if (in) e.inputs.push_back(input_of(pos, a.name, a.unit, a.meaning, a.type, a.has_default != 0, a.default_value));
        if (out) {
            if (a.type == PIPECORR_TYPE_INT32)
                e.outputs.push_back(out_int(pos, a.name, a.meaning, code_names(a)));
            else
                e.outputs.push_back(out_real(pos, a.name, a.unit, a.meaning));
        }
    }
    return e;
}

// The reference allows editing the entry in place; do not keep it across a push_back to the list.
// A misspelt name throws instead of leaving a field silently unchanged.
InputField& input_field(ExportSpec& e, const std::string& name) {
    for (auto& f : e.inputs)
        if (f.name == name) return f;
    throw std::logic_error(e.name + ": no input " + name);
}

OutputField& output_field(ExportSpec& e, const std::string& name) {
    for (auto& f : e.outputs)
        if (f.name == name) return f;
    throw std::logic_error(e.name + ": no output " + name);
}

}  // namespace pipecorr::cli
