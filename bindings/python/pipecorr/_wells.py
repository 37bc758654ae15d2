"""Wells and pipelines: pressure traverses, tubing-performance (VLP) curves,
inflow relations and the operating point, over the library's traverse exports.

Every input is in the unit system of ``units`` ("si", the default: m, Pa, K,
m3/s, m3/m3; or "field": ft, psia, degF, in, STB/d, scf/STB) and every result
comes back in it; _units converts. Sign conventions are the library's: a
survey runs from MD[0] (the wellhead, or the inlet of a line) to MD[-1],
inclination in degrees from the vertical; a producing well flows from MD[-1]
up to MD[0]; gradients are along the flow, negative where the pressure falls
in the direction of flow.
"""

import csv
import ctypes
import math
import operator
import os
import warnings

try:
    import numpy as np
except ImportError:  # the well functions say so when called
    np = None

from . import _units as U

__all__ = ["traverse", "vlp", "blackoil", "operating_point", "Inflow", "OperatingPoint",
           "Traverse", "Traverses", "TraverseInputError", "TraverseWarning", "VlpCurve",
           "VlpCurves"]

_NAN = math.nan
_PD = ctypes.POINTER(ctypes.c_double)
_PI = ctypes.POINTER(ctypes.c_int32)


# ------------------------------------------------------------------ records
# The layouts of include/pipecorr/traverse.h and point.h; the sizes and
# offsets asserted below are the ones the header states and asserts.

class Settings(ctypes.Structure):
    _fields_ = [("RHOREF", ctypes.c_double), ("EPSMIN", ctypes.c_double),
                ("ICHOKE", ctypes.c_int32), ("METHOD", ctypes.c_int32),
                ("IHCORR", ctypes.c_int32), ("IPRINT", ctypes.c_int32),
                ("RESERVED", ctypes.c_int32 * 2)]


class Fluid(ctypes.Structure):
    _fields_ = [("API", ctypes.c_double), ("GAS_SG", ctypes.c_double),
                ("WATER_SG", ctypes.c_double), ("YCO2", ctypes.c_double),
                ("YH2S", ctypes.c_double), ("RSB", ctypes.c_double),
                ("SIGOW", ctypes.c_double), ("ZMETHOD", ctypes.c_int32),
                ("RESERVED0", ctypes.c_int32)]


class Rates(ctypes.Structure):
    _fields_ = [("QO", ctypes.c_double), ("QW", ctypes.c_double),
                ("GAS_RATIO", ctypes.c_double), ("GAS_KIND", ctypes.c_int32),
                ("RESERVED0", ctypes.c_int32)]


class Well(ctypes.Structure):
    _fields_ = [("N", ctypes.c_int32), ("TVDMETHOD", ctypes.c_int32),
                ("MD", _PD), ("INC", _PD), ("TVD", _PD), ("ID", _PD), ("ROUGH", _PD),
                ("ID0", ctypes.c_double), ("ROUGH0", ctypes.c_double),
                ("TKIND", ctypes.c_int32), ("RESERVED0", ctypes.c_int32),
                ("T", _PD), ("TTOP", ctypes.c_double), ("TBOTTOM", ctypes.c_double),
                ("TSURF", ctypes.c_double), ("GEOGRAD", ctypes.c_double),
                ("RELAX", ctypes.c_double)]


class TraverseOptions(ctypes.Structure):
    _fields_ = [("CORRELATION", ctypes.c_int32), ("FLOW", ctypes.c_int32),
                ("KNOWN_AT", ctypes.c_int32), ("MAXITER", ctypes.c_int32),
                ("PKNOWN", ctypes.c_double), ("TOL", ctypes.c_double),
                ("SPLIT_REL", ctypes.c_double), ("MAXLEN", ctypes.c_double),
                ("GRAV", ctypes.c_double), ("MAXDEPTH", ctypes.c_int32),
                ("SUBPOINTS", ctypes.c_int32), ("GRIFFITH_WALLIS", ctypes.c_int32),
                ("GOW_OPT", ctypes.c_int32), ("SETTINGS", Settings)]


# The per-point outputs: (record field, attribute, quantity, meaning).
POINT_FIELDS = [
    ("MD", "md", "length", "measured depth"),
    ("TVD", "tvd", "length", "true vertical depth"),
    ("INC", "inc", "angle", "inclination from the vertical"),
    ("P", "p", "pressure", "pressure"),
    ("T", "t", "temperature", "temperature"),
    ("DPDS", "dpds", "gradient", "total pressure gradient along the flow"),
    ("DPF", "dpf", "gradient", "frictional part"),
    ("DPH", "dph", "gradient", "hydrostatic part"),
    ("DPA", "dpa", "gradient", "accelerational part"),
    ("HOLDUP", "holdup", "fraction", "liquid holdup (NaN where the correlation gives none)"),
    ("VFRAC", "vfrac", "fraction", "gas void fraction"),
    ("VSG", "vsg", "velocity", "in-situ superficial velocity of the gas"),
    ("VSL", "vsl", "velocity", "of the liquid (oil + water)"),
    ("VSO", "vso", "velocity", "of the oil"),
    ("VSW", "vsw", "velocity", "of the water"),
    ("RHOG", "rhog", "density", "in-situ density of the gas"),
    ("RHOL", "rhol", "density", "of the oil-water liquid"),
    ("RHOO", "rhoo", "density", "of the oil with its dissolved gas"),
    ("RHOW", "rhow", "density", "of the water"),
    ("VISG", "visg", "viscosity", "gas viscosity"),
    ("VISL", "visl", "viscosity", "liquid viscosity"),
    ("SIGMA", "sigma", "tension", "gas-liquid surface tension"),
    ("RS", "rs", "gas_ratio", "solution gas-oil ratio"),
    ("Z", "z", "fraction", "gas deviation factor"),
    ("BO", "bo", "volume_factor", "oil formation volume factor"),
    ("D", "d", "diameter", "inside diameter"),
    ("ANGLE", "angle", "angle", "inclination above the horizontal along the flow"),
    ("REG", "reg", None, "regime or gas-liquid pattern of the correlation (-1: liquid only)"),
    ("REG2", "reg2", None, "three-phase model: oil-water pattern; else 0"),
    ("FLAGS", "flags", None, "property flags (a correlation used outside its fitted range)"),
    ("SURVEY", "survey", None, "index of the survey point, -1 for a sub-division point"),
]


class TraversePoint(ctypes.Structure):
    _fields_ = [(f, ctypes.c_double if q is not None else ctypes.c_int32)
                for f, _, q, _ in POINT_FIELDS]


class TraverseResult(ctypes.Structure):
    _fields_ = [("STATUS", ctypes.c_int32), ("NPOINTS", ctypes.c_int32),
                ("CODE", ctypes.c_int32), ("FLAGS", ctypes.c_int32),
                ("MD_FAIL", ctypes.c_double), ("P_END", ctypes.c_double),
                ("T_END", ctypes.c_double), ("NEVAL", ctypes.c_int32),
                ("NSPLIT", ctypes.c_int32)]


