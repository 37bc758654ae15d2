"""Array calls: numpy broadcasting over any argument, one batch call, the
per-element status, NaN for outputs not stored, errors="raise", threads=.
The reference is the scalar path, element by element over numpy's own
broadcast of the inputs."""

import math

import numpy as np
import pytest

import pipecorr

# A vertical gas-oil point for pipes6 (the values need not be a consistent
# operating point: both paths get the same numbers).
P6 = dict(D=0.1, GM=1095.0, XG=0.0685, XL=0.9315, RHOG=30.0, RHOL=850.0, RHONS=912.5,
          GG=75.0, GL=1020.0, VISG=1.2e-5, VISL=5e-3, VM=3.7, VSG=2.5, VSL=1.2, SINT=0.5,
          GRAV=9.81, P=5e6, SIGMA=0.02, EPS=4.6e-4, EPSMIN=1e-5, ICHOKE=1)
# pipes2 with equal phases; XG = 0 and GG = 0 make the friction model refuse
# the point (IERR -14, only REG stored).
P2 = dict(D=0.1, GM=100.0, XG=0.5, XL=0.5, GL=50.0, GG=50.0, RHOG=500.0, RHOL=500.0,
          RHOREF=500.0, VISL=1e-3, VISG=1e-3, EPS=0.0, EPSMIN=0.0, VSL=0.1, VSG=0.1,
          SINT=1.0, GRAV=9.81)
GOW = dict(D=0.1, EPS=1e-4, ANG=2.0, VSG=1.0, VSO=0.3, VSW=0.2, RHOG=20.0, RHOO=850.0,
           RHOW=1000.0, VISG=1.5e-5, VISO=5e-3, VISW=1e-3, SIGGO=0.02, SIGGW=0.07, SIGOW=0.03,
           P=2e6)


def _reference(fn, kw):
    """Element by element through the scalar path: (outputs, status) arrays."""
    arrays = {k: np.asarray(v) for k, v in kw.items()}
    shape = np.broadcast_shapes(*(a.shape for a in arrays.values()))
    b = {k: np.broadcast_to(a, shape) for k, a in arrays.items()}
    outs, status = {}, np.zeros(shape, dtype=np.int32)
    failed = np.zeros(shape, dtype=bool)
    for idx in np.ndindex(*shape):
        point = {k: a[idx].item() for k, a in b.items()}
        try:
            r = fn(**point)
            stored = {f: getattr(r, f) for f in r.__dataclass_fields__
                      if f not in ("lines", "warnings")}
        except pipecorr.PipecorrError as e:
            status[idx] = e.code
            failed[idx] = True
            stored = e.outputs
        for f, v in stored.items():
            outs.setdefault(f, {})[idx] = v
    return shape, outs, status, failed


def _same(arr_result, shape, outs, status, failed, gow=False):
    assert arr_result.shape == shape
    np.testing.assert_array_equal(arr_result.failed, failed)
    if not gow:  # the scalar three-phase call reports invalid input as code 0
        np.testing.assert_array_equal(arr_result.status, status)
    for f, by_idx in outs.items():
        got = getattr(arr_result, f)
        for idx in np.ndindex(*shape):
            v = by_idx.get(idx)
            if v is None:
                assert math.isnan(got[idx]), (f, idx)
            else:
                # Bit for bit: the same double.
                assert got[idx] == v or (math.isnan(v) and math.isnan(got[idx])), (f, idx)


