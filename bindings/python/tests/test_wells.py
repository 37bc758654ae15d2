"""Traverses, VLP curves, inflow relations and operating points through the
Python package: records against the C header, oilfield units against SI, a
water column worked out by hand, a real well against a commercial tool's
traverse, errors and failures, and the pictures."""

import ctypes
import math
import os
import re

import pytest

np = pytest.importorskip("numpy")

import pipecorr  # noqa: E402
from pipecorr import _wells  # noqa: E402

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(
    __file__)))))
DATA = os.path.join(REPO, "tests", "data", "traverse")
SURVEY = os.path.join(DATA, "sawgrass9_survey.csv")
HEADER_DIR = os.path.join(REPO, "include", "pipecorr")

FT, IN, PSI = 0.3048, 0.0254, 6894.757293168361
STBD = 0.158987294928 / 86400.0          # m3/s per STB/d
SCF_STB = 0.028316846592 / 0.158987294928  # m3/m3 per scf/STB
LBM_FT3 = 0.45359237 / 0.028316846592    # kg/m3 per lbm/ft3


def kelvin(f):
    return (f + 459.67) / 1.8


# Sawgrass 9 scenario A (tests/data/traverse/README.md) in field units, and
# the same by hand in SI.
FIELD_A = dict(whp=220.0, wht=100.0, bht=165.0, id=2.441, roughness=0.00065, oil_rate=250.0,
               water_rate=250.0, glr=4500.0, api=35.0, gas_sg=0.65, water_sg=1.07, co2=0.005)
SI_A = dict(whp=220.0 * PSI, wht=kelvin(100.0), bht=kelvin(165.0), id=2.441 * IN,
            roughness=0.00065 * IN, oil_rate=250.0 * STBD, water_rate=250.0 * STBD,
            glr=4500.0 * SCF_STB, api=35.0, gas_sg=0.65, water_sg=1.07, co2=0.005)
_GOOD = dict(FIELD_A, units="field")


def survey_si():
    data = np.genfromtxt(SURVEY, delimiter=",", names=True)
    return dict(md=data["MD"] * FT, inc=data["Inc"], tvd=data["TVD"] * FT)


@pytest.fixture
def wells(lib, need):
    need("pipecorr_traverse", "pipecorr_vlp", "pipecorr_operating_point")
    return lib


# ---------------------------------------------------------------- records

def _header(name):
    path = os.path.join(HEADER_DIR, name)
    if not os.path.exists(path):
        pytest.skip("the C headers are not beside this package")
    with open(path, encoding="utf-8") as f:
        return f.read()


_RECORDS = {"PIPECORR_SETTINGS": _wells.Settings, "PIPECORR_FLUID": _wells.Fluid,
            "PIPECORR_RATES": _wells.Rates, "PIPECORR_WELL": _wells.Well,
            "PIPECORR_TRAVERSE_OPTIONS": _wells.TraverseOptions,
            "PIPECORR_TRAVERSE_POINT": _wells.TraversePoint,
            "PIPECORR_TRAVERSE_RESULT": _wells.TraverseResult,
            "PIPECORR_BLACKOIL_PROPS": _wells.BlackoilProps, "PIPECORR_IPR": _wells.Ipr}


def test_records_match_the_header():
    """Field names and order from the struct bodies, sizes from the header's
    comments and static_asserts, offsets from its static_asserts."""
    text = _header("traverse.h") + _header("point.h")
    for cname, rec in _RECORDS.items():
        body = re.search(r"typedef struct %s \{(.*?)\} %s;" % (cname, cname), text, re.S)
        assert body, cname
        code = re.sub(r"/\*.*?\*/", " ", body.group(1), flags=re.S)
        names = re.findall(r"(\w+)\s*(?:\[\s*\d+\s*\])?\s*;", code)
        assert names == [f for f, _ in rec._fields_], cname
        for m in re.finditer(r"sizeof\(%s\) == (\d+)" % cname, text):
            assert ctypes.sizeof(rec) == int(m.group(1)), cname
        for m in re.finditer(r"offsetof\(%s, (\w+)\) == (\d+)" % cname, text):
            assert getattr(rec, m.group(1)).offset == int(m.group(2)), (cname, m.group(1))
    # "... 64 bytes. */ typedef struct PIPECORR_FLUID", "(40 bytes). */ ..."
    stated = {n: int(s) for s, n in re.findall(
        r"(\d+) bytes[^*]*\*/\s*typedef struct (\w+)", text)}
    assert set(stated) >= set(_RECORDS)
    for cname, rec in _RECORDS.items():
        assert ctypes.sizeof(rec) == stated[cname], cname


