"""Functions built from the library's export table for the exports whose
arguments are single numbers (the two-phase correlations and the three-phase
model): keyword arguments as the table names them, numpy broadcasting over
any of them, one call of the batch entry per call.

A scalar call packs its numbers into a buffer the call owns and evaluates one
element through the generic batch entry: one foreign call of six arguments
instead of one argument conversion per export argument. An array call
broadcasts its inputs by numpy's rules and passes each as a pointer and an
element stride (stride 0 for a single value), so nothing is copied that need
not be."""

import ctypes
import dataclasses
import math
import operator
import struct

import numpy as np

from . import _table as T

INT_SENTINEL = -(2 ** 31)  # never a value an export stores
_I32_MIN, _I32_MAX = -(2 ** 31), 2 ** 31 - 1

# Types whose values the packing converts exactly as float() and
# operator.index() would: a call with only these takes the fast path.
_FAST_TYPES = frozenset([float, int, bool, np.float64, np.float32, np.float16, np.int64,
                         np.int32, np.int16, np.int8, np.uint64, np.uint32, np.uint16, np.uint8,
                         np.bool_])
_PACK_ERRORS = (struct.error, TypeError, OverflowError, ValueError)

RESULT_NAMES = {"GOW_MOD_mp_gow": "GowResult"}


def result_name(export):
    """Pipes6Result, PipecorrBeggsBrillResult, GowResult, ..."""
    return RESULT_NAMES.get(export, "".join(p.capitalize() for p in export.split("_")) + "Result")


class PipecorrError(Exception):
    """A call failed: a negative IERR of a two-phase correlation, a non-zero
    result of a map export, or (code 0) input the three-phase model rejects.

    Attributes: ``export`` (the export called), ``code`` (IERR or the map
    result), ``routine`` (the routine the code belongs to), ``meaning``,
    ``lines`` (the diagnostic lines of the call, blank lines included) and
    ``outputs`` (a dict of the outputs the library stored before it returned;
    outputs it did not store are absent). An array call with
    ``errors="raise"`` also sets ``index``, the index of the first failing
    element (None for a scalar call)."""

    def __init__(self, export, code, meaning, routine=None, lines=(), outputs=None, index=None):
        self.export = export
        self.code = code
        self.meaning = meaning
        self.routine = routine
        self.lines = tuple(lines)
        self.outputs = dict(outputs or {})
        self.index = index
        who = "%s: " % routine if routine else ""
        at = " at element %s" % (index,) if index is not None else ""
        super().__init__("%s returned %d%s (%s%s)" % (export, code, at, who, meaning))


# --------------------------------------------------------------- argument checks

def as_int32(name, value):
    try:
        v = operator.index(value)
    except TypeError:
        raise TypeError("%s must be an integer, not %s" % (name, type(value).__name__)) from None
    if not _I32_MIN <= v <= _I32_MAX:
        raise ValueError("%s = %d does not fit a 32-bit integer" % (name, v))
    return v


def as_double(name, value):
    # float() would also read text ("0.1"); an argument is a number or a mistake.
    if isinstance(value, (str, bytes, bytearray)):
        raise TypeError("%s must be a real number, not %r" % (name, value))
    try:
        return float(value)
    except (TypeError, ValueError):
        raise TypeError("%s must be a real number, not %r" % (name, value)) from None
    except OverflowError:
        raise ValueError("%s = %r is beyond the range of a double" % (name, value)) from None


def is_array(v):
    """An argument value that asks for an array call: a numpy array of any
    dimension, or a sequence (list, tuple, ...)."""
    if isinstance(v, np.ndarray):
        return True
    if isinstance(v, (str, bytes, bytearray)) or type(v) in _FAST_TYPES:
        return False
    try:
        return np.ndim(v) > 0
    except ValueError:  # ragged nesting: an array call that np.asarray will refuse
        return True


