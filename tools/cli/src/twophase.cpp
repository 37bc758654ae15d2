// The two-phase correlation exports: fields from the library's export table,
// the calls here.
#include "fields.h"
#include "pipecorr.h"

namespace pipecorr::cli {
namespace {

// Read this after the correlation has returned, since the code is whatever the call left in IERR.
// Only a negative code counts as a failure: -1 sets failed, while 0 or 2 keeps its meaning text
// and passes.
CallStatus ierr_status(const CallFrame& f) {
    CallStatus s;
    s.name = "IERR";
    s.code = f.ints.at("IERR");
    s.meaning = ierr_meaning(static_cast<int32_t>(s.code));
    s.failed = s.code < 0;
    return s;
}

using SeparatedFn = void (*)(int32_t, int32_t*, double, double, double, double, double, double, double, double,
                             double, double, double, double, double, double, double, double, double, int32_t*,
                             double*, double*, double*);

// pipes1 and pipes2 share their argument list.
ExportSpec separated(const std::string& name, SeparatedFn fn) {
    // The spec arrives from the table under this name and only run is added, so the keys used in
    // the call must exist among the table's fields.
    ExportSpec e = spec_from_table(name);
    // The function pointer is captured by value because the returned spec is run after this
    // function has ended.
    e.run = [fn](CallFrame& f) {
        const Inputs& a = f.in();
        // Arguments go by position and most are plain doubles, so two swapped keys would still
        // compile. Keep the keys in the order of the function's parameters.
        fn(a.i("IPRINT"), &f.integer_inout("IERR"), a["D"], a["GM"], a["XG"], a["XL"], a["GL"], a["GG"],
           a["RHOG"], a["RHOL"], a["RHOREF"], a["VISL"], a["VISG"], a["EPS"], a["EPSMIN"], a["VSL"], a["VSG"],
           a["SINT"], a["GRAV"], &f.integer("REG"), &f.real("VFRAC"), &f.real("PGF"), &f.real("PGH"));
        return ierr_status(f);
    };
    return e;
}

using DunsRosFn = void (*)(int32_t, int32_t*, double, double*, double, double, double, double, double, double,
                           double, double, double, double, double, double, double, double, double, double, double,
                           double, int32_t*, double*, int32_t, double*, double*, double*);

// pipes6, pipes8 and pipes9 share their argument list.
ExportSpec duns_ros_shape(const std::string& name, DunsRosFn fn) {
    ExportSpec e = spec_from_table(name);
    e.run = [fn](CallFrame& f) {
        const Inputs& a = f.in();
        // GM goes in by pointer through real_inout, so the call may change it; separated passes
        // the same key by value. ICHOKE is an input although it sits between the outputs, and ACCF
        // is an output that pipes1 and pipes2 do not have.
        fn(a.i("IPRINT"), &f.integer_inout("IERR"), a["D"], &f.real_inout("GM"), a["XG"], a["XL"], a["RHOG"],
           a["RHOL"], a["RHONS"], a["GG"], a["GL"], a["VISG"], a["VISL"], a["VM"], a["VSG"], a["VSL"], a["SINT"],
           a["GRAV"], a["P"], a["SIGMA"], a["EPS"], a["EPSMIN"], &f.integer("REG"), &f.real("VFRAC"),
           a.i("ICHOKE"), &f.real("ACCF"), &f.real("PGF"), &f.real("PGH"));
        return ierr_status(f);
    };
    return e;
}

ExportSpec spec_pipes4() {
    ExportSpec e = spec_from_table("pipes4");
    e.run = [](CallFrame& f) {
        const Inputs& a = f.in();
        // This argument list has METHOD as a third integer and RHOM as an extra output, so neither
        // shared shape fits it.
        pipes4(a.i("IPRINT"), &f.integer_inout("IERR"), a.i("METHOD"), a["GM"], a["XG"], a["XL"], a["D"], a["RHOG"],
               a["RHOL"], a["EPS"], a["EPSMIN"], a["VISG"], a["VISL"], a["SINT"], a["GRAV"], &f.integer("REG"),
               &f.real("RHOM"), &f.real("VFRAC"), &f.real("PGF"), &f.real("PGH"));
        return ierr_status(f);
    };
    return e;
}

ExportSpec spec_pipes7() {
    ExportSpec e = spec_from_table("pipes7");
    e.run = [](CallFrame& f) {
        const Inputs& a = f.in();
        // UNUSED7 still has to be passed: it holds a place in the argument list, and dropping it
        // would shift each later value by one.
        pipes7(a.i("IPRINT"), &f.integer_inout("IERR"), a["D"], a["GM"], a["XG"], a["XL"], a["UNUSED7"], a["RHOG"],
               a["RHOL"], a["RHONS"], a["VISG"], a["VISL"], a["VM"], a["SINT"], a["GRAV"], a["P"], a["SIGMA"],
               a["EPS"], a["EPSMIN"], &f.integer("REG"), &f.real("VFRAC"), &f.real("PGF"), &f.real("PGH"));
        return ierr_status(f);
    };
    return e;
}

ExportSpec spec_pipes10() {
    ExportSpec e = spec_from_table("pipes10");
    e.run = [](CallFrame& f) {
        const Inputs& a = f.in();
        // Takes VM, VSG and VSL and has no XG or XL, unlike pipes1 and pipes4.
        pipes10(a.i("IPRINT"), &f.integer_inout("IERR"), a["D"], a["GM"], a["RHOG"], a["RHOL"], a["VISG"],
                a["VISL"], a["VM"], a["VSG"], a["VSL"], a["SINT"], a["GRAV"], a["SIGMA"], a["EPS"], a["EPSMIN"],
                &f.integer("REG"), &f.real("VFRAC"), &f.real("PGF"), &f.real("PGH"));
        return ierr_status(f);
    };
    return e;
}

ExportSpec spec_beggs_brill() {
    ExportSpec e = spec_from_table("pipecorr_beggs_brill");
    // The tool's own default: the original method unless a correction is asked for.
    InputField& ihcorr = input_field(e, "IHCORR");
    // The result is assigned through the reference, which changes the field inside e itself; a
    // plain copy would leave the returned spec without the default.
    ihcorr = with_default(ihcorr, 0.0);
    e.run = [](CallFrame& f) {
        const Inputs& a = f.in();
        pipecorr_beggs_brill(a.i("IPRINT"), &f.integer_inout("IERR"), a.i("IHCORR"), a["D"], a["EPS"], a["EPSMIN"],
                             a["RHOG"], a["RHOL"], a["VISG"], a["VISL"], a["SIGMA"], a["VSG"], a["VSL"], a["SINT"],
                             a["GRAV"], a["P"], &f.integer("REG"), &f.real("VFRAC"), &f.real("ACCF"), &f.real("PGF"),
                             &f.real("PGH"));
        return ierr_status(f);
    };
    return e;
}

}  // namespace

std::vector<ExportSpec> twophase_exports() {
    // Each shared builder accepts only functions of its own pointer type, so an entry put under
    // the wrong shape fails to compile.
    return {separated("pipes1", &pipes1),
            separated("pipes2", &pipes2),
            spec_pipes4(),
            duns_ros_shape("pipes6", &pipes6),
            spec_pipes7(),
            duns_ros_shape("pipes8", &pipes8),
            duns_ros_shape("pipes9", &pipes9),
            spec_pipes10(),
            spec_beggs_brill()};
}

}  // namespace pipecorr::cli
