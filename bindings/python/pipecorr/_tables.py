"""Argument lists of the exports, in the exports' own positions.

Each entry is (name, kind, unit, meaning). Kinds:
  flag   int32 by value, the print flag (bit 0 prints)
  ierr   int32 by reference, the status word (the binding passes 0)
  d      double by value, an input
  i      int32 by value, an input selector
  unused double by value, accepted and not read by the library (0.0 is passed)
  io     double by reference, input and output
  din    double by reference, input only
  od     double by reference, output
  oi     int32 by reference, output
"""

_IPRINT = ("IPRINT", "flag", "-", "print flag; bit 0 set captures the diagnostic lines")
_IERR = ("IERR", "ierr", "-", "status")
_REG_NONE = ("REG", "oi", "-", "flow-regime number, always 0")

_PIPES2_ARGS = [
    _IPRINT, _IERR,
    ("D", "d", "m", "inside diameter"),
    ("GM", "d", "kg/(m2.s)", "total mass flux"),
    ("XG", "d", "-", "gas mass fraction"),
    ("XL", "d", "-", "liquid mass fraction"),
    ("GL", "d", "kg/(m2.s)", "liquid mass flux"),
    ("GG", "d", "kg/(m2.s)", "gas mass flux"),
    ("RHOG", "d", "kg/m3", "gas density"),
    ("RHOL", "d", "kg/m3", "liquid density"),
    ("RHOREF", "d", "kg/m3", "reference density (lower limit of Chisholm's coefficient)"),
    ("VISL", "d", "Pa.s", "liquid viscosity"),
    ("VISG", "d", "Pa.s", "gas viscosity"),
    ("EPS", "d", "-", "relative roughness"),
    ("EPSMIN", "d", "-", "lower bound of the relative roughness"),
    ("VSL", "d", "m/s", "liquid superficial velocity"),
    ("VSG", "d", "m/s", "gas superficial velocity"),
    ("SINT", "d", "-", "sine of the inclination above horizontal"),
    ("GRAV", "d", "m/s2", "gravitational acceleration"),
    _REG_NONE,
    ("VFRAC", "od", "-", "gas void fraction"),
    ("PGF", "od", "Pa/m", "frictional pressure gradient"),
    ("PGH", "od", "Pa/m", "hydrostatic pressure gradient"),
]

_PIPES4_ARGS = [
    _IPRINT, _IERR,
    ("METHOD", "i", "-", "5: high-flux extension of the friction curve; other: plain curve"),
    ("GM", "d", "kg/(m2.s)", "total mass flux"),
    ("XG", "d", "-", "gas mass fraction"),
    ("XL", "d", "-", "liquid mass fraction"),
    ("D", "d", "m", "inside diameter"),
    ("RHOG", "d", "kg/m3", "gas density"),
    ("RHOL", "d", "kg/m3", "liquid density"),
    ("EPS", "d", "-", "relative roughness"),
    ("EPSMIN", "d", "-", "lower bound of the relative roughness"),
    ("VISG", "d", "Pa.s", "gas viscosity"),
    ("VISL", "d", "Pa.s", "liquid viscosity"),
    ("SINT", "d", "-", "sine of the inclination above horizontal"),
    ("GRAV", "d", "m/s2", "gravitational acceleration"),
    _REG_NONE,
    ("RHOM", "od", "kg/m3", "no-slip mixture density"),
    ("VFRAC", "od", "-", "gas void fraction (no slip)"),
    ("PGF", "od", "Pa/m", "frictional pressure gradient"),
    ("PGH", "od", "Pa/m", "hydrostatic pressure gradient"),
]

_REG4 = ("REG", "oi", "-", "regime: 1 bubble, 2 slug, 3 transition, 4 mist, 0 none")

