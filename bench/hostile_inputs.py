"""The hostile and huge alarm files of the benchmarks, as plain texts and as
sizes of sparse files; bench/make_inputs.py writes and frames them.

Every text is the same on every run. The decoder refuses texts above
64 MiB, so the texts that travel in a container stay at or below that.
"""

import rup_writer

MIB = 1024 * 1024
GIB = 1024 * MIB
TEXT_CAP = 64 * MIB

# A date every look-ahead has passed, so that its entry is in alarm.
PAST = b"01.01.50"


def repeated(unit, size):
    """UNIT as often as it fits into SIZE bytes."""
    return unit * (size // len(unit))


def padded(head, unit, tail, size=TEXT_CAP):
    """HEAD, then UNIT repeated, then TAIL, in at most SIZE bytes."""
    return head + repeated(unit, size - len(head) - len(tail)) + tail


def client(fields, lists=b""):
    return b"<MANDANT>" + fields + lists + b"</MANDANT>"


def client_fields(cap, bez, details=1):
    return b"<CAP>%d</CAP><TAGE>14</TAGE><BEZ>%s</BEZ><DETAILS>%d</DETAILS>" % (cap, bez, details)


def due_booking(desc):
    """A scheduled booking whose one entry is due: one alarm line."""
    return (b"<TERMINBUCHUNGEN><TERMINBUCHUNG><DESC>" + desc + b"</DESC><PROGNOSE><DATUM>" +
            PAST + b"</DATUM></PROGNOSE></TERMINBUCHUNG></TERMINBUCHUNGEN>")


def alarm(version, body):
    return b"<ALARM><VERSION>%d</VERSION>" % version + body + b"</ALARM>"


def nested_around_body(depth=256):
    """DEPTH nested elements around a text that fills the cap. Its slashes
    stop every scan that looks for the end of an element."""
    return padded(b"<a>" * depth, b"12/31 ", b"</a>" * depth)


def unclosed_tags():
    return repeated(b"<a>", TEXT_CAP)


def tiny_elements(size=TEXT_CAP):
    """Elements of three bytes: each one a value without a name."""
    return repeated(b"</>", size)


def children_of_one_client():
    head = b"<ALARM><VERSION>1</VERSION><MANDANT>" + client_fields(1, b"Familie M\xfcller")
    return padded(head, b"<X/>", b"</MANDANT></ALARM>")


def many_clients():
    return padded(b"<ALARM><VERSION>1</VERSION>", client(b"<X/>"), b"</ALARM>")


def clients(count, version):
    """COUNT small clients, each with one alarm line; a later VERSION renames
    them, so that its pages differ from the first ones."""
    stand = b"" if version == 1 else b", Stand %d" % version
    return alarm(version, b"".join(
        client(client_fields(number, b"Mandant %05d%s" % (number, stand)),
               due_booking(b"Miete f\xfcr Wohnung %d, Vertrag %09d" % (number, number)))
        for number in range(1, count + 1)))


def long_client_name(size=60 * MIB):
    return alarm(1, client(client_fields(1, repeated(b"Familie M\xfcller ", size))))


def long_alarm_line(size=60 * MIB):
    desc = repeated(b"Miete f\xfcr Wohnung ", size)
    return alarm(1, client(client_fields(1, b"Familie M\xfcller"), due_booking(desc)))


# name, its text; each is framed as a container
CONTAINERS = [
    ("nested_256.rup", nested_around_body),
    ("unclosed_tags.rup", unclosed_tags),
    ("tiny_elements.rup", tiny_elements),
    ("one_client_children.rup", children_of_one_client),
    ("many_clients.rup", many_clients),
    ("long_client_name.rup", long_client_name),
    ("long_alarm_line.rup", long_alarm_line),
] + [
    ("clients_%d%s.rup" % (count, "" if version == 1 else "_v%d" % version),
     lambda count=count, version=version: clients(count, version))
    for count in (1000, 3000, 10000) for version in (1, 2)
]

# name, its text, written plain
PLAIN = [
    ("plain_128m.rup", lambda: tiny_elements(128 * MIB)),
]

# name, its first bytes, the length of the hole behind them
SPARSE = [
    ("sparse_4g.rup", lambda: b"", 4 * GIB),
    # A container header that announces the payload that follows.
    ("payload_1g.rup", lambda: rup_writer.frame(rup_writer.rmd160(b""), b"", length=GIB), GIB),
    # "daten", relative to the working directory, names the data directory.
    ("datapath_2g.ini", lambda: b"daten\r\n", 2 * GIB),
]