class BlackoilProps(ctypes.Structure):
    _fields_ = [(n, ctypes.c_double) for n in (
        "PB", "RS", "BO", "RHOO", "VISO", "VISOD", "Z", "BG", "RHOG", "VISG", "BW", "RHOW",
        "VISW", "SIGGO", "SIGGW", "TPC", "PPC", "PPR", "TPR")] + [
        ("FLAGS", ctypes.c_int32), ("RESERVED0", ctypes.c_int32)]


class Ipr(ctypes.Structure):
    _fields_ = [("KIND", ctypes.c_int32), ("RESERVED0", ctypes.c_int32),
                ("PRES", ctypes.c_double), ("PI", ctypes.c_double), ("QMAX", ctypes.c_double)]


# Sizes and offsets as the header states them.
RECORD_SIZES = {Settings: 40, Fluid: 64, Rates: 32, Well: 120, TraverseOptions: 112,
                TraversePoint: 232, TraverseResult: 48, BlackoilProps: 160, Ipr: 32}
for _rec, _size in RECORD_SIZES.items():
    assert ctypes.sizeof(_rec) == _size, (_rec.__name__, ctypes.sizeof(_rec), _size)
assert Fluid.ZMETHOD.offset == 56 and Rates.GAS_KIND.offset == 24
assert (Well.ID0.offset, Well.TKIND.offset, Well.T.offset, Well.RELAX.offset) == (48, 64, 72, 112)
assert (TraverseOptions.PKNOWN.offset, TraverseOptions.MAXDEPTH.offset,
        TraverseOptions.SETTINGS.offset) == (16, 56, 72)
assert TraversePoint.REG.offset == 216 and Settings.ICHOKE.offset == 16
assert (TraverseResult.MD_FAIL.offset, TraverseResult.NEVAL.offset) == (16, 40)
assert BlackoilProps.FLAGS.offset == 152 and Ipr.PRES.offset == 8


# ------------------------------------------------------------------ names

# Correlation names as the command line takes them, and their numbers.
CORRELATIONS = {
    "pipes1": 1, "pipes2": 2, "pipes4": 4, "pipes6": 6, "pipes7": 7, "pipes8": 8,
    "pipes9": 9, "pipes10": 10, "beggs-brill": 11, "gow": 20,
    "duns-ros": 6, "hagedorn-brown": 7, "orkiszewski": 8, "aziz-govier-fogarasi": 9,
    "mechanistic": 10, "three-phase": 20,
}

STATUS = {
    0: ("ok", "the traverse reached the far end"),
    1: ("bad survey", "N < 2, MD not strictly increasing, an inclination outside [0, 180], "
                      "a non-finite value, or TVD missing for tvd_method 'given'"),
    2: ("bad pipe", "inside diameter <= 0 or roughness < 0"),
    3: ("bad temperature", "a temperature <= 0 K or missing"),
    4: ("bad fluid", "API <= 0, a gravity <= 0, or CO2 + H2S outside [0, 1)"),
    5: ("bad rates", "a negative rate, or no liquid"),
    6: ("bad options", "unknown correlation or method, known pressure <= 0, tolerance <= 0, ..."),
    7: ("capacity", "the output array is too short"),
    8: ("correlation", "the correlation failed at a point"),
    9: ("no convergence", "an interval's pressure change did not converge at the finest "
                          "sub-division"),
    10: ("pressure", "the pressure fell to or below zero (the well cannot lift the flow to the "
                     "known pressure), or the flow is choked (Ek >= 1)"),
    11: ("property", "a fluid property is not physical at a point (e.g. Z <= 0)"),
}
_INPUT_ERRORS = (1, 2, 3, 4, 5, 6)

OPERATING_STATUS = {
    0: ("found", "the curves meet; the highest-rate crossing is returned"),
    1: ("vlp above", "the well needs more pressure than the inflow gives at every rate"),
    2: ("vlp below", "the inflow exceeds the tubing need at every rate: the operating point "
                     "lies beyond the rates given"),
    3: ("too few", "fewer than two valid VLP points"),
    4: ("bad input", "invalid inflow relation or arrays"),
}

PROPERTY_FLAGS = {
    0x01: "Z factor: reduced pressure or temperature outside the fit",
    0x02: "gas viscosity (Lee-Gonzalez-Eakin) outside its data",
    0x04: "bubble point / solution GOR (Standing) outside its data",
    0x08: "oil formation volume factor (Standing) outside its data",
    0x10: "oil viscosity (Glaso dead oil / Chew-Connally) outside its data",
    0x20: "water formation volume factor outside 60-400 degF",
    0x40: "sour-gas correction (Wichert-Aziz): CO2 + H2S above 0.8",
    0x80: "a surface-tension fit gave a value held at 1 mN/m",
}

_TVD_METHODS = {"mincurv": 0, "tangential": 1, "given": 2}
_TEMPERATURES = {"points": 0, "linear-tvd": 1, "ramey": 2, "linear-index": 3}
_Z_METHODS = {"kareem": 0, "papay": 1}
_FLOWS = {"up-well": 0, "along-md": 1}
_HOLDUP_CORRECTIONS = {"none": 0, "payne": 1, "palmer": 2}
_IPR_KINDS = {"pi": 0, "vogel": 1}


class TraverseInputError(ValueError):
    """The inputs of a traverse are not usable (found by the package or refused
    by the library: ``status`` holds the library's status then, else None)."""

    def __init__(self, message, status=None):
        super().__init__(message)
        self.status = status


class TraverseWarning(RuntimeWarning):
    """A traverse or VLP point did not reach the far end; the rows before the
    failure are on the result."""


def check_system(units):
    try:
        return U.check_system(units)
    except ValueError as exc:
        raise TraverseInputError(str(exc)) from None


def _pick(table, what, value):
    if not isinstance(value, str) or value.lower() not in table:
        raise TraverseInputError("%s must be one of %s, not %r"
                                 % (what, ", ".join(repr(k) for k in table), value))
    return table[value.lower()]


def correlation_names(correlation):
    """The correlation names of a name, a comma-separated list or a sequence."""
    if isinstance(correlation, str):
        names = [n.strip() for n in correlation.split(",") if n.strip()]
    else:
        names = [str(n).strip() for n in correlation]
    if not names:
        raise TraverseInputError("correlation: no correlation given")
    out = []
    for n in names:
        if n.lower() not in CORRELATIONS:
            raise TraverseInputError(
                "unknown correlation %r; known: %s" % (n, ", ".join(CORRELATIONS)))
        if n.lower() in out:
            raise TraverseInputError("correlation %r is given twice" % n)
        out.append(n.lower())
    return out


def _ierr_meaning(lib, code):
    table = getattr(lib, "IERR_MEANINGS", None)
    if not isinstance(table, dict):
        try:
            from ._tables import IERR_MEANINGS as table
        except ImportError:
            table = {}
    entry = table.get(code)
    if entry is None:
        return "unknown code"
    if isinstance(entry, tuple):
        return ": ".join(str(e) for e in entry if e)
    return str(entry)


# ------------------------------------------------------------------ library

