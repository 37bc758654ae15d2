#include "twophase/solvh.h"

#include <cmath>

#include "twophase/unit_step.h"

namespace pipecorr {

void SOLVH(int32_t /*IPRINT*/, double GRAV, double D, double VTB, double VLLS, double HGLS,
           double& VLTB, double& HGTB) noexcept {
    // The slug liquid must lag the bubble nose for a film to form behind it.
    if (VLLS >= VTB) return;
    const double VC1 = (1.0 - HGLS) * (VTB - VLLS);  // liquid overtaken by the bubble
    const double VC2 = 9.916 * std::sqrt(GRAV * D);
    HGTB = 0.5;
    for (int iter = 1; iter <= 30; ++iter) {
        const double H = HGTB;
        const double s = std::sqrt(1.0 - std::sqrt(H));
        const double VLTB2 = -VC2 * s;                // falling-film relation
        const double VLTB1 = VTB - VC1 / (1.0 - H);   // mass balance
        const double FH = VC1 - (1.0 - H) * (VTB + VC2 * s);
        // Converged when the two film velocities agree, relative to VC2.
        const double DVF = (VLTB1 - VLTB2) / VC2;
        if (std::fabs(DVF) < 1e-5) {
            VLTB = 0.5 * (VLTB1 + VLTB2);
            return;
        }
        const double DFH = VTB + VC2 * s + (1.0 - H) * 0.25 * VC2 / (s * std::sqrt(H));
        HGTB = step_inside_unit(H, H - FH / DFH);
    }
}

}  // namespace pipecorr
