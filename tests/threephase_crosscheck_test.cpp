// Compares the three-phase models with an independent reference model
// (tools/crosscheck/threephase.py) on many random points: the library's
// results are written to a file that the script recomputes line by line.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include <unistd.h>

#include "threephase/models.h"

namespace pipecorr {
namespace {

// Draws random pipe-flow points, calls the three-phase functions on them and has a Python script
// check the results. Both tests follow one path: Points supplies the inputs, a model or the GOW
// entry fills the outputs, LineOut turns both into a text line, and run_check passes the finished
// file to the script and fails the test if the script exits with an error. The first test calls
// the models directly, the second goes through GOW. A test's generator is shared by its whole run,
// so adding, removing or reordering a draw changes all later points.
std::filesystem::path script_path() {
    // The first parent_path drops the file name and the second drops the tests directory, which
    // leaves the project root. Moving this source to another depth breaks the lookup.
    return std::filesystem::path(__FILE__).parent_path().parent_path() / "tools" / "crosscheck" /
           "threephase.py";
}

// Runs an empty Python program with its output discarded; only a zero status from the shell counts
// as having Python, so a missing interpreter leads to a skip instead of a failure.
bool have_python() { return std::system("python3 -c 1 > /dev/null 2>&1") == 0; }

// The process id keeps test processes running at the same time from overwriting each other's
// files. Within one process the stem and extension must differ, as they do in the two tests.
std::filesystem::path temp_file(const char* stem, const char* ext) {
    return std::filesystem::path(testing::TempDir()) /
           (std::string(stem) + "_" + std::to_string(::getpid()) + ext);
}

// Runs the reference model over the written lines; the branch counts it prints
// show which paths the random points reached.
void run_check(const std::filesystem::path& data, const std::filesystem::path& report) {
    // Standard error is redirected into the report too, so a Python traceback ends up in the
    // failure message. The single quotes keep paths with spaces in one piece.
    const std::string cmd = "python3 '" + script_path().string() + "' check '" + data.string() +
                            "' > '" + report.string() + "' 2>&1";
    const int rc = std::system(cmd.c_str());
    std::ifstream in(report);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A non-fatal expectation, so the cleanup below still runs after a mismatch.
    EXPECT_EQ(rc, 0) << text;
    std::printf("%s", text.c_str());
    // The data file survives a failed check so that the offending lines can be examined; the
    // report goes either way because its text has already been printed.
    if (rc == 0) std::filesystem::remove(data);
    std::filesystem::remove(report);
}

class Points {
public:
    explicit Points(unsigned seed) : rng_(seed) {}
    double uni(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng_); }
    // Uniform in the logarithm, so each decade is equally likely: logu(0.005, 5.0) spans three
    // decades and puts about a third of its values below 0.05. Both bounds must be positive.
    double logu(double a, double b) { return std::exp(uni(std::log(a), std::log(b))); }
    // The distribution includes both ends, hence n - 1: pick(4) gives 0 to 3, and a condition on
    // pick(4) is true three times in four. n must be at least 1.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    double angle() {
        // Mostly general angles, some on the limits the models test.
        static constexpr double special[] = {0.0, 60.0, -60.0, 85.0, -85.0, 90.0, -90.0, 1.0, -1.0};
        if (pick(6) == 0) return special[pick(9)];
        return uni(-90.0, 90.0);
    }

private:
    std::mt19937_64 rng_;
};

// One line "NAME in... | out..." with every real at full precision.
class LineOut {
public:
    explicit LineOut(const char* name) { s_ << name; }
    LineOut& r(double v) {
        char b[40];
        // Seventeen significant digits let a double be read back to the same value, so the
        // comparison loses nothing to the text form. The longest such number takes about 25
        // characters with its leading space, well within the buffer.
        std::snprintf(b, sizeof b, " %.17g", v);
        s_ << b;
        return *this;
    }
    LineOut& i(int32_t v) {
        s_ << ' ' << v;
        return *this;
    }
    LineOut& c(const PatCode& p) {
        s_ << ' ' << p.str();
        return *this;
    }
    LineOut& bar() {
        s_ << " |";
        return *this;
    }
    std::string str() const { return s_.str(); }

private:
    std::ostringstream s_;
};

