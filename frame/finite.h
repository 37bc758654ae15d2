// Finite-value guards of the exports: a non-finite input is refused before
// anything is computed (-40), and a non-finite result is never reported as
// success (-41). Inline and allocation-free: the common path is a few integer
// tests on the bit patterns (no floating-point flag is raised); names and
// positions are only read when a guard fires. Used by every two-phase export.
//
// An export shim uses them in three steps (the tables list each double
// argument by position and name, in the order the values are passed):
//
//   constexpr ArgName kIn[] = {{3, "D"}, {4, "GM"}, ...};
//   constexpr ArgName kOut[] = {{21, "VFRAC"}, {22, "PGF"}, {23, "PGH"}};
//   if (!inputs_finite(IPRINT, *IERR, "PIPES2", kIn, D, GM, ...)) return;
//   StoredOutputs out(IPRINT, *IERR, "PIPES2", kOut, VFRAC, PGF, PGH);
//   pipecorr::pipes2(..., out.slot(0), out.slot(1), out.slot(2));
//   out.commit();
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace pipecorr {

inline constexpr int32_t kInputNotFinite = -40;
inline constexpr int32_t kResultNotFinite = -41;

// NaN and the infinities are the doubles whose exponent bits are all set.
constexpr bool finite_bits(double v) noexcept {
    constexpr uint64_t kExponent = 0x7ff0'0000'0000'0000ull;
    return (std::bit_cast<uint64_t>(v) & kExponent) != kExponent;
}

// Stores code (first error wins) and, with printing on, writes
// "***<ROUTINE> ERROR: <what>, ARGUMENT <pos> <name>".
void report_not_finite(int32_t IPRINT, int32_t& IERR, int32_t code, std::string_view routine,
                       std::string_view what, int32_t pos, const char* name) noexcept;

// Position and name of one double argument of an export, and whether it is
// an in/out argument (for outputs: a value such as a mass flux that a choke
// reduces). An export lists them once, in a static table.
struct ArgName {
    int32_t pos;
    const char* name;
    bool inout = false;
};

// Sign bit set when v is NaN or infinite: the exponent field plus one unit of
// it carries into bit 63 exactly when the field is all ones.
constexpr uint64_t not_finite_flag(double v) noexcept {
    constexpr uint64_t kExponent = 0x7ff0'0000'0000'0000ull;
    return ((std::bit_cast<uint64_t>(v) & kExponent) + (1ull << 52)) & (1ull << 63);
}

// The cold path of inputs_finite: reports the first non-finite of n values.
void report_input_not_finite(int32_t IPRINT, int32_t& IERR, std::string_view routine,
                             const ArgName* names, const double* values, std::size_t n) noexcept;

// True when all N inputs (values in the order of the table) are finite.
// Otherwise stores -40 (first error wins) and, with printing on, writes one
// line naming the first non-finite argument:
// "***<ROUTINE> ERROR: INPUT NOT FINITE, ARGUMENT <pos> <name>". The export
// then returns without storing anything.
template <std::size_t N, class... V>
[[gnu::always_inline]] inline bool inputs_finite(int32_t IPRINT, int32_t& IERR,
                                                 std::string_view routine,
                                                 const ArgName (&names)[N], V... values) noexcept {
    static_assert(sizeof...(V) == N, "one value per listed input");
    if ((not_finite_flag(values) | ...) == 0) [[likely]]
        return true;
    const double v[] = {values...};
    report_input_not_finite(IPRINT, IERR, routine, names, v, N);
    return false;
}

// The N double outputs of one call, seen through local slots. The routine
// writes the slots (slot(i) for the i-th output of the table); commit() copies
// every slot the routine wrote back to the caller - an output the routine
// leaves alone keeps the caller's value, as before - and then, if the call has
// not failed (IERR >= 0), checks them: a non-finite stored output sets -41
// and, with printing on, "***<ROUTINE> ERROR: RESULT NOT FINITE, ARGUMENT
// <pos> <name>" names the first in table order. The non-finite value stays
// stored (with IERR -41) so the host sees which output failed. In/out slots
// start from the caller's value and are always copied back.
template <std::size_t N>
class StoredOutputs {
public:
    template <class... P>
    StoredOutputs(int32_t IPRINT, int32_t& IERR, std::string_view routine,
                  const ArgName (&names)[N], P*... caller) noexcept
        : IPRINT_(IPRINT), IERR_(IERR), routine_(routine), names_(names), caller_{caller...} {
        static_assert(sizeof...(P) == N, "one caller location per listed output");
#pragma GCC unroll 8
        for (std::size_t i = 0; i < N; ++i)
            value_[i] = names[i].inout ? *caller_[i] : std::bit_cast<double>(kUnwritten);
    }
    double& slot(std::size_t i) noexcept { return value_[i]; }
    void commit() noexcept {
        std::size_t bad = N;
#pragma GCC unroll 8
        for (std::size_t i = 0; i < N; ++i) {
            if (!names_[i].inout && std::bit_cast<uint64_t>(value_[i]) == kUnwritten) continue;
            *caller_[i] = value_[i];
            if (bad == N && !finite_bits(value_[i])) bad = i;
        }
        if (bad < N && IERR_ >= 0)
            report_not_finite(IPRINT_, IERR_, kResultNotFinite, routine_, "RESULT NOT FINITE",
                              names_[bad].pos, names_[bad].name);
    }

private:
    // A quiet NaN with a payload no arithmetic produces (computed NaNs carry
    // none, and the inputs are finite): a slot still holding it was not
    // written by the routine.
    static constexpr uint64_t kUnwritten = 0x7ff8'5107'ed00'0000ull;

    int32_t IPRINT_;
    int32_t& IERR_;
    std::string_view routine_;
    const ArgName (&names_)[N];
    double* caller_[N];
    double value_[N];
};

}  // namespace pipecorr
