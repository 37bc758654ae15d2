// The diagnostic channel: fixed-layout number fields and the host's line sink.
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <mutex>

#include "frame/frame.h"
#include "pipecorr.h"

namespace pipecorr {

namespace {

struct Sink {
    pipecorr_line_sink fn = nullptr;
    void* user = nullptr;
};

// The sink and its user pointer change together; a call that prints takes a
// copy under the lock and delivers outside it, so a sink may itself print.
std::mutex sink_mutex;
Sink sink_current;

Sink current_sink() noexcept {
    std::lock_guard<std::mutex> lock(sink_mutex);
    return sink_current;
}

// Default channel: each record with its newline in a single write, so
// concurrent lines interleave but are never torn.
void write_stderr(const char* line, std::size_t len) noexcept {
    char buf[Line::capacity + 2];
    if (len > Line::capacity) len = Line::capacity;
    std::memcpy(buf, line, len);
    buf[len] = '\n';
    std::size_t off = 0, total = len + 1;
    while (off < total) {
        ssize_t n = ::write(STDERR_FILENO, buf + off, total - off);
        if (n <= 0) break;
        off += static_cast<std::size_t>(n);
    }
}

std::size_t pad_right_justify(const char* s, std::size_t n, int width, char* out) noexcept {
    const std::size_t w = static_cast<std::size_t>(width);
    if (n > w) {
        std::memset(out, '*', w);
        return w;
    }
    std::memset(out, ' ', w - n);
    std::memcpy(out + (w - n), s, n);
    return w;
}

}  // namespace

std::size_t format_e(double v, int width, char* out) noexcept {
    char tmp[48];
    std::size_t n = 0;
    if (std::isnan(v)) {
        std::memcpy(tmp, "NaN", 3);
        n = 3;
    } else if (std::isinf(v)) {
        const char* s = v < 0 ? "-Infinity" : "Infinity";
        n = std::strlen(s);
        std::memcpy(tmp, s, n);
    } else {
        if (v == 0.0) v = 0.0;  // negative zero prints as zero, without a sign
        char digits[40];
        // Correctly rounded, locale-independent: d.ddddde[+-]xx[x]
        auto res = std::to_chars(digits, digits + sizeof digits, v, std::chars_format::scientific, 5);
        const std::size_t dn = static_cast<std::size_t>(res.ptr - digits);
        const char* e = static_cast<const char*>(std::memchr(digits, 'e', dn));
        const std::size_t mant = static_cast<std::size_t>(e - digits);
        std::memcpy(tmp, digits, mant);
        n = mant;
        const char sign = e[1];
        const char* exp = e + 2;
        std::size_t en = dn - mant - 2;
        while (en > 2 && *exp == '0') {  // to_chars gives at least two exponent digits
            ++exp;
            --en;
        }
        if (en <= 2) {
            tmp[n++] = 'E';
            tmp[n++] = sign;
            if (en == 1) tmp[n++] = '0';
        } else {
            // Three-digit exponents drop the letter E.
            tmp[n++] = sign;
        }
        std::memcpy(tmp + n, exp, en);
        n += en;
    }
    return pad_right_justify(tmp, n, width, out);
}

std::size_t format_i(int32_t v, int width, char* out) noexcept {
    char tmp[16];
    auto res = std::to_chars(tmp, tmp + sizeof tmp, v);
    return pad_right_justify(tmp, static_cast<std::size_t>(res.ptr - tmp), width, out);
}

Line& Line::text(std::string_view s) noexcept {
    const std::size_t n = std::min(s.size(), capacity - len_);
    if (n > 0) std::memcpy(buf_ + len_, s.data(), n);
    len_ += n;
    buf_[len_] = '\0';
    return *this;
}

Line& Line::x(int n) noexcept {
    // Counted down only while positive: a negative count, INT_MIN included,
    // adds nothing.
    for (; n > 0 && len_ < capacity; --n) buf_[len_++] = ' ';
    buf_[len_] = '\0';
    return *this;
}

Line& Line::real(double v, int width) noexcept {
    char tmp[64];
    if (width < 1 || width > 60) return *this;
    const std::size_t n = format_e(v, width, tmp);
    return text({tmp, n});
}

Line& Line::integer(int32_t v, int width) noexcept {
    char tmp[64];
    if (width < 1 || width > 60) return *this;
    const std::size_t n = format_i(v, width, tmp);
    return text({tmp, n});
}

void Line::emit() const noexcept { emit_line(view()); }

void emit_blank() noexcept { emit_line({}); }

void emit_line(std::string_view line) noexcept {
    char buf[Line::capacity + 1];
    const std::size_t n = std::min(line.size(), Line::capacity);
    if (n > 0) std::memcpy(buf, line.data(), n);
    buf[n] = '\0';
    const Sink s = current_sink();
    if (s.fn) {
        s.fn(buf, s.user);
    } else {
        write_stderr(buf, n);
    }
}

void report_error(int32_t IPRINT, int32_t& IERR, int32_t code, std::string_view text,
                  Blank blank) noexcept {
    store_ierr(IERR, code);
    if (!printing(IPRINT)) return;
    if (blank != Blank::none) emit_blank();
    emit_line(text);
    if (blank == Blank::around) emit_blank();
}

void set_sink(pipecorr_line_sink fn, void* user) noexcept {
    std::lock_guard<std::mutex> lock(sink_mutex);
    sink_current.fn = fn;
    sink_current.user = fn ? user : nullptr;
}

}  // namespace pipecorr

extern "C" PIPECORR_API void pipecorr_set_diagnostic_sink(pipecorr_line_sink sink, void* user) {
    pipecorr::set_sink(sink, user);
}
