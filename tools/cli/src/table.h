// Tables of points: `eval EXPORT --input points.csv` and `compare --input
// points.csv`, one row per point, evaluated by the library's batch entry on
// every core, written as one CSV file.
#pragma once

#include <map>
#include <string>

#include "compare.h"
#include "exports.h"

namespace pipecorr::cli {

struct TableOptions {
    std::string input;    // CSV file, header row of input names
    std::string output;   // CSV file; empty: standard output
    bool skip_bad_rows = false;
    int threads = 0;      // 0: every hardware thread
    std::map<std::string, double> constants;  // NAME=VALUE: the value of every row
};

// True when the file reads as a table of points rather than a JSON object
// (its first non-blank character is not '{').
bool is_csv_input(const std::string& path);

// Returns the exit status: 0 when the table was written.
int run_eval_table(const ExportSpec& e, const TableOptions& t);
int run_compare_table(const CompareOptions& o, const TableOptions& t);

}  // namespace pipecorr::cli
