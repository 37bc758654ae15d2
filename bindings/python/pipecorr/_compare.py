"""The eight two-phase correlations side by side over arrays of operating
points. The correlation inputs are derived by the library
(pipecorr_point_gradient, the same derivation the command line's compare
uses); nothing of it is repeated here."""

import ctypes
import dataclasses
import math

import numpy as np

from . import _calls
from . import _table as T
from ._calls import PipecorrError


class POINT(ctypes.Structure):
    """PIPECORR_POINT: an operating point (104 bytes)."""
    _fields_ = [(n, ctypes.c_double) for n in ("D", "ROUGH", "ANGLE", "P", "RHOG", "RHOL",
                                               "VISG", "VISL", "SIGMA", "GRAV", "GFLOW",
                                               "LFLOW")] + [("GKIND", ctypes.c_int32),
                                                            ("LKIND", ctypes.c_int32)]


class DERIVED(ctypes.Structure):
    """PIPECORR_DERIVED: the correlation inputs at a point (112 bytes)."""
    _fields_ = [(n, ctypes.c_double) for n in ("A", "GG", "GL", "GM", "XG", "XL", "VSG", "VSL",
                                               "VM", "RHONS", "SINT", "EPS", "WG", "WL")]


class SETTINGS(ctypes.Structure):
    """PIPECORR_SETTINGS: what the point does not fix (40 bytes)."""
    _fields_ = [("RHOREF", ctypes.c_double), ("EPSMIN", ctypes.c_double),
                ("ICHOKE", ctypes.c_int32), ("METHOD", ctypes.c_int32),
                ("IHCORR", ctypes.c_int32), ("IPRINT", ctypes.c_int32),
                ("RESERVED", ctypes.c_int32 * 2)]


class GRADIENT(ctypes.Structure):
    """PIPECORR_GRADIENT: one correlation's result at a point (72 bytes)."""
    _fields_ = [(n, ctypes.c_double) for n in ("VFRAC", "PGF", "PGH", "ACCF", "RHOM", "GM",
                                               "TOTAL")] + [
        ("IERR", ctypes.c_int32), ("REG", ctypes.c_int32), ("HASREG", ctypes.c_int32),
        ("RESERVED", ctypes.c_int32)]


assert (ctypes.sizeof(POINT), ctypes.sizeof(DERIVED), ctypes.sizeof(SETTINGS),
        ctypes.sizeof(GRADIENT)) == (104, 112, 40, 72)

FLOW_MASS, FLOW_VELOCITY = 0, 1
_POINT_INPUTS = ("D", "ROUGH", "ANGLE", "P", "RHOG", "RHOL", "VISG", "VISL", "SIGMA", "GRAV")
_GRADIENT_FIELDS = [
    ("VFRAC", "-", "gas void fraction"),
    ("PGF", "Pa/m", "frictional pressure gradient"),
    ("PGH", "Pa/m", "hydrostatic pressure gradient"),
    ("ACCF", "-", "acceleration factor (1 where the correlation has no acceleration term)"),
    ("RHOM", "kg/m3", "mixture density (pipes4)"),
    ("GM", "kg/(m2.s)", "mass flux after the call (reduced in choked mist flow)"),
    ("TOTAL", "Pa/m", "(PGF + PGH) / ACCF: dp/dL along the flow, negative when the pressure "
                      "falls"),
    ("REG", "-", "flow-regime number (float; NaN where the correlation has none)"),
    ("IERR", "-", "the correlation's status: 0 or a negative code"),
]

GradientArrays = _calls.result_class(
    "GradientArrays", "One correlation over the points of a comparison: arrays of the "
    "points' shape, NaN where an output was not stored or the point was refused.",
    _GRADIENT_FIELDS, eq=False)


class Comparison:
    """The two-phase correlations at the same operating points.

    ``results[export]`` (or ``comparison[export]``) is a GradientArrays;
    ``derived`` holds the correlation inputs the library formed (GG, GL, GM,
    XG, XL, VSG, VSL, VM, RHONS, SINT, EPS, A, WG, WL); ``point_status`` is 0
    where the point was accepted, else the library's code for the first
    unusable field (the correlations' outputs are NaN there)."""

    def __init__(self, shape, point_status, derived, results, settings):
        self.shape = shape
        self.point_status = point_status
        self.derived = derived
        self.results = results
        self.settings = settings

    @property
    def correlations(self):
        return tuple(self.results)

    def __getitem__(self, export):
        return self.results[export]

    def __repr__(self):
        return "Comparison(shape=%s, correlations=%s)" % (self.shape, ", ".join(self.results))

    def to_frame(self):
        """A pandas DataFrame, one row per point and correlation: the point's
        flat index, the export, its status, regime and gradients."""
        import pandas as pd
        n = int(np.prod(self.shape, dtype=np.int64))
        parts = []
        for export, r in self.results.items():
            cols = {"point": np.arange(n), "export": np.full(n, export, dtype=object),
                    "point_status": self.point_status.ravel()}
            for f, _, _ in _GRADIENT_FIELDS:
                cols[f] = np.ravel(getattr(r, f))
            parts.append(pd.DataFrame(cols))
        df = pd.concat(parts, ignore_index=True) if parts else pd.DataFrame()
        return df.sort_values(["point"], kind="stable").reset_index(drop=True)