def _need_numpy():
    if np is None:
        raise ImportError("the well functions of pipecorr need numpy (python3-numpy)")


def _library(lib):
    _need_numpy()
    if lib is not None:
        return lib
    from . import library
    return library()


_PROTOS = {
    "pipecorr_traverse_defaults": ([ctypes.POINTER(TraverseOptions)], None),
    "pipecorr_traverse_capacity": ([ctypes.POINTER(Well), ctypes.POINTER(TraverseOptions)],
                                   ctypes.c_int32),
    "pipecorr_traverse": ([ctypes.POINTER(Well), ctypes.POINTER(Fluid), ctypes.POINTER(Rates),
                           ctypes.POINTER(TraverseOptions), ctypes.POINTER(TraversePoint),
                           ctypes.c_int32, ctypes.POINTER(TraverseResult)], ctypes.c_int32),
    "pipecorr_vlp": ([ctypes.POINTER(Well), ctypes.POINTER(Fluid), ctypes.POINTER(Rates),
                      ctypes.POINTER(TraverseOptions), _PD, ctypes.c_int32, _PD, _PI],
                     ctypes.c_int32),
    "pipecorr_ipr_pwf": ([ctypes.POINTER(Ipr), ctypes.c_double], ctypes.c_double),
    "pipecorr_operating_point": ([_PD, _PD, _PI, ctypes.c_int32, ctypes.POINTER(Ipr), _PD, _PD,
                                  _PI], ctypes.c_int32),
    "pipecorr_blackoil": ([ctypes.POINTER(Fluid), ctypes.c_double, ctypes.c_double,
                           ctypes.POINTER(BlackoilProps)], ctypes.c_int32),
}


def _fn(lib, name):
    argtypes, restype = _PROTOS[name]
    return lib._fn(name, argtypes, restype)


def _doubles(a):
    """A C-contiguous float64 copy of ``a`` and its ctypes pointer."""
    a = np.ascontiguousarray(a, dtype=np.float64)
    return a, a.ctypes.data_as(_PD)


# ------------------------------------------------------------------ survey

class _CsvColumn(list):
    """A column of a CSV file as text, read as numbers when it is used (so
    that columns nobody asks for may hold anything)."""

    def __init__(self, path, name, cells):
        super().__init__(cells)
        self.path, self.name = path, name

    def __array__(self, dtype=None, copy=None):
        vals = []
        for line, cell in self:
            try:
                vals.append(float(cell))
            except ValueError:
                raise TraverseInputError("%s line %d: %s = %r is not a number"
                                         % (self.path, line, self.name, cell)) from None
        return np.array(vals, dtype=dtype or float)


def _read_csv_survey(path):
    """{column name: column} of a CSV file with a header line."""
    try:
        with open(path, newline="", encoding="utf-8-sig") as f:
            rows = [(i, r) for i, r in enumerate(csv.reader(f), start=1)
                    if r and any(c.strip() for c in r)]
    except OSError as exc:
        raise TraverseInputError("cannot read %s: %s" % (path, exc.strerror or exc)) from None
    if not rows:
        raise TraverseInputError("%s is empty" % path)
    header = [h.strip() for h in rows[0][1]]
    for i, r in rows[1:]:
        if len(r) != len(header):
            raise TraverseInputError("%s line %d: %d fields, the header has %d"
                                     % (path, i, len(r), len(header)))
    return {name: _CsvColumn(path, name, [(i, r[j].strip()) for i, r in rows[1:]])
            for j, name in enumerate(header)}


def _survey_columns(survey):
    """{name: values} from a CSV path, a DataFrame or a mapping."""
    if isinstance(survey, (str, os.PathLike)):
        return _read_csv_survey(os.fspath(survey))
    if hasattr(survey, "columns") and hasattr(survey, "__getitem__"):  # a DataFrame
        return {str(c): np.asarray(survey[c], dtype=float) for c in survey.columns}
    if hasattr(survey, "keys"):
        return {str(k): survey[k] for k in survey.keys()}
    raise TraverseInputError("survey must be a CSV path, a DataFrame or a mapping with "
                             "columns MD, Inc[, TVD], not %s" % type(survey).__name__)


def _column(cols, name):
    for k, v in cols.items():
        if k.strip().lower() == name.lower():
            return v
    return None


def _vector(name, value, n=None):
    a = np.asarray(value, dtype=float)
    if a.ndim != 1:
        raise TraverseInputError("%s must be one-dimensional, not of shape %s" % (name, a.shape))
    if n is not None and a.size != n:
        raise TraverseInputError("%s has %d values, the survey %d points" % (name, a.size, n))
    return a


def _survey(survey, md, inc, tvd):
    if survey is not None:
        if md is not None or inc is not None or tvd is not None:
            raise TraverseInputError("give the survey either as survey= or as md=, inc=[, tvd=]")
        cols = _survey_columns(survey)
        md, inc, tvd = _column(cols, "MD"), _column(cols, "Inc"), _column(cols, "TVD")
        if md is None or inc is None:
            raise TraverseInputError("the survey needs columns MD and Inc (and optionally TVD); "
                                     "it has %s" % ", ".join(cols))
    elif md is None or inc is None:
        raise TraverseInputError("no survey: give survey= (CSV path, DataFrame, mapping) or "
                                 "md= and inc=")
    md = _vector("md", md)
    inc = _vector("inc", inc, md.size)
    if tvd is not None:
        tvd = _vector("tvd", tvd, md.size)
    if md.size < 2:
        raise TraverseInputError("the survey needs at least two points, it has %d" % md.size)
    if not np.all(np.isfinite(md)) or not np.all(np.isfinite(inc)):
        raise TraverseInputError("the survey holds a non-finite MD or inclination")
    bad = np.nonzero(np.diff(md) <= 0)[0]
    if bad.size:
        raise TraverseInputError("MD must increase from point to point: MD[%d] = %g follows "
                                 "MD[%d] = %g" % (bad[0] + 1, md[bad[0] + 1], bad[0], md[bad[0]]))
    bad = np.nonzero((inc < 0) | (inc > 180))[0]
    if bad.size:
        raise TraverseInputError("inclination must lie in [0, 180] degrees from the vertical: "
                                 "inc[%d] = %g" % (bad[0], inc[bad[0]]))
    return md, inc, tvd


# ------------------------------------------------------------------ inputs

class _Case:
    """The library's records of one well, fluid and rates, with the arrays
    they point to kept alive as long as the records."""


def _scalar(name, value):
    if value is None:
        raise TraverseInputError("%s is required" % name)
    if isinstance(value, (str, bytes)):
        raise TraverseInputError("%s must be a number, not %r" % (name, value))
    try:
        return float(value)
    except (TypeError, ValueError):
        raise TraverseInputError("%s must be a number, not %r" % (name, value)) from None


def _integer(name, value):
    try:
        v = operator.index(value)
    except TypeError:
        raise TraverseInputError("%s must be an integer, not %r" % (name, value)) from None
    if not -2 ** 31 <= v < 2 ** 31:
        raise TraverseInputError("%s = %d does not fit a 32-bit integer" % (name, v))
    return v


