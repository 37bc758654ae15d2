"""Speed of the Python package: scalar calls, array calls of 10^4 and 10^6
points, and a dask LocalCluster, on the point pools of the C batch benchmark
(bench/batch_bench.cpp), so that the per-point times compare with its C
scalar loop and batch rows directly.

    python3 bench/python_bench.py --lib build/default/libpipecorr.so \
        --points build/default/bench/points_csv [--quick]

Prints a Markdown table (BENCHMARKS.md); times are wall times, the best of a
few repeats."""

import argparse
import csv
import io
import math
import os
import subprocess
import sys
import time

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "bindings", "python"))

import pipecorr  # noqa: E402


def pool(points_exe, export):
    """The C benchmark's pool of points of an export: {input: array}."""
    text = subprocess.run([points_exe, export], check=True, capture_output=True,
                          text=True).stdout
    rows = list(csv.reader(io.StringIO(text)))
    cols = {name: np.array([float(r[k]) for r in rows[1:]]) for k, name in enumerate(rows[0])}
    for name in ("ICHOKE", "IVISC", "METHOD"):
        if name in cols:
            cols[name] = cols[name].astype(np.int32)
    return cols


def cycled(cols, n):
    """n points cycling through the pool, as the C benchmark does."""
    m = len(next(iter(cols.values())))
    idx = np.arange(n) % m
    return {k: np.ascontiguousarray(v[idx]) for k, v in cols.items()}


def best(fn, repeat=5, number=1):
    times = []
    for _ in range(repeat):
        t = time.perf_counter()
        for _ in range(number):
            fn()
        times.append((time.perf_counter() - t) / number)
    return min(times)


def scalar_rows(lib, p6, quick):
    """Microseconds per scalar call of every two-phase export at one point of
    the pool, and of pipes6 over the whole pool. The exports are timed in
    turn, round after round, and each keeps its best round: on a shared
    machine a burst of load then slows one round of every export, not one
    export's every round."""
    point = {k: v[0].item() for k, v in p6.items()}
    extra = dict(RHOREF=1.2, METHOD=1)
    number, rounds = (300, 10) if quick else (1000, 40)
    calls = []
    for name, e in lib.table.items():
        if e.family != "twophase" or name not in lib._built:
            continue
        fn = getattr(lib, name)
        params = [a.name for a in fn.plan.params if a.role != 4]  # not the print flag
        kw = {k: (point[k] if k in point else extra[k]) for k in params}

        def call(fn=fn, kw=kw):
            try:
                fn(**kw)
            except pipecorr.PipecorrError:
                pass

        def quiet(fn=fn, kw=kw):
            try:
                fn(IPRINT=0, **kw)
            except pipecorr.PipecorrError:
                pass
        # The export's own time at the point: one batch call over copies of it.
        copies = {k: np.full(4096, v) for k, v in kw.items()}
        c = best(lambda: fn(**copies), repeat=5) / 4096
        calls.append((name, call, c))
        calls.append((name + " IPRINT=0", quiet, c))
    # pipes6 over the pool: the mix of regimes of the array rows.
    rows = [{k: v[i].item() for k, v in p6.items()} for i in range(len(p6["D"]))]
    f = lib.pipes6

    def loop():
        for kw in rows:
            try:
                f(**kw)
            except pipecorr.PipecorrError:
                pass
    c = best(lambda: f(**p6), repeat=5) / len(rows)
    times = {name: math.inf for name, _, _ in calls}
    pool_time = math.inf
    for _ in range(rounds):
        for name, call, _ in calls:
            times[name] = min(times[name], best(call, repeat=1, number=number))
        pool_time = min(pool_time, best(loop, repeat=1) / len(rows))
    out = [(name, times[name] * 1e6, times[name + " IPRINT=0"] * 1e6, c0 * 1e6)
           for name, _, c0 in calls if not name.endswith("IPRINT=0")]
    out.append(("pipes6 (pool of %d points)" % len(rows), pool_time * 1e6, math.nan, c * 1e6))
    return out


