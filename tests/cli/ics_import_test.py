#!/usr/bin/env python3
"""Imports recurring events written by a third-party iCalendar library (python3-icalendar)
with `orvanta-cli import-ics` and compares the days `orvanta-cli events` lists for them
with the days python-dateutil expands the same rules to:
    ics_import_test.py ORVANTA-CLI OUT-FOLDER
The rules are drawn at random from a fixed seed over the forms the import says; an
event the import reports as not imported is only counted. Exits 77 (skipped) where
the libraries are not installed."""
import collections
import datetime
import os
import random
import subprocess
import sys

try:
    import icalendar
    from dateutil import rrule
except ImportError:
    print("python3-icalendar or python3-dateutil is not installed: skipped")
    sys.exit(77)

PERIOD_START = datetime.date(2020, 1, 1)
PERIOD_END = datetime.date(2032, 12, 31)
WEEKDAYS = ["MO", "TU", "WE", "TH", "FR", "SA", "SU"]


def random_rule(rnd, start):
    """An RRULE as a dict for icalendar, of a form the import can say."""
    freq = rnd.choice(["YEARLY", "MONTHLY", "WEEKLY", "DAILY"])
    rule = {"FREQ": freq}
    interval = rnd.choice([1, 1, 1, 2, 3])
    if freq == "YEARLY":
        shape = rnd.choice(["plain", "day", "weekday"])
        if shape == "day":
            month = rnd.randint(1, 12)
            rule["BYMONTH"] = month
            rule["BYMONTHDAY"] = rnd.randint(1, 28 if month == 2 else 30)
        elif shape == "weekday":
            rule["BYMONTH"] = rnd.randint(1, 12)
            rule["BYDAY"] = "%d%s" % (rnd.choice([1, 2, 3, 4, -1, -2]), rnd.choice(WEEKDAYS))
    elif freq == "MONTHLY":
        shape = rnd.choice(["plain", "day", "weekday"])
        if shape == "day":
            rule["BYMONTHDAY"] = rnd.randint(1, 31)
        elif shape == "weekday":
            rule["BYDAY"] = "%d%s" % (rnd.choice([1, 2, 3, 4, 5, -1]), rnd.choice(WEEKDAYS))
    elif freq == "WEEKLY":
        if rnd.random() < 0.6:
            rule["BYDAY"] = sorted(rnd.sample(WEEKDAYS, rnd.randint(1, 3)), key=WEEKDAYS.index)
    else:
        if rnd.random() < 0.4:
            interval = 1
            rule["BYDAY"] = sorted(rnd.sample(WEEKDAYS, rnd.randint(1, 5)), key=WEEKDAYS.index)
    rule["INTERVAL"] = interval
    end = rnd.choice(["none", "none", "count", "until"])
    if end == "count":
        rule["COUNT"] = rnd.randint(1, 15)
    elif end == "until":
        rule["UNTIL"] = start + datetime.timedelta(days=rnd.randint(0, 3000))
    return rule


def rule_text(rule):
    parts = []
    for key, value in rule.items():
        if isinstance(value, list):
            value = ",".join(value)
        elif isinstance(value, datetime.date):
            value = value.strftime("%Y%m%d")
        parts.append("%s=%s" % (key, value))
    return ";".join(parts)


def main():
    cli, out_dir = sys.argv[1:3]
    os.makedirs(out_dir, exist_ok=True)
    rnd = random.Random(20261213)
    calendar = icalendar.Calendar()
    calendar.add("prodid", "-//test//ics import//EN")
    calendar.add("version", "2.0")
    expected = {}
    starts = {}
    for n in range(300):
        start = datetime.date(2021, 1, 1) + datetime.timedelta(days=rnd.randint(0, 6 * 365))
        rule = random_rule(rnd, start)
        length = 1 if rnd.random() < 0.7 else rnd.randint(2, 4)
        text = rule_text(rule)
        dates = [d.date() for d in rrule.rrulestr(text, dtstart=datetime.datetime.combine(start, datetime.time()))
                 .between(datetime.datetime(1, 1, 1), datetime.datetime(2040, 1, 1), inc=True)]
        exceptions = rnd.sample(dates, min(len(dates), rnd.choice([0, 0, 1, 2])))
        event = icalendar.Event()
        summary = "case %d" % n
        event.add("uid", "%d@test" % n)
        event.add("summary", summary)
        event.add("dtstart", start)
        event.add("dtend", start + datetime.timedelta(days=length))
        event.add("rrule", icalendar.vRecur.from_ical(text))
        for x in exceptions:
            event.add("exdate", x)
        calendar.add_component(event)
        days = collections.Counter()
        for d in dates:
            if d in exceptions:
                continue
            for i in range(length):
                day = d + datetime.timedelta(days=i)
                if start <= day <= PERIOD_END:
                    days[day] += 1
        expected[summary] = (days, text, length, exceptions)
        starts[summary] = start

    ics = os.path.join(out_dir, "random.ics")
    with open(ics, "wb") as f:
        f.write(calendar.to_ical())
    pdt = os.path.join(out_dir, "random.pdt")
    if os.path.exists(pdt):
        os.remove(pdt)
    imported = subprocess.run([cli, "import-ics", ics, "--into", pdt], capture_output=True, text=True)
    if imported.returncode not in (0, 1):
        print(imported.stdout, imported.stderr)
        return 1
    unsaid = set()
    if "Not imported:" in imported.stdout:
        for line in imported.stdout.split("Not imported:\n", 1)[1].splitlines():
            if line.startswith("  line "):  # "  line N: YYYY-MM-DD case K: reason"
                unsaid.add(line.split(": ", 1)[1].split(" ", 1)[1].split(":", 1)[0])

    listed = subprocess.run([cli, "events", "--sets", pdt, "--from", PERIOD_START.isoformat(), "--to",
                             PERIOD_END.isoformat(), "--today", "1900-01-01", "--format", "tsv"],
                            check=True, capture_output=True, text=True).stdout
    got = collections.defaultdict(collections.Counter)
    for line in listed.splitlines():
        date, _, text = line.split("\t", 2)
        day = datetime.date.fromisoformat(date)
        if day >= starts[text]:  # rules without a first year also occur before it
            got[text][day] += 1

    problems = []
    said = 0
    for summary, (days, text, length, exceptions) in expected.items():
        if summary in unsaid:
            if got[summary]:
                problems.append("%s (%s) was reported as not imported but is listed" % (summary, text))
            # Every one-day recurrence drawn here has a form; only events of several
            # days, or rules without any date, may be left out.
            if length == 1 and days:
                problems.append("%s (%s) of one day was not imported" % (summary, text))
            continue
        said += 1
        if got[summary] != days:
            missing = sorted(set(days) - set(got[summary]))[:3]
            extra = sorted(set(got[summary]) - set(days))[:3]
            problems.append("%s: %s, %d days, EXDATE %s, from %s: missing %s, extra %s" % (
                summary, text, length, [str(x) for x in exceptions], starts[summary], [str(x) for x in missing],
                [str(x) for x in extra]))
    if said < 200:
        problems.append("only %d of %d events imported" % (said, len(expected)))
    for p in problems[:20]:
        print(p)
    print("%d events, %d imported and compared, %d problems" % (len(expected), said, len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
