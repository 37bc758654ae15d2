// Description of every export of the library for the `eval` subcommand: its
// arguments with position, unit and meaning, how a call is made from named
// values, and how its status reads.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace pipecorr::cli {

// Named input values of one call; integers are held as whole doubles.
class Inputs {
public:
    std::map<std::string, double> values;
    double operator[](const std::string& name) const;
    int32_t i(const std::string& name) const;
    bool has(const std::string& name) const { return values.count(name) != 0; }
};

struct InputField {
    std::string pos;      // argument position, or record and element for records
    std::string name;     // as in the public header
    bool integer = false;
    std::string unit;
    std::string meaning;
    // Optional inputs: a constant default or one formed from other inputs.
    std::optional<double> fixed_default;
    std::function<double(const Inputs&)> derived_default;
    std::string default_text;
    bool optional() const { return fixed_default.has_value() || bool(derived_default); }
};

enum class OutKind { Real, Int, Array };

struct OutputField {
    std::string pos;
    std::string name;
    OutKind kind = OutKind::Real;
    std::string unit;
    std::string meaning;
    // Name of a code (regime, pattern, status); empty when the code has none.
    std::function<std::string(int32_t)> code_name;
};

// The storage of one call: outputs start as a sentinel so that the tool can
// tell which outputs the export left as they were.
class CallFrame {
public:
    explicit CallFrame(const Inputs& in) : in_(in) {}
    const Inputs& in() const { return in_; }
    double& real(const std::string& name);            // output, starts as the sentinel
    int32_t& integer(const std::string& name);        // output, starts as the sentinel
    double& real_inout(const std::string& name);      // starts as the input value
    int32_t& integer_inout(const std::string& name);  // starts as the input value
    std::vector<double>& array(const std::string& name, size_t n);  // filled with the sentinel

    static double sentinel_real();
    static bool is_sentinel(double v);
    static constexpr int32_t sentinel_int = INT32_MIN;

    std::map<std::string, double> reals;
    std::map<std::string, int32_t> ints;
    std::map<std::string, std::vector<double>> arrays;

private:
    const Inputs& in_;
};

struct CallStatus {
    std::string name;     // IERR, result, ...
    int64_t code = 0;
    std::string meaning;
    bool failed = false;
};

struct ExportSpec {
    std::string name;
    std::string family;
    std::string title;
    std::string notes;  // extra help text
    std::vector<InputField> inputs;
    std::vector<OutputField> outputs;
    // Throws UsageError naming the argument for a value the export does not
    // accept (beyond the reports the export itself makes).
    std::function<void(const Inputs&)> check;
    std::function<CallStatus(CallFrame&)> run;
    bool print_flag = false;  // takes IPRINT
    bool available = true;    // present in the loaded library
};

const std::vector<ExportSpec>& all_exports();
const ExportSpec* find_export(const std::string& name);

// Text of an IERR code of the two-phase correlations.
std::string ierr_meaning(int32_t code);

// Regime names of the two-phase correlations.
std::string regime_name(const std::string& export_name, int32_t reg);

}  // namespace pipecorr::cli