@pytest.mark.parametrize("export, base, varied", [
    # Mixed shapes (3, 1) x (4,), a list, a scalar; one row of failing elements.
    ("pipes2", P2, dict(XG=np.array([[0.5], [0.0], [0.2]]), GG=[50.0, 0.0, 20.0, 5.0])),
    ("pipes6", P6, dict(VSG=np.linspace(0.01, 60.0, 7)[:, None], SINT=[0.0, 0.5, 1.0],
                        ICHOKE=np.array([1, 0, 1]))),
    ("pipes10", dict(D=0.05, RHOG=5.0, RHOL=1000.0, VISG=1.5e-5, VISL=1e-3, VM=8.1, VSG=0.1,
                     VSL=8.0, SINT=1.0, GRAV=9.81, SIGMA=0.07, EPS=1e-4, EPSMIN=1e-5),
     dict(VSG=np.geomspace(0.01, 40.0, 6), VSL=np.geomspace(0.001, 5.0, 6)[:, None],
          EPSMIN=[0.0, 1e-5, 0.0, 1e-5, 0.0, 1e-5])),
    ("GOW_MOD_mp_gow", GOW, dict(VSG=np.geomspace(0.05, 30.0, 5), ANG=[[-5.0], [0.0], [90.0]],
                                 VSO=[[0.3], [-1.0], [0.3]])),
])
def test_array_call_equals_scalar_calls(lib, need, export, base, varied):
    need(export)
    fn = getattr(lib, export)
    kw = dict(base, **varied)
    shape, outs, status, failed = _reference(fn, kw)
    r = fn(**kw)
    _same(r, shape, outs, status, failed, gow=export == "GOW_MOD_mp_gow")
    assert r.failed.any() or export == "pipes6"
    assert (~r.failed).any()
    # Every code seen has its meaning in the result's table.
    for code in np.unique(r.status):
        assert code in r.STATUS_MEANINGS


def test_thread_counts_give_identical_results(lib, need):
    need("pipes6")
    kw = dict(P6, VSG=np.geomspace(0.01, 80.0, 3000), VSL=np.geomspace(0.001, 4.0, 3000)[::-1])
    one = lib.pipes6(**kw)
    for threads in (2, 7, 0):
        other = lib.pipes6(threads=threads, **kw)
        for f in ("GM", "REG", "VFRAC", "ACCF", "PGF", "PGH", "status"):
            np.testing.assert_array_equal(getattr(one, f), getattr(other, f), err_msg=f)


def test_strided_reversed_and_integer_inputs(lib, need):
    need("pipes6")
    vsg = np.geomspace(0.1, 30.0, 20)
    base = lib.pipes6(**dict(P6, VSG=vsg, SINT=np.ones(20)))
    # Every other element, reversed, and a column of a 2-D array: strides of 2,
    # -1 and the row length, read in place.
    every_other = lib.pipes6(**dict(P6, VSG=vsg[::2], SINT=1))
    np.testing.assert_array_equal(every_other.VFRAC, base.VFRAC[::2])
    rev = lib.pipes6(**dict(P6, VSG=vsg[::-1], SINT=1))
    np.testing.assert_array_equal(rev.PGF, base.PGF[::-1])
    grid = np.stack([vsg, vsg * 2, vsg * 3], axis=1)
    col = lib.pipes6(**dict(P6, VSG=grid[:, 0], SINT=1))
    np.testing.assert_array_equal(col.PGH, base.PGH)
    # Integers are read as doubles; a Fortran-ordered 2-D input is copied.
    ints = lib.pipes6(**dict(P6, SINT=np.array([1, 1]), VSG=np.array([2, 3])))
    np.testing.assert_array_equal(ints.VFRAC, lib.pipes6(**dict(P6, SINT=1.0,
                                                               VSG=[2.0, 3.0])).VFRAC)
    f = np.asfortranarray(np.stack([vsg, vsg]))
    np.testing.assert_array_equal(lib.pipes6(**dict(P6, VSG=f, SINT=1)).VFRAC[1], base.VFRAC)


