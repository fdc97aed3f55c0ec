"""Rooms: assets/rooms/X.xml becomes the room's pictures and its model, rooms/X.json. See docs/rooms.md."""

from collections.abc import Iterator
from functools import partial
from pathlib import Path

from ..job import BakeError, Folders, Job, Outputs
from .baker import Baker
from .kit import Kit
from .model import Room
from .plan import Plan


def sources(folders: Folders) -> list[Path]:
    return sorted((folders.assets / "rooms").glob("*.xml"))


def model_path(folders: Folders, source: Path) -> Path:
    """Where a later stage finds the model of a room, to name among a job's inputs."""
    return folders.build / _model_name(source)


def load(folders: Folders, source: Path) -> Room:
    """The model of a room that an earlier stage has baked."""
    return Room.from_json(model_path(folders, source).read_text())


def jobs(folders: Folders) -> Iterator[Job]:
    if not sources(folders):
        return
    folder = folders.assets / "rooms" / "kit"
    try:
        kit = Kit(folder)
    except ValueError as error:
        raise BakeError(f"{folder}: {error}") from None
    common = (folder / "palette.xml").read_text()
    for source in sources(folders):
        # Only the pieces that a room uses count, so that a new piece rebakes nothing.
        yield Job(source, partial(_bake, source, kit), [common, *kit.used_by(source.read_text() + common)])


def _model_name(source: Path) -> str:
    return f"rooms/{source.stem}.json"


def _bake(source: Path, kit: Kit) -> Outputs:
    room, pictures = Baker(Plan(source, kit)).bake()
    return {**pictures, _model_name(source): room.to_json().encode()}
