"""The heat-transfer exports through the Python binding, with records given by
field name and by position."""

import math

import numpy as np

import pytest

import pipecorr

D = 0.02
ATUBE = math.pi / 4 * D * D


def test_h1tube_turbulent_correlation_alone(lib, need):
    need("h1tube")
    # Air being cooled (IFLD = -2: property set 2, no property correction),
    # IMTH = 3: one pass of the turbulent correlation at Re = G D / mu = 1e5.
    mu, k, cp = 1.8e-5, 0.026, 1005.0
    W = 1.0e5 * mu / D * ATUBE
    r = lib.h1tube(HTOPT={"IORNT": 0, "IBC": 0, "IFLD": -2, "IMTH": 3},
                   HTGEO={"NTUBE": 1, "D": D, "ATUBE": ATUBE, "AIN": 1.0, "AOUT": 1.0,
                          "TLEN": 2.0},
                   HTFLO={"W": W},
                   HTPRP={"RHOV": 1.2, "CPV": cp, "VISV": mu, "KV": k, "TB": 400.0},
                   HTTMP={"QF": 0.0, "TW": 380.0, "VISW": 2.0e-5})
    pr = cp * mu / k                                               # 0.69577
    nt = 0.02246 * 1.0e5 ** 0.795 * pr ** (0.495 - 0.0225 * math.log(pr))   # 181.8
    assert r.HIN == pytest.approx(k * max(4.23, nt) / D, rel=1e-12)
    assert r.NULAM == 0.0 and r.NUTURB == pytest.approx(nt, rel=1e-12)
    assert r.INCONV == 0 and r.warnings == ()
    assert r.HTRES[3:] == (1e-20,) * 7 and r.HTSTA == (0,) * 10
    assert (r.TW, r.VISW) == (380.0, 2.0e-5)


def test_hbtube_near_dry_returns_the_vapour_coefficient(lib, need):
    need("hbtube")
    # Quality 0.995 > 0.99: h = max(HVAP, 3.66 kV / D) = max(50, 5.49) on the
    # host reference, NR = AIN/AOUT = 2; QF and TW come back unchanged.
    prp = [0.0] * 45
    prp[0:4] = [900.0, 2000.0, 3e-4, 0.12]          # liquid set, positions 1-4
    prp[10:14] = [20.0, 1500.0, 1.2e-5, 0.03]       # vapour set, positions 11-14
    prp[7] = 3.0e5                                  # HFG (8)
    prp[17], prp[18], prp[21], prp[23] = 350.0, 350.0, 350.0, 0.995
    r = lib.hbtube(HTOPT=[0, 1, 0, 10], HTGEO=[1, D, ATUBE, 2.0, 1.0],
                   HTFLO={1: 0.05, 6: 50.0}, HTPRP=prp, HTTMP=[2.0e4, 360.0])
    assert r.HIN == pytest.approx(100.0, rel=1e-14)
    assert (r.HNUC, r.HCONV, r.FMIX, r.HMIX) == (0.0, 0.0, 0.0, 0.0)
    assert r.QF == pytest.approx(2.0e4, rel=1e-14) and r.TW == 360.0
    assert r.INCONV == 0


def test_hctube_dry_wall(lib, need):
    need("hctube")
    # Outside at 380 K with HOUT = 1000, vapour at 400 K with HVAP = 100:
    # the wall sits at (380*1000 + 400*100)/1100 = 381.82 K, above the dew
    # point 350 K, so the coefficient is HVAP and q = HOUT (Tw - TOUT).
    tw = (380.0 * 1000.0 + 400.0 * 100.0) / 1100.0
    r = lib.hctube(HTOPT={"IORNT": 0, "IVAP": 1},
                   HTGEO={"NTUBE": 1, "D": D, "ATUBE": ATUBE, "AIN": 1.0, "AOUT": 1.0},
                   HTFLO={"W": 0.02, "TOUT": 380.0, "HOUT": 1000.0, "HVAP": 100.0,
                          "DPFR": -100.0},
                   HTPRP={"RHOL": 900.0, "CPL": 2000.0, "VISL": 3e-4, "KL": 0.12,
                          "SIGMA": 0.02, "HFG": 3e5, "RHOV": 20.0, "CPV": 1500.0,
                          "VISV": 1.2e-5, "TDEW": 350.0, "TB": 400.0, "XQ": 0.5,
                          "HFGM": 3e5})
    assert r.HIN == pytest.approx(100.0, rel=1e-14)
    assert r.HVAPS == pytest.approx(100.0, rel=1e-14)
    assert r.TW == pytest.approx(tw, rel=1e-12)
    assert r.QF == pytest.approx(1000.0 * (tw - 380.0), rel=1e-10)
    assert r.IVST == 0 and r.INCONV == 0 and r.warnings == ()


