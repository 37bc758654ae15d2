// The `eval` subcommand: one call of any export with named inputs.
#pragma once

#include <string>
#include <vector>

namespace pipecorr::cli {

struct EvalOptions {
    std::string export_name;
    std::vector<std::string> assignments;  // NAME=VALUE
    std::string input_file;                // JSON object of inputs, or a CSV table of points
    std::string output_file;               // CSV results of a table
    bool skip_bad_rows = false;
    int threads = 0;
    bool json = false;
    bool print = false;
    bool help = false;
    bool list = false;
};

// Returns the exit status: 0 success, 1 when the export reports a failure.
int run_eval(const EvalOptions& o);

// Argument table of one export, for `eval EXPORT --help`.
std::string export_help(const std::string& name);
std::string export_list();

}  // namespace pipecorr::cli
