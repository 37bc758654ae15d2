"""The library's own description of its exports, read once when it is loaded.

pipecorr_exports() returns a static table: for every export its name, the name
of its batch form and, argument by argument, the position, type, passing,
role, unit and meaning, with the named fields of records and the meanings of
codes. The package builds its functions, their documentation and their result
types from it."""

import ctypes

# Item types, passing and roles (include/pipecorr/batch.h).
(T_VOID, T_INT32, T_DOUBLE, T_MAPIN, T_MAPDIM, T_POINT, T_DERIVED, T_SETTINGS,
 T_GRADIENT) = range(9)
BY_VALUE, BY_REFERENCE = 0, 1
IN, OUT, INOUT, FLAG, STATUS, UNUSED, SIZE = range(1, 8)
STATUS_IERR, STATUS_RESULT, STATUS_GOW, STATUS_HTSTA = range(1, 5)

BATCH_OK = 0
GOW_INVALID = 20


class _CODE(ctypes.Structure):
    _fields_ = [("name", ctypes.c_char_p), ("meaning", ctypes.c_char_p),
                ("code", ctypes.c_int32), ("reserved", ctypes.c_int32)]


class _FIELD(ctypes.Structure):
    _fields_ = [("name", ctypes.c_char_p), ("unit", ctypes.c_char_p),
                ("meaning", ctypes.c_char_p), ("default_value", ctypes.c_double),
                ("type", ctypes.c_int32), ("offset", ctypes.c_int32),
                ("has_default", ctypes.c_int32), ("reserved", ctypes.c_int32)]


class _ARG(ctypes.Structure):
    _fields_ = [("name", ctypes.c_char_p), ("unit", ctypes.c_char_p),
                ("meaning", ctypes.c_char_p), ("fields", ctypes.POINTER(_FIELD)),
                ("codes", ctypes.POINTER(_CODE)), ("default_value", ctypes.c_double),
                ("position", ctypes.c_int32),
                ("type", ctypes.c_int32), ("passing", ctypes.c_int32),
                ("role", ctypes.c_int32), ("items", ctypes.c_int32),
                ("extent", ctypes.c_int32 * 2), ("nfields", ctypes.c_int32),
                ("ncodes", ctypes.c_int32), ("required", ctypes.c_int32),
                ("has_default", ctypes.c_int32), ("reserved", ctypes.c_int32)]


class _EXPORT(ctypes.Structure):
    _fields_ = [("name", ctypes.c_char_p), ("batch_name", ctypes.c_char_p),
                ("family", ctypes.c_char_p), ("summary", ctypes.c_char_p),
                ("args", ctypes.POINTER(_ARG)), ("status_codes", ctypes.POINTER(_CODE)),
                ("nargs", ctypes.c_int32), ("nscalar", ctypes.c_int32),
                ("result", ctypes.c_int32), ("status_arg", ctypes.c_int32),
                ("status_kind", ctypes.c_int32), ("nstatus", ctypes.c_int32)]


def _text(b):
    return b.decode("utf-8") if b is not None else ""


def _codes(ptr, n):
    return {ptr[k].code: (_text(ptr[k].name), _text(ptr[k].meaning)) for k in range(n)} \
        if ptr and n > 0 else {}


NO_DEFAULT = None


def _default(x):
    """The table's default of an argument or field (an int for integers), or
    NO_DEFAULT."""
    if not x.has_default:
        return NO_DEFAULT
    return int(x.default_value) if x.type == T_INT32 else x.default_value


class Field:
    """A named item of a record: a struct member (offset in bytes) or a
    position of an array record (index in items)."""
    __slots__ = ("name", "unit", "meaning", "type", "offset", "default")

    def __init__(self, f):
        self.name, self.unit, self.meaning = _text(f.name), _text(f.unit), _text(f.meaning)
        self.type, self.offset = f.type, f.offset
        self.default = _default(f)

    def __repr__(self):
        return "Field(%s)" % self.name


class Arg:
    """One argument of an export's batch form."""
    __slots__ = ("index", "name", "unit", "meaning", "fields", "codes", "position", "type",
                 "passing", "role", "items", "extent", "required", "default")

    def __init__(self, index, a):
        self.index = index
        self.name, self.unit, self.meaning = _text(a.name), _text(a.unit), _text(a.meaning)
        self.fields = [Field(a.fields[k]) for k in range(a.nfields)] if a.fields else []
        self.codes = _codes(a.codes, a.ncodes)
        self.position, self.type, self.passing = a.position, a.type, a.passing
        self.role, self.items = a.role, a.items
        self.extent = tuple(e for e in a.extent if e >= 0)
        self.required = bool(a.required)
        self.default = _default(a)

    @property
    def scalar(self):
        """One int32 or double per element (not a record, not an array)."""
        return self.type in (T_INT32, T_DOUBLE) and self.items == 1 and not self.extent

    def __repr__(self):
        return "Arg(%s)" % self.name


class Export:
    """One export of the table."""
    __slots__ = ("index", "name", "batch_name", "family", "summary", "args", "status_codes",
                 "nscalar", "result", "status_arg", "status_kind")

    def __init__(self, index, e):
        self.index = index
        self.name, self.batch_name = _text(e.name), _text(e.batch_name)
        self.family, self.summary = _text(e.family), _text(e.summary)
        self.args = [Arg(k, e.args[k]) for k in range(e.nargs)]
        self.status_codes = _codes(e.status_codes, e.nstatus)
        self.nscalar, self.result = e.nscalar, e.result
        self.status_arg, self.status_kind = e.status_arg, e.status_kind

    def arg(self, name):
        for a in self.args:
            if a.name == name:
                return a
        raise KeyError(name)

    def __repr__(self):
        return "Export(%s)" % self.name


def read(dll):
    """The export table of a loaded library as a list of Export, or None for a
    library without one."""
    fn = getattr(dll, "pipecorr_exports", None)
    if fn is None:
        return None
    fn.argtypes = [ctypes.POINTER(ctypes.c_int32)]
    fn.restype = ctypes.POINTER(_EXPORT)
    n = ctypes.c_int32(0)
    table = fn(ctypes.byref(n))
    return [Export(k, table[k]) for k in range(n.value)]
