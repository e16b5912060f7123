#!/usr/bin/env python3
"""Remakes alarm.rup, the "RUP1.0" container of alarm.xml in this folder.

Debian's jlha (package jlha-utils) compresses alarm.xml with -lh5-; the
method is checked and Debian's lhasa must extract the original again, as for
the decoder's test streams, whose code this script shares. The test-only
writer of tests/data/container then hashes, fills, enciphers (OpenSSL's
command line tool) and frames it under the default container key.

Only remaking needs jlha-utils, lhasa and openssl. Python standard library
otherwise.
"""

import os
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(ROOT, "tests", "data", "lha"))
sys.path.insert(0, os.path.join(ROOT, "tests", "data", "container"))

import make_fixtures  # noqa: E402
import rup_writer  # noqa: E402


def main():
    with open(os.path.join(HERE, "alarm.xml"), "rb") as f:
        text = f.read()
    with tempfile.TemporaryDirectory() as work:
        original_path = os.path.join(work, "alarm.xml")
        with open(original_path, "wb") as f:
            f.write(text)
        archive_path = os.path.join(work, "alarm.lzh")
        make_fixtures.pack(original_path, archive_path, work)
        stream = make_fixtures.checked_stream(text, archive_path)
    with open(os.path.join(HERE, "alarm.rup"), "wb") as f:
        f.write(rup_writer.container(text, stream))
    print("alarm.xml %d bytes -> alarm.rup" % len(text))


if __name__ == "__main__":
    main()
