// Oilfield units of the well commands, converted to the library's SI units in
// this one place, with the library's exact factors (PIPECORR_UNIT_* of
// pipecorr/traverse.h) and T[K] = (T[degF] + 459.67) / 1.8.
#pragma once

#include <string>

#include <pipecorr/traverse.h>

namespace pipecorr::cli::units {

constexpr double kFoot = PIPECORR_UNIT_FT;         // m
constexpr double kInch = PIPECORR_UNIT_IN;         // m
constexpr double kPsi = PIPECORR_UNIT_PSI;         // Pa
constexpr double kBarrel = PIPECORR_UNIT_BBL;      // m3
constexpr double kCubicFoot = PIPECORR_UNIT_SCF;   // m3
constexpr double kDay = PIPECORR_UNIT_DAY;         // s

// The two systems the well commands read and write.
enum class System { si, field };

System parse_system(const std::string& name);  // "si" or "field"; UsageError otherwise

inline double kelvin_from_degf(double f) { return (f + 459.67) / 1.8; }
inline double degf_from_kelvin(double k) { return k * 1.8 - 459.67; }
inline double m3s_from_stbd(double q) { return q * kBarrel / kDay; }
inline double stbd_from_m3s(double q) { return q * kDay / kBarrel; }
inline double ratio_from_scf_stb(double r) { return r * kCubicFoot / kBarrel; }

// One quantity in both systems: the factor (and offset, for temperature)
// taking a value in the chosen system to SI, and its unit name.
struct Quantity {
    const char* si_unit;
    const char* field_unit;
    double (*to_si)(double);    // field value -> SI
    double (*from_si)(double);  // SI -> field value
};

extern const Quantity length;       // m | ft  (depths)
extern const Quantity diameter;     // m | in  (inside diameter, roughness)
extern const Quantity pressure;     // Pa | psia
extern const Quantity temperature;  // K | degF
extern const Quantity rate;         // m3/s | STB/d (stock-tank liquid rates)
extern const Quantity gas_ratio;    // m3/m3 | scf/STB
extern const Quantity gradient;     // Pa/m | psi/ft
extern const Quantity productivity; // m3/(s.Pa) | STB/d/psi
extern const Quantity pressure_difference;     // Pa | psi
extern const Quantity temperature_gradient;    // K/m | degF/ft

// A value given in `s` to SI, and an SI value to `s`.
inline double to_si(const Quantity& q, System s, double v) { return s == System::si ? v : q.to_si(v); }
inline double from_si(const Quantity& q, System s, double v) { return s == System::si ? v : q.from_si(v); }
inline const char* unit(const Quantity& q, System s) { return s == System::si ? q.si_unit : q.field_unit; }

}  // namespace pipecorr::cli::units
