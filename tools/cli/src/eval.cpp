/*
 * Runs one library export from named values and prints the result as text or JSON. run_eval looks
 * the export up, then either hands a CSV input to run_eval_table or goes through gather, the
 * export's own check, and its run function on a CallFrame. That order matters: gather fills in
 * every declared input, so the check and the call can read them by name. The frame marks untouched
 * outputs with a sentinel, which to_json turns into null and to_text into "(not stored)". Bad
 * usage leaves as a UsageError, while a failure reported by the export becomes exit status 1.
 */
#include "eval.h"

#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "common.h"
#include "exports.h"
#include "table.h"

namespace pipecorr::cli {
namespace {

using json = nlohmann::ordered_json;

// The returned reference points into the table built by all_exports, which lives until the program
// ends, so callers may keep it.
const ExportSpec& lookup(const std::string& name) {
    if (name.empty()) throw UsageError("eval: missing EXPORT (run 'pipecorr eval --list')");
    const ExportSpec* e = find_export(name);
    if (!e) throw UsageError("eval: unknown export '" + name + "' (run 'pipecorr eval --list')");
    return *e;
}

const InputField* field_of(const ExportSpec& e, const std::string& name) {
    for (const auto& f : e.inputs)
        if (f.name == name) return &f;
    return nullptr;
}

// Accepts two layouts: a bare object of inputs, such as {"D": 0.1}, or one with the inputs under
// "inputs". Values go into given, where gather later lets the command line replace them.
void read_input_file(const ExportSpec& e, const std::string& path, std::map<std::string, double>& given) {
    std::ifstream in(path);
    if (!in) throw UsageError("--input: cannot read '" + path + "'");
    json doc;
    try {
        doc = json::parse(in);
    } catch (const json::exception& ex) {
        throw UsageError("--input: '" + path + "' is not valid JSON (" + std::string(ex.what()) + ")");
    } catch (const std::exception&) {
        // A read error after opening, such as a directory given as the file.
        throw UsageError("--input: cannot read '" + path + "'");
    }
    if (!doc.is_object()) throw UsageError("--input: '" + path + "' must hold a JSON object of inputs");
    // The "export" entry is optional, but when present it must be a string equal to the chosen
    // name, so that a file meant for another export is not applied by mistake.
    if (doc.contains("export")) {
        if (!doc["export"].is_string() || doc["export"].get<std::string>() != e.name)
            throw UsageError("--input: the file is for export " + doc["export"].dump() + ", not " + e.name);
    }
    // to_json writes both "export" and "inputs", so its output has the nested layout; the other
    // top-level keys are then ignored.
    const json& values = doc.contains("inputs") ? doc["inputs"] : doc;
    if (!values.is_object()) throw UsageError("--input: \"inputs\" must be a JSON object");
    for (auto it = values.begin(); it != values.end(); ++it) {
        // In the bare layout the export name sits among the inputs and must be passed over, or it
        // would be rejected as an unknown input.
        if (&values == &doc && it.key() == "export") continue;
        if (!field_of(e, it.key()))
            throw UsageError("--input: unknown input '" + it.key() + "' for " + e.name + " (run 'pipecorr eval " +
                             e.name + " --help')");
        if (!it.value().is_number())
            throw UsageError("--input: value of " + it.key() + " is not a number");
        const double v = it.value().get<double>();
        if (!std::isfinite(v)) throw UsageError("--input: value of " + it.key() + " is not a finite number");
        given[it.key()] = v;
    }
}

// Builds the full input set in order of precedence: NAME=VALUE, then the file, then a fixed
// default, then a default derived from other inputs. An input with none of these is a usage error.
// Repeats are rejected only within the command line.
Inputs gather(const ExportSpec& e, const EvalOptions& o) {
    std::map<std::string, double> given;
    if (!o.input_file.empty()) read_input_file(e, o.input_file, given);
    std::set<std::string> on_line;
    for (const auto& a : o.assignments) {
        const auto eq = a.find('=');
        if (eq == std::string::npos || eq == 0)
            throw UsageError("eval: '" + a + "' is not of the form NAME=VALUE");
        const std::string name = a.substr(0, eq);
        if (!field_of(e, name))
            throw UsageError("eval: unknown input '" + name + "' for " + e.name + " (run 'pipecorr eval " + e.name +
                             " --help')");
        if (!on_line.insert(name).second) throw UsageError(name + ": given more than once");
        given[name] = parse_real(std::string_view(a).substr(eq + 1), name);
    }
    // --print sets the flag only when neither the file nor the command line has given IPRINT, so
    // an explicit IPRINT=0 stands.
    if (o.print && e.print_flag && !given.count("IPRINT")) given["IPRINT"] = 1.0;

    Inputs in;
    for (const auto& f : e.inputs) {
        auto it = given.find(f.name);
        if (it != given.end()) {
            in.values[f.name] = it->second;
        } else if (f.fixed_default) {
            in.values[f.name] = *f.fixed_default;
        } else if (!f.derived_default) {
            throw UsageError("eval: missing input " + f.name + " (" + f.unit + ", " + f.meaning + ")");
        }
    }
    // Derived defaults need a second pass because they read other inputs, which may stand later in
    // the list. Among themselves they run in list order, so one may rely on a derived input before
    // it but not after it.
    for (const auto& f : e.inputs)
        if (!in.has(f.name) && f.derived_default) in.values[f.name] = f.derived_default(in);
    // Covers defaults as well as given values. The result of to_int32 is dropped because the call
    // is there only for its check.
    for (const auto& f : e.inputs) {
        const double v = in[f.name];
        if (!std::isfinite(v)) throw UsageError(f.name + ": not a finite number");
        if (f.integer) to_int32(v, f.name);
    }
    return in;
}

std::string code_text(const OutputField& f, int32_t v) { return f.code_name ? f.code_name(v) : std::string(); }

// JSON has no NaN or infinity, so non-finite results become null just like unwritten ones. Only
// the "unchanged" list built in to_json tells the two apart.
json json_value(double v) {
    if (CallFrame::is_sentinel(v) || !std::isfinite(v)) return nullptr;
    return v;
}

// ordered_json keeps insertion order, so inputs and outputs appear in the order of the export's
// tables. reals.at and arrays.at throw for a name not in the frame, which is why run_eval adds
// every declared output before calling this.
json to_json(const ExportSpec& e, const Inputs& in, const CallFrame& fr, const CallStatus& st,
             const std::vector<std::string>& lines) {
    json j;
    j["export"] = e.name;
    j["family"] = e.family;
    json ins = json::object();
    for (const auto& f : e.inputs) {
        if (f.integer)
            ins[f.name] = in.i(f.name);
        else
            ins[f.name] = in[f.name];
    }
    j["inputs"] = ins;
    json outs = json::object(), units = json::object(), codes = json::object(), unchanged = json::array();
    for (const auto& f : e.outputs) {
        units[f.name] = f.unit;
        switch (f.kind) {
        case OutKind::Real: {
            const double v = fr.reals.at(f.name);
            outs[f.name] = json_value(v);
            if (CallFrame::is_sentinel(v)) unchanged.push_back(f.name);
            break;
        }
        case OutKind::Int: {
            auto it = fr.ints.find(f.name);
            if (it == fr.ints.end() || it->second == CallFrame::sentinel_int) {
                outs[f.name] = nullptr;
                unchanged.push_back(f.name);
            } else {
                outs[f.name] = it->second;
                const std::string c = code_text(f, it->second);
                if (!c.empty()) codes[f.name] = c;
            }
            break;
        }
        case OutKind::Array: {
            json a = json::array();
            bool any = false;
            for (double v : fr.arrays.at(f.name)) {
                a.push_back(json_value(v));
                any = any || !CallFrame::is_sentinel(v);
            }
            outs[f.name] = a;
            // Listed as unchanged only if no element was written: 1.5 followed by two sentinels
            // prints as [1.5, null, null] and is not listed. An empty array is not listed either.
            if (!any && !fr.arrays.at(f.name).empty()) unchanged.push_back(f.name);
            break;
        }
        }
    }
    j["outputs"] = outs;
    j["units"] = units;
    j["codes"] = codes;
    j["unchanged"] = unchanged;
    j["status"] = {{"name", st.name}, {"code", st.code}, {"meaning", st.meaning}, {"failed", st.failed}};
    j["diagnostics"] = lines;
    j["warnings"] = warnings_of(lines);
    return j;
}

std::string scalar_text(double v) {
    if (CallFrame::is_sentinel(v)) return "(not stored)";
    return num(v, 7);
}

std::string to_text(const ExportSpec& e, const Inputs& in, const CallFrame& fr, const CallStatus& st,
                    const std::vector<std::string>& lines) {
    std::ostringstream os;
    os << e.name << " - " << e.title << "\n\nInputs\n";
    Table ti;
    ti.align = "lrll";
    for (const auto& f : e.inputs)
        ti.rows.push_back({f.name, f.integer ? std::to_string(in.i(f.name)) : num(in[f.name], 7), f.unit, f.meaning});
    os << ti.render("  ");
    os << "\nOutputs\n";
    Table to;
    to.align = "lrll";
    std::vector<const OutputField*> arrays;
    for (const auto& f : e.outputs) {
        if (f.kind == OutKind::Array) {
            arrays.push_back(&f);
            continue;
        }
        std::string value, note = f.meaning;
        if (f.kind == OutKind::Real) {
            value = scalar_text(fr.reals.at(f.name));
        } else {
            auto it = fr.ints.find(f.name);
            if (it == fr.ints.end() || it->second == CallFrame::sentinel_int) {
                value = "(not stored)";
            } else {
                value = std::to_string(it->second);
                const std::string c = code_text(f, it->second);
                // A code name takes the place of the general meaning, so the note explains the
                // value actually returned.
                if (!c.empty()) note = c;
            }
        }
        to.rows.push_back({f.name, value, f.unit, note});
    }
    os << to.render("  ");
    if (!arrays.empty()) {
        // Arrays of one length are shown side by side, one row per element.
        std::map<size_t, std::vector<const OutputField*>> by_len;
        // The map also orders the tables by length. Two arrays of 21 values and one of 441 give a
        // table of 21 rows with two value columns, then one of 441 rows with one.
        for (auto* f : arrays) by_len[fr.arrays.at(f->name).size()].push_back(f);
        for (const auto& [len, group] : by_len) {
            os << "\n";
            Table ta;
            ta.header.push_back("i");
            for (auto* f : group) ta.header.push_back(f->name + " [" + f->unit + "]");
            for (size_t i = 0; i < len; ++i) {
                std::vector<std::string> row{std::to_string(i + 1)};
                for (auto* f : group) row.push_back(scalar_text(fr.arrays.at(f->name)[i]));
                ta.rows.push_back(row);
            }
            os << ta.render("  ");
        }
    }
    os << "\nStatus: " << st.name << " = " << st.code << " (" << st.meaning << ")\n";
    if (e.print_flag) {
        if (lines.empty()) {
            // With no lines captured, bit 0 of IPRINT tells a call that had nothing to report from
            // one whose printing was off.
            os << (in.i("IPRINT") & 1 ? "Diagnostic lines: none\n"
                                      : "Diagnostic lines: print flag off (--print shows them)\n");
        } else {
            os << "Diagnostic lines:\n";
            for (const auto& l : lines) os << "  | " << l << "\n";
            const auto w = warnings_of(lines);
            if (!w.empty()) {
                os << "Warnings:\n";
                for (const auto& l : w) os << "  " << l << "\n";
            }
        }
    }
    return os.str();
}

}  // namespace

std::string export_list() {
    std::ostringstream os;
    Table t;
    t.align = "lll";
    t.header = {"export", "family", "what"};
    for (const auto& e : all_exports())
        t.rows.push_back({e.name, e.family, e.title + (e.available ? "" : " (not in this library build)")});
    os << t.render("  ");
    return os.str();
}

std::string export_help(const std::string& name) {
    const ExportSpec& e = lookup(name);
    std::ostringstream os;
    os << e.name << " - " << e.title << "\n\n"
       << "Usage: pipecorr eval " << e.name << " NAME=VALUE ... [--json] [--input FILE.json]"
       << (e.print_flag ? " [--print]" : "") << "\n\nInputs (position, name, unit, meaning, default)\n";
    Table t;
    t.align = "lllll";
    // Needs only the descriptions, and run_eval asks for it before testing e.available, so help
    // also works for an export that cannot be run.
    for (const auto& f : e.inputs)
        t.rows.push_back({f.pos, f.name, f.unit, f.meaning, f.optional() ? "default " + f.default_text : "required"});
    os << t.render("  ") << "\nOutputs\n";
    Table u;
    u.align = "llll";
    for (const auto& f : e.outputs)
        u.rows.push_back({f.pos, f.name + (f.kind == OutKind::Array ? "[]" : ""), f.unit, f.meaning});
    os << u.render("  ");
    if (!e.notes.empty()) os << "\n" << e.notes << "\n";
    return os.str();
}

int run_eval(const EvalOptions& o) {
    if (o.list) {
        std::cout << export_list();
        return 0;
    }
    const ExportSpec& e = lookup(o.export_name);
    if (o.help) {
        std::cout << export_help(e.name);
        return 0;
    }
    if (!e.available) throw UsageError("eval: export " + e.name + " is not in this build of the library");
    // For a table the assignments are passed on as constants; their form, names and repeats are
    // checked here before run_eval_table is called.
    if (!o.input_file.empty() && is_csv_input(o.input_file)) {
        if (o.json) throw UsageError("eval: --json and a CSV --input: a table's results are CSV");
        TableOptions t{o.input_file, o.output_file, o.skip_bad_rows, o.threads, {}};
        for (const auto& a : o.assignments) {
            const auto eq = a.find('=');
            if (eq == std::string::npos || eq == 0)
                throw UsageError("eval: '" + a + "' is not of the form NAME=VALUE");
            const std::string name = a.substr(0, eq);
            if (!field_of(e, name))
                throw UsageError("eval: unknown input '" + name + "' for " + e.name + " (run 'pipecorr eval " + e.name +
                                 " --help')");
            if (!t.constants.emplace(name, parse_real(std::string_view(a).substr(eq + 1), name)).second)
                throw UsageError(name + ": given more than once");
        }
        // emplace keeps an IPRINT already given as an assignment.
        if (o.print) t.constants.emplace("IPRINT", 1.0);
        return run_eval_table(e, t);
    }
    if (!o.output_file.empty() || o.skip_bad_rows)
        throw UsageError("eval: --output and --skip-bad-rows need a CSV --input table");
    Inputs in = gather(e, o);
    // The check comes before the call because run functions size their arrays from inputs it has
    // bounded, such as NXC and NYC of the grid export.
    if (e.check) e.check(in);
    CallFrame frame(in);
    std::vector<std::string> lines;
    CallStatus st;
    {
        // The capture spans only the call itself, and its lines must be taken before the scope
        // ends and destroys it.
        DiagnosticCapture capture;
        st = e.run(frame);
        lines = capture.take();
    }
    // Outputs the call did not reach are still listed.
    for (const auto& f : e.outputs) {
        // real and integer insert a sentinel only where the name is missing, so results already
        // stored are kept. CallFrame::array would refill the storage, hence try_emplace on the map
        // itself for arrays.
        if (f.kind == OutKind::Real) frame.real(f.name);
        if (f.kind == OutKind::Int) frame.integer(f.name);
        if (f.kind == OutKind::Array) frame.arrays.try_emplace(f.name);
    }
    if (o.json)
        std::cout << to_json(e, in, frame, st, lines).dump(2) << "\n";
    else
        std::cout << to_text(e, in, frame, st, lines);
    return st.failed ? 1 : 0;
}

}  // namespace pipecorr::cli
