// The gas-liquid models and the shared three-phase routines against their
// independent Python reference model (tools/crosscheck/gasliquid.py) on random
// points over every branch: every output, and which outputs stay untouched.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <unistd.h>

#include "gasliquid/glargs.h"

namespace pipecorr {
namespace {

// Outputs are preset to these values before a call; one that still holds its sentinel afterwards
// is written as "-", meaning untouched. -777.25 is exact in binary, so comparing with == is
// reliable, but a routine that really returned it would be taken for one that wrote nothing.
constexpr double kSentinel = -777.25;
constexpr int32_t kISentinel = -77;
constexpr PatCode kPatSentinel{{'?', '?', '?'}};

// Keeps what precedes the last "tests/" in this source's path: /a/tests/x.cpp gives /a/. Without a
// match the result is empty and the script path is relative to the working directory.
std::string root_path() {
    const std::string here = __FILE__;
    const std::size_t at = here.rfind("tests/");
    return here.substr(0, at == std::string::npos ? 0 : at);
}

// Writes one record per line: routine name, inputs, a bar, outputs, separated by spaces. Fields
// carry no names, so their order alone identifies them and must match what the checking script
// reads.
class Table {
public:
    // A failed open leaves a null handle, so ok() must be checked before the first write.
    explicit Table(const std::string& path) : path_(path), f_(std::fopen(path.c_str(), "w")) {}
    ~Table() {
        if (f_) std::fclose(f_);
    }
    bool ok() const { return f_ != nullptr; }
    void begin(const char* name) { std::fprintf(f_, "%s", name); }
    // 17 significant digits let a double be read back to exactly the same value, so the reference
    // model starts from identical inputs.
    void in(double v) { std::fprintf(f_, " %.17g", v); }
    void bar() { std::fprintf(f_, " |"); }
    void out(double v) {
        if (v == kSentinel) {
            std::fprintf(f_, " -");
        } else {
            std::fprintf(f_, " %.17g", v);
        }
    }
    void out(int32_t v) {
        if (v == kISentinel) {
            std::fprintf(f_, " -");
        } else {
            std::fprintf(f_, " %d", v);
        }
    }
    void out(const PatCode& p) {
        if (p == kPatSentinel) {
            std::fprintf(f_, " -");
        } else {
            // The precision stops the output after three characters, so the code needs no
            // terminating null.
            std::fprintf(f_, " %.3s", p.c);
        }
    }
    void end() { std::fprintf(f_, "\n"); }
    // Flushes the records to disk for the script; clearing the handle keeps the destructor from
    // closing it a second time.
    void close() {
        std::fclose(f_);
        f_ = nullptr;
    }

private:
    std::string path_;
    FILE* f_;
};

// The fixed seed repeats the same points on each run with a given standard library. All draws
// share one generator, so adding, removing or reordering a draw changes every point after it.
struct Rng {
    std::mt19937_64 g{20240611};
    double uni(double a, double b) { return std::uniform_real_distribution<double>(a, b)(g); }
    // Uniform in the logarithm, so each decade gets an equal share; both bounds must be positive.
    // From 0.002 to 6, half the draws lie below sqrt(0.012), about 0.11.
    double logu(double a, double b) { return std::exp(uni(std::log(a), std::log(b))); }
    // Gives 0 to n - 1, so pick(3) == 0 holds for about a third of the draws; n must be at least
    // 1.
    int pick(int n) { return static_cast<int>(std::uniform_int_distribution<int>(0, n - 1)(g)); }
    double angle() {
        static const double special[] = {0.0, 85.0, -85.0, 90.0, -90.0, 60.0, 70.0, 30.0, -30.0};
        // A quarter of the angles come from the list, because a continuous draw would practically
        // never hit exactly level, vertical or 85 degrees. The 9 must follow the length of the
        // list.
        if (pick(4) == 0) return special[pick(9)];
        return uni(-90.0, 90.0);
    }
};

// The fixed points below are initialised by position, so the order of these fields matters. IOPT
// and OPT hold the same option, as an integer for the single routines and as a real for GLMOD.
struct Fluid {
    double D, EPS, ANG, VSL, VSG, RHOL, RHOG, VISL, VISG, SIGMA, P;
    int32_t IOPT;
    double OPT;
};

Fluid random_fluid(Rng& r) {
    Fluid f{};
    f.D = r.logu(0.02, 0.3);
    f.EPS = r.pick(3) == 0 ? 0.0 : r.logu(1e-6, 1e-3);
    f.ANG = r.angle();
    f.VSL = r.logu(0.002, 6.0);
    f.VSG = r.logu(0.02, 40.0);
    f.RHOL = r.uni(600.0, 1100.0);
    f.RHOG = r.logu(0.8, 150.0);
    f.VISL = r.logu(3e-4, 0.1);
    f.VISG = r.uni(1e-5, 2.5e-5);
    f.SIGMA = r.uni(0.01, 0.08);
    // One point in five gets a low pressure, where the gas-core acceleration factor, which varies
    // as 1/P, can grow large enough to be capped.
    f.P = r.pick(5) == 0 ? r.logu(200.0, 5e3) : r.logu(1e5, 1e7);
    static const double opts[] = {1.0, 1.9, 0.0, 2.0, -1.0};
    f.OPT = opts[r.pick(5)];
    // The cast drops the fraction, so option 1.9 reaches the single routines as 1 while GLMOD
    // receives 1.9 itself.
    f.IOPT = static_cast<int32_t>(f.OPT);
    return f;
}

// Points that reach the pass limits and the rarer exits.
struct Fixed {
    const char* routine;
    Fluid f;
};
const Fixed kFixed[] = {
    {"TRANN", {0.2, 0.0, 60.0, 5.0, 0.2, 850.0, 100.0, 5e-4, 1.5e-5, 0.03, 1e6, 1, 1.0}},
    {"TRANN", {0.1, 0.0, 10.0, 5.0, 10.0, 700.0, 100.0, 5e-4, 1.5e-5, 0.01, 1e6, 1, 1.0}},
    {"TRSTR", {0.05, 0.0, -30.0, 0.5, 0.2, 1000.0, 100.0, 0.01, 1.5e-5, 1e-4, 1e6, 1, 1.0}},
    {"DBTRN", {0.1, 1e-4, 0.0, 1.0, 0.0, 1000.0, 1.2, 1e-3, 1.8e-5, 0.072, 1e6, 1, 1.0}},
    {"SLUG3", {0.1, 1e-3, 80.0, 0.5, 0.1, 850.0, 50.0, 5e-4, 1.5e-5, 0.07, 1e6, 1, 1.0}},
    {"FILMM", {0.05, 1e-5, 0.0, 5.0, 35.0, 900.0, 100.0, 1e-3, 1.3e-5, 0.05, 1e6, 1, 1.0}},
    {"FILMM", {0.1, 1e-4, 0.0, 0.001, 20.0, 1000.0, 50.0, 1e-3, 1.8e-5, 0.07, 1e6, 1, 1.0}},
    {"FILMM", {0.05, 1e-4, 0.0, 0.001, 0.5, 1000.0, 10.0, 0.05, 1.8e-5, 0.07, 1e6, 1, 1.0}},
};

void write_slug3(Table& t, const Fluid& f) {
    GowState S;
    // Called directly, the model gets a fresh state with the pipe area, pi/4 times D squared,
    // filled in by hand: 0.00785 m2 for D = 0.1 m. Nothing carries over from an earlier point.
    S.AREA = 0.7853981633975 * f.D * f.D;
    double HL = kSentinel, FF = kSentinel, FI = kSentinel, FFS = kSentinel,
           DPDX = kSentinel, DPF = kSentinel, DPG = kSentinel, DPA = kSentinel,
           LU = kSentinel, LS = kSentinel, LF = kSentinel, HLF = kSentinel, VF = kSentinel,
           VC = kSentinel, VT = kSentinel, FSLUG = kSentinel, RLS = kSentinel,
           HLS = kSentinel, DELTA = kSentinel, WWF = kSentinel, WWF0 = kSentinel,
           SI = kSentinel;
    PatCode PAT = kPatSentinel;
    int32_t IPAT = kISentinel, ITNO = kISentinel;
    SLUG3(S, f.D, f.EPS, f.ANG, f.VSL, f.VSG, f.RHOL, f.RHOG, f.VISL, f.VISG, f.SIGMA, HL, FF,
          FI, FFS, DPDX, DPF, DPG, DPA, PAT, IPAT, LU, LS, LF, HLF, VF, VC, VT, FSLUG, RLS,
          HLS, DELTA, WWF, WWF0, SI, ITNO, f.IOPT);
    t.begin("SLUG3");
    for (double x : {f.D, f.EPS, f.ANG, f.VSL, f.VSG, f.RHOL, f.RHOG, f.VISL, f.VISG, f.SIGMA})
        t.in(x);
    // There is no integer overload of in(), so the option is converted to double and printed as,
    // say, 1 or -1.
    t.in(f.IOPT);
    t.bar();
    // Outputs follow the order of the argument list; PAT and IPAT interrupt the loops because they
    // need their own overloads of out().
    for (double x : {HL, FF, FI, FFS, DPDX, DPF, DPG, DPA}) t.out(x);
    t.out(PAT);
    t.out(IPAT);
    for (double x : {LU, LS, LF, HLF, VF, VC, VT, FSLUG, RLS, HLS, DELTA, WWF, WWF0, SI})
        t.out(x);
    t.out(ITNO);
    t.end();
}

// Same scheme as write_slug3, with the pressure as an additional input and the film quantities as
// outputs.
void write_filmm(Table& t, const Fluid& f) {
    GowState S;
    S.AREA = 0.7853981633975 * f.D * f.D;
    double HL = kSentinel, FE = kSentinel, FF = kSentinel, FI = kSentinel, DPDX = kSentinel,
           DPF = kSentinel, DPG = kSentinel, DPA = kSentinel, HLF = kSentinel, VF = kSentinel,
           VC = kSentinel, SF = kSentinel, SI = kSentinel, DELTA = kSentinel, WWF = kSentinel,
           WWF0 = kSentinel;
    PatCode PAT = kPatSentinel;
    int32_t IPAT = kISentinel, ITNO = kISentinel;
    FILMM(S, f.D, f.EPS, f.ANG, f.VSL, f.VSG, f.RHOL, f.RHOG, f.VISL, f.VISG, f.SIGMA, f.P, HL,
          FE, FF, FI, DPDX, DPF, DPG, DPA, PAT, IPAT, HLF, VF, VC, SF, SI, DELTA, WWF, WWF0,
          ITNO, f.IOPT);
    t.begin("FILMM");
    for (double x :
         {f.D, f.EPS, f.ANG, f.VSL, f.VSG, f.RHOL, f.RHOG, f.VISL, f.VISG, f.SIGMA, f.P})
        t.in(x);
    t.in(f.IOPT);
    t.bar();
    for (double x : {HL, FE, FF, FI, DPDX, DPF, DPG, DPA}) t.out(x);
    t.out(PAT);
    t.out(IPAT);
    for (double x : {HLF, VF, VC, SF, SI, DELTA, WWF, WWF0}) t.out(x);
    t.out(ITNO);
    t.end();
}

// Writes 12 n records, 4800 for n = 400: first the closure functions, then the single-phase and
// homogeneous models, the two boundaries, the slug and film models, and last GLMOD with 3 n points
// of its own.
void write_points(Table& t, int n) {
    Rng r;
    for (int i = 0; i < n; ++i) {
        // A third of the points crowd into 700 to 1300, which the logarithmic draw over six
        // decades would seldom hit.
        const double re = r.pick(3) == 0 ? r.uni(700.0, 1300.0) : r.logu(10.0, 1e7);
        const double eps = r.pick(3) == 0 ? 0.0 : r.logu(1e-6, 0.05);
        t.begin("GFRIC");
        t.in(re);
        t.in(eps);
        t.bar();
        t.out(GFRIC(re, eps));
        t.end();

        // A quarter of the arguments may fall outside 0 to 1, so the behaviour beyond the physical
        // range is compared too.
        const double h = r.pick(4) == 0 ? r.uni(-2.0, 3.0) : r.uni(0.0, 1.0);
        t.begin("WETFR");
        t.in(h);
        t.bar();
        t.out(WETFR(h));
        t.end();
    }
    for (int i = 0; i < n; ++i) {
        const Fluid f = random_fluid(r);
        t.begin("DBTRN");
        for (double v : {f.D, f.EPS, f.ANG, f.VSG, f.RHOL, f.RHOG, f.VISL, f.SIGMA}) t.in(v);
        t.bar();
        t.out(DBTRN(f.D, f.EPS, f.ANG, f.VSG, f.RHOL, f.RHOG, f.VISL, f.SIGMA));
        t.end();

        // Half the densities spread over the gas-like range up to 400 and half over the liquid
        // range, so both kinds of single-phase flow occur.
        const double rho = r.pick(2) == 0 ? r.logu(0.5, 400.0) : r.uni(400.0, 1100.0);
        const double v = r.logu(0.01, 60.0);
        double FF = kSentinel, DPDX = kSentinel, DPF = kSentinel, DPG = kSentinel,
               DPA = kSentinel, HL = kSentinel;
        SPHASE(f.D, f.EPS, f.ANG, f.P, rho, v, f.VISL, FF, DPDX, DPF, DPG, DPA);
        t.begin("SPHASE");
        for (double x : {f.D, f.EPS, f.ANG, f.P, rho, v, f.VISL}) t.in(x);
        t.bar();
        for (double x : {FF, DPDX, DPF, DPG, DPA}) t.out(x);
        t.end();

        HOMOG(f.D, f.EPS, f.ANG, f.VSL, f.VSG, f.RHOL, f.RHOG, f.VISL, HL, FF, DPDX, DPF, DPG,
              DPA);
        t.begin("HOMOG");
        for (double x : {f.D, f.EPS, f.ANG, f.VSL, f.VSG, f.RHOL, f.RHOG, f.VISL}) t.in(x);
        t.bar();
        for (double x : {HL, FF, DPDX, DPF, DPG, DPA}) t.out(x);
        t.end();
    }
    for (int i = 0; i < n; ++i) {
        const Fluid f = random_fluid(r);
        GowState S;
        S.AREA = 0.7853981633975 * f.D * f.D;
        // Boundaries at their callers' angles: TRSTR level or downward, TRANN upward.
        const double angS = -std::fabs(f.ANG);
        // A level pipe has no upward angle to offer, so it is replaced by 10 degrees; -30 becomes
        // 30.
        const double angA = std::fabs(f.ANG) > 0.0 ? std::fabs(f.ANG) : 10.0;
        t.begin("TRSTR");
        for (double x : {f.D, f.EPS, angS, f.VSG, f.RHOL, f.RHOG, f.VISL, f.VISG, f.SIGMA})
            t.in(x);
        t.in(f.IOPT);
        t.bar();
        t.out(TRSTR(S, f.D, f.EPS, angS, f.VSG, f.RHOL, f.RHOG, f.VISL, f.VISG, f.SIGMA, f.IOPT));
        t.end();
        t.begin("TRANN");
        for (double x : {f.D, f.EPS, angA, f.VSL, f.RHOL, f.RHOG, f.VISL, f.VISG, f.SIGMA})
            t.in(x);
        t.in(f.IOPT);
        t.bar();
        t.out(TRANN(S, f.D, f.EPS, angA, f.VSL, f.RHOL, f.RHOG, f.VISL, f.VISG, f.SIGMA, f.IOPT));
        t.end();
    }
    for (int i = 0; i < n; ++i) {
        const Fluid f = random_fluid(r);
        // Both models run on every fluid, whichever flow pattern would really occur, so their
        // rarer exits are reached as well.
        write_slug3(t, f);
        write_filmm(t, f);
    }
    for (int i = 0; i < 3 * n; ++i) {
        Fluid f = random_fluid(r);
        // Now and then a point at the single-phase limits.
        const int edge = r.pick(12);
        // The random ranges alone never give a gas to liquid ratio below 0.02/6 = 0.0033, nor a
        // liquid to gas ratio below 0.002/40 = 0.00005. These two cases, each about one point in
        // twelve, go far beyond both.
        if (edge == 0) f.VSG = f.VSL * 1e-6;
        if (edge == 1) f.VSL = f.VSG * 1e-8;
        double HL = kSentinel, DPDX = kSentinel, DPF = kSentinel, DPG = kSentinel,
               DPA = kSentinel, VF = kSentinel, VC = kSentinel, VT = kSentinel, HLF = kSentinel,
               SF = kSentinel, SI = kSentinel, DELTA = kSentinel, WWF = kSentinel,
               WWF0 = kSentinel, FE = kSentinel, FF = kSentinel, FI = kSentinel,
               HLS = kSentinel, LU = kSentinel, LS = kSentinel, LF = kSentinel,
               FSLUG = kSentinel, RLS = kSentinel;
        PatCode PAT = kPatSentinel;
        int32_t IPAT = kISentinel, ITNO = kISentinel;
        // Initialised by position, and the results are read from the locals after the call.
        // Swapping two entries of the same type would still compile but put values in the wrong
        // columns.
        GLArgs a{f.D,  f.EPS, f.ANG, f.VSL, f.VSG, f.RHOL, f.RHOG, f.VISL, f.VISG, f.SIGMA,
                 f.P,  HL,    DPDX,  DPF,   DPG,   DPA,    PAT,    IPAT,   VF,     VC,
                 VT,   HLF,   SF,    SI,    DELTA, WWF,    WWF0,   FE,     FF,     FI,
                 HLS,  LU,    LS,    LF,    FSLUG, RLS,    ITNO,   f.OPT};
        GowState S;
        GLMOD(S, a);
        t.begin("GLMOD");
        for (double x :
             {f.D, f.EPS, f.ANG, f.VSL, f.VSG, f.RHOL, f.RHOG, f.VISL, f.VISG, f.SIGMA, f.P, f.OPT})
            t.in(x);
        t.bar();
        for (double x : {HL, DPDX, DPF, DPG, DPA}) t.out(x);
        t.out(PAT);
        t.out(IPAT);
        for (double x : {VF, VC, VT, HLF, SF, SI, DELTA, WWF, WWF0, FE, FF, FI, HLS, LU, LS, LF,
                         FSLUG, RLS})
            t.out(x);
        t.out(ITNO);
        t.end();
    }
}

void write_fixed(Table& t) {
    for (const Fixed& x : kFixed) {
        const Fluid& f = x.f;
        GowState S;
        S.AREA = 0.7853981633975 * f.D * f.D;
        const std::string name = x.routine;
        if (name == "TRANN" || name == "TRSTR") {
            // Each boundary routine takes only one of the two superficial velocities: TRANN the
            // liquid's, TRSTR the gas's. The other one in the table row is not used.
            const double given = name == "TRANN" ? f.VSL : f.VSG;
            t.begin(x.routine);
            for (double v : {f.D, f.EPS, f.ANG, given, f.RHOL, f.RHOG, f.VISL, f.VISG, f.SIGMA})
                t.in(v);
            t.in(f.IOPT);
            t.bar();
            t.out(name == "TRANN" ? TRANN(S, f.D, f.EPS, f.ANG, given, f.RHOL, f.RHOG, f.VISL,
                                          f.VISG, f.SIGMA, f.IOPT)
                                  : TRSTR(S, f.D, f.EPS, f.ANG, given, f.RHOL, f.RHOG, f.VISL,
                                          f.VISG, f.SIGMA, f.IOPT));
            t.end();
        } else if (name == "DBTRN") {
            t.begin("DBTRN");
            for (double v : {f.D, f.EPS, f.ANG, f.VSG, f.RHOL, f.RHOG, f.VISL, f.SIGMA}) t.in(v);
            t.bar();
            t.out(DBTRN(f.D, f.EPS, f.ANG, f.VSG, f.RHOL, f.RHOG, f.VISL, f.SIGMA));
            t.end();
        } else if (name == "SLUG3") {
            write_slug3(t, f);
        } else {
            // Any name not matched above ends up here, so a new routine in kFixed needs its own
            // branch.
            write_filmm(t, f);
        }
    }
}

TEST(GasLiquidCrosscheck, AgreesWithIndependentReferenceModel) {
    if (std::system("python3 -c pass > /dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
    // A writable array, because mkdtemp replaces the six X characters in place.
    char dir[] = "/tmp/gl_crosscheck_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string file = std::string(dir) + "/points.txt";
    {
        Table t(file);
        ASSERT_TRUE(t.ok());
        write_points(t, 400);
        write_fixed(t);
        // The file must be complete before the script below opens it.
        t.close();
    }
    // Error output is merged into the same pipe, so a Python traceback appears in the failure
    // message.
    const std::string cmd =
        "python3 " + root_path() + "tools/crosscheck/gasliquid.py check " + file + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string text;
    char buf[4096];
    std::size_t k;
    while ((k = std::fread(buf, 1, sizeof buf, p)) > 0) text.append(buf, k);
    // The output was read to its end first; a script blocked on a full pipe would never finish and
    // pclose would wait for it. Zero means a normal exit with status 0.
    const int rc = pclose(p);
    std::remove(file.c_str());
    // Removes only an empty directory, hence after the file.
    rmdir(dir);
    EXPECT_EQ(rc, 0) << text;
    // The branch counts show that every model and exit was reached.
    for (const char* branch :
         {"GLMOD liquid", "GLMOD gas", "GLMOD dispersed bubble", "GLMOD annular test",
          "GLMOD bubble", "GLMOD stratified test", "GLMOD slug", "slug dispersed exit",
          "slug converged", "slug falling film", "film STR", "film ANN", "film converged",
          "TRSTR converged", "TRANN converged", "fIS Baker", "fIS form 1", "fIS form 2",
          "wetting partial", "wetting steep", "SPHASE gas-like", "film acceleration capped",
          "film no sign change", "film secant stalled", "film secant limit", "slug pass limit",
          "TRANN limit", "TRSTR above dispersed boundary", "DBTRN limit"}) {
        // The labels must match the script's report word for word. A change to the random ranges
        // that stops reaching a branch fails here, even if all the compared values agree.
        EXPECT_NE(text.find(std::string("branch ") + branch), std::string::npos) << branch;
    }
    std::printf("%s", text.c_str());
}

}  // namespace
}  // namespace pipecorr
