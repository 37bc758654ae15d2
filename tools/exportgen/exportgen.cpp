// Writes source text from the library's export table (pipecorr_exports()):
//   exportgen c-prototypes   the named batch prototypes of pipecorr/batch.h
//   exportgen c-definitions  their definitions (batch/named.cpp)
//   exportgen fortran        the Fortran module pipecorr_arrays (a build step)
//   exportgen exports        the names of the batch forms (batch/exports.txt)
// The C outputs are kept in the source tree and compared with a fresh run by
// a test; the Fortran module is generated at build time.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "pipecorr.h"

namespace {

// Each output mode walks the library's export table in order and prints text for every entry to
// stdout, which main may first have redirected to a file. The pointers returned by exports() refer
// into the library's own table, so nothing here is copied or freed. Small helpers turn an
// argument's type, role and name into C or Fortran text, and one parameter-list builder serves
// both C outputs, so a prototype and its definition cannot drift apart. The Fortran writer lists
// the same arguments in the same order, with N and THREADS first, because the bind(C) interfaces
// must match the C signatures position by position.
std::vector<const PIPECORR_EXPORT*> exports() {
    int32_t n = 0;
    const PIPECORR_EXPORT* t = pipecorr_exports(&n);
    std::vector<const PIPECORR_EXPORT*> v;
    for (int32_t k = 0; k < n; ++k) v.push_back(&t[k]);
    return v;
}

// Maps a table type code to its C spelling. A type code added to the table needs a case here and
// in f_type; until then it is written as void in C and as an empty string in Fortran.
const char* c_type(int32_t type) {
    switch (type) {
        case PIPECORR_TYPE_INT32: return "int32_t";
        case PIPECORR_TYPE_DOUBLE: return "double";
        case PIPECORR_TYPE_MAPIN: return "MAPIN";
        case PIPECORR_TYPE_MAPDIM: return "MAPDIM";
        case PIPECORR_TYPE_POINT: return "PIPECORR_POINT";
        case PIPECORR_TYPE_DERIVED: return "PIPECORR_DERIVED";
        case PIPECORR_TYPE_SETTINGS: return "PIPECORR_SETTINGS";
        case PIPECORR_TYPE_GRADIENT: return "PIPECORR_GRADIENT";
        default: return "void";
    }
}

// The C name of an argument: a record named as its type (MAPIN) is written in
// lower case, as in the scalar prototypes, so that it does not hide the type.
std::string c_name(const PIPECORR_ARG& a) {
    std::string n = a.name;
    // The comparison is exact and case-sensitive: an argument MAPIN of type MAPIN becomes mapin,
    // while an argument D of type double keeps its name.
    if (n == c_type(a.type))
        for (char& ch : n) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return n;
}

// Decides constness for all outputs: const in C, the mutable_ wrapper in the definitions and
// intent(in) in Fortran. A role not listed here counts as written by the call.
bool read_only(const PIPECORR_ARG& a) {
    return a.role == PIPECORR_ROLE_IN || a.role == PIPECORR_ROLE_FLAG ||
           a.role == PIPECORR_ROLE_UNUSED || a.role == PIPECORR_ROLE_SIZE;
}

// Builds the parameter list without the closing parenthesis. Every argument becomes a pointer
// followed by its stride, so an input D of type double gives "const double *D, int64_t D_STRIDE"
// in the header. The flag changes only the side on which the star stands; types, order and names
// are the same in both forms.
std::string c_params(const PIPECORR_EXPORT& e, bool header) {
    const char* indent = "    ";
    std::string s = std::string(indent) + "int64_t N, int32_t THREADS";
    for (int32_t k = 0; k < e.nargs; ++k) {
        const PIPECORR_ARG& a = e.args[k];
        s += ",\n";
        s += indent;
        if (read_only(a)) s += "const ";
        s += c_type(a.type);
        s += header ? " *" : "* ";
        s += c_name(a);
        s += ", int64_t ";
        // The stride takes the same lowered name as its array, since c_definitions builds the
        // stride list from c_name too; the two spellings have to agree for the generated code to
        // compile.
        s += c_name(a);
        s += "_STRIDE";
    }
    return s;
}

void c_prototypes() {
    for (const PIPECORR_EXPORT* e : exports()) {
        // More table arguments than scalar ones means the batch form has a STATUS array which the
        // scalar export lacks, and the comment in the header says so.
        std::printf("\n/* %s over arrays: each argument of %s with its element stride%s. */\n",
                    e->name, e->name, e->nargs > e->nscalar ? ", then the per-element STATUS" : "");
        std::printf("PIPECORR_API int32_t %s(\n%s);\n", e->batch_name, c_params(*e, true).c_str());
    }
}

void c_definitions() {
    std::printf(
        "// The named batch forms: each passes its arrays and strides to the generic\n"
        "// evaluation of its export. Written by tools/exportgen (c-definitions) from the\n"
        "// export table; a test compares this file with a fresh run.\n"
        "#include \"batch/named.h\"\n\n"
        "using pipecorr::batch::mutable_;\n");
    for (const PIPECORR_EXPORT* e : exports()) {
        // Each definition gathers its parameters into two parallel arrays: a[k] and s[k] belong to
        // table argument k. An input D followed by an output X gives {mutable_(D), X} and
        // {D_STRIDE, X_STRIDE}. The order must stay that of the table, because evaluate receives
        // no names, only the export's index and these positions. An entry needs at least one
        // argument, as C++ does not accept an array of unknown size with an empty initialiser.
        std::printf("\nextern \"C\" PIPECORR_API int32_t %s(\n%s) {\n", e->batch_name,
                    c_params(*e, false).c_str());
        std::printf("    void* const a[] = {");
        for (int32_t k = 0; k < e->nargs; ++k) {
            const PIPECORR_ARG& a = e->args[k];
            // Read-only parameters are pointers to const and do not convert to the void* elements
            // of a[], so those, and only those, are wrapped in mutable_.
            std::printf("%s%s%s%s", k ? ", " : "", read_only(a) ? "mutable_(" : "",
                        c_name(a).c_str(), read_only(a) ? ")" : "");
        }
        std::printf("};\n    const int64_t s[] = {");
        for (int32_t k = 0; k < e->nargs; ++k)
            std::printf("%s%s_STRIDE", k ? ", " : "", c_name(e->args[k]).c_str());
        // The index is a function-local static, so the lookup by name runs on the first call only,
        // and C++ makes that initialisation safe when several threads arrive together. The lookup
        // uses the scalar name, not the batch name.
        std::printf("};\n    static const int32_t index = pipecorr_export_index(\"%s\");\n",
                    e->name);
        std::printf("    return pipecorr::batch::evaluate(index, N, THREADS, a, s, nullptr);\n}\n");
    }
}

// ---- Fortran ----------------------------------------------------------------------

const char* f_type(int32_t type) {
    switch (type) {
        case PIPECORR_TYPE_INT32: return "integer(c_int32_t)";
        case PIPECORR_TYPE_DOUBLE: return "real(c_double)";
        case PIPECORR_TYPE_MAPIN: return "type(mapin_t)";
        case PIPECORR_TYPE_MAPDIM: return "type(mapdim_t)";
        case PIPECORR_TYPE_POINT: return "type(pipecorr_point_t)";
        case PIPECORR_TYPE_DERIVED: return "type(pipecorr_derived_t)";
        case PIPECORR_TYPE_SETTINGS: return "type(pipecorr_settings_t)";
        case PIPECORR_TYPE_GRADIENT: return "type(pipecorr_gradient_t)";
        default: return "";
    }
}

// Free-form source lines of at most 100 characters, continued with &.
void f_wrapped(const std::string& head, const std::vector<std::string>& items,
               const std::string& tail) {
    std::string line = head;
    for (std::size_t k = 0; k < items.size(); ++k) {
        // The separator belongs to the piece, so a broken line ends in a comma and then the
        // ampersand, and an item is never split. With 90 characters on the line and a piece of 8,
        // 98 exceeds 96 and the piece starts a new line.
        std::string piece = items[k] + (k + 1 < items.size() ? ", " : "");
        if (line.size() + piece.size() > 96) {
            std::printf("%s&\n", line.c_str());
            line = "        " + std::string();
        }
        line += piece;
    }
    line += tail;
    std::printf("%s\n", line.c_str());
}

// Sizes come from the compiler that builds this tool, so the padding in f_record follows the real
// C layout. Only the four struct records have a size here; other types give 0.
std::size_t c_size(int32_t type) {
    switch (type) {
        case PIPECORR_TYPE_POINT: return sizeof(PIPECORR_POINT);
        case PIPECORR_TYPE_DERIVED: return sizeof(PIPECORR_DERIVED);
        case PIPECORR_TYPE_SETTINGS: return sizeof(PIPECORR_SETTINGS);
        case PIPECORR_TYPE_GRADIENT: return sizeof(PIPECORR_GRADIENT);
        default: return 0;
    }
}

// A bind(C) type of a struct record from its fields, gaps (reserved members)
// filled with int32 so that the layout is the C one.
void f_record(int32_t type, const PIPECORR_ARG& a) {
    std::string name = f_type(type);
    // Drops the five characters of "type(" and the closing parenthesis: "type(pipecorr_point_t)"
    // has 22 characters, so 16 are kept from position 5. An empty string from f_type would make
    // substr throw, so callers pass struct types only.
    name = name.substr(5, name.size() - 6);  // type(x) -> x
    std::printf("\n  ! %s (%zu bytes)\n  type, bind(C) :: %s\n", c_type(type), c_size(type),
                name.c_str());
    std::size_t at = 0;
    int gap = 0;
    // Fills the space from the current position up to a byte offset with int32 items and moves the
    // position there. At 12 with the next field at 16 it writes RESERVED1(1). The counter keeps
    // the names unique within one type. Fields must come in ascending offset order, with gaps that
    // are multiples of 4 bytes.
    auto pad = [&](std::size_t to) {
        if (to > at)
            std::printf("    integer(c_int32_t) :: RESERVED%d(%zu) = 0\n", ++gap, (to - at) / 4);
        at = to;
    };
    for (int32_t f = 0; f < a.nfields; ++f) {
        const PIPECORR_FIELD& fd = a.fields[f];
        pad(static_cast<std::size_t>(fd.offset));
        // Fields are either double (8 bytes) or written as int32 (4 bytes); a field type of
        // another size would put every later offset out of step.
        const bool real = fd.type == PIPECORR_TYPE_DOUBLE;
        std::string decl = std::string("    ") + (real ? "real(c_double)" : "integer(c_int32_t)") +
                           " :: " + fd.name + " = 0";
        std::printf("%-44s ! [%s] %s\n", decl.c_str(), fd.unit, fd.meaning);
        at += real ? 8 : 4;
    }
    // Tail padding counts as well: without it the Fortran item could be shorter than the C one,
    // and element strides, counted in items, would drift along an array.
    pad(c_size(type));
    std::printf("  end type %s\n", name.c_str());
}

void fortran() {
    // The values after the text fill the %d marks by position, so a new constant must be added at
    // the same place in both lists.
    std::printf(
        "! Fortran interfaces of the batch forms of libpipecorr (pipecorr/batch.h):\n"
        "! every argument of an export as an array with its element stride (in\n"
        "! items of its type; 0 gives one value to every element), then, for exports\n"
        "! without a status argument, the per-element STATUS. Written at build time\n"
        "! by exportgen from the library's export table. Optional arguments may be\n"
        "! left out (the print flag, unread arguments, fixed-size outputs, STATUS).\n"
        "module pipecorr_arrays\n"
        "  use, intrinsic :: iso_c_binding, only: c_int32_t, c_int64_t, c_double, c_ptr, c_char\n"
        "  use pipecorr, only: mapin_t, mapdim_t\n"
        "  implicit none\n"
        "  private :: c_int32_t, c_int64_t, c_double, c_ptr, c_char\n\n"
        "  ! Results of a batch call; PIPECORR_GOW_INVALID is the per-element status of\n"
        "  ! GOW_MOD_mp_gow for invalid input.\n"
        "  integer(c_int32_t), parameter :: PIPECORR_BATCH_OK = %d\n"
        "  integer(c_int32_t), parameter :: PIPECORR_BATCH_BAD_EXPORT = %d\n"
        "  integer(c_int32_t), parameter :: PIPECORR_BATCH_BAD_COUNT = %d\n"
        "  integer(c_int32_t), parameter :: PIPECORR_BATCH_NULL_ARRAY = %d\n"
        "  integer(c_int32_t), parameter :: PIPECORR_BATCH_BAD_STRIDE = %d\n"
        "  integer(c_int32_t), parameter :: PIPECORR_BATCH_BAD_THREADS = %d\n"
        "  integer(c_int32_t), parameter :: PIPECORR_GOW_INVALID = %d\n",
        PIPECORR_BATCH_OK, PIPECORR_BATCH_BAD_EXPORT, PIPECORR_BATCH_BAD_COUNT,
        PIPECORR_BATCH_NULL_ARRAY, PIPECORR_BATCH_BAD_STRIDE, PIPECORR_BATCH_BAD_THREADS,
        PIPECORR_GOW_INVALID);
    // The struct records of the operating point, from their fields.
    bool done[16] = {};
    for (const PIPECORR_EXPORT* e : exports())
        for (int32_t k = 0; k < e->nargs; ++k) {
            const PIPECORR_ARG& a = e->args[k];
            // Relies on the struct types being numbered from PIPECORR_TYPE_POINT up. The limit of
            // 16 guards the index into done, and an argument without a field list is passed over,
            // so a later argument of the same type can still supply the layout. The types have to
            // be written before the interface block, whose bodies import them.
            if (a.type >= PIPECORR_TYPE_POINT && a.type < 16 && !done[a.type] && a.nfields) {
                f_record(a.type, a);
                done[a.type] = true;
            }
        }
    std::printf(
        "\n  interface\n"
        "    ! Any export by its table index (pipecorr_export_index): ARRAYS holds\n"
        "    ! c_loc of each argument's first item, STRIDES the strides.\n"
        "    function pipecorr_batch(EXPORT, N, THREADS, ARRAYS, STRIDES, BADARG) result(rc) &\n"
        "        bind(C, name=\"pipecorr_batch\")\n"
        "      import :: c_int32_t, c_int64_t, c_ptr\n"
        "      integer(c_int32_t) :: rc\n"
        "      integer(c_int32_t), value :: EXPORT\n"
        "      integer(c_int64_t), value :: N\n"
        "      integer(c_int32_t), value :: THREADS\n"
        "      type(c_ptr), intent(in) :: ARRAYS(*)\n"
        "      integer(c_int64_t), intent(in) :: STRIDES(*)\n"
        "      integer(c_int32_t), intent(out), optional :: BADARG\n"
        "    end function pipecorr_batch\n\n"
        "    ! Table index of an export (NAME null-terminated), -1 when unknown.\n"
        "    function pipecorr_export_index(NAME) result(index) &\n"
        "        bind(C, name=\"pipecorr_export_index\")\n"
        "      import :: c_int32_t, c_char\n"
        "      integer(c_int32_t) :: index\n"
        "      character(kind=c_char), intent(in) :: NAME(*)\n"
        "    end function pipecorr_export_index\n\n"
        "    ! Number of hardware threads: what THREADS = 0 uses.\n"
        "    function pipecorr_hardware_threads() result(n) &\n"
        "        bind(C, name=\"pipecorr_hardware_threads\")\n"
        "      import :: c_int32_t\n"
        "      integer(c_int32_t) :: n\n"
        "    end function pipecorr_hardware_threads\n");
    for (const PIPECORR_EXPORT* e : exports()) {
        std::vector<std::string> dummies = {"N", "THREADS"};
        for (int32_t k = 0; k < e->nargs; ++k) {
            // Fortran uses the table name unchanged: its types end in _t, so an argument MAPIN
            // does not clash with mapin_t.
            dummies.push_back(e->args[k].name);
            dummies.push_back(std::string(e->args[k].name) + "_STRIDE");
        }
        std::printf("\n    ! %s over arrays: %s\n", e->name, e->summary);
        f_wrapped("    function " + std::string(e->batch_name) + "(", dummies, ") result(rc) &");
        std::printf("        bind(C, name=\"%s\")\n", e->batch_name);
        // An interface body does not see the names of its module unless it imports them. The
        // common kinds and types are listed every time, and the loop below adds each struct type
        // that the export uses once.
        std::printf("      import :: c_int32_t, c_int64_t, c_double, mapin_t, mapdim_t");
        bool extra[16] = {};
        for (int32_t k = 0; k < e->nargs; ++k) {
            const int32_t t = e->args[k].type;
            if (t >= PIPECORR_TYPE_POINT && t < 16 && !extra[t]) {
                std::string n = f_type(t);
                std::printf(", %s", n.substr(5, n.size() - 6).c_str());
                extra[t] = true;
            }
        }
        std::printf("\n      integer(c_int32_t) :: rc\n");
        std::printf("      integer(c_int64_t), value :: N\n");
        std::printf("      integer(c_int32_t), value :: THREADS\n");
        for (int32_t k = 0; k < e->nargs; ++k) {
            const PIPECORR_ARG& a = e->args[k];
            // Arguments that are not read-only are inout rather than out, because Fortran lets an
            // intent(out) dummy become undefined on entry and does not allow it for an
            // assumed-size array of a type with default initialisation, which the records above
            // have.
            std::string decl = std::string("      ") + f_type(a.type) + ", intent(" +
                               (read_only(a) ? "in" : "inout") + ")" +
                               (a.required ? "" : ", optional") + " :: " + a.name + "(*)";
            std::printf("%s\n", decl.c_str());
            std::printf("        ! [%s] %s\n", a.unit, a.meaning);
            // The stride is passed by value and is not optional, so a caller who leaves out an
            // optional array must name the arguments that follow or still give its stride.
            std::printf("      integer(c_int64_t), value :: %s_STRIDE\n", a.name);
        }
        std::printf("    end function %s\n", e->batch_name);
    }
    std::printf("  end interface\nend module pipecorr_arrays\n");
}

}  // namespace

