"""The Library object: one function per export, results and errors.

The functions of the two-phase correlations and the three-phase model are
built from the library's export table when it is loaded (see _calls); the map
and heat-transfer exports, whose arguments are records, are written out
here."""

import ctypes
import dataclasses
import enum
import inspect
import math
import operator
import threading

import numpy as np

from . import _calls, _compare, _loader
from . import _table as T
from ._calls import INT_SENTINEL as _INT_SENTINEL, PipecorrError
from ._calls import as_double as _as_double, as_int32 as _as_int32
from ._tables import HEAT_RECORDS, HEAT_STATUS, MAP_RESULTS, MAPIN_FIELDS


class ExportMissing(NotImplementedError):
    """The loaded library does not export this routine."""


class GasLiquidPattern(enum.IntEnum):
    """Gas-liquid pattern numbers (IPAT) of the three-phase model."""
    NA = 0    # "N-A" not yet determined
    LIQ = 1   # single-phase liquid
    DB = 2    # "D-B" dispersed bubble
    BUB = 3   # bubble
    INT = 4   # intermittent (slug)
    STR = 5   # stratified
    ANN = 6   # annular
    GAS = 7   # single-phase gas


class OilWaterPattern(enum.IntEnum):
    """Oil-water pattern numbers (IPATOW) of the three-phase model."""
    SOW = 1   # stratified oil and water
    OW = 5    # "O/W" oil dispersed in continuous water
    WO = 6    # "W/O" water dispersed in continuous oil
    EMU = 9   # emulsion of given viscosity


# ---------------------------------------------------------------- results

def _result_class(name, doc, fields, extra=(), namespace=None):
    """A frozen dataclass whose docstring lists every field with its unit."""
    return _calls.result_class(name, doc, list(fields) + list(extra), namespace=namespace)


# --------------------------------------------------------------- argument checks

def _signature(params):
    return inspect.Signature([
        inspect.Parameter(n, inspect.Parameter.KEYWORD_ONLY,
                          default=d) for n, d in params])


def _stored_double(v):
    return None if math.isnan(v) else v


def _stored_int(v):
    return None if v == _INT_SENTINEL else v


def _arrays_mode(arrays):
    if arrays not in ("auto", "list", "numpy"):
        raise ValueError("arrays must be 'auto', 'list' or 'numpy'")
    if arrays == "list":
        return None
    try:
        import numpy
    except ImportError:
        if arrays == "numpy":
            raise
        return None
    return numpy


def _grid_fits(nx, ny):
    """Grid sizes the binding allocates arrays for; a larger grid is answered
    by the library's size result instead of an allocation of any size."""
    return 0 <= nx <= 10 ** 6 and 0 <= ny <= 10 ** 6 and nx * ny <= 5 * 10 ** 7


def _vector(np, buf, n):
    if np is None:
        return list(buf[:n])
    a = np.array(buf[:n], dtype=float)
    a.setflags(write=False)
    return a


# ------------------------------------------------------------------ records

class MAPIN(ctypes.Structure):
    """The map's input record: 12 doubles then 9 int32, packed, 132 bytes."""
    _pack_ = 4
    _fields_ = [(n, ctypes.c_double if k == "d" else ctypes.c_int32)
                for n, k, _, _ in MAPIN_FIELDS]


class MAPDIM(ctypes.Structure):
    """The map's size record."""
    _fields_ = [("NX", ctypes.c_int32), ("NY", ctypes.c_int32),
                ("NVALID", ctypes.c_int32), ("NCAP", ctypes.c_int32)]


assert ctypes.sizeof(MAPIN) == 132 and MAPIN.MODE.offset == 128
assert ctypes.sizeof(MAPDIM) == 16

_MAP_FLUID = ("RHOL", "VISL", "RHOG", "VISG", "D", "THETA", "ROUGH")


def _map_params(required):
    """MAPIN fields as keywords: the fluid, the pipe and the given fields are
    required, the options default to 0 (MODE is the binding's)."""
    return [(n, inspect.Parameter.empty if n in _MAP_FLUID + required
             else (0.0 if k == "d" else 0))
            for n, k, _, _ in MAPIN_FIELDS if n != "MODE"]

MapResult = _result_class(
    "MapResult",
    "Result of CALCMAPRESULTS: the grid axes and the stability value per cell "
    "(positive exactly where slug flow can exist). STAB[j][k] (or STAB[j, k] as a "
    "numpy array of shape (NX, NY)) belongs to VSLGRD[j] and VSGGRD[k].",
    [("NX", "-", "number of liquid velocities"),
     ("NY", "-", "number of gas velocities"),
     ("VSLGRD", "m/s", "liquid superficial velocities of the grid"),
     ("VSGGRD", "m/s", "gas superficial velocities of the grid"),
     ("STAB", "Pa/m", "signed stability value per cell, liquid index first")])


def _map_plot(self, ax=None, **kw):
    """The map picture (matplotlib): see pipecorr._plot.plot_map."""
    from ._plot import plot_map
    return plot_map(self, ax=ax, **kw)


MapResult.plot = _map_plot

_CURVES = [("HFM", "-", "mean liquid holdup of the film zone"),
           ("LSLUG", "m", "slug body length"),
           ("LFILM", "m", "film zone length"),
           ("VT", "m/s", "translational velocity of the slug front"),
           ("FSLUG", "1/s", "slug frequency of the unit"),
           ("DPUNIT", "Pa/m", "pressure gradient averaged over the slug unit"),
           ("RLSLF", "-", "LSLUG / LFILM")]

