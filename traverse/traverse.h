// Pressure traverse along a well or line, VLP curves, inflow relations and
// the operating point: the internal C++ core behind include/pipecorr/traverse.h.
#pragma once

#include <cstdint>

#include "blackoil/blackoil.h"
#include "pipecorr/traverse.h"

namespace pipecorr::traverse {

// The default options (see pipecorr_traverse_defaults).
PIPECORR_TRAVERSE_OPTIONS default_options() noexcept;

// The inputs checked together; PIPECORR_TRAV_OK or the first BAD_* code.
int32_t validate(const PIPECORR_WELL& well, const PIPECORR_FLUID& fluid, const PIPECORR_RATES& rates,
                 const PIPECORR_TRAVERSE_OPTIONS& opt) noexcept;

// The traverse (see pipecorr_traverse); out may be null.
int32_t run(const PIPECORR_WELL& well, const PIPECORR_FLUID& fluid, const PIPECORR_RATES& rates,
            const PIPECORR_TRAVERSE_OPTIONS& opt, PIPECORR_TRAVERSE_POINT* out, int32_t capacity,
            PIPECORR_TRAVERSE_RESULT& res) noexcept;

// Rows a traverse may write, -1 for invalid input, -2 beyond int32.
int32_t capacity(const PIPECORR_WELL& well, const PIPECORR_TRAVERSE_OPTIONS& opt) noexcept;

// The far-end pressure for each liquid rate (see pipecorr_vlp).
int32_t vlp(const PIPECORR_WELL& well, const PIPECORR_FLUID& fluid, const PIPECORR_RATES& rates,
            const PIPECORR_TRAVERSE_OPTIONS& opt, const double* ql, int32_t nq, double* pend,
            int32_t* status) noexcept;

// Black-oil properties in SI (see pipecorr_blackoil).
int32_t blackoil_si(const PIPECORR_FLUID& fluid, double p, double t, PIPECORR_BLACKOIL_PROPS& out) noexcept;

// True vertical depth increment of survey interval i (from point i to i+1).
double tvd_step(const PIPECORR_WELL& well, int32_t i) noexcept;

// Shiu and Beggs (1980) relaxation distance of Ramey's heat-loss solution, m,
// from the total mass flow (kg/s), the stock-tank liquid density (kg/m3), the
// diameter (m), the wellhead gauge pressure (Pa), the oil gravity (degAPI) and
// the gas specific gravity (air = 1); the fit itself takes lbm/s, lbm/ft3, in,
// psig, degAPI and gives ft (converted here).
double shiu_beggs_relaxation(double mass_flow, double rho_liquid, double d, double pwh_gauge, double api,
                             double gas_sg) noexcept;

// Inflow relation and the operating point (see the exports).
double ipr_pwf(const PIPECORR_IPR& ipr, double q) noexcept;
int32_t operating_point(const double* ql, const double* pend, const int32_t* status, int32_t nq,
                        const PIPECORR_IPR& ipr, double& qop, double& pop, int32_t& ncross) noexcept;

}  // namespace pipecorr::traverse
