// Evaluation of any export over arrays of points: arguments checked once for
// the whole call, then every element evaluated by the scalar export from its
// item addresses, on the caller's thread or on threads started for the call
// that take blocks of elements from a shared counter.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <limits>
#include <thread>
#include <vector>

#include "batch/named.h"
#include "batch/table.h"

namespace pipecorr::batch {
namespace {

// Elements taken by one thread at a time: at most kBlock, fewer when there
// are few elements per thread (a map grid is a heavy element).
constexpr int64_t kBlock = 64;
constexpr int32_t kMaxThreads = 1024;

struct Plan {
    const PIPECORR_EXPORT* ex;
    const ExportImpl* impl;
    int64_t n;
    unsigned char* base[kMaxArgs];  // null: the argument's default item or discarded output
    int64_t step[kMaxArgs];         // bytes from one element to the next
    int64_t block;                  // elements per pass of a thread
};

// |s| * b without overflow; false when it does not fit.
bool mul_fits(int64_t a, int64_t b, int64_t& out) {
    return !__builtin_mul_overflow(a, b, &out) && out != std::numeric_limits<int64_t>::min();
}

// Largest item count per element of an argument with an extent, read from
// the SIZE arguments of every element (negative sizes count as 0).
int64_t max_extent(const PIPECORR_ARG& a, const Plan& p) {
    int64_t most = 0;
    for (int64_t i = 0; i < p.n; ++i) {
        int64_t items = 1;
        for (int32_t e : a.extent) {
            if (e < 0) continue;
            int32_t v;
            std::memcpy(&v, p.base[e] + i * p.step[e], sizeof v);
            items *= std::max<int64_t>(v, 0);  // two int32 factors: fits int64
        }
        if (a.items > 0) items = std::min<int64_t>(items, a.items);
        most = std::max(most, items);
        if (p.step[a.extent[0]] == 0 && (a.extent[1] < 0 || p.step[a.extent[1]] == 0)) break;
    }
    return most;
}

int32_t check(int32_t index, int64_t n, int32_t threads, void* const* arrays,
              const int64_t* strides, Plan& p, int32_t& bad) {
    bad = -1;
    if (index < 0 || index >= export_count()) return PIPECORR_BATCH_BAD_EXPORT;
    if (n < 0) return PIPECORR_BATCH_BAD_COUNT;
    if (threads < 0) return PIPECORR_BATCH_BAD_THREADS;
    p.ex = &export_at(index);
    p.impl = &impl_at(index);
    p.n = n;
    if (n == 0) return PIPECORR_BATCH_OK;
    if (!arrays || !strides) return PIPECORR_BATCH_NULL_ARRAY;
    for (int32_t k = 0; k < p.ex->nargs; ++k) {
        const PIPECORR_ARG& a = p.ex->args[k];
        bad = k;
        p.base[k] = static_cast<unsigned char*>(arrays[k]);
        p.step[k] = 0;
        if (!p.base[k]) {
            if (a.required) return PIPECORR_BATCH_NULL_ARRAY;
            continue;
        }
        const int64_t size = static_cast<int64_t>(item_bytes(a.type));
        const int64_t items = a.extent[0] >= 0 ? max_extent(a, p) : a.items;
        const bool written = a.role == PIPECORR_ROLE_OUT || a.role == PIPECORR_ROLE_INOUT ||
                             a.role == PIPECORR_ROLE_STATUS;
        const int64_t s = strides[k];
        int64_t step, reach, span;
        if (!mul_fits(s, size, step) || !mul_fits(n - 1, step < 0 ? -step : step, reach) ||
            !mul_fits(items, size, span) || __builtin_add_overflow(reach, span, &span))
            return PIPECORR_BATCH_BAD_STRIDE;
        // Every element's items must lie inside the address space ...
        const auto addr = reinterpret_cast<uintptr_t>(p.base[k]);
        if (step >= 0 ? addr > UINTPTR_MAX - static_cast<uintptr_t>(span)
                      : addr < static_cast<uintptr_t>(reach))
            return PIPECORR_BATCH_BAD_STRIDE;
        // ... and what the call writes must not be shared between elements.
        if (written && n > 1 && (s < 0 ? -s : s) < std::max<int64_t>(items, 1))
            return PIPECORR_BATCH_BAD_STRIDE;
        p.step[k] = step;
    }
    bad = -1;
    return PIPECORR_BATCH_OK;
}

// Evaluates elements [begin, end).
void run_range(const Plan& p, int64_t begin, int64_t end) noexcept {
    const int32_t nargs = p.ex->nargs;
    const int32_t sarg = p.ex->status_arg;
    // Items of absent arguments: zeros for the print flag and unread inputs,
    // storage that is thrown away for outputs.
    alignas(16) unsigned char spare[kMaxArgs][kMaxOutBytes];
    void* a[kMaxArgs];
    // The arguments given move by their step from element to element.
    int32_t moving[kMaxArgs];
    int32_t nmoving = 0;
    for (int32_t k = 0; k < nargs; ++k) {
        if (p.base[k]) {
            a[k] = p.base[k] + begin * p.step[k];
            if (p.step[k] != 0) moving[nmoving++] = k;
        } else {
            const PIPECORR_ARG& arg = p.ex->args[k];
            std::memset(spare[k], 0, sizeof spare[k]);
            // An input record that may be absent reaches the export as null.
            a[k] = arg.role == PIPECORR_ROLE_IN && arg.passing == PIPECORR_BY_REFERENCE ? nullptr
                                                                                        : spare[k];
        }
    }
    for (int64_t i = begin; i < end; ++i) {
        switch (p.ex->status_kind) {
            case PIPECORR_STATUS_IERR: {
                const int32_t zero = 0;
                std::memcpy(a[sarg], &zero, sizeof zero);
                p.impl->call(a);
                break;
            }
            case PIPECORR_STATUS_RESULT: {
                const int32_t r = p.impl->call(a);
                std::memcpy(a[sarg], &r, sizeof r);
                break;
            }
            case PIPECORR_STATUS_GOW: {
                p.impl->call(a);
                int32_t ipatow;
                std::memcpy(&ipatow, a[p.impl->status_item], sizeof ipatow);
                const int32_t s = ipatow == GOW_IPATOW_INVALID ? PIPECORR_GOW_INVALID : 0;
                std::memcpy(a[sarg], &s, sizeof s);
                break;
            }
            case PIPECORR_STATUS_HTSTA: {
                p.impl->call(a);
                std::memcpy(a[sarg], a[p.impl->status_item], sizeof(int32_t));
                break;
            }
            default: p.impl->call(a);
        }
        for (int32_t j = 0; j < nmoving; ++j) {
            const int32_t k = moving[j];
            a[k] = static_cast<unsigned char*>(a[k]) + p.step[k];
        }
    }
}

void run_blocks(const Plan& p, std::atomic<int64_t>& next) noexcept {
    for (;;) {
        const int64_t b = next.fetch_add(p.block, std::memory_order_relaxed);
        if (b >= p.n) return;
        run_range(p, b, std::min(p.n, b + p.block));
    }
}

// Time to start a thread and hand it work, a few tens of microseconds; a
// thread is worth starting for at least this much work.
constexpr double kThreadStart = 50e-6;

// The threads of one call, started as a tree: thread k starts threads 2k+1
// and 2k+2 before it works and joins them after, so the last thread starts
// after about log2(size) start times rather than size of them. Thread 0 is
// the caller.
struct Pool {
    const Plan& plan;
    std::atomic<int64_t> next;
    std::vector<std::thread> threads;  // slot k: thread k, written by its parent only
    int64_t size;

