/*
 * Parses and prints numbers independently of the locale, lays out text tables, writes sets of
 * output files and collects the library's diagnostic lines. Bad values and failed writes alike end
 * in a UsageError, which for a write names the option concerned. Output is staged: regular files
 * go to temporaries first, devices and pipes are written next, and the renames come last, with
 * destructors removing temporaries left behind by a throw.
 */
#include "common.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "pipecorr.h"

namespace pipecorr::cli {

double parse_real(std::string_view text, const std::string& what) {
    std::string_view t = text;
    // from_chars accepts a minus sign but no plus, so "+2.5" is parsed as "2.5". Comparing end
    // with the end of the text then rejects trailing characters, as in "2.5x".
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    double v = 0.0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (t.empty() || ec == std::errc::invalid_argument || end != t.data() + t.size())
        throw UsageError(what + ": '" + std::string(text) + "' is not a number");
    // from_chars also reads "inf" and "nan" without an error, hence the separate finiteness test.
    if (ec == std::errc::result_out_of_range || !std::isfinite(v))
        throw UsageError(what + ": '" + std::string(text) + "' is not a finite number");
    return v;
}

int32_t to_int32(double value, const std::string& what) {
    if (!std::isfinite(value) || value != std::trunc(value))
        throw UsageError(what + ": " + exact(value) + " is not a whole number");
    // Both limits are exact as doubles, so 2147483647 passes and 2147483648 is refused. The cast
    // below would be undefined outside this range.
    if (value < static_cast<double>(std::numeric_limits<int32_t>::min()) ||
        value > static_cast<double>(std::numeric_limits<int32_t>::max()))
        throw UsageError(what + ": " + exact(value) + " is outside the 32-bit integer range");
    return static_cast<int32_t>(value);
}

std::string exact(double v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

std::string num(double v, int digits) {
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
    char buf[64];
    // The precision counts significant digits, not decimals: 1234.5678 with 6 digits gives
    // 1234.57.
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, digits);
    return std::string(buf, r.ptr);
}

std::string Table::render(const std::string& indent) const {
    std::vector<size_t> width(header.size(), 0);
    auto widen = [&](const std::vector<std::string>& row) {
        // Rows may be longer than the header or than each other; the widths grow to the longest
        // row, so line() can index them without a check.
        if (row.size() > width.size()) width.resize(row.size(), 0);
        for (size_t i = 0; i < row.size(); ++i) width[i] = std::max(width[i], row[i].size());
    };
    widen(header);
    for (const auto& r : rows) widen(r);
    std::string out;
    auto line = [&](const std::vector<std::string>& row) {
        std::string l = indent;
        for (size_t i = 0; i < row.size(); ++i) {
            const size_t pad = width[i] - row[i].size();
            const bool left = i < align.size() ? align[i] == 'l' : i == 0;
            if (i > 0) l += "  ";
            l += left ? row[i] + std::string(pad, ' ') : std::string(pad, ' ') + row[i];
        }
        while (!l.empty() && l.back() == ' ') l.pop_back();
        out += l + "\n";
    };
    if (!header.empty()) line(header);
    for (const auto& r : rows) line(r);
    return out;
}

namespace {

// Owns one temporary file: the destructor deletes it unless the rename has happened. An empty temp
// means there is nothing to delete.
struct TempFile {
    std::string target, temp, option;
    bool renamed = false;
    ~TempFile() {
        if (!temp.empty() && !renamed) ::unlink(temp.c_str());
    }
};

[[noreturn]] void io_fail(const std::string& option, const std::string& path) {
    throw UsageError(option + ": cannot write '" + path + "': " + std::strerror(errno));
}

// Writes the whole text to an open descriptor, closes it, and reports a
// failure of either under the option's name.
void write_and_close(int fd, const std::string& content, const OutputFile& f) {
    const char* p = content.data();
    size_t left = content.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            // close() may overwrite errno, which io_fail reads for its message, so the value from
            // write() is kept across it.
            const int e = errno;
            ::close(fd);
            errno = e;
            io_fail(f.option, f.path);
        }
        // write() may take only part of the data, so the loop goes on from the first unwritten
        // byte.
        p += n;
        left -= static_cast<size_t>(n);
    }
    if (::close(fd) != 0) io_fail(f.option, f.path);
}

// The file a path names, symbolic links followed: a replacement lands where a
// link points and the link itself stays. A path that does not exist yet is
// kept as given.
std::string resolved(const std::string& path) {
    char* r = ::realpath(path.c_str(), nullptr);
    if (!r) return path;
    std::string s(r);
    std::free(r);
    return s;
}

}  // namespace

void write_files(const std::vector<OutputFile>& files) {
    // Sized once and never grown: a reallocation would destroy the old elements, and their
    // destructors would delete the temporaries.
    std::vector<TempFile> temps(files.size());
    // Devices and pipes (/dev/stdout, a FIFO) cannot be replaced by a rename;
    // they are written in place once every regular file of the set is ready.
    std::vector<size_t> in_place;
    for (size_t i = 0; i < files.size(); ++i) {
        const auto& f = files[i];
        temps[i].target = resolved(f.path);
        temps[i].option = f.option;
        struct stat st {};
        if (::stat(temps[i].target.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
            if (S_ISDIR(st.st_mode)) {
                errno = EISDIR;
                io_fail(f.option, f.path);
            }
            in_place.push_back(i);
            continue;
        }
        // A temporary beside its target stays on the same file system, which rename() requires.
        std::string tmpl = temps[i].target + ".tmpXXXXXX";
        std::vector<char> name(tmpl.begin(), tmpl.end());
        name.push_back('\0');
        const int fd = ::mkstemp(name.data());
        if (fd < 0) io_fail(f.option, f.path);
        // Recorded before the content is written, so a failed write still gets the temporary
        // deleted.
        temps[i].temp = name.data();
        // mkstemp creates the file private to the user; give it the usual mode.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
        write_and_close(fd, f.content, f);
    }
    for (size_t i : in_place) {
        const int fd = ::open(temps[i].target.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd < 0) io_fail(files[i].option, files[i].path);
        write_and_close(fd, files[i].content, files[i]);
    }
    for (size_t i = 0; i < temps.size(); ++i) {
        auto& t = temps[i];
        // Entries written in place have no temporary and need no rename.
        if (t.temp.empty()) continue;
        if (::rename(t.temp.c_str(), t.target.c_str()) != 0) io_fail(t.option, files[i].path);
        t.renamed = true;
    }
}

DiagnosticCapture::DiagnosticCapture() { pipecorr_set_diagnostic_sink(&DiagnosticCapture::sink, this); }

// Sets the null sink rather than an earlier one, so captures are not meant to be nested.
DiagnosticCapture::~DiagnosticCapture() { pipecorr_set_diagnostic_sink(nullptr, nullptr); }

void DiagnosticCapture::sink(const char* line, void* user) {
    // The sink must not unwind into the library.
    try {
        static_cast<DiagnosticCapture*>(user)->lines_.emplace_back(line ? line : "");
    } catch (...) {
    }
}

std::vector<std::string> DiagnosticCapture::take() {
    std::vector<std::string> out;
    out.swap(lines_);
    return out;
}

std::vector<std::string> warnings_of(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const auto& l : lines) {
        const bool warning = l.find("WARNING") != std::string::npos;
        // rfind with position 0 tests only the start of the line. A line containing WARNING is
        // kept even if it also mentions ERROR.
        const bool note = l.rfind("***", 0) == 0 && l.find("ERROR") == std::string::npos;
        if (warning || note) out.push_back(l);
    }
    return out;
}

}  // namespace pipecorr::cli
