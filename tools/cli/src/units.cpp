/*
 * Holds the conversions behind --units: parse_system picks the system, and each quantity pairs its
 * two unit names with a function to SI and the inverse of that function. The inline to_si and
 * from_si skip these functions when the system is already SI.
 */
#include "units.h"

#include "common.h"

namespace pipecorr::cli::units {

System parse_system(const std::string& name) {
    if (name == "si") return System::si;
    if (name == "field") return System::field;
    throw UsageError("--units: must be si or field, got '" + name + "'");
}

const Quantity length{"m", "ft", [](double v) { return v * kFoot; }, [](double v) { return v / kFoot; }};
const Quantity diameter{"m", "in", [](double v) { return v * kInch; }, [](double v) { return v / kInch; }};
const Quantity pressure{"Pa", "psia", [](double v) { return v * kPsi; }, [](double v) { return v / kPsi; }};
const Quantity temperature{"K", "degF", kelvin_from_degf, degf_from_kelvin};
const Quantity rate{"m3/s", "STB/d", m3s_from_stbd, stbd_from_m3s};
const Quantity gas_ratio{"m3/m3", "scf/STB", ratio_from_scf_stb,
                         [](double v) { return v * kBarrel / kCubicFoot; }};
// A psi/ft value is multiplied by Pa per psi and divided by metres per foot, so 1 psi/ft is about
// 22621 Pa/m.
const Quantity gradient{"Pa/m", "psi/ft", [](double v) { return v * kPsi / kFoot; },
                        [](double v) { return v * kFoot / kPsi; }};
const Quantity productivity{"m3/(s.Pa)", "STB/d/psi", [](double v) { return m3s_from_stbd(v) / kPsi; },
                            [](double v) { return stbd_from_m3s(v) * kPsi; }};

const Quantity pressure_difference{"Pa", "psi", [](double v) { return v * kPsi; }, [](double v) { return v / kPsi; }};
// A temperature difference takes the 1.8 scale without the 459.67 offset.
const Quantity temperature_gradient{"K/m", "degF/ft", [](double v) { return v / 1.8 / kFoot; },
                                    [](double v) { return v * 1.8 * kFoot; }};

}  // namespace pipecorr::cli::units
