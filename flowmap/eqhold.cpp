// Two-fluid force balance, slug-front velocity and the equilibrium-holdup
// solver of the slug-flow map.
#include <algorithm>
#include <cmath>

#include "flowmap/pntmod.h"

namespace pipecorr {

namespace {

// Wall and interface friction factors from the density-diameter products and
// the viscosity of the three Reynolds numbers.
struct FrictionFactors {
    double rhoLD, rhoGD, rhoiD, visi;

    explicit FrictionFactors(const MapModel& m) noexcept
        : rhoLD(m.RHOL * m.D),
          rhoGD(m.RHOG * m.D),
          // Interface: the denser phase's density over the larger viscosity.
          rhoiD(std::max(m.RHOL, m.RHOG) * m.D),
          visi(std::max(m.VISL, m.VISG)) {}

    MapFrictions at(const MapModel& m, double UL, double UG) const noexcept {
        const double ReL = rhoLD * std::fabs(UL) / m.VISL;
        const double ReG = rhoGD * std::fabs(UG) / m.VISG;
        const double Rei = rhoiD * std::fabs(UG - UL) / visi;
        return {MAPFF(ReL, m.EPSD, m.IFRIC), MAPFF(ReG, m.EPSD, m.IFRIC), MAPFF(Rei, m.EPSD, m.IFRIC)};
    }
};

// The force balance of one model, with its friction factors, gravity term and
// shear factor 2/D formed once.
class TwoFluid {
public:
    explicit TwoFluid(const MapModel& m) noexcept
        : m_(m),
          ff_(m),
          rhomin_(std::min(m.RHOL, m.RHOG)),
          grav_((m.RHOG - m.RHOL) * MAP_GRAV * m.SINT),
          shear_(2.0 / m.D) {}

    double balance(double HSUM, double UL, double UG) const noexcept {
        const MapFrictions f = ff_.at(m_, UL, UG);
        const double dU = UG - UL;
        return grav_ + shear_ * (f.fG * m_.RHOG * std::fabs(UG) * UG -
                                 f.fL * m_.RHOL * std::fabs(UL) * UL +
                                 HSUM * f.fi * rhomin_ * std::fabs(dU) * dU);
    }

private:
    const MapModel& m_;
    FrictionFactors ff_;
    double rhomin_, grav_, shear_;
};

}  // namespace

MapFrictions map_frictions(const MapModel& m, double UL, double UG) noexcept {
    return FrictionFactors(m).at(m, UL, UG);
}

double force_balance(const MapModel& m, double HSUM, double UL, double UG) noexcept {
    return TwoFluid(m).balance(HSUM, UL, UG);
}

double front_velocity(const MapModel& m, double HF, double HLS, double VM, double CIN) noexcept {
    // A film as full as the slug body moves with it.
    if (HF >= HLS) return VM;
    const double sgd = std::sqrt(MAP_GRAV * m.D);
    switch (m.IVT) {
        case 0:
            // Froude-number rule: drift of a long bubble at low Froude number,
            // the turbulent distribution coefficient 1.2 above 3.5.
            if (VM / sgd <= 3.5)
                return (1.05 + 0.15 * m.SINT * m.SINT) * VM + sgd * (0.35 * m.SINT + 0.54 * m.COST);
            return 1.2 * VM + 0.35 * sgd * m.SINT;
        case 1:
            return m.C0 * VM + m.VD;
        case 2: {
            // Film level from the holdup by the explicit approximation of the
            // circular-segment geometry.
            double hL;
            if (HF <= 0.0) {
                hL = 0.0;
            } else if (HF >= 1.0) {
                hL = m.D;
            } else {
                const double q = HF * (1.0 - HF);
                hL = 0.5 * m.D *
                     (1.0 - std::cos(1.570796327 + (HF - 0.5) * (3.141592654 + 1.58689 * q -
                                                                 3.10503 * std::pow(q, 1.0 / 3.0))));
            }
            const double den = HLS - HF * HF * (1.0 + HLS * (1.0 - HLS));
            const double Lr = (HLS - HF * HF) / den;
            const double arg = MAP_GRAV * m.D * m.COST * 2.0 * HF * HF * (HLS - hL / m.D) / den +
                               Lr * (Lr - 1.0) * VM * VM;
            // A film level above the slug-body holdup makes the argument negative
            // at low mixture velocity: no drift then.
            return Lr * VM + std::sqrt(std::max(arg, 0.0));
        }
        default:
            return CIN;
    }
}

namespace {

// Starting ends t = -1, +1 of the transformed holdup and their common H(1 - H).
constexpr double HHG_START = 0.10499358540350653;

double holdup_of(double t) noexcept { return (1.0 - std::tanh(t)) / 2.0; }

// One solve's working state: the last evaluated holdup, velocities and frame
// velocity, and the film-holdup estimate of the front-velocity model.
struct Solve {
    const MapModel& m;
    int MODE;
    double VM, VSL, VSG, HLS;
    TwoFluid tf{m};
    double Hf = 0.1;
    double CF = 0.0;  // front velocity of the current film-holdup estimate
    double H = 0.0, HG = 0.0, UL = 0.0, UG = 0.0, C = 0.0;