def test_shapes_empty_and_zero_dimensional(lib, need):
    need("pipes6")
    empty = lib.pipes6(**dict(P6, VSG=np.zeros((0, 3))))
    assert empty.VFRAC.shape == (0, 3) and empty.status.shape == (0, 3)
    zero_d = lib.pipes6(**dict(P6, VSG=np.array(2.5)))
    assert zero_d.shape == () and zero_d.VFRAC == lib.pipes6(**P6).VFRAC
    with pytest.raises(ValueError, match=r"VSG \(3,\).*VSL \(4,\)"):
        lib.pipes6(**dict(P6, VSG=[1.0, 2.0, 3.0], VSL=[1.0, 2.0, 3.0, 4.0]))


@pytest.mark.parametrize("change, error, match", [
    (dict(VSG=["1.0", "2.0"]), TypeError, "VSG"),
    (dict(VSG=[1.0, 2.0], ICHOKE=[1.0, 0.0]), TypeError, "ICHOKE"),
    (dict(VSG=[1.0, 2.0], ICHOKE=[1, 2 ** 31]), ValueError, "ICHOKE"),
    (dict(VSG=[1.0, [2.0, 3.0]]), ValueError, "VSG"),
    (dict(VSG=[1.0, 2.0], threads=-1), ValueError, "thread"),
    (dict(VSG=[1.0, 2.0], errors="ignore"), ValueError, "errors"),
])
def test_bad_array_arguments(lib, need, change, error, match):
    need("pipes6")
    with pytest.raises(error, match=match):
        lib.pipes6(**dict(P6, **change))


def test_errors_raise_names_the_first_failing_element(lib, need):
    need("pipes2")
    kw = dict(P2, XG=[[0.5, 0.5], [0.5, 0.0]], GG=[[50.0, 50.0], [50.0, 0.0]])
    r = lib.pipes2(**kw)
    assert r.status.tolist() == [[0, 0], [0, -14]]
    assert math.isnan(r.VFRAC[1, 1]) and r.REG[1, 1] == 0 and r.VFRAC[0, 0] == 0.5
    assert r.meaning(-14) == ("P2FRIC", "input data unacceptable")
    with pytest.raises(pipecorr.PipecorrError) as info:
        lib.pipes2(errors="raise", **kw)
    e = info.value
    assert (e.code, e.routine, e.index) == (-14, "P2FRIC", (1, 1))
    assert e.outputs == {"REG": 0}


def test_module_functions_and_data_frame(lib, need):
    need("pipes6")
    pd = pytest.importorskip("pandas")
    r = pipecorr.pipes6(**dict(P6, VSG=[1.0, 2.0, 4.0]))
    df = r.to_frame()
    assert isinstance(df, pd.DataFrame) and list(df["VFRAC"]) == list(r.VFRAC)
    assert "status" in df.columns and len(df) == 3


def test_array_calls_print_nothing_unless_asked(lib, need, capfd):
    need("pipes6")
    # VSG above 20 m/s at this point: no legitimate void fraction (-20), an
    # error the scalar call reports in its lines.
    kw = dict(P6, VSG=[2.5, 40.0])
    r = lib.pipes6(**kw)
    assert r.status.tolist() == [0, -20]
    assert capfd.readouterr().err == ""
    with pytest.raises(pipecorr.PipecorrError) as info:
        lib.pipes6(**dict(P6, VSG=40.0))
    assert "DRVOID" in " ".join(info.value.lines)
    lib.pipes6(IPRINT=1, **kw)
    assert "DRVOID" in capfd.readouterr().err


def test_misaligned_inputs_are_read_whole(lib, need):
    need("pipes6")
    # A float64 array starting one byte into a buffer (as arrays received
    # over a network can): the library must not read doubles at odd addresses.
    vsg = np.geomspace(0.5, 20.0, 64)
    raw = np.zeros(64 * 8 + 1, dtype=np.uint8)
    odd = raw[1:].view(np.float64)
    odd[:] = vsg
    assert not odd.flags.aligned
    np.testing.assert_array_equal(lib.pipes6(**dict(P6, VSG=odd)).PGF,
                                  lib.pipes6(**dict(P6, VSG=vsg)).PGF)
