// Separated gas-liquid flow: a liquid film on the wall (stratified when it
// wets at most 0.9 of the wall, annular above) under a gas core carrying
// entrained droplets. The film velocity is found where the combined film and
// core momentum balance vanishes.
#include <algorithm>
#include <array>
#include <cmath>

#include "gasliquid/closures.h"

namespace pipecorr {

namespace {

// Inputs and work values of one film calculation, with its outputs.
struct Film {
    const GowState& S;
    double D, EPS, ANG, VSL, VSG, RHOL, RHOG, VISL, VISG, SIGMA;
    int32_t IOPT;
    double FE, VSGR, sinA;
    // Carried from one evaluation to the next.
    double EPSI, FI;
    // Outputs of the last evaluation.
    PatCode& PAT;
    int32_t& IPAT;
    double& HLF;
    double& VC;
    double& SF;
    double& SI;
    double& DELTA;
    double& WWF;
    double& WWF0;
    double& FF;
    double HLC = 0.0, RHOC = 0.0, SC = 0.0, fC = 0.0;
    // Constant over the scan and the secant.
    FilmWetting wetting{D, ANG, RHOL, RHOG};
    double GVF = D > 0.127 ? 0.0 : strat_gas_factor(VSG, VSGR, IOPT);

    // Momentum-balance residual at the film velocity VF (Pa/m); stores the
    // film geometry, the pattern and the friction factors as it goes.
    double FILMR(double VF) noexcept {
        const double AREA = S.AREA;
        HLF = (1.0 - FE) * VSL / VF;
        if (HLF >= 1.0) HLF = 1.0 / HLF;
        const double AF = HLF * AREA;
        const double AC = (1.0 - HLF) * AREA;
        VC = (VSG + FE * VSL) / (1.0 - HLF);
        HLC = std::max(0.0, FE * VSL / VC);
        RHOC = (RHOL * HLC + (1.0 - HLF - HLC) * RHOG) / (1.0 - HLF);

        WWF0 = WETFR(HLF);
        WWF = wetting(HLF, VF, VC, WWF0);
        const bool annular = WWF > 0.9;
        PAT = annular ? PAT_ANN : PAT_STR;
        IPAT = annular ? IPAT_ANN : IPAT_STR;

        SF = WWF * GOW_PI * D;
        SC = GOW_PI * D * (1.0 - WWF);
        const double ACD = D * D * (WWF * GOW_PI - std::sin(GOW_2PI * WWF) / 2.0) / 4.0;
        SI = ((ACD - AF) * SF + std::sin(GOW_PI * WWF) * D * AF) / ACD;
        if (annular) SI = std::max(D, SI);
        const double DF = 4.0 * AF / (SF + SI);
        const double DC = 4.0 * AC / (SI + SC);
        DELTA = 2.0 * AF / (SF + SI);

        const double ReF = std::fabs(RHOL * VF * DF / VISL);
        const double ReC = std::fabs(RHOG * VC * DC / VISG);
        FF = GFRIC(ReF, EPS);
        const GfricRe gC(ReC);
        fC = gC(EPS);
        const double fCD = gC(DELTA / D);
        FF = std::min(10.0, FF);

        const double fIS =
            interfacial_strat(D, RHOL, RHOG, VISL, SIGMA, VF, gC, fC, fCD, DELTA, GVF, IOPT, EPSI);
        const double fIA = interfacial_ann(D, RHOL, RHOG, VISG, SIGMA, VC, VF, DELTA, FI, fCD);
        FI = interfacial_blend(fIA, fIS, SF / DELTA, fC, 1.0);

        // Film and core momentum balances with the pressure gradient eliminated.
        const double dv = VC - VF;
        return 0.5 * (SF * FF * RHOL * VF * VF / AF - fC * SC * RHOC * VC * VC / AC -
                      SI * FI * RHOG * dv * std::fabs(dv) * (1.0 / AF + 1.0 / AC)) +
               (RHOL - RHOC) * GOW_G * sinA;
    }
};

constexpr int kScanPoints = 999;
constexpr int kSecantPasses = 100;
// Passes of the bracketed solve that follows an unconverged secant.
constexpr int kBracketPasses = 100;
constexpr double kResidualTol = 0.0005;  // Pa/m

// Film-velocity evaluations of one call (scan and secant), kept for the case
// where the scan found no sign change and the secant did not converge.
struct Evaluations {
    struct Point {
        double v, r;  // film velocity, residual
    };
    std::array<Point, kScanPoints + 1 + kSecantPasses> p;
    int n = 0;
    void add(double vf, double res) noexcept { p[n++] = {vf, res}; }