_PIPES6_ARGS = [
    _IPRINT, _IERR,
    ("D", "d", "m", "inside diameter"),
    ("GM", "io", "kg/(m2.s)", "total mass flux; reduced in choked mist flow when ICHOKE != 1"),
    ("XG", "d", "-", "gas mass fraction"),
    ("XL", "d", "-", "liquid mass fraction"),
    ("RHOG", "d", "kg/m3", "gas density"),
    ("RHOL", "d", "kg/m3", "liquid density"),
    ("RHONS", "d", "kg/m3", "no-slip mixture density (mist acceleration)"),
    ("GG", "d", "kg/(m2.s)", "gas mass flux"),
    ("GL", "d", "kg/(m2.s)", "liquid mass flux"),
    ("VISG", "d", "Pa.s", "gas viscosity"),
    ("VISL", "d", "Pa.s", "liquid viscosity"),
    ("VM", "d", "m/s", "mixture velocity"),
    ("VSG", "d", "m/s", "gas superficial velocity"),
    ("VSL", "d", "m/s", "liquid superficial velocity"),
    ("SINT", "d", "-", "sine of the inclination above horizontal"),
    ("GRAV", "d", "m/s2", "gravitational acceleration"),
    ("P", "d", "Pa", "pressure (mist acceleration)"),
    ("SIGMA", "d", "N/m", "surface tension"),
    ("EPS", "d", "-", "relative roughness"),
    ("EPSMIN", "d", "-", "second relative roughness (lower bound)"),
    _REG4,
    ("VFRAC", "od", "-", "gas void fraction"),
    ("ICHOKE", "i", "-", "choke mode: 1 choking is an error, other values reduce GM"),
    ("ACCF", "od", "-", "accelerational factor 1 - Ek (mist flow only, else None)"),
    ("PGF", "od", "Pa/m", "frictional pressure gradient"),
    ("PGH", "od", "Pa/m", "hydrostatic pressure gradient"),
]

_PIPES7_ARGS = [
    _IPRINT, _IERR,
    ("D", "d", "m", "inside diameter"),
    ("GM", "d", "kg/(m2.s)", "total mass flux"),
    ("XG", "d", "-", "gas mass fraction"),
    ("XL", "d", "-", "liquid mass fraction"),
    (None, "unused", "-", "accepted and not read"),
    ("RHOG", "d", "kg/m3", "gas density"),
    ("RHOL", "d", "kg/m3", "liquid density"),
    ("RHONS", "d", "kg/m3", "no-slip mixture density"),
    ("VISG", "d", "Pa.s", "gas viscosity"),
    ("VISL", "d", "Pa.s", "liquid viscosity"),
    ("VM", "d", "m/s", "mixture velocity"),
    ("SINT", "d", "-", "sine of the inclination above horizontal"),
    ("GRAV", "d", "m/s2", "gravitational acceleration"),
    ("P", "d", "Pa", "pressure"),
    ("SIGMA", "d", "N/m", "surface tension"),
    ("EPS", "d", "-", "relative roughness"),
    ("EPSMIN", "d", "-", "second relative roughness (lower bound)"),
    ("REG", "oi", "-", "1 if the point lies in the Duns and Ros bubble region, else 0"),
    ("VFRAC", "od", "-", "gas void fraction"),
    ("PGF", "od", "Pa/m", "frictional pressure gradient"),
    ("PGH", "od", "Pa/m", "hydrostatic pressure gradient"),
]

_PIPES10_ARGS = [
    _IPRINT, _IERR,
    ("D", "d", "m", "inside diameter"),
    (None, "unused", "-", "accepted and not read"),
    ("RHOG", "d", "kg/m3", "gas density"),
    ("RHOL", "d", "kg/m3", "liquid density"),
    ("VISG", "d", "Pa.s", "gas viscosity"),
    ("VISL", "d", "Pa.s", "liquid viscosity"),
    ("VM", "d", "m/s", "mixture velocity"),
    ("VSG", "d", "m/s", "gas superficial velocity"),
    ("VSL", "d", "m/s", "liquid superficial velocity"),
    ("SINT", "d", "-", "sine of the inclination above horizontal"),
    ("GRAV", "d", "m/s2", "gravitational acceleration"),
    ("SIGMA", "d", "N/m", "surface tension"),
    ("EPS", "d", "-", "relative roughness"),
    ("EPSMIN", "d", "-", "second relative roughness (lower bound)"),
    ("REG", "oi", "-", "1 bubble, 2 dispersed bubble, 3 slug, 4 churn, 5 annular, 0 none"),
    ("VFRAC", "od", "-", "gas void fraction (gas fraction of the core in annular flow)"),
    ("PGF", "od", "Pa/m", "frictional pressure gradient"),
    ("PGH", "od", "Pa/m", "hydrostatic pressure gradient"),
]