def as_array(name, value, kind):
    """value as an aligned numpy array of float64 (kind T_DOUBLE) or int32
    (T_INT32), refusing text and, for integers, fractions and values beyond
    32 bits. (Arrays a process receives from elsewhere, such as a dask
    worker's, may start at any byte; the library reads whole doubles.)"""
    x = _as_array(name, value, kind)
    return x if x.flags.aligned else x.copy()


def _as_array(name, value, kind):
    try:
        x = np.asarray(value)
    except (ValueError, TypeError) as exc:
        raise ValueError("%s: not an array of numbers (%s)" % (name, exc)) from None
    k = x.dtype.kind
    if kind == T.T_DOUBLE:
        if k in "fiub":
            return x.astype(np.float64, copy=False)
        if k == "O":
            try:
                return x.astype(np.float64)
            except OverflowError:
                raise ValueError("%s: a value is beyond the range of a double" % name) from None
            except (TypeError, ValueError):
                pass
        raise TypeError("%s must be real numbers, not an array of %s" % (name, x.dtype))
    if k == "O":
        try:
            x = np.array([as_int32(name, v) for v in x.ravel()], dtype=np.int64).reshape(x.shape)
        except (TypeError, ValueError):
            raise TypeError("%s must be integers" % name) from None
        k = "i"
    if k in "iub":
        if x.size and (x.min() < _I32_MIN or x.max() > _I32_MAX):
            raise ValueError("%s: a value does not fit a 32-bit integer" % name)
        return x.astype(np.int32, copy=False)
    raise TypeError("%s must be integers, not an array of %s" % (name, x.dtype))


# --------------------------------------------------------------- result classes

_CLASSES = {}


def result_class(name, doc, fields, frozen=True, eq=True, namespace=None):
    """A dataclass whose docstring lists every field with its unit; one class
    per name and field list, shared by every Library of the same library."""
    key = (name, tuple(fields))
    cls = _CLASSES.get(key)
    if cls is None:
        cls = dataclasses.make_dataclass(name, [(f, object) for f, _, _ in fields],
                                         frozen=frozen, eq=eq, namespace=namespace)
        rows = ["    %-8s [%s] %s" % (f, u, m) for f, u, m in fields]
        cls.__doc__ = doc + "\n\nFields:\n" + "\n".join(rows)
        cls.__module__ = "pipecorr"
        cls.__qualname__ = name
        _CLASSES[key] = cls
    return cls


_DIAG_FIELDS = (
    ("lines", "-", "diagnostic lines of the call (tuple of str, blank lines included)"),
    ("warnings", "-", "the non-blank diagnostic lines: warnings and notes (tuple of str)"),
)


class ArrayResult:
    """Methods shared by the array results."""

    @property
    def failed(self):
        """Boolean array: True where the element failed (its outputs are NaN
        where the export did not store them)."""
        if self._status_kind == T.STATUS_HTSTA:
            return np.zeros(self.status.shape, dtype=bool)
        return self.status != 0

    @property
    def shape(self):
        return self.status.shape

    def meaning(self, code):
        """(name, meaning) of a status code."""
        return self.STATUS_MEANINGS.get(int(code), ("", "unknown status"))

    def to_frame(self):
        """The result as a pandas DataFrame, one row per element (pandas is
        imported here; it is optional)."""
        import pandas as pd
        # One column per field of the element shape (records stay out).
        cols = {f.name: np.ravel(getattr(self, f.name)) for f in dataclasses.fields(self)
                if np.shape(getattr(self, f.name)) == self.shape}
        return pd.DataFrame(cols)


