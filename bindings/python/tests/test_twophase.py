"""The two-phase correlations through the Python binding: values worked from
the correlations' formulas, status codes, diagnostic lines, stored outputs."""

import dataclasses
import math

import pytest

import pipecorr

# Equal mass fractions and densities: homogeneous void fraction 0.5, vertical.
EQUAL = dict(D=0.1, GM=100.0, XG=0.5, XL=0.5, GL=50.0, GG=50.0, RHOG=500.0, RHOL=500.0,
             RHOREF=500.0, VISL=1e-3, VISG=1e-3, EPS=0.0, EPSMIN=0.0, VSL=0.1, VSG=0.1,
             SINT=1.0, GRAV=9.81)
# No gas flow: rejected by the separated-flow friction model.
NO_GAS = dict(EQUAL, GM=50.0, XG=0.0, XL=1.0, GL=50.0, GG=0.0, RHOG=1.0, RHOREF=1.0,
              VISG=1e-5, VSG=0.0)


def test_pipes2_homogeneous_point(lib, need):
    need("pipes2")
    r = lib.pipes2(**EQUAL)
    # alpha = (x/rhoG) / (x/rhoG + (1-x)/rhoL) = 0.5; PGH = -9.81 * 1 * 500 = -4905.
    assert r.REG == 0
    assert r.VFRAC == pytest.approx(0.5, abs=1e-14)
    assert r.PGH == pytest.approx(-4905.0, rel=1e-14)
    assert r.PGF < 0.0
    assert r.lines == () and r.warnings == ()


def test_pipes2_error_carries_code_lines_and_stored_outputs(lib, need):
    need("pipes2")
    with pytest.raises(pipecorr.PipecorrError) as info:
        lib.pipes2(**NO_GAS)
    e = info.value
    assert (e.export, e.code, e.routine) == ("pipes2", -14, "P2FRIC")
    assert e.meaning == "input data unacceptable"
    assert e.lines == ("***P2FRIC ERROR: INPUT DATA UNACCEPTABLE",)
    # Only the regime number is stored before the friction model rejects the point.
    assert e.outputs == {"REG": 0}
    assert "-14" in str(e)


def test_print_flag_bit_zero_only(lib, need):
    need("pipes2")
    for flag, printed in ((0, False), (2, False), (3, True), (1, True)):
        with pytest.raises(pipecorr.PipecorrError) as info:
            lib.pipes2(IPRINT=flag, **NO_GAS)
        assert bool(info.value.lines) is printed, flag


def test_pipes1_slip_void_fraction(lib, need):
    need("pipes1")
    p = dict(D=0.05, GM=500.0, XG=0.02, XL=0.98, GL=490.0, GG=10.0, RHOG=20.0, RHOL=800.0,
             RHOREF=1.2, VISL=2e-3, VISG=1.5e-5, EPS=1e-4, EPSMIN=1e-5, VSL=490.0 / 800.0,
             VSG=0.5, SINT=0.5, GRAV=9.81)
    r = lib.pipes1(**p)
    # Slip correlation worked from its definition:
    R = 0.02 * 800.0 / (0.98 * 20.0)                         # VSG/VSL = 0.816327
    C = math.log10(20.0 / 800.0) + 0.2 * math.log10(1.5e-5 / 2e-3)   # -2.02699
    M = max(math.log10(500.0), 1.0)                          # 2.69897
    th = math.asin(0.5)                                      # 30 degrees
    K = 1.667 - 0.00206 * 30.0 + 0.247 * math.sin(2 * th)    # 1.81911
    Q = 1 + 0.1292 * C * (1 - 0.3792 * math.log10(R)) * (C + 4.007) * (1 + 0.1377 * M)
    S = max(10 ** (K * C * Q / (-0.7563 - M)), 1.0)
    alpha = 1.0 / (1.0 + S / R)
    assert r.VFRAC == pytest.approx(alpha, rel=1e-12)
    assert r.PGH == pytest.approx(-9.81 * 0.5 * (20.0 * alpha + 800.0 * (1 - alpha)), rel=1e-12)
    # Same separated-flow friction as pipes2.
    assert r.PGF == pytest.approx(lib.pipes2(**p).PGF, rel=1e-15)
    assert r.REG == 0


