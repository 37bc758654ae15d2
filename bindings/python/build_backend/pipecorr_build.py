"""A self-contained build backend for the pure-Python pipecorr package.

It needs nothing beyond the standard library, so ``pip install`` works on a
machine without network access and without setuptools or wheel. The optional
config setting ``library=PATH`` copies a built libpipecorr into the package,
where the package finds it next to itself."""

import base64
import hashlib
import os
import re
import shutil
import tarfile
import tempfile
import zipfile

NAME = "pipecorr"
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PKG = os.path.join(ROOT, NAME)
TAG = "py3-none-any"


def _version():
    with open(os.path.join(PKG, "__init__.py"), encoding="utf-8") as f:
        return re.search(r'^__version__ = "([^"]+)"', f.read(), re.M).group(1)


def _metadata():
    return ("Metadata-Version: 2.1\nName: %s\nVersion: %s\n"
            "Summary: Pipe-flow correlations (ctypes binding of libpipecorr)\n"
            "Requires-Python: >=3.8\nRequires-Dist: numpy\n"
            "Provides-Extra: pandas\nRequires-Dist: pandas; extra == \"pandas\"\n"
            "Provides-Extra: dask\nRequires-Dist: dask[array,dataframe]; extra == \"dask\"\n"
            "Requires-Dist: distributed; extra == \"dask\"\n"
            "Requires-Dist: pandas; extra == \"dask\"\n" % (NAME, _version()))


def _dist_info():
    return "%s-%s.dist-info" % (NAME, _version())


def _package_files():
    for dirpath, dirnames, filenames in os.walk(PKG):
        dirnames[:] = [d for d in dirnames if d != "__pycache__"]
        for fn in sorted(filenames):
            if fn.endswith((".pyc", ".pyo")):
                continue
            full = os.path.join(dirpath, fn)
            yield full, os.path.relpath(full, ROOT).replace(os.sep, "/")


def _bundled(config_settings):
    lib = (config_settings or {}).get("library")
    if not lib:
        return None
    lib = os.path.realpath(lib)
    if not os.path.isfile(lib):
        raise FileNotFoundError("library=%s: no such file (give an absolute path)" % lib)
    return lib


def _record_line(arcname, data):
    digest = base64.urlsafe_b64encode(hashlib.sha256(data).digest()).rstrip(b"=").decode()
    return "%s,sha256=%s,%d" % (arcname, digest, len(data))


def _write_wheel(wheel_directory, config_settings, editable=False):
    name = "%s-%s-%s.whl" % (NAME, _version(), TAG)
    path = os.path.join(wheel_directory, name)
    info = _dist_info()
    records = []
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as zf:
        def add(arcname, data):
            zf.writestr(arcname, data)
            records.append(_record_line(arcname, data))

        if editable:
            add(NAME + "_editable.pth", (ROOT + "\n").encode())
        else:
            for full, arc in _package_files():
                with open(full, "rb") as f:
                    add(arc, f.read())
            lib = _bundled(config_settings)
            if lib:
                with open(lib, "rb") as f:
                    # Under its SONAME, the first name the package looks for.
                    add("%s/libpipecorr.so.0" % NAME, f.read())
        add(info + "/METADATA", _metadata().encode())
        add(info + "/WHEEL", ("Wheel-Version: 1.0\nGenerator: pipecorr_build\n"
                              "Root-Is-Purelib: true\nTag: %s\n" % TAG).encode())
        records.append(info + "/RECORD,,")
        zf.writestr(info + "/RECORD", "\n".join(records) + "\n")
    return name


def get_requires_for_build_wheel(config_settings=None):
    return []


def get_requires_for_build_sdist(config_settings=None):
    return []


def get_requires_for_build_editable(config_settings=None):
    return []


def prepare_metadata_for_build_wheel(metadata_directory, config_settings=None):
    info = os.path.join(metadata_directory, _dist_info())
    os.makedirs(info, exist_ok=True)
    with open(os.path.join(info, "METADATA"), "w", encoding="utf-8") as f:
        f.write(_metadata())
    return _dist_info()


prepare_metadata_for_build_editable = prepare_metadata_for_build_wheel


def build_wheel(wheel_directory, config_settings=None, metadata_directory=None):
    return _write_wheel(wheel_directory, config_settings)


def build_editable(wheel_directory, config_settings=None, metadata_directory=None):
    return _write_wheel(wheel_directory, config_settings, editable=True)


def build_sdist(sdist_directory, config_settings=None):
    base = "%s-%s" % (NAME, _version())
    path = os.path.join(sdist_directory, base + ".tar.gz")
    with tempfile.TemporaryDirectory() as tmp:
        stage = os.path.join(tmp, base)
        shutil.copytree(ROOT, stage, ignore=shutil.ignore_patterns(
            "__pycache__", "*.pyc", "build", "dist", "*.egg-info", "*.so*"))
        with open(os.path.join(stage, "PKG-INFO"), "w", encoding="utf-8") as f:
            f.write(_metadata())
        with tarfile.open(path, "w:gz") as tf:
            tf.add(stage, arcname=base)
    return os.path.basename(path)