PointResult = _result_class(
    "PointResult",
    "Result of CALCPOINTRESULTS: the slug-unit curves at one operating point, "
    "the first NVALID points (empty when slug flow cannot exist there).",
    [("NX", "-", "grid size of the record's liquid axis"),
     ("NY", "-", "grid size of the record's gas axis"),
     ("NVALID", "-", "valid curve points, or 0 (no slug flow), -1 (film zone longer "
                     "than the slug unit), -2 (liquid flow larger than the slug body carries)"),
     ("NCAP", "-", "100, or 0 when slug flow cannot exist"),
     ] + _CURVES + [
     ("FSCOR", "1/s", "correlated slug frequency (None when not computed)"),
     ("warnings", "-", "why no curve was returned (tuple of str)")])

_NO_SLUG = {0: "no slug flow at this point",
            -1: "film zone longer than the slug unit",
            -2: "liquid flow larger than the slug body carries"}

_H1_FIELDS = [("HIN", "W/(m2.K)", "tube-side coefficient on the host reference (HTRES 1)"),
              ("NULAM", "-", "laminar / natural-convection Nusselt number (HTRES 2)"),
              ("NUTURB", "-", "turbulent-branch Nusselt number (HTRES 3)"),
              ("QF", "W/m2", "heat flux on the host reference (HTTMP 1)"),
              ("TW", "K", "wall temperature (HTTMP 2)"),
              ("VISW", "Pa.s", "viscosity at the final wall temperature (HTTMP 3)"),
              ("INCONV", "-", "1 when 10 passes did not converge (HTSTA 1)")]
_HB_FIELDS = [("HIN", "W/(m2.K)", "coefficient on the host reference (HTRES 1)"),
              ("HNUC", "W/(m2.K)", "nucleate-boiling part (HTRES 2)"),
              ("HCONV", "W/(m2.K)", "convective part (HTRES 3)"),
              ("FMIX", "-", "boiling-range factor of the nucleate part (HTRES 4)"),
              ("HMIX", "W/(m2.K)", "vapour-resistance coefficient (HTRES 5)"),
              ("QF", "W/m2", "heat flux on the host reference (HTTMP 1)"),
              ("TW", "K", "wall temperature (HTTMP 2)"),
              ("INCONV", "-", "1 when 11 evaluations did not converge (HTSTA 1)"),
              ("IMIX", "-", "code of the boiling-range correction (HTSTA 2)")]
_HC_FIELDS = [("HIN", "W/(m2.K)", "overall condensing-side coefficient (HTRES 1)"),
              ("HFILM", "W/(m2.K)", "film coefficient (HTRES 2)"),
              ("HGRAV", "W/(m2.K)", "gravity part: stratified or falling film (HTRES 3)"),
              ("HSHEAR", "W/(m2.K)", "shear part (HTRES 4)"),
              ("HVAPS", "W/(m2.K)", "vapour-side coefficient (HTRES 5)"),
              ("RMIS", "-", "mass-transfer heat-flux mismatch (HTRES 7)"),
              ("QF", "W/m2", "heat flux on the host reference (HTTMP 1)"),
              ("TW", "K", "wall temperature (HTTMP 2)"),
              ("TI", "K", "condensate-surface temperature (HTTMP 5)"),
              ("INCONV", "-", "0 when the last pass settled; 2 heat flux, 1 wall "
                              "temperature still changing (HTSTA 1)"),
              ("IVST", "-", "vapour-side status 0, 11, 12 or 13 (HTSTA 2)")]
_RECORDS_OUT = [("HTTMP", "-", "the temperature record after the call (tuple)"),
                ("HTRES", "-", "the result record (tuple of 10)"),
                ("HTSTA", "-", "the status record (tuple of 10)"),
                ("warnings", "-", "non-convergence and status notes (tuple of str)")]

_HEAT = {
    "h1tube": ("single-phase in-tube coefficient", _H1_FIELDS),
    "hbtube": ("flow-boiling in-tube coefficient", _HB_FIELDS),
    "hctube": ("condensation in-tube coefficient", _HC_FIELDS),
}
_HEAT_RESULTS = {
    name: _result_class(name.capitalize() + "Result",
                        "Result of %s (%s)." % (name, doc), fields + _RECORDS_OUT)
    for name, (doc, fields) in _HEAT.items()
}
_HEAT_PICK = {  # field -> (record, 1-based position)
    "HIN": ("HTRES", 1), "NULAM": ("HTRES", 2), "NUTURB": ("HTRES", 3),
    "HNUC": ("HTRES", 2), "HCONV": ("HTRES", 3), "FMIX": ("HTRES", 4), "HMIX": ("HTRES", 5),
    "HFILM": ("HTRES", 2), "HGRAV": ("HTRES", 3), "HSHEAR": ("HTRES", 4),
    "HVAPS": ("HTRES", 5), "RMIS": ("HTRES", 7),
    "QF": ("HTTMP", 1), "TW": ("HTTMP", 2), "VISW": ("HTTMP", 3), "TI": ("HTTMP", 5),
    "INCONV": ("HTSTA", 1), "IMIX": ("HTSTA", 2),
    "IVST": ("HTSTA", 2),
}
_IVST = {11: "mass-transfer step not applicable",
         12: "mass-transfer bisection did not converge in 30 steps",
         13: "interface temperature not settled in 5 steps"}


def _record_has_array(value):
    """A record asks for an array call: an array of records (2 or more
    dimensions), or a field (in a mapping or a sequence) that is an array."""
    if value is None or isinstance(value, (str, bytes, bytearray)):
        return False
    if isinstance(value, np.ndarray):
        return value.ndim >= 2
    if hasattr(value, "keys"):
        return any(_calls.is_array(v) for v in value.values())
    if hasattr(value, "__iter__"):
        return any(_calls.is_array(v) for v in value)
    return False