def test_pipes4_no_slip_friction_curve(lib, need):
    need("pipes4")
    r = lib.pipes4(METHOD=0, GM=1000.0, XG=0.01, XL=0.99, D=0.1, RHOG=10.0, RHOL=900.0,
                   EPS=1e-4, EPSMIN=1e-5, VISG=1.5e-5, VISL=1e-3, SINT=1.0, GRAV=9.81)
    rhom = 1.0 / (0.01 / 10.0 + 0.99 / 900.0)                # 476.19 kg/m3
    y = math.log10(0.671969 * 1000.0 * 0.1)                  # flux-diameter product, lb/(ft.s)
    f = 10 ** (1.5787 - 3.3415 * y + 0.587 * y * y)          # 2.7e-3, below 20: no blend
    assert r.RHOM == pytest.approx(rhom, rel=1e-12)
    assert r.VFRAC == pytest.approx(0.01 / 10.0 * rhom, rel=1e-12)
    assert r.PGF == pytest.approx(-2 * f * 1000.0 ** 2 / (0.1 * rhom), rel=1e-10)
    assert r.PGH == pytest.approx(-9.81 * rhom, rel=1e-12)
    assert r.warnings == ()


# Mist flow (NGV = 239.7 > 75 + 84 NLV^0.75 = 87.6) of a light gas at a low
# pressure, so that Ek = VM VSG RHONS / P = 30 * 158 / P.
MIST = dict(D=0.05, GM=158.0, XG=150.0 / 158.0, XL=8.0 / 158.0, RHOG=5.0, RHOL=800.0,
            RHONS=158.0 / 30.01, GG=150.0, GL=8.0, VISG=1.5e-5, VISL=1e-3, VM=30.01, VSG=30.0,
            VSL=0.01, SINT=1.0, GRAV=9.81, SIGMA=0.02, EPS=1e-4, EPSMIN=1e-5)
MIST_VFRAC = 30.0 / 30.01
MIST_PGH = -9.81 * (5.0 * MIST_VFRAC + 800.0 * (1 - MIST_VFRAC))


@pytest.mark.parametrize("export", ["pipes6", "pipes8", "pipes9"])
def test_mist_flow_acceleration_factor(lib, need, export):
    need(export)
    r = getattr(lib, export)(P=1.0e5, ICHOKE=1, **MIST)
    assert r.REG == 4
    assert r.VFRAC == pytest.approx(MIST_VFRAC, rel=1e-14)           # no slip in mist
    assert r.PGH == pytest.approx(MIST_PGH, rel=1e-12)
    assert r.ACCF == pytest.approx(1.0 - 4740.0 / 1.0e5, rel=1e-12)  # 1 - Ek
    assert r.GM == 158.0 and r.PGF < 0.0


@pytest.mark.parametrize("export", ["pipes6", "pipes8", "pipes9"])
def test_choked_mist_flow_is_an_error_in_mode_1(lib, need, export):
    need(export)
    with pytest.raises(pipecorr.PipecorrError) as info:
        getattr(lib, export)(P=4000.0, ICHOKE=1, **MIST)
    e = info.value
    assert (e.code, e.routine) == (-3, "APGRAD")
    # Ek = 4740/4000 = 1.185, factor 1/sqrt(1.185) = 0.918630 in E12.
    assert e.lines == ("***APGRAD ERROR: MODEL FLOW CHOKED",
                       "SCALE DOWN MASS FLOW BY FACTOR  9.18630E-01")
    out = e.outputs
    assert out["REG"] == 4 and out["ACCF"] == 1.0 and out["GM"] == 158.0
    assert out["VFRAC"] == pytest.approx(MIST_VFRAC, rel=1e-14)
    assert out["PGH"] == pytest.approx(MIST_PGH, rel=1e-12)