    // The first evaluation of smallest |residual| at film velocities from VLO
    // up (the caller makes sure one exists).
    Point closest(double VLO) const noexcept {
        Point best{0.0, HUGE_VAL};
        bool found = false;
        for (int i = 0; i < n; ++i) {
            if (p[i].v >= VLO && (!found || std::fabs(p[i].r) < std::fabs(best.r))) {
                best = p[i];
                found = true;
            }
        }
        return best;
    }

    // The pair of evaluations a, b (a.v < b.v) at film velocities from VLO up
    // that are neighbours in film velocity, have residuals of opposite signs
    // and lie nearest to the scan's start U. False when no evaluation pair
    // straddles a sign change.
    bool nearest_bracket(double VLO, double U, Point& a, Point& b) noexcept {
        Point* const end = std::remove_if(p.begin(), p.begin() + n, [VLO](const Point& q) {
            return !(q.v >= VLO) || !std::isfinite(q.r);
        });
        std::sort(p.begin(), end, [](const Point& x, const Point& y) {
            return x.v < y.v || (x.v == y.v && x.r < y.r);
        });
        bool found = false;
        double best = 0.0;
        for (Point* q = p.begin(); q + 1 < end; ++q) {
            const Point& lo = q[0];
            const Point& hi = q[1];
            if (!((lo.r < 0.0 && hi.r > 0.0) || (lo.r > 0.0 && hi.r < 0.0))) continue;
            const double dist = U < lo.v ? lo.v - U : U > hi.v ? U - hi.v : 0.0;
            if (!found || dist < best) {
                found = true;
                best = dist;
                a = lo;
                b = hi;
            }
        }
        return found;
    }
};

}  // namespace

void FILMM(const GowState& S, double D, double EPS, double ANG, double VSL, double VSG,
           double RHOL, double RHOG, double VISL, double VISG, double SIGMA, double P,
           double& HL, double& FE, double& FF, double& FI, double& DPDX, double& DPF,
           double& DPG, double& DPA, PatCode& PAT, int32_t& IPAT, double& HLF, double& VF,
           double& VC, double& SF, double& SI, double& DELTA, double& WWF, double& WWF0,
           int32_t& ITNO, int32_t IOPT) noexcept {
    // Oliemans-type droplet entrainment, at most 0.9 of the liquid.
    const double x = entrainment_group(D, VSL, VSG, RHOL, RHOG, VISL, VISG, SIGMA);
    FE = std::min(0.9, x / (1.0 + x));

    Film m{S,    D,   EPS, ANG, VSL,  VSG,   RHOL, RHOG, VISL, VISG, SIGMA, IOPT,
           FE,   5.0 * std::sqrt(1.2 / RHOG), sind(ANG), D / 7.0, 0.0142,
           PAT,  IPAT, HLF, VC,  SF,   SI,    DELTA, WWF, WWF0, FF};

    // Scan down from the upper film velocity U towards the film's superficial
    // velocity for a sign change of the residual.
    const double U = std::min(10.0, std::max(3.0, (4.0 - 3.0 * m.sinA) * (VSG + VSL)));
    const double step = (U - VSL * (1.0 - FE)) / 1000.0;
    Evaluations seen;
    VF = U;
    const double R0 = m.FILMR(VF);
    seen.add(VF, R0);
    double Vprev = U, Rprev = R0;
    double R = R0;
    bool bracketed = false;
    // The evaluation closest to a balance, kept for a secant that cannot move
    // after a bracketed scan.
    double Vbest = U, Rbest = std::fabs(R0);
    for (int i = 1; i <= kScanPoints; ++i) {
        VF = U - i * step;
        R = m.FILMR(VF);
        seen.add(VF, R);
        if (std::fabs(R) < Rbest) {
            Vbest = VF;
            Rbest = std::fabs(R);
        }
        if (Rprev * R < 0.0) {
            bracketed = true;
            break;
        }
        // The retained residual is shifted by 1e-6 after a step without a
        // sign change.
        Rprev = R + 1e-6;
        Vprev = VF;
    }

    double xa = Vprev, Ra = Rprev, xb = VF, Rb = R;
    bool converged = false, stalled = false;
    ITNO = 1;
    for (;;) {
        if (Rb == Ra) {
            // Equal residuals leave the secant step undefined (no film
            // solution in reach): marked as not converged.
            stalled = true;
            ITNO = kSecantPasses + 1;
            break;
        }
        double xs = (Rb * xa - Ra * xb) / (Rb - Ra);
        // A step to zero film velocity leaves no film holdup to evaluate
        // (after an unbracketed scan the secant can land there exactly).
        if (xs <= 0.0) xs = 0.5 * std::min(xa, xb);
        VF = xs;
        R = m.FILMR(VF);
        seen.add(VF, R);
        if (std::fabs(R) < Rbest) {
            Vbest = VF;
            Rbest = std::fabs(R);
        }
        if (std::fabs(Ra) > std::fabs(Rb)) {
            xa = xb;
            Ra = Rb;
        }
        xb = xs;
        Rb = R;
        if (std::fabs(R) < kResidualTol) {
            converged = true;
            break;
        }
        ++ITNO;
        if (ITNO > kSecantPasses) break;
    }

    if (!converged && !bracketed) {
        // A secant started without a bracket can wander to film velocities of
        // hundreds of m/s. Solve between the two evaluations on the film's
        // physical branch whose residuals straddle zero (Illinois false
        // position); without such a pair, or should that not converge, end at
        // the evaluation closest to a balance. ITNO stays 101: the secant
        // failed. The physical branch is the scanned range and above: below
        // the last scan point the film all but fills the pipe and the core
        // velocity grows without bound, and a sign change there is an artefact
        // of that limit, not a film.
        const double VLO = U - kScanPoints * step;  // the last scan point
        Evaluations::Point best = seen.closest(VLO);
        Evaluations::Point a{}, b{};
        const bool straddled = seen.nearest_bracket(VLO, U, a, b);
        if (straddled) {
            for (int pass = 0; pass < kBracketPasses; ++pass) {
                const double xi = b.v - b.r * (b.v - a.v) / (b.r - a.r);
                // Bracket closed to rounding: a jump of the residual, no root.
                if (!(xi > std::min(a.v, b.v) && xi < std::max(a.v, b.v))) break;
                const double EPSIc = m.EPSI, FIc = m.FI;
                VF = xi;
                R = m.FILMR(VF);
                if (!std::isfinite(R)) {
                    // No value there: the carried roughness and friction
                    // factor stay as they were.
                    m.EPSI = EPSIc;
                    m.FI = FIc;
                    break;
                }
                if (std::fabs(R) < std::fabs(best.r)) best = {VF, R};
                if (std::fabs(R) < kResidualTol) {
                    converged = true;
                    break;
                }
                if ((R < 0.0) != (b.r < 0.0)) {
                    a = b;
                } else {
                    a.r *= 0.5;  // the same end kept twice: halve its residual
                }
                b = {xi, R};
            }
        }
        if (!converged && (VF != best.v || (stalled && !straddled))) {
            VF = best.v;
            m.FILMR(VF);
        }
    } else if (stalled) {
        // The evaluation closest to a balance.
        VF = Vbest;
        m.FILMR(VF);
    }

    FI = m.FI;
    const double AREA = S.AREA;
    DPF = -(FF * SF * RHOL * VF * std::fabs(VF) + m.fC * m.SC * RHOG * VC * std::fabs(VC)) /
          (2.0 * AREA);
    DPG = -GOW_G * m.sinA * (RHOL * HLF + m.RHOC * (1.0 - HLF));
    // Acceleration of the gas core; held below choking as in single-phase gas.
    const double Ek = std::min(0.95, RHOG * VSG * VC / (P * (1.0 - HLF)));
    DPDX = (DPF + DPG) / (1.0 - Ek);
    DPA = DPDX - DPF - DPG;
    HL = HLF + m.HLC;
}

}  // namespace pipecorr