def _record_entries(rec, value, names):
    """(0-based position, value) of a record given as an array of records
    (last axis the positions), a sequence or a mapping (names or 1-based
    positions)."""
    if value is None:
        return []
    if isinstance(value, np.ndarray) and value.ndim >= 2:
        return [(k, value[..., k]) for k in range(value.shape[-1])]
    if hasattr(value, "keys"):
        out = []
        for key, v in value.items():
            if isinstance(key, str):
                if key not in names:
                    raise KeyError("%s has no field %r (named fields: %s)"
                                   % (rec, key, ", ".join(sorted(names))))
                out.append((names[key] - 1, v))
            else:
                pos = operator.index(key)
                if pos < 1:
                    raise ValueError("%s positions start at 1, not %d" % (rec, pos))
                out.append((pos - 1, v))
        return out
    return list(enumerate(value))


_HEAT_ARRAYS = {}


def _struct_dtype(struct):
    """The numpy dtype of a ctypes record, field for field at its offsets."""
    return np.dtype({"names": [f for f, _ in struct._fields_],
                     "formats": [np.float64 if t is ctypes.c_double else np.int32
                                 for _, t in struct._fields_],
                     "offsets": [getattr(struct, f).offset for f, _ in struct._fields_],
                     "itemsize": ctypes.sizeof(struct)})


def _point_arrays_class(exp):
    cls = _HEAT_ARRAYS.get("CALCPOINTRESULTS")
    if cls is None:
        rows = [("NX", "-", "grid size of the record's liquid axis"),
                ("NY", "-", "grid size of the record's gas axis"),
                ("NVALID", "-", "valid curve points, or 0, -1, -2 (see PointResult)"),
                ("NCAP", "-", "100, or 0 where slug flow cannot exist")] + [
            (n, u, m + " (shape + (100,), NaN beyond NVALID)") for n, u, m in _CURVES] + [
            ("FSCOR", "1/s", "correlated slug frequency (NaN where not computed)"),
            ("status", "-", "the map result per element (STATUS_MEANINGS)")]
        ns = {"STATUS_MEANINGS": dict(exp.status_codes), "_status_kind": exp.status_kind,
              "failed": _calls.ArrayResult.failed, "shape": _calls.ArrayResult.shape,
              "meaning": _calls.ArrayResult.meaning, "to_frame": _calls.ArrayResult.to_frame}
        cls = _HEAT_ARRAYS["CALCPOINTRESULTS"] = _calls.result_class(
            "PointArrays", "Result of an array call of CALCPOINTRESULTS: slug-unit curves per "
            "operating point.", rows, eq=False, namespace=ns)
    return cls


def _map_arrays_class(exp):
    cls = _HEAT_ARRAYS.get("CALCMAPRESULTS")
    if cls is None:
        rows = [("NX", "-", "number of liquid velocities, per element (MAPDIM)"),
                ("NY", "-", "number of gas velocities, per element (MAPDIM)"),
                ("VSLGRD", "m/s", "liquid superficial velocities (shape + (NX,))"),
                ("VSGGRD", "m/s", "gas superficial velocities (shape + (NY,))"),
                ("STAB", "Pa/m", "signed stability value per cell (shape + (NX, NY)), "
                                 "NaN for a failed element"),
                ("status", "-", "the map result per element (STATUS_MEANINGS)")]
        ns = {"STATUS_MEANINGS": dict(exp.status_codes), "_status_kind": exp.status_kind,
              "failed": _calls.ArrayResult.failed, "shape": _calls.ArrayResult.shape,
              "meaning": _calls.ArrayResult.meaning, "to_frame": _calls.ArrayResult.to_frame}
        cls = _HEAT_ARRAYS["CALCMAPRESULTS"] = _calls.result_class(
            "MapArrays", "Result of an array call of CALCMAPRESULTS: one map per element, "
            "all of one grid size.", rows, eq=False, namespace=ns)
    return cls


def _heat_arrays_class(export, exp):
    cls = _HEAT_ARRAYS.get(export)
    if cls is None:
        doc, fields = _HEAT[export]
        rows = [(f, u, m + "; array") for f, u, m in fields] + [
            ("HTTMP", "-", "the temperature records after the call (shape + (5,))"),
            ("HTRES", "-", "the result records (shape + (10,))"),
            ("HTSTA", "-", "the status records (shape + (10,))"),
            ("status", "-", "HTSTA(1) per element; STATUS_MEANINGS gives each code's meaning")]
        ns = {"STATUS_MEANINGS": dict(exp.status_codes), "_status_kind": exp.status_kind,
              "failed": _calls.ArrayResult.failed, "shape": _calls.ArrayResult.shape,
              "meaning": _calls.ArrayResult.meaning, "to_frame": _calls.ArrayResult.to_frame}
        cls = _HEAT_ARRAYS[export] = _calls.result_class(
            export.capitalize() + "Arrays", "Result of an array call of %s (%s)." % (export, doc),
            rows, eq=False, namespace=ns)
    return cls