def _array_result_class(exp, outputs):
    name = result_name(exp.name)[:-len("Result")] + "Arrays"
    fields = [(a.name, a.unit, a.meaning + ("; NaN where not stored" if a.type == T.T_DOUBLE
                                            else "; float, NaN where not stored"))
              for a in outputs]
    st = exp.args[exp.status_arg]
    fields.append(("status", "-", "per-element status (%s): STATUS_MEANINGS gives each code's "
                                  "(routine, meaning)" % st.name))
    ns = {"STATUS_MEANINGS": dict(exp.status_codes), "_status_kind": exp.status_kind,
          "failed": ArrayResult.failed, "shape": ArrayResult.shape,
          "meaning": ArrayResult.meaning, "to_frame": ArrayResult.to_frame}
    return result_class(name, "Result of an array call of %s (%s): arrays of the broadcast "
                              "shape." % (exp.name, exp.summary), fields, eq=False, namespace=ns)


# --------------------------------------------------------------- the call builder

class Scratch:
    """Storage of one scalar call: the packed items and the pointer and
    stride tables that point into them."""
    __slots__ = ("buf", "arrays", "strides", "aa", "sa")
    # aa, sa: the addresses of the tables as ctypes objects, passed as they are

    def __init__(self, size, offsets):
        self.buf = ctypes.create_string_buffer(max(size, 8))
        base = ctypes.addressof(self.buf)
        self.arrays = (ctypes.c_void_p * len(offsets))(
            *[None if o is None else base + o for o in offsets])
        self.strides = (ctypes.c_int64 * len(offsets))()
        self.aa = ctypes.c_void_p(ctypes.addressof(self.arrays))
        self.sa = ctypes.c_void_p(ctypes.addressof(self.strides))