_BEGGS_BRILL_ARGS = [
    _IPRINT, _IERR,
    ("IHCORR", "i", "-", "holdup correction: 0 none, 1 Payne et al. (1979), 2 Palmer (1975)"),
    ("D", "d", "m", "inside diameter"),
    ("EPS", "d", "-", "relative roughness"),
    ("EPSMIN", "d", "-", "lower bound of the relative roughness"),
    ("RHOG", "d", "kg/m3", "gas density"),
    ("RHOL", "d", "kg/m3", "liquid density"),
    ("VISG", "d", "Pa.s", "gas viscosity"),
    ("VISL", "d", "Pa.s", "liquid viscosity"),
    ("SIGMA", "d", "N/m", "surface tension"),
    ("VSG", "d", "m/s", "gas superficial velocity"),
    ("VSL", "d", "m/s", "liquid superficial velocity"),
    ("SINT", "d", "-", "sine of the inclination above horizontal (negative downhill)"),
    ("GRAV", "d", "m/s2", "gravitational acceleration"),
    ("P", "d", "Pa", "pressure (accelerational term)"),
    ("REG", "oi", "-", "flow pattern: 1 segregated, 2 transition, 3 intermittent, "
                       "4 distributed, 0 one phase"),
    ("VFRAC", "od", "-", "gas void fraction 1 - HL"),
    ("ACCF", "od", "-", "accelerational factor 1 - Ek"),
    ("PGF", "od", "Pa/m", "frictional pressure gradient"),
    ("PGH", "od", "Pa/m", "hydrostatic pressure gradient"),
]

TWO_PHASE = {
    "pipes1": ("slip correlation: separated-flow friction, slip-ratio void fraction",
               _PIPES2_ARGS),
    "pipes2": ("separated-flow correlation: homogeneous void fraction, "
               "Lockhart-Martinelli/Chisholm friction", _PIPES2_ARGS),
    "pipes4": ("no-slip correlation with one empirical friction factor", _PIPES4_ARGS),
    "pipes6": ("Duns and Ros correlation", _PIPES6_ARGS),
    "pipes7": ("Hagedorn and Brown correlation", _PIPES7_ARGS),
    "pipes8": ("Orkiszewski correlation", _PIPES6_ARGS),
    "pipes9": ("Aziz, Govier and Fogarasi correlation", _PIPES6_ARGS),
    "pipes10": ("mechanistic correlation (bubble, dispersed bubble, slug, churn, annular)",
                _PIPES10_ARGS),
    "pipecorr_beggs_brill": ("Beggs and Brill correlation, every inclination, optional "
                             "Payne or Palmer holdup correction", _BEGGS_BRILL_ARGS),
}

