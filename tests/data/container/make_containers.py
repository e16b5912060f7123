#!/usr/bin/env python3
"""Remakes the "RUP1.0" test containers in this folder.

Every container wraps one of the -lh5- streams in tests/data/lha (made by
Debian's jlha and checked with lhasa there) through the test-only writer in
rup_writer.py, which enciphers and hashes with OpenSSL's command line tool.
The intact containers carry header strings of 0, 1 and 255 bytes; the
damaged ones are cut, padded or altered after or during writing, one fault
each. What each must give when read is stated beside it and in the tests.

Where the reader's outcome depends on enciphered bytes (another key, a
payload that is no whole number of blocks), the script follows the reader's
rules on those bytes, with OpenSSL deciphering, and stops when the outcome
is not the one stated. Only remaking needs openssl; the tests use the
committed files. Python standard library otherwise.
"""

import os
import struct
import sys

import rup_writer as writer

HERE = os.path.dirname(os.path.abspath(__file__))
LHA_DIR = os.path.join(HERE, "..", "lha")
MAX_ORIG_SIZE = 64 * 1024 * 1024
OTHER_KEY = "0123456789ABCDEF"

PREMATURE_END = "Dateiende wurde vorzeitig erreicht"
WRONG_LENGTH = "Länge des Datenelements ist nicht korrekt"
DECOMPRESSION = "Error during decompression"
DIGEST_MISMATCH = "digest mismatch"

HEADER_255 = bytes(range(255))
HEADER_255_REVERSED = bytes(reversed(HEADER_255))


def read(path):
    with open(path, "rb") as f:
        return f.read()


def lha_fixture(name, original):
    """The plain text and its framed -lh5- stream."""
    text = read(os.path.join(LHA_DIR, original))
    z = read(os.path.join(LHA_DIR, name + ".lh5"))
    length, = struct.unpack_from("<i", z, 0)
    if length != len(text):
        sys.exit("%s.lh5 announces %d bytes, %s holds %d" % (name, length, original, len(text)))
    return text, z


# ------------------------------------------------------ what the reader sees


def remove_fill(data):
    """The reader's fill removal: the last byte counts the fill, 0 counts as
    8, above 16 it is no fill."""
    if not data:
        return data
    p = data[-1]
    if p > 16:
        return data
    return data[:max(len(data) - (p or 8), 0)]


def decoder_input(payload_bytes):
    """What the decoder receives: a payload that is no whole number of blocks
    stays enciphered, but loses its fill all the same."""
    if len(payload_bytes) % 8 == 0 and payload_bytes:
        payload_bytes = writer.des_ecb(payload_bytes, writer.CONTAINER_KEY, decipher=True)
    return remove_fill(payload_bytes)


def garbage_outcome(payload_bytes, text):
    """The outcome for a payload whose decoder input is not the stream of
    TEXT, where its length field alone decides it."""
    length, = struct.unpack_from("<i", decoder_input(payload_bytes).ljust(4, b"\0"), 0)
    if length > MAX_ORIG_SIZE:
        return DECOMPRESSION
    if length <= 0 and text:
        return DIGEST_MISMATCH  # no output, whose digest is that of the empty text
    sys.exit("the outcome of a length field of %d is not settled" % length)


def checked_garbage(payload_bytes, text, expected):
    outcome = garbage_outcome(payload_bytes, text)
    if outcome != expected:
        sys.exit("expected %s, the reader would give %s" % (expected, outcome))
    return payload_bytes


# ---------------------------------------------------------------- containers