def test_choked_mist_flow_reduces_the_mass_flux_otherwise(lib, need):
    need("pipes6")
    r = lib.pipes6(P=4000.0, ICHOKE=0, **MIST)
    # GM * 1/sqrt(Ek) = 158 / sqrt(1.185) = 145.1436.
    assert r.GM == pytest.approx(158.0 / math.sqrt(4740.0 / 4000.0), rel=1e-14)
    assert r.ACCF == 1.0
    assert r.warnings == ("***APGRAD: MASS FLUX REDUCED TO  1.45144E+02 KG/M2.S",)


def test_pipes6_stores_no_acceleration_outside_mist(lib, need):
    need("pipes6")
    # Bubble flow: slow gas in a liquid column.
    r = lib.pipes6(**dict(MIST, GM=801.0, XG=1.0 / 801.0, XL=800.0 / 801.0, RHONS=801.0 / 1.2,
                          GG=1.0, GL=800.0, VM=1.2, VSG=0.2, VSL=1.0, P=1.0e5, ICHOKE=1))
    assert r.REG in (1, 2, 3) and r.ACCF is None


def test_pipes6_negative_gas_velocity_number(lib, need):
    need("pipes6")
    with pytest.raises(pipecorr.PipecorrError) as info:
        lib.pipes6(**dict(MIST, XG=-0.1, P=1e5, ICHOKE=1))
    assert info.value.code == -19
    assert info.value.lines == ("", "***PIPES6 ERROR: NO FLOW REGIME FOUND")
    assert info.value.outputs == {"REG": 0, "GM": 158.0}


def test_pipes7_rejects_no_gas_and_keeps_the_regime(lib, need):
    need("pipes7")
    p = dict(D=0.05, GM=800.0, XG=0.0, XL=1.0, RHOG=5.0, RHOL=800.0, RHONS=800.0, VISG=1.5e-5,
             VISL=1e-3, VM=1.0, SINT=1.0, GRAV=9.81, P=1e5, SIGMA=0.02, EPS=1e-4, EPSMIN=1e-5)
    with pytest.raises(pipecorr.PipecorrError) as info:
        lib.pipes7(**p)
    assert (info.value.code, info.value.routine) == (-21, "HBVOID")
    assert info.value.lines == ("***HBVOID ERROR: INPUT DATA UNACCEPTABLE",)
    assert info.value.outputs == {"REG": 0}


def test_pipes7_density_never_below_no_slip(lib, need):
    need("pipes7")
    rhons = 1.0 / (0.05 / 5.0 + 0.95 / 800.0)
    r = lib.pipes7(D=0.05, GM=1000.0, XG=0.05, XL=0.95, RHOG=5.0, RHOL=800.0, RHONS=rhons,
                   VISG=1.5e-5, VISL=1e-3, VM=1000.0 / rhons, SINT=1.0, GRAV=9.81, P=2e6,
                   SIGMA=0.02, EPS=1e-4, EPSMIN=1e-5)
    rho = 5.0 * r.VFRAC + 800.0 * (1 - r.VFRAC)
    assert rho >= rhons * (1 - 1e-12)
    assert r.PGH == pytest.approx(-9.81 * rho, rel=1e-12)


def test_pipes8_griffith_bubble_flow(lib, need):
    need("pipes8")
    # VSG/VM = 0.048 below the bubble limit max(0.13, 1.071 - 7.139 VM^2/(g D)) = 0.13.
    gl, gg = 1000.0, 0.25
    r = lib.pipes8(D=0.1, GM=gl + gg, XG=gg / (gl + gg), XL=gl / (gl + gg), RHOG=5.0,
                   RHOL=1000.0, RHONS=(gl + gg) / 1.05, GG=gg, GL=gl, VISG=1.5e-5, VISL=1e-3,
                   VM=1.05, VSG=0.05, VSL=1.0, SINT=1.0, GRAV=9.81, P=1e5, SIGMA=0.07,
                   EPS=1e-4, EPSMIN=1e-5, ICHOKE=1)
    b = 1 + 1.05 / 0.24                                      # 5.375
    alpha = (b - math.sqrt(b * b - 4 * 0.05 / 0.24)) / 2     # 0.0390435
    assert r.REG == 1
    assert r.VFRAC == pytest.approx(alpha, rel=1e-12)
    assert r.PGH == pytest.approx(-9.81 * (5.0 * alpha + 1000.0 * (1 - alpha)), rel=1e-12)
    assert r.ACCF is None


