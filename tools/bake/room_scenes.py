"""The model of each room becomes its scene, built from the pieces in assets/templates/rooms/."""

from collections.abc import Iterable, Iterator
from functools import partial
from pathlib import Path
from xml.etree import ElementTree
from xml.etree.ElementTree import Element

from . import rooms
from .job import Folders, Job, Outputs
from .rooms.model import BUILT_IN_ROOMS, SEASONAL_ROOM, Follower, Picture, Position, Prop, Room, Slot

_FIRST_ROOM_TASKS = 3
_CLEAN_UP = "CleanUp"
_WIDE_SCREEN_FIXES = {7: "Room53Exception", 22: "Room5Exception"}


def jobs(folders: Folders) -> Iterator[Job]:
    for source in rooms.sources(folders):
        yield Job(source, partial(_bake, folders, source), [rooms.model_path(folders, source)], cached=False)


def _bake(folders: Folders, source: Path) -> Outputs:
    room = rooms.load(folders, source)
    scene = _scene(room)
    ElementTree.indent(scene)
    return {f"{room.folder}/scenes/{room.scene}.xml": ElementTree.tostring(scene)}


def _text(value: object) -> str:
    if isinstance(value, list):
        return ", ".join(map(_text, value))
    if isinstance(value, tuple):
        return " ".join(map(_text, value))
    return str(value).lower() if isinstance(value, bool) else str(value)


def _element(tag: str, /, *children: Element | None, **attributes: object) -> Element:
    """Children and attributes that are None are left out."""
    element = Element(tag, {name: _text(value) for name, value in attributes.items() if value not in (None, [])})
    element.extend(child for child in children if child is not None)
    return element


def _picture(name: str, picture: Picture, *children: Element | None) -> Element:
    return _element("image", *children, name=name, sprite=picture.sprite, at=picture.position)


def _placed(name: str, picture: Picture, *components: Element | None) -> Element:
    """A picture inside the node that is moved for each design."""
    return _element("node", _element("node", _element("Image", sprite=picture.sprite, hitByAlpha=True), *components, name=name),
                    name=f"{name}Place", at=picture.position)


def _selects(slot: str) -> Element:
    return _element("Button", onClick=f"{slot}:SceneObject.SelectObject", squashes=False, greys=False)


def _from(origin: Position, point: Position) -> Position:
    return point[0] - origin[0], point[1] - origin[1]


def _sprites(pictures: Iterable[Picture]) -> list[str]:
    return [picture.sprite for picture in pictures]


def _positions(pictures: Iterable[Picture]) -> list[Position]:
    return [picture.position for picture in pictures]


def _prop(room: Room, name: str) -> Prop | None:
    return next((prop for prop in room.props if prop.name == name), None)


def _companions(room: Room) -> dict[str, Follower]:
    """By slot, the followers that depend on that slot alone."""
    return {follower.slot: follower for follower in room.followers if follower.slot == follower.seat}


def _has_clean_up(room: Room) -> bool:
    return room.number not in (1, SEASONAL_ROOM) and _prop(room, "Dirt") is not None


def _slot(room: Room, slot: Slot) -> Iterator[Element]:
    origin, companion = slot.outline.position, _companions(room).get(slot.name)
    has_dummy = room.number == 1 and slot.name == "Couch"
    sparkles = [_element("node", name=f"Sparkle{i}", at=_from(origin, point)) for i, point in enumerate(slot.particles)]
    fields = _element(
        "SceneObject", objectName=slot.object_name, displayName=slot.name, eventName=f"buy_{slot.object_name}",
        costToUnlock=slot.cost, isFirstObject=slot.is_first and not _has_clean_up(room),
        dontCreateUnlockButton=room.number == SEASONAL_ROOM, optionsImages=_sprites(slot.designs),
        positions=_positions(slot.designs), dependencies=slot.dependencies, preRequisites=slot.prerequisites,
        myCrappyObject=slot.worn and f"{slot.name}Worn", secondaryObj=companion and companion.name,
        dummy="Dummy" if has_dummy else None, particleSpawnPoints=[node.get("name") for node in sparkles])
    is_surface = slot.layer < 2
    if slot.worn:
        yield _picture(f"{slot.name}Worn", slot.worn)
    yield _placed(slot.name, slot.outline, _selects(slot.name), fields,
                  None if is_surface else _element("Animator", enabled=False, play="furniture_bounce"),
                  _element("node", name="TagAnchor", at=_from(origin, slot.tag)), *sparkles,
                  _element("image", name="Dummy", active=False, sprite=slot.outline.sprite) if has_dummy else None)
    for follower in room.followers:
        if follower.slot == slot.name:
            yield _follower(follower)


def _follower(follower: Follower) -> Element:
    if follower.slot != follower.seat:
        return _placed(follower.name, follower.outlines[0], _selects(follower.slot))
    designs = [row[design] for design, row in enumerate(follower.designs)]
    return _placed(follower.name, follower.outlines[0], _selects(follower.slot),
                   _element("SecondarySceneObject", mainSceneObject=follower.slot, objName=_sprites(designs),
                            objPos=_positions(designs)))


