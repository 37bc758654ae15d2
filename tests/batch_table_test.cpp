// The export table against the human-readable reference: the argument tables
// in the comments of the public headers (position, name, type, passing and,
// where the header has the column, unit) and the two-phase status table.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "pipecorr.h"

#ifndef PIPECORR_SOURCE_DIR
#error "PIPECORR_SOURCE_DIR must name the source tree"
#endif

namespace {

// One numbered line of a header's argument table, cut into pieces that header_type,
// header_by_reference and header_unit each search for their own column.
struct Row {
    // Counted from 1 as in the header, so row k of a table carries k + 1.
    int pos;
    std::string name;
    std::vector<std::string> tokens;  // the rest of the row, split at blanks
};

// A file that cannot be opened gives an empty string and no error here; the tests notice it
// because no table or status code is then found.
std::string read(const std::string& path) {
    std::ifstream f(path);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// An export declared in a header that is not listed here has no table to compare with, and the
// test on argument tables fails for it.
const char* kHeaders[] = {"twophase.h", "threephase.h", "flowmap.h", "tubeheat.h", "point.h"};

// The numbered argument table nearest before each prototype, by export name.
std::map<std::string, std::vector<Row>> header_tables() {
    std::map<std::string, std::vector<Row>> out;
    // Takes a comment line with a star, a number and a name. The name may begin with a bracket so
    // that the placeholder (none) is accepted as well.
    const std::regex row(R"(^\s*\*\s+(\d+)\s+([A-Za-z(][A-Za-z0-9_()]*)\s+(.*)$)");
    // Captures the word before the opening bracket; the macro, the return type and the name must
    // therefore stand on one line.
    const std::regex proto(R"(PIPECORR_API\s+[\w ]+?\s*\**\s*(\w+)\s*\()");
    for (const char* h : kHeaders) {
        std::istringstream in(read(std::string(PIPECORR_SOURCE_DIR) + "/include/pipecorr/" + h));
        std::vector<Row> table;
        std::string line;
        std::smatch m;
        while (std::getline(in, line)) {
            if (std::regex_search(line, m, proto)) {
                // Clearing after every prototype keeps a table from being credited to the next
                // one: a prototype without its own table gets no entry at all.
                if (!table.empty()) out[m[1]] = table;
                table.clear();
            } else if (std::regex_match(line, m, row)) {
                const int pos = std::stoi(m[1]);
                // A row numbered 1 starts afresh, which drops any numbered list that came earlier
                // in the same comment.
                if (pos == 1) table.clear();
                // Only the next number in sequence counts: after rows 1 to 3 just a 4 is taken, so
                // text that happens to look like a row 7 is skipped.
                if (pos != static_cast<int>(table.size()) + 1) continue;
                Row r{pos, m[2], {}};
                std::istringstream t(m[3].str());
                for (std::string w; t >> w;) r.tokens.push_back(w);
                table.push_back(r);
            }
        }
    }
    return out;
}

// The header's spelling of a type: "double", "int32*", "int32_t*", "const MAPIN*", "double[NXC]".
int32_t header_type(const Row& r) {
    // The first token that begins with a known type decides. Matching the beginning accepts
    // double* and double[NXC] alike, and a leading const matches nothing and is passed over.
    for (const auto& t : r.tokens) {
        if (t.rfind("double", 0) == 0) return PIPECORR_TYPE_DOUBLE;
        if (t.rfind("int32", 0) == 0) return PIPECORR_TYPE_INT32;
        if (t.rfind("MAPIN", 0) == 0) return PIPECORR_TYPE_MAPIN;
        if (t.rfind("MAPDIM", 0) == 0) return PIPECORR_TYPE_MAPDIM;
        if (t.rfind("PIPECORR_POINT", 0) == 0) return PIPECORR_TYPE_POINT;
        if (t.rfind("PIPECORR_DERIVED", 0) == 0) return PIPECORR_TYPE_DERIVED;
        if (t.rfind("PIPECORR_SETTINGS", 0) == 0) return PIPECORR_TYPE_SETTINGS;
        if (t.rfind("PIPECORR_GRADIENT", 0) == 0) return PIPECORR_TYPE_GRADIENT;
    }
    return -1;
}

// The first passing word decides (the meaning may use the same words); rows
// without one (heat-transfer records) pass by reference when the type is a
// pointer or an array.
bool header_by_reference(const Row& r) {
    for (const auto& t : r.tokens) {
        if (t == "value") return false;
        if (t == "ref" || t == "reference" || t == "(ref)") return true;
    }
    // Looks at the first token only, so a type that is written with a leading const needs a
    // passing word in its row to count as a reference.
    return !r.tokens.empty() && (r.tokens[0].find('*') != std::string::npos ||
                                 r.tokens[0].find('[') != std::string::npos);
}

// The unit column, where the family's tables have one: after the passing
// word (two-phase, three-phase) or after the direction (map).
std::string header_unit(const Row& r, const std::string& family) {
    // Stops one token early because the unit is read from the place after the current one.
    for (std::size_t k = 0; k + 1 < r.tokens.size(); ++k) {
        const std::string& t = r.tokens[k];
        if ((family == "twophase" || family == "threephase") &&
            (t == "value" || t == "ref" || t == "reference"))
            return r.tokens[k + 1];
        // For a map row the token after (ref) is the direction, so the unit is two places on, and
        // this needs its own bounds check.
        if (family == "flowmap" && t == "(ref)" && k + 2 < r.tokens.size()) return r.tokens[k + 2];
    }
    // An empty result means that there is no unit column, and the caller then skips the
    // comparison.
    return {};
}

TEST(ExportTable, AgreesWithTheHeaderArgumentTables) {
    const auto tables = header_tables();
    int32_t count = 0;
    const PIPECORR_EXPORT* ex = pipecorr_exports(&count);
    // Without a lower bound an empty table would pass, since the loop below would check nothing.
    ASSERT_GE(count, 16);
    for (int32_t e = 0; e < count; ++e) {
        const PIPECORR_EXPORT& x = ex[e];
        SCOPED_TRACE(x.name);
        const auto it = tables.find(x.name);
        // Must stop the test here, because the iterator is dereferenced next.
        ASSERT_NE(it, tables.end()) << "no argument table before the prototype";
        const auto& rows = it->second;
        // The header describes the scalar prototype, so the rows are counted against nscalar; a
        // status argument added for the batch form has no row.
        ASSERT_EQ(static_cast<int32_t>(rows.size()), x.nscalar);
        for (int32_t k = 0; k < x.nscalar; ++k) {
            const PIPECORR_ARG& a = x.args[k];
            const Row& r = rows[k];
            SCOPED_TRACE(a.name);
            EXPECT_EQ(a.position, r.pos);
            // A position that the export ignores has no name in the header, so its role is checked
            // in place of the name.
            if (r.name == "(none)") {
                EXPECT_EQ(a.role, PIPECORR_ROLE_UNUSED);
            } else {
                EXPECT_EQ(r.name, a.name);
            }
            EXPECT_EQ(header_type(r), a.type);
            EXPECT_EQ(header_by_reference(r), a.passing == PIPECORR_BY_REFERENCE);
            const std::string unit = header_unit(r, x.family);
            if (!unit.empty()) {
                EXPECT_EQ(unit, a.unit);
            }
        }
    }
}

TEST(ExportTable, TwoPhaseStatusCodesAgreeWithTheHeader) {
    const std::string text =
        read(std::string(PIPECORR_SOURCE_DIR) + "/include/pipecorr/twophase.h");
    // Only the first comment block is searched, so numbers in the comments of single functions are
    // not taken for status codes.
    const std::string head = text.substr(0, text.find("*/"));
    // Needs a minus sign, so the success code 0 is never collected here; the loop over the table
    // leaves it out for the same reason.
    const std::regex code(R"(\*\s+(-\d+)\s+(\S+)\s+(.+))");
    std::map<int32_t, std::pair<std::string, std::string>> header;
    for (std::sregex_iterator m(head.begin(), head.end(), code), end; m != end; ++m)
        header[std::stoi((*m)[1])] = {(*m)[2], (*m)[3]};
    ASSERT_FALSE(header.empty());
    const PIPECORR_EXPORT& p6 = pipecorr_exports(nullptr)[pipecorr_export_index("pipes6")];
    std::map<int32_t, std::pair<std::string, std::string>> table;
    for (int32_t k = 0; k < p6.nstatus; ++k)
        if (p6.status_codes[k].code != 0)
            table[p6.status_codes[k].code] = {p6.status_codes[k].name, p6.status_codes[k].meaning};
    // Comparing whole maps works in both directions: a code missing on either side fails, and so
    // does any difference in name or meaning.
    EXPECT_EQ(table, header);
}

std::set<int32_t> status_codes(const char* name) {
    // The name must be a known export: an unknown one gives index -1, which would read in front of
    // the table.
    const PIPECORR_EXPORT& x = pipecorr_exports(nullptr)[pipecorr_export_index(name)];
    std::set<int32_t> v;
    for (int32_t k = 0; k < x.nstatus; ++k) v.insert(x.status_codes[k].code);
    return v;
}

// Every status value a header names (PIPECORR_MAP_NONFINITE (30), ...) has
// its meaning in the table.
TEST(ExportTable, MapAndHeatStatusValuesOfTheHeadersAreInTheTable) {
    const std::regex named(R"(PIPECORR_(MAP|HT)_[A-Z_]+ \((\d+)\))");
    struct Family {
        const char* header;
        std::vector<const char*> exports;
    };
    const Family families[] = {{"flowmap.h", {"CALCMAPRESULTS", "CALCPOINTRESULTS"}},
                               {"tubeheat.h", {"h1tube", "hbtube", "hctube"}}};
    for (const Family& f : families) {
        const std::string text =
            read(std::string(PIPECORR_SOURCE_DIR) + "/include/pipecorr/" + f.header);
        // Codes are pooled over the family, because a header may name a value that just one of its
        // exports returns.
        std::set<int32_t> all;
        for (const char* e : f.exports)
            for (int32_t c : status_codes(e)) all.insert(c);
        int found = 0;
        for (std::sregex_iterator m(text.begin(), text.end(), named), end; m != end; ++m, ++found)
            EXPECT_TRUE(all.count(std::stoi((*m)[2]))) << f.header << ": " << (*m)[0];
        // Fails if the pattern matched nothing, for example after a change in how the headers
        // write these values; the loop alone would then pass unnoticed.
        EXPECT_GT(found, 0) << f.header;
    }
    // Stricter than the pooled check: each export must list this code itself.
    for (const char* e : {"h1tube", "hbtube", "hctube"})
        EXPECT_TRUE(status_codes(e).count(PIPECORR_HT_NOT_FINITE)) << e;
    EXPECT_TRUE(status_codes("hbtube").count(PIPECORR_HT_NO_SOLUTION));
}

// What the bindings rely on, for every export: names resolve both ways, the
// status argument is where the export says, extents name SIZE arguments, and
// record fields lie inside their record.
TEST(ExportTable, EntriesAreConsistent) {
    int32_t count = 0;
    const PIPECORR_EXPORT* ex = pipecorr_exports(&count);
    // Only types that are C structs appear here; a type not found is treated below as a plain
    // array of doubles or integers.
    const std::map<int32_t, std::size_t> record_bytes = {
        {PIPECORR_TYPE_MAPIN, sizeof(MAPIN)},
        {PIPECORR_TYPE_MAPDIM, sizeof(MAPDIM)},
        {PIPECORR_TYPE_POINT, sizeof(PIPECORR_POINT)},
        {PIPECORR_TYPE_DERIVED, sizeof(PIPECORR_DERIVED)},
        {PIPECORR_TYPE_SETTINGS, sizeof(PIPECORR_SETTINGS)},
        {PIPECORR_TYPE_GRADIENT, sizeof(PIPECORR_GRADIENT)}};
    for (int32_t e = 0; e < count; ++e) {
        const PIPECORR_EXPORT& x = ex[e];
        SCOPED_TRACE(x.name);
        // The scalar and the batch name have to lead to the same entry.
        EXPECT_EQ(pipecorr_export_index(x.name), e);
        EXPECT_EQ(pipecorr_export_index(x.batch_name), e);
        // Asserted, not just expected, because the value indexes args in the next lines.
        ASSERT_GE(x.status_arg, 0);
        EXPECT_EQ(x.args[x.status_arg].role, PIPECORR_ROLE_STATUS);
        EXPECT_EQ(x.args[x.status_arg].type, PIPECORR_TYPE_INT32);
        // With the IERR kind the status is already one of the scalar arguments; otherwise the
        // batch form appends one, as h1tube's 7 arguments become 8.
        EXPECT_EQ(x.nargs, x.nscalar + (x.status_kind == PIPECORR_STATUS_IERR ? 0 : 1));
        EXPECT_GT(x.nstatus, 0);
        for (int32_t k = 0; k < x.nargs; ++k) {
            const PIPECORR_ARG& a = x.args[k];
            SCOPED_TRACE(a.name);
            for (int32_t ext : a.extent) {
                // A negative extent refers to no argument and is skipped.
                if (ext >= 0) {
                    EXPECT_EQ(x.args[ext].role, PIPECORR_ROLE_SIZE);
                }
            }
            for (int32_t f = 0; f < a.nfields; ++f) {
                const PIPECORR_FIELD& fd = a.fields[f];
                const std::size_t size = fd.type == PIPECORR_TYPE_DOUBLE ? 8 : 4;
                const auto rec = record_bytes.find(a.type);
                // The limit is the struct's size in bytes, or items times item size for an array
                // record.
                const std::size_t end = rec != record_bytes.end()
                                            ? rec->second
                                            : static_cast<std::size_t>(a.items) * size;
                // Field offsets are in bytes for structs but in items for arrays, so the latter
                // are scaled: a double at offset 3 starts at byte 24 and needs at least 32 bytes.
                const std::size_t at = rec != record_bytes.end()
                                           ? fd.offset
                                           : static_cast<std::size_t>(fd.offset) * size;
                EXPECT_LE(at + size, end) << fd.name;
            }
        }
    }
    EXPECT_EQ(pipecorr_export_index("no_such_export"), -1);
    // A null name is an accepted query and gives the same -1 as an unknown one.
    EXPECT_EQ(pipecorr_export_index(nullptr), -1);
}

}  // namespace
