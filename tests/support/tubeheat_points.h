// Random valid heat-transfer records for the property, concurrency,
// allocation and benchmark suites.
//
// Domain: tubes of 5-100 mm, 1-50 in parallel; liquids of 500-1400 kg/m3 and
// 1e-4-0.05 Pa.s, gases and vapours of 0.5-100 kg/m3; bulk temperatures
// 250-450 K; walls and outside temperatures within 60 K of the bulk; laminar
// to turbulent flow; every orientation, boundary condition and method code.
#pragma once

#include <cmath>
#include <random>

#include "support/tubeheat_records.h"

namespace pipecorr::test {

// Draws values straight from the caller's generator, held by reference, so successive records
// differ and the object must not outlive that generator.
class HtDraw {
public:
    explicit HtDraw(std::mt19937_64& rng) : rng_(rng) {}
    double u(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng_); }
    // Uniform in the logarithm, so both bounds must be positive and each decade is equally likely:
    // lu(50, 2e5) falls below about 3160 half of the time.
    double lu(double a, double b) { return std::exp(u(std::log(a), std::log(b))); }
    // N comes from the braced list, whose items must share one type. Repeating a value raises its
    // weight: {1.0, 1.0, 4.0, 37.0} yields 1.0 half of the time.
    template <class T, std::size_t N>
    T pick(const T (&v)[N]) {
        return v[std::uniform_int_distribution<std::size_t>(0, N - 1)(rng_)];
    }

private:
    std::mt19937_64& rng_;
};

// Hands back the flow area of all tubes together, which the callers need to turn a Reynolds number
// or a mass flux into the total flow W.
inline void ht_geometry(HtDraw& d, HtRecords& r, double& area) {
    const double D = d.u(0.005, 0.1);
    const double ntube = d.pick({1.0, 1.0, 4.0, 37.0});
    r.geo[HTGEO_NTUBE] = ntube;
    r.geo[HTGEO_D] = D;
    r.geo[HTGEO_ATUBE] = M_PI / 4 * D * D;
    r.geo[HTGEO_AIN] = 1.0;
    r.geo[HTGEO_AOUT] = d.pick({1.0, 1.2});
    area = r.geo[HTGEO_ATUBE] * ntube;
}

// Positions not assigned here keep the sentinels of the HtRecords constructor, including the
// property set that IFLD does not select.
inline HtRecords random_h1tube(std::mt19937_64& rng) {
    HtDraw d(rng);
    HtRecords r;
    double area;
    ht_geometry(d, r, area);
    r.geo[HTGEO_TLEN] = d.u(0.5, 10.0);
    r.geo[HTGEO_XSTART] = d.pick({0.0, 0.5 * r.geo[HTGEO_TLEN]});
    r.opt[HTOPT_IORNT] = d.pick({-1, 0, 1});
    r.opt[HTOPT_IBC] = d.pick({0, 1, 2, 3});
    r.opt[HTOPT_IFLD] = d.pick({-2, -1, 1, 2});
    r.opt[HTOPT_IMTH] = d.pick({1, 1, 2, 3});
    const double TB = d.u(280.0, 450.0);
    // The magnitude of IFLD selects the property set, 1 for liquid and 2 for gas; its sign is used
    // further down for the direction of heat flow. `set` is an offset into prp, added to each
    // property index.
    const int set = std::abs(r.opt[HTOPT_IFLD]) == 1 ? HTPRP_SET1 : HTPRP_SET2;
    const bool liquid = set == HTPRP_SET1;
    r.prp[set + HTPRP_RHO] = liquid ? d.u(600, 1200) : d.u(0.5, 50);
    r.prp[set + HTPRP_CP] = liquid ? d.u(1500, 4500) : d.u(1000, 2500);
    const double mu = liquid ? d.lu(2e-4, 0.05) : d.u(1e-5, 3e-5);
    r.prp[set + HTPRP_VIS] = mu;
    r.prp[set + HTPRP_COND] = liquid ? d.u(0.08, 0.7) : d.u(0.01, 0.1);
    // For the gas this is the ideal-gas expansion coefficient, 1/T: about 0.0033 per kelvin at 300
    // K.
    r.prp[set + HTPRP_BETA] = liquid ? d.lu(5e-5, 2e-3) : 1.0 / TB;
    r.prp[HTPRP_TB] = TB;
    const double Re = d.lu(50.0, 2e5);
    // Inverts Re = (W / area) * D / mu. With Re = 1e4, mu = 1e-3, D = 0.05 and four tubes, area is
    // 0.00785 and W about 1.57 kg/s.
    r.flo[HTFLO_W] = Re * mu * area / r.geo[HTGEO_D];
    // One sign drives TOUT, QF and TW, so the outside, the wall and the heat flux agree: all heat
    // the fluid when IFLD is positive and cool it when negative.
    const double sign = r.opt[HTOPT_IFLD] > 0 ? 1.0 : -1.0;
    r.flo[HTFLO_TOUT] = TB + sign * d.u(2.0, 60.0);
    r.flo[HTFLO_HOUT] = d.u(50.0, 5000.0);
    r.tmp[HTTMP_QF] = sign * d.u(1e3, 5e4);
    r.tmp[HTTMP_TW] = TB + sign * d.u(1.0, 40.0);
    r.tmp[HTTMP_VISW] = mu * d.u(0.5, 2.0);
    // Set before the call although it sits in the results record, so that zero and nonzero start
    // values both occur.
    r.res[HTRES_HIN] = d.pick({0.0, 500.0});
    return r;
}

