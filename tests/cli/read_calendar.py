# Reads a calendar file with readers of its own, python3-icalendar and the
# rrule of python3-dateutil, and writes each event's UID, SUMMARY,
# DESCRIPTION and its days from FIRST to LAST as JSON.
# Usage: read_calendar.py FILE.ics FIRST LAST (dates as YYYY-MM-DD)
import datetime
import json
import sys

from dateutil.rrule import rrulestr
from icalendar import Calendar


def midnight(day):
    return datetime.datetime.combine(day, datetime.time())


def days_of(event, first, last):
    start = event.decoded("DTSTART")
    if "RRULE" not in event:
        return [start.isoformat()] if first <= start <= last else []
    rule = rrulestr(event["RRULE"].to_ical().decode(), dtstart=midnight(start))
    return [t.date().isoformat() for t in rule.between(midnight(first), midnight(last), inc=True)]


def main():
    with open(sys.argv[1], "rb") as file:
        calendar = Calendar.from_ical(file.read())
    first = datetime.date.fromisoformat(sys.argv[2])
    last = datetime.date.fromisoformat(sys.argv[3])
    events = [
        {
            "uid": str(event["UID"]),
            "summary": str(event["SUMMARY"]),
            "description": str(event["DESCRIPTION"]),
            "days": days_of(event, first, last),
        }
        for event in calendar.walk("VEVENT")
    ]
    json.dump(events, sys.stdout)


main()