def test_pipes9_drift_flux_bubble_flow(lib, need):
    need("pipes9")
    gl, gg = 1000.0, 0.25
    r = lib.pipes9(D=0.1, GM=gl + gg, XG=gg / (gl + gg), XL=gl / (gl + gg), RHOG=5.0,
                   RHOL=1000.0, RHONS=(gl + gg) / 1.05, GG=gg, GL=gl, VISG=1.5e-5, VISL=1e-3,
                   VM=1.05, VSG=0.05, VSL=1.0, SINT=1.0, GRAV=9.81, P=1e5, SIGMA=0.07,
                   EPS=1e-4, EPSMIN=1e-5, ICHOKE=1)
    # NX = 0.26 below N1 = 0.51 (100 NY)^0.172 = 1.38: bubble flow.
    vinf = 1.41 * (9.81 * 0.07 * (1000.0 - 5.0) / 1000.0 ** 2) ** 0.25
    alpha = 0.05 / (1.2 * 1.05 + vinf)
    assert r.REG == 1
    assert r.VFRAC == pytest.approx(alpha, rel=1e-12)
    assert r.PGH == pytest.approx(-9.81 * (5.0 * alpha + 1000.0 * (1 - alpha)), rel=1e-12)


def test_pipes10_dispersed_bubble_is_no_slip(lib, need):
    need("pipes10")
    r = lib.pipes10(D=0.05, RHOG=5.0, RHOL=1000.0, VISG=1.5e-5, VISL=1e-3, VM=8.1, VSG=0.1,
                    VSL=8.0, SINT=1.0, GRAV=9.81, SIGMA=0.07, EPS=1e-4, EPSMIN=1e-5)
    assert r.REG == 2
    alpha = 1 - 8.0 / 8.1
    assert r.VFRAC == pytest.approx(alpha, rel=1e-12)
    assert r.PGH == pytest.approx(-9.81 * (1000.0 * (1 - alpha) + 5.0 * alpha), rel=1e-12)


def test_keyword_arguments_are_checked(lib, need):
    need("pipes2")
    with pytest.raises(TypeError):
        lib.pipes2(*EQUAL.values())
    missing = dict(EQUAL)
    del missing["RHOREF"]
    with pytest.raises(TypeError, match="RHOREF"):
        lib.pipes2(**missing)
    with pytest.raises(TypeError):
        lib.pipes2(VSLX=1.0, **EQUAL)
    with pytest.raises(TypeError, match="D"):
        lib.pipes2(**dict(EQUAL, D="wide"))
    with pytest.raises(ValueError, match="IPRINT"):
        lib.pipes2(IPRINT=2 ** 31, **EQUAL)
    # Text is not read as a number, and an integer beyond the double range is
    # a bad value rather than an OverflowError.
    with pytest.raises(TypeError, match="RHOG"):
        lib.pipes2(**dict(EQUAL, RHOG="30"))
    with pytest.raises(ValueError, match="GM"):
        lib.pipes2(**dict(EQUAL, GM=10 ** 400))


def test_results_are_immutable(lib, need):
    need("pipes2")
    r = lib.pipes2(**EQUAL)
    with pytest.raises(dataclasses.FrozenInstanceError):
        r.VFRAC = 0.3
    assert isinstance(r, pipecorr.Pipes2Result)
    assert "PGH" in pipecorr.Pipes2Result.__doc__ and "Pa/m" in pipecorr.Pipes2Result.__doc__


