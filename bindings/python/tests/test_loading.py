"""Finding the library (explicit path, next to the package, the loader's own
search), the diagnostic channel across threads, and installing the package."""

import os
import shutil
import subprocess
import sys
import threading
import zipfile

import pytest

import pipecorr

PKG_ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# pipes2 with no gas flow: one error line; with equal phases: no line.
NO_GAS = dict(D=0.1, GM=50.0, XG=0.0, XL=1.0, GL=50.0, GG=0.0, RHOG=1.0, RHOL=500.0,
              RHOREF=1.0, VISL=1e-3, VISG=1e-5, EPS=0.0, EPSMIN=0.0, VSL=0.1, VSG=0.0,
              SINT=1.0, GRAV=9.81)
EQUAL = dict(NO_GAS, GM=100.0, XG=0.5, XL=0.5, GG=50.0, RHOG=500.0, RHOREF=500.0, VISG=1e-3,
             VSG=0.1)


def _real_library(lib):
    path = os.environ.get("PIPECORR_TEST_LIBRARY")
    if not path:
        pytest.skip("PIPECORR_TEST_LIBRARY not set")
    return os.path.realpath(path)


def _copy_package(dest):
    shutil.copytree(os.path.join(PKG_ROOT, "pipecorr"), os.path.join(dest, "pipecorr"),
                    ignore=shutil.ignore_patterns("__pycache__", "libpipecorr*"))
    return os.path.join(dest, "pipecorr")


def _probe(path_entry, env_extra=None, code=None):
    """Runs a fresh interpreter that imports the package from path_entry and
    prints where the library came from and one pipes2 void fraction."""
    env = {k: v for k, v in os.environ.items()
           if k not in ("PIPECORR_LIBRARY", "LD_LIBRARY_PATH", "PYTHONPATH")}
    env.update(env_extra or {})
    code = code or ("import sys; sys.path.insert(0, %r); import pipecorr; "
                    "r = pipecorr.pipes2(**%r); print(pipecorr.library().path); "
                    "print(r.VFRAC)" % (path_entry, EQUAL))
    return subprocess.run([sys.executable, "-c", code], env=env, capture_output=True,
                          text=True, timeout=120)


def test_explicit_path(lib):
    real = _real_library(lib)
    other = pipecorr.Library(real)
    assert "explicit path" in other.path
    assert other.pipes2(**EQUAL).VFRAC == 0.5


def test_bad_explicit_path_names_what_was_tried(tmp_path):
    with pytest.raises(OSError, match="explicit path"):
        pipecorr.Library(str(tmp_path / "nothing.so"))


def test_found_next_to_the_package(lib, tmp_path):
    real = _real_library(lib)
    pkg = _copy_package(tmp_path)
    shutil.copy(real, os.path.join(pkg, "libpipecorr.so.0"))
    p = _probe(str(tmp_path))
    assert p.returncode == 0, p.stderr
    where, vfrac = p.stdout.split("\n")[:2]
    assert "next to the package" in where and float(vfrac) == 0.5


def test_found_by_the_loader_search(lib, tmp_path):
    real = _real_library(lib)
    _copy_package(tmp_path)
    libdir = tmp_path / "lib"
    libdir.mkdir()
    shutil.copy(real, libdir / "libpipecorr.so.0")
    p = _probe(str(tmp_path), {"LD_LIBRARY_PATH": str(libdir)})
    assert p.returncode == 0, p.stderr
    assert "system search" in p.stdout
    # Without any way to find it, the error says what was tried.
    p = _probe(str(tmp_path))
    assert p.returncode != 0 and "libpipecorr not found" in p.stderr


def test_environment_variable(lib, tmp_path):
    real = _real_library(lib)
    _copy_package(tmp_path)
    p = _probe(str(tmp_path), {"PIPECORR_LIBRARY": real})
    assert p.returncode == 0, p.stderr
    assert "PIPECORR_LIBRARY" in p.stdout


def test_lines_go_to_the_call_that_wrote_them(lib, need):
    need("pipes2")
    errors, clean, failures = [], [], []

    def worker(printing):
        try:
            for _ in range(200):
                if printing:
                    try:
                        lib.pipes2(**NO_GAS)
                    except pipecorr.PipecorrError as e:
                        errors.append(e.lines)
                else:
                    clean.append(lib.pipes2(IPRINT=1, **EQUAL).lines)
        except Exception as e:  # pragma: no cover - reported below
            failures.append(e)

    threads = [threading.Thread(target=worker, args=(i % 2 == 0,)) for i in range(8)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    assert not failures
    assert len(errors) == 800 and len(clean) == 800
    assert all(l == ("***P2FRIC ERROR: INPUT DATA UNACCEPTABLE",) for l in errors)
    assert all(l == () for l in clean)


def test_two_library_objects_share_one_channel(lib, need):
    need("pipes2")
    other = pipecorr.Library(os.environ.get("PIPECORR_TEST_LIBRARY") or lib.path.split(" ")[0])
    for first, second in ((lib, other), (other, lib)):
        with pytest.raises(pipecorr.PipecorrError) as info:
            first.pipes2(**NO_GAS)
        assert len(info.value.lines) == 1
        with pytest.raises(pipecorr.PipecorrError) as info:
            second.pipes2(**NO_GAS)
        assert len(info.value.lines) == 1


def test_wheel_built_by_the_in_tree_backend(tmp_path, lib):
    real = _real_library(lib)
    sys.path.insert(0, os.path.join(PKG_ROOT, "build_backend"))
    try:
        import pipecorr_build
    finally:
        sys.path.pop(0)
    name = pipecorr_build.build_wheel(str(tmp_path), {"library": real})
    with zipfile.ZipFile(tmp_path / name) as zf:
        names = set(zf.namelist())
        record = zf.read("pipecorr-%s.dist-info/RECORD" % pipecorr.__version__).decode()
    assert {"pipecorr/__init__.py", "pipecorr/_api.py", "pipecorr/libpipecorr.so.0"} <= names
    assert all(n in record for n in names)
    assert not any("__pycache__" in n for n in names)


def test_pip_installs_offline(tmp_path, lib):
    # As a new user would: a virtual environment that sees the system's
    # packages (numpy, a required dependency, comes from there), pip without
    # network access.
    real = _real_library(lib)
    venv = tmp_path / "venv"
    made = subprocess.run([sys.executable, "-m", "venv", "--system-site-packages", str(venv)],
                          capture_output=True, text=True, timeout=300)
    py = venv / "bin" / "python"
    if made.returncode != 0 or subprocess.run([str(py), "-m", "pip", "--version"],
                                              capture_output=True).returncode != 0:
        pytest.skip("venv with pip is not available for %s" % sys.executable)
    p = subprocess.run([str(py), "-m", "pip", "install", "--no-index", "--quiet",
                        "--disable-pip-version-check", "--no-cache-dir",
                        "--config-settings", "library=" + real, PKG_ROOT],
                       capture_output=True, text=True, timeout=300)
    assert p.returncode == 0, p.stdout + p.stderr
    env = {k: v for k, v in os.environ.items()
           if k not in ("PIPECORR_LIBRARY", "LD_LIBRARY_PATH", "PYTHONPATH")}
    q = subprocess.run([str(py), "-c", "import pipecorr; r = pipecorr.pipes2(**%r); "
                        "print(pipecorr.library().path); print(r.VFRAC)" % EQUAL],
                       env=env, cwd=str(tmp_path), capture_output=True, text=True, timeout=120)
    assert q.returncode == 0, q.stderr
    assert "next to the package" in q.stdout and str(venv) in q.stdout
    assert q.stdout.split("\n")[1] == "0.5"
