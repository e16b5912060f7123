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


def filled(unit, size):
    """UNIT repeated to exactly SIZE bytes, the last one cut."""
    return (unit * (size // len(unit) + 1))[:size]


def padded(head, unit, tail, size=TEXT_CAP):
    """HEAD, then UNIT repeated, then TAIL, in at most SIZE bytes."""
    return head + repeated(unit, size - len(head) - len(tail)) + tail


def client(fields, lists=b""):
    return b"<MANDANT>" + fields + lists + b"</MANDANT>"


def client_fields(cap, bez, details=1):
    return b"<CAP>%d</CAP><TAGE>14</TAGE><BEZ>%s</BEZ><DETAILS>%d</DETAILS>" % (cap, bez, details)


def due_bookings(descriptions, short_end_tags=False):
    """The list of scheduled bookings, one per description, each with one due
    entry: one alarm line each. Short end tags, "</>", close any element; they
    let 249,990 bookings with 200-byte descriptions fit into the cap on the
    text."""
    def end(name):
        return b"</>" if short_end_tags else b"</" + name + b">"

    return (b"<TERMINBUCHUNGEN>" +
            b"".join(b"<TERMINBUCHUNG><DESC>" + desc + end(b"DESC") + b"<PROGNOSE><DATUM>" + PAST +
                     end(b"DATUM") + end(b"PROGNOSE") + end(b"TERMINBUCHUNG")
                     for desc in descriptions) +
            b"</TERMINBUCHUNGEN>")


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
               due_bookings([b"Miete f\xfcr Wohnung %d, Vertrag %09d" % (number, number)]))
        for number in range(1, count + 1)))


def long_client_name(size=60 * MIB):
    return alarm(1, client(client_fields(1, repeated(b"Familie M\xfcller ", size))))


def long_alarm_line(size=60 * MIB):
    desc = repeated(b"Miete f\xfcr Wohnung ", size)
    return alarm(1, client(client_fields(1, b"Familie M\xfcller"), due_bookings([desc])))


def account_below_minimum(desc_size, entries):
    """One account whose DESCMIN holds DESC_SIZE bytes, with ENTRIES forecast
    entries that all fall below its minimum: without a date an entry is due
    at every limit, and without a balance it stands at 0, below 1."""
    account = (b"<KONTEN><KONTO><DESCMIN>" + repeated(b"Girokonto \xfcberzogen ", desc_size) +
               b"</DESCMIN><ALARMMIN>1</ALARMMIN><ALARMBETRAGMIN>1</ALARMBETRAGMIN>" +
               b"<PROGNOSE><X/></PROGNOSE>" * entries + b"</KONTO></KONTEN>")
    return alarm(1, client(client_fields(1, b"Familie M\xfcller"), account))


def client_of_lines(count, size, unit, short_end_tags=False):
    """One client whose page lists COUNT alarm lines of SIZE bytes, each
    numbered, then UNIT repeated."""
    descriptions = ((b"Zeile %06d: " % number + filled(unit, size))[:size]
                    for number in range(1, count + 1))
    return alarm(1, client(client_fields(1, b"Familie M\xfcller"),
                           due_bookings(descriptions, short_end_tags)))


PROSE = b"Miete f\xfcr Wohnung 3, Lastschrift zum Monatsersten. "
# The bytes 0x80 to 0x9F, which ISO-8859-1 gives to control characters, among
# words.
CONTROL_RANGE = bytes(range(0x80, 0xA0)) + b" Miete f\xfcr Wohnung 3. "


def announcing_header(length):
    """A container header that announces LENGTH bytes of payload."""
    return rup_writer.frame(rup_writer.rmd160(b""), b"", length=length)


# name, its text; each is framed as a container
CONTAINERS = [
    ("nested_256.rup", nested_around_body),
    ("unclosed_tags.rup", unclosed_tags),
    ("tiny_elements.rup", tiny_elements),
    ("one_client_children.rup", children_of_one_client),
    ("many_clients.rup", many_clients),
    ("long_client_name.rup", long_client_name),
    ("long_alarm_line.rup", long_alarm_line),
    ("account_desc_60m.rup", lambda: account_below_minimum(60 * MIB, 10000)),
    ("account_desc_48m.rup", lambda: account_below_minimum(48 * MIB, 499990)),
    ("bookings_60000.rup", lambda: client_of_lines(60000, 1000, PROSE)),
    ("bookings_60000_c1.rup", lambda: client_of_lines(60000, 1000, CONTROL_RANGE)),
    ("lines_249990.rup", lambda: client_of_lines(249990, 200, PROSE, short_end_tags=True)),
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
    # Containers whose payload of zeros follows their header: one far above
    # the size cap, and one of 256 MiB just within the cap that the reader
    # sets for 64 MiB of text.
    ("payload_1g.rup", lambda: announcing_header(GIB), GIB),
    ("payload_256m.rup", lambda: announcing_header(4 * TEXT_CAP), 4 * TEXT_CAP),
    # "daten", relative to the working directory, names the data directory.
    ("datapath_2g.ini", lambda: b"daten\r\n", 2 * GIB),
]
