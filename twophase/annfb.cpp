#include "twophase/annfb.h"

#include <algorithm>
#include <cmath>

#include "frame/frame.h"
#include "frame/spfric.h"
#include "twophase/unit_step.h"

namespace pipecorr {

namespace {

constexpr int kFilmIterations = 100;

// Film thickness over diameter from the film's area fraction H = 4 d (1 - d).
double film_thickness(double H) noexcept { return 0.5 * (1.0 - std::sqrt(1.0 - H)); }

void report_status(int32_t IERR) noexcept { Line{}.text("ANNFB: IERR = ").i3(IERR).emit(); }

}  // namespace

void FILMTH(int32_t IPRINT, int32_t& IERR, double RHOG, double RHOL, double OFE, double XM,
            double YM, double& DELTA, double& HLF, double& ZA, double& YMLIM) noexcept {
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
            DELTA = film_thickness(H);
            HLF = H;
            store_ierr(IERR, -31);
            if (printing(IPRINT)) {
                emit_blank();
                Line{}.text("***FILMTH ERROR: ITERATION LIMIT ").i3(kFilmIterations).text(" EXCEEDED").emit();
            }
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
        out.XM = out.OFE * std::sqrt(out.FF * out.PGSL / (out.FSL * out.PGSC));
    } else {
        // Laminar film factor 16/ReF written out, clear of the Reynolds clamp.
        out.XM = 4.0 * std::sqrt(out.OFE * out.PGSL / (out.RESL * out.FSL * out.PGSC));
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