def _record(rec, value, length, kind, names):
    """A ctypes array for a heat-transfer record from a sequence (positions 1,
    2, ... in order) or a mapping (field names or 1-based positions)."""
    ctype = ctypes.c_int32 if kind == "i" else ctypes.c_double
    conv = _as_int32 if kind == "i" else _as_double
    if value is None:
        value = ()
    if hasattr(value, "keys"):
        items = []
        for key, v in value.items():
            if isinstance(key, str):
                if key not in names:
                    raise KeyError("%s has no field %r (named fields: %s)"
                                   % (rec, key, ", ".join(sorted(names))))
                pos = names[key]
            else:
                try:
                    pos = operator.index(key)
                except TypeError:
                    raise TypeError("%s keys are field names or 1-based positions, not %r"
                                    % (rec, key)) from None
                if pos < 1:
                    raise ValueError("%s positions start at 1, not %d" % (rec, pos))
            items.append((pos, v))
        n = max([length] + [p for p, _ in items])
        buf = (ctype * n)()
        for pos, v in items:
            buf[pos - 1] = conv("%s(%d)" % (rec, pos), v)
        return buf
    if isinstance(value, (str, bytes, bytearray)) or not hasattr(value, "__iter__"):
        raise TypeError("%s must be a sequence or a mapping, not %s" % (rec, type(value).__name__))
    seq = list(value)
    buf = (ctype * max(length, len(seq)))()
    for i, v in enumerate(seq):
        buf[i] = conv("%s(%d)" % (rec, i + 1), v)
    return buf


# ------------------------------------------------------------------ library

