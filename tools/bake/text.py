"""The game's texts: assets/text/<Language>.csv becomes a table of terms and a phrase file for the match-3 kit."""

import json
import re
from collections.abc import Iterator
from functools import partial
from pathlib import Path
from xml.etree import ElementTree

from .job import BakeError, Folders, Job, Outputs

Texts = dict[str, str]

LANGUAGES = (
    "English French German Spanish Portuguese Italian Russian Japanese Chinese ChineseTraditional Korean Arabic "
    "Polish Thai Indonesian Turkish"
).split()
HEADER = "term,text"
KIT_PREFIX = "XML/"
QUOTED = re.compile(r'"((?:[^"]|"")*)"')
# A quoted text whose closing quote is on a later line.
UNCLOSED = re.compile(r'"(?:[^"]|"")*')


def jobs(folders: Folders) -> Iterator[Job]:
    sources = {source.stem: source for source in folders.sources("text", "*.csv")}
    for language, source in sources.items():
        yield Job(source, partial(_terms, language, source))
    if english := sources.get("English"):
        # The kit has no fallback of its own, so every language gets a whole file.
        for language in LANGUAGES:
            source = sources.get(language, english)
            yield Job(source, partial(_phrases, language, english, source), inputs=[english], variant=language)


def parse(content: str) -> Texts:
    """One term a line, up to the first comma. The rest is its text, which may be quoted as a spreadsheet does,
    and then may hold line breaks of its own, as a spreadsheet exports a cell with several lines."""
    texts: Texts = {}
    lines = iter(enumerate(content.split("\n"), start=1))
    for number, line in lines:
        line = line.removesuffix("\r")
        if not line.strip() or line == HEADER:
            continue
        term, comma, text = line.partition(",")
        if not term or not comma:
            raise BakeError(f"line {number}: expected {HEADER}")
        while UNCLOSED.fullmatch(text):
            following = next(lines, None)
            if following is None:
                raise BakeError(f'line {number}: the quotes of "{term}" are never closed')
            text += "\n" + following[1].removesuffix("\r")
        if quoted := QUOTED.fullmatch(text):
            text = quoted[1].replace('""', '"')
        text = re.sub(r"\\([n\\])", lambda escape: "\n" if escape[1] == "n" else "\\", text)
        if texts.setdefault(term, text) != text:
            raise BakeError(f'line {number}: "{term}" is already "{texts[term]}"')
    return texts


def line(term: str, text: str) -> str:
    """The line that `parse` reads as this term and text, quoted wherever a spreadsheet needs it."""
    text = text.replace("\\", "\\\\").replace("\n", "\\n")
    if "," in text or '"' in text or text != text.strip():
        text = '"' + text.replace('"', '""') + '"'
    return f"{term},{text}"


def read(source: Path) -> Texts:
    return parse(source.read_text(encoding="utf-8-sig"))


def _terms(language: str, source: Path) -> Outputs:
    if language not in LANGUAGES:
        raise BakeError(f"the languages are {', '.join(LANGUAGES)}")
    return {f"res/text/{language}.json": json.dumps({language: read(source)}, ensure_ascii=False).encode()}


def _phrases(language: str, english: Path, source: Path) -> Outputs:
    texts = read(english) | read(source)
    kit_last = sorted(texts, key=lambda term: term.startswith(KIT_PREFIX))
    phrases = {term.removeprefix(KIT_PREFIX): texts[term] for term in kit_last}
    root = ElementTree.Element("language")
    for key, text in phrases.items():
        ElementTree.SubElement(root, "phrase", key=key, text=text)
    ElementTree.indent(root)
    return {f"res/Languages/{language}.xml": ElementTree.tostring(root, encoding="utf-8")}