TEST(ThreePhaseCrosscheck, ModelsAgreeWithIndependentReferenceModel) {
    if (!have_python()) GTEST_SKIP() << "python3 not available";
    const auto data = temp_file("threephase_models", ".txt");
    const auto report = temp_file("threephase_models", ".out");
    std::ofstream out(data);
    Points pt(20240611);
    // Outputs start as NaN and the integers as -7, so a value the model fails to set shows up in
    // the line instead of passing for a plausible number.
    const double nan = std::nan("");

    for (int n = 0; n < 600; ++n) {
        // Stratified oil-water layers.
        GowState st;
        const double D = pt.logu(0.025, 0.5), EPS = pt.pick(4) ? pt.uni(0.0, 1e-3) : 0.0,
                     ANG = pt.angle();
        const double VSO = pt.logu(0.005, 3.0), VSW = pt.logu(0.005, 3.0);
        const double RHOO = pt.uni(700.0, 950.0), RHOW = pt.uni(990.0, 1100.0);
        const double VISO = pt.logu(5e-4, 0.2), VISW = pt.logu(4e-4, 1.5e-3);
        double DPDX = nan, DPA = nan, DPF = nan, DPG = nan, HW = nan, VWL = nan, SWL = nan,
               WWFW = nan;
        int32_t ITNO = -7;
        PatCode OWPAT = OW_SOW;
        STROW(st, D, EPS, ANG, VSO, VSW, RHOO, RHOW, VISO, VISW, DPDX, DPA, DPF, DPG, OWPAT, HW,
              VWL, SWL, WWFW, ITNO);
        // The fields carry no names, so their order is the format: inputs, bar, outputs. The
        // pattern appears on both sides because it has a starting value as well as a result. The
        // chain works on a temporary, which lives until str() has copied the text out.
        out << LineOut("STROW").r(D).r(EPS).r(ANG).r(VSO).r(VSW).r(RHOO).r(RHOW).r(VISO).r(VISW)
                   .c(OW_SOW).bar().r(DPDX).r(DPA).r(DPF).r(DPG).c(OWPAT).r(HW).r(VWL).r(SWL)
                   .r(WWFW).i(ITNO).str()
            << '\n';
    }

    for (int n = 0; n < 1500; ++n) {
        // Dispersed bubble or liquid only with an oil-water dispersion.
        GowState st;
        const double D = pt.logu(0.025, 0.5), EPS = pt.uni(0.0, 1e-3), ANG = pt.angle();
        // One point in eight has an oil cut between 0.09 and 0.11, to sample closely around 0.1.
        const double VSL = pt.logu(0.05, 5.0), OC = pt.pick(8) ? pt.uni(0.02, 0.98) : pt.uni(0.09, 0.11);
        // Water is the remainder of the liquid rate, so the two rates add up to VSL apart from
        // rounding.
        const double VSO = OC * VSL, VSW = VSL - VSO;
        const double VSG = pt.pick(4) == 0 ? 0.0 : pt.logu(0.01, 0.6) * VSL;
        const double RHOO = pt.uni(700.0, 950.0), RHOW = pt.uni(990.0, 1100.0),
                     RHOG = pt.logu(1.0, 100.0);
        const double VISO = pt.logu(5e-4, 0.2), VISW = pt.logu(4e-4, 1.5e-3);
        const double SIGOW = pt.uni(0.01, 0.04);
        double HW = nan, DPDX = nan, DPA = nan, DPF = nan, DPG = nan, WWFW = nan;
        int32_t IPATOW = -7, ITNO = -7;
        PatCode OWPAT = OW_NA;
        DISP3(st, D, EPS, ANG, VSO, VSW, VSG, RHOO, RHOW, RHOG, VISO, VISW, SIGOW, HW, DPDX, DPA,
              DPF, DPG, OWPAT, IPATOW, WWFW, ITNO);
        out << LineOut("DISP3").r(D).r(EPS).r(ANG).r(VSO).r(VSW).r(VSG).r(RHOO).r(RHOW).r(RHOG)
                   .r(VISO).r(VISW).r(SIGOW).c(OW_NA).bar().r(HW).r(DPDX).r(DPA).r(DPF).r(DPG)
                   .c(OWPAT).i(IPATOW).r(WWFW).i(ITNO).str()
            << '\n';
    }

    for (int n = 0; n < 1500; ++n) {
        // Gas with oil and water: stratified/annular and the two slug models.
        const double D = pt.logu(0.025, 0.3), EPS = pt.uni(0.0, 1e-3);
        // The entry runs these models only for inclinations within 60 degrees.
        const double ANG = pt.pick(8) ? pt.uni(-60.0, 60.0) : (pt.pick(2) ? 60.0 : -60.0);
        const double VSL = pt.logu(0.01, 3.0), OC = pt.uni(0.1, 0.9);
        const double VSO = OC * VSL, VSW = VSL - VSO, VSG = pt.logu(0.05, 30.0);
        const double RHOG = pt.logu(1.0, 80.0), RHOO = pt.uni(700.0, 950.0),
                     RHOW = pt.uni(990.0, 1100.0);
        const double VISG = pt.uni(1e-5, 2e-5), VISO = pt.logu(5e-4, 0.1),
                     VISW = pt.logu(4e-4, 1.5e-3);
        const double SIGGO = pt.uni(0.015, 0.035), SIGGW = pt.uni(0.04, 0.075);
        // The surface tension is weighted by oil cut: with OC = 0.5, SIGGW = 0.06 and SIGGO = 0.02
        // it is 0.04. The slug models below take the two tensions separately.
        const double SIGMA = SIGGW * (1.0 - OC) + SIGGO * OC;
        const double P = pt.logu(2e5, 1e7);
        const int32_t IOPT = pt.pick(2);
        {
            GowState st;
            // The pipe area is set in the state before the call here and for the slug models,
            // while STROW and DISP3 above are called without it.
            st.AREA = GOW_PI * D * D * 0.25;
            double RHOL = nan, HL = nan, HLF = nan, HW = nan, HWF = nan, WWF = nan, WWF0 = 42.0,
                   WWFW = nan, DELTA = nan, VF = nan, VC = nan, SF = nan, SI = nan, FE = nan,
                   DPDX = nan, DPF = nan, DPG = nan, DPA = nan;
            PatCode PAT = PAT_NA;
            int32_t IPAT = -7, ITNO = -7;
            STRAT3(st, D, EPS, ANG, VSG, VSO, VSW, RHOG, RHOO, RHOW, VISG, VISO, VISW, SIGMA, RHOL,
                   P, HL, HLF, HW, HWF, WWF, WWF0, WWFW, DELTA, VF, VC, SF, SI, FE, DPDX, DPF, DPG,
                   DPA, PAT, IPAT, ITNO, IOPT);
            // STRAT3 must leave WWF0 alone. It is checked here because it is not part of the
            // written line.
            EXPECT_EQ(WWF0, 42.0);
            out << LineOut("STRAT3").r(D).r(EPS).r(ANG).r(VSG).r(VSO).r(VSW).r(RHOG).r(RHOO)
                       .r(RHOW).r(VISG).r(VISO).r(VISW).r(SIGMA).r(P).i(IOPT).bar().r(RHOL).r(HL)
                       .r(HLF).r(HW).r(HWF).r(WWF).r(WWFW).r(DELTA).r(VF).r(VC).r(SF).r(SI).r(FE)
                       .r(DPDX).r(DPF).r(DPG).r(DPA).c(PAT).i(IPAT).i(ITNO).str()
                << '\n';
        }
        for (int model = 0; model < 2; ++model) {
            GowState st;
            st.AREA = GOW_PI * D * D * 0.25;
            double HL = nan, DPDX = nan, DPF = nan, DPG = nan, DPA = nan, LU = nan, LS = nan,
                   LF = nan, HLF = nan, HW = nan, HWF = nan, VF = nan, VC = nan, FSLUG = nan,
                   RLS = nan, HLS = nan, DELTA = nan, WWF = nan, WWFW = nan;
            PatCode PAT = PAT_NA;
            int32_t ITNO = -7;
            // The two slug models share one signature, so a single argument list serves both. Each
            // gets a fresh state and the same inputs, and nothing carries over from one to the
            // other.
            auto* fn = model == 0 ? &SLUGT3 : &SLUGD3;
            fn(st, D, EPS, ANG, VSG, VSO, VSW, RHOG, RHOO, RHOW, VISG, VISO, VISW, SIGGO, SIGGW, HL,
               DPDX, DPF, DPG, DPA, PAT, LU, LS, LF, HLF, HW, HWF, VF, VC, FSLUG, RLS, HLS, DELTA,
               WWF, WWFW, ITNO, IOPT);
            out << LineOut(model == 0 ? "SLUGT3" : "SLUGD3").r(D).r(EPS).r(ANG).r(VSG).r(VSO).r(VSW)
                       .r(RHOG).r(RHOO).r(RHOW).r(VISG).r(VISO).r(VISW).r(SIGGO).r(SIGGW).i(IOPT)
                       .bar().r(HL).r(DPDX).r(DPF).r(DPG).r(DPA).c(PAT).r(LU).r(LS).r(LF).r(HLF)
                       .r(HW).r(HWF).r(VF).r(VC).r(FSLUG).r(RLS).r(HLS).r(DELTA).r(WWF).r(WWFW)
                       .i(ITNO).str()
                << '\n';
        }
    }
    // Closing flushes the buffered lines; without it the script could read a truncated file.
    out.close();
    run_check(data, report);
}