class Library:
    """One loaded libpipecorr. ``Library()`` searches: the PIPECORR_LIBRARY
    environment variable, a copy next to this package, then the platform's
    normal library search; ``Library(path)`` opens exactly that file.

    Diagnostic lines of a call are captured onto its result (or its
    PipecorrError) instead of being printed."""

    def __init__(self, path=None):
        self._dll, self.path = _loader.open_library(path)
        self._channel = _loader.channel_for(self._dll)
        self._fns = {}
        self._lock = threading.Lock()
        table = T.read(self._dll)
        if table is None:
            raise OSError("%s has no export table (pipecorr_exports): a library older than "
                          "this package" % self.path)
        self.table = {e.name: e for e in table}
        batch = self._dll.pipecorr_batch
        batch.argtypes = [ctypes.c_int32, ctypes.c_int64, ctypes.c_int32, ctypes.c_void_p,
                          ctypes.c_void_p, ctypes.c_void_p]
        batch.restype = ctypes.c_int32
        self._batch = batch
        # The same entry for the scalar path, whose arguments are ready ctypes
        # objects of the prototype's types (c_int32, c_int64, c_int32,
        # c_void_p x 2, None): no per-call conversion.
        self._batch_scalar = ctypes.CFUNCTYPE(ctypes.c_int32)(
            ctypes.cast(batch, ctypes.c_void_p).value)
        msg = self._dll.pipecorr_batch_message
        msg.argtypes = [ctypes.c_int32]
        msg.restype = ctypes.c_char_p
        self._batch_message = lambda rc: (msg(rc) or b"unknown code").decode()
        hw = self._dll.pipecorr_hardware_threads
        hw.argtypes, hw.restype = [], ctypes.c_int32
        self.hardware_threads = hw()
        self.exports = tuple(self.table)
        self._built = {}
        for e in table:
            if all(a.scalar or a.role == T.UNUSED for a in e.args) and e.family in (
                    "twophase", "threephase"):
                fn = _calls.build(self, e)
                self._built[e.name] = fn
                setattr(self, e.name, fn)
        for alias, name in ALIASES.items():
            if name in self._built:
                setattr(self, alias, self._built[name])

    def compare(self, **kw):
        return _compare.compare(self, **kw)

    compare.__doc__ = None  # set below

    def result_classes(self):
        """Every result class of this library's functions."""
        out = []
        for fn in self._built.values():
            out += [fn.plan.result, fn.plan.arrays_result]
        return out + [MapResult, PointResult] + list(_HEAT_RESULTS.values())

    @property
    def IERR_MEANINGS(self):
        """IERR codes of the two-phase correlations: {code: (routine, meaning)}."""
        for e in self.table.values():
            if e.status_kind == T.STATUS_IERR:
                return {c: v for c, v in e.status_codes.items() if c != 0}
        return {}

    def __repr__(self):
        return "pipecorr.Library(%r)" % self.path

    def has(self, name):
        """True when the library exports the routine ``name``."""
        try:
            getattr(self._dll, name)
            return True
        except AttributeError:
            return False

    def _fn(self, name, argtypes, restype=None):
        fn = self._fns.get(name)
        if fn is None:
            with self._lock:
                try:
                    fn = getattr(self._dll, name)
                except AttributeError:
                    raise ExportMissing("%s does not export %s" % (self.path, name)) from None
                fn.argtypes = argtypes
                fn.restype = restype
                self._fns[name] = fn
        return fn

    def _run(self, fn, args):
        lines = self._channel.begin()
        try:
            rc = fn(*args)
        finally:
            self._channel.end()
        return rc, lines

    # Flow-pattern map ------------------------------------------------------
    def _mapin(self, kw, mode):
        rec = MAPIN()
        for name, kind, _, _ in MAPIN_FIELDS:
            if name == "MODE":
                rec.MODE = mode
            elif kind == "d":
                setattr(rec, name, _as_double(name, kw[name]))
            else:
                setattr(rec, name, _as_int32(name, kw[name]))
        return rec

    def _map_error(self, export, code, dim):
        raise PipecorrError(export, code, MAP_RESULTS.get(code, "unknown result"),
                            outputs={"NX": dim.NX, "NY": dim.NY, "NVALID": dim.NVALID,
                                     "NCAP": dim.NCAP})

    def CALCMAPRESULTS(self, arrays="auto", threads=1, errors="status", **kw):
        if any(_calls.is_array(v) for v in kw.values()):
            return self._map_arrays(kw, threads, errors)
        np = _arrays_mode(arrays)
        bound = _MAP_GRID_SIG.bind(**kw)
        bound.apply_defaults()
        rec = self._mapin(bound.arguments, 0)
        pd, pi = ctypes.POINTER(ctypes.c_double), ctypes.POINTER(ctypes.c_int32)
        fn = self._fn("CALCMAPRESULTS",
                      [ctypes.POINTER(MAPIN), pi, pi, ctypes.POINTER(MAPDIM), pd, pd, pd],
                      ctypes.c_int32)
        # The grid size follows from the record; the library confirms it in
        # MAPDIM, and a mismatch is answered with 10 and the true sizes.
        nx = (rec.NDECL - 1) * rec.NPDEC + 1
        ny = (rec.NDECG - 1) * rec.NPDEC + 1
        if not _grid_fits(nx, ny):
            nx = ny = 0
        for _ in range(2):
            dim = MAPDIM(0, 0, 0, 0)
            vsl = (ctypes.c_double * max(nx, 1))()
            vsg = (ctypes.c_double * max(ny, 1))()
            stab = (ctypes.c_double * max(nx * ny, 1))()
            rc, _ = self._run(fn, [ctypes.byref(rec), ctypes.byref(ctypes.c_int32(nx)),
                                   ctypes.byref(ctypes.c_int32(ny)), ctypes.byref(dim),
                                   vsl, vsg, stab])
            if rc == 10 and (dim.NX, dim.NY) != (nx, ny) and _grid_fits(dim.NX, dim.NY):
                nx, ny = dim.NX, dim.NY
                continue
            break
        if rc != 0:
            self._map_error("CALCMAPRESULTS", rc, dim)
        if np is None:
            grid = [[stab[j + k * nx] for k in range(ny)] for j in range(nx)]
        else:
            grid = np.array(stab[:nx * ny], dtype=float).reshape((nx, ny), order="F")
            grid.setflags(write=False)
        return MapResult(NX=nx, NY=ny, VSLGRD=_vector(np, vsl, nx), VSGGRD=_vector(np, vsg, ny),
                         STAB=grid)

    def _mapin_records(self, export, sig, mode, kw, threads, errors):
        """The MAPIN fields of an array call broadcast into one record per
        element (MODE set): threads, the export's table entry, the field
        arrays, the broadcast shape, the element count and the records."""
        if errors not in ("status", "raise"):
            raise ValueError("errors must be 'status' or 'raise', not %r" % (errors,))
        threads = _as_int32("threads", threads)
        bound = sig.bind(**kw)
        bound.apply_defaults()
        exp = self.table[export]
        kinds = {n: k for n, k, _, _ in MAPIN_FIELDS}
        vals = {n: _calls.as_array(n, v, T.T_INT32 if kinds[n] == "i" else T.T_DOUBLE)
                for n, v in bound.arguments.items()}
        try:
            shape = np.broadcast_shapes(*(a.shape for a in vals.values()))
        except ValueError:
            raise ValueError("%s: the argument shapes do not broadcast: %s" % (export, ", ".join(
                "%s %s" % (k, a.shape) for k, a in vals.items() if a.ndim))) from None
        n = int(np.prod(shape, dtype=np.int64))
        recs = np.zeros(n, dtype=_struct_dtype(MAPIN))
        for name, a in vals.items():
            recs[name] = np.broadcast_to(a, shape).ravel()
        recs["MODE"] = mode
        return threads, exp, vals, shape, n, recs

    def _map_arrays(self, kw, threads, errors):
        """CALCMAPRESULTS over arrays of MAPIN fields: one record per element,
        one batch call. Every element has the same grid, so the axes and the
        cells of element i lie at i * NX, i * NY and i * NX * NY."""
        threads, exp, vals, shape, n, recs = self._mapin_records(
            "CALCMAPRESULTS", _MAP_GRID_SIG, 0, kw, threads, errors)
        # The grid size as the scalar call derives it, in 64 bits; one size
        # for the whole call (taken from the grid fields alone, so that an
        # empty call has the size its fields give).
        ndl, ndg, npd = (a.astype(np.int64) for a in np.broadcast_arrays(
            vals["NDECL"], vals["NDECG"], vals["NPDEC"]))
        sizes = set(zip(((ndl - 1) * npd + 1).ravel().tolist(),
                        ((ndg - 1) * npd + 1).ravel().tolist()))
        if len(sizes) > 1:
            varying = [f for f in ("NDECL", "NDECG", "NPDEC")
                       if vals[f].size and (vals[f] != vals[f].flat[0]).any()]
            raise ValueError(
                "CALCMAPRESULTS: every element of an array call needs the same grid size "
                "(NX = (NDECL - 1) * NPDEC + 1, NY = (NDECG - 1) * NPDEC + 1); %s give %d "
                "sizes: call once per grid size" % (", ".join(varying), len(sizes)))
        nx, ny = sizes.pop() if sizes else (0, 0)
        if not _grid_fits(nx, ny):
            nx = ny = 0
        dims = np.zeros(n, dtype=_struct_dtype(MAPDIM))
        # Element i's axes and cells start at i * width; a width of at least
        # 1 keeps the elements' items apart when the grid is empty.
        width = dict(VSLGRD=max(nx, 1), VSGGRD=max(ny, 1), STAB=max(nx * ny, 1))
        bufs = {k: np.full((n, w), np.nan) for k, w in width.items()}
        status = np.zeros(n, dtype=np.int32)
        if n:
            data = dict(MAPIN=(recs, 1), NXC=(np.array(nx, dtype=np.int32), 0),
                        NYC=(np.array(ny, dtype=np.int32), 0), MAPDIM=(dims, 1),
                        STATUS=(status, 1), **{k: (bufs[k], width[k]) for k in bufs})
            ptrs = (ctypes.c_void_p * len(exp.args))()
            strides = (ctypes.c_int64 * len(exp.args))()
            for a in exp.args:
                x, stride = data[a.name]
                ptrs[a.index], strides[a.index] = x.ctypes.data, stride
            bad = ctypes.c_int32(-1)
            rc = self._batch(exp.index, n, threads, ptrs, strides, ctypes.byref(bad))
            if rc != T.BATCH_OK:
                raise ValueError("CALCMAPRESULTS: %s" % self._batch_message(rc))
        vsl, vsg = bufs["VSLGRD"][:, :nx], bufs["VSGGRD"][:, :ny]
        stab = bufs["STAB"][:, :nx * ny].reshape(n, ny, nx)  # liquid index fastest
        # A failed element reads NaN throughout, as the scalar call returns
        # nothing for it (code 30 leaves what was computed; it is not a map).
        bad = status != 0
        vsl[bad], vsg[bad], stab[bad] = np.nan, np.nan, np.nan
        if errors == "raise" and bad.any():
            k = int(np.flatnonzero(bad)[0])
            raise PipecorrError("CALCMAPRESULTS", int(status[k]),
                                MAP_RESULTS.get(int(status[k]), "unknown result"),
                                index=tuple(int(i) for i in np.unravel_index(k, shape)))
        cls = _map_arrays_class(exp)
        return cls(NX=dims["NX"].reshape(shape), NY=dims["NY"].reshape(shape),
                   VSLGRD=vsl.reshape(shape + (nx,)), VSGGRD=vsg.reshape(shape + (ny,)),
                   STAB=stab.swapaxes(1, 2).reshape(shape + (nx, ny)),
                   status=status.reshape(shape))

    def CALCPOINTRESULTS(self, arrays="auto", threads=1, errors="status", **kw):
        if any(_calls.is_array(v) for v in kw.values()):
            return self._point_arrays(kw, threads, errors)
        np = _arrays_mode(arrays)
        bound = _MAP_POINT_SIG.bind(**kw)
        bound.apply_defaults()
        rec = self._mapin(bound.arguments, 1)
        pd, pi = ctypes.POINTER(ctypes.c_double), ctypes.POINTER(ctypes.c_int32)
        fn = self._fn("CALCPOINTRESULTS",
                      [ctypes.POINTER(MAPIN), pi, ctypes.POINTER(MAPDIM)] + [pd] * 8,
                      ctypes.c_int32)
        npt = 100
        dim = MAPDIM(0, 0, 0, 0)
        curves = [(ctypes.c_double * npt)() for _ in _CURVES]
        fscor = ctypes.c_double(math.nan)
        rc, _ = self._run(fn, [ctypes.byref(rec), ctypes.byref(ctypes.c_int32(npt)),
                               ctypes.byref(dim)] + curves + [ctypes.byref(fscor)])
        if rc != 0:
            self._map_error("CALCPOINTRESULTS", rc, dim)
        n = max(dim.NVALID, 0) if dim.NCAP > 0 else 0
        n = min(n, npt)
        values = {c[0]: _vector(np, buf, n) for c, buf in zip(_CURVES, curves)}
        notes = () if n > 0 else (_NO_SLUG.get(dim.NVALID, "no valid curve point"),)
        return PointResult(NX=dim.NX, NY=dim.NY, NVALID=dim.NVALID, NCAP=dim.NCAP, **values,
                           FSCOR=_stored_double(fscor.value) if dim.NCAP > 0 else None,
                           warnings=notes)

    def _point_arrays(self, kw, threads, errors):
        """CALCPOINTRESULTS over arrays of MAPIN fields: one record per
        element, one batch call; curves of 100 values per element, NaN beyond
        the valid points."""
        threads, exp, vals, shape, n, recs = self._mapin_records(
            "CALCPOINTRESULTS", _MAP_POINT_SIG, 1, kw, threads, errors)
        npt = np.array(exp.arg("NPT").default or 100, dtype=np.int32)
        dims = np.zeros(n, dtype=_struct_dtype(MAPDIM))
        curves = {c[0]: np.full((n, int(npt)), np.nan) for c in _CURVES}
        fscor = np.full(n, np.nan)
        status = np.zeros(n, dtype=np.int32)
        if n:
            ptrs = (ctypes.c_void_p * len(exp.args))()
            strides = (ctypes.c_int64 * len(exp.args))()
            data = dict(MAPIN=(recs, 1), NPT=(npt, 0), MAPDIM=(dims, 1), FSCOR=(fscor, 1),
                        STATUS=(status, 1), **{k: (v, int(npt)) for k, v in curves.items()})
            for a in exp.args:
                x, stride = data[a.name]
                ptrs[a.index], strides[a.index] = x.ctypes.data, stride
            bad = ctypes.c_int32(-1)
            rc = self._batch(exp.index, n, threads, ptrs, strides, ctypes.byref(bad))
            if rc != T.BATCH_OK:
                raise ValueError("CALCPOINTRESULTS: %s" % self._batch_message(rc))
        # Only the first NVALID values of a curve are the point's (the scalar
        # call returns those); the rest read NaN.
        valid = np.where(dims["NCAP"] > 0, np.clip(dims["NVALID"], 0, int(npt)), 0)
        beyond = np.arange(int(npt))[None, :] >= valid[:, None]
        for v in curves.values():
            v[beyond] = np.nan
        if errors == "raise" and status.any():
            k = int(np.flatnonzero(status)[0])
            raise PipecorrError("CALCPOINTRESULTS", int(status[k]),
                                MAP_RESULTS.get(int(status[k]), "unknown result"),
                                index=tuple(int(i) for i in np.unravel_index(k, shape)))
        cls = _point_arrays_class(exp)
        return cls(**{f: dims[f].reshape(shape) for f in ("NX", "NY", "NVALID", "NCAP")},
                   **{k: v.reshape(shape + (int(npt),)) for k, v in curves.items()},
                   FSCOR=fscor.reshape(shape), status=status.reshape(shape))

    # Heat transfer ---------------------------------------------------------
    def _heat(self, export, HTOPT, HTGEO, HTFLO, HTPRP, HTTMP, HTRES, threads=1,
              errors="status"):
        given = {"HTOPT": HTOPT, "HTGEO": HTGEO, "HTFLO": HTFLO, "HTPRP": HTPRP,
                 "HTTMP": HTTMP, "HTRES": HTRES, "HTSTA": None}
        if any(_record_has_array(v) for v in given.values()):
            return self._heat_arrays(export, given, threads, errors)
        bufs = {}
        for rec, (length, kind, names) in HEAT_RECORDS.items():
            bufs[rec] = _record(rec, given[rec], length, kind, names)
        pd, pi = ctypes.POINTER(ctypes.c_double), ctypes.POINTER(ctypes.c_int32)
        fn = self._fn(export, [pi, pd, pd, pd, pd, pd, pi])
        order = ("HTOPT", "HTGEO", "HTFLO", "HTPRP", "HTTMP", "HTRES", "HTSTA")
        self._run(fn, [bufs[r] for r in order])
        recs = {r: tuple(bufs[r]) for r in ("HTTMP", "HTRES", "HTSTA")}
        _, fields = _HEAT[export]
        out = {}
        for f, _, _ in fields:
            rec, pos = _HEAT_PICK[f]
            out[f] = recs[rec][pos - 1]
        notes = []
        sta1, sta2 = recs["HTSTA"][0], recs["HTSTA"][1]
        if sta1 in HEAT_STATUS:
            notes.append("%s: %s (HTSTA(1) = %d)" % (export, HEAT_STATUS[sta1], sta1))
        elif export == "h1tube" and sta1 == 1:
            notes.append("h1tube: iteration did not converge in 10 passes (INCONV = 1)")
        elif export == "hbtube" and sta1 == 1:
            notes.append("hbtube: 11 evaluations did not converge (INCONV = 1)")
        elif export == "hctube":
            if sta1 in (1, 2):
                notes.append("hctube: the last pass did not settle (HTSTA(1) = %d)" % sta1)
            if sta2 in _IVST:
                notes.append("hctube: vapour side: %s (IVST = %d)" % (_IVST[sta2], sta2))
        return _HEAT_RESULTS[export](**out, **recs, warnings=tuple(notes))

    def _heat_arrays(self, export, given, threads, errors):
        """Records of arrays: every field broadcast to one shape, the records
        laid out element after element, one batch call."""
        if errors not in ("status", "raise"):
            raise ValueError("errors must be 'status' or 'raise', not %r" % (errors,))
        threads = _as_int32("threads", threads)
        exp = self.table[export]
        entries = {}
        for rec in ("HTOPT", "HTGEO", "HTFLO", "HTPRP", "HTTMP", "HTRES"):
            _, kind, names = HEAT_RECORDS[rec]
            items = exp.arg(rec).items
            entries[rec] = {}
            for pos, v in _record_entries(rec, given[rec], names):
                if pos >= items:
                    raise ValueError("%s(%d): the record has %d positions" % (rec, pos + 1, items))
                entries[rec][pos] = _calls.as_array("%s(%d)" % (rec, pos + 1), v,
                                                    T.T_INT32 if kind == "i" else T.T_DOUBLE)
        arrays = [a for e in entries.values() for a in e.values()]
        try:
            shape = np.broadcast_shapes(*(a.shape for a in arrays))
        except ValueError:
            raise ValueError("%s: the record fields' shapes do not broadcast: %s" % (
                export, ", ".join("%s(%d) %s" % (r, p + 1, a.shape) for r, e in entries.items()
                                  for p, a in e.items() if a.ndim))) from None
        bufs = {}
        for a in exp.args:
            dtype = np.int32 if a.type == T.T_INT32 else np.float64
            if a.role == T.STATUS:
                bufs[a.name] = np.zeros(shape, dtype=np.int32)
                continue
            buf = np.zeros(shape + (a.items,), dtype=dtype)
            for pos, v in entries.get(a.name, {}).items():
                buf[..., pos] = v
            bufs[a.name] = buf
        n = int(np.prod(shape, dtype=np.int64))
        if n:
            ptrs = (ctypes.c_void_p * len(exp.args))()
            strides = (ctypes.c_int64 * len(exp.args))()
            for a in exp.args:
                ptrs[a.index] = bufs[a.name].ctypes.data
                strides[a.index] = 1 if a.role == T.STATUS else a.items
            bad = ctypes.c_int32(-1)
            rc = self._batch(exp.index, n, threads, ptrs, strides, ctypes.byref(bad))
            if rc != T.BATCH_OK:
                raise ValueError("%s: %s" % (export, self._batch_message(rc)))
        out = {}
        for f, _, _ in _HEAT[export][1]:
            rec, pos = _HEAT_PICK[f]
            out[f] = np.ascontiguousarray(bufs[rec][..., pos - 1])
        return _heat_arrays_class(export, exp)(**out, HTTMP=bufs["HTTMP"], HTRES=bufs["HTRES"],
                                               HTSTA=bufs["HTSTA"], status=bufs["STATUS"])

    def h1tube(self, *, HTOPT, HTGEO, HTFLO, HTPRP, HTTMP=None, HTRES=None, threads=1,
               errors="status"):
        return self._heat("h1tube", HTOPT, HTGEO, HTFLO, HTPRP, HTTMP, HTRES, threads, errors)

    def hbtube(self, *, HTOPT, HTGEO, HTFLO, HTPRP, HTTMP=None, HTRES=None, threads=1,
               errors="status"):
        return self._heat("hbtube", HTOPT, HTGEO, HTFLO, HTPRP, HTTMP, HTRES, threads, errors)

    def hctube(self, *, HTOPT, HTGEO, HTFLO, HTPRP, HTTMP=None, HTRES=None, threads=1,
               errors="status"):
        return self._heat("hctube", HTOPT, HTGEO, HTFLO, HTPRP, HTTMP, HTRES, threads, errors)


