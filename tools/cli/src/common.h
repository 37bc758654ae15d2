// Shared helpers of the command-line tool: usage errors, locale-independent
// number parsing and printing, text tables, output files written in one piece,
// and capture of the library's diagnostic lines.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pipecorr::cli {

// A bad command line or bad input value: reported as one line, exit status 2.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Parses a finite decimal number (C syntax, any locale); throws UsageError
// naming `what` otherwise.
double parse_real(std::string_view text, const std::string& what);

// A finite value that is a whole number within the 32-bit signed range.
int32_t to_int32(double value, const std::string& what);

// Shortest text that reads back as the same double (JSON and CSV).
std::string exact(double v);
// Text with `digits` significant digits for reading by eye.
std::string num(double v, int digits = 6);

// A left-aligned first column and right-aligned further columns.
struct Table {
    std::string align;  // per column 'l' or 'r'; by default the first column 'l', the others 'r'
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
    std::string render(const std::string& indent = "") const;
};

// Writes every file of the set to a temporary name in its own directory and
// renames them into place only when all were written, so an error never leaves
// a partial output file behind. A symbolic link is followed, a device or pipe
// is written in place. `option` names the argument in messages.
struct OutputFile {
    std::string path;
    std::string option;
    std::string content;
};
void write_files(const std::vector<OutputFile>& files);

// Collects the library's diagnostic lines while it lives (one per record,
// blank lines as empty strings) and restores the default sink afterwards.
class DiagnosticCapture {
public:
    DiagnosticCapture();
    ~DiagnosticCapture();
    DiagnosticCapture(const DiagnosticCapture&) = delete;
    DiagnosticCapture& operator=(const DiagnosticCapture&) = delete;
    // Lines since the last take(), with the record-separating blank lines kept.
    std::vector<std::string> take();

private:
    static void sink(const char* line, void* user);
    std::vector<std::string> lines_;
};

// Warnings and notes among diagnostic lines: every non-blank line that is not
// an error report.
std::vector<std::string> warnings_of(const std::vector<std::string>& lines);

}  // namespace pipecorr::cli