def test_codes_and_names_match_the_header():
    text = _header("traverse.h") + _header("point.h")
    trav = {int(v) for v in re.findall(r"#define PIPECORR_TRAV_\w+ (\d+)", text)}
    assert trav == set(_wells.STATUS)
    op = {int(v) for v in re.findall(r"#define PIPECORR_OP_\w+ (\d+)", text)}
    assert op == set(_wells.OPERATING_STATUS)
    flags = {int(v, 16) for v in re.findall(r"#define PIPECORR_BO_FLAG_\w+ (0x[0-9A-Fa-f]+)", text)}
    assert flags == set(_wells.PROPERTY_FLAGS)
    corr = {int(v) for v in re.findall(r"#define PIPECORR_CORR_\w+ (\d+)", text)}
    assert corr <= set(_wells.CORRELATIONS.values())
    # The oilfield unit factors are the ones the C front ends convert with.
    from pipecorr import _units
    factors = {"PSI": _units.PSI, "FT": _units.FOOT, "IN": _units.INCH, "BBL": _units.BARREL,
               "SCF": _units.CUBIC_FOOT, "DAY": _units.DAY}
    stated = dict(re.findall(r"#define PIPECORR_UNIT_(\w+) ([0-9.]+)", text))
    assert set(stated) == set(factors)
    for name, value in factors.items():
        assert float(stated[name]) == value, name


# ---------------------------------------------------------------- units

def test_field_units_equal_si_with_hand_converted_inputs(wells):
    field = pipecorr.traverse(SURVEY, units="field", correlation="pipes7,gow",
                              tvd_method="given", **FIELD_A)
    si = pipecorr.traverse(units="si", correlation=["pipes7", "gow"], tvd_method="given",
                           **survey_si(), **SI_A)
    assert list(field) == list(si) == ["pipes7", "gow"]
    # Each output in field units equals the SI output converted by hand.
    by_hand = [("md", FT, 0.0), ("tvd", FT, 0.0), ("p", PSI, 0.0), ("dpds", PSI / FT, 0.0),
               ("dph", PSI / FT, 0.0), ("vsg", FT, 0.0), ("rhol", LBM_FT3, 0.0),
               ("visl", 1e-3, 0.0), ("sigma", 1e-3, 0.0), ("rs", SCF_STB, 0.0), ("d", IN, 0.0),
               ("holdup", 1.0, 0.0), ("t", 1 / 1.8, 459.67)]
    for name in field:
        f, s = field[name], si[name]
        assert f.ok and s.ok and len(f) == len(s) == 151
        for attr, scale, offset in by_hand:
            np.testing.assert_allclose((getattr(f, attr) + offset) * scale, getattr(s, attr),
                                       rtol=1e-9, atol=1e-12, err_msg="%s %s" % (name, attr))
        assert np.array_equal(f.reg, s.reg)
        assert f.p_end * PSI == pytest.approx(s.p_end, rel=1e-12)
        assert kelvin(f.t_end) == pytest.approx(s.t_end, rel=1e-12)
        assert f.units_of("p") == "psia" and s.units_of("p") == "Pa"


