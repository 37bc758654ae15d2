"""pipecorr: pipe-flow correlations from Python.

A thin ctypes layer over the shared library libpipecorr: one function per
export, with the export's own argument names as keyword arguments, SI units,
immutable results with named fields.

    import pipecorr
    r = pipecorr.pipes2(D=0.1, GM=1095.0, XG=0.0685, XL=0.9315, GL=1020.0, GG=75.0,
                        RHOG=30.0, RHOL=850.0, RHOREF=1.2, VISL=5e-3, VISG=1.2e-5,
                        EPS=4.6e-4, EPSMIN=1e-5, VSL=1.2, VSG=2.5, SINT=0.5, GRAV=9.81)
    r.PGF + r.PGH          # Pa/m

Finding the library: ``pipecorr.load(path)`` opens a given file; otherwise
the first call looks at the PIPECORR_LIBRARY environment variable, then for a
copy next to this package, then through the platform's normal library search
(LD_LIBRARY_PATH, the loader cache, the system directories).

Errors: a negative IERR raises PipecorrError with the code, its meaning, the
diagnostic lines of the call and the outputs the library stored. Warnings and
notes are on the result (``r.warnings``).
"""

import threading

from . import _api, _compare
from ._compare import Comparison, GradientArrays
from ._api import (ExportMissing, GasLiquidPattern, Library, MapResult, OilWaterPattern,
                   PipecorrError, PointResult, MAPIN, MAPDIM, RECORD_EXPORTS)
from ._tables import HEAT_STATUS, MAP_RESULTS

__version__ = "0.1.0"

_STATIC = ["Library", "PipecorrError", "ExportMissing", "load", "library", "compare",
           "GasLiquidPattern", "OilWaterPattern", "MapResult", "PointResult",
           "MAPIN", "MAPDIM", "IERR_MEANINGS", "MAP_RESULTS", "HEAT_STATUS", "EXPORTS", "Comparison",
           "GradientArrays"]

# Wells and pipelines: traverses, VLP curves, inflow and operating point
# (their names are _wells.__all__; a package __all__ made on demand lists them too).
from . import _wells  # noqa: E402
from ._wells import (Inflow, OperatingPoint, Traverse, TraverseInputError,  # noqa: E402
                     Traverses, TraverseWarning, VlpCurve, VlpCurves, blackoil,
                     operating_point, traverse, vlp)
if "__all__" in globals():
    __all__ += list(_wells.__all__)

_default = None
_default_lock = threading.Lock()


def load(path=None):
    """Opens the library (at ``path``, or by the search described above) and
    makes it the one the module-level functions use. Returns the Library."""
    global _default
    lib = Library(path)
    with _default_lock:
        _default = lib
    return lib


def library():
    """The Library the module-level functions use, opened on first use."""
    global _default
    lib = _default
    if lib is not None:
        return lib
    with _default_lock:
        if _default is None:
            _default = Library()
        return _default


def _forward(name):
    """A module-level function calling the export of the current library."""
    proto = getattr(library(), name)

    def call(**kw):
        return getattr(_default or library(), name)(**kw)

    call.__name__ = call.__qualname__ = name
    call.__doc__ = proto.__doc__
    call.__module__ = "pipecorr"
    try:
        import inspect
        call.__signature__ = inspect.signature(proto)
    except (TypeError, ValueError):
        pass
    return call


def compare(**kw):
    return _compare.compare(library(), **kw)


compare.__doc__ = _compare.compare.__doc__


# The export functions, their result classes and the code tables come from the
# library's export table: they are made on first use, when the library is
# opened (an import alone never opens it).
def __getattr__(name):
    if name.startswith("__") and name != "__all__":
        raise AttributeError(name)
    if name == "dask":  # imports dask: only when asked for
        import importlib
        return importlib.import_module(".dask", __name__)
    lib = library()
    if name == "EXPORTS":
        return lib.exports
    if name == "IERR_MEANINGS":
        return lib.IERR_MEANINGS
    if name == "__all__":
        return (_STATIC + list(lib.exports) + [a for a, e in _api.ALIASES.items() if e in lib.exports]
                + [c.__name__ for c in lib.result_classes()] + list(_wells.__all__))
    if name in lib.exports or name in _api.ALIASES:
        fn = _forward(_api.ALIASES.get(name, name))
        globals()[name] = fn
        return fn
    for cls in lib.result_classes():
        if cls.__name__ == name:
            return cls
    raise AttributeError("module 'pipecorr' has no attribute %r" % name)


def __dir__():
    names = set(globals()) | set(_STATIC)
    try:
        lib = library()
        names |= set(lib.exports) | {c.__name__ for c in lib.result_classes()}
    except OSError:
        pass
    return sorted(names)