_E = inspect.Parameter.empty


_MAP_GRID_SIG = _signature(_map_params(("ISTL", "ISTG", "NDECL", "NDECG", "NPDEC")))
_MAP_POINT_SIG = _signature(_map_params(("VSL", "VSG")))
_MAP_DOC = "\n".join("    %-6s [%s] %s" % (n, u, m) for n, _, u, m in MAPIN_FIELDS
                     if n != "MODE")
for _name, _what, _res, _sig in (
        ("CALCMAPRESULTS", "stability value on a logarithmic grid of superficial velocities "
                           "(VSL and VSG of the record are not used)", "MapResult",
         _MAP_GRID_SIG),
        ("CALCPOINTRESULTS", "slug-unit curves at the record's (VSL, VSG)", "PointResult",
         _MAP_POINT_SIG)):
    _m = getattr(Library, _name)
    _point = _name == "CALCPOINTRESULTS"
    _m.__signature__ = inspect.Signature(
        [inspect.Parameter("self", inspect.Parameter.POSITIONAL_ONLY),
         inspect.Parameter("arrays", inspect.Parameter.KEYWORD_ONLY, default="auto"),
         inspect.Parameter("threads", inspect.Parameter.KEYWORD_ONLY, default=1),
         inspect.Parameter("errors", inspect.Parameter.KEYWORD_ONLY, default="status")]
        + list(_sig.parameters.values()))
    _m.__doc__ = ("%s: %s.\n\nKeyword arguments (the fields of MAPIN; MODE is set by the "
                  "binding):\n%s\n    arrays  'numpy' arrays (the default, 'auto') or 'list'"
                  "\n\nReturns %s; a non-zero result raises PipecorrError."
                  % (_name, _what, _MAP_DOC, _res))
    if _point:
        _m.__doc__ += (
            "\n\nArrays: any field may be a numpy array or a sequence; the fields broadcast "
            "by numpy's\nrules and every operating point is evaluated in one batch call "
            "(threads=: 1 the\ncalling thread, 0 every hardware thread). The result, "
            "PointArrays, has the curves as\narrays of shape + (100,), NaN beyond each "
            "point's NVALID, and the map result per\nelement in status (errors='raise' "
            "raises for the first non-zero one).")
    else:
        _m.__doc__ += (
            "\n\nArrays: any field may be a numpy array or a sequence; the fields broadcast "
            "by numpy's\nrules and every map is evaluated in one batch call (threads=: 1 the "
            "calling thread,\n0 every hardware thread). Every element must have the same grid "
            "size (NDECL,\nNDECG, NPDEC; ValueError otherwise). The result, MapArrays, has "
            "VSLGRD and VSGGRD\nof shape + (NX,) and shape + (NY,), STAB of shape + (NX, NY), "
            "NaN for a failed\nelement, and the map result per element in status "
            "(errors='raise' raises for the\nfirst non-zero one).")