def test_vlp_and_inflow_field_equal_si(wells):
    q = np.array([100.0, 300.0, 500.0, 900.0, 1500.0])
    keep = {k: v for k, v in FIELD_A.items() if k not in ("oil_rate", "water_rate")}
    keep_si = {k: v for k, v in SI_A.items() if k not in ("oil_rate", "water_rate")}
    ipr_f = pipecorr.Inflow("pi", pres=2000.0, pi=0.5, units="field")
    ipr_s = pipecorr.Inflow("pi", pres=2000.0 * PSI, pi=0.5 * STBD / PSI)
    f = pipecorr.vlp(SURVEY, rates=q, water_cut=0.5, inflow=ipr_f, units="field", **keep)
    s = pipecorr.vlp(rates=q * STBD, water_cut=0.5, inflow=ipr_s, **survey_si(), **keep_si)
    assert f.ok and s.ok
    np.testing.assert_allclose(f.p * PSI, s.p, rtol=1e-12)
    assert f.operating.found and s.operating.found
    assert f.operating.q * STBD == pytest.approx(s.operating.q, rel=1e-9)
    assert f.operating.p * PSI == pytest.approx(s.operating.p, rel=1e-9)
    # The VLP at 500 STB/d and 50 % water is scenario A's bottom-hole pressure.
    a = pipecorr.traverse(SURVEY, units="field", **FIELD_A)
    assert f.p[2] == pytest.approx(a.p_end, rel=1e-12)


# ---------------------------------------------------------------- by hand

@pytest.mark.parametrize("corr, grav, column", [("pipes7", 9.80665, 2140.588),
                                                ("pipes10", 9.80665, 2140.588),
                                                ("pipes2", 9.80665, 2140.588),
                                                ("gow", 9.81, 2141.322)])
def test_water_column_by_hand(wells, corr, grav, column):
    """A vertical 5000 ft well full of water at 140 degF, 1 STB/d in 4 in
    tubing (friction below 1e-7 psi/ft): the pressure rises by rho_w g H.
    Water (no gas, GLR 0): Bw = 1 + 1.21e-4 (T - 60) + 1e-6 (T - 60)^2 -
    3.33e-6 p = 1.01608 - 3.33e-6 p at 140 degF, rho_w = 62.4 SG / Bw lbm/ft3;
    with g = 9.80665 m/s2 one lbm weighs one lbf, so the column gradient is
    rho_w/144 psi/ft (the three-phase model works with g = 9.81: times
    9.81/9.80665). At the mean pressure p = 100 + dp/2 the fixed point is
    dp = 2140.588 psi, Bw = 1.012183, rho_w = 61.6488 lbm/ft3 (with g = 9.81:
    dp = 2141.322 psi)."""
    md = np.linspace(0.0, 5000.0, 11)
    r = pipecorr.traverse(md=md, inc=np.zeros(11), units="field", correlation=corr,
                          whp=100.0, temperature=np.full(11, 140.0), id=np.full(10, 4.0),
                          oil_rate=0.0, water_rate=1.0, glr=0.0, api=35.0, gas_sg=0.65,
                          water_sg=1.0)
    dp = 2000.0
    for _ in range(60):
        bw = 1.01608 - 3.33e-6 * (100.0 + dp / 2)
        dp = 62.4 / bw / 144.0 * 5000.0 * grav / 9.80665
    assert dp == pytest.approx(column, abs=1e-3)
    assert r.ok and r.p[-1] - 100.0 == pytest.approx(dp, abs=0.02)
    # The water density of each row at its own pressure.
    assert r.rhow == pytest.approx(62.4 / (1.01608 - 3.33e-6 * r.p), rel=1e-12)
    assert np.all(np.abs(r.dpf) < 1e-7)


def test_profiles_and_pipe_given_per_point_equal_the_built_in_ones(wells):
    """A linear-in-TVD temperature given point by point, and one diameter
    given per interval, give the built-in profile's traverse."""
    sv = survey_si()
    t = kelvin(100.0) + (kelvin(165.0) - kelvin(100.0)) * sv["tvd"] / sv["tvd"].max()
    base = pipecorr.traverse(**sv, tvd_method="given", **SI_A)
    kw = dict(SI_A, id=np.full(sv["md"].size - 1, SI_A["id"]))
    del kw["wht"], kw["bht"]
    given = pipecorr.traverse(**sv, tvd_method="given", temperature=t, **kw)
    np.testing.assert_allclose(given.t, base.t, rtol=1e-13)
    np.testing.assert_allclose(given.p, base.p, rtol=1e-12)


