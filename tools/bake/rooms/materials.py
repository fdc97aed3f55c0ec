"""What a class such as "wood-2" means under a palette, and how light and age change it."""

import re
from collections.abc import Mapping
from typing import NamedTuple

from .space import Vec, mix

SHADOW = "#3a2140"
_SUNLIGHT = (255, 250, 236)
_SHADE = (0.36, 0.26, 0.34)  # what is left of each channel in full shade: plum, never black
_DUST = (150, 144, 134)
_FINISHES = {"wood": "grain", "timber": "grain", "metal": "polish", "gold": "polish", "steel": "polish",
             "copper": "polish", "glow": "lit", "flame": "lit"}


class Material(NamedTuple):
    rgb: Vec
    finish: str = "matte"

    def shaded(self, amount: float) -> "Material":
        """Towards sunlight for amounts up to 1, towards shade down to -1."""
        peak = max(self.rgb) or 1  # the weaker channels lose most, so that a colour deepens rather than greys
        goal = _SUNLIGHT if amount > 0 else [c * left * (c / peak) ** 3 for c, left in zip(self.rgb, _SHADE)]
        return self._replace(rgb=mix(self.rgb, goal, min(abs(amount), 1)))

    def facing(self, normal: Vec) -> "Material":
        """As lit from the top left."""
        if self.finish == "lit":
            return self
        x, y, _ = normal
        return self.shaded((0.2 if y > 0 else 0.3) * y - 0.06 * x - 0.15 * x * x)

    def aged(self) -> "Material":
        grey = 0.3 * self.rgb[0] + 0.55 * self.rgb[1] + 0.15 * self.rgb[2]
        faded = mix(mix(self.rgb, (grey, grey, grey), 0.8), _DUST, 0.34)
        return Material(faded, "grain" if self.finish == "grain" else "matte")

    def hex(self, amount: float = 0) -> str:
        return "#%02x%02x%02x" % tuple(round(channel) for channel in self.shaded(amount).rgb)


class Palette:
    """Gives names a meaning: a colour, a piece, another name, or several of those ("a|b") to take in turn."""

    def __init__(self, entries: Mapping[str, str], outer: "Palette | None" = None):
        self._entries, self._outer = entries, outer

    def repainted(self, changes: str) -> "Palette":
        """With changes such as "main:accent wood:paper-1", whose right sides keep the meaning they have here."""
        return Palette(dict(change.split(":") for change in changes.split()), self) if changes else self

    def _find(self, name: str) -> "tuple[str, Palette] | None":
        if name in self._entries:
            return self._entries[name], self._outer or self
        return self._outer._find(name) if self._outer else None

    def material(self, text: str, turn: int = 0) -> Material:
        choice = _pick(text, turn)
        name, tenths = re.fullmatch(r"(.*?)([+-]\d)?", choice).groups()
        if name.startswith("#"):
            material = Material(tuple(bytes.fromhex(name[1:])))
        elif found := self._find(name):
            material = found[1].material(found[0], turn)
            if found[0].startswith("#"):
                material = material._replace(finish=_FINISHES.get(name.rstrip("123"), "matte"))
        else:
            raise ValueError(f"unknown material '{name}'")
        return material.shaded(int(tenths) / 10) if tenths else material

    def piece(self, text: str, turn: int = 0) -> str:
        name = _pick(text, turn)
        found = self._find(name)
        return found[1].piece(found[0], turn) if found else name


def _pick(text: str, turn: int) -> str:
    choices = text.split("|")
    return choices[turn % len(choices)]