def _si(quantity, units, name, value):
    return float(U.to_si(quantity, units, _scalar(name, value)))


def _per_interval(c, name, value, quantity, units):
    """A scalar, or N-1 values (one per interval): (pointer or None, scalar)."""
    a = np.asarray(value if value is not None else 0.0, dtype=float)
    if a.ndim == 0:
        return None, float(U.to_si(quantity, units, a))
    a = _vector(name, a)
    if a.size != c.n - 1:
        raise TraverseInputError("%s has %d values; give one or one per interval (%d)"
                                 % (name, a.size, c.n - 1))
    keep, ptr = _doubles(U.to_si(quantity, units, a))
    c.keep.append(keep)
    return ptr, _NAN


def _build(lib, units, survey, md, inc, tvd, tvd_method, id, roughness, whp, bhp,
           temperature, wht, bht, tsurf, geograd, relax, api, gas_sg, water_sg, co2, h2s,
           rsb, sigow, z_method, oil_rate, water_rate, glr, gor, flow, griffith_wallis,
           holdup_correction, tolerance, max_length, split_rel, max_depth, max_iter, grav,
           rhoref, epsmin, ichoke, pipes4_method, gow_opt, subpoints):
    c = _Case()
    c.units = units
    c.keep = []
    md, inc, tvd = _survey(survey, md, inc, tvd)
    c.n = md.size
    c.md_given = md

    w = c.well = Well()
    w.N = c.n
    c.md_si, w.MD = _doubles(U.to_si("length", units, md))
    c.inc, w.INC = _doubles(inc)
    if tvd_method is None:
        tvd_method = "mincurv"
    w.TVDMETHOD = _pick(_TVD_METHODS, "tvd_method", tvd_method)
    if w.TVDMETHOD == _TVD_METHODS["given"]:
        if tvd is None:
            raise TraverseInputError("tvd_method 'given' needs a TVD column (or tvd=)")
        c.tvd_si, w.TVD = _doubles(U.to_si("length", units, tvd))
    if id is None:
        raise TraverseInputError("id (the inside diameter) is required")
    w.ID, w.ID0 = _per_interval(c, "id", id, "diameter", units)
    w.ROUGH, w.ROUGH0 = _per_interval(c, "roughness", roughness, "diameter", units)

    w.TTOP = w.TBOTTOM = w.TSURF = w.GEOGRAD = w.RELAX = _NAN
    profile = temperature if isinstance(temperature, str) else "points"
    used = {"points": (), "ramey": ("bht", "tsurf", "geograd", "relax")}.get(
        profile, ("wht", "bht"))
    given = {"wht": wht, "bht": bht, "tsurf": tsurf, "geograd": geograd, "relax": relax}
    unused = [k for k, v in given.items() if v is not None and k not in used]
    if unused:
        raise TraverseInputError("%s not used with temperature %s" % (
            ", ".join(unused) + (" is" if len(unused) == 1 else " are"),
            "given per point" if profile == "points" else repr(profile)))
    if not isinstance(temperature, str):
        w.TKIND = _TEMPERATURES["points"]
        t = _vector("temperature", temperature, c.n)
        c.t_si, w.T = _doubles(U.to_si("temperature", units, t))
    else:
        w.TKIND = _pick(_TEMPERATURES, "temperature", temperature)
        if w.TKIND == _TEMPERATURES["points"]:
            raise TraverseInputError("temperature 'points': give the temperatures as an array")
        if w.TKIND == _TEMPERATURES["ramey"]:
            w.TBOTTOM = _si("temperature", units, "bht", bht)
            w.TSURF = _si("temperature", units, "tsurf", tsurf)
            w.GEOGRAD = _si("temperature_gradient", units, "geograd", geograd)
            w.RELAX = _NAN if relax is None else _si("length", units, "relax", relax)
        else:
            w.TTOP = _si("temperature", units, "wht", wht)
            w.TBOTTOM = _si("temperature", units, "bht", bht)

    f = c.fluid = Fluid()
    f.API = _scalar("api", api)
    f.GAS_SG = _scalar("gas_sg", gas_sg)
    f.WATER_SG = _scalar("water_sg", water_sg)
    f.YCO2 = _scalar("co2", co2)
    f.YH2S = _scalar("h2s", h2s)
    f.RSB = _NAN if rsb is None else _si("gas_ratio", units, "rsb", rsb)
    f.SIGOW = _NAN if sigow is None else _si("tension", units, "sigow", sigow)
    f.ZMETHOD = _pick(_Z_METHODS, "z_method", z_method)

    r = c.rates = Rates()
    r.QO = 0.0 if oil_rate is None else _si("rate", units, "oil_rate", oil_rate)
    r.QW = 0.0 if water_rate is None else _si("rate", units, "water_rate", water_rate)
    if (glr is None) == (gor is None):
        raise TraverseInputError("give exactly one of glr (gas-liquid ratio) and gor "
                                 "(gas-oil ratio)")
    r.GAS_KIND = 0 if glr is not None else 1
    r.GAS_RATIO = _si("gas_ratio", units, "glr" if glr is not None else "gor",
                      glr if glr is not None else gor)

    o = c.opt = TraverseOptions()
    _fn(lib, "pipecorr_traverse_defaults")(ctypes.byref(o))
    if (whp is None) == (bhp is None):
        raise TraverseInputError("give exactly one known pressure: whp (at MD[0], the wellhead "
                                 "or inlet) or bhp (at MD[-1], the bottom hole)")
    o.KNOWN_AT = 0 if whp is not None else 1
    o.PKNOWN = _si("pressure", units, "whp" if whp is not None else "bhp",
                   whp if whp is not None else bhp)
    o.FLOW = _pick(_FLOWS, "flow", flow)
    o.GRIFFITH_WALLIS = 1 if griffith_wallis else 0
    o.SETTINGS.IHCORR = _pick(_HOLDUP_CORRECTIONS, "holdup_correction", holdup_correction)
    o.SUBPOINTS = 1 if subpoints else 0
    if tolerance is not None:
        o.TOL = _si("pressure_change", units, "tolerance", tolerance)
    if max_length is not None:
        o.MAXLEN = _si("length", units, "max_length", max_length)
    if split_rel is not None:
        o.SPLIT_REL = _scalar("split_rel", split_rel)
    if grav is not None:
        o.GRAV = _si("acceleration", units, "grav", grav)
    for name, value, field in (("max_depth", max_depth, "MAXDEPTH"),
                               ("max_iter", max_iter, "MAXITER"),
                               ("gow_opt", gow_opt, "GOW_OPT")):
        if value is not None:
            setattr(o, field, _integer(name, value))
    for name, value, field in (("ichoke", ichoke, "ICHOKE"),
                               ("pipes4_method", pipes4_method, "METHOD")):
        if value is not None:
            setattr(o.SETTINGS, field, _integer(name, value))
    if rhoref is not None:
        o.SETTINGS.RHOREF = _si("density", units, "rhoref", rhoref)
    if epsmin is not None:
        o.SETTINGS.EPSMIN = _scalar("epsmin", epsmin)
    return c