def _clean_up_slot(room: Room) -> Iterator[Element]:
    """It comes before the first slot and costs half as much. What it leaves is no picture at all."""
    dirt, first = _prop(room, "Dirt"), room.slots[0]
    yield _picture("Dirt", dirt.picture)
    yield _placed(_CLEAN_UP, dirt.picture,
                  _element("SceneObject", objectName=f"{room.scene.lower()}_clean_up", displayName=_CLEAN_UP,
                           isFirstObject=True, isCleanUpObject=True, costToUnlock=first.cost // 20 * 10,
                           dependencies=[first.name], myCrappyObject="Dirt"),
                  _element("node", name="TagAnchor", at=_from(dirt.picture.position, dirt.tag)))


def _furniture(room: Room) -> Iterator[Element]:
    for slot in sorted(room.slots, key=lambda slot: slot.layer):
        yield from _slot(room, slot)
    if _has_clean_up(room):
        yield from _clean_up_slot(room)
    if room.number == 1:
        yield _picture("Partition", _prop(room, "Partition").picture)
        yield _picture("Dirt", _prop(room, "Dirt").picture, _element("Animator", enabled=False, play="dirt_swept"))


def _pillows(room: Room) -> Element:
    def looks(tag: str, pictures: list[Picture]) -> Element:
        return _element(tag, names=_sprites(pictures), positions=_positions(pictures))

    sides = (_element(side, looks("outlines", pillow.outlines),
                      _element("designs", *(looks("item", row) for row in pillow.designs)),
                      seat=pillow.seat, pillow=pillow.name)
             for side, pillow in zip(("left", "right"), room.followers, strict=True))
    return _element("DependencyManagerRoom1", *sides, mainPillow=room.followers[0].slot)


def _first_room_script(room: Room) -> Element:
    marks = _prop(room, "PartitionMarks")
    return _element("first-room-script", _pillows(room), wallAt=marks.tag, marksAt=marks.picture.position)


def _seasonal_script(room: Room) -> Element:
    def task(slot: Slot) -> Element:
        return _element("task", id=f"{slot.name}Offer", at=slot.tag, price=slot.cost, icon="icons/snow_coin",
                        title=f"Story{room.number}/{slot.name}",
                        onTap=f"Event1Flow.ShowHideButtonPop({slot.name}OfferPop)",
                        onBuy="Event1Flow.BedPurchased" if slot.name == "Bed" else f"Event1Flow.Purchase({slot.name})")

    offers = (_element("item", slot=slot.name, button=f"{slot.name}OfferTask") for slot in room.slots)
    return _element("seasonal-room-script", _element("Event1Flow", _element("offers", *offers)), *map(task, room.slots))


def _library(room: Room) -> Element | None:
    """A downloaded room shows only its own pictures, and a companion follows its slot only through a library."""
    if room.number <= BUILT_IN_ROOMS and not _companions(room):
        return None
    designs = [sprite for slot in room.slots for sprite in _sprites(slot.designs)]
    followers = [sprite for follower in room.followers for row in follower.designs for sprite in _sprites(row)]
    return _element("ImagesLibrary", allFurnitures=designs + followers,
                    allThumbnails=[f"thumbnails/{sprite}" for sprite in designs])


def _manager(room: Room) -> Element:
    terms, seasonal = f"StoryPanel/story{room.number}", room.number == SEASONAL_ROOM
    tasks = _FIRST_ROOM_TASKS if room.number == 1 else int(_has_clean_up(room))
    return _element("GameManager", storyNumber=room.number, totalNumOfObjectsToBeUnlocked=len(room.slots) + tasks,
                    characterNameStoryKey=f"{terms}CharacterName", StoryGiftKey=f"{terms}Gift",
                    levelEndStory=f"{terms}LevelEnd", levelEndRewardStory=f"{terms}LevelEndReward",
                    characterHappyFace="characters/kim_happy" if seasonal else f"characters/story{room.number}_after",
                    character2HappyFace="characters/aaron_happy" if seasonal else None,
                    newRoom="Reveal", blueprint="Blueprint")


def _scene(room: Room) -> Element:
    script = {1: _first_room_script, SEASONAL_ROOM: _seasonal_script}.get(room.number)
    fix = _WIDE_SCREEN_FIXES.get(room.number)
    stage = _element("node", _element(fix, blueprintButton="Legend") if fix else None,
                     _element("node", *_furniture(room), name="Furnishing"), script and script(room),
                     _element("room-reveal", before=room.before.sprite),
                     _element("room-blueprint", sprite=room.blueprint.sprite, title=f"StoryPanel/story{room.number}Name"),
                     name="Stage", anchor="fill")
    return _element("scene", _element("node", _library(room), _manager(room), name="GameManager"),
                    _element("canvas", stage, name="Room", order=0))