class Plan:
    """What one export's generated function needs: the table entry, the
    layout of a scalar call's buffer and the result classes."""

    def __init__(self, lib, exp):
        self.lib, self.exp = lib, exp
        # Keyword arguments in the export's order, the print flag last.
        self.params = ([a for a in exp.args if a.role in (T.IN, T.INOUT)]
                       + [a for a in exp.args if a.role == T.FLAG])
        # Optional inputs take the table's defaults; the print flag's default
        # is this binding's (1 for a scalar call, off for an array call).
        self.defaults = {a.name: (None if a.role == T.FLAG else
                                  _REQUIRED if a.default is T.NO_DEFAULT else a.default)
                         for a in self.params}
        self.outputs = [a for a in exp.args if a.role in (T.OUT, T.INOUT)]
        self.status = exp.args[exp.status_arg]
        self.flag = next((a for a in exp.args if a.role == T.FLAG), None)

        # Buffer layout: input doubles, input ints, then the outputs (doubles,
        # then ints with the status) read back in one unpack.
        in_d = [a for a in self.params if a.role != T.INOUT and a.type == T.T_DOUBLE]
        in_i = [a for a in self.params if a.role != T.INOUT and a.type == T.T_INT32]
        out_d = [a for a in self.outputs if a.type == T.T_DOUBLE]
        out_i = [a for a in self.outputs if a.type == T.T_INT32]
        if self.status not in out_i:
            out_i.append(self.status)
        self.in_order = in_d + in_i
        self.out_order = out_d + out_i
        in_fmt = "@" + "d" * len(in_d) + "i" * len(in_i)
        out_fmt = "@" + "d" * len(out_d) + "i" * len(out_i)
        self.out_offset = struct.calcsize(in_fmt + "0d")
        self.pack = struct.Struct(in_fmt + "0d" + out_fmt[1:]).pack_into
        self.unpack = struct.Struct(out_fmt).unpack_from
        offsets = [None] * len(exp.args)
        pos = 0
        for a in in_d:
            offsets[a.index] = pos
            pos += 8
        for a in in_i:
            offsets[a.index] = pos
            pos += 4
        pos = self.out_offset
        for a in out_d:
            offsets[a.index] = pos
            pos += 8
        for a in out_i:
            offsets[a.index] = pos
            pos += 4
        for a in exp.args:
            if offsets[a.index] is None and a.role not in (T.UNUSED,):
                raise RuntimeError("%s: argument %s has no place in a scalar call"
                                   % (exp.name, a.name))
        self.size, self.offsets = pos, offsets
        self.pool = []

        rname = result_name(exp.name)
        fields = [(a.name, a.unit, a.meaning) for a in self.outputs]
        if self.flag is not None:
            fields += list(_DIAG_FIELDS)
        self.result = result_class(
            rname, "Result of %s (%s). An output the library did not store is None."
            % (exp.name, exp.summary), fields)
        self.arrays_result = _array_result_class(exp, self.outputs)

    def scratch(self):
        return Scratch(self.size, self.offsets)

    # -- errors of a scalar call -------------------------------------------
    def scalar_failure(self, out, lines):
        """The PipecorrError of a scalar call whose status is not 0."""
        exp = self.exp
        vals = dict(zip((a.name for a in self.out_order), out))
        code = vals[self.status.name]
        stored = {}
        for a in self.outputs:
            v = vals[a.name]
            if (a.type == T.T_DOUBLE and not math.isnan(v)) or \
                    (a.type == T.T_INT32 and v != INT_SENTINEL):
                stored[a.name] = v
        if exp.status_kind == T.STATUS_GOW:
            return PipecorrError(exp.name, 0, "input outside the model's domain or no finite result",
                                 outputs=stored)
        routine, meaning = exp.status_codes.get(code, (None, "unknown status"))
        return PipecorrError(exp.name, code, meaning, routine or None, lines, stored)

    # -- array calls ---------------------------------------------------------
    def array_call(self, kw, threads, errors):
        exp = self.exp
        if errors not in ("status", "raise"):
            raise ValueError("errors must be 'status' or 'raise', not %r" % (errors,))
        threads = as_int32("threads", threads)
        given = {}
        for a in self.params:
            v = kw[a.name]
            if v is None and a.role == T.FLAG:
                continue  # no diagnostics
            given[a.name] = as_array(a.name, v, a.type)
        try:
            shape = np.broadcast_shapes(*(x.shape for x in given.values()))
        except ValueError:
            raise ValueError("%s: the argument shapes do not broadcast: %s" % (
                exp.name, ", ".join("%s %s" % (k, x.shape) for k, x in given.items()
                                    if x.ndim))) from None
        n = int(np.prod(shape, dtype=np.int64))
        nargs = len(exp.args)
        ptrs = (ctypes.c_void_p * nargs)()
        strides = (ctypes.c_int64 * nargs)()
        keep, outs = [], {}
        for a in exp.args:
            if a.role in (T.IN, T.FLAG):
                if a.name not in given:
                    continue
                x = given[a.name]
                if x.size == 1:
                    x = np.ascontiguousarray(x.reshape(()))
                    stride = 0
                elif x.ndim == 1 and x.shape == shape and x.strides[0] % x.itemsize == 0 \
                        and x.flags.aligned:
                    stride = x.strides[0] // x.itemsize
                else:
                    x = np.ascontiguousarray(np.broadcast_to(x, shape))
                    stride = 1
                keep.append(x)
                ptrs[a.index] = x.ctypes.data
                strides[a.index] = stride
            elif a.role in (T.OUT, T.INOUT, T.STATUS):
                if a.role == T.INOUT:
                    y = np.array(np.broadcast_to(given[a.name], shape), dtype=np.float64,
                                 order="C")
                elif a.role == T.STATUS:
                    y = np.zeros(shape, dtype=np.int32)
                elif a.type == T.T_DOUBLE:
                    y = np.full(shape, np.nan)
                else:
                    y = np.full(shape, INT_SENTINEL, dtype=np.int32)
                outs[a.name] = y
                ptrs[a.index] = y.ctypes.data if y.size else None
                strides[a.index] = 1
        if n == 0:
            return self._arrays(outs, shape, errors)
        bad = ctypes.c_int32(-1)
        rc = self.lib._batch(exp.index, n, threads, ptrs, strides, ctypes.byref(bad))
        if rc != T.BATCH_OK:
            which = exp.args[bad.value].name if 0 <= bad.value < nargs else None
            raise ValueError("%s: %s%s" % (exp.name, self.lib._batch_message(rc),
                                           " (argument %s)" % which if which else ""))
        return self._arrays(outs, shape, errors)

    def _arrays(self, outs, shape, errors):
        status = outs[self.status.name]
        fields = {}
        for a in self.outputs:
            y = outs[a.name]
            if a.type == T.T_INT32:
                f = y.astype(np.float64)
                f[y == INT_SENTINEL] = np.nan
                y = f
            fields[a.name] = y
        res = self.arrays_result(**fields, status=status)
        if errors == "raise" and self.exp.status_kind != T.STATUS_HTSTA:
            bad = np.flatnonzero(status)
            if bad.size:
                k = int(bad[0])
                idx = np.unravel_index(k, shape) if shape else ()
                code = int(status.ravel()[k])
                stored = {name: (int(v) if self.exp.arg(name).type == T.T_INT32 else float(v))
                          for name, v in ((n, fields[n].ravel()[k]) for n in fields)
                          if not math.isnan(v)}
                routine, meaning = self.exp.status_codes.get(code, (None, "unknown status"))
                raise PipecorrError(self.exp.name, code, meaning, routine or None, (), stored,
                                    index=tuple(int(i) for i in idx))
        return res