def test_sub_division_points_come_between_the_survey_points(wells):
    """Writing the sub-division points changes no survey point's pressure."""
    plain = pipecorr.traverse(SURVEY, **_GOOD)
    full = pipecorr.traverse(SURVEY, subpoints=True, **_GOOD)
    at_survey = full.survey >= 0
    assert len(full) > len(plain) and np.all(np.diff(full.md) > 0)
    assert np.array_equal(full.survey[at_survey], np.arange(len(plain)))
    assert np.array_equal(full.p[at_survey], plain.p)


def test_inflow_relations_by_hand(wells):
    pi = pipecorr.Inflow("pi", pres=2000.0, pi=0.5, units="field")
    vogel = pipecorr.Inflow("vogel", pres=2000.0, qmax=1000.0, units="field")
    # PI: 2000 - 300/0.5 = 1400. Vogel at q/qmax = 0.5: 0.8 x^2 + 0.2 x - 0.5 = 0,
    # x = (-0.2 + sqrt(0.04 + 1.6))/1.6 = 0.67539053, pwf = 1350.78106 psia.
    assert pi.pwf([0.0, 300.0, 1000.0]) == pytest.approx([2000.0, 1400.0, 0.0])
    assert vogel.pwf(500.0) == pytest.approx(1350.7810593582, rel=1e-10)
    assert vogel.pwf(0.0) == pytest.approx(2000.0)
    assert np.isnan(vogel.pwf(1000.5)) and np.isnan(pi.pwf(-1.0))
    assert pi.open_flow == pytest.approx(1000.0)


def test_operating_point_meets_both_curves(wells):
    """A straight VLP line p = 500 + 0.5 q psia against q = 0.5 (2000 - p):
    p = 2000 - 2 q = 500 + 0.5 q at q = 600 STB/d, p = 800 psia; the same
    line against a reservoir at 400 psia never meets it."""
    ipr = pipecorr.Inflow("pi", pres=2000.0, pi=0.5, units="field")
    q = np.array([100.0, 400.0, 700.0, 1000.0])
    op = pipecorr.operating_point(q, 500.0 + 0.5 * q, ipr)
    assert op.found and op.ncross == 1
    assert (op.q, op.p) == (pytest.approx(600.0), pytest.approx(800.0))
    low = pipecorr.operating_point(q, 500.0 + 0.5 * q,
                                   pipecorr.Inflow("pi", pres=400.0, pi=0.5, units="field"))
    assert low.status_name == "vlp above" and math.isnan(low.q)
    # A failed VLP point is skipped: the line through the others still meets at 600.
    op = pipecorr.operating_point(q, np.array([550.0, 1e9, 850.0, 1000.0]), ipr,
                                  status=[0, 10, 0, 0])
    assert op.q == pytest.approx(600.0)


def test_blackoil_broadcasts_and_converts(wells, need):
    """Water and the solution gas by the recipe's formulas at 1000 and 3000
    psia, 150 and 200 degF, 35 degAPI, gas SG 0.65, Rb 500 scf/STB: Bw = 1 +
    1.21e-4 (T - 60) + 1e-6 (T - 60)^2 - 3.33e-6 p, rho_w = 62.4 SG/Bw
    lbm/ft3; y = 0.00091 T - 0.0125 API, pb = 18.2 ((Rb/SG)^0.83 10^y - 1.4)
    = 2236.6 psia at 150 degF, 2486.4 at 200: Rs = SG (p/(18 10^y))^1.205
    below it (1000 psia), Rb above (3000 psia)."""
    need("pipecorr_blackoil")
    p, t = np.array([[1000.0], [3000.0]]), np.array([150.0, 200.0])
    fluid = dict(api=35.0, gas_sg=0.65, water_sg=1.07)
    r = pipecorr.blackoil(p, t, rsb=500.0, units="field", **fluid)
    assert r.rs.shape == (2, 2) and np.all(r.status == 0)
    y = 0.00091 * t - 0.0125 * 35.0
    assert r.pb[0] == pytest.approx(18.2 * ((500 / 0.65) ** 0.83 * 10 ** y - 1.4), rel=1e-12)
    assert r.pb[0] == pytest.approx([2236.6, 2486.4], abs=0.1)
    assert r.rs[0] == pytest.approx(0.65 * (1000.0 / (18 * 10 ** y)) ** 1.205, rel=1e-12)
    assert r.rs[1] == pytest.approx([500.0, 500.0], rel=1e-12)
    bw = 1 + 1.21e-4 * (t - 60) + 1e-6 * (t - 60) ** 2 - 3.33e-6 * p
    assert r.bw == pytest.approx(bw, rel=1e-12)
    assert r.rhow == pytest.approx(62.4 * 1.07 / bw, rel=1e-12)
    si = pipecorr.blackoil(p * PSI, kelvin(t), rsb=500.0 * SCF_STB, **fluid)
    assert si.rhow == pytest.approx(r.rhow * LBM_FT3, rel=1e-12)
    assert si.pb == pytest.approx(r.pb * PSI, rel=1e-12)
    assert pipecorr.blackoil(-1.0, 300.0, rsb=50.0, **fluid).status == 6
    with pytest.raises(pipecorr.TraverseInputError, match="bad fluid"):
        pipecorr.blackoil(1e6, 300.0, rsb=50.0, api=0.0, gas_sg=0.65, water_sg=1.0)