GOW_ARGS = [
    ("D", "d", "m", "pipe inside diameter"),
    ("EPS", "d", "-", "relative wall roughness"),
    ("ANG", "d", "degree", "inclination from the horizontal, positive upward"),
    ("VSG", "d", "m/s", "gas superficial velocity"),
    ("VSO", "d", "m/s", "oil superficial velocity"),
    ("VSW", "d", "m/s", "water superficial velocity"),
    ("RHOG", "d", "kg/m3", "gas density"),
    ("RHOO", "d", "kg/m3", "oil density"),
    ("RHOW", "d", "kg/m3", "water density"),
    ("VISG", "d", "Pa.s", "gas viscosity"),
    ("VISO", "d", "Pa.s", "oil viscosity"),
    ("VISW", "d", "Pa.s", "water viscosity"),
    ("SIGGO", "d", "N/m", "gas-oil surface tension"),
    ("SIGGW", "d", "N/m", "gas-water surface tension"),
    ("SIGOW", "d", "N/m", "oil-water interfacial tension"),
    ("P", "d", "Pa", "pressure (accelerational terms)"),
    ("LAMO", "od", "-", "no-slip oil fraction VSO/VM"),
    ("HW", "od", "-", "water holdup over the cross-section"),
    ("HWF", "od", "-", "water holdup of the liquid film or layer"),
    ("DPDX", "od", "Pa/m", "total pressure gradient"),
    ("DPF", "od", "Pa/m", "frictional part"),
    ("DPG", "od", "Pa/m", "gravitational part"),
    ("DPA", "od", "Pa/m", "accelerational part"),
    ("IPAT", "oi", "-", "gas-liquid pattern number (GasLiquidPattern)"),
    ("IPATOW", "oi", "-", "oil-water pattern number (OilWaterPattern)"),
    ("VF", "od", "m/s", "liquid (film) velocity"),
    ("VC", "od", "m/s", "gas (core or pocket) velocity"),
    ("HLF", "od", "-", "liquid holdup of the film or layer"),
    ("SF", "od", "m", "liquid-wetted wall perimeter"),
    ("SI", "od", "m", "gas-liquid interface perimeter"),
    ("DELTA", "od", "m", "film thickness"),
    ("WWF", "od", "-", "liquid-wetted fraction of the wall"),
    ("WWF0", "od", "-", "wetted wall fraction of a flat interface at the film holdup"),
    ("WWFW", "od", "-", "water-wetted fraction of the wall"),
    ("FE", "od", "-", "liquid entrainment fraction"),
    ("FF", "od", "-", "Fanning friction factor of the liquid at the wall"),
    ("FI", "od", "-", "interfacial Fanning friction factor"),
    ("HLS", "od", "-", "slug-body liquid holdup (overall holdup in stratified/annular flow)"),
    ("LU", "od", "m", "slug-unit length"),
    ("LF", "od", "m", "film-zone length"),
    ("FSLUG", "od", "1/s", "slug frequency"),
    ("RLS", "od", "-", "slug fraction"),
    ("ITNO", "oi", "-", "iteration count of the model's main iteration"),
    ("IVISC", "i", "-", "-1 emulsion of viscosity VISEM, -2 given mixture viscosity VISEM, "
                        "other: dispersion viscosity law"),
    ("VISEM", "io", "Pa.s", "oil-water liquid viscosity: read for IVISC -1/-2, else the one used"),
    ("OPT", "din", "-", "option; its integer part selects model variants (1: small-pipe "
                        "interfacial friction)"),
]

# IERR codes of the two-phase correlations: (routine, meaning).
IERR_MEANINGS = {
    -3: ("APGRAD", "flow choked and the choke mode is 1"),
    -5: ("DRFRIC", "input data unacceptable"),
    -14: ("P2FRIC", "input data unacceptable"),
    -15: ("PVOID", "input data unacceptable"),
    -18: ("PCFRIC", "input data unacceptable"),
    -19: ("pipes6", "no flow regime found"),
    -20: ("DRVOID", "no legitimate void fraction"),
    -21: ("HBVOID", "input data unacceptable"),
    -22: ("pipes8", "no flow regime found"),
    -23: ("pipes8", "no legitimate bubble-flow void fraction"),
    -24: ("pipes9", "no legitimate void fraction"),
    -25: ("PGSLUG", "input data unacceptable"),
    -26: ("PGSLUG", "no legitimate void fraction"),
    -27: ("pipes9", "no flow regime found"),
    -28: ("pipes10", "no flow regime found"),
    -29: ("TRANB", "iteration did not converge"),
    -30: ("ANNFB", "input data unacceptable"),
    -31: ("FILMTH", "iteration limit exceeded (the film equation has no root)"),
    -32: ("BEGGS_BRILL", "input data unacceptable"),
    -33: ("BEGGS_BRILL", "holdup-correction selector not 0, 1 or 2"),
    -34: ("BEGGS_BRILL", "flow choked (kinetic-energy term Ek >= 1)"),
    -40: ("export", "input not finite (a double input the export reads is NaN or infinite; "
                    "nothing stored)"),
    -41: ("export", "result not finite (a stored output is NaN or infinite; it stays stored)"),
}

