// Decodes fuzzer bytes into export arguments: raw doubles (any bit pattern:
// NaN, infinities, zero, subnormal, huge), 32-bit integers and choices.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <cstring>

namespace pipecorr::fuzz {

class Input {
public:
    Input(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    double real() {
        // Half of the values are drawn from a plausible physical range so that
        // the deeper branches are reached; the other half are raw bit patterns.
        const uint8_t mode = byte();
        if (mode & 1) {
            uint64_t bits = 0;
            take(&bits, sizeof bits);
            double v;
            std::memcpy(&v, &bits, sizeof v);
            return v;
        }
        uint32_t u = 0;
        take(&u, sizeof u);
        const double unit = static_cast<double>(u) / 4294967295.0;
        const double mag = std::pow(10.0, -6.0 + 12.0 * unit);
        return (mode & 2) ? -mag : mag;
    }
    int32_t integer() {
        int32_t v = 0;
        take(&v, sizeof v);
        return v;
    }
    uint8_t byte() {
        uint8_t b = 0;
        take(&b, 1);
        return b;
    }

private:
    void take(void* out, std::size_t n) {
        std::memset(out, 0, n);
        const std::size_t k = n < size_ - pos_ ? n : size_ - pos_;
        if (k) std::memcpy(out, data_ + pos_, k);
        pos_ += k;
    }
    const uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// Every status code the two-phase correlations may produce.
inline bool known_code(int32_t ierr) {
    static const int32_t codes[] = {0,   -3,  -5,  -14, -15, -18, -19, -20, -21, -22, -23, -24,
                                    -25, -26, -27, -28, -29, -30, -31, -32, -33, -34, -40, -41};
    for (int32_t c : codes)
        if (c == ierr) return true;
    return false;
}

[[noreturn]] inline void fail(const char* what, long value) {
    std::fprintf(stderr, "fuzz finding: %s (%ld)\n", what, value);
    std::abort();
}

inline void quiet_sink(const char*, void*) {}

}  // namespace pipecorr::fuzz
