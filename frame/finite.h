// Finite-value guards of the exports: a non-finite input is refused before
// anything is computed (-40), and a non-finite result is never reported as
// success (-41). Allocation-free; used by every two-phase export shim.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace pipecorr {

inline constexpr int32_t kInputNotFinite = -40;
inline constexpr int32_t kResultNotFinite = -41;

// One double input of an export: its position in the argument list, its name
// and its value.
struct InputArg {
    int32_t pos;
    const char* name;
    double value;
};

// True when every listed input is finite. Otherwise stores -40 (first error
// wins) and, with printing on, writes one line naming the first non-finite
// argument: "***<ROUTINE> ERROR: INPUT NOT FINITE, ARGUMENT <pos> <name>".
// The export then returns without storing anything.
bool inputs_finite(int32_t IPRINT, int32_t& IERR, std::string_view routine,
                   std::initializer_list<InputArg> args) noexcept;

// One double output of an export: position, name, the caller's location and
// whether it is also an input (in/out, such as a mass flux a choke reduces).
struct OutputArg {
    int32_t pos;
    const char* name;
    double* caller;
    bool inout = false;
};

// The outputs of one call, seen through local slots. The routine writes the
// slots (slot(i) for the i-th listed output); commit() copies every slot the
// routine wrote back to the caller - an output the routine leaves alone keeps
// the caller's value, as before - and then, if the call has not failed
// (IERR >= 0), checks them: a non-finite stored output sets -41 and, with
// printing on, "***<ROUTINE> ERROR: RESULT NOT FINITE, ARGUMENT <pos> <name>"
// names the first. The non-finite value stays stored (with IERR -41) so the
// host sees which output failed. In/out slots start from the caller's value
// and are always copied back. At most kMax outputs.
class StoredOutputs {
public:
    static constexpr std::size_t kMax = 8;

    StoredOutputs(int32_t IPRINT, int32_t& IERR, std::string_view routine,
                  std::initializer_list<OutputArg> outs) noexcept;
    double& slot(std::size_t i) noexcept { return value_[i]; }
    void commit() noexcept;

private:
    int32_t IPRINT_;
    int32_t& IERR_;
    std::string_view routine_;
    OutputArg arg_[kMax];
    double value_[kMax];
    std::size_t n_ = 0;
};

}  // namespace pipecorr
