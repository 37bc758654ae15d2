// Fuzz target of the three heat-transfer exports: any record contents.
#include <cstdint>

#include "fuzz_input.h"
#include "pipecorr.h"

// Fills six argument arrays from the input, zeroes the status array, and calls one export picked
// by the first byte modulo 3. Results are not inspected, so a finding here is a crash, a hang or a
// sanitizer report.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    pipecorr::fuzz::Input in(data, size);
    const uint8_t which = in.byte() % 3;
    int32_t opt[HTOPT_LEN];
    double geo[HTGEO_LEN], flo[HTFLO_LEN], prp[HTPRP_LEN], tmp[HTTMP_LEN], res[HTRES_LEN];
    int32_t sta[HTSTA_LEN];
    for (int32_t& v : opt) {
        // Mostly small option codes, sometimes any integer.
        const uint8_t b = in.byte();
        // Small codes span -4..35: b = 45 gives 45 % 40 - 4 = 1.
        v = (b & 0x80) ? in.integer() : static_cast<int32_t>(b % 40) - 4;
    }
    for (double& v : geo) v = in.real();
    for (double& v : flo) v = in.real();
    for (double& v : prp) v = in.real();
    for (double& v : tmp) v = in.real();
    for (double& v : res) v = in.real();
    for (int32_t& v : sta) v = 0;
    switch (which) {
        case 0: h1tube(opt, geo, flo, prp, tmp, res, sta); break;
        case 1: hbtube(opt, geo, flo, prp, tmp, res, sta); break;
        default: hctube(opt, geo, flo, prp, tmp, res, sta); break;
    }
    return 0;
}
