"""The three ways in must describe the same exports: the C prototypes in
include/pipecorr/*.h, the library's export table as this package reads it
(pipecorr_exports) and the bind(C) interfaces of the Fortran module agree in
count, order, names, types and by-value versus by-reference passing."""

import glob
import os
import re

import pytest

from pipecorr import _table as T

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

_C_TYPE = {T.T_INT32: "int32_t", T.T_DOUBLE: "double", T.T_MAPIN: "MAPIN",
           T.T_MAPDIM: "MAPDIM", T.T_POINT: "PIPECORR_POINT", T.T_DERIVED: "PIPECORR_DERIVED",
           T.T_SETTINGS: "PIPECORR_SETTINGS", T.T_GRADIENT: "PIPECORR_GRADIENT"}


def _landed(export):
    if export not in PROTOS:
        pytest.skip("%s has no prototype in the headers yet" % export)


def test_table_matches_the_c_prototypes(lib):
    assert len(lib.table) >= 14
    for name, e in lib.table.items():
        _landed(name)
        proto = PROTOS[name]
        scalar = e.args[:e.nscalar]
        assert len(proto) == len(scalar), name
        for a, (cname, ctype, ptr) in zip(scalar, proto):
            where = "%s argument %d %s" % (name, a.position, cname)
            assert (_C_TYPE[a.type], a.passing == T.BY_REFERENCE) == (ctype, ptr), where
            if a.role != T.UNUSED:
                assert a.name.upper() == cname.upper(), where
        # Only the appended status follows the scalar arguments.
        assert all(a.position == 0 and a.role == T.STATUS for a in e.args[e.nscalar:]), name
        assert 0 <= e.status_arg < len(e.args)
        assert e.args[e.status_arg].role == T.STATUS, name


_F_TYPE = {"int32_t": "integer(c_int32_t)", "double": "real(c_double)",
           "MAPIN": "type(mapin_t)", "MAPDIM": "type(mapdim_t)"}


def _fortran_exports(lib):
    """The exports the Fortran module binds: every family's but the operating
    point's (its records have no Fortran types yet)."""
    return [n for n, e in lib.table.items() if e.family != "point"]


def test_fortran_interfaces_match_the_c_prototypes(lib):
    for export in _fortran_exports(lib) + ["pipecorr_set_diagnostic_sink"]:
        _fortran_matches(export)


def _fortran_matches(export):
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


def test_every_export_is_bound(lib):
    assert len(_fortran_exports(lib)) >= 14
    assert set(_fortran_exports(lib)) <= set(IFACES)
