// Test driver for the gas-liquid models of the three-phase model and their
// shared routines: one case per input line, "NAME v1 v2 ...", one output line
// per case with every output argument printed with %.17g. Outputs are filled
// with sentinels first (double output i gets -1000 - i, integer output i gets
// -90 - i, a pattern code "???"), so an output a branch leaves alone comes back
// as its sentinel. A malformed line answers "ERR".
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "gasliquid/glargs.h"
#include "threephase/shared.h"

namespace {

using namespace pipecorr;

// Seventeen significant digits are enough for a double to read back to the same value, so outputs
// can be compared exactly. The leading space means every successful result line starts with a
// blank.
void put(double v) { std::printf(" %.17g", v); }
void put(int32_t v) { std::printf(" %d", static_cast<int>(v)); }
// The three characters print as one token without relying on a terminating null.
void put(const PatCode& p) { std::printf(" %c%c%c", p.c[0], p.c[1], p.c[2]); }

// The index is the output's position in the printed line, so a leftover value names its own slot:
// sentinel(5) is -1005 and isentinel(9) is -99. Keep indices and print order in step when adding
// an output.
double sentinel(int i) { return -1000.0 - i; }
int32_t isentinel(int i) { return -90 - i; }
constexpr PatCode PSENT{{'?', '?', '?'}};

// Pipe area as the entry forms it.
double entry_area(double D) { return GOW_PI * D * D * 0.25; }

// Runs one case and prints its outputs, or returns false having printed nothing, which lets main
// put ERR on a line that is still empty. A known name with the wrong number of values matches no
// branch and ends in the same false.
bool run(const std::string& name, const std::vector<double>& v) {
    // The count must match exactly. It is tested before a branch body runs, so the unchecked v[i]
    // reads there stay within the vector.
    auto need = [&](size_t n) { return v.size() == n; };
    if (name == "GFRIC" && need(2)) {
        put(GFRIC(v[0], v[1]));
    } else if (name == "WETFR" && need(1)) {
        put(WETFR(v[0]));
    } else if (name == "SIND" && need(1)) {
        put(sind(v[0]));
    } else if (name == "COSD" && need(1)) {
        put(cosd(v[0]));
    } else if (name == "TRUNC" && need(1)) {
        put(truncate_opt(v[0]));
    } else if (name == "DBTRN" && need(8)) {
        put(DBTRN(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]));
    } else if (name == "SPHASE" && need(7)) {
        double FF = sentinel(0), DPDX = sentinel(1), DPF = sentinel(2), DPG = sentinel(3),
               DPA = sentinel(4);
        SPHASE(v[0], v[1], v[2], v[3], v[4], v[5], v[6], FF, DPDX, DPF, DPG, DPA);
        // The comma operator evaluates left to right, which fixes the print order; as function
        // arguments these calls would have no such guarantee.
        put(FF), put(DPDX), put(DPF), put(DPG), put(DPA);
    } else if (name == "HOMOG" && need(8)) {
        double HL = sentinel(0), FF = sentinel(1), DPDX = sentinel(2), DPF = sentinel(3),
               DPG = sentinel(4), DPA = sentinel(5);
        HOMOG(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], HL, FF, DPDX, DPF, DPG, DPA);
        put(HL), put(FF), put(DPDX), put(DPF), put(DPG), put(DPA);
    } else if (name == "SLUG3" && need(11)) {
        // A fresh state for each case keeps one input line from influencing the next. The area is
        // derived from the diameter v[0] before the call because SLUG3 receives it only through S.
        GowState S;
        S.AREA = entry_area(v[0]);
        double HL = sentinel(0), FF = sentinel(1), FI = sentinel(2), FFS = sentinel(3),
               DPDX = sentinel(4), DPF = sentinel(5), DPG = sentinel(6), DPA = sentinel(7);
        // The pattern code takes position 8 in the output, which is why the sentinel indices jump
        // from 7 to 9.
        PatCode PAT = PSENT;
        int32_t IPAT = isentinel(9);
        double LU = sentinel(10), LS = sentinel(11), LF = sentinel(12), HLF = sentinel(13),
               VF = sentinel(14), VC = sentinel(15), VT = sentinel(16), FSLUG = sentinel(17),
               RLS = sentinel(18), HLS = sentinel(19), DELTA = sentinel(20), WWF = sentinel(21),
               WWF0 = sentinel(22), SI = sentinel(23);
        int32_t ITNO = isentinel(24);
        // The last input is an integer option carried as a double. The cast drops any fraction, so
        // 1.9 becomes 1, and the value must fit in an int32_t.
        SLUG3(S, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], HL, FF, FI, FFS,
              DPDX, DPF, DPG, DPA, PAT, IPAT, LU, LS, LF, HLF, VF, VC, VT, FSLUG, RLS, HLS, DELTA,
              WWF, WWF0, SI, ITNO, static_cast<int32_t>(v[10]));
        put(HL), put(FF), put(FI), put(FFS), put(DPDX), put(DPF), put(DPG), put(DPA), put(PAT);
        put(IPAT), put(LU), put(LS), put(LF), put(HLF), put(VF), put(VC), put(VT), put(FSLUG);
        put(RLS), put(HLS), put(DELTA), put(WWF), put(WWF0), put(SI), put(ITNO);
    } else if (name == "FILMM" && need(12)) {
        GowState S;
        S.AREA = entry_area(v[0]);
        double HL = sentinel(0), FE = sentinel(1), FF = sentinel(2), FI = sentinel(3),
               DPDX = sentinel(4), DPF = sentinel(5), DPG = sentinel(6), DPA = sentinel(7);
        PatCode PAT = PSENT;
        int32_t IPAT = isentinel(9);
        double HLF = sentinel(10), VF = sentinel(11), VC = sentinel(12), SF = sentinel(13),
               SI = sentinel(14), DELTA = sentinel(15), WWF = sentinel(16), WWF0 = sentinel(17);
        int32_t ITNO = isentinel(18);
        // One more floating-point input is passed than for SLUG3, so the integer option moves to
        // v[11].
        FILMM(S, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], HL, FE, FF,
              FI, DPDX, DPF, DPG, DPA, PAT, IPAT, HLF, VF, VC, SF, SI, DELTA, WWF, WWF0, ITNO,
              static_cast<int32_t>(v[11]));
        put(HL), put(FE), put(FF), put(FI), put(DPDX), put(DPF), put(DPG), put(DPA), put(PAT);
        put(IPAT), put(HLF), put(VF), put(VC), put(SF), put(SI), put(DELTA), put(WWF), put(WWF0);
        put(ITNO);
    } else if (name == "TRSTR" && need(10)) {
        GowState S;
        S.AREA = entry_area(v[0]);
        // The result is the return value, so there are no output arguments to prefill.
        put(TRSTR(S, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8],
                  static_cast<int32_t>(v[9])));
    } else if (name == "TRANN" && need(10)) {
        GowState S;
        S.AREA = entry_area(v[0]);
        put(TRANN(S, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8],
                  static_cast<int32_t>(v[9])));
    } else if (name == "GLMOD" && need(12)) {
        GowState S;
        // Unlike the other cases, the area starts as a sentinel instead of the value from
        // entry_area. It is printed last, so -1099 there shows that GLMOD left it alone.
        S.AREA = sentinel(99);
        double HL = sentinel(0), DPDX = sentinel(1), DPF = sentinel(2), DPG = sentinel(3),
               DPA = sentinel(4);
        PatCode PAT = PSENT;
        int32_t IPAT = isentinel(6);
        double VF = sentinel(7), VC = sentinel(8), VT = sentinel(9), HLF = sentinel(10),
               SF = sentinel(11), SI = sentinel(12), DELTA = sentinel(13), WWF = sentinel(14),
               WWF0 = sentinel(15), FE = sentinel(16), FF = sentinel(17), FI = sentinel(18),
               HLS = sentinel(19), LU = sentinel(20), LS = sentinel(21), LF = sentinel(22),
               FSLUG = sentinel(23), RLS = sentinel(24);
        int32_t ITNO = isentinel(25);
        // Initialization is positional, so this order must follow the member order of GLArgs. It
        // differs from the SLUG3 and FILMM argument orders, and the trailing option v[11] stays a
        // double.
        GLArgs a{v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8],  v[9], v[10],
                 HL,   DPDX, DPF,  DPG,  DPA,  PAT,  IPAT, VF,   VC,    VT,   HLF,
                 SF,   SI,   DELTA, WWF, WWF0, FE,   FF,   FI,   HLS,   LU,   LS,
                 LF,   FSLUG, RLS, ITNO, v[11]};
        GLMOD(S, a);
        put(HL), put(DPDX), put(DPF), put(DPG), put(DPA), put(PAT), put(IPAT), put(VF), put(VC);
        put(VT), put(HLF), put(SF), put(SI), put(DELTA), put(WWF), put(WWF0), put(FE), put(FF);
        put(FI), put(HLS), put(LU), put(LS), put(LF), put(FSLUG), put(RLS), put(ITNO);
        put(S.AREA);
    } else {
        return false;
    }
    return true;
}

}  // namespace

