// pipecorr: command-line front end of the pipe-flow correlation library.
#include <exception>
#include <iostream>

#include <CLI/CLI.hpp>

#include "common.h"
#include "compare.h"
#include "eval.h"
#include "mapcmd.h"
#include "table.h"
#include "wellcmd.h"

using namespace pipecorr::cli;

namespace {

// Parse errors and UsageError share this status, so a malformed command line and an unacceptable
// input value look the same to a calling script.
constexpr int kUsage = 2;

// One line on standard error, without CLI11's multi-line advice.
int usage_error(const std::string& message) {
    std::cerr << "pipecorr: " << message << "\n";
    return kUsage;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"pipecorr - pipe-flow correlations from the command line. SI units throughout; "
                 "pressure gradients in Pa/m along the flow, negative when the pressure falls.\n"
                 "Exit status: 0 success, 1 the export reported a failure (eval), 2 bad command line or input."};
    app.name("pipecorr");
    // Parsing fails unless exactly one subcommand is given, so after a successful parse one of the
    // branches at the end of main applies.
    app.require_subcommand(1);
    // The bare message replaces CLI11's default text, which adds a hint to run with --help.
    app.failure_message([](const CLI::App*, const CLI::Error& e) { return std::string(e.what()); });

    // The option structs are bound by reference and filled during app.parse, so they must stay
    // alive, at the same address, until the run functions have read them.
    EvalOptions eo;
    auto* eval = app.add_subcommand("eval", "call one export with named inputs: pipecorr eval EXPORT NAME=VALUE ...");
    eval->set_help_flag();  // `eval EXPORT --help` lists that export's arguments
    // With the built-in flag removed, --help here is an ordinary flag that does not throw
    // CallForHelp; main has to answer it after parsing.
    eval->add_flag("-h,--help", eo.help, "this help, or with EXPORT its arguments with units");
    eval->add_option("export", eo.export_name, "export name, as in the public header");
    eval->add_option("inputs", eo.assignments, "inputs NAME=VALUE, names as in the public header (SI units)");
    eval->add_option("--input", eo.input_file,
                     "JSON file with an object of inputs (NAME: number), or a CSV table of points: a header "
                     "row of input names, one row per point (evaluated on every core)");
    eval->add_option("--output", eo.output_file, "with a CSV --input: the results table (default: standard output)");
    eval->add_flag("--skip-bad-rows", eo.skip_bad_rows,
                   "with a CSV --input: leave out malformed rows (listed on standard error) instead of stopping");
    // A negative count already fails in the parser and so ends as a usage error.
    eval->add_option("--threads", eo.threads, "with a CSV --input: threads (0, the default: every hardware thread)")
        ->check(CLI::NonNegativeNumber);
    eval->add_flag("--json", eo.json, "print machine-readable JSON");
    eval->add_flag("--print", eo.print, "set the print flag (IPRINT = 1) and show the diagnostic lines");
    eval->add_flag("--list", eo.list, "list the exports");
    // The footer text is built during setup, so export_list() runs whichever subcommand is used.
    eval->footer("Inputs not given take their documented defaults; the rest are required. A CSV table's columns\n"
                 "are named as the inputs; NAME=VALUE then gives the value of every row. Its results table\n"
                 "repeats the input columns and adds the outputs (empty where not stored; NAME_out where an\n"
                 "output shares an input's name), the status and its meaning.\n"
                 "Exports:\n" + export_list());

    CompareOptions co;
    auto* compare = app.add_subcommand(
        "compare", "the eight two-phase correlations side by side at one operating point (no options: built-in "
                   "upward gas-and-oil well point)");
    add_compare_options(compare, co);

    MapOptions mo;
    auto* map = app.add_subcommand("map", "slug-flow map of a pipe and fluid as SVG (-o) and/or CSV (--csv)");
    add_map_options(map, mo);

    SlugOptions so;
    auto* slug = app.add_subcommand("slug", "slug-unit curves at the operating point: table, JSON or SVG (-o)");
    add_slug_options(slug, so);

    TraverseOptions to;
    auto* traverse = app.add_subcommand(
        "traverse", "pressure along a well or line from a survey CSV, with one or several correlations: table, CSV "
                    "(--csv), SVG (-o)");
    add_traverse_options(traverse, to);

    VlpOptions vo;
    auto* vlp = app.add_subcommand(
        "vlp", "tubing-performance curves (the far-end pressure over a range of rates) with an inflow relation and "
               "the operating points: table, CSV (--csv), SVG (-o)");
    add_vlp_options(vlp, vo);

    try {
        // CLI11 reports help requests as exceptions too. Those go back to app.exit, which prints
        // the help and returns 0, while real parse errors are shortened to one line.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        // Exit code 0 marks a request that CLI11 treats as a success and not an error, so it must
        // not be turned into status 2.
        if (e.get_exit_code() == 0) return app.exit(e);
        return usage_error(e.what());
    }

    try {
        // A subcommand converts to true when the command line used it.
        if (*eval) {
            // Only help without an export is answered here; with one, run_eval gets eo.help and
            // the name together.
            if (eo.help && eo.export_name.empty()) {
                std::cout << eval->help();
                return 0;
            }
            return run_eval(eo);
        }
        if (*compare) return run_compare(co);
        if (*map) return run_map(mo);
        if (*slug) return run_slug(so);
        if (*traverse) return run_traverse(to);
        if (*vlp) return run_vlp(vo);
    } catch (const UsageError& e) {
        // Values that parse as numbers but break a rule, such as a map range that is not a whole
        // number of decades, arrive here and still give status 2.
        return usage_error(e.what());
    } catch (const std::exception& e) {
        // Failures while computing, such as the runtime_error of compute_map, end here with status
        // 1.
        std::cerr << "pipecorr: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
