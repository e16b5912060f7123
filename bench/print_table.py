#!/usr/bin/env python3
"""Prints the benchmarks' result lines (read from standard input) as tables.

A result line is tab-separated: row, what, ours median, min, max, runs,
peer median, min, max, runs (0 for a peer figure that is given, not
measured), unit, ratio of the medians, comparison ("ge": the ratio must
reach the target, "le": stay at or below it), target. A limit line holds
the figures of a hostile or huge input: limit, what, runs, failure, CPU
median, min, max, CPU goal, peak median, min, max, peak goal, timeout (CPU
time in s, peak memory in MiB; see bench/support/report.h). Note lines
("note", text) follow the tables."""

import sys


def figure(text):
    value = float(text)
    return "%.0f" % value if value >= 100 else "%.3g" % value


def spread(median, low, high):
    return "%s (%s–%s)" % (figure(median), figure(low), figure(high))


def measured(median, low, high, runs):
    return spread(median, low, high) if int(runs) > 0 else figure(median)


def runs_cell(ours_runs, peer_runs):
    if int(peer_runs) in (0, int(ours_runs)):
        return ours_runs
    return "%s / %s" % (ours_runs, peer_runs)


def throughput_row(fields):
    (_, what, ours, ours_low, ours_high, ours_runs, peer, peer_low, peer_high, peer_runs, unit,
     ratio, comparison, target) = fields
    met = float(ratio) >= float(target) if comparison == "ge" else float(ratio) <= float(target)
    return (what, measured(ours, ours_low, ours_high, ours_runs),
            measured(peer, peer_low, peer_high, peer_runs), unit, runs_cell(ours_runs, peer_runs),
            "%.2f" % float(ratio), ("≥ " if comparison == "ge" else "≤ ") + target,
            "met" if met else "MISSED")


def limit_row(fields):
    (_, what, runs, failure, cpu, cpu_low, cpu_high, cpu_goal, peak, peak_low, peak_high,
     peak_goal, timeout) = fields
    if failure == "timeout":
        cpu_cell, peak_cell = "> timeout (%s s)" % figure(timeout), "≥ " + figure(peak)
    elif failure == "memory guard":
        cpu_cell, peak_cell = "≥ " + figure(cpu), "> memory guard"
    elif failure:
        cpu_cell, peak_cell = "%s, then %s" % (figure(cpu), failure), figure(peak)
    else:
        cpu_cell, peak_cell = spread(cpu, cpu_low, cpu_high), spread(peak, peak_low, peak_high)
    met = not failure and float(cpu) <= float(cpu_goal) and float(peak) <= float(peak_goal)
    return (what, cpu_cell, "≤ " + figure(cpu_goal), peak_cell, "≤ " + figure(peak_goal), runs,
            "met" if met else "MISSED")


def show_table(header, rows, right):
    widths = [max(len(row[i]) for row in [header] + rows) for i in range(len(header))]

    def show(row):
        cells = [cell.rjust(w) if i in right else cell.ljust(w)
                 for i, (cell, w) in enumerate(zip(row, widths))]
        print("| " + " | ".join(cells) + " |")

    show(header)
    print("|" + "|".join(("-" * (w + 1) + ":") if i in right else "-" * (w + 2)
                         for i, w in enumerate(widths)) + "|")
    for row in rows:
        show(row)


def main():
    rows, limits, notes = [], [], []
    for line in sys.stdin:
        fields = line.rstrip("\n").split("\t")
        if fields[0] == "row" and len(fields) == 14:
            rows.append(throughput_row(fields))
        elif fields[0] == "limit" and len(fields) == 13:
            limits.append(limit_row(fields))
        elif fields[0] == "note":
            notes.append(fields[1])
    if rows:
        show_table(("what (peer)", "ours, median (min–max)", "peer, median (min–max)", "unit",
                    "runs", "ratio of medians", "target", ""), rows, {1, 2, 4, 5})
    if limits:
        print()
        show_table(("hostile or huge alarm file", "CPU s, median (min–max)", "goal",
                    "peak MiB, median (min–max)", "goal", "runs", ""), limits, {1, 3, 5})
    for note in notes:
        print("\n" + note if note is notes[0] else note)
    missed = sum(1 for row in rows + limits if row[-1] == "MISSED")
    print("\n%d rows, %d targets missed" % (len(rows) + len(limits), missed))


if __name__ == "__main__":
    main()
