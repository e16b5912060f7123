#!/usr/bin/env python3
"""Remakes the -lh5- stream fixtures of the LHA decoder tests in this folder.

Every plain original is generated deterministically and written as <name>.txt
(the alarm markup as alarm_100k.xml). Debian's jlha archiver (package
jlha-utils) compresses it into an archive; where it stores the text unpacked
(-lh0-, which it does whenever packing does not pay, as for one byte), the
same encoder is driven through its library (package libjlha-java) with -lh5-
forced. Debian's lhasa must extract every archive to its original. The raw
-lh5- data is then cut out of the archive and framed as the decoder reads it:
the uncompressed length as 4 bytes little-endian, then the bit stream, written
as <name>.lh5.

A small reader of the bit stream confirms what a fixture is there to show:
that it has several blocks, or a match across the 8192-byte piece boundary.

Only remaking the fixtures needs jlha-utils, lhasa and a Java compiler; the
tests use the committed files. Python standard library only.
"""

import datetime
import os
import struct
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
JLHA_JAR = "/usr/share/java/jlha.jar"
PIECE = 8192

# Packs a file through the library's -lh5- encoder, without the fall-back to
# -lh0-, and writes a level-2 archive around the packed data.
FORCED_LH5_JAVA = r"""
import java.io.*;
import java.nio.file.*;
import java.util.Date;
import jp.gr.java_conf.dangan.util.lha.*;

public class ForcedLh5 {
  public static void main(String[] args) throws Exception {
    byte[] data = Files.readAllBytes(Paths.get(args[1]));
    ByteArrayOutputStream packed = new ByteArrayOutputStream();
    OutputStream encoder =
        CompressMethod.connectEncoder(packed, CompressMethod.LH5, LhaProperty.getProperties());
    encoder.write(data);
    encoder.close();
    CRC16 crc = new CRC16();
    crc.update(data);
    LhaHeader header = new LhaHeader("data", new Date(0));
    header.setCompressMethod(CompressMethod.LH5);
    header.setHeaderLevel(2);
    header.setOriginalSize(data.length);
    header.setCompressedSize(packed.size());
    header.setCRC((int) crc.getValue());
    LhaImmediateOutputStream out =
        new LhaImmediateOutputStream(new RandomAccessFile(args[0], "rw"));
    out.putNextEntryAlreadyCompressed(header);
    out.write(packed.toByteArray());
    out.closeEntry();
    out.close();
  }
}
"""


# ---------------------------------------------------------------- originals


class Random:
    """xorshift32: the same numbers on every Python version."""

    def __init__(self, seed):
        self.state = seed

    def next(self):
        x = self.state
        x ^= (x << 13) & 0xFFFFFFFF
        x ^= x >> 17
        x ^= (x << 5) & 0xFFFFFFFF
        self.state = x
        return x

    def below(self, n):
        return self.next() % n

    def pick(self, items):
        return items[self.below(len(items))]


WORDS = (
    "Girokonto Sparbuch Tagesgeld Kreditkarte Überweisung Lastschrift Dauerauftrag "
    "Miete Strom Gas Wasser Versicherung Gehalt Rente Kindergeld Zinsen Gebühren "
    "Einkauf Tankstelle Bäckerei Apotheke Buchhandlung Reisebüro Fahrkarte Rundfunkbeitrag "
    "für über gegenüber während zurück fällig geplant überzogen ausgeglichen "
    "der die das und mit von zum zur bei nach im am auf ist wird wurde bis "
    "Januar Februar März April Mai Juni Juli August September Oktober November Dezember "
    "Müller Schäfer Köhler Bößmann Grün Weiß Straße Größe Ärger Öl Übersicht"
).split()


def prose(seed, size):
    """German-looking ISO-8859-1 text of exactly SIZE bytes."""
    rnd = Random(seed)
    parts = []
    length = 0
    while length < size:
        sentence = " ".join(rnd.pick(WORDS) for _ in range(4 + rnd.below(9)))
        sentence += " %d,%02d EUR am %02d.%02d.%02d.\n" % (
            rnd.below(5000), rnd.below(100), 1 + rnd.below(28), 1 + rnd.below(12), 25 + rnd.below(3))
        data = sentence.encode("latin-1")
        parts.append(data)
        length += len(data)
    return b"".join(parts)[:size]


