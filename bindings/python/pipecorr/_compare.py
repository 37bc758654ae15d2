"""The two-phase correlations side by side over arrays of operating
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


def _dtype(struct):
    """The numpy dtype of a ctypes record, field for field at its offsets."""
    names, formats, offsets = [], [], []
    for f, t in struct._fields_:
        names.append(f)
        offsets.append(getattr(struct, f).offset)
        if t is ctypes.c_double:
            formats.append(np.float64)
        elif t is ctypes.c_int32:
            formats.append(np.int32)
        else:
            formats.append((np.int32, (t._length_,)))
    return np.dtype({"names": names, "formats": formats, "offsets": offsets,
                     "itemsize": ctypes.sizeof(struct)})


def _run(lib, export, n, threads, **arrays):
    """One batch call of a table export: arrays maps argument names to
    (numpy array, stride in items); arguments not given are null."""
    if n == 0:
        return
    exp = lib.table[export]
    ptrs = (ctypes.c_void_p * len(exp.args))()
    strides = (ctypes.c_int64 * len(exp.args))()
    for a in exp.args:
        if a.name in arrays:
            x, stride = arrays[a.name]
            ptrs[a.index] = x.ctypes.data
            strides[a.index] = stride
    bad = ctypes.c_int32(-1)
    rc = lib._batch(exp.index, n, threads, ptrs, strides, ctypes.byref(bad))
    if rc != T.BATCH_OK:
        raise ValueError("%s: %s" % (export, lib._batch_message(rc)))


def default_settings(lib):
    """The library's default settings (RHOREF NaN: the gas density, EPSMIN
    PIPECORR_DEFAULT_EPSMIN, ICHOKE 1, METHOD 0)."""
    fn = lib._dll.pipecorr_default_settings
    fn.argtypes, fn.restype = [ctypes.POINTER(SETTINGS)], None
    s = SETTINGS()
    fn(ctypes.byref(s))
    return s


def _flow(name_mass, mass, name_vel, vel):
    if (mass is None) == (vel is None):
        raise TypeError("give exactly one of %s (kg/s) and %s (m/s)" % (name_mass, name_vel))
    return (mass, FLOW_MASS) if vel is None else (vel, FLOW_VELOCITY)


def _correlations(lib, chosen):
    """{export: CORR number}: the correlations pipecorr_point_gradient knows
    (the codes of its CORR argument in the export table), or those chosen."""
    codes = lib.table["pipecorr_point_gradient"].arg("CORR").codes
    known = {name: code for code, (name, _) in sorted(codes.items())}
    if chosen is None:
        return known
    chosen = [chosen] if isinstance(chosen, str) else list(chosen)
    for c in chosen:
        if c not in known:
            raise ValueError("unknown two-phase correlation %r (one of %s)"
                             % (c, ", ".join(known)))
    return {c: known[c] for c in chosen}


def compare(lib, *, D, ROUGH, ANGLE, P, RHOG, RHOL, VISG, VISL, SIGMA, GRAV=9.81, WG=None,
            WL=None, VSG=None, VSL=None, RHOREF=None, EPSMIN=None, ICHOKE=1, METHOD=0, IHCORR=0,
            correlations=None, errors="status", frame=False, threads=1):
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
    s.IHCORR = _calls.as_int32("IHCORR", IHCORR)
    threads = _calls.as_int32("threads", threads)
    try:
        shape = np.broadcast_shapes(*(a.shape for a in arrays.values()))
    except ValueError:
        raise ValueError("compare: the argument shapes do not broadcast: %s" % ", ".join(
            "%s %s" % (k, a.shape) for k, a in arrays.items() if a.ndim)) from None
    n = int(np.prod(shape, dtype=np.int64))

    # The points as an array of PIPECORR_POINT records; one batch call
    # derives the inputs, one per correlation evaluates it at every point.
    pts = np.zeros(n, dtype=_dtype(POINT))
    for k, a in arrays.items():
        pts[k] = np.broadcast_to(a, shape).ravel()
    pts["GKIND"], pts["LKIND"] = gkind, lkind
    derived = np.zeros(n, dtype=_dtype(DERIVED))
    point_status = np.zeros(n, dtype=np.int32)
    _run(lib, "pipecorr_derive_point", n, threads, PT=(pts, 1), OUT=(derived, 1),
         STATUS=(point_status, 1))
    dnames = [f for f, _ in DERIVED._fields_]
    bad_point = point_status != 0
    for f in dnames:
        derived[f][bad_point] = np.nan
    settings = np.frombuffer(bytearray(s), dtype=_dtype(SETTINGS), count=1)
    out = {}
    for e in exp_names:
        g = np.zeros(n, dtype=_dtype(GRADIENT))
        for f in ("VFRAC", "PGF", "PGH", "ACCF", "RHOM", "GM", "TOTAL"):
            g[f] = np.nan
        rc = np.zeros(n, dtype=np.int32)
        corr = np.array(exp_names[e], dtype=np.int32)
        _run(lib, "pipecorr_point_gradient", n, threads, CORR=(corr, 0), PT=(pts, 1),
             S=(settings, 0), OUT=(g, 1), STATUS=(rc, 1))
        o = {f: np.ascontiguousarray(g[f]) for f in ("VFRAC", "PGF", "PGH", "ACCF", "RHOM",
                                                     "GM", "TOTAL")}
        reg = g["REG"].astype(np.float64)
        reg[(g["HASREG"] == 0) | bad_point] = np.nan
        o["REG"] = reg
        o["IERR"] = np.where(bad_point, 0, g["IERR"]).astype(np.int32)
        for f in ("VFRAC", "PGF", "PGH", "ACCF", "RHOM", "GM", "TOTAL"):
            o[f][bad_point] = np.nan
        out[e] = o
    if errors == "raise":
        bad = np.flatnonzero(point_status)
        if bad.size:
            k = int(bad[0])
            code = int(point_status[k])
            name, meaning = lib.table["pipecorr_derive_point"].status_codes.get(
                code, ("", "unknown code"))
            raise ValueError("compare: the operating point at %s is refused: %s (%s, code %d)"
                             % (tuple(int(i) for i in np.unravel_index(k, shape)), meaning,
                                name, code))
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
                     {name: np.ascontiguousarray(derived[name]).reshape(shape)
                      for name in dnames},
                     results, {"RHOREF": s.RHOREF, "EPSMIN": s.EPSMIN, "ICHOKE": s.ICHOKE,
                               "METHOD": s.METHOD, "IHCORR": s.IHCORR})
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
    IHCORR  holdup correction of Beggs and Brill: 0 none (default), 1 Payne et al., 2 Palmer
    correlations  export names to evaluate (default: all of them)
    errors  'status' (default): failures are in IERR / point_status; 'raise':
            the first failure raises (PipecorrError or ValueError for a refused point)
    frame   True: return a pandas DataFrame (Comparison.to_frame())
    threads 1 (default) the calling thread, n threads, 0 every hardware thread

Returns a Comparison: ``results[export]`` holds VFRAC, PGF, PGH, ACCF, RHOM,
GM, TOTAL, REG, IERR as arrays of the points' shape."""
