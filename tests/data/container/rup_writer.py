"""A test-only writer of "RUP1.0" containers, the banking application's side.

The program only reads containers; this module builds them, in the
producer's order, for the test containers and the example alarm file:

1. D := RIPEMD-160 of the plain text T (20 raw bytes).
2. Z := the length of T as 4 bytes little-endian, then the -lh5- bit stream
   of T. The caller brings Z: this system has no compressor of its own, so Z
   comes from Debian's jlha (see tests/data/lha/make_fixtures.py).
3. F := Z, then the block fill: P := 8 - (len(Z) mod 8), plus 8 when Z is
   shorter than 8 bytes; P - 1 zero bytes, then one byte of value P.
4. E := DES-ECB encipherment of F under the container key.
5. The file: "RUP1.0", D, the length byte and bytes of each header string,
   the length of E as 4 bytes little-endian, E.

The digest and the cipher are OpenSSL's command line tool, with its legacy
provider for RIPEMD-160 and DES. Python standard library otherwise.
"""

import struct
import subprocess

# The default of the build setting ALARM_CONTAINER_KEY.
CONTAINER_KEY = "7E3BA152C9046FD8"
MAGIC = b"RUP1.0"
OPENSSL_LEGACY = ["-provider", "legacy", "-provider", "default"]


def openssl(arguments, data):
    return subprocess.run(["openssl"] + arguments + OPENSSL_LEGACY, input=data, check=True,
                          stdout=subprocess.PIPE).stdout


def rmd160(text):
    digest = openssl(["dgst", "-rmd160", "-binary"], text)
    assert len(digest) == 20
    return digest


def des_ecb(data, key, decipher=False):
    assert len(data) % 8 == 0
    direction = ["-d"] if decipher else []
    result = openssl(["enc", "-des-ecb", "-nopad", "-K", key] + direction, data)
    assert len(result) == len(data)
    return result


def block_fill(z):
    p = 8 - len(z) % 8
    if len(z) < 8:
        p += 8
    return z + bytes(p - 1) + bytes([p])


def payload(z, key=CONTAINER_KEY):
    """Steps 3 and 4: the enciphered payload of the compressed stream Z."""
    return des_ecb(block_fill(z), key)


def header_string(s):
    if len(s) > 255:
        raise ValueError("a header string holds at most 255 bytes")
    return bytes([len(s)]) + s


def frame(digest, payload_bytes, header1=b"", header2=b"", length=None):
    """Step 5. LENGTH, when given, stands in the length field instead of the
    payload's real length, for damaged containers."""
    if length is None:
        length = len(payload_bytes)
    return (MAGIC + digest + header_string(header1) + header_string(header2) +
            struct.pack("<i", length) + payload_bytes)


def container(text, z, header1=b"", header2=b"", key=CONTAINER_KEY):
    """Steps 1 to 5 for the plain text TEXT and its compressed stream Z."""
    return frame(rmd160(text), payload(z, key), header1, header2)
