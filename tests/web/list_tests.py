"""Lists the tests of tests/web for ctest, one a line: the file, the test's name as unittest
takes it (Class.method), and "page" for a test of the page, which runs in every browser engine,
or "plain" for one that runs once.

    list_tests.py FILE...
"""

import importlib
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from browser import PageTestCase  # noqa: E402


def tests_of(path):
    folder = os.path.dirname(os.path.abspath(path))
    if folder not in sys.path:
        sys.path.insert(0, folder)
    module = importlib.import_module(os.path.splitext(os.path.basename(path))[0])
    suite = unittest.defaultTestLoader.loadTestsFromModule(module)
    found = []

    def walk(tests):
        for test in tests:
            if isinstance(test, unittest.TestSuite):
                walk(test)
            else:
                kind = "page" if isinstance(test, PageTestCase) else "plain"
                found.append((f"{type(test).__name__}.{test._testMethodName}", kind))

    walk(suite)
    return found


def main():
    for path in sys.argv[1:]:
        tests = tests_of(path)
        if not tests:
            sys.exit(f"list_tests: no tests in {path}")
        for name, kind in tests:
            print(f"{os.path.basename(path)} {name} {kind}")


if __name__ == "__main__":
    main()
