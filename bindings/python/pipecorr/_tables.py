"""Record layouts of the map and heat-transfer exports, and the codes of
their results, for the functions written out in _api (the argument lists,
status meanings and result fields of the other exports come from the
library's export table when it is loaded).
"""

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
