// Writes source text from the library's export table (pipecorr_exports()):
//   exportgen c-prototypes   the named batch prototypes of pipecorr/batch.h
//   exportgen c-definitions  their definitions (batch/named.cpp)
//   exportgen fortran        the Fortran module pipecorr_batch (a build step)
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

std::vector<const PIPECORR_EXPORT*> exports() {
    int32_t n = 0;
    const PIPECORR_EXPORT* t = pipecorr_exports(&n);
    std::vector<const PIPECORR_EXPORT*> v;
    for (int32_t k = 0; k < n; ++k) v.push_back(&t[k]);
    return v;
}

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
    if (n == c_type(a.type))
        for (char& ch : n) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return n;
}

bool read_only(const PIPECORR_ARG& a) {
    return a.role == PIPECORR_ROLE_IN || a.role == PIPECORR_ROLE_FLAG ||
           a.role == PIPECORR_ROLE_UNUSED || a.role == PIPECORR_ROLE_SIZE;
}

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
        s += c_name(a);
        s += "_STRIDE";
    }
    return s;
}

void c_prototypes() {
    for (const PIPECORR_EXPORT* e : exports()) {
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
        std::printf("\nextern \"C\" PIPECORR_API int32_t %s(\n%s) {\n", e->batch_name,
                    c_params(*e, false).c_str());
        std::printf("    void* const a[] = {");
        for (int32_t k = 0; k < e->nargs; ++k) {
            const PIPECORR_ARG& a = e->args[k];
            std::printf("%s%s%s%s", k ? ", " : "", read_only(a) ? "mutable_(" : "",
                        c_name(a).c_str(), read_only(a) ? ")" : "");
        }
        std::printf("};\n    const int64_t s[] = {");
        for (int32_t k = 0; k < e->nargs; ++k)
            std::printf("%s%s_STRIDE", k ? ", " : "", c_name(e->args[k]).c_str());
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

void fortran() {
    std::printf(
        "! Fortran interfaces of the batch forms of libpipecorr (pipecorr/batch.h):\n"
        "! every argument of an export as an array with its element stride, 0 to\n"
        "! broadcast one value. Written at build time by exportgen from the library's\n"
        "! export table. Arguments the batch form may omit are optional.\n"
        "module pipecorr_batch\n"
        "  use, intrinsic :: iso_c_binding, only: c_int32_t, c_int64_t, c_double\n"
        "  use pipecorr, only: mapin_t, mapdim_t\n"
        "  implicit none\n\n"
        "  integer(c_int32_t), parameter :: PIPECORR_BATCH_OK = 0\n"
        "  integer(c_int32_t), parameter :: PIPECORR_BATCH_BAD_EXPORT = -901\n"
        "  integer(c_int32_t), parameter :: PIPECORR_BATCH_BAD_COUNT = -902\n"
        "  integer(c_int32_t), parameter :: PIPECORR_BATCH_NULL_ARRAY = -903\n"
        "  integer(c_int32_t), parameter :: PIPECORR_BATCH_BAD_STRIDE = -904\n"
        "  integer(c_int32_t), parameter :: PIPECORR_BATCH_BAD_THREADS = -905\n"
        "  integer(c_int32_t), parameter :: PIPECORR_GOW_INVALID = %d\n\n"
        "  interface\n",
        PIPECORR_GOW_INVALID);
    for (const PIPECORR_EXPORT* e : exports()) {
        std::vector<std::string> dummies = {"N", "THREADS"};
        for (int32_t k = 0; k < e->nargs; ++k) {
            dummies.push_back(e->args[k].name);
            dummies.push_back(std::string(e->args[k].name) + "_STRIDE");
        }
        std::printf("\n    ! %s over arrays\n", e->name);
        f_wrapped("    function " + std::string(e->batch_name) + "(", dummies, ") result(rc) &");
        std::printf("        bind(C, name=\"%s\")\n", e->batch_name);
        std::printf("      import :: c_int32_t, c_int64_t, c_double, mapin_t, mapdim_t\n");
        std::printf("      integer(c_int32_t) :: rc\n");
        std::printf("      integer(c_int64_t), value :: N\n");
        std::printf("      integer(c_int32_t), value :: THREADS\n");
        for (int32_t k = 0; k < e->nargs; ++k) {
            const PIPECORR_ARG& a = e->args[k];
            std::printf("      %s, intent(%s)%s :: %s(*)\n", f_type(a.type),
                        read_only(a) ? "in" : "inout", a.required ? "" : ", optional", a.name);
            std::printf("      integer(c_int64_t), value :: %s_STRIDE\n", a.name);
        }
        std::printf("    end function %s\n", e->batch_name);
    }
    std::printf("  end interface\nend module pipecorr_batch\n");
}

}  // namespace

int main(int argc, char** argv) {
    const char* mode = argc > 1 ? argv[1] : "";
    if (std::strcmp(mode, "c-prototypes") == 0)
        c_prototypes();
    else if (std::strcmp(mode, "c-definitions") == 0)
        c_definitions();
    else if (std::strcmp(mode, "fortran") == 0)
        fortran();
    else if (std::strcmp(mode, "exports") == 0) {
        for (const PIPECORR_EXPORT* e : exports()) std::printf("%s\n", e->batch_name);
    } else {
        std::fprintf(stderr, "usage: exportgen c-prototypes|c-definitions|fortran|exports\n");
        return 2;
    }
    return 0;
}
