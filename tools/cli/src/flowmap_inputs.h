// The map's input record built from named values, and the checks of the
// record that the exports would reject.
#pragma once

#include <cstdint>

#include "exports.h"
#include "pipecorr.h"

namespace pipecorr::cli {

// Largest grid (and array) the tool computes or allocates.
constexpr int32_t kMaxGridCells = 4'000'000;

MAPIN mapin_of(const Inputs& a);
// Throws UsageError naming the record field for a record the export would
// reject as invalid, and for grids beyond kMaxGridCells.
void check_mapin(const MAPIN& m, int mode);

}  // namespace pipecorr::cli