def _prototypes(lib):
    fns = getattr(lib, "_point_fns", None)
    if fns is None:
        dll = lib._dll
        grad = dll.pipecorr_point_gradient
        grad.argtypes = [ctypes.c_int32, ctypes.c_void_p, ctypes.c_void_p, ctypes.c_void_p]
        grad.restype = ctypes.c_int32
        derive = dll.pipecorr_derive_point
        derive.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
        derive.restype = ctypes.c_int32
        defaults = dll.pipecorr_default_settings
        defaults.argtypes = [ctypes.POINTER(SETTINGS)]
        defaults.restype = None
        fns = lib._point_fns = (grad, derive, defaults)
    return fns


def default_settings(lib):
    """The library's default settings (RHOREF NaN: the gas density, EPSMIN
    PIPECORR_DEFAULT_EPSMIN, ICHOKE 1, METHOD 0)."""
    s = SETTINGS()
    _prototypes(lib)[2](ctypes.byref(s))
    return s


def _flow(name_mass, mass, name_vel, vel):
    if (mass is None) == (vel is None):
        raise TypeError("give exactly one of %s (kg/s) and %s (m/s)" % (name_mass, name_vel))
    return (mass, FLOW_MASS) if vel is None else (vel, FLOW_VELOCITY)


def _correlations(lib, chosen):
    known = [name for name, e in lib.table.items()
             if e.family == "twophase" and name.startswith("pipes") and name[5:].isdigit()]
    if chosen is None:
        return known
    chosen = [chosen] if isinstance(chosen, str) else list(chosen)
    for c in chosen:
        if c not in known:
            raise ValueError("unknown two-phase correlation %r (one of %s)"
                             % (c, ", ".join(known)))
    return chosen


