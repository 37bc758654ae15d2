// Finite-value guards of the exports (see finite.h).
#include "frame/finite.h"

#include <bit>
#include <cmath>

#include "frame/frame.h"

namespace pipecorr {

namespace {

// A quiet NaN with a payload no arithmetic produces: a slot still holding it
// was not written by the routine.
constexpr uint64_t kUnwrittenBits = 0x7ff8'5107'ed00'0000ull;

bool unwritten(double v) noexcept { return std::bit_cast<uint64_t>(v) == kUnwrittenBits; }

void report(int32_t IPRINT, int32_t& IERR, int32_t code, std::string_view routine,
            std::string_view what, int32_t pos, const char* name) noexcept {
    store_ierr(IERR, code);
    if (!printing(IPRINT)) return;
    Line line;
    line.text("***").text(routine).text(" ERROR: ").text(what).text(", ARGUMENT ");
    line.integer(pos, pos < 10 ? 1 : 2).text(" ").text(name).emit();
}

}  // namespace

bool inputs_finite(int32_t IPRINT, int32_t& IERR, std::string_view routine,
                   std::initializer_list<InputArg> args) noexcept {
    for (const InputArg& a : args) {
        if (!std::isfinite(a.value)) {
            report(IPRINT, IERR, kInputNotFinite, routine, "INPUT NOT FINITE", a.pos, a.name);
            return false;
        }
    }
    return true;
}

StoredOutputs::StoredOutputs(int32_t IPRINT, int32_t& IERR, std::string_view routine,
                             std::initializer_list<OutputArg> outs) noexcept
    : IPRINT_(IPRINT), IERR_(IERR), routine_(routine) {
    for (const OutputArg& o : outs) {
        if (n_ == kMax) break;
        arg_[n_] = o;
        value_[n_] = o.inout ? *o.caller : std::bit_cast<double>(kUnwrittenBits);
        ++n_;
    }
}

void StoredOutputs::commit() noexcept {
    const OutputArg* bad = nullptr;
    for (std::size_t i = 0; i < n_; ++i) {
        if (!arg_[i].inout && unwritten(value_[i])) continue;
        *arg_[i].caller = value_[i];
        if (!bad && !std::isfinite(value_[i])) bad = &arg_[i];
    }
    if (bad && IERR_ >= 0)
        report(IPRINT_, IERR_, kResultNotFinite, routine_, "RESULT NOT FINITE", bad->pos, bad->name);
}

}  // namespace pipecorr
