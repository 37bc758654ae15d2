// Safeguard shared by the Newton solves for a void fraction or holdup in (0, 1).
#pragma once

namespace pipecorr {

// Accepts the Newton iterate Hn when it stays inside (0, 1); otherwise halves H
// towards 0 or moves it halfway towards 1.
constexpr double step_inside_unit(double H, double Hn) noexcept {
    if (Hn <= 0.0) return 0.5 * H;
    if (Hn >= 1.0) return 0.5 * (H + 1.0);
    return Hn;
}

}  // namespace pipecorr