// The ranges do not overlap between phases: the liquid is always denser, more viscous and more
// conductive than the vapour. Temperatures, quality and pressure are left to the callers.
inline void ht_two_phase_properties(HtDraw& d, HtRecords& r) {
    r.prp[HTPRP_RHOL] = d.u(500, 1400);
    r.prp[HTPRP_CPL] = d.u(1000, 4200);
    r.prp[HTPRP_VISL] = d.lu(1e-4, 2e-3);
    r.prp[HTPRP_KL] = d.u(0.06, 0.6);
    r.prp[HTPRP_SIGMA] = d.u(0.002, 0.06);
    r.prp[HTPRP_TVP] = d.u(10, 60);
    r.prp[HTPRP_HFG] = d.u(1e5, 2e6);
    r.prp[HTPRP_RHOV] = d.lu(1, 100);
    r.prp[HTPRP_CPV] = d.u(800, 2000);
    r.prp[HTPRP_VISV] = d.u(8e-6, 2e-5);
    r.prp[HTPRP_KV] = d.u(0.01, 0.05);
}

inline HtRecords random_hbtube(std::mt19937_64& rng) {
    HtDraw d(rng);
    HtRecords r;
    double area;
    ht_geometry(d, r, area);
    r.opt[HTOPT_IORNT] = d.pick({0, 1});
    r.opt[HTOPT_IBC] = d.pick({0, 1, 2, 3});
    r.opt[HTOPT_IMTH] = d.pick({0, 10, 11, 20, 21, 30, 31});
    ht_two_phase_properties(d, r);
    const double TBUB = d.u(250, 400);
    r.prp[HTPRP_TBUB] = TBUB;
    // Adding a non-negative step keeps the dew point at or above the bubble point; a step of zero
    // gives a fluid without temperature glide.
    r.prp[HTPRP_TDEW] = TBUB + d.pick({0.0, 5.0, 20.0});
    r.prp[HTPRP_PSAT] = d.lu(1e5, 5e6);
    const double TB = TBUB + d.u(0.0, 3.0);
    r.prp[HTPRP_TB] = TB;
    r.prp[HTPRP_XQ] = d.u(0.0, 0.995);
    r.prp[HTPRP_ZFAC] = d.lu(1e-6, 1e-3);
    r.flo[HTFLO_W] = d.lu(50, 1500) * area;
    // Outside and wall both lie above the bulk and QF is positive, so these records always
    // describe heating.
    r.flo[HTFLO_TOUT] = TB + d.u(2, 60);
    r.flo[HTFLO_HOUT] = d.u(500, 20000);
    r.flo[HTFLO_HLO] = 0.0;
    r.flo[HTFLO_HVAP] = d.u(100, 2000);
    r.tmp[HTTMP_QF] = d.u(1e3, 5e4);
    r.tmp[HTTMP_TW] = TB + d.u(1, 30);
    r.res[HTRES_HIN] = d.pick({0.0, 3000.0});
    return r;
}

inline HtRecords random_hctube(std::mt19937_64& rng) {
    HtDraw d(rng);
    HtRecords r;
    double area;
    ht_geometry(d, r, area);
    r.opt[HTOPT_IORNT] = d.pick({0, 1, 2});
    r.opt[HTOPT_IVAP] = d.pick({0, 1, 2, 3});
    r.opt[HTOPT_IDSH] = d.pick({0, 1});
    ht_two_phase_properties(d, r);
    r.prp[HTPRP_CPX] = d.u(0, 2000);
    const double TDEW = d.u(280, 420);
    r.prp[HTPRP_TDEW] = TDEW;
    r.prp[HTPRP_TVCODE] = d.pick({0.0, 31.0});
    const double TB = TDEW - d.u(0.0, 5.0);
    r.prp[HTPRP_TB] = TB;
    r.prp[HTPRP_XQ] = d.u(0.02, 0.98);
    r.prp[HTPRP_ZFAC] = d.lu(1e-6, 1e-3);
    // Needs HFG, so ht_two_phase_properties must have run before this line.
    r.prp[HTPRP_HFGM] = r.prp[HTPRP_HFG] * d.u(0.8, 1.2);
    r.prp[HTPRP_DTV1] = d.u(0, 5);
    r.prp[HTPRP_DTV2] = d.u(0, 5);
    r.prp[HTPRP_YV] = d.u(0.05, 0.9);
    r.prp[HTPRP_DYDT] = d.u(0.001, 0.05);
    r.prp[HTPRP_RMH] = d.u(0.5, 1.0);
    r.flo[HTFLO_W] = d.lu(20, 1000) * area;
    // The outside is always colder than the bulk, the reverse of random_hbtube. No wall
    // temperature or heat flux is drawn, so tmp stays at its sentinels.
    r.flo[HTFLO_TOUT] = TB - d.u(2, 40);
    r.flo[HTFLO_HOUT] = d.u(500, 20000);
    r.flo[HTFLO_HVAP] = d.u(100, 2000);
    r.flo[HTFLO_DPFR] = d.u(10, 2000);
    r.flo[HTFLO_SINCL] = d.u(-1.0, 1.0);
    r.res[HTRES_HIN] = d.pick({0.0, 2000.0});
    r.res[HTRES_HFILM] = d.pick({0.0, 5000.0});
    return r;
}

}  // namespace pipecorr::test
