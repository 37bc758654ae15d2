// Fuzz target of the three-phase model: any sixteen doubles, any viscosity
// mode and option. Every path must leave a pattern: a valid one, or the
// invalid-input signal with NaN gradients.
#include <cmath>
#include <cstdint>

#include "fuzz_input.h"
#include "pipecorr.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    pipecorr::fuzz::Input in(data, size);
    double x[16];
    for (double& v : x) v = in.real();
    const uint8_t mb = in.byte();
    const int32_t ivisc = (mb & 0x80) ? in.integer() : static_cast<int32_t>(mb % 4) - 2;
    double visem = in.real();
    const double opt = in.real();
    double o[24];
    for (double& v : o) v = 0.0;
    int32_t ipat = -99, ipatow = -99, itno = 0;
    GOW_MOD_mp_gow(x[0], x[1], x[2], x[3], x[4], x[5], x[6], x[7], x[8], x[9], x[10], x[11],
                   x[12], x[13], x[14], x[15], &o[0], &o[1], &o[2], &o[3], &o[4], &o[5], &o[6],
                   &ipat, &ipatow, &o[7], &o[8], &o[9], &o[10], &o[11], &o[12], &o[13], &o[14],
                   &o[15], &o[16], &o[17], &o[18], &o[19], &o[20], &o[21], &o[22], &o[23], &itno,
                   ivisc, &visem, &opt);
    if (ipat < 0 || ipat > 7) pipecorr::fuzz::fail("IPAT outside the codes", ipat);
    if (ipatow == 0 && !std::isnan(o[3])) pipecorr::fuzz::fail("invalid input without NaN", ipatow);
    // A result (a pattern) always has finite gradients.
    for (int i = 3; i < 7; ++i)
        if (ipatow != 0 && !std::isfinite(o[i])) pipecorr::fuzz::fail("result not finite", ipatow);
    return 0;
}
