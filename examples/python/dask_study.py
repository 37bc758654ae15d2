"""A study larger than one machine: pipes6 (Duns and Ros) over a Monte Carlo
sample of uncertain rates and fluid properties, evaluated by dask workers.

    python3 examples/python/dask_study.py                     # a LocalCluster here
    python3 examples/python/dask_study.py tcp://host:8786     # a running scheduler
    python3 examples/python/dask_study.py tcp://host:8786 --points 100000000 \
        --library /opt/pipecorr/lib/libpipecorr.so.0

The same code runs on both: only the Client changes. The sample is drawn on
the workers (nothing but the task graph leaves this machine), each worker
opens the library itself (``--library``: its path on the workers; without it
they search as ``import pipecorr`` does: PIPECORR_LIBRARY, a copy next to the
package, the loader's path), and only the summary comes back. Each worker
needs the pipecorr package importable (installed, or on PYTHONPATH).
"""

import argparse

import dask.array as da
import distributed
import numpy as np

import pipecorr.dask


def study(n, chunks, library, seed=22):
    rs = da.random.RandomState(seed)
    # Uncertain rates and properties of a 0.1 m vertical gas-oil well at 50 bar.
    vsg = rs.uniform(0.3, 3.0, size=n, chunks=chunks)        # m/s
    vsl = rs.uniform(0.2, 2.0, size=n, chunks=chunks)        # m/s
    rhog = rs.uniform(30.0, 50.0, size=n, chunks=chunks)     # kg/m3
    rhol = rs.uniform(750.0, 900.0, size=n, chunks=chunks)   # kg/m3
    visl = rs.uniform(1e-3, 1e-2, size=n, chunks=chunks)     # Pa.s
    d = 0.1
    gg, gl = rhog * vsg, rhol * vsl
    gm = gg + gl
    r = pipecorr.dask.evaluate(
        "pipes6", library=library, D=d, GM=gm, XG=gg / gm, XL=gl / gm, RHOG=rhog, RHOL=rhol,
        RHONS=gm / (vsg + vsl), GG=gg, GL=gl, VISG=1.5e-5, VISL=visl, VM=vsg + vsl, VSG=vsg,
        VSL=vsl, SINT=1.0, GRAV=9.81, P=5e6, SIGMA=0.02, EPS=4.6e-5 / d, EPSMIN=1e-8, ICHOKE=1)
    total = r.PGF + r.PGH                                     # Pa/m (no mist flow here)
    ok = r.status == 0
    good = da.where(ok, total, np.nan)
    return da.compute(ok.sum(), da.nanmean(good), da.nanstd(good), da.nanmin(good),
                      da.nanmax(good))


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("scheduler", nargs="?", help="address of a running dask scheduler")
    ap.add_argument("--points", type=int, default=10 ** 6)
    ap.add_argument("--chunk", type=int, default=250_000)
    ap.add_argument("--library", help="the library's path on the workers")
    a = ap.parse_args()
    if a.scheduler:
        client = distributed.Client(a.scheduler)
        cluster = None
    else:
        cluster = distributed.LocalCluster(threads_per_worker=1, dashboard_address=None)
        client = distributed.Client(cluster)
    try:
        ok, mean, std, lo, hi = study(a.points, a.chunk, a.library)
        print("%d points, %d evaluated without error" % (a.points, ok))
        print("dp/dL: mean %.1f Pa/m, standard deviation %.1f, from %.1f to %.1f"
              % (mean, std, lo, hi))
    finally:
        client.close()
        if cluster is not None:
            cluster.close()


if __name__ == "__main__":
    main()
