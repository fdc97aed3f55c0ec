"""A baked room as the later stages see it: plain values, and no drawing.

Positions are in canvas units from the middle of the screen, y up. A picture is placed by its centre.
"""

import dataclasses
import json
import typing
from dataclasses import dataclass

Position = tuple[float, float]

BUILT_IN_ROOMS = 4
SEASONAL_ROOM = 100


@dataclass(frozen=True)
class Picture:
    """`size` is also its size in pixels, except for a room's `before` and `blueprint`, which must be stretched."""

    sprite: str
    position: Position
    size: Position


@dataclass(frozen=True)
class Slot:
    """The thumbnail of a design is the sprite "thumbnails/" followed by the design's own."""

    name: str  # such as "CoffeeTable": the end of its label's term
    object_name: str  # such as "story1_coffee_table": unique among all rooms
    cost: int
    layer: int  # its place in the drawing order, the farthest being 0; a worn look lies on the same layer
    is_first: bool
    dependencies: list[str]  # by name, the slots that it opens
    prerequisites: list[str]  # by name, the slots that must be bought before it shows
    designs: list[Picture]
    outline: Picture
    worn: Picture | None  # walls and floor always have one, and between them cover the screen
    tag: Position
    particles: list[Position]


@dataclass(frozen=True)
class Follower:
    """A picture that depends on two slots, such as a pillow at one end of a couch."""

    name: str
    slot: str  # whose design it shows
    seat: str  # whose design decides where it lies
    outlines: list[Picture]  # by the seat's design
    designs: list[list[Picture]]  # by the slot's design, then the seat's


@dataclass(frozen=True)
class Prop:
    """A picture for a room's own script, to be drawn above the slots, in the order listed."""

    name: str
    picture: Picture
    tag: Position


@dataclass(frozen=True)
class Room:
    scene: str  # "Story1" or "Event01"
    number: int
    client: str
    slots: list[Slot]  # in the order in which they open
    gift: str  # the name of the slot that carries a gift
    followers: list[Follower]
    props: list[Prop]
    before: Picture  # the whole room, worn
    blueprint: Picture
    card_before: str  # sprites that are always built in
    card_after: str
    files: list[str]  # every other picture, as a path under `folder`: "art/<sprite>.png"

    @property
    def folder(self) -> str:
        return picture_folder(self.number)

    def slot(self, name: str) -> Slot:
        return next(slot for slot in self.slots if slot.name == name)

    def to_json(self) -> str:
        return json.dumps(dataclasses.asdict(self), indent=1)

    @staticmethod
    def from_json(text: str) -> "Room":
        return _revived(Room, json.loads(text))


def picture_folder(number: int) -> str:
    """Under the build folder. The game does not read "rooms": what lies there reaches it in a bundle."""
    return "res" if number <= BUILT_IN_ROOMS else "rooms"


def _revived(kind: typing.Any, value: typing.Any) -> typing.Any:
    if isinstance(value, list):
        return tuple(value) if kind == Position else [_revived(typing.get_args(kind)[0], item) for item in value]
    if isinstance(value, dict):
        record = (typing.get_args(kind) or [kind])[0]
        return record(**{field.name: _revived(field.type, value[field.name]) for field in dataclasses.fields(record)})
    return value