def _refused(status, name):
    label, meaning = STATUS.get(status, ("status %d" % status, "unknown status"))
    raise TraverseInputError("%s: the library refused the input (%s: %s)"
                             % (name, label, meaning), status)


# ------------------------------------------------------------------ traverse

class Traverse:
    """One correlation's traverse, in the unit system it was asked in.

    Per-point arrays (one value per row, rows in increasing MD; rows after a
    failure are absent): see ``FIELDS`` for the names, units and meanings
    (``units_of(name)``). Summary: ``status`` (0 ok), ``status_name``,
    ``meaning``, ``code`` (the correlation's IERR at a failure; -1 the
    three-phase model's invalid-input signal), ``md_fail`` (depth of a
    failure, NaN without), ``p_end`` and ``t_end`` (far end), ``flags`` (OR of
    the property flags; ``flag_notes`` spells them out), ``neval``, ``nsplit``.
    """

    FIELDS = [(a, q, m) for _, a, q, m in POINT_FIELDS]

    def __init__(self, correlation, units, rows, res, lib, known_at):
        self.correlation = correlation
        self.units = units
        self.known_at = known_at
        for field, attr, quantity, _ in POINT_FIELDS:
            col = rows[field] if rows is not None else np.empty(0)
            if quantity is None:
                col = np.array(col, dtype=np.int32)
            else:
                col = U.from_si(quantity, units, np.array(col, dtype=float))
            col.setflags(write=False)
            setattr(self, attr, col)
        self.status = res.STATUS
        self.status_name, self._meaning = STATUS.get(res.STATUS, ("status %d" % res.STATUS,
                                                                  "unknown status"))
        self.code = res.CODE
        self.md_fail = float(U.from_si("length", units, res.MD_FAIL))
        self.p_end = float(U.from_si("pressure", units, res.P_END))
        self.t_end = float(U.from_si("temperature", units, res.T_END))
        self.flags = res.FLAGS
        self.neval = res.NEVAL
        self.nsplit = res.NSPLIT
        self._code_meaning = None
        if res.STATUS == 8:
            self._code_meaning = ("invalid-input signal of the three-phase model"
                                  if CORRELATIONS[correlation] == 20
                                  else _ierr_meaning(lib, res.CODE))

    @property
    def ok(self):
        return self.status == 0

    @property
    def meaning(self):
        """The status in words, with the code and the depth of a failure."""
        s = self._meaning
        if self._code_meaning is not None:
            s += " (code %d: %s)" % (self.code, self._code_meaning)
        if math.isfinite(self.md_fail):
            s += " at MD %.6g %s" % (self.md_fail, U.unit("length", self.units))
        return s

    @property
    def flag_notes(self):
        return tuple(text for bit, text in PROPERTY_FLAGS.items() if self.flags & bit)

    def units_of(self, name):
        """The unit of a per-point output in this result's system."""
        for attr, quantity, _ in self.FIELDS:
            if attr == name:
                return "-" if quantity is None else U.unit(quantity, self.units)
        raise KeyError(name)

    def __len__(self):
        return self.md.size

    def __repr__(self):
        return "<Traverse %s: %d rows, %s, p_end %.6g %s>" % (
            self.correlation, len(self), self.status_name, self.p_end,
            U.unit("pressure", self.units))

    def as_dict(self):
        """The per-point arrays by name."""
        return {attr: getattr(self, attr) for attr, _, _ in self.FIELDS}

    def to_frame(self):
        """A pandas DataFrame of the per-point outputs (needs pandas)."""
        import pandas as pd
        frame = pd.DataFrame(self.as_dict())
        frame.attrs.update(correlation=self.correlation, units=self.units,
                           status=self.status, meaning=self.meaning)
        return frame

    def plot(self, ax=None, **kw):
        """Pressure against depth (see Traverses.plot); returns the figure."""
        from ._plot import plot_traverses
        return plot_traverses([self], ax=ax, **kw)


class Traverses(dict):
    """Traverses of several correlations by name (in the order asked)."""

    def to_frame(self):
        """One DataFrame of every traverse, a column ``correlation`` first."""
        import pandas as pd
        frames = []
        for name, t in self.items():
            f = t.to_frame()
            f.insert(0, "correlation", name)
            frames.append(f)
        return pd.concat(frames, ignore_index=True)

    def plot(self, ax=None, **kw):
        """Pressure against depth, one curve per correlation (see
        pipecorr._plot.plot_traverses); returns the figure."""
        from ._plot import plot_traverses
        return plot_traverses(list(self.values()), ax=ax, **kw)


def _run_traverse(lib, c, name):
    opt = TraverseOptions.from_buffer_copy(c.opt)
    opt.CORRELATION = CORRELATIONS[name]
    cap = _fn(lib, "pipecorr_traverse_capacity")(ctypes.byref(c.well), ctypes.byref(opt))
    if cap < 0:
        # The capacity checks the survey and the options only; the traverse
        # itself says which input it refuses.
        cap = 0
    res = TraverseResult()
    fn = _fn(lib, "pipecorr_traverse")
    for _ in range(2):
        rows = (TraversePoint * max(cap, 1))()
        fn(ctypes.byref(c.well), ctypes.byref(c.fluid), ctypes.byref(c.rates), ctypes.byref(opt),
           rows, cap, ctypes.byref(res))
        if res.STATUS == 7 and res.NPOINTS > cap:
            cap = res.NPOINTS
            continue
        break
    if res.STATUS in _INPUT_ERRORS:
        if res.STATUS == 6 and opt.CORRELATION == 11:
            raise TraverseInputError("beggs-brill: this library does not know the correlation "
                                     "(the library refused it)", 6)
        _refused(res.STATUS, name)
    n = min(max(res.NPOINTS, 0), cap)
    arr = None
    if n:
        arr = np.ctypeslib.as_array(rows)[:n]
        # The rows of a bottom-up traverse that stopped short come in march
        # order (decreasing MD); every result here is in increasing MD.
        arr = arr[np.argsort(arr["MD"], kind="stable")]
    return Traverse(name, c.units, arr, res, lib, c.opt.KNOWN_AT)


