// Test helper: runs an independent reference model under tools/crosscheck/
// and reads the case table it writes, then compares outputs with it.
//
//   P <export> <IPRINT> <IERR on entry> <selector> <inputs in argument order>
//   R <IERR> <outputs...>        ("-": the output is left untouched)
//   L <line> | L                 (one per diagnostic line; bare L: empty line)
//   E                            (end of the case)
//
// Reals may be written in decimal or as C99 hexadecimal literals.
#pragma once

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace pipecorr::test {

struct TableCase {
    std::string name;
    int32_t iprint = 0, ierr0 = 0, selector = 0;
    std::vector<double> in;
    int32_t ierr = 0;
    std::vector<std::string> out;
    std::vector<std::string> lines;
};

// The script sits beside the sources: found from the test's own path.
inline std::string crosscheck_script(const std::string& test_file, const std::string& script) {
    const std::size_t at = test_file.rfind("tests/");
    return test_file.substr(0, at == std::string::npos ? 0 : at) + "tools/crosscheck/" + script;
}

inline bool python_available() { return std::system("python3 -c 0 >/dev/null 2>&1") == 0; }

// Runs cmd and appends its standard output to text; false when it fails.
inline bool run_command(const std::string& cmd, std::string& text) {
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return false;
    char buf[4096];
    std::size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) text.append(buf, n);
    return pclose(p) == 0;
}

// Runs cmd and parses its table; false when the command fails or writes no case.
inline bool read_crosscheck_table(const std::string& cmd, std::vector<TableCase>& cases) {
    std::string text;
    if (!run_command(cmd, text)) return false;
    std::istringstream s(text);
    std::string line;
    TableCase c;
    while (std::getline(s, line)) {
        if (line.rfind("P ", 0) == 0) {
            c = TableCase{};
            std::istringstream t(line.substr(2));
            t >> c.name >> c.iprint >> c.ierr0 >> c.selector;
            std::string w;
            while (t >> w) c.in.push_back(std::strtod(w.c_str(), nullptr));
        } else if (line.rfind("R ", 0) == 0) {
            std::istringstream t(line.substr(2));
            t >> c.ierr;
            std::string w;
            while (t >> w) c.out.push_back(w);
        } else if (line == "L") {
            c.lines.emplace_back();
        } else if (line.rfind("L ", 0) == 0) {
            c.lines.push_back(line.substr(2));
        } else if (line == "E") {
            cases.push_back(c);
        }
    }
    return !cases.empty();
}

// Appends to diff what does not match the table entry want ("-": untouched,
// so got must still be the sentinel). Reals agree to rtol relative with an
// absolute floor atol; NaN and infinities must match exactly.
inline void check_table_value(const std::string& want, double got, double sentinel,
                              const std::string& what, std::ostringstream& diff,
                              double rtol = 1e-9, double atol = 1e-300) {
    if (want == "-") {
        if (got != sentinel) diff << " " << what << " = " << got << " should be untouched;";
        return;
    }
    const double w = std::strtod(want.c_str(), nullptr);
    const bool ok = std::isnan(w)   ? std::isnan(got)
                    : std::isinf(w) ? got == w
                                    : std::fabs(got - w) <= rtol * std::fabs(w) + atol;
    if (!ok) diff << " " << what << " = " << got << ", want " << want << ";";
}

}  // namespace pipecorr::test
