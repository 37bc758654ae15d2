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

std::string ierr_meaning(int32_t code) {
    switch (code) {
    case -3: return "APGRAD: flow choked and the choke mode is 1";
    case -5: return "DRFRIC: input data unacceptable";
    case -14: return "P2FRIC: input data unacceptable";
    case -15: return "PVOID: input data unacceptable";
    case -18: return "PCFRIC: input data unacceptable";
    case -19: return "pipes6: no flow regime found";
    case -20: return "DRVOID: no legitimate void fraction";
    case -21: return "HBVOID: input data unacceptable";
    case -22: return "pipes8: no flow regime found";
    case -23: return "pipes8: no legitimate bubble-flow void fraction";
    case -24: return "pipes9: no legitimate void fraction";
    case -25: return "PGSLUG: input data unacceptable";
    case -26: return "PGSLUG: no legitimate void fraction";
    case -27: return "pipes9: no flow regime found";
    case -28: return "pipes10: no flow regime found";
    case -29: return "TRANB: iteration did not converge";
    case -30: return "ANNFB: input data unacceptable";
    case -31: return "FILMTH: iteration limit exceeded (the film equation has no root)";
    case -32: return "BEGGS_BRILL: input data unacceptable";
    case -33: return "BEGGS_BRILL: holdup-correction selector not 0, 1 or 2";
    case -34: return "BEGGS_BRILL: flow choked (kinetic-energy term Ek >= 1)";
    case -40: return "export: input not finite (nothing stored)";
    case -41: return "export: result not finite (the non-finite output stays stored)";
    default: break;
    }
    if (code >= 0) return "no error";
    return "error code passed in or not of this library";
}

std::string regime_name(const std::string& e, int32_t reg) {
    if (e == "pipes1" || e == "pipes2" || e == "pipes4") return reg == 0 ? "(no regimes)" : "?";
    if (e == "pipes7") return reg == 1 ? "bubble" : (reg == 0 ? "not bubble" : "?");
    if (e == "pipecorr_beggs_brill") {
        static const char* n[] = {"one phase", "segregated", "transition", "intermittent", "distributed"};
        return reg >= 0 && reg <= 4 ? n[reg] : "?";
    }
    if (e == "pipes10") {
        static const char* n[] = {"none", "bubble", "dispersed bubble", "slug", "churn", "annular"};
        return reg >= 0 && reg <= 5 ? n[reg] : "?";
    }
    static const char* n[] = {"none", "bubble", "slug", "transition", "mist"};
    return reg >= 0 && reg <= 4 ? n[reg] : "?";
}

}  // namespace pipecorr::cli