def array_rows(lib, export, cols, sizes):
    """Nanoseconds per point of array calls: (label, n, threads, ns)."""
    fn = getattr(lib, export)
    out = []
    for n, threads, repeat in sizes:
        kw = cycled(cols, n)
        fn(threads=threads, **kw)  # warm
        t = best(lambda: fn(threads=threads, **kw), repeat=repeat)
        out.append((export, n, threads, t / n * 1e9))
    return out


def dask_rows(lib, p6, gow, quick):
    try:
        import dask
        import dask.array as da
        import distributed
    except ImportError:
        return []
    import pipecorr.dask as pdask
    workers = min(lib.hardware_threads, 8)
    path = os.path.realpath(lib.path.split(" (")[0])
    pkg = os.path.join(os.path.dirname(HERE), "bindings", "python")
    os.environ["PYTHONPATH"] = pkg + os.pathsep + os.environ.get("PYTHONPATH", "")
    cluster = distributed.LocalCluster(n_workers=workers, threads_per_worker=1, processes=True,
                                       dashboard_address=None, host="127.0.0.1", silence_logs=40)
    client = distributed.Client(cluster)
    out = []
    try:
        for export, cols, n in (("pipes6", p6, 10 ** 5 if quick else 10 ** 6),
                                ("GOW_MOD_mp_gow", gow, 10 ** 4 if quick else 10 ** 5)):
            # The points are formed on the workers (the pool cycled, as in
            # the C benchmark): only the graph goes out, only the sums back,
            # as in a study whose data lives on the cluster.
            chunks = max(n // (4 * workers), 1)
            index = da.arange(n, chunks=chunks)
            kw = {k: index.map_blocks(lambda i, v=v: v[i % len(v)], dtype=v.dtype)
                  for k, v in cols.items()}
            lazy = pdask.evaluate(export, library=path, **kw)
            total = [lazy.fields[f].sum() for f in lazy.fields if f != "status"]
            dask.compute(*total)  # the workers open the library
            t = best(lambda: dask.compute(*total), repeat=2 if quick else 3)
            out.append((export, n, workers, t / n * 1e9))
    finally:
        client.close()
        cluster.close()
    return out


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--lib", required=True)
    ap.add_argument("--points", required=True, help="the points_csv executable")
    ap.add_argument("--quick", action="store_true", help="smaller sizes, fewer repeats")
    ap.add_argument("--no-dask", action="store_true")
    a = ap.parse_args()
    lib = pipecorr.load(a.lib)
    p6, gow = pool(a.points, "pipes6"), pool(a.points, "GOW_MOD_mp_gow")
    hw = lib.hardware_threads
    big = 10 ** 5 if a.quick else 10 ** 6

    print("## Python (same run)\n")
    print("Scalar calls (default print flag 1: diagnostic lines captured on the result;"
          " at this point pipes4 and pipes8 write warning lines):\n")
    print("| call | µs per call | with IPRINT=0 | of which the export (C) | binding |")
    print("| --- | ---: | ---: | ---: | ---: |")
    for name, us, quiet, c in scalar_rows(lib, p6, a.quick):
        print("| `%s` | %.2f | %s | %.2f | %.2f |" % (name, us, "-" if math.isnan(quiet) else
                                                     "%.2f" % quiet, c, us - c))
    rows = array_rows(lib, "pipes6", p6, [(10 ** 4, 1, 20), (big, 1, 3), (big, 0, 5)])
    rows += array_rows(lib, "GOW_MOD_mp_gow", gow, [(10 ** 4, 1, 1), (big, 0, 1)])
    if not a.no_dask:
        drows = dask_rows(lib, p6, gow, a.quick)
    else:
        drows = []
    print("\nArray calls (one batch call each) and a dask LocalCluster of worker processes,"
          " on the C benchmark's point pools:\n")
    print("| export | points | threads / workers | ns per point |")
    print("| --- | ---: | ---: | ---: |")
    for export, n, threads, ns in rows:
        print("| `%s` array | %d | %s | %.1f |" % (export, n, hw if threads == 0 else threads, ns))
    for export, n, workers, ns in drows:
        print("| `%s` dask | %d | %d workers | %.1f |" % (export, n, workers, ns))


if __name__ == "__main__":
    main()
