"""Shared fixtures: the library under test and a skip for exports that have
not landed in it."""

import os
import sys

import pytest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

import pipecorr  # noqa: E402


@pytest.fixture(scope="session")
def lib():
    """The library named by PIPECORR_TEST_LIBRARY (set by the build's test
    registration), or the one the package finds by itself."""
    path = os.environ.get("PIPECORR_TEST_LIBRARY")
    return pipecorr.load(path) if path else pipecorr.load()


@pytest.fixture
def need(lib):
    def check(*names):
        for name in names:
            if not lib.has(name):
                pytest.skip("%s is not exported by %s yet" % (name, lib.path))
    return check
