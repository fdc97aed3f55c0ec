"""Prints the English lines that a language has yet to translate: python3 -m bake.translations German, from tools/."""

import argparse
import re
import sys
from pathlib import Path

from . import text
from .job import BakeError
from .text import Texts

PLACEHOLDER = re.compile(r"\{\w+\}|XX|</?\w+[^>]*>")
# A counted text chooses its words by a count (docs/translating.md): "{n, plural, one {...} other {...}}".
PLURAL = re.compile(r"\{(\w+),\s*plural\s*,")
# A form of one word, "other {Tornadoes}", is no placeholder.
ONE_WORD_FORM = re.compile(r"(?:zero|one|two|few|many|other|=\d+)\s*\{\w+\}")
PADDED_UNIT = re.compile(r"^\{([dhms])\1\}$")
# The game swaps these numbers for the one that it means.
NUMBERS_REPLACED = {"roomComplete": "1"}


def placeholders(term: str, wording: str) -> list[str]:
    """What the game looks for in a text, in an order that does not depend on the language."""
    plurals = PLURAL.findall(wording)
    found = PLACEHOLDER.findall(ONE_WORD_FORM.sub("", wording) if plurals else wording)
    if plurals:
        # Each of a plural's forms may name the other values again, or leave out the count.
        found = sorted(set(found)) + [f"{{{name}, plural}}" for name in sorted(set(plurals))]
    if term.startswith("Time/"):
        # A countdown may write a unit with or without its leading zero: "7時間05分".
        found = [PADDED_UNIT.sub(r"{\1}", placeholder) for placeholder in found]
    if number := NUMBERS_REPLACED.get(term):
        found += re.findall(number, wording)
    return sorted(found)


def unfinished(english: Texts, texts: Texts) -> list[str]:
    """The terms that `texts` lacks, leaves empty or gives other placeholders than the English."""
    return [
        term
        for term, wording in english.items()
        if not texts.get(term) or placeholders(term, texts[term]) != placeholders(term, wording)
    ]


def main() -> int:
    parser = argparse.ArgumentParser(prog="translations", description=__doc__)
    parser.add_argument("language", choices=text.LANGUAGES)
    parser.add_argument("--folder", type=Path, default=Path(__file__).resolve().parents[2] / "assets" / "text")
    arguments = parser.parse_args()

    source = arguments.folder / f"{arguments.language}.csv"
    try:
        english = text.read(arguments.folder / "English.csv")
        terms = unfinished(english, text.read(source) if source.exists() else {})
    except BakeError as error:
        print(f"error: {error}", file=sys.stderr)
        return 2
    for term in terms:
        print(text.line(term, english[term]))
    return 1 if terms else 0


if __name__ == "__main__":
    sys.exit(main())
