#!/usr/bin/env python3
"""Prints the benchmarks' result lines (read from standard input) as one
table. A result line is tab-separated: row, what, ours, peer, unit, ratio,
comparison ("ge": the ratio must reach the target, "le": stay at or below
it), target. Note lines ("note", text) follow the table."""

import sys


def figure(text):
    value = float(text)
    return "%.0f" % value if value >= 100 else "%.3g" % value


def main():
    header = ("what (peer)", "ours", "peer", "unit", "ratio", "target", "")
    rows, notes = [], []
    for line in sys.stdin:
        fields = line.rstrip("\n").split("\t")
        if fields[0] == "row" and len(fields) == 8:
            _, what, ours, peer, unit, ratio, comparison, target = fields
            met = float(ratio) >= float(target) if comparison == "ge" else float(ratio) <= float(target)
            rows.append((what, figure(ours), figure(peer), unit, "%.2f" % float(ratio),
                         ("≥ " if comparison == "ge" else "≤ ") + target, "met" if met else "MISSED"))
        elif fields[0] == "note":
            notes.append(fields[1])
    widths = [max(len(row[i]) for row in [header] + rows) for i in range(len(header))]
    right = {1, 2, 4}

    def show(row):
        cells = [cell.rjust(w) if i in right else cell.ljust(w)
                 for i, (cell, w) in enumerate(zip(row, widths))]
        print("| " + " | ".join(cells) + " |")

    show(header)
    print("|" + "|".join(("-" * (w + 1) + ":") if i in right else "-" * (w + 2)
                         for i, w in enumerate(widths)) + "|")
    for row in rows:
        show(row)
    for note in notes:
        print("\n" + note if note is notes[0] else note)
    missed = sum(1 for row in rows if row[-1] == "MISSED")
    print("\n%d rows, %d targets missed" % (len(rows), missed))


if __name__ == "__main__":
    main()
