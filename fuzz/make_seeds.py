#!/usr/bin/env python3
"""Remakes the seeds of the hostile shapes in fuzz/corpus/.

Each shape is an alarm file that costs far more to read than its size on
disk suggests: one account in alarm below its minimum with a huge
description and forecasts without a date, one client with a flood of due
bookings with long descriptions (also with the bytes 0x80 to 0x9F in them),
one client with a page of very many long lines, and a container whose
stream is dead. In their full size they decode to some 60 MB, which under
the sanitizers takes seconds a run; the seeds are the same shapes scaled
down to the texts given below, so that a fuzzing run still executes them
many times a second.

Writes:
  corpus/hostile/<shape>.xml             plain markup, shared by the targets
                                         that read markup
  corpus/container/<shape>.rup           whole containers
  corpus/container_model/<shape>.lh5     the containers' -lh5- streams, and
                                         the dead one deciphered

The streams are packed by Debian's jlha and checked with lhasa, the
containers framed by the test-only writer, as for the test fixtures; only
remaking needs jlha-utils, lhasa and openssl.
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

CORPUS = os.path.join(HERE, "corpus")
KIB = 1024

# A date every look-ahead has passed, so that its entry is in alarm.
PAST = b"01.01.50"


def repeated(unit, size):
    """UNIT as often as it fits into SIZE bytes."""
    return unit * (size // len(unit))


def alarm(client_body):
    return (b"<ALARM><VERSION>1</VERSION><MANDANT><CAP>1</CAP><TAGE>14</TAGE>"
            b"<BEZ>Familie M\xfcller</BEZ><DETAILS>1</DETAILS>" + client_body +
            b"</MANDANT></ALARM>")


def account_below_minimum(desc_size, forecasts):
    """One account in alarm below its minimum, a huge DESCMIN, and forecasts
    without a date after the one that brings the alarm."""
    return alarm(b"<KONTEN><KONTO><DESCMIN>" + repeated(b"Girokonto unter Minimum ", desc_size) +
                 b"</DESCMIN><ALARMMIN>1</ALARMMIN><ALARMBETRAGMIN>100,00</ALARMBETRAGMIN>"
                 b"<PROGNOSE><DATUM>" + PAST + b"</DATUM><SALDO>-35,50</SALDO></PROGNOSE>" +
                 b"<PROGNOSE><SALDO>1,00</SALDO></PROGNOSE>" * forecasts + b"</KONTO></KONTEN>")


def due_bookings(count, desc_unit, desc_size):
    """COUNT due bookings, each described by DESC_UNIT repeated to DESC_SIZE."""
    booking = (b"<TERMINBUCHUNG><DESC>" + repeated(desc_unit, desc_size) + b"</DESC><PROGNOSE>"
               b"<DATUM>" + PAST + b"</DATUM></PROGNOSE></TERMINBUCHUNG>")
    return alarm(b"<TERMINBUCHUNGEN>" + booking * count + b"</TERMINBUCHUNGEN>")


# The C1 control bytes, which ISO-8859-1 maps to characters nobody draws.
C1_DESC = b"Miete f\xfcr " + bytes(range(0x80, 0xA0)) + b" "


def page_of_long_lines(count, width):
    """COUNT due bookings of WIDTH characters each: that many lines on one page."""
    return due_bookings(count, b"Dauerauftrag Nr. 0815 ", width)


# name, text; each at about 300 KB, so that the plain seeds stay small
PLAIN_SHAPES = [
    ("account_below_minimum", lambda: account_below_minimum(100 * KIB, 5000)),
    ("due_bookings", lambda: due_bookings(300, b"Miete f\xfcr Wohnung ", 1000)),
    ("due_bookings_c1", lambda: due_bookings(300, C1_DESC, 1000)),
    ("page_of_long_lines", lambda: page_of_long_lines(1500, 200)),
]

# name, text; scaled to texts just below the fuzz targets' longest, 1 MiB
CONTAINER_SHAPES = [
    ("account_below_minimum", lambda: account_below_minimum(560 * KIB, 10000)),
    ("due_bookings", lambda: due_bookings(900, b"Miete f\xfcr Wohnung ", 1000)),
    ("due_bookings_c1", lambda: due_bookings(900, C1_DESC, 1000)),
    ("page_of_long_lines", lambda: page_of_long_lines(3400, 200)),
]
LONGEST_TEXT = 1024 * KIB

# A payload of zeros under a header that announces it. Deciphered, its
# stream announces a length the decoder refuses; the stream seed is that
# deciphered payload.
DEAD_PAYLOAD = bytes(4 * KIB)


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def packed_stream(text):
    with tempfile.TemporaryDirectory() as work:
        original = os.path.join(work, "original")
        write(original, text)
        archive = os.path.join(work, "packed.lzh")
        make_fixtures.pack(original, archive, work)
        return make_fixtures.checked_stream(text, archive)


def main():
    for name, generate in PLAIN_SHAPES:
        write(os.path.join(CORPUS, "hostile", name + ".xml"), generate())
    for name, generate in CONTAINER_SHAPES:
        text = generate()
        assert len(text) < LONGEST_TEXT, name
        stream = packed_stream(text)
        write(os.path.join(CORPUS, "container_model", name + ".lh5"), stream)
        write(os.path.join(CORPUS, "container", name + ".rup"), rup_writer.container(text, stream))
    write(os.path.join(CORPUS, "container", "dead_stream.rup"),
          rup_writer.frame(rup_writer.rmd160(b""), DEAD_PAYLOAD))
    write(os.path.join(CORPUS, "container_model", "dead_stream.lh5"),
          rup_writer.des_ecb(DEAD_PAYLOAD, rup_writer.CONTAINER_KEY, decipher=True))


if __name__ == "__main__":
    main()