    // Force balance at the holdup h = H(t); HHG > 0 replaces H(1 - H) in the
    // celerity.
    double eval(double h, double HHG = 0.0) noexcept {
        const double hg = 1.0 - h;
        double ul, ug, c;
        if (MODE == 1) {
            ul = VSL / h;
            ug = VSG / hg;
            // Long-wave celerity of the two-fluid model: the density-weighted
            // mean velocity plus the gravity-minus-inertia wave speed.
            const double w = m.RHOL / h + m.RHOG / hg;
            const double c0 = (m.RHOL * ul / h + m.RHOG * ug / hg) / w;
            const double hhg = HHG > 0.0 ? HHG : h * hg;
            const double du = ug - ul;
            const double delta = m.A * MAP_GRAV * (m.RHOL - m.RHOG) * m.COST / (m.D * w) -
                                 m.RHOL * m.RHOG * du * du / (hhg * w * w);
            c = delta >= 0.0 ? c0 + std::sqrt(delta) : c0;
        } else {
            // Mass balances of liquid and gas relative to the front, with the
            // slug body moving at the mixture velocity.
            c = CF;
            ul = c + HLS * (VM - c) / h;
            ug = c + (1.0 - HLS) * (VM - c) / hg;
        }
        H = h;
        HG = hg;
        UL = ul;
        UG = ug;
        C = c;
        return tf.balance(h + hg, ul, ug);
    }
};

bool too_thin(double h) noexcept { return h * (1.0 - h) < 1e-8; }

// Holdups H(t) that the solves of one call visit again: the bracket ends
// t = -2^k and +2^k, and the bisection midpoints, which repeat from one
// film-holdup solve to the next as long as the root stays in the same
// subinterval. Each is the same H(t) as formed afresh.
class HoldupMemo {
public:
    double end(int k, bool upper) noexcept {
        if (k >= kLevels) return holdup_of(upper ? std::ldexp(1.0, k) : -std::ldexp(1.0, k));
        Slot& e = upper ? hi_[k] : lo_[k];
        if (!e.set) {
            e.h = holdup_of(upper ? std::ldexp(1.0, k) : -std::ldexp(1.0, k));
            e.set = true;
        }
        return e.h;
    }
    // Midpoint t of bisection step i; the path of the last solve is kept.
    double mid(int i, double t) noexcept {
        if (i >= kPath) return holdup_of(t);
        if (i < path_len_ && path_t_[i] == t) return path_h_[i];
        const double h = holdup_of(t);
        path_t_[i] = t;
        path_h_[i] = h;
        path_len_ = i + 1;
        return h;
    }

private:
    static constexpr int kLevels = 16;
    static constexpr int kPath = 64;
    struct Slot {
        double h = 0.0;
        bool set = false;
    };
    Slot lo_[kLevels], hi_[kLevels];
    double path_t_[kPath] = {}, path_h_[kPath] = {};
    int path_len_ = 0;
};

}  // namespace

void EQHOLD(const MapModel& m, int MODE, double VM, double VSL, double VSG, double HLS, double& H,
            double& HG, double& UL, double& UG, double& C, bool& found) noexcept {
    Solve s{m, MODE, VM, VSL, VSG, HLS};
    HoldupMemo memo;
    s.C = C;
    const double cin = C;
    int counter = 1;
    found = false;
    // The substitution's state is the estimate Hf with the expansion counter:
    // a state seen before repeats its whole sequence. Brent's checkpoint (moved
    // at solves 1, 2, 4, 8, ...) finds such a cycle; the solve that the cap
    // would end on is then known, and the substitution stops there.
    int limit = EQHOLD_MAX_SOLVES;
    double mark_Hf = s.Hf;
    int mark_counter = counter, mark_solve = 1;
    for (int solve = 1;; ++solve) {
        if (MODE == 2 && m.IVT == 2 && solve > 1 && limit == EQHOLD_MAX_SOLVES) {
            if (s.Hf == mark_Hf && counter == mark_counter) {
                const int period = solve - mark_solve;
                limit = solve + (EQHOLD_MAX_SOLVES - solve) % period;
            } else if (solve == 2 * mark_solve) {
                mark_Hf = s.Hf;
                mark_counter = counter;
                mark_solve = solve;
            }
        }
        if (MODE == 2) s.CF = front_velocity(m, s.Hf, HLS, VM, cin);
        double d = -1.0, c = 1.0;
        int level = 0;  // d = -2^level, c = 2^level
        double Fd = s.eval(memo.end(0, false), HHG_START);
        double Fc = s.eval(memo.end(0, true), HHG_START);
        found = true;
        if (Fd * Fc > 0.0) {
            // Expand both ends together; H(1 - H) < 1e-8 (first at t = -16)
            // ends the search with the last end actually evaluated.
            for (;;) {
                ++level;
                d = 2.0 * d;
                const double hd = memo.end(level, false);
                if (too_thin(hd)) {
                    found = false;
                    break;
                }
                Fd = s.eval(hd);
                c = 2.0 * c;
                const double hc = memo.end(level, true);
                if (too_thin(hc)) {
                    found = false;
                    break;
                }
                Fc = s.eval(hc);
                if (counter >= 1000) {
                    found = false;
                    break;
                }
                ++counter;
                if (!(Fc * Fd > 0.0)) break;
            }
        }
        if (!found) break;
        // Bisection on t against the sign at the d-end.
        for (int step = 0; std::fabs(c - d) > 1e-8; ++step) {
            const double p = (d + c) / 2.0;
            const double Fp = s.eval(memo.mid(step, p));
            if (Fp * Fd < 0.0)
                c = p;
            else
                d = p;
        }
        // The film-level front velocity depends on the film holdup: damped
        // substitution until the holdup reproduces its estimate.
        if (MODE == 2 && m.IVT == 2) {
            const double hnew = std::min(HLS, (s.Hf + s.H) / 2.0);
            if (std::fabs(s.H - s.Hf) > 1e-8 && solve < limit) {
                s.Hf = hnew;
                continue;
            }
        }
        break;
    }
    H = s.H;
    HG = s.HG;
    UL = s.UL;
    UG = s.UG;
    C = s.C;
}

}  // namespace pipecorr