    void work(int64_t k) noexcept {
        int64_t started[2] = {-1, -1};
        for (int c = 0; c < 2; ++c) {
            const int64_t child = 2 * k + 1 + c;
            if (child >= size) break;
            try {
                threads[child] = std::thread([this, child] { work(child); });
                started[c] = child;
            } catch (...) {
                // A thread that cannot be started leaves its share to the others.
            }
        }
        run_blocks(plan, next);
        for (int64_t c : started)
            if (c >= 0) threads[c].join();
    }
};

int32_t hardware_threads() noexcept {
    const unsigned h = std::thread::hardware_concurrency();
    return h == 0 ? 1 : static_cast<int32_t>(std::min<unsigned>(h, kMaxThreads));
}

}  // namespace

int32_t evaluate(int32_t index, int64_t n, int32_t threads, void* const* arrays,
                 const int64_t* strides, int32_t* badarg) noexcept {
    Plan p;
    int32_t bad = -1;
    const int32_t rc = check(index, n, threads, arrays, strides, p, bad);
    if (badarg) *badarg = bad;
    if (rc != PIPECORR_BATCH_OK || n == 0) return rc;

    int64_t want = threads == 0 ? hardware_threads() : std::min(threads, kMaxThreads);
    want = std::min(want, n);
    p.block = std::clamp<int64_t>(n / (want * 4), 1, kBlock);
    if (want <= 1) {
        run_range(p, 0, n);
        return PIPECORR_BATCH_OK;
    }
    // The caller evaluates the first block and times it: a thread is started
    // only for work that outweighs its start (light points in small numbers
    // run on fewer threads). Which thread evaluates an element never changes
    // its result.
    const auto t0 = std::chrono::steady_clock::now();
    run_range(p, 0, p.block);
    const double per = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() /
                       static_cast<double>(p.block);
    const double rest = per * static_cast<double>(n - p.block);
    want = std::min<int64_t>(want, 1 + static_cast<int64_t>(rest / kThreadStart));
    Pool pool{p, {p.block}, {}, want};
    if (want > 1) {
        try {
            pool.threads.resize(static_cast<std::size_t>(want));
        } catch (...) {
            pool.size = 1;  // no room for the thread handles: the caller alone
        }
    }
    pool.work(0);
    return PIPECORR_BATCH_OK;
}

}  // namespace pipecorr::batch

