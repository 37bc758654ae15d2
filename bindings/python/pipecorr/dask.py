"""Studies larger than one machine: any export over dask arrays or a dask
DataFrame, block by block (partition by partition) through the batch entry.

    import dask.array as da
    import pipecorr.dask

    vsg = da.random.uniform(0.1, 30.0, size=10**8, chunks=10**6)
    r = pipecorr.dask.evaluate("pipes6", VSG=vsg, D=0.1, ...)   # lazy
    pgf = r.PGF.compute()                  # or r.compute() for every field at once

The work runs wherever the dask scheduler puts it: the threads of this
process, a distributed.LocalCluster, or the workers of a remote scheduler
(``distributed.Client("tcp://host:8786")``). Each worker process opens the
library itself, the first time a block reaches it: from ``library=PATH`` when
given (the path as the workers see it), else by the package's usual search
(PIPECORR_LIBRARY, a copy next to the package, the loader's search path).

A block is evaluated exactly as a serial array call of the same elements, so
the results are identical to one serial evaluation, whatever the chunking,
the number of workers, or the blocks dask had to recompute after losing a
worker.

Importing this module imports dask; ``import pipecorr`` alone does not.
"""

import dataclasses
import threading

import dask.array as _da
import numpy as np

import pipecorr
from . import _calls

__all__ = ["evaluate", "evaluate_frame", "DaskResult"]

_libs = {}
_libs_lock = threading.Lock()


def _library(path):
    """The library of this process (one per path), opened on first use."""
    lib = _libs.get(path)
    if lib is None:
        with _libs_lock:
            lib = _libs.get(path)
            if lib is None:
                lib = _libs[path] = pipecorr.Library(path) if path else pipecorr.library()
    return lib


def _function(lib, export):
    fn = lib._built.get(export)
    if fn is None:
        raise ValueError("%s: not an export with numeric arguments (one of %s)"
                         % (export, ", ".join(lib._built)))
    return fn


def _record_dtype(plan):
    """One record per element: every output as float64 (NaN where not
    stored), the status as int32."""
    return np.dtype([(a.name, np.float64) for a in plan.outputs] + [("status", np.int32)])


def _block(*blocks, export, names, constants, library, threads):
    fn = _function(_library(library), export)
    r = fn(**dict(zip(names, blocks)), **constants, threads=threads)
    out = np.empty(r.shape, dtype=_record_dtype(fn.plan))
    for f in out.dtype.names:
        out[f] = getattr(r, f)
    return out


@dataclasses.dataclass(frozen=True)
class DaskResult:
    """A lazy array result: ``fields`` maps every output name (and
    ``status``) to a dask array of the broadcast shape; each is also an
    attribute (``r.PGF``). ``compute()`` evaluates them in one pass and returns
    the export's array result."""
    export: str
    fields: dict
    records: object  # the dask array of records behind the fields
    library: object

    def __getattr__(self, name):
        fields = object.__getattribute__(self, "fields")
        if name in fields:
            return fields[name]
        raise AttributeError(name)

    def compute(self, **kw):
        """Every field computed at once (kw go to dask.compute)."""
        rec = self.records.compute(**kw)
        fn = _function(_library(self.library), self.export)
        return fn.plan.arrays_result(**{f: np.ascontiguousarray(rec[f])
                                        for f in rec.dtype.names})


def evaluate(export, *, library=None, threads=1, **arguments):
    """Evaluates ``export`` over dask arrays (and numpy arrays, sequences or
    numbers, broadcast against them by numpy's rules), block by block.

    export     name of an export with numeric arguments (the two-phase
               correlations, GOW_MOD_mp_gow)
    library    path of the library on the workers (default: their own search)
    threads    threads per block (default 1: dask already spreads the blocks
               over the workers' threads)
    arguments  the export's keyword arguments, as for the serial call

    Returns a DaskResult (lazy)."""
    lib = _library(library)
    fn = _function(lib, export)
    plan = fn.plan
    params = {a.name: a for a in plan.params}
    for k in arguments:
        if k not in params:
            raise TypeError("%s() got an unexpected keyword argument %r" % (export, k))
    missing = [n for n, d in plan.defaults.items() if d is _calls._REQUIRED and n not in arguments]
    if missing:
        raise TypeError("%s() missing required keyword arguments: %s" % (export, ", ".join(missing)))
    names, arrays, constants = [], [], {}
    for k, v in arguments.items():
        if isinstance(v, _da.Array):
            arrays.append(v)
        elif _calls.is_array(v):
            arrays.append(_da.from_array(_calls.as_array(k, v, params[k].type)))
        else:
            constants[k] = v
            continue
        names.append(k)
    if not arrays:
        arrays, names = [_da.from_array(np.asarray(0.0))], []
        dummy = True
    else:
        dummy = False
    try:
        shape = np.broadcast_shapes(*(a.shape for a in arrays))
    except ValueError:
        raise ValueError("%s: the argument shapes do not broadcast: %s" % (export, ", ".join(
            "%s %s" % (k, a.shape) for k, a in zip(names, arrays)))) from None
    arrays = [_da.broadcast_to(a, shape) for a in arrays]
    # One chunking for all: that of the argument cut into the most blocks.
    chunks = max(arrays, key=lambda a: a.npartitions).chunks
    arrays = [a.rechunk(chunks) for a in arrays]
    dtype = _record_dtype(plan)
    if dummy:
        def blk(_, **kw):
            return _block(**kw)
        func = blk
    else:
        func = _block
    records = _da.map_blocks(func, *arrays, dtype=dtype, meta=np.empty((0,) * len(shape), dtype),
                             export=export, names=names, constants=constants, library=library,
                             threads=threads)
    fields = {f: records[f] for f in dtype.names}
    return DaskResult(export, fields, records, library)


def _partition(pdf, export, constants, library, threads):
    import pandas as pd
    fn = _function(_library(library), export)
    kw = {a.name: pdf[a.name].to_numpy() for a in fn.plan.params if a.name in pdf.columns}
    kw.update(constants)
    r = fn(**kw, threads=threads)
    return pd.DataFrame({f.name: np.ravel(getattr(r, f.name)) for f in dataclasses.fields(r)},
                        index=pdf.index)


def evaluate_frame(export, frame, *, library=None, threads=1, **constants):
    """Evaluates ``export`` over a dask (or pandas) DataFrame whose columns
    are named as the export's inputs, partition by partition; inputs that are
    not columns are given as keyword arguments (numbers). Returns a DataFrame
    of the same partitions and index with one column per output and
    ``status`` (join it to the inputs with ``dd.concat([frame, out], axis=1)``)."""
    import pandas as pd
    lib = _library(library)
    fn = _function(lib, export)
    plan = fn.plan
    cols = set(frame.columns)
    for k in constants:
        if k not in {a.name for a in plan.params}:
            raise TypeError("%s() got an unexpected keyword argument %r" % (export, k))
        if k in cols:
            raise TypeError("%s is both a column and a keyword argument" % k)
    missing = [n for n, d in plan.defaults.items()
               if d is _calls._REQUIRED and n not in cols and n not in constants]
    if missing:
        raise TypeError("%s: inputs neither columns nor arguments: %s" % (export, ", ".join(missing)))
    meta = pd.DataFrame({a.name: pd.Series(dtype=np.float64) for a in plan.outputs})
    meta["status"] = pd.Series(dtype=np.int32)
    if isinstance(frame, pd.DataFrame):
        return _partition(frame, export, constants, library, threads)
    meta.index = frame._meta.index[:0]
    return frame.map_partitions(_partition, export, constants, library, threads, meta=meta)
