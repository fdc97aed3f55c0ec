"""The rota of timed events written out as a dated list, for a static host and for the game's built-in copy."""

import json
from collections.abc import Iterator
from datetime import datetime, timedelta
from functools import partial
from itertools import product
from pathlib import Path

from .job import Folders, Job, Outputs

ROUNDS = 104  # four years, well within the size that the game accepts
DATE_FORM = "%Y-%m-%dT%H:%M:%SZ"


def jobs(folders: Folders) -> Iterator[Job]:
    for source in folders.sources("data", "event_rota.json"):
        yield Job(source, partial(_write_out, source), cached=False)


def _write_out(source: Path) -> Outputs:
    rota = json.loads(source.read_text())
    first_round = datetime.strptime(rota["firstRound"], DATE_FORM)
    events = {}
    for number, (turn, window) in enumerate(product(range(ROUNDS), rota["windows"]), start=1):
        start = first_round + timedelta(days=turn * rota["roundDays"] + window["day"])
        end = start + timedelta(days=window["days"])
        dates = {"startDate": start.strftime(DATE_FORM), "endDate": end.strftime(DATE_FORM)}
        events[f"EventData{number}"] = window["event"] | dates
    text = json.dumps({"Data": events}, separators=(",", ":")).encode()
    return {"res/data/EventsData.json": text, "content/KestrelForge/Test/EventsData.json": text}