extern "C" PIPECORR_API int32_t pipecorr_batch(int32_t EXPORT, int64_t N, int32_t THREADS,
                                               void* const* ARRAYS, const int64_t* STRIDES,
                                               int32_t* BADARG) {
    return pipecorr::batch::evaluate(EXPORT, N, THREADS, ARRAYS, STRIDES, BADARG);
}

extern "C" PIPECORR_API int32_t pipecorr_hardware_threads(void) {
    return pipecorr::batch::hardware_threads();
}

extern "C" PIPECORR_API const char* pipecorr_batch_message(int32_t code) {
    switch (code) {
        case PIPECORR_BATCH_OK: return "ok";
        case PIPECORR_BATCH_BAD_EXPORT: return "export index not in the table";
        case PIPECORR_BATCH_BAD_COUNT: return "negative element count";
        case PIPECORR_BATCH_NULL_ARRAY: return "null pointer for a required array";
        case PIPECORR_BATCH_BAD_STRIDE:
            return "stride makes an element address overflow, or outputs of different elements "
                   "overlap";
        case PIPECORR_BATCH_BAD_THREADS: return "negative thread count";
        case PIPECORR_BATCH_LENGTH_MISMATCH: return "array lengths differ and are not 1";
        default: return "unknown code";
    }
}

extern "C" PIPECORR_API int32_t pipecorr_broadcast(int32_t EXPORT, const int64_t* LENGTHS,
                                                   int64_t* N, int64_t* STRIDES, int32_t* BADARG) {
    using namespace pipecorr::batch;
    if (BADARG) *BADARG = -1;
    if (EXPORT < 0 || EXPORT >= export_count()) return PIPECORR_BATCH_BAD_EXPORT;
    const PIPECORR_EXPORT& ex = export_at(EXPORT);
    if (!LENGTHS || !N || !STRIDES) return PIPECORR_BATCH_NULL_ARRAY;
    int64_t n = -1;
    for (int32_t k = 0; k < ex.nargs; ++k) {
        const int64_t len = LENGTHS[k];
        if (len < 0 || len == 1) continue;
        if (n < 0) {
            n = len;
        } else if (len != n) {
            if (BADARG) *BADARG = k;
            return PIPECORR_BATCH_LENGTH_MISMATCH;
        }
    }
    bool any = false;
    for (int32_t k = 0; k < ex.nargs; ++k) any = any || LENGTHS[k] >= 0;
    if (n < 0) n = any ? 1 : 0;
    for (int32_t k = 0; k < ex.nargs; ++k) {
        const PIPECORR_ARG& a = ex.args[k];
        if (LENGTHS[k] < 0 || a.extent[0] >= 0) continue;
        STRIDES[k] = LENGTHS[k] == 1 ? 0 : a.items;
    }
    *N = n;
    return PIPECORR_BATCH_OK;
}
