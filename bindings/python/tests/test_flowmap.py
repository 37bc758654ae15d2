"""The slug-flow map through the Python binding: grid axes, the sign of the
stability value against the point mode, lists and numpy arrays."""

import math

import pytest

import pipecorr

# Air and water in a horizontal 5 cm pipe.
FLUID = dict(RHOL=1000.0, VISL=1e-3, RHOG=1.2, VISG=1.8e-5, D=0.05, THETA=0.0, ROUGH=1e-5)
GRID = dict(FLUID, ISTL=1, ISTG=1, NDECL=4, NDECG=4, NPDEC=3)


def test_grid_axes_are_integer_powers(lib, need):
    need("CALCMAPRESULTS")
    r = lib.CALCMAPRESULTS(arrays="list", **GRID)
    # NX = NY = (4 - 1) * 3 + 1 = 10; values 0.01 * 10^(j/3), j = 0..9.
    assert (r.NX, r.NY) == (10, 10)
    expect = [0.01 * 10 ** (j / 3) for j in range(10)]
    assert r.VSLGRD == pytest.approx(expect, rel=1e-14)
    assert r.VSGGRD == pytest.approx(expect, rel=1e-14)
    assert r.VSLGRD[0] == 0.01 and isinstance(r.STAB, list)
    assert len(r.STAB) == 10 and all(len(row) == 10 for row in r.STAB)
    assert all(math.isfinite(v) for row in r.STAB for v in row)


def test_single_decade_and_zero_points_per_decade(lib, need):
    need("CALCMAPRESULTS")
    r = lib.CALCMAPRESULTS(arrays="list", **dict(GRID, NDECL=1, ISTL=3, NPDEC=2))
    assert r.NX == 1 and r.VSLGRD == [1.0] and r.NY == 7
    r = lib.CALCMAPRESULTS(arrays="list", **dict(GRID, NPDEC=0))
    assert (r.NX, r.NY) == (1, 1) and r.VSGGRD == [0.01]


def test_stability_sign_matches_the_point_mode(lib, need):
    need("CALCMAPRESULTS", "CALCPOINTRESULTS")
    # STAB > 0 exactly where a slug unit can exist, which is where the point
    # mode returns curves (NCAP = 100).
    r = lib.CALCMAPRESULTS(arrays="list", **dict(GRID, NPDEC=1))
    seen = set()
    for j, vsl in enumerate(r.VSLGRD):
        for k, vsg in enumerate(r.VSGGRD):
            p = lib.CALCPOINTRESULTS(arrays="list", VSL=vsl, VSG=vsg, **FLUID)
            slug = r.STAB[j][k] > 0
            seen.add(slug)
            assert (p.NCAP == 100) == slug, (vsl, vsg, r.STAB[j][k], p.NVALID)
            if slug:
                assert p.NVALID == len(p.HFM) == len(p.RLSLF) > 0
                for ls, lf, ratio in zip(p.LSLUG, p.LFILM, p.RLSLF):
                    assert ratio == (pytest.approx(ls / lf, rel=1e-14) if lf > 0 else 0.0)
                assert p.FSCOR is not None and p.warnings == ()
            else:
                assert p.HFM == [] and p.FSCOR is None and len(p.warnings) == 1
    assert seen == {True, False}, "the grid should cross the slug boundary"


def test_invalid_record_raises(lib, need):
    need("CALCMAPRESULTS", "CALCPOINTRESULTS")
    with pytest.raises(pipecorr.PipecorrError) as info:
        lib.CALCMAPRESULTS(**dict(GRID, ISTL=4))
    assert info.value.code == 20 and info.value.meaning == "input record invalid"
    with pytest.raises(pipecorr.PipecorrError) as info:
        lib.CALCPOINTRESULTS(VSL=-1.0, VSG=1.0, **FLUID)
    assert info.value.code == 20


