/*
 * Turns a comma-separated text file into column names and rows of doubles. read_csv takes the
 * first non-blank line as the header and holds every later non-blank line to the header's width,
 * which is what lets column index each row without a bounds check. Errors raised here are
 * UsageError texts that start with the option the file came from.
 */
#include "csvtable.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "common.h"

namespace pipecorr::cli {

namespace {

std::string trim(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    return s.substr(a, b - a);
}

std::vector<std::string> split(const std::string& line) {
    std::vector<std::string> out;
    std::string cell;
    std::istringstream is(line);
    while (std::getline(is, cell, ',')) out.push_back(trim(cell));
    // getline yields no final empty cell after a trailing comma, so it is added here: "1,2," gives
    // three cells, and the width check counts the empty one.
    if (!line.empty() && line.back() == ',') out.push_back("");
    return out;
}

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

int CsvTable::find(const std::string& name) const {
    // With repeated names the leftmost column wins.
    for (size_t i = 0; i < columns.size(); ++i)
        if (lower(columns[i]) == lower(name)) return static_cast<int>(i);
    return -1;
}

std::vector<double> CsvTable::column(const std::string& name, const std::string& option) const {
    const int c = find(name);
    if (c < 0) throw UsageError(option + ": the file has no column " + name);
    std::vector<double> v;
    v.reserve(rows.size());
    for (const auto& r : rows) v.push_back(r[static_cast<size_t>(c)]);
    return v;
}

CsvTable read_csv(const std::string& path, const std::string& option) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw UsageError(option + ": cannot read " + path);
    CsvTable t;
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Must precede the blank-line test and the header split, or the mark would become part of
        // the first column name.
        if (n == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
        // Skipped lines have already been counted in n, so reported numbers match the file.
        if (trim(line).empty()) continue;
        const std::vector<std::string> cells = split(line);
        if (t.columns.empty()) {
            t.columns = cells;
            continue;
        }
        const std::string where = option + ": " + path + " line " + std::to_string(n);
        if (cells.size() != t.columns.size())
            throw UsageError(where + ": " + std::to_string(cells.size()) + " values, the header has " +
                             std::to_string(t.columns.size()));
        std::vector<double> row;
        row.reserve(cells.size());
        for (size_t c = 0; c < cells.size(); ++c)
            row.push_back(parse_real(cells[c], where + ", column " + std::to_string(c + 1) + " (" +
                                                   t.columns[c] + ")"));
        t.rows.push_back(std::move(row));
        t.line_of_row.push_back(n);
    }
    if (t.columns.empty()) throw UsageError(option + ": " + path + " has no header line");
    return t;
}

}  // namespace pipecorr::cli
