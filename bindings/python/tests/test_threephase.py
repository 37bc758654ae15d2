"""The three-phase model through the Python binding."""

import math

import pytest

import pipecorr

BASE = dict(D=0.05, EPS=0.0, ANG=90.0, RHOG=5.0, RHOO=850.0, RHOW=1000.0, VISG=1.5e-5,
            VISO=5e-3, VISW=1e-3, SIGGO=0.02, SIGGW=0.07, SIGOW=0.03, P=1e6)


def test_water_alone_rising_in_a_vertical_pipe(lib, need):
    need("GOW_MOD_mp_gow")
    r = lib.GOW_MOD_mp_gow(VSG=0.0, VSO=0.0, VSW=0.01, **BASE)
    # Single-phase water: Re = 1000 * 0.05 * 0.01 / 1e-3 = 500, laminar
    # FF = 16/500 = 0.032; DPF = -2 * 0.032 * 1000 * 0.01^2 / 0.05 = -0.128 Pa/m;
    # DPG = -9.81 * 1000 * sin(90 deg) = -9810 Pa/m; no acceleration (dense).
    assert r.IPAT == pipecorr.GasLiquidPattern.LIQ
    assert r.IPATOW == pipecorr.OilWaterPattern.OW   # oil cut 0 is below inversion
    assert r.FF == pytest.approx(0.032, rel=1e-12)
    assert r.DPF == pytest.approx(-0.128, rel=1e-12)
    assert r.DPG == pytest.approx(-9810.0, rel=1e-10)
    assert r.DPA == 0.0
    assert r.DPDX == pytest.approx(-9810.128, rel=1e-10)
    # Start values every call writes: no-slip fractions, full wetting.
    assert (r.LAMO, r.HW, r.HWF, r.HLF, r.HLS) == (0.0, 1.0, 1.0, 1.0, 1.0)
    assert (r.WWF, r.WWFW, r.DELTA, r.VF, r.VC, r.FI) == (1.0, 1.0, 0.025, 0.01, 0.0, 0.0)
    # The dispersion law gives the water viscosity at zero oil cut.
    assert r.VISEM == pytest.approx(1e-3, rel=1e-14)
    # Slug-unit data are not written on this path.
    assert r.LU is None and r.FSLUG is None and r.SF is None


def test_gas_alone_is_the_gas_pattern(lib, need):
    need("GOW_MOD_mp_gow")
    r = lib.gow(VSG=5.0, VSO=0.0, VSW=0.0, **BASE)
    assert r.IPAT == pipecorr.GasLiquidPattern.GAS
    assert (r.HLF, r.WWF, r.WWFW) == (0.0, 0.0, 0.0)
    assert r.DPG == pytest.approx(-9.81 * 5.0 * math.sin(math.radians(90.0)), rel=1e-10)


def test_input_outside_the_model_raises(lib, need):
    need("GOW_MOD_mp_gow")
    # No flow at all: the mixture velocity is zero.
    with pytest.raises(pipecorr.PipecorrError) as info:
        lib.GOW_MOD_mp_gow(VSG=0.0, VSO=0.0, VSW=0.0, **BASE)
    assert info.value.code == 0 and info.value.outputs["IPAT"] == 0
