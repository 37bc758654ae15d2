// Shared frame of the two-phase correlations: export marking, the print flag,
// the first-error-wins status word and the diagnostic line writer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "pipecorr/api.h"

namespace pipecorr {

// Diagnostics are wanted when bit 0 of the print flag is set; other bits are ignored.
constexpr bool printing(int32_t IPRINT) noexcept { return (IPRINT & 1) != 0; }

// The first error of a call is the one reported: a code is stored only while
// the status word is not yet negative.
constexpr void store_ierr(int32_t& IERR, int32_t code) noexcept {
    if (IERR >= 0) IERR = code;
}

// One record (line) of diagnostic output, built in a fixed buffer. Numeric
// fields have the fixed layouts of the diagnostic lines: E12/E13 are
// scientific with one leading digit and five decimals, I2..I4 right-justified
// integers that overflow into asterisks. Formatting never depends on the locale.
class Line {
public:
    static constexpr std::size_t capacity = 400;

    Line& text(std::string_view s) noexcept;
    Line& e12(double v) noexcept { return real(v, 12); }
    Line& e13(double v) noexcept { return real(v, 13); }
    Line& i2(int32_t v) noexcept { return integer(v, 2); }
    Line& i3(int32_t v) noexcept { return integer(v, 3); }
    Line& i4(int32_t v) noexcept { return integer(v, 4); }
    Line& x(int n) noexcept;  // n spaces (none for n <= 0)

    Line& real(double v, int width) noexcept;
    Line& integer(int32_t v, int width) noexcept;

    std::string_view view() const noexcept { return {buf_, len_}; }
    // Delivers the record to the diagnostic sink.
    void emit() const noexcept;

private:
    char buf_[capacity + 1] = {};
    std::size_t len_ = 0;
};

// An empty record.
void emit_blank() noexcept;
// Delivers one record (without its newline) to the current sink.
void emit_line(std::string_view line) noexcept;

// Empty records around the text of an error record.
enum class Blank { none, before, around };

// Stores an error code (first error wins) and, with printing on, writes the
// error's record: its text, with an empty line before it or on both sides.
void report_error(int32_t IPRINT, int32_t& IERR, int32_t code, std::string_view text,
                  Blank blank = Blank::none) noexcept;

// Installs the host's line sink (null restores standard error).
void set_sink(void (*fn)(const char*, void*), void* user) noexcept;

// Formats v in the E layout of the given width into out (which must hold at
// least `width` characters); returns the number of characters written.
std::size_t format_e(double v, int width, char* out) noexcept;
// Formats v in the I layout of the given width; asterisks when it does not fit.
std::size_t format_i(int32_t v, int width, char* out) noexcept;

}  // namespace pipecorr