# ---------------------------------------------------------------- real well

def _reference(column):
    ref = np.genfromtxt(os.path.join(DATA, "sawgrass9_traverse_hagedorn_brown_griffith_wallis_AB"
                                           ".csv"), delimiter=",", names=True)
    return ref["MD"], ref[column]


@pytest.mark.parametrize("scenario, oil, water, glr, wht", [("A", 250.0, 250.0, 4500.0, 100.0),
                                                            ("B", 187.5, 62.5, 6000.0, 90.0)])
def test_sawgrass9_pipes7_against_the_commercial_traverse(wells, scenario, oil, water, glr, wht):
    """Within 85 psi of the commercial tool's Hagedorn and Brown curve at the
    survey points up to and including the first at 90 degrees or more (the
    reference linear in MD); measured through the C harness: 23.6 and 12.0
    psi."""
    r = pipecorr.traverse(SURVEY, units="field", correlation="hagedorn-brown",
                          **dict(FIELD_A, oil_rate=oil, water_rate=water, glr=glr, wht=wht))
    assert r.ok
    last = int(np.nonzero(r.inc >= 90.0)[0][0])
    md, p = r.md[:last + 1], r.p[:last + 1]
    assert np.array_equal(r.survey[:last + 1], np.arange(last + 1))
    miss = np.max(np.abs(p - np.interp(md, *_reference(scenario))))
    assert miss < 85.0
    assert miss > 1.0  # a different correlation, not a copy of the curve


# ---------------------------------------------------------------- errors

@pytest.mark.parametrize("change, message", [
    (dict(units="metric"), r"units must be 'si' or 'field', not 'metric'"),
    (dict(correlation="pipes5"), r"unknown correlation 'pipes5'"),
    (dict(correlation="pipes7,duns-ros,pipes7"), r"'pipes7' is given twice"),
    (dict(survey=None, md=[0.0], inc=[0.0]), r"at least two points, it has 1"),
    (dict(survey=None, md=[0.0, 100.0, 100.0], inc=[0.0, 0.0, 0.0]), r"MD must increase"),
    (dict(survey=None, md=[0.0, 100.0], inc=[0.0, 200.0]), r"\[0, 180\]"),
    (dict(survey=None, md=[0.0, 100.0], inc=[0.0]), r"inc has 1 values, the survey 2"),
    (dict(survey={"depth": [0, 1]}), r"columns MD and Inc"),
    (dict(id=None), r"id .* is required"),
    (dict(id=[2.0, 2.0]), r"one per interval"),
    (dict(bhp=3000.0), r"exactly one known pressure"),
    (dict(gor=300.0), r"exactly one of glr"),
    (dict(temperature="ramey", wht=None), r"tsurf is required"),
    (dict(temperature="ramey"), r"wht is not used with temperature 'ramey'"),
    (dict(tvd_method="spline"), r"tvd_method must be one of"),
    (dict(api=-5.0), r"refused .*bad fluid"),
    (dict(id=-2.0), r"refused .*bad pipe"),
    (dict(oil_rate=0.0, water_rate=0.0), r"oil_rate or a water_rate"),
])
def test_unusable_input_is_a_clear_error(wells, change, message):
    kw = dict(_GOOD, survey=SURVEY)
    kw.update(change)
    survey = kw.pop("survey")
    with pytest.raises(pipecorr.TraverseInputError, match=message):
        pipecorr.traverse(survey, **kw)


