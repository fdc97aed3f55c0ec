"""Runs the jobs whose inputs changed, in parallel, and removes the outputs that no job makes any more."""

import fcntl
import hashlib
import json
import multiprocessing
import os
from collections.abc import Callable, Iterable, Sequence
from dataclasses import dataclass
from functools import partial
from pathlib import Path
from types import ModuleType
from typing import TypedDict

from .cache import Cache
from .job import BakeError, Folders, Job

OUTPUT_FOLDERS = ("res", "content", "desktop")
LEVEL_FOLDERS = ("res/Levels", "res/GiftBoxEvent")  # these belong to nestwell-levels


class Record(TypedDict):
    """What a job made, and from which inputs."""

    digest: str
    outputs: list[str]


@dataclass(frozen=True)
class Step:
    name: str
    digest: str
    job: Job


def bake(stages: Sequence[Sequence[ModuleType]], folders: Folders, cache: Cache) -> list[str]:
    """Brings the build folder up to date and returns one message for each asset that failed."""
    folders.build.mkdir(parents=True, exist_ok=True)
    with open(folders.build / "bake.json", "a+", encoding="utf-8") as ledger:
        fcntl.flock(ledger, fcntl.LOCK_EX)
        ledger.seek(0)
        previous = _parse_records(ledger.read())
        ledger.truncate(0)  # an interrupted bake must not vouch for files that it was replacing
        records: dict[str, Record] = {}
        errors: list[str] = []
        for kinds in stages:
            errors = errors or _bake_stage(kinds, folders, cache, previous, records) + _drop_clashes(records)
        if not errors:
            _remove_strays(folders.build, records)
        json.dump(records, ledger)
    return errors


def _parse_records(text: str) -> dict[str, Record]:
    try:
        return json.loads(text)
    except ValueError:
        return {}


def _bake_stage(
    kinds: Iterable[ModuleType], folders: Folders, cache: Cache, previous: dict[str, Record], records: dict[str, Record]
) -> list[str]:
    try:
        steps = [step for kind in kinds for step in _plan(kind, folders)]
    except (BakeError, OSError) as error:
        return [str(error)]

    stale = []
    for step in steps:
        if _is_current(previous.get(step.name), step, folders.build):
            records[step.name] = previous[step.name]
        else:
            stale.append(step)

    errors = []
    for step, result in zip(stale, _in_parallel([partial(_run, step, folders.build, cache) for step in stale])):
        if isinstance(result, str):
            errors.append(f"{step.job.source}: {result}")
        else:
            records[step.name] = result
    return errors


def _plan(kind: ModuleType, folders: Folders) -> Iterable[Step]:
    entry = Path(kind.__file__)
    code = _digest(sorted(entry.parent.rglob("*.py")) if entry.name == "__init__.py" else [entry])
    for job in kind.jobs(folders):
        name = f"{kind.__name__} {job.source.relative_to(folders.assets)} {job.variant}"
        yield Step(name, _digest([code, name, job.source, *job.inputs]), job)


def _digest(inputs: Iterable[Path | str]) -> str:
    digest = hashlib.sha256()
    for item in inputs:
        data = item.name.encode() + b"\0" + item.read_bytes() if isinstance(item, Path) else item.encode()
        digest.update(b"%d:" % len(data) + data)
    return digest.hexdigest()


def _is_current(record: Record | None, step: Step, build: Path) -> bool:
    if record is None or record["digest"] != step.digest:
        return False
    return all((build / output).exists() for output in record["outputs"])


def _run(step: Step, build: Path, cache: Cache) -> Record | str:
    """Writes the step's outputs and returns their record, or else what went wrong."""
    outputs = cache.fetch(step.digest) if step.job.cached else None
    if outputs is None:
        try:
            outputs = step.job.make()
        except BakeError as error:
            return str(error)
        except Exception as error:  # whatever a bad source provokes, its author needs the file's name
            return f"{type(error).__name__}: {error}"
        if step.job.cached:
            cache.store(step.digest, outputs)
    for name, data in outputs.items():
        (build / name).parent.mkdir(parents=True, exist_ok=True)
        (build / name).write_bytes(data)
    return {"digest": step.digest, "outputs": list(outputs)}


# Workers inherit this list when they are forked, so a job may be any closure and needs no pickling.
_calls: list[Callable[[], Record | str]] = []


def _call(index: int) -> Record | str:
    return _calls[index]()


def _in_parallel(calls: list[Callable[[], Record | str]]) -> list[Record | str]:
    if len(calls) < 2:
        return [call() for call in calls]
    _calls[:] = calls
    with multiprocessing.get_context("fork").Pool(min(len(calls), len(os.sched_getaffinity(0)))) as pool:
        return pool.map(_call, range(len(calls)), chunksize=1)


def _drop_clashes(records: dict[str, Record]) -> list[str]:
    """Reports each file that several jobs wrote, and forgets them all, since it may hold the work of any."""
    makers: dict[str, list[str]] = {}
    for name, record in records.items():
        for output in record["outputs"]:
            makers.setdefault(output, []).append(name)
    clashes = {output: names for output, names in makers.items() if len(names) > 1}
    for name in {name for names in clashes.values() for name in names}:
        del records[name]
    return [f"{output} is made by {' and by '.join(map(str.strip, names))}" for output, names in clashes.items()]


def _remove_strays(build: Path, records: dict[str, Record]) -> None:
    wanted = {os.path.join(build, output) for record in records.values() for output in record["outputs"]}
    foreign = {build / folder for folder in LEVEL_FOLDERS}
    for top in OUTPUT_FOLDERS:
        (build / top).mkdir(exist_ok=True)
        for folder, subfolders, names in os.walk(build / top):
            subfolders[:] = [name for name in subfolders if Path(folder, name) not in foreign]
            for path in {os.path.join(folder, name) for name in names} - wanted:
                os.remove(path)
        _remove_empty_folders(build / top, foreign)


def _remove_empty_folders(top: Path, foreign: set[Path]) -> None:
    """Drops the folders that strays leave empty, which an install would otherwise copy as they are."""
    for folder, _, _ in os.walk(top, topdown=False):
        path = Path(folder)
        if path != top and not any(path.is_relative_to(other) for other in foreign) and not any(path.iterdir()):
            path.rmdir()