# Function results of the map exports.
MAP_RESULTS = {
    0: "success",
    10: "caller's arrays do not fit",
    20: "input record invalid",
    30: "result not finite",
}

# Values of the heat-transfer status HTSTA(1) beyond each export's own 0, 1, 2.
HEAT_STATUS = {
    3: "no wall temperature balances the given heat flux",
    4: "result not finite",
}

# The map's input record, in its packed order (offset, name, type, unit, meaning).
MAPIN_FIELDS = [
    ("RHOL", "d", "kg/m3", "liquid density"),
    ("VISL", "d", "Pa.s", "liquid viscosity"),
    ("RHOG", "d", "kg/m3", "gas density"),
    ("VISG", "d", "Pa.s", "gas viscosity"),
    ("D", "d", "m", "pipe inside diameter"),
    ("THETA", "d", "rad", "inclination from horizontal, positive upward"),
    ("ROUGH", "d", "m", "absolute wall roughness"),
    ("C0", "d", "-", "distribution coefficient of the translational velocity (IVT = 1)"),
    ("VD", "d", "m/s", "drift velocity of the translational velocity (IVT = 1)"),
    ("HLSU", "d", "-", "slug-body liquid holdup (IHLS = 1)"),
    ("VSL", "d", "m/s", "liquid superficial velocity of the single point"),
    ("VSG", "d", "m/s", "gas superficial velocity of the single point"),
    ("ISTL", "i", "-", "index 0..3 of the first liquid grid value (0.001, 0.01, 0.1, 1 m/s)"),
    ("ISTG", "i", "-", "index 0..3 of the first gas grid value"),
    ("NDECL", "i", "-", "decade values spanned by the liquid axis"),
    ("NDECG", "i", "-", "decade values spanned by the gas axis"),
    ("NPDEC", "i", "-", "grid points per decade"),
    ("IVT", "i", "-", "translational-velocity model: 0, 1, 2 or other"),
    ("IHLS", "i", "-", "slug-body holdup model: 0 correlation, 1 HLSU, other 1.0"),
    ("IFRIC", "i", "-", "friction-factor model: 0, 1 or other"),
    ("MODE", "i", "-", "0 grid (map), 1 single point (set by the binding)"),
]

# Heat-transfer records: minimum lengths and the named (1-based) positions.
HEAT_RECORDS = {
    "HTOPT": (6, "i", {"IORNT": 1, "IBC": 2, "IFLD": 3, "IMTH": 4, "IVAP": 5, "IDSH": 6}),
    "HTGEO": (7, "d", {"NTUBE": 1, "D": 2, "ATUBE": 3, "AIN": 4, "AOUT": 5, "XSTART": 6,
                       "TLEN": 7}),
    "HTFLO": (11, "d", {"W": 1, "TOUT": 2, "HOUT": 3, "HLO": 4, "HVAP": 6, "DPFR": 10,
                        "SINCL": 11}),
    # Set 1 (positions 1-10) is the liquid, set 2 (11-20) the gas or vapour.
    "HTPRP": (45, "d", {"RHOL": 1, "CPL": 2, "VISL": 3, "KL": 4, "SIGMA": 5, "TVP": 6,
                        "BETAL": 7, "HFG": 8, "RHOV": 11, "CPV": 12, "VISV": 13, "KV": 14,
                        "CPX": 15, "BETAV": 17, "TBUB": 18, "TDEW": 19, "TVCODE": 20,
                        "PSAT": 21, "TB": 22, "XQ": 24, "ZFAC": 25, "HFGM": 26, "DTV1": 31,
                        "DTV2": 32, "YV": 41, "DYDT": 42, "RMH": 45}),
    "HTTMP": (5, "d", {"QF": 1, "TW": 2, "VISW": 3, "TI": 5}),
    "HTRES": (10, "d", {"HIN": 1, "HFILM": 2}),
    "HTSTA": (10, "i", {"INCONV": 1}),
}