_COMMON_DOC = """
    Survey: ``survey`` is a CSV path, a DataFrame or a mapping with columns
    MD, Inc[, TVD] (inclination in degrees from the vertical: 0 down, 90
    horizontal, above 90 rising again), or give ``md=``, ``inc=`` [``tvd=``].
    ``tvd_method``: 'mincurv' (default, minimum curvature), 'tangential', or
    'given' (the TVD column).

    Pipe: ``id`` inside diameter and ``roughness`` absolute roughness (default
    0), each one value or one per interval (N - 1).

    Known pressure: ``whp`` at MD[0] (wellhead or inlet; a top-down traverse)
    or ``bhp`` at MD[-1] (bottom hole; bottom-up).

    Temperature: ``temperature`` 'linear-tvd' (default: from ``wht`` at MD[0]
    to ``bht`` at the deepest TVD), 'linear-index' (along the survey points),
    'ramey' (heat loss to the earth: ``bht`` at the sand face, ``tsurf``,
    ``geograd``, ``relax`` default Shiu-Beggs), or an array of one temperature
    per survey point.

    Fluid: ``api``, ``gas_sg`` (air = 1), ``water_sg`` (water = 1), ``co2`` and
    ``h2s`` mole fractions, ``rsb`` total solution GOR at the bubble point
    (default: the producing gas ratio), ``sigow`` oil-water tension (three-phase
    model), ``z_method`` 'kareem' or 'papay'.

    Correlation: a name, a comma-separated list or a sequence of names:
    pipes1, pipes2, pipes4, pipes6 (duns-ros), pipes7 (hagedorn-brown), pipes8
    (orkiszewski), pipes9 (aziz-govier-fogarasi), pipes10 (mechanistic),
    beggs-brill, gow (three-phase, oil and water kept apart). One name gives
    one result, several give one result per name.

    Options: ``flow`` 'up-well' (producing well, default) or 'along-md'
    (injection well, pipeline); ``griffith_wallis`` (pipes7 takes the
    Griffith-Wallis bubble flow); ``holdup_correction`` of Beggs and Brill
    ('none', 'payne', 'palmer'); ``tolerance`` of an interval's pressure change
    (pressure unit; default 1 Pa); ``max_length`` of an interval before
    sub-division (length unit); ``split_rel``, ``max_depth``, ``max_iter``,
    ``grav``; the correlation settings ``rhoref``, ``epsmin``, ``ichoke``,
    ``pipes4_method``, ``gow_opt``.

    Units: ``units`` 'si' (m, Pa, K, m3/s, m3/m3, N/m) or 'field' (ft, psia,
    degF, in, STB/d, scf/STB, dyn/cm, degF/ft); inputs and results alike.
    ``lib``: the Library to use (default pipecorr.library()).

    Errors: unusable input raises TraverseInputError (a ValueError). A
    traverse that stops short (a correlation failing at a point, no
    convergence, the pressure falling to zero) is returned with its status,
    meaning, code and depth, and a TraverseWarning is issued.
"""


def traverse(survey=None, *, md=None, inc=None, tvd=None, tvd_method=None, id=None,
             roughness=0.0, whp=None, bhp=None, temperature="linear-tvd", wht=None, bht=None,
             tsurf=None, geograd=None, relax=None, api=None, gas_sg=None, water_sg=None,
             co2=0.0, h2s=0.0, rsb=None, sigow=None, z_method="kareem", oil_rate=None,
             water_rate=None, glr=None, gor=None, correlation="pipes7", flow="up-well",
             griffith_wallis=False, holdup_correction="none", tolerance=None, max_length=None,
             split_rel=None, max_depth=None, max_iter=None, grav=None, rhoref=None,
             epsmin=None, ichoke=None, pipes4_method=None, gow_opt=None, subpoints=False,
             units="si", lib=None):
    units = check_system(units)
    names = correlation_names(correlation)
    lib = _library(lib)
    c = _build(lib, units, survey, md, inc, tvd, tvd_method, id, roughness, whp, bhp,
               temperature, wht, bht, tsurf, geograd, relax, api, gas_sg, water_sg, co2, h2s,
               rsb, sigow, z_method, oil_rate, water_rate, glr, gor, flow, griffith_wallis,
               holdup_correction, tolerance, max_length, split_rel, max_depth, max_iter, grav,
               rhoref, epsmin, ichoke, pipes4_method, gow_opt, subpoints)
    if c.rates.QO == 0.0 and c.rates.QW == 0.0:
        raise TraverseInputError("give an oil_rate or a water_rate")
    out = Traverses((n, _run_traverse(lib, c, n)) for n in names)
    for n, t in out.items():
        if not t.ok:
            warnings.warn("%s: %s" % (n, t.meaning), TraverseWarning, stacklevel=2)
    if isinstance(correlation, str) and len(names) == 1:
        return out[names[0]]
    return out


traverse.__doc__ = """The pressure along a well or line from the known pressure to the other
    end, with one or several correlations.

    Rates: ``oil_rate`` and ``water_rate`` at stock-tank conditions, and
    exactly one of ``glr`` (per stock-tank volume of oil and water) and ``gor``
    (per volume of oil). ``subpoints``: also return the sub-division points.

    Returns a Traverse (one correlation named) or a Traverses mapping of
    name -> Traverse (a list or a comma-separated string).
""" + _COMMON_DOC


# ------------------------------------------------------------------ inflow

class Inflow:
    """An inflow relation of the reservoir, in the unit system it was given
    in: ``kind`` 'pi' (q = pi (pres - pwf), ``pi`` the liquid productivity
    index) or 'vogel' (q/qmax = 1 - 0.2 x - 0.8 x^2, x = pwf/pres, ``qmax`` the
    absolute open flow)."""

    def __init__(self, kind="pi", pres=None, pi=None, qmax=None, units="si", lib=None):
        _need_numpy()
        self.units = check_system(units)
        self.kind = kind.lower() if isinstance(kind, str) else kind
        self._lib = lib
        rec = self.record = Ipr()
        rec.KIND = _pick(_IPR_KINDS, "inflow kind", kind)
        rec.PRES = _si("pressure", self.units, "pres", pres)
        rec.PI = rec.QMAX = _NAN
        if rec.KIND == 0:
            if qmax is not None:
                raise TraverseInputError("inflow 'pi' takes pi, not qmax")
            rec.PI = _si("productivity", self.units, "pi", pi)
        else:
            if pi is not None:
                raise TraverseInputError("inflow 'vogel' takes qmax, not pi")
            rec.QMAX = _si("rate", self.units, "qmax", qmax)
        if not (rec.PRES > 0 and (rec.PI > 0 or rec.QMAX > 0)):
            raise TraverseInputError("inflow: pres and %s must be positive"
                                     % ("pi" if rec.KIND == 0 else "qmax"))
        self.pres = float(pres)
        self.pi = None if pi is None else float(pi)
        self.qmax = None if qmax is None else float(qmax)

    @property
    def open_flow(self):
        """The rate at zero bottom-hole pressure, in this relation's units."""
        q = self.record.PRES * self.record.PI if self.record.KIND == 0 else self.record.QMAX
        return float(U.from_si("rate", self.units, q))

    def pwf(self, q):
        """Bottom-hole pressure at liquid rates ``q`` (NaN beyond the open
        flow or for q < 0); numpy broadcasting."""
        fn = _fn(_library(self._lib), "pipecorr_ipr_pwf")
        qs = U.to_si("rate", self.units, q)
        out = np.array([fn(ctypes.byref(self.record), float(v)) for v in qs.ravel()])
        return U.from_si("pressure", self.units, out.reshape(qs.shape))[()]

    def __repr__(self):
        extra = ("pi=%g" % self.pi) if self.record.KIND == 0 else ("qmax=%g" % self.qmax)
        return "Inflow(%r, pres=%g, %s, units=%r)" % (self.kind, self.pres, extra, self.units)