def intact():
    """Every LHA fixture, with header strings of various lengths."""
    cases = [
        ("empty", "empty.txt", b"", b""),
        ("one_byte", "one_byte.txt", b"\x00", b""),
        ("text_8191", "text_8191.txt", b"", HEADER_255),
        ("text_8192", "text_8192.txt", HEADER_255, HEADER_255_REVERSED),
        ("text_8193", "text_8193.txt", b"1", b"\xfc"),
        ("piece_boundary", "piece_boundary.txt", b"Alarmdaten", b"17.12.26"),
        ("alarm_100k", "alarm_100k.xml", b"quintrelo", b"1742"),
    ]
    for name, original, header1, header2 in cases:
        text, z = lha_fixture(name, original)
        yield name + ".rup", writer.container(text, z, header1, header2), "True"


def damaged():
    byte_text, byte_z = lha_fixture("one_byte", "one_byte.txt")
    byte_digest = writer.rmd160(byte_text)
    byte_payload = writer.payload(byte_z)
    good = writer.frame(byte_digest, byte_payload, b"ab", b"c")
    header_end = 6 + 20 + 1 + 2 + 1 + 1

    yield "magic_and_digest_only.rup", good[:26], PREMATURE_END
    yield ("first_length_past_end.rup",
           writer.MAGIC + byte_digest + bytes([200]) + b"0123456789", PREMATURE_END)
    yield "ends_in_payload_length.rup", good[:header_end + 2], PREMATURE_END
    yield "byte_appended.rup", good + b"\x00", WRONG_LENGTH
    yield "payload_cut_short.rup", good[:-1], WRONG_LENGTH
    yield ("payload_length_minus_one.rup",
           writer.frame(byte_digest, byte_payload, b"ab", b"c", length=-1), WRONG_LENGTH)

    yield "empty_payload.rup", writer.frame(writer.rmd160(b""), b""), "True"
    yield ("empty_payload_other_digest.rup",
           writer.frame(writer.rmd160(b"a"), b""), DIGEST_MISMATCH)

    yield ("other_key_length.rup",
           writer.frame(byte_digest,
                        checked_garbage(writer.payload(byte_z, OTHER_KEY), byte_text,
                                        DECOMPRESSION)),
           DECOMPRESSION)
    # 0x11 is no fill, so the decoder sees the ciphertext as it stands.
    yield ("payload_not_whole_blocks.rup",
           writer.frame(byte_digest, checked_garbage(byte_payload + b"\x11", byte_text,
                                                     DECOMPRESSION)),
           DECOMPRESSION)

    prose_text, prose_z = lha_fixture("text_8193", "text_8193.txt")
    prose_digest = writer.rmd160(prose_text)
    altered = bytearray(prose_digest)
    altered[7] ^= 0x01
    yield ("digest_one_byte_off.rup",
           writer.frame(bytes(altered), writer.payload(prose_z)), DIGEST_MISMATCH)
    yield ("other_key_digest.rup",
           writer.frame(prose_digest,
                        checked_garbage(writer.payload(prose_z, OTHER_KEY), prose_text,
                                        DIGEST_MISMATCH)),
           DIGEST_MISMATCH)

    markup_text, markup_z = lha_fixture("alarm_100k", "alarm_100k.xml")
    oversized = struct.pack("<i", MAX_ORIG_SIZE + 1) + markup_z[4:]
    yield "length_over_64mib.rup", writer.container(markup_text, oversized), DECOMPRESSION
    # The first block's code-length count, the top 5 bits after the 16-bit
    # block size, made 31 where the set has 19 symbols.
    dead_header = bytearray(markup_z)
    dead_header[6] |= 0xF8
    yield ("first_block_header_damaged.rup",
           writer.container(markup_text, bytes(dead_header)), DECOMPRESSION)
    # A stream that announces no text decodes to nothing, whatever follows.
    no_text = struct.pack("<i", 0) + markup_z[4:]
    yield "no_text_long_stream.rup", writer.container(b"", no_text), "True"


def main():
    for name, data, outcome in list(intact()) + list(damaged()):
        with open(os.path.join(HERE, name), "wb") as f:
            f.write(data)
        print("%-32s %7d bytes  %s" % (name, len(data), outcome))


if __name__ == "__main__":
    main()