TEST(ThreePhaseCrosscheck, EntryAgreesWithIndependentReferenceModel) {
    if (!have_python()) GTEST_SKIP() << "python3 not available";
    const auto data = temp_file("threephase_entry", ".txt");
    const auto report = temp_file("threephase_entry", ".out");
    std::ofstream out(data);
    Points pt(777);
    constexpr double S = -999.25;  // untouched real outputs keep this
    constexpr int32_t IS = -99;    // untouched integer outputs keep this
    for (int n = 0; n < 6000; ++n) {
        const double D = pt.logu(0.02, 0.4), EPS = pt.pick(5) ? pt.logu(1e-6, 2e-3) : 0.0;
        static constexpr double angles[] = {0.0, 60.0, -60.0, 59.9, 60.1, 90.0, -90.0, 30.0, -5.0};
        // A third of the points take a listed angle, including 59.9, 60 and 60.1, which uniform
        // draws would almost never hit.
        const double ANG = pt.pick(3) ? pt.uni(-90.0, 90.0) : angles[pt.pick(9)];
        // Liquid rate and oil cut over every range the entry distinguishes.
        static constexpr double cuts[] = {0.0, 0.005, 0.01, 0.05, 0.1, 0.3, 0.5, 0.7, 0.9, 0.95, 0.99, 0.995, 1.0};
        const double OC = pt.pick(2) ? cuts[pt.pick(13)] : pt.uni(0.0, 1.0);
        const int kind = pt.pick(10);
        // One kind value decides both rates, so liquid and gas are never zero together. Kind 0 has
        // no liquid, kind 1 no gas, and kind 2 a trace of gas: VSL = 2 with a factor of 0.005
        // gives VSG = 0.01.
        const double VSL = kind == 0 ? 0.0 : pt.logu(0.005, 5.0);
        const double VSG = kind == 1 ? 0.0 : kind == 2 ? pt.logu(1e-4, 0.01) * VSL : pt.logu(0.02, 40.0);
        const double VSO = OC * VSL, VSW = VSL - VSO;
        const double RHOG = pt.logu(1.0, 150.0), RHOO = pt.uni(700.0, 950.0),
                     RHOW = pt.uni(990.0, 1100.0);
        const double VISG = pt.uni(1e-5, 2.5e-5), VISO = pt.logu(5e-4, 0.3),
                     VISW = pt.logu(4e-4, 1.5e-3);
        const double SIGGO = pt.uni(0.015, 0.035), SIGGW = pt.uni(0.04, 0.075),
                     SIGOW = pt.uni(0.01, 0.04);
        const double P = pt.logu(1e5, 2e7);
        // The second draw happens only when the first is not zero, so -1 comes up in 1/8 of the
        // points, -2 in 7/64 and 0 in the rest.
        const int32_t IVISC = pt.pick(8) == 0 ? -1 : pt.pick(8) == 0 ? -2 : 0;
        // The starting viscosity is kept apart because VISEM is also written as an output; the
        // line needs both values. With IVISC at 0 it starts as the sentinel.
        const double VISEM_in = IVISC < 0 ? pt.logu(1e-3, 0.1) : S;
        const double OPT = pt.pick(2) ? 1.0 : 0.0;

        double LAMO = S, HW = S, HWF = S, DPDX = S, DPF = S, DPG = S, DPA = S, VF = S, VC = S,
               HLF = S, SF = S, SI = S, DELTA = S, WWF = S, WWF0 = S, WWFW = S, FE = S, FF = S,
               FI = S, HLS = S, LU = S, LF = S, FSLUG = S, RLS = S, VISEM = VISEM_in;
        int32_t IPAT = IS, IPATOW = IS, ITNO = IS;
        GowState st;
        GOW(st, D, EPS, ANG, VSG, VSO, VSW, RHOG, RHOO, RHOW, VISG, VISO, VISW, SIGGO, SIGGW, SIGOW,
            P, LAMO, HW, HWF, DPDX, DPF, DPG, DPA, IPAT, IPATOW, VF, VC, HLF, SF, SI, DELTA, WWF,
            WWF0, WWFW, FE, FF, FI, HLS, LU, LF, FSLUG, RLS, ITNO, IVISC, VISEM, OPT);
        out << LineOut("GOW").r(D).r(EPS).r(ANG).r(VSG).r(VSO).r(VSW).r(RHOG).r(RHOO).r(RHOW)
                   .r(VISG).r(VISO).r(VISW).r(SIGGO).r(SIGGW).r(SIGOW).r(P).i(IVISC).r(VISEM_in)
                   .r(OPT).bar().r(LAMO).r(HW).r(HWF).r(DPDX).r(DPF).r(DPG).r(DPA).i(IPAT)
                   .i(IPATOW).r(VF).r(VC).r(HLF).r(SF).r(SI).r(DELTA).r(WWF).r(WWF0).r(WWFW)
                   .r(FE).r(FF).r(FI).r(HLS).r(LU).r(LF).r(FSLUG).r(RLS).i(ITNO).r(VISEM)
                   .c(st.OWPAT).str()
            << '\n';
    }
    // As in the first test, the file must be complete before the script opens it.
    out.close();
    run_check(data, report);
}

}  // namespace
}  // namespace pipecorr
