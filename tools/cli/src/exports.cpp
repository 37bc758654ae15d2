/*
 * Holds the values of one export call and the table of all exports. Inputs are read by name, and a
 * missing one is a UsageError; outputs live in CallFrame's maps and start as a sentinel so that
 * unwritten ones can be recognised. Map entries do not move, so references handed out stay valid
 * while further outputs are added.
 */
#include "exports.h"

#include <bit>
#include <cstring>

#include "common.h"
#include "fields.h"

namespace pipecorr::cli {

double Inputs::operator[](const std::string& name) const {
    auto it = values.find(name);
    if (it == values.end()) throw UsageError("missing input " + name);
    return it->second;
}

int32_t Inputs::i(const std::string& name) const { return to_int32((*this)[name], name); }

namespace {
// A quiet NaN with a payload of its own: no export computes it.
constexpr uint64_t kSentinelBits = 0x7ff8'dead'beef'cafeULL;
}  // namespace

double CallFrame::sentinel_real() { return std::bit_cast<double>(kSentinelBits); }

// Compares bits because a NaN never equals itself; a NaN with any other bit pattern counts as a
// computed value.
bool CallFrame::is_sentinel(double v) { return std::bit_cast<uint64_t>(v) == kSentinelBits; }

double& CallFrame::real(const std::string& name) {
    return reals.try_emplace(name, sentinel_real()).first->second;
}

int32_t& CallFrame::integer(const std::string& name) {
    return ints.try_emplace(name, sentinel_int).first->second;
}

double& CallFrame::real_inout(const std::string& name) {
    return reals.insert_or_assign(name, in_[name]).first->second;
}

int32_t& CallFrame::integer_inout(const std::string& name) {
    return ints.insert_or_assign(name, in_.i(name)).first->second;
}

std::vector<double>& CallFrame::array(const std::string& name, size_t n) {
    auto& a = arrays[name];
    a.assign(n, sentinel_real());
    return a;
}

const std::vector<ExportSpec>& all_exports() {
    static const std::vector<ExportSpec> table = [] {
        std::vector<ExportSpec> t;
        // part is a copy of a const list element, so its specs can be moved from.
        for (auto part : {twophase_exports(), threephase_exports(), flowmap_exports(), tubeheat_exports()})
            for (auto& e : part) t.push_back(std::move(e));
        return t;
    }();
    return table;
}

const ExportSpec* find_export(const std::string& name) {
    for (const auto& e : all_exports())
        if (e.name == name) return &e;
    return nullptr;
}

}  // namespace pipecorr::cli