_HEAT_DOC = (
    "%s: %s.\n\nRecords, each a sequence (positions 1, 2, ... in order) or a mapping from "
    "field names or 1-based positions to values; missing positions are 0:\n"
    "    HTOPT  integers: IORNT, IBC, IFLD, IMTH, IVAP, IDSH\n"
    "    HTGEO  NTUBE, D [m], ATUBE [m2], AIN, AOUT, XSTART [m], TLEN [m]\n"
    "    HTFLO  W [kg/s], TOUT [K], HOUT [W/(m2.K)], HLO (4), HVAP (6), DPFR (10), SINCL (11)\n"
    "    HTPRP  RHOL, CPL, VISL, KL, SIGMA, TVP, BETAL, HFG (1-8); RHOV, CPV, VISV, KV, CPX,\n"
    "           -, BETAV, TBUB, TDEW, TVCODE (11-20); PSAT, TB, -, XQ, ZFAC, HFGM (21-26);\n"
    "           DTV1, DTV2 (31, 32); YV, DYDT (41, 42); RMH (45)\n"
    "    HTTMP  QF [W/m2], TW [K], VISW [Pa.s], -, TI [K] (in and out)\n"
    "    HTRES  starting estimates (position 1, and 2 for hctube); default none\n\n"
    "Returns %s.\n\nArrays: a field's value may be a numpy array or a sequence (and a record an\n"
    "array of records, positions along the last axis); the fields broadcast by numpy's\n"
    "rules and every element is evaluated in one batch call (threads=: 1 the calling\n"
    "thread, 0 every hardware thread). The result, %sArrays, holds the named\n"
    "outputs as arrays, the records after the call and the per-element status.")
for _name, (_doc, _f) in _HEAT.items():
    getattr(Library, _name).__doc__ = _HEAT_DOC % (_name, _doc,
                                                   _HEAT_RESULTS[_name].__name__,
                                                   _name.capitalize())


# Short names of exports.
ALIASES = {"gow": "GOW_MOD_mp_gow", "beggs_brill": "pipecorr_beggs_brill"}

# Exports written out here (records as arguments); the rest come from the table.
RECORD_EXPORTS = ("CALCMAPRESULTS", "CALCPOINTRESULTS", "h1tube", "hbtube", "hctube")

Library.compare.__doc__ = _compare.compare.__doc__