// The exit code is 0 even when cases fail, so a caller has to look for ERR in the output.
int main() {
    std::string line;
    std::vector<double> v;
    // A line must fit in 4095 characters including its newline; fgets would hand over a longer one
    // in pieces, each parsed as a separate case.
    char buf[4096];
    while (std::fgets(buf, sizeof buf, stdin) != nullptr) {
        char* p = buf;
        while (*p == ' ' || *p == '\t') ++p;
        char* q = p;
        while (*q != '\0' && *q != ' ' && *q != '\t' && *q != '\n' && *q != '\r') ++q;
        std::string name(p, static_cast<size_t>(q - p));
        // Blank lines produce no output line, so results pair up with the non-blank input lines
        // only.
        if (name.empty()) continue;
        v.clear();
        bool ok = true;
        for (p = q;;) {
            while (*p == ' ' || *p == '\t') ++p;
            // Accepting a carriage return as an end lets files with Windows line endings parse
            // normally.
            if (*p == '\0' || *p == '\n' || *p == '\r') break;
            char* end = nullptr;
            double x = std::strtod(p, &end);
            // No progress by strtod means the text is not a number. For "1.5abc" the first pass
            // stores 1.5, the next stops at "abc", and the whole line is rejected.
            if (end == p) {
                ok = false;
                break;
            }
            v.push_back(x);
            p = end;
        }
        // The short circuit keeps run from seeing a partly parsed list whose length might happen
        // to match.
        if (!ok || !run(name, v)) std::printf("ERR");
        std::printf("\n");
    }
    return 0;
}
