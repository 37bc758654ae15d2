// Fuzz target of the nine two-phase correlations: one of the first eight chosen
// by the first byte (the seed corpus was made for that choice), and Beggs and
// Brill on the same numbers every time (holdup correction 0..2, or 3 to reach
// the selector error).
#include <cmath>
#include <cstdint>

#include "fuzz_input.h"
#include "pipecorr.h"

// Decodes a selector, print flag, starting status, 24 doubles and an option in a fixed order, then
// makes two calls: the selected correlation, and Beggs and Brill on the same doubles. Both start
// from the same status, either 0 or an error already set. The checks abort on a code outside the
// known table or a replaced earlier error; void fraction and pattern number are checked only after
// the second call.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    pipecorr::fuzz::Input in(data, size);
    pipecorr_set_diagnostic_sink(pipecorr::fuzz::quiet_sink, nullptr);
    const uint8_t which = in.byte() % 8;
    const int32_t iprint = in.byte() & 1;
    // One byte value in eight presets an error, to exercise the rule that an already negative
    // status is kept; an exhausted input reads as 0 and so also gives -1.
    int32_t ierr = (in.byte() & 7) == 0 ? -1 : 0;
    const int32_t ierr0 = ierr;
    double x[24];
    for (double& v : x) v = in.real();
    const int32_t opt = in.integer();
    int32_t reg = 0;
    // gm is a copy because cases 3 to 5 pass it by pointer; x[1] then keeps its value for the
    // second call.
    double gm = x[1], vfrac = 0, accf = 0, pgf = 0, pgh = 0, rhom = 0;
    switch (which) {
        case 0:
        case 1: {
            auto fn = which == 0 ? &::pipes1 : &::pipes2;
            fn(iprint, &ierr, x[0], x[1], x[2], x[3], x[4], x[5], x[6], x[7], x[8], x[9], x[10],
               x[11], x[12], x[13], x[14], x[15], x[16], &reg, &vfrac, &pgf, &pgh);
            break;
        }
        case 2:
            ::pipes4(iprint, &ierr, opt, x[1], x[2], x[3], x[0], x[4], x[5], x[6], x[7], x[8],
                     x[9], x[10], x[11], &reg, &rhom, &vfrac, &pgf, &pgh);
            break;
        case 3:
        case 4:
        case 5: {
            auto fn = which == 3 ? &::pipes6 : which == 4 ? &::pipes8 : &::pipes9;
            fn(iprint, &ierr, x[0], &gm, x[2], x[3], x[4], x[5], x[6], x[7], x[8], x[9], x[10],
               x[11], x[12], x[13], x[14], x[15], x[16], x[17], x[18], x[19], &reg, &vfrac, opt,
               &accf, &pgf, &pgh);
            break;
        }
        case 6:
            ::pipes7(iprint, &ierr, x[0], x[1], x[2], x[3], x[4], x[5], x[6], x[7], x[8], x[9],
                     x[10], x[11], x[12], x[13], x[14], x[15], x[16], &reg, &vfrac, &pgf, &pgh);
            break;
        default:
            ::pipes10(iprint, &ierr, x[0], x[1], x[2], x[3], x[4], x[5], x[6], x[7], x[8], x[9],
                      x[10], x[11], x[12], x[13], &reg, &vfrac, &pgf, &pgh);
            break;
    }
    // The preset -1 is not in the table, so an unchanged status has to be accepted before the
    // lookup.
    if (ierr != ierr0 && !pipecorr::fuzz::known_code(ierr)) pipecorr::fuzz::fail("IERR outside the table", ierr);
    // Selector 6, pipes7, is exempt here: it may replace the preset -1, but only with a code from
    // the table.
    if (ierr0 < 0 && ierr != ierr0 && which != 6)
        pipecorr::fuzz::fail("first error overwritten", ierr);

    // Restarts from ierr0 so that an error from the first call does not carry over.
    int32_t bb = ierr0;
    ::pipecorr_beggs_brill(iprint, &bb, opt & 3, x[0], x[1], x[2], x[3], x[4], x[5], x[6], x[7],
                           x[8], x[9], x[10], x[11], x[12], &reg, &vfrac, &accf, &pgf, &pgh);
    if (bb != ierr0 && !pipecorr::fuzz::known_code(bb))
        pipecorr::fuzz::fail("IERR outside the table", bb);
    if (ierr0 < 0 && bb != ierr0) pipecorr::fuzz::fail("first error overwritten", bb);
    // A holdup is a fraction whatever the inputs; REG is a pattern number.
    if (bb == 0 && !(vfrac >= 0.0 && vfrac <= 1.0) && !std::isnan(vfrac))
        pipecorr::fuzz::fail("void fraction outside [0, 1]", reg);
    if (bb == 0 && (reg < 0 || reg > 4)) pipecorr::fuzz::fail("pattern number", reg);
    return 0;
}
