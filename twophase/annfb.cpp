#include "twophase/annfb.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "frame/frame.h"
#include "frame/spfric.h"
#include "twophase/unit_step.h"

namespace pipecorr {

namespace {

constexpr int kFilmIterations = 100;

// Film thickness over diameter from the film's area fraction H = 4 d (1 - d).
double film_thickness(double H) noexcept { return 0.5 * (1.0 - std::sqrt(1.0 - H)); }

// Square root that gives NaN for a negative argument without raising the
// invalid-operation flag (a negative core density makes XM undefined; FILMTH
// then finds no root).
double root_or_nan(double x) noexcept {
    return x < 0.0 ? std::numeric_limits<double>::quiet_NaN() : std::sqrt(x);
}

void report_status(int32_t IERR) noexcept { Line{}.text("ANNFB: IERR = ").i3(IERR).emit(); }

// Residual of the film equation YM H^3 + XM^2 - ZA H^2/(1-H)^2.5 and its
// interfacial friction ratio ZA at H, as the Newton iteration forms them.
double film_residual(double R3, double FE, double XM, double YM, double H, double& za) noexcept {
    const double delta = film_thickness(H);
    za = FE >= 0.9 ? 1.0 + 300.0 * delta : 1.0 + 24.0 * R3 * delta;
    const double H2 = H * H;
    return YM * H2 * H + XM * XM - za * H2 / std::pow(1.0 - H, 2.5);
}

// Film holdup where Newton fails. The residual is XM^2 >= 0 at H = 0 and falls
// to -infinity as H -> 1, so (0, 1) brackets a root whenever the residual is a
// number. Scan holdups from 1e-6 (8 per decade to 0.75, then towards 1) for
// the first sign change, so that the thinnest film is found, and bisect it to
// the Newton tolerance or to the resolution of H. A first point already
// negative puts the root below 1e-6: a vanishing film. Stores the root in H
// and its ZA in za; false when the residual is not a number (no root).
bool bracketed_film_root(double R3, double FE, double XM, double YM, double& H,
                         double& za) noexcept {
    constexpr double kThin = 1e-6;
    double lo = 0.0, hi = 0.0;
    for (int j = 0;; ++j) {
        if (j > 112) return false;  // no sign change up to 1 - 1.9e-9
        const double h = j <= 47 ? kThin * std::pow(10.0, j / 8.0)
                                 : 1.0 - 0.25 * std::pow(10.0, -(j - 47) / 8.0);
        const double F = film_residual(R3, FE, XM, YM, h, za);
        if (std::isnan(F)) return false;
        if (F <= 0.0) {
            if (j == 0) {
                H = 0.5 * kThin;  // vanishing film: the thin-film limits apply
                return true;
            }
            hi = h;
            break;
        }
        lo = h;
    }
    // Bisection: F(lo) > 0 >= F(hi). About 60 halvings reach adjacent doubles.
    for (int i = 0; i < 200; ++i) {
        const double m = 0.5 * (lo + hi);
        if (m <= lo || m >= hi) break;
        const double F = film_residual(R3, FE, XM, YM, m, za);
        if (std::isnan(F)) return false;
        if (std::fabs(F / (m * m)) < 0.0001) {
            H = m;
            return true;
        }
        (F > 0.0 ? lo : hi) = m;
    }
    // The sign changes between adjacent holdups: a root to the resolution of H.
    H = hi;
    film_residual(R3, FE, XM, YM, H, za);
    return true;
}

}  // namespace

void FILMTH(int32_t IPRINT, int32_t& IERR, double RHOG, double RHOL, double OFE, double XM,
            double YM, double& DELTA, double& HLF, double& ZA, double& YMLIM) noexcept {
    // No root: DELTA and HLF take the last iterate, ZA keeps the value of the
    // last pass, YMLIM is not stored.
    auto fail = [&](double Hlast) {
        DELTA = film_thickness(Hlast);
        HLF = Hlast;
        store_ierr(IERR, -31);
        if (printing(IPRINT)) {
            emit_blank();
            Line{}
                .text("***FILMTH ERROR: ITERATION LIMIT ")
                .i3(kFilmIterations)
                .text(" EXCEEDED")
                .emit();
        }
    };
    if (std::isnan(XM) || std::isnan(YM)) {
        // An undefined equation (a negative core density makes XM undefined):
        // every pass would carry NaN to the limit. Fail at once, with the NaN
        // iterate those passes leave, without taking the limits of a NaN.
        ZA = XM + YM;
        fail(XM + YM);
        return;
    }
    const double R3 = std::cbrt(RHOL / RHOG);
    const double FE = 1.0 - OFE;
    double H = std::min(std::max(XM, 0.0001), 0.75);
    double Hu = 1e20;
    double Hd = -1e20;
    bool bisecting = false;
    double za = 0.0;
    int iter = 0;
    for (;;) {
        if (++iter > kFilmIterations) {
            // Newton did not settle: solve the same equation by bisection
            // between the bounds of the film holdup, 0 and 1.
            if (bracketed_film_root(R3, FE, XM, YM, H, za)) break;
            fail(H);
            return;
        }
        // Interfacial friction: heavy entrainment smooths the interface.
        const double delta = film_thickness(H);
        za = FE >= 0.9 ? 1.0 + 300.0 * delta : 1.0 + 24.0 * R3 * delta;
        const double H2 = H * H;
        const double w25 = std::pow(1.0 - H, 2.5);
        const double F = YM * H2 * H + XM * XM - za * H2 / w25;
        // ZA's own dependence on H is left out of the derivative.
        const double DF = 3.0 * YM * H2 - 2.0 * za * H / w25 - 2.5 * za * H2 / std::pow(1.0 - H, 3.5);
        if (std::fabs(F / H2) < 0.0001) break;
        if (H < 1e-6 && DF < 0.0) break;  // the film vanishes
        ZA = za;
        if (bisecting) {
            if (F > 0.0) {
                Hu = H;
            } else {
                Hd = H;
            }
            H = 0.5 * (Hu + Hd);
            continue;
        }
        if (F > 0.0) {
            Hu = std::min(Hu, H);
        } else {
            Hd = std::max(Hd, H);
        }
        if (Hu <= 1.0 && Hd > 0.0) {
            bisecting = true;  // bracketed: bisect from the next pass on
            continue;
        }
        H = step_inside_unit(H, H - F / DF);
    }
    if (H < 1e-6) {
        // Vanishing film: thin-film limits in terms of XM.
        HLF = XM;
        DELTA = XM / 4.0;
        ZA = 1.0 + 75.0 * XM;
        YMLIM = 1e20;
    } else {
        HLF = H;
        DELTA = film_thickness(H);
        ZA = za;
        YMLIM = XM * XM * (2.0 - 1.5 * H) / (H * H * H * (1.0 - 1.5 * H));
    }
}

void ANNFB(int32_t IPRINT, int32_t& IERR, double D, double RHOG, double RHOL, double VSG,
           double VSL, double VISG, double VISL, double SIGMA, double GRAV, double SINT,
           double EPS, double EPSMIN, AnnularFlow& out) noexcept {
    // Both roughnesses must be strictly positive here.
    if (VSG < 0.0 || VSL < 0.0 || RHOG <= 0.0 || RHOL <= 0.0 || D <= 0.0 || SIGMA <= 0.0 ||
        VISG <= 0.0 || VISL <= 0.0 || GRAV <= 0.0 || std::fabs(SINT) > 1.0 || EPS <= 0.0 ||
        EPSMIN <= 0.0) {
        report_error(IPRINT, IERR, -30, "***ANNFB ERROR: INPUT DATA UNACCEPTABLE");
        if (printing(IPRINT)) report_status(IERR);
        return;
    }
    // Wallis entrainment, deliberately unclamped: below phi = 1.5 OFE exceeds 1.
    const double phi = 10000.0 * VSG * VISG / SIGMA * std::sqrt(RHOG / RHOL);
    out.OFE = std::exp(-0.125 * (phi - 1.5));
    const double FE = 1.0 - out.OFE;
    // Gas core with the entrained drops, no slip between them.
    const double VSC = VSG + FE * VSL;
    const double LC = FE * VSL / VSC;
    out.RHOC = RHOL * LC + RHOG * (1.0 - LC);
    const double MUC = VISL * LC + VISG * (1.0 - LC);
    out.RESL = RHOL * VSL * D / VISL;
    const double ReF = out.RESL * out.OFE;
    const double ReC = out.RHOC * VSC * D / MUC;
    out.FF = SPFRIC(EPSMIN, EPS, ReF);
    out.FSL = SPFRIC(EPSMIN, EPS, out.RESL);
    out.PGSL = 2.0 * out.FSL * RHOL * VSL * VSL / D;
    const double FC = SPFRIC(EPSMIN, EPS, ReC);
    out.PGSC = 2.0 * FC * out.RHOC * VSC * VSC / D;
    if (VSL == 0.0) {
        // Dry gas: XM -> 0 as VSL -> 0 (the laminar form below would be 0/0).
        out.XM = 0.0;
    } else if (ReF > 0.001) {
        out.XM = out.OFE * root_or_nan(out.FF * out.PGSL / (out.FSL * out.PGSC));
    } else {
        // Laminar film factor 16/ReF written out, clear of the Reynolds clamp.
        out.XM = 4.0 * root_or_nan(out.OFE * out.PGSL / (out.RESL * out.FSL * out.PGSC));
    }
    out.YM = GRAV * SINT * (RHOL - out.RHOC) / out.PGSC;
    FILMTH(IPRINT, IERR, RHOG, RHOL, out.OFE, out.XM, out.YM, out.DELTA, out.HLF, out.ZA,
           out.YMLIM);
    if (IERR < 0) {
        if (printing(IPRINT)) report_status(IERR);
        return;
    }
    const double core = 1.0 - 2.0 * out.DELTA;
    out.HLT = LC * core * core + out.HLF;
}

}  // namespace pipecorr
