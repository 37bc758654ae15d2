"""Unit systems of the well functions: the library's SI units and oilfield
units, converted here and nowhere else.

Exact definitions: 1 ft = 0.3048 m, 1 in = 0.0254 m, 1 psi = 6894.757293168361
Pa, 1 bbl = 0.158987294928 m3, 1 ft3 = 0.028316846592 m3, 1 lbm = 0.45359237
kg, 1 cP = 1e-3 Pa.s, 1 dyn/cm = 1e-3 N/m, T[K] = (T[degF] + 459.67) / 1.8.
Pressures are absolute in both systems (psia).
"""

try:
    import numpy as np
except ImportError:  # the well functions say so when called
    np = None

FOOT = 0.3048                 # m
INCH = 0.0254                 # m
PSI = 6894.757293168361       # Pa
BARREL = 0.158987294928       # m3
CUBIC_FOOT = 0.028316846592   # m3
POUND = 0.45359237            # kg
DAY = 86400.0                 # s

SYSTEMS = ("si", "field")


class Quantity:
    """One kind of quantity: its unit in each system and the factor taking a
    field value to SI (temperature, with its offset, is converted apart)."""

    def __init__(self, si_unit, field_unit, scale):
        self.si_unit = si_unit
        self.field_unit = field_unit
        self.scale = scale

    def unit(self, system):
        return self.si_unit if system == "si" else self.field_unit


# Temperature: (F + 459.67) / 1.8 and its inverse, as written.
_TEMPERATURE = Quantity("K", "degF", None)

QUANTITIES = {
    "length": Quantity("m", "ft", FOOT),                      # depths, relaxation distance
    "diameter": Quantity("m", "in", INCH),                    # inside diameter, roughness
    "pressure": Quantity("Pa", "psia", PSI),
    "pressure_change": Quantity("Pa", "psi", PSI),            # tolerances, differences
    "temperature": _TEMPERATURE,
    "temperature_gradient": Quantity("K/m", "degF/ft", 1.0 / 1.8 / FOOT),
    "rate": Quantity("m3/s", "STB/d", BARREL / DAY),          # stock-tank liquid rates
    "gas_ratio": Quantity("m3/m3", "scf/STB", CUBIC_FOOT / BARREL),
    "gradient": Quantity("Pa/m", "psi/ft", PSI / FOOT),
    "velocity": Quantity("m/s", "ft/s", FOOT),
    "density": Quantity("kg/m3", "lbm/ft3", POUND / CUBIC_FOOT),
    "viscosity": Quantity("Pa.s", "cP", 1e-3),
    "tension": Quantity("N/m", "dyn/cm", 1e-3),
    "productivity": Quantity("m3/(s.Pa)", "STB/d/psi", BARREL / DAY / PSI),
    "volume_factor": Quantity("m3/m3", "bbl/STB", 1.0),
    "acceleration": Quantity("m/s2", "ft/s2", FOOT),
    "angle": Quantity("deg", "deg", 1.0),
    "fraction": Quantity("-", "-", 1.0),
}


def check_system(units):
    """The unit system name, or a ValueError naming the two accepted."""
    if not isinstance(units, str) or units.lower() not in SYSTEMS:
        raise ValueError("units must be 'si' or 'field', not %r" % (units,))
    return units.lower()


def to_si(quantity, units, value):
    """A value (scalar or array) given in ``units`` in SI."""
    v = np.asarray(value, dtype=float)
    if units == "si":
        return v
    q = QUANTITIES[quantity]
    if q is _TEMPERATURE:
        return (v + 459.67) / 1.8
    return v * q.scale


def from_si(quantity, units, value):
    """An SI value (scalar or array) in ``units``."""
    v = np.asarray(value, dtype=float)
    if units == "si":
        return v
    q = QUANTITIES[quantity]
    if q is _TEMPERATURE:
        return v * 1.8 - 459.67
    return v / q.scale


def unit(quantity, units):
    """The unit name of a quantity in a system."""
    return QUANTITIES[quantity].unit(units)
