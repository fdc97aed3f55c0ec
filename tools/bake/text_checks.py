"""Fails the build on a text that is missing: from a language, or from the English while an asset names it."""

import re
from collections.abc import Callable, Iterable, Iterator
from functools import partial
from pathlib import Path

from . import rooms, text, translations
from .job import BakeError, Folders, Job, Outputs
from .rooms.model import SEASONAL_ROOM

# Names and loan words are the same in many languages; whole sentences are not.
MOST_SHARED_WITH_ENGLISH = 0.2
WORDS_OF_A_SENTENCE = 4
MOST_NAMED_IN_AN_ERROR = 8
MARKUP_FOLDERS = ("scenes", "templates", "originals")
# A term that a template puts together is known only once the scene is loaded, and is checked there.
TERM = re.compile(r'\s(?:term|speaker)="([^"$]+)"')
# On a component, whose tag has a capital, the same attributes name nodes.
TEMPLATE_TAG = re.compile(r"<[a-z][^>]*>")
TEMPLATE_TERM = re.compile(r'\s(?:title|description|story)="([^"$/ ]+/[^"$]+)"')
STORY_TERMS = ("CharacterName", "Name", "Description", "LevelEnd", "LevelEndReward", "Gift")


def jobs(folders: Folders) -> Iterator[Job]:
    english = folders.assets / "text/English.csv"
    if not english.exists():
        return
    for language in text.LANGUAGES[1:]:
        source = english.with_stem(language)
        if not source.exists():
            raise BakeError(f"{source} is missing")
        inputs = [english, Path(translations.__file__)]
        yield Job(source, partial(_check_language, english, source), inputs, cached=False)

    def user(source: Path, terms: Callable[[Path], Iterable[str]], *inputs: Path) -> Job:
        return Job(source, partial(_check_user, english, terms, source), [english, *inputs], cached=False)

    for folder in MARKUP_FOLDERS:
        yield from (user(source, _markup_terms) for source in folders.sources(folder, "*.xml"))
    yield from (user(source, _level_terms) for source in folders.sources("levels", "*.level"))
    for source in rooms.sources(folders):
        yield user(source, partial(_room_terms, folders), rooms.model_path(folders, source))


def _check_language(english_source: Path, source: Path) -> Outputs:
    english, texts = text.read(english_source), text.read(source)
    _refuse(translations.unfinished(english, texts), "missing, or with other placeholders than the English")
    shared = [term for term, wording in english.items() if texts[term] == wording]
    if len(shared) <= MOST_SHARED_WITH_ENGLISH * len(english):
        shared = [term for term in shared if len(english[term].split()) >= WORDS_OF_A_SENTENCE]
    _refuse(shared, "still in English")
    return {}


def _check_user(english_source: Path, terms: Callable[[Path], Iterable[str]], source: Path) -> Outputs:
    english = text.read(english_source)
    _refuse(sorted(set(terms(source)) - english.keys()), f"not in {english_source.name}")
    return {}


def _refuse(terms: list[str], fault: str) -> None:
    if terms:
        more = len(terms) - MOST_NAMED_IN_AN_ERROR
        named = ", ".join(terms[:MOST_NAMED_IN_AN_ERROR]) + (f" and {more} more" if more > 0 else "")
        raise BakeError(f"{fault}: {named} (see docs/translating.md)")


def _markup_terms(source: Path) -> Iterator[str]:
    markup = source.read_text(encoding="utf-8")
    yield from TERM.findall(markup)
    for tag in TEMPLATE_TAG.findall(markup):
        yield from TEMPLATE_TERM.findall(tag)


def _level_terms(source: Path) -> Iterator[str]:
    dialogue = ""
    for line in source.read_text(encoding="utf-8").splitlines():
        match line.split():
            case ["dialogue", name, *_]:
                dialogue = name
            case ["say", key, *_]:
                yield f"{text.KIT_PREFIX}dialogue/{dialogue}/{key}"


def _room_terms(folders: Folders, source: Path) -> Iterator[str]:
    room = rooms.load(folders, source)
    furniture = f"Story{room.number}" if room.number == SEASONAL_ROOM else "Furnitures"
    yield from (f"{furniture}/{slot.name}" for slot in room.slots)
    yield from (f"StoryPanel/story{room.number}{part}" for part in STORY_TERMS)
