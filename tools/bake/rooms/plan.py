"""A room's file: its shape, its palette, and which pieces stand where."""

import random
import re
from dataclasses import dataclass
from pathlib import Path
from xml.etree import ElementTree
from xml.etree.ElementTree import Element

from . import outlines
from .assembly import Assembly
from .kit import Kit, Setting
from .materials import Palette
from .space import Frame, Polygon

DESIGNS = 3
_TONES = ("main", "accent", "extra")
_BY_DESIGN = ("wood", "wall", "floor", "metal")
_PRICE_STEP = 10
_PRICE_SHARES = (0.8, 0.95, 0.85, 1.05, 1.2, 0.9, 1.1, 1.0)  # of the room's usual price, slot after slot


@dataclass(frozen=True)
class Item:
    """A `<slot>`, `<follower>` or `<prop>`."""

    element: Element
    index: int

    @property
    def name(self) -> str:
        return self.element.attrib["name"]

    @property
    def key(self) -> str:
        return re.sub(r"(?<=.)(?=[A-Z])", "_", self.name).lower()

    @property
    def surface(self) -> str | None:
        """What it covers, "walls" or "floor"; none for furniture."""
        return self.element.get("covers")

    @property
    def designs(self) -> list[str]:
        designs = self.element.get("designs", "").split()
        if len(set(designs)) != DESIGNS or len(designs) != DESIGNS:
            raise ValueError(f"{self.name} needs {DESIGNS} different designs")
        return designs

    @property
    def worn_piece(self) -> str | None:
        piece = self.element.get("worn", self.designs[-1])
        return None if piece == "none" else piece


class Plan:
    def __init__(self, source: Path, kit: Kit):
        self.kit = kit
        self.root = ElementTree.parse(source).getroot()
        self.key = source.stem
        self.number = int(self.root.attrib["number"])
        self.section: Polygon = outlines.path(self.root.get("section", "M-300 0V275H300V0"))[0]
        common = ElementTree.parse(source.parent / "kit" / "palette.xml").getroot()
        self.palette = Palette(self.root.find("palette").attrib, Palette(common.attrib))
        self.slots, self.followers, self.props = (
            [Item(element, index) for index, element in enumerate(self.root.findall(tag))]
            for tag in ("slot", "follower", "prop"))
        if len({slot.name for slot in self.slots}) < len(self.slots):
            raise ValueError("two slots have the same name")

    def slot(self, name: str) -> Item:
        for slot in self.slots:
            if slot.name == name:
                return slot
        raise ValueError(f"no slot is named '{name}'")

    def cost(self, slot: Item) -> int:
        usual = int(self.root.attrib["price"]) * _PRICE_SHARES[slot.index % len(_PRICE_SHARES)]
        return int(slot.element.get("cost", round(usual / _PRICE_STEP) * _PRICE_STEP))

    def _gate(self) -> int:
        """The slot that all later ones wait for; the room's script opens it, unless it is the first."""
        return self.slot(self.root.get("gate", self.slots[0].name)).index

    def dependencies(self, slot: Item) -> list[str]:
        """Each slot opens the next two, so that there is always a choice."""
        return [other.name for other in self.slots[slot.index + 1:slot.index + 3] if slot.index >= self._gate()]

    def prerequisites(self, slot: Item) -> list[str]:
        needs = [self.slot(name) for name in slot.element.get("needs", "").split()]
        if any(other.index >= slot.index for other in needs):
            raise ValueError(f"{slot.name} needs a slot that opens after it")
        gate = [self.slots[self._gate()]] if 0 < self._gate() < slot.index else []
        return list(dict.fromkeys(other.name for other in gate + needs))

    def offered_together(self, one: str, other: str) -> bool:
        """Whether both can show their price tags at once: not when one must be bought before the other."""
        return one not in self._needed_for(other) and other not in self._needed_for(one)

    def _needed_for(self, name: str) -> set[str]:
        needed, waiting = set(), list(self.prerequisites(self.slot(name)))
        while waiting:
            if (each := waiting.pop()) not in needed:
                needed.add(each)
                waiting += self.prerequisites(self.slot(each))
        return needed

    def setting(self, item: Item, design: int, piece: str = "none", worn: bool = False) -> Setting:
        """The room's three tones change places from design to design, and from slot to slot."""
        first = int(item.element.get("tone", item.index + 1)) - 1 + design
        names = {name: f"tone{(first + offset) % len(_TONES) + 1}" for offset, name in enumerate(_TONES)}
        names |= {name: f"{name}{design + 1}" for name in _BY_DESIGN}
        palette = Palette({**names, "design": piece}, self.palette)
        return Setting(palette, random.Random(f"{self.key} {item.name} {piece}"), worn, lights_on=not worn)

    def build(self, item: Item, setting: Setting) -> Assembly:
        """The item's own children, with its design among them unless they place it themselves."""
        group = Element("g", item.element.attrib)
        if not item.surface and item.element.find(".//use[@href='design']") is None:
            group.append(Element("use", href="design"))
        group.extend(item.element)
        return self.kit.build(group, setting)

    def piece(self, name: str, setting: Setting, frame: Frame) -> Assembly:
        return self.kit.build(Element("use", href=name), setting.within(frame))