int main(int argc, char** argv) {
    const char* mode = argc > 1 ? argv[1] : "";
    // An output file, written whole: a failed run leaves no partial file.
    std::string out, tmp;
    if (argc > 2) {
        out = argv[2];
        tmp = out + ".tmp";
        // Reopening stdout sends every later printf to the temporary file, so the writers need not
        // know where their text goes. Messages go to stderr and stay visible.
        if (!std::freopen(tmp.c_str(), "w", stdout)) {
            std::perror(tmp.c_str());
            return 1;
        }
    }
    if (std::strcmp(mode, "c-prototypes") == 0)
        c_prototypes();
    else if (std::strcmp(mode, "c-definitions") == 0)
        c_definitions();
    else if (std::strcmp(mode, "fortran") == 0)
        fortran();
    else if (std::strcmp(mode, "exports") == 0) {
        for (const PIPECORR_EXPORT* e : exports()) std::printf("%s\n", e->batch_name);
    } else {
        std::fprintf(stderr, "usage: exportgen c-prototypes|c-definitions|fortran|exports [file]\n");
        return 2;
    }
    if (!out.empty()) {
        // The close comes first, as it flushes the last buffered text and can report a failed
        // write; only after it succeeds does the rename put the new file in place of the target.
        if (std::fclose(stdout) != 0 || std::rename(tmp.c_str(), out.c_str()) != 0) {
            std::perror(out.c_str());
            return 1;
        }
    }
    return 0;
}
