"""pipecorr.compare: the two-phase correlations at operating points given in
engineering terms, the inputs derived by the library."""

import math

import numpy as np
import pytest

import pipecorr

WELL = dict(D=0.1, ROUGH=4.6e-5, ANGLE=30.0, P=1e7, RHOG=80.0, RHOL=800.0, VISG=1.5e-5,
            VISL=2e-3, SIGMA=0.02, WG=0.5, WL=6.0)


def test_inputs_derived_as_the_correlations_expect(lib):
    c = pipecorr.compare(**WELL)
    # A = pi D^2 / 4 = 7.853982e-3 m2; GG = 0.5 / A = 63.662 kg/(m2.s),
    # GL = 6 / A = 763.944; VSG = GG / 80 = 0.795775 m/s, VSL = GL / 800 = 0.954930.
    a = math.pi * 0.01 / 4
    gg, gl = 0.5 / a, 6.0 / a
    d = c.derived
    assert d["GG"] == pytest.approx(gg, rel=1e-14) and d["VSL"] == pytest.approx(gl / 800.0)
    assert d["SINT"] == pytest.approx(0.5, rel=1e-14) and d["EPS"] == pytest.approx(4.6e-4)
    # pipes2 called directly at those inputs (RHOREF the gas density, the
    # default EPSMIN) gives the compared gradients.
    r = lib.pipes2(D=0.1, GM=gg + gl, XG=gg / (gg + gl), XL=gl / (gg + gl), GL=gl, GG=gg,
                   RHOG=80.0, RHOL=800.0, RHOREF=80.0, VISL=2e-3, VISG=1.5e-5, EPS=4.6e-4,
                   EPSMIN=1e-8, VSL=gl / 800.0, VSG=gg / 80.0, SINT=0.5, GRAV=9.81)
    p2 = c["pipes2"]
    assert p2.PGF == pytest.approx(r.PGF, rel=1e-12) and p2.PGH == pytest.approx(r.PGH, rel=1e-12)
    assert p2.TOTAL == pytest.approx(r.PGF + r.PGH, rel=1e-12) and p2.IERR == 0


def test_default_epsmin_lets_every_correlation_run_for_a_smooth_pipe(lib):
    smooth = dict(WELL, ROUGH=0.0, ANGLE=90.0)
    del smooth["WG"], smooth["WL"]
    c = pipecorr.compare(VSG=20.0, VSL=0.05, **smooth)
    assert len(c.correlations) >= 8 and "pipes10" in c.correlations
    assert all(int(r.IERR) == 0 and math.isfinite(r.TOTAL) for r in c.results.values())
    # Without the floor the annular model refuses the smooth pipe (-30).
    assert int(pipecorr.compare(VSG=20.0, VSL=0.05, EPSMIN=0.0, **smooth)["pipes10"].IERR) == -30
    # The docstring states the library's own default.
    assert pipecorr._compare.default_settings(lib).EPSMIN == 1e-8
    assert "1e-8" in pipecorr.compare.__doc__


def test_arrays_of_points_equal_single_points(lib):
    wg = np.array([0.1, 0.5, 2.0])
    angle = np.array([[0.0], [45.0]])
    c = pipecorr.compare(**dict(WELL, WG=wg, ANGLE=angle))
    assert c.shape == (2, 3)
    for i, j in np.ndindex(2, 3):
        one = pipecorr.compare(**dict(WELL, WG=wg[j], ANGLE=angle[i, 0]))
        for e in c.correlations:
            for f in ("VFRAC", "PGF", "PGH", "TOTAL", "IERR", "REG"):
                a, b = getattr(c[e], f)[i, j], getattr(one[e], f)
                assert a == b or (math.isnan(a) and math.isnan(b)), (e, f, i, j)


def test_refused_points_and_errors(lib):
    c = pipecorr.compare(**dict(WELL, RHOL=[800.0, 50.0]))  # RHOL below RHOG: refused
    assert c.point_status[0] == 0 and c.point_status[1] != 0
    assert math.isnan(c["pipes6"].TOTAL[1]) and math.isfinite(c["pipes6"].TOTAL[0])
    with pytest.raises(ValueError, match=r"\(1,\)"):
        pipecorr.compare(errors="raise", **dict(WELL, RHOL=[800.0, 50.0]))
    with pytest.raises(TypeError, match="WG"):
        pipecorr.compare(VSG=1.0, **WELL)
    with pytest.raises(ValueError, match="unknown two-phase correlation"):
        pipecorr.compare(correlations=["pipes3"], **WELL)


def test_data_frame(lib):
    pd = pytest.importorskip("pandas")
    df = pipecorr.compare(frame=True, correlations=["pipes6", "pipes10"],
                          **dict(WELL, WG=[0.5, 1.0]))
    assert isinstance(df, pd.DataFrame) and len(df) == 4
    assert list(df["export"]) == ["pipes6", "pipes10", "pipes6", "pipes10"]
    assert list(df["point"]) == [0, 0, 1, 1]