class OperatingPoint:
    """Where a VLP curve meets the inflow relation: ``status`` (0 found),
    ``status_name``, ``meaning``, ``q`` and ``p`` (NaN when not found),
    ``ncross`` (two where the curve's falling branch meets the inflow too;
    the highest-rate crossing, the stable one, is returned)."""

    def __init__(self, status, q, p, ncross, units):
        self.status = status
        self.status_name, self.meaning = OPERATING_STATUS.get(status, ("status %d" % status,
                                                                       "unknown status"))
        self.units = units
        self.q = float(U.from_si("rate", units, q))
        self.p = float(U.from_si("pressure", units, p))
        self.ncross = ncross

    @property
    def found(self):
        return self.status == 0

    def __repr__(self):
        if self.found:
            return "<OperatingPoint q=%.6g %s, p=%.6g %s>" % (
                self.q, U.unit("rate", self.units), self.p, U.unit("pressure", self.units))
        return "<OperatingPoint not found: %s>" % self.meaning


def _operating_point_si(lib, q_si, p_si, status, ipr_rec, units):
    q, qp = _doubles(q_si)
    p, pp = _doubles(p_si)
    if q.size != p.size:
        raise TraverseInputError("q and p differ in length (%d, %d)" % (q.size, p.size))
    sp = None
    if status is not None:
        st = np.ascontiguousarray(status, dtype=np.int32)
        if st.size != q.size:
            raise TraverseInputError("status has %d values, q %d" % (st.size, q.size))
        sp = st.ctypes.data_as(_PI)
    qop, pop, ncross = ctypes.c_double(_NAN), ctypes.c_double(_NAN), ctypes.c_int32(0)
    rc = _fn(lib, "pipecorr_operating_point")(qp, pp, sp, q.size, ctypes.byref(ipr_rec),
                                               ctypes.byref(qop), ctypes.byref(pop),
                                               ctypes.byref(ncross))
    return OperatingPoint(rc, qop.value, pop.value, ncross.value, units)


def operating_point(q, p, inflow, status=None, lib=None):
    """Where the curve (q, p) (linear between its points; points whose
    ``status`` is not 0 skipped) meets ``inflow``. q and p are in the
    inflow's unit system; q increasing. Returns an OperatingPoint."""
    if not isinstance(inflow, Inflow):
        raise TraverseInputError("inflow must be a pipecorr.Inflow")
    lib = _library(lib if lib is not None else inflow._lib)
    u = inflow.units
    return _operating_point_si(lib, U.to_si("rate", u, _vector("q", q)),
                               U.to_si("pressure", u, _vector("p", p)), status, inflow.record, u)


# ------------------------------------------------------------------ VLP

class VlpCurve:
    """One correlation's tubing-performance curve: ``q`` liquid rates, ``p``
    the pressure at the far end (the flowing bottom-hole pressure for a
    producing well with ``whp`` known; NaN where the traverse failed),
    ``status`` per rate (0 ok; ``status_names``), and ``operating`` (an
    OperatingPoint, or None without an inflow relation)."""

    def __init__(self, correlation, units, q, p, status, operating, inflow):
        self.correlation = correlation
        self.units = units
        self.inflow = inflow
        self.q, self.p = q, p
        self.status = status
        for a in (q, p, status):
            a.setflags(write=False)
        self.operating = operating

    @property
    def status_names(self):
        return [STATUS.get(int(s), ("status %d" % s,))[0] for s in self.status]

    @property
    def ok(self):
        return bool(np.all(self.status == 0))

    def _alone(self):
        return VlpCurves([(self.correlation, self)], self.inflow, self.units)

    def to_frame(self):
        """A DataFrame: q, p_NAME, p_ipr with an inflow relation."""
        return self._alone().to_frame()

    def plot(self, ax=None, **kw):
        """The curve, the inflow relation and the operating point; returns
        the figure."""
        return self._alone().plot(ax=ax, **kw)

    def __repr__(self):
        return "<VlpCurve %s: %d rates, %d ok%s>" % (
            self.correlation, self.q.size, int(np.sum(self.status == 0)),
            "" if self.operating is None else ", %r" % self.operating)


class VlpCurves(dict):
    """VLP curves by correlation name, the inflow relation (``inflow``, or
    None) and the unit system."""

    def __init__(self, items, inflow, units):
        super().__init__(items)
        self.inflow = inflow
        self.units = units

    def to_frame(self):
        """A DataFrame: q, p_NAME per correlation, p_ipr with an inflow relation."""
        import pandas as pd
        first = next(iter(self.values()))
        cols = {"q": first.q}
        for name, c in self.items():
            cols["p_" + name] = c.p
        if self.inflow is not None:
            cols["p_ipr"] = self.inflow.pwf(first.q)
        return pd.DataFrame(cols)

    def plot(self, ax=None, **kw):
        """The VLP curves, the inflow relation and the operating points;
        returns the figure."""
        from ._plot import plot_vlp
        return plot_vlp(self, ax=ax, **kw)


def vlp(survey=None, *, rates, water_cut=0.0, md=None, inc=None, tvd=None, tvd_method=None,
        id=None, roughness=0.0, whp=None, bhp=None, temperature="linear-tvd", wht=None,
        bht=None, tsurf=None, geograd=None, relax=None, api=None, gas_sg=None, water_sg=None,
        co2=0.0, h2s=0.0, rsb=None, sigow=None, z_method="kareem", glr=None, gor=None,
        correlation="pipes7", inflow=None, flow="up-well", griffith_wallis=False,
        holdup_correction="none", tolerance=None, max_length=None, split_rel=None,
        max_depth=None, max_iter=None, grav=None, rhoref=None, epsmin=None, ichoke=None,
        pipes4_method=None, gow_opt=None, units="si", lib=None):
    units = check_system(units)
    names = correlation_names(correlation)
    lib = _library(lib)
    wc = _scalar("water_cut", water_cut)
    if not 0.0 <= wc <= 1.0:
        raise TraverseInputError("water_cut must lie in [0, 1], not %g" % wc)
    q = _vector("rates", np.atleast_1d(np.asarray(rates, dtype=float)))
    if q.size == 0:
        raise TraverseInputError("rates: give at least one liquid rate")
    if not np.all(q > 0):
        raise TraverseInputError("rates: every liquid rate must be positive")
    if q.size > 1 and not np.all(np.diff(q) > 0):
        raise TraverseInputError("rates: the liquid rates must increase")
    if inflow is not None:
        if not isinstance(inflow, Inflow):
            raise TraverseInputError("inflow must be a pipecorr.Inflow")
        if inflow.units != units:
            raise TraverseInputError("inflow is in %r units, the VLP in %r"
                                     % (inflow.units, units))
    # The library takes the water cut from the rates' ratio: any scale does.
    c = _build(lib, units, survey, md, inc, tvd, tvd_method, id, roughness, whp, bhp,
               temperature, wht, bht, tsurf, geograd, relax, api, gas_sg, water_sg, co2, h2s,
               rsb, sigow, z_method, None, None, glr, gor, flow, griffith_wallis,
               holdup_correction, tolerance, max_length, split_rel, max_depth, max_iter, grav,
               rhoref, epsmin, ichoke, pipes4_method, gow_opt, False)
    c.rates.QO, c.rates.QW = 1.0 - wc, wc
    q_si, qp = _doubles(U.to_si("rate", units, q))
    fn = _fn(lib, "pipecorr_vlp")
    curves = []
    for name in names:
        opt = TraverseOptions.from_buffer_copy(c.opt)
        opt.CORRELATION = CORRELATIONS[name]
        pend = np.full(q.size, _NAN)
        st = np.zeros(q.size, dtype=np.int32)
        rc = fn(ctypes.byref(c.well), ctypes.byref(c.fluid), ctypes.byref(c.rates),
                ctypes.byref(opt), qp, q.size, pend.ctypes.data_as(_PD), st.ctypes.data_as(_PI))
        if rc != 0:
            if rc == 6 and opt.CORRELATION == 11:
                raise TraverseInputError("beggs-brill: this library does not know the "
                                         "correlation (the library refused it)", 6)
            _refused(rc, name)
        op = None
        if inflow is not None:
            op = _operating_point_si(lib, q_si, pend, st, inflow.record, units)
        curve = VlpCurve(name, units, q.copy(), U.from_si("pressure", units, pend), st, op, inflow)
        if not curve.ok:
            bad = sorted(set(int(s) for s in st if s != 0))
            warnings.warn("%s: %d of %d rates did not reach the far end (%s)"
                          % (name, int(np.sum(st != 0)), q.size,
                             "; ".join("%s: %s" % STATUS.get(s, ("status %d" % s, "?"))
                                       for s in bad)), TraverseWarning, stacklevel=2)
        curves.append((name, curve))
    out = VlpCurves(curves, inflow, units)
    if isinstance(correlation, str) and len(names) == 1:
        return out[names[0]]
    return out