def test_oversized_grid_is_refused_without_allocating_it(lib, need):
    need("CALCMAPRESULTS")
    # (5 - 1) * 2000 + 1 = 8001 values per axis, 64 million cells: beyond what
    # the binding allocates, so the library's size result comes back as an
    # error with the true sizes instead of a half-gigabyte retry.
    with pytest.raises(pipecorr.PipecorrError) as info:
        lib.CALCMAPRESULTS(**dict(GRID, ISTL=0, ISTG=0, NDECL=5, NDECG=5, NPDEC=2000))
    assert info.value.code == 10
    assert (info.value.outputs["NX"], info.value.outputs["NY"]) == (8001, 8001)


def test_numpy_arrays_when_available(lib, need):
    need("CALCMAPRESULTS")
    np = pytest.importorskip("numpy")
    r = lib.CALCMAPRESULTS(arrays="numpy", **GRID)
    rl = lib.CALCMAPRESULTS(arrays="list", **GRID)
    assert isinstance(r.STAB, np.ndarray) and r.STAB.shape == (10, 10)
    assert r.STAB.tolist() == rl.STAB and r.VSLGRD.tolist() == rl.VSLGRD
    with pytest.raises(ValueError):
        r.STAB[0, 0] = 1.0
    auto = lib.CALCMAPRESULTS(**GRID)
    assert isinstance(auto.VSGGRD, np.ndarray)


def test_point_curves_over_arrays_equal_single_points(lib, need):
    need("CALCPOINTRESULTS")
    np = pytest.importorskip("numpy")
    vsl = np.array([[0.01], [0.1], [1.0], [5.0]])
    vsg = [0.01, 0.5, 2.0, 10.0]
    r = lib.CALCPOINTRESULTS(**dict(FLUID, VSL=vsl, VSG=vsg, threads=0))
    assert r.shape == (4, 4) and r.HFM.shape == (4, 4, 100)
    assert (r.NCAP > 0).any() and (r.NCAP == 0).any()  # slug flow and none
    for i, j in np.ndindex(4, 4):
        s = lib.CALCPOINTRESULTS(**dict(FLUID, VSL=vsl[i, 0], VSG=vsg[j]))
        assert (r.NVALID[i, j], r.NCAP[i, j], r.status[i, j]) == (s.NVALID, s.NCAP, 0)
        n = len(s.LSLUG)
        for f in ("HFM", "LSLUG", "LFILM", "VT", "FSLUG", "DPUNIT", "RLSLF"):
            assert list(getattr(r, f)[i, j, :n]) == list(getattr(s, f)), (f, i, j)
            assert np.isnan(getattr(r, f)[i, j, n:]).all()
        if s.FSCOR is not None:
            assert r.FSCOR[i, j] == s.FSCOR
    # An invalid record is a status, or with errors="raise" an error naming it.
    bad = lib.CALCPOINTRESULTS(**dict(FLUID, D=[0.05, -1.0], VSL=0.1, VSG=1.0))
    assert bad.status[0] == 0 and bad.status[1] == 20 and bad.failed.tolist() == [False, True]
    with pytest.raises(pipecorr.PipecorrError) as info:
        lib.CALCPOINTRESULTS(errors="raise", **dict(FLUID, D=[0.05, -1.0], VSL=0.1, VSG=1.0))
    assert (info.value.code, info.value.index) == (20, (1,))


def test_matplotlib_is_imported_only_to_plot(lib):
    import os
    import subprocess
    import sys
    code = ("import sys; sys.path.insert(0, %r); import pipecorr; pipecorr.load(%r); "
            "pipecorr.CALCMAPRESULTS(**%r); pipecorr.pipes2; "
            "print('matplotlib' in sys.modules, 'dask' in sys.modules, 'pandas' in sys.modules)"
            % (os.path.dirname(os.path.dirname(pipecorr.__file__)),
               os.environ.get("PIPECORR_TEST_LIBRARY") or None, GRID))
    p = subprocess.run([sys.executable, "-c", code], capture_output=True, text=True, timeout=120)
    assert p.returncode == 0, p.stderr
    assert p.stdout.split() == ["False", "False", "False"]


