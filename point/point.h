// The inputs of the two-phase correlations formed from an operating point,
// and one correlation evaluated at them. The only place these are derived:
// the exports, the traverse and (through the exports) the command-line tool
// and the Python package call these routines.
#pragma once

#include <cstdint>

#include "pipecorr/point.h"

namespace pipecorr {

// Checks the point and forms the correlation inputs; 0 or a PIPECORR_POINT_*
// code, OUT written only on success.
int32_t derive_point(const PIPECORR_POINT& PT, PIPECORR_DERIVED& OUT) noexcept;

// Default settings (see pipecorr_default_settings).
PIPECORR_SETTINGS default_settings() noexcept;

// True for a PIPECORR_CORR_* number this build evaluates.
bool known_correlation(int32_t CORR) noexcept;

// Correlation CORR at a point whose inputs D already holds, called through its
// export (so its finite-value checks apply); OUT gets every output, NaN where
// the correlation stored none.
void point_gradient(int32_t CORR, const PIPECORR_POINT& PT, const PIPECORR_DERIVED& D,
                    const PIPECORR_SETTINGS& S, PIPECORR_GRADIENT& OUT) noexcept;

}  // namespace pipecorr
