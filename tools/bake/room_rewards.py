"""assets/rooms/rewards.txt becomes the table of room rewards and gifts, both built in and on the content server."""

import json
from collections.abc import Iterator
from functools import partial
from pathlib import Path

from . import rooms
from .job import BakeError, Folders, Job, Outputs

_ROWS = rooms.model.SEASONAL_ROOM

# The numbers of ERewardType and of FurnitureRewardHandler::AllFurnitureRewards.
_REWARDS = {"none": 0, "gems": 2, "tornado": 3, "glove": 4, "firework": 5, "lives": 7,
            "simple_bomb": 8, "cross_bomb": 9, "cake_bomb": 10}
_GIFTS = {"gems": 0, "coins": 1, "tornado": 2, "firework": 3, "glove": 4, "lives": 5,
          "simple_bomb": 6, "cross_bomb": 7, "cake_bomb": 8}


def jobs(folders: Folders) -> Iterator[Job]:
    source = folders.assets / "rooms" / "rewards.txt"
    if source.exists():
        models = [rooms.model_path(folders, room) for room in rooms.sources(folders)]
        yield Job(source, partial(_bake, source, folders), models, cached=False)


def _bake(source: Path, folders: Folders) -> Outputs:
    models = (rooms.load(folders, room) for room in rooms.sources(folders))
    gift_slots = {room.number: room.slot(room.gift).object_name for room in models}
    rewards, gifts = [{"index": index} for index in range(_ROWS)], []
    for line in source.read_text().splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        try:
            number, amount, kind, amount2, kind2, count, gift = line.split()
            rewards[int(number) - 1] |= {"rewardAmount": int(amount), "rewardType": _REWARDS[kind],
                                         "rewardAmount2": int(amount2), "rewardType2": _REWARDS[kind2]}
            if slot := gift_slots.pop(int(number), None):
                gifts.append({"name": slot, "rewardAmount": int(count), "rewardType": _GIFTS[gift]})
        except (ValueError, KeyError, IndexError):
            raise BakeError(f"cannot read the row '{line}'") from None
    if gift_slots:
        raise BakeError(f"no row for room {min(gift_slots)}")
    document = json.dumps({"rewards": rewards, "furniturerewards": gifts}).encode()
    return {"res/data/room_rewards.json": document, "content/room_rewards.json": document}
