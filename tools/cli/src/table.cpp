/*
 * Runs CSV tables of points through the library, either one export over the rows of a table or the
 * two-phase correlations side by side at each row's operating point. Both runs read the whole
 * file, refuse a wrong header, check the rows and report the bad ones, and only then pass arrays
 * of the good rows to the library in blocks. Element i of those arrays belongs to good_rows[i],
 * which lets the output repeat the input fields beside the results. The output is put together in
 * memory and written last, so a refused table or batch call writes nothing.
 */
#include "table.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <string_view>

#include <unistd.h>

#include "common.h"
#include "pipecorr.h"

namespace pipecorr::cli {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Marks an integer output the library did not store; csv_int prints it as an empty field.
constexpr int32_t kIntUnset = std::numeric_limits<int32_t>::min();

// ---- reading -------------------------------------------------------------------

struct CsvRow {
    // Counted from 1 with blank lines included, so that messages match the line numbers of an
    // editor.
    size_t line = 0;
    std::vector<std::string> fields;
};

// Rows are kept as found and may have more or fewer fields than the header; the callers compare
// the counts before indexing by column.
struct Csv {
    std::vector<std::string> header;
    size_t header_line = 0;
    std::vector<CsvRow> rows;
};

// The carriage return is stripped as well because files are opened in binary mode and may have
// CRLF line ends. One pair of quotes goes after the blanks, so blanks inside the quotes survive.
std::string trim(std::string s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t\r");
    s = s.substr(b, e - b + 1);
    // The length test keeps a lone quote from serving as both the opening and the closing one.
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
    return s;
}

// Empty fields are kept, a last one too: "1,,3," gives four fields. The result has at least one
// element, which read_csv relies on to tell that the header has been read.
std::vector<std::string> split(const std::string& line) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        const size_t comma = line.find(',', start);
        out.push_back(trim(line.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

// The whole file: a header row of names, then one row per point. Blank lines
// are skipped; every other line is a row (reported by its line number).
Csv read_csv(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw UsageError("--input: cannot read '" + path + "'");
    Csv t;
    std::string line;
    size_t n = 0;
    try {
        while (std::getline(in, line)) {
            ++n;
            if (trim(line).empty()) continue;
            if (t.header.empty()) {
                t.header = split(line);
                t.header_line = n;
            } else {
                t.rows.push_back({n, split(line)});
            }
        }
    } catch (const std::exception&) {
        throw UsageError("--input: cannot read '" + path + "'");
    }
    // The read loop ends in the same way at the end of the file and on a read error; this test
    // keeps a partly read table from passing as a whole one.
    if (in.bad()) throw UsageError("--input: cannot read '" + path + "'");
    if (t.header.empty()) throw UsageError("--input: '" + path + "' has no header row of input names");
    return t;
}

std::string where(size_t line, size_t column, const std::string& name) {
    return "line " + std::to_string(line) + ", column " + std::to_string(column + 1) + " (" + name + ")";
}

struct BadRow {
    size_t line;
    std::string message;
};

// Stops with nothing written, or lists the rows left out.
void report_bad_rows(const std::vector<BadRow>& bad, bool skip, const std::string& path) {
    // At most 20 rows are listed, so 25 bad rows print 20 lines and "... and 5 more"; the
    // exception still gives the full count. With skip set the function returns and the run goes on
    // with the good rows.
    if (bad.empty()) return;
    const size_t shown = std::min<size_t>(bad.size(), 20);
    std::ostringstream os;
    for (size_t k = 0; k < shown; ++k) os << (skip ? "pipecorr: skipped " : "pipecorr: ") << bad[k].message << "\n";
    if (bad.size() > shown) os << "pipecorr: ... and " << bad.size() - shown << " more\n";
    std::cerr << os.str();
    if (!skip)
        throw UsageError(std::to_string(bad.size()) + " malformed row" + (bad.size() > 1 ? "s" : "") + " in '" +
                         path + "', nothing written (--skip-bad-rows writes the good rows)");
}

// ---- progress ------------------------------------------------------------------

// A bar on standard error for runs longer than about a second, and only when
// standard error is a terminal.
class Progress {
public:
    // `total` steps of work over `points` points.
    Progress(int64_t total, int64_t points)
        : total_(total), points_(points), start_(clock::now()), tty_(::isatty(STDERR_FILENO) == 1) {}
    // Also runs when an exception leaves the scope, so that an error message printed afterwards
    // starts on a line of its own.
    ~Progress() { finish(); }
    // Ends the bar's line (once).
    void finish() {
        // Clearing tty_ turns later updates into no-ops, so a finished bar does not start again.
        if (shown_) std::fputs("\n", stderr);
        shown_ = false;
        tty_ = false;
    }
    // done counts steps, not points. For 1000 points in 2000 steps, done = 1500 draws 30 * 1500 /
    // 2000 = 22 marks, 75% and 750 points.
    void update(int64_t done) {
        if (!tty_) return;
        const double s = std::chrono::duration<double>(clock::now() - start_).count();
        // Short runs stay silent; once drawn, the bar follows each call.
        if (s < 1.0 && !shown_) return;
        shown_ = true;
        const int width = 30;
        const int full = total_ > 0 ? static_cast<int>(width * done / total_) : width;
        std::string bar(static_cast<size_t>(full), '#');
        bar.resize(width, '.');
        const long long at = total_ > 0 ? static_cast<long long>(points_ * done / total_) : points_;
        std::fprintf(stderr, "\rpipecorr: [%s] %3d%% %lld of %lld points, %.0f s", bar.c_str(),
                     total_ > 0 ? static_cast<int>(100 * done / total_) : 100, at, static_cast<long long>(points_), s);
        std::fflush(stderr);
    }

private:
    using clock = std::chrono::steady_clock;
    int64_t total_, points_;
    clock::time_point start_;
    bool tty_;
    bool shown_ = false;
};

// ---- the batch call ------------------------------------------------------------

const PIPECORR_EXPORT& table_entry(const std::string& name) {
    // The index is tested before use because a negative one means an unknown name. The returned
    // reference points into the library's table; nothing is copied.
    const int32_t k = pipecorr_export_index(name.c_str());
    if (k < 0) throw UsageError("eval: export " + name + " is not in the library's export table");
    return pipecorr_exports(nullptr)[k];
}

// One argument's storage for n elements.
struct Column {
    // At most one of d and i is filled, according to the argument's type. Item k of element e sits
    // at e * items + k, and both vectors empty means that the argument has no storage.
    std::vector<double> d;
    std::vector<int32_t> i;
    int64_t items = 1;
    void* data() {
        if (!d.empty()) return d.data();
        if (!i.empty()) return i.data();
        return nullptr;
    }
};

// Evaluates n elements in blocks (the results do not depend on the blocks),
// advancing the progress bar after each.
void run_batch(int32_t index, const PIPECORR_EXPORT& ex, std::vector<Column>& cols, int64_t n, int threads,
               Progress& progress, int64_t done_before) {
    const int hw = pipecorr_hardware_threads();
    // A block holds at least 4096 elements per thread and at least a hundredth of the work, which
    // bounds the number of calls and bar updates at 100. With 8 threads and a million elements the
    // block is max(32768, 10001) = 32768, which makes 31 calls. A thread count of 0 stands for the
    // hardware's.
    const int64_t block = std::max<int64_t>(int64_t{4096} * std::max(threads == 0 ? hw : threads, 1), n / 100 + 1);
    std::vector<void*> ptr(static_cast<size_t>(ex.nargs));
    std::vector<int64_t> stride(static_cast<size_t>(ex.nargs));
    for (int64_t at = 0; at < n; at += block) {
        const int64_t m = std::min(block, n - at);
        for (int32_t k = 0; k < ex.nargs; ++k) {
            Column& c = cols[static_cast<size_t>(k)];
            void* base = c.data();
            if (!base) {
                // An argument without storage is passed as a null pointer with stride 0; adding an
                // offset to it would make an invalid pointer.
                ptr[static_cast<size_t>(k)] = nullptr;
                stride[static_cast<size_t>(k)] = 0;
                continue;
            }
            // Offset and stride count values of the argument's type, not bytes, so a record of 7
            // items moves on by 7 per element.
            const int64_t off = at * c.items;
            ptr[static_cast<size_t>(k)] = !c.d.empty() ? static_cast<void*>(c.d.data() + off)
                                                       : static_cast<void*>(c.i.data() + off);
            stride[static_cast<size_t>(k)] = c.items;
        }
        // Stays -1 unless the library points at an argument, in which case the message names it.
        int32_t bad = -1;
        const int32_t rc = pipecorr_batch(index, m, threads, ptr.data(), stride.data(), &bad);
        if (rc != PIPECORR_BATCH_OK)
            throw std::runtime_error(std::string("batch call refused: ") + pipecorr_batch_message(rc) +
                                     (bad >= 0 ? std::string(" (") + ex.args[bad].name + ")" : ""));
        // done_before is the work the caller has already shown on the same bar.
        progress.update(done_before + at + m);
    }
}

// NaN and the preset marker both mean that there is no result, and both become an empty field.
std::string csv_real(double v) { return std::isnan(v) || CallFrame::is_sentinel(v) ? "" : exact(v); }
std::string csv_int(int32_t v) { return v == kIntUnset ? "" : std::to_string(v); }

// Quotes are added only where a comma, a quote or a line break needs them, and inner quotes are
// doubled: a "b" becomes "a ""b""".
std::string csv_text(std::string s) {
    if (s.find_first_of(",\"\n") == std::string::npos) return s;
    std::string q = "\"";
    for (char c : s) q += c == '"' ? std::string("\"\"") : std::string(1, c);
    return q + "\"";
}

// Where a named value of the command line's export description goes: the
// argument at a 1-based position and, for records, the item "REC(k)".
struct Place {
    // -1 says that no argument has the position. item counts from 0, unlike the text it is read
    // from.
    int32_t arg = -1;
    int32_t item = 0;
};

// "3(7)" gives the argument at position 3 and item 6, since atoi stops at the parenthesis; a plain
// "5" gives item 0. The position is looked up rather than used as an index, because arg is the
// place in ex.args.
Place place_of(const PIPECORR_EXPORT& ex, const std::string& pos) {
    Place p;
    const int position = std::atoi(pos.c_str());
    for (int32_t k = 0; k < ex.nargs; ++k)
        if (ex.args[k].position == position) p.arg = k;
    const auto open = pos.find('(');
    if (open != std::string::npos) p.item = std::atoi(pos.c_str() + open + 1) - 1;
    return p;
}

// An empty path or "-" means standard output.
void write_output(const std::string& path, const std::string& text) {
    if (path.empty() || path == "-") {
        std::cout << text;
        std::cout.flush();
        return;
    }
    write_files({{path, "--output", text}});
}

}  // namespace

// Decides by the first character that is not white space: an opening brace means JSON, anything
// else a table. The cast is needed because isspace is undefined for negative char values, which
// UTF-8 bytes can be.
bool is_csv_input(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    char c = 0;
    while (in.get(c))
        if (!std::isspace(static_cast<unsigned char>(c))) return c != '{';
    return false;  // empty or unreadable: the JSON reader reports it
}

// Works in four stages: match the names, check the rows, fill one array per argument, and write
// the table. A row's failure status from the library is a result like the others: it goes into
// that row and the return value stays 0.
int run_eval_table(const ExportSpec& e, const TableOptions& t) {
    const PIPECORR_EXPORT& ex = table_entry(e.name);
    const int32_t index = pipecorr_export_index(e.name.c_str());
    // Done before the file is read. Column can hold int32 and double values only, so an argument
    // of another type has nowhere to go.
    for (int32_t k = 0; k < ex.nargs; ++k) {
        const PIPECORR_ARG& a = ex.args[k];
        if (a.extent[0] >= 0 || (a.type != PIPECORR_TYPE_INT32 && a.type != PIPECORR_TYPE_DOUBLE))
            throw UsageError("eval --input: " + e.name +
                             " takes records or returns curves; tables of points are for the two-phase, "
                             "three-phase and heat-transfer exports");
    }
    const Csv csv = read_csv(t.input);

    // The inputs: the names of `eval EXPORT --help`, less the status word.
    std::vector<const InputField*> inputs;
    // Runs parallel to inputs: in_place[j] is where the value of inputs[j] goes in the batch
    // arrays. A missing position is a logic_error because the two export descriptions disagree,
    // which no user input can cause.
    std::vector<Place> in_place;
    for (const auto& f : e.inputs) {
        const Place p = place_of(ex, f.pos);
        if (p.arg < 0) throw std::logic_error("no argument at position " + f.pos + " of " + e.name);
        if (p.arg == ex.status_arg) continue;
        inputs.push_back(&f);
        in_place.push_back(p);
    }
    std::map<std::string, size_t> column;
    for (size_t c = 0; c < csv.header.size(); ++c) {
        const std::string& name = csv.header[c];
        auto it = std::find_if(inputs.begin(), inputs.end(), [&](const InputField* f) { return f->name == name; });
        if (it == inputs.end())
            throw UsageError(where(csv.header_line, c, name) + ": unknown input for " + e.name + " (run 'pipecorr eval " +
                             e.name + " --help')");
        // emplace leaves the first entry alone and reports false when the name is already there,
        // which is how a repeated column shows up.
        if (!column.emplace(name, c).second)
            throw UsageError(where(csv.header_line, c, name) + ": the column is given twice");
    }
    // An input may have one source only; a constant beside a column of the same name would leave
    // it unclear which one counts.
    for (const auto& [name, v] : t.constants)
        if (column.count(name))
            throw UsageError(name + "=" + exact(v) + ": " + name + " is also a column of the table");
    // Tested once against the header, so a missing column gives one message instead of one for
    // each row.
    for (const InputField* f : inputs)
        if (!column.count(f->name) && !t.constants.count(f->name) && !f->optional())
            throw UsageError("--input: the table has no column " + f->name + " (" + f->unit + ", " + f->meaning +
                             "), a required input");

    // Every row checked as `eval` checks one point; the values of the good
    // ones kept, input by input. One set of named values serves every row:
    // constants and fixed defaults are set once, the columns and the derived
    // defaults per row.
    enum class From { table, once, derived };
    Inputs in;
    // from[j] and slot[j] belong to inputs[j]. The slots point into in.values and are used for all
    // rows, so entries there must not move when others are added, and none may be removed while
    // the loop runs.
    std::vector<From> from(inputs.size());
    std::vector<double*> slot(inputs.size());
    for (size_t j = 0; j < inputs.size(); ++j) {
        const InputField& f = *inputs[j];
        auto k = t.constants.find(f.name);
        // A column comes first, then a constant, then a fixed default, and what remains is
        // derived. Constant and fixed default share one tag; the assignment below looks for the
        // constant first.
        from[j] = column.count(f.name) ? From::table
                  : k != t.constants.end() || f.fixed_default ? From::once
                                                              : From::derived;
        slot[j] = &in.values[f.name];
        if (k != t.constants.end())
            *slot[j] = k->second;
        else if (from[j] == From::once)
            *slot[j] = *f.fixed_default;
    }
    std::vector<double*> column_slot(csv.header.size());
    for (size_t c = 0; c < csv.header.size(); ++c) column_slot[c] = &in.values[csv.header[c]];
    std::vector<BadRow> bad;
    // Row after row, with inputs.size() values each, for the good rows only.
    std::vector<double> values;
    values.reserve(csv.rows.size() * inputs.size());
    // These point into csv.rows, which must therefore stay unchanged until the output is built.
    std::vector<const CsvRow*> good_rows;
    good_rows.reserve(csv.rows.size());
    // The bar counts each row twice: checked, then evaluated.
    const int64_t nrows = static_cast<int64_t>(csv.rows.size());
    Progress progress(2 * nrows, nrows);
    for (const CsvRow& r : csv.rows) {
        // The mask lets through every 4096th row, so the clock is not read for each one.
        if (((&r - csv.rows.data()) & 4095) == 0) progress.update(&r - csv.rows.data());
        // Must come before the fields are parsed, because the field number is used as an index
        // into column_slot and the header.
        if (r.fields.size() != csv.header.size()) {
            bad.push_back({r.line, "line " + std::to_string(r.line) + ": " + std::to_string(r.fields.size()) +
                                       " fields, the header has " + std::to_string(csv.header.size())});
            continue;
        }
        try {
            for (size_t c = 0; c < r.fields.size(); ++c) {
                try {
                    *column_slot[c] = parse_real(r.fields[c], csv.header[c]);
                } catch (const UsageError& err) {
                    throw UsageError(where(r.line, c, csv.header[c]) + ": '" + r.fields[c] + "' is not a finite number");
                }
            }
            // Derived defaults are worked out after the row's columns are in place, since they are
            // computed from them, and afresh for each row. Values left by a row that failed
            // halfway are overwritten here and above before they are used again.
            for (size_t j = 0; j < inputs.size(); ++j)
                if (from[j] == From::derived) *slot[j] = inputs[j]->derived_default(in);
            for (size_t j = 0; j < inputs.size(); ++j) {
                const InputField& f = *inputs[j];
                const double v = *slot[j];
                if (!std::isfinite(v)) throw UsageError(f.name + ": not a finite number");
                // Called for its check alone; the result is dropped. The conversion to int32
                // happens when the batch arrays are filled.
                if (f.integer) to_int32(v, f.name);
            }
            // Runs last, so the export's own check sees finite values only.
            if (e.check) e.check(in);
        } catch (const UsageError& err) {
            std::string msg = err.what();
            if (msg.rfind("line ", 0) != 0) {
                // A check names the input: point at its column when it is one.
                const std::string name = msg.substr(0, msg.find(':'));
                auto it = column.find(name);
                if (it != column.end())
                    msg = where(r.line, it->second, name) + msg.substr(name.size());
                else
                    msg = "line " + std::to_string(r.line) + ": " + msg;
            }
            bad.push_back({r.line, msg});
            continue;
        }
        // Reached only by rows that passed all checks, which keeps values and good_rows in step.
        for (size_t j = 0; j < inputs.size(); ++j) values.push_back(*slot[j]);
        good_rows.push_back(&r);
    }
    // Ends the bar's line before the rows are listed on the same stream. The bar then stays off
    // for the evaluation.
    if (!bad.empty()) progress.finish();
    report_bad_rows(bad, t.skip_bad_rows, t.input);

    // The batch arrays: inputs from the rows, outputs pre-set to "not stored".
    const int64_t n = static_cast<int64_t>(good_rows.size());
    std::vector<Column> cols(static_cast<size_t>(ex.nargs));
    for (int32_t k = 0; k < ex.nargs; ++k) {
        const PIPECORR_ARG& a = ex.args[k];
        Column& c = cols[static_cast<size_t>(k)];
        c.items = std::max(a.items, 1);
        // Such arguments keep empty vectors, which run_batch passes as null. With no good rows
        // nothing is allocated and the batch loop does not run.
        if (a.role == PIPECORR_ROLE_UNUSED || n == 0) continue;
        const size_t len = static_cast<size_t>(n * c.items);
        const bool written = a.role == PIPECORR_ROLE_OUT || a.role == PIPECORR_ROLE_INOUT;
        if (a.type == PIPECORR_TYPE_DOUBLE) {
            // Outputs start as the marker so that those the library leaves alone can be printed as
            // empty. Inputs start at their default, which holds unless a row value replaces it
            // below.
            double fill = written ? CallFrame::sentinel_real() : 0.0;
            if (!written && a.has_default) fill = a.default_value;
            c.d.assign(len, fill);
            // Records have a default per field, written at the field's offset in each of the n
            // records. Items that are not named inputs keep these values.
            if (a.fields && !written)
                for (int32_t f = 0; f < a.nfields; ++f)
                    if (a.fields[f].has_default)
                        for (int64_t i = 0; i < n; ++i)
                            c.d[static_cast<size_t>(i * c.items + a.fields[f].offset)] = a.fields[f].default_value;
        } else {
            c.i.assign(len, written ? kIntUnset : 0);
        }
    }
    // Turns the row order of values into one array per argument: with 3 inputs, input 1 of row 2
    // is values[2 * 3 + 1]. This comes after the presets, so an argument that is both input and
    // output starts from the row's value.
    for (size_t j = 0; j < inputs.size(); ++j) {
        const Place p = in_place[j];
        Column& c = cols[static_cast<size_t>(p.arg)];
        for (int64_t i = 0; i < n; ++i) {
            const double v = values[static_cast<size_t>(i) * inputs.size() + j];
            const size_t at = static_cast<size_t>(i * c.items + p.item);
            if (!c.d.empty())
                c.d[at] = v;
            else if (!c.i.empty())
                c.i[at] = static_cast<int32_t>(v);
        }
    }
    // The checked rows already fill the first half of the bar, hence nrows as the starting point.
    // The bar is still on only if no row was bad, and then n equals nrows and it ends full.
    run_batch(index, ex, cols, n, t.threads, progress, nrows);
    progress.finish();

    // The table: the input columns as read, the outputs, the status and its meaning.
    std::vector<const OutputField*> outs;
    std::vector<Place> out_place;
    for (const auto& f : e.outputs) {
        const Place p = place_of(ex, f.pos);
        // The status gets its own columns at the end, and arrays do not fit into one field.
        if (p.arg < 0 || p.arg == ex.status_arg || f.kind == OutKind::Array) continue;
        outs.push_back(&f);
        out_place.push_back(p);
    }
    const PIPECORR_ARG& st = ex.args[ex.status_arg];
    std::ostringstream os;
    // An output that shares its name with an input column is headed NAME_out, so the header has no
    // two columns called NAME.
    std::set<std::string> names(csv.header.begin(), csv.header.end());
    for (size_t c = 0; c < csv.header.size(); ++c) os << (c ? "," : "") << csv_text(csv.header[c]);
    for (const auto* f : outs) os << "," << csv_text(names.count(f->name) ? f->name + "_out" : f->name);
    os << "," << st.name << ",meaning\n";
    std::map<int32_t, std::string> meaning;
    for (int32_t k = 0; k < ex.nstatus; ++k)
        meaning[ex.status_codes[k].code] = std::string(ex.status_codes[k].name) +
                                           (ex.status_codes[k].name[0] ? ": " : "") + ex.status_codes[k].meaning;
    const Column& sc = cols[static_cast<size_t>(ex.status_arg)];
    std::string text = os.str();
    // Sixteen characters per value is only a guess that saves reallocations; the string grows if
    // it is too low.
    text.reserve(text.size() + static_cast<size_t>(n) * (csv.header.size() + outs.size()) * 16);
    for (int64_t i = 0; i < n; ++i) {
        const CsvRow& r = *good_rows[static_cast<size_t>(i)];
        for (size_t c = 0; c < r.fields.size(); ++c) {
            if (c) text += ',';
            // The input is repeated from the text that was read, not from the parsed number, so
            // its digits do not change.
            text += csv_text(r.fields[c]);
        }
        for (size_t j = 0; j < outs.size(); ++j) {
            const Column& c = cols[static_cast<size_t>(out_place[j].arg)];
            const size_t at = static_cast<size_t>(i * c.items + out_place[j].item);
            text += ',';
            text += !c.d.empty() ? csv_real(c.d[at]) : csv_int(c.i[at]);
        }
        const int32_t s = sc.i.empty() ? 0 : sc.i[static_cast<size_t>(i * sc.items)];
        auto m = meaning.find(s);
        text += ',';
        text += std::to_string(s);
        text += ',';
        // A code that the export table does not list is still printed as a number beside this
        // text.
        text += csv_text(m != meaning.end() ? m->second : "unknown status");
        text += '\n';
    }
    write_output(t.output, text);
    return 0;
}

namespace {

// The operating-point columns of `compare --input`: the options' names.
struct PointColumn {
    const char* name;
    double PointOptions::*value;  // null for the flows, which are optional
};

// The names are those of the options without the leading dashes. The row loop relies on that to
// match a message of derive with a column.
const PointColumn kPointColumns[] = {
    {"diameter", &PointOptions::diameter},
    {"roughness", &PointOptions::roughness},
    {"angle", &PointOptions::angle},
    {"pressure", &PointOptions::pressure},
    {"gas-density", &PointOptions::gas_density},
    {"liquid-density", &PointOptions::liquid_density},
    {"gas-viscosity", &PointOptions::gas_viscosity},
    {"liquid-viscosity", &PointOptions::liquid_viscosity},
    {"surface-tension", &PointOptions::surface_tension},
    {"gravity", &PointOptions::gravity},
    {"gas-mass-flow", nullptr},
    {"liquid-mass-flow", nullptr},
    {"vsg", nullptr},
    {"vsl", nullptr},
};

// The CORR number of a two-phase export: the code the export table gives it
// among pipecorr_point_gradient's correlations.
int32_t correlation_number(const PIPECORR_EXPORT& ex, const std::string& name) {
    // Looks the export's name up among the codes of the CORR argument, so the numbering is held by
    // the library alone. Failing to find it means the two lists disagree, not that the user erred.
    for (int32_t k = 0; k < ex.nargs; ++k) {
        const PIPECORR_ARG& a = ex.args[k];
        if (std::string_view(a.name) != "CORR") continue;
        for (int32_t c = 0; c < a.ncodes; ++c)
            if (name == a.codes[c].name) return a.codes[c].code;
    }
    throw std::logic_error(name + " is not among pipecorr_point_gradient's correlations");
}

// Lets a header say gas_density as well as gas-density. Two columns that differ only in this way
// count as the same one.
std::string option_name(std::string s) {
    std::replace(s.begin(), s.end(), '_', '-');
    return s;
}

}  // namespace

// The command line gives the point, the table overrides it row by row, and each good row yields
// one output line per correlation.
int run_compare_table(const CompareOptions& o, const TableOptions& t) {
    const Csv csv = read_csv(t.input);
    std::map<std::string, size_t> column;
    for (size_t c = 0; c < csv.header.size(); ++c) {
        const std::string name = option_name(csv.header[c]);
        const bool known = std::any_of(std::begin(kPointColumns), std::end(kPointColumns),
                                       [&](const PointColumn& k) { return name == k.name; });
        if (!known)
            throw UsageError(where(csv.header_line, c, csv.header[c]) +
                             ": not an operating-point column (the option names of 'pipecorr compare --help': "
                             "diameter, roughness, angle, pressure, gas-mass-flow or vsg, liquid-mass-flow or vsl, "
                             "gas-density, liquid-density, gas-viscosity, liquid-viscosity, surface-tension, gravity)");
        if (!column.emplace(name, c).second)
            throw UsageError(where(csv.header_line, c, csv.header[c]) + ": the column is given twice");
    }
    // The table must obey the same exclusion as the command line, where the parser enforces it.
    if (column.count("gas-mass-flow") && column.count("vsg"))
        throw UsageError("--input: give the gas flow as gas-mass-flow or as vsg, not both");
    if (column.count("liquid-mass-flow") && column.count("vsl"))
        throw UsageError("--input: give the liquid flow as liquid-mass-flow or as vsl, not both");
    const double rhoref_cli = o.rhoref.value_or(std::numeric_limits<double>::quiet_NaN());
    // These settings hold for the whole table, so they are tested once before the rows.
    if (o.rhoref && (!std::isfinite(*o.rhoref) || !(*o.rhoref > 0.0)))
        throw UsageError("--rhoref: must be a positive density in kg/m3, got " + exact(*o.rhoref));
    if (!std::isfinite(o.epsmin) || o.epsmin < 0.0)
        throw UsageError("--epsmin: must not be negative, got " + exact(o.epsmin));

    // Each row: the command line's point with the row's columns over it,
    // checked as `compare` checks one point.
    std::vector<BadRow> bad;
    std::vector<PIPECORR_POINT> points;
    std::vector<const CsvRow*> good_rows;
    for (const CsvRow& r : csv.rows) {
        if (r.fields.size() != csv.header.size()) {
            bad.push_back({r.line, "line " + std::to_string(r.line) + ": " + std::to_string(r.fields.size()) +
                                       " fields, the header has " + std::to_string(csv.header.size())});
            continue;
        }
        // A fresh copy per row, so nothing set by one row carries over into the next.
        PointOptions p = o.point;
        try {
            for (const auto& [name, c] : column) {
                double v = 0.0;
                try {
                    v = parse_real(r.fields[c], name);
                } catch (const UsageError&) {
                    throw UsageError(where(r.line, c, csv.header[c]) + ": '" + r.fields[c] + "' is not a finite number");
                }
                // Setting one form of a flow clears the other. Without the reset, a --vsg from the
                // command line would win over the table's gas-mass-flow, because to_record prefers
                // a velocity.
                if (name == "gas-mass-flow") {
                    p.gas_mass_flow = v;
                    p.vsg.reset();
                } else if (name == "vsg") {
                    p.vsg = v;
                    p.gas_mass_flow.reset();
                } else if (name == "liquid-mass-flow") {
                    p.liquid_mass_flow = v;
                    p.vsl.reset();
                } else if (name == "vsl") {
                    p.vsl = v;
                    p.liquid_mass_flow.reset();
                } else {
                    // The four flow names are handled above, so the null member pointers of the
                    // list are not reached here.
                    for (const auto& k : kPointColumns)
                        if (name == k.name) p.*(k.value) = v;
                }
            }
            // Called for its exceptions only; the derived values are dropped and the record is
            // made by to_record below.
            derive(p);
        } catch (const UsageError& err) {
            std::string msg = err.what();
            if (msg.rfind("--", 0) == 0) {
                const std::string name = msg.substr(2, msg.find(':') - 2);
                auto it = column.find(name);
                if (it != column.end())
                    msg = where(r.line, it->second, csv.header[it->second]) + msg.substr(name.size() + 2);
                else
                    msg = "line " + std::to_string(r.line) + ": " + msg;
            }
            bad.push_back({r.line, msg});
            continue;
        }
        points.push_back(to_record(p));
        good_rows.push_back(&r);
    }
    report_bad_rows(bad, t.skip_bad_rows, t.input);

    PIPECORR_SETTINGS settings;
    // The defaults come first and the options overwrite them; RHOREF keeps the library's default
    // unless --rhoref is given.
    pipecorr_default_settings(&settings);
    if (o.rhoref) settings.RHOREF = rhoref_cli;
    settings.EPSMIN = o.epsmin;
    settings.ICHOKE = o.ichoke;
    settings.METHOD = o.method;
    settings.IHCORR = o.ihcorr;

    // One batch call per correlation over every point.
    const int32_t index = pipecorr_export_index("pipecorr_point_gradient");
    const PIPECORR_EXPORT& ex = table_entry("pipecorr_point_gradient");
    std::vector<std::string> corrs;
    for (const auto& e : all_exports())
        if (e.family == "two-phase") corrs.push_back(e.name);
    const int64_t n = static_cast<int64_t>(points.size());
    // out[c][i] is correlation c at good row i.
    std::vector<std::vector<PIPECORR_GRADIENT>> out(corrs.size());
    {
        // One step is one point under one correlation: with 1000 points and 10 correlations, 3000
        // steps show as 300 points. The enclosing block destroys the bar, and so ends its line,
        // before the output is written.
        Progress progress(n * static_cast<int64_t>(corrs.size()), n);
        for (size_t c = 0; c < corrs.size() && n > 0; ++c) {
            const int32_t corr = correlation_number(ex, corrs[c]);
            out[c].resize(static_cast<size_t>(n));
            const int hw = pipecorr_hardware_threads();
            // A twentieth of the points as the lower bound gives at most 20 calls per correlation.
            const int64_t block = std::max<int64_t>(int64_t{4096} * std::max(t.threads == 0 ? hw : t.threads, 1),
                                                    n / 20 + 1);
            for (int64_t at = 0; at < n; at += block) {
                const int64_t m = std::min(block, n - at);
                std::vector<void*> ptr(static_cast<size_t>(ex.nargs), nullptr);
                std::vector<int64_t> stride(static_cast<size_t>(ex.nargs), 0);
                for (int32_t k = 0; k < ex.nargs; ++k) {
                    // Arguments are matched by name, so their order in the export table does not
                    // matter. CORR and S keep stride 0 because one value serves all points; PT and
                    // OUT move on by one record per point.
                    const std::string name = ex.args[k].name;
                    if (name == "CORR") ptr[k] = const_cast<int32_t*>(&corr);
                    if (name == "S") ptr[k] = &settings;
                    if (name == "PT") {
                        ptr[k] = points.data() + at;
                        stride[k] = 1;
                    }
                    if (name == "OUT") {
                        ptr[k] = out[c].data() + at;
                        stride[k] = 1;
                    }
                }
                int32_t badarg = -1;
                const int32_t rc = pipecorr_batch(index, m, t.threads, ptr.data(), stride.data(), &badarg);
                if (rc != PIPECORR_BATCH_OK)
                    throw std::runtime_error(std::string("batch call refused: ") + pipecorr_batch_message(rc));
                progress.update(static_cast<int64_t>(c) * n + at + m);
            }
        }
    }

    std::ostringstream os;
    for (size_t c = 0; c < csv.header.size(); ++c) os << csv_text(csv.header[c]) << ",";
    os << "export,method,IERR,error,REG,regime,VFRAC,PGF,PGH,ACCF,RHOM,GM,total\n";
    for (int64_t i = 0; i < n; ++i) {
        const CsvRow& r = *good_rows[static_cast<size_t>(i)];
        // The input fields are the same for each correlation of the point, so they are formatted
        // once.
        std::string echo;
        for (const auto& f : r.fields) echo += csv_text(f) + ",";
        for (size_t c = 0; c < corrs.size(); ++c) {
            const PIPECORR_GRADIENT& g = out[c][static_cast<size_t>(i)];
            const std::string& e = corrs[c];
            // The error text is filled only for a negative IERR, and the regime columns only if
            // the correlation reports one. The numbers are printed in either case, empty where
            // there is no result.
            os << echo << e << "," << csv_text(method_of(e)) << "," << g.IERR << ","
               << (g.IERR < 0 ? csv_text(ierr_meaning(g.IERR)) : "") << ","
               << (g.HASREG ? std::to_string(g.REG) : "") << ","
               << (g.HASREG ? csv_text(regime_name(e, g.REG)) : "") << "," << csv_real(g.VFRAC) << ","
               << csv_real(g.PGF) << "," << csv_real(g.PGH) << "," << csv_real(g.ACCF) << "," << csv_real(g.RHOM)
               << "," << csv_real(g.GM) << "," << csv_real(g.TOTAL) << "\n";
        }
    }
    // Without good rows only the header line is written.
    write_output(t.output, os.str());
    return 0;
}

}  // namespace pipecorr::cli
