// Test helper: the seven heat-transfer records, every position filled with a
// sentinel so a test sees which positions an export writes.
#pragma once

#include <cstdint>

#include "pipecorr.h"

namespace pipecorr::test {

inline constexpr double kSentinel = -777.25;
inline constexpr int32_t kSentinelInt = 99;

struct HtRecords {
    int32_t opt[HTOPT_LEN];
    double geo[HTGEO_LEN];
    double flo[HTFLO_LEN];
    double prp[HTPRP_LEN];
    double tmp[HTTMP_LEN];
    double res[HTRES_LEN];
    int32_t sta[HTSTA_LEN];

    HtRecords() {
        for (auto& v : opt) v = kSentinelInt;
        for (auto& v : geo) v = kSentinel;
        for (auto& v : flo) v = kSentinel;
        for (auto& v : prp) v = kSentinel;
        for (auto& v : tmp) v = kSentinel;
        for (auto& v : res) v = kSentinel;
        for (auto& v : sta) v = kSentinelInt;
    }

    void run_h1() { h1tube(opt, geo, flo, prp, tmp, res, sta); }
    void run_hb() { hbtube(opt, geo, flo, prp, tmp, res, sta); }
    void run_hc() { hctube(opt, geo, flo, prp, tmp, res, sta); }
};

}  // namespace pipecorr::test