class _Required:
    def __repr__(self):
        return "<required>"


_REQUIRED = _Required()


def _doc(plan):
    exp = plan.exp
    rows = []
    for a in plan.params:
        if a.role == T.FLAG:
            rows.append("    %-7s [-] print flag; default: 1 for a scalar call (diagnostic lines "
                        "captured on the result, never printed), off for an array call" % a.name)
        else:
            d = plan.defaults[a.name]
            rows.append("    %-7s [%s] %s%s" % (a.name, a.unit, a.meaning,
                                                 "" if d is _REQUIRED else "; default %r" % d))
    kind = {T.STATUS_IERR: "A negative IERR raises PipecorrError (code, meaning, lines, "
                           "stored outputs).",
            T.STATUS_GOW: "Input outside the model raises PipecorrError (code 0)."}
    return (
        "%s: %s.\n\nKeyword arguments (SI units), each a number, a sequence or a numpy array; "
        "arrays broadcast\nagainst each other by numpy's rules:\n%s\n    threads [-] array calls: "
        "1 on the calling thread (default), n threads, 0 every\n            hardware thread "
        "(results identical)\n    errors  [-] array calls: 'status' (default) returns the "
        "per-element status, 'raise'\n            raises PipecorrError for the first failing "
        "element\n\nA scalar call returns %s. %s\nAn array call returns %s: arrays of the "
        "broadcast shape, NaN where an output was not\nstored, the per-element status in "
        "``status`` (its meanings in STATUS_MEANINGS)."
        % (exp.name, exp.summary, "\n".join(rows), plan.result.__name__,
           kind.get(exp.status_kind, ""), plan.arrays_result.__name__))