def test_module_functions_use_the_loaded_library(lib, need):
    need("pipes2")
    assert pipecorr.library() is lib
    assert pipecorr.pipes2(**EQUAL) == lib.pipes2(**EQUAL)


# Beggs and Brill: D 0.1 m, e/D 5e-4, rhoG 30, rhoL 850, muG 1.5e-5, muL 2e-3,
# sigma 0.025, g 9.81, P 5 MPa.
BB = dict(D=0.1, EPS=5e-4, EPSMIN=0.0, RHOG=30.0, RHOL=850.0, VISG=1.5e-5, VISL=2e-3,
          SIGMA=0.025, GRAV=9.81, P=5e6)


def test_beggs_brill_segregated_uphill(lib, need):
    need("pipecorr_beggs_brill")
    s = math.sin(math.radians(10.0))
    r = lib.pipecorr_beggs_brill(IHCORR=0, VSG=1.0, VSL=0.05, SINT=s, **BB)
    lam, nfr = 0.05 / 1.05, 1.05 ** 2 / (9.81 * 0.1)          # 0.047619, 1.123853
    hl0 = 0.98 * lam ** 0.4846 / nfr ** 0.0868                 # segregated: 0.221859
    nlv = 0.05 * (850.0 / (9.81 * 0.025)) ** 0.25              # 0.383639
    c = (1 - lam) * math.log(0.011 * lam ** -3.768 * nlv ** 3.539 * nfr ** -1.614)  # 3.221802
    b = math.sin(math.radians(18.0))
    hl = hl0 * (1 + c * (b - 0.333 * b ** 3))                  # 0.435716
    assert r.REG == 1
    assert r.VFRAC == pytest.approx(1 - hl, rel=1e-12)
    assert r.PGH == pytest.approx(-9.81 * s * (850.0 * hl + 30.0 * (1 - hl)), rel=1e-12)
    # Ek = rhos VM VSG / P.
    assert r.ACCF == pytest.approx(1 - (850.0 * hl + 30.0 * (1 - hl)) * 1.05 / 5e6, rel=1e-12)
    assert r.PGF == pytest.approx(-10.1709057950161, rel=1e-9)
    # Payne et al. multiply the uphill holdup by 0.924.
    p = pipecorr.beggs_brill(IHCORR=1, VSG=1.0, VSL=0.05, SINT=s, **BB)
    assert p.VFRAC == pytest.approx(1 - 0.924 * hl, rel=1e-12)


def test_beggs_brill_errors(lib, need):
    need("pipecorr_beggs_brill")
    with pytest.raises(pipecorr.PipecorrError) as info:
        lib.pipecorr_beggs_brill(IHCORR=3, VSG=1.0, VSL=0.05, SINT=0.0, **BB)
    assert (info.value.code, info.value.routine, info.value.outputs) == (-33, "BEGGS_BRILL", {})
    with pytest.raises(pipecorr.PipecorrError) as info:
        lib.pipecorr_beggs_brill(IHCORR=0, VSG=1.0, VSL=-0.05, SINT=0.0, **BB)
    assert info.value.code == -32
    assert info.value.lines == ("***BEGGS_BRILL ERROR: INPUT DATA UNACCEPTABLE",)
    # Choked: every output stored, ACCF = 1 - Ek below zero.
    with pytest.raises(pipecorr.PipecorrError) as info:
        lib.pipecorr_beggs_brill(IHCORR=0, VSG=16.0, VSL=4.0, SINT=math.sqrt(0.5),
                                 **dict(BB, P=5e4))
    e = info.value
    assert e.code == -34 and e.outputs["REG"] == 4
    assert e.outputs["ACCF"] == pytest.approx(1 - 1.710065438, rel=1e-9)
    assert set(e.outputs) == {"REG", "VFRAC", "ACCF", "PGF", "PGH"}