def compare(lib, *, D, ROUGH, ANGLE, P, RHOG, RHOL, VISG, VISL, SIGMA, GRAV=9.81, WG=None,
            WL=None, VSG=None, VSL=None, RHOREF=None, EPSMIN=None, ICHOKE=1, METHOD=0,
            correlations=None, errors="status", frame=False):
    exp_names = _correlations(lib, correlations)
    if errors not in ("status", "raise"):
        raise ValueError("errors must be 'status' or 'raise', not %r" % (errors,))
    gflow, gkind = _flow("WG", WG, "VSG", VSG)
    lflow, lkind = _flow("WL", WL, "VSL", VSL)
    values = dict(zip(_POINT_INPUTS, (D, ROUGH, ANGLE, P, RHOG, RHOL, VISG, VISL, SIGMA, GRAV)))
    values["GFLOW"], values["LFLOW"] = gflow, lflow
    arrays = {k: _calls.as_array({"GFLOW": "WG" if gkind == FLOW_MASS else "VSG",
                                  "LFLOW": "WL" if lkind == FLOW_MASS else "VSL"}.get(k, k),
                                 v, T.T_DOUBLE) for k, v in values.items()}
    s = default_settings(lib)
    if RHOREF is not None:
        s.RHOREF = _calls.as_double("RHOREF", RHOREF)
    if EPSMIN is not None:
        s.EPSMIN = _calls.as_double("EPSMIN", EPSMIN)
    if not (s.EPSMIN >= 0.0 and math.isfinite(s.EPSMIN)):
        raise ValueError("EPSMIN must be a finite number >= 0, not %r" % s.EPSMIN)
    s.ICHOKE = _calls.as_int32("ICHOKE", ICHOKE)
    s.METHOD = _calls.as_int32("METHOD", METHOD)
    try:
        shape = np.broadcast_shapes(*(a.shape for a in arrays.values()))
    except ValueError:
        raise ValueError("compare: the argument shapes do not broadcast: %s" % ", ".join(
            "%s %s" % (k, a.shape) for k, a in arrays.items() if a.ndim)) from None
    n = int(np.prod(shape, dtype=np.int64))

    # The points as an array of PIPECORR_POINT records.
    dtype = np.dtype({"names": [f for f, _ in POINT._fields_],
                      "formats": [np.float64] * 12 + [np.int32] * 2,
                      "offsets": [getattr(POINT, f).offset for f, _ in POINT._fields_],
                      "itemsize": ctypes.sizeof(POINT)})
    pts = np.zeros(n, dtype=dtype)
    for k, a in arrays.items():
        pts[k] = np.broadcast_to(a, shape).ravel()
    pts["GKIND"], pts["LKIND"] = gkind, lkind
    grad, derive, _ = _prototypes(lib)
    dnames = [f for f, _ in DERIVED._fields_]
    derived = np.full((n, len(dnames)), np.nan)
    point_status = np.zeros(n, dtype=np.int32)
    out = {e: {f: np.full(n, np.nan) for f, _, _ in _GRADIENT_FIELDS[:-1]} for e in exp_names}
    for e in exp_names:
        out[e]["IERR"] = np.zeros(n, dtype=np.int32)
    g = GRADIENT()
    ga = ctypes.addressof(g)
    sa = ctypes.addressof(s)
    base, step = pts.ctypes.data, pts.itemsize
    dbase = derived.ctypes.data
    corr = {e: int(e[5:]) for e in exp_names}
    for i in range(n):
        p = base + i * step
        rc = derive(p, dbase + i * derived.itemsize * len(dnames))
        if rc != 0:
            point_status[i] = rc
            derived[i] = np.nan
            continue
        for e in exp_names:
            grad(corr[e], p, sa, ga)
            o = out[e]
            o["VFRAC"][i], o["PGF"][i], o["PGH"][i] = g.VFRAC, g.PGF, g.PGH
            o["ACCF"][i], o["RHOM"][i], o["GM"][i], o["TOTAL"][i] = g.ACCF, g.RHOM, g.GM, g.TOTAL
            o["IERR"][i] = g.IERR
            if g.HASREG:
                o["REG"][i] = g.REG
    if errors == "raise":
        bad = np.flatnonzero(point_status)
        if bad.size:
            k = int(bad[0])
            raise ValueError("compare: the operating point at %s is refused "
                             "(pipecorr_derive_point code %d)"
                             % (tuple(int(i) for i in np.unravel_index(k, shape)),
                                point_status[k]))
        for e in exp_names:
            bad = np.flatnonzero(out[e]["IERR"])
            if bad.size:
                k = int(bad[0])
                code = int(out[e]["IERR"][k])
                routine, meaning = lib.table[e].status_codes.get(code, (None, "unknown status"))
                raise PipecorrError(e, code, meaning, routine or None,
                                    index=tuple(int(i) for i in np.unravel_index(k, shape)))
    results = {e: GradientArrays(**{f: v.reshape(shape) for f, v in out[e].items()})
               for e in exp_names}
    res = Comparison(shape, point_status.reshape(shape),
                     {name: derived[:, j].reshape(shape) for j, name in enumerate(dnames)},
                     results, {"RHOREF": s.RHOREF, "EPSMIN": s.EPSMIN, "ICHOKE": s.ICHOKE,
                               "METHOD": s.METHOD})
    return res.to_frame() if frame else res


compare.__doc__ = """The two-phase correlations side by side at operating points given in
engineering terms; every argument may be a number, a sequence or a numpy array
(broadcast by numpy's rules).

The library derives each correlation's inputs from the point
(pipecorr_point_gradient: the same derivation as ``pipecorr compare``):
    D      [m]      inside diameter
    ROUGH  [m]      absolute wall roughness
    ANGLE  [degree] inclination above horizontal, -90..90 (upward flow positive)
    P      [Pa]     pressure
    RHOG, RHOL [kg/m3], VISG, VISL [Pa.s], SIGMA [N/m], GRAV [m/s2] (default 9.81)
    WG or VSG       gas mass flow [kg/s] or superficial velocity [m/s] (one of them)
    WL or VSL       liquid mass flow [kg/s] or superficial velocity [m/s] (one of them)
Settings (numbers):
    RHOREF  reference density of pipes1 and pipes2 [kg/m3]; default: the gas density
    EPSMIN  lower bound of the relative roughness [-]; default 1e-8 (the library's
            PIPECORR_DEFAULT_EPSMIN): small enough never to bind, and positive so that
            the annular model of pipes10, which needs both roughnesses positive, runs
            for a smooth pipe (pipes10 gets EPS = max(EPS, EPSMIN), which changes
            nothing else)
    ICHOKE  choke mode of pipes6, pipes8, pipes9 (default 1: choking is an error)
    METHOD  METHOD of pipes4 (default 0)
    correlations  export names to evaluate (default: all of them)
    errors  'status' (default): failures are in IERR / point_status; 'raise':
            the first failure raises (PipecorrError or ValueError for a refused point)
    frame   True: return a pandas DataFrame (Comparison.to_frame())

Returns a Comparison: ``results[export]`` holds VFRAC, PGF, PGH, ACCF, RHOM,
GM, TOTAL, REG, IERR as arrays of the points' shape."""
