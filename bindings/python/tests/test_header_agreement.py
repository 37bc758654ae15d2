"""The three ways in must describe the same exports: the C prototypes in
include/pipecorr/*.h, the argument tables of this package and the bind(C)
interfaces of the Fortran module agree in count, order, names, types and
by-value versus by-reference passing."""

import glob
import os
import re

import pytest

from pipecorr._tables import GOW_ARGS, TWO_PHASE
from pipecorr._api import EXPORTS

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(
    __file__)))))
# The batch header is generated from the export table and checked against it
# on the C side.
HEADERS = sorted([h for h in glob.glob(os.path.join(REPO, "include", "pipecorr", "*.h"))
                  if os.path.basename(h) != "batch.h"]
                 + glob.glob(os.path.join(REPO, "include", "pipecorr.h")))
FORTRAN = os.path.join(REPO, "bindings", "fortran", "pipecorr.f90")

if not HEADERS:
    pytest.skip("the C headers are not beside this package", allow_module_level=True)


def _strip_comments(text):
    return re.sub(r"/\*.*?\*/", " ", text, flags=re.S)


def c_prototypes():
    """{export: [(name, base type, is_pointer)]} from the family headers."""
    protos = {}
    for h in HEADERS:
        with open(h, encoding="utf-8") as f:
            text = _strip_comments(f.read())
        for m in re.finditer(r"PIPECORR_API\s+[\w ]+?\s+\**(\w+)\s*\(([^)]*)\)\s*;", text):
            params = []
            for p in m.group(2).split(","):
                p = " ".join(p.split())
                pm = re.match(r"(?:const )?(\w+)\s*(\*?)\s*(\w+)$", p.replace(" *", "*")
                              .replace("*", " * ").replace("  ", " ").strip())
                assert pm, "cannot read parameter %r of %s" % (p, m.group(1))
                params.append((pm.group(3), pm.group(1), pm.group(2) == "*"))
            protos[m.group(1)] = params
    return protos


def fortran_interfaces():
    """{binding name: [(dummy, type, by_value)]} from the Fortran module."""
    with open(FORTRAN, encoding="utf-8") as f:
        text = f.read()
    text = re.sub(r"!.*", "", text)
    text = re.sub(r"&\s*\n\s*", " ", text)
    out = {}
    pat = re.compile(r"(?:subroutine|function)\s+(\w+)\s*\(([^)]*)\)[^\n]*?"
                     r"bind\(C,\s*name=\"(\w+)\"\)(.*?)end (?:subroutine|function)", re.S | re.I)
    for m in pat.finditer(text):
        dummies = [d.strip() for d in m.group(2).split(",") if d.strip()]
        decls = {}
        for line in m.group(4).splitlines():
            dm = re.match(r"\s*(integer\(c_int32_t\)|real\(c_double\)|type\(\w+\)|"
                          r"type\(c_funptr\)|type\(c_ptr\))([^:]*)::(.*)", line, re.I)
            if not dm:
                continue
            for name in re.split(r",\s*(?![^()]*\))", dm.group(3)):
                name = re.sub(r"\(.*\)", "", name).strip()
                decls[name.upper()] = (dm.group(1).lower(), "value" in dm.group(2).lower())
        out[m.group(3)] = [(d, decls[d.upper()][0], decls[d.upper()][1]) for d in dummies]
    return out


PROTOS = c_prototypes()
IFACES = fortran_interfaces()

_KIND = {  # table kind -> (C base type, C pointer)
    "flag": ("int32_t", False), "i": ("int32_t", False), "ierr": ("int32_t", True),
    "oi": ("int32_t", True), "d": ("double", False), "unused": ("double", False),
    "io": ("double", True), "od": ("double", True), "din": ("double", True),
}
_RECORD_EXPORTS = {
    "CALCMAPRESULTS": ["MAPIN", "int32_t", "int32_t", "MAPDIM", "double", "double", "double"],
    "CALCPOINTRESULTS": ["MAPIN", "int32_t", "MAPDIM"] + ["double"] * 8,
    "h1tube": ["int32_t", "double", "double", "double", "double", "double", "int32_t"],
    "hbtube": ["int32_t", "double", "double", "double", "double", "double", "int32_t"],
    "hctube": ["int32_t", "double", "double", "double", "double", "double", "int32_t"],
}


def _landed(export):
    if export not in PROTOS:
        pytest.skip("%s has no prototype in the headers yet" % export)


@pytest.mark.parametrize("export", sorted(TWO_PHASE) + ["GOW_MOD_mp_gow"])
def test_table_matches_the_c_prototype(export):
    _landed(export)
    table = GOW_ARGS if export == "GOW_MOD_mp_gow" else TWO_PHASE[export][1]
    proto = PROTOS[export]
    assert len(proto) == len(table)
    for pos, ((name, kind, _, _), (cname, ctype, ptr)) in enumerate(zip(table, proto), 1):
        assert (ctype, ptr) == _KIND[kind], "%s argument %d %s" % (export, pos, cname)
        if name is not None:
            assert cname == name, "%s argument %d" % (export, pos)


@pytest.mark.parametrize("export", sorted(_RECORD_EXPORTS))
def test_record_exports_take_everything_by_reference(export):
    _landed(export)
    proto = PROTOS[export]
    assert [t for _, t, _ in proto] == _RECORD_EXPORTS[export]
    assert all(ptr for _, _, ptr in proto)


_F_TYPE = {"int32_t": "integer(c_int32_t)", "double": "real(c_double)",
           "MAPIN": "type(mapin_t)", "MAPDIM": "type(mapdim_t)"}


@pytest.mark.parametrize("export", list(EXPORTS) + ["pipecorr_set_diagnostic_sink"])
def test_fortran_interface_matches_the_c_prototype(export):
    _landed(export)
    assert export in IFACES, "the Fortran module has no interface bound to %s" % export
    proto, iface = PROTOS[export], IFACES[export]
    assert len(iface) == len(proto)
    for pos, ((fname, ftype, value), (cname, ctype, ptr)) in enumerate(zip(iface, proto), 1):
        where = "%s argument %d %s" % (export, pos, cname)
        if export == "pipecorr_set_diagnostic_sink":
            assert value, where
            continue
        assert ftype == _F_TYPE[ctype], where
        assert value == (not ptr), where
        if not fname.upper().startswith("UNUSED") and not (export == "pipes10" and pos == 4):
            assert fname.upper() == cname.upper(), where


def test_every_export_is_bound():
    assert set(EXPORTS) <= set(IFACES)
    assert len(EXPORTS) == 14