def test_survey_csv_reading(wells, tmp_path):
    """Columns by name in any case and order, other columns ignored whatever
    they hold; a cell that is not a number is named with its line."""
    good = tmp_path / "survey.csv"
    good.write_text("inc,Note,md\n0,top,0\n0,casing shoe,1000\n10,kick-off,2000\n")
    r = pipecorr.traverse(str(good), **_GOOD)
    assert r.ok and list(r.md) == [0.0, 1000.0, 2000.0] and list(r.inc) == [0.0, 0.0, 10.0]
    bad = tmp_path / "bad.csv"
    bad.write_text("MD,Inc\n0,0\n1000,O\n")
    with pytest.raises(pipecorr.TraverseInputError, match=r"bad.csv line 3: Inc = 'O'"):
        pipecorr.traverse(str(bad), **_GOOD)
    with pytest.raises(pipecorr.TraverseInputError, match=r"cannot read"):
        pipecorr.traverse(str(tmp_path / "missing.csv"), **_GOOD)


@pytest.mark.parametrize("change, message", [
    (dict(rates=[500.0, 300.0]), r"must increase"),
    (dict(rates=[0.0, 300.0]), r"must be positive"),
    (dict(water_cut=1.5), r"water_cut must lie in \[0, 1\]"),
    (dict(inflow=pipecorr.Inflow("pi", pres=1e7, pi=1e-9)), r"inflow is in 'si' units"),
])
def test_unusable_vlp_input_is_a_clear_error(wells, change, message):
    kw = {k: v for k, v in _GOOD.items() if k not in ("oil_rate", "water_rate")}
    kw.update(dict(rates=[100.0, 500.0]), **change)
    with pytest.raises(pipecorr.TraverseInputError, match=message):
        pipecorr.vlp(SURVEY, **kw)


def test_inflow_input_errors():
    for kw, message in [(dict(kind="darcy", pres=1.0, pi=1.0), "inflow kind"),
                        (dict(kind="pi", pres=1.0, qmax=1.0), "takes pi, not qmax"),
                        (dict(kind="vogel", pres=-1.0, qmax=1.0), "must be positive")]:
        with pytest.raises(pipecorr.TraverseInputError, match=message):
            pipecorr.Inflow(**kw)


def test_a_traverse_that_stops_short_reports_where_and_why(wells):
    """Bottom-up from 400 psia at the bottom of Sawgrass 9 the pressure
    reaches zero on the way up (scenario A needs about 940 psia there)."""
    with pytest.warns(pipecorr.TraverseWarning, match=r"pipes7: the pressure fell .* at MD"):
        r = pipecorr.traverse(SURVEY, units="field",
                              **dict(FIELD_A, whp=None, bhp=400.0))
    assert not r.ok and r.status == 10 and r.status_name == "pressure"
    assert math.isnan(r.p_end)
    assert 0.0 < r.md_fail < 12000.0 and "at MD %.6g ft" % r.md_fail in r.meaning
    # The rows written are the deeper ones, in increasing MD, the last at the bottom.
    assert len(r) > 2 and np.all(np.diff(r.md) > 0) and r.md[0] > r.md_fail
    assert r.p[-1] == pytest.approx(400.0) and np.all(r.p > 0)


def test_a_failing_correlation_reports_its_code_and_depth(wells):
    """3000 STB/d of oil with 20000 scf/STB through 0.5 in tubing at 30 psia:
    the gas velocity at the wellhead passes the choke limit of pipes6 (IERR -3
    with the choke mode 1) at the very first point."""
    md = np.linspace(0.0, 3000.0, 31)
    with pytest.warns(pipecorr.TraverseWarning, match=r"code -3: .*choked.* at MD 0 ft"):
        r = pipecorr.traverse(md=md, inc=np.zeros(31), units="field", correlation="pipes6",
                              whp=30.0, wht=100.0, bht=150.0, id=0.5, oil_rate=3000.0,
                              glr=20000.0, api=35.0, gas_sg=0.65, water_sg=1.0)
    assert (r.status, r.status_name, r.code, r.md_fail, len(r)) == (8, "correlation", -3, 0.0, 0)