vlp.__doc__ = """Tubing-performance curves: the pressure at the far end of the well (the
    flowing bottom-hole pressure with ``whp`` known) for each liquid rate of
    ``rates`` (increasing, positive), with the water cut ``water_cut`` (0..1)
    and the gas ratio (``glr`` or ``gor``). With ``inflow`` (a pipecorr.Inflow
    in the same units) each curve carries its operating point.

    Returns a VlpCurve (one correlation named) or a VlpCurves mapping of
    name -> VlpCurve; both have .plot() and .to_frame().
""" + _COMMON_DOC


# ------------------------------------------------------------------ black oil

BLACKOIL_FIELDS = [
    ("PB", "pb", "pressure", "bubble-point pressure"),
    ("RS", "rs", "gas_ratio", "solution gas-oil ratio"),
    ("BO", "bo", "volume_factor", "oil formation volume factor"),
    ("RHOO", "rhoo", "density", "oil density"),
    ("VISO", "viso", "viscosity", "live-oil viscosity"),
    ("VISOD", "visod", "viscosity", "dead-oil viscosity"),
    ("Z", "z", "fraction", "gas deviation factor"),
    ("BG", "bg", "fraction", "gas formation volume factor (m3/sm3 in both systems)"),
    ("RHOG", "rhog", "density", "gas density"),
    ("VISG", "visg", "viscosity", "gas viscosity"),
    ("BW", "bw", "volume_factor", "water formation volume factor"),
    ("RHOW", "rhow", "density", "water density"),
    ("VISW", "visw", "viscosity", "water viscosity"),
    ("SIGGO", "siggo", "tension", "gas-oil surface tension"),
    ("SIGGW", "siggw", "tension", "gas-water surface tension"),
    ("TPC", "tpc", "temperature", "pseudo-critical temperature (sour-corrected)"),
    ("PPC", "ppc", "pressure", "pseudo-critical pressure (sour-corrected)"),
    ("PPR", "ppr", "fraction", "pseudo-reduced pressure"),
    ("TPR", "tpr", "fraction", "pseudo-reduced temperature"),
]


class BlackoilResult:
    """Black-oil properties at each (p, t), arrays of the broadcast shape in
    the unit system asked; ``flags`` the property flags per point and
    ``status`` the library's status per point (0 ok; properties NaN else)."""

    FIELDS = [(a, q, m) for _, a, q, m in BLACKOIL_FIELDS]

    def __repr__(self):
        return "<BlackoilResult shape %s>" % (self.status.shape,)

    def to_frame(self):
        import pandas as pd
        cols = {"p": self.p.ravel(), "t": self.t.ravel()}
        cols.update({a: getattr(self, a).ravel() for a, _, _ in self.FIELDS})
        cols["flags"] = self.flags.ravel()
        cols["status"] = self.status.ravel()
        return pd.DataFrame(cols)


def blackoil(p, t, *, api, gas_sg, water_sg, rsb, co2=0.0, h2s=0.0, sigow=None,
             z_method="kareem", units="si", lib=None):
    """Black-oil properties at pressures ``p`` and temperatures ``t`` (numpy
    broadcasting), for the fluid ``api``, ``gas_sg``, ``water_sg``, ``co2``,
    ``h2s``, ``rsb`` (total solution GOR at the bubble point; gas-ratio unit),
    ``z_method``. Returns a BlackoilResult. A non-physical fluid raises
    TraverseInputError; a pressure or temperature that is not positive gives
    status 6 at that point."""
    units = check_system(units)
    lib = _library(lib)
    f = Fluid()
    f.API, f.GAS_SG, f.WATER_SG = (_scalar("api", api), _scalar("gas_sg", gas_sg),
                                   _scalar("water_sg", water_sg))
    f.YCO2, f.YH2S = _scalar("co2", co2), _scalar("h2s", h2s)
    f.RSB = _si("gas_ratio", units, "rsb", rsb)
    f.SIGOW = _NAN if sigow is None else _si("tension", units, "sigow", sigow)
    f.ZMETHOD = _pick(_Z_METHODS, "z_method", z_method)
    pb, tb = np.broadcast_arrays(np.asarray(p, dtype=float), np.asarray(t, dtype=float))
    p_si = U.to_si("pressure", units, pb).ravel()
    t_si = U.to_si("temperature", units, tb).ravel()
    fn = _fn(lib, "pipecorr_blackoil")
    vals = {field: np.full(p_si.size, _NAN) for field, _, _, _ in BLACKOIL_FIELDS}
    flags = np.zeros(p_si.size, dtype=np.int32)
    status = np.zeros(p_si.size, dtype=np.int32)
    props = BlackoilProps()
    for i in range(p_si.size):
        rc = fn(ctypes.byref(f), float(p_si[i]), float(t_si[i]), ctypes.byref(props))
        if rc == 4:
            _refused(rc, "blackoil")
        status[i] = rc
        if rc == 0:
            for field, _, _, _ in BLACKOIL_FIELDS:
                vals[field][i] = getattr(props, field)
            flags[i] = props.FLAGS
    r = BlackoilResult()
    r.units = units
    r.p, r.t = np.array(pb), np.array(tb)
    for field, attr, quantity, _ in BLACKOIL_FIELDS:
        setattr(r, attr, U.from_si(quantity, units, vals[field]).reshape(pb.shape))
    r.flags, r.status = flags.reshape(pb.shape), status.reshape(pb.shape)
    return r