def build(lib, exp):
    """The function of one export, bound to the library's batch entry."""
    plan = Plan(lib, exp)
    names = [a.name for a in plan.params]
    sig = []
    for a in plan.params:
        d = plan.defaults[a.name]
        sig.append(a.name if d is _REQUIRED else "%s=%r" % (a.name, d))
    sig += ["threads=1", 'errors="status"']
    flag = plan.flag.name if plan.flag is not None else None
    fast = ", ".join(names) + ("," if len(names) == 1 else "")
    packed = [a.name for a in plan.in_order]
    for a in plan.out_order:
        if a.role == T.INOUT:
            packed.append(a.name)
        elif a is plan.status or a.role == T.STATUS:
            packed.append("0")
        elif a.type == T.T_DOUBLE:
            packed.append("_nan")
        else:
            packed.append("_S")
    # Reading the outputs back: None where not stored, as the scalar results
    # always had it.
    fill = []
    status_pos = plan.out_order.index(plan.status)
    for k, a in enumerate(plan.out_order):
        if a.role == T.STATUS:
            continue
        if a.type == T.T_DOUBLE:
            fill.append("    d[%r] = None if o[%d] != o[%d] else o[%d]" % (a.name, k, k, k))
        else:
            fill.append("    d[%r] = None if o[%d] == _S else o[%d]" % (a.name, k, k))
    # The call: every argument a ready ctypes object (no conversion). With
    # the print flag set, the lines the library writes meanwhile on this
    # thread are collected (the channel's per-thread stack).
    call = "_call(_IDX, _ONE64, _ONE32, s.aa, s.sa, None)"
    if flag:
        lines_in = [
            "if _ip & 1:",
            "    try:",
            "        st = _tls.stack",
            "    except AttributeError:",
            "        st = _tls.stack = []",
            "    lines = []",
            "    st.append(lines)",
            "    try:",
            "        " + call,
            "    finally:",
            "        st.pop()",
            "    lines = tuple(lines)",
            "else:",
            "    " + call,
            "    lines = ()",
        ]
    else:
        lines_in = [call, "lines = ()"]
    # The scalar call's print flag is 1 unless given: _ip below.
    if flag:
        fast = fast.replace(flag, "_ip")
        packed = ["_ip" if p == flag else p for p in packed]
    src = [
        "def %s(*, %s):" % (exp.name, ", ".join(sig)),
        "    _ip = 1 if %s is None else %s" % (flag, flag) if flag else "",
        "    if not _fast(map(type, (%s))):" % fast,
        "        return _general(%s)" % ", ".join("%s=%s" % (n, n) for n in names
                                                  + ["threads", "errors"]),
        "    s = _pool.pop() if _pool else _scratch()",
        "    try:",
        "        _pack(s.buf, 0, %s)" % ", ".join(packed),
        "    except _PACK_ERRORS:",
        "        _pool.append(s)",
        "        return _general(%s)" % ", ".join("%s=%s" % (n, n) for n in names
                                                  + ["threads", "errors"]),
    ] + ["    " + l for l in lines_in] + [
        # (a call that raised loses its buffer to the collector, no more)
        "    o = _unpack(s.buf, _OFF)",
        "    _pool.append(s)",
        "    if o[%d]:" % status_pos,
        "        raise _failure(o, lines)",
        "    r = _new(_cls)",
        "    d = r.__dict__",
    ] + fill + ([
        "    d['lines'] = lines",
        "    d['warnings'] = tuple([l for l in lines if l.strip()]) if lines else ()",
    ] if flag else []) + ["    return r"]
    src = "\n".join(l for l in src if l)
    ns = {
        "_fast": _FAST_TYPES.issuperset, "_pool": plan.pool, "_scratch": plan.scratch,
        "_pack": plan.pack, "_unpack": plan.unpack, "_OFF": plan.out_offset,
        "_PACK_ERRORS": _PACK_ERRORS, "_nan": math.nan, "_S": INT_SENTINEL,
        "_call": lib._batch_scalar, "_IDX": ctypes.c_int32(exp.index),
        "_ONE64": ctypes.c_int64(1), "_ONE32": ctypes.c_int32(1), "_tls": lib._channel._tls,
        "_failure": plan.scalar_failure, "_new": object.__new__,
        "_cls": plan.result,
    }

    def general(threads, errors, **kw):
        if any(is_array(v) for v in kw.values()):
            return plan.array_call(kw, threads, errors)
        # A scalar call with values of other types: checked and converted one
        # by one (the errors name the argument), then the fast path.
        conv = {}
        for a in plan.params:
            v = kw[a.name]
            if v is None and a.role == T.FLAG:
                v = 1
            conv[a.name] = (as_int32 if a.type == T.T_INT32 else as_double)(a.name, v)
        return fn(**conv)

    ns["_general"] = general
    exec(compile(src, "<pipecorr %s>" % exp.name, "exec"), ns)
    fn = ns[exp.name]
    fn.__doc__ = _doc(plan)
    fn.__module__ = "pipecorr"
    fn.plan = plan
    return fn
