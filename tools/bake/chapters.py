"""The menu's row of chapter cards: the template <chapter-cards>, with a card for each story room."""

from collections.abc import Iterator
from functools import partial
from xml.etree import ElementTree

from . import rooms
from .job import Folders, Job, Outputs
from .rooms.model import SEASONAL_ROOM, Room

CARD_SPACING = 660  # the width of a card in templates/shell/chapter_card.xml
COMING_SOON = "Locked"


def jobs(folders: Folders) -> Iterator[Job]:
    sources = rooms.sources(folders)
    yield Job(folders.assets / "templates/shell/chapter_card.xml",
              lambda: _cards([rooms.load(folders, source) for source in sources]),
              [rooms.model_path(folders, source) for source in sources], cached=False)


def _cards(models: list[Room]) -> Outputs:
    stories = sorted((room for room in models if room.number != SEASONAL_ROOM), key=lambda room: room.number)
    templates = ElementTree.Element("templates")
    add_card = partial(ElementTree.SubElement, ElementTree.SubElement(templates, "template", tag="chapter-cards"))
    following = [room.scene for room in stories[1:]] + [COMING_SOON]
    for index, (room, next_scene) in enumerate(zip(stories, following)):
        add_card("story-card", scene=room.scene, number=str(room.number), next=next_scene, before=room.card_before,
                 after=room.card_after, x=str(-CARD_SPACING * index))
    add_card("coming-soon-card", x=str(-CARD_SPACING * len(stories)))
    ElementTree.indent(templates)
    return {"res/templates/baked/chapter_cards.xml": ElementTree.tostring(templates)}
