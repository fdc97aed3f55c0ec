"""Assets that the game reads just as they are written."""

from collections.abc import Iterator
from functools import partial
from pathlib import Path

from .job import Folders, Job, Outputs

DESTINATIONS = {
    "scenes": "res/scenes",
    "templates": "res/templates",
    "originals": "res/originals",
    "clips": "res/clips",
    "data": "res/data",
    "content": "content",
}


def jobs(folders: Folders) -> Iterator[Job]:
    for folder, destination in DESTINATIONS.items():
        for source in folders.sources(folder):
            output = f"{destination}/{source.relative_to(folders.assets / folder).as_posix()}"
            yield Job(source, partial(_copy, source, output), cached=False)


def _copy(source: Path, output: str) -> Outputs:
    return {output: source.read_bytes()}
