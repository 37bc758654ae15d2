// Builders for the argument tables of the export descriptions.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "common.h"
#include "exports.h"
#include "pipecorr.h"

namespace pipecorr::cli {

inline InputField in_real(std::string pos, std::string name, std::string unit, std::string meaning) {
    InputField f;
    f.pos = std::move(pos);
    f.name = std::move(name);
    f.unit = std::move(unit);
    f.meaning = std::move(meaning);
    return f;
}

inline InputField in_int(std::string pos, std::string name, std::string meaning) {
    InputField f = in_real(std::move(pos), std::move(name), "-", std::move(meaning));
    f.integer = true;
    return f;
}

inline InputField with_default(InputField f, double v) {
    f.fixed_default = v;
    f.default_text = exact(v);
    return f;
}

inline InputField with_default(InputField f, std::function<double(const Inputs&)> fn, std::string text) {
    f.derived_default = std::move(fn);
    f.default_text = std::move(text);
    return f;
}

inline OutputField out_real(std::string pos, std::string name, std::string unit, std::string meaning) {
    OutputField f;
    f.pos = std::move(pos);
    f.name = std::move(name);
    f.unit = std::move(unit);
    f.meaning = std::move(meaning);
    return f;
}

inline OutputField out_int(std::string pos, std::string name, std::string meaning,
                           std::function<std::string(int32_t)> names = {}) {
    OutputField f = out_real(std::move(pos), std::move(name), "-", std::move(meaning));
    f.kind = OutKind::Int;
    f.code_name = std::move(names);
    return f;
}

inline OutputField out_array(std::string pos, std::string name, std::string unit, std::string meaning) {
    OutputField f = out_real(std::move(pos), std::move(name), std::move(unit), std::move(meaning));
    f.kind = OutKind::Array;
    return f;
}

// Input checks shared by the export descriptions; each names the argument.
inline void require_positive(const Inputs& in, const std::string& name, const std::string& what) {
    if (!(in[name] > 0.0))
        throw UsageError(name + ": must be positive (" + what + "), got " + exact(in[name]));
}

inline void require_nonnegative(const Inputs& in, const std::string& name, const std::string& what) {
    if (!(in[name] >= 0.0))
        throw UsageError(name + ": must not be negative (" + what + "), got " + exact(in[name]));
}

// The library's export table: the entry of an export (std::logic_error when
// it has none), the description of its arguments (every scalar argument and
// the members of struct records), and the meaning of a per-element status.
const PIPECORR_EXPORT& library_entry(const std::string& name);
ExportSpec spec_from_table(const std::string& name);
std::string status_text(const PIPECORR_EXPORT& x, int64_t code);
InputField& input_field(ExportSpec& e, const std::string& name);
OutputField& output_field(ExportSpec& e, const std::string& name);

std::vector<ExportSpec> twophase_exports();
std::vector<ExportSpec> threephase_exports();
std::vector<ExportSpec> flowmap_exports();
std::vector<ExportSpec> tubeheat_exports();

}  // namespace pipecorr::cli
