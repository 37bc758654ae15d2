// The export table behind pipecorr_exports() and the typed call of each
// export from one element's item addresses.
#pragma once

#include <cstddef>
#include <cstdint>

#include "pipecorr.h"
#include "pipecorr/batch.h"

namespace pipecorr::batch {

// Calls the scalar export with the arguments at a[0..nscalar-1]: a by-value
// argument is read from its address, a by-reference one passed as it is.
// Returns the export's int32 result (0 for a subroutine).
using Invoker = int32_t (*)(void* const* a) noexcept;

struct ExportImpl {
    Invoker call;
    int32_t status_item;  // index of the argument the status is read from
                          // (IPATOW, HTSTA), or -1
};

// Longest argument list of a batch form, and the largest item of a fixed-size
// output (a discarded output is written to storage of this many bytes).
inline constexpr int kMaxArgs = 64;
inline constexpr int kMaxOutBytes = 256;

int32_t export_count() noexcept;
const PIPECORR_EXPORT& export_at(int32_t index) noexcept;
const ExportImpl& impl_at(int32_t index) noexcept;

// Size in bytes of one item of a PIPECORR_TYPE_*.
constexpr std::size_t item_bytes(int32_t type) noexcept {
    switch (type) {
        case PIPECORR_TYPE_INT32: return sizeof(int32_t);
        case PIPECORR_TYPE_DOUBLE: return sizeof(double);
        case PIPECORR_TYPE_MAPIN: return sizeof(MAPIN);
        case PIPECORR_TYPE_MAPDIM: return sizeof(MAPDIM);
        case PIPECORR_TYPE_POINT: return sizeof(PIPECORR_POINT);
        case PIPECORR_TYPE_DERIVED: return sizeof(PIPECORR_DERIVED);
        case PIPECORR_TYPE_SETTINGS: return sizeof(PIPECORR_SETTINGS);
        case PIPECORR_TYPE_GRADIENT: return sizeof(PIPECORR_GRADIENT);
        default: return 0;
    }
}

}  // namespace pipecorr::batch