def test_beggs_brill_missing_from_the_library_is_named(wells, lib):
    if lib.has("pipecorr_beggs_brill"):
        pytest.skip("this library has Beggs and Brill")
    with pytest.raises(pipecorr.TraverseInputError, match="beggs-brill"):
        pipecorr.traverse(SURVEY, correlation="beggs-brill", **_GOOD)


# ---------------------------------------------------------------- tables, pictures

def test_frames(wells):
    pd = pytest.importorskip("pandas")
    rs = pipecorr.traverse(pd.read_csv(SURVEY), correlation="pipes7,pipes6", **_GOOD)
    frame = rs.to_frame()
    assert list(frame.columns[:5]) == ["correlation", "md", "tvd", "inc", "p"]
    assert len(frame) == 2 * 151
    np.testing.assert_array_equal(frame[frame.correlation == "pipes6"].p, rs["pipes6"].p)
    keep = {k: v for k, v in _GOOD.items() if k not in ("oil_rate", "water_rate")}
    v = pipecorr.vlp(SURVEY, rates=[200.0, 600.0], correlation=["pipes7", "pipes6"],
                     inflow=pipecorr.Inflow("pi", pres=2000.0, pi=0.5, units="field"), **keep)
    assert list(v.to_frame().columns) == ["q", "p_pipes7", "p_pipes6", "p_ipr"]
    assert list(v.to_frame().p_ipr) == pytest.approx([1600.0, 800.0])


@pytest.fixture
def pyplot():
    mpl = pytest.importorskip("matplotlib")
    mpl.use("Agg")
    import matplotlib.pyplot as plt
    yield plt
    plt.close("all")


def test_pictures(wells, pyplot):
    from matplotlib.figure import Figure
    rs = pipecorr.traverse(SURVEY, correlation="pipes7,pipes10", **_GOOD)
    measured = os.path.join(DATA, "sawgrass9_traverse_hagedorn_brown_griffith_wallis_AB.csv")
    fig = rs.plot(measured=measured, title="Sawgrass 9")
    assert isinstance(fig, Figure)
    ax, tax = fig.axes
    assert ax.yaxis_inverted()  # depth downward
    labels = [line.get_label() for line in ax.get_lines()]
    assert labels == ["pipes7", "pipes10", "A", "B"]
    assert tax.get_lines()[0].get_xdata() == pytest.approx(rs["pipes7"].t)
    assert "psia" in ax.get_xlabel() and "ft" in ax.get_ylabel()

    keep = {k: v for k, v in _GOOD.items() if k not in ("oil_rate", "water_rate")}
    v = pipecorr.vlp(SURVEY, rates=np.linspace(100.0, 1500.0, 6), correlation="pipes7",
                     water_cut=0.5,
                     inflow=pipecorr.Inflow("vogel", pres=2000.0, qmax=1200.0, units="field"),
                     **keep)
    fig = v.plot()
    labels = [line.get_label() for line in fig.axes[0].get_lines()]
    assert labels[0] == "pipes7" and labels[-1] == "inflow (vogel)"
    assert any(label.startswith("pipes7: ") for label in labels)  # the operating point


def test_map_picture(lib, need, pyplot):
    need("CALCMAPRESULTS")
    m = lib.CALCMAPRESULTS(RHOL=1000.0, VISL=1e-3, RHOG=1.2, VISG=1.8e-5, D=0.05, THETA=0.0,
                           ROUGH=1e-5, ISTL=1, ISTG=1, NDECL=4, NDECG=5, NPDEC=4)
    stab = np.asarray(m.STAB)
    assert (stab > 0).any() and (stab < 0).any()  # a boundary to draw
    fig = m.plot()
    ax = fig.axes[0]
    assert ax.get_xscale() == ax.get_yscale() == "log"
    assert ax.get_xlim() == pytest.approx((min(m.VSGGRD), max(m.VSGGRD)))
    assert len(ax.collections) >= 2  # the slug region and its boundary