def test_record_fields_are_checked(lib, need):
    need("h1tube")
    with pytest.raises(KeyError, match="HTGEO has no field 'DIAM'"):
        lib.h1tube(HTOPT=[0, 0, 1, 2], HTGEO={"DIAM": 0.02}, HTFLO=[0.1], HTPRP=[1.0])
    with pytest.raises(TypeError, match="HTOPT"):
        lib.h1tube(HTOPT=[0.5], HTGEO=[1.0], HTFLO=[0.1], HTPRP=[1.0])
    # A record is a sequence or a mapping; positions start at 1 and are integers.
    with pytest.raises(TypeError, match="HTGEO must be a sequence or a mapping"):
        lib.h1tube(HTOPT=[0, 0, 1, 2], HTGEO=0.02, HTFLO=[0.1], HTPRP=[1.0])
    with pytest.raises(TypeError, match="HTFLO must be a sequence or a mapping"):
        lib.h1tube(HTOPT=[0, 0, 1, 2], HTGEO=[1.0], HTFLO="0.1", HTPRP=[1.0])
    with pytest.raises(ValueError, match="HTPRP positions start at 1, not 0"):
        lib.h1tube(HTOPT=[0, 0, 1, 2], HTGEO=[1.0], HTFLO=[0.1], HTPRP={0: 1.0})
    with pytest.raises(TypeError, match="HTPRP keys are field names or 1-based positions"):
        lib.h1tube(HTOPT=[0, 0, 1, 2], HTGEO=[1.0], HTFLO=[0.1], HTPRP={1.5: 1.0})


@pytest.mark.parametrize("export, records", [
    # h1tube: water at four flows and two bulk temperatures (shape (2, 4)).
    ("h1tube", dict(HTOPT={"IFLD": 1, "IBC": 2, "IMTH": 1},
                    HTGEO={"NTUBE": 1, "D": D, "ATUBE": ATUBE, "AIN": 1.0, "AOUT": 1.0,
                           "TLEN": 2.0},
                    HTFLO={"W": [0.005, 0.05, 0.5, 2.0]},
                    HTPRP={"RHOL": 998.0, "CPL": 4180.0, "VISL": 1e-3, "KL": 0.6,
                           "BETAL": 2e-4, "TB": [[300.0], [330.0]]},
                    HTTMP={"TW": 320.0, "VISW": 6.5e-4})),
    # The same given as an array of HTGEO records with a varying diameter.
    ("h1tube", dict(HTOPT=[1, 2, 1, 1],
                    HTGEO=np.array([[1.0, d, math.pi / 4 * d * d, 1.0, 1.0, 0.0, 2.0]
                                    for d in (0.01, 0.02, 0.05)]),
                    HTFLO=[0.05], HTPRP={"RHOL": 998.0, "CPL": 4180.0, "VISL": 1e-3, "KL": 0.6,
                                         "BETAL": 2e-4, "TB": 300.0},
                    HTTMP={"TW": 320.0, "VISW": 6.5e-4})),
])
def test_record_arrays_equal_scalar_calls(lib, need, export, records):
    need(export)
    fn = getattr(lib, export)
    r = fn(**records)
    assert r.HIN.ndim >= 1 and r.HTRES.shape == r.shape + (10,)
    for idx in np.ndindex(*r.shape):
        # The element's records, field by field.
        one = {}
        for rec, v in records.items():
            if isinstance(v, np.ndarray) and v.ndim == 2:
                one[rec] = list(np.broadcast_to(v, r.shape + v.shape[-1:])[idx])
            elif isinstance(v, dict):
                one[rec] = {k: np.broadcast_to(x, r.shape)[idx].item() for k, x in v.items()}
            else:
                one[rec] = [np.broadcast_to(x, r.shape)[idx].item() for x in v]
        s = fn(**one)
        for f in ("HIN", "NULAM", "NUTURB", "QF", "TW", "VISW", "INCONV"):
            assert getattr(r, f)[idx] == getattr(s, f), (f, idx)
        assert tuple(r.HTRES[idx]) == s.HTRES and tuple(r.HTSTA[idx]) == s.HTSTA
        assert r.status[idx] == s.INCONV
    assert len(np.unique(r.HIN)) == r.HIN.size  # the varied fields reached the export
