// Reading a numeric CSV table with a header line: named columns of finite
// numbers, every problem reported with its line and column.
#pragma once

#include <string>
#include <vector>

namespace pipecorr::cli {

struct CsvTable {
    std::vector<std::string> columns;        // header names, surrounding spaces removed
    std::vector<std::vector<double>> rows;   // one entry per data line, one value per column
    std::vector<int> line_of_row;            // 1-based line number of each row in the file
    // Index of a column by name (case-insensitive), -1 when absent.
    int find(const std::string& name) const;
    // The values of a required column; UsageError naming `option` when absent.
    std::vector<double> column(const std::string& name, const std::string& option) const;
};

// Reads the file; throws UsageError "OPTION: FILE line L, column C (NAME): ..."
// for an unreadable file, a missing header, a short or long row or a value
// that is not a finite number. Blank lines and a UTF-8 byte-order mark are skipped.
CsvTable read_csv(const std::string& path, const std::string& option);

}  // namespace pipecorr::cli
