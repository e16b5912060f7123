#!/usr/bin/env python3
"""Makes the inputs of the benchmarks, once, into the folder given.

Every plain input is generated deterministically. The -lh5- streams are
packed by Debian's jlha and checked with lhasa through the code that makes
the decoder's test streams (tests/data/lha/make_fixtures.py), and the
container is framed by the test-only writer of tests/data/container. An
input that is already there is kept, so later runs start at once.

Writes, into OUT:
  text_64m.txt, text_64m.lh5       German-looking prose and its stream
  random_64m.bin, random_64m.lh5   incompressible bytes and their stream
  alarm_1m.xml, alarm_1m.rup       a realistic alarm file of about 1 MB and
                                   its "RUP1.0" container
  the hostile and huge alarm files of bench/hostile_inputs.py: containers,
  a plain one, and sparse files whose holes take no disk space
"""

import hashlib
import os
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(ROOT, "tests", "data", "lha"))
sys.path.insert(0, os.path.join(ROOT, "tests", "data", "container"))

import hostile_inputs  # noqa: E402
import make_fixtures  # noqa: E402
import rup_writer  # noqa: E402

MIB = 1024 * 1024
STREAM_SIZE = 64 * MIB


def incompressible(size):
    """Bytes no LZ77 coder can shorten, the same on every run."""
    return hashlib.shake_256(b"quintrelo bench").digest(size)


# name of the plain file, its generator
STREAMS = [
    ("text_64m.txt", lambda: make_fixtures.prose(2024, STREAM_SIZE)),
    ("random_64m.bin", lambda: incompressible(STREAM_SIZE)),
]


def write(path, data):
    with open(path + ".part", "wb") as f:
        f.write(data)
    os.replace(path + ".part", path)


def packed_stream(original, work):
    original_path = os.path.join(work, "original")
    write(original_path, original)
    archive_path = os.path.join(work, "packed.lzh")
    make_fixtures.pack(original_path, archive_path, work)
    return make_fixtures.checked_stream(original, archive_path)


def make_stream(out, plain_name, generate):
    stream_path = os.path.join(out, os.path.splitext(plain_name)[0] + ".lh5")
    if os.path.exists(stream_path):
        return
    print("generating %s and its -lh5- stream" % plain_name, flush=True)
    original = generate()
    with tempfile.TemporaryDirectory() as work:
        stream = packed_stream(original, work)
    write(os.path.join(out, plain_name), original)
    write(stream_path, stream)


def make_container(out, name, generate, plain_name=None):
    """The container NAME of the text that GENERATE gives, and that text as
    PLAIN_NAME when one is given."""
    container_path = os.path.join(out, name)
    if os.path.exists(container_path):
        return
    print("generating %s" % name, flush=True)
    text = generate()
    with tempfile.TemporaryDirectory() as work:
        stream = packed_stream(text, work)
    if plain_name:
        write(os.path.join(out, plain_name), text)
    write(container_path, rup_writer.container(text, stream))


def make_plain(out, name, generate):
    path = os.path.join(out, name)
    if not os.path.exists(path):
        print("generating %s" % name, flush=True)
        write(path, generate())


def make_sparse(out, name, head, hole):
    """HEAD's bytes, then a hole of HOLE bytes that reads as zeros."""
    path = os.path.join(out, name)
    if os.path.exists(path):
        return
    print("generating %s (sparse)" % name, flush=True)
    with open(path + ".part", "wb") as f:
        data = head()
        f.write(data)
        f.truncate(len(data) + hole)
    os.replace(path + ".part", path)


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for plain_name, generate in STREAMS:
        make_stream(out, plain_name, generate)
    make_container(out, "alarm_1m.rup", lambda: make_fixtures.alarm_markup(MIB), "alarm_1m.xml")
    for name, generate in hostile_inputs.CONTAINERS:
        make_container(out, name, generate)
    for name, generate in hostile_inputs.PLAIN:
        make_plain(out, name, generate)
    for name, head, hole in hostile_inputs.SPARSE:
        make_sparse(out, name, head, hole)


if __name__ == "__main__":
    main()
