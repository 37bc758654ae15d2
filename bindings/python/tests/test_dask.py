"""pipecorr.dask on a real distributed.LocalCluster of worker processes: the
same bits as one serial array call, also when a worker dies mid-run and dask
recomputes what it held."""

import os
import signal
import sys
import time

import numpy as np
import pytest

import pipecorr

distributed = pytest.importorskip("distributed")
da = pytest.importorskip("dask.array")
dd = pytest.importorskip("dask.dataframe")
pd = pytest.importorskip("pandas")

N = 300_000
RNG = np.random.default_rng(22)


def _pipes6_points(n):
    """Vertical to horizontal gas-oil points, the correlation inputs formed
    from the superficial velocities (a spread of regimes; some points fail,
    and their status and NaN outputs must match too)."""
    vsg, vsl = RNG.uniform(0.01, 40.0, n), RNG.uniform(0.001, 5.0, n)
    rhog, rhol = 30.0, 850.0
    gg, gl = rhog * vsg, rhol * vsl
    gm = gg + gl
    p = dict(GM=gm, XG=gg / gm, XL=gl / gm, RHONS=gm / (vsg + vsl), GG=gg, GL=gl,
             VM=vsg + vsl, VSG=vsg, VSL=vsl, SINT=RNG.uniform(0.0, 1.0, n))
    # Every 1000th point with a mixture velocity far below VSG: no legitimate
    # void fraction (IERR -20).
    p["VM"][::1000], p["VSG"][::1000] = 3.7, 40.0
    return p


P6 = dict(D=0.1, RHOG=30.0, RHOL=850.0, VISG=1.2e-5, VISL=5e-3, GRAV=9.81, P=5e6,
          SIGMA=0.02, EPS=4.6e-4, EPSMIN=1e-5, ICHOKE=1)
P6_VARIED = _pipes6_points(N)
# Upward dispersed-bubble flow of oil with a little water, a few microseconds
# a point; every 1000th point has a negative oil rate (refused by the model).
GOW = dict(D=0.1, EPS=1e-4, RHOG=20.0, RHOO=850.0, RHOW=1000.0, VISG=1.5e-5, VISO=5e-3,
           VISW=1e-3, SIGGO=0.02, SIGGW=0.07, SIGOW=0.03, P=2e6)
GOW_VARIED = dict(VSG=RNG.uniform(0.05, 0.5, N), VSO=RNG.uniform(2.0, 4.0, N),
                  VSW=RNG.uniform(0.05, 0.3, N), ANG=RNG.uniform(60.0, 90.0, N))
GOW_VARIED["VSO"][::1000] = -1.0


def _library_path(lib):
    path = os.environ.get("PIPECORR_TEST_LIBRARY")
    if not path:
        pytest.skip("PIPECORR_TEST_LIBRARY not set")
    return os.path.realpath(path)


@pytest.fixture(scope="module")
def client(lib):
    _library_path(lib)
    # Worker processes import this package the way this process did.
    pkg = os.path.dirname(os.path.dirname(os.path.abspath(pipecorr.__file__)))
    old = os.environ.get("PYTHONPATH")
    os.environ["PYTHONPATH"] = pkg + (os.pathsep + old if old else "")
    try:
        cluster = distributed.LocalCluster(n_workers=2, threads_per_worker=1, processes=True,
                                           dashboard_address=None, host="127.0.0.1",
                                           silence_logs=40)
        c = distributed.Client(cluster)
    finally:
        if old is None:
            del os.environ["PYTHONPATH"]
        else:
            os.environ["PYTHONPATH"] = old
    yield c
    c.close()
    cluster.close()


def _equal(a, b):
    for f in a.__dataclass_fields__:
        x, y = getattr(a, f), getattr(b, f)
        assert x.shape == y.shape and np.array_equal(x, y, equal_nan=True), f
        # Bitwise: equal_nan ignores NaN payloads and signed zeros are equal,
        # so compare the bytes as well.
        assert x.tobytes() == y.tobytes(), f


@pytest.mark.parametrize("export, fixed, varied, chunks", [
    ("pipes6", P6, P6_VARIED, 20_000),
    ("GOW_MOD_mp_gow", GOW, GOW_VARIED, 25_000),
])
def test_cluster_equals_serial(client, lib, export, fixed, varied, chunks):
    path = _library_path(lib)
    serial = getattr(lib, export)(**fixed, **varied)
    assert serial.failed.any() and not serial.failed.all()
    lazy = pipecorr.dask.evaluate(export, library=path, **fixed,
                                  **{k: da.from_array(v, chunks=chunks)
                                     for k, v in varied.items()})
    _equal(lazy.compute(), serial)
    # The same points as a DataFrame, partition by partition.
    frame = dd.from_pandas(pd.DataFrame(varied), npartitions=7)
    out = pipecorr.dask.evaluate_frame(export, frame, library=path, **fixed).compute()
    for f in serial.__dataclass_fields__:
        assert out[f].to_numpy().tobytes() == getattr(serial, f).tobytes(), f


def test_study_survives_a_killed_worker(client, lib):
    path = _library_path(lib)
    serial = lib.GOW_MOD_mp_gow(**GOW, **GOW_VARIED)
    lazy = pipecorr.dask.evaluate("GOW_MOD_mp_gow", library=path, **GOW,
                                  **{k: da.from_array(v, chunks=5_000)
                                     for k, v in GOW_VARIED.items()})
    blocks = lazy.records.to_delayed().ravel().tolist()
    futures = client.compute(blocks)
    # Once the first blocks are done, one worker process is killed outright:
    # what it held and what it was running are lost.
    deadline = time.monotonic() + 60
    while sum(f.done() for f in futures) < 4 and time.monotonic() < deadline:
        time.sleep(0.005)
    pids = client.run(os.getpid)
    assert sum(not f.done() for f in futures) > 0, "the study ended before the kill"
    victim = sorted(pids.values())[0]
    os.kill(victim, signal.SIGKILL)
    parts = client.gather(futures)
    rec = np.concatenate(parts)
    got = serial.__class__(**{f: np.ascontiguousarray(rec[f]) for f in rec.dtype.names})
    _equal(got, serial)
    # The killed worker is gone; the nanny started another in its place.
    assert victim not in client.run(os.getpid).values()
