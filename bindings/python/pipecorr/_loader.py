"""Finding and opening the shared library, and the diagnostic channel."""

import ctypes
import ctypes.util
import glob
import os
import sys
import threading

# The major version is the SONAME; a library of another major version is not
# compatible with these argument lists.
SONAME_MAJOR = 0

_HERE = os.path.dirname(os.path.abspath(__file__))


def _platform_names():
    if sys.platform == "darwin":
        return ["libpipecorr.%d.dylib" % SONAME_MAJOR, "libpipecorr.dylib"]
    if sys.platform == "win32":
        return ["pipecorr.dll", "libpipecorr.dll"]
    return ["libpipecorr.so.%d" % SONAME_MAJOR, "libpipecorr.so"]


def _next_to_package():
    """Library files placed inside the package directory (a bundled copy)."""
    found = []
    for name in _platform_names():
        path = os.path.join(_HERE, name)
        if os.path.exists(path):
            found.append(path)
    # A fully versioned file without its links (libpipecorr.so.0.1.0).
    found.extend(sorted(glob.glob(os.path.join(_HERE, "libpipecorr.so.%d.*" % SONAME_MAJOR))))
    return found


def candidates(path=None):
    """The places tried, in order, as (description, name-or-path) pairs."""
    if path is not None:
        return [("explicit path", os.fspath(path))]
    out = []
    env = os.environ.get("PIPECORR_LIBRARY")
    if env:
        out.append(("PIPECORR_LIBRARY", env))
    out.extend(("next to the package", p) for p in _next_to_package())
    # The dynamic loader's own search: LD_LIBRARY_PATH, the loader cache, the
    # system directories (or their equivalents on other platforms).
    out.extend(("system search", n) for n in _platform_names())
    found = ctypes.util.find_library("pipecorr")
    if found:
        out.append(("system search", found))
    return out


def open_library(path=None):
    """Opens the library; returns (CDLL, where it came from)."""
    tried = []
    for how, name in candidates(path):
        try:
            return ctypes.CDLL(name), "%s (%s)" % (name, how)
        except OSError as exc:
            tried.append("%s (%s): %s" % (name, how, exc))
            if path is not None:
                break
    raise OSError(
        "libpipecorr not found; give its path (pipecorr.load(path) or PIPECORR_LIBRARY), "
        "copy it next to the package, or put it on the loader's search path. Tried:\n  "
        + "\n  ".join(tried))


LINE_SINK = ctypes.CFUNCTYPE(None, ctypes.c_char_p, ctypes.c_void_p)


class Channel:
    """Receives the library's diagnostic lines and hands them to the call that
    is running on the same thread. Lines that arrive outside a call of this
    package go to standard error, as the library itself would write them."""

    def __init__(self, dll):
        self._tls = threading.local()
        self._callback = LINE_SINK(self._line)
        setter = getattr(dll, "pipecorr_set_diagnostic_sink", None)
        if setter is not None:
            setter.argtypes = [LINE_SINK, ctypes.c_void_p]
            setter.restype = None
            setter(self._callback, None)
        self.installed = setter is not None

    def _line(self, raw, _user):
        text = raw.decode("ascii", "replace") if raw is not None else ""
        stack = getattr(self._tls, "stack", None)
        if stack:
            stack[-1].append(text)
        else:
            try:
                sys.stderr.write(text + "\n")
            except Exception:  # never unwind into the library
                pass

    def begin(self):
        stack = getattr(self._tls, "stack", None)
        if stack is None:
            stack = self._tls.stack = []
        lines = []
        stack.append(lines)
        return lines

    def end(self):
        self._tls.stack.pop()


# One channel per loaded library image: the sink is global to the image, so
# every Library object over the same image shares it. Channels live as long as
# the process, like the image itself (ctypes never unloads it), so the
# callback the library holds never dangles.
_channels = {}
_channels_lock = threading.Lock()


def channel_for(dll):
    with _channels_lock:
        key = dll._handle
        ch = _channels.get(key)
        if ch is None:
            ch = _channels[key] = Channel(dll)
        return ch
