// Random valid inputs of the three-phase model and one uniform call, for the
// property, concurrency, allocation and benchmark suites.
//
// Domain: pipes of 25-300 mm, relative roughness up to 1e-3, -90 to +90
// degrees; gas 0-20 m/s, oil and water 0-3 m/s (each sometimes zero, never all
// three); gas 1-150 kg/m3, oil 700-950, water 990-1100; gas 1e-5-3e-5 Pa.s,
// oil 5e-4-0.05, water 5e-4-1.5e-3; tensions 0.01-0.075 N/m; 1-200 bar; every
// viscosity mode and both interfacial-friction options.
#pragma once

#include <cmath>
#include <cstring>
#include <random>

#include "pipecorr.h"

namespace pipecorr::test {

struct GowInput {
    double D, EPS, ANG, VSG, VSO, VSW, RHOG, RHOO, RHOW, VISG, VISO, VISW, SIGGO, SIGGW, SIGOW, P;
    int32_t IVISC;
    double VISEM, OPT;
};

// Every output, zero-filled first so that results compare bytewise.
struct GowResult {
    double LAMO, HW, HWF, DPDX, DPF, DPG, DPA;
    int32_t IPAT, IPATOW;
    double VF, VC, HLF, SF, SI, DELTA, WWF, WWF0, WWFW, FE, FF, FI, HLS, LU, LF, FSLUG, RLS;
    int32_t ITNO, pad;
    double VISEM;
};

inline GowResult call_gow(const GowInput& in, double fill = 0.0) {
    GowResult r;
    std::memset(&r, 0, sizeof r);
    double* d[] = {&r.LAMO, &r.HW,  &r.HWF, &r.DPDX, &r.DPF,  &r.DPG,  &r.DPA,  &r.VF,
                   &r.VC,   &r.HLF, &r.SF,  &r.SI,   &r.DELTA, &r.WWF, &r.WWF0, &r.WWFW,
                   &r.FE,   &r.FF,  &r.FI,  &r.HLS,  &r.LU,   &r.LF,   &r.FSLUG, &r.RLS};
    for (double* p : d) *p = fill;
    r.IPAT = r.IPATOW = r.ITNO = -99;
    r.VISEM = in.VISEM;
    GOW_MOD_mp_gow(in.D, in.EPS, in.ANG, in.VSG, in.VSO, in.VSW, in.RHOG, in.RHOO, in.RHOW,
                   in.VISG, in.VISO, in.VISW, in.SIGGO, in.SIGGW, in.SIGOW, in.P, &r.LAMO, &r.HW,
                   &r.HWF, &r.DPDX, &r.DPF, &r.DPG, &r.DPA, &r.IPAT, &r.IPATOW, &r.VF, &r.VC,
                   &r.HLF, &r.SF, &r.SI, &r.DELTA, &r.WWF, &r.WWF0, &r.WWFW, &r.FE, &r.FF, &r.FI,
                   &r.HLS, &r.LU, &r.LF, &r.FSLUG, &r.RLS, &r.ITNO, in.IVISC, &r.VISEM, &in.OPT);
    return r;
}

inline GowInput random_gow(std::mt19937_64& rng) {
    std::uniform_real_distribution<double> u(0.0, 1.0);
    auto lu = [&](double a, double b) { return std::exp(std::log(a) + u(rng) * std::log(b / a)); };
    GowInput in;
    in.D = lu(0.025, 0.3);
    in.EPS = u(rng) * 1e-3;
    const double a = u(rng);
    in.ANG = a < 0.3 ? 0.0 : a < 0.5 ? 90.0 * (2 * u(rng) - 1) : 10.0 * (2 * u(rng) - 1);
    in.VSG = u(rng) < 0.1 ? 0.0 : lu(0.01, 20.0);
    in.VSO = u(rng) < 0.15 ? 0.0 : lu(0.005, 3.0);
    in.VSW = u(rng) < 0.15 ? 0.0 : lu(0.005, 3.0);
    if (in.VSG + in.VSO + in.VSW <= 0.0) in.VSW = 0.1;
    in.RHOG = lu(1.0, 150.0);
    in.RHOO = 700 + 250 * u(rng);
    in.RHOW = 990 + 110 * u(rng);
    in.VISG = 1e-5 + 2e-5 * u(rng);
    in.VISO = lu(5e-4, 0.05);
    in.VISW = 5e-4 + 1e-3 * u(rng);
    in.SIGGO = 0.01 + 0.02 * u(rng);
    in.SIGGW = 0.03 + 0.045 * u(rng);
    in.SIGOW = 0.01 + 0.03 * u(rng);
    in.P = lu(1e5, 2e7);
    const double m = u(rng);
    in.IVISC = m < 0.1 ? -1 : m < 0.2 ? -2 : 0;
    in.VISEM = lu(1e-3, 0.1);
    in.OPT = u(rng) < 0.5 ? 1.0 : 0.0;
    return in;
}

}  // namespace pipecorr::test
