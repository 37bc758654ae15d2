// Finite-value guards of the exports (see finite.h): the diagnostic record.
#include "frame/finite.h"

#include "frame/frame.h"

namespace pipecorr {

// Turns a failed finite check into a status code and one diagnostic line: the scan stops at the
// first bad input, and the code goes to the status word before the print test, so it does not
// depend on printing.
void report_not_finite(int32_t IPRINT, int32_t& IERR, int32_t code, std::string_view routine,
                       std::string_view what, int32_t pos, const char* name) noexcept {
    store_ierr(IERR, code);
    if (!printing(IPRINT)) return;
    Line line;
    line.text("***").text(routine).text(" ERROR: ").text(what).text(", ARGUMENT ");
    // The width follows the position so no padding appears: 3 takes one column, 21 takes two, and
    // 100 would come out as two asterisks.
    line.integer(pos, pos < 10 ? 1 : 2).text(" ").text(name).emit();
}

void report_input_not_finite(int32_t IPRINT, int32_t& IERR, std::string_view routine,
                             const ArgName* names, const double* values, std::size_t n) noexcept {
    for (std::size_t i = 0; i < n; ++i) {
        if (!finite_bits(values[i])) {
            report_not_finite(IPRINT, IERR, kInputNotFinite, routine, "INPUT NOT FINITE",
                              names[i].pos, names[i].name);
            return;
        }
    }
}

}  // namespace pipecorr
