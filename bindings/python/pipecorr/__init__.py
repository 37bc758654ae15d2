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

import inspect
import threading

from . import _api
from ._api import (EXPORTS, ExportMissing, GasLiquidPattern, GowResult, Library, MapResult,
                   OilWaterPattern, PipecorrError, PointResult, MAPIN, MAPDIM)
from ._tables import HEAT_STATUS, IERR_MEANINGS, MAP_RESULTS

__version__ = "0.1.0"

__all__ = ["Library", "PipecorrError", "ExportMissing", "load", "library",
           "GasLiquidPattern", "OilWaterPattern", "GowResult", "MapResult", "PointResult",
           "MAPIN", "MAPDIM", "IERR_MEANINGS", "MAP_RESULTS", "HEAT_STATUS", "EXPORTS"] + list(EXPORTS)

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
    with _default_lock:
        if _default is None:
            _default = Library()
        return _default


def _forward(name):
    method = getattr(Library, name)

    def call(**kw):
        return getattr(library(), name)(**kw)

    call.__name__ = call.__qualname__ = name
    call.__doc__ = method.__doc__
    sig = inspect.signature(method)
    call.__signature__ = sig.replace(parameters=list(sig.parameters.values())[1:])
    return call


for _name in EXPORTS:
    globals()[_name] = _forward(_name)

gow = globals()["GOW_MOD_mp_gow"]
beggs_brill = globals()["pipecorr_beggs_brill"]

# The result classes by name (Pipes6Result, H1tubeResult, ...).
for _cls in _api.result_classes():
    globals()[_cls.__name__] = _cls
    __all__.append(_cls.__name__)
