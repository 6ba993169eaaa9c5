#!/usr/bin/env python3
"""Parses what `orvanta-cli export --format ics` writes with a third-party iCalendar
parser (python3-icalendar) and compares it with `orvanta-cli events --format tsv`
of the same sets and period:  ics_parse_test.py ORVANTA-CLI SET OUT-FOLDER
Exits 77 (skipped) where the parser is not installed."""
import datetime
import os
import subprocess
import sys

try:
    import icalendar
except ImportError:
    print("python3-icalendar is not installed: skipped")
    sys.exit(77)


def main():
    cli, set_file, out_dir = sys.argv[1:4]
    os.makedirs(out_dir, exist_ok=True)
    out = os.path.join(out_dir, "export.ics")
    # Several years, today inside them: "Today" is listed but not exported.
    period = ["--sets", set_file, "--from", "2023-01-01", "--to", "2026-12-31", "--today", "2025-10-03"]
    subprocess.run([cli, "export", "--format", "ics", "--out", out] + period, check=True)
    listed = subprocess.run([cli, "events", "--format", "tsv"] + period, check=True, capture_output=True,
                            text=True).stdout
    expected = []
    for line in listed.splitlines():
        date, kind, text = line.split("\t", 2)
        if kind != "0":
            expected.append((datetime.date.fromisoformat(date), text))

    with open(out, "rb") as f:
        calendar = icalendar.Calendar.from_ical(f.read())
    events = calendar.walk("VEVENT")
    problems = []
    if len(events) != len(expected):
        problems.append("%d events in the file, %d listed without Today" % (len(events), len(expected)))
    uids = set()
    for event, (date, text) in zip(events, expected):
        start = event.decoded("DTSTART")
        end = event.decoded("DTEND")
        # All-day: dates, not date-times (datetime is a subclass of date).
        if isinstance(start, datetime.datetime) or start != date:
            problems.append("DTSTART %r, listed %s" % (start, date))
        if end != date + datetime.timedelta(days=1):
            problems.append("DTEND %r for %s" % (end, date))
        if str(event["SUMMARY"]) != text:
            problems.append("SUMMARY %r, listed %r" % (str(event["SUMMARY"]), text))
        if not event.get("CATEGORIES"):
            problems.append("no CATEGORIES for %s %r" % (date, text))
        uids.add(str(event["UID"]))
    if len(uids) != len(events):
        problems.append("%d different UIDs for %d events" % (len(uids), len(events)))
    for p in problems[:20]:
        print(p)
    print("%d events parsed, %d problems" % (len(events), len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