def _same_bits(a, b):
    np = pytest.importorskip("numpy")
    a, b = np.asarray(a, dtype=float), np.asarray(b, dtype=float)
    return a.shape == b.shape and a.tobytes() == b.tobytes()


@pytest.mark.parametrize("fields, shape, nx, ny", [
    # One field over an array, the rest broadcast; RHOL = 0 is outside the
    # property range, so that element alone is code 20.
    (dict(RHOL=[1000.0, 0.0, 800.0]), (3,), 10, 10),
    # Two fields on crossed axes: diameter down, inclination (degrees) across.
    (dict(D=[[0.05], [0.1]], THETA=[-2.0, 0.0, 5.0]), (2, 3), 10, 10),
    # 320 liquid values from 0.001 m/s, one per decade: 0.001 * 10^309
    # overflows, code 30 (the library writes the cells; the element is NaN).
    (dict(ISTL=0, NDECL=320, NDECG=1, NPDEC=1, D=[0.05, 0.1]), (2,), 320, 1),
])
def test_maps_over_arrays_equal_single_maps(lib, need, fields, shape, nx, ny):
    need("CALCMAPRESULTS")
    np = pytest.importorskip("numpy")
    args = dict(GRID, **fields)
    r = lib.CALCMAPRESULTS(threads=0, **args)
    assert r.shape == shape and r.STAB.shape == shape + (nx, ny)
    assert r.VSLGRD.shape == shape + (nx,) and r.VSGGRD.shape == shape + (ny,)
    assert _same_bits(lib.CALCMAPRESULTS(threads=1, **args).STAB, r.STAB)
    arrays = {k: np.broadcast_to(np.asarray(v), shape) for k, v in fields.items()}
    first_failure = None
    for idx in np.ndindex(*shape):
        one = dict(GRID, **{k: a[idx].item() for k, a in arrays.items()})
        try:
            s = lib.CALCMAPRESULTS(**one)
        except pipecorr.PipecorrError as exc:
            first_failure = first_failure or (exc.code, idx)
            assert r.status[idx] == exc.code and r.failed[idx]
            assert r.meaning(exc.code)[0] != ""  # a code of the library's table
            for f in ("VSLGRD", "VSGGRD", "STAB"):
                assert np.isnan(getattr(r, f)[idx]).all(), (f, idx)
            continue
        assert r.status[idx] == 0 and (r.NX[idx], r.NY[idx]) == (s.NX, s.NY)
        for f in ("VSLGRD", "VSGGRD", "STAB"):
            assert _same_bits(getattr(r, f)[idx], getattr(s, f)), (f, idx)
    if first_failure:
        with pytest.raises(pipecorr.PipecorrError) as info:
            lib.CALCMAPRESULTS(errors="raise", **args)
        assert (info.value.code, info.value.index) == first_failure


def test_map_arrays_need_one_grid_size(lib, need):
    need("CALCMAPRESULTS")
    np = pytest.importorskip("numpy")
    for field, values in (("NPDEC", [3, 2]), ("NDECL", [4, 3]), ("NDECG", [[4], [2]])):
        with pytest.raises(ValueError, match="same grid size.*" + field):
            lib.CALCMAPRESULTS(**dict(GRID, **{field: values}))
    # Different fields, one size: (4 - 1) * 2 + 1 = (3 - 1) * 3 + 1 = 7 on both
    # axes; each element keeps its own spacing, 0.01 * 10^(j / NPDEC) m/s.
    r = lib.CALCMAPRESULTS(**dict(GRID, NDECL=[4, 3], NDECG=[4, 3], NPDEC=[2, 3]))
    assert r.status.tolist() == [0, 0] and r.STAB.shape == (2, 7, 7)
    assert r.VSLGRD[0, 6] == pytest.approx(10.0) and r.VSGGRD[1, 6] == pytest.approx(1.0)
    empty = lib.CALCMAPRESULTS(**dict(GRID, D=np.zeros(0)))
    assert empty.STAB.shape == (0, 10, 10) and empty.status.shape == (0,)