def piece_boundary_text():
    """A passage that recurs across the piece boundary, so the encoder must
    code a match that starts before byte 8192 and ends after it."""
    head = prose(11, 8000)
    return head + head[2000:2600] + prose(12, 3400)


def amount(rnd, limit):
    cents = rnd.below(limit * 100)
    sign = "-" if rnd.below(5) == 0 else ""
    return "%s%d,%02d" % (sign, cents // 100, cents % 100)


def digits(rnd, count):
    return "".join(str(rnd.below(10)) for _ in range(count))


def value(lines, name, text):
    lines.append("<%s>%s</%s>" % (name, text, name))


def prognosen(rnd, lines, count, amount_name):
    """Forecast entries in date order, from some day of 2025 to 2027."""
    day = datetime.date(2025, 3, 1) + datetime.timedelta(days=rnd.below(300))
    for _ in range(count):
        day += datetime.timedelta(days=1 + rnd.below(30))
        lines.append("<PROGNOSE>")
        value(lines, "DATUM", day.strftime("%d.%m.%y"))
        if amount_name:
            value(lines, amount_name, amount(rnd, 9000))
        lines.append("</PROGNOSE>")


def konto(rnd, lines):
    name = rnd.pick(["Girokonto", "Tagesgeld", "Kreditkarte", "Sparbuch", "Gemeinschaftskonto"])
    bank = rnd.pick(["Sparkasse Köln", "Volksbank Süd", "Postbank", "Raiffeisenbank Öhringen"])
    account = "%s DE%s %s" % (name, digits(rnd, 20), bank)
    value(lines, "DESCMIN", account + " unterschreitet den Mindestbetrag")
    value(lines, "DESCMAX", account + " überschreitet den Höchstbetrag")
    value(lines, "ALARMMIN", rnd.below(2))
    value(lines, "ALARMMAX", rnd.below(2))
    value(lines, "ALARMBETRAGMIN", amount(rnd, 2000))
    value(lines, "ALARMBETRAGMAX", amount(rnd, 20000))
    prognosen(rnd, lines, 6 + rnd.below(12), "SALDO")


def terminbuchung(rnd, lines):
    what = rnd.pick(["Miete", "Strom &amp; Gas", "Kfz-Steuer", "Rundfunkbeitrag", "Hausratversicherung",
                     "Gebühr Kontoführung", "Darlehensrate", "Müllabfuhr"])
    payee = rnd.pick(["Stadtwerke Düsseldorf", "Grundstücksverwaltung Weiß", "Finanzamt Fürth"])
    value(lines, "DESC", "%s an %s fällig, Vertrag %s" % (what, payee, digits(rnd, 9)))
    prognosen(rnd, lines, 1 + rnd.below(5), None)


def budget(rnd, lines):
    what = rnd.pick(["Lebensmittel", "Urlaub Österreich", "Nebenkosten", "Geschenke", "Zinserträge",
                     "Nebeneinkünfte", "Bücher &amp; Zeitschriften"])
    value(lines, "DESC", "Budget %s erreicht" % what)
    value(lines, "EINNAHME", rnd.below(2))
    value(lines, "ZAHLUNGSBETRAG", amount(rnd, 3000))
    prognosen(rnd, lines, 4 + rnd.below(10), "SUMME")


ITEMS = (("KONTEN", "KONTO", konto), ("TERMINBUCHUNGEN", "TERMINBUCHUNG", terminbuchung),
         ("BUDGETS", "BUDGET", budget))


def mandant(rnd, number, lines):
    lines.append("<MANDANT>")
    value(lines, "CAP", number)
    value(lines, "TAGE", 3 + rnd.below(30))
    value(lines, "BEZ", rnd.pick(["Familie Müller", "Jürgen Schäfer", "Bößmann GbR", "Praxis Dr. Köhler",
                                  "Verein Grünfläche e.V."]))
    value(lines, "DETAILS", rnd.below(2))
    for list_name, item_name, item in ITEMS:
        lines.append("<%s>" % list_name)
        for _ in range(3 + rnd.below(6)):
            lines.append("<%s>" % item_name)
            item(rnd, lines)
            lines.append("</%s>" % item_name)
        lines.append("</%s>" % list_name)
    lines.append("</MANDANT>")


def alarm_markup(size=100 * 1024):
    """A realistic alarm file of some SIZE bytes (at least that many, ending
    with a whole client): ISO-8859-1, one element a line, CR LF line ends."""
    rnd = Random(2027)
    lines = ['<?xml version="1.0" encoding="ISO-8859-1"?>', "<ALARM>", "<VERSION>1742</VERSION>"]
    number = 1
    length = sum(len(line) + 2 for line in lines)
    while length < size:
        first = len(lines)
        mandant(rnd, number, lines)
        length += sum(len(line) + 2 for line in lines[first:])
        number += 1
    lines.append("</ALARM>")
    return "".join(line + "\r\n" for line in lines).encode("latin-1")


# name, original's file name, original, what the stream must show
FIXTURES = [
    ("empty", "empty.txt", lambda: b"", None),
    ("one_byte", "one_byte.txt", lambda: b"\xe4", None),
    ("text_8191", "text_8191.txt", lambda: prose(7, PIECE - 1), None),
    ("text_8192", "text_8192.txt", lambda: prose(7, PIECE), None),
    ("text_8193", "text_8193.txt", lambda: prose(7, PIECE + 1), None),
    ("piece_boundary", "piece_boundary.txt", piece_boundary_text, "boundary match"),
    ("alarm_100k", "alarm_100k.xml", alarm_markup, "several blocks"),
]


# ------------------------------------------------------ archives and streams


def archive_member(archive):
    """The method, original size and packed data of the archive's only
    member; jlha and the library both write level-2 headers."""
    level = archive[20]
    if level != 2:
        sys.exit("unexpected header level %d" % level)
    header_size, = struct.unpack_from("<H", archive, 0)
    method = archive[2:7].decode("ascii")
    packed_size, original_size = struct.unpack_from("<II", archive, 7)
    data = archive[header_size:header_size + packed_size]
    if len(data) != packed_size:
        sys.exit("archive ends inside its member")
    return method, original_size, data


def read(path):
    with open(path, "rb") as f:
        return f.read()


def pack(original_path, archive_path, work):
    subprocess.run(["jlha", "ao5q", archive_path, os.path.basename(original_path)],
                   cwd=os.path.dirname(original_path), check=True, stdout=subprocess.DEVNULL)
    method, _, _ = archive_member(read(archive_path))
    if method == "-lh5-":
        return
    if method != "-lh0-":
        sys.exit("jlha chose %s" % method)
    os.remove(archive_path)
    java_source = os.path.join(work, "ForcedLh5.java")
    with open(java_source, "w") as f:
        f.write(FORCED_LH5_JAVA)
    subprocess.run(["java", "-cp", JLHA_JAR, java_source, archive_path, original_path], check=True)


def checked_stream(original, archive_path):
    method, original_size, data = archive_member(read(archive_path))
    if method != "-lh5-" or original_size != len(original):
        sys.exit("%s: %s of %d bytes" % (archive_path, method, original_size))
    extracted = subprocess.run(["lhasa", "-pq", archive_path], check=True, stdout=subprocess.PIPE).stdout
    if extracted != original:
        sys.exit("%s: lhasa does not extract the original" % archive_path)
    return struct.pack("<i", len(original)) + data


# ------------------------------------------------- reading the bit stream


class BitReader:
    def __init__(self, data):
        self.data = data
        self.pos = 0

    def bit(self):
        index = self.pos >> 3
        value = (self.data[index] >> (7 - (self.pos & 7))) & 1 if index < len(self.data) else 0
        self.pos += 1
        return value

    def bits(self, n):
        value = 0
        for _ in range(n):
            value = (value << 1) | self.bit()
        return value


class Code:
    """A canonical prefix code, or the one symbol of a set given as such."""

    def __init__(self, lengths=None, single=None):
        self.single = single
        self.codes = {}
        code = 0
        for length in range(1, 17):
            for symbol, symbol_length in enumerate(lengths or []):
                if symbol_length == length:
                    self.codes[(length, code)] = symbol
                    code += 1
            code <<= 1

    def decode(self, reader):
        if self.single is not None:
            return self.single
        code = 0
        for length in range(1, 17):
            code = (code << 1) | reader.bit()
            if (length, code) in self.codes:
                return self.codes[(length, code)]
        sys.exit("no code matches")


def read_small_code(reader, size, count_bits, zero_run_after):
    count = reader.bits(count_bits)
    if count == 0:
        return Code(single=reader.bits(count_bits))
    lengths = [0] * size
    i = 0
    while i < count:
        length = reader.bits(3)
        if length == 7:
            while reader.bit():
                length += 1
        lengths[i] = length
        i += 1
        if i == zero_run_after:
            i += reader.bits(2)
    return Code(lengths)


def read_symbol_code(reader, length_code):
    count = reader.bits(9)
    if count == 0:
        return Code(single=reader.bits(9))
    lengths = [0] * 510
    i = 0
    while i < count:
        c = length_code.decode(reader)
        if c > 2:
            lengths[i] = c - 2
            i += 1
        elif c == 2:
            i += 20 + reader.bits(9)
        elif c == 1:
            i += 3 + reader.bits(4)
        else:
            i += 1
    return Code(lengths)


def walk(stream):
    """Decodes a framed stream; gives the text, the number of blocks and the
    (start, length) of every match."""
    size, = struct.unpack_from("<i", stream.ljust(4, b"\0"), 0)
    reader = BitReader(stream[4:])
    out = bytearray()
    blocks, matches, left = 0, [], 0
    while len(out) < size:
        if left == 0:
            left = reader.bits(16) or 65536
            length_code = read_small_code(reader, 19, 5, 3)
            symbol_code = read_symbol_code(reader, length_code)
            position_code = read_small_code(reader, 14, 4, None)
            blocks += 1
        left -= 1
        symbol = symbol_code.decode(reader)
        if symbol < 256:
            out.append(symbol)
            continue
        p = position_code.decode(reader)
        distance = (1 << (p - 1)) + reader.bits(p - 1) if p else 0
        matches.append((len(out), symbol - 253))
        for _ in range(symbol - 253):
            source = len(out) - distance - 1
            out.append(out[source] if source >= 0 else 0x20)
    return bytes(out[:size]), blocks, matches


def confirm(name, stream, original, purpose):
    text, blocks, matches = walk(stream)
    if text != original:
        sys.exit("%s: the bit stream reader disagrees with lhasa" % name)
    crossing = [m for m in matches if m[0] < PIECE < m[0] + m[1]]
    if purpose == "several blocks" and blocks < 2:
        sys.exit("%s: only %d block" % (name, blocks))
    if purpose == "boundary match" and not crossing:
        sys.exit("%s: no match crosses byte %d" % (name, PIECE))
    print("%-15s %7d bytes -> %6d, %d block(s), matches across %d: %s"
          % (name, len(original), len(stream), blocks, PIECE, crossing))


def main():
    with tempfile.TemporaryDirectory() as work:
        for name, original_name, make, purpose in FIXTURES:
            original = make()
            original_path = os.path.join(work, original_name)
            with open(original_path, "wb") as f:
                f.write(original)
            archive_path = os.path.join(work, name + ".lzh")
            pack(original_path, archive_path, work)
            stream = checked_stream(original, archive_path)
            confirm(name, stream, original, purpose)
            with open(os.path.join(HERE, original_name), "wb") as f:
                f.write(original)
            with open(os.path.join(HERE, name + ".lh5"), "wb") as f:
                f.write(stream)


if __name__ == "__main__":
    main()
