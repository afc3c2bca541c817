#!/usr/bin/env python3
"""Reads export files the way other programs do, independent of the core.

  check_exports.py sqlite FILE TABLE COLUMN=TYPE...  integrity, declared types
  check_exports.py csv FILE SEPARATOR ROWS          parses, header + ROWS rows
  check_exports.py ics FILE EVENTS                  parses, EVENTS events
  check_exports.py ics-dates FILE UID FROM UNTIL DATE...
                                                    the event's occurrences

Exits non-zero with a line on stderr when the file does not read as expected.
"""
import csv
import sqlite3
import sys


def fail(message):
    print(message, file=sys.stderr)
    sys.exit(1)


def check_sqlite(path, table, *columns):
    db = sqlite3.connect(f"file:{path}?mode=ro", uri=True)
    if db.execute("PRAGMA integrity_check").fetchone()[0] != "ok":
        fail("integrity_check failed")
    info = dict(db.execute("SELECT key, value FROM quorbit_info").fetchall())
    if info.get("format") != "quorbit-backup" or info.get("version") != "1":
        fail(f"quorbit_info: {info}")
    declared = {row[1]: row[2] for row in db.execute(f'PRAGMA table_info("{table}")')}
    python_types = {"TEXT": str, "REAL": float, "INTEGER": int}
    for column in columns:
        name, kind = column.split("=")
        if declared.get(name) != kind:
            fail(f"{table}.{name} is declared {declared.get(name)}, not {kind}")
        for (value,) in db.execute(f'SELECT "{name}" FROM "{table}"'):
            if value is not None and not isinstance(value, python_types[kind]):
                fail(f"{table}.{name} holds {value!r}, not {kind}")


def check_csv(path, separator, rows):
    with open(path, encoding="utf-8-sig", newline="") as file:
        text = file.read()
    if not text.endswith("\r\n"):
        fail("the last row does not end with CR LF")
    parsed = list(csv.reader(text.splitlines(keepends=True), delimiter=separator, strict=True))
    if len(parsed) != int(rows) + 1:
        fail(f"{len(parsed) - 1} rows, expected {rows}")
    if any(len(row) != len(parsed[0]) for row in parsed):
        fail("rows of different lengths")


def check_ics(path, events):
    import icalendar

    with open(path, "rb") as file:
        calendar = icalendar.Calendar.from_ical(file.read())
    found = calendar.walk("VEVENT")
    if len(found) != int(events):
        fail(f"{len(found)} events, expected {events}")


def check_ics_dates(path, uid, start, end, *dates):
    import datetime

    import icalendar
    import recurring_ical_events

    with open(path, "rb") as file:
        calendar = icalendar.Calendar.from_ical(file.read())
    day = datetime.date.fromisoformat
    found = [
        event["DTSTART"].dt.isoformat()[:10]
        for event in recurring_ical_events.of(calendar).between(day(start), day(end))
        if str(event["UID"]) == uid
    ]
    if found != list(dates):
        fail(f"{uid}: {found}, expected {list(dates)}")


if __name__ == "__main__":
    checks = {"sqlite": check_sqlite, "csv": check_csv, "ics": check_ics, "ics-dates": check_ics_dates}
    checks[sys.argv[1]](*sys.argv[2:])
